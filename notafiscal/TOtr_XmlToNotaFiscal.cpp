/*
 * Sets up the linked invoice and order entities that an XML import fills, and turns an invoice
 * already held in such entities into an order. AfterConstruction builds both trees once, and the
 * other methods rely on them. ExecuteGerarPedido reads the invoice entities the caller passes,
 * writes to this object's own order entities, and calls IncluirGarantia for serial numbers while
 * the order item concerned is still current. Data stays in the entities until the order is sent,
 * so a refusal halfway is undone in memory. MoverXML works apart from this, on the file system
 * alone.
 */
#include "notafiscal/TOtr_XmlToNotaFiscal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "Variant.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalAvulsa.h"
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/TMov_PedidoItemGarantia.h"
#include "pedido/uTMov_PedidoItemLote.h"
#include "pedido/uT_Pedido.h"
#include "uT_ConfiguracaoTipos.h"
#include "uT_TipoComumException.h"
#include "enums/TProgressOperacao.h"

namespace {

// Order item column <- invoice item column, in the order the field rules expect them.
struct TDePara {
    const char *Pedido, *Nota;
};
// Copied for every kind of order. The surcharge and the IPI are missing from this table because
// where they go depends on the order's kind.
constexpr TDePara kValoresItem[] = {
    {"FRETE_VALOR", "FRETE_VALOR"},       {"SEGURO_VALOR", "SEGURO_VALOR"},
    {"VALOR_DESCONTO", "DESCONTO_VALOR"},
};
// The rate before the value: the rate's rule recomputes the value, the value's only the rate, so
// the invoice's ICMS value reaches the order as it is.
constexpr TDePara kImpostosItem[] = {
    {"PERCENTUAL_ICMS", "ICMS_PERCENTUAL"}, {"VALOR_ICMS", "ICMS_VALOR"},
    {"IVA_PERCENTUAL", "IVA_PERCENTUAL"}, {"SUBS_TRIB_BASE", "SUBS_TRIB_BASE"},
    {"SUBS_TRIB_VALOR", "SUBS_TRIB_VALOR"}, {"FCP_BASE", "FCP_BASE"},
    {"FCP_ALIQUOTA", "FCP_ALIQUOTA"},     {"FCP_VALOR", "FCP_VALOR"},
    {"FCP_ST_BASE", "FCP_ST_BASE"},       {"FCP_ST_ALIQUOTA", "FCP_ST_ALIQUOTA"},
    {"FCP_ST_VALOR", "FCP_ST_VALOR"},     {"RTC_BASE", "RTC_BC"},
    {"CBS_VALOR", "CBS_VALOR"},           {"IBS_UF_VALOR", "IBS_UF_VALOR"},
    {"IBS_MUN_VALOR", "IBS_MUN_VALOR"},   {"ISEL_VALOR", "IS_VALOR"},
};
// On an import the order carries every cost of the goods as its surcharge.
constexpr const char *kAcrescimoImportacao[] = {
    "ACRESCIMO_VALOR", "II_VALOR",       "SISCOMEX_VALOR",  "OUTRAS_ANTIDUMPING_VALOR", "OUTRAS_MARINHA_MERCANTE_VALOR",
    "COFINS_VALOR",    "PIS_VALOR",      "ICMS_VALOR",      "IPI_VALOR",                "OUTRAS_IPI_VALOR",
    "OUTRAS_ST_VALOR", "IPI_VALOR_DEVOL", "ICMS_DESONERADO_VALOR",
};

// The invoice's date; a billed invoice not yet saved again holds only its date and time.
Variant DataDaNota(TMov_NotaFiscal *pNota, const char *pData, const char *pDataHora)
{
    // The result may still be empty when neither column is filled, so callers that calculate with
    // it test it first.
    const Variant v = pNota->Campo(S(pData))->AsVariant();
    return Vazio(v) ? pNota->Campo(S(pDataHora))->AsVariant() : v;
}

}  // namespace

