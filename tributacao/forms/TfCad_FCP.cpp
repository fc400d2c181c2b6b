/*
 * Sets up the shared state-table form for the FCP rates: the column tables and Descricao() say
 * what to show, and the base class builds and runs the screen. What differs here is deletion,
 * which removes the state rows and then their table, and returns to a reopened search on every
 * path.
 */
#include "tributacao/forms/TfCad_FCP.h"

#include "uT_TipoComumException.h"

namespace {

constexpr TColunaTela kColunasUF[] = {
    {.Campo = "UF", .Titulo = "Uf", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "FCP_PERCENTUAL", .Titulo = "% FCP", .Largura = 80},
};

constexpr auto kControles = ControlesTabelaUF("DBEd_Descricao", "Descrição", "DESCRICAO", kColunasUF);

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 400},
};

const TDescricaoTela &Descricao()
{
    // Built once, on the first call. The lambda is there to change one button's name after
    // DescricaoTabelaUF has filled in the rest.
    static const TDescricaoTela d = [] {
        TDescricaoTela t = DescricaoTabelaUF(QStringLiteral(" FCP - Fundo de Combate à Pobreza"), QStringLiteral("fCad_FCP"),
                                             kControles, kColunas);
        t.Base.LimparPesquisa.Nome = "RzBtn_LimparFiltro";
        return t;
    }();
    return d;
}

}  // namespace

TfCad_FCP::TfCad_FCP(TComponent *AOwner) : TfCad_TabelaUFDe(AOwner, Descricao())
{
}

void TfCad_FCP::ListarTodas()
{
    FConsulta->Fechar(true);
    FConsulta->Abrir();
}

void TfCad_FCP::Excluir()
{
    // Whatever happens, the search lists every table again.
    const auto lVoltar = [this] {
        ListarTodas();
        MostrarConsulta();
    };
    if (!ConsultaTemRegistro())
        return lVoltar();
    MostrarPrincipal();
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir))
        return lVoltar();
    try {
        // The state rows go before the table they belong to, and SendToDB comes after both
        // removals.
        TabelaUFTela::ExcluirLinhas(FUF);
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        lVoltar();
        throw TExceptionValidacao(QStringLiteral("Não foi possivel excluir o registro"));
    }
    lVoltar();
}
