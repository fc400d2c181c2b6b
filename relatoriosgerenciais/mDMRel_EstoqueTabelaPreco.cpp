/*
 * Builds the product price reports from shared pieces of SQL. Each output operation first
 * prepares: it composes one of four statements, passes it to PrepararSQL, sets the parameters and
 * adjusts items of the layout; only then does it show the report or write the file. The filter and
 * table fields are shared state and must be set beforehand. Colunas, Juncoes and Gerar apply the
 * same test to a price table, above 0 meaning chosen, so that columns, joins and parameters agree.
 */
#include "relatoriosgerenciais/mDMRel_EstoqueTabelaPreco.h"

#include <QColor>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

const char *const kSintetico = "ppRep_EstoquePrecoTabelaSintetico";
const char *const kZelnarNfe = "ppRep_SinteticoZelnarNfe";
// Indexed by the model number minus one, so the order here must follow models 1, 2 and 3.
const char *const kAnaliticos[] = {"ppRep_EstoquePrecoTabelaAnalitico", "ppRep_EstoquePrecoTabelaAnaliticoModelo2",
                                   "ppRep_EstoquePrecoTabelaAnaliticoMod3"};
const char *const kCaptionSintetico = "estoque - preço por tabela - sintetico";
const char *const kCaptionAnalitico = "estoque - preco por tabela - analítico";

// A subquery instead of a join, so a product with several barcodes does not multiply its rows.
// Only codes marked 'N' in COD_BAR_CAIXA are shown, and a product with none gets null.
const char *const kCodBarra =
    "(Select first 1 PCB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA PCB where Pro.ID = PCB.FK_PRODUTO and "
    "PCB.COD_BAR_CAIXA='N') AS CODIGO_BARRA";
// Brings in the :EMPRESA parameter, so a statement that uses this column needs Gerar to set it.
const char *const kSaldo = "COALESCE((SELECT SALDO FROM SP_GET_PRODUTO_SALDO(:EMPRESA, Pro.ID)), 0) AS SALDO_ATUAL";
// The ELSE also takes a null origin, which matches none of the WHEN values.
const char *const kOrigem =
    "CASE PF.ORIGEM_MERCADORIA WHEN 0 THEN 'Nacional' WHEN 1 THEN 'Import. Direta' WHEN 2 THEN 'Estrangeira' "
    "ELSE 'Outros' END AS ORIGEM";

// The unit value of the product in the last order (highest id) of that order kind: 1 purchase, 0 sale.
QString Ultimo(int pTipo, const char *pNome)
{
    // The subquery yields one value per product and turns a missing order into 0, so a product
    // never bought or sold stays in the list.
    return QStringLiteral("COALESCE((SELECT FIRST 1 PI.VALOR_UNITARIO FROM PEDIDO_ITEM PI "
                          "INNER JOIN PEDIDO P ON (P.ID = PI.FK_PEDIDO) INNER JOIN TIPO_PEDIDO TPD ON "
                          "(TPD.ID = P.FK_TIPO_PEDIDO) WHERE PI.FK_PRODUTO = Pro.ID AND TPD.TIPO = %1 "
                          "ORDER BY P.ID DESC), 0) AS %2")
        .arg(pTipo)
        .arg(QLatin1String(pNome));
}

// These aliases are used by the filter and by the joins that follow, so this block must come
// first. A product with several PRODUTO_FORNECEDOR rows is joined once for each; DISTINCT merges
// the results only where every selected column is equal, so two different manufacturer numbers
// give two lines.
const char *const kJuncoesProduto =
    "FROM PRODUTO Pro\r"
    "LEFT JOIN PRODUTO_SUBGRUPO PSG ON (PSG.ID = Pro.FK_PRODUTO_SUBGRUPO)\r"
    "LEFT JOIN PRODUTO_GRUPO PG ON (PG.ID = PSG.FK_PRODUTO_GRUPO)\r"
    "LEFT JOIN PRODUTO_FORNECEDOR PFo ON (PFo.FK_PRODUTO = Pro.ID)\r";
