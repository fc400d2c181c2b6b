// The open amounts the database keeps per customer (CONTA_SALDO_CLIENTE) against
// the sale limit's former reading, which summed every open instalment: after each
// change of a table of changes, both agree for every customer, its group and the
// month rule; two workstations writing and folding at once; a database upgraded
// with receivables of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "BasePedido.h"
#include "TAbsSchema.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "enums/TVlrLimiteVendasTipo.h"
#include "Auxiliares.h"

namespace {

// The former reading: receivables not tied to an order, then those tied to an
// order of the same customer, each summed over its instalments; the month rule
// takes the calendar month of the server date.
QString SomaAntiga(bool pGrupo, bool pMensal)
{
    const QString lSaldo = S(
        "sum((Coalesce(CP.VALOR_PARCELA, 0) + Coalesce(CP.VALOR_MULTA, 0) + Coalesce(CP.VALOR_JUROS, 0) +"
        " Coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - Coalesce(CP.VALOR_DESCONTO, 0) - Coalesce(CP.TAXA_FINANCEIRA, 0)) -"
        " Coalesce(CP.VALOR_PAGO, 0))");
    const QString lMes = pMensal ? S(" and CT.DATA_EMISSAO >= dateadd(1 - extract(day from current_date) day to "
                                     "current_date) and CT.DATA_EMISSAO < dateadd(1 month to dateadd(1 - extract(day "
                                     "from current_date) day to current_date))")
                                 : QString();
    return S("select coalesce((select %1 from CONTA_PARCELA CP inner join CONTA CT on (CT.ID = CP.FK_CONTA) "
             "inner join CADASTRO Cad on (Cad.ID = CT.FK_CADASTRO) where (CT.FK_PEDIDO is Null) and (CT.ORIGEM = 0) "
             "and (%2 = :S) and (CP.STATUS <> 2)%4), 0) + "
             "coalesce((select %1 from CONTA_PARCELA CP inner join CONTA CT on (CT.ID = CP.FK_CONTA) "
             "inner join PEDIDO Ped on (Ped.ID = CT.FK_PEDIDO and Ped.FK_CADASTRO = CT.FK_CADASTRO) "
             "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO) where (CT.ORIGEM = 0) and (%3 = :S) "
             "and (CP.STATUS <> 2)%4), 0) from RDB$DATABASE")
        .arg(lSaldo, pGrupo ? S("Cad.FK_CADASTRO_GRUPO") : S("CT.FK_CADASTRO"),
             pGrupo ? S("Cad.FK_CADASTRO_GRUPO") : S("Ped.FK_CADASTRO"), lMes);
}

// A change and its name: one statement, or an execute block.
struct Passo {
    const char *nome;
    const char *sql;
};

// Cumulative: each row works on what the rows above left.
const Passo kPassos[] = {
    {"ContaSemPedido", "execute block as begin "
                       "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO) values (1, 31, 0, current_timestamp); "
                       "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (1, 1, 100, 0); "
                       "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, VALOR_PAGO, VALOR_MULTA, VALOR_JUROS, "
                       "ACRESCIMO_FINANCEIRO, VALOR_DESCONTO, TAXA_FINANCEIRA, STATUS) "
                       "values (2, 1, 50, 20, 5, 1.11, 2, 3, 1.01, 0); end"},
    {"ContaDoMesPassado", "execute block as begin "
                          "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO) values "
                          "(2, 31, 0, dateadd(-40 day to current_timestamp)); "
                          "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (3, 2, 70, 0); end"},
    {"ContaDeOutraOrigem", "execute block as begin "
                           "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO) values (3, 31, 1, current_timestamp); "
                           "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (4, 3, 500, 0); end"},
    {"ParcelaQuitadaESemStatus", "execute block as begin "
                                 "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (5, 1, 999, 2); "
                                 "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (6, 1, 888, null); end"},
    {"PedidoDoCliente", "execute block as begin "
                        "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (950, 21, 31, 1, 2); "
                        "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO, FK_PEDIDO) values "
                        "(4, 31, 0, current_timestamp, 950); "
                        "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (7, 4, 40, 0); end"},
    {"PedidoDeOutroCliente", "execute block as begin "
                             "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (951, 21, 32, 1, 2); "
                             "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO, FK_PEDIDO) values "
                             "(5, 31, 0, current_timestamp, 951); "
                             "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (8, 5, 700, 0); end"},
    {"ContaAntesDoPedido", "execute block as begin "
                           "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO, FK_PEDIDO) values "
                           "(6, 32, 0, current_timestamp, 952); "
                           "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (9, 6, 30, 0); "
                           "insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) values (952, 21, 32, 1, 2); end"},
    {"Pagamento", "update CONTA_PARCELA set VALOR_PAGO = 60 where ID = 1"},
    {"Quitacao", "update CONTA_PARCELA set STATUS = 2 where ID = 2"},
    {"Reabertura", "update CONTA_PARCELA set STATUS = 0 where ID = 2"},
    {"ParcelaSemMudancaQueConte", "update CONTA_PARCELA set DOCUMENTO = 'X' where ID = 2"},
    {"ContaMudaDeCliente", "update CONTA set FK_CADASTRO = 32 where ID = 1"},
    {"ContaMudaDeMes", "update CONTA set DATA_EMISSAO = current_timestamp where ID = 2"},
    {"ContaGanhaPedidoProprio", "update CONTA set FK_PEDIDO = 950 where ID = 2"},
    {"PedidoMudaDeCliente", "update PEDIDO set FK_CADASTRO = 31 where ID = 951"},
    {"OrigemMuda", "update CONTA set ORIGEM = 0 where ID = 3"},
    {"ParcelaMudaDeConta", "update CONTA_PARCELA set FK_CONTA = 1 where ID = 7"},
    {"ParcelaExcluida", "delete from CONTA_PARCELA where ID = 3"},
    {"ContaExcluidaComAsParcelas", "delete from CONTA where ID = 1"},
    {"PedidoExcluido", "delete from PEDIDO where ID = 950"},
    {"ContaSemEmissao", "execute block as begin "
                        "insert into CONTA (ID, FK_CADASTRO, ORIGEM) values (7, 33, 0); "
                        "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (10, 7, 15, 0); end"},
    // Counted by the calendar month whatever the hour of the check.
    {"PrimeiroDiaDoMesCedo", "execute block as begin "
                             "insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO) values (8, 33, 0, "
                             "dateadd(1 second to cast(dateadd(1 - extract(day from current_date) day to current_date) "
                             "as timestamp))); "
                             "insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values (11, 8, 12, 0); end"},
    {"ParcelasDeUmaVez", "update CONTA_PARCELA set VALOR_JUROS = 0.5 where FK_CONTA in (2, 5, 6, 7, 8)"},
};

class SaldoAbertoCliente : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("update or insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (33, 'C3', 1) matching (ID)"));
        Executar(S("insert into CADASTRO_GRUPO (ID, DESCRICAO, VALOR_LIMITE_CREDITO) values (1, 'GRUPO', 1000)"));
        Executar(S("update CADASTRO set FK_CADASTRO_GRUPO = 1 where ID in (31, 32)"));
        Executar(S("update PARAMETROS set LIMITE_VENDAS_POR = 0, CONTROLA_CREDITO_CHEQUE = 0"));
    }
    double Antiga(TAbsDataBase *pBase, int pSujeito, bool pGrupo, bool pMensal)
    {
        TAbsTransactionReadOnly t(pBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(SomaAntiga(pGrupo, pMensal));
        q.ParamByName(S("S")).SetAsInteger(pSujeito);
        q.Open();
        const double r = q.Field(0).AsFloat();
        q.Close();
        t.Commit();
        return r;
    }
    // What the limit counts now, on the database of pBase.
    double Nova(TAbsDataBase *pBase, int pCliente, bool pMensal)
    {
        TAbsTransaction t(pBase);
        return TOtr_LimiteDeVenda::TotaldeVenda(pCliente, pMensal ? VlrLimiteVenda_Mensal : VlrLimiteVenda_Acumulativo,
                                                &t);
    }
    // Every customer and the group, accumulated and monthly, read on pBase.
    void Conferir(const char *pPasso, TAbsDataBase *pBase = nullptr)
    {
        TAbsDataBase *b = pBase ? pBase : FBase.get();
        for (const bool lMensal : {false, true}) {
            for (const int c : {31, 32, 33})
                EXPECT_EQ(qRound64(Nova(b, c, lMensal) * 100), qRound64(Antiga(b, c, false, lMensal) * 100))
                    << pPasso << " customer " << c << (lMensal ? " monthly" : "");
            Executar(S("update PARAMETROS set LIMITE_VENDAS_POR = 1"));
            EXPECT_EQ(qRound64(Nova(b, 31, lMensal) * 100), qRound64(Antiga(b, 1, true, lMensal) * 100))
                << pPasso << " group" << (lMensal ? " monthly" : "");
            Executar(S("update PARAMETROS set LIMITE_VENDAS_POR = 0"));
        }
    }
    int Linhas(int pCliente) { return Valor(S("select count(*) from CONTA_SALDO_CLIENTE where FK_CADASTRO = %1").arg(pCliente)).AsInteger(); }
    void Parcela(TAbsDataBase *pBase, TAbsTransaction *pTransacao, int pId, int pCliente, double pValor)
    {
        pBase->ExecuteSQL(pTransacao, S("insert into CONTA (ID, FK_CADASTRO, ORIGEM, DATA_EMISSAO) values "
                                        "(%1, %2, 0, current_timestamp)").arg(pId).arg(pCliente));
        pBase->ExecuteSQL(pTransacao, S("insert into CONTA_PARCELA (ID, FK_CONTA, VALOR_PARCELA, STATUS) values "
                                        "(%1, %1, %2, 0)").arg(pId).arg(pValor));
    }
};

