// The boleto INI exchange: reading the component's state from INI text or a file, and
// writing its settings and titles back, with secrets sealed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TBancoCnabTeste.h"
#include "TIniFile.h"
#include "Windows1252.h"

namespace {

// Runs the action and returns the message of the exception it raises. When nothing is raised it
// returns a fixed text, so a comparison with an expected message fails readably. Exceptions not
// derived from Exception pass through to the test framework.
QString MensagemDe(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada levantado)");
}

// INI lines joined by CR LF.
QString Ini(const QStringList &ALinhas) { return ALinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// Dates go into the INI text through DateToStr, so the tests use the date format in force instead
// of assuming one.
QString Data(int AAno, int AMes, int ADia) { return DateToStr(EncodeDate(AAno, AMes, ADia)); }

// Puts the credentials key in the environment around each test, as secrets are sealed and opened
// with it. Tests that change the key need no cleanup of their own.
class BoletoIni : public testing::Test {
protected:
    void SetUp() override { qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-do-boleto"); }
    // Environment variables belong to the whole process, so the key must be removed or it would
    // carry over into tests outside this fixture.
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_CREDENCIAIS"); }
};

TEST_F(BoletoIni, TituloSoComNumeroTomaOsPadroes)
{
    auto b = BoletoComBancoCnabTeste();
    EXPECT_TRUE(b->LerArqIni(Ini({"[Titulo1]", "NumeroDocumento=12"})));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    const TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    // The dates are compared for exact equality, which holds only because the test component's
    // Agora returns the same moment here as during the reading.
    const TDateTime lAgora = b->Agora();
    EXPECT_EQ(t.NumeroDocumento(), QStringLiteral("12"));
    EXPECT_EQ(t.Vencimento(), lAgora);
    EXPECT_EQ(t.DataDocumento(), lAgora);
    EXPECT_EQ(t.DataProcessamento(), lAgora);
    // Absent keys take the reader's defaults. An absent Aceite is atNao, whereas the explicit
    // ordinal 0 means atSim, as the full title below shows.
    EXPECT_EQ(t.Aceite(), atNao);
    EXPECT_EQ(t.CodigoMora(), QStringLiteral("1"));
    EXPECT_EQ(t.CodigoGeracao(), QStringLiteral("2"));
    EXPECT_EQ(t.TipoPagamento(), tpNao_Aceita_Valor_Divergente);
    EXPECT_EQ(t.CodigoNegativacao(), cnNaoProtestar);
    EXPECT_EQ(t.Sacado().Pessoa(), pOutras);
    EXPECT_EQ(t.Sacado().SacadoAvalista().Pessoa(), pOutras);

    // A title needs a bank: the same text that was accepted above is refused by a component with
    // no bank set.
    TDOZuBoleto lSemBanco;
    EXPECT_EQ(MensagemDe([&] { lSemBanco.LerArqIni(Ini({"[Titulo1]", "NumeroDocumento=12"})); }),
              QStringLiteral("Banco não definido ou não implementado no DOZuBoleto!"));
}

// Pins down how title sections are walked: where the sequence starts, what ends it and which
// section stands in for a missing first one.
TEST_F(BoletoIni, SequenciaDeSecoesDeTitulo)
{
    struct Caso {
        const char *Nome;
        QStringList Linhas;
        // The document numbers the text should add, in order, not counting the title already in
        // the list.
        QStringList Documentos;
    };
    // SoTitulo accepts an unnumbered section. In Buraco the missing Titulo2 ends the reading, so C
    // is not taken. In Fim the document number FIM ends it the same way. Tres shows that section
    // and key names ignore case. In the last case Titulo1 has no document number, so the
    // unnumbered section supplies the first title, and Titulo2 follows normally.
    const Caso kCasos[] = {
        {"SoTitulo", {"[Titulo]", "NumeroDocumento=1"}, {"1"}},
        {"Buraco", {"[Titulo1]", "NumeroDocumento=A", "[Titulo3]", "NumeroDocumento=C"}, {"A"}},
        {"Fim", {"[Titulo1]", "NumeroDocumento=A", "[Titulo2]", "NumeroDocumento=FIM", "[Titulo3]", "NumeroDocumento=C"},
         {"A"}},
        {"Tres", {"[titulo1]", "numerodocumento=A", "[TITULO2]", "NumeroDocumento=B", "[Titulo3]", "NumeroDocumento=C"},
         {"A", "B", "C"}},
        {"Titulo1SemNumero", {"[Titulo1]", "Especie=DM", "[Titulo]", "NumeroDocumento=Z", "[Titulo2]", "NumeroDocumento=Y"},
         {"Z", "Y"}},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(c.Nome);
        auto b = BoletoComBancoCnabTeste();
        // An existing title shows that reading appends to the list instead of replacing it.
        NovoTituloTeste(*b, QStringLiteral("JA"), QStringLiteral("1"));
        b->LerArqIni(Ini(c.Linhas));
        QStringList lDocumentos;
        for (const auto &t : b->ListadeBoletos())
            lDocumentos << t->NumeroDocumento();
        EXPECT_EQ(lDocumentos, QStringList{QStringLiteral("JA")} + c.Documentos) << "titles already there stay";
    }
}

TEST_F(BoletoIni, TituloCompletoComPagadorENFe)
{
    auto b = BoletoComBancoCnabTeste();
    // The text mixes plain values with awkward ones: blanks around Carteira, punctuation in
    // CNPJCPF and CEP, an ordinal of 9 for Pessoa, and an NFe1-1 line with no equals sign, which
    // adds nothing to the title.
    b->LerArqIni(Ini({
        "[Titulo1]", "NumeroDocumento=77", "Especie=NP", "Carteira= 9 ", "NossoNumero=123", "ValorDocumento=1234,56",
        "Vencimento=" + Data(2026, 3, 10), "DataDocumento=" + Data(2026, 2, 1), "DataProtesto=" + Data(2026, 3, 16),
        "Mensagem=linha 1|linha 2", "Aceite=0", "Sacado.NomeSacado=Maria", "Sacado.CNPJCPF=123.456.789-09",
        "Sacado.CEP=01310-100", "Sacado.SacadoAvalista.NomeAvalista=Avalista", "ValorMoraJuros=2,5",
        "QrCode.emv=000201", "Sacado.Pessoa=9", "NFe1-1", "[NFe1]", "ChaveNFe=CHAVE0", "[NFe1-1]", "ChaveNFe=CHAVE1",
        "NumNFe=10", "ValorNFe=5,5", "EmissaoNFe=" + Data(2026, 1, 31), "[NFe1-2]", "ChaveNFe=CHAVE2", "[NFe1-3]",
        "NumNFe=sem chave", "[NFe1-4]", "ChaveNFe=DEPOIS",
    }));
    ASSERT_EQ(b->ListadeBoletos().Count(), 1);
    TDOZuTitulo &t = *b->ListadeBoletos().GetObject(0);
    EXPECT_EQ(t.EspecieDoc(), QStringLiteral("NP"));
    // Both numbers come out left-filled with zeros: " 9 " is trimmed to 9 and becomes 09, and 123
    // becomes eight digits.
    EXPECT_EQ(t.Carteira(), QStringLiteral("09"));
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("00000123"));
    // The expected amount is built from whole numbers, 123456 / 100, so no binary rounding enters
    // the comparison with 1234,56.
    EXPECT_EQ(t.ValorDocumento(), Currency(123456) / 100);
    EXPECT_EQ(t.Vencimento(), EncodeDate(2026, 3, 10));
    EXPECT_EQ(t.DataProtesto(), EncodeDate(2026, 3, 16));
    // A bar in the INI value separates lines, since an INI entry cannot hold a line break itself.
    EXPECT_EQ(t.Mensagem().ToStringList(), (QStringList{"linha 1", "linha 2"}));
    EXPECT_EQ(t.Aceite(), atSim);
    EXPECT_EQ(t.Sacado().Pessoa(), pOutras) << "an ordinal outside the enumeration counts as absent";
    // The payer's document and postal code are kept as digits only; the holder's document, by
    // contrast, is read back with its punctuation.
    EXPECT_EQ(t.Sacado().CNPJCPF(), QStringLiteral("12345678909"));
    EXPECT_EQ(t.Sacado().CEP(), QStringLiteral("01310100"));
    EXPECT_EQ(t.Sacado().SacadoAvalista().NomeAvalista(), QStringLiteral("Avalista"));
    EXPECT_DOUBLE_EQ(t.ValorMoraJuros(), 2.5);
    EXPECT_EQ(t.QrCode().emv(), QStringLiteral("000201"));
    QStringList lChaves;
    for (const auto &nf : t.ListaDadosNFe())
        lChaves << nf->ChaveNFe();
    // The unnumbered-suffix section NFe1 comes first, then NFe1-1 and NFe1-2. NFe1-3 has a number
    // but no ChaveNFe, so it stops the list and NFe1-4 is not reached even though it has a key.
    EXPECT_EQ(lChaves, (QStringList{"CHAVE0", "CHAVE1", "CHAVE2"})) << "the list ends at a section without a key";
    EXPECT_EQ(t.ListaDadosNFe().GetObject(1)->NumNFe(), QStringLiteral("10"));
    EXPECT_EQ(t.ListaDadosNFe().GetObject(1)->ValorNFe(), Currency(55) / 10);
    EXPECT_EQ(t.ListaDadosNFe().GetObject(1)->EmissaoNFe(), EncodeDate(2026, 1, 31));
}

// One row of the bank selection table: the test name, the INI lines and the charge type they
// should select.
struct CasoBanco {
    const char *Nome;
    QStringList Linhas;
    TDOZuTipoCobranca Tipo;
};
// Does not derive from BoletoIni, so these cases run without the credentials key; they involve no
// secrets.
class BancoDoIni : public testing::TestWithParam<CasoBanco> {};

TEST_P(BancoDoIni, EscolhaDoBanco)
{
    TDOZuBoleto b;
    EXPECT_TRUE(b.LerArqIni(Ini(GetParam().Linhas)));
    EXPECT_EQ(b.Banco().TipoCobranca(), GetParam().Tipo);
}

// IndiceAntesDoNumero gives both keys, and index 42 wins over bank number 1.
// TipoCobrancaComoIndice shows that TipoCobranca=5 alone is also taken as an index. Nome becomes
// part of the test name, so new rows must use unique names of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tabela, BancoDoIni,
    testing::Values(CasoBanco{"Bradesco", {"[BANCO]", "Numero=237"}, cobBradesco},
                    CasoBanco{"Sofisa", {"[Banco]", "Numero=637"}, cobBancoSofisaSantander},
                    CasoBanco{"IndiceAntesDoNumero", {"[BANCO]", "Numero=1", "IndiceDOZu=42"}, cobBancoInter},
                    CasoBanco{"TipoCobrancaComoIndice", {"[BANCO]", "TipoCobranca=5"}, cobBradesco}),
    [](const testing::TestParamInfo<CasoBanco> &AInfo) { return std::string(AInfo.param.Nome); });

