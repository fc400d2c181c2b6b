#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// A fixed-choice list as its entry point shows it: caption, client width and lines.
struct TListaConsultaTipo {
    QString Caption;
    int Largura = 700;
    QStringList Linhas;
};

// The list of an entry point by its name; an empty one for a name without a list.
const TListaConsultaTipo &ListaConsultaTipo(const QString &pNome);

struct TProdutoGNRE {
    QString Codigo;     // without leading zeros, as "1" or "45"
    QString Descricao;  // three-digit code, " - " and the name
};
// The GNRE products of a state in code order; empty for a state without a table.
const QList<TProdutoGNRE> &ProdutosGNRE(const QString &pUF);
