// Banco Votorantim: digit, barcode and printed fields, the code tables, the CNAB 400 remittance
// and its return; CNAB 240 refused.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoVotorantim.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the entries with a bar, so a single comparison checks their number, order and text at
// once. An empty list gives an empty string.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Adds the two codes this bank's layouts need on top of the common test assignor: the ten-digit
// agreement goes into the bar code and the remittance detail, and the assignor code 998877 is
// matched against the return header.
std::unique_ptr<TDOZuBoleto> BoletoVotorantim()
{
    auto b = Boleto(cobBancoVotorantim, c400);
    b->Cedente().SetConvenio(QStringLiteral("1122334455"));
    b->Cedente().SetCodigoCedente(QStringLiteral("998877"));
    return b;
}

// The document number repeats the title number, which is why "123" turns up in several places of
// the remittance detail. The title stays in the boleto's list, so repeated calls on one boleto add
// up.
TDOZuTitulo &TituloVotorantim(TDOZuBoleto &b, const QString &ANumero)
{
    TDOZuTitulo &t = Titulo(b, ANumero, QStringLiteral("101"));
    t.SetNumeroDocumento(ANumero);
    return t;
}

// Worked out by hand, módulo 11 with weights 2 to 9 over the ten digits: 0000000000 leaves 0,
// digit "1"; 0000000006 sums 12, remainder 1, digit "0"; 0000000011 sums 5, digit 6.
TEST(BancoVotorantim, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoVotorantim();
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"0", "1"}, {"6", "0"}, {"11", "6"}};
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = TituloVotorantim(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    TDOZuTitulo &t = TituloVotorantim(*b, QStringLiteral("0123456789"));
    // The printed number drops the first of the ten characters and carries no check digit.
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("123456789"));
    // The agency is zero-filled to five digits and followed by the account with its digit. The
    // assignor code 998877 plays no part here.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("01234 / 130001234"));
    QString lCodigo = b->Banco().MontarCodigoBarras(t);
    // The offsets used below hold only for a full 44-digit code, so a wrong length ends the test
    // here.
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("6559")));
    // The free field starts at offset 19, after bank, currency, check digit, due factor and value.
    // Its 25 digits are the agreement (10), "500", the number (10) and "00".
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("1122334455" "500" "0123456789" "00"));
    // With a first digit other than zero, the dropped character shows: 9876543210 prints as
    // 876543210, and the bar code zero-fills those nine digits back to ten. The number begins at
    // offset 32, which is 19 + 10 + 3.
    t.SetNossoNumero(QStringLiteral("9876543210"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("876543210"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(32, 10), QStringLiteral("0876543210"));
}

TEST(BancoVotorantim, Tabelas)
{
    auto b = BoletoVotorantim();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    // Codes 18 and 24 are read as the same type, while the way back gives 24. Code 18 belongs to
    // another type when written, so reading and writing are not mirror images here.
    EXPECT_EQ(k.CodOcorrenciaToTipo(18), toRetornoConfAlteracaoDiasBaixaAutomatica);
    EXPECT_EQ(k.CodOcorrenciaToTipo(24), toRetornoConfAlteracaoDiasBaixaAutomatica);
    // A code outside the table becomes the "other" type, and that type is written as 02. An
    // unknown code therefore does not survive a round trip: 99 comes back as 02.
    EXPECT_EQ(k.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoConfAlteracaoDiasBaixaAutomatica), QStringLiteral("24"));
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica), QStringLiteral("18"));
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QStringLiteral("02"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoOutrasOcorrencias), QStringLiteral("02-ENTRADA CONFIRMADA"));
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(6), toRemessaAlterarVencimento);
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(18), toRemessaCancelarInstrucaoProtestoBaixa);
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 5), QStringLiteral("005-CEP NÃO NUMÉRICO OU INVALIDO"));
    // A reason missing from the rejection table keeps its number, padded to three digits, with a
    // general text. Under a settlement the same reason 5 gives an empty string.
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 6), QStringLiteral("006 - Outros Motivos"));
    EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 5), QString());
    TStringList l;
    // Lambdas have distinct types, so std::function gives the three calls a common one and lets
    // the loop check that they raise the same message.
    for (const auto &lAcao : std::initializer_list<std::function<void()>>{
             [&] { k.GerarRegistroHeader240(1); }, [&] { k.GerarRegistroTrailler240(l); }, [&] { k.LerRetorno240(l); }})
        EXPECT_EQ(Mensagem(lAcao), QStringLiteral("CNAB 240 não implementado."));
}

