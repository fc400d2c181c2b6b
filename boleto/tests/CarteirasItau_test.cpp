// Itaú's nosso-número digit from the component's class and from the own layer, one table: the
// portfolios of the bank's manual cover portfolio and number only, every other one agency,
// account, portfolio and number. Worked out apart from the program (módulo 10 from the right,
// weights 2 and 1, products above 9 digit-summed; 0057 12345 109 12345678: sum 80, digit 0;
// 112 12345678: sum 45, digit 5).
#include <gtest/gtest.h>

#include "TTituloProprioTeste.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/CarteirasItau.h"

namespace {

struct CasoCarteira {
    const char *nome;
    const char *carteira;
    const char *agencia;
    const char *digito;
};

const CasoCarteira kCasos[] = {
    {"carteira_109_com_conta", "109", "0057", "0"},
    {"carteira_112_sem_conta", "112", "0057", "5"},
    {"carteira_112_outra_agencia_mesmo_digito", "112", "9999", "5"},
    {"carteira_126", "126", "0057", "5"},
    {"carteira_131", "131", "0057", "5"},
    {"carteira_146", "146", "0057", "3"},
    {"carteira_150", "150", "0057", "5"},
    {"carteira_168", "168", "0057", "7"},
    // Listed by the component's old table but not by the manual: the full formula.
    {"carteira_145_com_conta", "145", "0057", "4"},
    {"carteira_104_com_conta", "104", "0057", "1"},
    {"carteira_147_com_conta", "147", "0057", "0"},
    {"carteira_212_com_conta", "212", "0057", "2"},
    {"carteira_175_com_conta", "175", "0057", "1"},
};

class DigitoItau : public testing::TestWithParam<CasoCarteira> {};

TEST_P(DigitoItau, MesmoDigitoNasDuasCamadas)
{
    const CasoCarteira &k = GetParam();
    const QString lCarteira = QString::fromLatin1(k.carteira);
    const QString lCampo = lCarteira + QStringLiteral("/12345678-") + QString::fromLatin1(k.digito);

    TDOZuBoleto b;
    b.Banco().SetTipoCobranca(cobItau);
    b.Cedente().SetAgencia(QString::fromLatin1(k.agencia));
    b.Cedente().SetConta(QStringLiteral("12345"));
    b.Cedente().SetContaDigito(QStringLiteral("8"));
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(lCarteira);
    t.SetNossoNumero(QStringLiteral("12345678"));
    EXPECT_EQ(b.Banco().CalcularDigitoVerificador(t).toStdString(), k.digito);
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(t), lCampo);

    TOtr_CobBanc_TiTulo p = TituloTeste("341");
    p.Cedente().ContaBancaria().SetCodigoAgencia(QString::fromLatin1(k.agencia));
    p.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("12345"));
    p.SetCarteira(lCarteira);
    EXPECT_EQ(p.DigitoNossoNumero().toStdString(), k.digito);
    EXPECT_EQ(p.NossoNumeroFormatado(), lCampo);
    // The barcode carries the same digit after portfolio and number.
    EXPECT_EQ(p.CodigoBarra().mid(30, 1).toStdString(), k.digito);
}

INSTANTIATE_TEST_SUITE_P(Carteiras, DigitoItau, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DigitoItau, ListaDoManual)
{
    EXPECT_TRUE(CarteirasItau::DigitoSemConta(u"112"));
    EXPECT_TRUE(CarteirasItau::DigitoSemConta(u" 168 "));
    EXPECT_FALSE(CarteirasItau::DigitoSemConta(u"109"));
    EXPECT_FALSE(CarteirasItau::DigitoSemConta(u"1120"));
    EXPECT_FALSE(CarteirasItau::DigitoSemConta(u""));
}

}  // namespace
