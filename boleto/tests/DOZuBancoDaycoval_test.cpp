// Daycoval: the digit by portfolio list, the barcode, the CNAB 400 remittance with its message
// and NF-e records and file names, and the return read by layout version.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoDaycoval.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the items in order so that one comparison covers content, order and count. An empty list
// gives an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The seven-digit operation matters to the barcode, whose free field must come to 25 digits. The
// company code must equal the one Retorno writes at column 27, or reading the return is refused.
std::unique_ptr<TDOZuBoleto> BoletoDaycoval()
{
    auto b = Boleto(cobDaycoval, c400);
    b->Cedente().SetAgencia(QStringLiteral("0001"));
    b->Cedente().SetConta(QStringLiteral("1234567"));
    b->Cedente().SetOperacao(QStringLiteral("1234567"));
    b->Cedente().SetCodigoCedente(QStringLiteral("EMPRESA01"));
    return b;
}

// Worked out by hand, módulo 10 with weights 2, 1 from the right (a product above 9 adds its
// digits): 116 0000000001: 2 + (6·2 → 3) + 1 + 2 = 8, digit 2; 0001 121 0000000001: 2 + 2 + 2
// + 2 + 1 = 9, digit 1.
TEST(BancoDaycoval, DigitoPorCarteira)
{
    // A null digit or field means that the case checks just the text the digit is calculated from.
    // 116 and 168 use portfolio and number; 121 and 16 put the four-digit agency in front, and 16
    // is first padded to 016.
    struct TCaso {
        const char *Carteira, *Numero, *Documento, *Digito, *Campo;
    } const kCasos[] = {
        {"116", "1", "1160000000001", "2", "116/0000000001-2"},
        {"121", "1", "00011210000000001", "1", "121/0000000001-1"},
        {"168", "12345", "1680000012345", nullptr, nullptr},
        {"16", "1", "00010160000000001", nullptr, nullptr},  // 016 is not 116: the agency goes in
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Documento);
        auto b = BoletoDaycoval();
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QString::fromLatin1(k.Carteira));
        // The text behind the digit is reached through the Daycoval class itself. The cast holds
        // because BoletoDaycoval creates the boleto with cobDaycoval.
        auto &lBanco = static_cast<TDOZuBancoDaycoval &>(b->Banco().BancoClass());
        EXPECT_EQ(lBanco.DefineDocumentoCalculoDigito(t).toStdString(), k.Documento);
        if (k.Digito)
            EXPECT_EQ(lBanco.CalcularDigitoVerificador(t).toStdString(), k.Digito);
        if (k.Campo)
            EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo);
    }
    auto b = BoletoDaycoval();
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("121"));
    // The comparison skips the fifth character, the barcode's general check digit. The due date 10
    // January 2026 gives factor 1322: the count restarted at 1000 on 22 February 2025, and 322
    // days have passed since. The free field is agency 4 + portfolio 3 + operation 7 + number 10 +
    // digit 1 = 25.
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // 1234 121 0000000001: 2 + 2 + 2 + 2 + 4 + 6 + 2 + 2 = 22, digit 8.
    EXPECT_EQ(lBarras.left(4) + lBarras.mid(5), QStringLiteral("7079" "1322" "0000015075" "1234" "121" "1234567" "0000000001" "8"));
    // A three-digit operation leaves the free field at 4 + 3 + 3 + 10 + 1 = 21 digits, and the
    // barcode is refused instead of being built short.
    b->Cedente().SetOperacao(QStringLiteral("123"));
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).contains(QStringLiteral("25 dígitos")));
    b->Cedente().SetAgenciaDigito(QStringLiteral("9"));
    b->Cedente().SetContaDigito(QStringLiteral("0"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-9/1234567-0"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
}

// The return tables are not inverses of each other. Code 4 has no type of its own and becomes
// toRetornoOutrasOcorrencias, which goes back as 02; code 22 becomes a type that goes back as 05.
// Code that needs the code received in the file can't rebuild it from the type.
TEST(BancoDaycoval, Tabelas)
{
    auto b = BoletoDaycoval();
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoRegistroConfirmado), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02 Entrada Confirmada"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(22), toRetornoAlteracaoSeuNumero);
    EXPECT_EQ(l.TipoOcorrenciaToCod(l.CodOcorrenciaToTipo(22)), QStringLiteral("05"));
    EXPECT_EQ(l.CodOcorrenciaToTipo(97), toRetornoDebitoTarifas);
    EXPECT_EQ(l.CodOcorrenciaToTipo(4), toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    // The reason text depends on the occurrence type as well as the code. An unknown code under a
    // rejection still gives a text that keeps the code, while a settlement gives an empty one.
    EXPECT_EQ(l.BancoClass().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("ZZ")), QStringLiteral("ZZ-Motivo desconhecido"));
    EXPECT_EQ(l.BancoClass().CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, QStringLiteral("DM")),
              QStringLiteral("DM-Cliente sem Código de Flash cadastrado no cobrador"));
    EXPECT_EQ(l.BancoClass().CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("08")),
              QStringLiteral("08-Solicitação de baixa para título em float"));
    EXPECT_EQ(l.BancoClass().CodMotivoRejeicaoToDescricao(toRetornoLiquidado, QStringLiteral("01")), QString());
}

