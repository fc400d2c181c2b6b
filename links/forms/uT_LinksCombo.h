#pragma once
#include <QStringList>

class QObject;
class TComboBox;
class TRzComboBox;
class TRzDBComboBox;

// The lookup combo boxes' two last entries (include new, refresh the list), their
// Delete and F5 keys, and filling one from two parallel lists (texts and keys).
namespace TLinksCombo {

inline const QString kIncluirNovo = QStringLiteral("INCLUIR NOVO [F5]          ");
inline const QString kAtualizarLista = QStringLiteral("ATUALIZAR LISTA          ");

// The entries go last, "INCLUIR NOVO" first; the drawing goes by position: the
// item before the last is drawn as the include entry, the last as the refresh one.
void AddItemIncluirComboBox(TComboBox *pComboBox);
void AddItemAtualizarComboBox(TComboBox *pComboBox);
// F5: the last entry is chosen (its change handler runs as for any choice).
void DBComboBox_Incluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
// Delete in a bound combo of an entity: the entity into edit (when the combo is
// enabled), the field Null.
void DBComboBox_SetNullOnDelete(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
void DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
// A plain combo is emptied and, when both lists have entries, filled (each key
// as its item's value); a bound one changes only when both lists have entries.
void PopulaComboBoxList(TRzComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList);
void PopulaComboBoxList(TRzDBComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList);

}  // namespace TLinksCombo
