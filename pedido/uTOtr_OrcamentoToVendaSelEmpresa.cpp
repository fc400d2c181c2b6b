/*
 * Spreads the quantities an order lacks over other companies and writes an order for each company
 * that received some, plus a quote for what nobody could supply. Consultar comes first: it builds
 * a grid in memory with one row per short item and, for each company, a stock column and a
 * quantity column filled with a suggestion. While the user edits the grid, FieldOnChange refuses
 * amounts beyond the company's stock or the shortage. Execute then turns the grid into orders in
 * one transaction and reports the quantities by product in DtSetOtrEmp.
 */
#include "pedido/uTOtr_OrcamentoToVendaSelEmpresa.h"

#include <QMap>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "uT_TipoComumException.h"

namespace {

// Amounts compared as money is: four decimal places.
qint64 Moeda(double v)
{
    // Rounding to whole units of 1/10000 lets sums be compared exactly: 0.1 + 0.2 and 0.3 both
    // give 3000, though they differ as doubles.
    return qRound64(v * 10000);
}

// Est and Qtd are the one source of the grid's column names. FieldOnChange reads the company ID
// back from the fifth character on, so a prefix of another length would break it.
QString Est(qint32 e)
{
    return S("EST_%1").arg(e);
}

QString Qtd(qint32 e)
{
    return S("QTD_%1").arg(e);
}

}  // namespace

// The origin list is kept as a plain pointer and read only in Consultar, so it has to stay alive
// until then.
TOtr_OrcamentoToVendaSelEmpresa::TOtr_OrcamentoToVendaSelEmpresa(TBaseOwner AOwner, TAbsMemDataSet *pDtSetOrigem)
    : TBase(AOwner), FDtSetOrigem(pDtSetOrigem)
{
    if (!pDtSetOrigem)
        throw TExceptionErroInterno(S("DtSet de Origem não instanciado!"));
}

TOtr_OrcamentoToVendaSelEmpresa::~TOtr_OrcamentoToVendaSelEmpresa() = default;

// Gives a company as much as it has, up to what is still unplaced. With 10 missing, a first
// company with 6 gets 6; a second with 8 gets min(8, 10 - 6) = 4; a third gets 0. A negative stock
// gives 0 too.
double TOtr_OrcamentoToVendaSelEmpresa::SugerirQuantidade(double pFalta, double pEstoque, double pJaColocado)
{
    if (pFalta <= 0 || pEstoque <= 0 || pJaColocado >= pFalta)
        return 0;
    return qMin(pEstoque, pFalta - pJaColocado);
}

// On return FEmpresas holds only companies that were found, and pEmpresas has the same ones in the
// same order with their names. The query leaves out the order's own company, so it cannot be
// picked even if it was in the choice.
void TOtr_OrcamentoToVendaSelEmpresa::CarregarEmpresas(QList<QPair<qint32, QString>> &pEmpresas)
{
    QStringList lIds;
    for (qint32 e : FEmpresas)
        lIds << QString::number(e);
    TAbsTransaction t(Transaction()->AbsDataBase(), S("TOtr_OrcamentoToVendaSelEmpresa"));
    t.StartTransaction();
    QMap<qint32, QString> lAchadas;
    QList<qint32> lOrdem;
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(S("Select\r  EMP.ID,\r  EMP.FANTASIA\rfrom CADASTRO EMP\rwhere (EMP.ID <> :EMPRESA) and "
                          "(EMP.CHK_EMPRESA = 'S') and (EMP.STATUS = 1)") +
                        (lIds.isEmpty() ? QString() : S(" and (EMP.ID in (%1))").arg(lIds.join(S(",")))));
        q.ParamByName(S("EMPRESA")).SetAsInteger(Empresa);
        for (q.Open(); !q.Eof(); q.Next()) {
            const qint32 lId = q.Field(0).AsInteger();
            lAchadas.insert(lId, q.Field(1).AsVariant().IsNull() ? QString() : q.Field(1).AsVariant().AsString());
            lOrdem << lId;
        }
        q.Close();
        // The transaction only reads, so there is nothing to commit.
        t.Rollback();
    } catch (...) {
        t.Rollback();
        throw;
    }
    // No choice: every company found; a choice: those of it the group has, in the order chosen.
    const QList<qint32> lEmpresas = FEmpresas.isEmpty() ? lOrdem : FEmpresas;
    FEmpresas.clear();
    for (qint32 e : lEmpresas)
        if (lAchadas.contains(e)) {
            FEmpresas << e;
            pEmpresas << qMakePair(e, lAchadas.value(e));
        }
}

