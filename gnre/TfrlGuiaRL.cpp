/*
 * Prints or saves GNRE guides through a report layout loaded from a file. Each guide becomes one
 * record of text fields in a memory dataset, which the layout reads through its pipeline "Guia";
 * formatting is done beforehand, in TextosGuia and the small functions above the class. The
 * constructor prepares the dataset and the layout, Carregar fills the records and applies the
 * margins, and only then may the report be generated. Imprimir and SavePDF run that sequence for a
 * single guide, the first handing the form to the viewer and the second freeing it on return.
 */
#include "gnre/TfrlGuiaRL.h"

#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "TPZ_String.h"
#include "dfe/gnre/TGNRERetorno.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelBanda.h"
#include "reports/TRelGerador.h"
#include "reports/TRelItem.h"
#include "reports/TRelSaida.h"
#include "reports/TRelatorio.h"
#include "enums/TExportarRel.h"

namespace {

// The data labels of one copy; the second and third copies carry the suffixes 2 and 3.
const char *const kRotulos[] = {"UFFavorecida",        "CodReceita",       "NumeroControle",       "RazaoSocialEmitente",
                                "DocEmitente",         "DataVencimento",   "EnderecoEmitente",     "MunicipioEmitente",
                                "UFEmitente",          "NumDocOrigem",     "CEPEmitente",          "TelefoneEmitente",
                                "DocDestinatario",     "PerMesAnoRef",     "Parcela",              "MunicipioDestinatario",
                                "ValorPrincipal",      "Convenio",         "AtualizacaoMonetaria", "Produto",
                                "Juros",               "InfoComplementares", "Multa",              "Total",
                                "DataLimitePagamento", "RepresentacaoNumerica", "CodigoBarras",    "QrCode",
                                "Invalida"};

// The comma in the format asks for thousands grouping, and the zeros keep two decimals even for
// whole amounts.
QString Reais(const Currency &v)
{
    return QStringLiteral("R$ ") + FormatFloat(QStringLiteral(",0.00"), v.ToDouble());
}

// pBase decides whether the box stays blank and pMostrado is what prints: interest of 10.00 with
// FCP interest of 2.00 shows 12.00.
QString ReaisOuVazio(const Currency &pBase, const Currency &pMostrado)
{
    return pBase == Currency() ? QString() : Reais(pMostrado);
}

// "000.000.000-00" and "00.000.000/0000-00"; a text too short prints as it is.
QString Mascara(const QString &pDigitos, const QString &pMascara)
{
    const QString d = TPZ_String::GetNumber(pDigitos);
    const int lPosicoes = int(pMascara.count(QLatin1Char('0')));
    // The digits must match the zeros of the mask exactly, which keeps d.at(i++) within range
    // below; a longer text also prints as given. With the first mask, "12345678901" becomes
    // "123.456.789-01".
    if (d.size() != lPosicoes)
        return pDigitos;
    QString r;
    int i = 0;
    for (QChar c : pMascara)
        r += c == QLatin1Char('0') ? d.at(i++) : c;
    return r;
}

QString DocEmitente(int pTipo, const QString &pDoc)
{
    // Type 0 means the type is not known, so the length decides: 11 characters take the first
    // mask, 14 the second, and other lengths are treated as type 3.
    if (pTipo == 0)
        pTipo = pDoc.size() == 11 ? 1 : pDoc.size() == 14 ? 2 : 3;
    if (pTipo == 1)
        return Mascara(pDoc, QStringLiteral("000.000.000-00"));
    if (pTipo == 2)
        return Mascara(pDoc, QStringLiteral("00.000.000/0000-00"));
    // The remaining types have no mask; the zeros that pad them on the left are dropped, so
    // "000123450" prints as "123450".
    QString r = pDoc;
    while (r.startsWith(QLatin1Char('0')))
        r.remove(0, 1);
    return r.trimmed();
}

// Period "1" with "032024" gives "1a Quinzena-03/2024": the last four characters are the year and
// whatever precedes them is the month. Without a month and year only the period name prints.
QString Periodo(const QString &pPeriodo, const QString &pMesAno)
{
    static const char *const kNomes[] = {"Mensal",      "1a Quinzena", "2a Quinzena",
                                         "1o Decêndio", "2o Decêndio", "3o Decêndio"};
    bool ok = false;
    int n = pPeriodo.trimmed().toInt(&ok);
    // Keeps n inside kNomes; a blank, non-numeric or unknown period prints as the first name,
    // "Mensal".
    if (!ok || n < 0 || n > 5)
        n = 0;
    // fromUtf8 is needed for the accented letters of "Decêndio".
    QString r = QString::fromUtf8(kNomes[n]);
    if (!pMesAno.isEmpty())
        r += QLatin1Char('-') + pMesAno.left(pMesAno.size() - 4) + QLatin1Char('/') + pMesAno.right(4);
    return r;
}

// Three forms are accepted: text with slashes passes unchanged, "2024-03-05" becomes "05/03/2024"
// with any time after it ignored, and "05032024" is cut by position to the same result. Empty text
// must return before that last cut, which would otherwise print two lone slashes.
QString DataGuia(const QString &pTexto)
{
    if (pTexto.contains(QLatin1Char('/')))
        return pTexto;
    if (pTexto.contains(QLatin1Char('-')) && pTexto.size() >= 10)
        return pTexto.mid(8, 2) + QLatin1Char('/') + pTexto.mid(5, 2) + QLatin1Char('/') + pTexto.left(4);
    if (pTexto.isEmpty())
        return QString();
    return pTexto.mid(0, 2) + QLatin1Char('/') + pTexto.mid(2, 2) + QLatin1Char('/') + pTexto.mid(4, 4);
}

// Four groups of eleven digits and a check digit.
QString LinhaDigitavel(const QString &pTexto)
{
    // Only exactly 48 digits are regrouped; any other count prints as received. Group i starts at
    // digit i * 12, so the second takes digits 12 to 22 and then its check digit, 23, counting
    // from zero.
    const QString d = TPZ_String::GetNumber(pTexto);
    if (d.size() != 48)
        return pTexto;
    QStringList g;
    for (int i = 0; i < 4; ++i)
        g << d.mid(i * 12, 11) + QLatin1Char(' ') + d.mid(i * 12 + 11, 1);
    return g.join(QLatin1Char(' '));
}

}  // namespace

