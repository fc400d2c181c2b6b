/*
 * Loads instalments with a query built from the filter fields, lets them be ticked and edited in a
 * temporary data set, and hands the ticked rows to one writer object inside a transaction. Opening
 * consumes the filter while building the SQL, then attaches the field handlers that keep SALDO and
 * the ticked total in step with each edit. The charge passes read DIAS_ATRASO, so the days-late
 * pass has to run before them. Execute then places credits and payment on the ticked rows, and
 * ExecuteRecalculoDasContas adds that payment to what was already paid and writes it. The
 * receivables descendant narrows the filter and counts the days late on opening.
 */
#include "financeiro/TSel_ContaParcelaBaixar.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TDtSetTemp.h"
#include "TLeituraSemGravar.h"
#include "TPZ_DataBase.h"
#include "TPZ_Date.h"
#include "TPZ_Numeric.h"
#include "financeiro/TOtr_ContaBaixar.h"
#include "financeiro/uT_Financeiro.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// The order is a contract: FieldOnChange and DataSetBeforePost address these amounts by position
// (1 fine, 2 interest, 4 discount, 6 paid), and FValores has one slot for each of the seven names.
const char *const kValores[] = {"VALOR_PARCELA", "VALOR_MULTA", "VALOR_JUROS", "ACRESCIMO_FINANCEIRO",
                                "VALOR_DESCONTO", "TAXA_FINANCEIRA", "VALOR_PAGO"};

// Display frozen for a pass over the rows, back on the first row afterwards.
class TPassagem {
public:
    explicit TPassagem(TDataSet *d) : FD(d) { FD->DisableControls(); }
    ~TPassagem()
    {
        // Moved while the controls are still disabled, so the display does not follow the cursor.
        // As a destructor, this also runs on an early return or an exception, which keeps each
        // disable paired with an enable.
        FD->First();
        FD->EnableControls();
    }

private:
    TDataSet *FD;
};

}  // namespace

TSel_ContaParcelaBaixar::TSel_ContaParcelaBaixar(TBaseOwner AOwner, TAbsDataBase *pBase) : TBaseSelecao(AOwner, pBase)
{
}

void TSel_ContaParcelaBaixar::AfterConstruction()
{
    TBaseSelecao::AfterConstruction();
    // Owned by the selection: it borrows the selection's transaction.
    FOtr_ContaBaixar = TBase::Create<TOtr_ContaBaixar>(this);
    LimpaFiltro();
}

// Zero or an empty text means "no condition". Agora, NCalcularJurosMulta and OnSomaChange are left
// alone, so they survive an opening, while the criteria have to be set again before each one.
void TSel_ContaParcelaBaixar::LimpaFiltro()
{
    Cadastro = ContaCorrente = IDParcela = IDConta = Empresa = NotaNro = 0;
    DataIni = DataFim = 0;
    DataTipo = 1;
    PedidoNro.clear();
    Documento.clear();
}

// Builds only the conditions whose criterion is set; with none set the text stays empty and
// RetornaSQL leaves out the "where". The order number must match exactly, while the document may
// match in part.
QString TSel_ContaParcelaBaixar::RetornaFiltro()
{
    QString f;
    const auto lNro = [&f](const char *pCampo, qint32 v) {
        if (v != 0)
            TPZ_DataBase::FiltraNro(f, S(pCampo), double(v), Igual);
    };
    lNro("CA.ID", Cadastro);
    lNro("CP.ID", IDParcela);
    lNro("CT.ID", IDConta);
    lNro("CP.FK_CONTA_CORRENTE", ContaCorrente);
    lNro("CT.FK_EMPRESA", Empresa);
    lNro("NT.NRO_NOTA", NotaNro);
    if (!PedidoNro.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("PED.NRO_PEDIDO"), PedidoNro, IgualA);
    if (!Documento.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("CT.DOCUMENTO"), Documento, Contem);
    // Both ends of the period are needed: with one alone, or a period that PeriodoValido refuses,
    // no date condition is added. The same holds for a DataTipo other than 0 or 1.
    if (DataIni != 0 && DataFim != 0 && TPZ_Date::PeriodoValido(DataIni, DataFim)) {
        if (DataTipo == 0)
            TPZ_DataBase::FiltraData(f, S("CT.DATA_EMISSAO"), DataIni, DataFim);
        else if (DataTipo == 1)
            TPZ_DataBase::FiltraData(f, S("CP.DATA_VENCIMENTO"), DataIni, DataFim);
    }
    return f;
}

