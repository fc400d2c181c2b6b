/*
 * Turns a receipt, kept as a list of lines in print order, into plain text of a fixed column count
 * or into a report for a roll printer. ComoTexto wraps and pads the lines directly, while
 * TReciboBobina copies them into a memory dataset that drives the layout's detail band. A hook on
 * that band shows, sizes and places the items each line needs just before it prints. The
 * constructor also runs the report once to measure it, so the page length is settled before a
 * caller runs it.
 */
#include "danfe/TReciboBobina.h"

#include <algorithm>

#include "Auxiliares.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "reports/TRelBanda.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarLayoutBobina()
{
    Q_INIT_RESOURCE(danfe_layouts);
}

namespace {

// Room below the last line, so the printer's cutter does not cut through it.
constexpr double kSobraCorte = 4;

// Breaks a text into lines of at most AColunas characters, at blanks where it can.
QStringList Quebrar(const QString &ATexto, int AColunas)
{
    // AColunas must be positive, or the loop that cuts long words would never end. Runs of blanks
    // collapse to one, and an empty text or paragraph still gives one empty line.
    QStringList r;
    for (const QString &lParagrafo : ATexto.split(QLatin1Char('\n'))) {
        QString lLinha;
        for (const QString &lPalavra : lParagrafo.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString p = lPalavra;
            // A word wider than the line is cut into full pieces, and its tail goes on as an
            // ordinary word: 50 characters at 20 columns give 20, 20 and a tail of 10 that the
            // next word may join.
            while (p.size() > AColunas) {
                if (!lLinha.isEmpty()) {
                    r << lLinha;
                    lLinha.clear();
                }
                r << p.left(AColunas);
                p = p.mid(AColunas);
            }
            if (lLinha.isEmpty())
                lLinha = p;
            else if (lLinha.size() + 1 + p.size() <= AColunas)
                lLinha += QLatin1Char(' ') + p;
            else {
                r << lLinha;
                lLinha = p;
            }
        }
        r << lLinha;
    }
    return r;
}

QString Alinhar(const QString &ATexto, int AColunas, TReciboLinha::TAlinhamento AAlinhamento)
{
    // Only the left side is padded, so centring a text with 5 columns to spare puts 2 blanks
    // before it. A text that fills the line or exceeds it is returned unchanged.
    const int lSobra = AColunas - int(ATexto.size());
    if (lSobra <= 0 || AAlinhamento == TReciboLinha::AlEsquerda)
        return ATexto;
    if (AAlinhamento == TReciboLinha::AlDireita)
        return QString(lSobra, QLatin1Char(' ')) + ATexto;
    return QString(lSobra / 2, QLatin1Char(' ')) + ATexto;
}

// Both tables are indexed by TEstilo, so their order must follow the enum, and the names must
// match the items in the layout.
const char *const kItensTexto[] = {"Texto", "TextoNegrito", "TextoGrande", "TextoPequeno"};
const char *const kItensValor[] = {"Valor", "ValorNegrito", "ValorGrande", "ValorPequeno"};

TRelAlinhamento AlinhamentoRel(TReciboLinha::TAlinhamento A)
{
    switch (A) {
    case TReciboLinha::AlCentro: return TRelAlinhamento::Centro;
    case TReciboLinha::AlDireita: return TRelAlinhamento::Direita;
    default: return TRelAlinhamento::Esquerda;
    }
}

}  // namespace

void TRecibo::Texto(const QString &AEsquerda, TReciboLinha::TEstilo AEstilo, TReciboLinha::TAlinhamento AAlinhamento)
{
    FLinhas.push_back({TReciboLinha::Texto, AEstilo, AAlinhamento, AEsquerda, QString()});
}

void TRecibo::Centro(const QString &ATexto, TReciboLinha::TEstilo AEstilo)
{
    Texto(ATexto, AEstilo, TReciboLinha::AlCentro);
}

// An empty ADireita makes the line behave as plain left-aligned text, because both outputs
// recognise a value line by its non-empty right side.
void TRecibo::Valor(const QString &AEsquerda, const QString &ADireita, TReciboLinha::TEstilo AEstilo)
{
    FLinhas.push_back({TReciboLinha::Texto, AEstilo, TReciboLinha::AlEsquerda, AEsquerda, ADireita});
}

void TRecibo::Separador()
{
    FLinhas.push_back({TReciboLinha::Separador, TReciboLinha::Normal, TReciboLinha::AlEsquerda, QString(), QString()});
}

