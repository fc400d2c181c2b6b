#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

#include "TAplicacaoGuardada.h"
#include "TPZ_AnsiString.h"
#include "TPZ_Cores.h"

class QObject;
class QWidget;

// The look every control shares, as the Delphi controls publish it: colour,
// font, borders and frames. The theming routines write these values; the
// control turns them into its Qt palette, font and (for frames) a style sheet
// once, when asked to or when it is first polished.

enum TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType, fqClearTypeNatural };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TFrameStyle { fsNone, fsFlat, fsFlatBold, fsFlatRounded, fsButtonUp, fsButtonDown, fsGroove, fsBump };
enum TFramingPreference { fpXPThemes, fpCustomFraming };
enum TBorderSide { sdLeft = 1, sdTop = 2, sdRight = 4, sdBottom = 8, sdAll = 15 };
using TBorderSides = int;
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// System colours: a non-zero top byte and the system colour index below.
constexpr TColor clWindowText = TColor(0xFF000008);
constexpr TColor clBtnFace = TColor(0xFF00000F);
constexpr TColor clBtnShadow = TColor(0xFF000010);
constexpr TColor clWindow = TColor(0xFF000005);
constexpr TColor clNone = TColor(0x1FFFFFFF);
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;

QColor ColorToQColor(TColor pCor);
// The colour as the canvas takes it (blue-green-red).
TColor QColorToColor(const QColor &pCor);

// What a control shows as text: a line edit's or memo's text, a label's, a
// combo's current item; empty for any other control or none.
QString TextoDe(const QWidget *pControle);

// Touch behaviour a control asks of the platform (Delphi's Touch.TabletOptions).
enum TTabletOption { toPressAndHold = 1, toTouchUIForceOn = 2, toTouchUIForceOff = 4, toFlicks = 8, toSmoothScrolling = 16 };
using TTabletOptions = int;

class TFont {
public:
    QString Name() const { return FName; }
    void SetName(const QString &AValue) { FName = AValue; }
    int Size() const { return FSize; }
    void SetSize(int AValue) { FSize = AValue; }
    // Delphi's pixel height at 96 dpi, negative for the character height.
    int Height() const;
    virtual void SetHeight(int AValue);
    TColor Color() const { return FColor; }
    void SetColor(TColor AValue) { FColor = AValue; }
    bool Bold() const { return FBold; }
    void SetBold(bool AValue) { FBold = AValue; }
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality AValue) { FQuality = AValue; }
    int Charset() const { return FCharset; }
    void SetCharset(int AValue) { FCharset = AValue; }
    bool operator==(const TFont &) const = default;
    // The Qt font these values describe (free stand-ins for fonts Debian lacks).
    QFont ParaQFont() const;

private:
    QString FName = QStringLiteral("Tahoma");
    int FSize = 8;
    TColor FColor = clWindowText;
    bool FBold = false;
    TFontQuality FQuality = fqDefault;
    int FCharset = 1;
};

