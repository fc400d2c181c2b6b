/*
 * Runs the receipt model against a test print queue and a terminal record in the database, then
 * inspects the bytes that reach the queue. Text is placed on the page, Fechar sends the job, and
 * the terminal's settings decide the dialect and the accents.
 */
#include <gtest/gtest.h>

#include "BaseImpressao.h"
#include "MensagemDe.h"
#include "impressao/uT_DoZuPosPrinterModelPrinter.h"

namespace {
class BobinaNaFila : public BaseImpressao {
protected:
    T_DoZuPosPrinterModelPrinter *Modelo()
    {
        return dynamic_cast<T_DoZuPosPrinterModelPrinter *>(
            T_PrinterFactory::getPrinter(TPrinterModelo::TPrMd_DoZuPosPrinter, true));
    }
};
}  // namespace

TEST_F(BobinaNaFila, DialetoECodePageDoTerminal)
{
    // The fixture's terminal: Bematech (9), accents through code page 1252.
    T_DoZuPosPrinterModelPrinter *p = Modelo();
    p->SetTamanhoQteColunas(48);
    p->SetPrinterbyName(QStringLiteral("Bobina"));
    p->Imp(1, 1, QStringLiteral("PERDER PARA A RAZÃO, SEMPRE É GANHAR"));
    p->ImpF(2, 1, QStringLiteral("TOTAL"), Fonte(TGenericoTipoFonte::dozu_normalnegrito), 5);
    p->Fechar();
    const QByteArray b = TrabalhoBytes(QStringLiteral("Bobina"));
    // Stops here when no job arrived, showing the queue's log, because the byte checks below need
    // one.
    ASSERT_FALSE(b.isEmpty()) << FCups->Registro().toStdString();
    EXPECT_TRUE(b.startsWith("\x1b@"));
    EXPECT_TRUE(b.contains("RAZ\xC3O, SEMPRE \xC9 GANHAR"));
    // The literal is split because E and F are hexadecimal digits and would otherwise be read as
    // part of the \x1b escape.
    EXPECT_TRUE(b.contains("\x1b" "ETOTAL\x1b" "F")) << "Bematech's bold";
    EXPECT_TRUE(p->Pagina().isEmpty());
    // A lower-case 's' leaves the code page as it was; 'N' drops the accents.
    Executar(QStringLiteral("update TERMINAL set NAO_FISCAL_ACENTUACAO = 'N'"));
    // The same model object is used after the update, so the accent setting must take effect
    // without rebuilding it. The order of the jobs matters: 's' keeps the state that 'N' left,
    // hence RAZAO both times.
    p->Imp(1, 1, QStringLiteral("RAZÃO"));
    p->Fechar();
    EXPECT_TRUE(TrabalhoBytes(QStringLiteral("Bobina")).contains("RAZAO"));
    Executar(QStringLiteral("update TERMINAL set NAO_FISCAL_ACENTUACAO = 's'"));
    p->Imp(1, 1, QStringLiteral("RAZÃO"));
    p->Fechar();
    EXPECT_TRUE(TrabalhoBytes(QStringLiteral("Bobina")).contains("RAZAO"));
}

TEST_F(BobinaNaFila, TesteSemImpressoraConfigurada)
{
    Executar(QStringLiteral("update TERMINAL set IMPRESSORA_ECF_NAO_FISCAL = null"));
    T_DoZuPosPrinterModelPrinter *p = Modelo();
    EXPECT_EQ(MensagemDe([&] { p->Testar(); }), QStringLiteral("Configure a impressora por favor"));
}

TEST_F(BobinaNaFila, TesteImprimeCadaDialeto)
{
    T_DoZuPosPrinterModelPrinter *p = Modelo();
    p->Testar();
    // Two jobs a dialect, thirteen dialects; the queue's file holds one of them.
    const QByteArray b = FCups->AguardarTrabalho(QStringLiteral("Bobina"), 20000);
    // The searched text stops before the accented letter, so it matches whichever byte a dialect
    // uses for it.
    EXPECT_TRUE(b.contains("PERDER PARA A RAZ")) << b.toStdString();
}
