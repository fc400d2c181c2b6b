/*
 * Runs the financial lookups: a method describes a query by title, select, condition, sort
 * expression and result column, adds grid columns and search fields where it needs its own, and
 * gets back the result column of the picked row. Inteiro or Texto turns that value into the return
 * type. Conditions travel as SQL text, so a condition has to use the table aliases of the select
 * it ends up in. Two lookups fill a TConsultaGenerica by hand, because they attach a text callback
 * to a column between filling and executing it. The methods share helpers but keep no state
 * between calls.
 */
#include "consulta/bPZ_Consulta.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// Receivable and payable accounts, current accounts and their boleto settings,
// financial operations, banks, currencies, integration settings, payments and
// cheques, dynamic layouts and reports, and the printers of the print route.

using namespace ConsultaCatalogo;

namespace {

// Shared by Conta and ContaGeral, whose sort and search expressions rely on the alias CT.
QString SelectConta()
{
    return QStringLiteral("SELECT CT.* FROM CONTA CT");
}

}  // namespace

// Lists the accounts of one origin. The origin test is added to a copy of the caller's condition,
// and the grid has no origin column because its rows would repeat the same value.
qint32 TPZ_Consulta::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CT.ORIGEM"), double(pContaOrigem), Igual, true);
    return Inteiro(Executar({"Consulta de Contas", SelectConta(), f, "CT.ID", "ID"},
                            {{"Código", "ID", 53}, {"Documento", "DOCUMENTO", 260}},
                            {{"Documento", "DOCUMENTO", "CT.DOCUMENTO", TpFltr_Texto},
                             {"Código", "ID", "CT.ID", TpFltr_Inteiro}}));
}

// Sets no origin of its own, so rows of different origins can stand side by side; that is why the
// grid has an origin column here and none in Conta.
qint32 TPZ_Consulta::ContaGeral(const QString &pWhere)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Contas", SelectConta(), pWhere, "CT.ID", "ID"},
              {{"Código", "ID", 53}, {"Documento", "DOCUMENTO", 260}, {"Origem", "ORIGEM", 200}},
              {{"Documento", "DOCUMENTO", "CT.DOCUMENTO", TpFltr_Texto}, {"Código", "ID", "CT.ID", TpFltr_Inteiro}});
    // ORIGEM holds the numeric code that Conta filters by, and the callback supplies the text to
    // show for it. It has to be registered before Execute runs the lookup.
    c.AddGetText(QStringLiteral("ORIGEM"), &TPZ_Consulta::GetTextContaOrigem);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ContaCorrente(const QString &pWhere)
{
    // The status test comes first so that the caller's text can simply follow an "and": "CC.ID >
    // 5" becomes "CC.STATUS =0 and CC.ID > 5". The caller therefore passes a bare condition
    // without a leading "and", and puts alternatives in brackets, since "and" binds tighter than
    // "or".
    QString f = QStringLiteral("CC.STATUS =") + QString::number(0);
    // Text made of spaces counts as no condition; without the trim the statement would end in a
    // dangling "and".
    if (!pWhere.trimmed().isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({"Consulta da Conta Corrente", SelectContaCorrente(),
                             f, "CC.DESCRICAO", "ID"},
                            {{"Código", "ID", 53},
                             {"Descrição", "DESCRICAO", 260},
                             {"Agência", "LKP_AGENCIA", 100},
                             {"Número", "NUMERO_CONTA", 100}},
                            {{"Descrição", "DESCRICAO", "CC.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CC.ID", TpFltr_Inteiro}}));
}

// Goes through the text overload, so the status 0 test applies here as well. Because f is a
// QString, the call picks that overload and does not recurse.
qint32 TPZ_Consulta::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    QString f;
    // TIPO_CONTA carries no alias, so it has to stay unambiguous among the tables read by
    // SelectContaCorrente().
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_CONTA"), double(pTipo), Igual, true);
    return ContaCorrente(f);
}

// Lists the boleto settings with status 0 of one current account. The number returned is the id of
// the settings row, not that of the account passed in.
qint32 TPZ_Consulta::ContaCorrenteBoleto(qint32 pContaCorrente, const QString &pWhere)
{
    QString f = pWhere;
    // Both tests use the alias CCB of the select below and are added to a copy of the caller's
    // condition, so they hold whether or not the caller passes one.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CCB.FK_CONTA_CORRENTE"), double(pContaCorrente), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CCB.STATUS"), 0.0, Igual, true);
    return Inteiro(Registro({"Consulta de Configurações de Boletos", "SELECT CCB.* FROM CONTA_CORRENTE_BOLETO CCB", f,
                             "CCB.ID", "ID"},
                            "CCB.DESCRICAO", "CCB.ID"));
}

