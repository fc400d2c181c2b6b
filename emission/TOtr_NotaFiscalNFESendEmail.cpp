/*
 * Prepares the e-mails of issued fiscal documents and hands them to a sender. AddNFE loads one
 * invoice, settles its recipients, sending account, text and attachments, and appends a message to
 * FMensagens; Enviar later passes the whole queue on and clears it. The first invoice loaded fixes
 * FEmpresaID, and invoices of another company are refused until Clear. In zip mode Anexar diverts
 * the files into the archive FZipFileName and one message stands for the batch, so FEnviarZIP and
 * FZipFileName must be set before the first AddNFE and Enviar must wait for the last one.
 */
#include "emission/TOtr_NotaFiscalNFESendEmail.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <memory>

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TArquivoZip.h"
#include "uT_EMail.h"
#include "TPZ_String.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "emission/TDMRel_NotaFiscalEletronicaDanfe.h"
#include "enums/TNfeAnexaBoletoEmail.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "mensagens/uT_EMailContas.h"
#include "mensagens/uT_LayoutEmailutils.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kNFe = NFMod_Nota_Fiscal_Eletronica;
constexpr int kCFe = NFMod_Cupom_Fiscal_Eletronico;
constexpr int kNFCe = NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;

// A setting that is absent or blank falls back to pPadrao, so callers need no test for an empty
// result.
QString Configurado(const char *pNome, const char *pPadrao)
{
    const QString v = GetConfiguracaoOculta(pNome).trimmed();
    return v.isEmpty() ? S(pPadrao) : v;
}

QString Texto(TAbsQuery &q, const char *pCampo)
{
    return q.FieldByName(S(pCampo)).AsString();
}

bool Nulo(TAbsQuery &q, const char *pCampo)
{
    return q.FieldByName(S(pCampo)).IsNull();
}

// Valid and not standing for "no e-mail".
bool Utilizavel(const QString &pEmail)
{
    return T_EMail::ValidarEmail(pEmail) && !TOtr_NotaFiscalNFESendEmail::EmailFicticio(pEmail);
}

bool Preenchido(TAbsQuery &q, const char *pCampo)
{
    return !Nulo(q, pCampo) && !Texto(q, pCampo).trimmed().isEmpty();
}

// A row without a stored type asks for kNFEXmlTipoQualquer, so it can still be passed to DBToFile.
int XmlTipo(TAbsQuery &q)
{
    return Nulo(q, "XML_TIPO") ? kNFEXmlTipoQualquer : q.FieldByName(S("XML_TIPO")).AsInteger();
}

// Gives one row per NOTA_FISCAL_NFE record of the invoice, oldest ID first. AddNFE takes the
// header data from the first row and then walks the rest for their XMLs. The inner joins make an
// invoice without a client, a company or a company address of type 0 come back empty, which AddNFE
// reports as not found; carrier and print parameters are left joins, so their columns may be null.
const char *const kDocumento =
    "select NT.NRO_NOTA, NT.FK_EMPRESA, NT.MODELO_DOC_FISCAL, NT.STATUS, NT.NFCE_EMAIL, "
    "CAD.E_MAIL as LKP_CLIENTE_EMAIL, CAD.E_MAIL_ALTERNATIVO as LKP_CLIENTE_EMAIL_ALTERNATIVO, "
    "TRA.E_MAIL as LKP_TRANS_EMAIL, EMP.RAZAO_SOCIAL as LKP_EMPRESA, EMP.E_MAIL as LKP_EMPRESA_EMAIL, "
    "EMP.CNPJ_CPF as LKP_EMPRESA_CNPJ_CPF, EMP.INSCRICAO_RG as LKP_EMPRESA_INSCRICAO_RG, "
    "EMPEND.FONE as LKP_EMPRESA_FONE, EMPEND.UF as LKP_EMPRESA_UF, PAR.FK_EMAIL_NFE, PAR.FK_EMAIL_NFCE, "
    "PAR.FK_EMAIL_SAT, PAR.NFE_FORMATO_IMPRESSAO_DANFE, NFE.CHAVE_ACESSO, NFE.XML_TIPO, NFE.AMBIENTE "
    "from NOTA_FISCAL NT "
    "inner join NOTA_FISCAL_NFE NFE on (NFE.FK_NOTA_FISCAL = NT.ID) "
    "inner join CADASTRO CAD on (CAD.ID = NT.FK_CADASTRO) "
    "inner join CADASTRO EMP on (EMP.ID = NT.FK_EMPRESA) "
    "left join CADASTRO TRA on (TRA.ID = NT.FK_TRANSPORTADORA) "
    "inner join CADASTRO_ENDERECO EMPEND on (EMPEND.FK_CADASTRO = EMP.ID and EMPEND.TIPO_ENDERECO = 0) "
    "left join PARAMETROS_IMPRESSO PAR on (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
    "where NT.ID = :ID order by NFE.ID";

