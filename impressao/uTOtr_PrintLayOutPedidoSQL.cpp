/*
 * Supplies the SELECT texts for printing an order, as whole statements and as fragments that other
 * layouts can reuse. The PrintLayOutSQL functions return column lists, joins or an expression, and
 * the PrintLayOutPedidoSQL functions join these into one statement per data set. A fragment works
 * only beside the joins that define its table aliases, so an alias renamed in one place must be
 * renamed in both. Column aliases are the names stored layouts refer to; changing one leaves those
 * layouts without the field. Lines end in a carriage return, which SQL reads as white space.
 */
#include "impressao/uTOtr_PrintLayOutPedidoSQL.h"

namespace {
using PrintLayOutSQL::Endereco;
using PrintLayOutSQL::ColunasEmpresaETotais;
using PrintLayOutSQL::ColunasOrdemServico;
using PrintLayOutSQL::ItemLiquido;
using PrintLayOutSQL::JuncoesItens;
using PrintLayOutSQL::JuncoesPedido;
}  // namespace

// Gives the address columns for any address join: pAlias names the joined table and pPrefixo
// starts each output name, so "EE" with "EMP_" gives EMP_ENDERECO, EMP_BAIRRO and so on. The same
// code serves customer, delivery, company and carrier.
QString PrintLayOutSQL::Endereco(const char *pAlias, const char *pPrefixo, bool pComContato)
{
    const QString a = QString::fromLatin1(pAlias), p = QString::fromLatin1(pPrefixo);
    QString s;
    // Builds one line from the parts that are filled in: type Rua, street das Flores, number 120
    // and complement Sala 2 give "Rua das Flores, 120, Sala 2". A number of 0 counts as none.
    // Every part goes through coalesce or a case because joining text with a null makes the whole
    // result null in SQL; trim removes the blank left when the type is missing.
    s += QStringLiteral("  trim(coalesce(%1.TIPO, '') || case when coalesce(%1.LOGRADOURO, '') <> '' then ' ' || %1.LOGRADOURO else '' end"
                        " || case when coalesce(%1.NUMERO, 0) <> 0 then ', ' || %1.NUMERO else '' end"
                        " || case when coalesce(%1.COMPLEMENTO, '') <> '' then ', ' || %1.COMPLEMENTO else '' end) as %2ENDERECO,\r")
             .arg(a, p);
    s += QStringLiteral("  %1.BAIRRO as %2BAIRRO, %1.CIDADE as %2MUNICIPIO, %1.UF as %2UF,\r").arg(a, p);
    // Splits an eight-digit postal code after the fifth digit, so 12345678 prints as 12345-678.
    // The stored value is expected without a hyphen.
    s += QStringLiteral("  case when %1.CEP is null then null else substring(%1.CEP from 1 for 5) || '-' || substring(%1.CEP from 6 for 3) end as %2CEP,\r")
             .arg(a, p);
    s += QStringLiteral("  %1.FONE as %2FONE, %1.FAX as %2FAX, %1.FONE_OUTRO as %2FONE_OUTRO, %1.CELULAR as %2CELULAR,\r").arg(a, p);
    // With false the contact column does not exist at all, so a layout cannot name it.
    if (pComContato)
        s += QStringLiteral("  %1.CONTATO as %2CONTATO,\r").arg(a, p);
    // With both numbers present they are joined by a slash; a phone without a fax stands alone.
    s += QStringLiteral("  case when coalesce(%1.FONE, '') <> '' then %1.FONE else '' end"
                        " || case when coalesce(%1.FAX, '') <> '' then ' / ' || %1.FAX else '' end as %2FONE_FAX,\r")
             .arg(a, p);
    // The last column ends in a comma, so the caller must continue the select list after this
    // fragment.
    return s;
}

// The from clause for the order statement. It is meant to yield one row per order, because the
// layout prints this set as a single record.
QString PrintLayOutSQL::JuncoesPedido()
{
    // Order type, customer and company are inner joins, so an order missing one of them is not
    // found. Addresses, the service order and the fiscal record are picked by "first 1" with the
    // lowest ID, so that several records do not multiply the row. The main address has
    // TIPO_ENDERECO 0, the customer's delivery address 2, and PEE is the address chosen on the
    // order itself. The service order is found through either of its two order links.
    // PARAMETROS_IMPRESSO is joined by company alone and counts on a single row for each.
    return QStringLiteral(
        "from PEDIDO PED\r"
        "  inner join TIPO_PEDIDO TP on TP.ID = PED.FK_TIPO_PEDIDO\r"
        "  inner join CADASTRO CAD on CAD.ID = PED.FK_CADASTRO\r"
        "  inner join CADASTRO EMP on EMP.ID = PED.FK_EMPRESA\r"
        "  left join CADASTRO_ENDERECO CE on CE.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = CAD.ID and X.TIPO_ENDERECO = 0 order by X.ID)\r"
        "  left join CADASTRO_ENDERECO CEE on CEE.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = CAD.ID and X.TIPO_ENDERECO = 2 order by X.ID)\r"
        "  left join CADASTRO_ENDERECO PEE on PEE.ID = PED.FK_CADASTRO_ENDERECO\r"
        "  left join CADASTRO_ENDERECO EE on EE.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = EMP.ID and X.TIPO_ENDERECO = 0 order by X.ID)\r"
        "  left join CADASTRO TRANS on TRANS.ID = PED.FK_TRANSPORTADORA\r"
        "  left join CADASTRO_ENDERECO TE on TE.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = TRANS.ID and X.TIPO_ENDERECO = 0 order by X.ID)\r"
        "  left join CADASTRO VEND on VEND.ID = PED.FK_VENDEDOR\r"
        "  left join CADASTRO VEXT on VEXT.ID = PED.FK_VENDEDOR_EXTERNO\r"
        "  left join TERMINAL TERM on TERM.ID = PED.FK_TERMINAL\r"
        "  left join SYS_USUARIO USU on USU.ID = PED.FK_USUARIO_PED\r"
        "  left join PARAMETROS_IMPRESSO PIMP on PIMP.FK_EMPRESA = PED.FK_EMPRESA\r"
        "  left join FATURA_PRAZO FP on FP.ID = PED.FK_FATURA_PRAZO\r"
        "  left join MESA on MESA.ID = PED.FK_MESA\r"
        "  left join PEDIDO_ORDEM_SERVICO POS on POS.ID = (select first 1 X.ID from PEDIDO_ORDEM_SERVICO X where X.FK_PEDIDO = PED.ID order by X.ID)\r"
        "  left join OS on OS.ID = (select first 1 X.ID from OS X where X.FK_PEDIDO = PED.ID or X.FK_PEDIDO_SERVICO = PED.ID order by X.ID)\r"
        "  left join OS_EQUIPAMENTO OSE on OSE.ID = OS.FK_OS_EQUIPAMENTO\r"
        "  left join OS_AUTO_MONTADORA OSMT on OSMT.ID = OSE.FK_AUTO_MONTADORA\r"
        "  left join OS_AUTO_MODELO OSMD on OSMD.ID = OSE.FK_AUTO_MODELO\r"
        "  left join CADASTRO_FISCAL CF on CF.ID = (select first 1 X.ID from CADASTRO_FISCAL X where X.FK_CADASTRO = EMP.ID order by X.ID)\r");
}

