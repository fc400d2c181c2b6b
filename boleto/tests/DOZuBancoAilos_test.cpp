// Ailos: the 17-digit nosso número and its digit, the barcode's free field, both remittances
// with their counts, both returns and the code tables of each layout.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoAilos.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Gives access to methods that are called on this bank's class, such as DefineCodigoProtesto. The
// cast is not checked at run time, so the slip must have been created with cobBancoAilos or
// cobBancoCECRED.
TDOZuBancoAilos &Ailos(TDOZuBoleto &b) { return static_cast<TDOZuBancoAilos &>(b.Banco().BancoClass()); }

// The bar keeps the entries apart, as in 04|00. An empty list and a list of one empty text look
// alike, so a test for no reasons at all has to ask for Count.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// --- numbers

// Worked out by hand: weights 9 down to 2 from the right, the remainder is the digit (10 gives
// 1). 00012345000000123: 27+16+7+40+28+18+10+4 = 150, 150 mod 11 = 7.
TEST(BancoAilos, NossoNumeroEDigito)
{
    // Completo is the account in eight digits followed by the title number in nine. Shorter values
    // get zeros on the left, so account 1 and number 1 give 00000001 and 000000001. A null Digito
    // leaves the digit unchecked.
    struct TCaso {
        const char *Conta, *ContaDigito, *Numero, *Completo, *Digito;
    } const kCasos[] = {
        {"00012345", "", "123", "00012345000000123", "7"},
        {"12345678", "", "123456789", "12345678123456789", "1"},  // sum 505, remainder 10
        {"1", "", "1", "00000001000000001", "6"},                 // 9 + 8 = 17
        {"12345678", "9", "1", "12345678000000001", nullptr},     // nine digits keep the first eight
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Completo);
        auto b = Boleto(cobBancoAilos, c240);
        b->Cedente().SetConta(QString::fromLatin1(k.Conta));
        // The account's digit is joined to it before the cut to eight, so a full account loses it
        // again: 12345678 and 9 give 12345678. The first three rows leave the digit empty so that
        // the account stands alone.
        b->Cedente().SetContaDigito(QString::fromLatin1(k.ContaDigito));
        TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero));
        // The bank class and the printed field give the same 17 digits; neither adds the check
        // digit or a separator.
        EXPECT_EQ(Ailos(*b).MontarNossoNumeroCompleto(t).toStdString(), k.Completo);
        EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t).toStdString(), k.Completo);
        if (k.Digito)
            EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
        // The arguments make no difference to the length: it is 17 even for values that mean
        // nothing.
        EXPECT_EQ(b->Banco().CalcularTamMaximoNossoNumero(QStringLiteral("9"), QString(), QStringLiteral("x")), 17);
    }
    // CECRED is the same class.
    auto b = Boleto(cobBancoCECRED, c240);
    EXPECT_EQ(b->Banco().BancoClass().ClassName(), QStringLiteral("TDOZuBancoAilos"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas cooperativas do Sistema Ailos."));
    b->Cedente().SetConta(QString());
    // The account is part of the nosso número, so adding a title to a slip without one fails at
    // once, before a file or barcode is asked for.
    EXPECT_EQ(Mensagem([&] { Titulo(*b, QStringLiteral("1")); }),
              QStringLiteral("Banco Cecred requer que a Conta seja informada."));
}

TEST(BancoAilos, CodigoDeBarrasECedente)
{
    auto b = Boleto(cobBancoAilos, c240);
    b->Cedente().SetConvenio(QStringLiteral("123456"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("123"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    // The comparison below leaves out position 5, the check digit of the whole barcode. Its 1322
    // is the due factor: 1000 on 22 February 2025 plus the 322 days to 10 January 2026. The amount
    // follows in ten digits, 150.75 as 15075.
    ASSERT_EQ(lBarras.size(), 44);
    // Convênio, account with digit (its first eight), number in nine, portfolio "01".
    EXPECT_EQ(lBarras.left(4) + lBarras.mid(5), QStringLiteral("0859" "1322" "0000015075" "123456" "13000123" "000000123" "01"));
    // The account loses its leading zeros in print, 00012345 becoming 12345, while the agency
    // keeps its own.
    b->Cedente().SetAgencia(QStringLiteral("0101"));
    b->Cedente().SetConta(QStringLiteral("00012345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101-5/12345-6"));
    // An account that is not a number prints as 0 instead of raising an error.
    b->Cedente().SetConta(QStringLiteral("X1"));
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0101-5/0-6"));
    // A portfolio of a letter would put it in the barcode: refused, never printed.
    TDOZuTitulo &lLetra = Titulo(*b, QStringLiteral("1"), QStringLiteral("A"));
    // The message is about the free field, whose 25 digits are 6 + 8 + 9 + 2.
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(lLetra); }).contains(QStringLiteral("25 dígitos")));
}

TEST(BancoAilos, ProtestoENegativacao)
{
    // Both protest codes, in running and in working days, give 1; the negative listing gives 2;
    // the remaining codes, cancellation among them, give 3 with 3 days and no date.
    struct TCaso {
        TDOZuCodigoNegativacao Codigo;
        const char *Protesto, *Dias;
        bool ComData;
    } const kCasos[] = {
        {cnProtestarCorrido, "1", "5", true}, {cnProtestarUteis, "1", "5", true}, {cnNegativar, "2", "7", true},
        {cnNaoNegativar, "3", "3", false},   {cnNenhum, "3", "3", false},       {cnCancelamento, "3", "3", false},
    };
    for (const TCaso &k : kCasos) {
        auto b = Boleto(cobBancoAilos, c240);
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
        t.SetCodigoNegativacao(k.Codigo);
        // Both day counts are set in every row and differ, so a 5 or a 7 tells which of them was
        // taken; the 3 of the other rows is neither.
        t.SetDiasDeProtesto(5);
        t.SetDiasDeNegativacao(7);
        EXPECT_EQ(Ailos(*b).DefineCodigoProtesto(t).toStdString(), k.Protesto);
        // The call leaves its results in the bank object. The days and the date must be read after
        // it, and they belong to the title it was last given.
        Ailos(*b).DefineProtestoNegativacao(t);
        EXPECT_EQ(Ailos(*b).DiasProtestoNegativacao().toStdString(), k.Dias);
        EXPECT_EQ(Ailos(*b).DataProtestoNegativacao() > 0, k.ComData);
    }
}

// --- code tables

TEST(BancoAilos, TabelasPorLayout)
{
    // The slip is read first as 240 and then as 400 through one reference, so the place of a check
    // before or after SetLayoutRemessa decides which table it tests.
    auto b = Boleto(cobBancoAilos, c240);
    TDOZuBanco &lBanco = b->Banco();
    // Code 76 is a settlement like 06, and going back from the kind gives 06, so the 76 is lost.
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(76), toRetornoLiquidado);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(3), toRetornoRegistroRecusado);
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    // A kind this layout has no code for gives empty texts and does not raise an error.
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), QString());
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QString());
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoConfirmacaoEmailSMS), QStringLiteral("36-Confirmação de envio de e-mail e SMS"));
    // An unknown reason falls back to a text that depends on the kind: refusals have one,
    // settlements and write-offs share another. Known reasons get their number in front in two
    // digits, 9 as 09.
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 96), QStringLiteral("Ocorrencia(02,03,26)- retorno não mapeado"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 9), QStringLiteral("09-Nosso Número Duplicado"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 16), QStringLiteral("Liquidado, retorno não mapeado"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 0), QStringLiteral("Liquidado, retorno não mapeado"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 20),
              QStringLiteral("20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoDevolvidoPeloCartorio, 99), QStringLiteral("99-Estorno por rejeição cartorária"));
    // For these two kinds a number gives an empty text, not one of the fallbacks above.
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoEmCartorio, 9), QString());
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoBaixaPorProtesto, 1), QString());
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(32), toRemessaCancelarDesconto);

    // From here on the same numbers mean other things: 76 is unknown, 3 is a refused command
    // instead of a refused entry, and settlement at the registry office has code 15.
    b->SetLayoutRemessa(c400);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(76), toRetornoOutrasOcorrencias);
    EXPECT_EQ(lBanco.CodOcorrenciaToTipo(3), toRetornoComandoRecusado);
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoLiquidado), QStringLiteral("06"));
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoLiquidadoEmCartorio), QStringLiteral("15"));
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QStringLiteral("15-Liquidação em Cartório"));
    // This text has an en dash without spaces where its neighbours have a hyphen, so a comparison
    // with a typed hyphen would fail.
    EXPECT_EQ(lBanco.TipoOcorrenciaToDescricao(toRetornoDebitoTarifas), QStringLiteral("28\u2013Débito de tarifas/custas"));
    EXPECT_EQ(lBanco.TipoOcorrenciaToCod(toRetornoOutrasOcorrencias), QString());
    // Reason 0 of a write-off is known in this layout, while 240 answered with the fallback.
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoBaixado, 0), QStringLiteral("00-Solicitada pelo cliente"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoLiquidadoEmCartorio, 9), QStringLiteral("09-Liquidação em cartório"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, 2), QStringLiteral("Recusado, Motivo não mapeado"));
    EXPECT_EQ(lBanco.CodMotivoRejeicaoToDescricao(toRetornoBaixaPorProtesto, 1), QString());
    // As a remittance code 3 gives an entry, although the same number in a return is a refused
    // command: the two directions have separate tables.
    EXPECT_EQ(lBanco.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
}

