#pragma once
#include <QListWidget>
#include <QTimer>

#include "ExtCtrls.h"
#include "RzCtrls.h"

// Smaller Raize controls the screens use: status glyphs, repeating buttons,
// spin buttons and edits, grid and flow panels, check and radio groups, the
// check list and the border.

class TRzGlyphStatus : public TControlBase<QLabel> {
    Q_OBJECT
public:
    explicit TRzGlyphStatus(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    TColor FillColor() const { return FFillColor; }
    void SetFillColor(TColor AValue) { FFillColor = AValue; SetColor(AValue); }

private:
    TColor FFillColor = clBtnFace;
};

// A button that repeats its click while held down.
class TRzRapidFireButton : public TControlBase<QToolButton> {
    Q_OBJECT
public:
    explicit TRzRapidFireButton(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    TNotifyEvent OnClick;
};

class TRzSpinButtons : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TRzSpinButtons(TComponent *AOwner, QWidget *AParent = nullptr);
    TNotifyEvent OnUpLeftClick;
    TNotifyEvent OnDownRightClick;

protected:
    void AplicarAparenciaExtra() override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    QToolButton *FCima;
    QToolButton *FBaixo;
};

class TRzSpinEdit : public TRzCustomEdit {
    Q_OBJECT
public:
    explicit TRzSpinEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    double Value() const;
    void SetValue(double AValue);
    double Min = 0;
    double Max = 100;
    double Increment = 1;

protected:
    void keyPressEvent(QKeyEvent *AEvent) override;
    void wheelEvent(QWheelEvent *AEvent) override;
};

class TRzGridPanel : public TGridPanel {
    Q_OBJECT
public:
    using TGridPanel::TGridPanel;
};

class TRzFlowPanel : public TFlowPanel {
    Q_OBJECT
public:
    using TFlowPanel::TFlowPanel;
};

// A group box of check boxes (or radio buttons), one an item.
class TRzCheckGroup : public TRzCustomGroupBox {
    Q_OBJECT
public:
    explicit TRzCheckGroup(TComponent *AOwner, QWidget *AParent = nullptr) : TRzCustomGroupBox(AOwner, AParent) {}
    void AddItem(const QString &ACaption);
    int Count() const { return FItens.size(); }
    bool ItemChecked(int AIndex) const;
    void SetItemChecked(int AIndex, bool AValue);

private:
    QList<QAbstractButton *> FItens;
};

class TRzRadioGroup : public TRzCustomGroupBox {
    Q_OBJECT
public:
    explicit TRzRadioGroup(TComponent *AOwner, QWidget *AParent = nullptr) : TRzCustomGroupBox(AOwner, AParent) {}
    void AddItem(const QString &ACaption);
    int Count() const { return FItens.size(); }
    int ItemIndex() const;
    void SetItemIndex(int AValue);

private:
    QList<QAbstractButton *> FItens;
};

class TRzCheckList : public TControlBase<QListWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TRzCheckList(TComponent *AOwner, QWidget *AParent = nullptr);
    void AddItem(const QString &ACaption, bool AChecked = false);
    bool ItemChecked(int AIndex) const;
    void SetItemChecked(int AIndex, bool AValue);
};

class TRzBorder : public TControlBase<QFrame> {
    Q_OBJECT
public:
    explicit TRzBorder(TComponent *AOwner, QWidget *AParent = nullptr);
};
