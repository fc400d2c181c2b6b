/*
 * Builds two financial searches: the parcels of accounts with their net value and balance, and the
 * payments that settled them. Public members hold the filters; RetornaFiltro turns those that are
 * set into conditions, and RetornaSQL puts them into the select. After opening, codes in the grid
 * get their texts. The searches differ in when filters are dropped: the payment search clears its
 * own while building the SQL, the parcel search leaves that to its callers.
 */
#include "financeiro/TCns_ContaParcela.h"

#include "Auxiliares.h"
#include "TAbsMemDataSet.h"
#include "TPZ_DataBase.h"
#include "TPZ_Date.h"
#include "financeiro/uT_Financeiro.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// Zero means "not filtered", so a search for the number 0 itself can't be expressed through this
// helper.
void Nro(QString &f, const char *pCampo, qint32 v)
{
    if (v != 0)
        TPZ_DataBase::FiltraNro(f, S(pCampo), double(v), Igual);
}

// The position is the code: 0 shows "Simples" and 6 the manual entry. New texts belong at the end,
// or existing rows would show the wrong one.
const QStringList &TiposMovimento()
{
    static const QStringList l = {S("Simples"), S("Recebimento de Cheque"), S("Emissão de Cheque"),
                                  S("Repasse de Cheque"), S("Movimento de Cheque"), S("Movimento Interno de Cheque"),
                                  S("Movimento de Conta Corrente - Digitação Manual")};
    return l;
}

const QStringList &Origens()
{
    static const QStringList l = {S("Venda PDV"), S("Contas a Receber"), S("Contas a Pagar"),
                                  S("Movimentação Financeira")};
    return l;
}

}  // namespace

// The net value is the parcel plus fine, interest and financial increase, less discount and fee.
// With 100 + 2 + 1 + 0 - 5 - 3 it is 95. Each part goes through coalesce because a single null
// would make the whole sum null.
QString TCns_ContaParcela::RetornaSQL()
{
    // The fee is always taken off here, payables included, as the invoice screen shows it.
    const QString lLiquido = S("coalesce(CtaParc.VALOR_PARCELA, 0) + coalesce(CtaParc.VALOR_MULTA, 0) + "
                               "coalesce(CtaParc.VALOR_JUROS, 0) + coalesce(CtaParc.ACRESCIMO_FINANCEIRO, 0) - "
                               "coalesce(CtaParc.VALOR_DESCONTO, 0) - coalesce(CtaParc.TAXA_FINANCEIRA, 0)");
    const QString f = RetornaFiltro();
    // The net expression is used twice, as VALOR_LIQUIDO and, less the amount paid, as SALDO: 95
    // with 40 paid leaves 55. It needs no brackets there, since additions and subtractions run
    // from left to right. The left join keeps parcels whose account has no party.
    return S("select Cta.ID CONTA_ID, Cta.DOCUMENTO CONTA_DOCUMENTO, CtaParc.ID, CtaParc.DOCUMENTO, "
             "CtaParc.DATA_VENCIMENTO, CtaParc.VALOR_PARCELA, Cad.RAZAO_SOCIAL, Cta.DATA_EMISSAO, CtaParc.VALOR_PAGO, ") +
           lLiquido + S(" VALOR_LIQUIDO, ") + lLiquido +
           S(" - coalesce(CtaParc.VALOR_PAGO, 0) SALDO, CtaParc.STATUS, CtaParc.COBRANCA_TIPO, Cta.ORIGEM, "
             "Cta.FK_EMPRESA, Cta.FK_CADASTRO\n"
             "from CONTA_PARCELA CtaParc\n"
             "inner join CONTA Cta on (CtaParc.FK_CONTA = Cta.ID)\n"
             "left join CADASTRO Cad on (Cta.FK_CADASTRO = Cad.ID)") +
           (f.isEmpty() ? QString() : S("\nwhere ") + f) + S("\norder By CtaParc.DATA_VENCIMENTO, CtaParc.DOCUMENTO");
}

