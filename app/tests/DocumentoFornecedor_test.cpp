#include "DocumentoFornecedor.h"

#include <QDir>
#include <QFile>

#include "NFeFornecedorTeste.h"

QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens)
{
    const QString lCaminho = QDir(pPasta).filePath(QStringLiteral("nfe-fornecedor.xml"));
    QFile f(lCaminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(NFeFornecedorTeste::Documento(pItens, pDestinatario, QStringLiteral("EMPRESA")));
    return lCaminho;
}