// Needs the aliases EMP, EE, TRANS, TE, VEND, VEXT and PED from JuncoesPedido or from joins that
// define the same names. Like the other column fragments it ends in a comma.
QString PrintLayOutSQL::ColunasEmpresaETotais()
{
    QString s = QStringLiteral(
        "  EMP.ID as EMP_ID, EMP.FANTASIA as EMP_FANTASIA, EMP.RAZAO_SOCIAL as EMP_RAZAO_SOCIAL, EMP.CNPJ_CPF as EMP_CNPJ, EMP.INSCRICAO_RG as EMP_IE,\r");
    s += Endereco("EE", "EMP_", false);
    s += QStringLiteral("  PED.FK_TRANSPORTADORA, TRANS.RAZAO_SOCIAL as TRANS_RAZAO_SOCIAL, TRANS.CNPJ_CPF as TRANS_CNPJ, TRANS.INSCRICAO_RG as TRANS_IE,\r");
    // The carrier is optional. Without one the composed address comes out empty and the plain
    // columns null, so nothing prints for them.
    s += Endereco("TE", "TRANS_", false);
    // An order may have several invoices; the one with the lowest ID gives the number.
    // PED_NRO_VIAS turns the stored copy count into text: 2 prints as "2a. VIA", and a null count
    // as "0a. VIA".
    s += QStringLiteral(
        "  VEND.ID as VENDEDOR_ID, VEND.RAZAO_SOCIAL as VENDEDOR_RAZAO_SOCIAL, VEND.FANTASIA as VENDEDOR_FANTASIA,\r"
        "  PED.FK_VENDEDOR_EXTERNO as VENDEDOR_EXTERNO_ID, VEXT.FANTASIA as VENDEDOR_EXTERNO_FANTASIA,\r"
        "  (select first 1 NF.NRO_NOTA from NOTA_FISCAL NF where NF.FK_PEDIDO = PED.ID order by NF.ID) as NRO_NOTA_FISCAL,\r"
        "  PED.NRO_FICHA, PED.DATA_EMISSAO, PED.DATA_PREVISAO, PED.DATA_SAIDA_ENTRADA, PED.TOTAL_PRODUTO, PED.TOTAL_DESCONTO,\r"
        "  PED.TOTAL_ACRESCIMO, PED.TOTAL_IPI, PED.TOTAL_PEDIDO, PED.NRO_PEDIDO, PED.OBSERVACAO, PED.TOTAL_SUBS_TRIB_BASE,\r"
        "  PED.TOTAL_SUBS_TRIB_VALOR, PED.TOTAL_FCP_BASE, PED.TOTAL_FCP_VALOR, PED.TOTAL_FCP_ST_BASE, PED.TOTAL_FCP_ST_VALOR,\r"
        "  PED.ESPECIE, PED.QUANTIDADE_VOLUME, PED.TOTAL_FRETE,\r"
        "  coalesce(PED.PEDIDO_NRO_VIAS, 0) || 'a. VIA' as PED_NRO_VIAS,\r");
    return s;
}

