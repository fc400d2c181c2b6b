// BRB: the ASBACE key and the numbers taken from it, the remittance's short header and its
// details with the derived instructions, the return, the occurrence codes.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoBRB.h"
#include "boleto/cnab/TArquivoRemessaCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Agency and account are shorter than their fields on purpose of the padding checks: 1 must become
// 001 and 1234 must become 001234 in the key, the header and the details. Modality 2 is needed as
// well, since the key cannot be built without one.
std::unique_ptr<TDOZuBoleto> BoletoBRB()
{
    auto b = Boleto(cobBRB, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1"));
    c.SetConta(QStringLiteral("1234"));
    c.SetContaDigito(QStringLiteral("5"));
    c.SetModalidade(QStringLiteral("2"));
    return b;
}

// The lines after the short header, each checked to be 400 characters.
QStringList Detalhes(TDOZuBoleto &b)
{
    // Decoding as Windows-1252 gives one character per byte, so lengths and columns can be checked
    // on text with accents. The header is checked for its 39 characters and removed; the trailer
    // stays as the last entry.
    QStringList l = FromWindows1252(Bytes(b)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(l.value(0).size(), 39);
    l.removeFirst();
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 400);
    return l;
}

// Gives access to MontarChaveASBACE, which belongs to this bank's class. The cast is unchecked, so
// the boleto passed in must have BRB as its bank.
const TDOZuBancoBRB &BRB(TDOZuBoleto &b) { return static_cast<const TDOZuBancoBRB &>(b.Banco().BancoClass()); }

TEST(BancoBRB, ChaveASBACEEOsNumerosDela)
{
    auto b = BoletoBRB();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("42"));
    // 000, agency 001, account 001234, digit 5, modality 2, number 000042, bank 070; the two
    // ASBACE digits worked out apart from the program.
    EXPECT_EQ(BRB(*b).MontarChaveASBACE(t), QStringLiteral("000" "001" "001234" "5" "2" "000042" "070" "58"));
    // The printed number is the tail of the key: modality 2, number 000042, bank 070 and the
    // digits 58. These agree with the usual ASBACE rule: módulo 10 sums 35 and gives 5; módulo 11
    // with weights 2 to 7, that 5 included, sums 157, remainder 3, and gives 8.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("200004207058"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // The 25-character key is the barcode's free field, after bank, currency, general digit 1,
    // factor 1322 and value.
    EXPECT_EQ(lBarras, QStringLiteral("07091132200000150750000010012345200004207058"));
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t),
              QStringLiteral("07090.00004 10012.345202 00042.070581 1 13220000015075"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("000-001.001.234-5"));
    b->Cedente().SetConta(QStringLiteral("123456"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("000-001.123.456-5"));
    // An agency of four digits keeps its first three; a number of more than six significant
    // digits its first six.
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    t.SetNossoNumero(QStringLiteral("12345678"));
    // Offset 3 is the agency and offset 14 the number, after 3 + 3 + 6 + 1 + 1 characters.
    EXPECT_EQ(BRB(*b).MontarChaveASBACE(t).mid(3, 3) + BRB(*b).MontarChaveASBACE(t).mid(14, 6), QStringLiteral("123123456"));
    // A blank modality would leave the key one character short, so building the barcode raises an
    // error.
    b->Cedente().SetModalidade(QStringLiteral(" "));
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }),
              QStringLiteral("Campo Modalidade não informado, impossivel continuar."));
}

TEST(BancoBRB, InstrucoesDerivadas)
{
    // Interest, fine, payment limit and protest together decide the eight instruction columns. -1
    // stands for "none" because 0 is a real value: a limit on the due date itself gives 13. In
    // 09100100 the code 09 is followed by the ten days until protest.
    struct TCaso {
        const char *Nome;
        bool Juros, Multa;
        int Limite, Protesto;  // days after the due date, -1 for none
        const char *Instrucoes;  // 276-283
    } const kCasos[] = {
        {"juros, multa e protesto", true, true, -1, 10, "09100100"},
        {"limite no vencimento", false, false, 0, -1, "13000000"},
        {"multa e limite", false, true, 3, -1, "94030300"},
        {"juros, multa e limite", true, true, 3, -1, "01000300"},
        {"nada", false, false, -1, -1, "00000000"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoBRB();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("42"));
        // An instruction of the title's own that appears in no expected text: the derived ones
        // take its place in the record, even when nothing is derived and the columns are zeros.
        t.SetInstrucao1(QStringLiteral("77"));
        if (k.Juros)
            t.SetValorMoraJuros(0.5);
        if (k.Multa)
            t.SetPercentualMulta(2);
        if (k.Limite >= 0)
            t.SetDataLimitePagto(t.Vencimento() + k.Limite);
        if (k.Protesto >= 0)
            t.SetDataProtesto(t.Vencimento() + k.Protesto);
        const QStringList l = Detalhes(*b);
        EXPECT_EQ(Trecho(l[0], 276, 283).toStdString(), k.Instrucoes);
        EXPECT_EQ(t.Instrucao1(), QStringLiteral("77")) << "the title keeps its instruction";
    }
}

