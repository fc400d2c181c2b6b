/*
 * Checks the sale steps of an order at two levels. The first tests pass a fixed list of steps to
 * static functions of TPZ_PedidoProcesso and need no order; the fixture tests save a real order
 * and move it with the controller singleton. The controller keeps the current step and its status
 * in PEDIDO and a trail of rows in PEDIDO_STATUS_LOG, and a walk back removes rows of that trail
 * and restores the state before them. The order must therefore be saved before its id is given to
 * the controller, and both tables are read afterwards.
 */
#include <gtest/gtest.h>

#include "TAbsTransaction.h"

#include "BasePedido.h"
#include "pedido/bPZ_PedidoProcesso.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "uT_TipoComumException.h"
#include "enums/TStatusControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TUtilizaProcVenda.h"

namespace {

// Fills in just the kind and the use of a step; whatever else the record holds keeps its default.
TProcessosVendaOrdem Passo(TTipoControleProcessoVenda pTipo, TUtilizaProcVenda pUtiliza)
{
    TProcessosVendaOrdem r;
    r.Tipo = pTipo;
    r.Utiliza = pUtiliza;
    return r;
}

// Financial release (used), separation (mandatory), conference (not used),
// settlement (used), billing (used).
const QList<TProcessosVendaOrdem> kPassos = {
    Passo(TTpCtrlPrVn_LiberacaoFinanceira, TUtlProcVenda_Sim),
    Passo(TTpCtrlPrVn_LiberacaoSeparacao, TUtlProcVenda_Obrigatorio),
    Passo(TTpCtrlPrVn_LiberacaoConferencia, TUtlProcVenda_Nao),
    Passo(TTpCtrlPrVn_LiberacaoBaixa, TUtlProcVenda_Sim),
    Passo(TTpCtrlPrVn_LiberacaoFaturamento, TUtlProcVenda_Sim),
};

// passo is where the backward walk starts, and esperado is the whole walk in the order visited,
// with the start included.
struct CasoValidos {
    const char *nome;
    TTipoControleProcessoVenda passo;
    TArrayProcessos esperado;
};

// From billing the walk takes settlement (used), skips conference (not used) and stops at
// separation, because a mandatory step ends it. From the financial release no mandatory step lies
// behind, so the walk ends at ProcessoInicial, which is not in kPassos. The starting step is
// listed even when it is not used, as the conference case shows.
const CasoValidos kValidos[] = {
    {"faturamento_para_na_separacao_obrigatoria", TTpCtrlPrVn_LiberacaoFaturamento,
     {TTpCtrlPrVn_LiberacaoFaturamento, TTpCtrlPrVn_LiberacaoBaixa, TTpCtrlPrVn_LiberacaoSeparacao}},
    {"liberacao_financeira_termina_no_inicial", TTpCtrlPrVn_LiberacaoFinanceira,
     {TTpCtrlPrVn_LiberacaoFinanceira, TTpCtrlPrVn_ProcessoInicial}},
    {"conferencia_pula_a_si_mesma", TTpCtrlPrVn_LiberacaoConferencia,
     {TTpCtrlPrVn_LiberacaoConferencia, TTpCtrlPrVn_LiberacaoSeparacao}},
    {"inicial_so_ele", TTpCtrlPrVn_ProcessoInicial, {TTpCtrlPrVn_ProcessoInicial}},
};

class AnterioresValidos : public testing::TestWithParam<CasoValidos> {};

TEST_P(AnterioresValidos, CaminhaAteOObrigatorio)
{
    EXPECT_EQ(TPZ_PedidoProcesso::AnterioresValidos(kPassos, GetParam().passo, true), GetParam().esperado);
}

// The case name becomes the end of the test name, so it has to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Passos, AnterioresValidos, testing::ValuesIn(kValidos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(PedidoProcesso, AnteriorEProximoNasPontas)
{
    // The last step has no successor and is returned itself, so a caller that loops on Proximo
    // must stop when the step no longer changes.
    EXPECT_EQ(TPZ_PedidoProcesso::Proximo(kPassos, TTpCtrlPrVn_LiberacaoFaturamento).Tipo,
              TTpCtrlPrVn_LiberacaoFaturamento);
    EXPECT_EQ(TPZ_PedidoProcesso::Proximo(kPassos, TTpCtrlPrVn_ProcessoInicial).Tipo, TTpCtrlPrVn_LiberacaoFinanceira);
    // Neighbours go by position: conference is returned from both sides although it is marked as
    // not used. Skipping unused steps belongs to AnterioresValidos.
    EXPECT_EQ(TPZ_PedidoProcesso::Proximo(kPassos, TTpCtrlPrVn_LiberacaoSeparacao).Tipo,
              TTpCtrlPrVn_LiberacaoConferencia);
    EXPECT_EQ(TPZ_PedidoProcesso::Anterior(kPassos, TTpCtrlPrVn_LiberacaoFinanceira).Tipo, TTpCtrlPrVn_ProcessoInicial);
    EXPECT_EQ(TPZ_PedidoProcesso::Anterior(kPassos, TTpCtrlPrVn_LiberacaoBaixa).Tipo, TTpCtrlPrVn_LiberacaoConferencia);
    // A step the company does not use gives an empty record.
    const TProcessosVendaOrdem lFora = TPZ_PedidoProcesso::AtualInfo(kPassos, TTpCtrlPrVn_PedidoCancelado);
    // This is also the kind of the initial step, so Tipo alone does not tell a missing step from
    // the start of the process.
    EXPECT_EQ(lFora.Tipo, TTpCtrlPrVn_ProcessoInicial);
    EXPECT_EQ(lFora.Utiliza, TUtlProcVenda_Sim);
    try {
        TPZ_PedidoProcesso::Proximo({}, TTpCtrlPrVn_ProcessoInicial);
        FAIL() << "an empty list was accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Processos de Venda não cadastrados para a empresa do pedido!");
    }
}

