#include "consulta/bPZ_Consulta.h"

#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

// The product searches of the sales and invoice screens: the general product
// search and its variants, by bar code and price table, by reference and with
// grade, with the stock of one or every company, and the kits, lists and lots.

using namespace ConsultaCatalogo;

namespace {

// The stock patterns: where the search form puts the operator's comparison, so
// that the balances are computed only for the products the filter keeps.
const QString kEstDescricao = QStringLiteral("upper(Pr.DESCRICAO) %s");
const QString kEstId = QStringLiteral("Pr.id %s");
const QString kEstCodigoBarra = QStringLiteral(
    "exists(select pcb.id from produto_codigo_barra pcb where pcb.fk_produto = pr.id and upper(pcb.codigo_barra) %s)");
const QString kEstFabricante = QStringLiteral(
    "exists(select pfn.id from produto_fornecedor pfn where pfn.fk_produto = pr.id and upper(pfn.nro_fabricante)  %s)");
const QString kEstMarca = QStringLiteral(
    "exists(select pmrc.id from produto_marca pmrc where pmrc.id = pr.fk_produto_marca and upper(pmrc.descricao) %s)");
const QString kEstReferencia = QStringLiteral("upper(Pr.REFERENCIA) %s");
const QString kEstUnidade = QStringLiteral(
    "exists(select pund.id from produto_unidade pund where pund.id = pr.fk_produto_unidade and upper(pund.descricao) %s)");
const QString kEstObservacao = QStringLiteral("upper(Pr.OBSERVACAO) %s");

const QString kSemCaixa = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S')");
const QString kReferencia = QStringLiteral("referencia IS NOT NULL AND referencia <> ''");

struct FiltroEstoque {
    QString Descricao, Field, FieldSQL;
    TFiltroTipo Tipo;
    QString Estoque;
};

void AddFiltrosEstoque(TConsultaGenerica &c, std::initializer_list<FiltroEstoque> pFiltros)
{
    for (const FiltroEstoque &f : pFiltros)
        c.AddFiltro(f.Descricao, f.Field, f.FieldSQL, f.Tipo, QString(), f.Estoque);
}

TConsultaSaldoEstoque SaldoConsultar()
{
    return GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
}

bool ApenasComEstoque(TConsultaSaldoEstoque s)
{
    return s == TCSE_ApenasComEstoqueExibeSaldo || s == TCSE_ApenasComEstoqueNaoExibeSaldo;
}

// The pre-statement that leaves the company's balances in ESTOQUE_TEMP.
QString BlocoSaldo(qint32 pEmpresa, const QString &pUltimo, qint32 pFornecedor = 0, const QString &pSexto = QStringLiteral(" 0 "))
{
    return QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(") + QString::number(pEmpresa) +
           QStringLiteral(",0,0,0,'',") + pSexto + QStringLiteral(", 0 ,'','',") + QString::number(pFornecedor) +
           QStringLiteral(",0,0,") + pUltimo + QStringLiteral(");</executar_antes>*/");
}

QString ComWhere(const QString &pWhere, const QString &pLigacao, const QString &pFixo)
{
    return pWhere.trimmed().isEmpty() ? pFixo : pWhere + pLigacao + pFixo;
}

const Coluna kColCodigo50{"Código", "ID", 50};
const Coluna kColReferencia100{"Referência", "REFERENCIA", 100};

}  // namespace

// ---- General product searches --------------------------------------------

namespace {

QString SelectProduto()
{
    return Linhas({"select distinct OP.ID, OP.DESCRICAO, OP.OBSERVACAO, PM.DESCRICAO MARCA, OP.REFERENCIA, "
                   "Max(CB.CODIGO_BARRA) CODIGO_BARRA",
                   "from PRODUTO OP", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = OP.ID)",
                   "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"});
}

const std::initializer_list<Coluna> &ColunasProduto()
{
    static const std::initializer_list<Coluna> l = {kColCodigo50,
                                                     {"Código de Barra", "CODIGO_BARRA", 100},
                                                     kColReferencia100,
                                                     {"Descrição", "DESCRICAO", 450},
                                                     {"Marca", "MARCA", 200}};
    return l;
}

}  // namespace

