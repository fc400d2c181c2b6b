/*
 * Finds the items of an order that ask for more than the stock balance and carries out the remedy
 * chosen for them: a new quote, a wish list, removal or a search in other companies. A LoadPedido
 * overload has to run first: it keeps pointers to the caller's order and item entities and fills
 * FDtSet, the shortage list the remedies work from. The overload that takes custom quantities also
 * splits the quote in two and stores both halves. GenerateNewOrcamento and AdicionarListaDesejo
 * cut the order down through ReduzirAoSaldo, whose callback copies an item before it is changed.
 * The helpers move the single cursor of the item dataset, so code that needs a given item finds it
 * again by ID.
 */
#include "pedido/uTOtr_OrcamentoToVendaAcoes.h"

#include <QSet>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TExceptionBancoDados.h"
#include "TPZ_String.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "DateUtils.h"
#include "TPortaMensagem.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/TPortaJanelasVenda.h"
#include "pedido/uTOtr_RecalculoPedido.h"
#include "pedido/uTravasVenda.h"
#include "pedido/uTOtr_CadastroProdutoListaDesejo.h"
#include "uT_TipoComumException.h"

namespace {

// What a new quote of the missing items does not take from the order.
const QStringList kCabecalhoNaoCopiado = {
    S("ID"), S("DATA_EMISSAO"), S("DATA_PREVISAO"), S("DATA_SAIDA_ENTRADA"), S("NRO_PEDIDO"), S("STATUS"), S("REGST"),
    S("ECF_CCF"), S("FK_ECF_EQUIPAMENTO"), S("TOTAL_ACRESCIMO"), S("TOTAL_COMISSAO"), S("TOTAL_CUSTO"),
    S("TOTAL_DESCONTO"), S("TOTAL_FRETE"), S("TOTAL_ICMS"), S("TOTAL_IPI"), S("TOTAL_PEDIDO"), S("TOTAL_PRODUTO"),
    S("TOTAL_QUANTIDADE"), S("TOTAL_SEGURO"), S("TOTAL_SUBS_TRIB_BASE"), S("TOTAL_SUBS_TRIB_VALOR"),
    S("TOTAL_FCP_BASE"), S("TOTAL_FCP_VALOR"), S("TOTAL_FCP_ST_BASE"), S("TOTAL_FCP_ST_VALOR"),
    S("CODIGO_INTEGRACAO"), S("PEDIDO_SITUACAO"), S("ID_ECOMMERCE"), S("SITUACAO"), S("MOTIVO_CANCELAMENTO"),
    S("DATA_CANCELAMENTO"), S("FK_USUARIO_PED"), S("FK_USUARIO_PED_CANCELAMENTO"), S("NRO_FICHA"),
    S("NRO_FICHA_COMANDA"), S("PESSOAS_NA_MESA"), S("GOURMET_TIPO"), S("FK_MESA"), S("LKP_NRO_MESA"),
    S("FK_PEDIDO_SITUACAO"), S("LKP_PEDIDO_SITUACAO"), S("ENTREGA_STATUS"), S("STATUS_LIBFINAN"), S("FK_TERMINAL")};

// What the target of a split does not take from the quote.
const QStringList kSeparacaoNaoCopiado = {
    S("ID"), S("STATUS"), S("REGST"), S("TOTAL_PRODUTO"), S("TOTAL_DESCONTO"), S("TOTAL_ACRESCIMO"), S("TOTAL_PEDIDO"),
    S("TOTAL_IPI"), S("ECF_CCF"), S("FK_ECF_EQUIPAMENTO"), S("TOTAL_SUBS_TRIB_BASE"), S("TOTAL_SUBS_TRIB_VALOR"),
    S("TOTAL_COMISSAO"), S("TOTAL_FCP_ST_BASE"), S("TOTAL_FCP_ST_VALOR"), S("TOTAL_FCP_BASE"), S("TOTAL_FCP_VALOR"),
    S("TOTAL_FRETE"), S("DISPESAS_DIVERSAS"), S("TOTAL_ICMS"), S("TOTAL_SEGURO"), S("TOTAL_CUSTO"),
    S("CODIGO_INTEGRACAO"), S("DATA_EMISSAO"), S("ID_ECOMMERCE")};
// SEQUENCIA is missing from this list because SepararOrcamento overwrites the copied value. The
// same goes for the item's discount, surcharge, freight, insurance and IPI values, which arrive
// whole and are then replaced by their share.
const QStringList kSeparacaoItemNaoCopiado = {S("ID"), S("FK_PEDIDO"), S("REGST"), S("QUANTIDADE"),
                                              S("CODIGO_INTEGRACAO")};

// Changes plain a to z only, by the fixed distance of 32 between the cases: 'b' is 98 and gives
// 66, 'B'. Digits, accented letters and the null character come back as they were, so
// ProximoSufixo can pass it whatever it finds.
QChar Maiuscula(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 32) : c;
}