// Generates Foo() and SetFoo(v); a change marks the look for re-application.
#define ZELNAR_PROP(tipo, nome, inicial)                                                           \
public:                                                                                           \
    tipo nome() const { return F##nome; }                                                         \
    void Set##nome(tipo AValue) { F##nome = AValue; FAparenciaPendente = true; }                  \
private:                                                                                          \
    tipo F##nome = inicial;

class TControl {
public:
    virtual ~TControl() = default;
    virtual QWidget *Widget() = 0;

    // Touching the font, as in Delphi, makes it the control's own (ParentFont off).
    TFont &Font()
    {
        FAparenciaPendente = true;
        FParentFont = false;
        return FFont;
    }
    const TFont &Font() const { return FFont; }

    ZELNAR_PROP(TColor, Color, clBtnFace)
    ZELNAR_PROP(bool, ParentColor, false)
    ZELNAR_PROP(bool, ParentFont, true)
    ZELNAR_PROP(bool, Transparent, false)
    ZELNAR_PROP(bool, Flat, false)
    ZELNAR_PROP(TAlignment, Alignment, taLeftJustify)
    ZELNAR_PROP(TTextLayout, Layout, tlTop)
    ZELNAR_PROP(bool, AutoSize, false)
    ZELNAR_PROP(bool, WordWrap, false)
    ZELNAR_PROP(bool, ShowAccelChar, true)
    ZELNAR_PROP(bool, StyleElementsVazio, false)
    ZELNAR_PROP(QString, Hint, QString())
    // Raize borders and frames.
    ZELNAR_PROP(TFrameStyle, BorderInner, fsNone)
    ZELNAR_PROP(TFrameStyle, BorderOuter, fsNone)
    ZELNAR_PROP(TBorderSides, BorderSides, sdAll)
    ZELNAR_PROP(TColor, BorderColor, clBtnShadow)
    ZELNAR_PROP(int, BorderWidth, 0)
    ZELNAR_PROP(TColor, FlatColor, clBtnShadow)
    ZELNAR_PROP(TColor, FrameColor, clBtnShadow)
    ZELNAR_PROP(TColor, FrameHotColor, clBtnShadow)
    ZELNAR_PROP(TFrameStyle, FrameStyle, fsFlat)
    ZELNAR_PROP(TFrameStyle, FrameHotStyle, fsFlatBold)
    ZELNAR_PROP(bool, FrameVisible, false)
    ZELNAR_PROP(bool, FrameHotTrack, false)
    ZELNAR_PROP(TBorderSides, FrameSides, sdAll)
    ZELNAR_PROP(TFramingPreference, FramingPreference, fpXPThemes)
    ZELNAR_PROP(TColor, ReadOnlyColor, clBtnFace)
    ZELNAR_PROP(bool, HotTrack, false)
    ZELNAR_PROP(TColor, HotTrackColor, clBtnFace)
    ZELNAR_PROP(TColor, HighlightColor, clBtnFace)
    ZELNAR_PROP(TColor, DisabledTextColor, clNone)
    ZELNAR_PROP(bool, ThemeAware, true)
    ZELNAR_PROP(bool, FlatButtons, false)
    ZELNAR_PROP(TColor, FlatButtonColor, clBtnFace)
    ZELNAR_PROP(bool, Ctl3D, true)

public:
    int Left() const;
    void SetLeft(int AValue);
    int Top() const;
    void SetTop(int AValue);
    int Width() const;
    void SetWidth(int AValue);
    int Height() const;
    virtual void SetHeight(int AValue);
    bool Visible() const;
    void SetVisible(bool AValue);
    bool Enabled() const;
    void SetEnabled(bool AValue);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    // Docking to a side of the parent, re-done whenever the parent resizes.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign AValue);
    // Lays out the aligned children of pParent in their creation order, as Delphi does.
    static void Realinhar(QWidget *pParent);

    // Events the theming and the links hook: a control keeps one handler each.
    std::function<void(QObject *Sender)> OnVisible;
    std::function<void(QObject *Sender)> OnEnable;

    // Touch.TabletOptions: smooth scrolling makes the control's view scroll by finger.
    TTabletOptions TabletOptions() const { return FTabletOptions; }
    void SetTabletOptions(TTabletOptions AValue);

    bool AparenciaPendente() const { return FAparenciaPendente; }
    // A custom frame (Raize framing) or a flat border replaces the platform's frame.
    bool TemMolduraPropria() const { return FFrameVisible || (FBorderOuter != fsNone && FBorderSides != 0); }
    void PintarMoldura();
    // Applies the values above to the widget now.
    void Atualizar();

protected:
    // A control whose text sits in another widget (a panel's caption) themes it here too.
    virtual void AplicarAparenciaExtra() {}
    bool FAparenciaPendente = false;

private:
    TFont FFont;
    TAlign FAlign = alNone;
    TTabletOptions FTabletOptions = 0;
};

// Class markers of the Delphi hierarchy that cut across Qt's widget classes:
// the theming tests "is a windowed control", "is an edit", as the Parts do.
class TWinControl {
public:
    virtual ~TWinControl() = default;
};
class TCustomLabel {
public:
    virtual ~TCustomLabel() = default;
};
class TCustomPanel {
public:
    virtual ~TCustomPanel() = default;
};
class TCustomEdit {
public:
    virtual ~TCustomEdit() = default;
};
class TCustomComboBox {
public:
    virtual ~TCustomComboBox() = default;
};
class TCustomTabControl {
public:
    virtual ~TCustomTabControl() = default;
};
class TCustomGrid {
public:
    virtual ~TCustomGrid() = default;
};
