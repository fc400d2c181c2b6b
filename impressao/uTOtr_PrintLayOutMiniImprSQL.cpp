/*
 * Builds the SQL statements that feed the receipt: the order header, its items, its payments and
 * the smaller lists printed after them. The header is first written with cheap placeholders for
 * its costly columns, and PedidoCom swaps in the real expressions for those a layout prints, so
 * both forms offer the same column names. Those aliases are what the CAMPO of a layout item refers
 * to, so renaming one cuts off the layouts that use it. Several pieces come from statements shared
 * with other layouts, and the table aliases used here must match theirs.
 */
#include "impressao/uTOtr_PrintLayOutMiniImprSQL.h"

#include "impressao/uTOtr_PrintLayOutPedidoSQL.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"

namespace {

using PrintLayOutSQL::Endereco;

// The card brands a receipt names: the first 61 of the payment brands, by their code.
constexpr int kBandeirasRecibo = 61;

// Writes a case expression that turns a brand code into its name, the code being the position in
// the list. A code outside the list comes out as its number, 75 as '75', and a null column stays
// null. pColuna goes into the statement as text, so it must be a column name written in code.
QString BandeiraCartao(const char *pColuna)
{
    const QStringList &b = TMov_NotaFiscalPagamento::Bandeiras();
    QString s = QStringLiteral("case %1").arg(QString::fromLatin1(pColuna));
    // The second bound protects against a list shorter than the constant. A quote in a name is
    // doubled, D'Or becoming 'D''Or', because it would otherwise end the SQL literal.
    for (int i = 0; i < kBandeirasRecibo && i < b.size(); ++i)
        s += QStringLiteral(" when %1 then '%2'").arg(i).arg(QString(b.at(i)).replace(QLatin1Char('\''), QStringLiteral("''")));
    return s + QStringLiteral(" else cast(%1 as varchar(10)) end").arg(QString::fromLatin1(pColuna));
}

}  // namespace

