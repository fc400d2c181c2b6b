/*
 * Converts colours between the integer form, with red in the lowest byte, and "#RRGGBB" text, and
 * holds one colour in both forms. The two setters check their input first and write both fields
 * together, falling back to -1 and an empty text; Repaint then pushes the pair to an edit and its
 * swatch.
 */
#include "ui/layout/themes/uTOtr_Cores.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QWidget>

namespace {

bool SeisDigitos(const QString &pNormalizado)
{
    // Lower case fails here, so callers normalize first; being static, the pattern is built once.
    static const QRegularExpression kHexa(QStringLiteral("^#[0-9A-F]{6}$"));
    return kHexa.match(pNormalizado).hasMatch();
}

}  // namespace

QString TManipulaCor::Normalizar(const QString &pTexto)
{
    QString t = pTexto.trimmed().toUpper();
    if (!t.isEmpty() && !t.startsWith(QLatin1Char('#')))
        t.prepend(QLatin1Char('#'));
    return t;
}

bool TManipulaCor::Validate(TColor pCor)
{
    return pCor >= 0 && pCor < 0x1000000;
}

bool TManipulaCor::ValidateLength(const QString &pTexto)
{
    return pTexto.size() == 6 || pTexto.size() == 7;
}

bool TManipulaCor::Validate(const QString &pTexto)
{
    // Length is checked before "#" is added: "#12345" has six characters and passes that test,
    // then fails the pattern with five digits.
    const QString t = pTexto.trimmed();
    return ValidateLength(t) && SeisDigitos(Normalizar(t));
}

QString TManipulaCor::ColorToHexa(TColor pCor)
{
    if (!Validate(pCor))
        return QString();
    return TPZ_Cores::TColorToHex(pCor);
}

TColor TManipulaCor::HexaToColor(const QString &pTexto)
{
    const QString t = Normalizar(pTexto);
    if (!SeisDigitos(t))
        return -1;
    const int r = t.mid(1, 2).toInt(nullptr, 16), g = t.mid(3, 2).toInt(nullptr, 16), b = t.mid(5, 2).toInt(nullptr, 16);
    // Blue goes high and red low: "#FF8000" gives r 255, g 128, b 0 and so 0x0080FF, 33023.
    return TColor((b << 16) | (g << 8) | r);
}

void TManipulaCor::SetCor(TColor pCor)
{
    if (Validate(pCor)) {
        FCor = pCor;
        FHexaCor = ColorToHexa(pCor);
    } else {
        FCor = -1;
        FHexaCor.clear();
    }
}

void TManipulaCor::SetHexaCor(const QString &pHexa)
{
    if (Validate(pHexa)) {
        FHexaCor = Normalizar(pHexa);
        FCor = HexaToColor(FHexaCor);
    } else {
        FHexaCor.clear();
        FCor = -1;
    }
}

void TManipulaCor::Repaint(QWidget *pTextControl, QWidget *pColorControl)
{
    if (!pTextControl || pTextControl->objectName() != QLatin1String("BtnEd_Cor"))
        return;
    if (auto *lEdit = qobject_cast<QLineEdit *>(pTextControl))
        lEdit->setText(FCor == -1 ? QString() : FHexaCor);
    if (pColorControl) {
        // The swatch's brush colour, as a property the swatch paints with.
        pColorControl->setProperty("BrushColor", int(FCor));
        pColorControl->update();
    }
}

void TManipulaCor::Repaint(QWidget *pTextControl, QWidget *pColorControl, TColor pCor)
{
    SetCor(pCor);
    Repaint(pTextControl, pColorControl);
}