QString TCns_ContaParcela::RetornaFiltro()
{
    QString f;
    // Nenhum marks an unset code, since 0 can't: in STATUS it is a real value, the open parcel
    // that ParcelaEmAberto looks for.
    if (ContaOrigem != Nenhum)
        TPZ_DataBase::FiltraNro(f, S("Cta.ORIGEM"), double(ContaOrigem), Igual);
    if (Status != Nenhum)
        TPZ_DataBase::FiltraNro(f, S("CtaParc.STATUS"), double(Status), Igual);
    Nro(f, "CtaParc.ID", CParcelaId);
    Nro(f, "Cta.ID", ContaId);
    Nro(f, "Cta.FK_PEDIDO", PedidoId);
    Nro(f, "Cta.FK_NOTA_FISCAL", NotaId);
    Nro(f, "Cad.ID", Cliente);
    Nro(f, "CtaParc.FK_CONTA_CORRENTE", ContaCorrente);
    Nro(f, "Cta.FK_EMPRESA", Empresa);
    // The due dates are filtered only when both ends are given and form a valid period; otherwise
    // the period is ignored without an error.
    if (DataIni != 0 && DataFim != 0 && TPZ_Date::PeriodoValido(DataIni, DataFim))
        TPZ_DataBase::FiltraData(f, S("CtaParc.DATA_VENCIMENTO"), DataIni, DataFim);
    return f;
}

void TCns_ContaParcela::LimpaFiltro()
{
    CParcelaId = ContaId = Cliente = Empresa = ContaCorrente = PedidoId = NotaId = 0;
    // Codes go back to Nenhum, not to 0, which would filter the next search by code 0.
    Status = Situacao = ContaOrigem = Nenhum;
    DataIni = DataFim = 0;
}

void TCns_ContaParcela::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    if (TField *f = DtSet()->FindField(S("STATUS")))
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            Text = FinanceiroTextos::TextoDoCodigo(FinanceiroTextos::ParcelaStatus(), Sender);
        };
}

// True while every row has STATUS 0; the first other status ends the loop. A closed or empty
// result also gives true, so a caller that needs a parcel must check for one separately. The
// cursor ends on the first row, wherever it stood before.
bool TCns_ContaParcela::ParcelaEmAberto()
{
    TAbsMemDataSet *d = DtSet();
    bool r = true;
    if (d->Active()) {
        TField *s = d->FieldByName(S("STATUS"));
        for (d->First(); !d->Eof() && r; d->Next())
            r = s->AsInteger() == 0;
        d->First();
    }
    return r;
}

// The inner join to CONTA_PARCELA_FINANCEIRO gives one row per settled parcel. A payment covering
// two parcels comes back twice, with the same FN columns and its share of each parcel in
// VALOR_PGTO, so FN amounts can't be summed over the rows.
QString TCns_Financeiro::RetornaSQL()
{
    // The conditions must be taken before LimpaFiltro empties the members. Each call thus uses up
    // the filters: a second call without setting them again selects everything.
    const QString f = RetornaFiltro();
    LimpaFiltro();
    // The order and invoice numbers are read through the account they settle.
    return S("select FN.*, CPF.CREDITO_ACRESCIMO, CPF.CREDITO_DESCONTO, CPF.CREDITO_ACRESCIMO_VINC, "
             "CPF.CREDITO_DESCONTO_VINC, CPF.VALOR VALOR_PGTO, "
             "coalesce(CPF.VALOR_VINCULADO, 0) + coalesce(CPF.CREDITO_DESCONTO_VINC, 0) VALOR_PGTO_VINC, "
             "TP.DESCRICAO PgtoDESCRICAO, OP.DESCRICAO OpDESCRICAO, CC.DESCRICAO CCDESCRICAO, "
             "TP.TIPO LKP_TPTIPO_PAGAMENTO, US.NOME LKP_USUARIO, CP.DOCUMENTO\n"
             "from FINANCEIRO FN\n"
             "inner join CONTA_CORRENTE CC on (CC.ID = FN.FK_CONTA_CORRENTE)\n"
             "inner join TIPO_PAGAMENTO TP on (FN.FK_TIPO_PAGAMENTO = TP.ID)\n"
             "inner join OPERACAO OP on (FN.FK_OPERACAO = OP.ID)\n"
             "inner join CONTA_PARCELA_FINANCEIRO CPF on (CPF.FK_FINANCEIRO = FN.ID)\n"
             "inner join CONTA_PARCELA CP on (CPF.FK_CONTA_PARCELA = CP.ID)\n"
             "inner join CONTA CT on (CP.FK_CONTA = CT.ID)\n"
             "left join PEDIDO Ped on (Ped.ID = CT.FK_PEDIDO)\n"
             "left join NOTA_FISCAL NF on (NF.ID = CT.FK_NOTA_FISCAL)\n"
             "left join SYS_USUARIO US on (FN.FK_USUARIO = US.ID)") +
           (f.isEmpty() ? QString() : S("\nWhere ") + f) + S("\nOrder By FN.DATA_PAGAMENTO");
}

