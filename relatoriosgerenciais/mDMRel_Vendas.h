#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "DateUtils.h"
#include "Variant.h"
#include "enums/TNumericoFiltro.h"
#include "relatoriosgerenciais/mDMRel_Padrao.h"

class TRelatorio;

// Which order date the period and the Data column use; the last two add no date condition.
enum TDataVendaTipo3 { DtVd3_Emissao, DtVd3_Saida, DtVd3_Vencimento, DtVd3_Pagamento };
// How returns and exchange vouchers reduce the totals.
enum TRelTrocaTipo { TTrTp_Nenhuma, TTrTp_PedidoDevVenda, TTrTp_DescontaTrocaDev };
enum TRelatorioStatus {
    RelSt_Todos,
    RelSt_BaixadoFaturado,
    RelSt_AbertoDigitacao,
    RelSt_Baixado,
    RelSt_Faturado,
    RelSt_Aberto,
    RelSt_Digitacao,
    RelSt_Cancelado
};
enum TOrdemTipo { TpOrdData, TpOrdMaiorVenda };

namespace TextosVendas {
// "Todos", "Somente Baixados / Faturados", ... in TRelatorioStatus order.
const QStringList &RelatorioStatus();
// "Maior", "Maior Ou Igual", ... in TNumericoFiltro order.
const QStringList &NumericoFiltro();
}  // namespace TextosVendas

// The sales reports: twenty layouts over one query, the filters a caller sets, one
// WHERE builder every report shares, and per report a preparation step (MontarSQL…)
// with its preview (Gerar…) and, where it has one, its file operation
// (GerarArquivo…). Amounts of sales returns count negative; vouchers can be
// deducted from the order total. A filter the chosen report's statement has no
// alias for is refused before the run, naming the filter.
class TDMRel_Vendas : public TDMRel_Padrao {
public:
    explicit TDMRel_Vendas(TComponent *AOwner = nullptr, TAbsDataBase *pBase = nullptr);

