#pragma once
#include <QObject>
#include <QString>
#include <QEvent>
#include <QPaintEvent>
#include <QWidget>
#include <QtGlobal>
#include <utility>

#include "TComponent.h"
#include "TControl.h"

// A component that is a plain QObject (non-visual helpers, the application).
class TObjectComponent : public QObject, public TComponent {
    Q_OBJECT
public:
    explicit TObjectComponent(TComponent *AOwner = nullptr) : QObject(nullptr), TComponent(AOwner) {}
    QObject *ComponentObject() override { return this; }
};

// One pattern for every control: any QWidget subclass gains Name, Tag and Owner.
// Without an explicit parent a control sits on its owner, when the owner is a
// widget, so that findChild and the layout see it.
// Every control also carries the shared look (TControl), applied when it is
// first polished if the theming has not applied it already.
template <class TWidget>
class TControlBase : public TWidget, public TComponent, public TControl {
public:
    explicit TControlBase(TComponent *AOwner, QWidget *AParent = nullptr)
        : TWidget(AParent ? AParent : OwnerWidget(AOwner)), TComponent(AOwner)
    {
    }
    QObject *ComponentObject() override { return this; }
    QWidget *Widget() override { return this; }

    static QWidget *OwnerWidget(TComponent *AOwner)
    {
        return AOwner ? qobject_cast<QWidget *>(AOwner->ComponentObject()) : nullptr;
    }

protected:
    bool event(QEvent *AEvent) override
    {
        if (AEvent->type() == QEvent::Polish && AparenciaPendente())
            Atualizar();
        return TWidget::event(AEvent);
    }
    // Raize frames and borders are drawn over the widget's own painting.
    void paintEvent(QPaintEvent *AEvent) override
    {
        TWidget::paintEvent(AEvent);
        if (TemMolduraPropria())
            PintarMoldura();
    }
};
