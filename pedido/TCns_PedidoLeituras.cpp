/*
 * Answers single questions about parameters, orders, price tables, payment terms and customers by
 * looking up one column of one row. All but the destination-company lookup go through Ler, and
 * those that only need to know whether a row is there go through Existe on top of it. The last
 * function is the one that refuses instead of answering: it combines the settings, the current
 * user and two lookups, and throws. No state is kept between calls, so they may come in any order.
 */
#include "pedido/TCns_PedidoLeituras.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Reads pCampo from the row whose pChaveCampo equals pChave, narrowed by pCondicao when one is
// given. Callers test the result with Vazio or turn it into text.
Variant Ler(const Variant &pChave, const char *pChaveCampo, const char *pTabela, const char *pCampo,
            const char *pCondicao = "")
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, S(pChaveCampo), S(pTabela), S(pCampo), S(pCondicao), nullptr,
                                             false);
}

// Asks for the row's ID, so the table needs that column; several rows with the same key still
// count as one yes.
bool Existe(const Variant &pChave, const char *pChaveCampo, const char *pTabela, const char *pCondicao = "")
{
    return !Vazio(Ler(pChave, pChaveCampo, pTabela, "ID", pCondicao));
}

}  // namespace

bool ParametroMarcado(const char *pColuna)
{
    // The key column is the literal 1 compared with the value 1, which holds for any row:
    // PARAMETROS is read as a table of one row.
    return Texto(Ler(Variant(1), "1", "PARAMETROS", pColuna)) == S("S");
}

int TipoDoTipoPedido(const Variant &pTipoPedido)
{
    // An empty key is answered without going to the database.
    if (Vazio(pTipoPedido))
        return -1;
    const Variant v = Ler(pTipoPedido, "ID", "TIPO_PEDIDO", "TIPO");
    // A type whose TIPO is empty gives the same -1 as a type that is not found.
    return Vazio(v) ? -1 : v.AsInteger();
}

bool PedidoPassouPeloCaixa(qint32 pPedido)
{
    return Existe(Variant(pPedido), "FK_PEDIDO", "CAIXA_ITEM");
}

QString NumeroDoPedido(qint32 pPedido)
{
    return Texto(Ler(Variant(pPedido), "ID", "PEDIDO", "NRO_PEDIDO"));
}

QString EmpresaDestinoDoOrcamento(qint32 pEmpresa, qint32 pOrigem)
{
    // A company is active with STATUS 1, unlike the price table and payment term below, where 0 is
    // active.
    return Texto(TBaseDadosPadrao::BD()->GetLookup(Variant(pEmpresa), S("ID"), S("CADASTRO"), S("FANTASIA"),
                                                   S("(CHK_EMPRESA = 'S')\rand STATUS = 1 and ID <> %1").arg(pOrigem),
                                                   nullptr, false));
}

bool PedidoTemNotaFiscal(qint32 pPedido)
{
    return Existe(Variant(pPedido), "FK_PEDIDO", "NOTA_FISCAL");
}

bool TabelaPrecoAtiva(const Variant &pTabela)
{
    return Existe(pTabela, "ID", "TABELA_PRECO", "STATUS = 0");
}

bool FaturaPrazoAtivo(const Variant &pPrazo)
{
    return Existe(pPrazo, "ID", "FATURA_PRAZO", "STATUS = 0");
}

void ExigirClienteDoVendedor(qint32 pCliente)
{
    // Without settings or without a current user the restriction cannot be decided, and the
    // customer opens.
    const TSysCfgGeralVenda *lVenda = GSysCfg() ? GSysCfg()->Geral()->Venda() : nullptr;
    const TUsuarioVO *u = DadosGerais ? DadosGerais->UsuarioAtual() : nullptr;
    const bool lRestrito = lVenda && u && u->Tipo != UsTp_Administrador &&
                           (lVenda->VisualizacaoVendedor == TVisuVend_Vendas_Clientes ||
                            lVenda->VisualizacaoVendedor == TVisuVend_Vendas) &&
                           !TPZ_ControleUsuario::Permissao(Modulo_FuncVendedorPedido);
    // Past this point u is not null, which the lookup by u->ID relies on.
    if (!lRestrito)
        return;
    // A user with no employee is nobody's seller and keeps the customer open.
    const Variant lFuncionario = Ler(Variant(u->ID), "ID", "SYS_USUARIO", "FK_FUNCIONARIO");
    const Variant lVendedor = Ler(Variant(pCliente), "ID", "CADASTRO", "FK_VENDEDOR", "CHK_CLIENTE = 'S'");
    // For employee 7, a customer of seller 7 opens; one of seller 9, one without a seller and a
    // record not marked as customer are refused.
    if (!Vazio(lFuncionario) && lFuncionario.AsInteger() != 0 &&
        (Vazio(lVendedor) || lVendedor.AsInteger() != lFuncionario.AsInteger()))
        throw TExceptionValidacao(S("Você não tem permissão para visualizar este cliente!"));
}
