/*
 * Lists the instalments that have a boleto, sent either by remittance file or by web service, and
 * carries out one instruction on the current row. The public filter fields go into RetornaFiltro,
 * RetornaSQL adds that text to the list query, and Abrir loads the list and clears the fields
 * again. Executar then branches on TIPO_GERACAO_BOLETO: both paths work out the allowed
 * instructions as bits in FInstrucoes, let Dialogo choose one, and write it through
 * AplicarInstrucao and IncluirAlteracao in a single transaction. The file path records a request
 * that is still waiting, while the web path calls the bank first and records its answer.
 */
#include "cobranca/uTSel_ContaBoletoInstrucao.h"

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "TPZ_Date.h"
#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "cobranca/uTCad_CNABLote.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "enums/TNumericoFiltro.h"
#include "uT_TipoComumException.h"

namespace {

// The literals hold accented Portuguese messages, so they are decoded as UTF-8 instead of
// depending on the machine's locale.
QString S(const char *p) { return QString::fromUtf8(p); }

// The balance of an instalment, as the list and its filters compute it.
const char *const kSaldo =
    "(coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0) +"
    " coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0) - coalesce(CP.TAXA_FINANCEIRA, 0) -"
    " coalesce(CP.VALOR_PAGO, 0))";

// Rows of a statement on a transaction of its own (the rules read outside the run's one).
void LerLinhas(TAbsTransaction *pTransacao, const QString &pSQL, const std::vector<Variant> &pValores,
               const std::function<void(TAbsQuery &)> &pLinha)
{
    // The values in pValores are bound by position, so their order must match the question marks
    // in pSQL. pLinha runs once per row while the query is open and is not called when there are
    // no rows, so callers preset their results.
    TAbsQuery q(pTransacao);
    q.SQL().SetText(pSQL);
    pTransacao->StartTransaction();
    try {
        for (size_t i = 0; i < pValores.size(); ++i)
            q.Params(int(i)).SetValue(pValores[i]);
        for (q.Open(); !q.Eof(); q.Next())
            pLinha(q);
        // The query is closed before the commit, and each call ends its transaction, so a caller
        // can pass the same pTransacao to a second read.
        q.Close();
        pTransacao->Commit();
    } catch (...) {
        if (pTransacao->InTransaction())
            pTransacao->Rollback();
        throw;
    }
}

}  // namespace

TSel_ContaBoletoInstrucao::TSel_ContaBoletoInstrucao(TBaseOwner AOwner, TAbsDataBase *pBase) : TBaseSelecao(AOwner, pBase)
{
}

std::function<TResultInstrucao(TInstrucaoType)> &TSel_ContaBoletoInstrucao::Dialogo()
{
    // One function shared by the whole process: the screen layer assigns it through the returned
    // reference. While it is empty, the callers test for that and do not ask the user.
    static std::function<TResultInstrucao(TInstrucaoType)> lDialogo;
    return lDialogo;
}

QDateTime TSel_ContaBoletoInstrucao::Agora() const
{
    // RelogioEstacao, when set, replaces the system clock, and the one-hour rule in ExecuteWs
    // follows it.
    return RelogioEstacao ? RelogioEstacao() : QDateTime::currentDateTime();
}

// The instruction methods take their instalment from the list's current row, so the cursor must
// not move between loading the instructions and recording the result.
qint32 TSel_ContaBoletoInstrucao::IdAtual() const { return DtSet()->FieldByName(S("ID"))->AsInteger(); }

// The neutral filter: zeros mean no restriction on company, client, account, instalment or period.
// Confirmado goes back to true, so a caller that also wants instalments with CNAB_STATUS 0 or null
// must switch it off before each Abrir.
void TSel_ContaBoletoInstrucao::LimpaFiltro()
{
    Tipo = 255;
    Empresa = Cliente = ContaC = ParcelaID = 0;
    Confirmado = true;
    DataTipo = PerTo_DtVencimento;
    DataIni = DataFim = 0;
    Status = TPcl_Nenhum;
}

