/*
 * Runs IncluirDadosProduto on a canned registry answer, then checks the product, its bar code and
 * the brand, group and subgroup tables. TValidadorFixo replaces the step that supplies the
 * verifier, so the validator works with a TVerificadorFixo that answers from memory. Queries are
 * counted in a static because the tests never hold the verifier itself; each test must zero it
 * first. The last test covers the refusal when the internet status is off.
 */
#include <gtest/gtest.h>

#include "TField.h"
#include "emission/TOtr_GTINVerificador.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/tests/BaseCadastroProduto.h"
#include "uT_InternetStatus.h"

// A new product filled from one registry answer, as the setting says: not at all, with its
// brand, group and subgroup created, or with them only noted in the observation.

namespace {

class TVerificadorFixo : public TOtr_GTINVerificador {
public:
    using TOtr_GTINVerificador::TOtr_GTINVerificador;
    // Both set-up steps do nothing, so the canned answer needs no company configuration.
    void ConfigurarEmpresa(qint32) override {}
    void ConfigurarTodasEmpresas() override {}
    TGtinRecord Consultar(const QString &) override
    {
        ++Consultas;
        return Resposta;
    }
    TGtinRecord Resposta;
    static inline int Consultas = 0;
};

class TValidadorFixo : public TOtr_GTINProdutoValidadorProduto {
public:
    using TOtr_GTINProdutoValidadorProduto::TOtr_GTINProdutoValidadorProduto;
    TGtinRecord Resposta;

protected:
    // Each call makes a new verifier and copies the answer as it is at that moment, so Resposta
    // has to be filled on the validator before IncluirDadosProduto runs.
    TOtr_GTINVerificador *VerificadorDoCadastro() override
    {
        auto *v = TBase::Create<TVerificadorFixo>(nullptr);
        v->Resposta = Resposta;
        return v;
    }
};

struct CasoInclusao {
    const char *nome;
    TGtinProdutoIncluir incluir;
    const char *descricao;
    const char *observacao;
    int marcas, grupos, subgrupos;  // rows afterwards
    bool comMarca;                  // FK_PRODUTO_MARCA set
};

// Texts are expected trimmed and in capitals. The answer carries a group but no subgroup, and the
// subgroup is expected to take the group's name, VESTUARIO, both as a row and in the note.
const CasoInclusao kCasos[] = {
    {"NaoInserirNadaMuda", GtinPrInc_NaoIncluir, "DIGITADA", "", 0, 0, 0, false},
    {"InserirECadastrar", GtinPrInc_IncluirCadastrar, "CAMISETA BRANCA ALGODAO", "", 1, 1, 1, true},
    {"InserirSemCadastrarAnota", GtinPrInc_IncluirNaoCadastrar, "CAMISETA BRANCA ALGODAO",
     "MARCA: MARCA NOVA\r\nGRUPO: VESTUARIO\r\nSUBGRUPO: VESTUARIO", 0, 0, 0, false},
};

void PrintTo(const CasoInclusao &c, std::ostream *os) { *os << c.nome; }

class InclusaoPeloGtin : public BaseCadastroProduto, public testing::WithParamInterface<CasoInclusao> {};

} // namespace