// Each entry holds the field name, the real expression and the placeholder. The placeholder does
// two jobs: it is a valid column that keeps the alias available, and it is the exact text
// PedidoCom searches for. It must therefore be unique in the header statement, and must give the
// same alias as the expression.
const QList<PrintLayOutMiniImprSQL::TCampoOpcional> &PrintLayOutMiniImprSQL::CamposOpcionais()
{
    // PED_NRO_DIA counts the orders with an equal DATA_SAIDA_ENTRADA and a smaller ID, so of
    // orders 10, 12 and 15 the last gets 2 and the first 0. QUANTIDADE_ITENS counts item rows,
    // while TOTAL_QUANTIDADE adds up their quantities. CREDITO_CLIENTE is 0 for the customer named
    // in PARAMETROS; for others, entries of TIPO 0 add and the rest subtract, 100 and 30 giving
    // 70. In TOTAL_ABERTO an instalment of 100 with 2 of fine, 5 of discount and 50 paid leaves
    // 47.
    static const QList<TCampoOpcional> l = {
        {"PED_DATA_ULTIMA_COMPRA",
         "(select first 1 cast(P3.DATA_SAIDA_ENTRADA as date) from PEDIDO P3 where P3.FK_CADASTRO = PED.FK_CADASTRO and P3.ID <> PED.ID"
         " order by P3.DATA_SAIDA_ENTRADA desc) as PED_DATA_ULTIMA_COMPRA",
         "(null)PED_DATA_ULTIMA_COMPRA"},
        {"PED_NRO_DIA",
         "(select count(*) from PEDIDO P4 where P4.DATA_SAIDA_ENTRADA = PED.DATA_SAIDA_ENTRADA and P4.ID < PED.ID) as PED_NRO_DIA",
         "(null)PED_NRO_DIA"},
        {"QUANTIDADE_ITENS",
         "(select count(*) from PEDIDO_ITEM PI2 inner join PRODUTO P2 on P2.ID = PI2.FK_PRODUTO where PI2.FK_PEDIDO = PED.ID) as QUANTIDADE_ITENS",
         "(null)QUANTIDADE_ITENS"},
        {"TOTAL_APROX_IMPOSTOS",
         "(select IMP.TOTAL_VALOR_IMPOSTO from SP_GET_PEDIDO_CALCULO_IMPOSTO(PED.ID, CF.FK_PRODUTO_FISCAL_GRUPO) IMP) as TOTAL_APROX_IMPOSTOS",
         "(null)TOTAL_APROX_IMPOSTOS"},
        {"TOTAL_QUANTIDADE",
         "(select sum(PI5.QUANTIDADE) from PEDIDO_ITEM PI5 where PI5.FK_PEDIDO = PED.ID) as TOTAL_QUANTIDADE",
         "(null)TOTAL_QUANTIDADE"},
        {"CREDITO_CLIENTE",
         "case when PED.FK_CADASTRO = (select first 1 PRM.FK_CLIENTE from PARAMETROS PRM) then 0 else\r"
         "  coalesce((select sum(case when CC.TIPO = 0 then CC.VALOR else -CC.VALOR end) from CONTA_CREDITO CC where CC.FK_CADASTRO = :FK_CADASTRO and CC.ORIGEM = 0), 0)\r"
         "  + coalesce((select sum(case when CXC.ENTRADA_SAIDA = :SAIDA then CXC.VALOR else -CXC.VALOR end) from CAIXA_ITEM CXC\r"
         "      inner join PEDIDO PC on PC.ID = CXC.FK_PEDIDO inner join TIPO_PAGAMENTO TPC on TPC.ID = CXC.FK_TIPO_PAGAMENTO\r"
         "      where PC.FK_CADASTRO = :CADASTRO and PC.STATUS in (:StBaixado, :StFaturado) and TPC.TIPO = :TIPO), 0) end as CREDITO_CLIENTE",
         // The placeholder names the six parameters too: every run assigns them, with or without the column.
         "(cast(:FK_CADASTRO as integer) + cast(:CADASTRO as integer) + cast(:StBaixado as integer) + cast(:StFaturado as integer)"
         " + cast(:SAIDA as integer) + cast(:TIPO as integer)) as CREDITO_CLIENTE"},
        {"TABELA_PRECO",
         "(select first 1 TBP.ID || '-' || TBP.DESCRICAO from PEDIDO_ITEM PI8 inner join TABELA_PRECO TBP on TBP.ID = PI8.FK_TABELA_PRECO"
         " where PI8.FK_PEDIDO = PED.ID order by PI8.SEQUENCIA) as TABELA_PRECO",
         "(null)TABELA_PRECO"},
        {"PESO_LIQUIDO_TOTAL_PEDIDO",
         "(select sum(coalesce(P6.PESO_LIQUIDO, 0) * PI6.QUANTIDADE) from PEDIDO_ITEM PI6 inner join PRODUTO P6 on P6.ID = PI6.FK_PRODUTO"
         " where PI6.FK_PEDIDO = PED.ID) as PESO_LIQUIDO_TOTAL_PEDIDO",
         "(null) PESO_LIQUIDO_TOTAL_PEDIDO"},
        {"PESO_BRUTO_TOTAL_PEDIDO",
         "(select sum(coalesce(P7.PESO_BRUTO, 0) * PI7.QUANTIDADE) from PEDIDO_ITEM PI7 inner join PRODUTO P7 on P7.ID = PI7.FK_PRODUTO"
         " where PI7.FK_PEDIDO = PED.ID) as PESO_BRUTO_TOTAL_PEDIDO",
         "(null) PESO_BRUTO_TOTAL_PEDIDO"},
        {"TOTAL_ABERTO",
         "(select sum(coalesce(CPA.VALOR_PARCELA, 0) + coalesce(CPA.VALOR_MULTA, 0) + coalesce(CPA.VALOR_JUROS, 0) + coalesce(CPA.ACRESCIMO_FINANCEIRO, 0)\r"
         "      - coalesce(CPA.VALOR_DESCONTO, 0) - coalesce(CPA.TAXA_FINANCEIRA, 0) - coalesce(CPA.VALOR_PAGO, 0))\r"
         "      from CONTA CTA inner join CONTA_PARCELA CPA on CPA.FK_CONTA = CTA.ID where CTA.FK_CADASTRO = PED.FK_CADASTRO) as TOTAL_ABERTO",
         "(null)TOTAL_ABERTO"},
    };
    return l;
}

