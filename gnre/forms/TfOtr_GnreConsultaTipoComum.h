#pragma once
#include <QString>

#include "gnre/TGNREGuia.h"
#include "uT_Modal.h"

class QLabel;
class QTableWidget;

// The code picker of the GNRE batch: the state's codes with their descriptions, Enter or a
// double click chooses the row, Esc closes without a choice.
class TfOtr_GnreConsultaTipoComum : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GnreConsultaTipoComum(TComponent *AOwner);

    QLabel *lbl_titulo = nullptr;
    QTableWidget *StrGrid_Principal = nullptr;
    int FSelecionado = 0;

    void Finalizar();
    void Cancelar();
};

// The picker opened for one choice: the chosen index, -1 without one.
class TOtr_GnreConsultaTipoComum {
public:
    TOtr_GnreConsultaTipoComum() = delete;
    static int Consultar(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos);
};
