// ABC Brasil: the módulo 10 digit and the free field with the operation, the code tables by
// layout, the CNAB 240 remittance with its totals and NF-e segment Y and its return, and the
// CNAB 400 remittance with guarantor, message and NF-e records and its return.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoABCBrasil.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Starts from the shared fixture and gives agency, agreement, modality, transmission code and
// beneficiary code values that differ from one another, so an expected line shows which of them
// filled a field: CONV-ABC turns up in the 240 header, TRANSMISSAO01 in the 400 one, CED123 in the
// printed beneficiary code. Changing one here changes the literals in the tests below.
std::unique_ptr<TDOZuBoleto> BoletoABC(TDOZuLayoutRemessa ALayout = c240)
{
    auto b = Boleto(cobBancoABCBrasil, ALayout);
    b->Cedente().SetAgencia(QStringLiteral("0001"));
    b->Cedente().SetAgenciaDigito(QStringLiteral("9"));
    b->Cedente().SetConvenio(QStringLiteral("CONV-ABC"));
    b->Cedente().SetModalidade(QStringLiteral("121"));
    b->Cedente().SetCodigoTransmissao(QStringLiteral("TRANSMISSAO01"));
    b->Cedente().SetCodigoCedente(QStringLiteral("CED123"));
    return b;
}

// Joins with a bar so that an empty or blank entry stays visible: a list holding an empty text and
// then CEP INVÁLIDO reads as |CEP INVÁLIDO. An empty list and a list of one empty text both give
// an empty string, so a test that must tell them apart has to look at Count.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The invoices differ in number, amount, date and key: the second is NF2, 101.00, issued on 2
// December, with a key of 44 twos. The day is 1 + i, so more than 31 invoices would run past the
// end of the month.
void NotasFiscais(TDOZuTitulo &t, int AQuantidade)
{
    for (int i = 0; i < AQuantidade; ++i) {
        auto n = std::make_unique<TDOZuDadosNFe>();
        n->SetNumNFe(QStringLiteral("NF%1").arg(i + 1));
        n->SetValorNFe(Currency(100 + i));
        n->SetEmissaoNFe(EncodeDate(2025, 12, 1 + i));
        // A number of two digits repeated 44 times gives 88 characters; the cut keeps the key at
        // the 44 its field in the records has.
        n->SetChaveNFe(QString::number(i + 1).repeated(44).left(44));
        // The list takes over ownership, so n is empty after this line.
        t.ListaDadosNFe().Add(std::move(n));
    }
}