// SALDO is worked out here for the first display and again in FieldOnChange after an edit, so the
// two formulas must change together. The coalesce calls keep one null amount from turning the
// whole sum null. The columns cast from 0 are only places for later passes to fill, and the LIDO_
// columns repeat the stored amounts under names the edits do not touch.
QString TSel_ContaParcelaBaixar::SQLColunas()
{
    return S(
        "CP.ID, CT.ORIGEM, NT.NRO_NOTA, PED.NRO_PEDIDO, PED.SEU_NRO_PEDIDO, CT.DOCUMENTO CONTA_DOCUMENTO,\r"
        "  CT.FK_EMPRESA ID_EMPRESA, CT.FK_CADASTRO ID_CLIENTE, CP.FK_CONTA, CP.FK_CONTA_CORRENTE, CP.STATUS,\r"
        "  CP.DOCUMENTO, CT.DATA_EMISSAO CONTA_EMISSAO, CP.DATA_VENCIMENTO, cast(CP.VALOR_PARCELA as double precision) VALOR_PARCELA,\r"
        "  CA.RAZAO_SOCIAL, cast(CP.VALOR_PAGO as double precision) VALOR_PAGO,\r"
        "  cast(CP.VALOR_DESCONTO as double precision) VALOR_DESCONTO, cast(CP.VALOR_MULTA as double precision) VALOR_MULTA,\r"
        "  cast(CP.VALOR_JUROS as double precision) VALOR_JUROS,\r"
        "  cast(CP.ACRESCIMO_FINANCEIRO as double precision) ACRESCIMO_FINANCEIRO,\r"
        "  cast(CP.TAXA_FINANCEIRA as double precision) TAXA_FINANCEIRA,\r"
        "  cast(coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0)\r"
        "    + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0)\r"
        "    + iif(CT.ORIGEM = 0, -1, 1) * coalesce(CP.TAXA_FINANCEIRA, 0) as double precision) VALOR_LIQUIDO,\r"
        "  cast(coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0)\r"
        "    + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0)\r"
        "    + iif(CT.ORIGEM = 0, -1, 1) * coalesce(CP.TAXA_FINANCEIRA, 0) - coalesce(CP.VALOR_PAGO, 0)\r"
        "    as double precision) SALDO,\r"
        "  cast(0 as integer) DIAS_ATRASO, cast(0 as integer) DIAS_ATRASO_UTIL,\r"
        "  cast(CC.MULTA_PERCENTUAL as double precision) MULTA_PERCENTUAL,\r"
        "  cast(CC.JUROS_PERCENTUAL as double precision) JUROS_PERCENTUAL,\r"
        "  cast(0 as double precision) VALOR_PAGAMENTO_FINANCEIRO, CP.NOSSO_NUMERO, CP.CODIGO_SOLICITACAO,\r"
        "  cast(0 as double precision) CREDITO_ACRES, cast(0 as double precision) CREDITO_DESC, CP.COBRANCA_TIPO,\r"
        "  PED.ID ID_PEDIDO, CA.ID CLIENTE_ID, CA.FANTASIA CLIENTE_FANTASIA, CA.RAZAO_SOCIAL CLIENTE_RAZAO,\r"
        "  cast(0 as integer) FLAG, Emp.RAZAO_SOCIAL LKP_RAZAO_EMPRESA, CP.TIPO_DESCONTO,\r"
        "  cast(CP.PERC_DESCONTO as double precision) PERC_DESCONTO, CP.DIAS_DESCONTO, CP.FK_SYS_CONFIG_PIX,\r"
        "  CPX.COB_MODALIDADE_JUROS, cast(CPX.COB_VALOR_PERC_JUROS as double precision) COB_VALOR_PERC_JUROS,\r"
        "  CPX.COB_MODALIDADE_MULTA, cast(CPX.COB_VALOR_PERC_MULTA as double precision) COB_VALOR_PERC_MULTA,\r"
        // What was stored when the rows were read, which the settlement compares with the row it takes.
        "  CP.VALOR_PAGO LIDO_PAGO, CP.VALOR_DESCONTO LIDO_DESCONTO, CP.VALOR_MULTA LIDO_MULTA,\r"
        "  CP.VALOR_JUROS LIDO_JUROS, CP.ACRESCIMO_FINANCEIRO LIDO_ACRESCIMO, CP.TAXA_FINANCEIRA LIDO_TAXA,\r"
        "  CP.STATUS LIDO_STATUS\r");
}

