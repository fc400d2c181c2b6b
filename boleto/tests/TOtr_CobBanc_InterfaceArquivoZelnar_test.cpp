// The generic CNAB 240 and 400 writers and return readers of the own layer, through a bank
// of the tests that keeps every generic field.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

namespace {

// A bank that writes the generic layouts unchanged; its nosso número is the stored one.
class TBancoGenerico : public TOtr_CobBanc_InterfaceArquivoZelnar {
public:
    explicit TBancoGenerico(const char *ACodigo = "999")
    {
        // The writer compares this code with the bank of the titles, and some of its rules depend
        // on it, so the tests pass "033" or "341" to reach those paths.
        FCodigoBanco = QString::fromLatin1(ACodigo);
        FNomeBanco = QStringLiteral("BANCO GENERICO");
    }
    QString GetCodigoBarra(const TOtr_CobBanc_TiTulo &) override { return {}; }
    QString GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &) override { return {}; }
    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &t) override { return t.fNossoNumero; }
    QString GetLocalPagamentoPadrao() override { return QStringLiteral("QUALQUER BANCO"); }
    // The constant lets a test tell where a digit comes from: the CNAB 400 detail shows 1, 2 or P
    // at position 82, so that digit is worked out by the writer and not taken from here.
    QString CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &) override { return QStringLiteral("0"); }
    // Returning the stored text unchanged makes the number seen in a file the one given to
    // TituloGenerico, apart from filling.
    QString CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &t) override { return t.fNossoNumero; }
};

// Titles of the test bank carry their own payment place: the factory does not know the bank.
TOtr_CobBanc_TiTulo TituloGenerico(const char *ANossoNumero = "123", const char *ABanco = "999")
{
    TOtr_CobBanc_TiTulo t = TituloTeste(ABanco, ANossoNumero, "77");
    t.SetLocalPagamento(QStringLiteral("QUALQUER BANCO"));
    return t;
}

QStringList Gerar(TOtr_CobBanc_InterfaceArquivoZelnar &ABanco, const QList<TOtr_CobBanc_TiTulo> &ATitulos,
                  TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    // A new controller for each call keeps counts and titles of one file out of the next.
    // PrepararControle supplies the fixed date, time and file number the tests look for.
    TOtr_CobBanc_Controle c;
    PrepararControle(c, ALayout);
    for (const TOtr_CobBanc_TiTulo &t : ATitulos)
        c.Titulos().Add(t);
    QStringList lRemessa;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. An exception from the writer passes through here to the caller,
    // which is how Mensagem gets its text.
    EXPECT_TRUE(ABanco.GerarRemessa(c, lRemessa));
    return lRemessa;
}

using ProprioTeste::Mensagem;

TEST(Remessa240Generica, DoisTitulosSimplesNumeradosELinhasContadas)
{
    TBancoGenerico b;
    const QStringList l = Gerar(b, {TituloGenerico("1"), TituloGenerico("2")});
    // Two headers, P and Q for each of the two titles, and two trailers.
    ASSERT_EQ(l.size(), 8);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    EXPECT_EQ(Pos(l[0], 1, 8), "99900000");
    // Mark 1 for a remittance, 11 February 2025, 08:30:15 and file number 42, followed by 030.
    EXPECT_EQ(Pos(l[0], 143, 166), "111022025083015000042030");
    EXPECT_EQ(Pos(l[1], 1, 17), "99900011R0100020 ");
    const char *kSegmentos[] = {"00001P", "00002Q", "00003P", "00004Q"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Pos(l[2 + i], 9, 14), kSegmentos[i]);
    EXPECT_EQ(Pos(l[6], 8, 8), "5");
    // The lot counts its own header and trailer along with the four segments, 1 + 4 + 1 = 6, while
    // the file trailer below counts one lot and the 8 lines of the file.
    EXPECT_EQ(Pos(l[6], 18, 23), "000006");
    EXPECT_EQ(Pos(l[7], 4, 8), "99999");
    EXPECT_EQ(Pos(l[7], 18, 29), "000001000008");
    // The generic nosso número: left-aligned and zero-filled on the right.
    EXPECT_EQ(Pos(l[2], 38, 57), "10000000000000000000");
    EXPECT_EQ(Pos(l[2], 16, 17), "01");
    EXPECT_EQ(Pos(l[2], 61, 62), "22");
    EXPECT_EQ(Pos(l[2], 78, 100), "10032025000000000015000");
    EXPECT_EQ(Pos(l[2], 107, 109), "02N");
    // With neither protest nor write-off date, the protest part is 000 and the write-off part
    // 2000; 09 is the currency code.
    EXPECT_EQ(Pos(l[2], 221, 229), "000200009");
    EXPECT_EQ(Pos(l[3], 18, 33), "1000011144477735");
    EXPECT_EQ(Pos(l[3], 74, 113), "RUA DAS FLORES 100 APTO 2               ");
    EXPECT_EQ(Pos(l[3], 129, 153), "01310100SAO PAULO      SP");
}

