#pragma once
#include <QString>

#include "TBase.h"
#include "enums/TExportarRel.h"
#include "uT_TipoComumRecord.h"

// The road of sales orders to paper: orders are queued one by one (each one's
// taxes recomputed and its copy counted, past the second copy only with the
// reprint permission), then printed in one output: the company's numbered model
// shown or printed, printed straight on a printer, or written to a file; a dynamic
// report instead; or an order text layout written as PDF. Every output but the
// file ones empties the queue, also on failure.
class TOtr_PedidoVendaImp : public TBase {
public:
    explicit TOtr_PedidoVendaImp(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    QString ImpressoraPadrao() const { return FImpressoraPadrao; }
    void SetImpressoraPadrao(const QString &p) { FImpressoraPadrao = p; }
    const TArrayOfInteger &PedidoIds() const { return FPedidoIds; }
    QString UltimoArquivo() const { return FUltimoArquivo; }

    // Refuses an id that is no order, naming it, and leaves the queue as it was.
    void AddPedidoId(qint32 pPedidoId);
    // Counts a copy in a committed transaction of its own; the third needs FuncPedidoVia.
    void VerificaVias(qint32 pPedidoId);

    // pModelo 0: the company's (pEmpresaID 0: the default company's); model 0 prints model 1.
    void Execute(int pModelo, int pEmpresaID);
    // pVias copies without preview, each with every queued order.
    void ExecutePDV(int pModelo, int pVias);
    QString ExecuteArquivo(const QString &pPasta, TExportarRel pFormato, int pModelo, int pEmpresaID);
    // Each queued order in turn on the dynamic report, pVias copies each.
    void ExecuteDinamico(int pEmpresaId, int vModeloPedidoVendaDinamico, int pVias);
    // The first queued order to a PDF file; the queue stays.
    QString ExecuteDinamicoArquivo(int pEmpresaId, int pModeloPedidoVendaDinamico, const QString &pPasta,
                                   TExportarRel pFormato);
    // The first queued order on text layout pLayoutID, as "pedido_<id>.pdf" in pPasta; empty for a
    // layout of another kind. The queue stays.
    QString ExecuteArquivoMiniImpressora(const QString &pPasta, int pLayoutID);

private:
    enum TModo { Mostrar = 0, Impressora = 1, Arquivo = 2 };
    void ExecuteModelo(TModo pModo, int pModelo, int pEmpresaID, const QString &pPasta, TExportarRel pFormato);
    void ExigirFila() const;

    TArrayOfInteger FPedidoIds;
    QString FImpressoraPadrao;
    QString FUltimoArquivo;
};