// Feeds SubstituirCampos when the company has a layout configured. The layout works on the dataset
// as a whole, so treat the column aliases as part of its interface and don't rename them casually.
const char *const kTemplate =
    "select NT.MODELO_DOC_FISCAL, CAD.E_MAIL as CLIENTE_EMAIL, CAD.E_MAIL_ALTERNATIVO as CLIENTE_EMAIL_ALTERNATIVO, "
    "CAD.RAZAO_SOCIAL as CLIENTE_RAZAO_SOCIAL, CAD.CNPJ_CPF as CLIENTE_CNPJ_CPF, EMP.ID as EMPRESA_ID, "
    "EMP.RAZAO_SOCIAL as EMPRESA_RAZAO_SOCIAL, EMP.E_MAIL as EMPRESA_EMAIL, EMP.CNPJ_CPF as EMPRESA_CNPJ, "
    "EMP.INSCRICAO_RG as EMPRESA_IE, EED.FONE as EMPRESA_FONE, EED.UF as EMPRESA_UF, NT.NRO_NOTA as NOTA_NUMERO, "
    "NT.SERIE as NOTA_SERIE, NT.DATA_EMISSAO as NOTA_DATA_EMISSAO, NT.DATA_HORA_EMISSAO as NOTA_DATA_HORA_EMISSAO, "
    "NT.TOTAL_NOTA as NOTA_VALOR_TOTAL, NFE.CHAVE_ACESSO as NOTA_CHAVE_ACESSO, NFE.AMBIENTE, "
    "cast('' as varchar(500)) as LINK_CONSULTA "
    "from NOTA_FISCAL NT "
    "inner join NOTA_FISCAL_NFE NFE on (NFE.FK_NOTA_FISCAL = NT.ID) "
    "inner join CADASTRO CAD on (CAD.ID = NT.FK_CADASTRO) "
    "inner join CADASTRO EMP on (EMP.ID = NT.FK_EMPRESA) "
    "inner join CADASTRO_ENDERECO EED on (EED.FK_CADASTRO = EMP.ID and EED.TIPO_ENDERECO = 0) "
    "where NT.ID = :ID order by NFE.ID";

struct TTextos {
    QString Assunto;
    QString Corpo;
};

