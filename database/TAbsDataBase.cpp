/*
 * Keeps one Firebird attachment together with the transactions and statements that run on it, and
 * offers services on top: server time, generator values, field lists, one-off statements. Conectar
 * records the connection data, closes the old attachment, opens the new one through AbrirConexao,
 * which may create or update the schema, and then calls the listeners; FecharConexao tells them
 * and detaches. The services run their work inside NaTransacao, which commits or rolls back, and
 * several of them take turns on the same FQuery, FSQL and FSQLRead. Background statements get a
 * TAbsDataBase of their own on a pool thread.
 */
#include "TAbsDataBase.h"
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <mutex>
#include "FbApi.h"
#include "TAbsQuery.h"
#include "TAbsReferencia.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZDataBaseMetadataCache.h"
#include "TPZ_Criptografia.h"
#include "TPZ_Geral.h"
#include "TPortaMensagem.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

using namespace Firebird;

namespace {

// An existing database takes the reference tables this program ships. A table that
// fails rolls back alone and is told on the main thread; the start goes on with the
// table as it was.
void AtualizarReferencias(TAbsDataBase *pBase)
{
    const TAbsReferencia::TResultado r = TAbsReferencia::Atualizar(pBase);
    if (!r.Erros.isEmpty() && TPZ_Geral::IsMainThread())
        TPortaMensagem::Erro(QStringLiteral("Não foi possível atualizar as tabelas de referência:\r") +
                                 r.Erros.join(QLatin1Char('\r')),
                             QStringLiteral("Tabelas de referência"));
}


// Guards gMonitor only. gMonitorAtivo repeats whether one is set, so a caller can ask without
// taking the lock.
std::mutex gMonitorLock;
TMonitorSQL gMonitor;
std::atomic<bool> gMonitorAtivo{false};
// One switch for the whole process: AbrirConexao reads it for every TAbsDataBase object, those of
// the background included.
std::atomic<bool> gAtualizarEsquema{true};

QThreadPool &PoolSegundoPlano()
{
    // A pool apart from Qt's global one, so AguardarSegundoPlano waits for these statements and
    // not for unrelated work.
    static QThreadPool lPool;
    return lPool;
}

// Generator names are pasted into gen_id(): only plain identifiers pass.
void ValidarIdentificador(const QString &pNome)
{
    // One letter, then up to 62 letters, digits, _ or $: GEN_1 passes, while 1GEN, GEN-1 and an
    // empty name raise.
    static const QRegularExpression kIdentificador(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!kIdentificador.match(pNome).hasMatch())
        throw TExceptionErroInterno(
            QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rNome de generator inválido: \"%1\"").arg(pNome));
}

// "host:path" or "host/port:path" names a server; "/path" or "C:\path" does not.
bool TemHost(const QString &pIP, const QString &pPath)
{
    if (!pIP.trimmed().isEmpty())
        return true;
    // At least two characters must stand before the colon, so the drive letter of C:\path is not
    // taken for a host.
    static const QRegularExpression kHost(QStringLiteral("^[^/\\\\:]{2,}:"));
    return kHost.match(pPath.trimmed()).hasMatch();
}

void SetTexto(TAbsStatement *pStmt, const QString &pSQL)
{
    // The list gives its text back with a line end after the last line, so the CRLF is added
    // before comparing. A text already in place is not set again.
    if (pStmt->SQL().Text() != pSQL + QLatin1String("\r\n"))
        pStmt->SQL().SetText(pSQL);
}

// Start, work, commit; roll back and raise again on error.
template <typename F>
auto NaTransacao(TAbsTransaction *pTrans, F &&pTrabalho) -> decltype(pTrabalho())
{
    // Outside the try: when the start itself fails there is nothing to roll back.
    pTrans->StartTransaction();
    try {
        // A void result cannot be held in a variable, so that case gets its own branch at compile
        // time.
        if constexpr (std::is_void_v<decltype(pTrabalho())>) {
            pTrabalho();
            pTrans->Commit();
        } else {
            // The result is held until the commit has passed. If the commit raises, the caller
            // gets the error and never a value that was not confirmed.
            auto lResultado = pTrabalho();
            pTrans->Commit();
            return lResultado;
        }
    } catch (...) {
        try {
            pTrans->Rollback();
        } catch (...) {
            // The work's error is the one the caller needs.
        }
        // The inner handler has ended by here, so this raises the work's error again and not one
        // from the rollback.
        throw;
    }
}

}  // namespace

TAbsDataBase::TAbsDataBase()
{
    Construir();
}

// Both arguments are ignored; the object is built just as by the plain constructor.
TAbsDataBase::TAbsDataBase(void *, bool)
{
    Construir();
}

// The transactions come first because each statement is created on one. FQuery and FSQLRead read
// through the read-only transaction, FSQL and FStrPrc_Generator work through the writing one.
void TAbsDataBase::Construir()
{
    FTransaction = new TAbsTransaction(this, QStringLiteral("TAbsDataBase"));
    FTransactionReadOnly = new TAbsTransactionReadOnly(this, QStringLiteral("TAbsDataBase"));
    FQuery = new TAbsQuery(FTransactionReadOnly);
    FQuery->SetUniDirectional(true);
    FQuery->SetName(QStringLiteral("FQuery"));
    FSQL = new TAbsSQL(FTransaction);
    FSQL->SetName(QStringLiteral("FSQL"));
    FSQLRead = new TAbsSQL(FTransactionReadOnly);
    FSQLRead->SetName(QStringLiteral("FSQLRead"));
    FStrPrc_Generator = new TAbsSQL(FTransaction);
    FStrPrc_Generator->SetName(QStringLiteral("FStrPrc_Generator"));
}

