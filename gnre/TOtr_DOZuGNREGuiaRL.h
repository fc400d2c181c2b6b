#pragma once
#include <QString>
#include <memory>

#include "TComponent.h"

class TDOZuGNRE;
class TGuiasRetorno;
class TfrlGuiaRL;

// The preview of the guides of a batch result as a screen of the main window, captioned by
// the kind of guide ("GNRE (ST) nro:1520"), with the viewer's "E-mail" sending the guide's
// PDF where e-mail is installed. The viewer frees this object with its window.
class TOtr_DOZuGNREGuiaRL : public TComponent {
public:
    static TOtr_DOZuGNREGuiaRL *Criar();
    ~TOtr_DOZuGNREGuiaRL() override;

    // pXml: a batch-result file (pFile) or its text.
    void Imprimir(const QString &pXml, bool pFile);
    // A component holding the returned guides of the result.
    std::unique_ptr<TDOZuGNRE> CarregarGuias(const QString &pXml, bool pFile);
    void MostrarPreview(TfrlGuiaRL &pGuiaReport, TDOZuGNRE &pDOZu);

    // The guides of a batch result (its answer as saved, or its content) added to pGuias:
    // layout 2.00 guide groups or the result lines of 1.00.
    static int LerGuiasDoResultado(const QString &pTexto, TGuiasRetorno &pGuias);
    // "GNRE (ST) nro:", "GNRE (DIFAL) nro:", "GNRE (FCP) nro:" or "GNRE nro:", and the document.
    static QString CaptionGuia(int pCodReceita, const QString &pNumDocOrigem);

private:
    TOtr_DOZuGNREGuiaRL();

    std::unique_ptr<TDOZuGNRE> FDOZu;
    TfrlGuiaRL *FGuiaReport = nullptr;
};
