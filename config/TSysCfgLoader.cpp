/*
 * Fills a configuration tree from the database. Load reads the general parameters, the companies,
 * the order types and the sale-value rules in one transaction, settles the default company, the
 * terminal files and the consumer customer, and binds load procedures to other nodes, which run
 * when those nodes are first read. Parameter rows are cached in the loader, once for the
 * installation and once per company. The statements pass through a tolerant execution that puts
 * null in place of an unknown column and runs the text again, so a table lacking some columns can
 * still be read.
 */
#include "config/TSysCfgLoader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <mutex>

#include "TAbsDataBase.h"
#include "TAbsLoader.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPZ_DataBaseDefinicoes.h"
#include "TPZ_Geral.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgTabelas.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

// One notice procedure shared by all loaders; as a function-local static it is built on first use,
// whatever the order in which other globals are initialised.
TSysCfgLoader::TAvisoSysCfg &Aviso()
{
    static TSysCfgLoader::TAvisoSysCfg lAviso;
    return lAviso;
}

// The left joins keep a company that has no address of type 0 or no fiscal row, with those columns
// null. The text must go on ending in its where clause, because SQLEmpresa appends one more
// condition to it.
const QString kSQLEmpresas = QStringLiteral(
    "select \r(Emp.ID) EMP_ID,\rCNPJ_CPF,\rRAZAO_SOCIAL,\rFANTASIA,\rEmpEnd.UF,\rIbge.CODIGO_MUNICIPIO,\rE_MAIL,\r"
    "INSCRICAO_RG,\rINSCRICAO_SUFRAMA,\rINSCRICAO_MUNICIPAL,\rREGISTRO_TRIB_ISSQN,\rREGIME_APURACAO_ICMS,\rCRT,\r"
    "CHK_VAREJO,\rCHK_ATACADO,\rCHK_INDUSTRIAL,\rCHK_PRESTADOR_SERVICO,\rCHK_IMPORTADOR,\rCHK_EXPORTADOR,\r"
    "CHK_DESPOSITO_FECHADO\rfrom CADASTRO Emp\r"
    "left join CADASTRO_ENDERECO EmpEnd on  ((EmpEnd.FK_CADASTRO = Emp.ID)\r"
    "                                   and  (EmpEnd.TIPO_ENDERECO = 0))\r"
    "left join CADASTRO_FISCAL   EmpFsc on  (EmpFsc.FK_CADASTRO = Emp.ID)\r"
    "left join UF_MUNICIPIO_IBGE   Ibge on  (Ibge.ID = EmpEnd.FK_UF_MUNICIPIO_IBGE)\r"
    "where Emp.CHK_EMPRESA = 'S'");

const QString kSQLTipoPedidos = QStringLiteral(
    "select\rID,\rTIPO,\rDESCRICAO,\rNOTA_FISCAL_IMPRIME,\rSTATUS_TP_PEDIDO,\rPIS_ALIQUOTA,\rPIS_CST,\r"
    "COFINS_ALIQUOTA,\rCOFINS_CST,\rIPI_CST,\rPEDIDO_CALCULA_IBS_CBS,\rESTOQUE_ENTRADA_SAIDA\rfrom TIPO_PEDIDO TpPed");

const QString kSQLValorVenda = QStringLiteral(
    "select\rID,\rFK_TABELA_PRECO_ORIGEM,\rFK_TABELA_PRECO_DESTINO,\rPERCENTUAL\rfrom PARAMETROS_VALOR_VENDA");

const QString kSQLClienteConsumidor = QStringLiteral(
    "Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION','CLIENTE_CONSUMIDOR',:id_Consumidor)");

const QString kAvisoEmpresaDivergente =
    QStringLiteral("Configuração da Empresa padrão divergente! Contate a Zelnar Sistemas!");

// Load passes its own transaction; the after-connect action passes none.
void DefinirClienteNaBase(TAbsDataBase *pBase, TAbsTransaction *pTransacao, qint32 pCliente)
{
    pBase->ExecuteSQL(pTransacao, kSQLClienteConsumidor, {Variant(pCliente)});
}

// Parameter values by name, so that a new text keeps them.
std::vector<std::pair<QString, Variant>> Parametros(TAbsStatement &pSQL)
{
    std::vector<std::pair<QString, Variant>> lValores;
    for (int i = 0; i < pSQL.ParamCount(); ++i)
        lValores.emplace_back(pSQL.Params(i).Name(), pSQL.Params(i).Value());
    return lValores;
}

