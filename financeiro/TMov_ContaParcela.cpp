/*
 * Manages the instalments of an account in three forms: live, cancelled and under renegotiation. A
 * field change recalculates the row's net value and balance, and DtSetCalcReg carries the row's
 * amounts into the owning account's totals. CancelaParcela moves a row to the cancelled table and
 * AtivarParcela moves it back, each in one transaction and through the same list of copied fields.
 * The renegotiation form loads unpaid rows only, ties percentages to amounts, and gathers due-date
 * changes with ValidarRegistroBoletoWs for EnviarRegistrosBoletoWs to send afterwards.
 */
#include "financeiro/TMov_ContaParcela.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "financeiro/TPortaFinanceiro.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TDtSetTemp.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "Exception.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "financeiro/TMov_Conta.h"
#include "TPZ_Numeric.h"
#include "financeiro/uT_Financeiro.h"
#include "uT_TipoComumException.h"

// Fields carried over on cancelling and on reactivating, so each must exist in both entities; the
// closing nullptr ends the copy loops. ID is left out, so the copy does not take over the old key.
// Order matters on reactivation, where each write can run FieldOnChange: VALOR_PARCELA must
// precede VALOR_DESCONTO, or a discount of 10 would be refused against an instalment still at 0.
const char *const kParcelaCamposCopiados[] = {
    "FK_CONTA", "FK_CONTA_CORRENTE", "DOCUMENTO", "NOSSO_NUMERO", "DATA_VENCIMENTO", "VALOR_PARCELA", "VALOR_PAGO",
    "STATUS", "COBRANCA_TIPO", "VALOR_DESCONTO", "VALOR_MULTA", "VALOR_JUROS", "DIAS_ATRASO", "ACRESCIMO_FINANCEIRO",
    "TAXA_FINANCEIRA", "CNAB_STATUS", "CNAB_TIPO_EMISSAO", "CNAB_ULTIMO_RETORNO", "CHK_CNAB_CONFIRMADO",
    "CHK_CNAB_REJEITADO", "CHK_CNAB_LIQUIDADO", "CHK_CNAB_BAIXADO", "CHK_CNAB_PROTESTADO", "STATUS_PIX",
    "FK_SYS_CONFIG_PIX", nullptr};

namespace {

// True when the field is any one of the named ones; lets a rule be stated for a group of fields.
bool Um(const TField *f, std::initializer_list<const char *> pNomes)
{
    for (const char *n : pNomes)
        if (EhCampo(f, n))
            return true;
    return false;
}

// Inputs of the row's calculations. The results VALOR_LIQUIDO, SALDO and VALOR_VINCULADO are not
// listed, so writing them does not call the handler again.
const char *const kOnChange[] = {"VALOR_PARCELA", "VALOR_PAGO", "VALOR_PAGO_VINC", "VALOR_JUROS",
                                 "VALOR_MULTA", "VALOR_DESCONTO", "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA",
                                 "DATA_VENCIMENTO", "ACRESCIMO_FINANCEIRO_VINC", "VALOR_DESCONTO_VINC"};
const char *const kDinheiro[] = {"VALOR_PARCELA", "VALOR_PAGO", "VALOR_PAGO_VINC", "VALOR_DESCONTO", "VALOR_MULTA",
                                 "VALOR_JUROS", "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA", "VALOR_VINCULADO"};

// The boleto or PIX status text, first rule that holds.
const char *kStatusBoleto =
    "  cast(case\r"
    "    when coalesce(CP.COBRANCA_TIPO, 0) not in (1, 5) then 'Não Gerado'\r"
    "    when CP.COBRANCA_TIPO = 5 and CP.STATUS_PIX = 0 then 'Aguardando'\r"
    "    when CP.COBRANCA_TIPO = 5 and CP.STATUS_PIX = 1 then 'Gerado'\r"
    "    when CP.COBRANCA_TIPO = 5 and CP.STATUS_PIX = 2 then 'Liquidado'\r"
    "    when CP.CHK_CNAB_PROTESTADO = 'S' then 'Protestado'\r"
    "    when CP.CHK_CNAB_BAIXADO = 'S' then 'Baixado'\r"
    "    when CP.CHK_CNAB_LIQUIDADO = 'S' then 'Liquidado'\r"
    "    when CP.CHK_CNAB_REJEITADO = 'S' then 'Rejeitado'\r"
    "    when CP.CHK_CNAB_CONFIRMADO = 'S' then 'Confirmado'\r"
    "    else '%1' end as varchar(80)) STATUS_BOLETO";

// Defines the calculated and joined fields the selects return beside the table's own columns. Live
// and cancelled instalments share it, and a field already defined is left alone.
void CamposDerivados(TAbsDtSet *d)
{
    const auto lCampo = [d](const char *pNome, TFieldType pTipo, int pTamanho = 0) {
        if (!d->FieldDefs().Find(S(pNome)))
            d->FieldDefs().Add(S(pNome), pTipo, pTamanho, false);
    };
    lCampo("LKP_CONTA_CORRENTE", ftString, 30);
    lCampo("VALOR_LIQUIDO", ftFloat);
    lCampo("VALOR_VINCULADO", ftFloat);
    lCampo("SALDO", ftFloat);
    lCampo("IDCNAB_LOTE", ftInteger);
    lCampo("STATUS_BOLETO", ftString, 80);
}

// Null means the field has no code list, and callers must handle that. The address of the returned
// list is kept past the call, so the FinanceiroTextos functions must return references to lists
// that outlive it.
const QStringList *ListaDoCampo(const TField *f)
{
    if (EhCampo(f, "COBRANCA_TIPO"))
        return &FinanceiroTextos::CobrancaTipo();
    if (EhCampo(f, "STATUS"))
        return &FinanceiroTextos::ParcelaStatus();
    if (EhCampo(f, "CNAB_STATUS"))
        return &FinanceiroTextos::CnabStatus();
    if (EhCampo(f, "CNAB_TIPO_EMISSAO"))
        return &FinanceiroTextos::CnabTipoEmissao();
    return nullptr;
}

// Hooks one pair of text handlers to the four coded fields. The names must match those
// ListaDoCampo knows, or a field would show its bare code.
void LigarTextos(TBaseSistema *e, const std::function<void(TField *, QString &, bool)> &pGet,
                 const std::function<void(TField *, const QString &)> &pSet)
{
    for (const char *c : {"COBRANCA_TIPO", "STATUS", "CNAB_STATUS", "CNAB_TIPO_EMISSAO"}) {
        TField *f = e->Campo(S(c));
        f->OnGetText = pGet;
        f->OnSetText = pSet;
    }
    e->Campo(S("COBRANCA_TIPO"))->SetAlignment(taLeftJustify);
    e->Campo(S("DATA_VENCIMENTO"))->SetEditMask(S("99/99/9999;1; "));
}

}  // namespace

