#pragma once
#include <QString>
#include <memory>

#include "TComponent.h"

class TAbsMemDataSet;
class TRelatorio;

// A picture of a screen as a one-page report (ppRep_Aba, A4 landscape): the company
// at the top left, the screen's caption, and the picture fitted into its box,
// keeping its proportions, centred. The caller hands the picture file in; the
// module captures nothing. One record in memory makes the detail print once.
class TDMRel_ImpressaoTela : public TComponent {
public:
    explicit TDMRel_ImpressaoTela(TComponent *AOwner = nullptr);
    ~TDMRel_ImpressaoTela() override;

    // The preview "Tela :" + pCaption; the viewer then owns the module. A picture
    // that cannot be read raises before any preview opens (the module stays the caller's).
    void ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);
    // The same laid out into a file (tests, and whoever wants the page without a preview).
    QString ImprimirAbaArquivo(const QString &pCaption, const QString &pEmpresa, const QString &pImagem,
                               const QString &pPasta);

    TRelatorio &ppRep_Aba() const { return *FRelatorio; }
    QString Empresa() const { return FEmpresa; }

private:
    void Preparar(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);

    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TRelatorio> FRelatorio;
    QString FEmpresa;
};