// Values go back by name, not by position, and a name the new text does not have is skipped.
void Restaurar(TAbsStatement &pSQL, const std::vector<std::pair<QString, Variant>> &pValores)
{
    for (const auto &[lNome, lValor] : pValores)
        if (TAbsParam *lParam = pSQL.FindParam(lNome))
            lParam->SetValue(lValor);
}

}  // namespace

TSysCfgLoader::TSysCfgLoader(TBaseOwner AOwner, TAbsDataBase *pBase) : TSysCfgLoaderDefault(AOwner, pBase) {}

// The same columns as the full list, narrowed to one company; the caller has to set the ID
// parameter.
QString TSysCfgLoader::SQLEmpresa()
{
    return kSQLEmpresas + QStringLiteral(" and Emp.ID = :ID");
}

TSysCfgLoader::~TSysCfgLoader()
{
    FCacheParametrosEmpresa.clear();
}

void TSysCfgLoader::AfterConstruction()
{
    TSysCfgLoaderDefault::AfterConstruction();
    // The loader only reads: a read-only read-committed transaction ends without
    // a write of the transaction inventory, and the lazy loads start and end many.
    if (OwnsTransaction())
        Transaction()->AddReadOnly();
    // The list statements only receive their text here; Load executes them, and closes them again
    // whether it succeeds or fails.
    FSQLEmpresas = std::make_unique<TAbsSQL>(Transaction());
    FSQLEmpresas->SQL().SetText(kSQLEmpresas);
    FSQLTipoPedidos = std::make_unique<TAbsSQL>(Transaction());
    FSQLTipoPedidos->SQL().SetText(kSQLTipoPedidos);
    FSQLValorVenda = std::make_unique<TAbsSQL>(Transaction());
    FSQLValorVenda->SQL().SetText(kSQLValorVenda);
}

void TSysCfgLoader::SetAviso(TAvisoSysCfg pAviso)
{
    // Nothing locks this procedure, so set it from the main thread, the only one on which
    // DefinirEmpresaPadrao consults it.
    Aviso() = std::move(pAviso);
}

// ---- cached row sets

TAbsMemDataSet *TSysCfgLoader::DataSetParametros()
{
    // Once filled, the set is returned without asking the database again, so all readers of one
    // loader see the same parameter row.
    if (FDataSetCache)
        return FDataSetCache.get();
    auto lDataSet = std::make_unique<TAbsMemDataSet>();
    // Left unset when loading fails, so the next call tries again.
    TAbsLoader::LoadToDtSet(QStringLiteral("select * from PARAMETROS"), lDataSet.get(), Transaction());
    FDataSetCache = std::move(lDataSet);
    return FDataSetCache.get();
}

// Builds one row set per company on its first request and then serves it from the cache. The
// caller gets a plain pointer to a set the cache owns and must not free it.
TAbsMemDataSet *TSysCfgLoader::DataSetParametrosEmpresa(qint32 EmpresaId)
{
    if (auto lAchado = FCacheParametrosEmpresa.find(EmpresaId); lAchado != FCacheParametrosEmpresa.end())
        return lAchado->get();
    // In the loader's read-only transaction, started here when no load holds it:
    // lazy loads read it long after Load ended.
    TAbsQuery &lQuery = Preparada(SQLParametrosEmpresa());
    auto lDataSet = std::make_shared<TAbsMemDataSet>();
    const TLeituraTransacao lLeitura(Transaction());
    try {
        lQuery.ParamByName(QStringLiteral("FK_EMPRESA")).SetAsInteger(EmpresaId);
        // An older table without a column: the column reads as missing, with its default.
        ExecQueryTolerante(lQuery);
        // After the first company the field definitions are copied from the model, so only the
        // first request has to derive the structure from the query itself.
        if (FModeloEmpresa) {
            TPZ_DataBaseDefinicoes::SetFieldInDtSet(FModeloEmpresa.get(), lDataSet.get());
            lDataSet->CreateDataSet();
        } else {
            TAbsLoader::CriarEstruturaDe(lQuery, Transaction(), lQuery.SQL().Text(), lDataSet.get());
        }
        TAbsLoader::CopiarLinhasDe(lQuery, lDataSet.get());
        lQuery.Close();
    } catch (...) {
        // No half-built entry: the next request tries again.
        try {
            // A failure to close is swallowed so that the error rethrown below is the one that
            // stopped the load.
            lQuery.Close();
        } catch (...) {
        }
        throw;
    }
    // The first finished set serves both as cache entry and as model, under shared ownership. Both
    // are assigned only after the rows were copied, so neither can refer to a partial set.
    if (!FModeloEmpresa)
        FModeloEmpresa = lDataSet;
    FCacheParametrosEmpresa.insert(EmpresaId, lDataSet);
    return lDataSet.get();
}

