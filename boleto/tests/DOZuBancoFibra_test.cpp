// Banco Fibra: its módulo 10 digit, barcode and printed fields, the code tables, the CNAB 400
// remittance with message, invoice and guarantor records, and the return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "boleto/bancos/DOZuBancoFibra.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The agency, operation and assignor code set here come back in the expected texts: 0001 and
// 7654321 in the barcode, FIB123 in the remittance header, the detail and the return's header.
// Changing one means changing those literals too.
std::unique_ptr<TDOZuBoleto> BoletoFibra()
{
    auto b = Boleto(cobBancoFibra, c400);
    b->Cedente().SetAgencia(QStringLiteral("0001"));
    b->Cedente().SetOperacao(QStringLiteral("7654321"));
    b->Cedente().SetCodigoCedente(QStringLiteral("FIB123"));
    return b;
}

// The static_cast is not checked at run time, so this holds only for a boleto created with
// cobBancoFibra, as BoletoFibra does. It gives access to the concrete bank class.
TDOZuBancoFibra &Fibra(TDOZuBoleto &b) { return static_cast<TDOZuBancoFibra &>(b.Banco().BancoClass()); }

// Worked out by hand, módulo 10 with weights 2, 1 from the right over 0001 110 0000000123: 6 + 2
// + 2 + 2 + 1 + 1 = 14, digit 6.
TEST(BancoFibra, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoFibra();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("D"));
    EXPECT_EQ(Fibra(*b).DigitoFibra(t), QStringLiteral("6"));
    // The title was created with portfolio letter D, but the printed number shows the numeric code
    // 110, the same code that enters the check digit and the barcode.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("110/0000000123-6"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0001/013000123"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    // The first 19 characters are bank, currency, check digit, due date factor and amount. The
    // other 25 are the bank's free field: agency 0001, portfolio 110, operation 7654321, the
    // number in ten digits and its digit 6.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("0001" "110" "7654321" "0000000123" "6"));
    // The letter and the number of a portfolio lead to the same pair: D and 110 give 110/D, while
    // 6, 006 and 121 give 121/6. A value outside the table, such as 109, comes back unchanged from
    // both functions.
    struct TCaso {
        const char *Carteira, *Codigo, *Letra;
    } const kCasos[] = {{"D", "110", "D"}, {"6", "121", "6"}, {"006", "121", "6"}, {"110", "110", "D"}, {"121", "121", "6"}, {"109", "109", "109"}};
    for (const TCaso &k : kCasos) {
        // The loop rewrites the portfolio of the title used above, so the checks that need
        // portfolio D have to run before it.
        t.SetCarteira(QString::fromLatin1(k.Carteira));
        EXPECT_EQ(TDOZuBancoFibra::CodigoCarteira(t).toStdString(), k.Codigo) << k.Carteira;
        EXPECT_EQ(TDOZuBancoFibra::LetraCarteira(t).toStdString(), k.Letra) << k.Carteira;
    }
    EXPECT_EQ(b->Banco().BancoClass().OrientacoesBanco().Strings(0),
              QStringLiteral("TÍTULO CEDIDO AO BANCO FIBRA SA A SER PAGO APENAS POR ESTE BOLETO."));
}

TEST(BancoFibra, Tabelas)
{
    auto b = BoletoFibra();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    EXPECT_EQ(k.CodOcorrenciaToTipo(72), toRetornoBaixaAutomatica);
    // A return code without an entry of its own, here 11, becomes the general kind rather than an
    // error.
    EXPECT_EQ(k.CodOcorrenciaToTipo(11), toRetornoOutrasOcorrencias);
    // The kind's code is the inverse of the descriptions.
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoAlteracaoDadosBaixa), QStringLiteral("05-Campo Livre Alterado"));
    // The mapping is not symmetrical: code 72 gives this kind, but the way back is taken from the
    // description texts, and with no text for 72 both the code and the description are empty.
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoBaixaAutomatica), QString()) << "72 has no text";
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoBaixaAutomatica), QString());
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaCancelarInstrucaoProtestoBaixa), QStringLiteral("18"));
    // This kind is sent as 01, the code the first title of the remittance test carries in columns
    // 109 to 110.
    EXPECT_EQ(k.TipoOcorrenciaToCodRemessa(toRemessaSustarProtesto), QStringLiteral("01"));
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(9), toRemessaProtestar);
    // The 240 layout is refused with a message when the header is asked for, so no partial file is
    // built.
    EXPECT_EQ(Mensagem([&] { k.GerarRegistroHeader240(1); }), QStringLiteral("Não implementado CNAB240"));
}

