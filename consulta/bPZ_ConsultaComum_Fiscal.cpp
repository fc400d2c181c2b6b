/*
 * Lets the operator pick a fiscal record or an invoice from a search list and hands back one field
 * of the chosen row. Apart from NotaFiscalVariant, the lookups pass Executar a title, select,
 * condition, order and return field, followed by the grid columns and search options, and Texto or
 * Inteiro converts the Variant that comes back. Both invoice searches take their select from
 * SelectNotaFiscal, whose flag decides which optional column is present. Columns and return fields
 * are matched to the select by name, and search options by table alias, so a change to a select
 * has to be carried into those lists too.
 */
#include "consulta/bPZ_ConsultaComum.h"

#include "TField.h"
#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"

// The fiscal tables (activity codes, goods classifications and their
// exceptions, fiscal observations, fiscal groups, services) and the invoices.

using namespace ConsultaCatalogo;

namespace {

// Descricao_String is the first 80 characters of DESCRICAO, which keeps the listed text short.
// ClsFsc.* still brings the whole column, and the description option of
// ClassificacaoFiscalResultClass searches that whole column, so a row can match on words the grid
// does not show.
const QString kSelectClassificacao =
    Linhas({"select ClsFsc.*, ", "  Cast(SUBSTRING(DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao_String",
            "from CLASSIFICACAO_FISCAL ClsFsc"});

// The invoice with its company, party, CFOP, order type and order, as both
// invoice searches list it; the e-document key only where it is asked for.
QString SelectNotaFiscal(bool pCopia)
{
    // The pieces before the CFOP columns end in a comma and the e-document key brings its own in
    // front, so either optional column can be absent and the list stays valid SQL.
    QString s = Linhas({"select", "  NT.ID, NT.NRO_NOTA, NT.DATA_EMISSAO, NT.TOTAL_NOTA,",
                        "  (Emp.ID) LKP_EMPRESA_ID, (Emp.FANTASIA) LKP_EMPRESA,",
                        "  (Cad.ID) LKP_CADASTRO_ID, (Cad.RAZAO_SOCIAL) LKP_CADASTRO_NOME,"});
    if (pCopia)
        s += CR + QStringLiteral("  (Cad.CNPJ_CPF) LKP_CADASTRO_CNPJ_CPF,");
    s += CR + Linhas({"  (Cfop.CFOP) LKP_CFOP, (TP.ID) LKP_TP_ID, (TP.DESCRICAO) LKP_TP_DESCRICAO,",
                      "  (Ped.NRO_PEDIDO) NRO_PEDIDO, (NT.MODELO_DOC_FISCAL) LKP_MODELO, (NT.SERIE) LKP_SERIE"});
    if (!pCopia)
        s += QStringLiteral(", (nfe.CHAVE_ACESSO) CHAVE_ACESSO");
    // The inner joins drop an invoice that lacks its order type, CFOP, company or party. The order
    // is a left join, so an invoice made without one is still listed, with a null NRO_PEDIDO.
    s += CR + Linhas({"from NOTA_FISCAL NT", "inner join TIPO_PEDIDO Tp   on (NT.FK_TIPO_PEDIDO = TP.ID)",
                      "inner join CFOP Cfop        on (NT.FK_CFOP = Cfop.ID)",
                      "inner join CADASTRO Emp     on (NT.FK_EMPRESA = Emp.ID)",
                      "inner join CADASTRO Cad     on (NT.FK_CADASTRO = Cad.ID)",
                      "left join Pedido Ped        on (NT.FK_PEDIDO = Ped.ID)"});
    // This test must agree with the one that adds nfe.CHAVE_ACESSO, because that column needs the
    // alias joined here. The kinds sit in the join and not in the filter, so an invoice with no
    // matching XML stays in the list with a null key. The text becomes nfe.XML_TIPO in
    // (0,12,14,3).
    if (!pCopia) {
        // Own normal emission, own SAT and CF-e emissions and third-party XML.
        s += CR + QStringLiteral("left join NOTA_FISCAL_NFE nfe on ((nfe.FK_NOTA_FISCAL = NT.ID) and nfe.XML_TIPO in (") +
             QStringLiteral("%1,%2,%3,%4)    )").arg(0).arg(12).arg(14).arg(3);
    }
    return s;
}

}  // namespace