QString TSel_ContaBoletoInstrucao::RetornaFiltro()
{
    QString f;
    // An instalment must have been sent by its own channel: type 2 needs a row in CNAB_WS, and any
    // other type, null included, needs one in CNAB_LOTE_ITEM. A type 2 instalment found only in a
    // batch is therefore not listed.
    TPZ_DataBase::Filtro(f, S("((coalesce(CP.TIPO_GERACAO_BOLETO, 0) <> 2 and exists (select 1 from CNAB_LOTE_ITEM I"
                              " where I.FK_CONTA_PARCELA = CP.ID)) or (CP.TIPO_GERACAO_BOLETO = 2 and exists (select 1"
                              " from CNAB_WS W where W.FK_CONTA_PARCELA = CP.ID)))"));
    if (Confirmado)
        TPZ_DataBase::Filtro(f, S("coalesce(CP.CNAB_STATUS, 0) <> 0"));
    if (Empresa != 0)
        TPZ_DataBase::FiltraNro(f, S("CT.FK_EMPRESA"), double(Empresa), Igual);
    if (Cliente != 0)
        TPZ_DataBase::FiltraNro(f, S("CT.FK_CADASTRO"), double(Cliente), Igual);
    if (ContaC != 0)
        TPZ_DataBase::FiltraNro(f, S("CP.FK_CONTA_CORRENTE"), double(ContaC), Igual);
    if (ParcelaID != 0)
        TPZ_DataBase::FiltraNro(f, S("CP.ID"), double(ParcelaID), Igual);
    // The period counts only when both ends are filled in and valid; with just one date the list
    // is not limited by date at all.
    if (DataIni != 0 && DataFim != 0 && TPZ_Date::PeriodoValido(DataIni, DataFim)) {
        if (DataTipo == PerTp_DtEmissao)
            TPZ_DataBase::FiltraData(f, S("CT.DATA_EMISSAO"), DataIni, DataFim);
        else if (DataTipo == PerTo_DtVencimento)
            TPZ_DataBase::FiltraData(f, S("CP.DATA_VENCIMENTO"), DataIni, DataFim);
    }
    const QString lSaldo = S(kSaldo);
    // The cases overlap. An unpaid instalment due yesterday is Vencida and not Aberto, because
    // Aberto needs a due date of today or later, while one partly paid and due yesterday matches
    // both Parcial and Vencida.
    switch (Status) {
    case TPcl_Aberto:
        TPZ_DataBase::Filtro(f, S("coalesce(CP.VALOR_PAGO, 0) = 0 and cast(CP.DATA_VENCIMENTO as date) >= current_date"));
        break;
    case TPcl_Parcial: TPZ_DataBase::Filtro(f, S("coalesce(CP.VALOR_PAGO, 0) <> 0 and ") + lSaldo + S(" <> 0")); break;
    case TPcl_Liquidada: TPZ_DataBase::Filtro(f, S("coalesce(CP.VALOR_PAGO, 0) <> 0 and ") + lSaldo + S(" = 0")); break;
    case TPcl_Vencida:
        TPZ_DataBase::Filtro(f, S("cast(CP.DATA_VENCIMENTO as date) < current_date and ") + lSaldo + S(" <> 0"));
        break;
    default: break;
    }
    // The open amount: the financial fee comes off for accounts of origin 0 and on otherwise.
    const QString A = S("(coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_MULTA, 0) + coalesce(CP.VALOR_JUROS, 0) +"
                        " coalesce(CP.ACRESCIMO_FINANCEIRO, 0) - coalesce(CP.VALOR_DESCONTO, 0) -"
                        " coalesce(CP.VALOR_PAGO, 0) + case when coalesce(CT.ORIGEM, 0) = 0 then"
                        " -coalesce(CP.TAXA_FINANCEIRA, 0) else coalesce(CP.TAXA_FINANCEIRA, 0) end)");
    // A null flag counts as 'N', so instalments the bank has not answered yet still match the
    // pending filter.
    const auto F = [](const char *c, const char *v) { return QStringLiteral("coalesce(CP.%1, 'N') = '%2'").arg(S(c), S(v)); };
    const auto Todos = [&](const char *c, const char *r, const char *l, const char *b, const char *p) {
        return F("CHK_CNAB_CONFIRMADO", c) + S(" and ") + F("CHK_CNAB_REJEITADO", r) + S(" and ") +
               F("CHK_CNAB_LIQUIDADO", l) + S(" and ") + F("CHK_CNAB_BAIXADO", b) + S(" and ") +
               F("CHK_CNAB_PROTESTADO", p);
    };
    const QString lPendente = Todos("N", "N", "N", "N", "N");
    // The amount A makes this differ from the balance used for Status. With an instalment of 100,
    // a fee of 3 and 97 paid, A is 100 - 97 - 3 = 0 for origin 0, but 100 - 97 + 3 = 6 for another
    // origin, which keeps it in the list.
    const QString lRecusado = Todos("N", "S", "N", "N", "N") + S(" and ") + A + S(" <> 0");
    switch (Tipo) {
    case CobBancStFt_Pendente: TPZ_DataBase::Filtro(f, lPendente); break;
    case CobBancStFt_Confirmado: TPZ_DataBase::Filtro(f, Todos("S", "N", "N", "N", "N") + S(" and ") + A + S(" <> 0")); break;
    case CobBancStFt_Recusado: TPZ_DataBase::Filtro(f, lRecusado); break;
    case CobBancStFt_Liquidado: TPZ_DataBase::Filtro(f, Todos("S", "N", "S", "N", "N") + S(" and ") + A + S(" <> 0")); break;
    case CobBancStFt_Baixado: TPZ_DataBase::Filtro(f, Todos("S", "N", "N", "S", "N") + S(" and ") + A + S(" <> 0")); break;
    case CobBancStFt_Protestado:
        TPZ_DataBase::Filtro(f, Todos("S", "N", "N", "N", "S") + S(" and ") + A + S(" <> 0"));
        break;
    // The flags are the same as for Confirmado and only the amount differs: here nothing is left
    // to pay although the bank has reported no settlement.
    case CobBancStFt_LiquidadoAberto:
        TPZ_DataBase::Filtro(f, Todos("S", "N", "N", "N", "N") + S(" and ") + A + S(" = 0"));
        break;
    case CobBancStFt_LiquidadoBaixado:
        TPZ_DataBase::Filtro(f, F("CHK_CNAB_CONFIRMADO", "S") + S(" and (") + F("CHK_CNAB_BAIXADO", "S") + S(" or ") +
                                    F("CHK_CNAB_LIQUIDADO", "S") + S(") and ") + A + S(" <> 0"));
        break;
    // The outer parentheses keep the "or" together when this condition stands beside the others in
    // the where clause.
    case CobBancStFt_Pendente_Recusado: TPZ_DataBase::Filtro(f, S("((") + lPendente + S(") or (") + lRecusado + S("))")); break;
    default: break;
    }
    return f;
}

