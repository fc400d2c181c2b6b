/*
 * Checks how a free description text becomes the key of a row in ITEM_DESCRICAO. The tests call
 * GetItemDescricao and read the table back, so both the returned key and the stored rows are
 * compared. Texts that differ only in case or outer blanks must share one row, and a blank text
 * must give 0 and store nothing. The last test works outside the fixture, on a server database
 * where two connections insert the same texts at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>
#include <vector>

#include "BaseNoServidor.h"
#include "BaseNotaFiscal.h"
#include "FirebirdServer.h"
#include "TAbsSchema.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TOtr_ItemDescricaoEspecifica.h"

namespace {

class ItemDescricao : public BaseNotaFiscal {
protected:
    QString Texto(int pId)
    {
        return Valor(QStringLiteral("select DESCRICAO from ITEM_DESCRICAO where ID = %1").arg(pId)).AsString();
    }
    int Linhas() { return Inteiro(QStringLiteral("select count(*) from ITEM_DESCRICAO")); }
};

TEST_F(ItemDescricao, TextoMaiusculoSemBrancosEUmaLinhaPorTexto)
{
    const int lId = TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("  notebook ação especial  "));
    ASSERT_NE(lId, 0);
    EXPECT_EQ(Texto(lId), QStringLiteral("NOTEBOOK AÇÃO ESPECIAL"));
    EXPECT_EQ(TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("Notebook Ação ESPECIAL")), lId);
    // Accents make another text.
    const int lSemAcento = TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("notebook acao especial"));
    EXPECT_NE(lSemAcento, lId);
    EXPECT_EQ(Linhas(), 2);
}

TEST_F(ItemDescricao, BrancoNaoGravaELongoGuardaOs120Primeiros)
{
    EXPECT_EQ(TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("   ")), 0);
    EXPECT_EQ(TOtr_ItemDescricaoEspecifica::GetItemDescricao(QString()), 0);
    EXPECT_EQ(Linhas(), 0);
    // The text has 130 characters, 125 a and 5 b, so the cut at 120 leaves only letters A. The
    // 122-character text looked up below differs from it past the cut alone, so it must give the
    // same key.
    const QString lLongo = QString(125, QLatin1Char('a')) + QStringLiteral("bbbbb");
    const int lId = TOtr_ItemDescricaoEspecifica::GetItemDescricao(lLongo);
    EXPECT_EQ(Texto(lId), QString(120, QLatin1Char('A')));
    EXPECT_EQ(TOtr_ItemDescricaoEspecifica::GetItemDescricao(QString(120, QLatin1Char('a')) + QStringLiteral("zz")), lId);
}

TEST_F(ItemDescricao, TextoRepetidoNaTabelaERecusadoPeloIndice)
{
    // The rows go in directly, without GetItemDescricao, so the refusal comes from the table
    // itself. The lookup must then find row 900 instead of adding another.
    Executar(QStringLiteral("insert into ITEM_DESCRICAO (ID, DESCRICAO) values (900, 'UNICO')"));
    EXPECT_ANY_THROW(Executar(QStringLiteral("insert into ITEM_DESCRICAO (ID, DESCRICAO) values (901, 'UNICO')")));
    EXPECT_EQ(TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("unico")), 900);
}

// Two workstations on the kit's server add the same new texts at the same time:
// one row per text, and both get its key.
TEST(ItemDescricaoServidor, DuasEstacoesMesmoTextoMesmaChave)
{
    TBaseNoServidor lServidor(QStringLiteral("descricoes"));
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();
    const auto lConectar = [&](TAbsDataBase &b) { return lServidor.Conectar(b); };
    constexpr int kTextos = 150;
    std::vector<int> lChaves[2];
    QStringList lErros[2];
    const auto lEstacao = [&](int i) {
        // An exception that leaves a std::thread function ends the whole process, so each station
        // turns its own into text. Thread i writes only to slot i of both arrays, which therefore
        // need no lock, and they are read after the joins.
        try {
            TAbsDataBase lBase;
            if (!lConectar(lBase)) {
                lErros[i] << QStringLiteral("sem conexão");
                return;
            }
            for (int t = 0; t < kTextos; ++t)
                lChaves[i].push_back(
                    TOtr_ItemDescricaoEspecifica::GetItemDescricao(QStringLiteral("descricao %1").arg(t), &lBase));
            lBase.Desconectar(false);
        } catch (const std::exception &e) {
            lErros[i] << QString::fromUtf8(e.what());
        }
    };
    std::thread a(lEstacao, 0), b(lEstacao, 1);
    a.join();
    b.join();
    ASSERT_TRUE(lErros[0].isEmpty() && lErros[1].isEmpty()) << lErros[0].join(';').toStdString()
                                                            << lErros[1].join(';').toStdString();
    // Both stations take the texts in the same order, so position t holds the key of the same text
    // in both lists.
    EXPECT_EQ(lChaves[0], lChaves[1]);
    TAbsDataBase lBase;
    ASSERT_TRUE(lConectar(lBase));
    EXPECT_EQ(LeituraNota::Valor(&lBase, nullptr, QStringLiteral("select count(*) from ITEM_DESCRICAO")).AsInteger(), kTextos);
    lBase.Desconectar(false);
}

}  // namespace
