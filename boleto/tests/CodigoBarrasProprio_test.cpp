// The own layer's barcodes, every bank that prints one: the amount field holds ten digits of
// cents, and an amount beyond them is refused with the boleto component's text, never cut.
#include <gtest/gtest.h>

#include <functional>

#include "TTituloProprioTeste.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// The own bank classes with a barcode (Banco da China prints none), each with a portfolio it
// prints.
const struct {
    const char *Codigo, *Carteira;
} kBancos[] = {
    {"341", "109"}, {"353", "101"}, {"033", "101"}, {"008", "101"}, {"001", "17"}, {"399", "CNR"},
    {"237", "9"},   {"104", "14"},  {"756", "1"},   {"748", "1"},   {"422", "1"},  {"208", "1"},
};

// A title of the bank with what every bank's barcode reads besides: the assignor's code (a
// seven-digit agreement at Banco do Brasil), Sicredi's post and generation byte, Sicoob's
// instalment.
TOtr_CobBanc_TiTulo TituloDoBanco(const char *ACodigo, const char *ACarteira)
{
    TOtr_CobBanc_TiTulo t = TituloTeste(ACodigo);
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    t.Cedente().SetDigitoCodigoCedente(QStringLiteral("6"));
    t.Cedente().ContaBancaria().SetPostoBeneficiario(QStringLiteral("03"));
    t.SetByteGeracao(QStringLiteral("2"));
    t.SetNroParcela(1);
    return t;
}

std::string MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EDOZuBoleto &E) {
        return E.Message().toStdString();
    }
    return "(nada)";
}

struct TCasoValor {
    const char *Nome;
    qint64 Centavos;
    const char *Campo;  // the barcode's amount field, or nullptr: refused with the text below
    const char *Recusa;
};

// R$ 100,000,000.00 used to give an amount field of ten zeros (its last ten digits), and a
// negative amount its digits without the sign.
const TCasoValor kValores[] = {
    {"maior_valor", 9999999999, "9999999999", nullptr},
    {"cem_milhoes", 10000000000, nullptr, "Valor do documento fora da faixa do código de barras: 100000000,00"},
    {"negativo", -100, nullptr, "Valor do documento fora da faixa do código de barras: -1,00"},
};

class ValorNoCodigoProprio : public testing::TestWithParam<TCasoValor> {};

TEST_P(ValorNoCodigoProprio, DezDigitosDeCentavosEmTodosOsBancos)
{
    const TCasoValor &k = GetParam();
    for (const auto &b : kBancos) {
        SCOPED_TRACE(b.Codigo);
        auto lBanco = T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(b.Codigo));
        TOtr_CobBanc_TiTulo t = TituloDoBanco(b.Codigo, b.Carteira);
        t.SetValorDocumento(Currency::FromRaw(k.Centavos * 100));
        if (k.Campo) {
            const QString lBarras = lBanco->GetCodigoBarra(t);
            ASSERT_EQ(lBarras.size(), 44) << lBarras.toStdString();
            EXPECT_EQ(lBarras.mid(9, 10).toStdString(), k.Campo);
            continue;
        }
        EXPECT_EQ(MensagemDe([&] { lBanco->GetCodigoBarra(t); }), k.Recusa);
        EXPECT_EQ(MensagemDe([&] { lBanco->GetRepresentacaoNumerica(t); }), k.Recusa);
    }
}

INSTANTIATE_TEST_SUITE_P(Valores, ValorNoCodigoProprio, testing::ValuesIn(kValores),
                         [](const auto &AInfo) { return std::string(AInfo.param.Nome); });

}  // namespace
