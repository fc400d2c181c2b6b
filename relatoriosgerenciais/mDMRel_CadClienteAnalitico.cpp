/*
 * Prepares two analytic customer reports: one of all customers and one of the customers that have
 * a seller. For each, the inherited filter turns a list of clauses into an SQL condition, a period
 * text and a subtitle; the texts go into the layout's labels and the condition is appended to a
 * fixed SELECT. The Gerar methods build the statement and preview the layout, and the GerarArquivo
 * methods build it and write a file. The building step must come first, because it also sets the
 * labels and text handlers of the layout that is then printed.
 */
#include "relatoriosgerenciais/mDMRel_CadClienteAnalitico.h"

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"
#include "relatoriosgerenciais/uT_TextosRelatorios.h"

namespace {

using C = TFiltroCliente::TClausula;

// These conditions end up in the WHERE of MontarSQL, so an alias that a clause uses must be joined
// there. REG, CC and Ints give no printed column and are joined for filtering alone.
constexpr C kClausulas[] = {C::Periodo,     C::Status,   C::Codigo,     C::Vendedor,      C::Regiao,
                            C::Bairro,      C::Cidade,   C::UF,         C::DDD,           C::RamoAtividade,
                            C::Pessoa,      C::AprovadoSite, C::Convenio, C::Icms,        C::TpConsulta,
                            C::Grupos,      C::SubGrupos, C::RegApuracao, C::Empresa};
// A shorter list for the seller report, whose statement has no join to CADASTRO_INTERESSES; check
// the joins before adding a clause from the list above.
constexpr C kClausulasRepresentante[] = {C::PeriodoSemCast, C::Status, C::Vendedor, C::VendedorExterno,
                                         C::Cidade,         C::DDD,    C::Regiao,   C::UF,
                                         C::RamoAtividade,  C::Pessoa, C::Convenio, C::Icms,
                                         C::RegApuracao};

const char *const kCaption = "Analitico de Clientes";

// Attaches a handler to a text item found by name. If the item is missing or is of another kind,
// the cast gives null and nothing is attached, with no error.
void Ligar(TRelatorio &r, const char *pNome, TRelGetTextEvent pEvento)
{
    if (auto *t = dynamic_cast<TRelTexto *>(r.ItemPorNome(QLatin1String(pNome))))
        t->OnGetText = std::move(pEvento);
}

}  // namespace

TDMRel_CadClienteAnalitico::TDMRel_CadClienteAnalitico(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("Pipeline"), pBase)
{
}

QString TDMRel_CadClienteAnalitico::SQLEndereco()
{
    // Needs the alias ENDE in the statement that embeds it. Each part is tested through coalesce,
    // since one null would make the whole concatenation null. Street "Rua A", number 10, district
    // "Centro" and no complement give " Rua A, 10, Centro", with a leading blank. A number that is
    // empty or 0 is left out together with its comma.
    return QStringLiteral(
        "(case when coalesce(ENDE.LOGRADOURO, '') = '' then '' else ' ' || ENDE.LOGRADOURO end ||\r"
        " case when coalesce(cast(ENDE.NUMERO as varchar(20)), '') in ('', '0') then '' else ', ' || ENDE.NUMERO end ||\r"
        " case when coalesce(ENDE.BAIRRO, '') = '' then '' else ', ' || ENDE.BAIRRO end ||\r"
        " case when coalesce(ENDE.COMPLEMENTO, '') = '' then '' else ', ' || ENDE.COMPLEMENTO end)");
}

// The handlers get the raw text of the item in Text and replace it in place. They are static, so
// the layout can call them without holding a pointer to this module.
void TDMRel_CadClienteAnalitico::GetClienteIcms(TRelTexto *, QString &Text)
{
    Text = TextosRelatorios::ContribuinteIcms(Text);
}

void TDMRel_CadClienteAnalitico::GetRegimeApuracao(TRelTexto *, QString &Text)
{
    Text = TextosRelatorios::RegimeApuracao(Text);
}

void TDMRel_CadClienteAnalitico::ppDBText26GetText(TRelTexto *, QString &Text)
{
    Text = TextosRelatorios::FretePorConta(Text);
}

