/*
 * Loads table descriptions and the vehicle catalogue in the background and keeps them in memory
 * for lookup. Carregar copies the default connection's settings and starts a thread; its run
 * connects, walks the user tables, has each one described and then builds the catalogue. Each
 * finished result is queued through Sincronizar to the GUI thread, which stores it, so the thread
 * itself does not touch the lists that Pesquisar and ConfigOS read. Only the error reporter and
 * the pause are shared directly, under a mutex and as an atomic. The destructor asks the threads
 * to stop and waits for them, so every wait in the thread watches for that request.
 */
#include "T_DBLoaderDef.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QWaitCondition>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

T_DBLoaderDef *gInstancia = nullptr;
// Atomic because SetPausa may be called while a loader thread is reading it.
std::atomic<int> gPausa{100};

QMutex gMutexReportar;
// Callers hold gMutexReportar while they use the returned reference.
T_DBLoaderDef::TReportarErro &Reportar()
{
    static T_DBLoaderDef::TReportarErro lReportar;
    return lReportar;
}

// The table name goes as a parameter: the catalogue's names are identifiers, not text to paste.
const QString kSQLCasasDecimais = QStringLiteral(
    "select (rf.rdb$field_name)nome, (Cast( (f.rdb$field_scale * -1) as Integer))casas from rdb$relation_fields rf\r"
    "inner join  rdb$fields f on (rf.rdb$field_source = f.rdb$field_name)\r"
    "inner join   rdb$types t on ( (t.rdb$field_name = 'RDB$FIELD_TYPE') and (f.rdb$field_type = t.rdb$type) )\r"
    "and (rf.rdb$relation_name = :TABELA)");

// Flag 0 leaves out the system's own relations. RDB$RELATIONS also holds views, so user views are
// described too.
const QString kSQLTabelas =
    QStringLiteral("select RDB$RELATION_NAME from RDB$RELATIONS where RDB$SYSTEM_FLAG = 0;");

const QString kSQLCatalogoOS = QStringLiteral(
    "Select OMD.ID, OMD.DESCRICAO as MODELO, OMT.ID as FK_MONTADORA, OMT.DESCRICAO as MONTADORA from OS_AUTO_MODELO OMD\r"
    "inner join  OS_AUTO_MONTADORA OMT on (OMD.FK_OS_AUTO_MONTADORA = OMT.ID)");

}  // namespace

// Each maker is stored once, found by ID. Models 1 and 2 of maker 7 give one entry in Montadoras
// and two in Modelos, both pointing to it; the maker's name is the one on its first row. The
// objects are held by unique_ptr, so the plain pointers stay valid when the vectors grow.
void TDBDef_Os::Adicionar(int pModeloID, const QString &pModelo, int pMontadoraID, const QString &pMontadora)
{
    TDBDef_OsMontadora *lMontadora = nullptr;
    for (TDBDef_OsMontadora *m : Montadoras)
        if (m->ID == pMontadoraID) {
            lMontadora = m;
            break;
        }
    if (!lMontadora) {
        FMontadoras.push_back(std::make_unique<TDBDef_OsMontadora>());
        lMontadora = FMontadoras.back().get();
        lMontadora->ID = pMontadoraID;
        lMontadora->Descricao = pMontadora;
        // The text lists grow in the same step as the object list, which keeps an index meaning
        // the same maker in all three.
        MontadorasIDStr.Add(QString::number(pMontadoraID));
        MontadorasDescStr.Add(pMontadora);
        Montadoras.append(lMontadora);
    }
    FModelos.push_back(std::make_unique<TDBDef_OsModelo>());
    TDBDef_OsModelo *lModelo = FModelos.back().get();
    lModelo->ID = pModeloID;
    lModelo->Descricao = pModelo;
    lModelo->Montadora = lMontadora;
    ModelosIDStr.Add(QString::number(pModeloID));
    ModelosDescStr.Add(pModelo);
    Modelos.append(lModelo);
}

