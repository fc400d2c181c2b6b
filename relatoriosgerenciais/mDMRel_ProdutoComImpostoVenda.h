#pragma once
#include <QList>
#include <QString>

#include "relatoriosgerenciais/mDMRel_Padrao.h"

// For every product of one price table, the price and the taxes a sale of one unit
// to the chosen customer carries: the query joins per product the database's
// GET_IMPOSTOS_NOTA_FISCAL, the procedure that taxes invoice items, with quantity 1
// and the table's price; the program computes no tax here. Stock options 1 to 5
// have SP_GET_PRODUTO_SALDO_MULTI fill ESTOQUE_TEMP first (a block the viewer runs
// before the select, in the same transaction); 3 to 5 print the balance.
class TDMRel_ProdutoComImpostoVenda : public TDMRel_Padrao {
public:
    explicit TDMRel_ProdutoComImpostoVenda(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    qint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(qint32 v) { FEmpresaID = v; }
    qint32 ClienteID() const { return FClienteID; }
    void SetClienteID(qint32 v) { FClienteID = v; }
    qint32 FornecedorID() const { return FFornecedorID; }
    void SetFornecedorID(qint32 v) { FFornecedorID = v; }
    qint32 TabelaPrecoID() const { return FTabelaPrecoID; }
    void SetTabelaPrecoID(qint32 v) { FTabelaPrecoID = v; }
    qint32 GrupoID() const { return FGrupoID; }
    void SetGrupoID(qint32 v) { FGrupoID = v; }
    qint32 SubGrupoID() const { return FSubGrupoID; }
    void SetSubGrupoID(qint32 v) { FSubGrupoID = v; }
    qint32 MarcaID() const { return FMarcaID; }
    void SetMarcaID(qint32 v) { FMarcaID = v; }
    qint32 TamanhoID() const { return FTamanhoID; }
    void SetTamanhoID(qint32 v) { FTamanhoID = v; }
    qint32 CorID() const { return FCorID; }
    void SetCorID(qint32 v) { FCorID = v; }
    // 0 active, 1 inactive, another value all.
    qint32 Status() const { return FStatus; }
    void SetStatus(qint32 v) { FStatus = v; }
    // The stock options of TextosRelatorios::ProdutoEstoque, 0 to 5.
    qint32 Estoque() const { return FEstoque; }
    void SetEstoque(qint32 v) { FEstoque = v; }
    QList<qint32> &ProdutoIDs() { return FProdutoIDs; }
    // The operation's purpose, 0 to 4 (PedidoTextos::Finalidade).
    qint32 Finalidade() const { return FFinalidade; }
    void SetFinalidade(qint32 v) { FFinalidade = v; }
    // The product fiscal group whose rows apply; 0 takes the company's configured one.
    qint32 ProdutoGrupoFiscal() const { return FProdutoGrupoFiscal; }
    void SetProdutoGrupoFiscal(qint32 v) { FProdutoGrupoFiscal = v; }

    void Gerar();
    QString GerarArquivo(const QString &pPasta, TExportarRel pFormato);

    // The customer of a sale to nobody in particular: "CONSUMIDOR"'s id, 0 when none is registered.
    static qint32 ClienteConsumidor(TAbsDataBase *pBase);
    // Only a legal entity may choose the purpose; anyone else buys for use or consumption.
    static bool EscolheFinalidade(TAbsDataBase *pBase, qint32 pCliente);
    static constexpr qint32 kFinalidadeUsoConsumo = 1;

    QString MontarSQL();
    QString MontarFiltro() const;
    // The company, stock and subtitle captions of the layout.
    void MontarTitulos();

private:
    qint32 FEmpresaID = 0;
    qint32 FClienteID = 0;
    qint32 FFornecedorID = 0;
    qint32 FTabelaPrecoID = 0;
    qint32 FGrupoID = 0;
    qint32 FSubGrupoID = 0;
    qint32 FMarcaID = 0;
    qint32 FTamanhoID = 0;
    qint32 FCorID = 0;
    qint32 FStatus = 0;
    qint32 FEstoque = 0;
    QList<qint32> FProdutoIDs;
    qint32 FFinalidade = 0;
    qint32 FProdutoGrupoFiscal = 0;
};
