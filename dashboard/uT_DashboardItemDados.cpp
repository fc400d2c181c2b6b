/*
 * Carries a dashboard tile through one load and keeps its result in CACHE_DASHBOARD. Reload
 * accepts the request and marks the tile as loading; a tile's loading code can then use
 * CarregarComCache, which takes a fresh row or computes the document and stores it. The results
 * pass through FMetaData and FDataDados, which ChegouDados presents afterwards. FLoading stays set
 * until FimCarga, and until then Reload refuses further requests.
 */
#include "dashboard/uT_DashboardItemDados.h"

#include <QRandomGenerator>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// Both limits belong to the smaller class: 1280 is small, 1281 and 1600 are medium, 1601 is large.
TTamanhoMonitor TamanhoMonitor(int pLargura)
{
    if (pLargura <= 1280)
        return TTmMntr_Pequeno;
    return pLargura <= 1600 ? TTmMntr_Medio : TTmMntr_Grande;
}

TDashboardItemDados::TDashboardItemDados()
{
    // The light groups share the tiles at random; only a tile may ask for the heavy one.
    FThreadGroup = QRandomGenerator::global()->bounded(2) == 0 ? ThrdGrp_1 : ThrdGrp_2;
}

// A refused request changes nothing, so the parameters of the running load stay as they are. An
// accepted one forgets the old error and data time but keeps FMetaData, which holds the previous
// document until the load replaces it.
bool TDashboardItemDados::Reload(bool, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa)
{
    if (FLoading || !FHabilitado)
        return false;
    FLoading = true;
    FCurrentPeriodoTipo = pPeriodoTipo;
    FCurrentPeriodo = pPeriodo;
    FCurrentEmpresa = pEmpresa;
    FErro.clear();
    FDataDados.reset();
    return true;
}

void TDashboardItemDados::ChegouDados()
{
    // Reload emptied the time, so a load that neither found a row nor wrote one leaves the shown
    // time alone.
    if (FDataDados)
        SetDataAtualizacao(*FDataDados);
    MostrarConteudo();
}

// Puts the tile back into a usable state without new data: the content shows again and FimCarga
// clears FLoading, without which Reload would refuse every later attempt.
void TDashboardItemDados::RestaurarAposFalha()
{
    MostrarConteudo();
    Loaded = true;
    FimCarga();
}

namespace {

// The cache row's key: kind, company (null for all) and user (null for everyone).
void ChaveCache(TAbsQuery *q, TDashboardItem pTipo, const QString &pPeriodo, qint32 pEmpresa, qint32 pUsuario,
                bool pComUsuario)
{
    q->ParamByName(QStringLiteral("TIPO")).SetAsInteger(int(pTipo));
    q->ParamByName(QStringLiteral("MES_ANO")).SetAsString(pPeriodo);
    // For company 0 CondicaoCache writes IS NULL, so the statement has no FK_EMPRESA parameter to
    // fill.
    if (pEmpresa != 0)
        q->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresa);
    if (pComUsuario && pUsuario != 0)
        q->ParamByName(QStringLiteral("USUARIO")).SetAsInteger(pUsuario);
}

// Zero stands for null, and SQL's "=" does not match a null, hence the IS NULL forms. Company 0
// and user 0 with pComUsuario give "FK_EMPRESA IS NULL AND FK_USUARIO IS NULL AND MES_ANO =
// :MES_ANO"; without pComUsuario the user's part drops out.
QString CondicaoCache(qint32 pEmpresa, qint32 pUsuario, bool pComUsuario)
{
    QString c = pEmpresa != 0 ? QStringLiteral("FK_EMPRESA = :FK_EMPRESA") : QStringLiteral("FK_EMPRESA IS NULL");
    if (pComUsuario)
        c += pUsuario != 0 ? QStringLiteral(" AND FK_USUARIO = :USUARIO") : QStringLiteral(" AND FK_USUARIO IS NULL");
    else if (pUsuario != 0)
        c += QStringLiteral(" AND FK_USUARIO = :USUARIO");
    return c + QStringLiteral(" AND MES_ANO = :MES_ANO");
}

}  // namespace

bool TDashboardItemDados::CheckCache(TAbsTransaction *pTransaction, TAbsQuery *, const QString &pPeriodo,
                                     qint32 pEmpresa, qint32 pUsuario)
{
    // A transaction that the caller already runs is used and left open; only one started here is
    // rolled back below.
    const bool lIniciou = !pTransaction->InTransaction();
    if (lIniciou)
        pTransaction->StartTransaction();
    std::unique_ptr<TAbsQuery> q(pTransaction->GetNewAbsQuery());
    // The age is measured by the server's clock, and the newest row wins if several match.
    q->SQL().SetText(QStringLiteral("SELECT FIRST 1 ID, METADATA, DATA_ATUALIZACAO FROM CACHE_DASHBOARD WHERE TIPO = :TIPO AND ")
                     + CondicaoCache(pEmpresa, pUsuario, true)
                     + QStringLiteral(" AND DATA_ATUALIZACAO >= DATEADD(-25 MINUTE TO CURRENT_TIMESTAMP)"
                                      " ORDER BY DATA_ATUALIZACAO DESC"));
    ChaveCache(q.get(), FTipo, pPeriodo, pEmpresa, pUsuario, true);
    q->Open();
    bool lAchou = false;
    if (!q->Eof()) {
        QJsonParseError lErro;
        const QJsonDocument d = QJsonDocument::fromJson(q->Field(1).AsString().toUtf8(), &lErro);
        // A row that does not parse is as good as none: the tile computes again.
        if (lErro.error == QJsonParseError::NoError) {
            FMetaData = d;
            FDataDados = q->Field(2).AsDateTime();
            lAchou = true;
        }
    }
    q->Close();
    if (lIniciou)
        pTransaction->Rollback();
    return lAchou;
}