// Covers two kinds of service record: the ORDEM_ columns come from PEDIDO_ORDEM_SERVICO, the
// NOVA_OS_ ones from OS with its equipment. All are null when the order has no such record, since
// both are left joins.
QString PrintLayOutSQL::ColunasOrdemServico()
{
    // Long texts are cut to their first 1000 characters and cast to varchar, so the layout gets
    // ordinary strings. The technical opinions are gathered into one text, sorted by ID in the
    // inner select and separated by CR LF; the order layout's ImprimirString breaks rows at the
    // carriage return, so each opinion starts its own row.
    return QStringLiteral(
        "  POS.MARCA as ORDEM_MARCA, POS.MODELO as ORDEM_MODELO, POS.NRO_SERIE as ORDEM_NRO_SERIE, POS.NRO_PATRIMONIO as ORDEM_NRO_PATRIMONIO,\r"
        "  cast(substring(POS.ACESSORIO from 1 for 1000) as varchar(1000)) as ORDEM_ACESSORIO,\r"
        "  cast(substring(POS.SINTOMAS from 1 for 1000) as varchar(1000)) as ORDEM_SINTOMAS,\r"
        "  cast(substring(POS.OBSERVACAO from 1 for 1000) as varchar(1000)) as ORDEM_OBSERVACAO,\r"
        "  cast(substring(POS.LAUDO_TECNICO from 1 for 1000) as varchar(1000)) as ORDEM_LAUDO_TECNICO,\r"
        "  OS.OS_NRO as NOVA_OS_NUMERO, OS.SEU_NRO_OS as NOVA_OS_SEU_NUMERO, OS.CONTATO as NOVA_OS_CONTATO,\r"
        "  cast(OS.DATA_HORA_ENTRADA as date) as NOVA_OS_DATA_ENTRADA, cast(OS.DATA_HORA_PREVISTA as date) as NOVA_OS_DATA_PREVISTA,\r"
        "  OS.TOTAL_PRODUTO as NOVA_OS_TOTAL_PRODUTO, OS.TOTAL_SERVICO as NOVA_OS_TOTAL_SERVICO, OS.TOTAL_DESCONTO as NOVA_OS_TOTAL_DESCONTO,\r"
        "  OS.TOTAL_ACRESCIMO as NOVA_OS_TOTAL_ACRESCIMO, OS.TOTAL_OS as NOVA_OS_TOTAL,\r"
        "  cast(substring(OS.PROBLEMA_RELATADO from 1 for 1000) as varchar(1000)) as NOVA_OS_PROBLEMA,\r"
        "  cast(substring(OS.OBSERVACAO from 1 for 1000) as varchar(1000)) as NOVA_OS_OBSERVACAO,\r"
        "  (select list(trim(cast(substring(OSA.PARECER_TECNICO from 1 for 1000) as varchar(1000))), ascii_char(13) || ascii_char(10))\r"
        "      from (select A.PARECER_TECNICO from OS_ANALISE A where A.FK_OS = OS.ID order by A.ID) OSA) as NOVA_OS_ANALISE,\r"
        "  OSE.DESCRICAO as NOVA_OS_EQUIPAMENTO_DESCRICAO, OSE.AUTO_PLACA as NOVA_OS_AUTOMOVEL_PLACA, OSE.AUTO_CHASSI as NOVA_OS_AUTOMOVEL_CHASSI,\r"
        "  OSE.AUTO_ANO as NOVA_OS_AUTOMOVEL_ANO, OSE.AUTO_COR as NOVA_OS_AUTOMOVEL_COR,\r"
        "  OSMT.DESCRICAO as NOVA_OS_AUTOMOVEL_MONTADORA, OSMD.DESCRICAO as NOVA_OS_AUTOMOVEL_MODELO,\r"
        "  OSE.ELETRO_NUMERO_SERIE as NOVA_OS_ELETRO_NUMERO_SERIE, OSE.ELETRO_MARCA as NOVA_OS_ELETRO_MARCA, OSE.ELETRO_MODELO as NOVA_OS_ELETRO_MODELO,\r"
        "  MESA.NRO_MESA,\r");
}

// Quantity times price, plus surcharge, IPI, substitution, FCP, freight and insurance, less the
// discount: 2 x 50.00 + 5.00 + 10.00 - 3.00 gives 112.00. The cast to double precision keeps the
// product from adding up the decimal places of both numerics. Each optional amount has its own
// coalesce, because a single null would make the whole sum null. The outer parentheses let a
// caller divide or cast the expression as it stands.
QString PrintLayOutSQL::ItemLiquido()
{
    // The net value of an item; from 2027 (the server's year) the reform's taxes are in it.
    return QStringLiteral(
        "(cast(PIt.QUANTIDADE as double precision) * PIt.VALOR_UNITARIO + coalesce(PIt.VALOR_ACRESCIMO, 0) + coalesce(PIt.VALOR_IPI, 0)"
        " - coalesce(PIt.VALOR_DESCONTO, 0) + coalesce(PIt.SUBS_TRIB_VALOR, 0) + coalesce(PIt.FCP_ST_VALOR, 0)"
        " + coalesce(PIt.FRETE_VALOR, 0) + coalesce(PIt.SEGURO_VALOR, 0)"
        " + case when extract(year from current_date) >= 2027 then coalesce(PIt.CBS_VALOR, 0) + coalesce(PIt.IBS_UF_VALOR, 0)"
        " + coalesce(PIt.IBS_MUN_VALOR, 0) + coalesce(PIt.ISEL_VALOR, 0) else 0 end)");
}

// Defines the aliases ItemLiquido and the item columns rely on, chiefly PIt for the order line and
// PR for its product.
QString PrintLayOutSQL::JuncoesItens()
{
    // Only the product is required; a line without barcode, unit, brand, size or colour still
    // prints. Stock is kept per product and company, so the company is read from the line's order;
    // without that condition a product stocked in two companies would print its line twice.
    return QStringLiteral(
               "from PEDIDO_ITEM PIt\r"
               "  inner join PRODUTO PR on PR.ID = PIt.FK_PRODUTO\r"
               "  left join PRODUTO_CODIGO_BARRA PRCB on PRCB.ID = PIt.FK_CODIGO_BARRA\r"
               "  left join PRODUTO_UNIDADE UN on UN.ID = PR.FK_PRODUTO_UNIDADE\r"
               "  left join ITEM_DESCRICAO IDS on IDS.ID = PIt.FK_ITEM_DESCRICAO\r"
               "  left join PRODUTO_MARCA MRC on MRC.ID = PR.FK_PRODUTO_MARCA\r"
               "  left join TABELA_PRECO TBP on TBP.ID = PIt.FK_TABELA_PRECO\r"
               "  left join PRODUTO_TAMANHO TAM on TAM.ID = PR.FK_PRODUTO_TAMANHO\r"
               "  left join PRODUTO_COR COR on COR.ID = PR.FK_PRODUTO_COR\r"
               "  left join PRODUTO_ESPECIFICACAO ESP on ESP.ID = PR.FK_PRODUTO_ESPECIFICACAO\r"
               "  left join PRODUTO_ESTOQUE PE on PE.FK_PRODUTO = PR.ID and PE.FK_EMPRESA = (select PX.FK_EMPRESA from PEDIDO PX where PX.ID = PIt.FK_PEDIDO)\r");
}