// Joins the select list from pieces, so each piece but the last column has to end in a comma, and
// the order of the calls is the order of the columns.
QString PrintLayOutMiniImprSQL::Pedido()
{
    // Takes the placeholder from the list instead of repeating it, so that PedidoCom finds the
    // very same text. A name missing from the list gives an empty string, which would leave a gap
    // between two commas and an invalid statement.
    const auto lMarcador = [](const char *pCampo) {
        for (const TCampoOpcional &c : CamposOpcionais())
            if (qstrcmp(c.Campo, pCampo) == 0)
                return QString::fromLatin1(c.Marcador);
        return QString();
    };
    // The customer's note is cut to its first 1000 characters, the size of the varchar it is cast
    // to, so a longer note does not overflow the cast.
    QString s = QStringLiteral(
        "select\r"
        "  PED.ID, PED.DATA_HORA_FECHAMENTO as DATA_FECHAMENTO, PED.DATA_HORA_ABERTURA as DATA_ABERTURA, TP.DESCRICAO as TIPO_PEDIDO,\r"
        "  CAD.ID as CAD_ID, CAD.RAZAO_SOCIAL as CAD_RAZAO_SOCIAL, CAD.FANTASIA as CAD_FANTASIA,\r"
        "  cast(CAD.DATA_CADASTRO as date) as CAD_DATA_CADASTRO, CAD.CNPJ_CPF as CAD_CNPJ_CPF, CAD.INSCRICAO_RG as CAD_IE_RG,\r"
        "  cast(substring(CAD.OBSERVACAO from 1 for 1000) as varchar(1000)) as CAD_OBS,\r"
        "  CE.OBSERVACAO as CAD_ENDERECO_OBS, CE.WHATSAPP as CAD_WHATSAPP,\r");
    // The same address columns are added three times, for the aliases CE, CEE and PEE; only the
    // prefix keeps their names apart.
    s += Endereco("CE", "CAD_", false);
    s += Endereco("CEE", "CAD_ENTREGA_");
    s += QStringLiteral("  CEE.WHATSAPP as CAD_ENTREGA_WHATSAPP,\r");
    s += Endereco("PEE", "PED_END_ENTREGA_");
    s += QStringLiteral(
        "  PEE.DESCRICAO as PED_END_ENTREGA_DESCRICAO,\r");
    s += PrintLayOutSQL::ColunasEmpresaETotais();
    s += QStringLiteral("  %1, %2, %3,\r").arg(lMarcador("PED_DATA_ULTIMA_COMPRA"), lMarcador("PED_NRO_DIA"), lMarcador("QUANTIDADE_ITENS"));
    // What remains to pay is null when the order has no PENC row. Otherwise a missing advance or
    // discount counts as 0: products of 500 with 100 advanced and 20 of discount leave 380.
    s += QStringLiteral(
        "  case when PENC.ID is null then null\r"
        "    else PED.TOTAL_PRODUTO - coalesce(PENC.VALOR_ADIANTAMENTO, 0) - coalesce(PENC.VALOR_DESCONTO, 0) end as ENCOMENDA_TOTAL_RESTANTE_PAGAR,\r"
        "  PENC.VALOR_DESCONTO as ENCOMENDA_TOTAL_DESCONTO,\r");
    s += PrintLayOutSQL::ColunasOrdemServico();
    s += QStringLiteral("  %1,\r").arg(lMarcador("TOTAL_APROX_IMPOSTOS"));
    // The guards avoid a division by zero. A total of 120 for 4 people gives 30 each, and with no
    // people recorded the whole total is shown. A discount of 10 on products of 200 gives 5
    // percent, and an order with no product total gives 0.
    s += QStringLiteral(
        "  PED.COVER_VALOR_UNIT as GOURMET_COVER_VALOR_UNIT, PED.COVER_QUANT as GOURMET_COVER_QUANTIDADE,\r"
        "  PED.COVER_VALOR_TOTAL as GOURMET_COVER_VALOR_TOTAL, PED.SERVICO_TAXA_PERCENTUAL as GOURMET_SERVICO_TAXA,\r"
        "  PED.SERVICO_TAXA_VALOR as GOURMET_SERVICO_VALOR, PED.ENTREGA_TAXA_VALOR as GOURMET_ENTREGA_VALOR,\r"
        "  PED.PESSOAS_NA_MESA as GOURMET_PESSOAS_NA_MESA,\r"
        "  case when coalesce(PED.PESSOAS_NA_MESA, 0) > 0 then PED.TOTAL_PEDIDO / PED.PESSOAS_NA_MESA else PED.TOTAL_PEDIDO end as TOTAL_POR_PESSOA,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_DESCONTO * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_DESCONTO,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_ACRESCIMO * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_ACRESCIMO,\r"
        "  case when PED.TOTAL_PRODUTO > 0 then PED.TOTAL_IPI * 100 / PED.TOTAL_PRODUTO else 0 end as TOTAL_PERCENTUAL_IPI,\r");
    s += QStringLiteral("  %1,\r").arg(lMarcador("TOTAL_QUANTIDADE"));
    s += QStringLiteral(
        "  TERM.COD_TERMINAL as TERMINAL_CODIGO, USU.NOME as USUARIO,\r"
        "  PIMP.ECF_MENSAGEM1 as MENSAGEM_1, PIMP.ECF_MENSAGEM2 as MENSAGEM_2, PIMP.ECF_MENSAGEM3 as MENSAGEM_3, PIMP.LOGO as LOGO_EMPRESA,\r");
    s += QStringLiteral("  %1, %2, %3,\r  %4,\r  %5,\r")
             .arg(lMarcador("PESO_LIQUIDO_TOTAL_PEDIDO"), lMarcador("PESO_BRUTO_TOTAL_PEDIDO"), lMarcador("TABELA_PRECO"),
                  lMarcador("CREDITO_CLIENTE"), lMarcador("TOTAL_ABERTO"));
    // The select list ends here, so the last column has no comma. FIDELIDADE_CREDITO is not one of
    // the optional columns and is summed on every run.
    s += QStringLiteral(
        "  (select sum(FID.SALDO) from FIDELIDADE_PONTOS FID where FID.FK_CADASTRO = PED.FK_CADASTRO) as FIDELIDADE_CREDITO,\r"
        "  PED.TOTAL_RTC_BASE, PED.TOTAL_CBS, PED.TOTAL_IBS_UF, PED.TOTAL_IBS_MUN, PED.TOTAL_ISEL\r");
    // Supplies the from clause and the joins behind the aliases used above; only PENC is joined in
    // this method.
    s += PrintLayOutSQL::JuncoesPedido();
    // The join picks the PEDIDO_ENCOMENDA row with the lowest ID, so an order with several of them
    // still yields a single header row.
    s += QStringLiteral(
        "  left join PEDIDO_ENCOMENDA PENC on PENC.ID = (select first 1 X.ID from PEDIDO_ENCOMENDA X where X.FK_PEDIDO_ENCOMENDA = PED.ID order by X.ID)\r"
        "where PED.ID = :PEDIDO");
    return s;
}

