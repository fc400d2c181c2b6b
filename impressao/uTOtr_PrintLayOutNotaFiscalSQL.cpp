/*
 * Builds the SQL text for printing a fiscal note on a stored layout: the note itself, its
 * products, its services and its instalments. Nothing runs here; each function returns a statement
 * whose column aliases become the names a layout can print. Products and services read the same
 * item table, so both are assembled from one shared column list and one shared join list, and they
 * differ in prefix, unit source, tax columns and the :TIPO value. Address columns come from
 * PrintLayOutSQL::Endereco, so they are spelled as on the order layouts.
 */
#include "impressao/uTOtr_PrintLayOutNotaFiscalSQL.h"

#include "impressao/uTOtr_PrintLayOutPedidoSQL.h"

namespace {

// The columns products and services share, named with the set's prefix.
QString ColunasItem(const char *pPrefixo, const char *pCodigoBarra, const char *pDescricao, const char *pUnidade,
                    const char *pSitTrib)
{
    // The prefix keeps the two sets apart: with "ITEM_" the quantity is ITEM_QUANTIDADE, with
    // "SERVICO_" it is SERVICO_QUANTIDADE. The barcode, description, unit and tax situation names
    // are passed whole because they do not follow the prefix.
    const QString p = QString::fromLatin1(pPrefixo);
    // Every table alias used here comes from JuncoesItem, so the two must change together. The
    // text ends in a comma, so a caller has to add at least one more column. A description stored
    // for the line wins over the product's own. The gross total is taken before discount and
    // surcharge: 3 units at 10.00 give 30.00.
    return QStringLiteral(
               "  NtIt.ID as %1ID, NtIt.FK_PRODUTO as %1FK_PRODUTO, PrCb.CODIGO_BARRA as %2,\r"
               "  coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO) as %3, PrUn.SIGLA as %4,\r"
               "  NtIt.FK_SITUACAO_TRIB as %1FK_SITUACAO_TRIB, St.CODIGO as %5,\r"
               "  NtIt.QUANTIDADE as %1QUANTIDADE, NtIt.VALOR_UNITARIO as %1VALOR_UNITARIO,\r"
               "  NtIt.QUANTIDADE * NtIt.VALOR_UNITARIO as %1VALOR_TOTAL_BRUTO,\r"
               "  NtIt.DESCONTO_VALOR as %1DESCONTO_VALOR, NtIt.DESCONTO_PERCENTUAL as %1DESCONTO_PERCENTUAL,\r"
               "  NtIt.ACRESCIMO_VALOR as %1ACRESCIMO_VALOR, NtIt.ACRESCIMO_PERCENTUAL as %1ACRESCIMO_PERCENTUAL,\r"
               "  CF.CODIGO as %1CLASS_FISCAL_CODIGO, CF.CLASSIFICACAO as %1CLASSIFICACAO_FISCAL,\r"
               "  CFOP.CFOP as %1CFOP, CFOP.NATUREZA_OPERACAO as %1CFOP_NATUREZA_OP,\r")
        .arg(p, QString::fromLatin1(pCodigoBarra), QString::fromLatin1(pDescricao), QString::fromLatin1(pUnidade),
             QString::fromLatin1(pSitTrib));
}

// pUnidade is the SQL column that leads to the unit: products pass the unit stored on the note's
// line, services the one on the product. The product is joined ahead of the unit, since that
// column may belong to Pr.
QString JuncoesItem(const char *pUnidade)
{
    // Only the note and the product are inner joins; a line without barcode, unit, tax situation,
    // classification, CFOP or own description still prints, with nulls there. The text ends after
    // a complete join, so callers can append further joins or the where clause.
    return QStringLiteral(
               "from NOTA_FISCAL_ITEM NtIt\r"
               "  inner join NOTA_FISCAL NT on NT.ID = NtIt.FK_NOTA_FISCAL\r"
               "  inner join PRODUTO Pr on Pr.ID = NtIt.FK_PRODUTO\r"
               "  left join PRODUTO_CODIGO_BARRA PrCb on PrCb.ID = NtIt.FK_CODIGO_BARRA\r"
               "  left join PRODUTO_UNIDADE PrUn on PrUn.ID = %1\r"
               "  left join SITUACAO_TRIB St on St.ID = NtIt.FK_SITUACAO_TRIB\r"
               "  left join CLASSIFICACAO_FISCAL CF on CF.ID = Pr.FK_CLASSIFICACAO_FISCAL\r"
               "  left join CFOP on CFOP.ID = NtIt.FK_CFOP\r"
               "  left join ITEM_DESCRICAO ItDesc on ItDesc.ID = NtIt.FK_ITEM_DESCRICAO\r")
        .arg(QString::fromLatin1(pUnidade));
}

}  // namespace

// Inner joins on the customer, the order type and the CFOP mean that a note lacking one of them
// returns no row. The carrier, salesperson, order and other-tax record are optional.
QString PrintLayOutNotaFiscalSQL::Nota()
{
    // CFOP_TODOS is a parameter cast to a column, so a text worked out by the caller can be
    // printed like a stored field; it has room for 200 characters.
    QString s = QStringLiteral(
        "select\r"
        "  NT.ID as ID_NOTA_FISCAL, NT.FK_CFOP, CFOP.CFOP, CFOP.NATUREZA_OPERACAO,\r"
        "  cast(:CFOP as varchar(200)) as CFOP_TODOS,\r"
        "  NT.FK_EMPRESA, NT.FK_CADASTRO,\r"
        "  Cad.RAZAO_SOCIAL as CAD_RAZAO_SOCIAL, Cad.FANTASIA as CAD_FANTASIA, Cad.CONTRIBUINTE_ICMS as CAD_CONTRIBUINTE_ICMS,\r"
        "  Cad.CNPJ_CPF as CAD_CNPJ_CPF, Cad.INSCRICAO_RG as CAD_IE_RG,\r");
    // The fragment brings its own trailing comma, so the next literal must go on with columns. The
    // alias CadEd has to match the address join further down.
    s += PrintLayOutSQL::Endereco("CadEd", "CAD_", false);
    s += QStringLiteral(
        "  NT.FK_TRANSPORTADORA, Trans.RAZAO_SOCIAL as TRANS_RAZAO_SOCIAL, Trans.CNPJ_CPF as TRANS_CNPJ, Trans.INSCRICAO_RG as TRANS_IE,\r");
    s += PrintLayOutSQL::Endereco("TransEd", "TRANS_", false);
    // Note numbers below 100000 are padded to six digits, so 123 prints as 000123; larger ones are
    // only turned into text, because lpad would cut a number longer than six digits. ENTRADA and
    // SAIDA hold an X or nothing, for tick boxes on the form. The address and other-tax joins pick
    // the lowest ID through "first 1", which keeps the result at one row even when several records
    // exist.
    s += QStringLiteral(
        "  NT.PLACA as TRANS_PLACA, NT.PLACA_UF as TRANS_PLACA_UF,\r"
        "  NT.FK_VENDEDOR, Vend.RAZAO_SOCIAL as VENDEDOR_NOME, NT.FK_PEDIDO,\r"
        "  case when NT.NRO_NOTA < 100000 then lpad(NT.NRO_NOTA, 6, '0') else '' || NT.NRO_NOTA end as NRO_NOTA,\r"
        "  NT.DATA_EMISSAO, NT.DATA_SAIDA_ENTRADA, NT.ESPECIE, NT.FRETE_POR_CONTA, NT.QUANTIDADE, NT.MARCA, NT.NUMERO_COLETA,\r"
        "  NT.TOTAL_PESO_LIQUIDO, NT.TOTAL_PESO_BRUTO, NT.TOTAL_FRETE, NT.TOTAL_DESCONTO, NT.TOTAL_ACRESCIMO,\r"
        "  NT.TOTAL_ICMS_BASE, NT.TOTAL_ICMS_VALOR, NT.TOTAL_IPI_BASE, NT.TOTAL_IPI_VALOR, NT.TOTAL_ISENTAS, NT.TOTAL_OUTRAS,\r"
        "  NT.TOTAL_PRODUTO, NT.TOTAL_NOTA, NT.OBSERVACAO_1, NT.OBSERVACAO_2, NT.OBSERVACAO_3,\r"
        "  Ped.NRO_PEDIDO,\r"
        "  cast(:CLASSIFICACAO_FISCAL as varchar(200)) as CLASSIFICACAO_FISCAL_TODAS,\r"
        "  cast(:OBSERVACAO_SUBS_TRIB as varchar(200)) as OBSERVACAO_SUBS_TRIB,\r"
        "  TP.DESCRICAO as TIPO_PEDIDO, TP.TIPO as TIPO_PEDIDO_TIPO,\r"
        "  case when TP.ESTOQUE_ENTRADA_SAIDA = 'E' then 'X' else '' end as ENTRADA,\r"
        "  case when TP.ESTOQUE_ENTRADA_SAIDA = 'S' then 'X' else '' end as SAIDA,\r"
        "  cast(' ' as varchar(1)) as NOTA_XX_NN, cast(' ' as varchar(1)) as NOTA_XX_NN_CONTINUA,\r"
        "  NT.TOTAL_SUBS_TRIB_BASE, NT.TOTAL_SUBS_TRIB_VALOR, NT.TOTAL_SUBS_TRIB_OP_BASE, NT.TOTAL_SUBS_TRIB_OP_VALOR,\r"
        "  NT.TOTAL_SUBS_TRIB_RET_ANT_BASE, NT.TOTAL_SUBS_TRIB_RET_ANT_VALOR, NT.TOTAL_ISS_VALOR, NT.TOTAL_SERVICO,\r"
        "  NT.TOTAL_ICMS_SN_BASE, NT.TOTAL_ICMS_SN_VALOR,\r"
        "  NtOtr.IMPORTACAO_DOCUMENTO, NtOtr.IMPORTACAO_IMPOSTO, NtOtr.SISCOMEX, NtOtr.PIS_PASEP, NtOtr.COFINS,\r"
        "  (select max(NI.ICMS_PERCENTUAL) from NOTA_FISCAL_ITEM NI where NI.FK_NOTA_FISCAL = NT.ID) as MAX_ICMS_PERCENTUAL_ITEM\r"
        "from NOTA_FISCAL NT\r"
        "  inner join CADASTRO Cad on Cad.ID = NT.FK_CADASTRO\r"
        "  left join CADASTRO_ENDERECO CadEd on CadEd.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = Cad.ID and X.TIPO_ENDERECO = 0 order by X.ID)\r"
        "  inner join TIPO_PEDIDO TP on TP.ID = NT.FK_TIPO_PEDIDO\r"
        "  inner join CFOP on CFOP.ID = NT.FK_CFOP\r"
        "  left join NOTA_FISCAL_OUTRO_IMPOSTO NtOtr on NtOtr.ID = (select first 1 X.ID from NOTA_FISCAL_OUTRO_IMPOSTO X where X.FK_NOTA_FISCAL = NT.ID order by X.ID)\r"
        "  left join PEDIDO Ped on Ped.ID = NT.FK_PEDIDO\r"
        "  left join CADASTRO Trans on Trans.ID = NT.FK_TRANSPORTADORA\r"
        "  left join CADASTRO_ENDERECO TransEd on TransEd.ID = (select first 1 X.ID from CADASTRO_ENDERECO X where X.FK_CADASTRO = Trans.ID and X.TIPO_ENDERECO = 0 order by X.ID)\r"
        "  left join CADASTRO Vend on Vend.ID = NT.FK_VENDEDOR\r"
        "where NT.ID = :ID");
    return s;
}