TEST(BancoFibra400, Remessa)
{
    auto b = BoletoFibra();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("123"), QStringLiteral("110"));
    t1.SetPercentualMulta(2);
    // Three days after the due date, so the detail carries the rate as 0000000000200 in columns 91
    // to 103 and the days as 03 in columns 104 to 105.
    t1.SetDataMulta(t1.Vencimento() + 3);
    // The kind is given in lower case and still comes out as code 12 in columns 148 to 149.
    t1.SetEspecieDoc(QStringLiteral("ds"));
    // The CR LF splits the message in two. Record 2 takes the lines side by side, in upper case,
    // in 69 columns each: 2 to 3 columns of prefix end at column 2, and the text runs from 3 to 71
    // and from 72 to 140.
    t1.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda"));
    // Record 4 has room for three invoices of 80 columns each, starting at columns 2, 82 and 162.
    // Four invoices therefore need a second record, which holds the fourth and leaves two slots
    // empty.
    for (int i = 0; i < 4; ++i) {
        auto lNota = std::make_unique<TDOZuDadosNFe>();
        lNota->SetNumNFe(QString::number(100 + i));
        lNota->SetValorNFe(Currency(10 + i));
        lNota->SetEmissaoNFe(EncodeDate(2025, 12, 1 + i));
        // 43 threes and the loop index make a key of 44 characters that differs from one invoice
        // to the next.
        lNota->SetChaveNFe(QString(43, u'3') + QString::number(i));
        // The invoice is handed over to the title's list, so its fields have to be filled before
        // the move.
        t1.ListaDadosNFe().Add(std::move(lNota));
    }
    TDOZuSacadoAvalista &a = t1.Sacado().SacadoAvalista();
    a.SetPessoa(pJuridica);
    a.SetNomeAvalista(QStringLiteral("Avalista SA"));
    a.SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.SetLogradouro(QStringLiteral("Rua B"));
    a.SetNumero(QStringLiteral("7"));
    a.SetCEP(QStringLiteral("80000-000"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("121"));
    // This guarantor has a name but no document: the name still goes into the detail, while record
    // 5 is left out. The first title has both, and gets the record.
    t2.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Sem Documento"));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 8) << "header, detail, message, two invoice records, guarantor, detail, trailer";
    // The sequence number counts physical lines, not titles, so the message, invoice and guarantor
    // records each take a number as well.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 100).toStdString(), (QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("FIB123").leftJustified(20) +
                                                   QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("224") +
                                                   QStringLiteral("FIBRA").leftJustified(15) + QStringLiteral("251225")).toStdString());
    const QString &d = l[1];
    // Columns 63 to 73 hold the ten-digit number and its check digit 6, and column 108 the
    // portfolio letter: 110 on the title is written as D.
    EXPECT_EQ(Trecho(d, 1, 110).toStdString(),
              (QStringLiteral("102" "11222333000181") + QStringLiteral("FIB123").leftJustified(20) + QStringLiteral("D123").leftJustified(25) +
               QStringLiteral("00000001236") + QString(13, u'0') + QString(3, u' ') + QStringLiteral("1" "0000000000200" "03") +
               QString(2, u' ') + QStringLiteral("D" "01")).toStdString());
    EXPECT_EQ(Trecho(d, 111, 150), QStringLiteral("SEU-123   " "100126" "0000000015075" "224" "00000" "12" "N"));
    EXPECT_EQ(Trecho(d, 315, 381), QStringLiteral("CENTRO").leftJustified(12) + QStringLiteral("01310100") +
                                       QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("SP") +
                                       QStringLiteral("AVALISTA SA").leftJustified(30));
    EXPECT_EQ(Trecho(l[2], 1, 140), QStringLiteral("20") + QStringLiteral("PRIMEIRA").leftJustified(69) + QStringLiteral("SEGUNDA").leftJustified(69));
    EXPECT_EQ(Trecho(l[3], 1, 16), QStringLiteral("4") + QStringLiteral("100").leftJustified(15));
    // An empty slot is not left blank throughout: the 15 columns of the invoice number are spaces
    // and the other 65 are zeros.
    EXPECT_EQ(Trecho(l[4], 162, 241), QString(15, u' ') + QString(65, u'0')) << "the missing third invoice";
    EXPECT_EQ(Trecho(l[4], 82, 161), QString(15, u' ') + QString(65, u'0'));
    EXPECT_EQ(Trecho(l[5], 1, 1), QStringLiteral("5"));
    // Street and number are joined into one field of 40 columns. The district, city and state were
    // not set, so they stay blank, and the postal code loses its hyphen.
    EXPECT_EQ(Trecho(l[5], 122, 214).toStdString(), (QStringLiteral("02" "11444777000161") + QStringLiteral("RUA B 7 ").leftJustified(40) +
                                                     QString(12, u' ') + QStringLiteral("80000000") + QString(15 + 2, u' ')).toStdString());
    EXPECT_EQ(Trecho(l[6], 108, 108), QStringLiteral("6"));
    EXPECT_EQ(Trecho(l[6], 352, 381), QStringLiteral("SEM DOCUMENTO").leftJustified(30)) << "a guarantor without a number has no record 5";
    EXPECT_EQ(Trecho(l[7], 1, 1), QStringLiteral("9"));
}