// The inner join drops an instalment that has no current account; the left joins keep one without
// customer, order, invoice or PIX charge. Each matching CONTA_PIX row yields a row, so the list
// counts on at most one per instalment.
QString TSel_ContaParcelaBaixar::SQLOrigem()
{
    return S(
        "from CONTA_PARCELA CP\r"
        "inner join CONTA CT on (CP.FK_CONTA = CT.ID)\r"
        "inner join CONTA_CORRENTE CC on (CC.ID = CP.FK_CONTA_CORRENTE)\r"
        "left join CADASTRO CA on (CT.FK_CADASTRO = CA.ID)\r"
        "left join PEDIDO Ped on (CT.FK_PEDIDO = Ped.ID)\r"
        "left join NOTA_FISCAL NT on (CT.FK_NOTA_FISCAL = NT.ID)\r"
        "left join CADASTRO Emp on (CT.FK_EMPRESA = Emp.ID)\r"
        "left join CONTA_PIX CPX on (CPX.FK_CONTA_PARCELA = CP.ID)");
}

// The filter text is taken before LimpaFiltro empties the criteria; in the other order each search
// would lose them. A second call therefore starts from cleared criteria. Both calls are virtual,
// so a descendant's own criteria are read and reset here too.
QString TSel_ContaParcelaBaixar::RetornaSQL()
{
    QString s = S("select ") + SQLColunas() + SQLOrigem();
    const QString f = RetornaFiltro();
    LimpaFiltro();
    if (!f.isEmpty())
        s += S(" where ") + f;
    // Execute walks the rows in this order, which is what makes the earliest due dates receive the
    // money first.
    s += S(" Order By CP.DATA_VENCIMENTO, CP.DOCUMENTO");
    SQL_Text = s;
    return s;
}

// Attaches the handlers after the load, when the fields exist. FindField with a test lets a
// descendant's query leave out a column without failing here.
void TSel_ContaParcelaBaixar::Ligar()
{
    TDtSetTemp *d = DtSet();
    for (const char *c : kValores)
        if (TField *f = d->FindField(S(c)))
            f->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    d->BeforePost = [this](TDataSet *ds) { DataSetBeforePost(ds); };
    // Only the displayed text is replaced; the field keeps its numeric code, which the filters and
    // passes go on using.
    for (const char *c : {"STATUS", "COBRANCA_TIPO", "TIPO_DESCONTO"})
        if (TField *f = d->FindField(S(c)))
            f->OnGetText = [](TField *Sender, QString &Text, bool) {
                const QString n = Sender->FieldName().toUpper();
                const QStringList &l = n == QLatin1String("STATUS")          ? FinanceiroTextos::ParcelaStatus()
                                       : n == QLatin1String("COBRANCA_TIPO") ? FinanceiroTextos::CobrancaTipo()
                                                                             : FinanceiroTextos::TipoDesconto();
                Text = FinanceiroTextos::TextoDoCodigo(l, Sender);
            };
}

void TSel_ContaParcelaBaixar::Abrir()
{
    FSomaValor = 0;
    if (OnSomaChange)
        OnSomaChange(this, 0);
    // The base's reset would clear the filter before the SQL reads it; LoadFromDB resets after.
    // Read only: a read-write commit syncs the disk, the slowest step of the selection on a busy server.
    LerSemGravar(Transaction(), [this] { LoadFromDB(); });
    Ligar();
}