TOtr_XmlToNotaFiscal::TOtr_XmlToNotaFiscal(TBaseOwner aOwner, TAbsDataBase *pBase) : TBase(aOwner, pBase) {}

void TOtr_XmlToNotaFiscal::AfterConstruction()
{
    // The base class finishes its own setup before any entity is created with this object as
    // owner.
    TBase::AfterConstruction();
    // Each entity takes its parent as owner, so the parent has to exist first: the invoice, then
    // its items, then the item details. Moving a line above its parent's creation would pass a
    // null owner.
    FMov_NotaFiscal = TBase::Create<TMov_NotaFiscal>(this);
    FMov_NotaFiscalItem = TBase::Create<TMov_NotaFiscalItem>(FMov_NotaFiscal);
    FMov_NotaFiscalItem->SetFiltraStatusNCM(false);
    FMov_NotaFiscal->SetImportandoDados(true);
    FMov_NotaFiscalItemVeiculosNovos = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(FMov_NotaFiscalItem);
    FMov_NotaFiscalItemVeiculosNovos->SetTravaCopiarItem(true);
    FMov_NotaFiscalItemCombustivel = TBase::Create<TMov_NotaFiscalItemCombustiveis>(FMov_NotaFiscalItem);
    FMov_NotaFiscalItemArmamentos = TBase::Create<TMov_NotaFiscalItemArmamentos>(FMov_NotaFiscalItem);
    FMov_NotaFiscalItemMedicamento = TBase::Create<TMov_NotaFiscalItemMedicamento>(FMov_NotaFiscalItem);
    FMov_NotaFiscalItemExportacao = TBase::Create<TMov_NotaFiscalItemExportacao>(FMov_NotaFiscalItem);
    FMov_NotaFiscalCampoLivre = TBase::Create<TMov_NotaFiscalCamposLivres>(FMov_NotaFiscal);
    FMov_NotaFiscalOutroImp = TBase::Create<TMov_NotaFiscalOutroImposto>(FMov_NotaFiscal);
    FMov_NotaFiscalPagamento = TBase::Create<TMov_NotaFiscalPagamento>(FMov_NotaFiscal);
    FMov_NotaFiscalAvulsa = TBase::Create<TMov_NotaFiscalAvulsa>(FMov_NotaFiscal);
    FNFToNFEXML = TBase::Create<TOtr_NotaFiscalNFEXML>(this);
    // Warranties hang from the order and batches from the order item. That is why a warranty row
    // gets its item's ID written by hand, while a batch row is added without one.
    FMov_Pedido = TBase::Create<TMov_Pedido>(this);
    FMov_PedidoItem = TBase::Create<TMov_PedidoItem>(FMov_Pedido);
    FMov_PedidoItemGarantia = TBase::Create<TMov_PedidoItemGarantia>(FMov_Pedido);
    FMov_PedidoItemLote = TBase::Create<TMov_PedidoItemLote>(FMov_PedidoItem);
}

qint32 TOtr_XmlToNotaFiscal::Execute()
{
    return 0;
}

bool TOtr_XmlToNotaFiscal::MoverXML(const QString &pFileName)
{
    // A folder or a missing path fails isFile, so the caller gets false. Trouble after this point
    // raises instead, which keeps "nothing to move" apart from "could not move".
    const QFileInfo lOrigem(pFileName);
    if (pFileName.isEmpty() || !lOrigem.isFile())
        return false;
    // The folder is taken from the file's absolute path, so a relative name works too: notas/a.xml
    // ends up as notas/Importados/a.xml under the current directory.
    const QString lPasta = QDir(lOrigem.absolutePath()).filePath(S("Importados"));
    if (!QDir().mkpath(lPasta))
        throw EInOutError(S("Não foi possível criar a pasta \"%1\".").arg(QDir::toNativeSeparators(lPasta)));
    // Only the file's own name goes to the target: never a path from elsewhere.
    const QString lDestino = QDir(lPasta).filePath(lOrigem.fileName());
    // QFile::rename refuses to overwrite, so a file of the same name has to be removed before the
    // move.
    if (QFileInfo::exists(lDestino) && !QFile::remove(lDestino))
        throw EInOutError(
            S("Não foi possível substituir o arquivo \"%1\".").arg(QDir::toNativeSeparators(lDestino)));
    // QFile::rename copies and deletes the source itself when the folders are on two devices.
    QFile f(lOrigem.absoluteFilePath());
    // The member rename is used rather than the static one because the object keeps the error text
    // that the message shows.
    if (!f.rename(lDestino))
        throw EInOutError(S("Não foi possível mover o arquivo \"%1\": %2")
                                        .arg(QDir::toNativeSeparators(lOrigem.absoluteFilePath()), f.errorString()));
    return true;
}