// --- CNAB 240

TEST(BancoAilos240, ArquivoComContagens)
{
    // Title 1 has a fine and title 2 has none, which gives P, Q, R and then P, Q: the R is written
    // on demand. With two headers and two trailers that makes nine records.
    auto b = Boleto(cobBancoAilos, c240);
    b->Cedente().SetConvenio(QStringLiteral("778899"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    t1.SetValorDocumento(Currency(150));
    t1.SetCodigoMulta(cmPercentual);
    t1.SetPercentualMulta(2);
    // Keeps the fixture's value of 150.75, which with the 150.00 of title 1 makes the lot total of
    // 300.75.
    Titulo(*b, QStringLiteral("2"));
    const QStringList l = Remessa(*b, 240);
    ASSERT_EQ(l.size(), 9);
    // Agency and account are filled with zeros to five and twelve digits, and each has its own
    // digit after it: 01234 and 5, 000013000123 and 4.
    EXPECT_EQ(Trecho(l[0], 1, 72), QStringLiteral("08500000") + QString(9, u' ') + QStringLiteral("211222333000181") +
                                       QStringLiteral("778899").leftJustified(20) + QStringLiteral("012345") +
                                       QStringLiteral("000013000123" "4 "));
    EXPECT_EQ(Trecho(l[0], 73, 171).toStdString(), (QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("AILOS").leftJustified(30) +
                                         QString(10, u' ') + QStringLiteral("1" "25122025" "102030" "000003" "087" "00000")).toStdString());
    EXPECT_EQ(Trecho(l[1], 1, 33), QStringLiteral("08500011R01  045 2011222333000181"));
    // The file header has the same name in capitals; here it must stay in mixed case.
    EXPECT_EQ(Trecho(l[1], 74, 103), QStringLiteral("Empresa Teste Ltda").leftJustified(30)) << "as entered";
    EXPECT_EQ(Trecho(l[1], 184, 207), QStringLiteral("00000003" "25122025" "00000000"));
    const QString &p = l[2];
    // The nosso número takes 17 digits and three blanks of its field of 20. Its account part,
    // 13000123, is the first eight digits of the account followed by its digit.
    EXPECT_EQ(Trecho(p, 1, 62), QStringLiteral("0850001300001P 01" "01234" "5" "000013000123" "4" " ") +
                                    QStringLiteral("13000123000000001   ") + QStringLiteral("1" "11" "22"));
    // Kind DM goes as 02, and the 3 at position 118 with zeros after it says that there is no
    // interest.
    EXPECT_EQ(Trecho(p, 63, 118), QStringLiteral("D1").leftJustified(15) +
                                      QStringLiteral("10012026" "000000000015000" "00000 " "02" "N" "20122025" "3"));
    EXPECT_EQ(Trecho(p, 119, 150), QStringLiteral("00000000") + QString(15, u'0') + QStringLiteral("0" "00000000"));
    // Next to write-off code 2 the days are three blanks, not zeros.
    EXPECT_EQ(Trecho(p, 196, 240), QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("3" "00" "2" "   " "09") +
                                       QString(10, u'0') + u' ');
    EXPECT_EQ(Trecho(l[3], 14, 14), QStringLiteral("Q"));
    EXPECT_EQ(Trecho(l[3], 18, 33), QStringLiteral("1" "000012345678909"));
    EXPECT_EQ(Trecho(l[3], 74, 136), QStringLiteral("Rua A 10 ").leftJustified(40) + QStringLiteral("Centro").leftJustified(15) +
                                         QStringLiteral("01310100"));
    // Record numbers run on from title to title and the R counts, so the second P is number 4.
    EXPECT_EQ(Trecho(l[4], 9, 14), QStringLiteral("00003R"));
    // The percentage leaves as an amount under code 1, and the date is zeros because none was set.
    EXPECT_EQ(Trecho(l[4], 66, 89), QStringLiteral("1" "00000000" "000000000000300")) << "2 % of 150.00 is 3.00";
    EXPECT_EQ(Trecho(l[5], 9, 14), QStringLiteral("00004P"));
    EXPECT_EQ(Trecho(l[6], 9, 14), QStringLiteral("00005Q"));
    // Header, two P and Q, one R, trailer: 7 in the lot, 9 in the file, 2 titles, 300.75.
    EXPECT_EQ(Trecho(l[7], 1, 46), QStringLiteral("08500015") + QString(9, u' ') + QStringLiteral("000007" "000002") +
                                       QStringLiteral("30075").rightJustified(17, u'0'));
    EXPECT_EQ(Trecho(l[8], 1, 35), QStringLiteral("08599999") + QString(9, u' ') + QStringLiteral("000001" "000009" "000000"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
    // The same bank object writes the same file again, and the titles are as they were.
    EXPECT_EQ(Remessa(*b, 240), l);
    // DM went out as 02, but the title must still hold DM, or writing it again would start from
    // another value.
    EXPECT_EQ(t1.EspecieDoc(), QStringLiteral("DM"));
    // Compares the bytes with a stored file, so a change shows even in positions the checks above
    // do not read. This works because date, time and file number are fixed by the fixture.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("085-ailos-cnab240.rem"), Bytes(*b));
}

TEST(BancoAilos240, CamposDerivadosDoTitulo)
{
    // Registro counts from the first detail: 0 is P, 1 is Q and 2 is what comes next, an R in the
    // rows with a fine and an S in the row with a message and no fine, since a missing R leaves no
    // gap. Preparar also gets the slip because the choice of who issues it belongs to the
    // beneficiary.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuBoleto &, TDOZuTitulo &)> Preparar;
        int Registro, De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"mora_sem_data", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetValorMoraJuros(1.5); t.SetCodigoMoraJuros(cjValorDia); },
         0, 118, 141, "3" "00000000" "000000000000150"},
        {"mora_valor_dia", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The value and code of the row before, plus a date, and the date decides: with it
             // code 1 goes out, without it code 3 and a zeroed date. The 1.50 is written in both
             // cases.
             t.SetValorMoraJuros(1.5); t.SetCodigoMoraJuros(cjValorDia); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); },
         0, 118, 141, "1" "11012026" "000000000000150"},
        {"mora_taxa_mensal", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // A monthly rate with its date gives code 2.
             t.SetValorMoraJuros(2); t.SetCodigoMoraJuros(cjTaxaMensal); t.SetDataMoraJuros(EncodeDate(2026, 1, 11)); },
         0, 118, 118, "2"},
        {"desconto", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // Code, date and amount stand side by side from 142 to 165; 5.00 is written as 500
             // cents.
             t.SetCodigoDesconto(cdValorFixo); t.SetValorDesconto(Currency(5)); t.SetDataDesconto(EncodeDate(2026, 1, 5)); },
         0, 142, 165, "1" "05012026" "000000000000500"},
        {"especie_np", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("NP")); }, 0, 107, 108, "04"},
        {"protesto_5_dias", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // One digit for the code and two for the days: 1 and 05.
             t.SetCodigoNegativacao(cnProtestarCorrido); t.SetDiasDeProtesto(5); }, 0, 221, 223, "105"},
        {"protesto_120_dias", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The days have two places, so 120 keeps its first two digits and goes as 12.
             t.SetCodigoNegativacao(cnProtestarCorrido); t.SetDiasDeProtesto(120); }, 0, 221, 223, "112"},
        {"banco_reemite", [](TDOZuBoleto &b, TDOZuTitulo &) { b.Cedente().SetResponEmissao(tbBancoReemite); }, 0, 61, 62, "41"},
        {"caucionada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.SetCaracTitulo(tcCaucionada); }, 0, 58, 58, "3"},
        {"baixa", [](TDOZuBoleto &, TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaBaixar); }, 1, 16, 17, "02"},
        {"conceder_desconto", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // This occurrence has a code of its own in 240, 07; the 400 writer sends it as an
             // entry, 01.
             t.OcorrenciaOriginal().SetTipo(toRemessaConcederDesconto); }, 0, 16, 17, "07"},
        {"negativar_serasa", [](TDOZuBoleto &, TDOZuTitulo &t) {
             t.OcorrenciaOriginal().SetTipo(toRemessaNegativacaoSerasa); }, 0, 16, 17, "93"},
        {"multa_valor_fixo", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // A fixed fine goes out as entered, 2 as 2.00 under code 2. As a percentage of the
             // same 150.00 it would be 3.00 under code 1.
             t.SetValorDocumento(Currency(150)); t.SetCodigoMulta(cmValorFixo); t.SetPercentualMulta(2); },
         2, 66, 89, "2" "00000000" "000000000000200"},
        {"multa_marcada_valor", [](TDOZuBoleto &, TDOZuTitulo &t) {
             // The flag set without CodigoMulta leaves the code at 1.
             t.SetValorDocumento(Currency(150)); t.SetMultaValorFixo(true); t.SetPercentualMulta(2); },
         2, 66, 66, "1"},
        {"mensagem_aparada", [](TDOZuBoleto &, TDOZuTitulo &t) { t.Mensagem().SetText(QStringLiteral("um\r\n  dois  ")); },
         2, 14, 30, "S 013um dois     "},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        // A new slip for each row also means a new bank object, which matters because the bank
        // keeps results from the title it handled last.
        auto b = Boleto(cobBancoAilos, c240);
        k.Preparar(*b, Titulo(*b, QStringLiteral("1")));
        EXPECT_EQ(Trecho(Remessa(*b, 240)[2 + k.Registro], k.De, k.Ate).toStdString(), k.Esperado);
    }
    // A message past 200 characters loses the rest; R and S both give four records, 1 to 4.
    auto b = Boleto(cobBancoAilos, c240);
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
    t.SetPercentualMulta(1);
    t.Mensagem().SetText(QString(250, u'x'));
    const QStringList l = Remessa(*b, 240);
    // The 50 characters cut from the message open no further record: two headers, P, Q, R, S and
    // two trailers make eight.
    ASSERT_EQ(l.size(), 8);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QLatin1Char("PQRS"[i])) << i;
    // The text starts at 19 and takes 200 places; the 22 after it stay blank.
    EXPECT_EQ(Trecho(l[5], 19, 240), QString(200, u'x') + QString(22, u' '));
    // Six records are the four segments with the lot's header and trailer, for one title.
    EXPECT_EQ(Trecho(l[6], 18, 29), QStringLiteral("000006" "000001"));
    EXPECT_EQ(ProblemasEstruturaCnab240(l).join(u'\n').toStdString(), "");
}

