/*
 * Checks the barcodes of a product: how a typed code is classified, how in-store codes are
 * generated, which codes stop the product from being saved, and when the product's own ID is
 * stored as a barcode. Tests start a product with Novo, put a code in cb by typing or by
 * generating it, and, where storage matters, call Salvar and count rows in the database. Rows that
 * a case must collide with are inserted by SQL first.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"

namespace {

const std::string kSemErro = "<sem erro>";

class CodigoBarra : public BaseCadastroProduto {
public:
    TField *B(const char *c) { return cb->Campo(QLatin1String(c)); }
    // Leaves the new row open without posting it. Assigning the code already sets its status, so
    // tests can read STATUS straight away.
    void Digitar(const QString &pCodigo)
    {
        cb->Incluir();
        B("CODIGO_BARRA")->SetAsString(pCodigo);
    }
    // Counts rows in the database, so a code still waiting in cb does not show up here.
    int Barras(const QString &pCodigo)
    {
        return Valor(QStringLiteral("select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '%1'").arg(pCodigo))
            .AsInteger();
    }
};

struct CasoGtin {
    const char *nome;
    QString codigo;
    int status;
};
class StatusGtin : public CodigoBarra, public testing::WithParamInterface<CasoGtin> {};

TEST_P(StatusGtin, ClassificaOCodigoDigitado)
{
    Novo();
    Digitar(GetParam().codigo);
    EXPECT_EQ(B("STATUS")->AsInteger(), GetParam().status);
    // Having a good check digit does not mark the code as validated; that flag stays 0 in these
    // cases.
    EXPECT_EQ(B("VALIDADO")->AsInteger(), 0);
}

// Status 1 needs both an accepted prefix and the right check digit: 7891000315507 gets it, while a
// code starting with 2 gets 0 even with its digit correct. The wrong digit is made by adding 1 to
// the right one, 7 to 8, with the remainder by 10 keeping it a single digit. An EAN-8 can also get
// 1, but ten digits cannot.
const CasoGtin kGtins[] = {
    {"gs1_789_digito_certo", TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("789100031550")), 1},
    {"comeca_com_2_digito_certo", TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("200000000001")), 0},
    {"digito_errado", QStringLiteral("7891000315500").left(12) +
                          QString::number((TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("789100031550"))
                                               .right(1)
                                               .toInt() +
                                           1) %
                                          10),
     0},
    {"dez_digitos", QStringLiteral("7891000315"), 0},
    {"ean8", QStringLiteral("96385074"), 1},
};
INSTANTIATE_TEST_SUITE_P(CodigoBarra, StatusGtin, testing::ValuesIn(kGtins),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CodigoBarra, DigitoVerificadorDoCodigoDeLoja)
{
    // Digits are weighed 1, 3, 1, 3 from the left. Here the sum is 2, and 8 more reach the next
    // multiple of ten.
    EXPECT_EQ(TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("200000000000")), QStringLiteral("2000000000008"));
    EXPECT_EQ(TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("789100031550")).size(), 13);
}

TEST_F(CodigoBarra, CodigoDeLojaVemDoGeradorEPulaOsJaCadastrados)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (1000, 'OUTRO')"));
    Executar(QStringLiteral(
        "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 1000, '2000000000008')"));
    // The next number is 200000000000, whose full code 2000000000008 was just given to product
    // 1000. The generator must therefore be asked again, and 200000000001 gives 2000000000015.
    Executar(QStringLiteral("alter sequence GEN_CODIGO_BARRAS restart with 199999999999"));
    Novo();
    cb->InsereCodigodeBarras();
    EXPECT_EQ(B("CODIGO_BARRA")->AsString(),
              TCad_ProdutoCodigoBarra::CalculaDigitoEan13(QStringLiteral("200000000001")));
    // In-store codes are never GTINs.
    EXPECT_EQ(B("STATUS")->AsInteger(), 0);
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Barras(B("CODIGO_BARRA")->AsString()), 1);
}

TEST_F(CodigoBarra, BaseNovaDaCodigosDeLojaDeDozeDigitos)
{
    Novo();
    cb->InsereCodigodeBarras();
    EXPECT_EQ(B("CODIGO_BARRA")->AsString(), QStringLiteral("2000000000008"));
}

TEST_F(CodigoBarra, GeradorForaDeDozeDigitosEhRecusado)
{
    // Restarted at 0 the generator gives 1: no 12 digits to weigh, no made-up EAN-13.
    Executar(QStringLiteral("alter sequence GEN_CODIGO_BARRAS restart with 0"));
    Novo();
    EXPECT_EQ(Mensagem([this] { cb->InsereCodigodeBarras(); }).toStdString(),
              "O gerador de códigos de barras (GEN_CODIGO_BARRAS) deve fornecer números de 12 dígitos!");
}

TEST_F(CodigoBarra, QuebraDeLinhaColadaNaoEhGravada)
{
    Novo();
    // The line break is dropped when the code is assigned, since the field is read back before any
    // save.
    Digitar(QStringLiteral("7891000315507\r\n"));
    EXPECT_EQ(B("CODIGO_BARRA")->AsString(), QStringLiteral("7891000315507"));
}

struct CasoBarraRecusada {
    const char *nome;
    QString codigo;
    const char *mensagem;
};
class BarraRecusada : public CodigoBarra, public testing::WithParamInterface<CasoBarraRecusada> {};

TEST_P(BarraRecusada, RecusadaNadaEhGravado)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (1000, 'OUTRO')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 1000, '555')"));
    Executar(QStringLiteral("insert into PRODUTO_COMBO (ID, DESCRICAO, CODIGO_COMBO) values (1, 'COMBO', '777')"));
    // Counted after the other product is inserted, so only the product being saved can change the
    // total.
    const int lAntes = Produtos();
    Novo();
    Digitar(GetParam().codigo);
    const bool lAceita = std::string(GetParam().mensagem) == kSemErro;
    EXPECT_EQ(Salvar(), std::string(GetParam().mensagem));
    EXPECT_EQ(Produtos(), lAntes + (lAceita ? 1 : 0));
}

// Spaces alone count as blank. 555 collides with the other product's barcode and 777 with the
// combo's code. Seven zeros are refused, yet a single other digit, as in 0000001, is enough for
// the code to be saved.
const CasoBarraRecusada kBarrasRecusadas[] = {
    {"em_branco", QStringLiteral("   "), "Código de Barras obrigatoriamente tem que estar preenchido"},
    {"repetida", QStringLiteral("555"), "Este codigo de barras ja existe, por favor tente outro!"},
    {"codigo_de_combo", QStringLiteral("777"),
     "O codigo de barras do produto não pode ser igual ao código de um Combo cadastrado!"},
    {"sete_zeros", QStringLiteral("0000000"), "O Código de Barras não pode ser uma sequência de Zeros (0)!"},
    {"seis_zeros_e_um", QStringLiteral("0000001"), "<sem erro>"},
};
INSTANTIATE_TEST_SUITE_P(CodigoBarra, BarraRecusada, testing::ValuesIn(kBarrasRecusadas),
                         [](const auto &info) { return std::string(info.param.nome); });

// barrasDoId is how many stored barcodes equal the product's ID, read as text.
struct CasoIgualId {
    const char *nome;
    int tipo;
    const char *parametro;  // CODBARRAS_IGUAL_ID
    bool comBarra;
    bool permite;          // CadastraCodigoIgualID
    int barrasDoId;
};
class BarraIgualAoId : public CodigoBarra, public testing::WithParamInterface<CasoIgualId> {};

TEST_P(BarraIgualAoId, AoGravar)
{
    Executar(QStringLiteral("update PARAMETROS set CODBARRAS_IGUAL_ID = '%1'").arg(QLatin1String(GetParam().parametro)));
    cb->SetCadastraCodigoIgualID(GetParam().permite);
    Novo();
    P("TIPO")->SetAsInteger(GetParam().tipo);
    if (GetParam().comBarra)
        Digitar(QStringLiteral("7891000315507"));
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '%1'")
                        .arg(P("ID")->AsInteger()))
                  .AsInteger(),
              GetParam().barrasDoId);
}

// A product without a barcode gets its ID as one even when the parameter is "N". A product that
// has a barcode gets the extra one only with "S", and type 15 does not get it even then. With
// permite false nothing is added, although the parameter is "S" and there is no barcode.
const CasoIgualId kIgualId[] = {
    {"sem_barra_sempre", 0, "N", false, true, 1},
    {"com_barra_e_parametro", 0, "S", true, true, 1},
    {"com_barra_sem_parametro", 0, "N", true, true, 0},
    {"ingrediente_com_barra", 15, "S", true, true, 0},
    {"desligado", 0, "S", false, false, 0},
};
INSTANTIATE_TEST_SUITE_P(CodigoBarra, BarraIgualAoId, testing::ValuesIn(kIgualId),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CodigoBarra, TextosDoStatus)
{
    Novo();
    Digitar(QStringLiteral("7891000315507"));
    // The typed code has already been given status 1, so the 3 read below can only come from this
    // text.
    B("STATUS")->SetText(QStringLiteral("Válido não cadastrado no CCG"));
    EXPECT_EQ(B("STATUS")->AsInteger(), 3);
    EXPECT_EQ(B("VALIDADO")->DisplayText(), QStringLiteral("Não"));
    // As the text matches neither option, the field takes -1 instead of keeping its earlier value.
    B("VALIDADO")->SetText(QStringLiteral("Talvez"));
    EXPECT_EQ(B("VALIDADO")->AsInteger(), -1);
}

}  // namespace
