/*
 * Holds the rules that decide whether an invoice may be issued, printed, previewed, reprinted or
 * cancelled, and gives access to one shared TPortaEmissaoNotaFiscal. Some checks judge the model
 * and status the caller passes, while those that take just an invoice ID read the row first and
 * may hand over to the former. A refused action raises TExceptionValidacao with the text for the
 * user, whereas plain questions return a value. The lookups go through the shared database object
 * and are given no transaction. MarcarFaturamentoEmErro is the one that changes data.
 */
#include "notafiscal/TPortaEmissaoNotaFiscal.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TStatusControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "uT_TipoComumException.h"

TPortaEmissaoNotaFiscal &TPortaEmissaoNotaFiscal::Instancia()
{
    // Created on the first call and kept until the program ends. C++ guarantees a single
    // initialisation even when several threads arrive together.
    static TPortaEmissaoNotaFiscal lPorta;
    return lPorta;
}

void TOtr_NotaFiscalEmissaoRegras::VerificarConsumidor(qint32 pCadastro, int pModelo)
{
    // Zero means no consumer customer is known, either because there is no configuration or
    // because none is set, and the rule is then off.
    qint32 lConsumidor = 0;
    if (TSysCfg *c = GSysCfg())
        lConsumidor = c->Geral()->CfgDefault()->ClienteId;
    // The generic consumer may be billed on the three consumer models alone. If ClienteId is 1,
    // customer 1 is refused on any other model, while customer 2 passes on every model.
    if (lConsumidor != 0 && pCadastro == lConsumidor && pModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final &&
        pModelo != NFMod_Cupom_Fiscal && pModelo != NFMod_Cupom_Fiscal_Eletronico)
        throw TExceptionValidacao(S("Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!"));
}

void TOtr_NotaFiscalEmissaoRegras::VerificarGerarImprimir(int pModelo, int pStatus)
{
    if (pModelo != NFMod_Nota_Fiscal_Eletronica && pModelo != NFMod_Cupom_Fiscal_Eletronico &&
        pModelo != NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        throw TExceptionValidacao(S("Só é possivel imprimir NFs de modelo 55, 59 e 65!"));
    // Of the three printable models, this one alone is also refused by status here.
    if (pStatus == NtSt_Inutilizada && pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        throw TExceptionValidacao(S("Não é possivel imprimir NFC-e Inutilizada!"));
}

void TOtr_NotaFiscalEmissaoRegras::VerificarPreVisualizar(int pModelo, int pStatus)
{
    // The model is tested before the status, so an invoice that fails both gets the message about
    // the model.
    if (pModelo != NFMod_Nota_Fiscal_Eletronica)
        throw TExceptionValidacao(S("Só é possivel pré-visualizar NFs de modelo 55!"));
    if (pStatus != NtSt_Aguardando)
        throw TExceptionValidacao(S("Pre-Visualização somente disponivel pra notas que estão aguardando impressão!"));
}

// Returns 0 when the invoice has no document row. The lookup states no order, so with several rows
// the ID shows that a document exists, not which one came first.
qint32 TOtr_NotaFiscalEmissaoRegras::PrimeiroDocumento(qint32 pNotaId)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaId), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"),
                                                         S("ID"), QString(), nullptr, false);
    return Vazio(v) ? 0 : v.AsInteger();
}

// Has three outcomes: true to reprint as a receipt, false when that doesn't apply, and an
// exception when the status forbids it. For the SAT model the status alone decides; the consumer
// invoice also needs a document row.
bool TOtr_NotaFiscalEmissaoRegras::ReimprimirCupom(qint32 pNotaId, int pModelo, int pStatus)
{
    if (pModelo == NFMod_Cupom_Fiscal_Eletronico) {
        if (pStatus != NtSt_Impresso && pStatus != NtSt_Cancelada)
            throw TExceptionValidacao(S("Só é possível imprimir SAT com status Impresso ou Cancelado."));
        return true;
    }
    if (pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) {
        if (pStatus == NtSt_Inutilizada)
            throw TExceptionValidacao(S("Não é possivel imprimir NFC-e Inutilizada!"));
        return PrimeiroDocumento(pNotaId) != 0;
    }
    return false;
}

void TOtr_NotaFiscalEmissaoRegras::VerificarXmlTerceiros(qint32 pNotaId)
{
    // A row of any XML_TIPO will do, as long as its XML_ARQUIVO is filled.
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaId), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"),
                                                         S("ID"), S("XML_ARQUIVO is not null"), nullptr, false);
    if (Vazio(v))
        throw TExceptionValidacao(S("Não foi possível gerar a impressão pois a nota fiscal não possui XML!"));
}

