#pragma once
#include <QString>

#include "TBase.h"
#include "enums/TLogPedidoTipo.h"
#include "enums/TLogSistemaTipo.h"

// Writes the point-of-sale log of a deleted or cancelled sales order, or of one
// of its items (LOG_PEDIDO_PDV), one row per item, for later analysis. Owned by
// a transaction it writes inside it, so a failed row undoes the caller's work.
class TOtr_LogPedidoPDV : public TBase {
public:
    explicit TOtr_LogPedidoPDV(TBaseOwner Aowner, TAbsDataBase *pBase = nullptr);

    qint32 Terminal = 0;          // 0: this workstation's terminal
    qint32 Pedido = 0;            // 0: none
    qint32 PedidoItem = 0;        // 0: none
    TLogPedidoTipo FTipo = LogPed_DeletouPedido;
    qint32 Usuario = 0;           // 0: the logged user
    qint32 PermissaoUsuario = 0;  // below 1: none
    qint32 ObservacaoId = 0;      // below 1: none
    QString Justificativa;
    TLogSistemaTipo SistemaTipo = LogSis_Generico;

    void Execute();
    // The terminal set, else this workstation's; kept in Terminal.
    qint32 GetFK_Terminal();
    // Clears what describes one event; the user and the kind stay.
    void LimpaVariavel();
    TField *Campo(const QString &pFieldName) override;
};