// Null when the owner is not an account; rules that need account data then skip that part.
TMov_Conta *TMov_ContaParcela::Conta() const
{
    return dynamic_cast<TMov_Conta *>(Owner());
}

void TMov_ContaParcela::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_CONTA"), S("ID")});
    DefTabela().TableName = S("CONTA_PARCELA");
    DefTabela().Generator = S("GEN_CONTA_PARCELA");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CONTA");
    // Kept as text because the select uses it twice, once alone and once inside SALDO: SQL cannot
    // refer to the VALOR_LIQUIDO alias in the same select list. For a receivable, 100 with a fine
    // of 2, interest of 1, discount of 3 and fee of 4 gives 96; with 50 paid, SALDO is 46.
    const QString lLiquido = S(
        "coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0)\r"
        "  + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) + coalesce(CP.ACRESCIMO_FINANCEIRO_VINC, 0)\r"
        "  - coalesce(CP.VALOR_DESCONTO, 0) - coalesce(CP.VALOR_DESCONTO_VINC, 0)\r"
        "  + iif(C.ORIGEM = 0, -1, 1) * coalesce(CP.TAXA_FINANCEIRA, 0)");
    // CONTA is joined for ORIGEM, which sets the sign of the fee. IDCNAB_LOTE is the earliest
    // batch with STATUS 0 that holds the instalment. In the status text the order of the rules
    // decides: a row flagged both confirmed and settled shows "Liquidado", because that test comes
    // first. The %1 is the wording used when no rule matches, and it differs for cancelled rows.
    DefTabela().SQL_Select =
        S("select CP.*,\r  ") + lLiquido + S(" VALOR_LIQUIDO,\r  ") + lLiquido +
        S(" - coalesce(CP.VALOR_PAGO, 0) - coalesce(CP.VALOR_PAGO_VINC, 0) SALDO,\r"
          "  CC.DESCRICAO LKP_CONTA_CORRENTE,\r"
          "  coalesce(CP.VALOR_PAGO_VINC, 0) + coalesce(CP.VALOR_DESCONTO_VINC, 0) VALOR_VINCULADO,\r"
          "  (select first 1 L.ID from CNAB_LOTE L join CNAB_LOTE_ITEM LI on (LI.FK_CNAB_LOTE = L.ID)\r"
          "   where LI.FK_CONTA_PARCELA = CP.ID and L.STATUS = 0 order by L.DATA_HORA) IDCNAB_LOTE,\r") +
        S(kStatusBoleto).arg(S("Aguardando Envio/Retorno")) +
        S("\rfrom CONTA_PARCELA CP\r"
          "inner join CONTA C on (C.ID = CP.FK_CONTA)\r"
          "left join CONTA_CORRENTE CC on (CP.FK_CONTA_CORRENTE = CC.ID)\r"
          "where CP.FK_CONTA = :FK_CONTA\r"
          "order by CP.DATA_VENCIMENTO, CP.ID");
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("DESCRICAO"), S("FK_CONTA_CORRENTE"), S("LKP_CONTA_CORRENTE"), ftString,
              30, S("STATUS = 0"));
}

void TMov_ContaParcela::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) { CamposDerivados(d); };
}

void TMov_ContaParcela::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // The operator is reduced to a flag: Subtrai takes the row's amounts out of the account, and
    // any other operator adds them.
    DtSet()->OnCalcReg = [this](TOperadorMatematico op) { DtSetCalcReg(op == Subtrai); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *d, TRegStatus s) { DtSetAfterSendReg(d, int(s)); };
    for (const char *c : kOnChange)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    LigarTextos(
        this, [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); },
        [this](TField *f, const QString &t) { FieldSetText(f, t); });
    for (const char *c : kDinheiro)
        Campo(S(c))->SetDisplayFormat(S(",0.00"));
}