// Checks the record columns as text after decoding the bytes, then changes modality and agreement
// on the same boleto and writes it again.
TEST(BancoBRB, RemessaComHeaderCurto)
{
    auto b = BoletoBRB();
    b->Cedente().SetConvenio(QStringLiteral("123456"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("42"));
    t1.SetEspecieDoc(QStringLiteral("dm"));
    // A CEP of five digits is completed with zeros on the right, giving 70000000.
    t1.Sacado().SetCEP(QStringLiteral("70000"));
    t1.Sacado().SetNomeSacado(QStringLiteral("José Conceição"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("43"));
    t2.SetValorDesconto(Currency(5));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    const QByteArray lBytes = Bytes(*b);
    const QStringList l = FromWindows1252(lBytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(l.size(), 4);
    // After the fixed start come agency 001, account 001234 with digit 5, the date 20251225, the
    // time 102030 and a six-digit number, 39 characters in all.
    EXPECT_EQ(l[0], QStringLiteral("DCB001075001001234520251225102030000003"));
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(l[i].size(), 400);
    const QString &d1 = l[1];
    EXPECT_EQ(Trecho(d1, 1, 26), QStringLiteral("01" "001" "001234" "5" "12345678909   "));
    EXPECT_EQ(Trecho(d1, 27, 40), QStringLiteral("JOSÉ CONCEIÇÃO")) << "accented letters upper-cased too";
    EXPECT_EQ(Trecho(d1, 114, 122), QStringLiteral("70000000" "1"));
    // The agreement 123456 gives just its first four digits, 1234, to columns 154 to 157.
    EXPECT_EQ(Trecho(d1, 145, 157), QStringLiteral("21" "0002" "070" "1234"));
    EXPECT_EQ(Trecho(d1, 188, 221), QStringLiteral("10012026" "00000000015075" "200004207058"));
    EXPECT_EQ(Trecho(l[2], 252, 275), QStringLiteral("53" "05012026" "00000000000500"));
    EXPECT_EQ(Trecho(l[3], 1, 1) + Trecho(l[3], 395, 400), QStringLiteral("9000004"));

    // Modality 3 writes no number; a short agreement would shift the record: refused.
    b->Cedente().SetModalidade(QStringLiteral("3"));
    EXPECT_EQ(Trecho(Detalhes(*b).value(0), 210, 221), QString(12, u'0'));
    b->Cedente().SetConvenio(QStringLiteral("12"));
    EXPECT_NE(Mensagem([&] { Bytes(*b); }).indexOf(u"Cedente.Convenio"), -1);
    b->Cedente().SetConvenio(QString());
    // An agreement left empty is not refused like the short one; the four columns then hold 0050.
    // Index 1 is the first detail because the header is still in the list here.
    EXPECT_EQ(Trecho(FromWindows1252(Bytes(*b)).split(QStringLiteral("\r\n")).at(1), 154, 157), QStringLiteral("0050"));
}

// Reads a stored return with a settled title and one written off, then asks for occurrence codes
// directly.
TEST(BancoBRB, RetornoEOcorrencias)
{
    auto b = BoletoBRB();
    LerRetorno(*b, Fixture("070-brb-cnab400.ret"));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 25));
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t1 = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("200004207058"));
    // The reference comes back with the blanks of its thirteen columns, so callers comparing it
    // must trim it.
    EXPECT_EQ(t1.SeuNumero(), QStringLiteral("SEU-1        "));
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t1.ValorRecebido(), Currency(15075) / 100);
    // The settled title leaves the write-off date empty; the second title, written off by return,
    // fills it.
    EXPECT_EQ(t1.DataBaixa(), 0);
    const TDOZuTitulo &t2 = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoBaixadoPorDevolucao);
    EXPECT_EQ(t2.DataBaixa(), EncodeDate(2026, 1, 20));

    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(9), toRetornoLiquidado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(5), toRetornoLiquidadoSemRegistro);
    // A code outside the table, such as 3, becomes the "other occurrences" type and does not stop
    // the reading.
    EXPECT_EQ(f.CodOcorrenciaToTipo(3), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidado), QString());
}

// The short header is taken as the first line only.
TEST(BancoBRB, HeaderCurtoSoNaPrimeiraLinha)
{
    // Lines of 39 characters stand at both ends of a 400-column file. The first passes as the
    // short header, the third is reported with its number and length; the last argument tells
    // apart no other line.
    TArquivoRemessaCnab lArquivo(400, false, 1);
    lArquivo.Linhas().Add(QString(39, u'H'));
    lArquivo.Linhas().Add(QString(400, u'D'));
    lArquivo.Linhas().Add(QString(39, u'T'));
    EXPECT_NE(Mensagem([&] { lArquivo.Bytes(); }).indexOf(u"Linha 3 com 39 caracteres"), -1);
    EXPECT_EQ(Mensagem([&] { lArquivo.Bytes(); }).indexOf(u"Linha 1"), -1);
}

// The bank has no CNAB 240: the standard positions would write a file it refuses and misread
// one it never sends.
TEST(BancoBRB, Cnab240Recusado)
{
    auto b = BoletoBRB();
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("42"));
    EXPECT_NE(Mensagem([&] { Bytes(*b); }).indexOf(u"CNAB 240 indisponível para o banco BRB"), -1);
    // Both lines are full 240-column records of bank 070, so the refusal comes from the layout and
    // not from a malformed file.
    QStringList l{TLinha(240).Por(1, "07000000").Por(143, "2").Texto(), TLinha(240).Por(1, "07099999").Texto()};
    EXPECT_NE(Mensagem([&] { LerRetorno(*b, l); }).indexOf(u"Retorno CNAB 240 indisponível"), -1);
}

}  // namespace
