// Banco Original: digit, barcode and printed fields, the code tables, the CNAB 400 remittance
// with its informative record, and the return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoOriginal.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// The items are joined so that one comparison checks their text, number and order together. An
// empty list and a list holding one empty string both give an empty result, so the test that needs
// to know there are no items asks for Count() instead.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Every call builds a new component. Operacao and CodigoCedente hold different values on purpose
// of the checks below: 7654321 must turn up in the barcode and in the company code, 998877 in the
// printed beneficiary field, so a mix-up of the two fails.
std::unique_ptr<TDOZuBoleto> BoletoOriginal()
{
    auto b = Boleto(cobBancoOriginal, c400);
    b->Cedente().SetOperacao(QStringLiteral("7654321"));
    b->Cedente().SetCodigoCedente(QStringLiteral("998877"));
    return b;
}

// Worked out by hand, módulo 10 with weights 2, 1 from the right over 1234 109 0000000123:
// 6 + 2 + 2 + (9·2 → 9) + 2 + 4 + 6 + 2 + 2 = 35, digit 5.
TEST(BancoOriginal, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoOriginal();
    // The number is given as "123" and the expected fields show it padded to ten digits. The
    // reference points into the title list of b, so it is usable while b lives.
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("109"));
    EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("5"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("12345/109/0000000123-5"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12345/998877"));
    // MontarCodigoEmpresa is reached through the concrete class, and the static_cast is valid
    // because the component was built with cobBancoOriginal. The 15 characters are 090, agency
    // 1234, its digit 5 and the operation 7654321; the remittance repeats them at column 27 of the
    // header and column 18 of the detail.
    EXPECT_EQ(static_cast<TDOZuBancoOriginal &>(b->Banco().BancoClass()).MontarCodigoEmpresa(),
              QStringLiteral("090" "1234" "5" "7654321"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    // The first four characters are the bank, 212, and the currency, 9. The next five, the general
    // check digit and the due-date factor, are not compared; the value follows as ten digits in
    // cents, 150.75 giving 0000015075.
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("2129")));
    EXPECT_EQ(lCodigo.mid(9, 10), QStringLiteral("0000015075"));
    // mid counts from zero, so this is the free field, positions 20 to 44: agency 4, portfolio 3,
    // operation 7, number 10 and its digit 1, which add up to 25.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("1234" "109" "7654321" "0000000123" "5"));
    EXPECT_EQ(b->Banco().BancoClass().GetLocalPagamento(), QStringLiteral("Pagavel em qualquer banco até o vencimento."));
    // A number of zero counts as not informed and stops the barcode with an exception, whose text
    // Mensagem returns. This step comes last because it overwrites the number the checks above
    // depend on.
    t.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }), QStringLiteral("Banco ORIGINAL:: Nosso Número não Informado"));
}

