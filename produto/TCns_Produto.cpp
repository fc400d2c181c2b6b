/*
 * Builds the SQL of the paged product search from the filter members and dresses the result for
 * display. LimpaFiltro must run first: it gives each filter its neutral value and creates the
 * price table search that RetornaSQL reads. Filters are then set directly or by name through
 * DefinirFiltro, and RetornaSQL joins the columns, the ranking from Relevancia and the conditions
 * from RetornaFiltro into one select. Stock is the exception, since it is tested on the fetched
 * rows through OnFiltroDinamico. AfterOpenDtSet finally turns codes into texts and formats the
 * prices.
 */
#include "produto/TCns_Produto.h"

#include <QLocale>

#include "TAbsDataSetPaginado.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/TCad_TabelaPreco.h"
#include "enums/TFiltraFornPrincipal.h"
#include "enums/TKitProduto.h"
#include "enums/TProdutoConsultaOrdem.h"
#include "enums/TProdutoEstoque.h"
#include "enums/TProdutoOrigem.h"
#include "enums/TSimNao.h"
#include "enums/TStringFiltro.h"

namespace {

// Adds one condition to the where text. Each goes in its own brackets, so one that contains "or"
// cannot change the meaning of its neighbours: "a" and then "b or c" give "(a) and (b or c)". An
// empty condition adds nothing.
void E(QString &pFiltro, const QString &pCondicao)
{
    if (pCondicao.isEmpty())
        return;
    pFiltro += (pFiltro.isEmpty() ? QString() : QStringLiteral("\nand ")) + QLatin1Char('(') + pCondicao + QLatin1Char(')');
}

// A code outside 0 to 2 shows as blank.
QString TextoStatus(const Variant &v)
{
    switch (v.AsInteger()) {
    case 0: return QStringLiteral("Ativo");
    case 1: return QStringLiteral("Inativo");
    case 2: return QStringLiteral("Todos");
    default: return QString();
    }
}

void MostrarStatus(TField *pCampo)
{
    // A result without the column passes a null field here, which is simply skipped. The handler
    // changes only the shown text, so the field keeps its number.
    if (pCampo)
        pCampo->OnGetText = [](TField *Sender, QString &Text, bool) {
            Text = Sender->IsNull() ? QString() : TextoStatus(Sender->AsVariant());
        };
}

}  // namespace

// TCns_Produto

TCns_Produto::TCns_Produto(TBaseOwner AOwner, TAbsDataBase *pBase, QObject *pForm)
    : TBasePesquisaPaginada(AOwner, pBase, pForm)
{
}

// The position in this list is the value stored in Pr.TIPO; the two digits in the text are not.
// "09 - Serviço" stands at position 1, which is why services are excluded by TIPO <> 1, and the
// two "Grade" entries stand at 14 and 16. RetornaFiltro turns a text into its position and
// AfterOpenDtSet does the reverse, so moving an entry would change the meaning of stored products;
// a new one belongs at the end.
const QStringList &TCns_Produto::TextosTipo()
{
    static const QStringList kTextos{
        QStringLiteral("00 - Mercadoria para Revenda"), QStringLiteral("09 - Serviço"),
        QStringLiteral("07 - Material de Uso e Consumo"), QStringLiteral("01 - Matéria Prima"),
        QStringLiteral("02 - Embalagem"), QStringLiteral("03 - Produto em Processo"),
        QStringLiteral("04 - Produto Acabado"), QStringLiteral("05 - Sub Produto"),
        QStringLiteral("06 - Produto Intermediário"), QStringLiteral("08 - Ativo Imobilizado"),
        QStringLiteral("10 - Outros Insumos"), QStringLiteral("99 - Documento Regular"),
        QStringLiteral("00 - Mercadoria para Revenda - Medicamentos"),
        QStringLiteral("00 - Mercadoria para Revenda - Refeição"),
        QStringLiteral("00 - Mercadoria para Revenda - Grade"), QStringLiteral("01 - Materia Prima - Ingredientes"),
        QStringLiteral("04 - Produto Acabado - Grade"), QStringLiteral("00 - Mercadoria para Revenda - Vale Presente")};
    return kTextos;
}

