#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "EntrarNoLogin.h"
#include "NovaPasta.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "ZelnarPrograma.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifCns_Generica.h"

// The CFOP lookups on a database made by the start path: the operator types the
// code, lists it with Enter and chooses it with Enter again, by keys alone. The
// code lookup returns the code, the other one the row's id.

namespace {

// A key to the control that holds the window's focus (offscreen, no window is active).
void TeclaNoFoco(QWidget *pJanela, Qt::Key pTecla)
{
    QTest::keyClick(pJanela->focusWidget() ? pJanela->focusWidget() : pJanela, pTecla);
}

RespostasDialogos::TAcao EscolherPeloTeclado(const QString &pDigitado, int *pLinhas, const QString &pFoto = QString())
{
    return [=](QWidget *w) {
        auto *c = qobject_cast<TfCns_Generica *>(w);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->focusWidget(), nullptr);
        QTest::keyClicks(c->focusWidget(), pDigitado);
        TeclaNoFoco(c, Qt::Key_Return);
        *pLinhas = c->ConsultaDataSet()->RecordCount();
        if (!pFoto.isEmpty())
            c->grab().save(pFoto);
        TeclaNoFoco(c, Qt::Key_Return);
    };
}

}  // namespace

TEST(ConsultaCfop, DigitaOCodigoEEscolhePeloTeclado)
{
    QTemporaryDir lPasta;
    const QString lProgramaDir = NovaPasta(lPasta);

    QString lCodigo;
    qint32 lId = -1;
    qint32 lEsperado = 0;
    int lLinhasCodigo = 0;
    int lLinhasId = 0;
    RespostasDialogos lDialogos({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                                 EscolherPeloTeclado(QStringLiteral("5102"), &lLinhasCodigo,
                                                     QStringLiteral(ZELNAR_BUILD_DIR "/consulta_cfop.png")),
                                 EscolherPeloTeclado(QStringLiteral("5102"), &lLinhasId)});
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(lProgramaDir, [&] {
        TAbsDataBase *lBD = TBaseDadosPadrao::BD();
        const QString lInsert = QStringLiteral("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (?, ?, ?)");
        lBD->ExecuteSQL(nullptr, lInsert, {Variant(41), Variant("5405"), Variant("VENDA COM ST")});
        lBD->ExecuteSQL(nullptr, lInsert, {Variant(42), Variant("5102"), Variant("VENDA DE MERCADORIA")});
        lBD->ExecuteSQL(nullptr, lInsert, {Variant(43), Variant("6102"), Variant("VENDA INTERESTADUAL")});
        lEsperado = lBD->GetLookup(Variant(QStringLiteral("5102")), QStringLiteral("CFOP"), QStringLiteral("CFOP"),
                                   QStringLiteral("ID"), QString(), nullptr, false)
                        .AsInteger();
        lCodigo = TPZ_Consulta::CFOP_Codigo();
        lId = TPZ_Consulta::CFOP();
    });
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lDialogos.Atendidos(), 3);
    EXPECT_EQ(lLinhasCodigo, 1);
    EXPECT_EQ(lLinhasId, 1);
    EXPECT_EQ(lCodigo, QStringLiteral("5102"));
    EXPECT_EQ(lEsperado, 42);
    EXPECT_EQ(lId, lEsperado);
}
