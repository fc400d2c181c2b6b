/*
 * Runs the fiscal lookups. Helpers in the unnamed namespaces hold the query shapes that several
 * lookups share, and the public methods choose the select, the condition or the result column for
 * them. Some results are ids, others are codes handed back as text so that their exact spelling
 * survives. The monthly movement of a product is the one statement built piece by piece: it joins
 * invoices and orders in one list and marks the origin in the first letter of the key, which is
 * taken apart again after the pick.
 */
#include "consulta/bPZ_Consulta.h"

#include <QDate>

#include "StrUtils.h"
#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// The fiscal tables (CFOP, tax substitution and its legal bases, tax
// situations, ICMS, IPI, CEST, SPED, FCP, ANP fuels, service lists), the tax
// reform codes and the monthly fiscal movement of a product.

using namespace ConsultaCatalogo;

namespace {

// pChave names the column to hand back, "ID" or "CFOP" in the calls below, so one grid serves both
// the numeric and the code lookup. It returns text because the code is wanted as text; the numeric
// caller converts it.
QString Cfop(const QString &pFiltro, const QString &pChave)
{
    return Texto(Executar({"Consulta de CFOP", "select Cf.* from CFOP Cf", pFiltro, "Cf.NATUREZA_OPERACAO", pChave},
                          {{"Código", "ID", 60}, {"C.F.O.P", "CFOP", 60}, {"Descrição", "NATUREZA_OPERACAO", 605}},
                          {{"C.F.O.P", "CFOP", "Cf.CFOP", TpFltr_Texto},
                           {"Descrição", "NATUREZA_OPERACAO", "Cf.NATUREZA_OPERACAO", TpFltr_Texto},
                           {"Código", "ID", "Cf.ID", TpFltr_Inteiro}}));
}

// pSelect has to name its operation table OP, since the search expressions are fixed to that
// alias. The callers differ only in the joins they bring and in the condition.
qint32 Operacao(const QString &pSelect, const QString &pFiltro)
{
    return Inteiro(Executar({"Consulta de Operação", pSelect, pFiltro, "DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
                            {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OP.ID", TpFltr_Inteiro}}));
}

// The service lists share one shape; the description shows its first 80 characters.
qint32 ListaServicos(const QString &pTitulo, const QString &pTabela, const QString &pAlias, const QString &pFiltro)
{
    // The same alias goes into the select and into this prefix, so the two cannot drift apart:
    // with "LSN" the sort becomes "LSN.CODIGO" and the id search "LSN.ID".
    const QString a = pAlias + QLatin1Char('.');
    return Inteiro(Executar({pTitulo,
                             SelectListaServicos(pTabela, pAlias),
                             pFiltro, a + QStringLiteral("CODIGO"), "ID"},
                            {{"ID", "ID", 60}, {"Código", "CODIGO", 60}, {"Descrição", "DESCRICAO", 605}},
                            {{"ID", "ID", a + QStringLiteral("ID"), TpFltr_Inteiro},
                             {"Código", "CODIGO", a + QStringLiteral("CODIGO"), TpFltr_Texto},
                             {"Descrição", "DESCRICAO", a + QStringLiteral("DESCRICAO"), TpFltr_Texto}}));
}

// Valid today: from the first day to the last, both included, or without end.
QString ValidoHoje()
{
    // Month and day are padded to two digits and the year comes first, so the literal has the same
    // shape on each day and does not depend on the locale of the machine. The day is that of the
    // client's clock, not of the database server.
    const QString lHoje = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
    // The two end-date tests sit in their own brackets. Without them the "or" would split the
    // condition, and a row with no end date would pass even before its first day or against a
    // filter added later. The select that receives this text must use the alias r.
    return CR + QStringLiteral(" (r.DATA_INI <='") + lHoje + QStringLiteral("')") + CR +
           QStringLiteral(" and ( (r.DATA_FIM >='") + lHoje + QStringLiteral("') or (r.DATA_FIM is null) )");
}

// The codes of one kind valid today, narrowed by the other kind when given; the
// caller's code reaches the condition only as a quoted literal.
QString ClassTrib(const QString &pTitulo, const QString &pSelect, const QString &pCampoFiltro, const QString &pValor,
                  const QString &pChave, std::initializer_list<Coluna> pColunas, std::initializer_list<Filtro> pFiltros)
{
    // The validity test is there from the start, so a code given by the caller can only narrow
    // today's list.
    QString f = ValidoHoje();
    // A blank code means no narrowing: all the codes valid today are offered.
    if (!pValor.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, pCampoFiltro, pValor, true);
    // pChave is both the sort and the result column. Both selects gather the opposite codes with
    // LIST in their third column, so the first two have to be grouped, and "1,2" names them by
    // position. Adding or moving a column in those selects means revising this text.
    return Texto(Executar({pTitulo, pSelect, f, pChave, pChave, "1,2"}, pColunas, pFiltros, true));
}

// Printed invoices and fiscal-adjustment (or production) orders of one product in
// one month. Each row says where it comes from; its key carries that origin.
qint32 MovimentacaoFiscal(qint32 pEmpresaID, qint32 pProdutoID, qint32 pMes, qint32 pAno, bool pIndustria,
                          bool *pNotaFiscal)
{
    // The four numbers are turned into text once and used in both halves of the statement, which
    // keeps the product, month, year and company the same for invoices and orders.
    const QString p = QString::number(pProdutoID);
    const QString m = QString::number(pMes);
    const QString a = QString::number(pAno);
    const QString e = QString::number(pEmpresaID);
    // The invoice half. Its column names become those of the whole union, so the order half must
    // supply the same nine columns in the same order. The WHERE test on NFI.FK_PRODUTO removes
    // invoices without a matching item despite the left join, while an invoice without an order
    // stays, with a null TIPO. The origin texts are cast to varchar(11), the length of 'Nota
    // Fiscal', so both halves have the same type. The "--" remark runs to the end of its line, so
    // the next test must start on a new one.
    QString s = CR + Linhas({
        "SELECT * FROM (",
        "  SELECT NOTAS.* FROM (",
        "    SELECT NF.ID, NF.DATA_COMPETENCIA, NF.ENTRADA_SAIDA, NF.NRO_NOTA, TP.DESCRICAO TIPO,",
        "      NFI.QUANTIDADE, NFI.VALOR_UNITARIO, cast('Nota Fiscal' as varchar(11)) LKP_ORIGEM, ('N' || NF.ID) LKP_CHAVE",
        "    FROM NOTA_FISCAL NF",
        "    LEFT JOIN NOTA_FISCAL_ITEM NFI ON (NF.ID = NFI.FK_NOTA_FISCAL)",
        "    LEFT JOIN PEDIDO P ON (NF.FK_PEDIDO = P.ID)",
        "    LEFT JOIN TIPO_PEDIDO TP ON (P.FK_TIPO_PEDIDO = TP.ID)",
        "    WHERE (NFI.FK_PRODUTO = " + p + ")",
        "            AND (NF.STATUS = " + QString::number(1) + ") --IMPRESSO",
        "    AND (EXTRACT(MONTH FROM NF.DATA_COMPETENCIA) = " + m + ")",
        "    AND (EXTRACT(YEAR FROM NF.DATA_COMPETENCIA) = " + a + ")",
    });
    // Company 0 means no company test. The order half repeats this check, and both have to agree
    // or the list would mix scopes.
    if (pEmpresaID != 0)
        s += CR + QStringLiteral("    AND (NF.FK_EMPRESA = ") + e + QLatin1Char(')');
    // UNION ALL keeps equal rows, so two identical items of one document both show, under the same
    // key. An order of kind 'S' is dated by its issue and the others by DATA_SAIDA_ENTRADA: issued
    // in March and moved in April, it counts for March if 'S' and for April otherwise. The order's
    // direction and number land under ENTRADA_SAIDA and NRO_NOTA, and the letter P keeps order 12
    // apart from invoice 12, which is N12.
    s += CR + Linhas({
        "  ) NOTAS",
        "    UNION ALL",
        "  SELECT PEDIDOS.* FROM (",
        "    SELECT p.ID,",
        "      (CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN p.DATA_EMISSAO ELSE p.DATA_SAIDA_ENTRADA END) "
        "DATA_COMPETENCIA,",
        "      tp.ESTOQUE_ENTRADA_SAIDA, p.NRO_PEDIDO, tp.DESCRICAO, pi.QUANTIDADE, pi.VALOR_UNITARIO,",
        "      cast('Pedido' as varchar(11)) LKP_ORIGEM, ('P' || p.ID) LKP_CHAVE",
        "    FROM PEDIDO p",
        "    INNER JOIN TIPO_PEDIDO tp ON (p.FK_TIPO_PEDIDO = tp.ID)",
        "    INNER JOIN PEDIDO_ITEM pi ON (p.id = pi.FK_PEDIDO)",
    });
    // These joins only feed the production test further down. They are left joins because an order
    // need match just one of them, depending on its direction; inner joins would demand both.
    if (pIndustria)
        s += CR + Linhas({"    LEFT JOIN ORDEM_PRODUCAO op ON (p.ID = op.FK_PEDIDO_ENTRADA)",
                          "    LEFT JOIN ORDEM_PRODUCAO_ITEM OPI ON (p.id = opi.FK_PEDIDO_SAIDA)"});
    // This line ends in a SQL remark, so each piece added after it has to begin with CR; otherwise
    // the following condition would become part of the remark and drop out.
    s += CR + QStringLiteral("    WHERE (p.STATUS IN (%1, %2)) --BAIXADO, FATURADO").arg(2).arg(4);
    // The commercial list takes only orders of the fiscal-adjustment type. The industrial one
    // leaves the type open and asks for a link to production instead.
    if (!pIndustria)
        s += CR + QStringLiteral("    AND (tp.TIPO = %1) --AJUSTE FISCAL").arg(int(TpPedTp_AjusteFiscal));
    // The date choice from the column list is spelled out again for month and year, because WHERE
    // cannot use the alias DATA_COMPETENCIA. If the rule changes, all three places have to change
    // together, or the list would show a date outside the month asked for.
    s += CR + Linhas({
        "    AND (pi.FK_PRODUTO = " + p + ")",
        "    AND ((CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN EXTRACT(MONTH FROM p.DATA_EMISSAO)",
        "          ELSE EXTRACT(MONTH FROM p.DATA_SAIDA_ENTRADA) END) = " + m + ")",
        "    AND ((CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN EXTRACT(YEAR FROM p.DATA_EMISSAO)",
        "          ELSE EXTRACT(YEAR FROM p.DATA_SAIDA_ENTRADA) END) = " + a + ")",
    });
    // Output orders count as the output of a production item, input orders as a production's input.
    if (pIndustria)
        s += CR + Linhas({"    AND ((CASE WHEN tp.ESTOQUE_ENTRADA_SAIDA = 'S' THEN iif(opi.FK_PEDIDO_SAIDA is null, 0, 1)",
                          "          ELSE iif(op.FK_PEDIDO_ENTRADA is null, 0, 1) END) = 1)"});
    if (pEmpresaID != 0)
        s += CR + QStringLiteral("    AND (p.FK_EMPRESA = ") + e + QLatin1Char(')');
    // The first bracket closes the order half, the second the outer select that wraps the union.
    s += CR + Linhas({"  ) PEDIDOS", ")"});
    // The sort "1" is the first column, the ID, so invoices and orders appear mixed by number
    // rather than by date or origin. The condition is already inside the statement, so none is
    // passed.
    const QString lChave = Texto(Executar({"Movimentação Fiscal do Produto [ESC para Sair]", s, QString(), "1", "LKP_CHAVE"},
                                          {{"Data Competencia", "DATA_COMPETENCIA", 180},
                                           {"Entrada/Saída", "ENTRADA_SAIDA", 120},
                                           {"Nro Pedido/Nota", "NRO_NOTA", 100},
                                           {"Tipo de Pedido", "TIPO", 200},
                                           {"Quantidade", "QUANTIDADE", 180},
                                           {"Valor Unit.", "VALOR_UNITARIO", 180},
                                           {"Origem", "LKP_ORIGEM", 90}}));
    // The caller may pass null when the origin does not matter. Otherwise the flag is needed to
    // know which table the returned id belongs to. An empty key gives false, the same as an order,
    // so the id should be checked for 0 first.
    if (pNotaFiscal)
        *pNotaFiscal = lChave.startsWith(QLatin1Char('N'));
    // Drops the origin letter: "N152" gives 152 and "P87" gives 87. An empty key gives 0, since
    // toInt returns 0 for text that is not a number.
    return lChave.mid(1).toInt();
}

}  // namespace

qint32 TPZ_Consulta::CFOP()
{
    // An empty result converts to 0.
    return Cfop(QString(), QStringLiteral("ID")).toInt();
}

QString TPZ_Consulta::CFOP_Codigo(const QString &pWhere)
{
    // Returns the code itself rather than the row's id; the condition uses the alias Cf.
    return Cfop(pWhere, QStringLiteral("CFOP"));
}

// The operation of id 0 is never offered. With the legal-basis joins the caller's
// condition may use Bl, BLD, BLDCF and CF.
qint32 TPZ_Consulta::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    QString f = pWhere;
    // The test on id 0 is added to a copy of the caller's condition and holds for both selects
    // below, which must therefore both know the alias Op; unquoted names ignore case, so OP
    // matches.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Op.ID"), 0.0, Maior, true);
    const QString lSelect =
        pInnerBaseLegal
            ? SelectOperacaoComBaseLegalCF()
            : QStringLiteral("Select * from OPERACAO_ST OP");
    return Operacao(lSelect, f);
}

qint32 TPZ_Consulta::OperacaoBaseLegal(const QString &pWhere)
{
    // Unlike Operacao_ST, this passes the condition on as it comes and adds no test on the id.
    return Operacao(SelectOperacaoComBaseLegal(), pWhere);
}

qint32 TPZ_Consulta::BaseLegal(const QString &pWhere)
{
    // The condition and the searches go by the alias Bl; SelectBaseLegal() also has to supply
    // DESTINO and OPERACAO for the grid.
    return Inteiro(Executar({"Consulta de Base Legal",
                             SelectBaseLegal(),
                             pWhere, "DESCRICAO", "ID"},
                            {{"Código", "ID", 53},
                             {"Descrição", "DESCRICAO", 300},
                             {"Destino", "DESTINO", 80},
                             {"Operação", "OPERACAO", 300}},
                            {{"Descrição", "DESCRICAO", "Bl.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "Bl.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::BaseLegalDescricao(const QString &pWhere)
{
    // Returns the id of a description row, BLD.ID, and not that of the legal basis listed by
    // BaseLegal.
    return Inteiro(Executar({"Consulta de Base Legal Descrição",
                             SelectBaseLegalDescricao(),
                             pWhere, "DESCRICAO", "ID"},
                            {{"Código", "ID", 80},
                             {"Descrição", "DESCRICAO", 300},
                             {"Data Efeito", "DATA_EFEITO", 80},
                             {"Revogado", "REVOGADO", 80}},
                            {{"Descrição", "DESCRICAO", "BLD.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "BLD.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::SituacaoTributaria(const QString &pWhere)
{
    // The grid shows CODIGO, but the caller receives the ID, so the number returned is not the
    // code the user saw. The code is searched as text.
    return Inteiro(Executar({"Consulta de situação tributária", "select st.* from SITUACAO_TRIB st", pWhere, "st.CODIGO", "ID"},
                            {{"Código", "CODIGO", 53}, {"Descrição", "DESCRICAO", 520}},
                            {{"Descrição", "DESCRICAO", "st.DESCRICAO", TpFltr_Texto},
                             {"Código", "CODIGO", "st.CODIGO", TpFltr_Texto}}));
}

QString TPZ_Consulta::SPED_0500()
{
    // The account code is itself the result and stays text, because an account code with dots or
    // leading zeros would not survive as a number.
    return Texto(Executar({"Consulta de Planos de contas contábeis", "select COD_CTA, NOME_CTA from SPED_0500", QString(),
                           "COD_CTA", "COD_CTA"},
                          {{"Código Conta", "COD_CTA", 300}, {"Nome Conta", "NOME_CTA", 100}},
                          {{"Código Conta", "COD_CTA", "COD_CTA", TpFltr_Texto},
                           {"Nome Conta", "NOME_CTA", "NOME_CTA", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ICMS(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de ICMS", "select * from ICMS", pWhere, "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::EnquadramentoIPI(const QString &pWhere)
{
    // The result is CODIGO, not the row's ID, and it comes back as an integer, so a code written
    // 001 arrives as 1 and the caller has to pad it if it needs the written form.
    return Inteiro(Executar({"Consulta de Enquadramento Legal do IPI", SelectEnquadramentoIpi(),
                             pWhere, "CODIGO", "CODIGO"},
                            {{"Código", "CODIGO", 50}, {"Grupo CST", "GRUPO_CST", 75}, {"Descrição", "DESCRICAO", 500}},
                            {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ClassificacaoFiscal(const QString &pWhere)
{
    // Hands the lookup to the common class, so a change to its grid or searches belongs there.
    return TPZ_ConsultaComum::ClassificacaoFiscal(pWhere);
}

qint32 TPZ_Consulta::ClassificacaoFiscalIpi(qint32 pClassificacaoFiscalId)
{
    QString f;
    // The id goes in as text here, through another overload than the one used for the operations.
    // This is the only condition, so the list is limited to the IPI rows of one classification.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_CLASSIFICACAO_FISCAL"), QString::number(pClassificacaoFiscalId), Igual);
    return Inteiro(Executar({"Consulta de IPIs da Classificação Fiscal",
                             SelectClassificacaoFiscalIpi(),
                             f, QString(), "ID"},
                            {{"Descrição", "DESCRICAO", 260},
                             {"IPI Entrada", "CST_IPI_ENTRADA", 150},
                             {"IPI Saída", "CST_IPI_SAIDA", 150},
                             {"Percentual IPI", "PERCENTUAL_IPI", 200}}));
}

QString TPZ_Consulta::ClassificacaoFiscalResultClass()
{
    // Fixes the status to active, so callers cannot reach other classifications through this
    // method.
    return TPZ_ConsultaComum::ClassificacaoFiscalResultClass(TNCM_Status_Ativo);
}

// The active codes, or only those linked by an active link to the classification.
QString TPZ_Consulta::CEST(qint32 pClassFiscal, const QString &pTitulo)
{
    // The extra title is shown after a dash and a blank one leaves the plain caption. The code is
    // returned as text, so a leading zero is kept.
    return Texto(Executar({pTitulo.trimmed().isEmpty() ? QStringLiteral("Consulta de CEST")
                                                       : QStringLiteral("Consulta de CEST - ") + pTitulo,
                           SelectCest(), FiltroCest(pClassFiscal), "CODIGO", "CODIGO"},
                          {{"Código", "CODIGO", 90}, {"Descrição", "LKP_DESCRICAO", 1000}},
                          {{"Descrição", "Cest.DESCRICAO", "DESCRICAO", TpFltr_Texto},
                           {"Código", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::RegistroC112Itens(const QString &pWhere, const QString &pCampoRetorno)
{
    // pCampoRetorno must name a column of this select that holds a whole number, such as ID or
    // FK_NOTA_FISCAL. The left join keeps items whose invoice is not found. VL_DA is renamed VALOR
    // for the grid, while its search uses C112.VL_DA because WHERE cannot see the new name.
    return Inteiro(Executar({"Consulta de Itens Registro C112",
                             Linhas({"SELECT", "C112.ID,", "C112.FK_SPED_C112,", "C112.FK_NOTA_FISCAL,", "C112.UF,",
                                     "C112.VL_DA VALOR,", "C112.DT_VCTO,", "C112.DT_PGTO,", "NT.NRO_NOTA LKP_NRO_NOTA",
                                     "FROM SPED_C112_ITEM C112", "LEFT JOIN NOTA_FISCAL NT ON (NT.ID = C112.FK_NOTA_FISCAL)"}),
                             pWhere, "NT.NRO_NOTA DESC", pCampoRetorno},
                            {{"Nro Nota", "LKP_NRO_NOTA", 60},
                             {"UF", "UF", 23},
                             {"Data Vencto", "DT_VCTO", 80},
                             {"Data Pagto", "DT_PGTO", 80},
                             {"Valor Docto", "VALOR", 80}},
                            {{"Nro Nota", "LKP_NRO_NOTA", "NT.NRO_NOTA", TpFltr_Inteiro},
                             {"UF", "UF", "C112.UF", TpFltr_Texto},
                             {"Valor Documento", "VALOR", "C112.VL_DA", TpFltr_Numero},
                             {"Data Vencimento", "DT_VCTO", "C112.DT_VCTO", TpFltr_DataPeriodo},
                             {"Data Pagamento", "DT_PGTO", "C112.DT_PGTO", TpFltr_DataPeriodo}}));
}

// Items of invoices with third-party XML (kind 3) whose CFOP is 5605 or an entry.
qint32 TPZ_Consulta::NotaItemCreditoSimples(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // The result is the id of the invoice item, LKP_NFI, because one invoice can fill several
    // rows; NF.ID is in the select but is not returned. The CFOP test reads the first digit:
    // '1102' passes as an entry, '5102' does not, and '5605' passes by its exact value.
    return Inteiro(Executar(
        {"Consulta de itens com Crédito Simples Nacional",
         Linhas({"SELECT NF.ID, NF.NRO_NOTA, NF.DATA_EMISSAO, CAD.RAZAO_SOCIAL, NFI.ID LKP_NFI, "
                 "NFI.ICMS_SIMPLES_NACIONAL_VALOR",
                 "FROM NOTA_FISCAL_ITEM NFI", "INNER JOIN NOTA_FISCAL NF ON (NF.ID = NFI.FK_NOTA_FISCAL)",
                 "inner join cadastro cad on (CAD.id = nf.FK_CADASTRO)",
                 "INNER join NOTA_FISCAL_NFE NFE on ( (NFE.FK_NOTA_FISCAL =  Nf.ID)and ( NFE.XML_TIPO in (3)))",
                 "INNER join CFOP Cfop on ((CFOP.ID = Nf.FK_CFOP) and ((CFOP.CFOP = '5605') or  (SUBSTRING(CFOP.CFOP "
                 "from 1 for 1) in ('1','2','3'))))"}),
         pWhere, "LKP_NFI", "LKP_NFI"},
        {{"Cod NF. Item", "LKP_NFI", 90},
         {"Nro Nota", "NRO_NOTA", 100},
         {"Fornecedor", "RAZAO_SOCIAL", 600},
         {"Data Emissão", "DATA_EMISSAO", 200}},
        {{"Cod NF. Item", "LKP_NFI", "NFI.ID", TpFltr_Inteiro}, {"Nro Nota", "NRO_NOTA", "NF.NRO_NOTA", TpFltr_Inteiro}},
        false, pTransaction));
}

qint32 TPZ_Consulta::FCP(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de FCP", "select * from FCP", pWhere, "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::RTCListaServicoNacional()
{
    // Only services with status 0 are offered. The alias in the condition must be the one passed
    // just before it.
    return ListaServicos(QStringLiteral("Consulta de Lista Nacional de Serviço"), QStringLiteral("RTC_LISTA_SERVICO_NACIONAL"),
                         QStringLiteral("LSN"), QStringLiteral("LSN.status = ") + QString::number(0));
}

qint32 TPZ_Consulta::ListaServicoMunicipal()
{
    // No condition is passed, so the municipal list is not limited by status as the two national
    // ones are.
    return ListaServicos(QStringLiteral("Consulta de Lista Municipal de Serviço"), QStringLiteral("LISTA_SERVICO_MUNICIPAL"),
                         QStringLiteral("LSM"), QString());
}

qint32 TPZ_Consulta::ListaServicoNacional()
{
    // Uses the same alias LSN as RTCListaServicoNacional but reads another table, so ids from the
    // two lists are not interchangeable.
    return ListaServicos(QStringLiteral("Consulta de Lista NBS de Serviço"), QStringLiteral("LISTA_SERVICO_NACIONAL"),
                         QStringLiteral("LSN"), QStringLiteral("LSN.status = ") + QString::number(0));
}

// The named column must hold numbers: the result is always an integer.
qint32 TPZ_Consulta::CodigoCombustivelANP(const QString &pFieldResult)
{
    // Without a column name the row's ID is returned. The last two searches, on unit of quantity
    // and SIMP unit, cover columns that the grid does not show.
    return Inteiro(Executar({"Consulta Tabela de combustível ANP", "Select * from COMBUSTIVEL_TABELA_ANP", QString(), "ID",
                             pFieldResult.isEmpty() ? QStringLiteral("ID") : pFieldResult},
                            {{"Código", "CODIGO", 100},
                             {"PRODUTO", "PRODUTO", 530},
                             {"Família", "FAMILIA", 100},
                             {"Grupo", "GRUPO", 100},
                             {"SubGrupo", "SUBGRUPO", 100},
                             {"SubSubGrupo", "SUB_SUBGRUPO", 150}},
                            {{"Id", "ID", "ID", TpFltr_Inteiro},
                             {"Código", "CODIGO", "CODIGO", TpFltr_Inteiro},
                             {"Produto", "PRODUTO", "PRODUTO", TpFltr_Texto},
                             {"Família", "FAMILIA", "FAMILIA", TpFltr_Texto},
                             {"Grupo", "GRUPO", "GRUPO", TpFltr_Texto},
                             {"SubGrupo", "SUBGRUPO", "SUBGRUPO", TpFltr_Texto},
                             {"SubSubGrupo", "SUB_SUBGRUPO", "SUB_SUBGRUPO", TpFltr_Texto},
                             {"Unidade Grandeza", "UNIDADE_GRANDEZA", "UNIDADE_GRANDEZA", TpFltr_Texto},
                             {"Unidade Medida SIMP", "UNIDADE_MEDIDA_SIMP", "UNIDADE_MEDIDA_SIMP", TpFltr_Texto}}));
}

QString TPZ_Consulta::RTC_cClassTrib(const QString &pCST)
{
    // One row per class code, with its CST codes gathered in a single cell cut at 100 characters.
    // The filter on pCST acts before the gathering, so the cell then holds only codes that passed
    // it. The grid shows the first 100 characters of the description, while the search runs on the
    // full column.
    return ClassTrib(QStringLiteral("Consulta de cClassTrib de IBS/CBS"),
                     QStringLiteral("SELECT  r.CCLASSTRIB, cast( SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)as "
                                    "varchar(100) ) Descricao, cast( SUBSTRING(list(r.CST,' ,') FROM 1 FOR 100)as "
                                    "varchar(100) )CST FROM RTC_CLASSTRIB r"),
                     QStringLiteral("r.CST"), pCST, QStringLiteral("CCLASSTRIB"),
                     {{"cClassTrib", "CCLASSTRIB", 60}, {"Descrição", "Descricao", 300}, {"CST", "CST", 80}},
                     {{"Descrição", "DESCRICAO", "r.CCLASSTRIB_DESCRICAO", TpFltr_Texto},
                      {"CST", "CST", "r.CST", TpFltr_Texto},
                      {"cClassTrib", "cClassTrib", "r.cClassTrib", TpFltr_Texto}});
}

QString TPZ_Consulta::RTC_CST(const QString &pCClassTrib)
{
    // The mirror image of RTC_cClassTrib: one row per CST and description, with the class codes
    // gathered in the third column. The result is the CST, and pCClassTrib narrows the list to
    // those that go with that class.
    return ClassTrib(QStringLiteral("Consulta de CST de IBS/CBS"),
                     QStringLiteral("SELECT  r.CST, r.CST_DESCRICAO,  cast( SUBSTRING(list(r.CCLASSTRIB,' ,') FROM 1 FOR "
                                    "100)as varchar(100) )CCLASSTRIB FROM RTC_CLASSTRIB r"),
                     QStringLiteral("r.CCLASSTRIB"), pCClassTrib, QStringLiteral("CST"),
                     {{"CST", "CST", 60}, {"Descrição", "CST_DESCRICAO", 300}, {"CCLASSTRIB", "CCLASSTRIB", 200}},
                     {{"Descrição", "DESCRICAO", "r.CST_DESCRICAO", TpFltr_Texto},
                      {"cClassTrib", "cClassTrib", "r.cClassTrib", TpFltr_Texto},
                      {"CST", "CST", "r.CST", TpFltr_Texto}});
}

qint32 TPZ_Consulta::MovimentacaoFiscalProdutoComercioMensal(qint32 pEmpresaID, qint32 pProdutoID, qint32 pMes,
                                                             qint32 pAno, bool *pNotaFiscal)
{
    // The false selects the commercial rule: orders count by their fiscal-adjustment type, with no
    // look at production.
    return MovimentacaoFiscal(pEmpresaID, pProdutoID, pMes, pAno, false, pNotaFiscal);
}

qint32 TPZ_Consulta::MovimentacaoFiscalProdutoIndustriaMensal(qint32 pEmpresaID, qint32 pProdutoID, qint32 pMes,
                                                              qint32 pAno, bool *pNotaFiscal)
{
    // The true selects the industrial rule: orders count by their link to a production, whatever
    // their type.
    return MovimentacaoFiscal(pEmpresaID, pProdutoID, pMes, pAno, true, pNotaFiscal);
}