// A product without a fiscal record, or whose record has no ICMS entry, is not listed.
const char *const kJuncoesFiscais =
    "LEFT JOIN CADASTRO Forn ON (Forn.ID = PFo.FK_FORNECEDOR)\r"
    "LEFT JOIN CLASSIFICACAO_FISCAL CLF ON (CLF.ID = Pro.FK_CLASSIFICACAO_FISCAL)\r"
    "INNER JOIN PRODUTO_FISCAL PF ON (PF.FK_PRODUTO = Pro.ID)\r"
    "INNER JOIN ICMS ON (ICMS.ID = PF.FK_ICMS)\r";

}  // namespace

TDMRel_EstoqueTabelaPreco::TDMRel_EstoqueTabelaPreco(TComponent *AOwner, TAbsDataBase *pBase)
    : TDMRel_Padrao(AOwner, QStringLiteral("Pipe"), pBase)
{
}

// Collects the terms joined by the TPZ_DataBase helpers and returns them without the WHERE, which
// the callers write themselves. They can do so without a check because the term on Pro.TIPO is
// added whatever the filters hold.
QString TDMRel_EstoqueTabelaPreco::MontarFiltro() const
{
    QString f;
    const auto Nro = [&f](const char *c, qint32 v) { TPZ_DataBase::FiltraNro(f, QLatin1String(c), double(v), Igual); };
    if (FProdutoID != 0)
        Nro("Pro.ID", FProdutoID);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Pro.TIPO"), 1.0, Diferente);
    if (FGrupoID != 0)
        Nro("PG.ID", FGrupoID);
    if (FSubGrupoID != 0)
        Nro("PSG.ID", FSubGrupoID);
    if (!FNroFabricante.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, QStringLiteral("PFo.NRO_FABRICANTE"), FNroFabricante, TStringFiltro::IgualA);
    if (!FReferencia.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, QStringLiteral("Pro.REFERENCIA"), FReferencia, TStringFiltro::IgualA);
    // Here 0 is a value to filter by, so -1 stands for no filter.
    if (FStatus != -1)
        Nro("Pro.STATUS", FStatus);
    if (!FCodBarra.trimmed().isEmpty()) {
        // The products that hold the typed barcode, among all of theirs.
        QString lCodigo;
        // The condition is built apart in lCodigo because it belongs inside the EXISTS and not
        // among the outer terms. EXISTS keeps one row per product, and it finds a product by any
        // of its codes, even one the CODIGO_BARRA column does not show.
        TPZ_DataBase::FiltraStr(lCodigo, QStringLiteral("PCBF.CODIGO_BARRA"), FCodBarra.trimmed());
        TPZ_DataBase::Filtro(f, QStringLiteral("EXISTS (SELECT 1 FROM PRODUTO_CODIGO_BARRA PCBF WHERE "
                                               "PCBF.FK_PRODUTO = Pro.ID AND ") +
                                    lCodigo + QLatin1Char(')'));
    }
    return f;
}

// Every price column exists, empty for a table not chosen: the layouts name them all.
QString TDMRel_EstoqueTabelaPreco::Colunas(int pTabelas, bool pCoalesce) const
{
    QString s;
    // Covers the first three tables, which share one shape of two columns each. The fourth has
    // three columns and is handled below.
    for (int n = 1; n <= pTabelas && n <= 3; ++n) {
        // pCoalesce matters only for table 1: when false, a product without a price there gives
        // null instead of 0, while tables 2 and 3 give 0 either way. Both branches must yield the
        // same number of columns in the same order, since OrdemPor sorts by position.
        if (FTabela[n - 1] > 0)
            s += (pCoalesce || n > 1 ? QStringLiteral(",\rCOALESCE(PP%1.VALOR, 0) AS VALOR%1")
                                     : QStringLiteral(",\rPP%1.VALOR AS VALOR%1"))
                     .arg(n) +
                 QStringLiteral(", TP%1.DESCRICAO AS TABELA%1").arg(n);
        else
            s += QStringLiteral(",\rCAST(NULL AS NUMERIC(18,4)) AS VALOR%1, CAST(NULL AS VARCHAR(100)) AS TABELA%1").arg(n);
    }
    if (pTabelas < 4)
        return s;
    // VALOR4 is the margin in percent and LKP_VALOR4 the same margin in money. With a cost of 80
    // and a price of 100 they are 100 * 100 / 80 - 100 = 25 and 100 - 80 = 20. The test for a cost
    // above 0 prevents a division by zero, and without a cost or a price both columns are 0.
    if (FTabela[3] > 0)
        s += QStringLiteral(",\rCASE WHEN COALESCE(Pro.CUSTO, 0) > 0 AND COALESCE(PP4.VALOR, 0) > 0 THEN "
                            "((PP4.VALOR * 100) / Pro.CUSTO) - 100 ELSE 0 END AS VALOR4,\r"
                            "CASE WHEN COALESCE(Pro.CUSTO, 0) > 0 AND COALESCE(PP4.VALOR, 0) > 0 THEN "
                            "PP4.VALOR - Pro.CUSTO ELSE 0 END AS LKP_VALOR4, TP4.DESCRICAO AS TABELA4");
    else
        s += QStringLiteral(",\rCAST(NULL AS NUMERIC(18,4)) AS VALOR4, CAST(NULL AS NUMERIC(18,4)) AS LKP_VALOR4, "
                            "CAST(NULL AS VARCHAR(100)) AS TABELA4");
    return s;
}