T_DBLoaderDef::T_DBLoaderDef()
{
    if (gInstancia)
        throw TExceptionErroInterno(QStringLiteral("Violação de Padrão Singleton"));
    // An empty catalogue from the start, and SetConfigOS ignores null, so ConfigOS gives callers
    // an object even before the first load ends.
    FCatalogos.push_back(std::make_unique<TDBDef_Os>());
    FConfigOS = FCatalogos.back().get();
    gInstancia = this;
}

T_DBLoaderDef::~T_DBLoaderDef()
{
    // All are asked to stop before any is waited for, so they wind down together. The wait must
    // come before the clear, because destroying a QThread that is still running aborts the
    // program.
    for (auto &lThead : FTheads)
        lThead->requestInterruption();
    for (auto &lThead : FTheads)
        lThead->wait();
    FTheads.clear();
    if (gInstancia == this)
        gInstancia = nullptr;
}

void T_DBLoaderDef::INICIALIZAR()
{
    // The constructor stores the pointer in gInstancia itself, and the destructor clears it again.
    if (!gInstancia)
        new T_DBLoaderDef();
}

void T_DBLoaderDef::FINALIZAR()
{
    delete gInstancia;
}

T_DBLoaderDef *T_DBLoaderDef::getInstance()
{
    return gInstancia;
}

void T_DBLoaderDef::Recolher()
{
    for (auto i = FTheads.begin(); i != FTheads.end();)
        i = (*i)->isFinished() ? FTheads.erase(i) : i + 1;
}

void T_DBLoaderDef::Carregar()
{
    Recolher();
    // The connection's own settings, port and character set included.
    const TConexao lConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    // The settings are read above on the calling thread, whose default database they belong to,
    // and the new thread keeps its own copy.
    FTheads.push_back(std::make_unique<T_DBLoaderThead>(this, lConexao));
    FTheads.back()->start();
}

bool T_DBLoaderDef::EmExecucao() const
{
    for (const auto &lThead : FTheads)
        if (!lThead->isFinished())
            return true;
    return false;
}

// A second load appends a second description of each table and the earlier one is still returned.
// The stored name is trimmed, but pTableName is only put in upper case.
T_TabelaDefinicoes *T_DBLoaderDef::Pesquisar(const QString &pTableName, const TAbsDataBase *pDB) const
{
    try {
        if (!pDB || pDB != TBaseDadosPadrao::BD())
            return nullptr;
    } catch (const Exception &) {
        return nullptr;  // a thread without a default database has nothing loaded for it
    }
    const QString lNome = pTableName.toUpper();
    for (const auto &lDef : FListaDef)
        if (lDef->TableName.trimmed().toUpper() == lNome)
            return lDef.get();
    return nullptr;
}

void T_DBLoaderDef::AddNaLista(std::unique_ptr<T_TabelaDefinicoes> pAbsTabelaDefinicoes)
{
    if (pAbsTabelaDefinicoes)
        FListaDef.push_back(std::move(pAbsTabelaDefinicoes));
}

void T_DBLoaderDef::SetConfigOS(std::unique_ptr<TDBDef_Os> pValue)
{
    if (!pValue)
        return;
    FCatalogos.push_back(std::move(pValue));
    FConfigOS = FCatalogos.back().get();
}

void T_DBLoaderDef::SetReportarErro(TReportarErro pReportar)
{
    QMutexLocker lTrava(&gMutexReportar);
    Reportar() = std::move(pReportar);
}

void T_DBLoaderDef::ReportarErro(const QString &pMensagem, const QString &pClassName)
{
    TReportarErro lReportar;
    {
        // Only the copy is made under the lock. The reporter runs outside it, so it may call
        // SetReportarErro without blocking on the same mutex.
        QMutexLocker lTrava(&gMutexReportar);
        lReportar = Reportar();
    }
    if (lReportar)
        lReportar(pMensagem, pClassName);
    else
        qWarning().noquote() << pClassName << pMensagem;
}

void T_DBLoaderDef::SetPausa(int pMilissegundos)
{
    gPausa = qMax(0, pMilissegundos);
}

int T_DBLoaderDef::Pausa()
{
    return gPausa;
}

