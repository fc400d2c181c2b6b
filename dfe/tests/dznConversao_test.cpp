#include <gtest/gtest.h>
#include "Exception.h"
#include "dznConversao.h"
#include <functional>
#include <utility>
#include <vector>

namespace {

// One text-layer conversion: the code each member writes ("" for no row), the rows it
// reads (code, member; the last equal row wins) and its default member.
struct TabelaTexto {
    const char *nome;
    int membros;
    std::vector<const char *> escrita;                 // empty: no writing conversion
    std::vector<std::pair<const char *, int>> leitura;  // empty: read back what is written
    int padrao;
    std::function<QString(int)> paraTexto;
    std::function<int(bool &, const QString &)> textoPara;
};

template <typename E>
TabelaTexto Tabela(const char *ANome, int AMembros, std::vector<const char *> AEscrita,
                   std::vector<std::pair<const char *, int>> ALeitura, E APadrao, QString (*AParaTexto)(E),
                   E (*ATextoPara)(bool &, const QString &))
{
    TabelaTexto T{ANome, AMembros, std::move(AEscrita), std::move(ALeitura), int(APadrao), {}, {}};
    if (AParaTexto)
        T.paraTexto = [AParaTexto](int i) { return AParaTexto(E(i)); };
    T.textoPara = [ATextoPara](bool &ok, const QString &s) { return int(ATextoPara(ok, s)); };
    if (T.leitura.empty())
        for (int i = 0; i < int(T.escrita.size()); ++i)
            T.leitura.emplace_back(T.escrita[i], i);
    return T;
}

const std::vector<const char *> kCST = {
    "01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54", "55", "56",
    "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"};

std::vector<TabelaTexto> Tabelas()
{
    return {
        Tabela("TipoImpressao", 7, {"0", "1", "2", "3", "4", "5", "6"}, {}, tiSemGeracao,
               PcnTipoImpressaoParaTexto, PcnTextoParaTipoImpressao),
        Tabela("TipoEmissao", 9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, {}, teNormal,
               PcnTipoEmissaoParaTexto, PcnTextoParaTipoEmissao),
        Tabela("TipoAmbiente", 2, {"1", "2"}, {}, taProducao, PcnTipoAmbienteParaTexto, PcnTextoParaTipoAmbiente),
        Tabela("ProcessoEmissao", 5, {"0", "1", "2", "3", "4"}, {}, peAplicativoContribuinte,
               PcnProcessoEmissaoParaTexto, PcnTextoParaProcessoEmissao),
        Tabela("OrigemMercadoria", 11, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""}, {}, oeNacional,
               PcnOrigemMercadoriaParaTexto, PcnTextoParaOrigemMercadoria),
        Tabela("CSOSN", 11, {"", "101", "102", "103", "201", "202", "203", "300", "400", "500", "900"}, {},
               csosnVazio, PcnCSOSNParaTexto, PcnTextoParaCSOSN),
        // The new CSTs (01, 12, 13, 14, 21, 72, 73, 74) are not written by the text layer.
        Tabela("CSTIcms", 34,
               {"", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70", "80", "81", "90", "90",
                "SN", "10", "90", "41", "60", "02", "15", "53", "61", "", "", "", "", "", "", "", "", "20"},
               {{"", cstVazio}, {"00", cst00}, {"10", cst10}, {"20", cst20}, {"30", cst30}, {"40", cst40},
                {"41", cst41}, {"45", cst45}, {"50", cst50}, {"51", cst51}, {"60", cst60}, {"70", cst70},
                {"80", cst80}, {"81", cst81}, {"90", cst90}, {"91", cstICMSOutraUF}, {"SN", cstICMSSN},
                {"10part", cstPart10}, {"90part", cstPart90}, {"41rep", cstRep41}, {"60rep", cstRep60},
                {"02", cst02}, {"15", cst15}, {"53", cst53}, {"61", cst61}, {"20part", cstPart20}},
               cstVazio, PcnCSTIcmsParaTexto, PcnTextoParaCSTIcms),
        Tabela("CSTPis", 33, kCST, {}, pis01, PcnCSTPisParaTexto, PcnTextoParaCSTPis),
        Tabela("CSTCofins", 33, kCST, {}, cof01, PcnCSTCofinsParaTexto, PcnTextoParaCSTCofins),
        Tabela("RegTrib", 2, {"3", "1"}, {{"0", RTRegimeNormal}, {"1", RTSimplesNacional}, {"3", RTRegimeNormal}},
               RTRegimeNormal, PcnRegTribParaTexto, PcnTextoParaRegTrib),
        Tabela("RegTribISSQN", 7, {"1", "2", "3", "4", "5", "6", "0"}, {}, RTISSNenhum, PcnRegTribISSQNParaTexto,
               PcnTextoParaRegTribISSQN),
        Tabela("IndRatISSQN", 2, {"S", "N"}, {}, irSim, PcnIndRatISSQNParaTexto, PcnTextoParaIndRatISSQN),
        Tabela("IndRegra", 2, {"A", "T"}, {}, irArredondamento, PcnIndRegraParaTexto, PcnTextoParaIndRegra),
        Tabela("CodigoMP", 16,
               {"01", "02", "03", "04", "05", "10", "11", "12", "13", "15", "16", "17", "18", "19", "90", "99"}, {},
               mpDinheiro, PcnCodigoMPParaTexto, PcnTextoParaCodigoMP),
        Tabela("IndIEDest", 3, {"1", "2", "9"}, {}, inContribuinte, PcnIndIEDestParaTexto, PcnTextoParaIndIEDest),
        Tabela("IndIncentivo", 2, {"1", "2"}, {}, iiSim, PcnIndIncentivoParaTexto, PcnTextoParaIndIncentivo),
        Tabela("TpIntegra", 3, {"", "1", "2"}, {}, tiNaoInformado, PcnTpIntegraParaTexto, PcnTextoParaTpIntegra),
        Tabela("IndicadorEx", 3, {"", "1", "0"}, {}, tieNenhum, PcnIndicadorExParaTexto, PcnTextoParaIndicadorEx),
        Tabela("TipoNFe", 2, {"0", "1"}, {}, tnEntrada, PcnTipoNFeParaTexto, PcnTextoParaTipoNFe),
        Tabela<TSituacaoDFe>("SituacaoDFe", 4, {},
                             {{"1", snAutorizado}, {"2", snDenegado}, {"3", snCancelado}, {"4", snEncerrado}},
                             snAutorizado, nullptr, PcnTextoParaSituacaoDFe),
        Tabela<TModal>("Modal", 6, {},
                       {{"01", mdRodoviario}, {"02", mdAereo}, {"03", mdAquaviario}, {"04", mdFerroviario},
                        {"05", mdDutoviario}, {"06", mdMultimodal}},
                       mdRodoviario, nullptr, PcnTextoParaModal),
    };
}