TEST_F(BoletoIni, BancoLayoutEOpcoes)
{
    TDOZuBoleto b;
    // A layout is set beforehand so that the failed reading below can be shown to leave it alone.
    b.SetLayoutRemessa(c240);
    // A BANCO section that names no bank is no selection at all, and this component has none from
    // before, so the reading raises.
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(Ini({"[BANCO]", "CIP=1"})); }),
              QStringLiteral("Banco não definido ou não implementado no DOZuBoleto!"));
    EXPECT_EQ(b.LayoutRemessa(), c240) << "without CNAB the layout stays";
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(Ini({"[BANCO]", "Numero=999"})); }),
              QStringLiteral("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"));

    // Ordinal 0 selects c240 and 1 selects c400; 2 ends in c400 as well.
    for (const auto &[lCnab, lLayout] : {std::pair{"0", c240}, std::pair{"1", c400}, std::pair{"2", c400}}) {
        b.LerArqIni(Ini({"[BANCO]", "Numero=237", QStringLiteral("CNAB=") + QLatin1StringView(lCnab)}));
        EXPECT_EQ(b.LayoutRemessa(), lLayout) << lCnab;
    }

    // Another bank, then Itaú with two lines of orientation: the new class holds them.
    b.LerArqIni(Ini({"[BoletoConfig]", "LeCedenteRetorno=1", "Homologacao=1", "[BANCO]", "Numero=341",
                     "OrientacoesBanco=primeira|segunda", "Homologacao=0", "VersaoLote=45", "LocalPagamento=Qualquer banco",
                     "KeySoftwareHouse=SH-1"}));
    // The loop above left bank 237 selected, so this reading really changes the bank class before
    // filling its options.
    EXPECT_EQ(b.Banco().TipoCobranca(), cobItau);
    EXPECT_EQ(b.Banco().OrientacoesBanco().ToStringList(), (QStringList{"primeira", "segunda"}));
    EXPECT_TRUE(b.LeCedenteRetorno());
    EXPECT_FALSE(b.Homologacao()) << "BANCO's option overrides BoletoConfig's";
    EXPECT_EQ(b.Banco().LayoutVersaoLote(), 45);
    EXPECT_EQ(b.Banco().LocalPagamento(), QStringLiteral("Qualquer banco"));
    EXPECT_EQ(b.KeySoftwareHouse(), QStringLiteral("SH-1"));
}

