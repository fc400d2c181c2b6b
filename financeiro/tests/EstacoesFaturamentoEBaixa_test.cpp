#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "BaseNoServidor.h"
#include "EstacaoNoServidor.h"
#include "FixtureImpostos.h"
#include "MensagemDe.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "financeiro/TOtr_ContaBaixar.h"
#include "financeiro/TOtr_NotaExcluir.h"
#include "financeiro/TSel_ContaParcelaBaixar.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/TOtr_PedidoFaturamento.h"
#include "pedido/TOtr_PedidoFaturar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

// Workstations on one server database billing the same orders and settling the
// same instalments: an order gets one invoice, a receipt reported done is
// stored, and the workstation that comes second is refused in Portuguese.

namespace {

const QString &FaturadoEmOutra()
{
    static const QString l = TOtr_PedidoFaturamento::TextoFaturadoEmOutraEstacao();
    return l;
}

// The base of a test: the tax fixture, the sale type printing NF-e, orders 1..pPedidos
// of one item of 100.00 settled (status 2), and a current account for receivables.
void PrepararBase(TAbsDataBase &b, int pPedidos)
{
    CarregarFixtureImpostos(&b);
    // The workstations' user, an administrator, as the program's login leaves it.
    b.ExecuteSQL(nullptr, S("update or insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (?, 'ESTACAO', 1, 0) "
                            "matching (ID)"),
                 {Variant(DadosGerais->UsuarioAtual()->ID)});
    for (const char *c : {
             "update TIPO_PEDIDO set NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0, FK_SITUACAO_TRIB_DEFAULT = 1 "
             "where ID = 1",
             "update PARAMETROS set DOC_FISCAL_NFE_MODELO55 = 'S'",
             "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')",
             "update PRODUTO set FK_PRODUTO_UNIDADE = 1",
             "insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (1, '000', 'TRIBUTADA')",
             "insert into TABELA_PRECO (ID, DESCRICAO) values (1, 'VAREJO')",
             "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) values (21, '1', '2') "
             "matching (FK_EMPRESA)",
             "insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO, MULTA_PERCENTUAL, "
             "JUROS_PERCENTUAL) values (1, 'BANCO UM', 0, 0, 21, 1, 0, 0)",
             "insert into FATURA_PRAZO (ID, DESCRICAO, TIPO, STATUS, TIPO_CONTA) values (1, 'A VISTA', 0, 0, 0)",
         })
        b.ExecuteSQL(nullptr, S(c));
    for (int n = 1; n <= pPedidos; ++n) {
        b.ExecuteSQL(nullptr, S("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, STATUS, "
                                "DATA_EMISSAO, TOTAL_PRODUTO, TOTAL_PEDIDO, TOTAL_DESCONTO, TOTAL_ACRESCIMO, TOTAL_FRETE, "
                                "TOTAL_SEGURO, FRETE_POR_CONTA, FINALIDADE_NFE, FK_TABELA_PRECO) values (%1, '%1', 21, 1, "
                                "31, 2, current_timestamp, 100, 100, 0, 0, 0, 0, 1, 0, 1)")
                                  .arg(n));
        b.ExecuteSQL(nullptr, S("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, "
                                "VALOR_TOTAL, VALOR_DESCONTO, VALOR_ACRESCIMO, FRETE_VALOR, SEGURO_VALOR) values "
                                "(%1, %1, 101, 1, 1, 100, 100, 0, 0, 0, 0)")
                                  .arg(n));
    }
}

Variant Ler(TAbsDataBase &b, const QString &pSQL)
{
    return PrimeiroValor(b, pSQL);
}

// Account pConta of customer C1 with one instalment pParcela of pValor.
void Parcela(TAbsDataBase &b, int pConta, int pParcela, double pValor)
{
    if (Ler(b, S("select count(*) from CONTA where ID = %1").arg(pConta)).AsInteger() == 0)
        b.ExecuteSQL(nullptr, S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, "
                                "TOTAL_NOMINAL, SALDO) values (%1, 21, 31, 1, 0, 'NF: %1', 0, 0)")
                                  .arg(pConta));
    b.ExecuteSQL(nullptr, S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, "
                            "VALOR_PARCELA) values (%1, %2, 1, 'NF: %2 %1', '2099-01-01', %3)")
                              .arg(pParcela)
                              .arg(pConta)
                              .arg(pValor, 0, 'f', 2));
    b.ExecuteSQL(nullptr, S("update CONTA set TOTAL_NOMINAL = TOTAL_NOMINAL + %2, SALDO = SALDO + %2 where ID = %1")
                              .arg(pConta)
                              .arg(pValor, 0, 'f', 2));
}