void TOtr_XmlToNotaFiscal::Progresso(const QString &pMensagem, int pPos, int pMax)
{
    // The handler is optional, and calling an empty std::function would throw. No sender is
    // passed, so a handler must not count on the first argument.
    if (OnProgress)
        OnProgress(nullptr, pMensagem, pPos, pMax, ProgressOp_Atualizar);
}

// The caller supplies the order's ID, and it becomes the key of the header and its items. The
// three detail entities may be null, in which case their rows are skipped. The detail sets are
// read without any filter on the item, so they have to show the rows of the invoice item the loop
// stands on.
void TOtr_XmlToNotaFiscal::ExecuteGerarPedido(qint32 pPedidoID, bool pSendToDb, TMov_NotaFiscal *pMov_NotaFiscal,
                                              TMov_NotaFiscalItem *pMov_NotaFiscalItem,
                                              TMov_NotaFiscalItemVeiculosNovos *pMov_NotaFiscalItemVeiculosNovos,
                                              TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamento,
                                              TMov_NotaFiscalItemMedicamento *pMov_NotaFiscalItemMedicamento)
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    // Three shorthands keep source and target apart below: N reads the invoice header, P reaches
    // the order header and PI the order item. They look the field up at each call, so they follow
    // the current row.
    const auto N = [pMov_NotaFiscal](const char *c) { return pMov_NotaFiscal->Campo(S(c)); };
    const auto P = [this](const char *c) { return FMov_Pedido->Campo(S(c)); };
    const auto PI = [this](const char *c) { return FMov_PedidoItem->Campo(S(c)); };
    // The kind of order, as looked up on the invoice. It decides the numbering, how the surcharge
    // is built and whether the closing event fires.
    const int lTipo = Inteiro(N("LKP_TP_TIPO")->AsVariant());
    const Variant lEmissao = DataDaNota(pMov_NotaFiscal, "DATA_EMISSAO", "DATA_HORA_EMISSAO");
    Progresso(S("Importando pedido"), 0, 0);
    try {
        FMov_Pedido->Incluir();
        P("ID")->SetAsInteger(pPedidoID);
        // Sales and purchases draw their numbers from separate generators, so the two sequences
        // don't mix. Any other kind reuses the ID: order 512 gets the number "512".
        if (lTipo == TpPedTp_Venda)
            P("NRO_PEDIDO")->SetAsString(QString::number(b->GetAutoIncrement(S("GEN_PEDIDO_NRO"), Transaction())));
        else if (lTipo == TpPedTp_Compra)
            P("NRO_PEDIDO")->SetAsString(
                QString::number(b->GetAutoIncrement(S("GEN_COMPRA_PEDIDO_NRO"), Transaction())));
        else
            P("NRO_PEDIDO")->SetAsString(QString::number(pPedidoID));
        // Set on every call, to false as well, because one importer may run several files and a
        // purchase must not leave its mode on for the next order.
        FMov_PedidoItem->SetImportandoXMLCompra(lTipo == TpPedTp_Compra);

        const Variant lCadastro = N("FK_CADASTRO")->AsVariant();
        // The values come back in the order the columns are listed: 0 is the status, 1 the name
        // used in the message.
        const std::vector<Variant> c = b->GetLookup(lCadastro, S("ID"), S("CADASTRO"), {S("STATUS"), S("RAZAO_SOCIAL")},
                                                    QString(), Transaction(), false);
        // Status 2 means inactive for a customer, while a product uses 1 further down. The two
        // codes are not interchangeable.
        if (Inteiro(c.at(0)) == 2)
            throw TExceptionValidacao(S("O Cliente: ") + N("FK_CADASTRO")->AsString() + S(" - ") + c.at(1).AsString() +
                                      S(" está Inativo"));

        P("FK_CADASTRO")->SetAsInteger(N("FK_CADASTRO")->AsInteger());
        P("FK_EMPRESA")->SetAsInteger(N("FK_EMPRESA")->AsInteger());
        P("FK_TIPO_PEDIDO")->SetAsInteger(N("FK_TIPO_PEDIDO")->AsInteger());
        P("STATUS")->SetAsInteger(PedSt_Faturado);
        P("DATA_EMISSAO")->SetAsVariant(lEmissao);
        // The invoice has already been issued, so its issue date also serves as the forecast date.
        P("DATA_PREVISAO")->SetAsVariant(lEmissao);
        P("DATA_SAIDA_ENTRADA")->SetAsVariant(DataDaNota(pMov_NotaFiscal, "DATA_SAIDA_ENTRADA", "DATA_HORA_SAIDA_ENTRADA"));
        P("FK_VENDEDOR")->SetAsVariant(N("FK_VENDEDOR")->AsVariant());
        P("FK_TRANSPORTADORA")->SetAsVariant(N("FK_TRANSPORTADORA")->AsVariant());
        P("QUANTIDADE_VOLUME")->SetAsVariant(N("QUANTIDADE")->AsVariant());
        P("ESPECIE")->SetAsVariant(N("ESPECIE")->AsVariant());
        P("FK_TABELA_PRECO")->SetAsVariant(N("FK_TABELA_PRECO")->AsVariant());

        TAbsDtSet *lItens = pMov_NotaFiscalItem->DtSet();
        const int lTotal = lItens->RecordCount();
        const auto I = [pMov_NotaFiscalItem](const char *c) { return pMov_NotaFiscalItem->Campo(S(c)); };
        // The loop moves the cursor of the caller's own item set and leaves it past the last row.
        // A caller that needs a certain item afterwards has to position it again.
        for (lItens->First(); !lItens->Eof(); lItens->Next()) {
            Progresso(S("Importando Itens do Pedido"), lItens->RecNo(), lTotal);
            FMov_PedidoItem->Incluir();
            // The ID is drawn now rather than at sending, because the warranty rows refer to it
            // while the order is still in memory.
            PI("ID")->SetAsInteger(b->GetAutoIncrement(S("GEN_PEDIDO_ITEM_ID"), Transaction()));
            PI("FK_PEDIDO")->SetAsInteger(pPedidoID);
            const Variant lProduto = I("FK_PRODUTO")->AsVariant();
            const std::vector<Variant> pr =
                b->GetLookup(lProduto, S("ID"), S("PRODUTO"),
                             {S("STATUS"), S("DESCRICAO"), S("FK_PRODUTO_UNIDADE"), S("FK_PRODUTO_UNIDADE_2"),
                              S("ITENS_CAIXA")},
                             QString(), Transaction(), false);
            if (Inteiro(pr.at(0)) == 1)
                throw TExceptionValidacao(S("O Produto: ") + I("FK_PRODUTO")->AsString() + S(" - ") +
                                          pr.at(1).AsString() + S(" está Inativo"));

            PI("FK_PRODUTO")->SetAsVariant(lProduto);
            // A barcode 0 would find no product and clear the one just set: no barcode stays empty.
            if (I("FK_CODIGO_BARRA")->AsInteger() != 0)
                PI("FK_CODIGO_BARRA")->SetAsInteger(I("FK_CODIGO_BARRA")->AsInteger());
            PI("FK_ITEM_DESCRICAO")->SetAsVariant(I("FK_ITEM_DESCRICAO")->AsVariant());
            // Invoiced by the package: the order counts units, at the unit's price. Converted before
            // the assignment, so the whole-box rule of a sale sees the units and not the boxes.
            double lQuantidade = I("QUANTIDADE")->AsFloat(), lUnitario = I("VALOR_UNITARIO")->AsFloat();
            const Variant lUnidade = I("FK_PRODUTO_UNIDADE")->AsVariant();
            const double lPorCaixa = Vazio(pr.at(4)) ? 0 : pr.at(4).AsDouble();
            // Converts when the invoice's unit differs from the product's main unit and equals its
            // second one. With 12 units per box, 2 boxes at 60.00 become 24 units at 5.00, and the
            // line stays at 120.00. A missing unit or an empty or zero box size leaves both
            // figures as invoiced, which also keeps the division away from zero.
            if (!Vazio(lUnidade) && Inteiro(lUnidade) != Inteiro(pr.at(2)) && !Vazio(pr.at(3)) &&
                Inteiro(lUnidade) == Inteiro(pr.at(3)) && lPorCaixa > 0) {
                lQuantidade *= lPorCaixa;
                lUnitario /= lPorCaixa;
            }
            PI("QUANTIDADE")->SetAsFloat(lQuantidade);
            PI("VALOR_UNITARIO")->SetAsFloat(lUnitario);
            for (const TDePara &d : kValoresItem)
                PI(d.Pedido)->SetAsFloat(I(d.Nota)->AsFloat());
            // An import folds the IPI into the surcharge, so the order's IPI columns are left
            // unset here; filling them too would count the tax twice. With a surcharge of 10, an
            // II of 50, an IPI of 20 and the rest zero, the order item gets 80.
            if (lTipo == TpPedTp_Importacao) {
                double lAcrescimo = 0;
                for (const char *n : kAcrescimoImportacao)
                    lAcrescimo += I(n)->AsFloat();
                PI("VALOR_ACRESCIMO")->SetAsFloat(lAcrescimo);
            } else {
                PI("VALOR_ACRESCIMO")->SetAsFloat(I("ACRESCIMO_VALOR")->AsFloat());
                PI("PERCENTUAL_IPI")->SetAsFloat(I("IPI_PERCENTUAL")->AsFloat());
                PI("VALOR_IPI")->SetAsFloat(I("IPI_VALOR")->AsFloat());
            }
            // Runs through the table from top to bottom, so the order of its rows affects the
            // result. An invoiced ICMS of 18.01 written after its rate stays 18.01; written before
            // it, the rate's rule would recompute it.
            for (const TDePara &d : kImpostosItem)
                PI(d.Pedido)->SetAsFloat(I(d.Nota)->AsFloat());

            // The item is posted before its details, and it stays the current row while they are
            // added. IncluirGarantia reads its ID and product from there.
            FMov_PedidoItem->Gravar();

            // Takes the vehicle row the set stands on, without a loop, so an invoice item yields
            // at most one vehicle warranty. Weapons below get one per row.
            if (pMov_NotaFiscalItemVeiculosNovos && !pMov_NotaFiscalItemVeiculosNovos->DtSet()->IsEmpty())
                IncluirGarantia(pMov_NotaFiscal,
                                pMov_NotaFiscalItemVeiculosNovos->Campo(S("SERIE_VEICULO"))->AsString());
            if (pMov_NotaFiscalItemArmamento) {
                TAbsDtSet *a = pMov_NotaFiscalItemArmamento->DtSet();
                for (a->First(); !a->Eof(); a->Next())
                    IncluirGarantia(pMov_NotaFiscal, pMov_NotaFiscalItemArmamento->Campo(S("NRO_SERIE_ARMA"))->AsString());
            }
            if (pMov_NotaFiscalItemMedicamento) {
                TAbsDtSet *m = pMov_NotaFiscalItemMedicamento->DtSet();
                const auto M = [pMov_NotaFiscalItemMedicamento](const char *c) {
                    return pMov_NotaFiscalItemMedicamento->Campo(S(c))->AsVariant();
                };
                for (m->First(); !m->Eof(); m->Next()) {
                    // No item ID is written: the batch entity was created under FMov_PedidoItem,
                    // whose current row is the item just posted.
                    FMov_PedidoItemLote->Incluir();
                    const auto L = [this](const char *c) { return FMov_PedidoItemLote->Campo(S(c)); };
                    L("LOTE_NRO_LOTE")->SetAsVariant(M("NUMERO_LOTE"));
                    L("LOTE_DATA_FABRICACAO")->SetAsVariant(M("DATA_FABRICACAO"));
                    L("LOTE_DATA_VALIDADE")->SetAsVariant(M("DATA_VALIDADE"));
                    L("QUANTIDADE")->SetAsVariant(M("QUANTIDADE_LOTE"));
                    FMov_PedidoItemLote->Gravar();
                }
            }
        }
        // The header is posted after its items, so a refusal inside the loop finds it still being
        // edited and Cancelar can drop it.
        FMov_Pedido->Gravar();
        if (pSendToDb)
            FMov_Pedido->SendToDB();
    } catch (...) {
        // The items already posted go too: nothing of the refused order stays to be sent later.
        FMov_Pedido->Cancelar();
        // Reading the children again by this ID replaces the items posted in memory with what the
        // database holds for it. The exception then goes on unchanged, so the caller still sees
        // its original type and message.
        FMov_Pedido->LoadFromDBChildrens({Variant(pPedidoID)});
        throw;
    }
    // Raised outside the try block, so an exception from the handler does not cancel the finished
    // order. The value passed is the order's ID, although the event type calls its parameter
    // pPedidoItem. When pSendToDb is false the order has not been sent yet at this point.
    if (OnPedidoItemComplete && lTipo == TpPedTp_Compra)
        OnPedidoItemComplete(P("ID")->AsInteger());
}

