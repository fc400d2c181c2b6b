// Bic: numbers with the "P" digit, barcode, the CNAB 400 remittance of two records a title, the
// return through the component's reader and the code tables.
#include <gtest/gtest.h>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBic.h"

namespace {

using namespace BancoComponenteTeste;

// The values set here feed the literals of the tests below: agency 1234-5 and account 12345-6 go
// into the barcode, code 123 and modality 019 into the number's digit, and the transmission code
// into the header and both records of a title. Changing one means changing several expected
// strings.
std::unique_ptr<TDOZuBoleto> BoletoBic()
{
    auto b = Boleto(cobBicBanco);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetCodigoCedente(QStringLiteral("123"));
    c.SetModalidade(QStringLiteral("019"));
    c.SetCodigoTransmissao(QStringLiteral("1234567890"));
    return b;
}

// Portfolio 09, modality 019, code 123, weights 2 to 7: number 7 sums 144 (r 1, "P"), 1 sums 132
// (r 0, "0"), 2 sums 134 (r 2, "9"). The file's digit over 019 and the number, weights 2 to 9:
// 12 gives r 0 ("1"), 4 gives r 1 ("0").
TEST(BancoBic, DigitosDoNossoNumero)
{
    // Portfolio, modality and code add a fixed 130 to the bank's digit, and the modality a fixed
    // 81 to the file's. Number 7 adds 7 x 2 = 14: 144 leaves 1 and prints "P", while 95 leaves 7
    // and 11 - 7 gives "4".
    struct TCaso {
        const char *Numero, *Digito, *Arquivo;
    } const kCasos[] = {{"7", "P", "4"}, {"1", "0", "5"}, {"2", "9", "3"}, {"12", "6", "1"}, {"4", "5", "0"}};
    auto b = BoletoBic();
    // The file's digit is asked of the concrete class, so the cast holds only while BoletoBic
    // creates a cobBicBanco boleto.
    auto &lBic = static_cast<TDOZuBancoBic &>(b->Banco().BancoClass());
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("9"), QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
        EXPECT_EQ(lBic.CalcularDigitoVerificadorArquivo(t).toStdString(), k.Arquivo) << k.Numero;
    }
}

TEST(BancoBic, CamposECodigoDeBarras)
{
    auto b = BoletoBic();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("9"), QStringLiteral("2"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/19123000002-9"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // Bank 237, currency 9, check digit 2, due factor 1322, value 0000015075, then the free field:
    // 1234, 09, 19123000002, 0012345 and a closing 0. Modality 019 gives just its last two digits,
    // so that 2 + 3 + 6 fill the number's eleven places.
    EXPECT_EQ(lBarras, QStringLiteral("23792132200000150751234091912300000200123450"));
    // The free field is cut into 12340, 9191230000 and 0200123450, with a check digit behind each
    // part; the factor and value close the line.
    EXPECT_EQ(b->Banco().MontarLinhaDigitavel(lBarras, &t), QStringLiteral("23791.23405 91912.300000 02001.234505 2 13220000015075"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
}

// --- CNAB 400

TEST(BancoBic400, RegistrosESequencia)
{
    auto b = BoletoBic();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("9"), QStringLiteral("12"));
    t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    const QStringList l = Remessa(*b, 400, 77);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA02COBRANCA       1234567890       019"));
    // The header carries 320 although the barcode starts with 237, and the return reader refuses
    // 320, so the two codes are not interchangeable.
    EXPECT_EQ(Trecho(l[0], 77, 120), QStringLiteral("320BICBANCO       25122501600BPI0000077     "));
    // The assignor's document takes fifteen places, with a zero before the CNPJ. The last eight
    // positions end in the number 000012 and the file's digit 1, not the bank's digit 6.
    EXPECT_EQ(Trecho(l[1], 1, 70), QStringLiteral("102011222333000181" "1234567890") + QString(34, u' ') + QStringLiteral("00000121"));
    EXPECT_EQ(Trecho(l[1], 108, 160), QStringLiteral("401SEU-D1    10012600000000150753200090001N2012250000"));
    EXPECT_EQ(Trecho(l[1], 276, 282), QStringLiteral("RUA A10"));
    // With no fine the code at 353 is 3, yet the date is still filled, with the day after the due
    // date 100126.
    EXPECT_EQ(Trecho(l[1], 353, 372), QStringLiteral("3110126") + QString(13, u'0'));
    EXPECT_EQ(Trecho(l[1], 392, 400), QStringLiteral("  9000002"));
    // Both records of a title carry the same identification, so just the record type differs in
    // the first 70 positions.
    EXPECT_EQ(Trecho(l[2], 1, 70), Trecho(l[1], 1, 70).replace(0, 1, QStringLiteral("2")));
    EXPECT_EQ(Trecho(l[2], 108, 164), QStringLiteral("MARIA DA SILVA                          02011444777000161"));
    EXPECT_EQ(Trecho(l[2], 395, 400), QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    ConferirReferencia(QStringLiteral("237-bic-cnab400.rem"), Bytes(*b, 77));
}

TEST(BancoBic400, InstrucoesProtestoMultaENumero)
{
    // Registro is the index in the list of lines, 1 for the title's first record and 2 for its
    // second. De and Ate are positions counted from 1, both included.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Registro, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"protesto_dez_dias",
         [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Instruction 06 with a protest date comes out as 07, followed by 00; the ten days
             // themselves go to 392-393, as the next case shows.
             t.SetInstrucao1(QStringLiteral("06"));
             t.SetDataProtesto(t.Vencimento() + 10);
         },
         1, 157, 160, "0700"},
        {"dias_do_protesto", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 10); }, 1, 392, 393, "10"},
        {"outras_ocorrencias", [](TDOZuBoleto &, TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias); },
         1, 109, 110, "31"},
        {"outras_instrucoes", [](TDOZuBoleto &, TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias); },
         1, 157, 160, "9999"},
        {"multa", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetPercentualMulta(2); }, 1, 353, 372, "2110126" "0000000000200"},
        {"sem_avalista", [](TDOZuBoleto &, TDOZuTitulo &) {}, 2, 148, 164, "  " "000000000000000"},
        {"avalista_pessoa",
         [](TDOZuBoleto &, TDOZuTitulo &t) { t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("123.456.789-09")); }, 2,
         148, 164, "01" "000012345678909"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoBic();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("9"), QStringLiteral("12"));
        k.Preparar(*b, t);
        EXPECT_EQ(Trecho(Remessa(*b, 400)[k.Registro], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// A title the bank numbers, sent without a number: the field holds the digit "0" alone.
TEST(BancoBic400, BancoNumeraTituloSemNumero)
{
    auto b = BoletoBic();
    b->Cedente().SetResponEmissao(tbBancoEmite);
    TDOZuTitulo &t = *b->CriarTituloNaLista();
    t.SetCarteira(QStringLiteral("9"));
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetValorDocumento(Currency(10));
    const QStringList l = Remessa(*b, 400);
    // A numbered title fills these positions as 00000121. Here the last six stay blank instead of
    // being padded with zeros, and both records must agree.
    EXPECT_EQ(Trecho(l[1], 63, 70), QStringLiteral("00      "));
    EXPECT_EQ(Trecho(l[2], 63, 70), QStringLiteral("00      "));
}

TEST(BancoBic400, CarteiraSemCodigoOuEspecieDeOutraLarguraRecusadas)
{
    auto b = BoletoBic();
    Titulo(*b, QStringLiteral("1"), QStringLiteral("12"));
    Titulo(*b, QStringLiteral("9"), QStringLiteral("13"), QStringLiteral("D2")).SetEspecieDoc(QStringLiteral("DMI"));
    // Portfolio 1 has no code for position 108, and DMI has three letters for two places. One
    // message has to name both titles, so the check may not stop at the first.
    const QString lMensagem = Mensagem([&] { Bytes(*b); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título 1"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 108 a 108"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título 2"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 148 a 149"))) << lMensagem.toStdString();
}

// --- return, through the component's CNAB 400 reader

QString Header400(const char *ABanco = "237")
{
    return TLinha(400)
        .Por(1, "02RETORNO01COBRANCA")
        .Por(27, "00000000000000000123")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, ABanco)
        .Por(95, "261225");
}