// ---- the tolerant statement

QString TSysCfgLoader::ColunaDesconhecida(const QString &pMensagem)
{
    // Returns the column named by the database's error text, or an empty text for any other error.
    // The name is expected on the line after the "Column unknown" one: from the lines "-Column
    // unknown" and "-PFT.SENHA" the result is "PFT.SENHA".
    if (!pMensagem.toUpper().contains(QLatin1String("COLUMN UNKNOWN")))
        return QString();
    // A run of line breaks counts as one separator. Splitting a CR LF pair in two would put an
    // empty entry after the "Column unknown" line, and the name would be missed.
    const QStringList lLinhas = pMensagem.split(QRegularExpression(QStringLiteral("[\r\n]+")));
    static const QRegularExpression kInicio(QStringLiteral("^[\\s-]+"));
    for (qsizetype i = 0; i < lLinhas.size(); ++i) {
        if (!lLinhas[i].toUpper().contains(QLatin1String("COLUMN UNKNOWN")))
            continue;
        if (i + 1 >= lLinhas.size())
            return QString();
        QString lColuna = lLinhas[i + 1];
        lColuna.remove(kInicio);
        return lColuna.trimmed();
    }
    return QString();
}

// Copies the statement in one pass, replacing each whole name equal to the column, in any letter
// case, with null. For the column "PFT.SENHA", the text "select PFT.SENHA, PFT.SENHA_X" becomes
// "select null, PFT.SENHA_X". When nothing matches, the text comes back unchanged, which
// ExecutarTolerante takes as the sign to give up.
QString TSysCfgLoader::SubstituirColuna(const QString &pSQL, const QString &pColuna)
{
    if (pColuna.isEmpty())
        return pSQL;
    const auto lParteDeNome = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    QString lResultado;
    lResultado.reserve(pSQL.size());
    const qsizetype n = pSQL.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = pSQL[i];
        // Quoted texts and identifiers stay as written.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // The quote that opened the text also closes it, and a missing one extends it to the
            // end of the statement. A doubled quote needs no special case: 'a''b' is copied as two
            // adjacent texts with the same result.
            qsizetype j = pSQL.indexOf(c, i + 1);
            j = j < 0 ? n : j + 1;
            lResultado += QStringView(pSQL).mid(i, j - i);
            i = j;
            continue;
        }
        // A whole name, qualifier included: "PFT.SENHA" is one name, "SENHA_X" another.
        if (lParteDeNome(c)) {
            qsizetype j = i;
            // A dot joins the name only when a name character follows it, so "IMP.ID" is one name,
            // while "IMP.*" gives the name "IMP" and leaves the dot and the star to be copied
            // singly.
            while (j < n && (lParteDeNome(pSQL[j]) || (pSQL[j] == QLatin1Char('.') && j + 1 < n && lParteDeNome(pSQL[j + 1]))))
                ++j;
            const QStringView lNome = QStringView(pSQL).mid(i, j - i);
            if (lNome.compare(pColuna, Qt::CaseInsensitive) == 0)
                lResultado += QStringLiteral("null");
            else
                lResultado += lNome;
            i = j;
            continue;
        }
        lResultado += c;
        ++i;
    }
    return lResultado;
}