void TRecibo::QRCode(const QString &ADados)
{
    FLinhas.push_back({TReciboLinha::QRCode, TReciboLinha::Normal, TReciboLinha::AlCentro, ADados, QString()});
}

void TRecibo::CodigoBarras(const QString &ADados)
{
    FLinhas.push_back({TReciboLinha::CodigoBarras, TReciboLinha::Normal, TReciboLinha::AlCentro, ADados, QString()});
}

QString TRecibo::ComoTexto(int AColunas) const
{
    // Narrower requests are raised to 20 columns, which also keeps the width passed to Quebrar
    // positive.
    const int lColunas = std::max(AColunas, 20);
    QStringList r;
    for (const TReciboLinha &l : FLinhas) {
        switch (l.Tipo) {
        case TReciboLinha::Separador: r << QString(lColunas, QLatin1Char('-')); break;
        case TReciboLinha::QRCode: break;
        case TReciboLinha::CodigoBarras:
            for (const QString &s : Quebrar(l.Esquerda, lColunas))
                r << Alinhar(s, lColunas, TReciboLinha::AlCentro);
            break;
        case TReciboLinha::Texto: {
            if (l.Direita.isEmpty()) {
                for (const QString &s : Quebrar(l.Esquerda, lColunas))
                    r << Alinhar(s, lColunas, l.Alinhamento);
                break;
            }
            // The value keeps its line: the text wraps in the room left beside it.
            const QString lValor = l.Direita.left(lColunas);
            // One column is kept as a gap: at 48 columns the value "12,50" leaves 42 for the text.
            const int lRoom = lColunas - int(lValor.size()) - 1;
            QStringList lTexto = lRoom > 0 ? Quebrar(l.Esquerda, lRoom) : QStringList{QString()};
            for (int i = 0; i + 1 < lTexto.size(); ++i)
                r << lTexto.at(i);
            const QString lUltima = lTexto.isEmpty() ? QString() : lTexto.constLast();
            // Only the last wrapped line carries the value. It is never longer than lRoom, so the
            // padding cannot go negative: "TOTAL R$" and "12,50" at 48 columns get 48 - 8 - 5 = 35
            // blanks between them.
            r << lUltima + QString(lColunas - int(lUltima.size()) - int(lValor.size()), QLatin1Char(' ')) + lValor;
            break;
        }
        }
    }
    return r.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Holds one record per receipt line, with the enums stored as integers. The report and the band
// hook both read from it, so it has to outlive every run.
class TReciboBobina::TDados {
public:
    TDados()
    {
        for (const char *c : {"TIPO", "ESTILO", "ALINHAMENTO"})
            Linhas.FieldDefs().Add(S(c), ftInteger);
        Linhas.FieldDefs().Add(S("ESQUERDA"), ftString, 4000);
        Linhas.FieldDefs().Add(S("DIREITA"), ftString, 200);
        Linhas.CreateDataSet();
    }
    TAbsMemDataSet Linhas;
};

TReciboBobina::TReciboBobina(const TRecibo &ARecibo)
    : FRelatorio(std::make_unique<TRelatorio>()), FDados(std::make_unique<TDados>())
{
    // The layout is read from a ":/" resource path, so its resources must be registered before the
    // load.
    InicializarLayoutBobina();
    TRelatorio &r = *FRelatorio;
    r.LoadFromFile(S(":/danfe/relatorios/recibo-bobina.zrl"));
    TAbsMemDataSet &d = FDados->Linhas;
    for (const TReciboLinha &l : ARecibo.Linhas()) {
        d.Append();
        d.FieldByName(S("TIPO"))->SetAsInteger(l.Tipo);
        d.FieldByName(S("ESTILO"))->SetAsInteger(l.Estilo);
        d.FieldByName(S("ALINHAMENTO"))->SetAsInteger(l.Alinhamento);
        d.FieldByName(S("ESQUERDA"))->SetAsString(l.Esquerda);
        d.FieldByName(S("DIREITA"))->SetAsString(l.Direita);
        d.Post();
    }
    d.First();
    r.PipelinePorNome(S("Linhas"))->SetDataSet(&d);
    if (!ARecibo.Titulo.isEmpty())
        r.SetTitulo(ARecibo.Titulo);

    TRelBanda *b = r.Banda(TRelTipoBanda::Detalhe);
    TRelTexto *lTextos[4];
    TRelTexto *lValores[4];
    for (int i = 0; i < 4; ++i) {
        lTextos[i] = dynamic_cast<TRelTexto *>(r.ItemPorNome(S(kItensTexto[i])));
        lValores[i] = dynamic_cast<TRelTexto *>(r.ItemPorNome(S(kItensValor[i])));
    }
    TRelItem *lSeparador = r.ItemPorNome(S("Separador"));
    TRelItem *lQR = r.ItemPorNome(S("QRCode"));
    TRelItem *lBarras = r.ItemPorNome(S("CodigoBarras"));
    // Taken before the hook moves anything. The hook changes the items themselves, so working from
    // their current width would make the text narrower with every value line.
    const double lLarguraTexto = lTextos[0]->Largura();
    // Each line shows only the items of its kind and style; the band takes their height.
    b->BeforePrint = [&d, b, lTextos, lValores, lSeparador, lQR, lBarras, lLarguraTexto](TRelBanda *) {
        const int lTipo = d.FieldByName(S("TIPO"))->AsInteger();
        // The style indexes the four-element item arrays, so it is clamped to their range.
        const int lEstilo = std::clamp(int(d.FieldByName(S("ESTILO"))->AsInteger()), 0, 3);
        const bool lTemValor = !d.FieldByName(S("DIREITA"))->AsString().isEmpty();
        for (int i = 0; i < 4; ++i) {
            lTextos[i]->SetVisivel(lTipo == TReciboLinha::Texto && i == lEstilo);
            lValores[i]->SetVisivel(lTipo == TReciboLinha::Texto && i == lEstilo && lTemValor);
        }
        lSeparador->SetVisivel(lTipo == TReciboLinha::Separador);
        lQR->SetVisivel(lTipo == TReciboLinha::QRCode);
        lBarras->SetVisivel(lTipo == TReciboLinha::CodigoBarras);
        switch (lTipo) {
        case TReciboLinha::Separador: b->SetAltura(2); break;
        // The symbol's top offset is counted twice, leaving the same space below it as above.
        case TReciboLinha::QRCode: b->SetAltura(lQR->Y() * 2 + lQR->Altura()); break;
        case TReciboLinha::CodigoBarras: b->SetAltura(lBarras->Y() * 2 + lBarras->Altura()); break;
        default: {
            TRelTexto *t = lTextos[lEstilo];
            t->SetAlinhamento(AlinhamentoRel(TReciboLinha::TAlinhamento(d.FieldByName(S("ALINHAMENTO"))->AsInteger())));
            // The value takes the room it needs at the right; the text wraps in the rest.
            double lLargura = lLarguraTexto;
            if (lTemValor) {
                TRelTexto *v = lValores[lEstilo];
                const double lValor = std::min(lLarguraTexto / 2, TRelMetrica::De(v->Fonte().QFonte()).Largura(
                                                                     d.FieldByName(S("DIREITA"))->AsString()) + 0.5);
                v->SetPosicao(lLarguraTexto - lValor, v->Y(), lValor, v->Altura());
                lLargura = lLarguraTexto - lValor - 1;
            }
            // The width is set on lines without a value too, since an earlier value line of the
            // same style may have narrowed this item.
            t->SetPosicao(t->X(), t->Y(), lLargura, t->Altura());
            b->SetAltura(t->Altura());
        }
        }
    };
    // A measuring run cuts the roll where the last line ends.
    const std::shared_ptr<TRelDocumento> lMedida = TRelGerador(r).Gerar();
    // Only a receipt that fits on one page is cut; a longer one keeps the page size of the layout.
    if (lMedida->QuantidadePaginas() == 1) {
        double lFim = 0;
        for (const TRelComando &c : lMedida->Pagina(0)->Comandos)
            lFim = std::max(lFim, c.Ret.bottom());
        // The length is the lowest drawn edge plus the bottom margin and the cutter's room, but at
        // least 40. With a margin of 3, an edge at 120 gives 127, while an edge at 20 gives 27 and
        // is raised to 40.
        r.Pagina().SetTamanho(kLargura, std::max(lFim + r.Pagina().MargemBase() + kSobraCorte, 40.0));
    }
}

// Defined here because the header only forward-declares TRelatorio and TDados, and unique_ptr
// needs the complete types to delete them.
TReciboBobina::~TReciboBobina() = default;

std::shared_ptr<TRelDocumento> TReciboBobina::Gerar()
{
    // The measuring run in the constructor has already gone through the dataset, so each run here
    // starts again from the first line.
    FDados->Linhas.First();
    return TRelGerador(*FRelatorio).Gerar();
}
