/*
 * Fills and shows the guide report: the constructor defines a temporary dataset from a field
 * table, loads the report from the application's resources and binds the two through the DBPipe
 * pipeline. Preencher replaces the rows with one per guide and returns the title, and Gerar calls
 * it before giving the report to the viewer. The parts meet through column names, so the table and
 * the filling code have to agree.
 */
#include "gnre/TDMRel_GnreImpressao.h"

#include "TDtSetTemp.h"
#include "TField.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelBanda.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

// One column of the dataset. Tamanho is the length of a text column and 0 for the memo, date,
// integer and float ones.
struct TCampo {
    const char *Nome;
    TFieldType Tipo;
    int Tamanho;
};

// Preencher looks these names up as text at run time, so a renamed column has to be changed there
// too; the compiler will not notice a mismatch.
const TCampo kCampos[] = {
    {"SequenciaGuia", ftString, 20},        {"UFFavorecida", ftString, 2},         {"CodigoReceita", ftString, 20},
    {"EmitenteTipoDoc", ftString, 30},      {"EmitenteDocumento", ftString, 30},   {"EmitenteRazaoSocial", ftString, 100},
    {"EmitenteEndereco", ftString, 100},    {"EmitenteMunicipio", ftString, 100},  {"EmitenteUF", ftString, 2},
    {"EmitenteCEP", ftString, 9},           {"EmitenteTelefone", ftString, 11},    {"DestinatarioTipoDoc", ftString, 1},
    {"DestinatarioDocumento", ftString, 30}, {"DestinatarioMunicipio", ftString, 100}, {"Produto", ftString, 100},
    {"NumDocOrigem", ftString, 20},         {"Convenio", ftString, 100},           {"InformacoesCompl", ftMemo, 0},
    {"DataVencimento", ftDate, 0},          {"DataLimitePagto", ftDate, 0},        {"PeriodoReferencia", ftString, 1},
    {"MesAnoReferencia", ftString, 6},      {"Parcela", ftInteger, 0},             {"ValorPrincipal", ftFloat, 0},
    {"AtualizacaoMonetaria", ftFloat, 0},   {"Juros", ftFloat, 0},                 {"Multa", ftFloat, 0},
    {"Total", ftFloat, 0},                  {"RepresentacaoNumerica", ftString, 48}, {"CodigoBarras", ftString, 44},
    {"QtdVias", ftInteger, 0},              {"NroControle", ftString, 16},
};

}  // namespace

TDMRel_GnreImpressao::TDMRel_GnreImpressao(TComponent *AOwner)
    : TComponent(AOwner), FRelatorio(std::make_unique<TRelatorio>()), FDtSet(new TDtSetTemp(this))
{
    for (const TCampo &c : kCampos)
        FDtSet->FieldDefs().Add(QLatin1String(c.Nome), c.Tipo, c.Tamanho);
    FDtSet->CreateDataSet();
    FRelatorio->LoadFromFile(QStringLiteral(":/gnre/relatorios/GnreImpressao.zrl"));
    FRelatorio->PipelinePorNome(QStringLiteral("DBPipe"))->SetDataSet(FDtSet);
    TRelBanda *b = FRelatorio->Banda(TRelTipoBanda::Detalhe);
    // The prefix match reaches each text item of the detail band whose name begins this way, so
    // copies with a suffix are formatted too. The grouping is done through the item's event and
    // the dataset keeps the plain digits. A report without a detail band skips the loop.
    for (int i = 0; b && i < b->QuantidadeItens(); ++i)
        if (auto *t = dynamic_cast<TRelTexto *>(b->Item(i)); t && t->Nome().startsWith(QLatin1String("RepresentacaoNumerica")))
            t->OnGetText = [](TRelTexto *, QString &pTexto) { pTexto = LinhaDigitavel(pTexto); };
}

// Defined here because the header merely forward-declares TRelatorio, and unique_ptr needs the
// complete type to delete it.
TDMRel_GnreImpressao::~TDMRel_GnreImpressao() = default;