// The first title brings the extra records, a message and four invoices; the second has neither,
// but has a discount, another occurrence and no document number. The seven lines are header,
// detail, message, two invoice records, detail and trailer.
TEST(BancoDaycoval400, Remessa)
{
    auto b = BoletoDaycoval();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("12345678"), QStringLiteral("121"));
    t1.SetEspecieDoc(QStringLiteral("dm"));
    t1.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda"));
    for (int i = 0; i < 4; ++i) {
        auto lNota = std::make_unique<TDOZuDadosNFe>();
        // The reference is taken before the pointer is moved into the title's list, which then
        // owns the invoice. Number, value, date and the last digit of the key all change with i,
        // so invoices out of order would show.
        TDOZuDadosNFe &n = *lNota;
        n.SetNumNFe(QString::number(100 + i));
        n.SetValorNFe(Currency(10 + i));
        n.SetEmissaoNFe(EncodeDate(2025, 12, 1 + i));
        n.SetChaveNFe(QString(43, u'3') + QString::number(i));
        t1.ListaDadosNFe().Add(std::move(lNota));
    }
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("116"));
    t2.SetNumeroDocumento(QString());
    t2.OcorrenciaOriginal().SetTipo(toRemessaSustarProtesto);
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    t2.SetValorDesconto(Currency(3));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 7);
    EXPECT_EQ(Trecho(l[0], 1, 100), QStringLiteral("01REMESSA01COBRANCA       EMPRESA01           ") +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("707BANCO DAYCOVAL 251225"));
    // The last six columns number the records of the whole file, so message and invoice records
    // use up numbers too: the second title's detail is the sixth record.
    EXPECT_EQ(Trecho(l[0], 395, 400), QStringLiteral("000001"));
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 62), QStringLiteral("102" "11222333000181" "EMPRESA01           " "SEU-12345678").leftJustified(62));
    // The number stands unpadded at 63. Of the 37 blanks after it, the first 13 are the columns
    // that layout version 4 fills with the number padded to thirteen digits.
    EXPECT_EQ(Trecho(d, 63, 110), QStringLiteral("12345678") + QString(13 + 24, u' ') + QStringLiteral("6" "01"));
    // The document number has ten columns, the due date is day, month and year in two digits each,
    // and 150.75 becomes 15075 in thirteen digits. The lower-case dm given above is still
    // recognised and gives species 01.
    EXPECT_EQ(Trecho(d, 111, 173), QStringLiteral("D12345678 " "100126" "0000000015075" "70700000" "01" "N" "201225") +
                                       QString(17, u'0'));
    EXPECT_EQ(Trecho(d, 219, 274), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(30) +
                                       QString(10, u' '));
    EXPECT_EQ(Trecho(d, 275, 351), QStringLiteral("RUA A 10 ").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310100" "SAO PAULO      " "SP"));
    EXPECT_EQ(Trecho(d, 382, 400), QString(10, u' ') + QStringLiteral("000" "000002"));
    // The message is split at its line break into two fields of 69 columns, in upper case. It
    // follows the detail it belongs to.
    EXPECT_EQ(Trecho(l[2], 1, 140), QStringLiteral("20") + QStringLiteral("PRIMEIRA").leftJustified(69) +
                                        QStringLiteral("SEGUNDA").leftJustified(69));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));
    // Invoices as built, three a record; the last group leaves its free places blank.
    EXPECT_EQ(Trecho(l[3], 1, 82), QStringLiteral("4") + QStringLiteral("100").leftJustified(15) + QStringLiteral("0000000001000") +
                                       QStringLiteral("01122025") + QString(43, u'3') + QStringLiteral("0") + QStringLiteral("1"));
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    // An invoice takes 15 + 13 + 8 + 44 = 80 columns, so the places start at 2, 82 and 162. The
    // fourth invoice opens a new record, again at column 2.
    EXPECT_EQ(Trecho(l[4], 1, 16), QStringLiteral("4103            "));
    EXPECT_EQ(Trecho(l[4], 82, 400), QString(313, u' ') + QStringLiteral("000005"));
    const QString &d2 = l[5];
    EXPECT_EQ(Trecho(d2, 109, 120), QStringLiteral("18" "SEU-2     ")) << "no document number: the title's own";
    // The discount is its last date followed by 3.00 as cents in thirteen digits. The first title,
    // which has none, carries zeros from column 174.
    EXPECT_EQ(Trecho(d2, 174, 192), QStringLiteral("050126" "0000000000300"));
    EXPECT_EQ(l[6], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000007"));
    // The bytes handed to the reference check come from the titles built above, so a change to
    // those titles changes them as well.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("707-daycoval-cnab400.rem"), Bytes(*b));

    auto lVersao = BoletoDaycoval();
    // The remittance takes its version from the lot layout, while the return test below sets the
    // file layout. Version 4 adds the padded number at 71 and changes the code at 108 from 6 to 4.
    lVersao->Banco().SetLayoutVersaoLote(4);
    Titulo(*lVersao, QStringLiteral("12345678"), QStringLiteral("121"));
    const QStringList l4 = Remessa(*lVersao, 400);
    EXPECT_EQ(Trecho(l4[1], 63, 83), QStringLiteral("12345678" "0000012345678"));
    EXPECT_EQ(Trecho(l4[1], 108, 108), QStringLiteral("4"));
    // A title without message or invoices adds just its detail record between header and trailer.
    EXPECT_EQ(l4.size(), 3);
    lVersao->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*lVersao); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