// The "first 1" sub-selects take the oldest batch and the lowest CNAB_WS ID, so an instalment sent
// several times still gives one row. The inner joins leave out instalments without a current
// account or a client.
QString TSel_ContaBoletoInstrucao::RetornaSQL()
{
    // One row per instalment: the batch and the registration come as sub-selects.
    QString s = S("select CP.ID, CP.FK_CONTA, cast(CT.DATA_EMISSAO as date) DATA_EMISSAO, CP.DATA_VENCIMENTO, cast(0 as integer) DIAS_ATRASO,"
                  " (select first 1 L.ID from CNAB_LOTE L inner join CNAB_LOTE_ITEM I on (I.FK_CNAB_LOTE = L.ID)"
                  " where I.FK_CONTA_PARCELA = CP.ID order by L.DATA_HORA, L.ID) IDCNAB_LOTE,"
                  " (select first 1 W.ID from CNAB_WS W where W.FK_CONTA_PARCELA = CP.ID order by W.ID) IDCNAB_WS,"
                  " cast(CLI.RAZAO_SOCIAL as varchar(80)) RAZAO_SOCIAL, cast(CT.DOCUMENTO as varchar(20)) CONTA_DOCUMENTO,"
                  " cast(CP.DOCUMENTO as varchar(20)) DOCUMENTO, cast(CP.NOSSO_NUMERO as varchar(20)) NOSSO_NUMERO,"
                  " cast(CC.DESCRICAO as varchar(80)) CONTA_CORRENTE, CP.TIPO_GERACAO_BOLETO,"
                  " cast(CP.VALOR_PARCELA as double precision) VALOR_PARCELA,"
                  " cast(CP.ACRESCIMO_FINANCEIRO as double precision) ACRESCIMO_FINANCEIRO,"
                  " cast(CP.VALOR_DESCONTO as double precision) VALOR_DESCONTO,"
                  " cast(coalesce(CP.VALOR_PARCELA, 0) + coalesce(CP.VALOR_JUROS, 0) + coalesce(CP.VALOR_MULTA, 0) -"
                  " coalesce(CP.VALOR_DESCONTO, 0) + coalesce(CP.ACRESCIMO_FINANCEIRO, 0) as double precision) VALOR_LIQUIDO,"
                  " cast(CP.VALOR_PAGO as double precision) VALOR_PAGO, cast(") +
                S(kSaldo) +
                S(" as double precision) SALDO,"
                  " cast(coalesce(CP.CHK_CNAB_CONFIRMADO, 'N') as varchar(3)) CHK_CNAB_CONFIRMADO,"
                  " cast(coalesce(CP.CHK_CNAB_REJEITADO, 'N') as varchar(3)) CHK_CNAB_REJEITADO,"
                  " cast(coalesce(CP.CHK_CNAB_LIQUIDADO, 'N') as varchar(3)) CHK_CNAB_LIQUIDADO,"
                  " cast(coalesce(CP.CHK_CNAB_BAIXADO, 'N') as varchar(3)) CHK_CNAB_BAIXADO,"
                  " cast(coalesce(CP.CHK_CNAB_PROTESTADO, 'N') as varchar(3)) CHK_CNAB_PROTESTADO,"
                  " CP.FK_CONTA_CORRENTE, cast('False' as varchar(5)) SELECIONADO"
                  " from CONTA_PARCELA CP inner join CONTA CT on (CT.ID = CP.FK_CONTA)"
                  " inner join CADASTRO CLI on (CLI.ID = CT.FK_CADASTRO)"
                  " inner join CONTA_CORRENTE CC on (CC.ID = CP.FK_CONTA_CORRENTE)");
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.isEmpty())
        s += S("\r\nwhere ") + lFiltro;
    // The ID breaks ties between equal due dates, so the order of the rows is stable from one load
    // to the next.
    return s + S(" order by CP.DATA_VENCIMENTO, CP.ID");
}