TEST(Remessa240Generica, BlocosDeJurosDescontoEProtesto)
{
    TBancoGenerico b;
    TOtr_CobBanc_TiTulo lJuros = TituloGenerico();
    // No interest date is given, so the date positions stay zero between the code 1 and the
    // amount: 1.50 becomes 150 in cents.
    lJuros.SetValorMoraJuros(Currency(1.5));
    TOtr_CobBanc_TiTulo lJurosDesprezivel = TituloGenerico();
    // Less than half a cent vanishes when written with two decimals. The block must then carry
    // code 3, for no interest, instead of code 1 with an amount of zero.
    lJurosDesprezivel.SetValorMoraJuros(Currency(0.004));
    TOtr_CobBanc_TiTulo lProtesto = TituloGenerico();
    // The text says 5 days but the dates lie 10 apart, and the file is expected to say 10. Type
    // Util gives code 2, so the protest part is 210, and the write-off 30 days after the due date
    // adds 1030, together 2101030.
    lProtesto.SetDiasParaProtesto(QStringLiteral("5"));
    lProtesto.SetDataProtesto(IncDay(lProtesto.DataVencimento(), 10));
    lProtesto.SetTipoDiasProtesto(TpDiaProt_Util);
    lProtesto.SetValorDesconto(Currency(2));
    lProtesto.SetDataDesconto(EncodeDate(2025, 3, 1));
    lProtesto.SetDataBaixa(IncDay(lProtesto.DataVencimento(), 30));
    const QStringList l = Gerar(b, {lJuros, lJurosDesprezivel, lProtesto});
    // None of the three titles has a segment R, so their P lines stand at 2, 4 and 6.
    EXPECT_EQ(Pos(l[2], 118, 141), "100000000000000000000150");
    EXPECT_EQ(Pos(l[4], 118, 141), "300000000000000000000000");
    EXPECT_EQ(Pos(l[6], 142, 165), "101032025000000000000200");
    EXPECT_EQ(Pos(l[6], 221, 227), "2101030");
}

TEST(Remessa240Generica, SegmentoRSoComInstrucaoOuMultaEContadoresDoLote)
{
    TBancoGenerico b;
    TOtr_CobBanc_TiTulo lComR = TituloGenerico();
    lComR.SetImprimeDocInstrucao(true);
    TOtr_CobBanc_TiTulo lMulta = TituloGenerico();
    lMulta.SetValorMoraMulta(Currency(3.2));
    // The plain title in the middle shows that R depends on the title it belongs to and that the
    // numbering runs on without a gap after a title lacking it.
    const QStringList l = Gerar(b, {lComR, TituloGenerico(), lMulta});
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 3 + 2);
    const char *kSegmentos[] = {"00001P", "00002Q", "00003R", "00004P", "00005Q", "00006P", "00007Q", "00008R"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Pos(l[2 + i], 9, 14), kSegmentos[i]);
    // The first title has R because of the instruction alone, so its penalty block has the due
    // date and a zero amount. The third has it because of the penalty, 3.20 written as 320.
    EXPECT_EQ(Pos(l[4], 66, 89), "110032025000000000000000");
    EXPECT_EQ(Pos(l[9], 66, 89), "110032025000000000000320");
    // Eight segments plus lot header and trailer.
    EXPECT_EQ(Pos(l[10], 18, 23), "000010");
    EXPECT_EQ(b.Contador(), 3);
}

