/*
 * Searches products without involving prices, along with batches, promotions, service groups,
 * unified stocks and the batch price history, and returns one field of the chosen row. The
 * bar-code searches join a product to its codes and suppliers and group the result back to one
 * row, so their select lists, position numbers and grouping lists depend on one another. Caller
 * conditions are joined by plain text with the fixed ones, so a condition containing "or" must
 * come in its own parentheses. EstoqueUnificado differs by placing its conditions inside a union
 * and by highlighting the main product.
 */
#include "consulta/bPZ_ConsultaComum.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// The product lookups that ignore prices, the small product registers, the
// unified stock views and the history of batch price updates.

using namespace ConsultaCatalogo;

namespace {

// Services (TIPO 1) never enter the goods searches.
const QString kServico = QString::number(1);

// One row per product with its greatest bar code and supplier number; pBarra is
// the bar-code join (box codes left out or not).
QString SelectCodigoBarra(const QString &pColunas, const QString &pBarra)
{
    // pColunas must yield exactly four columns and end in a comma, because the callers group by
    // "1,2,3,4" and the two max() columns follow. The inner join leaves out products that have no
    // bar code accepted by pBarra; the left joins keep products without a brand or a supplier.
    return Linhas({"select", pColunas, "  max(CB.CODIGO_BARRA) CODIGO_BARRA, max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                   "from PRODUTO Pr", "left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)",
                   "inner join PRODUTO_CODIGO_BARRA CB on    (CB.FK_PRODUTO = Pr.ID)" + pBarra,
                   "left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = Pr.ID)"});
}

}  // namespace

QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    // A blank pWhere must not leave a leading "and". With "Pr.ID = 5" the filter reads Pr.ID = 5
    // and (CB.COD_BAR_CAIXA <> 'S') and  (Pr.STATUS = 0) and (PR.TIPO <>1). A null box flag fails
    // the <> test in SQL, so such a code would be left out too.
    const QString lFiltro =
        pWhere.trimmed().isEmpty()
            ? QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ")
            : pWhere + QStringLiteral(" and (CB.COD_BAR_CAIXA <> 'S') and  (Pr.STATUS = 0) and (PR.TIPO <>") + kServico +
                  QStringLiteral(") ");
    // Order "3" is DESCRICAO, the third column after ID and REFERENCIA. Swapping columns in the
    // select changes the order of the list without any error.
    return TextoOuZero(Executar({"Consulta de Produtos",
                                 SelectCodigoBarra(QStringLiteral("  Pr.ID,Pr.REFERENCIA, Pr.DESCRICAO, ") + CR + "  PM.DESCRICAO MARCA, ",
                                                   " and (CB.COD_BAR_CAIXA <> 'S')"),
                                 lFiltro, "3", "CODIGO_BARRA", "1,2,3,4"},
                                {kColunaProdutoId, kColunaCodigoBarra, {"Ref.", "REFERENCIA", 100}, kColunaFabricante,
                                 kColunaProdutoDescricao, kColunaMarca},
                                {kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra, kFiltroFabricante,
                                 kFiltroReferencia, kFiltroMarca}));
}

QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    // Only the status is tested, so services are not excluded here as they are in
    // ProdutoCodigoBarraSemPreco. The subselect orders a product's codes by length and takes the
    // first: with codes of 5 and 13 characters the 5-character one is shown and returned. The
    // outer join to CB still matters, since it leaves out products that have no code at all. Order
    // "2" is DESCRICAO, because REFERENCIA comes third in this select.
    const QString lFiltro = pWhere.trimmed().isEmpty() ? QStringLiteral("Pr.STATUS = 0")
                                                        : pWhere + QStringLiteral(" and  Pr.STATUS = 0");
    // Box codes count here: the shortest code of all the product's codes is shown.
    return Texto(Executar(
        {"Consulta de Produtos",
         Linhas({"select", "  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Pm.DESCRICAO MARCA,",
                 "  max(PF.NRO_FABRICANTE) NRO_FABRICANTE,",
                 "  (select first 1 cb.CODIGO_BARRA from PRODUTO_CODIGO_BARRA cb where cb.FK_PRODUTO = Pr.ID",
                 "    order by char_length(cb.codigo_barra) asc) CODIGO_BARRA",
                 "from PRODUTO PR", "inner join PRODUTO_CODIGO_BARRA CB on    (CB.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"}),
         lFiltro, "2", "CODIGO_BARRA", "1,2,3,4"},
        {kColunaProdutoId, {"Referencia", "REFERENCIA", 100}, kColunaCodigoBarra, kColunaFabricante,
         kColunaProdutoDescricao, kColunaMarca},
        {kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra, kFiltroFabricante, kFiltroMarca,
         {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, {}}}));
}

