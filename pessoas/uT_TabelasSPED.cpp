/*
 * Holds fixed rows of fiscal code tables and converts between a stored position and the text shown
 * for it. Both searches scan a table from the start and compare either the position or the
 * composed text.
 */
#include "pessoas/uT_TabelasSPED.h"

namespace {

// The published tables are long (3548, 74 and 2194 rows); the program carries
// the rows below, each at its fixed position, and the others as they are added.
constexpr TCodigoSPED kAjusteApuracao[] = {
    {0, "009999", "XX", "Inativo 0 - Outros Débitos", "01/07/2013", "01/04/2015"},
    {6, "BA000001", "BA", "", "01/07/2014", ""},
};

constexpr TCodigoSPED kAjusteDocumento[] = {
    {0, "SP40090207", "SP", "", "01/01/2016", ""},
};

constexpr TCodigoSPED kValorDeclaratorio[] = {
    {0, "NA999999", "NA", "Não há itens para o estado da empresa", "", ""},
};

constexpr TCodigoSPED kClassificacaoIPI[] = {
    {0, "00", "", "Industrial - Transformação", "01/01/2020", ""},
    {1, "01", "", "Industrial - Beneficiamento", "01/01/2020", ""},
    {2, "02", "", "Industrial - Montagem", "01/01/2020", ""},
    {3, "03", "", "Industrial - Acondicionamento ou Reacondicionamento", "01/01/2020", ""},
    {4, "04", "", "Industrial - Renovação ou Recondicionamento", "01/01/2020", ""},
    {5, "05", "", "Equiparado a industrial - Por opção", "01/01/2020", ""},
    {6, "06", "", "Equiparado a industrial - Importação Direta", "01/01/2020", ""},
    {7, "07", "", "Equiparado a industrial - Por lei específica", "01/01/2020", ""},
    {8, "08", "", "Equiparado a industrial - Não enquadrado nos códigos 05, 06 ou 07", "01/01/2020", ""},
    {9, "09", "", "Outros", "01/01/2020", ""},
};

// Both directions use this one format, so a text shown by Texto is found again by Posicao. A row
// with an empty description still carries the separator: "BA000001 - ".
QString TextoDe(const TCodigoSPED &r)
{
    return QString::fromUtf8(r.Codigo) + QStringLiteral(" - ") + QString::fromUtf8(r.Descricao);
}

}  // namespace

namespace TabelasSPED {

// The spans point at constant arrays that live as long as the program, so callers may keep them.
std::span<const TCodigoSPED> AjusteApuracao() { return kAjusteApuracao; }
std::span<const TCodigoSPED> AjusteDocumento() { return kAjusteDocumento; }
std::span<const TCodigoSPED> ValorDeclaratorio() { return kValorDeclaratorio; }
std::span<const TCodigoSPED> ClassificacaoIPI() { return kClassificacaoIPI; }

QString Texto(std::span<const TCodigoSPED> pTabela, int pPosicao)
{
    // The row's own Posicao is compared, not its index: position 6 of the assessment table is its
    // second row.
    for (const TCodigoSPED &r : pTabela)
        if (r.Posicao == pPosicao)
            return TextoDe(r);
    return QString();
}

int Posicao(std::span<const TCodigoSPED> pTabela, const QString &pTexto)
{
    // The whole text must match, including case: "05 - Equiparado a industrial - Por opção" gives
    // 5, while "05" alone gives -1.
    for (const TCodigoSPED &r : pTabela)
        if (TextoDe(r) == pTexto)
            return r.Posicao;
    return -1;
}

}  // namespace TabelasSPED