// The fields must exist before the dataset is created, and the dataset before it is attached to
// the layout. Each field is text of size 400, and kRotulos has to name every key TextosGuia
// returns, because Carregar looks the fields up by those keys.
TfrlGuiaRL::TfrlGuiaRL(TComponent *AOwner, const QString &ALayout)
    : TComponent(AOwner), FRelatorio(std::make_unique<TRelatorio>()), FDtSet(new TAbsMemDataSet(this))
{
    for (const char *c : kRotulos)
        FDtSet->FieldDefs().Add(QLatin1String(c), ftString, 400);
    FDtSet->CreateDataSet();
    FRelatorio->LoadFromFile(ALayout);
    FRelatorio->PipelinePorNome(QStringLiteral("Guia"))->SetDataSet(FDtSet);
    TRelBanda *b = FRelatorio->Banda(TRelTipoBanda::Detalhe);
    // Items are found by the start of their name, so the numbered copies get the same rule. A
    // layout without a detail band just gets no rules. The handlers read the dataset when the item
    // prints, so visibility follows the current guide; they hold this form's pointer, so the form
    // must live as long as its report can print.
    for (int i = 0; b && i < b->QuantidadeItens(); ++i) {
        TRelItem *it = b->Item(i);
        const QString n = it->Nome();
        // The QR code of the payment by PIX, or the panel saying the state issues none; the
        // notice over a guide of no value.
        if (n.startsWith(QLatin1String("imgQrCodePIX")))
            it->BeforePrint = [this](TRelItem *s) { s->SetVisivel(!FDtSet->FieldByName(QStringLiteral("QrCode"))->AsString().isEmpty()); };
        else if (n.startsWith(QLatin1String("pnlMsgPIX")))
            it->BeforePrint = [this](TRelItem *s) { s->SetVisivel(FDtSet->FieldByName(QStringLiteral("QrCode"))->AsString().isEmpty()); };
        else if (n.startsWith(QLatin1String("GuiaInvalida")))
            it->BeforePrint = [this](TRelItem *s) { s->SetVisivel(FDtSet->FieldByName(QStringLiteral("Invalida"))->AsString() == QLatin1String("S")); };
    }
}

