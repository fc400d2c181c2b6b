/*
 * Pins down the lookup side of an event: the code and captions that follow from its type, the
 * issuing body that follows from its key, and the values a new object starts with. Tables feed the
 * first two groups, where each case sets fields on a fresh TInfEvento and reads the derived values
 * back. The remaining tests cover the conditions-of-use text of TDetEvento and the defaults that
 * readers and writers start from.
 */
#include <gtest/gtest.h>

#include "TInfEvento.h"

// Event captions and codes, the key's state code and the conditions-of-use setter.

namespace {

std::string S(const QString &ATexto) { return ATexto.toStdString(); }

// The two captions come from different lookups and may disagree: desc is what DescEvento() gives
// for the object's type, descricao what the static DescricaoTipoEvento() gives. An unknown caption
// is empty in the first and "Não Definido" in the second.
struct CasoLegenda {
    TDOZuTipoEvento tipo;
    const char *codigo;
    const char *desc;
    const char *descricao;
};

// teEncerramento and teCancSubst share the code 110112, so a code alone does not always identify
// one type.
const CasoLegenda kLegendas[] = {
    {teCCe, "110110", "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "110111", "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teManifDestOperNaoRealizada, "210240", "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEPEC, "110113", "EPEC", "EPEC"},
    {teEPECNFe, "110140", "EPEC", "EPEC"},
    {teEncerramento, "110112", "Encerramento", "ENCERRAMENTO"},
    {teCancSubst, "110112", "Cancelamento por substituicao", "Cancelamento por substituicao"},
    {teRegistroPassagemBRId, "510620", "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teAtorInteressadoNFe, "110150", "Ator interessado na NF-e", "Ator interessado na NF-e"},
    {teCancConcFinanceira, "110751", "Cancelamento Conciliação Financeira", "Cancelamento Conciliação Financeira"},
    {teCancGenerico, "110001", "Cancelamento de Evento", "Evento de Cancelamento"},
    {teSolicApropCredPres, "211110", "Solicitação de Apropriação de crédito presumido",
     "Solicitação de Apropriação de crédito presumido"},
    {teAtualizacaoDataPrevisaoEntrega, "112150", "Atualização da Data de Previsão de Entrega", "Não Definido"},
    {tePrestDesacordo, "610110", "", "Não Definido"},
    {teNaoMapeado, "-99999", "", "Não Definido"},
    {teVinculoPgto, "110300", "", "Não Definido"},
};

class NFeEvLegenda : public testing::TestWithParam<CasoLegenda> {};

TEST_P(NFeEvLegenda, CodigoLegendaEDescricao)
{
    TInfEvento E;
    E.tpEvento = GetParam().tipo;
    EXPECT_EQ(S(E.TipoEvento()), GetParam().codigo);
    EXPECT_EQ(S(E.DescEvento()), GetParam().desc);
    EXPECT_EQ(S(TInfEvento::DescricaoTipoEvento(GetParam().tipo)), GetParam().descricao);
}

INSTANTIATE_TEST_SUITE_P(Tipos, NFeEvLegenda, testing::ValuesIn(kLegendas));

// Every type the writer gives a detail has a caption the detail can carry.
TEST(NFeEvLegendas, TodoTipoComDetalheTemLegenda)
{
    for (int t = teCCe; t <= teCancVinculoPgto; ++t) {
        TInfEvento E;
        E.tpEvento = TDOZuTipoEvento(t);
        // The range test relies on the declaration order of the enum; a type inserted between
        // these two bounds is taken to have a detail and must then have a caption.
        const bool comDetalhe = (t >= teCancGenerico && t <= teAtualizacaoDataPrevisaoEntrega)
                                || t == teCCe || t == teCancelamento || t == teEPECNFe || t == teCancSubst;
        if (comDetalhe)
            EXPECT_GE(E.DescEvento().size(), 4) << t;
        EXPECT_EQ(E.TipoEvento().size(), 6) << t;
    }
}

struct CasoOrgao {
    int gravado;
    const char *chave;
    int lido;
};

class NFeEvOrgao : public testing::TestWithParam<CasoOrgao> {};

TEST_P(NFeEvOrgao, ZeroLeOEstadoDaChave)
{
    TInfEvento E;
    // The key is assigned after the setter, so the fallback has to be worked out when cOrgao() is
    // read.
    E.SetcOrgao(GetParam().gravado);
    E.chNFe = QString::fromLatin1(GetParam().chave);
    EXPECT_EQ(E.cOrgao(), GetParam().lido);
    EXPECT_EQ(E.cOrgaoGravado(), GetParam().gravado);
}

// A stored 91 wins over the key's 35. With 0 stored, the key must begin with two digits: "NF35"
// and "3" both give 0.
INSTANTIATE_TEST_SUITE_P(Casos, NFeEvOrgao,
                         testing::Values(CasoOrgao{0, "35250312345678000195550010000001231123456780", 35},
                                         CasoOrgao{91, "35250312345678000195550010000001231123456780", 91},
                                         CasoOrgao{0, "", 0}, CasoOrgao{0, "NF35", 0}, CasoOrgao{0, "3", 0}));

TEST(NFeEvLegendas, CondicaoDeUsoVaziaGuardaOTextoPadrao)
{
    TDetEvento D;
    EXPECT_TRUE(D.xCondUso().isEmpty());
    D.SetxCondUso(QString());
    EXPECT_EQ(D.xCondUso().size(), 525);
    EXPECT_EQ(D.xCondUso(), kCondicaoUsoCCe);
    // Only empty text is replaced; a single blank counts as content and is kept untrimmed.
    D.SetxCondUso(QStringLiteral(" "));
    EXPECT_EQ(S(D.xCondUso()), " ");
}

TEST(NFeEvLegendas, ValoresIniciais)
{
    TInfEvento E;
    EXPECT_EQ(E.tpEvento, teNaoMapeado);
    // An event whose environment is never set counts as production, so test code has to choose
    // homologation explicitly.
    EXPECT_EQ(E.tpAmb, taProducao);
    EXPECT_EQ(E.nSeqEvento, 0);
    EXPECT_EQ(E.detEvento.tpAutorizacao, taNaoPermite);
    EXPECT_EQ(E.detEvento.tpMotivo, tmNaoEncontrado);
    EXPECT_EQ(E.detEvento.indAceitacao, iaNaoAceite);
    EXPECT_TRUE(E.detEvento.dest.UF.isEmpty());
    TdetPagCollectionItem P;
    EXPECT_EQ(P.indPag, ipVista);
    EXPECT_EQ(P.tBand, bcVisa);
    TRetInfEvento R;
    EXPECT_EQ(R.tpEvento, teNaoMapeado);
    EXPECT_EQ(R.chNFePend.Count(), 0);
}

} // namespace
