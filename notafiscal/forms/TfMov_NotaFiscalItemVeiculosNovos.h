#pragma once
#include <QtGlobal>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TMov_NotaFiscalItemVeiculosNovos;

// "Detalhamento de veículos novos": the new-vehicle record of the current
// invoice item, edited while the item is; what is posted reaches the database
// with the invoice.
class TfMov_NotaFiscalItemVeiculosNovos : public TModal {
    Q_OBJECT
public:
    // The entity is the current item's vehicle (created with the item entity as
    // owner); opened by name without one, it shows an empty invoice of its own.
    explicit TfMov_NotaFiscalItemVeiculosNovos(TComponent *aOwner,
                                               TMov_NotaFiscalItemVeiculosNovos *pCad_VeiculosNovosDetalhes = nullptr);
    ~TfMov_NotaFiscalItemVeiculosNovos() override;

    bool Valida() const { return FValida; }
    void SetValida(bool p) { FValida = p; }
    qint32 NotaFiscalID() const { return FNotaFiscalID; }
    void SetNotaFiscalID(qint32 p) { FNotaFiscalID = p; }
    QWidget *Controle(const QString &pNome) const;

    void FormShow(QObject *Sender) override;
    // Leaving while the row is in edit is refused without a message.
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Btn_ConcluirClick();
    void Btn_CancelarClick();

private:
    void HabilitaEdicao(bool pEdicao);
    bool Editando() const;

    TMov_NotaFiscalItemVeiculosNovos *FCad_VeiculosNovosDetalhes;
    TConstrutorTela *FConstrutor;
    bool FValida = false;
    qint32 FNotaFiscalID = 0;
};
