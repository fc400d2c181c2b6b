#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "BaseConsulta.h"
#include "TAbsDataBase.h"
#include "consulta/TTextosChave.h"

// The text beside a key typed into a look-up box: the row's name, or nothing, so the
// screen clears the key.

namespace {

using TTexto = QString (*)(const Variant &);

struct Caso {
    const char *nome;
    TTexto texto;
    Variant chave;
    const char *esperado;
};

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
        for (const char *q :
             {"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_EMPRESA, STATUS) values (10, 'LOJA LTDA', 'LOJA', 'S', 1)",
              "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) values (20, 'JOSE DA SILVA', 'ZECA', 'S', 1)",
              "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 0, 'VENDA BALCAO')",
              "insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (1, 3550308, 'SAO PAULO', 'SP')",
              "insert into PRODUTO (ID, DESCRICAO, TIPO) values (101, 'PARAFUSO', 0)"})
            FBase->ExecuteSQL(nullptr, S(q));
    }
};

}  // namespace

TEST_P(TextosChave_, DaONomeOuNada)
{
    EXPECT_EQ(GetParam().texto(GetParam().chave), S(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Chaves, TextosChave_, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
