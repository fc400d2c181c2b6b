#pragma once
#include "RzCtrls.h"
#include "TFieldDataLink.h"

// The data-aware controls: each shows one field of its data source and writes
// what the operator typed back through the field (TField::SetText), on exit or
// when the row is posted. Typing puts the data set into edit (AutoEdit).

class TDBControlLink {
public:
    virtual ~TDBControlLink() = default;
    TDataSource *DataSource() const { return FDataLink.DataSource(); }
    void SetDataSource(TDataSource *AValue)
    {
        FDataLink.SetControl(dynamic_cast<QWidget *>(this));
        FDataLink.SetDataSource(AValue);
        FDataLink.Reset();
    }
    QString DataField() const { return FDataLink.FieldName(); }
    void SetDataField(const QString &AValue)
    {
        FDataLink.SetControl(dynamic_cast<QWidget *>(this));
        FDataLink.SetFieldName(AValue);
    }
    TField *Field() const { return FDataLink.Field(); }
    TFieldDataLink &DataLink() { return FDataLink; }

protected:
    TFieldDataLink FDataLink;
};

// Any line edit becomes data-aware this way (show, edit on typing, write back on exit).
void VincularEditAoCampo(QLineEdit *pEdit, TFieldDataLink &pLink);
// A bound edit the screen keeps from typing whatever its field allows (a value the program
// sets), shown with the read-only colour; the focus still stops on it.
void ManterSomenteLeitura(QLineEdit *pEdit);

// Line edits: the standard one, the Raize one and the Raize one with a button.
class TDBEdit : public TCustomLineEdit, public TDBControlLink {
    Q_OBJECT
public:
    explicit TDBEdit(TComponent *AOwner, QWidget *AParent = nullptr);
};

class TRzDBEdit : public TRzCustomEdit, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBEdit(TComponent *AOwner, QWidget *AParent = nullptr);
};

class TRzDBButtonEdit : public TRzDBEdit {
    Q_OBJECT
public:
    explicit TRzDBButtonEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    TBotaoEdit &Botao() { return FBotao; }
    QPixmap ButtonGlyph() const { return FBotao.Glyph; }
    void SetButtonGlyph(const QPixmap &AValue) { FBotao.Glyph = AValue; FAparenciaPendente = true; }
    int ButtonNumGlyphs() const { return FBotao.NumGlyphs; }
    void SetButtonNumGlyphs(int AValue) { FBotao.NumGlyphs = AValue; }
    TNotifyEvent OnButtonClick;

protected:
    void AplicarAparenciaExtra() override;

private:
    TBotaoEdit FBotao;
};

class TDBMemo : public TCustomMemo, public TDBControlLink {
    Q_OBJECT
public:
    explicit TDBMemo(TComponent *AOwner, QWidget *AParent = nullptr);

protected:
    void focusOutEvent(QFocusEvent *AEvent) override;

private:
    void LimitarAoTamanho();
    bool FMostrando = false;
};

class TRzDBMemo : public TDBMemo {
    Q_OBJECT
public:
    using TDBMemo::TDBMemo;
};

// Read-only captions of a field: its display text.
class TDBText : public TLabel, public TDBControlLink {
    Q_OBJECT
public:
    explicit TDBText(TComponent *AOwner, QWidget *AParent = nullptr);
};

class TRzDBLabel : public TRzLabel, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBLabel(TComponent *AOwner, QWidget *AParent = nullptr);
};

// A combo box whose text is the field's; picking an item writes it. Given a
// list of {code, text} it is coded: it shows the texts and the field stores the
// codes (a code the list lacks shows no item).
class TRzDBComboBox : public TRzComboBox, public TDBControlLink {
    Q_OBJECT
public:
    explicit TRzDBComboBox(TComponent *AOwner, QWidget *AParent = nullptr);
    void SetCodigos(const QList<QPair<QString, QString>> &AItens);
    bool Codificado() const { return FCodificado; }

private:
    bool FMostrando = false;
    bool FCodificado = false;
};

// A grid of panels, one a row (only its look matters to the theming here).
class TDBCtrlGrid : public TControlBase<QFrame>, public TWinControl {
    Q_OBJECT
public:
    explicit TDBCtrlGrid(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QFrame>(AOwner, AParent) {}
    TColor SelectedColor() const { return FSelectedColor; }
    void SetSelectedColor(TColor AValue) { FSelectedColor = AValue; }
    TDataSource *DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource *AValue) { FDataSource = AValue; }
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *AEvent) override;

private:
    TColor FSelectedColor = clWindow;
    TDataSource *FDataSource = nullptr;
};