void TOtr_NotaFiscalEmissaoRegras::MarcarFaturamentoEmErro(qint32 pPedidoId)
{
    // Zero stands for an invoice without an order, which has no process to update.
    if (pPedidoId == 0)
        return;
    const Variant lTipo = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pPedidoId), S("P.ID"), S("PEDIDO P join TIPO_PEDIDO T on (T.ID = P.FK_TIPO_PEDIDO)"), S("T.TIPO"),
        QString(), nullptr, false);
    // Orders whose type is 3 are left alone. When the join finds no type, the order is still
    // marked.
    if (!Vazio(lTipo) && lTipo.AsInteger() == 3)
        return;
    TOtr_PedidoProcessoControle::Instancia().UpdatePedidoProcesso(Variant(pPedidoId), TTpCtrlPrVn_LiberacaoFaturamento,
                                                                  TSitCtrlPrVn_EmErro);
}

namespace {

// Reads columns of one invoice by its ID. The values come back in the order requested, so a caller
// that changes its list must change its indexes too.
std::vector<Variant> LerNota(qint32 pNotaId, const QStringList &pColunas)
{
    return TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaId), QStringLiteral("ID"), QStringLiteral("NOTA_FISCAL"),
                                             pColunas, QString(), nullptr, false);
}

}  // namespace

void TOtr_NotaFiscalEmissaoRegras::VerificarConsumidorDaNota(qint32 pNotaId)
{
    const std::vector<Variant> n = LerNota(pNotaId, {QStringLiteral("FK_CADASTRO"), QStringLiteral("MODELO_DOC_FISCAL")});
    VerificarConsumidor(Inteiro(n.at(0)), Inteiro(n.at(1)));
}

bool TOtr_NotaFiscalEmissaoRegras::ReimprimirCupom(qint32 pNotaId)
{
    const std::vector<Variant> n = LerNota(pNotaId, {QStringLiteral("MODELO_DOC_FISCAL"), QStringLiteral("STATUS")});
    return ReimprimirCupom(pNotaId, Inteiro(n.at(0)), Inteiro(n.at(1)));
}

// True when at least one document row with XML_TIPO 3 belongs to the invoice.
bool TOtr_NotaFiscalEmissaoRegras::TemDocumentoDeTerceiros(qint32 pNotaId)
{
    return !TBaseDadosPadrao::BD()
                ->GetLookup(Variant(pNotaId), QStringLiteral("FK_NOTA_FISCAL"), QStringLiteral("NOTA_FISCAL_NFE"),
                            QStringLiteral("ID"), QStringLiteral("XML_TIPO = 3"), nullptr, false)
                .IsNull();
}

// One query tests every condition together, and a row comes back if all hold, so an unknown ID
// also gives false. The alias NT is needed because the inner select has to refer to the outer
// invoice.
bool TOtr_NotaFiscalEmissaoRegras::PodeCancelar(qint32 pNotaId)
{
    return !Vazio(TBaseDadosPadrao::BD()->GetLookup(
        Variant(pNotaId), S("NT.ID"), S("NOTA_FISCAL NT"), S("NT.ID"),
        S("NT.EMISSAO_TIPO = 0 and NT.STATUS = 1 and NT.MODELO_DOC_FISCAL in (24, 33) and exists (select 1 from "
          "NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = NT.ID and X.XML_TIPO in (0, 14))"),
        nullptr, false));
}

bool TOtr_NotaFiscalEmissaoRegras::PodeCancelarSubstituicao(qint32 pNotaId)
{
    // The model is read after PodeCancelar has confirmed the invoice, because && stops at the
    // first false. An invoice that can't be cancelled costs one query.
    return PodeCancelar(pNotaId)
           && Inteiro(LerNota(pNotaId, {QStringLiteral("MODELO_DOC_FISCAL")}).at(0))
                  == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;
}

qint32 TOtr_NotaFiscalEmissaoRegras::EmpresaDaNota(qint32 pNotaId)
{
    return Inteiro(LerNota(pNotaId, {QStringLiteral("FK_EMPRESA")}).at(0));
}

// No customer and no address both give an empty string. Trimming turns an address made of blanks
// into an empty one too, so callers can simply test for empty.
QString TOtr_NotaFiscalEmissaoRegras::EmailDoCadastro(qint32 pCadastro)
{
    if (pCadastro == 0)
        return QString();
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pCadastro), S("ID"), S("CADASTRO"), S("E_MAIL"),
                                                         QString(), nullptr, false);
    return Vazio(v) ? QString() : v.AsString().trimmed();
}
