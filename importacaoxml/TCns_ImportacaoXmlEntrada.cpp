/*
 * Supplies the entry screen with search conditions and single values about order types, orders and
 * products. The reads go through the local Ler, which skips the database for a zero key. The
 * search condition for order types, their description and their final check share kRestricao, so
 * the three cannot drift apart.
 */
#include "importacaoxml/TCns_ImportacaoXmlEntrada.h"

#include "Auxiliares.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/LeituraNota.h"
#include "uT_ConfiguracaoTipos.h"

namespace ImportacaoXmlEntrada {

namespace {

// The alias TpPed is part of the condition, so a query that uses it must give TIPO_PEDIDO that
// alias. The outer parentheses keep the "or" together when more is joined with "and".
const char *const kRestricao = "(TpPed.NOTA_FISCAL_IMPRIME = 'N' or TpPed.TIPO = 12)";

Variant Ler(const QString &pSQL, qint32 pChave, qint32 pOutra = -1)
{
    if (pChave == 0)
        return Variant::Null();
    std::vector<Variant> p{Variant(pChave)};
    // A negative pOutra means that the query has no :P2; zero is bound like any other value.
    if (pOutra >= 0)
        p.push_back(Variant(pOutra));
    return LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr, pSQL, p);
}

}  // namespace

QString FiltroTipoPedido()
{
    return S(kRestricao);
}

QString FiltroPedido(qint32 pTipoPedido)
{
    // The condition counts on the caller's query naming the tables Ped and TpPed.
    return S("(Ped.FK_TIPO_PEDIDO = %1) and (TpPed.NOTA_FISCAL_IMPRIME = 'N')").arg(pTipoPedido);
}

QString DescricaoTipoPedido(qint32 pTipoPedido)
{
    return Texto(Ler(S("select DESCRICAO from TIPO_PEDIDO TpPed where TpPed.ID = :P1 and ") + S(kRestricao), pTipoPedido));
}

QString NumeroPedido(qint32 pPedido, qint32 pTipoPedido)
{
    // Ler tests only its first key, so a missing type has to be turned away here.
    if (pTipoPedido == 0)
        return QString();
    return Texto(Ler(S("select NRO_PEDIDO from PEDIDO where ID = :P1 and FK_TIPO_PEDIDO = :P2"), pPedido, pTipoPedido));
}

QString ClientePedido(qint32 pPedido)
{
    return Texto(Ler(S("select C.RAZAO_SOCIAL from PEDIDO P join CADASTRO C on C.ID = P.FK_CADASTRO where P.ID = :P1"),
                     pPedido));
}

QString DescricaoProduto(qint32 pProduto)
{
    return pProduto == 0 ? QString() : Texto(Ler(S("select DESCRICAO from PRODUTO where ID = :P1"), pProduto));
}

qint32 TipoPedidoDoPedido(qint32 pPedido)
{
    return Inteiro(Ler(S("select FK_TIPO_PEDIDO from PEDIDO where ID = :P1"), pPedido));
}

bool TipoPedidoPermitido(qint32 pTipoPedido)
{
    // The services kind is excluded only here: DescricaoTipoPedido still describes such a type. A
    // type whose TIPO is null is not confirmed either, since in SQL a comparison with null is not
    // true.
    return !Ler(S("select ID from TIPO_PEDIDO TpPed where TpPed.ID = :P1 and ") + S(kRestricao) +
                    S(" and TpPed.TIPO <> :P2"),
                pTipoPedido, int(TpPedTp_AquiServicos))
                .IsNull();
}

}  // namespace ImportacaoXmlEntrada