// Takes things down from the dependent to the depended on: statements, then transactions, then the
// attachment. Changing this order would leave statements pointing to deleted transactions.
TAbsDataBase::~TAbsDataBase()
{
    FDestruindo = true;
    ClearMetadataCacheOf(this);
    // Gone before FecharConexao runs, so neither of these two gets AoDesconectar on destruction;
    // the registered attachments in FAnexos still do.
    FEvent.reset();
    FCacheLookup.reset();
    qDeleteAll(FSentencasLeitura);
    FSentencasLeitura.clear();
    delete FQuery;
    delete FSQL;
    delete FSQLRead;
    delete FStrPrc_Generator;
    // Walks a copy, because RemoverTransacao erases from this same list and would upset the loop.
    for (TAbsTransaction *lTrans : std::vector<TAbsTransaction *>(FTransacoesProprias))
        delete lTrans;
    delete FTransaction;
    delete FTransactionReadOnly;
    try {
        FecharConexao(true);
    } catch (...) {
    }
    // The transactions still registered belong to someone else and outlive this object: they are
    // not deleted, only made to forget it.
    for (TAbsTransaction *lTrans : std::vector<TAbsTransaction *>(FTransacoes))
        lTrans->SetAbsDataBase(nullptr);
}

void TAbsDataBase::INICIALIZAR()
{
    TBaseDadosPadrao::BD();
}

Firebird::IMaster *TAbsDataBase::FbMaster()
{
    return FbApi::Master();
}

Firebird::IUtil *TAbsDataBase::FbUtil()
{
    return FbApi::Util();
}

// Gives the password as the server is to receive it. Only the flag "S" asks for decryption; any
// other value takes pSenha as plain text.
QString TAbsDataBase::SenhaEfetiva(const QString &pSenha, const QString &pSenhaCript) const
{
    QString lSenha = pSenha;
    if (pSenhaCript == QLatin1String("S"))
        lSenha = TPZ_Criptografia::DescriptografarAES256(pSenha.trimmed(), GetChaveOcultaCredenciais());
    // The default password is accepted in any letter case; without the setting there is none.
    QString lPadrao;
    try {
        // A missing setting raises. It is turned into an empty default, which the test below then
        // leaves out.
        lPadrao = GetChaveOcultaBaseDados();
    } catch (const Exception &) {
        lPadrao.clear();
    }
    if (!lPadrao.isEmpty() && lSenha.toLower() == lPadrao.toLower())
        lSenha = lSenha.toLower();
    return lSenha;
}

