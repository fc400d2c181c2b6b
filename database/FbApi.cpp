#include "FbApi.h"
#include <atomic>
#include <csignal>
#include <mutex>
#include <QList>
#include "Windows1252.h"

namespace FbApi {

Firebird::IMaster *Master()
{
    static Firebird::IMaster *lMaster = Firebird::fb_get_master_interface();
    return lMaster;
}

Firebird::IUtil *Util()
{
    static Firebird::IUtil *lUtil = Master()->getUtilInterface();
    return lUtil;
}

Firebird::IAttachment *AnexarGuardandoSinais(const std::function<Firebird::IAttachment *()> &pAnexar)
{
    static std::mutex lPrimeira;
    static std::atomic<bool> lFeita{false};
    if (lFeita.load(std::memory_order_acquire))
        return pAnexar();
    // The first attachments wait for each other: one thread must not save the engine's
    // handlers as the ones to give back while another puts them in place.
    std::lock_guard lTrava(lPrimeira);
    struct sigaction lTerm {}, lInt {};
    ::sigaction(SIGTERM, nullptr, &lTerm);
    ::sigaction(SIGINT, nullptr, &lInt);
    // Only a handler of the program's own comes back. Without one the engine keeps its
    // handler, which shuts it down in order: a default SIGTERM would kill the process
    // even inside the engine, holding a lock every other process on the machine then waits for.
    struct TDevolver {
        const struct sigaction &Term, &Int;
        static bool Proprio(const struct sigaction &a)
        {
            return (a.sa_flags & SA_SIGINFO) != 0 || (a.sa_handler != SIG_DFL && a.sa_handler != SIG_IGN);
        }
        ~TDevolver()
        {
            if (Proprio(Term))
                ::sigaction(SIGTERM, &Term, nullptr);
            if (Proprio(Int))
                ::sigaction(SIGINT, &Int, nullptr);
        }
    } lDevolver{lTerm, lInt};
    Firebird::IAttachment *a = pAnexar();
    if (a)
        lFeita.store(true, std::memory_order_release);
    return a;
}

namespace {

// Status objects kept per thread for the next call: every call to the server takes one, and
// a new one from the master costs an allocation and its release each time. A plain array, so
// nothing of ours is left on the heap by a thread still running at exit.
constexpr int kMaximoLivres = 8;
thread_local Firebird::IStatus *tLivres[kMaximoLivres];
thread_local int tQuantidadeLivres = 0;  // -1: the thread is ending, statuses go straight back

struct TDescartarLivres {
    ~TDescartarLivres()
    {
        for (int i = 0; i < tQuantidadeLivres; ++i)
            tLivres[i]->dispose();
        tQuantidadeLivres = -1;
    }
};
thread_local TDescartarLivres tDescartarLivres;

Firebird::IStatus *TomarStatus()
{
    if (tQuantidadeLivres <= 0)
        return Master()->getStatus();
    Firebird::IStatus *s = tLivres[--tQuantidadeLivres];
    s->init();
    return s;
}

void DevolverStatus(Firebird::IStatus *s)
{
    if (tQuantidadeLivres < 0 || tQuantidadeLivres >= kMaximoLivres) {
        s->dispose();
        return;
    }
    if (tQuantidadeLivres == 0)
        (void)&tDescartarLivres;  // the first kept status: the list is emptied when the thread ends
    tLivres[tQuantidadeLivres++] = s;
}

}  // namespace

TStatus::TStatus() : FStatus(TomarStatus()), FWrapper(FStatus) {}

TStatus::~TStatus()
{
    DevolverStatus(FStatus);
}

void TStatus::Verificar()
{
    if (Falhou())
        throw Erro();
}

TExceptionBancoDados TStatus::Erro()
{
    char lTexto[4096];
    Util()->formatStatus(lTexto, sizeof(lTexto), &FWrapper);
    QList<qint64> lCodigos;
    const intptr_t *lVetor = FWrapper.getErrors();
    while (lVetor && *lVetor != isc_arg_end) {
        const intptr_t lTipo = *lVetor++;
        switch (lTipo) {
        case isc_arg_gds:
            lCodigos.append(static_cast<qint64>(*lVetor++));
            break;
        case isc_arg_cstring:
            lVetor += 2;
            break;
        default:
            ++lVetor;
            break;
        }
    }
    const qint64 lGds = lCodigos.isEmpty() ? 0 : lCodigos.first();
    TTipoErroBanco lTipoErro = TExceptionBancoDados::TipoDoCodigo(lGds);
    // The first code is often a generic one ("Error while..."): a later code that
    // names a lost connection or a conflict decides the kind.
    for (qint64 lCodigo : lCodigos) {
        const TTipoErroBanco lOutro = TExceptionBancoDados::TipoDoCodigo(lCodigo);
        if (lOutro != TTipoErroBanco::Outro) {
            lTipoErro = lOutro;
            break;
        }
    }
    return TExceptionBancoDados(QString::fromUtf8(lTexto).trimmed(), lGds, lTipoErro, lCodigos);
}

QByteArray Codificar(const QString &pTexto, bool pUtf8)
{
    return pUtf8 ? pTexto.toUtf8() : ToWindows1252(pTexto);
}

QString Decodificar(const char *pDados, int pTamanho, bool pUtf8)
{
    const QByteArray lBytes = QByteArray::fromRawData(pDados, pTamanho);
    return pUtf8 ? QString::fromUtf8(lBytes) : FromWindows1252(lBytes);
}

}  // namespace FbApi

TTipoErroBanco TExceptionBancoDados::TipoDoCodigo(qint64 pGdsCode)
{
    switch (pGdsCode) {
    case isc_login:
        return TTipoErroBanco::UsuarioSenhaInvalido;
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_att_shutdown:
    case isc_shutdown:
    case isc_conn_lost:  // not the same code as isc_lost_db_connection
    case isc_net_connect_err:
    case isc_bad_db_handle:
        return TTipoErroBanco::ConexaoPerdida;
    case isc_deadlock:
    case isc_update_conflict:
        return TTipoErroBanco::ConflitoAtualizacao;
    case isc_lock_conflict:
    case isc_lock_timeout:  // a wait transaction that waited its time-out
        return TTipoErroBanco::ConflitoBloqueio;
    case isc_io_error:
    case isc_bad_db_format:
        return TTipoErroBanco::BaseNaoEncontrada;
    default:
        return TTipoErroBanco::Outro;
    }
}

bool TExceptionConflitoGravacao::DeConflito(const std::exception &E, TTipo *pTipo)
{
    TTipo lTipo = GravacaoSimultanea;
    if (const auto *c = dynamic_cast<const TExceptionConflitoGravacao *>(&E))
        lTipo = c->Tipo();
    else if (const auto *b = dynamic_cast<const TExceptionBancoDados *>(&E);
             !b || (b->Tipo() != TTipoErroBanco::ConflitoAtualizacao && b->Tipo() != TTipoErroBanco::ConflitoBloqueio))
        return false;
    if (pTipo)
        *pTipo = lTipo;
    return true;
}