TEST_F(BoletoIni, CedenteTipoDocumentoEInscricao)
{
    auto b = BoletoComBancoCnabTeste();
    // Starts from 2 so that a reading without TipoDocumento can be told apart from one that resets
    // it.
    b->Cedente().SetTipoDocumento(2);
    b->LerArqIni(Ini({"[CEDENTE]", "Nome=Outra", "TipoInscricao=5"}));
    EXPECT_EQ(b->Cedente().TipoDocumento(), 2) << "without the key the type stays";
    // TipoInscricao=5 ends as pJuridica here, not as an error.
    EXPECT_EQ(b->Cedente().TipoInscricao(), pJuridica);
    b->LerArqIni(Ini({"[CEDENTE]", "TipoDocumento=0", "TipoPessoa=0", "CNPJCPF=12345678909", "RespEmis=1"}));
    // TipoDocumento=0 does replace the earlier 2, and the result is 1.
    EXPECT_EQ(b->Cedente().TipoDocumento(), 1);
    EXPECT_EQ(b->Cedente().TipoInscricao(), pFisica) << "TipoPessoa is TipoInscricao's default";
    // The key held bare digits; the holder's document comes back formatted.
    EXPECT_EQ(b->Cedente().CNPJCPF(), QStringLiteral("123.456.789-09"));
    EXPECT_EQ(b->Cedente().ResponEmissao(), tbBancoEmite);

    // A failure keeps what was read before it.
    EXPECT_FALSE(MensagemDe([&] { b->LerArqIni(Ini({"[CEDENTE]", "Nome=Lido antes", "[BANCO]", "Numero=998"})); })
                     .isEmpty());
    // CEDENTE is handled before BANCO and there is no rollback, so a caller that catches the
    // exception is left with a partly updated component.
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("Lido antes"));
}

