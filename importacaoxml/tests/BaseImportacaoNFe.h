#pragma once
#include <functional>

#include "BaseImportacaoXml.h"
#include "NFeFornecedorTeste.h"

// Supplier documents for the import (NFeFornecedorTeste.h) addressed to E; neither the issuer
// nor the carrier is registered. (The document model's headers and the screens' cannot meet
// in one unit: both name a TModal.)
class BaseImportacaoNFe : public BaseImportacaoXml {
protected:
    // The sample of pItens items for E, changed by pAjustar, written as pNome; its path.
    QString Documento(const QString &pNome, int pItens = 1, const std::function<void(TNFe &)> &pAjustar = {})
    {
        const QByteArray x = NFeFornecedorTeste::Documento(pItens, QString::fromLatin1(kEmpresa),
                                                           QStringLiteral("EMPRESA COMPRADORA LTDA"), pAjustar);
        return Gravar(pNome, x);
    }
};