TEST(BancoOriginal, TabelasDeOcorrenciasEMotivos)
{
    auto b = BoletoOriginal();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(20), toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
    EXPECT_EQ(f.CodOcorrenciaToTipo(97), toRetornoDebitoMensalTarifasOutrasInstrucoes);
    // Code 4 has no entry and gives toTipoOcorrenciaNenhum instead of an exception.
    EXPECT_EQ(f.CodOcorrenciaToTipo(4), toTipoOcorrenciaNenhum);
    // The separator is an en dash, U+2013, not a hyphen. A type with no text of its own, as in the
    // next check, gets the general "Outras ocorrências".
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRegistroConfirmado), QStringLiteral("02\u2013Entrada Confirmada"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoProtestado), QStringLiteral("Outras ocorrências"));
    // No code is given back for a settlement. QString() equals an empty string in Qt, so this
    // holds for a null or an empty result.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidado), QString());
    struct TCaso {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kCasos[] = {
        {toRetornoBaixaRejeitada, "8", "08 - Solicitação de baixa para título em float"},
        {toRetornoBaixaRejeitada, "AE", "00 - Outros motivos"},
        {toRetornoInstrucaoRejeitada, "AE", "AE - Título não possui abatimento"},
        {toRetornoInstrucaoRejeitada, "04", "04 - Outros motivos"},
        {toRetornoRegistroRecusado, "14", "14 - Registro em duplicidade"},
        {toRetornoRegistroRecusado, "23", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
        {toRetornoRegistroRecusado, "25", "25 - Outros motivos"},
        {toRetornoRegistroRecusado, "G2", "G2 - Sacador impedido de movimentar"},
        {toRetornoRegistroRecusado, "ZZ", "ZZ - Outros motivos"},
        {toRetornoLiquidado, "08", ""},
    };
    // Reason codes are passed as text because some have letters. The same code depends on the
    // occurrence: AE has its own text for a rejected instruction, but for a rejected write-off it
    // falls to "00 - Outros motivos". A single digit is padded, "8" giving the prefix 08, and a
    // settlement yields an empty text.
    for (const TCaso &k : kCasos)
        EXPECT_EQ(f.BancoClass().CodMotivoRejeicaoToDescricao(k.Tipo, QString::fromLatin1(k.Codigo)).toStdString(), k.Texto) << k.Codigo;
}

TEST(BancoOriginal400, Remessa)
{
    auto b = BoletoOriginal();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("109"));
    // Two informative lines make one extra record of type 2 right after this title's detail. The
    // second title has none, so the file has five lines: header, detail, informative, detail,
    // trailer.
    t1.Informativo().SetText(QStringLiteral("Atenção\r\nsegunda"));
    t1.SetPercentualMulta(2.5);
    // Lower-case "dm" is not recognised as a document type and leaves as 99 in columns 148 and
    // 149, while "DS" of the second title leaves as 12.
    t1.SetEspecieDoc(QStringLiteral("dm"));
    // The protest date is sent as a number of days after the due date: five days later gives "05"
    // in columns 392 and 393. The second title sets no such date and is expected to carry 00
    // there.
    t1.SetDataProtesto(t1.Vencimento() + 5);
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("109"));
    t2.SetEspecieDoc(QStringLiteral("DS"));
    t2.SetValorMoraJuros(1.5);
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    t2.SetValorDesconto(Currency(3));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    // The sequence number in the last six columns counts records, not titles, so the informative
    // record takes 000003 and the second title becomes 000004.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    // Trecho takes columns counted from 1 with both ends included, as bank layouts do. The
    // comparison is made on std::string, which GoogleTest prints as readable text when it fails.
    EXPECT_EQ(Trecho(l[0], 1, 100).toStdString(), (QStringLiteral("01REMESSA01COBRANCA       090123457654321     ") +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("212BANCO ORIGINAL 251225")).toStdString());
    const QString &d = l[1];
    // The own document number fills columns 38 to 62, then come the ten-digit number and the digit
    // 5 worked out for the first test.
    EXPECT_EQ(Trecho(d, 1, 73).toStdString(), (QStringLiteral("102" "11222333000181" "090123457654321     ") +
                                    QStringLiteral("SEU-123").leftJustified(25) + QStringLiteral("0000000123" "5")).toStdString());
    // A fine of 2.5 per cent is written as 2 in column 90 and 250 in the next thirteen, with two
    // implied decimals. The title without a fine has zeros in these columns and 00 instead of 01
    // in 104 and 105.
    EXPECT_EQ(Trecho(d, 74, 110), QString(16, u' ') + QStringLiteral("2" "0000000000250" "01" "  " "D" "01"));
    EXPECT_EQ(Trecho(d, 111, 173), QStringLiteral("SEU-123   " "100126" "0000000015075" "212" "00000" "99" "N" "201225" "00" "00") +
                                       QString(13, u'0'));
    // The payer's eleven-digit CPF is padded with zeros to fourteen, the width a CNPJ needs, and
    // the 01 before it tells which of the two it is.
    EXPECT_EQ(Trecho(d, 219, 351), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(30) +
                                       QString(10, u' ') + QStringLiteral("RUA A 10 ").leftJustified(40) +
                                       QStringLiteral("CENTRO").leftJustified(12) + QStringLiteral("01310100" "SAO PAULO      " "SP"));
    EXPECT_EQ(Trecho(d, 352, 394), QString(40, u' ') + QStringLiteral("05" "0"));
    // The informative text is freed of accents and upper-cased, and each of its lines gets a block
    // of 69 columns: 2 + 69 + 69 ends at column 140, and the rest up to the sequence number must
    // be blank.
    EXPECT_EQ(Trecho(l[2], 1, 140), QStringLiteral("20") + QStringLiteral("ATENCAO").leftJustified(69) +
                                        QStringLiteral("SEGUNDA").leftJustified(69));
    EXPECT_EQ(Trecho(l[2], 141, 394), QString(254, u' '));
    const QString &e = l[3];
    EXPECT_EQ(Trecho(e, 90, 105), QStringLiteral("0" "0000000000000" "00"));
    EXPECT_EQ(Trecho(e, 148, 149), QStringLiteral("12"));
    // Daily interest of 1.5 becomes 150 and the discount of 3.00 becomes 300, both in cents, with
    // the discount date as ddmmyy between them.
    EXPECT_EQ(Trecho(e, 157, 192), QStringLiteral("10" "00" "0000000000150" "050126" "0000000000300"));
    EXPECT_EQ(Trecho(e, 392, 393), QStringLiteral("00"));
    EXPECT_EQ(Trecho(l[4], 1, 394), QStringLiteral("9") + QString(393, u' '));
}

