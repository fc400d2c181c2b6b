#pragma once
#include "ui/cadastro/TfCad_CadastroPadrao.h"

class TCad_UnidadeFiscal;
class TCns_UnidadeFiscal;

// "Cadastro de Unidade Fiscal": the fiscal units. The command panel starts
// hidden, so the screen searches and shows; its edit operations work only
// where the panel is shown.
class TfCad_UnidadeFiscal : public TfCad_CadastroPadrao {
    Q_OBJECT
public:
    explicit TfCad_UnidadeFiscal(TComponent *AOwner);

    TCad_UnidadeFiscal *FCadastro;
    TCns_UnidadeFiscal *FConsulta;

protected:
    void FiltrarPorId(qint32 pID) override;
    void FiltrarPorTexto(const QString &pTexto) override;
    QString MensagemEmEdicao() const override;
};
