#include "TOverlayEscurecer.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "TAplicacaoGuardada.h"

TOverlayEscurecer::TOverlayEscurecer(QWidget *AJanela) : QWidget(AJanela)
{
    setObjectName(QStringLiteral("OverlayEscurecer"));
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    AJanela->installEventFilter(this);
}

bool TOverlayEscurecer::EscurecerTela(bool pBoolean, bool pOverlayClicavel)
{
    if (pBoolean) {
        if (FContador > 0)
            return false;
        FContador = 1;
        FClicavel = pOverlayClicavel;
        setGeometry(parentWidget()->rect());
        show();
        raise();
        return true;
    }
    // Never below zero: a stray give-back must not let two dialogs dim at once later.
    if (FContador > 0)
        --FContador;
    if (FContador < 1) {
        FClicavel = false;
        hide();
    }
    return true;
}

bool TOverlayEscurecer::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == parentWidget() && AEvento->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(AObjeto, AEvento);
}

void TOverlayEscurecer::paintEvent(QPaintEvent *)
{
    QPainter lPintor(this);
    lPintor.fillRect(rect(), QColor(0, 0, 0, kAlpha));
}

void TOverlayEscurecer::mousePressEvent(QMouseEvent *AEvento)
{
    // The overlay swallows clicks either way: the window below stays out of reach.
    AEvento->accept();
    if (FClicavel)
        DispararEvento(OnClick);
}
