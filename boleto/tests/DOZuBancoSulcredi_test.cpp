// Sulcredi: the digit and barcode, the code tables, the CNAB 240 remittance with its counters,
// and the return of segments T and U.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoSulcredi.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the items with a bar so that one comparison covers their number, order and content; an
// empty item would still show as two bars together.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Adds what Sulcredi needs to the shared boleto. The agreement number matters most: it enters the
// check digit, the barcode and the header of the file.
std::unique_ptr<TDOZuBoleto> BoletoSulcredi()
{
    auto b = Boleto(cobBancoSulcredi, c240);
    b->Cedente().SetConvenio(QStringLiteral("1234567"));
    b->Cedente().SetConta(QStringLiteral("12345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    return b;
}

// Worked out by hand, módulo 10 with weights 2, 1 from the right over 1234567 9 00000000123:
// 6 + 2 + 2 + (9·2 → 9) + (7·2 → 5) + 6 + (5·2 → 1) + 4 + 6 + 2 + 2 = 45, digit 5.
TEST(BancoSulcredi, DigitoCodigoDeBarrasECampos)
{
    // The other two cases follow the same rule. For 0000001 and number 1 the sum is 2 + 9 + 2 =
    // 13, digit 7; for 7654321 and 98765432109 it is 87, digit 3, with all eleven digits of the
    // number in use.
    struct TCaso {
        const char *Convenio, *Numero, *Digito;
    } const kCasos[] = {{"1234567", "123", "5"}, {"0000001", "1", "7"}, {"7654321", "98765432109", "3"}};
    for (const TCaso &k : kCasos) {
        // A new boleto for each case, so no title or agreement carries over from the one before.
        auto b = BoletoSulcredi();
        b->Cedente().SetConvenio(QString::fromLatin1(k.Convenio));
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    auto b = BoletoSulcredi();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    // Agreement, a fixed 9 and the number filled to eleven digits, then the check digit after a
    // hyphen.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("1234567900000000123-5"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234/12345"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("3229")));
    // The free field has 25 digits: 01000, the agreement, the 9, the number and its digit (5 + 7 +
    // 1 + 11 + 1).
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("0100012345679000000001235"));
}

TEST(BancoSulcredi, Tabelas)
{
    auto b = BoletoSulcredi();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    // Code 99 also reads as a refused record, but the way back gives 03, so a code does not always
    // survive a round trip.
    EXPECT_EQ(k.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(k.CodOcorrenciaToTipo(40), toRetornoOutrasOcorrencias);
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("03"));
    // The type that stands for codes such as 40 has no text of its own here and is described as a
    // confirmed entry.
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoTituloPagoEmCheque), QStringLiteral("16-Titulo Pago em Cheque - Vinculado"));
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaHibrido), QStringLiteral("61"));
    // A remittance type of this general kind goes out as 01 instead of raising an exception.
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaOutrasOcorrencias), QStringLiteral("01"));
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(49), toRemessaAlterarValorMaximo);
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(50), toRemessaRegistrar);
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoRegistroRecusado, 63, "Entrada para titulo ja cadastrado"},
        {toRetornoRegistroRecusado, 5, "05 - Outros Motivos"},
        {toRetornoProtestado, 1, "01 - Outros Motivos"},
    };
    // The text depends on the occurrence type as well as the code. A reason without its own text
    // becomes a generic one with the code in two digits, as in 05 - Outros Motivos.
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
}

