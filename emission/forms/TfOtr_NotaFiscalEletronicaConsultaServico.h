#pragma once
#include "TForm.h"
#include "ui/cadastro/TDescricaoTela.h"

class TOtr_NotaFiscalEletronicaConsultaServico;
class QPlainTextEdit;
class QLineEdit;
class QLabel;

// "Consulta do Status do Servico da NFE": the operator picks a company (F5 in the edit)
// and each check of its SEFAZ service, the first on leaving the edit and then one every
// three minutes, is appended to the memo, blue while the service is in operation.
class TfOtr_NotaFiscalEletronicaConsultaServico : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_NotaFiscalEletronicaConsultaServico(TComponent *AOwner);
    ~TfOtr_NotaFiscalEletronicaConsultaServico() override;

    TOtr_NotaFiscalEletronicaConsultaServico *const FConsultaServico;

    // Leaving the company edit: the company's name, then a check; unknown: both cleared.
    void BtnEd_EmpresaExit();
    void AtualizaStatus(QObject *pSender, const QString &pMensagem, int pPos, int pMax, int pOperacao);

    QLineEdit *BtnEd_Empresa() const;
    QLabel *Lbl_Empresa() const;
    QPlainTextEdit *Mm_Status() const;
    QWidget *Controle(const QString &pNome) const;

protected:
    void DoShow() override;

private:
    TConstrutorTela *FConstrutor = nullptr;
};

extern TfOtr_NotaFiscalEletronicaConsultaServico *fOtr_NotaFiscalEletronicaConsultaServico;
