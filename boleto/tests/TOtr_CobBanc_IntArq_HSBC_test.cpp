// HSBC: nosso número of transmission code and sequence, barcode and line by the account
// digit's length, the CNAB 240 remittance (golden file) and its return; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_HSBC.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

using ProprioTeste::Mensagem;

// The transmission code is the first half of the nosso número, and agency, account and account
// digit all go into the free field, so each of them changes the barcode.
TOtr_CobBanc_TiTulo TituloHSBC(const char *ANossoNumero = "678", const char *AConta = "456789", const char *ADigito = "1")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("399", ANossoNumero, "PED-1");
    t.SetCodigoTransmicao(QStringLiteral("12345"));
    t.SetCarteira(QStringLiteral("CNR"));
    t.Cedente().ContaBancaria().SetCodigoAgencia(QStringLiteral("0123"));
    t.Cedente().ContaBancaria().SetNumeroConta(QString::fromLatin1(AConta));
    t.Cedente().ContaBancaria().SetDigitoConta(QString::fromLatin1(ADigito));
    return t;
}

QStringList GerarHSBC(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_HSBC>(ATitulos, ALayout);
}

// The 25 digits of CampoLivre are the full nosso número with its digit (11), the agency (4),
// account and account digit (7 together) and 001. The first row reads 12345006786 0123 456789 1
// 001, the second 12345006786 0123 45678 12 001: a longer digit takes its place from the account,
// so the total length holds.
struct CasoNumeros {
    const char *Nome;
    const char *Conta;
    const char *Digito;
    const char *CampoLivre;
    const char *CodigoBarra;
    const char *Linha;
};

// Transmission 12345, number 678 (digit 6), agency 0123, due 10 March 2025, 150.00.
const CasoNumeros kNumeros[] = {
    {"digito_de_um", "456789", "1", "1234500678601234567891001", "39999101600000150001234500678601234567891001",
     "39991.23452 00678.601238 45678.910014 9 10160000015000"},
    // Two characters: the account keeps five digits.
    {"digito_de_dois", "45678", "12", "1234500678601234567812001", "39998101600000150001234500678601234567812001",
     "39991.23452 00678.601238 45678.120010 8 10160000015000"},
};

class NumerosHSBC : public testing::TestWithParam<CasoNumeros> {};

// The number is padded to five and put after the transmission code: 12345 and 678 give 1234500678.
// Its digit agrees with modulus 11, weights 2 to 7 from the right: the sum is 126, which leaves 5,
// and 11 - 5 = 6.
TEST_P(NumerosHSBC, CampoLivreCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    const TOtr_CobBanc_TiTulo t = TituloHSBC("678", c.Conta, c.Digito);
    EXPECT_EQ(t.NossoNumeroCompleto(), QStringLiteral("1234500678"));
    EXPECT_EQ(t.DigitoNossoNumero(), QStringLiteral("6"));
    EXPECT_EQ(TOtr_CobBanc_IntArq_HSBC::CampoLivre(t).toStdString(), c.CampoLivre);
    EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
    EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
}

INSTANTIATE_TEST_SUITE_P(HSBC, NumerosHSBC, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(HSBC, EscrituralDigitoDaContaEFabrica)
{
    TOtr_CobBanc_TiTulo t = TituloHSBC();
    EXPECT_EQ(t.NossoNumeroFormatado(), QStringLiteral("CNR/678-6"));
    // The same title had digit 6 a line earlier; for this document type the digit is 0 whatever
    // the number.
    t.SetTipoDocumento(CobBancTD_Escritural);
    EXPECT_EQ(t.DigitoNossoNumero(), QStringLiteral("0"));
    // Lengths zero and three, just outside the one or two characters that fit the free field.
    // Barcode and typed line must both refuse them.
    for (const char *lDigito : {"", "123"}) {
        const TOtr_CobBanc_TiTulo u = TituloHSBC("678", "456789", lDigito);
        EXPECT_EQ(Mensagem([&] { u.CodigoBarra(); }), QStringLiteral("Digito da conta corrente inválido!")) << lDigito;
        EXPECT_EQ(Mensagem([&] { u.RepresentacaoNumerica(); }), QStringLiteral("Digito da conta corrente inválido!"));
    }
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("399"));
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_HSBC *>(lInterface.get()), nullptr);
}

TEST(HSBC, Remessa240ArquivoDeReferencia)
{
    // The fine brings segment R for the first title only, hence three records against two. The
    // second title puts the bank's emission and the escritural type into the golden file.
    TOtr_CobBanc_TiTulo t1 = TituloHSBC("678");
    t1.SetValorMoraMulta(Currency(3));
    t1.SetDiasParaBaixa(QStringLiteral("30"));
    TOtr_CobBanc_TiTulo t2 = TituloHSBC("679");
    t2.SetEmissaoBoleto(CobBancEB_BancoEmite);
    t2.SetTipoDocumento(CobBancTD_Escritural);
    const QStringList l = GerarHSBC({t1, t2});
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    ConferirArquivoReferencia(QStringLiteral("399-cnab240-remessa.rem"), l);
}