// Builds the standard subject and body from the current row of q. With pLote the wording turns
// plural and drops the number: invoice 123 of company X gives "NFE Nro:123 - X", a batch gives
// "NFE - X". The default branch serves NFC-e, because AddNFE has already turned away models other
// than the three it knows.
TTextos Textos(TAbsQuery &q, int pModelo, bool pLote, const QString &pEmpresa)
{
    const QString lNumero = Texto(q, "NRO_NOTA");
    const QString lChave = Texto(q, "CHAVE_ACESSO").trimmed();
    TTextos t;
    QStringList c;
    QString lLink;
    QString lRodape;
    switch (pModelo) {
    case kNFe:
        t.Assunto = pLote ? S("NFE - ") + pEmpresa : S("NFE Nro:") + lNumero + S(" - ") + pEmpresa;
        c << (pLote ? S("Esta mensagem refere-se as Notas Fiscais Eletrônicas emitidas pela empresa: ")
                    : S("Esta mensagem refere-se à Nota Fiscal Eletrônica Nro.") + lNumero + S(" emitida pela empresa: "));
        lLink = S("   ") + T_LayoutEmailutils::EnderecoConsultaNFe();
        lRodape = S("* Este e-mail foi enviado automaticamente pelo Sistema ZELNAR SERVER de Notas Fiscais "
                    "Eletrônicas(NF-e).");
        break;
    case kCFe:
        t.Assunto = pLote ? S("CFe - ") + pEmpresa : S("CFe Nro:") + lNumero + S(" - ") + pEmpresa;
        c << (pLote ? S("Esta mensagem refere-se aos Cupons Fiscais Eletrônicos emitidos pela empresa: ")
                    : S("Esta mensagem refere-se ao Cupom Fiscal Eletrônico Nro.") + lNumero + S(" emitido pela empresa: "));
        lLink = S("   ") + T_LayoutEmailutils::EnderecoConsultaCFe();
        lRodape = S("* Este e-mail foi enviado automaticamente pelo Sistema ZELNAR SERVER.");
        break;
    default:
        t.Assunto = pLote ? S("NFC-e - ") + pEmpresa : S("NFC-e Nro:") + lNumero + S(" - ") + pEmpresa;
        c << (pLote ? S("Esta mensagem refere-se as Notas Fiscais de Consumidor Eletrônica emitidas pela empresa: ")
                    : S("Esta mensagem refere-se à Nota Fiscal de Consumidor Eletrônica Nro.") + lNumero
                          + S(" emitida pela empresa: "));
        // The NFC-e lookup address depends on state, environment and company. The second argument
        // is true only for a stored AMBIENTE of 0; a null is passed as false.
        lLink = S("Consulte pela Chave de Acesso em ")
                + T_LayoutEmailutils::EnderecoConsultaNFCe(Texto(q, "LKP_EMPRESA_UF").trimmed(),
                                                           !Nulo(q, "AMBIENTE") && q.FieldByName(S("AMBIENTE")).AsInteger() == 0,
                                                           q.FieldByName(S("FK_EMPRESA")).AsInteger());
        lRodape = S("* Este e-mail foi enviado automaticamente pelo Sistema ZELNAR SERVER de Nota Fiscal de "
                    "Consumidor Eletrônica(NFC-e).");
        break;
    }
    c << QString() << S("Razão Social: ") + pEmpresa << S("E-mail: ") + Texto(q, "LKP_EMPRESA_EMAIL")
      << S("I.E.: ") + Texto(q, "LKP_EMPRESA_INSCRICAO_RG") << S("CNPJ: ") + Texto(q, "LKP_EMPRESA_CNPJ_CPF") << QString()
      << S("Para visualizá-la acesse o link a seguir:") << lLink;
    // An access key identifies a single document, so the batch text of NF-e and CF-e goes without
    // it.
    if (!(pLote && (pModelo == kNFe || pModelo == kCFe)))
        c << S("Use o seguinte chave de acesso:") << S("   ") + lChave;
    c << QString() << pEmpresa + S(" ") + Texto(q, "LKP_EMPRESA_FONE") << lRodape
      << S("  ") + TOtr_NotaFiscalNFESendEmail::SiteFornecedor();
    // The messages of these documents join their lines with a single carriage return.
    t.Corpo = c.join(QLatin1Char('\r'));
    return t;
}

}  // namespace

// The initialiser is positional: its order must follow the member order of TMensagemVista. Several
// members share the type QStringList, so a swap there would still compile and show the wrong
// lists.
QList<TMensagemVista> VistaMensagens(const std::vector<TMensagem> &pMensagens)
{
    QList<TMensagemVista> r;
    for (const TMensagem &m : pMensagens)
        r << TMensagemVista{m.Destinatario, m.ComCopia, m.ComCopiaOculta, m.ResponderPara, m.Anexos, m.Assunto, m.Mensagem};
    return r;
}