namespace {

// The retry of ExecQueryTolerante, for either kind of statement.
template <class TComando, class TExecutar>
void ExecutarTolerante(TComando &pSQL, TExecutar pExecutar, QStringList &pSubstituidas)
{
    // This set belongs to one run and ends the loop: each retry must replace a column not yet in
    // it. The list passed by the caller gathers the columns of all statements. With two columns
    // missing the statement is executed three times, since each failure names one column.
    QSet<QString> lSubstituidas;
    for (;;) {
        try {
            pExecutar();
            return;
        } catch (const Exception &E) {
            const QString lColuna = TSysCfgLoader::ColunaDesconhecida(E.Message());
            // Only an unknown column is retried, and each column once.
            if (lColuna.isEmpty() || lSubstituidas.contains(lColuna.toUpper()))
                throw;
            const QString lTexto = pSQL.SQL().Text();
            const QString lNovo = TSysCfgLoader::SubstituirColuna(lTexto, lColuna);
            // The reported name does not occur in the text as written, so running it again would
            // only repeat the same error.
            if (lNovo == lTexto)
                throw;
            lSubstituidas.insert(lColuna.toUpper());
            if (!pSubstituidas.contains(lColuna.toUpper()))
                pSubstituidas.append(lColuna.toUpper());
            // The values have to be collected before the text is replaced, because Restaurar puts
            // them into the parameters of the new text.
            const auto lValores = Parametros(pSQL);
            pSQL.Close();
            pSQL.SQL().SetText(lNovo);
            Restaurar(pSQL, lValores);
        }
    }
}

}  // namespace

void TSysCfgLoader::ExecQueryTolerante(TAbsSQL &SQL)
{
    ExecutarTolerante(SQL, [&] { SQL.ExecQuery(); }, FColunasSubstituidas);
}

// The same retry for a query, which is opened rather than executed.
void TSysCfgLoader::ExecQueryTolerante(TAbsQuery &SQL)
{
    ExecutarTolerante(SQL, [&] { SQL.Open(); }, FColunasSubstituidas);
}

// Keeps one query per statement text, keyed by the text as first given. A column replaced by
// ExecQueryTolerante changes the query but not its key, so later calls get the corrected query and
// do not fail on that column again.
TAbsQuery &TSysCfgLoader::Preparada(const QString &pSQL)
{
    std::unique_ptr<TAbsQuery> &lConsulta = FConsultas[pSQL];
    if (!lConsulta) {
        lConsulta = std::make_unique<TAbsQuery>(Transaction());
        lConsulta->SQL().SetText(pSQL);
    }
    return *lConsulta;
}

// Runs a statement, hands the open query to pLer and then closes it and ends the transaction, so
// pLer must take all it needs before returning. Since Preparada gives the same query for the same
// text, pLer must not call Consultar with that text again: the inner call would close the rows
// still being read.
void TSysCfgLoader::Consultar(const QString &pSQL, const std::vector<std::pair<QString, Variant>> &pParametros,
                              const std::function<void(TAbsQuery &)> &pLer, bool pConfirmar)
{
    TAbsQuery &lSQL = Preparada(pSQL);
    Transaction()->StartTransaction();
    try {
        for (const auto &[lNome, lValor] : pParametros)
            lSQL.ParamByName(lNome).SetValue(lValor);
        ExecQueryTolerante(lSQL);
        pLer(lSQL);
        lSQL.Close();
    } catch (...) {
        // A close that raises must not prevent the rollback or replace the original error.
        try {
            lSQL.Close();
        } catch (...) {
        }
        Transaction()->Rollback();
        throw;
    }
    // pConfirmar chooses only how a successful run ends; a failed one is rolled back above in
    // either case.
    if (pConfirmar)
        Transaction()->Commit();
    else
        Transaction()->Rollback();
}

// ---- Load

