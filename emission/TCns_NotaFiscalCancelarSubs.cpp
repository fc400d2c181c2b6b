/*
 * Lists the NFC-e that can be cancelled by substitution, finds the invoices that can replace them
 * and carries out the cancellation. Pesquisar, CriarColunas and AbrirNota share one pattern: close
 * the list, set the filter fields, open it again; RetornaSQL and RetornaFiltro turn those fields
 * into the query and LimpaFiltro puts them back to neutral. The static methods serve the dialog
 * without touching the list: they check the deadline and the input, look up substitutes through a
 * short read of their own, and pass the final request to TOtr_NotaFiscalCancelar.
 */
#include "emission/TCns_NotaFiscalCancelarSubs.h"

#include <functional>
#include <limits>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "emission/TSel_NotaFiscalCancelar.h"
#include "enums/TNumericoFiltro.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "uT_TipoComumException.h"

namespace {

// The program's own model code. It is also written out as 33 in TextoStatus, in the not confirmed
// filter of RetornaFiltro and in FiltroSubstituta, so a change must reach them all.
constexpr int kModeloNFCe = 33;
// The invoice's dates: the day columns where written, else the day of the date-time columns.
const char *const kEmissao = "coalesce(NT.DATA_EMISSAO, cast(NT.DATA_HORA_EMISSAO as date))";
// Both expressions serve the select list and the date filter alike, so a period is tested on the
// same day that the list shows.
const char *const kEntradaSaida = "coalesce(NT.DATA_SAIDA_ENTRADA, cast(NT.DATA_HORA_SAIDA_ENTRADA as date))";

// Adds an equality condition to the filter text in f. A double holds every qint32 exactly, so IDs
// and numbers lose nothing on the way.
void Numero(QString &f, const char *pCampo, double pValor)
{
    TPZ_DataBase::FiltraNro(f, S(pCampo), pValor, Igual);
}

QString TextoDaExcecao(const std::exception &e)
{
    // The pointer form of dynamic_cast gives null for a foreign exception instead of throwing, and
    // what() is then read as UTF-8.
    const auto *x = dynamic_cast<const Exception *>(&e);
    return x ? x->Message() : QString::fromUtf8(e.what());
}

// The status caption of a row, as the invoice lists show it.
void TextoStatus(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull())
        return;
    const QStringList &l = NotaFiscalTextos::Status();
    const int c = Sender->AsInteger();
    // A code outside the caption list shows as blank rather than reading past its end.
    Text = c >= 0 && c < l.size() ? l.at(c) : QString();
    if (c != NtSt_Impresso)
        return;
    TDataSet *d = Sender->DataSet();
    const auto lInteiro = [d](const char *pCampo) {
        TField *f = d->FindField(S(pCampo));
        // A column that is absent or null reads as -1, which equals none of the codes tested
        // below.
        return f && !f->IsNull() ? f->AsInteger() : -1;
    };
    TField *lChave = d->FindField(S("LKP_CHAVE_ACESSO"));
    const int m = lInteiro("MODELO_DOC_FISCAL");
    if (lInteiro("EMISSAO_TIPO") == 0 && (m == 0 || m == 24 || m == 32 || m == 33) && (!lChave || lChave->IsNull()))
        Text = S("Nao Confirmado");
    // Tested last, so it wins over "Nao Confirmado": a printed row of model 33 with emission type
    // 0, no key and contingency status 1 shows "Contingencia Nao Transmitida".
    if (lInteiro("NFE_FORMA_EMISSAO_STATUS") == 1)
        Text = S("Contingencia Nao Transmitida");
}

// Each row of pSQL, its one parameter :ID bound to pID, in a read of its own on the default
// database.
void Ler(const QString &pSQL, qint32 pID, const std::function<void(TAbsQuery &)> &pLinha)
{
    // An error in the query or in pLinha rolls the read back and reaches the caller unchanged. The
    // query lives inside the try block, so it is already destroyed when the rollback runs.
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.ParamByName(S("ID")).SetAsInteger(pID);
        for (q.Open(); !q.Eof(); q.Next())
            pLinha(q);
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

}  // namespace

