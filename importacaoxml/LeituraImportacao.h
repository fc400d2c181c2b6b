#pragma once
#include <initializer_list>
#include <vector>

#include "Auxiliares.h"
#include "TBaseDadosPadrao.h"
#include "Variant.h"
#include "notafiscal/LeituraNota.h"

// The import's single-value reads on the default database: a missing search value
// finds nothing (Null) without asking the database.
namespace LeituraImportacao {

inline Variant Ler(const QString &pSQL, std::initializer_list<Variant> pParametros)
{
    for (const Variant &v : pParametros)
        if (Vazio(v))
            return Variant::Null();
    return LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr, pSQL, std::vector<Variant>(pParametros));
}

inline Variant Ler(const char *pSQL, std::initializer_list<Variant> pParametros)
{
    return Ler(QString::fromUtf8(pSQL), pParametros);
}

// One statement committed on its own: what the import registers stays when it fails later.
inline void Executar(const char *pSQL, const std::vector<Variant> &pParametros)
{
    TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, QString::fromUtf8(pSQL), pParametros);
}

}  // namespace LeituraImportacao