// A workstation's thread (EstacaoNoServidor), its user an administrator.
void Estacao(const TBaseNoServidor &pServidor, QStringList &pErros, const std::function<void(TAbsDataBase &)> &pTrabalho)
{
    EstacaoNoServidor([&](TAbsDataBase &b) { return pServidor.Conectar(b); }, pErros, [&](TAbsDataBase &b) {
        GSysCfg()->Carregado = true;
        TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Administrador;
        pTrabalho(b);
    });
}

// The invoice screen's import of a sale: the converter in its own transaction.
QList<qint32> FaturarPelaNota(TAbsDataBase &b, qint32 pPedido)
{
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr, &b));
    c->SetPedidoID(pPedido);
    c->UtilizaFretePorContaPedido = true;
    return c->Execute();
}

// The order screen's "Gerar Nt. Fiscal" on the order as the screen loaded it;
// pDepoisDeCarregar runs between the load and the billing. False when the screen
// showed the order billed already (the operator opens its invoice then).
bool FaturarPeloPedido(TAbsDataBase &b, qint32 pPedido, const std::function<void()> &pDepoisDeCarregar = {})
{
    std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr, &b));
    TBase::Create<TMov_VendaPedidoItem>(p.get());
    p->LoadFromDBChildrens({Variant(pPedido)});
    if (pDepoisDeCarregar)
        pDepoisDeCarregar();
    if (p->Campo(S("STATUS"))->AsInteger() == 4)
        return false;
    TOtr_PedidoFaturar f(p.get());
    return f.Execute() != 0;
}

// The refusal a billing or settlement raises; empty when it went through.
QString Erro(const std::function<void()> &pAcao)
{
    const QString m = MensagemDe(pAcao);
    return m == QLatin1String("<nada levantado>") ? QString() : m;
}

class EstacoesFaturamento : public testing::Test {
protected:
    void SetUp() override
    {
        TOtr_PedidoToNotaFiscal::InstalarFaturamentoPedido();
        FServidor = std::make_unique<TBaseNoServidor>(
            S("faturar-%1").arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name()))
                .replace(QLatin1Char('/'), QLatin1Char('-')));
        if (!FServidor->Servidor)
            GTEST_SKIP() << FServidor->Motivo.toStdString();
        ASSERT_TRUE(FServidor->Pronta()) << FServidor->Erro.toStdString();
        ASSERT_TRUE(FServidor->Conectar(FBase));
        PrepararBase(FBase, 30);
    }
    void TearDown() override
    {
        TPortaMensagem::SetPerguntar({});
        TOtr_PedidoFaturamento::SetFaturarPedido({});
        if (FBase.Connected())
            FBase.Desconectar(false);
    }
    int Inteiro(const QString &pSQL) { return Ler(FBase, pSQL).AsInteger(); }
    double Real(const QString &pSQL) { return Ler(FBase, pSQL).AsDouble(); }
    int NotasDoPedido(int pPedido)
    {
        return Inteiro(S("select count(*) from NOTA_FISCAL where FK_PEDIDO = %1 and STATUS not in (2, 4) and "
                         "MODELO_DOC_FISCAL in (0, 24)")
                           .arg(pPedido));
    }
    // The server finds nothing wrong in the database.
    void Gfix()
    {
        QProcess lGfix;
        lGfix.setProcessChannelMode(QProcess::MergedChannels);
        lGfix.start(S("gfix"), {S("-v"), S("-full"), S("-n"), S("-user"), FServidor->Servidor->Usuario(), S("-password"),
                                FServidor->Servidor->Senha(),
                                FServidor->Servidor->Endereco(QFileInfo(FServidor->Caminho).fileName())});
        ASSERT_TRUE(lGfix.waitForStarted()) << "gfix (firebird3.0-utils) is needed";
        ASSERT_TRUE(lGfix.waitForFinished(60000));
        const QString lSaida = QString::fromLocal8Bit(lGfix.readAll()).trimmed();
        EXPECT_EQ(lGfix.exitCode(), 0) << lSaida.toStdString();
        EXPECT_TRUE(lSaida.isEmpty()) << lSaida.toStdString();
    }

    std::unique_ptr<TBaseNoServidor> FServidor;
    TAbsDataBase FBase;
};