// The base toggles the tick first, so the new state decides the sign. Ticking balances of 95 and
// 40 gives 95, then 135; unticking the first leaves 40.
void TSel_ContaParcelaBaixar::MarcaDesmarca()
{
    if (DtSet()->IsEmpty())
        return;
    TBaseSelecao::MarcaDesmarca();
    const double lSaldo = DtSet()->FieldByName(S("SALDO"))->AsFloat();
    FSomaValor += RegistroSelecionado() ? lSaldo : -lSaldo;
    if (OnSomaChange)
        OnSomaChange(this, FSomaValor);
}

// FSaldo doubles as the "already found" mark. The pointers are kept over later openings, so they
// count on the data set keeping its field objects.
void TSel_ContaParcelaBaixar::AcharCampos()
{
    if (FSaldo)
        return;
    TDtSetTemp *d = DtSet();
    FSaldo = d->FieldByName(S("SALDO"));
    FOrigem = d->FieldByName(S("ORIGEM"));
    for (int i = 0; i < 7; ++i)
        FValores[i] = d->FieldByName(S(kValores[i]));
}

void TSel_ContaParcelaBaixar::FieldOnChange(TField *Sender)
{
    if (FCalculando || Sender->IsNull() || DtSet()->Status() != DtSetSt_Browsing)
        return;
    AcharCampos();
    // kValores: parcela, multa, juros, acréscimo, desconto, taxa, pago.
    const auto v = [this](int i) { return FValores[i]->AsFloat(); };
    const bool lMarcado = RegistroSelecionado();
    // A ticked row's old balance leaves the total before SALDO is overwritten, and the new one
    // enters afterwards. Without this step the total would count both.
    if (lMarcado)
        FSomaValor -= FSaldo->AsFloat();
    // Everything but the fee, whose sign depends on ORIGEM. With instalment 200, fine 4, interest
    // 1.50, discount 5.50 and paid 50, b is 150; a fee of 10 then gives 140 when ORIGEM is 0 and
    // 160 otherwise.
    const double b = TPZ_Numeric::Arredondar(v(0) + v(1) + v(2) + v(3) - v(4) - v(6), CasasDecimaisGerais(), true);
    const double t = v(5);
    // SALDO is not among kValores, so writing it does not call this handler again.
    FSaldo->SetAsFloat(TPZ_Numeric::Arredondar(FOrigem->AsInteger() == 0 ? b - t : b + t, CasasDecimaisGerais(), true));
    if (lMarcado) {
        FSomaValor += FSaldo->AsFloat();
        if (OnSomaChange)
            OnSomaChange(this, FSomaValor);
    }
}

void TSel_ContaParcelaBaixar::DataSetBeforePost(TDataSet *)
{
    // Every row of a charges pass is posted: the fields are found once.
    AcharCampos();
    // Zero is accepted. Throwing before the post keeps the refused row out of the data set, and it
    // also ends any pass that was posting rows.
    if (FValores[2]->AsFloat() < 0 || FValores[1]->AsFloat() < 0)
        throw TExceptionValidacao(S("Não é possível inserir valores negativos para Juros/Multas !"));
    if (FValores[4]->AsFloat() < 0)
        throw TExceptionValidacao(S("Não é possível inserir valores negativos para Desconto !"));
}

void TSel_ContaParcelaBaixar::CalculaDiasEmAtraso()
{
    TDtSetTemp *d = DtSet();
    // Read once, so that all rows of the pass are measured against the same instant.
    const TDateTime lAgora = Agora != 0 ? Agora : Now();
    // The fields once per pass: ten thousand rows would look each up by name every time.
    TField *lVencimento = d->FieldByName(S("DATA_VENCIMENTO"));
    TField *lDias = d->FieldByName(S("DIAS_ATRASO"));
    TField *lDiasUteis = d->FieldByName(S("DIAS_ATRASO_UTIL"));
    TPassagem p(d);
    for (d->First(); !d->Eof(); d->Next()) {
        const TDateTime lVenc = lVencimento->AsDateTime();
        // Rows not yet due keep the zeros the query gave them. One due today at midnight gets past
        // this test once the day has begun, but both counts still come out as 0.
        if (lVenc >= lAgora)
            continue;
        // Whole weeks have five business days; only the rest is walked.
        const int lCorridos = int(DateOf(lAgora) - DateOf(lVenc));
        // Due Thursday the 1st and read on Tuesday the 13th: 12 days make one whole week, so 5.
        // The walk starts on Friday the 9th and adds that Friday, Monday and Tuesday, giving 8.
        // Holidays are not taken out.
        int lUteis = lCorridos / 7 * 5;
        for (TDateTime x = DateOf(lVenc) + 1 + lCorridos / 7 * 7; x <= lAgora; x += 1)
            if (DayOfTheWeek(x) < 6)
                ++lUteis;
        d->Edit();
        lDias->SetAsInteger(int(lAgora - lVenc));
        lDiasUteis->SetAsInteger(lUteis);
        d->Post();
    }
}