void TSysCfgLoader::Load(TSysCfg *pSysCfg)
{
    if (pSysCfg->Carregado)
        return;
    // Outside the try block, so a transaction that cannot start raises to the caller as it is,
    // with nothing to undo.
    Transaction()->StartTransaction();
    try {
        DataSetParametros();
        // The parameter row is fetched and the three lists are executed before the tree is
        // touched, so a statement that fails here leaves the tree as it was.
        ExecQueryTolerante(*FSQLEmpresas);
        ExecQueryTolerante(*FSQLTipoPedidos);
        ExecQueryTolerante(*FSQLValorVenda);
        pSysCfg->onLoadUsuario = [this](TSysCfgAncestralLista *pClass, qint32 pIndex) { LoadUsuario(pClass, pIndex); };
        // The order matters from here: DefinirEmpresaPadrao decides by the general node this step
        // fills, and DefinirArquivosTerminal names its file after the company that step settles.
        LerGeral(pSysCfg);
        {
            TSysCfgGeralDefault *lDefault = pSysCfg->Geral()->CfgDefault();
            // Held over both steps, so a thread that takes the same lock finds the company and the
            // terminal paths already agreeing. It is released before the consumer customer is set.
            const std::lock_guard<std::mutex> lTrava(lDefault->FCritical);
            DefinirEmpresaPadrao(pSysCfg);
            DefinirArquivosTerminal(pSysCfg);
        }
        DefinirClienteConsumidor(pSysCfg);
        LerColunas(TLinhaCfg(*DataSetParametros()), *pSysCfg->Geral()->CfgDefault(), SysCfgTabelas::GeralDefault);
        VincularGeral(pSysCfg);
        LerEmpresas(pSysCfg);
        LerTipoPedidos(pSysCfg);
        LerValorVenda(pSysCfg);
        FSQLEmpresas->Close();
        FSQLTipoPedidos->Close();
        FSQLValorVenda->Close();
        Transaction()->Commit();
    } catch (std::exception &E) {
        // Each statement is closed under its own try, so one that fails to close does not leave
        // the others open or skip the rollback.
        for (TAbsSQL *lSQL : {FSQLEmpresas.get(), FSQLTipoPedidos.get(), FSQLValorVenda.get()}) {
            try {
                lSQL->Close();
            } catch (...) {
            }
        }
        if (Transaction()->InTransaction())
            Transaction()->Rollback();
        const QString lPrefixo = QStringLiteral("Erro ao carregar configurações") + QChar(13);
        // An Exception gets the prefix in place and is rethrown as the same object, so callers
        // that catch a derived type still do. Any other standard exception is turned into an
        // Exception that carries only its text.
        if (auto *lExcecao = dynamic_cast<Exception *>(&E)) {
            lExcecao->SetMessage(lPrefixo + lExcecao->Message());
            throw;
        }
        throw Exception(lPrefixo + QString::fromUtf8(E.what()));
    }
    // Only a complete load marks the tree: a failed one is loaded again by the next call.
    pSysCfg->Carregado = true;
}

void TSysCfgLoader::LerGeral(TSysCfg *pSysCfg)
{
    LerColunas(TLinhaCfg(*DataSetParametros()), *pSysCfg->Geral(), SysCfgTabelas::Geral);
    TSysCfgGeral *lGeral = pSysCfg->Geral();
    // These three are bound this early, so they can already load during the later steps of Load;
    // the nodes of VincularGeral get their procedures only after the company and the customer are
    // settled.
    lGeral->FModulos->onLoad = [this](TSysCfgAncestral *pNo) { LoadModulos(pNo); };
    lGeral->FOrdemProducao->onLoad = [this](TSysCfgAncestral *pNo) { LoadOrdemProducao(pNo); };
    lGeral->FSistemaFlex->onLoad = [this](TSysCfgAncestral *pNo) { LoadSistemaFlex(pNo); };
}

