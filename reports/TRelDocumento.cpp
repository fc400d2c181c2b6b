/*
 * Measures and breaks text in millimetres, and holds the pages of a report while one thread
 * produces them and others read them. TRelMetrica reads glyph advances from the font and caches
 * them per thread; Quebrar builds lines from those widths, and the document's search and alignment
 * code uses them too. Publicar appends pages and Concluir ends the run, with pages, counts and
 * messages kept under FTrava. TextoFinal and OrigemFinal resolve the page-count mark when a page
 * is read, so its value can still grow during generation.
 */
#include "reports/TRelDocumento.h"

#include <QImage>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "reports/TRelExpressao.h"

namespace {

// Metrics at 1200 dpi without hinting: widths scale to any device.
constexpr double kDpi = 1200;
// 25.4 / 1200 makes one device pixel about 0.0212 mm.
constexpr double kMmPorPixel = 25.4 / kDpi;

const QImage &DispositivoDeMedida()
{
    // One pixel is enough, as only the image's resolution matters to the metrics. Each thread gets
    // its own, built on first use.
    thread_local QImage tDispositivo = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Qt takes dots per metre: 1200 / 0.0254 rounds to 47244.
        i.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
        return i;
    }();
    return tDispositivo;
}

}  // namespace

constexpr double kPixelsGlifos = 1000;

// The raw font is set to 1000 pixels, so an advance is in thousandths of the font size: at 10 pt
// the size is 3.528 mm, and an advance of 500 becomes 1.764 mm. The font must be sized in points,
// since pointSizeF() is -1 for one sized in pixels. FMetricas is declared first because the ascent
// and line height are computed from it.
TRelMetrica::TRelMetrica(const QFont &pFonte)
    : FMetricas(pFonte, &DispositivoDeMedida()),
      FFonteBruta(QRawFont::fromFont(pFonte)),
      FMmPorUnidade(pFonte.pointSizeF() * 25.4 / 72 / kPixelsGlifos),
      FAscendente(FMetricas.ascent() * kMmPorPixel),
      FAlturaLinha(FMetricas.lineSpacing() * kMmPorPixel)
{
    if (FFonteBruta.isValid())
        FFonteBruta.setPixelSize(kPixelsGlifos);
}

const TRelMetrica &TRelMetrica::De(const QFont &pFonte)
{
    // A report uses a handful of fonts: entries are never dropped, so callers may keep them.
    thread_local std::unordered_map<QString, std::unique_ptr<TRelMetrica>> tCache;
    // A new key leaves an empty pointer here, filled just below. The metrics live on the heap, so
    // references handed out survive a rehash of the map.
    std::unique_ptr<TRelMetrica> &m = tCache[pFonte.key()];
    if (!m)
        m = std::make_unique<TRelMetrica>(pFonte);
    return *m;
}

// Finds a character's glyph in a lazily filled two-level table, or returns null to send the caller
// to full shaping. The table is filled without a lock, so an instance belongs to one thread.
const TRelMetrica::TGlifo *TRelMetrica::Glifo(QChar pCaractere) const
{
    const ushort u = pCaractere.unicode();
    // Half of a surrogate pair or a combining mark means nothing without its neighbours, so it
    // cannot be measured alone.
    if (pCaractere.isSurrogate() || pCaractere.category() == QChar::Mark_NonSpacing || !FFonteBruta.isValid())
        return nullptr;
    // The high byte picks the block and the low byte the slot: U+20AC is slot 0xAC of block 0x20.
    // Blocks are allocated only when a character in them turns up.
    auto &lBloco = FBlocos[u >> 8];
    if (!lBloco)
        lBloco = std::make_unique<std::array<TGlifo, 256>>();
    TGlifo &g = (*lBloco)[u & 0xff];
    if (g.Avanco < 0) {
        // Design advances are read glyph by glyph from the font file: once per character.
        const QList<quint32> lIndice = FFonteBruta.glyphIndexesForString(QString(pCaractere));
        // Index 0 is the font's missing glyph. Storing it with an advance of 0 remembers the
        // failure, so the font is not asked again.
        g.Indice = lIndice.size() == 1 ? lIndice.front() : 0;
        g.Avanco = g.Indice ? float(FFonteBruta.advancesForGlyphIndexes(lIndice, QRawFont::UseDesignMetrics).front().x() *
                                    FMmPorUnidade)
                            : 0;
    }
    return g.Indice ? &g : nullptr;
}

