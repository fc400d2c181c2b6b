#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "BaseImpostos.h"
#include "TPZ_Geral.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "uT_TipoComumException.h"
#include "enums/TModalidadeICMSST.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"

// The item calculator over GET_IMPOSTOS: on the real procedure, and on a stand-in
// that answers what a case needs and counts its calls.

namespace {

std::unique_ptr<TOtr_FiscalTributoCalculo> NovoCalculador(int pEmpresa, int pCliente)
{
    std::unique_ptr<TOtr_FiscalTributoCalculo> c(TComponent::Create<TOtr_FiscalTributoCalculo>(nullptr));
    c->SetEmpresaId(pEmpresa);
    c->SetClienteId(pCliente);
    return c;
}

TFiscalItemRec Item(int pProduto, double pUnitario, double pQuantidade = 1)
{
    TFiscalItemRec i;
    i.ProdutoId = pProduto;
    i.ValorUnitario = pUnitario;
    i.Qtde = pQuantidade;
    return i;
}

using CalculadorNoProcedimento = BaseImpostos;

TEST_F(CalculadorNoProcedimento, CopiaOsImpostosDoItem)
{
    auto c = NovoCalculador(21, 31);
    TFiscalItemRec i = Item(101, 1000);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    // The order type of the kind was looked up and is kept.
    EXPECT_EQ(c->TipoPedido(), 1);
    EXPECT_DOUBLE_EQ(i.ICMSBase, 1000);
    EXPECT_DOUBLE_EQ(i.ICMSAliquota, 18);
    EXPECT_DOUBLE_EQ(i.ICMSValor, 180);
    EXPECT_DOUBLE_EQ(i.PISAliquota, 1.65);
    EXPECT_DOUBLE_EQ(i.PISValor, 16.5);
    EXPECT_DOUBLE_EQ(i.COFINSAliquota, 7.6);
    EXPECT_DOUBLE_EQ(i.COFINSValor, 76);
    EXPECT_DOUBLE_EQ(i.RTC_Base, 727.5);
    EXPECT_DOUBLE_EQ(i.RTC_CBS, 6.55);
    EXPECT_DOUBLE_EQ(i.RTC_CBSPercentual, 0.9);
    EXPECT_DOUBLE_EQ(i.RTC_IBSUF, 0.73);
    EXPECT_DOUBLE_EQ(i.RTC_IBSUFPercentual, 0.1);
    EXPECT_FALSE(c->Transaction()->InTransaction());

    // Substitution with IPI between states, on the same calculator.
    c->SetEmpresaId(23);
    c->SetClienteId(32);
    i = Item(101, 1000);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(i.IPIAliquota, 10);
    EXPECT_DOUBLE_EQ(i.IPIValor, 100);
    EXPECT_DOUBLE_EQ(i.IVAAliquota, 50.2439);
    EXPECT_DOUBLE_EQ(i.SubstTribBase, 1652.68);
    EXPECT_DOUBLE_EQ(i.SubstTribValor, 177.48);
    EXPECT_EQ(i.SubstTribTipo, TModICMS_IVA);
    EXPECT_DOUBLE_EQ(i.ICMSAliquotaInterna, 18);
    EXPECT_DOUBLE_EQ(i.FCPSTBase, 1652.68);
    EXPECT_DOUBLE_EQ(i.FCPSTAliquota, 2);
    EXPECT_DOUBLE_EQ(i.FCPSTValor, 33.05);

    // The price list.
    i = Item(105, 4, 100);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_EQ(i.SubstTribTipo, TModICMS_Pauta);
    EXPECT_DOUBLE_EQ(i.SubstTribPautaValor, 5);
    EXPECT_DOUBLE_EQ(i.SubstTribValor, 42);

    // A final consumer in another state: the destination's FCP and internal rate.
    c->SetEmpresaId(21);
    c->SetClienteId(33);
    i = Item(101, 1000);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(i.ICMSValor, 120);
    EXPECT_DOUBLE_EQ(i.FCPBase, 1000);
    EXPECT_DOUBLE_EQ(i.FCPAliquota, 2);
    EXPECT_DOUBLE_EQ(i.FCPValor, 20);
    EXPECT_DOUBLE_EQ(i.ICMSAliquotaInterna, 18);
}

// No fiscal row for the company's group: the procedure's error row, reported
// to the event and copied as zeros.
TEST_F(CalculadorNoProcedimento, ErroDoProcedimentoVaiAoEvento)
{
    auto c = NovoCalculador(21, 31);
    QStringList lMensagens;
    c->OnErroEvent = [&](const QString &m) { lMensagens << m; };
    TFiscalItemRec i = Item(107, 1234.5);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_EQ(lMensagens, QStringList{QStringLiteral("Erro ao calcular os impostos do Produto: 107 de valor R$:1234,50")});
    EXPECT_DOUBLE_EQ(i.ICMSValor, 0);
    EXPECT_EQ(c->EmpresaId(), 21);

    c->OnErroEnabled = false;
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_EQ(lMensagens.size(), 1);
}

// A stand-in for GET_IMPOSTOS: its answer comes from RESPOSTA_IMPOSTOS, each call
// is written to CHAMADA_IMPOSTOS, and FALHAR 1 makes it fail.
class CalculadorNaResposta : public BaseImpostos {
protected:
    void SetUp() override
    {
        BaseImpostos::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table CHAMADA_IMPOSTOS (ID_TIPO_PEDIDO integer, IPI_VALOR double precision)"));
        Executar(QStringLiteral("create table RESPOSTA_IMPOSTOS (ERRO char(1), ICMS double precision, "
                                "ST_BASE double precision, ST double precision, FALHAR integer)"));
        Executar(QStringLiteral("insert into RESPOSTA_IMPOSTOS values ('N', 1.23456, 500, 80, 0)"));
        QStringList lColunas;
        for (const char *c : {"R_PERCENTUAL_IPI", "R_IVA_PERCENTUAL", "R_ICMS_PERCENTUAL", "R_ICMS_REDUCAO",
                              "R_ICMS_BASE", "R_ICMS_ALIQ_INT", "R_SUBS_TRIB_PAUTA_VALOR", "R_FCP_PERCENTUAL",
                              "R_FCP_VALOR", "R_FCP_BASE", "R_FCP_ST_BASE", "R_FCP_ST_ALIQUOTA", "R_FCP_ST_VALOR",
                              "R_PIS_PERCENTUAL", "R_PIS_VALOR", "R_COFINS_PERCENTUAL", "R_COFINS_VALOR",
                              "R_RTC_BASE", "R_CBS_VALOR", "R_CBS_PERCENTUAL", "R_IBS_UF_VALOR",
                              "R_IBS_UF_PERCENTUAL", "R_IBS_MUN_VALOR", "R_IBS_MUN_PERCENTUAL", "R_ISEL_VALOR",
                              "R_ISEL_PERCENTUAL"})
            lColunas << QString::fromLatin1(c) + QStringLiteral(" double precision");
        Executar(QStringLiteral(
                     "create or alter procedure GET_IMPOSTOS (ID_EMPRESA integer, ID_CLIENTE integer, "
                     "ID_TIPO_PEDIDO integer, FINALIDADE integer, ID_PRODUTO integer, VALOR_UNITARIO double precision, "
                     "QUANTIDADE double precision, VALOR_ACRESCIMO double precision, VALOR_DESCONTO double precision, "
                     "VALOR_FRETE double precision, VALOR_SEGURO double precision, IPI_PERCENTUAL double precision, "
                     "IPI_VALOR double precision) returns (R_ERRO char(1), R_VALOR_IPI double precision, "
                     "R_ICMS_VALOR double precision, R_SUBS_TRIB_BASE double precision, "
                     "R_SUBS_TRIB_VALOR double precision, R_SUBS_TRIB_TIPO smallint, %1) as "
                     "declare variable F integer; "
                     "begin "
                     "  insert into CHAMADA_IMPOSTOS values (:ID_TIPO_PEDIDO, :IPI_VALOR); "
                     "  select ERRO, ICMS, ST_BASE, ST, FALHAR from RESPOSTA_IMPOSTOS "
                     "  into :R_ERRO, :R_ICMS_VALOR, :R_SUBS_TRIB_BASE, :R_SUBS_TRIB_VALOR, :F; "
                     "  if (F = 1) then R_ICMS_VALOR = 1 / 0; "
                     "  R_VALOR_IPI = IPI_VALOR; R_PERCENTUAL_IPI = IPI_PERCENTUAL; R_SUBS_TRIB_TIPO = 1; "
                     "  suspend; "
                     "end")
                     .arg(lColunas.join(QStringLiteral(", "))));
        // A service product.
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, TIPO) values (201, 'INSTALACAO', 1)"));
    }
    int Chamadas() { return Valor(QStringLiteral("select count(*) from CHAMADA_IMPOSTOS")).AsInteger(); }
};