// The inner joins drop an invoice without company, customer or order type, while the left joins
// keep one without CFOP or order. Key and receipt date come from "first 1" subselects by lowest
// ID, so an invoice with several NOTA_FISCAL_NFE rows is still listed once.
QString TCns_NotaFiscalCancelarSubs::RetornaSQL()
{
    // arg applies to this first piece only, before the rest is appended; a %1 placed in the later
    // text would stay unreplaced.
    QString s = S("select NT.*,\r%1 LKP_DATA_EMISSAO, %2 LKP_DATA_SAIDA_ENTRADA,\r").arg(S(kEmissao), S(kEntradaSaida)) + S(
                  "Emp.ID LKP_EMPRESA_ID, Emp.RAZAO_SOCIAL LKP_EMPRESA_RAZAO_SOCIAL,\r"
                  "Cad.ID LKP_CADASTRO_ID, Cad.RAZAO_SOCIAL LKP_RAZAO_SOCIAL,\r"
                  "Cfop.CFOP LKP_CFOP,\r"
                  "Tp.ID LKP_TP_ID, Tp.DESCRICAO LKP_TP_DESCRICAO, Tp.NOTA_FISCAL_IMPRIME LKP_TP_NOTA_IMPRIME,\r"
                  "(select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID order by ID) LKP_CHAVE_ACESSO,\r"
                  "(select first 1 DATA_RECEBIMENTO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = NT.ID order by ID) "
                  "LKP_DATA_RECEBIMENTO,\r"
                  "Ped.NRO_PEDIDO, Ped.ID LKP_PEDIDO_ID\r"
                  "from NOTA_FISCAL NT\r"
                  "inner join CADASTRO Emp on (Emp.ID = NT.FK_EMPRESA)\r"
                  "inner join CADASTRO Cad on (Cad.ID = NT.FK_CADASTRO)\r"
                  "left join CFOP Cfop on (Cfop.ID = NT.FK_CFOP)\r"
                  "inner join TIPO_PEDIDO Tp on (Tp.ID = NT.FK_TIPO_PEDIDO)\r"
                  "left join PEDIDO Ped on (Ped.ID = NT.FK_PEDIDO)");
    const QString f = RetornaFiltro();
    // With no filter set the Where is left out, as an empty one would be invalid SQL.
    if (!f.trimmed().isEmpty())
        s += S("\rWhere ") + f;
    switch (FOrdem) {
    case TSel_NotaFiscal::NtOr_NroNota:
        return s + S("\rOrder by Nt.NRO_NOTA Desc, Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc");
    case TSel_NotaFiscal::NtOr_NroNotaAsc:
        return s + S("\rOrder by Nt.NRO_NOTA, Nt.DATA_EMISSAO, DATA_SAIDA_ENTRADA");
    case TSel_NotaFiscal::NtOr_DataEntradaSaida:
        return s + S("\rorder by Nt.DATA_SAIDA_ENTRADA desc, Nt.NRO_NOTA Desc, Cfop.CFOP");
    default:
        return s + S("\rOrder by Nt.DATA_EMISSAO Desc, DATA_SAIDA_ENTRADA Desc, Nt.NRO_NOTA Desc");
    }
}