    // ---- filters (0 or empty: not set) ----
    qint32 Empresa() const { return FEmpresa; }
    void SetEmpresa(qint32 v) { FEmpresa = v; }
    qint32 Cliente() const { return FCliente; }
    void SetCliente(qint32 v) { FCliente = v; }
    qint32 Usuario() const { return FUsuario; }
    void SetUsuario(qint32 v) { FUsuario = v; }
    qint32 Vendedor() const { return FVendedor; }
    void SetVendedor(qint32 v) { FVendedor = v; }
    qint32 VendedorExterno() const { return FVendedorExterno; }
    void SetVendedorExterno(qint32 v) { FVendedorExterno = v; }
    qint32 Fornecedor() const { return FFornecedor; }
    void SetFornecedor(qint32 v) { FFornecedor = v; }
    qint32 GrupoEmpresa() const { return FGrupoEmpresa; }
    void SetGrupoEmpresa(qint32 v) { FGrupoEmpresa = v; }
    qint32 RamoAtividade() const { return FRamoAtividade; }
    void SetRamoAtividade(qint32 v) { FRamoAtividade = v; }
    qint32 RegiaoID() const { return FRegiaoID; }
    void SetRegiaoID(qint32 v) { FRegiaoID = v; }
    qint32 Especificacao() const { return FEspecificacao; }
    void SetEspecificacao(qint32 v) { FEspecificacao = v; }
    qint32 FormaPgto() const { return FFormaPgto; }
    void SetFormaPgto(qint32 v) { FFormaPgto = v; }
    qint32 Pagamento() const { return FPagamento; }
    void SetPagamento(qint32 v) { FPagamento = v; }
    qint32 Situacao() const { return FSituacao; }
    void SetSituacao(qint32 v) { FSituacao = v; }
    qint32 NroNfe() const { return FNroNfe; }
    void SetNroNfe(qint32 v) { FNroNfe = v; }
    qint32 NroTerminal() const { return FNroTerminal; }
    void SetNroTerminal(qint32 v) { FNroTerminal = v; }
    QString NroPedido() const { return FNroPedido; }
    void SetNroPedido(const QString &v) { FNroPedido = v; }
    QString SeuNroPedido() const { return FSeuNroPedido; }
    void SetSeuNroPedido(const QString &v) { FSeuNroPedido = v; }
    int DataTipo() const { return FDataTipo; }
    void SetDataTipo(int v) { FDataTipo = v; }
    TDateTime DataIni() const { return FDataIni; }
    void SetDataIni(TDateTime v) { FDataIni = v; }
    TDateTime DataFim() const { return FDataFim; }
    void SetDataFim(TDateTime v) { FDataFim = v; }
    // One of the eight TRelatorioStatus values; anything else is refused by the reports.
    int Status() const { return FStatus; }
    void SetStatus(int v) { FStatus = v; }
    int IncluirDevolucao() const { return FIncluirDevolucao; }
    void SetIncluirDevolucao(int v) { FIncluirDevolucao = v; }
    // The order origin; 255 any origin.
    int Origem() const { return FOrigem; }
    void SetOrigem(int v) { FOrigem = v; }
    QStringList &UFs() { return FUFs; }
    const QStringList &UFs() const { return FUFs; }
    QList<qint32> &Municipios() { return FMunicipios; }
    const QList<qint32> &Municipios() const { return FMunicipios; }
    int FiltroValorPedido() const { return FFiltroValorPedido; }
    void SetFiltroValorPedido(int v) { FFiltroValorPedido = v; }
    // As typed, with a decimal comma ("1.500,5").
    QString ValorPedido() const { return FValorPedido; }
    void SetValorPedido(const QString &v) { FValorPedido = v; }
    int Ordem() const { return FOrdem; }
    void SetOrdem(int v) { FOrdem = v; }
    // Customer-group report: 0 by date, 1 by group, -1 neither.
    int Agrupamento() const { return FAgrupamento; }
    void SetAgrupamento(int v) { FAgrupamento = v; }
    // Seller summary: 0 internal, 1 external, 2 or more both.
    int TipoVendedor() const { return FTipoVendedor; }
    void SetTipoVendedor(int v) { FTipoVendedor = v; }

    // ---- the shared pieces ----
    // Empties pFiltro and appends one condition per filter set (aliases Ped, Cad, NF, ProEsp).
    void MontarFiltro(QString &pFiltro) const;
    // Both dates set and in order.
    bool TemPeriodo() const;
    // "Período de dd/mm/yyyy até dd/mm/yyyy", empty without a period.
    QString TextoPeriodo() const;
    // The subtitle of the RTC summary: every filter set, in words.
    QString DescreverFiltros() const;

    // ---- preparation steps: the statement text (also left in the query) ----
    QString MontarSQLAnalitico();
    QString MontarSQLAnalitico2();
    QString MontarSQLAnalitico3();
    QString MontarSQLAnaliticoComRTC();
    QString MontarSQLAnaliticoEspecificacao();
    QString MontarSQLClientes();
    QString MontarSQLClientes2();
    QString MontarSQLClientes3();
    QString MontarSQLGrupoClientes();
    QString MontarSQLVendedor();
    QString MontarSQLVendedorNotaFiscal();
    QString MontarSQLVendedorExterno();
    QString MontarSQLVendedorExternoNotaFiscal();
    QString MontarSQLVendedorMediaVendas();
    QString MontarSQLResumidoPorVendedor();
    QString MontarSQLUsuario();
    QString MontarSQLFornecedor();
    QString MontarSQLTipoPgto();
    QString MontarSQLNroFicha();
    QString MontarSQLAgrupadoFicha();

