#include "RzCtrls.h"

#include <QAction>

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
    // A flat Raize button shows a one-pixel frame in FrameColor and no bevel.
    setFlat(false);
    if (Flat() && !ParentColor())
        setStyleSheet(QStringLiteral("QPushButton{background-color:%1;border:1px solid %2;padding:2px 8px;}"
                                     "QPushButton:hover{background-color:%3;}"
                                     "QPushButton:disabled{color:%4;}")
                          .arg(ColorToQColor(Color()).name(), ColorToQColor(FrameColor()).name(),
                               ColorToQColor(HotTrackColor()).lighter(108).name(),
                               ColorToQColor(DisabledTextColor() == clNone ? clBtnShadow : DisabledTextColor()).name()));
}

void TRzCustomEdit::AplicarAparenciaExtra()
{
    TCustomLineEdit::AplicarAparenciaExtra();
    // Read-only edits show ReadOnlyColor, as Raize edits do.
    if (isReadOnly() && !FrameVisible()) {
        QPalette lPaleta = palette();
        lPaleta.setColor(QPalette::Base, ColorToQColor(ReadOnlyColor()));
        setPalette(lPaleta);
    }
}

TRzButtonEdit::TRzButtonEdit(TComponent *AOwner, QWidget *AParent) : TRzEdit(AOwner, AParent)
{
    QAction *lBotao = addAction(QIcon(), QLineEdit::TrailingPosition);
    lBotao->setText(TPZ_Fontes::TextoGlifo(0xF002));
    QObject::connect(lBotao, &QAction::triggered, this, [this]() {
        if (OnButtonClick)
            OnButtonClick(this);
    });
}

void TRzMaskEdit::SetEditMask(const QString &AValue)
{
    FEditMask = AValue;
    // Delphi: mask;save-literals;blank. '0' is a required digit, '9' an optional one
    // (Qt has them the other way round); '!' only trims and has no counterpart.
    const QStringList lPartes = AValue.split(QLatin1Char(';'));
    QString lMascara;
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
    setInputMask(lMascara.isEmpty() ? QString() : lMascara + QLatin1Char(';') + lBranco);
}