qint32 TPZ_Consulta::OperacaoFinanceira(const QString &pWhere)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta da Operação Financeira", "select OP.* from OPERACAO OP", pWhere, "OP.DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Tipo", "TIPO", 80}},
              {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OP.ID", TpFltr_Inteiro}});
    // TIPO is a column of OPERACAO shown through a callback, as ORIGEM is in ContaGeral; the
    // registration has to precede Execute here too.
    c.AddGetText(QStringLiteral("TIPO"), &TPZ_Consulta::GetTextOperacaoTipo);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::Bancos()
{
    // No condition is passed, so the whole BANCO table is on offer. Registro takes just the
    // description and id expressions, which is why no column or search lists appear here.
    return Inteiro(
        Registro({"Consulta de Bancos", "select BC.* from BANCO BC", QString(), "BC.DESCRICAO", "ID"}, "BC.DESCRICAO", "BC.ID"));
}

qint32 TPZ_Consulta::Moeda()
{
    return Inteiro(Registro({"Consulta de Moeda", "select MOE.* from MOEDA MOE", QString(), "MOE.DESCRICAO", "ID"},
                            "MOE.DESCRICAO", "MOE.ID"));
}

qint32 TPZ_Consulta::ConfiguracaoWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // The select reads a single table without an alias, so the sort name and the caller's
    // condition use bare column names.
    return Inteiro(Configuracao({"Consulta de Configuração WhatsApp", "SELECT * FROM INTEGRACAO_WP", SeNaoBranco(pWhere),
                                 "DESCRICAO", "ID"},
                                pTransaction));
}

