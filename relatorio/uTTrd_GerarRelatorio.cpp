/*
 * Runs a report on a worker thread and tells the GUI how it went. run() calls Trabalhar(), which
 * opens the connections, runs the caller's writes, points the report and the queries at those
 * connections, opens the data and lays out the pages; an exception on the way becomes the text of
 * FFinishError. The public settings and callbacks are read without a lock, so they must be filled
 * before start(). FTrava guards the generator pointer and the cancel flag, which Cancelar() shares
 * with the worker. A process-wide registry of these objects lets AguardarTodos() reach them.
 */
#include "relatorio/uTTrd_GerarRelatorio.h"

#include <QCoreApplication>
#include <QSet>
#include <vector>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDataSet.h"
#include "uT_TipoComumException.h"
#include "reports/TRelDocumento.h"
#include "reports/TRelGerador.h"
#include "reports/TRelatorio.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"

namespace {

// Holds each thread object from its constructor to its destructor, started or not; Trava must be
// held to touch Ativos.
struct TRegistro {
    QMutex Trava;
    QSet<TTrd_GerarRelatorio *> Ativos;
};

TRegistro &Registro()
{
    static TRegistro r;
    return r;
}

// What a run changes in the report and the queries, put back when it ends, after a failure too.
struct TRestaurar {
    TRelatorio &Relatorio;
    TAbsTransaction *Transacao = nullptr;
    QHash<QString, TAbsDataBase *> Conexoes;
    struct TConsulta {
        TAbsQuery *Query;
        TAbsDataBase *Base;
        TAbsTransaction *Transacao;
    };
    std::vector<TConsulta> Consultas;

    // Runs on normal return, on early return and on an exception. Errors from Close() are
    // swallowed because an exception leaving a destructor would end the program.
    ~TRestaurar()
    {
        for (const TConsulta &c : Consultas) {
            try {
                c.Query->Close();
            } catch (...) {
            }
            // The worker's transaction is dropped before the connection changes, and the old one
            // returns only once its own connection is back.
            c.Query->SetAbsTransaction(nullptr);
            c.Query->SetAbsDataBase(c.Base);
            c.Query->SetAbsTransaction(c.Transacao);
        }
        for (auto i = Conexoes.cbegin(); i != Conexoes.cend(); ++i)
            Relatorio.SetConexao(i.key(), i.value());
        Relatorio.SetTransacao(Transacao);
    }
};

}  // namespace

TTrd_GerarRelatorio::TTrd_GerarRelatorio(TRelatorio &pRelatorio, QObject *pContexto)
    : FRelatorio(pRelatorio), FContexto(pContexto)
{
    setObjectName(QStringLiteral("TTrd_GerarRelatorio"));
    QMutexLocker l(&Registro().Trava);
    Registro().Ativos.insert(this);
}

TTrd_GerarRelatorio::~TTrd_GerarRelatorio()
{
    // Cancelling first keeps wait() from lasting as long as the whole report.
    Cancelar();
    wait();
    QMutexLocker l(&Registro().Trava);
    Registro().Ativos.remove(this);
}

void TTrd_GerarRelatorio::AguardarTodos()
{
    QList<TTrd_GerarRelatorio *> lAtivos;
    {
        QMutexLocker l(&Registro().Trava);
        lAtivos = Registro().Ativos.values();
        // All runs are cancelled before the first wait, so they wind down together instead of one
        // after another.
        for (TTrd_GerarRelatorio *t : lAtivos)
            t->Cancelar();
    }
    for (TTrd_GerarRelatorio *t : lAtivos)
        t->wait();
}

void TTrd_GerarRelatorio::Cancelar()
{
    QMutexLocker l(&FTrava);
    // The flag is set even with no generator yet: Trabalhar() tests it under the same lock just
    // before publishing the generator, so an early cancel is not lost.
    FCancelar = true;
    if (FGerador)
        FGerador->Cancelar();
}

void TTrd_GerarRelatorio::Postar(std::function<void()> pAcao)
{
    QObject *lContexto = FContexto.data();
    if (!lContexto || !pAcao)
        return;
    QMetaObject::invokeMethod(lContexto, std::move(pAcao), Qt::QueuedConnection);
}

