/*
 * Tests that run GerarGNRE for the seeded invoice and compare what the fakes received, what the
 * hooks logged and what NOTA_FISCAL_GNRE holds. Scripted answers are set before the call, since
 * they are used up in the order in which the route asks for them. The parameterised part at the
 * end varies the codes and the rejection reason of the result service and checks the number of
 * waits, the final message and the stored rows.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "BaseGnre.h"
#include "gnre/TExp_GNREOnlineWebService.h"
#include "uT_TipoComumException.h"

// The web-service route end to end against the fake GNRE services: the state's
// configuration, the batch of one guide built under it with the operator's picks, the
// result polled with the waits recorded, the three "GNRE_REF_" files and the stored row.

namespace {

class GNREWebService : public BaseGnre {
protected:
    int Linhas() { return Valor(QStringLiteral("select count(*) from NOTA_FISCAL_GNRE")).toInt(); }
    // Mensagem gives the text of the error the call ends with, or "<sem erro>", so callers compare
    // one string in both cases.
    QString Gerar(TExp_GNREOnlineTipo pTipo = GnreExp_Normal)
    {
        return Mensagem([&] { TExp_GNREOnlineWebService().GerarGNRE(100, pTipo); });
    }
};

}  // namespace

TEST_F(GNREWebService, GuiaDaNotaPeloFakeComEscolhasEsperasArquivosERegistro)
{
    FFake->SetResultados({401, 401, 402});
    FRespostaEscolha = {1, 0, 0};  // product "89", the one document type, the one period
    FRespostaData = {QStringLiteral("20/03/2026"), QStringLiteral("25/03/2026")};
    ASSERT_EQ(Gerar(), QStringLiteral("<sem erro>")) << (FFake->Lotes().isEmpty() ? std::string() : FFake->Lotes().first().toStdString());
    EXPECT_EQ(FFake->Problemas(), QStringList()) << "the batch passes the official schema";
    EXPECT_EQ(FEscolhas, (QStringList{QStringLiteral("Produtos:2"), QStringLiteral("Tipo Documento Origem:1"),
                                      QStringLiteral("Periodo de Referencia:1")}));
    // The first box proposes 10/03/2026, the invoice's issue date; the second proposes the due
    // date just typed, 20/03/2026.
    EXPECT_EQ(FDatas, (QStringList{QStringLiteral("Data Vencimento=10/03/2026"), QStringLiteral("Data Pgto=20/03/2026")}));
    // The estimated time, then one wait per answer still being processed.
    EXPECT_EQ(FEsperas, (QList<int>{1000, 3000, 3000}));
    ASSERT_EQ(FFake->Lotes().size(), 1);
    const QByteArray lLote = FFake->Lotes().first();
    EXPECT_TRUE(lLote.contains("<c26_produto>89</c26_produto>")) << lLote.toStdString();
    EXPECT_TRUE(lLote.contains("<c28_tipoDocOrigem>10</c28_tipoDocOrigem>"));
    EXPECT_TRUE(lLote.contains("<c06_valorPrincipal>1234.56</c06_valorPrincipal>"));
    EXPECT_TRUE(lLote.contains("<c14_dataVencimento>2026-03-20</c14_dataVencimento>"));
    const QString lPasta = Pasta(QStringLiteral("xml/gnre/"));
    for (const char *f : {"GNRE_REF_1520.xml", "GNRE_REF_1520_Ret.xml", "GNRE_REF_1520_RetLote.xml"})
        EXPECT_TRUE(QFileInfo::exists(lPasta + QLatin1String(f))) << f;
    EXPECT_EQ(FPreviews, QStringList{lPasta + QStringLiteral("GNRE_REF_1520_RetLote.xml")});
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Valor(QStringLiteral("select ON_UF_FAVORECIDA || '|' || ON_RECEITA || '|' || ON_TIPO_DOC_ORIGEM || '|' || "
                                   "ON_VALOR_PRINCIPAL || '|' || ON_REPRESENTACAO_NUMERICA from NOTA_FISCAL_GNRE")),
              QStringLiteral("MG|100099|10|1234.56|") + TFakeGnre::LinhaDigitavel(1));
    EXPECT_EQ(Valor(QStringLiteral("select TIPO || '|' || FK_EMPRESA from NOTA_FISCAL_GNRE")), QStringLiteral("0|1"));
    EXPECT_NE(Valor(QStringLiteral("select octet_length(ON_XML_ENVIO) * octet_length(ON_XML_RETORNO) * "
                                   "octet_length(ON_XML_LOTERETORNO) from NOTA_FISCAL_GNRE")),
              QStringLiteral("0"));

    // A second run for the same invoice and kind prints the stored result again.
    FPreviews.clear();
    ASSERT_EQ(Gerar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(FFake->Lotes().size(), 1) << "nothing is sent again";
    // Text instead of a path: the reprint comes from the stored row, not from the file.
    EXPECT_EQ(FPreviews, QStringList{QStringLiteral("<texto>")});
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(GNREWebService, FalhaDepoisDoResultadoGuardaAGuiaENaoAEmiteDeNovo)
{
    // The driver is a singleton; TearDown puts the former preview back, so this hook does not
    // reach other tests.
    TOtr_GNREWebService::getInstance()->OnImprimir = [](const QString &, bool) {
        throw TExceptionValidacao(QStringLiteral("impressora sem papel"));
    };
    EXPECT_EQ(Gerar(), QStringLiteral("impressora sem papel"));
    EXPECT_EQ(Linhas(), 1) << "the guide the authority issued is stored before the preview";
    TOtr_GNREWebService::getInstance()->OnImprimir = [this](const QString &, bool) { FPreviews << QStringLiteral("ok"); };
    EXPECT_EQ(Gerar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(FFake->Lotes().size(), 1);
    EXPECT_EQ(FPreviews, QStringList{QStringLiteral("ok")});
}

TEST_F(GNREWebService, DataCanceladaTerminaQuietaSemNadaEnviado)
{
    FRespostaData = {QStringLiteral("<cancelar>")};
    EXPECT_EQ(Mensagem([] {
                  // EAbort is changed into an Exception with a text of its own, so that the
                  // comparison proves the type of the exception and not just that something was
                  // thrown.
                  try {
                      TExp_GNREOnlineWebService().GerarGNRE(100, GnreExp_Normal);
                  } catch (const EAbort &) {
                      throw Exception(QStringLiteral("<abortado>"));
                  }
              }),
              QStringLiteral("<abortado>"));
    // The dates are asked before the batch is sent, so a cancelled one may leave neither a batch
    // nor a row.
    EXPECT_TRUE(FFake->Lotes().isEmpty());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(GNREWebService, ProducaoNumaBaseDeTesteERecusada)
{
    GSysCfg()->Empresa(1)->Fiscal()->NFe()->Ambiente = ParImpAmb_Producao;
    DadosGerais->SetHomologacaoOnly(true);
    EXPECT_EQ(Gerar(), QStringLiteral("Não é permitido gerar no ambiente de produção nessa Base!"));
    EXPECT_TRUE(FFake->Lotes().isEmpty());
}

TEST_F(GNREWebService, FcpParaORioDeJaneiroERecusado)
{
    // Customer 50 is moved from MG to RJ, the state for which this kind of guide is refused.
    Executar(QStringLiteral("update CADASTRO_ENDERECO set UF = 'RJ' where ID = 50"));
    EXPECT_EQ(Gerar(GnreExp_FCP), QStringLiteral("RJ não pode gerar essa guia!"));
}

// The polling of the batch result: which answers are waited on, how often, and how it ends.
struct CasoConsulta {
    const char *nome;
    QList<int> codigos;
    // Reason code for a rejection; it shows only in the rows that answer 403.
    int motivo;
    int esperas;  // of 3 s, after the estimated time
    // Start of the expected message; an empty text stands for success and one stored row.
    const char *erro;
};

// BaseGnre is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in testing::Test a second time.
class GNREConsultaLote : public BaseGnre, public testing::WithParamInterface<CasoConsulta> {};

TEST_P(GNREConsultaLote, EsperaOuTermina)
{
    const CasoConsulta &c = GetParam();
    FFake->SetResultados(c.codigos);
    FFake->SetMotivoRejeicao(c.motivo);
    FRespostaEscolha = {1, 0, 0};
    const QString m = Mensagem([] { TExp_GNREOnlineWebService().GerarGNRE(100, GnreExp_Normal); });
    EXPECT_TRUE(m.startsWith(QString::fromUtf8(c.erro))) << m.toStdString();
    ASSERT_FALSE(FEsperas.isEmpty());
    // The first wait is the estimated time before the first poll, so it is taken off the count.
    EXPECT_EQ(FEsperas.size() - 1, c.esperas);
    // An expected error means that no row was stored. Any message starts with an empty text, so in
    // the cases without an error this count of 1 is what shows success.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from NOTA_FISCAL_GNRE")),
              QString::fromUtf8(*c.erro ? "0" : "1"));
}

// A wait follows each answer after which the service is asked again, so the last answer adds none:
// {401, 401, 402} gives 2 waits, 25 times 403 with reason 703 gives 24 and then the error, 41
// times 400 gives 40. A 403 with reason 201 ends at once. QList<int>(25, 403) needs its round
// brackets: in braces it would be a list of the two numbers 25 and 403.
const CasoConsulta kConsultas[] = {
    {"processando_duas_vezes", {401, 401, 402}, 201, 2, ""},
    {"rejeitada_sem_703_termina_logo", {403}, 201, 0,
     "Erro no processamento do lote :\r\n201 - Receita não permitida para a UF( c02_receita)"},
    {"703_esperado_ate_o_25o", QList<int>(25, 403), 703, 24, "Erro no processamento do lote :\r\n703 - "},
    {"703_uma_vez_depois_processado", {403, 402}, 703, 1, ""},
    {"400_respondido_41_vezes", QList<int>(41, 400), 201, 40,
     "Lote da GNRE ainda em processamento. Consulte novamente mais tarde. Recibo: "},
    {"codigo_desconhecido", {450}, 201, 0, "Erro no processamento do lote :\r\n450 - Falha no processamento do lote"},
};

INSTANTIATE_TEST_SUITE_P(Respostas, GNREConsultaLote, testing::ValuesIn(kConsultas),
                         [](const auto &i) { return std::string(i.param.nome); });
