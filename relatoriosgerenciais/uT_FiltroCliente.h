#pragma once
#include <QString>
#include <span>

#include "DateUtils.h"
#include "uT_TipoComumRecord.h"

// The filter properties the customer reports share, with their neutral values
// (a value that adds no condition; the fields start at 0, as the screens expect:
// status 0 and regime 0 filter until set), and the one table of clauses that turns them
// into a filter text. Each report names the clauses it applies, in its order;
// values reach the text only through the TPZ_DataBase builders.
class TFiltroCliente {
public:
    qint32 Codigo() const { return FCodigo; }
    void SetCodigo(qint32 v) { FCodigo = v; }
    qint32 Ordem() const { return FOrdem; }
    void SetOrdem(qint32 v) { FOrdem = v; }
    qint32 Vendedor() const { return FVendedor; }
    void SetVendedor(qint32 v) { FVendedor = v; }
    qint32 VendedorExterno() const { return FVendedorExterno; }
    void SetVendedorExterno(qint32 v) { FVendedorExterno = v; }
    qint32 RamoAtividade() const { return FRamoAtividade; }
    void SetRamoAtividade(qint32 v) { FRamoAtividade = v; }
    qint32 RegiaoMacro() const { return FRegiaoMacro; }
    void SetRegiaoMacro(qint32 v) { FRegiaoMacro = v; }
    QString Cidade() const { return FCidade; }
    void SetCidade(const QString &v) { FCidade = v; }
    QString UF() const { return FUF; }
    void SetUF(const QString &v) { FUF = v; }
    QString Bairro() const { return FBairro; }
    void SetBairro(const QString &v) { FBairro = v; }
    qint32 Pessoa() const { return FPessoa; }
    void SetPessoa(qint32 v) { FPessoa = v; }
    qint32 AprovadoSite() const { return FAprovadoSite; }
    void SetAprovadoSite(qint32 v) { FAprovadoSite = v; }
    qint32 Convenio() const { return FConvenio; }
    void SetConvenio(qint32 v) { FConvenio = v; }
    qint32 Icms() const { return FIcms; }
    void SetIcms(qint32 v) { FIcms = v; }
    qint32 RegApuracao() const { return FRegApuracao; }
    void SetRegApuracao(qint32 v) { FRegApuracao = v; }
    TDateTime DataIni() const { return FDataIni; }
    void SetDataIni(TDateTime v) { FDataIni = v; }
    TDateTime DataFim() const { return FDataFim; }
    void SetDataFim(TDateTime v) { FDataFim = v; }
    const TArrayOfInteger &GrupoIDs() const { return FGrupoIDs; }
    const TArrayOfInteger &SubGrupoIDs() const { return FSubGrupoIDs; }
    void AddGrupo(qint32 pInteger) { FGrupoIDs.append(pInteger); }
    void AddSubgrupo(qint32 pInteger) { FSubGrupoIDs.append(pInteger); }
    QString DDD() const { return FDDD; }
    void SetDDD(const QString &v) { FDDD = v; }
    qint32 EmpresaID() const { return FEmpresaID; }
    void SetEmpresaID(qint32 v) { FEmpresaID = v; }
    qint32 TpConsulta() const { return FTpConsulta; }
    void SetTpConsulta(qint32 v) { FTpConsulta = v; }
    qint32 Status() const { return FStatus; }
    void SetStatus(qint32 v) { FStatus = v; }
    // The seller list of the synthetic reports: one seller, and its kind (255 both).
    qint32 Representante() const { return FRepresentante; }
    void SetRepresentante(qint32 v) { FRepresentante = v; }
    qint32 TipoVendedor() const { return FTipoVendedor; }
    void SetTipoVendedor(qint32 v) { FTipoVendedor = v; }
    // Stored, read by no query.
    qint32 Contabilidade() const { return FContabilidade; }
    void SetContabilidade(qint32 v) { FContabilidade = v; }

    enum class TClausula {
        Periodo,          // cast(Cad.DATA_CADASTRO as date) between the dates
        PeriodoSemCast,   // Cad.DATA_CADASTRO between the dates
        Status,
        Codigo,
        Vendedor,
        VendedorExterno,
        Regiao,
        Bairro,
        Cidade,
        UF,
        DDD,
        RamoAtividade,
        Pessoa,
        AprovadoSite,
        Convenio,
        Icms,
        TpConsulta,
        Grupos,
        SubGrupos,
        RegApuracao,
        Empresa,
        Representante,
        TipoVendedor,
    };
    // How a report writes its notes: the period's, and the others after the subtitle.
    struct TEstiloNotas {
        const char *Status = ", somente Clientes ";  // + "Indefinidos", "Ativos" or "Inativos"
        const char *Local = ", ";                     // before a district, city or state
    };
    struct TResultado {
        QString Filtro;
        QString Periodo;    // "Período de dd/mm/yyyy à dd/mm/yyyy", empty without a period
        QString SubTitulo;  // the notes the subtitle receives, in order
    };
    // The filter of pClausulas in their order, each term in parentheses, joined with " and ".
    TResultado Montar(std::span<const TClausula> pClausulas, const TEstiloNotas &pEstilo) const;
    TResultado Montar(std::span<const TClausula> pClausulas) const;
    // The period counts only with both dates set and the first not after the second.
    bool TemPeriodo() const;

private:
    qint32 FCodigo = 0;
    qint32 FOrdem = 0;
    qint32 FVendedor = 0;
    qint32 FVendedorExterno = 0;
    qint32 FRamoAtividade = 0;
    qint32 FRegiaoMacro = 0;
    QString FCidade;
    QString FUF;
    QString FBairro;
    qint32 FPessoa = 0;
    qint32 FAprovadoSite = 0;
    qint32 FConvenio = 0;
    qint32 FIcms = 0;
    qint32 FRegApuracao = 0;
    TDateTime FDataIni = 0;
    TDateTime FDataFim = 0;
    TArrayOfInteger FGrupoIDs;
    TArrayOfInteger FSubGrupoIDs;
    QString FDDD;
    qint32 FEmpresaID = 0;
    qint32 FTpConsulta = 0;
    qint32 FStatus = 0;
    qint32 FRepresentante = 0;
    qint32 FTipoVendedor = 0;
    qint32 FContabilidade = 0;
};