// Works on the current order item, so it has to run after that item is posted and before the next
// one is started. Each call adds one warranty row for one serial number.
void TOtr_XmlToNotaFiscal::IncluirGarantia(TMov_NotaFiscal *pMov_NotaFiscal, const QString &pSerie)
{
    TMov_PedidoItemGarantia *g = FMov_PedidoItemGarantia;
    const auto G = [g](const char *c) { return g->Campo(S(c)); };
    const Variant lProduto = FMov_PedidoItem->Campo(S("FK_PRODUTO"))->AsVariant();
    const Variant lEmissao = DataDaNota(pMov_NotaFiscal, "DATA_EMISSAO", "DATA_HORA_EMISSAO");
    g->Incluir();
    G("FK_PEDIDO_ITEM")->SetAsInteger(FMov_PedidoItem->Campo(S("ID"))->AsInteger());
    G("LKP_PRODUTO_ID")->SetAsVariant(lProduto);
    G("PR_NRO_SERIE")->SetAsString(pSerie);
    // The invoice's dates, not what the typing rules would make of them.
    g->DefinirData("DATA_FABRICACAO", lEmissao.IsNull() ? lEmissao : Variant::FromDate(std::floor(lEmissao.AsDateTime())));
    const std::vector<Variant> v = Transaction()->AbsDataBase()->GetLookup(
        lProduto, S("ID"), S("PRODUTO"), {S("VALIDADE_TIPO"), S("VALIDADE_DIAS")}, QString(), Transaction(), false);
    // An expiry date is set here for products whose VALIDADE_TIPO is 1, counting days from the
    // issue date without its time: 45000.75 with 90 days gives 45090. Without an issue date there
    // is nothing to count from.
    if (!Vazio(v.at(0)) && v.at(0).AsInteger() == 1 && !Vazio(lEmissao))
        g->DefinirData("DATA_VENCIMENTO", Variant::FromDate(std::floor(lEmissao.AsDateTime()) + v.at(1).AsInteger()));
    g->Gravar();
}
