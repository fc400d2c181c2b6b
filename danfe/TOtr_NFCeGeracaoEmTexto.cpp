/*
 * Renders a consumer receipt as plain text by loading the invoice's receipt lines and laying them
 * out in the requested number of columns.
 */
#include "danfe/TOtr_NFCeGeracaoEmTexto.h"

#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"

QString TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(qint32 pEmpresaID, qint32 pNotaFiscalID, const QString &pArquivoXML,
                                                 qint32 pStatus, int pColunas)
{
    Q_UNUSED(pEmpresaID);
    return TDMRel_NotaFiscalEletronicaConsumidorDanfe::CarregarRecibo(pNotaFiscalID, pArquivoXML, pStatus, false)
        .ComoTexto(pColunas);
}