TEST(Remessa240Generica, InstrucaoDeSantanderSoComSegmentoP)
{
    TBancoGenerico b("033");
    TOtr_CobBanc_TiTulo lBaixa = TituloGenerico("1", "033");
    lBaixa.SetTipoOcorrencia(2);
    const QStringList l = Gerar(b, {lBaixa, TituloGenerico("2", "033")});
    ASSERT_EQ(l.size(), 2 + 1 + 2 + 2);
    EXPECT_EQ(Pos(l[2], 9, 17), "00001P 02");
    EXPECT_EQ(Pos(l[3], 9, 17), "00002P 01");
    // Contador is 1 although the lot has two titles, while Somar is 2; in the three-title lot
    // above, where no title lacks its Q, Contador is 3.
    EXPECT_EQ(b.Contador(), 1);
    EXPECT_EQ(b.Somar(), 2);
}

// Writers change no title; Santander Banespa's day before is written, not stored.
TEST(Remessa240Generica, EscritaNaoMudaOTituloEDataVaziaSaiZeros)
{
    TBancoGenerico b("033");
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB240);
    TOtr_CobBanc_TiTulo t = TituloGenerico("1", "033");
    t.SetValorMoraJuros(Currency(1));
    t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    t.SetDataDocumento(0);
    c.Titulos().Add(t);
    QStringList l;
    b.GerarRemessa(c, l);
    // The second run over the same controller makes a stored change add up: a writer that kept the
    // day before would have moved 11 March to 9 March by now.
    b.GerarRemessa(c, l);
    EXPECT_EQ(Pos(l[2], 118, 126), "110032025");
    EXPECT_EQ(c.Titulos().GetItem(0).DataMoraJuros(), EncodeDate(2025, 3, 11));
    EXPECT_EQ(Pos(l[2], 110, 117), "00000000");
    EXPECT_EQ(Pos(l[1], 200, 207), "00000000");
}

TEST(Remessa240Generica, RecusasNomeiamTituloECampo)
{
    TBancoGenerico b;
    TOtr_CobBanc_TiTulo lLongo = TituloGenerico();
    // Sixteen significant digits for a field of fifteen positions. The writer must refuse them,
    // since cutting one off would produce the number of another title.
    lLongo.SetSeuNumero(QStringLiteral("1234567890123456"));
    const QString lMensagem = Mensagem([&] { Gerar(b, {lLongo}); });
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título (Nosso Número: 123 / Seu Número: 1234567890123456)"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 63 a 77 (SeuNumero)"))) << lMensagem.toStdString();
    // Leading zeros dropped lose nothing.
    TOtr_CobBanc_TiTulo lZeros = TituloGenerico();
    // Seventeen characters, of which the first four are zeros. Dropping two of them is enough to
    // fit the fifteen positions, so the other two remain.
    lZeros.SetSeuNumero(QStringLiteral("00001234567890123"));
    EXPECT_EQ(Pos(Gerar(b, {lZeros})[2], 63, 77), "001234567890123");

    TOtr_CobBanc_TiTulo lEmissao = TituloGenerico();
    // The cast forces in a value the writer has no code for, to reach the refusal.
    lEmissao.SetEmissaoBoleto(TCobBanc_EmissaoBoleto(9));
    EXPECT_EQ(Mensagem([&] { Gerar(b, {lEmissao}); }),
              QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: 123 / Seu número: 77"));
    // The wording depends on where the foreign title stands: alone in the list it is named by its
    // nosso número, while behind a title of the right bank the general text below comes out.
    EXPECT_EQ(Mensagem([&] { Gerar(b, {TituloGenerico("5", "341")}); }),
              QStringLiteral("O título (Nosso Número: 5) não pertence ao banco 999 (BANCO GENERICO)"));
    EXPECT_EQ(Mensagem([&] { Gerar(b, {TituloGenerico(), TituloGenerico("5", "341")}); }),
              QStringLiteral("Titulo não pertence ao banco 999 - BANCO GENERICO"));
    TOtr_CobBanc_Controle c;
    QStringList l;
    // The 240 writer is called directly here, and an empty list is an error there. The unsupported
    // layout further down is no exception but a false result, which is why this part does not use
    // Gerar.
    EXPECT_EQ(Mensagem([&] { b.GerarRemessa240(c, l); }), QStringLiteral("Não há títulos para gerar remessa"));
    c.SetLayoutArquivo(CobBancLA_Outro);
    c.Titulos().Add(TituloGenerico());
    EXPECT_FALSE(b.GerarRemessa(c, l));
}

