/*
 * Sets up the shared state-table form for the ICMS ST reductions, with two flags per state. The
 * description feeds the base class, and the constructor then adds this table's grid behaviour.
 */
#include "tributacao/forms/TfCad_ReducaoICMSST.h"

namespace {

constexpr TColunaTela kColunasUF[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "REDUCAO", .Titulo = "Redução", .Largura = 90},
    {.Campo = "SN", .Titulo = "Aplica Simples Nacional", .Largura = 160, .SomenteLeitura = true},
    {.Campo = "CARGA_TRIB", .Titulo = "Carga Trib. no Ajuste de MVA.", .Largura = 200, .SomenteLeitura = true},
};

constexpr auto kControles = ControlesTabelaUF("DBEd_Nome", "Nome", "NOME", kColunasUF);

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "NOME", .Titulo = "Nome", .Largura = 400},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d = DescricaoTabelaUF(QStringLiteral("Cadastro de Redução de ICMS ST"),
                                                      QStringLiteral("fCad_ReducaoICMSST"), kControles, kColunas);
    return d;
}

}  // namespace

TfCad_ReducaoICMSST::TfCad_ReducaoICMSST(TComponent *AOwner) : TfCad_TabelaUFDe(AOwner, Descricao())
{
    Vincular();
    // Both flag columns are read-only in the grid, so they change through this toggle. It is the
    // one/zero variant, not the one the ICMS form uses.
    LigarFlags({QStringLiteral("SN"), QStringLiteral("CARGA_TRIB")}, TabelaUFTela::AlternarUmZero);
    // Both cases of the letter are listed, so that exponent notation such as 1e5 stays out of a
    // reduction.
    TabelaUFTela::RecusarNaColuna(Detalhe(), QStringLiteral("REDUCAO"), QStringLiteral("eE"));
}