// The parts must follow this sequence: columns first, each fragment leaving a comma behind it,
// then a last literal without one, then the joins and the condition.
QString PrintLayOutPedidoSQL::Pedido()
{
    QString s = QStringLiteral("select\r  PED.ID, TP.DESCRICAO as TIPO_PEDIDO,\r"
                               "  CAD.ID as CAD_ID, CAD.FANTASIA as CAD_FANTASIA, CAD.RAZAO_SOCIAL as CAD_RAZAO_SOCIAL,\r"
                               "  cast(CAD.DATA_CADASTRO as date) as CAD_DATA_CADASTRO, CAD.CNPJ_CPF as CAD_CNPJ_CPF, CAD.INSCRICAO_RG as CAD_IE_RG,\r");
    // Three addresses under three prefixes: the customer's main one, the customer's delivery one
    // and the one chosen on this order. A layout picks between them by field name, as none
    // replaces another here.
    s += Endereco("CE", "CAD_");
    s += Endereco("CEE", "CAD_ENTREGA_");
    s += Endereco("PEE", "PED_END_ENTREGA_");
    // Splits the bill by the people at the table: 120.00 for 4 gives 30.00. With no count, or 0,
    // the whole total is shown, which also avoids dividing by zero.
    s += QStringLiteral("  PEE.DESCRICAO as PED_END_ENTREGA_DESCRICAO,\r"
                        "  case when coalesce(PED.PESSOAS_NA_MESA, 0) > 0 then PED.TOTAL_PEDIDO / PED.PESSOAS_NA_MESA else PED.TOTAL_PEDIDO end as TOTAL_POR_PESSOA,\r");
    s += ColunasEmpresaETotais();
    // QUANTIDADE_ITENS counts lines, not units. The last purchase is the latest date among the
    // customer's other orders, whatever their type. PED_NRO_DIA counts orders of the same date
    // with a lower ID, so the first of a day shows 0.
    s += QStringLiteral(
        "  (select count(*) from PEDIDO_ITEM PI2 inner join PRODUTO P2 on P2.ID = PI2.FK_PRODUTO where PI2.FK_PEDIDO = PED.ID) as QUANTIDADE_ITENS,\r"
        "  (select max(cast(P3.DATA_SAIDA_ENTRADA as date)) from PEDIDO P3 where P3.FK_CADASTRO = PED.FK_CADASTRO and P3.ID <> PED.ID) as PED_DATA_ULTIMA_COMPRA,\r"
        "  (select count(*) from PEDIDO P4 where P4.DATA_SAIDA_ENTRADA = PED.DATA_SAIDA_ENTRADA and P4.ID < PED.ID) as PED_NRO_DIA,\r");
    s += ColunasOrdemServico();
    // Percentages are taken on the product total: a 10.00 discount on 200.00 gives 5, and a total
    // of zero gives 0. The customer's credit adds two signed sums, credit entries and cash items:
    // 100.00 in, 30.00 out and 20.00 from cash give 90.00; each sum has its own coalesce, so a
    // customer with only one kind still gets a figure. TOTAL_ABERTO covers all the customer's
    // accounts, not just this order's. PAGINA_XX is a blank that makes the name known; the page
    // number is put in when printing.
    s += QStringLiteral(
        "  (select IMP.TOTAL_VALOR_IMPOSTO from SP_GET_PEDIDO_CALCULO_IMPOSTO(PED.ID, CF.FK_PRODUTO_FISCAL_GRUPO) IMP) as TOTAL_APROX_IMPOSTOS,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_DESCONTO * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_DESCONTO,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_ACRESCIMO * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_ACRESCIMO,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_IPI * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_IPI,\r"
        "  (select sum(PI5.QUANTIDADE) from PEDIDO_ITEM PI5 where PI5.FK_PEDIDO = PED.ID) as TOTAL_QUANTIDADE,\r"
        "  TERM.COD_TERMINAL as TERMINAL_CODIGO, USU.NOME as USUARIO,\r"
        "  PIMP.ECF_MENSAGEM1 as MENSAGEM_1, PIMP.ECF_MENSAGEM2 as MENSAGEM_2, PIMP.ECF_MENSAGEM3 as MENSAGEM_3,\r"
        "  cast(' ' as varchar(1)) as PAGINA_XX,\r"
        "  FP.DESCRICAO as PEDIDO_FATURA_PRAZO,\r"
        "  (select sum(coalesce(P6.PESO_LIQUIDO, 0) * PI6.QUANTIDADE) from PEDIDO_ITEM PI6 inner join PRODUTO P6 on P6.ID = PI6.FK_PRODUTO where PI6.FK_PEDIDO = PED.ID) as PESO_LIQUIDO_TOTAL_PEDIDO,\r"
        "  (select sum(coalesce(P7.PESO_BRUTO, 0) * PI7.QUANTIDADE) from PEDIDO_ITEM PI7 inner join PRODUTO P7 on P7.ID = PI7.FK_PRODUTO where PI7.FK_PEDIDO = PED.ID) as PESO_BRUTO_TOTAL_PEDIDO,\r"
        "  (select first 1 TBP.ID || '-' || TBP.DESCRICAO from PEDIDO_ITEM PI8 inner join TABELA_PRECO TBP on TBP.ID = PI8.FK_TABELA_PRECO where PI8.FK_PEDIDO = PED.ID) as TABELA_PRECO,\r"
        "  coalesce((select sum(case when CC.TIPO = 0 then CC.VALOR else -CC.VALOR end) from CONTA_CREDITO CC where CC.FK_CADASTRO = :FK_CADASTRO and CC.ORIGEM = 0), 0)\r"
        "  + coalesce((select sum(case when CXC.ENTRADA_SAIDA = :SAIDA then CXC.VALOR else -CXC.VALOR end) from CAIXA_ITEM CXC\r"
        "      inner join PEDIDO PC on PC.ID = CXC.FK_PEDIDO inner join TIPO_PAGAMENTO TPC on TPC.ID = CXC.FK_TIPO_PAGAMENTO\r"
        "      where PC.FK_CADASTRO = :CADASTRO and PC.STATUS in (:StBaixado, :StFaturado) and TPC.TIPO = :TIPO), 0) as CREDITO_CLIENTE,\r"
        "  (select sum(coalesce(CPA.VALOR_PARCELA, 0) + coalesce(CPA.VALOR_MULTA, 0) + coalesce(CPA.VALOR_JUROS, 0) + coalesce(CPA.ACRESCIMO_FINANCEIRO, 0)\r"
        "      - coalesce(CPA.VALOR_DESCONTO, 0) - coalesce(CPA.TAXA_FINANCEIRA, 0) - coalesce(CPA.VALOR_PAGO, 0))\r"
        "      from CONTA CTA inner join CONTA_PARCELA CPA on CPA.FK_CONTA = CTA.ID where CTA.FK_CADASTRO = PED.FK_CADASTRO) as TOTAL_ABERTO,\r"
        "  PED.TOTAL_RTC_BASE, PED.TOTAL_CBS, PED.TOTAL_IBS_UF, PED.TOTAL_IBS_MUN, PED.TOTAL_ISEL\r");
    s += JuncoesPedido();
    // The credit subqueries have parameters of their own, so binding :PEDIDO alone is not enough
    // to open this statement.
    s += QStringLiteral("where PED.ID = :PEDIDO");
    return s;
}

