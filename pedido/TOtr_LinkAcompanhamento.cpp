/*
 * Builds the tracking link: it settles the hash key first, then appends a token of the order id, a
 * dot and a shortened HMAC-SHA256 of that id.
 */
#include "pedido/TOtr_LinkAcompanhamento.h"

#include <QMessageAuthenticationCode>

#include "TPZ_Geral.h"
#include "uT_TipoComumChaveOculta.h"

QString TOtr_LinkAcompanhamento::Gerar(qint32 pPedidoID)
{
    QString lChave = GetConfiguracaoOculta("LINK_ACOMPANHAMENTO");
    if (lChave.isEmpty()) {
        // An exception from the credentials key counts as no key, so the caller gets an empty link
        // instead of an error.
        try {
            lChave = GetChaveOcultaCredenciais();
        } catch (...) {
            lChave.clear();
        }
    }
    if (lChave.isEmpty())
        return QString();
    return Gerar(pPedidoID, lChave.toUtf8());
}

QString TOtr_LinkAcompanhamento::Gerar(qint32 pPedidoID, const QByteArray &pChave)
{
    const QByteArray lPedido = QByteArray::number(pPedidoID);
    // Sixteen bytes take 22 unpadded Base64 characters, so order 15 gives "15." plus 22
    // characters.
    const QByteArray lMarca =
        QMessageAuthenticationCode::hash(QByteArrayLiteral("pedido:") + lPedido, pChave, QCryptographicHash::Sha256)
            .left(16);
    const QByteArray lToken = (lPedido + '.' + lMarca.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    return TPZ_Geral::EnderecoAcompanhamento() + QStringLiteral("/?key=") + QString::fromLatin1(lToken);
}
