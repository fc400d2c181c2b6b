/*
 * Builds the SQL for a quote printout: heading, items, instalments, till payments and a summary of
 * totals. Each static function returns a text without a filter, and GerarSQL writes it to its
 * query, first bare and then with the chosen quotes and a sort order. Every detail text returns
 * FK_PEDIDO, which ties its rows to a quote when several print together. Lookups that could match
 * several rows use a subselect limited to the first one, because an extra match would repeat a
 * quote or an item on paper. The item text carries a %1 placeholder that must be filled with the
 * print order before use.
 */
#include "impressaopedido/uTCns_PedidoOrcamentoImpSQL.h"

#include <QStringList>

#include "TAbsQuery.h"
#include "impressaopedido/uTCns_PedidoVendaImpSQLTextos.h"

// Columns said to be in double precision are multiplied by 1e0, a double literal.
// A division by an item's quantity divides by nullif(Q, 0) and reads 0 for a line
// of quantity 0, instead of failing the whole printout.

namespace {

// The first address of a registration of a kind, so a quote stays one row.
QString Endereco(const char *pA, const char *pCadastro, int pTipo)
{
    // The subselect sits in the join condition, so it yields one ID or null. With addresses 12, 15
    // and 20 of the wanted kind, 12 is joined; with none, the comparison with null matches nothing
    // and the left join leaves the address columns null while the quote still prints.
    return QStringLiteral("left join CADASTRO_ENDERECO %1 on %1.ID = (select first 1 e.ID from CADASTRO_ENDERECO e "
                          "where e.FK_CADASTRO = %2 and e.TIPO_ENDERECO = %3 order by e.ID)")
        .arg(QLatin1String(pA), QLatin1String(pCadastro))
        .arg(pTipo);
}

// The items in print order: the one ORDER BY both the line numbers and the rows follow.
QString OrdemItens(int pModelo)
{
    // Both orders end in the item's ID, which settles ties. Without it, two items with equal
    // description, sequence and product could be numbered one way and listed another.
    return pModelo == 16 ? QStringLiteral("PedIt.SEQUENCIA, PedIt.ID")
                         : QStringLiteral("Pro.DESCRICAO, PedIt.SEQUENCIA, PedIt.FK_PRODUTO, PedIt.ID");
}

}  // namespace