TEST(HSBC, Remessa240CamposDoBanco)
{
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int Linha, De, Ate;
        const char *Esperado;
    };
    const auto lNada = [](TOtr_CobBanc_TiTulo &) {};
    // The escritural type replaces number and digit with eleven zeros in columns 38 to 48.
    // Emission changes columns 61 and 62 together, 22 for the client and 91 for the bank.
    // Occurrence 13, which Caixa refuses, is written here as 10. The long street is put in
    // capitals and still leaves room for the house number: 35 letters and spaces, a blank and 10
    // within forty columns.
    const Caso kCasos[] = {
        {"arquivo_codigo", lNada, 0, 33, 52, "COBCNAB" "0001234567891"},
        {"arquivo_reservados", lNada, 0, 164, 191, "010" "00000" "N           S       "},
        {"lote_codigo", lNada, 1, 14, 16, "010"},
        {"p_tradicional", lNada, 2, 38, 57, "12345006786         "},
        {"p_escritural", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoDocumento(CobBancTD_Escritural); }, 2, 38, 57,
         "00000000000         "},
        {"p_emissao_cliente", lNada, 2, 61, 77, "22" "4711           "},
        {"p_emissao_banco", [](TOtr_CobBanc_TiTulo &t) { t.SetEmissaoBoleto(CobBancEB_BancoEmite); }, 2, 61, 62, "91"},
        {"p_baixa", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaBaixa(QStringLiteral("30")); }, 2, 224, 239,
         "1030" "09" "0000000000"},
        {"nao_protestar", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(13); }, 3, 16, 17, "10"},
        {"q_endereco_longo",
         [](TOtr_CobBanc_TiTulo &t) { t.Sacado().Endereco().SetRua(QStringLiteral("Avenida Brigadeiro Faria Lima Norte")); },
         3, 74, 113, "AVENIDA BRIGADEIRO FARIA LIMA NORTE 10  "},
        {"q_reservado", lNada, 3, 210, 212, "   "},
        {"r_sem_multa", lNada, 4, 42, 74, "000000000000000000000000" "0" "00000000"},
        {"r_multa", [](TOtr_CobBanc_TiTulo &t) { t.SetValorMoraMulta(Currency(3)); }, 4, 66, 74, "110032025"},
        {"trailer_arquivo", lNada, 6, 30, 35, "000000"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TOtr_CobBanc_TiTulo t = TituloHSBC();
        t.SetImprimeDocInstrucao(true);
        // Runs after the common settings, so a row can override them.
        c.Preparar(t);
        const QStringList l = GerarHSBC({t});
        // The instruction text gives every row a segment R, so the records are always two headers,
        // P, Q, R and two trailers, and Linha can go up to 6.
        ASSERT_EQ(l.size(), 7);
        EXPECT_EQ(Pos(l[c.Linha], c.De, c.Ate), c.Esperado);
    }
}

TEST(HSBC, RecusasDaRemessa)
{
    TOtr_CobBanc_TiTulo t = TituloHSBC();
    // Occurrence 8 is accepted by Caixa but refused here. The message quotes the full number,
    // transmission code included.
    t.SetTipoOcorrencia(8);
    EXPECT_EQ(Mensagem([&] { GerarHSBC({t}); }),
              QStringLiteral("Ocorrência inválida em remessa - Nosso número: 1234500678 / Seu número: PED-1"));
    // Starts from a new title; with occurrence 8 still set, the refusal could come from it and not
    // from the emission kind.
    t = TituloHSBC();
    t.SetEmissaoBoleto(CobBancEB_BancoReemite);
    EXPECT_EQ(Mensagem([&] { GerarHSBC({t}); }),
              QStringLiteral("Identificação inválida de emissão de boleto em remessa!\r"
                             "Para o HSBC é apenas aceito: Cliente Emite, e Banco emite."));
    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_HSBC>(TituloHSBC(), QStringLiteral("Modelo de 400 Bytes não disponivel para o banco HSBC!"));
}

// The bank answers with its nosso número and the first title's seu número; neither date of
// segment U is given yet, so both read as zero.
QStringList RetornoDaRemessa(const QStringList &ARemessa, const char *AMotivo = "00")
{
    return RetornoDaRemessa240(
        ARemessa, {"399", "00123", "000000456789", "1",
                   [](const QString &p) {
                       // mid(37, 11) is column 38 counted from one, so the number and its digit
                       // return to the column they were written in.
                       return QList<std::pair<int, QString>>{{38, p.mid(37, 11)}, {106, QStringLiteral("PED-1")}};
                   },
                   "0000000000000000"},
        AMotivo);
}

TEST(HSBC, IdaEVoltaRemessaERetorno240)
{
    const QList<TOtr_CobBanc_TiTulo> lTitulos{TituloHSBC("678"), TituloHSBC("12")};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_HSBC b;
    // Reason 14 is given for every title, to check further down that the code is kept although
    // this bank has no text for it.
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(GerarHSBC(lTitulos), "14")));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        SCOPED_TRACE(i);
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        // Unlike Caixa, the return brings back the number with transmission code and digit: 678 is
        // read as 12345006786. It is compared as text, so padding and digit count too.
        EXPECT_EQ(lLido.NossoNumero(), lTitulos[i].NossoNumeroCompleto() + lTitulos[i].DigitoNossoNumero());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.DataOcorrencia(), 0);
        EXPECT_EQ(lLido.DataCredito(), 0);
        EXPECT_EQ(lLido.MotivoRejeicaoComando(), QStringLiteral("14"));
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
    }
}

}  // namespace