// Needs DIAS_ATRASO filled by CalculaDiasEmAtraso, as a row with 0 days is skipped. The fine is
// charged once and the interest per day: 200 at 2% and 0.1%, 10 days late, gives 4.00 and 2.00.
// Both are taken on the instalment's value, not on its balance.
void TSel_ContaParcelaBaixar::CalculaJurosMultaPadrao()
{
    TDtSetTemp *d = DtSet();
    TField *lPix = d->FieldByName(S("FK_SYS_CONFIG_PIX"));
    TField *lDias = d->FieldByName(S("DIAS_ATRASO"));
    TField *lValor = d->FieldByName(S("VALOR_PARCELA"));
    TField *m = d->FieldByName(S("VALOR_MULTA"));
    TField *j = d->FieldByName(S("VALOR_JUROS"));
    TField *lMultaPerc = d->FieldByName(S("MULTA_PERCENTUAL"));
    TField *lJurosPerc = d->FieldByName(S("JUROS_PERCENTUAL"));
    TPassagem p(d);
    for (d->First(); !d->Eof(); d->Next()) {
        // An instalment with a PIX configuration follows the terms of its own charge instead of
        // the current account's percentages. The call works on the current row, so the cursor must
        // not move before it.
        if (lPix->AsInteger() >= 1) {
            CalculaJurosMultaPix();
            continue;
        }
        const int n = lDias->AsInteger();
        if (n <= 0)
            continue;
        const double V = lValor->AsFloat();
        // Only an amount still at zero is worked out, so one stored or typed earlier is kept and a
        // repeated pass does not add the charge twice.
        const bool lMulta = m->AsFloat() == 0, lJuros = j->AsFloat() == 0;
        if (!lMulta && !lJuros)
            continue;
        d->Edit();
        if (lMulta)
            m->SetAsFloat(NCalcularJurosMulta ? 0 : TPZ_Numeric::Arredondar(lMultaPerc->AsFloat() * V * 0.01, 2, true));
        if (lJuros)
            j->SetAsFloat(NCalcularJurosMulta ? 0 : TPZ_Numeric::Arredondar(lJurosPerc->AsFloat() * V * n * 0.01, 2, true));
        d->Post();
    }
}

// Acts on the current row only and edits and posts it itself. Results are truncated to cents,
// where the standard calculation rounds: 1.239 becomes 1.23 here.
void TSel_ContaParcelaBaixar::CalculaJurosMultaPix()
{
    TDtSetTemp *d = DtSet();
    const int dd = d->FieldByName(S("DIAS_ATRASO"))->AsInteger();
    if (dd < 1)
        return;
    const int u = d->FieldByName(S("DIAS_ATRASO_UTIL"))->AsInteger();
    const double V = d->FieldByName(S("VALOR_PARCELA"))->AsFloat();
    TField *m = d->FieldByName(S("VALOR_MULTA"));
    TField *j = d->FieldByName(S("VALOR_JUROS"));
    d->Edit();
    if (m->AsFloat() == 0) {
        const double p = d->FieldByName(S("COB_VALOR_PERC_MULTA"))->AsFloat();
        const int lModo = d->FieldByName(S("COB_MODALIDADE_MULTA"))->AsInteger();
        if (NCalcularJurosMulta)
            m->SetAsFloat(0);
        else if (lModo == 0)
            m->SetAsFloat(TPZ_Numeric::Truncar(p, 2));
        else if (lModo == 1)
            m->SetAsFloat(TPZ_Numeric::Truncar(p * V * 0.01, 2));
    }
    if (j->AsFloat() == 0) {
        const double p = d->FieldByName(S("COB_VALOR_PERC_JUROS"))->AsFloat();
        // The modality is the index. The first four use calendar days and the last four business
        // days; each half holds an amount per day, a percentage per day, and a percentage spread
        // over 30 and 360 or 21 and 252 days. Index 2 with 3%, a value of 1000 and 15 days gives 3
        // * 1000 * 0.5 * 0.01 = 15.
        const double lJuros[] = {p * dd,         p * V * dd * 0.01,  p * V * (dd / 30.0) * 0.01, p * V * (dd / 360.0) * 0.01,
                                 p * u,          p * V * u * 0.01,   p * V * (u / 21.0) * 0.01,  p * V * (u / 252.0) * 0.01};
        // A null modality becomes -1 so that it is not taken for index 0; outside 0 to 7 the
        // interest stays at zero.
        const int lModo = d->FieldByName(S("COB_MODALIDADE_JUROS"))->IsNull() ? -1 : d->FieldByName(S("COB_MODALIDADE_JUROS"))->AsInteger();
        if (NCalcularJurosMulta)
            j->SetAsFloat(0);
        else if (lModo >= 0 && lModo < 8)
            j->SetAsFloat(TPZ_Numeric::Truncar(lJuros[lModo], 2));
    }
    d->Post();
}

