// Credisan: the digit ("X" for remainder 10), the free field and printed fields, the code
// tables, the file names, the CNAB 400 remittance with its refusals, and the return.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoCredisan.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the items with bars so that a whole list is compared at once; an empty item still shows as
// a gap between bars.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// A CNAB 400 boleto whose account, agreement and modality all differ, so that a field taken from
// the wrong property shows up in the expected lines. The caller owns the result; titles returned
// by reference are reached through it and must not outlive it.
std::unique_ptr<TDOZuBoleto> BoletoCredisan()
{
    auto b = Boleto(cobBancoCredisan, c400);
    b->Cedente().SetConta(QStringLiteral("0012345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    b->Cedente().SetConvenio(QStringLiteral("654321"));
    b->Cedente().SetModalidade(QStringLiteral("02"));
    return b;
}

// The percentage fine code is set on every title because the remittance refuses a fixed-value
// fine; a test that wants that refusal changes the code afterwards.
TDOZuTitulo &TituloCredisan(TDOZuBoleto &b, const QString &ANumero)
{
    TDOZuTitulo &t = Titulo(b, ANumero, QStringLiteral("1"));
    t.SetCodigoMulta(cmPercentual);
    return t;
}

// Worked out by hand, weights 9, 8, 7 ... from the right, the remainder itself: 0000006 gives 54,
// remainder 10, "X"; 0000014 gives 36 + 8 = 44, remainder 0; 0000123 gives 27 + 16 + 7 = 50, 6.
TEST(BancoCredisan, DigitoCodigoDeBarrasECampos)
{
    auto b = BoletoCredisan();
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"6", "X"}, {"14", "0"}, {"123", "6"}};
    // The titles stay in the boleto after each turn, which is why the one numbered 123 can be
    // fetched below at index 2.
    for (const TCaso &k : kCasos) {
        TDOZuTitulo &t = TituloCredisan(*b, QString::fromLatin1(k.Numero));
        EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito) << k.Numero;
    }
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(2);
    t.SetParcela(2);
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("01 / 0000123-6"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("1234-5/12345-6"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    EXPECT_TRUE(lCodigo.startsWith(QStringLiteral("0899")));
    // Free field of 25 digits: 1, agency 1234, modality 02, account in seven places, number in
    // eight without its check digit, and the instalment in three, 2 becoming 002.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("1" "1234" "02" "0012345" "00000123" "002"));
}

// Checks the lookups in both directions, including values without an entry, and that CNAB 240 is
// refused by the single methods as well as by a whole remittance.
TEST(BancoCredisan, Tabelas)
{
    auto b = BoletoCredisan();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    EXPECT_EQ(k.CodOcorrenciaToTipo(3), toRetornoComandoRecusado);
    // A return code without an entry gives the "none" type instead of raising.
    EXPECT_EQ(k.CodOcorrenciaToTipo(7), toTipoOcorrenciaNenhum);
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoDebitoCustasAntecipadas), QStringLiteral("98"));
    // A type without a code gives an empty text, and so does its description below; Qt compares
    // null and empty strings as equal.
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoProtestado), QString());
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoLiquidado), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoProtestado), QString());
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(34), toRemessaBaixaporPagtoDiretoCedente);
    // On the remittance side 35 comes back as a plain registration, not as "none".
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(35), toRemessaRegistrar);
    EXPECT_EQ(Mensagem([&] { k.GerarRegistroHeader240(1); }), QStringLiteral("Não permitido para o layout deste banco."));
    TStringList l;
    EXPECT_EQ(Mensagem([&] { k.LerRetorno240(l); }), QStringLiteral("Não permitido para o layout deste banco."));
    // The layout can be changed on an existing boleto, so the refusal has to come when the file is
    // generated, not when the object is set up.
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("1"));
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("Não permitido para o layout deste banco.")) << "before any line";
}

