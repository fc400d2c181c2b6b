#include "reports/TRelDocumento.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "reports/TRelExpressao.h"

namespace TRelMedidas {

namespace {

// Metrics at 1200 dpi without hinting: widths scale to any device.
constexpr double kDpi = 1200;
constexpr double kMmPorPixel = 25.4 / kDpi;

const QFontMetricsF &Metricas(const QFont &pFonte)
{
    thread_local QImage tDispositivo = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(int(std::lround(kDpi / 0.0254)));
        i.setDotsPerMeterY(int(std::lround(kDpi / 0.0254)));
        return i;
    }();
    thread_local std::unordered_map<QString, QFontMetricsF> tCache;
    const QString lChave = pFonte.key();
    auto it = tCache.find(lChave);
    if (it != tCache.end())
        return it->second;
    if (tCache.size() > 256)
        tCache.clear();
    return tCache.emplace(lChave, QFontMetricsF(pFonte, &tDispositivo)).first->second;
}

}  // namespace

double Largura(const QFont &pFonte, const QString &pTexto)
{
    if (pTexto.isEmpty())
        return 0;
    return Metricas(pFonte).horizontalAdvance(pTexto) * kMmPorPixel;
}

double Ascendente(const QFont &pFonte)
{
    return Metricas(pFonte).ascent() * kMmPorPixel;
}

double AlturaLinha(const QFont &pFonte)
{
    return Metricas(pFonte).lineSpacing() * kMmPorPixel;
}

double LarguraInicio(const QFont &pFonte, const QString &pTexto, int pTamanho)
{
    return Largura(pFonte, pTexto.left(pTamanho));
}

}  // namespace TRelMedidas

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
        FPaginas.push_back(std::move(pPagina));
        lNumero = int(FPaginas.size());
    }
    if (AoPublicarPagina)
        AoPublicarPagina(lNumero - 1);
}

void TRelDocumento::Concluir(bool pCancelado, const QString &pErro)
{
    {
        std::lock_guard lTrava(FTrava);
        FErro = pErro;
    }
    FCancelado.store(pCancelado);
    FConcluido.store(true);
}

QString TRelDocumento::TextoFinal(const TRelComando &pComando) const
{
    if (!pComando.TotalPaginas)
        return pComando.Conteudo;
    return QString(pComando.Conteudo).replace(kRelMarcaTotalPaginas, QString::number(TotalPaginas()));
}

QPointF TRelDocumento::OrigemFinal(const TRelPaginaGerada &pPagina, const TRelComando &pComando) const
{
    if (!pComando.TotalPaginas || pComando.Alinhamento == TRelAlinhamento::Esquerda ||
        pComando.Alinhamento == TRelAlinhamento::Justificado || pComando.Fonte < 0)
        return pComando.Origem;
    const double w = TRelMedidas::Largura(pPagina.Fontes[size_t(pComando.Fonte)], TextoFinal(pComando));
    const double x = pComando.Alinhamento == TRelAlinhamento::Direita ? pComando.Ret.right() - w
                                                                      : pComando.Ret.left() + (pComando.Ret.width() - w) / 2;
    return QPointF(x, pComando.Origem.y());
}

std::vector<TRelOcorrencia> TRelDocumento::Localizar(const QString &pTexto, Qt::CaseSensitivity pCaixa) const
{
    std::vector<TRelOcorrencia> lAchados;
    if (pTexto.isEmpty())
        return lAchados;
    const int n = QuantidadePaginas();
    for (int p = 0; p < n; ++p) {
        const auto lPagina = Pagina(p);
        for (size_t i = 0; i < lPagina->Comandos.size(); ++i) {
            const TRelComando &c = lPagina->Comandos[i];
            if (c.Tipo != TRelComando::Texto)
                continue;
            const QString lTexto = TextoFinal(c);
            const QFont &f = lPagina->Fontes[size_t(c.Fonte)];
            const QPointF o = OrigemFinal(*lPagina, c);
            for (int k = lTexto.indexOf(pTexto, 0, pCaixa); k >= 0; k = lTexto.indexOf(pTexto, k + 1, pCaixa)) {
                TRelOcorrencia r;
                r.Pagina = p;
                r.Comando = int(i);
                r.Inicio = k;
                r.Tamanho = int(pTexto.size());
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
            lRuns.push_back({c.Origem.y(), OrigemFinal(*lPagina, c).x(), TextoFinal(c)});
    std::stable_sort(lRuns.begin(), lRuns.end(), [](const TRun &a, const TRun &b) {
        if (std::abs(a.y - b.y) > 0.5)
            return a.y < b.y;
        return a.x < b.x;
    });
    QString lSaida;
    double lUltimoY = -1e9;
    for (const TRun &r : lRuns) {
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
