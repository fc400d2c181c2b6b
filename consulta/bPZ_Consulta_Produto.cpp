/*
 * Builds the lookup lists for the product registers and a few neighbouring ones and returns the
 * key of the row the operator picks. A typical method passes a title, select, condition, order and
 * returned column, sometimes a grouping, to Executar or Registro with the list columns and search
 * fields, then converts the result with Inteiro or Texto. Lookups whose columns, search fields or
 * options vary fill a TConsultaGenerica through Preencher, adjust it and call Execute last. List
 * columns and the returned key go by field names of the select, while search fields also carry the
 * SQL expression to test.
 */
#include "consulta/bPZ_Consulta.h"

#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

// Products by reference, bar code, price table and scale; the registers that
// classify products; raw materials, stock groups, restocking and the other
// small product and staff registers.

using namespace ConsultaCatalogo;

namespace {

// Reads VALOR, the price that both lookups built on SelectComPreco must select under that name.
const Coluna kColunaPreco{"Preço", "VALOR", 80};

// The products of a price table, with their price, supplier number and brand.
QString SelectComPreco(const QString &pColunas, qint32 pTabelaPrecoId, const QString &pJuncao, const QString &pJuncaoFim)
{
    // The inner join drops products with no price in the given table, while the left joins keep
    // those without supplier or brand. A product with three suppliers yields three rows here, so
    // callers take Max(PF.NRO_FABRICANTE) and group by the other columns to get back to one.
    // pJuncao goes before the price join and pJuncaoFim after the brand join; either may be empty.
    return Linhas({QStringLiteral("select ") + pColunas, "from PRODUTO Pr", pJuncao,
                   QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID) and (PP.FK_TABELA_PRECO = %1)")
                       .arg(pTabelaPrecoId),
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_MARCA PM on (PM.ID = Pr.FK_PRODUTO_MARCA)", pJuncaoFim})
        .trimmed();
}

// Both unit lookups show the same list; only the column returned differs.
Variant Unidades(const QString &pChave)
{
    // pChave must name a column of PRODUTO_UNIDADE, since the select brings only PrUn.*.
    // ProdutoUnidade passes ID and reads the result as a number; ProdutoUnidadeSigla passes SIGLA
    // and reads it as text.
    return Executar({"Consulta de Unidades", "select PrUn.* from PRODUTO_UNIDADE PrUn", QString(), "PrUn.DESCRICAO", pChave},
                    {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Sigla", "SIGLA", 90}},
                    {{"Descrição", "DESCRICAO", "PrUn.DESCRICAO", TpFltr_Texto},
                     {"Código", "ID", "PrUn.ID", TpFltr_Inteiro},
                     {"Sigla", "SIGLA", "PrUn.SIGLA", TpFltr_Texto}});
}

// Serves both sector lookups, so the result is text even when pChave is ID. Setor lists the same
// table but returns the ID as a qint32.
QString Setores(const QString &pChave)
{
    return TextoOuZero(Executar({"Consulta de Setor", "select PrSt.* from PRODUTO_SETOR PrSt", QString(), "PrSt.SIGLA", pChave},
                                {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Sigla", "SIGLA", 90}},
                                {{"Descrição", "DESCRICAO", "PrSt.DESCRICAO", TpFltr_Texto},
                                 {"Código", "ID", "PrSt.ID", TpFltr_Inteiro},
                                 {"Sigla", "SIGLA", "PrSt.SIGLA", TpFltr_Texto}}));
}

// The attribute tells the compiler that control does not come back, which lets PrincipioAtivo and
// DCB declare a result and still have no return statement.
[[noreturn]] void Descontinuada()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

}  // namespace

// With references in use, only products that have one.
QString TPZ_Consulta::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    // Works on a copy, because the reference test may have to be joined to the caller's condition.
    // With the setting on, a condition X becomes "X and referencia IS NOT NULL AND referencia <>
    // ''"; with it off, X passes unchanged. Since "and" binds tighter than "or" in SQL, a
    // condition with an "or" at its top level has to arrive in parentheses.
    QString f = pWhere;
    if (GSysCfg()->Geral()->ProdutoReferenciaUtiliza)
        f = pWhere.isEmpty() ? QStringLiteral(" referencia IS NOT NULL AND referencia <> ''")
                             : pWhere + QStringLiteral(" and  referencia IS NOT NULL AND referencia <> ''");
    return TPZ_ConsultaComum::ProdutoReferenciaSemPreco(f);
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(qint32 pFornecedorId)
{
    // The class name in front is needed: the bare name would find this same method again and
    // recurse without end. The other methods here that forward to TPZ_ConsultaComum depend on it
    // in the same way.
    return TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pFornecedorId);
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

qint32 TPZ_Consulta::ProdutoFiscalGrupo()
{
    return TPZ_ConsultaComum::ProdutoFiscalGrupo();
}

// Only active products with a non-empty reference.
QString TPZ_Consulta::ProdutoReferenciaSemPrecoPorFornecedor(qint32 pFornecedorId)
{
    // Kept apart from the supplier test because it applies with or without a supplier. The status
    // test sits here too, so both branches below list active products only.
    const QString lReferencia = QStringLiteral("referencia IS NOT NULL AND referencia <> ") + QStringLiteral("''") +
                                QStringLiteral(" AND Pr.STATUS = 0");
    QString f;
    // Supplier 0 means no supplier restriction. For supplier 12 the condition limits
    // PF.FK_FORNECEDOR to 12 and then adds the reference and status tests; for 0 only those two
    // tests remain.
    if (pFornecedorId != 0) {
        TPZ_DataBase::FiltraNro(f, QStringLiteral("PF.FK_FORNECEDOR"), QString::number(pFornecedorId), Igual);
        f += QStringLiteral(" and ") + lReferencia;
    } else {
        f = lReferencia;
    }
    // The order "3" is a position in the select, here Pr.DESCRICAO, so inserting a column before
    // it changes the sorting. Nothing is grouped: without a supplier, a product linked to two
    // suppliers appears twice, and either row returns the same reference.
    return Texto(Executar({"Consulta de Produtos",
                           Linhas({"select", " Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.ESTOQUE_MAXIMO, Pm.DESCRICAO MARCA",
                                   "from PRODUTO Pr", "left join PRODUTO_MARCA        PM on    (PM.ID = PR.FK_PRODUTO_MARCA)",
                                   "left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = PR.ID)"}),
                           f, "3", "REFERENCIA"},
                          {{"Cód. Int.", "ID", 70},
                           {"Descrição", "DESCRICAO", 410},
                           {"Referencia", "REFERENCIA", 410},
                           {"Marca", "MARCA", 410}},
                          {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro},
                           kFiltroProdutoDescricao,
                           {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto},
                           {"Marca", "DESCRICAO", "Pm.DESCRICAO", TpFltr_Texto}}));
}

// One row per bar code, box codes left out: the chosen code itself comes back.
QString TPZ_Consulta::ProdutoCodigoBarraTodos(qint32 pTabelaPrecoId, const QString &pWhere)
{
    // Joined to the caller's condition with "and", so a caller can narrow the list but not bring
    // back inactive products or box codes. As with the other joined conditions, a top-level "or"
    // from the caller needs parentheses.
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0");
    // The grouping "1,2,4,3,5,6,7" names select columns by position: everything except the eighth,
    // the Max over the supplier numbers. A column added to the select shifts these positions and,
    // unless it is an aggregate, must join the list. Because the bar code is one of the grouped
    // columns, a product with three codes keeps three rows, and the key returned is CODIGO_BARRA
    // rather than the product ID.
    return Texto(Executar(
        {"Consulta de produtos (retorna todos os codigos de barra)",
         SelectComPreco(QStringLiteral("Pr.ID, Pr.DESCRICAO, Pr.OBSERVACAO, CB.CODIGO_BARRA,PM.DESCRICAO MARCA, PP.VALOR, "
                                       "Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                        pTabelaPrecoId, QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)"),
                        QString()),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo, "Pr.DESCRICAO,PP.VALOR",
         "CODIGO_BARRA", "1,2,4,3,5,6,7"},
        {kColunaProdutoId, kColunaCodigoBarra, {"Referência", "REFERENCIA", 100}, kColunaFabricante,
         kColunaProdutoDescricao, kColunaPreco, kColunaMarca},
        {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno,
         kFiltroCodigoBarra, kFiltroFabricante, kFiltroMarca,
         {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto}}));
}

QString TPZ_Consulta::ProdutoCodigoBarraTodosSimples(const QString &pWhere)
{
    // Reads the bar code table alone, with no join to PRODUTO. Inactive products and box codes are
    // therefore not filtered out here, and pWhere can only use columns of CB.
    return Texto(Executar({"Consulta de Códigos de Barras", "select CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB",
                           SeNaoBranco(pWhere), QString(), "CODIGO_BARRA"},
                          {{"Código de Barra", "CODIGO_BARRA", 400}},
                          {{"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto}}));
}

// Only products sold by weight on a scale.
QString TPZ_Consulta::ProdutoBalancaTodos(qint32 pTabelaPrecoId, const QString &pWhere)
{
    const QString lFixo = QStringLiteral("Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' ");
    // Here the select has seven columns and the seventh is the Max, so positions 1 to 6 are
    // grouped. The unit join comes last through pJuncaoFim; being a left join, it keeps products
    // without a unit. The key is the product ID, returned as text, unlike ProdutoCodigoBarraTodos,
    // which returns a bar code.
    return Texto(Executar(
        {"Consulta de Produtos (Apenas produtos que utilizam a Balança)",
         SelectComPreco(QStringLiteral("Pr.ID, Pr.DESCRICAO,(PU.DESCRICAO) UNIDADE,PM.DESCRICAO MARCA, PP.VALOR, "
                                       "Pr.REFERENCIA, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"),
                        pTabelaPrecoId, QString(),
                        QStringLiteral("left join PRODUTO_UNIDADE PU on (Pr.FK_PRODUTO_UNIDADE = PU.ID)")),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and  ") + lFixo, "Pr.DESCRICAO,PP.VALOR", "ID",
         "1,2,3,4,5,6"},
        {{"ID", "ID", 30}, {"Unidade", "UNIDADE", 70}, kColunaFabricante, {"Referência", "REFERENCIA", 100},
         kColunaProdutoDescricao, kColunaPreco, kColunaMarca},
        {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno, {"Unidade", "UNIDADE", "PU.DESCRICAO", TpFltr_Texto},
         kFiltroFabricante, kFiltroMarca}));
}

qint32 TPZ_Consulta::ProdutoColecao()
{
    // The last two arguments name the description and the key. BalancaEletronica and StatusCliente
    // pass them with their table alias, BC and SC.
    return Inteiro(Registro({"Consulta de Coleções", "select * from PRODUTO_COLECAO", QString(), "ID", "ID"}, "DESCRICAO", "ID"));
}

// A product without its own e-commerce description shows its ordinary one.
qint32 TPZ_Consulta::ProdutoEZelnar(const QString &pWhere)
{
    // One expression serves the select, the order and the search field, so the list is sorted and
    // searched by the very text it shows. It is repeated in full for the search because a where
    // clause cannot use a select alias. Products with no PRODUTO_INFO_ADICIONAIS row stay listed
    // through the left join and fall back to PRO.DESCRICAO.
    const QString lDescricao = QStringLiteral("coalesce(INF.DESCRICAO_EZELNAR, PRO.DESCRICAO)");
    return Inteiro(Executar({"Consulta de Produtos e-Zelnar",
                             Linhas({"select PRO.*, " + lDescricao + " DESCRICAO_EZELNAR", "from PRODUTO PRO",
                                     "left join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)"}),
                             pWhere, lDescricao, "ID"},
                            {{"Código", "ID", 50}, {"Descrição", "DESCRICAO_EZELNAR", 400}},
                            {{"Código", "ID", "PRO.ID", TpFltr_Inteiro},
                             {"Descrição", "DESCRICAO_EZELNAR", lDescricao, TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoFiscalReducaoST(const QString &pWhere)
{
    // Passes list columns but no search fields, so any restriction specific to this lookup has to
    // come through pWhere.
    return Inteiro(Executar({"Consulta de Redução ST", "select RedSt.* from ICMS_RED_ST RedSt", pWhere, "RedSt.ID", "ID"},
                            {{"Código", "ID", 70}, {"Nome", "NOME", 300}}));
}

qint32 TPZ_Consulta::ProdutoMarca(const QString &pTitulo)
{
    return Inteiro(Registro({TituloOu(pTitulo, QStringLiteral("Consulta de Marcas")), "select * from PRODUTO_MARCA",
                             QString(), "ID", "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::Marca(const QString &pTitulo)
{
    return ProdutoMarca(pTitulo);
}

qint32 TPZ_Consulta::ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    // ID and CODIGO are separate columns, both shown and both searchable. The value returned is
    // the ID, so a caller must not treat it as the colour's own code.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Cores")), "select * from PRODUTO_COR", pWhere,
                             "ID", "ID"},
                            {{"ID", "ID", 53}, {"Código", "CODIGO", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro},
                             {"Código", "CODIGO", "CODIGO", TpFltr_Texto},
                             {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoTamanho(const QString &pTitulo)
{
    // The text of this register is in TAMANHO, so that name, not DESCRICAO, is used for both the
    // column and the search field.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Tamanhos")), "select * from PRODUTO_TAMANHO",
                             QString(), "ID", "ID"},
                            {{"Cód. Interno", "ID", 53}, {"Descrição", "TAMANHO", 260}},
                            {{"Descrição", "TAMANHO", "TAMANHO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Especificações")),
                             "select * from PRODUTO_ESPECIFICACAO", pWhere, "ID", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoGrupo(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Grupo", "select * from PRODUTO_GRUPO", pWhere, "ID", "ID"}, "DESCRICAO", "ID"));
}

// The departments appear, and are searched by description, only where they are in use.
qint32 TPZ_Consulta::ProdutoSubgrupo(const QString &pWhere)
{
    // Read once, so the columns shown and the text searched follow the same setting within one
    // call.
    const bool lDepartamentos = GSysCfg()->Geral()->DepartamentoUtiliza;
    TConsultaGenerica c;
    // The column list is left empty on purpose: the department columns have to come first when
    // they are in use, so all the columns are added below in display order. The inner join needs a
    // group for every subgroup, while the left join keeps groups that have no department. Gr.ID
    // and SbGr.ID get separate names because the returned key must be the subgroup's ID.
    Preencher(c,
              {"Consulta de SubGrupo",
               Linhas({"select (Gr.ID)GrupoID, (Gr.DESCRICAO)GrupoDescricao, (SbGr.ID)SubGrupoID, SbGr.DESCRICAO,",
                       "  (Dp.ID)DepartamentoID, (Dp.DESCRICAO)DepartamentoDescricao", "from PRODUTO_SUBGRUPO SbGr",
                       "inner join PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)",
                       "left join PRODUTO_DEPARTAMENTO Dp on (Dp.ID = Gr.FK_PRODUTO_DEPARTAMENTO)"}),
               pWhere, "Dp.Descricao, Gr.DESCRICAO, SBGr.DESCRICAO", "SubGrupoID"},
              {});
    if (lDepartamentos) {
        c.AddColuna(QStringLiteral("Cód. Departamento"), QStringLiteral("DepartamentoID"), 102);
        c.AddColuna(QStringLiteral("Departamento"), QStringLiteral("DepartamentoDescricao"), 200);
    }
    for (const Coluna &k : {Coluna{"Código Grupo", "GrupoID", 102}, Coluna{"Grupo", "GrupoDescricao", 200},
                            Coluna{"Código SubGrupo", "SubGrupoID", 102}, Coluna{"SubGrupo", "DESCRICAO", 200}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    // Joins the descriptions into one text, so a single search can match words from different
    // levels. Subgroup "Parafusos" in group "Ferragens" gives "ParafusosFerragens", with no
    // separator. The Coalesce calls matter because a null operand of || makes the whole result
    // null: a group without a department would otherwise never match when departments are in use.
    QString lDescricao = QStringLiteral("Coalesce(SBGr.DESCRICAO, '') || Coalesce(Gr.DESCRICAO, '')");
    if (lDepartamentos)
        lDescricao += QStringLiteral("|| Coalesce(Dp.DESCRICAO, '')");
    // The department code can be searched whatever the setting; only the description text and the
    // columns depend on it.
    AddFiltros(c, {{"Código Grupo", "GrupoID", "Gr.ID", TpFltr_Inteiro},
                   {"Código SubGrupo", "SubGrupoID", "SbGr.ID", TpFltr_Inteiro},
                   {"Código Departamento", "DepartamentoID", "Dp.ID", TpFltr_Inteiro},
                   {"Descrição", "Descricao", lDescricao, TpFltr_TextoComposto}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ProdutoGrade(const QString &pWhere)
{
    return Inteiro(Executar({TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Consulta Grade de Produtos")),
                             "select * from produto_grade", pWhere, "ID", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Referência", "REFERENCIA", 140}},
                            {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "ID", TpFltr_Inteiro},
                             {"Referência", "REFERENCIA", "REFERENCIA", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoGradeTemplate()
{
    return Inteiro(Registro({"Consulta de Template de Grade", "select * from PRODUTO_GRADE_TEMPLATE", QString(), "ID", "ID"},
                            "DESCRICAO", "ID", true));
}

qint32 TPZ_Consulta::ProdutoUnidade()
{
    return Inteiro(Unidades(QStringLiteral("ID")));
}

QString TPZ_Consulta::ProdutoUnidadeSigla()
{
    return Texto(Unidades(QStringLiteral("SIGLA")));
}

// Each row reads as an equation: one of the unit equals the factor times the
// product's main unit (1 CX = 12 UN).
qint32 TPZ_Consulta::ProdutoUnidadeConversaoSigla(qint32 pProdutoId)
{
    TConsultaGenerica c;
    // The first half of the union turns the product's second unit into a conversion, with
    // ITENS_CAIXA as its factor; the second half reads the rows of PRODUTO_CONVERSAO. The field
    // names come from the first half, so its aliases must stay, and the columns of both halves
    // must keep the same order. Union also removes rows that are identical in both. The key
    // returned is PU.ID, the unit converted from, not the product or the conversion row.
    Preencher(c,
              {"Consulta de Unidades",
               Linhas({"with UNIDADE as (",
                       "  select P.ID FK_PRODUTO, P.FK_PRODUTO_UNIDADE_2 FK_PRODUTO_UNIDADE, P.ITENS_CAIXA LKP_FATOR_CONVERSAO,",
                       "    P.FATOR_CONVERSAO_TIPO LKP_OPERACAO",
                       "  from PRODUTO P where P.FK_PRODUTO_UNIDADE_2 is not null", "  union",
                       "  select PC.FK_PRODUTO, PC.FK_PRODUTO_UNIDADE, PC.FATOR_CONVERSAO, PC.OPERACAO",
                       "  from PRODUTO_CONVERSAO PC)",
                       "select PU.ID,('1 '||PU.SIGLA) LKP_UNIDADE, U.LKP_FATOR_CONVERSAO, PU1.SIGLA LKP_UNIDADE1, "
                       "U.LKP_OPERACAO,'=' IGUAL from UNIDADE U",
                       "left join PRODUTO_UNIDADE PU on PU.ID=U.FK_PRODUTO_UNIDADE",
                       "left join PRODUTO P on P.ID = U.FK_PRODUTO",
                       "left join PRODUTO_UNIDADE PU1 on PU1.ID=P.FK_PRODUTO_UNIDADE"}),
               QStringLiteral("U.FK_PRODUTO=") + QString::number(pProdutoId), "PU.DESCRICAO", "ID"},
              {{"Un. Conversao", "LKP_UNIDADE", 80},
               {"", "IGUAL", 10},
               {"Fator Conversão", "LKP_FATOR_CONVERSAO", 90},
               {"Un. Principal", "LKP_UNIDADE1", 80}});
    // The handler is attached by field name, so this must match the LKP_OPERACAO alias set in the
    // first half of the union. This and the next option are the reason for filling the form by
    // hand; both have to be set before Execute, which runs the search.
    c.AddGetText(QStringLiteral("LKP_OPERACAO"), &TPZ_Consulta::GetTextOperacaoConversao);
    c.SetConsultaAutomatico(true);
    return Inteiro(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoSetor()
{
    // Returns the sector's ID as text, because Setores gives a QString for either key.
    return Setores(QStringLiteral("ID"));
}

QString TPZ_Consulta::ProdutoSetorSigla()
{
    return Setores(QStringLiteral("SIGLA"));
}

qint32 TPZ_Consulta::DptoEstoqueCompra()
{
    return Inteiro(Executar({"Consulta de Dept Estoque", Linhas({"select *", "   from ESTOQUE_DEPARTAMENTO StqDpto"}),
                             QString(), "StqDpto.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"SubGrupo", "DESCRICAO", 200}},
                            {{"Descrição", "DESCRICAO", "StqDpto.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "StqDpto.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::PrincipioAtivo()
{
    Descontinuada();
}

QString TPZ_Consulta::DCB()
{
    Descontinuada();
}

// One search text matches the description and both meta texts.
qint32 TPZ_Consulta::MetaDescricao()
{
    // Builds the SQL for one meta text: META_DESCRICAO with 1200 gives
    // cast(coalesce(pi.META_DESCRICAO,'') as varchar(1200)). The coalesce covers products without
    // a PRODUTO_INFO_ADICIONAIS row, whose null would otherwise blank the whole concatenation.
    const auto Meta = [](const char *pCampo, int pTamanho) {
        return QStringLiteral("cast(coalesce(pi.%1,'') as varchar(%2))").arg(QLatin1String(pCampo)).arg(pTamanho);
    };
    // The " ; " between the parts keeps the end of one text from running into the start of the
    // next. p.DESCRICAO has no coalesce, so a product with a null description gets a null search
    // text.
    const auto Concatenado = [&](int pTamanho) {
        return QStringLiteral("p.DESCRICAO  ||' ; ' ||") + Meta("META_DESCRICAO", pTamanho) + QStringLiteral(" ||' ; ' || ") +
               Meta("META_PALAVRA_CHAVE", pTamanho);
    };
    // The select casts each meta text to 2000 characters, but the search expression uses 1200, so
    // its two meta texts take at most 2400 characters besides the description and separators. Both
    // come from the same lambdas, so a change to the parts or separators reaches the list and the
    // search together. META_DESCRICAO_CONC serves the search field and has no list column.
    return Inteiro(Executar({"Consulta de Meta Descrição e Meta Palavra Chave",
                             Linhas({"select p.id,", "  " + Concatenado(2000) + " META_DESCRICAO_CONC,",
                                     "  " + Meta("META_DESCRICAO", 2000) + " META_D,",
                                     "  " + Meta("META_PALAVRA_CHAVE", 2000) + " META_P,", "  p.DESCRICAO",
                                     "from PRODUTO p", "left join PRODUTO_INFO_ADICIONAIS pi on (pi.FK_PRODUTO = p.ID)"}),
                             QString(), "DESCRICAO", "ID"},
                            {{"Código", "ID", 53},
                             {"Descrição", "DESCRICAO", 200},
                             {"Meta Descrição", "META_D", 300},
                             {"Meta Palavra Chave", "META_P", 300}},
                            {{"Descrição/Meta", "META_DESCRICAO_CONC", Concatenado(1200), TpFltr_Texto}}));
}

// Every component of the bill of materials of every production item, with the
// component quantity times the item quantity.
qint32 TPZ_Consulta::MateriaPrima(const QString &pWhere)
{
    // A component used 3 times per product, in an item of 10, shows 30. Rows are not summed, so a
    // component needed by two items appears twice. The key returned is pk.ID, the bill of
    // materials, although the code column shows FK_PRODUTO, the component. With no search fields
    // passed, pWhere is what narrows the list to one order, through op or opi.
    return Inteiro(Executar({"Consulta de Matéria Prima",
                             Linhas({"select pk.ID, pi.FK_PRODUTO, pro.DESCRICAO, (pi.QUANTIDADE*opi.QUANTIDADE) quantidade "
                                     "from ORDEM_PRODUCAO op",
                                     "left join ORDEM_PRODUCAO_ITEM opi on (opi.FK_ORDEM_PRODUCAO = op.ID)",
                                     "left join PRODUTO_KIT pk on (pk.FK_PRODUTO = opi.FK_PRODUTO)",
                                     "left join PRODUTO_KIT_ITEM pi on (pi.FK_PRODUTO_KIT = pk.ID)",
                                     "left join PRODUTO pro on (pro.id = pi.FK_PRODUTO)"}),
                             pWhere, "pk.ID", "ID"},
                            {{"Código", "FK_PRODUTO", 53}, {"Produto", "DESCRICAO", 150}, {"Quantidade", "quantidade", 150}},
                            {}, true));
}

// One row per company of a group; any of them returns the group.
qint32 TPZ_Consulta::GrupoEstoque(const QString &pWhere)
{
    // The key is the group's ID, taken from the foreign key; the plain ID that cgei.* brings
    // identifies the company's row in the group and only drives the order. The inner joins leave
    // out rows whose group or company does not exist.
    return Inteiro(Executar({"Consulta Grupo de Estoque",
                             Linhas({"Select cgei.*, cge.DESCRICAO LKP_GRUPO, cad.RAZAO_SOCIAL LKP_EMPRESA",
                                     "from CADASTRO_GRUPO_ESTOQUE_ITEM cgei",
                                     "inner join CADASTRO_GRUPO_ESTOQUE cge on cge.ID = cgei.FK_CADASTRO_GRUPO_ESTOQUE",
                                     "inner join CADASTRO cad on cad.ID = cgei.FK_EMPRESA"}),
                             pWhere, "ID desc", "FK_CADASTRO_GRUPO_ESTOQUE"},
                            {{"Código", "FK_CADASTRO_GRUPO_ESTOQUE", 60},
                             {"Descrição", "LKP_GRUPO", 300},
                             {"Empresa", "LKP_EMPRESA", 300}},
                            {{"Código", "ID", "cgei .FK_CADASTRO_GRUPO_ESTOQUE", TpFltr_Inteiro},
                             {"Descrição", "LKP_GRUPO", "cge  .DESCRICAO", TpFltr_Texto},
                             {"Empresa", "LKP_EMPRESA", "Cad  .RAZAO_SOCIAL", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Reposicao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    // SYS_USUARIO is joined twice under different aliases because a restocking has two users, the
    // one who restocks and the one who asks. Left joins keep the row when either is not set.
    // pWhere may use any of the four aliases R, Rep, Sol and Emp.
    Preencher(c,
              {pTitulo,
               Linhas({"  Select", "  R.id,", "  (Rep.NOME)LKP_REPOSITOR,", "  (Sol.NOME)LKP_SOLICITADOR,", "  R.data_hora",
                       "  from REPOSICAO R", "  left join SYS_USUARIO Rep on (Rep.ID = R.FK_REPOSITOR)",
                       "  left join SYS_USUARIO Sol on (Sol.ID = R.FK_SOLICITADOR)",
                       "  left join CADASTRO    Emp on (Emp.ID = R.FK_EMPRESA)"}),
               pWhere, "data_hora desc", "ID"},
              {{"ID", "id", 50},
               {"Repositor", "LKP_REPOSITOR", 225},
               {"Solicitador", "LKP_SOLICITADOR", 225},
               {"Data/Hora", "data_hora", 125}});
    // Without pAddFiltro the list has only the condition in pWhere and none of these search
    // fields. The cast drops the time of day: a row from 14:30 on the last day of a period would
    // otherwise fall after that day's midnight and be left out.
    if (pAddFiltro)
        AddFiltros(c, {{"ID", "ID", "R.ID", TpFltr_Inteiro},
                       {"Repositor", "NOME", "REP.NOME", TpFltr_Texto},
                       {"Solicitador", "NOME", "SOL.NOME", TpFltr_Texto},
                       {"Data/Hora", "data_hora", "cast(R.data_hora as date)", TpFltr_DataPeriodo}});
    return Inteiro(c.Execute(nullptr));
}

// A Null key stays Null, and a search left with ESC gives the empty Variant.
Variant TPZ_Consulta::RepositorioParametro(const QString &pWhere, const QString &pResult)
{
    // Returns a Variant because pResult chooses the column, and its type varies with it: ID and
    // DATA_HORA, for instance, are not the same kind of value. The name must be a column of
    // SYS_HISTORICO_PARAMETROS. The newest entries come first.
    return Executar({"Consulta de Repositório de Parametros", "select * from SYS_HISTORICO_PARAMETROS", pWhere,
                     "DATA_HORA DESC", pResult},
                    {{"Código", "ID", 100}, {"Id Base", "ID_BASE", 50}, {"Data/Hora", "DATA_HORA", 200}},
                    {{"Código", "ID", "ID", TpFltr_Inteiro}});
}

qint32 TPZ_Consulta::BalancaEletronica()
{
    return Inteiro(Registro({"Consulta de Balanças Eletrônicas", "select * from BALANCA_ELETRONICA BC", QString(),
                             "DESCRICAO", "ID"},
                            "BC.DESCRICAO", "BC.ID"));
}

// The caller's condition restricts the list, as in every other lookup.
qint32 TPZ_Consulta::Montadora(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Montadoras", "select * from OS_AUTO_MONTADORA", SeNaoBranco(pWhere), "DESCRICAO",
                             "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::Funcao()
{
    return Inteiro(
        Registro({"Consulta de Funções", "select * from CADASTRO_FUNCAO", QString(), "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::StatusCliente()
{
    return Inteiro(Registro({"Consulta de Status de Cliente", "select SC.ID,SC.DESCRICAO from STATUS_CLIENTE SC", QString(),
                             "SC.DESCRICAO", "ID"},
                            "SC.DESCRICAO", "SC.ID"));
}

qint32 TPZ_Consulta::Setor()
{
    // Uses the same table as Setores, but sorts by description instead of abbreviation, offers no
    // search by abbreviation and returns the ID as a number.
    return Inteiro(Executar({"Consulta de Setor", "select ProSe.ID,ProSe.SIGLA,ProSe.DESCRICAO from PRODUTO_SETOR ProSe",
                             QString(), "ProSe.DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Sigla", "SIGLA", 35}, {"Descrição", "DESCRICAO", 260}},
                            {{"Descrição", "DESCRICAO", "ProSe.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "ProSe.ID", TpFltr_Inteiro}}));
}

// The kind sits in the fixed condition, so the search form's own where clause
// keeps only the container lists (kind 7) whatever the operator searches for.
qint32 TPZ_Consulta::Vasilhame(const QString &pWhere)
{
    // A copy is needed because FiltraNro writes into its first argument, and pWhere is const.
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PL.TIPO"), 7.0, Igual, true);
    return Inteiro(
        Registro({"Consulta de Vasilhames", "select * from PRODUTO_LISTA PL", f, "DESCRICAO", "ID"}, "DESCRICAO", "ID", true));
}

// The caller's condition restricts the list, as in every other lookup.
qint32 TPZ_Consulta::MPGrupoBases(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Grupo de Bases", "select MPB.* from MP_BASE MPB", SeNaoBranco(pWhere), "MPB.GRUPO",
                             "ID"},
                            {{"Código", "ID", 53}, {"Nome Grupo", "GRUPO", 200}, {"Alias Principal", "ALIAS", 180}},
                            {{"Nome Grupo", "GRUPO", "MPB.GRUPO", TpFltr_Texto},
                             {"Código", "ID", "MPB.ID", TpFltr_Inteiro},
                             {"Alias", "ALIAS", "MPB.ALIAS", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Apuracao(const QString &pWhere)
{
    // ID in the order refers to the output column that RA.* brings. CADASTRO has an ID as well, so
    // the search field has to name RA.ID to be unambiguous. The highest ID is listed first.
    return Inteiro(Executar({"Consulta de Apurações",
                             Linhas({"select RA.*,", "  (Cad.RAZAO_SOCIAL)LKP_EMPRESA", "from REPN_APURACAO RA",
                                     "inner join CADASTRO Cad on (Cad.ID = RA.FK_EMPRESA)"}),
                             pWhere, "ID desc", "ID"},
                            {{"Código", "ID", 53}, {"Empresa", "LKP_EMPRESA", 260}, {"Data Ini.", "DATA_INI", 120},
                             {"Data Fim.", "DATA_FIM", 120}},
                            {{"Empresa", "LKP_EMPRESA", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Código", "ID", "RA.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    // Depends on SelectTransportadoraPlaca using the alias Trans_Placa and giving the fields ID,
    // descricao, Placa, Placa_UF and ANTT; renaming one there means changing it here too.
    return Inteiro(Executar({"Consulta de Placa",
                             SelectTransportadoraPlaca(),
                             pWhere, "Trans_Placa.ID", "ID"},
                            {{"Descrição", "descricao", 300}, {"Placa", "Placa", 70}, {"Placa UF", "Placa_UF", 70},
                             {"ANTT", "ANTT", 300}}));
}

// Supplier orders that have items, one row each, newest first.
qint32 TPZ_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    // The grouping is what reduces an order with several items to one row. It is written by column
    // name and depends on the aliases ped and cad in SelectPedidoCompraPrecoEmLote; a plain column
    // added to that select must be added to this list too. The key is LKP_PEDIDOID, the order's
    // ID, not the NRO_PEDIDO shown in the list.
    return Inteiro(Executar({"Consulta de Pedido de Compra", SelectPedidoCompraPrecoEmLote(), pWhere, "ped.DATA_SAIDA_ENTRADA desc, FANTASIA", "LKP_PEDIDOID",
                             "ped.NRO_PEDIDO,ped.ID,ped.SEU_NRO_PEDIDO,ped.DATA_SAIDA_ENTRADA,cad.FANTASIA"},
                            {{"Data  Entrada", "DATA_SAIDA_ENTRADA", 80},
                             {"Nro. Pedido", "NRO_PEDIDO", 70},
                             {"Seu Nro. Ped.", "SEU_NRO_PEDIDO", 70},
                             {"Fornecedor", "LKP_FANTASIA", 300}},
                            {{"Nro Pedido", "NRO_PEDIDO", "Ped.NRO_PEDIDO", TpFltr_Texto},
                             {"Seu Nro Pedido", "SEU_NRO_PEDIDO", "Ped.SEU_NRO_PEDIDO", TpFltr_Texto}}));
}

// The serial numbers of the order's products that no warranty of a live sale
// (order kind 0, not cancelled) covers yet.
qint32 TPZ_Consulta::ItensGarantiaVenda(qint32 pPedidoId)
{
    // The select takes the order's ID and the condition comes from a separate function, so the two
    // must agree on table aliases, including the Nro used in the order. The key is NRO_ID, not the
    // ID shown in the first column, so each serial number can be told apart even when several
    // belong to one product.
    return Inteiro(Executar(
        {"Itens do Pedido", SelectItensGarantiaVenda(pPedidoId), FiltroItensGarantiaVenda(), "Nro.NRO_SERIE", "NRO_ID"},
        {{"Cod", "ID", 50}, {"Produto", "DESCRICAO", 300}, {"Nro Serie", "NRO_SERIE", 50}}));
}

qint32 TPZ_Consulta::Justificativa()
{
    // Takes no condition from the caller and passes no search fields, so the list comes whole,
    // sorted by NOME.
    return Inteiro(Executar({"Consulta de Justificativas", SelectJustificativa(), QString(), "NOME", "ID"},
                            {{"Código", "ID", 53}, {"Nome", "Nome", 100}, {"Descrição", "JUSTIFICATIVA", 260}}));
}