TEST_F(BoletoIni, TextoEmLinhaComCodigosHexadecimais)
{
    auto b = BoletoComBancoCnabTeste();
    // The doubled backslashes put the literal characters \x41 in the text, and the reader turns
    // each such code into one character. Hex digits may be in either case and codes may follow one
    // another directly: \x41\x4a\x4A gives AJJ. Code E3 becomes ã, and 81 becomes a blank.
    b->LerArqIni(QStringLiteral("[CEDENTE]\r\nNome=B\\x41NCO \\x41\\x4a\\x4A\r\nBairro=S\\xE3o\\x81Paulo\r\n"));
    EXPECT_EQ(b->Cedente().Nome(), QStringLiteral("BANCO AJJ"));
    EXPECT_EQ(b->Cedente().Bairro(), QStringLiteral("São Paulo"));
}

TEST_F(BoletoIni, EntradaQueNaoEIniNemArquivo)
{
    TDOZuBoleto b;
    const QString lInvalida = QStringLiteral("String INI informada não é válida.");
    // None of these counts as INI text: an empty string, XML, a JSON object with blanks around it,
    // a JSON array that also begins with a bracket, and 255 letters. The last gets the invalid
    // text message rather than the missing file one.
    for (const QString &lEntrada : {QString(), QStringLiteral("<xml>a</xml>"), QStringLiteral(" {\"a\": 1} "),
                                    QStringLiteral("[1, 2]"), QString(255, u'a')}) {
        // The catch order matters: EDOZuBoleto is also an Exception, so with the handlers swapped
        // the wrong type would pass unnoticed.
        try {
            b.LerArqIni(lEntrada);
            ADD_FAILURE() << lEntrada.toStdString();
        } catch (const EDOZuBoleto &) {
            ADD_FAILURE() << "a plain exception, not the boleto one";
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), lInvalida);
        }
    }
    // A short text shaped like a path is treated as a file name, and the message then names the
    // file.
    EXPECT_EQ(MensagemDe([&] { b.LerArqIni(QStringLiteral("/nao/existe.ini")); }),
              QStringLiteral("Arquivo: /nao/existe.ini não encontrado."));
    // False means that no section beyond these two was found, not that nothing was applied: the
    // options they hold take effect, as checked next.
    EXPECT_FALSE(b.LerArqIni(QStringLiteral("[BoletoConfig]\r\nHomologacao=1\r\n[ARQUIVOS]\r\nLogNivel=2\r\n")))
        << "BoletoConfig and ARQUIVOS alone";
    EXPECT_TRUE(b.Homologacao());
    EXPECT_EQ(b.Configuracoes().Arquivos().LogNivel(), logNormal);
}

