/*
 * Opens lookup windows over the reference data of a sale and gives the caller the chosen row's
 * result field, as a number or, for the acquirer code, as text. The methods describe a lookup as
 * data: title, select, condition, order and result field, then grid columns and search options.
 * Simple lookups hand that to Executar in one call; those with optional filters, an automatic
 * search or display texts fill a TConsultaGenerica with Preencher, adjust it and call Execute
 * last. A condition passed in is SQL text, so it must use the names and aliases of that lookup's
 * select.
 */
#include "consulta/bPZ_Consulta.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// The terms of a sale: order types, payment types, invoice terms, delivery
// types, card acquirers and machines, card entries, tables and gift vouchers.

using namespace ConsultaCatalogo;

// TfCns_Generica searches at once when a lookup has no filters, so pConsultaAutomatica makes a
// difference only together with pAddFiltro.
qint32 TPZ_Consulta::TipoPedido(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Tipo de Pedido", "select * from TIPO_PEDIDO TpPed", pWhere, "TpPed.ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 500}});
    // In a filter the second text is the field name in the result and the third is the expression
    // put in the where clause, which is why only the third carries the alias TpPed.
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "TpPed.DESCRICAO", TpFltr_Texto},
                       {"Código", "ID", "TpPed.ID", TpFltr_Inteiro}});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Turns the list into a condition and delegates to the other overload without search options.
// Types with the values 1 and 3 and the pWhere "TpPed.ID > 5" give "TpPed.TIPO in (1, 3) AND
// TpPed.ID > 5".
qint32 TPZ_Consulta::TipoPedido(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere, bool pConsultaAutomatica)
{
    QStringList lTipos;
    for (TTipoPedidoTipo t : pTipo)
        lTipos << QString::number(int(t));
    QString f;
    // An empty list leaves the type unrestricted; written out it would be "in ()", which is not
    // valid SQL.
    if (!lTipos.isEmpty())
        f = QStringLiteral("TpPed.TIPO in (") + lTipos.join(QStringLiteral(", ")) + QLatin1Char(')');
    // pWhere is joined as it stands, so a condition with an OR at its top level has to bring its
    // own parentheses.
    if (!pWhere.isEmpty())
        f = f.isEmpty() ? pWhere : f + QStringLiteral(" AND ") + pWhere;
    return TipoPedido(f, false, pConsultaAutomatica);
}

qint32 TPZ_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro, bool pAtivo)
{
    // Works on a copy because the STATUS condition for pAtivo is added to the caller's own text.
    QString f = pWhere;
    if (pAtivo)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("STATUS"), 0.0, Igual, true);
    TConsultaGenerica c;
    Preencher(c, {"Consulta do Tipo Pagamento", "select * from TIPO_PAGAMENTO", f, "ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", pAddFiltro ? 260 : 200}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

// The term with ID 0 is never offered.
qint32 TPZ_Consulta::FaturaPrazo(bool pFiltro, const QString &pWhere)
{
    // The fixed condition comes first, so a pWhere of nothing but blanks adds nothing. "TIPO = 1"
    // gives "(ID <> 0) and TIPO = 1".
    const QString lFixo = QStringLiteral("(ID <> 0)");
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta do Prazo da Fatura", "select * from FATURA_PRAZO",
               pWhere.trimmed().isEmpty() ? lFixo : lFixo + QStringLiteral(" and ") + pWhere, "ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Tipo", "TIPO", 90}});
    if (pFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}});
    // The handler is attached by field name after the dataset opens, so TIPO has to stay among the
    // selected fields.
    c.AddGetText(QStringLiteral("TIPO"), &TPZ_Consulta::GetTextFaturaPrazoTipo);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::FaturaPrazo(const QString &pWhere)
{
    return FaturaPrazo(true, pWhere);
}

