#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "Variant.h"

class TAbsStatement;

// What a search writes into its statement as named parameters, and the keyword
// groups both the party and the product searches read.
class TParametrosPesquisa {
public:
    // A new parameter holding pValor; its name, with the colon.
    QString Novo(const Variant &pValor);
    void Limpar() { FParametros.clear(); }
    int Quantidade() const { return int(FParametros.size()); }
    // Binds every parameter of pStatement that carries one of these names.
    void Atribuir(TAbsStatement &pStatement) const;

    // The keywords split at every "OU" or ";" (any case); blank words dropped, and
    // so are groups left empty. Words come back trimmed, in the case typed.
    static QList<QStringList> GruposChaves(const QStringList &pChaves);

private:
    QList<QPair<QString, Variant>> FParametros;
};