// A quote is not calculated: no call, results cleared, and the three fields the
// calculation does not clear keep the caller's values.
TEST_F(CalculadorNaResposta, OrcamentoNaoChamaOProcedimento)
{
    auto c = NovoCalculador(21, 31);
    TFiscalItemRec i = Item(101, 1000);
    i.ICMSValor = 9;
    i.PISValor = 9;
    i.IPIAliquota = 5;
    i.SubstTribTipo = TModICMS_ListaNeutra;
    i.SubstTribPautaValor = 7;
    EXPECT_FALSE(c->GetFiscalItemTributo(i, TpPedTp_OrcamentoVenda));
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_DOUBLE_EQ(i.ICMSValor, 0);
    EXPECT_DOUBLE_EQ(i.PISValor, 0);
    EXPECT_DOUBLE_EQ(i.IPIAliquota, 5);
    EXPECT_EQ(i.SubstTribTipo, TModICMS_ListaNeutra);
    EXPECT_DOUBLE_EQ(i.SubstTribPautaValor, 7);

    // A service is a calculated kind, but pays none of these taxes.
    TFiscalItemRec s = Item(201, 100);
    s.ICMSValor = 9;
    EXPECT_TRUE(c->GetFiscalItemTributo(s, TpPedTp_Venda));
    EXPECT_EQ(Chamadas(), 0);
    EXPECT_DOUBLE_EQ(s.ICMSValor, 0);

    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_EQ(Chamadas(), 1);
}

