#pragma once
#include <QStringList>
#include <functional>
#include <memory>

#include "TBase.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TProdutoGradeExibirEstoque.h"

class TAbsMemDataSet;
class TField;

// All variants of one grade in one editable grid: reference, size, colour,
// specification, first barcode, main flag, cost, a price per active price
// table and, when grade screens show stock, a balance per company. Saving
// writes products, barcodes, prices and stock corrections in one transaction.
class TOtr_ProdutoGradeItemOutrasInfo : public TBase {
public:
    // The stock correction to a target balance (purchasing fills it at start;
    // products sit below purchasing). pDono lends its transaction.
    using TAcertoEstoque = std::function<void(TBase *pDono, qint32 pEmpresa, qint32 pProduto, double pSaldo)>;
    static void SetAcertoEstoque(TAcertoEstoque pAcerto);

    explicit TOtr_ProdutoGradeItemOutrasInfo(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ProdutoGradeItemOutrasInfo() override;

    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }
    bool Loading() const { return FLoading; }
    int NumCampos() const { return FNumCampos; }
    TProdutoGradeExibirEstoque ExibeEstoque() const { return FExibeEstoque; }
    void SetExibeEstoque(TProdutoGradeExibirEstoque pValue) { FExibeEstoque = pValue; }
    // Captions of the price and stock columns, in column order.
    const QStringList &NomesTabelasPreco() const { return FArrayTbPreco; }
    const QStringList &NomesEmpresas() const { return FArrayNomeEmpresas; }
    const QStringList &NomesCampos() const { return FArrayNomeCampos; }

    void RecriarCampos();
    void LoadFromDB(qint32 pGradeID);
    void Editar();
    void Gravar();
    TField *Campo(const QString &pFieldName) override;

private:
    void CodigoBarraChange(TField *Sender);
    void GravarLinha();

    std::unique_ptr<TAbsMemDataSet> FDtSet;
    QString FSql;
    int FNumCampos = 0;
    bool FLoading = false;
    bool FBloqueiaInsert = true;
    TProdutoGradeExibirEstoque FExibeEstoque = TPrgEE_Sim;
    QStringList FArrayNomeCampos;
    QStringList FArrayNomeEmpresas;
    QStringList FArrayTbPreco;
};