QString TCns_Financeiro::RetornaFiltro()
{
    QString f;
    Nro(f, "FN.ID", ID);
    Nro(f, "CT.FK_EMPRESA", Empresa);
    Nro(f, "CT.FK_CADASTRO", Cadastro);
    Nro(f, "CP.FK_CONTA", Conta);
    Nro(f, "CP.ID", Conta_Parcela);
    Nro(f, "FN.FK_OPERACAO", Operacao);
    Nro(f, "FN.FK_CONTA_CORRENTE", ContaCorrente);
    Nro(f, "FN.FK_TIPO_PAGAMENTO", TipoPagamento);
    // A subquery with exists tests for the cheque without a join, so a payment with several
    // cheques doesn't multiply its rows.
    if (NroTalaoCheque != 0)
        TPZ_DataBase::Filtro(f, S("exists (select 1 from TALAO_CHEQUE TC where TC.FK_FINANCEIRO = FN.ID and TC.NUMERO = ") +
                                    TPZ_DataBase::FloatToDBStr(NroTalaoCheque) + S(")"));
    if (Origem != Nenhum)
        TPZ_DataBase::FiltraNro(f, S("FN.ORIGEM"), double(Origem), Igual);
    if (!NroPedido.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("Ped.NRO_PEDIDO"), NroPedido, IgualA);
    Nro(f, "NF.NRO_NOTA", NotaNro);
    // Periodo chooses which date the range applies to: issue, due date or payment. A missing end
    // or a reversed range leaves the date out of the search.
    if (DataIni != 0 && DataFim != 0 && DataIni <= DataFim) {
        if (Periodo == PerTp_DtEmissao)
            TPZ_DataBase::FiltraData(f, S("CT.DATA_EMISSAO"), DataIni, DataFim);
        else if (Periodo == PerTo_DtVencimento)
            TPZ_DataBase::FiltraData(f, S("CP.DATA_VENCIMENTO"), DataIni, DataFim);
        else if (Periodo == PerTp_DtPagamento)
            TPZ_DataBase::FiltraData(f, S("CAST(FN.DATA_PAGAMENTO as DATE)"), DataIni, DataFim);
    }
    return f;
}

void TCns_Financeiro::LimpaFiltro()
{
    ID = Empresa = Cadastro = Conta = Conta_Parcela = Operacao = ContaCorrente = TipoPagamento = NroTalaoCheque = NotaNro = 0;
    Origem = Nenhum;
    NroPedido.clear();
    DataIni = DataFim = 0;
    // Payment date is the period kind a search falls back to when the caller sets only the dates.
    Periodo = PerTp_DtPagamento;
}

void TCns_Financeiro::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    for (const char *c : {"TIPO_MOVIMENTO", "ORIGEM"})
        if (TField *f = DtSet()->FindField(S(c))) {
            const QStringList *l = QLatin1String(c) == QLatin1String("ORIGEM") ? &Origens() : &TiposMovimento();
            // The handler keeps a copy of the pointer. This is valid after the loop because both
            // lists are function statics that live until the program ends.
            f->OnGetText = [l](TField *Sender, QString &Text, bool) { Text = FinanceiroTextos::TextoDoCodigo(*l, Sender); };
            // The column now shows words in place of a number, so it is aligned as text.
            f->SetAlignment(taLeftJustify);
        }
}
