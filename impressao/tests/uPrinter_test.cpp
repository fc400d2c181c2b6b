/*
 * Fixes the rules of the printer factory and the tables for type names and font codes. getPrinter
 * returns a shared object for a printer class: the first request sets it up, later ones get it
 * unchanged, and deleting it lets the next request build another. These objects last for the whole
 * process, so the factory test depends on the order of its own steps.
 */
#include <gtest/gtest.h>

#include "impressao/uPrinter.h"
#include "impressao/uT_DoZuPosPrinterModelPrinter.h"
#include "impressao/uT_VDOPrinterModelPrinter.h"

TEST(PrinterFactory, UmaInstanciaPorModelo)
{
    TPrinter *a = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_RDPrint, true);
    TPrinter *b = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_VdoPrinter, false);
    // Two different models lead to the same class here, and the second request's false is ignored:
    // ShowDialog stays true from the first.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(a->ShowDialog());
    EXPECT_EQ(a->Name(), QStringLiteral("T_VDOPrinterModelPrinter"));
    TPrinter *c = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, true);
    EXPECT_NE(a, c);
    try {
        T_VDOPrinterModelPrinter::Create(true);
        FAIL() << "a second model was built";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação de singleton"));
    }
    // Freed, the next request builds a fresh one with the model's defaults.
    c->SetNumerodeCopias(3);
    c->SetTamanhoQteColunas(48);
    delete c;
    TPrinter *d = T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, false);
    EXPECT_EQ(d->NumerodeCopias(), 1);
    EXPECT_EQ(d->TamanhoQteColunas(), 0);
    EXPECT_FALSE(d->ShowDialog());
    // On both models these two setters have no effect: S17cpp still reads back as S10cpp, and
    // Bobina as Grafico.
    for (TPrinter *p : {a, d}) {
        p->SetFonteTamanhoPadrao(TTamanhoFonte::S17cpp);
        EXPECT_EQ(p->FonteTamanhoPadrao(), TTamanhoFonte::S10cpp);
        p->SetImpressora(TPrinterModeloTipo::Bobina);
        EXPECT_EQ(p->Impressora(), TPrinterModeloTipo::Grafico);
    }
}

TEST(PrinterFactory, NomesDosTipos)
{
    // The position in the list is the enum value, so 0 is Epson and 6 is Daruma. A new type needs
    // its name at the matching index, because the loop runs to kPrinterModeloTipoQuantidade.
    const char *const kNomes[] = {"Epson", "Rima", "HP", "Grafico", "Personalizado", "Bobina (Padrão)", "Daruma",
                                  "Texto", "Pos Epson", "Bematech", "Esc Daruma", "Vox", "Diebold", "Epson P2",
                                  "Custom Pos", "Pos Star", "ZJiang", "GPrinter", "Datecs", "Sunmi"};
    for (int i = 0; i < kPrinterModeloTipoQuantidade; ++i)
        EXPECT_EQ(NomePrinterModeloTipo(TPrinterModeloTipo(i)), QString::fromUtf8(kNomes[i])) << i;
    EXPECT_EQ(Fonte(TGenericoTipoFonte::expandido), 8);
    EXPECT_EQ(Fonte(TGenericoTipoFonte::dozu_normal), 1024);
    EXPECT_EQ(Fonte(TGenericoTipoFonte::dozu_extragrande), 8192);
}
