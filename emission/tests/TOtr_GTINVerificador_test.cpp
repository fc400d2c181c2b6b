/*
 * Runs product barcodes through the GTIN check against a fake registry and compares the stored
 * verdict, the message returned and the requests that reached the fake. The fixture seeds one
 * product on invoice 10 and points the shared installation settings at the fake; a test then
 * registers answers, adds codes and runs the batch check, which works on database rows, or the
 * product check, which works on rows in memory. Codes settled locally cause no request. STATUS
 * holds the verdict and VALIDADO marks a row as done.
 */
#include <gtest/gtest.h>

#include "BaseEmissao.h"
#include "FakeSefazConsultas.h"
#include "TAbsMemDataSet.h"
#include "TField.h"
#include "emission/TOtr_GTINVerificador.h"
#include "emission/forms/RegistrarFormulariosEmissao.h"
#include "pessoas/TCad_Cadastro.h"
#include "produto/TVerificacaoGtin.h"
#include "uT_InternetStatus.h"

// Barcodes against the GTIN registry of the fake SEFAZ: the verdict of each registry answer
// in the batch check of an invoice and in the product check, and what is decided locally.

namespace {

// The check digit explains the first case: 789100010010 weighted 1, 3, 1, 3 and so on sums to 47,
// so the digit must be 3 and the code ending in 4 gets STATUS 0 without a request. The two checks
// may disagree on one answer: 9497 gives 2 in the batch but 4 for the product, and 9999 gives 1 in
// the batch but leaves the product row untouched (-1).
struct CasoGtin {
    const char *nome;
    const char *codigo;
    int cStat;              // the registry's answer (0: not registered with the fake)
    const char *ncm;        // the registry's NCM
    int statusLote;         // STATUS after the invoice's check
    int statusProduto;      // STATUS after the product check (-1: kept as it was)
    bool consulta;          // the registry is asked
    const char *mensagem;   // a text of the result ("" : nothing to tell)
};

// The product: NCM 6109.10.00, CEST 28.063.00.
const CasoGtin kCasos[] = {
    {"DigitoErradoDecideLocal", "7891000100104", 9490, "61091000", 0, 0, false, ""},
    {"ForaDos789E790FicaValidoSemConsulta", "4006381333931", 9490, "61091000", 1, 1, false, ""},
    {"NcmECestIguais", "7891000100103", 9490, "61091000", 1, 1, true, ""},
    {"NcmDiferenteDiverge", "7891000053508", 9490, "34011190", 2, 2, true, "Divergencia de NCM/CEST"},
    {"Inexistente", "7891234567895", 0, "", 3, 3, true, ""},
    {"SemNcmNoLoteENoProduto", "7901234567891", 9497, "", 2, 4, true, ""},
    {"NaoLiberado", "7895555555555", 9496, "", 4, 4, true, ""},
    {"ErroDoRegistro", "7891111111111", 9999, "", 1, -1, true, "Erro ao Consultar Dados"},
};

void PrintTo(const CasoGtin &c, std::ostream *os) { *os << c.nome; }

class VerificacaoGtin : public BaseEmissao, public testing::WithParamInterface<CasoGtin> {
protected:
    void SetUp() override
    {
        BaseEmissao::SetUp();
        // A fatal failure in the base SetUp does not stop this one by itself, and the statements
        // below need its database.
        if (HasFatalFailure())
            return;
        Certificado(1, 1, QString(), true, QString());
        // The fake's own catalogue, reached through the installation settings, sends the requests
        // to the fake, and the CA file lets its TLS certificate be accepted.
        Escrever(QStringLiteral("gtin.ini"), Fake.CatalogoGtin(QStringLiteral("SP")).toUtf8());
        TInstalacaoSefaz::Atual().IniServicosGTIN = Pasta(QStringLiteral("gtin.ini"));
        TInstalacaoSefaz::Atual().ArquivoCAs = TTestCertificates::Padrao().CAArquivo();
        TInstalacaoSefaz::Atual().PathSchemas = QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
        // Waits are recorded instead of slept, which keeps the tests fast and lets them check the
        // length. The function captures this fixture, so TearDown has to replace it.
        TOtr_GtinProdutoValidador::Esperar() = [this](int pMs) { Esperas << pMs; };
        SetGInternetStatus(true);
        Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, STATUS) values (1, '6109.10.00', 0)"));
        Executar(QStringLiteral("insert into CEST (ID, CODIGO, STATUS) values (1, '2806300', 0)"));
        Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, FK_CLASSIFICACAO_FISCAL, FK_CEST) "
                                "values (1, 'CAMISETA', 1, 1)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID) values (10)"));
        // The batch check gets from the invoice to the codes through this item's product.
        Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, FK_PRODUTO) values (1, 10, 1)"));
    }
    void TearDown() override
    {
        // The hook outlives the fixture, so it must stop pointing at Esperas before the object is
        // destroyed.
        TOtr_GtinProdutoValidador::Esperar() = [](int) {};
        BaseEmissao::TearDown();
    }
    void Codigo(const char *pCodigo, int pValidado = 0)
    {
        // STATUS starts at 9, outside the verdicts 0 to 4, so an unchanged row can be told from a
        // judged one.
        Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS, VALIDADO) "
                                "values (gen_id(GEN_PRODUTO_CODIGO_BARRA, 1), 1, '%1', 9, %2)")
                     .arg(QLatin1String(pCodigo))
                     .arg(pValidado));
    }
    std::unique_ptr<TOtr_GTINProdutoValidadorProduto> Validador(TGtinProdutoPrioridade pPrioridade = GtinPr_SomenteSefaz)
    {
        return std::unique_ptr<TOtr_GTINProdutoValidadorProduto>(TBase::Create<TOtr_GTINProdutoValidadorProduto>(
            nullptr, 1, pPrioridade, GtinPrInc_NaoIncluir, FBase.get(), false));
    }

    // Declared before Fake, which is built on it: members are constructed in this order and
    // destroyed in reverse.
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
    TFakeSefazConsultas Fake{Sefaz, QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/")};
    QList<int> Esperas;
};

} // namespace