TEST_F(SaldoAbertoCliente, ContaComoASomaDasParcelasAposCadaMudanca)
{
    for (const Passo &p : kPassos) {
        Executar(QString::fromUtf8(p.sql));
        Conferir(p.nome);
    }
    // Something of every kind is left to count.
    EXPECT_GT(Antiga(FBase.get(), 31, false, false), 0);
    EXPECT_GT(Antiga(FBase.get(), 33, false, true), 0);
}

// Many changes of one customer are folded by the reading that finds them, and
// the total stays what it was.
TEST_F(SaldoAbertoCliente, LeituraJuntaAsLinhasAcumuladas)
{
    Parcela(FBase.get(), nullptr, 1, 31, 1000);
    Executar(S("execute block as declare i integer = 1; begin while (i <= 80) do begin "
               "update CONTA_PARCELA set VALOR_PAGO = :i where ID = 1; i = i + 1; end end"));
    ASSERT_GT(Linhas(31), 40);
    Conferir("antes de juntar");
    EXPECT_LE(Linhas(31), 1);
    Conferir("depois de juntar");
    EXPECT_DOUBLE_EQ(Nova(FBase.get(), 31, false), 920);
}

// Two workstations (two attachments) selling to one customer at once: neither
// waits for nor conflicts with the other, each sees only what is committed, and a
// fold by one while the other holds uncommitted instalments loses nothing.
TEST_F(SaldoAbertoCliente, DuasEstacoesNaoConflitam)
{
    TAbsDataBase *a = FBase.get();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    Parcela(a, nullptr, 1, 31, 10);
    for (int i = 0; i < 40; ++i)
        Executar(S("update CONTA_PARCELA set VALOR_PAGO = %1 where ID = 1").arg(i % 5));
    TAbsTransaction ta(a), tb(b);
    ta.StartTransaction();
    tb.StartTransaction();
    Parcela(a, &ta, 2, 31, 100);
    Parcela(b, &tb, 3, 31, 200);
    b->ExecuteSQL(&tb, S("update CONTA_PARCELA set VALOR_PAGO = 6 where ID = 1"));
    // Read on the other workstation, which folds the rows committed so far.
    EXPECT_DOUBLE_EQ(Nova(b, 31, false), 6);
    EXPECT_LE(Linhas(31), 1);
    ta.Commit();
    EXPECT_DOUBLE_EQ(Nova(b, 31, false), 106);
    tb.Commit();
    Conferir("duas estacoes", a);
    Conferir("duas estacoes", b);
    EXPECT_DOUBLE_EQ(Nova(a, 31, false), 304);
}