TOtr_NotaFiscalNFESendEmail::TOtr_NotaFiscalNFESendEmail(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

TOtr_NotaFiscalNFESendEmail::~TOtr_NotaFiscalNFESendEmail() = default;

// Returns a reference to one process-wide function, so assigning to the result installs the
// generator for every instance. It starts empty, and AddNFE tests for that before calling it.
TOtr_NotaFiscalNFESendEmail::TGerarBoletos &TOtr_NotaFiscalNFESendEmail::GerarBoletos()
{
    static TGerarBoletos g;
    return g;
}

// Works like GerarBoletos: a single shared slot, empty until something is assigned, which Enviar
// checks before choosing its route.
TOtr_NotaFiscalNFESendEmail::TEnviarMensagens &TOtr_NotaFiscalNFESendEmail::EnviarMensagens()
{
    static TEnviarMensagens e;
    return e;
}

bool TOtr_NotaFiscalNFESendEmail::EmailFicticio(const QString &pEmail)
{
    // The settings below go through the same lower-casing and accent removal, so a placeholder
    // configured in capitals still matches. Configurado has already trimmed them.
    const QString e = TPZ_String::SemAcento(pEmail.toLower().trimmed());
    for (const auto &[lNome, lPadrao] : {std::pair{"EMAIL_FICTICIO_COM", "naotem@naotem.com"},
                                         std::pair{"EMAIL_FICTICIO_BR", "naotem@naotem.com.br"}}) {
        if (e == TPZ_String::SemAcento(Configurado(lNome, lPadrao).toLower()))
            return true;
    }
    return false;
}

QString TOtr_NotaFiscalNFESendEmail::SiteFornecedor()
{
    return Configurado("URL_SITE_ZELNAR", "www.zelnar.com.br");
}

// Putting FEmpresaID back to 0 lets the next AddNFE start with a different company, and FMailID 0
// returns to the default account. The caller's option flags are left as they were set.
void TOtr_NotaFiscalNFESendEmail::Clear()
{
    FMensagens.clear();
    FMailID = 0;
    FEmpresaID = 0;
    FEmpresaNome.clear();
}

// An empty path is ignored, so callers can pass an optional file, such as the boleto, without
// testing it. In zip mode pMensagem is left untouched here; AddNFE attaches the archive itself
// once the files are in it.
void TOtr_NotaFiscalNFESendEmail::Anexar(TMensagem &pMensagem, const QString &pArquivo)
{
    if (pArquivo.isEmpty())
        return;
    if (FEnviarZIP) {
        TArquivoZip::Adicionar(FZipFileName, {pArquivo});
        return;
    }
    // Two rows of one kind (two letters) write the same file: it goes once.
    if (!pMensagem.Anexos.contains(pArquivo))
        T_EMailContas::AddTAnexos(pMensagem.Anexos, pArquivo);
}

// Produces the printable document and returns its file path. It reads the current row of q, so it
// has to run before AddNFE moves through the rows, and the NFC-e branch needs FEmpresaID already
// set.
QString TOtr_NotaFiscalNFESendEmail::GerarDocumento(TAbsQuery &q, qint32 pNotaID, int pModelo)
{
    TAbsDataBase *db = Transaction()->AbsDataBase();
    const int lStatus = q.FieldByName(S("STATUS")).AsInteger();
    if (pModelo == kNFe) {
        const auto lFormato = TNFEParImpFormatoDanfe(q.FieldByName(S("NFE_FORMATO_IMPRESSAO_DANFE")).AsInteger());
        if (lStatus == NtSt_Inutilizada || lStatus == NtSt_Denegado) {
            // No authorised XML to draw from: the DANFE of the invoice tables.
            auto d = std::make_unique<TDMRel_NotaFiscalEletronicaDanfe>(nullptr, db);
            d->NotaFiscalId = pNotaID;
            d->FormatoDanfe = lFormato;
            return d->GerarPDF();
        }
        auto d = std::make_unique<TDMRel_NotaFiscalEletronicaDanfeXML>(nullptr, db);
        d->SetNotaFiscalID(pNotaID);
        d->FormatoDanfe = lFormato;
        return d->GerarPDF();
    }
    if (pModelo == kCFe) {
        auto r = std::make_unique<TDMRel_SatLayoutCupomFiscal>(nullptr, db);
        return r->GerarArquivoBob8(pNotaID);
    }
    // The NFC-e printout is drawn from an XML file, which must therefore be written first. If
    // there is none to write the whole invoice fails, whereas the attachment loop in AddNFE merely
    // skips such a row.
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(this));
    x->NotaFiscalId = pNotaID;
    if (!x->DBToFile(QString(), XmlTipo(q)))
        throw TExceptionValidacao(S(kNotaNaoEncontrada));
    auto d = std::make_unique<TDMRel_NotaFiscalEletronicaConsumidorDanfe>();
    d->setXMLFile(FEmpresaID, pNotaID, x->XMLFile, lStatus, false);
    return d->GerarPDF();
}

