#include "consulta/bPZ_Consulta.h"

#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TTipoReplicacao.h"

// Till shifts, fiscal devices, replication servers, school grades, cards,
// service-order registers, regions, purchase entries and agreement orders; the
// time clock (devices, schedules, overtime, justifications, disease codes).

using namespace ConsultaCatalogo;

namespace {

// The shifts with the user who opened them and the terminal; the filter is the caller's.
qint32 Caixas(const QString &pFiltro, const QString &pOrdem)
{
    return Inteiro(Executar({"Consulta de Caixa",
                             SelectCaixa(),
                             pFiltro, pOrdem, "ID"},
                            {{"Abertura", "ABERTURA_DATA_HORA", 200},
                             {"Fechamento", "FECHAMENTO_DATA_HORA", 200},
                             {"Usuario", "UsrAberNome", 100},
                             {"Terminal", "COD_TERMINAL", 70}}));
}

// SAT and MFE devices with their company; the maker shows as its name.
qint32 Equipamentos(const QString &pTitulo, const QString &pAlias, const QString &pFiltro, bool pFiltroSerie)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               QStringLiteral("SELECT %1.ID, %1.NUMERO_SERIE, %1.MODELO, CAD.FANTASIA FROM SAT_EQUIPAMENTO %1 INNER JOIN "
                              "CADASTRO CAD ON (CAD.ID = %1.FK_EMPRESA)")
                   .arg(pAlias),
               pFiltro, pAlias + QStringLiteral(".ID"), "ID"},
              {{"Código", "ID", 53}, {"Número de Série", "NUMERO_SERIE", 260}, {"Modelo", "MODELO", 150},
               {"Empresa", "FANTASIA", 260}},
              {{"Código", "ID", pAlias + QStringLiteral(".ID"), TpFltr_Inteiro}});
    if (pFiltroSerie)
        AddFiltros(c, {{"Número de Série", "NUMERO_SERIE", pAlias + QStringLiteral(".NUMERO_SERIE"), TpFltr_Texto}});
    c.AddGetText(QStringLiteral("MODELO"), &TPZ_Consulta::GetTextSatModelo);
    return Inteiro(c.Execute(nullptr));
}

