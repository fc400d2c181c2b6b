#pragma once
#include <QPixmap>

#include "StdCtrls.h"

// The Raize controls the screens use, each on its standard counterpart: what
// they add are frames, flat colours and hot tracking, kept in TControl.

class TRzLabel : public TLabel {
    Q_OBJECT
public:
    using TLabel::TLabel;
};

class TRzPanel : public TPanel {
    Q_OBJECT
public:
    explicit TRzPanel(TComponent *AOwner, QWidget *AParent = nullptr);
};

class TRzCustomButton {
public:
    virtual ~TRzCustomButton() = default;
};

enum THotTrackColorType { htctComplement, htctActual };

class TRzButton : public TButton, public TRzCustomButton {
    Q_OBJECT
public:
    explicit TRzButton(TComponent *AOwner, QWidget *AParent = nullptr);
    THotTrackColorType HotTrackColorType() const { return FHotTrackColorType; }
    void SetHotTrackColorType(THotTrackColorType AValue) { FHotTrackColorType = AValue; }

protected:
    void AplicarAparenciaExtra() override;

private:
    THotTrackColorType FHotTrackColorType = htctComplement;
};

class TRzBitBtn : public TRzButton {
    Q_OBJECT
public:
    using TRzButton::TRzButton;
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int AValue) { FNumGlyphs = AValue; }

private:
    int FNumGlyphs = 1;
};

class TRzCheckBox : public TCheckBox, public TRzCustomButton {
    Q_OBJECT
public:
    using TCheckBox::TCheckBox;
};

class TRzCustomEdit : public TCustomLineEdit {
    Q_OBJECT
public:
    using TCustomLineEdit::TCustomLineEdit;
    int ButtonShortCut() const { return FButtonShortCut; }
    void SetButtonShortCut(int AValue) { FButtonShortCut = AValue; }

protected:
    void AplicarAparenciaExtra() override;

private:
    int FButtonShortCut = 0;
};

class TRzEdit : public TRzCustomEdit {
    Q_OBJECT
public:
    using TRzCustomEdit::TRzCustomEdit;
};

// The search button at the right end of a button edit: a picture of its own
// (ButtonGlyph) or the search glyph of the icon font in the edit's text colour.
struct TBotaoEdit {
    QPixmap Glyph;
    int NumGlyphs = 1;
    class QAction *Acao = nullptr;
    void Criar(QLineEdit *AEdit, std::function<void()> AClique);
    void Pintar(const QColor &ACorTexto);
};

// An edit with a search button at its right end.
class TRzButtonEdit : public TRzEdit {
    Q_OBJECT
public:
    explicit TRzButtonEdit(TComponent *AOwner, QWidget *AParent = nullptr);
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

class TRzMaskEdit : public TRzCustomEdit {
    Q_OBJECT
public:
    using TRzCustomEdit::TRzCustomEdit;
    // Delphi's mask ("99/99/9999;1; "): kept as written, given to Qt translated.
    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString &AValue);

private:
    QString FEditMask;
};

class TRzMemo : public TCustomMemo {
    Q_OBJECT
public:
    using TCustomMemo::TCustomMemo;
};

class TRzComboBox : public TComboBox {
    Q_OBJECT
public:
    using TComboBox::TComboBox;
};

enum TRzGroupBoxStyle { gsCustom, gsFlat, gsStandard, gsTopLine, gsBanner, gsUnderline };
enum TRzVisualStyle { vsClassic, vsWinXP, vsGradient };

// The Raize group boxes (the plain one, the check and radio groups) share this.
class TRzCustomGroupBox : public TGroupBox, public TCustomPanel {
    Q_OBJECT
public:
    using TGroupBox::TGroupBox;
    TRzGroupBoxStyle GroupStyle() const { return FGroupStyle; }
    void SetGroupStyle(TRzGroupBoxStyle AValue) { FGroupStyle = AValue; }
    TRzVisualStyle VisualStyle() const { return FVisualStyle; }
    void SetVisualStyle(TRzVisualStyle AValue) { FVisualStyle = AValue; }
    int FlatColorAdjustment() const { return FFlatColorAdjustment; }
    void SetFlatColorAdjustment(int AValue) { FFlatColorAdjustment = AValue; }

private:
    TRzGroupBoxStyle FGroupStyle = gsFlat;
    TRzVisualStyle FVisualStyle = vsWinXP;
    int FFlatColorAdjustment = 30;
};

class TRzGroupBox : public TRzCustomGroupBox {
    Q_OBJECT
public:
    using TRzCustomGroupBox::TRzCustomGroupBox;
};