// Worked out by hand, weights 2, 1, ... from the right, a product's digits summed: 0001 110
// 0000000123 gives 6 + 2 + 2 + 1 + 2 + 1 = 14, digit 6; 1234 121 0000054321 gives 35, digit 5.
TEST(BancoABCBrasil, DigitoCampoLivreECampos)
{
    auto b = BoletoABC();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("110"));
    EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t), QStringLiteral("6"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00019/110/0000000123-6"));
    // The operation fills seven of the 25 digits of the free field: 0001, 110, 1234567, 0000000123
    // and the digit 6, that is 4 + 3 + 7 + 10 + 1. It has to be set before the barcode is built.
    b->Cedente().SetOperacao(QStringLiteral("1234567"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // mid counts from zero, so 19 is position 20 of the barcode, where the free field starts.
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("0001110123456700000001236"));
    // Bank 246 followed by the currency digit 9.
    EXPECT_TRUE(lBarras.startsWith(QStringLiteral("2469")));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("00019/CED123"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagavel em toda rede bancaria"));
    // A second agency, this time without a digit: the printed number then shows 1234 alone, where
    // the first one showed 0001 and its 9 run together.
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    b->Cedente().SetAgenciaDigito(QString());
    TDOZuTitulo &u = Titulo(*b, QStringLiteral("54321"), QStringLiteral("121"));
    EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(u), QStringLiteral("5"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(u), QStringLiteral("1234/121/0000054321-5"));
}

// Both halves use the same bank object. The tables follow the layout the slip has at the time of
// the call, so changing it through b changes what f answers, and the checks before
// SetLayoutRemessa hold for 240, those after it for 400.
TEST(BancoABCBrasil, TabelasPorLayout)
{
    auto b = BoletoABC(c240);
    TDOZuBanco &f = b->Banco();
    EXPECT_EQ(f.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(f.CodOcorrenciaToTipo(37), toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(f.CodOcorrenciaToTipo(51), toRetornoOutrasOcorrencias);
    // Codes 37 and 53 both lead to this kind, so going back from the kind cannot tell which of the
    // two arrived.
    EXPECT_EQ(f.CodOcorrenciaToTipo(53), toRetornoTituloDDARecusadoCIP);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRetiradoDeCartorio), QStringLiteral("24"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoAposBaixaOuNaoRegistro),
              QStringLiteral("17-Liquidação Após Baixa ou Liquidação Título Não Registrado"));
    b->SetLayoutRemessa(c400);
    // Code 17 becomes another kind under 400, yet its text is the same as under 240: code that
    // tests the kind must know the layout, code that shows the text need not.
    EXPECT_EQ(f.CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio),
              QStringLiteral("17-Liquidação Após Baixa ou Liquidação Título Não Registrado"));
    EXPECT_EQ(f.CodOcorrenciaToTipo(37), toRetornoOutrasOcorrencias);
    EXPECT_EQ(f.CodOcorrenciaToTipo(52), toRetornoTituloDDANaoReconhecidoPagador);
    // The two directions are not inverses here: 19 gives this kind, while the kind gives 25 and
    // the text of 25.
    EXPECT_EQ(f.CodOcorrenciaToTipo(19), toRetornoRecebimentoInstrucaoProtestar);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar), QStringLiteral("25"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoProtestar),
              QStringLiteral("25-Protestado e Baixado (Baixa por Ter Sido Protestado)"));
    // A kind from the remittance side, reached from a return code and leading back to the same 96.
    EXPECT_EQ(f.CodOcorrenciaToTipo(96), toRemessaAlterarSeuNumero);
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRemessaAlterarSeuNumero), QStringLiteral("96"));
    // Kinds the bank has no code for answer the text instead of stopping whoever asks.
    for (const int lCodigo : {0, 18, 31, 99}) {
        EXPECT_EQ(f.CodOcorrenciaToTipo(lCodigo), toRetornoOutrasOcorrencias) << lCodigo;
        EXPECT_EQ(f.TipoOcorrenciaToDescricao(f.CodOcorrenciaToTipo(lCodigo)),
                  QStringLiteral("Tipo de Ocorrência de Retorno não suportada!"));
    }
    // The text depends on the kind as well as on the code, and codes are text rather than numbers,
    // since HD is one of them. The unknown 77 of a refused entry gives an empty text, whereas the
    // last two kinds answer with the code followed by Outros Motivos. The slip still has the 400
    // layout at this point.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        const char *Codigo, *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroRecusado, "48", "CEP INVÁLIDO"},
        {toRetornoRegistroRecusado, "77", ""},
        {toRetornoRegistroRecusado, "HD", "TÍTULO COM ACEITE"},
        {toRetornoRegistroConfirmado, "09", "NOSSO NÚMERO DUPLICADO"},
        {toRetornoLiquidado, "04", "Compensação Eletrônica"},
        {toRetornoDebitoTarifas, "99", "Tarifa Sobre Instruções de Protesto/Sustação \u2013 Mês anterior"},
        {toRetornoTituloEmSer, "05", "05 - Outros Motivos"},
        {toRetornoOutrasOcorrencias, "01", "01 - Outros Motivos"},
    };
    // The codes are plain ASCII, but the texts have accents and a dash and must be decoded as
    // UTF-8; read as Latin-1, an accented letter would turn into two characters.
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(f.BancoClass().CodMotivoRejeicaoToDescricao(m.Tipo, QString::fromLatin1(m.Codigo)), QString::fromUtf8(m.Texto)) << m.Codigo;
}