// Defaults for a row started by the user, skipped while rows load. The amounts start at 0 rather
// than null, and the flags at "N", since the status text tests them against "S".
void TMov_ContaParcela::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("COBRANCA_TIPO"))->SetAsInteger(CobTp_EmCarteira);
    Campo(S("STATUS"))->SetAsInteger(ParcSt_Aberto);
    Campo(S("DATA_VENCIMENTO"))->SetAsDateTime(Now());
    for (const char *c : {"VALOR_PARCELA", "VALOR_PAGO", "VALOR_PAGO_VINC", "VALOR_DESCONTO", "VALOR_MULTA",
                          "VALOR_JUROS", "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA", "VALOR_LIQUIDO", "SALDO"})
        Campo(S(c))->SetAsFloat(0);
    Campo(S("DIAS_ATRASO"))->SetAsInteger(0);
    Campo(S("CNAB_ULTIMO_RETORNO"))->SetAsInteger(0);
    for (const char *c : {"CHK_CNAB_CONFIRMADO", "CHK_CNAB_REJEITADO", "CHK_CNAB_LIQUIDADO", "CHK_CNAB_BAIXADO",
                          "CHK_CNAB_PROTESTADO"})
        Campo(S(c))->SetAsString(S("N"));
    // The link is set here only if the account already has its ID.
    if (TMov_Conta *c = Conta(); c && !c->Campo(S("ID"))->IsNull())
        Campo(S("FK_CONTA"))->SetAsInteger(c->Campo(S("ID"))->AsInteger());
}

// Applies the rules of one changed field, in order: default handling, blank to zero, limits, the
// lock on paid rows, then the derived values. A refused value leaves by exception before anything
// is derived from it.
void TMov_ContaParcela::FieldOnChange(TField *Sender)
{
    DtSet()->FieldOnChangeDefault(Sender);
    // FRestaurando is set while a refused value is being put back, so that write passes without
    // being checked.
    if (FRestaurando || DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    // A blank fee or surcharge becomes 0. The write may call this handler again, but the text is
    // no longer blank, so it does not repeat.
    if (Um(Sender, {"TAXA_FINANCEIRA", "ACRESCIMO_FINANCEIRO"}) && Sender->AsString().trimmed().isEmpty())
        Sender->SetAsFloat(0);
    if (EhCampo(Sender, "ACRESCIMO_FINANCEIRO") && Sender->AsFloat() < 0)
        throw TExceptionValidacao(S("O Acréscimo não pode ser negativo!"));
    if (EhCampo(Sender, "VALOR_DESCONTO")) {
        if (Sender->AsFloat() < 0)
            throw TExceptionValidacao(S("O Desconto não pode ser negativo!"));
        // Both sides are rounded because sums of doubles can fall short: 0.70 + 0.10 gives
        // slightly less than 0.80, and a discount of 0.80 would be refused. A discount equal to
        // the whole sum is accepted, and the fee plays no part in the limit.
        if (TPZ_Numeric::ArredondarValor(Sender->AsFloat()) >
            TPZ_Numeric::ArredondarValor(v("VALOR_PARCELA") + v("VALOR_JUROS") + v("VALOR_MULTA") + v("ACRESCIMO_FINANCEIRO")))
            throw TExceptionValidacao(S("Desconto excede o total da parcela!"));
    }
    // Once something has been paid, these four fields are locked: the old value goes back and the
    // exception tells the user. Without the flag, the restoring write would meet the same
    // condition and restore again without end.
    if (Um(Sender, {"DATA_VENCIMENTO", "VALOR_PARCELA", "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA"}) &&
        v("VALOR_PAGO") != 0) {
        FRestaurando = true;
        Sender->SetAsVariant(Sender->OldValue());
        FRestaurando = false;
        throw TExceptionValidacao(S("Só é possível editar os valores de uma parcela que ainda não foi\r"
                                    "parcialmente/totalmente liquidada!"));
    }
    if (Um(Sender, {"VALOR_PARCELA", "VALOR_PAGO", "VALOR_PAGO_VINC", "VALOR_JUROS", "VALOR_MULTA", "VALOR_DESCONTO",
                    "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA"})) {
        // Example: 100 with interest 2, fine 1 and discount 3 is 100. A fee of 4 makes it 96 under
        // a receivable and 104 under a payable, and 50 paid leaves 46 or 54. Without an owning
        // account the direction is unknown and the fee is not counted.
        double lLiquido = v("VALOR_PARCELA") + v("VALOR_JUROS") + v("VALOR_MULTA") - v("VALOR_DESCONTO") +
                          v("ACRESCIMO_FINANCEIRO");
        if (TMov_Conta *c = Conta())
            lLiquido += c->Campo(S("ORIGEM"))->AsInteger() != 0 ? v("TAXA_FINANCEIRA") : -v("TAXA_FINANCEIRA");
        Campo(S("VALOR_LIQUIDO"))->SetAsFloat(lLiquido);
        Campo(S("SALDO"))->SetAsFloat(lLiquido - v("VALOR_PAGO") - v("VALOR_PAGO_VINC"));
    }
    if (Um(Sender, {"VALOR_PAGO_VINC", "VALOR_DESCONTO_VINC", "ACRESCIMO_FINANCEIRO_VINC"}))
        Campo(S("VALOR_VINCULADO"))
            ->SetAsFloat(v("VALOR_PAGO_VINC") + v("VALOR_DESCONTO_VINC") + v("ACRESCIMO_FINANCEIRO_VINC"));
}

// Checks the due date, the value and the bank account before a row is posted; deletions and
// loading are exempt.
void TMov_ContaParcela::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lVenc = Campo(S("DATA_VENCIMENTO"));
    int a = 0, m = 0, d = 0;
    // A null date is not decoded. The year then stays 0, and the test below names the null case as
    // well. Years 1900 and 2100 are both accepted.
    if (!lVenc->IsNull())
        DecodeDate(lVenc->AsDateTime(), a, m, d);
    ExigirCampo(!(lVenc->IsNull() || a < 1900 || a > 2100), lVenc, S("Data de Vencimento Invalida!"));
    ExigirCampo(Campo(S("VALOR_PARCELA"))->AsFloat() > 0, Campo(S("VALOR_PARCELA")),
                S("O Valor da Parcela não pode ser 0!"));
    ExigirCampo(Campo(S("FK_CONTA_CORRENTE"))->AsInteger() > 0, Campo(S("FK_CONTA_CORRENTE")),
                S("Conta Corrente Invalida!"));
}

