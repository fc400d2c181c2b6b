/*
 * Copies an order into destination entities supplied by the caller, leaving them unsaved. Executar
 * loads the source with its items and representation, copies the header and sets the values a new
 * order needs. It then copies the items one by one and posts each. CopiarCampos does the field
 * work for both levels, guided by two lists of names to leave out, while TManipulando keeps the
 * record set's rules quiet. The order and item destinations must be set before the call.
 */
#include "pedido/uTOtr_CopiaPedido.h"

#include <QSet>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/uTMov_VendaRepresentacao.h"
#include "uT_TipoComumException.h"

namespace {

QSet<QString> Lista(std::initializer_list<const char *> pNomes)
{
    QSet<QString> r;
    for (const char *n : pNomes)
        r.insert(QString::fromUtf8(n));
    return r;
}

// Header fields that keep the value the new order gave them. A field not named here is copied, so
// a new column that must not be inherited has to be added. Names are in upper case because
// CopiarCampos compares them that way.
const QSet<QString> &NaoCopiarCabecalho()
{
    static const QSet<QString> l = Lista(
        {"ID", "DATA_EMISSAO", "DATA_PREVISAO", "DATA_SAIDA_ENTRADA", "NRO_PEDIDO", "STATUS", "REGST", "ECF_CCF",
         "FK_ECF_EQUIPAMENTO", "TOTAL_ACRESCIMO", "TOTAL_COMISSAO", "TOTAL_CUSTO", "TOTAL_DESCONTO", "TOTAL_FRETE",
         "TOTAL_ICMS", "TOTAL_IPI", "TOTAL_PEDIDO", "TOTAL_PRODUTO", "TOTAL_QUANTIDADE", "TOTAL_SEGURO",
         "TOTAL_SUBS_TRIB_BASE", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FCP_BASE", "TOTAL_FCP_VALOR", "TOTAL_FCP_ST_BASE",
         "TOTAL_FCP_ST_VALOR", "CODIGO_INTEGRACAO", "PEDIDO_SITUACAO", "ID_ECOMMERCE", "SITUACAO",
         "MOTIVO_CANCELAMENTO", "DATA_CANCELAMENTO", "FK_USUARIO_PED", "FK_USUARIO_PED_CANCELAMENTO", "NRO_FICHA",
         "NRO_FICHA_COMANDA", "PESSOAS_NA_MESA", "GOURMET_TIPO", "FK_MESA", "LKP_NRO_MESA", "FK_PEDIDO_SITUACAO",
         "LKP_PEDIDO_SITUACAO", "ENTREGA_STATUS", "STATUS_LIBFINAN", "FK_TERMINAL", "TOTAL_FLEX", "IFOOD_ID",
         "IFOOD_REFERENCIA_CURTA", "LINK_ACOMPANHAMENTO", "DATA_HORA_LIBFINAN", "FK_USUARIO_LIBFINAN",
         "QUANTIDADE_ENVIAR_RESTANTE", "QUANTIDADE_ENTREGAR_RESTANTE", "DATA_HORA_ABERTURA",
         "LKP_USUARIORESPNOMECANCELAMENTO", "LKP_OBSCANCELAMENTO", "TOTAL_RTC_BASE", "TOTAL_CBS", "TOTAL_IBS_UF",
         "TOTAL_IBS_MUN", "TOTAL_ISEL",
         // Kept by the new order itself: its step, and the counts its items make.
         "PROCESSO_ATUAL", "PROCESSO_STATUS", "NRO_ITENS", "LKP_NRO_NOTA"});
    return l;
}

// Item fields that are not inherited. FK_PEDIDO would tie the copy to the source order, and
// FK_PRODUTO_LISTA_ITEM would link it to a list item whose sold quantity already counts the
// source.
const QSet<QString> &NaoCopiarItem()
{
    static const QSet<QString> l =
        Lista({"ID", "FK_PEDIDO", "SEQUENCIA", "REGST", "CODIGO_INTEGRACAO", "FK_PRODUTO_LISTA_ITEM", "QUANTIDADE_CONF",
               "QUANTIDADE_CONF_ENTREGA", "ID_ECOMMERCE", "VALOR_FLEX"});
    return l;
}

// The current record's fields by name, each written with its change handler detached.
void CopiarCampos(TAbsDtSet *pOrigem, TAbsDtSet *pDestino, const QSet<QString> &pNaoCopiar)
{
    for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
        TField *o = pOrigem->Fields()[i];
        if (pNaoCopiar.contains(o->FieldName().toUpper()))
            continue;
        TField *d = pDestino->FieldByName(o->FieldName());
        if (d->ReadOnly())
            continue;
        // The handler is put back on both the normal and the failing path; otherwise the
        // destination field would lose its rule for later edits by the user.
        const TFieldNotifyEvent lEvento = d->OnChange;
        d->OnChange = nullptr;
        try {
            d->SetValue(o->AsVariant());
        } catch (...) {
            d->OnChange = lEvento;
            throw;
        }
        d->OnChange = lEvento;
    }
}

