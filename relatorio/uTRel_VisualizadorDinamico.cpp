/*
 * Runs report layouts stored as rows of SYS_RELATORIO_ITEM and sends the result to a preview, a
 * printer or a file. A controller opens one connection for the layout store and one for the
 * report's data, and its steps depend on each other: load the layout, assign the parameters, run
 * the caller's statements, then generate the document. The printing and file entry points build a
 * controller for the single call and walk those steps. The non-modal preview and the layout editor
 * are instead passed to callbacks installed at run time, and asking for them before installation
 * raises TExceptionRecursoNaoDisponivel.
 */
#include "relatorio/uTRel_VisualizadorDinamico.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Sistema.h"
#include "reports/TRelGerador.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaPDF.h"
#include "relatorio/uTRel_Visualisador.h"
#include "uT_TipoComumException.h"
#include "enums/TExportarRel.h"
#include "enums/TRelatorioDinamicoModelo.h"

namespace {

// Conectar looks for this text inside the connection error, so it must stay word for word as the
// database reports it. Translating or tidying it would stop the match.
const char *const kSemLogin =
    "Your user name and password are not defined. Ask your database administrator to set up a Firebird login";

// The static is built on the first call, so SetExecutor may run at any point of start-up. The
// reference lets the setter and the previews share the one callback.
TRel_VisualizadorDinamico::TExecutor &Executor()
{
    static TRel_VisualizadorDinamico::TExecutor e;
    return e;
}

// A login counts as given only when all four parts hold something besides spaces. With server,
// alias and user filled but a password of " ", the result is false and the constructor copies an
// existing connection instead.
bool Preenchidos(const QString &a, const QString &b, const QString &c, const QString &d)
{
    return !a.trimmed().isEmpty() && !b.trimmed().isEmpty() && !c.trimmed().isEmpty() && !d.trimmed().isEmpty();
}

// The controller of an operation: on the connection of pTransaction's database, or the default one.
std::unique_ptr<TRelatorioDinamicoController> Controlador(TAbsTransaction *pTransaction)
{
    if (pTransaction && pTransaction->AbsDataBase()) {
        // Only the login is taken from the caller's database: the controller opens connections of
        // its own with it. As no query login is passed, the data connection copies this same one.
        const TConexao &c = pTransaction->AbsDataBase()->UltimaConexao();
        return std::make_unique<TRelatorioDinamicoController>(nullptr, true, c.IP, c.Alias, c.User, c.Senha);
    }
    return std::make_unique<TRelatorioDinamicoController>(nullptr, true);
}

// Parameters belong to the loaded layout, so loading comes first, and the hook must have committed
// before Gerar reads. pTransaction serves the layout read alone. The hook and the data use the
// controller's own connections, so rows the caller has not yet committed do not appear in the
// report.
std::shared_ptr<TRelDocumento> Executar(TRelatorioDinamicoController &c, qint32 pID, const QStringList &pNomes,
                                        const std::vector<Variant> &pValores, TAbsTransaction *pTransaction,
                                        const TOnBeforeExecute &pAntes)
{
    c.CarregarLayout(pID, pTransaction);
    c.AtribuirParametros(pNomes, pValores);
    c.ExecutarAntes(pAntes);
    return c.Gerar();
}

}  // namespace

// Opens both connections before any layout is loaded, so building a controller already fails when
// the database can't be reached. FDatabase holds the layouts and FDataBasePadrao feeds the report.
// With only the first four login values filled, both connect with that login; with none, both copy
// the default base's last connection.
TRelatorioDinamicoController::TRelatorioDinamicoController(TComponent *AOwner, bool pReadOnly, const QString &pConexaoIP,
                                                           const QString &pConexaoAlias, const QString &pConexaoUser,
                                                           const QString &pConexaoSenha, const QString &pConexaoIPQuery,
                                                           const QString &pConexaoAliasQuery,
                                                           const QString &pConexaoUserQuery,
                                                           const QString &pConexaoSenhaQuery)
    : TComponent(AOwner), FReadOnly(pReadOnly)
{
    Report.SetNome(QStringLiteral("Report"));
    if (Preenchidos(pConexaoIP, pConexaoAlias, pConexaoUser, pConexaoSenha))
        FDatabase = Conectar(pConexaoIP, pConexaoAlias, pConexaoUser, pConexaoSenha, nullptr);
    else
        FDatabase = Conectar({}, {}, {}, {}, &TBaseDadosPadrao::BD()->UltimaConexao());
    // The fallback copies the login FDatabase has just used, so this step has to follow the one
    // above. Even with equal logins they remain two separate connections.
    if (Preenchidos(pConexaoIPQuery, pConexaoAliasQuery, pConexaoUserQuery, pConexaoSenhaQuery))
        FDataBasePadrao = Conectar(pConexaoIPQuery, pConexaoAliasQuery, pConexaoUserQuery, pConexaoSenhaQuery, nullptr);
    else
        FDataBasePadrao = Conectar({}, {}, {}, {}, &FDatabase->UltimaConexao());
    // The database user context the login sets, on the store's connection.
    if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID != 0)
        FDatabase->ExecuteSQL(nullptr, QStringLiteral("execute PROCEDURE SP_SET_USUARIO_ID(:pUsuarioID)"),
                              {Variant(int(DadosGerais->UsuarioAtual()->ID))});
    // The layout's data views read the query connection.
    Report.SetConexao(QString(), FDataBasePadrao);
}

