/*
 * Replaces the stored amounts of one CONTA_PARCELA row and carries the change over to the sums in
 * CONTA. A caller fills the object through its setters and calls Execute, which locks and reads
 * the stored row, compares it with what the caller loaded if that was given, works out the status,
 * writes the row and then adds new minus stored to the account. Both writes share one transaction,
 * so they stand or fall together. The fields are emptied once the transaction part ends, in
 * success or failure, so the setters must be called again for the next settlement.
 */
#include "financeiro/TOtr_ContaBaixar.h"

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TTravaRegistro.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"

namespace {

// Statement amounts are currency values of four places.
Currency Moeda(double v)
{
    return Currency(v);
}

// Two amounts that are the same money: equal to the cent.
bool MesmoValor(double a, double b)
{
    // Both sides are rounded first, since amounts held as double may differ by tiny fractions:
    // 10.004 and 10.00 match, 10.01 and 10.00 do not.
    return TPZ_Numeric::ArredondarValor(a) == TPZ_Numeric::ArredondarValor(b);
}

}  // namespace

// Shared by every object of the class. Execute uses it twice, for the instalment and then for the
// account, so one call may wait for about double this time.
int TOtr_ContaBaixar::EsperaPelaParcela = 10000;

QString TOtr_ContaBaixar::TextoAlteradaEmOutraEstacao()
{
    return S("Esta parcela foi alterada em outra estação desde que foi aberta. Nada foi gravado.");
}

TOtr_ContaBaixar::TOtr_ContaBaixar(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FPesqSQL = new TAbsQuery(Transaction());
    // The lock belongs to the transaction, not to the query, so the row stays held after the query
    // is closed and until commit or rollback.
    FPesqSQL->SQL().SetText(
        S("select VALOR_PAGO, VALOR_PAGO_VINC, VALOR_DESCONTO, VALOR_DESCONTO_VINC, VALOR_MULTA, VALOR_JUROS,\r"
          "  ACRESCIMO_FINANCEIRO, ACRESCIMO_FINANCEIRO_VINC, TAXA_FINANCEIRA, STATUS_PIX, STATUS\r"
          "from CONTA_PARCELA where ID = :ID_PARCELA\r"
          "with lock"));
    // These are absolute values: the row is overwritten with what the setters gave, unlike the
    // account below, which receives differences.
    FUpSQL = new TAbsSQL(Transaction());
    FUpSQL->SQL().SetText(
        S("update CONTA_PARCELA set VALOR_PARCELA = :VALOR_PARCELA, VALOR_PAGO = :VALOR_PAGO,\r"
          "  VALOR_PAGO_VINC = :VALOR_PAGO_VINC, STATUS = :STATUS, VALOR_DESCONTO = :VALOR_DESCONTO,\r"
          "  VALOR_DESCONTO_VINC = :VALOR_DESCONTO_VINC, VALOR_MULTA = :VALOR_MULTA, VALOR_JUROS = :VALOR_JUROS,\r"
          "  DIAS_ATRASO = :DIAS_ATRASO, ACRESCIMO_FINANCEIRO = :ACRESCIMO_FINANCEIRO,\r"
          "  ACRESCIMO_FINANCEIRO_VINC = :ACRESCIMO_FINANCEIRO_VINC, TAXA_FINANCEIRA = :TAXA_FINANCEIRA,\r"
          "  STATUS_PIX = :STATUS_PIX\r"
          "where ID = :ID_PARCELA"));
    // Relative updates: settlements of other instalments of the account add up. The
    // balance is derived from the new totals in the same statement.
    FUpConta = new TAbsSQL(Transaction());
    // The right-hand sides read the columns as they were before the statement, so SALDO has to add
    // each difference itself. Those differences come in a second time under names ending in 2, and
    // both names must get the same value. The fee lowers the balance when ORIGEM is 0 and raises
    // it otherwise: nominal 100, paid 97 and fee 3 give 100 - 3 - 97 = 0 for ORIGEM 0.
    FUpConta->SQL().SetText(
        S("update CONTA set TOTAL_PAGO = coalesce(TOTAL_PAGO, 0) + :VALOR_PAGO,\r"
          "  TOTAL_PAGO_VINCULADO = coalesce(TOTAL_PAGO_VINCULADO, 0) + :VALOR_PAGO_VINC,\r"
          "  TOTAL_DESCONTO = coalesce(TOTAL_DESCONTO, 0) + :VALOR_DESCONTO,\r"
          "  TOTAL_MULTA = coalesce(TOTAL_MULTA, 0) + :VALOR_MULTA,\r"
          "  TOTAL_JUROS = coalesce(TOTAL_JUROS, 0) + :VALOR_JUROS,\r"
          "  TOTAL_ACRESCIMO = coalesce(TOTAL_ACRESCIMO, 0) + :ACRESCIMO_FINANCEIRO,\r"
          "  TOTAL_ACRESCIMO_VINCULADO = coalesce(TOTAL_ACRESCIMO_VINCULADO, 0) + :ACRESCIMO_FINANCEIRO_VINC,\r"
          "  TOTAL_DESCONTO_VINCULADO = coalesce(TOTAL_DESCONTO_VINCULADO, 0) + :VALOR_DESCONTO_VINC,\r"
          "  TOTAL_TAXA_FINANCEIRA = coalesce(TOTAL_TAXA_FINANCEIRA, 0) + :TAXA_FINANCEIRA,\r"
          "  SALDO = coalesce(TOTAL_NOMINAL, 0) + coalesce(TOTAL_MULTA, 0) + :VALOR_MULTA2\r"
          "    + coalesce(TOTAL_JUROS, 0) + :VALOR_JUROS2 + coalesce(TOTAL_ACRESCIMO, 0) + :ACRESCIMO_FINANCEIRO2\r"
          "    - coalesce(TOTAL_DESCONTO, 0) - :VALOR_DESCONTO2\r"
          "    + iif(ORIGEM = 0, -1, 1) * (coalesce(TOTAL_TAXA_FINANCEIRA, 0) + :TAXA_FINANCEIRA2)\r"
          "    - coalesce(TOTAL_PAGO, 0) - :VALOR_PAGO2\r"
          "where ID = :ID_CONTA"));
    LimpaCampos();
}

