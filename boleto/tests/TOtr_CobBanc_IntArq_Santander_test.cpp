// Santander under its three codes: the nosso número and its digit, barcode and line, the
// CNAB 240 remittance with the PIX segment Y-03 (golden file), returns in the bank's own and
// in FEBRABAN's positions, and the rejection texts; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Santander.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Beneficiary code 1234567, transmission code 432100123456789, carteira 101; due 10 March
// 2025 (factor 1016) for 150.00.
TOtr_CobBanc_TiTulo TituloSantander(const char *ANossoNumero = "12345678", const char *ABanco = "353")
{
    // TituloTeste supplies the shared base title and the setters add what this bank's fields need.
    // The barcode cases show where two of them land: beneficiary code 1234567 follows the 9 that
    // opens the free field, and carteira 101 closes the barcode. The transmission code goes into
    // the file header and the batch header. A value changed here changes the expected strings in
    // the tables and the reference file as well.
    TOtr_CobBanc_TiTulo t = TituloTeste(ABanco, ANossoNumero, "PED-1");
    t.Cedente().SetCodigoCedente(QStringLiteral("1234567"));
    t.SetCodigoTransmicao(QStringLiteral("432100123456789"));
    t.SetCarteira(QStringLiteral("101"));
    t.SetFormaCadastramento(QStringLiteral("1"));
    return t;
}

// Generates a remittance through the factory. ABanco picks the class that writes the file, while a
// title carries its own bank code, so a test for 033 or 008 has to pass the code both to
// TituloSantander and to this function. A refusal leaves as an exception, which Mensagem or
// EXPECT_THROW picks up in the calling test.
QStringList GerarSantander(const QList<TOtr_CobBanc_TiTulo> &ATitulos, const char *ABanco = "353",
                           TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, ALayout);
    for (const TOtr_CobBanc_TiTulo &t : ATitulos)
        c.Titulos().Add(t);
    const auto b = T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(ABanco));
    QStringList l;
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns a QStringList.
    EXPECT_TRUE(b->GerarRemessa(c, l));
    return l;
}

// One row of the table below, filled by position, so the order of the members matters. Completo is
// the twelve-digit nosso número plus its digit, CodigoBarra the 44 digits, and Linha the typed
// line with its dots and blanks.
struct CasoNumeros {
    const char *Nome;
    const char *Banco;
    const char *NossoNumero;
    const char *Completo;
    const char *CodigoBarra;
    const char *Linha;
};

// The nosso número is weighted 2, 3, 4 and so on from the right. For 12345678 that is 16 + 21 + 24
// + 25 + 24 + 21 + 16 + 9 = 156; 156 mod 11 is 2, and 11 - 2 gives 9. For 14 it is 8 + 3 = 11,
// remainder 0, digit 0. The barcode is bank 353, currency 9, its digit, factor 1016, value
// 0000015000, then 9, the beneficiary code, the thirteen-digit nosso número, 0 and the carteira.
const CasoNumeros kNumeros[] = {
    // 000012345678: sum 156, remainder 2, digit 9; the barcode's remainder is 2 as well: 9.
    {"digito_9", "353", "12345678", "0000123456789", "35399101600000150009123456700001234567890101",
     "35399.12349 56700.001235 45678.901013 9 10160000015000"},
    // The barcode's remainders 0, 1 and 10 all give the digit 1.
    {"resto_0", "353", "8", "0000000000086", "35391101600000150009123456700000000000860101",
     "35399.12349 56700.000005 00008.601015 1 10160000015000"},
    {"resto_1", "353", "18", "0000000000183", "35391101600000150009123456700000000001830101",
     "35399.12349 56700.000005 00018.301010 1 10160000015000"},
    {"resto_10", "353", "14", "0000000000140", "35391101600000150009123456700000000001400101",
     "35399.12349 56700.000005 00014.001010 1 10160000015000"},
    // Remainders 0 and 1 of the nosso número give 0.
    {"nosso_numero_resto_1", "353", "0", "0000000000000", "35394101600000150009123456700000000000000101",
     "35399.12349 56700.000005 00000.001016 4 10160000015000"},
    // The title's own bank code leads barcode and line.
    {"banespa", "033", "12345678", "0000123456789", "03395101600000150009123456700001234567890101",
     "03399.12347 56700.001235 45678.901013 5 10160000015000"},
};

