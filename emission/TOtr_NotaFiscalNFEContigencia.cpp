/*
 * Decides, before an invoice is sent, whether it goes out normally or in a contingency form, and
 * records the form on the invoice's row. VerificaStatusNfe tries the cheapest evidence first: a
 * recent successful check, a new request to SEFAZ, the form of the company's previous invoice, the
 * off-line rule, the vendor's service and finally the operator. The first one that settles the
 * matter ends the method. Dialog and vendor service are replaceable functions, and the time of the
 * last good check is shared through PARAMETROS.
 */
#include "emission/TOtr_NotaFiscalNFEContigencia.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "emission/EmissaoLeitura.h"
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"
#include "net/uTOtr_ApiUtilZelnar.h"
#include "net/uT_InternetStatus.h"
#include "uT_TipoComumException.h"

using namespace EmissaoLeitura;

namespace {

// Form and reason are written together, so an empty pMotivo also erases an earlier reason.
void GravarForma(TAbsDataBase *pDB, qint32 pNotaID, int pForma, const QString &pMotivo)
{
    pDB->ExecuteSQL(nullptr,
                    S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = ?, CONTIGENCIA_MOTIVO = ? where ID = ?"),
                    {Variant(pForma), Variant(pMotivo), Variant(pNotaID)});
}

// The time of the last check that found the service in operation, on the one row of
// PARAMETROS. Two workstations checking at the same moment collide on that row: the other
// one's record serves as well, so the collision never fails the invoice.
void GravarUltimaConsulta(TAbsDataBase *pDB, const QString &pColuna, const Variant &pValor)
{
    try {
        // A column name cannot be a bound parameter, so it is joined into the text; it comes from
        // the two literals chosen in VerificaStatusNfe.
        pDB->ExecuteSQL(nullptr, S("update PARAMETROS set ") + pColuna + S(" = ?"), {pValor});
    } catch (const TExceptionBancoDados &e) {
        if (e.Tipo() != TTipoErroBanco::ConflitoAtualizacao && e.Tipo() != TTipoErroBanco::ConflitoBloqueio)
            throw;
    }
}

}  // namespace

const QStringList &TOtr_NotaFiscalNFEContigencia::EstadosOffLine()
{
    static const QStringList l = {S("AM"), S("BA"), S("ES"), S("GO"), S("MA"), S("MT"), S("MS"), S("PA"),
                                  S("PE"), S("PI"), S("PR"), S("RN"), S("RJ"), S("RR"), S("MG"), S("SP")};
    return l;
}

// Builds the choices for the operator. The first three are offered for any model and state; an
// NFC-e with pUF "sp " is read as "SP", found in EstadosOffLine and gains the off-line form, while
// an NF-e of the same state does not. The two SVC forms depend on the state alone.
QList<TNFEFormaEmissao> TOtr_NotaFiscalNFEContigencia::ModalidadesContingencia(int pModelo, const QString &pUF)
{
    const QString lUF = pUF.trimmed().toUpper();
    QList<TNFEFormaEmissao> l = {NFEFrmEms_Normal, NFEFrmEms_FS, NFEFrmEms_FSDA};
    if (pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final && EstadosOffLine().contains(lUF))
        l << NFEFrmEms_NFCEOffLine;
    if (TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_AN, lUF))
        l << NFEFrmEms_SVC_AN;
    if (TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_RS, lUF))
        l << NFEFrmEms_SVC_RS;
    return l;
}

// Starts empty and is filled through the returned reference. While it is empty, VerificaStatusNfe
// leaves the form unchanged when it reaches the operator's turn.
TOtr_NotaFiscalNFEContigencia::TDialogo &TOtr_NotaFiscalNFEContigencia::Dialogo()
{
    static TDialogo d;
    return d;
}

// Starts with the vendor's API and can be replaced, or emptied to skip that step. True with a
// non-empty JSON object counts as an answer.
TOtr_NotaFiscalNFEContigencia::TFornecedor &TOtr_NotaFiscalNFEContigencia::Fornecedor()
{
    static TFornecedor f = [](const QString &pUF, QJsonDocument &pResposta) {
        TOtr_ApiUtilZelnar a;
        return a.ContingenciaFiscal(TApUtlUsr_Contingencia, pUF, pResposta);
    };
    return f;
}

// Writes the off-line form without looking at the invoice's current one; a null pDB means the
// default database.
void TOtr_NotaFiscalNFEContigencia::NfceContigenciaOffLine(qint32 pNotaID, const QString &pJustificativa,
                                                           TAbsDataBase *pDB)
{
    GravarForma(pDB ? pDB : TBaseDadosPadrao::BD(), pNotaID, NFEFrmEms_NFCEOffLine, pJustificativa);
}

