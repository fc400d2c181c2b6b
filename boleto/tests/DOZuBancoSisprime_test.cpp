// Sisprime (also Uniprime Norte do Paraná): the digit with "P", the barcode, the CNAB 400 with
// its protest days and message record, the return with its agreement check, and the way back.
#include <gtest/gtest.h>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/bancos/DOZuBancoSisprime.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Joins the whole list into one string, so a single comparison checks the entries, their order and
// how many there are: two reasons read back as "00|09".
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// Builds a CNAB 400 slip on top of the shared Boleto helper and fixes the agency, account and
// agreement that the expected records spell out. Assignor code and agreement both hold 4455, so a
// test that must tell them apart changes one at a time, as the return test does. Changing any
// value here changes the barcode, header and detail strings expected below.
std::unique_ptr<TDOZuBoleto> BoletoSisprime(TDOZuTipoCobranca ATipo = cobBancoSisprime)
{
    auto b = Boleto(ATipo, c400);
    b->Cedente().SetAgencia(QStringLiteral("1234"));
    b->Cedente().SetConta(QStringLiteral("1234567"));
    b->Cedente().SetContaDigito(QStringLiteral("8"));
    b->Cedente().SetCodigoCedente(QStringLiteral("4455"));
    b->Cedente().SetConvenio(QStringLiteral("4455"));
    return b;
}

// Weights 2 to 7 from the right over portfolio and number, the portfolio's 9 twelfth (weight 7):
// 09 00000000001 sums 2 + 63 = 65, r 10, digit 1; ...02 sums 67, r 1, "P"; ...07 sums 77, r 0.
TEST(BancoSisprime, DigitoCodigoDeBarrasECampos)
{
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"1", "1"}, {"2", "P"}, {"7", "0"}};
    // Both bank types run through the same three cases, so a change to the digit rule for one of
    // them alone shows up here.
    for (const TDOZuTipoCobranca lTipo : {cobBancoSisprime, cobUniprimeNortePR})
        for (const TCaso &k : kCasos) {
            SCOPED_TRACE(k.Numero);
            auto b = BoletoSisprime(lTipo);
            TDOZuTitulo &t = Titulo(*b, QString::fromLatin1(k.Numero), QStringLiteral("09"));
            EXPECT_EQ(b->Banco().BancoClass().CalcularDigitoVerificador(t).toStdString(), k.Digito);
            // The field is portfolio, slash, number, hyphen, digit. The number is taken from the
            // title because it is held zero-filled to eleven digits, not as the short text given
            // to Titulo.
            EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/") + t.NossoNumero() + u'-' + QLatin1String(k.Digito));
        }
    auto b = BoletoSisprime(cobUniprimeNortePR);
    EXPECT_EQ(b->Banco().Numero(), 84);
    EXPECT_EQ(b->Banco().Nome(), QStringLiteral("SISPRIME"));
    TDOZuTitulo &t = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("09/00000000002-P"));
    const QString lBarras = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lBarras.size(), 44);
    // 084 is the bank and 9 the currency. The next digit, at index 4, is the barcode's own check
    // digit, which is why the following comparison starts at index 5.
    EXPECT_TRUE(lBarras.startsWith(QStringLiteral("0849")));
    // In order: due factor, amount in cents, agency, portfolio, number, account and a closing 0,
    // which is 4 + 10 + 4 + 2 + 11 + 7 + 1 = 39 digits after the first five. The factor counts
    // from 1000 on 22 February 2025, and 10 January 2026 is 322 days later, hence 1322.
    EXPECT_EQ(lBarras.mid(5), QStringLiteral("1322" "0000015075" "1234" "09" "00000000002" "1234567" "0"));
    // A punctuated agency separates the two uses. The barcode strips it to 123 and zero-fills it
    // to four digits at index 19 (5 + 4 + 10), while the printed assignor field keeps the text as
    // typed and appends the agency digit 5.
    b->Cedente().SetAgencia(QStringLiteral("12-3"));
    EXPECT_EQ(b->Banco().MontarCodigoBarras(t).mid(19, 4), QStringLiteral("0123")) << "the agency's digits only";
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("12-3-5/1234567-8"));
    EXPECT_EQ(b->Banco().LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do SISPRIME"));
}

