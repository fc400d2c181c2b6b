// Itaú: boleto numbers, CNAB 240 and 400 remittances (golden files), returns and the round trip.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// The two titles of the golden files: the first with interest, a fine and protest, the
// second plain with days to write-off and a payer company without address complement.
QList<TOtr_CobBanc_TiTulo> TitulosItau()
{
    // The order and the differences of the two titles matter to the tests: they address lines and
    // items by index, so a title put in front of this one would move every expected position. The
    // rest of its data, such as the due date 10/03/2025, comes from TituloTeste.
    TOtr_CobBanc_TiTulo t1 = TituloTeste("341", "12345678", "PED-1");
    t1.SetValorMoraJuros(Currency(0.05));
    t1.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    t1.SetValorMoraMulta(Currency(3));
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetTipoDiasProtesto(TpDiaProt_Util);
    t1.SetDataProtesto(EncodeDate(2025, 3, 17));
    t1.SetAceiteDocumento(CobBancAd_Sim);
    TOtr_CobBanc_TiTulo t2 = TituloTeste("341", "87654321", "PED-2");
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    t2.SetValorDocumento(Currency(1234.56));
    t2.SetDataVencimento(EncodeDate(2025, 4, 15));
    t2.SetDiasParaBaixa(QStringLiteral("30"));
    t2.SetEspecieDocumento(TEspT_RC_Recibo);
    t2.Sacado().SetTipoInscricao(CobBancTi_PessoaJuridica);
    t2.Sacado().SetNumeroCPFCGC(QStringLiteral("11222333000181"));
    t2.Sacado().SetNome(QStringLiteral("Mercado Bom Preço Ltda"));
    // A null complement follows the field down to the record, where an absent text has to be
    // padded like an empty one instead of shifting what comes after it.
    t2.Sacado().Endereco().SetComplemento(QString());
    return {t1, t2};
}

QStringList GerarItau(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_Itau>(ATitulos, ALayout);
}

TEST(Itau, NumerosDoBoleto)
{
    const TOtr_CobBanc_TiTulo t = TituloTeste("341");
    // The twenty digits are agency 1234, account 12345, carteira 109 and nosso número 12345678,
    // without the account's own digit. This is the string the check digit is taken from, so a
    // change of any part changes the digit: 86 up to the next ten, 90, leaves 4.
    EXPECT_EQ(t.NossoNumeroCompleto(), QStringLiteral("12341234510912345678"));
    // Modulo 10 of the complete number: the digit sums of the products add to 86.
    EXPECT_EQ(t.DigitoNossoNumero(), QStringLiteral("4"));
    EXPECT_EQ(t.NossoNumeroFormatado(), QStringLiteral("109/12345678-4"));
    // Bank, currency, digit, factor 1016 (16 days after 22 February 2025), 150.00, then
    // carteira, nosso número, its digit, agency, account, its digit and 000.
    EXPECT_EQ(t.CodigoBarra(), QStringLiteral("34195101600000150001091234567841234123456000"));
    // The 25 free digits of the barcode are split 5, 10 and 10 over the first three fields, each
    // closed by its own modulo 10 digit. For 341910912 the digit sums of the products add to 37,
    // so the field ends in 3. The general digit 5, the factor and the amount follow unchanged.
    EXPECT_EQ(t.RepresentacaoNumerica(), QStringLiteral("34191.09123 34567.841233 41234.560005 5 10160000015000"));
    TOtr_CobBanc_IntArq_Itau b;
    // Asking the bank class directly must give the same digit that stands fifth in the barcode
    // above, so both ways to it stay in step.
    EXPECT_EQ(b.CalcularDigitoCodigoBarra(t), QStringLiteral("5"));
}

