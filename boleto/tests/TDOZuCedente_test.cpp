#include <gtest/gtest.h>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "TBoletoTeste.h"

namespace {

struct CasoConta {
    const char *nome;
    const char *valor;
    const char *agencia;  // with the base's 4 digits
    const char *conta;    // with the base's 10 digits
};

const CasoConta kContas[] = {
    {"preenche_com_zeros", "123", "0123", "0000000123"},
    {"brancos_em_volta", " 0042 ", "0042", "0000000042"},
    {"nao_numero_fica", "12-3", "12-3", "12-3"},
    {"zero_fica", "0", "0", "0"},
    {"zeros_ficam", "00000", "00000", "00000"},
    {"letras_ficam", "ABC", "ABC", "ABC"},
    {"longo_guarda_os_primeiros", "123456", "1234", "0000123456"},
    {"maior_que_32_bits_fica", "12345678901", "12345678901", "12345678901"},
};

class CedenteContaCaso : public testing::TestWithParam<CasoConta> {};

TEST_P(CedenteContaCaso, NormalizadaPeloTamanhoDoBanco)
{
    TDOZuBoleto lBoleto;
    lBoleto.Cedente().SetAgencia(QString::fromLatin1(GetParam().valor));
    lBoleto.Cedente().SetConta(QString::fromLatin1(GetParam().valor));
    EXPECT_EQ(lBoleto.Cedente().Agencia(), QString::fromLatin1(GetParam().agencia));
    EXPECT_EQ(lBoleto.Cedente().Conta(), QString::fromLatin1(GetParam().conta));
}

INSTANTIATE_TEST_SUITE_P(Base, CedenteContaCaso, testing::ValuesIn(kContas),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

struct CasoDocumento {
    const char *nome;
    TDOZuPessoa tipo;
    const char *valor;
    const char *gravado;  // nullptr: refused with erro
    const char *erro;
};

const CasoDocumento kDocumentos[] = {
    {"cpf_pontuado_juridica", pJuridica, "529.982.247-25", "529.982.247-25", nullptr},
    {"cpf_fisica", pFisica, "52998224725", "529.982.247-25", nullptr},
    {"fisica_ultimos_11_de_14", pFisica, "00052998224725", "529.982.247-25", nullptr},
    {"cnpj_juridica", pJuridica, "11222333000181", "11.222.333/0001-81", nullptr},
    {"cnpj_minusculo_alfanumerico", pJuridica, "12.abc.345/01de-35", "12.ABC.345/01DE-35", nullptr},
    {"cnpj_ultimos_14", pJuridica, "9911222333000181", "11.222.333/0001-81", nullptr},
    {"vazio_limpa", pJuridica, "", "", nullptr},
    {"so_pontuacao_limpa", pJuridica, "./-", "", nullptr},
    {"cpf_invalido", pFisica, "52998224724", nullptr, "CPF inválido."},
    {"cnpj_invalido", pJuridica, "11222333000180", nullptr, "CNPJ inválido."},
};

class CedenteDocumentoCaso : public testing::TestWithParam<CasoDocumento> {};

TEST_P(CedenteDocumentoCaso, ValidadoEFormatado)
{
    const CasoDocumento &c = GetParam();
    TDOZuBoleto lBoleto;
    TDOZuCedente &lCedente = lBoleto.Cedente();
    lCedente.SetTipoInscricao(pJuridica);
    lCedente.SetCNPJCPF(QStringLiteral("11222333000181"));
    lCedente.SetTipoInscricao(c.tipo);
    if (c.gravado) {
        lCedente.SetCNPJCPF(QString::fromUtf8(c.valor));
        EXPECT_EQ(lCedente.CNPJCPF(), QString::fromUtf8(c.gravado));
        return;
    }
    try {
        lCedente.SetCNPJCPF(QString::fromUtf8(c.valor));
        FAIL() << "deveria recusar";
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QString::fromUtf8(c.erro));
    }
    EXPECT_EQ(lCedente.CNPJCPF(), QStringLiteral("11.222.333/0001-81")) << "the previous value stays";
}

INSTANTIATE_TEST_SUITE_P(Casos, CedenteDocumentoCaso, testing::ValuesIn(kDocumentos),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(TDOZuCedente, ValoresIniciais)
{
    TDOZuBoleto lBoleto;
    const TDOZuCedente &c = lBoleto.Cedente();
    EXPECT_EQ(c.DOZuBoleto(), &lBoleto);
    EXPECT_EQ(c.IdentDistribuicao(), tbClienteDistribui);
    EXPECT_EQ(c.TipoInscricao(), pJuridica);
    EXPECT_EQ(c.TipoDocumento(), 1);
    EXPECT_EQ(c.TipoCarteira(), tctSimples);
    EXPECT_EQ(c.ResponEmissao(), tbCliEmite);
    EXPECT_EQ(c.CaracTitulo(), tcSimples);
    EXPECT_EQ(c.IntegradoraBoleto(), tibNenhum);
    EXPECT_EQ(c.PIX().TipoChavePIX(), tchNenhuma);
    EXPECT_FALSE(c.CedenteWS().IndicadorPix());
    EXPECT_TRUE(c.CedenteWS().ClientSecret().isEmpty());
}

TEST(TDOZuCedente, TamanhosDoBancoEscolhidoNaHoraDaEscrita)
{
    TDOZuBoleto lBoleto;
    lBoleto.Cedente().SetAgencia(QStringLiteral("123"));
    lBoleto.SetBanco(std::make_unique<TBancoFacadeTeste>(&lBoleto, cobBancoSisprimeAPI));
    lBoleto.Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    EXPECT_EQ(lBoleto.Cedente().Agencia(), QStringLiteral("0123")) << "written under the earlier bank";
    lBoleto.Cedente().SetAgencia(QStringLiteral("77"));
    lBoleto.Cedente().SetConta(QStringLiteral("123456789"));
    EXPECT_EQ(lBoleto.Cedente().Agencia(), QStringLiteral("00077"));
    EXPECT_EQ(lBoleto.Cedente().Conta(), QStringLiteral("12345678"));
}

TEST(TDOZuSacado, AvalistaEONomeDoSacadorSaoOMesmo)
{
    TDOZuSacado lSacado;
    EXPECT_EQ(lSacado.Pessoa(), pFisica);
    lSacado.SetAvalista(QStringLiteral("Maria"));
    EXPECT_EQ(lSacado.SacadoAvalista().NomeAvalista(), QStringLiteral("Maria"));
    lSacado.SacadoAvalista().SetNomeAvalista(QStringLiteral("José"));
    EXPECT_EQ(lSacado.Avalista(), QStringLiteral("José"));
    lSacado.SetCNPJCPF(QStringLiteral("123"));
    EXPECT_EQ(lSacado.CNPJCPF(), QStringLiteral("123")) << "a payer's document is kept as given";
}

}  // namespace
