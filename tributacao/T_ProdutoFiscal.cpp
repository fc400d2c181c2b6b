/*
 * Reads a product's tax data for a company and finds the product fiscal group a company or an
 * invoice belongs to. GetDadosProdutoFiscal() reaches the group inside its own joins, so it needs
 * no earlier call to the two group look-ups. Those go one step at a time: invoice to company, then
 * company to group. Everything goes through the default database, and the functions share no state
 * of their own.
 */
#include "tributacao/T_ProdutoFiscal.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Numeric.h"
#include "enums/TMercadoriaOrigem.h"
#include "enums/TNotaItemIndicadorEscala.h"

namespace {

// The company enters only through CADASTRO_FISCAL, whose group picks the PRODUTO_FISCAL row. The
// inner joins make a product without a row for that group return nothing, while the left joins
// keep a product that has no fiscal classification or no CEST.
const QString kSQLDados = QStringLiteral(
    "select first 1 PF.*, P.DESCRICAO, P.FK_CLASSIFICACAO_FISCAL, P.FK_CEST, P.IND_ESCALA_TIPO, "
    "P.IND_ESCALA_CNPJ, CE.CODIGO LKP_CEST, CF.CLASSIFICACAO LKP_CLASSIFICACAO "
    "from PRODUTO_FISCAL PF "
    "inner join PRODUTO P on (P.ID = PF.FK_PRODUTO) "
    "inner join PRODUTO_FISCAL_GRUPO G on (G.ID = PF.FK_PRODUTO_FISCAL_GRUPO) "
    "inner join CADASTRO_FISCAL CAF on (CAF.FK_PRODUTO_FISCAL_GRUPO = G.ID) "
    "left join CLASSIFICACAO_FISCAL CF on (CF.ID = P.FK_CLASSIFICACAO_FISCAL) "
    "left join CEST CE on (CE.ID = P.FK_CEST) "
    "where P.ID = :PRODUTO and CAF.FK_CADASTRO = :EMPRESA");

}  // namespace

TProdutoFiscalDetalhe T_ProdutoFiscal::GetDadosProdutoFiscal(qint32 pProdutoID, qint32 pEmpresaID)
{
    TProdutoFiscalDetalhe lDetalhe;
    // Set before the query so that a product without fiscal data still comes back under the ID
    // that was asked for.
    lDetalhe.ID = pProdutoID;
    // Read for every item of an order: the read-only transaction and a statement
    // prepared once serve, where a write transaction and a new statement did.
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    TAbsTransaction *lTrans = lBase->TransacaoDeLeitura(nullptr);
    std::unique_ptr<TAbsQuery> lProprio;
    // A null result means no shared statement is available. A query is then created here and
    // lProprio frees it on return; a shared one belongs to the database object and must not be
    // deleted here.
    TAbsQuery *lSentenca = lBase->SentencaLeitura(kSQLDados, lTrans);
    if (!lSentenca) {
        lProprio = std::make_unique<TAbsQuery>(lTrans);
        lProprio->SQL().SetText(kSQLDados);
        lSentenca = lProprio.get();
    }
    TAbsQuery &lSQL = *lSentenca;
    lTrans->StartTransaction();
    try {
        lSQL.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(pProdutoID);
        lSQL.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(pEmpresaID);
        // A shared statement may still be open from an earlier call, and opening it again without
        // closing would not run it with the new parameters.
        lSQL.Close();
        lSQL.Open();
        if (!lSQL.Eof()) {
            // Short readers by column name. They hold a reference to the open query, so they are
            // usable only while it stands on its row.
            auto i = [&](const char *c) { return lSQL.FieldByName(QLatin1String(c)).AsInteger(); };
            auto f = [&](const char *c) { return lSQL.FieldByName(QLatin1String(c)).AsFloat(); };
            auto s = [&](const char *c) { return lSQL.FieldByName(QLatin1String(c)).AsString(); };
            lDetalhe.ID = i("FK_PRODUTO");
            lDetalhe.Descricao = s("DESCRICAO");
            lDetalhe.IPIPercentual = f("IPI_PERCENTUAL");
            lDetalhe.IPICST = s("IPI_CST");
            lDetalhe.PISPercentual = f("PIS_PERCENTUAL");
            lDetalhe.PISCST = s("PIS_CST");
            lDetalhe.ConfisPercentual = f("COFINS_PERCENTUAL");
            lDetalhe.ConfisCST = s("COFINS_CST");
            // The stored code is the ordinal; a one-byte enumeration holds any of them.
            lDetalhe.OrigemMercadoria = static_cast<TMercadoriaOrigem>(quint8(i("ORIGEM_MERCADORIA")));
            lDetalhe.FK_ICMS = i("FK_ICMS");
            lDetalhe.FK_ProdutoFiscalGrupo = i("FK_PRODUTO_FISCAL_GRUPO");
            lDetalhe.FK_BaseLegalDescInterno = i("FK_BL_DESC_INTERNO");
            lDetalhe.ICMSCSTInterno = s("ICMS_CST_INTERNO");
            lDetalhe.FK_BaseLegalDescInterEstadual = i("FK_BL_DESC_INTERESTADUAL");
            lDetalhe.ICMSCSTInterEstadual = s("ICMS_CST_INTERESTADUAL");
            lDetalhe.ISSPercentual = f("ISS_PERCENTUAL");
            lDetalhe.BcSubsTributaria = f("BC_SUBS_TRIBUTARIA");
            lDetalhe.ValorSubsTriburia = f("VALOR_SUBS_TRIBUTARIA");
            lDetalhe.FK_ClassificacaoFiscal = i("FK_CLASSIFICACAO_FISCAL");
            lDetalhe.ClassificacaoFiscal = s("LKP_CLASSIFICACAO");
            lDetalhe.FK_CEST = i("FK_CEST");
            lDetalhe.CEST = s("LKP_CEST");
            lDetalhe.CodigoBeneficio = s("BENEFICIO_CODIGO");
            lDetalhe.IndEscalaTipo = static_cast<TNotaItemIndicadorEscala>(quint8(i("IND_ESCALA_TIPO")));
            lDetalhe.IndEscalaCNPJ = s("IND_ESCALA_CNPJ");
        }
        lSQL.Close();
        lTrans->Commit();
    } catch (...) {
        // A failing Close is swallowed so that the rollback still runs and the caller gets the
        // first error, not this one.
        try {
            lSQL.Close();
        } catch (...) {
        }
        lTrans->Rollback();
        throw;
    }
    return lDetalhe;
}

qint32 T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(qint32 pEmpresa)
{
    // The look-up takes the value, the column to match, the table and the column to return; 0
    // stands in for a result that is not there.
    return TPZ_Numeric::VariantToInt(TBaseDadosPadrao::BD()->GetLookup(Variant(pEmpresa), QStringLiteral("FK_CADASTRO"),
                                                                       QStringLiteral("CADASTRO_FISCAL"),
                                                                       QStringLiteral("FK_PRODUTO_FISCAL_GRUPO")),
                                     0);
}

qint32 T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(qint32 pNotaFiscalID)
{
    const Variant lEmpresa = TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaFiscalID), QStringLiteral("ID"),
                                                               QStringLiteral("NOTA_FISCAL"), QStringLiteral("FK_EMPRESA"));
    // Stops here so that a missing company is not looked up as company 0.
    if (lEmpresa.IsNull() || lEmpresa.IsEmpty())
        return 0;
    return EmpresaIDtoProdutoFiscalGrupo(TPZ_Numeric::VariantToInt(lEmpresa, 0));
}