TEST_F(BoletoIni, ConsultaAPI)
{
    auto b = BoletoComBancoCnabTeste();
    // A date alone is not enough, because the query needs the situation too; the next call has the
    // situation but no date and fails in its turn.
    EXPECT_EQ(MensagemDe([&] { b->LerArqIni(Ini({"[ConsultaAPI]", "DataInicioVencimento=" + Data(2025, 2, 1)})); }),
              QStringLiteral("IndicadorSituacao não informado"));
    EXPECT_EQ(MensagemDe([&] { b->LerArqIni(Ini({"[ConsultaAPI]", "IndicadorSituacaoBoleto=1"})); }),
              QStringLiteral("Nenhuma Data Definida para Consulta!"));
    // One usable date is enough for the query. The blanks around the first date are trimmed, and
    // the unreadable start of the registration period does not raise.
    EXPECT_TRUE(b->LerArqIni(Ini({"[ConsultaAPI]", "IndicadorSituacaoBoleto=1",
                                  "DataInicioVencimento= " + Data(2025, 2, 1) + " ", "DataInicioRegistro=nada",
                                  "DataFinalRegistro=" + Data(2025, 3, 1), "cnpjCpfPagador=123", "Carteira=17"})));
    TDOZuBoletoWSFiltroConsulta &f = b->Configuracoes().WebService().Filtro();
    EXPECT_EQ(f.indicadorSituacao(), isbAberto);
    EXPECT_EQ(f.dataVencimento().DataInicio(), EncodeDate(2025, 2, 1));
    EXPECT_EQ(f.dataVencimento().DataFinal(), EncodeDate(2025, 2, 1)) << "the end defaults to the start";
    // The unreadable start becomes 0 while the end of the same period is kept, so a period may
    // have only its end filled.
    EXPECT_EQ(f.dataRegistro().DataInicio(), 0);
    EXPECT_EQ(f.dataRegistro().DataFinal(), EncodeDate(2025, 3, 1));
    // No movement date was given, and the period stays at 0.
    EXPECT_EQ(f.dataMovimento().DataInicio(), 0);
    EXPECT_EQ(f.cnpjCpfPagador(), QStringLiteral("123"));
    EXPECT_EQ(f.carteira(), 17);
}