// Decides whether SepararOrcamento may try again: true means another workstation got in the way
// and a new attempt can succeed. Errors of other kinds give false and reach the caller at once,
// since repeating them would only fail again.
bool Conflito(const std::exception &e)
{
    if (TExceptionConflitoGravacao::DeConflito(e))
        return true;
    // The cast gives null for an exception that did not come from the database, and the test of b
    // below then ends in false before any code is read.
    const auto *b = dynamic_cast<const TExceptionBancoDados *>(&e);
    // Unique keys met at once, a deadlock, an update conflict.
    return b && (b->Codigos().contains(335544665) || b->Codigos().contains(335544349) ||
                 b->Codigos().contains(335544336) || b->Codigos().contains(335544451));
}

// The new item carries no discount, surcharge, freight, insurance or IPI of their own.
const QStringList kItemNaoCopiado = {
    S("ID"), S("FK_PEDIDO"), S("SEQUENCIA"), S("REGST"), S("CODIGO_INTEGRACAO"), S("PERCENTUAL_DESCONTO"),
    S("QUANTIDADE_CONF"), S("ID_ECOMMERCE"), S("FRETE_VALOR"), S("SEGURO_VALOR"), S("PERCENTUAL_ACRESCIMO"),
    S("VALOR_DESCONTO"), S("VALOR_ACRESCIMO"), S("VALOR_IPI"), S("PERCENTUAL_IPI")};

// Sets a field only if the entity has a dataset and that dataset has the field; otherwise it does
// nothing. It suits header fields that may be absent, where a missing one must not stop the new
// quote.
void Definir(TBaseSistema *e, const char *pCampo, const Variant &v)
{
    if (TField *f = e->DtSet() ? e->DtSet()->FindField(S(pCampo)) : nullptr)
        f->SetAsVariant(v);
}

// Moves the item entity to the row of item pID; false when it has none.
bool IrParaItem(TMov_VendaPedidoItem *i, qint32 pID)
{
    // A plain walk from the first row. On success the cursor stays on the item, which is how
    // callers then read and edit it; on failure it is left at the end, so the item must not be
    // touched when this returns false.
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        if (i->Campo(S("ID"))->AsInteger() == pID)
            return true;
    return false;
}

}  // namespace

// The list's columns are created once here. Each LoadPedido only empties the rows, so the pointer
// given out by DtSet() stays good for the life of the object.
TOtr_OrcamentoToVendaAcoes::TOtr_OrcamentoToVendaAcoes(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDtSet(std::make_unique<TAbsMemDataSet>())
{
    auto &f = FDtSet->FieldDefs();
    f.Add(S("ID"), ftInteger, 0, false);
    f.Add(S("FK_PRODUTO"), ftInteger, 0, false);
    f.Add(S("PRODUTO"), ftString, 120, false);
    f.Add(S("CODIGO_BARRAS"), ftString, 40, false);
    f.Add(S("REFERENCIA"), ftString, 40, false);
    f.Add(S("QUANTIDADE"), ftFloat, 0, false);
    f.Add(S("SALDO"), ftFloat, 0, false);
    f.Add(S("VALOR_UNITARIO"), ftFloat, 0, false);
    FDtSet->CreateDataSet();
}

// Defined here and not in the header because the header only forward-declares TAbsMemDataSet, and
// unique_ptr needs the full type to delete it.
TOtr_OrcamentoToVendaAcoes::~TOtr_OrcamentoToVendaAcoes() = default;

// Copies from the current row of the origin to the current row of the target, which must already
// be in insert or edit. Fields are matched by name, and those the target lacks are passed over.
// Names are put in upper case before the exclusion test, so the names in pExcluidos must be in
// upper case too.
void TOtr_OrcamentoToVendaAcoes::CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pExcluidos)
{
    for (int k = 1; k <= pOrigem->FieldCount(); ++k) {
        TField *o = pOrigem->FieldByNumber(k);
        if (pExcluidos.contains(o->FieldName().toUpper()))
            continue;
        TField *d = pDestino->FindField(o->FieldName());
        if (!d)
            continue;
        // The field's rule is taken off while the value goes in and put back on both ways out.
        // Otherwise a copied value could set off calculations that overwrite fields copied before
        // it, and a failed copy would leave the field without its rule.
        const TFieldNotifyEvent lRegra = d->OnChange;
        d->OnChange = nullptr;
        try {
            d->SetAsVariant(o->AsVariant());
        } catch (...) {
            d->OnChange = lRegra;
            throw;
        }
        d->OnChange = lRegra;
    }
}