QString Detalhe400(const char *AOcorrencia, const char *AMotivos)
{
    // The portfolio stands in 22-24, then come agency 01234, account 0012345 and digit 6. From 147
    // the due date 100126 and the amount in cents follow each other. The document has fourteen
    // digits here, against fifteen in the remittance.
    return TLinha(400)
        .Por(1, "10211222333000181")
        .Por(22, "0090")
        .Por(26, "123400123456")
        .Por(71, "000012")
        .Por(109, AOcorrencia)
        .Por(111, "261225D1")
        .Por(147, "1001260000000015075")
        .Por(319, AMotivos);
}

TEST(BancoBicRetorno400, LidoPeloLeitorDoComponente)
{
    auto b = BoletoBic();
    // Motives are two digits each: 0248 is 02, found in the table, and 48, which falls back to the
    // general text. Occurrence 99 is read as a refusal just as 03 is.
    LerRetorno(*b, {Header400(), Detalhe400("03", "0248"), Detalhe400("99", "00"), TLinha(400).Por(1, "9")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000012"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Text(),
              QStringLiteral("02-Codigo do registro detalhe invalido\r\n48 - Outros Motivos\r\n"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    b->SetNomeArqRetorno(QStringLiteral("bic.ret"));
    b->SetLeCedenteRetorno(true);
    TStringList l;
    l.SetText(QStringList{Header400("320"), Detalhe400("02", "00"), TLinha(400).Por(1, "9")}.join(QStringLiteral("\r\n")));
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(l); }), QStringLiteral("bic.retnão é um arquivo de retorno do Bradesco"));
}

TEST(BancoBicRetorno400, IdaEVolta)
{
    auto b = BoletoBic();
    Titulo(*b, QStringLiteral("9"), QStringLiteral("321"));
    const QString lDetalhe = Remessa(*b, 400)[1];
    auto r = BoletoBic();
    // Each triple gives the first and last position in the remittance and the first position in
    // the return. The number moves without the file's digit at 70, and 121-139 carries due date
    // and amount together.
    LerRetorno(*r, {Header400(), Levar(lDetalhe, Detalhe400("02", "00"), {{64, 69, 71}, {111, 120, 117}, {121, 139, 147}}),
                    TLinha(400).Por(1, "9")});
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    ConferirIdaEVolta(e, t);
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.SeuNumero()) << "the remittance sends the assignor's number there";
}

TEST(BancoBic, CodigosDeOcorrencia)
{
    auto b = BoletoBic();
    TDOZuBanco &f = b->Banco();
    // Several codes share one type, so the way back may give another code: 99 becomes a refusal,
    // which is written as 03. The general type and settlement on account both return 01.
    EXPECT_EQ(f.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("03"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), QStringLiteral("03-Entrada Rejeitada"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(5), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("01"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QString());
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidadoPorConta), QStringLiteral("01"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoTituloPagamentoCancelado), QStringLiteral("22-Titulo com Pagamento Cancelado"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoAlterarDados),
              QStringLiteral("33-Confirmação Pedido Alteração Outros Dados"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(40), toRetornoEstornoPagamento);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoEstornoPagamento), QStringLiteral("40-Estorno de Pagamento"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(19), toRemessaCancelarInstrucaoProtesto);
}

}  // namespace