TEST(Itau, CampoLivreIgualNaLinhaDigitavelEContaDeSeisDigitos)
{
    TOtr_CobBanc_TiTulo t = TituloTeste("341", "123456789");
    // The leading zero makes the account six characters long while the barcode has five columns
    // for it. The zero has to be dropped on the left, or the agency and everything behind it would
    // move.
    t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("012345"));
    // The barcode keeps the rightmost eight digits, as the bank's rule says.
    EXPECT_EQ(t.NossoNumeroCompleto(), QStringLiteral("12341234510923456789"));
    const QString lCodigo = t.CodigoBarra();
    const QString lLinha = t.RepresentacaoNumerica();
    // Both lengths are asserted before the slicing below, since its offsets count on the 44 digits
    // of the barcode and on the dots and blanks of the 54 character line.
    ASSERT_EQ(lCodigo.size(), 44);
    ASSERT_EQ(lLinha.size(), 54);
    // Takes the three free-field groups at 0, 12 and 25, stepping over the blanks between them.
    // Without their dots they are 10, 11 and 11 digits, 32 in all.
    QString lLivre = lLinha.left(11) + lLinha.mid(12, 12) + lLinha.mid(25, 12);
    lLivre.remove(u'.');
    // Skips the bank and currency (first four digits) and the three field check digits, which sit
    // at indexes 9, 20 and 31. What stays is 5 + 10 + 10 digits, the same 25 that close the
    // barcode.
    lLivre = lLivre.mid(4, 5) + lLivre.mid(10, 10) + lLivre.mid(21, 10);
    EXPECT_EQ(lLivre, lCodigo.mid(19, 25));
    // Index 35 is where the account starts: 19 digits of prefix, then carteira 3, nosso número 8,
    // digit 1 and agency 4. It reads 12345, not 01234.
    EXPECT_EQ(lCodigo.mid(35, 5), QStringLiteral("12345"));
}

// Writing changes no title: the same controller written twice gives the same lines, and the
// interest date written the day before stays as given.
TEST(Itau, EscreverDuasVezesDaOMesmoArquivo)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, CobBancLA_CNAB240);
    for (const TOtr_CobBanc_TiTulo &t : TitulosItau())
        c.Titulos().Add(t);
    TOtr_CobBanc_IntArq_Itau b;
    QStringList l1, l2;
    b.GerarRemessa(c, l1);
    // The second call runs on the same controller and the same bank object. If writing moved the
    // interest date back inside the title, this run would give 09032025 and the lists would
    // differ.
    b.GerarRemessa(c, l2);
    EXPECT_EQ(l1, l2);
    EXPECT_EQ(c.Titulos().GetItem(0).DataMoraJuros(), EncodeDate(2025, 3, 11));
    EXPECT_EQ(Pos(l1[2], 119, 126), "10032025");
}

TEST(Itau, Remessa240ArquivoDeReferencia)
{
    // Width is checked line by line as well as by the golden file, so a field that grows or
    // shrinks is seen as such and not only as a text difference.
    const QStringList l = GerarItau(TitulosItau(), CobBancLA_CNAB240);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    ConferirArquivoReferencia(QStringLiteral("341-cnab240-remessa.rem"), l);
}

TEST(Itau, Remessa400ArquivoDeReferencia)
{
    const QStringList l = GerarItau(TitulosItau(), CobBancLA_CNAB400);
    // Five lines for two titles: header, detail, the extra type 2 record of the first title, the
    // second detail and the trailer. The assertion also guards the index used further down.
    ASSERT_EQ(l.size(), 5);
    for (int i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].size(), 400);
        // Columns 395 to 400 number the physical lines from 1, so the extra record takes a number
        // too and the trailer ends with 000005.
        EXPECT_EQ(Pos(l[i], 395, 400), QString::number(i + 1).rightJustified(6, u'0').toStdString());
    }
    EXPECT_EQ(Pos(l[2], 1, 1), "2");
    ConferirArquivoReferencia(QStringLiteral("341-cnab400-remessa.rem"), l);
}

