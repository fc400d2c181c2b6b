/*
 * Checks how an exception becomes a title, subtitle, colour and text. Each row names an exception
 * class, a style and a message; Criar builds the real object, Classificar receives it with the
 * style, and the four results are compared. The style changes more than the colour: the stock and
 * known database errors count as validation in Classico, yet as unidentified in the Dashboard2
 * rows. The message matters too, since some wordings are replaced by a text for the operator.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TExceptionBancoDados.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_TipoComumException.h"

// Title, subtitle, colour and text of an exception in each style.

namespace {

enum class TClasse { Validacao, Interno, Recurso, Estoque, Banco, Padrao };

// Returned through the base class, whose virtual destructor makes the deletion valid. The object
// keeps its real type, which the classification depends on.
std::unique_ptr<std::exception> Criar(TClasse pClasse, const QString &pMensagem)
{
    switch (pClasse) {
    case TClasse::Validacao: return std::make_unique<TExceptionValidacao>(pMensagem);
    case TClasse::Interno: return std::make_unique<TExceptionErroInterno>(pMensagem);
    case TClasse::Recurso: return std::make_unique<TExceptionRecursoNaoDisponivel>(pMensagem);
    case TClasse::Estoque: return std::make_unique<TExceptionTravaVendaSemEstoque>(pMensagem);
    case TClasse::Banco: return std::make_unique<TExceptionBancoDados>(pMensagem, 335544466, TTipoErroBanco::Outro);
    // Leaves the switch for the plain std::runtime_error below, the one class here that is not the
    // application's own. With no default label, compilers can warn when a new enumerator is not
    // handled.
    case TClasse::Padrao: break;
    }
    return std::make_unique<std::runtime_error>(pMensagem.toStdString());
}

struct Caso {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char *nome;
    TClasse classe;
    TEstiloExcecao estilo;
    const char *mensagem;
    const char *titulo;
    const char *subtitulo;
    quint32 cor;  // #RRGGBB
    const char *texto;
};

// A foreign key message that the translation knows. Three rows use it in three styles: the
// operator's text is the same in each, while the title, subtitle and colour depend on the style.
constexpr const char *kFk =
    "violation of FOREIGN KEY constraint \"FK_PEDIDO_3\" on table \"PEDIDO\"\n-Foreign key reference target does not exist";

// Two rows turn on where the wording stands. In "'99/99/9999 1' is not a valid date" the words "is
// not" begin at character 16, after two quotes, a ten-character date, a digit and two spaces, and
// the text is replaced. In "x is not a valid date" they begin at 3, and the validation text stays
// as it came. The variant message makes even a std::runtime_error a validation, while "iNVALID
// dATE" is translated in spite of its letter case but stays unidentified.
const Caso kCasos[] = {
    {"validacao_classica", TClasse::Validacao, TEstiloExcecao::Classico, "Informe o cliente", "Validação",
     "Ocorreu um erro de validação", 0xC0DCC0, "Informe o cliente"},
    {"validacao_dashboard", TClasse::Validacao, TEstiloExcecao::Dashboard2, "x", "Validação",
     "Ocorreu um erro de validação", 0xFE9901, "x"},
    {"validacao_fmx", TClasse::Validacao, TEstiloExcecao::FMX, "x", "Validação", "Ocorreu um erro de validação",
     0xFF9901, "x"},
    {"interno", TClasse::Interno, TEstiloExcecao::Classico, "x", "Erro Interno:", "Informe a Zelnar Sistemas", 0xFEABBA,
     "x"},
    {"interno_dashboard", TClasse::Interno, TEstiloExcecao::Dashboard2, "x", "Erro Interno:",
     "Informe a Zelnar Sistemas", 0xFF5555, "x"},
    {"recurso_classico", TClasse::Recurso, TEstiloExcecao::Classico, "x", "Erro Interno:",
     "Informe a Zelnar Sistemas - Recurso não disponivel!", 0xFBF9A8, "x"},
    {"recurso_fmx_com_acento", TClasse::Recurso, TEstiloExcecao::FMX, "x", "Erro Interno:",
     "Informe a Zelnar Sistemas - Recurso não disponível!", 0xFF9901, "x"},
    {"estoque_classico_e_validacao", TClasse::Estoque, TEstiloExcecao::Classico, "Sem estoque", "Validação",
     "Ocorreu um erro de validação", 0xC0DCC0, "Sem estoque"},
    {"estoque_dashboard_nao_identificado", TClasse::Estoque, TEstiloExcecao::Dashboard2, "Sem estoque",
     "Erro não identificado:", "Ocorreu o seguinte erro: TExceptionTravaVendaSemEstoque", 0xC0C0C0, "Sem estoque"},
    {"banco_conhecido_classico_vira_validacao", TClasse::Banco, TEstiloExcecao::Classico, kFk, "Validação",
     "Ocorreu um erro de validação", 0xC0DCC0, "Não foi possível gravar. Cliente não cadastrado na base de dados!"},
    {"banco_conhecido_dashboard_fica_nao_identificado", TClasse::Banco, TEstiloExcecao::Dashboard2, kFk,
     "Erro não identificado:", "Ocorreu o seguinte erro: TExceptionBancoDados", 0xC0C0C0,
     "Não foi possível gravar. Cliente não cadastrado na base de dados!"},
    {"banco_conhecido_touch", TClasse::Banco, TEstiloExcecao::Touch, kFk, "Erro não identificado:",
     "Ocorreu o seguinte erro: TExceptionBancoDados", 0xC0C0C0,
     "Não foi possível gravar. Cliente não cadastrado na base de dados!"},
    {"validacao_conhecida_nao_traduz", TClasse::Validacao, TEstiloExcecao::Classico, "x is not a valid date",
     "Validação", "Ocorreu um erro de validação", 0xC0DCC0, "x is not a valid date"},
    {"invalid_date_qualquer_caixa", TClasse::Padrao, TEstiloExcecao::Classico, "iNVALID dATE", "Erro não identificado:",
     "Ocorreu o seguinte erro: std::runtime_error", 0xC0C0C0, "Data Inválida!"},
    {"variant_texto_inteiro", TClasse::Padrao, TEstiloExcecao::Classico,
     "Could not convert variant of type (UnicodeString) into type (Integer)", "Validação",
     "Ocorreu um erro de validação", 0xC0DCC0,
     "Não é permitido letras ou caracteres especiais nesse campo, por favor digite um valor válido!"},
    {"data_invalida_na_posicao_16", TClasse::Validacao, TEstiloExcecao::Dashboard2, "'99/99/9999 1' is not a valid date",
     "Validação", "Ocorreu um erro de validação", 0xFE9901, "Data Inválida!"},
    {"quebras_de_linha", TClasse::Interno, TEstiloExcecao::Classico, "a\rb\r\nc\nd", "Erro Interno:",
     "Informe a Zelnar Sistemas", 0xFEABBA, "a\nb\nc\nd"},
};

class Classificacao : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(Classificacao, TituloSubtituloCorETexto)
{
    const Caso &c = GetParam();
    // The literals hold accented letters, so they are decoded as UTF-8 here and in the comparisons
    // below.
    const auto E = Criar(c.classe, QString::fromUtf8(c.mensagem));
    // Passed by reference: a copy into std::exception would lose the derived class and with it the
    // classification.
    const TApresentacaoExcecao a = TClassificacaoExcecao::Classificar(*E, c.estilo);
    EXPECT_EQ(a.Titulo, QString::fromUtf8(c.titulo));
    // For an unidentified error the subtitle ends with the name of the exception's class, such as
    // std::runtime_error.
    EXPECT_EQ(a.Subtitulo, QString::fromUtf8(c.subtitulo));
    // The table holds plain RRGGBB numbers, and CorRGB converts them to the colour type of the
    // result. The validation colours of Dashboard2 and FMX, 0xFE9901 and 0xFF9901, differ by one
    // step of red, so mixing up the two styles fails here.
    EXPECT_EQ(a.Cor, CorRGB(c.cor));
    // Line breaks are unified as well: in "a\rb\r\nc\nd" the CR, the CR LF pair and the LF each
    // become a single LF.
    EXPECT_EQ(a.Texto, QString::fromUtf8(c.texto));
}

// Runs the body once per row and names each run after the row's nome, so a failure points to its
// case.
INSTANTIATE_TEST_SUITE_P(Estilos, Classificacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });
