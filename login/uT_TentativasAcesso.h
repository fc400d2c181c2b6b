#pragma once
#include <QDateTime>
#include <QString>
#include <functional>

// Failed logins and the password-recovery road, counted in SYS_TENTATIVA_ACESSO
// of the default database so that neither a new program nor a new recovery code
// forgets them, and every workstation of the installation sees the same counts.
// Times come from an injectable clock, pauses go through an injectable sleeper.
// Neither a password nor a code is ever stored or logged.
class TOtr_TentativasAcesso {
public:
    TOtr_TentativasAcesso() = delete;

    enum TTipo { TntLoginUsuario = 1, TntLoginEstacao = 2, TntRecuperaEnvio = 3, TntRecuperaErro = 4 };

    // Logins: the first cFalhasLivres failures within cJanelaLoginSegundos of each
    // other cost nothing; each further try of the same user name or from the same
    // workstation waits 1 s, 2 s, 4 s ... up to cPausaMaximaMs after the last
    // failure. No lock-out: after the pause the right password enters.
    static constexpr int cFalhasLivres = 3;
    static constexpr int cJanelaLoginSegundos = 15 * 60;
    static constexpr int cPausaMaximaMs = 30 * 1000;

    // The pause the next login try of pUsuario (empty for an access code) from this
    // workstation must wait, in milliseconds.
    static int PausaLogin(const QString &pUsuario);
    // Waits that pause through the sleeper.
    static void AguardarLogin(const QString &pUsuario);
    // Counts a refused login for the user name and the workstation and writes it to
    // the log with user, workstation and time.
    static void RegistrarFalhaLogin(const QString &pUsuario);
    // A login that entered clears the counts of its user and workstation.
    static void RegistrarSucessoLogin(const QString &pUsuario);

    // Recovery, per user: at most cEnviosPorHora codes in an hour and
    // cErrosRecuperacao wrong codes (across codes) in cJanelaErrosSegundos; beyond
    // either the road stays closed until the oldest counted event leaves its window.
    static constexpr int cEnviosPorHora = 3;
    static constexpr int cErrosRecuperacao = 10;
    static constexpr int cJanelaErrosSegundos = 24 * 60 * 60;

    // Raises TExceptionValidacao (and logs the refusal) when the road is closed.
    static void VerificarRecuperacao(qint32 pIDUsuario, const QString &pMotivo);
    // Raises like VerificarRecuperacao, else counts a code sent.
    static void RegistrarEnvioRecuperacao(qint32 pIDUsuario);
    // Counts a wrong code and logs it; true when the road just closed.
    static bool RegistrarErroRecuperacao(qint32 pIDUsuario);
    static bool RecuperacaoFechada(qint32 pIDUsuario, QDateTime *pAte = nullptr);

    // The workstation's name as the counts and the log give it.
    static QString Estacao();

    // The clock (UTC) and the sleeper, for tests; empty restores the real ones.
    static void SetAgora(std::function<QDateTime()> pAgora);
    static void SetEspera(std::function<void(int pMs)> pEspera);
    static QDateTime Agora();
};