qint32 TPZ_Consulta::TipoEntrega(const QString &pWhere)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Tipo de Entrega", "select * from SYS_CONTROLE_ENTREGA_TIPO Sys", pWhere, "Sys.DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}, {"Tipo", "TIPO", 200}},
              {{"Descrição", "DESCRICAO", "Sys.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "Sys.ID", TpFltr_Inteiro}});
    c.AddGetText(QStringLiteral("TIPO"), &TPZ_Consulta::GetTextEntregaTipo);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::Credenciadora(const QString &pWhere)
{
    // Pesquisar writes a where clause for any condition that is not the empty string, so blanks
    // alone would leave one with nothing after it; SeNaoBranco stands between pWhere and that.
    return Inteiro(Executar({"Consulta de Credenciadoras", "Select * from CARTAO_CREDENCIADORA CC", SeNaoBranco(pWhere),
                             "ID", "ID"},
                            {{"Código", "CODIGO", 100}, {"Razão Social", "RAZAO_SOCIAL", 530}, {"CNPJ", "CNPJ", 100}},
                            {{"Código", "CODIGO", "CODIGO", TpFltr_Texto},
                             {"Razão Social", "RAZAO_SOCIAL", "RAZAO_SOCIAL", TpFltr_Texto}}));
}

QString TPZ_Consulta::CodigoCredenciadora()
{
    // The result field here is CODIGO and not ID, so the result is read with Texto, and the code
    // is searched as text too.
    return Texto(Executar({"Consulta de Credenciadoras", "Select * from CARTAO_CREDENCIADORA", QString(), "ID", "CODIGO"},
                          {{"Codigo", "CODIGO", 100}, {"Razão Social", "RAZAO_SOCIAL", 530}, {"CNPJ", "CNPJ", 100}},
                          {{"Codigo", "CODIGO", "CODIGO", TpFltr_Texto},
                           {"Razão Social", "RAZAO_SOCIAL", "RAZAO_SOCIAL", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::MaquinaPOS(const QString &pWhere)
{
    // The select names its columns one by one, and ID must stay among them because it is the
    // result field.
    return Inteiro(Executar({"Consulta de Maquina POS", "SELECT ID, NRO_SERIE, DESCRICAO FROM MAQUINA_POS", pWhere, "ID",
                             "ID"},
                            {{"Código", "ID", 53}, {"Número de Série", "NRO_SERIE", 260}, {"Descrição", "DESCRICAO", 260}},
                            {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}},
                            true));
}

// The caller's condition restricts the tables, as it does in every other lookup.
qint32 TPZ_Consulta::Mesa(const QString &pWhere)
{
    // The alias appears as MS and as Ms; unquoted SQL names ignore case, so both mean the same
    // table.
    return Inteiro(Executar({"Consulta de Mesas", "select MS.* from MESA MS", SeNaoBranco(pWhere), "Ms.NRO_MESA", "ID"},
                            {{"Código", "ID", 60}, {"Nro. Mesa", "NRO_MESA", 300}},
                            {{"Nro. Mesa", "NRO_MESA", "Ms.NRO_MESA", TpFltr_Inteiro},
                             {"Código", "ID", "Ms.ID", TpFltr_Inteiro}}));
}

// Entries without an NSU link are the caller's condition; the lookup adds none.
qint32 TPZ_Consulta::ContaTEF(const QString &pWhere)
{
    // The inner joins leave out an entry whose order, or whose order's customer, does not exist.
    // No search options are passed, so the window hides its filter panel and searches on opening.
    return Inteiro(Executar({"Consulta de Contas sem Vinculo de NSU",
                             Linhas({"SELECT CT.*, Cli.FANTASIA FROM CONTA_TEF CT",
                                     "inner join PEDIDO   Ped on (Ped.ID = CT.FK_PEDIDO)",
                                     "inner join CADASTRO Cli on (Cli.ID = Ped.FK_CADASTRO)"}),
                             pWhere, "CT.ID", "ID"},
                            {{"Código", "ID", 53}, {"Cliente", "FANTASIA", 260}, {"Valor", "VALOR", 150},
                             {"Data/Hora", "DATAHORA", 150}}));
}

qint32 TPZ_Consulta::ValePresente(const QString &pWhere)
{
    // The grid reads the product's name under the alias LKP_PRODUTO, but the filter uses
    // Pro.DESCRICAO, since a where clause cannot refer to an alias of the select list. Highest ID
    // first.
    return Inteiro(Executar({"Consulta de Lote de Vale Presente",
                             Linhas({"Select VP.*, (Pro.DESCRICAO)LKP_PRODUTO", "from VALE_PRESENTE VP",
                                     "inner join PRODUTO Pro on (Pro.ID = VP.FK_PRODUTO)"}),
                             pWhere, "ID desc", "ID"},
                            {{"Código", "ID", 60}, {"Descrição", "DESCRICAO", 300}, {"Produto", "LKP_PRODUTO", 300}},
                            {{"Código", "ID", "VP .ID", TpFltr_Inteiro},
                             {"Descrição", "DESCRICAO", "VP .DESCRICAO", TpFltr_Texto},
                             {"Produto", "LKP_PRODUTO", "Pro.DESCRICAO", TpFltr_Texto}}));
}

// The batch lookup has no search of its own.
qint32 TPZ_Consulta::ValePresenteLote(const QString &)
{
    return 0;
}