// The filter serves one load: it is cleared after success and after failure alike, so a caller
// sets its fields before each call and leftovers cannot narrow the next list. On failure the
// transaction is rolled back and the exception goes on to the caller.
void TSel_ContaBoletoInstrucao::Abrir()
{
    Transaction()->StartTransaction();
    try {
        LoadFromDB();
        Transaction()->Commit();
    } catch (...) {
        if (Transaction()->InTransaction())
            Transaction()->Rollback();
        LimpaFiltro();
        throw;
    }
    DtSet()->First();
    LimpaFiltro();
}

// Banks 8 and 33 use the instruction and return tables kept under 353; other numbers pass
// unchanged. Both loaders must convert before asking for tables.
qint32 TSel_ContaBoletoInstrucao::BancoDasTabelas(qint32 pBanco) { return pBanco == 8 || pBanco == 33 ? 353 : pBanco; }

// Turns the bank's remittance kinds into a bit mask, one bit for each kind that PermiteInstrucao
// accepts given the returns already seen and the changes still pending. Zero means there is
// nothing to offer, and the callers treat it as an error.
TInstrucaoType TSel_ContaBoletoInstrucao::RegrasInstrucao(const std::vector<TCNAB_Remessa> &pRemessas,
                                                          const QList<TCNAB_Retorno_Tipo> &pVistos,
                                                          const QList<TCobBanc_TipoOcorrencia> &pPendentes)
{
    TInstrucaoType r = 0;
    for (const TCNAB_Remessa &lRemessa : pRemessas) {
        const int t = int(lRemessa.Descricao);
        // Abatements and "other data" are not offered: the program has no value for them.
        if (t < 2 || t > 14 || t == 3 || t == 4 || t == 12)
            continue;
        QList<TCNAB_Retorno_Tipo> lVistos;
        // Return kinds numbered 32 or higher are dropped first, so they have no influence on what
        // is allowed.
        for (TCNAB_Retorno_Tipo v : pVistos)
            if (v < 32)
                lVistos << v;
        if (TCNABRetornoFunctions::PermiteInstrucao(lRemessa.Descricao, lVistos, pPendentes))
            r |= InstrucaoBit(t);
    }
    return r;
}