// Two titles are set up to differ in what competes for the same columns: the first has both a
// message and a guarantor, the second a guarantor alone. Later parts of the test change who
// numbers the titles and try the refused interest and fine settings.
TEST(BancoCredisan400, Remessa)
{
    auto b = BoletoCredisan();
    TDOZuTitulo &t1 = TituloCredisan(*b, QStringLiteral("123"));
    t1.SetValorMoraJuros(2);
    t1.SetCodigoMoraJuros(cjTaxaMensal);
    t1.SetPercentualMulta(2);
    // A document kind outside the bank's table; it comes out as "00" in columns 148 and 149.
    t1.SetEspecieDoc(QStringLiteral("XX"));
    t1.Mensagem().SetText(QStringLiteral("pagar até o dia"));
    t1.Sacado().SacadoAvalista().SetPessoa(pJuridica);
    t1.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista"));
    t1.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161"));
    t1.SetDiasDeProtesto(5);
    TDOZuTitulo &t2 = TituloCredisan(*b, QStringLiteral("6"));
    t2.Sacado().SacadoAvalista().SetPessoa(pFisica);
    t2.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("José da Silva Sauro Pereira"));
    t2.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("12345678909"));
    t2.SetValorDesconto(Currency(2));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    const QStringList l = Remessa(*b, 400);
    // Header, one detail for each of the two titles, and trailer.
    ASSERT_EQ(l.size(), 4);
    // Columns 395 to 400 number the lines from 000001, header and trailer included.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    EXPECT_EQ(Trecho(l[0], 1, 107).toStdString(),
              (QStringLiteral("01REMESSA01COBRANÇA       1234" "5" "00012345" "6" "654321") + QStringLiteral("CREDISANCED").leftJustified(30) +
               QStringLiteral("089") + QStringLiteral("CREDISANCED").leftJustified(15) + QStringLiteral("251225" "0000003")).toStdString());
    const QString &d = l[1];
    // The account is widened to eight places here, against seven in the bar code, and the number
    // to eleven, with its digit 6 in column 74.
    EXPECT_EQ(Trecho(d, 1, 110).toStdString(),
              (QStringLiteral("102" "11222333000181" "1234" "5" "00012345" "6" "654321") + QStringLiteral("SEU-123").leftJustified(25) +
               QStringLiteral("00000000123" "6" "01" "00" "   " "A" "109" "000" "0" "00000" "0" "000000") + QString(5, u' ') +
               QStringLiteral("01" "01")).toStdString());
    // Interest and fine are rates with four decimals, so 2 is written 020000; without a discount
    // its date is six zeros.
    EXPECT_EQ(Trecho(d, 111, 179).toStdString(),
              (QStringLiteral("D123      " "100126" "0000000015075" "089" "1234" "0" "00" "N" "201225" "00" "00" "020000" "020000" " " "000000")).toStdString());
    // The 77 columns split into 37 for the address, 15 for the district, 8 for the postal code, 15
    // for the city and 2 for the state.
    EXPECT_EQ(Trecho(d, 275, 351).toStdString(), (QStringLiteral("Rua A, 10, ").leftJustified(37) + QStringLiteral("Centro").leftJustified(15) +
                                                  QStringLiteral("01310100") + QStringLiteral("Sao Paulo").leftJustified(15) + QStringLiteral("SP")).toStdString());
    // Message and guarantor share columns 352 to 391, and the message wins; the five protest days
    // follow as "05" in 392 and 393.
    EXPECT_EQ(Trecho(d, 352, 394), QStringLiteral("pagar até o dia").leftJustified(40) + QStringLiteral("05 ")) << "the message over the guarantor";
    const QString &e = l[2];
    EXPECT_EQ(Trecho(e, 63, 74), QStringLiteral("00000000006" "X"));
    EXPECT_EQ(Trecho(e, 174, 179), QStringLiteral("050126"));
    // The guarantor's name is cut to 25 characters so that " CPF" and eleven digits end exactly at
    // column 391: 25 + 4 + 11 = 40.
    EXPECT_EQ(Trecho(e, 352, 391), QStringLiteral("José da Silva Sauro Pereira").left(25) + QStringLiteral(" CPF12345678909"));
    // The bank numbering the titles: zeros, a blank digit and code 112.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    // With the beneficiary issuing, the same columns held 00000000123, digit 6 and code 109.
    EXPECT_EQ(Trecho(Remessa(*b, 400)[1], 63, 85), QStringLiteral("00000000000" " " "01" "00" "   " "A" "112"));

    // Each row changes one setting of an otherwise accepted title, so the message can be traced to
    // that setting.
    struct TRecusa {
        std::function<void(TDOZuTitulo &)> Mudar;
        const char *Mensagem;
    } const kRecusas[] = {
        {[](TDOZuTitulo &t) { t.SetCodigoMoraJuros(cjValorDia); }, "Permitido somente Taxa Juros Mensal"},
        {[](TDOZuTitulo &t) { t.SetCodigoMulta(cmValorFixo); }, "Permitido somente Taxa (Percentual) Multa Mensal"},
        {[](TDOZuTitulo &t) { t.SetMultaValorFixo(true); }, "Permitido somente Taxa Multa Mensal"},
    };
    for (const TRecusa &r : kRecusas) {
        // A new boleto for each row keeps the refused title of one row out of the next.
        auto c = BoletoCredisan();
        // The change comes after TituloCredisan, so it overrides the percentage code that the
        // helper sets.
        r.Mudar(TituloCredisan(*c, QStringLiteral("5")));
        EXPECT_EQ(Mensagem([&] { Bytes(*c); }).toStdString(), r.Mensagem);
    }
}

