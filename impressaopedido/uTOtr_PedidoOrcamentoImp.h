#pragma once
#include <QString>

#include "TBase.h"
#include "enums/TExportarRel.h"
#include "uT_TipoComumRecord.h"

// The road of quotes to paper: ids are queued as they come (no recalculation, no
// copy count), then printed in one output in a numbered quote model, the caller's
// or the company's (PEDIDO_ORCAMENTO_MODELO): shown or printed, printed straight on
// a printer, or written to a file; or the first queued quote on a dynamic report.
// Every model output empties the queue, also on failure.
class TOtr_PedidoOrcamentoImp : public TBase {
public:
    explicit TOtr_PedidoOrcamentoImp(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    QString ImpressoraPadrao() const { return FImpressoraPadrao; }
    void SetImpressoraPadrao(const QString &p) { FImpressoraPadrao = p; }
    const TArrayOfInteger &PedidoIds() const { return FPedidoIds; }
    QString UltimoArquivo() const { return FUltimoArquivo; }

    void AddPedidoId(qint32 pPedidoId) { FPedidoIds.append(pPedidoId); }

    // pModelo 0: the company's quote model (pEmpresaID 0: the default company's).
    void Execute(int pModelo, int pEmpresaID);
    // Printed without preview, whatever PESQUISA.INI says; the default company's model for 0.
    void ExecutePDV(int pModelo);
    QString ExecuteArquivo(const QString &pPasta, TExportarRel pFormato, int pModelo, int pEmpresaID);
    // The first queued quote as a PDF of the dynamic report; the queue stays.
    QString ExecuteDinamicoArquivo(int pEmpresaId, int pModeloPedidoOrcamentoDinamico, const QString &pPasta,
                                   TExportarRel pFormato);

    // The company's quote model number, 0 when none is set (pEmpresaID 0: the default company).
    static int ModeloDaEmpresa(int pEmpresaID);

private:
    enum TModo { Mostrar = 0, Impressora = 1, Arquivo = 2 };
    void ExecuteModelo(TModo pModo, int pModelo, int pEmpresaID, const QString &pPasta, TExportarRel pFormato);
    void ExigirFila() const;

    TArrayOfInteger FPedidoIds;
    QString FImpressoraPadrao;
    QString FUltimoArquivo;
};