void TSel_ContaBoletoInstrucao::CarregarInstrucoesArquivo()
{
    // Cleared before reading, so that an early return or a failed read does not leave the
    // instructions of the previously selected instalment.
    FInstrucoes = 0;
    const qint32 lParcela = IdAtual();
    TAbsTransaction t(TBaseDadosPadrao::BD(), S("TSel_ContaBoletoInstrucao"));
    qint32 lBanco = 0;
    QList<qint32> lCodigos;
    int lLinhas = 0;
    LerLinhas(&t,
              S("select distinct CC.FK_BANCO, coalesce(L.RETORNO_CODIGO, -1) from CONTA_PARCELA CP"
                " inner join CONTA_CORRENTE CC on (CC.ID = CP.FK_CONTA_CORRENTE)"
                " left join CONTA_PARCELA_CNAB_LOG L on (L.FK_CONTA_PARCELA = CP.ID)"
                " where CP.ID = ? and CP.CNAB_STATUS = 2"),
              {Variant(lParcela)}, [&](TAbsQuery &q) {
                  ++lLinhas;
                  lBanco = q.Field(0).AsInteger();
                  lCodigos << q.Field(1).AsInteger();
              });
    // No row means the instalment does not have CNAB_STATUS 2. The left join yields a single row
    // with -1 when the bank has returned nothing, and then no instruction is offered either; a -1
    // next to real codes does not stop the method.
    if (lLinhas == 0 || (lLinhas == 1 && lCodigos.first() == -1))
        return;
    // A null STATUS counts as pending, and that is how ExecuteArquivo stores its requests, so a
    // request waiting for a remittance is weighed the next time instructions are worked out.
    // Status 3, which ExecuteWs writes for a refusal, is left out.
    QList<TCobBanc_TipoOcorrencia> lPendentes;
    LerLinhas(&t, S("select TIPO from CNAB_LOTE_ALTERACAO where FK_CONTA_PARCELA = ? and coalesce(STATUS, 0) not in (3, 4)"),
              {Variant(lParcela)},
              [&](TAbsQuery &q) { lPendentes << TCobBanc_TipoOcorrencia(q.Field(0).AsInteger()); });
    lBanco = BancoDasTabelas(lBanco);
    FInstrucoes = RegrasInstrucao(TCNABRetornoFunctions::GetRemessasBanco(lBanco),
                                  TCNABRetornoFunctions::GetTiposRetorno(lBanco, lCodigos), lPendentes);
}