T_DBLoaderThead::T_DBLoaderThead(T_DBLoaderDef *pDono, const TConexao &pConexao) : FDono(pDono), FConexao(pConexao)
{
}

void T_DBLoaderThead::Dormir(int pMilissegundos)
{
    // Sleeps in slices of at most 10 ms so that a stop request is noticed quickly: 25 ms becomes
    // 10, 10 and 5.
    for (int lDormido = 0; lDormido < pMilissegundos && !isInterruptionRequested(); lDormido += 10)
        msleep(qMin(10, pMilissegundos - lDormido));
}

bool T_DBLoaderThead::Sincronizar(const std::function<void()> &pAcao)
{
    QCoreApplication *lApp = QCoreApplication::instance();
    // Queuing to the current thread and then waiting would block the very event loop that has to
    // run the call. Here an exception from pAcao reaches the caller, unlike in the queued path.
    if (!lApp || lApp->thread() == QThread::currentThread()) {
        pAcao();
        return true;
    }
    struct TEstado {
        QMutex Mutex;
        QWaitCondition Feito;
        bool Concluido = false;
        bool Cancelado = false;
    };
    // Shared ownership, because after a stop this function returns while the queued call may still
    // be pending and will look at the state later.
    auto lEstado = std::make_shared<TEstado>();
    QMetaObject::invokeMethod(
        lApp,
        [lEstado, pAcao] {
            // Held while pAcao runs, so a cancellation falls either before the action or after it,
            // not in the middle.
            QMutexLocker lTrava(&lEstado->Mutex);
            if (lEstado->Cancelado)
                return;
            // An exception must not escape into the event loop, and the waiting thread must still
            // be released. The action then counts as done and Sincronizar returns true.
            try {
                pAcao();
            } catch (...) {
            }
            lEstado->Concluido = true;
            lEstado->Feito.wakeAll();
        },
        Qt::QueuedConnection);
    // The GUI thread may be the one waiting for this thread to stop: a stop
    // request abandons the call instead of waiting for it.
    QMutexLocker lTrava(&lEstado->Mutex);
    while (!lEstado->Concluido) {
        if (isInterruptionRequested()) {
            lEstado->Cancelado = true;
            return false;
        }
        // A stop request does not wake the condition, so the wait ends every 20 ms to check for
        // one.
        lEstado->Feito.wait(&lEstado->Mutex, 20);
    }
    return true;
}

// The reporter is the interface's error service: it runs on the GUI thread.
void T_DBLoaderThead::Relatar(const QString &pMensagem)
{
    const QString lClasse = QStringLiteral("T_DBLoaderThead");
    // When a stop request prevents the call, the message goes to the log instead.
    if (!Sincronizar([pMensagem, lClasse] { T_DBLoaderDef::ReportarErro(pMensagem, lClasse); }))
        qWarning().noquote() << lClasse << pMensagem;
}

std::unique_ptr<T_TabelaDefinicoes> T_DBLoaderThead::DescreverTabela(TAbsDataBase &pBase, TAbsTransaction &pTrans,
                                                                     TAbsSQL &pCasas, const QString &pTabela)
{
    auto lDef = std::make_unique<T_TabelaDefinicoes>();
    lDef->TableName = pTabela;
    lDef->SQL_Insert = TPZ_DataBase::GetSQLInsert(&pBase, pTabela);
    lDef->SQL_Update = TPZ_DataBase::GetSQLUpdate(&pBase, pTabela, QStringLiteral("%s"));
    lDef->SQL_Delete = TPZ_DataBase::GetSQLDelete(pTabela, QStringLiteral("%s"));
    lDef->Keys = TPZ_DataBase::GetKeys(pTabela, &pTrans);
    lDef->DSimNao = TPZ_DataBase::GetDSimNao(pTabela, &pTrans);
    pCasas.ParamByName(QStringLiteral("TABELA")).SetAsString(pTabela);
    pCasas.ExecQuery();
    // Firebird stores the scale as a negative number and the query turns the sign: a numeric(15,2)
    // column has scale -2 and gives 2 here.
    for (; !pCasas.Eof() && !isInterruptionRequested(); pCasas.Next())
        lDef->CasasDescimais.append({pCasas.FieldByName(QStringLiteral("nome")).AsString().trimmed(),
                                     pCasas.FieldByName(QStringLiteral("casas")).AsInteger()});
    // The same statement serves each table with a new TABELA value, so its cursor is closed before
    // the next execution.
    pCasas.TAbsStatement::Close();
    for (const QString &lCampo : TPZ_DataBase::GetFieldsDDecimal(pTabela, &pTrans)) {
        if (isInterruptionRequested())
            break;
        lDef->DDecimal.append(lCampo.trimmed());
    }
    return lDef;
}