QString TPZ_ConsultaComum::CNAE(const QString &pWhere)
{
    // The result is the code as text, which keeps leading zeros that a conversion to integer would
    // lose.
    return Texto(Executar({"Consulta de CNAE", "select * from CNAE", pWhere, "DESCRICAO", "CODIGO"},
                          {{"Código", "CODIGO", 80}, {"Descrição", "DESCRICAO", 700}},
                          {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto},
                           {"Código", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

qint32 TPZ_ConsultaComum::ClassificacaoFiscal(const QString &pWhere)
{
    // Filtro extends the string it is given, so the caller's condition is copied first. The length
    // test leaves out headings and partial codes, keeping classifications of exactly 8 characters.
    QString lWhere = pWhere;
    TPZ_DataBase::Filtro(lWhere, QStringLiteral("char_length(classificacao) = 8"), true);
    // The status test goes in front and is joined with a fixed " and ", which is valid because
    // lWhere holds at least the length test by now.
    const QString lFiltro = QStringLiteral(" (ClsFsc.status = ") + QString::number(int(TNCM_Status_Ativo)) +
                            QStringLiteral(") ") + QStringLiteral(" and ") + lWhere;
    return Inteiro(Executar({"Consulta de Classificação Fiscal", kSelectClassificacao, lFiltro, "CODIGO", "ID"},
                            {{"Cód Int.", "ID", 100},
                             {"Cód C.F.", "CODIGO", 100},
                             {"Descrição", "Descricao_String", 400},
                             {"Clas. Fiscal", "CLASSIFICACAO", 200}},
                            {{"Clas. Fiscal", "CLASSIFICACAO", "CLASSIFICACAO", TpFltr_Texto},
                             {"Cód Int.", "ID", "ID", TpFltr_Inteiro},
                             {"Cód C.F.", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

QString TPZ_ConsultaComum::ClassificacaoFiscalResultClass(quint8 pStatus)
{
    // The status is 0 or 1 to select one kind, and 2 or more for both: 1 gives ( ClsFsc.STATUS = 1
    // ), while 2 gives (1=1), a condition that is true for every row and keeps the "and" below
    // valid.
    const QString lStatus = pStatus >= 2 ? QStringLiteral("(1=1)") : QStringLiteral("( ClsFsc.STATUS = %1 )").arg(pStatus);
    const Variant v = Executar({"Consulta de Classificação Fiscal", kSelectClassificacao,
                                QStringLiteral("(char_length(ClsFsc.CLASSIFICACAO) = 8) and %1").arg(lStatus),
                                "ClsFsc.CLASSIFICACAO ", "CLASSIFICACAO", QString(), "CLASSIFICACAO_FISCAL"},
                               {{"Código", "CODIGO", 53},
                                {"Classificação", "CLASSIFICACAO", 260},
                                {"Descrição", "Descricao_String", 1000}},
                               {{"Classificação", "CLASSIFICACAO", "ClsFsc.CLASSIFICACAO", TpFltr_Texto},
                                {"Código", "CODIGO ", "ClsFsc.CODIGO", TpFltr_Inteiro},
                                {"Descrição", "DESCRICAO", "ClsFsc.DESCRICAO", TpFltr_Texto}});
    const QString t = Texto(v);
    // Callers get "0" and not an empty string when nothing was chosen, so the result can be used
    // as a number.
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// The operator leaves with ESC when no exception applies, and gets 0.
qint32 TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(qint32 pClassFiscalID, const QString &pWhere)
{
    // For classification 15 the condition is (FK_CLASSIFICACAO =15). A blank pWhere adds nothing,
    // since a trailing "and" would break the SQL; one that contains an "or" needs its own
    // parentheses to stay tied to this classification.
    QString lFiltro = QStringLiteral("(FK_CLASSIFICACAO =") + QString::number(pClassFiscalID) + QLatin1Char(')');
    if (!pWhere.trimmed().isEmpty())
        lFiltro += QStringLiteral(" and ") + pWhere;
    // The exception's ID is returned although the grid shows just the description, cut to 500
    // characters.
    return Inteiro(Executar({"Exceções - Pressione ESC caso não se enquadre",
                             "select ID, Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))Descricao from "
                             "CLASSIFICACAO_SEM_SIMILAR",
                             lFiltro, "DESCRICAO", "ID", QString(), "CLASSIFICACAO_SEM_SIMILAR"},
                            {{"Descrição", "Descricao", 500}}));
}

// The "Código" option compares the observation's ID, the column listed under that caption.
QString TPZ_ConsultaComum::ObservacaoFiscal()
{
    return Texto(Executar({"Consulta de Observação Fiscal", Linhas({"select ObsFsc.*", "from OBSERVACAO_FISCAL ObsFsc"}),
                           QString(), "ObsFsc.DESCRICAO ", "ID", QString(), "OBSERVACAO_FISCAL"},
                          {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 400}},
                          {{"Descrição", "DESCRICAO", "ObsFsc.DESCRICAO", TpFltr_Texto},
                           {"Código", "CODIGO ", "ObsFsc.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_ConsultaComum::ProdutoFiscalGrupo()
{
    // The status condition is part of the select itself, so the filter argument stays empty.
    return Inteiro(Executar({"Consulta de Grupo Fiscal",
                             QStringLiteral("select * from PRODUTO_FISCAL_GRUPO where STATUS = ") + QString::number(0),
                             QString(), "ID", "ID"},
                            {{"Cód.", "ID", 70}, {"Descrição", "DESCRICAO", 300}}));
}

qint32 TPZ_ConsultaComum::TipoServico()
{
    return Inteiro(Executar({"Consulta de tipos de serviço", Linhas({"select L.* ", "from TIPO_SERVICO L "}), QString(),
                             "L.ID", "ID", QString(), "TIPO_SERVICO"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 400}},
                            {{"Descrição", "DESCRICAO", "L.DESCRICAO", TpFltr_Texto}, {"ID", "ID ", "L.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_ConsultaComum::ListaServico()
{
    // Unlike TipoServico, this returns the item's CODIGO and not its ID, so the value must not be
    // used as a row key.
    return Inteiro(Executar({"Consulta da Lista de Serviços", Linhas({"select L.* ", "from LISTA_SERVICO_ITEM L "}),
                             QString(), "L.CODIGO", "CODIGO", QString(), "LISTA_SERVICO_ITEM"},
                            {{"Código", "CODIGO", 53}, {"Descrição", "DESCRICAO", 400}},
                            {{"Descrição", "DESCRICAO", "L.DESCRICAO", TpFltr_Texto},
                             {"Código", "CODIGO ", "L.CODIGO", TpFltr_Inteiro}}));
}

qint32 TPZ_ConsultaComum::NotaFiscalItem(const QString &pWhere)
{
    // Items follow their sequence, with the ID settling ties. The product option repeats the
    // coalesce expression because a where clause cannot use a select alias: it searches ItDesc's
    // description and falls back on the product's when that is null.
    return Inteiro(Executar(
        {"Consulta de Nota Fiscal Item",
         SelectNotaFiscalItem(),
         pWhere, "NtIt.SEQUENCIA, NtIt.ID", "ID", QString(), "NOTA_FISCAL_ITEM"},
        {{"Sequencia", "SEQUENCIA", 53},
         {"Cod. Barra", "LKP_CODIGO_BARRA", 100},
         {"Produto", "LKP_PRODUTO", 200},
         {"Quant.", "QUANTIDADE", 70},
         {"Valor Unit.", "VALOR_UNITARIO", 100}},
        {{"Cod. Barra", "LKP_CODIGO_BARRA", "PrCb.CODIGO_BARRA", TpFltr_Texto},
         {"Produto", "LKP_PRODUTO", "coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO)", TpFltr_Texto}}));
}

Variant TPZ_ConsultaComum::NotaFiscalVariant(const QString &pWhere, const QString &pCampoRetorno,
                                             bool pConsultaAutomatica, bool pExibeTipo)
{
    // Filled step by step, not through Executar, because one column is optional and the model
    // needs a text callback.
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Nota Fiscal", SelectNotaFiscal(false), pWhere, "NRO_NOTA DESC", pCampoRetorno},
              {{"Nro Nota", "NRO_NOTA", 53}, {"Modelo Doc", "LKP_MODELO", 80}, {"Série", "LKP_SERIE", 53}});
    // Added here to stand between Série and Pedido, which is why the remaining columns wait for
    // the loop below.
    if (pExibeTipo)
        c.AddColuna(QStringLiteral("Tipo"), QStringLiteral("LKP_TP_DESCRICAO"), 80);
    for (const Coluna &k : {Coluna{"Pedido", "NRO_PEDIDO", 53}, Coluna{"Empresa", "LKP_EMPRESA", 100},
                            Coluna{"Forn./Cliente", "LKP_CADASTRO_NOME", 180}, Coluna{"Emissão", "DATA_EMISSAO", 80},
                            Coluna{"Total", "TOTAL_NOTA", 60}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    AddFiltros(c, {{"Forn./Cliente", "LKP_CADASTRO_NOME", "CAD.RAZAO_SOCIAL", TpFltr_Texto},
                   {"Nro Nota", "NRO_NOTA", "NT.NRO_NOTA", TpFltr_Inteiro}});
    // LKP_MODELO holds an ordinal; the callback replaces it with the model's code for display.
    c.AddGetText(QStringLiteral("LKP_MODELO"), &TPZ_ConsultaComum::GetTextModeloDocumentoFiscal);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return c.Execute(nullptr);
}

qint32 TPZ_ConsultaComum::NotaFiscal(const QString &pWhere, const QString &pCampoRetorno, bool pConsultaAutomatica,
                                     bool pExibeTipo)
{
    // pCampoRetorno must name a field that fits an integer, such as ID or NRO_NOTA. A text field
    // such as CHAVE_ACESSO needs NotaFiscalVariant itself.
    return Inteiro(NotaFiscalVariant(pWhere, pCampoRetorno, pConsultaAutomatica, pExibeTipo));
}

qint32 TPZ_ConsultaComum::NotaFiscalCopia(const QString &pWhere, const QString &pCampoRetorno)
{
    // The true flag is what puts LKP_CADASTRO_CNPJ_CPF in the select for the column below;
    // CHAVE_ACESSO is absent in this form and cannot be the return field.
    return Inteiro(Executar({"Consulta de Nota Fiscal", SelectNotaFiscal(true), pWhere, "NRO_NOTA DESC", pCampoRetorno},
                            {{"Emissão", "DATA_EMISSAO", 77},
                             {"Nro Nota", "NRO_NOTA", 55},
                             {"C.F.O.P", "LKP_CFOP", 50},
                             {"Pedido", "NRO_PEDIDO", 55},
                             {"Empresa", "LKP_EMPRESA_ID", 55},
                             {"CNPJ do Forn./Cliente", "LKP_CADASTRO_CNPJ_CPF", 120},
                             {"Forn./Cliente", "LKP_CADASTRO_NOME", 200},
                             {"Total", "TOTAL_NOTA", 65}},
                            {{"Forn./Cliente", "LKP_CADASTRO_NOME", "CAD.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Nro Nota", "NRO_NOTA", "NT.NRO_NOTA", TpFltr_Inteiro}}));
}

// An ordinal past the 36 models keeps the field's own text.
void TPZ_ConsultaComum::GetTextModeloDocumentoFiscal(TField *Sender, QString &Text, bool)
{
    // Text of other fields is left as it came, so a wrong registration does no more than skip the
    // translation.
    if (Sender->FieldName() != QLatin1String("LKP_MODELO"))
        return;
    // Null is tested before AsInteger, so a missing model is not looked up as if it were an
    // ordinal.
    if (Sender->IsNull()) {
        Text = QStringLiteral("INDEFINIDO");
        return;
    }
    const QString lCodigo = CodigoModeloDocumentoFiscal(Sender->AsInteger());
    if (!lCodigo.isEmpty())
        Text = lCodigo;
}