// Gives 0 when the result has no ID column or the current row has no value in it.
qint32 TCns_Produto::CnsID()
{
    TField *f = DtSet()->FindField(QStringLiteral("ID"));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Builds one comparison. The column goes into the SQL as it stands, so it must come from the code
// and not from the user; the text goes through P. With Contem, "CABO" becomes the pattern
// "%CABO%".
QString TCns_Produto::Texto(const QString &pColuna, const QString &pTexto, int pTipo)
{
    switch (pTipo) {
    case Contem:
        return QStringLiteral("%1 like %2").arg(pColuna, P(Variant(QLatin1Char('%') + pTexto + QLatin1Char('%'))));
    case IniciaCom:
        return QStringLiteral("%1 like %2").arg(pColuna, P(Variant(pTexto + QLatin1Char('%'))));
    case TerminaCom:
        return QStringLiteral("%1 like %2").arg(pColuna, P(Variant(QLatin1Char('%') + pTexto)));
    default:  // IgualA and 255
        return QStringLiteral("%1 = %2").arg(pColuna, P(Variant(pTexto)));
    }
}

// Returns the conditions without the word "where". They use the aliases PEsp, PrInf, PsSub and CF,
// so the joins in RetornaSQL must keep those names. A member holding its neutral value from
// LimpaFiltro (0, 255 or empty text, depending on the member) adds no condition.
QString TCns_Produto::RetornaFiltro()
{
    QString f;
    // A text missing from the list gives -1, which is no position in it.
    if (!FProdutoTipo.isEmpty())
        E(f, QStringLiteral("Pr.TIPO = %1").arg(P(Variant(int(TextosTipo().indexOf(FProdutoTipo))))));
    if (FTipo != 255)
        E(f, QStringLiteral("Pr.TIPO = %1").arg(P(Variant(FTipo))));
    if (FTipoRefeicao != 255)
        E(f, QStringLiteral("Pr.TIPO_REFEICAO = %1").arg(P(Variant(FTipoRefeicao))));
    if (FDiferenteTipo != 255)
        E(f, QStringLiteral("Pr.TIPO <> %1").arg(P(Variant(FDiferenteTipo))));
    if (FOrigem == PrOr_Geral)
        E(f, QStringLiteral("Pr.SITE_UTILIZA = 'N'"));
    else if (FOrigem == PrOr_ECommerce)
        E(f, QStringLiteral("Pr.SITE_UTILIZA = 'S'"));
    if (FEspecificacao != 0)
        E(f, QStringLiteral("PEsp.ID = %1").arg(P(Variant(FEspecificacao))));
    // Grade parents, meals and medicines have their own searches; services are never listed.
    if (FFiltraGrade)
        E(f, QStringLiteral("Pr.TIPO <> 14 and Pr.TIPO <> 16"));
    if (!FRestaurante)
        E(f, QStringLiteral("Pr.TIPO <> 13"));
    if (FFiltraMedicamento)
        E(f, QStringLiteral("Pr.TIPO <> 12"));
    // Added on each call, whatever the filters, so the returned text is not empty.
    E(f, QStringLiteral("Pr.TIPO <> 1"));
    if (FID != 0) {
        static const char *kOp[] = {">", ">=", "=", "<=", "<", "<>"};
        // Positions 0 to 5 choose the operator, so 1 means ">="; anything else, including the
        // neutral 255, falls back to equality.
        const char *op = FFiltroNumerico >= 0 && FFiltroNumerico <= 5 ? kOp[FFiltroNumerico] : "=";
        E(f, QStringLiteral("Pr.ID %1 %2").arg(QLatin1String(op), P(Variant(FID))));
    }
    // Barcodes are tested with exists and not with a join, so a product with several matching
    // codes is still listed once.
    const auto CodBarras = [&](int pTipo) {
        if (!FCodigoBarras.isEmpty())
            E(f, QStringLiteral("exists(select 1 from PRODUTO_CODIGO_BARRA CbF where CbF.FK_PRODUTO = Pr.ID and ")
                     + Texto(QStringLiteral("CbF.CODIGO_BARRA"), FCodigoBarras, pTipo) + QLatin1Char(')'));
    };
    // With FFiltro at 255 each text field has its own way of matching; any other value is one way
    // applied to them all. The e-commerce barcode and the kit filter take effect only in this
    // first branch.
    if (FFiltro == 255) {
        if (!FReferencia.isEmpty())
            E(f, Texto(QStringLiteral("Pr.REFERENCIA"), FReferencia, FFiltroReferencia));
        if (!FDescricao.isEmpty())
            E(f, Texto(QStringLiteral("Pr.DESCRICAO"), FDescricao, Contem));
        // Each part between commas is a condition of its own, so "azul, 110v" finds products whose
        // note holds both, in any order. Empty parts are skipped, and so is an empty note, which
        // splits into one empty part.
        for (const QString &lParte : FObservacao.split(QLatin1Char(','))) {
            const QString t = lParte.trimmed();
            if (!t.isEmpty())
                E(f, Texto(QStringLiteral("upper(Pr.OBSERVACAO)"), t.toUpper(), Contem));
        }
        if (!FDescricaoEZelnar.isEmpty())
            E(f, Texto(QStringLiteral("upper(PrInf.DESCRICAO_EZELNAR)"), FDescricaoEZelnar, Contem));
        CodBarras(FFiltroCodBarras);
        if (!FEanEcommerce.isEmpty())
            E(f, QStringLiteral("exists(select 1 from PRODUTO_INFO_ADICIONAIS InfF where InfF.FK_PRODUTO = Pr.ID and ")
                     + Texto(QStringLiteral("InfF.CODIGO_BARRA"), FEanEcommerce, Contem) + QLatin1Char(')'));
        switch (FKitProduto) {
        case TKtPrdt_ProdutoPrincipal:
            E(f, QStringLiteral("Exists (select 1 from PRODUTO_KIT pk where pk.FK_PRODUTO = pr.ID)"));
            break;
        case TKtPrdt_ProdutoPertencente:
            // The left join keeps a kit that has no items yet, so the product heading it is still
            // found.
            E(f, QStringLiteral("Exists (select 1 from PRODUTO_KIT pk left join PRODUTO_KIT_ITEM pki on pk.id = "
                                "pki.FK_PRODUTO_KIT where pk.FK_PRODUTO = pr.ID OR pki.FK_PRODUTO = pr.ID)"));
            break;
        case TKtPrdt_TodosExcetoPrincipal:
            // Looks only among the kit items, so a product that heads one kit and is an item of
            // another is listed too.
            E(f, QStringLiteral("Exists (select 1 from PRODUTO_KIT_ITEM pki where pki.FK_PRODUTO = pr.ID)"));
            break;
        case TKtPrdt_NaoPertencente:
            // The exact opposite of TKtPrdt_ProdutoPertencente: the product neither heads a kit
            // nor is an item of one.
            E(f, QStringLiteral("Not Exists (select 1 from PRODUTO_KIT pk left join PRODUTO_KIT_ITEM pki on pk.id = "
                                "pki.FK_PRODUTO_KIT where pk.FK_PRODUTO = pr.ID OR pki.FK_PRODUTO = pr.ID)"));
            break;
        default:
            break;
        }
    } else {
        if (!FReferencia.isEmpty())
            E(f, Texto(QStringLiteral("Pr.REFERENCIA"), FReferencia, FFiltro));
        if (!FDescricao.isEmpty())
            E(f, Texto(QStringLiteral("Pr.DESCRICAO"), FDescricao, FFiltro));
        // The column is compared upper-cased, so the text is too, or a lower-case word never matches.
        if (!FObservacao.isEmpty())
            E(f, Texto(QStringLiteral("upper(Pr.OBSERVACAO)"), FObservacao.toUpper(), FFiltro));
        if (!FDescricaoEZelnar.isEmpty())
            E(f, Texto(QStringLiteral("upper(PrInf.DESCRICAO_EZELNAR)"), FDescricaoEZelnar, FFiltro));
        CodBarras(FFiltro);
    }
    if (FStatus == 0 || FStatus == 1)
        E(f, QStringLiteral("Pr.STATUS = %1").arg(P(Variant(FStatus))));
    if (FStatusTablet == 0 || FStatusTablet == 1)
        E(f, QStringLiteral("Pr.STATUS_MOBILE = %1").arg(P(Variant(FStatusTablet))));
    if (FProdutoSubGrupo != 0)
        E(f, QStringLiteral("Pr.FK_PRODUTO_SUBGRUPO = %1").arg(P(Variant(FProdutoSubGrupo))));
    // The group is reached through the subgroup, so a product without a subgroup doesn't match any
    // group.
    if (FProdutoGrupo != 0)
        E(f, QStringLiteral("PsSub.FK_PRODUTO_GRUPO = %1").arg(P(Variant(FProdutoGrupo))));
    // A prefix is enough: "8471" finds each classification that begins with those four digits.
    if (!FClassFiscal.trimmed().isEmpty())
        E(f, QStringLiteral("CF.CLASSIFICACAO starting with %1").arg(P(Variant(FClassFiscal.trimmed()))));
    if (FMarca != 0)
        E(f, QStringLiteral("Pr.FK_PRODUTO_MARCA = %1").arg(P(Variant(FMarca))));
    if (FCor != 0)
        E(f, QStringLiteral("Pr.FK_PRODUTO_COR = %1").arg(P(Variant(FCor))));
    if (FTamanho != 0)
        E(f, QStringLiteral("Pr.FK_PRODUTO_TAMANHO = %1").arg(P(Variant(FTamanho))));
    if (FBalanca != 0)
        E(f, QStringLiteral("Pr.CODIGO_PESO = %1").arg(P(Variant(FBalanca))));
    // The price must be equal to the one searched, in at least one table with STATUS 0.
    if (FPreco != 0)
        E(f, QStringLiteral("exists(select 1 from PRODUTO_PRECO PpF join TABELA_PRECO TpF on TpF.ID = PpF.FK_TABELA_PRECO "
                            "where PpF.FK_PRODUTO = Pr.ID and TpF.STATUS = 0 and PpF.VALOR = %1)")
                 .arg(P(Variant(FPreco))));
    if (!FNroSerie.trimmed().isEmpty())
        E(f, QStringLiteral("exists(select 1 from PRODUTO_NRO_SERIE NsF where NsF.FK_PRODUTO = Pr.ID and NsF.NRO_SERIE = %1)")
                 .arg(P(Variant(FNroSerie.trimmed()))));
    if (FCodigoPeso != 0)
        E(f, QStringLiteral("PR.CODIGO_PESO IS NOT NULL"));
    // The cast removes the time of day, so a product registered at any hour of that date matches.
    if (FDataCad != 0)
        E(f, QStringLiteral("cast(Pr.DATA_CADASTRO as date) = %1").arg(P(Variant::FromDate(FDataCad))));
    if (FStatusProducao != 255)
        E(f, QStringLiteral("Pr.PRODUCAO_STATUS = %1").arg(P(Variant(FStatusProducao))));
    if (FRevisao == tSim || FRevisao == tNao)
        E(f, QStringLiteral("Pr.REVISAO = '%1'").arg(FRevisao == tSim ? QLatin1Char('S') : QLatin1Char('N')));
    if (FNotaID != 0)
        E(f, QStringLiteral("EXISTS(SELECT ID FROM NOTA_FISCAL_ITEM WHERE FK_NOTA_FISCAL=%1 AND FK_PRODUTO=PR.ID)")
                 .arg(P(Variant(FNotaID))));
    if (FPedidoID != 0)
        E(f, QStringLiteral("EXISTS(SELECT ID FROM PEDIDO_ITEM WHERE FK_PEDIDO=%1 AND FK_PRODUTO=PR.ID)").arg(P(Variant(FPedidoID))));
    if (FIgnoraEstUnif)
        E(f, QStringLiteral("NOT EXISTS(SELECT ID FROM PRODUTO_CTL_EST_ITEM WHERE FK_PRODUTO=PR.ID)"));
    if (!FUtilizaLojaVirtual.isEmpty())
        E(f, QStringLiteral("Pr.SITE_UTILIZA = %1").arg(P(Variant(FUtilizaLojaVirtual))));
    if (FSiteMercadoStatus >= 0 && FSiteMercadoStatus <= 2)
        E(f, QStringLiteral("Pr.SITEMERCADO_STATUS = %1").arg(P(Variant(FSiteMercadoStatus))));
    // The key is compared as text, so a word can be typed here without a conversion error. "12"
    // finds product 12, but not 120 by its key, and also each description that contains "12".
    if (!FFiltroPadrao.isEmpty())
        E(f, QStringLiteral("cast(Pr.ID as varchar(20)) = %1 or Pr.DESCRICAO like %2")
                 .arg(P(Variant(FFiltroPadrao)), P(Variant(QLatin1Char('%') + FFiltroPadrao + QLatin1Char('%')))));
    return f;
}

// The 500 best key texts holding every word of some group: a whole word (between
// bars) weighs far more than a piece of one, and a shorter text wins a tie. The key
// text is stored upper case, so the words are upper-cased once by the same UPPER
// and found by position: CONTAINING folds the case of every character of every row.
QString TCns_Produto::Relevancia()
{
    // Plain ASCII is upper-cased here, so no row computes it; other letters by the
    // database's own UPPER, the one that made the key text.
    const auto Maiusculas = [this](const QString &w) {
        // One character from 128 up is enough to send the whole word to the database's UPPER.
        bool lAscii = true;
        for (const QChar ch : w)
            lAscii = lAscii && ch.unicode() < 128;
        return lAscii ? QStringLiteral("cast(%1 as varchar(122))").arg(P(Variant(w.toUpper())))
                      : QStringLiteral("upper(cast(%1 as varchar(122)))").arg(P(Variant(w)));
    };
    QStringList lPontos;
    for (const QString &c : FChaveConsulta) {
        const QString w = c.trimmed();
        if (w.isEmpty())
            continue;
        // Each word scores separately and the scores are added. With "CABO" as a whole word and
        // "USB" as a piece, in a key text of 80 characters, the row gets 100000 + 10 - 8 = 100002.
        lPontos << QStringLiteral("case when position(%1 in V.CHAVECONSULTA) > 0 then 100000 "
                                  "when position(%2 in V.CHAVECONSULTA) > 0 then 10 else 0 end")
                       .arg(Maiusculas(QLatin1Char('|') + w + QLatin1Char('|')), Maiusculas(w));
    }
    QStringList lOu;
    // Words of one group must all be present, while one complete group is enough: the groups
    // "CABO", "USB" and "HDMI" alone give "(CABO and USB) or (HDMI)".
    for (const QStringList &g : TParametrosPesquisa::GruposChaves(FChaveConsulta)) {
        QStringList lE;
        for (const QString &w : g)
            lE << QStringLiteral("position(%1 in V.CHAVECONSULTA) > 0").arg(Maiusculas(w));
        lOu << QLatin1Char('(') + lE.join(QStringLiteral(" and ")) + QLatin1Char(')');
    }
    // Without words there is no ranking; RetornaSQL sees the empty text, adds no join and sorts by
    // FOrdem.
    if (lOu.isEmpty())
        return QString();
    // "order by 2" sorts by the points, the second column, before the first 500 are taken. As an
    // inner join it removes each product outside those 500, and the where conditions then narrow
    // what is left, so fewer may be shown.
    return QStringLiteral("inner join (select first 500 V.VW_PRODUTO_ID, ") + lPontos.join(QStringLiteral(" + "))
           + QStringLiteral(" - char_length(V.CHAVECONSULTA) / 10 as PONTOS from VW_PRODUTO_CHAVECONSULTA V where ")
           + lOu.join(QStringLiteral(" or ")) + QStringLiteral(" order by 2 desc) VPC on VPC.VW_PRODUTO_ID = Pr.ID\n");
}

QString TCns_Produto::RetornaSQL()
{
    // Both collections are filled again on each call and must be emptied before the first P, or
    // the values and columns of the previous search would stay in them.
    FParametros.Limpar();
    FColunas.clear();

    // One price column per active table, in key order.
    QList<qint32> lTabelas;
    FCns_TabelaPreco->LimpaFiltro();
    FCns_TabelaPreco->FStatus = 0;
    FCns_TabelaPreco->Abrir();
    for (FCns_TabelaPreco->DtSet()->First(); !FCns_TabelaPreco->DtSet()->Eof(); FCns_TabelaPreco->DtSet()->Next())
        lTabelas << FCns_TabelaPreco->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FCns_TabelaPreco->Fechar();
    qint32 lTabelaVenda = FTabelaPrecoVenda;
    // A negative table means the one from the configuration; 0 is used while no configuration is
    // loaded.
    if (lTabelaVenda < 0)
        lTabelaVenda = GSysCfg() && GSysCfg()->Carregado ? GSysCfg()->Geral()->Venda()->TabelaPrecoId : 0;
    // Position of the sale table among the price columns. With tables 3, 7 and 9 and sale table 7
    // it is 1; a table not in the list gives -1, which max raises to 0, the first column.
    const int lLinhaVenda = std::max<int>(0, int(lTabelas.indexOf(lTabelaVenda)));

    const QString lEmpresa = P(Variant(FEmpresa));
    const QString lTabVenda = P(Variant(lTabelaVenda));
    QString lPrecos;
    QStringList lColPrecos;
    for (int i = 0; i < lTabelas.size(); ++i) {
        // Columns are numbered by position and not by table key, so tables 3 and 7 become
        // VALOR_TABELA0 and VALOR_TABELA1. A product without a price in a table shows 0.
        lColPrecos << QStringLiteral("coalesce(PrPc%1.VALOR, 0) as VALOR_TABELA%1").arg(i);
        lPrecos += QStringLiteral("left join PRODUTO_PRECO PrPc%1 on PrPc%1.FK_PRODUTO = Pr.ID and PrPc%1.FK_TABELA_PRECO = %2\n")
                       .arg(i)
                       .arg(P(Variant(lTabelas[i])));
    }

    // Box barcodes are never shown; with a barcode filter the matching one is, else the greatest.
    const QString lCodBar = QStringLiteral("(select max(CB.CODIGO_BARRA) from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = Pr.ID "
                                           "and coalesce(CB.COD_BAR_CAIXA, 'N') <> 'S'");
    // lCodBar is left without its closing bracket so that the barcode condition can be added
    // inside the same subselect; here it is closed as it is.
    QString lColCodBar = lCodBar + QLatin1Char(')');
    if (!FCodigoBarras.isEmpty() && FFiltroCodBarras != 255)
        lColCodBar = QStringLiteral("coalesce(") + lCodBar + QStringLiteral(" and ")
                     + Texto(QStringLiteral("CB.CODIGO_BARRA"), FCodigoBarras, FFiltroCodBarras) + QStringLiteral("), ")
                     + lColCodBar + QLatin1Char(')');

    // The supplier columns, restricted to the filtered supplier when there is one.
    QString lFornRestr;
    // The same restriction goes into the supplier columns and into the exists condition below, so
    // the values shown come from suppliers that satisfy the filter.
    const bool lFornFiltro = FFornecedor != 0 || !FNroFabricante.isEmpty();
    if (FFornecedor != 0)
        lFornRestr += QStringLiteral(" and PF.FK_FORNECEDOR = ") + P(Variant(FFornecedor));
    if (!FNroFabricante.isEmpty())
        lFornRestr += QStringLiteral(" and upper(PF.NRO_FABRICANTE) like ") + P(Variant(QLatin1Char('%') + FNroFabricante + QLatin1Char('%')));
    // The main supplier flag counts only together with a supplier or manufacturer number.
    if (lFornFiltro && FFornPrincipal == TFltrFrnPrncpl_SomentePrincipal)
        lFornRestr += QStringLiteral(" and PF.PRINCIPAL = 'S'");
    const auto Forn = [&](const char *pColuna) {
        // The max guarantees a single value; a plain subselect would fail for a product with
        // several suppliers.
        return QStringLiteral("(select max(PF.%1) from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = Pr.ID%2)")
            .arg(QLatin1String(pColuna), lFornRestr);
    };

    // AfterOpenDtSet finds its columns by these names, so renaming STATUS, STATUS_MOBILE, TIPO or
    // CUSTO would silently lose their display.
    FColunas << QStringLiteral("Pr.ID") << QStringLiteral("Pr.REFERENCIA") << QStringLiteral("Pr.TIPO")
             << QStringLiteral("Pr.FK_PRODUTO_UNIDADE") << QStringLiteral("Pr.FK_PRODUTO_SUBGRUPO")
             << QStringLiteral("PrUn.DESCRICAO as UNIDADE") << QStringLiteral("PrUn2.DESCRICAO as UNIDADE_CONVERCAO")
             << QStringLiteral("Pr.FK_PRODUTO_MARCA") << QStringLiteral("Pr.FK_PRODUTO_COR")
             << QStringLiteral("PC.DESCRICAO as DESCRICAO_COR") << QStringLiteral("Pr.FK_PRODUTO_TAMANHO")
             << QStringLiteral("PT.TAMANHO as DESCRICAO_TAMANHO") << QStringLiteral("Pr.DESCRICAO")
             << QStringLiteral("Pr.PESO_BRUTO") << QStringLiteral("Pr.PESO_LIQUIDO") << QStringLiteral("Pr.STATUS")
             << QStringLiteral("Pr.OBSERVACAO") << QStringLiteral("Pr.ITENS_CAIXA") << QStringLiteral("Pr.CUSTO")
             << QStringLiteral("Pr.EMBALAGEM_QUANT_ITENS") << QStringLiteral("Mar.DESCRICAO as MARCA")
             << QStringLiteral("PE.ESTOQUE_MINIMO") << QStringLiteral("PE.LOCAL_ESTOQUE as Localizacao")
             << QStringLiteral("PsSub.DESCRICAO as SUBGRUPO") << QStringLiteral("PrGrp.DESCRICAO as GRUPO")
             << QStringLiteral("CF.CLASSIFICACAO as CLASSIFICACAO_FISCAL") << QStringLiteral("PEsp.DESCRICAO as ESPECIFICACAO")
             << QStringLiteral("Pr.SITE_UTILIZA") << QStringLiteral("Pr.STATUS_MOBILE") << QStringLiteral("Pr.REVISAO")
             << QStringLiteral("prpc_param.VALOR as VALOR_TABELA_PADRAO") << QStringLiteral("Pr.CUSTO_DOLAR");
    FColunas << lColPrecos;
    // The stock balance is calculated by a procedure for each product, so it is called only when a
    // stock filter needs it; otherwise the column is a constant 0.
    FColunas << (FEstoque == PrEst_Todos
                     ? QStringLiteral("0 as Estoque")
                     : QStringLiteral("coalesce((select first 1 S.SALDO from SP_GET_PRODUTO_SALDO(%1, Pr.ID, 0, 0) S), 0) as Estoque")
                           .arg(lEmpresa))
             << lColCodBar + QStringLiteral(" as CODIGO_BARRA")
             << QStringLiteral("(select Frn.RAZAO_SOCIAL from CADASTRO Frn where Frn.ID = %1) as FORNECEDOR").arg(Forn("FK_FORNECEDOR"))
             << Forn("NRO_FABRICANTE") + QStringLiteral(" as NRO_FABRICANTE") << QStringLiteral("PLucr.LUCRO as PROD_LUCRO")
             << QStringLiteral("PsSub.DESCRICAO as LKP_SUBGRUPO") << QStringLiteral("Mar.DESCRICAO as LKP_MARCA")
             << Forn("PRECO_COMPRA") + QStringLiteral(" as LKP_PRECO_COMPRA");

    const QString lRelevancia = Relevancia();
    QString lFiltro = RetornaFiltro();
    if (lFornFiltro)
        E(lFiltro, QStringLiteral("exists(select 1 from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = Pr.ID%1)").arg(lFornRestr));

    // Lookup tables are joined with left joins, so a product without a brand, colour or subgroup
    // stays in the list. PRODUTO_ESTOQUE is tied to the company as well, so another company's
    // minimum and location do not appear. FAdicionar is placed after the last join and before
    // "where", and its text must be valid at that point.
    QString s = QStringLiteral("select ") + FColunas.join(QStringLiteral(", ")) + QStringLiteral("\nfrom PRODUTO Pr\n") + lRelevancia
                + QStringLiteral(
                      "left join CLASSIFICACAO_FISCAL CF on CF.ID = Pr.FK_CLASSIFICACAO_FISCAL\n"
                      "left join PRODUTO_MARCA Mar on Mar.ID = Pr.FK_PRODUTO_MARCA\n"
                      "left join PRODUTO_SUBGRUPO PsSub on PsSub.ID = Pr.FK_PRODUTO_SUBGRUPO\n"
                      "left join PRODUTO_GRUPO PrGrp on PrGrp.ID = PsSub.FK_PRODUTO_GRUPO\n"
                      "left join PRODUTO_COR PC on PC.ID = Pr.FK_PRODUTO_COR\n"
                      "left join PRODUTO_TAMANHO PT on PT.ID = Pr.FK_PRODUTO_TAMANHO\n")
                + QStringLiteral("left join PRODUTO_ESTOQUE PE on PE.FK_PRODUTO = Pr.ID and PE.FK_EMPRESA = %1\n").arg(lEmpresa)
                + QStringLiteral(
                      "left join PRODUTO_UNIDADE PrUn on PrUn.ID = Pr.FK_PRODUTO_UNIDADE\n"
                      "left join PRODUTO_UNIDADE PrUn2 on PrUn2.ID = Pr.FK_PRODUTO_UNIDADE_2\n"
                      "left join PRODUTO_ESPECIFICACAO PEsp on PEsp.ID = Pr.FK_PRODUTO_ESPECIFICACAO\n"
                      "left join PRODUTO_INFO_ADICIONAIS PrInf on PrInf.FK_PRODUTO = Pr.ID\n"
                      "left join PRODUTO_PRECO prpc_param on prpc_param.FK_PRODUTO = Pr.ID and prpc_param.FK_TABELA_PRECO = "
                      "(select first 1 FK_TABELA_PRECO from PARAMETROS)\n")
                + QStringLiteral("left join PRODUTO_PRECO PLucr on PLucr.FK_PRODUTO = Pr.ID and PLucr.FK_TABELA_PRECO = %1\n").arg(lTabVenda)
                + lPrecos + (FAdicionar.isEmpty() ? QString() : FAdicionar + QLatin1Char('\n'))
                + (lFiltro.isEmpty() ? QString() : QStringLiteral("where ") + lFiltro + QLatin1Char('\n'));

    // When there is a ranking it overrides FOrdem, and the description settles equal points.
    if (!lRelevancia.isEmpty())
        s += QStringLiteral("order by VPC.PONTOS desc, Pr.DESCRICAO");
    else
        switch (FOrdem) {
        case CnsProOrdem_ID: s += QStringLiteral("order by Pr.ID"); break;
        case CnsProOrdem_CodBarra: s += QStringLiteral("order by CODIGO_BARRA"); break;
        case cnsProOrdem_Referencia: s += QStringLiteral("order by Pr.REFERENCIA"); break;
        case CnsProOrdem_MenorPreco:
        case CnsProOrdem_MaiorPreco:
            // With no active price table there is no VALOR_TABELA column to sort by, so no order
            // is added. Otherwise position 1 with the highest price first gives "order by
            // VALOR_TABELA1 desc".
            if (!lTabelas.isEmpty())
                s += QStringLiteral("order by VALOR_TABELA%1%2")
                         .arg(lLinhaVenda)
                         .arg(FOrdem == CnsProOrdem_MaiorPreco ? QStringLiteral(" desc") : QString());
            break;
        default: s += QStringLiteral("order by Pr.DESCRICAO"); break;
        }

    // Stock is kept or dropped on the fetched rows.
    if (FEstoque == PrEst_SomentePositivos || FEstoque == PrEst_SomentePositivosCalc)
        OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ESTOQUE")).AsFloat() > 0; };
    else if (FEstoque == PrEst_SomenteNegativos || FEstoque == PrEst_SomenteNegativosCalc)
        OnFiltroDinamico = [](TAbsQuery *q) { return q->FieldByName(QStringLiteral("ESTOQUE")).AsFloat() < 0; };
    else
        OnFiltroDinamico = nullptr;
    // The stock test was set or cleared just above on each call, so a search without a stock
    // filter does not inherit the one from the search before it.
    return s;
}

// Sets one filter by its name, and names not handled here go to the base class. The price is read
// in Brazilian notation, so "1.234,56" is 1234.56; text that is not a number gives 0, which means
// no price filter.
void TCns_Produto::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    // Words left from an earlier search would still limit the result to their ranking, so they are
    // dropped first.
    FChaveConsulta.clear();
    const auto Eh = [&pFiltro](const char *n) { return pFiltro == QLatin1String(n); };
    // Text that is not a number and negative values both become 0, so the enum conversions below
    // do not receive a negative.
    const int lNumero = qMax(0, pValor.toInt());
    if (Eh("ID"))
        FID = pValor.toInt();
    else if (Eh("REFERENCIA"))
        FReferencia = pValor;
    else if (Eh("DESCRICAO"))
        FDescricao = pValor;
    else if (Eh("CODIGO_BARRAS"))
        FCodigoBarras = pValor;
    else if (Eh("CLASS_FISCAL"))
        FClassFiscal = pValor;
    else if (Eh("FORNECEDOR"))
        FFornecedor = pValor.toInt();
    else if (Eh("PRECO"))
        FPreco = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(pValor);
    else if (Eh("STATUS"))
        FStatus = lNumero;
    else if (Eh("ORDEM"))
        FOrdem = TProdutoConsultaOrdem(lNumero);
    else if (Eh("TIPO"))
        FProdutoTipo = pValor;
    else if (Eh("ORIGEM"))
        FOrigem = TProdutoOrigem(lNumero);
    else if (Eh("FORNECEDOR_PRINCIPAL"))
        FFornPrincipal = TFiltraFornPrincipal(lNumero);
    else if (Eh("REFERENCIA_TIPO"))
        FFiltroReferencia = lNumero;
    else if (Eh("CODIGO_BARRAS_TIPO"))
        FFiltroCodBarras = lNumero;
    else
        TBasePesquisaPaginada::DefinirFiltro(pFiltro, pValor);
}

