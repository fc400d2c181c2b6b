/*
 * Checks small read functions against a real database: the tests seed rows with SQL or save orders
 * through the fixture, call a read, and compare its answer with a fixed value or with the column
 * itself. Missing, null and zero keys are tried beside valid ones. The last test also changes the
 * current user and the settings reached through DadosGerais and GSysCfg, which live outside the
 * fixture's own rows.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/TCns_PedidoLeituras.h"
#include "uT_ModulosSistema.h"
#include "enums/TUsuarioTipo.h"

// The small reads the order and invoice screens make, over the order fixture:
// order type 1 is a sale, 3 a purchase; price table 1 is active.

namespace {

class LeiturasDoPedido : public BasePedido {
protected:
    // A saved order of customer C1; its ID.
    qint32 Pedido()
    {
        Incluir();
        Item(1);
        // EXPECT, since ASSERT cannot be used in a function that returns a value; a failed save
        // shows its message and the test carries on.
        EXPECT_EQ(Salvar(), QString());
        return P("ID")->AsInteger();
    }
};

}  // namespace

TEST_F(LeiturasDoPedido, CaixaENotaDoPedido)
{
    const qint32 lComCaixa = Pedido();
    // Comes between two saves so that each call of Pedido gives an order of its own; the cases
    // below need three different IDs.
    Novo();
    const qint32 lComNota = Pedido();
    Novo();
    const qint32 lSozinho = Pedido();
    Executar(QStringLiteral("insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA) values "
                            "(1, %1, 1, 100, 0)").arg(lComCaixa));
    // The cash row and the invoice hang on different orders, so a read that looked at the wrong
    // table, or ignored its order, would fail a case.
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, FK_PEDIDO, STATUS, "
                            "MODELO_DOC_FISCAL, CALCULO_TIPO) values (900, 21, 31, 1, %1, 1, 24, 1)").arg(lComNota));
    const struct {
        qint32 pedido;
        bool caixa, nota;
    } kCasos[] = {{lComCaixa, true, false}, {lComNota, false, true}, {lSozinho, false, false}, {0, false, false}};
    // Compared with the stored column, so the test does not depend on which number the save gave.
    EXPECT_EQ(NumeroDoPedido(lSozinho), Valor(QStringLiteral("select NRO_PEDIDO from PEDIDO where ID = %1").arg(lSozinho)).AsString());
    EXPECT_EQ(NumeroDoPedido(0), QString());
    for (const auto &c : kCasos) {
        EXPECT_EQ(PedidoPassouPeloCaixa(c.pedido), c.caixa) << c.pedido;
        EXPECT_EQ(PedidoTemNotaFiscal(c.pedido), c.nota) << c.pedido;
    }
}

TEST_F(LeiturasDoPedido, TiposParametrosECadastrosAtivos)
{
    // STATUS does not read alike across tables: 1 is inactive for a price table or a payment term,
    // while the company with 1 below is accepted.
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ANTIGA', 1)"));
    Executar(QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS) values (901, 'TRINTA', 0)"));
    Executar(QStringLiteral("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS) values (902, 'SESSENTA', 1)"));
    Executar(QStringLiteral("update PARAMETROS set PDV_DIGITA_QUANTIDADE = 'S', PDV_DIGITA_VALOR = 'N'"));
    EXPECT_EQ(TipoDoTipoPedido(Variant(1)), 0);
    EXPECT_EQ(TipoDoTipoPedido(Variant(3)), 1);
    // An unknown or null type gives -1, because 0 is already the answer for a sale.
    EXPECT_EQ(TipoDoTipoPedido(Variant(99)), -1);
    EXPECT_EQ(TipoDoTipoPedido(Variant::Null()), -1);
    EXPECT_TRUE(ParametroMarcado("PDV_DIGITA_QUANTIDADE"));
    EXPECT_FALSE(ParametroMarcado("PDV_DIGITA_VALOR"));
    EXPECT_TRUE(TabelaPrecoAtiva(Variant(1)));
    EXPECT_FALSE(TabelaPrecoAtiva(Variant(2)));
    EXPECT_FALSE(TabelaPrecoAtiva(Variant(99)));
    EXPECT_TRUE(FaturaPrazoAtivo(Variant(901)));
    // A quote goes to another active company only.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (25, 'FILIAL "
                            "LTDA', 'FILIAL', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (26, 'FECHADA "
                            "LTDA', 'FECHADA', 'S', 2)"));
    // Destination first, the quote's company second; the answer is FANTASIA, not RAZAO_SOCIAL, and
    // an empty string means refused.
    EXPECT_EQ(EmpresaDestinoDoOrcamento(25, 21), QStringLiteral("FILIAL"));
    EXPECT_EQ(EmpresaDestinoDoOrcamento(25, 25), QString()) << "the quote's own company";
    EXPECT_EQ(EmpresaDestinoDoOrcamento(26, 21), QString()) << "inactive";
    EXPECT_EQ(EmpresaDestinoDoOrcamento(31, 21), QString()) << "a customer";
    EXPECT_FALSE(FaturaPrazoAtivo(Variant(902)));
}

// A user restricted to his own sales opens only his customers; a user without an
// employee, an administrator or the unrestricted view open any.
TEST_F(LeiturasDoPedido, ClienteSoDoProprioVendedor)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (61, 'VENDEDOR A', 'S', 0)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (62, 'VENDEDOR B', 'S', 0)"));
    // Customer 31 belongs to seller 62, so a user tied to 61 is the outsider in the cases below.
    Executar(QStringLiteral("update CADASTRO set FK_VENDEDOR = 62 where ID = 31"));
    Executar(QStringLiteral("update or insert into SYS_USUARIO (ID, NOME, STATUS) values (1, 'OPERADOR', 0) matching (ID)"));
    // A copy by value, because the test writes through the pointer; the last statement puts it
    // back.
    const TUsuarioVO lAntes = *DadosGerais->UsuarioAtual();
    DadosGerais->UsuarioAtual()->ID = 1;
    TSysCfgUsuarios *u = GSysCfg()->Usuario(1);
    u->Loaded = true;
    u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(Modulo_FuncVendedorPedido.Modulo()), TRecPermissoes{});
    const struct {
        const char *nome;
        TVisualizacaoVendedor visao;
        TUsuarioTipo tipo;
        const char *funcionario;
        bool recusado;
    } kCasos[] = {
        {"outro_vendedor", TVisuVend_Vendas, UsTp_Usuario, "61", true},
        {"vendas_e_clientes", TVisuVend_Vendas_Clientes, UsTp_Usuario, "61", true},
        {"o_proprio_vendedor", TVisuVend_Vendas, UsTp_Usuario, "62", false},
        {"sem_funcionario", TVisuVend_Vendas, UsTp_Usuario, "null", false},
        {"administrador", TVisuVend_Vendas, UsTp_Administrador, "61", false},
        {"sem_restricao", TVisuVend_Nao, UsTp_Usuario, "61", false},
    };
    // Each accepted case differs from the first, refused one in a single thing: employee, user
    // type or view.
    for (const auto &c : kCasos) {
        // The employee is text placed unquoted in the SQL, so "null" becomes a real NULL.
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = %1 where ID = 1").arg(QLatin1String(c.funcionario)));
        GSysCfg()->Geral()->Venda()->VisualizacaoVendedor = c.visao;
        DadosGerais->UsuarioAtual()->Tipo = c.tipo;
        // The user type is held in two places, the current user and the settings' user, and both
        // must agree for the case.
        u->UsuarioTipo = c.tipo;
        QString lErro;
        try {
            ExigirClienteDoVendedor(31);
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        // The whole message is compared, so an unrelated exception fails the case instead of
        // passing for a refusal.
        EXPECT_EQ(lErro, c.recusado ? QStringLiteral("Você não tem permissão para visualizar este cliente!") : QString())
            << c.nome;
    }
    *DadosGerais->UsuarioAtual() = lAntes;
}
