#pragma once
#include <QList>
#include <QPointer>
#include <functional>

#include "TControlBase.h"
#include "TForm.h"

class QLabel;
class QTimer;

// A coloured shape of a screen; a colour-legend swatch is one whose Tag is -9999.
class TShape : public TControlBase<QWidget> {
    Q_OBJECT
public:
    explicit TShape(TComponent *AOwner, QWidget *AParent = nullptr);
    TColor BrushColor() const { return FCor; }
    void SetBrushColor(TColor pCor);
    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void paintEvent(QPaintEvent *AEvento) override;
    void mouseReleaseEvent(QMouseEvent *AEvento) override;
    void enterEvent(QEnterEvent *AEvento) override;
    void leaveEvent(QEvent *AEvento) override;

private:
    TColor FCor = clWhite;
};

// Operators recolour legend swatches for themselves: each swatch of a form gets a
// link that shows a gear on hover and hands a click to the colour hook; the
// stored colour is applied when the link is made. The colour service registers
// the two hooks; without them the swatches keep their design colours.
namespace uTOtr_LegendaConfig {

constexpr int kTagLegenda = -9999;
constexpr int kTagEngrenagem = -700;
constexpr int kLote = 4;

void DefinirHookShapeOnClick(std::function<void(TShape *)> pHook);
void DefinirHookAplicarCor(std::function<void(TShape *)> pHook);
void ExecutarHookShapeOnClick(TShape *pShape);
// Links the form's swatches at once.
void FinalizarComponentes(TForm *pForm);
// Links them later: one second after the set-up, four per queued step on the GUI thread.
void CreateComponentsTask(TForm *pForm);
// The steps the last background pass took and their sizes (tests).
QList<int> LotesDoUltimoPasse();
// The wait before a background pass (1000 ms; tests shorten it).
void SetEsperaMs(int pMs);

}  // namespace uTOtr_LegendaConfig

class TLegendaConfigFormState : public TObjectComponent {
    Q_OBJECT
public:
    using TObjectComponent::TObjectComponent;
    bool Pendente = false;
    bool Concluido = false;
    void AdicionarShapePendente(TShape *pShape);
    void LimparShapesPendentes();
    TShape *ProximoShapePendente();
    bool TemShapesPendentes() const { return FIndiceShapePendente < FShapesPendentes.size(); }

private:
    QList<QPointer<TShape>> FShapesPendentes;
    int FIndiceShapePendente = 0;
};

class T_LegendaConfigLink : public TObjectComponent {
    Q_OBJECT
public:
    explicit T_LegendaConfigLink(TShape *pShape);
    QLabel *Icone() const { return FIcone; }
    void AtualizarVisibilidadeIcone(bool pExibir);

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    void LinkClick();
    void TimerTick();
    void PosicionarIcone();
    QPointer<TShape> FShape;
    QLabel *FIcone = nullptr;
    QTimer *FTimer = nullptr;
    bool FExibir = false;
    TNotifyEvent FShapeOnClick, FShapeOnMouseEnter, FShapeOnMouseLeave;
};