TEST(Itau, Remessa240CamposDoBanco)
{
    // Each case changes a fresh title through Preparar and compares the columns De to Ate, counted
    // from 1 with both ends included, so cases can't influence one another.
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int De, Ate;
        const char *Esperado;
    };
    // Days to write-off take code 1, two digits and a closing zero, so 30 days give 1300. The
    // account case spells out agency in five digits, a blank, the account in twelve, a blank and
    // its digit. Occurrences 13 and 14 leave as movements 10 and 66.
    const Caso kCasos[] = {
        {"sem_dias_de_baixa", [](TOtr_CobBanc_TiTulo &) {}, 224, 227, "0000"},
        {"trinta_dias_de_baixa", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaBaixa(QStringLiteral("30")); }, 224, 227, "1300"},
        {"sem_juros", [](TOtr_CobBanc_TiTulo &) {}, 118, 126, "000000000"},
        {"juros_na_vespera",
         [](TOtr_CobBanc_TiTulo &t) {
             t.SetValorMoraJuros(Currency(1));
             // The first of the month is chosen so that the day before crosses into February:
             // 28/02/2025. The expected text is a 0, that date and 1.00 as fifteen digits of
             // cents. Without a date, the case below wants zeros and not the day before an empty
             // date.
             t.SetDataMoraJuros(EncodeDate(2025, 3, 1));
         },
         118, 141, "028022025000000000000100"},
        {"juros_sem_data_zeros", [](TOtr_CobBanc_TiTulo &t) { t.SetValorMoraJuros(Currency(1)); }, 119, 126, "00000000"},
        {"conta_com_zero_a_esquerda",
         [](TOtr_CobBanc_TiTulo &t) { t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("012345")); }, 18, 37,
         "01234 000000012345 6"},
        {"nao_protestar", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(13); }, 16, 17, "10"},
        {"negativacao", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(14); }, 16, 17, "66"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TOtr_CobBanc_TiTulo t = TituloTeste("341");
        c.Preparar(t);
        // Index 2 is the segment P of the only title, behind the file and lot headers.
        EXPECT_EQ(Pos(GerarItau({t}, CobBancLA_CNAB240)[2], c.De, c.Ate), c.Esperado);
    }
}

TEST(Itau, Remessa240Recusas)
{
    // These occurrences stop the whole remittance, and the message quotes the complete twenty
    // digit number. Occurrences 13 and 14 pass here but are refused by the CNAB 400 writer below.
    for (const quint8 lTipo : {8, 9, 10, 11}) {
        TOtr_CobBanc_TiTulo t = TituloTeste("341");
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarItau({t}, CobBancLA_CNAB240); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número: 12341234510912345678 / Seu número: PED-1"));
    }
    // A nosso número cut to eight digits could be another title's: the file is refused.
    const QString lMensagem = Mensagem([] { GerarItau({TituloTeste("341", "123456789")}, CobBancLA_CNAB240); });
    // The message has to show the number as the title holds it, all nine digits, together with the
    // columns it would not fit.
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("Título (Nosso Número: 123456789 / Seu Número: PED-1)"))) << lMensagem.toStdString();
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("posições 41 a 48 (NossoNumero)"))) << lMensagem.toStdString();
    // Nine digits are accepted when the one that falls off is a leading zero: 012345678 is written
    // as carteira 109, 12345678 and the digit 4.
    EXPECT_EQ(Pos(GerarItau({TituloTeste("341", "012345678")}, CobBancLA_CNAB240)[2], 38, 49), "109123456784");
}

