#pragma once
#include <QString>
#include <span>

// The SPED code tables the fiscal profile stores a row position of: the stored
// value is the row's position, so a table's order never changes and new codes
// go at the end. Shown as code, " - ", description.
struct TCodigoSPED {
    int Posicao;
    const char *Codigo;
    const char *UF;
    const char *Descricao;
    const char *Inicio;  // dd/mm/yyyy
    const char *Fim;     // "" open
};

namespace TabelasSPED {

// SPED EFD ICMS/IPI table 5.1.1 (assessment adjustments, records E110/E111/E113).
std::span<const TCodigoSPED> AjusteApuracao();
// Table 5.3 (document adjustments, record C197).
std::span<const TCodigoSPED> AjusteDocumento();
// Table 5.2 (declaratory values, record E115).
std::span<const TCodigoSPED> ValorDeclaratorio();
// The IPI classification of the establishment (CLASSIFICACAO_CONTRIBUINTE_IPI).
std::span<const TCodigoSPED> ClassificacaoIPI();

// The text of the row at pPosicao ("" when the table has no such row).
QString Texto(std::span<const TCodigoSPED> pTabela, int pPosicao);
// The position of the first row whose text is pTexto, -1 when none.
int Posicao(std::span<const TCodigoSPED> pTabela, const QString &pTexto);

}  // namespace TabelasSPED