// Joins one condition for each field that is set. Zero means unset for IDs and numbers, but codes
// use kNenhum (-1), because zero is a real code there: Pesquisar searches with FNotaImprime and
// FFormaEmissaoStatus at 0.
QString TCns_NotaFiscalCancelarSubs::RetornaFiltro()
{
    QString f;
    if (FEmpresa != 0)
        Numero(f, "NT.FK_EMPRESA", FEmpresa);
    if (FTipoPedido != 0)
        Numero(f, "TP.ID", FTipoPedido);
    if (FNroNota != 0)
        Numero(f, "NT.NRO_NOTA", FNroNota);
    if (FNotaID != 0)
        Numero(f, "NT.ID", FNotaID);
    // Operator text goes through the builders' quoting, never concatenated.
    if (!FNroPedido.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("Ped.NRO_PEDIDO"), FNroPedido);
    if (FNotaImprime == 0)
        TPZ_DataBase::Filtro(f, S("TP.NOTA_FISCAL_IMPRIME = 'S'"));
    else if (FNotaImprime == 1)
        TPZ_DataBase::Filtro(f, S("TP.NOTA_FISCAL_IMPRIME = 'N'"));
    if (FModelo != kNenhum)
        Numero(f, "NT.MODELO_DOC_FISCAL", FModelo);
    if (FFormaEmissaoStatus != kNenhum)
        Numero(f, "Nt.NFE_FORMA_EMISSAO_STATUS", FFormaEmissaoStatus);
    if (FNroNotaPreenchido)
        TPZ_DataBase::Filtro(f, S("(Nt.NRO_NOTA <> 0) and not (Nt.NRO_NOTA is Null)"));
    if (FModeloNota != kNenhum) {
        const QString lModelos =
            NotaFiscalTextos::CondicaoModeloNota(TModeloNota(FModeloNota), S("NT.MODELO_DOC_FISCAL"));
        // An empty condition means that the model group restricts nothing, so nothing is added.
        if (!lModelos.isEmpty())
            TPZ_DataBase::Filtro(f, lModelos);
    }
    // Not confirmed is searched as stored status 1 narrowed by emission type, model and the
    // absence of any NOTA_FISCAL_NFE row, not by a status number of its own.
    if (FStatusNota == NtSt_NaoConfirmado)
        TPZ_DataBase::Filtro(f, S("NT.STATUS = 1 and NT.EMISSAO_TIPO = 0 and NT.MODELO_DOC_FISCAL in (0, 24, 33, 32) "
                                  "and not exists(select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where "
                                  "FK_NOTA_FISCAL = NT.ID)"));
    else if (FStatusNota != kNenhum) {
        Numero(f, "NT.STATUS", FStatusNota);
        // Status printed alone is not enough: a row with an access key must exist as well, which
        // keeps unconfirmed invoices out.
        if (FStatusNota == NtSt_Impresso)
            TPZ_DataBase::Filtro(f, S("Exists (Select First 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where "
                                      "FK_NOTA_fISCAL = NT.ID and CHAVE_ACESSO is not null)"));
    }
    // A period counts only with both ends set and in order. With just a start date, or with the
    // ends reversed, the search runs without a date condition and raises no error.
    if (FDataIni != 0 && FDataFim != 0 && FDataIni <= FDataFim) {
        if (FTipoData == TSel_NotaFiscal::NtDtTp_Emissao)
            TPZ_DataBase::FiltraData(f, S(kEmissao), FDataIni, FDataFim);
        else if (FTipoData == TSel_NotaFiscal::NtDtTp_EntradaSaida)
            TPZ_DataBase::FiltraData(f, S(kEntradaSaida), FDataIni, FDataFim);
    }
    return f;
}

void TCns_NotaFiscalCancelarSubs::LimpaFiltro()
{
    // The ordering stays as the last search set it.
    FEmpresa = FNotaID = FNroNota = FTipoPedido = 0;
    // Without a date type RetornaFiltro ignores the period, whatever the two dates hold.
    FTipoData = kNenhum;
    FDataIni = FDataFim = 0;
    FNroPedido.clear();
    FModeloNota = ModNt_Todos;
    FStatusNota = FNotaImprime = FModelo = FFormaEmissaoStatus = kNenhum;
    FNroNotaPreenchido = false;
}

void TCns_NotaFiscalCancelarSubs::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    if (TField *f = DtSet()->FindField(S("TOTAL_NOTA")))
        f->SetDisplayFormat(S("0.00"));
    // TextoStatus also reads the model, emission and key columns of the same row, so those must
    // stay in the select list for its special captions to appear.
    if (TField *f = DtSet()->FindField(S("STATUS")))
        f->OnGetText = &TextoStatus;
}

