// Bradesco: nosso número and its base-7 digit ("P" for remainder 1 on boleto and file),
// barcode and line, the generic CNAB 400 remittance (golden file), the return with the
// bank's fields and rejection texts; CNAB 240 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Bradesco.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// The defaults, number 1 and carteira 9, give a title with an ordinary digit; passing number 2
// gives the one whose digit is P.
TOtr_CobBanc_TiTulo TituloBradesco(const char *ANossoNumero = "1", const char *ACarteira = "9")
{
    TOtr_CobBanc_TiTulo t = TituloTeste("237", ANossoNumero, "PED-1");
    t.SetCarteira(QString::fromLatin1(ACarteira));
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    return t;
}

QStringList GerarBradesco(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB400)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_Bradesco>(ATitulos, ALayout);
}

// One row of inputs and expected numbers. A null Digito or CodigoBarra means that the value is not
// checked for that row.
struct CasoNumeros {
    const char *Nome;
    const char *Carteira;
    const char *NossoNumero;
    const char *Conta;
    double Valor;
    const char *Completo;
    const char *Digito;
    const char *CodigoBarra;
    // Compared whenever CodigoBarra is set, so a row with a barcode must have a line too; a null
    // pointer must not reach that comparison.
    const char *Linha;
};

// Agency 1234, due 10 March 2025 (factor 1016).
const CasoNumeros kNumeros[] = {
    {"carteira_9_numero_1", "9", "1", "12345", 1234.5, "0900000000001", "1", "23799101600001234501234090000000000100123450",
     "23791.23405 90000.000001 01001.234507 9 10160000123450"},
    {"numero_11_digitos", "09", "12345678901", "1234567", 150, "0912345678901", nullptr,
     "23791101600000150001234091234567890112345670", "23791.23405 91234.567898 01123.456707 1 10160000015000"},
    // Remainder 1: "P", the digit the remittance writes.
    {"resto_1_digito_P", "9", "2", "12345", 150, "0900000000002", "P", nullptr, nullptr},
    {"resto_0_digito_0", "9", "7", "12345", 150, "0900000000007", "0", nullptr, nullptr},
};

class NumerosBradesco : public testing::TestWithParam<CasoNumeros> {};

// The full number is two digits of carteira and eleven of nosso número, weighted 2 to 7 from the
// right. For carteira 9 and number 1 the sum is 1*2 + 9*7 = 65, remainder 10, digit 1. Number 2
// gives 67, remainder 1, so P; number 7 gives 77, remainder 0, so 0.
TEST_P(NumerosBradesco, NossoNumeroCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    TOtr_CobBanc_TiTulo t = TituloBradesco(c.NossoNumero, c.Carteira);
    // Set on the title because the barcode holds the account in seven digits: 12345 appears as
    // 0012345, while 1234567 fills the field.
    t.Cedente().ContaBancaria().SetNumeroConta(QString::fromLatin1(c.Conta));
    t.SetValorDocumento(Currency(c.Valor));
    EXPECT_EQ(t.NossoNumeroCompleto().toStdString(), c.Completo);
    if (c.Digito)
        EXPECT_EQ(t.DigitoNossoNumero().toStdString(), c.Digito);
    if (c.CodigoBarra) {
        EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
        EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    }
}

INSTANTIATE_TEST_SUITE_P(Bradesco, NumerosBradesco, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Bradesco, FormatadoFabricaEDigitoDoArquivo)
{
    // The formatted number drops the zeros that the full one adds to both carteira and number:
    // 0900000000001 is shown as 9/1 and its digit.
    EXPECT_EQ(TituloBradesco().NossoNumeroFormatado(), QStringLiteral("9/1-1"));
    EXPECT_EQ(TituloBradesco("2").NossoNumeroFormatado(), QStringLiteral("9/2-P"));
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("237"));
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Bradesco *>(lInterface.get()), nullptr);
    // The detail carries the same digit as the boleto: nosso número at 71-81, digit at 82.
    const QStringList l = GerarBradesco({TituloBradesco("2"), TituloBradesco("1")});
    EXPECT_EQ(Pos(l[1], 71, 82), "00000000002P");
    EXPECT_EQ(Pos(l[2], 71, 82), "000000000011");
}

// Widths and the bank's name are checked before the comparison with the stored file, so a basic
// mistake gives a plainer failure. A wanted change to the record layout needs the reference file
// changed with it.
TEST(Bradesco, Remessa400ArquivoDeReferencia)
{
    TOtr_CobBanc_TiTulo t2 = TituloBradesco("2");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetValorDocumento(Currency(1234.5));
    const QStringList l = GerarBradesco({TituloBradesco("1"), t2});
    ASSERT_EQ(l.size(), 4);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 400);
    EXPECT_EQ(Pos(l[0], 77, 94), "237BRADESCO       ");
    ConferirArquivoReferencia(QStringLiteral("237-cnab400-remessa.rem"), l);
}