TEST_P(VerificacaoGtin, LoteDaNotaEProduto)
{
    const CasoGtin &k = GetParam();
    // A cStat of 0 registers nothing, so the fake answers as for an unknown code.
    if (k.cStat)
        Fake.Produto(QString::fromLatin1(k.codigo), k.cStat, QStringLiteral("CAMISETA BRANCA"),
                     QString::fromLatin1(k.ncm), QStringLiteral("2806300"));
    Codigo(k.codigo);
    auto v = Validador();
    ASSERT_EQ(v->Verificadores(), 1);
    const TResultValidaCadastro r = v->ValidarCadastros(10, GTinV_Nota, QString(), QString(), false);
    EXPECT_EQ(Valor(QStringLiteral("select STATUS from PRODUTO_CODIGO_BARRA")).AsInteger(), k.statusLote);
    // The batch marks the row as validated whatever the verdict, even after a registry error.
    EXPECT_EQ(Valor(QStringLiteral("select VALIDADO from PRODUTO_CODIGO_BARRA")).AsInteger(), 1);
    EXPECT_EQ(Fake.GtinsConsultados(), k.consulta ? QStringList{QString::fromLatin1(k.codigo)} : QStringList());
    EXPECT_EQ(Fake.Problemas(), QStringList());
    EXPECT_EQ(r.PossuiValidacao, *k.mensagem != 0);
    if (*k.mensagem)
        EXPECT_TRUE(r.Validacao.startsWith(QString::fromLatin1(k.mensagem))) << r.Validacao.toStdString();
    else
        EXPECT_TRUE(r.Validacao.isEmpty()) << r.Validacao.toStdString();
    if (k.consulta) {
        // Between 250 and 2,750 ms before each consultation.
        ASSERT_EQ(Esperas.size(), 1);
        EXPECT_GE(Esperas[0], 250);
        EXPECT_LE(Esperas[0], 2750);
    }
    // Validated rows are not asked again.
    const int lAntes = Sefaz.Quantidade();
    // With VALIDADO at 1 the second run finds nothing to do: no message and no further request.
    EXPECT_FALSE(v->ValidarCadastros(10, GTinV_Nota, QString(), QString(), false).PossuiValidacao);
    EXPECT_EQ(Sefaz.Quantidade(), lAntes);

    // The product check, on the rows in memory.
    TAbsMemDataSet d;
    d.FieldDefs().Add(QStringLiteral("CODIGO_BARRA"), ftString, 60);
    d.FieldDefs().Add(QStringLiteral("STATUS"), ftInteger);
    d.FieldDefs().Add(QStringLiteral("VALIDADO"), ftInteger);
    d.CreateDataSet();
    // The values follow the order of the field definitions: code, STATUS 9, VALIDADO 0.
    d.AppendRecord({Variant(QString::fromLatin1(k.codigo)), Variant(9), Variant(0)});
    const TResultValidaCadastro p = v->ValidarCadastroProduto(&d, QStringLiteral("6109.10.00"), QStringLiteral("2806300"),
                                                              false);
    d.First();
    // For -1 the row must keep the 9 and 0 it was appended with, so it still counts as not
    // validated.
    EXPECT_EQ(d.FieldByName(QStringLiteral("STATUS"))->AsInteger(), k.statusProduto < 0 ? 9 : k.statusProduto);
    EXPECT_EQ(d.FieldByName(QStringLiteral("VALIDADO"))->AsInteger(), k.statusProduto < 0 ? 0 : 1);
    EXPECT_EQ(p.PossuiValidacao, *k.mensagem != 0);
}