void TCns_NotaFiscalCancelarSubs::Pesquisar(qint32 pEmpresa, qint32 pTipoPedido, qint32 pNroNota,
                                            const QString &pNroPedido, int pTipoData, TDateTime pDataIni,
                                            TDateTime pDataFim)
{
    // Checked before Fechar, so a refused search leaves the current list open.
    if (pEmpresa == 0)
        throw TExceptionValidacao(S("Informe a Empresa!"));
    Fechar();
    FEmpresa = pEmpresa;
    FTipoPedido = pTipoPedido;
    FNroNota = pNroNota;
    FNroPedido = pNroPedido.trimmed();
    FOrdem = TSel_NotaFiscal::NtOr_NroNota;
    // The exact model in FModelo replaces the model group, so the group is switched off.
    FModeloNota = kNenhum;
    FModelo = kModeloNFCe;
    FTipoData = pTipoData;
    FDataIni = pDataIni;
    FDataFim = pDataFim;
    // Brings the access key condition of RetornaFiltro along with the status.
    FStatusNota = NtSt_Impresso;
    FNotaImprime = 0;
    FNroNotaPreenchido = true;
    FFormaEmissaoStatus = 0;  // issued normally, not in contingency
    Abrir();
}

void TCns_NotaFiscalCancelarSubs::CriarColunas()
{
    // No invoice has a negative ID.
    Fechar();
    // Being other than zero, -1 passes the test in RetornaFiltro and becomes a condition that
    // matches no row, while the query still delivers its columns.
    FNotaID = -1;
    Abrir();
}

// pNotaID must not be zero: RetornaFiltro reads zero as unset, and the list would not be limited
// to one invoice.
void TCns_NotaFiscalCancelarSubs::AbrirNota(qint32 pNotaID)
{
    Fechar();
    FNotaID = pNotaID;
    FModeloNota = kNenhum;
    FModelo = kModeloNFCe;
    Abrir();
}

void TCns_NotaFiscalCancelarSubs::Prevalidar(const Variant &pDataRecebimento)
{
    const bool lSemData = Vazio(pDataRecebimento);
    const TDateTime lRecebimento = lSemData ? TDateTime(0) : pDataRecebimento.AsDateTime();
    // The limit is added in days: 10080 minutes * 60 / 86400 = 7. A receipt on a Monday at 10:00
    // passes without a question up to the next Monday at 10:00, by the database server's clock
    // rather than the workstation's.
    if (!lSemData && lRecebimento + kMinutosSubstituicao * 60.0 / 86400.0 >= TBaseDadosPadrao::BD()->GetDateTime())
        return;
    TSel_NotaFiscalCancelar::ConfirmarComPalavra(
        S("Cancelamento de NFC-e por substituição pode ser executado sem problemas em um prazo máximo de 168 horas.\r"
          "Porém, essa NFC-e foi emitida em : ")
        + FormatDateTime(S("dd/mm/yyyy hh:mm:ss"), lRecebimento) + S("\r\n\r\nPara continuar o cancelamento digite: "));
}

// Stays empty when the invoice is not found. A missing issue time leaves its place between the
// dashes blank, so the other parts keep their positions.
QString TCns_NotaFiscalCancelarSubs::DescricaoNota(qint32 pNotaID)
{
    QString r;
    Ler(S("select NT.NRO_NOTA, NT.DATA_HORA_EMISSAO, Cad.FANTASIA, NT.TOTAL_NOTA from NOTA_FISCAL NT\r"
          "inner join CADASTRO Cad on (Cad.ID = NT.FK_CADASTRO) where NT.ID = :ID"),
        pNotaID, [&r](TAbsQuery &q) {
            r = q.Field(0).AsString() + S(" - ")
                + (q.Field(1).IsNull() ? QString() : FormatDateTime(S("dd/mm/yyyy hh:mm"), q.Field(1).AsDateTime()))
                + S(" - ") + q.Field(2).AsString() + S(" - R$") + FormatFloat(S(",0.00"), q.Field(3).AsFloat());
        });
    return r;
}