// The component's settings filled as a caller does.
void PreencherConfiguracao(TDOZuBoleto &b)
{
    TDOZuCedente &c = b.Cedente();
    c.SetCodigoTransmissao(QStringLiteral("TX-9"));
    c.SetTipoCarteira(tctRegistrada);
    c.PIX().SetChave(QStringLiteral("pix@empresa.com"));
    c.PIX().SetTipoChavePIX(tchEmail);
    c.CedenteWS().SetClientID(QStringLiteral("cliente-1"));
    // This secret, the user key and the certificate password are the three values that must not
    // appear in written text. The tests search for these exact strings, so a change here has to be
    // made there too.
    c.CedenteWS().SetClientSecret(QStringLiteral("segredo-do-cliente"));
    c.CedenteWS().SetKeyUser(QStringLiteral("chave-do-usuario"));
    c.CedenteWS().SetIndicadorPix(true);
    b.Configuracoes().WebService().SetSenha(QByteArrayLiteral("senha-do-certificado"));
    b.Configuracoes().WebService().SetAmbiente(tawsProducao);
    b.Configuracoes().WebService().SetArquivoCRT(QStringLiteral("/certs/a.crt"));
    b.Configuracoes().Arquivos().SetLogNivel(logCompleto);
    // Two lines, to exercise the conversion between line breaks here and bars in the INI text.
    b.Banco().OrientacoesBanco().SetText(QStringLiteral("um\r\ndois"));
    b.Banco().SetLayoutVersaoArquivo(87);
    b.SetLayoutRemessa(c240);
    b.SetRemoveAcentosArqRemessa(true);
}