// Returns one row per quote with everything the heading and footer need. The lookups are left
// joins, so a quote lacking a carrier, salesperson or payment term still appears, with nulls in
// those columns. The total quantity comes from a subselect because joining the items would
// multiply the quote's row.
QString TCns_PedidoOrcamentoImpSQLMod001::SqlPedido()
{
    using namespace PedidoVendaImpSQL;
    // Each entry is a group of columns without a trailing comma; the join below supplies the
    // separators. An entry that ended in a comma, or an empty one, would break the statement.
    QStringList c;
    // TOTAL_IBS treats a missing share as 0: a null municipal value with a state value of 12 gives
    // 12, where a plain sum would give null.
    c << QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_PREVISAO, Ped.ORCAMENTO_PRAZO_VALIDADE, "
                        "Ped.DATA_SAIDA_ENTRADA, Ped.OBSERVACAO Lkp_PedidoObs, Ped.TOTAL_PEDIDO, Ped.TOTAL_PRODUTO, "
                        "Ped.TOTAL_PRODUTO - Ped.TOTAL_DESCONTO TOTAL_PRODUTO_COM_DESCONTO, Ped.TOTAL_ACRESCIMO, "
                        "Ped.TOTAL_DESCONTO, Ped.TOTAL_FRETE, Ped.FRETE_POR_CONTA, Ped.FK_VENDEDOR, Ped.FK_TRANSPORTADORA, "
                        "Ped.TOTAL_SUBS_TRIB_VALOR, Ped.TOTAL_SEGURO, TPed.TIPO TIPO_PED, Ped.SEU_NRO_PEDIDO, Ped.TOTAL_IPI, "
                        "Ped.CONTATO, Ped.TOTAL_IBS_MUN, Ped.TOTAL_IBS_UF, "
                        "coalesce(Ped.TOTAL_IBS_MUN, 0) + coalesce(Ped.TOTAL_IBS_UF, 0) TOTAL_IBS, Ped.TOTAL_CBS, "
                        "Ped.TOTAL_ISEL, CCli.ID Lkp_ID_Cliente, TPed.DESCRICAO DESCRICAO")
      << QStringLiteral("CEmp.RAZAO_SOCIAL Lkp_Empresa, CEmp.FANTASIA Lkp_Empresafan, CEmp.CNPJ_CPF Lkp_EmpresaCNPJ_CPF, "
                        "CEmp.INSCRICAO_RG Lkp_EmpresaIE, CEmp.SITE Lkp_Site, CEmp.E_MAIL Lkp_Emp_EMAIL, "
                        "CEmp.E_MAIL Lkp_EmpresaE_Mail")
      << QStringLiteral("CCli.RAZAO_SOCIAL Lkp_Cliente, CCli.CNPJ_CPF Lkp_ClienteCNPJ_CPF, CCli.INSCRICAO_RG Lkp_ClienteIE, "
                        "CCli.E_MAIL Lkp_Email, CCli.ID ClienteID, CCli.FANTASIA Lkp_ClienteFantasia, "
                        "CCli.E_MAIL Lkp_ClienteEmail")
      << QStringLiteral("Transp.RAZAO_SOCIAL LKP_TRANSPORTADORA, CEndTra.FONE Lkp_TransportadoraFONE")
      << EnderecoCurtoBairro(QStringLiteral("CEndEnt")) + QStringLiteral(" Lkp_ClienteEnderecoEntrega")
      << EnderecoCurto(QStringLiteral("CEndCli")) + QStringLiteral(" Lkp_ClienteEndereco")
      << QStringLiteral("CEndCli.CIDADE Lkp_ClienteCidade, CEndCli.UF Lkp_ClienteUF, CEndCli.CEP Lkp_ClienteCEP, "
                        "CEndCli.FONE Lkp_ClienteFONE, CEndCli.CELULAR Lkp_ClienteCEL, CEndCli.FAX Lkp_ClienteFAX, "
                        "CEndCli.BAIRRO Lkp_ClienteBAIRRO, CEndCli.NUMERO Lkp_ClienteNUMERO, CEndCli.PAIS Lkp_ClientePais, "
                        "coalesce(CEndCli.TIPO, '') || ' ' || coalesce(CEndCli.LOGRADOURO, '') Lkp_ClienteTipLog")
      << QStringLiteral("Vendext.RAZAO_SOCIAL LKP_VENDEDOR_EXTERNO, FtrPz.DESCRICAO Lkp_FaturaPrazo, Usu.NOME LKP_USUARIO")
      << QStringLiteral("(select sum(I.QUANTIDADE) from PEDIDO_ITEM I where I.FK_PEDIDO = Ped.ID) TOTAL_QUANTIDADE")
      << EnderecoCurto(QStringLiteral("CEndEmp")) + QStringLiteral(" Lkp_EmpresaEndereco")
      << EnderecoLongoSemComplemento(QStringLiteral("CEndEmp")) + QStringLiteral(" Lkp_EmpresaEndereco2")
      << QStringLiteral("CEndEmp.CIDADE Lkp_EmpresaCidade, CEndEmp.UF Lkp_EmpresaUF, CEndEmp.CEP Lkp_EmpresaCEP, "
                        "CEndEmp.FONE Lkp_EmpresaFone, CEndEmp.FAX Lkp_EmpresaFax, CEndEmp.CELULAR Lkp_EmpresaCel, "
                        "CEndEmp.BAIRRO Lkp_EmpresaBairro, CEndEmp.CONTATO_EMAIL Lkp_ContatoEmail, "
                        "CEndEmp.OBSERVACAO Lkp_EmpresaObs")
      << QStringLiteral("CVend.ID LKP_VENDEDOR_ID, CVend.RAZAO_SOCIAL LKP_VENDEDOR, CVend.E_MAIL LKP_VENDEDOR_EMAIL, "
                        "CEndVEN.FONE LKP_VENDEDOR_FONE, CEndVEN.CELULAR LKP_VENDEDOR_CELULAR, "
                        "CEndVEN.NEXTEL LKP_VENDEDOR_NEXTEL");
    QString s = c.join(QStringLiteral(",\r"));
    // The aliases introduced from here on are the ones the column groups above refer to, so
    // renaming one means changing both places.
    s += QStringLiteral("\rfrom PEDIDO Ped\r"
                        "left join TIPO_PEDIDO TPed on TPed.ID = Ped.FK_TIPO_PEDIDO\r"
                        "left join FATURA_PRAZO FtrPz on FtrPz.ID = Ped.FK_FATURA_PRAZO\r"
                        "left join CADASTRO CCli on CCli.ID = Ped.FK_CADASTRO\r");
    s += Endereco("CEndCli", "Ped.FK_CADASTRO", 0) + QLatin1Char('\r');
    // The delivery address is the one picked on the quote. If that is null, it is the customer's
    // address of kind 2 with the lowest ID, and if there is none the delivery columns stay null.
    s += QStringLiteral("left join CADASTRO_ENDERECO CEndEnt on CEndEnt.ID = coalesce(Ped.FK_CADASTRO_ENDERECO, (select "
                        "first 1 e.ID from CADASTRO_ENDERECO e where e.FK_CADASTRO = Ped.FK_CADASTRO and "
                        "e.TIPO_ENDERECO = 2 order by e.ID))\r"
                        "left join CADASTRO CEmp on CEmp.ID = Ped.FK_EMPRESA\r");
    // This condition refers to CEmp.ID, so the company join has to stand before it. The same holds
    // for the salesperson and carrier pairs below, while the customer's address reads its key
    // directly from Ped.
    s += Endereco("CEndEmp", "CEmp.ID", 0) + QLatin1Char('\r');
    s += QStringLiteral("left join CADASTRO CVend on CVend.ID = Ped.FK_VENDEDOR\r");
    s += Endereco("CEndVEN", "CVend.ID", 0) + QLatin1Char('\r');
    s += QStringLiteral("left join CADASTRO Transp on Transp.ID = Ped.FK_TRANSPORTADORA\r");
    s += Endereco("CEndTra", "Transp.ID", 0) + QLatin1Char('\r');
    s += QStringLiteral("left join CADASTRO Vendext on Vendext.ID = Ped.FK_VENDEDOR_EXTERNO\r"
                        "left join SYS_USUARIO Usu on Usu.ID = Ped.FK_USUARIO_PED");
    return s;
}