// Station A bills and holds its transaction open for a moment; station B, by
// the other road, bills the same order meanwhile: B waits for the order, then
// reads A's invoice and is refused.
struct CasoDuasEstacoes {
    const char *nome;
    bool aPeloPedido;  // A bills from the order screen (else the invoice screen's import)
    bool bPeloPedido;
};

const CasoDuasEstacoes kCasosDuasEstacoes[] = {
    {"a_pelo_pedido_b_pela_nota", true, false},
    {"a_pela_nota_b_pelo_pedido", false, true},
    {"os_dois_pelo_pedido", true, true},
    {"os_dois_pela_nota", false, false},
};

// One database for the table: each row bills an order of its own.
TEST_F(EstacoesFaturamento, DuasEstacoesFaturamUmaNotaEAOutraRecusada)
{
    int lPedido = 6;
    for (const CasoDuasEstacoes &c : kCasosDuasEstacoes) {
        SCOPED_TRACE(c.nome);
        ++lPedido;
        std::atomic<bool> lAFaturou{false}, lBCarregou{false};
        QStringList lErros[2];
        QString lRecusaB;
        std::thread a([&] {
            Estacao(*FServidor, lErros[0], [&](TAbsDataBase &b) {
                // The order screen road brings its own transaction; the import gets one lent here.
                TAbsTransaction t(&b);
                t.StartTransaction();
                if (c.aPeloPedido) {
                    std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(&t));
                    TBase::Create<TMov_VendaPedidoItem>(p.get());
                    p->LoadFromDBChildrens({Variant(lPedido)});
                    while (c.bPeloPedido && !lBCarregou)
                        std::this_thread::yield();
                    TOtr_PedidoFaturar f(p.get());
                    f.Execute();
                } else {
                    while (c.bPeloPedido && !lBCarregou)
                        std::this_thread::yield();
                    std::unique_ptr<TOtr_PedidoToNotaFiscal> n(TBase::Create<TOtr_PedidoToNotaFiscal>(&t));
                    n->SetPedidoID(lPedido);
                    n->UtilizaFretePorContaPedido = true;
                    n->Execute();
                }
                lAFaturou = true;
                // B now finds the order taken and waits for it.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                t.Commit();
            });
            lAFaturou = true;
        });
        std::thread b([&] {
            Estacao(*FServidor, lErros[1], [&](TAbsDataBase &base) {
                if (c.bPeloPedido)
                    lRecusaB = Erro([&] {
                        FaturarPeloPedido(base, lPedido, [&] {
                            lBCarregou = true;
                            while (!lAFaturou)
                                std::this_thread::yield();
                        });
                    });
                else {
                    while (!lAFaturou)
                        std::this_thread::yield();
                    lRecusaB = Erro([&] { FaturarPelaNota(base, lPedido); });
                }
            });
            lBCarregou = true;
        });
        a.join();
        b.join();
        EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join('\n').toStdString();
        EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join('\n').toStdString();
        EXPECT_EQ(lRecusaB, FaturadoEmOutra());
        EXPECT_EQ(NotasDoPedido(lPedido), 1);
        EXPECT_EQ(Inteiro(S("select STATUS from PEDIDO where ID = %1").arg(lPedido)), 4);
    }
}

