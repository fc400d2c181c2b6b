#pragma once
#include <QString>
#include <optional>

class TAbsDataBase;
class TCad_Produto;

// Sequential product references: a prefix of up to three letters and a number
// of at least five digits (ABC00012), one counter per prefix in
// PRODUTO_REFERENCIA_INDICE.
class TOtr_ProdutoReferencia {
public:
    TOtr_ProdutoReferencia() = delete;
    // The next reference no product holds; a prefix of 4 or more characters is
    // returned as it is. The counter is committed at once. pBase null: the default database.
    static QString Retorna_Referencia(const QString &pIdentForn, TAbsDataBase *pBase = nullptr);
    // Where the parameters use sequential references: the prefix the operator types, checked
    // by pProduto, upper-cased. None when they are not in use or the operator cancels.
    static std::optional<QString> PerguntarPrefixo(TCad_Produto *pProduto);
};
