// Bradesco SICOOB: year-bearing numbers, the Bradesco barcode, CNAB 400 both ways and the code
// tables.
#include <gtest/gtest.h>

#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoBradescoSICOOB.h"

namespace {

using namespace BancoComponenteTeste;

// Agreement 123 goes into the title's number, while code 7654321 stands behind the account in the
// header and the details: 12345 and 7654321 become 00000000123457654321 in twenty places.
std::unique_ptr<TDOZuBoleto> BoletoSicoob()
{
    auto b = Boleto(cobBradescoSICOOB);
    TDOZuCedente &c = b->Cedente();
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("12345"));
    c.SetContaDigito(QStringLiteral("6"));
    c.SetConvenio(QStringLiteral("123"));
    c.SetCodigoCedente(QStringLiteral("7654321"));
    return b;
}

// The number's year comes from the document date, so 2024 is fixed here; without it the 24 in the
// expected strings would not hold. The document number is "D" plus the number, which gives own
// numbers such as SEU-D1.
TDOZuTitulo &TituloSicoob(TDOZuBoleto &b, const QString &ANumero)
{
    TDOZuTitulo &t = Titulo(b, QStringLiteral("9"), ANumero, QStringLiteral("D") + ANumero);
    t.SetDataDocumento(EncodeDate(2024, 6, 1));
    return t;
}

// "9", year 24, agreement 123 and the number, weights 2 to 7: 000001 gives the digit 8; 14
// leaves remainder 1 ("P"), 19 remainder 0 ("0"), 13 remainder 10 ("1").
TEST(BancoBradescoSICOOB, NumerosEDigito)
{
    // Portfolio, year and agreement add a fixed 111: 9 x 7 + 2 x 6 + 4 x 5 + 1 x 4 + 2 x 3 + 3 x
    // 2. Number 1 adds 2, and 113 leaves 3, so 11 - 3 gives 8. Campo is year, agreement, six-digit
    // number and digit.
    struct TCaso {
        const char *Numero, *Digito, *Campo;
    } const kCasos[] = {
        {"1", "8", "241230000018"}, {"14", "P", "24123000014P"}, {"19", "0", "241230000190"}, {"13", "1", "241230000131"},
    };
    auto b = BoletoSicoob();
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = TituloSicoob(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Campo) << k.Numero;
    }
    // An agreement longer than three places is cut to its first three; mid(2, 3) skips the year to
    // reach it.
    b->Cedente().SetConvenio(QStringLiteral("12345"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(TituloSicoob(*b, QStringLiteral("1"))).mid(2, 3), QStringLiteral("123"));
    EXPECT_EQ(b->Banco().CalcularTamMaximoNossoNumero(QString()), 6);
}

TEST(BancoBradescoSICOOB, CodigoDeBarras)
{
    auto b = BoletoSicoob();
    TDOZuTitulo &t = TituloSicoob(*b, QStringLiteral("1"));
    // This due date lies 52 days before the last factor, 9999, hence 9947 in the barcode. Later
    // dates fall in the range that starts again at 1000.
    t.SetVencimento(EncodeDate(2024, 12, 31));
    t.SetValorDocumento(Currency(150));
    // The free field holds agency 1234, portfolio 09, the number 24123000001 without its digit,
    // account 0012345 and a closing 0.
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t), QStringLiteral("23793994700000150001234092412300000100123450"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/0012345-6"));
}

// --- CNAB 400