// Adds the PPn and TPn aliases that Colunas reads, for chosen tables only. The table is matched
// inside the left join, so a product without a price in it is still listed. Each :TABELAn written
// here must receive its value in Gerar.
QString TDMRel_EstoqueTabelaPreco::Juncoes(int pTabelas) const
{
    QString s;
    for (int n = 1; n <= pTabelas; ++n)
        if (FTabela[n - 1] > 0)
            s += QStringLiteral("LEFT JOIN PRODUTO_PRECO PP%1 ON (PP%1.FK_PRODUTO = Pro.ID AND PP%1.FK_TABELA_PRECO = "
                                ":TABELA%1)\r"
                                "LEFT JOIN TABELA_PRECO TP%1 ON (TP%1.ID = PP%1.FK_TABELA_PRECO)\r")
                     .arg(n);
    return s;
}

// The select lists are DISTINCT, so the order names a column of the list by its position.
QString TDMRel_EstoqueTabelaPreco::OrdemPor(int pColunaCodBarras, int pColunaDescricao, int pColunaReferencia,
                                            int pColunaFabricante) const
{
    // The array follows the order of TOrdem, not that of the parameters, because FOrdem is its
    // index. The synthetic statement passes 5, 6, 3, 4; with TOrd_Referencia, which is 2, c[2] is
    // 3 and the result is ORDER BY 3, its REFERENCIA column. Inserting a column in a select list
    // means correcting the positions in its call.
    const int c[] = {pColunaDescricao, pColunaFabricante, pColunaReferencia, pColunaCodBarras};
    return QStringLiteral("\rORDER BY %1").arg(c[int(FOrdem)]);
}

// Leaves out the fiscal joins, so products without a fiscal record appear here although the
// analytic models drop them.
QString TDMRel_EstoqueTabelaPreco::MontarSQLSintetico() const
{
    return QStringLiteral("select distinct PG.DESCRICAO AS GRUPO, PSG.DESCRICAO AS SUBGRUPO, Pro.REFERENCIA, "
                          "PFo.NRO_FABRICANTE,\r") +
           QLatin1String(kCodBarra) + QStringLiteral(",\rPro.DESCRICAO, COALESCE(Pro.CUSTO, 0) AS CUSTO, ") +
           QLatin1String(kSaldo) + QStringLiteral(",\r") + Ultimo(1, "ULTIMOVALORCOMPRA") + QStringLiteral(",\r") +
           Ultimo(0, "ULTIMOVALORVENDA") + Colunas(4, true) + QStringLiteral("\r") + QLatin1String(kJuncoesProduto) +
           Juncoes(4) + QStringLiteral("Where \r") + MontarFiltro() + OrdemPor(5, 6, 3, 4);
}

