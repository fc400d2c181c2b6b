#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "TBaseSistema.h"

class TDataSet;
class TCns_BaseLegalAliquotas;

using TValidaCodigoBeneficioEvent = std::function<void(qint32 pCadastroFiscalId)>;

// The product's tax data (PRODUTO_FISCAL), one row per active product fiscal
// group, owned by its TCad_Produto and written with it. The defaults and checks
// of a row follow the company that represents its group (the lowest company of
// the group's fiscal records): its regime, its activities and its state.
class TCad_ProdutoFiscal : public TBaseSistema {
public:
    // The IPI framework codes as the database lists them, "CODIGO - DESCRICAO" (200 characters at most).
    static QStringList EnquadramentosIpi(TAbsDataBase *pBase);
    using TBaseSistema::TBaseSistema;

    bool Validar() const { return FValidar; }
    void SetValidar(bool pValue) { FValidar = pValue; }
    bool Change() const { return FChange; }
    void SetChange(bool pValue) { FChange = pValue; }
    // Called with the row's ID as the last check of ValidarDaDos.
    TValidaCodigoBeneficioEvent ValidaCodigoBeneficio;

    // Appends a row for each active group the product has none of (not written here).
    void LoadsDefault() override;
    // PIS, COFINS and IPI of every row again, from regime, activities, NCM and IPI class.
    void LoadValoresDefault();
    // The checks of the current row; raises TExceptionValidacao on the first that fails.
    void ValidarDaDos();
    // ValidarDaDos on every row, from the first; the current row stays current when all pass.
    void ValidarLinhas();
    void CarregarPesquisaBaseLegalInterEstadual();
    void CarregarPesquisaPautaFiscalInterEstadual();
    void AbrirAliquotasBaseLegalInterEstadual(qint32 pBaseLegalDescricaoID);
    void AbrirAliquotasPautaFiscalInterEstadual(qint32 pBaseLegalDescricaoID);

    TCns_BaseLegalAliquotas *FCns_BaseLegalInterEstadualAliq = nullptr;
    TCns_BaseLegalAliquotas *FCns_PautaFiscalInterEstadualAliq = nullptr;

    // The IPI rate pattern: "0." and as many zeros as the IPI decimals ("0" for none).
    static QString MascaraIPI(int pCasas);

protected:
    // The table of the rows and the entity they belong to (a product or a grade).
    struct TLadoFiscal {
        const char *Tabela;
        const char *Gerador;
        const char *Dono;
        const char *Detalhe;
        const char *Descricao;
    };
    void DefinirTabela(const TLadoFiscal &pLado);
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
    virtual void DataSetNewRecord(TDataSet *DataSet);
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);

private:
    struct TEmpresa {
        bool Existe = false;
        int Regime = 0;
        int CRT = -1;
        bool Industrial = false;   // industry or importer: the Part's "industrial"
        bool Importador = false;
        bool Simplificada() const { return Regime == 2 || Regime == 4; }
    };
    TEmpresa Empresa();
    // The owner's field, or null when the owner is no entity or lacks it.
    TField *CampoDono(const QString &pNome);
    Variant ValorDono(const QString &pNome);
    void DefaultsEmpresa();
    // Empty IPI, COFINS and PIS rates count as 0 and are stored so.
    void ZerarPercentuaisVazios();
    void CarregarBaseLegalInterna(TField *Sender, bool pPauta);
    void CarregarBaseLegalInterestadual(TField *Sender, bool pPauta);
    void AbrirAliquotas(TCns_BaseLegalAliquotas *pConsulta, qint32 pBaseLegalDescricaoID);

    bool FValidar = true;
    bool FChange = true;
};

// A grade's fiscal rows (PRODUTO_GRADE_FISCAL), owned by its TCad_ProdutoGrade:
// the grade's NCM, IPI class and type drive the same rules.
class TCad_ProdutoGradeFiscal : public TCad_ProdutoFiscal {
public:
    using TCad_ProdutoFiscal::TCad_ProdutoFiscal;

protected:
    void CreateBefore() override;
};