// A bank's row replaces the generic field by (record, start): keys are the generic
// positions, so a wider field before does not move them.
class TBancoComTroca : public TBancoGenerico {
public:
    // The rows must be static because the span returned only points at them; local arrays would be
    // gone when the caller reads it. Both keys use generic starts: the fields under 34 fill
    // positions 34 to 53, and 54 still names the generic field that follows.
    std::span<const TTrocaProprio> AdicionarCampo(TCobBanc_LayoutArquivo) const override
    {
        static constexpr TCampoProprio kLote34[] = {{34, 43, Cnab::Fixo, "AAAAAAAAAA"}, {44, 53, Cnab::Fixo, "BBBBBBBBBB"}};
        static constexpr TCampoProprio kLote54[] = {{54, 58, Cnab::Fixo, "CCCCC"}};
        static constexpr TTrocaProprio kTrocas[] = {{TTipoRegistroCnab::HeaderLote, 34, kLote34},
                                                    {TTipoRegistroCnab::HeaderLote, 54, kLote54}};
        return kTrocas;
    }
    const TLayoutProprio &Layout(TCobBanc_LayoutArquivo) const override
    {
        // The static local is built on the first call and shared by every object of the class, so
        // the layout must not depend on the state of one object. Being static also keeps the
        // returned reference valid.
        static const TLayoutProprio lLayout("troca", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
        return lLayout;
    }
};

TEST(Remessa240Generica, AdicionarCampoTrocaPorRegistroEInicio)
{
    TBancoComTroca b;
    const QStringList l = Gerar(b, {TituloGenerico()});
    // The 5 at position 59 is the generic value right after the last replaced field, which shows
    // that nothing behind the swapped fields has moved.
    EXPECT_EQ(Pos(l[1], 34, 59), "AAAAAAAAAABBBBBBBBBBCCCCC5");
    EXPECT_EQ(l[1].size(), 240);
    // The keys name the lot header, so the file header keeps its zeros in a similar stretch of
    // positions.
    EXPECT_EQ(Pos(l[0], 33, 52), "00000000000000000000");
}

// A bank's further segment after Q takes the next number of the lot's one count.
class TBancoComSegmentoY : public TBancoGenerico {
public:
    void GerarSegmentoAdicional(TContextoProprio &AContexto, QStringList &Remessa) override
    {
        // The counter is raised before use, so the segment takes the number after Q and the
        // following P goes on from there: with P 1 and Q 2, Y is 3 and the next P is 4. Without
        // the increment two segments would share a number.
        const QString lSequencia = QString::number(++AContexto.SegmentosLote).rightJustified(5, u'0');
        Remessa.append((QStringLiteral("99900013") + lSequencia + QStringLiteral("Y 01")).leftJustified(240, u' '));
        // A line appended here has to be counted here as well, so that the trailers agree with the
        // file: 000008 for the lot and 000010 for the file.
        ++AContexto.Linhas;
    }
};

TEST(Remessa240Generica, SegmentoAdicionalNaMesmaContagem)
{
    TBancoComSegmentoY b;
    const QStringList l = Gerar(b, {TituloGenerico("1"), TituloGenerico("2")});
    ASSERT_EQ(l.size(), 2 + 3 + 3 + 2);
    const char *kSegmentos[] = {"00001P", "00002Q", "00003Y", "00004P", "00005Q", "00006Y"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Pos(l[2 + i], 9, 14), kSegmentos[i]);
    EXPECT_EQ(Pos(l[8], 18, 23), "000008");
    EXPECT_EQ(Pos(l[9], 24, 29), "000010");
}

TEST(Remessa400Generica, SequenciasDigitoECep)
{
    TBancoGenerico b;
    // The two titles differ in protest and penalty so that filled and zero fields can be compared
    // within one file. Both use carteira "9", which is written as 009 and enters the check digit.
    TOtr_CobBanc_TiTulo t1 = TituloGenerico("1");
    t1.SetCarteira(QStringLiteral("9"));
    
    t1.Sacado().Endereco().SetCEP(QStringLiteral("12345678"));
    t1.SetDiasParaProtesto(QStringLiteral("3"));
    t1.SetDataProtesto(IncDay(t1.DataVencimento(), 3));
    t1.SetPercentualMulta(Currency(2));
    TOtr_CobBanc_TiTulo t2 = TituloGenerico("6");
    t2.SetCarteira(QStringLiteral("9"));
    const QStringList l = Gerar(b, {t1, t2}, CobBancLA_CNAB400);
    ASSERT_EQ(l.size(), 4);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 400);
    EXPECT_EQ(Pos(l[0], 1, 26), "01REMESSA01COBRANCA       ");
    // The generic 400 header has 237 as a fixed value; the 999 given to the test bank does not
    // replace it.
    EXPECT_EQ(Pos(l[0], 77, 79), "237");
    EXPECT_EQ(Pos(l[0], 109, 117), "MX0000042");
    // In CNAB 400 the sequence numbers run through the whole file, and the header takes 1, so the
    // first title is 2 and the trailer 4.
    EXPECT_EQ(Pos(l[1], 395, 400), "000002");
    EXPECT_EQ(Pos(l[2], 395, 400), "000003");
    EXPECT_EQ(Pos(l[3], 395, 400), "000004");
    EXPECT_EQ(Pos(l[1], 21, 37), "00090123400123456");
    // A 2 for a penalty in percent, then 2.00 as 0200.
    EXPECT_EQ(Pos(l[1], 66, 70), "20200");
    // 009 + 00000000001: weights 2 to 7 from the right give 1*2 + 9*7 = 65, remainder 10: 11 - 10.
    EXPECT_EQ(Pos(l[1], 71, 82), "000000000011");
    // 009 + 00000000006: 6*2 + 63 = 75, remainder 9: 2.
    EXPECT_EQ(Pos(l[2], 71, 82), "000000000062");
    // The three days between due date and protest go out as 05, not 03, behind instruction 06. The
    // title without protest has zeros in both places.
    EXPECT_EQ(Pos(l[1], 157, 160), "0605");
    EXPECT_EQ(Pos(l[2], 157, 160), "0000");
    EXPECT_EQ(Pos(l[1], 327, 334), "12345678");
    EXPECT_EQ(Pos(l[1], 109, 110), "01");
}