// One row per order line. The text ends at its where clause, so no row order is fixed here.
QString PrintLayOutPedidoSQL::Itens()
{
    // Used for both the net total and the net unit price, so the two always rest on the same sum.
    const QString lLiquido = ItemLiquido();
    // The net unit price divides the net total by the quantity, 112.00 over 2 giving 56.00, and is
    // 0 for a quantity of 0. Both are cast to the database's D_MONETARIO domain, because the
    // expression itself is floating point. The description written for the line comes before the
    // product's. Manufacturer number and supplier name are taken from the newest supplier record,
    // the one with the highest ID.
    return QStringLiteral(
               "select\r"
               "  PIt.SEQUENCIA as ITEM_SEQUENCIA, PR.ID as PRODUTO_CODIGO, PR.ITENS_CAIXA as PRODUTO_ITENS_CAIXA, PR.REFERENCIA as ITEM_REFERENCIA,\r"
               "  coalesce(IDS.DESCRICAO, PR.DESCRICAO) as PRODUTO_DESCRICAO,\r"
               "  PRCB.CODIGO_BARRA as PRODUTO_CODIGO_BARRA, UN.SIGLA as PRODUTO_UNIDADE,\r"
               "  PIt.VALOR_UNITARIO as PRODUTO_VALOR_UNITARIO, PIt.QUANTIDADE as ITEM_QUANTIDADE,\r"
               "  coalesce(PR.ITENS_CAIXA, 0) * PIt.QUANTIDADE as ITEM_TOTAL_EMBALAGEM,\r"
               "  PIt.FK_TABELA_PRECO as ITEM_TABELA_PRECO_ID, TBP.DESCRICAO as ITEM_TABELA_PRECO_DESC,\r"
               "  PIt.VALOR_DESCONTO as ITEM_VALOR_DESCONTO, PIt.VALOR_ACRESCIMO as ITEM_VALOR_ACRESCIMO, PIt.VALOR_IPI as ITEM_VALOR_IPI,\r"
               "  PIt.VALOR_UNITARIO * PIt.QUANTIDADE as ITEM_VALOR_TOTAL_BRUTO,\r"
               "  PIt.SUBS_TRIB_BASE as ITEM_SUBS_TRIB_BASE, PIt.SUBS_TRIB_VALOR as ITEM_SUBS_TRIB_VALOR,\r"
               "  PIt.FCP_BASE, PIt.FCP_VALOR, PIt.FCP_ALIQUOTA, PIt.FCP_ST_BASE, PIt.FCP_ST_VALOR, PIt.FCP_ST_ALIQUOTA,\r"
               "  cast(substring(PIt.OBSERVACAO from 1 for 1000) as varchar(1000)) as ITEM_OBSERVACAO,\r"
               "  MRC.DESCRICAO as ITEM_PRODUTO_MARCA, TAM.TAMANHO, COR.DESCRICAO as ITEM_PRODUTO_COR, ESP.DESCRICAO as ITEM_PRODUTO_ESPECIFICACAO,\r"
               "  PE.LOCAL_ESTOQUE as PRODUTO_LOCALIZACAO,\r"
               "  (select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = PR.ID order by PF.ID desc) as ITEM_NRO_FABRICANTE,\r"
               "  (select first 1 FRN.FANTASIA from PRODUTO_FORNECEDOR PF inner join CADASTRO FRN on FRN.ID = PF.FK_FORNECEDOR where PF.FK_PRODUTO = PR.ID order by PF.ID desc) as ITEM_FORN_FANTASIA,\r"
               "  cast(%1 as D_MONETARIO) as ITEM_VALOR_TOTAL_LIQUIDO,\r"
               "  cast(case when PIt.QUANTIDADE = 0 then 0 else %1 / PIt.QUANTIDADE end as D_MONETARIO) as PRODUTO_VALOR_UNITARIO_LIQUIDO,\r"
               "  PR.PESO_LIQUIDO as ITEM_PESO_LIQUIDO_UNITARIO, PR.PESO_BRUTO as ITEM_PESO_BRUTO_UNITARIO,\r"
               "  coalesce(PR.PESO_LIQUIDO, 0) * PIt.QUANTIDADE as ITEM_PESO_LIQUIDO, coalesce(PR.PESO_BRUTO, 0) * PIt.QUANTIDADE as ITEM_PESO_BRUTO,\r"
               "  PIt.RTC_BASE as ITEM_VALOR_RTC_BASE, PIt.CBS_VALOR as ITEM_VALOR_CBS, PIt.IBS_UF_VALOR as ITEM_VALOR_IBS_UF,\r"
               "  PIt.IBS_MUN_VALOR as ITEM_VALOR_IBS_MUN, PIt.ISEL_VALOR as ITEM_VALOR_ISEL\r"
               "%2"
               "where PIt.FK_PEDIDO = :PEDIDO")
        .arg(lLiquido, JuncoesItens());
}

