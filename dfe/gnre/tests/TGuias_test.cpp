/*
 * Exercises the lists of guides and of returned guides through a complete GNRE component: signing,
 * validating, saving, loading from XML or INI, and its settings. TAmbiente supplies the component,
 * a temporary folder and guides added with Nova, so each test starts with its own list. Loading
 * appends to the list already there, which is why many tests look at a later index or call Clear
 * first. Expected failures are compared by exact message through MensagemDe. The last tests cover
 * the GNRe section of the settings and the built-in service table.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>

#include "GNREAmbiente.h"
#include "TIniFile.h"
#include "dfe/gnre/TGuiasRetorno.h"

using namespace GNRETeste;

namespace {

// Asking for the signed XML prepares the guide: the text gains a UTF-8 declaration, is kept as the
// original XML and is saved to disk, yet holds no signature. What signing does enforce is that the
// emitter's CNPJ matches the one in the certificate.
TEST(GNREGuias, AssinarConfereCertificadoEDeclaraUTF8SemAssinatura)
{
    TAmbiente a;
    Guia &g = a.Nova(ICMSST, 42);
    const QString xml = g.XMLAssinado();
    EXPECT_TRUE(xml.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDadosGNRE>")));
    EXPECT_FALSE(xml.contains(QLatin1String("Signature")));
    EXPECT_EQ(g.XMLOriginal(), xml);
    // Saved by the preparation under the identifier's digits, in the guide folder.
    EXPECT_EQ(a.Arquivos(QStringLiteral("gnre")), QStringList{QStringLiteral("42-gnre.xml")});
    // Another well-formed CNPJ, so the refusal comes from the comparison with the certificate.
    g.GNRE().c03_idContribuinteEmitente = QStringLiteral("11444777000161");
    EXPECT_EQ(MensagemDe([&] { g.Assinar(); }),
              QStringLiteral("O CNPJ do Documento é diferente do CNPJ do Certificado Digital"));
    // Nothing of this component signs: the check of a signature fails.
    EXPECT_FALSE(a.GNRE->Guias().Items(0).VerificarAssinatura());
}

// Validating the list reaches the faulty guide after a good one, and the message identifies it by
// its revenue code, 100099. The guide keeps that same text in ErroValidacaoCompleto, so it can be
// fetched after the exception.
TEST(GNREGuias, ValidarRecusaGuiaSemValorObrigatorioComAMensagemDoValidador)
{
    TAmbiente a;
    Guia &boa = a.Nova(DIFAL);
    EXPECT_NO_THROW(boa.Validar());
    Guia &ruim = a.Nova(ICMSST, 2);
    ruim.GNRE().c01_UfFavorecida.clear();
    const QString m = MensagemDe([&] { a.GNRE->Guias().Validar(); });
    EXPECT_TRUE(m.startsWith(QStringLiteral("Falha na validação dos dados da nota: 100099\r\n"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QLatin1String("c01_UfFavorecida"))) << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("Nenhum valor informado")));
    EXPECT_EQ(ruim.ErroValidacaoCompleto(), m);
    // With schema details switched off, the exception carries the shorter ErroValidacao instead.
    a.GNRE->Configuracoes().Geral().SetExibirErroSchema(false);
    EXPECT_EQ(MensagemDe([&] { ruim.Validar(); }), ruim.ErroValidacao());
    // Without the official 2.00 package the check says so instead of passing.
    a.GNRE->Configuracoes().Geral().SetVersaoDF(ve200);
    // This guide passed under layout 1.00. Its stored text is emptied after the switch to 2.00, so
    // the text written for the old layout does not linger.
    boa.SetXMLAssinado(QString());
    EXPECT_EQ(MensagemDe([&] { boa.Validar(); }), QStringLiteral("Arquivo de Schema não especificado"));
}

// The file name is built from the digits of the identifier: 12.345-6/7 gives 1234567. An
// identifier without a digit leaves nothing to name the file with, and saving is refused.
TEST(GNREGuias, NumIDEIdentificadorSemDigitos)
{
    TAmbiente a;
    Guia &g = a.Nova(FCP);
    g.GNRE().c42_identificadorGuia = QStringLiteral("12.345-6/7");
    EXPECT_EQ(g.NumID(), QStringLiteral("1234567"));
    g.GNRE().c42_identificadorGuia = QStringLiteral("abc");
    EXPECT_EQ(MensagemDe([&] { g.GravarXML(); }), QStringLiteral("ID Inválido. Impossível Salvar XML"));
}

TEST(GNREGuias, CarregarTextoEmPedacosEGravarCadaUmPeloSeuNome)
{
    TAmbiente a;
    // Automatic saving is off, so the folder listed below holds only what GravarXML put there.
    a.GNRE->Configuracoes().Arquivos().SetSalvar(false);
    QString texto;
    // Builds two complete batches one after the other in a single text, with identifiers 11 and
    // 12. Loading has to cut it into pieces and add one guide for each.
    for (int i = 1; i <= 2; ++i) {
        TGNRE g;
        Preencher(g, TTipoGuia(i), i + 10);
        TGNREW w(g);
        w.GerarXml();
        texto += QStringLiteral("<TLote_GNRE><guias>") + w.Gerador().ArquivoFormatoXML + QStringLiteral("</guias></TLote_GNRE>\n");
    }
    TGuias &guias = a.GNRE->Guias();
    // A bare guide element with nothing in it is not accepted, and the count of 2 checked
    // afterwards shows that it left no item behind.
    EXPECT_FALSE(guias.LoadFromString(QStringLiteral("<TDadosGNRE/>")));
    ASSERT_TRUE(guias.LoadFromString(texto));
    ASSERT_EQ(guias.Count(), 2);
    EXPECT_EQ(guias[0].GNRE().c42_identificadorGuia, QStringLiteral("11"));
    EXPECT_EQ(guias[1].GNRE().c02_receita, 100129);
    ASSERT_TRUE(guias.GravarXML(a.Pasta.filePath(QStringLiteral("lote")) + QLatin1Char('/')));
    EXPECT_EQ(QDir(a.Pasta.filePath(QStringLiteral("lote"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("11-gnre.xml"), QStringLiteral("12-gnre.xml")}));
    // The same list under a second name, not a copy: Clear also empties what guias refers to.
    TGuias &outras = a.GNRE->Guias();
    outras.Clear();
    ASSERT_TRUE(outras.LoadFromFile(a.Pasta.filePath(QStringLiteral("lote/12-gnre.xml"))));
    ASSERT_EQ(outras.Count(), 1);
    // A guide loaded from a file remembers the path it came from.
    EXPECT_EQ(outras[0].NomeArq(), a.Pasta.filePath(QStringLiteral("lote/12-gnre.xml")));
    EXPECT_EQ(outras[0].GNRE().c02_receita, 100129);
    // A stream of one batch reads as the text does; an item set from another copies it.
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    // The buffer is not rewound between writing and reading, so the list's stream methods have to
    // cope with the position themselves. The loaded guide is appended, making two.
    outras[0].GravarStream(b);
    ASSERT_TRUE(outras.LoadFromStream(b));
    ASSERT_EQ(outras.Count(), 2);
    EXPECT_EQ(outras[1].GNRE().c42_identificadorGuia, QStringLiteral("12"));
    // nova refers to the new item at index 2. SetItem must fill that same object in place, or the
    // reference would not show the copied values. One extra field afterwards means the list was
    // replaced along with the rest.
    Guia &nova = outras.Add();
    outras.SetItem(2, outras[0]);
    EXPECT_EQ(nova.GNRE().c02_receita, 100129);
    EXPECT_EQ(nova.GNRE().camposExtras.Count(), 1);
    EXPECT_EQ(nova.NomeArq(), outras[0].NomeArq());
}

// Every value compared here has to survive being written as INI text and parsed again. The
// original stays at index 0 and the loaded guide is appended at index 1. The original is still
// read through g after the load, so adding an item must not move the existing ones.
TEST(GNREGuias, IniDeIdaEVoltaIgual)
{
    TAmbiente a;
    Guia &g = a.Nova(FCP, 9);
    g.GNRE().tipoGNRE = tgMultiplasReceitas;
    g.GNRE().c10_valorTotal = Currency(1234567.89);
    // A second extra field besides the one from Preencher, to show that each gets a numbered
    // section of its own, here CampoExtra2.
    TCampoExtra &c2 = g.GNRE().camposExtras.New().CampoExtra;
    c2.codigo = 88;
    c2.tipo = QStringLiteral("N");
    c2.valor = QStringLiteral("12");
    const QString ini = a.GNRE->Guias().GerarIni();
    // Sections follow each other without a blank line between them.
    EXPECT_FALSE(ini.contains(QLatin1String("\r\n\r\n")));
    EXPECT_TRUE(ini.contains(QLatin1String("[CampoExtra2]")));
    ASSERT_TRUE(a.GNRE->Guias().LoadFromIni(ini));
    const TGNRE &o = g.GNRE();
    const TGNRE &l = a.GNRE->Guias()[1].GNRE();
    EXPECT_EQ(l.c01_UfFavorecida, o.c01_UfFavorecida);
    EXPECT_EQ(l.c02_receita, o.c02_receita);
    EXPECT_EQ(l.c25_detalhamentoReceita, o.c25_detalhamentoReceita);
    EXPECT_EQ(l.c27_tipoIdentificacaoEmitente, o.c27_tipoIdentificacaoEmitente);
    EXPECT_EQ(l.c03_idContribuinteEmitente, o.c03_idContribuinteEmitente);
    EXPECT_EQ(l.c28_tipoDocOrigem, o.c28_tipoDocOrigem);
    EXPECT_EQ(l.c04_docOrigem, o.c04_docOrigem);
    EXPECT_EQ(l.c06_valorPrincipal, o.c06_valorPrincipal);
    EXPECT_EQ(l.c10_valorTotal, o.c10_valorTotal);
    EXPECT_EQ(l.c14_dataVencimento, o.c14_dataVencimento);
    EXPECT_EQ(l.c33_dataPagamento, o.c33_dataPagamento);
    EXPECT_EQ(l.c15_convenio, o.c15_convenio);
    EXPECT_EQ(l.c16_razaoSocialEmitente, o.c16_razaoSocialEmitente);
    EXPECT_EQ(l.c17_inscricaoEstadualEmitente, o.c17_inscricaoEstadualEmitente);
    EXPECT_EQ(l.c18_enderecoEmitente, o.c18_enderecoEmitente);
    EXPECT_EQ(l.c19_municipioEmitente, o.c19_municipioEmitente);
    EXPECT_EQ(l.c20_ufEnderecoEmitente, o.c20_ufEnderecoEmitente);
    EXPECT_EQ(l.c21_cepEmitente, o.c21_cepEmitente);
    EXPECT_EQ(l.c22_telefoneEmitente, o.c22_telefoneEmitente);
    EXPECT_EQ(l.c34_tipoIdentificacaoDestinatario, o.c34_tipoIdentificacaoDestinatario);
    EXPECT_EQ(l.c35_idContribuinteDestinatario, o.c35_idContribuinteDestinatario);
    EXPECT_EQ(l.c36_inscricaoEstadualDestinatario, o.c36_inscricaoEstadualDestinatario);
    EXPECT_EQ(l.c37_razaoSocialDestinatario, o.c37_razaoSocialDestinatario);
    EXPECT_EQ(l.c38_municipioDestinatario, o.c38_municipioDestinatario);
    EXPECT_EQ(l.referencia.periodo, o.referencia.periodo);
    EXPECT_EQ(l.referencia.mes, o.referencia.mes);
    EXPECT_EQ(l.referencia.ano, o.referencia.ano);
    EXPECT_EQ(l.referencia.parcela, o.referencia.parcela);
    EXPECT_EQ(l.c42_identificadorGuia, o.c42_identificadorGuia);
    EXPECT_EQ(l.tipoGNRE, tgMultiplasReceitas);
    EXPECT_EQ(l.ValorFECP, o.ValorFECP);
    EXPECT_EQ(l.TotalFECP, o.TotalFECP);
    EXPECT_EQ(l.MultaFECP, o.MultaFECP);
    EXPECT_EQ(l.JurosFECP, o.JurosFECP);
    EXPECT_EQ(l.AtualMonetFECP, o.AtualMonetFECP);
    ASSERT_EQ(l.camposExtras.Count(), 2);
    EXPECT_EQ(l.camposExtras[1].CampoExtra.codigo, 88);
    EXPECT_EQ(l.camposExtras[0].CampoExtra.valor, o.camposExtras[0].CampoExtra.valor);
}

// An INI text may hold only some sections. What belongs to a missing section keeps its value, but
// the extra fields are rebuilt on each reading.
TEST(GNREGuias, IniParcialSeparadoresEPadroes)
{
    TAmbiente a;
    Guia &g = a.Nova(ICMSST);
    ASSERT_TRUE(g.LerArqIni(QStringLiteral("[Emitente]\ncnpjcpf=1\nRazaoSocial=Outra\n"
                                           "[CampoExtra1]\ncodigo=5\nvalor=A\n[CampoExtra2]\ncodigo=FIM\n")));
    EXPECT_EQ(g.GNRE().c03_idContribuinteEmitente, QStringLiteral("cnpjcpf"));
    EXPECT_EQ(g.GNRE().c16_razaoSocialEmitente, QStringLiteral("Outra"));
    EXPECT_EQ(g.GNRE().c02_receita, 100099);  // no "Referencia": kept
    // The code FIM ends the list of extra fields, so only the first section counts, and it
    // replaces the field that Preencher had added.
    EXPECT_EQ(g.GNRE().camposExtras.Count(), 1);
    // Amounts are understood with either separator style: 1.234,56 and 1234.56 both give 1234.56.
    // The date is day first, so 05-03-2027 is 5 March. An unknown tipoGNRe falls back to
    // tgSimples, and a missing instalment becomes 1.
    ASSERT_TRUE(g.LerArqIni(QStringLiteral("[Referencia]\ntipoGNRe=9\nValorTotal=1.234,56\nValorPrincipal=1234.56\n"
                                           "dataVencimento=05-03-2027\n")));
    EXPECT_EQ(g.GNRE().tipoGNRE, tgSimples);
    EXPECT_EQ(g.GNRE().c10_valorTotal, Currency(1234.56));
    EXPECT_EQ(g.GNRE().c06_valorPrincipal, Currency(1234.56));
    EXPECT_EQ(g.GNRE().c14_dataVencimento, EncodeDate(2027, 3, 5));
    EXPECT_EQ(g.GNRE().referencia.parcela, 1);
    // No CampoExtra section in this text, so the field from the previous reading is gone.
    EXPECT_EQ(g.GNRE().camposExtras.Count(), 0);
    // Text that is neither INI nor a file gets one message; the path of a file that does not exist
    // gets another, naming the path.
    EXPECT_EQ(MensagemDe([&] { g.LerArqIni(QStringLiteral("nem ini\nnem arquivo")); }),
              QStringLiteral("String INI informada não é válida."));
    const QString falta = a.Pasta.filePath(QStringLiteral("falta.ini"));
    EXPECT_EQ(MensagemDe([&] { g.LerArqIni(falta); }), QStringLiteral("Arquivo: %1 não encontrado.").arg(falta));
}

// The same received guide is read from the fixed text of version 1 and from the XML of version 2.
// Its amount is the largest with fifteen digits counted in cents, so a lost or rounded digit would
// show up.
TEST(GNREGuiasRetorno, TextoVersao1EXMLVersao2ComValorDe15Digitos)
{
    TAmbiente a;
    // The lookup of municipality names is shared by the whole class, so the test installs its own
    // and replaces it at the end. The municipality 27408 of a guide from BA is looked up as
    // 2927408, the state's code 29 coming first.
    TGuiasRetorno::NomeMunicipio() = [](int ACodigo) {
        return ACodigo == 2927408 ? QStringLiteral("Salvador") : QString();
    };
    TFakeGnre::TGuiaRecebida g;
    g.UF = QStringLiteral("BA");
    g.Receita = QStringLiteral("100102");
    g.Documento = QStringLiteral("11222333000181");
    g.Vencimento = QStringLiteral("2026-12-30");
    g.DocOrigem = QStringLiteral("35261211222333000181550010000012341000012345");
    g.Centavos = 999999999999999;
    const QString v1 = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 402, false, {g}));
    TTResultLote_GNRE res;
    res.Leitor().Arquivo = v1;
    ASSERT_TRUE(res.LerXml());
    TGuiasRetorno &r = a.GNRE->GuiasRetorno();
    ASSERT_TRUE(r.LoadFromString(res.resultado));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.Items(0).GNRE().ValorPrincipal, CentavosParaValor(999999999999999));
    EXPECT_EQ(r.Items(0).GNRE().InfoCabec.NumeroProtocoloLote, QStringLiteral("2600000001"));
    EXPECT_EQ(r.Items(0).GNRE().DocEmitente, QStringLiteral("11222333000181"));

    res = TTResultLote_GNRE();
    TTResultLote_GNRE res2;
    res2.Leitor().Arquivo = QString::fromUtf8(TFakeGnre::RespostaResultado(QStringLiteral("2600000001"), 402, true, {g}));
    ASSERT_TRUE(res2.LerXml());
    QString xml = res2.resGuia[0].XML;
    // Adds the fields that the simulated answer lacks, just before the item closes. They carry the
    // ns1 prefix although the replaced closing tag had none, so reading must not depend on the
    // prefix.
    xml.replace(QStringLiteral("</item>"), QStringLiteral("<ns1:produto>18</ns1:produto><ns1:contribuinteDestinatario>"
                                                              "<ns1:identificacao><ns1:CPF>12345678909</ns1:CPF></ns1:identificacao>"
                                                              "<ns1:municipio>27408</ns1:municipio></ns1:contribuinteDestinatario></ns1:item>"));
    ASSERT_TRUE(r.LoadFromString(xml));
    ASSERT_EQ(r.Count(), 2);
    const TGNRERetorno &x = r.Items(1).GNRE();
    EXPECT_EQ(x.valorGNRE, CentavosParaValor(999999999999999));
    EXPECT_EQ(x.ValorPrincipal, CentavosParaValor(999999999999999));  // the principal of type 11
    // The document number comes out of the 44-digit access key: digits 26 to 34 are 000001234, and
    // the leading zeros are dropped.
    EXPECT_EQ(x.NumDocOrigem, QStringLiteral("1234"));
    EXPECT_EQ(x.Produto, QStringLiteral("Materiais de Construção, Acabamentos, Bricolagens ou Adornos"));
    EXPECT_EQ(x.MunicipioDestinatarioNome, QStringLiteral("Salvador"));
    // Here 1 stands for a CPF and 2 for a CNPJ, the reverse of the identification kinds in TGNRE.
    // Do not copy the value from one to the other without converting it.
    EXPECT_EQ(x.TipoDocDestinatario, 1);
    EXPECT_EQ(x.TipoDocEmitente, 2);
    EXPECT_EQ(x.DataVencimento, QStringLiteral("30/12/2026"));
    EXPECT_EQ(x.RepresentacaoNumerica, TFakeGnre::LinhaDigitavel(1));
    // A product code without a description is returned as its own number.
    EXPECT_EQ(DescricaoProdutoGNRE(7), QStringLiteral("7"));

    TGuiasRetorno &vazio = a.GNRE->GuiasRetorno();
    vazio.Clear();
    // Reading an empty text returns false yet leaves one item in the list, so the count does not
    // tell whether a reading succeeded.
    EXPECT_FALSE(vazio.LoadFromString(QString()));
    EXPECT_EQ(vazio.Count(), 1);
    // Replaces the test's lookup with one that knows no names, so that later tests do not get
    // Salvador.
    TGuiasRetorno::NomeMunicipio() = [](int) { return QString(); };
}

TEST(GNREConfiguracoes, IniDaSecaoGNRe)
{
    TAmbiente a;
    TConfiguracoesGNRE &c = a.GNRE->Configuracoes();
    EXPECT_EQ(c.SessaoIni(), QStringLiteral("GNRe"));
    EXPECT_EQ(c.WebServices().ResourceName(), QStringLiteral("DOZuGNREServicos"));
    TMemIniFile ini{QString()};
    auto nova = TDOZuDFe::Create<TDOZuGNRE>();
    nova->Configuracoes().GravarIni(ini);
    // The question mark is returned only when the key is absent, which separates a key never
    // written from one written empty, as PathGNRE is.
    EXPECT_EQ(ini.ReadString(QStringLiteral("GNRe"), QStringLiteral("VersaoDF"), QStringLiteral("?")), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GNRe"), QStringLiteral("SalvarTXT"), QStringLiteral("?")), QStringLiteral("0"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("GNRe"), QStringLiteral("PathGNRE"), QStringLiteral("?")), QString());
    ini.WriteString(QStringLiteral("GNRe"), QStringLiteral("VersaoDF"), QStringLiteral("1"));
    ini.WriteString(QStringLiteral("GNRe"), QStringLiteral("SalvarTXT"), QStringLiteral("1"));
    c.LerIni(ini);
    // The layout is stored by its ordinal: 0 is the default of a new component and 1 reads as
    // ve200.
    EXPECT_EQ(c.Geral().VersaoDF(), ve200);
    EXPECT_TRUE(c.Arquivos().SalvarTXT());
    // Without a folder of its own the guides go under the general one.
    c.Arquivos().SetPathGNRE(QString());
    EXPECT_TRUE(c.Arquivos().GetPathGNRE().startsWith(c.Arquivos().PathSalvar()));
}

TEST(GNREConfiguracoes, TabelaInternaComOsEnderecosDaAutoridade)
{
    auto g = TDOZuDFe::Create<TDOZuGNRE>();
    g->Configuracoes().Arquivos().SetPathSchemas(PastaSchemas());
    double versao = 2.0;
    QString url;
    // The qualified call reaches the base class version that takes plain text for model, state and
    // service. The version goes in as 2.0 and comes back unchanged, together with the address
    // found.
    g->TDOZuDFe::LerServicoDeParams(QStringLiteral("GNRE"), QStringLiteral("PE"), taProducao, QStringLiteral("GNRERetRecepcao"),
                                    versao, url);
    EXPECT_EQ(url, QStringLiteral("https://www.gnre.pe.gov.br:444/gnreWS/services/GnreResultadoLote"));
    EXPECT_DOUBLE_EQ(versao, 2.0);
}

} // namespace