// Moves the account's totals by the amounts of this row instead of summing all rows again.
// Example: TOTAL_JUROS is 10 and the row's interest goes from 2 to 5; taking the old row out gives
// 8 and adding the new one gives 13. TOTAL_NOMINAL is not touched here; the renegotiation form
// adds it.
void TMov_ContaParcela::DtSetCalcReg(bool pRemover)
{
    TMov_Conta *c = Conta();
    // Both datasets must be past loading: the stored account totals already include the loaded
    // rows, and adding them again would double the figures.
    if (!c || DtSet()->Status() != DtSetSt_Browsing || c->DtSet()->Status() != DtSetSt_Browsing)
        return;
    TAbsDtSet *d = c->DtSet();
    // Fields can only be written in edit or insert state, and an edit the user already has open is
    // left as it is.
    if (d->State() != dsEdit && d->State() != dsInsert)
        c->Editar();
    const double s = pRemover ? -1 : 1;
    const struct {
        const char *Conta, *Parcela;
    } kPares[] = {{"TOTAL_ACRESCIMO", "ACRESCIMO_FINANCEIRO"},
                  {"TOTAL_TAXA_FINANCEIRA", "TAXA_FINANCEIRA"},
                  {"TOTAL_DESCONTO", "VALOR_DESCONTO"},
                  {"TOTAL_MULTA", "VALOR_MULTA"},
                  {"TOTAL_JUROS", "VALOR_JUROS"}};
    for (const auto &p : kPares) {
        TField *t = c->Campo(S(p.Conta));
        // Rounding at each step keeps floating-point residue from building up over many edits.
        t->SetAsFloat(TPZ_Numeric::ArredondarValor(t->AsFloat() + s * Campo(S(p.Parcela))->AsFloat()));
    }
}

// Passes the account's payment term to its order whenever an instalment is inserted or edited, so
// sending several instalments repeats the same update. Accounts without an order are left out.
void TMov_ContaParcela::DtSetAfterSendReg(TAbsDtSet *, int pRegStatus)
{
    TMov_Conta *c = Conta();
    if (!c || (pRegStatus != RegSt_Inserting && pRegStatus != RegSt_Editing) || c->Campo(S("FK_PEDIDO"))->IsNull())
        return;
    DefTabela().DataBase->ExecuteSQL(Transaction(), S("update PEDIDO set FK_FATURA_PRAZO = :FK_FATURA_PRAZO where ID = :ID"),
                                     {c->Campo(S("FK_FATURA_PRAZO"))->AsVariant(), c->Campo(S("FK_PEDIDO"))->AsVariant()});
}

void TMov_ContaParcela::FieldGetText(TField *Sender, QString &Text, bool)
{
    const QStringList *l = ListaDoCampo(Sender);
    Text = l ? FinanceiroTextos::TextoDoCodigo(*l, Sender) : Sender->AsString();
}

void TMov_ContaParcela::FieldSetText(TField *Sender, const QString &Text)
{
    if (const QStringList *l = ListaDoCampo(Sender))
        FinanceiroTextos::CodigoDoTexto(*l, Sender, Text);
}

// Adds up one field over the rows held in the dataset, including posted ones not yet sent. The
// cursor is left past the last row, so anyone who needs the current row must reposition. Controls
// are disabled so bound grids do not scroll along.
double TMov_ContaParcela::Soma(const char *pCampo)
{
    TAbsDtSet *d = DtSet();
    double r = 0;
    d->DisableControls();
    d->First();
    while (!d->Eof()) {
        r += Campo(S(pCampo))->AsFloat();
        d->Next();
    }
    d->EnableControls();
    return r;
}

double TMov_ContaParcela::SomaParcelas()
{
    return Soma("VALOR_PARCELA");
}

double TMov_ContaParcela::SomaAcrescimo()
{
    return Soma("ACRESCIMO_FINANCEIRO");
}

double TMov_ContaParcela::SomaTaxaFinanceira()
{
    return Soma("TAXA_FINANCEIRA");
}

// Checks the current row only, and an equal value passes: with a nominal total of 100, a fee of
// 100 is accepted and 100.01 is not. The caller has to invoke it, as posting does not.
void TMov_ContaParcela::ValidaTaxaFinanceira()
{
    TMov_Conta *c = Conta();
    if (c && Campo(S("TAXA_FINANCEIRA"))->AsFloat() > c->Campo(S("TOTAL_NOMINAL"))->AsFloat())
        throw TExceptionValidacao(S("Não é possível inserir o valor de taxa maior que o valor da conta!"));
}

