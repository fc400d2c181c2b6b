#pragma once
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TCad_Unidade;
class TCns_Unidade;
class TStringGrid;

// "Cadastro de Unidade": the units of measure, with the list of similar units
// edited in a one-column grid and the abbreviation typed or picked from the
// fiscal units.
class TfCad_Unidade : public TfCad_CadastroPadrao {
    Q_OBJECT
public:
    explicit TfCad_Unidade(TComponent *AOwner);

    TCad_Unidade *FCadastro;
    TCns_Unidade *FConsulta;
    TStringGrid *Grd_UnidSimilar = nullptr;

protected:
    void FiltrarPorId(qint32 pID) override;
    void FiltrarPorTexto(const QString &pTexto) override;
    QString MensagemEmEdicao() const override;
    void CarregarRegistro(qint32 pID) override;
    void HabilitaForm(bool pEdicao) override;
    void AntesDeGravar() override;
    void DepoisDeGravar() override;

private:
    void MostrarSemelhantes();
};
