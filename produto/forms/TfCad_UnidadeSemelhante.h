#pragma once
#include <QtGlobal>
#include <memory>

#include "uT_Modal.h"

class TButton;
class TCad_Unidade;
class TConstrutorTela;
class TCustomLineEdit;

// "Cadastro de Unidade Semelhante": one more abbreviation a unit is known by
// (an invoice's unit the registry writes otherwise), written through the unit entity.
class TfCad_UnidadeSemelhante : public TModal {
    Q_OBJECT
public:
    explicit TfCad_UnidadeSemelhante(TComponent *AOwner);
    ~TfCad_UnidadeSemelhante() override;

    TCad_Unidade *const FProdutoUnidade;
    TCustomLineEdit *Ed_UnidadeProduto = nullptr;
    TCustomLineEdit *Ed_UnidadeSemelhante = nullptr;
    TButton *Btn_GravarConversao = nullptr;
    TButton *Btn_CancelarConversao = nullptr;

    // The unit pUnidadeID in edit, to take pUnidadeSemelhante as it came.
    void IncluirUnidadeSemelhante(qint32 pUnidadeID, const QString &pUnidadeSemelhante);
    void Btn_GravarConversaoClick();
    void Btn_CancelarConversaoClick();

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