// Keep :ID ahead of :TIPO in the text, since the values are bound by position. Lines sharing a
// SEQUENCIA fall back to ID order, so reprints come out alike.
QString PrintLayOutNotaFiscalSQL::Itens()
{
    // IPI is worked out on the net line: 2 x 50.00 less 10.00 discount is 90.00, and at 10 percent
    // gives 9.00; a null or zero rate gives 0. The substitution bases and values are divided per
    // unit, 120.00 over 4 units being 30.00, and stay null when the quantity is null or zero,
    // which avoids a division by zero. The coalesce on the barcode keeps a product without one
    // from turning the joined description null.
    return QStringLiteral("select\r") +
           ColunasItem("ITEM_", "PRODUTO_CODIGO_BARRA", "PRODUTO_DESCRICAO", "PRODUTO_UNIDADE", "SIT_TRIB_CODIGO") +
           QStringLiteral(
               "  NtIt.ICMS_PERCENTUAL as ITEM_ICMS_PERCENTUAL, NtIt.ICMS_VALOR as ITEM_ICMS_VALOR,\r"
               "  NtIt.ICMS_REDUCAO as ITEM_ICMS_REDUCAO, NtIt.ICMS_BASE as ITEM_ICMS_BASE, NtIt.IPI_PERCENTUAL as ITEM_IPI_PERCENTUAL,\r"
               "  NtIt.ICMS_SIMPLES_NACIONAL_PERC as ITEM_ICMS_SIMPLES_NAC_PERC,\r"
               "  NtIt.SEQUENCIA as ITEM_SEQUENCIA, coalesce(Pr.ITENS_CAIXA, 0) * NtIt.QUANTIDADE as ITEM_TOTAL_EMBALAGEM,\r"
               "  Pr.DESCRICAO || coalesce(PrCb.CODIGO_BARRA, '') as ITEM_CODBARRAS_DESCRICAO,\r"
               "  (select first 1 PF.NRO_FABRICANTE from PRODUTO_FORNECEDOR PF where PF.FK_PRODUTO = Pr.ID and PF.NRO_FABRICANTE is not null order by PF.ID) as ITEM_NRO_FABRICANTE,\r"
               "  case when coalesce(NtIt.IPI_PERCENTUAL, 0) <> 0 then (NtIt.QUANTIDADE * NtIt.VALOR_UNITARIO - coalesce(NtIt.DESCONTO_VALOR, 0)\r"
               "    + coalesce(NtIt.ACRESCIMO_VALOR, 0)) * NtIt.IPI_PERCENTUAL / 100 else 0 end as ITEM_IPI_VALOR,\r"
               "  case when coalesce(NtIt.QUANTIDADE, 0) <> 0 then NtIt.SUBS_TRIB_BASE / NtIt.QUANTIDADE end as ITEM_BASE_SUBSTITUTO,\r"
               "  case when coalesce(NtIt.QUANTIDADE, 0) <> 0 then NtIt.SUBS_TRIB_VALOR / NtIt.QUANTIDADE end as ITEM_VALOR_SUBSTITUTO,\r"
               "  case when coalesce(NtIt.QUANTIDADE, 0) <> 0 then NtIt.SUBS_TRIB_RET_ANT_BASE / NtIt.QUANTIDADE end as ITEM_BASE_SUBSTITUIDO,\r"
               "  case when coalesce(NtIt.QUANTIDADE, 0) <> 0 then NtIt.SUBS_TRIB_RET_ANT_VALOR / NtIt.QUANTIDADE end as ITEM_VALOR_SUBSTITUIDO,\r"
               "  OB.DESCRICAO as ITEM_SUBS_TRIB_OBSERVACAO\r") +
           JuncoesItem("NtIt.FK_PRODUTO_UNIDADE") +
           QStringLiteral("  left join OBSERVACAO_FISCAL OB on OB.ID = NtIt.FK_OBSERVACAO_FISCAL\r"
                          "where NtIt.FK_NOTA_FISCAL = :ID and NtIt.TIPO = :TIPO\r"
                          "order by NtIt.SEQUENCIA, NtIt.ID");
}

