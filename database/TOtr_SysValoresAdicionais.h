#pragma once
#include <QObject>
#include <QString>

#include "TBaseSistemaDinamica.h"
#include "enums/TCategoriaCampos.h"

class TField;

// The additional fields users define for products, orders and registry
// entries: definitions in SYS_CAMPOS_ADICIONAIS (one row per field and
// category), values in SYS_VALORES_ADICIONAIS (one row per field and owning
// record). Create it with TBase::Create and the owning record's entity as owner.
// A look-up field (type 7) gets a second column "<UUID>_Lookup" with the
// description of the record it holds.
class TOtr_SysValoresAdicionais : public TBaseSistemaDinamica {
public:
    TOtr_SysValoresAdicionais(TBaseOwner AOwner, TCategoriaCampos pCategoria, bool pProdutoGrade = false,
                              QObject *pFormCamposAdicionais = nullptr);
    friend class TBase;

    TCategoriaCampos Categoria() const { return FCategoria; }
    // The column of SYS_VALORES_ADICIONAIS that ties a value to its owner.
    QString ChaveEstrangeira() const { return FChaveEstrangeira; }

    static QString ChaveEstrangeiraDaCategoria(TCategoriaCampos pCategoria, bool pProdutoGrade);

protected:
    void CreateBefore() override;
    void CreateFieldDefs() override;
    void CreateAfter() override;

private:
    void AoAlterarCadastro(TField *Sender);

    TCategoriaCampos FCategoria;
    bool FProdutoGrade;
    QString FChaveEstrangeira;
};
