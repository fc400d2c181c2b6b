/*
 * Runs one SOAP exchange with a bank, leaving envelope, address and data to virtual methods.
 * GerarRemessa writes the XML into FPDadosMsg; Enviar then has address and envelope set and posts
 * FPEnvelopeSoap through ExecutarRequisicao. That method picks one of two routes by whether
 * FPAuthorization is filled, and leaves the answer in FRetornoWS and the codes in the result
 * object. TRetornoEnvioSOAP loads the answer into the XML reader before a bank's reading method
 * runs. FPURL and FPAuthorization last for one send, so they are set again each time.
 */
#include "boleto/ws/TBoletoWSSOAP.h"

#include <QCryptographicHash>

#include <openssl/sha.h>

#include "DOZuDFeSSL.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/ConexaoBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"
#include "boleto/ws/TDOZuBoletoWebServiceURL.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "dznGerador.h"
#include "dznLeitor.h"

using namespace UtilBoletoWS;

QString SemDeclaracaoXML(const QString &ATexto)
{
    // Led by the rare "?": the writers' messages seldom hold a declaration at all.
    for (qsizetype i = ATexto.indexOf(u'?', 1); i > 0; i = ATexto.indexOf(u'?', i + 1)) {
        if (ATexto.at(i - 1) != u'<')
            continue;
        const qsizetype lFim = ATexto.indexOf(QLatin1String("?>"), i - 1);
        if (lFim < 0)
            return ATexto;
        QString r = ATexto;
        // For "<?xml?><a/>" i is 1 and lFim is 5, so 7 characters go from index 0 and "<a/>"
        // stays. An unclosed "<?" has already returned the text unchanged.
        r.remove(i - 1, lFim + 2 - (i - 1));
        return r;
    }
    return ATexto;
}

TBoletoWSSOAP::TBoletoWSSOAP(TBoletoWS *ABoletoWS) : TBoletoWSClass(ABoletoWS)
{
    FTipoRegistro = QStringLiteral("xml");
    FPSoapAction = OperacaoToStr(tpInclui);
}

// The base DefinirAtributosEnvelope raises, so a bank that calls this has to override it.
void TBoletoWSSOAP::Iniciar()
{
    FPSoapEnvelopeAtributtes = DefinirAtributosEnvelope();
}

void TBoletoWSSOAP::DefinirEnvelopeSoap()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("DefinirEnvelopeSoap")));
}

void TBoletoWSSOAP::DefinirURL()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("DefinirURL")));
}

void TBoletoWSSOAP::DefinirServicoEAction()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("DefinirServicoEAction")));
}

// The field starts with this same value; the test matters only once a bank has emptied it.
void TBoletoWSSOAP::DefinirTipoConteudo()
{
    if (FPContentType.isEmpty())
        FPContentType = QStringLiteral("text/xml; charset=utf-8");
}

void TBoletoWSSOAP::DefinirTipoMime()
{
    if (FPMimeType.isEmpty())
        FPMimeType = QStringLiteral("text/xml");
}

void TBoletoWSSOAP::RootElement()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("RootElement")));
}

void TBoletoWSSOAP::Authorization()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("Authorization")));
}

void TBoletoWSSOAP::GerarHeader()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("GerarHeader")));
}

void TBoletoWSSOAP::GerarDados()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("GerarDados")));
}

QString TBoletoWSSOAP::DefinirAtributosEnvelope()
{
    throw EDOZuBoletoWSSOAPException(MetodoNaoImplementado(ClassName(), QStringLiteral("DefinirAtributosEnvelope")));
}

QString TBoletoWSSOAP::CalcularHash(const QString &ATexto)
{
    // An unsigned digest needs no certificate: computed here, whatever crypt library the
    // settings name.
    QCryptographicHash::Algorithm lAlgoritmo;
    switch (FSSLDigest) {
    case dgstMD5: lAlgoritmo = QCryptographicHash::Md5; break;
    case dgstSHA:
    case dgstSHA1: lAlgoritmo = QCryptographicHash::Sha1; break;
    case dgstSHA256: lAlgoritmo = QCryptographicHash::Sha256; break;
    case dgstSHA512: lAlgoritmo = QCryptographicHash::Sha512; break;
    // Any other digest goes to the crypt layer, which is given the output format too, so the
    // encoding step below is skipped.
    default: return QString::fromLatin1(FDFeSSL->CalcHash(ToWindows1252(ATexto), FSSLDigest, FSSLHashOutput, false));
    }
    // The digest is taken over Windows-1252 bytes, where an accented letter such as "é" is one
    // byte and not the two of UTF-8; other bytes would give another digest.
    const QByteArray lTexto = ToWindows1252(ATexto);
    QByteArray lHash;
    if (lAlgoritmo == QCryptographicHash::Sha256) {
        // The bank hashes of every title: one call, without the hash object's set-up.
        lHash.resize(SHA256_DIGEST_LENGTH);
        SHA256(reinterpret_cast<const unsigned char *>(lTexto.constData()), size_t(lTexto.size()),
               reinterpret_cast<unsigned char *>(lHash.data()));
    } else {
        lHash = QCryptographicHash::hash(lTexto, lAlgoritmo);
    }
    // A 32-byte SHA-256 digest becomes 64 hex digits or 44 base64 characters; the default keeps
    // one character for each raw byte.
    switch (FSSLHashOutput) {
    case outHexa: return QString::fromLatin1(lHash.toHex());
    case outBase64: return QString::fromLatin1(lHash.toBase64());
    default: return QString::fromLatin1(lHash);
    }
}

