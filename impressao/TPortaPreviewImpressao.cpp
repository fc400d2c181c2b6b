/*
 * Holds the two installed preview functions for the whole program and forwards to them, answering
 * false when none is installed.
 */
#include "impressao/TPortaPreviewImpressao.h"

namespace {
TPortaPreviewImpressao::TPreviewBobina GBobina;
TPortaPreviewImpressao::TPreviewMatricial GMatricial;
}  // namespace

// A later call replaces the earlier function, and an empty one removes it.
void TPortaPreviewImpressao::SetPreviewBobina(TPreviewBobina p) { GBobina = std::move(p); }
void TPortaPreviewImpressao::SetPreviewMatricial(TPreviewMatricial p) { GMatricial = std::move(p); }

// Without a preview installed, pImpressora comes back unchanged.
bool TPortaPreviewImpressao::PreviewBobina(const QString &pTexto, bool pSelecionar, QString &pImpressora)
{
    return GBobina ? GBobina(pTexto, pSelecionar, pImpressora) : false;
}

bool TPortaPreviewImpressao::PreviewMatricial(const QString &pTitulo, const QList<QStringList> &pPaginas,
                                              QString &pImpressora)
{
    return GMatricial ? GMatricial(pTitulo, pPaginas, pImpressora) : false;
}