// The caller's condition restricts the list, as in every other lookup.
qint32 TPZ_Consulta::ConfiguracaoTokenMobile(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Configurações de Notificação - Mobile", "select * from CONFIGURACAO_TOKEN_MOBILE",
                             SeNaoBranco(pWhere), "DESCRICAO", "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::Financeiro(const QString &pWhere)
{
    // A payment that settles three instalments comes out of the joins three times. DISTINCT folds
    // those rows into one, but it compares whole rows including FANTASIA, so a payment spread over
    // accounts of two differently named clients still shows twice, with the same ID. The inner
    // joins also drop movements that have no instalment; FinanceiroAlt is the lookup that does not
    // need one.
    return Inteiro(Executar({"Pagamentos Efetuados",
                             Linhas({"select distinct FIN.*, Cad.FANTASIA", "from FINANCEIRO FIN",
                                     "inner join CONTA_PARCELA_FINANCEIRO CPF on (FIN.ID = CPF.FK_FINANCEIRO)",
                                     "inner join CONTA_PARCELA CP on (CP.ID = CPF.FK_CONTA_PARCELA)",
                                     "inner join CONTA C on (C.ID = CP.FK_CONTA)",
                                     "inner join CADASTRO Cad on (Cad.ID = C.FK_CADASTRO)"}),
                             pWhere, "FIN.DATA_PAGAMENTO DESC", "ID"},
                            {{"Código", "ID", 53},
                             {"Cliente", "FANTASIA", 300},
                             {"Valor", "VALOR", 150},
                             {"Data Pgto.", "DATA_PAGAMENTO", 120},
                             {"Historico", "HISTORICO", 300}},
                            {{"Código", "ID", "FIN.ID", TpFltr_Inteiro},
                             {"Cliente", "FANTASIA", "Cad.FANTASIA", TpFltr_Texto},
                             {"Valor", "VALOR", "FIN.VALOR", TpFltr_Numero},
                             {"Data Pgto.", "DATA_PAGAMENTO", "FIN.DATA_PAGAMENTO", TpFltr_DataPeriodo},
                             {"Historico", "HISTORICO", "FIN.HISTORICO", TpFltr_Texto}}));
}

// Movements typed into a current account: origin 3, movement kind 6.
qint32 TPZ_Consulta::FinanceiroAlt(const QString &pWhere)
{
    // These two tests are part of each call, and the caller's condition can only follow them after
    // an "and". It must start without one and may use the aliases FIN and OP.
    QString f = QStringLiteral("FIN.ORIGEM = ") + QString::number(3) + CR + QStringLiteral("and FIN.TIPO_MOVIMENTO = ") +
                QString::number(6);
    if (!pWhere.isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    // CADASTRO is not joined, so there is no client column or client search here, unlike in
    // Financeiro. OPERACAO comes in by a left join, so a movement without an operation stays in
    // the list.
    return Inteiro(Executar({"Pagamentos Efetuados",
                             Linhas({"select distinct FIN.*", "from FINANCEIRO FIN",
                                     QStringLiteral("left join OPERACAO OP on (FIN.FK_OPERACAO = OP.ID) and (OP.TIPO = ") +
                                         QString::number(0) + QLatin1Char(')')}),
                             f, "FIN.DATA_PAGAMENTO DESC", "ID"},
                            {{"Código", "ID", 53},
                             {"Valor", "VALOR", 150},
                             {"Data Pgto.", "DATA_PAGAMENTO", 120},
                             {"Historico", "HISTORICO", 300}},
                            {{"Código", "ID", "FIN.ID", TpFltr_Inteiro},
                             {"Valor", "VALOR", "FIN.VALOR", TpFltr_Numero},
                             {"Data Pgto.", "DATA_PAGAMENTO", "FIN.DATA_PAGAMENTO", TpFltr_DataPeriodo},
                             {"Historico", "HISTORICO", "FIN.HISTORICO", TpFltr_Texto}}));
}

// Only cheques tied to a financial movement, once per movement.
qint32 TPZ_Consulta::Cheques(const QString &pWhere)
{
    // The sort and search expressions use the aliases CQ and Cad, so SelectCheques() has to go on
    // providing both. The search by issuer code tests the id of the Cad row, while the search by
    // issuer name tests the text kept on the cheque itself.
    return Inteiro(Executar({"Consulta de Cheques", SelectCheques(), SeNaoBranco(pWhere), "Cad.RAZAO_SOCIAL", "ID"},
                            {{"Nro. Cheque", "NRO_CHEQUE", 150},
                             {"Banco      ", "LKP_BANCO", 200},
                             {"Emitente", "EMITENTE", 300},
                             {"Data Emissão", "DATA_EMISSAO", 120},
                             {"Data Venc.", "DATA_VENCTO", 120},
                             {"Valor", "VALOR", 120}},
                            {{"Nro. cheque", "NRO_CHEQUE", "CQ.NRO_CHEQUE", TpFltr_Inteiro},
                             {"Cod. Emitente", "ID", "CAD.ID", TpFltr_Inteiro},
                             {"Desc. Emitente", "EMITENTE", "CQ.EMITENTE", TpFltr_Texto},
                             {"Valor", "VALOR", "CQ.VALOR", TpFltr_Numero},
                             {"Data Venc.", "DATA_VENCTO", "CQ.DATA_VENCTO", TpFltr_DataPeriodo}}));
}

// Every cheque that was ever returned without funds (status 14), once.
qint32 TPZ_Consulta::ChequeEstornado()
{
    // The sort and search names need no alias because CHEQUE is the one table in the outer select;
    // joining another table with an ID column would make them ambiguous.
    return Inteiro(Executar({"Consulta de cheques estornados", "select C.* from CHEQUE C", FiltroChequeEstornado(),
                             "ID", "ID"},
                            {{"ID", "ID", 200}, {"Nro. Cheque", "NRO_CHEQUE", 200}, {"CMC7", "CMC7", 200}},
                            {{"Nro. cheque", "NRO_CHEQUE", "NRO_CHEQUE", TpFltr_Inteiro}, {"ID", "ID", "ID", TpFltr_Inteiro}}));
}

namespace {

// Common shape of the two layout lookups. pAlias must be the alias used inside pSelect, because
// the sort and search expressions are put together from it: "Lyt" gives "Lyt.DESCRICAO" and
// "Lyt.ID". The result is the ID of the picked layout, and the transaction is passed on to the
// lookup.
qint32 Layout(const QString &pTitulo, const QString &pSelect, const QString &pAlias, const QString &pWhere,
              TAbsTransaction *pTransaction)
{
    return Inteiro(Executar({pTitulo, pSelect, SeNaoBranco(pWhere), pAlias + QStringLiteral(".DESCRICAO"), "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 450}},
                            {{"Descrição", "DESCRICAO", pAlias + QStringLiteral(".DESCRICAO"), TpFltr_Texto},
                             {"Código", "ID", pAlias + QStringLiteral(".ID"), TpFltr_Inteiro}},
                            false, pTransaction));
}

}  // namespace

// The rows come from SYS_RELATORIO_ITEM, so the returned id belongs to an item there and not to a
// SYS_RELATORIO row, which is what RelatorioDinamico returns.
qint32 TPZ_Consulta::LayoutDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Layout(QStringLiteral("Consulta de Layouts Dinâmicos"),
                  QStringLiteral("select SLayout.* from SYS_RELATORIO_ITEM SLayout"), QStringLiteral("SLayout"), pWhere,
                  pTransaction);
}

// The caller's condition has to use the alias Lyt, the one its select declares.
qint32 TPZ_Consulta::LayoutHTML(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Layout(QStringLiteral("Consulta de Layouts HTML"), QStringLiteral("select Lyt.* from LAYOUT_HTML Lyt"),
                  QStringLiteral("Lyt"), pWhere, pTransaction);
}

qint32 TPZ_Consulta::RelatorioDinamico(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // The client is shown as id and name together, so id 12 named Loja reads "12 - Loja". The left
    // join keeps reports that have no client; their client cell is null, because concatenating a
    // null gives null. The client search repeats the whole expression since a WHERE clause cannot
    // refer to the alias LKP_CLIENTE.
    return Inteiro(Executar({"Consulta de Relatório Dinâmicos",
                             Linhas({"select SRel.*,(cli.ID||' - '||cli.FANTASIA) LKP_CLIENTE from SYS_RELATORIO SRel",
                                     "left join CADASTRO cli on cli.ID = SRel.FK_CLIENTE"}),
                             SeNaoBranco(pWhere), "SRel.DESCRICAO", "ID"},
                            {{"Código", "ID", 50},
                             {"Cliente", "LKP_CLIENTE", 300},
                             {"Descrição", "DESCRICAO", 400},
                             {"Caminho", "NAVEGACAO_MENU", 420}},
                            {{"Descrição", "DESCRICAO", "SRel.DESCRICAO", TpFltr_Texto},
                             {"Caminho", "NAVEGACAO_MENU", "SRel.NAVEGACAO_MENU", TpFltr_Texto},
                             {"Cliente", "LKP_CLIENTE", "(cli.ID||' - '||cli.FANTASIA) ", TpFltr_Texto},
                             {"Código", "ID", "SRel.ID", TpFltr_Inteiro}},
                            false, pTransaction));
}

qint32 TPZ_Consulta::ImpressoraCozinha()
{
    // Returns the ID of a printer row; ImpressoraCozinhaString offers the same table but returns
    // another column.
    return Inteiro(Executar({"Consulta de Configuração de Impressoras da Rota de Impressão",
                             "SELECT * FROM impressora_cozinha", QString(), "ID", "ID"},
                            {{"ID", "ID", 60}, {"Descrição", "DESCRICAO", 300}}));
}

qint32 TPZ_Consulta::ImpressoraCozinhaConfig()
{
    return Inteiro(Executar({"Consulta de Configuração da Rota de Impressão", "SELECT * FROM impressora_cozinha_config",
                             QString(), "ID", "ID"},
                            {{"ID", "ID", 60}, {"Descrição", "DESCRICAO", 300}}));
}

QString TPZ_Consulta::ImpressoraCozinhaString()
{
    // The result column is CAMINHO, which is not among the grid columns, so the user picks by
    // description while the caller receives the path text instead of an id.
    return Texto(Executar({"Selecione a Impressora de destino", "SELECT * FROM impressora_cozinha", QString(), "ID",
                           "CAMINHO"},
                          {{"ID", "ID", 60}, {"Descricao", "DESCRICAO", 300}}));
}

// Every configuration of every company is offered, whatever pEmpresaID holds.
qint32 TPZ_Consulta::FilaDocFiscalConfig(qint32)
{
    return Inteiro(Registro({"Configuração de Impressão de Documento Fiscal", "select FCFG.* from FILA_DOC_FISCAL_CONFIG FCFG",
                             QString(), "FCFG.DESCRICAO", "ID"},
                            "FCFG.DESCRICAO", "FCFG.ID"));
}