void TTrd_GerarRelatorio::Trabalhar(bool &pVazio)
{
    // One connection per name the report reads, opened here and closed at the end.
    std::vector<std::unique_ptr<TAbsDataBase>> lBases;
    QHash<QString, TAbsDataBase *> lPorNome;
    for (auto i = FConexoes.cbegin(); i != FConexoes.cend(); ++i) {
        auto b = std::make_unique<TAbsDataBase>();
        b->SetConexaoPadrao(i.value());
        b->Conectar(i.value());
        if (FUsuarioID != 0)
            b->ExecuteSQL(nullptr, QStringLiteral("EXECUTE PROCEDURE SP_SET_USUARIO_ID(:PUsuarioID)"),
                          {Variant(int(FUsuarioID))});
        lPorNome.insert(i.key(), b.get());
        lBases.push_back(std::move(b));
    }
    // The writes run before the report is touched, so a failure here leaves nothing to put back in
    // it.
    if (FAntes) {
        TAbsDataBase *lBase = lPorNome.value(QString());
        if (!lBase)
            throw TExceptionErroInterno(QStringLiteral("O relatório não tem a conexão padrão para gravar antes da leitura."));
        TRelatorioDinamicoController::ExecutarAntes(lBase, FAntes);
    }
    {
        // Declared before the generator, so destroyed after it, and in an inner block, so queries
        // are closed and moved back while lBases still owns the connections.
        TRestaurar lRestaurar{FRelatorio};
        lRestaurar.Transacao = FRelatorio.Transacao();
        // The caller's transaction is the GUI thread's: each connection reads in one of its own here.
        FRelatorio.SetTransacao(nullptr);
        for (auto i = lPorNome.cbegin(); i != lPorNome.cend(); ++i) {
            TAbsDataBase *lAntes = nullptr;
            try {
                lAntes = FRelatorio.Conexao(i.key());
            } catch (...) {
            }
            // Only a connection the caller registered answers here (a worker has no default one).
            lRestaurar.Conexoes.insert(i.key(), lAntes);
            FRelatorio.SetConexao(i.key(), i.value());
        }
        TAbsDataBase *lPadrao = lPorNome.value(QString());
        for (TAbsQuery *q : std::as_const(FQueries)) {
            lRestaurar.Consultas.push_back({q, q->AbsDataBase(), q->AbsTransaction()});
            q->SetAbsTransaction(nullptr);
            q->SetAbsDataBase(lPadrao);
        }
        TRelGerador g(FRelatorio);
        {
            QMutexLocker l(&FTrava);
            // Returning here raises nothing: run() then posts FFinish with false, though no page
            // was laid out.
            if (FCancelar)
                return;
            FGerador = &g;
        }
        // The document is posted before the data open, so FIniciar is queued ahead of the first
        // FPagina.
        std::shared_ptr<TRelDocumento> lDocumento = g.Documento();
        if (FIniciar)
            Postar([f = FIniciar, lDocumento] { f(lDocumento); });
        if (FPagina)
            lDocumento->AoPublicarPagina = [this, f = FPagina](int p) { Postar([f, p] { f(p); }); };
        try {
            g.AbrirDados();
            TRelPipeline *lPrincipal = FRelatorio.PipelinePorNome(FRelatorio.Corpo().Pipeline());
            // A main pipeline with no data set counts as empty; a report with no main pipeline
            // does not, and is laid out.
            pVazio = lPrincipal && (!lPrincipal->DataSet() || lPrincipal->DataSet()->IsEmpty());
            if (!pVazio)
                g.Gerar();
            else
                lDocumento->Concluir(false);
        } catch (...) {
            QMutexLocker l(&FTrava);
            FGerador = nullptr;
            throw;
        }
        // Cleared under the lock while g still exists, so Cancelar() cannot reach a destroyed
        // generator; the catch above does the same on failure.
        QMutexLocker l(&FTrava);
        FGerador = nullptr;
    }
    for (auto &b : lBases)
        b->Desconectar(true);
}

void TTrd_GerarRelatorio::run()
{
    bool lVazio = false;
    QString lErro;
    bool lFalhou = false;
    // No exception may leave run(), since one escaping a thread ends the program.
    try {
        Trabalhar(lVazio);
    } catch (const std::exception &e) {
        lFalhou = true;
        const auto *x = dynamic_cast<const Exception *>(&e);
        lErro = x ? x->Message() : QString::fromUtf8(e.what());
    } catch (...) {
        lFalhou = true;
        lErro = QStringLiteral("Erro desconhecido");
    }
    {
        // Set before the final callback is posted, so that callback already sees Concluido() as
        // true.
        QMutexLocker l(&FTrava);
        FConcluido = true;
    }
    // The callbacks travel as copies: the owner may free this object once they ran.
    if (lFalhou && FFinishError)
        Postar([f = FFinishError, lErro] { f(lErro); });
    else if (!lFalhou && FFinish)
        Postar([f = FFinish, lVazio] { f(lVazio); });
}
