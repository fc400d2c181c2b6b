#pragma once
#include <QWidget>
#include <functional>

// The dimming a main window lays over itself while dialogs are open. Only the
// first of several stacked dialogs is granted it; the overlay goes when the
// last grant is given back.
class TOverlayEscurecer : public QWidget {
    Q_OBJECT
public:
    explicit TOverlayEscurecer(QWidget *AJanela);

    // The IMainFormEscurecer contract: true only when this request darkened the window.
    bool EscurecerTela(bool pBoolean, bool pOverlayClicavel);
    int Contador() const { return FContador; }
    bool OverlayClicavel() const { return FClicavel; }
    // Runs on a click on the overlay, when the darkening was asked clickable.
    std::function<void()> OnClick;

    static constexpr int kAlpha = 160;

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;
    void paintEvent(QPaintEvent *AEvento) override;
    void mousePressEvent(QMouseEvent *AEvento) override;

private:
    int FContador = 0;
    bool FClicavel = false;
};