// The order carries a fiscal receipt. While B's operator reads "Esse pedido já
// possui cupom fiscal, deseja realmente gerar a nota?", A bills the order; B
// answers Sim and is refused: the question held no row, B reads again after it.
TEST_F(EstacoesFaturamento, FaturaEnquantoAOutraEstaNaPerguntaDoCupom)
{
    for (const auto &lCaso : {std::pair{17, false}, std::pair{18, true}}) {
        const int lPedido = lCaso.first;
        const bool lBPeloPedido = lCaso.second;
        SCOPED_TRACE(lBPeloPedido ? "B pelo pedido" : "B pela nota");
        FBase.ExecuteSQL(nullptr, S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, "
                                    "STATUS, MODELO_DOC_FISCAL, CALCULO_TIPO) values (gen_id(GEN_NOTA_FISCAL_ID, 1), 21, "
                                    "31, 1, %1, 1, 26, 1)")
                                      .arg(lPedido));
        QStringList lErros[2];
        QString lRecusaB;
        std::atomic<bool> lPerguntouB{false};
        std::thread::id lIdB;
        std::mutex lTrava;
        TPortaMensagem::SetPerguntar([&](const QString &pTexto, bool) {
            std::thread::id lEste = std::this_thread::get_id();
            std::thread::id lB;
            {
                std::lock_guard<std::mutex> g(lTrava);
                lB = lIdB;
            }
            if (lEste == lB && pTexto.contains(S("cupom fiscal")) && !lPerguntouB) {
                lPerguntouB = true;
                // While B's operator reads, A bills the order from the order screen.
                std::thread a(
                    [&] { Estacao(*FServidor, lErros[0], [&](TAbsDataBase &b) { FaturarPeloPedido(b, lPedido); }); });
                a.join();
            }
            return true;
        });
        std::thread b([&] {
            {
                std::lock_guard<std::mutex> g(lTrava);
                lIdB = std::this_thread::get_id();
            }
            Estacao(*FServidor, lErros[1], [&](TAbsDataBase &base) {
                lRecusaB = Erro([&] {
                    if (lBPeloPedido)
                        FaturarPeloPedido(base, lPedido);
                    else
                        FaturarPelaNota(base, lPedido);
                });
            });
        });
        b.join();
        EXPECT_TRUE(lPerguntouB);
        EXPECT_TRUE(lErros[0].isEmpty()) << lErros[0].join('\n').toStdString();
        EXPECT_TRUE(lErros[1].isEmpty()) << lErros[1].join('\n').toStdString();
        EXPECT_EQ(lRecusaB, FaturadoEmOutra());
        EXPECT_EQ(NotasDoPedido(lPedido), 1);
    }
}

// Both screens loaded the instalment of 100.00; the one that settles first is
// stored, the other is refused and writes nothing, whichever goes first.
struct CasoBaixa {
    const char *nome;
    double recebido;
    bool aPrimeiro;
    int status;
};

const CasoBaixa kCasosBaixa[] = {
    {"parcial_a_primeiro", 10, true, 1},
    {"parcial_b_primeiro", 10, false, 1},
    {"inteira_a_primeiro", 100, true, 2},
    {"inteira_b_primeiro", 100, false, 2},
};

