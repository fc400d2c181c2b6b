#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/TOtr_PedidoFaturamento.h"
#include "pedido/TOtr_PedidoFaturar.h"
#include "Auxiliares.h"

// The order screen's billing as an operation: its checks, its questions through
// the message port (asked before the order is taken), and the order's status 4
// with the invoice, or nothing at all.

namespace {

struct CasoFaturar {
    const char *nome;
    const char *ajuste;      // SQL before the order is loaded; empty: none
    bool servicoNacional;    // the fiscal setting of national service invoices
    bool resposta;           // the operator's answer to every question
    const char *erro;        // empty: no refusal
    int notas;               // invoices of the order afterwards
    int status;              // the order's status afterwards
    const char *perguntas;   // the questions asked, joined by '|'
};

const char *const kServicos = "Deseja incluir os serviços na nota?";
const char *const kCupom = "Esse pedido já possui cupom fiscal, deseja realmente gerar a nota?";

const CasoFaturar kCasos[] = {
    {"baixado_gera_a_nota", "", false, true, "", 1, 4, ""},
    {"aberto_recusado", "update PEDIDO set STATUS = 1 where ID = 10", false, true,
     "Somente pedidos Baixados podem ser Faturados!", 0, 1, ""},
    {"orcamento_recusado", "update PEDIDO set FK_TIPO_PEDIDO = 2 where ID = 10", false, true,
     "Somente Pedidos de Venda podem gerar Nota Fiscal !", 0, 2, ""},
    {"consumidor_recusado", "update PARAMETROS set FK_CLIENTE = 31", false, true,
     "Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!", 0, 2, ""},
    {"so_servicos_sem_servico_nacional_recusado", "update PRODUTO set TIPO = 1 where ID = 101", false, true,
     "Não há produtos para gerar a nota!", 0, 2, ""},
    // Asked once, before the order is taken; No leaves the order as it was.
    {"cupom_recusado_na_pergunta",
     "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
     "CALCULO_TIPO) values (900, 21, 31, 1, 10, 1, 26, 1)",
     false, false, "Operação cancelada pelo usuario !", 0, 2, kCupom},
    {"cupom_aceito_uma_pergunta",
     "insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
     "CALCULO_TIPO) values (900, 21, 31, 1, 10, 1, 26, 1)",
     false, true, "", 1, 4, kCupom},
    // Services left out of a service-only order: no invoice, the order still billed.
    {"so_servicos_sem_incluir_fica_faturado_sem_nota", "update PRODUTO set TIPO = 1 where ID = 101", true, false, "", 0,
     4, kServicos},
};

class PedidoFaturar : public BaseNotaFiscal, public testing::WithParamInterface<CasoFaturar> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Administrador;
        TOtr_PedidoToNotaFiscal::InstalarFaturamentoPedido();
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            FPerguntas << t;
            return GetParam().resposta;
        });
    }
    void TearDown() override
    {
        TPortaMensagem::SetPerguntar({});
        TOtr_PedidoFaturamento::SetFaturarPedido({});
        BaseNotaFiscal::TearDown();
    }
    QStringList FPerguntas;
};

TEST_P(PedidoFaturar, ChecagensPerguntasENota)
{
    const CasoFaturar &c = GetParam();
    GSysCfg()->Geral()->Fiscal()->ServicoUtiliza = c.servicoNacional ? NfeSrv_UtilizaNacional : NfeSrv_NaoUtiliza;
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    if (*c.ajuste)
        Executar(S(c.ajuste));
    std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr));
    TBase::Create<TMov_VendaPedidoItem>(p.get());
    p->LoadFromDBChildrens({Variant(10)});
    QList<int> lPassos;
    QString lErro;
    qint32 lNota = 0;
    try {
        TOtr_PedidoFaturar f(p.get());
        f.OnPasso = [&](int pPasso) { lPassos << pPasso; };
        lNota = f.Execute();
    } catch (const std::exception &e) {
        lErro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(lErro, S(c.erro));
    EXPECT_EQ(FPerguntas.join(QLatin1Char('|')), S(c.perguntas));
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL where FK_PEDIDO = 10 and MODELO_DOC_FISCAL in (0, 24)")), c.notas);
    EXPECT_EQ(Inteiro(S("select STATUS from PEDIDO where ID = 10")), c.status);
    EXPECT_EQ(p->DtSet()->State(), dsBrowse) << "the entity is out of edit";
    if (c.notas > 0) {
        EXPECT_EQ(lNota, Inteiro(S("select ID from NOTA_FISCAL where FK_PEDIDO = 10 and MODELO_DOC_FISCAL in (0, 24)")));
        EXPECT_EQ(lPassos, (QList<int>{1, 2, 3}));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PedidoFaturar, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// An order billed already opens its invoice again: nothing new, no question.
TEST_F(BaseNotaFiscal, FaturadoComNotaDevolveAMesma)
{
    TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
    u->Loaded = true;
    u->UsuarioTipo = UsTp_Administrador;
    TOtr_PedidoToNotaFiscal::InstalarFaturamentoPedido();
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    Executar(S("update PEDIDO set STATUS = 4 where ID = 10"));
    Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, MODELO_DOC_FISCAL) "
               "values (900, 21, 31, 1, 10, 1, 24)"));
    Executar(S("update NOTA_FISCAL set CALCULO_TIPO = 1 where ID = 900"));
    std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(nullptr));
    TBase::Create<TMov_VendaPedidoItem>(p.get());
    p->LoadFromDBChildrens({Variant(10)});
    TOtr_PedidoFaturar f(p.get());
    EXPECT_EQ(f.Execute(), 900);
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL")), 1);
    TOtr_PedidoFaturamento::SetFaturarPedido({});
}

}  // namespace

namespace {

// A cancelled order is never billed, by any road: the converter reads the status
// once it holds the order.
TEST_F(BaseNotaFiscal, PedidoCanceladoNaoEFaturado)
{
    Pedido(10, 100);
    Item(10, 1, 1, 100);
    Executar(S("update PEDIDO set STATUS = 3 where ID = 10"));
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    c->SetPedidoID(10);
    QString lErro;
    try {
        c->Execute();
    } catch (const std::exception &e) {
        lErro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(lErro, S("O pedido 10 está cancelado e não pode ser faturado."));
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL")), 0);
    EXPECT_EQ(Inteiro(S("select STATUS from PEDIDO where ID = 10")), 3);
}

}  // namespace
