/*
 * Turns Firebird's one-shot event answers into a continuing series of OnEvent calls. Arming queues
 * a block of names and counts with the server; the answer arrives on a client thread, is copied
 * and posted to a QObject, and is compared with the previous counts on that object's thread before
 * the block is armed again. A shared bridge with a mutex lets the callback outlive the listener. A
 * generation number, advanced by each start and stop, discards answers that belong to an earlier
 * registration.
 */
#include "TAbsEvent.h"

#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <mutex>

#include "Exception.h"
#include "FbApi.h"

using namespace Firebird;

// What the callback thread may reach: cleared under the lock before the owner goes.
struct TAbsEvent::TPonte {
    std::mutex Trava;
    QObject *Contexto = nullptr;
    TAbsEvent *Dono = nullptr;
};

class TRetornoEvento final : public IEventCallbackImpl<TRetornoEvento, CheckStatusWrapper> {
public:
    // The generation is fixed when the registration is armed, so Recebido can tell which
    // registration an answer belongs to.
    TRetornoEvento(std::shared_ptr<TAbsEvent::TPonte> pPonte, quint64 pGeracao)
        : FPonte(std::move(pPonte)), FGeracao(pGeracao)
    {
    }
    void addRef() override { ++FRefs; }
    int release() override
    {
        if (--FRefs == 0) {
            delete this;
            return 0;
        }
        return 1;
    }
    // Runs on a thread of the Firebird client: copy and hand over, nothing else.
    void eventCallbackFunction(unsigned pTamanho, const unsigned char *pEventos) override
    {
        // A cancelled registration answers with nothing.
        if (pTamanho == 0 || !pEventos)
            return;
        // The lambda runs later on another thread, so it carries its own copy of the bytes instead
        // of the client's pointer.
        std::vector<unsigned char> lBuffer(pEventos, pEventos + pTamanho);
        // The lock is held until the call is posted, so the destructor cannot clear Contexto
        // between the test and its use. Calls still queued when the QObject is destroyed are
        // dropped by Qt, so lDono is not reached through them.
        std::lock_guard<std::mutex> lTrava(FPonte->Trava);
        if (!FPonte->Contexto)
            return;
        TAbsEvent *lDono = FPonte->Dono;
        const quint64 lGeracao = FGeracao;
        QMetaObject::invokeMethod(
            FPonte->Contexto, [lDono, lGeracao, lBuffer] { lDono->Recebido(lGeracao, lBuffer); },
            Qt::QueuedConnection);
    }

private:
    std::shared_ptr<TAbsEvent::TPonte> FPonte;
    quint64 FGeracao;
    // Starts at zero: Armar takes the first reference, and the last release deletes the object,
    // which therefore has to be created with new.
    std::atomic<int> FRefs{0};
};

namespace {

// Event parameter block: version byte, then per name its length, its bytes and
// a 32-bit little-endian count.
std::vector<unsigned char> MontarBloco(const QStringList &pNomes, bool pUtf8)
{
    std::vector<unsigned char> lBloco{1};
    for (const QString &lNome : pNomes) {
        const QByteArray lBytes = FbApi::Codificar(lNome, pUtf8);
        // The length takes a single byte, so the limit applies to the encoded bytes, not to the
        // characters of the name.
        if (lBytes.isEmpty() || lBytes.size() > 255)
            throw Exception(QStringLiteral("Nome de evento inválido: \"%1\"").arg(lNome));
        lBloco.push_back(static_cast<unsigned char>(lBytes.size()));
        lBloco.insert(lBloco.end(), lBytes.begin(), lBytes.end());
        // The count starts at zero. A three-byte name alone gives 1 + 1 + 3 + 4 = 9 bytes.
        lBloco.insert(lBloco.end(), 4, 0);
    }
    return lBloco;
}

// The counts of a block, in the order of its names.
std::vector<quint32> Contagens(const std::vector<unsigned char> &pBloco)
{
    std::vector<quint32> lContagens;
    size_t lPos = 1;
    while (lPos < pBloco.size()) {
        const size_t lTamanho = pBloco[lPos];
        const size_t lContagem = lPos + 1 + lTamanho;
        // A truncated last entry ends the reading instead of running past the buffer. In a 9-byte
        // block with a three-byte name, the count starts at 5, and 5 + 4 just fits.
        if (lContagem + 4 > pBloco.size())
            break;
        lContagens.push_back(quint32(pBloco[lContagem]) | quint32(pBloco[lContagem + 1]) << 8
                             | quint32(pBloco[lContagem + 2]) << 16 | quint32(pBloco[lContagem + 3]) << 24);
        lPos = lContagem + 4;
    }
    return lContagens;
}

}  // namespace

TAbsEvent::TAbsEvent(TAbsDataBase *pOwner)
    : FContexto(std::make_unique<QObject>()), FPonte(std::make_shared<TPonte>())
{
    FPonte->Contexto = FContexto.get();
    FPonte->Dono = this;
    if (pOwner)
        SetDB(pOwner);
}

TAbsEvent::~TAbsEvent()
{
    // Errors are swallowed because an exception must not leave a destructor. The bridge is cleared
    // before FContexto is destroyed, so a late callback finds no context to post to.
    try {
        Parar(true);
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> lTrava(FPonte->Trava);
        FPonte->Contexto = nullptr;
        FPonte->Dono = nullptr;
    }
    FContexto.reset();
    if (FAnexoRegistrado && FDB)
        FDB->RemoverAnexo(this);
}

