// The tax situation codes and the states are the program's own code lists (their
// texts are the program's): every code the authorities' tables hold is one the
// program knows, and the program knows no code they lack but those newer than them.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

#include "TPZ_Fiscal.h"
#include "uT_ConfiguracaoTipos.h"

namespace {

// The rows of one of the authorities' ";" files, the first row naming the fields.
std::vector<QStringList> Linhas(const char *pArquivo)
{
    QFile f(QStringLiteral(ZELNAR_SHARED_DIR "/data/reference/") + QLatin1String(pArquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pArquivo;
    std::vector<QStringList> r;
    const QList<QByteArray> l = f.readAll().split('\n');
    for (int i = 1; i < l.size(); ++i)
        if (!l[i].trimmed().isEmpty())
            r.push_back(QString::fromUtf8(l[i].trimmed()).split(QLatin1Char(';')));
    return r;
}

QSet<QString> DaFonte(const QString &pTributo)
{
    QSet<QString> r;
    for (const QStringList &l : Linhas("cst.csv"))
        if (l.value(0) == pTributo)
            r.insert(l.value(1));
    return r;
}

struct Caso {
    const char *tributo;  // as the authority's table names it
    TTributo programa;
    const char *posteriores;  // codes the program knows that came after the table, "|" between
};

const Caso kCasos[] = {
    {"ICMS", Trbt_ICMS, "61"},  // fuels' single-phase ICMS
    {"IPI", Trbt_IPI, ""},
    {"PIS", Trbt_PIS, ""},
    {"COFINS", Trbt_COFINS, ""},
};

class SituacoesDaFonte : public testing::TestWithParam<Caso> {};

TEST_P(SituacoesDaFonte, OProgramaConheceCadaCodigo)
{
    QSet<QString> lPrograma;
    for (const TSituacaoTributariaRec &r : TPZ_Fiscal::SituacoesTributarias())
        if (r.Tributo == GetParam().programa)
            lPrograma.insert(r.Codigo);
    const QSet<QString> lFonte = DaFonte(QLatin1String(GetParam().tributo));
    ASSERT_FALSE(lFonte.isEmpty());
    const QStringList lPosteriores = QString::fromLatin1(GetParam().posteriores).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    EXPECT_EQ(lFonte - lPrograma, QSet<QString>());
    EXPECT_EQ(lPrograma - lFonte, QSet<QString>(lPosteriores.begin(), lPosteriores.end()));
}

INSTANTIATE_TEST_SUITE_P(Tributos, SituacoesDaFonte, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.tributo); });

TEST(SituacoesDaFonte, SimplesNacionalTemOsMesmosCsosn)
{
    QSet<QString> lPrograma;
    for (int i = 0; i < TPZ_Fiscal::kSituacoesSimples; ++i)
        lPrograma.insert(QString::number(TPZ_Fiscal::SitSOSNTCodigo(i)));
    EXPECT_EQ(lPrograma, DaFonte(QStringLiteral("ICMSSN")));
}

// The states by their IBGE code, as the NF-e's cUF and the access key carry them.
TEST(EstadosDaFonte, CadaEstadoTemOCodigoDoIbge)
{
    const std::vector<QStringList> lEstados = Linhas("estados.csv");
    ASSERT_EQ(lEstados.size(), 27u);
    for (const QStringList &l : lEstados)
        EXPECT_EQ(int(TPZ_ConfiguracaoTipos::SiglaEstatoToCodIBGE(l.value(1))), l.value(0).toInt())
            << l.value(1).toStdString();
}

}  // namespace