// The web counterpart works from the log alone: rows with STATUS_RETORNO 0 supply both the
// situation codes and, where ALTERACAO_CODIGO is filled in, the earlier changes. Without such a
// row FInstrucoes stays 0.
void TSel_ContaBoletoInstrucao::CarregarInstrucoesWs()
{
    FInstrucoes = 0;
    TAbsTransaction t(TBaseDadosPadrao::BD(), S("TSel_ContaBoletoInstrucao"));
    qint32 lBanco = 0;
    QStringList lCodigos;
    QList<TCobBanc_TipoOcorrencia> lPendentes;
    LerLinhas(&t,
              S("select CC.FK_BANCO, L.CODIGO_SITUACAO_BOLETO, L.ALTERACAO_CODIGO from CNAB_WS_LOG L"
                " inner join CONTA_PARCELA CP on (CP.ID = L.FK_CONTA_PARCELA)"
                " inner join CONTA_CORRENTE CC on (CC.ID = CP.FK_CONTA_CORRENTE)"
                " where L.FK_CONTA_PARCELA = ? and L.STATUS_RETORNO = ?"),
              {Variant(IdAtual()), Variant(0)}, [&](TAbsQuery &q) {
                  lBanco = q.Field(0).AsInteger();
                  lCodigos << q.Field(1).AsString();
                  if (!q.Field(2).IsNull())
                      lPendentes << TCobBanc_TipoOcorrencia(q.Field(2).AsInteger());
              });
    if (lCodigos.isEmpty())
        return;
    lBanco = BancoDasTabelas(lBanco);
    FInstrucoes = RegrasInstrucao(TCnabRetornoFunctionsWs::GetRemessasBanco(lBanco),
                                  TCnabRetornoFunctionsWs::GetTiposRetorno(lBanco, lCodigos), lPendentes);
}

// Writes the instruction's effect on the instalment inside the transaction the caller has already
// started; the caller commits or rolls back. Types without a case change nothing here and exist
// only as the row IncluirAlteracao adds.
void TSel_ContaBoletoInstrucao::AplicarInstrucao(const TResultInstrucao &pResult, bool pConfirmado)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    const qint32 lParcela = IdAtual();
    switch (pResult.FTipo) {
    case 2:
        // A write-off is marked only once the bank has confirmed it. ExecuteArquivo passes false,
        // so there the flag stays as it was and just the request is recorded.
        if (pConfirmado)
            b->ExecuteSQL(t, S("update CONTA_PARCELA set CHK_CNAB_BAIXADO = 'S' where ID = ?"), {Variant(lParcela)});
        break;
    case 3: throw TExceptionValidacao(S("Abatimento não implementado!"));
    case 5:
        b->ExecuteSQL(t, S("update CONTA_PARCELA set DATA_VENCIMENTO = ? where ID = ?"),
                      {Variant(DateOf(pResult.FValue.AsDateTime())), Variant(lParcela)});
        break;
    case 6:
        b->ExecuteSQL(t, S("update CONTA_PARCELA set BOLETO_DIAS_PROTESTO = ? where ID = ?"),
                      {Variant(pResult.FValue.AsInteger()), Variant(lParcela)});
        break;
    // This must run before the instalment is updated, because the sub-select reads the old
    // discount. With an account total of 30 and a discount going from 10 to 15, the total becomes
    // 30 + 15 - 10 = 35; in the reverse order it would stay at 30.
    case 10:
        // The account's total follows the instalment's change, not the whole new discount.
        b->ExecuteSQL(t,
                      S("update CONTA set TOTAL_DESCONTO = coalesce(TOTAL_DESCONTO, 0) + ? -"
                        " (select coalesce(VALOR_DESCONTO, 0) from CONTA_PARCELA where ID = ?) where ID = ?"),
                      {Variant(pResult.FValue.AsDouble()), Variant(lParcela),
                       Variant(DtSet()->FieldByName(S("FK_CONTA"))->AsInteger())});
        b->ExecuteSQL(t, S("update CONTA_PARCELA set VALOR_DESCONTO = ? where ID = ?"),
                      {Variant(pResult.FValue.AsDouble()), Variant(lParcela)});
        break;
    default: break;
    }
}