// Zero stands for any supplier. For another value the condition on PF turns the left join into a
// required match, and NRO_FABRICANTE becomes the greatest number among that supplier's rows
// instead of among all suppliers.
QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(qint32 pFornecedorId)
{
    QString lFiltro;
    if (pFornecedorId != 0) {
        TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("PF.FK_FORNECEDOR"), QString::number(pFornecedorId), Igual);
        lFiltro += QStringLiteral(" and  Pr.STATUS = 0");
    } else {
        // With no supplier condition the left join keeps its effect, so products without a
        // supplier are listed as well.
        lFiltro = QStringLiteral("Pr.STATUS = 0");
    }
    // Box codes count here.
    return Texto(Executar({"Consulta de Produtos",
                           SelectCodigoBarra(QStringLiteral("  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, ") + CR + "  PM.DESCRICAO MARCA, ",
                                             QString()),
                           lFiltro, "2", "CODIGO_BARRA", "1,2,3,4"},
                          {kColunaProdutoId, kColunaCodigoBarra, kColunaFabricante, {"Referência", "REFERENCIA", 100},
                           kColunaProdutoDescricao, kColunaMarca},
                          {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra,
                           kFiltroFabricante, kFiltroMarca}));
}

QString TPZ_ConsultaComum::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    // As in the bar-code search, a blank pWhere changes where the fixed conditions begin; the box
    // test is missing because no bar-code table is joined.
    const QString lFiltro =
        pWhere.trimmed().isEmpty()
            ? QStringLiteral(" (Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ")
            : pWhere + QStringLiteral(" AND (Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ");
    // Products without a bar code appear here, and no grouping is needed since the brand join adds
    // at most one row per product. OBSERVACAO is selected and can be searched, but it is not a
    // grid column. The result is the reference, which need not identify one product the way the ID
    // does.
    return TextoOuZero(Executar(
        {"Consulta de Produtos",
         Linhas({"select", " Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, pr.OBSERVACAO", ",PM.DESCRICAO MARCA", "from PRODUTO Pr",
                 "left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"}),
         lFiltro, "3", "REFERENCIA"},
        {{"Cód. Int.", "ID", 70}, {"Referência", "REFERENCIA", 100}, kColunaProdutoDescricao, kColunaMarca},
        {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro, {}},
         kFiltroProdutoDescricao,
         kFiltroReferencia,
         {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto, {}},
         kFiltroMarca}));
}

QString TPZ_ConsultaComum::ProdutoIDSemPreco(const QString &pWhere)
{
    // Active goods only: status 0 and a TIPO other than 1, with the caller's condition first when
    // it is not blank.
    const QString lFiltro =
        pWhere.trimmed().isEmpty()
            ? QStringLiteral("(Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ")
            : pWhere + QStringLiteral(" and  (Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ");
    // Order "1" is the product ID, which is also the result, returned as text to match the other
    // product searches.
    return Texto(Executar({"Consulta de Produtos", "select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO from PRODUTO Pr", lFiltro,
                           "1", "ID"},
                          {{"Cód. Int.", "ID", 70}, {"Referencia", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}},
                          {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro},
                           {"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
                           {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto}}));
}

qint32 TPZ_ConsultaComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Grupo de Servico", "select * from PRODUTO_SERVICO_GRUPO", pWhere, "ID", "ID"},
                            {{"Cód.", "ID", 70}, {"Descricao", "DESCRICAO", 300}}));
}

qint32 TPZ_ConsultaComum::ProdutoLote(const QString &pWhere)
{
    // The column captioned "Descricao" shows NRO_LOTE, while the result is the batch row's ID.
    return Inteiro(Executar({"Consulta de Lote de Produto", "select * from PRODUTO_LOTE", pWhere, "ID", "ID"},
                            {{"Cód.", "ID", 70}, {"Descricao", "NRO_LOTE", 300}}));
}

