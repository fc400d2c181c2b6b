// Banco Alfa: the digit by portfolio (remainder 1 gives "0"), the free field read as numbers,
// the CNAB 400 detail and message record over the base header and trailer, the base reader
// with a four-digit agency (five again whatever happens), and the way back.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoAlfa.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Checks the Banco Alfa rules from four sides: digit and barcode, code tables, the CNAB 400
// remittance, and the return. Each test starts from a new boleto with the same beneficiary, so the
// expected columns share agency 01234, account 0012345-6 and code 777. Remittances are compared by
// 1-based column ranges. Returns are built from a header, details and trailer that match this
// beneficiary, and the last test moves columns of a generated remittance into such details to read
// them back.
std::unique_ptr<TDOZuBoleto> BoletoAlfa()
{
    auto b = Boleto(cobBancoAlfa, c400);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("01234"));
    c.SetConta(QStringLiteral("0012345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetOperacao(QStringLiteral("OPER01"));
    c.SetCodigoCedente(QStringLiteral("777"));
    return b;
}

// Weights 2 to 7 from the right: portfolios 11, 21, 31 and 41 weigh "00" before the number,
// the others themselves. 21 ...01 sums 2, r 2, 9; 21 ...05 sums 10, 1; 09 ...01 sums 2 + 63 = 65,
// r 10, 1; 09 ...02 sums 67, r 1, "0".
TEST(BancoAlfa, DigitoCodigoDeBarrasECampos)
{
    // The last case confirms that remainder 2 gives 9 with a weighed portfolio too: 09 ...08 sums
    // 16 + 63 = 79, r 2, 9.
    struct TCaso {
        const char *Carteira, *Numero, *Digito;
    } const kCasos[] = {{"21", "1", "9"}, {"21", "5", "1"}, {"09", "1", "1"}, {"09", "2", "0"}, {"09", "8", "9"}};
    for (const TCaso &k : kCasos) {
        auto b = BoletoAlfa();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QString::fromLatin1(k.Carteira));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Carteira << '/' << k.Numero;
    }
    auto b = BoletoAlfa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("09"));
    const QString lDigito = b->Banco().BancoClass().CalcularDigitoVerificador(t);
    // The field shows ten digits of the number, one fewer than the eleven written in the CNAB
    // record.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("0000000123-") + lDigito);
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/00123456"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("0259"));
    // 25 digits: agency without its leading zero, portfolio, ten-digit number, digit, account and
    // a closing 0. Account and digit are joined as 00123456, read as a number and padded to seven,
    // hence 0123456.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("1234" "09" "0000000123") + lDigito + QStringLiteral("0123456" "0"));
    t.SetNossoNumero(QStringLiteral("99999999999"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(25, 10), QString(10, u'0')) << "above 2147483647: no number";
    b->Cedente().SetResponEmissao(tbBancoEmite);
    // Eleven characters take in the digit as well. By the weights above, the 99999999999 still set
    // here would sum 423 + 63 = 486, r 2, digit 9, so the eleventh zero comes from the bank
    // issuing the boleto and not from the number overflowing.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(25, 11), QString(11, u'0')) << "the bank numbers it";
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagável em qualquer Banco, mesmo após o vencimento."));
}

TEST(BancoAlfa, Tabelas)
{
    auto b = BoletoAlfa();
    TDOZuBanco &l = b->Banco();
    // The tables are not inverses at their edges: code 99 becomes the catch-all type, but that
    // type goes back as 02.
    EXPECT_EQ(l.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(7), toRetornoLiquidadoPorConta);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(19), toRemessaSustarProtestoManterCarteira);
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaAlterarOutrosDados), QStringLiteral("31"));
    EXPECT_EQ(l.TipoOcorrenciaToCodRemessa(toRemessaSustarProtesto), QStringLiteral("01"));
    // The motive text depends on the occurrence type as well as on the code, and falls back to
    // "Outros Motivos" with the code in two digits. The texts are compared exactly, including the
    // uneven dashes and spaces.
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9), QStringLiteral("09\u2013 Nosso número duplicado"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 99), QStringLiteral("99 - Outros Motivos"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoTituloEmSer, 7), QStringLiteral("07 - Outros Motivos"));
    EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(toRetornoAlteracaoOutrosDadosRejeitada, 5), QStringLiteral("05- Código da ocorrência não numérico"));
}