// Reads the same table as Itens with the same two parameters, so :TIPO alone decides which lines
// come back.
QString PrintLayOutNotaFiscalSQL::Servicos()
{
    QString c = ColunasItem("SERVICO_", "SERVICO_CODIGO_BARRA", "SERVICO_DESCRICAO", "SERVICO_UNIDADE",
                            "SERVICO_SIT_TRIB_CODIGO");
    // The ISS columns close the select list and therefore carry no trailing comma; JuncoesItem
    // starts with "from" right after them.
    return QStringLiteral("select\r") + c +
           QStringLiteral("  NtIt.ISS_PERCENTUAL as SERVICO_ISS_PERCENTUAL, NtIt.ISS_VALOR as SERVICO_ISS_VALOR\r") +
           JuncoesItem("Pr.FK_PRODUTO_UNIDADE") +
           QStringLiteral("where NtIt.FK_NOTA_FISCAL = :ID and NtIt.TIPO = :TIPO\r"
                          "order by NtIt.SEQUENCIA, NtIt.ID");
}

// One row per instalment; the payment term repeats on each. Accounts that the note opened for
// another party are left out by the FK_CADASTRO condition.
QString PrintLayOutNotaFiscalSQL::Fatura()
{
    // A collection type outside 0 to 3 prints as its number, so a new type such as 7 shows "7" and
    // not a blank.
    return QStringLiteral(
        "select\r"
        "  Ct.FK_FATURA_PRAZO as FATURA_PRAZO_ID, FP.DESCRICAO as FATURA_PRAZO_DESCRICAO,\r"
        "  CP.DOCUMENTO as FATURA_DOCUMENTO, CP.VALOR_PARCELA as FATURA_VALOR,\r"
        "  case CP.COBRANCA_TIPO when 0 then 'Em Carteira' when 1 then 'Boleto' when 2 then 'Deposito' when 3 then 'Cartão'\r"
        "    else cast(CP.COBRANCA_TIPO as varchar(10)) end as FATURA_COBRANCA_TIPO,\r"
        "  CP.DATA_VENCIMENTO as FATURA_DATA_VENCIMENTO\r"
        "from CONTA Ct\r"
        "  inner join CONTA_PARCELA CP on CP.FK_CONTA = Ct.ID\r"
        "  inner join NOTA_FISCAL NT on NT.ID = Ct.FK_NOTA_FISCAL\r"
        "  left join FATURA_PRAZO FP on FP.ID = Ct.FK_FATURA_PRAZO\r"
        "where Ct.FK_NOTA_FISCAL = :ID and Ct.FK_CADASTRO = :FK_CADASTRO\r"
        "order by CP.DATA_VENCIMENTO, CP.ID");
}