qint32 TPZ_ConsultaComum::PedidoPromocao(const QString &pWhere)
{
    // The table is read without an alias, so the search options name its columns directly.
    return Inteiro(Executar({"Consulta de Promoções", "select * from PEDIDO_PROMOCAO", pWhere, "ID", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// Every row carries the unified stock's description, so any row chosen returns it:
// the list shows which products share the stock and which one is the main product.
QString TPZ_ConsultaComum::EstoqueUnificado(qint32 pCod)
{
    // The same stock ID goes into both halves of the union. The condition is written inside each
    // half, and the filter argument left empty, because one appended at the end would reach the
    // second half alone.
    const QString lCod = QString::number(pCod);
    TConsultaGenerica c;
    // The first half lists the stock's items as 'Não' and the second its main product as 'Sim'. A
    // product that is both appears twice, since UNION merges only fully equal rows and MASTER
    // differs. GROUP BY 1,2,4,5,7 skips column 3, a literal, and column 6, the max(). The box test
    // belongs to the join, so a product with nothing but box codes stays listed with a null bar
    // code. Both halves must keep the same columns in the same order.
    Preencher(c,
              {"Consulta de Estoque Unificado - (ESC) para sair",
               Linhas({"select (CTL.DESCRICAO)UNIFICADO,(PR.DESCRICAO)PRODUTO,('Não')MASTER, (CTL.ID)IDESTOQUE,",
                       "(PR.REFERENCIA)REFERENCIA, max(CB.CODIGO_BARRA) CODIGO_BARRA, (PR.ID)INTERNO from PRODUTO_CTL_EST CTL",
                       "LEFT JOIN PRODUTO_CTL_EST_ITEM CTLI ON (CTL.ID = CTLI.FK_PRODUTO_CTL_EST)",
                       "LEFT JOIN PRODUTO PR ON (CTLI.FK_PRODUTO = PR.ID)",
                       "LEFT join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID) and (CB.COD_BAR_CAIXA <> 'S')",
                       "WHERE CTL.ID = " + lCod, "GROUP BY 1,2,4,5,7", "UNION",
                       "select (CTL.DESCRICAO)UNIFICADO,(PR.DESCRICAO)PRODUTO,('Sim')MASTER, (CTL.ID)IDESTOQUE,",
                       "(PR.REFERENCIA)REFERENCIA, max(CB.CODIGO_BARRA) CODIGO_BARRA, (PR.ID)INTERNO from PRODUTO_CTL_EST CTL",
                       "LEFT JOIN PRODUTO PR ON (CTL.FK_PRODUTO_MASTER = PR.ID)",
                       "LEFT join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID) and (CB.COD_BAR_CAIXA <> 'S')",
                       "WHERE CTL.ID = " + lCod, "GROUP BY 1,2,4,5,7"}),
               QString(), "1,2", "UNIFICADO"},
              {{"ID", "IDESTOQUE", 50},
               {"Descrição", "UNIFICADO", 150},
               {"Cód. Interno", "INTERNO", 50},
               {"Produto", "PRODUTO", 200},
               {"Principal", "MASTER", 30}});
    c.SetDestacarProdutoPrincipal(true);
    // The value compared here is the literal of the second half of the union, so the two must be
    // changed together or the main product loses its highlight.
    c.FDBGridDrawColumnCell = Destaque(QStringLiteral("MASTER"), QStringLiteral("Sim"), 0xFF9509, 0xFF9509);
    return Texto(c.Execute(nullptr));
}

QString TPZ_ConsultaComum::EmpresaUnificada(qint32 pCod)
{
    // Status 1 is required of the company, not of the group.
    const QString lAtivo = QString::number(1);
    // Zero lists the companies of every group. A code of 3 gives GP.ID = 3 AND CAD.STATUS = 1.
    const QString lFiltro = pCod != 0 ? QStringLiteral("GP.ID = ") + QString::number(pCod) +
                                            QStringLiteral(" AND CAD.STATUS = ") + lAtivo
                                      : QStringLiteral("CAD.STATUS = ") + lAtivo;
    // There is one row per company in a group, and the result is the group's description, so any
    // company of the group returns the same text. The inner joins leave out a group with no
    // companies.
    return Texto(Executar(
        {"Consulta de Grupo de Estoque  - (ESC) para sair",
         Linhas({"select (GP.DESCRICAO)DESCRICAO,(CAD.RAZAO_SOCIAL)RAZAO, (GP.ID)IDGRUPO, (CAD.ID)IDEMPRESA from "
                 "CADASTRO_GRUPO_ESTOQUE_ITEM GPI",
                 "inner join CADASTRO_GRUPO_ESTOQUE GP on (GP.ID = GPI.FK_CADASTRO_GRUPO_ESTOQUE)",
                 "inner join CADASTRO CAD on (GPI.FK_EMPRESA = CAD.ID)"}),
         lFiltro, "1,2", "DESCRICAO"},
        {{"ID", "IDGRUPO", 50}, {"Descrição", "DESCRICAO", 250}, {"Emp. ID", "IDEMPRESA", 50}, {"Empresa", "RAZAO", 250}}));
}

qint32 TPZ_ConsultaComum::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    // The user's name comes from a subselect, so an entry whose user is not found stays in the
    // list with a null name. Newest entries come first. The empty braces mean no search options,
    // and the final true asks for the automatic query.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Histórico de Atualização em Lote")),
                             Linhas({"SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME",
                                     "FROM PRODUTO_PRECO_LOTE_ATU A"}),
                             pWhere, "DATA_HORA DESC", "ID"},
                            {{"ID", "ID", 80}, {"Data/Hora", "DATA_HORA", 200}, {"Usuário", "NOME", 100}}, {}, true));
}

qint32 TPZ_ConsultaComum::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    // Grouping by FK_TABELA_PRECO folds the history into one row per price table, and pWhere acts
    // on the history rows before that. The select may therefore hold only the grouped field and
    // values derived from it, such as the table's description.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Histórico de Atualização em Lote")),
                             Linhas({"SELECT fk_tabela_preco, (SELECT DESCRICAO FROM TABELA_PRECO T WHERE "
                                     "T.ID=FK_TABELA_PRECO) TABELA",
                                     "FROM PRODUTO_PRECO_HISTORICO"}),
                             pWhere, QString(), "FK_TABELA_PRECO", "FK_TABELA_PRECO"},
                            {{"ID", "FK_TABELA_PRECO", 80}, {"TABELA PRECO", "TABELA", 200}}, {}, true));
}
