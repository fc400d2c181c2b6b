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
    // The layout step alone: caption, picture and company set, nothing opened (the
    // dashboard's tab print hands the report to the viewer under its own module).
    void Preparar(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);
    // The trade name of the company logged in, which heads every screen print.
    static QString EmpresaAtual();

    TRelatorio &ppRep_Aba() const { return *FRelatorio; }
    QString Empresa() const { return FEmpresa; }

private:
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TRelatorio> FRelatorio;
    QString FEmpresa;
};
