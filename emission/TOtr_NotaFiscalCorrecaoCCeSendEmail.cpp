/*
 * Builds the e-mail of a correction letter, queues it, and sends the queue in one call. AddCCE
 * reads the letter with its invoice, company, customer and carrier in one query, chooses the
 * recipients, writes the text and attaches the PDF and the XML. Enviar hands the queue to the mail
 * code and empties it through Clear. The queue shares one company and one mail account, kept in
 * FEmpresaID and FMailID, so a letter of a second company is refused until Clear has run.
 */
#include "emission/TOtr_NotaFiscalCorrecaoCCeSendEmail.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "emission/TDMRel_NotaFiscalCorrecao.h"
#include "emission/TOtr_NotaFiscalNFESendEmail.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "mensagens/uT_EMailContas.h"
#include "mensagens/uT_LayoutEmailutils.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"

namespace {

// The inner joins decide what counts as found: a letter with no NOTA_FISCAL_NFE row linked to it,
// or a company with no address of TIPO_ENDERECO 0, gives no row. Carrier and print parameters are
// left joins, so an invoice without them still qualifies and their fields come back null. If the
// letter has several XML rows, AddCCE reads only the one with the lowest ID.
const char *const kCarta =
    "select NT.NRO_NOTA, NT.FK_EMPRESA, CAD.E_MAIL as LKP_CLIENTE_EMAIL, "
    "CAD.E_MAIL_ALTERNATIVO as LKP_CLIENTE_EMAIL_ALTERNATIVO, TRA.E_MAIL as LKP_TRANS_EMAIL, "
    "EMP.RAZAO_SOCIAL as LKP_EMPRESA, EMP.E_MAIL as LKP_EMPRESA_EMAIL, EMP.CNPJ_CPF as LKP_EMPRESA_CNPJ_CPF, "
    "EMP.INSCRICAO_RG as LKP_EMPRESA_INSCRICAO_RG, EMPEND.FONE as LKP_EMPRESA_FONE, PAR.FK_EMAIL_NFE, "
    "PAR.NFE_FORMATO_IMPRESSAO_DANFE, NTC.LOTE_ID, NTC.FK_NOTA_FISCAL, NFE.CHAVE_ACESSO, NFE.XML_TIPO "
    "from NOTA_FISCAL NT "
    "inner join NOTA_FISCAL_CORRECAO NTC on (NTC.FK_NOTA_FISCAL = NT.ID) "
    "inner join NOTA_FISCAL_NFE NFE on (NFE.FK_NOTA_FISCAL_CORRECAO = NTC.ID) "
    "inner join CADASTRO CAD on (CAD.ID = NT.FK_CADASTRO) "
    "inner join CADASTRO EMP on (EMP.ID = NT.FK_EMPRESA) "
    "left join CADASTRO TRA on (TRA.ID = NT.FK_TRANSPORTADORA) "
    "inner join CADASTRO_ENDERECO EMPEND on (EMPEND.FK_CADASTRO = EMP.ID and EMPEND.TIPO_ENDERECO = 0) "
    "left join PARAMETROS_IMPRESSO PAR on (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
    "where NTC.ID = :ID order by NFE.ID";

QString Texto(TAbsQuery &q, const char *pCampo)
{
    return q.FieldByName(S(pCampo)).AsString();
}

// An address passed in by the caller that fails here raises an error, while the customer's or
// carrier's is silently left out.
bool Utilizavel(const QString &pEmail)
{
    return T_EMail::ValidarEmail(pEmail) && !TOtr_NotaFiscalNFESendEmail::EmailFicticio(pEmail);
}

}  // namespace