TEST_F(CalculadorNaResposta, NormalizaAResposta)
{
    auto c = NovoCalculador(21, 31);
    TFiscalItemRec i = Item(101, 1000);
    i.IPIValor = 33;
    i.IPIAliquota = 10;
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    // Four places, as money is read.
    EXPECT_DOUBLE_EQ(i.ICMSValor, 1.2346);
    EXPECT_DOUBLE_EQ(i.SubstTribBase, 500);
    EXPECT_DOUBLE_EQ(i.SubstTribValor, 80);
    EXPECT_EQ(i.SubstTribTipo, TModICMS_Pauta);
    // The IPI amount goes as 0 whatever the caller held; the rate as given.
    EXPECT_EQ(Valor(QStringLiteral("select IPI_VALOR from CHAMADA_IMPOSTOS")).AsDouble(), 0);
    EXPECT_DOUBLE_EQ(i.IPIValor, 0);
    EXPECT_DOUBLE_EQ(i.IPIAliquota, 10);

    // A negative ST clears both ST values.
    Executar(QStringLiteral("update RESPOSTA_IMPOSTOS set ST = -0.01"));
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(i.SubstTribBase, 0);
    EXPECT_DOUBLE_EQ(i.SubstTribValor, 0);
}

// The order type found for the first kind stays until Clear: a later call of
// another kind still sends it.
TEST_F(CalculadorNaResposta, TipoDePedidoEncontradoFica)
{
    auto c = NovoCalculador(21, 31);
    TFiscalItemRec i = Item(101, 1000);
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_TRUE(c->GetFiscalItemTributo(i, TpPedTp_Complementar));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CHAMADA_IMPOSTOS where ID_TIPO_PEDIDO = 1")).AsInteger(), 2);
    c->Clear();
    EXPECT_EQ(c->TipoPedido(), 0);
    EXPECT_EQ(c->EmpresaId(), 0);
}

