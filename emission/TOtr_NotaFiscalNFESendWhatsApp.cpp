/*
 * Prepares and sends the WhatsApp text of one NFC-e or SAT CF-e. AddNota loads the invoice, picks
 * the company's template, replaces its {{...}} markers and uploads the PDF or XML when the
 * template links to them; Enviar then sends the result and clears the state. Recipient and text
 * are single values in FDestinatario and FMensagem, so a further AddNota replaces what the
 * previous one prepared.
 */
#include "emission/TOtr_NotaFiscalNFESendWhatsApp.h"

#include <QFile>
#include <memory>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPZ_String.h"
#include "TPZ_Sistema.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "mensagens/uT_LayoutEmailutils.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

constexpr int kCFe = NFMod_Cupom_Fiscal_Eletronico;
constexpr int kNFCe = NFMod_Nota_Fiscal_Eletronica_Consumidor_Final;

// The column names double as template markers: {{NRO_NOTA}} is filled from NRO_NOTA, so renaming
// an alias breaks the templates that use it. Templates are left joins, which lets AddNota name the
// missing text in its error instead of finding no invoice. Only the first row, the lowest NFE.ID,
// is used.
const char *const kDocumento =
    "select NT.NRO_NOTA, NT.FK_EMPRESA, NT.TOTAL_NOTA, NT.MODELO_DOC_FISCAL, NT.DATA_EMISSAO, NT.DATA_HORA_EMISSAO, "
    "NT.STATUS, NT.NFCE_WHATSAPP, NT.SERIE as SERIE_NOTA, NT.CNPJ_CPF_CLIENTE as CLIENTE_CNPJ_CPF, NFE.CHAVE_ACESSO, "
    "NFE.XML_TIPO, NFE.AMBIENTE, CLI.RAZAO_SOCIAL as CLIENTE_RAZAO_SOCIAL, EMP.RAZAO_SOCIAL as EMPRESA_RAZAO_SOCIAL, "
    "EMP.CNPJ_CPF as EMPRESA_CNPJ, EMPEND.UF as LKP_EMPRESA_UF, PAR.NFE_FORMATO_IMPRESSAO_DANFE, "
    "TEMPNFCE.TEXTO as TEXTO_NFCE, TEMPSAT.TEXTO as TEXTO_SAT, TEMPMFE.TEXTO as TEXTO_MFE "
    "from NOTA_FISCAL NT "
    "inner join NOTA_FISCAL_NFE NFE on (NFE.FK_NOTA_FISCAL = NT.ID) "
    "inner join CADASTRO EMP on (EMP.ID = NT.FK_EMPRESA) "
    "inner join CADASTRO CLI on (CLI.ID = NT.FK_CADASTRO) "
    "inner join CADASTRO_ENDERECO EMPEND on (EMPEND.FK_CADASTRO = EMP.ID and EMPEND.TIPO_ENDERECO = 0) "
    "left join PARAMETROS_IMPRESSO PAR on (PAR.FK_EMPRESA = NT.FK_EMPRESA) "
    "left join INTEGRACAO_WP_TEMPLATE TEMPNFCE on (TEMPNFCE.ID = PAR.FK_WP_TEMPLATE_NFCE) "
    "left join INTEGRACAO_WP_TEMPLATE TEMPSAT on (TEMPSAT.ID = PAR.FK_WP_TEMPLATE_SAT) "
    "left join INTEGRACAO_WP_TEMPLATE TEMPMFE on (TEMPMFE.ID = PAR.FK_WP_TEMPLATE_MFE) "
    "where NT.ID = :ID order by NFE.ID";

// Gives a field the form shown to the customer. Null becomes empty text, the total gets the "R$ "
// prefix and two decimals, and the two dates are written day first; other fields keep their plain
// text.
QString ValorCampo(TAbsField &f)
{
    if (f.IsNull())
        return QString();
    const QString n = f.FieldName().toUpper();
    if (n == QLatin1String("TOTAL_NOTA"))
        return S("R$ ") + FormatFloat(S(",0.00"), f.AsFloat());
    if (n == QLatin1String("DATA_EMISSAO"))
        return FormatDateTime(S("dd/mm/yyyy"), f.AsDateTime());
    if (n == QLatin1String("DATA_HORA_EMISSAO"))
        return FormatDateTime(S("dd/mm/yyyy hh:mm:ss"), f.AsDateTime());
    return f.AsString();
}

}  // namespace

