/*
 * Lets the operator pick one record and returns a field of it, as a number or as text. Three local
 * helpers, Cadastrinho, IdDescricao and ListaServicos, hold list layouts that recur, so their
 * callers supply little more than a title and a table; other methods describe their lists to
 * Executar or Registro directly. Conditions are plain SQL text, put together before the call. Many
 * methods forward to ::TPZ_Consulta, where the leading :: keeps them from calling themselves, and
 * two lookups throw instead of searching.
 */
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include "TPZ_DataBase.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

// Invoices, the chart of accounts and cost centres, CEST codes, regions, parties
// and registries, stock places, the time clock, service lists, kitchen printer
// routes and the stored layouts and reports of the report lookup catalogue.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// "Descricao" DESCRICAO 300 and "Codigo" ID 70, searched by code and description.
qint32 Cadastrinho(const QString &pTitulo, const QString &pSelect, const char *pCaptionDescricao,
                   const char *pCaptionCodigo)
{
    // The order and the options use bare column names, so pSelect should read a single table that
    // has ID and DESCRICAO. The captions are parameters because Regiao words them differently from
    // the other callers.
    return Inteiro(Executar({pTitulo, pSelect, QString(), "ID", "ID"},
                            {{pCaptionDescricao, "DESCRICAO", 300}, {pCaptionCodigo, "ID", 70}},
                            {{"Cod", "ID", "ID", TpFltr_Inteiro}, {"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// For lists without search options. pFiltro is the whole condition, and the default empty text
// puts no restriction on the rows.
qint32 IdDescricao(const QString &pTitulo, const QString &pSelect, const QString &pFiltro = QString())
{
    return Inteiro(Executar({pTitulo, pSelect, pFiltro, "ID", "ID"}, {{"ID", "ID", 60}, {"Descricao", "DESCRICAO", 300}}));
}

qint32 ListaServicos(const QString &pTitulo, const QString &pTabela, const QString &pAlias)
{
    // pAlias comes without a dot, which is added here: "LSN" gives "LSN.CODIGO". The bare alias
    // also goes to SelectListaServicos, so the select, the order and the options are all built
    // from the same name.
    const QString a = pAlias + QLatin1Char('.');
    return Inteiro(Executar({pTitulo, SelectListaServicos(pTabela, pAlias), QString(), a + QStringLiteral("CODIGO"), "ID"},
                            {{"ID", "ID", 60}, {"Código", "CODIGO", 60}, {"Descrição", "DESCRICAO", 605}},
                            {{"ID", "ID", a + QStringLiteral("ID"), TpFltr_Inteiro},
                             {"Código", "CODIGO", a + QStringLiteral("CODIGO"), TpFltr_Texto},
                             {"Descrição", "DESCRICAO", a + QStringLiteral("DESCRICAO"), TpFltr_Texto}}));
}

// Marked noreturn so that methods with a qint32 result can end with this call and need no return
// statement. The exception passes through them to whoever asked for the lookup.
[[noreturn]] void Descontinuada()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

}  // namespace

// NotaFiscal runs the same shared lookup but asks for NRO_NOTA, the invoice number, so the two
// results are not interchangeable.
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
    return ::TPZ_Consulta::NotaFiscalItem(pNotaID);
}

// Only accounts with at least one item, each once.
qint32 TPZ_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return ::TPZ_Consulta::CadContas(pTipo, pWhere);
}

qint32 TPZ_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return ::TPZ_Consulta::CadContasItem(pTipo, pWhere);
}

QString TPZ_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    return ::TPZ_Consulta::CadContasItemCtsApagar(pTipo, pWhere);
}

qint32 TPZ_Consulta::CentroCusto()
{
    return ::TPZ_Consulta::CentroCusto();
}

// A blank title gives "Consulta de CEST", while "Bebidas" gives "Consulta de CEST - Bebidas". The
// result is the CODIGO as text, not a row ID.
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
    return ::TPZ_Consulta::RegiaoMacro(pWhere);
}