INSTANTIATE_TEST_SUITE_P(Codigos, VerificacaoGtin, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Several divergences: one block per code, in row order, separated by a blank line.
TEST_F(VerificacaoGtin, DivergenciasEmBlocosSemInternetNadaEPrioridades)
{
    Fake.Produto(QStringLiteral("7891000053508"), 9490, QStringLiteral("A"), QStringLiteral("34011190"), QString());
    Fake.Produto(QStringLiteral("7891000100103"), 9490, QStringLiteral("B"), QStringLiteral("22021000"), QString());
    Codigo("7891000053508");
    Codigo("7891000100103");
    auto v = Validador();
    // Offline, the check returns its message without validating a row, so both codes are still
    // pending for the second run.
    SetGInternetStatus(false);
    TResultValidaCadastro r = v->ValidarCadastros(10, GTinV_Nota, QString(), QString(), false);
    EXPECT_EQ(r.Validacao, QString::fromUtf8(TOtr_GtinProdutoValidador::kSemInternet));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CODIGO_BARRA where VALIDADO = 1")).AsInteger(), 0);
    EXPECT_EQ(Sefaz.Quantidade(), 0);
    SetGInternetStatus(true);
    r = v->ValidarCadastros(10, GTinV_Nota, QString(), QString(), false);
    EXPECT_EQ(r.Validacao, QStringLiteral("Divergencia de NCM/CEST\r\nCodigo de Barra :7891000053508 / NCM :34011190  / "
                                          "CEST :\r\n\r\nDivergencia de NCM/CEST\r\nCodigo de Barra :7891000100103 / "
                                          "NCM :22021000  / CEST :"));
    // Neither "Não validar" nor "Somente Gs1" (no GS1 source exists) asks anything.
    for (TGtinProdutoPrioridade p : {GTinPr_NaoConsultar, GtinPr_SomenteGS1}) {
        auto n = Validador(p);
        EXPECT_EQ(n->Verificadores(), 0);
        EXPECT_FALSE(n->ValidarCadastros(10, GTinV_Nota, QString(), QString(), true).PossuiValidacao);
    }
    // Still the two requests of the online run, one per code.
    EXPECT_EQ(Sefaz.Quantidade(), 2);
}

// The product screen's check, as the start path registers it: every row again, the text to show.
TEST_F(VerificacaoGtin, VerificacaoDaTelaDeProduto)
{
    RegistrarFormulariosEmissao();
    ASSERT_TRUE(bool(TVerificacaoGtin::Verificar()));
    Fake.Produto(QStringLiteral("7891000053508"), 9490, QStringLiteral("A"), QStringLiteral("34011190"),
                 QStringLiteral("2806300"));
    TAbsMemDataSet d;
    d.FieldDefs().Add(QStringLiteral("CODIGO_BARRA"), ftString, 60);
    d.FieldDefs().Add(QStringLiteral("STATUS"), ftInteger);
    d.FieldDefs().Add(QStringLiteral("VALIDADO"), ftInteger);
    d.CreateDataSet();
    // The row starts as validated with STATUS 1, yet it is asked again and ends at 2.
    d.AppendRecord({Variant(QStringLiteral("7891000053508")), Variant(1), Variant(1)});
    EXPECT_EQ(TVerificacaoGtin::Verificar()(&d, QStringLiteral("6109.10.00"), QStringLiteral("2806300"), true),
              QStringLiteral("Divergencia de NCM/CEST\r\nCodigo de Barra :7891000053508 / NCM :34011190  / CEST :2806300"));
    d.First();
    EXPECT_EQ(d.FieldByName(QStringLiteral("STATUS"))->AsInteger(), 2);
    // Both callbacks are static, so they are emptied here lest a later test find the registered
    // ones.
    TVerificacaoGtin::Verificar() = {};
    TCad_Cadastro::ConsultaSefaz() = {};
}