// Settles the default company by one of two policies. Under TCtlEmp_Usuario_Parametros it is the
// company of the logged-in user's employee record; otherwise it is the one in PARAMETROS. In both,
// a company of 0 gives way to the one DadosGerais already holds, and any other value is passed on
// to DadosGerais, so the two end up equal.
void TSysCfgLoader::DefinirEmpresaPadrao(TSysCfg *pSysCfg)
{
    TSysCfgGeral *lGeral = pSysCfg->Geral();
    TSysCfgGeralDefault *lDefault = lGeral->CfgDefault();
    const qint32 lEmpresaParametros = GetCampoInt(TLinhaCfg(*DataSetParametros()), QStringLiteral("FK_EMPRESA"));
    const qint32 lEmpresaIni = DadosGerais ? DadosGerais->ConfiguracaoOriginalIniEmpresa() : 0;
    // The notice needs two known and different companies: 2 in the ini and 3 in PARAMETROS raises
    // it, while a 0 on either side does not. It only informs; the load goes on with the company
    // chosen below.
    if (lGeral->ControleEmpresaPadrao != TCtlEmp_Usuario_Parametros && lEmpresaIni != 0 && lEmpresaParametros != 0
        && TPZ_Geral::IsMainThread() && lEmpresaParametros != lEmpresaIni && Aviso())
        Aviso()(kAvisoEmpresaDivergente);

    const auto lDosParametros = [&] {
        // With 3 in PARAMETROS, both the tree and DadosGerais get 3. With 0 there and 2 in
        // DadosGerais, the tree takes 2. Without DadosGerais it stays 0.
        lDefault->EmpresaId = lEmpresaParametros;
        if (lDefault->EmpresaId != 0) {
            if (DadosGerais)
                DadosGerais->SetEmpresaID(lDefault->EmpresaId);
        } else if (DadosGerais) {
            lDefault->EmpresaId = DadosGerais->EmpresaID();
        }
    };
    if (lGeral->ControleEmpresaPadrao != TCtlEmp_Usuario_Parametros) {
        lDosParametros();
        return;
    }
    // The company of the logged-in user's employee record.
    const qint32 lUsuario = DadosGerais ? DadosGerais->UsuarioAtual()->ID : 0;
    // The inner join drops a user with no employee record, so such a user has no company of his
    // own to offer here.
    const Variant lEmpresaUsuario = Transaction()->AbsDataBase()->GetLookup(
        lUsuario, QStringLiteral("Usu.ID"),
        QStringLiteral("SYS_USUARIO Usu\rinner join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"),
        QStringLiteral("Cad.FK_EMPRESA"), QString(), Transaction(), false);
    // No company for the user turns MultiEmpresa on and falls back to PARAMETROS, as under the
    // other policy. A company stored as 0 is not null: it leaves MultiEmpresa off and takes the
    // company of DadosGerais below.
    if (lEmpresaUsuario.IsNull()) {
        lGeral->MultiEmpresa = true;
        lDosParametros();
        return;
    }
    lGeral->MultiEmpresa = false;
    lDefault->EmpresaId = lEmpresaUsuario.AsInteger();
    if (lDefault->EmpresaId != 0) {
        if (DadosGerais)
            DadosGerais->SetEmpresaID(lDefault->EmpresaId);
    } else if (DadosGerais) {
        lDefault->EmpresaId = DadosGerais->EmpresaID();
    }
}

// Finds the folder of the terminal settings, gives the default company a settings file of its own
// when only the shared one exists, and tells DadosGerais which paths to use. It needs the company
// already settled, since the file name contains its ID.
void TSysCfgLoader::DefinirArquivosTerminal(TSysCfg *pSysCfg)
{
    const qint32 lEmpresa = pSysCfg->Geral()->CfgDefault()->EmpresaId;
    const int lIndice = DadosGerais ? DadosGerais->IndexBase() : -1;
    // An index outside the list gives no database entry: the folder then comes from the general
    // settings and is not stored back.
    TCfcDatabase *lBase = lIndice >= 0 && lIndice < BasesDados.size() ? &BasesDados[lIndice] : nullptr;

    // "<drive>:\ZELNAR\" of the Windows program is the base folder here; a
    // Windows path keeps its meaning with its separators turned.
    QString lPasta = lBase ? lBase->TerminalPath.trimmed() : QString();
    // The folder set for the database comes first, then PastaSistema, and the built-in base folder
    // last.
    if (lPasta.isEmpty())
        lPasta = PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema;
    lPasta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One trailing separator is dropped because the file names below add their own: "D:\DADOS\"
    // becomes "D:/DADOS". The length test keeps a lone "/" from becoming an empty path.
    if (lPasta.size() > 1 && lPasta.endsWith(QLatin1Char('/')))
        lPasta.chop(1);
    // Stored back so that later readers of this entry get the resolved folder, even where it was
    // blank before.
    if (lBase)
        lBase->TerminalPath = lPasta;

    const QString lDaEmpresa = lPasta + QStringLiteral("/TERMINAL_EMPRESA_%1.ini").arg(lEmpresa);
    const QString lCompartilhado = lPasta + QStringLiteral("/TERMINAL.INI");
    // A company that already has its file keeps it untouched. For company 3, only a missing
    // TERMINAL_EMPRESA_3.ini next to an existing TERMINAL.INI leads to a copy.
    if (!QFile::exists(lDaEmpresa) && QFile::exists(lCompartilhado)) {
        QFile::copy(lCompartilhado, lDaEmpresa);
        // The copy is judged by the file being there, so a failed copy leaves the shared file in
        // place.
        if (QFile::exists(lDaEmpresa)) {
            // The shared file goes only when no other company still depends on it.
            bool lOutraSemArquivo = false;
            Consultar(QStringLiteral("select ID from CADASTRO where CHK_EMPRESA = 'S' and ID <> :ID"),
                      {{QStringLiteral("ID"), lEmpresa}}, [&](TAbsQuery &pSQL) {
                          // Stops at the first company still without a file. With companies 1, 2
                          // and 3, of which only 3 lacks one, the shared file stays until company
                          // 3 has made its copy.
                          for (; !pSQL.Eof() && !lOutraSemArquivo; pSQL.Next())
                              lOutraSemArquivo = !QFile::exists(
                                  lPasta + QStringLiteral("/TERMINAL_EMPRESA_%1.ini")
                                               .arg(pSQL.FieldByName(QStringLiteral("ID")).AsInteger()));
                      });
            if (!lOutraSemArquivo)
                QFile::remove(lCompartilhado);
        }
    }
    if (DadosGerais) {
        // The shared file is chosen only when it exists and the company's file still does not, as
        // after a failed copy. When neither exists, the company's path is given.
        DadosGerais->SetPathTerminalIni(!QFile::exists(lDaEmpresa) && QFile::exists(lCompartilhado) ? lCompartilhado
                                                                                                     : lDaEmpresa);
        DadosGerais->SetPathDadosPAFIni(lPasta + QStringLiteral("/DadosPAF.ini"));
    }
}

