#pragma once
#include <QString>
#include <QtGlobal>

// The NFC-e receipt as plain text, for the receipt printers that take text.
class TOtr_NFCeGeracaoEmTexto {
public:
    static constexpr int kColunas = 48;
    static QString GeraNFCeEmTexto(qint32 pEmpresaID, qint32 pNotaFiscalID, const QString &pArquivoXML, qint32 pStatus,
                                   int pColunas = kColunas);
};