// Takes the print order as %1 and returns one row per item. Take quantity 2 at 50 with IPI 10,
// substitution tax 5 and discount 8: ValorTotal is 100, ValorTotalCTributos 100 + 10 + 5 - 8 =
// 107, ValorMercadoria 92, PerIPI 10 and PERCENTUAL_DESCONTO 8. Both percentages read 0 when
// quantity times price is 0. An item with its own description prints that in place of the
// product's. Supplier number, stock location and price come from first-row subselects, so a
// product with several of them does not duplicate its item.
QString TCns_PedidoOrcamentoImpSQLMod001::SqlPedidoItem()
{
    // %1: the print order. LINHA and the sums restart with each quote: each prints as it would alone.
    return QStringLiteral(
        "select row_number() over (partition by PedIt.FK_PEDIDO order by %1) LINHA,\r"
        "PedIt.FK_PEDIDO, PedIt.FK_PRODUTO, PedIt.QUANTIDADE, Pro.OBSERVACAO OBSERVACAO_PRODUTO, PrUn.SIGLA UNIDADE,\r"
        "PedIt.VALOR_UNITARIO, PedIt.SEQUENCIA, PedIt.SUBS_TRIB_VALOR,\r"
        "PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO ValorTotal,\r"
        "sum(PedIt.QUANTIDADE) over (partition by PedIt.FK_PEDIDO) TOTAL_QUANTIDADE,\r"
        "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO + coalesce(PedIt.VALOR_IPI, 0) + coalesce(PedIt.SUBS_TRIB_VALOR, 0) - "
        "coalesce(PedIt.VALOR_DESCONTO, 0) + coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorTotalCTributos,\r"
        "coalesce(1e0 * PedIt.SUBS_TRIB_VALOR / nullif(PedIt.QUANTIDADE, 0), 0) SUBS_TRIB_VALOR_UNITARIO,\r"
        "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO <> 0 then 1e0 * PedIt.VALOR_IPI * 100 / "
        "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PerIPI,\r"
        "1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO - coalesce(PedIt.VALOR_DESCONTO, 0) ValorMercadoria,\r"
        "case when PedIt.FK_ITEM_DESCRICAO is not null then ItDesc.DESCRICAO else Pro.DESCRICAO end LKP_PRODUTO,\r"
        "Pro.REFERENCIA, CodBr.CODIGO_BARRA, PedIt.VALOR_IPI, PedIt.IVA_PERCENTUAL, ClassFis.CLASSIFICACAO,\r"
        "case when Pro.ITENS_CAIXA > 0 then cast(1e0 * PedIt.QUANTIDADE / Pro.ITENS_CAIXA as D_QUANTIDADE) else 0 end "
        "QUANT_POR_CAIXA,\r"
        "coalesce((select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = PedIt.FK_PRODUTO "
        "order by PF.ID), '') || ' | ' || coalesce(case when PedIt.FK_ITEM_DESCRICAO is not null then ItDesc.DESCRICAO "
        "else Pro.DESCRICAO end, '') LKP_CONCAT_MOD021,\r"
        "case when PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO <> 0 then 1e0 * PedIt.VALOR_DESCONTO * 100 / "
        "(1e0 * PedIt.QUANTIDADE * PedIt.VALOR_UNITARIO) else 0 end PERCENTUAL_DESCONTO,\r"
        "PedIt.VALOR_DESCONTO,\r"
        "1e0 * PedIt.VALOR_UNITARIO + case when PedIt.VALOR_IPI > 0 then coalesce(1e0 * PedIt.VALOR_IPI / "
        "nullif(PedIt.QUANTIDADE, 0), 0) else 0 end - coalesce(PedIt.VALOR_DESCONTO, 0) + "
        "coalesce(PedIt.VALOR_ACRESCIMO, 0) ValorFinal,\r"
        "PedIt.QUANTIDADE * (1e0 * PedIt.VALOR_UNITARIO + case when PedIt.VALOR_IPI > 0 then coalesce(1e0 * "
        "PedIt.VALOR_IPI / nullif(PedIt.QUANTIDADE, 0), 0) else 0 end - coalesce(PedIt.VALOR_DESCONTO, 0) + "
        "coalesce(PedIt.VALOR_ACRESCIMO, 0)) ValorFinalTotal,\r"
        // Of several main pictures the newest: each item stays one row.
        "(select first 1 ProImg.FOTO from PRODUTO_IMAGEM ProImg where ProImg.FK_PRODUTO = PedIt.FK_PRODUTO and "
        "ProImg.PRINCIPAL = 'S' order by ProImg.ID desc) Foto,\r"
        "Pro.ITENS_CAIXA ITENS, TbPrc.DESCRICAO TABELA_PRECO,\r"
        "(select first 1 PE.LOCAL_ESTOQUE from PRODUTO_ESTOQUE PE where PE.FK_PRODUTO = PedIt.FK_PRODUTO and "
        "PE.LOCAL_ESTOQUE <> '' order by PE.ID) LOCAL_ESTOQUE,\r"
        "(select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = PedIt.FK_PRODUTO order by "
        "PF.ID) NRO_FABRICANTE,\r"
        "(select first 1 PP.VALOR from PRODUTO_PRECO PP where PP.FK_PRODUTO = PedIt.FK_PRODUTO order by "
        "PP.FK_TABELA_PRECO) ValorVendaBruto,\r"
        "PrMrc.DESCRICAO MARCA, PED.DATA_EMISSAO,\r"
        "sum(1e0 * PedIt.QUANTIDADE * Pro.PESO_BRUTO) over (partition by PedIt.FK_PEDIDO) TOTAL_PESO,\r"
        "sum(1e0 * PedIt.QUANTIDADE * Pro.PESO_LIQUIDO) over (partition by PedIt.FK_PEDIDO) TOTAL_PESOLIQUIDO,\r"
        "PedIt.RTC_BASE, coalesce(PedIt.IBS_UF_VALOR, 0) + coalesce(PedIt.IBS_MUN_VALOR, 0) IBS_VALOR,\r"
        "PedIt.IBS_UF_VALOR, PedIt.IBS_MUN_VALOR, PedIt.CBS_VALOR, PedIt.ISEL_VALOR,\r"
        "PedIt.IBS_MUN_VALOR + PedIt.IBS_UF_VALOR IBS\r"
        "from PEDIDO_ITEM PedIt\r"
        "left join PRODUTO_CODIGO_BARRA CodBr on CodBr.ID = PedIt.FK_CODIGO_BARRA\r"
        "left join PRODUTO Pro on Pro.ID = PedIt.FK_PRODUTO\r"
        "left join PRODUTO_UNIDADE PrUn on PrUn.ID = Pro.FK_PRODUTO_UNIDADE\r"
        "left join ITEM_DESCRICAO ItDesc on ItDesc.ID = PedIt.FK_ITEM_DESCRICAO\r"
        "left join CLASSIFICACAO_FISCAL ClassFis on ClassFis.ID = Pro.FK_CLASSIFICACAO_FISCAL\r"
        "left join TABELA_PRECO TbPrc on TbPrc.ID = PedIt.FK_TABELA_PRECO\r"
        "left join PRODUTO_MARCA PrMrc on PrMrc.ID = Pro.FK_PRODUTO_MARCA\r"
        "left join PEDIDO PED on PED.ID = PedIt.FK_PEDIDO");
}

