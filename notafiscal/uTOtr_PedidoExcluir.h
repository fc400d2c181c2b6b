#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "TBase.h"
#include "enums/TJustificativaTipo.h"
#include "uT_TipoComumEvento.h"

// Deletes an order (code 0), cancels it (1) or cancels its settlement (2),
// undoing inside one transaction what hangs on it: accounts and cash entries,
// invoices (cancelled, or deleted when its type prints none), deliveries, flex
// movements, service-order links, serial numbers and process steps. Orders with
// paid instalments are refused; a refusal or failure leaves nothing behind.
class TOtr_PedidoExcluir : public TBase {
public:
    explicit TOtr_PedidoExcluir(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    QString Justificativa() const { return FJustificativa; }
    void SetJustificativa(const QString &pValue) { FJustificativa = pValue; }
    qint32 UsuarioID() const { return FUsuarioID; }
    void SetUsuarioID(qint32 pValue) { FUsuarioID = pValue; }
    qint32 UsuarioPermissaoID() const { return FUsuarioPermissaoID; }
    void SetUsuarioPermissaoID(qint32 pValue) { FUsuarioPermissaoID = pValue; }
    qint32 IdObservacao() const { return FIdObservacao; }

    // Progress of the invoices being cancelled; may be unset.
    TAbsProgressEvent OnProgress;

    void Excluir(qint32 pPedidoID, TAbsTransaction *pTrans = nullptr);
    // Asks the justification (upper case, at least 15 characters), then cancels.
    void Cancelar(qint32 pPedidoID);
    // The justification dialog unless one was set beforehand.
    void CancelarViaPDV(qint32 pPedidoID, qint32 pTerminalID);
    // False when the operator kept the deliveries.
    bool CancelaBaixa(qint32 pPedidoID, qint32 pTerminalID = 0, TAbsTransaction *pTrans = nullptr);
    bool CancelaBaixaSemJustificativa(qint32 pPedidoID);

    bool ExecutaOperacao(qint32 pPedidoID, int pOperacao, qint32 pTerminalID, TAbsTransaction *pTrans);

    // The cancellation-justification dialog, installed by the screens: true when
    // confirmed, with the classification (0 for none) and the text.
    using TPedirJustificativa =
        std::function<bool(qint32 &pIdObservacao, QString &pJustificativa, TJustificativaTipo pTipo)>;
    static void SetPedirJustificativa(TPedirJustificativa pPedir);

private:
    void ValidarJustificativa() const;
    void Executar(TAbsTransaction *t, qint32 pPedidoID, int pOperacao, qint32 pTerminalID, bool &pResultado);

    QString FJustificativa;
    qint32 FIdObservacao = 0;
    qint32 FUsuarioID = 0;
    qint32 FUsuarioPermissaoID = 0;
};
