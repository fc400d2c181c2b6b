// Whole remittances of the component's bank classes against golden files: titles varied in
// interest, fine, discount, protest, messages, guarantor, e-mail and PIX, so that every
// record and every road of the field writer shows in some line.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "CnabArquivoTeste.h"
#include "TBoletoTeste.h"
#include "boleto/TDOZuBoleto.h"

namespace {

// Builds whole remittances for a table of banks and layouts and compares each, line by line, with
// a stored reference file. Boleto prepares the component, the test applies the row's own settings,
// and Titulos then adds titles whose fields depend only on their index, so each run gives the same
// input. That makes the formulas in Titulos, and the number of titles asked for, part of the
// reference: changing either means rewriting the stored files. A separate test generates twice
// from one component to see that changes to the assignor reach the second file.
QString Numero(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

// The layout and the agreement are set on top of the common test data; the caller may still
// replace the account, modality or assignor code before generating.
std::unique_ptr<TDOZuBoleto> Boleto(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout, const char *AConvenio)
{
    auto b = BoletoDeTeste(ATipo, {"1234", "5", "13000123", "4", "1234567", "1234", "101"},
                           QStringLiteral("Empresa Referência Ltda"));
    b->SetLayoutRemessa(ALayout);
    b->Cedente().SetConvenio(QString::fromLatin1(AConvenio));
    return b;
}

// Each feature follows its own remainder of the index, so they meet in varied combinations. Title
// 26, for example, has interest, a discount, protest in calendar days and a guarantor, but no
// fine, message or e-mail.
void Titulos(TDOZuBoleto &b, const QString &ACarteira, int AQuantidade)
{
    for (int i = 0; i < AQuantidade; ++i) {
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(ACarteira);
        t.SetNossoNumero(QString::number(i + 1));
        t.SetNumeroDocumento(QStringLiteral("DOC") + Numero(i, 7));
        t.SetSeuNumero(QStringLiteral("SEU-") + Numero(i, 8));
        // For the thirty titles used by the table this runs from 10 January to 8 February 2026,
        // crossing a month's end.
        t.SetVencimento(EncodeDate(2026, 1, 10) + i % 90);
        t.SetDataDocumento(EncodeDate(2025, 12, 20));
        // The product and its remainder are taken before the sum, and the division is done on
        // Currency, so the cents survive: index 1 gives 1037 / 100 = 10.37.
        t.SetValorDocumento(Currency(1000 + i * 37 % 100000) / 100);
        // Indexes 0, 3, 6 and so on get neither interest nor its date; the others charge from the
        // day after their due date.
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        if (i % 3)
            t.SetDataMoraJuros(EncodeDate(2026, 1, 11) + i % 90);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        if (i % 4 == 0)
            t.SetDataMulta(EncodeDate(2026, 1, 11) + i % 90);
        if (i % 5 == 1) {
            t.SetValorDesconto(Currency(1));
            // Earlier than the first due date, so it suits each title whatever its index.
            t.SetDataDesconto(EncodeDate(2026, 1, 5));
        }
        if (i % 6 == 2) {
            t.SetDataProtesto(EncodeDate(2026, 1, 10) + i % 90 + 5);
            // Of the indexes 2, 8, 14, 20 and 26 that have a protest date, 2, 14 and 26 count
            // calendar days, while 8 and 20 count working days.
            t.SetTipoDiasProtesto(i % 12 == 2 ? diCorridos : diUteis);
        }
        if (i % 7 == 3)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento\r\nSegunda linha"));
        // The same condition picks the document number below; the two must change together, or a
        // company would carry a person's number.
        t.Sacado().SetPessoa(i % 8 == 5 ? pJuridica : pFisica);
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        t.Sacado().SetCNPJCPF(i % 8 == 5 ? QStringLiteral("11.444.777/0001-61") : QStringLiteral("123.456.789-09"));
        t.Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
        t.Sacado().SetNumero(QString::number(i % 500));
        t.Sacado().SetComplemento(i % 2 ? QStringLiteral("Sala 2") : QString());
        t.Sacado().SetBairro(QStringLiteral("Centro"));
        t.Sacado().SetCEP(QStringLiteral("01310-100"));
        t.Sacado().SetCidade(QStringLiteral("São Paulo"));
        t.Sacado().SetUF(QStringLiteral("SP"));
        if (i % 9 == 4)
            t.Sacado().SetEmail(QStringLiteral("pagador%1@exemplo.com.br").arg(i));
        if (i % 10 == 6) {
            t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
            t.Sacado().SacadoAvalista().SetNomeAvalista(QStringLiteral("Avalista Garantias SA"));
            // Given without punctuation, unlike the payer's, so both forms pass through the
            // writer.
            t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11444777000161"));
        }
    }
}

// The fields with defaults come last, so a row can stop early. A null Conta or Modalidade keeps
// what Boleto set.
struct Caso {
    const char *Nome;
    TDOZuTipoCobranca Tipo;
    TDOZuLayoutRemessa Layout;
    const char *Convenio;
    const char *Carteira;
    bool Pix;
    const char *Conta = nullptr;  // the assignor's, where the bank's width is not eight digits
    const char *Modalidade = nullptr;  // the assignor's, when the bank's differs from "101"
    const char *Codigo = "1234567";
    bool LoteSoDetalhes = false;  // the lot trailer counts the details only, as the bank asks
};

// The name in each row is the stem of its reference file and also feeds the test name, so it must
// be unique, and renaming it means renaming the file.
const Caso kCasos[] = {
    {"003-amazonia-cnab240", cobBancoDaAmazonia, c240, "1234", "2", false, nullptr, nullptr, "12345"},
    {"001-bb-cnab400-convenio7", cobBancoDoBrasil, c400, "1234567", "17", false},
    {"001-bb-cnab400-convenio6", cobBancoDoBrasil, c400, "123456", "18", false},
    {"001-bb-cnab240", cobBancoDoBrasil, c240, "1234567", "17", false},
    {"021-banestes-cnab240", cobBanestes, c240, "", "09", false},
    {"021-banestes-cnab400", cobBanestes, c400, "", "09", false},
    {"033-santander-cnab240-pix", cobSantander, c240, "1234567", "101", true},
    {"033-santander-cnab400", cobSantander, c400, "1234567", "101", false},
    {"237-bradesco-cnab240", cobBradesco, c240, "", "09", false, "0012345"},
    {"237-bradesco-cnab400", cobBradesco, c400, "", "09", true, "0012345"},
    {"341-itau-cnab240", cobItau, c240, "", "109", false, "12345"},
    {"341-itau-cnab400", cobItau, c400, "", "109", true, "12345"},
    {"341-sofisa-itau-cnab400", cobBancoSofisaItau, c400, "", "109", false, "12345"},
    {"389-mercantil-cnab400", cobBancoMercantil, c400, "", "12", false},
    {"637-sofisa-cnab400", cobBancoSofisa, c400, "", "121", false},
    {"041-banrisul-cnab240-pix", cobBanrisul, c240, "1234567", "1", true},
    {"041-banrisul-cnab400", cobBanrisul, c400, "1234567", "1", false},
    {"070-brb-cnab400", cobBRB, c400, "1234567", "1", false, nullptr, "2"},
    {"104-caixa-sicob-cnab240", cobCaixaSicob, c240, "1234567", "CR", false},
    {"104-caixa-sicob-cnab400", cobCaixaSicob, c400, "1234567", "SR", false},
    {"756-sicoob-cnab240", cobBancoob, c240, "1234567", "1", false, nullptr, "01"},
    {"756-sicoob-cnab400", cobBancoSicoob, c400, "1234567", "1", false, nullptr, "01"},
    {"104-caixa-cnab240", cobCaixaEconomica, c240, "1234567", "RG", false},
    {"104-caixa-cnab400", cobCaixaEconomica, c400, "1234567", "RG", false},
    {"748-sicredi-cnab240-pix", cobSicred, c240, "", "1", true, nullptr, nullptr, "12345"},
    {"748-sicredi-cnab400", cobSicred, c400, "", "1", false, nullptr, nullptr, "12345"},
    {"047-banese-cnab240", cobBanese, c240, "998877", "1", false, "3456"},
    {"047-banese-cnab400", cobBanese, c400, "998877", "1", false, "3456"},
    {"097-credisis-cnab240", cobCrediSIS, c240, "123456", "1", false},
    {"097-credisis-cnab400-convenio6", cobCrediSIS, c400, "123456", "17", false},
    {"097-credisis-cnab400-convenio7", cobCrediSIS, c400, "1234567", "17", false},
    {"246-abc-brasil-cnab240", cobBancoABCBrasil, c240, "ABC123", "110", false, nullptr, "121"},
    {"246-abc-brasil-cnab400", cobBancoABCBrasil, c400, "ABC123", "110", false, nullptr, "121"},
    {"745-citibank-cnab240", cobCitiBank, c240, "778899", "100", false, "001234567890"},
    {"212-original-cnab400", cobBancoOriginal, c400, "", "109", false},
    {"174-pefisa-cnab400", cobBancoPefisa, c400, "", "09", false},
    {"224-fibra-cnab400", cobBancoFibra, c400, "", "110", false},
    {"604-industrial-cnab400", cobBancoIndustrialBrasil, c400, "", "110", false},
    {"322-sulcredi-cnab240", cobBancoSulcredi, c240, "1234567", "1", false, nullptr, nullptr, "1234567", true},
};

class RemessaDeReferencia : public testing::TestWithParam<Caso> {};

TEST_P(RemessaDeReferencia, ArquivoInteiro)
{
    const Caso &c = GetParam();
    auto b = Boleto(c.Tipo, c.Layout, c.Convenio);
    // The test for null matters: converting a null pointer would give an empty string and wipe the
    // account already set.
    if (c.Conta)
        b->Cedente().SetConta(QString::fromLatin1(c.Conta));
    if (c.Modalidade)
        b->Cedente().SetModalidade(QString::fromLatin1(c.Modalidade));
    b->Cedente().SetCodigoCedente(QString::fromLatin1(c.Codigo));
    if (c.Pix) {
        b->Cedente().PIX().SetTipoChavePIX(tchEmail);
        b->Cedente().PIX().SetChave(QStringLiteral("cobranca@empresa.com.br"));
    }
    // Thirty titles are enough for each condition in Titulos to occur at least twice; the rarest,
    // protest in working days, falls on indexes 8 and 20.
    Titulos(*b, QString::fromLatin1(c.Carteira), 30);
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b->GerarRemessaStream(7, &lBuffer);
    const QByteArray lGerado = lBuffer.data();

    const QString lCaminho = QStringLiteral(ZELNAR_TEST_DATA "/") + QString::fromLatin1(c.Nome) + QStringLiteral(".rem");
    // Only the exact value "1" rewrites the reference. The test then counts as skipped, since
    // nothing was compared and the structure check below did not run.
    if (qEnvironmentVariable("ZELNAR_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(lCaminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lGerado);
        GTEST_SKIP() << "reescrito: " << lCaminho.toStdString();
    }
    QFile f(lCaminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo de referência ausente: " << lCaminho.toStdString();
    // Splitting at the line feed alone leaves the carriage return on each line, and an empty piece
    // after a final break, so differences in line endings show up too.
    const QList<QByteArray> lEsperadas = f.readAll().split('\n');
    const QList<QByteArray> lLinhas = lGerado.split('\n');
    // Must stop the test on a mismatch, because the loop reads both lists with one index.
    ASSERT_EQ(lLinhas.size(), lEsperadas.size());
    for (int i = 0; i < lLinhas.size(); ++i)
        EXPECT_EQ(lLinhas.at(i).toStdString(), lEsperadas.at(i).toStdString()) << "linha " << i + 1;
    // Independent of the stored file, so counters that went wrong are noticed even if the
    // reference was rewritten with them. It is left out where the lot trailer counts only the
    // details.
    if (c.Layout == c240 && !c.LoteSoDetalhes)
        EXPECT_EQ(CnabArquivoTeste::ProblemasEstruturaCnab240(CnabArquivoTeste::LinhasConferidas(lGerado, 240))
                      .join(u'\n')
                      .toStdString(),
                  "");
}

// Uses the same remittance number on each call, so two results from one component differ by what
// was changed in between.
QByteArray Gerar(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(7, &lBuffer);
    return lBuffer.data();
}

// What a file takes once from the assignor is taken again when the assignor changes between
// two remittances of the same component.
TEST(RemessaDeReferencia, CedenteMudadoEntreRemessas)
{
    auto bb = Boleto(cobBancoDoBrasil, c400, "1234567");
    Titulos(*bb, QStringLiteral("17"), 2);
    EXPECT_EQ(Gerar(*bb).split('\n').at(1).mid(3, 14), QByteArray("11222333000181"));
    bb->Cedente().SetCNPJCPF(QStringLiteral("11.444.777/0001-61"));
    bb->Cedente().SetConvenio(QStringLiteral("123456"));
    const QList<QByteArray> lDepois = Gerar(*bb).split('\n');
    EXPECT_EQ(lDepois.at(1).mid(0, 17), QByteArray("10211444777000161"));
    EXPECT_EQ(lDepois.at(1).mid(31, 6), QByteArray("123456")) << "a six-digit agreement writes detail 1";

    auto st = Boleto(cobSantander, c240, "1234567");
    Titulos(*st, QStringLiteral("101"), 2);
    const QByteArray lAntes = Gerar(*st).split('\n').at(2).mid(17, 14);
    st->Cedente().SetAgencia(QStringLiteral("4321"));
    st->Cedente().SetConta(QStringLiteral("13000999"));
    const QByteArray lP = Gerar(*st).split('\n').at(2);
    EXPECT_NE(lP.mid(17, 14), lAntes);
    EXPECT_TRUE(lP.mid(17, 14).startsWith("4321")) << lP.mid(17, 14).toStdString();
    EXPECT_TRUE(lP.mid(17, 14).contains("13000999")) << lP.mid(17, 14).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Componente, RemessaDeReferencia, testing::ValuesIn(kCasos),
                         [](const auto &info) {
                             // Test names accept no dashes, so "001-bb-cnab240" becomes
                             // "001_bb_cnab240". The change is made on a copy, leaving Nome intact
                             // for the file path.
                             std::string n = info.param.Nome;
                             for (char &ch : n)
                                 if (ch == '-')
                                     ch = '_';
                             return n;
                         });

}  // namespace