// Builds the shortage list for a whole order, asking the database for the balance of each item's
// product in the order's company. The order's items are only read here, though the cursor moves;
// it throws when no order is loaded.
void TOtr_OrcamentoToVendaAcoes::LoadPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem)
{
    FPedido = pPedido;
    FItem = pPedidoItem;
    FDtSet->EmptyDataSet();
    if (!FPedido || FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não encontrado!"));
    TAbsDtSet *d = FItem->DtSet();
    const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
    d->DisableControls();
    try {
        // An item is listed when the balance falls short by more than a rounding crumb. Balance 3
        // against quantity 5 gives -2 and is listed; 5 against 5 gives 0 and is passed over. The
        // margin of 1e-9 keeps amounts such as 0.1 + 0.2 against 0.3 from counting as a shortage.
        for (d->First(); !d->Eof(); d->Next()) {
            const Variant v = TBaseDadosPadrao::BD()->GetLookup(
                Variant(0), S("0"),
                S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(lEmpresa).arg(FItem->Campo(S("FK_PRODUTO"))->AsInteger()),
                S("COALESCE(SALDO, 0)"), QString(), nullptr, false);
            // No balance returned counts as zero stock, so an item with a quantity is then listed
            // in full.
            const double lSaldo = Vazio(v) ? 0.0 : v.AsDouble();
            // Each item against the whole balance: two of one product are not added up.
            if (lSaldo - FItem->Campo(S("QUANTIDADE"))->AsFloat() >= -1e-9)
                continue;
            FDtSet->Append();
            try {
                FDtSet->FieldByName(S("ID"))->SetAsVariant(FItem->Campo(S("ID"))->AsVariant());
                FDtSet->FieldByName(S("FK_PRODUTO"))->SetAsVariant(FItem->Campo(S("FK_PRODUTO"))->AsVariant());
                FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(FItem->Campo(S("QUANTIDADE"))->AsFloat());
                FDtSet->FieldByName(S("VALOR_UNITARIO"))->SetAsFloat(FItem->Campo(S("VALOR_UNITARIO"))->AsFloat());
                FDtSet->FieldByName(S("PRODUTO"))->SetAsString(FItem->Campo(S("LKP_PRODUTO"))->AsString());
                FDtSet->FieldByName(S("REFERENCIA"))->SetAsString(FItem->Campo(S("LKP_REFERENCIA"))->AsString());
                FDtSet->FieldByName(S("CODIGO_BARRAS"))->SetAsString(FItem->Campo(S("LKP_CODIGO_BARRA"))->AsString());
                FDtSet->FieldByName(S("SALDO"))->SetAsFloat(lSaldo);
                FDtSet->Post();
            } catch (...) {
                // Drops the half-filled row, so the list is not left in insert state when the
                // error goes up.
                FDtSet->Cancel();
                throw;
            }
        }
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

// Works from the last two characters and the count of letters. With no number or only digits the
// answer is A; "123A" gives B; "123AB" keeps the A and moves the last letter on, giving AC. The
// caller puts the digits in front, so the result holds letters only.
QString TOtr_OrcamentoToVendaAcoes::ProximoSufixo(const QString &pUltimo)
{
    int lLetras = 0;
    for (QChar c : pUltimo)
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            ++lLetras;
    const QChar lUltima = pUltimo.isEmpty() ? QChar() : pUltimo.back();
    const QChar lPenultima = pUltimo.size() > 1 ? pUltimo.at(pUltimo.size() - 2) : QChar();
    const bool lX = lUltima == QLatin1Char('X');
    QString r;
    // A number ending in X belongs to a quote that was already split, so the letter before it
    // moves on and a new A follows. "123X" has one letter and gives AA; "123AX" has two, turns A
    // into B and gives BA.
    if (lX)
        r = lLetras == 1 ? S("A") : QString(QChar(Maiuscula(lPenultima).unicode() + 1));
    else if (lLetras > 1)
        r = Maiuscula(lPenultima);
    // An empty string passes this loop untouched and stays true, which is what gives the first
    // split its A.
    bool lSoDigitos = true;
    for (QChar c : pUltimo.trimmed())
        lSoDigitos = lSoDigitos && c.isDigit();
    r += lSoDigitos || lX ? QChar(QLatin1Char('A')) : QChar(Maiuscula(lUltima).unicode() + 1);
    return r;
}

// The order of the two stages matters. The shortage list is filled first because REFERENCIA is
// read from the quote's items, and SepararOrcamento then reduces or deletes those same items. The
// quantity compared with the balance is the part to convert, QUANTIDADE_GERAR, and not the whole
// quantity of the item.
void TOtr_OrcamentoToVendaAcoes::LoadPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem,
                                            TAbsMemDataSet *pCustomQuantidade, TMov_VendaPedido *pPedidoDestino,
                                            TMov_VendaPedidoItem *pPedidoItemDestino)
{
    FPedido = pPedido;
    FItem = pPedidoItem;
    FCustom = pCustomQuantidade;
    FPedidoDestino = pPedidoDestino;
    FItemDestino = pPedidoItemDestino;
    FDtSet->EmptyDataSet();
    if (!FCustom || FCustom->IsEmpty())
        throw TExceptionValidacao(S("Pedido não encontrado!"));
    FCustom->DisableControls();
    try {
        for (FCustom->First(); !FCustom->Eof(); FCustom->Next()) {
            // Reads the current row of FCustom at each call, so it follows the loop.
            const auto C = [this](const char *c) { return FCustom->FieldByName(S(c)); };
            const Variant v = TBaseDadosPadrao::BD()->GetLookup(
                Variant(0), S("0"),
                S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(C("FK_EMPRESA")->AsInteger()).arg(C("FK_PRODUTO")->AsInteger()),
                S("COALESCE(SALDO, 0)"), QString(), nullptr, false);
            const double lSaldo = Vazio(v) ? 0.0 : v.AsDouble();
            if (lSaldo - C("QUANTIDADE_GERAR")->AsFloat() >= -1e-9)
                continue;
            FDtSet->Append();
            FDtSet->FieldByName(S("ID"))->SetAsVariant(C("ID")->AsVariant());
            FDtSet->FieldByName(S("FK_PRODUTO"))->SetAsVariant(C("FK_PRODUTO")->AsVariant());
            FDtSet->FieldByName(S("PRODUTO"))->SetAsString(C("DESCRICAO")->AsString());
            if (IrParaItem(FItem, C("ID")->AsInteger()))
                FDtSet->FieldByName(S("REFERENCIA"))->SetAsString(FItem->Campo(S("LKP_REFERENCIA"))->AsString());
            FDtSet->FieldByName(S("CODIGO_BARRAS"))->SetAsString(C("COD_BARRA")->AsString());
            FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(C("QUANTIDADE_GERAR")->AsFloat());
            FDtSet->FieldByName(S("SALDO"))->SetAsFloat(lSaldo);
            FDtSet->Post();
        }
    } catch (...) {
        FCustom->EnableControls();
        throw;
    }
    FCustom->EnableControls();
    SepararOrcamento();
}

// Works in two stages. First the target is numbered, filled and committed, with new attempts on a
// conflict; then the quote is reduced by what the target took. The quote's items are only read in
// the first stage, so every attempt starts from the same quantities.
void TOtr_OrcamentoToVendaAcoes::SepararOrcamento()
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    FPedido->Editar();
    const QString lObservacao = FPedido->Campo(S("OBSERVACAO"))->AsString();
    const Variant lTipo = b->GetLookup(Variant(8), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false);
    if (Vazio(lTipo))
        throw TExceptionValidacao(S("Tipo de Pedido de Orçamento não configurado!"));
    const QString lDigitos = TPZ_String::GetNumber(FPedido->Campo(S("NRO_PEDIDO"))->AsString());
    const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
    // The number is taken under the lock of its digits, in the transaction that
    // writes the target, and taken again when another workstation got there first.
    TAbsTransaction *t = FPedidoDestino->Transaction();
    // The lock is waited for (the holder is writing its own split) and the caller's setting kept.
    struct TEsperaTrava {
        TAbsTransaction *t;
        int lAntes;
        ~TEsperaTrava() { t->SetEsperaTrava(lAntes); }
    } lEspera{t, t->EsperaTrava()};
    t->SetEsperaTrava(10);
    // Each attempt opens its own transaction and redoes everything: the lock, the search for the
    // latest number and the target with its items. Only a full pass reaches the commit and leaves
    // the loop.
    for (int lTentativa = 1;; ++lTentativa) {
        t->StartTransaction();
        try {
            // One statement in this transaction always holds the digits' row, made or
            // updated: an update alone of a row another station has just inserted and not
            // yet committed changes nothing and locks nothing.
            b->ExecuteSQL(t, S("update or insert into PEDIDO_NRO_SEPARACAO (FK_EMPRESA, NRO, DATA_HORA) "
                               "values (?, ?, current_timestamp) matching (FK_EMPRESA, NRO)"),
                          {Variant(lEmpresa), Variant(lDigitos)});
            TAbsQuery q(t);
            // Only numbers of exactly these digits (and letters): 12 is not the latest of 123.
            q.SQL().SetText(S("select first 2 Ped.NRO_PEDIDO from PEDIDO Ped\r"
                              "where (Ped.FK_EMPRESA = :EMPRESA_ID) and (trim(Ped.NRO_PEDIDO) like :NRO || '%')\r"
                              "  and (trim(Ped.NRO_PEDIDO) similar to :MESMO || '[A-Za-z]*')\r"
                              "order by Ped.ID desc"));
            q.ParamByName(S("EMPRESA_ID")).SetAsInteger(lEmpresa);
            q.ParamByName(S("NRO")).SetAsString(lDigitos);
            q.ParamByName(S("MESMO")).SetAsString(lDigitos);
            q.Open();
            const QString lUltimo = q.Eof() ? QString() : q.Field(0).AsVariant().AsString().trimmed();
            q.Close();

            FPedidoDestino->Incluir();
            CopiarCampos(FPedido->DtSet(), FPedidoDestino->DtSet(), kSeparacaoNaoCopiado);
            FPedidoDestino->Campo(S("DATA_EMISSAO"))->SetAsDateTime(Now());
            const QString lObsDestino = FPedidoDestino->Campo(S("OBSERVACAO"))->AsString();
            // OBSERVACAO is not in the exclusion list, so the copy above may already have brought
            // it. The contains test keeps the same text from being added twice.
            if (!lObservacao.trimmed().isEmpty() && !lObsDestino.contains(lObservacao))
                FPedidoDestino->Campo(S("OBSERVACAO"))->SetAsString(lObsDestino + S("\r\n") + lObservacao);
            // Replaces the type copied from the quote with the one looked up before the loop.
            FPedidoDestino->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
            // The latest by key may be a quote made after the number it follows: a number
            // already taken moves on to the next letter.
            QString lNumero = lDigitos + ProximoSufixo(lUltimo);
            for (int n = 0; n < 100; ++n) {
                TAbsQuery e(t);
                e.SQL().SetText(S("select count(*) from PEDIDO where FK_EMPRESA = :EMPRESA_ID and trim(NRO_PEDIDO) = :NRO"));
                e.ParamByName(S("EMPRESA_ID")).SetAsInteger(lEmpresa);
                e.ParamByName(S("NRO")).SetAsString(lNumero);
                e.Open();
                const bool lUsado = !e.Eof() && e.Field(0).AsInteger() > 0;
                e.Close();
                if (!lUsado)
                    break;
                lNumero = lDigitos + ProximoSufixo(lNumero);
            }
            FPedidoDestino->Campo(S("NRO_PEDIDO"))->SetAsString(lNumero);
            int lSequencia = 0;
            for (FCustom->First(); !FCustom->Eof(); FCustom->Next()) {
                // Counted before the item is looked for, so the sequence is the row's place in
                // FCustom. If the second of three rows has no item, the target gets sequences 1
                // and 3.
                ++lSequencia;
                if (!IrParaItem(FItem, FCustom->FieldByName(S("ID"))->AsInteger()))
                    continue;
                const double lGerar = FCustom->FieldByName(S("QUANTIDADE_GERAR"))->AsFloat();
                const double lQuantidade = FItem->Campo(S("QUANTIDADE"))->AsFloat();
                FItemDestino->Incluir();
                CopiarCampos(FItem->DtSet(), FItemDestino->DtSet(), kSeparacaoItemNaoCopiado);
                FItemDestino->Campo(S("SEQUENCIA"))->SetAsInteger(lSequencia);
                FItemDestino->Campo(S("QUANTIDADE"))->SetAsFloat(lGerar);
                // These amounts belong to the whole item, so the target takes the part that goes
                // with its quantity. A discount of 5.00 on 10 units, with 4 converted, gives 5 /
                // 10 * 4 = 2.00. A quantity of zero gives 0, which avoids the division.
                for (const char *c : {"VALOR_DESCONTO", "VALOR_ACRESCIMO", "FRETE_VALOR", "SEGURO_VALOR", "VALOR_IPI"})
                    FItemDestino->Campo(S(c))->SetAsFloat(lQuantidade == 0
                                                              ? 0.0
                                                              : FItem->Campo(S(c))->AsFloat() / lQuantidade * lGerar);
                FItemDestino->Gravar();
            }
            FPedidoDestino->Gravar();
            FPedidoDestino->SendToDB();
            t->Commit();
            break;
        } catch (const std::exception &e) {
            // The rollback lets go of the lock on the digits and of whatever was written. The
            // target entity is then cancelled too, because the next attempt begins with Incluir
            // and must not find a record still open.
            t->Rollback();
            if (FPedidoDestino->DtSet()->State() == dsInsert || FPedidoDestino->DtSet()->State() == dsEdit)
                FPedidoDestino->Cancelar();
            // A conflict is tried again up to the fiftieth attempt, whose error goes to the
            // caller. Anything else is passed on the first time.
            if (!Conflito(e) || lTentativa >= 50)
                throw;
        }
    }
    // The quote keeps what was not converted.
    for (FCustom->First(); !FCustom->Eof(); FCustom->Next()) {
        if (!IrParaItem(FItem, FCustom->FieldByName(S("ID"))->AsInteger()))
            continue;
        const double lGerar = FCustom->FieldByName(S("QUANTIDADE_GERAR"))->AsFloat();
        const double lQuantidade = FItem->Campo(S("QUANTIDADE"))->AsFloat();
        // An item converted in full leaves the quote. The quantities are compared with a margin
        // because they are floating-point and may differ by a crumb.
        if (qAbs(lQuantidade - lGerar) < 1e-9) {
            FItem->Excluir();
            continue;
        }
        // Both amounts are read before the quantity changes, so the shares come from the original
        // item. With freight 20 on 10 units and 4 converted, the target took 8 and 20 - 8 = 12
        // stays here, so the two parts still add up to 20.
        const double lFrete = FItem->Campo(S("FRETE_VALOR"))->AsFloat();
        const double lSeguro = FItem->Campo(S("SEGURO_VALOR"))->AsFloat();
        FItem->Editar();
        FItem->Campo(S("QUANTIDADE"))->SetAsFloat(lQuantidade - lGerar);
        FItem->Campo(S("FRETE_VALOR"))->SetAsFloat(lFrete - (lQuantidade == 0 ? 0.0 : lFrete / lQuantidade * lGerar));
        FItem->Campo(S("SEGURO_VALOR"))->SetAsFloat(lSeguro - (lQuantidade == 0 ? 0.0 : lSeguro / lQuantidade * lGerar));
        FItem->Gravar();
    }
    // The order was put in edit at the start, but work on its items may have ended that state; it
    // is opened again only if needed.
    if (FPedido->DtSet()->State() != dsEdit && FPedido->DtSet()->State() != dsInsert)
        FPedido->Editar();
    const QString lNro = FPedido->Campo(S("NRO_PEDIDO"))->AsString();
    // The X goes on once: 123 becomes 123X, and a later split of the same quote leaves it so. The
    // digits stay 123, which keeps later splits in the same series.
    if (!lNro.endsWith(QLatin1Char('X')))
        FPedido->Campo(S("NRO_PEDIDO"))->SetAsString(lNro + QLatin1Char('X'));
    FPedido->Gravar();
    FPedido->SendToDB();
    // If every item was converted in full, nothing is left to quote and the order itself is
    // deleted.
    if (FItem->DtSet()->IsEmpty()) {
        FPedido->Excluir();
        FPedido->SendToDB();
    }
}

// Guards the remedies, which go on to read fields of FPedido and would have no pointer or no
// current row without a loaded order.
void TOtr_OrcamentoToVendaAcoes::ValidarCarregado()
{
    if (!FPedido || FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não carregado!"));
}

// The callback runs while the item still has its original quantity and its row, with both FDtSet
// and FItem placed on it. Balance 4 on a quantity of 10 leaves 4 in the order; a balance of zero
// or below takes the item out. Listed items no longer in the order are passed over, callback
// included.
void TOtr_OrcamentoToVendaAcoes::ReduzirAoSaldo(const std::function<void()> &pPorItem)
{
    QList<qint32> lRemover;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
        const qint32 lId = FDtSet->FieldByName(S("ID"))->AsInteger();
        if (!IrParaItem(FItem, lId))
            continue;
        if (pPorItem)
            pPorItem();
        const double lSaldo = FDtSet->FieldByName(S("SALDO"))->AsFloat();
        if (lSaldo > 0) {
            // The callback may have moved the item cursor, so the item is found again before it is
            // edited.
            IrParaItem(FItem, lId);
            FItem->Editar();
            FItem->Campo(S("QUANTIDADE"))->SetAsFloat(lSaldo);
            FItem->Gravar();
        } else {
            // Noted now and deleted after the walk, so no row disappears while the callback is
            // still being run for other items.
            lRemover << lId;
        }
    }
    for (qint32 lId : lRemover)
        if (IrParaItem(FItem, lId))
            FItem->Excluir();
}

// Moves the missing part of each short item to a new quote and leaves the order with what the
// stock covers. When nothing can be sold, the new quote is dropped and ModalResult becomes
// mrCancel, which tells the caller to stop.
void TOtr_OrcamentoToVendaAcoes::GenerateNewOrcamento()
{
    ValidarCarregado();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const Variant lTipo = b->GetLookup(Variant(8), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false);
    if (Vazio(lTipo))
        throw TExceptionValidacao(S("Tipo de pedido de orçamento de venda não encontrado!"));
    std::unique_ptr<TMov_VendaPedido> lNovo(TBase::Create<TMov_VendaPedido>(this));
    // Created with the new order as owner, so only the order is held in a unique_ptr here. Its
    // stock check is switched off before the first row goes in, since the rows it receives are the
    // very ones that lack stock.
    auto *lNovoItem = TBase::Create<TMov_VendaPedidoItem>(lNovo.get());
    lNovoItem->SetTravaVendaEstoqueAtivada(false);
    try {
        lNovo->Incluir();
        CopiarCampos(FPedido->DtSet(), lNovo->DtSet(), kCabecalhoNaoCopiado);
        lNovo->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
        lNovo->Campo(S("DATA_EMISSAO"))->SetAsDateTime(b->GetDateTime());
        if (DadosGerais)
            Definir(lNovo.get(), "FK_USUARIO_PED", Variant(DadosGerais->UsuarioAtual()->ID));
        Definir(lNovo.get(), "PROCESSO_ATUAL", Variant(0));
        Definir(lNovo.get(), "PROCESSO_STATUS", Variant(1));
        Definir(lNovo.get(), "QUANTIDADE_VOLUME", Variant(0));
        ReduzirAoSaldo([&] {
            lNovoItem->Incluir();
            CopiarCampos(FItem->DtSet(), lNovoItem->DtSet(), kItemNaoCopiado);
            const double lSaldo = FDtSet->FieldByName(S("SALDO"))->AsFloat();
            // With a balance, the new quote asks only for the shortfall: 10 wanted and 4 in stock
            // give 6. With none, the full quantity already came with the copy, as QUANTIDADE is
            // not excluded, and it stays.
            if (lSaldo > 0)
                lNovoItem->Campo(S("QUANTIDADE"))->SetAsFloat(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat() - lSaldo);
            lNovoItem->Gravar();
        });
        if (FItem->DtSet()->IsEmpty()) {
            // Nothing would be left to sell: the order is read again as it was stored.
            const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
            // The ID is read first because Cancelar may leave no current row to read it from. The
            // reload undoes the reductions that ReduzirAoSaldo made in memory.
            FPedido->Cancelar();
            FPedido->LoadFromDBChildrens({Variant(lId)});
            lNovo->Cancelar();
            TPortaMensagem::Avisar(S("O Pedido não foi gerado pois não há itens disponíveis!"));
            ModalResult = mrCancel;
            return;
        }
        lNovo->Gravar();
        lNovo->SendToDB();
    } catch (...) {
        if (lNovo->DtSet()->State() == dsInsert || lNovo->DtSet()->State() == dsEdit)
            lNovo->Cancelar();
        throw;
    }
    // The recalculation works by ID, so the new quote has to be in the database before it is
    // called.
    const qint32 lNovoId = lNovo->Campo(S("ID"))->AsInteger();
    RecalcularPedido(lNovoId);
    TPortaMensagem::Avisar(S("O orçamento com o(s) item(s) sem estoque foi gerado com sucesso!\rCódigo do orçamento: ") +
                           QString::number(lNovoId));
}

// Both modes build the same list and cut the order down; they differ only at the end. With pManual
// the list goes to a window, otherwise each row is stored as a wish at once. The list is a member,
// created at first use and emptied on later calls.
void TOtr_OrcamentoToVendaAcoes::AdicionarListaDesejo(bool pManual)
{
    if (!FLista)
        FLista = NovaListaSemEstoque();
    TAbsMemDataSet *l = FLista.get();
    l->EmptyDataSet();
    ValidarCarregado();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    ReduzirAoSaldo([&] {
        const Variant lProduto = FItem->Campo(S("FK_PRODUTO"))->AsVariant();
        l->Append();
        l->FieldByName(S("PRODUTO_ID"))->SetAsVariant(lProduto);
        // The wish holds the whole quantity asked for, with the balance beside it.
        l->FieldByName(S("QTD_DESEJADA"))->SetAsFloat(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat());
        l->FieldByName(S("SALDO"))->SetAsFloat(FDtSet->FieldByName(S("SALDO"))->AsFloat());
        l->FieldByName(S("EMPRESA_ID"))->SetAsVariant(FPedido->Campo(S("FK_EMPRESA"))->AsVariant());
        l->FieldByName(S("CLIENTE_ID"))->SetAsVariant(FPedido->Campo(S("FK_CADASTRO"))->AsVariant());
        l->FieldByName(S("DESCRICAO"))->SetAsString(FItem->Campo(S("LKP_PRODUTO"))->AsString());
        l->FieldByName(S("RAZAO_SOCIAL"))->SetAsString(FPedido->Campo(S("LKP_CADASTRO"))->AsString());
        l->FieldByName(S("CODIGO_BARRA"))->SetAsString(FItem->Campo(S("LKP_CODIGO_BARRA"))->AsString());
        l->FieldByName(S("REFERENCIA"))->SetAsString(FItem->Campo(S("LKP_REFERENCIA"))->AsString());
        if (!Vazio(b->GetLookup(lProduto, S("FK_PRODUTO_ORIGEM"), S("PRODUTO_SUBSTITUTO"), S("ID"))))
            l->FieldByName(S("PRODUTO_SUBSTITUTO"))->SetAsString(S("Possui Produto Substituto"));
        l->Post();
    });
    // An order with no items left is deleted. The wish list already has its own copy of the
    // customer, company and product data, so it is not affected.
    if (FItem->DtSet()->IsEmpty()) {
        FPedido->Excluir();
        FPedido->SendToDB();
    }
    if (pManual) {
        if (!l->IsEmpty())
            TPortaJanelasVenda::ListaSemEstoque(l);
        return;
    }
    for (l->First(); !l->Eof(); l->Next())
        TOtr_CadastroProdutoListaDesejo::AddLista(nullptr, l->FieldByName(S("EMPRESA_ID"))->AsInteger(),
                                                  l->FieldByName(S("PRODUTO_ID"))->AsInteger(),
                                                  l->FieldByName(S("QTD_DESEJADA"))->AsFloat(),
                                                  l->FieldByName(S("CLIENTE_ID"))->AsInteger());
    TPortaMensagem::Avisar(S("Produtos adicionados na lista!"));
}

// Takes one of two ways. Without a custom quantity list the IDs in FDtSet match the order's items
// and ReduzirAoSaldo does the work; with one, items are matched by product and given the same
// treatment: reduced to a positive balance, else removed.
void TOtr_OrcamentoToVendaAcoes::DeleteItens()
{
    ValidarCarregado();
    if (!FCustom) {
        ReduzirAoSaldo();
        return;
    }
    // After a split the list holds the quote's rows: the target's items are found by product.
    QList<qint32> lRemover;
    TAbsDtSet *d = FItem->DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        bool lAchou = false;
        for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
            if (FDtSet->FieldByName(S("FK_PRODUTO"))->AsInteger() == FItem->Campo(S("FK_PRODUTO"))->AsInteger()) {
                lAchou = true;
                break;
            }
        if (!lAchou)
            continue;
        const double lSaldo = FDtSet->FieldByName(S("SALDO"))->AsFloat();
        if (lSaldo > 0) {
            FItem->Editar();
            FItem->Campo(S("QUANTIDADE"))->SetAsFloat(lSaldo);
            FItem->Gravar();
        } else {
            // The loop is walking this same dataset, and a deletion here would shift the cursor
            // and make Next pass over a row. The IDs are collected and deleted afterwards.
            lRemover << FItem->Campo(S("ID"))->AsInteger();
        }
    }
    for (qint32 lId : lRemover)
        if (IrParaItem(FItem, lId))
            FItem->Excluir();
}