TOtr_NotaFiscalNFESendWhatsApp::TOtr_NotaFiscalNFESendWhatsApp(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TOtr_NotaFiscalNFESendWhatsApp::~TOtr_NotaFiscalNFESendWhatsApp() = default;

// Company 0 allows the next AddNota to take an invoice of another company.
void TOtr_NotaFiscalNFESendWhatsApp::Clear()
{
    FEmpresaID = 0;
    FDestinatario.clear();
    FMensagem.clear();
}

// Scans a shrinking copy, w, while the replacements go into FMensagem, so braces inside an
// inserted value are not scanned as markers. In "Nota {{NRO_NOTA}}!" i is 5 and j is 15; the token
// is the 12 characters from 5, and w continues as "!". Markers that match no column stay in the
// text, which is how the link markers survive for later steps.
QString TOtr_NotaFiscalNFESendWhatsApp::SubstituirCampos(TAbsQuery &q, const QString &pTemplate)
{
    FMensagem = pTemplate;
    QString w = pTemplate;
    while (!w.isEmpty() && w.contains(QLatin1Char('{'))) {
        const int i = int(w.indexOf(QLatin1Char('{')));
        const int j = int(w.indexOf(QLatin1Char('}')));
        // A lone brace is no marker: skip past the closing one or, if there is none, past the
        // brace itself, so the scan keeps advancing.
        if (i + 1 >= w.size() || w.at(i + 1) != QLatin1Char('{')) {
            w = j < 0 ? w.mid(i + 1) : w.mid(j + 1);
            continue;
        }
        // The token runs through the character after the first "}": a whole "{{NAME}}".
        const QString lToken = j < 0 ? w.mid(i) : w.mid(i, j - i + 2);
        for (int c = 0; c < q.FieldCount(); ++c) {
            TAbsField &f = q.Field(c);
            if (lToken == S("{{") + f.FieldName() + S("}}")) {
                // Replaces every occurrence at once; meeting the same marker again later in w
                // changes nothing.
                FMensagem.replace(lToken, ValorCampo(f));
                break;
            }
        }
        // With no closing brace j is -1, so w loses one character and the loop still ends.
        w = w.mid(j + 2);
    }
    // This link is no column of the query; it is worked out from the model and, for NFC-e, from
    // state, environment and FEmpresaID, which must be set by now.
    if (FMensagem.contains(S("{{LINK_CONSULTA}}"))) {
        const int lModelo = q.FieldByName(S("MODELO_DOC_FISCAL")).AsInteger();
        QString lLink;
        if (lModelo == kCFe)
            lLink = T_LayoutEmailutils::EnderecoConsultaCFe();
        else if (lModelo == kNFCe)
            lLink = T_LayoutEmailutils::EnderecoConsultaNFCe(q.FieldByName(S("LKP_EMPRESA_UF")).AsString().trimmed(),
                                                            q.FieldByName(S("AMBIENTE")).AsInteger() == 0, FEmpresaID);
        else
            throw TExceptionValidacao(S("Modelo de Nota Fiscal não previsto!"));
        FMensagem.replace(S("{{LINK_CONSULTA}}"), lLink);
    }
    return FMensagem;
}

TWhatsAppWebService TOtr_NotaFiscalNFESendWhatsApp::EnviarArquivo(const QString &pFileName)
{
    return T_WhatsAppUploader::EnviarArquivo(pFileName);
}

// Retorno has two meanings: the link when the upload succeeded, otherwise the failure detail that
// MensagemFalha turns into the error text.
QString TOtr_NotaFiscalNFESendWhatsApp::Link(const QString &pArquivo)
{
    const TWhatsAppWebService r = EnviarArquivo(pArquivo);
    if (!r.Result)
        throw TExceptionErroInterno(T_WhatsAppUploader::MensagemFalha(r.Retorno));
    return r.Retorno;
}

// Runs in a transaction it always starts itself and keeps open during the uploads. pMFE matters
// only for a CF-e, where it chooses the MFE template over the SAT one.
void TOtr_NotaFiscalNFESendWhatsApp::AddNota(qint32 pNotaID, const QString &pWhatsApp, bool pMFE)
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        int lModelo = -1;
        {
            TAbsQuery m(t);
            m.SQL().SetText(S("select MODELO_DOC_FISCAL from NOTA_FISCAL where ID = :ID"));
            m.ParamByName(S("ID")).SetAsInteger(pNotaID);
            m.Open();
            if (!m.Eof() && !m.FieldByName(S("MODELO_DOC_FISCAL")).IsNull())
                lModelo = m.FieldByName(S("MODELO_DOC_FISCAL")).AsInteger();
        }
        // Other models, a null model and an unknown invoice end here without an error, leaving
        // recipient and text as they were.
        if (lModelo != kCFe && lModelo != kNFCe) {
            t->Commit();
            return;
        }
        TAbsQuery q(t);
        q.SQL().SetText(S(kDocumento));
        q.ParamByName(S("ID")).SetAsInteger(pNotaID);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S("Nota não encontrada para envio por WhatsApp!"));
        const qint32 lEmpresa = q.FieldByName(S("FK_EMPRESA")).AsInteger();
        if (FEmpresaID != 0 && FEmpresaID != lEmpresa)
            throw TExceptionValidacao(
                S("Não é possivel enviar, via WhatsApp, notas de diferentes empresa em um unico lote!"));
        FEmpresaID = lEmpresa;
        // A number passed by the caller takes precedence over the one stored on the invoice; both
        // go through GetNumber.
        FDestinatario = TPZ_String::GetNumber(pWhatsApp.isEmpty() ? q.FieldByName(S("NFCE_WHATSAPP")).AsString() : pWhatsApp);

        const int lTipo = q.FieldByName(S("XML_TIPO")).IsNull() ? kNFEXmlTipoQualquer : q.FieldByName(S("XML_TIPO")).AsInteger();
        const int lStatus = q.FieldByName(S("STATUS")).AsInteger();
        QString lTemplate;
        if (lModelo == kCFe) {
            lTemplate = q.FieldByName(S(pMFE ? "TEXTO_MFE" : "TEXTO_SAT")).AsString();
            if (lTemplate.isEmpty())
                throw TExceptionValidacao(pMFE ? S("Nenhum texto encontrado no Template de MFE!")
                                               : S("Nenhum texto encontrado no Template de SAT!"));
        } else {
            lTemplate = q.FieldByName(S("TEXTO_NFCE")).AsString();
            if (lTemplate.isEmpty())
                throw TExceptionValidacao(S("Nenhum texto encontrado no Template de NFC-e!"));
        }
        // The result is taken from FMensagem, not from the return value. Fields come first; the
        // PDF and XML links are put in afterwards.
        SubstituirCampos(q, lTemplate);
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(this));
        x->NotaFiscalId = pNotaID;
        // The XML is written even when the template has no XML link, because the NFC-e PDF is
        // drawn from it.
        if (!x->DBToFile(QString(), lTipo))
            throw TExceptionValidacao(S("Nota não encontrada para envio por WhatsApp!"));
        const QString lXml = x->XMLFile;
        // The PDF is generated and uploaded only if the template asks for its link.
        if (FMensagem.contains(S("{{LINK_PDF}}"))) {
            QString lPdf;
            if (lModelo == kCFe) {
                auto r = std::make_unique<TDMRel_SatLayoutCupomFiscal>(nullptr, t->AbsDataBase());
                r->FPathXML = TPZ_Sistema::GetTempDir();
                lPdf = r->GerarArquivoBob8(pNotaID);
            } else {
                auto d = std::make_unique<TDMRel_NotaFiscalEletronicaConsumidorDanfe>();
                d->setXMLFile(FEmpresaID, pNotaID, lXml, lStatus, false);
                lPdf = d->GerarPDF();
            }
            // The lambda limits the life of lApagar: its destructor deletes the PDF once Link has
            // returned or thrown, not before the upload is over.
            const QString lLink = [&] {
                // The PDF was made only to be uploaded.
                struct TApagar {
                    QString F;
                    ~TApagar() { QFile::remove(F); }
                } lApagar{lPdf};
                return Link(lPdf);
            }();
            FMensagem.replace(S("{{LINK_PDF}}"), lLink);
        }
        if (FMensagem.contains(S("{{LINK_XML}}")))
            FMensagem.replace(S("{{LINK_XML}}"), Link(lXml));
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