// --- CNAB 240

TEST(BancoABCBrasil240, LoteComTotaisPorCarteira)
{
    // Title 1 leaves protest, write-off and fine unset and title 2 fills them, so the same
    // positions are read once empty and once filled. Indexes 2 to 5 of l belong to title 1, 6 to 9
    // to title 2.
    auto b = BoletoABC();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("110"));
    t1.SetValorDocumento(Currency(100));
    // An interest date with no interest value beside it: the P segment must still carry code 3 and
    // zeros from 118 to 141.
    t1.SetDataMoraJuros(EncodeDate(2026, 1, 11));
    t1.Mensagem().SetText(QStringLiteral("Linha única"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("110"));
    // Divided from a whole number of cents, so no binary fraction gets into the amount.
    t2.SetValorDocumento(Currency(5025) / 100);
    t2.SetCaracTitulo(tcDescontada);
    // Both dates go out as distances in days from the due date: 30 days after it becomes 1 and 30,
    // three days before it becomes 2 and 003, without a sign.
    t2.SetDataProtesto(t2.Vencimento() + 30);
    t2.SetDataBaixa(t2.Vencimento() - 3);
    t2.SetPercentualMulta(2);
    t2.SetDataMulta(EncodeDate(2026, 1, 11));
    const QStringList l = Remessa(*b, 240);
    // File header, lot header, four segments for each title, lot trailer and file trailer: 2 + 8 +
    // 2. Title 1 has no fine and title 2 no message, and still both get an R and an S.
    ASSERT_EQ(l.size(), 12);
    // The agreement stands twice, in the two fields of 20 from 33 to 72. Date, time and file
    // number 3 are fixed values of the fixture; with the machine's clock this line could not be
    // compared.
    EXPECT_EQ(Trecho(l[0], 1, 171), QStringLiteral("24600000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                        QStringLiteral("CONV-ABC").leftJustified(20) + QStringLiteral("CONV-ABC").leftJustified(20) +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) +
                                        QStringLiteral("BANCO ABC BRASIL").leftJustified(30) + QString(10, u' ') +
                                        QStringLiteral("1" "25122025" "102030" "000003" "040" "00000"));
    EXPECT_EQ(Trecho(l[1], 1, 18), QStringLiteral("24600011R01  030 2"));
    // The record number runs on through the lot, so the second title starts at 5 and not at 1.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 1, 17), QStringLiteral("2460001300") + QString::number(i + 1).rightJustified(3, u'0') +
                                               QLatin1Char("PQRS"[i % 4]) + QStringLiteral(" 01")) << i;
    const QString &p = l[2];
    // Positions 44 to 46 hold the beneficiary's modality 121, not the title's portfolio 110. The
    // digit 4 still comes from the portfolio: 2 + 2 + 1 + 1 = 6 needs 4 to reach ten, while 121
    // would give 9 and the digit 1.
    EXPECT_EQ(Trecho(p, 18, 62), QStringLiteral("CONV-ABC").leftJustified(20) + QStringLiteral("5" "00000" "121" "0000000001" "4" "1" "1222"));
    // Amounts go in cents over 15 digits, so 100.00 is 10000. With no interest and no discount
    // their codes are 3 and 0, followed by zeroed dates and amounts.
    EXPECT_EQ(Trecho(p, 63, 165), QStringLiteral("SEU-1").leftJustified(15) + QStringLiteral("10012026" "000000000010000" "00000" "0" "02" "N"
                                      "20122025" "3" "00000000" "000000000000000" "0" "00000000" "000000000000000"));
    // Without a protest date the pair is 3 and 00, without a write-off date 2 and 000; title 2
    // shows the filled form of the same positions.
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("00000000014").leftJustified(25) + QStringLiteral("3" "00" "2" "000" "09") +
                                       QString(10, u'0') + u' ');
    // The segment has two message places of 70; a single line leaves the second blank.
    EXPECT_EQ(Trecho(l[5], 18, 162), QStringLiteral("101") + QStringLiteral("Linha única").leftJustified(70) + QString(70, u' ') +
                                         QStringLiteral("01"));
    EXPECT_EQ(Trecho(l[6], 58, 58), QStringLiteral("4")) << "discounted";
    EXPECT_EQ(Trecho(l[6], 221, 227), QStringLiteral("1" "30" "2" "003")) << "a write-off date before the due date still counts";
    // The fine goes as a rate with four decimals, 2 becoming 20000; the title's 50.25 plays no
    // part in it.
    EXPECT_EQ(Trecho(l[8], 66, 89), QStringLiteral("2" "11012026" "000000000020000"));
    // The ten records are the eight segments and the lot's own header and trailer. Four pairs of
    // count and total follow, of 6 and 17 digits. The P code at position 58 matches the pair: the
    // title with code 1 puts 100.00 in the first, the discounted one with code 4 puts 50.25 in the
    // fourth.
    EXPECT_EQ(Trecho(l[10], 1, 123), QStringLiteral("24600015") + QString(9, u' ') + QStringLiteral("000010" "000001") +
                                         QStringLiteral("10000").rightJustified(17, u'0') + QString(23, u'0') + QString(23, u'0') +
                                         QStringLiteral("000001") + QStringLiteral("5025").rightJustified(17, u'0') + QString(8, u' '));
    // One lot and 12 records, with the file's header and trailer counted too.
    EXPECT_EQ(Trecho(l[11], 1, 35), QStringLiteral("24699999") + QString(9, u' ') + QStringLiteral("000001" "000012" "000000"));
    // Joining the problems into one text makes a failure print them instead of a bare count.
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // The writer leaves title and beneficiary as they were.
    EXPECT_EQ(t1.Instrucao1(), QString());
    EXPECT_EQ(t1.Instrucao2(), QString());
    EXPECT_EQ(b->Cedente().TipoDocumento(), 1);
}

