#pragma once
#include <QString>
#include <functional>
#include <memory>
#include "TAbsDataBase.h"
#include "TStringList.h"

// Returns the registry key of the calling context in place of the thread id.
using TGetEspecificoID = std::function<QString()>;

// The program's default connection. BD answers per thread: the GUI thread gets
// the one default instance, a worker the connection it registered for itself,
// and a worker that registered none is refused (never handed the GUI's one).
class TBaseDadosPadrao : public TAbsDataBase {
public:
    TBaseDadosPadrao();
    ~TBaseDadosPadrao() override;

    static TAbsDataBase *BD();
    static TAbsDataBase *RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb);
    static TAbsDataBase *UnRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *UnRegisterTThread(qint64 pThreadID);
    static TAbsDataBase *GetRegisterTThread(const QString &pThreadID);
    static TAbsDataBase *GetRegisterTThread(qint64 pThreadID);
    static void AddonGetEspecificoID(TGetEspecificoID pEventSession);
    // The calling thread's registry key without a hook: its id in decimal.
    static QString ChaveThreadAtual();
    static void INICIALIZAR();
    static void FINALIZAR();

    // The SQL trace: on collects every statement of the process, off writes
    // "SQLZelnar_<yyyy-mm-dd_hh-nn>.log" into the base folder.
    bool LogGerar() const { return FLogGerar; }
    void SetLogGerar(bool pValue);
    // Where the trace file goes; the base folder of the installation by default.
    static void SetPastaLog(const QString &pPasta);
    QString ArquivoLogAtual() const;
    const TStringList &Trace() const { return *FStr; }

private:
    void EscreverArquivoLog();
    std::unique_ptr<TStringList> FStr;
    bool FLogGerar = false;
};
