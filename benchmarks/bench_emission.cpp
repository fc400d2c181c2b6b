// The fiscal components of a company: an NF-e component configured for it (the settings
// row, its PKCS#12 certificate, the model), one service-status query against the fake
// SEFAZ on the configured component, the fake's own handling time taken out, and a billed
// invoice of 100 items assembled by the emission driver into a signed, schema-valid NF-e;
// the emission road, the cancellation and the correction letter (sent and printed) end to end.
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "BenchFirebird.h"
#include "FakeSefaz.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "TDadosGerais.h"
#include "TNotasFiscais.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "emission/TDMRel_NotaFiscalCorrecao.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TMov_NotaFiscalCorrecao.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "TField.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "emission/TOtr_NotaFiscalNFEContigencia.h"
#include "config/settings/TSysCfgGeral.h"
#include <QJsonDocument>

namespace {

// Measures the fiscal work of a company end to end, from configuring the component to emitting,
// cancelling, correcting and printing, against a Firebird database and a fake SEFAZ inside the
// process. The setup is layered: Preparar opens the database and writes company 1, NotaDeCemItens
// adds company 21 and a billed invoice, and TEmissaoNaFake adds the fake server and the hooks.
// Each layer calls the one below it and the first two run once, so a single benchmark can be
// filtered out and still find its data. The database, the installation settings and the hooks are
// shared by the process, so benchmarks put back what would point at a fake that is gone. main
// prints each median beside its budget.
QTemporaryDir &Pasta()
{
    // Lives until the program exits and is then deleted with its contents, so paths stored in the
    // database stay valid for the whole run.
    static QTemporaryDir lPasta;
    return lPasta;
}

// Company 1 in São Paulo, homologation, layout 4.00, its e-CNPJ in a file and in its row.
void Preparar()
{
    // The inserts below use fixed IDs, so they must run only once per process, however many
    // benchmarks and repetitions ask for them.
    static bool lFeito = false;
    if (lFeito)
        return;
    lFeito = true;
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("emissao.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TBaseDadosPadrao::BD()->Conectar(c);
    TCfgArquivosIni::SetPastaExecutavel(Pasta().path());
    TCfgArquivosIni::SetPastaInstalacao(Pasta().path());
    const QString lPfx = Pasta().filePath(QStringLiteral("empresa.pfx"));
    QFile f(lPfx);
    f.open(QIODevice::WriteOnly);
    f.write(TTestCertificates::Padrao().ClienteRsaPfx());
    // Closing flushes the bytes to disk; the SetCfg at the end of this function needs the complete
    // certificate file.
    f.close();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // The municipality comes first because the address inserted next refers to it by ID 90.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                          "values (90, 3550308, 'SAO PAULO', 'SP', 'SP')"));
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, "
                                          "FK_UF_MUNICIPIO_IBGE) values (1, 1, 0, 90)"));
    b->ExecuteSQL(nullptr, QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFE_VERSAO = 3, "
                                          "NFE_DIRETORIO_REPOSITORIO = ? where FK_EMPRESA = 1"),
                  {Variant(Pasta().filePath(QStringLiteral("xml")))});
    // The password is stored in protected form, using the key main puts in the environment before
    // any benchmark runs. The expiry is counted from the current date, so the row is 300 days from
    // expiring whenever the benchmark is run.
    b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, "
                                          "PASSWORD, DATA_VENCIMENTO) values (1, 1, 1, 1, ?, ?, "
                                          "dateadd(300 day to current_date))"),
                  {Variant(lPfx), Variant(TSysCfgSegredo::Proteger(TTestCertificates::Padrao().ClienteSenha()))});
    // The first configuration copies the file into its row; the measured ones find it there.
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    qint32 lEmpresa = 1;
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia()->SetCfg(nfe.get(), lEmpresa);
}