TOtr_NotaFiscalCorrecaoCCeSendEmail::TOtr_NotaFiscalCorrecaoCCeSendEmail(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TOtr_NotaFiscalCorrecaoCCeSendEmail::~TOtr_NotaFiscalCorrecaoCCeSendEmail() = default;

void TOtr_NotaFiscalCorrecaoCCeSendEmail::Clear()
{
    FMensagens.clear();
    FMailID = 0;
    FEmpresaID = 0;
    FEmpresaNome.clear();
}

void TOtr_NotaFiscalCorrecaoCCeSendEmail::AddCCE(qint32 pNotaCorrecaoID, const QString &pDestinatarioEMail)
{
    // Joins a transaction the caller already has open and leaves its commit or rollback to that
    // caller; otherwise it opens its own and ends it here.
    TAbsTransaction *t = Transaction();
    const bool lMinha = !t->InTransaction();
    if (lMinha)
        t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(S(kCarta));
        q.ParamByName(S("ID")).SetAsInteger(pNotaCorrecaoID);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S(kCartaNaoEncontrada));
        const qint32 lEmpresa = q.FieldByName(S("FK_EMPRESA")).AsInteger();
        // 0 means the queue has no company yet. With company 3 already queued, a letter of company
        // 5 stops here, since one send uses a single account and company name.
        if (FEmpresaID != 0 && FEmpresaID != lEmpresa)
            throw TExceptionValidacao(S(TOtr_NotaFiscalNFESendEmail::kEmpresasDiferentes));
        FEmpresaID = lEmpresa;
        FEmpresaNome = Texto(q, "LKP_EMPRESA");
        const bool lSemConta = q.FieldByName(S("FK_EMAIL_NFE")).IsNull();
        if (!lSemConta)
            FMailID = q.FieldByName(S("FK_EMAIL_NFE")).AsInteger();

        TMensagem m;
        // An explicit address replaces both the customer and the carrier, whatever FEnviarCliente
        // and FEnviarTransp say.
        if (!pDestinatarioEMail.trimmed().isEmpty()) {
            if (!Utilizavel(pDestinatarioEMail))
                throw TExceptionValidacao(S(TOtr_NotaFiscalNFESendEmail::kDestinatarioInvalido));
            T_EMailContas::AddTDestinatario(m.Destinatario, pDestinatarioEMail);
        } else {
            if (FEnviarCliente && Utilizavel(Texto(q, "LKP_CLIENTE_EMAIL")))
                T_EMailContas::AddTDestinatario(m.Destinatario, Texto(q, "LKP_CLIENTE_EMAIL"));
            if (FEnviarTransp && Utilizavel(Texto(q, "LKP_TRANS_EMAIL")))
                T_EMailContas::AddTDestinatario(m.Destinatario, Texto(q, "LKP_TRANS_EMAIL"));
        }
        // Having nobody to write to is no error: the letter is skipped before the PDF and XML are
        // produced, and nothing is queued.
        if (m.Destinatario.isEmpty()) {
            if (lMinha)
                t->Commit();
            return;
        }
        const QString lEmailEmpresa = Texto(q, "LKP_EMPRESA_EMAIL");
        const bool lEmpresaValida = !lEmailEmpresa.trimmed().isEmpty() && T_EMail::ValidarEmail(lEmailEmpresa);
        // Without an account of its own, the company gets the replies and a blind copy at its
        // registered address, as the message leaves through the default account. With an account,
        // the copy depends on that account's CopiaEmpresa and no reply address is set.
        if (lSemConta) {
            if (lEmpresaValida) {
                T_EMailContas::AddTDestinatario(m.ResponderPara, lEmailEmpresa);
                T_EMailContas::AddTDestinatario(m.ComCopiaOculta, lEmailEmpresa);
            }
        } else if (T_EMailContas::GetConfig(FMailID).CopiaEmpresa && lEmpresaValida) {
            T_EMailContas::AddTDestinatario(m.ComCopiaOculta, lEmailEmpresa);
        }
        // The alternative field goes whole, as one entry, whoever else receives the letter.
        const QString lAlternativo = Texto(q, "LKP_CLIENTE_EMAIL_ALTERNATIVO");
        if (!lAlternativo.trimmed().isEmpty() && T_EMail::ValidarEmail(lAlternativo))
            T_EMailContas::AddTDestinatario(m.ComCopia, lAlternativo);

        const QString lNumero = Texto(q, "NRO_NOTA");
        m.Assunto = S("Carta De Correção Eletronica (CCe) da NFE Nro:") + lNumero + S(" - ") + FEmpresaNome;
        m.Mensagem = QStringList{
            S("Esta mensagem refere-se à Carta de Correção Eletronica(CCe) da Nota Fiscal Eletrônica Nro.") + lNumero
                + S(" emitida pela empresa: "),
            QString(),
            S("Razão Social: ") + FEmpresaNome,
            S("E-mail: ") + lEmailEmpresa,
            S("I.E.: ") + Texto(q, "LKP_EMPRESA_INSCRICAO_RG"),
            S("CNPJ: ") + Texto(q, "LKP_EMPRESA_CNPJ_CPF"),
            QString(),
            S("Para visualizá-la acesse o link a seguir:"),
            S("   ") + T_LayoutEmailutils::EnderecoConsultaNFe(),
            S("Use o seguinte chave de acesso:"),
            S("   ") + Texto(q, "CHAVE_ACESSO").trimmed(),
            QString(),
            S("Carta de Correção de Nro:") + Texto(q, "LOTE_ID"),
            FEmpresaNome + S(" ") + Texto(q, "LKP_EMPRESA_FONE"),
            S("* Este e-mail foi enviado automaticamente pelo Sistema ZELNAR SERVER de Notas Fiscais Eletrônicas(NF-e)."),
            S("  ") + TOtr_NotaFiscalNFESendEmail::SiteFornecedor(),
        }.join(QLatin1Char('\r'));

        std::unique_ptr<TDMRel_NotaFiscalCorrecao> r(TBase::Create<TDMRel_NotaFiscalCorrecao>(this));
        r->SetNotaFiscalCorrecaoID(pNotaCorrecaoID);
        T_EMailContas::AddTAnexos(m.Anexos, r->GerarPDF());
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(this));
        x->NotaFiscalId = q.FieldByName(S("FK_NOTA_FISCAL")).AsInteger();
        x->NotaFiscalCorrecaoID = pNotaCorrecaoID;
        const int lTipo = q.FieldByName(S("XML_TIPO")).IsNull() ? kNFEXmlTipoQualquer
                                                                : q.FieldByName(S("XML_TIPO")).AsInteger();
        if (!x->DBToFile(QString(), lTipo))
            throw TExceptionValidacao(S(kCartaNaoEncontrada));
        T_EMailContas::AddTAnexos(m.Anexos, x->XMLFile);
        if (lMinha)
            t->Commit();
        // Queued last, after the commit, so a failure in the PDF, the XML or the commit leaves no
        // half-built message in the queue.
        FMensagens.push_back(m);
    } catch (...) {
        // InTransaction is asked again because the transaction may already have ended when the
        // exception arrives.
        if (lMinha && t->InTransaction())
            t->Rollback();
        throw;
    }
}

void TOtr_NotaFiscalCorrecaoCCeSendEmail::Enviar()
{
    try {
        if (!FMensagens.empty()) {
            // FMailID stays 0 when the company's print parameters name no account; the default
            // configuration is then obtained with the company's name.
            if (FMailID != 0)
                T_EMailContas::Enviar(FMailID, FMensagens, false, EmailFor_TEXTO);
            else
                T_EMailContas::Enviar(T_EMailContas::GetConfigPadrao(FEmpresaNome), FMensagens, true);
        }
    } catch (...) {
        // Emptied before rethrowing, so a later Enviar doesn't repeat these messages; after a
        // failure the letters must be added again with AddCCE.
        Clear();
        throw;
    }
    Clear();
}