// Cancels the current instalment in stages: refuse by the values in the row, refuse by the batches
// in the database, ask for a reason, then move the row to the cancelled table. Nothing is written
// before the last stage, so a refusal or a cancelled prompt leaves the data unchanged.
void TMov_ContaParcela::CancelaParcela()
{
    // Read at the start because the batch counts need it and the cancelled row keeps it as
    // FK_CONTA_PARCELA.
    const Variant lId = Campo(S("ID"))->AsVariant();
    TAbsDataBase *b = DefTabela().DataBase;
    // Runs a counting query for this instalment inside the transaction that is open at the time;
    // no row counts as 0.
    const auto lContar = [&](const char *pSQL) {
        TAbsQuery q(Transaction());
        q.SQL().SetText(S(pSQL));
        q.ParamByName(S("ID")).SetValue(lId);
        q.Open();
        const int n = q.Eof() ? 0 : q.Field(0).AsInteger();
        q.Close();
        return n;
    };
    if (Campo(S("VALOR_VINCULADO"))->AsFloat() > 0)
        throw TExceptionValidacao(S("Esta parcela não pode ser cancelada, pois possui valor vinculado pendente."));
    if (Campo(S("VALOR_PAGO"))->AsFloat() > 0)
        throw TExceptionValidacao(S("Esta parcela não pode ser cancelada, pois já possui pagamento."));
    // A short transaction for the two reads, closed before the prompt so that none stays open
    // while the user types.
    Transaction()->StartTransaction();
    int lEmLote = 0, lBaixaPedida = 0;
    try {
        lEmLote = lContar("select count(*) from CNAB_LOTE_ITEM LI join CNAB_LOTE L on (L.ID = LI.FK_CNAB_LOTE) "
                          "where LI.FK_CONTA_PARCELA = :ID and L.STATUS = 0");
        lBaixaPedida = lContar("select count(*) from CNAB_LOTE_ALTERACAO A where A.FK_CONTA_PARCELA = :ID and A.TIPO = 2");
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    // An instalment in a batch with STATUS 0 can be cancelled only if an alteration of TIPO 2
    // exists for it: counts of 1 and 0 are refused, 1 and 1 pass.
    if (lEmLote > 0 && lBaixaPedida == 0)
        throw TExceptionValidacao(S("Esta parcela nao pode ser cancelada, pois possui CNAB gerado."));
    QString lJustificativa;
    // With no prompt connected the operation ends as if the user had declined, since a reason is
    // mandatory.
    if (!OnPedirTexto || !OnPedirTexto(S("Justificativa do Cancelamento"), S("Justificativa :"), lJustificativa))
        throw TExceptionValidacao(S("Operação Cancelada!"));
    lJustificativa = lJustificativa.toUpper();
    // 14 characters are refused and 15 accepted.
    if (lJustificativa.length() < 15)
        throw TExceptionValidacao(S("Justificativa inválida. Necessário ao menos 15 caracteres."));
    TMov_Conta *c = Conta();
    if (!c)
        return;
    // Both moves in one transaction: the row is never on both sides nor lost.
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        auto *lCancelada = TBase::Create<TMov_ContaParcela_Cancelada>(c);
        lCancelada->Incluir();
        // The bare values are copied after Incluir, so they replace any default the new row
        // received.
        for (int i = 0; kParcelaCamposCopiados[i]; ++i)
            lCancelada->Campo(S(kParcelaCamposCopiados[i]))->SetAsVariant(Campo(S(kParcelaCamposCopiados[i]))->AsVariant());
        lCancelada->Campo(S("FK_CONTA_PARCELA"))->SetAsVariant(lId);
        if (DadosGerais && DadosGerais->UsuarioAtual())
            lCancelada->Campo(S("FK_USUARIO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
        lCancelada->Campo(S("DATA_HORA"))->SetAsDateTime(b->GetDateTime());
        lCancelada->Campo(S("JUSTIFICATIVA"))->SetAsString(lJustificativa);
        lCancelada->Gravar();
        lCancelada->SendToDB();
        // The live row is removed only after the cancelled copy has been sent. An exception in
        // either step reaches the rollback, which undoes both writes in the database.
        Excluir();
        SendToDB();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

void TMov_ContaParcela_Cancelada::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_CONTA"), S("ID")});
    DefTabela().TableName = S("CONTA_PARCELA_CANCELADA");
    DefTabela().Generator = S("GEN_CONTA_PARCELA_CANCELADA");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CONTA");
    // Same signs as the live formula, without the linked surcharge and discount.
    const QString lLiquido = S(
        "coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0)\r"
        "  + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0)\r"
        "  + iif(C.ORIGEM = 0, -1, 1) * coalesce(CP.TAXA_FINANCEIRA, 0)");
    // The batch is found by the key the instalment had before it was cancelled.
    DefTabela().SQL_Select =
        S("select CP.*,\r  ") + lLiquido + S(" VALOR_LIQUIDO,\r  ") + lLiquido +
        S(" - coalesce(CP.VALOR_PAGO, 0) SALDO,\r"
          "  CC.DESCRICAO LKP_CONTA_CORRENTE, US.NOME LKP_USUARIO,\r"
          "  (select first 1 L.ID from CNAB_LOTE L join CNAB_LOTE_ITEM LI on (LI.FK_CNAB_LOTE = L.ID)\r"
          "   where LI.FK_CONTA_PARCELA = CP.FK_CONTA_PARCELA order by L.DATA_HORA) IDCNAB_LOTE,\r") +
        S(kStatusBoleto).arg(S("Aguardando Retorno")) +
        S("\rfrom CONTA_PARCELA_CANCELADA CP\r"
          "inner join CONTA C on (C.ID = CP.FK_CONTA)\r"
          "left join CONTA_CORRENTE CC on (CP.FK_CONTA_CORRENTE = CC.ID)\r"
          "inner join SYS_USUARIO US on (US.ID = CP.FK_USUARIO)\r"
          "where CP.FK_CONTA = :FK_CONTA\r"
          "order by CP.DATA_VENCIMENTO");
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("DESCRICAO"), S("FK_CONTA_CORRENTE"), S("LKP_CONTA_CORRENTE"), ftString,
              30);
    // The select joins the user with an inner join, so a cancelled row appears only if its
    // FK_USUARIO points to an existing user.
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO"), S("LKP_USUARIO"), ftString, 300);
}

// Adds the user name to the shared derived fields; only cancelled rows have it.
void TMov_ContaParcela_Cancelada::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        CamposDerivados(d);
        if (!d->FieldDefs().Find(S("LKP_USUARIO")))
            d->FieldDefs().Add(S("LKP_USUARIO"), ftString, 300, false);
    };
}

