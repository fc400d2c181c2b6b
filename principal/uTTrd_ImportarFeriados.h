#pragma once
#include <QString>
#include <QThread>

#include "TAbsDataBase.h"

class TOtr_ApiUtilZelnar;

// Once per year and company, brings the holidays of the company's state and city
// from the vendor's calendar into FERIADO, keeps one row per holiday and lets a
// national holiday win over any other on the same day. Runs on its own
// connection, one complete run, then ends; a failed connection is retried every
// five minutes.
class TTrd_ImportarFeriados : public QThread {
public:
    explicit TTrd_ImportarFeriados(const TConexao &pConexao);
    ~TTrd_ImportarFeriados() override;

    // The three tasks of one run on an open connection; each absorbs its own errors.
    static void Importar(TAbsDataBase *pDB, TOtr_ApiUtilZelnar *pApi, int pAno);
    static void RemoverDuplicados(TAbsDataBase *pDB);
    static void PrecedenciaNacional(TAbsDataBase *pDB);
    // The city as the calendar expects it: only ASCII letters, digits and blanks
    // survive, blanks become "_" ("São Paulo" is "So_Paulo").
    static QString NormalizarCidade(const QString &pCidade);
    // The wait before the run (tests shorten it).
    static void SetEsperaMs(int pMs);

protected:
    void run() override;

private:
    TConexao FConexao;
};