// Puts a header and a trailer around the given details. An empty list still gives a two-line file,
// which is enough for the checks made on the header: assignor code in column 27, bank in column
// 77.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "FIB123").Por(47, "OUTRA EMPRESA").Por(77, "224").Por(95, "261225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

QString Detalhe(const char *AOcorrencia)
{
    return TLinha(400).Por(1, "111" "12345678909").Por(18, "0001").Por(22, "0000000013000123").Por(38, "SEU-1")
        .Por(63, "0000000123").Por(83, "110").Por(90, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126")
        .Por(153, "0000000015075").Por(166, "341" "0123").Por(174, "12").Por(176, "0000000000250")
        .Por(215, "0000000000440").Por(228, "0000000000330").Por(241, "0000000000220").Por(254, "0000000015185")
        .Por(267, "0000000000110").Por(300, "RECUSADO POR CEP").Por(386, "150126");
}

TEST(BancoFibra400, Retorno)
{
    auto b = BoletoFibra();
    // The two details differ in nothing but the occurrence. Both carry the refusal text, so its
    // absence from the second title below comes from occurrence 06 alone.
    LerRetorno(*b, Retorno({Detalhe("03"), Detalhe("06")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica) << "inscription 11";
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    ASSERT_EQ(t.DescricaoMotivoRejeicaoComando().Count(), 1);
    EXPECT_TRUE(t.DescricaoMotivoRejeicaoComando().Strings(0).contains(QStringLiteral("RECUSADO POR CEP")));
    // The text is kept at its full field width, padding included, which is why the line above
    // looks for the words inside it instead of comparing the whole string.
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0).size(), 140);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("12"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorPago(), Currency(15185) / 100);
    EXPECT_EQ(t.Liquidacao().Banco(), 341);
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->DescricaoMotivoRejeicaoComando().Count(), 0);

    auto c = BoletoFibra();
    c->Cedente().SetCodigoCedente(QStringLiteral("OUTRO"));
    // The assignor code in the header is compared with the configured one, so the file is refused
    // even without details.
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno({})); }), QStringLiteral("Convênio: FIB123 do arquivo não correspondem aos dados do Cedente!"));
    // With this flag set, the same object accepts the file it has just refused and takes the
    // assignor's name from the header.
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({Detalhe("06")}));
    EXPECT_EQ(c->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->Carteira(), QStringLiteral("110"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    // Index 76 counts from 0 and is column 77, the bank code. LerRetorno400 is then called on the
    // bank class itself, so the answer comes from its own check of the header.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do FIBRA");
}

}  // namespace