// Returns whether the new attachment answers a ping. A failure to open comes as an exception, so
// false means it was opened but does not respond.
bool TAbsDataBase::Conectar(qint32 pPorta, const QString &pIP, const QString &pPath, const QString &pUsuario,
                            const QString &pSenha, const QString &pCharacterSet, const QString &pSenhaCript)
{
    const QString lSenha = SenhaEfetiva(pSenha, pSenhaCript);
    // Before the new data are stored, so the entries of the previous connection go.
    ClearMetadataCacheOf(this);
    // Recorded before anything is tried, so the stored data name the connection last attempted,
    // even when it fails.
    FUltimaConexao.Porta = pPorta;
    FUltimaConexao.IP = pIP;
    FUltimaConexao.Alias = pPath;
    FUltimaConexao.User = pUsuario;
    // The effective password, already decrypted: the overload that takes a TConexao passes "N" so
    // it is not decrypted a second time.
    FUltimaConexao.Senha = lSenha;
    FUltimaConexao.CharSet = pCharacterSet;
    if (ConnectBefore)
        ConnectBefore(this);
    if (pPath.trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Não foi informado o path de conexão a base de dados!"));

    FecharConexao(true);
    const QString lCharSet = pCharacterSet.trimmed().isEmpty() ? QStringLiteral("WIN1252") : pCharacterSet.trimmed();
    try {
        AbrirConexao(pPath, pIP, pPorta, pUsuario, lSenha, lCharSet);
    } catch (const TExceptionBancoDados &lErro) {
        // Only the text changes for a refused login. Code, kind and code list are carried over, so
        // a caller can still test Tipo().
        if (lErro.Tipo() == TTipoErroBanco::UsuarioSenhaInvalido)
            throw TExceptionBancoDados(
                QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"),
                lErro.GdsCode(), lErro.Tipo(), lErro.Codigos());
        throw;
    }

    const bool lConectado = TestConnected();
    if (lConectado) {
        // These change only after the ping, unlike FUltimaConexao, so they name the last
        // connection that answered.
        FIP = pIP;
        FDataBase = pPath;
        if (FEvent)
            FEvent->AoConectar(this);
        if (FCacheLookup)
            FCacheLookup->AoConectar(this);
        // This loop and the two over the after-connect lists walk copies, so a listener may add or
        // remove entries during its call without breaking the iteration. What it adds to a list
        // being walked is first called at the next connection.
        for (TAbsDataBaseAnexo *lAnexo : std::vector<TAbsDataBaseAnexo *>(FAnexos))
            lAnexo->AoConectar(this);
        for (const TAfterConnect &lAfter : std::vector<TAfterConnect>(FListAfterConnect))
            if (lAfter)
                lAfter(this);
        if (TPZ_Geral::IsMainThread()) {
            try {
                SetUserContexto();
            } catch (...) {
                // Recording the operator must never block the login.
            }
        }
        if (ConnectAfter)
            ConnectAfter(this);
        // Runs last, after ConnectAfter: these functions find the other listeners done and the
        // operator already recorded, where that was possible.
        for (const TAfterConnectConfig &lAfter : std::vector<TAfterConnectConfig>(FListAfterConnectConfig))
            if (lAfter)
                lAfter(this);
    }
    return lConectado;
}

bool TAbsDataBase::Conectar(const TConexao &pConexao)
{
    return Conectar(pConexao.Porta, pConexao.IP, pConexao.Alias, pConexao.User, pConexao.Senha, pConexao.CharSet,
                    QStringLiteral("N"));
}

bool TAbsDataBase::Conectar(const TCfcDatabase &pBase, const QString &pUsuario, const QString &pSenha,
                            const QString &pCharacterSet)
{
    // The alias stands in when the path is blank.
    const QString lPath = pBase.Path.trimmed().isEmpty() ? pBase.Alias : pBase.Path;
    return Conectar(pBase.Porta, pBase.IP, lPath, pUsuario, pSenha, pCharacterSet, QStringLiteral("N"));
}

// Opens the attachment and, when schema updates are on and the database is not an external one,
// brings schema and reference tables up to date. It returns with FAttachment set or raises.
void TAbsDataBase::AbrirConexao(const QString &pPath, const QString &pIP, qint32 pPorta, const QString &pUsuario,
                                const QString &pSenha, const QString &pCharSet)
{
    QString lEndereco = pPath.trimmed();
    if (!pIP.trimmed().isEmpty()) {
        QString lServidor = pIP.trimmed();
        // Server srv, port 3050 and path /dados/a.fdb give srv/3050:/dados/a.fdb. A server text
        // that already has a slash, such as srv/3051, keeps its own port and pPorta is ignored.
        if (pPorta > 0 && !lServidor.contains(QLatin1Char('/')))
            lServidor += QLatin1Char('/') + QString::number(pPorta);
        lEndereco = lServidor + QLatin1Char(':') + lEndereco;
    }
    const bool lEmbutida = !TemHost(pIP, pPath);
    const QByteArray lCharSet = pCharSet.toUpper().toLatin1();

    const QByteArray lArquivo = lEndereco.toUtf8();
    // A configured embedded database that does not exist yet is created from the schema.
    const bool lCriar = lEmbutida && AtualizarEsquema() && !FBaseExterna && !QFileInfo::exists(pPath.trimmed());
    // pEscritaForcada: -1 keeps the database's setting, 0 or 1 sets it.
    const auto lAnexar = [&](bool pCriar, int pEscritaForcada) {
        FbApi::TStatus lStatus;
        IXpbBuilder *lDpb = FbApi::Util()->getXpbBuilder(&lStatus, IXpbBuilder::DPB, nullptr, 0);
        lStatus.Verificar();
        lDpb->insertString(&lStatus, isc_dpb_user_name, pUsuario.toUtf8().constData());
        lDpb->insertString(&lStatus, isc_dpb_password, pSenha.toUtf8().constData());
        lDpb->insertString(&lStatus, isc_dpb_lc_ctype, lCharSet.constData());
        lDpb->insertInt(&lStatus, isc_dpb_sql_dialect, 3);
        if (pEscritaForcada >= 0)
            lDpb->insertInt(&lStatus, isc_dpb_force_write, pEscritaForcada);
        IProvider *lProvider = FbApi::Master()->getDispatcher();
        if (pCriar) {
            // A new database takes the connection's character set as its default, so columns
            // without one of their own store text in the same encoding.
            lDpb->insertString(&lStatus, isc_dpb_set_db_charset, lCharSet.constData());
            lDpb->insertInt(&lStatus, isc_dpb_page_size, 8192);
        }
        IAttachment *lAttachment = FbApi::AnexarGuardandoSinais([&] {
            return pCriar ? lProvider->createDatabase(&lStatus, lArquivo.constData(), lDpb->getBufferLength(&lStatus),
                                                      lDpb->getBuffer(&lStatus))
                          : lProvider->attachDatabase(&lStatus, lArquivo.constData(), lDpb->getBufferLength(&lStatus),
                                                      lDpb->getBuffer(&lStatus));
        });
        // Builder and provider are let go before the check: on failure Verificar raises, and they
        // would otherwise never be released. The attach call has already read the buffer by now.
        lDpb->dispose();
        lProvider->release();
        lStatus.Verificar();
        FAttachment = lAttachment;
        // Grows at every opening and closing, so a number noted earlier no longer matches once the
        // attachment has changed.
        ++FGeracao;
    };

    // The schema of a new database is written without a disk sync per statement
    // (hundreds of DDL commits would cost seconds); the database gets its forced
    // writes once the schema is in.
    lAnexar(lCriar, lCriar ? 0 : -1);
    // Set before the schema step, whose statements already run over this connection. Only the name
    // UTF8, in any letter case, counts.
    FUtf8 = lCharSet == "UTF8";
    if (AtualizarEsquema() && !FBaseExterna) {
        try {
            // Must be asked before Atualizar, which creates tables: afterwards a new database
            // would look like one already in use and get the update instead of the first filling.
            const bool lVazia = lCriar || TAbsSchema::SemTabelas(this);
            TAbsSchema::Atualizar(this);
            if (TAbsReferencia::Habilitada()) {
                if (lVazia)
                    TAbsReferencia::PrepararBaseNova(this);
                else
                    AtualizarReferencias(this);
            }
            if (lCriar) {
                // Forced writes are an option of the attach call, so the database is closed and
                // attached again, this time with the option on. A close that fails raises here,
                // since it is not forced.
                FecharConexao(false);
                lAnexar(false, 1);
            }
        } catch (...) {
            // A schema step that fails leaves no attachment open, so nobody works on a
            // half-updated database through this object.
            FecharConexao(true);
            throw;
        }
    }
}

// Only stores the data for later use; nothing is opened or closed. The cache is cleared first,
// while the old data still tell which entries are this connection's.
void TAbsDataBase::SetConexaoPadrao(const TConexao &pConexao)
{
    ClearMetadataCacheOf(this);
    FUltimaConexao = pConexao;
}

// Does nothing without an attachment, so it can be called twice. pForcar decides what happens when
// the server refuses the detach: raise, or drop the handle anyway.
void TAbsDataBase::FecharConexao(bool pForcar)
{
    if (!FAttachment)
        return;
    // A listener that fails must not keep the connection open, so its error is swallowed and the
    // next one is still told.
    auto lIgnorar = [](auto &&pAcao) {
        try {
            pAcao();
        } catch (...) {
        }
    };
    // The listeners are told while FAttachment is still set, before the transactions are
    // discarded.
    if (FEvent)
        lIgnorar([&] { FEvent->AoDesconectar(this); });
    if (FCacheLookup)
        lIgnorar([&] { FCacheLookup->AoDesconectar(this); });
    for (TAbsDataBaseAnexo *lAnexo : std::vector<TAbsDataBaseAnexo *>(FAnexos))
        lIgnorar([&] { lAnexo->AoDesconectar(this); });
    // Open transactions are rolled back before the attachment closes.
    for (TAbsTransaction *lTrans : FTransacoes)
        lTrans->DescartarTransacaoInterna();
    FbApi::TStatus lStatus;
    FAttachment->detach(&lStatus);
    if (lStatus.Falhou()) {
        // Unforced, the error leaves with FAttachment untouched: Connected() stays true and the
        // close can be tried again. The transactions have been discarded all the same.
        if (!pForcar)
            throw lStatus.Erro();
        FAttachment->release();
    }
    FAttachment = nullptr;
    ++FGeracao;
}

void TAbsDataBase::Desconectar(bool pForcar)
{
    ClearMetadataCacheOf(this);
    if (pForcar) {
        try {
            FecharConexao(true);
        } catch (...) {
            // Reached when even the forced close raised, for instance while discarding a
            // transaction. The handle is forgotten, so the object counts as disconnected whatever
            // happened.
            FAttachment = nullptr;
            ++FGeracao;
        }
        return;
    }
    FecharConexao(false);
}

bool TAbsDataBase::Connected() const
{
    // Tells only that an attachment is held. A connection the server has dropped still gives true
    // here; TestConnected asks the server.
    return FAttachment != nullptr;
}

bool TAbsDataBase::TestConnected()
{
    if (!FAttachment)
        return false;
    FbApi::TStatus lStatus;
    FAttachment->ping(&lStatus);
    return !lStatus.Falhou();
}

bool TAbsDataBase::FullTestConnected()
{
    // Goes further than the ping: it starts a transaction and runs a query, so any error on that
    // way counts as not connected.
    try {
        GetDateTime();
        return true;
    } catch (...) {
        return false;
    }
}

void TAbsDataBase::SetUserContexto()
{
    // Without a logged-in user there is nobody to record. The first connection, made before the
    // login, may well end here, so this has to be called again once the user is known.
    if (!TPZ_Geral::IsMainThread() || !DadosGerais || !DadosGerais->UsuarioAtual())
        return;
    const qint32 lId = DadosGerais->UsuarioAtual()->ID;
    if (lId == 0)
        return;
    // Without a caller's transaction ExecuteSQL uses FTransaction and commits, so the procedure's
    // work is finished when this returns.
    ExecuteSQL(nullptr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"), {Variant(int(lId))});
}

void TAbsDataBase::AddOnConectAfter(TAfterConnect pAfterConnect)
{
    // Stays in the list for every later Conectar; nothing here takes it out again. An empty
    // function is accepted and skipped at the call.
    FListAfterConnect.push_back(std::move(pAfterConnect));
}

void TAbsDataBase::AddOnConectAfterConfig(TAfterConnectConfig pAfterConnectConfig)
{
    FListAfterConnectConfig.push_back(std::move(pAfterConnectConfig));
}

// The new transaction belongs to this object: the destructor deletes the ones still listed, and
// RemoverTransacao takes out one that goes earlier.
TAbsTransaction *TAbsDataBase::GetNewAbsTransaction()
{
    auto *lTrans = new TAbsTransaction(this, QStringLiteral("TAbsDataBase"));
    FTransacoesProprias.push_back(lTrans);
    return lTrans;
}

TAbsTransactionReadOnly *TAbsDataBase::GetNewAbsTransactionReadOnly()
{
    auto *lTrans = new TAbsTransactionReadOnly(this, QStringLiteral("TAbsDataBase"));
    FTransacoesProprias.push_back(lTrans);
    return lTrans;
}

void TAbsDataBase::RegistrarTransacao(TAbsTransaction *pTransaction)
{
    if (std::find(FTransacoes.begin(), FTransacoes.end(), pTransaction) == FTransacoes.end())
        FTransacoes.push_back(pTransaction);
}

void TAbsDataBase::RemoverTransacao(TAbsTransaction *pTransaction)
{
    // Takes the pointer off both lists without deleting it. One that is not listed is no error.
    FTransacoes.erase(std::remove(FTransacoes.begin(), FTransacoes.end(), pTransaction), FTransacoes.end());
    FTransacoesProprias.erase(std::remove(FTransacoesProprias.begin(), FTransacoesProprias.end(), pTransaction),
                              FTransacoesProprias.end());
}

// The pointer is kept but not owned. RemoverAnexo has to come before its object is destroyed, as
// every opening and closing calls through it. Adding it twice has no effect.
void TAbsDataBase::AdicionarAnexo(TAbsDataBaseAnexo *pAnexo)
{
    if (std::find(FAnexos.begin(), FAnexos.end(), pAnexo) == FAnexos.end())
        FAnexos.push_back(pAnexo);
}

void TAbsDataBase::RemoverAnexo(TAbsDataBaseAnexo *pAnexo)
{
    FAnexos.erase(std::remove(FAnexos.begin(), FAnexos.end(), pAnexo), FAnexos.end());
}

void TAbsDataBase::SetMonitorSQL(TMonitorSQL pMonitor)
{
    std::lock_guard<std::mutex> lLock(gMonitorLock);
    // Read before the move below, which leaves pMonitor without a dependable value. An empty
    // function switches the monitoring off.
    gMonitorAtivo = static_cast<bool>(pMonitor);
    gMonitor = std::move(pMonitor);
}

bool TAbsDataBase::MonitorAtivo()
{
    // A relaxed read is enough: it is only a quick hint, and Monitorar looks at the function
    // itself under the lock.
    return gMonitorAtivo.load(std::memory_order_relaxed);
}

void TAbsDataBase::Monitorar(const QString &pClasse, const QString &pObjeto, const QString &pMensagem)
{
    TMonitorSQL lMonitor;
    {
        std::lock_guard<std::mutex> lLock(gMonitorLock);
        // Copied under the lock and called outside it, so a monitor may call SetMonitorSQL without
        // blocking itself, and a slow one does not hold up other threads. One just replaced may
        // still get a last message.
        lMonitor = gMonitor;
    }
    if (lMonitor)
        lMonitor(pClasse, pObjeto, pMensagem);
}

void TAbsDataBase::SetAtualizarEsquema(bool pValue)
{
    // Takes effect at the next AbrirConexao; connections already open are not touched.
    gAtualizarEsquema = pValue;
}

bool TAbsDataBase::AtualizarEsquema()
{
    return gAtualizarEsquema;
}

// ---------------------------------------------------------------- services

TDateTime TAbsDataBase::GetDateTime()
{
    static const QString kSQL = QStringLiteral("select current_timestamp Data_Hora from RDB$DATABASE");
    return NaTransacao(FTransactionReadOnly, [&] {
        // The kept statement saves a new preparation at each call. On another thread, or while it
        // is being read, there is none to have and FQuery does the same work.
        if (TAbsQuery *lSQL = SentencaLeitura(kSQL, FTransactionReadOnly)) {
            lSQL->Close();
            lSQL->Open();
            const TDateTime lAgora = lSQL->Field(0).AsDateTime();
            lSQL->Close();
            return lAgora;
        }
        SetTexto(FQuery, kSQL);
        FQuery->Open();
        const TDateTime lAgora = FQuery->FieldByName(QStringLiteral("Data_Hora")).AsDateTime();
        FQuery->Close();
        return lAgora;
    });
}

// Hands out a statement kept by its exact text. Null means the caller must use one of its own: on
// a worker thread, for another database, while the same text is still open, or when the cache is
// full of open ones. The cache keeps ownership, so the caller closes the statement and never
// deletes it.
TAbsQuery *TAbsDataBase::SentencaLeitura(const QString &pSQL, TAbsTransaction *pTransaction)
{
    // Statements are not shared across threads; a worker prepares its own.
    if (!TPZ_Geral::IsMainThread() || !pTransaction || pTransaction->AbsDataBase() != this)
        return nullptr;
    constexpr int kMaximo = 256;
    TAbsQuery *lSQL = FSentencasLeitura.value(pSQL);
    if (!lSQL) {
        // With 256 texts kept and 6 of them open, a new text deletes the 250 idle ones and becomes
        // the seventh. If all 256 are open, nothing is freed and null is returned.
        if (FSentencasLeitura.size() >= kMaximo) {
            // Texts built from changing values would grow the cache without end:
            // the idle ones go, one in use stays with its caller.
            for (auto it = FSentencasLeitura.begin(); it != FSentencasLeitura.end();) {
                if ((*it)->Active()) {
                    ++it;
                } else {
                    delete *it;
                    // erase gives the next position, so the loop advances only in the other
                    // branch.
                    it = FSentencasLeitura.erase(it);
                }
            }
            if (FSentencasLeitura.size() >= kMaximo)
                return nullptr;
        }
        // A query, not a TAbsSQL: closing it keeps it prepared.
        lSQL = new TAbsQuery(pTransaction);
        lSQL->SetUniDirectional(true);
        lSQL->SetName(QStringLiteral("FSentencaLeitura"));
        lSQL->SQL().SetText(pSQL);
        FSentencasLeitura.insert(pSQL, lSQL);
    } else if (lSQL->Active()) {
        // Still read by a caller further up: this one needs its own.
        return nullptr;
    }
    // Set on every call, since a kept statement may last have served under another transaction.
    lSQL->SetAbsTransaction(pTransaction);
    return lSQL;
}

TAbsTransaction *TAbsDataBase::TransacaoDeLeitura(TAbsTransaction *pTransaction) const
{
    // A running transaction is kept so the reads see its own uncommitted changes, and one of
    // another database because ours could not read there. Null or an idle transaction of this
    // database gives the read-only one.
    if (pTransaction && (pTransaction->InTransaction() || pTransaction->AbsDataBase() != this))
        return pTransaction;
    return FTransactionReadOnly;
}

// Holds the shared read-only transaction open for as long as the object lives, so the reads made
// meanwhile fall within it. Without a database or a connection, or off the main thread, it does
// nothing and neither does the destructor.
TLeituraAgrupada::TLeituraAgrupada(TAbsDataBase *pDataBase)
{
    if (!pDataBase || !pDataBase->Connected() || !TPZ_Geral::IsMainThread())
        return;
    FTransacao = pDataBase->TransactionReadOnly();
    FTransacao->StartTransaction();
}

TLeituraAgrupada::~TLeituraAgrupada()
{
    if (!FTransacao)
        return;
    // A destructor must not raise, so a commit that fails, as after a lost connection, is passed
    // over.
    try {
        // Nothing was written: ending it either way is the same.
        if (FTransacao->InTransaction())
            FTransacao->Commit();
    } catch (...) {
    }
}

qint32 TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement)
{
    return NaTransacao(FTransaction, [&] {
        // The generator's name is bound as a parameter here, so it needs no check by
        // ValidarIdentificador.
        SetTexto(FStrPrc_Generator, QStringLiteral("EXECUTE PROCEDURE SP_GET_GENERATOR(:GENERATOR_NAME)"));
        FStrPrc_Generator->ParamByName(QStringLiteral("GENERATOR_NAME")).SetAsString(pAutoIncrement);
        FStrPrc_Generator->ExecQuery();
        const qint32 lValor = FStrPrc_Generator->FieldByName(QStringLiteral("RESULT")).AsInteger();
        // Names the base class's Close, going past any Close of TAbsSQL. The text stays in place,
        // and SetTexto finds it unchanged at the next call.
        FStrPrc_Generator->TAbsStatement::Close();
        return lValor;
    });
}

qint32 TAbsDataBase::GetAutoIncrement(const QString &pAutoIncrement, TAbsTransaction *pTrans)
{
    if (!pTrans)
        return GetAutoIncrement(pAutoIncrement);
    return NaTransacao(pTrans, [&] {
        // Made for this call and destroyed when the lambda returns, which is before NaTransacao
        // commits.
        std::unique_ptr<TAbsQuery> lQuery(pTrans->GetNewAbsQuery());
        lQuery->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR(:GENERATOR_NAME)"));
        lQuery->ParamByName(QStringLiteral("GENERATOR_NAME")).SetAsString(pAutoIncrement);
        lQuery->Open();
        return lQuery->FieldByName(QStringLiteral("result")).AsInteger();
    });
}

qint64 TAbsDataBase::GetAutoIncrementInt64(const QString &pAutoIncrement)
{
    return NaTransacao(FTransaction, [&] {
        std::unique_ptr<TAbsSQL> lSQL(FTransaction->GetNewAbsSQL());
        lSQL->SQL().SetText(QStringLiteral("select result from SP_GET_GENERATOR_INT64(:GENERATOR_NAME)"));
        lSQL->ParamByName(QStringLiteral("GENERATOR_NAME")).SetAsString(pAutoIncrement);
        lSQL->ExecQuery();
        return lSQL->FieldByName(QStringLiteral("result")).AsLargeInt();
    });
}

qint32 TAbsDataBase::GetAutoIncrementNbr(const QString &pAutoIncrement)
{
    // Checked before the transaction starts, because gen_id takes the name as part of the
    // statement and not as a parameter.
    ValidarIdentificador(pAutoIncrement);
    return NaTransacao(FTransaction, [&] {
        // RDB$DATABASE has exactly one row, so the generator moves once: from 41 it gives 42.
        // Generators stand outside transactions, so a rollback does not give the number back.
        FSQL->SQL().SetText(QStringLiteral("select gen_id(%1, 1) PrxNro from RDB$DATABASE").arg(pAutoIncrement));
        FSQL->ExecQuery();
        const qint32 lValor = FSQL->FieldByName(QStringLiteral("PrxNro")).AsInteger();
        FSQL->Close();
        return lValor;
    });
}

QString TAbsDataBase::GetAutoIncrementStr(const QString &pAutoIncrement)
{
    ValidarIdentificador(pAutoIncrement);
    return NaTransacao(FTransaction, [&] {
        FSQL->SQL().SetText(QStringLiteral("select gen_id(%1, 1) PrxNro from RDB$DATABASE").arg(pAutoIncrement));
        FSQL->ExecQuery();
        // Read as text, so a value beyond the 32 bits of GetAutoIncrementNbr is not cut.
        const QString lValor = FSQL->FieldByName(QStringLiteral("PrxNro")).AsString();
        FSQL->Close();
        return lValor;
    });
}

void TAbsDataBase::GetFields(const QString &pTblName, TStringList &pStrLst, bool pSomenteNaoCalculado,
                             TAbsTransaction *pTrans)
{
    // Emptied first, so a table that does not exist gives an empty list and no error.
    pStrLst.Clear();
    QStringList lLinhas{QStringLiteral("select"), QStringLiteral("  R.RDB$FIELD_NAME Campo"),
                        QStringLiteral("from RDB$RELATION_FIELDS R"),
                        QStringLiteral("inner join RDB$FIELDS F on (R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME)"),
                        // The name is bound, not quoted into the text.
                        QStringLiteral("where R.RDB$RELATION_NAME = :TABELA")};
    // A column with no computed expression is a stored one; this leaves out the calculated
    // columns.
    if (pSomenteNaoCalculado)
        lLinhas.append(QStringLiteral("and (f.RDB$COMPUTED_BLR is null)"));
    lLinhas.append(QStringLiteral("order by RDB$FIELD_POSITION"));
    TAbsTransaction *lTrans = pTrans ? pTrans : FTransactionReadOnly;
    NaTransacao(lTrans, [&] {
        // With the caller's transaction the query is a new one, freed on leaving; otherwise the
        // shared FQuery serves and is only closed.
        std::unique_ptr<TAbsQuery> lPropria(pTrans ? pTrans->GetNewAbsQuery() : nullptr);
        TAbsQuery *lQuery = pTrans ? lPropria.get() : FQuery;
        if (lQuery->SQL().Text() != lLinhas.join(QLatin1String("\r\n")) + QLatin1String("\r\n"))
            lQuery->SetSQL(lLinhas);
        // Firebird stores names written without quotes in upper case, so the search has to use it
        // too.
        lQuery->ParamByName(QStringLiteral("TABELA")).SetAsString(pTblName.toUpper());
        lQuery->Open();
        while (!lQuery->Eof()) {
            // The system tables pad names with blanks, hence the trim.
            pStrLst.Add(lQuery->FieldByName(QStringLiteral("Campo")).AsString().trimmed().toUpper());
            lQuery->Next();
        }
        lQuery->Close();
    });
}

void TAbsDataBase::GetFieldsDID64(TStringList &pStrLst)
{
    pStrLst.Clear();
    // Entries have the form FIELD|TABLE: column ID of a table PEDIDO would give ID|PEDIDO. These
    // two go in without asking the database.
    pStrLst.Add(QStringLiteral("ID|BASE_LEGAL_CONTROLE"));
    pStrLst.Add(QStringLiteral("ID|CADASTRO_NFE"));
    NaTransacao(FTransactionReadOnly, [&] {
        SetTexto(FQuery, QStringLiteral("select (Trim(RDB$FIELD_NAME)||'|'||Trim(RDB$RELATION_NAME)) as Nome from "
                                        "RDB$RELATION_FIELDS  where RDB$FIELD_SOURCE  = 'D_ID64'"));
        FQuery->Open();
        while (!FQuery->Eof()) {
            pStrLst.Add(FQuery->FieldByName(QStringLiteral("Nome")).AsString());
            FQuery->Next();
        }
        FQuery->Close();
    });
}

// Learns the column names by preparing the statement, without running it. The names are added to
// what pStrLst already holds: unlike GetFields, this does not empty the list.
void TAbsDataBase::GetFieldsFromSQL(const QString &pSQL, TStringList &pStrLst)
{
    NaTransacao(FTransactionReadOnly, [&] {
        FQuery->SQL().SetText(pSQL);
        try {
            FQuery->Prepare();
            for (const QString &lNome : FQuery->FieldNames())
                pStrLst.Add(lNome);
        } catch (...) {
            // The shared query must not keep a text that failed to prepare; it is cleared on both
            // ways out.
            FQuery->SQL().Clear();
            throw;
        }
        FQuery->Unprepare();
        FQuery->SQL().Clear();
    });
}

bool TAbsDataBase::FieldCalculated(const QString &pTblName, const QString &pField)
{
    return NaTransacao(FTransactionReadOnly, [&] {
        SetTexto(FSQLRead, QStringLiteral("select count(*) QTDE from RDB$RELATION_FIELDS RF inner join RDB$FIELDS F on "
                                          "(F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE) where RF.RDB$RELATION_NAME = :TABELA "
                                          "and RF.RDB$FIELD_NAME = :CAMPO and F.RDB$COMPUTED_BLR is not null"));
        FSQLRead->ParamByName(QStringLiteral("TABELA")).SetAsString(pTblName.trimmed().toUpper());
        FSQLRead->ParamByName(QStringLiteral("CAMPO")).SetAsString(pField.trimmed().toUpper());
        FSQLRead->ExecQuery();
        // A count gives a row in any case, so an unknown table or field reads as 0 and the answer
        // is false, not an error.
        const bool lCalculado = FSQLRead->FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
        FSQLRead->Close();
        return lCalculado;
    });
}

// Runs one statement with its values in the order of its parameters. It returns true or raises;
// false is never given.
bool TAbsDataBase::ExecuteSQL(TAbsTransaction *pTransaction, const QString &pSQL, const std::vector<Variant> &pValues)
{
    std::unique_ptr<TAbsSQL> lPropria;
    TAbsTransaction *lTrans = pTransaction ? pTransaction : FTransaction;
    TAbsSQL *lSQL = FSQL;
    // With the caller's transaction the statement is a new one, so FSQL is not pulled away from
    // FTransaction.
    if (pTransaction) {
        lPropria.reset(new TAbsSQL(pTransaction));
        lSQL = lPropria.get();
    }
    lSQL->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    // Puts the binding by name back on every way out, exceptions included, because FSQL is shared.
    // Declared after lPropria, it is destroyed first, while the statement still exists.
    struct TVoltarPorNome {
        TAbsSQL *s;
        ~TVoltarPorNome() { s->SetBindMode(TAbsStatement::TBindMode::PorNome); }
    } lVoltar{lSQL};
    lSQL->SQL().SetText(pSQL);
    // Too few values raise before a transaction starts. Surplus ones are ignored: with two
    // parameters and three values, the third is not used.
    if (int(pValues.size()) < lSQL->ParamCount())
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rO comando tem %1 "
                                                   "parâmetros e foram passados %2 valores.")
                                        .arg(lSQL->ParamCount())
                                        .arg(pValues.size()));
    NaTransacao(lTrans, [&] {
        for (int i = 0; i < lSQL->ParamCount(); ++i)
            lSQL->Params(i).SetValue(pValues[size_t(i)]);
        lSQL->ExecQuery();
        lSQL->TAbsStatement::Close();
    });
    return true;
}