// Starts from the placeholders and replaces those whose field is in pCampos. Other names are
// ignored, since a layout also lists ordinary columns: with CAD_ID and TOTAL_QUANTIDADE only the
// second changes anything. Names are compared with their case, so a CAMPO written differently
// keeps its placeholder.
QString PrintLayOutMiniImprSQL::PedidoCom(const QList<QString> &pCampos)
{
    QString s = Pedido();
    for (const TCampoOpcional &c : CamposOpcionais())
        if (pCampos.contains(QString::fromLatin1(c.Campo)))
            s.replace(QString::fromLatin1(c.Marcador), QString::fromLatin1(c.Expressao), Qt::CaseSensitive);
    return s;
}

QString PrintLayOutMiniImprSQL::Itens()
{
    // The net value of an item is a shared expression, used twice below: as the line's total and,
    // divided by the quantity, as the net unit price.
    const QString lLiquido = PrintLayOutSQL::ItemLiquido();
    // A net value of 45 for a quantity of 3 gives a net unit price of 15, and a quantity of 0
    // gives 0 instead of a division error. With 12 pieces to a case, a quantity of 24 gives 2 in
    // QUANT_POR_CAIXA, and a product without that number gives 0. The supplier is the one with the
    // lowest PF.ID, and serial numbers are joined into one text, so neither multiplies the item
    // rows. The joins in %2 must end in white space because "where" follows directly. There is no
    // order by, so the text alone promises no row order.
    return QStringLiteral(
               "select\r"
               "  PIt.SEQUENCIA as ITEM_SEQUENCIA, PR.ID as PRODUTO_CODIGO, coalesce(IDS.DESCRICAO, PR.DESCRICAO) as PRODUTO_DESCRICAO,\r"
               "  PRCB.CODIGO_BARRA as PRODUTO_CODIGO_BARRA, UN.SIGLA as PRODUTO_UNIDADE,\r"
               "  PIt.VALOR_UNITARIO as PRODUTO_VALOR_UNITARIO, PIt.QUANTIDADE as ITEM_QUANTIDADE,\r"
               "  coalesce(PR.ITENS_CAIXA, 0) * PIt.QUANTIDADE as ITEM_TOTAL_EMBALAGEM,\r"
               "  PIt.FK_TABELA_PRECO as ITEM_TABELA_PRECO_ID, TBP.DESCRICAO as ITEM_TABELA_PRECO_DESC, PR.REFERENCIA as ITEM_REFERENCIA,\r"
               "  PIt.VALOR_DESCONTO as ITEM_VALOR_DESCONTO, PIt.VALOR_ACRESCIMO as ITEM_VALOR_ACRESCIMO, PIt.VALOR_IPI as ITEM_VALOR_IPI,\r"
               "  PIt.VALOR_UNITARIO * PIt.QUANTIDADE as ITEM_VALOR_TOTAL_BRUTO,\r"
               "  PIt.SUBS_TRIB_BASE as ITEM_SUBS_TRIB_BASE, PIt.SUBS_TRIB_VALOR as ITEM_SUBS_TRIB_VALOR,\r"
               "  PIt.FCP_BASE, PIt.FCP_VALOR, PIt.FCP_ALIQUOTA, PIt.FCP_ST_BASE, PIt.FCP_ST_VALOR, PIt.FCP_ST_ALIQUOTA,\r"
               "  cast(%1 as D_MONETARIO) as ITEM_VALOR_TOTAL_LIQUIDO,\r"
               "  cast(case when PIt.QUANTIDADE = 0 then 0 else %1 / PIt.QUANTIDADE end as D_MONETARIO) as PRODUTO_VALOR_UNITARIO_LIQUIDO,\r"
               "  PR.PESO_LIQUIDO as ITEM_PESO_LIQUIDO_UNITARIO, PR.PESO_BRUTO as ITEM_PESO_BRUTO_UNITARIO,\r"
               "  coalesce(PR.PESO_LIQUIDO, 0) * PIt.QUANTIDADE as ITEM_PESO_LIQUIDO, coalesce(PR.PESO_BRUTO, 0) * PIt.QUANTIDADE as ITEM_PESO_BRUTO,\r"
               "  cast(substring(PIt.OBSERVACAO from 1 for 1000) as varchar(1000)) as OBSERVACAO_PEDIDO_ITEM,\r"
               "  MRC.DESCRICAO as ITEM_PRODUTO_MARCA, TAM.TAMANHO, COR.DESCRICAO as ITEM_PRODUTO_COR, ESP.DESCRICAO as ITEM_PRODUTO_ESPECIFICACAO,\r"
               "  PE.LOCAL_ESTOQUE as ITEM_LOCALIZACAO,\r"
               "  case when coalesce(PR.ITENS_CAIXA, 0) > 0 then PIt.QUANTIDADE / PR.ITENS_CAIXA else 0 end as QUANT_POR_CAIXA,\r"
               "  (select first 1 FRN.RAZAO_SOCIAL from PRODUTO_FORNECEDOR PF inner join CADASTRO FRN on FRN.ID = PF.FK_FORNECEDOR\r"
               "      where PF.FK_PRODUTO = PR.ID order by PF.ID) as FORNECEDOR,\r"
               "  (select list(NS.NRO_SERIE, ', ') from PEDIDO_ITEM_GARANTIA GAR inner join PRODUTO_NRO_SERIE NS on NS.ID = GAR.FK_PRODUTO_NRO_SERIE\r"
               "      where GAR.FK_PEDIDO_ITEM = PIt.ID) as PEDIDO_ITEM_NRO_SERIE,\r"
               "  PIt.RTC_BASE as ITEM_VALOR_RTC_BASE, PIt.CBS_VALOR as ITEM_VALOR_CBS, PIt.IBS_UF_VALOR as ITEM_VALOR_IBS_UF,\r"
               "  PIt.IBS_MUN_VALOR as ITEM_VALOR_IBS_MUN, PIt.ISEL_VALOR as ITEM_VALOR_ISEL\r"
               "%2"
               "where PIt.FK_PEDIDO = :PEDIDO")
        .arg(lLiquido, PrintLayOutSQL::JuncoesItens());
}