TfrlGuiaRL::~TfrlGuiaRL() = default;

// Gives the printed text of each label and changes neither the form nor the guide. A new label
// needs an entry here, one in kRotulos and a matching item in the layout.
QHash<QString, QString> TfrlGuiaRL::TextosGuia(const TGNRERetorno &g)
{
    QHash<QString, QString> t;
    t[QStringLiteral("UFFavorecida")] = g.UFFavorecida;
    t[QStringLiteral("CodReceita")] = QString::number(g.CodReceita);
    t[QStringLiteral("NumeroControle")] = g.NumeroControle;
    t[QStringLiteral("RazaoSocialEmitente")] = g.RazaoSocialEmitente;
    t[QStringLiteral("DocEmitente")] = DocEmitente(g.TipoDocEmitente, g.DocEmitente);
    t[QStringLiteral("DataVencimento")] = DataGuia(g.DataVencimento);
    t[QStringLiteral("EnderecoEmitente")] = g.EnderecoEmitente;
    t[QStringLiteral("MunicipioEmitente")] = g.MunicipioEmitenteNome;
    t[QStringLiteral("UFEmitente")] = g.UFEmitente;
    t[QStringLiteral("NumDocOrigem")] = g.NumDocOrigem;
    t[QStringLiteral("CEPEmitente")] = g.CEPEmitente;
    t[QStringLiteral("TelefoneEmitente")] = g.TelefoneEmitente;
    t[QStringLiteral("DocDestinatario")] = g.DocDestinatario;
    t[QStringLiteral("PerMesAnoRef")] = Periodo(g.PeriodoReferencia, g.MesAnoReferencia);
    // Padded to three digits: instalment 1 prints as "001".
    t[QStringLiteral("Parcela")] = QStringLiteral("%1").arg(g.Parcela, 3, 10, QLatin1Char('0'));
    t[QStringLiteral("MunicipioDestinatario")] = g.MunicipioDestinatarioNome;
    t[QStringLiteral("ValorPrincipal")] = Reais(g.ValorPrincipal);
    t[QStringLiteral("Convenio")] = g.Convenio;
    t[QStringLiteral("AtualizacaoMonetaria")] = ReaisOuVazio(g.AtualizacaoMonetaria, g.AtualizacaoMonetaria);
    t[QStringLiteral("Produto")] = g.Produto;
    t[QStringLiteral("Juros")] = ReaisOuVazio(g.Juros, g.Juros + g.JurosFCP);
    t[QStringLiteral("InfoComplementares")] = g.InfoComplementares;
    t[QStringLiteral("Multa")] = ReaisOuVazio(g.Multa, g.Multa + g.MultaFCP);
    t[QStringLiteral("Total")] = Reais(g.valorGNRE);
    // Eight zeros mean no payment limit was given, so the due date is printed in its place.
    const QString lLimite =
        g.DataLimitePagamento == QLatin1String("00000000") ? g.DataVencimento : g.DataLimitePagamento;
    t[QStringLiteral("DataLimitePagamento")] = DataGuia(lLimite);
    t[QStringLiteral("RepresentacaoNumerica")] =
        g.RepresentacaoNumerica.trimmed().isEmpty() ? QString() : LinhaDigitavel(g.RepresentacaoNumerica);
    t[QStringLiteral("CodigoBarras")] = TPZ_String::GetNumber(g.CodigoBarras);
    t[QStringLiteral("QrCode")] = g.qrcodePayload;
    // "S" is the value that the GuiaInvalida handler set in the constructor tests for.
    t[QStringLiteral("Invalida")] = g.InfoCabec.Ambiente == 9 ? QStringLiteral("S") : QStringLiteral("N");
    return t;
}

