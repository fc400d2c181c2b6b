#pragma once
#include <QString>

#include "relatoriosgerenciais/mDMRel_Padrao.h"

class TRelItem;

enum TOrdem { TOrd_Produto, TOrd_NroFabricante, TOrd_Referencia, TOrd_CodBarras };

// Products with cost, stock balance (SP_GET_PRODUTO_SALDO of the company), last
// purchase and sale values and their prices in up to four price tables, the
// fourth shown as the margin over cost: two synthetic layouts and three analytic
// models. The company is required; every other filter is neutral at 0, empty or
// status -1. Product kind 1 never appears.
class TDMRel_EstoqueTabelaPreco : public TDMRel_Padrao {
public:
    explicit TDMRel_EstoqueTabelaPreco(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    qint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(qint32 v) { FEmpresaID = v; }
    qint32 ProdutoID() const { return FProdutoID; }
    void SetProdutoID(qint32 v) { FProdutoID = v; }
    qint32 GrupoID() const { return FGrupoID; }
    void SetGrupoID(qint32 v) { FGrupoID = v; }
    qint32 SubGrupoID() const { return FSubGrupoID; }
    void SetSubGrupoID(qint32 v) { FSubGrupoID = v; }
    QString NroFabricante() const { return FNroFabricante; }
    void SetNroFabricante(const QString &v) { FNroFabricante = v; }
    QString Referencia() const { return FReferencia; }
    void SetReferencia(const QString &v) { FReferencia = v; }
    QString CodBarra() const { return FCodBarra; }
    void SetCodBarra(const QString &v) { FCodBarra = v; }
    qint32 Tabela(int n) const { return FTabela[n - 1]; }
    void SetTabela1(qint32 v) { FTabela[0] = v; }
    void SetTabela2(qint32 v) { FTabela[1] = v; }
    void SetTabela3(qint32 v) { FTabela[2] = v; }
    void SetTabela4(qint32 v) { FTabela[3] = v; }
    qint32 Status() const { return FStatus; }
    void SetStatus(qint32 v) { FStatus = v; }
    TOrdem Ordem() const { return FOrdem; }
    void SetOrdem(TOrdem v) { FOrdem = v; }

    void GerarSintetico();
    void GerarSinteticoZelnarNfe();
    QString GerarArquivoSintetico(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoSinteticoZelnarNfe(const QString &pPasta, TExportarRel pFormato);
    // Models 1 to 3; another model shows nothing (and the file operation writes none).
    void GerarAnalitico(int pModelo);
    QString GerarArquivoAnalitico(const QString &pPasta, TExportarRel pFormato, int pModelo);

    QString MontarSQLSintetico() const;
    QString MontarSQLAnalitico() const;
    QString MontarSQLAnaliticoMod2() const;
    QString MontarSQLAnaliticoMod3() const;
    // The query's parameters: the company and the chosen tables.
    void Gerar();
    // The product filter the four statements share; never empty (kind 1 is always out).
    QString MontarFiltro() const;

    // The price titles of a layout: each chosen table's description, the fourth "MarkUp ".
    void TituloTabelaSintetico();
    void TituloTabelaAnalitico();
    void TituloTabelaAnaliticoMod3();
    // The detail background: white, grey, white..., across pages.
    void Zebrar(TRelItem *Sender);
    void ppLbl_EmpresaPrint(TRelItem *Sender);

private:
    void PrepararSintetico(const QString &pLayout);
    bool PrepararAnalitico(int pModelo);
    void Titulos(const QString &pLayout, const QString &pPrefixo);
    void LigarZebra(const QString &pLayout);
    QString Colunas(int pTabelas, bool pCoalesce) const;
    QString Juncoes(int pTabelas) const;
    QString OrdemPor(int pColunaCodBarras, int pColunaDescricao, int pColunaReferencia, int pColunaFabricante) const;

    bool FZebrado = false;
    qint32 FEmpresaID = 0;
    qint32 FProdutoID = 0;
    qint32 FGrupoID = 0;
    qint32 FSubGrupoID = 0;
    QString FNroFabricante;
    QString FReferencia;
    QString FCodBarra;
    qint32 FTabela[4] = {0, 0, 0, 0};
    qint32 FStatus = -1;
    TOrdem FOrdem = TOrd_Produto;
};