// Lists the instalments of accounts that belong to an order; the inner joins drop an account
// without one.
QString TCns_PedidoOrcamentoImpSQLMod001::SqlPagamento()
{
    // PARC_NRO is the position by ID within the account, over the account's count. With
    // instalments 10, 12 and 15, number 12 has one lower ID, so it reads 2/3. The count covers the
    // whole account and does not depend on the filter added later. A collection type outside 0 to
    // 3 prints as its number, and a null one stays null.
    return QStringLiteral(
        "select cont.FK_PEDIDO, CP.DOCUMENTO, (1 + (select count(*) from CONTA_PARCELA X where X.FK_CONTA = CP.FK_CONTA "
        "and X.ID < CP.ID)) || '/' || (select count(*) from CONTA_PARCELA X where X.FK_CONTA = CP.FK_CONTA) PARC_NRO, "
        "CP.VALOR_PARCELA valor_parcela, CP.VALOR_PAGO valor_pago, CP.FK_CONTA, CP.ID id, "
        "CP.DATA_VENCIMENTO data_vencimento, case CP.COBRANCA_TIPO when 0 then 'Em Carteira' when 1 then 'Boleto' "
        "when 2 then 'Deposito' when 3 then 'Cartão' else cast(CP.COBRANCA_TIPO as varchar(11)) end FATURA_COBRANCA_TIPO\r"
        "from CONTA_PARCELA CP\r"
        "inner join CONTA cont on cont.ID = CP.FK_CONTA\r"
        "inner join PEDIDO ped on ped.ID = cont.FK_PEDIDO");
}