void TDashboardItemDados::SaveCache(TAbsTransaction *pTransaction, TAbsQuery *, const QString &pPeriodo,
                                    qint32 pEmpresa, qint32 pUsuario)
{
    // An empty document is not stored, so it neither replaces an existing row nor sets a data
    // time.
    if (FMetaData.isNull() || FMetaData.isEmpty())
        return;
    // The read-only mode is lifted before the transaction starts, and lVoltar gives it back after
    // the transaction has ended, only if it was set before.
    const bool lSomenteLeitura = pTransaction->ReadOnly();
    if (lSomenteLeitura)
        pTransaction->RemoveReadOnly();
    // Commit and back to read-only also when the write fails; the failure goes on.
    struct TVoltar {
        TAbsTransaction *t;
        bool ro;
        bool ok = false;
        ~TVoltar()
        {
            // A destructor that let an exception out would end the program, so failures of the
            // commit or rollback stop here.
            try {
                if (t->InTransaction()) {
                    if (ok)
                        t->Commit();
                    else
                        t->Rollback();
                }
            } catch (...) {
            }
            if (ro)
                t->AddReadOnly();
        }
    } lVoltar{pTransaction, lSomenteLeitura};
    pTransaction->StartTransaction();
    // Declared after lVoltar, the query is destroyed first, before lVoltar's destructor commits or
    // rolls back.
    std::unique_ptr<TAbsQuery> q(pTransaction->GetNewAbsQuery());
    q->SQL().SetText(QStringLiteral("SELECT FIRST 1 ID FROM CACHE_DASHBOARD WHERE TIPO = :TIPO AND ")
                     + CondicaoCache(pEmpresa, pUsuario, false));
    ChaveCache(q.get(), FTipo, pPeriodo, pEmpresa, pUsuario, false);
    q->Open();
    // 0 means that no row exists yet and selects the insert below; any other ID is updated in
    // place.
    const qint64 lId = q->Eof() ? 0 : q->Field(0).AsLargeInt();
    q->Close();
    // The server stamps the row: the 25-minute rule compares against its own clock.
    if (lId == 0)
        q->SQL().SetText(QStringLiteral(
            "INSERT INTO CACHE_DASHBOARD (ID,FK_EMPRESA,TIPO,MES_ANO,METADATA,DATA_ATUALIZACAO,FK_USUARIO)\r"
            "VALUES ((SELECT result FROM SP_GET_GENERATOR('GEN_CACHE_DASHBOARD')),:FK_EMPRESA,:TIPO,:MES_ANO,:METADATA,"
            "CURRENT_TIMESTAMP,:USUARIO);"));
    else
        q->SQL().SetText(QStringLiteral("UPDATE CACHE_DASHBOARD SET\rFK_EMPRESA = :FK_EMPRESA,\rTIPO = :TIPO,\r"
                                        "MES_ANO = :MES_ANO,\rMETADATA = :METADATA,\rFK_USUARIO = :USUARIO,\r"
                                        "DATA_ATUALIZACAO = CURRENT_TIMESTAMP\rWHERE ID = ")
                         + QString::number(lId));
    q->ParamByName(QStringLiteral("TIPO")).SetAsInteger(int(FTipo));
    q->ParamByName(QStringLiteral("MES_ANO")).SetAsString(pPeriodo);
    // Insert and update both name FK_EMPRESA and USUARIO in every case, so here a zero must be
    // written as an explicit null, which is what CondicaoCache later looks for.
    if (pEmpresa != 0)
        q->ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(pEmpresa);
    else
        q->ParamByName(QStringLiteral("FK_EMPRESA")).Clear();
    if (pUsuario != 0)
        q->ParamByName(QStringLiteral("USUARIO")).SetAsInteger(pUsuario);
    else
        q->ParamByName(QStringLiteral("USUARIO")).Clear();
    // CheckCache parses this same text back into FMetaData.
    q->ParamByName(QStringLiteral("METADATA")).SetAsString(QString::fromUtf8(FMetaData.toJson(QJsonDocument::Indented)));
    q->ExecSQL();
    FDataDados = pTransaction->AbsDataBase()->GetDateTime();
    // Must stay the last step: an exception from any line above leaves ok false, and the
    // destructor rolls back.
    lVoltar.ok = true;
}

// Rows are kept under user 0, so everyone shares them. The look-up runs even with pForce, and a
// row found then stands in FMetaData only until pCalcular's result replaces it. If pCalcular
// throws, nothing is saved.
void TDashboardItemDados::CarregarComCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
                                           const QString &pPeriodo, qint32 pEmpresa,
                                           const std::function<QJsonDocument()> &pCalcular)
{
    if (CheckCache(pTransaction, pQuery, pPeriodo, pEmpresa, 0) && !pForce)
        return;
    FMetaData = pCalcular();
    SaveCache(pTransaction, pQuery, pPeriodo, pEmpresa, 0);
}
