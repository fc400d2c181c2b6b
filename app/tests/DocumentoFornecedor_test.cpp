/*
 * Writes the fixture's NF-e to nfe-fornecedor.xml in the given folder, with the lambda adding the
 * billing group to the model before it is serialised.
 */
#include "DocumentoFornecedor.h"

#include <QDir>
#include <QFile>

#include "NFeFornecedorTeste.h"

QString GravarDocumentoFornecedor(const QString &pPasta, const QString &pDestinatario, int pItens, int pDuplicatas)
{
    // The name is fixed, so a second call with the same folder replaces the first document.
    const QString lCaminho = QDir(pPasta).filePath(QStringLiteral("nfe-fornecedor.xml"));
    QFile f(lCaminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(NFeFornecedorTeste::Documento(pItens, pDestinatario, QStringLiteral("EMPRESA"), [pDuplicatas](TNFe &N) {
            if (pDuplicatas == 0)
                return;
            const Currency lTotal = N.Total.ICMSTot.vNF;
            N.Cobr.Fat.nFat = QString::number(N.Ide.nNF);
            N.Cobr.Fat.vOrig = lTotal;
            N.Cobr.Fat.vLiq = lTotal;
            for (int i = 1; i <= pDuplicatas; ++i) {
                TDupCollectionItem &d = N.Cobr.Dup.New();
                // Numbered from 001 with three digits: i = 2 gives 002.
                d.nDup = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
                d.dVenc = N.Ide.dEmi + 30 * i;
                d.vDup = Currency(lTotal.ToDouble() / pDuplicatas);
            }
        }));
    return lCaminho;
}
