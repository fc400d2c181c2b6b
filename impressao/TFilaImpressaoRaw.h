#pragma once
#include <QByteArray>
#include <QString>

// Raw jobs to a printer queue by its name: the bytes reach the printer as they
// are (printer commands, the code page), with no filter in between.
class TFilaImpressaoRaw {
public:
    TFilaImpressaoRaw() = delete;
    // One job of pCopias copies. An empty name is the system's default queue;
    // an unknown queue, or one that refuses the job, raises TExceptionValidacao.
    static void Enviar(const QByteArray &pDados, const QString &pFila, const QString &pTitulo, int pCopias = 1);
};
