// Sicredi: the nosso número of year, byte and sequence (its year fixed by the processing
// date), free field and barcode, the CNAB 240 remittance (golden file), its return and
// rejection texts; CNAB 400 is refused.
#include <gtest/gtest.h>

#include "Exception.h"
#include "TTituloProprioTeste.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicredi.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "Auxiliares.h"

namespace {

using ProprioTeste::Mensagem;

// Agency 0710, post 03, code 12345, byte 2; processed on 20 December 2024.
TOtr_CobBanc_TiTulo TituloSicredi(const char *ASequencia = "1")
{
    // The stored nosso número is the bare sequence. Year, byte and check digit join it when the
    // complete number is computed, so "1" comes out as 242000015.
    TOtr_CobBanc_TiTulo t = TituloTeste("748", ASequencia, "PED-1");
    t.Cedente().ContaBancaria().SetCodigoAgencia(QStringLiteral("0710"));
    t.Cedente().ContaBancaria().SetPostoBeneficiario(QStringLiteral("03"));
    t.Cedente().SetCodigoCedente(QStringLiteral("12345"));
    t.SetByteGeracao(QStringLiteral("2"));
    t.SetDataProcessamento(EncodeDate(2024, 12, 20));
    return t;
}

QStringList GerarSicredi(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB240)
{
    return GerarRemessaCom<TOtr_CobBanc_IntArq_Sicredi>(ATitulos, ALayout);
}

// The texts of a case depend on one another: Formatado is Completo with separators, and
// CodigoBarra ends in the free field, which contains Completo. A new sequence or year therefore
// changes all four. A Processamento of 0 stands for a title without a processing date, whose year
// then comes from Agora.
struct CasoNumeros {
    const char *Nome;
    const char *Sequencia;
    TDateTime Processamento;
    TDateTime Agora;
    const char *Completo;
    const char *Formatado;
    const char *CodigoBarra;
    const char *Linha;
};

// Due 10 March 2025 (factor 1016), 150.00.
const CasoNumeros kNumeros[] = {
    {"2024", "1", EncodeDate(2024, 12, 20), EncodeDate(2024, 12, 20), "242000015", "24/200001-5",
     "74896101600000150001124200001507100312345107", "74891.12420 00001.507102 03123.451076 6 10160000015000"},
    {"sequencia_4_digito_0", "4", EncodeDate(2024, 12, 20), EncodeDate(2024, 12, 20), "242000040", "24/200004-0",
     "74898101600000150001124200004007100312345107", "74891.12420 00004.007100 03123.451076 8 10160000015000"},
    // The year stays that of the processing date when the clock has moved on.
    {"virada_do_ano", "1", EncodeDate(2024, 12, 20), EncodeDate(2026, 1, 1), "242000015", "24/200001-5",
     "74896101600000150001124200001507100312345107", "74891.12420 00001.507102 03123.451076 6 10160000015000"},
    // Without one, the moment given.
    {"sem_processamento", "1", 0, EncodeDate(2025, 6, 1), "252000018", "25/200001-8",
     "74897101600000150001125200001807100312345102", "74891.12529 00001.807106 03123.451027 7 10160000015000"},
};

class NumerosSicredi : public testing::TestWithParam<CasoNumeros> {};

// The check digit of the first case can be redone by hand: weights 2 to 9 from the right over 0710
// 03 12345 24 2 00001 add up to 160, remainder 6, digit 11 - 6 = 5. Sequence 4 gives 166,
// remainder 1, and the resulting 10 is written as 0. Year 25 gives 168, remainder 3, digit 8.
TEST_P(NumerosSicredi, NossoNumeroCodigoDeBarrasELinha)
{
    const CasoNumeros &c = GetParam();
    TOtr_CobBanc_TiTulo t = TituloSicredi(c.Sequencia);
    t.SetDataProcessamento(c.Processamento);
    // The moment is passed in, so the expected year does not depend on the day the test runs.
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicredi::NossoNumeroCompleto(t, c.Agora).toStdString(), c.Completo);
    // The free field is the barcode after its first 19 positions: bank 3, currency 1, check digit
    // 1, due factor 4 and amount 10. The 25 digits left are compared without a column of their own
    // in the table.
    EXPECT_EQ(TOtr_CobBanc_IntArq_Sicredi::CampoLivre(t, c.Agora).toStdString(), std::string(c.CodigoBarra + 19));
    // The getters below take no moment, so for a title without a processing date their year would
    // follow the real clock. That case ends with the two checks above.
    if (c.Processamento != 0) {
        // With a processing date the clock does not matter, so the title's own answers agree.
        EXPECT_EQ(t.NossoNumeroFormatado().toStdString(), c.Formatado);
        EXPECT_EQ(t.NossoNumeroCompleto().toStdString(), c.Completo);
        EXPECT_EQ(t.CodigoBarra().toStdString(), c.CodigoBarra);
        EXPECT_EQ(t.RepresentacaoNumerica().toStdString(), c.Linha);
    }
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sicredi, NumerosSicredi, testing::ValuesIn(kNumeros),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST(Sicredi, DigitoRecusaCaracterQueNaoEDigitoEFabrica)
{
    TOtr_CobBanc_TiTulo t = TituloSicredi();
    // The post is part of the digits the check digit is weighed over, so a letter in it must stop
    // the calculation instead of yielding a wrong digit.
    t.Cedente().ContaBancaria().SetPostoBeneficiario(QStringLiteral("0X"));
    EXPECT_THROW(t.DigitoNossoNumero(), EConvertError);
    const auto lInterface = T_InterfaceArquivoFactory::GetInterface(QStringLiteral("748"));
    // The cast is non-null only if the factory built this very class (or one derived from it) for
    // code 748, which a plain null check would not show.
    EXPECT_NE(dynamic_cast<TOtr_CobBanc_IntArq_Sicredi *>(lInterface.get()), nullptr);
}

QList<TOtr_CobBanc_TiTulo> TitulosSicredi()
{
    // The first title carries protest, discount and both forms of penalty, the second next to
    // nothing. The pair thus covers the long and the short form of a title in one file. The golden
    // file, the round trip and the rejection test share these values, so a change here reaches the
    // three of them.
    TOtr_CobBanc_TiTulo t1 = TituloSicredi("1");
    t1.SetDiasParaProtesto(QStringLiteral("5"));
    t1.SetTipoDiasProtesto(TpDiaProt_Corrido);
    t1.SetDataProtesto(EncodeDate(2025, 3, 15));
    t1.SetValorDesconto(Currency(10));
    t1.SetPercentualMulta(Currency(2.5));
    t1.SetValorMoraMulta(Currency(3.75));
    TOtr_CobBanc_TiTulo t2 = TituloSicredi("2");
    t2.SetSeuNumero(QStringLiteral("PED-2"));
    t2.SetNumeroDocumento(QStringLiteral("4712"));
    return {t1, t2};
}

TEST(Sicredi, Remessa240ArquivoDeReferencia)
{
    const QStringList l = GerarSicredi(TitulosSicredi());
    // Two file and lot headers, then P, Q and R for the title with a penalty, P and Q for the
    // plain one, and two trailers.
    ASSERT_EQ(l.size(), 2 + 3 + 2 + 2);
    for (const QString &x : l)
        EXPECT_EQ(x.size(), 240);
    ConferirArquivoReferencia(QStringLiteral("748-cnab240-remessa.rem"), l);
}

TEST(Sicredi, Remessa240CamposDoBanco)
{
    // Linha is the zero-based index in the generated file, while De and Ate are positions counted
    // from 1 with both ends included. Esperado must therefore be Ate - De + 1 characters long,
    // blanks included.
    struct Caso {
        const char *Nome;
        std::function<void(TOtr_CobBanc_TiTulo &)> Preparar;
        int Linha, De, Ate;
        const char *Esperado;
    };
    const auto lNada = [](TOtr_CobBanc_TiTulo &) {};
    // DiasParaProtesto stays at "5" whatever the day, yet the case protesting on the due date of
    // 10 March expects 00. The days written are thus the distance between due date and protest
    // date: 15 - 10 = 5 gives 05. With no distance the code also falls back to 1, even for the
    // type that otherwise gives 8.
    const auto lProtesto = [](TTipoDiasProtesto ATipo, int ADia) {
        return [ATipo, ADia](TOtr_CobBanc_TiTulo &t) {
            t.SetDiasParaProtesto(QStringLiteral("5"));
            t.SetTipoDiasProtesto(ATipo);
            t.SetDataProtesto(EncodeDate(2025, 3, ADia));
        };
    };
    const Caso kCasos[] = {
        {"arquivo_versao", lNada, 0, 164, 171, "08101600"},
        {"arquivo_codigo_e_digito_agencia", lNada, 0, 33, 58, "                    " "00710" " "},
        {"lote_versao_e_credito", lNada, 1, 12, 16, "  040"},
        {"lote_credito", lNada, 1, 200, 207, "00000000"},
        {"p_registro", lNada, 2, 16, 23, "0100710 "},
        {"q_registro", lNada, 3, 16, 17, "01"},
        {"r_registro", lNada, 4, 16, 17, "01"},
        {"conceder_desconto", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(10); }, 2, 16, 17, "07"},
        {"cancelar_desconto", [](TOtr_CobBanc_TiTulo &t) { t.SetTipoOcorrencia(11); }, 3, 16, 17, "08"},
        {"p_documento", lNada, 2, 63, 77, "4711           "},
        {"sem_desconto", lNada, 2, 142, 180, "0" "00000000" "000000000000000" "000000000000000"},
        {"desconto_sem_data", [](TOtr_CobBanc_TiTulo &t) { t.SetValorDesconto(Currency(10)); }, 2, 142, 165,
         "1" "10032025" "000000000001000"},
        {"desconto_com_data",
         [](TOtr_CobBanc_TiTulo &t) {
             // With a discount date of its own the title writes 05032025; the case before this one
             // leaves it out and gets the due date, 10032025.
             t.SetValorDesconto(Currency(10));
             t.SetDataDesconto(EncodeDate(2025, 3, 5));
         },
         2, 142, 150, "105032025"},
        {"sem_protesto", lNada, 2, 221, 240, "3" "00" "1" "060" "09" "0000000000" " "},
        {"protesto_corridos", lProtesto(TpDiaProt_Corrido, 15), 2, 221, 223, "105"},
        {"protesto_negativar", lProtesto(TpDiaProt_CorridoNegativar, 15), 2, 221, 223, "805"},
        {"protesto_no_vencimento", lProtesto(TpDiaProt_CorridoNegativar, 10), 2, 221, 223, "100"},
        {"r_multa_percentual", [](TOtr_CobBanc_TiTulo &t) { t.SetPercentualMulta(Currency(2.5)); }, 4, 42, 89,
         "000000000000000000000000" "2" "10032025" "000000000000250"},
        {"r_final", lNada, 4, 180, 240,
         "                    " "00000000" "000" "00000" " " "000000000000" " " " " "0" "         "},
        {"trailer_arquivo", lNada, 6, 1, 35, "74899999         000001000007000000"},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        TOtr_CobBanc_TiTulo t = TituloSicredi();
        // Printing the instruction brings in segment R, so the file has seven lines and the fixed
        // indexes hold: 0 and 1 headers, 2 P, 3 Q, 4 R, 5 and 6 trailers. It is set before
        // Preparar, which can still change the title.
        t.SetImprimeDocInstrucao(true);
        c.Preparar(t);
        const QStringList l = GerarSicredi({t});
        ASSERT_EQ(l.size(), 7);
        EXPECT_EQ(l[c.Linha].size(), 240);
        EXPECT_EQ(Pos(l[c.Linha], c.De, c.Ate), c.Esperado);
    }
}

