// The lookup engine over 100,000 parties: the search form showing the first page
// of the customer lookup the first time it is built, again from the cache, and a
// typed filter answering in a form already open. Over 100,000 products: a
// catalogue lookup's description being built, and its search answering a typed
// reference. Over 100,000 products with balances in five companies: the stock
// procedure filling one company's balances, and the stock-per-company lookup
// showing its first page.
#include <benchmark/benchmark.h>

#include "ZelnarBench.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchFirebird.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "T_ControleTBaseRegistro.h"
#include "ZelnarCore.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/forms/ifCns_Generica.h"
#include "login/uT_PesquisaIni.h"

namespace {

int Linhas()
{
    return ZelnarBench::Tamanho(100000, 1000);
}

// The parties, from the program's own schema: names spread over ten trades.
void Preparar()
{
    T_ControleTBaseRegistro::INICIALIZAR();
    TBaseDadosPadrao::INICIALIZAR();
    TConexao c;
    c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("consulta.fdb"));
    c.User = QStringLiteral("SYSDBA");
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    b->Conectar(c);
    b->ExecuteSQL(nullptr, QStringLiteral(
                               "execute block as declare i integer = 1; begin "
                               "while (i <= %1) do begin "
                               "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, STATUS) values "
                               "(1000 + :i, 'CLIENTE ' || lpad(mod(:i * 7919, %1), 6, '0') || ' ' || "
                               "decode(mod(:i, 10), 0, 'COMERCIO', 1, 'INDUSTRIA', 2, 'SERVICOS', 3, 'TRANSPORTES', "
                               "4, 'ALIMENTOS', 5, 'CONFECCOES', 6, 'MATERIAIS', 7, 'FARMACIA', 8, 'MERCADO', 'AUTO PECAS'), "
                               "'LOJA ' || :i, lpad(:i, 11, '0'), 'S', 1); i = i + 1; end end")
                               .arg(Linhas()));
    // Products with unique references; one in ten a service, which the searches leave out.
    b->ExecuteSQL(nullptr, QStringLiteral(
                               "execute block as declare i integer = 1; begin "
                               "while (i <= %1) do begin "
                               "insert into PRODUTO (ID, DESCRICAO, REFERENCIA, STATUS, TIPO) values "
                               "(:i, 'PRODUTO ' || lpad(mod(:i * 7919, %1), 6, '0'), 'REF' || lpad(:i, 6, '0'), 0, "
                               "iif(mod(:i, 10) = 0, 1, 0)); i = i + 1; end end")
                               .arg(Linhas()));
    // Their bar codes, and a balance in each of five companies (the program's own and four more).
    b->ExecuteSQL(nullptr, QStringLiteral(
                               "execute block as declare i integer = 1; begin "
                               "while (i <= %1) do begin "
                               "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                               "(:i, :i, '789' || lpad(:i, 10, '0'), 'N'); i = i + 1; end end")
                               .arg(Linhas()));
    b->ExecuteSQL(nullptr, QStringLiteral("execute block as declare e integer = 2; begin while (e <= 5) do begin "
                                          "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values "
                                          "(:e, 'EMPRESA ' || :e, 'LOJA ' || :e, 'S', 1); e = e + 1; end end"));
    b->ExecuteSQL(nullptr, QStringLiteral(
                               "execute block as declare i integer = 1; declare e integer; begin "
                               "while (i <= %1) do begin e = 1; while (e <= 5) do begin "
                               "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values "
                               "(:i * 10 + :e, :e, :i, 1, mod(:i, 7)); e = e + 1; end i = i + 1; end end")
                               .arg(Linhas()));
    TSysCfgGlobals::INICIALIZAR();
    static QTemporaryDir lPasta;
    TOtr_Consulta::SetArquivo(lPasta.filePath(QStringLiteral("PESQUISA.INI")));
}

// The customer lookup's description, paged as the large registers use it.
void Descrever(TConsultaGenerica &c)
{
    c.vDefinicao.FormCaption = QStringLiteral("Consulta de Cliente");
    c.vDefinicao.SQLSelect = QStringLiteral("select Cad.* from CADASTRO Cad");
    c.vDefinicao.SQLFiltro = QStringLiteral("((Cad.CHK_CLIENTE = 'S')) and (Cad.STATUS = 1)");
    c.vDefinicao.SQLOrdem = QStringLiteral("Cad.RAZAO_SOCIAL");
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(true);
    c.SetPaginada(true);
}

std::unique_ptr<TfCns_Generica> NovoForm(const TConsultaGenerica &c)
{
    return std::unique_ptr<TfCns_Generica>(
        TComponent::Create<TfCns_Generica>(nullptr, false, c.Paginada(), TAbsDataSetFiltroDinamico()));
}

bool Mostrar(TfCns_Generica &f, int pLinhas)
{
    f.show();
    QApplication::processEvents();
    f.hide();
    return f.ConsultaDataSet()->RecordCount() == pLinhas;
}

void BM_PrimeiraPaginaFormNovo(benchmark::State &state)
{
    TConsultaGenerica c;
    Descrever(c);
    const int lPagina = std::min(100, Linhas());
    for (auto _ : state) {
        auto f = NovoForm(c);
        f->ConsultaTransaction()->StartTransaction();
        f->Montar(c);
        if (!Mostrar(*f, lPagina))
            state.SkipWithError("wrong first page");
        f->ConsultaTransaction()->Rollback();
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
ZELNAR_BENCHMARK(BM_PrimeiraPaginaFormNovo)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

void BM_PrimeiraPaginaFormEmCache(benchmark::State &state)
{
    TConsultaGenerica c;
    Descrever(c);
    const int lPagina = std::min(100, Linhas());
    auto f = NovoForm(c);
    f->ConsultaTransaction()->StartTransaction();
    f->Montar(c);
    f->ConsultaTransaction()->Rollback();
    for (auto _ : state) {
        f->ConsultaTransaction()->StartTransaction();
        f->Reaproveitar(c);
        if (!Mostrar(*f, lPagina))
            state.SkipWithError("wrong first page");
        f->ConsultaTransaction()->Rollback();
    }
}
ZELNAR_BENCHMARK(BM_PrimeiraPaginaFormEmCache)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

// "SERVICOS", contained: one party in ten, the first page of them.
void BM_FiltroDigitado(benchmark::State &state)
{
    TConsultaGenerica c;
    Descrever(c);
    c.SetConsultaAutomatico(false);
    auto f = NovoForm(c);
    f->ConsultaTransaction()->StartTransaction();
    f->Montar(c);
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    f->CmbBox_TextTipo->SetItemIndex(0);
    f->Ed_TextValorCampo->setText(QStringLiteral("SERVICOS"));
    const int lPagina = std::min(100, Linhas() / 10);
    for (auto _ : state) {
        f->Pesquisar();
        if (f->ConsultaDataSet()->RecordCount() != lPagina)
            state.SkipWithError("wrong filtered page");
    }
    f->ConsultaTransaction()->Rollback();
}
ZELNAR_BENCHMARK(BM_FiltroDigitado)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

// The description of a catalogue lookup as it reaches Execute (seven columns,
// seven filter options, the statement built from its pieces).
void BM_DescricaoCatalogo(benchmark::State &state)
{
    int lColunas = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        lColunas = int(c.GetColunas().size());
        return Variant();
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(TPZ_Consulta::ProdutoCodigoBarraTodos(1, QStringLiteral("Pr.ID > 0")));
    TConsultaGenerica::Interceptador() = nullptr;
    if (lColunas != 7)
        state.SkipWithError("wrong description");
}
ZELNAR_BENCHMARK(BM_DescricaoCatalogo)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(3)->UseRealTime();

// The product reference lookup as a run builds it, its form left open.
std::unique_ptr<TfCns_Generica> FormReferencia()
{
    std::unique_ptr<TfCns_Generica> f;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        f = NovoForm(c);
        f->ConsultaTransaction()->StartTransaction();
        f->Montar(c);
        return Variant();
    };
    TPZ_ConsultaComum::ProdutoReferenciaSemPreco();
    TConsultaGenerica::Interceptador() = nullptr;
    return f;
}

void PesquisarUmaLinha(benchmark::State &state, TfCns_Generica &f)
{
    for (auto _ : state) {
        f.Pesquisar();
        if (f.ConsultaDataSet()->RecordCount() != 1)
            state.SkipWithError("wrong search");
    }
    f.ConsultaTransaction()->Rollback();
}

// A typed internal code over every product: the key's index finds the one row.
void BM_PesquisaCatalogo(benchmark::State &state)
{
    auto f = FormReferencia();
    f->CmbBox_FiltrarPor->SetItemIndex(0);
    f->NumEd_IntValorCampo->setText(QString::number(Linhas() / 2 + 1));
    PesquisarUmaLinha(state, *f);
}
ZELNAR_BENCHMARK(BM_PesquisaCatalogo)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->UseRealTime();

// A typed reference, contained: no index serves it, every product is read.
void BM_VarreduraCatalogo(benchmark::State &state)
{
    auto f = FormReferencia();
    f->CmbBox_FiltrarPor->SetItemIndex(2);
    f->CmbBox_TextTipo->SetItemIndex(0);
    f->Ed_TextValorCampo->setText(QStringLiteral("REF%1").arg(Linhas() / 2 + 1, 6, 10, QLatin1Char('0')));
    PesquisarUmaLinha(state, *f);
}
ZELNAR_BENCHMARK(BM_VarreduraCatalogo)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

// One company's balances of every product left in ESTOQUE_TEMP, as a stock
// search's pre-statement runs it on the search's read-only transaction.
void BM_SaldoMulti(benchmark::State &state)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    for (auto _ : state) {
        TAbsTransactionReadOnly t(b);
        t.StartTransaction();
        b->ExecuteSQL(&t, QStringLiteral("execute procedure SP_GET_PRODUTO_SALDO_MULTI(1,0,0,0,'', 0 , 0 ,'','',0,0,0,'1=1')"));
        state.PauseTiming();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select count(*) from ESTOQUE_TEMP"));
        q.Open();
        const bool lCerto = q.Field(0).AsInteger() == Linhas();
        q.Close();
        t.Rollback();
        state.ResumeTiming();
        if (!lCerto) {
            state.SkipWithError("wrong balances");
            break;
        }
    }
}
ZELNAR_BENCHMARK(BM_SaldoMulti)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

// The sales order's product lookup with a balance column per company (setting
// 4): the description, the company list, the form and its first page.
void BM_EstoqueEmpresas(benchmark::State &state)
{
    GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar = TCSE_TodosExibeSaldoTodas;
    const int lPagina = std::min(100, Linhas());
    for (auto _ : state) {
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
            std::unique_ptr<TfCns_Generica> f(TComponent::Create<TfCns_Generica>(nullptr, false, c.Paginada(),
                                                                                 c.PaginadaOnFiltroDinamico()));
            f->ConsultaTransaction()->StartTransaction();
            f->Montar(c);
            f->Pesquisar();
            if (f->ConsultaDataSet()->RecordCount() != lPagina || c.GetColunas().size() != 11)
                state.SkipWithError("wrong first page");
            f->ConsultaTransaction()->Rollback();
            return Variant();
        };
        TPZ_Consulta::ProdutoEmpresaEstoque(QString(), 1, 0);
    }
    TConsultaGenerica::Interceptador() = nullptr;
}
ZELNAR_BENCHMARK(BM_EstoqueEmpresas)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication lApp(argc, argv);
    InicializarZelnarCore();
    ZelnarBench::Inicializar(&argc, argv);
    Preparar();  // outside every timing
    BenchFirebird::TColetor coletor;
    ZelnarBench::Executar(&coletor);
    benchmark::Shutdown();
    const struct {
        const char *figura, *benchmark, *unidade;
        double limite;
    } kFiguras[] = {
        {"lookup_first_page_100k_parties_new_form", "BM_PrimeiraPaginaFormNovo", "ms", 100},
        {"lookup_first_page_100k_parties_cached_form", "BM_PrimeiraPaginaFormEmCache", "ms", 20},
        {"lookup_typed_filter_100k_parties", "BM_FiltroDigitado", "ms", 20},
        {"lookup_catalogue_description_build", "BM_DescricaoCatalogo", "µs", 200},
        {"lookup_catalogue_search_100k_rows", "BM_PesquisaCatalogo", "ms", 20},
        {"saldo_multi_100k", "BM_SaldoMulti", "ms", 300},
        {"lookup_stock_companies", "BM_EstoqueEmpresas", "ms", 150},
    };
    std::fflush(stdout);
    std::printf("\n");
    for (const auto &f : kFiguras)
        ZelnarBench::FiguraNoOrcamento(f.figura, coletor.Tempos.value(QString::fromLatin1(f.benchmark)), f.unidade, 2,
                                       (std::string(f.figura) + "_of_budget").c_str(), f.limite);
    // Without a budget: how long a text no index serves takes on this machine.
    if (const double lVarredura = coletor.Tempos.value(QStringLiteral("BM_VarreduraCatalogo")); lVarredura > 0)
        std::printf("figure lookup_catalogue_text_scan_100k_rows %.2f ms\n", lVarredura);
    TSysCfgGlobals::FINALIZAR();
    TBaseDadosPadrao::BD()->Desconectar(true);
    TBaseDadosPadrao::FINALIZAR();
    T_ControleTBaseRegistro::FINALIZAR();
    return ZelnarBench::Resultado();
}