TEST(Remessa400Generica, DigitoPParaRestoUmEZeroParaRestoZero)
{
    // Find nosso números whose remainder over carteira 009 is 1 and 0, by the rule itself.
    QString lRestoUm, lRestoZero;
    for (int n = 1; n < 200 && (lRestoUm.isEmpty() || lRestoZero.isEmpty()); ++n) {
        const QString lNumero = QString::number(n);
        // The result is used as a bare remainder, not as a finished digit. Weights up to 7 give
        // the 9 of the carteira 9*7 = 63. Adding 2*2 makes 67, remainder 1, so the first number
        // found is 2; adding 7*2 makes 77, remainder 0, so the other is 7 and the loop ends there.
        const int r = T_CBUtil::Modulo11(QStringLiteral("009") + lNumero.rightJustified(11, u'0'), 7, true).toInt();
        if (r == 1 && lRestoUm.isEmpty())
            lRestoUm = lNumero;
        if (r == 0 && lRestoZero.isEmpty())
            lRestoZero = lNumero;
    }
    TBancoGenerico b;
    // The byte array from toLatin1 lives until the end of this statement, long enough for the call
    // to read its pointer.
    TOtr_CobBanc_TiTulo t1 = TituloGenerico(lRestoUm.toLatin1().constData());
    t1.SetCarteira(QStringLiteral("9"));
    TOtr_CobBanc_TiTulo t2 = TituloGenerico(lRestoZero.toLatin1().constData());
    t2.SetCarteira(QStringLiteral("9"));
    const QStringList l = Gerar(b, {t1, t2}, CobBancLA_CNAB400);
    // Remainder 1 would give 11 - 1 = 10, which does not fit one position, hence the letter P.
    // Remainder 0 would give 11 and is written as 0.
    EXPECT_EQ(Pos(l[1], 82, 82), "P");
    EXPECT_EQ(Pos(l[2], 82, 82), "0");
}