void TOtr_NotaFiscalNFEContigencia::VerificaStatusNfe(qint32 pNotaID, TNotaFiscalModelo pModelo)
{
    TAbsDataBase *db = TBaseDadosPadrao::BD();
    qint32 lEmpresa = 0, lNumero = 0;
    int lTentativa = 0;
    QString lUF;
    {
        // The transaction is committed and its scope closed before any network request or dialog,
        // so it is not held open while SEFAZ or the operator is awaited.
        TAbsTransaction t(db);
        t.StartTransaction();
        TAbsQuery q(&t);
        // The state comes from the company's address of type 0: its own UF or, when that is null,
        // the state of its municipality. A null UF with a municipality in SP gives "SP".
        q.SQL().SetText(S("select N.FK_EMPRESA, N.NRO_NOTA, N.NFE_FORMA_EMISSAO, N.CONTIGENCIA_TENTATIVA,\r"
                          "  (select first 1 coalesce(E.UF, M.SIGLA_UF) from CADASTRO_ENDERECO E\r"
                          "   left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
                          "   where E.FK_CADASTRO = N.FK_EMPRESA and E.TIPO_ENDERECO = 0) EMPRESA_UF\r"
                          "from NOTA_FISCAL N where N.ID = :NotaId"));
        q.ParamByName(S("NotaId")).SetAsInteger(pNotaID);
        q.Open();
        // An invoice that does not exist, or already has a form other than normal, is left alone;
        // this also keeps a form chosen earlier from being decided again.
        const bool lSegue = !q.Eof() && Inteiro(q, "NFE_FORMA_EMISSAO") == NFEFrmEms_Normal;
        if (lSegue) {
            lEmpresa = Inteiro(q, "FK_EMPRESA");
            lNumero = Inteiro(q, "NRO_NOTA");
            lTentativa = Inteiro(q, "CONTIGENCIA_TENTATIVA");
            lUF = Texto(q, "EMPRESA_UF").trimmed().toUpper();
        }
        q.Close();
        t.Commit();
        if (!lSegue)
            return;
    }

    // The status object configures a component of its own (certificate and all): made only
    // when a check is due, not for every invoice of a queue the last check still covers.
    std::unique_ptr<TOtr_NotaFiscalEletronicaConsultaServico> lStatus;
    const auto Status = [&]() -> TOtr_NotaFiscalEletronicaConsultaServico & {
        if (!lStatus) {
            lStatus.reset(TBase::Create<TOtr_NotaFiscalEletronicaConsultaServico>(nullptr, false));
            lStatus->SetEmpresaID(lEmpresa);
            lStatus->SetModelo(int(pModelo));
        }
        return *lStatus;
    };
    // Each model keeps its own time of the last good check, so an NFC-e check does not vouch for
    // NF-e. Other models raise here, before anything is written.
    QString lColuna;
    if (pModelo == NFMod_Nota_Fiscal_Eletronica)
        lColuna = S("NFE_CONSULTA_STATUS");
    else if (pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final)
        lColuna = S("NFCE_CONSULTA_STATUS");
    else
        throw TExceptionValidacao(S("Tipo de Nota Indisponivel pra Consulta de Serviço!"));

    const bool lInternet = GetGInternetStatus();
    if (lInternet) {
        // Taken before the request, so the recorded time is the start of the check and its
        // validity does not grow with a slow answer. It is the database's clock, which lets
        // workstations share the record.
        const TDateTime lAgora = db->GetDateTime();
        TDateTime lQuando = 0;
        {
            TAbsTransaction t(db);
            t.StartTransaction();
            TAbsQuery q(&t);
            q.SQL().SetText(S("select first 1 ") + lColuna + S(" ULTIMA from PARAMETROS"));
            q.Open();
            if (!q.Eof() && !Nulo(q, "ULTIMA"))
                lQuando = Data(q, "ULTIMA");
            q.Close();
            t.Commit();
        }
        // The limit is inclusive: with a validity of n seconds, a check exactly n seconds old
        // still counts and one of n + 1 calls for a new request. A null or missing time stays 0
        // and also calls for one.
        if (lQuando != 0 && IncSecond(lQuando, kValidadeConsultaSegundos) >= lAgora)
            return;
        if (Status().GetServicoEmOperacao()) {
            GravarUltimaConsulta(db, lColuna, Variant(lAgora));
            return;
        }
    }
    // Reached without internet or with the service down. Clearing the time makes the next invoice
    // check again instead of relying on an older success.
    GravarUltimaConsulta(db, lColuna, Variant::Null());

    // An attempt count of -1 ends the search here, with the form still normal.
    if (lTentativa == -1)
        return;

    // The company's last issued invoice of the model still in contingency: this one follows it.
    {
        TAbsTransaction t(db);
        t.StartTransaction();
        TAbsQuery q(&t);
        // The newest other invoice is picked first and its form judged afterwards. If the latest
        // is normal, an older one in contingency has no effect, so a company leaves contingency
        // once a normal invoice is its latest. The exists clause limits the search to invoices
        // with a row in NOTA_FISCAL_NFE.
        q.SQL().SetText(S("select first 1 N.NRO_NOTA, N.NFE_FORMA_EMISSAO, N.CONTIGENCIA_MOTIVO from NOTA_FISCAL N\r"
                          "where N.FK_EMPRESA = :EmpresaId and N.MODELO_DOC_FISCAL = :Modelo and N.EMISSAO_TIPO = 0\r"
                          "  and N.ID <> :NotaId\r"
                          "  and exists (select 1 from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = N.ID)\r"
                          "order by N.DATA_HORA_EMISSAO desc"));
        q.ParamByName(S("EmpresaId")).SetAsInteger(lEmpresa);
        q.ParamByName(S("Modelo")).SetAsInteger(int(pModelo));
        q.ParamByName(S("NotaId")).SetAsInteger(pNotaID);
        q.Open();
        const int lForma = q.Eof() ? 0 : Inteiro(q, "NFE_FORMA_EMISSAO");
        const QString lMotivo = q.Eof() ? QString() : Texto(q, "CONTIGENCIA_MOTIVO");
        q.Close();
        t.Commit();
        if (lForma != NFEFrmEms_Normal) {
            GravarForma(db, pNotaID, lForma, lMotivo);
            TPortaMensagem::Toast(S("NF-E emitida em contigencia: ") + lMotivo);
            return;
        }
    }

    // Without internet only an NFC-e of a listed state is settled automatically; an NF-e, or an
    // NFC-e of another state, goes on to the operator.
    if (!lInternet && pModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final && EstadosOffLine().contains(lUF)) {
        GravarForma(db, pNotaID, NFEFrmEms_NFCEOffLine, S("CONTIGENCIA OFF-LINE, POR FALTA DE INTERNET"));
        TPortaMensagem::Toast(S("NFC-E emitida em contigencia por falha na conexão de internet"));
        return;
    }

    if (lInternet) {
        try {
            QJsonDocument d;
            // The function is tested before the call because it may have been emptied; a refusal
            // or an empty object moves on to the dialog.
            if (const TFornecedor &f = Fornecedor(); f && f(lUF, d) && d.isObject() && !d.object().isEmpty()) {
                const QJsonObject o = d.object();
                const int lForma =
                    o.value(pModelo == NFMod_Nota_Fiscal_Eletronica ? S("nfe_forma_emissao") : S("nfce_forma_emissao"))
                        .toInt(0);
                // A key that is absent or not a number reads as 0, meaning no suggestion. For an
                // NFC-e, a number other than 0 under nfce_forma_emissao is stored with the reason
                // given, and the operator is not asked.
                if (lForma != 0) {
                    GravarForma(db, pNotaID, lForma, o.value(S("motivo_contingencia")).toString());
                    return;
                }
            }
        } catch (...) {
            // The vendor's word is a hint: its failure leaves the choice to the operator.
        }
    }

    TEscolhaContingencia e;
    e.NotaId = pNotaID;
    e.NroNota = lNumero;
    e.Formas = ModalidadesContingencia(int(pModelo), lUF);
    // After an online check this is SEFAZ's reason or the error text. Without internet no check
    // was made, so the status object is created and configured only now and its message is empty;
    // the next lines then supply the whole text.
    e.Mensagem = Status().ServicoEmOperacaoMgs();
    if (!lInternet)
        e.Mensagem += S("\rComputador sem internet, voce pode utilizar a nota de Contingência para emitir NFEs");
    e.Mensagem += S("\r") + S(TOtr_NotaFiscalEletronicaConsultaServico::kDicaContingencia);
    const TDialogo &d = Dialogo();
    // The dialog stores the form only; the justification is asked when the document is built.
    if (d && d(e))
        db->ExecuteSQL(nullptr, S("update NOTA_FISCAL set NFE_FORMA_EMISSAO = ? where ID = ?"),
                       {Variant(int(e.Escolhida)), Variant(pNotaID)});
}