// --- CNAB 400

TEST(BancoAilos400, RegistrosSequenciaEMaiusculas)
{
    auto b = Boleto(cobBancoAilos, c400);
    // The accents matter: plain letters are raised to capitals and accented ones are left as they
    // are, so São José comes out as SãO JOSé in the header below.
    b->Cedente().SetNome(QStringLiteral("Cooperativa São José"));
    b->Cedente().SetConvenio(QStringLiteral("12345"));
    TDOZuTitulo &t1 = Titulo(*b, QStringLiteral("1"));
    // A fine calls for an extra record 5 behind the detail, so the two titles give header, 7, 5, 7
    // and trailer.
    t1.SetPercentualMulta(2);
    t1.SetDataMoraJuros(EncodeDate(2026, 1, 11));
    t1.Mensagem().SetText(QStringLiteral("primeira linha\r\nsegunda"));
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaProtestar);
    t2.SetDiasDeProtesto(120);
    // Seven digits, one fewer than a CEP has: the field is filled with a blank in front, not with
    // a zero.
    t2.Sacado().SetCEP(QStringLiteral("1310100"));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 1, 46), QStringLiteral("01REMESSA01COBRANCA       1234513000123" "4" "000000"));
    EXPECT_EQ(Trecho(l[0], 47, 107), QStringLiteral("COOPERATIVA SãO JOSé").leftJustified(30) +
                                         QStringLiteral("085AILOS").leftJustified(18) + QStringLiteral("251225" "0000003"));
    // The agreement is brought to seven digits with zeros, here and again at 32 to 38 of the
    // detail.
    EXPECT_EQ(Trecho(l[0], 130, 136), QStringLiteral("0012345"));
    EXPECT_EQ(Trecho(l[0], 395, 400), QStringLiteral("000001"));
    const QString &d = l[1];
    // Widths differ from the 240 file: the agency has four digits here and the account eight.
    EXPECT_EQ(Trecho(d, 1, 38), QStringLiteral("702" "11222333000181" "1234" "5" "13000123" "4" "0012345"));
    // The nosso número stands whole, in 17 digits. The five blanks from 102 and the portfolio
    // after them depend on portfolio and kind of title, as the next test shows.
    EXPECT_EQ(Trecho(d, 39, 110), QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("13000123000000001" "0000") +
                                      QString(7, u' ') + QStringLiteral("000" "0000000") + QString(5, u' ') + QStringLiteral("01" "01"));
    EXPECT_EQ(Trecho(d, 111, 160), QStringLiteral("D1").leftJustified(10) +
                                       QStringLiteral("100126" "0000000015075" "0850000" " " "01" "N" "201225" "00" "00"));
    EXPECT_EQ(Trecho(d, 219, 274), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(40));
    // Street and number are joined with a comma here and with a blank in 240; the district has 12
    // places against 15.
    EXPECT_EQ(Trecho(d, 275, 351), QStringLiteral("RUA A, 10").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) +
                                       QStringLiteral("01310100" "SAO PAULO      " "SP"));
    // The field takes the first line of the message, and the second does not reach it. The three
    // blanks before the record number are the place of the protest days.
    EXPECT_EQ(Trecho(d, 352, 400), QStringLiteral("PRIMEIRA LINHA").leftJustified(40) + QStringLiteral("   " "000002"));
    // The rate goes as entered with two decimals, 2 as 200, and not as the amount the 240 file
    // works out. The record takes a number of the sequence, so the next title is record 4.
    EXPECT_EQ(l[2], QStringLiteral("5992" "110126" "000000000200") + QString(372, u' ') + QStringLiteral("000003"));
    EXPECT_EQ(Trecho(l[3], 109, 110), QStringLiteral("09"));
    // A protest order with days set puts instruction 06 here.
    EXPECT_EQ(Trecho(l[3], 157, 158), QStringLiteral("06"));
    EXPECT_EQ(Trecho(l[3], 392, 400), QStringLiteral("12 000004")) << "120 days keep their first two digits";
    EXPECT_EQ(Trecho(l[3], 327, 334), QStringLiteral(" 1310100"));
    // Title 2 has no message, and nothing of title 1's text may be left over in its record.
    EXPECT_EQ(Trecho(l[3], 352, 391), QString(40, u' '));
    EXPECT_EQ(l[4], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
    // Checks the whole file, byte by byte, against a stored one, including the positions passed
    // over above.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("085-ailos-cnab400.rem"), Bytes(*b));
}

