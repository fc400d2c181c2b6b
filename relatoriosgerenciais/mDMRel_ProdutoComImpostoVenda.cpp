/*
 * Turns the filter fields into one Firebird select and a set of captions, then hands both to the
 * viewer or to a file. MontarSQL composes the text, takes the conditions from MontarFiltro and
 * stores it in the inherited query; MontarTitulos writes the same choices into the layout's
 * labels. Gerar and GerarArquivo run the two in that order and hand over last, since the module
 * belongs to the viewer from then on. The stock option decides several parts together: the
 * procedure block, the balance join, the balance condition and the printed column.
 */
#include "relatoriosgerenciais/mDMRel_ProdutoComImpostoVenda.h"

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pedido/uT_Pedido.h"
#include "relatoriosgerenciais/uT_TextosRelatorios.h"

namespace {

const char *const kLayout = "ppRep_ProdutoComImpostoVenda";
const char *const kCaption = "Produto C/ Imposto para Venda";

// The stock options that compute the balance, and those that only list by it.
bool Calcula(qint32 pEstoque)
{
    // Options 1 and 4 keep positive balances, 2 and 5 negative ones; 4 and 5 print the figure too,
    // and 3 prints it without a condition.
    return pEstoque >= 3 && pEstoque <= 5;
}

}  // namespace

TDMRel_ProdutoComImpostoVenda::TDMRel_ProdutoComImpostoVenda(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("ppDBpln_ProdutoComImpostoVenda"), pBase)
{
}

qint32 TDMRel_ProdutoComImpostoVenda::ClienteConsumidor(TAbsDataBase *pBase)
{
    // A missing row becomes the text 0, and toInt gives 0 for text that is no number, so the
    // caller tests for 0.
    return TPZ_String::VariantToStr(pBase->GetLookup(Variant(QStringLiteral("CONSUMIDOR")), QStringLiteral("RAZAO_SOCIAL"),
                                                     QStringLiteral("CADASTRO"), QStringLiteral("ID"),
                                                     QStringLiteral("CHK_CLIENTE = 'S'")),
                                    QStringLiteral("0"))
        .toInt();
}

bool TDMRel_ProdutoComImpostoVenda::EscolheFinalidade(TAbsDataBase *pBase, qint32 pCliente)
{
    // Customer 0 answers false before the lookup; a row that is missing or not flagged as a
    // customer gives empty text, which is not J, so it answers false as well.
    return pCliente != 0 &&
           TPZ_String::VariantToStr(pBase->GetLookup(pCliente, QStringLiteral("ID"), QStringLiteral("CADASTRO"),
                                                     QStringLiteral("FISICA_JURIDICA"), QStringLiteral("CHK_CLIENTE = 'S'")),
                                    QString()) == QLatin1String("J");
}

QString TDMRel_ProdutoComImpostoVenda::MontarFiltro() const
{
    // An ID of 0 means no restriction and adds nothing. The aliases used here (prod, prodSubG,
    // saldo) are those of MontarSQL's joins, so a renamed alias has to change in both.
    QString f;
    const auto Nro = [&f](const char *c, qint32 v) { TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual); };
    // EXISTS tests the supplier without joining it, so a product with two rows for that supplier
    // is still listed once.
    if (FFornecedorID != 0) {
        QString lFornecedor;
        TPZ_DataBase::FiltraNro(lFornecedor, QStringLiteral("forn.FK_FORNECEDOR"), double(FFornecedorID), Igual);
        TPZ_DataBase::Filtro(f, QStringLiteral("EXISTS ( SELECT FIRST 1 forn.FK_FORNECEDOR FROM PRODUTO_FORNECEDOR forn "
                                               "WHERE prod.ID = forn.FK_PRODUTO AND ") +
                                    lFornecedor + QStringLiteral(" )"));
    }
    // The group is reached through the product's subgroup; a product without a subgroup has a null
    // group here and drops out once a group is chosen.
    if (FGrupoID != 0)
        Nro("prodSubG.FK_PRODUTO_GRUPO", FGrupoID);
    if (FSubGrupoID != 0)
        Nro("prod.FK_PRODUTO_SUBGRUPO", FSubGrupoID);
    if (FMarcaID != 0)
        Nro("prod.FK_PRODUTO_MARCA", FMarcaID);
    if (FTamanhoID != 0)
        Nro("prod.FK_PRODUTO_TAMANHO", FTamanhoID);
    if (FCorID != 0)
        Nro("prod.FK_PRODUTO_COR", FCorID);
    if (FStatus == 0 || FStatus == 1)
        Nro("prod.STATUS", FStatus);
    // coalesce counts a product without a row in ESTOQUE_TEMP as balance 0, so it fails both > 0
    // and < 0. These tests need the saldo join, which MontarSQL adds for options other than 0.
    if (FEstoque == 1 || FEstoque == 4)
        TPZ_DataBase::Filtro(f, QStringLiteral("(coalesce(saldo.SALDO,0) > 0)"));
    if (FEstoque == 2 || FEstoque == 5)
        TPZ_DataBase::Filtro(f, QStringLiteral("(coalesce(saldo.SALDO,0) < 0)"));
    if (!FProdutoIDs.isEmpty())
        TPZ_DataBase::FiltraNros(f, QStringLiteral("prod.ID"), &FProdutoIDs);
    return f;
}