// A Y segment has two slots of 82 characters: 15 for the number, 15 for the amount, 8 for the date
// and 44 for the key. Three invoices and one invoice both give a title five records, P, Q, R, S
// and one Y, so the third invoice does not reach the file.
TEST(BancoABCBrasil240, SegmentoYECodigosRecusados)
{
    auto b = BoletoABC();
    NotasFiscais(Titulo(*b, QStringLiteral("1"), QStringLiteral("110")), 3);
    NotasFiscais(Titulo(*b, QStringLiteral("2"), QStringLiteral("110")), 1);
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 2 + 5 + 5 + 2);
    const QString &y = l[6];
    EXPECT_EQ(Trecho(y, 1, 19), QStringLiteral("2460001300005Y 0152"));
    EXPECT_EQ(Trecho(y, 20, 183), QStringLiteral("NF1").leftJustified(15) + QStringLiteral("000000000010000" "01122025") + QString(44, u'1') +
                                      QStringLiteral("NF2").leftJustified(15) + QStringLiteral("000000000010100" "02122025") + QString(44, u'2'));
    // An empty slot has blanks for the number, which is text, and 67 zeros for amount, date and
    // key: 15 + 8 + 44.
    EXPECT_EQ(Trecho(l[11], 102, 183), QString(15, u' ') + QString(67, u'0')) << "one invoice: the second slot empty";

    // Instrucao1 is checked as the protest code and Instrucao2 as the write-off code. A value that
    // is not accepted stops the remittance, with the document number D1 in the message; the empty
    // text in the other column passes.
    struct TRecusa {
        const char *Instrucao1, *Instrucao2, *Mensagem;
    } const kRecusas[] = {
        {"7", "", "Título D1: Código de protesto informado incorretamente!"},
        {"", "5", "Título D1: Código de Baixa/Devolução informado incorretamente!"},
    };
    for (const TRecusa &k : kRecusas) {
        auto c = BoletoABC();
        TDOZuTitulo &t = Titulo(*c, QStringLiteral("1"), QStringLiteral("110"));
        t.SetDataProtesto(t.Vencimento() + 5);
        t.SetInstrucao1(QString::fromLatin1(k.Instrucao1));
        t.SetInstrucao2(QString::fromLatin1(k.Instrucao2));
        // Mensagem runs the call and hands back the text of the exception, so the whole wording is
        // compared here.
        EXPECT_EQ(Mensagem([&] { Remessa(*c, 240); }), QString::fromUtf8(k.Mensagem));
    }
}

