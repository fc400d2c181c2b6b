// Sofisa on the Santander layout: numbers, the CNAB 400 remittance (the NF-e detail of 444
// characters among them), the return read from lines filled from a remittance, and the
// code tables that refuse what they do not know.
#include <gtest/gtest.h>

#include <QBuffer>

#include "CnabArquivoTeste.h"
#include "TBoletoTeste.h"
#include "Exception.h"
#include "Windows1252.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/bancos/DOZuBancoSofisaSantander.h"
#include "boleto/LayoutsCnab.h"

namespace {

using namespace CnabArquivoTeste;

// Builds a new Sofisa boleto from fixed assignor data on each call. The return test calls it
// twice, once to write and once to read, so the reader starts with no titles from the writer. The
// values come back in the expectations: agency 1234 with digit 5, assignor code 7654321 and
// transmission code TRANS01.
std::unique_ptr<TDOZuBoleto> BoletoSofisa()
{
    return BoletoDeTeste(cobBancoSofisaSantander, {"1234", "5", "98765", "1", "7654321", "TRANS01", "101"});
}

// Creates the title inside the list of the boleto, so a remittance written later from b includes
// it with no further step. The number also forms the document and the SEU- reference, which keeps
// two titles of one test apart.
TDOZuTitulo &Titulo(TDOZuBoleto &b, const QString &ANumero, const QString &ACarteira = "101")
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANumero);
    t.SetNumeroDocumento(QStringLiteral("NF-") + ANumero);
    t.SetSeuNumero(QStringLiteral("SEU-") + ANumero);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    // Dividing a whole Currency gives exactly 200.50, with no binary fraction from a double
    // literal.
    t.SetValorDocumento(Currency(20050) / 100);
    t.Sacado().SetPessoa(pJuridica);
    t.Sacado().SetNomeSacado(QStringLiteral("Cliente Ltda"));
    t.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    return t;
}

// The lines of a remittance: each ends with CR LF and has 400 characters, or 444 when it
// is a detail with an invoice key.
QStringList Remessa(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(1, &lBuffer);
    // The CR LF after the last record leaves one empty piece at the end of the split. It is
    // checked and then dropped, so the size of the list equals the number of records.
    QStringList l = FromWindows1252(lBuffer.data()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(l.last().isEmpty());
    l.removeLast();
    for (const QString &s : l)
        EXPECT_TRUE(s.size() == 400 || (s.size() == 444 && s.startsWith(u'1'))) << s.size();
    return l;
}

using BoletoTeste::Mensagem;

TEST(BancoSofisa, NumerosECampos)
{
    auto b = BoletoSofisa();
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("000000000123"));
    // The portfolio set as 101 is held with four digits, while the barcode below carries three.
    EXPECT_EQ(t.Carteira(), QStringLiteral("0101"));
    // The digit agrees with modulo 11 and weights 2, 3, 4 from the right: 3·2 + 2·3 + 1·4 = 16,
    // remainder 5, and 11 − 5 = 6.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("000000000123 6"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/7654321"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    EXPECT_EQ(lBarras.left(4), QStringLiteral("0339"));
    // The free field is the last 25 of the 44 digits: a fixed 9, seven of assignor code, twelve of
    // number plus its digit, a 0 and the portfolio (1 + 7 + 13 + 1 + 3).
    EXPECT_EQ(lBarras.mid(19), QStringLiteral("9" "7654321" "0000000001236" "0" "101"));
    // Without an agency digit the printed field drops the agency altogether and shows the assignor
    // code alone.
    b->Cedente().SetAgenciaDigito(QString());
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("7654321"));
}

