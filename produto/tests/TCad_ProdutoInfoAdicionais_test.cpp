/*
 * Checks the row of additional information a product carries: its starting values, the dimensions
 * that feed the product's CUBAGEM, the texts and codes refused at save, and the clashes with rows
 * of other products. The fixture leaves both the product and the row in insertion, so a test types
 * into fields, calls Salvar and compares the message it returns with kSemErro or with a refusal.
 * Rival rows are planted by direct SQL and results are read back the same way. Two switches on the
 * row, one moving a repeated code and one skipping the code checks, change what a save does.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "produto/TCad_ProdutoInfoAdicionais.h"

namespace {

// A std::string because Salvar returns one; results of Mensagem are QStrings and are converted
// before they are compared with it.
const std::string kSemErro = "<sem erro>";

// A new product with its row of additional information being typed.
class InfoAdicionais : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        info = TBase::Create<TCad_ProdutoInfoAdicionais>(p.get());
        // This combo's code is the one typed by the case codigo_de_combo_recusado. Its check digit
        // is right, so only the clash with the combo can refuse it.
        Executar(QStringLiteral("insert into PRODUTO_COMBO (ID, DESCRICAO, CODIGO_COMBO) values (1, 'KIT', '7891000315507')"));
        Novo();
        info->Incluir();
    }
    TField *I(const char *c) { return info->Campo(QLatin1String(c)); }
    TCad_ProdutoInfoAdicionais *info = nullptr;
};

TEST_F(InfoAdicionais, LinhaNovaComNumerosZeradosENaListaDeFeeds)
{
    for (const char *c : {"COMPRIMENTO", "LARGURA", "ALTURA", "COMP_PROGRESSIVA", "LARG_PROGRESSIVA", "ALT_PROGRESSIVA",
                          "QUANTIDADE_MINIMA", "FATOR_SUB_SALDO_FIN_ECOMMERCE", "FATOR_SUB_SALDO_FIN_MARKETPLACE"}) {
        // Null is checked apart from the value, so that the zero has to be stored in the field and
        // not merely read from an empty one.
        EXPECT_FALSE(I(c)->IsNull()) << c;
        EXPECT_EQ(I(c)->AsFloat(), 0) << c;
    }
    EXPECT_EQ(I("LIST_IN_FEEDS")->AsString(), QStringLiteral("S"));
    EXPECT_TRUE(I("URL_AMIGAVEL")->IsNull());
    EXPECT_TRUE(I("CODIGO_BARRA")->IsNull());
}

TEST_F(InfoAdicionais, DimensoesDaoACubagemDoProduto)
{
    // Each dimension starts at 0, so there is no full set until ALTURA is typed; then 2 x 3 x 4
    // gives 24.
    I("COMPRIMENTO")->SetAsFloat(2);
    I("LARGURA")->SetAsFloat(3);
    I("ALTURA")->SetAsFloat(4);
    EXPECT_EQ(P("CUBAGEM")->AsFloat(), 24);
    // One dimension at 0: the last cubage stays.
    I("ALTURA")->SetAsFloat(0);
    // 2 x 3 x 0 would be 0, but a set with a zero in it does not overwrite the product's value.
    EXPECT_EQ(P("CUBAGEM")->AsFloat(), 24);
    // An emptied number and every other empty one of the list become 0.
    I("LARGURA")->Clear();
    I("QUANTIDADE_MINIMA")->SetAsString(QString());
    EXPECT_FALSE(I("LARGURA")->IsNull());
    EXPECT_EQ(I("QUANTIDADE_MINIMA")->AsFloat(), 0);
    // LARGURA and ALTURA are both 0 by now, and the product is still saved with the cubage of 24
    // worked out earlier.
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO P join PRODUTO_INFO_ADICIONAIS I on I.FK_PRODUTO = P.ID "
                                   "where P.CUBAGEM = 24 and I.COMPRIMENTO = 2"))
                  .AsInteger(),
              1);
}

// One field typed into an otherwise acceptable row, and the message the save must give. The value
// is always text, even for a numeric field.
struct CasoRecusa {
    const char *nome;
    const char *campo;
    QString valor;
    const char *mensagem;  // nullptr: accepted
};
inline void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}
// WithParamInterface adds only the parameter. The fixture already descends from testing::Test, and
// TestWithParam would bring in a second copy of that base.
class RecusasInfo : public InfoAdicionais, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusasInfo, AoGravar)
{
    const CasoRecusa &c = GetParam();
    I(c.campo)->SetAsString(c.valor);
    const std::string lMensagem = Salvar();
    // An accepted case must leave exactly one row in the table and ends here; the checks below
    // hold for refusals only.
    if (!c.mensagem) {
        EXPECT_EQ(lMensagem, kSemErro);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_INFO_ADICIONAIS")).AsInteger(), 1);
        return;
    }
    EXPECT_EQ(lMensagem, c.mensagem);
    // A refused save writes neither the product nor its row.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_INFO_ADICIONAIS")).AsInteger(), 0);
    // Looked up by the description the new product carries, which shows that the row's refusal
    // stopped its owner from being written too.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO where DESCRICAO = 'CABO USB'")).AsInteger(), 0);
}

// Limits are tried on both sides: 255 letters plus two trailing blanks pass, so the blanks do not
// count, and 256 letters fail. Each image of the description is examined, so a local one after an
// online one is still found, and a tag that never closes counts as local. Eight zeros satisfy the
// check digit sum and therefore need a rule of their own. In 7891000315501 the weighted sum of the
// first twelve digits is 73, which asks for a final 7, not 1. The text "-0,5" uses a decimal
// comma.
const CasoRecusa kRecusas[] = {
    {"meta_descricao_255_aceita", "META_DESCRICAO", QString(255, QLatin1Char('a')) + QStringLiteral("  "), nullptr},
    {"meta_descricao_256_recusada", "META_DESCRICAO", QString(256, QLatin1Char('a')),
     "Não é permitido mais que 255 caracteres neste campo!"},
    {"meta_palavra_chave_256_recusada", "META_PALAVRA_CHAVE", QString(256, QLatin1Char('a')),
     "Não é permitido mais que 255 caracteres neste campo!"},
    {"imagem_local_recusada", "DESCRICAO_COMPLETA", QStringLiteral("<p>x</p><img src=\"C:\\fotos\\a.png\">"),
     "Há uma imagem local na Descrição Completa (aba eZelnar).\rPor favor altere para uma imagem online."},
    {"imagem_sem_fim_de_tag_recusada", "DESCRICAO_COMPLETA", QStringLiteral("<img src=\"https://a/b.png\""),
     "Há uma imagem local na Descrição Completa (aba eZelnar).\rPor favor altere para uma imagem online."},
    {"segunda_imagem_local_recusada", "DESCRICAO_COMPLETA",
     QStringLiteral("<img src=\"https://a/b.png\"><img src=\"/tmp/b.png\">"),
     "Há uma imagem local na Descrição Completa (aba eZelnar).\rPor favor altere para uma imagem online."},
    {"imagem_https_aceita", "DESCRICAO_COMPLETA", QStringLiteral("<img src=\"https://loja/a.png\">"), nullptr},
    {"sem_imagem_aceita", "DESCRICAO_COMPLETA", QStringLiteral("<b>cabo</b>"), nullptr},
    {"codigo_de_zeros_recusado", "CODIGO_BARRA", QStringLiteral("00000000"),
     "O campo GTIN/EAN/UPC não pode ser uma sequência de Zeros (0)!"},
    {"codigo_com_digito_errado_recusado", "CODIGO_BARRA", QStringLiteral("7891000315501"),
     "O campo GTIN/EAN/UPC não está em nenhum padrão aceito"},
    {"codigo_de_combo_recusado", "CODIGO_BARRA", QStringLiteral("7891000315507"),
     "O campo GTIN/EAN/UPC do produto não pode ser igual ao código de um Combo cadastrado!"},
    {"codigo_valido_aceito", "CODIGO_BARRA", QStringLiteral("96385074"), nullptr},
    {"codigo_em_branco_vira_nulo", "CODIGO_BARRA", QStringLiteral("   "), nullptr},
    {"comprimento_negativo_recusado", "COMPRIMENTO", QStringLiteral("-1"), "Comprimento não pode ser negativo !"},
    {"altura_progressiva_negativa_recusada", "ALT_PROGRESSIVA", QStringLiteral("-0,5"),
     "Altura Progressiva não pode ser negativa !"},
};
INSTANTIATE_TEST_SUITE_P(InfoAdicionais, RecusasInfo, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(InfoAdicionais, ProdutoInativoAceitaCodigoComDigitoErrado)
{
    // The same code is refused in the table of cases above; with this status the wrong check digit
    // no longer stops the save.
    P("STATUS")->SetAsInteger(1);
    I("CODIGO_BARRA")->SetAsString(QStringLiteral("7891000315501"));
    EXPECT_EQ(Salvar(), kSemErro);
}

// Another product's row already holds the code or the friendly URL.
TEST_F(InfoAdicionais, CodigoEUrlDeOutroProduto)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (900, 'OUTRO')"));
    Executar(QStringLiteral("insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, CODIGO_BARRA, URL_AMIGAVEL) "
                            "values (900, 900, '96385074', 'cabo-usb')"));
    // A stored empty URL gives the last save of this test something equal to its own, so it passes
    // because empties are ignored and not for want of a match.
    Executar(QStringLiteral("insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, URL_AMIGAVEL) values (901, 900, '')"));
    // Rows planted by hand use IDs 900 and 901; restarting the sequence at 1000 keeps generated
    // IDs away from them.
    Executar(QStringLiteral("alter sequence GEN_PRODUTO_INFO_ADICIONAIS restart with 1000"));
    I("CODIGO_BARRA")->SetAsString(QStringLiteral("96385074"));
    EXPECT_EQ(Salvar(), "Este Campo GTIN/EAN/UPC ja existe, por favor tente outro!");
    // A refused save leaves the row open for typing, so the test clears one clash and moves on to
    // the next without starting again.
    I("CODIGO_BARRA")->Clear();
    I("URL_AMIGAVEL")->SetAsString(QStringLiteral("cabo-usb"));
    EXPECT_EQ(Salvar(), "URL amigável já existente, insira outra !");
    // Empty URLs never clash.
    I("URL_AMIGAVEL")->SetAsString(QString());
    EXPECT_EQ(Salvar(), kSemErro);
}

// Where codes are handed out again (the grade items grid), the code moves and the
// other row loses it in the same save.
TEST_F(InfoAdicionais, CodigoRepetidoMudaDeLinhaQuandoPedido)
{
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO) values (900, 'OUTRO')"));
    Executar(QStringLiteral("insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, CODIGO_BARRA) values (900, 900, '96385074')"));
    Executar(QStringLiteral("alter sequence GEN_PRODUTO_INFO_ADICIONAIS restart with 1000"));
    // The switch belongs to this row object and has to be set before the save that meets the
    // repeated code.
    info->SetMoverCodigoRepetido(true);
    I("CODIGO_BARRA")->SetAsString(QStringLiteral("96385074"));
    ASSERT_EQ(Salvar(), kSemErro);
    // Row 900 remains and only its code is emptied, so the single match counted next is the new
    // product's row.
    EXPECT_EQ(Valor(QStringLiteral("select CODIGO_BARRA from PRODUTO_INFO_ADICIONAIS where ID = 900")).AsString(), QString());
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_INFO_ADICIONAIS where CODIGO_BARRA = '96385074'")).AsInteger(),
              1);
}

TEST_F(InfoAdicionais, SemValidarCodigoNadaDoCodigoEhConferido)
{
    // Eight zeros are refused in the table of cases, so a save without error shows that the whole
    // check was skipped.
    info->SetValidarCodBarras(false);
    I("CODIGO_BARRA")->SetAsString(QStringLiteral("00000000"));
    EXPECT_EQ(Salvar(), kSemErro);
}

// Rows stored before the dimensions existed hold nulls: they read as 0 and save.
TEST_F(InfoAdicionais, DimensaoNulaLidaDoBancoNaoEhRecusada)
{
    // SetUp left the row and the product in insertion; both are cancelled, the row first, before
    // the stored product is read.
    info->Cancelar();
    p->Cancelar();
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS) values (900, 'ANTIGO', 1, 0)"));
    Executar(QStringLiteral("insert into PRODUTO_INFO_ADICIONAIS (ID, FK_PRODUTO, COMPRIMENTO, ALTURA, DESCRICAO_EZELNAR) "
                            "values (900, 900, null, null, 'A')"));
    p->LoadFromDBChildrens({Variant(900)});
    // Fatal, because the edit below needs a current row.
    ASSERT_EQ(info->DtSet()->RecordCount(), 1);
    info->Editar();
    // Only this text is changed, so the null dimensions reach the save checks just as they were
    // read.
    I("DESCRICAO_EZELNAR")->SetAsString(QStringLiteral("B"));
    // The row is posted and written by itself: the product was cancelled and has nothing of its
    // own to save.
    EXPECT_EQ(Mensagem([this] {
                  info->Gravar();
                  info->SendToDB();
              }).toStdString(),
              kSemErro);
}

}  // namespace
