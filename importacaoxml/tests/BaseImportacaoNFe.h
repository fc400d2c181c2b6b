#pragma once
#include <functional>

#include "BaseImportacaoXml.h"
#include "NFeAssinadaTeste.h"

// Supplier documents for the import: the NF-e writer's sample, signed with the test
// certificate and authorised; issuer 11.222.333/0001-81 (not registered), recipient E,
// items of CFOP 5102, carrier 22.233.344/0001-83 with the plate ABC1234. (The document
// model's headers and the screens' cannot meet in one unit: both name a TModal.)
class BaseImportacaoNFe : public BaseImportacaoXml {
protected:
    // The sample of pItens items for E, changed by pAjustar, written as pNome; its path.
    QString Documento(const QString &pNome, int pItens = 1, const std::function<void(TNFe &)> &pAjustar = {})
    {
        const QByteArray x = NFeAssinadaTeste::Amostra(pItens, [&](TNFe &N) {
            N.Emit.IE = QStringLiteral("110042490114");
            N.Dest.CNPJCPF = QString::fromLatin1(kEmpresa);
            N.Dest.xNome = QStringLiteral("EMPRESA COMPRADORA LTDA");
            N.Dest.indIEDest = inContribuinte;
            N.Dest.IE = QStringLiteral("110042490114");
            N.Transp.modFrete = mfContaEmitente;
            N.Transp.Transporta.CNPJCPF = QString::fromLatin1(kTransportadora);
            N.Transp.Transporta.xNome = QStringLiteral("Transportes Rapidos Ltda");
            N.Transp.Transporta.xEnder = QStringLiteral("Rodovia Anhanguera km 10");
            N.Transp.Transporta.xMun = QStringLiteral("Campinas");
            N.Transp.Transporta.UF = QStringLiteral("SP");
            N.Transp.veicTransp.placa = QStringLiteral("ABC1234");
            N.Transp.veicTransp.UF = QStringLiteral("SP");
            if (pAjustar)
                pAjustar(N);
        });
        return Gravar(pNome, x);
    }
};
