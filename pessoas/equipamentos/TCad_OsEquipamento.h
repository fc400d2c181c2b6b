#pragma once
#include <QStringList>

#include "TBaseSistema.h"
#include "Variant.h"
#include "enums/TCategoriaOrdemServico.h"

class TCad_Cliente;
class TCad_CadastroEnderecoFaturamento;
class TDataSet;
class TField;


// The equipment of one customer and one category (OS_EQUIPAMENTO): a vehicle's plate
// is unique among all customers, and so is an appliance's serial number when given.
class TCad_OsEquipamento : public TBaseSistema {
public:
    TCad_OsEquipamento(TBaseOwner AOwner, TCategoriaOrdemServico pTipoOS)
        : TBaseSistema(AOwner), FTipo(pTipoOS) {}

    TCategoriaOrdemServico Tipo() const { return FTipo; }
    static const QStringList &CoresAutomovel();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    // Another equipment with pValor in pColuna: of this customer (pMesmo) or of another.
    bool Repetido(const QString &pColuna, const QString &pValor, bool pMesmo);

    TCategoriaOrdemServico FTipo;
};

// A customer, its address and one equipment saved in one transaction: the
// service desk registers a new customer with the vehicle it brought.
class TOtr_ControleEquipamento : public TBase {
public:
    TOtr_ControleEquipamento(TBaseOwner AOwner, TCategoriaOrdemServico pCategoria, TAbsDataBase *pBase = nullptr);

    TCad_Cliente *CadastroCliente() const { return FCliente; }
    TCad_CadastroEnderecoFaturamento *CadastroClienteEndereco() const { return FEndereco; }
    TCad_OsEquipamento *CadastroOsEquipamento() const { return FEquipamento; }
    Variant Id_Cliente() const { return FIdCliente; }
    Variant Id_OsEquipamento() const { return FIdEquipamento; }

    void Novo();
    void Editar();
    void Cancelar();
    // Customer first, then the equipment with the customer's key; all or nothing.
    void Gravar();
    // An active party with that document, else 0.
    Variant EncontraCNPJ_CPF(const QString &pCNPJ);

private:
    TCad_Cliente *FCliente;
    TCad_CadastroEnderecoFaturamento *FEndereco;
    TCad_OsEquipamento *FEquipamento;
    Variant FIdCliente = Variant(0);
    Variant FIdEquipamento = Variant(0);
};