void T_DBLoaderThead::Carregar(TAbsDataBase &pBase)
{
    TAbsTransaction lTrans(&pBase, QStringLiteral("T_DBLoaderThead"));
    TAbsSQL lTabelas(&lTrans);
    TAbsSQL lCasas(&lTrans);
    auto lTempOS = std::make_unique<TDBDef_Os>();
    // Outside the try, as a failed start leaves nothing to roll back; the exception goes to run,
    // which drops it.
    lTrans.StartTransaction();
    try {
        lTabelas.SQL().SetText(kSQLTabelas);
        lCasas.SQL().SetText(kSQLCasasDecimais);
        lTabelas.ExecQuery();
        for (; !lTabelas.Eof() && !isInterruptionRequested(); lTabelas.Next()) {
            const QString lTabela = lTabelas.Field(0).AsString().trimmed();
            // std::function needs a copyable callable and a lambda holding a unique_ptr is not
            // one. The shared_ptr around it can be copied, and AddNaLista takes the description
            // out of it.
            auto lDef = std::make_shared<std::unique_ptr<T_TabelaDefinicoes>>(
                DescreverTabela(pBase, lTrans, lCasas, lTabela));
            T_DBLoaderDef *lDono = FDono;
            if (!Sincronizar([lDono, lDef] { lDono->AddNaLista(std::move(*lDef)); }))
                break;
            Dormir(T_DBLoaderDef::Pausa());
        }
        lTabelas.TAbsStatement::Close();

        lTabelas.SQL().SetText(kSQLCatalogoOS);
        lTabelas.ExecQuery();
        for (; !lTabelas.Eof() && !isInterruptionRequested(); lTabelas.Next())
            lTempOS->Adicionar(lTabelas.FieldByName(QStringLiteral("ID")).AsInteger(),
                               lTabelas.FieldByName(QStringLiteral("MODELO")).AsString(),
                               lTabelas.FieldByName(QStringLiteral("FK_MONTADORA")).AsInteger(),
                               lTabelas.FieldByName(QStringLiteral("MONTADORA")).AsString());
        lTabelas.TAbsStatement::Close();

        auto lCatalogo = std::make_shared<std::unique_ptr<TDBDef_Os>>(std::move(lTempOS));
        T_DBLoaderDef *lDono = FDono;
        Sincronizar([lDono, lCatalogo] { lDono->SetConfigOS(std::move(*lCatalogo)); });
        Dormir(T_DBLoaderDef::Pausa());
        lTrans.Commit();
    } catch (const std::exception &e) {
        // Rolled back before reporting, so the transaction is not left open while the GUI thread
        // shows the error. Descriptions already handed over stay in the list.
        lTrans.Rollback();
        Relatar(QString::fromUtf8(e.what()));
        Dormir(10);
    } catch (...) {
        lTrans.Rollback();
        Relatar(QString());
        Dormir(10);
    }
}

// An exception leaving run would end the program, so connecting, loading and disconnecting each
// catch their own.
void T_DBLoaderThead::run()
{
    TAbsDataBase lBase;
    try {
        if (!lBase.Conectar(FConexao))
            throw Exception(QStringLiteral("Não foi possivel conectar"));
    } catch (...) {
        // Nothing loaded, nothing shown: the loader is a convenience.
        return;
    }
    try {
        Carregar(lBase);
    } catch (...) {
        // Failing to start the transaction: as quiet as failing to connect.
    }
    try {
        lBase.Desconectar(false);
    } catch (...) {
    }
}
