#pragma once
#include "pedido/TCad_PedidoSituacao.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Pedido Situação": the order situations by kind, order status and default,
// with their colour as "#RRGGBB". A default situation must name one order
// status and stay active, and is the only default of its kind and status; a
// situation the order log used is never deleted.
class TfCad_PedidoSituacao : public TfCad_CadastroPadraoDe<TCad_PedidoSituacao, TCns_PedidoSituacao> {
    Q_OBJECT
public:
    explicit TfCad_PedidoSituacao(TComponent *AOwner);

    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    void CarregarRegistro(qint32 pID) override;
    void AntesDeGravar() override;
    void HabilitaForm(bool pEdicao) override;
};