// Three passes whose order matters: the surcharge raises the balance, the discount credit lowers
// it, and the payment is spread over what remains. The later passes rely on FieldOnChange having
// refreshed SALDO after the earlier edits.
void TSel_ContaParcelaBaixar::Execute(double pTotalPagamento, double pTotalCreditoAcrecimo, double pTotalCreditoDesconto)
{
    TDtSetTemp *d = DtSet();
    TPassagem p(d);
    const auto f = [d](const char *c) { return d->FieldByName(S(c)); };
    bool lPrimeira = true;
    for (d->First(); !d->Eof(); d->Next()) {
        if (!RegistroSelecionado())
            continue;
        d->Edit();
        // The whole surcharge goes to the first ticked row; the others get a zero that clears the
        // mark of an earlier run.
        if (lPrimeira) {
            f("ACRESCIMO_FINANCEIRO")->SetAsFloat(f("ACRESCIMO_FINANCEIRO")->AsFloat() + pTotalCreditoAcrecimo);
            f("CREDITO_ACRES")->SetAsFloat(pTotalCreditoAcrecimo);
            lPrimeira = false;
        } else {
            f("CREDITO_ACRES")->SetAsFloat(0);
        }
        d->Post();
    }
    double r = pTotalCreditoDesconto;
    for (d->First(); !d->Eof(); d->Next()) {
        if (!RegistroSelecionado())
            continue;
        // Read before the discount is written, because that write changes SALDO. With balances 100
        // and 50 and a credit of 120, the first row takes 100 and the second 20, leaving 0 and 30
        // for the payment pass.
        const double lSaldo = f("SALDO")->AsFloat();
        d->Edit();
        // The difference is rounded before the comparison, so a tiny binary remainder does not
        // make a fully covered row look short.
        if (TPZ_Numeric::ArredondarValor(r - lSaldo) >= 0) {
            r -= lSaldo;
            f("CREDITO_DESC")->SetAsFloat(lSaldo);
            f("VALOR_DESCONTO")->SetAsFloat(f("VALOR_DESCONTO")->AsFloat() + lSaldo);
        } else if (TPZ_Numeric::ArredondarValor(r) > 0) {
            f("VALOR_DESCONTO")->SetAsFloat(f("VALOR_DESCONTO")->AsFloat() + r);
            f("CREDITO_DESC")->SetAsFloat(r);
            r = 0;
        } else {
            // The credit is used up: the edit just opened is undone and the pass ends.
            d->Cancel();
            break;
        }
        d->Post();
    }
    // The payment goes to its own column, which does not alter SALDO. For balances 100, 50 and 70,
    // a payment of 120 gives 100, 20 and 0.
    r = pTotalPagamento;
    for (d->First(); !d->Eof(); d->Next()) {
        if (!RegistroSelecionado())
            continue;
        const double lSaldo = f("SALDO")->AsFloat();
        d->Edit();
        if (TPZ_Numeric::ArredondarValor(r - lSaldo) >= 0) {
            f("VALOR_PAGAMENTO_FINANCEIRO")->SetAsFloat(TPZ_Numeric::Arredondar(lSaldo, 2, true));
            r -= lSaldo;
            d->Post();
        } else if (TPZ_Numeric::ArredondarValor(r) > 0) {
            f("VALOR_PAGAMENTO_FINANCEIRO")->SetAsFloat(TPZ_Numeric::Arredondar(r, 2, true));
            r = 0;
            d->Post();
        } else {
            f("VALOR_PAGAMENTO_FINANCEIRO")->SetAsFloat(0);
            d->Post();
            // A row the money did not reach is unticked, which also takes its balance out of the
            // total. One that received a discount credit stays ticked, since that discount still
            // has to be written.
            if (f("CREDITO_DESC")->AsFloat() <= 0)
                MarcaDesmarca();
        }
    }
}

