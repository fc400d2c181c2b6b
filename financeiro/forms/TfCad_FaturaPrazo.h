#pragma once
#include "financeiro/TCad_FaturaPrazo.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class QComboBox;

// "Cadastro de Prazos da Fatura": a payment term with its day rows. A counted
// term shows the days grid; a fixed one its due-date choice, and either the same
// day for a number of instalments or a day per instalment in the grid.
class TfCad_FaturaPrazo : public TfCad_CadastroPadraoDe<TCad_FaturaPrazo, TCns_FaturaPrazo> {
    Q_OBJECT
public:
    explicit TfCad_FaturaPrazo(TComponent *AOwner);
    TCad_FaturaPrazoDia *const FCadastroPgDia;
    // Shows the panels the term's kind asks for.
    void AplicarTipo();
    void Pesquisar() override;
    void LimparPesquisa() override;

protected:
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void CarregarRegistro(qint32 pID) override;

private:
    QComboBox *Combo(const char *pNome) const;
};