TEST(BancoAlfa400, Remessa)
{
    auto b = BoletoAlfa();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("123"), QStringLiteral("09"));
    a.SetEspecieDoc(QStringLiteral("dm"));
    a.SetValorDesconto(Currency(2));
    a.SetDataDesconto(EncodeDate(2026, 1, 5));
    // Two lines, because record 2 carries only the second one, in capitals and without accents.
    a.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda ação"));
    a.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("21"));
    t2.SetEspecieDoc(QStringLiteral("RC"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaSustarProtestoBaixarTitulo);
    t2.Mensagem().SetText(QStringLiteral("so uma"));
    const QStringList l = Remessa(*b, 400);
    // Header, detail, its message record, second detail, trailer.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("025BANCO ALFA S.A.")) << "the base header with the bank's name";
    const QString &d = l[1];
    // Taken from the record, so that the comparisons below check its place and that record 2
    // repeats it. By the weights above, 09 with 123 sums 16 + 63 = 79, r 2, 9.
    const QString lDigito = Trecho(d, 82, 82);
    EXPECT_EQ(Trecho(d, 1, 110), QStringLiteral("1") + QString(19, u' ') + QStringLiteral("0" "009" "01234" "0012345" "6") +
                                     QStringLiteral("SEU-123").leftJustified(25) + QStringLiteral("025" "00000" "00000000123") + lDigito +
                                     QString(10, u'0') + QStringLiteral("2" " ") + QStringLiteral("OPER01").leftJustified(10) +
                                     QString(4, u' ') + QStringLiteral("01"));
    // Columns 157 to 160 are copied from the record itself, so this comparison does not check
    // their content.
    EXPECT_EQ(Trecho(d, 111, 218), QStringLiteral("D123").leftJustified(10) + QStringLiteral("100126" "0000000015075") + QString(8, u'0') +
                                       QStringLiteral("99" "N" "201225") + Trecho(d, 157, 160) + QString(13, u'0') +
                                       QStringLiteral("050126" "0000000000200") + QString(26, u'0'))
        << "dm is no kind: compared exactly, 99";
    EXPECT_EQ(Trecho(d, 219, 400), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(40) +
                                       QStringLiteral("RUA A 10 ").leftJustified(40) + QString(12, u' ') + QStringLiteral("01310-10") +
                                       QStringLiteral("011444777000161") + QStringLiteral("  ") + QStringLiteral("AVALISTA").leftJustified(43) +
                                       QStringLiteral("000002"));
    EXPECT_EQ(l[2], QStringLiteral("2") + QStringLiteral("SEGUNDA ACAO").leftJustified(80) + QString(240 + 45, u' ') +
                        QStringLiteral("009" "01234" "0012345" "6" "00000000123") + lDigito + QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l[3], 109, 110), QStringLiteral("18"));
    // RC is a known kind and gives 03, unlike the dm of the first title.
    EXPECT_EQ(Trecho(l[3], 148, 149), QStringLiteral("03"));
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004")) << "one message line: no record 2";
    // Has to come before the issuer changes below, since that turns columns 71 to 82 into zeros.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("025-alfa-cnab400.rem"), Bytes(*b));

    b->Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(Trecho(Remessa(*b, 400).at(1), 71, 82), QString(12, u'0'));
}

QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "025")
{
    QStringList l;
    // ABanco fills columns 77 to 79, which lets a test present a file from another bank.
    l << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(27, "00000000000000000777").Por(47, "OUTRA").Por(77, ABanco)
             .Por(95, "261225").Por(109, "00042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

QString Detalhe400(const char *AOcorrencia)
{
    // The agency takes four columns here, 26 to 29, against five in the remittance; with five, the
    // account at 30 to 36 would be read one column off. The amount received, 151.85, differs from
    // the face value, 150.75, so a mix-up of the two shows.
    return TLinha(400).Por(1, "102" "11222333000181").Por(22, "009").Por(26, "1234" "0012345" "6").Por(38, "SEU-1")
        .Por(71, "00000000123").Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126")
        .Por(153, "0000000015075").Por(254, "0000000015185").Por(319, "0000000000");
}

TEST(BancoAlfa400, RetornoEIdaEVolta)
{
    auto b = BoletoAlfa();
    LerRetorno(*b, Retorno400({Detalhe400("06")}));
    EXPECT_EQ(b->Banco().TamanhoAgencia(), 5) << "read with four, five again afterwards";
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);

    auto lOutro = BoletoAlfa();
    // The account no longer matches the 0012345 of the detail, so the read must end in a message;
    // its wording is left open.
    lOutro->Cedente().SetConta(QStringLiteral("0099999"));
    EXPECT_NE(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")})); }), QStringLiteral("(nada)"));
    EXPECT_EQ(lOutro->Banco().TamanhoAgencia(), 5) << "five again after a failure too";
    EXPECT_NE(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06")}, "237")); }), QStringLiteral("(nada)"));
    EXPECT_EQ(lOutro->Banco().TamanhoAgencia(), 5);

    auto lIda = BoletoAlfa();
    // Each title gets its own values so that swapped titles or columns show: numbers 5, 42 and 79,
    // due dates 0, 11 and 22 days later, amounts 12.34, 999.99 and 1987.64.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &x = Titulo(*lIda, QString::number(i * 37 + 5), QStringLiteral("09"));
        x.SetVencimento(x.Vencimento() + i * 11);
        x.SetValorDocumento(Currency(1234 + i * 98765) / 100);
    }
    QStringList lDetalhes;
    // Only records of type 1 are carried over. Each triple gives first and last column in the
    // remittance and the first column in the return: the due date moves from 121 to 147, because
    // the return has the occurrence date at 111. Everything else, such as occurrence 06, stays as
    // in the model detail.
    for (const QString &r : Remessa(*lIda, 400))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06"), {{22, 24, 22}, {71, 81, 71}, {111, 120, 117},
                                                                          {121, 126, 147}, {127, 139, 153}});
    auto lLeitor = BoletoAlfa();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    // Titles are paired by index, so the reader must also keep the order of the file.
    for (int i = 0; i < 3; ++i)
        BancoComponenteTeste::ConferirIdaEVolta(*lIda->ListadeBoletos().GetObject(i), *lLeitor->ListadeBoletos().GetObject(i));
}

}  // namespace