// The payment type's ID is padded to two digits, 3 becoming '03 -  ' before the description and 12
// staying '12 -  '. The card tables are left joined, so a payment without a card keeps its row
// with the card columns null. ENTRADA_SAIDA and TIPO narrow the entries and have to be assigned
// before opening.
QString PrintLayOutMiniImprSQL::Pagamentos()
{
    return QStringLiteral(
               "select\r"
               "  case when TP.ID < 10 then '0' || TP.ID else '' || TP.ID end || ' -  ' || TP.DESCRICAO as PAGAMENTO_DESCRICAO,\r"
               "  CX.VALOR as PAGAMENTO_VALOR, CR.DESCRICAO as CARTAO_DESCRICAO,\r"
               "  %1 as CARTAO_BANDEIRA,\r"
               "  FP.DESCRICAO as CARTAO_FATURA_PRAZO\r"
               "from CAIXA_ITEM CX\r"
               "  inner join TIPO_PAGAMENTO TP on TP.ID = CX.FK_TIPO_PAGAMENTO\r"
               "  left join CARTAO CR on CR.ID = CX.FK_CARTAO\r"
               "  left join FATURA_PRAZO FP on FP.ID = CR.FK_FATURA_PRAZO\r"
               "where CX.FK_PEDIDO = :PEDIDO and CX.ENTRADA_SAIDA = :ENTRADA_SAIDA and CX.TIPO_PAGAMENTO = :TIPO\r"
               "order by CX.ID")
        .arg(BandeiraCartao("CR.BANDEIRA"));
}