// Thirty titles varied in interest, fine, discount, protest, messages and guarantor, against the
// golden file.
TEST(BancoCredisan400, RemessaDeReferencia)
{
    // The moduli below are mixed so that features meet in some titles: i = 26 has a discount,
    // protest days and a guarantor together. Messages fall on i = 3, 10, 17 and 24 and guarantors
    // on 6, 16 and 26, so they do not meet here; the Remessa test covers that pair. A change to
    // any value or modulus calls for a new golden file.
    auto b = BoletoCredisan();
    for (int i = 0; i < 30; ++i) {
        // Numbers start at 1 while the texts below use i from 0.
        TDOZuTitulo &t = TituloCredisan(*b, QString::number(i + 1));
        t.SetSeuNumero(QStringLiteral("SEU-") + QString::number(i).rightJustified(8, u'0'));
        t.SetNumeroDocumento(QStringLiteral("DOC") + QString::number(i).rightJustified(7, u'0'));
        // One day later for each title, from 10 January to 8 February 2026, which takes the due
        // date across a month end.
        t.SetVencimento(EncodeDate(2026, 1, 10) + i);
        // Built from whole cents, so no binary fraction is involved: i = 0 gives 10.00, i = 1
        // gives 10.37 and i = 29 gives 20.73.
        t.SetValorDocumento(Currency(1000 + i * 37) / 100);
        // An exempt title carries a rate of 0 and a monthly one a rate of 1; a daily value would
        // be refused.
        t.SetCodigoMoraJuros(i % 3 ? cjTaxaMensal : cjIsento);
        t.SetValorMoraJuros(i % 3 ? 1 : 0);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        if (i % 5 == 1) {
            t.SetValorDesconto(Currency(1));
            t.SetDataDesconto(EncodeDate(2026, 1, 5));
        }
        if (i % 6 == 2)
            t.SetDiasDeProtesto(5);
        // The line break inside the message is deliberate: a fixed-width record must stay one
        // line, and the golden file pins how the two lines are written.
        if (i % 7 == 3)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento\r\nSegunda linha"));
        t.SetEspecieDoc(i % 2 ? QStringLiteral("DM") : QStringLiteral("DS"));
        t.Sacado().SetPessoa(i % 8 == 5 ? pJuridica : pFisica);
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        if (i % 10 == 6) {
            t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
            t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista Garantias SA"));
            t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161"));
        }
    }
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("089-credisan-cnab400.rem"), Bytes(*b, 7));
}