TRelatorioDinamicoController::~TRelatorioDinamicoController()
{
    // Report is a member and outlives this body, so it must let go of the connection before the
    // bases are closed.
    Report.SetConexao(QString(), nullptr);
    for (auto &b : FBases) {
        // An exception leaving a destructor would end the program. Catching inside the loop also
        // gives the next base its turn to disconnect when one fails.
        try {
            b->Desconectar(true);
        } catch (...) {
        }
    }
}

// Has two modes: with pCopia the four strings are ignored and that connection's settings are
// reused, without it they form the login. The controller keeps ownership of the base, so the
// returned pointer is valid only as long as the controller lives.
TAbsDataBase *TRelatorioDinamicoController::Conectar(const QString &pIP, const QString &pAlias, const QString &pUser,
                                                     const QString &pSenha, const TConexao *pCopia)
{
    TConexao c;
    if (pCopia) {
        c = *pCopia;
    } else {
        c.IP = pIP;
        c.Alias = pAlias;
        c.User = pUser.toLower();
        c.Senha = pSenha;
    }
    // The base stays in this local pointer until it is connected, so a failure frees it and FBases
    // holds only bases that did connect.
    auto b = std::make_unique<TAbsDataBase>();
    try {
        b->SetConexaoPadrao(c);
        b->Conectar(c);
    } catch (const Exception &E) {
        // A refused login gets its own message in both modes, so this test comes before the check
        // on pCopia.
        if (E.Message().contains(QLatin1String(kSemLogin)))
            throw TExceptionValidacao(
                QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"));
        // With an explicit login the cause is shown to the user as a validation error. A copied
        // connection's error is rethrown unchanged, keeping its original type.
        if (!pCopia)
            throw TExceptionValidacao(QStringLiteral("Não foi possivel se conectar!\rOcorrendo o seguinte erro:\r") +
                                      E.Message());
        throw;
    }
    FBases.push_back(std::move(b));
    return FBases.back().get();
}

// Returns false when no row has the ID, leaving pDescricao and pLayout untouched. pBase is used
// only when the method needs a transaction of its own; otherwise the read runs wherever the
// caller's transaction is.
bool TRelatorioDinamicoController::LerLayout(TAbsDataBase *pBase, TAbsTransaction *pTransaction, qint32 pID,
                                             QString &pDescricao, QByteArray &pLayout)
{
    // Inside the caller's transaction when it is open (it stays the caller's to end).
    const bool lDoChamador = pTransaction && pTransaction->InTransaction();
    std::unique_ptr<TAbsTransactionReadOnly> lPropria;
    TAbsTransaction *t = pTransaction;
    // A transaction that was passed but not started is treated like none at all: it is left alone
    // and a read-only one is opened on pBase.
    if (!lDoChamador) {
        lPropria = std::make_unique<TAbsTransactionReadOnly>(pBase, QStringLiteral("TRelatorioDinamicoController"));
        t = lPropria.get();
        t->StartTransaction();
    }
    bool lAchou = false;
    try {
        TAbsQuery q(t);
        q.SQL().SetText(QStringLiteral("select DESCRICAO, LAYOUT from SYS_RELATORIO_ITEM where ID = :ID"));
        q.ParamByName(QStringLiteral("ID")).SetAsInteger(pID);
        q.Open();
        if (!q.Eof()) {
            lAchou = true;
            pDescricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            pLayout = q.FieldByName(QStringLiteral("LAYOUT")).AsBytes();
        }
        q.Close();
        if (!lDoChamador)
            t->Commit();
    } catch (...) {
        // Only the transaction opened here is rolled back. After an error the caller's is still
        // open, and the caller decides how it ends.
        if (!lDoChamador)
            t->Rollback();
        throw;
    }
    return lAchou;
}

// Must run before AtribuirParametros and Gerar, which work on the report loaded here. An unknown
// ID raises before Report is touched.
void TRelatorioDinamicoController::CarregarLayout(qint32 pID, TAbsTransaction *pTransaction)
{
    QString lDescricao;
    QByteArray lLayout;
    // The row of the key, not the first one of its name: two layouts named alike stay apart.
    if (!LerLayout(FDatabase, pTransaction, pID, lDescricao, lLayout))
        throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
    Report.LoadFromBytes(lLayout);
    // The row's description stands in only for a layout saved without a name: a blank name with
    // DESCRICAO "Vendas" gives "Vendas", while a named layout keeps its own.
    if (Report.Nome().isEmpty())
        Report.SetNome(lDescricao);
    // The constructor bound this connection before there was a layout. Binding again after the
    // load covers the data views the layout brought.
    Report.SetConexao(QString(), FDataBasePadrao);
}

// With no values nothing is assigned, even if names were given, and the parameters stay as the
// layout left them. Values without names can be matched only by their order, so the caller must
// follow the layout's.
void TRelatorioDinamicoController::AtribuirParametros(const QStringList &pNomes, const std::vector<Variant> &pValores)
{
    if (pValores.empty())
        return;
    if (pNomes.isEmpty())
        Report.Parametros().Atribuir(pValores);
    else
        Report.Parametros().Atribuir(pNomes, pValores);
}

// The hook runs on the data connection, the one the report's views read, not on the layout
// store's.
void TRelatorioDinamicoController::ExecutarAntes(const TOnBeforeExecute &pOnBeforeExecute)
{
    ExecutarAntes(FDataBasePadrao, pOnBeforeExecute);
}

// Gives the hook a transaction of its own and commits it before returning, because Gerar reads in
// another transaction and would not see uncommitted rows. An empty hook opens no transaction.
void TRelatorioDinamicoController::ExecutarAntes(TAbsDataBase *pBase, const TOnBeforeExecute &pOnBeforeExecute)
{
    if (!pOnBeforeExecute)
        return;
    TAbsTransaction t(pBase, QStringLiteral("TRelatorioDinamicoController"));
    t.StartTransaction();
    try {
        pOnBeforeExecute(&t);
        t.Commit();
    } catch (...) {
        // The hook holds the transaction and may have ended it itself before failing. Rolling back
        // only an open one keeps a second error from hiding the first.
        if (t.InTransaction())
            t.Rollback();
        throw;
    }
}

// Works on Report as it stands at the call, so changes such as PrepararFormato must be made
// earlier. The generator lives only for this call; the document goes out in a shared pointer.
std::shared_ptr<TRelDocumento> TRelatorioDinamicoController::Gerar()
{
    // Views and pre-statement blocks read only, in a transaction of the engine's own.
    Report.SetTransacao(nullptr);
    TRelGerador g(Report);
    return g.Gerar();
}

// Replaces whatever was installed before. Installing an empty function makes SetReportForm raise
// again.
void TRel_VisualizadorDinamico::SetExecutor(TExecutor pExecutor)
{
    Executor() = std::move(pExecutor);
}

namespace {

TRel_VisualizadorDinamico::TGerador &Gerador()
{
    static TRel_VisualizadorDinamico::TGerador g;
    return g;
}

// The GeradorLayout overloads all end here, so the check for an installed editor is made in one
// place.
void Gerar(const TRel_VisualizadorDinamico::TPedidoGerador &pPedido)
{
    if (!Gerador())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("O gerador de relatórios não está disponível."));
    Gerador()(pPedido);
}

}  // namespace