double TRelMetrica::Largura(const QString &pTexto) const
{
    // Shaping every text costs more than the rest of a page; glyph advances serve
    // texts whose characters the font has, one glyph each.
    double w = 0;
    for (const QChar c : pTexto) {
        const TGlifo *g = Glifo(c);
        // One character without a glyph discards the sum so far, and the whole text is shaped
        // instead.
        if (!g)
            return FMetricas.horizontalAdvance(pTexto) * kMmPorPixel;
        w += g->Avanco;
    }
    return w;
}

// Uses the same advances as Largura: widths of 2, 1.5 and 2 mm give starts 0, 2 and 3.5. When it
// returns false the lists are only partly filled and must not be used.
bool TRelMetrica::Glifos(const QString &pTexto, QList<quint32> &pIndices, QList<double> &pInicios) const
{
    pIndices.resize(pTexto.size());
    pInicios.resize(pTexto.size());
    double x = 0;
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const TGlifo *g = Glifo(pTexto[i]);
        if (!g)
            return false;
        pIndices[i] = g->Indice;
        pInicios[i] = x;
        x += g->Avanco;
    }
    return true;
}

namespace TRelMedidas {

// Wrapping is greedy, and a word wider than the box gets a line to itself and overflows. Runs of
// blanks collapse to one when wrapping but are kept otherwise.
std::vector<TLinhaTexto> Quebrar(const TRelMetrica &pMetrica, const QString &pTexto, double pLargura, bool pQuebrar,
                                 bool pJustificar)
{
    std::vector<TLinhaTexto> lLinhas;
    if (!pTexto.contains(QLatin1Char('\n')) && !pQuebrar) {
        lLinhas.push_back({pTexto, pMetrica.Largura(pTexto), 0});
        return lLinhas;
    }
    const QStringList lParagrafos = pTexto.split(QLatin1Char('\n'));
    for (QString lParagrafo : lParagrafos) {
        if (lParagrafo.endsWith(QLatin1Char('\r')))
            lParagrafo.chop(1);
        if (!pQuebrar) {
            lLinhas.push_back({lParagrafo, pMetrica.Largura(lParagrafo), 0});
            continue;
        }
        const double lEspaco = pMetrica.Largura(QStringLiteral(" "));
        const QStringList lPalavras = lParagrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString lAtual;
        double lAtualLargura = 0;
        size_t lInicioParagrafo = lLinhas.size();
        for (const QString &p : lPalavras) {
            const double w = pMetrica.Largura(p);
            // The 0.001 mm slack keeps rounding from pushing out a word that fits exactly.
            if (!lAtual.isEmpty() && lAtualLargura + lEspaco + w > pLargura + 0.001) {
                lLinhas.push_back({lAtual, lAtualLargura, 0});
                lAtual = p;
                lAtualLargura = w;
            } else {
                lAtualLargura += (lAtual.isEmpty() ? 0 : lEspaco) + w;
                lAtual += (lAtual.isEmpty() ? QString() : QStringLiteral(" ")) + p;
            }
        }
        // Flushes the last line; for an empty paragraph this is an empty line, which keeps its
        // height in the box.
        lLinhas.push_back({lAtual, lAtualLargura, 0});
        if (pJustificar)
            for (size_t i = lInicioParagrafo; i + 1 < lLinhas.size(); ++i) {
                const int lBrancos = int(lLinhas[i].Texto.count(QLatin1Char(' ')));
                // Stopping before the paragraph's last line leaves that one ragged. A 44 mm line
                // with 3 blanks in a 50 mm box gets (50 - 44) / 3 = 2 mm per blank.
                if (lBrancos > 0 && lLinhas[i].Largura < pLargura)
                    lLinhas[i].EspacoPalavra = (pLargura - lLinhas[i].Largura) / lBrancos;
            }
    }
    return lLinhas;
}

double Largura(const QFont &pFonte, const QString &pTexto)
{
    return TRelMetrica::De(pFonte).Largura(pTexto);
}

double Ascendente(const QFont &pFonte)
{
    return TRelMetrica::De(pFonte).Ascendente();
}

double AlturaLinha(const QFont &pFonte)
{
    return TRelMetrica::De(pFonte).AlturaLinha();
}

double LarguraInicio(const QFont &pFonte, const QString &pTexto, int pTamanho)
{
    return Largura(pFonte, pTexto.left(pTamanho));
}

}  // namespace TRelMedidas

