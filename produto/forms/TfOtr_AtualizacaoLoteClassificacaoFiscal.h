#pragma once
#include <QString>

#include "TForm.h"

class TConstrutorTela;

// "Atualização em Lote de Classificação Fiscal": the products and variants of
// one NCM (and CEST) move to another NCM, and their fiscal rows of one group
// get a new origin, ICMS CSTs and legal bases. One confirmation, one
// transaction.
class TfOtr_AtualizacaoLoteClassificacaoFiscal : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_AtualizacaoLoteClassificacaoFiscal(TComponent *AOwner);
    ~TfOtr_AtualizacaoLoteClassificacaoFiscal() override;

    void Btn_ExecutarClick();
    void Btn_SemSimilarNascionalClick();
    static TfOtr_AtualizacaoLoteClassificacaoFiscal *Aberta();
    TConstrutorTela *Construtor() const { return FConstrutor; }

private:
    void LimparAtualizacoes(bool pMenosNcm);
    // The new NCM left: its entry without a national equivalent, its IPI entry and its CEST.
    void NovaClassificacao();
    TConstrutorTela *FConstrutor;
    QString FGrupoFiscal, FClassFiscalFiltro, FCestFiltro, FClassFiscal;
};