// Queues the statement for a pool thread and returns at once. It runs over a connection of its
// own, so it does not see what pTransaction has not yet committed, and it is not undone when that
// rolls back.
bool TAbsDataBase::ExecuteSQLSegundoPlano(TAbsTransaction *pTransaction, const QString &pSQL,
                                          const std::vector<Variant> &pValues, TAoConcluirSegundoPlano pAoConcluir)
{
    // Everything the task needs is copied and this is not captured, so the task can run after this
    // object is gone.
    const TConexao lConexao = pTransaction && pTransaction->AbsDataBase() ? pTransaction->AbsDataBase()->UltimaConexao()
                                                                          : FUltimaConexao;
    const QString lSQL = pSQL;
    const std::vector<Variant> lValores = pValues;
    PoolSegundoPlano().start([lConexao, lSQL, lValores, pAoConcluir]() {
        bool lSucesso = false;
        QString lErro;
        {
            // Lives only in this inner block, so the connection is closed and destroyed before the
            // outcome is reported.
            TAbsDataBase lBase;
            try {
                if (lBase.Conectar(lConexao))
                    lSucesso = lBase.ExecuteSQL(nullptr, lSQL, lValores);
                else
                    lErro = QStringLiteral("Não foi possível conectar à base de dados.");
            } catch (const Exception &e) {
                lErro = e.Message();
            } catch (const std::exception &e) {
                lErro = QString::fromUtf8(e.what());
            } catch (...) {
                lErro = QStringLiteral("Erro desconhecido.");
            }
            try {
                lBase.Desconectar(true);
            } catch (...) {
            }
        }
        if (pAoConcluir) {
            try {
                // Called on the pool thread, not on the one that queued the statement. Its errors
                // stop here, as an exception must not leave a pool task.
                pAoConcluir(lSucesso, lErro);
            } catch (...) {
            }
        } else if (!lSucesso) {
            // The statement text, never its values: they may hold personal data.
            qWarning().noquote() << QStringLiteral("ExecuteSQLSegundoPlano falhou: %1\r\nSQL: %2").arg(lErro, lSQL);
        }
    });
    // Says only that the statement was queued; success or failure is told through pAoConcluir or,
    // without one, failures go to the log.
    return true;
}

void TAbsDataBase::AguardarSegundoPlano()
{
    // Blocks until every queued statement and its pAoConcluir have finished. Called from within
    // pAoConcluir it would wait for itself without end.
    PoolSegundoPlano().waitForDone();
}
