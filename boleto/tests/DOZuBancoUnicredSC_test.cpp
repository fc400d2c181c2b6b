// Unicred SC, under Bradesco's number: Unicred RS's digit, its own free field, kinds and CNAB 400
// detail followed by the base message record.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoUnicredSC.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// The seven-digit account fills its field exactly, so the free field and the CNAB 400 detail both
// show 3000123 with no padding zeros. The agency 1234 and account digit 4 come from the shared
// Boleto helper.
std::unique_ptr<TDOZuBoleto> BoletoUnicredSC()
{
    auto b = Boleto(cobUnicredSC, c400);
    b->Cedente().SetConta(QStringLiteral("3000123"));
    return b;
}

// Unicred RS's digit over "09" and the number, weights 2 to 7: 09 00000000001 sums 2 + 63 = 65,
// r 10, digit 1; ...02 sums 67, r 1, "0"; ...03 sums 69, r 3, 8.
TEST(BancoUnicredSC, DigitoCampoLivreEEspecies)
{
    auto b = BoletoUnicredSC();
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "1"}, {"2", "0"}, {"3", "8"}};
    for (const TCaso &k : kCasos)
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("009")))
                      .toStdString(), k.Digito) << k.Numero;
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("009"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-0"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_TRUE(lBarras.startsWith(QStringLiteral("2379")));
    // The free field is the last 25 of the 44 barcode digits, hence mid(19): agency in 4,
    // portfolio in 2, number in 11, account in 7 and a closing zero. The number goes in without
    // its check digit.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("1234" "09" "00000000002" "3000123" "0"));
    // "DM " still finds 01 despite its trailing blank, while a kind outside the table, such as XX,
    // comes back unchanged. That pass-through is how XYZ reaches the record in the next test.
    struct TEspecie {
        const char *Especie, *Codigo;
    } const kEspecies[] = {{"OU", "99"}, {"DM ", "01"}, {"REC", "05"}, {"XX", "XX"}};
    for (const TEspecie &e : kEspecies) {
        t.SetEspecieDoc(QString::fromLatin1(e.Especie));
        EXPECT_EQ(b->Banco().BancoClass().DefineEspecieDoc(t).toStdString(), e.Codigo) << e.Especie;
    }
}

TEST(BancoUnicredSC, RemessaCnab400)
{
    auto b = BoletoUnicredSC();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("2"), QStringLiteral("009"));
    t1.Mensagem().SetText(QStringLiteral("Primeira linha da mensagem"));
    t1.SetPercentualMulta(2);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("3"), QStringLiteral("009"));
    t2.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntrês"));
    t2.SetEspecieDoc(QStringLiteral("OU"));
    const QStringList l = Remessa(*b, 400);
    // Two titles give five records: header, t1's detail, t2's detail, t2's message record and
    // trailer. A one-line message stays in the detail, while the second and third lines of t2 go
    // to a type 2 record, 80 columns each.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("237BRADESCO").leftJustified(18));
    EXPECT_EQ(Trecho(l[0], 108, 110), QStringLiteral(" MX"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 37), QStringLiteral("1") + QString(19, u' ') + QStringLiteral("00090" "1234" "3000123" "4"));
    EXPECT_EQ(Trecho(d, 63, 110), QStringLiteral("000" "2" "0200" "00000000002" "0" "0000000000" "2") + QString(12, u' ') +
                                      QStringLiteral("2  01"));
    // Positions 157 to 160 are copied from the record itself, so this comparison does not pin
    // them; it fixes only what stands on either side.
    EXPECT_EQ(Trecho(d, 140, 179), QStringLiteral("00000000" "01" "N" "201225") + Trecho(d, 157, 160) +
                                       QStringLiteral("0000000000000" "000000"));
    EXPECT_EQ(Trecho(d, 315, 326), QStringLiteral("PRIMEIRA LIN"));
    EXPECT_EQ(Trecho(d, 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 66, 70), QStringLiteral("00000")) << "no fine";
    EXPECT_EQ(Trecho(l[2], 148, 149), QStringLiteral("99"));
    EXPECT_EQ(Trecho(l[3], 1, 161).toStdString(),
              (QStringLiteral("2") + QStringLiteral("DOIS").leftJustified(80) + QStringLiteral("TRES").leftJustified(80)).toStdString())
        << "upper-cased as the detail";
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    EXPECT_EQ(Trecho(l[4], 395, 400), QStringLiteral("000005"));

    b->Cedente().SetResponEmissao(tbBancoEmite);
    // When the bank issues the slip it also assigns the number, so number and digit go out as
    // zeros even though the title has a number.
    EXPECT_EQ(Trecho(Remessa(*b, 400)[1], 71, 82), QStringLiteral("00000000000" "0"));
    // A kind of another width would shift the record.
    t2.SetEspecieDoc(QStringLiteral("XYZ"));
    EXPECT_TRUE(Mensagem([&] { Remessa(*b, 400); }).contains(QStringLiteral("148 a 149")));
}

}  // namespace