QString TBoletoWSSOAP::GerarRemessa()
{
    // A fresh writer per title: its tag path would otherwise keep every root element
    // that carried attributes, and each alert of every later title would quote them all.
    FGerador = std::make_unique<TGerador>();
    FGerador->ArquivoFormatoXML.reserve(4096);
    // Has to come first, as this is where a bank can set the two names tested below. They are
    // separate fields because an opening tag may carry attributes and a closing tag cannot.
    RootElement();
    if (!FPRootElement.isEmpty())
        FGerador->wGrupo(FPRootElement);
    GerarHeader();
    GerarDados();
    if (!FPCloseRootElement.isEmpty())
        FGerador->wGrupo(u'/' + FPCloseRootElement);
    FPDadosMsg = FGerador->ArquivoFormatoXML;
    return FPDadosMsg;
}

bool TBoletoWSSOAP::Enviar()
{
    TRetornoEnvioClass *lRetorno = FBoletoWS->Retorno();
    lRetorno->SetCodRetorno(0);
    bool lSucesso = false;
    bool lNoTransporte = false;
    // Runs after success and before a rethrow alike. The status comes from the transport object,
    // so lNoTransporte keeps a status left there earlier from counting when this send failed
    // before the request.
    const auto lConcluir = [&] {
        const int lStatus = FDFeSSL->HTTPResultCode();
        lSucesso = lNoTransporte && lStatus >= 200 && lStatus <= 202;
        // A failure before the request (no address, no token) keeps its own message for the
        // caller instead of an empty "HTTP_Code=0" of an exchange that never happened.
        if (lNoTransporte) {
            lRetorno->SetHTTPResultCode(lStatus);
            lRetorno->SetMsg((QStringLiteral("HTTP_Code=%1 ").arg(lStatus) + FRetornoWS).trimmed());
        }
        DoLog(QStringLiteral("Retorno Envio: ") + ClassName(), logSimples);
        DoLog(QStringLiteral("Código do Envio: %1").arg(lStatus), logSimples);
        if (lSucesso)
            DoLog(QStringLiteral("Retorno Envio: ") + FRetornoWS, logParanoico);
        else
            DoLog(QStringLiteral("Retorno Envio: ") +
                      (lRetorno->CodRetorno() > 0
                           ? QStringLiteral("\r\nErrorCode=") + QString::number(lRetorno->CodRetorno())
                           : QString()) +
                      QStringLiteral("\r\nResult=") + FRetornoWS,
                  logParanoico);
        FPURL->Clear();
    };
    try {
        lRetorno->SetMsg(QString());
        // A header left from the previous send would select the authorized route in
        // ExecutarRequisicao; a bank that needs one fills it in again in a step below.
        FPAuthorization.clear();
        DefinirURL();
        DefinirEnvelopeSoap();
        DoLog(QStringLiteral("Comando Enviar: ") + ClassName(), logSimples);
        DoLog(QStringLiteral("Envelope Enviar: ") + FPEnvelopeSoap, logParanoico);
        FPURL->GetURL();  // a missing address fails here, before the transport
        lNoTransporte = true;
        ExecutarRequisicao();
    } catch (...) {
        lConcluir();
        throw;
    }
    lConcluir();
    return lSucesso;
}

void TBoletoWSSOAP::ExecutarRequisicao()
{
    TRetornoEnvioClass *lRetorno = FBoletoWS->Retorno();
    ConexaoBoletoWS::RecusarTLSSemVerificacao(*FDFeSSL);
    const QString lURL = FPURL->GetURL();
    // Emptied so that a failed request does not show the previous answer.
    FRetornoWS.clear();
    // Used on both paths; Enviar later replaces this message with one that includes the answer.
    const auto lCodigos = [&] {
        lRetorno->SetCodRetorno(FDFeSSL->InternalErrorCode());
        lRetorno->SetMsg(QStringLiteral("HTTP_Code=%1").arg(FDFeSSL->HTTPResultCode()));
    };
    try {
        // Without an authorization header the plain post is used. The qualified name calls
        // TDFeSSL's own Enviar, even if FDFeSSL's class overrides it. If it raises, FRetornoWS
        // stays empty.
        if (FPAuthorization.isEmpty()) {
            // The transport raises for any status but 200 to 202.
            FRetornoWS = DecodificarUTF8(
                FDFeSSL->TDFeSSL::Enviar(FPEnvelopeSoap.toUtf8(), lURL, FPSoapAction, FPMimeType));
        } else {
            TDFeSSLHttpClass *lHTTP = FDFeSSL->SSLHttpClass();
            lHTTP->Clear();
            lHTTP->SoapAction = FPSoapAction;
            // One Content-Type header: the content type, which names the MIME type too.
            lHTTP->MimeType = FPContentType.isEmpty() ? FPMimeType : FPContentType;
            lHTTP->HeaderReq.clear();
            lHTTP->HeaderReq << FPAuthorization;
            lHTTP->DataReq = FPEnvelopeSoap.toUtf8();
            try {
                FDFeSSL->HTTPMethod(QStringLiteral("POST"), lURL);
            } catch (...) {
                // The body of an error answer is kept before the exception goes on, so that Enviar
                // can put it in the message and the log.
                FRetornoWS = DecodificarUTF8(lHTTP->DataResp);
                throw;
            }
            FRetornoWS = DecodificarUTF8(lHTTP->DataResp);
        }
    } catch (...) {
        lCodigos();
        throw;
    }
    lCodigos();
}

bool TRetornoEnvioSOAP::RetornoEnvio(int AIndex)
{
    // The reader must hold the answer before either method below runs. AIndex is used only when
    // there are titles.
    FLeitor->Arquivo = DecodificarTextoXML(FRetWS.toUtf8());
    if (FDOZuBoleto->ListadeBoletos().IsEmpty())
        return LerListaRetorno();
    return LerRetorno(FDOZuBoleto->ListadeBoletos().GetObject(AIndex)->RetornoWeb());
}