// Price 1 is requested without COALESCE, so a product missing from that table shows an empty price
// and not 0. The open cost period, the one with no DATA_FIN, supplies the average cost, or 0 when
// the company has none.
QString TDMRel_EstoqueTabelaPreco::MontarSQLAnalitico() const
{
    return QStringLiteral("select distinct Pro.ID, PG.DESCRICAO AS GRUPO, PSG.DESCRICAO AS SUBGRUPO, Pro.REFERENCIA, "
                          "PFo.NRO_FABRICANTE,\r") +
           QLatin1String(kCodBarra) +
           QStringLiteral(",\rPro.DESCRICAO AS PRODUTO, Pro.ITENS_CAIXA, Pro.PESO_LIQUIDO, Pro.PESO_BRUTO, ") +
           QLatin1String(kSaldo) + QStringLiteral(",\rCOALESCE(Pro.CUSTO, 0) AS CUSTO, CLF.CLASSIFICACAO AS NCM, ") +
           QLatin1String(kOrigem) +
           QStringLiteral(",\rPF.IPI_PERCENTUAL, PF.PIS_CST, PF.COFINS_CST, ICMS.DESCRICAO AS ICMS, PF.ICMS_CST_INTERNO, "
                          "PF.FK_BL_DESC_INTERNO AS VEND_EST_BL, PF.ICMS_CST_INTERESTADUAL, "
                          "PF.FK_BL_DESC_INTERESTADUAL AS VEND_INTEST_BL,\r"
                          "Pro.OBSERVACAO,\r"
                          // The company's current average cost, as the product's stock page shows it.
                          "COALESCE((SELECT FIRST 1 CM.CM_SEM_IMPOSTO FROM CUSTO_MEDIO CM WHERE CM.FK_PRODUTO = Pro.ID "
                          "AND CM.DATA_FIN IS NULL AND CM.FK_EMPRESA = :EMPRESA), 0) AS CUSTO_MEDIO,\r"
                          "PE.ESTOQUE_MINIMO, Pro.DATA_CADASTRO, Forn.RAZAO_SOCIAL,\r") +
           Ultimo(1, "ULTIMOVALORCOMPRA") + QStringLiteral(",\r") + Ultimo(0, "ULTIMOVALORVENDA") + Colunas(4, false) +
           QStringLiteral("\r") + QLatin1String(kJuncoesProduto) + QLatin1String(kJuncoesFiscais) +
           QStringLiteral("LEFT JOIN PRODUTO_ESTOQUE PE ON (PE.FK_PRODUTO = Pro.ID)\r") + Juncoes(4) +
           QStringLiteral("Where \r") + MontarFiltro() + OrdemPor(6, 7, 4, 5);
}

// The manufacturer number closes the list so that the order by it has its column.
QString TDMRel_EstoqueTabelaPreco::MontarSQLAnaliticoMod2() const
{
    // Joins price table 1 directly instead of through Juncoes, so :TABELA1 is in the text even
    // when no table is chosen. The statement has no :EMPRESA, as it shows no balance.
    return QStringLiteral("SELECT DISTINCT Pro.ID, Pro.REFERENCIA,\r") + QLatin1String(kCodBarra) +
           QStringLiteral(",\rPro.DESCRICAO AS PRODUTO, CLF.CLASSIFICACAO AS NCM, PP1.VALOR AS VALOR1, "
                          "PFo.NRO_FABRICANTE\r") +
           QLatin1String(kJuncoesProduto) + QLatin1String(kJuncoesFiscais) +
           QStringLiteral("LEFT JOIN PRODUTO_ESTOQUE PE ON (PE.FK_PRODUTO = Pro.ID)\r"
                          "LEFT JOIN PRODUTO_PRECO PP1 ON (PP1.FK_PRODUTO = Pro.ID AND PP1.FK_TABELA_PRECO = :TABELA1)\r"
                          "WHERE \r") +
           MontarFiltro() + OrdemPor(3, 4, 2, 7);
}

QString TDMRel_EstoqueTabelaPreco::MontarSQLAnaliticoMod3() const
{
    // The company term is kept apart from the product filter and placed before it. Since it tests
    // CFI in the WHERE, the left join to CADASTRO_FISCAL acts as an inner one: a product whose
    // fiscal group has no row for this company is not listed.
    QString lEmpresa;
    TPZ_DataBase::FiltraNro(lEmpresa, QStringLiteral("CFI.FK_CADASTRO"), double(FEmpresaID), Igual);
    const QString lColunas = Colunas(4, true);
    // The manufacturer number is column 20: ten columns come before the prices, and Colunas adds
    // nine whether or not the tables are chosen, two for each of the first three and three for the
    // fourth.
    return QStringLiteral("select distinct Pro.ID, Pro.REFERENCIA,\r") + QLatin1String(kCodBarra) +
           QStringLiteral(",\rPro.DESCRICAO AS PRODUTO, ") + QLatin1String(kSaldo) +
           QStringLiteral(", COALESCE(Pro.CUSTO, 0) AS CUSTO, ") + QLatin1String(kOrigem) +
           QStringLiteral(",\rPF.ICMS_CST_INTERNO, PF.ICMS_CST_INTERESTADUAL,\r"
                          "COALESCE((SELECT AVG(PI.VALOR_UNITARIO) FROM PEDIDO_ITEM PI INNER JOIN PEDIDO P ON "
                          "(P.ID = PI.FK_PEDIDO) INNER JOIN TIPO_PEDIDO TPD ON (TPD.ID = P.FK_TIPO_PEDIDO) "
                          "WHERE PI.FK_PRODUTO = Pro.ID AND TPD.TIPO = 0), 0) AS VALORVENDAMEDIA") +
           lColunas + QStringLiteral(", PFo.NRO_FABRICANTE\r") + QLatin1String(kJuncoesProduto) +
           QLatin1String(kJuncoesFiscais) +
           QStringLiteral("LEFT JOIN CADASTRO_FISCAL CFI ON (CFI.FK_PRODUTO_FISCAL_GRUPO = PF.FK_PRODUTO_FISCAL_GRUPO)\r") +
           Juncoes(4) + QStringLiteral("Where ") + lEmpresa + QStringLiteral(" and \r") + MontarFiltro() +
           OrdemPor(3, 4, 2, 20);
}