// Runs with the record set's rules silent, as a load does.
struct TManipulando {
    // Keeps the earlier status and restores it when the scope ends, also by an exception, so the
    // block around it marks exactly what runs silently.
    explicit TManipulando(TAbsDtSet *d) : FDtSet(d), FAntes(d->Status()) { d->SetStatus(DtSetSt_Handling); }
    ~TManipulando() { FDtSet->SetStatus(FAntes); }
    TAbsDtSet *FDtSet;
    TDtSetStatus FAntes;
};

}  // namespace

// Throws when the source order is missing. An error further on leaves the destination partly
// filled and only the FPermitirRateio flag restored.
void TOtr_CopiaPedido::Executar(int pOrigem)
{
    if (FPedidoID == 0)
        throw TExceptionValidacao(QStringLiteral("Pedido inexistente!"));
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    std::unique_ptr<TMov_VendaPedido> lOrigem(TBase::Create<TMov_VendaPedido>(nullptr, b));
    // Items and representation are created with the source order as owner before the load, so that
    // LoadFromDBChildrens fills them together with the header.
    auto *lItens = TBase::Create<TMov_VendaPedidoItem>(lOrigem.get());
    auto *lRepresentacao = TBase::Create<TMov_Vendarepresentacao>(lOrigem.get());
    lOrigem->LoadFromDBChildrens({Variant(FPedidoID)});
    if (lOrigem->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Pedido inexistente!"));
    // Key 0 stands for no order, as in the check on FPedidoID, so the destination starts without
    // rows from an earlier use.
    FMov_PedidoDestino->LoadFromDBChildrens({Variant(0)});
    const bool lComRepresentacao = FTipoPedido != 1 && FMovRepresentacaoDestino;
    if (lComRepresentacao)
        FMovRepresentacaoDestino->LoadFromDB({Variant(0)});
    const bool lRateio = FMov_PedidoDestino->FPermitirRateio;
    // Held off for the header and for every item posted below, then given back the value it had,
    // on success and on failure.
    FMov_PedidoDestino->FPermitirRateio = false;
    QString lInativos;
    try {
        FMov_PedidoDestino->Incluir();
        {
            TManipulando m(FMov_PedidoDestino->DtSet());
            CopiarCampos(lOrigem->DtSet(), FMov_PedidoDestino->DtSet(), NaoCopiarCabecalho());
            const auto C = [this](const char *c) { return FMov_PedidoDestino->Campo(QString::fromUtf8(c)); };
            // ORIGEM is not on the list of excluded names, so by now it holds the source's value;
            // 255 leaves it so and another number replaces it.
            if (pOrigem != 255)
                C("ORIGEM")->SetAsInteger(pOrigem);
            C("DATA_EMISSAO")->SetAsDateTime(b->GetDateTime());
            if (DadosGerais && DadosGerais->UsuarioAtual())
                C("FK_USUARIO_PED")->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
            C("PROCESSO_ATUAL")->SetAsInteger(0);
            C("PROCESSO_STATUS")->SetAsInteger(1);
            // Looks for the default situation, PADRAO = 'S', that suits the new order's own STATUS
            // and the source's order type. STATUS was not copied, so it is still the one Incluir
            // left. With no match the field is cleared.
            const Variant lSituacao = b->GetLookup(
                Variant(QStringLiteral("S")), QStringLiteral("PADRAO"), QStringLiteral("PEDIDO_SITUACAO"),
                QStringLiteral("ID"),
                QStringLiteral("STATUS = 0 and STATUS_PEDIDO = %1 and TIPO_PEDIDO = %2")
                    .arg(C("STATUS")->AsInteger())
                    .arg(lOrigem->Campo(QStringLiteral("LKP_TIPO_PEDIDO_TIPO"))->AsInteger()),
                nullptr, false);
            if (lSituacao.IsNull() || lSituacao.IsEmpty())
                C("FK_PEDIDO_SITUACAO")->Clear();
            else
                C("FK_PEDIDO_SITUACAO")->SetValue(lSituacao);
        }
        // Needs a destination, an order kind other than purchase, a representation ID, the sales
        // setting and a source row. One supplier is taken, from the row the source is on, and the
        // new row is not posted here.
        if (lComRepresentacao && FRepresentacaoID != 0 && GSysCfg() && GSysCfg()->Geral()->Venda()->PedidoRepresentacao &&
            !lRepresentacao->DtSet()->IsEmpty()) {
            FMovRepresentacaoDestino->Incluir();
            FMovRepresentacaoDestino->Campo(QStringLiteral("FK_FORNECEDOR"))
                ->SetValue(lRepresentacao->Campo(QStringLiteral("FK_FORNECEDOR"))->AsVariant());
        }
        TAbsDtSet *d = lItens->DtSet();
        for (d->First(); !d->Eof(); d->Next()) {
            const qint32 lProduto = lItens->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger();
            const Variant lStatus = b->GetLookup(lProduto, QStringLiteral("ID"), QStringLiteral("PRODUTO"),
                                                 QStringLiteral("STATUS"), {}, nullptr, false);
            // Status 1 marks an inactive product, which is gathered for the warning. A product
            // whose status can't be found counts as active and is copied.
            if (!lStatus.IsNull() && !lStatus.IsEmpty() && lStatus.AsInteger() == 1) {
                lInativos += QStringLiteral("\r%1 - %2").arg(lProduto).arg(lItens->Campo(QStringLiteral("LKP_PRODUTO"))->AsString());
                continue;
            }
            TField *q = lItens->Campo(QStringLiteral("QUANTIDADE"));
            // Lines with a null, zero or negative quantity are dropped without a word, unlike
            // inactive products.
            if (q->IsNull() || q->AsFloat() <= 0)
                continue;
            // Only the field copy runs silently. Incluir and Gravar stay outside the guard, so the
            // item is posted under the normal status and its rules and totals work on the complete
            // row.
            FMov_ItemDestino->Incluir();
            {
                TManipulando m(FMov_ItemDestino->DtSet());
                CopiarCampos(d, FMov_ItemDestino->DtSet(), NaoCopiarItem());
            }
            FMov_ItemDestino->Gravar();
        }
    } catch (...) {
        FMov_PedidoDestino->FPermitirRateio = lRateio;
        throw;
    }
    FMov_PedidoDestino->FPermitirRateio = lRateio;
    // Shown last, when the copy is complete and the flag is restored, with one "code - name" line
    // for each product left out.
    if (!lInativos.isEmpty())
        TPortaMensagem::Avisar(QStringLiteral("Não foram copiados os produtos abaixo por estarem inativos:\r") + lInativos);
}
