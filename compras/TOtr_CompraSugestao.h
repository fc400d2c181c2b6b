#pragma once
#include <QHash>
#include <QList>
#include <memory>

#include "TComponent.h"
#include "DateUtils.h"
#include "Variant.h"

class TAbsDtSrc;
class TAbsMemDataSet;
class TAbsDataBase;

// The five figures of a product in a company that a purchase line shows: sales
// per 30 days over the last six months, stock, minimum, open purchases, and the
// quantity that brings the stock back to a month of sales above the minimum.
class TOtr_CompraSugestao : public TComponent {
public:
    struct TFiguras {
        double Giro = 0;
        double Sugestao = 0;
        double Compras = 0;
        double Estoque = 0;
        double EstoqueMinimo = 0;
    };

    explicit TOtr_CompraSugestao(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TOtr_CompraSugestao() override;

    // One row with GIRO_SUG, SUGESTAO_SUG, COMPRAS_SUG, ESTOQUE_ATUAL and ESTOQUE_MINIMO_SUG.
    TAbsMemDataSet *Abrir(qint32 pProdutoId, qint32 pEmpresaId);
    // Every product of the registry at once, by product: one query for the whole list.
    QHash<qint32, TFiguras> AbrirTodos(qint32 pEmpresaId);
    void LimpaSugestao();
    TAbsDtSrc *DataSource() const { return FDataSource.get(); }
    TAbsMemDataSet *DtSet() const { return FDtSet.get(); }

    // The figures from the sums, as the rules say (pDias the days of the period).
    static TFiguras Calcular(double pVendas, double pDias, double pEstoque, double pCompras, const Variant &pMinimo,
                             bool pUnidadeFracionada);

private:
    QHash<qint32, TFiguras> Ler(qint32 pProdutoId, qint32 pEmpresaId);
    TAbsDataBase *FBase = nullptr;
    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::unique_ptr<TAbsDtSrc> FDataSource;
};