    // ---- previews: from the call on, the viewer owns the module ----
    void GerarAnalitico();
    void GerarAnalitico2();
    void GerarAnalitico3();
    void GerarAnaliticoComRTC();
    void GerarAnaliticoEspecificacao();
    void GerarClientes();
    void GerarClientes2();
    void GerarClientes3();
    void GerarGrupoClientes();
    void GerarVendedor();
    void GerarVendedorNotaFiscal();
    void GerarVendedorExterno();
    void GerarVendedorExternoNotaFiscal();
    void GerarVendedorMediaVendas();
    void GerarResumidoPorVendedor();
    void GerarUsuario();
    void GerarFornecedor();
    void GerarTipoPgto();
    void GerarNroFicha();
    void GerarAgrupadoFicha();

    // ---- files: the name written; the viewer frees the module ----
    QString GerarArquivoAnalitico(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoAnalitico2(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoAnaliticoComRTC(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoAnaliticoEspecificacao(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoClientes(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoClientes2(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoClientes3(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoGrupoClientes(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoVendedor(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoVendedorNotaFiscal(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoVendedorExterno(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoVendedorExternoNotaFiscal(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoVendedorMediaVendas(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoUsuario(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoFornecedor(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoTipoPgto(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoNroFicha(const QString &pPasta, TExportarRel pFormato);
    QString GerarArquivoAgrupadoFicha(const QString &pPasta, TExportarRel pFormato);

    // The layout of a report by its component name ("ppRep_Analitico"), its text
    // handlers bound.
    TRelatorio &Relatorio(const QString &pNome);

private:
    struct TMontagem;
    // The aliases a statement has, for the filters that need one.
    enum TAlias { AlCad = 1, AlNF = 2, AlProEsp = 4 };
    void ConferirFiltros(int pAliases, const char *pTitulo) const;
    void Preparar(const QString &pSQL, const std::map<QString, Variant> &pParametros);
    // Adds the order-kind condition of the return rule; the TROCA parameter.
    QString RegraDevolucao(QString &pFiltro) const;
    // The order-total condition; its subtitle text ("" when not set).
    QString FiltroValor(QString &pFiltro) const;
    void FiltroTerminal(QString &pFiltro) const;
    QString OrdemResumo() const;
    QString TextoStatus(const QString &pSubTitulo) const;
    QString PeriodoEStatus() const;
    QString NomeEmpresa();
    void Rotulos(const QString &pLayout, const QString &pSubTitulo, const QString &pTextoSub, const QString &pEmpresa);
    // The common preparation of the order statements with the return rule.
    QString MontarPedido(const char *pLayout, const char *pTitulo, int pAliases, const QString &pSQL,
                         const QString &pOrdem, const char *pSubTitulo, const char *pEmpresa, bool pStatus,
                         const std::function<void(QString &)> &pExtras = {});

    qint32 FEmpresa = 0;
    qint32 FCliente = 0;
    qint32 FUsuario = 0;
    qint32 FVendedor = 0;
    qint32 FVendedorExterno = 0;
    qint32 FFornecedor = 0;
    qint32 FGrupoEmpresa = 0;
    qint32 FRamoAtividade = 0;
    qint32 FRegiaoID = 0;
    qint32 FEspecificacao = 0;
    qint32 FFormaPgto = 0;
    qint32 FPagamento = 0;
    qint32 FSituacao = 0;
    qint32 FNroNfe = 0;
    qint32 FNroTerminal = 0;
    QString FNroPedido;
    QString FSeuNroPedido;
    int FDataTipo = DtVd3_Emissao;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    int FStatus = RelSt_Todos;
    int FIncluirDevolucao = TTrTp_Nenhuma;
    int FOrigem = 0;
    QStringList FUFs;
    QList<qint32> FMunicipios;
    int FFiltroValorPedido = Maior;
    QString FValorPedido;
    int FOrdem = TpOrdData;
    int FAgrupamento = 0;
    int FTipoVendedor = 0;
    QStringList FLigados;  // layouts whose handlers are bound
};