// Each piece carries its own "and" except the last, so the text fits after a "Where" or an "and".
// The surrounding query must use the aliases NT and Tp. The last condition keeps an invoice from
// replacing itself.
QString TCns_NotaFiscalCancelarSubs::FiltroSubstituta(qint32 pEmpresa, qint32 pOrigem)
{
    return QStringList{S("(Nt.FK_EMPRESA = %1) and").arg(pEmpresa),
                       S("(Tp.NOTA_FISCAL_IMPRIME LIKE 'S') and"),
                       S("(NT.MODELO_DOC_FISCAL = 33) and"),
                       S("((Nt.NRO_NOTA <> 0) and not (Nt.NRO_NOTA is Null)) and"),
                       S("(NT.STATUS = 1) and"),
                       S("(Exists (Select First 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_fISCAL = NT.ID)) and"),
                       S("(NT.NFE_FORMA_EMISSAO_STATUS = 2) and"),
                       S("(NT.NFE_FORMA_EMISSAO = 7) and"),
                       S("(NT.ID<>%1)").arg(pOrigem)}
        .join(S("\r"));
}

QList<qint32> TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(const QString &pFiltro, const QString &pNumero)
{
    QList<qint32> r;
    bool lNumero = false;
    const qint64 n = pNumero.trimmed().toLongLong(&lNumero);
    // The upper bound protects the qint32 conversion below: 2147483648 finds nothing instead of
    // wrapping to a negative number.
    if (!lNumero || n <= 0 || n > std::numeric_limits<qint32>::max())
        return r;
    // Ler has a single parameter named :ID, which here carries the invoice number. pFiltro follows
    // an "and", so it must not be empty.
    Ler(S("select NT.ID from NOTA_FISCAL NT inner join TIPO_PEDIDO Tp on (Tp.ID = NT.FK_TIPO_PEDIDO)\r"
          "where (NT.NRO_NOTA = :ID) and\r")
            + pFiltro + S("\rorder by NT.ID"),
        qint32(n), [&r](TAbsQuery &q) { r << q.Field(0).AsInteger(); });
    return r;
}

QString TCns_NotaFiscalCancelarSubs::NumeroDaNota(qint32 pNotaID)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaID), S("ID"), S("NOTA_FISCAL"), S("NRO_NOTA"),
                                                        QString(), nullptr, false);
    return Vazio(v) ? QString() : v.AsString();
}

// Reports only the first problem, the missing substitute before the justification, which follows
// the same rule as TSel_NotaFiscalCancelar.
void TCns_NotaFiscalCancelarSubs::ValidarSubstituicao(bool pTemNota, const QString &pJustificativa)
{
    if (!pTemNota)
        throw TExceptionValidacao(S("É obrigatório preencher a nota substituita (válida)"));
    if (!TSel_NotaFiscalCancelar::JustificativaValida(pJustificativa))
        throw TExceptionValidacao(TSel_NotaFiscalCancelar::MensagemJustificativa());
}

// The request must be complete before Execute runs. pNroNota serves only the error message; the
// invoice is identified by pNota.
void TCns_NotaFiscalCancelarSubs::Cancelar(TOtr_NotaFiscalCancelar *pCancelar, qint32 pNota, const QString &pNroNota,
                                           const QString &pJustificativa, qint32 pSubstituta)
{
    try {
        pCancelar->SetNotaFiscalID(pNota);
        pCancelar->SetJustificativa(pJustificativa);
        pCancelar->SetCancelamentoTipo(NFCancTp_Substituicao);
        pCancelar->SetNotaFiscalRefID(pSubstituta);
        pCancelar->SetApagarConta(false);
        pCancelar->Execute(true, true);
    } catch (const std::exception &e) {
        // Whatever the type of the original exception, the caller receives a validation error, so
        // it can tell causes apart only by the text.
        throw TExceptionValidacao(S("A Nota Fiscal NRO: ") + pNroNota + S("\r") + TextoDaExcecao(e));
    }
}