// Fonts are only appended here, so indices already stored in the page's commands stay valid.
int TRelPaginaGerada::IndiceFonte(const QFont &pFonte)
{
    for (size_t i = 0; i < Fontes.size(); ++i)
        if (Fontes[i] == pFonte)
            return int(i);
    Fontes.push_back(pFonte);
    return int(Fontes.size()) - 1;
}

QString TRelDocumento::Titulo() const
{
    std::lock_guard lTrava(FTrava);
    return FTitulo;
}

void TRelDocumento::SetTitulo(const QString &pValue)
{
    std::lock_guard lTrava(FTrava);
    FTitulo = pValue;
}

int TRelDocumento::QuantidadePaginas() const
{
    std::lock_guard lTrava(FTrava);
    return int(FPaginas.size());
}

std::shared_ptr<const TRelPaginaGerada> TRelDocumento::Pagina(int pIndice) const
{
    // The returned shared pointer keeps the page alive after the lock is released.
    std::lock_guard lTrava(FTrava);
    if (pIndice < 0 || pIndice >= int(FPaginas.size()))
        return nullptr;
    return FPaginas[size_t(pIndice)];
}

QString TRelDocumento::Erro() const
{
    std::lock_guard lTrava(FTrava);
    return FErro;
}

QStringList TRelDocumento::Avisos() const
{
    std::lock_guard lTrava(FTrava);
    return FAvisos;
}

void TRelDocumento::Avisar(const QString &pAviso)
{
    std::lock_guard lTrava(FTrava);
    FAvisos << pAviso;
}

void TRelDocumento::Publicar(std::shared_ptr<TRelPaginaGerada> pPagina)
{
    int lNumero = 0;
    {
        std::lock_guard lTrava(FTrava);
        // Read before the pointer is moved away below. Negative sets count as set 0, as in
        // TotalPaginas.
        const size_t lConjunto = size_t(std::max(0, pPagina->Conjunto));
        if (FPaginasPorConjunto.size() <= lConjunto)
            FPaginasPorConjunto.resize(lConjunto + 1, 0);
        ++FPaginasPorConjunto[lConjunto];
        FPaginas.push_back(std::move(pPagina));
        lNumero = int(FPaginas.size());
    }
    // Called after the lock is released: the mutex is not recursive, so a callback that read the
    // page count would otherwise deadlock.
    if (AoPublicarPagina)
        AoPublicarPagina(lNumero - 1);
}

void TRelDocumento::Concluir(bool pCancelado, const QString &pErro)
{
    {
        std::lock_guard lTrava(FTrava);
        FErro = pErro;
    }
    // FConcluido is stored last, so a reader that sees the run finished also sees its error and
    // cancelled state.
    FCancelado.store(pCancelado);
    FConcluido.store(true);
}

int TRelDocumento::TotalPaginas(const TRelPaginaGerada &pPagina) const
{
    std::lock_guard lTrava(FTrava);
    const size_t lConjunto = size_t(std::max(0, pPagina.Conjunto));
    return lConjunto < FPaginasPorConjunto.size() ? FPaginasPorConjunto[lConjunto] : 0;
}

QString TRelDocumento::TextoFinal(const TRelPaginaGerada &pPagina, const TRelComando &pComando) const
{
    if (!pComando.TotalPaginas)
        return pComando.Conteudo;
    return QString(pComando.Conteudo).replace(kRelMarcaTotalPaginas, QString::number(TotalPaginas(pPagina)));
}