QString TDMRel_ProdutoComImpostoVenda::MontarSQL()
{
    // 0 asks for the company's configured group. Without a configuration it stays 0, and the inner
    // join on PRODUTO_FISCAL then looks for group 0.
    qint32 lGrupoFiscal = FProdutoGrupoFiscal;
    if (lGrupoFiscal == 0 && GSysCfg())
        lGrupoFiscal = GSysCfg()->Empresa(FEmpresaID)->Fiscal()->ProdutoGrupoFiscal;
    const auto N = [](qint32 v) { return QString::number(v); };
    QString s;
    // The block is written ahead of the select, inside an SQL comment. A status other than 0 or 1
    // is passed as -1, so status 2 sends -1 and MontarFiltro adds no status condition.
    if (FEstoque != 0)
        s = QStringLiteral("/*<executar_antes>execute procedure SP_GET_PRODUTO_SALDO_MULTI(%1, %2, %3, %4, '', %5, 0, '', "
                           "'', %6, %7, %8, '');</executar_antes>*/\r")
                .arg(N(FEmpresaID), N(FGrupoID), N(FSubGrupoID), N(FMarcaID),
                     N(FStatus == 0 || FStatus == 1 ? FStatus : -1), N(FFornecedorID), N(FCorID), N(FTamanhoID));
    // The -- notes run to the end of their line, so the \r after each has to stay or the note
    // would swallow the columns behind it. ORDER BY 3 below counts columns: the description is
    // third, and a column added before it would change the order.
    s += QStringLiteral(
             "SELECT\r"
             "-- Informações de PRODUTO\r"
             "prod.ID AS PRODUTO_ID,\r"
             "(SELECT FIRST 1 pcb.CODIGO_BARRA FROM PRODUTO_CODIGO_BARRA pcb WHERE pcb.FK_PRODUTO = prod.ID ORDER BY "
             "pcb.ID) AS CODIGO_BARRAS_PROD,\r"
             "prod.DESCRICAO AS PRODUTO_DESCRICAO,\r"
             "-- NCM e CEST\r"
             "clf.CLASSIFICACAO AS NCM, cest.CODIGO AS CEST,\r"
             "-- Informações fiscais\r"
             "cfop.CFOP AS CFOP, imposto.R_FCP_VALOR AS FCP_VALOR, imposto.R_SUBS_TRIB_VALOR AS ST_VALOR,\r"
             "imposto.R_FCP_ST_VALOR AS FCP_ST_VALOR, prodFisc.ICMS_CST_INTERNO AS ICMS_INTERNO_CST,\r"
             "imposto.R_ICMS_PERCENTUAL AS ICMS_INTERNO_PERCENTUAL, imposto.R_ICMS_VALOR AS ICMS_INTERNO_VALOR,\r"
             "imposto.R_PIS_CST AS PIS_CST, imposto.R_PIS_ALIQUOTA AS PIS_ALIQUOTA, imposto.R_PIS_VALOR AS PIS_VALOR,\r"
             "imposto.R_COFINS_CST AS COFINS_CST, imposto.R_COFINS_ALIQUOTA AS COFINS_ALIQUOTA,\r"
             "imposto.R_COFINS_VALOR AS COFINS_VALOR, imposto.R_IPI_CST AS IPI_CST,\r"
             "ROUND(imposto.R_IPI_PERCENTUAL, 1) AS IPI_PERCENTUAL, imposto.R_IPI_VALOR AS IPI_VALOR,\r"
             "-- RTC\r"
             "imposto.R_RTC_CST || ' / ' || imposto.R_RTC_CCLASSTRIB AS CST_CCLASSTRIB,\r"
             "imposto.R_CBS_PERCENTUAL AS CBS_PERCENTUAL, imposto.R_CBS_VALOR AS CBS_VALOR,\r"
             "imposto.R_IBS_MUN_PERCENTUAL AS IBS_MUN_PERCENTUAL, imposto.R_IBS_MUN_VALOR AS IBS_MUN_VALOR,\r"
             "imposto.R_IBS_UF_PERCENTUAL AS IBS_UF_PERCENTUAL, imposto.R_IBS_UF_VALOR AS IBS_UF_VALOR,\r"
             "imposto.R_IS_VALOR AS ISEL_VALOR,\r"
             "-- Totalizadores\r"
             // The invoice-item answer carries the item's total with its taxes under this name.
             "prodPrec.VALOR AS VALOR, imposto.R_TOTAL_ITEM_RTC AS VALOR_COM_IMPOSTO,\r") +
         (Calcula(FEstoque) ? QStringLiteral("coalesce(saldo.SALDO, 0) AS ESTOQUE\r")
                            : QStringLiteral("'' AS ESTOQUE\r")) +
         QStringLiteral("FROM PRODUTO prod\r"
                        "INNER JOIN PRODUTO_PRECO prodPrec ON (prodPrec.FK_PRODUTO = prod.ID)\r"
                        "INNER JOIN PRODUTO_FISCAL prodFisc ON (prodFisc.FK_PRODUTO = prod.ID AND "
                        "prodFisc.FK_PRODUTO_FISCAL_GRUPO = ") +
         N(lGrupoFiscal) +
         QStringLiteral(")\r"
                        "LEFT JOIN GET_IMPOSTOS_NOTA_FISCAL(\r") +
         N(FEmpresaID) + QStringLiteral(",\r") + N(FClienteID) +
         QStringLiteral(",\r(SELECT FIRST 1 tipo.ID FROM TIPO_PEDIDO tipo WHERE tipo.tipo = 0)"
                        ",\r") +
         N(FFinalidade) +
         QStringLiteral(",\rprod.ID,\rprodPrec.VALOR,\r1,\r0,\r0,\r0,\r0,\r"
                        "COALESCE(prodFisc.IPI_PERCENTUAL, 0),\r0) imposto ON 1=1\r"
                        "LEFT JOIN CLASSIFICACAO_FISCAL clf ON (clf.ID = prod.FK_CLASSIFICACAO_FISCAL)\r"
                        "LEFT JOIN CEST cest ON (cest.ID = prod.FK_CEST)\r"
                        "LEFT JOIN CFOP cfop ON (cfop.ID = imposto.R_FK_CFOP)\r"
                        "LEFT JOIN PRODUTO_SUBGRUPO prodSubG ON (prodSubG.ID = prod.FK_PRODUTO_SUBGRUPO)\r");
    // Joined left, so a product the procedure wrote no balance for stays in the list.
    if (FEstoque != 0)
        s += QStringLiteral("LEFT JOIN ESTOQUE_TEMP saldo ON (saldo.PRODUTO_ID = prod.ID)\r");
    // The price table test is there whatever is chosen, which is why the other conditions can
    // follow with AND.
    s += QStringLiteral("WHERE prodPrec.FK_TABELA_PRECO = ") + N(FTabelaPrecoID);
    const QString f = MontarFiltro();
    if (!f.isEmpty())
        s += QStringLiteral("\rAND ") + f;
    s += QStringLiteral("\rORDER BY 3");
    PrepararSQL(s);
    return s;
}