TEST(Itau, Remessa400CamposDoBanco)
{
    TOtr_CobBanc_TiTulo t1 = TituloTeste("341");
    t1.SetCarteira(QStringLiteral("150"));
    TOtr_CobBanc_TiTulo t2 = TituloTeste("341");
    t2.SetCarteira(QStringLiteral("175"));
    // Only the second title asks for protest, so the first shows the values without it:
    // instruction 10 and 00 days against 35 and 05.
    t2.SetDiasParaProtesto(QStringLiteral("5"));
    t2.SetTipoDiasProtesto(TpDiaProt_Util);
    t2.Sacado().Endereco().SetComplemento(QString());
    const QStringList l = GerarItau({t1, t2}, CobBancLA_CNAB400);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(Pos(l[1], 108, 108), "U");
    EXPECT_EQ(Pos(l[2], 108, 108), "I");
    EXPECT_EQ(Pos(l[1], 157, 158), "10");
    EXPECT_EQ(Pos(l[1], 392, 393), "00");
    EXPECT_EQ(Pos(l[2], 157, 158), "35");
    EXPECT_EQ(Pos(l[2], 392, 393), "05");
    // The comma after the house number stays when the complement is missing, and blanks fill the
    // field up to its 40 columns.
    EXPECT_EQ(Pos(l[2], 275, 314), "RUA DAS FLORES,100,                     ");
    // The refused set is wider than in CNAB 240: 7, 13 and 14 are in it as well. The message
    // quotes the plain eight digit number here instead of the twenty digit one.
    for (const quint8 lTipo : {7, 8, 9, 10, 11, 13, 14}) {
        TOtr_CobBanc_TiTulo t = TituloTeste("341");
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarItau({t}, CobBancLA_CNAB400); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número: 12345678 / Seu número: PED-1"));
    }
}

// --- returns

QString Linha(int ATamanho, std::initializer_list<std::pair<int, QString>> ACampos, QChar AFundo = u' ')
{
    // Fields are given by their column counted from 1 and are laid over the background in list
    // order, so a later field overwrites an earlier one. A text running past the end would
    // lengthen the line, which the readers' width check would then notice.
    QString l(ATamanho, AFundo);
    for (const auto &[lDe, lTexto] : ACampos)
        l.replace(lDe - 1, lTexto.size(), lTexto);
    return l;
}

// A return built by hand from the remittance's segment P of each title: the bank answers
// with the same nosso número, seu número, due date and amount.
QStringList RetornoDaRemessa(const QStringList &ARemessa)
{
    const QString h = Linha(240, {{1, S("34100000")}, {18, S("2")}, {19, ARemessa[0].mid(18, 14)}, {54, S("1234")},
                                  {66, S("12345")}, {72, S("6")}, {73, S("ZELNAR COMERCIO LTDA")}, {143, S("2")}});
    // The file number 42 and the date 12/03/2025 stand only in this lot header, so the values the
    // round trip expects on the controller come from here.
    const QString lote = Linha(240, {{1, S("34100011T01")}, {184, S("00000042")}, {192, S("12032025")}});
    QStringList r{h, lote};
    int lSeq = 1;
    // Only segments P matter, recognised by the letter in column 14. The size test comes first so
    // that at(13) is not reached on a shorter line.
    for (const QString &p : ARemessa) {
        if (p.size() != 240 || p.at(13) != u'P')
            continue;
        const QString lSeuNumero = p.mid(195, 25);
        // The blocks move between the layouts: due date from column 78 to 74, amount from 86 to
        // 82, seu número from 196 to 106. Carteira, nosso número and digit stay in column 38. The
        // sequence is laid over the zeros of the literal.
        r << Linha(240, {{1, S("3410001300000T 06")}, {9, QString::number(lSeq++).rightJustified(5, u'0')},
                         {38, p.mid(37, 12)}, {50, Zeros(24)}, {74, p.mid(77, 8)}, {82, p.mid(85, 15)},
                         {106, lSeuNumero}, {133, S("1")}, {134, S("000011144477735")}, {149, S("JOSE DA SILVA")},
                         {199, S("000000000000250")}, {214, S("00")}});
        // The 120 zeros must come before the amount, which is written over them at column 78.
        // Column 138 holds two dates in a row: occurrence 12/03/2025 and, from column 146, credit
        // 13/03/2025.
        r << Linha(240, {{1, S("3410001300000U 06")}, {9, QString::number(lSeq++).rightJustified(5, u'0')},
                         {18, Zeros(120)}, {78, p.mid(85, 15)}, {138, S("1203202513032025")}});
    }
    r << Linha(240, {{1, S("34100015")}}) << Linha(240, {{1, S("34199999")}});
    return r;
}