TEST(BancoSulcredi240, Remessa)
{
    auto b = BoletoSulcredi();
    b->Cedente().SetTipoCarteira(tctRegistrada);
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"));
    t1.SetValorDocumento(Currency(100));
    t1.SetValorMoraJuros(0.009);
    t1.SetDataMoraJuros(t1.Vencimento() + 1);
    // Write-off on the due date means zero days, which the detail shows as four blanks at 224. The
    // second title has thirty days and gets code 1 with 030.
    t1.SetDataBaixa(t1.Vencimento());
    t1.SetDataProtesto(t1.Vencimento() + 5);
    t1.SetNumeroDocumento(QStringLiteral("0123456789ABCDEFG"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.SetValorDocumento(Currency(5025) / 100);
    t2.SetValorMoraJuros(1.5);
    t2.SetDataMoraJuros(t2.Vencimento() + 1);
    // The protest is given in days here and as a date in the first title. Both end up in the same
    // columns, as 07 and 05.
    t2.SetDiasDeProtesto(7);
    t2.SetDataBaixa(t2.Vencimento() + 30);
    t2.SetPercentualMulta(2);
    t2.Sacado().SetCEP(QString());
    const QStringList l = Remessa(*b, 240);
    // Two headers, three segments (P, Q and R) for each of the two titles, and two trailers: 2 + 6
    // + 2 = 10.
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(Trecho(l[0], 1, 72).toStdString(), (QStringLiteral("32200000") + QString(9, u' ') + QStringLiteral("2" "11222333000181") +
                                                  QStringLiteral("1234567").rightJustified(20) +
                                                  QStringLiteral("01234" " " "000000012345" "6" " ")).toStdString());
    // The name keeps its upper and lower case in this file. The replace swaps two texts of equal
    // length, so the field stays 30 wide.
    EXPECT_EQ(Trecho(l[0], 73, 171).toStdString(), (QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30, u' ').replace(
                                                         QStringLiteral("EMPRESA TESTE LTDA"), QStringLiteral("Empresa Teste Ltda")) +
                                                     QStringLiteral("SULCREDI").leftJustified(30) + QString(10, u' ') +
                                                     QStringLiteral("1" "25122025" "102030" "000003" "103" "00000")).toStdString());
    EXPECT_EQ(Trecho(l[1], 1, 17), QStringLiteral("32200011R01  060 "));
    EXPECT_EQ(Trecho(l[1], 184, 207), QStringLiteral("00000003" "25122025" "00000000"));
    const QString &p = l[2];
    // The twenty digits from 38 are the agreement, the 9, the number and its check digit without a
    // separator, the same parts as the printed field.
    EXPECT_EQ(Trecho(p, 1, 62).toStdString(), (QStringLiteral("3220001300001P 01" "01234" " " "000000012345" "6" " ") +
                                               QStringLiteral("12345679000000001235" "1" "1" "1" "22")).toStdString());
    EXPECT_EQ(Trecho(p, 63, 77), QStringLiteral("0123456789ABCDE")) << "a longer document keeps its first fifteen";
    // Interest of 0.009 truncates to nothing: code 3, no date, no value.
    EXPECT_EQ(Trecho(p, 118, 141), QStringLiteral("3") + QString(8 + 15, u'0'));
    EXPECT_EQ(Trecho(p, 221, 240), QStringLiteral("1" "05" "    " "09" "0000000000" "1")) << "write-off on the due date: blanks";
    const QString &q = l[3];
    EXPECT_EQ(Trecho(q, 1, 33), QStringLiteral("3220001300002Q 01" "1" "000012345678909"));
    EXPECT_EQ(Trecho(q, 74, 113), QStringLiteral("Rua A 10 ").leftJustified(40));
    EXPECT_EQ(Trecho(l[4], 1, 17), QStringLiteral("3220001300003R 01"));
    const QString &p2 = l[5];
    // The sequence runs on through the lot and does not restart for each title: the first used 1
    // to 3, so this P segment is 4.
    EXPECT_EQ(Trecho(p2, 9, 13), QStringLiteral("00004"));
    // Interest of 1.50 has two decimals, hence 150, and starts on the day after the due date.
    EXPECT_EQ(Trecho(p2, 118, 141), QStringLiteral("1" "11012026" "000000000000150"));
    EXPECT_EQ(Trecho(p2, 221, 227), QStringLiteral("1" "07" "1" "030"));
    EXPECT_EQ(Trecho(l[6], 129, 136), QStringLiteral("00000000")) << "no CEP";
    // A fine of 2 percent is code 2 with two decimals, hence 200, dated one day after the due
    // date.
    EXPECT_EQ(Trecho(l[7], 66, 89), QStringLiteral("2" "11012026" "000000000000200"));
    // The bank counts the lot's details only, not its header and trailer.
    EXPECT_EQ(Trecho(l[8], 1, 46), QStringLiteral("32200015") + QString(9, u' ') + QStringLiteral("000006" "000002" "00000000000015025"));
    // One lot and ten records; unlike the lot trailer, this count includes headers and trailers.
    EXPECT_EQ(Trecho(l[9], 1, 35), QStringLiteral("32299999") + QString(9, u' ') + QStringLiteral("000001" "000010" "000000"));
    // The trailer starts the next file again at one.
    EXPECT_EQ(Trecho(Remessa(*b, 240)[2], 9, 13), QStringLiteral("00001"));
}

// Wraps the given segments in valid headers and trailers. The tests of the assignor pass an empty
// list, since what they check is in the file header.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(240).Por(1, "32200000").Por(18, "2" "11222333000181").Por(33, "1234567").Por(73, "OUTRA EMPRESA")
             .Por(143, "2").Por(144, "26122025").Por(158, "000042").Texto();
    l << TLinha(240).Por(1, "32200011").Texto();
    l << ADetalhes;
    l << TLinha(240).Por(1, "32200015").Texto() << TLinha(240).Por(1, "32299999").Texto();
    return l;
}