TEST(BancoBradescoSICOOB400, RegistrosMensagemESequencia)
{
    auto b = BoletoSicoob();
    TDOZuTitulo &t1 = TituloSicoob(*b, QStringLiteral("1"));
    // The lines are split: the first goes into the detail, in the twelve places at 315-326, and
    // the rest into a type 2 record right after it.
    t1.Mensagem().SetText(QStringLiteral("primeira\r\nsegunda\r\nterceira"));
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    t1.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    t1.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista SA"));
    TDOZuTitulo &t2 = TituloSicoob(*b, QStringLiteral("2"));
    t2.SetSeuNumero(QString());
    // This occurrence is written as 31 and fills both instructions with 9999, whatever the title
    // holds in the other cases.
    t2.OcorrenciaOriginal().SetTipo(toRemessaOutrasOcorrencias);
    const QStringList l = Remessa(*b, 400, 12);
    // Header, detail, message record, detail and trailer: the second title has no message and so
    // no type 2 record. The sequence at 395-400 counts each line, not each title.
    ASSERT_EQ(l.size(), 5);
    // The header names bank 756 while the barcode starts with 237. File number 12 is written as
    // 0000012 behind "SX".
    EXPECT_EQ(Trecho(l[0], 1, 117),
              QStringLiteral("01REMESSA01COBRANCA       00000000123457654321EMPRESA TESTE LTDA            756BANCOOB        "
                             "251225        SX0000012"));
    EXPECT_EQ(Trecho(l[1], 1, 110), QStringLiteral("1") + QString(19, u'0') + QStringLiteral("00000123457654321SEU-D1") +
                                        QString(19, u' ') + QString(8, u'0') +
                                        QStringLiteral("241230000018") + QString(10, u'0') + QStringLiteral("2N") +
                                        QString(14, u' ') + QStringLiteral("01"));
    // No instruction was set, but the protest date ten days after the due date produces 06 with
    // the days, 10, behind it.
    EXPECT_EQ(Trecho(l[1], 148, 160), QStringLiteral("01N0106240610"));
    EXPECT_EQ(Trecho(l[1], 275, 326), QStringLiteral("RUA A 10 CENTRO SAO PAULO SP            PRIMEIRA    "));
    // The guarantor's document comes before its type 02 here, and the name follows.
    EXPECT_EQ(Trecho(l[1], 336, 362), QStringLiteral("1144477700016102AVALISTA SA"));
    EXPECT_EQ(Trecho(l[1], 395, 400), QStringLiteral("000002"));
    EXPECT_EQ(Trecho(l[2], 1, 16), QStringLiteral("2SEGUNDA        "));
    EXPECT_EQ(Trecho(l[2], 322, 400), QString(45, u' ') + QStringLiteral("009") + QString(25, u'0') + QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l[3], 38, 45), QStringLiteral("D2      ")) << "without its own number, the document's";
    EXPECT_EQ(Trecho(l[3], 109, 110) + Trecho(l[3], 157, 160), QStringLiteral("319999"));
    EXPECT_EQ(Trecho(l[3], 395, 400), QStringLiteral("000004"));
    EXPECT_EQ(Trecho(l[4], 395, 400), QStringLiteral("000005"));
    ConferirReferencia(QStringLiteral("237-bradesco-sicoob-cnab400.rem"), Bytes(*b, 12));
}

TEST(BancoBradescoSICOOB400, CamposDoDetalhe)
{
    // The kind is trimmed before the lookup but keeps its letter case: " DM " is found as 01,
    // while "dm" is not and passes through, upper-cased, as DM. A missing document number is
    // replaced by the title's own number, and a payer of another type gives 00.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"instrucoes", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.SetInstrucao1(QStringLiteral("1"));
             t.SetInstrucao2(QStringLiteral("2"));
         }, 157, 160, "0102"},
        {"especie_aparada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral(" DM ")); }, 148, 149, "01"},
        {"especie_minuscula", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 148, 149, "DM"},
        {"outros", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("OU")); }, 148, 149, "99"},
        {"banco_reemite", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetResponEmissao(tbBancoReemite); }, 93, 93, "1"},
        {"sem_numero_documento", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetNumeroDocumento(QString()); }, 111, 120, "SEU-D1    "},
        {"pagador_outro", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Sacado().SetPessoa(pOutras); }, 219, 220, "00"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = BoletoSicoob();
        TDOZuTitulo &t = TituloSicoob(*b, QStringLiteral("1"));
        k.Preparar(*b, t);
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
}

// --- return

QString Header400(const char *ABanco = "756")
{
    // From 101 the agency 1234-5 and the account 0012345-6 stand together. The file number is read
    // from 109-113, which here are the account's last digits, so the test below expects 23456.
    return TLinha(400)
        .Por(1, "02RETORNO01COBRANCA")
        .Por(47, "EMPRESA TESTE LTDA")
        .Por(77, ABanco)
        .Por(95, "261225")
        .Por(101, "1234500123456");
}

QString Detalhe400(const char *AOcorrencia, const char *AMotivos)
{
    // The number is read from 76-81 and the portfolio from its single digit at 108, coming back as
    // 09. Zeros at 296 leave the credit date at 0.
    return TLinha(400)
        .Por(1, "10211222333000181")
        .Por(38, "SEU-D1")
        .Por(76, "000001")
        .Por(108, "9")
        .Por(109, AOcorrencia)
        .Por(111, "261225D1")
        .Por(147, "1001260000000015075")
        .Por(254, "0000000015075")
        .Por(296, "000000")
        .Por(319, AMotivos);
}