void TOtr_NotaFiscalNFESendEmail::AddNFE(qint32 pNotaID, const QString &pDestinatarioEMail)
{
    TAbsTransaction *t = Transaction();
    // Only a transaction started here is committed or rolled back here. When the caller already
    // has one open, its outcome stays with the caller.
    const bool lMinha = !t->InTransaction();
    if (lMinha)
        t->StartTransaction();
    // The value -1 covers both a missing invoice and a null model. It matches none of the accepted
    // models, so both cases leave quietly below.
    int lModelo = -1;
    {
        TAbsQuery m(t);
        m.SQL().SetText(S("select MODELO_DOC_FISCAL from NOTA_FISCAL where ID = :ID"));
        m.ParamByName(S("ID")).SetAsInteger(pNotaID);
        m.Open();
        if (!m.Eof() && !m.FieldByName(S("MODELO_DOC_FISCAL")).IsNull())
            lModelo = m.FieldByName(S("MODELO_DOC_FISCAL")).AsInteger();
    }
    if (lModelo != kNFe && lModelo != kCFe && lModelo != kNFCe) {
        if (lMinha)
            t->Commit();
        return;
    }
    try {
        TMensagem lMensagem;
        QString lBoleto;
        // A boleto needs three things: the caller's flag, an installed generator and the system
        // setting. If one is missing lBoleto stays empty, which also selects the plain layout
        // further down.
        if (FAnexaBoletos && GerarBoletos()) {
            TSysCfg *c = GSysCfg();
            if (c && c->Geral()->Fiscal()->NFE()->AnexarBoletoEmail == TNfeAnxBlEm_Sim)
                lBoleto = GerarBoletos()(pNotaID, t);
        }
        Anexar(lMensagem, lBoleto);

        TAbsQuery q(t);
        q.SQL().SetText(S(kDocumento));
        q.ParamByName(S("ID")).SetAsInteger(pNotaID);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S(kNotaNaoEncontrada));
        const qint32 lEmpresa = q.FieldByName(S("FK_EMPRESA")).AsInteger();
        // FEmpresaID 0 means no invoice has been taken yet. After one of company 3, an invoice of
        // company 5 raises here, since account and sender name are shared by the queue.
        if (FEmpresaID != 0 && FEmpresaID != lEmpresa)
            throw TExceptionValidacao(S(kEmpresasDiferentes));
        FEmpresaID = lEmpresa;
        FEmpresaNome = Texto(q, "LKP_EMPRESA");

        // Recipients: an explicit address alone, else the invoice's parties.
        if (!pDestinatarioEMail.trimmed().isEmpty()) {
            // An address given explicitly must be usable, otherwise the call fails; addresses read
            // from the invoice are just passed over when they are not.
            if (!Utilizavel(pDestinatarioEMail))
                throw TExceptionValidacao(S(kDestinatarioInvalido));
            T_EMailContas::AddTDestinatario(lMensagem.Destinatario, pDestinatarioEMail);
        } else {
            for (const char *lCampo : {"LKP_CLIENTE_EMAIL", "NFCE_EMAIL"}) {
                if (FEnviarCliente && Utilizavel(Texto(q, lCampo)))
                    T_EMailContas::AddTDestinatario(lMensagem.Destinatario, Texto(q, lCampo));
            }
            if (FEnviarTransp && Utilizavel(Texto(q, "LKP_TRANS_EMAIL")))
                T_EMailContas::AddTDestinatario(lMensagem.Destinatario, Texto(q, "LKP_TRANS_EMAIL"));
            const QString lAlternativo = Texto(q, "LKP_CLIENTE_EMAIL_ALTERNATIVO");
            // The field as a whole must pass ValidarEmail, then each piece is checked again.
            // Semicolons and white space both separate, so "a; b" yields the two pieces "a" and
            // "b". They become copies, not main recipients.
            if (!lAlternativo.trimmed().isEmpty() && T_EMail::ValidarEmail(lAlternativo)) {
                static const QRegularExpression kSeparadores(S("[;\\s]+"));
                for (const QString &e : lAlternativo.split(kSeparadores, Qt::SkipEmptyParts)) {
                    if (T_EMail::ValidarEmail(e))
                        T_EMailContas::AddTDestinatario(lMensagem.ComCopia, e);
                }
            }
        }
        // Copies alone don't make a message: without a main recipient the invoice is dropped
        // without an error and nothing is queued.
        if (lMensagem.Destinatario.isEmpty()) {
            if (lMinha)
                t->Commit();
            return;
        }

        const char *lConta = lModelo == kNFe ? "FK_EMAIL_NFE" : lModelo == kCFe ? "FK_EMAIL_SAT" : "FK_EMAIL_NFCE";
        const QString lEmailEmpresa = Texto(q, "LKP_EMPRESA_EMAIL");
        // Without an account for this kind of document, the company's address becomes the reply
        // address. With one, the company gets a blind copy instead, provided the account's
        // CopiaEmpresa asks for it.
        if (Preenchido(q, "LKP_EMPRESA_EMAIL") && T_EMail::ValidarEmail(lEmailEmpresa)) {
            if (Nulo(q, lConta))
                T_EMailContas::AddTDestinatario(lMensagem.ResponderPara, lEmailEmpresa);
            else if (T_EMailContas::GetConfig(q.FieldByName(S(lConta)).AsInteger()).CopiaEmpresa)
                T_EMailContas::AddTDestinatario(lMensagem.ComCopiaOculta, lEmailEmpresa);
        }
        // Enviar uses one account for the whole queue, so the last queued invoice that names an
        // account decides it.
        if (!Nulo(q, lConta))
            FMailID = q.FieldByName(S(lConta)).AsInteger();

        // The standard text is set first and the layout then overrides subject and body
        // separately. A layout that yields only a body keeps the standard subject.
        const TTextos lTextos = Textos(q, lModelo, FEnviarZIP, FEmpresaNome);
        lMensagem.Assunto = lTextos.Assunto;
        lMensagem.Mensagem = lTextos.Corpo;
        if (TSysCfg *c = GSysCfg()) {
            const TSysCfgEmpresaImpressaoTemplateEmail &lModelos = c->Empresa(lEmpresa)->Impressao()->TemplateEmail;
            // Layout 0 means none is configured. An invoice with a boleto uses NFe_Boleto and does
            // not fall back to NFe when that one is 0.
            const qint32 lLayout = lBoleto.isEmpty() ? lModelos.NFe : lModelos.NFe_Boleto;
            if (lLayout != 0) {
                TAbsQuery tq(t);
                tq.SQL().SetText(S(kTemplate));
                tq.ParamByName(S("ID")).SetAsInteger(pNotaID);
                tq.Open();
                const T_SubstituirCampos_Result r = T_LayoutEmailutils::SubstituirCampos(&tq, lLayout);
                if (!r.Assunto.isEmpty())
                    lMensagem.Assunto = r.Assunto;
                if (!r.Texto.isEmpty())
                    lMensagem.Mensagem = r.Texto;
            }
        }

        // Must come before the loop, which leaves q at its end with no current row to read.
        Anexar(lMensagem, GerarDocumento(q, pNotaID, lModelo));
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(this));
        // Starts at the row already open, so the first XML is included. Only the type changes
        // between rows, and a row for which DBToFile returns false adds nothing.
        for (; !q.Eof(); q.Next()) {
            x->NotaFiscalId = pNotaID;
            if (x->DBToFile(QString(), XmlTipo(q)))
                Anexar(lMensagem, x->XMLFile);
        }
        if (lMinha)
            t->Commit();
        // The archive is attached by path, so files added by later calls travel in it too. FZipAux
        // marks that the batch already has its message: three invoices leave three sets of files
        // in the archive but one entry in FMensagens, with the first one's recipients and text.
        if (FEnviarZIP) {
            T_EMailContas::AddTAnexos(lMensagem.Anexos, FZipFileName);
            if (FZipAux != 1)
                FMensagens.push_back(lMensagem);
            FZipAux = 1;
        } else {
            FMensagens.push_back(lMensagem);
        }
    } catch (...) {
        // The transaction may already have ended when the error arrives, hence the second test.
        // Messages queued by earlier calls remain in place.
        if (lMinha && t->InTransaction())
            t->Rollback();
        throw;
    }
}

// FMailID is filled by AddNFE, so the answer reflects the document's own account only after an
// invoice has been added.
bool TOtr_NotaFiscalNFESendEmail::TemConta() const
{
    return FMailID != 0 || T_EMailContas::ContaPadraoConfigurada();
}

// An empty queue sends nothing and is simply cleared. Clearing on failure as well keeps the same
// messages from going out again with the next call; the error still reaches the caller.
void TOtr_NotaFiscalNFESendEmail::Enviar()
{
    try {
        if (!FMensagens.empty()) {
            // Without an account of its own the queue uses the default one, requested with the
            // company name recorded by AddNFE.
            const TEMailConfig c =
                FMailID != 0 ? T_EMailContas::GetConfig(FMailID) : T_EMailContas::GetConfigPadrao(FEmpresaNome);
            if (EnviarMensagens())
                EnviarMensagens()(c, FMensagens);
            else
                T_EMail::EnviarSegundoPlano(c, FMensagens);
        }
    } catch (...) {
        Clear();
        throw;
    }
    Clear();
}
