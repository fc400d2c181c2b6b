#pragma once
// A supplier's authorised NF-e for the XML import: the writer's sample of NFeAssinadaTeste,
// issued by 11.222.333/0001-81 (state registration 110042490114) to the company of CNPJ
// ADestinatario, its items of CFOP 5102, carried by 22.233.344/0001-83 of Campinas with the
// plate ABC1234. The tests that use it add dfe/nfe/tests to their includes.
#include <QByteArray>
#include <QString>
#include <functional>

#include "NFeAssinadaTeste.h"

namespace NFeFornecedorTeste {

inline QByteArray Documento(int AItens, const QString &ADestinatario, const QString &ANomeDestinatario,
                            const std::function<void(TNFe &)> &AAjustar = {})
{
    return NFeAssinadaTeste::Amostra(AItens, [&](TNFe &N) {
        N.Emit.IE = QStringLiteral("110042490114");
        N.Dest.CNPJCPF = ADestinatario;
        N.Dest.xNome = ANomeDestinatario;
        N.Dest.indIEDest = inContribuinte;
        N.Dest.IE = QStringLiteral("110042490114");
        N.Transp.modFrete = mfContaEmitente;
        TTransporta &t = N.Transp.Transporta;
        t.CNPJCPF = QStringLiteral("22233344000183");
        t.xNome = QStringLiteral("Transportes Rapidos Ltda");
        t.xEnder = QStringLiteral("Rodovia Anhanguera km 10");
        t.xMun = QStringLiteral("Campinas");
        t.UF = QStringLiteral("SP");
        N.Transp.veicTransp.placa = QStringLiteral("ABC1234");
        N.Transp.veicTransp.UF = QStringLiteral("SP");
        if (AAjustar)
            AAjustar(N);
    });
}

}  // namespace NFeFornecedorTeste
