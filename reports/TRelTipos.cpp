/*
 * Builds the Qt font for a layout font and looks up option words by name.
 */
#include "reports/TRelTipos.h"

QFont TRelFonte::QFonte() const
{
    QFont lFonte(Nome);
    // Qt accepts only point sizes above zero, so a size of zero or less becomes 10.
    lFonte.setPointSizeF(Tamanho > 0 ? Tamanho : 10);
    lFonte.setBold(Negrito);
    lFonte.setItalic(Italico);
    lFonte.setUnderline(Sublinhado);
    lFonte.setStrikeOut(Riscado);
    lFonte.setHintingPreference(QFont::PreferNoHinting);
    lFonte.setStyleStrategy(QFont::PreferOutline);
    return lFonte;
}

int RelIndiceOpcao(std::span<const char *const> pNomes, const QString &pNome)
{
    for (size_t i = 0; i < pNomes.size(); ++i)
        if (pNome.compare(QLatin1String(pNomes[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}
