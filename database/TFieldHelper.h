#pragma once
#include <QIODevice>
#include <QString>

class TField;

// Field routines the screens and exports use beside the field's own members.
namespace TFieldHelper {

// A blob writes its bytes (a memo its text in Windows-1252, a wide memo in
// UTF-16); any other field writes its text as UTF-16 code
// units, two bytes each in the machine's order, without a terminator.
void SaveToStream(const TField &pField, QIODevice &pStream);
// Creates (or replaces) the file and writes as SaveToStream; raises EFCreateError.
void SaveToFile(const TField &pField, const QString &pArquivo);
// Focuses the control bound to a visible field; any error is ignored.
void FocusSafe(TField *pField);
// A validation refusal: the field's control (when there is a field) takes the
// focus, then TExceptionValidacao is raised with the message.
[[noreturn]] void Recusar(TField *pField, const QString &pMensagem);

} // namespace TFieldHelper
