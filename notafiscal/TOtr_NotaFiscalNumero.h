#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "TBase.h"

class TAbsQuery;

// Hands out the next invoice number of a company from its print parameters:
// the normal counter (models 01 and 55) or the NFC-e counter (model 65). Each
// number is reserved under a row lock in a transaction of its own and
// committed at once, so two workstations never get the same number; a number
// not above the highest one the company's own printed invoices of that series
// and model already use is refused. One instance serves each thread (the program's
// main thread is its workstation).
//
// The counter's row is waited for while another workstation holds it (up to
// EsperaPelaReserva), and then read as that workstation left it. Any other
// failure is tried again after one second, five times in all; what is finally
// refused is said in Portuguese. The waits do not run the event loop: a click
// meanwhile could start a second reservation on the same statements.
class TOtr_NotaFiscalNumero : public TBase {
public:
    // Refuses a second object once GetInstance made the thread's one.
    explicit TOtr_NotaFiscalNumero(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_NotaFiscalNumero() override;

    static TOtr_NotaFiscalNumero *GetInstance();
    // Frees the thread's instance (program end, tests).
    static void LiberarInstancia();

    qint32 Execute(qint32 pEmpresaId);
    qint32 ExecuteNfec(qint32 pEmpresaId);
    qint32 ExecuteContigenciaSCAN(qint32 pEmpresaId);
    qint32 ExecuteNfecContigenciaSCAN(qint32 pEmpresaId);
    QString ExecuteSerie(qint32 pEmpresaId);
    QString ExecuteSerieNfec(qint32 pEmpresaId);
    QString ExecuteSerieContigenciaSCAN(qint32 pEmpresaId);
    QString ExecuteSerieNfecContigenciaSCAN(qint32 pEmpresaId);

    // No field to offer: always "Recurso não Disponível!".
    TField *Campo(const QString &pFieldName) override;

    // The pause between two attempts, in milliseconds (1000).
    static int EsperaEntreTentativas;
    // How long the counter's row is waited for, in milliseconds (20000).
    static int EsperaPelaReserva;

private:
    // The counter's row stayed held by another workstation for all the wait.
    class TExceptionReservaOcupada {};

    qint32 ExecuteNumero(qint32 pEmpresaId, bool pScan, bool pNfce);
    QString RetornaSerie(qint32 pEmpresaId, bool pScan, bool pNfce);
    qint32 RetornaUltimoNumeroUtilizado(qint32 pEmpresaId, const QString &pSerie, bool pNfce);
    qint32 ReservaNumero(qint32 pEmpresaId, bool pScan, bool pNfce);

    std::unique_ptr<TAbsQuery> FSQLSelect;
    std::unique_ptr<TAbsQuery> FSQLUpdate;
};
