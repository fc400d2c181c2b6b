#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

#include "TBase.h"
#include "Variant.h"

class TAbsMemDataSet;
class TDataSource;

enum TCpNt_PrecoProduto { CpNt_TabelaPreco = 0, CpNt_PrecoNfeSelecionada = 1 };

// A new invoice out of existing ones: a copy of one (total, with the taxes of
// the tax table the operator may edit; without taxation; with the taxes of the
// products' fiscal data) or a merge of several, optionally with an order that
// moves its stock. Everything one copy or merge writes (order, invoice, items,
// import data, recalculation) commits together: a failure leaves nothing.
class TOtr_CopiaNotaFiscal : public TBase {
public:
    explicit TOtr_CopiaNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_CopiaNotaFiscal() override;

    qint32 NotaID = 0;
    qint32 Tipo = 0;
    qint32 ClienteID = 0;
    qint32 EmpresaID = 0;
    qint32 IDGerado = 0;
    bool GerarPedido = false;
    TCpNt_PrecoProduto PrecoProduto = CpNt_TabelaPreco;
    qint32 TabelaPreco = 0;

    // The invoices chosen for a merge (ID, NRO_NOTA, CFOP, TIPO, CLI_FORN,
    // SAIDA_ENTRADA, DATA_EMISSAO, TOTAL_NOTA) and the tax table of a total copy
    // (ID, PRODUTO, CFOP, PIS_CST, PIS_ALIQ, IPI_CST, IPI_ALIQ, COFINS_CST,
    // COFINS_ALIQ, ICMS_ALIQ), one row per source item in item order.
    TAbsMemDataSet *DataSetNF() const { return FDataSetNF.get(); }
    TDataSource *DataSourceNF() const { return FDataSourceNF.get(); }
    TAbsMemDataSet *DataSetProd() const { return FDataSetProd.get(); }
    TDataSource *DataSourceProd() const { return FDataSourceProd.get(); }

    // pTipo: 0 "Cópia Total", 1 "Sem Tributação", 2 "Aplicar Calculos de Impostos",
    // 4 the return of an own sale (same customer and company, the return type's ST CFOP,
    // the sale's IPI and ST as returned values, linked to and referring the sale).
    void Executar(int pTipo);
    void AddNota(qint32 pNota);
    void ExecutarCopiaMesclada();
    void SetProduto(qint32 pNotaFiscal);
    void TrocarValores(const QString &pCampo, const QString &pValorAnterior, const QString &pValorNovo);

private:
    struct TDevolucao {
        Variant Cfop;
        QString UfEmpresa;
        QString Chave;
    };
    TDevolucao Devolucao(qint32 pNota);
    void ItemDevolucao(const TDevolucao &pDev, qint32 pOrigem, qint32 pItem);
    void FecharDevolucao(qint32 pNota);
    qint32 NovaNota(qint32 pOrigem, int pTipo);
    qint32 HeaderCfop(qint32 pNota);
    qint32 CriarPedido(qint32 pNota);
    void ImpostosDoProduto(qint32 pNota, qint32 pEmpresa);
    QStringList Colunas(const QString &pTabela);

    std::unique_ptr<TAbsMemDataSet> FDataSetNF;
    std::unique_ptr<TDataSource> FDataSourceNF;
    std::unique_ptr<TAbsMemDataSet> FDataSetProd;
    std::unique_ptr<TDataSource> FDataSourceProd;
};
