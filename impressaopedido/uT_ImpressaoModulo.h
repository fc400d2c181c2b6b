#pragma once
#include <QString>

#include "enums/TExportarRel.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"

// What the sales-order and the quote jobs share on the way to a model: the queue emptied at the
// end, the model's interface asked for, and the call by output.

// Empties a job's queue when the output ends, also on failure.
struct TLimparFilaPedidos {
    TArrayOfInteger &Fila;
    bool Limpar = true;
    ~TLimparFilaPedidos()
    {
        if (Limpar)
            Fila.clear();
    }
};

enum class TModoImpressaoModulo { Mostrar, Impressora, Arquivo };

// The model's print interface; a model without it is freed and refused.
template <class TInterface, class TModulo>
TInterface *InterfaceDoModulo(TModulo *pModulo)
{
    auto *i = dynamic_cast<TInterface *>(pModulo);
    if (!i) {
        delete pModulo;
        throw TExceptionValidacao(QStringLiteral("Não implementa a Interface apropriada..."));
    }
    return i;
}

// Hands the queue to the model by output; the written file's name for Arquivo. From here the
// model belongs to the report viewer, which frees it after the output.
template <class TInterface>
QString ChamarModulo(TInterface *pModulo, TModoImpressaoModulo pModo, const TArrayOfInteger &pPedidos,
                     const QString &pImpressora, const QString &pPasta, TExportarRel pFormato)
{
    switch (pModo) {
    case TModoImpressaoModulo::Mostrar:
        pModulo->Execute(pPedidos, pImpressora);
        break;
    case TModoImpressaoModulo::Impressora:
        pModulo->ExecutePDV(pPedidos, pImpressora);
        break;
    case TModoImpressaoModulo::Arquivo:
        return pModulo->ExecuteArquivo(pPedidos, pImpressora, pPasta, pFormato);
    }
    return QString();
}
