/*
 * Runs lookups with a function placed in the interceptor slot of TConsultaGenerica, which receives
 * the object the lookup has built and supplies its answer. A table-driven test compares the
 * condition and title that each call leaves in vDefinicao, while two plain tests cover how an
 * answer becomes the return value and when filter options are added. The slot is shared by all the
 * tests in the process, so whoever sets it clears it again before finishing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"

// What each party lookup describes, read before any form would show: the fixed
// condition, the title, the select's start and the filter options.

namespace {

// Ler fills this by position, so the field order matters: the four texts are all QString, and
// swapping two of them would still compile while the tests compared the wrong values.
struct TLido {
    QString Filtro, Titulo, Select, Chave;
    int Filtros = 0, Colunas = 0;
    bool Automatico = false;
};

// The lookup runs to its end here, with pResposta as the answer it gets. The values are copied
// during the call, because the interceptor only receives a reference to the lookup object. If one
// call reached the interceptor twice, the last description would remain.
TLido Ler(const std::function<void()> &pLookup, const Variant &pResposta = Variant())
{
    TLido l;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        // The casts to int are needed where the containers' size type is wider, since a braced
        // list refuses an implicit narrowing.
        l = {c.vDefinicao.SQLFiltro, c.vDefinicao.FormCaption, c.vDefinicao.SQLSelect, c.vDefinicao.FieldResult,
             int(c.GetFiltros().size()), int(c.GetColunas().size()), c.ConsultaAutomatico()};
        return pResposta;
    };
    pLookup();
    // The lambda refers to the local l, so it must leave the slot before this function returns; a
    // later lookup would otherwise write into a dead object.
    TConsultaGenerica::Interceptador() = nullptr;
    return l;
}

struct Caso {
    const char *nome;
    std::function<void()> lookup;
    const char *filtro;
    const char *titulo;
};

// Conditions are compared character by character, so the double space after "or" and the mix of
// FK_EMPRESA and FK_Empresa count. ClienteOuFornecedor names the supplier first yet expects the
// customer first, so the order given in the set has no effect. The caller's own text has no common
// place: Empresa puts it before its terms, ClienteFornecedor after them. A blank text there adds
// nothing, nor does key 0 in ClientePorContabilista.
const Caso kCasos[] = {
    {"Cliente", [] { TPZ_ConsultaComum::Cliente(); }, "((Cad.CHK_CLIENTE = 'S')) and (Cad.STATUS = 1)",
     "Consulta de Cliente"},
    {"CadastroSemPapeis", [] { TPZ_ConsultaComum::Cadastro(QStringLiteral("X"), TCadastroTipos{}); }, "(Cad.STATUS = 1)",
     "X"},
    {"ClienteOuFornecedor",
     [] { TPZ_ConsultaComum::Cadastro(QStringLiteral("X"), TCadastroTipos{CadTp_Fornecedor, CadTp_Cliente}); },
     "((Cad.CHK_CLIENTE = 'S') or  (Cad.CHK_FORNECEDOR = 'S')) and (Cad.STATUS = 1)", "X"},
    {"AtivoEInativo",
     [] { TPZ_ConsultaComum::Cadastro(QStringLiteral("X"), QString(), true, false, true, nullptr, true, false); }, "",
     "X"},
    {"SoInativos",
     [] { TPZ_ConsultaComum::Cadastro(QStringLiteral("X"), QString(), true, false, false, nullptr, false, false); },
     "(Cad.STATUS = 2)", "X"},
    {"VendedorExternoEmpresa7", [] { TPZ_ConsultaComum::Vendedor(VendTp_Externo, 7); },
     "((Cad.CHK_VENDEDOR = 'S')) and ((TIPO_VENDEDOR = 1) and ((FK_EMPRESA is null or FK_Empresa = 7))) and "
     "(Cad.STATUS = 1)",
     "Consulta de Vendedores/Representantes"},
    {"VendedorQualquer", [] { TPZ_ConsultaComum::Vendedor(255, 0); }, "((Cad.CHK_VENDEDOR = 'S')) and (Cad.STATUS = 1)",
     "Consulta de Vendedores/Representantes"},
    {"EmpresaComCondicao", [] { TPZ_Consulta::Empresa(QStringLiteral("Cad.FK_EMPRESA = 1")); },
     "Cad.FK_EMPRESA = 1 and (Cad.CHK_EMPRESA = 'S') and (Cad.STATUS = 1)", "Consulta de Empresa"},
    {"EmpresaSemCondicao", [] { TPZ_Consulta::Empresa(); }, "(Cad.CHK_EMPRESA = 'S') and (Cad.STATUS = 1)",
     "Consulta de Empresa"},
    {"ClienteTituloEmBranco", [] { TPZ_Consulta::Cliente(QString(), true, false, false, QStringLiteral("   ")); },
     "(Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)", "Consulta de Cliente"},
    {"FornecedorInativo", [] { TPZ_Consulta::Fornecedor(QString(), false); },
     "(Cad.CHK_FORNECEDOR = 'S') and (Cad.Status = 2) and (Cad.STATUS = 2)", "Consulta de Fornecedor"},
    {"Tecnico", [] { TPZ_Consulta::Tecnico(); }, "CHK_TECNICO = 'S' AND CHK_FUNCIONARIO = 'S' and (Cad.STATUS = 1)",
     "Consulta de Funcionário"},
    {"ClientePorContabilistaZero", [] { TPZ_Consulta::ClientePorContabilista(0); }, "(Cad.STATUS = 1)",
     "Consulta de Empresas"},
    {"ClientePorContabilista9", [] { TPZ_Consulta::ClientePorContabilista(9); },
     "(FK_CONTABILISTA = 9) and (Cad.STATUS = 1)", "Consulta de Empresas"},
    {"ClienteFornecedorCondicaoEmBranco", [] { TPZ_Consulta::ClienteFornecedor(QStringLiteral("  ")); },
     "(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1)", "Consulta de Cliente/Fornecedor"},
    {"ClienteFornecedorComCondicao", [] { TPZ_Consulta::ClienteFornecedor(QStringLiteral("Cad.ID > 10")); },
     "(Cad.CHK_FORNECEDOR = 'S' or Cad.CHK_CLIENTE = 'S') and (Cad.STATUS = 1) and Cad.ID > 10",
     "Consulta de Cliente/Fornecedor"},
    {"Transportadora2", [] { TPZ_Consulta::Transportadora2(); },
     "(Cad.STATUS = 1) and (Cad.CHK_TRANSPORTADORA = 'S')", "Consulta de Transportadora"},
    {"VendedorComLoginEmpresa3", [] { TPZ_Consulta::VendedorComLogin(3, QStringLiteral("ID")); },
     "(Cad.CHK_VENDEDOR = 'S') and (Cad.STATUS = 1) and ((FK_EMPRESA is null or FK_Empresa = 3))",
     "Consulta de Garçom"},
    {"FornecedorExterno", [] { TPZ_Consulta::FornecedorExterno(); }, "(Cad.STATUS = 1) and (CEnd.UF LIKE 'EX')",
     "EXPORTADORES - Selecione um Exportador e clique [ENTER], ou clique [ESC] para cadastrar um novo."},
    {"VeiculoReboqueComCondicao", [] { TPZ_Consulta::VeiculoReboque(QStringLiteral("FK_CADASTRO = 9")); },
     "FK_CADASTRO = 9 AND TIPO_VEICULO = 1 and STATUS = 0", "Consulta de Reboque"},
    {"VeiculoSemCondicao", [] { TPZ_Consulta::Veiculo(); }, "STATUS = 0", "Consulta de Veículos"},
    {"VeiculoTracao", [] { TPZ_Consulta::VeiculoTracao(); }, "TIPO_VEICULO = 0 and STATUS = 0",
     "Consulta de Veículos"},
    {"GrupoDeEmpresas", [] { TPZ_ConsultaComum::EmpresasGrupo(); }, "(CadGr.STATUS = 1)",
     "Consulta de Grupo de Empresas"},
    {"EMail", [] { TPZ_ConsultaComum::CadastroEMail(QString()); }, "(TEMP.STATUS = 1)", "Consulta"},
};

// Tests on this fixture run under the prefix Lookups/. The plain TESTs below share its name but
// derive from testing::Test, so they have no GetParam.
class ConsultasCadastro : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(ConsultasCadastro, DescreveACondicaoEOTitulo)
{
    const TLido l = Ler(GetParam().lookup);
    EXPECT_EQ(l.Filtro, QString::fromUtf8(GetParam().filtro));
    EXPECT_EQ(l.Titulo, QString::fromUtf8(GetParam().titulo));
}

// The name becomes part of the test's name, so each nome must be unique and hold only ASCII
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lookups, ConsultasCadastro, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(ConsultasCadastro, ResultadoNuloOuVazioViraZeroOuTextoVazio)
{
    // An unset Variant and a database null are different values, and both must end as 0 or as an
    // empty text.
    for (const Variant &v : {Variant(), Variant::Null()}) {
        TConsultaGenerica::Interceptador() = [v](TConsultaGenerica &) { return v; };
        EXPECT_EQ(TPZ_ConsultaComum::Cliente(), 0);
        EXPECT_EQ(TPZ_ConsultaComum::CadastroEMail(QString()), QString());
        EXPECT_EQ(TPZ_Consulta::CNPJLiberado(5), QString());
    }
    // A null key of the waiters' lookup is the number 0; leaving stays what Execute gave.
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant::Null(); };
    EXPECT_EQ(TPZ_Consulta::VendedorComLogin(0, QStringLiteral("ID")).AsInteger(), 0);
    // The number check alone would not show that the null was replaced, so this one asks the
    // Variant itself.
    EXPECT_FALSE(TPZ_Consulta::VendedorComLogin(0, QStringLiteral("ID")).IsNull());
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant(QStringLiteral("42")); };
    // The key may arrive as text: "42" has to come back as the number 42.
    EXPECT_EQ(TPZ_ConsultaComum::Cliente(), 42);
    TConsultaGenerica::Interceptador() = nullptr;
}

TEST(ConsultasCadastro, EnderecoSoAtivaAsOpcoesQuandoNaoAutomatico)
{
    // The second argument is the automatic mode: true leaves no filter options, false adds five.
    EXPECT_EQ(Ler([] { TPZ_Consulta::ClientePorEndereco(QString(), true); }).Filtros, 0);
    const TLido l = Ler([] { TPZ_Consulta::ClientePorEndereco(QString(), false); });
    EXPECT_EQ(l.Filtros, 5);
    EXPECT_EQ(l.Filtro, QStringLiteral("(Cad.STATUS = 1) and (Cad.CHK_CLIENTE = 'S')"));
    EXPECT_EQ(Ler([] { TPZ_Consulta::ClientePorEnderecoMod2(QString(), false); }).Colunas, 3);
}