class NumerosSantander : public testing::TestWithParam<CasoNumeros> {};

TEST_P(NumerosSantander, NossoNumeroCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    const TOtr_CobBanc_TiTulo t = TituloSantander(c.NossoNumero, c.Banco);
    EXPECT_EQ(t.NossoNumeroCompleto().toStdString(), c.Completo);
    // Index 12 is the thirteenth character of Completo, the digit itself, so the table needs no
    // separate column for it.
    EXPECT_EQ(t.DigitoNossoNumero(), QString(QChar::fromLatin1(c.Completo[12])));
    EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
    EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    TOtr_CobBanc_IntArq_Santander b;
    // Index 4 comes after the bank code (0 to 2) and the currency (3). The plain Santander class
    // serves the 033 row too: the sum takes the bank code from the title, which is why the same
    // number gives 5 there and 9 under 353.
    EXPECT_EQ(b.CalcularDigitoCodigoBarra(t), QString(QChar::fromLatin1(c.CodigoBarra[4])));
}

// gtest puts Nome into the test's name, so it must be unique in the table and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Santander, NumerosSantander, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Santander, TresCodigosNaFabricaFormatadoELocal)
{
    const std::pair<const char *, const char *> kCodigos[] = {{"353", "353"}, {"033", "033"}, {"008", "008"}};
    for (const auto &[lPedido, lCodigo] : kCodigos) {
        const auto b = T_InterfaceArquivoFactory::GetInterface(QString::fromLatin1(lPedido));
        // The cast also succeeds for 033 and 008, so their classes derive from the Santander one
        // and inherit its behaviour; a change there reaches all three codes. ASSERT stops the test
        // before b is dereferenced below.
        ASSERT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Santander *>(b.get()), nullptr) << lPedido;
        EXPECT_EQ(b->GetCodigoBanco(), QString::fromLatin1(lCodigo));
        EXPECT_EQ(b->GetNomeBanco(), QStringLiteral("BANCO SANTANDER"));
    }
    // The object returned by the factory lives until the end of this statement. The raw pointer is
    // compared with null inside it and must not be kept for later.
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_SantanderBanespa *>(T_InterfaceArquivoFactory::GetInterface(S("033")).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_SantanderMeridional *>(T_InterfaceArquivoFactory::GetInterface(S("008")).get()),
              nullptr);
    const TOtr_CobBanc_TiTulo t = TituloSantander("77");
    // Zero-filled to 13 and no digit.
    EXPECT_EQ(t.NossoNumeroFormatado(), QStringLiteral("0000000000077"));
    EXPECT_EQ(t.LocalPagamento(), QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO SANTANDER\r\n"
                                                 "APOS O VENCIMENTO PAGUE SOMENTE NO SANTANDER"));
}

// A registration with PIX, fine, protest and write-off; one without segment R; an
// instruction that gets segment P alone although it asks for PIX.
QList<TOtr_CobBanc_TiTulo> TitulosSantander()
{
    // The fine brings segment R and the PIX flag segment Y, so this title takes four lines: P, Q,
    // R and Y. The capital F and Z in the key matter, because a later test expects the key in the
    // file exactly as typed.
    TOtr_CobBanc_TiTulo t1 = TituloSantander("12345678");
    t1.SetGeracaoPix(true);
    t1.SetTipoChavePix(TCobBancChvPx_Email);
    t1.SetChavePix(QStringLiteral("Financeiro@Zelnar.com.br"));
    t1.SetValorMoraMulta(Currency(3));
    t1.SetValorMoraJuros(Currency(0.05));
    t1.SetDataMoraJuros(EncodeDate(2025, 3, 11));
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetDataProtesto(EncodeDate(2025, 3, 15));
    t1.SetDiasParaBaixa(QStringLiteral("30"));
    TOtr_CobBanc_TiTulo t2 = TituloSantander("2");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    t2.SetEspecieDocumento(TEspT_NP_NotaPromissoria);
    t2.SetTipoCobranca(CobBancTipoCob_Descontada);
    TOtr_CobBanc_TiTulo t3 = TituloSantander("3");
    t3.SetSeuNumero(QStringLiteral("PED-3"));
    // Occurrence 2 makes this an instruction on a title and not a registration, which cuts it down
    // to segment P whatever else is set on it.
    t3.SetTipoOcorrencia(2);
    t3.SetGeracaoPix(true);
    t3.SetChavePix(QStringLiteral("12345678000195"));
    return {t1, t2, t3};
}

TEST(Santander, Remessa240ArquivoDeReferencia)
{
    const QStringList l = GerarSantander(TitulosSantander());
    // Two headers, four lines for the first title, two for the second, one for the third, and two
    // trailers: 11 lines.
    ASSERT_EQ(l.size(), 2 + 4 + 2 + 1 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    // The five digits before the segment letter count lines through the whole batch and do not
    // restart at a new title, so the second title's P is 00005 and the third's is 00007.
    const char *kSegmentos[] = {"00001P", "00002Q", "00003R", "00004Y", "00005P", "00006Q", "00007P"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Pos(l[2 + i], 9, 14), kSegmentos[i]);
    // The batch trailer counts the seven segments plus the batch header and itself, 9; the file
    // trailer on the next line counts all 11 lines of the file.
    EXPECT_EQ(Pos(l[9], 18, 23), "000009");
    EXPECT_EQ(Pos(l[10], 24, 29), "000011");
    ConferirArquivoReferencia(QStringLiteral("353-cnab240-remessa.rem"), l);
}

TEST(Santander, PixEmailQuatroSegmentosEContagens)
{
    // With one title the indexes are fixed: 0 and 1 are the headers, 2 to 5 the segments P, Q, R
    // and Y, 6 the batch trailer and 7 the file trailer. Pos takes positions counted from 1, both
    // ends included.
    const QStringList l = GerarSantander({TitulosSantander().first()});
    ASSERT_EQ(l.size(), 8);
    EXPECT_EQ(Pos(l[5], 1, 19), "353000130000" "4Y 0103");
    EXPECT_EQ(Pos(l[5], 81, 81), "4");
    // The key as held, blank-filled; nothing else on the line.
    EXPECT_EQ(Pos(l[5], 82, 158), QStringLiteral("Financeiro@Zelnar.com.br").leftJustified(77).toStdString());
    // Together with the checks around it this covers all 240 positions of segment Y, so a stray
    // character anywhere on the line fails the test.
    EXPECT_EQ(Pos(l[5], 20, 80), std::string(61, ' '));
    EXPECT_EQ(Pos(l[5], 159, 240), std::string(82, ' '));
    EXPECT_EQ(Pos(l[6], 1, 23), "35300015         000006");
    EXPECT_EQ(Pos(l[6], 24, 240), std::string(217, ' '));
    // The file trailer carries one batch (000001) and eight lines (000008), while the batch
    // trailer above carries 6, as it leaves out the file header and file trailer.
    EXPECT_EQ(Pos(l[7], 1, 29), "35399999         000001000008");
    EXPECT_EQ(Pos(l[7], 30, 240), std::string(211, ' '));
}

TEST(Santander, Remessa240CamposDoBanco)
{
    // One expected field. Preparar alters a fresh title before the file is generated, Linha is the
    // index of the line in the file from 0, and De and Ate are positions from 1, both included, so
    // Esperado has to be Ate - De + 1 characters long.
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int Linha, De, Ate;
        const char *Esperado;
    };
    const auto lNada = [](TOtr_CobBanc_TiTulo &) {};
    // Fields narrower than the title's data lose leading zeros: agency 01234 is written as 1234 in
    // four positions and account 0123456789 as 123456789 in nine. The literals are split at the
    // field borders to make a difference easy to place. The last case sets a fine because without
    // it there is no segment R, and index 4 would be the batch trailer.
    const Caso kCasos[] = {
        {"arquivo_inscricao_e_transmissao", lNada, 0, 1, 58,
         "35300000" "        " "2" "012345678000195" "432100123456789" "           "},
        {"arquivo_conta_em_branco", lNada, 0, 53, 72, "                    "},
        {"arquivo_banco_e_versao", lNada, 0, 103, 166,
         "BANCO SANTANDER               " "          " "1" "11022025" "      " "000042" "040"},
        {"arquivo_final_em_branco", lNada, 0, 167, 240, "                                                                          "},
        {"lote_versao", lNada, 1, 1, 33, "35300011R01  030 2012345678000195"},
        {"lote_transmissao", lNada, 1, 34, 73, "                    " "432100123456789" "     "},
        {"lote_arquivo_e_data", lNada, 1, 184, 207, "00000042" "11022025" "        "},
        {"p_agencia_e_conta", lNada, 2, 16, 57, "01" "1234" "5" "000012345" "6" "000012345" "6" "  " "0000123456789"},
        {"p_agencia_cinco", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().ContaBancaria().SetCodigoAgencia(S("01234")); }, 2,
         18, 21, "1234"},
        {"p_conta_com_zeros", [](TOtr_CobBanc_TiTulo &t) { t.Cedente().ContaBancaria().SetNumeroConta(S("0123456789")); },
         2, 23, 42, "123456789" "6" "123456789" "6"},
        {"p_tipo_e_forma", lNada, 2, 58, 77, "1" "1" "1" "  " "000000000004711"},
        {"p_descontada", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoCobranca(CobBancTipoCob_Descontada); }, 2, 58, 58, "4"},
        {"p_vinculada_como_simples", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoCobranca(CobBancTipoCob_Vinculada); }, 2, 58, 58,
         "1"},
        {"p_especie", lNada, 2, 101, 109, "00000" " " "02" "N"},
        {"p_especie_cheque", [](TOtr_CobBanc_TiTulo &t) { t.SetEspecieDocumento(TEspT_CH_Cheque); }, 2, 107, 108, "97"},
        {"p_sem_baixa", lNada, 2, 221, 240, "0" "00" "2" "0" "00" "00" "          " " "},
        {"p_baixa_30", [](TOtr_CobBanc_TiTulo &t) { t.SetDiasParaBaixa(S("30")); }, 2, 224, 229, "1" "0" "30" "00"},
        {"p_nao_protestar", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(13); }, 2, 16, 17, "98"},
        {"p_sustar_protesto", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(7); }, 2, 16, 17, "18"},
        {"p_alterar_outros", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(12); }, 2, 16, 17, "31"},
        {"q_nome_e_avalista", lNada, 3, 16, 73, "01" "1" "000011144477735" "JOSE DA SILVA                 " "          "},
        {"q_final", lNada, 3, 210, 240, "000" "000" "000" "000" "           " "        "},
        {"r_movimento", [](TOtr_CobBanc_TiTulo &t) { t.SetValorMoraMulta(Currency(3)); }, 4, 9, 17, "00003R 01"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        // A new title for each case, so that what one Preparar sets can't leak into the next.
        TOtr_CobBanc_TiTulo t = TituloSantander();
        c.Preparar(t);
        const QStringList l = GerarSantander({t});
        // Keeps the index below inside the list if fewer lines come out than the case expects.
        ASSERT_GT(l.size(), c.Linha);
        EXPECT_EQ(Pos(l[c.Linha], c.De, c.Ate), c.Esperado);
    }
}

TEST(Santander, JurosDoBanespaUmDiaAntes)
{
    // The title gives 11 March as the first day of interest under all three codes. Position 118
    // holds the interest code 1 and 119 to 126 the date as DDMMYYYY: 033 writes 10032025, the day
    // before, and 353 and 008 write 11032025.
    for (const char *lBanco : {"353", "033", "008"}) {
        TOtr_CobBanc_TiTulo t = TituloSantander("12345678", lBanco);
        t.SetValorMoraJuros(Currency(0.05));
        t.SetDataMoraJuros(EncodeDate(2025, 3, 11));
        const QStringList l = GerarSantander({t}, lBanco);
        EXPECT_EQ(Pos(l[2], 1, 3), lBanco);
        // The std::string is needed because comparing a const char * with a literal would compare
        // addresses and not the text.
        EXPECT_EQ(Pos(l[2], 118, 126), std::string(lBanco) == "033" ? "110032025" : "111032025") << lBanco;
    }
}

TEST(Santander, InstrucaoSemQNemY)
{
    // The fine and the PIX flag would add segments R and Y to a registration. For these occurrence
    // types the file stays at five lines: two headers, segment P and two trailers, so the batch
    // trailer counts 3.
    for (const quint8 lTipo : {2, 3, 5, 6, 12, 13}) {
        TOtr_CobBanc_TiTulo t = TituloSantander();
        t.SetTipoOcorrencia(lTipo);
        t.SetGeracaoPix(true);
        t.SetValorMoraMulta(Currency(3));
        const QStringList l = GerarSantander({t});
        // The type is cast to int for the failure message, as a quint8 would be streamed as a
        // character.
        ASSERT_EQ(l.size(), 5) << int(lTipo);
        EXPECT_EQ(Pos(l[3], 18, 23), "000003");
    }
}

TEST(Santander, RecusasDaRemessa)
{
    // Occurrence types that this bank's remittance refuses. The message names the title by nosso
    // número with its digit and by seu número, which lets a user find it in a large batch.
    for (const quint8 lTipo : {8, 9, 14}) {
        TOtr_CobBanc_TiTulo t = TituloSantander();
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarSantander({t}); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número: 0000123456789 / Seu número: PED-1"))
            << int(lTipo);
    }
    TOtr_CobBanc_TiTulo t = TituloSantander();
    t.SetEspecieDocumento(TEspT_FAT_Fatura);
    EXPECT_THROW(GerarSantander({t}), TExceptionValidacao);
    EXPECT_EQ(Mensagem([&] { GerarSantander({t}); }), QStringLiteral("Especie de documento não encontrada para esse banco!"));

    // An account whose dropped digits are not zeros would name another account.
    t = TituloSantander();
    // Ten digits for a field of nine. The account 0123456789 passes in the field table because the
    // dropped digit is a zero; here it would be a 1, so generation stops and the message quotes
    // the account.
    t.Cedente().ContaBancaria().SetNumeroConta(QStringLiteral("1234567890"));
    EXPECT_TRUE(Mensagem([&] { GerarSantander({t}); }).contains(QStringLiteral("1234567890")));

    t = TituloSantander();
    t.SetGeracaoPix(true);
    // One character more than the 77 that positions 82 to 158 of segment Y can hold. The key is
    // refused and not cut, since a shortened key would be a different one.
    t.SetChavePix(QString(78, u'a'));
    EXPECT_TRUE(Mensagem([&] { GerarSantander({t}); }).contains(QStringLiteral("mais de 77 caracteres")));

    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_Santander>(TituloSantander(), QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Santander!"));
}

// Builds a 240-character line from pairs of position, counted from 1, and text. Later pairs are
// written over earlier ones, which segment U below depends on.
QString Linha(std::initializer_list<std::pair<int, QString>> ACampos) { return LinhaCom(240, ACampos); }

// Line number in the batch as five digits, 7 becoming 00007; it fills positions 9 to 13.
QString Seq(int n) { return QString::number(n).rightJustified(5, u'0'); }

// A return written by hand from the remittance's segments P, in the bank's own positions
// (AFebraban false) or in FEBRABAN's, with a segment Y for every title in the latter.
QStringList RetornoDaRemessa(const QStringList &ARemessa, bool AFebraban, const char *ABanco = "353",
                             const char *AMotivo = "0000000000")
{
    const QString lBanco = S(ABanco);
    QStringList r;
    // The two headers differ in widths as well as positions. FEBRABAN's has a 14-digit CNPJ, a
    // five-digit agency and a twelve-digit account; the bank's own has 15, four and nine digits.
    // The 2 at position 143 marks a return, where the remittance's header has 1.
    if (AFebraban)
        r << Linha({{1, lBanco + S("00000")}, {18, S("212345678000195")}, {33, S("00000000000001234567")},
                    {53, S("012345")}, {59, S("0000000123456")}, {73, S("ZELNAR COMERCIO LTDA")}, {143, S("2")}});
    else
        r << Linha({{1, lBanco + S("00000")}, {17, S("2012345678000195")}, {33, S("12345")}, {38, S("0000123456")},
                    {53, S("001234567")}, {73, S("ZELNAR COMERCIO LTDA")}, {143, S("2")}});
    // Position 184 starts the file number, 00000042, followed by the date 12032025; the round trip
    // reads them back as 42 and 12 March 2025.
    r << Linha({{1, lBanco + S("00011T01")}, {184, S("0000004212032025")}});
    int lSeq = 1;
    // One segment P stands for one title, so the other lines of the remittance are skipped. Index
    // 13 is position 14, the segment letter.
    for (const QString &p : ARemessa) {
        if (p.at(13) != u'P')
            continue;
        // mid counts from 0: 44 is position 45, where segment P holds the nosso número with its
        // digit, 77 the due date at 78, 85 the value at 86 and 195 the seu número at 196.
        const QString lNossoNumero = p.mid(44, 13), lVencimento = p.mid(77, 8), lValor = p.mid(85, 15),
                      lSeuNumero = p.mid(195, 25);
        if (AFebraban)
            r << Linha({{1, lBanco + S("00013") + Seq(lSeq++) + S("T 06")}, {38, lNossoNumero}, {74, lVencimento},
                        {82, lValor}, {106, lSeuNumero}, {133, S("1000011144477735")}, {149, S("JOSE DA SILVA")},
                        {199, Zeros(15)}, {214, S(AMotivo)}});
        else
            r << Linha({{1, lBanco + S("00013") + Seq(lSeq++) + S("T 06")}, {41, lNossoNumero}, {70, lVencimento},
                        {78, lValor}, {101, lSeuNumero}, {128, S("1000011144477735")}, {144, S("JOSE DA SILVA")},
                        {194, Zeros(15)}, {209, S(AMotivo)}});
        // Segment U is the same in both forms. The zeros fill positions 18 to 137 first and the
        // paid value then overwrites 78 to 92, so the order of the pairs matters. At 138 come the
        // occurrence date 12032025 and a credit date of zeros.
        r << Linha({{1, lBanco + S("00013") + Seq(lSeq++) + S("U 06")}, {18, Zeros(120)}, {78, lValor},
                    {138, S("1203202500000000")}});
        if (AFebraban)
            r << Linha({{1, lBanco + S("00013") + Seq(lSeq++) + S("Y 03")}, {82, S("pix.santander.com.br/qr/") + lNossoNumero},
                        {159, S("TX") + lNossoNumero}});
    }
    r << Linha({{1, lBanco + S("00015")}}) << Linha({{1, lBanco + S("99999")}});
    return r;
}

TEST(Santander, IdaEVoltaNasDuasPosicoes)
{
    // The third title is left out: it is an instruction, and the round trip compares
    // registrations.
    const QList<TOtr_CobBanc_TiTulo> lTitulos = TitulosSantander().mid(0, 2);
    const QStringList lRemessa = GerarSantander(lTitulos);
    for (const bool lFebraban : {false, true}) {
        SCOPED_TRACE(lFebraban ? "febraban" : "santander");
        TOtr_CobBanc_Controle c;
        TOtr_CobBanc_IntArq_Santander b;
        // LerRetorno receives the lines and no hint of which positions they use, so the reader has
        // to tell the two forms apart from the content.
        ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(lRemessa, lFebraban)));
        EXPECT_EQ(c.LayoutArquivo(), CobBancLA_CNAB240);
        EXPECT_EQ(c.NumeroArquivo(), 42);
        EXPECT_EQ(c.DataArquivo(), EncodeDate(2025, 3, 12));
        ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
        for (int i = 0; i < lTitulos.size(); ++i) {
            SCOPED_TRACE(i);
            const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
            // The bank's own positions carry the 12 digits; FEBRABAN's the number with its digit.
            EXPECT_EQ(lLido.NossoNumero(), lFebraban ? lTitulos[i].NossoNumeroCompleto()
                                                     : lTitulos[i].NossoNumeroCompleto().left(12));
            EXPECT_FALSE(lLido.RetornoNossoNumero());
            EXPECT_EQ(lLido.SeuNumero(), lTitulos[i].SeuNumero());
            EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
            EXPECT_EQ(lLido.ValorPago(), lTitulos[i].ValorDocumento());
            EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
            EXPECT_EQ(lLido.DataOcorrencia(), EncodeDate(2025, 3, 12));
            // A credit date of eight zeros is an absent date and reads as 0, not as an error.
            EXPECT_EQ(lLido.DataCredito(), 0);
            EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
            EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
            EXPECT_EQ(lLido.Sacado().Nome(), QStringLiteral("JOSE DA SILVA"));
            // The header values come back at the width of their field, leading zeros included, so
            // the expected texts differ between the two forms though they describe the same
            // beneficiary, agency and account.
            EXPECT_EQ(lLido.Cedente().NumeroCPFCGC(), lFebraban ? S("12345678000195") : S("012345678000195"));
            EXPECT_EQ(lLido.Cedente().Nome(), QStringLiteral("ZELNAR COMERCIO LTDA"));
            EXPECT_EQ(lLido.Cedente().TipoInscricao(), CobBancTi_PessoaJuridica);
            EXPECT_EQ(lLido.Cedente().CodigoCedente(), lFebraban ? S("00000000000001234567") : S("001234567"));
            EXPECT_EQ(lLido.Cedente().ContaBancaria().CodigoAgencia(), lFebraban ? S("01234") : S("1234"));
            EXPECT_EQ(lLido.Cedente().ContaBancaria().NumeroConta(), lFebraban ? S("000000012345") : S("000012345"));
            EXPECT_EQ(lLido.Cedente().ContaBancaria().DigitoConta(), S("6"));
            EXPECT_EQ(lLido.CodigoBanco(), S("353"));
            // Only FEBRABAN's positions bring the PIX segment.
            EXPECT_EQ(lLido.TxId(), lFebraban ? S("TX") + lTitulos[i].NossoNumeroCompleto() : QString());
            EXPECT_EQ(lLido.UrlQrCode().isEmpty(), !lFebraban);
        }
    }
}

TEST(Santander, RetornoNossoNumeroComDigitoSemSeuNumero)
{
    QStringList r = RetornoDaRemessa(GerarSantander(TitulosSantander().mid(0, 2)), false);
    // The first title comes back without seu número, the second with it.
    r[2].replace(100, 25, QString(25, u' '));
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Santander b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 2);
    // With the seu número missing, the title has to be found by nosso número: the reader keeps all
    // 13 digits and sets RetornoNossoNumero. The second title has its seu número, so it gets the
    // twelve digits without the digit, and the flag stays false.
    EXPECT_EQ(c.Titulos().GetItem(0).NossoNumero(), QStringLiteral("0000123456789"));
    EXPECT_TRUE(c.Titulos().GetItem(0).RetornoNossoNumero());
    EXPECT_EQ(c.Titulos().GetItem(1).NossoNumero(), QStringLiteral("000000000002"));
    EXPECT_FALSE(c.Titulos().GetItem(1).RetornoNossoNumero());
}

TEST(Santander, RetornoComRejeicaoPix)
{
    for (const bool lFebraban : {false, true}) {
        const QStringList r = RetornoDaRemessa(GerarSantander({TituloSantander()}), lFebraban, "353", "P4");
        TOtr_CobBanc_Controle c;
        TOtr_CobBanc_IntArq_Santander b;
        ASSERT_TRUE(b.LerRetorno(c, r));
        ASSERT_EQ(c.Titulos().Count(), 1);
        EXPECT_EQ(c.Titulos().GetItem(0).MotivoRejeicaoComando(), QStringLiteral("P4"));
        // The PIX code also replaces the occurrence code, although the detail line still carries
        // movement 06.
        EXPECT_EQ(c.Titulos().GetItem(0).CodigoOcorrencia(), QStringLiteral("P4"));
        EXPECT_EQ(c.Titulos().GetItem(0).DescricaoMotivoRejeicaoComando(), QStringLiteral("Chave PIX sem cadastro na DICT"));
    }
}

TEST(Santander, RecusasDoRetorno)
{
    const QStringList lRemessa = GerarSantander({TituloSantander()});
    TOtr_CobBanc_IntArq_Santander b;
    TOtr_CobBanc_Controle c;
    // The reader compares the bank code in the file with its own, so the 353 class refuses a file
    // of 033 even though the layout is the same. The Banespa class below reads that very file.
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, RetornoDaRemessa(lRemessa, false, "033")); }),
              QStringLiteral("Este não é um retorno de cobrança do banco 353 - BANCO SANTANDER"));
    TOtr_CobBanc_IntArq_SantanderBanespa lBanespa;
    EXPECT_TRUE(lBanespa.LerRetorno(c, RetornoDaRemessa(lRemessa, false, "033")));
    EXPECT_EQ(c.Titulos().GetItem(0).CodigoBanco(), QStringLiteral("033"));

    QStringList r = RetornoDaRemessa(lRemessa, false);
    // Positions 9 to 11 of the batch header have to read T01; T02 is refused as not being a
    // collection return.
    r[1].replace(8, 3, S("T02"));
    EXPECT_EQ(Mensagem([&] { b.LerRetorno(c, r); }), QStringLiteral("Este não é um lote de retorno de cobrança"));
    // In the bank's own positions a date that is neither a date nor empty ends the read.
    r = RetornoDaRemessa(lRemessa, false);
    // Index 3 is the first title's segment U and 137 its occurrence date; 31 February has the
    // right shape but is no date.
    r[3].replace(137, 8, S("31022025"));
    EXPECT_THROW(b.LerRetorno(c, r), EConvertError);
    // FEBRABAN's positions leave such a date empty.
    r = RetornoDaRemessa(lRemessa, true);
    r[3].replace(137, 8, S("31022025"));
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.Titulos().GetItem(0).DataOcorrencia(), 0);
}