TEST(BancoDaycoval400, NomeDoArquivo)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    // Empty files are enough, since the next name depends on which names are already in the
    // folder.
    for (const char *lNome : {"2HQ05031.txt", "2HQ05032.txt"}) {
        QFile f(lPasta.filePath(QString::fromLatin1(lNome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto b = BoletoDaycoval();
    // The clock is fixed because the name holds the day and month: 2HQ, 05, 03 and a sequence.
    // With 1 and 2 taken the next is 3; a new prefix starts at 1 again, as no file with AB exists.
    b->Agora = [] { return EncodeDateTime(2026, 3, 5, 9, 0, 0, 0); };
    b->SetDirArqRemessa(lPasta.path());
    EXPECT_EQ(QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(), QStringLiteral("2HQ05033.txt"));
    b->SetPrefixArqRemessa(QStringLiteral("AB"));
    EXPECT_EQ(QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(), QStringLiteral("AB05031.txt"));
}

// Puts the details between a header and a trailer. An empty list gives a valid return without
// titles, which the last test uses.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "EMPRESA01").Por(47, "OUTRA EMPRESA").Por(77, "707").Por(95, "261225")
             .Por(109, "00042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// The amounts all differ, so a value read from the wrong columns shows. The correspondent's number
// at 95 overwrites the tenth digit of the one at 86, leaving 009988776 in columns 86 to 94.
QString Detalhe(const char *AOcorrencia, const char *AVencimento = "100126", const char *AMotivos = "")
{
    return TLinha(400).Por(1, "102" "11222333000181").Por(38, "SEU-1").Por(63, "12345678901").Por(83, "121")
        .Por(86, "0099887766").Por(95, "NNCORRESP0001").Por(108, "2").Por(109, AOcorrencia).Por(111, "121225")
        .Por(117, "DOC-1").Por(147, AVencimento).Por(153, "0000000015075").Por(166, "341" "0123").Por(176, "0000000000250")
        .Por(215, "0000000000440").Por(228, "0000000000330").Por(241, "0000000000220").Por(254, "0000000015185")
        .Por(267, "0000000000110").Por(378, AMotivos);
}

TEST(BancoDaycoval400, Retorno)
{
    auto b = BoletoDaycoval();
    // The reasons are read in pairs: the blank pair and 00 are dropped, leaving A1 and 03 in file
    // order, with descriptions in the same order. The type 2 record after the detail adds no
    // title.
    LerRetorno(*b, Retorno({Detalhe("03", "000000", "  00A103"), TLinha(400).Por(1, "2").Texto()}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("A1|03"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("A1-Motivo desconhecido|03-CEP inválido \u2013 Não temos cobrador \u2013 Cobrador não Localizado"));
    // A due date of zeros must come out as the zero date, not as an error.
    EXPECT_EQ(t.Vencimento(), 0) << "no due date in the file";
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("1234567890")) << "version 0 reads ten characters";
    EXPECT_EQ(t.Carteira(), QStringLiteral("121"));
    EXPECT_EQ(t.NossoNumeroCorrespondente(), QStringLiteral("NNCORRESP0001"));
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.Liquidacao().Banco(), 341);
    EXPECT_EQ(t.Liquidacao().Agencia(), QStringLiteral("0123"));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));

    // The number's place and length depend on the version and on the request for the complete
    // number. Without it, versions 3 and 4 take eight characters from 63 and pad them to ten:
    // 12345678 becomes 0012345678. With it, version 3 takes 009988776 from 86 and pads it to
    // 0009988776, and version 6 keeps all eleven characters from 63.
    struct TCaso {
        int Versao;
        bool Completo;
        const char *Numero;
    } const kCasos[] = {
        {3, false, "0012345678"}, {3, true, "0009988776"}, {4, false, "0012345678"}, {6, true, "12345678901"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Versao);
        auto r = BoletoDaycoval();
        r->Banco().SetLayoutVersaoArquivo(k.Versao);
        r->SetLerNossoNumeroCompleto(k.Completo);
        LerRetorno(*r, Retorno({Detalhe("06")}));
        EXPECT_EQ(r->ListadeBoletos().GetObject(0)->NossoNumero().toStdString(), k.Numero);
        // The eleven-character number of version 6 must not leave the bank's maximum length
        // changed after the read.
        EXPECT_EQ(r->Banco().TamanhoMaximoNossoNum(), 10);
    }

    auto lOutro = BoletoDaycoval();
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("OUTRA"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno({Detalhe("06")})); }), QStringLiteral("Código da Empresa do arquivo inválido."));
    // With this flag the company in the file is no longer compared with the boleto's; its code and
    // name are copied into the boleto instead, so the return refused just above is accepted.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno({Detalhe("06")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("EMPRESA01"));
    EXPECT_EQ(lOutro->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    // Reading again replaces the earlier list, so the title referred to by t must not be used from
    // here on.
    LerRetorno(*b, Retorno({}));
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
    TStringList lLinhas;
    QStringList lOutroBanco = Retorno({});
    lOutroBanco[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutroBanco)
        lLinhas.Add(s);
    // The 400-column reader is called directly, so the refusal comes from its own check of the
    // bank code at column 77, index 76 in the replacement above.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.ret não é um arquivo de retorno do Banco Daycoval"));
}

}  // namespace
