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

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;

    // The status a row shows: an issued NF-e without its authorised XML is "not
    // confirmed", one issued in contingency and not yet sent says so.
    static int StatusExibido(int pStatus, int pEmissaoTipo, int pModelo, bool pTemChave, int pFormaEmissaoStatus);
    // The same for the list's row pLinha (0-based).
    int StatusDaLinha(int pLinha);

private:
    void FiltraStatus(QString &f) const;

    struct TParametros {
        QString Cfop, NroPedido, SeuNroPedido, Serie, Uf, Nome, EntradaSaida;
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
