#pragma once
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"
#include "TBasePesquisaPaginada.h"
#include "notafiscal/uT_NotaFiscal.h"

// Sort orders of the invoice list, in the order the screen offers them.
enum TNotaFiscalOrdem : quint8 { NtOrd_Emissao, NtOrd_EntradaSaida, NtOrd_ID, NtOrd_NroNota, NtOrd_Status };

// The invoice list of the invoice screen: the invoices with their order type,
// CFOP, party and status, page by page. Every value typed reaches the database
// as a parameter; the filters are cleared after every opening, the sort excepted.
class TCns_NotaFiscal : public TBasePesquisaPaginada {
public:
    explicit TCns_NotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    qint32 FId = 0;
    qint32 FEmpresaId = 0;
    qint32 FCadastroId = 0;
    qint32 FTipoPedidoId = 0;
    qint32 FCidadeCodigo = 0;
    qint32 FProdutoId = 0;
    QString FCfop;
    qint32 FNroNota = 0;
    QString FNroPedido;
    QString FSeuNroPedido;
    QString FSerie;
    QString FUfCliente;
    TModeloNota FModeloNota = ModNt_Todos;
    int FStatus = -1;        // a TNotaFiscalStatus as the list shows it; -1: every status
    QString FEntradaSaida;   // "E" or "S"; empty: both
    bool FPorEntradaSaida = false;  // the period filters the entry/exit date, not the emission
    TDateTime FPeriodoInicial = 0;
    TDateTime FPeriodoFinal = 0;
    QString FFiltroPadrao;   // the search line: the party's name
    TNotaFiscalOrdem FOrdem = NtOrd_Emissao;
    int FTipoPedidoTipo = -1;  // -1: every kind of order type
    bool FComNFE = false;      // issued by the company, authorised, with its XML stored
    int FNotaImprime = -1;     // 0: order types that print an invoice, 1: those that do not; -1: both
    int FPossuiRetorno = -1;   // 0: shipments with a return, 1: without; -1: both
    QString FEstoqueEntradaSaida;  // the order type's stock direction, as LIKE takes it
    QString FNroDI;            // an import document of the invoice

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;

    // The status the list's row pLinha (0-based) shows, as its "Status" column does: an
    // issued NF-e without its stored XML is "not confirmed", one issued in contingency and
    // not yet sent says so; -1 for none.
    int StatusDaLinha(int pLinha);

private:
    void FiltraStatus(QString &f) const;
    // What a row's stored status shows.
    static int StatusExibido(int pStatus, int pEmissaoTipo, int pModelo, bool pTemChave, int pFormaEmissaoStatus);

    struct TParametros {
        QString Cfop, NroPedido, SeuNroPedido, Serie, Uf, Nome, EntradaSaida, EstoqueEntradaSaida, NroDI;
    } FParametros;
};

// The instalments of one invoice's receivables, for its "Duplicatas" tab.
class TCns_NotaFiscalParcela : public TBasePesquisaCursor {
public:
    explicit TCns_NotaFiscalParcela(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    qint32 FNotaFiscalId = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;
    // Any instalment of them paid or partly paid.
    bool PossuiPaga();
};
