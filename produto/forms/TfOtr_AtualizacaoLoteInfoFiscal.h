#pragma once
#include "TForm.h"

class TConstrutorTela;

// "Atualização em lote de informações fiscais dos Produtos": on each tab,
// filters pick products and variants and ticked fields say what they get at
// once; the tab's "Executar" confirms and runs it (one transaction per run).
// No product is listed on the screen; the fields keep their values after a run.
class TfOtr_AtualizacaoLoteInfoFiscal : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_AtualizacaoLoteInfoFiscal(TComponent *AOwner);
    ~TfOtr_AtualizacaoLoteInfoFiscal() override;

    void Btn_ExecutarBaseLegalClick();
    void Btn_ExecutarTributosClick();
    void Btn_ExecutarCopiaAbaFiscalClick();
    void Btn_ExecutarAttReformaClick();
    void Btn_ExceutarDetalhamentoClick();
    // Only the panel of the chosen specification type shows.
    void CmbBox_TipoEspecificacaoChange();

    // The screen open now (the searches that depend on another field read it).
    static TfOtr_AtualizacaoLoteInfoFiscal *Aberta();
    TConstrutorTela *Construtor() const { return FConstrutor; }

private:
    TConstrutorTela *FConstrutor;
};
