/*
 * Checks what a seller may do with customers who are not his, and which usage events an order
 * sends. The seller fixture inserts sellers, customers and sales groups and switches the one
 * logged-in user between administrator and seller. An order is stored by the administrator,
 * reopened by the seller, and the result of his save is compared with the stored row. User,
 * permissions and event hook are shared state, so the teardown puts the user back and empties the
 * hook. The process tests need no sellers and only edit an order's step and status.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "TAnalyticsSender.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

namespace {

// These two stay above the case table that copies them, because globals of one file are
// initialised in the order of their definition.
const QString kSemPermissaoCliente = QStringLiteral("Você não tem permissão para fazer venda para este cliente!");
const QString kOutroVendedor = QStringLiteral("Você Não Tem Permissão Para Administrar Este Cliente!");

// Sellers 50 and 51 (internal). Customer 31 is seller 50's and in his sales
// group; 32 has no seller and is in seller 51's group; 33 is seller 51's.
class VendaDoVendedor : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *sql :
             {"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, STATUS) values (50, 'VENDEDOR A', 'S', 0, 1)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_VENDEDOR, TIPO_VENDEDOR, STATUS) values (51, 'VENDEDOR B', 'S', 0, 1)",
              "update TIPO_PEDIDO set CALCULA_IPI = 'N' where ID = 2",
              "update CADASTRO set FK_VENDEDOR = 50 where ID = 31", "update CADASTRO set FK_VENDEDOR = 51 where ID = 33",
              "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (1, 'NORTE')",
              "insert into CADASTRO_GRUPO_VENDA (ID, DESCRICAO) values (2, 'SUL')",
              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (1, 1, 50, 1)",
              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (2, 1, 31, 0)",
              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (3, 2, 51, 1)",
              "insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, FK_CADASTRO, TIPO) values (4, 2, 32, 0)"})
            Executar(QString::fromUtf8(sql));
        // A copy and not the pointer, because Usuario changes the shared user object in place.
        FUsuarioAnterior = *DadosGerais->UsuarioAtual();
    }
    void TearDown() override
    {
        *DadosGerais->UsuarioAtual() = FUsuarioAnterior;
        // The hook may refer to a list local to the test body, which no longer exists at this
        // point.
        TAnalyticsSender::SetEnviar({});
        BasePedido::TearDown();
    }
    // The logged-in user 7, seller 50's employee, granted only pCom of the
    // order's three modules; a new order entity made for him.
    void Usuario(bool pAdministrador, const std::vector<TSysModulo> &pCom = {})
    {
        TUsuarioVO *u = DadosGerais->UsuarioAtual();
        u->ID = 7;
        u->Tipo = pAdministrador ? UsTp_Administrador : UsTp_Usuario;
        // The employee is held twice, as a Variant and as an integer, and both have to name seller
        // 50.
        u->Funcionario = Variant(50);
        u->FuncionarioInt = 50;
        u->TipoVendedorInt = 0;
        // Permissions sit in the settings of user 7, apart from the user object. The list is
        // emptied first, so nothing granted by an earlier call remains.
        TSysCfgUsuarios *c = GSysCfg()->Usuario(7);
        c->Loaded = true;
        c->UsuarioTipo = u->Tipo;
        c->PermissaoLista.clear();
        // The three modules first get a default entry, which grants nothing; the loop below
        // replaces it for those in pCom.
        for (const TSysModulo &m :
             {Modulo_FuncVendedorPedido, Modulo_FuncCadastroClienteVendedor, Modulo_FuncConvPedVendaToOrcamento})
            c->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(m.Modulo()), TRecPermissoes{});
        for (const TSysModulo &m : pCom) {
            TRecPermissoes p;
            p.Acesso = SysPerc_Sim;
            c->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(m.Modulo()), p);
        }
        Novo();
    }
    // The error of choosing the customer, or empty.
    QString Escolher(int pCliente)
    {
        try {
            P("FK_CADASTRO")->SetAsInteger(pCliente);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // An order of pCliente saved by the administrator; its ID.
    qint32 PedidoDoAdministrador(int pCliente)
    {
        // Only the user object is put back at the end. The settings of user 7 stay the
        // administrator's and p is still the entity made for him, so callers call Usuario again
        // before acting as the seller.
        const TUsuarioVO lAntes = *DadosGerais->UsuarioAtual();
        Usuario(true);
        Incluir(pCliente);
        Item(1);
        EXPECT_EQ(Salvar(), QString());
        const qint32 lId = P("ID")->AsInteger();
        *DadosGerais->UsuarioAtual() = lAntes;
        return lId;
    }
    void ModoVisibilidade(TVisualizacaoVendCliente pModo) { GSysCfg()->Geral()->Venda()->VisualizacaoVendCliente = pModo; }

    TUsuarioVO FUsuarioAnterior;
};

struct CasoVisibilidade {
    const char *nome;
    TVisualizacaoVendCliente modo;
    bool administrador;
    std::vector<TSysModulo> permissoes;
    int cliente;
    QString erroAoEscolher;  // empty: chosen
    QString erroAoGravar;    // the saved order of that customer, edited by the user
};

class Visibilidade : public VendaDoVendedor, public testing::WithParamInterface<CasoVisibilidade> {};

TEST_P(Visibilidade, ClienteEscolhidoEGravado)
{
    const CasoVisibilidade &c = GetParam();
    ModoVisibilidade(c.modo);
    // Stored by the administrator first, since the seller may not be allowed to choose this
    // customer at all.
    const qint32 lPedido = PedidoDoAdministrador(c.cliente);
    Usuario(c.administrador, c.permissoes);
    p->Incluir();
    EXPECT_EQ(Escolher(c.cliente), c.erroAoEscolher);
    // A refused choice must leave the field null, not holding the rejected customer.
    EXPECT_EQ(P("FK_CADASTRO")->IsNull(), !c.erroAoEscolher.isEmpty());
    p->Cancelar();

    // Reads the table, so it shows what was stored and not what the entity holds. The coalesce
    // turns a null note into an empty text.
    const auto lObservacao = [&] {
        return Valor(QStringLiteral("select coalesce(OBSERVACAO, '') from PEDIDO where ID = %1").arg(lPedido)).AsString();
    };
    const QString lAntes = lObservacao();
    Novo();
    p->LoadFromDBChildrens({Variant(lPedido)});
    p->Editar();
    P("OBSERVACAO")->SetAsString(QStringLiteral("editado"));
    EXPECT_EQ(Salvar(), c.erroAoGravar);
    // A refused save must leave the stored note as it was before the edit.
    EXPECT_EQ(lObservacao(), c.erroAoGravar.isEmpty() ? QStringLiteral("editado") : lAntes);
}

// The user acts for seller 50. By seller he sees 31, who is his, but not 32, who has none; by
// group he sees 31 from group 1 but not 32 from group 2. Without control he may choose seller 51's
// customer 33, and the refusal comes only on saving the edited order, with the other message.
const CasoVisibilidade kCasosVisibilidade[] = {
    {"vendedor_ve_o_seu_cliente", TVisuCli_Vendedor, false, {}, 31, {}, {}},
    {"vendedor_nao_ve_cliente_de_ninguem", TVisuCli_Vendedor, false, {}, 32, kSemPermissaoCliente, kSemPermissaoCliente},
    {"grupo_ve_cliente_do_grupo", TVisuCli_GrupoVenda, false, {}, 31, {}, {}},
    {"grupo_nao_ve_cliente_de_outro_grupo", TVisuCli_GrupoVenda, false, {}, 32, kSemPermissaoCliente, kSemPermissaoCliente},
    {"permissao_ve_clientes_de_todos", TVisuCli_GrupoVenda, false, {Modulo_FuncVendedorPedido}, 32, {}, {}},
    {"administrador_ve_todos", TVisuCli_GrupoVenda, true, {}, 32, {}, {}},
    {"sem_controle_cliente_de_outro_vendedor", TVisuCli_SemControle, false, {}, 33, {}, kOutroVendedor},
    {"administra_cliente_de_outro_vendedor", TVisuCli_SemControle, false, {Modulo_FuncCadastroClienteVendedor}, 33, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(Casos, Visibilidade, testing::ValuesIn(kCasosVisibilidade),
                         [](const auto &info) { return std::string(info.param.nome); });

// A sale turned into a quote needs its permission; settling an open sale is a
// usage event.
TEST_F(VendaDoVendedor, VendaViraOrcamentoSoComPermissaoEBaixaEEvento)
{
    QStringList lEventos;
    TAnalyticsSender::SetEnviar([&](const QString &e) { lEventos << e; });
    const qint32 lPedido = PedidoDoAdministrador(33);
    EXPECT_EQ(lEventos, QStringList());
    // The refused pass comes first, so the order is still a sale in the database when the second
    // pass loads and converts it.
    for (bool lPermite : {false, true}) {
        // Customer 33 is seller 51's, so without this module the save could be refused for that
        // reason and not for the conversion.
        std::vector<TSysModulo> lCom{Modulo_FuncCadastroClienteVendedor};
        if (lPermite)
            lCom.push_back(Modulo_FuncConvPedVendaToOrcamento);
        Usuario(false, lCom);
        p->LoadFromDBChildrens({Variant(lPedido)});
        p->Editar();
        P("FK_TIPO_PEDIDO")->SetAsInteger(2);
        EXPECT_EQ(Salvar(), lPermite ? QString() : QStringLiteral("Você não tem permissão para alterar Ped. Venda para Orçamento !"));
        if (!lPermite)
            p->Cancelar();
    }
    EXPECT_EQ(Valor(QStringLiteral("select FK_TIPO_PEDIDO from PEDIDO where ID = %1").arg(lPedido)).AsInteger(), 2);
    p->Editar();
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    ASSERT_EQ(Salvar(), QString());
    p->Editar();
    P("STATUS")->SetAsInteger(2);
    ASSERT_EQ(Salvar(), QString());
    // One event in the whole test: neither the conversion to a quote nor the way back sent one,
    // only the save with status 2.
    EXPECT_EQ(lEventos, QStringList({QStringLiteral("finaliza_pedido_venda")}));
}

struct CasoProcesso {
    const char *nome;
    bool controla;
    // The step and status saved with the new order, then the pair set by the edit.
    int processoAntes, statusAntes, processo, status;
    QString evento;  // empty: none
};

class EventoProcesso : public BasePedido, public testing::WithParamInterface<CasoProcesso> {
protected:
    void TearDown() override
    {
        TAnalyticsSender::SetEnviar({});
        BasePedido::TearDown();
    }
};

// A finished step of the sales process of an edited order is a usage event.
TEST_P(EventoProcesso, EtapaConcluidaViraEvento)
{
    const CasoProcesso &c = GetParam();
    GSysCfg()->Empresa(21)->Venda()->ControlaProcessoVenda = c.controla ? TCtrlPrVn_Sim : TCtrlPrVn_Nao;
    QStringList lEventos;
    TAnalyticsSender::SetEnviar([&](const QString &e) { lEventos << e; });
    Incluir();
    // Saved with the order first, because the event depends on the change from these values to
    // those of the edit.
    P("PROCESSO_ATUAL")->SetAsInteger(c.processoAntes);
    P("PROCESSO_STATUS")->SetAsInteger(c.statusAntes);
    Item(1);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(lEventos, QStringList());  // a new order sends nothing
    p->Editar();
    P("PROCESSO_ATUAL")->SetAsInteger(c.processo);
    P("PROCESSO_STATUS")->SetAsInteger(c.status);
    ASSERT_EQ(Salvar(), QString());
    EXPECT_EQ(lEventos, c.evento.isEmpty() ? QStringList() : QStringList({c.evento}));
}

// An event needs a changed step or status, a final status of 1 and a step other than 0. Step 1
// going from status 0 to 1 sends one, and so does step 3 to step 8 with the status staying at 1.
// Saving 2 and 1 over the same pair sends nothing. The event's name follows the step reached, here
// 1 or 8.
const CasoProcesso kCasosProcesso[] = {
    {"liberacao_concluida", true, 1, 0, 1, 1, QStringLiteral("pv_liberacao_financeira")},
    {"conferencia_de_entrega", true, 3, 1, 8, 1, QStringLiteral("pv_conferencia_de_entrega")},
    {"etapa_nao_concluida", true, 1, 0, 2, 0, {}},
    {"processo_inicial_nao_conta", true, 1, 0, 0, 1, {}},
    {"nada_mudou", true, 2, 1, 2, 1, {}},
    {"empresa_sem_controle", false, 1, 0, 1, 1, {}},
};
INSTANTIATE_TEST_SUITE_P(Casos, EventoProcesso, testing::ValuesIn(kCasosProcesso),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
