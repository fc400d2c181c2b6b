/*
 * Does the report's reading on the worker and hands the outcome to the GUI thread. run() calls
 * Trabalhar() to connect, run the preliminary blocks and fill the data sets; on success or failure
 * it then detaches the queries, frees the connection and queues the ending. The error fields are
 * written by the worker before that queueing and read by the ending after it.
 */
#include "consulta/uTOtr_OpenCnsThreading.h"

#include <QCoreApplication>
#include <QDateTime>

#include "TAbsLoader.h"
#include "TAbsQuery.h"
#include "TAbsRelDataset.h"
#include "TAbsTransaction.h"
#include "TComponent.h"
#include "uT_ErrorReporter.h"

TOpenCnsThreading::TOpenCnsThreading()
{
    setObjectName(QStringLiteral("TOpenCnsThreading"));
}

TOpenCnsThreading::~TOpenCnsThreading() = default;

void TOpenCnsThreading::Trabalhar()
{
    FDB = std::make_unique<TAbsDataBase>();
    FDB->SetConexaoPadrao(FConexao);
    FTrans.reset(FDB->GetNewAbsTransaction());
    FTrans->AddReadOnly();
    for (TAbsQuery *q : std::as_const(FListaOpen)) {
        q->SetAbsDataBase(FDB.get());
        q->SetAbsTransaction(FTrans.get());
        // The rows are read once, from first to last, so no query needs to move backwards.
        q->SetUniDirectional(true);
    }
    FDB->Conectar(FConexao);
    FTrans->StartTransaction();
    try {
        // All the blocks run before the first query opens, in the same transaction, so the queries
        // see what they prepared.
        for (TAbsQuery *q : std::as_const(FListaOpen)) {
            const QString lSQL = q->SQL().Text();
            if (lSQL.trimmed().isEmpty())
                continue;
            const QString lBloco = TAbsSQL::BlocoExecutarAntes(lSQL);
            if (!lBloco.trimmed().isEmpty())
                FDB->ExecuteSQL(FTrans.get(), lBloco);
        }
        // A shorter data-set list leaves the queries beyond it unopened.
        for (int i = 0; i < FListaOpen.size() && i < FListaDataSet.size(); ++i) {
            TAbsQuery *q = FListaOpen.at(i);
            TAbsRelDataset *d = FListaDataSet.at(i);
            if (q->SQL().Text().trimmed().isEmpty() || !d)
                continue;
            q->Open();
            d->DisableControls();
            try {
                TAbsLoader::CriarEstruturaDe(*q, FTrans.get(), q->SQL().Text(), d);
                TAbsLoader::CopiarLinhasDe(*q, d);
            } catch (...) {
                // Without this a failed copy would leave the data set's controls disabled.
                d->EnableControls();
                throw;
            }
            // Only after the copy, which has to write the rows.
            d->SetReadOnly(true);
            d->EnableControls();
            q->Close();
        }
        FTrans->Commit();
    } catch (...) {
        FTrans->Rollback();
        throw;
    }
}

void TOpenCnsThreading::Desvincular()
{
    // A failing Close is ignored so the remaining queries are still detached.
    for (TAbsQuery *q : std::as_const(FListaOpen)) {
        try {
            q->Close();
        } catch (...) {
        }
        q->SetAbsTransaction(nullptr);
        q->SetAbsDataBase(nullptr);
    }
}

void TOpenCnsThreading::run()
{
    // An exception leaving a thread's run() would end the program, so failures become FError and a
    // message.
    try {
        Trabalhar();
    } catch (const std::exception &e) {
        FError = true;
        FErrorMsg = QString::fromUtf8(e.what());
        try {
            TErrorReport::Enviar(e, NomeDaClasse(typeid(*this)), false);
        } catch (...) {
        }
    } catch (...) {
        FError = true;
        FErrorMsg = QStringLiteral("Erro desconhecido");
    }
    // The queries never keep pointers to the connection this thread frees, after a failure too.
    Desvincular();
    FListaOpen.clear();
    FListaDataSet.clear();
    try {
        if (FDB)
            FDB->Desconectar(true);
    } catch (...) {
    }
    try {
        // The transaction goes first because it was created by this connection.
        FTrans.reset();
        FDB.reset();
    } catch (...) {
    }
    // Queued on the application object, so it runs in the GUI thread. wait() lets run() return
    // first, since destroying a running QThread is fatal; the object must therefore come from new
    // and not be used after its callback.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this] {
            if (FError)
                FinishError();
            else
                Finish();
            wait();
            delete this;
        },
        Qt::QueuedConnection);
}

void TOpenCnsThreading::RodarCallback(const TOpenCnsThreadingFinish &pCallback)
{
    if (!pCallback)
        return;
    // An exception stops here, so the wait and delete that follow the callback still happen.
    try {
        pCallback();
    } catch (...) {
        FErrorMsg += QStringLiteral("Erro ao finalizar as ") +
                     QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
}

void TOpenCnsThreading::Finish()
{
    RodarCallback(FFinish);
}

void TOpenCnsThreading::FinishError()
{
    RodarCallback(FFinishError);
}