TEST(BancoAilos400, CodigosDoTitulo)
{
    // Positions 102 to 108 join a mark for the kind of title to the portfolio: vendor in 17 gives
    // 08VDR, a linked title in 11 gives 02VIN, while a pledged title in 17 or a discounted one in
    // the fixture's portfolio leaves five blanks. DS has a code and CH goes as 00. A protest order
    // without days gets instruction 00, against the 06 of the test above.
    struct TCaso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    } const kCasos[] = {
        {"conceder_desconto_vai_como_entrada", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaConcederDesconto); },
         109, 110, "01"},
        {"cancelar_protesto", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaCancelarInstrucaoProtesto); },
         109, 110, "10"},
        {"baixa_instrucao_44", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaBaixar); }, 157, 158, "44"},
        {"vendor_17", [](TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("17")); t.SetCaracTitulo(tcVendor); }, 102, 108, "08VDR17"},
        {"caucionada_17", [](TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("17")); t.SetCaracTitulo(tcCaucionada); },
         102, 108, "     17"},
        {"vinculada_11", [](TDOZuTitulo &t) { t.SetCarteira(QStringLiteral("11")); t.SetCaracTitulo(tcVinculada); },
         102, 108, "02VIN11"},
        {"descontada_outra_carteira", [](TDOZuTitulo &t) { t.SetCaracTitulo(tcDescontada); }, 102, 106, "     "},
        {"especie_ds", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("DS")); }, 148, 149, "12"},
        {"especie_outra", [](TDOZuTitulo &t) { t.SetEspecieDoc(QStringLiteral("CH")); }, 148, 149, "00"},
        {"protesto_sem_data_posterior", [](TDOZuTitulo &t) { t.OcorrenciaOriginal().SetTipo(toRemessaProtestar); },
         157, 158, "00"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Nome);
        auto b = Boleto(cobBancoAilos, c400);
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"));
        k.Preparar(t);
        EXPECT_EQ(Trecho(Remessa(*b, 400)[1], k.De, k.Ate).toStdString(), k.Esperado);
        // The file gets the kind as a number; the title must still hold one of its own afterwards.
        EXPECT_NE(t.EspecieDoc(), QString());
    }
}

