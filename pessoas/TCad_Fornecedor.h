#pragma once
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCns_Cadastro.h"

// The party roles without tables of their own: supplier, carrier and accountant
// are CADASTRO rows whose role flag is 'S'. Each entity sets its flag on every row
// it saves (never clears another role's), so a customer saved as a supplier is
// both; each search lists only its role unless FFiltro lifts that for one opening.

class TCad_Fornecedor : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void CreateAfter() override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;

private:
    void RazaoSocialChange(TField *Sender);
};

class TCad_Transportadora : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void CreateAfter() override;
    void FieldChange(TField *Sender) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
};

class TCad_Contabilidade : public TCad_Cadastro {
public:
    using TCad_Cadastro::TCad_Cadastro;

protected:
    void CreateAfter() override;
    void FieldChange(TField *Sender) override;
    void DataSetNewRecord(TDataSet *DataSet) override;
    void DataSetBeforePost(TDataSet *DataSet) override;
};

// The party search of one role: the grid's phones and city, and the role's
// condition after the party's filters.
class TCns_PapelCadastro : public TCns_Cadastro {
public:
    TCns_PapelCadastro(TBaseOwner AOwner, TAbsDataBase *pBase, const QString &pCondicao)
        : TCns_Cadastro(AOwner, pBase), FCondicao(pCondicao) {}

    bool FFiltro = false;
    bool Filtro() const { return FFiltro; }
    void SetFiltro(bool pValue) { FFiltro = pValue; }

    QString RetornaFiltro() override;
    void LimpaFiltro() override;

protected:
    QString Colunas() const override;
    QString Juncoes() const override;

private:
    QString FCondicao;
};

class TCns_Fornecedor : public TCns_PapelCadastro {
public:
    explicit TCns_Fornecedor(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCns_PapelCadastro(AOwner, pBase, QStringLiteral("CHK_FORNECEDOR = 'S'")) {}
};

class TCns_Transportadora : public TCns_PapelCadastro {
public:
    explicit TCns_Transportadora(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCns_PapelCadastro(AOwner, pBase, QStringLiteral("Cad.CHK_TRANSPORTADORA = 'S'")) {}
};

class TCns_Contabilidade : public TCns_PapelCadastro {
public:
    explicit TCns_Contabilidade(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr)
        : TCns_PapelCadastro(AOwner, pBase, QStringLiteral("CHK_CONTABILIDADE = 'S'")) {}
};
