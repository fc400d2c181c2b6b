// Vortx: its módulo 11 for the number and the barcode, the printed fields, the code tables, the
// file names, the CNAB 400 remittance with its refusals, and the return.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CnabBancoTeste.h"
#include "TBancoComponenteTeste.h"
#include "boleto/bancos/DOZuBancoVortx.h"

namespace {

using namespace CnabArquivoTeste;
using namespace CnabBancoTeste;

// Shows a list as one string, so a blank motive can be told apart from a dropped one: it leaves
// its blanks between two bars.
QString Lista(const TStringList &AItens)
{
    QStringList l;
    for (int i = 0; i < AItens.Count(); ++i)
        l << AItens.Strings(i);
    return l.join(u'|');
}

// The transmission code 778899 goes into the remittance header, and the beneficiary code 12345
// into the file name and the printed field. The account has the same digits as the beneficiary
// code, but in the barcode it is followed by its own digit 6.
std::unique_ptr<TDOZuBoleto> BoletoVortx()
{
    auto b = Boleto(cobBancoVortx, c400);
    b->Cedente().SetAgencia(QStringLiteral("0012"));
    b->Cedente().SetConta(QStringLiteral("12345"));
    b->Cedente().SetContaDigito(QStringLiteral("6"));
    b->Cedente().SetCodigoCedente(QStringLiteral("12345"));
    b->Cedente().SetCodigoTransmissao(QStringLiteral("778899"));
    return b;
}

// Gives a title that Vortx accepts: a document number of digits alone and interest as an amount
// per day. The refusal tests start from it and break one condition at a time. The title belongs to
// the boleto, and the reference points into its list.
TDOZuTitulo &TituloVortx(TDOZuBoleto &b, const QString &ANumero)
{
    TDOZuTitulo &t = Titulo(b, ANumero, QStringLiteral("1"));
    t.SetNumeroDocumento(ANumero);
    t.SetCodigoMoraJuros(cjValorDia);
    return t;
}

// Worked out by hand, weights 9, 8, 7 ... from the right, the remainder itself: 00000000123
// gives 27 + 16 + 7 = 50, remainder 6; 00000000001 gives 9.
TEST(BancoVortx, DigitosCodigoDeBarrasECampos)
{
    auto b = BoletoVortx();
    // The modulus method is called on the Vortx class, hence the downcast; it holds because the
    // boleto was created for this bank.
    TDOZuBancoVortx &k = static_cast<TDOZuBancoVortx &>(b->Banco().BancoClass());
    // The third number is long enough to run through the weights 9 to 2 and begin again at 9. From
    // the right it gives 63 + 32 + 42 + 18 + 40 + 16 + 21 + 8 + 9 + 16 = 265, and 265 = 24 x 11 +
    // 1, so the digit is 1.
    struct TCaso {
        const char *Numero, *Digito;
    } const kCasos[] = {{"123", "6"}, {"1", "9"}, {"2147483647", "1"}};
    for (const TCaso &c : kCasos) {
        TDOZuTitulo &t = TituloVortx(*b, QString::fromLatin1(c.Numero));
        EXPECT_EQ(k.CalcularDigitoVerificador(t).toStdString(), c.Digito) << c.Numero;
    }
    EXPECT_EQ(k.CalcularModulo11(QStringLiteral("1")), QStringLiteral("9"));
    // The first title added, number 123. The later ones do not change its place in the list.
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(b->Banco().MontarCampoNossoNumero(t), QStringLiteral("00000000123-6"));
    // The printed account is the beneficiary code with its last digit split off, 12345 as 1234-5,
    // and not the account with its digit 6.
    EXPECT_EQ(b->Banco().MontarCampoCodigoCedente(t), QStringLiteral("0012/1234-5"));
    const QString lCodigo = b->Banco().MontarCodigoBarras(t);
    ASSERT_EQ(lCodigo.size(), 44);
    // The free field has 25 digits: agency on four, account and its digit padded to ten, number on
    // eleven.
    EXPECT_EQ(lCodigo.mid(19), QStringLiteral("0012" "0000123456" "00000000123"));
    // The barcode digit is the module of the other 43, 1 in place of 0.
    const QString lSem = lCodigo.left(4) + lCodigo.mid(5);
    const QString lDigito = k.CalcularModulo11(lSem);
    // A result of 0 is replaced by 1 in the barcode alone; the number's own digit comes straight
    // from the remainder.
    EXPECT_EQ(lCodigo.mid(4, 1), lDigito == u"0" ? QStringLiteral("1") : lDigito);
    // The bank reads agency and account as integers: an empty agency is refused naming it.
    b->Cedente().SetAgencia(QString());
    EXPECT_TRUE(Mensagem([&] { b->Banco().MontarCodigoBarras(t); }).contains(QStringLiteral("Cedente.Agencia")));
}

TEST(BancoVortx, Tabelas)
{
    auto b = BoletoVortx();
    TDOZuBancoClass &k = b->Banco().BancoClass();
    EXPECT_EQ(k.CodOcorrenciaToTipo(7), toRetornoBaixaSimples);
    EXPECT_EQ(k.CodOcorrenciaToTipo(8), toTipoOcorrenciaNenhum) << "the reader knows four codes";
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoNegativacaoExpressaInformacional), QStringLiteral("79"));
    // A type without a code of its own is written as 02. The description follows the code for the
    // empty type, but a settlement at the notary, which does have a code, gives an empty text.
    EXPECT_EQ(k.TipoOcorrenciaToCod(toRetornoProtestado), QStringLiteral("02"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toTipoOcorrenciaNenhum), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(k.TipoOcorrenciaToDescricao(toRetornoLiquidadoEmCartorio), QString());
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(47), toRemessaCedenteSolicitaDispensaJuros);
    // Code 3 is not in the remittance list and reads as registration.
    EXPECT_EQ(k.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
    // Rejection motives may have four digits, such as 1156. The fallback text shows two: 9999 is
    // cut to 99, and 5 is padded to 05. As with the other banks, the text depends on the
    // occurrence type as well as the number.
    struct TMotivo {
        TDOZuTipoOcorrencia Tipo;
        int Codigo;
        const char *Texto;
    } const kMotivos[] = {
        {toRetornoInstrucaoCancelada, 1156, "NÃO PROTESTAR"},
        {toRetornoInstrucaoCancelada, 9999, "99 - Outros Motivos"},
        {toRetornoEntradaRejeitadaCarne, 4, "ESTADO -SIGLA DO ESTADO INVÁLIDA"},
        {toRetornoLiquidado, 5, "05 - Outros Motivos"},
    };
    for (const TMotivo &m : kMotivos)
        EXPECT_EQ(k.CodMotivoRejeicaoToDescricao(m.Tipo, m.Codigo).toStdString(), m.Texto) << m.Codigo;
    EXPECT_EQ(Mensagem([&] { k.GerarRegistroHeader240(1); }), QStringLiteral("CNAB240 não permitido para o layout deste banco."));
}