QString TDMRel_GnreImpressao::LinhaDigitavel(const QString &t)
{
    // Shorter text, an empty one included, comes back unchanged, so the loop below never builds a
    // half-filled group.
    if (t.size() < 48)
        return t;
    QStringList g;
    // Group i starts at i * 12: group 1 takes positions 12 to 22, then a blank and position 23.
    // Characters after the 48th are dropped.
    for (int i = 0; i < 4; ++i)
        g << t.mid(i * 12, 11) + QLatin1Char(' ') + t.mid(i * 12 + 11, 1);
    return g.join(QLatin1String("  "));
}

QString TDMRel_GnreImpressao::Preencher(const QList<TGNREResultadoProcessado> &pListResultado)
{
    // Rows of an earlier call are removed first, so calling twice does not print the old guides
    // again.
    FDtSet->EmptyDataSet();
    QString lUltimo;
    for (const TGNREResultadoProcessado &g : pListResultado) {
        FDtSet->Append();
        const auto T = [this](const char *n, const QString &v) { FDtSet->FieldByName(QLatin1String(n))->SetAsString(v); };
        T("SequenciaGuia", g.SequenciaGuia);
        T("UFFavorecida", g.UFFavorecida);
        T("CodigoReceita", g.CodigoReceita);
        T("EmitenteTipoDoc", QString::number(g.EmitenteTipoDoc));
        T("EmitenteDocumento", g.EmitenteDocumento);
        T("EmitenteRazaoSocial", g.EmitenteRazaoSocial);
        T("EmitenteEndereco", g.EmitenteEndereco);
        T("EmitenteMunicipio", g.EmitenteMunicipio);
        T("EmitenteUF", g.EmitenteUF);
        T("EmitenteCEP", g.EmitenteCEP);
        T("EmitenteTelefone", g.EmitenteTelefone);
        T("DestinatarioTipoDoc", QString::number(g.DestinatarioTipoDoc));
        T("DestinatarioDocumento", g.DestinatarioDocumento);
        T("DestinatarioMunicipio", g.DestinatarioMunicipio);
        T("Produto", g.Produto);
        T("NumDocOrigem", g.NumDocOrigem);
        T("Convenio", g.Convenio);
        T("InformacoesCompl", g.InformacoesCompl);
        // A guide without a payment limit prints no date there.
        if (g.DataVencimento != 0)
            FDtSet->FieldByName(QStringLiteral("DataVencimento"))->SetAsDateTime(g.DataVencimento);
        if (g.DataLimitePagto != 0)
            FDtSet->FieldByName(QStringLiteral("DataLimitePagto"))->SetAsDateTime(g.DataLimitePagto);
        T("PeriodoReferencia", g.PeriodoReferencia);
        T("MesAnoReferencia", g.MesAnoReferencia);
        FDtSet->FieldByName(QStringLiteral("Parcela"))->SetAsInteger(g.Parcela);
        FDtSet->FieldByName(QStringLiteral("ValorPrincipal"))->SetAsFloat(g.ValorPrincipal.ToDouble());
        FDtSet->FieldByName(QStringLiteral("AtualizacaoMonetaria"))->SetAsFloat(g.AtualizacaoMonetaria.ToDouble());
        FDtSet->FieldByName(QStringLiteral("Juros"))->SetAsFloat(g.Juros.ToDouble());
        FDtSet->FieldByName(QStringLiteral("Multa"))->SetAsFloat(g.Multa.ToDouble());
        // The total is worked out here from the four amounts and converted to double once, after
        // adding: 100.00 + 2.00 + 1.50 + 0.50 prints 104.00.
        FDtSet->FieldByName(QStringLiteral("Total"))
            ->SetAsFloat((g.ValorPrincipal + g.Multa + g.Juros + g.AtualizacaoMonetaria).ToDouble());
        T("RepresentacaoNumerica", g.RepresentacaoNumerica);
        T("CodigoBarras", g.CodigoBarras);
        FDtSet->FieldByName(QStringLiteral("QtdVias"))->SetAsInteger(g.QtdVias);
        T("NroControle", g.NroControle);
        FDtSet->Post();
        lUltimo = g.NumDocOrigem;
    }
    // An empty list leaves no rows and returns the bare prefix as title.
    return QStringLiteral("GNRE REf:") + lUltimo;
}

void TDMRel_GnreImpressao::Gerar(const QList<TGNREResultadoProcessado> &pListResultado)
{
    const QString lTitulo = Preencher(pListResultado);
    TRel_Visualisador::SetReportForm(*FRelatorio, this, lTitulo);
}
