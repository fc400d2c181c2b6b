/*
 * Checks the functions of TextosChave one table row at a time: each takes a key as a Variant and
 * must give the expected text, or an empty one when the key has no match. The fixture inserts the
 * rows that the keys point to, and the single parameterized test calls the function held in the
 * case.
 */
#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "BaseConsulta.h"
#include "TAbsDataBase.h"
#include "consulta/TTextosChave.h"

// The text beside a key typed into a look-up box: the row's name, or nothing, so the
// screen clears the key.

namespace {

using TTexto = QString (*)(const Variant &);

// One call and its answer. The name becomes the suffix of the test's name, so it must be unique
// and made of letters, digits and underscores only.
struct Caso {
    const char *nome;
    TTexto texto;
    Variant chave;
    const char *esperado;
};

// Keys 10 and 20 are each tried on both sides: 10 is a company and not a client, 20 the reverse,
// so a function bound to one role must answer nothing for the other. In "2O" the last character is
// the letter O, which makes the key no number.
const Caso kCasos[] = {
    {"empresa_pelo_codigo", TextosChave::Empresa, Variant(10), "LOJA"},
    {"empresa_pelo_texto_com_brancos", TextosChave::Empresa, Variant(S(" 10 ")), "LOJA"},
    {"parte_que_nao_e_empresa", TextosChave::Empresa, Variant(20), ""},
    {"fantasia_de_qualquer_parte", TextosChave::Fantasia, Variant(20), "ZECA"},
    {"razao_social", TextosChave::RazaoSocial, Variant(20), "JOSE DA SILVA"},
    {"codigo_inexistente", TextosChave::RazaoSocial, Variant(99), ""},
    {"chave_que_nao_e_numero", TextosChave::RazaoSocial, Variant(S("2O")), ""},
    {"chave_vazia", TextosChave::RazaoSocial, Variant(S("")), ""},
    {"chave_nula", TextosChave::RazaoSocial, Variant::Null(), ""},
    {"cliente", TextosChave::Cliente, Variant(20), "JOSE DA SILVA"},
    {"parte_que_nao_e_cliente", TextosChave::Cliente, Variant(10), ""},
    {"nome_do_cliente", TextosChave::ClienteNome, Variant(20), "ZECA"},
    {"nome_de_quem_nao_e_cliente", TextosChave::ClienteNome, Variant(10), ""},
    {"tabela_de_preco", TextosChave::TabelaPreco, Variant(8), "ATACADO"},
    {"situacao_do_pedido", TextosChave::SituacaoPedido, Variant(4), "AGUARDANDO ENTREGA"},
    {"razao_social_da_empresa", TextosChave::EmpresaRazaoSocial, Variant(10), "LOJA LTDA"},
    {"razao_social_de_quem_nao_e_empresa", TextosChave::EmpresaRazaoSocial, Variant(20), ""},
    {"nome_da_empresa", TextosChave::EmpresaNome, Variant(10), "LOJA"},
    {"nome_da_empresa_sem_fantasia", TextosChave::EmpresaNome, Variant(11), "MATRIZ LTDA"},
    {"natureza_do_cfop", TextosChave::NaturezaCfop, Variant(7), "VENDA DE MERCADORIA"},
    {"codigo_do_cfop", TextosChave::CodigoCfop, Variant(7), "5102"},
    {"tabela_de_icms", TextosChave::ICMS, Variant(5), "ICMS SP"},
    {"tabela_de_fcp", TextosChave::FCP, Variant(6), "FCP RJ"},
    {"tipo_de_pedido", TextosChave::TipoPedido, Variant(3), "VENDA BALCAO"},
    {"municipio_pelo_ibge", TextosChave::Municipio, Variant(3550308), "SAO PAULO"},
    {"produto", TextosChave::Produto, Variant(101), "PARAFUSO"},
    {"produto_inexistente", TextosChave::Produto, Variant(102), ""},
};

class TextosChave_ : public BaseConsulta, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override
    {
        BaseConsulta::SetUp();
        // Party 11 has no FANTASIA, which is why EmpresaNome is expected to fall back to MATRIZ
        // LTDA for it. The municipality is looked up by its code 3550308, not by its ID 1. The
        // rows written with "update or insert ... matching (ID)" replace one that already has that
        // ID instead of failing on a duplicate key.
        for (const char *q :
             {"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (10, 'LOJA LTDA', 'LOJA', 'S', 1)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (20, 'JOSE DA SILVA', 'ZECA', 'S', 1)",
              "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 0, 'VENDA BALCAO')",
              "insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (1, 3550308, 'SAO PAULO', 'SP')",
              "insert into PRODUTO (ID, DESCRICAO, TIPO) values (101, 'PARAFUSO', 0)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (11, 'MATRIZ LTDA', 'S', 1)",
              "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (8, 'ATACADO', 0)",
              "insert into PEDIDO_SITUACAO (ID, DESCRICAO) values (4, 'AGUARDANDO ENTREGA')",
              "update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (7, '5102', 'VENDA DE MERCADORIA') matching (ID)",
              "update or insert into ICMS (ID, DESCRICAO) values (5, 'ICMS SP') matching (ID)",
              "update or insert into FCP (ID, DESCRICAO) values (6, 'FCP RJ') matching (ID)"})
            FBase->ExecuteSQL(nullptr, S(q));
    }
};

}  // namespace

TEST_P(TextosChave_, DaONomeOuNada)
{
    // An expected "" stands for every way of finding nothing: unknown, empty, null or non-numeric
    // key, or a party of the wrong role.
    EXPECT_EQ(GetParam().texto(GetParam().chave), S(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Chaves, TextosChave_, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
