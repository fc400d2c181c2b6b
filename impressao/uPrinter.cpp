#include "impressao/uPrinter.h"

#include "impressao/uT_DoZuPosPrinterModelPrinter.h"
#include "impressao/uT_VDOPrinterModelPrinter.h"

QString NomePrinterModeloTipo(TPrinterModeloTipo pTipo)
{
    static const char *const kNomes[kPrinterModeloTipoQuantidade] = {
        "Epson", "Rima", "HP", "Grafico", "Personalizado", "Bobina (Padrão)", "Daruma", "Texto", "Pos Epson",
        "Bematech", "Esc Daruma", "Vox", "Diebold", "Epson P2", "Custom Pos", "Pos Star", "ZJiang", "GPrinter",
        "Datecs", "Sunmi"};
    const int i = int(pTipo);
    return i >= 0 && i < kPrinterModeloTipoQuantidade ? QString::fromUtf8(kNomes[i]) : QString();
}

TComponent *TPrinter::Dono()
{
    // The program's one owner of the printer models, alive to the end of the process;
    // a freed model leaves it, so the next request builds a fresh one.
    static TComponent *lDono = [] {
        auto *c = new TComponent(nullptr);
        c->SetName(QStringLiteral("Application"));
        return c;
    }();
    return lDono;
}

TPrinter::TPrinter(TComponent *AOwner, TChave, bool pShowDialog) : TComponent(AOwner), FShowDialog(pShowDialog) {}

TPrinter *T_PrinterFactory::getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog)
{
    switch (pPrinterModelo) {
    case TPrinterModelo::TPrMd_DoZuPosPrinter:
        return T_DoZuPosPrinterModelPrinter::getInstance(pShowDialog);
    case TPrinterModelo::TPrMd_RDPrint:
    case TPrinterModelo::TPrMd_VdoPrinter:
        break;
    }
    return T_VDOPrinterModelPrinter::getInstance(pShowDialog);
}