// Attaches text handlers and number formats but none of the live instalment's value rules, so the
// amounts copied in by CancelaParcela are not recalculated or refused.
void TMov_ContaParcela_Cancelada::CreateAfter()
{
    TBaseSistema::CreateAfter();
    LigarTextos(
        this,
        [](TField *f, QString &t, bool) {
            const QStringList *l = ListaDoCampo(f);
            t = l ? FinanceiroTextos::TextoDoCodigo(*l, f) : f->AsString();
        },
        [](TField *f, const QString &t) {
            if (const QStringList *l = ListaDoCampo(f))
                FinanceiroTextos::CodigoDoTexto(*l, f, t);
        });
    for (const char *c : {"VALOR_PARCELA", "VALOR_PAGO", "VALOR_DESCONTO", "VALOR_MULTA", "VALOR_JUROS",
                          "ACRESCIMO_FINANCEIRO", "TAXA_FINANCEIRA"})
        Campo(S(c))->SetDisplayFormat(S(",0.00"));
}

// Turns the current cancelled row back into a live instalment. The instalment entity is temporary
// and is destroyed on leaving, after its row has been sent. Since ID is not among the copied
// fields, the instalment does not return under its former key.
void TMov_ContaParcela_Cancelada::AtivarParcela()
{
    auto *c = dynamic_cast<TMov_Conta *>(Owner());
    if (!c || DtSet()->IsEmpty())
        return;
    std::unique_ptr<TMov_ContaParcela> p(TBase::Create<TMov_ContaParcela>(c));
    p->Incluir();
    // The copied values overwrite the defaults of a new instalment, including the due date, which
    // would otherwise be the current moment.
    for (int i = 0; kParcelaCamposCopiados[i]; ++i)
        p->Campo(S(kParcelaCamposCopiados[i]))->SetAsVariant(Campo(S(kParcelaCamposCopiados[i]))->AsVariant());
    p->Gravar();
    TAbsTransaction *t = Transaction();
    // The insert and the removal of the cancelled row share one transaction, so the instalment
    // cannot end up in both tables or in neither.
    t->StartTransaction();
    try {
        p->SendToDB();
        Excluir();
        SendToDB();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}

// Keeps the table, keys and lookup of the live instalment and replaces only the select. Rows with
// any paid or linked paid value are filtered out, so only untouched instalments can be
// renegotiated. DATA_VENCIMENTO is selected a second time as DATA_VENCIMENTO_ORIGINAL, which
// ValidarRegistroBoletoWs compares with the edited date.
void TMov_ContaParcela_Renegociacao::CreateBefore()
{
    TMov_ContaParcela::CreateBefore();
    // The fee is always subtracted here, because CONTA is not joined and ORIGEM is not consulted;
    // FieldOnChange of this class does the same.
    const QString lLiquido = S(
        "coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0)\r"
        "  + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0) - coalesce(CP.TAXA_FINANCEIRA, 0)");
    // A value of 0 shows 0 in both percentages rather than dividing by it.
    DefTabela().SQL_Select =
        S("select CP.*,\r  ") + lLiquido + S(" VALOR_LIQUIDO,\r  ") + lLiquido +
        S(" - coalesce(CP.VALOR_PAGO, 0) SALDO,\r"
          "  CC.DESCRICAO LKP_CONTA_CORRENTE, L.ID IDCNAB_LOTE,\r"
          "  coalesce(CP.VALOR_PAGO_VINC, 0) + coalesce(CP.VALOR_DESCONTO_VINC, 0) + coalesce(CP.ACRESCIMO_FINANCEIRO_VINC, 0) "
          "VALOR_VINCULADO,\r"
          "  (select first 1 W.ID from CNAB_WS W where W.FK_CONTA_PARCELA = CP.ID) IDCNAB_WS,\r"
          "  CP.DATA_VENCIMENTO DATA_VENCIMENTO_ORIGINAL,\r"
          "  cast(iif(coalesce(CP.VALOR_PARCELA, 0) = 0, 0, round(CP.ACRESCIMO_FINANCEIRO * 100 / CP.VALOR_PARCELA, 2)) "
          "as double precision) PERCENTUAL_ACRESCIMO,\r"
          "  cast(iif(coalesce(CP.VALOR_PARCELA, 0) = 0, 0, round(CP.VALOR_DESCONTO * 100 / CP.VALOR_PARCELA, 2)) "
          "as double precision) PERCENTUAL_DESCONTO,\r"
          "  cast('' as varchar(80)) STATUS_BOLETO\r"
          "from CONTA_PARCELA CP\r"
          "left join CONTA_CORRENTE CC on (CP.FK_CONTA_CORRENTE = CC.ID)\r"
          "left join (select LI.FK_CONTA_PARCELA, max(LI.FK_CNAB_LOTE) ID from CNAB_LOTE_ITEM LI group by LI.FK_CONTA_PARCELA) L "
          "on (L.FK_CONTA_PARCELA = CP.ID)\r"
          "where CP.FK_CONTA = :FK_CONTA and coalesce(CP.VALOR_PAGO, 0) = 0 and coalesce(CP.VALOR_PAGO_VINC, 0) = 0\r"
          "order by CP.DATA_VENCIMENTO, CP.ID");
}

void TMov_ContaParcela_Renegociacao::CreateDtSet()
{
    TMov_ContaParcela::CreateDtSet();
    // The base handler is saved and called inside the new one. Replacing it outright would lose
    // the fields added by CamposDerivados.
    const auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        for (const char *c : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftFloat, 0, false);
        if (!d->FieldDefs().Find(S("DATA_VENCIMENTO_ORIGINAL")))
            d->FieldDefs().Add(S("DATA_VENCIMENTO_ORIGINAL"), ftDateTime, 0, false);
        if (!d->FieldDefs().Find(S("IDCNAB_WS")))
            d->FieldDefs().Add(S("IDCNAB_WS"), ftInteger, 0, false);
    };
}

