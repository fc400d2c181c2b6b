#pragma once
#include <QList>

#include "TBaseSistema.h"

class TDataSet;

// A product's stock settings per company (PRODUTO_ESTOQUE), owned by its product:
// one row per company with the minimum stock and the storage place, and beside
// them the balance and the open average cost. Rows of the reserved companies
// below are display rows (prompts and totals), never stored.
class TCad_ProdutoEstoqueLocal : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    static constexpr int kPromptTotais = 999996;
    static constexpr int kPromptEmpresas = 999997;
    static constexpr int kTotalInativo = 999998;
    static constexpr int kTotalGeral = 999999;

    bool BloqueiaInsert() const { return FBloqueiaInsert; }
    void SetBloqueiaInsert(bool pValue) { FBloqueiaInsert = pValue; }
    bool CopiarProduto() const { return FCopiarProduto; }
    void SetCopiarProduto(bool pValue) { FCopiarProduto = pValue; }
    bool Totalizadores() const { return FTotalizadores; }
    void SetTotalizadores(bool pValue) { FTotalizadores = pValue; }
    // 0: every active company; otherwise that company only. Rebuilds the select, reads nothing.
    qint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(qint32 pValue);

    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;
    void AtualizarSaldo();
    void CarregarTodasEmpresas();
    void CarregarTotalizadores();
    // More than one company, or an inactive one.
    bool VerificarEmpresas();

protected:
    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    virtual void DataSetBeforePost(TDataSet *DataSet);
    virtual void DataSetBeforeInsert(TDataSet *DataSet);
    virtual void DataSetBeforeEdit(TDataSet *DataSet);

private:
    QString MontarSelect(qint32 pEmpresa, const QList<qint32> &pFora) const;
    QString FiltroEmpresa(qint32 pEmpresa) const;
    bool TemLinha(int pEmpresa);
    void IncluirExibicao(int pEmpresa, const QString &pTexto, const Variant &pSaldo, qint64 pMinimo);
    void RemoverLinha(int pEmpresa);
    void AdicionarEmpresasFaltantes();
    bool TemGrupoEstoque();
    qint32 Produto() const;
    qint32 Contar(const QString &pSQL);

    bool FBloqueiaInsert = true;
    bool FCopiarProduto = false;
    bool FTotalizadores = false;
    bool FRemoveTodasEmpresas = false;
    qint32 FEmpresaID = 0;
};
