#pragma once
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Configuração de Boletos": the boleto configuration of a company bank account,
// by file or web service, with its print model, the dynamic layout and its
// customised copy and its preview over a sample boleto, assignor codes, wallet, protest and write-off days, folders,
// the Sicoob, Sicredi and Safra fields, PIX and the web-service credentials
// (typed masked, sealed by the entity, never shown again).
class TfCad_ContaCorrenteBoleto : public TfCad_CadastroPadraoDe<TCad_ContaCorrenteBoleto, TCns_ContaCorrenteBoleto> {
    Q_OBJECT
public:
    explicit TfCad_ContaCorrenteBoleto(TComponent *AOwner);
    void EditarLayout();
    void ReverterLayout();
    // The chosen dynamic layout over a sample boleto.
    void DemoLayout();
    void CarregarChave();
    void CarregarCertificado();

protected:
    void AntesDeGravar() override;
    void HabilitaForm(bool pEdicao) override;
};