// The cash items of one order, filtered by direction and payment kind, which the caller passes as
// parameters. They stay in the order they were entered.
QString PrintLayOutPedidoSQL::Pagamentos()
{
    // Payment codes below 10 get a leading zero, so 3 prints as 03 and 12 stays 12. Joining with
    // an empty text turns the number into a string, so both branches have the same type.
    return QStringLiteral(
        "select\r"
        "  case when TP.ID < 10 then '0' || TP.ID else '' || TP.ID end || ' -  ' || TP.DESCRICAO as PAGAMENTO_DESCRICAO,\r"
        "  CX.VALOR as PAGAMENTO_VALOR\r"
        "from CAIXA_ITEM CX\r"
        "  inner join TIPO_PAGAMENTO TP on TP.ID = CX.FK_TIPO_PAGAMENTO\r"
        "where CX.FK_PEDIDO = :PEDIDO and CX.ENTRADA_SAIDA = :ENTRADA_SAIDA and CX.TIPO_PAGAMENTO = :TIPO\r"
        "order by CX.ID");
}

// Instalments the order's own customer owes. Convenio uses the opposite condition on FK_CADASTRO,
// so an account shows up in one of the two sets, never in both.
QString PrintLayOutPedidoSQL::Fatura()
{
    // The month is not padded: a due date in March 2030 gives 3/2030. Collection types outside 0
    // to 3 print as their number. Instalments due on the same day keep ID order.
    return QStringLiteral(
        "select\r"
        "  CP.DOCUMENTO as FATURA_DOCUMENTO, CP.VALOR_PARCELA as FATURA_VALOR, CP.DATA_VENCIMENTO as FATURA_DATA_VENCIMENTO,\r"
        "  case CP.COBRANCA_TIPO when 0 then 'Em Carteira' when 1 then 'Boleto' when 2 then 'Deposito' when 3 then 'Cartão'\r"
        "    else cast(CP.COBRANCA_TIPO as varchar(10)) end as FATURA_COBRANCA_TIPO,\r"
        "  extract(month from CP.DATA_VENCIMENTO) || '/' || extract(year from CP.DATA_VENCIMENTO) as FATURA_MES_VENCIMENTO,\r"
        "  FP.DESCRICAO as FATURA_FATURA_PRAZO\r"
        "from CONTA Ct\r"
        "  inner join CONTA_PARCELA CP on CP.FK_CONTA = Ct.ID\r"
        "  left join FATURA_PRAZO FP on FP.ID = Ct.FK_FATURA_PRAZO\r"
        "where Ct.FK_PEDIDO = :PEDIDO and Ct.FK_CADASTRO = :FK_CADASTRO\r"
        "order by CP.DATA_VENCIMENTO, CP.ID");
}

// Cheques are reached through the financial entries of the order, as they hold no order reference
// in this query.
QString PrintLayOutPedidoSQL::Cheques()
{
    // Using "in" rather than a join lists a cheque once, even when it is tied to several financial
    // entries of the order. The bank is required, so a cheque without one is left out.
    return QStringLiteral(
        "select\r"
        "  Cq.NRO_CHEQUE as CHEQUE_NRO, Cq.EMITENTE as CHEQUE_EMITENTE, Cq.DATA_EMISSAO as CHEQUE_DATA_EMISSAO,\r"
        "  Cq.DATA_VENCTO as CHEQUE_DATA_VENCIMENTO, Cq.VALOR as CHEQUE_VALOR, Cq.CONTA_CORRENTE as CHEQUE_CONTA_CORRENTE,\r"
        "  Cq.AGENCIA as CHEQUE_AGENCIA, BC.ID as CHEQUE_BANCO_CODIGO, BC.DESCRICAO as CHEQUE_BANCO_NOME\r"
        "from CHEQUE Cq\r"
        "  inner join BANCO BC on BC.ID = Cq.FK_BANCO\r"
        "where Cq.ID in (select FC.FK_CHEQUE from FINANCEIRO_CHEQUE FC inner join FINANCEIRO F on F.ID = FC.FK_FINANCEIRO\r"
        "                where F.FK_PEDIDO = :PEDIDO)\r"
        "order by Cq.DATA_VENCTO, Cq.ID");
}

// The order layout needs no columns beyond the shared ones, so it passes none.
QString PrintLayOutPedidoSQL::Convenio()
{
    return PrintLayOutSQL::Convenio(QString());
}

// Lets another layout add columns while the joins and the rule for what counts as an agreement
// stay in one place. pColunas goes into the middle of the select list, so it must consist of
// complete columns, each followed by a comma; it may use the aliases Ct, CP, CAD and PED.
QString PrintLayOutSQL::Convenio(const QString &pColunas)
{
    // The rows are accounts the order opened for someone other than its customer.
    // CONVENIO_VALOR_TOTAL belongs to the account, so it repeats on each instalment and must not
    // be summed over the rows: 100.00 nominal + 2.00 fine + 1.00 interest - 5.00 discount gives
    // 98.00 on every one, while CONVENIO_VALOR is the instalment's own amount.
    return QStringLiteral(
        "select\r"
        "  CAD.ID as CONVENIO_CADASTRO_ID, CAD.RAZAO_SOCIAL as CONVENIO_CADASTRO_RAZAO,\r"
        "  coalesce(Ct.TOTAL_NOMINAL, 0) + coalesce(Ct.TOTAL_MULTA, 0) + coalesce(Ct.TOTAL_JUROS, 0) + coalesce(Ct.TOTAL_ACRESCIMO, 0)\r"
        "    - coalesce(Ct.TOTAL_DESCONTO, 0) - coalesce(Ct.TOTAL_TAXA_FINANCEIRA, 0) as CONVENIO_VALOR_TOTAL,\r"
        "%1"
        "  CP.DOCUMENTO as CONVENIO_DOCUMENTO, CP.VALOR_PARCELA as CONVENIO_VALOR,\r"
        "  extract(month from CP.DATA_VENCIMENTO) || '/' || extract(year from CP.DATA_VENCIMENTO) as CONVENIO_MES_VENCIMENTO,\r"
        "  CP.DATA_VENCIMENTO as CONVENIO_DATA_VENCIMENTO\r"
        "from CONTA Ct\r"
        "  inner join CONTA_PARCELA CP on CP.FK_CONTA = Ct.ID\r"
        "  inner join CADASTRO CAD on CAD.ID = Ct.FK_CADASTRO\r"
        "  inner join PEDIDO PED on PED.ID = Ct.FK_PEDIDO\r"
        "where Ct.FK_PEDIDO = :PEDIDO and Ct.FK_CADASTRO <> PED.FK_CADASTRO\r"
        // A card operator's account is the card payment, not an agreement: the card's party is its acquirer.
        "  and not exists (select 1 from CARTAO CR where CR.FK_CADASTRO_CREDENCIADORA = Ct.FK_CADASTRO)\r"
        "order by CP.DATA_VENCIMENTO, CP.ID")
        .arg(pColunas);
}