std::vector<TabelaTexto> TabelasComEscrita()
{
    std::vector<TabelaTexto> Result;
    for (auto &T : Tabelas())
        if (T.paraTexto)
            Result.push_back(T);
    return Result;
}

class TabelasTexto : public testing::TestWithParam<TabelaTexto> {};
class EscritaTexto : public testing::TestWithParam<TabelaTexto> {};

TEST_P(EscritaTexto, EscreveCadaMembro)
{
    const auto &T = GetParam();
    ASSERT_EQ(int(T.escrita.size()), T.membros);
    for (int i = 0; i < T.membros; ++i)
        EXPECT_EQ(T.paraTexto(i), QString::fromLatin1(T.escrita[i])) << "member " << i;
}

TEST_P(TabelasTexto, LeCadaCodigoEmQualquerCaixa)
{
    const auto &T = GetParam();
    for (const auto &[Codigo, Membro] : T.leitura) {
        for (const QString Texto : {QString::fromLatin1(Codigo), QString::fromLatin1(Codigo).toLower(),
                                    QString::fromLatin1(Codigo).toUpper()}) {
            bool ok = false;
            EXPECT_EQ(T.textoPara(ok, Texto), Membro) << qPrintable(Texto);
            EXPECT_TRUE(ok) << qPrintable(Texto);
        }
    }
}

TEST_P(TabelasTexto, CodigoDesconhecidoDaOPadraoSemExcecao)
{
    const auto &T = GetParam();
    for (const QString Texto : {QStringLiteral("X"), QStringLiteral("7"), QStringLiteral("1 ")}) {
        if (std::any_of(T.leitura.begin(), T.leitura.end(),
                        [&](const auto &L) { return Texto == QLatin1StringView(L.first); }))
            continue;
        bool ok = true;
        EXPECT_EQ(T.textoPara(ok, Texto), T.padrao) << qPrintable(Texto);
        EXPECT_FALSE(ok);
    }
}

