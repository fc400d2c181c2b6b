/*
 * Feeds the response readers with answers built by TFakeGnre, or with altered copies of them, and
 * checks the members they fill; the last test checks the XML of two request writers instead. A
 * reader test puts the text in Leitor().Arquivo, calls LerXml and then looks at the members, some
 * of which hold values even when the result is false. A request test sets its fields, calls
 * GerarXML and reads Gerador().ArquivoFormatoXML. Expected values come from DuasGuias and from the
 * fake's own numbering functions.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "FakeGnre.h"
#include "GNRETeste.h"
#include "dfe/gnre/TConfigUf.h"
#include "dfe/gnre/TConsResLoteGNRE.h"
#include "dfe/gnre/TResultLoteGNRE.h"
#include "dfe/gnre/TRetLoteGNRE.h"

using namespace GNRETeste;

namespace {

// Two received guides that differ in the document, the identifier and the amount, so that the
// readers meet an ordinary case and an edge case in one answer.
QList<TFakeGnre::TGuiaRecebida> DuasGuias()
{
    TFakeGnre::TGuiaRecebida g;
    g.UF = QStringLiteral("BA");
    g.Receita = QStringLiteral("100099");
    g.Documento = TTestCertificates::Padrao().ClienteRsaCNPJ();
    g.RazaoSocial = QStringLiteral("EMPRESA EXEMPLO LTDA");
    g.Identificador = QStringLiteral("7");
    g.Vencimento = QStringLiteral("2026-12-30");
    g.DocOrigem = QStringLiteral("123456");
    // The amount is in cents: 15025 is read back as 150.25 in both versions of the result.
    g.Centavos = 15025;
    TFakeGnre::TGuiaRecebida h = g;
    // Eleven digits make this issuer a CPF, which is read back as TipoDocEmitente 1; the fourteen
    // digits of the first guide's CNPJ give 2.
    h.Documento = QStringLiteral("12345678909");
    // Without an identifier the guide is read back with the text 0, not with an empty one.
    h.Identificador.clear();
    // Fifteen nines in cents are 9,999,999,999,999.99, which checks that a very large amount keeps
    // its last cent.
    h.Centavos = 999999999999999;
    return {g, h};
}

// The answers the fake gives are the official forms: the readers are held to those.
TEST(GNRERespostas, RespostasDoFakeValemNosSchemas)
{
    EXPECT_EQ(ErrosDeSchema(TFakeGnre::RespostaRecepcao(100, QStringLiteral("Lote recebido com sucesso"),
                                                        QStringLiteral("2600000001"), 1000),
                            QStringLiteral("lote_gnre_recibo_v1.00.xsd")),
              "") << "schema";
    // The false asks for the positional version 1 result; true, used further down, gives the XML
    // groups of version 2.
    EXPECT_EQ(ErrosDeSchema(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 402, false, DuasGuias()),
                            QStringLiteral("lote_gnre_result_v1.00.xsd")),
              "") << "schema";
    EXPECT_EQ(ErrosDeSchema(TFakeGnre::RespostaConfigUF(QStringLiteral("BA"), 450), QStringLiteral("config_uf_v1.00.xsd")),
              "") << "schema";
}

TEST(GNRERespostas, ReciboComCodigoNumeroDataETempo)
{
    TTretLote_GNRE r;
    r.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaRecepcao(100, QStringLiteral("Lote recebido com sucesso"),
                                                                       QStringLiteral("2600000001"), 2500));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.Ambiente, taHomologacao);
    EXPECT_EQ(r.codigo, 100);
    EXPECT_EQ(r.descricao, QStringLiteral("Lote recebido com sucesso"));
    EXPECT_EQ(r.numero, QStringLiteral("2600000001"));
    // The fake is not told which date to put in the receipt, so a lower bound is enough to show
    // that one was read.
    EXPECT_GT(r.dataHoraRecibo, EncodeDate(2025, 1, 1));
    EXPECT_EQ(r.tempoEstimadoProc, 2500);

    TTretLote_GNRE semRecibo;
    // An answer without a receipt number is still readable: LerXml tells whether the text was
    // understood, not whether the batch was accepted.
    semRecibo.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaRecepcao(103, QStringLiteral("Recusado"), {}, 0));
    ASSERT_TRUE(semRecibo.LerXml());
    EXPECT_EQ(semRecibo.numero, QString());
}

TEST(GNRERespostas, ReciboSemElementoOuComDataRuimDaFalso)
{
    TTretLote_GNRE outroPrefixo;
    // The elements carry the prefix ns2 where the fake's answers use ns1, and the reader does not
    // find them.
    outroPrefixo.Leitor().Arquivo = QStringLiteral("<ns2:TRetLote_GNRE><ns2:ambiente>2</ns2:ambiente></ns2:TRetLote_GNRE>");
    EXPECT_FALSE(outroPrefixo.LerXml());
    // The text says 2, which would be taHomologacao; taProducao shows that nothing was taken from
    // it.
    EXPECT_EQ(outroPrefixo.Ambiente, taProducao);
    TTretLote_GNRE r;
    // The pattern stops at the next tag, so the closing tag stays and the XML remains well formed.
    // What fails is the date alone, with its month 13 and day 45.
    r.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaRecepcao(100, QStringLiteral("ok"), QStringLiteral("2600000001"), 1))
                             .replace(QRegularExpression(QStringLiteral("<ns1:dataHoraRecibo>[^<]*")),
                                      QStringLiteral("<ns1:dataHoraRecibo>2026-13-45 xx:yy"));
    EXPECT_FALSE(r.LerXml());
    // The code is kept although the date made the reading fail, so a false result does not mean
    // that the members are empty.
    EXPECT_EQ(r.codigo, 100);
}

TEST(GNRERespostas, ResultadoVersao1NasPosicoes)
{
    TTResultLote_GNRE r;
    QString texto = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 402, false, DuasGuias()));
    // A line of another kind is passed over.
    texto.replace(QStringLiteral("</ns1:resultado>"), QStringLiteral("\r\n9 linha de outro tipo</ns1:resultado>"));
    r.Leitor().Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.codigo, 402);
    EXPECT_EQ(r.numeroRecibo, QStringLiteral("2600000001"));
    // The receipt number is found twice, once as numeroRecibo and once in the header record of the
    // positional text.
    EXPECT_EQ(r.resInfoCabec.NumeroProtocoloLote, QStringLiteral("2600000001"));
    EXPECT_EQ(r.resInfoCabec.Ambiente, 2);
    ASSERT_EQ(r.resGuia.Count(), 2);
    const TGuiaCollectionItem &g = r.resGuia[0];
    // This is the whole guide line without its line break; the file saved by the component is two
    // bytes longer for the CR and LF.
    EXPECT_EQ(g.TXT.size(), 1224);
    EXPECT_EQ(g.Versao, ve100);
    EXPECT_EQ(g.SequencialGuia, 1);
    EXPECT_EQ(g.UFFavorecida, QStringLiteral("BA"));
    EXPECT_EQ(g.CodReceita, 100099);
    EXPECT_EQ(g.TipoDocEmitente, 2);
    EXPECT_EQ(g.DocEmitente, TTestCertificates::Padrao().ClienteRsaCNPJ());
    EXPECT_EQ(g.ValorPrincipal, Currency(150.25));
    // Version 1 keeps the date as digits in day, month, year order: 2026-12-30 becomes 30122026.
    EXPECT_EQ(g.DataVencimento, QStringLiteral("30122026"));
    // The fake numbers guides from 1 and the collection from 0, so resGuia[0] goes with
    // LinhaDigitavel(1).
    EXPECT_EQ(g.RepresentacaoNumerica, TFakeGnre::LinhaDigitavel(1));
    EXPECT_EQ(g.CodigoBarras, TFakeGnre::CodigoBarras(1));
    EXPECT_EQ(g.NumeroControle, TFakeGnre::NossoNumero(1));
    EXPECT_EQ(g.IdentificadorGuia, QStringLiteral("7"));
    EXPECT_EQ(g.QtdeVias, 1);
    // The expected amount is built from whole cents, so no floating point literal takes part in
    // the comparison.
    EXPECT_EQ(r.resGuia[1].ValorPrincipal, CentavosParaValor(999999999999999));
    EXPECT_EQ(r.resGuia[1].IdentificadorGuia, QStringLiteral("0"));
}

TEST(GNRERespostas, ResultadoVersao1ComRejeicoes)
{
    TTResultLote_GNRE r;
    // With code 403 the same two guides come back as rejections, and the guide collection stays
    // empty.
    r.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 403, false, DuasGuias()));
    ASSERT_TRUE(r.LerXml());
    EXPECT_EQ(r.resGuia.Count(), 0);
    ASSERT_EQ(r.resRejeicaoGuia.Count(), 2);
    EXPECT_EQ(r.resRejeicaoGuia[1].Identificador, 2);
    EXPECT_EQ(r.resRejeicaoGuia[1].SequencialGuia, 2);
    // Texts in the positional form are padded to a fixed width, hence the trimming here; the
    // version 2 test compares the same kind of field as it is.
    EXPECT_EQ(r.resRejeicaoGuia[1].NomeCampo.trimmed(), QStringLiteral("c02_receita"));
    EXPECT_EQ(r.resRejeicaoGuia[1].CodMotivoRejeicao, 201);
    EXPECT_EQ(r.resRejeicaoGuia[1].DescMotivoRejeicao.trimmed(), QStringLiteral("Receita não permitida para a UF"));
}

TEST(GNRERespostas, ResultadoVersao2ComGrupos)
{
    TTResultLote_GNRE r;
    QString texto = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 402, true, DuasGuias()));
    // Adds the notes and payment groups right after the QR code payload. The replacement depends
    // on the exact closing tags: if the fake wrote them differently, nothing would be inserted and
    // the checks on InfoComplementares and dadosPagamento would fail.
    texto.replace(QStringLiteral("</ns1:qrcodePayload></ns1:guia>"),
                  QStringLiteral("</ns1:qrcodePayload><ns1:informacoesComplementares><ns1:informacao>Pagar ate o vencimento"
                                 "</ns1:informacao></ns1:informacoesComplementares><ns1:dadosPagamento>"
                                 "<ns1:data>2026-12-29T10:20:30</ns1:data><ns1:banco>001</ns1:banco><ns1:txId>TX1</ns1:txId>"
                                 "</ns1:dadosPagamento></ns1:guia>"));
    r.Leitor().Arquivo = texto;
    ASSERT_TRUE(r.LerXml());
    EXPECT_FALSE(r.pdfGuias.isEmpty());
    ASSERT_EQ(r.resGuia.Count(), 2);
    const TGuiaCollectionItem &g = r.resGuia[0];
    EXPECT_EQ(g.Versao, ve200);
    EXPECT_EQ(g.SequencialGuia, 1);
    EXPECT_EQ(g.TipoDocEmitente, 2);
    EXPECT_EQ(g.CodReceita, 100099);
    EXPECT_EQ(g.NumDocOrigem, QStringLiteral("123456"));
    EXPECT_EQ(g.ValorPrincipal, Currency(150.25));
    EXPECT_EQ(g.RepresentacaoNumerica, TFakeGnre::LinhaDigitavel(1));
    EXPECT_EQ(g.CodigoBarras, TFakeGnre::CodigoBarras(1));
    EXPECT_TRUE(g.qrcodePayload.startsWith(QLatin1String("000201")));
    EXPECT_EQ(g.InfoComplementares, QStringLiteral("Pagar ate o vencimento"));
    EXPECT_EQ(g.dadosPagamento().banco, QStringLiteral("001"));
    EXPECT_EQ(g.dadosPagamento().txId, QStringLiteral("TX1"));
    EXPECT_EQ(g.dadosPagamento().data, EncodeDateTime(2026, 12, 29, 10, 20, 30, 0));
    // The guide is kept as a document of its own. The ns1 prefix of the answer is gone, and an
    // outer guia element carries the version and the namespace around the original one.
    EXPECT_TRUE(g.XML.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?><guia versao=\"2.00\" "
                                                "xmlns=\"http://www.gnre.pe.gov.br\"><guia>")));
    EXPECT_EQ(r.resGuia[1].TipoDocEmitente, 1);
    EXPECT_EQ(r.resGuia[1].IdentificadorGuia, QStringLiteral("0"));

    TTResultLote_GNRE rej;
    rej.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 403, true, DuasGuias()));
    ASSERT_TRUE(rej.LerXml());
    ASSERT_EQ(rej.resRejeicaoGuia.Count(), 2);
    EXPECT_EQ(rej.resRejeicaoGuia[1].SequencialGuia, 2);
    // Version 2 leaves Identificador at 0, while version 1 gave 2 for the same rejection;
    // SequencialGuia is 2 in both and is the one that leads back to the guide.
    EXPECT_EQ(rej.resRejeicaoGuia[1].Identificador, 0);
    EXPECT_EQ(rej.resRejeicaoGuia[1].NomeCampo, QStringLiteral("receita"));
}

TEST(GNRERespostas, ResultadoSemElementoOuSemResultado2DaFalso)
{
    TTResultLote_GNRE r;
    r.Leitor().Arquivo = QStringLiteral("<resposta/>");
    EXPECT_FALSE(r.LerXml());
    TTResultLote_GNRE s;
    // The answer has a code but no guides. LerXml gives false, yet codigo holds 401, so a caller
    // can tell a batch still in process from a text it cannot read at all.
    s.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 401, true, {}));
    EXPECT_FALSE(s.LerXml());
    EXPECT_EQ(s.codigo, 401);
}

TEST(GNRERespostas, ConfigUFComReceitasEListas)
{
    TTConfigUf c;
    c.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaConfigUF(QStringLiteral("BA"), 450));
    ASSERT_TRUE(c.LerXml());
    EXPECT_EQ(c.codigo, 450);
    EXPECT_EQ(c.Uf, QStringLiteral("BA"));
    EXPECT_EQ(c.exigeUfFavorecida, QStringLiteral("S"));
    EXPECT_EQ(c.exigeReceita, QStringLiteral("S"));
    EXPECT_EQ(c.exigeProduto, QStringLiteral("S"));  // the first revenue's
    const TRetInfReceitaCollection &r = c.InfReceita.retReceita;
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r[0].RetInfReceita.descricao, QStringLiteral("ICMS Substituição Tributária por Operação"));
    EXPECT_EQ(r[0].RetInfReceita.courier, QStringLiteral("N"));
    EXPECT_EQ(r[0].retPeriodoApuracao.Count(), 1);
    EXPECT_EQ(r[0].retTipoDocumentoOrigem[0].Entrada.codigo, 10);
    // List items wrap their data in Entrada, so the fields are one step further in than the
    // collection suggests.
    const TRetInfCampoAdicional &ca = r[0].retCampoAdicional[0].Entrada;
    EXPECT_EQ(ca.codigo, 17);
    EXPECT_EQ(ca.tipo, QStringLiteral("T"));
    EXPECT_EQ(ca.casasDecimais, 0);
    EXPECT_EQ(ca.titulo, QStringLiteral("Chave de acesso"));
    // The second revenue asks for no product: the answer's list is not taken.
    EXPECT_EQ(r[1].RetInfReceita.codigo, 100102);
    EXPECT_EQ(r[1].retProduto.Count(), 0);
    EXPECT_EQ(r[1].retPeriodoApuracao.Count(), 0);
}

TEST(GNRERespostas, ReceitaSemCodigoParaAListaMasARespostaSegue)
{
    TTConfigUf c;
    // The last argument makes the fake write a revenue without its code. That revenue still
    // counts, with codigo 0, and what was read before it stays valid.
    c.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaConfigUF(QStringLiteral("BA"), 450, true));
    ASSERT_TRUE(c.LerXml());
    EXPECT_EQ(c.codigo, 450);
    ASSERT_EQ(c.InfReceita.retReceita.Count(), 2);
    EXPECT_EQ(c.InfReceita.retReceita[1].RetInfReceita.codigo, 0);
    EXPECT_EQ(c.exigeProduto, QStringLiteral("S"));
}

TEST(GNRERespostas, ConfigUFSemReceitasOuOutroCodigo)
{
    TTConfigUf c;
    // Code 451 brings no revenues, yet the reading succeeds. exigeProduto stays empty because it
    // is taken from the first revenue, and there is none.
    c.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaConfigUF(QStringLiteral("AM"), 451));
    ASSERT_TRUE(c.LerXml());
    EXPECT_EQ(c.codigo, 451);
    EXPECT_EQ(c.InfReceita.retReceita.Count(), 0);
    EXPECT_EQ(c.exigeProduto, QString());
    TTConfigUf vazio;
    vazio.Leitor().Arquivo = QStringLiteral("<x/>");
    EXPECT_FALSE(vazio.LerXml());
}

TEST(GNREPedidos, ConsultaDoLoteEConfigUFValemNosSchemas)
{
    TConsResLoteGNRE p;
    // The receipt number is filled with zeros on the left up to ten digits: 12345 goes out as
    // 0000012345.
    p.numeroRecibo = QStringLiteral("12345");
    // No environment is set in this test, so the 2 in the expected text is the request's own
    // default.
    ASSERT_TRUE(p.GerarXML());
    EXPECT_EQ(p.Gerador().ArquivoFormatoXML,
              QStringLiteral("<TConsLote_GNRE xmlns=\"http://www.gnre.pe.gov.br\"><ambiente>2</ambiente>"
                             "<numeroRecibo>0000012345</numeroRecibo></TConsLote_GNRE>"));
    EXPECT_EQ(ErrosDeSchema(p.Gerador().ArquivoFormatoXML.toUtf8(), QStringLiteral("lote_gnre_consulta_v1.00.xsd")), "");
    p.IncluirPDFGuias = true;
    // The text does not follow the fields by itself; GerarXML has to run again after a change.
    p.GerarXML();
    EXPECT_TRUE(p.Gerador().ArquivoFormatoXML.contains(QLatin1String("<incluirPDFGuias>S</incluirPDFGuias>")));

    TConsResLoteGNRE vazio;
    // A missing receipt number gives false and an alert, but the text is built all the same with
    // an empty element. A caller has to look at the result before using the text.
    EXPECT_FALSE(vazio.GerarXML());
    EXPECT_TRUE(vazio.Gerador().ArquivoFormatoXML.contains(QLatin1String("<numeroRecibo/>")));
    EXPECT_TRUE(vazio.Gerador().ListaDeAlertas.join(QString()).contains(QStringLiteral("Nenhum valor informado")));

    TConsConfigUF c;
    c.UF = QStringLiteral("BA");
    ASSERT_TRUE(c.GerarXML());
    // With no revenue set the element is left out altogether, which asks for the state as a whole.
    EXPECT_FALSE(c.Gerador().ArquivoFormatoXML.contains(QLatin1String("receita")));
    EXPECT_EQ(ErrosDeSchema(c.Gerador().ArquivoFormatoXML.toUtf8(), QStringLiteral("consulta_config_uf_v1.00.xsd")), "");
    c.Receita = 100056;
    // The lower case letter is written as S.
    c.EmpresaCourier = QStringLiteral("s");
    c.GerarXML();
    // The two spaces and the one before the bracket belong to the generated text. The schema does
    // not mind them, but this comparison is literal.
    EXPECT_TRUE(c.Gerador().ArquivoFormatoXML.contains(QLatin1String("<receita  courier=\"S\" >100056</receita>")));
    // Validating after a second GerarXML also shows that the text is replaced and not appended,
    // since two root elements would not be well formed.
    EXPECT_EQ(ErrosDeSchema(c.Gerador().ArquivoFormatoXML.toUtf8(), QStringLiteral("consulta_config_uf_v1.00.xsd")), "");
    c.Receita = 5;
    c.GerarXML();
    // A revenue is filled up to six digits, so 5 becomes 000005. EmpresaCourier still holds s, yet
    // the courier attribute is not written for this revenue as it was for 100056.
    EXPECT_TRUE(c.Gerador().ArquivoFormatoXML.contains(QLatin1String("<receita>000005</receita>")));
}

} // namespace
