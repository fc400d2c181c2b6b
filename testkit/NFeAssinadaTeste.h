#pragma once
// A processed NF-e of the writer's sample, really signed with the RSA test certificate, for
// the tests that store, print or verify a document as SEFAZ would have authorised it.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include "AssinaturaTeste.h"
#include "DOZuDFeSSL.h"
#include "NFeW_Amostras.h"  // the tests that use it add dfe/nfe/tests to their includes

namespace NFeAssinadaTeste {

// The signed "NFe" element of the document, as the writer and signer give it.
inline QByteArray Assinar(TNFe &N)
{
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(cryOpenSSL);
    ssl.SetSSLXmlSignLib(xsLibXml2);
    ssl.SetDadosPFX(TCertificadoRSATeste::Padrao().Pfx);
    ssl.SetSenha(TCertificadoRSATeste::Padrao().Senha);
    TNFeXmlWriter w(&N);
    w.GerarXml();
    return ssl.Assinar(w.Document()->Xml(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
}

inline QString Chave(const QByteArray &AXml)
{
    const auto m = QRegularExpression(QStringLiteral("Id=\"NFe(\\d{44})\"")).match(QString::fromUtf8(AXml));
    return m.hasMatch() ? m.captured(1) : QString();
}

// "nfeProc" around the signed document with an authorisation protocol (or, with
// AProtocolo empty, the bare signed document).
inline QByteArray Processada(const QByteArray &AAssinada, const QString &AProtocolo = QStringLiteral("135240000012345"),
                             int ATpAmb = 1)
{
    if (AProtocolo.isEmpty())
        return AAssinada;
    QByteArray lNFe = AAssinada;
    if (lNFe.startsWith("<?xml"))
        lNFe = lNFe.mid(lNFe.indexOf("?>") + 2).trimmed();
    const QString lChave = Chave(AAssinada);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
           + lNFe
           + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>%1</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                            "<chNFe>%2</chNFe><dhRecbto>2024-03-05T14:31:07-03:00</dhRecbto><nProt>%3</nProt>"
                            "<digVal>AAAAAAAAAAAAAAAAAAAAAAAAAAA=</digVal><cStat>100</cStat>"
                            "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
                 .arg(ATpAmb)
                 .arg(lChave, AProtocolo)
                 .toUtf8();
}

// The writer's sample of AItens items, signed and authorised.
inline QByteArray Amostra(int AItens, const std::function<void(TNFe &)> &AAjustar = {})
{
    TNFe N;
    NFeW::PreencherAmostra(N, 55, AItens);
    if (AAjustar)
        AAjustar(N);
    return Processada(Assinar(N));
}

}  // namespace NFeAssinadaTeste
