#pragma once
#include <memory>

#include "uT_ModalEscurecer.h"

class TCad_CodigoBeneficio;
class TConstrutorTela;
class TDBGrid;

// "Código de Benefício - Simplificado": the benefit codes of the product's
// current fiscal row, edited in memory and saved with the product. The caller
// owns the entity and switches the editing with its own editors (Editando).
class TfCad_CodigoBeneficioSimples : public TModalEscurecer {
    Q_OBJECT
public:
    // Without an entity (opened by class name) it shows the empty list of an empty product of its own.
    explicit TfCad_CodigoBeneficioSimples(TComponent *AOwner, TCad_CodigoBeneficio *pCadastro = nullptr);
    ~TfCad_CodigoBeneficioSimples() override;

    bool Editando() const { return FEditando; }
    void SetEditando(bool pValue);
    // The rows of a product (or of a grade, for the grade entity).
    void LoadDados(qint32 pId);

    TCad_CodigoBeneficio *FCadastroCBeneficio = nullptr;
    TDBGrid *Grd_Itens() const;

private:
    // A click on "Tipo" or "Principal" moves the value on; the other cells are typed.
    void AlternarCelula();
    // Posts what is pending; while editing the list must pass its check to close.
    bool PodeFechar();

    std::unique_ptr<TConstrutorTela> FConstrutor;
    bool FEditando = false;
};
