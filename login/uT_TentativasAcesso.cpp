/*
 * Stores refused logins and recovery events as timed rows and turns their counts into a growing
 * login pause or a closed recovery road. AguardarLogin waits according to the rows that
 * RegistrarFalhaLogin adds and RegistrarSucessoLogin partly removes. The recovery methods keep
 * sent codes and wrong codes apart, both under the user's ID. Counts are not cached: each decision
 * queries the table again, and only the replaceable clock and sleeper live in memory.
 */
#include "login/uT_TentativasAcesso.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TComponent.h"
#include "TPZ_Sistema.h"
#include "Windows1252.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"

namespace {

// Both functions start empty, which selects the system clock and EsperaPadrao.
struct TEstado {
    std::function<QDateTime()> Agora;
    std::function<void(int)> Espera;
};
TEstado &Estado()
{
    static TEstado l;
    return l;
}

// Events older than this are of no count any more and are removed as new ones come.
constexpr qint64 cGuardaMs = 2LL * 24 * 60 * 60 * 1000;

// Milliseconds since the epoch, the unit of MOMENTO, so a change of time zone or daylight saving
// does not move the windows.
qint64 AgoraMs()
{
    return TOtr_TentativasAcesso::Agora().toMSecsSinceEpoch();
}

struct TContagem {
    int Quantidade = 0;
    qint64 Primeira = 0;
    qint64 Ultima = 0;
};

// Returns the number of events later than pDesdeMs for one type and key, with the oldest and
// newest of them. PausaPara needs the newest to know how much of a pause has passed; the recovery
// limits need the oldest to tell when the road opens again.
TContagem Contar(TOtr_TentativasAcesso::TTipo pTipo, const QString &pChave, qint64 pDesdeMs)
{
    TContagem c;
    TAbsTransactionReadOnly lTrans(TBaseDadosPadrao::BD());
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    q.SQL().SetText(QStringLiteral("select count(*) as QUANTIDADE, min(MOMENTO) as PRIMEIRA, max(MOMENTO) as ULTIMA\r"
                                   "from SYS_TENTATIVA_ACESSO\r"
                                   "where TIPO = :TIPO and CHAVE = :CHAVE and MOMENTO > :DESDE"));
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(int(pTipo));
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(pChave);
    q.ParamByName(QStringLiteral("DESDE")).SetAsLargeInt(pDesdeMs);
    q.Open();
    if (!q.Eof()) {
        c.Quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
        // Over no rows min and max are NULL, so they are read only when something was counted and
        // otherwise stay 0.
        if (c.Quantidade > 0) {
            c.Primeira = q.FieldByName(QStringLiteral("PRIMEIRA")).AsLargeInt();
            c.Ultima = q.FieldByName(QStringLiteral("ULTIMA")).AsLargeInt();
        }
    }
    q.Close();
    lTrans.Commit();
    return c;
}

// Adds one event and purges the old ones of the same type and key in a single transaction. The 48
// hours kept must stay longer than the longest window counted, now 24 hours, or the purge would
// remove events that still matter.
void Inserir(TOtr_TentativasAcesso::TTipo pTipo, const QString &pChave)
{
    const qint64 lAgora = AgoraMs();
    TAbsDataBase *lBD = TBaseDadosPadrao::BD();
    TAbsTransaction lTrans(lBD);
    lTrans.StartTransaction();
    try {
        lBD->ExecuteSQL(&lTrans,
                        QStringLiteral("delete from SYS_TENTATIVA_ACESSO where TIPO = :TIPO and CHAVE = :CHAVE and "
                                       "MOMENTO < :LIMITE"),
                        {Variant(int(pTipo)), Variant(pChave), Variant(static_cast<long long>(lAgora - cGuardaMs))});
        lBD->ExecuteSQL(&lTrans,
                        QStringLiteral("insert into SYS_TENTATIVA_ACESSO (ID, TIPO, CHAVE, MOMENTO) values "
                                       "(gen_id(GEN_SYS_TENTATIVA_ACESSO, 1), :TIPO, :CHAVE, :MOMENTO)"),
                        {Variant(int(pTipo)), Variant(pChave), Variant(static_cast<long long>(lAgora))});
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
}

void Excluir(TOtr_TentativasAcesso::TTipo pTipo, const QString &pChave)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr,
                                       QStringLiteral("delete from SYS_TENTATIVA_ACESSO where TIPO = :TIPO and CHAVE = :CHAVE"),
                                       {Variant(int(pTipo)), Variant(pChave)});
}

// The user name as the screen gives it: the same name in another case or with
// spaces around is the same account under attack.
// A name the database's code page cannot hold is kept as that code page reads it.
QString ChaveUsuario(const QString &pUsuario)
{
    return FromWindows1252(ToWindows1252(pUsuario.trimmed().toUpper().left(100)));
}

QString ChaveRecuperacao(qint32 pIDUsuario)
{
    return QString::number(pIDUsuario);
}