TEST_P(InclusaoPeloGtin, ConformeAConfiguracao)
{
    const CasoInclusao &k = GetParam();
    SetGInternetStatus(true);
    // The answer brings codes, not keys: 61091000 and 2806300 must be found in these two rows for
    // the product to get the key 1 in each field.
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, STATUS) values (1, '61091000', 0)"));
    Executar(QStringLiteral("insert into CEST (ID, CODIGO, STATUS) values (1, '2806300', 0)"));
    std::unique_ptr<TValidadorFixo> v(
        TBase::Create<TValidadorFixo>(nullptr, 1, GTinPr_NaoConsultar, k.incluir, FBase.get(), false));
    v->Resposta.Resultado = Gtin_Valido;
    // Two leading spaces and 200 trailing ones around a 23-character text: the padding must be
    // gone from the stored description.
    v->Resposta.Descricao = QStringLiteral("  camiseta branca algodao") + QString(200, QLatin1Char(' '));
    v->Resposta.NCM = QStringLiteral("61091000");
    v->Resposta.CEST = QStringLiteral("2806300");
    v->Resposta.Marca = QStringLiteral("Marca Nova");
    v->Resposta.GrupoDescricao = QStringLiteral("Vestuario");
    v->Resposta.PesoBruto = 0.25;
    TVerificadorFixo::Consultas = 0;
    p->Incluir();
    p->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("DIGITADA"));
    cb->Incluir();
    cb->Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(QStringLiteral("7891000100103"));
    // Read before the call so that the case that changes nothing has a value to compare with.
    const int lStatusAntes = cb->Campo(QStringLiteral("STATUS"))->AsInteger();
    const TResultValidaCadastro r = v->IncluirDadosProduto(p.get(), cb);
    EXPECT_FALSE(r.PossuiValidacao) << r.Validacao.toStdString();
    EXPECT_EQ(p->Campo(QStringLiteral("DESCRICAO"))->AsString(), QString::fromLatin1(k.descricao));
    EXPECT_EQ(p->Campo(QStringLiteral("OBSERVACAO"))->AsString(), QString::fromLatin1(k.observacao));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_MARCA where DESCRICAO = 'MARCA NOVA'")).AsInteger(),
              k.marcas);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_GRUPO where DESCRICAO = 'VESTUARIO'")).AsInteger(),
              k.grupos);
    // The join counts only subgroups tied to an existing group; one saved without its group would
    // give 0.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_SUBGRUPO s join PRODUTO_GRUPO g on g.ID = "
                                   "s.FK_PRODUTO_GRUPO where s.DESCRICAO = 'VESTUARIO'"))
                  .AsInteger(),
              k.subgrupos);
    EXPECT_EQ(!p->Campo(QStringLiteral("FK_PRODUTO_MARCA"))->IsNull(), k.comMarca);
    // With this setting the registry is not even asked, so the checks on filled fields below do
    // not apply.
    if (k.incluir == GtinPrInc_NaoIncluir) {
        EXPECT_EQ(TVerificadorFixo::Consultas, 0);
        EXPECT_EQ(cb->Campo(QStringLiteral("STATUS"))->AsInteger(), lStatusAntes);
        return;
    }
    EXPECT_EQ(p->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->AsInteger(), 1);
    EXPECT_EQ(p->Campo(QStringLiteral("FK_CEST"))->AsInteger(), 1);
    EXPECT_DOUBLE_EQ(p->Campo(QStringLiteral("PESO_BRUTO"))->AsFloat(), 0.25);
    EXPECT_EQ(cb->Campo(QStringLiteral("VALIDADO"))->AsInteger(), 1);
    // One query must be enough for all the fields, the brand and the group.
    EXPECT_EQ(TVerificadorFixo::Consultas, 1);
}

INSTANTIATE_TEST_SUITE_P(Configuracoes, InclusaoPeloGtin, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Off line, the registry is not asked and the operator is told why.
TEST_F(BaseCadastroProduto, InclusaoPeloGtinSemInternet)
{
    SetGInternetStatus(false);
    // The setting used here would normally ask and create rows, so a count of 0 can be put down to
    // the internet status alone.
    std::unique_ptr<TValidadorFixo> v(TBase::Create<TValidadorFixo>(nullptr, 1, GTinPr_NaoConsultar,
                                                                    GtinPrInc_IncluirCadastrar, FBase.get(), false));
    p->Incluir();
    cb->Incluir();
    cb->Campo(QStringLiteral("CODIGO_BARRA"))->SetAsString(QStringLiteral("7891000100103"));
    TVerificadorFixo::Consultas = 0;
    const TResultValidaCadastro r = v->IncluirDadosProduto(p.get(), cb);
    // The status is process-wide, so it is turned back on straight after the call for the tests
    // that follow.
    SetGInternetStatus(true);
    EXPECT_TRUE(r.PossuiValidacao);
    EXPECT_EQ(r.Validacao, QString::fromUtf8(TOtr_GtinProdutoValidador::kSemInternet));
    EXPECT_EQ(TVerificadorFixo::Consultas, 0);
}