TEST(BancoVotorantim400, Remessa)
{
    auto b = BoletoVotorantim();
    // The first title fills interest, protest days and an occurrence of its own. The second leaves
    // those alone and sets a discount and an unknown species, so the two lines show both the
    // filled and the default fields.
    TDOZuTitulo &t1 = TituloVotorantim(*b, QStringLiteral("123"));
    t1.SetEspecieDoc(QStringLiteral("DS"));
    t1.SetValorMoraJuros(1.25);
    t1.SetDiasDeProtesto(5);
    t1.OcorrenciaOriginal().SetTipo(toRemessaProrrogarVencimento);
    TDOZuTitulo &t2 = TituloVotorantim(*b, QStringLiteral("2"));
    t2.SetEspecieDoc(QStringLiteral("XX"));
    t2.SetValorDesconto(Currency(3));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    const QStringList l = Remessa(*b, 400);
    // One header, two details and one trailer; the sequence at 395-400 runs through all four,
    // starting at 1 on the header.
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 105).toStdString(),
              (QStringLiteral("01REMESSA01COBRANCA       ") + QString(20, u' ') + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) +
               QStringLiteral("655" "BANCO VOTORANTIM S/A" "251225")).toStdString());
    EXPECT_EQ(Trecho(l[0], 390, 394), QStringLiteral("CL" "003"));
    const QString &d = l[1];
    // Read from the left: record type and CNPJ, agreement at 20, the title number at 38 and again
    // zero-filled at 63, portfolio at 73, occurrence 06 at 76, document number at 78, due date at
    // 88, and 150.75 in cents at 94. Species DS becomes 08 at 115.
    EXPECT_EQ(Trecho(d, 1, 127).toStdString(),
              (QStringLiteral("102" "11222333000181" "00" "1122334455") + QString(8, u' ') + QStringLiteral("123").rightJustified(25) +
               QStringLiteral("0000000123" "101" "06" "0000000123" "100126" "0000000015075" "655" "01234" "08" "N" "201225" "00" "00"))
                  .toStdString());
    // Interest of 1.25 is written in cents over thirteen digits; with no discount on this title,
    // the date that follows is zeros.
    EXPECT_EQ(Trecho(d, 138, 156), QStringLiteral("0000000000125" "000000"));
    // The eleven-digit CPF is zero-filled to the fourteen places a CNPJ would take, with the
    // person type 01 before it.
    EXPECT_EQ(Trecho(d, 196, 211), QStringLiteral("01" "00012345678909"));
    EXPECT_EQ(Trecho(d, 212, 328).toStdString(), (QStringLiteral("Maria da Silva").leftJustified(40) + QStringLiteral("Rua A 10").leftJustified(37) +
                                                  QString(3, u' ') + QStringLiteral("Centro").leftJustified(12) + QStringLiteral("01310100") +
                                                  QStringLiteral("Sao Paulo").leftJustified(15) + QStringLiteral("SP")).toStdString())
        << "the record keeps its case; the CEP goes as its eight digits";
    // The five protest days are at 375-376, after the repeated due date.
    EXPECT_EQ(Trecho(d, 369, 377), QStringLiteral("100126" "05" "0"));
    EXPECT_EQ(Trecho(l[2], 115, 116), QStringLiteral("01")) << "a species outside the list";
    EXPECT_EQ(Trecho(l[2], 151, 169), QStringLiteral("050126" "0000000000300"));
    EXPECT_EQ(Trecho(l[3], 1, 394), QStringLiteral("9") + QString(393, u' '));
    // The same boleto, switched to the other layout, must raise the error instead of giving any
    // bytes.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("CNAB 240 não implementado."));
}