// Replaces the records of an earlier call instead of adding to them, and makes one record per
// guide in list order. The pointers must not be null and are used only during the call. The
// margins are applied at the end, so the margin members must be set before calling.
void TfrlGuiaRL::Carregar(const QList<const TGNRERetorno *> &AGuias)
{
    FDtSet->EmptyDataSet();
    for (const TGNRERetorno *g : AGuias) {
        const QHash<QString, QString> t = TextosGuia(*g);
        FDtSet->Append();
        for (auto it = t.cbegin(); it != t.cend(); ++it)
            FDtSet->FieldByName(it.key())->SetAsString(it.value());
        FDtSet->Post();
    }
    AplicarMargens();
}

// The layout's margins stay only when none of the four is above zero. Once one is, all four are
// passed, zeros included: a top margin of 10 alone sets the other three to 0. SetMargens takes
// them as left, top, right, bottom, unlike the parameter order of Imprimir and SavePDF.
void TfrlGuiaRL::AplicarMargens()
{
    // Zero margins keep the layout's own.
    if (FMargemSuperior > 0 || FMargemInferior > 0 || FMargemEsquerda > 0 || FMargemDireita > 0)
        FRelatorio->Pagina().SetMargens(FMargemEsquerda, FMargemSuperior, FMargemDireita, FMargemInferior);
}

// Writes whatever records are loaded, so Carregar must have run. The generator is a named local so
// that it outlives the writing of its output.
void TfrlGuiaRL::GravarPDF(const QString &AFile)
{
    TRelGerador g(*FRelatorio);
    TRelSaida::Gravar(*g.Gerar(), ExpRel_Pdf, AFile);
}

void TfrlGuiaRL::Imprimir(TComponent *AOwner, const TGNRERetorno &AGNRe, const QString &AEmail, const QString &AFax,
                          int ANumCopias, const QString &ASistema, const QString &ASite, const QString &AUsuario,
                          bool APreview, double AMargemSuperior, double AMargemInferior, double AMargemEsquerda,
                          double AMargemDireita, const QString &AImpressora, bool)
{
    // Created on the heap because the form has to remain while the viewer or printer uses its
    // report. The unnamed last parameter is ignored.
    auto *f = new TfrlGuiaRLRetrato(AOwner);
    f->FEmail = AEmail;
    f->FFax = AFax;
    f->FNumCopias = ANumCopias;
    f->FSistema = ASistema;
    f->FSite = ASite;
    f->FUsuario = AUsuario;
    f->FMargemSuperior = AMargemSuperior;
    f->FMargemInferior = AMargemInferior;
    f->FMargemEsquerda = AMargemEsquerda;
    f->FMargemDireita = AMargemDireita;
    f->FImpressora = AImpressora;
    // The guide's texts are put into the dataset here, so AGNRe is not read again once this
    // returns.
    f->Carregar({&AGNRe});
    // The viewer releases the form with its output.
    if (APreview)
        TRel_Visualisador::SetReportFormShowModal(f->Relatorio(), f, QStringLiteral("GNRE"));
    else
        TRel_Visualisador::SetReportPrinter(f, f->Relatorio(), AImpressora);
}

void TfrlGuiaRL::SavePDF(TComponent *AOwner, const QString &AFile, const TGNRERetorno &AGNRe, const QString &AEmail,
                         const QString &AFax, int ANumCopias, const QString &ASistema, const QString &ASite,
                         const QString &AUsuario, double AMargemSuperior, double AMargemInferior,
                         double AMargemEsquerda, double AMargemDireita)
{
    // Made and freed within the call: the owner a caller names has nothing left to free.
    (void)AOwner;
    // No owner is given because this is a local object: an owner would try to free it a second
    // time.
    TfrlGuiaRLRetrato f(nullptr);
    f.FEmail = AEmail;
    f.FFax = AFax;
    f.FNumCopias = ANumCopias;
    f.FSistema = ASistema;
    f.FSite = ASite;
    f.FUsuario = AUsuario;
    f.FMargemSuperior = AMargemSuperior;
    f.FMargemInferior = AMargemInferior;
    f.FMargemEsquerda = AMargemEsquerda;
    f.FMargemDireita = AMargemDireita;
    // Comes after the margin assignments, since it is what applies them, and before GravarPDF,
    // which prints the records it loads.
    f.Carregar({&AGNRe});
    f.GravarPDF(AFile);
}