TEST(BancoSofisa400, DetalhesNFeMensagensEProtesto)
{
    auto b = BoletoSofisa();
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"), QStringLiteral("102"));
    // This title has a protest date but no first instruction, so the line gets 06 at 157 and the
    // ten days between due date and protest at 392.
    t1.SetDataProtesto(t1.Vencimento() + 10);
    t1.SetPercentualMulta(2);
    // Each text line takes 69 columns of the message record, starting at column 3. The third
    // therefore starts at 3 + 2·69 = 141, and blanks begin at 210.
    t1.Mensagem().SetText(QStringLiteral("um\r\ndois\r\ntres"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    // An instruction already set wins over the protest date: this title goes out with 02, although
    // it has the same ten days as the first.
    t2.SetInstrucao1(QStringLiteral("02"));
    t2.SetDataProtesto(t2.Vencimento() + 10);
    // The flag changes the scale of the fine in the same thirteen columns. A percentage has four
    // decimals, so 2 becomes 20000; a fixed amount has two, so 15.5 becomes 1550.
    t2.SetMultaValorFixo(true);
    t2.SetPercentualMulta(15.5);
    TDOZuDadosNFe *lNFe = t2.CriarNFeNaLista();
    lNFe->SetChaveNFe(QStringLiteral("35251211222333000181550010000001231000001234"));

    const QStringList l = Remessa(*b);
    ASSERT_EQ(l.size(), 5) << "header, detail and message, NF-e detail, trailer";
    EXPECT_EQ(Trecho(l[0], 27, 46), QStringLiteral("TRANS01             "));
    // The header carries 637, while the barcode and column 140 of the detail carry 033.
    EXPECT_EQ(Trecho(l[0], 77, 94), QStringLiteral("637BANCO SOFISA SA"));
    const QString &d1 = l[1];
    EXPECT_EQ(d1.size(), 400);
    // Eleven zeros come first, then the twelve-digit number and its digit. The return test relies
    // on these columns when it copies the number from 75 to 85.
    EXPECT_EQ(Trecho(d1, 63, 86), QStringLiteral("00000000000" "000000000001" "9"));
    EXPECT_EQ(Trecho(d1, 90, 105), QStringLiteral("2" "0000000020000" "00"));
    EXPECT_EQ(Trecho(d1, 108, 110), QStringLiteral("501"));
    // The document was set as NF-1; the hyphen is gone from the line.
    EXPECT_EQ(Trecho(d1, 111, 120), QStringLiteral("NF1       "));
    EXPECT_EQ(Trecho(d1, 140, 150), QStringLiteral("033" "12345" "01N"));
    EXPECT_EQ(Trecho(d1, 157, 160), QStringLiteral("0600"));
    EXPECT_EQ(Trecho(d1, 352, 381).trimmed(), QStringLiteral("EMPRESA TESTE LTDA"));
    EXPECT_EQ(Trecho(d1, 392, 394), QStringLiteral("100"));
    EXPECT_EQ(t1.Instrucao1(), QString()) << "the derived instruction goes to the line only";
    EXPECT_EQ(Trecho(l[2], 1, 5), QStringLiteral("20UM "));
    EXPECT_EQ(Trecho(l[2], 141, 144), QStringLiteral("TRES"));
    EXPECT_EQ(Trecho(l[2], 210, 394), QString(185, u' '));
    const QString &d2 = l[3];
    EXPECT_EQ(d2.size(), 444);
    EXPECT_EQ(Trecho(d2, 90, 103), QStringLiteral("2" "0000000001550"));
    EXPECT_EQ(Trecho(d2, 108, 108), QStringLiteral("4"));
    EXPECT_EQ(Trecho(d2, 143, 147), QStringLiteral("00000"));
    EXPECT_EQ(Trecho(d2, 157, 160), QStringLiteral("0200"));
    EXPECT_EQ(Trecho(d2, 401, 444), QStringLiteral("35251211222333000181550010000001231000001234"));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0')) << "consecutive sequences";
    EXPECT_EQ(l[4].left(1), QStringLiteral("9"));
}

TEST(BancoSofisa, Cnab240Recusado)
{
    auto b = BoletoSofisa();
    // The layout is changed after the boleto is built, and both the writer and the occurrence
    // table must refuse it with an exception instead of falling back to CNAB 400.
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("1"));
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    EXPECT_EQ(Mensagem([&] { b->GerarRemessaStream(1, &lBuffer); }), QStringLiteral("Não permitido para o layout deste banco."));
    EXPECT_EQ(Mensagem([&] { b->Banco().CodOcorrenciaToTipo(2); }),
              QStringLiteral("Código de ocorrência não implementado para c240!"));
}

TEST(BancoSofisaRetorno, IdaEVoltaMotivosEOcorrenciasDesconhecidas)
{
    auto b = BoletoSofisa();
    Titulo(*b, QStringLiteral("1"));
    Titulo(*b, QStringLiteral("55555")).SetVencimento(EncodeDate(2026, 5, 31));
    const QStringList r = Remessa(*b);
    QStringList lRetorno;
    lRetorno << TLinha(400).Por(1, "02RETORNO01COBRANCA").Por(47, "EMPRESA TESTE LTDA").Por(77, "637")
                    .Por(95, "261225");
    // One code for each detail, in order: 16 is in the table and 77 is not. The array must grow if
    // the test gains a title, because n indexes it without a check.
    const char *kOcorrencias[] = {"16", "77"};
    int n = 0;
    for (const QString &d : r) {
        if (!d.startsWith(u'1'))
            continue;
        // Moves each field from its remittance column to its return column. The return has eleven
        // digits for the number, so the first of the twelve is left out (75 to 85) and the reader
        // must restore it. The reasons are read in pairs: AA is kept, 00 ends the list and JK is
        // not reached.
        lRetorno << TLinha(400).Por(1, Trecho(d, 1, 17)).Por(38, Trecho(d, 38, 62)).Por(63, Trecho(d, 75, 85))
                        .Por(108, "4").Por(109, kOcorrencias[n++]).Por(111, "020126").Por(117, Trecho(d, 111, 120))
                        .Por(147, Trecho(d, 121, 126)).Por(153, Trecho(d, 127, 139)).Por(169, "12345")
                        .Por(174, "02").Por(254, Trecho(d, 127, 139)).Por(378, "AA00JK");
    }
    lRetorno << TLinha(400).Por(1, "9");
    // A second boleto does the reading, so the values compared below can come from the lines
    // alone, not from the titles that produced them.
    auto lLeitor = BoletoSofisa();
    QBuffer lBuffer;
    lBuffer.setData(Arquivo(lRetorno));
    lBuffer.open(QIODevice::ReadOnly);
    lLeitor->LerRetorno(&lBuffer);
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TDOZuTitulo &e = *b->ListadeBoletos()[i];
        const TDOZuTitulo &t = *lLeitor->ListadeBoletos()[i];
        EXPECT_EQ(t.NossoNumero(), e.NossoNumero());
        EXPECT_EQ(t.ValorDocumento(), e.ValorDocumento());
        EXPECT_EQ(t.Vencimento(), e.Vencimento());
        EXPECT_EQ(t.EspecieDoc(), QStringLiteral("NP"));
        EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 1) << "reasons stop at the first 00";
    }
    const TDOZuTitulo &t1 = *lLeitor->ListadeBoletos()[0];
    EXPECT_EQ(t1.OcorrenciaOriginal().Tipo(), toRetornoInstrucaoRejeitada);
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando().Strings(0), QStringLiteral("AA Serviço de cobrança inválido"));
    const TDOZuTitulo &t2 = *lLeitor->ListadeBoletos()[1];
    EXPECT_EQ(t2.OcorrenciaOriginal().Tipo(), toRetornoOutrasOcorrencias);
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando().Strings(0), QString()) << "no list for that occurrence";
    EXPECT_EQ(Mensagem([&] { lLeitor->Banco().TipoOcorrenciaToCod(toRetornoOutrasOcorrencias); }),
              QStringLiteral("Código de tipo de ocorrência identerminado!"));
    EXPECT_EQ(lLeitor->Cedente().Conta(), b->Cedente().Conta()) << "the assignor is changed only under LeCedenteRetorno";
}

TEST(BancoSofisaTabelas, CodigosDescricoesEMotivos)
{
    auto b = BoletoSofisa();
    TDOZuBanco &f = b->Banco();
    TDOZuBancoClass &k = f.BancoClass();
    EXPECT_EQ(f.CodOcorrenciaToTipo(10), toRetornoLiquidado);
    // The table is not one to one: code 10 reads as settled, but settled goes back as 06.
    EXPECT_EQ(f.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(f.TipoOcorrenciaToDescricao(toRetornoDebitoTarifas), QStringLiteral("Débito de Tarifas/Custas – Correspondentes"));
    EXPECT_EQ(f.CodOcorrenciaToTipoRemessa(98), toRemessaNaoProtestar);
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("06")),
              QStringLiteral("06 Solicitação de baixa para título não registrado no sistema"));
    // An unknown reason gives a fixed text, not an exception. Reasons are passed as strings
    // because they may contain letters.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoBaixaRejeitada, QStringLiteral("B2")),
              QStringLiteral("?? Código de motivo não reconhecido!"));
    for (const TLayoutCnabBoleto *l : {&k.LayoutCnab400(), &TDOZuBancoSofisaSantander::LayoutNFe400()})
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
}

}  // namespace
