#pragma once
#include "pessoas/TCad_Cadastro.h"

// A customer: a party with CHK_CLIENTE 'S'. Adds the customer's defaults (the
// seller of the logged user, tax fields left to be chosen), its own checks, the
// texts of freight, web-shop and public-body fields and the sale-limit permission.
class TCad_Cliente : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

    void SendToDB() override;

    // Asked after the first save of a customer when visibility is by sales group
    // and the seller belongs to groups: chooses and writes its groups. Empty: no
    // picker on this program (a screen library installs it).
    using TEscolherGrupos = std::function<void(TCad_Cliente *pCliente, qint32 pClienteId)>;
    static TEscolherGrupos &EscolherGrupos();

protected:
    void CreateAfter() override;
    void FieldChange(TField *Sender) override;
    void FieldGetText(TField *Sender, QString &Text, bool DisplayText) override;
    void FieldSetText(TField *Sender, const QString &Text) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
};

// The reduced customer of the automotive screens: its only check is a name
// (no document, tax fields or address rules), and the person type changes nothing.
class TCad_ClienteAutomotivo : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    virtual void DataSetBeforePostAutomotivo(TDataSet *DataSet);
};

// The sales groups of the logged seller, and the customer put into the chosen ones.
class TSel_GrupoVenda {
public:
    struct TGrupo {
        qint32 ID = 0;
        QString DESCRICAO;
        bool SELECIONADO = false;
    };
    explicit TSel_GrupoVenda(TAbsDataBase *pBase) : FBase(pBase) {}
    void Abrir();
    QList<TGrupo> &Grupos() { return FGrupos; }
    // Refused with "É necessário informar ao menos um grupo de venda para o cliente!" when none is chosen.
    void IncluirClienteGrupo(qint32 pClienteId);

private:
    TAbsDataBase *FBase;
    QList<TGrupo> FGrupos;
};
