#pragma once
#include "StdCtrls.h"
#include "TPZ_Cores.h"

class QScrollArea;

// "Escolha uma Cor": twenty named colours of the Material palette as bars, in the
// shades 700, 800 or 900; a click picks one, Esc cancels.
class TfOtr_AtualizacaoItemCores : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_AtualizacaoItemCores(TComponent *AOwner);
    void CmbBox_IntensidadeChange();
    TColor ResultColor() const { return FResultColor; }
    // "RRGGBB" of a bar at an intensity (0: 700, 1: 800, 2: 900).
    static QString CorHex(int pBarra, int pIntensidade);

    TComboBox *CmbBox_Intensidade = nullptr;
    QScrollArea *ScrBox_Fundo = nullptr;
    QList<TLabel *> Barras;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    TColor FResultColor = -1;
};

// The colour of a panel item: the one picked, or -1 when the operator cancelled.
class TCorSelecao {
public:
    TCorSelecao() = delete;
    static TColor SelecionarCor();
};
