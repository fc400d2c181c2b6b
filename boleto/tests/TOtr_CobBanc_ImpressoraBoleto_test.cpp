// The title list prints through the boleto printer registered at start: without one it says
// so; the boleto file for e-mail comes from the report printer only on the GUI thread.
#include <gtest/gtest.h>

#include <QThread>
#include <thread>

#include "TTituloProprioTeste.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"

namespace {

// Counts which road each call took and what it was handed.
class TImpressoraContada : public TOtr_CobBanc_ImpressoraBoleto {
public:
    void Imprimir(TOtr_CobBanc_TiTuloList &l, bool, bool pGerarPDF, qint32 pId, bool, const QString &pImpressora,
                  const QString &) override
    {
        // The flag is written as 1 or 0, so the expected text "Imprimir 2 1 57 Laser" reads as two
        // titles, PDF on, id 57 and the printer name.
        Chamadas << QStringLiteral("Imprimir %1 %2 %3 %4").arg(l.Count()).arg(pGerarPDF).arg(pId).arg(pImpressora);
    }
    QString ImprimirWEB(const QString &pPasta, TExportarRel, TOtr_CobBanc_TiTuloList &l, bool, bool, qint32) override
    {
        Chamadas << QStringLiteral("ImprimirWEB %1 %2").arg(l.Count()).arg(pPasta);
        return QStringLiteral("web.pdf");
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &l, bool pSegundaVia, bool pGerarPDF, qint32 pId, bool pModal,
                          const QString &pImpressora, const QString &pTitulo) override
    {
        // The brackets make empty texts visible. The two texts are filled in together by the last
        // arg call, so a percent sign inside one of them is not taken for a placeholder.
        Chamadas << QStringLiteral("SalvarArquivo %1 %2 %3 %4 %5 [%6] [%7]")
                        .arg(l.Count()).arg(pSegundaVia).arg(pGerarPDF).arg(pId).arg(pModal).arg(pImpressora, pTitulo);
        return QStringLiteral("salvo.pdf");
    }
    // Returns a different file name from the method below, so the result alone tells which road
    // was taken.
    QString GerarArquivo(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32 pNF) override
    {
        Chamadas << QStringLiteral("relatorio %1").arg(pNF);
        return QStringLiteral("relatorio.pdf");
    }
    QString GerarArquivoSemRelatorio(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32 pNF) override
    {
        Chamadas << QStringLiteral("sem-relatorio %1").arg(pNF);
        return QStringLiteral("desenho.pdf");
    }
    QStringList Chamadas;
};

class ImpressoraBoleto : public testing::Test {
protected:
    // The registered printer is shared by the whole process. Taking it out after each test keeps
    // the test without a printer independent of the order in which they run.
    void TearDown() override { TOtr_CobBanc_ImpressoraBoleto::Registrar(nullptr); }
};

TEST_F(ImpressoraBoleto, SemImpressoraRegistradaAvisa)
{
    TOtr_CobBanc_TiTuloList l;
    l.Add(TituloTeste("341"));
    try {
        // The list holds a title, so the exception is about the missing printer and not about an
        // empty list.
        l.Imprimir(false, false, 0, false, QString(), QString());
        FAIL() << "imprimiu sem impressora";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Impressão de boletos não disponível"));
    }
    // The road that returns a file must refuse in the same way, not answer with an empty name.
    EXPECT_THROW(l.getArquivo(QString(), ExpRel_Pdf, false, 1), TExceptionRecursoNaoDisponivel);
}

TEST_F(ImpressoraBoleto, ListaEntregaTudoComOsArgumentos)
{
    // The test keeps its own share of the printer, so it can read the log after handing the object
    // to the registry.
    auto p = std::make_shared<TImpressoraContada>();
    TOtr_CobBanc_ImpressoraBoleto::Registrar(p);
    TOtr_CobBanc_TiTuloList l;
    l.Add(TituloTeste("341"));
    l.Add(TituloTeste("341", "2"));
    l.Imprimir(false, true, 57, false, QStringLiteral("Laser"), QString());
    EXPECT_EQ(l.ImprimirWEB(QStringLiteral("/tmp/x"), ExpRel_Pdf, false, false, 0), QStringLiteral("web.pdf"));
    // Called without arguments to fix the defaults: flags off, id 0, and empty printer and title,
    // as the log line "0 0 0 0 [] []" shows.
    EXPECT_EQ(l.SalvarArquivo(), QStringLiteral("salvo.pdf"));
    EXPECT_EQ(p->Chamadas, QStringList({QStringLiteral("Imprimir 2 1 57 Laser"), QStringLiteral("ImprimirWEB 2 /tmp/x"),
                                        QStringLiteral("SalvarArquivo 2 0 0 0 0 [] []")}));
}

TEST_F(ImpressoraBoleto, ArquivoPorThread)
{
    auto p = std::make_shared<TImpressoraContada>();
    TOtr_CobBanc_ImpressoraBoleto::Registrar(p);
    TOtr_CobBanc_TiTuloList l;
    l.Add(TituloTeste("341"));
    // On the thread that runs the test, the report printer is used.
    EXPECT_EQ(l.getArquivo(QString(), ExpRel_Pdf, false, 1520), QStringLiteral("relatorio.pdf"));
    QString lDaThread;
    // The same call from a second thread takes the road without the report. Joining at once means
    // the thread has finished writing the result and the log before they are read, so neither
    // needs a lock.
    std::thread([&] { lDaThread = l.getArquivo(QString(), ExpRel_Pdf, false, 1520); }).join();
    EXPECT_EQ(lDaThread, QStringLiteral("desenho.pdf"));
    // The number 1520 passes through both roads unchanged, and each road is taken exactly once.
    EXPECT_EQ(p->Chamadas, QStringList({QStringLiteral("relatorio 1520"), QStringLiteral("sem-relatorio 1520")}));
}

}  // namespace