// These statements are the order layout's own, so a change made there also reaches the receipt.
QString PrintLayOutMiniImprSQL::Fatura() { return PrintLayOutPedidoSQL::Fatura(); }
QString PrintLayOutMiniImprSQL::Cheques() { return PrintLayOutPedidoSQL::Cheques(); }
QString PrintLayOutMiniImprSQL::PreBaixa() { return PrintLayOutPedidoSQL::PreBaixa(); }
// The statement for the change is the order layout's Pagamentos, not the method of that name
// above; ImprimirTotaisPagamentos hands it to the base class.
QString PrintLayOutMiniImprSQL::Troco() { return PrintLayOutPedidoSQL::Pagamentos(); }

// Passes two extra columns to the shared statement. Both end in a comma, so they have to be placed
// ahead of further columns, and they count on CP being its alias for CONTA_PARCELA.
QString PrintLayOutMiniImprSQL::Convenio()
{
    // Codes 0 to 3 are given names and any other appears as its number. The instalment number is
    // one more than the count of smaller IDs in the same account: with IDs 101, 105 and 109,
    // instalment 105 is number 2.
    return PrintLayOutSQL::Convenio(QStringLiteral(
        "  case CP.COBRANCA_TIPO when 0 then 'Em Carteira' when 1 then 'Boleto' when 2 then 'Deposito' when 3 then 'Cartão'\r"
        "    else cast(CP.COBRANCA_TIPO as varchar(10)) end as CONVENIO_COBRANCA_TIPO,\r"
        // Numbered by the account's instalment ids, whatever their due dates.
        "  1 + (select count(*) from CONTA_PARCELA CPX where CPX.FK_CONTA = CP.FK_CONTA and CPX.ID < CP.ID) as CONVENIO_PARC_NRO,\r"));
}

// Finds the vouchers through the order item that acquired them. An order without vouchers returns
// no rows, and ImprimirPar then leaves out sections 57 and 58 together.
QString PrintLayOutMiniImprSQL::ValePresente()
{
    return QStringLiteral(
        "select VP.CODIGO as CODIGO_VALE_PRESENTE, VP.DATA_VALIDADE as VALIDADE_VALE_PRESENTE\r"
        "from VALE_PRESENTE_ITEM VP\r"
        "  inner join PEDIDO_ITEM PIA on PIA.ID = VP.FK_PED_IT_AQUISICAO\r"
        "where PIA.FK_PEDIDO = :PEDIDO\r"
        "order by VP.ID");
}