// Lists the payment types noted for the order in PRE_CAIXA_ITEM, in the order they were entered. A
// type entered twice appears twice.
QString PrintLayOutPedidoSQL::PreBaixa()
{
    return QStringLiteral(
        "select TP.DESCRICAO as TIPO_PAGAMENTO\r"
        "from PRE_CAIXA_ITEM PCI\r"
        "  inner join TIPO_PAGAMENTO TP on TP.ID = PCI.FK_TIPO_PAGAMENTO\r"
        "where PCI.FK_PEDIDO = :PEDIDO\r"
        "order by PCI.ID");
}

// Return orders made from this one. The _DEV ending keeps the names apart from the order's own
// columns, which matters because a layout field is looked up by name across all the sets.
QString PrintLayOutPedidoSQL::Devolucao()
{
    // PEDIDO_LOTE links an origin order to a destination order; here the printed order is the
    // origin and DEV the return. The condition TP.TIPO = 2 sits in an inner join, so links leading
    // to any other type of order drop out. The invoice number is that of the origin order, taken
    // from its invoice with the lowest ID.
    return QStringLiteral(
        "select\r"
        "  (select count(*) from PEDIDO_ITEM DI where DI.FK_PEDIDO = DEV.ID) as DEV_QUANTIDADE_ITENS,\r"
        "  DEV.DATA_EMISSAO as DATA_EMISSAO_DEV, DEV.NRO_FICHA as NRO_FICHA_DEV, DEV.DATA_PREVISAO as DATA_PREVISAO_DEV,\r"
        "  DEV.DATA_SAIDA_ENTRADA as DATA_SAIDA_ENTRADA_DEV, DEV.TOTAL_PRODUTO as TOTAL_PRODUTO_DEV, DEV.TOTAL_DESCONTO as TOTAL_DESCONTO_DEV,\r"
        "  DEV.TOTAL_ACRESCIMO as TOTAL_ACRESCIMO_DEV, DEV.TOTAL_IPI as TOTAL_IPI_DEV, DEV.TOTAL_PEDIDO as TOTAL_PEDIDO_DEV,\r"
        "  DEV.NRO_PEDIDO as NRO_PEDIDO_DEV, DEV.OBSERVACAO as OBSERVACAO_DEV, DEV.TOTAL_SUBS_TRIB_BASE as TOTAL_SUBS_TRIB_BASE_DEV,\r"
        "  DEV.TOTAL_SUBS_TRIB_VALOR as TOTAL_SUBS_TRIB_VALOR_DEV, DEV.ESPECIE as ESPECIE_DEV, DEV.QUANTIDADE_VOLUME as QUANTIDADE_VOLUME_DEV,\r"
        "  DEV.TOTAL_FRETE as TOTAL_FRETE_DEV,\r"
        "  PL.FK_PEDIDO_ORIGEM as FK_PEDIDO_ORIGEM_DEV, PL.FK_PEDIDO_DESTINO as FK_PEDIDO_DESTINO_DEV,\r"
        "  PEOR.DATA_EMISSAO as DATA_EMISSAO_ORIGINAL_DEV, PEOR.DATA_SAIDA_ENTRADA as DATA_SAIDA_ORIGINAL_DEV, PEOR.NRO_PEDIDO as NRO_PED_ORIGINAL_DEV,\r"
        "  EMP.FANTASIA as LKP_EMPRESA_DEV, EMP.ID as LKP_EMPRESA_ID_DEV,\r"
        "  VD.RAZAO_SOCIAL as LKP_VENDEDOR_DEV, VO.RAZAO_SOCIAL as LKP_VENDEDOR_ORIGINAL_DEV,\r"
        "  CAD.ID as LKP_CADASTRO_ID_DEV, CAD.RAZAO_SOCIAL as LKP_CADASTRO_RAZAO_DEV, TP.DESCRICAO as LKP_TIPO_PEDIDO_DEV,\r"
        "  (select first 1 NF.NRO_NOTA from NOTA_FISCAL NF where NF.FK_PEDIDO = PEOR.ID order by NF.ID) as NRO_NOTA_PED_ORIGINAL_DEV\r"
        "from PEDIDO_LOTE PL\r"
        "  inner join PEDIDO DEV on DEV.ID = PL.FK_PEDIDO_DESTINO\r"
        "  inner join TIPO_PEDIDO TP on TP.ID = DEV.FK_TIPO_PEDIDO and TP.TIPO = 2\r"
        "  inner join PEDIDO PEOR on PEOR.ID = PL.FK_PEDIDO_ORIGEM\r"
        "  left join CADASTRO EMP on EMP.ID = DEV.FK_EMPRESA\r"
        "  left join CADASTRO CAD on CAD.ID = DEV.FK_CADASTRO\r"
        "  left join CADASTRO VD on VD.ID = DEV.FK_VENDEDOR\r"
        "  left join CADASTRO VO on VO.ID = PEOR.FK_VENDEDOR\r"
        "where PL.FK_PEDIDO_ORIGEM = :PEDIDO\r"
        "order by DEV.ID");
}

