#pragma once

class QPrinter;
class TRelDocumento;

// A report to a printer the operator set up in a print dialog (or a file
// printer): Qt's print support links widgets, so this lives with the screens.
class TRelSaidaImpressora {
public:
    TRelSaidaImpressora() = delete;
    static void Imprimir(const TRelDocumento &pDocumento, QPrinter &pPrinter);
};
