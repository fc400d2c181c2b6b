#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "TComponent.h"
#include "gnre/TGNREGuia.h"

class TDtSetTemp;
class TRelatorio;

// Processed GNRE guides as guide pages: one A4 page per guide carrying it three times, shown
// in the report viewer titled "GNRE REf:" and the last guide's document of origin.
class TDMRel_GnreImpressao : public TComponent {
public:
    explicit TDMRel_GnreImpressao(TComponent *AOwner = nullptr);
    ~TDMRel_GnreImpressao() override;

    // Fills the rows and hands the report to the viewer, which then frees this module.
    void Gerar(const QList<TGNREResultadoProcessado> &pListResultado);
    // Only the rows (tests and the PDF).
    QString Preencher(const QList<TGNREResultadoProcessado> &pListResultado);
    TRelatorio &Relatorio() { return *FRelatorio; }
    TDtSetTemp &DtSet() { return *FDtSet; }

    // Four groups of eleven digits, a blank and the check digit, two blanks between groups.
    static QString LinhaDigitavel(const QString &pTexto);

private:
    std::unique_ptr<TRelatorio> FRelatorio;
    TDtSetTemp *FDtSet = nullptr;
};