QString TDMRel_CadClienteAnalitico::MontarSQL()
{
    const QString lLayout = QStringLiteral("ppRep_Analitico");
    TRelatorio &r = Layout(lLayout);
    // One call yields the condition and the notes together, so the printed period and subtitle
    // describe the same filter that the statement applies.
    const TResultado f = Montar(kClausulas);
    SetRotulo(lLayout, QStringLiteral("ppLblSub_Analitico"), QStringLiteral("Relatório Analítico") + f.SubTitulo);
    SetRotulo(lLayout, QStringLiteral("ppLbl_Periodo"), f.Periodo);
    // Assigning replaces the earlier handler, so building the statement again does not stack them.
    Ligar(r, "ppDBText_Icms", &GetClienteIcms);
    Ligar(r, "ppDBText_Regime", &GetRegimeApuracao);
    Ligar(r, "ppDBText26", &ppDBText26GetText);
    // CADASTRO is joined under several aliases: the customer, its carrier and its two sellers. The
    // address type is tested in the ON part and not in the WHERE, so a customer without an address
    // of type 0 still appears, with empty address columns.
    QString s = QStringLiteral(
                    "SELECT CAD.ID, CAD.REGIME_APURACAO_ICMS, CAD.RAZAO_SOCIAL, CAD.FANTASIA, CAD.FISICA_JURIDICA,\r"
                    "CAD.CNPJ_CPF, CAD.INSCRICAO_RG, CAD.DATA_CADASTRO, CAD.E_MAIL, CAD.FRETE_POR_CONTA,\r"
                    "CAD.CONTRIBUINTE_ICMS AS ICMS, CAD.OBSERVACAO,\r"
                    "ENDE.TIPO_ENDERECO, ENDE.CEP, ") +
                SQLEndereco() +
                QStringLiteral(
                    " AS LKP_ENDERECO, ENDE.NUMERO, ENDE.COMPLEMENTO,\r"
                    "ENDE.BAIRRO, ENDE.CIDADE, ENDE.UF, ENDE.PAIS, ENDE.FONE, ENDE.FAX, ENDE.FONE_OUTRO, ENDE.NEXTEL,\r"
                    "ENDE.WHATSAPP, ENDE.CELULAR, ENDE.RAMAL, ENDE.CONTATO,\r"
                    "CAD.FK_TABELA_PRECO, TabPr.DESCRICAO AS TABELA_PRECO, Trans.RAZAO_SOCIAL AS LKP_TRANSPORTADORA,\r"
                    "Vend.RAZAO_SOCIAL AS LKP_VENDEDOR, VenEx.RAZAO_SOCIAL AS LKP_VENDEDOR_EXTERNO\r"
                    "FROM CADASTRO CAD\r"
                    "LEFT JOIN CADASTRO_ENDERECO ENDE ON (CAD.ID = ENDE.FK_CADASTRO and ENDE.TIPO_ENDERECO = 0)\r"
                    "LEFT JOIN REGIAO REG ON (REG.ID = CAD.FK_REGIAO)\r"
                    "LEFT JOIN CADASTRO_CREDIARIO CC ON (CC.FK_CADASTRO = CAD.ID)\r"
                    "LEFT JOIN TABELA_PRECO TabPr ON (TabPr.ID = Cad.FK_TABELA_PRECO)\r"
                    "LEFT JOIN CADASTRO Trans ON (Trans.ID = Cad.FK_TRANSPORTADORA)\r"
                    "LEFT JOIN CADASTRO Vend ON (Vend.ID = Cad.FK_VENDEDOR)\r"
                    "LEFT JOIN CADASTRO VenEx ON (VenEx.ID = Cad.FK_REPRESENTANTE)\r"
                    "LEFT JOIN CADASTRO_INTERESSES Ints ON (Ints.FK_CADASTRO = CAD.ID)\r"
                    "WHERE CAD.CHK_CLIENTE = 'S'");
    // The WHERE already holds the customer flag, so the filter follows with AND; with an empty
    // filter the AND would be left dangling and the statement would fail.
    if (!f.Filtro.isEmpty())
        s += QStringLiteral("\rAND ") + f.Filtro;
    // Ordem 0 sorts by customer id, any other value by name.
    s += Ordem() != 0 ? QStringLiteral("\rORDER BY CAD.RAZAO_SOCIAL") : QStringLiteral("\rORDER BY CAD.ID");
    PrepararSQL(s);
    return s;
}