// A T segment opens a title and carries its number, document, due date, face value, charge and
// reasons. The reasons are read as pairs of characters from column 214, so blanks between them
// keep the pairs aligned.
QString SegmentoT(const char *AOcorrencia, const char *AMotivos, const char *ADocumento = "DOC-1")
{
    return TLinha(240).Por(1, "3220001300001T ").Por(16, AOcorrencia).Por(42, "00000000123").Por(58, "1")
        .Por(59, ADocumento).Por(74, "10012026").Por(82, "000000000015075").Por(106, "SEU-1")
        .Por(199, "000000000000250").Por(214, AMotivos);
}

// A U segment completes the title of the T before it. The amounts all differ, so a value read from
// the wrong column shows up in the test.
QString SegmentoU()
{
    return TLinha(240).Por(1, "3220001300002U 06").Por(18, "000000000000110").Por(33, "000000000000220")
        .Por(48, "000000000000330").Por(63, "000000000000440").Por(78, "000000000015185").Por(108, "000000000000120")
        .Por(123, "000000000000090").Por(138, "12122025" "00000000");
}

TEST(BancoSulcredi240, Retorno)
{
    auto b = BoletoSulcredi();
    // The order is the point: the first U has no title to fill, the second completes the refused
    // title, and the last T stands without a U and without a document.
    LerRetorno(*b, Retorno({SegmentoU(), SegmentoT("03", "00  63"), SegmentoU(), SegmentoT("06", "", "")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2) << "a U before any T is skipped";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    // Here 00 does not end the list, unlike in the Sofisa returns: the pairs are 00, blank and 63,
    // and only the blank one is dropped.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("00|63")) << "00 is kept, blanks are not";
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("00 - Outros Motivos|Entrada para titulo ja cadastrado"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(330) / 100);
    EXPECT_EQ(t.ValorIOF(), Currency(440) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(120) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(90) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.DataCredito(), 0) << "eight zeros leave it as it was";
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->NumeroDocumento(), QStringLiteral("00000000123")) << "no document: the number";

    auto c = BoletoSulcredi();
    // A tax number other than the one in the file is refused as long as LeCedenteRetorno is off.
    // Once it is on, the same file is accepted and the name comes from its header.
    c->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno({})); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({}));
    EXPECT_EQ(c->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(c->Cedente().Convenio(), QStringLiteral("1234567"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    // Only the bank code in the first three columns of the file header changes. The lines go
    // straight to the reader of the bank, which must refuse them itself.
    lOutro[0].replace(0, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno240(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do SULCREDI");
}

}  // namespace
