/*
 * Wraps Qt widgets as the edit, label, tab and group controls of the screens. TcxEditBase joins a
 * Qt widget with the four style records of TcxCustomEdit: AplicarAparenciaExtra turns their
 * colours into the widget's palette, and paintEvent lets the widget draw itself before
 * PintarBordaCx adds the border on top. The records are plain fields, so writing to one repaints
 * nothing by itself, and the palette keeps its old colours until AplicarAparenciaExtra runs again.
 * The page control, its sheets and the group box skip the style layer and sit directly on
 * TControlBase.
 */
#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "Currency.h"
#include "TFieldDataLink.h"
#include "StdCtrls.h"
#include "DateUtils.h"
#include "Variant.h"

// The DevExpress editors the screens use. What they add over the standard
// controls is the style record: the look while normal, focused, disabled or
// under the mouse (colour, border, edges). The style font is the control's font.

enum TcxEditBorderStyle { ebsNone, ebsSingle, ebsThick, ebsFlat, ebs3D, ebsUltraFlat, ebsOffice11 };

struct TcxEditStyle {
    TColor Color = clWindow;
    TColor BorderColor = clBtnShadow;
    TcxEditBorderStyle BorderStyle = ebs3D;
    TBorderSides Edges = sdAll;
    bool NativeStyle = true;  // LookAndFeel.NativeStyle
    bool Shadow = false;
    bool TransparentBorder = false;
};

// The editors' common part; TcxLabel and the grid links are editors too.
class TcxCustomEdit {
public:
    virtual ~TcxCustomEdit() = default;
    // Each record starts from its own defaults and takes nothing from the others. Setting
    // Style.Color to clBtnFace leaves StyleFocused.Color and StyleDisabled.Color at clWindow, so a
    // colour meant for several states has to be written to each record.
    TcxEditStyle Style;
    TcxEditStyle StyleFocused;
    TcxEditStyle StyleDisabled;
    TcxEditStyle StyleHot;
    // The style in force for the widget's state.
    const TcxEditStyle &StyleAtual(const QWidget *w) const;

protected:
    // Draws the border of the style in force over the widget.
    void PintarBordaCx(QWidget *w) const;
};

// Qt's moc does not accept Q_OBJECT in a class template, so the concrete classes below carry the
// macro. Members inherited from TWidget are reached through this-> because the base depends on the
// template parameter.
template <class TWidget>
class TcxEditBase : public TControlBase<TWidget>, public TWinControl, public TcxCustomEdit {
public:
    explicit TcxEditBase(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<TWidget>(AOwner, AParent)
    {
        this->SetColor(clWindow);
        // With WA_Hover Qt repaints the widget when the mouse enters or leaves; without it
        // paintEvent might not run at those moments and the border would not follow the mouse.
        this->setAttribute(Qt::WA_Hover);
    }

protected:
    void AplicarAparenciaExtra() override
    {
        QPalette p = this->palette();
        const QColor lCor = ColorToQColor(Style.Color);
        // Without a colour group this writes the active, inactive and disabled groups alike, so it
        // has to come before the group calls below, which it would otherwise overwrite. StyleHot
        // has no part here because QPalette has no group for a widget under the mouse.
        p.setColor(QPalette::Base, lCor);
        p.setColor(QPalette::Inactive, QPalette::Base, lCor);
        p.setColor(QPalette::Active, QPalette::Base, ColorToQColor(StyleFocused.Color));
        p.setColor(QPalette::Disabled, QPalette::Base, ColorToQColor(StyleDisabled.Color));
        this->setPalette(p);
        // The cast gives null for combo boxes, memos, labels and check boxes, so this touches line
        // edits only. The native frame is all or nothing: with BorderStyle ebsNone, or with one
        // edge missing from Edges, it goes off and the border is left to PintarBordaCx.
        if (auto *lLinha = qobject_cast<QLineEdit *>(this))
            lLinha->setFrame(Style.NativeStyle && Style.BorderStyle != ebsNone && Style.Edges == sdAll);
    }
    void paintEvent(QPaintEvent *AEvent) override
    {
        TControlBase<TWidget>::paintEvent(AEvent);
        PintarBordaCx(this);
    }
};

class TcxCustomTextEdit : public TcxEditBase<QLineEdit> {
    Q_OBJECT
public:
    explicit TcxCustomTextEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString &AValue) { setText(AValue); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool AValue) { setReadOnly(AValue); }
    TNotifyEvent OnChange;
};

class TcxTextEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    using TcxCustomTextEdit::TcxCustomTextEdit;
};

// A money value with its display format ("R$ ,0.00" style masks of FormatFloat).
class TcxCurrencyEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxCurrencyEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    Currency Value() const;
    void SetValue(Currency AValue);
    QString DisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const QString &AValue);

private:
    QString FDisplayFormat = QStringLiteral(",0.00");
};

// A date typed as dd/mm/yyyy; an empty or unreadable text is no date (0).
class TcxDateEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxDateEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    TDateTime Date() const;
    void SetDate(TDateTime AValue);
};

class TcxTimeEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxTimeEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    TDateTime Time() const;
    void SetTime(TDateTime AValue);
};

class TcxButtonEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxButtonEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    TNotifyEvent OnButtonClick;
};

class TcxSpinEdit : public TcxCustomTextEdit {
    Q_OBJECT
public:
    explicit TcxSpinEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    double Value() const;
    void SetValue(double AValue);
    double MinValue = 0;
    double MaxValue = 0;  // MinValue = MaxValue = 0: no limits
    double Increment = 1;

protected:
    void keyPressEvent(QKeyEvent *AEvent) override;
};

class TcxComboBox : public TcxEditBase<QComboBox> {
    Q_OBJECT
public:
    explicit TcxComboBox(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Text() const { return currentText(); }
    // -1 when nothing is chosen; passing -1 to SetItemIndex clears the choice.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int AValue) { setCurrentIndex(AValue); }
};

// A combo box over a list source: shows ListFieldNames, answers KeyFieldNames.
class TcxLookupComboBox : public TcxEditBase<QComboBox> {
    Q_OBJECT
public:
    explicit TcxLookupComboBox(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TcxLookupComboBox() override;
    TDataSource *ListSource() const { return FLista.DataSource(); }
    void SetListSource(TDataSource *AValue);
    QString KeyFieldNames() const { return FKeyFieldNames; }
    void SetKeyFieldNames(const QString &AValue);
    QString ListFieldNames() const { return FListFieldNames; }
    void SetListFieldNames(const QString &AValue);
    // The key of the chosen row; Null when none.
    Variant EditValue() const;
    void SetEditValue(const Variant &AValue);
    // Reads the list source's rows again.
    void Recarregar();

private:
    class TLista : public TDataLink {
    public:
        // Not owned. The link is a member of this same combo and so does not outlive it, but the
        // pointer is null until it is set, which has to happen before an event needs it.
        TcxLookupComboBox *FCombo = nullptr;

    protected:
        void DataEvent(TDataEvent pEvent, TField *) override;
    };
    // Members are destroyed in reverse order, so the field names and the key list below are gone
    // before the link is. No event may reach the combo through it by then.
    TLista FLista;
    QString FKeyFieldNames;
    QString FListFieldNames;
    QList<Variant> FChaves;
};

class TcxCheckBox : public TcxEditBase<QCheckBox> {
    Q_OBJECT
public:
    explicit TcxCheckBox(TComponent *AOwner, QWidget *AParent = nullptr) : TcxEditBase<QCheckBox>(AOwner, AParent)
    {
        // Runs after the TcxEditBase constructor and replaces the clWindow set there, so the box
        // takes the button-face colour instead of an edit field's.
        SetColor(clBtnFace);
    }
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool AValue) { setChecked(AValue); }
};

class TcxMemo : public TcxEditBase<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TcxMemo(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Text() const { return toPlainText(); }
    void SetText(const QString &AValue) { setPlainText(AValue); }
};

class TcxImage : public TcxEditBase<QLabel> {
    Q_OBJECT
public:
    explicit TcxImage(TComponent *AOwner, QWidget *AParent = nullptr);
    // A QLabel holds one content at a time, so a picture replaces whatever the label showed
    // before.
    void SetPicture(const QPixmap &APicture) { setPixmap(APicture); }
};

// Labels: the link icons of the framework are labels of this kind.
class TcxCustomLabel : public TcxEditBase<QLabel> {
    Q_OBJECT
public:
    explicit TcxCustomLabel(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    TNotifyEvent OnClick;

protected:
    // Takes the place of the TcxEditBase version: the palette colours from the style records are
    // set for labels only if this override calls it.
    void AplicarAparenciaExtra() override;
    void mousePressEvent(QMouseEvent *AEvent) override;
};

class TcxLabel : public TcxCustomLabel {
    Q_OBJECT
public:
    using TcxCustomLabel::TcxCustomLabel;
};

// A label showing the display text of a field.
class TcxDBLabel : public TcxCustomLabel {
    Q_OBJECT
public:
    explicit TcxDBLabel(TComponent *AOwner, QWidget *AParent = nullptr);
    TFieldDataLink &DataBinding() { return FDataLink; }

private:
    TFieldDataLink FDataLink;
};

class TcxTabSheet;

class TcxPageControl : public TControlBase<QTabWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxPageControl(TComponent *AOwner, QWidget *AParent = nullptr);
    TcxTabSheet *ActivePage() const;
    void SetActivePage(TcxTabSheet *APage);
};

class TcxTabSheet : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxTabSheet(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QWidget>(AOwner, AParent) {}
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);
    void SetPageControl(TcxPageControl *AValue);

private:
    // A QWidget has no tab title and the tab text belongs to QTabWidget, so the sheet keeps the
    // caption itself and can hold one before it has a page control.
    QString FCaption;
    TcxPageControl *FPageControl = nullptr;
};

class TcxGroupBox : public TControlBase<QGroupBox>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxGroupBox(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QGroupBox>(AOwner, AParent) {}
    QString Caption() const { return title(); }
    void SetCaption(const QString &AValue) { setTitle(AValue); }
};
