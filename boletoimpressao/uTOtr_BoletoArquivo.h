#pragma once
#include <QString>
#include <functional>

// Boleto files are mailed as soon as they exist: a reader must never see one half written.
class TOtr_BoletoArquivo {
public:
    TOtr_BoletoArquivo() = delete;

    // Writes through pGravar into a temporary file beside pDestino and renames it into place
    // when complete, replacing a file of that name whole. A failure leaves no file of its own.
    static void GravarInteiro(const QString &pDestino, const std::function<void(const QString &pTemporario)> &pGravar);
    // A free name in pPasta, taken by creating it empty: pNome + pExtensao, or with " (2)",
    // " (3)"... when taken, so two callers asking at once get two files.
    static QString ReservarNome(const QString &pPasta, const QString &pNome, const QString &pExtensao);
};