void TCns_Produto::LimpaFiltro()
{
    // Created on the first call and kept for the later ones; RetornaSQL uses it without testing
    // for null.
    if (!FCns_TabelaPreco)
        FCns_TabelaPreco = TBase::Create<TCns_TabelaPreco>(this);
    // The additional SQL and the sale table are settings of the search and not filters, so they
    // are carried over the clearing and put back at the end.
    const QString lAdicionar = FAdicionar;
    const qint32 lTabelaVenda = FTabelaPrecoVenda;
    FID = 0;
    // 255 stands for "not chosen", because 0 is a real choice in several of these members.
    FFiltroNumerico = FFiltroReferencia = FFiltroCodBarras = FFiltro = 255;
    FReferencia.clear();
    FDescricao.clear();
    FObservacao.clear();
    FDescricaoEZelnar.clear();
    FCodigoBarras.clear();
    FEanEcommerce.clear();
    FKitProduto = TKtPrdt_Todos;
    FStatus = FStatusTablet = 255;
    FFornecedor = 0;
    FFornPrincipal = TFltrFrnPrncpl_Todos;
    FNroFabricante.clear();
    FProdutoSubGrupo = FProdutoGrupo = 0;
    FClassFiscal.clear();
    FMarca = FCor = FTamanho = 0;
    FPreco = 0;
    FProdutoTipo.clear();
    FTipo = FDiferenteTipo = FTipoRefeicao = 255;
    FRestaurante = false;
    // Grade parents are hidden by default, as are meals and medicines through FRestaurante and
    // FFiltraMedicamento; a caller that wants them must change the member after this call.
    FFiltraGrade = true;
    FOrigem = PrOr_Todos;
    FEstoque = PrEst_Todos;
    FEmpresa = FEspecificacao = FBalanca = FCodigoPeso = 0;
    FNroSerie.clear();
    FDataCad = 0;
    FStatusProducao = FRevisao = FSiteMercadoStatus = 255;
    FNotaID = FPedidoID = 0;
    FIgnoraEstUnif = false;
    FUtilizaLojaVirtual.clear();
    FFiltroPadrao.clear();
    FChaveConsulta.clear();
    FOrdem = CnsProOrdem_Descricao;
    FTabelaPreco = 0;
    FFiltraMedicamento = true;
    FAdicionar = lAdicionar;
    FTabelaPrecoVenda = lTabelaVenda;
}

void TCns_Produto::AfterOpenDtSet()
{
    TBasePesquisaPaginada::AfterOpenDtSet();
    // Fields are picked by name because the number of price columns depends on the active tables.
    // The prefix also covers VALOR_TABELA_PADRAO.
    for (int i = 0; i < DtSet()->Fields().Count(); ++i)
        if (TField *f = DtSet()->Fields()[i]; f->FieldName() == QLatin1String("CUSTO") || f->FieldName().startsWith(QLatin1String("VALOR_TABELA")))
            f->SetDisplayFormat(QStringLiteral(",0.00"));
    MostrarStatus(DtSet()->FindField(QStringLiteral("STATUS")));
    MostrarStatus(DtSet()->FindField(QStringLiteral("STATUS_MOBILE")));
    if (TField *t = DtSet()->FindField(QStringLiteral("TIPO")))
        t->OnGetText = [](TField *Sender, QString &Text, bool) {
            // A null type becomes -1, so it shows as blank together with codes beyond the list; 1
            // shows as "09 - Serviço".
            const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
            Text = i >= 0 && i < TextosTipo().size() ? TextosTipo().at(i) : QString();
        };
}