// The alias rg_micro given to SelectRegiaoDoNivel is used again in the order and in the two names
// passed to Registro, so they have to change together. RegiaoSubMicro follows the same pattern
// with rg_sub and 3.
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
    // Built apart from pWhere so that it can stand alone or follow it: "CadG.ID > 5" gives that
    // text, then " and ", then the status test. The caller's text gets no parentheses. Active
    // means STATUS 1 in this table, while RelogioREP keeps STATUS 0.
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

// The product id is compared even when it is 0, so 0 does not stand for all products.
// SelectFornecedorPorProduto has to keep the aliases PF, used by this condition, and Cad, used by
// the order and the options.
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
    return ::TPZ_Consulta::FornecedorTodos(pWhere);
}

qint32 TPZ_Consulta::TransportadoraPlaca(const QString &pWhere)
{
    return ::TPZ_Consulta::TransportadoraPlaca(pWhere);
}

// The first parameter is unnamed because it is not used: an empty condition is passed on in its
// place, so a caller cannot narrow the cities through it. Only the caption reaches the lookup.
qint32 TPZ_Consulta::Cidade(const QString &, const QString &pCation)
{
    return ::TPZ_Consulta::Cidade(QString(), pCation);
}

// The argument is ignored as in Cidade, and an empty condition is passed on.
QString TPZ_Consulta::Estado(const QString &)
{
    return ::TPZ_Consulta::Estado(QString());
}

// The select fetches ID and DESCRICAO and nothing else, so a new column must be added there as
// well as in the list.
qint32 TPZ_Consulta::GrupoVendas()
{
    return Inteiro(Executar({"Consulta de Grupo de Vendas", "select ID, DESCRICAO from CADASTRO_GRUPO_VENDA", QString(),
                             "DESCRICAO", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Sistema()
{
    return ::TPZ_Consulta::Sistema();
}

qint32 TPZ_Consulta::FTP()
{
    return ::TPZ_Consulta::FTP();
}

// Throws before a search is made, so callers get no value back; Laboratorio behaves the same way.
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
    return ::TPZ_Consulta::EstoqueDepartamento();
}

// The column is headed "Categoria" while its search option is called "Descrição"; both refer to
// DESCRICAO.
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
    return ::TPZ_Consulta::Justificativa();
}

// Every schedule but the deleted ones (STATUS 2).
qint32 TPZ_Consulta::HorarioREP()
{
    // The value returned is Codigo, not an ID. A row whose STATUS is null is left out too, since
    // comparing null with 2 is not true in SQL.
    return Inteiro(Executar({"Consulta de Horário - REP", "SELECT * FROM REPN_HORARIO",
                             QStringLiteral("STATUS <> ") + QString::number(2), "Codigo", "Codigo"},
                            {{"Codigo", "Codigo", 60}, {"Descricao", "DESCRICAO", 300}}));
}

// Company 0 means all companies: 0 gives "STATUS = 0", and 5 gives "FK_EMPRESA = 5 and STATUS =
// 0".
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
    return ::TPZ_Consulta::UsuarioREP(pWhere);
}

qint32 TPZ_Consulta::HExtraREP()
{
    return IdDescricao(QStringLiteral("Consulta de TABELA DE HORAS EXTRAS"),
                       QStringLiteral("select ID, DESCRICAO from REPN_TABELA_HEXTRA"));
}

// Differs from ListaServicoMunicipal in table and alias. The ID returned belongs to the national
// table and is no key for the municipal one.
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

// The flag before pTransaction is written out because the arguments are positional. The condition
// may use the alias SLayout.
qint32 TPZ_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Inteiro(Registro({"Consulta de Layouts Dinâmicos", "select SLayout.* from SYS_RELATORIO_ITEM SLayout",
                             SeNaoBranco(pWhere), "SLayout.DESCRICAO", "ID"},
                            "SLayout.DESCRICAO", "SLayout.ID", false, pTransaction));
}

// Reads SYS_RELATORIO, while LayoutDinamico reads SYS_RELATORIO_ITEM, so the ids of the two
// lookups belong to different tables. The condition may use the alias SRel.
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
