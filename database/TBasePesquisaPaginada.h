#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "TBasePesquisaCursor.h"

class QObject;
class TAbsDataSetPaginado;
class TBasePesquisaPaginada;

using TPesquisaPaginadaNotifyEvent = std::function<void(TBasePesquisaPaginada *Sender)>;
// A client-side row filter: the query's current row is kept only when it answers true.
using TPesquisaFiltroDinamico = std::function<bool(TAbsQuery *pQuery)>;

// The screen's "Carregando..." notice while a further page loads. The
// user-interface layer supplies it through SetCriarAviso; it takes over the
// search's two page events and lives as long as the search.
class IBasePesquisaPaginadaAviso {
public:
    virtual ~IBasePesquisaPaginadaAviso() = default;
};
using TCriarAvisoPesquisa =
    std::function<std::unique_ptr<IBasePesquisaPaginadaAviso>(QObject *pForm, TBasePesquisaPaginada *pPesquisa)>;

// A search for large results: the rows come page by page with Firebird's
// FIRST/SKIP into an in-memory record set, the next page when the operator
// scrolls near the end of what is loaded. A search opened by a screen (pForm)
// pages; any other loads the whole result at once.
//
// The query of a page stays open after it (the search holds its transaction level while a
// result is open), and the next page continues it: asking again with SKIP made the server
// walk every row before the page once more, so the page at row 10,000 cost a hundred times
// the first. A query that could not continue (the transaction ended, a row failed) is asked
// again with SKIP from the rows already loaded.
class TBasePesquisaPaginada : public TBasePesquisaCursor {
public:
    explicit TBasePesquisaPaginada(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr, QObject *pForm = nullptr);
    ~TBasePesquisaPaginada() override;

    // The process-wide maker of the loading notice; empty: no notice.
    static void SetCriarAviso(TCriarAvisoPesquisa pCriar);

    TAbsDataSetPaginado *DtSet() const;

    int PaginacaoTamanho() const { return FPaginacaoTamanho; }
    void SetPaginacaoTamanho(int pValue) { FPaginacaoTamanho = pValue; }
    int PaginacaoMargem() const { return FPaginacaoMargem; }
    void SetPaginacaoMargem(int pValue) { FPaginacaoMargem = pValue; }
    bool PaginacaoCarregando() const { return FPaginacaoCarregando; }
    bool PaginacaoUltimaPagina() const { return FPaginacaoUltimaPagina; }
    int PaginacaoOffset() const { return FPaginacaoOffset; }
    bool PaginacaoAtiva() const { return FPaginacaoAtiva; }
    void SetPaginacaoAtiva(bool pValue) { FPaginacaoAtiva = pValue; }
    QString SQLPaginacaoBase() const { return FSQLPaginacaoBase; }
    bool OnPrimeiraPagina() const { return FPaginacaoOffset == 0; }

    TPesquisaPaginadaNotifyEvent OnBeforeCarregarProximaPagina;
    // Also after a load that failed, so a notice never stays on screen.
    TPesquisaPaginadaNotifyEvent OnAfterCarregarProximaPagina;
    TPesquisaPaginadaNotifyEvent OnAfterFirstOpen;
    TPesquisaFiltroDinamico OnFiltroDinamico;

    // The text with " FIRST n SKIP m " after its first SELECT (after a leading
    // block), replacing FIRST/SKIP clauses that are there already.
    virtual QString MontarSQLPaginacao(const QString &pSQL, int pFirst, int pSkip);
    // "SELECT COUNT(*) " + the text from its outermost FROM, without its outermost ORDER BY.
    virtual QString MontarSQLContagem(const QString &pSQL);
    virtual void ExecutarAntes(const QString &pSQL);
    virtual void PrepararDtSetPaginado();
    virtual void CarregarTodos();
    virtual void CarregarProximaPagina();
    virtual void DtSetPaginadoAfterScroll(TDataSet *pDataSet);
    // Abrir with another text (the operator re-sorted by a column title).
    virtual void ReOpenOnTitleClick(const QString &pSQL);

    void Abrir() override;
    void Fechar(bool pLimpaFiltro = true) override;
    // The whole result's rows, counted by the server without loading them.
    int QuantidadeRegistros() override;

private:
    void AbrirCom(const QString *pSQL);
    void CarregarPagina();
    // Copies the query's rows into the page set (OnFiltroDinamico permitting), at most
    // pMaximo of them when 0 or more; rows read.
    int CopiarLinhas(int pMaximo = -1);

    TAbsDataSetPaginado *FDtSetPaginado;
    int FPaginacaoTamanho = 100;
    int FPaginacaoMargem = 10;
    bool FPaginacaoCarregando = false;
    bool FPaginacaoUltimaPagina = false;
    int FPaginacaoOffset = 0;
    bool FPaginacaoAtiva = false;
    QString FSQLPaginacaoBase;
    int FRecontagem = 0;
    int FLidasNaCarga = 0;  // rows the running copy has dealt with (appended or filtered out)
    // The query stands on the last row loaded, with PaginacaoOffset rows of the result before
    // it and itself: the next page begins at its next row.
    bool FCursorContinua = false;
    std::unique_ptr<IBasePesquisaPaginadaAviso> FAviso;
};
