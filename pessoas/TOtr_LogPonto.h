#pragma once
#include <QString>

class TAbsTransaction;

enum TRepCadastroLogTipo { RpCadLogTp_Empresa = 0, RpCadLogTp_Funcionario = 1 };

// The time clock's side of a party save: whether the clock is in use, and the
// log of what the clocks had before a change, written in the caller's transaction.
class TOtr_LogPonto {
public:
    TOtr_LogPonto() = delete;
    // A calculation period started within the last six months.
    static bool UsaPontoUltimos6Meses(TAbsTransaction *pTrans);
    static void InserirLog(TAbsTransaction *pTrans, qint32 pCadastroID, TRepCadastroLogTipo pTipo,
                           const QString &pJsonAnterior);
};