TEST(Sicredi, RecusasDaRemessa)
{
    // The generic CNAB 240 writer has a code for occurrence 7, so the refusal belongs to this
    // bank. The message quotes the complete number 242000015, not the stored sequence "1".
    for (const quint8 lTipo : {7, 13, 14}) {
        TOtr_CobBanc_TiTulo t = TituloSicredi();
        t.SetTipoOcorrencia(lTipo);
        EXPECT_EQ(Mensagem([&] { GerarSicredi({t}); }),
                  QStringLiteral("Ocorrência inválida em remessa - Nosso número: 242000015 / Seu número: PED-1"));
    }
    EsperarLayoutRecusado<TOtr_CobBanc_IntArq_Sicredi>(TituloSicredi(), QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Sicredi!"));
}

// The bank answers with the complete nosso número and seu número.
QStringList RetornoDaRemessa(const QStringList &ARemessa, const char *AMotivo = "00")
{
    // The lambda gets the segment P line and names what the bank echoes, as position and text. mid
    // counts from 0, so mid(37, 9) takes positions 38 to 46, the nine digits of the complete
    // number, and mid(195, 25) takes positions 196 to 220. They land at 38 and 106 of the return,
    // where the reader looks for nosso número and seu número.
    return RetornoDaRemessa240(
        ARemessa, {"748", "00710", "000000012345", "6", [](const QString &p) {
                       return QList<std::pair<int, QString>>{{38, p.mid(37, 9)}, {106, p.mid(195, 25)}};
                   }},
        AMotivo);
}

TEST(Sicredi, IdaEVoltaRemessaERetorno240)
{
    const QList<TOtr_CobBanc_TiTulo> lTitulos = TitulosSicredi();
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Sicredi b;
    ASSERT_TRUE(b.LerRetorno(c, RetornoDaRemessa(GerarSicredi(lTitulos))));
    ASSERT_EQ(c.Titulos().Count(), lTitulos.size());
    for (int i = 0; i < lTitulos.size(); ++i) {
        SCOPED_TRACE(i);
        const TOtr_CobBanc_TiTulo &lLido = c.Titulos().GetItem(i);
        // The number read back is the complete one, so it has to be compared with the computed
        // value and not with the stored sequence.
        EXPECT_EQ(lLido.NossoNumero(), lTitulos[i].NossoNumeroCompleto());
        EXPECT_EQ(lLido.SeuNumero(), lTitulos[i].SeuNumero());
        EXPECT_EQ(lLido.ValorDocumento(), lTitulos[i].ValorDocumento());
        EXPECT_EQ(lLido.DataVencimento(), lTitulos[i].DataVencimento());
        EXPECT_EQ(lLido.CodigoRetorno(), QStringLiteral("06"));
        EXPECT_EQ(lLido.DataCredito(), 0);
        // The default reason "00" means nothing was rejected and must give no text.
        EXPECT_EQ(lLido.DescricaoMotivoRejeicaoComando(), QString());
        EXPECT_EQ(lLido.Cedente().CodigoCedente(), QString());
    }
}

TEST(Sicredi, RetornoComRejeicao)
{
    const QStringList lRemessa = GerarSicredi(TitulosSicredi());
    TOtr_CobBanc_Controle c;
    TOtr_CobBanc_IntArq_Sicredi b;
    // The whole ten positions are the code.
    QStringList r = RetornoDaRemessa(lRemessa, "A4");
    r[4].replace(213, 10, S("03        "));
    ASSERT_TRUE(b.LerRetorno(c, r));
    EXPECT_EQ(c.Titulos().GetItem(0).MotivoRejeicaoComando(), QStringLiteral("A4"));
    EXPECT_EQ(c.Titulos().GetItem(0).DescricaoMotivoRejeicaoComando(), QStringLiteral("Pagador DDA"));
    EXPECT_EQ(c.Titulos().GetItem(1).DescricaoMotivoRejeicaoComando(),
              QStringLiteral("AG. Cobradora - Não foi possivel atribuir a agência pelo CEP ou CEP invalido."));

    // A blank code stops the read; the controller keeps the list it had.
    r[4].replace(213, 10, QString(10, u' '));
    // The first title of this file is still readable and the second is not, so a count of 2
    // afterwards shows that no half-read list reached the controller.
    EXPECT_THROW(b.LerRetorno(c, r), EConvertError);
    EXPECT_EQ(c.Titulos().Count(), 2);
    EXPECT_EQ(c.Titulos().GetItem(0).MotivoRejeicaoComando(), QStringLiteral("A4"));
}

TEST(Sicredi, TextosDeRejeicao)
{
    // Trailing blanks do not count, so "03        " finds the text of 03, whereas "0300000000" is
    // taken as one ten-digit number and is unknown. Zeros give an empty text, and so does H5. An
    // unknown code therefore has two outcomes: a numeric one yields the text of the unknown error,
    // while the letters XY below raise an exception.
    const std::pair<const char *, QString> kCasos[] = {
        {"A4", QStringLiteral("Pagador DDA")},
        {"H5", QString()},
        {"CZ", QStringLiteral("Instrução Inválida")},
        {"L6", QStringLiteral("Tipo de comando de instrução inválida para beneficiário pessoa física.")},
        {"03        ", QStringLiteral("AG. Cobradora - Não foi possivel atribuir a agência pelo CEP ou CEP invalido.")},
        {"0300000000", QStringLiteral("Erro desconhecido.")},
        {"0000000000", QString()},
        {"14", QStringLiteral("Nosso Número - Nosso número já registrado.")},
    };
    for (const auto &[lCodigo, lTexto] : kCasos)
        EXPECT_EQ(TOtr_CobBanc_IntArq_Sicredi::GetDescricaoMotivoRejeicao(S(lCodigo)), lTexto) << lCodigo;
    EXPECT_THROW(TOtr_CobBanc_IntArq_Sicredi::GetDescricaoMotivoRejeicao(S("XY")), EConvertError);
}

}  // namespace