void TRel_VisualizadorDinamico::SetGerador(TGerador pGerador)
{
    Gerador() = std::move(pGerador);
}

void TRel_VisualizadorDinamico::GeradorLayout()
{
    Gerar({});
}

// Fills in the login alone; Modo keeps the default of TPedidoGerador, as in the overload without
// arguments.
void TRel_VisualizadorDinamico::GeradorLayout(const QString &pIP, const QString &pAlias, const QString &pUser,
                                              const QString &pSenha)
{
    TPedidoGerador p;
    p.IP = pIP;
    p.Alias = pAlias;
    p.User = pUser;
    p.Senha = pSenha;
    Gerar(p);
}

void TRel_VisualizadorDinamico::GeradorLayout(TRelatorioDinamicoModelo pModelo, qint32 pFolderID,
                                              const QString &pFileName, qint32 pRelDInamicoID, const QString &pIP,
                                              const QString &pAlias, const QString &pUser, const QString &pSenha,
                                              qint32 pClienteId)
{
    TPedidoGerador p;
    p.Modo = TPedidoGerador::NovoNaPasta;
    p.Modelo = pModelo;
    p.FolderID = pFolderID;
    p.FileName = pFileName;
    p.RelDinamicoID = pRelDInamicoID;
    p.IP = pIP;
    p.Alias = pAlias;
    p.User = pUser;
    p.Senha = pSenha;
    p.ClienteID = pClienteId;
    Gerar(p);
}

