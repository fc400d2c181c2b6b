#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TCad_CadastroEndereco;
class TCad_Cadastro;

// Kind of an invoice address, stored in TIPO_ENDERECO of NOTA_FISCAL_ENDERECO.
enum TEnderecoFiscalTipo { EndFiscTp_Retirada = 0, EndFiscTp_LocalEntrega = 1 };

// An invoice's own address for the NF-e's pick-up or delivery place
// (NOTA_FISCAL_ENDERECO), a child of the invoice entity. The CEP fills it from
// the postal-code directory only; the CEP, document and state are normalised
// as typed, and it checks itself before a save.
class TCad_CadastroEnderecoFiscal : public TBaseSistema {
public:
    TCad_CadastroEnderecoFiscal(TBaseOwner AOwner, TAbsDataBase *pBase, TEnderecoFiscalTipo pTipo)
        : TBaseSistema(AOwner, pBase), vTipoEndereco(pTipo)
    {
    }

    // Fills street, district, state, country and city from CEP: a new row takes
    // every value found, an edited one only its empty fields.
    void ColocaCep();
    TEnderecoFiscalTipo TipoEndereco() const { return vTipoEndereco; }

    // The street look-up its CEP button opens: the screens' dialog once a screen
    // library installs it, else the catalogue's.
    static std::function<QString()> &ConsultaCEP();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    void DataSetBeforePost(TDataSet *DataSet);

private:
    bool Navegando() const;
    TEnderecoFiscalTipo vTipoEndereco;
};

class TCad_FiscalEnderecoRetirada : public TCad_CadastroEnderecoFiscal {
public:
    explicit TCad_FiscalEnderecoRetirada(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEnderecoFiscal(AOwner, pBase, EndFiscTp_Retirada)
    {
    }
};

class TCad_FiscalEnderecoLocalEntrega : public TCad_CadastroEnderecoFiscal {
public:
    explicit TCad_FiscalEnderecoLocalEntrega(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEnderecoFiscal(AOwner, pBase, EndFiscTp_LocalEntrega)
    {
    }
};

// Fills an invoice address from a party address and, when given, the party's
// own row; leaves the destination in edit for the caller's save.
class TOtr_ImportarEndereco {
public:
    TCad_CadastroEnderecoFiscal *Cad_EnderecoDestino = nullptr;
    TCad_CadastroEndereco *Cad_EnderecoOrigem = nullptr;
    TCad_Cadastro *Cad_Cliente = nullptr;
    void Executar();
};