// Rebuilds the grid from nothing at every call, because its columns depend on the companies
// chosen. Edits made in an earlier grid are lost.
void TOtr_OrcamentoToVendaSelEmpresa::Consultar()
{
    FBloqueado = false;
    // Insertion is allowed while the grid is being filled and barred again when the method ends,
    // even by exception. From then on BeforeInsert aborts new rows, so the user can change
    // quantities but not add items.
    struct TBloquear {
        bool &b;
        ~TBloquear() { b = true; }
    } lBloquear{FBloqueado};
    FDtSet = std::make_unique<TAbsMemDataSet>();
    auto &f = FDtSet->FieldDefs();
    f.Add(S("ID"), ftInteger, 0, false);
    f.Add(S("FK_PRODUTO"), ftInteger, 0, false);
    f.Add(S("PRODUTO"), ftString, 120, false);
    f.Add(S("CODIGO_BARRAS"), ftString, 40, false);
    f.Add(S("QUANTIDADE"), ftFloat, 0, false);
    f.Add(S("VALOR_UNITARIO"), ftFloat, 0, false);
    QList<QPair<qint32, QString>> lEmpresas;
    CarregarEmpresas(lEmpresas);
    FFantasias.clear();
    // The columns must be defined before CreateDataSet. FFantasias follows the order of FEmpresas,
    // so the same index serves both lists.
    for (const auto &e : lEmpresas) {
        f.Add(Est(e.first), ftFloat, 0, false);
        f.Add(Qtd(e.first), ftFloat, 0, false);
        FFantasias << e.second;
    }
    FDtSet->CreateDataSet();
    FDtSet->BeforeInsert = [this](TDataSet *) {
        if (FBloqueado)
            throw EAbort(QString());
    };
    FDtSet->FieldByName(S("QUANTIDADE"))->SetDisplayFormat(S(",0.00"));
    for (qint32 e : FEmpresas) {
        FDtSet->FieldByName(Est(e))->SetDisplayFormat(S(",0.00"));
        TField *q = FDtSet->FieldByName(Qtd(e));
        q->SetDisplayFormat(S(",0.00"));
        q->OnChange = [this](TField *s) { FieldOnChange(s); };
    }
    TAbsDataBase *b = Transaction()->AbsDataBase();
    for (FDtSetOrigem->First(); !FDtSetOrigem->Eof(); FDtSetOrigem->Next()) {
        const auto O = [this](const char *c) { return FDtSetOrigem->FieldByName(S(c)); };
        const double lSaldo = O("SALDO")->AsFloat();
        // Only the part not covered here has to be found elsewhere: 10 wanted with 3 in stock
        // gives 7. A balance of zero or below covers nothing, so the full 10 are sought.
        const double lFalta = lSaldo > 0 ? O("QUANTIDADE")->AsFloat() - lSaldo : O("QUANTIDADE")->AsFloat();
        FDtSet->Append();
        FDtSet->FieldByName(S("ID"))->SetAsVariant(O("ID")->AsVariant());
        FDtSet->FieldByName(S("FK_PRODUTO"))->SetAsVariant(O("FK_PRODUTO")->AsVariant());
        FDtSet->FieldByName(S("PRODUTO"))->SetAsString(O("PRODUTO")->AsString());
        FDtSet->FieldByName(S("CODIGO_BARRAS"))->SetAsString(O("CODIGO_BARRAS")->AsString());
        FDtSet->FieldByName(S("VALOR_UNITARIO"))->SetAsFloat(O("VALOR_UNITARIO")->AsFloat());
        FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(lFalta);
        // Adds up what earlier companies were given in this row. The order of FEmpresas is
        // therefore the order of preference: the first ones are used up before the next are asked.
        double lColocado = 0;
        for (qint32 e : FEmpresas) {
            const Variant v = b->GetLookup(Variant(0), S("0"),
                                           S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(e).arg(O("FK_PRODUTO")->AsInteger()),
                                           S("SALDO"), QString(), nullptr, false);
            const double lEstoque = Vazio(v) ? 0.0 : v.AsDouble();
            FDtSet->FieldByName(Est(e))->SetAsFloat(lEstoque);
            const double lSugerida = SugerirQuantidade(lFalta, lEstoque, lColocado);
            TField *q = FDtSet->FieldByName(Qtd(e));
            const TFieldNotifyEvent lRegra = q->OnChange;
            // The suggestion already respects both limits, so the field's check is put aside while
            // it is written.
            q->OnChange = nullptr;
            q->SetAsFloat(lSugerida);
            q->OnChange = lRegra;
            lColocado += lSugerida;
        }
        FDtSet->Post();
    }
    FDtSet->First();
}