TEST_F(BoletoIni, GravadoELidoDeVoltaComSegredosSelados)
{
    auto b = BoletoComBancoCnabTeste();
    PreencherConfiguracao(*b);
    // With both folder and file name empty the text is built and returned.
    const QString lTexto = b->GravarArqIni(QString(), QString());
    for (const char *lSegredo : {"segredo-do-cliente", "chave-do-usuario", "senha-do-certificado"})
        EXPECT_FALSE(lTexto.contains(QLatin1StringView(lSegredo))) << lSegredo;
    // Each line is written with a bar after it, the last one included. Line breaks on both sides
    // of the search text pin down the entire entry.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("\r\nOrientacoesBanco=um|dois|\r\n")));
    // The inverse of the reading rule: c240 is written as ordinal 0.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("\r\nCNAB=0\r\n")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("\r\nIndiceDOZu=%1\r\n").arg(int(cobBancoSisprimeAPI))));

    auto lLido = BoletoComBancoCnabTeste();
    // The reader starts with the other layout, so the c240 found afterwards can only have come
    // from the text.
    lLido->SetLayoutRemessa(c400);
    ASSERT_TRUE(lLido->LerArqIni(lTexto));
    const TDOZuCedente &c = lLido->Cedente();
    EXPECT_EQ(c.CodigoTransmissao(), QStringLiteral("TX-9"));
    EXPECT_EQ(c.TipoCarteira(), tctRegistrada);
    EXPECT_EQ(c.CNPJCPF(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(c.Agencia(), QStringLiteral("01234"));
    EXPECT_EQ(c.ContaDigito(), QStringLiteral("1"));
    EXPECT_EQ(c.PIX().Chave(), QStringLiteral("pix@empresa.com"));
    EXPECT_EQ(c.PIX().TipoChavePIX(), tchEmail);
    EXPECT_EQ(c.CedenteWS().ClientID(), QStringLiteral("cliente-1"));
    EXPECT_EQ(c.CedenteWS().ClientSecret(), QStringLiteral("segredo-do-cliente"));
    EXPECT_EQ(c.CedenteWS().KeyUser(), QStringLiteral("chave-do-usuario"));
    EXPECT_TRUE(c.CedenteWS().IndicadorPix());
    EXPECT_EQ(lLido->Configuracoes().WebService().Senha(), QByteArrayLiteral("senha-do-certificado"));
    EXPECT_EQ(lLido->Configuracoes().WebService().Ambiente(), tawsProducao);
    EXPECT_EQ(lLido->Configuracoes().WebService().ArquivoCRT(), QStringLiteral("/certs/a.crt"));
    EXPECT_EQ(lLido->Configuracoes().Arquivos().LogNivel(), logCompleto);
    // The closing bar of the written form must not come back as an empty third line.
    EXPECT_EQ(lLido->Banco().OrientacoesBanco().ToStringList(), (QStringList{"um", "dois"}));
    EXPECT_EQ(lLido->Banco().LayoutVersaoArquivo(), 87);
    EXPECT_EQ(lLido->LayoutRemessa(), c240);
    EXPECT_TRUE(lLido->RemoveAcentosArqRemessa());

    // Older files hold the secrets in the clear; another installation's key does not open them.
    lLido->LerArqIni(Ini({"[WEBSERVICE]", "ClientSecret=em-claro", "Senha=senha-clara"}));
    EXPECT_EQ(lLido->Cedente().CedenteWS().ClientSecret(), QStringLiteral("em-claro"));
    EXPECT_EQ(lLido->Configuracoes().WebService().Senha(), QByteArrayLiteral("senha-clara"));
    // Changes the key in the middle of the test. The text opened a moment ago is unchanged, so the
    // failure below comes from the key alone.
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "a-chave-de-outra-instalacao");
    const QString lMensagem = MensagemDe([&] { lLido->LerArqIni(lTexto); });
    // The message must name the entry that could not be opened, so the user can find it, without
    // showing the secret's content.
    EXPECT_TRUE(lMensagem.contains(QStringLiteral("ClientSecret"))) << lMensagem.toStdString();
    EXPECT_FALSE(lMensagem.contains(QStringLiteral("segredo"))) << lMensagem.toStdString();
}

TEST_F(BoletoIni, SecoesGravadasEMotivosDosTitulos)
{
    auto b = BoletoComBancoCnabTeste();
    // A starting file that does not exist is not an error; the text is built from the component
    // alone. The list is still empty, so only settings sections appear even though titles are not
    // excluded.
    const QString lSoConfiguracao = b->GravarArqIni(QString(), QStringLiteral("nao-existe.ini"), false);
    QStringList lSecoes;
    for (const QString &l : lSoConfiguracao.split(QStringLiteral("\r\n")))
        if (l.startsWith(u'['))
            lSecoes << l;
    // The comparison covers the order as well as the presence of the sections.
    EXPECT_EQ(lSecoes, (QStringList{"[CEDENTE]", "[CONTA]", "[BANCO]", "[ARQUIVOS]", "[WEBSERVICE]"}));
    EXPECT_TRUE(lSoConfiguracao.contains(QStringLiteral("\r\n\r\n[CONTA]\r\nConta=00567890\r\n")))
        << "each section followed by an empty line";
    EXPECT_TRUE(lSoConfiguracao.endsWith(QStringLiteral("\r\n\r\n")));

    TDOZuTitulo &t = NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("5"));
    // An occurrence and two reasons give the title the data that a bank's return would bring.
    t.OcorrenciaOriginal().SetTipo(toRetornoLiquidado);
    t.DescricaoMotivoRejeicaoComando().Add(QStringLiteral("Primeiro motivo"));
    t.DescricaoMotivoRejeicaoComando().Add(QStringLiteral("Segundo motivo"));
    t.SetValorRecebido(Currency(1235) / 10);
    // An INI object with no file name, used only to look values up by key instead of searching the
    // raw text.
    TMemIniFile lIni{QString()};
    TStringList lLinhas;
    lLinhas.SetText(b->GravarArqIni(QString(), QString(), false));
    lIni.SetStrings(lLinhas);
    const QString s = QStringLiteral("Titulo1");
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("Sacado.Nome"), QString()), QStringLiteral("José da Conceição"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("Vencimento"), QString()), Data(2026, 1, 10));
    // An unset date is still written, as the text of date 0, so a reader of the file must not take
    // it for a real one.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("DataBaixa"), QString()), DateToStr(0)) << "day 0 of the date system";
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("ValorDocumento"), QString()), CurrToStr(Currency(1234) / 10));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("ValorRecebido"), QString()), CurrToStr(Currency(1235) / 10));
    // The occurrence is written by its enumeration name, not by its ordinal.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("CodTipoOcorrencia"), QString()), QStringLiteral("toRetornoLiquidado"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("DescricaoTipoOcorrencia"), QString()),
              t.OcorrenciaOriginal().Descricao());
    // Reasons are numbered from 1 in list order, and no empty entry follows the last.
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("MotivoRejeicao1"), QString()), QStringLiteral("Primeiro motivo"));
    EXPECT_EQ(lIni.ReadString(s, QStringLiteral("MotivoRejeicao2"), QString()), QStringLiteral("Segundo motivo"));
    EXPECT_FALSE(lIni.ValueExists(s, QStringLiteral("MotivoRejeicao3")));
    // The third argument limits the output to settings: the title is in the list, yet no section
    // is written for it.
    EXPECT_FALSE(b->GravarArqIni(QString(), QString(), true).contains(QStringLiteral("[Titulo1]")));
}