// A failure rolls back, clears the context but the purpose, and reaches the caller.
TEST_F(CalculadorNaResposta, FalhaLimpaOContextoESobe)
{
    auto c = NovoCalculador(21, 31);
    c->SetFinalidade(NtFsOp_UsoConsumo);
    c->SetTipoPedido(1);
    Executar(QStringLiteral("update RESPOSTA_IMPOSTOS set FALHAR = 1"));
    TFiscalItemRec i = Item(101, 1000);
    EXPECT_ANY_THROW(c->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_EQ(c->EmpresaId(), 0);
    EXPECT_EQ(c->ClienteId(), 0);
    EXPECT_EQ(c->TipoPedido(), 0);
    EXPECT_EQ(c->Finalidade(), NtFsOp_UsoConsumo);
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_EQ(Chamadas(), 0);

    // No order type of the kind.
    c->SetEmpresaId(21);
    EXPECT_THROW(c->GetFiscalItemTributo(i, TpPedTp_Importacao), TExceptionValidacao);
    EXPECT_EQ(c->EmpresaId(), 0);
    EXPECT_FALSE(c->Transaction()->InTransaction());
}

using InstanciaDoCalculador = BaseImpostos;

TEST_F(InstanciaDoCalculador, CompartilhadaSoNaThreadPrincipal)
{
    ASSERT_TRUE(TPZ_Geral::IsMainThread());
    TOtr_FiscalTributoCalculo *lPrincipal = TFiscalTributoCalculo::getIntance();
    EXPECT_EQ(TFiscalTributoCalculo::getIntance(), lPrincipal);

    TOtr_FiscalTributoCalculo *lPrimeira = nullptr;
    TOtr_FiscalTributoCalculo *lSegunda = nullptr;
    std::thread lThread([&] {
        const QString lChave = TBaseDadosPadrao::ChaveThreadAtual();
        TBaseDadosPadrao::RegisterTThread(lChave, FBase.get());
        lPrimeira = TFiscalTributoCalculo::getIntance();
        lSegunda = TFiscalTributoCalculo::getIntance();
        EXPECT_EQ(lPrimeira->Transaction()->AbsDataBase(), FBase.get());
        delete lPrimeira;
        delete lSegunda;
        TBaseDadosPadrao::UnRegisterTThread(lChave);
    });
    lThread.join();
    EXPECT_NE(lPrimeira, lSegunda);
    EXPECT_NE(lPrimeira, lPrincipal);
    delete lPrincipal;
}

// An owner that frees the shared instance leaves no dangling one behind: the
// next caller gets a new, working calculator.
TEST_F(InstanciaDoCalculador, DonoQueLiberaACompartilhada)
{
    auto *lDono = new TComponent(nullptr);
    TOtr_FiscalTributoCalculo *lPrimeira = TFiscalTributoCalculo::getIntance(lDono);
    EXPECT_EQ(lPrimeira->Owner(), lDono);
    delete lDono;
    TOtr_FiscalTributoCalculo *lNova = TFiscalTributoCalculo::getIntance();
    ASSERT_NE(lNova, nullptr);
    EXPECT_EQ(lNova->Owner(), nullptr);
    lNova->SetEmpresaId(21);
    lNova->SetClienteId(31);
    TFiscalItemRec i = Item(101, 1000);
    EXPECT_TRUE(lNova->GetFiscalItemTributo(i, TpPedTp_Venda));
    EXPECT_DOUBLE_EQ(i.ICMSValor, 180);
    delete lNova;
}

}  // namespace
