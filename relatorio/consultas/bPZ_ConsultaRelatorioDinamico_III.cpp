#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "uT_TipoComumException.h"

// Invoices, the chart of accounts and cost centres, CEST codes, regions, parties
// and registries, stock places, the time clock, service lists, kitchen printer
// routes and the stored layouts and reports of the report lookup catalogue.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// Built from nothing: the caller's condition, the account kind and, for cost-centre
// items, only the active ones; ledger items are offered whatever their status.
QString FiltroContas(TCad_CadContasTipo pTipo, const QString &pWhere, bool pItens)
{
    QString f;
    if (!pWhere.isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CadCta.TIPO"), double(pTipo), Igual, true);
    if (pItens && pTipo == CadCta_CentroCusto)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CadCtaIt.STATUS"), 0.0, Igual, true);
    return f;
}

Variant ContasItem(TCad_CadContasTipo pTipo, const QString &pWhere, const QString &pChave)
{
    return Executar({"Consulta de Contas item", SelectContasItem(), FiltroContas(pTipo, pWhere, true),
                     "CadCta.ID, CadCtaIt.ID", pChave},
                    {{"Id", "CadCtaId", 50},
                     {"Nome", "CadCtaNome", 200},
                     {"Item Id.", "LKP_CODIGO_ITEM", 50},
                     {"Item Nome", "CadCtaItNome", 200}},
                    {{"Nome", "CadCtaNome", "CadCta.Nome", TpFltr_Texto},
                     {"Id", "CadCtaId", "CadCta.Id", TpFltr_Inteiro},
                     {"Item Nome", "CadCtaItNome", "CadCtaIt.Nome", TpFltr_Texto},
                     {"Item Id.", "LKP_CODIGO_ITEM", CodigoItemContas(), TpFltr_Texto}});
}

// "Descricao" DESCRICAO 300 and "Codigo" ID 70, searched by code and description.
qint32 Cadastrinho(const QString &pTitulo, const QString &pSelect, const char *pCaptionDescricao,
                   const char *pCaptionCodigo)
{
    return Inteiro(Executar({pTitulo, pSelect, QString(), "ID", "ID"},
                            {{pCaptionDescricao, "DESCRICAO", 300}, {pCaptionCodigo, "ID", 70}},
                            {{"Cod", "ID", "ID", TpFltr_Inteiro}, {"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 IdDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro = QString())
{
    return Inteiro(Executar({pTitulo, pSelect, pFiltro, "ID", "ID"}, {{"ID", "ID", 60}, {"Descricao", "DESCRICAO", 300}}));
}

qint32 ListaServicos(const QString &pTitulo, const QString &pTabela, const QString &pAlias)
{
    const QString a = pAlias + QLatin1Char('.');
    return Inteiro(Executar({pTitulo, SelectListaServicos(pTabela, pAlias), QString(), a + QStringLiteral("CODIGO"), "ID"},
                            {{"ID", "ID", 60}, {"Código", "CODIGO", 60}, {"Descrição", "DESCRICAO", 605}},
                            {{"ID", "ID", a + QStringLiteral("ID"), TpFltr_Inteiro},
                             {"Código", "CODIGO", a + QStringLiteral("CODIGO"), TpFltr_Texto},
                             {"Descrição", "DESCRICAO", a + QStringLiteral("DESCRICAO"), TpFltr_Texto}}));
}

[[noreturn]] void Descontinuada()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

}  // namespace

qint32 TPZ_Consulta::NotaFiscalID(const QString &pWhere)
{
    return TPZ_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("ID"));
}

qint32 TPZ_Consulta::NotaFiscal(const QString &pWhere)
{
    return TPZ_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("NRO_NOTA"));
}

qint32 TPZ_Consulta::NotaFiscalItem(qint32 pNotaID)
{
    return Inteiro(Executar({"Consulta de Itens da Nota", SelectItensDaNota(),
                             QStringLiteral("NF.ID = ") + QString::number(pNotaID), "SEQUENCIA", "ID"},
                            {{"Código", "ID", 100}, {"Sequência", "SEQUENCIA", 70}, {"Produto", "DESCRICAO", 300}},
                            {{"Sequência", "SEQUENCIA", "NFI.SEQUENCIA", TpFltr_Inteiro},
                             {"Produto", "DESCRICAO", "Pro.DESCRICAO", TpFltr_Texto}}));
}

// Only accounts with at least one item, each once.
qint32 TPZ_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Contas", SelectContas(), FiltroContas(pTipo, pWhere, false),
                             "CadCta.NOME, CadCta.ID", "CadCtaId"},
                            {{"Id", "CadCtaId", 100}, {"Nome", "CadCtaNome", 300}},
                            {{"Nome", "CadCtaNome", "CadCta.Nome", TpFltr_Texto},
                             {"Id", "CadCtaId", "CadCta.Id", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return Inteiro(ContasItem(pTipo, pWhere, QStringLiteral("CadCtaItId")));
}

QString TPZ_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return Texto(ContasItem(pTipo, pWhere, QStringLiteral("LKP_CODIGO_ITEM")));
}

qint32 TPZ_Consulta::CentroCusto()
{
    return CadContasItem(CadCta_CentroCusto, QString());
}

QString TPZ_Consulta::CEST(qint32 pClassFiscal, const QString &pTitulo)
{
    return Texto(Executar({pTitulo.trimmed().isEmpty() ? QStringLiteral("Consulta de CEST")
                                                       : QStringLiteral("Consulta de CEST - ") + pTitulo,
                           SelectCest(), FiltroCest(pClassFiscal), "CODIGO", "CODIGO"},
                          {{"Código", "CODIGO", 90}, {"Descrição", "LKP_DESCRICAO", 600}},
                          {{"Descrição", "Cest.DESCRICAO", "DESCRICAO", TpFltr_Texto},
                           {"Código", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::RegiaoMacro(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Macro Região", "select * from REGIAO", pWhere, "ID", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::RegiaoMicro(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Micro Região", SelectRegiaoDoNivel("rg_micro", "rg_macro", 2), pWhere,
                             "RG_MICRO.ID", "ID"},
                            "rg_micro.DESCRICAO", "rg_micro.id"));
}

qint32 TPZ_Consulta::RegiaoSubMicro(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de SubMicro Região", SelectRegiaoDoNivel("rg_sub", "rg_micro", 3), pWhere, "ID",
                             "ID"},
                            "rg_sub.DESCRICAO", "rg_sub.ID"));
}

qint32 TPZ_Consulta::Regiao()
{
    return Cadastrinho(QStringLiteral("Consulta de Região"), QStringLiteral("select * from regiao"), "Descricao.Regiao",
                       "Cod.Regiao");
}

qint32 TPZ_Consulta::ClassificacaoCliente()
{
    return Cadastrinho(QStringLiteral("Consulta de Classificação de Cliente"),
                       QStringLiteral("select * from CADASTRO_CLASSIFICACAO"), "Descricao", "Codigo");
}

qint32 TPZ_Consulta::RamoAtividade()
{
    return Cadastrinho(QStringLiteral("Consulta de Ramos de Atividades"),
                       QStringLiteral("select * from Cadastro_Ramo_Atividade"), "Descricao", "Codigo");
}

// Active groups; a caller's condition of more than blanks comes first.
qint32 TPZ_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    QString lAtivos;
    TPZ_DataBase::FiltraNro(lAtivos, QStringLiteral("CadG.STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta Grupo de Empresas", "select * from CADASTRO_GRUPO CadG",
               pWhere.trimmed().isEmpty() ? lAtivos : pWhere + QStringLiteral(" and ") + lAtivos, "DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "CadG.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "CadG.ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::FornecedorPorProduto(qint32 pIDProduto)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PF.FK_PRODUTO"), double(pIDProduto), Igual, true);
    return Inteiro(Executar({"Consulta de Fornecedores", SelectFornecedorPorProduto(), f, "Cad.RAZAO_SOCIAL", "ID"},
                            {{"Código", "ID", 53}, {"Fornecedor", "RAZAO_SOCIAL", 400}},
                            {{"Fornecedor", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Código", "ID", "Cad.id", TpFltr_Inteiro}}));
}

// Every supplier, active or not.
qint32 TPZ_Consulta::FornecedorTodos(const QString &pWhere)
{
    QString f = QStringLiteral("Cad.CHK_FORNECEDOR = 'S'");
    if (!pWhere.isEmpty())
        f += CR + QStringLiteral("and ") + pWhere;
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Fornecedor", "select Cad.* from CADASTRO Cad", f, "Cad.RAZAO_SOCIAL", "ID"}, {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Placa", SelectTransportadoraPlaca(), pWhere, "Trans_Placa.ID", "ID"},
                            {{"Descrição", "descricao", 300}, {"Placa", "Placa", 70}, {"Placa UF", "Placa_UF", 70},
                             {"ANTT", "ANTT", 300}}));
}

qint32 TPZ_Consulta::Cidade(const QString &, const QString &pCation)
{
    return Inteiro(Executar({pCation, "select * from UF_MUNICIPIO_IBGE", QString(), "UF, MUNICIPIO ASC", "CODIGO_MUNICIPIO"},
                            {{"Código", "CODIGO_MUNICIPIO", 53}, {"Cidade", "MUNICIPIO", 260}, {"UF", "UF", 50}},
                            {{"Cidade", "MUNICIPIO", "MUNICIPIO", TpFltr_Texto},
                             {"Código Municipio", "CODIGO_MUNICIPIO", "CODIGO_MUNICIPIO", TpFltr_Inteiro}}));
}

QString TPZ_Consulta::Estado(const QString &)
{
    return Texto(Executar({"Consulta de Estados", "select distinct uf from uf_municipio_ibge", QString(), "UF desc", "UF"},
                          {{"UF", "UF", 300}}, {{"Estado", "UF", "UF", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::GrupoVendas()
{
    return Inteiro(Executar({"Consulta de Grupo de Vendas", "select ID, DESCRICAO from CADASTRO_GRUPO_VENDA", QString(),
                             "DESCRICAO", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Sistema()
{
    return Inteiro(Registro({"Consulta de Sistemas", "select * from SISTEMA", QString(), "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::FTP()
{
    return Inteiro(Executar({"Selecione um link FTP", "select * from CADASTRO_FTP", QString(), "ID", "ID"},
                            {{"FTP", "LINK_DESTINO", 350}, {"Porta", "Porta", 100}}));
}

qint32 TPZ_Consulta::ClasseTerapeuta()
{
    Descontinuada();
}

qint32 TPZ_Consulta::Laboratorio()
{
    Descontinuada();
}

qint32 TPZ_Consulta::EstoqueDepartamento()
{
    return Inteiro(Executar({"Consulta de Localização", "select StqDpto.* from ESTOQUE_DEPARTAMENTO StqDpto", QString(),
                             "StqDpto.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"SubGrupo", "DESCRICAO", 200}},
                            {{"Descrição", "DESCRICAO", "StqDpto.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "StqDpto.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::JustificativaCategoriaREPN()
{
    return Inteiro(Executar({"Consulta de Categoria de Justificativa", "select Just.* from REPN_JUSTIFICATIVA_CATEGORIA Just",
                             QString(), "Just.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"Categoria", "DESCRICAO", 200}},
                            {{"Descrição", "DESCRICAO", "Just.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "Just.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Justificativa()
{
    return Inteiro(Executar({"Consulta de Justificativas", SelectJustificativa(), QString(), "NOME", "ID"},
                            {{"Código", "ID", 53}, {"Nome", "Nome", 100}, {"Descrição", "JUSTIFICATIVA", 260}}));
}

// Every schedule but the deleted ones (STATUS 2).
qint32 TPZ_Consulta::HorarioREP()
{
    return Inteiro(Executar({"Consulta de Horário - REP", "SELECT * FROM REPN_HORARIO",
                             QStringLiteral("STATUS <> ") + QString::number(2), "Codigo", "Codigo"},
                            {{"Codigo", "Codigo", 60}, {"Descricao", "DESCRICAO", 300}}));
}

qint32 TPZ_Consulta::RelogioREP(qint32 pFK_Empresa)
{
    const QString lAtivos = QStringLiteral("STATUS = ") + QString::number(0);
    return IdDescricao(QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN"),
                       pFK_Empresa != 0 ? QStringLiteral("FK_EMPRESA = ") + QString::number(pFK_Empresa) +
                                              QStringLiteral(" and ") + lAtivos
                                        : lAtivos);
}

qint32 TPZ_Consulta::UsuarioREP(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Funcionarios", "SELECT ID, RAZAO_SOCIAL FROM CADASTRO CAD", pWhere, "ID", "ID"},
                            {{"ID", "ID", 60}, {"Descricao", "RAZAO_SOCIAL", 300}}));
}

qint32 TPZ_Consulta::HExtraREP()
{
    return IdDescricao(QStringLiteral("Consulta de TABELA DE HORAS EXTRAS"),
                       QStringLiteral("select ID, DESCRICAO from REPN_TABELA_HEXTRA"));
}

qint32 TPZ_Consulta::ListaServicoNacional()
{
    return ListaServicos(QStringLiteral("Consulta de Lista Nacional de Serviço"), QStringLiteral("LISTA_SERVICO_NACIONAL"),
                         QStringLiteral("LSN"));
}

qint32 TPZ_Consulta::ListaServicoMunicipal()
{
    return ListaServicos(QStringLiteral("Consulta de Lista Municipal de Serviço"), QStringLiteral("LISTA_SERVICO_MUNICIPAL"),
                         QStringLiteral("LSM"));
}

qint32 TPZ_Consulta::ImpressoraCozinha()
{
    return IdDescricao(QStringLiteral("Consulta de Configuração de Impressoras da Rota de Impressão"),
                       QStringLiteral("SELECT * FROM impressora_cozinha"));
}

qint32 TPZ_Consulta::ImpressoraCozinhaConfig()
{
    return IdDescricao(QStringLiteral("Consulta de Configuração da Rota de Impressão"),
                       QStringLiteral("SELECT * FROM impressora_cozinha_config"));
}

qint32 TPZ_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Inteiro(Registro({"Consulta de Layouts Dinâmicos", "select SLayout.* from SYS_RELATORIO_ITEM SLayout",
                             SeNaoBranco(pWhere), "SLayout.DESCRICAO", "ID"},
                            "SLayout.DESCRICAO", "SLayout.ID", false, pTransaction));
}

qint32 TPZ_Consulta::RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Inteiro(Registro({"Consulta de Relatório Dinâmicos", "select SRel.* from SYS_RELATORIO SRel", SeNaoBranco(pWhere),
                             "SRel.DESCRICAO", "ID"},
                            "SRel.DESCRICAO", "SRel.ID", false, pTransaction));
}

void TPZ_Consulta::INICIALIZAR()
{
}

}  // namespace RelatorioDinamico
