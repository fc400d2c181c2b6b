#pragma once
#include <QString>
#include <QtGlobal>

class TAbsDataBase;

// The specific description of an order or invoice item: a typed text becomes
// the key of its ITEM_DESCRICAO row, the row added when the text is new.
class TOtr_ItemDescricaoEspecifica {
public:
    TOtr_ItemDescricaoEspecifica() = delete;

    // 0 for a blank text. The text is upper-cased, trimmed and cut to 120
    // characters; pBase is the default database when not given.
    static qint32 GetItemDescricao(const QString &pDescricao, TAbsDataBase *pBase = nullptr);
};