TEST_F(BoletoIni, ArquivoDePartidaEConfiguracaoGravada)
{
    QTemporaryDir lPasta;
    ASSERT_TRUE(lPasta.isValid());
    // This is the name looked for in the folder when the caller gives no file name.
    QFile lAntigo(lPasta.filePath(QStringLiteral("Retorno.ini")));
    ASSERT_TRUE(lAntigo.open(QIODevice::WriteOnly));
    // The file is stored in Windows-1252, with é as a single byte, so the check on Extra also
    // proves that the reader decodes it correctly.
    lAntigo.write(ToWindows1252(QStringLiteral("[Extra]\r\nChave=valor é\r\n[CEDENTE]\r\nNome=Antigo\r\nOutra=fica\r\n")));
    // Closing flushes the content to disk; otherwise GravarArqIni could find an incomplete file.
    lAntigo.close();

    auto b = BoletoComBancoCnabTeste();
    NovoTituloTeste(*b, QStringLiteral("DOC1"), QStringLiteral("5"));
    // The blanks around the folder are trimmed, and the empty file name selects Retorno.ini as the
    // starting text. Its own sections and keys are kept, and keys the component also writes are
    // replaced.
    const QString lTexto = b->GravarArqIni(QStringLiteral("  ") + lPasta.path() + QStringLiteral("  "), QString());
    EXPECT_TRUE(lTexto.startsWith(QStringLiteral("[Extra]\r\nChave=valor é\r\n\r\n[CEDENTE]\r\n"))) << "other sections stay";
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Nome=Empresa Teste Ltda")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Outra=fica")));
    EXPECT_FALSE(lTexto.contains(QStringLiteral("Antigo")));
    lAntigo.open(QIODevice::ReadOnly);
    EXPECT_TRUE(lAntigo.readAll().contains("Nome=Antigo")) << "GravarArqIni writes no file";
    lAntigo.close();

    // Adds the secrets only now, so that the checks on the saved file have something to look for.
    PreencherConfiguracao(*b);
    // Unlike GravarArqIni, this call creates the file.
    ASSERT_TRUE(b->GravarConfiguracao(lPasta.path(), QStringLiteral("boleto.ini")));
    QFile lGravado(lPasta.filePath(QStringLiteral("boleto.ini")));
    ASSERT_TRUE(lGravado.open(QIODevice::ReadOnly));
    // Raw bytes are searched here, so the expected fragments are plain ASCII and do not depend on
    // the encoding.
    const QByteArray lBytes = lGravado.readAll();
    EXPECT_TRUE(lBytes.contains("Nome=Empresa Teste Ltda"));
    EXPECT_FALSE(lBytes.contains("[Titulo1]")) << "settings only";
    EXPECT_FALSE(lBytes.contains("segredo-do-cliente"));

    TDOZuBoleto lSemBancoDeTeste;
    EXPECT_EQ(MensagemDe([&] { lSemBancoDeTeste.LerConfiguracao(lGravado.fileName()); }),
              QStringLiteral("Banco não definido ou não implementado no DOZuBoleto!"))
        << "the test bank's member is the bare base elsewhere";
    auto lLido = BoletoComBancoCnabTeste();
    // The helper already fills in this same name; clearing it makes the next check prove that the
    // file supplied it.
    lLido->Cedente().SetNome(QString());
    EXPECT_TRUE(lLido->LerConfiguracao(lGravado.fileName()));
    EXPECT_EQ(lLido->Cedente().Nome(), QStringLiteral("Empresa Teste Ltda"));
    // The secret was sealed in the file and is opened again with the key the fixture placed in the
    // environment.
    EXPECT_EQ(lLido->Cedente().CedenteWS().ClientSecret(), QStringLiteral("segredo-do-cliente"));
}

}  // namespace