qint32 TPZ_Consulta::Produto(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =") + QString::number(0);
    return Inteiro(Executar({"Consulta de Produtos", SelectProduto(), ComWhere(pWhere, QStringLiteral(" and "), lFixo), "2",
                             "ID", "1,2,3,4,5"},
                            ColunasProduto(),
                            {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
                             {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "OP.ID", TpFltr_Inteiro},
                             {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
                             {"Código do Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto},
                             {"Observação", "OBSERVACAO", "OP.OBSERVACAO", TpFltr_Texto},
                             {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoSemStatus(const QString &pWhere)
{
    const QString lFiltro = pWhere.trimmed().isEmpty() ? kSemCaixa : kSemCaixa + QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({"Consulta de Produtos", SelectProduto(), lFiltro, "2", "ID", "1,2,3,4,5"}, ColunasProduto(),
                            {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
                             {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "OP.ID", TpFltr_Inteiro},
                             {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
                             {"Observação", "OBSERVACAO", "OP.OBSERVACAO", TpFltr_Texto},
                             {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoBalanca(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and UTILIZA_BALANCA_PESO='S' and OP.STATUS = 0");
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO, PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO OP", "left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"}),
         ComWhere(pWhere, QStringLiteral(" and "), lFixo),
         "2", "ID", "1,2,3,4"},
        {kColCodigo50, {"Ref.", "REFERENCIA", 80}, {"Código de Barra", "CODIGO_BARRA", 100}, {"Descrição", "DESCRICAO", 450},
         {"Marca", "MARCA", 200}},
        {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "Op.REFERENCIA", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0");
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO, OP.OBSERVACAO, OP.REFERENCIA, PM.DESCRICAO MARCA, "
                 "Max(CB.CODIGO_BARRA) CODIGO_BARRA, Max(PrF.Nro_FABRICANTE) NRO_FABRICANTE",
                 "from PRODUTO OP", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_FORNECEDOR PrF on (OP.ID = PrF.FK_PRODUTO)",
                 "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"}),
         ComWhere(pWhere, QStringLiteral(" and  "), lFixo), "2", "ID", "1,2,3,4,5"},
        {kColCodigo50, {"Código de Barra", "CODIGO_BARRA", 100}, {"Ref.", "REFERENCIA", 80},
         {"Descrição", "DESCRICAO", 450}, {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Marca", "MARCA", 200}},
        {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Nro. Fabricante", "NRO_FABRICANTE", "PrF.NRO_FABRICANTE", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "Op.REFERENCIA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Observação", "OBSERVACAO", "Op.OBSERVACAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoTrocasPreco(qint32 pTabelaPrecoPadrao)
{
    const bool lTabela = pTabelaPrecoPadrao != 0;
    const QString P = lTabela ? QStringLiteral("coalesce(pp.valor,0) VALOR_TABELA,") : QString();
    const QString J = lTabela ? QStringLiteral("left join produto_preco pp on (pp.fk_produto = op.id and pp.fk_tabela_preco = ") +
                                    QString::number(pTabelaPrecoPadrao) + QStringLiteral(" )")
                              : QString();
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Produtos",
               Linhas({"select distinct OP.ID, OP.DESCRICAO,", "PM.DESCRICAO MARCA,", P,
                       "OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from PRODUTO OP",
                       "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                       "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = OP.ID)", J,
                       "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"}),
               QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS =") + QString::number(0), "2", "ID",
               lTabela ? QStringLiteral("1,2,3,4,5") : QStringLiteral("1,2,3,4")},
              ColunasProduto(),
              {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
               {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
               {"Código", "ID", "OP.ID", TpFltr_Inteiro},
               {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
               {"Código do Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto},
               {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}});
    if (lTabela)
        c.AddColuna(QStringLiteral("Preço"), QStringLiteral("VALOR_TABELA"), 50);
    return Inteiro(c.Execute(nullptr));
}

namespace {

const std::initializer_list<Coluna> &ColunasFornecedor()
{
    static const std::initializer_list<Coluna> l = {{"Código", "ID", 53},
                                                     {"Ref.", "REFERENCIA", 80},
                                                     {"Cód. Barras", "CODIGO_BARRA", 100},
                                                     {"Descrição", "DESCRICAO", 400},
                                                     {"Marca", "MARCA", 200}};
    return l;
}

QString CondicaoFornecedor(qint32 pIDFornecedor, const QString &pTipo)
{
    QString C;
    TPZ_DataBase::FiltraNro(C, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), Igual, true);
    TPZ_DataBase::FiltraNro(C, pTipo, 1.0, Diferente, true);
    return C;
}

}  // namespace

qint32 TPZ_Consulta::ProdutoFornecedor(qint32 pIDFornecedor)
{
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select Pr.ID, PR.DESCRICAO, PR.OBSERVACAO, PM.DESCRICAO MARCA, Pr.REFERENCIA, "
                 "Max(PrCb.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO Pr", "left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)",
                 "left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)",
                 "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)"}),
         CondicaoFornecedor(pIDFornecedor, QStringLiteral("Pr.TIPO")) +
             QStringLiteral(" and  (PrCb.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"),
         "Pr.DESCRICAO", "ID", "1,2,3,4,5"},
        ColunasFornecedor(),
        {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
         {"Cód. Barras", "CODIGO_BARRA", "PrCb.CODIGO_BARRA", TpFltr_Texto},
         {"Código", "ID", "Pr.ID", TpFltr_Inteiro},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "pr.REFERENCIA", TpFltr_Texto},
         {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoFornecedorFiscal(qint32 pIDFornecedor, qint32 pIDEmpresa)
{
    QString C = CondicaoFornecedor(pIDFornecedor, QStringLiteral("PR.TIPO"));
    TPZ_DataBase::FiltraNro(C, QStringLiteral("CF.FK_CADASTRO"), double(pIDEmpresa), Igual, true);
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select PR.ID, PR.REFERENCIA, PR.OBSERVACAO, PR.DESCRICAO, PM.DESCRICAO MARCA, "
                 "MAX(CB.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO PR", "left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_MARCA PM on (PR.FK_PRODUTO_MARCA = PM.ID)",
                 "left join PRODUTO_FISCAL FI on (FI.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FISCAL_GRUPO PG on (FI.FK_PRODUTO_FISCAL_GRUPO = PG.ID)",
                 "left join CADASTRO_FISCAL CF on (CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID)"}),
         C + QStringLiteral(" AND (CB.COD_BAR_CAIXA <> 'S') and(PR.STATUS = ") + QString::number(0) + QLatin1Char(')'),
         "PR.DESCRICAO", "ID", "1, 2, 3, 4, 5"},
        ColunasFornecedor(),
        {{"Descrição", "DESCRICAO", "PR.DESCRICAO", TpFltr_Texto},
         {"Cód. Barras", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Código", "ID", "PR.ID", TpFltr_Inteiro},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "PR.REFERENCIA", TpFltr_Texto},
         {"Observação", "OBSERVACAO", "PR.OBSERVACAO", TpFltr_Texto}}));
}

// The balance comes from ESTOQUE_TEMP under the name the "Estoque" column reads.
QString TPZ_Consulta::ProdutoFornecedorEstoqueMinimo(qint32 pIDFornecedor, qint32 pIDEmpresa)
{
    QString C;
    TPZ_DataBase::FiltraNro(C, QStringLiteral("PR.TIPO"), 1.0, Diferente, true);
    TPZ_DataBase::FiltraNro(C, QStringLiteral("PR.STATUS"), 0.0, Igual, true);
    const QString lEmpresa = QString::number(pIDEmpresa);
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Produtos (Somente Produtos que Possuem Codigo de Barras)",
               BlocoSaldo(pIDEmpresa, QStringLiteral("#OUTROS_FILTROS"), pIDFornecedor, QStringLiteral(" -1")) + CR + CR +
                   Linhas({"SELECT PR.ID, PR.DESCRICAO, PR.OBSERVACAO, PE.ESTOQUE_MINIMO, (SALDO.saldo) SALDO, "
                           "MAX(PRCB.CODIGO_BARRA) CODIGO_BARRA",
                           "FROM PRODUTO PR", "inner join PRODUTO_CODIGO_BARRA PRCB on (PR.ID = PRCB.FK_PRODUTO)",
                           QStringLiteral("inner join PRODUTO_FORNECEDOR PF on (PR.ID = PF.FK_PRODUTO) AND (PF.FK_FORNECEDOR = ") +
                               QString::number(pIDFornecedor) + QLatin1Char(')'),
                           "left join ESTOQUE_TEMP saldo on (Pr.ID = saldo.PRODUTO_ID)",
                           QStringLiteral("inner join PRODUTO_ESTOQUE PE on (PR.ID = PE.FK_PRODUTO) AND (PE.FK_EMPRESA = ") +
                               lEmpresa + QStringLiteral(") AND (saldo.saldo <= PE.ESTOQUE_MINIMO)")}),
               QStringLiteral("(PRCB.COD_BAR_CAIXA <> 'S') and ") + C, "PR.ID", "CODIGO_BARRA", "1, 2, 3, 4, 5"},
              {{"Código", "ID", 80},
               {"Cód. Barras", "CODIGO_BARRA", 90},
               {"Descrição", "DESCRICAO", 600},
               {"Estoque", "SALDO", 80},
               {"Estoque Mínimo", "ESTOQUE_MINIMO", 80}});
    AddFiltrosEstoque(c, {{"Descrição", "DESCRICAO", "PR.DESCRICAO", TpFltr_Texto, kEstDescricao},
                          {"Cód. Barras", "CODIGO_BARRA", "PRCB.CODIGO_BARRA", TpFltr_Texto, kEstCodigoBarra},
                          {"Código", "ID", "PR.ID", TpFltr_Inteiro, kEstId},
                          {"Observação", "OBSERVACAO", "PR.OBSERVACAO", TpFltr_Texto, kEstObservacao}});
    return Texto(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ProdutoIngrediente(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("OP.STATUS = 0 and OP.TIPO = ") + QString::number(15);
    return Inteiro(Executar({"Consulta de Ingredientes", "select OP.ID, OP.DESCRICAO, OP.REFERENCIA from PRODUTO OP",
                             ComWhere(pWhere, QStringLiteral(" and "), lFixo), "2", "ID", "1,2,3"},
                            {kColCodigo50, kColReferencia100, {"Descrição", "DESCRICAO", 450}},
                            {{"Código", "ID", "OP.ID", TpFltr_Inteiro},
                             {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
                             {"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoGradeItem(const QString &pWhere, qint32 pIdGrade, TProdutoStatus pProdutoStatus)
{
    const QString lFixo = QStringLiteral("(PCB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = ") +
                          QString::number(int(pProdutoStatus)) + QStringLiteral("AND PGI.FK_PRODUTO_GRADE = ") +
                          QString::number(pIdGrade);
    return Inteiro(Executar(
        {"Consulta de Produtos da Grade",
         Linhas({"select PR.ID, PR.REFERENCIA, PR.DESCRICAO, (PT.TAMANHO) LKP_TAMANHO, (PC.DESCRICAO) LKP_COR, "
                 "(PE.DESCRICAO) LKP_ESPECIFICACAO, (PCB.CODIGO_BARRA) LKP_CODIGO_BARRA",
                 "from PRODUTO PR", "inner join PRODUTO_GRADE_ITEM PGI on (PR.ID = PGI.FK_PRODUTO)",
                 "left join PRODUTO_TAMANHO PT on (PR.FK_PRODUTO_TAMANHO = PT.ID)",
                 "left join PRODUTO_COR PC on (PR.FK_PRODUTO_COR = PC.ID)",
                 "left join PRODUTO_ESPECIFICACAO PE on (PR.FK_PRODUTO_ESPECIFICACAO = PE.ID)",
                 "left join PRODUTO_CODIGO_BARRA PCB on (PR.ID = PCB.FK_PRODUTO)"}),
         ComWhere(pWhere, QStringLiteral(" AND "), lFixo), "ID", "ID"},
        {{"Código", "ID", 70},
         kColReferencia100,
         {"Descrição", "DESCRICAO", 250},
         {"Tamanho", "LKP_TAMANHO", 100},
         {"Cor", "LKP_COR", 100},
         {"Especificação", "LKP_ESPECIFICACAO", 100},
         {"Código de Barras", "LKP_CODIGO_BARRA", 100}},
        {{"Descrição", "DESCRICAO", "PR.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "PR.ID", TpFltr_Inteiro},
         {"Referência", "REFERENCIA", "PR.REFERENCIA", TpFltr_Texto},
         {"Tamanho", "TAMANHO", "PT.TAMANHO", TpFltr_Texto},
         {"Cor", "DESCRICAO", "PC.DESCRICAO", TpFltr_Texto},
         {"Especificação", "DESCRICAO", "PE.DESCRICAO", TpFltr_Texto},
         {"Código de Barras", "CODIGO_BARRA", "PCB.CODIGO_BARRA", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoNroLote(qint32 pEmpresaID, const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Nro de Lotes",
                             Linhas({"select PrLt.*, LOTE.QUANTIDADE  from PRODUTO_LOTE PrLt",
                                     QStringLiteral("LEFT JOIN SP_GET_NRO_LOTE(") + QString::number(pEmpresaID) +
                                         QStringLiteral(", PrLt.FK_PRODUTO) LOTE on (LOTE.LOTE_ID=PrLt.ID)")}),
                             pWhere, "PrLt.DATA_VALIDADE", "ID"},
                            {{"Nro Lote", "NRO_LOTE", 260}, {"Data de Validade", "DATA_VALIDADE", 100},
                             {"Quantidade", "QUANTIDADE", 100}},
                            {{"Código", "ID", "PrLt.ID", TpFltr_Inteiro},
                             {"Nro Lote", "NRO_LOTE", "PrLt.NRO_LOTE", TpFltr_Texto}}));
}

namespace {

// The lots of one product: "Código" compares the lot's own key (the select holds
// no other ID once the product's columns are left out).
QString LotesDoProduto(qint32 pEmpresaID, qint32 pProdutoID, const QString &pJuncao, const QString &pCodigo)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Lote",
               Linhas({"SELECT LOTE.LOTE_ID, LOTE.NRO_LOTE, LOTE.DATA_FABRICACAO, LOTE.DATA_VALIDADE, LOTE.QUANTIDADE "
                       "FROM PRODUTO PR",
                       QStringLiteral("INNER JOIN SP_GET_NRO_LOTE(") + QString::number(pEmpresaID) +
                           QStringLiteral(", PR.ID) LOTE ON ") + pJuncao}),
               QStringLiteral("(PR.ID = ") + QString::number(pProdutoID) + QLatin1Char(')'), " DATA_VALIDADE  ",
               "NRO_LOTE"},
              {});
    AddFiltros(c, {{"Código", "LOTE_ID", pCodigo, TpFltr_Inteiro}, {"Nro Lote", "NRO_LOTE", "NRO_LOTE", TpFltr_Texto}});
    for (const Coluna &k : {Coluna{"ID", "LOTE_ID", 50}, Coluna{"Nro Lote", "NRO_LOTE", 100},
                            Coluna{"Data Fabricação", "DATA_FABRICACAO", 200}, Coluna{"Data Validade", "DATA_VALIDADE", 200},
                            Coluna{"Quantidade", "QUANTIDADE", 100}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    return Texto(c.Execute(nullptr));
}

}  // namespace

QString TPZ_Consulta::ProdutoAllNroLotes(qint32 pEmpresaID, qint32 pProdutoID)
{
    return LotesDoProduto(pEmpresaID, pProdutoID, QStringLiteral("(1 = 1)"), QStringLiteral("LOTE.LOTE_ID"));
}

QString TPZ_Consulta::ProdutoNroLotes(qint32 pEmpresaID, qint32 pProdutoID)
{
    return LotesDoProduto(pEmpresaID, pProdutoID, QStringLiteral("(LOTE.QUANTIDADE <> 0) "),
                          QStringLiteral("LOTE.LOTE_ID"));
}

// ---- Bar code and price -----------------------------------------------------

namespace {

struct Saldo {
    bool Modo = false;
    bool Exibe = false;
};

Saldo ModoSaldo(qint32 pEmpresaSaldo)
{
    const TConsultaSaldoEstoque s = SaldoConsultar();
    Saldo r;
    r.Modo = pEmpresaSaldo != 0 && ApenasComEstoque(s);
    r.Exibe = r.Modo && s == TCSE_ApenasComEstoqueExibeSaldo;
    return r;
}

QString JuncaoPreco(qint32 pTabelaPrecoId)
{
    return QStringLiteral("inner join PRODUTO_PRECO        PP on  (PP.FK_PRODUTO = Pr.ID)") + CR +
           QStringLiteral("                                   and (PP.FK_TABELA_PRECO = ") +
           QString::number(pTabelaPrecoId) + QLatin1Char(')');
}

}  // namespace

QString TPZ_Consulta::ProdutoCodigoBarra(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                         bool pCalculaEstoque)
{
    Q_UNUSED(pCalculaEstoque);  // follows from the company and the setting alone
    const Saldo s = ModoSaldo(pEmpresaSaldo);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de produtos");
    QString &lSelect = c.vDefinicao.SQLSelect;
    if (s.Modo)
        lSelect = BlocoSaldo(pEmpresaSaldo, QStringLiteral("''")) + CR;
    lSelect += QString(CR) + QStringLiteral("select") + CR +
               QStringLiteral(" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA)CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA, "
                              "PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA, PU.DESCRICAO UNIDADE") +
               CR + (s.Exibe ? QStringLiteral(",Saldo.saldo") : QString()) + CR + QStringLiteral("from PRODUTO Pr") + CR +
               QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)") + CR +
               JuncaoPreco(pTabelaPrecoId) + CR +
               QStringLiteral("left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)") + CR +
               QStringLiteral("left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)") + CR +
               QStringLiteral("left join PRODUTO_UNIDADE      PU on  (PU.ID = Pr.FK_PRODUTO_UNIDADE)");
    QString lStatus = QStringLiteral("(PR.STATUS = 0)");
    if (s.Modo) {
        lSelect += QString(CR) + QStringLiteral("left  join ESTOQUE_TEMP        saldo on (Pr.ID = saldo.PRODUTO_ID)");
        lStatus += QString(CR) + QStringLiteral("and (Saldo.saldo > 0)");
        if (s.Exibe)
            c.AddColuna(QStringLiteral("Estoque"), QStringLiteral("saldo"), 80);
    }
    c.vDefinicao.SQLFiltro = ComWhere(pWhere, QStringLiteral(" and (CB.COD_BAR_CAIXA <> 'S') and "),
                                      pWhere.trimmed().isEmpty() ? QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and ") + lStatus
                                                                 : lStatus);
    c.vDefinicao.SQLAgrupamento = QStringLiteral("1,2,4,5,6,8,9") + (s.Exibe ? QStringLiteral(",10") : QString());
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO,PP.VALOR");
    c.vDefinicao.FieldResult = QStringLiteral("CODIGO_BARRA");
    for (const Coluna &k : {Coluna{"ID", "ID", 70}, kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Nro. Fabricante", "NRO_FABRICANTE", 100}, Coluna{"Descrição", "DESCRICAO", 410},
                            Coluna{"Preço", "VALOR", 80}, Coluna{"Unid.", "UNIDADE", 80}, Coluna{"Marca", "MARCA", 200}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    AddFiltrosEstoque(c, {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, kEstDescricao},
                          {"Cód. Interno", "ID", "PR.ID", TpFltr_Inteiro, kEstId},
                          {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto, kEstCodigoBarra},
                          {"Nro. Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto, kEstFabricante},
                          {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto, kEstMarca},
                          {"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, kEstReferencia},
                          {"Unidade", "UNIDADE", "PU.DESCRICAO", TpFltr_Texto, kEstUnidade},
                          {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto, kEstObservacao}});
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoPreco(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                   bool pCalculaEstoque)
{
    Q_UNUSED(pCalculaEstoque);
    const Saldo s = ModoSaldo(pEmpresaSaldo);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de produtos");
    QString &lSelect = c.vDefinicao.SQLSelect;
    lSelect.clear();
    if (s.Modo)
        lSelect = BlocoSaldo(pEmpresaSaldo, QStringLiteral("#OUTROS_FILTROS"));
    lSelect += QString(CR) + QStringLiteral("select") + CR +
               QStringLiteral(" Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO, PM.DESCRICAO MARCA, "
                              "PP.VALOR, Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Pr.REFERENCIA") +
               (s.Exibe ? QStringLiteral(", saldo.saldo") : QString()) + CR + QStringLiteral("from PRODUTO Pr") + CR +
               QStringLiteral("inner join PRODUTO_CODIGO_BARRA CB on  (CB.FK_PRODUTO = Pr.ID)") + CR +
               JuncaoPreco(pTabelaPrecoId) + CR +
               QStringLiteral("left  join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)") + CR +
               QStringLiteral("left  join PRODUTO_MARCA   Pm on  (Pr.FK_PRODUTO_MARCA = Pm.ID)");
    QString lStatus = QStringLiteral("(PR.STATUS = 0)");
    if (s.Modo) {
        lSelect += QString(CR) + QStringLiteral("left  join ESTOQUE_TEMP         saldo on (Pr.ID = saldo.PRODUTO_ID)");
        lStatus += QString(CR) + QStringLiteral("and (saldo.saldo > 0)");
    }
    c.vDefinicao.SQLFiltro = ComWhere(pWhere, QStringLiteral(" and (CB.COD_BAR_CAIXA <> 'S') and "),
                                      pWhere.trimmed().isEmpty() ? QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and ") + lStatus
                                                                 : lStatus);
    c.vDefinicao.SQLAgrupamento = QStringLiteral("1,2,4,5,6,8") + (s.Exibe ? QStringLiteral(",9") : QString());
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO,PP.VALOR");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    for (const Coluna &k : {Coluna{"ID", "ID", 70}, kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Nro. Fabricante", "NRO_FABRICANTE", 100}, Coluna{"Descrição", "DESCRICAO", 410},
                            Coluna{"Marca", "MARCA", 200}, Coluna{"Preço", "VALOR", 80}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    if (s.Exibe)
        c.AddColuna(QStringLiteral("Saldo"), QStringLiteral("saldo"), 80);
    AddFiltrosEstoque(c, {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, kEstDescricao},
                          {"Cód. Interno", "ID", "PR.ID", TpFltr_Inteiro, kEstId},
                          {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto, kEstCodigoBarra},
                          {"Nro. Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto, kEstFabricante},
                          {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto, kEstMarca},
                          {"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, kEstReferencia},
                          {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto, kEstObservacao}});
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoCodigoBarraporFornecedor(qint32 pIDFornecedor, const QString &pWhere)
{
    QString C = CondicaoFornecedor(pIDFornecedor, QStringLiteral("Pr.TIPO"));
    if (!pWhere.isEmpty())
        C += QLatin1Char(' ') + pWhere;
    return Texto(Executar(
        {"Consulta de Produtos",
         QStringLiteral("select Pr.ID, PR.REFERENCIA, PR.DESCRICAO, Pr.OBSERVACAO, PM.DESCRICAO MARCA, Pr.ESTOQUE_MAXIMO, "
                        "Max(PrCb.CODIGO_BARRA)CODIGO_BARRA from PRODUTO Pr") +
             CR + QStringLiteral(" left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)") + CR +
             QStringLiteral("left join PRODUTO_FORNECEDOR PF on (Pr.ID = PF.FK_PRODUTO)") + CR +
             QStringLiteral("left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)"),
         C + QStringLiteral(" and (PRCB.COD_BAR_CAIXA <> 'S') and (Pr.STATUS = 0)"), "Pr.DESCRICAO", "CODIGO_BARRA",
         "1,2,3,4,5,6"},
        ColunasFornecedor(),
        {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
         {"Cód. Barras", "CODIGO_BARRA", "PrCb.CODIGO_BARRA", TpFltr_Texto},
         {"Código", "ID", "Pr.ID", TpFltr_Inteiro},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "pr.REFERENCIA", TpFltr_Texto},
         {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto}}));
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco(pWhere);
}

qint32 TPZ_Consulta::Servico(const QString &pWhere)
{
    const QString lTipo = QStringLiteral("TIPO = ") + QString::number(1);
    return Produto(pWhere.isEmpty() ? lTipo : lTipo + QStringLiteral(" and ") + pWhere);
}

// ---- By reference and with grade --------------------------------------------

namespace {

QString JuncoesReferencia(qint32 pTabelaPrecoId)
{
    return Linhas({"from PRODUTO Pr", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)",
                   QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID)") + CR +
                       QStringLiteral("and (PP.FK_TABELA_PRECO = ") + QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)",
                   "left join ESTOQUE_TEMP saldo on (Pr.ID = saldo.PRODUTO_ID)"});
}

void ColunasReferencia(TConsultaGenerica &c, bool pSaldo)
{
    for (const Coluna &k : {kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Nro. Fabricante", "NRO_FABRICANTE", 100}, Coluna{"Descrição", "DESCRICAO", 410},
                            Coluna{"Preço", "VALOR", 80}, Coluna{"Marca", "MARCA", 200}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    if (pSaldo)
        c.AddColuna(QStringLiteral("Saldo"), QStringLiteral("saldo"), 80);
}

// Over the derived table the filters name the outer columns.
void FiltrosReferencia(TConsultaGenerica &c, bool pDerivada)
{
    const auto S = [pDerivada](const char *pCampo, const char *pSQL) {
        return pDerivada ? QString::fromLatin1(pCampo) : QString::fromLatin1(pSQL);
    };
    AddFiltrosEstoque(c, {{"Descrição", "DESCRICAO", S("DESCRICAO", "Pr.DESCRICAO"), TpFltr_Texto, kEstDescricao},
                          {"Referencia", "REFERENCIA", S("REFERENCIA", "PR.REFERENCIA"), TpFltr_Texto, kEstReferencia},
                          {"Código de Barra", "CODIGO_BARRA", S("CODIGO_BARRA", "CB.CODIGO_BARRA"), TpFltr_Texto,
                           kEstCodigoBarra},
                          {"Nro. Fabricante", "NRO_FABRICANTE", S("NRO_FABRICANTE", "PF.NRO_FABRICANTE"), TpFltr_Texto,
                           kEstFabricante},
                          {"Marca", "MARCA", S("MARCA", "PM.DESCRICAO"), TpFltr_Texto, kEstMarca},
                          {"Observação", "OBSERVACAO", S("OBSERVACAO", "Pr.OBSERVACAO"), TpFltr_Texto, kEstObservacao}});
}

// Products and grade records in one list; pReferencia asks for a reference.
QString ComGrade(const QString &pTitulo, qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                 bool pModo, bool pSaldo, bool pReferencia)
{
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    QString &S = c.vDefinicao.SQLSelect;
    if (pModo)
        S = BlocoSaldo(pEmpresaSaldo, QStringLiteral("#OUTROS_FILTROS")) + CR;
    QString lProduto = pReferencia ? kReferencia + QStringLiteral(" AND Pr.STATUS = 0") : QStringLiteral("Pr.STATUS = 0");
    if (pModo)
        lProduto += QString(CR) + QStringLiteral("and (SALDO.saldo > 0)");
    const QString lSaldo = pSaldo ? QStringLiteral(", saldo") : QString();
    S += Linhas({QStringLiteral("select id, referencia, descricao, observacao, valor, MARCA, NRO_FABRICANTE, CODIGO_BARRA") +
                     lSaldo + QStringLiteral(" from ("),
                 "select",
                 QStringLiteral("  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR, PM.DESCRICAO MARCA , "
                                "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA") +
                     (pSaldo ? QStringLiteral(", saldo.SALDO saldo") : QString()),
                 JuncoesReferencia(pTabelaPrecoId),
                 QStringLiteral("where (CB.COD_BAR_CAIXA <> 'S') and ") +
                     (pWhere.trimmed().isEmpty() ? QString() : pWhere + QStringLiteral(" and ")) + lProduto,
                 QStringLiteral("Group by 1,2,3,4,5,6") + (pSaldo ? QStringLiteral(",9") : QString()), "union",
                 "select distinct", "      PG.id, PG.REFERENCIA, PG.DESCRICAO, PG.OBSERVACAO, PP.VALOR,",
                 QStringLiteral("      PM.DESCRICAO MARCA , Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, max(Null) CODIGO_BARRA") +
                     (pSaldo ? QStringLiteral(", 0") : QString()),
                 "from produto_grade pg ", "inner join PRODUTO_GRADE_VALOR pp on (PP.FK_PRODUTO_GRADE = Pg.ID)",
                 "left join PRODUTO_GRADE_FORNECEDOR PF on (PF.FK_PRODUTO_GRADE = Pg.ID)",
                 "left join PRODUTO_MARCA PM on (Pg.FK_PRODUTO_MARCA = PM.ID)",
                 QStringLiteral("where (Pg.STATUS =0) and ") + (pReferencia ? kReferencia + QStringLiteral(" and ") : QString()) +
                     QStringLiteral("(PP.FK_TABELA_PRECO = ") + QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                 "Group by 1,2,3,4,5,6)"});
    c.vDefinicao.SQLOrdem = QStringLiteral("3,4");
    c.vDefinicao.FieldResult = QStringLiteral("REFERENCIA");
    ColunasReferencia(c, pSaldo);
    FiltrosReferencia(c, true);
    return Texto(c.Execute(nullptr));
}

}  // namespace

QString TPZ_Consulta::ProdutoReferencia(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                        bool pCalculaEstoque)
{
    Q_UNUSED(pCalculaEstoque);
    const Saldo s = ModoSaldo(pEmpresaSaldo);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de produtos");
    QString &S = c.vDefinicao.SQLSelect;
    if (s.Modo)
        S = BlocoSaldo(pEmpresaSaldo, QStringLiteral("#OUTROS_FILTROS"));
    S += QString(CR) + Linhas({"SELECT",
                               QStringLiteral("  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, Pr.OBSERVACAO, PP.VALOR,PM.DESCRICAO MARCA, "
                                              "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA") +
                                   (s.Exibe ? QStringLiteral(", saldo.SALDO saldo") : QString()),
                               JuncoesReferencia(pTabelaPrecoId)});
    QString lBase = kReferencia + QStringLiteral(" AND Pr.STATUS = 0");
    if (s.Modo)
        lBase += QString(CR) + QStringLiteral("and (Saldo.saldo > 0)");
    c.vDefinicao.SQLFiltro = pWhere.trimmed().isEmpty() ? kSemCaixa + QStringLiteral(" and ") + lBase
                                                        : pWhere + QStringLiteral(" and ") + kSemCaixa +
                                                              QStringLiteral(" and ") + lBase;
    c.vDefinicao.SQLAgrupamento = QStringLiteral("1,2,3,4,5,6") + (s.Exibe ? QStringLiteral(",9") : QString());
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO,PP.VALOR");
    c.vDefinicao.FieldResult = QStringLiteral("REFERENCIA");
    ColunasReferencia(c, s.Exibe);
    FiltrosReferencia(c, false);
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoReferenciaComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo,
                                                bool pCalculaEstoque)
{
    Q_UNUSED(pCalculaEstoque);
    const Saldo s = ModoSaldo(pEmpresaSaldo);
    return ComGrade(QStringLiteral("Consulta de produtos"), pTabelaPrecoId, pWhere, pEmpresaSaldo, s.Modo, s.Exibe, true);
}

QString TPZ_Consulta::ProdutoComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo)
{
    return ComGrade(QStringLiteral("Consulta de produtos e Grade de produtos"), pTabelaPrecoId, pWhere, pEmpresaSaldo,
                    ApenasComEstoque(SaldoConsultar()), false, false);
}

// ---- With the stock of each company -----------------------------------------

namespace {

struct TEmpresaSaldo {
    qint32 Id;
    QString Fantasia;
};

// The active companies whose balances are shown, read on a transaction of their
// own; pSomente restricts them to one (negative: all).
QList<TEmpresaSaldo> EmpresasDoSaldo(qint32 pSomente, bool pSomenteLeitura, bool pEspaco)
{
    std::unique_ptr<TAbsTransaction> t(pSomenteLeitura ? new TAbsTransactionReadOnly(TBaseDadosPadrao::BD())
                                                       : new TAbsTransaction(TBaseDadosPadrao::BD()));
    TAbsQuery q(t.get());
    QList<TEmpresaSaldo> r;
    t->StartTransaction();
    try {
        QString lSQL = QStringLiteral("select ID, Fantasia from cadastro") + CR +
                       QStringLiteral(" where (chk_empresa = 'S') ") + CR +
                       (pEspaco ? QStringLiteral("   and (status = ") : QStringLiteral("   and (status =")) +
                       QString::number(1) + QLatin1Char(')');
        if (pSomente >= 0)
            lSQL += QString(CR) + QStringLiteral("  and (id = ") + QString::number(pSomente) + QLatin1Char(')');
        q.SQL().SetText(lSQL);
        q.Open();
        while (!q.Eof()) {
            r.append({q.FieldByName(QStringLiteral("ID")).AsInteger(), q.FieldByName(QStringLiteral("FANTASIA")).AsString()});
            q.Next();
        }
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    return r;
}

void ColunasEmpresas(TConsultaGenerica &c, const QList<TEmpresaSaldo> &pEmpresas)
{
    for (const TEmpresaSaldo &e : pEmpresas)
        c.AddColuna(e.Fantasia, QStringLiteral("SaldoEmpresa") + QString::number(e.Id), 100);
}

// The balances of the listed companies and, with no company given, of company 0.
struct SaldosEmpresas {
    QList<TEmpresaSaldo> Empresas;
    bool Zero = false;   // company 0's balance joined too
    bool Restringe = false;
    QString Bloco;
    QStringList Itens, ItensGrade, Juncoes, Externos;
};

SaldosEmpresas MontarSaldos(qint32 pEmpresaSaldo, const QString &pAlias)
{
    const TConsultaSaldoEstoque s = SaldoConsultar();
    SaldosEmpresas r;
    r.Restringe = ApenasComEstoque(s);
    if (s == TCSE_TodosExibeSaldo || s == TCSE_ApenasComEstoqueExibeSaldo || s == TCSE_TodosExibeSaldoTodas)
        r.Empresas = EmpresasDoSaldo(s == TCSE_TodosExibeSaldoTodas || pEmpresaSaldo == 0 ? -1 : pEmpresaSaldo, false,
                                     false);
    const auto Juntar = [&](qint32 n) {
        const QString k = QString::number(n);
        r.Itens << pAlias.arg(k);
        r.ItensGrade << QStringLiteral("(0) SaldoEmpresa") + k;
        r.Juncoes << QStringLiteral("left join ESTOQUE_TEMP saldo") + k + QStringLiteral(" on (Pr.ID = saldo") + k +
                         QStringLiteral(".PRODUTO_ID and saldo") + k + QStringLiteral(".EMPRESA_ID = ") + k +
                         QLatin1Char(')');
    };
    QStringList lIds;
    if (pEmpresaSaldo == 0 && !r.Empresas.isEmpty()) {
        r.Zero = true;
        Juntar(0);
    }
    for (const TEmpresaSaldo &e : r.Empresas) {
        Juntar(e.Id);
        r.Externos << QStringLiteral(",SaldoEmpresa") + QString::number(e.Id);
        lIds << QString::number(e.Id);
    }
    // The restriction reads the balance of the company given; under setting 3 no
    // column lists it, so its balance is joined on its own.
    if (r.Restringe && r.Empresas.isEmpty()) {
        Juntar(pEmpresaSaldo);
        r.ItensGrade.removeLast();
        r.Itens.removeLast();
        if (pEmpresaSaldo != 0)
            lIds << QString::number(pEmpresaSaldo);
    }
    if (!r.Empresas.isEmpty() || r.Restringe) {
        // Company 0 has its own call; the others one each, all forced to run (an
        // open cursor fetches one row only).
        QStringList lPartes;
        if (pEmpresaSaldo == 0)
            lPartes << QStringLiteral("select result from SP_GET_PRODUTO_SALDO_MULTI(0, 0, 0,0, '', 0,0, '', '', "
                                      "0,0,0,#OUTROS_FILTROS)");
        if (!lIds.isEmpty())
            lPartes << QStringLiteral("select max(result) from (select (select result from SP_GET_PRODUTO_SALDO_MULTI(C.id, "
                                      "0, 0,0, '', 0,0, '', '', 0,0,0,#OUTROS_FILTROS)) result") +
                           CR + QStringLiteral("from cadastro c") + CR + QStringLiteral("where c.id in (") +
                           lIds.join(QStringLiteral(", ")) + QStringLiteral("))");
        r.Bloco = QStringLiteral("/*<executar_antes>") + CR + lPartes.join(QString(CR) + QStringLiteral("union") + CR) +
                  QStringLiteral(";</executar_antes>*/");
    }
    return r;
}

QString CondicaoSaldo(const SaldosEmpresas &s, qint32 pEmpresaSaldo)
{
    return s.Restringe ? QString(CR) + QStringLiteral("and (SALDO") + QString::number(pEmpresaSaldo) +
                             QStringLiteral(".saldo > 0)")
                       : QString();
}

QString ComItens(const QStringList &pItens)
{
    QString r;
    for (const QString &i : pItens)
        r += QString(CR) + QLatin1Char(',') + i;
    return r;
}

const QString kProdCB = QStringLiteral("  left join (Select Max(CB.codigo_barra) codigo_barra, CB.fk_produto from "
                                       "PRODUTO_CODIGO_BARRA CB where COD_BAR_CAIXA <> 'S' group by 2) ProdCB on "
                                       "(ProdCB.fk_produto = pr.ID)");

// The company balances' joins, after the statement's own.
QString JuncoesSaldo(const SaldosEmpresas &s)
{
    return s.Juncoes.isEmpty() ? QString() : QString(CR) + s.Juncoes.join(CR);
}

// The balances' pre-statement, when there is one, before the statement.
QString ComBloco(const SaldosEmpresas &s, const QString &pSelect)
{
    return s.Bloco.isEmpty() ? pSelect : s.Bloco + CR + pSelect;
}

// The stock-by-reference lookups: products with a reference, their columns and the
// balance of each company listed.
SaldosEmpresas SaldosReferencia(qint32 pEmpresaSaldo)
{
    return MontarSaldos(pEmpresaSaldo, QStringLiteral("(SALDO%1.saldo) SaldoEmpresa%1"));
}

void ColunasReferenciaSaldo(TConsultaGenerica &c, const SaldosEmpresas &s)
{
    for (const Coluna &k : {Coluna{"ID", "ID", 30}, kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Descrição", "DESCRICAO", 410}, Coluna{"Valor Venda", "VALOR_VENDA", 100}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    ColunasEmpresas(c, s.Empresas);
}

QString CondicaoReferenciaSaldo(const SaldosEmpresas &s, qint32 pEmpresaSaldo)
{
    return kReferencia + QStringLiteral(" AND PR.STATUS =0") + CondicaoSaldo(s, pEmpresaSaldo);
}

// Over the derived table the filters name the outer columns.
void FiltrosReferenciaSaldo(TConsultaGenerica &c, bool pDerivada)
{
    const auto S = [pDerivada](const char *pCampo, const char *pSQL) {
        return pDerivada ? QString::fromLatin1(pCampo) : QString::fromLatin1(pSQL);
    };
    AddFiltrosEstoque(c, {{"ID", "ID", S("ID", "Pr.ID"), TpFltr_Texto, kEstId},
                          {"Referência", "REFERENCIA", S("REFERENCIA", "Pr.REFERENCIA"), TpFltr_Texto, kEstReferencia},
                          {"Descrição", "DESCRICAO", S("DESCRICAO", "Pr.DESCRICAO"), TpFltr_Texto, kEstDescricao},
                          {"Código de Barra", "CODIGO_BARRA", S("CODIGO_BARRA", "ProdCb.CODIGO_BARRA"), TpFltr_Texto,
                           kEstCodigoBarra}});
}

}  // namespace

QString TPZ_Consulta::ProdutoEmpresaEstoque(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID)
{
    const TConsultaSaldoEstoque s = SaldoConsultar();
    TConsultaGenerica c;
    c.SetPaginada(true);
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Produtos");
    for (const Coluna &k : {Coluna{"ID", "ID", 30}, kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Descrição", "DESCRICAO", 410}, Coluna{"Unid.", "UNIDADE", 80},
                            Coluna{"Valor Venda", "VALOR_VENDA", 100}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    QString &S = c.vDefinicao.SQLSelect;
    S = Linhas({"select", " pr.id ID", ",Pr.referencia REFERENCIA", ",ProdCb.codigo_barra CODIGO_BARRA",
                ",pr.descricao DESCRICAO", ",pr.OBSERVACAO OBSERVACAO", ",pm.DESCRICAO MARCA", ",pp.valor VALOR_VENDA",
                ",PU.DESCRICAO UNIDADE"});
    if (ApenasComEstoque(s)) {
        S += QString(CR) + QStringLiteral(",(coalesce((select SALDO from SP_GET_PRODUTO_SALDO(") +
             QString::number(pEmpresaSaldo) + QStringLiteral(", Pr.ID, 0, 0)),0)) SALDO");
        if (s == TCSE_ApenasComEstoqueExibeSaldo)
            c.AddColuna(QStringLiteral("Estoque"), QStringLiteral("SALDO"), 80);
        c.SetPaginadaOnFiltroDinamico([](TAbsQuery *q) { return q->FieldByName(QStringLiteral("SALDO")).AsFloat() > 0; });
    } else if (s == TCSE_TodosExibeSaldo || s == TCSE_TodosExibeSaldoTodas) {
        const QList<TEmpresaSaldo> lEmpresas = EmpresasDoSaldo(s == TCSE_TodosExibeSaldoTodas ? -1 : pEmpresaSaldo, true, true);
        for (const TEmpresaSaldo &e : lEmpresas)
            S += QString(CR) + QStringLiteral(",(select SALDO from SP_GET_PRODUTO_SALDO(") + QString::number(e.Id) +
                 QStringLiteral(", Pr.ID)) SaldoEmpresa") + QString::number(e.Id);
        ColunasEmpresas(c, lEmpresas);
    }
    S += QString(CR) + Linhas({"  from produto pr", kProdCB,
                               pWhere.contains(QStringLiteral("FK_FORNECEDOR"))
                                   ? QStringLiteral("  left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)")
                                   : QString(),
                               "  left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)",
                               "  left join PRODUTO_UNIDADE PU on (PU.ID = pr.FK_PRODUTO_UNIDADE)",
                               pTabelaPrecoID != 0
                                   ? QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and "
                                                    "PP.FK_TABELA_PRECO = ") +
                                         QString::number(pTabelaPrecoID) + QLatin1Char(')')
                                   : QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and "
                                                    "PP.FK_TABELA_PRECO = (select p.FK_TABELA_PRECO from PARAMETROS p))")});
    c.vDefinicao.SQLFiltro = pWhere.trimmed().isEmpty() ? QStringLiteral("(PR.STATUS = 0)")
                                                        : pWhere + QStringLiteral(" and (PR.STATUS = 0)");
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO");
    c.vDefinicao.FieldResult = QStringLiteral("CODIGO_BARRA");
    AddFiltrosEstoque(c, {{"ID", "ID", "Pr.ID", TpFltr_Inteiro, kEstId},
                          {"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, kEstReferencia},
                          {"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, kEstDescricao},
                          {"Código de Barra", "CODIGO_BARRA", "ProdCb.CODIGO_BARRA", TpFltr_Texto, kEstCodigoBarra},
                          {"Unidade", "UNIDADE", "PU.Descricao", TpFltr_Texto, kEstUnidade},
                          {"Observação", "OBSERVACAO", "pr.OBSERVACAO", TpFltr_Texto, kEstObservacao}});
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, qint32 pEmpresaSaldo)
{
    const SaldosEmpresas s = SaldosReferencia(pEmpresaSaldo);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Produtos com Saldo de Estoque");
    ColunasReferenciaSaldo(c, s);
    QString S = Linhas({"select", " pr.id ID", ",Pr.referencia REFERENCIA", ",ProdCb.codigo_barra CODIGO_BARRA",
                        ",pr.descricao DESCRICAO", ",pp.valor VALOR_VENDA"}) +
                ComItens(s.Itens);
    S += QString(CR) + Linhas({"  from produto pr", kProdCB, "  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)",
                               pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR"))
                                   ? QStringLiteral("  left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)")
                                   : QString()}) +
         JuncoesSaldo(s);
    c.vDefinicao.SQLSelect = ComBloco(s, S);
    const QString lCondicao = CondicaoReferenciaSaldo(s, pEmpresaSaldo);
    c.vDefinicao.SQLFiltro = pWhere.trimmed().isEmpty() ? lCondicao : pWhere + QStringLiteral(" and ") + lCondicao;
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO");
    c.vDefinicao.FieldResult = QStringLiteral("REFERENCIA");
    FiltrosReferenciaSaldo(c, false);
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, qint32 pEmpresaSaldo)
{
    const SaldosEmpresas s = SaldosReferencia(pEmpresaSaldo);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Produtos");
    ColunasReferenciaSaldo(c, s);
    const bool lFornecedor = pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR"));
    const QString lCondicao = CondicaoReferenciaSaldo(s, pEmpresaSaldo);
    // The grade part is priced in the caller's price table when the condition names one.
    QString lTabelaGrade;
    if (pWhere.contains(QStringLiteral("(PP.FK_TABELA_PRECO ="))) {
        const int i = pWhere.toUpper().indexOf(QStringLiteral("(PP.FK_TABELA_PRECO ="));
        QString lCopia = pWhere.mid(i, 35);
        const int f = lCopia.indexOf(QLatin1Char(')'));
        if (f >= 0) {
            lCopia = lCopia.left(f + 1);
            if (!lCopia.trimmed().isEmpty())
                lTabelaGrade = QStringLiteral(" and ") + lCopia;
        }
    }
    QString S = QStringLiteral("select ID, REFERENCIA, CODIGO_BARRA, OBSERVACAO, DESCRICAO, MARCA, VALOR_VENDA") +
                s.Externos.join(QString()) + QStringLiteral(" FROM (");
    S += QString(CR) + Linhas({"select", " pr.id ID", ",Pr.referencia REFERENCIA", ",Pr.observacao OBSERVACAO",
                               ",ProdCb.codigo_barra CODIGO_BARRA", ",pr.descricao DESCRICAO", ",pm.descricao MARCA",
                               ",pp.valor VALOR_VENDA"}) +
         ComItens(s.Itens);
    S += QString(CR) + Linhas({"  from produto pr", kProdCB, "  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID)",
                               "   left join PRODUTO_MARCA  PM on (Pr.FK_PRODUTO_MARCA = Pm. ID)",
                               lFornecedor ? QStringLiteral("  left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)")
                                           : QString()}) +
         JuncoesSaldo(s);
    S += QString(CR) + QStringLiteral("where ") +
         (pWhere.trimmed().isEmpty() ? lCondicao : pWhere + QStringLiteral(" and ") + lCondicao);
    const QStringList lGrade = s.ItensGrade;
    S += QString(CR) + Linhas({QString(), "union", "select distinct",
                               QStringLiteral(" PG.id, PG.REFERENCIA, PG.OBSERVACAO, Null CODIGO_BARRA, PG.DESCRICAO, "
                                              "PM.DESCRICAO MARCA, PP.VALOR VALOR_VENDA") +
                                   ComItens(lGrade),
                               "from produto_grade pg", "inner join PRODUTO_GRADE_VALOR pp on (PP.FK_PRODUTO_GRADE = Pg.ID)",
                               "left join PRODUTO_MARCA PM on (Pg.FK_PRODUTO_MARCA = Pm.ID)",
                               lFornecedor ? QStringLiteral("left join PRODUTO_GRADE_FORNECEDOR PF on (PF.FK_PRODUTO_GRADE = Pg.ID)")
                                           : QString(),
                               QStringLiteral("where ") + kReferencia + QStringLiteral(" AND Pg.STATUS =0") +
                                   lTabelaGrade,
                               ")"});
    c.vDefinicao.SQLSelect = ComBloco(s, S);
    c.vDefinicao.SQLOrdem = QStringLiteral("DESCRICAO");
    c.vDefinicao.FieldResult = QStringLiteral("REFERENCIA");
    FiltrosReferenciaSaldo(c, true);
    AddFiltrosEstoque(c, {{"Observação", "OBSERVACAO", "OBSERVACAO", TpFltr_Texto, kEstObservacao}});
    return Texto(c.Execute(nullptr));
}

QString TPZ_Consulta::ProdutoEmpresaEstoqueProdutoPreco(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID)
{
    const SaldosEmpresas s = MontarSaldos(pEmpresaSaldo, QStringLiteral("max(SALDO%1.saldo) SaldoEmpresa%1"));
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de produtos com Saldo de Estoque");
    for (const Coluna &k : {Coluna{"ID", "ID", 70}, kColReferencia100, Coluna{"Código de Barra", "CODIGO_BARRA", 100},
                            Coluna{"Nro. Fabricante", "NRO_FABRICANTE", 100}, Coluna{"Descrição", "DESCRICAO", 410},
                            Coluna{"Marca", "MARCA", 200}, Coluna{"Preço", "VALOR", 80}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    ColunasEmpresas(c, s.Empresas);
    QString S = Linhas({"select Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, PM.DESCRICAO MARCA, PP.VALOR, "
                        "Max(PF.NRO_FABRICANTE)NRO_FABRICANTE"}) +
                ComItens(s.Itens) + CR + QStringLiteral(",Pr.REFERENCIA REFERENCIA");
    S += QString(CR) + Linhas({"from PRODUTO Pr", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)",
                               "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                               "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)",
                               pTabelaPrecoID != 0 ? QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID  "
                                                                    "and PP.FK_TABELA_PRECO = ") +
                                                         QString::number(pTabelaPrecoID) + QLatin1Char(')')
                                                   : QStringLiteral("  left join PRODUTO_PRECO  PP on (PP.FK_PRODUTO = Pr.ID )")}) +
         JuncoesSaldo(s);
    c.vDefinicao.SQLSelect = ComBloco(s, S);
    const QString lCondicao = kSemCaixa + QStringLiteral(" and Pr.STATUS = 0") + CondicaoSaldo(s, pEmpresaSaldo);
    c.vDefinicao.SQLFiltro = pWhere.trimmed().isEmpty() ? lCondicao : pWhere + QStringLiteral(" and ") + lCondicao;
    c.vDefinicao.SQLAgrupamento = QStringLiteral("1,2,4,5,") + QString::number(7 + s.Itens.size());
    c.vDefinicao.SQLOrdem = QStringLiteral("Pr.DESCRICAO,PP.VALOR");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    AddFiltrosEstoque(c, {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, kEstDescricao},
                          {"Cód. Interno", "ID", "PR.ID", TpFltr_Inteiro, kEstId},
                          {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto, kEstCodigoBarra},
                          {"Nro. Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto, kEstFabricante},
                          {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto, kEstMarca},
                          {"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto, kEstReferencia}});
    return Texto(c.Execute(nullptr));
}

// ---- Kits, lists, meals and small registers ---------------------------------

qint32 TPZ_Consulta::ProdutoKit(const QString &pTitulo)
{
    return Inteiro(Executar(
        {TConsultaGenerica::PadronizaCaptionComESCPraSair(TituloOu(pTitulo, QStringLiteral("Consulta - Produto Kit"))),
         Linhas({"Select Distinct ProdKit.*, (Prod.DESCRICAO) LKP_PRODUTO", "from PRODUTO_KIT ProdKit",
                 "inner join PRODUTO Prod on (Prod.ID = ProdKit.FK_PRODUTO)",
                 "left join PRODUTO_CODIGO_BARRA PCB on (Prod.ID = PCB.FK_PRODUTO)"}),
         QStringLiteral("(PCB.COD_BAR_CAIXA <> 'S') and ") + FiltroProdutoKit(), "ID", "ID"},
        ColunasProdutoKit(), FiltrosProdutoKit()));
}

QString TPZ_Consulta::ProdutoKitListaVenda(const QString &pTitulo)
{
    return Texto(Executar(
        {TituloOu(pTitulo, QStringLiteral("Consulta - Produto Kit/ Lista de Vendas")),
         Linhas({"select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT from (",
                 "Select Distinct ProdKit.ID, ProdKit.DESCRICAO, 0 Tipo", "From PRODUTO_KIT ProdKit",
                 QStringLiteral("INNER JOIN PRODUTO PROD ON ((PROD.ID = ProdKit.FK_PRODUTO) AND (Not(PROD.TIPO in (") +
                     QString::number(6) + QLatin1Char(',') + QString::number(16) + QStringLiteral("))))"),
                 "union", "Select Distinct ProdLista.ID, ProdLista.DESCRICAO, 1 Tipo", "From PRODUTO_LISTA ProdLista",
                 QStringLiteral("WHERE  ProdLista.TIPO = ") + QString::number(3) + QStringLiteral(" and ProdLista.STATUS  =") +
                     QString::number(0),
                 ")"}),
         QString(), "ID", "RESULT", "1,2,3,4"},
        {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 400}},
        {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

QString TPZ_Consulta::ProdutoListaVenda(const QString &pTitulo)
{
    return Texto(Executar(
        {TConsultaGenerica::PadronizaCaptionComESCPraSair(TituloOu(pTitulo, QStringLiteral("Consulta - Lista de Vendas"))),
         Linhas({"Select Distinct ProdLista.ID, ProdLista.DESCRICAO, 1 Tipo, (lsi.TOTAL_PRODUTO) VALOR",
                 "From PRODUTO_LISTA ProdLista",
                 "left join (select FK_PRODUTO_LISTA, pp.fk_tabela_preco, sum(li.Quantidade)TOTAL_QUANTIDADE, "
                 "sum(li.Quantidade * pp.valor)TOTAL_PRODUTO from PRODUTO_LISTA_ITEM li",
                 "inner join produto_preco pp on (pp.fk_produto = li.fk_produto)",
                 "group by 1,2 ) lsi on (lsi.fk_tabela_preco = ProdLista.FK_TABELA_PRECO and lsi.FK_PRODUTO_LISTA = "
                 "ProdLista.ID)"}),
         QStringLiteral("ProdLista.TIPO = ") + QString::number(3) + QStringLiteral(" and ProdLista.STATUS  =") +
             QString::number(0),
         "ID", "ID"},
        {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Valor", "VALOR", 100}},
        {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoListaImpressao(const QString &pWhere)
{
    const QString lTipo = QStringLiteral("(TIPO = ") + QString::number(0) + QLatin1Char(')');
    return Inteiro(Executar({"Consulta de Lista de Impressão", "select * from PRODUTO_LISTA",
                             pWhere.isEmpty() ? lTipo : QLatin1Char('(') + pWhere + QStringLiteral(") and ") + lTipo,
                             "DESCRICAO", "ID"},
                            {{"Código", "ID", 50}, {"Descrição", "DESCRICAO", 400}},
                            {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ListaCasamento(const QString &pWhere, const QString &pTitulo)
{
    QString f = QStringLiteral("PL.TIPO   = ") + QString::number(8) + CR + QStringLiteral("and PL.STATUS = ") +
                QString::number(0);
    if (!pWhere.isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Listas de Casamento")),
                             "SELECT * FROM PRODUTO_LISTA PL", f, "PL.DESCRICAO", "ID"},
                            {{"ID", "ID", 100}, {"Descrição", "DESCRICAO", 300}, {"Data Evento", "DATA_EVENTO", 150}},
                            {{"Descrição", "DESCRICAO", "PL.DESCRICAO", TpFltr_Texto}, {"ID", "ID", "PL.ID", TpFltr_Inteiro}}));
}

QString TPZ_Consulta::ProdutoDescricao(qint32 pTabelaPrecoId, const QString &pWhere)
{
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and Pr.STATUS = 0");
    return Texto(Executar(
        {"Consulta de produtos",
         Linhas({"select Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA, Pr.OBSERVACAO OBSERVACAO, "
                 "PM.DESCRICAO MARCA, PP.VALOR, Max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                 "from PRODUTO Pr", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)",
                 QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID) and (PP.FK_TABELA_PRECO = ") +
                     QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                 "left join PRODUTO_FORNECEDOR   PF on  (PF.FK_PRODUTO = Pr.ID)",
                 "left join PRODUTO_MARCA        PM on  (Pr.FK_PRODUTO_MARCA = Pm. ID)"}),
         ComWhere(pWhere, QStringLiteral(" and "), lFixo), "Pr.DESCRICAO,PP.VALOR", "DESCRICAO", "1,2,3,5,6,7"},
        {kColunaProdutoId, kColunaCodigoBarra, kColunaFabricante, kColReferencia100, kColunaProdutoDescricao, {"Preço", "VALOR", 80},
         kColunaMarca},
        {{"Referência", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto}, kFiltroProdutoDescricao, kFiltroCodigoInterno,
         kFiltroCodigoBarra, kFiltroFabricante, kFiltroMarca,
         {"Observação", "OBSERVACAO", "Pr.OBSERVACAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoRefeicao(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and OP.STATUS = 0 and OP.TIPO = ") + QString::number(13);
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO,PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA  from "
                 "PRODUTO OP",
                 "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_MARCA        PM on  (OP.FK_PRODUTO_MARCA = Pm. ID)"}),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral("and ") + lFixo, "2", "ID", "1,2,3,4"},
        ColunasProduto(),
        {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
         {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoDepartamento()
{
    return Inteiro(Registro({"Consulta de Departamento", "select * from PRODUTO_DEPARTAMENTO", QString(), "ID", "ID"},
                            QStringLiteral("DESCRICAO"), QStringLiteral("ID")));
}

qint32 TPZ_Consulta::EstoqueDepartamento()
{
    return Inteiro(Executar({"Consulta de Localização", "select StqDpto.* from ESTOQUE_DEPARTAMENTO StqDpto", QString(),
                             "StqDpto.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"SubGrupo", "DESCRICAO", 200}},
                            {{"Descrição", "DESCRICAO", "StqDpto.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "StqDpto.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ProdutoLaboratorio(const QString &pTitulo)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Laboratório")), "select * from PRODUTO_MARCA",
                             QString(), "DESCRICAO", "CODIGO"},
                            {{"Código", "ID", 53}, {"Código ABC Farma", "CODIGO", 100}, {"Descrição", "DESCRICAO", 260}},
                            {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto},
                             {"Código ABC Farma", "CODIGO", "CODIGO", TpFltr_Inteiro},
                             {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Laboratorio()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}
