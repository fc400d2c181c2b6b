#pragma once
#include <QString>
#include <QtGlobal>

// The address a customer follows an order at. Its key is a keyed hash of the
// order, so nobody can walk from one order's page to the next by counting; the
// hash key (LINK_ACOMPANHAMENTO of the installation keys, else the credentials
// key) and the address (TPZ_Geral::EnderecoAcompanhamento) are settings.
class TOtr_LinkAcompanhamento {
public:
    TOtr_LinkAcompanhamento() = delete;
    // Empty when no key is configured: no link is better than a guessable one.
    static QString Gerar(qint32 pPedidoID);
    static QString Gerar(qint32 pPedidoID, const QByteArray &pChave);
};
