#pragma once
#include "tributacao/TCad_TabelaPreco.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class QComboBox;

// "Cadastro de Tabela de Preço": the price tables with their currency. The
// default table of the sales settings is inactivated only after a question;
// "Site Utiliza" shows only where the e-commerce site is switched on.
class TfCad_TabelaPreco : public TfCad_CadastroPadraoDe<TCad_TabelaPreco, TCns_TabelaPreco> {
    Q_OBJECT
public:
    explicit TfCad_TabelaPreco(TComponent *AOwner);

    void Excluir() override;
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    void AntesDeGravar() override;
    void DoShow() override;

private:
    QComboBox *StatusPesquisa() const;
};