TEST(BancoBradescoSICOOBRetorno400, TitulosMotivosEConferencias)
{
    auto b = BoletoSicoob();
    // Zero motives read differently by occurrence: 02 gives "00-Ocorrencia aceita" and 03 gives
    // "Sem Motivo". For 19 the letter at position 295, index 294, decides, and A means accepted.
    LerRetorno(*b, {Header400(), Detalhe400("02", "0000000000"), Detalhe400("03", "0000000000"),
                    Detalhe400("19", "0000000000").replace(294, 1, u'A'), TLinha(400).Por(1, "9")});
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    EXPECT_EQ(b->NumeroArquivo(), 23456);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.MotivoRejeicaoComando().Strings(0), QStringLiteral("00"));
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("00-Ocorrencia aceita"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.DataCredito(), TDateTime(0));
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("Sem Motivo"));
    EXPECT_EQ(b->ListadeBoletos().GetObject(2)->DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("A - Aceito"));
    EXPECT_EQ(b->Cedente().AgenciaDigito(), QStringLiteral("5"));

    EXPECT_NE(Mensagem([&] { LerRetorno(*b, {Header400(), Detalhe400("03", "  "), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("(nada)"))
        << "blank motive fields are no number for this bank";
    b->SetNomeArqRetorno(QStringLiteral("s.ret"));
    // The return must carry 756, the code the remittance writes; 237 is refused even though it
    // opens the barcode. The message joins the file name and the text with no space.
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, {Header400("237"), Detalhe400("02", "00"), TLinha(400).Por(1, "9")}); }),
              QStringLiteral("s.retnão é um arquivo de retorno do Bradesco"));
}

TEST(BancoBradescoSICOOBRetorno400, IdaEVolta)
{
    auto b = BoletoSicoob();
    TituloSicoob(*b, QStringLiteral("321"));
    const QString lDetalhe = Remessa(*b, 400)[1];
    auto r = BoletoSicoob();
    // Positions 71-75 of the remittance hold the year and agreement, so just the number at 76-81
    // is carried over. The own number stays at 38, while the document number moves to 117 and due
    // date with amount to 147.
    LerRetorno(*r, {Header400(), Levar(lDetalhe, Detalhe400("02", "0000000000"), {{38, 62, 38}, {76, 81, 76}, {111, 120, 117}, {121, 139, 147}}),
                    TLinha(400).Por(1, "9")});
    const TDOZuTitulo &e = *b->ListadeBoletos().GetObject(0);
    const TDOZuTitulo &t = *r->ListadeBoletos().GetObject(0);
    ConferirIdaEVolta(e, t);
    EXPECT_EQ(t.SeuNumero().trimmed(), e.SeuNumero());
    EXPECT_EQ(t.NumeroDocumento().trimmed(), e.NumeroDocumento());
}

// A person's CPF fills the fourteen positions with three zeros: it is read as a CPF.
TEST(BancoBradescoSICOOBRetorno400, CedentePessoaFisicaComCPF)
{
    auto b = BoletoSicoob();
    // The assignor starts as a company, so the person type checked at the end has to come from the
    // file.
    b->Cedente().SetTipoInscricao(pJuridica);
    b->Cedente().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    QString lDetalhe = Detalhe400("02", "0000000000");
    // The replacement keeps the length of 17, so nothing behind it shifts: record type 1,
    // inscription 01, then 000 and the eleven digits of the CPF.
    lDetalhe.replace(0, 17, QStringLiteral("10100012345678909"));
    LerRetorno(*b, {Header400(), lDetalhe, TLinha(400).Por(1, "9")});
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica);
    EXPECT_EQ(b->ListadeBoletos().Count(), 1);
}

TEST(BancoBradescoSICOOB, CodigosEMotivos)
{
    auto b = BoletoSicoob();
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(f.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRegistroRecusado), QStringLiteral("03"));
    // A code outside the table becomes the general type, and that type is written as 02 with the
    // description of 02. Reading 7 and writing it back therefore does not give 7.
    EXPECT_EQ(f.CodOcorrenciaToTipo(7), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(9), toRemessaProtestar);
    // A motive without a text gets its two digits and "Outros Motivos". The lookup depends on the
    // occurrence, so 0 has a text for a write-off by the agency but not for a settlement, and 123
    // is cut to 12.
    struct TCaso {
        TDOZuTipoOcorrencia Tipo;
        int Motivo;
        const char *Texto;
    } const kCasos[] = {
        {toRetornoBaixadoInstAgencia, 0, "00-Baixa Comandada"},
        {toRetornoBaixadoInstAgencia, 5, "05 - Outros Motivos"},
        {toRetornoLiquidado, 0, "00 - Outros Motivos"},
        {toRetornoBaixaRejeitada, 70, "70 - Outros Motivos"},
        {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
        {toRetornoRegistroRecusado, 123, "12 - Outros Motivos"},
        {toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
        {toRetornoComandoRecusado, 47, "47-Endereço do Sacado não informado"},
    };
    for (const TCaso &k : kCasos)
        EXPECT_EQ(f.CodMotivoRejeicaoToDescricao(k.Tipo, k.Motivo).toStdString(), k.Texto) << k.Motivo;
}

}  // namespace
