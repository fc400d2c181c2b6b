#pragma once
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

#include "uT_EMail.h"

// Password recovery from the login screen: finds the user by e-mail, CPF/CNPJ or
// name, e-mails a four-digit code to the employee's address, checks the code
// typed back and stores the new password. The code lives in memory only and
// dies after 15 minutes or 5 wrong tries; only the last one sent is valid. The
// road as a whole is bounded per user (TOtr_TentativasAcesso): a few codes an
// hour and a few wrong codes a day, then it stays closed for a while.
class T_RecuperaSenha : public QObject {
public:
    explicit T_RecuperaSenha(QObject *AOwner = nullptr);

    void LocalizarCadastro(const QString &pValue);
    // Raises TExceptionValidacao when the user's road is closed.
    void EnviarEmail(const TEventosEmailsSegundoPlano &pEventos);
    // False for a wrong or dead code; raises TExceptionValidacao when the road is
    // closed (also when this wrong code closed it).
    bool ValidaCodigo(const QString &pCodigo);
    // Only after the code of this recovery validated.
    void AlteraSenha(const QString &pSenha);

    qint32 UsuarioId() const { return FUsuarioId; }
    QString EmailPara() const { return FEmailPara; }

    // The message as sent (tests read the code from the fake server).
    static TMensagem MontarMensagem(const QString &pEmailPara, const QString &pCodigo);
    // The account: FK_EMAIL_PADRAO of PARAMETROS, else the installation's default account.
    static TEMailConfig Conta();
    // The installation's default sender account (no row of EMAIL), or another account
    // of the same form kept in the hidden setting pChave; raises TExceptionValidacao when
    // the installation has none.
    static TEMailConfig ContaInstalacao(const char *pChave = "EMAIL_PADRAO");
    // The account row; its password and OAuth tokens are sealed under the
    // credentials key (older forms are read, and sealed at that first read).
    static TEMailConfig GetConfig(qint32 pEmailID);
    // Writes the account's secrets sealed; empty stays NULL.
    static void GravarSegredosConta(qint32 pEmailID, const QString &pSenha, const QString &pAccessToken,
                                    const QString &pRefreshToken);
    // The clock, for the code's expiry (tests); else the attempts' clock.
    static void SetAgora(std::function<QDateTime()> pAgora);

private:
    qint32 FUsuarioId = 0;
    QString FEmailPara;
    QString FCodigo;
    QDateTime FEnviadoEm;
    int FTentativas = 0;
    bool FValidado = false;
};
