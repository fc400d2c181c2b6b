/*
 * Exercises a single title through its boleto: starting values, the setters that normalise or
 * refuse input, printing, and the PIX QR code. What a setter accepts depends on the bank, the
 * beneficiary and the attached print component, so the tests arrange those on the boleto before
 * they write to the title. Refusals are checked by their exact message, and several tests also
 * check that the previous value survived. Printing goes to a recording component that stands in
 * for a real one and can be told to fail.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBRCode.h"
#include "boleto/TDOZuBoleto.h"
#include "TBoletoTeste.h"

namespace {

// A print component that records what it was asked and with which title index.
class TImpressaoTeste : public TDOZuBoletoFCClass {
public:
    void Imprimir() override { Registrar(QStringLiteral("Imprimir")); }
    void Imprimir(QIODevice *) override { Registrar(QStringLiteral("ImprimirStream")); }
    QString GerarPDF() override
    {
        // The forms with and without an index leave different marks, so the log shows which
        // overload the title chose.
        Registrar(QStringLiteral("GerarPDF"));
        return QStringLiteral("boleto.pdf");
    }
    QString GerarPDF(int AIndex) override
    {
        Registrar(QStringLiteral("GerarPDF%1").arg(AIndex));
        return QStringLiteral("boleto-%1.pdf").arg(AIndex);
    }
    void GerarPDF(QIODevice *) override { Registrar(QStringLiteral("GerarPDFStream")); }
    void GerarPDF(int AIndex, QIODevice *) override { Registrar(QStringLiteral("GerarPDFStream%1").arg(AIndex)); }
    void GerarHTML() override { Registrar(QStringLiteral("GerarHTML")); }
    void GerarJPG() override { Registrar(QStringLiteral("GerarJPG")); }

    QStringList Chamadas;
    // When true, each call throws after it has been recorded, which lets a test see what the title
    // does with a failing printer.
    bool Falhar = false;

private:
    void Registrar(const QString &AChamada)
    {
        // The part after @ is the individual print index at the moment of the call, so
        // "Imprimir@1" means the index was already 1 when printing began. Reading it after the
        // call would miss a value that is set and then put back.
        Chamadas << QStringLiteral("%1@%2").arg(AChamada).arg(IndiceImprimirIndividual());
        if (Falhar)
            throw Exception(QStringLiteral("impressora fora"));
    }
};

// Fills the beneficiary data that printing requires. The printing test later blanks the account
// digit to make that check fail.
void PreencherCedente(TDOZuBoleto &ABoleto)
{
    TDOZuCedente &c = ABoleto.Cedente();
    c.SetNome(QStringLiteral("Empresa Exemplo Ltda"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("678"));
    c.SetContaDigito(QStringLiteral("9"));
}

TEST(TDOZuTitulo, ValoresIniciais)
{
    TDOZuBoleto lBoleto;
    // Agora is the clock of the boleto; a fixed one makes the processing date below exact.
    lBoleto.Agora = [] { return EncodeDateTime(2025, 3, 10, 14, 30, 0, 0); };
    // Bank and beneficiary are set before the title is created, since the expected payment place
    // and title kind come from them and not from fixed defaults.
    lBoleto.Banco().SetTipoCobranca(cobBradesco);
    lBoleto.Cedente().SetCaracTitulo(tcVinculada);
    const TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    EXPECT_EQ(t->DOZuBoleto(), &lBoleto);
    EXPECT_EQ(t->EspecieDoc(), QStringLiteral("DM"));
    EXPECT_EQ(t->Aceite(), atNao);
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("2"));
    EXPECT_EQ(t->CodigoMoraJuros(), cjIsento);
    EXPECT_EQ(t->CodigoMulta(), cmValorFixo);
    EXPECT_EQ(t->CodigoNegativacao(), cnNaoProtestar);
    EXPECT_EQ(t->TipoPagamento(), tpNao_Aceita_Valor_Divergente);
    EXPECT_EQ(t->TipoImpressao(), tipNormal);
    EXPECT_EQ(t->Parcela(), 1);
    EXPECT_EQ(t->TotalParcelas(), 1);
    EXPECT_EQ(t->CarteiraEnvio(), tceCedente);
    EXPECT_EQ(t->CaracTitulo(), tcVinculada);
    EXPECT_EQ(t->LocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do BRADESCO"));
    EXPECT_EQ(t->DataProcessamento(), EncodeDateTime(2025, 3, 10, 14, 30, 0, 0));
    EXPECT_EQ(t->NossoNumero(), QString());
    EXPECT_EQ(t->OcorrenciaOriginal().Tipo(), toRemessaRegistrar);
    EXPECT_EQ(t->RetornoWeb().ListaRejeicao().Count(), 0);
    EXPECT_TRUE(t->ListaDadosNFe().IsEmpty());

    // A title created once the bank is the issuer starts with tceBanco, where the first one
    // started with tceCedente.
    lBoleto.Cedente().SetResponEmissao(tbBancoEmite);
    EXPECT_EQ(lBoleto.CriarTituloNaLista()->CarteiraEnvio(), tceBanco);
}

struct CasoNossoNumero {
    const char *nome;
    const char *valor;
    const char *gravado;  // nullptr: refused
};

// The test bank has a size of 8. Other characters are dropped and the rest is zero-filled: "12-34"
// becomes "1234" and then "00001234". Text without digits ends as eight zeros, and nine digits are
// refused, not cut.
const CasoNossoNumero kNossosNumeros[] = {
    {"pontuado", "12-34", "00001234"},
    {"vazio_zeros", "", "00000000"},
    {"so_letras_zeros", "abc", "00000000"},
    {"no_limite", "12345678", "12345678"},
    {"acima_do_limite", "123456789", nullptr},
};

class NossoNumeroCaso : public testing::TestWithParam<CasoNossoNumero> {};

TEST_P(NossoNumeroCaso, TamanhoDoBanco)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *t = lBoleto->CriarTituloNaLista();
    // A known number goes in first, so that after a refusal the last check can tell an untouched
    // value from a cleared one.
    t->SetNossoNumero(QStringLiteral("7"));
    if (GetParam().gravado) {
        t->SetNossoNumero(QString::fromLatin1(GetParam().valor));
        EXPECT_EQ(t->NossoNumero(), QString::fromLatin1(GetParam().gravado));
        return;
    }
    try {
        t->SetNossoNumero(QString::fromLatin1(GetParam().valor));
        // Reached only if the setter did not throw; FAIL records the failure and leaves the test.
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tamanho Máximo do Nosso Número é: 8"));
    }
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("00000007"));
}

INSTANTIATE_TEST_SUITE_P(Maximo8, NossoNumeroCaso, testing::ValuesIn(kNossosNumeros),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(TDOZuTitulo, NossoNumeroZeradoLeODoWebService)
{
    auto lBoleto = BoletoComBancoTeste();
    TDOZuTitulo *t = lBoleto->CriarTituloNaLista();
    // An empty number is stored as zeros, and a number of zeros counts as not given: the getter
    // then answers with the one from the web service return.
    t->SetNossoNumero(QString());
    t->RetornoWeb().DadosRet.TituloRet.NossoNumero = QStringLiteral("00098765");
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("00098765"));
    // The return still holds 00098765 here, so this shows which of the two wins.
    t->SetNossoNumero(QStringLiteral("11"));
    EXPECT_EQ(t->NossoNumero(), QStringLiteral("00000011")) << "a number of its own is kept";
}

struct CasoCarteira {
    const char *nome;
    // Chooses the boleto of the test: one with the test bank, or a plain one with no bank set.
    bool bancoTeste;  // portfolio size 2; the base sets none
    const char *valor;
    const char *gravado;
};

// With size 2, "9" is filled to "09" and "123" keeps its first two characters. Text such as "RG"
// is stored as it is, and "0" is not filled to "00". Without a size the value is kept as a number,
// so "09" loses its zero.
const CasoCarteira kCarteiras[] = {
    {"preenche", true, "9", "09"},
    {"texto_fica", true, "RG", "RG"},
    {"longo_primeiros", true, "123", "12"},
    {"zero_fica", true, "0", "0"},
    {"base_sem_tamanho_guarda_o_numero", false, "09", "9"},
};

class CarteiraCaso : public testing::TestWithParam<CasoCarteira> {};

TEST_P(CarteiraCaso, TamanhoDaCarteiraDoBanco)
{
    auto lBoleto = GetParam().bancoTeste ? BoletoComBancoTeste() : std::make_unique<TDOZuBoleto>();
    TDOZuTitulo *t = lBoleto->CriarTituloNaLista();
    t->SetCarteira(QString::fromLatin1(GetParam().valor));
    EXPECT_EQ(t->Carteira(), QString::fromLatin1(GetParam().gravado));
}

INSTANTIATE_TEST_SUITE_P(Casos, CarteiraCaso, testing::ValuesIn(kCarteiras),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

struct CasoValor {
    // Amounts are held as text and parsed, so that a tie such as 10.005 does not pass through a
    // binary floating-point literal, which could not hold it exactly.
    const char *valor;
    const char *arredondado;
};

// ABNT NBR 5891 at the cent.
const CasoValor kValores[] = {
    {"10.005", "10.00"}, {"10.015", "10.02"}, {"10.0051", "10.01"}, {"10.0049", "10.00"}, {"10.025", "10.02"},
    {"10.035", "10.04"}, {"-10.015", "-10.02"}, {"-10.0051", "-10.01"}, {"0.0050", "0.00"}, {"1234567.8951", "1234567.90"},
};

// An exact half goes to the even cent: 10.005 gives 10.00 and 10.015 gives 10.02. Anything above
// the half goes up, so 10.0051 gives 10.01. Negative amounts mirror this: -10.015 gives -10.02.
class ValorDocumentoCaso : public testing::TestWithParam<CasoValor> {};

TEST_P(ValorDocumentoCaso, NBR5891)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    // The invariant settings fix the point as decimal separator whatever the locale of the
    // machine.
    t->SetValorDocumento(StrToCurr(QString::fromLatin1(GetParam().valor), TFormatSettings::Invariant()));
    EXPECT_EQ(t->ValorDocumento(), StrToCurr(QString::fromLatin1(GetParam().arredondado), TFormatSettings::Invariant()))
        << GetParam().valor;
}

INSTANTIATE_TEST_SUITE_P(Valores, ValorDocumentoCaso, testing::ValuesIn(kValores));

TEST(TDOZuTitulo, CodigoDeMoraAceitoPeloBanco)
{
    auto lBoleto = BoletoComBancoTeste();  // accepts "123"
    TDOZuTitulo *t = lBoleto->CriarTituloNaLista();
    t->SetCodigoMora(QStringLiteral("3"));
    EXPECT_EQ(t->CodigoMora(), QStringLiteral("3"));
    // "4" is not in the accepted text, and "13" is not either, since 1 and 3 do not stand side by
    // side there. The empty code needs a refusal of its own, because a plain substring search
    // finds an empty text everywhere.
    for (const char *lRecusado : {"4", "", "13"}) {
        try {
            t->SetCodigoMora(QString::fromLatin1(lRecusado));
            FAIL() << lRecusado;
        } catch (const EDOZuBoleto &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
        }
        // Checked after each refusal: the code accepted earlier must still be there.
        EXPECT_EQ(t->CodigoMora(), QStringLiteral("3"));
    }
    t->SetCodigoMora(QStringLiteral("12"));
    EXPECT_EQ(t->CodigoMora(), QStringLiteral("12")) << "a run of accepted codes is found in the text";
}

TEST(TDOZuTitulo, CodigoDeGeracao)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    t->SetCodigoGeracao(QStringLiteral("5"));
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("5"));
    // "ABC" is refused here and accepted further down; between the two only the issuer changes.
    for (const char *lRecusado : {"A", "", "ABC"}) {
        try {
            t->SetCodigoGeracao(QString::fromLatin1(lRecusado));
            FAIL() << lRecusado;
        } catch (const EDOZuBoleto &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Código de Geração Inválido!"));
        }
    }
    // The rule looks at the beneficiary at the time of the write, so the change reaches a title
    // that already exists.
    lBoleto.Cedente().SetResponEmissao(tbBancoEmite);
    t->SetCodigoGeracao(QStringLiteral("ABC"));
    EXPECT_EQ(t->CodigoGeracao(), QStringLiteral("ABC")) << "three characters of a bank that issues";
}

TEST(TDOZuTitulo, ParcelasDoCarne)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    t->SetTotalParcelas(2);
    t->SetParcela(3);  // no print component: no rule
    EXPECT_EQ(t->Parcela(), 3);
    // Back to a valid instalment before the carnê layout is attached, so that the next refusal is
    // caused by the new write alone.
    t->SetParcela(1);

    TImpressaoTeste lImpressao;
    lImpressao.SetLayOut(lCarne);
    lBoleto.SetDOZuBoletoFC(&lImpressao);
    try {
        // The limit applies once the component has the carnê layout: 3 of 2 is refused, while 2 of
        // 2 below is accepted.
        t->SetParcela(3);
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    }
    t->SetParcela(2);
    try {
        // The rule holds from the other side too: the total may not fall below the current
        // instalment, here 1 against 2, and a refused total leaves the old one.
        t->SetTotalParcelas(1);
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(),
                  QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
    }
    EXPECT_EQ(t->TotalParcelas(), 2);
    // Another layout lifts the limit even with a component attached, so 5 of 2 passes.
    lImpressao.SetLayOut(lPadrao);
    t->SetParcela(5);
    EXPECT_EQ(t->Parcela(), 5);
}

TEST(TDOZuTitulo, ImpressaoDeUmTitulo)
{
    TDOZuBoleto lBoleto;
    PreencherCedente(lBoleto);
    // Built with the boleto as its owner but never added to the list, so it has no position that
    // could be printed.
    TDOZuTitulo lFora(&lBoleto);
    try {
        lFora.Imprimir();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Nenhum componente \"DOZuBoletoFC\" associado"));
    }
    TImpressaoTeste lImpressao;
    // -1 is the value that must be back after each print; a different index found later would mean
    // the title left its own behind.
    lImpressao.SetIndiceImprimirIndividual(-1);
    lBoleto.SetDOZuBoletoFC(&lImpressao);
    try {
        // With a component present, the next check is whether the title is in the list.
        lFora.GerarPDF();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Nenhum Título encontrado na Lista de Boletos"));
    }

    // A title in front gives the second one index 1, which cannot be confused with a default of 0.
    lBoleto.CriarTituloNaLista();
    TDOZuTitulo *lSegundo = lBoleto.CriarTituloNaLista();
    try {
        lSegundo->Imprimir();
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Banco não definido, impossivel listar boleto"));
    }
    // The PDF call hands the index over as an argument, so the individual index stays at -1 while
    // it runs.
    EXPECT_EQ(lSegundo->GerarPDF(), QStringLiteral("boleto-1.pdf")) << "no bank check for a PDF";

    lBoleto.Banco().SetTipoCobranca(cobItau);
    lSegundo->Imprimir();
    // The recorder ignores the device, so a null one is enough to reach the stream overload.
    lSegundo->Imprimir(static_cast<QIODevice *>(nullptr));
    // The refused calls above are absent from the log, since they stopped before reaching the
    // component. Printing shows @1 because the index is set for the time of the call, and the PDF
    // shows @-1.
    EXPECT_EQ(lImpressao.Chamadas,
              (QStringList{QStringLiteral("GerarPDF1@-1"), QStringLiteral("Imprimir@1"),
                           QStringLiteral("ImprimirStream@1")}));
    EXPECT_EQ(lImpressao.IndiceImprimirIndividual(), -1) << "restored";

    lImpressao.Falhar = true;
    // The component throws in the middle of the call; the index must be put back on that way out
    // as well, or the next print of the whole list would print one title.
    EXPECT_THROW(lSegundo->Imprimir(), Exception);
    EXPECT_EQ(lImpressao.IndiceImprimirIndividual(), -1) << "restored after a failure too";

    lBoleto.Cedente().SetContaDigito(QString());
    // With the recorder working again, the exception can come only from the check of the
    // beneficiary data.
    lImpressao.Falhar = false;
    EXPECT_THROW(lSegundo->Imprimir(), EDOZuBoleto) << "required data first";
}

// The boleto outlives its print component here. Without the link being cleared when the component
// is destroyed, the boleto would keep a pointer to an object that is gone.
TEST(TDOZuTitulo, LigacaoComAImpressaoSomeComEla)
{
    TDOZuBoleto lBoleto;
    {
        TImpressaoTeste lImpressao;
        lBoleto.SetDOZuBoletoFC(&lImpressao);
        EXPECT_EQ(lBoleto.DOZuBoletoFC(), &lImpressao);
    }
    EXPECT_EQ(lBoleto.DOZuBoletoFC(), nullptr);
}

TEST(TDOZuTitulo, QrCodeVemDoUltimoRetorno)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    // A reference into the title's own return data, so later writes through it change what the
    // title sees.
    TDOZuBoletoTituloRet &lRet = t->RetornoWeb().DadosRet.TituloRet;
    lRet.EMV = QStringLiteral("000201...");
    lRet.URL = QStringLiteral("https://banco/boleto");
    lRet.TxId = QStringLiteral("TX1");
    EXPECT_EQ(t->QrCode().emv(), QStringLiteral("000201..."));
    EXPECT_EQ(t->QrCode().url(), QStringLiteral("https://banco/boleto"));
    EXPECT_EQ(t->QrCode().txId(), QStringLiteral("TX1"));
    // The holder was filled by the first read. A new value in the return no longer reaches it, so
    // the order of reading and writing matters.
    lRet.EMV = QStringLiteral("outro");
    EXPECT_EQ(t->QrCode().emv(), QStringLiteral("000201...")) << "a filled holder stays";

    auto *lNovo = new TDOZuBoletoPIXQRCode;
    lNovo->Setemv(QStringLiteral("meu"));
    t->SetQrCode(lNovo);
    // Comparing addresses shows that the title answers with the very object it was given, not with
    // a copy of its fields.
    EXPECT_EQ(&t->QrCode(), lNovo);
}

TEST(TDOZuTitulo, PIXDinamicoDoTitulo)
{
    TDOZuBoleto lBoleto;
    lBoleto.Cedente().SetNome(QStringLiteral("Padaria São João Comércio de Pães"));
    lBoleto.Cedente().SetCidade(QStringLiteral("São José dos Campos"));
    lBoleto.Cedente().SetCEP(QStringLiteral("12245-678"));
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    try {
        // The URL is present and the TXID empty: both are needed, and one missing is enough for
        // the refusal.
        t->QrCode().PIXQRCodeDinamico(QStringLiteral("https://pix.banco.com.br/qr/v2/abc"), QString(), *t);
        FAIL();
    } catch (const EDOZuBoleto &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("URL e TXID é obrigatório!"));
    }
    const QString lTxId = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ123");
    t->QrCode().PIXQRCodeDinamico(QStringLiteral("https://pix.banco.com.br/qr/v2/abc"), lTxId, *t);
    EXPECT_EQ(t->QrCode().url(), QStringLiteral("https://pix.banco.com.br/qr/v2/abc"));
    EXPECT_EQ(t->QrCode().txId(), lTxId);

    // The generated text is parsed back, so the fields are checked by their meaning and not by
    // their position in the string.
    TDOZuBRCode lLido;
    lLido.SetAsString(t->QrCode().emv());
    EXPECT_EQ(lLido.PointOfInformationMethod(), 12);
    // The scheme is left out inside the code, although the holder's own url() keeps it.
    EXPECT_EQ(lLido.URL(), QStringLiteral("pix.banco.com.br/qr/v2/abc"));
    // Accents are replaced before the cut: the name stops at 25 characters, after "Comercio", and
    // the city at 15, in the middle of "Campos".
    EXPECT_EQ(lLido.MerchantName(), QStringLiteral("Padaria Sao Joao Comercio"));
    EXPECT_EQ(lLido.MerchantCity(), QStringLiteral("Sao Jose dos Ca"));
    EXPECT_EQ(lLido.PostalCode(), QStringLiteral("12245678")) << "the dash does not cost a digit";
    // The code carries the placeholder "***", while the real TXID stays in the holder.
    EXPECT_EQ(lLido.TxId(), QStringLiteral("***"));
    EXPECT_NO_THROW(lLido.ValidateCRC());
}

TEST(TDOZuTitulo, NotasEImagem)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    TDOZuDadosNFe *lNFe = t->CriarNFeNaLista();
    lNFe->SetNumNFe(QStringLiteral("123"));
    EXPECT_EQ(t->ListaDadosNFe().Count(), 1);
    EXPECT_EQ(t->ListaDadosNFe().GetObject(0)->NumNFe(), QStringLiteral("123"));
    // With one note the only valid index is 0; the next one raises an error and does not return
    // null.
    EXPECT_THROW(t->ListaDadosNFe().GetObject(1), EListError);

    // One pixel of known size, so a failed load and a successful one can be told apart by the
    // dimensions.
    QImage lImagem(1, 1, QImage::Format_RGB32);
    lImagem.fill(Qt::red);
    t->SetArquivoLogoEmp(QStringLiteral("/nao/existe.png"));
    t->CarregaLogoEmp(lImagem);
    EXPECT_EQ(lImagem.width(), 1) << "a missing file leaves the picture";
    // The folder and the logo in it are removed when the object goes out of scope.
    QTemporaryDir lPasta;
    QImage lLogo(4, 3, QImage::Format_RGB32);
    lLogo.fill(Qt::blue);
    ASSERT_TRUE(lLogo.save(lPasta.filePath(QStringLiteral("logo.png"))));
    t->SetArquivoLogoEmp(lPasta.filePath(QStringLiteral("logo.png")));
    t->CarregaLogoEmp(lImagem);
    EXPECT_EQ(lImagem.size(), QSize(4, 3));
}

}  // namespace