// Thirty titles varied in interest, discount, protest, species and guarantor, against the golden file.
TEST(BancoVotorantim400, RemessaDeReferencia)
{
    auto b = BoletoVotorantim();
    // The conditions overlap on purpose of coverage: title 26 has interest, discount, protest and
    // guarantor together, while title 0 has none of them. Changing a modulus changes the bytes and
    // so calls for a new golden file.
    for (int i = 0; i < 30; ++i) {
        TDOZuTitulo &t = TituloVotorantim(*b, QString::number(i + 1));
        // Due dates run from 10/01/2026 to 08/02/2026, crossing a month end, and values from 10.00
        // to 20.73.
        t.SetVencimento(EncodeDate(2026, 1, 10) + i);
        t.SetValorDocumento(Currency(1000 + i * 37) / 100);
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        if (i % 5 == 1) {
            t.SetValorDesconto(Currency(1));
            t.SetDataDesconto(EncodeDate(2026, 1, 5));
        }
        if (i % 6 == 2)
            t.SetDiasDeProtesto(5);
        t.SetEspecieDoc(i % 3 == 0 ? QStringLiteral("DM") : i % 3 == 1 ? QStringLiteral("DS") : QStringLiteral("CC"));
        t.Sacado().SetPessoa(i % 8 == 5 ? pJuridica : pFisica);
        // The accented letter brings the character encoding into the byte comparison.
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        if (i % 10 == 6)
            t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista Garantias SA"));
    }
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("655-votorantim-cnab400.rem"), Bytes(*b, 7));
}

// Wraps the given details in a header and a trailer. Columns count from 1: assignor code at 27,
// bank at 77, file date at 100, file number at 395. An empty list gives a return without titles,
// enough for the header checks.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "0000998877").Por(77, "655").Por(100, "261225").Por(395, "000042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// The amounts all differ, so a field read from the wrong column shows up as a wrong value. The
// reasons at 367 are four pairs of digits; the default "00000000" holds no reason.
QString Detalhe(const char *AOcorrencia, const char *AMotivos = "00000000")
{
    return TLinha(400).Por(1, "102" "11444777000161").Por(38, "SEU-1").Por(63, "0000000123").Por(99, "21")
        .Por(101, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075")
        .Por(174, "08").Por(176, "0000000000250").Por(189, "0000000000120").Por(215, "0000000000440")
        .Por(228, "0000000000330").Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110")
        .Por(280, "0000000000090").Por(296, "150126").Por(367, AMotivos);
}

TEST(BancoVotorantim400, Retorno)
{
    auto b = BoletoVotorantim();
    // Both details carry the same reasons, so the occurrence alone explains why the first title
    // keeps them and the second does not. The "00" pairs are skipped: "00050000" leaves just "05".
    LerRetorno(*b, Retorno({Detalhe("03", "00050000"), Detalhe("06", "00050000")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("05"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("005-CEP NÃO NUMÉRICO OU INVALIDO"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("021")) << "two characters read, three kept by the title";
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DS"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorPago(), Currency(15185) / 100);
    // The expenses come from column 189, the paid value from 254 and the interest from 267.
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(120) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando().Count(), 0) << "reasons under 03 and 16 only";

    auto c = BoletoVotorantim();
    c->Cedente().SetCodigoCedente(QStringLiteral("111"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*c, Retorno({})); }), QStringLiteral("Código do Cedente do arquivo inválido 0000998877"));
    // With this flag on, the mismatch that was just refused is accepted and the assignor is taken
    // from the file. A detail is needed here because the CNPJ stands in the detail line, not in
    // the header built above.
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({Detalhe("02")}));
    EXPECT_EQ(UtilBancos::SoDigitos(c->Cedente().CNPJCPF()), QStringLiteral("11444777000161"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    // Offset 76 is column 77, the bank code. QString counts from 0, the layout from 1.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do Banco Votorantim");
}

}  // namespace