TEST(PedidoProcesso, OrigensForaDosGruposNuncaSaoControladas)
{
    // With the four switches on, a false result can come only from the origin, which is in none of
    // the groups listed in the filter below.
    for (int lOrigem : {3, 6, 9, 14, 20})
        EXPECT_FALSE(TPZ_PedidoProcesso::OrigemControlada(lOrigem, true, true, true, true)) << lOrigem;
    // Origin 12 is in the first group, whose switch is the one turned on; origin 8 is in the
    // fourth, whose switch is the one turned off.
    EXPECT_TRUE(TPZ_PedidoProcesso::OrigemControlada(12, true, false, false, false));
    EXPECT_FALSE(TPZ_PedidoProcesso::OrigemControlada(8, true, true, true, false));
    // The switches end up as constant comparisons in the SQL. Here 'N' = 'S' is false and drops
    // origins 0, 10 and 12, while 'N' = 'N' lets the other three groups through.
    const QString lFiltro = TPZ_PedidoProcesso::FiltroOrigem(QStringLiteral("Ped.ORIGEM"), true, false, false, false, false);
    EXPECT_EQ(lFiltro, QStringLiteral("(((Ped.ORIGEM in(0,10,12)) and  ('N' = 'S')))"
                                      " or  (((Ped.ORIGEM in(1,5,11)) and  ('N' = 'N')))"
                                      " or  (((Ped.ORIGEM in(4,7,13)) and  ('N' = 'N')))"
                                      " or  (((Ped.ORIGEM in(2,8)) and  ('N' = 'N')))"));
}

TEST(PedidoProcesso, SegundoControladorERecusado)
{
    // The instance has to exist first, or the local object below could be the first controller and
    // not a second one.
    TOtr_PedidoProcessoControle::Instancia();
    try {
        TOtr_PedidoProcessoControle lOutro;
        FAIL() << "a second controller was made";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_STREQ(e.what(), "Violação de padrão singleton!");
    }
}

class ControleProcesso : public BasePedido {
protected:
    qint32 NovoPedido()
    {
        // A function that returns a value cannot use ASSERT, so a failed save is recorded here and
        // the test goes on with whatever id the order has.
        Incluir();
        Item(1);
        EXPECT_EQ(Salvar(), QString());
        return P("ID")->AsInteger();
    }
    // Gives "step,status", for example "1,1" for a finished financial release. A null in either
    // column would make the whole concatenation null.
    QString Estado(qint32 pId)
    {
        return Valor(QStringLiteral("select PROCESSO_ATUAL || ',' || PROCESSO_STATUS from PEDIDO where ID = %1").arg(pId))
            .AsString();
    }
    // TIPO = 3 marks the rows written for steps; the same table holds rows of other kinds.
    int Linhas(qint32 pId, int pPasso)
    {
        return Valor(QStringLiteral("select count(*) from PEDIDO_STATUS_LOG where TIPO = 3 and FK_PEDIDO = %1 and "
                                    "STATUS = %2").arg(pId).arg(pPasso)).AsInteger();
    }
    TOtr_PedidoProcessoControle &c = TOtr_PedidoProcessoControle::Instancia();
};

