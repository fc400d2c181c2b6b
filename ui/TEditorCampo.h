#pragma once
class QLineEdit;
class QPlainTextEdit;
class TField;

// A field's own editor, shared by the bound edits and the grids' cells: no more
// characters than the column holds, numbers with the field's decimal places and
// sign, a date's mask; and in every edit, no control character that a paste
// brought (they would reach the stored text, and an NF-e refuses them).

// The line edit takes pCampo's rules; a field of another kind (a lookup's text,
// a Boolean) only limits the length of text fields.
void PrepararEditorDoCampo(QLineEdit *pEdit, const TField *pCampo);
// What the edit may hold of a text field: its column's size (0 leaves the edit as it is).
void LimitarAoCampo(QLineEdit *pEdit, const TField *pCampo);
// Decimal places the field shows and stores (its edit or display format, a BCD
// field's scale, money's two); -1 when any.
int CasasDecimaisDoCampo(const TField *pCampo);
// Pasted or dropped control characters leave the text at once (tabs and line
// breaks become blanks on one line; a memo keeps its line breaks).
void LimparControlesAoDigitar(QLineEdit *pEdit);
// A number is replaced, not extended: entering the edit by the keyboard or from
// the program (Tab, Enter, a screen's first field) selects its whole text, so the
// first digit typed starts the new value. A click still places the cursor.
void SelecionarTudoAoEntrar(QLineEdit *pEdit);