TEST(Remessa400Generica, OcorrenciaEEmissaoRecusadas)
{
    TBancoGenerico b;
    TOtr_CobBanc_TiTulo lSustar = TituloGenerico();
    lSustar.SetTipoOcorrencia(7);
    EXPECT_EQ(Mensagem([&] { Gerar(b, {lSustar}, CobBancLA_CNAB400); }),
              QStringLiteral("Ocorrência inválida em remessa - Nosso número: 123 / Seu número: 77"));
    // CNAB 240 has a code for it.
    EXPECT_EQ(Pos(Gerar(b, {lSustar})[2], 16, 17), "18");
    TOtr_CobBanc_TiTulo lReemite = TituloGenerico();
    lReemite.SetEmissaoBoleto(CobBancEB_BancoReemite);
    EXPECT_EQ(Mensagem([&] { Gerar(b, {lReemite}, CobBancLA_CNAB400); }),
              QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: 123 / Seu número: 77"));
}

// --- return: the generic readers run for a bank the factory serves, because every title read
// is stored with the payment place of its bank.

QString Linha(int ATamanho, std::initializer_list<std::pair<int, const char *>> ACampos)
{
    // Fields are given with positions counted from 1 and written in list order, so a later entry
    // overwrites an earlier one at the same place. A text that ends inside the line leaves its
    // length unchanged.
    QString l(ATamanho, u' ');
    for (const auto &[lDe, lTexto] : ACampos) {
        const QString t = QString::fromLatin1(lTexto);
        l.replace(lDe - 1, t.size(), t);
    }
    return l;
}

const char *const kZeros = "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000";

QStringList Retorno240Generico(bool AComY)
{
    const QString h = Linha(240, {{1, "34100000"}, {18, "212345678000195"}, {53, "012345000000012345"}, {73, "ZELNAR"}, {143, "2"}});
    // The file header above has neither number nor date, so the 42 and the 11 February 2025 the
    // test expects come from this lot header, at 184 and 192.
    const QString lote = Linha(240, {{1, "34100011T01"}, {184, "0000004211022025"}});
    const QString t1 = Linha(240, {{1, "3410001300001T 06"}, {38, "12345"}, {82, "000000000015000"}, {106, "SEU1"},
                                   {133, "2"}, {149, "CLIENTE UM"}, {199, "000000000000250"}, {214, "AB"}});
    // The zeros go down before the amounts, which then overwrite their own positions; the amounts
    // not given stay zero instead of blank. The two dates at 138 are the occurrence, 11 March, and
    // the credit, 12 March.
    const QString u1 = Linha(240, {{1, "3410001300002U 06"}, {18, kZeros}, {18, "000000000000100"}, {78, "000000000015100"},
                                   {138, "1103202512032025"}});
    const QString y = Linha(240, {{1, "3410001300003Y 06"}});
    const QString t2 = Linha(240, {{1, "3410001300004T 02"}, {38, "678"}, {82, "000000000020000"}, {133, "1"}, {199, "000000000000000"}});
    const QString u2 = Linha(240, {{1, "3410001300005U 02"}, {18, kZeros}, {138, "0503202505032025"}});
    QStringList r{h, lote, t1, u1};
    // The sequence numbers are fixed, so without the Y line they jump from 2 to 4. The reader is
    // expected to accept that as well.
    if (AComY)
        r << y;
    r << t2 << u2 << Linha(240, {{1, "34100015"}}) << Linha(240, {{1, "34199999"}});
    return r;
}

TEST(Retorno240Generico, TitulosDeTEUComLinhasDeOutrosSegmentosPuladas)
{
    // Both forms must give the same two titles. A reader that paired lines by position would take
    // the Y line for the T of the second title.
    for (const bool lComY : {false, true}) {
        SCOPED_TRACE(lComY);
        TBancoGenerico b("341");
        TOtr_CobBanc_Controle c;
        ASSERT_TRUE(b.LerRetorno(c, Retorno240Generico(lComY)));
        ASSERT_EQ(c.Titulos().Count(), 2);
        EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB240);
        EXPECT_EQ(c.NumeroArquivo(), 42);
        EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 2, 11));
        const TOtr_CobBanc_TiTulo &t = c.Titulos().GetItem(0);
        EXPECT_EQ(t.NossoNumero(), QStringLiteral("12345"));
        EXPECT_EQ(t.SeuNumero(), QStringLiteral("SEU1"));
        EXPECT_EQ(t.ValorDocumento(), Currency(150));
        // Amounts are in cents without a separator, so 250 reads as 2.50. The fee comes from
        // segment T, interest and paid amount from U, joined in one title.
        EXPECT_EQ(t.ValorDespesaCobranca(), Currency(2.5));
        EXPECT_EQ(t.ValorMoraJuros(), Currency(1));
        EXPECT_EQ(t.ValorPago(), Currency(151));
        EXPECT_EQ(t.DataCredito(), EncodeDate(2025, 3, 12));
        EXPECT_EQ(t.MotivoRejeicaoComando(), QStringLiteral("AB"));
        EXPECT_EQ(t.Sacado().TipoInscricao(), CobBancTi_PessoaJuridica);
        EXPECT_EQ(t.Sacado().Nome(), QStringLiteral("CLIENTE UM"));
        EXPECT_EQ(t.Cedente().NumeroCPFCGC(), QStringLiteral("12345678000195"));
        EXPECT_EQ(t.Cedente().ContaBancaria().NumeroConta(), QStringLiteral("000000012345"));
        EXPECT_EQ(t.Cedente().Nome(), QStringLiteral("ZELNAR"));
        EXPECT_EQ(c.Titulos().GetItem(1).Sacado().TipoInscricao(), CobBancTi_PessoaFisica);
    }
}