TAbsEvent *TAbsEvent::DaBase(TAbsDataBase *pDataBase)
{
    if (!pDataBase)
        return nullptr;
    if (!pDataBase->FEvent) {
        auto *lEvento = new TAbsEvent();
        pDataBase->FEvent.reset(lEvento);
        // Set after it is the database's own, so it is not listed again as an extra listener.
        lEvento->SetDB(pDataBase);
    }
    // Gives null when the database holds an FEvent of another type.
    return dynamic_cast<TAbsEvent *>(pDataBase->FEvent.get());
}

void TAbsEvent::SetDB(TAbsDataBase *pDataBase)
{
    // The old registration is cancelled while FDB still points to the database it was made on.
    if (FAtivo)
        Parar(false);
    if (FDB != pDataBase) {
        if (FAnexoRegistrado && FDB)
            FDB->RemoverAnexo(this);
        FAnexoRegistrado = false;
        FDB = pDataBase;
        if (FDB && FDB->FEvent.get() != this) {
            FDB->AdicionarAnexo(this);
            FAnexoRegistrado = true;
        }
    }
    // Also reached through AoConectar with an unchanged database: the listener list is left alone
    // and only the arming is repeated.
    if (FMonitoringRequested && FDB && FDB->Connected())
        Iniciar();
}

void TAbsEvent::SetEvents(const QStringList &pEvents)
{
    // The names are part of the armed block, so a running alerter has to stop and start again to
    // change them.
    if (FAtivo) {
        Parar(false);
        FEvents = pEvents;
        Iniciar();
    } else {
        FEvents = pEvents;
    }
}

void TAbsEvent::SetMonitoring(bool pValue)
{
    if (pValue) {
        FMonitoringRequested = true;
        if (FDB && FDB->Connected() && !FAtivo)
            Iniciar();
    } else {
        FMonitoringRequested = false;
        if (FAtivo)
            Parar(false);
    }
}

void TAbsEvent::AoConectar(TAbsDataBase *pDataBase)
{
    SetDB(pDataBase);
}

void TAbsEvent::AoDesconectar(TAbsDataBase *)
{
    // The attachment is going: its registrations go with it; the request stays.
    Parar(true);
}

void TAbsEvent::Iniciar()
{
    // Callers make sure that FDB is set and connected and that nothing is armed. An invalid name
    // throws in MontarBloco before FAtivo is set; an empty list counts as active without any
    // registration at the server.
    ++FGeracao;
    FPrimeira = true;
    FBase = MontarBloco(FEvents, FDB->Utf8());
    FAtivo = true;
    if (FEvents.isEmpty())
        return;
    try {
        Armar(FBase);
    } catch (...) {
        FAtivo = false;
        throw;
    }
}

void TAbsEvent::Armar(const std::vector<unsigned char> &pBuffer)
{
    IAttachment *lAnexo = FDB ? FDB->FbAttachment() : nullptr;
    if (!lAnexo)
        throw Exception(QStringLiteral("Não há conexão com a base de dados para monitorar eventos."));
    auto *lRetorno = new TRetornoEvento(FPonte, FGeracao);
    lRetorno->addRef();
    FbApi::TStatus lStatus;
    IEvents *lEventos = lAnexo->queEvents(&lStatus, lRetorno, unsigned(pBuffer.size()), pBuffer.data());
    // Firebird keeps its own reference while the registration stands.
    lRetorno->release();
    lStatus.Verificar();
    FFbEvents = lEventos;
}

void TAbsEvent::Parar(bool pIgnorarErros)
{
    // Advancing the generation first makes answers already waiting in the event loop stale.
    ++FGeracao;
    FAtivo = false;
    FbApi::TStatus lStatus;
    bool lFalhou = false;
    if (FFbEvents) {
        FFbEvents->cancel(&lStatus);
        // A successful cancel also gives up the interface, so release is called only when cancel
        // failed.
        if (lStatus.Falhou()) {
            lFalhou = true;
            FFbEvents->release();
        }
        FFbEvents = nullptr;
    }
    for (IEvents *lUsado : FFbEventsUsados)
        lUsado->release();
    FFbEventsUsados.clear();
    if (lFalhou && !pIgnorarErros)
        lStatus.Verificar();
}

void TAbsEvent::Recebido(quint64 pGeracao, const std::vector<unsigned char> &pBuffer)
{
    if (pGeracao != FGeracao || !FAtivo)
        return;
    // A registration answers once. The spent one is set aside until Parar, and a new one takes its
    // place below.
    if (FFbEvents) {
        FFbEventsUsados.push_back(FFbEvents);
        FFbEvents = nullptr;
    }
    QStringList lChegaram;
    if (FPrimeira) {
        FPrimeira = false;
    } else {
        const std::vector<quint32> lAntes = Contagens(FBase);
        const std::vector<quint32> lDepois = Contagens(pBuffer);
        // Names and counts share the same order. A count going from 7 to 9 reports its name once,
        // not twice.
        for (size_t i = 0; i < lDepois.size() && i < lAntes.size() && i < size_t(FEvents.size()); ++i)
            if (lDepois[i] > lAntes[i])
                lChegaram << FEvents.at(int(i));
    }
    // The new base is armed before the handlers run, so events posted meanwhile are measured
    // against these counts.
    FBase = pBuffer;
    try {
        Armar(FBase);
    } catch (const Exception &) {
        // The connection went away: the next successful Conectar arms it again.
        FAtivo = false;
    }
    const quint64 lGeracao = FGeracao;
    for (const QString &lNome : lChegaram) {
        // A handler may stop listening or rebind; what arrived for the old registration ends here.
        if (lGeracao != FGeracao)
            break;
        if (FOnEvent)
            FOnEvent(lNome);
    }
}