// A fold still open on one workstation makes the other's fold give way, and
// its reading is right all the same.
TEST_F(SaldoAbertoCliente, JuntarAoMesmoTempoCedeSemErro)
{
    TAbsDataBase *a = FBase.get();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    Parcela(a, nullptr, 1, 31, 50);
    for (int i = 1; i <= 40; ++i)
        Executar(S("update CONTA_PARCELA set VALOR_PAGO = %1 where ID = 1").arg(i));
    TAbsTransaction ta(a);
    ta.StartTransaction();
    a->ExecuteSQL(&ta, S("execute procedure SP_CONTA_SALDO_CLIENTE_JUNTAR(31)"));
    EXPECT_DOUBLE_EQ(Nova(b, 31, false), 10);
    ta.Commit();
    EXPECT_DOUBLE_EQ(Nova(b, 31, false), 10);
    EXPECT_LE(Linhas(31), 1);
}

// A database that had receivables before its open amounts were kept: the
// upgrade counts them, and the triggers count what comes after.
TEST_F(SaldoAbertoCliente, AtualizacaoContaAsParcelasQueJaExistiam)
{
    for (const char *t : {"TG_CONTA_PARCELA_SALDO_CLIENTE", "TG_CONTA_SALDO_CLIENTE", "TG_CONTA_SALDO_CLIENTE_EXCLUI",
                          "TG_PEDIDO_SALDO_CLIENTE"})
        Executar(S("alter trigger %1 inactive").arg(QString::fromLatin1(t)));
    for (int i = 0; i < 7; ++i)
        Executar(QString::fromUtf8(kPassos[i].sql));
    Executar(S("delete from CONTA_SALDO_CLIENTE"));
    EXPECT_EQ(Linhas(31), 0);
    const auto lScript = std::find_if(TAbsSchema::Scripts().begin(), TAbsSchema::Scripts().end(),
                                      [](const TAbsSchema::TScript &s) { return s.Nome.contains(S("saldo_aberto_cliente")); });
    ASSERT_NE(lScript, TAbsSchema::Scripts().end());
    Executar(S("delete from SCHEMA_VERSAO where VERSAO = %1").arg(lScript->Versao));
    TBaseDadosPadrao::BD()->Desconectar(true);
    EXPECT_EQ(TAbsSchema::Atualizar(FBase.get()), 1);
    ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
    Conferir("atualizada");
    for (std::size_t i = 7; i < std::size(kPassos); ++i) {
        Executar(QString::fromUtf8(kPassos[i].sql));
        Conferir(kPassos[i].nome);
    }
}

}  // namespace
