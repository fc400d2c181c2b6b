#pragma once
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"
#include "TBasePesquisaPaginada.h"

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
    int FModelo = -1;        // -1: every model
    int FStatus = -1;        // -1: every status
    int FEntradaSaida = -1;  // -1: both
    bool FPorEntradaSaida = false;  // the period filters the entry/exit date, not the emission
    TDateTime FPeriodoInicial = 0;
    TDateTime FPeriodoFinal = 0;
    QString FFiltroPadrao;   // the search line: the party's name
    TNotaFiscalOrdem FOrdem = NtOrd_Emissao;
    int FTipoPedidoTipo = -1;  // -1: every kind of order type
    bool FModeloNF = false;    // printed and electronic invoices only (models 0 and 24)
    bool FComNFE = false;      // issued by the company, authorised, with its XML stored

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;
    void AfterOpenDtSet() override;

private:
    struct TParametros {
        QString Cfop, NroPedido, SeuNroPedido, Serie, Uf, Nome;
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