// The left join keeps a till entry whose payment type is missing: its value still prints, with a
// null description.
QString TCns_PedidoOrcamentoImpSQLMod001::SqlTpPagamento()
{
    return QStringLiteral("select Cx.FK_PEDIDO, tp.DESCRICAO Descricao, Cx.VALOR Valor\r"
                          "from CAIXA_ITEM Cx\r"
                          "left join TIPO_PAGAMENTO tp on tp.ID = Cx.FK_TIPO_PAGAMENTO");
}

// Turns the total columns of an order into rows, one select per line joined by union all. An order
// with products 100, IPI 10, total 110 and nothing else yields rows 1, 2 and 14.
QString TCns_PedidoOrcamentoImpSQLMod001::SqlResumoPedido()
{
    // Total is an SQL expression over PEDIDO and Quando the condition for showing the line; a null
    // Quando shows the line for every order.
    struct TLinha { int Indice; const char *Descricao; const char *Total; const char *Quando; };
    // Indice fixes the printed position, since a union promises no order by itself. A null total
    // fails its > 0 test just as 0 does, so such a line is left out. Total IBS appears when either
    // share is positive and reads the missing one as 0.
    static const TLinha kLinhas[] = {
        {1, "Total Produtos:", "TOTAL_PRODUTO", nullptr},
        {2, "IPI", "TOTAL_IPI", "TOTAL_IPI > 0"},
        {3, "Desconto", "TOTAL_DESCONTO", "TOTAL_DESCONTO > 0"},
        {4, "Acréscimo", "TOTAL_ACRESCIMO", "TOTAL_ACRESCIMO > 0"},
        {5, "CBS", "TOTAL_CBS", "TOTAL_CBS > 0"},
        {6, "IBS Mun", "TOTAL_IBS_MUN", "TOTAL_IBS_MUN > 0"},
        {7, "IBS UF", "TOTAL_IBS_UF", "TOTAL_IBS_UF > 0"},
        {8, "Total IBS", "coalesce(TOTAL_IBS_UF, 0) + coalesce(TOTAL_IBS_MUN, 0)", "TOTAL_IBS_UF > 0 or TOTAL_IBS_MUN > 0"},
        {9, "Total ISEL", "TOTAL_ISEL", "TOTAL_ISEL > 0"},
        {10, "FCPST", "TOTAL_FCP_ST_VALOR", "TOTAL_FCP_ST_VALOR > 0"},
        {11, "Subst. Tributária", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_SUBS_TRIB_VALOR > 0"},
        {12, "Frete", "TOTAL_FRETE", "TOTAL_FRETE > 0"},
        {13, "Total Seguro", "TOTAL_SEGURO", "TOTAL_SEGURO > 0"},
        {14, "Total:", "TOTAL_PEDIDO", "TOTAL_PEDIDO > 0"},
    };
    QStringList l;
    // The casts give all branches the same column types, so texts and totals of different lengths
    // and scales can be united. A description goes between single quotes as it stands, so it must
    // hold no apostrophe and fit in 30 characters. Descriptions are read as UTF-8 because of their
    // accents; the SQL fragments are plain ASCII.
    for (const TLinha &r : kLinhas)
        l << QStringLiteral("select %1 indice, id fk_pedido, cast('%2' as varchar(30)) descricao, "
                            "cast(%3 as numeric(18,4)) total from PEDIDO%4")
                 .arg(r.Indice)
                 .arg(QString::fromUtf8(r.Descricao), QLatin1String(r.Total),
                      r.Quando ? QStringLiteral(" where ") + QLatin1String(r.Quando) : QString());
    // Wrapping the union as X lets GerarSQL append a single where and order by that apply to all
    // the branches. Added directly after the union, a where would restrict the last branch only.
    return QStringLiteral("select X.INDICE, X.FK_PEDIDO, X.DESCRICAO, X.TOTAL from (with base as (\r") +
           l.join(QStringLiteral("\runion all\r")) +
           QStringLiteral("\r) select indice, fk_pedido, descricao, total from base) X");
}

// Prepares the five queries in two passes around Iniciar. The item order is read from Modelo at
// each call, so a change of model takes effect only when this runs again.
void TCns_PedidoOrcamentoImpSQLMod001::GerarSQL()
{
    // The base texts first, so a second call never piles up filters; then the filters.
    Escrever(Qr_Pedido(), SqlPedido(), {});
    // The placeholder must be filled even in this unfiltered pass, because the raw text with %1 in
    // it is not valid SQL.
    Escrever(Qr_Pedidoitem(), SqlPedidoItem().arg(OrdemItens(Modelo())), {});
    Escrever(Qr_Pagamento(), SqlPagamento(), {});
    Escrever(Qr_TpPagamento(), SqlTpPagamento(), {});
    Escrever(Qr_ResumoPedido(), SqlResumoPedido(), {});
    Iniciar();
    // Starts again from the base text and adds two lines, the condition on the given column and
    // the sort order. The column needs the alias used in that base text, such as cont.FK_PEDIDO
    // for instalments, since FK_PEDIDO or ID alone may exist in several joined tables.
    const auto lFiltrar = [this](TAbsQuery *q, const QString &pBase, const QString &pCampo, const QString &pOrdem) {
        Escrever(q, pBase, {QStringLiteral("where ") + Filtro(pCampo), pOrdem});
    };
    lFiltrar(Qr_Pedido(), SqlPedido(), QStringLiteral("Ped.ID"), QStringLiteral("Order by Ped.ID"));
    // Sorting by quote first keeps each quote's items together. The same OrdemItens then follows,
    // so LINHA runs 1, 2, 3 down the page; changing the order here alone would scramble the
    // printed numbers.
    lFiltrar(Qr_Pedidoitem(), SqlPedidoItem().arg(OrdemItens(Modelo())), QStringLiteral("PedIt.FK_PEDIDO"),
             QStringLiteral("Order by PedIt.FK_PEDIDO, ") + OrdemItens(Modelo()));
    // Within a quote the rows follow the index, so the products line comes first and the grand
    // total last.
    lFiltrar(Qr_ResumoPedido(), SqlResumoPedido(), QStringLiteral("X.FK_PEDIDO"),
             QStringLiteral(" order by  X.FK_PEDIDO, X.INDICE"));
    // Instalments are sorted by due date across all the chosen quotes; FK_PEDIDO in each row tells
    // which quote it belongs to.
    lFiltrar(Qr_Pagamento(), SqlPagamento(), QStringLiteral("cont.FK_PEDIDO"), QStringLiteral("Order by CP.DATA_VENCIMENTO"));
    // Data_hora serves only the sort and is not among the selected columns, which SQL accepts here
    // because the select has neither distinct nor grouping.
    lFiltrar(Qr_TpPagamento(), SqlTpPagamento(), QStringLiteral("Cx.FK_PEDIDO"), QStringLiteral("Order by  Cx.Data_hora"));
}