// Sums the quantities of the grid's current row only; callers place the cursor first.
double TOtr_OrcamentoToVendaSelEmpresa::Colocado()
{
    double r = 0;
    for (qint32 e : FEmpresas)
        r += FDtSet->FieldByName(Qtd(e))->AsFloat();
    return r;
}

// Checks a quantity as it is entered. Zero passes at once, so a cell can be cleared at any time. A
// refused amount is set back to 0 before the exception, so the grid does not keep a wrong value.
void TOtr_OrcamentoToVendaSelEmpresa::FieldOnChange(TField *Sender)
{
    const QString n = Sender->FieldName().toUpper();
    if (!n.startsWith(S("QTD_")) || Sender->AsFloat() == 0)
        return;
    // Without taking the rule off, setting the cell to 0 below would call this method again from
    // within itself. The small object puts the rule back on every way out, the exception included.
    const TFieldNotifyEvent lRegra = Sender->OnChange;
    Sender->OnChange = nullptr;
    struct TReligar {
        TField *f;
        TFieldNotifyEvent r;
        ~TReligar() { f->OnChange = r; }
    } lReligar{Sender, lRegra};
    const qint32 lEmpresa = n.mid(4).toInt();
    const double v = Sender->AsFloat();
    QString lErro;
    if (v < 0)
        lErro = S("A quantidade não pode ser negativa!");
    else if (v > FDtSet->FieldByName(Est(lEmpresa))->AsFloat())
        lErro = S("A quantidade não pode ser maior que o saldo da empresa!");
    else if (Moeda(v) > Moeda(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat()) ||
             Moeda(Colocado()) > Moeda(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat()))
        lErro = S("A quantidade não pode ser maior que a quantidade da venda!");
    if (lErro.isEmpty())
        return;
    Sender->SetAsFloat(0);
    throw TExceptionValidacao(lErro);
}

// True as soon as one row has something left to place. It moves the grid's cursor and stops on
// that row, so later loops start again with First.
bool TOtr_OrcamentoToVendaSelEmpresa::VerificarDistribuicao()
{
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        if (Moeda(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat()) > Moeda(Colocado()))
            return true;
    return false;
}