TEST_F(ControleProcesso, CadaMudancaDePassoDeixaUmaLinhaEVoltaPorElas)
{
    const qint32 id = NovoPedido();
    EXPECT_EQ(Estado(id), QStringLiteral("0,1"));
    EXPECT_EQ(Linhas(id, 0), 1);
    c.IniciarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoFinanceira);
    c.FinalizarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoFinanceira);
    c.IniciarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoSeparacao);
    // Starting and finishing leave a row apiece, hence two for step 1, while separation has only
    // been started.
    EXPECT_EQ(Linhas(id, 1), 2);
    EXPECT_EQ(Linhas(id, 2), 1);

    c.VoltarProcessoAnterior(id);
    EXPECT_EQ(Estado(id), QStringLiteral("1,1"));
    EXPECT_EQ(Linhas(id, 2), 0) << "the rows of the step left go";

    // Naming the step removes both of its rows at once, so the order returns to the finished
    // initial step and not to a started financial release.
    c.VoltarProcessoAnterior(id, TTpCtrlPrVn_LiberacaoFinanceira);
    EXPECT_EQ(Estado(id), QStringLiteral("0,1"));
    EXPECT_EQ(Linhas(id, 1), 0);

    // A step the order does not stand at leaves it alone.
    c.VoltarProcessoAnterior(id, TTpCtrlPrVn_LiberacaoBaixa);
    EXPECT_EQ(Estado(id), QStringLiteral("0,1"));
}

TEST_F(ControleProcesso, SoALinhaDoPassoAtualFicaNoPassoESemLinha)
{
    const qint32 id = NovoPedido();
    // No earlier row exists to return to: the single row is deleted, yet PEDIDO keeps its step and
    // status.
    c.VoltarProcessoAnterior(id);
    EXPECT_EQ(Estado(id), QStringLiteral("0,1"));
    EXPECT_EQ(Linhas(id, 0), 0);
}

TEST_F(ControleProcesso, EstadoSoMudaNoPassoEmQueOPedidoEsta)
{
    const qint32 id = NovoPedido();
    c.IniciarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoFaturamento);
    // The order stands at billing, so a status meant for settlement must not touch it: 5,0 stays
    // 5,0.
    c.UpdatePedidoProcessoStatus(id, TTpCtrlPrVn_LiberacaoBaixa, TSitCtrlPrVn_EmErro);
    EXPECT_EQ(Estado(id), QStringLiteral("5,0"));
    c.UpdatePedidoProcessoStatus(id, TTpCtrlPrVn_LiberacaoFaturamento, TSitCtrlPrVn_EmErro);
    EXPECT_EQ(Estado(id), QStringLiteral("5,2"));
    // Naming the error status with a last argument of false takes back the error alone; the order
    // stays at step 5 and is merely started again.
    c.VoltarProcessoAnterior(id, TTpCtrlPrVn_LiberacaoFaturamento, TSitCtrlPrVn_EmErro, false);
    EXPECT_EQ(Estado(id), QStringLiteral("5,0"));
    // Null ids do nothing.
    c.IniciarPedidoProcesso(Variant::Null(), TTpCtrlPrVn_LiberacaoBaixa);
    Executar(QStringLiteral("insert into PEDIDO_STATUS_LOG (ID, FK_PEDIDO, DATA_HORA, TIPO, STATUS) "
                            "values (gen_id(GEN_PED_STATUS_LOG, 1), %1, current_timestamp, 4, 2)").arg(id));
    const QList<TPedidoLog> lLog = c.GetPedidoLogListaTiposIgnorados(id);
    // The order also has step rows by now, so a size of one shows that they are left out of this
    // list.
    ASSERT_EQ(lLog.size(), 1);
    EXPECT_EQ(lLog.first().Tipo, 4);
    EXPECT_EQ(lLog.first().Status, 2);
}

// Inside a transaction that already changed the order row the walk-back joins
// it, instead of failing on that row's lock, and goes with its rollback.
TEST_F(ControleProcesso, VoltaDentroDaTransacaoQueAlterouOPedido)
{
    const qint32 id = NovoPedido();
    c.IniciarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoBaixa);
    c.FinalizarPedidoProcesso(id, TTpCtrlPrVn_LiberacaoBaixa);
    const QString lAntes = Estado(id);
    // The rollback pass comes first because it must leave the order as it was for the commit pass
    // to start from the same state.
    for (bool lConfirma : {false, true}) {
        std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        t->StartTransaction();
        // The uncommitted update is what holds the lock on the order row until the transaction
        // ends.
        TBaseDadosPadrao::BD()->ExecuteSQL(t.get(), QStringLiteral("update PEDIDO set STATUS = 1 where ID = ?"),
                                           {Variant(id)});
        // Without the transaction the walk-back meets the lock and, as a failed walk-back does, changes nothing.
        c.VoltarProcessoAnterior(id, TTpCtrlPrVn_LiberacaoBaixa, TSitCtrlPrVn_Finalizado, false);
        c.VoltarProcessoAnterior(id, TTpCtrlPrVn_LiberacaoBaixa, TSitCtrlPrVn_Finalizado, false, t.get());
        if (lConfirma)
            t->Commit();
        else
            t->Rollback();
        // The state equals the earlier one exactly when the transaction was rolled back.
        EXPECT_EQ(Estado(id) == lAntes, !lConfirma) << Estado(id).toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from PEDIDO where ID = %1").arg(id)).AsInteger(), 1);
}

}  // namespace