QString TDMRel_CadClienteAnalitico::MontarSQLRepresentante()
{
    const QString lLayout = QStringLiteral("ppRep_AnaliticoRepresentante");
    TRelatorio &r = Layout(lLayout);
    const TResultado f = Montar(kClausulasRepresentante);
    // The seller caption names the sellers filtered; a seller id that is no seller names nobody.
    const auto Nome = [this](qint32 pId) {
        return Procurar(pId, QStringLiteral("CADASTRO"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CHK_VENDEDOR ='S'"));
    };
    // With both sellers set the caption reads "Vendedor Int.: Ana - Vendedor Ext.: Rui"; with only
    // the external one the dash is dropped. With neither it stays empty, and writing it anyway
    // clears the caption of an earlier run.
    QString lVendedores;
    if (Vendedor() != 0)
        lVendedores = QStringLiteral("Vendedor Int.: ") + Nome(Vendedor());
    if (VendedorExterno() != 0)
        lVendedores += (lVendedores.isEmpty() ? QString() : QStringLiteral(" - ")) + QStringLiteral("Vendedor Ext.: ") +
                       Nome(VendedorExterno());
    SetRotulo(lLayout, QStringLiteral("ppLabel28"), lVendedores);
    SetRotulo(lLayout, QStringLiteral("ppLabel25"), QStringLiteral("Relatório Analítico") + f.SubTitulo);
    SetRotulo(lLayout, QStringLiteral("ppLabel26"), f.Periodo);
    // Only this handler is bound, because the statement below selects neither the tax regime nor
    // the freight column.
    Ligar(r, "ppDBText_Icms", &GetClienteIcms);
    // The WHERE keeps customers with an internal or an external seller; a null or zero key fails
    // both tests. The OR stands in parentheses because the filter is appended with AND, which
    // binds tighter and would otherwise apply to the second test alone.
    QString s = QStringLiteral(
                    "SELECT CAD.ID, CAD.RAZAO_SOCIAL, CAD.FANTASIA, CAD.FISICA_JURIDICA, CAD.CNPJ_CPF, CAD.INSCRICAO_RG,\r"
                    "CAD.DATA_CADASTRO, CAD.CONTRIBUINTE_ICMS AS ICMS, Vend.RAZAO_SOCIAL AS LKP_VENDEDOR,\r"
                    "Ext.RAZAO_SOCIAL AS LKP_EXTERNO, Vend.ID AS LKP_VENDEDORID, CAD.E_MAIL,\r"
                    "ENDE.TIPO_ENDERECO, ENDE.CEP, ") +
                SQLEndereco() +
                QStringLiteral(" AS LKP_ENDERECO, ENDE.NUMERO, ENDE.COMPLEMENTO, ENDE.BAIRRO,\r"
                               "ENDE.CIDADE, ENDE.UF, ENDE.PAIS, ENDE.FONE, ENDE.FAX, ENDE.CELULAR, ENDE.RAMAL, "
                               "ENDE.CONTATO\r"
                               "FROM CADASTRO CAD\r"
                               "LEFT JOIN CADASTRO Vend ON (Vend.ID = Cad.FK_VENDEDOR)\r"
                               "LEFT JOIN CADASTRO Ext ON (Ext.ID = Cad.FK_REPRESENTANTE)\r"
                               "LEFT JOIN REGIAO REG ON (REG.ID = CAD.FK_REGIAO)\r"
                               "LEFT JOIN CADASTRO_ENDERECO ENDE ON (CAD.ID = ENDE.FK_CADASTRO and "
                               "ENDE.TIPO_ENDERECO = 0)\r"
                               "LEFT JOIN CADASTRO_CREDIARIO CC ON (CC.FK_CADASTRO = CAD.ID)\r"
                               "WHERE (CAD.CHK_CLIENTE = 'S') and (cad.FK_VENDEDOR > 0 or cad.fk_representante > 0) ");
    if (!f.Filtro.isEmpty())
        s += QStringLiteral("\rAND ") + f.Filtro;
    // The internal seller's id comes first, so the customers of one seller stay together;
    // customers without an internal seller have a null id and also come out as one run.
    s += Ordem() != 0 ? QStringLiteral("\rORDER BY LKP_VENDEDORID,CAD.RAZAO_SOCIAL")
                      : QStringLiteral("\rORDER BY LKP_VENDEDORID,CAD.ID");
    PrepararSQL(s);
    return s;
}

void TDMRel_CadClienteAnalitico::Gerar()
{
    // The returned text can be ignored, as MontarSQL has already passed it to PrepararSQL.
    MontarSQL();
    Visualizar(Layout(QStringLiteral("ppRep_Analitico")), QString::fromUtf8(kCaption));
}

// Takes the same path as Gerar but ends in Arquivo, whose result is returned unchanged.
QString TDMRel_CadClienteAnalitico::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontarSQL();
    return Arquivo(Layout(QStringLiteral("ppRep_Analitico")), QString::fromUtf8(kCaption), pPasta, pFormato);
}

void TDMRel_CadClienteAnalitico::GerarRepresentante()
{
    MontarSQLRepresentante();
    Visualizar(Layout(QStringLiteral("ppRep_AnaliticoRepresentante")), QString::fromUtf8(kCaption));
}

QString TDMRel_CadClienteAnalitico::GerarArquivoRepresentante(const QString &pPasta, TExportarRel pFormato)
{
    // Must use the same layout name as the line below: labels and handlers set on one layout do
    // not show on the other.
    MontarSQLRepresentante();
    return Arquivo(Layout(QStringLiteral("ppRep_AnaliticoRepresentante")), QString::fromUtf8(kCaption), pPasta, pFormato);
}