TEST(Bradesco, Cnab240Recusado)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB240);
    c.Titulos().Add(TituloBradesco());
    TOtr_CobBanc_IntArq_Bradesco b;
    QStringList l;
    // The two directions have separate texts, without the accent in "nao" here and with it for the
    // return below, and both are compared letter by letter.
    EXPECT_EQ(Mensagem([&] { b.GerarRemessa(c, l); }), QStringLiteral("Modelo de 240 Bytes nao disponivel para o Banco Bradesco!"));
    EXPECT_TRUE(l.isEmpty());
    QString h(240, u' ');
    h.replace(0, 3, QStringLiteral("237"));
    // Position 143 marks the file as a return; with the width of 240 and code 237 at the start,
    // the lines have the look of a CNAB 240 return from this bank.
    h[142] = u'2';
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, {h, h, h}); }),
              QStringLiteral("Modelo de 240 Bytes não disponivel para o Banco Bradesco!"));
}

QString Linha(std::initializer_list<std::pair<int, QString>> ACampos) { return LinhaCom(400, ACampos); }

// A return written by hand from the remittance's details: the bank answers with the same
// nosso número, seu número, due date and amount.
QStringList RetornoDaRemessa(const QStringList &ARemessa, const char *AMotivo = "00")
{
    QStringList r{Linha({{1, S("02RETORNO01COBRANCA")}, {47, S("ZELNAR COMERCIO LTDA")}, {77, S("237BRADESCO")},
                         {95, S("120325")}, {101, S("0000042")}, {395, S("000001")}})};
    for (const QString &d : ARemessa) {
        // Only detail records start with 1, so the remittance's header and trailer are passed
        // over; the return gets its own.
        if (!d.startsWith(u'1'))
            continue;
        r << Linha({{1, S("102")}, {4, S("12345678000195")}, {18, S("1234")}, {22, S("6")}, {38, d.mid(37, 25)},
                    {71, d.mid(70, 12)}, {107, S("09")}, {109, S("06")}, {111, S("120325")}, {117, S("4711")},
                    {147, d.mid(120, 6)}, {153, Zeros(140)}, {153, d.mid(126, 13)}, {254, d.mid(126, 13)},
                    {319, S(AMotivo)}, {347, S("JOSE DA SILVA")}});
    }
    r << Linha({{1, S("9")}});
    return r;
}

// The second title differs in number, amount and due date, so values mixed up between titles or
// carried over from the first would show.
TEST(Bradesco, IdaEVoltaRemessaERetorno400)
{
    TOtr_CobBanc_TiTulo t2 = TituloBradesco("2");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetValorDocumento(Currency(1234.5));
    t2.SetDataVencimento(EncodeDate(2025, 4, 1));
    const QList<TOtr_CobBanc_TiTulo> lTitulos{TituloBradesco("1"), t2};
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Bradesco b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(GerarBradesco(lTitulos))));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        SCOPED_TRACE(i);
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        // Compared as numbers, so that leading zeros in the return's eleven-digit field do not
        // count as a difference from the "1" or "2" first given.
        EXPECT_EQ(lLido.NossoNumero().toLongLong(), lTitulos[i].NossoNumero().toLongLong());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
        // The file's company field is blank, so the title is matched by its nosso número.
        EXPECT_TRUE(lLido.RetornoNossoNumero());
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
    }
}

// The ten characters at 319 can hold up to five two-digit reasons. The whole field is kept as the
// occurrence code, while the reason and its text come from the first pair, 08.
TEST(Bradesco, RetornoComRejeicao)
{
    QStringList r = RetornoDaRemessa(GerarBradesco({TituloBradesco("1")}), "0812345678");
    // A line between header and trailer that is no detail gives no title.
    r.insert(1, Linha({{1, S("4")}}));
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Bradesco b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 1);
    const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
    EXPECT_EQ(t.CodigoOcorrencia(), QStringLiteral("0812345678"));
    EXPECT_EQ(t.MotivoRejeicaoComando(), QStringLiteral("08"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), QStringLiteral("Nosso número inválido."));
}

TEST(Bradesco, TextosDeRejeicao)
{
    // "99" has a text of its own, whereas "00", blanks and letters give an empty string. In Qt a
    // null QString equals an empty one, so either result passes.
    const std::pair<const char *, QString> kCasos[] = {
        {"08", QStringLiteral("Nosso número inválido.")},
        {"75", QStringLiteral("Débito não agendado - Tipo de número de inscrição do debitado inválido.")},
        {"99", QStringLiteral("Erro desconhecido.")},
        {"00", QString()},
        {"  ", QString()},
        {"AB", QString()},
    };
    for (const auto &[lCodigo, lTexto] : kCasos)
        EXPECT_EQ(TOtr_CobBanc_IntArq_Bradesco::GetDescricaoMotivoRejeicao(S(lCodigo)), lTexto) << lCodigo;
}

}  // namespace