// --- returns

QStringList Retorno240(const QStringList &ADetalhes, const char *ABanco = "085")
{
    // Two headers, the details, two trailers. The document is the fixture's, so the file is
    // accepted, but the name is another, so a test can see whether the beneficiary was taken from
    // the file.
    QStringList l;
    l << TLinha(240).Por(1, QString::fromLatin1(ABanco) + QStringLiteral("00000")).Por(18, "2").Por(19, "11222333000181")
             .Por(33, "778899").Por(53, "01234").Por(60, "00013000123").Por(73, "OUTRA COOPERADA").Por(143, "2")
             .Por(144, "26122025").Por(158, "000042").Texto()
      << TLinha(240).Por(1, "08500011T").Texto();
    l << ADetalhes;
    l << TLinha(240).Por(1, "08500015").Texto() << TLinha(240).Por(1, "08599999").Texto();
    return l;
}

// The line turns into a QString on return, without Texto. The texts at 59 and 106 differ because
// the reader fills a separate property from each. AMotivos starts at 214 and is read in twos.
QString SegmentoT(const char *AOcorrencia, const char *ANumero, const char *AMotivos)
{
    return TLinha(240).Por(1, "0850001300001T ").Por(16, AOcorrencia).Por(38, ANumero).Por(58, "1").Por(59, "DOC-1")
        .Por(74, "10012026").Por(82, "000000000015075").Por(106, "SEU-1").Por(199, "000000000000250").Por(214, AMotivos);
}

