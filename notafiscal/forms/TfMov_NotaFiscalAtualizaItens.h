#pragma once
#include <QtGlobal>
#include <memory>

#include "uT_Modal.h"

class TAbsMemDataSet;
class TConstrutorTela;
class TDataSource;
class TMov_NotaFiscalItem;
class TPageControl;

// "Alteração em Lote": one tax of every item of the invoice at once. Each
// operation opens the dialog for its tax; its "Atualizar" hands the choice to
// the item entity's routine, which changes the rows in memory only.
class TMov_NotaFiscalAtualizaItens {
public:
    static void AtualizarICMS(TMov_NotaFiscalItem *pNtItem);
    static void AtualizarIPI(TMov_NotaFiscalItem *pNtItem);
    static void AtualizarPIS(TMov_NotaFiscalItem *pNtItem);
    static void AtualizarCofins(TMov_NotaFiscalItem *pNtItem);
    static void AtualizarCreditoPresumido(TMov_NotaFiscalItem *pNtItem);
};

class TfMov_NotaFiscalAtualizaItens : public TModal {
    Q_OBJECT
public:
    enum TImposto { ICMS, IPI, PIS, Cofins, CreditoPresumido };

    explicit TfMov_NotaFiscalAtualizaItens(TComponent *aOwner);
    ~TfMov_NotaFiscalAtualizaItens() override;

    void SetDados(TMov_NotaFiscalItem *pNtItem);
    // Shows the page, captions, lists and button of pImposto.
    void Preparar(TImposto pImposto);
    QWidget *Controle(const QString &pNome) const;
    bool IsSimplesNacional() const { return FIsSimplesNacional; }

    void CmbBox_AlteracaoChange();
    void CmbBox_CredTipoChange();
    void Btn_AtualizarClick();

private:
    QString Codigo(const char *pCombo) const;

    TMov_NotaFiscalItem *FNotaItem = nullptr;
    std::unique_ptr<TAbsMemDataSet> FDados;
    std::unique_ptr<TDataSource> FFonte;
    TConstrutorTela *FConstrutor = nullptr;
    TPageControl *FPaginas = nullptr;
    TImposto FImposto = ICMS;
    bool FIsSimplesNacional = false;
};
