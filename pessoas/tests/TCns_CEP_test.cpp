#include <gtest/gtest.h>

#include <QStringList>

#include "BaseTemporaria.h"
#include "DiretorioCEP.h"
#include "TAbsDtSet.h"
#include "TBaseDadosCEP.h"
#include "TField.h"
#include "pessoas/TCns_CEP.h"

namespace {

// The directory in a database of its own, reached as the program reaches it.
class DiretorioNoBanco : public BaseTemporaria {
protected:
    void Diretorio(bool pBaseNova)
    {
        const TConexao lConexao = OutraBase(QStringLiteral("cep.fdb"));
        {
            TAbsDataBase lCriar;
            ASSERT_TRUE(lCriar.Conectar(lConexao));
            if (pBaseNova)
                CriarLayoutNovoComChaves(&lCriar);
            else
                CriarLayoutAntigo(&lCriar);
        }
        ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
        TBaseDadosCEP::BD()->SetBaseNova(pBaseNova);
    }
    void TearDown() override
    {
        TBaseDadosCEP::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    static QStringList CEPs(TCns_CEP *c)
    {
        QStringList r;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            r << c->Campo(QStringLiteral("CEP"))->AsString();
        r.sort();
        return r;
    }
};

struct CasoBusca {
    const char *nome;
    bool baseNova;
    const char *chaves, *logradouro, *cidade, *uf;
    const char *ceps;  // sorted, comma-separated
};

void PrintTo(const CasoBusca &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoBusca kCasos[] = {
    {"nova_uma_palavra", true, "SE", "", "", "", "01001000,20020000"},
    // The words rule: street, city and state are not applied.
    {"nova_duas_palavras_ignoram_caixas", true, "SE, PAULO", "MARCO", "Rio", "RJ", "01001000"},
    {"nova_palavra_minuscula", true, "paulo", "", "", "", "01001000"},
    {"nova_virgulas_vazias", true, " , ,JANEIRO, ", "", "", "", "20010000,20020000"},
    {"nova_aspas_literais", true, "D'AVILA", "", "", "", "11010000"},
    {"nova_aspas_nao_injetam", true, "X' OR '1'='1", "", "", "", ""},
    {"nova_rua_contem", true, "", "PRIMEIRO", "", "", "20010000"},
    {"nova_cidade_comeca_com", true, "", "", "Rio", "", "20010000,20020000"},
    {"nova_cidade_no_meio_nao", true, "", "", "Janeiro", "", ""},
    {"nova_uf_igual", true, "", "", "", "SP", "01001000,11010000"},
    {"nova_rua_e_uf", true, "", "DA SE", "", "RJ", "20020000"},
    {"nova_sem_filtro", true, "", "", "", "", "01001000,11010000,20010000,20020000"},
    {"nova_rua_com_aspas", true, "", "X' OR '1'='1", "", "", ""},
    {"antiga_rua_comeca_com", false, "", "Prim", "", "", "20010000"},
    {"antiga_rua_no_meio_nao", false, "", "Marco", "", "", ""},
    {"antiga_cidade", false, "", "", "São", "", "01001000"},
    {"antiga_uf", false, "", "", "", "RJ", "20010000"},
    {"antiga_ignora_palavras", false, "MARCO", "", "", "", "01001000,20010000"},
    {"antiga_rua_com_aspas", false, "", "x' or '1'='1", "", "", ""},
};

class BuscaCEP : public DiretorioNoBanco, public testing::WithParamInterface<CasoBusca> {};

TEST_P(BuscaCEP, AchaAsRuasDoFiltro)
{
    const CasoBusca &k = GetParam();
    Diretorio(k.baseNova);
    auto *c = TBase::Create<TCns_CEP>(nullptr);
    c->ChaveConsulta = QString::fromUtf8(k.chaves);
    c->Logradouro = QString::fromUtf8(k.logradouro);
    c->Cidade = QString::fromUtf8(k.cidade);
    c->UF = QString::fromUtf8(k.uf);
    c->Abrir();
    const QString lEsperados = QString::fromUtf8(k.ceps);
    EXPECT_EQ(CEPs(c), lEsperados.isEmpty() ? QStringList() : lEsperados.split(QLatin1Char(',')));
    // The relevance column only comes with search words, and only on the newer layout.
    const bool lComPalavras = k.baseNova && !QString::fromUtf8(k.chaves).remove(QLatin1Char(',')).trimmed().isEmpty();
    EXPECT_EQ(c->DtSet()->FindField(QStringLiteral("CONSULTA")) != nullptr, lComPalavras);
    // The filters are cleared by the search.
    EXPECT_TRUE(c->ChaveConsulta.isEmpty() && c->Logradouro.isEmpty() && c->Cidade.isEmpty() && c->UF.isEmpty());
    delete c;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BuscaCEP, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Both layouts give the grid the same five columns; the older one finds the
// district by the sum of its two codes.
TEST_F(DiretorioNoBanco, LayoutAntigoDaAsColunasDaGrade)
{
    Diretorio(false);
    auto *c = TBase::Create<TCns_CEP>(nullptr);
    c->Logradouro = QStringLiteral("da");
    c->Abrir();
    ASSERT_EQ(CEPs(c), QStringList{QStringLiteral("01001000")});
    c->DtSet()->First();
    EXPECT_EQ(c->Campo(QStringLiteral("LOGRADOURO_COMPLETO"))->AsString(), QStringLiteral("da Sé"));
    EXPECT_EQ(c->Campo(QStringLiteral("BAIRRO"))->AsString(), QStringLiteral("Sé"));
    EXPECT_EQ(c->Campo(QStringLiteral("CIDADE"))->AsString(), QStringLiteral("São Paulo"));
    EXPECT_EQ(c->Campo(QStringLiteral("UF"))->AsString(), QStringLiteral("SP"));
    delete c;
}

// The relevance adds the positions of the four forms of every word.
TEST_F(DiretorioNoBanco, RelevanciaSomaAsPosicoes)
{
    Diretorio(true);
    auto *c = TBase::Create<TCns_CEP>(nullptr);
    c->ChaveConsulta = QStringLiteral("PRACA");
    c->Abrir();
    ASSERT_EQ(CEPs(c), QStringList{QStringLiteral("01001000")});
    // "|PRACA|" at 1, "PRACA|" at 2, "PRACA" at 2, "|PRACA" at 1.
    EXPECT_EQ(c->Campo(QStringLiteral("CONSULTA"))->AsInteger(), 6);
    delete c;
}

// A street typed for the first search and then erased no longer filters.
TEST_F(DiretorioNoBanco, SegundaBuscaComecaSemFiltros)
{
    Diretorio(true);
    auto *c = TBase::Create<TCns_CEP>(nullptr);
    c->Logradouro = QStringLiteral("PRIMEIRO");
    c->Abrir();
    EXPECT_EQ(CEPs(c), QStringList{QStringLiteral("20010000")});
    c->UF = QStringLiteral("SP");
    c->Abrir();
    EXPECT_EQ(CEPs(c), (QStringList{QStringLiteral("01001000"), QStringLiteral("11010000")}));
    delete c;
}

// A directory in neither layout: the error comes out of Abrir, the transaction ended.
TEST_F(DiretorioNoBanco, ErroDoDiretorioDesfazATransacao)
{
    const TConexao lConexao = OutraBase(QStringLiteral("vazio.fdb"));
    ASSERT_TRUE(TBaseDadosCEP::BD()->Conectar(lConexao));
    TBaseDadosCEP::BD()->SetBaseNova(true);
    auto *c = TBase::Create<TCns_CEP>(nullptr);
    c->ChaveConsulta = QStringLiteral("SE");
    EXPECT_ANY_THROW(c->Abrir());
    EXPECT_EQ(c->NiveisAbertos(), 0);
    EXPECT_FALSE(c->Transaction()->InTransaction());
    EXPECT_EQ(c->Transaction()->AbsDataBase(), TBaseDadosCEP::BD());
    delete c;
}

}  // namespace