INSTANTIATE_TEST_SUITE_P(Enumeracoes, TabelasTexto, testing::ValuesIn(Tabelas()),
                         [](const auto &info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Enumeracoes, EscritaTexto, testing::ValuesIn(TabelasComEscrita()),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(dznConversao, CamadaDeTextoDifereDaDeDocumento)
{
    bool ok = true;
    EXPECT_EQ(PcnTextoParaCSTIcms(ok, QStringLiteral("01")), cstVazio);
    EXPECT_FALSE(ok);
    EXPECT_EQ(PcnCSTIcmsParaTexto(cst72), QString());
    EXPECT_EQ(CSTIcmsParaTexto(cst72), QStringLiteral("72"));
    EXPECT_EQ(PcnTextoParaRegTribISSQN(ok, QStringLiteral("7")), RTISSNenhum);
    EXPECT_FALSE(ok);
    EXPECT_EQ(PcnTextoParaModal(ok, QStringLiteral("1")), mdRodoviario);
    EXPECT_FALSE(ok);
}

TEST(dznConversao, TabelaDeEstados)
{
    const std::pair<const char *, int> kEstados[] = {
        {"AC", 12}, {"AL", 27}, {"AP", 16}, {"AM", 13}, {"BA", 29}, {"CE", 23}, {"DF", 53}, {"ES", 32}, {"GO", 52},
        {"MA", 21}, {"MT", 51}, {"MS", 50}, {"MG", 31}, {"PA", 15}, {"PB", 25}, {"PR", 41}, {"PE", 26}, {"PI", 22},
        {"RJ", 33}, {"RN", 24}, {"RS", 43}, {"RO", 11}, {"RR", 14}, {"SC", 42}, {"SP", 35}, {"SE", 28}, {"TO", 17}};
    for (int i = 0; i < 27; ++i) {
        EXPECT_STREQ(SiglasUF[i], kEstados[i].first);
        EXPECT_EQ(CodigosUF[i], kEstados[i].second);
        EXPECT_EQ(SiglaUFParaCodigoIBGE(QString::fromLatin1(kEstados[i].first)), kEstados[i].second);
        EXPECT_EQ(CodigoIBGEParaSiglaUF(kEstados[i].second), QString::fromLatin1(kEstados[i].first));
    }
    EXPECT_STREQ(SiglasUF[24], "SP");  // the settings' default state
    EXPECT_EQ(SiglaUFParaCodigoIBGE(QStringLiteral("sp")), -1);
    EXPECT_EQ(SiglaUFParaCodigoIBGE(QString()), -1);
    EXPECT_EQ(CodigoIBGEParaSiglaUF(90), QString());
    EXPECT_EQ(CodigoIBGEParaSiglaUF(0), QString());
}

TEST(dznConversao, DescricaoDosMeiosDePagamento)
{
    const char *const kDescricoes[] = {
        "Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Crédito Loja", "Vale Alimentação",
        "Vale Refeição", "Vale Presente", "Vale Combustível", "Boleto Bancário", "Depósito Bancário",
        "Pagamento Instantâneo (PIX)", "Transferência Bancária", "Programa de Fidelidade", "Sem Pagamento",
        "Outros"};
    for (int i = 0; i <= mpOutros; ++i)
        EXPECT_EQ(PcnCodigoMPParaDescricao(TCodigoMP(i)), QString::fromUtf8(kDescricoes[i]));
}

TEST(PcnEnumVariante, UltimaLinhaIgualVence)
{
    const QList<QString> Textos{QStringLiteral("a"), QStringLiteral("B"), QStringLiteral("b")};
    bool ok = false;
    EXPECT_EQ(PcnTextoEmEnumVariante(ok, QStringLiteral("b"), Textos, QList<int>{4, 5, 6}), 6);
    EXPECT_TRUE(ok);
    EXPECT_EQ(PcnTextoEmEnumVariante(ok, QStringLiteral("z"), Textos, QList<int>{4, 5, 6}), 4);
    EXPECT_FALSE(ok);
    EXPECT_EQ(PcnEnumVarianteEmTexto(5, Textos, QList<int>{5, 5, 6}), QStringLiteral("B"));
}

TEST(PcnEnumVariante, ValorMenosUmEncontradoContaComoAchado)
{
    // A list may hold -1 as a real value; finding it must not read as "not found".
    bool ok = false;
    EXPECT_EQ(PcnTextoEmEnumVariante(ok, QStringLiteral("x"), {QStringLiteral("y"), QStringLiteral("x")},
                                     QList<int>{3, -1}),
              -1);
    EXPECT_TRUE(ok);
}

} // namespace
