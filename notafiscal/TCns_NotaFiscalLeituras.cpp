#include "notafiscal/TCns_NotaFiscalLeituras.h"

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/LeituraNota.h"
#include "uT_TipoComumException.h"

QStringList ObservacoesDoTipo(int pTipo)
{
    QStringList l;
    LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                        QStringLiteral("select (ID||' - '||DESCRICAO) from OBSERVACAO where TIPO = :P1 order by ID"),
                        {Variant(pTipo)}, [&](TAbsQuery &q) { l << q.Field(0).AsString(); });
    return l;
}

QList<TTipoPedidoTipo> TiposDePedidoDaNota(bool pSomenteVenda)
{
    QList<TTipoPedidoTipo> lTipos;
    try {
        LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                            QStringLiteral("select distinct Tp.TIPO from TIPO_PEDIDO Tp where ") +
                                QString::fromLatin1(pSomenteVenda ? "Tp.TIPO = 0" : "Tp.TIPO <> 5") +
                                QStringLiteral(" and coalesce(Tp.SINTEGRA_MODELO, 0) <> 20"),
                            {}, [&](TAbsQuery &q) { lTipos << TTipoPedidoTipo(q.Field(0).AsInteger()); });
    } catch (const Exception &) {
        // No kinds to offer: the picker comes up empty.
        lTipos.clear();
    }
    return lTipos;
}

void ExigirPeriodoFiscalAberto(const Variant &pEmpresa, const Variant &pTipoPedido, TDateTime pEmissao, TDateTime pSaida)
{
    const bool lComEmissao = pEmissao != 0, lComSaida = pSaida != 0;
    if (!lComEmissao && !lComSaida)
        return;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Most saves meet no closed month at all: one read answers them.
    if (LeituraNota::Linha(b, nullptr, QStringLiteral("select first 1 1 from FISCAL_FECHAMENTO where PERIODO = :P1 or "
                                                      "PERIODO = :P2"),
                           {Variant::FromDate(lComEmissao ? pEmissao : pSaida),
                            Variant::FromDate(lComSaida ? pSaida : pEmissao)})
            .empty())
        return;
    const Variant lTipo = b->GetLookup(pTipoPedido, QStringLiteral("ID"), QStringLiteral("TIPO_PEDIDO"), QStringLiteral("TIPO"),
                                       QString(), nullptr, false);
    const int lKind = lTipo.IsNull() || lTipo.IsEmpty() ? -1 : lTipo.AsInteger();
    const bool lPorEmissao = lKind == TpPedTp_Venda || lKind == TpPedTp_DevCompra;
    if (lPorEmissao ? !lComEmissao : !lComSaida)
        return;
    if (!LeituraNota::Linha(b, nullptr,
                            QStringLiteral("select first 1 1 from FISCAL_FECHAMENTO where FK_EMPRESA = :P1 and "
                                           "PERIODO = :P2"),
                            {pEmpresa, Variant::FromDate(lPorEmissao ? pEmissao : pSaida)})
             .empty())
        throw TExceptionValidacao(QStringLiteral("Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do "
                                                 "Fechamento Fiscal!"));
}

QHash<QString, Variant> DetalhamentoDoProduto(TAbsDataBase *pBase, qint32 pProduto)
{
    QHash<QString, Variant> r;
    LeituraNota::Linhas(pBase, nullptr,
                        QStringLiteral("select first 1 D.* from PRODUTO_DETALHAMENTO D inner join PRODUTO P on "
                                       "(P.ID = D.FK_PRODUTO) where P.ID = :P1"),
                        {Variant(pProduto)}, [&](TAbsQuery &q) {
                            for (int i = 0; i < q.FieldCount(); ++i)
                                r.insert(q.Field(i).FieldName().toUpper(), q.Field(i).AsVariant());
                        });
    return r;
}