// One database for the table: each row settles an account of its own.
TEST_F(EstacoesFaturamento, DuasEstacoesBaixamUmaGravadaEAOutraRecusada)
{
    int lConta = 0;
    for (const CasoBaixa &c : kCasosBaixa) {
        SCOPED_TRACE(c.nome);
        ++lConta;
        const int lParcela = lConta * 10;
        Parcela(FBase, lConta, lParcela, 100);
        Parcela(FBase, lConta, lParcela + 1, 50);
        TAbsDataBase lBaseA, lBaseB;
        ASSERT_TRUE(FServidor->Conectar(lBaseA));
        ASSERT_TRUE(FServidor->Conectar(lBaseB));
        std::unique_ptr<TSel_CtaReceberBaixa> lTelaA(TBase::Create<TSel_CtaReceberBaixa>(nullptr, &lBaseA));
        std::unique_ptr<TSel_CtaReceberBaixa> lTelaB(TBase::Create<TSel_CtaReceberBaixa>(nullptr, &lBaseB));
        for (TSel_CtaReceberBaixa *s : {lTelaA.get(), lTelaB.get()}) {
            s->IDConta = lConta;
            s->Abrir();
            ASSERT_TRUE(s->DtSet()->Locate(S("ID"), Variant(lParcela)));
            s->MarcaDesmarca();
        }
        const auto lBaixar = [&](TSel_CtaReceberBaixa *s) {
            return Erro([&] {
                s->Execute(c.recebido, 0, 0);
                s->ExecuteRecalculoDasContas();
            });
        };
        TSel_CtaReceberBaixa *lPrimeira = c.aPrimeiro ? lTelaA.get() : lTelaB.get();
        TSel_CtaReceberBaixa *lSegunda = c.aPrimeiro ? lTelaB.get() : lTelaA.get();
        EXPECT_EQ(lBaixar(lPrimeira), QString());
        EXPECT_EQ(lBaixar(lSegunda), TOtr_ContaBaixar::TextoAlteradaEmOutraEstacao());
        lTelaA.reset();
        lTelaB.reset();
        lBaseA.Desconectar(false);
        lBaseB.Desconectar(false);
        EXPECT_DOUBLE_EQ(Real(S("select VALOR_PAGO from CONTA_PARCELA where ID = %1").arg(lParcela)), c.recebido);
        EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = %1").arg(lParcela)), c.status);
        EXPECT_DOUBLE_EQ(Real(S("select TOTAL_PAGO from CONTA where ID = %1").arg(lConta)),
                         Real(S("select sum(VALOR_PAGO) from CONTA_PARCELA where FK_CONTA = %1").arg(lConta)));
        EXPECT_DOUBLE_EQ(Real(S("select SALDO from CONTA where ID = %1").arg(lConta)), 150 - c.recebido);
    }
}

// Station B is settling the receivable of invoice 900 (its receipt written, not
// yet committed) when station A deletes the invoice with "Excluir Conta". A waits
// for the instalment: when B commits, A is refused and the receipt stays; when B
// gives up, A deletes invoice and account.
TEST_F(EstacoesFaturamento, ExcluirNotaEnquantoOutraBaixaSuaDuplicata)
{
    int lNota = 900;
    for (const bool lBConfirma : {true, false}) {
        SCOPED_TRACE(lBConfirma ? "B confirma" : "B desiste");
        ++lNota;
        const int lConta = lNota, lParcela = lNota * 10;
        FBase.ExecuteSQL(nullptr, S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, "
                                    "MODELO_DOC_FISCAL, CALCULO_TIPO, EMISSAO_TIPO, NRO_NOTA) values (%1, 21, 31, 1, 1, "
                                    "24, 1, 1, %1)")
                                      .arg(lNota));
        Parcela(FBase, lConta, lParcela, 100);
        FBase.ExecuteSQL(nullptr, S("update CONTA set FK_NOTA_FISCAL = %1 where ID = %2").arg(lNota).arg(lConta));
        TAbsDataBase lBaseB;
        ASSERT_TRUE(FServidor->Conectar(lBaseB));
        TAbsTransaction lTransB(&lBaseB);
        lTransB.StartTransaction();
        lBaseB.ExecuteSQL(&lTransB, S("update CONTA_PARCELA set VALOR_PAGO = 100, STATUS = 2 where ID = %1").arg(lParcela));
        QStringList lErros;
        QString lRecusaA = S("<não rodou>");
        std::atomic<bool> lComecou{false};
        std::thread a([&] {
            Estacao(*FServidor, lErros, [&](TAbsDataBase &b) {
                std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr, &b));
                n->LoadFromDBChildrens({Variant(lNota)});
                lComecou = true;
                lRecusaA = Erro([&] { TOtr_NotaExcluir(TBaseOwner(nullptr), &b).Execute(false, true, n.get()); });
            });
        });
        while (!lComecou)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A is waiting for the instalment by now, or about to.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (lBConfirma)
            lTransB.Commit();
        else
            lTransB.Rollback();
        a.join();
        lBaseB.Desconectar(false);
        EXPECT_TRUE(lErros.isEmpty()) << lErros.join('\n').toStdString();
        EXPECT_EQ(lRecusaA, lBConfirma ? S("Não é possível excluir!\rPois possui duplicatas(contas) pagas ou "
                                           "parcialmente pagas.")
                                       : QString());
        EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL where ID = %1").arg(lNota)), lBConfirma ? 1 : 0);
        EXPECT_EQ(Inteiro(S("select count(*) from CONTA_PARCELA where ID = %1").arg(lParcela)), lBConfirma ? 1 : 0);
        if (lBConfirma)
            EXPECT_DOUBLE_EQ(Real(S("select VALOR_PAGO from CONTA_PARCELA where ID = %1").arg(lParcela)), 100);
    }
}