TOtr_ContaBaixar::~TOtr_ContaBaixar()
{
    delete FUpConta;
    delete FUpSQL;
    delete FPesqSQL;
}

TField *TOtr_ContaBaixar::Campo(const QString &)
{
    // There is no dataset behind this class to take a field from, so every call throws.
    throw TExceptionRecursoNaoDisponivel(S("FUNÇÃO NÂO DISPONIVEL"));
}

void TOtr_ContaBaixar::LimpaCampos()
{
    // With both IDs back at zero, an Execute without new setters is refused instead of repeating
    // the last settlement.
    FContaID = FContaParcelaID = 0;
    FValorParcela = FValorPago = FValorPagoVinculado = FDesconto = FDescontoVinculado = 0;
    FMulta = FJuros = FAcrescimo = FAcrescimoVinculado = FTaxaFinanceira = FTaxaFinanceiraBc = 0;
    FDiasAtraso = 0;
    FTipoPagto = TpPgto_Nenhum;
    FCarregado = TCarregado();
    FComCarregado = false;
}

void TOtr_ContaBaixar::Execute()
{
    // Checked before the transaction starts, so this refusal leaves the fields as the caller set
    // them.
    if (FContaID == 0 || FContaParcelaID == 0)
        throw TExceptionValidacao(S("Código da Conta ou da Conta Parcela igual a zero."));
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // The row is taken before it is read: a settlement running at another
        // workstation ends first, and what it stored is what is compared below.
        const bool lTravou = TravarComEspera(
            [this] {
                // The query may still be open from an earlier run of this lambda, and it must be
                // closed before its parameter is set and it is opened again.
                if (FPesqSQL->Active())
                    FPesqSQL->Close();
                FPesqSQL->ParamByName(S("ID_PARCELA")).SetAsInteger(FContaParcelaID);
                FPesqSQL->Open();
            },
            EsperaPelaParcela);
        if (!lTravou)
            throw TExceptionValidacao(S("Esta parcela está sendo baixada em outra estação. Nada foi gravado: tente "
                                        "novamente."));
        if (FPesqSQL->Eof())
            throw TExceptionValidacao(S("Parcela não encontrada!"));
        const auto lLido = [this](const char *c) { return FPesqSQL->FieldByName(S(c)).AsFloat(); };
        const double lPago = lLido("VALOR_PAGO"), lPagoVinc = lLido("VALOR_PAGO_VINC"),
                     lDesc = lLido("VALOR_DESCONTO"), lDescVinc = lLido("VALOR_DESCONTO_VINC"),
                     lMulta = lLido("VALOR_MULTA"), lJuros = lLido("VALOR_JUROS"),
                     lAcres = lLido("ACRESCIMO_FINANCEIRO"), lAcresVinc = lLido("ACRESCIMO_FINANCEIRO_VINC"),
                     lTaxa = lLido("TAXA_FINANCEIRA");
        const int lStatusPix = FPesqSQL->FieldByName(S("STATUS_PIX")).AsInteger();
        const int lStatusGravado = FPesqSQL->FieldByName(S("STATUS")).AsInteger();
        FPesqSQL->Close();
        // Without SetCarregado nothing is compared and the new amounts simply replace the stored
        // ones.
        if (FComCarregado &&
            (!MesmoValor(lPago, FCarregado.Pago) || !MesmoValor(lDesc, FCarregado.Desconto) ||
             !MesmoValor(lMulta, FCarregado.Multa) || !MesmoValor(lJuros, FCarregado.Juros) ||
             !MesmoValor(lAcres, FCarregado.Acrescimo) || !MesmoValor(lTaxa, FCarregado.Taxa) ||
             lStatusGravado != FCarregado.Status))
            throw TExceptionValidacao(TextoAlteradaEmOutraEstacao());

        const auto p = [this](const char *n) -> TAbsParam & { return FUpSQL->ParamByName(S(n)); };
        p("VALOR_PARCELA").SetAsCurrency(Moeda(FValorParcela));
        p("VALOR_PAGO").SetAsCurrency(Moeda(FValorPago));
        p("VALOR_PAGO_VINC").SetAsCurrency(Moeda(FValorPagoVinculado));
        p("VALOR_DESCONTO").SetAsCurrency(Moeda(FDesconto));
        p("VALOR_DESCONTO_VINC").SetAsCurrency(Moeda(FDescontoVinculado));
        p("VALOR_MULTA").SetAsCurrency(Moeda(FMulta));
        p("VALOR_JUROS").SetAsCurrency(Moeda(FJuros));
        p("DIAS_ATRASO").SetAsInteger(FDiasAtraso);
        p("ACRESCIMO_FINANCEIRO").SetAsCurrency(Moeda(FAcrescimo));
        p("ACRESCIMO_FINANCEIRO_VINC").SetAsCurrency(Moeda(FAcrescimoVinculado));
        p("TAXA_FINANCEIRA").SetAsCurrency(Moeda(FTaxaFinanceira));
        // Taking the payment off a row whose STATUS_PIX was 2 puts it back to 1. The fee is
        // cleared in the member as well as in the parameter, because the coverage sum and the
        // account difference below read the member.
        if (FValorPago == 0 && lStatusPix == 2) {
            p("STATUS_PIX").SetAsInteger(1);
            if (FTipoPagto == TpPgto_Nenhum || FTipoPagto == TpPgto_Pix) {
                p("TAXA_FINANCEIRA").SetAsCurrency(Moeda(0));
                FTaxaFinanceira = 0;
            }
        } else {
            p("STATUS_PIX").SetAsInteger(2);
        }
        // How much of the instalment is covered: discount and fees count as paid, while interest,
        // fine and surcharge are taken out because they come on top of its value. Paying 105 with
        // 5 of interest covers 100.
        const double c = Currency(FValorPago + FDesconto + FTaxaFinanceira + FTaxaFinanceiraBc - FJuros - FMulta -
                                  FAcrescimo)
                             .ToDouble();
        // This replaces the value set above: 97 paid with 3 in FTaxaFinanceiraBc is stored as 100.
        // FValorPago itself stays 97, so the difference for the account has to add the 3 again.
        if (FValorPago > 0)
            p("VALOR_PAGO").SetAsCurrency(Moeda(FValorPago + FTaxaFinanceiraBc));
        if (FValorPagoVinculado > 0)
            p("VALOR_PAGO_VINC").SetAsCurrency(Moeda(FValorPagoVinculado + FTaxaFinanceiraBc));
        int lStatus = ParcSt_Aberto;
        // For an instalment of 100, 90 paid with a discount of 10 covers 100 and closes it, and 50
        // paid makes it partial. The partial test looks at the payment alone, so a discount of 10
        // with nothing paid leaves it open.
        if (TPZ_Numeric::ArredondarValor(c) >= TPZ_Numeric::ArredondarValor(FValorParcela))
            lStatus = ParcSt_Fechado;
        else if (TPZ_Numeric::ArredondarValor(FValorPago) > 0)
            lStatus = ParcSt_Parcial;
        p("STATUS").SetAsInteger(lStatus);
        p("ID_PARCELA").SetAsInteger(FContaParcelaID);
        FUpSQL->ExecSQL();

        // New minus stored: with 40 stored and 97 + 3 now, the account gains 60. Undoing a payment
        // of 100 gives -100, which takes it out of the totals again.
        const double dPago = FValorPago - lPago + (FTaxaFinanceiraBc > 0 && FValorPago > 0 ? FTaxaFinanceiraBc : 0);
        const double dPagoVinc =
            FValorPagoVinculado - lPagoVinc + (FTaxaFinanceiraBc > 0 && FValorPagoVinculado > 0 ? FTaxaFinanceiraBc : 0);
        const auto q = [this](const char *n, double v) { FUpConta->ParamByName(S(n)).SetAsCurrency(Moeda(v)); };
        q("VALOR_PAGO", dPago);
        q("VALOR_PAGO2", dPago);
        q("VALOR_PAGO_VINC", dPagoVinc);
        q("VALOR_DESCONTO", FDesconto - lDesc);
        q("VALOR_DESCONTO2", FDesconto - lDesc);
        q("VALOR_MULTA", FMulta - lMulta);
        q("VALOR_MULTA2", FMulta - lMulta);
        q("VALOR_JUROS", FJuros - lJuros);
        q("VALOR_JUROS2", FJuros - lJuros);
        q("ACRESCIMO_FINANCEIRO", FAcrescimo - lAcres);
        q("ACRESCIMO_FINANCEIRO2", FAcrescimo - lAcres);
        q("ACRESCIMO_FINANCEIRO_VINC", FAcrescimoVinculado - lAcresVinc);
        q("VALOR_DESCONTO_VINC", FDescontoVinculado - lDescVinc);
        q("TAXA_FINANCEIRA", FTaxaFinanceira - lTaxa);
        q("TAXA_FINANCEIRA2", FTaxaFinanceira - lTaxa);
        FUpConta->ParamByName(S("ID_CONTA")).SetAsInteger(FContaID);
        // The totals change by differences: an account another workstation is
        // settling (another instalment of it) is waited for, then added to.
        if (!TravarComEspera([this] { FUpConta->ExecSQL(); }, EsperaPelaParcela))
            throw TExceptionValidacao(S("A conta desta parcela está sendo baixada em outra estação. Nada foi gravado: "
                                        "tente novamente."));
        t->Commit();
    } catch (...) {
        // The query is closed before the rollback ends the transaction it runs in, and the
        // exception then goes on to the caller.
        if (FPesqSQL->Active())
            FPesqSQL->Close();
        LimpaCampos();
        t->Rollback();
        throw;
    }
    LimpaCampos();
}