// Frames the given segments as a return: file header, lot header, details, lot trailer, file
// trailer. The header has the document of the fixture's beneficiary, so the reader accepts it
// until a test changes one side, and ABanco lets a test pass another bank. Without details the
// frame is still a readable file.
QStringList Retorno240(std::initializer_list<QString> ADetalhes, const char *ABanco = "246")
{
    QStringList l;
    l << TLinha(240).Por(1, ABanco).Por(4, "00000").Por(18, "2").Por(19, "11222333000181").Por(33, "CED-DO-ARQUIVO")
             .Por(73, "EMPRESA DO ARQUIVO").Por(143, "2").Por(144, "26122025").Por(158, "000042").Texto()
      << TLinha(240).Por(1, "24600011").Texto();
    for (const QString &d : ADetalhes)
        l << d;
    l << TLinha(240).Por(1, "24600015").Texto() << TLinha(240).Por(1, "24699999").Texto();
    return l;
}

// Returns the line before Texto, so a caller could still write over a position. AMotivos starts at
// 214 and is split in twos or kept whole depending on the occurrence, as the test below shows.
TLinha SegmentoT(const char *ACodigo, const char *AMotivos)
{
    return TLinha(240).Por(1, "2460001300001T ").Por(16, ACodigo).Por(47, "0000000123").Por(58, "1").Por(59, "SEU-1")
        .Por(74, "10012026").Por(82, "000000000012345").Por(133, "1").Por(134, "000012345678909").Por(149, "PAGADOR")
        .Por(199, "000000000000250").Por(214, AMotivos);
}