// Must run after PrepararSQL, since it fills the parameters of the statement already in the query.
// A table that is not chosen is skipped because Juncoes wrote no parameter for it.
void TDMRel_EstoqueTabelaPreco::Gerar()
{
    Query()->ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(FEmpresaID);
    for (int n = 1; n <= 4; ++n)
        if (FTabela[n - 1] > 0)
            Query()->ParamByName(QStringLiteral("TABELA%1").arg(n)).SetAsInteger(FTabela[n - 1]);
}

// Looks for items named by the prefix and a number from 1 to 4, such as Lbl_Tabela2. An item the
// layout lacks is passed over, and the title of a table not chosen keeps its text.
void TDMRel_EstoqueTabelaPreco::Titulos(const QString &pLayout, const QString &pPrefixo)
{
    TRelatorio &r = Layout(pLayout);
    for (int n = 1; n <= 4; ++n) {
        auto *i = dynamic_cast<TRelItemDados *>(r.ItemPorNome(pPrefixo + QString::number(n)));
        if (!i || FTabela[n - 1] <= 0)
            continue;
        const QString lDescricao = Procurar(FTabela[n - 1], QStringLiteral("TABELA_PRECO"), QStringLiteral("DESCRICAO"));
        i->SetTexto(n == 4 ? QStringLiteral("MarkUp ") + lDescricao : lDescricao);
    }
}

void TDMRel_EstoqueTabelaPreco::TituloTabelaSintetico()
{
    Titulos(QLatin1String(kSintetico), QStringLiteral("ppLbl_Tabela"));
}

void TDMRel_EstoqueTabelaPreco::TituloTabelaAnalitico()
{
    Titulos(QLatin1String(kAnaliticos[0]), QStringLiteral("Lbl_Tabela"));
}

void TDMRel_EstoqueTabelaPreco::TituloTabelaAnaliticoMod3()
{
    Titulos(QLatin1String(kAnaliticos[2]), QStringLiteral("ppLbl_PTabela"));
}

// FZebrado starts false, so the first line is white, and it flips after each call.
void TDMRel_EstoqueTabelaPreco::Zebrar(TRelItem *Sender)
{
    if (auto *f = dynamic_cast<TRelForma *>(Sender))
        f->SetPreenchimento(FZebrado ? QColor(228, 228, 228) : QColor(Qt::white));
    FZebrado = !FZebrado;
}

void TDMRel_EstoqueTabelaPreco::ppLbl_EmpresaPrint(TRelItem *Sender)
{
    auto *lRotulo = dynamic_cast<TRelItemDados *>(Sender);
    if (!lRotulo)
        return;
    // The name comes from the company in DadosGerais, not from the FEmpresaID filter.
    const qint32 lEmpresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    lRotulo->SetTexto(Procurar(lEmpresa, QStringLiteral("CADASTRO"), QStringLiteral("FANTASIA")));
}

// The handler captures this object, which must therefore still exist while the report prints. A
// layout without the shape is left alone.
void TDMRel_EstoqueTabelaPreco::LigarZebra(const QString &pLayout)
{
    if (TRelItem *i = Layout(pLayout).ItemPorNome(QStringLiteral("ppShape_Zebra")))
        i->BeforePrint = [this](TRelItem *s) { Zebrar(s); };
}