TEST(BancoSisprime, Tabelas)
{
    auto b = BoletoSisprime();
    // A reference to the slip's own bank, so the layout change made on b further down is seen
    // through l without fetching it again.
    TDOZuBanco &l = b->Banco();
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.CodOcorrenciaToTipo(2), toRetornoRegistroConfirmado);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoAcertoControleParticipante), QStringLiteral("21"));
    EXPECT_EQ(l.TipoOcorrenciaToDescricao(toRetornoTituloSustadoJudicialmente), QStringLiteral("55-Sustado Judicial"));
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(20), toRemessaRegistrar);
    EXPECT_EQ(l.CodOcorrenciaToTipoRemessa(69), toRemessaCancelarRateioCredito);
    // The occurrence tables depend on the layout: code 15 is a settlement at the notary's office
    // in CNAB 400 but a write-off in CNAB 240, and the participant-control type goes out as 21 or
    // 41. Code 2 means the same in both.
    b->SetLayoutRemessa(c240);
    EXPECT_EQ(l.CodOcorrenciaToTipo(15), toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.CodOcorrenciaToTipo(2), toRetornoRegistroConfirmado);
    EXPECT_EQ(l.TipoOcorrenciaToCod(toRetornoAcertoControleParticipante), QStringLiteral("41"));
    // A reason's text depends on the occurrence as well as on the code: 116 has its own text for
    // payer occurrences but falls to "Outros Motivos" for a confirmed registration. The fallback
    // pads the code to two digits, 5 giving "05", and leaves 116 at three. These rows run with
    // c240 still set.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
        {toRetornoRegistroRecusado, 9, "Nosso numero duplicado"},
        {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
        {toRetornoRegistroConfirmado, 116, "116 - Outros Motivos"},
        {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
        {toRetornoDebitoTarifas, 13, "13 - Outros Motivos"},
        {toRetornoTituloEmSer, 5, "05 - Outros Motivos"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(l.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
}

// Due Saturday 10 January 2026 unless the case moves it; a protest date sets the days.
TEST(BancoSisprime400, InstrucaoEDias)
{
    // Each row gives the four columns 157 to 160: two digits of instruction, then two of days. A
    // protest date yields 01 with calendar days or 02 with business days, a negative-listing date
    // yields 07, and without either the typed instruction decides, blank becoming 03. Rows 4, 55
    // and 56 pin the limits of the accepted range.
    struct TCaso {
        const char *Instrucao;
        int Protesto;  // days after the due date, 0 none
        TDOZuTipoDiasIntrucao Tipo;
        int Negativacao;
        bool Sexta;  // due Friday 9 January
        const char *Campo;  // nullptr: refused
    } const kCasos[] = {
        {"", 0, diCorridos, 0, false, "0300"},
        {"99", 0, diCorridos, 0, false, "9900"},
        {"5", 0, diCorridos, 0, false, "0000"},
        {"", 10, diCorridos, 0, false, "0110"},
        {"", 4, diCorridos, 0, false, nullptr},
        {"", 56, diCorridos, 0, false, nullptr},
        {"", 55, diCorridos, 0, false, "0155"},
        {"", 14, diUteis, 0, true, "0210"},
        {"", 0, diCorridos, 20, false, "0720"},
        {"", 0, diCorridos, 3, false, nullptr},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(testing::Message() << k.Instrucao << '/' << k.Protesto << '/' << k.Negativacao);
        auto b = BoletoSisprime();
        TDOZuTitulo &t = Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
        // The due date has to move before the protest date is set, since that date is computed
        // from it. From Friday 9 January, 14 calendar days end on Friday 23 January and span ten
        // weekdays, which gives the expected "0210".
        if (k.Sexta)
            t.SetVencimento(EncodeDate(2026, 1, 9));
        t.SetInstrucao1(QString::fromLatin1(k.Instrucao));
        t.SetTipoDiasProtesto(k.Tipo);
        // Zero leaves the date unset; setting it to the due date itself would be a different case.
        if (k.Protesto)
            t.SetDataProtesto(t.Vencimento() + k.Protesto);
        if (k.Negativacao)
            t.SetDataNegativacao(t.Vencimento() + k.Negativacao);
        // The refusal comes while the file is being built, not from the setters, which ran outside
        // the guarded call. No detail line exists to inspect afterwards, so the loop moves on.
        if (!k.Campo) {
            EXPECT_EQ(Mensagem([&] { Bytes(*b); }),
                      QStringLiteral("O número de dias a protestar / negativar deve ser mínimo 05 a máximo 55 dias"));
            continue;
        }
        EXPECT_EQ(Trecho(Remessa(*b, 400).at(1), 157, 160).toStdString(), k.Campo);
    }
}

TEST(BancoSisprime400, Remessa)
{
    auto b = BoletoSisprime();
    TDOZuTitulo &a = Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
    // One line more than the message record holds: 1 + 4 × 80 + 73 blanks + 6 sequence digits fill
    // the 400 columns.
    a.Mensagem().SetText(QStringLiteral("linha um\r\nlinha dois\r\nlinha tres\r\nlinha quatro\r\nlinha cinco"));
    a.SetPercentualMulta(2.5);
    // Three decimals on purpose: the field carries cents, so 1.234 is written as 0000000000123.
    a.SetValorMoraJuros(1.234);
    a.Sacado().SetComplemento(QStringLiteral("ap 3"));
    a.SetDataDesconto(EncodeDate(2026, 1, 5));
    a.SetValorDesconto(Currency(3));
    // The second title takes the other branch wherever it can: a different occurrence, an unknown
    // kind, sending by the bank, a company as payer, and no fine, discount or message.
    TDOZuTitulo &t2 = Titulo(*b, QStringLiteral("2"), QStringLiteral("09"));
    t2.OcorrenciaOriginal().SetTipo(toRemessaAlterarValorTitulo);
    t2.SetEspecieDoc(QStringLiteral("dm"));
    t2.SetCarteiraEnvio(tceBanco);
    t2.Sacado().SetPessoa(pJuridica);
    t2.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    const QStringList l = Remessa(*b, 400);
    // Header, detail, message, detail and trailer. The last six columns number the physical lines,
    // so the message record uses up 000003 and the second detail carries 000004.
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(Trecho(l[0], 1, 117), QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("4455").rightJustified(20, u'0') +
                                        QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) + QStringLiteral("084") +
                                        QStringLiteral("SISPRIME").leftJustified(15) + QStringLiteral("251225") + QString(8, u' ') +
                                        QStringLiteral("MX" "0000003"));
    EXPECT_EQ(Trecho(l[0], 118, 400), QString(277, u' ') + QStringLiteral("000001"));
    const QString &d = l[1];
    // The fine is a flag 2 followed by the percentage with two decimals, 2.5 becoming 0250. Column
    // 93 tells who sends the slip, 2 here and 1 for the title set to tceBanco.
    EXPECT_EQ(Trecho(d, 1, 93), QStringLiteral("1") + QString(19, u' ') + QStringLiteral("0" "009" "01234" "1234567" "8") +
                                    QStringLiteral("SEU-1").leftJustified(25) + QStringLiteral("084" "2" "0250") +
                                    QStringLiteral("00000000001" "1") + QString(10, u' ') + QStringLiteral("2"));
    EXPECT_EQ(Trecho(d, 94, 160), QString(15, u' ') + QStringLiteral("01") + QStringLiteral("D1").leftJustified(10) +
                                      QStringLiteral("100126" "0000000015075") + QString(8, u' ') + QStringLiteral("01" "N" "201225" "0300"));
    EXPECT_EQ(Trecho(d, 161, 218), QStringLiteral("0000000000123" "050126" "0000000000300") + QString(13, u' ') + QString(13, u'0'));
    EXPECT_EQ(Trecho(d, 219, 400), QStringLiteral("01" "00012345678909") + QStringLiteral("MARIA DA SILVA").leftJustified(40) +
                                       QStringLiteral("RUA A 10 AP 3").leftJustified(40) + QString(12, u' ') +
                                       QStringLiteral("01310-10") + QStringLiteral("CENTRO").leftJustified(20) +
                                       QStringLiteral("SAO PAULO").leftJustified(38) + QStringLiteral("SP" "000002"));
    const QString &m = l[2];
    EXPECT_EQ(m, QStringLiteral("2") + QStringLiteral("LINHA UM").leftJustified(80) + QStringLiteral("LINHA DOIS").leftJustified(80) +
                     QStringLiteral("LINHA TRES").leftJustified(80) + QStringLiteral("LINHA QUATRO").leftJustified(80) +
                     QString(73, u' ') + QStringLiteral("000003")) << "four lines; the fifth is left out";
    const QString &d2 = l[3];
    // Without a fine, flag and percentage are all zeros. The digit column takes the letter "P" as
    // it is, so it can't be treated as numeric.
    EXPECT_EQ(Trecho(d2, 66, 93), QStringLiteral("00000" "00000000002" "P") + QString(10, u' ') + QStringLiteral("1"));
    EXPECT_EQ(Trecho(d2, 109, 110), QStringLiteral("20"));
    EXPECT_EQ(Trecho(d2, 148, 149), QStringLiteral("DM")) << "dm is no kind: written, then upper-cased";
    EXPECT_EQ(Trecho(d2, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Trecho(d2, 219, 234), QStringLiteral("02" "11444777000161"));
    EXPECT_EQ(Trecho(d2, 395, 400), QStringLiteral("000004")) << "no message: no record 2";
    EXPECT_EQ(l[4], QStringLiteral("9") + QString(393, u' ') + QStringLiteral("000005"));
    // Builds the file a second time from the same slip and hands it to the reference check, so any
    // change to the two titles above also changes what is compared.
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("084-sisprime-cnab400.rem"), Bytes(*b));

    // A slip of its own, because who issues is set on the assignor and would affect the titles
    // already checked.
    auto lBanco = BoletoSisprime();
    lBanco->Cedente().SetResponEmissao(tbBancoEmite);
    Titulo(*lBanco, QStringLiteral("0"), QStringLiteral("09"));
    const QStringList lb = Remessa(*lBanco, 400);
    ASSERT_EQ(lb.size(), 3);
    // The digit is suppressed along with the number. Calculated for portfolio 09 and number zero,
    // the sum would be 63, remainder 8 and digit 3, not 0.
    EXPECT_EQ(Trecho(lb[1], 71, 82), QString(12, u'0')) << "the bank numbers it";
}

// No CNAB 240 detail of its own: the remittance is refused before a line, as the Bradesco-number
// banks refuse it; a CNAB 240 return goes through the base reader with the layout's codes.
TEST(BancoSisprime240, RemessaRecusadaRetornoDaBase)
{
    auto b = BoletoSisprime();
    // The helper starts in CNAB 400, so the layout is switched before anything is built.
    b->SetLayoutRemessa(c240);
    Titulo(*b, QStringLiteral("1"), QStringLiteral("09"));
    EXPECT_EQ(Mensagem([&] { Bytes(*b); }), QStringLiteral("CNAB 240 não implementado para esse Banco!"));
    // Compares addresses: the bank must hand back the very same layout object as the base, not an
    // equal copy.
    EXPECT_EQ(&b->Banco().BancoClass().RetornoCnab240(), &RetornoPadrao240());
}

// Wraps the given details between a header and a trailer. The bank code is a parameter so that a
// test can present another bank's file with everything else unchanged.
QStringList Retorno400(const QStringList &ADetalhes, const char *ABanco = "084")
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(27, "00000000000000004455").Por(47, "OUTRA COOPERATIVA").Por(77, ABanco)
             .Por(95, "261225").Por(109, "00042").Por(380, "291225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// A return detail placed column by column; the fields don't overlap, so the order of the calls is
// free. The amounts all differ, so a value read from the wrong columns can't pass for the right
// one. Columns 2 and 3 hold the registration kind 11, which the reader turns into pFisica.
QString Detalhe400(const char *AOcorrencia, const char *AMotivos, char AAceite = 'A')
{
    return TLinha(400).Por(1, "111").Por(4, "00012345678909").Por(26, "1234").Por(30, "1234567").Por(37, "8").Por(22, "009")
        .Por(38, "SEU-1").Por(71, "00000000001").Por(109, AOcorrencia).Por(111, "121225").Por(117, "DOC-1")
        .Por(147, "100126").Por(153, "0000000015075").Por(176, "0000000000250").Por(189, "0000000000300")
        .Por(215, "0000000000440").Por(228, "0000000000100").Por(241, "0000000000200").Por(254, "0000000015185")
        .Por(267, "0000000000110").Por(280, "0000000000050").Por(295, QString(1, QLatin1Char(AAceite)))
        .Por(296, "301225").Por(319, AMotivos);
}

TEST(BancoSisprime400, Retorno)
{
    // The ten reason columns are read as pairs. The first pair counts even when it is 00, while
    // later 00 pairs are dropped, so "0009000000" gives 00 and 09. Occurrence 19 ignores the pairs
    // and takes the letter in column 295, keeping X as the code although its text begins with D.
    struct TCaso {
        const char *Ocorrencia, *Motivos;
        char Aceite;
        const char *Codigos, *Textos;
    } const kCasos[] = {
        {"06", "0000000000", 'A', "00", "00-Titulo pago com dinheiro"},
        {"11", "0000000000", 'A', "00", "Sem Motivo"},
        {"03", "0009000000", 'A', "00|09", "Sem Motivo|Nosso numero duplicado"},
        {"19", "0000000000", 'A', "A", "A - Aceito"},
        {"19", "0000000000", 'X', "X", "D - Desprezado"},
    };
    for (const TCaso &k : kCasos) {
        SCOPED_TRACE(testing::Message() << k.Ocorrencia << ' ' << k.Motivos);
        auto b = BoletoSisprime();
        QStringList lLinhas = Retorno400({Detalhe400(k.Ocorrencia, k.Motivos, k.Aceite)});
        // The trailer is replaced by a valid detail. Still counting one title proves that the
        // reader leaves the last line out by its position, not by its record type.
        lLinhas.last() = Detalhe400("06", "0000000000");
        LerRetorno(*b, lLinhas);
        ASSERT_EQ(b->ListadeBoletos().Count(), 1) << "the last line is never a title";
        const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
        EXPECT_EQ(Lista(t.MotivoRejeicaoComando()).toStdString(), k.Codigos);
        EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()).toStdString(), k.Textos);
    }
    auto b = BoletoSisprime();
    LerRetorno(*b, Retorno400({Detalhe400("06", "0000000000")}));
    EXPECT_EQ(b->NumeroArquivo(), 42);
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->DataCreditoLanc(), EncodeDate(2025, 12, 29));
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica) << "kind 11";
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000001"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 12, 30));
    // The file holds cents without a separator, so 0000000015185 is 151.85.
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorOutrasDespesas(), Currency(300) / 100);
    EXPECT_EQ(t.ValorOutrosCreditos(), Currency(50) / 100);
    EXPECT_EQ(t.ValorAbatimento(), Currency(1));
    EXPECT_EQ(t.ValorDesconto(), Currency(2));

    TStringList lLinhas;
    for (const QString &s : Retorno400({}, "237"))
        lLinhas.Add(s);
    // Calls the bank's reader directly with lines for bank 237. There are no details, so the
    // refusal has to come from the header's bank code.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do SISPRIME"));
    auto lOutro = BoletoSisprime();
    // Only the assignor code differs now and the file is still accepted; once the agreement
    // changes too, it is refused. The file's agreement is zero-filled to 20 digits and yet matches
    // "4455", so the padding doesn't count.
    lOutro->Cedente().SetCodigoCedente(QStringLiteral("9"));
    EXPECT_NO_THROW(LerRetorno(*lOutro, Retorno400({Detalhe400("06", "0000000000")}))) << "the agreement is compared";
    lOutro->Cedente().SetConvenio(QStringLiteral("9"));
    EXPECT_EQ(Mensagem([&] { LerRetorno(*lOutro, Retorno400({Detalhe400("06", "0000000000")})); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    // A second reason pair that isn't a number stops the reading with an error naming the field.
    EXPECT_TRUE(Mensagem([&] { LerRetorno(*b, Retorno400({Detalhe400("03", "00XX000000")})); }).contains(QStringLiteral("MotivoRejeicao")));
    // The same slip, refused just before over its agreement, now reads the file and takes the
    // assignor from it. The code keeps its 20 digits with leading zeros, and the agency digit
    // becomes 0.
    lOutro->SetLeCedenteRetorno(true);
    LerRetorno(*lOutro, Retorno400({Detalhe400("06", "0000000000")}));
    EXPECT_EQ(lOutro->Cedente().CodigoCedente(), QStringLiteral("00000000000000004455"));
    EXPECT_EQ(lOutro->Cedente().Nome(), QStringLiteral("OUTRA COOPERATIVA"));
    EXPECT_EQ(lOutro->Cedente().AgenciaDigito(), QStringLiteral("0"));
    EXPECT_EQ(lOutro->Cedente().ContaDigito(), QStringLiteral("8"));
}

// The remittance's titles come back from the return at the bank's positions.
TEST(BancoSisprime400, IdaEVolta)
{
    auto b = BoletoSisprime();
    // Three titles that differ in every field carried over: numbers 5, 42 and 79, due dates 10
    // January, 21 January and 1 February, amounts 12.34, 999.99 and 1987.64. A mix-up between
    // titles therefore can't go unnoticed.
    for (int i = 0; i < 3; ++i) {
        TDOZuTitulo &t = Titulo(*b, QString::number(i * 37 + 5), QStringLiteral("09"));
        t.SetVencimento(t.Vencimento() + i * 11);
        t.SetValorDocumento(Currency(1234 + i * 98765) / 100);
        // Puts a message record after each detail, so the file alternates types 1 and 2 and the
        // loop below has to pick the details out.
        t.Mensagem().SetText(QStringLiteral("uma linha"));
    }
    QStringList lDetalhes;
    // Each triple is first column, last column and target column. Portfolio, own number and bank
    // number keep their places; the document number moves from 111 to 117, the due date from 121
    // to 147 and the amount from 127 to 153. The rest of the line comes from the template.
    for (const QString &r : Remessa(*b, 400))
        if (r.startsWith(u'1'))
            lDetalhes << BancoComponenteTeste::Levar(r, Detalhe400("06", "0000000000"), {{22, 24, 22}, {38, 62, 38}, {71, 81, 71}, {111, 120, 117},
                                                                   {121, 126, 147}, {127, 139, 153}});
    // A fresh slip does the reading, so whatever it holds came from the return lines and not from
    // the titles that were sent.
    auto lLeitor = BoletoSisprime();
    LerRetorno(*lLeitor, Retorno400(lDetalhes));
    ASSERT_EQ(lLeitor->ListadeBoletos().Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const TDOZuTitulo &lIda = *b->ListadeBoletos().GetObject(i);
        const TDOZuTitulo &lVolta = *lLeitor->ListadeBoletos().GetObject(i);
        BancoComponenteTeste::ConferirIdaEVolta(lIda, lVolta);
        // The document number and own number fill 10 and 25 fixed columns and come back with their
        // padding, hence the trim on the returned side only.
        EXPECT_EQ(lVolta.NumeroDocumento().trimmed(), lIda.NumeroDocumento());
        EXPECT_EQ(lVolta.SeuNumero().trimmed(), lIda.SeuNumero());
    }
}

}  // namespace