TEST(BancoABCBrasil240, Retorno)
{
    auto b = BoletoABC();
    LerRetorno(*b, Retorno240({}));
    EXPECT_EQ(b->ListadeBoletos().Count(), 0);
    // The file's code replaces CED123 although LeCedenteRetorno was not set, and it keeps the 20
    // characters of the field, padding included.
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("CED-DO-ARQUIVO").leftJustified(20));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));

    // A T opens a title and a U completes the one opened last. The first U has no T before it, the
    // second belongs to the T with code 03, and the last two T lines have no U, so five lines give
    // three titles.
    LerRetorno(*b, Retorno240({
        TLinha(240).Por(1, "2460001300001U 06").Por(138, "01012026").Texto(),
        SegmentoT("03", "00  480009").Texto(),
        TLinha(240).Por(1, "2460001300002U 03").Por(18, "000000000000150").Por(78, "000000000012345")
            .Por(138, "15012026").Por(146, "00000000").Texto(),
        SegmentoT("37", "AB12CD34").Texto(),
        SegmentoT("10", "01").Texto(),
    }));
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(r.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(r.Carteira(), QStringLiteral("001"));
    EXPECT_EQ(r.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    // One field of the T line fills both properties.
    EXPECT_EQ(r.NumeroDocumento(), r.SeuNumero());
    EXPECT_EQ(r.ValorDocumento(), Currency(12345) / 100);
    EXPECT_EQ(r.Sacado().Pessoa(), pFisica);
    EXPECT_EQ(r.Sacado().NomeSacado(), QStringLiteral("PAGADOR"));
    // The ten characters are 00, a blank pair, 48, 00 and 09; zeros and blanks are dropped and two
    // reasons remain.
    EXPECT_EQ(Lista(r.MotivoRejeicaoComando()), QStringLiteral("48|09"));
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("CEP INVÁLIDO|NOSSO NÚMERO DUPLICADO"));
    // Position 78 of the U line feeds both the amount paid and the amount received.
    EXPECT_EQ(r.ValorPago(), Currency(12345) / 100);
    EXPECT_EQ(r.ValorRecebido(), Currency(12345) / 100);
    EXPECT_EQ(r.DataOcorrencia(), EncodeDate(2026, 1, 15)) << "the U before the first T completed nobody";
    EXPECT_EQ(r.DataCredito(), 0);
    const TDOZuTitulo &d = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(d.OcorrenciaOriginal().Tipo(), toRetornoTituloDDARecusadoCIP);
    // For this kind the reason field is not cut in twos: the eight characters stay one entry and
    // the description repeats them.
    EXPECT_EQ(Lista(d.MotivoRejeicaoComando()), QStringLiteral("AB12CD34"));
    EXPECT_EQ(Lista(d.DescricaoMotivoRejeicaoComando()), QStringLiteral("AB12CD34"));
    EXPECT_EQ(Lista(b->ListadeBoletos().GetObject(2)->DescricaoMotivoRejeicaoComando()), QStringLiteral("01 - Outros Motivos"))
        << "a kind without a code does not stop the file";

    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Retorno240({}, "001")); }), QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    // With another document on the slip the same file is refused, until LeCedenteRetorno makes the
    // file's document replace the one held.
    b->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*b, Retorno240({})); }), QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    b->SetLeCedenteRetorno(true);
    LerRetorno(*b, Retorno240({}));
    EXPECT_EQ(UtilBancos::LetrasEDigitos(b->Cedente().CNPJCPF()), QStringLiteral("11222333000181"));
}

// --- CNAB 400

TEST(BancoABCBrasil400, RegistrosOpcionaisNaOrdem)
{
    // One title with guarantor, message and four invoices gives seven records: header, detail,
    // guarantor (5), message (2), two NF-e records (4) and trailer. The indexes below rely on this
    // order.
    auto b = BoletoABC(c400);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"), QStringLiteral("110"));
    TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    a.SetPessoa(pJuridica);
    a.SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    a.SetNomeAvalista(QStringLiteral("Avalista Garantias"));
    a.SetLogradouro(QStringLiteral("Av. São João"));
    a.SetNumero(QStringLiteral("5"));
    a.SetCEP(QStringLiteral("01035-000"));
    a.SetCidade(QStringLiteral("São Paulo"));
    a.SetUF(QStringLiteral("SP"));
    t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento\r\nSegunda linha"));
    NotasFiscais(t, 4);
    // Days of protest without a protest date are enough to fill 392 and 393 with 05.
    t.SetDiasDeProtesto(5);
    t.SetPercentualMulta(2);
    t.SetValorDocumento(Currency(100));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 100), QStringLiteral("01REMESSA01COBRANCA       TRANSMISSAO01       EMPRESA TESTE LTDA            "
                                                   "246ABC BRASIL     251225"));
    const QString &d = l[1];
    // With a guarantor present, 04 and the guarantor's document stand at 2 to 17, not the
    // beneficiary's document.
    EXPECT_EQ(Trecho(d, 1, 73), QStringLiteral("104" "11444777000161") + QStringLiteral("TRANSMISSAO01").leftJustified(20) +
                                    QStringLiteral("SEU-123").leftJustified(25) + QStringLiteral("0000000123" "6"));
    // The fine is a rate with four decimals, as in 240, and the 4 at position 108 comes from
    // portfolio 110.
    EXPECT_EQ(Trecho(d, 90, 110), QStringLiteral("2" "0000000020000" "01" "  " "4" "01"));
    EXPECT_EQ(Trecho(d, 140, 160), QStringLiteral("24600000" "01" "N" "201225" "00" "00"));
    // The guarantor's name is pushed to the right of its 30 characters, unlike the company name in
    // the header.
    EXPECT_EQ(Trecho(d, 352, 394), QStringLiteral("AVALISTA GARANTIAS").rightJustified(30) + QString(10, u' ') + QStringLiteral("05" "0"));
    EXPECT_EQ(Trecho(l[2], 1, 1) + Trecho(l[2], 122, 214), QStringLiteral("5" "04" "11444777000161") +
                                                               QStringLiteral("AV. SAO JOAO 5 ").leftJustified(40) + QString(12, u' ') +
                                                               QStringLiteral("01035000") + QStringLiteral("SAO PAULO").leftJustified(15) +
                                                               QStringLiteral("SP"));
    // The line break splits the message into two places of 69, in capitals and without accents.
    EXPECT_EQ(Trecho(l[3], 1, 140), QStringLiteral("20") + QStringLiteral("NAO RECEBER APOS O VENCIMENTO").leftJustified(69) +
                                        QStringLiteral("SEGUNDA LINHA").leftJustified(69));
    EXPECT_EQ(Trecho(l[4], 1, 16), QStringLiteral("4") + QStringLiteral("NF1").leftJustified(15)) << "the NF-e records keep their case";
    // A record has three slots of 80, that is 15 + 13 + 8 + 44. The fourth invoice opens a second
    // record, whose other two slots hold blanks for the number and zeros for the rest.
    EXPECT_EQ(Trecho(l[5], 2, 241), QStringLiteral("NF4").leftJustified(15) + QStringLiteral("0000000010300" "04122025") +
                                        QString(44, u'4') + (QString(15, u' ') + QString(65, u'0')).repeated(2));
}

