#pragma once
#include <QtGlobal>

#include "pessoas/TCad_Cliente.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// The verdict on a sale to a customer not approved or still in pre-registration.
enum T_TipoResult { TTpRs_Continuar, TTpRs_Voltar, TTpRs_Cancelar };

// "Cliente Não Aprovado ou em Pré-Cadastro!": the customer's name, approval
// status and credit limit, and the operator's answer. "Continuar" needs the
// permission to put a blocked customer into a document.
class TfOtr_ClientePreCadastroValida : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_ClientePreCadastroValida(TComponent *AOwner);
    ~TfOtr_ClientePreCadastroValida() override;

    TCad_Cliente *const FCliente;
    QWidget *Controle(const QString &pNome) const;

    void Btn_ContinuarClick();
    void Btn_FecharClick() { SetModalResult(mrClose); }
    void Btn_CancelarPedidoClick() { SetModalResult(mrCancel); }

private:
    TConstrutorTela *FConstrutor;
};

class T_ClientePreCadastroValida {
public:
    // pDias takes no part yet: the dialog shows no review age.
    static T_TipoResult ExecutePedido(qint32 pCliente, qint32 pDias);
    // True only for "Continuar"; these have no "Cancelar Pedido".
    static bool ExecuteNota(qint32 pCliente, qint32 pDias);
    static bool ExecuteConta(qint32 pCliente, qint32 pDias);

private:
    static T_TipoResult Mostrar(qint32 pCliente, bool pPedido);
};