TEST(Retorno240Generico, RecusasDoArquivo)
{
    TBancoGenerico b("341");
    TOtr_CobBanc_Controle c;
    // The file name is set because the refusal of a file that is no return quotes it.
    c.SetNomeArquivo(QStringLiteral("ret.txt"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, {}); }), QStringLiteral("O retorno está vazio. Não há dados para processar"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, {QString(241, u' ')}); }), QStringLiteral("Tamanho de registro inválido: 241"));
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_Outro);
    QStringList r = Retorno240Generico(false);
    // Index 142 is position 143, where 2 marks a return and 1 a remittance. Every refusal below
    // starts from a new copy with one change, so that the earlier change cannot trigger the
    // message.
    r[0][142] = u'1';
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }),
              QStringLiteral("ret.txt não é um arquivo de retorno de cobrança com layout CNAB240"));
    r = Retorno240Generico(false);
    r[0].replace(0, 3, QStringLiteral("001"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }), QStringLiteral("Este não é um retorno de cobrança do banco 341 - BANCO GENERICO"));
    r = Retorno240Generico(false);
    r[1].replace(8, 3, QStringLiteral("R01"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }), QStringLiteral("Este não é um lote de retorno de cobrança"));
    // Eight zeros are no date: the reading stops with the conversion error.
    r = Retorno240Generico(false);
    r[3].replace(137, 8, QStringLiteral("00000000"));
    EXPECT_THROW(b.LerRetorno(c, r), EConvertError);
    // The same controller went through all the failed reads, and none of them left a title in it.
    EXPECT_EQ(c.Titulos().Count(), 0);
}

QStringList Retorno400Generico()
{
    // The second detail gives little beyond its occurrence, date and value, to show what blank
    // fields yield, and the line of type 4 between the details must be skipped. The zeros come
    // first in the lists because the amounts from 153 on are written over them.
    return {
        Linha(400, {{1, "02RETORNO01COBRANCA"}, {47, "ZELNAR"}, {77, "341"}, {95, "3112990000042"}}),
        Linha(400, {{153, kZeros}, {1, "10212345678000195"}, {18, "1234"}, {22, "6"}, {38, "SEU1"}, {71, "00000001234"},
                    {107, "09"}, {109, "06"}, {111, "100325"}, {117, "4711"}, {153, "0000000015000"}, {254, "0000000015100"},
                    {280, "          150"}, {319, "66"}, {347, "CLIENTE UM"}}),
        Linha(400, {{1, "4"}}),
        Linha(400, {{153, kZeros}, {1, "102"}, {109, "04"}, {111, "010170"}, {153, "0000000000100"}, {319, "67"}}),
        Linha(400, {{1, "9"}}),
    };
}