TEST(BancoABCBrasil400, CamposDoDetalhe)
{
    // De and Ate are positions in the detail record; a De of -1 sends the row to the message
    // record instead. The two DM rows differ because the kind is looked up as typed: DM becomes
    // 01, while dm is not found and goes as held, in capitals.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"multa_valor_fixo", [](TDOZuTitulo &t) { t.SetValorDocumento(Currency(100)); t.SetPercentualMulta(2); t.SetMultaValorFixo(true); },
         90, 105, "1" "0000000000200" "01"},
        {"sem_multa", [](TDOZuTitulo &) {}, 90, 105, "0" "0000000000000" "00"},
        {"sem_protesto", [](TDOZuTitulo &) {}, 157, 160, "1000"},
        {"protesto_por_data", [](TDOZuTitulo &t) { t.SetDataProtesto(t.Vencimento() + 7); }, 392, 393, "07"},
        {"carteira_121", [](TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("121")); }, 108, 108, "6"},
        {"carteira_112", [](TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("112")); }, 108, 108, "0"},
        {"especie_dm", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DM")); }, 148, 149, "01"},
        {"especie_minuscula", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("dm")); }, 148, 149, "DM"},
        {"especie_chq", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("CHQ")); }, 148, 149, "03"},
        {"informativo", [](TDOZuTitulo &t) {
             t.Mensagem().SetText(QStringLiteral("mensagem"));
             // With both texts present, Informativo takes the first line of the message record and
             // Mensagem does not appear there.
             t.Informativo().SetText(QStringLiteral("informativo")); }, -1, 0, "INFORMATIVO"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        // A new slip per row, so nothing set by one row reaches the next.
        auto b = BoletoABC(c400);
        k.Preparar(Titulo(*b, QStringLiteral("1"), QStringLiteral("110")));
        const QStringList l = Remessa(*b, 400);
        if (k.De < 0)
            EXPECT_EQ(Trecho(l[2], 3, 71).trimmed().toStdString(), k.Esperado);
        else
            EXPECT_EQ(Trecho(l[1], k.De, k.Ate).toStdString(), k.Esperado);
    }
    // A kind outside the table goes as held: one of another width would shift the record.
    auto b = BoletoABC(c400);
    Titulo(*b, QStringLiteral("1"), QStringLiteral("110")).SetEspecieDoc(QStringLiteral("XYZ"));
    EXPECT_TRUE(Mensagem([&] { Remessa(*b, 400); }).contains(QStringLiteral("148 a 149")));
}