// Writes the quote for the remainder and the companies' orders in a single transaction, so a
// failure in one leaves none. FechaTela ends false only when the user declines to go on; without a
// grid the method returns with nothing written.
void TOtr_OrcamentoToVendaSelEmpresa::Execute()
{
    FechaTela = true;
    if (!FDtSet)
        return;
    // A cell still being edited belongs to a row not yet posted; posting it makes its quantity
    // count.
    if (FDtSet->State() == dsEdit)
        FDtSet->Post();
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    QMap<qint32, double> lInseridos;
    QString lMsg;
    FDtSet->DisableControls();
    t->StartTransaction();
    try {
        std::unique_ptr<TMov_VendaPedido> lOrigem(TBase::Create<TMov_VendaPedido>(this));
        lOrigem->LoadFromDB({Variant(Pedido)});
        if (lOrigem->DtSet()->IsEmpty())
            throw TExceptionValidacao(S("Pedido de origem não encontrado!"));
        const auto O = [&](const char *c) { return lOrigem->Campo(S(c))->AsVariant(); };
        std::unique_ptr<TMov_VendaPedido> p(TBase::Create<TMov_VendaPedido>(this));
        auto *i = TBase::Create<TMov_VendaPedidoItem>(p.get());
        // Adds an item from the grid's current row to whichever order p is holding at that moment.
        // It also adds the quantity to the product's total, for the quote and the companies alike:
        // 4 left over and 6 placed make 10.
        const auto lItem = [&](double pQuantidade) {
            i->Incluir();
            i->Campo(S("FK_PRODUTO"))->SetAsVariant(FDtSet->FieldByName(S("FK_PRODUTO"))->AsVariant());
            i->Campo(S("QUANTIDADE"))->SetAsFloat(pQuantidade);
            i->Campo(S("VALOR_UNITARIO"))->SetAsFloat(FDtSet->FieldByName(S("VALOR_UNITARIO"))->AsFloat());
            i->Gravar();
            lInseridos[FDtSet->FieldByName(S("FK_PRODUTO"))->AsInteger()] += pQuantidade;
        };
        if (VerificarDistribuicao()) {
            if (!TPortaMensagem::Perguntar(S("Um ou mais produtos não foram distribuidos totalmente!\rSerá gerado um novo "
                                             "orçamento para eles!\rDeseja continuar?"),
                                           true)) {
                // Nothing has been written yet. The window stays open so the distribution can be
                // completed.
                t->Rollback();
                FDtSet->EnableControls();
                FechaTela = false;
                return;
            }
            p->Incluir();
            for (const char *c : {"FK_EMPRESA", "FK_CADASTRO", "FK_VENDEDOR"})
                p->Campo(S(c))->SetAsVariant(O(c));
            const Variant lTipo = b->GetLookup(Variant(8), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false);
            if (Vazio(lTipo))
                throw TExceptionValidacao(S("Não foi encontrado um tipo de pedido de orçamento!"));
            p->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
            for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
                const double lResto = FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat() - Colocado();
                if (Moeda(lResto) > 0)
                    lItem(lResto);
            }
            // There may be no item even here, because the check rounds the two amounts and the
            // loop rounds their difference. 1.00006 against 1.00004 gives 10001 against 10000, but
            // the difference rounds to 0. Such an empty quote is cancelled.
            if (!i->DtSet()->IsEmpty()) {
                p->Gravar();
                p->SendToDB();
                lMsg += S("\rEmpresa: ") + p->Campo(S("FK_EMPRESA"))->AsString() + S(" | Nro do Orçamento: ") +
                        p->Campo(S("NRO_PEDIDO"))->AsString();
            } else {
                p->Cancelar();
            }
        }
        for (qint32 e : FEmpresas) {
            // The same pair p and i serves every company. The emptiness test on i below counts on
            // no item of the previous order being left when a new one starts.
            p->LoadFromDBChildrens({Variant(0)});
            const quint8 lFinalidade = p->FOperacaoFinalidadePadrao;
            // Set before Incluir, so it is in force when the new order is created, and put back
            // once the order is sent or cancelled. Each round thus starts from the value p had of
            // its own.
            p->FOperacaoFinalidadePadrao = Vazio(O("FINALIDADE_NFE")) ? 255 : quint8(O("FINALIDADE_NFE").AsInteger());
            p->Incluir();
            p->Campo(S("FK_EMPRESA"))->SetAsInteger(e);
            for (const char *c : {"FK_CADASTRO", "FK_VENDEDOR", "FK_FATURA_PRAZO"})
                p->Campo(S(c))->SetAsVariant(O(c));
            for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
                const double q = FDtSet->FieldByName(Qtd(e))->AsFloat();
                if (q > 0)
                    lItem(q);
            }
            // A company that received no quantity gets no order: its record is cancelled and
            // leaves no line in the message.
            if (!i->DtSet()->IsEmpty()) {
                p->Gravar();
                p->SendToDB();
                p->FOperacaoFinalidadePadrao = lFinalidade;
                lMsg += S("\rEmpresa: ") + QString::number(e) + S(" | Nro do Pedido: ") + p->Campo(S("NRO_PEDIDO"))->AsString();
            } else {
                p->Cancelar();
                p->FOperacaoFinalidadePadrao = lFinalidade;
            }
        }
        t->Commit();
    } catch (...) {
        t->Rollback();
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->EnableControls();
    // The conversion reduces the quote by what was written: only what the commit kept.
    if (DtSetOtrEmp)
        for (auto it = lInseridos.cbegin(); it != lInseridos.cend(); ++it) {
            bool lAchou = false;
            for (DtSetOtrEmp->First(); !DtSetOtrEmp->Eof(); DtSetOtrEmp->Next())
                if (DtSetOtrEmp->FieldByName(S("FK_PRODUTO"))->AsInteger() == it.key()) {
                    lAchou = true;
                    break;
                }
            if (lAchou) {
                DtSetOtrEmp->Edit();
            } else {
                DtSetOtrEmp->Append();
                DtSetOtrEmp->FieldByName(S("FK_PRODUTO"))->SetAsInteger(it.key());
                DtSetOtrEmp->FieldByName(S("QUANTIDADE_INSERIDA"))->SetAsFloat(0);
            }
            DtSetOtrEmp->FieldByName(S("QUANTIDADE_INSERIDA"))
                ->SetAsFloat(DtSetOtrEmp->FieldByName(S("QUANTIDADE_INSERIDA"))->AsFloat() + it.value());
            DtSetOtrEmp->Post();
        }
    // Msg keeps its former value when no order or quote was written.
    if (!lMsg.isEmpty())
        Msg = lMsg;
}