TEST(Itau, IdaEVoltaRemessaERetorno240)
{
    const QList<TOtr_CobBanc_TiTulo> lTitulos = TitulosItau();
    const QStringList lRemessa = GerarItau(lTitulos, CobBancLA_CNAB240);
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Itau b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(lRemessa)));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        SCOPED_TRACE(i);
        // Segment T carries 109123456784 for the first title; the reader has to strip carteira and
        // check digit to get back 12345678.
        EXPECT_EQ(lLido.NossoNumero(), lTitulos[i].NossoNumero());
        EXPECT_EQ(lLido.SeuNumero(), lTitulos[i].SeuNumero());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
        EXPECT_EQ(lLido.ValorPago(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataCredito(), EncodeDate(2025, 3, 13));
        // The segments built above leave the agency and account columns blank, so these values can
        // only come from the file header and must reach every title.
        EXPECT_EQ(lLido.Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("1234"));
        EXPECT_EQ(lLido.Cedente().ContaBancaria().NumeroConta(), QStringLiteral("12345"));
        EXPECT_EQ(lLido.Cedente().CodigoCedente(), QString());
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
    }
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(c.NumeroArquivo(), 42);
}

TEST(Itau, Retorno240SegmentosSoltosEDataDeCreditoVazia)
{
    // The list is header, lot header, then T and U of each title, so index 3 is the first segment
    // U and index 5 the second.
    QStringList r = RetornoDaRemessa(GerarItau(TitulosItau(), CobBancLA_CNAB240));
    // The first title's credit date becomes zeros; the second title loses its segment U and
    // a segment Y follows it.
    r[3].replace(145, 8, Zeros(8));
    r[5] = Linha(240, {{1, S("3410001300004Y 01")}});
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Itau b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(0).DataCredito(), 0);
    // A title without segment U keeps an empty paid value and credit date. It must not inherit
    // those of the title before, and the segment Y must not be counted as a title.
    EXPECT_EQ(c.Titulos().GetItem(1).ValorPago(), Currency());
    EXPECT_EQ(c.Titulos().GetItem(1).DataCredito(), 0);
    EXPECT_EQ(c.Titulos().GetItem(1).NossoNumero(), QStringLiteral("87654321"));

    r[0].replace(0, 3, S("237"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }), QStringLiteral("Este não é um retorno de cobrança do banco 341 - BANCO ITAU S.A."));
}