// Wraps the given details in a header and a trailer. The company name in the header differs from
// the one the component is built with, so a reader that kept its own would be noticed.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(47, "OUTRA EMPRESA").Por(77, "212").Por(95, "261225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// A detail with a different amount in each money field, so that two swapped columns cannot pass.
// Amounts are thirteen digits in cents, and columns 378 to 383 hold three reason codes of two
// characters each.
QString Detalhe(const char *AOcorrencia, const char *AMotivos = "000000")
{
    return TLinha(400).Por(1, "102" "11444777000161").Por(26, "000007654321").Por(38, "DOC-1").Por(63, "0000000123")
        .Por(83, "109").Por(108, "2").Por(109, AOcorrencia).Por(111, "121225").Por(117, "SEU-1").Por(147, "100126")
        .Por(153, "0000000015075").Por(174, "12").Por(176, "0000000000250").Por(228, "0000000000330")
        .Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110").Por(378, AMotivos)
        .Por(386, "150126");
}

TEST(BancoOriginal400, Retorno)
{
    auto b = BoletoOriginal();
    // The record of type 2 between the details must be passed over: three lines go in and two
    // titles are expected.
    LerRetorno(*b, Retorno({Detalhe("03", "0823G2"), TLinha(400).Por(1, "2").Texto(), Detalhe("06", "081400")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    // The beneficiary is taken from the file whatever the component says.
    EXPECT_EQ(UtilBancos::SoDigitos(b->Cedente().CNPJCPF()), QStringLiteral("11444777000161"));
    EXPECT_EQ(b->Cedente().Operacao(), QStringLiteral("000007654321"));
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("08|23|G2"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("08 - Nome do sacado não informado|25 - CNPJ ou CPF do sacado inválido (aceito com restrições)|"
                             "G2 - Sacador impedido de movimentar"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    // This field keeps the ten columns it was read from, trailing blanks included; a caller that
    // compares it must trim or pad first.
    EXPECT_EQ(t.SeuNumero(), QStringLiteral("SEU-1     "));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DS"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(330) / 100);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    // Interest is a floating-point property, unlike the Currency amounts above, so it is compared
    // with a tolerance.
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    const TDOZuTitulo &u = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(u.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    // The file does hold 081400 in the reason columns of this detail, so an empty list shows that
    // they are not taken over for a settlement.
    EXPECT_EQ(u.MotivoRejeicaoComando().Count(), 0) << "a settlement carries no reasons";

    // The last line is never a title, even a detail; a header alone has no beneficiary line.
    QStringList lSemTrailer = Retorno({Detalhe("06")});
    // Dropping the trailer leaves a detail in the last place. Two details then give one title, and
    // since b already held two from the earlier read, the count also shows that the list starts
    // afresh.
    lSemTrailer.removeLast();
    lSemTrailer << Detalhe("06");
    LerRetorno(*b, lSemTrailer);
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, {Retorno({}).first()}); }).contains(QStringLiteral("só o header")));
    QStringList lOutro = Retorno({Detalhe("06")});
    // replace counts from zero, so index 76 is column 77, where the bank code stands.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, lOutro); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    TStringList lLinhas;
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    // Called directly on the bank class, the reader makes its own check of the bank code and words
    // the error differently from the component's check just above.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do ORIGINAL");
}

}  // namespace