void BM_NFeComponentSetup(benchmark::State &state)
{
    Preparar();
    // One component is configured again and again, so the figure holds neither its creation nor
    // the database setup.
    auto nfe = TDOZuDFe::Create<TDOZuNFe>();
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *a = TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia();
    for (auto _ : state) {
        qint32 lEmpresa = 1;
        a->SetCfg(nfe.get(), lEmpresa);
        a->SetTipo(nfe.get(), moNFe);
    }
    // Checked after the loop, because a setup that never read the certificate would look fast
    // without having done the work.
    if (!nfe->SSL()->CertificadoLido())
        state.SkipWithError("certificado não carregado");
}
ZELNAR_BENCHMARK(BM_NFeComponentSetup)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_NFeServiceStatus(benchmark::State &state)
{
    Preparar();
    // Checks of the fake off: what is measured is the program's side of the exchange.
    TFakeSefaz lSefaz(TTestCertificates::Padrao());
    TFakeSefazNFe lFake(lSefaz, {});
    // The fake describes its own service addresses in this catalogue. It is written and closed
    // before its path goes into the installation settings, so the query finds the fake instead of
    // a real service.
    const QString lCatalogo = Pasta().filePath(QStringLiteral("servicos.ini"));
    QFile f(lCatalogo);
    f.open(QIODevice::WriteOnly);
    f.write(lFake.Catalogo(QStringLiteral("SP")).toUtf8());
    f.close();
    TInstalacaoSefaz::Atual().IniServicos = lCatalogo;
    TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
    TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaServico> s(
        TBase::Create<TOtr_NotaFiscalEletronicaConsultaServico>(nullptr, false));
    s->SetEmpresaID(1);
    s->SetModelo(TOtr_NotaFiscalEletronicaConsultaServico::kModeloNFe);
    // The connection is made once, as a screen's first check makes it.
    s->ConsultarStatus();
    for (auto _ : state) {
        const qint64 lFakeAntes = lFake.TempoProprioNs();
        QElapsedTimer t;
        t.start();
        s->ConsultarStatus();
        // Subtracts what the fake spent during this one query. If 9 ms pass on the clock and the
        // fake's counter rises by 4 ms, the iteration counts as 5 ms.
        const qint64 lProprio = t.nsecsElapsed() - (lFake.TempoProprioNs() - lFakeAntes);
        // The clock and the fake's counter are read at slightly different moments, so a negative
        // difference is cut to 0. SetIterationTime takes seconds, hence the division by 1e9.
        state.SetIterationTime(double(std::max<qint64>(lProprio, 0)) / 1e9);
    }
    // Looks at the state left by the last query; an answer that does not report the service as
    // running turns the figure into an error.
    if (!s->ServicoEmOperacao())
        state.SkipWithError(s->ServicoEmOperacaoMgs().toStdString().c_str());
    // The fake ends with this function, so the settings go back to their defaults and no later
    // benchmark is sent to a server that no longer exists.
    TInstalacaoSefaz::Atual() = {};
}
ZELNAR_BENCHMARK(BM_NFeServiceStatus)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// Company 21 of the tax fixture as an issuer, and one settled order of 100 items billed.
qint32 NotaDeCemItens()
{
    // Zero stands for not built yet. Afterwards the same invoice is returned, and the order with
    // ID 1 is not inserted twice.
    static qint32 lNota = 0;
    if (lNota != 0)
        return lNota;
    // Has to come first: it opens the connection used by the statements below.
    Preparar();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    CarregarFixtureImpostos(b);
    for (const QString &c : FixtureEmissao::Comandos(Pasta().filePath(QStringLiteral("xml/nfe")),
                                                     Pasta().filePath(QStringLiteral("xml/nfce"))))
        b->ExecuteSQL(nullptr, c);
    FixtureEmissao::Certificado(b, Pasta().filePath(QStringLiteral("e1.pfx")));
    // Makes company 21 the current one for the process from here on. The service-status benchmark
    // is not affected in its choice, since it names company 1 itself.
    DadosGerais->SetEmpresaID(21);
    DadosGerais->SetCasasDecimaisIPI(2);
    // The order totals and the number of item rows both come from this value, so they agree: 100
    // items at 10 each give a total of 1000.
    const int lItens = ZelnarBench::Tamanho(100, 100);
    b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, "
                                          "STATUS, DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, "
                                          "TOTAL_ACRESCIMO, TOTAL_FRETE, TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE) "
                                          "values (1, '1', 21, 1, 31, 2, current_timestamp, ?, ?, 0, 0, 0, 0, 1, 0)"),
                  {Variant(10.0 * lItens), Variant(10.0 * lItens)});
    // The loop runs inside the server, so the items cost one round trip instead of one per row.
    // Each item's ID equals its sequence number, and N is bound from lItens.
    b->ExecuteSQL(nullptr, QStringLiteral("execute block (N integer = ?) as declare i integer = 1; begin\n"
                                          "  while (i <= N) do begin\n"
                                          "    insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, "
                                          "VALOR_UNITARIO, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR, "
                                          "FK_CODIGO_BARRA) values (:i, 1, 101, :i, 1, 10, 0, 0, 0, 0, 1);\n"
                                          "    i = i + 1;\n"
                                          "  end\n"
                                          "end"),
                  {Variant(lItens)});
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    c->SetPedidoID(1);
    c->UtilizaFretePorContaPedido = true;
    // Execute returns a list and one order is billed here, so its first entry is the invoice. The
    // list must not be empty at this point.
    lNota = c->Execute().first();
    // The coalesce calls here and in the next statement fill only columns the billing left null;
    // values it did set are kept.
    b->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL set NRO_NOTA = 1, SERIE = '1', FK_CFOP = coalesce(FK_CFOP, 1) "
                                          "where ID = ?"),
                  {Variant(lNota)});
    b->ExecuteSQL(nullptr, QStringLiteral("update NOTA_FISCAL_ITEM set FK_CFOP = coalesce(FK_CFOP, 1), "
                                          "FK_SITUACAO_TRIB = coalesce(FK_SITUACAO_TRIB, 1), FK_PRODUTO_UNIDADE = coalesce(FK_PRODUTO_UNIDADE, 1) "
                                          "where FK_NOTA_FISCAL = ?"),
                  {Variant(lNota)});
    return lNota;
}

