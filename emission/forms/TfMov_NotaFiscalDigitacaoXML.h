#pragma once
#include <memory>

#include "uT_Modal.h"

class TButton;
class TConstrutorTela;
class TMov_NotaFiscal;
class TOtr_NotaFiscalDigitacaoXML;
class QLineEdit;

// "Digitação Manual de XML": the access key, protocol and reception time of a supplier's
// NF-e typed in for the invoice, kept as its stored document issued by others without XML.
// Opened modally by the invoice screen's "Digitação Manual".
class TfMov_NotaFiscalDigitacaoXML : public TModal {
    Q_OBJECT
public:
    TfMov_NotaFiscalDigitacaoXML(TComponent *aOwner, TMov_NotaFiscal *pMovNotaFiscalNFE);
    ~TfMov_NotaFiscalDigitacaoXML() override;

    void FormShow();
    void Btn_ConcluirClick();
    void Btn_CancelarClick();

    TOtr_NotaFiscalDigitacaoXML *FCadastro = nullptr;  // owned by the screen
    TMov_NotaFiscal *FFiscal = nullptr;                // not owned
    QLineEdit *DBEd_ChaveAceso = nullptr;

    // The dialog for the invoice the entity holds.
    static void Executar(TMov_NotaFiscal *pNota);

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