void TMov_ContaParcela_Renegociacao::CreateAfter()
{
    TMov_ContaParcela::CreateAfter();
    // Rows come from loading only.
    DtSet()->BeforeInsert = [this](TDataSet *) {
        // Any insert outside loading is stopped by an EAbort with an empty message, so the user
        // cannot add instalments to the set under renegotiation.
        if (DtSet()->Status() != DtSetSt_Loading)
            throw EAbort(QString());
    };
    for (const char *c : {"PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

// Adds two-way links between percentages and amounts to the live instalment's rules. FAjustando
// marks writes made by this method itself; without it, an amount would rewrite its percentage and
// the percentage the amount, without end.
void TMov_ContaParcela_Renegociacao::FieldOnChange(TField *Sender)
{
    if (FAjustando)
        return;
    TMov_ContaParcela::FieldOnChange(Sender);
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    // Writes one field with the guard raised. It is lowered on exceptions too, since a guard left
    // raised would silence every later change to the row.
    const auto lPor = [&](const char *c, double x) {
        FAjustando = true;
        try {
            Campo(S(c))->SetAsFloat(x);
        } catch (...) {
            FAjustando = false;
            throw;
        }
        FAjustando = false;
    };
    const double V = v("VALOR_PARCELA");
    const bool lValor = EhCampo(Sender, "VALOR_PARCELA");
    // Changing VALOR_PARCELA keeps the percentage and moves the amount: from 200 to 300 at 5
    // percent, the surcharge goes from 10 to 15 and the next step finds 15 * 100 / 300 = 5 again.
    // Typing a surcharge of 30 on 200 gives 15 percent. A value of 0 sets both to 0 and avoids the
    // division.
    if (lValor || EhCampo(Sender, "PERCENTUAL_ACRESCIMO"))
        lPor("ACRESCIMO_FINANCEIRO", V != 0 ? V * v("PERCENTUAL_ACRESCIMO") / 100 : 0);
    if (lValor || EhCampo(Sender, "ACRESCIMO_FINANCEIRO"))
        lPor("PERCENTUAL_ACRESCIMO", V != 0 ? v("ACRESCIMO_FINANCEIRO") * 100 / V : 0);
    if (lValor || EhCampo(Sender, "PERCENTUAL_DESCONTO")) {
        // The field is reset before the exception so the refused percentage does not stay in the
        // row. Exactly 100 is accepted here.
        if (v("PERCENTUAL_DESCONTO") > 100) {
            lPor("PERCENTUAL_DESCONTO", 0);
            throw TExceptionValidacao(S("Desconto não pode ser maior que 100%!"));
        }
        lPor("VALOR_DESCONTO", V != 0 ? V * v("PERCENTUAL_DESCONTO") / 100 : 0);
    }
    if (lValor || EhCampo(Sender, "VALOR_DESCONTO")) {
        // Stricter than the base limit, which also counts interest, fine and surcharge. With a
        // value of 100 and a fine of 20, a discount of 110 passes the base limit of 120 but is 110
        // percent here and is refused.
        const double p = V != 0 ? v("VALOR_DESCONTO") * 100 / V : 0;
        if (p > 100) {
            lPor("VALOR_DESCONTO", 0);
            throw TExceptionValidacao(S("Desconto não pode ser maior que 100%!"));
        }
        lPor("PERCENTUAL_DESCONTO", p);
    }
    if (Um(Sender, {"PERCENTUAL_ACRESCIMO", "ACRESCIMO_FINANCEIRO", "PERCENTUAL_DESCONTO", "VALOR_DESCONTO",
                    "VALOR_PARCELA"})) {
        // Calculated again after the base did so, because the amounts written under the guard did
        // not pass through the base rules. Example: 200 with a 5 percent surcharge and a 10
        // percent discount is 200 - 20 + 10 = 190.
        const double lLiquido = v("VALOR_PARCELA") + v("VALOR_JUROS") + v("VALOR_MULTA") - v("VALOR_DESCONTO") -
                                v("TAXA_FINANCEIRA") + v("ACRESCIMO_FINANCEIRO");
        FAjustando = true;
        Campo(S("VALOR_LIQUIDO"))->SetAsFloat(lLiquido);
        Campo(S("SALDO"))->SetAsFloat(lLiquido - v("VALOR_PAGO"));
        FAjustando = false;
    }
}

// Takes the place of the live instalment's checks. Surcharge and discount may be 0 but not null or
// negative, while the value itself must be above 0.
void TMov_ContaParcela_Renegociacao::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    TField *lVenc = Campo(S("DATA_VENCIMENTO"));
    int a = 0, m = 0, d = 0;
    if (!lVenc->IsNull())
        DecodeDate(lVenc->AsDateTime(), a, m, d);
    ExigirCampo(!(lVenc->IsNull() || a < 1900 || a > 2100), lVenc, S("Data de Vencimento Invalida!"));
    ExigirCampo(Campo(S("FK_CONTA_CORRENTE"))->AsInteger() > 0, Campo(S("FK_CONTA_CORRENTE")),
                S("Conta Corrente Invalida!"));
    for (const char *c : {"VALOR_PARCELA", "VALOR_DESCONTO", "ACRESCIMO_FINANCEIRO"})
        ExigirCampo(!(Campo(S(c))->IsNull() || Campo(S(c))->AsFloat() < 0), Campo(S(c)),
                    S("Não é permitido valores nulos e negativos"));
    if (Campo(S("VALOR_PARCELA"))->AsFloat() == 0)
        throw TExceptionValidacao(S("Valor da parcela não pode ser zero!"));
    // Catches a discount that consumes the whole amount: 100 with a discount of 100 and nothing
    // else passes the percentage limit but leaves nothing to collect.
    if (Campo(S("VALOR_LIQUIDO"))->AsFloat() == 0)
        throw TExceptionValidacao(S("Valor à receber não pode ser zero!"));
}

// Adds the instalment value to the amounts the base carries over. Example: with TOTAL_NOMINAL at
// 300, a row going from 100 to 150 takes it to 200 and then to 350.
void TMov_ContaParcela_Renegociacao::DtSetCalcReg(bool pRemover)
{
    TMov_ContaParcela::DtSetCalcReg(pRemover);
    TMov_Conta *c = Conta();
    if (!c || DtSet()->Status() != DtSetSt_Browsing || c->DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (c->DtSet()->State() != dsEdit && c->DtSet()->State() != dsInsert)
        c->Editar();
    TField *t = c->Campo(S("TOTAL_NOMINAL"));
    t->SetAsFloat(TPZ_Numeric::ArredondarValor(t->AsFloat() + (pRemover ? -1 : 1) * Campo(S("VALOR_PARCELA"))->AsFloat()));
}

// Collects the instalments whose due date was changed and that have a CNAB_WS entry. It must run
// before the rows are sent, because it sets their record status for that send, and before
// EnviarRegistrosBoletoWs, which reads the list. The list is emptied first, so a second run does
// not repeat entries.
void TMov_ContaParcela_Renegociacao::ValidarRegistroBoletoWs()
{
    FListaAlteracoes.clear();
    TAbsDtSet *d = DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        // A null or zero IDCNAB_WS means the instalment has no such entry, so its new date follows
        // the normal save.
        if (Campo(S("IDCNAB_WS"))->AsInteger() == 0 ||
            Campo(S("DATA_VENCIMENTO"))->AsDateTime() == Campo(S("DATA_VENCIMENTO_ORIGINAL"))->AsDateTime())
            continue;
        Editar();
        // Unchanged for the send: the table keeps the registered date until the bank moves it.
        d->FieldByName(QLatin1String(TDtSetTemp::CampoRegSt))->SetAsInteger(RegSt_Browsing);
        FListaAlteracoes.append({Campo(S("ID"))->AsInteger(), Campo(S("DATA_VENCIMENTO"))->AsDateTime()});
        Gravar();
    }
    d->First();
}

// Sends each collected due date on its own. A failure is noted with the instalment's id and the
// loop goes on, so one refusal does not hold back the others. The list is not cleared, so calling
// again without ValidarRegistroBoletoWs sends the same changes again.
void TMov_ContaParcela_Renegociacao::EnviarRegistrosBoletoWs()
{
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    QStringList lErros;
    for (const TRecAlteracoes &a : std::as_const(FListaAlteracoes)) {
        const QString lParcela = S("Parcela: ") + QString::number(a.Id) + S(" | ");
        try {
            // Thrown inside the try on purpose of the per-row report: without a connected
            // function, each instalment gets its own line in the log instead of the loop ending.
            if (!p.AlterarVencimentoBoletoWs)
                throw TExceptionRecursoNaoDisponivel(S("Instruções de boleto não disponíveis nesta instalação."));
            // An empty text means success; any other text is the error message.
            const QString lErro = p.AlterarVencimentoBoletoWs(a.Id, a.Data);
            if (!lErro.isEmpty())
                lErros << lParcela + lErro;
        } catch (const Exception &e) {
            lErros << lParcela + e.Message();
        } catch (const std::exception &e) {
            lErros << lParcela + QString::fromUtf8(e.what());
        }
    }
    // The errors are shown together at the end, and only if a log function is connected; they are
    // not returned to the caller.
    if (!lErros.isEmpty() && p.MostrarLog)
        p.MostrarLog(S("Ocorreu um erro ao enviar a instrução das parcelas abaixo:\r") + lErros.join(QLatin1Char('\r')));
}
