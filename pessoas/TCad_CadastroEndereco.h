#pragma once
#include "TBaseSistema.h"
// Kind of a party address (TEnderecoTipo), stored in TIPO_ENDERECO as its ordinal: one list with the lookups'.
#include "consulta/uT_ConsultaEnum.h"

class TDataSet;
class TField;


// The addresses of one kind of one party (CADASTRO_ENDERECO), a child of the
// party entity: loaded and written with it. Fills itself from a CEP (the local
// postal database first, then the postal API), keeps the city and country keys
// in step with the names, formats phones and checks itself before a save.
class TCad_CadastroEndereco : public TBaseSistema {
public:
    TCad_CadastroEndereco(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr, TEnderecoTipo pTipo = EndTp_Fatura)
        : TBaseSistema(AOwner, pBase), FTipoEndereco(pTipo)
    {
    }

    // Street, district, state, country and city from CEP; nothing when no source knows it.
    void ColocaCep();
    // Puts the current row in edit, or adds one to an empty data set.
    void EditarOuIncluir();

    TEnderecoTipo TipoEndereco() const { return FTipoEndereco; }
    void SetTipoEndereco(TEnderecoTipo pValue) { FTipoEndereco = pValue; }
    bool Validar() const { return FValidar; }
    void SetValidar(bool pValue) { FValidar = pValue; }

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

    bool Navegando() const;

private:
    // The complete-address rule of an active customer who may be invoiced.
    bool ExigeCompleto() const;

    TEnderecoTipo FTipoEndereco;
    bool FValidar = true;
};

// The main (billing) address, kind 0.
class TCad_CadastroEnderecoFaturamento : public TCad_CadastroEndereco {
public:
    TCad_CadastroEnderecoFaturamento(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, pBase, EndTp_Fatura)
    {
    }
};

class TCad_CadastroEnderecoCobranca : public TCad_CadastroEndereco {
public:
    TCad_CadastroEnderecoCobranca(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, pBase, EndTp_Cobranca)
    {
    }
};

// The delivery addresses: several rows, each named by DESCRICAO.
class TCad_CadastroEnderecoEntrega : public TCad_CadastroEndereco {
public:
    TCad_CadastroEnderecoEntrega(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCad_CadastroEndereco(AOwner, pBase, EndTp_Entrega)
    {
    }

protected:
    void DataSetBeforePost(TDataSet *DataSet) override;
};

// Copies one address row into another entity's current row (or a new one):
// the address columns, not the key, the party or the kind.
class TOtr_CopiaEndereco {
public:
    static void Copiar(TCad_CadastroEndereco *pOrigem, TCad_CadastroEndereco *pDestino);
};
