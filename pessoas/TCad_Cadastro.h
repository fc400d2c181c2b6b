#pragma once
#include <QString>
#include <functional>

#include "TBaseSistema.h"

class TDataSet;
class TField;
class TCad_CadastroEnderecoFaturamento;
class TCad_CadastroFiscal;

// What the SEFAZ taxpayer registry answers about a CNPJ, as the automatic fill
// of a new company reads it.
struct TRespostaCadastroSefaz {
    QString CNPJ, CPF;
    QString Nome, Fantasia, InscricaoEstadual;
    int Regime = 0;  // 1, 2 or 4
    int CNAE = 0;
    QString CEP, UF, Logradouro, Numero, Complemento, Bairro;
    int CodigoMunicipio = 0;
};

// A party: one row of CADASTRO (customer, supplier, carrier, company, accountant,
// employee or seller at once, by its role flags). The rules every party shares:
// defaults, coded texts, the document checks, the automatic fill of a new company,
// the photo and the inactivation of an employee's user. Its children (billing
// address, fiscal profile) are entities it owns, found by class and written in
// its save.
class TCad_Cadastro : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The ID of another party whose CNPJ_CPF is exactly pCNPJ (punctuation
    // included); 0 when there is none.
    qint32 EncontraCNPJ_CPF(const QString &pCNPJ);
    // The document another party pOutro holds stays on this one only where the
    // settings allow repeated documents and pOutro is not a company.
    bool DocumentoRepetidoAceito(qint32 pOutro);
    // CNPJ_CPF required, and a valid CPF (person) or CNPJ (firm).
    void Valida_CPF_CNPJ();
    // A photo file, at least 600 pixels wide, stored 600 wide in FOTO.
    void CarregaImagem(const QString &pPath);
    // The file unchanged into a blob column.
    void CarregaImagem(const QString &pPath, const QString &pField);

    // The entity serves a screen (not an import): only then does a new company
    // get filled from the registries.
    bool ServeTela() const { return FServeTela; }
    void SetServeTela(bool pValue) { FServeTela = pValue; }

    TCad_CadastroEnderecoFaturamento *EnderecoFaturamento() const;
    TCad_CadastroFiscal *Fiscal() const;

    // The SEFAZ taxpayer registry (digits of the CNPJ, UF); empty: not set up
    // on this installation, and the company-registry fill stands in where the
    // configuration says so.
    using TConsultaSefaz = std::function<TRespostaCadastroSefaz(const QString &pCNPJ, const QString &pUF)>;
    static TConsultaSefaz &ConsultaSefaz();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;

    virtual void FieldChange(TField *Sender);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetBeforeEdit(TDataSet *DataSet);

    // Handlers act only on what the operator does, never while rows load or are sent.
    bool Navegando() const;
    // pCampo's change, get-text and set-text handlers are this entity's.
    void LigarTextos(const QString &pCampo);
    void LigarMudanca(const QString &pCampo);

private:
    void PreencherEmpresa();
    bool PreencherDaSefaz();
    void PreencherDoRegistro();
    void InativarUsuario();
    void ValidarEmails(TDataSet *d);

    bool FServeTela = false;
};