void TSysCfgLoader::DefinirClienteConsumidor(TSysCfg *pSysCfg)
{
    TSysCfgGeralDefault *lDefault = pSysCfg->Geral()->CfgDefault();
    lDefault->ClienteId = GetCampoInt(TLinhaCfg(*DataSetParametros()), QStringLiteral("FK_CLIENTE"));
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // Procedures and triggers read the consumer customer from the session; the main
    // tree's value follows every reconnection of the main database.
    // Once per loader: a load that failed and is run again must not stack a second action.
    if (!FClienteNaConexao && TPZ_Geral::IsMainThread() && pSysCfg == TSysCfgGlobals::ArvorePrincipal()) {
        FClienteNaConexao = true;
        // The action captures nothing and asks for the main tree at each connection, because it
        // can run after FINALIZAR has cleared that tree; it then does nothing. The customer is
        // also read at that moment, so a later value is the one sent.
        lBase->AddOnConectAfterConfig([](TAbsDataBase *pBase) {
            if (TSysCfg *lPrincipal = TSysCfgGlobals::ArvorePrincipal())
                DefinirClienteNaBase(pBase, nullptr, lPrincipal->Geral()->CfgDefault()->ClienteId);
        });
    }
    // The action above serves later connections; the session already open is set here, for a
    // worker's tree as well as the main one, since each has its own connection.
    DefinirClienteNaBase(lBase, Transaction(), lDefault->ClienteId);
}

// Binds the load procedures without running them. Each binding holds this loader's address, so the
// loader must exist for as long as a bound node may still be read for the first time.
void TSysCfgLoader::VincularGeral(TSysCfg *pSysCfg)
{
    TSysCfgGeral *lGeral = pSysCfg->Geral();
    const auto lVincular = [this](TSysCfgAncestral *pNo, void (TSysCfgLoader::*pProcedimento)(TSysCfgAncestral *)) {
        pNo->onLoad = [this, pProcedimento](TSysCfgAncestral *pClass) { (this->*pProcedimento)(pClass); };
    };
    // Straight on the nodes, not through their getters: nothing loads while binding.
    lVincular(lGeral->FFiscal.get(), &TSysCfgLoader::LoadFiscal);
    // A nested node gets its own procedure next to its parent's, because each has its own Loaded
    // mark and loads separately.
    lVincular(lGeral->FFiscal->FNFE.get(), &TSysCfgLoader::LoadNfe);
    lVincular(lGeral->FMobile.get(), &TSysCfgLoader::LoadMobile);
    lVincular(lGeral->FOS.get(), &TSysCfgLoader::LoadOS);
    lVincular(lGeral->FVenda.get(), &TSysCfgLoader::LoadVenda);
    lVincular(lGeral->FVenda->FPDV.get(), &TSysCfgLoader::LoadVendaPDV);
    lVincular(lGeral->FConsignacao.get(), &TSysCfgLoader::LoadConsignacao);
    lVincular(lGeral->FEncomenda.get(), &TSysCfgLoader::LoadEncomenda);
    lVincular(lGeral->FCompra.get(), &TSysCfgLoader::LoadCompra);
    // FFinanceiro receives no procedure here; only its two children do.
    lVincular(lGeral->FFinanceiro->FCtaReceber.get(), &TSysCfgLoader::LoadCtaReceber);
    lVincular(lGeral->FFinanceiro->FCtaPagar.get(), &TSysCfgLoader::LoadCtaPagar);
    lVincular(lGeral->FModeloCB.get(), &TSysCfgLoader::LoadModeloCB);
    lVincular(lGeral->FEZelnar.get(), &TSysCfgLoader::LoadEZelnar);
    lVincular(lGeral->FPonto.get(), &TSysCfgLoader::LoadPonto);
}

