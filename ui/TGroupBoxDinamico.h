#pragma once
#include "RzCtrls.h"

// The group box of the dynamic layouts: a Raize group box whose caption has a
// font of its own, so a layout can set off its groups without enlarging the
// controls inside. It draws its frame and caption itself for that reason.
//
// A collapsible box (the search boxes of the registration screens) reads
// "- caption" while open and "+ caption" while closed; a click on its caption,
// or Space while it has the focus, opens or closes it. Closed, only the caption
// shows.
class TGroupBoxDinamico : public TRzGroupBox {
    Q_OBJECT
public:
    explicit TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent = nullptr);
    TFont &CaptionFont()
    {
        FAparenciaPendente = true;
        return FCaptionFont;
    }
    const TFont &CaptionFont() const { return FCaptionFont; }

    void SetRecolhivel(const QString &ACaption, bool AAberto);
    bool Recolhivel() const { return !FCaptionRecolhivel.isEmpty(); }
    bool Aberto() const { return FAberto; }
    // Fires OnAbrir or OnFechar (and AberturaMudou) when the state changes.
    void SetAberto(bool AValue);
    TNotifyEvent OnAbrir;
    TNotifyEvent OnFechar;

signals:
    void AberturaMudou(bool AAberto);

protected:
    void paintEvent(QPaintEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    bool event(QEvent *AEvent) override;
    void focusInEvent(QFocusEvent *AEvent) override;
    void AplicarAparenciaExtra() override;

private:
    void MostrarConteudo();
    int AlturaTitulo() const;

    TFont FCaptionFont;
    QString FCaptionRecolhivel;
    bool FAberto = true;
};