// Six amounts are different multiples of 1.10 and the amount received is 151.85, so two swapped
// fields would show. The credit date is left to the caller, since eight zeros have to be read as
// no date.
QString SegmentoU(const char *ACredito)
{
    return TLinha(240).Por(1, "0850001300002U ").Por(18, "000000000000110").Por(33, "000000000000220")
        .Por(48, "000000000000330").Por(63, "000000000000440").Por(78, "000000000015185").Por(108, "000000000000550")
        .Por(123, "000000000000660").Por(138, "12012026").Por(146, ACredito);
}

// A U completes the title of the T before it. The two pairs differ in credit date and occurrence,
// so a value that went to the wrong title would be noticed.
TEST(BancoAilos240, Retorno)
{
    auto b = Boleto(cobBancoAilos, c240);
    LerRetorno(*b, Retorno240({SegmentoU("13012026"),  // before any T: nobody's
                               SegmentoT("76", "13000123000000001", "04  00"), SegmentoU("00000000"),
                               SegmentoT("03", "13000123000000002", "08"), SegmentoU("13012026")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda")) << "the beneficiary is not read";
    ASSERT_EQ(b->ListadeBoletos().Count(), 2);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    // The file has 76, not 06, and still gives a settlement.
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("13000123000000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("01"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    // A blank pair is skipped, while 00 is kept as a reason and gets the fallback text, since the
    // settlement reasons do not know it.
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("04|00"));
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()), QStringLiteral("04-Compensação Eletrônica|Liquidado, retorno não mapeado"));
    // Interest is a double and the other amounts are Currency, hence the tolerant comparison here.
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(330) / 100);
    EXPECT_EQ(t.ValorIOF(), Currency(440) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(550) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(660) / 100);
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2026, 1, 12));
    EXPECT_EQ(t.DataCredito(), 0) << "zeros are no date";
    const TDOZuTitulo &r = *b->ListadeBoletos().GetObject(1);
    EXPECT_EQ(r.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(r.DescricaoMotivoRejeicaoComando()), QStringLiteral("08-Nosso Número Inválido"));
    EXPECT_EQ(r.DataCredito(), EncodeDate(2026, 1, 13));
    // The limit must fit the full 17 digits that have just been read.
    EXPECT_EQ(b->Banco().TamanhoMaximoNossoNum(), 17);

    // Another document, another bank, the beneficiary read from the file.
    auto lOutro = Boleto(cobBancoAilos, c240);
    // The document no longer matches the header's, so the file is refused even though it has no
    // details.
    lOutro->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*lOutro, Retorno240({})); }).contains(QStringLiteral("não corresponde aos dados do Cedente")));
    TStringList lLinhas;
    for (const QString &s : Retorno240({}, "001"))
        lLinhas.Add(s);
    // The bank's own reader is called directly with the lines, so it is its own check of the bank
    // number that answers.
    EXPECT_EQ(Mensagem([&] { lOutro->Banco().BancoClass().LerRetorno240(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do AILOS"));
    // With the flag on, the frame refused above is accepted, and its name, agreement and document
    // replace those held.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno240({}));
    EXPECT_EQ(lOutro->ListadeBoletos().Count(), 0);
    EXPECT_EQ(lOutro->Cedente().Nome(), QStringLiteral("OUTRA COOPERADA"));
    EXPECT_EQ(lOutro->Cedente().Convenio(), QStringLiteral("778899"));
    EXPECT_EQ(UtilBancos::SoDigitos(lOutro->Cedente().CNPJCPF()), QStringLiteral("11222333000181"));
}

QStringList Retorno400(const QStringList &ADetalhes)
{
    // From 27 on the header runs without gaps: agency 1234, digit 5, account 13000123, digit 4 and
    // six digits holding 42. The agency equals the fixture's; the refusal further down shows what
    // happens when it does not.
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "1234" "5" "13000123" "4" "000042").Por(47, "OUTRA COOPERADA")
             .Por(77, "085AILOS").Por(95, "261225").Texto();
    l << ADetalhes;
    l << TLinha(400).Por(1, "9").Texto();
    return l;
}

// The amounts differ from one another, so a swapped field shows. The fee at 182 has 7 digits and
// the others have 13. ANumero has a default because most callers care about occurrence and reason.
QString Detalhe400(const char *AOcorrencia, const char *AMotivo, const char *ANumero = "13000123000000001")
{
    return TLinha(400).Por(1, "7").Por(39, "SEU-1").Por(64, ANumero).Por(87, AMotivo).Por(107, "01").Por(109, AOcorrencia)
        .Por(111, "121225").Por(117, "DOC-1").Por(147, "100126").Por(153, "0000000015075").Por(176, "150126")
        .Por(182, "0000250").Por(189, "0000000000300").Por(215, "0000000000440").Por(228, "0000000000330")
        .Por(241, "0000000000220").Por(267, "0000000000110").Por(280, "0000000000660").Por(306, "0000000015185");
}

TEST(BancoAilos400, Retorno)
{
    // The settlement code is kept for 06, 05 and 15 and stays empty for 03 and 09. Code 05 has no
    // kind of its own here, yet its number is kept with an empty description. A null Motivos asks
    // for no reasons at all, while the empty text of 05 would also match one reason without
    // description.
    struct TCaso {
        const char *Ocorrencia, *Motivo;
        TDOZuTipoOcorrencia Tipo;
        const char *Liquidacao, *DescricaoLiquidacao, *Motivos;
    } const kCasos[] = {
        {"06", "01", toRetornoLiquidado, "06", "06-Liquidação Normal", "01-Liquidação normal"},
        {"05", "00", toRetornoOutrasOcorrencias, "05", "", ""},
        {"03", "05", toRetornoComandoRecusado, "", "", "05-Espécie de título inválida para carteira"},
        {"09", "90", toRetornoBaixado, "", "", "90-Baixa automática"},
        {"15", "09", toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório", nullptr},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(k.Ocorrencia);
        auto b = Boleto(cobBancoAilos, c400);
        // The extra record 1 must be passed over without opening a title or stopping the read.
        LerRetorno(*b, Retorno400({Detalhe400(k.Ocorrencia, k.Motivo), TLinha(400).Por(1, "1").Texto()}));
        ASSERT_EQ(b->ListadeBoletos().Count(), 1) << "only records 7 are titles";
        const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
        EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), k.Tipo);
        EXPECT_EQ(t.CodigoLiquidacao().toStdString(), k.Liquidacao);
        EXPECT_EQ(t.CodigoLiquidacaoDescricao().toStdString(), k.DescricaoLiquidacao);
        if (k.Motivos)
            EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()).toStdString(), k.Motivos);
        else
            EXPECT_EQ(t.MotivoRejeicaoComando().Count(), 0);
    }
    auto b = Boleto(cobBancoAilos, c400);
    LerRetorno(*b, Retorno400({Detalhe400("06", "01")}));
    // The six digits at 41 of the header give both the file number 42 and the beneficiary code
    // 000042, the latter with its zeros.
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    // This happens without LeCedenteRetorno, whereas the 240 reader left the name alone.
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("OUTRA COOPERADA")) << "the file's beneficiary is taken";
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("000042"));
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("13000123000000001"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NumeroDocumento().trimmed(), QStringLiteral("DOC-1"));
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorDespesaCobranca(), Currency(250) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(300) / 100);
    EXPECT_EQ(t.ValorIOF(), Currency(440) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(330) / 100);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(660) / 100);

    // A blank reason of an occurrence that carries one is a damaged line.
    auto lBranco = Boleto(cobBancoAilos, c400);
    // The 240 reader skips a blank pair instead; here the blanks stop the whole file.
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*lBranco, Retorno400({Detalhe400("02", "  ")})); }).contains(QStringLiteral("MotivoRejeicao")));
    // Another agency is refused; with LeCedenteRetorno it is taken.
    auto lOutra = Boleto(cobBancoAilos, c400);
    // The header has agency 1234. There are no details, so the refusal comes from the header
    // alone.
    lOutra->Cedente().SetAgencia(QStringLiteral("4321"));
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*lOutra, Retorno400({})); }).contains(QStringLiteral("não correspondem")));
    lOutra->SetLeCedenteRetorno(true);
    LerRetorno(*lOutra, Retorno400({}));
    EXPECT_EQ(lOutra->Cedente().Agencia(), QStringLiteral("1234"));
    EXPECT_EQ(lOutra->ListadeBoletos().Count(), 0);
    // A line of another width.
    QStringList lCurta = Retorno400({Detalhe400("06", "01")});
    // One character less is enough to refuse the file. Index 1 is the second line, and the message
    // counts from one.
    lCurta[1].chop(1);
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, lCurta); }).contains(QStringLiteral("Linha 2")));
}

