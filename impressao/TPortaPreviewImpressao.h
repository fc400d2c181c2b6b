#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The previews of the printer models are forms (impressao/forms), the models
// are not: the forms library installs them here at start. Without them no
// preview can be shown and a page that asks for one is not printed.
class TPortaPreviewImpressao {
public:
    // The receipt page as text; pSelecionar: the operator must pick the printer,
    // which comes back in pImpressora. True: print.
    using TPreviewBobina = std::function<bool(const QString &pTexto, bool pSelecionar, QString &pImpressora)>;
    // The pages of a dot-matrix document; pImpressora the queue, which the operator may change. True: print.
    using TPreviewMatricial =
        std::function<bool(const QString &pTitulo, const QList<QStringList> &pPaginas, QString &pImpressora)>;

    TPortaPreviewImpressao() = delete;
    static void SetPreviewBobina(TPreviewBobina p);
    static void SetPreviewMatricial(TPreviewMatricial p);
    static bool PreviewBobina(const QString &pTexto, bool pSelecionar, QString &pImpressora);
    static bool PreviewMatricial(const QString &pTitulo, const QList<QStringList> &pPaginas, QString &pImpressora);
};