TEST(Itau, TextosDeRejeicao)
{
    // Code 00 means no reason and gives an empty text, an unlisted number gives the general one,
    // and letters fail in the conversion to a number.
    EXPECT_EQ(TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(S("00")), QString());
    EXPECT_EQ(TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(S("14")),
              QStringLiteral("Nosso Número - Nosso número já registrado."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(S("21")),
              QStringLiteral("Ag. Cobradora - Carteira não aceita depositária correspondente;\r"
                             "              - Estado da Agência diferente do estado do sacado;\r"
                             "              - Ag. Cobradora não consta no cadastro ou encerrando."));
    EXPECT_EQ(TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(S("77")), QStringLiteral("Erro desconhecido."));
    EXPECT_THROW(TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(S("AB")), EConvertError);
}

QStringList Retorno400Itau()
{
    const QString h = Linha(400, {{1, S("02RETORNO01COBRANCA")}, {47, S("ZELNAR COMERCIO LTDA")}, {77, S("341")},
                                  {80, S("BANCO ITAU S.A.")}, {95, S("120325")}, {109, S("   42")}, {395, S("000001")}});
    const auto lDetalhe = [](const char *ASeuNumero, const char *ACredito, const char *AMotivo) {
        // The first literal packs type 1, inscription 02, the company's CNPJ, agency 1234, 00,
        // account 12345 and digit 6. The zeros from column 153 to 292 are laid first and the
        // amounts over them.
        return Linha(400, {{1, S("10212345678000195123400123456")}, {38, S(ASeuNumero)}, {63, S("12345678")},
                           {83, S("109")}, {109, S("06")}, {111, S("120325")}, {117, S("4711")},
                           {153, Zeros(140)}, {153, S("0000000015000")}, {254, S("0000000015000")},
                           {296, S(ACredito)}, {319, S(AMotivo)}, {325, S("JOSE DA SILVA")}, {378, S("00000000")}});
    };
    // The type 4 record between the details is there to be passed over, and the second detail has
    // a blank seu número and no credit date.
    return {h, lDetalhe("PED-1", "130325", "00"), Linha(400, {{1, S("4")}}), lDetalhe("", "000000", "14"),
            Linha(400, {{1, S("9")}})};
}

TEST(Itau, Retorno400)
{
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Itau b;
    ASSERT_TRUE(b.LerRetorno(c, Retorno400Itau()));
    EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB400);
    EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
    EXPECT_EQ(c.NumeroArquivo(), 42);
    ASSERT_EQ(c.Titulos().Count(), 2);
    const TOtr_CobBanc_TiTulo &t1 = c.Titulos().GetItem(0);
    EXPECT_EQ(t1.NossoNumero(), QStringLiteral("12345678"));
    EXPECT_EQ(t1.SeuNumero(), QStringLiteral("PED-1"));
    // A filled seu número leaves this flag false; the blank one of the second detail sets it.
    EXPECT_FALSE(t1.RetornoNossoNumero());
    EXPECT_EQ(t1.ValorDocumento(), Currency(150));
    EXPECT_EQ(t1.DataCredito(), EncodeDate(2025, 3, 13));
    EXPECT_EQ(t1.DescricaoOcorrenciaOriginal(), QStringLiteral("06-Liquidação Normal"));
    EXPECT_EQ(t1.CodigoRetorno(), QStringLiteral("06"));
    EXPECT_EQ(t1.Carteira(), QStringLiteral("109"));
    EXPECT_EQ(t1.Cedente().ContaBancaria().CodigoAgencia(), QStringLiteral("1234"));
    EXPECT_EQ(t1.Cedente().Nome(), QStringLiteral("ZELNAR COMERCIO LTDA"));
    const TOtr_CobBanc_TiTulo &t2 = c.Titulos().GetItem(1);
    EXPECT_TRUE(t2.RetornoNossoNumero());
    EXPECT_EQ(t2.DataCredito(), EncodeDate(2025, 3, 12));  // six zeros: the occurrence date
    EXPECT_EQ(t2.DescricaoMotivoRejeicaoComando(), QStringLiteral("Nosso Número - Nosso número já registrado."));

    // Two digit years turn at 70: 70 to 99 belong to 19xx and 00 to 69 to 20xx. The cases sit on
    // both sides of the turn.
    const std::pair<const char *, int> kAnos[] = {{"120399", 1999}, {"120370", 1970}, {"120369", 2069}};
    for (const auto &[lData, lAno] : kAnos) {
        QStringList r = Retorno400Itau();
        r[0].replace(94, 6, S(lData));
        // The same controller is read into again and again, and the count of 2 at the end shows
        // that each read replaces the titles and does not append to them.
        ASSERT_TRUE(b.LerRetorno(c, r));
        EXPECT_EQ(YearOf(c.DataArquivo()), lAno) << lData;
    }
    QStringList r = Retorno400Itau();
    r[0].replace(0, 3, S("01R"));
    c.SetNomeArquivo(S("x.ret"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }), QStringLiteral("x.ret não é um arquivo de retorno de cobrança com layout CNAB400"));
    // A refused file leaves the titles of the read before.
    EXPECT_EQ(c.Titulos().Count(), 2);
}

}  // namespace