// The remittance's titles come back from the return at the bank's positions.
TEST(BancoAilos, IdaEVolta)
{
    // The return is made from fields cut out of the remittance just written, so the test fails
    // when writer and reader disagree on padding, decimals or date format.
    for (const TDOZuLayoutRemessa lLayout : {c240, c400}) {
        SCOPED_TRACE(lLayout == c240 ? "240" : "400");
        auto b = Boleto(cobBancoAilos, lLayout);
        for (int i = 0; i < 3; ++i) {
            // The numbers 5, 42 and 79, due dates 11 days apart and values of 12.34, 999.99 and
            // 1987.64 keep the three titles distinct.
            TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5));
            t.SetVencimento(t.Vencimento() + i * 11);
            t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
        }
        const QStringList lRemessa = Remessa(*b, lLayout == c240 ? 240 : 400);
        QStringList lDetalhes;
        for (const QString &r : lRemessa) {
            // The nosso número is at 38 in both segments, but the rest moves by four: document
            // from 63 to 59, due date from 78 to 74, amount from 86 to 82. No U lines are made,
            // since the fields compared are all in the T.
            if (lLayout == c240 && Trecho(r, 14, 14) == u"P")
                lDetalhes << TLinha(240).Por(1, "0850001300001T 06").Por(38, Trecho(r, 38, 57)).Por(59, Trecho(r, 63, 77))
                                 .Por(74, Trecho(r, 78, 85)).Por(82, Trecho(r, 86, 100)).Texto();
            // Here the nosso número stays at 64, while the document moves from 111 to 117, the due
            // date from 121 to 147 and the amount from 127 to 153. Reason 01 has to be given
            // because a settlement carries one and a blank would be refused.
            if (lLayout == c400 && r.startsWith(u'7'))
                lDetalhes << TLinha(400).Por(1, "7").Por(64, Trecho(r, 64, 80)).Por(87, "01").Por(109, "06")
                                 .Por(117, Trecho(r, 111, 120)).Por(147, Trecho(r, 121, 126)).Por(153, Trecho(r, 127, 139)).Texto();
        }
        // A separate slip does the reading, so the titles compared cannot be left over from the
        // writing.
        auto lLeitor = Boleto(cobBancoAilos, lLayout);
        LerRetorno(*lLeitor, lLayout == c240 ? Retorno240(lDetalhes) : Retorno400(lDetalhes));
        ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
            const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
            // The return has the full 17 digits, while the title written was given the short
            // number, so the expected side has to be the composed one.
            EXPECT_EQ(lVolta.NossoNumero(), b->Banco().MontarCampoNossoNumero(lIda));
            EXPECT_EQ(lVolta.Vencimento(), lIda.Vencimento());
            EXPECT_EQ(lVolta.ValorDocumento(), lIda.ValorDocumento());
            // The document comes back with the padding of its field, hence the trim on this side
            // alone.
            EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
        }
    }
}

}  // namespace