// The company and the terminal, each when given.
QString EmpresaETerminal(qint32 pEmpresaId, qint32 pTerminalId)
{
    QString f;
    if (pEmpresaId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cx.FK_EMPRESA"), double(pEmpresaId), Igual, true);
    if (pTerminalId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cx.FK_TERMINAL"), double(pTerminalId), Igual, true);
    return f;
}

qint32 Relogios(const QString &pFiltro, std::initializer_list<Coluna> pColunas)
{
    return Inteiro(Executar({"Consulta de REP", "SELECT * FROM REPN", pFiltro, "ID", "ID"}, pColunas));
}

}  // namespace

// A date of 0 adds no condition; with every argument 0 all shifts are listed.
qint32 TPZ_Consulta::Caixa(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura, TDateTime pDataFechamento)
{
    QString f = EmpresaETerminal(pEmpresaId, pTerminalId);
    if (pDataAbertura != 0)
        TPZ_DataBase::FiltraData(f, QStringLiteral("cast(Cx.ABERTURA_DATA_HORA as date)"), pDataAbertura, Igual);
    if (pDataFechamento != 0)
        TPZ_DataBase::FiltraData(f, QStringLiteral("cast(Cx.FECHAMENTO_DATA_HORA as date)"), pDataFechamento, Igual);
    return Caixas(f, QStringLiteral("Cx.ABERTURA_DATA_HORA desc"));
}

// Shifts of terminals with code 0 are left out; the opening lies between the two
// moments, both included, only when both are given.
qint32 TPZ_Consulta::CaixaGourmet(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura,
                                  TDateTime pDataFechamento)
{
    QString f = EmpresaETerminal(pEmpresaId, pTerminalId);
    if (pTerminalId == 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Term.Cod_Terminal"), 0.0, Maior, true);
    if (pDataAbertura != 0 && pDataFechamento != 0)
        TPZ_DataBase::FiltraDataHora(f, QStringLiteral("Cx.ABERTURA_DATA_HORA"), pDataAbertura, pDataFechamento);
    return Caixas(f, QStringLiteral("Cx.ABERTURA_DATA_HORA"));
}

// The SAT devices of the default company, or shared with it.
qint32 TPZ_Consulta::SatEquipamento(const QString &pWhere)
{
    const QString lEmpresa = QString::number(GSysCfg()->Geral()->CfgDefault()->EmpresaId);
    QString f = QStringLiteral("(SAT.TIPO_EQUIPAMENTO = ") + QString::number(0) + QLatin1Char(')') + CR +
                QStringLiteral(" and (SAT.FK_EMPRESA = ") + lEmpresa + QStringLiteral(" or SAT.FK_EMPRESA_COMP = ") +
                lEmpresa + QLatin1Char(')');
    if (!pWhere.isEmpty())
        f += CR + QStringLiteral(" and (") + pWhere + QLatin1Char(')');
    return Equipamentos(QStringLiteral("Consulta de Sat Equipamento"), QStringLiteral("SAT"), f, true);
}

// The MFE devices of every company.
qint32 TPZ_Consulta::MfeEquipamento(const QString &pWhere)
{
    QString f = QStringLiteral("MFE.TIPO_EQUIPAMENTO = ") + QString::number(1);
    if (!pWhere.isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Equipamentos(QStringLiteral("Consulta de Mfe Equipamento"), QStringLiteral("MFE"), f, false);
}

qint32 TPZ_Consulta::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    return Inteiro(Executar({"Consulta de Servidores", SelectServidorReplicador(int(pTpReplicacao)), QString(), "ID", "ID"},
                            {{"Código", "ID", 50}, {"Descrição", "DESCRICAO", 150}, {"IP", "IP", 250}}));
}

qint32 TPZ_Consulta::Serie(const QString &pWhere)
{
    return Inteiro(
        Registro({"Consulta de Série", "select * from LISTA_ESCOLAR_SERIE", pWhere, "ID", "ID"}, "DESCRICAO", "ID", true));
}

// pWhere follows the fixed condition as given, with its own blank and connective.
qint32 TPZ_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Cartões", SelectCartao(), FiltroCartao() + pWhere, "DESCRICAO", "ID"},
              {{"Código", "ID", 200}, {"Descrição", "DESCRICAO", 200}});
    if (pFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "c.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "c.ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::AgendaCategoria(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta de OS Categoria", "select * from AGENDA_CATEGORIA OSC", SeNaoBranco(pWhere), "DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "OSC.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OSC.ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::OS_Situacao(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Situação de Ordem de Serviço",
                             Linhas({"Select ", "  OSS.ID,", "  OSS.DESCRICAO,", "  OSS.OS_STATUS", "from OS_SITUACAO OSS"}),
                             pWhere, "DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
                            {{"Descrição", "DESCRICAO", "OSS.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "OSS.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::OS_Classificacao(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Classificação", "select * from OS_CLASSIFICACAO", pWhere, "DESCRICAO", "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::ClassificacaoCliente()
{
    return Inteiro(Executar({"Consulta de Classificação de Cliente", "select * from CADASTRO_CLASSIFICACAO", QString(), "ID",
                             "ID"},
                            {{"Descricao", "DESCRICAO", 300}, {"Codigo", "ID", 70}},
                            {{"Cod", "ID", "ID", TpFltr_Inteiro}, {"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ClasseTerapeuta()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

qint32 TPZ_Consulta::CadastroSiteEcommerce(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Site Ecommerce",
                             Linhas({"Select CSE.ID,", "       CSE.DESCRICAO", "from CADASTRO_SITE_ECOMMERCE CSE"}), pWhere,
                             "DESCRICAO", "ID"},
                            {{"Código", "ID", 80}, {"Descrição", "DESCRICAO", 300}},
                            {{"Descrição", "DESCRICAO", "CSE.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CSE.ID", TpFltr_Inteiro}}));
}

// The optional additional fields (kind 5), returned by their UUID.
QString TPZ_Consulta::CampoAdicionalOpcional()
{
    return Texto(Executar({"Campos Adicionais Opcional", Linhas({"select ID, CAMPO_DESCRICAO, UUID", "from SYS_CAMPOS_ADICIONAIS"}),
                           QStringLiteral("TIPO = ") + QString::number(5), "CAMPO_DESCRICAO", "UUID"},
                          {{"Código", "ID", 50}, {"Descrição", "CAMPO_DESCRICAO", 200}},
                          {{"Descrição", "CAMPO_DESCRICAO", "CAMPO_DESCRICAO", TpFltr_Texto},
                           {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ScriptsParaClientes(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Inteiro(Executar({"Consulta de Scripts Para Clientes", "select VScript.* from VERSAO_SCRIPT_INDEPENDENTE VScript",
                             SeNaoBranco(pWhere), "VScript.DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 450}},
                            {{"Descrição", "DESCRICAO", "VScript.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "VScript.ID", TpFltr_Inteiro}},
                            false, pTransaction));
}

// Every region; the caller's condition, if any, chooses the level.
qint32 TPZ_Consulta::RegiaoMacro(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Macro Região", "select * from REGIAO", pWhere, "ID", "ID"}, "DESCRICAO", "ID"));
}

namespace {

// The regions of one level (2 micro, 3 sub-micro) that hang under an existing
// region of the level above.
qint32 RegiaoDoNivel(const QString &pTitulo, const QString &pAlias, const QString &pSuperior, int pNivel,
                     const QString &pOrdem, const QString &pWhere)
{
    return Inteiro(Registro(
        {pTitulo, SelectRegiaoDoNivel(pAlias, pSuperior, pNivel), pWhere, pOrdem, "ID"},
        pAlias + QStringLiteral(".DESCRICAO"), pAlias + QStringLiteral(".ID")));
}

}  // namespace

qint32 TPZ_Consulta::RegiaoMicro(const QString &pWhere)
{
    return RegiaoDoNivel(QStringLiteral("Consulta de Micro Região"), QStringLiteral("rg_micro"), QStringLiteral("rg_macro"), 2,
                         QStringLiteral("RG_MICRO.ID"), pWhere);
}

qint32 TPZ_Consulta::RegiaoSubMicro(const QString &pWhere)
{
    return RegiaoDoNivel(QStringLiteral("Consulta de SubMicro Região"), QStringLiteral("rg_sub"), QStringLiteral("rg_micro"), 3,
                         QStringLiteral("ID"), pWhere);
}

qint32 TPZ_Consulta::Regiao()
{
    return Inteiro(Executar({"Consulta de Região", "select * from regiao", QString(), "ID", "ID"},
                            {{"Descrição.Região", "DESCRICAO", 300}, {"Cód.Região", "ID", 70}},
                            {{"Cod", "ID", "ID", TpFltr_Inteiro}, {"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// Only active delivery regions.
qint32 TPZ_Consulta::RegiaoEntrega(const QString &pWhere)
{
    QString f = QStringLiteral("STATUS = ") + QString::number(0);
    if (!pWhere.isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({"Consulta de Região de Entrega", "select * from REGIAO_ENTREGA RE", f, "ID", "ID"},
                            {{"Descricao", "DESCRICAO", 300}, {"Código", "ID", 70}},
                            {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// The latest open (or still typed) purchase entries of a product in one company,
// at most pQtdePedido of them; company 0 is the current one.
qint32 TPZ_Consulta::PedidoCompraUltimoPorProdutoAberto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa)
{
    const qint32 lEmpresa = pEmpresa != 0 ? pEmpresa : (DadosGerais ? DadosGerais->EmpresaID() : 0);
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Ped.FK_EMPRESA"), double(lEmpresa), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), Igual, true);
    TPZ_DataBase::FiltraNros(f, QStringLiteral("Ped.STATUS"), TArrayOfInteger{1, 0}, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TpPed.TIPO"), 1.0, Igual, true);
    return Inteiro(Executar(
        {TConsultaGenerica::PadronizaCaptionComESCPraSair(QStringLiteral("Últimas entradas do produto em aberto")),
         QStringLiteral("select first ") + QString::number(pQtdePedido) + CR +
             Linhas({"  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.DATA_SAIDA_ENTRADA,",
                     "  Cad.RAZAO_SOCIAL,", "  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO", "from PEDIDO_ITEM PedIt",
                     "inner join PEDIDO      Ped   on (Ped.ID   = PedIt.FK_PEDIDO)",
                     "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                     "inner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)"}),
         f, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", "ID"},
        {{"Pedido", "NRO_PEDIDO", 50},
         {"Razão social", "RAZAO_SOCIAL", 300},
         {"Dt. Emissão", "DATA_EMISSAO", 75},
         {"Dt. Previsão", "DATA_PREVISAO", 75},
         {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
         {"Qtde.", "QUANTIDADE", 60},
         {"Vl. Unitário", "VALOR_UNITARIO", 60}}));
}

// Orders paid at the till with payment type 7 by members of an agreement, once
// each; invoiced orders are left out. Cliente is the agreement company.
qint32 TPZ_Consulta::PedidoConvenio(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("Ped.STATUS <> ") + QString::number(4);
    return Inteiro(Executar(
        {"Consulta de Pedidos de Convenio", SelectPedidoConvenio(),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and  ") + lFixo, "Ped.NRO_PEDIDO", "ID"},
        {{"Cod. Pedido", "ID", 80},
         {"Nro. Pedido", "NRO_PEDIDO", 80},
         {"Data Emissao", "DATA_EMISSAO", 100},
         {"Cliente", "CLIENTE", 250},
         {"Conveniado", "CONVENIADO", 250},
         {"Total Ped.", "TOTAL_PEDIDO", 100}},
        {{"Cod. Pedido", "ID", "Ped.ID", TpFltr_Inteiro},
         {"Nro. Pedido", "NRO_PEDIDO", "Ped.NRO_PEDIDO", TpFltr_Inteiro},
         {"Data Emissao", "DATA_EMISSAO", "Ped.DATA_EMISSAO", TpFltr_DataPeriodo},
         {"Cliente", "Cliente", "Emp.RAZAO_SOCIAL", TpFltr_Texto},
         {"Conveniado", "Conveniado", "Cad.RAZAO_SOCIAL", TpFltr_Texto}}));
}

// The fixed clocks (kind 0): those of the company and, for an employee, every clock
// shared between companies; company 0 lists every active fixed clock.
qint32 TPZ_Consulta::RelogioREP(qint32 pFK_Empresa, bool pIsFuncionario)
{
    const QString lAtivo = QString::number(0);
    QString f;
    if (pFK_Empresa != 0 && pIsFuncionario)
        f = QStringLiteral("(FK_EMPRESA = %1 or FUNC_MULTI_EMPRESA='S') and STATUS = ").arg(pFK_Empresa) + lAtivo;
    else if (pFK_Empresa != 0)
        f = QStringLiteral("FK_EMPRESA = %1 and STATUS = ").arg(pFK_Empresa) + lAtivo;
    else
        f = QStringLiteral("STATUS = ") + lAtivo;
    f += QStringLiteral(" and REP_TIPO = ") + QString::number(0);
    return Relogios(f, {{"ID", "ID", 60}, {"Descrição", "DESCRICAO", 300}});
}

qint32 TPZ_Consulta::REPMobile()
{
    return Relogios(QStringLiteral("STATUS = %1 and REP_TIPO = %2").arg(0).arg(1),
                    {{"ID", "ID", 60}, {"Descricao", "DESCRICAO", 300}, {"Serial", "SERIAL", 300}});
}

// Schedules of status 2 never appear; with pAtivos neither do those of status 1.
qint32 TPZ_Consulta::HorarioREP(bool pAtivos)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), QString::number(2), Diferente, true);
    if (pAtivos)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), QString::number(1), Diferente, true);
    return Inteiro(Executar({"Consulta de Horário - REP", "SELECT * FROM REPN_HORARIO", f, "Codigo", "Codigo"},
                            {{"Código", "Codigo", 60}, {"Descrição", "DESCRICAO", 300}}));
}

qint32 TPZ_Consulta::HExtraREP()
{
    return TPZ_ConsultaComum::HExtraREP();
}

qint32 TPZ_Consulta::JustificativaCategoriaREPN()
{
    return Inteiro(Executar({"Consulta de Categoria de Justificativa", "select Just.* from REPN_JUSTIFICATIVA_CATEGORIA Just",
                             QString(), "Just.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"Categoria", "DESCRICAO", 400}},
                            {{"Descrição", "DESCRICAO", "Just.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "Just.ID", TpFltr_Inteiro}}));
}

// The disease codes of medical certificates, returned as the code text.
QString TPZ_Consulta::CID()
{
    return Texto(Executar({"Consulta de CID", "select Rpc.* from REPN_CID Rpc", QString(), "Rpc.CODIGO", "CODIGO"},
                          {{"Código", "ID", 100}, {"CID", "CODIGO", 150}, {"Descrição", "DESCRICAO", 400}},
                          {{"Descrição", "DESCRICAO", "Rpc.DESCRICAO", TpFltr_Texto},
                           {"CID", "CODIGO", "Rpc.CODIGO", TpFltr_Texto},
                           {"Código", "ID", "Rpc.ID", TpFltr_Inteiro}}));
}

// The caller restricts the parties to employees.
qint32 TPZ_Consulta::UsuarioREP(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Funcionarios", "SELECT ID, RAZAO_SOCIAL FROM CADASTRO CAD", pWhere, "ID", "ID"},
                            {{"ID", "ID", 60}, {"Descricao", "RAZAO_SOCIAL", 300}}));
}
