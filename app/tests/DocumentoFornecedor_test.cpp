#include "DocumentoFornecedor.h"

#include <QDir>
#include <QFile>

#include "NFeAssinadaTeste.h"

QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens)
{
    const QByteArray x = NFeAssinadaTeste::Amostra(pItens, [&](TNFe &N) {
        N.Emit.IE = QStringLiteral("110042490114");
        N.Dest.CNPJCPF = pDestinatario;
        N.Dest.xNome = QStringLiteral("EMPRESA");
        N.Dest.indIEDest = inContribuinte;
        N.Dest.IE = QStringLiteral("110042490114");
        N.Transp.modFrete = mfContaEmitente;
        N.Transp.Transporta.CNPJCPF = QStringLiteral("22233344000183");
        N.Transp.Transporta.xNome = QStringLiteral("Transportes Rapidos Ltda");
        N.Transp.Transporta.xEnder = QStringLiteral("Rodovia Anhanguera km 10");
        N.Transp.Transporta.xMun = QStringLiteral("Campinas");
        N.Transp.Transporta.UF = QStringLiteral("SP");
        N.Transp.veicTransp.placa = QStringLiteral("ABC1234");
    });
    const QString lCaminho = QDir(pPasta).filePath(QStringLiteral("nfe-fornecedor.xml"));
    QFile f(lCaminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(x);
    return lCaminho;
}
