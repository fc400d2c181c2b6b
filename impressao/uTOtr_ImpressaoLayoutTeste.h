#pragma once
#include "TComponent.h"
#include "Variant.h"

enum TModeloImp {
    TMod_Venda, TMod_Orcamento, TMod_Compra, TMod_Entrega, TMod_Conferencia, TMod_MinutaDespacho, TMod_Duplicata,
    TMod_RepresentacaoFornecedor, TMod_ValeTroca, TMod_OrdemProducao
};

// Tries an order print model out on a sample sales order: a numbered model, a
// dynamic report in the report viewer, or a text layout in its preview. Every
// failure leaves as TExceptionErroInterno with the failure's own message.
class TOtr_ImpressaoLayoutTeste : public TComponent {
public:
    explicit TOtr_ImpressaoLayoutTeste(TComponent *AOwner);

    qint32 ModeloID() const { return FModeloID; }
    void SetModeloID(qint32 p) { FModeloID = p; }
    qint32 MaxModelo() const { return FMaxModelo; }
    void SetMaxModelo(qint32 p) { FMaxModelo = p; }
    qint32 DinamicoID() const { return FDinamicoID; }
    void SetDinamicoID(qint32 p) { FDinamicoID = p; }
    bool Todos() const { return FTodos; }
    void SetTodos(bool p) { FTodos = p; }
    Variant ID() const { return FID; }

    void ImprimirModelo(TModeloImp pModelo);
    void ImprimirDinamico(TModeloImp pDinamico);
    void ImprimirDinamicoVenda();
    void ImprimirDinamicoOrcamento();
    // The text layout pLayout (kind order) on the sample order, in the printer model's preview.
    void ImprimirLayout(qint32 pLayout);

    // A sales order (kind 0) with a total, not cancelled; null when there is none.
    static Variant PedidoAmostra();

private:
    void ImprimirModeloVenda();
    void ImprimirModeloOrcamento();
    void ImprimirDinamicoCom(const QString &pCaption);

    Variant FID;
    qint32 FModeloID = 0;
    qint32 FMaxModelo = 0;
    qint32 FDinamicoID = 0;
    bool FTodos = false;
};
