#pragma once
#include <QString>
#include <QStringList>

// The words the print parameters of a company show for their coded, flag and
// secret columns, and the words they accept back. A code is the position of its
// text in the column's list, from 0.
namespace uTCfg_ParametroImpressoTextos {

enum class TTipoColuna {
    Nenhum,
    Codigo,
    FlagInicial,  // "S"/"N" shown by the first character
    FlagExata,    // "S"/"N" shown only when the value is exactly that
    Segredo,      // kept enciphered, shown and typed in clear
};

TTipoColuna TipoColuna(const QString &pColuna);
// The column's texts in code order; empty for a column that is not a code.
const QStringList &TextosCodigo(const QString &pColuna);
// Every column that gets the text handlers, in table order.
const QStringList &ColunasComTexto();
// A typed text that is no code keeps the value of these columns (the others store -1).
bool MantemValorDesconhecido(const QString &pColuna);
// The secrets whose older form is the reversible scrambling (the client secret's was clear text).
bool SegredoEmbaralhado(const QString &pColuna);

}  // namespace uTCfg_ParametroImpressoTextos