// The lines of all orders linked to this one as destinations, with the same _DEV ending as
// Devolucao, sorted by their sequence number.
QString PrintLayOutPedidoSQL::DevolucaoItens()
{
    // A product may have several barcodes, and the join gives one row for each; max with the group
    // by folds them back into one row showing the highest code. The grouping goes by position and
    // names columns 2 to 26, so a column added, removed or moved means renumbering that list. The
    // net unit price spreads the extras over the quantity: 2 at 50.00 with 10.00 IPI and 4.00
    // discount give 50.00 + 6.00 / 2 = 53.00, matching the net total of 106.00. Percentages are 0
    // when the gross value is not positive.
    return QStringLiteral(
        "select\r"
        "  max(PRCB.CODIGO_BARRA) as PRODUTO_CODIGO_BARRA_DEV, PIt.SEQUENCIA as ITEM_SEQUENCIA_DEV, PR.ID as PRODUTO_CODIGO_DEV,\r"
        "  PR.ITENS_CAIXA as PRODUTO_ITENS_CAIXA_DEV, coalesce(IDS.DESCRICAO, PR.DESCRICAO) as PRODUTO_DESCRICAO_DEV,\r"
        "  UN.SIGLA as PRODUTO_UNIDADE_DEV, PIt.VALOR_UNITARIO as PRODUTO_VALOR_UNITARIO_DEV, PIt.QUANTIDADE as ITEM_QUANTIDADE_DEV,\r"
        "  coalesce(PR.ITENS_CAIXA, 0) * PIt.QUANTIDADE as ITEM_TOTAL_EMBALAGEM_DEV, PIt.VALOR_DESCONTO as ITEM_VALOR_DESCONTO_DEV,\r"
        "  PIt.VALOR_ACRESCIMO as ITEM_VALOR_ACRESCIMO_DEV, PIt.VALOR_IPI as ITEM_VALOR_IPI_DEV,\r"
        "  PIt.VALOR_UNITARIO * PIt.QUANTIDADE as ITEM_VALOR_TOTAL_BRUTO_DEV, PIt.SUBS_TRIB_BASE as ITEM_SUBS_TRIB_BASE_DEV,\r"
        "  PIt.SUBS_TRIB_VALOR as ITEM_SUBS_TRIB_VALOR_DEV,\r"
        "  PIt.VALOR_UNITARIO * PIt.QUANTIDADE - coalesce(PIt.VALOR_DESCONTO, 0) + coalesce(PIt.VALOR_ACRESCIMO, 0) + coalesce(PIt.VALOR_IPI, 0) as ITEM_VALOR_TOTAL_LIQUIDO_DEV,\r"
        "  case when PIt.VALOR_UNITARIO * PIt.QUANTIDADE > 0 then coalesce(PIt.VALOR_DESCONTO, 0) * 100 / (PIt.VALOR_UNITARIO * PIt.QUANTIDADE) else 0 end as ITEM_PERCENTUAL_DESCONTO_DEV,\r"
        "  case when PIt.VALOR_UNITARIO * PIt.QUANTIDADE > 0 then coalesce(PIt.VALOR_ACRESCIMO, 0) * 100 / (PIt.VALOR_UNITARIO * PIt.QUANTIDADE) else 0 end as ITEM_PERCENTUAL_ACRESCIMO_DEV,\r"
        "  case when PIt.VALOR_UNITARIO * PIt.QUANTIDADE > 0 then coalesce(PIt.VALOR_IPI, 0) * 100 / (PIt.VALOR_UNITARIO * PIt.QUANTIDADE) else 0 end as ITEM_PERCENTUAL_IPI_DEV,\r"
        "  case when PIt.QUANTIDADE > 0 then PIt.VALOR_UNITARIO + (coalesce(PIt.VALOR_ACRESCIMO, 0) + coalesce(PIt.VALOR_IPI, 0) - coalesce(PIt.VALOR_DESCONTO, 0)) / PIt.QUANTIDADE\r"
        "    else PIt.VALOR_UNITARIO end as PRODUTO_VALOR_UNITARIO_LIQ_DEV,\r"
        "  PR.PESO_LIQUIDO as ITEM_PESO_LIQUIDO_UNITARIO_DEV, PR.PESO_BRUTO as ITEM_PESO_BRUTO_UNITARIO_DEV,\r"
        "  coalesce(PR.PESO_LIQUIDO, 0) * PIt.QUANTIDADE as ITEM_PESO_LIQUIDO_DEV, coalesce(PR.PESO_BRUTO, 0) * PIt.QUANTIDADE as ITEM_PESO_BRUTO_DEV,\r"
        "  (select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = PR.ID order by PF.ID desc) as ITEM_NRO_FABRICANTE_DEV,\r"
        "  (select first 1 FRN.FANTASIA from PRODUTO_FORNECEDOR PF inner join CADASTRO FRN on FRN.ID = PF.FK_FORNECEDOR where PF.FK_PRODUTO = PR.ID order by PF.ID desc) as ITEM_FORN_FANTASIA_DEV\r"
        "from PEDIDO_ITEM PIt\r"
        "  inner join PRODUTO PR on PR.ID = PIt.FK_PRODUTO\r"
        "  inner join PRODUTO_CODIGO_BARRA PRCB on PRCB.FK_PRODUTO = PR.ID\r"
        "  inner join PRODUTO_UNIDADE UN on UN.ID = PR.FK_PRODUTO_UNIDADE\r"
        "  left join ITEM_DESCRICAO IDS on IDS.ID = PIt.FK_ITEM_DESCRICAO\r"
        "where PIt.FK_PEDIDO in (select PL.FK_PEDIDO_DESTINO from PEDIDO_LOTE PL where PL.FK_PEDIDO_ORIGEM = :PEDIDO)\r"
        "group by 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26\r"
        "order by 2");
}