TEST(BancoABCBrasil400, Retorno)
{
    // Returning the line before Texto lets the third detail zero its due date with a second Por at
    // 147, which writes over the first.
    const auto Detalhe = [](const char *ACodigo, const char *AMotivos) {
        return TLinha(400).Por(1, "1").Por(2, "02").Por(4, "11222333000181").Por(18, "CED123").Por(38, "SEU-1")
            .Por(63, "0000000123").Por(83, "110").Por(108, "4").Por(109, ACodigo).Por(111, "150126").Por(117, "D1")
            .Por(147, "100126").Por(153, "0000000012345").Por(174, "03").Por(378, AMotivos).Por(386, "160126");
    };
    const QStringList l = {
        TLinha(400).Por(1, "02RETORNO").Por(47, "EMPRESA DO ARQUIVO").Por(77, "246").Por(95, "261225").Texto(),
        Detalhe("03", "480009").Texto(),
        Detalhe("03", "  4800").Texto(),
        Detalhe("02", "480009").Por(147, "000000").Texto(),
        TLinha(400).Por(1, "9").Texto(),
    };
    auto b = BoletoABC(c400);
    LerRetorno(*b, l);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(r.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(r.Carteira(), QStringLiteral("110"));
    EXPECT_EQ(r.CaracTitulo(), tcDescontada);
    // Code 03 reads as CH, while the remittance turns CHQ into 03, so this text does not survive a
    // round trip unchanged.
    EXPECT_EQ(r.EspecieDoc(), QStringLiteral("CH"));
    EXPECT_EQ(r.ValorDocumento(), Currency(12345) / 100);
    EXPECT_EQ(r.DataCredito(), EncodeDate(2026, 1, 16));
    EXPECT_EQ(Lista(r.MotivoRejeicaoComando()), QStringLiteral("48|09"));
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("CEP INVÁLIDO|NOSSO NÚMERO DUPLICADO"));
    // Here a blank pair is kept as a reason, with an empty description, while 00 is dropped; the
    // 240 reader drops both.
    EXPECT_EQ(Lista(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando()), QStringLiteral("  |48"));
    EXPECT_EQ(Lista(b->ListadeBoletos().GetObject(1)->DescricaoMotivoRejeicaoComando()), QStringLiteral("|CEP INVÁLIDO"));
    const TDOZuTitulo &c = *b->ListadeBoletos().GetObject(2);
    EXPECT_EQ(c.MotivoRejeicaoComando().Count(), 0) << "an entry carries no reasons";
    EXPECT_EQ(c.Vencimento(), 0);

    // The code in the file must match the slip's, apart from the padding, since CED123 passed
    // above; the message shows the field with its padding. LeCedenteRetorno lifts the check and
    // takes the file's code.
    auto d = BoletoABC(c400);
    d->Cedente().SetCodigoCedente(QStringLiteral("OUTRO"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*d, l); }),
              QStringLiteral("O Código de cedente do arquivo CED123               não é o mesmo do componente OUTRO."));
    d->SetLeCedenteRetorno(true);
    LerRetorno(*d, l);
    EXPECT_EQ(d->Cedente().CodigoCedente().trimmed(), QStringLiteral("CED123"));
    // A collection kind that is no digit stops the file.
    QStringList lRuim = l;
    // Index 107 is position 108 of the line.
    lRuim[1].replace(107, 1, u'X');
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*d, lRuim); }).contains(QStringLiteral("not a valid integer")));
    // A header on its own is refused too, even with the beneficiary check lifted.
    EXPECT_FALSE(Mensagem([&] { LerRetorno(*d, {l[0]}); }).isEmpty());
}

}  // namespace