QPointF TRelDocumento::OrigemFinal(const TRelPaginaGerada &pPagina, const TRelComando &pComando) const
{
    // Left and justified runs start at the same place whatever the count, so only right-aligned
    // and centred ones move.
    if (!pComando.TotalPaginas || pComando.Alinhamento == TRelAlinhamento::Esquerda ||
        pComando.Alinhamento == TRelAlinhamento::Justificado || pComando.Fonte < 0)
        return pComando.Origem;
    // With a 12 mm text, a box ending at 100 gives x = 88 when right-aligned; one from 20 to 80
    // gives 20 + (60 - 12) / 2 = 44 when centred.
    const double w = TRelMedidas::Largura(pPagina.Fontes[size_t(pComando.Fonte)], TextoFinal(pPagina, pComando));
    const double x = pComando.Alinhamento == TRelAlinhamento::Direita ? pComando.Ret.right() - w
                                                                      : pComando.Ret.left() + (pComando.Ret.width() - w) / 2;
    return QPointF(x, pComando.Origem.y());
}

std::vector<TRelOcorrencia> TRelDocumento::Localizar(const QString &pTexto, Qt::CaseSensitivity pCaixa) const
{
    std::vector<TRelOcorrencia> lAchados;
    if (pTexto.isEmpty())
        return lAchados;
    // Pages published after this point are not searched. Pages are never removed, so each index
    // below n has one.
    const int n = QuantidadePaginas();
    for (int p = 0; p < n; ++p) {
        const auto lPagina = Pagina(p);
        for (size_t i = 0; i < lPagina->Comandos.size(); ++i) {
            const TRelComando &c = lPagina->Comandos[i];
            if (c.Tipo != TRelComando::Texto)
                continue;
            const QString lTexto = TextoFinal(*lPagina, c);
            const QFont &f = lPagina->Fontes[size_t(c.Fonte)];
            const QPointF o = OrigemFinal(*lPagina, c);
            // Moving on by one character finds overlapping matches: "aa" is found in "aaa" at 0
            // and 1.
            for (int k = lTexto.indexOf(pTexto, 0, pCaixa); k >= 0; k = lTexto.indexOf(pTexto, k + 1, pCaixa)) {
                TRelOcorrencia r;
                r.Pagina = p;
                r.Comando = int(i);
                r.Inicio = k;
                r.Tamanho = int(pTexto.size());
                // Widths leave out justification, so the extra space of each blank before the
                // position is added back.
                const double x0 = o.x() + TRelMedidas::LarguraInicio(f, lTexto, k) + c.EspacoPalavra * lTexto.left(k).count(QLatin1Char(' '));
                const double x1 = o.x() + TRelMedidas::LarguraInicio(f, lTexto, k + r.Tamanho) +
                                  c.EspacoPalavra * lTexto.left(k + r.Tamanho).count(QLatin1Char(' '));
                const double lTopo = o.y() - TRelMedidas::Ascendente(f);
                r.Ret = QRectF(x0, lTopo, x1 - x0, TRelMedidas::AlturaLinha(f));
                lAchados.push_back(r);
            }
        }
    }
    return lAchados;
}

QString TRelDocumento::TextoDaPagina(int pIndice) const
{
    const auto lPagina = Pagina(pIndice);
    if (!lPagina)
        return QString();
    struct TRun {
        double y;
        double x;
        QString t;
    };
    std::vector<TRun> lRuns;
    for (const TRelComando &c : lPagina->Comandos)
        if (c.Tipo == TRelComando::Texto)
            lRuns.push_back({c.Origem.y(), OrigemFinal(*lPagina, c).x(), TextoFinal(*lPagina, c)});
    std::stable_sort(lRuns.begin(), lRuns.end(), [](const TRun &a, const TRun &b) {
        if (std::abs(a.y - b.y) > 0.5)
            return a.y < b.y;
        return a.x < b.x;
    });
    QString lSaida;
    double lUltimoY = -1e9;
    for (const TRun &r : lRuns) {
        // The distance is taken from the run that opened the line. Closer runs share that line,
        // joined by a blank.
        if (std::abs(r.y - lUltimoY) > 0.5) {
            if (!lSaida.isEmpty())
                lSaida += QLatin1Char('\n');
            lUltimoY = r.y;
        } else {
            lSaida += QLatin1Char(' ');
        }
        lSaida += r.t;
    }
    return lSaida;
}