TEST(Santander, LinhaDeOutroSegmentoEPassada)
{
    QStringList r = RetornoDaRemessa(GerarSantander(TitulosSantander().mid(0, 2)), false);
    // Index 4 lies between the first title's U and the second title's T. The extra line must
    // neither add a title nor upset the pairing of T and U that follows it.
    r.insert(4, Linha({{1, S("3530001300003Y 03")}}));
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Santander b;
    ASSERT_TRUE(b.LerRetorno(c, r));
    ASSERT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(1).SeuNumero(), QStringLiteral("PED-2"));
}

TEST(Santander, TextosDeRejeicao)
{
    // The code can hold letters, so an unlisted one such as AB or P0 gives the unknown-error text
    // and does not throw. Ten zeros and an empty code both mean no rejection and give an empty
    // text.
    const std::pair<const char *, const char *> kCasos[] = {
        {"0000000000", ""},
        {"03", "Código do segmento inválido."},
        {"99", "contrato inexistente."},
        {"88", "Arquivo em duplicidade."},
        {"70", "Erro desconhecido."},
        {"P1", "Registrado com QR Code Pix"},
        {"P4", "Chave PIX sem cadastro na DICT"},
        {"P8", "Alteração não permitida – QR Code concluído, removido pelo PSP ou removido pelo usuário recebedor"},
        {"P0", "Erro desconhecido."},
        {"AB", "Erro desconhecido."},
        {"", ""},
    };
    for (const auto &[lCodigo, lTexto] : kCasos)
        EXPECT_EQ(TOtr_CobBanc_IntArq_Santander::GetDescricaoMotivoRejeicao(S(lCodigo)), S(lTexto)) << lCodigo;
}

}  // namespace
