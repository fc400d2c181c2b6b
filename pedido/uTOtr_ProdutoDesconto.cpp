#include "pedido/uTOtr_ProdutoDesconto.h"

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uT_LimiteDesconto.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoDesconto.h"

namespace {

QString N(double v)
{
    return PedidoTextos::Numero(v);
}

QString N2(double v)
{
    return PedidoTextos::Numero2(v);
}

QString Tabela(qint32 pId)
{
    const Variant v =
        TBaseDadosPadrao::BD()->GetLookup(Variant(pId), S("ID"), S("TABELA_PRECO"), S("DESCRICAO"));
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
}

// The text of the product's own rule; empty for the kinds without one.
QString TextoDaRegra(const TRecordPedidoDesconto &r)
{
    switch (r.TIPO) {
    case TPdDs_LeveXpagueY:
        return S("Leve ") + N(r.QTD_LEVE) + S(" pague ") + N(r.QTD_PAGUE);
    case TPdDs_PercentualDesconto:
    case TPdDs_PercentualDescontoPorTabela:
        return S("Percentual de Desconto: ") + N(r.PC_DESCONTO) + S("%");
    case TPdDs_ValorDesconto:
        return S("Valor de Desconto: ") + N2(r.PC_DESCONTO);
    case TPdDs_MultiProduto_LeveXPagueY:
        return S("Leve ") + N(r.MULTI_QUANTIDADE) + S(" pague ") + N(r.MULTI_QUANTIDADE_PAGAR);
    case TPdDs_MultiProduto_PrecoFixo:
        return S("Leve ") + N(r.MULTI_QUANTIDADE) + S(" por ") + N2(r.MULTI_VALOR_FIXO);
    case TPdDs_MultiProduto_PresenteAdicional:
        return S("Leve ") + N(r.MULTI_QUANTIDADE) + S(" e ganhe brinde ");
    case TPdDs_MultiProduto_DescontoAdicional:
        return S("Leve ") + N(r.MULTI_QUANTIDADE) + S(" e ganhe ") + N(r.MULTI_DESCONTO_VARIAVEL) +
               S("% no produto adicional");
    case TPdDs_MultiProduto_DescontoVariavel:
        return S("A cada ") + N(r.MULTI_QUANTIDADE) + S(" tenha ") + N(r.MULTI_DESCONTO_VARIAVEL) + S("% de desconto");
    case TPdDs_MultiProduto_DescontoFixo:
        return S("Leve ") + N(r.MULTI_QUANTIDADE) + S(" e ganhe ") + N2(r.MULTI_DESCONTO_FIXO) + S(" de desconto");
    case TPdDs_MultiProduto_DescontoXAcimaDeYProdutos:
        return S("Acima de ") + N(r.MULTI_QUANTIDADE) + S(" produto, desconto de ") + N(r.MULTI_DESCONTO_VARIAVEL) +
               S("%");
    case TPdDs_LeveXpagueYPorGrade:
    case TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce:
        throw TExceptionValidacao(S("Tipo de Desconto não suportado! Unit: uTOtr_ProdutoDesconto"));
    default:
        return QString();
    }
}

}  // namespace

void TOtr_ProdutoDesconto::GetDescontos(qint32 pProduto, qint32 pEmpresa, QList<TDescontoProduto> &pLista)
{
    TSysCfgGeralVenda *v = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
    if (!v)
        return;
    const auto Texto = [&](const QString &t) { pLista.append({pProduto, pEmpresa, t}); };
    TOtr_PedidoDesconto::UltimaTabelaPrecoDesconto = 0;
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoAcumulativoAcimaX)) {
        if (r.EMPRESA != pEmpresa || r.PRODUTO != pProduto)
            continue;
        if (r.TIPO == TPdDs_AcimaXdescontoY)
            Texto(S("Acima de ") + N(r.QTD_ACIMA) + S(" produtos, desconto de ") + N(r.QTD_DESCONTO) + S("%"));
        else if (r.TIPO == TPdDs_AcimaXtrocaTabela)
            Texto(S("Acima de ") + N(r.QTD_TRTB) + S(" produtos, troca tabela para ") + Tabela(r.TB_DESTINO));
    }
    QString lChave = QString::number(pEmpresa) + QLatin1Char('|') + QString::number(pProduto);
    if (!v->ListaSemDesconto.contains(lChave) && !v->ListaDesconto.contains(lChave))
        TOtr_PedidoDesconto::SetRecordDesconto(pProduto, pEmpresa);
    if (TOtr_PedidoDesconto::UltimaTabelaPrecoDesconto > 0)
        lChave += QLatin1Char('|') + QString::number(TOtr_PedidoDesconto::UltimaTabelaPrecoDesconto);
    const auto i = v->ListaDesconto.constFind(lChave);
    if (i != v->ListaDesconto.constEnd()) {
        const TRecordPedidoDesconto &r = *i;
        bool lVale = true;
        if (r.SEMANAL) {
            const TDateTime lAgora = TBaseDadosPadrao::BD()->GetDateTime();
            lVale = LimiteDesconto::NoDiaDaRegra(r, lAgora) &&
                    (r.HORA_INICIAL == 0 || r.HORA_FINAL == 0 || (r.HORA_INICIAL <= lAgora && lAgora <= r.HORA_FINAL));
        }
        if (lVale) {
            const QString t = TextoDaRegra(r);
            if (!t.isEmpty())
                Texto(t);
        }
    }
    if (!v->DescontoGlobalQuantidadeAtivo)
        return;
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoGlobalQuantidade)) {
        const QString lTrocas = S(", troca a tabela ") + Tabela(r.TB_ORGM_VARIEDADE) + S(" para ") + Tabela(r.TB_VARIEDADE);
        if (r.TIPO == TPdDs_VariedadeProdutosXTrocaTabela)
            Texto(S("Acima de ") + QString::number(r.QTD_VARIEDADE) + S(" variedades de produto") + lTrocas);
        else if (r.TIPO == TPdDs_XQtdProdutosTrocaTabela)
            Texto(S("Acima de ") + QString::number(r.QTD_VARIEDADE) + S(" quantidade total de produto") + lTrocas);
    }
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoGlobalAcimaXValor))
        Texto(S("Pedidos acima de ") + N(r.XVALOR_VALOR) + S(" trocam a tabela ") + Tabela(r.XVALOR_ORIGEM) + S(" para ") +
              Tabela(r.XVALOR_DESTINO));
}
