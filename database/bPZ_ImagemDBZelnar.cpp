/*
 * Reads the company logos and the report banner from the database into pictures. INICIALIZAR
 * registers LerLogoEmpresa as the logo reader of TPZ_Imagem, and ImgParametrosToTppImage passes
 * the same function with the caller's transaction bound to it. The logo is read in a separate
 * read-only transaction, while the banner is read in the caller's own when one is given. On
 * failure both close the query, roll back and rethrow.
 */
#include "bPZ_ImagemDBZelnar.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Imagem.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"

namespace {

TAbsDataBase *BaseDe(TAbsTransaction *pTrans)
{
    return pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
}

}  // namespace

void TPZ_ImagemDBZelnar::INICIALIZAR()
{
    // No transaction is bound, so BaseDe picks the default database at the time of each read.
    TPZ_Imagem::SetLeitorLogoEmpresa(
        [](int pEmpresa, const QString &pCampo) { return LerLogoEmpresa(pEmpresa, pCampo, nullptr); });
}

std::optional<QByteArray> TPZ_ImagemDBZelnar::LerLogoEmpresa(int pEmpresa, const QString &pCampo,
                                                             TAbsTransaction *pTrans)
{
    // The column name goes into the statement: only the two logo columns pass.
    if (pCampo != QLatin1String("LOGO") && pCampo != QLatin1String("NFE_LOGO_EMPRESA"))
        throw TExceptionErroInterno(QStringLiteral("Coluna de logotipo inválida: ") + pCampo);
    // pTrans only tells which database to use. Changes it has not committed are not seen by this
    // read.
    TAbsTransactionReadOnly lTrans(BaseDe(pTrans));
    TAbsQuery lQuery(&lTrans);
    lTrans.StartTransaction();
    try {
        lQuery.SQL().SetText(QStringLiteral("select first 1 ") + pCampo +
                             QStringLiteral(" from PARAMETROS_IMPRESSO where FK_EMPRESA = :FK_EMPRESA"));
        lQuery.ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresa);
        lQuery.Open();
        std::optional<QByteArray> lLogo;
        if (!lQuery.Eof() && !lQuery.Field(0).IsNull())
            lLogo = lQuery.Field(0).AsBytes();
        lQuery.Close();
        lTrans.Commit();
        return lLogo;
    } catch (...) {
        lQuery.Close();
        lTrans.Rollback();
        throw;
    }
}

void TPZ_ImagemDBZelnar::ImgParametrosToTppImage(QImage &pImagem, TAbsTransaction *pTrans)
{
    const TSysCfgGeralPadrao lCfg = SysCfgGeralPadrao();
    if (!lCfg.LogotipoImprimir)
        return;
    // pTrans is captured as a plain pointer and must live until GetLogoEmpresa returns.
    TPZ_Imagem::GetLogoEmpresa(lCfg.EmpresaId, pImagem, [pTrans](int pEmpresa, const QString &pCampo) {
        return LerLogoEmpresa(pEmpresa, pCampo, pTrans);
    });
}

void TPZ_ImagemDBZelnar::ImgParametrosToTppImageBanner(QImage &pImagem, TAbsTransaction *pTrans)
{
    // Without logos on reports nothing is read at all.
    if (!SysCfgGeralPadrao().LogotipoImprimir)
        return;
    // Owns a transaction only when the caller gave none. Declared before lQuery, so the query is
    // destroyed first.
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsTransaction *lTrans = pTrans;
    if (!lTrans) {
        lPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD());
        lTrans = lPropria.get();
    }
    TAbsQuery lQuery(lTrans);
    // A transaction received from the caller is also started here, and committed or rolled back
    // below.
    lTrans->StartTransaction();
    try {
        lQuery.SQL().SetText(QStringLiteral("Select first 1 LOGO_BANNER from parametros;"));
        lQuery.Open();
        if (!lQuery.Eof() && !lQuery.Field(0).IsNull())
            TPZ_Imagem::JPEGLoadFromDB(lQuery.Field(0).AsBytes(), pImagem);
        lQuery.Close();
        lTrans->Commit();
    } catch (...) {
        lQuery.Close();
        lTrans->Rollback();
        throw;
    }
}