void TSel_ContaParcelaBaixar::ExecuteRecalculoDasContas()
{
    TDtSetTemp *d = DtSet();
    TPassagem p(d);
    const auto f = [d](const char *c) { return d->FieldByName(S(c)); };
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            if (!RegistroSelecionado())
                continue;
            // One writer serves all rows, so each of its inputs is set again for each row; a
            // setter left out could carry over the previous row's value.
            TOtr_ContaBaixar *b = FOtr_ContaBaixar;
            b->SetContaID(f("FK_CONTA")->AsInteger());
            b->SetContaParcelaID(f("ID")->AsInteger());
            b->SetDesconto(f("VALOR_DESCONTO")->AsFloat());
            b->SetMulta(f("VALOR_MULTA")->AsFloat());
            b->SetJuros(f("VALOR_JUROS")->AsFloat());
            b->SetAcrescimo(f("ACRESCIMO_FINANCEIRO")->AsFloat());
            b->SetTaxaFinanceira(f("TAXA_FINANCEIRA")->AsFloat());
            b->SetValorParcela(f("VALOR_PARCELA")->AsFloat());
            b->SetDiasAtraso(f("DIAS_ATRASO")->AsInteger());
            // The new paid total: 30 paid before plus 70 assigned by Execute gives 100. Execute
            // has to run first, otherwise the second part is still zero.
            b->SetValorPago(f("VALOR_PAGO")->AsFloat() + f("VALOR_PAGAMENTO_FINANCEIRO")->AsFloat());
            TOtr_ContaBaixar::TCarregado c;
            c.Pago = f("LIDO_PAGO")->AsFloat();
            c.Desconto = f("LIDO_DESCONTO")->AsFloat();
            c.Multa = f("LIDO_MULTA")->AsFloat();
            c.Juros = f("LIDO_JUROS")->AsFloat();
            c.Acrescimo = f("LIDO_ACRESCIMO")->AsFloat();
            c.Taxa = f("LIDO_TAXA")->AsFloat();
            c.Status = f("LIDO_STATUS")->AsInteger();
            b->SetCarregado(c);
            b->Execute();
        }
        // Reached only when all ticked rows were written. Any exception undoes them together and
        // goes on to the caller.
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

// The days late are filled at once because the charge passes depend on them; fine and interest
// still wait for an explicit call.
void TSel_CtaReceberBaixa::Abrir()
{
    TSel_ContaParcelaBaixar::Abrir();
    CalculaDiasEmAtraso();
}

void TSel_CtaReceberBaixa::LimpaFiltro()
{
    TSel_ContaParcelaBaixar::LimpaFiltro();
    TipoCobranca = 255;
}

// The ORIGEM condition is added whatever the criteria, so this list's query is never without a
// "where". A charge type from 0 to 5 adds its condition, while 255 or any other value leaves all
// types in.
QString TSel_CtaReceberBaixa::RetornaFiltro()
{
    QString f = TSel_ContaParcelaBaixar::RetornaFiltro();
    TPZ_DataBase::Filtro(f, S("CT.ORIGEM = 0"));
    if (TipoCobranca >= 0 && TipoCobranca <= 5)
        TPZ_DataBase::FiltraNro(f, S("CP.COBRANCA_TIPO"), double(TipoCobranca), Igual);
    return f;
}
