/*
 * Chooses from a field's data type the bytes it is exported as, to an open device or to a file it
 * creates, and moves the focus to a field's control, either quietly or just before a validation
 * error.
 */
#include "TFieldHelper.h"

#include <QFile>

#include "Exception.h"
#include "TField.h"
#include "Windows1252.h"
#include "uT_TipoComumException.h"

namespace TFieldHelper {

void SaveToStream(const TField &pField, QIODevice &pStream)
{
    // A memo is a blob too: its content is its text in the field's own encoding.
    if (pField.DataType() == ftMemo || pField.DataType() == ftFmtMemo) {
        pStream.write(ToWindows1252(pField.AsString()));
        return;
    }
    // A wide memo is left out here so that it falls through to the UTF-16 text below.
    if (pField.IsBlob() && pField.DataType() != ftWideMemo) {
        pStream.write(pField.AsBytes());
        return;
    }
    // size() counts UTF-16 units, so "abc" writes 6 bytes. Empty text writes nothing, which leaves
    // a new file at zero length.
    const QString lTexto = pField.AsString();
    if (!lTexto.isEmpty())
        pStream.write(reinterpret_cast<const char *>(lTexto.utf16()), lTexto.size() * 2);
}

void SaveToFile(const TField &pField, const QString &pArquivo)
{
    QFile lArquivo(pArquivo);
    if (!lArquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(pArquivo, lArquivo.errorString()));
    SaveToStream(pField, lArquivo);
}

void FocusSafe(TField *pField)
{
    if (!pField || !pField->Visible())
        return;
    try {
        pField->FocusControl();
    } catch (...) {
    }
}

void Recusar(TField *pField, const QString &pMensagem)
{
    if (pField)
        pField->FocusControl();
    throw TExceptionValidacao(pMensagem);
}

} // namespace TFieldHelper