// Adds the change record for the current instalment and returns its ID. A null pStatus leaves
// STATUS and ERRO unset, which marks a request still to be sent; otherwise the error text is cut
// to 4000 characters. The caller owns the commit.
qint32 TSel_ContaBoletoInstrucao::IncluirAlteracao(TCad_CNABLoteAlteracao &pAlteracao, quint8 pTipo,
                                                  const Variant &pStatus, const QString &pErro)
{
    pAlteracao.Incluir();
    pAlteracao.Campo(S("TIPO"))->SetAsInteger(pTipo);
    pAlteracao.Campo(S("FK_CONTA_PARCELA"))->SetAsInteger(IdAtual());
    if (!pStatus.IsNull()) {
        pAlteracao.Campo(S("STATUS"))->SetAsInteger(pStatus.AsInteger());
        pAlteracao.Campo(S("ERRO"))->SetAsString(pErro.left(4000));
    }
    pAlteracao.Gravar();
    pAlteracao.SendToDB();
    return pAlteracao.Campo(S("ID"))->AsInteger();
}

// Returns the ID of the change record, 0 when only the due date was changed, since type 5 adds no
// record, and -1 when the choice came back as 255. A null generation type goes the file way, and
// 255 tells ExecuteWs to ask the user.
qint32 TSel_ContaBoletoInstrucao::Executar()
{
    if (DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Nenhum registro foi selecionado!"));
    TField *lTipo = DtSet()->FieldByName(S("TIPO_GERACAO_BOLETO"));
    if (!lTipo->IsNull() && lTipo->AsInteger() == 2)
        return ExecuteWs(Variant(0), 255);
    return ExecuteArquivo();
}

qint32 TSel_ContaBoletoInstrucao::ExecuteArquivo()
{
    CarregarInstrucoesArquivo();
    if (FInstrucoes == 0)
        throw TExceptionValidacao(S("Nenhuma instrução disponível para essa conta!"));
    const TResultInstrucao r = Dialogo() ? Dialogo()(FInstrucoes) : TResultInstrucao{};
    if (r.FTipo == 255)
        return -1;
    std::unique_ptr<TCad_CNABLoteAlteracao> a(TBase::Create<TCad_CNABLoteAlteracao>(Transaction()));
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // The instalment and its change record share one transaction, so a failure in either, such
        // as the exception for type 3, undoes both.
        AplicarInstrucao(r, false);
        qint32 lId = 0;
        if (r.FTipo != 5)
            lId = IncluirAlteracao(*a, r.FTipo, Variant::Null(), QString());
        t->Commit();
        return lId;
    } catch (const Exception &e) {
        if (t->InTransaction())
            t->Rollback();
        throw TExceptionValidacao(e.Message());
    }
}

