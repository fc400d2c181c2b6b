#pragma once
#include <QString>

class TAbsDataBase;

// Sequential product references: a prefix of up to three letters and a number
// of at least five digits (ABC00012), one counter per prefix in
// PRODUTO_REFERENCIA_INDICE.
class TOtr_ProdutoReferencia {
public:
    TOtr_ProdutoReferencia() = delete;
    // The next reference no product holds; a prefix of 4 or more characters is
    // returned as it is. The counter is committed at once. pBase null: the default database.
    static QString Retorna_Referencia(const QString &pIdentForn, TAbsDataBase *pBase = nullptr);
};