// Counts the other active companies before opening the window, so the user is not shown an empty
// choice. Quantities placed there come back through DtSetOtrEmp, which the caller provides.
void TOtr_OrcamentoToVendaAcoes::ProcurarEmOutraEmpresa()
{
    ValidarCarregado();
    const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
    const Variant lOutras = TBaseDadosPadrao::BD()->GetLookup(Variant(S("S")), S("CHK_EMPRESA"), S("CADASTRO"),
                                                              S("COUNT(ID)"), S("    ID <> %1\rand STATUS = 1").arg(lEmpresa),
                                                              nullptr, false);
    if (Vazio(lOutras) || lOutras.AsInteger() == 0)
        throw TExceptionValidacao(S("Não há outras empresas para pesquisar o estoque!"));
    QString lMsg;
    const TModalResult r =
        TPortaJanelasVenda::OutrasEmpresas(FDtSet.get(), DtSetOtrEmp, lEmpresa, FPedido->Campo(S("ID"))->AsInteger(), lMsg);
    // Stored before the cancel test, so the window's text reaches the caller even when the
    // operation is then refused.
    Msg = lMsg;
    if (r == mrCancel)
        throw TExceptionValidacao(S("Operação cancelada!"));
}

void TOtr_OrcamentoToVendaAcoes::RecalcularPedido(qint32 pID)
{
    TOtr_RecalculoPedido::GetIntance(this)->Recalcular(pID);
}