// With pTipo 255 the instruction is chosen through Dialogo from those allowed; any other pTipo is
// sent with pValue without consulting the rules. A refusal by the bank does not raise an
// exception: the method returns normally and Erro holds the reason, so callers must check Erro.
qint32 TSel_ContaBoletoInstrucao::ExecuteWs(const Variant &pValue, quint8 pTipo)
{
    Erro.clear();
    const qint32 lParcela = IdAtual();
    TAbsDataBase *b = Transaction()->AbsDataBase();
    const Variant lBanco = b->GetLookup(Variant(DtSet()->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger()), S("ID"),
                                        S("CONTA_CORRENTE"), S("FK_BANCO"), QString(), Transaction(), false);
    if (lBanco.IsNull())
        throw TExceptionValidacao(S("Configuração do banco da parcela não encontrado"));
    // The factory is asked with a three-digit code, so bank 1 becomes "001" and 33 becomes "033".
    const QString lCodigo = QStringLiteral("%1").arg(lBanco.AsInteger(), 3, 10, QLatin1Char('0'));
    if (!T_InterfaceWSFactory::PermiteAlteracao(lCodigo))
        throw TExceptionValidacao(S("Banco não permite alteração"));
    TAbsTransaction lLeitura(b, S("TSel_ContaBoletoInstrucao"));
    Variant lPrimeiro = Variant::Null();
    // min() gives one row even when nothing matches, and its null then means no confirmed sending.
    // Taking the earliest sending means later instructions do not restart the waiting time.
    LerLinhas(&lLeitura,
              S("select min(DATA_HORA_ENVIO) from CNAB_WS_LOG where FK_CONTA_PARCELA = ? and STATUS_RETORNO = 0"),
              {Variant(lParcela)}, [&](TAbsQuery &q) { lPrimeiro = q.Field(0).AsVariant(); });
    // Without a confirmed registration there is nothing at the bank to change.
    if (lPrimeiro.IsNull())
        throw TExceptionValidacao(S("Boleto sem registro confirmado no banco: não é possível enviar instruções."));
    // The comparison is strict: for a boleto sent at 10:00:00, 11:00:00 is still refused and
    // 11:00:01 is accepted.
    if (!(Agora().addSecs(-3600) > DateTimeToQDateTime(lPrimeiro.AsDateTime())))
        throw TExceptionValidacao(S("É necessário aguardar uma hora após a geração do boleto para realizar o envio de"
                                    " instruções!"));
    TResultInstrucao r;
    if (pTipo == 255) {
        CarregarInstrucoesWs();
        if (FInstrucoes == 0)
            throw TExceptionValidacao(S("Nenhuma instrução disponível para essa conta!"));
        if (Dialogo())
            r = Dialogo()(FInstrucoes);
    } else {
        r.FTipo = pTipo;
        r.FValue = pValue;
    }
    if (r.FTipo == 255)
        return -1;
    std::unique_ptr<TCad_CNABLoteAlteracao> a(TBase::Create<TCad_CNABLoteAlteracao>(Transaction()));
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        bool lConfirmado = false;
        {
            TOtr_CobBanc_Controle lControle;
            // The title is built from the stored instalment, then receives the new value, because
            // AplicarInstrucao updates the table only after the bank's answer. All setters must
            // come before the move into the controller's list, which empties lTitulo.
            std::unique_ptr<TOtr_CobBanc_TiTulo> lTitulo =
                TSel_CtaReceberGerarBoleto::GerarTitulosParcelaBoletoWeb(lParcela, true);
            lTitulo->SetTipoOcorrencia(TCobBanc_TipoOcorrencia(r.FTipo));
            if (r.FTipo == 5)
                lTitulo->SetDataVencimento(DateOf(r.FValue.AsDateTime()));
            else if (r.FTipo == 6) {
                lTitulo->SetDiasParaProtesto(QString::number(r.FValue.AsInteger()));
                lTitulo->SetDataProtesto(0);
            } else if (r.FTipo == 10)
                lTitulo->SetValorDesconto(r.FValue.AsCurrency());
            lControle.Titulos().Add(std::move(lTitulo));
            lControle.AlterarTituloWs();
            const TOtr_CobBanc_TiTulo &lT = lControle.Titulos().GetItem(0);
            // The answer is logged before it is examined, so refusals reach the log as well as
            // confirmations.
            TSel_CtaReceberGerarBoleto::IncluirLogWs(lT, r.FTipo == 2 ? CobBancWsTp_Baixa : CobBancWsTp_Alteracao);
            // lT refers to a title held by lControle, so the outcome and the refusal text are
            // copied out before this block ends.
            lConfirmado = lT.WsConfirmado();
            if (lConfirmado)
                AplicarInstrucao(r, true);
            else
                Erro = lT.DescricaoMotivoRejeicaoComando();
        }
        qint32 lId = 0;
        // Sent already: recorded as confirmed or refused, never as waiting for a remittance.
        if (r.FTipo != 5)
            lId = IncluirAlteracao(*a, r.FTipo, Variant(lConfirmado ? 2 : 3), lConfirmado ? QString() : Erro);
        t->Commit();
        return lId;
    } catch (const Exception &e) {
        if (t->InTransaction())
            t->Rollback();
        throw TExceptionValidacao(e.Message());
    }
}
