/*
 * Talks SOAP to two services, one that issues a ticket and one that registers a title with it. The
 * current operation picks the endpoint, namespace and action, which DefinirServicoEAction sets
 * together, while GerarDados writes a message for the registration only. Answers are cut down to
 * the SOAP body, stripped of their prefixes and then read tag by tag. An error description in the
 * answer counts as a refusal both when sending and when reading.
 */
#include "boleto/ws/bancos/TBoletoW_Santander.h"

#include <QRegularExpression>

#include <cmath>

#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

namespace {

const QString kEnvelope = QStringLiteral("http://schemas.xmlsoap.org/soap/envelope/");

QString DescricaoErro(const QString &ATexto)
{
    // Any namespace prefix is accepted: "<ns2:descricaoErro>Ticket vencido</ns2:descricaoErro>"
    // gives "Ticket vencido". A blank description yields the same empty text as a missing one.
    static const QRegularExpression kErro(QStringLiteral("<(?:\\w+:)?descricaoErro>([^<]*)</"));
    const QRegularExpressionMatch m = kErro.match(ATexto);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

TBoletoW_Santander::TBoletoW_Santander(TBoletoWS *ABoletoWS) : TBoletoWSSOAP(ABoletoWS)
{
    Iniciar();
}

QString TBoletoW_Santander::DefinirAtributosEnvelope()
{
    // Without settings at hand the registration namespace is used, so the attributes can be asked
    // for at any time.
    const QString lNamespace = EnderecosBoletoWS::Valor(FDFeSSL && FDFeSSL->Operacao() == tpTicket
                                                            ? EnderecosBoletoWS::kSantanderSoapNamespaceTicket
                                                            : EnderecosBoletoWS::kSantanderSoapNamespace);
    return QStringLiteral("xmlns:impl=\"") + lNamespace + QStringLiteral("\" xmlns:soapenv=\"") + kEnvelope +
           QStringLiteral("\" ");
}

void TBoletoW_Santander::DefinirURL()
{
    DefinirServicoEAction();
    FPVersaoServico = FDFeSSL->VersaoDF();
}

void TBoletoW_Santander::DefinirServicoEAction()
{
    using namespace EnderecosBoletoWS;
    const TOperacao o = FDFeSSL->Operacao();
    // Only the production address is set; the environment travels inside the message, as
    // tpAmbiente in GerarDados.
    if (o == tpTicket)
        FPURL->SetURLProducao(Endereco(kSantanderSoapTicket, tawsProducao) + QStringLiteral("/dl-ticket-services/TicketEndpointService"));
    else
        FPURL->SetURLProducao(Endereco(kSantanderSoap, tawsProducao) + QStringLiteral("/ymbsrv/CobrancaV3EndpointService"));
    FPSoapEnvelopeAtributtes = DefinirAtributosEnvelope();
    FPSoapAction = o == tpTicket || o == tpInclui ? OperacaoToStr(o) : QString();
    // Read back last, because the address depends on the operation handled just above.
    FPServico = FPURL->GetURL();
}

// GerarDados writes its own outer element, impl:registraTitulo, so no root may be wrapped around
// it.
void TBoletoW_Santander::RootElement()
{
    FPRootElement.clear();
    FPCloseRootElement.clear();
}

void TBoletoW_Santander::DefinirEnvelopeSoap()
{
    // XML allows a declaration only at the very start of a document; one left inside the Body
    // would make the envelope malformed.
    const QString lMensagem = SemDeclaracaoXML(FPDadosMsg);
    // This prefix must be the one DefinirAtributosEnvelope declares, "soapenv", or the envelope's
    // elements would belong to no namespace.
    const QString &P = FPSoapVersion;
    FPEnvelopeSoap = u'<' + P + QStringLiteral(":Envelope ") + FPSoapEnvelopeAtributtes + u'>' + u'<' + P +
                     QStringLiteral(":Header/><") + P + QStringLiteral(":Body>") + lMensagem + QStringLiteral("</") + P +
                     QStringLiteral(":Body></") + P + QStringLiteral(":Envelope>");
    FPMimeType = QStringLiteral("text/xml; charset=utf-8");
}

void TBoletoW_Santander::GerarDados()
{
    if (!FTitulo || FDFeSSL->Operacao() != tpInclui)
        return;
    const TDOZuTitulo &t = *FTitulo;
    TGerador &g = *FGerador;
    g.wGrupo(QStringLiteral("impl:registraTitulo"));
    g.wGrupo(QStringLiteral("dto"));
    // Eight digits with the day first: 5 March 2024 is "05032024".
    g.wCampo(tcStr, QStringLiteral("#01"), QStringLiteral("dtNsu"), 8, 8, 1,
             FormatDateTime(QStringLiteral("ddmmyyyy"), std::trunc(t.DataDocumento())));
    g.wCampo(tcStr, QStringLiteral("#02"), QStringLiteral("estacao"), 1, 256, 1, FBoleto->Cedente().CedenteWS().ClientID());
    // Number and instalment are joined without a separator: document "1001", instalment 2, gives
    // "10012".
    g.wCampo(tcStr, QStringLiteral("#03"), QStringLiteral("nsu"), 1, 256, 1, t.NumeroDocumento() + QString::number(t.Parcela()));
    // Trimming removes line breaks around the message text, which would otherwise be sent as part
    // of the ticket.
    g.wCampo(tcStr, QStringLiteral("#04"), QStringLiteral("ticket"), 1, 256, 1, t.Mensagem().Text().trimmed(),
             QStringLiteral("Dados Ticket"));
    g.wCampo(tcStr, QStringLiteral("#05"), QStringLiteral("tpAmbiente"), 1, 1, 1,
             FDFeSSL->Ambiente() == tawsProducao ? QStringLiteral("P") : QStringLiteral("T"));
    g.wGrupo(QStringLiteral("/dto"));
    g.wGrupo(QStringLiteral("/impl:registraTitulo"));
}

// The exchange itself can succeed while the bank refuses the title, so both conditions are needed
// for true.
bool TBoletoW_Santander::Enviar()
{
    const bool lResultado = TBoletoWSSOAP::Enviar();
    return lResultado && DescricaoErro(FRetornoWS).isEmpty();
}

bool TRetornoEnvio_Santander::RetornoEnvio(int AIndex)
{
    static const QRegularExpression kCorpo(QStringLiteral("<soapenv:Body(?:\\s[^>]*)?>([\\s\\S]*)</soapenv:Body\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kCorpo.match(FRetWS);
    // An answer without a soapenv Body leaves an empty text, and the base class then works on that
    // and not on the raw envelope.
    SetRetWS(m.hasMatch() ? m.captured(1).trimmed() : QString());
    return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Santander::LerRetorno(TDOZuBoletoRetornoWS &R)
{
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = FDOZuBoleto->Configuracoes().WebService().Operacao();
    TLeitor &l = *FLeitor;
    // The tags below are looked up without a prefix, so the prefix must go before the first
    // extraction.
    l.Arquivo.remove(QStringLiteral("ns2:"));
    l.Arquivo.remove(QStringLiteral("soapenv:Envelope xmlns:soapenv=\"") + kEnvelope + u'"');
    l.Grupo = l.Arquivo;
    const auto T = [&l](const char *ATag) { return l.rCampo(tcStr, QLatin1String(ATag)).AsString(); };
    try {
        if (!l.rExtrai(1, QStringLiteral("registraTituloResponse")).isEmpty()) {
            R.DadosRet.ControleNegocial.NSU = T("NSU");
            R.DadosRet.IDBoleto.NossoNum = T("nossoNumero");
            R.DadosRet.IDBoleto.LinhaDig = T("linDig");
            R.DadosRet.IDBoleto.CodBarras = T("cdBarra");
            R.DadosRet.Excecao = T("descricaoErro");
            // The bank's error description is a refusal of the title, not a note.
            if (!R.DadosRet.Excecao.isEmpty()) {
                TDOZuBoletoRejeicao *r = R.CriarRejeicaoLista();
                r->Campo = QStringLiteral("descricaoErro");
                r->Mensagem = R.DadosRet.Excecao;
            }
        }
        // Back to the whole answer, since the search above worked within Grupo and the ticket
        // stands outside the registration element.
        l.Grupo = l.Arquivo;
        if (!l.rExtrai(1, QStringLiteral("TicketResponse")).isEmpty()) {
            R.CodRetorno = T("retCode");
            R.DadosRet.ControleNegocial.Retorno = T("ticket");
        }
    } catch (const Exception &) {
        // A reading failure becomes a plain false; fields filled before it keep their values.
        return false;
    }
    return true;
}