void TDMRel_EstoqueTabelaPreco::PrepararSintetico(const QString &pLayout)
{
    PrepararSQL(MontarSQLSintetico());
    Gerar();
    TRelatorio &r = Layout(pLayout);
    const char *const kTotais[] = {"ppDBCalc_Valor1", "ppDBCalc_Valor2", "ppDBCalc_Valor3", "ppDBCalc_Valor4"};
    // Sets visibility both ways, so a total hidden for one run returns when its table is chosen
    // for the next.
    for (int n = 0; n < 4; ++n)
        if (TRelItem *i = r.ItemPorNome(QLatin1String(kTotais[n])))
            i->SetVisivel(FTabela[n] > 0);
    TituloTabelaSintetico();
    LigarZebra(pLayout);
}

// Checks the model before touching the query or a layout, so false means nothing was prepared. On
// true, pModelo - 1 is a valid index into kAnaliticos, which both callers rely on.
bool TDMRel_EstoqueTabelaPreco::PrepararAnalitico(int pModelo)
{
    if (pModelo < 1 || pModelo > 3)
        return false;
    if (pModelo == 1) {
        PrepararSQL(MontarSQLAnalitico());
        Gerar();
        TituloTabelaAnalitico();
        LigarZebra(QLatin1String(kAnaliticos[0]));
    } else if (pModelo == 2) {
        PrepararSQL(MontarSQLAnaliticoMod2());
        // Gerar is not used for this model because it would set :EMPRESA, which the statement does
        // not have. The table is set even at 0, as its parameter is always in the text.
        Query()->ParamByName(QStringLiteral("TABELA1")).SetAsInteger(FTabela[0]);
    } else {
        PrepararSQL(MontarSQLAnaliticoMod3());
        Gerar();
        TituloTabelaAnaliticoMod3();
        if (TRelItem *i = Layout(QLatin1String(kAnaliticos[2])).ItemPorNome(QStringLiteral("ppLbl_Empresa")))
            i->BeforePrint = [this](TRelItem *s) { ppLbl_EmpresaPrint(s); };
    }
    return true;
}

void TDMRel_EstoqueTabelaPreco::GerarSintetico()
{
    PrepararSintetico(QLatin1String(kSintetico));
    Visualizar(Layout(QLatin1String(kSintetico)), QString::fromUtf8(kCaptionSintetico));
}

void TDMRel_EstoqueTabelaPreco::GerarSinteticoZelnarNfe()
{
    PrepararSintetico(QLatin1String(kZelnarNfe));
    LigarZebra(QLatin1String(kZelnarNfe));
    Visualizar(Layout(QLatin1String(kZelnarNfe)), QStringLiteral("cadastro produto - sintetico"));
}

QString TDMRel_EstoqueTabelaPreco::GerarArquivoSintetico(const QString &pPasta, TExportarRel pFormato)
{
    PrepararSintetico(QLatin1String(kSintetico));
    return Arquivo(Layout(QLatin1String(kSintetico)), QString::fromUtf8(kCaptionSintetico), pPasta, pFormato);
}

QString TDMRel_EstoqueTabelaPreco::GerarArquivoSinteticoZelnarNfe(const QString &pPasta, TExportarRel pFormato)
{
    PrepararSintetico(QLatin1String(kZelnarNfe));
    LigarZebra(QLatin1String(kZelnarNfe));
    return Arquivo(Layout(QLatin1String(kZelnarNfe)), QStringLiteral("cadastro produto - sintetico"), pPasta, pFormato);
}

void TDMRel_EstoqueTabelaPreco::GerarAnalitico(int pModelo)
{
    if (!PrepararAnalitico(pModelo)) {
        delete this;
        return;
    }
    Visualizar(Layout(QLatin1String(kAnaliticos[pModelo - 1])), QString::fromUtf8(kCaptionAnalitico));
}

QString TDMRel_EstoqueTabelaPreco::GerarArquivoAnalitico(const QString &pPasta, TExportarRel pFormato, int pModelo)
{
    if (!PrepararAnalitico(pModelo)) {
        delete this;
        return QString();
    }
    return Arquivo(Layout(QLatin1String(kAnaliticos[pModelo - 1])), QString::fromUtf8(kCaptionAnalitico), pPasta, pFormato);
}