// Ten workstations bill the same 30 orders (half from the order screen, half
// from the invoice screen's import) and then settle the same instalments: ten
// partial ones, 10.00 a receipt, and ten whole ones. No order has two invoices,
// every receipt reported done is stored, no balance is settled twice, the
// account totals equal their instalments, and gfix finds nothing.
TEST_F(EstacoesFaturamento, DezEstacoesFaturamEBaixamOsMesmos)
{
    constexpr int kEstacoes = 10, kPedidos = 30, kParciais = 10, kInteiras = 10;
    for (int i = 1; i <= kParciais; ++i)
        Parcela(FBase, 100 + (i - 1) / 5, 1000 + i, 1000);
    for (int i = 1; i <= kInteiras; ++i)
        Parcela(FBase, 200 + (i - 1) / 5, 2000 + i, 100);
    struct TResultado {
        int Faturados = 0;
        std::vector<int> Recebidos = std::vector<int>(kParciais + 1, 0);
        std::vector<int> Quitadas = std::vector<int>(kInteiras + 1, 0);
        QStringList Erros;  // anything but the refusals between workstations
    };
    const QSet<QString> lRecusasEsperadas{
        FaturadoEmOutra(), S("Já existe Nota Fiscal para este pedido!"), TOtr_ContaBaixar::TextoAlteradaEmOutraEstacao(),
        TOtr_PedidoFaturamento::TextoAlteradoEmOutraEstacao()};
    std::vector<TResultado> lResultados(kEstacoes);
    std::atomic<int> lProntas{0};
    std::vector<std::thread> lEstacoes;
    for (int e = 0; e < kEstacoes; ++e)
        lEstacoes.emplace_back([&, e] {
            TResultado &r = lResultados[size_t(e)];
            Estacao(*FServidor, r.Erros, [&](TAbsDataBase &b) {
                ++lProntas;
                while (lProntas < kEstacoes)
                    std::this_thread::yield();
                const auto lRecusa = [&](const QString &pErro) {
                    if (!pErro.isEmpty() && !lRecusasEsperadas.contains(pErro))
                        r.Erros << pErro;
                    return !pErro.isEmpty();
                };
                for (int k = 0; k < kPedidos; ++k) {
                    const int lPedido = 1 + (k + e * 3) % kPedidos;
                    bool lFaturou = true;
                    const QString lErro = Erro([&] {
                        if (e % 2 == 0)
                            lFaturou = FaturarPeloPedido(b, lPedido);
                        else
                            FaturarPelaNota(b, lPedido);
                    });
                    if (!lRecusa(lErro) && lFaturou)
                        ++r.Faturados;
                }
                std::unique_ptr<TSel_CtaReceberBaixa> s(TBase::Create<TSel_CtaReceberBaixa>(nullptr, &b));
                const auto lBaixar = [&](int pParcela, bool pInteira) {
                    s->IDParcela = pParcela;
                    s->Abrir();
                    if (s->DtSet()->IsEmpty())
                        return QString(S("sem parcela"));
                    const double lSaldo = s->DtSet()->FieldByName(S("SALDO"))->AsFloat();
                    if (lSaldo < 0.005)
                        return QString(S("quitada"));
                    s->MarcaDesmarca();
                    return Erro([&] {
                        s->Execute(pInteira ? lSaldo : 10, 0, 0);
                        s->ExecuteRecalculoDasContas();
                    });
                };
                for (int k = 0; k < kParciais; ++k) {
                    const int i = 1 + (k + e) % kParciais;
                    // A refused receipt is tried again on a fresh load, as the operator would.
                    for (int lVez = 0; lVez < 3; ++lVez) {
                        const QString lErro = lBaixar(1000 + i, false);
                        if (!lRecusa(lErro)) {
                            ++r.Recebidos[size_t(i)];
                            break;
                        }
                    }
                }
                for (int k = 0; k < kInteiras; ++k) {
                    const int i = 1 + (k + e) % kInteiras;
                    const QString lErro = lBaixar(2000 + i, true);
                    if (lErro == QLatin1String("quitada"))
                        continue;
                    if (!lRecusa(lErro))
                        ++r.Quitadas[size_t(i)];
                }
            });
        });
    for (std::thread &t : lEstacoes)
        t.join();

    int lFaturados = 0;
    std::vector<int> lRecebidos(kParciais + 1, 0), lQuitadas(kInteiras + 1, 0);
    for (const TResultado &r : lResultados) {
        EXPECT_TRUE(r.Erros.isEmpty()) << r.Erros.join('\n').toStdString();
        lFaturados += r.Faturados;
        for (int i = 1; i <= kParciais; ++i)
            lRecebidos[size_t(i)] += r.Recebidos[size_t(i)];
        for (int i = 1; i <= kInteiras; ++i)
            lQuitadas[size_t(i)] += r.Quitadas[size_t(i)];
    }
    EXPECT_EQ(lFaturados, kPedidos);
    EXPECT_EQ(Inteiro(S("select count(*) from (select FK_PEDIDO from NOTA_FISCAL where STATUS not in (2, 4) and "
                        "MODELO_DOC_FISCAL in (0, 24) group by FK_PEDIDO having count(*) > 1)")),
              0);
    for (int p = 1; p <= kPedidos; ++p)
        EXPECT_EQ(NotasDoPedido(p), 1) << "pedido " << p;
    int lReceitas = 0;
    for (int i = 1; i <= kParciais; ++i) {
        // Every receipt reported done is in the instalment.
        EXPECT_DOUBLE_EQ(Real(S("select VALOR_PAGO from CONTA_PARCELA where ID = %1").arg(1000 + i)), 10.0 * lRecebidos[size_t(i)])
            << "parcela " << 1000 + i;
        lReceitas += lRecebidos[size_t(i)];
    }
    EXPECT_GT(lReceitas, kParciais);
    for (int i = 1; i <= kInteiras; ++i) {
        EXPECT_EQ(lQuitadas[size_t(i)], 1) << "parcela " << 2000 + i << " settled once";
        EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = %1").arg(2000 + i)), 2);
        EXPECT_DOUBLE_EQ(Real(S("select VALOR_PAGO from CONTA_PARCELA where ID = %1").arg(2000 + i)), 100);
    }
    // Each account whose paid total is not its instalments', said with both figures;
    // an account never paid (no total yet) counts as zero.
    const QString lPagoDasParcelas = S("coalesce((select sum(P.VALOR_PAGO) from CONTA_PARCELA P where P.FK_CONTA = C.ID), 0)");
    EXPECT_EQ(Ler(FBase, S("select coalesce(list(C.ID || ': ' || coalesce(C.TOTAL_PAGO, 0) || ' <> ' || %1, '; '), '') from CONTA C "
                           "where coalesce(C.TOTAL_PAGO, 0) <> %1")
                             .arg(lPagoDasParcelas))
                  .AsString(),
              QString());
    std::printf("billed %d of %d attempts, receipts %d\n", lFaturados, kEstacoes * kPedidos, lReceitas);
    FBase.Desconectar(false);
    Gfix();
}

}  // namespace