// Data sets, fillers, writer, signature and schema check of one document, as the driver's
// assembly runs them; the component is configured afresh for each, as an issue does.
void BM_NFeBuild100Items(benchmark::State &state)
{
    const qint32 lNota = NotaDeCemItens();
    TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/");
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    for (auto _ : state) {
        // Drops the document of the previous pass. Without this they would pile up in the
        // component, and each pass would handle more than the one before.
        d->DoZuNFE()->NotasFiscais().Clear();
        d->NotaAdd(lNota);
        try {
            d->Montar();
        } catch (const std::exception &e) {
            // SkipWithError marks the run as failed but does not leave a range-based loop, so the
            // break is needed too.
            state.SkipWithError(e.what());
            break;
        }
    }
    // Inspects the document left by the last pass, so that a fast assembly that lost items is not
    // reported as a result. The test applies only when the run uses the full size of 100.
    if (d->DoZuNFE()->NotasFiscais().Count() == 1 && d->DoZuNFE()->NotasFiscais().Items(0).NFe().Det.Count() != 100 &&
        ZelnarBench::Tamanho(100, 100) == 100)
        state.SkipWithError("the document does not hold the invoice's items");
    TInstalacaoSefaz::Atual() = {};
}
ZELNAR_BENCHMARK(BM_NFeBuild100Items)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The emission road against the fake authority (its checks off: the program's side is
// measured, the fake's own time taken out): checks, numbering, assembly, signature,
// validation, sending, storage and commit of billed invoices.
struct TEmissaoNaFake {
    // Declared before Fake because Fake is built on it; members are destroyed in reverse order, so
    // the server also outlives the service that uses it.
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazNFe Fake{Sefaz, {}};
    TEmissaoNaFake()
    {
        // Brings up the database, company 21 and its certificate. The invoice it returns is not
        // needed here.
        NotaDeCemItens();
        const QString lCatalogo = Pasta().filePath(QStringLiteral("servicos-emissao.ini"));
        QFile f(lCatalogo);
        f.open(QIODevice::WriteOnly);
        f.write(Fake.Catalogo(QStringLiteral("SP")).toUtf8());
        f.close();
        TInstalacaoSefaz::Atual().IniServicos = lCatalogo;
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30/");
        GSysCfg()->Geral()->Fiscal()->NotaFiscalModelo55 = true;
        // Stands in for the contingency lookup and answers false at once, leaving the JSON
        // untouched, so no outside source has a part in the timing.
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = [](const QString &, QJsonDocument &) { return false; };
        // Replaces the driver's waiting with nothing, so pauses between steps of the exchange do
        // not count as work.
        TExp_NotaFiscalEletronica::SetAguardar([](int) {});
    }
    ~TEmissaoNaFake()
    {
        // The hooks and settings are static and outlive this object, so they are cleared before
        // the fake is destroyed; the destructor body runs ahead of the members' own.
        TExp_NotaFiscalEletronica::SetAguardar({});
        TOtr_NotaFiscalNFEContigencia::Fornecedor() = {};
        TInstalacaoSefaz::Atual() = {};
    }
    // A billed order of pItens items; the invoice's id.
    static qint32 Nota(int pItens)
    {
        // Static, so numbers go on rising across benchmarks and repetitions that share the
        // database. The first call uses order 1001 and passes 51001 to Faturar.
        static int lPedido = 1000;
        ++lPedido;
        QList<QPair<double, double>> l;
        for (int i = 0; i < pItens; ++i)
            l.append({1, 10});
        FixtureEmissao::Pedido(TBaseDadosPadrao::BD(), lPedido, l);
        return FixtureEmissao::Faturar(TBaseDadosPadrao::BD(), lPedido, 50000 + lPedido);
    }
    // One Enviar of the queue; the time spent outside the fake, in seconds.
    double Emitir(TExp_NotaFiscalEletronica &d, const QList<qint32> &pNotas, benchmark::State &state)
    {
        // Queueing happens before the clock starts; Enviar then handles the queued invoices in one
        // call.
        for (qint32 n : pNotas)
            d.NotaAdd(n);
        const qint64 lFakeAntes = Fake.TempoProprioNs();
        QElapsedTimer t;
        t.start();
        try {
            d.Enviar();
        } catch (const std::exception &e) {
            // The exception is turned into a benchmark error and the time is still returned. After
            // a failed warm-up call, the benchmark's loop does not run at all.
            state.SkipWithError(e.what());
        }
        // The same subtraction as in the status query: 70 ms on the clock with 20 ms inside the
        // fake returns 0.05.
        const qint64 lProprio = t.nsecsElapsed() - (Fake.TempoProprioNs() - lFakeAntes);
        return double(std::max<qint64>(lProprio, 0)) / 1e9;
    }
};

void BM_NFeEmissionEndToEnd20Items(benchmark::State &state)
{
    TEmissaoNaFake e;
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    // The first issue loads the certificate and makes the connection, as a day's first does.
    e.Emitir(*d, {TEmissaoNaFake::Nota(20)}, state);
    for (auto _ : state) {
        // The order is created and billed inside the loop but outside Emitir. With manual time
        // only the value passed to SetIterationTime counts, so this preparation is not measured.
        const qint32 n = TEmissaoNaFake::Nota(20);
        state.SetIterationTime(e.Emitir(*d, {n}, state));
    }
    // Asks the fake itself whether it authorised anything, which catches a run where sending
    // raised no exception but no invoice went through.
    if (e.Fake.ChavesAutorizadas().isEmpty())
        state.SkipWithError("nothing authorised");
}
ZELNAR_BENCHMARK(BM_NFeEmissionEndToEnd20Items)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

void BM_NFeEmission100Invoices(benchmark::State &state)
{
    TEmissaoNaFake e;
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    // A one-item invoice loads the certificate and makes the connection before the measured queue.
    e.Emitir(*d, {TEmissaoNaFake::Nota(1)}, state);
    const int lQuantas = ZelnarBench::Tamanho(100, 10);
    for (auto _ : state) {
        // The whole queue is billed before the timing begins, with three items per invoice.
        QList<qint32> lNotas;
        for (int i = 0; i < lQuantas; ++i)
            lNotas << TEmissaoNaFake::Nota(3);
        // One value for the whole queue, not per invoice: 3000 ms for 100 invoices means 30 ms
        // each.
        state.SetIterationTime(e.Emitir(*d, lNotas, state));
    }
}
// One iteration and one repetition, because a single pass already covers a whole queue of
// invoices.
ZELNAR_BENCHMARK(BM_NFeEmission100Invoices)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(1);

// One authorised NF-e cancelled end to end by the invoice canceller (event built, signed,
// sent, stored, invoice cancelled, committed), the fake's own time taken out.
void BM_NFeCancelEndToEnd(benchmark::State &state)
{
    TEmissaoNaFake e;
    // Connects the canceller to the emission code that talks to the authority. The hook is static,
    // so it is cleared again after the loop.
    TOtr_NotaFiscalCancelar::CancelarNaSefaz() = &TExp_NotaFiscalEletronica::CancelarDaCanceladora;
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    const auto lCancelar = [&](qint32 pNota) {
        // A new canceller for each invoice, created and filled in before the clock starts, so only
        // Execute is timed.
        std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr));
        c->SetNotaFiscalID(pNota);
        // The NF-e layout asks for a justification of at least 15 characters; this one has 26.
        c->SetJustificativa(QStringLiteral("CLIENTE DESISTIU DA COMPRA"));
        const qint64 lFakeAntes = e.Fake.TempoProprioNs();
        QElapsedTimer t;
        t.start();
        try {
            c->Execute(true, true);
        } catch (const std::exception &x) {
            state.SkipWithError(x.what());
        }
        return double(std::max<qint64>(t.nsecsElapsed() - (e.Fake.TempoProprioNs() - lFakeAntes), 0)) / 1e9;
    };
    // The first cancellation makes the connection, as a day's first does.
    const qint32 lPrimeira = TEmissaoNaFake::Nota(3);
    // An invoice must be authorised before it can be cancelled, so emission comes first here and
    // in each pass below.
    e.Emitir(*d, {lPrimeira}, state);
    lCancelar(lPrimeira);
    for (auto _ : state) {
        // A cancellation uses up its invoice, so each pass needs a newly authorised one. The pause
        // keeps that out of the benchmark's own clock; the reported time comes from
        // SetIterationTime.
        state.PauseTiming();
        const qint32 n = TEmissaoNaFake::Nota(3);
        e.Emitir(*d, {n}, state);
        state.ResumeTiming();
        state.SetIterationTime(lCancelar(n));
    }
    TOtr_NotaFiscalCancelar::CancelarNaSefaz() = {};
    // Confirms on the fake's side that at least one cancellation arrived, since the loop by itself
    // shows only that no exception was raised.
    if (e.Fake.ChavesCanceladas().isEmpty())
        state.SkipWithError("nothing cancelled");
}
ZELNAR_BENCHMARK(BM_NFeCancelEndToEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// A waiting correction letter of the invoice, saved through its entity; its ID.
qint32 CartaDaNota(qint32 pNota)
{
    std::unique_ptr<TMov_NotaFiscalCorrecao> c(TBase::Create<TMov_NotaFiscalCorrecao>(nullptr));
    // The new record is opened before its fields are filled, then saved and sent to the database.
    // The ID is read last, from the saved record.
    c->Incluir();
    c->Campo(QStringLiteral("FK_NOTA_FISCAL"))->SetAsInteger(pNota);
    c->Campo(QStringLiteral("CORRECAO"))->SetAsString(QStringLiteral("ONDE SE LE 3 CAIXAS LEIA-SE 3 FARDOS"));
    c->Gravar();
    c->SendToDB();
    return c->Campo(QStringLiteral("ID"))->AsInteger();
}

// One waiting letter sent end to end (event built, signed, sent, answer read, event row
// stored, letter set to sent, committed), the fake's own time taken out; no e-mail, no preview.
void BM_CCeSendEndToEnd(benchmark::State &state)
{
    TEmissaoNaFake e;
    // The preview hook is remembered and emptied so that sending a letter does not open a viewer;
    // the saved value is put back at the end.
    const auto lVisualizar = TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar();
    TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = {};
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    std::unique_ptr<TOtr_NotaFiscalEletronicaCartaCorrecao> o(
        TBase::Create<TOtr_NotaFiscalEletronicaCartaCorrecao>(nullptr));
    // One authorised invoice serves the whole run: each letter corrects the same one, so emission
    // stays out of the loop.
    const qint32 lNota = TEmissaoNaFake::Nota(3);
    e.Emitir(*d, {lNota}, state);
    // The company is read from the invoice's own row, so the letter is sent for the company that
    // issued it.
    const qint32 lEmpresa = TBaseDadosPadrao::BD()->GetLookup(Variant(lNota), QStringLiteral("ID"),
                                                              QStringLiteral("NOTA_FISCAL"), QStringLiteral("FK_EMPRESA"))
                                .AsInteger();
    const auto lEnviar = [&](qint32 pCarta) {
        const qint64 lFakeAntes = e.Fake.TempoProprioNs();
        QElapsedTimer t;
        t.start();
        try {
            // The sender object is reused for all letters, so its creation is not part of the
            // time.
            o->Execute(lEmpresa, pCarta, NFMod_Nota_Fiscal_Eletronica);
        } catch (const std::exception &x) {
            state.SkipWithError(x.what());
        }
        return double(std::max<qint64>(t.nsecsElapsed() - (e.Fake.TempoProprioNs() - lFakeAntes), 0)) / 1e9;
    };
    // The first letter makes the connection, as a day's first does.
    lEnviar(CartaDaNota(lNota));
    for (auto _ : state) {
        // A letter can be sent as waiting only once, so each pass writes a new one, with the
        // benchmark's own clock stopped.
        state.PauseTiming();
        const qint32 lCarta = CartaDaNota(lNota);
        state.ResumeTiming();
        state.SetIterationTime(lEnviar(lCarta));
    }
    TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = lVisualizar;
}
ZELNAR_BENCHMARK(BM_CCeSendEndToEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Repetitions(3);

// A sent letter printed to PDF: its event and the invoice's document read from the store,
// the page laid out and written.
void BM_CCePrintPdf(benchmark::State &state)
{
    TEmissaoNaFake e;
    const auto lVisualizar = TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar();
    TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = {};
    std::unique_ptr<TExp_NotaFiscalEletronica> d(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
    const qint32 lNota = TEmissaoNaFake::Nota(3);
    e.Emitir(*d, {lNota}, state);
    const qint32 lCarta = CartaDaNota(lNota);
    {
        // The sender lives only in this block. The letter is sent once, before the loop, because
        // the print reads the stored event that sending leaves behind.
        std::unique_ptr<TOtr_NotaFiscalEletronicaCartaCorrecao> o(
            TBase::Create<TOtr_NotaFiscalEletronicaCartaCorrecao>(nullptr));
        try {
            o->Execute(TBaseDadosPadrao::BD()
                           ->GetLookup(Variant(lNota), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                       QStringLiteral("FK_EMPRESA"))
                           .AsInteger(),
                       lCarta, NFMod_Nota_Fiscal_Eletronica);
        } catch (const std::exception &x) {
            state.SkipWithError(x.what());
        }
    }
    TOtr_NotaFiscalEletronicaCartaCorrecao::Visualizar() = lVisualizar;
    // The same report object prints the same letter in each pass, so the loop measures GerarPDF
    // without its creation.
    std::unique_ptr<TDMRel_NotaFiscalCorrecao> r(TBase::Create<TDMRel_NotaFiscalCorrecao>(nullptr));
    r->SetNotaFiscalCorrecaoID(lCarta);
    QString lPdf;
    for (auto _ : state) {
        try {
            lPdf = r->GerarPDF();
        } catch (const std::exception &x) {
            state.SkipWithError(x.what());
            break;
        }
    }
    // Cleans up the file named by the last call once the loop is over.
    QFile::remove(lPdf);
}
ZELNAR_BENCHMARK(BM_CCePrintPdf)->Unit(benchmark::kMillisecond)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    // Certificate passwords are stored protected: a key of this run's own.
    if (qgetenv("ZELNAR_CHAVE_CREDENCIAIS").isEmpty())
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-das-credenciais-do-benchmark-0123");
    // The letter's print lays out text: fonts need the GUI application (offscreen in the test run).
    QGuiApplication lApp(argc, argv);
    InicializarZelnarCore();
    // The global settings must exist before the benchmarks run, because TEmissaoNaFake changes
    // them through GSysCfg.
    TSysCfgGlobals::INICIALIZAR();
    // Marks the settings as loaded although nothing was read here; the benchmarks work with the
    // initial values plus what the fixtures set.
    GSysCfg()->Carregado = true;
    ZelnarBench::Inicializar(&argc, argv);
    BenchFirebird::TColetor lColetor;
    // The benchmarks run inside this call, so the teardown below must stay after it.
    ZelnarBench::Executar(&lColetor);
    benchmark::Shutdown();
    // The configurator is shut down while the database is still connected, and the global settings
    // go last.
    TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
    TBaseDadosPadrao::BD()->Desconectar(true);
    TSysCfgGlobals::FINALIZAR();
    // Looks up a collected time by the benchmark's function name, so renaming a benchmark means
    // changing its name here as well.
    const auto T = [&lColetor](const char *pNome) { return lColetor.Tempos.value(QLatin1String(pNome)); };
    // The unit given here relies on the benchmarks being registered in milliseconds. The budget
    // stands both in the ratio's name and in the last argument, so the two have to change
    // together.
    ZelnarBench::FiguraNoOrcamento("nfe_component_setup", T("BM_NFeComponentSetup"), "ms", 2,
                                   "nfe_component_setup_of_budget_30ms", 30);
    ZelnarBench::FiguraNoOrcamento("nfe_service_status", T("BM_NFeServiceStatus"), "ms", 2,
                                   "nfe_service_status_of_budget_15ms", 15);
    ZelnarBench::FiguraNoOrcamento("nfe_build_100_items", T("BM_NFeBuild100Items"), "ms", 2,
                                   "nfe_build_100_items_of_budget_40ms", 40);
    ZelnarBench::FiguraNoOrcamento("nfe_emission_end_to_end_20_items", T("BM_NFeEmissionEndToEnd20Items"), "ms", 2,
                                   "nfe_emission_end_to_end_20_items_of_budget_60ms", 60);
    ZelnarBench::FiguraNoOrcamento("nfe_emission_100_invoices", T("BM_NFeEmission100Invoices"), "ms", 0,
                                   "nfe_emission_100_invoices_of_budget_6000ms", 6000);
    ZelnarBench::FiguraNoOrcamento("nfe_cancel_end_to_end", T("BM_NFeCancelEndToEnd"), "ms", 2,
                                   "nfe_cancel_end_to_end_of_budget_60ms", 60);
    ZelnarBench::FiguraNoOrcamento("cce_send_end_to_end", T("BM_CCeSendEndToEnd"), "ms", 2,
                                   "cce_send_end_to_end_of_budget_60ms", 60);
    ZelnarBench::FiguraNoOrcamento("cce_print_pdf", T("BM_CCePrintPdf"), "ms", 2, "cce_print_pdf_of_budget_60ms", 60);
    return ZelnarBench::Resultado();
}
