/*
 * Pins the ordinals, texts and names of the boleto enumerations, then exercises the ITF-25 bar
 * decoder. The compile-time checks stop the build when a member shifts, before a test can run. The
 * text tables are read in both directions, with inputs that match no row as well. The decoder is
 * fed a table of good and bad inputs, then the output of an encoder written in the test. The last
 * test compares the occurrence descriptions with an external list.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "boleto/DOZuBoletoTipos.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuOcorrencia.h"

// Ordinals are stored by the INI exchange and compared by the bank classes.
static_assert(sizeof(TDOZuTipoCobranca) == 1 && EnumCount<TDOZuTipoCobranca>() == 69);
// The sampled members lie at the start, in the middle and at the end, so one inserted between them
// shifts a later value. With 69 members counted from 0, the last has to be 68.
static_assert(cobNenhum == 0 && cobBancoSafra == 17 && cobBancoAthenaBradesco == 53 && cobBancoSisprimeAPI == 68);
static_assert(sizeof(TDOZuTipoOcorrencia) == 2 && EnumCount<TDOZuTipoOcorrencia>() == 346);
// The one "none" member sits inside the return kinds, at 302: 91 to 301 gives 211 of them and 303
// to 345 another 43, which makes the 254 counted further down.
static_assert(toRemessaHibrido == 90 && toRetornoAbatimentoCancelado == 91 && toTipoOcorrenciaNenhum == 302 &&
              toRetornoConfirmacaoInstrucaoAnuencia == 345);
static_assert(tdCancelamentoDesconto == 7 && tpTicket == 9 && cnNegativarUteis == 7 && lCarneA5 == 10);
static_assert(tchAleatoria == 5 && tbClienteDistribui == 1 && c240 == 1 && logParanoico == 4);

namespace {

struct CasoTexto {
    const char *nome;
    const char *texto;
    int membro;  // expected ordinal
    bool ok;
};

// Case is ignored but blanks are not: the leading space alone makes BAIXA_BOLETO unknown. A text
// without a row gives tpInclui, the same value as a valid inclui_boleto, so the flag is what tells
// the two apart.
const CasoTexto kOperacoes[] = {
    {"minusculas", "inclui_boleto", tpInclui, true},
    {"ticket_fora_da_ordem", "GERA_TICKET", tpTicket, true},
    {"detalhe", "consulta_boleto_detalhe", tpConsultaDetalhe, true},
    {"vazio", "", tpInclui, false},
    {"desconhecido", "BAIXAR", tpInclui, false},
    {"com_espaco", " BAIXA_BOLETO", tpInclui, false},
};

class StrToOperacaoCaso : public testing::TestWithParam<CasoTexto> {};

TEST_P(StrToOperacaoCaso, UltimaLinhaIgualIgnorandoCaixa)
{
    // Starts as the opposite of the expected flag, so a function that left it untouched would fail
    // the case.
    bool lOk = !GetParam().ok;
    EXPECT_EQ(StrToOperacao(lOk, QString::fromUtf8(GetParam().texto)), GetParam().membro);
    EXPECT_EQ(lOk, GetParam().ok);
}

INSTANTIATE_TEST_SUITE_P(TabelaA, StrToOperacaoCaso, testing::ValuesIn(kOperacoes),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(DOZuBoletoTipos, MembroParaTextoDeCadaTabela)
{
    EXPECT_EQ(OperacaoToStr(tpConsultaDetalhe), "CONSULTA_BOLETO_DETALHE");
    EXPECT_EQ(OperacaoToStr(tpTicket), "GERA_TICKET");
    // Round trip over the whole enumeration: a member missing from the table, or two members
    // sharing a text, would come back as another ordinal or with a false flag.
    for (int i = 0; i < EnumCount<TOperacao>(); ++i) {
        bool lOk = false;
        EXPECT_EQ(StrToOperacao(lOk, OperacaoToStr(TOperacao(i))), i) << i;
        EXPECT_TRUE(lOk);
    }
    for (int i = 0; i < EnumCount<TDOZuCodigoJuros>(); ++i) {
        bool lOk = false;
        EXPECT_EQ(StrToCodigoJuros(lOk, CodigoJurosToStr(TDOZuCodigoJuros(i))), i);
    }
    for (int i = 0; i < EnumCount<TTipo_Pagamento>(); ++i) {
        bool lOk = false;
        EXPECT_EQ(StrToTipoPagamento(lOk, TipoPagamentoToStr(TTipo_Pagamento(i))), i);
    }
    EXPECT_EQ(CodigoJurosToStr(cjValorDia), "VALOR_POR_DIA");
    EXPECT_EQ(TipoPagamentoToStr(tpAceita_Valores_entre_Minimo_Maximo), "ACEITA_VALORES_ENTRE_MINIMO_MAXIMO");
    EXPECT_EQ(IndicadorSNToStr(atNao), "N");
    EXPECT_EQ(MetodoHTTPToStr(htPATCH), "PATCH");
    EXPECT_EQ(TipoAmbienteWSToStr(tawsProducao), "Produção");
    EXPECT_EQ(TipoAmbienteWSToStr(tawsHomologacao), "Homologação");
    EXPECT_EQ(TipoAmbienteWSToStr(tawsSandBox), "SandBox");
}

TEST(DOZuBoletoTipos, TextoSemLinhaDaOPrimeiroMembroDaTabela)
{
    bool lOk = true;
    EXPECT_EQ(StrToCodigoNegativacao(lOk, QStringLiteral("DEVOLVER")), cnNaoProtestar);
    EXPECT_TRUE(lOk);
    EXPECT_EQ(StrToCodigoNegativacao(lOk, QStringLiteral("negativar_uteis")), cnNegativarUteis);
    EXPECT_EQ(StrToCodigoNegativacao(lOk, QStringLiteral("X")), cnNenhum);
    EXPECT_FALSE(lOk);
    EXPECT_EQ(StrToCodigoJuros(lOk, QStringLiteral("?")), cjValorDia);
    EXPECT_FALSE(lOk);
    EXPECT_EQ(StrToTipoPagamento(lOk, QString()), tpAceita_Qualquer_Valor);
    EXPECT_FALSE(lOk);
    EXPECT_EQ(StrToIndicadorSN(lOk, QStringLiteral("n")), atNao);
    EXPECT_TRUE(lOk);
    EXPECT_EQ(StrToIndicadorSN(lOk, QStringLiteral("s")), atSim);
    // atSim is also the fallback, so the blank before S still yields atSim and just the flag shows
    // that nothing matched.
    EXPECT_EQ(StrToIndicadorSN(lOk, QStringLiteral(" S")), atSim);
    EXPECT_FALSE(lOk);
}

TEST(DOZuBoletoTipos, TipoDescontoDaBaseEOOrdinal)
{
    TDOZuBancoClass lBase(nullptr);
    for (int i = 0; i < EnumCount<TDOZuTipoDesconto>(); ++i)
        EXPECT_EQ(lBase.TipoDescontoToString(TDOZuTipoDesconto(i)), QString::number(i));
}

// 91 remittance kinds, 254 return kinds and the one "none", named as in the code.
TEST(DOZuBoletoTipos, TiposDeOcorrenciaComSeusNomes)
{
    int lRemessa = 0, lRetorno = 0;
    for (int i = 0; i < EnumCount<TDOZuTipoOcorrencia>(); ++i) {
        const QString lNome = EnumName(TDOZuTipoOcorrencia(i));
        lRemessa += lNome.startsWith(QLatin1String("toRemessa")) ? 1 : 0;
        lRetorno += lNome.startsWith(QLatin1String("toRetorno")) ? 1 : 0;
    }
    EXPECT_EQ(lRemessa, 91);
    EXPECT_EQ(lRetorno, 254);
    EXPECT_EQ(EnumName(toRetornoConfirmacaoInstrucaoAnuencia), QStringLiteral("toRetornoConfirmacaoInstrucaoAnuencia"));
    TDOZuTipoOcorrencia lTipo{};
    EXPECT_TRUE(TryEnumFromName(QStringLiteral("totipoocorrencianenhum"), lTipo));
    EXPECT_EQ(lTipo, toTipoOcorrenciaNenhum);
    EXPECT_FALSE(TryOrdinalToEnum(346, lTipo));
    EXPECT_EQ(EnumName(cobBancoSisprimeAPI), QStringLiteral("cobBancoSisprimeAPI"));
}

struct CasoITF25 {
    const char *nome;
    const char *barras;
    const char *digitos;  // nullptr: fails with erro
    // Compared whole. The position counts blocks from 1, so the bad second block is at 2, not at
    // character 6.
    const char *erro;
};

// Five characters carry two digits: the letters n and w give the first, and the pattern of lower
// and upper case gives the second. NnwwN reads nnwwn, a 0, with capitals at both ends, wnnnw, a 1:
// hence 01. The < and > of the frame are dropped, and a tail shorter than five is ignored, so
// seven characters give one block. An all-lowercase block has no wide element for its second digit
// and fails.
const CasoITF25 kITF25[] = {
    {"moldura_e_dois_blocos", "<nnWWnNnwwN>", "0001", nullptr},
    {"blocos_10_e_99", "wnNNwnWnWn", "1099", nullptr},
    {"sete_caracteres_um_bloco", "nnWWnNn", "00", nullptr},
    {"vazio", "", "", nullptr},
    {"menos_de_um_bloco", "<nnW>", "", nullptr},
    {"caixa_importa", "nnwwn", nullptr, "Bloco inválido encontrado: \"nnwwn\" na posição 1"},
    {"segundo_bloco", "nnWWnxxxxx", nullptr, "Bloco inválido encontrado: \"xxxxx\" na posição 2"},
    {"tres_largos", "wwwnn", nullptr, "Bloco inválido encontrado: \"wwwnn\" na posição 1"},
};

class DecodificarITF25 : public testing::TestWithParam<CasoITF25> {};

TEST_P(DecodificarITF25, BlocoPorBloco)
{
    const CasoITF25 &c = GetParam();
    if (c.digitos) {
        EXPECT_EQ(DecodificarBarrasITF25(QString::fromLatin1(c.barras)), QString::fromLatin1(c.digitos));
        return;
    }
    try {
        DecodificarBarrasITF25(QString::fromLatin1(c.barras));
        FAIL() << "deveria falhar";
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8(c.erro));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, DecodificarITF25, testing::ValuesIn(kITF25),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

// The decoder against an encoder written here from the 2 of 5 table: every pair of digits.
TEST(DOZuBoletoTipos, DecodificaOsCemBlocos)
{
    // The index is the digit. Each pattern has exactly two w in five places, and the ten of them
    // are all the ways to do that.
    const char *kPadroes[] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw", "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};
    QString lBarras(QStringLiteral("<"));
    QString lEsperado;
    for (int lPar = 0; lPar < 100; ++lPar) {
        const int a = lPar / 10, b = lPar % 10;
        for (int i = 0; i < 5; ++i) {
            const char lBarra = kPadroes[a][i];
            // The letter comes from the first digit and the capital from the second: 37 takes
            // wwnnn and nnnww and becomes wwnNN.
            lBarras += QChar(kPadroes[b][i] == 'w' ? QChar(lBarra).toUpper() : QChar(lBarra));
        }
        lEsperado += QString::number(a) + QString::number(b);
    }
    lBarras += u'>';
    EXPECT_EQ(DecodificarBarrasITF25(lBarras), lEsperado);
}

}  // namespace

namespace {

// Every kind against a list written from the component's description table.
TEST(DescricaoTipoOcorrencia, TodasAsDescricoes)
{
    QFile lArquivo(QStringLiteral(ZELNAR_TEST_DATA "/tipos-ocorrencia-descricao.txt"));
    ASSERT_TRUE(lArquivo.open(QIODevice::ReadOnly));
    int lLinhas = 0;
    for (const QByteArray &lLinha : lArquivo.readAll().split('\n')) {
        // A newline at the end of the file leaves an empty last piece; it must not count, since
        // lLinhas is also the ordinal expected next.
        if (lLinha.isEmpty())
            continue;
        const QString lTexto = QString::fromUtf8(lLinha);
        const qsizetype lIgual = lTexto.indexOf(u'=');
        TDOZuTipoOcorrencia lTipo{};
        ASSERT_TRUE(TryEnumFromName(lTexto.left(lIgual), lTipo)) << lLinha.constData();
        EXPECT_EQ(int(lTipo), lLinhas) << "in member order";
        EXPECT_EQ(DescricaoTipoOcorrencia(lTipo), lTexto.mid(lIgual + 1)) << lLinha.constData();
        ++lLinhas;
    }
    // Together with the ordinal check per line, 346 lines show that the list has each member once
    // and leaves none out.
    EXPECT_EQ(lLinhas, 346);
    EXPECT_EQ(DescricaoTipoOcorrencia(toRemessaDebitarEmConta), QStringLiteral("Remessa Debitar Em Conta"));
    EXPECT_EQ(DescricaoTipoOcorrencia(toRetornoTituloDDARecusadoCIP), QStringLiteral("Retorno Titulo DDA Recusado CIP"));
    EXPECT_EQ(DescricaoTipoOcorrencia(toRemessaAlterarJurosMora), QStringLiteral("Remessa Alterar Juros e Mora"));
}

}  // namespace
