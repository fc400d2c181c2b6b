#pragma once
#include <QString>

#include "uT_Modal.h"
#include "enums/TJustificativaTipo.h"

class TConstrutorTela;

// "Justificativa de Cancelamento" (or of an item's deletion): the reason typed,
// at least 15 characters for an order, with an optional classification among the
// observations of the kind. Gravar [F10] confirms, Cancelar [F9] gives up.
class TfCad_PDVJustificativaCancelamento : public TModal {
    Q_OBJECT
public:
    explicit TfCad_PDVJustificativaCancelamento(TComponent *AOwner);
    ~TfCad_PDVJustificativaCancelamento() override;

    qint32 IdObservacao = 0;
    QString Justificativa;
    TJustificativaTipo Tipo = TJstTp_CancelamentoPedido;

    QWidget *Controle(const QString &pNome) const;
    void Btn_GravarClick();
    void Btn_CancelarClick();

protected:
    void DoShow() override;

private:
    void CarregarClassificacoes(int pTipoObservacao);
    TConstrutorTela *FConstrutor;
};

class T_PDVCancelamento {
public:
    T_PDVCancelamento() = delete;
    // True when confirmed; then the classification (0 for none) and the text.
    static bool Execute(qint32 &pIdObservacao, QString &pJustificativa, TJustificativaTipo pTipo);
};