// Unlike the overload for a new layout, this one names the report to open and sends neither
// FileName nor RelDinamicoID. The folder also comes before the model here, so arguments can't be
// carried over in the same order.
void TRel_VisualizadorDinamico::GeradorLayout(const QString &pRelatorio, qint32 pFolderID,
                                              TRelatorioDinamicoModelo pModelo, const QString &pIP,
                                              const QString &pAlias, const QString &pUser, const QString &pSenha,
                                              qint32 pClienteId)
{
    TPedidoGerador p;
    p.Modo = TPedidoGerador::ExistenteNaPasta;
    p.Relatorio = pRelatorio;
    p.FolderID = pFolderID;
    p.Modelo = pModelo;
    p.IP = pIP;
    p.Alias = pAlias;
    p.User = pUser;
    p.Senha = pSenha;
    p.ClienteID = pClienteId;
    Gerar(p);
}

// No controller is built here: the ID, the values and the hook go to the executor as they are. The
// empty name list marks the values as positional.
void TRel_VisualizadorDinamico::SetReportForm(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                              const QString &pFormCaption, TOnBeforeExecute pOnBeforeExecute,
                                              const QString &pImpressora)
{
    if (!Executor())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("O visualizador de relatórios não está disponível."));
    Executor()(pRelatorioItemID, {}, pParams, pFormCaption, pOnBeforeExecute, pImpressora);
}

// Passes the names along with the values, but this form takes no hook, so the executor receives an
// empty one.
void TRel_VisualizadorDinamico::SetReportForm(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                              const std::vector<Variant> &pParams, const QString &pFormCaption,
                                              const QString &pImpressora)
{
    if (!Executor())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("O visualizador de relatórios não está disponível."));
    Executor()(pRelatorioItemID, pParamsName, pParams, pFormCaption, {}, pImpressora);
}

void TRel_VisualizadorDinamico::SetReportFormShowModal(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                                       const QString &pFormCaption, TOnBeforeExecute pOnBeforeExecute)
{
    // The window reads the report here, on this controller's connections, before it returns.
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(pRelatorioItemID);
    c.AtribuirParametros({}, pParams);
    c.ExecutarAntes(pOnBeforeExecute);
    // Gerar is not called, since the preview takes the report itself. The null data module leaves
    // the service nothing to release: the report belongs to c, which must outlive the window, and
    // the call returns only when that closes.
    TRel_Visualisador::SetReportFormShowModal(c.Report, nullptr, pFormCaption);
}

// Only the layout is read: no hook runs and no document is generated. The names come in the
// layout's order, and an ID without a row raises instead of giving an empty list.
QStringList TRel_VisualizadorDinamico::GetParams(qint32 pRelatorioItemID)
{
    TRelatorioDinamicoController c(nullptr, true);
    c.CarregarLayout(pRelatorioItemID);
    QStringList l;
    for (int i = 0; i < c.Report.Parametros().Count(); ++i)
        l << c.Report.Parametros().Items(i).Nome();
    return l;
}