TEST(Retorno400Generico, DetalhesTipoUmEAnoDeDoisDigitos)
{
    TBancoGenerico b("341");
    TOtr_CobBanc_Controle c;
    ASSERT_TRUE(b.LerRetorno(c, Retorno400Generico()));
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB400);
    // The two-digit years turn between 69 and 70: 99 is 1999 and 70 is 1970, while 25 is 2025 and
    // 69, tried at the end, is 2069.
    EXPECT_EQ(c.DataArquivo(), EncodeDate(1999, 12, 31));
    EXPECT_EQ(c.NumeroArquivo(), 42);
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TOtr_CobBanc_TiTulo &t1 = c.Titulos().GetItem(0);
    EXPECT_EQ(t1.SeuNumero(), QStringLiteral("SEU1"));
    // The first detail has a nosso número at position 71 and the second leaves it blank; the flag
    // is off for the one and on for the other.
    EXPECT_FALSE(t1.RetornoNossoNumero());
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("00000001234"));
    EXPECT_EQ(t1.DataOcorrencia(), EncodeDate(2025, 3, 10));
    // The detail gives no separate credit date, so the date at position 111 is expected in both
    // places.
    EXPECT_EQ(t1.DataCredito(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(t1.NumeroDocumento(), QStringLiteral("4711"));
    EXPECT_EQ(t1.ValorPago(), Currency(151));
    // The amount is filled with blanks instead of zeros on the left and still reads as 150 cents.
    EXPECT_EQ(t1.ValorOutrosCreditos(), Currency(1.5));
    EXPECT_EQ(t1.DescricaoOcorrenciaOriginal(), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(t1.DescricaoMotivoRejeicaoComando(), QStringLiteral("66-Título/carne rejeitado"));
    EXPECT_EQ(t1.Cedente().ContaBancaria().Banco().Codigo(), QStringLiteral("341"));
    EXPECT_EQ(t1.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
    const TOtr_CobBanc_TiTulo &t2 = c.Titulos().GetItem(1);
    EXPECT_TRUE(t2.RetornoNossoNumero());
    EXPECT_EQ(t2.DataOcorrencia(), EncodeDate(1970, 1, 1));
    // Occurrence 04 and reason 67 are not in the text tables of this layout. That gives empty
    // descriptions, and the title is still read.
    EXPECT_EQ(t2.DescricaoOcorrenciaOriginal(), QString());
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando(), QString());

    QStringList r = Retorno400Generico();
    // Offset 94 is position 95, the file date. The second read into the same controller must
    // replace the date of the first.
    r[0].replace(94, 6, QStringLiteral("010169"));
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2069, 1, 1));
}

TEST(RetornoGenerico, ValoresDeCampoETextos)
{
    TBancoGenerico b;
    // The last two digits are the cents: 12345 reads as 123.45. The start is counted from 1, as in
    // the layouts.
    EXPECT_DOUBLE_EQ(b.GetValorCampo(u"000000000012345", 1, 15, CobBancVc_Valor).AsDouble(), 123.45);
    EXPECT_EQ(b.GetValorCampo(u"  AB  ", 1, 6, CobBancVc_Texto).AsString(), QStringLiteral("AB"));
    EXPECT_EQ(b.GetValorCampo(u"xx0042", 3, 4, CobBancVc_Inteiro).AsInteger(), 42);
    // A date takes its eight digits from the start position on, day first, and the length of 0
    // passed here does not matter.
    EXPECT_EQ(b.GetValorCampo(u"x02032025", 2, 0, CobBancVc_Data).AsDateTime(), EncodeDate(2025, 3, 2));
    // The occurrence comes back as the program's own number and not as the bank's code: 06 becomes
    // 17 and 99 becomes 73.
    EXPECT_EQ(b.GetValorCampo(u"06", 1, 2, CobBancVc_Ocorrencia).AsInteger(), 17);
    EXPECT_EQ(b.GetValorCampo(u"99", 1, 2, CobBancVc_Ocorrencia).AsInteger(), 73);
    // A blank number is an error and not zero, so the made-up return lines must fill their numeric
    // fields.
    EXPECT_THROW(b.GetValorCampo(u"  ", 1, 2, CobBancVc_Inteiro), EConvertError);
    EXPECT_EQ(b.GetDescricaoOcorrencia(QStringLiteral("06")), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(b.GetDescricaoOcorrencia(QStringLiteral("04")), QString());
    EXPECT_EQ(b.GetDescricaoOcorrencia(QStringLiteral("  ")), QString());
    EXPECT_EQ(b.GetDescricaoRejeicao(QStringLiteral("66")), QStringLiteral("66-Título/carne rejeitado"));
    EXPECT_EQ(b.GetDescricaoRejeicao(QStringLiteral("67")), QString());
    // A code missing from the table gives an empty text, as 67 does above, but one with a letter
    // cannot be converted to a number and raises the exception.
    EXPECT_THROW(b.GetDescricaoRejeicao(QStringLiteral("A1")), EConvertError);
}

}  // namespace
