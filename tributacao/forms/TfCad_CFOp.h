#pragma once
#include "tributacao/TCad_CFOp.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

// "Cadastro de CFOP": the fiscal operation codes with their nature of operation
// and observation. The search has four boxes: code, nature, observation, CFOP.
class TfCad_CFOp : public TfCad_CadastroPadraoDe<TCad_CFOp, TCns_CFOp> {
    Q_OBJECT
public:
    explicit TfCad_CFOp(TComponent *AOwner);

    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    // The search's code is a text.
    void FiltrarPorId(qint32 pID) override { FConsulta->ID = QString::number(pID); }
    void FiltrarPorTexto(const QString &) override {}

private:
    QString Texto(const char *pNome) const;
};
