#pragma once
#include <QList>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>

#include "TAbsDataBase.h"

class TAbsQuery;
class TAbsRelDataset;
class TAbsTransaction;

using TOpenCnsThreadingFinish = std::function<void()>;

// Opens a report's queries on a worker thread, on a connection of its own, and
// copies each result into the memory data set at the same position, so the
// window that will show the report stays responsive. One callback runs on the
// GUI thread when the work is done; then the thread frees itself.
class TOpenCnsThreading : public QThread {
public:
    // Created suspended: fill the fields, then call start().
    TOpenCnsThreading();
    ~TOpenCnsThreading() override;

    TConexao FConexao;
    QList<TAbsQuery *> FListaOpen;
    QList<TAbsRelDataset *> FListaDataSet;
    TOpenCnsThreadingFinish FFinish;
    TOpenCnsThreadingFinish FFinishError;

    bool Error() const { return FError; }
    QString ErrorMsg() const { return FErrorMsg; }

    // Through the GUI thread's event loop, never directly.
    void Finish();
    void FinishError();

protected:
    void run() override;

private:
    void Trabalhar();
    void Desvincular();
    void RodarCallback(const TOpenCnsThreadingFinish &pCallback);

    std::unique_ptr<TAbsDataBase> FDB;
    std::unique_ptr<TAbsTransaction> FTrans;
    bool FError = false;
    QString FErrorMsg;
};
