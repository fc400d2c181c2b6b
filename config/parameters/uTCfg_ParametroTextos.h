#pragma once
#include <QString>
#include <QStringList>

// The words the general parameters show for their "S"/"N" flags and small
// integer codes, and the words they accept back. A code is the position of its
// text in the column's table.
namespace uTCfg_ParametroTextos {

enum class TTipoColuna { Nenhum, Flag, Codigo };

TTipoColuna TipoColuna(const QString &pColuna);
// The column's texts in code order; empty for a column that is not a code.
const QStringList &TextosCodigo(const QString &pColuna);
// The flag and code columns, in table order: the fields that get the handlers.
const QStringList &ColunasFlag();
const QStringList &ColunasCodigo();
// Columns compared entry by entry: a text that matches none keeps the old value.
bool ComparaUmAUm(const QString &pColuna);

// The display text of a stored value (empty for NULL or a value outside the table).
QString Texto(const QString &pColuna, const QString &pValorFlag);
QString Texto(const QString &pColuna, int pCodigo);

}  // namespace uTCfg_ParametroTextos
