/*
 * Gives the Raize-style controls their sizes, colours, edit button and input mask on top of the
 * standard ones. Colours are set in the AplicarAparenciaExtra overrides by changing the Qt
 * palette. A button edit creates its action once, in the constructor, and redraws the icon at each
 * appearance pass, so Criar has to run before Pintar, which uses the action unchecked.
 */
#include "RzCtrls.h"

#include <QAction>
#include <QPainter>

#include "TPZ_Fontes.h"

TRzPanel::TRzPanel(TComponent *AOwner, QWidget *AParent) : TPanel(AOwner, AParent)
{
    SetBorderOuter(fsButtonUp);
}

TRzButton::TRzButton(TComponent *AOwner, QWidget *AParent) : TButton(AOwner, AParent)
{
    resize(75, 25);
}

void TRzButton::AplicarAparenciaExtra()
{
    // A flat Raize button is a plain coloured face; the palette carries its colours.
    setFlat(false);
    // Flat() is the control's own setting, apart from Qt's flat mode, which was switched off above
    // because Qt leaves the face of a flat button unpainted.
    if (Flat() && !ParentColor()) {
        QPalette lPaleta = palette();
        lPaleta.setColor(QPalette::Button, ColorToQColor(Color()));
        setPalette(lPaleta);
    }
}

void TRzCustomEdit::AplicarAparenciaExtra()
{
    // The base goes first, so that nothing it does to the palette can overwrite the colour set
    // below.
    TCustomLineEdit::AplicarAparenciaExtra();
    // Read-only edits show ReadOnlyColor, as Raize edits do.
    if (isReadOnly() && !FrameVisible()) {
        QPalette lPaleta = palette();
        lPaleta.setColor(QPalette::Base, ColorToQColor(ReadOnlyColor()));
        setPalette(lPaleta);
    }
}

void TBotaoEdit::Criar(QLineEdit *AEdit, std::function<void()> AClique)
{
    // The icon starts empty and is filled in by Pintar; the edit owns the action.
    Acao = AEdit->addAction(QIcon(), QLineEdit::TrailingPosition);
    QObject::connect(Acao, &QAction::triggered, AEdit, [AClique]() { AClique(); });
}

void TBotaoEdit::Pintar(const QColor &ACorTexto)
{
    if (!Glyph.isNull()) {
        // Several glyphs side by side: the first is the normal one.
        const int lLargura = NumGlyphs > 1 ? Glyph.width() / NumGlyphs : Glyph.width();
        // A strip 32 pixels wide with NumGlyphs 2 gives the left 16 pixels.
        Acao->setIcon(QIcon(Glyph.copy(0, 0, lLargura, Glyph.height())));
        return;
    }
    QPixmap lImagem(16, 16);
    // A new pixmap has undefined contents, so it is cleared before the glyph is drawn.
    lImagem.fill(Qt::transparent);
    QPainter p(&lImagem);
    QFont lFonte(TPZ_Fontes::FamiliaIcones());
    lFonte.setPixelSize(13);
    p.setFont(lFonte);
    p.setPen(ACorTexto);
    p.drawText(lImagem.rect(), Qt::AlignCenter, TPZ_Fontes::TextoGlifo(0xF002));
    // The painter must let go of the pixmap before the icon is made from it.
    p.end();
    Acao->setIcon(QIcon(lImagem));
}

TRzButtonEdit::TRzButtonEdit(TComponent *AOwner, QWidget *AParent) : TRzEdit(AOwner, AParent)
{
    FBotao.Criar(this, [this]() {
        DispararEvento(OnButtonClick, this);
    });
}

void TRzButtonEdit::AplicarAparenciaExtra()
{
    TRzEdit::AplicarAparenciaExtra();
    // Comes after the base call so that the glyph takes the text colour just settled.
    FBotao.Pintar(palette().color(QPalette::Text));
}

void TRzMaskEdit::SetEditMask(const QString &AValue)
{
    FEditMask = AValue;
    // Delphi: mask;save-literals;blank. '0' is a required digit, '9' an optional one
    // (Qt has them the other way round); '!' only trims and has no counterpart.
    const QStringList lPartes = AValue.split(QLatin1Char(';'));
    QString lMascara;
    // "99/99/9999;1; " gives 00\/00\/0000 here and "00\/00\/0000; " in the end, while "!00:00"
    // gives 99\:99 with "_" as the blank. The backslash makes Qt take the separator literally.
    for (QChar c : lPartes.value(0)) {
        if (c == QLatin1Char('!'))
            continue;
        if (c == QLatin1Char('0'))
            lMascara += QLatin1Char('9');
        else if (c == QLatin1Char('9'))
            lMascara += QLatin1Char('0');
        else if (c == QLatin1Char('/') || c == QLatin1Char(':') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            lMascara += QLatin1Char('\\') + QString(c);
        else
            lMascara += c;
    }
    const QString lBranco = lPartes.size() > 2 && !lPartes.at(2).isEmpty() ? lPartes.at(2).left(1) : QStringLiteral("_");
    // An empty mask is passed on as an empty string, without the blank, which removes the input
    // mask.
    setInputMask(lMascara.isEmpty() ? QString() : lMascara + QLatin1Char(';') + lBranco);
}
