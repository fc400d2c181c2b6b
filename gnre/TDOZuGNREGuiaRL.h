#pragma once
#include "dfe/gnre/TDOZuGNREGuiaClass.h"

// The GNRE component's guide printer through the portrait guide form: one returned guide,
// or every guide the component holds, printed or written as PDF.
class TDOZuGNREGuiaRL : public TDOZuGNREGuiaClass {
public:
    TDOZuGNREGuiaRL() = default;

    void ImprimirGuia(TGNRERetorno *AGNRE = nullptr) override;
    void ImprimirGuiaPDF(TGNRERetorno *AGNRE = nullptr) override;
    // The file ImprimirGuiaPDF writes for a guide.
    QString ArquivoDaGuia(const TGNRERetorno &AGNRE) const;

    bool FPrintDialog = true;
};