// Pause still owed after the failures in c. Three failures give 1 s, five give 4 s, and eight
// would give 32 s but are cut to 30 s. Time already passed is deducted: with five failures, the
// last 1.5 s ago, 2500 ms remain.
int PausaPara(const TContagem &c, qint64 pAgora)
{
    if (c.Quantidade < TOtr_TentativasAcesso::cFalhasLivres)
        return 0;
    // The limit of 15 keeps the shift within range however many failures pile up; long before it
    // the maximum pause applies.
    const int lExpoente = std::min(c.Quantidade - TOtr_TentativasAcesso::cFalhasLivres, 15);
    const qint64 lPausa = std::min<qint64>(1000LL << lExpoente, TOtr_TentativasAcesso::cPausaMaximaMs);
    // The lower bound covers a pause already over. The upper one covers a last failure dated in
    // the future, as when another workstation's clock runs ahead, which would otherwise lengthen
    // the wait.
    return int(std::clamp<qint64>(c.Ultima + lPausa - pAgora, 0, lPausa));
}

QString Momento(qint64 pMs)
{
    return QDateTime::fromMSecsSinceEpoch(pMs).toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

// One entry of zelnar.log; never raises.
void Registrar(const QString &pMensagem)
{
    try {
        TLogSistema::Acrescentar(TLogSistema::Arquivo(),
                                 TLogSistema::Registro(TLogSistema::JanelaAtiva(),
                                                       QDateTimeToDateTime(TOtr_TentativasAcesso::Agora().toLocalTime()),
                                                       TPZ_Sistema::GetIP(), NomeDaClasse(typeid(TOtr_TentativasAcesso)),
                                                       pMensagem));
    } catch (...) {
    }
}

void EsperaPadrao(int pMs)
{
    // On the screen's thread the window keeps painting, but takes no clicks or keys meanwhile.
    QCoreApplication *a = QCoreApplication::instance();
    if (a && QThread::currentThread() == a->thread()) {
        // A program without a graphical application object has no cursor to change.
        const bool lCursor = qobject_cast<QGuiApplication *>(a) != nullptr;
        if (lCursor)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Timers and other non-input events still run in this nested loop, so their handlers can
        // execute in the middle of a caller's login.
        QEventLoop lLaco;
        QTimer::singleShot(pMs, &lLaco, &QEventLoop::quit);
        lLaco.exec(QEventLoop::ExcludeUserInputEvents);
        if (lCursor)
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    QThread::msleep(ulong(pMs));
}

} // namespace

QDateTime TOtr_TentativasAcesso::Agora()
{
    // An injected clock may answer in local time; converting here keeps every caller on UTC.
    return Estado().Agora ? Estado().Agora().toUTC() : QDateTime::currentDateTimeUtc();
}

void TOtr_TentativasAcesso::SetAgora(std::function<QDateTime()> pAgora)
{
    Estado().Agora = std::move(pAgora);
}

void TOtr_TentativasAcesso::SetEspera(std::function<void(int)> pEspera)
{
    Estado().Espera = std::move(pEspera);
}

QString TOtr_TentativasAcesso::Estacao()
{
    const QString lNome = TPZ_Sistema::GeNomeComputador().trimmed();
    // Machines without a name share the key "?" instead of an empty one. The trip through the code
    // page makes the key equal to what the database can hold.
    return FromWindows1252(ToWindows1252((lNome.isEmpty() ? QStringLiteral("?") : lNome).toUpper().left(100)));
}

// Takes the longer of the two pauses, both measured from the same instant. With three failures for
// the user (1 s) and five from the workstation (4 s), all just now, the answer is 4 s. An empty
// user name leaves only the workstation's count.
int TOtr_TentativasAcesso::PausaLogin(const QString &pUsuario)
{
    const qint64 lAgora = AgoraMs();
    const qint64 lDesde = lAgora - qint64(cJanelaLoginSegundos) * 1000;
    int lPausa = PausaPara(Contar(TntLoginEstacao, Estacao(), lDesde), lAgora);
    const QString lUsuario = ChaveUsuario(pUsuario);
    if (!lUsuario.isEmpty())
        lPausa = std::max(lPausa, PausaPara(Contar(TntLoginUsuario, lUsuario, lDesde), lAgora));
    return lPausa;
}

// Only waits: it neither refuses nor counts a try. The pause grows only if the caller reports each
// refusal through RegistrarFalhaLogin.
void TOtr_TentativasAcesso::AguardarLogin(const QString &pUsuario)
{
    const int lPausa = PausaLogin(pUsuario);
    if (lPausa <= 0)
        return;
    if (Estado().Espera)
        Estado().Espera(lPausa);
    else
        EsperaPadrao(lPausa);
}

// One refusal adds up to two rows, each committed on its own. A login by access code has no user
// name, so only the workstation is counted and the log carries a fixed text in place of the name,
// not the code.
void TOtr_TentativasAcesso::RegistrarFalhaLogin(const QString &pUsuario)
{
    const QString lUsuario = ChaveUsuario(pUsuario);
    Inserir(TntLoginEstacao, Estacao());
    if (!lUsuario.isEmpty())
        Inserir(TntLoginUsuario, lUsuario);
    Registrar(QStringLiteral("Login recusado: usuário \"%1\", estação \"%2\", em %3.")
                  .arg(lUsuario.isEmpty() ? QStringLiteral("(código de acesso)") : lUsuario, Estacao(),
                       Momento(AgoraMs())));
}

void TOtr_TentativasAcesso::RegistrarSucessoLogin(const QString &pUsuario)
{
    // Only the user's count: another account's login on this workstation must not
    // reset what an access-code guesser here has piled up.
    const QString lUsuario = ChaveUsuario(pUsuario);
    if (!lUsuario.isEmpty())
        Excluir(TntLoginUsuario, lUsuario);
}

// Tells whether the wrong codes of the last 24 hours have reached the limit, without logging or
// raising. pAte is written only when the answer is true.
bool TOtr_TentativasAcesso::RecuperacaoFechada(qint32 pIDUsuario, QDateTime *pAte)
{
    const qint64 lAgora = AgoraMs();
    const TContagem lErros =
        Contar(TntRecuperaErro, ChaveRecuperacao(pIDUsuario), lAgora - qint64(cJanelaErrosSegundos) * 1000);
    if (lErros.Quantidade < cErrosRecuperacao)
        return false;
    // With ten errors counted, the first at 08:00, the road opens at 08:00 the next day: that
    // error leaves the window and nine remain.
    if (pAte)
        *pAte = QDateTime::fromMSecsSinceEpoch(lErros.Primeira + qint64(cJanelaErrosSegundos) * 1000, Qt::UTC);
    return true;
}

namespace {

// Shared end of both recovery limits. The log entry must come before the throw; it carries the
// reason, which the user's message leaves out.
[[noreturn]] void Fechada(qint32 pIDUsuario, const QDateTime &pAte, const QString &pMotivo)
{
    Registrar(QStringLiteral("Recuperação de senha recusada para o usuário ID %1, estação \"%2\", em %3: %4; fechada até %5.")
                  .arg(pIDUsuario)
                  .arg(TOtr_TentativasAcesso::Estacao(), Momento(AgoraMs()), pMotivo, Momento(pAte.toMSecsSinceEpoch())));
    throw TExceptionValidacao(
        QStringLiteral("Recuperação de senha bloqueada por excesso de tentativas. Tente novamente após %1.")
            .arg(pAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
}

} // namespace

// Checks only the wrong codes; the hourly limit on sent codes is applied in
// RegistrarEnvioRecuperacao.
void TOtr_TentativasAcesso::VerificarRecuperacao(qint32 pIDUsuario, const QString &pMotivo)
{
    QDateTime lAte;
    if (RecuperacaoFechada(pIDUsuario, &lAte))
        Fechada(pIDUsuario, lAte, pMotivo);
}

// The row is inserted only after both limits pass, so a refused request is not counted and does
// not prolong the closure. With codes sent at 10:00, 10:20 and 10:50, a request at 10:55 is
// refused until 11:00.
void TOtr_TentativasAcesso::RegistrarEnvioRecuperacao(qint32 pIDUsuario)
{
    VerificarRecuperacao(pIDUsuario, QStringLiteral("pedido de código"));
    const qint64 lAgora = AgoraMs();
    const TContagem lEnvios = Contar(TntRecuperaEnvio, ChaveRecuperacao(pIDUsuario), lAgora - 60LL * 60 * 1000);
    if (lEnvios.Quantidade >= cEnviosPorHora)
        Fechada(pIDUsuario, QDateTime::fromMSecsSinceEpoch(lEnvios.Primeira + 60LL * 60 * 1000, Qt::UTC),
                QStringLiteral("códigos demais na última hora"));
    Inserir(TntRecuperaEnvio, ChaveRecuperacao(pIDUsuario));
}

// The error is committed before the count, so the count includes it and the tenth wrong code
// itself returns true.
bool TOtr_TentativasAcesso::RegistrarErroRecuperacao(qint32 pIDUsuario)
{
    Inserir(TntRecuperaErro, ChaveRecuperacao(pIDUsuario));
    const qint64 lAgora = AgoraMs();
    const TContagem lErros =
        Contar(TntRecuperaErro, ChaveRecuperacao(pIDUsuario), lAgora - qint64(cJanelaErrosSegundos) * 1000);
    Registrar(QStringLiteral("Recuperação de senha recusada para o usuário ID %1, estação \"%2\", em %3: código incorreto "
                             "(%4 de %5).")
                  .arg(pIDUsuario)
                  .arg(Estacao(), Momento(lAgora))
                  .arg(lErros.Quantidade)
                  .arg(cErrosRecuperacao));
    return lErros.Quantidade >= cErrosRecuperacao;
}