// ---- the columns the tree reads

QMap<QString, QStringList> TSysCfgLoader::ColunasLidas()
{
    // Lists, per database table, the columns the tree reads, taken from the same descriptions that
    // drive the reading, so a row added to one of those appears here without further work.
    QMap<QString, QStringList> lColunas;
    QStringList &lParametros = lColunas[QStringLiteral("PARAMETROS")];
    AdicionarColunas(lParametros, SysCfgTabelas::Geral);
    AdicionarColunas(lParametros, SysCfgTabelas::GeralDefault);
    AdicionarColunas(lParametros, SysCfgTabelas::GeralFiscal);
    AdicionarColunas(lParametros, SysCfgTabelas::GeralFiscalNFE);
    AdicionarColunas(lParametros, SysCfgTabelas::GeralCompra);
    AdicionarColunas(lParametros, SysCfgTabelas::CtaReceber);
    AdicionarColunas(lParametros, SysCfgTabelas::CtaPagar);
    AdicionarColunas(lParametros, SysCfgTabelas::Comodato);
    AdicionarColunas(lParametros, SysCfgTabelas::OS);
    AdicionarColunas(lParametros, SysCfgTabelas::Ponto);
    AdicionarColunas(lParametros, SysCfgTabelas::Consignacao);
    AdicionarColunas(lParametros, SysCfgTabelas::Encomenda);
    AdicionarColunas(lParametros, SysCfgTabelas::OrdemProducao);
    AdicionarColunas(lParametros, SysCfgTabelas::SistemaFlex);
    AdicionarColunas(lParametros, SysCfgTabelas::ModeloCB);
    AdicionarColunas(lParametros, SysCfgTabelas::EZelnar);
    AdicionarColunas(lParametros, SysCfgTabelas::Venda);
    AdicionarColunas(lParametros, SysCfgTabelas::VendaFinal);
    AdicionarColunas(lParametros, SysCfgTabelas::VendaPDV);
    // Added by hand because code may ask for a column by its name, as DefinirEmpresaPadrao does
    // with FK_EMPRESA and DefinirClienteConsumidor with FK_CLIENTE. Another column read that way
    // has to be added here too.
    lParametros << QStringLiteral("FK_EMPRESA") << QStringLiteral("FK_CLIENTE") << QStringLiteral("FK_TABELA_PRECO")
                << QStringLiteral("NFE_PRODUTO_CODIGO");

    // The company statement names its own columns: whatever the text selects from IMP.
    static const QRegularExpression kColunaImp(QStringLiteral("IMP\\.([A-Z0-9_]+)"));
    QStringList &lImpresso = lColunas[QStringLiteral("PARAMETROS_IMPRESSO")];
    // Takes each name after "IMP." anywhere in the text, so "IMP.ID" yields "ID", and keeps it
    // once however often it occurs. The pattern accepts capitals, digits and underscores only, so
    // the statement must write these names in upper case.
    for (auto it = kColunaImp.globalMatch(SQLParametrosEmpresa()); it.hasNext();) {
        const QString lColuna = it.next().captured(1);
        if (!lImpresso.contains(lColuna))
            lImpresso.append(lColuna);
    }
    AdicionarColunas(lColunas[QStringLiteral("TIPO_PEDIDO")], SysCfgTabelas::TipoPedido);
    AdicionarColunas(lColunas[QStringLiteral("PARAMETROS_VALOR_VENDA")], SysCfgTabelas::ValorVenda);
    return lColunas;
}