TEST(BancoVortx400, Remessa)
{
    auto b = BoletoVortx();
    TDOZuTitulo &t1 = TituloVortx(*b, QStringLiteral("123"));
    t1.SetEspecieDoc(QStringLiteral("DS"));
    t1.SetPercentualMulta(2.5);
    t1.SetValorMoraJuros(0.35);
    t1.Mensagem().SetText(QStringLiteral("não pagar\r\ncom cheque"));
    // Accents and a long name together: the city is stripped of accents, upper-cased and cut to
    // ten columns, so that the state follows directly as SAO JOSE DSP.
    t1.Sacado().SetCidade(QStringLiteral("São José dos Campos"));
    // A discount date without a discount amount. The writer goes by the amount, so date and amount
    // are both written as zeros; the second title has both and shows the filled form.
    t1.SetDataDesconto(EncodeDate(2026, 1, 5));
    TDOZuTitulo &t2 = TituloVortx(*b, QStringLiteral("1"));
    t2.SetEspecieDoc(QStringLiteral("x"));
    t2.SetValorDesconto(Currency(2));
    t2.SetDataDesconto(EncodeDate(2026, 1, 5));
    const QStringList l = Remessa(*b, 400);
    ASSERT_EQ(l.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Trecho(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0'));
    // Positions 27 to 46 hold the transmission code padded to twenty digits, not the beneficiary
    // code.
    EXPECT_EQ(Trecho(l[0], 1, 117).toStdString(),
              (QStringLiteral("01REMESSA01COBRANCA       00000000000000778899") + QStringLiteral("EMPRESA TESTE LTDA").leftJustified(30) +
               QStringLiteral("310VORTX          251225") + QString(10, u' ') + QStringLiteral("0000003")).toStdString());
    const QString &d = l[1];
    EXPECT_EQ(Trecho(d, 1, 110).toStdString(),
              (QStringLiteral("100" "11222333000181" "0000001" "00012" "5" "0012345") + QStringLiteral("SEU-123").leftJustified(25) +
               QStringLiteral("310" "2" "0250" "00000000123" "6") + QString(10, u' ') + QStringLiteral("2") + QString(15, u' ') +
               QStringLiteral("01")).toStdString());
    // The document number is padded to ten digits, which is why letters are refused. Kind DS is
    // written as 12, and the daily interest of 0.35 ends the stretch as 35 cents.
    EXPECT_EQ(Trecho(d, 111, 173).toStdString(), (QStringLiteral("0000000123" "100126" "0000000015075" "00000000" "12" "A" "251225" "00" "00") +
                                                  QStringLiteral("0000000000035")).toStdString());
    EXPECT_EQ(Trecho(d, 174, 192), QStringLiteral("000000" "0000000000000")) << "no discount, whatever the date";
    // The two message lines are joined by a blank and cut to twelve columns, so "com cheque" keeps
    // just its first two letters. No record 2 is written, which is why two titles make four lines.
    EXPECT_EQ(Trecho(d, 315, 394).toStdString(), (QStringLiteral("NAO PAGAR CO" "01310100") +
                                                  QStringLiteral("SAO JOSE DSP").leftJustified(60)).toStdString());
    // An unknown kind is written as given, upper-cased and set to the right of its two columns.
    EXPECT_EQ(Trecho(l[2], 148, 149), QStringLiteral(" X"));
    EXPECT_EQ(Trecho(l[2], 174, 192), QStringLiteral("050126" "0000000000200"));
    EXPECT_EQ(Trecho(l[2], 71, 82), QStringLiteral("00000000001" "9"));
    EXPECT_EQ(Trecho(l[3], 1, 394), QStringLiteral("9") + QString(393, u' '));
    // A bank-issued title of eleven zeros goes as zeros with digit 0.
    b->Cedente().SetResponEmissao(tbBancoEmite);
    t2.SetNossoNumero(QStringLiteral("0"));
    EXPECT_EQ(Trecho(Remessa(*b, 400)[2], 71, 93), QStringLiteral("00000000000" "0") + QString(10, u' ') + u'1');

    // Each case changes one property of a valid title and expects the exact text, which names the
    // property and the accepted values. The discount case clears the date as well, so it does not
    // depend on the fixture's default.
    struct TRecusa {
        std::function<void(TDOZuTitulo &)> Mudar;
        const char *Mensagem;
    } const kRecusas[] = {
        {[](TDOZuTitulo &t) { t.SetNumeroDocumento(QStringLiteral("12A")); },
         "Para o banco Vórtx o campo Número documento pode conter apenas números"},
        {[](TDOZuTitulo &t) { t.SetCodigoMoraJuros(cjTaxaMensal); },
         "Para o banco Vórtx os tipos aceitos para a propriedade \"CodigoMoraJuros\" são: [cjValorDia]."},
        {[](TDOZuTitulo &t) { t.SetValorDesconto(Currency(1)); t.SetDataDesconto(0); },
         "Para o banco Vórtx informe a propriedade \"DataDesconto\" quando o \"ValorDesconto\" for maior que zero."},
        {[](TDOZuTitulo &t) { t.Sacado().SetPessoa(pOutras); },
         "Para o banco Vórtx os tipos aceitos para a propriedade \"Sacado.Pessoa\" são: [pFisica, pJuridica]."},
    };
    for (const TRecusa &r : kRecusas) {
        // A new boleto for each case, so that a title broken earlier cannot cause the refusal
        // being tested. The refusal comes when the bytes are generated, not when the property is
        // set.
        auto c = BoletoVortx();
        r.Mudar(TituloVortx(*c, QStringLiteral("5")));
        EXPECT_EQ(Mensagem([&] { Bytes(*c); }).toStdString(), r.Mensagem);
    }
}

// Thirty titles varied in interest, fine, discount, messages and payer, against the golden file.
TEST(BancoVortx400, RemessaDeReferencia)
{
    auto b = BoletoVortx();
    for (int i = 0; i < 30; ++i) {
        TDOZuTitulo &t = TituloVortx(*b, QString::number(i + 1));
        t.SetSeuNumero(QStringLiteral("SEU-") + QString::number(i).rightJustified(8, u'0'));
        t.SetVencimento(EncodeDate(2026, 1, 10) + i);
        t.SetValorDocumento(Currency(1000 + i * 37) / 100);
        // The conditions repeat every 3, 4, 5, 7, 8 and 2 titles, so the thirty lines hold many
        // different combinations. Changing one of these periods changes the reference file.
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        if (i % 5 == 1) {
            t.SetValorDesconto(Currency(1));
            t.SetDataDesconto(EncodeDate(2026, 1, 5));
        }
        if (i % 7 == 3)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento\r\nSegunda linha"));
        t.SetEspecieDoc(i % 2 ? QStringLiteral("DM") : QStringLiteral("DS"));
        t.Sacado().SetPessoa(i % 8 == 5 ? pJuridica : pFisica);
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        // Titles 5, 13, 21 and 29 are companies and need a CNPJ in place of the fixture's CPF. The
        // condition must stay the same as for the type of person above.
        if (i % 8 == 5)
            t.Sacado().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
        t.Sacado().SetComplemento(i % 2 ? QStringLiteral("Sala 2") : QString());
    }
    BancoComponenteTeste::ConferirReferencia(QStringLiteral("310-vortx-cnab400.rem"), Bytes(*b, 7));
}

TEST(BancoVortx400, NomeDoArquivo)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    auto b = BoletoVortx();
    // The clock is fixed because the name contains the day: 16/12/2026 gives 161226. The rest is
    // the beneficiary code on nine digits and a two-digit counter.
    b->Agora = [] { return EncodeDateTime(2026, 12, 16, 9, 0, 0, 0); };
    b->SetDirArqRemessa(lPasta.path());
    TituloVortx(*b, QStringLiteral("1"));
    // Asks for the name without writing a file. Asking does not use up a number, so the first
    // GerarRemessa still gets 01.
    const auto lNome = [&] { return QFileInfo(b->Banco().BancoClass().CalcularNomeArquivoRemessa()).fileName(); };
    EXPECT_EQ(lNome(), QStringLiteral("CVX161226000012345" "01" ".REM"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(1)).fileName(), QStringLiteral("CVX16122600001234501.REM"));
    EXPECT_EQ(QFileInfo(b->GerarRemessa(2)).fileName(), QStringLiteral("CVX16122600001234502.REM")) << "the next name free";
    // Test mode changes the extension and the prefix replaces CVX. The counter starts at 01 again
    // because no file of that name exists, although CVX files 01 and 02 do. Both settings are
    // undone before the folder is filled.
    b->SetHomologacao(true);
    b->SetPrefixArqRemessa(QStringLiteral("AB"));
    EXPECT_EQ(lNome(), QStringLiteral("AB16122600001234501.TST"));
    b->SetHomologacao(false);
    b->SetPrefixArqRemessa(QString());
    // Files 01 and 02 already exist from the two calls above, so 3 to 99 use up the two-digit
    // counter. Empty files are enough, since it is their presence that counts. The next call has
    // to fail and name the folder instead of overwriting one.
    for (int n = 3; n <= 99; ++n) {
        QFile f(QDir(lPasta.path()).filePath(QStringLiteral("CVX161226000012345%1.REM").arg(n, 2, 10, QChar(u'0'))));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(Mensagem([&] { b->GerarRemessa(3); }).contains(lPasta.path())) << "all of the day's names taken";
}

// Header and trailer around the details. The sequence number at 109 is left blank on purpose, to
// see it read as 0, and no company code is given.
QStringList Retorno(const QStringList &ADetalhes)
{
    QStringList l;
    l << TLinha(400).Por(1, "02RETORNO").Por(47, "OUTRA EMPRESA").Por(77, "310").Por(95, "261225").Texto();
    l << ADetalhes << TLinha(400).Por(1, "9").Texto();
    return l;
}

// One return title; its agency is at 26 and its beneficiary code at 31. Amounts are in cents and
// differ from one another, so swapped columns show up. The kind is left blank to test its default,
// and the motives are read as five pairs.
QString Detalhe(const char *AOcorrencia, const char *AMotivos)
{
    return TLinha(400).Por(1, "1").Por(22, "009").Por(26, "0012").Por(31, "0012345").Por(38, "SEU-1").Por(71, "00000000123")
        .Por(109, AOcorrencia).Por(111, "121225").Por(117, "0000000123").Por(147, "100126").Por(153, "0000000015075")
        .Por(241, "0000000000220").Por(254, "0000000015185").Por(267, "0000000000110").Por(296, "150126").Por(319, AMotivos);
}

TEST(BancoVortx400, Retorno)
{
    auto b = BoletoVortx();
    // One file with three occurrences: a refusal with mixed motives, a settlement whose motives
    // must be ignored, and an entry with none. In the first, 0400  1156 is split into 04, 00, two
    // blanks, 11 and 56.
    LerRetorno(*b, Retorno({Detalhe("03", "0400  1156"), Detalhe("06", "0102030405"), Detalhe("02", "")}));
    EXPECT_EQ(b->DataArquivo(), EncodeDate(2025, 12, 26));
    EXPECT_EQ(b->NumeroArquivo(), 0) << "positions 109 to 113 blank";
    ASSERT_EQ(b->ListadeBoletos().Count(), 3);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoRegistroRecusado);
    EXPECT_EQ(Lista(t.MotivoRejeicaoComando()), QStringLiteral("04|  |11|56")) << "a blank reason is kept, 00 is not";
    // Motives are looked up pair by pair, so the digits 1156 give two unlisted motives and not the
    // four-digit text. The blank pair reads as number 0 and is described as 00, although the list
    // itself keeps the blanks.
    EXPECT_EQ(Lista(t.DescricaoMotivoRejeicaoComando()),
              QStringLiteral("ESTADO -SIGLA DO ESTADO INVÁLIDA|00 - Outros Motivos|11 - Outros Motivos|56 - Outros Motivos"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000000123"));
    EXPECT_EQ(t.SeuNumero().trimmed(), QStringLiteral("SEU-1"));
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("0000000123"));
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("DM")) << "blank reads as DM";
    EXPECT_EQ(t.DataOcorrencia(), EncodeDate(2025, 12, 12));
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 1, 10));
    EXPECT_EQ(t.DataCredito(), EncodeDate(2026, 1, 15));
    EXPECT_EQ(t.ValorDocumento(), Currency(15075) / 100);
    EXPECT_EQ(t.ValorRecebido(), Currency(15185) / 100);
    EXPECT_EQ(t.ValorDesconto(), Currency(220) / 100);
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 1.10);
    EXPECT_EQ(b->ListadeBoletos().GetObject(1)->MotivoRejeicaoComando().Count(), 0) << "a settlement has no reasons";
    EXPECT_EQ(b->Cedente().CodigoCedente(), QStringLiteral("12345")) << "the beneficiary is kept";

    // Now the beneficiary is taken from the file: the name from the header and the code from the
    // detail at 31, with its leading zeros. The portfolio stays at three digits.
    auto c = BoletoVortx();
    c->SetLeCedenteRetorno(true);
    LerRetorno(*c, Retorno({Detalhe("06", "")}));
    EXPECT_EQ(c->Cedente().CodigoCedente(), QStringLiteral("0012345"));
    EXPECT_EQ(c->Cedente().Nome(), QStringLiteral("OUTRA EMPRESA"));
    EXPECT_EQ(c->ListadeBoletos().GetObject(0)->Carteira(), QStringLiteral("009"));
    TStringList lLinhas;
    QStringList lOutro = Retorno({});
    // Index 76 is position 77. The lines go straight to the bank's reader so that its own check
    // for number 310 answers.
    lOutro[0].replace(76, 3, QStringLiteral("341"));
    for (const QString &s : lOutro)
        lLinhas.Add(s);
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno400(lLinhas); }).toStdString(),
              "retorno.retnão é um arquivo de retorno do VORTX");
    // CNAB 240 is refused in reading as it is in writing, with the same message as the header call
    // in Tabelas.
    EXPECT_EQ(Mensagem([&] { b->Banco().BancoClass().LerRetorno240(lLinhas); }),
              QStringLiteral("CNAB240 não permitido para o layout deste banco."));
}

}  // namespace