// The name is made of account, digit and day, with a two-digit counter once that name exists. The
// remittance number passed to GerarRemessa is not part of it, so files of one day are told apart
// by the counter alone.
TEST(BancoCredisan400, NomeDoArquivo)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    auto b = BoletoCredisan();
    // The name carries the date, so the clock is fixed; with the real one the expected names would
    // change each day.
    b->Agora = [] { return EncodeDateTime(2026, 12, 16, 9, 0, 0, 0); };
    b->SetDirArqRemessa(lPasta.path());
    TituloCredisan(*b, QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(1)).fileName(), QStringLiteral("000012345" "6" "16122026" ".REM"));
    // The plain name was taken by the call above, so the counter starts at 01.
    EXPECT_EQ(QFileInfo(b->GerarRemessa(2)).fileName(), QStringLiteral("000012345616122026" "01" ".REM"));
    // Files 02 to 99 are created empty by hand; with the plain name and 01 already there, no
    // two-digit counter is left. Their existence is enough to block a name.
    for (int n = 2; n <= 99; ++n) {
        QFile f(QDir(lPasta.path()).filePath(QStringLiteral("000012345616122026%1.REM").arg(n, 2, 10, QChar(u'0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The refusal has to name the folder, so that the user knows where to make room.
    EXPECT_TRUE(Mensagem([&] { b->GerarRemessa(3); }).contains(lPasta.path())) << "all of the day's names taken";
}

// Wraps the details in a header and a trailer. The header repeats the agency, account and
// agreement of BoletoCredisan in the columns the remittance uses, so the ownership check passes;
// the company name differs on purpose, to show later whether it was read from the file. An empty
// list gives a file without titles.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "1234" "5" "00012345" "6" "654321").Por(47, "OUTRA EMPRESA").Por(77, "089")
             .Por(95, "261225").Por(101, "0000042").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// One detail with a different amount in each money field, so that a value read from a neighbouring
// column cannot pass by chance. The two reason characters default to blanks.
QString Detalhe(const char *ATipo, const char *AOcorrencia, const char *AMotivo = "  ")
{
    return TLinha(400).Por(1, ATipo).Por(38, "SEU-1").Por(63, "00000000123").Por(81, AMotivo).Por(107, "01")
        .Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075")
        .Por(176, "150126" "0000250").Por(189, "0000000000120").Por(215, "0000000000440").Por(228, "0000000000330")
        .Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110").Por(280, "0000000000090");
}

TEST(BancoCredisan400, Retorno)
{
    auto b = BoletoCredisan();
    // Type 2 is given a settlement code as well, so that it is left out for its record type and
    // not for its occurrence.
    LerRetorno(*b, Retorno({Detalhe("1", "03", "A1"), Detalhe("7", "06"), Detalhe("2", "06")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    ASSERT_EQ(b->ListadeBoletos().Count(), 2) << "records 1 and 7 are titles";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoComandoRecusado);
    // The reason is kept as text, so a letter code such as A1 survives.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("A1"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
    // The number above was read with eleven digits while the bank's own width is seven. The reader
    // must restore that width, or numbers written afterwards would be padded wrongly.
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 7) << "the width is given back";
    // The file has "01" in columns 107 and 108; the title gets it without the zero.
    EXPECT_EQ(t.Carteira(), QStringLiteral("1"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    // The credit date, 150126, and the charge, 0000250 or 2.50, stand side by side from column
    // 176.
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(120) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(90) / 100);
    const TDOZuTitulo &u = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(u.CodigoLiquidacao(), QStringLiteral("06"));
    EXPECT_EQ(u.CodigoLiquidacaoDescricao(), QStringLiteral("06-Liquidação Normal"));

    // A second boleto with another account: the same header is refused at first and accepted once
    // LeCedenteRetorno is set, because the beneficiary is then taken from the file instead of
    // being compared with it.
    auto c = BoletoCredisan();
    c->Cedente().SetConta(QStringLiteral("99999"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*c, Retorno({})); }).contains(QStringLiteral("Conta")));
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({}));
    EXPECT_EQ(c->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(c->Cedente().Convenio(), QStringLiteral("654321"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    // QString::replace counts from 0, so index 76 is column 77, where the bank code 089 stands.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    // The file name runs straight into the sentence without a space; the expected text keeps it
    // so.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do CREDISANCED");
}

}  // namespace