// The settings are checked before the try block, so a missing configuration leaves the prepared
// message in place. Once sending has begun, success and failure both clear it.
void TOtr_NotaFiscalNFESendWhatsApp::Enviar()
{
    TSysCfg *c = GSysCfg();
    // The company of DadosGerais, when present, decides the settings; the invoice's company is
    // only the fallback.
    const qint32 lEmpresa = DadosGerais ? DadosGerais->EmpresaID() : FEmpresaID;
    TSysCfgEmpresaWhatsApp *w = c ? c->Empresa(lEmpresa)->WhatsApp() : nullptr;
    // The null tests come first because the later terms dereference c and w. One configured
    // template of the three is enough.
    if (!c || !c->Geral()->Modulos()->WhatsApp()->Utiliza || !w || w->Configuracao == 0
        || (w->TemplateNFCe == 0 && w->TemplateSAT == 0 && w->TemplateMFE == 0))
        throw TExceptionValidacao(S("Configuração ou Template não indicado no parâmetros por empresa!"));
    try {
        const TWhatsAppConfig lConfig = T_WhatsAppConfig::GetConfig(w->Configuracao, Transaction());
        std::unique_ptr<T_WhatsApp> lCliente(new T_WhatsApp(nullptr, lConfig));
        if (!lCliente->SendMensageText(FDestinatario, true, FMensagem))
            throw TExceptionValidacao(lCliente->GetErrorMessage());
        // A notice is not a failure: the user is told the message was put on a list for later, and
        // it is cleared here as sent.
        if (!lCliente->GetNoticeMessage().trimmed().isEmpty())
            TPortaMensagem::Avisar(S("A mensagem foi inserida em uma lista para envio posterior"));
    } catch (const Exception &e) {
        Clear();
        throw TExceptionValidacao(e.Message());
    } catch (const std::exception &e) {
        Clear();
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
    Clear();
}