QString TRel_VisualizadorDinamico::GerarTXT(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                            const QString &pName)
{
    TRelatorioDinamicoController c(nullptr, true);
    const auto d = Executar(c, pRelatorioItemID, {}, pParams, nullptr, {});
    // The name is claimed on disk only after the document exists, so a report that fails leaves no
    // empty file in the temporary folder.
    const QString lArquivo = TRel_Visualisador::ArquivoLivre(TPZ_Sistema::GetTempDir(), pName);
    TRelSaida::Gravar(*d, QStringLiteral("ReportTextFile"), lArquivo);
    return lArquivo;
}

// Takes the steps one by one rather than through Executar, because the format's changes to the
// layout must fall between loading and generating.
QString TRel_VisualizadorDinamico::SetReportFile(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                                 const QString &pFormCaption, const QString &pPasta,
                                                 TExportarRel pFormato, TAbsTransaction *pTransaction,
                                                 const QString &pFileName, TOnBeforeExecute pOnBeforeExecute)
{
    const auto c = Controlador(pTransaction);
    c->CarregarLayout(pRelatorioItemID, pTransaction);
    c->AtribuirParametros({}, pParams);
    c->ExecutarAntes(pOnBeforeExecute);
    TRel_Visualisador::PrepararFormato(c->Report, pFormato);
    const auto d = c->Gerar();
    // A blank pFileName gives a name built from the caption and the current time. Otherwise only
    // its last component counts: "x/vendas.pdf" becomes "vendas.pdf" inside pPasta, numbered if
    // taken. The content follows pFormato, whatever extension pFileName carries.
    const QString lArquivo = pFileName.trimmed().isEmpty()
                                 ? TRel_Visualisador::NomeArquivo(pPasta, pFormCaption, pFormato, Now())
                                 : TRel_Visualisador::ArquivoLivre(pPasta, pFileName);
    TRelSaida::Gravar(*d, pFormato, lArquivo);
    return lArquivo;
}

QString TRel_VisualizadorDinamico::SetReportPrinterNormal(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                                          const QString &, const QString &pImpressora)
{
    TRelatorioDinamicoController c(nullptr, true);
    // The document is a temporary that lives until the end of this statement, so Imprimir has to
    // finish with the reference before it returns.
    TRelSaidaPDF::Imprimir(*Executar(c, pRelatorioItemID, {}, pParams, nullptr, {}), pImpressora);
    return QString();
}

QString TRel_VisualizadorDinamico::SetReportPrinterDynamic(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                                           const QString &FormCaption, const QString &pImpressora,
                                                           TAbsTransaction *pTransaction, bool pMobile,
                                                           TOnBeforeExecute pOnBeforeExecute)
{
    return SetReportPrinterDynamic(pRelatorioItemID, {}, pParams, FormCaption, pImpressora, pTransaction, pMobile,
                                   std::move(pOnBeforeExecute));
}

// The caption and the mobile flag are accepted but ignored. pTransaction supplies the login and,
// when open, the transaction for reading the layout. The returned string is always empty; failures
// surface as exceptions.
QString TRel_VisualizadorDinamico::SetReportPrinterDynamic(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                                           const std::vector<Variant> &pParams, const QString &,
                                                           const QString &pImpressora, TAbsTransaction *pTransaction,
                                                           bool, TOnBeforeExecute pOnBeforeExecute)
{
    const auto c = Controlador(pTransaction);
    TRelSaidaPDF::Imprimir(*Executar(*c, pRelatorioItemID, pParamsName, pParams, pTransaction, pOnBeforeExecute),
                           pImpressora);
    return QString();
}

// The null transaction selects the default base's connection, and the values are matched by order.
QString TRel_VisualizadorDinamico::SetReportPrinter(qint32 pRelatorioItemID, const std::vector<Variant> &pParams,
                                                    const QString &FormCaption, const QString &pImpressora,
                                                    TOnBeforeExecute pOnBeforeExecute)
{
    return SetReportPrinterDynamic(pRelatorioItemID, pParams, FormCaption, pImpressora, nullptr, false,
                                   std::move(pOnBeforeExecute));
}

QString TRel_VisualizadorDinamico::SetReportPrinter(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                                    const std::vector<Variant> &pParams, const QString &FormCaption,
                                                    const QString &pImpressora, TOnBeforeExecute pOnBeforeExecute)
{
    return SetReportPrinterDynamic(pRelatorioItemID, pParamsName, pParams, FormCaption, pImpressora, nullptr, false,
                                   std::move(pOnBeforeExecute));
}