void TDMRel_ProdutoComImpostoVenda::MontarTitulos()
{
    const auto Lookup = [this](qint32 pId, const char *pTabela, const char *pCampo, const char *pCondicao = nullptr) {
        return Procurar(pId, QLatin1String(pTabela), QLatin1String(pCampo),
                        pCondicao ? QLatin1String(pCondicao) : QString());
    };
    const QString l = QLatin1String(kLayout);
    SetRotulo(l, QStringLiteral("ppLkp_Empresa"),
              FEmpresaID != 0 ? Lookup(FEmpresaID, "CADASTRO", "RAZAO_SOCIAL", "CHK_EMPRESA = 'S'")
                              : QStringLiteral("Todas as Empresas"));
    SetRotulo(l, QStringLiteral("ppLkp_Estoque"), Calcula(FEstoque) ? QStringLiteral("ESTOQUE: ") : QString());
    QStringList lPartes;
    // left(40) cuts the name alone, not the caption before it, so a long name leaves room for the
    // other parts of the line.
    if (FClienteID != 0)
        lPartes << QStringLiteral("Cliente: ") + Lookup(FClienteID, "CADASTRO", "RAZAO_SOCIAL", "CHK_CLIENTE = 'S'").left(40);
    if (FFornecedorID != 0)
        lPartes << QStringLiteral("Fornecedor: ") +
                       Lookup(FFornecedorID, "CADASTRO", "RAZAO_SOCIAL", "CHK_FORNECEDOR = 'S'").left(40);
    if (FGrupoID != 0)
        lPartes << QStringLiteral("Grupo: ") + Lookup(FGrupoID, "PRODUTO_GRUPO", "DESCRICAO");
    if (FSubGrupoID != 0)
        lPartes << QStringLiteral("Subgrupo: ") + Lookup(FSubGrupoID, "PRODUTO_SUBGRUPO", "DESCRICAO");
    if (FMarcaID != 0)
        lPartes << QStringLiteral("Marca: ") + Lookup(FMarcaID, "PRODUTO_MARCA", "DESCRICAO");
    if (FTamanhoID != 0)
        lPartes << QStringLiteral("Tamanho: ") + Lookup(FTamanhoID, "PRODUTO_TAMANHO", "TAMANHO");
    if (FCorID != 0)
        lPartes << QStringLiteral("Cor: ") + Lookup(FCorID, "PRODUTO_COR", "DESCRICAO");
    // Purpose 3 is still in development: it says nothing.
    if (FFinalidade >= 0 && FFinalidade <= 4 && FFinalidade != 3)
        lPartes << QStringLiteral("Finalidade: ") + PedidoTextos::Finalidade().value(FFinalidade);
    // The stock text takes the status as a suffix: status 0 adds ativos, 1 adds inativos, another
    // value leaves it as it is. It goes last, even when no filter was chosen.
    QString lEstoque = TextosRelatorios::ProdutoEstoqueSubTitulo().value(FEstoque);
    if (FStatus == 0)
        lEstoque += QStringLiteral(" ativos");
    else if (FStatus == 1)
        lEstoque += QStringLiteral(" inativos");
    lPartes << lEstoque;
    SetRotulo(l, QStringLiteral("ppLkp_SubTitulo"), lPartes.join(QStringLiteral(" | ")));
}

void TDMRel_ProdutoComImpostoVenda::Gerar()
{
    MontarSQL();
    MontarTitulos();
    Visualizar(Layout(QLatin1String(kLayout)), QString::fromUtf8(kCaption));
}

QString TDMRel_ProdutoComImpostoVenda::GerarArquivo(const QString &pPasta, TExportarRel pFormato)
{
    MontarSQL();
    MontarTitulos();
    return Arquivo(Layout(QLatin1String(kLayout)), QString::fromUtf8(kCaption), pPasta, pFormato);
}
