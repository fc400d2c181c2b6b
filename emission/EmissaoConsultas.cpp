/*
 * Holds the Firebird SQL that reads an invoice and everything printed or transmitted with it. Each
 * function returns fixed text and runs nothing; values reach the database only through the named
 * parameters. Most statements are keyed by the invoice, and the detail ones by the ID of a row
 * that NotaFiscalItem returns, with ItensComDetalhe telling in one reading which items have
 * details at all. Column aliases are part of the contract, since fields are looked up by name:
 * renaming one here means changing its readers too. The carriage returns are only line breaks to
 * the SQL parser.
 */
#include "emission/EmissaoConsultas.h"

#include <QStringList>

namespace EmissaoConsultas {

// The state comes from the address and falls back to the municipality's. CODIGO_UF is the
// municipality code without its last five digits: with an integer column, 3550308 / 100000 gives
// 35, because integer division drops the rest. The left joins keep the company's row when address,
// parameters or fiscal data are absent, leaving those columns null. They also count on one main
// address and one parameter row per company, as a second of either would double the result.
QString Empresa()
{
    return QStringLiteral(
        "select C.ID, C.CNPJ_CPF, C.INSCRICAO_RG, C.RAZAO_SOCIAL, C.FANTASIA, C.INSCRICAO_MUNICIPAL,\r"
        "  E.CEP, E.TIPO, E.LOGRADOURO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, coalesce(E.UF, M.SIGLA_UF) UF,\r"
        "  E.FONE_PREFERENCIAL, E.FONE, E.FONE_OUTRO, E.CELULAR, E.FAX,\r"
        "  M.CODIGO_MUNICIPIO, M.MUNICIPIO, cast(M.CODIGO_MUNICIPIO / 100000 as integer) CODIGO_UF,\r"
        "  F.CRT, F.FK_CONTABILISTA, Cn.CODIGO LKP_CNAE,\r"
        "  P.NFE_FORMATO_IMPRESSAO_DANFE, P.NFE_DIRETORIO_LOGO_EMPRESA, P.NFE_DIRETORIO_REPOSITORIO, P.NFE_AMBIENTE,\r"
        "  P.NFE_CODIGO_CSRT, P.NFSE_REGIME_ESPECIAL\r"
        "from CADASTRO C\r"
        "left join CADASTRO_ENDERECO E on (E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0)\r"
        "left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
        "left join PARAMETROS_IMPRESSO P on (P.FK_EMPRESA = C.ID)\r"
        "left join CADASTRO_FISCAL F on (F.FK_CADASTRO = C.ID)\r"
        "left join CNAE Cn on (Cn.ID = F.FK_CNAE)\r"
        "where C.ID = :EmpresaId");
}

// The header totals the database keeps on the invoice; an invoice without items carries the
// import tab's PIS, COFINS and import tax instead, as typed.
QString NotaFiscal()
{
    // The cross join is harmless because an aggregate without "group by" gives exactly one row,
    // even for an invoice with no items, where QTD_ITENS is 0 and the iif choices turn to the
    // import columns. Each part of OUTRAS_DESPESAS_ACESSORIAS is cast to cents before the
    // addition, so two parts of 0.006 make 0.02 and not 0.01; coalesce keeps one null part from
    // making the whole sum null. SISCOMEX comes from the import row, the other parts from the
    // invoice. NotaId appears twice and both places need the same value.
    return QStringLiteral(
        "select N.*, O.IMPORTACAO_DOCUMENTO, O.DATA_DI, O.DESEMBARACO_LOCAL, O.DESEMBARACO_DATA, O.DESEMBARACO_UF,\r"
        "  O.TIPO_IMPORTACAO, O.VIA_TRANSPORTE, O.FK_CADASTRO_ADQUIRENTE, O.EMBARQUE_LOCAL, O.EMBARQUE_UF,\r"
        "  iif(Q.QTD_ITENS > 0, N.TOTAL_PIS, O.PIS_PASEP) PIS_PASEP, iif(Q.QTD_ITENS > 0, N.TOTAL_COFINS, O.COFINS) COFINS,\r"
        "  iif(Q.QTD_ITENS > 0, N.TOTAL_II, O.IMPORTACAO_IMPOSTO) IMPORTACAO_IMPOSTO,\r"
        "  (cast(coalesce(N.TOTAL_ACRESCIMO, 0) as numeric(15,2)) + cast(coalesce(O.SISCOMEX, 0) as numeric(15,2))\r"
        "   + cast(coalesce(N.TOTAL_OUTRAS_MARINHA_MERCANTE, 0) as numeric(15,2))\r"
        "   + cast(coalesce(N.TOTAL_OUTRAS_ANTIDUMPING, 0) as numeric(15,2))\r"
        "   + cast(coalesce(N.TOTAL_OUTRAS_IPI, 0) as numeric(15,2)) + cast(coalesce(N.TOTAL_OUTRAS_ST, 0) as numeric(15,2)))\r"
        "    OUTRAS_DESPESAS_ACESSORIAS,\r"
        "  (coalesce(N.TOTAL_IBS_UF, 0) + coalesce(N.TOTAL_IBS_MUN, 0)) TOTAL_IBS, Q.TOTAL_RTC,\r"
        "  Cf.CFOP, Tp.NFE_DATA_SAIDA_IMPRIME, Tp.TIPO LKP_TIPO_PEDIDO_TIPO, Tp.DESCRICAO LKP_TIPO_PEDIDO,\r"
        "  Tp.ESTOQUE_ENTRADA_SAIDA LKP_TpPed_EntradaSaida\r"
        "from NOTA_FISCAL N\r"
        "cross join (select count(*) QTD_ITENS, coalesce(sum(It.TOTAL_ITEM_RTC), 0) TOTAL_RTC from NOTA_FISCAL_ITEM It\r"
        "  where It.FK_NOTA_FISCAL = :NotaId) Q\r"
        "left join NOTA_FISCAL_OUTRO_IMPOSTO O on (O.FK_NOTA_FISCAL = N.ID)\r"
        "left join CFOP Cf on (Cf.ID = N.FK_CFOP)\r"
        "left join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
        "where N.ID = :NotaId");
}

// One row per item. Classification and CEST are the item's own when set and the product's
// otherwise; the description likewise prefers the item's text, and an item without a unit gets
// 'UN'. The extra charges are rounded part by part as in NotaFiscal, but here all parts, SISCOMEX
// included, come from the item. TOTAL_BRUTO is the plain product of quantity and unit price, with
// no rounding applied. An item may have several import rows, so the join takes only the one with
// the lowest ID; joining them all would repeat the item.
QString NotaFiscalItem()
{
    return QStringLiteral(
        "select I.*,\r"
        "  (cast(coalesce(I.ACRESCIMO_VALOR, 0) as numeric(15,2)) + cast(coalesce(I.SISCOMEX_VALOR, 0) as numeric(15,2))\r"
        "   + cast(coalesce(I.OUTRAS_MARINHA_MERCANTE_VALOR, 0) as numeric(15,2))\r"
        "   + cast(coalesce(I.OUTRAS_ANTIDUMPING_VALOR, 0) as numeric(15,2))\r"
        "   + cast(coalesce(I.OUTRAS_IPI_VALOR, 0) as numeric(15,2)) + cast(coalesce(I.OUTRAS_ST_VALOR, 0) as numeric(15,2)))\r"
        "    OUTRAS_DESPESAS_ACESSORIAS,\r"
        "  Pr.TIPO LKP_PRODUTO_TIPO, Cb.CODIGO_BARRA PrCodBr_CodigoBarra, Cb.STATUS PrCodBr_CodigoBarraStatus,\r"
        "  Pr.REFERENCIA LKP_PR_REFERENCIA, Pr.ID LKP_PR_ID, (I.QUANTIDADE * I.VALOR_UNITARIO) TOTAL_BRUTO,\r"
        "  coalesce(D.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO_DESCRICAO, coalesce(U.SIGLA, 'UN') LKP_UNIDADE_SIGLA,\r"
        "  St.CODIGO LKP_SITUACAO_TRIB, Cf.CFOP, Cl.CLASSIFICACAO LKP_CLASSIFICACAO,\r"
        "  Im.ID IMP_ID, Im.NRO_SEQUENCIA IMP_SEQUENCIA, Im.NRO_ADICAO IMP_ADICAO, Im.VALOR_ADUANEIRO IMP_VlAdua,\r"
        "  Enq.CODIGO IPI_CODIGO, Ce.CODIGO CEST_CODIGO, Ut.SIGLA LKP_UNIDADE_TRIB\r"
        "from NOTA_FISCAL_ITEM I\r"
        "left join PRODUTO Pr on (Pr.ID = I.FK_PRODUTO)\r"
        "left join PRODUTO_CODIGO_BARRA Cb on (Cb.ID = I.FK_CODIGO_BARRA)\r"
        "left join ITEM_DESCRICAO D on (D.ID = I.FK_ITEM_DESCRICAO)\r"
        "left join PRODUTO_UNIDADE U on (U.ID = I.FK_PRODUTO_UNIDADE)\r"
        "left join SITUACAO_TRIB St on (St.ID = I.FK_SITUACAO_TRIB)\r"
        "left join CFOP Cf on (Cf.ID = I.FK_CFOP)\r"
        "left join CLASSIFICACAO_FISCAL Cl on (Cl.ID = coalesce(I.FK_CLASSIFICACAO_FISCAL, Pr.FK_CLASSIFICACAO_FISCAL))\r"
        "left join CODIGO_ENQUADRAMENTO_IPI Enq on (Enq.ID = I.FK_CODIGO_ENQUADRAMENTO_IPI)\r"
        "left join CEST Ce on (Ce.ID = coalesce(I.FK_CEST, Pr.FK_CEST))\r"
        "left join PRODUTO_UNIDADE Ut on (Ut.ID = I.FK_UNIDADE_TRIB)\r"
        "left join NOTA_FISCAL_ITEM_IMPORTACAO Im on (Im.ID = (select min(X.ID) from NOTA_FISCAL_ITEM_IMPORTACAO X\r"
        "  where X.FK_NOTA_FISCAL_ITEM = I.ID))\r"
        "where I.FK_NOTA_FISCAL = :NotaId\r"
        "order by I.SEQUENCIA, I.ID");
}

// The address type is tested in the join and not in the where clause, so a party without a main
// address still comes back, with null address columns. Moved to the where clause, the test would
// drop that party altogether. The country hangs on the address too, and is null without one.
QString Cadastro()
{
    return QStringLiteral(
        "select C.ID, C.CNPJ_CPF, C.RAZAO_SOCIAL, C.FISICA_JURIDICA, C.CHK_PRODUTOR_RURAL, C.CONTRIBUINTE_ICMS,\r"
        "  C.INSCRICAO_RG, C.INSCRICAO_MUNICIPAL, C.DOCUMENTO_ESTRANGEIRO, C.INSCRICAO_SUFRAMA, C.E_MAIL,\r"
        "  E.CEP, E.TIPO, E.LOGRADOURO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, coalesce(E.UF, M.SIGLA_UF) UF,\r"
        "  M.CODIGO_MUNICIPIO, M.MUNICIPIO, E.FONE_PREFERENCIAL, E.FONE, E.FONE_OUTRO, E.CELULAR, E.FAX,\r"
        "  Pa.CODIGO Paises_Codigo, Pa.DESCRICAO Paises_DESCRICAO\r"
        "from CADASTRO C\r"
        "left join CADASTRO_ENDERECO E on (E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0)\r"
        "left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
        "left join PAISES Pa on (Pa.ID = E.FK_PAISES)\r"
        "where C.ID = :CadastroId");
}

// City and state fall back in opposite directions: the city prefers the municipality table and
// then the name typed in the address, while the state prefers the address and then the
// municipality.
QString Transportadora()
{
    return QStringLiteral(
        "select C.ID, C.CNPJ_CPF, C.INSCRICAO_RG, C.RAZAO_SOCIAL, E.TIPO, E.LOGRADOURO, E.NUMERO, E.COMPLEMENTO,\r"
        "  E.BAIRRO, coalesce(M.MUNICIPIO, E.CIDADE) CIDADE, coalesce(E.UF, M.SIGLA_UF) UF\r"
        "from CADASTRO C\r"
        "left join CADASTRO_ENDERECO E on (E.FK_CADASTRO = C.ID and E.TIPO_ENDERECO = 0)\r"
        "left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
        "where C.ID = :TransportadoraId");
}

// One row per instalment, with the total and the document list of all matching accounts repeated
// on each. Accounts of 100.00 and 50.00 with documents A and B give 150.00 and both documents on
// every row, so Cta_TOTAL_NOMINAL must be read once and not added up. The invoice, customer and
// ORIGEM tests stand in three places and have to stay alike, or the total would cover other
// accounts than the instalments. A null ORIGEM counts as 0.
QString CtaReceber()
{
    return QStringLiteral(
        "select P.ID, P.DATA_VENCIMENTO, P.VALOR_PARCELA,\r"
        "  (select sum(C2.TOTAL_NOMINAL) from CONTA C2 where C2.FK_NOTA_FISCAL = :NotaId and C2.FK_CADASTRO = :ID_CLIENTE\r"
        "     and coalesce(C2.ORIGEM, 0) = 0) Cta_TOTAL_NOMINAL,\r"
        "  (select list(C3.DOCUMENTO, ' / ') from CONTA C3 where C3.FK_NOTA_FISCAL = :NotaId\r"
        "     and C3.FK_CADASTRO = :ID_CLIENTE and coalesce(C3.ORIGEM, 0) = 0) Cta_DOCUMENTO\r"
        "from CONTA_PARCELA P\r"
        "inner join CONTA C on (C.ID = P.FK_CONTA)\r"
        "where C.FK_NOTA_FISCAL = :NotaId and C.FK_CADASTRO = :ID_CLIENTE and coalesce(C.ORIGEM, 0) = 0\r"
        "order by P.DATA_VENCIMENTO, P.ID");
}

// Layout 4.00: the order's till entries paid in (ENTRADA_SAIDA 0), with their terminal, PIX
// account and card, and the change paid out (ENTRADA_SAIDA 1).
QString Pagamentos400()
{
    // Troco is the change of the whole order, repeated on every row: 50.00 and 35.00 paid in with
    // 5.00 change give two rows that both say 5.00, so it counts once per invoice. It is 0, not
    // null, when no change was paid out. The card's TIPO test sits in the join, so a payment with
    // another kind of card stays in the list with empty card columns. The payment type is an inner
    // join, and an entry without one is left out. TXID_PIX holds the end-to-end id when there is
    // one.
    return QStringLiteral(
        "select N.ID NOTA_ID, Tp.TIPO, Tp.DESCRICAO, Ct.ID CARTAO_ID, Ct.BANDEIRA CARTAO_BANDEIRA,\r"
        "  Ct.FK_CADASTRO_CREDENCIADORA CARTAO_CREDENCIADORA_ID, Cr.CNPJ_CPF CARTAO_CREDENCIADORA_CNPJ, I.VALOR,\r"
        "  coalesce(I.E2E_PIX, I.TXID_PIX) TXID_PIX, Ter.COD_TERMINAL TERMINAL, Bc.CNPJ PIX_INT_CNPJ,\r"
        "  PixCad.CNPJ_CPF PIX_RECEB_CNPJ,\r"
        "  (select coalesce(sum(T.VALOR), 0) from CAIXA_ITEM T where T.FK_PEDIDO = I.FK_PEDIDO and T.ENTRADA_SAIDA = 1)\r"
        "    Troco\r"
        "from CAIXA_ITEM I\r"
        "inner join PEDIDO Ped on (Ped.ID = I.FK_PEDIDO)\r"
        "inner join NOTA_FISCAL N on (N.FK_PEDIDO = Ped.ID and N.ID = :NotaId)\r"
        "inner join TIPO_PAGAMENTO Tp on (Tp.ID = I.FK_TIPO_PAGAMENTO)\r"
        "left join CAIXA Cx on (Cx.ID = I.FK_CAIXA)\r"
        "left join TERMINAL Ter on (Ter.ID = Cx.FK_TERMINAL)\r"
        "left join SYS_CONFIG_PIX Pix on (Pix.ID = I.FK_SYS_CONFIG_PIX)\r"
        "left join BANCO Bc on (Bc.ID = Pix.FK_BANCO)\r"
        "left join CONTA_CORRENTE Cc on (Cc.ID = Pix.FK_CONTA_CORRENTE)\r"
        "left join CADASTRO PixCad on (PixCad.ID = Cc.FK_EMPRESA)\r"
        "left join CARTAO Ct on (Ct.ID = I.FK_CARTAO and Ct.TIPO = 0)\r"
        "left join CADASTRO Cr on (Cr.ID = Ct.FK_CADASTRO_CREDENCIADORA)\r"
        "where I.ENTRADA_SAIDA = 0\r"
        "order by I.ID");
}

QString NotaFiscalPagamento()
{
    return QStringLiteral("select P.* from NOTA_FISCAL_PAGAMENTO P where P.FK_NOTA_FISCAL = :NotaId order by P.ID");
}

// The issuer of a referenced invoice is the company for an own one and the party for one
// issued by others.
QString Referenciadas()
{
    // The lot row links this invoice (ORIGEM) to the one it refers to (DESTINO), and D is the
    // latter. CHAVE_ACESSO is taken from its newest XML row of the listed types and is null when
    // there is none. A null EMISSAO_TIPO counts as 0, which makes the company the issuer. Key and
    // state are subqueries limited to one row, so several XML rows or addresses cannot repeat a
    // reference.
    return QStringLiteral(
        "select D.ID, D.NRO_NOTA, D.SERIE, D.DATA_EMISSAO, D.MODELO_DOC_FISCAL,\r"
        "  (select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = D.ID\r"
        "     and X.XML_TIPO in (0, 12, 3, 14) order by X.ID desc) CHAVE_ACESSO,\r"
        "  Pd.ECF_COO, Ecf.NUMERO_CAIXA, Tp.TIPO LKP_TIPO_PEDIDO, Emp.CNPJ_CPF EMPRESA_CNPJ,\r"
        "  (select first 1 coalesce(EE.UF, M.SIGLA_UF) from CADASTRO_ENDERECO EE\r"
        "     left join UF_MUNICIPIO_IBGE M on (M.ID = EE.FK_UF_MUNICIPIO_IBGE)\r"
        "     where EE.FK_CADASTRO = Emp.ID and EE.TIPO_ENDERECO = 0 order by EE.ID) EMPRESA_UF\r"
        "from NOTA_FISCAL_LOTE L\r"
        "inner join NOTA_FISCAL D on (D.ID = L.FK_NOTA_FISCAL_DESTINO)\r"
        "left join TIPO_PEDIDO Tp on (Tp.ID = D.FK_TIPO_PEDIDO)\r"
        "left join CADASTRO Emp on (Emp.ID = iif(coalesce(D.EMISSAO_TIPO, 0) = 1, D.FK_CADASTRO, D.FK_EMPRESA))\r"
        "left join ECF_EQUIPAMENTO Ecf on (Ecf.ID = D.FK_ECF_EQUIPAMENTO)\r"
        "left join PEDIDO Pd on (Pd.ID = D.FK_PEDIDO)\r"
        "where L.FK_NOTA_FISCAL_ORIGEM = :NotaId\r"
        "order by L.ID");
}

// The columns of the address row itself come through A.*, while the codes and names of
// municipality and country are looked up and are null when not linked. No row means the invoice
// has no address of that type.
QString Endereco()
{
    return QStringLiteral(
        "select A.*, M.CODIGO_MUNICIPIO LKP_MUNICIPIO_CODIGO, M.MUNICIPIO LKP_MUNICIPIO, Pa.CODIGO LKP_PAIS_CODIGO,\r"
        "  Pa.DESCRICAO LKP_PAIS\r"
        "from NOTA_FISCAL_ENDERECO A\r"
        "left join UF_MUNICIPIO_IBGE M on (M.ID = A.FK_UF_MUNICIPIO_IBGE)\r"
        "left join PAISES Pa on (Pa.ID = A.FK_PAISES)\r"
        "where A.FK_NOTA_FISCAL = :NotaId and A.TIPO_ENDERECO = :Tipo\r"
        "order by A.ID");
}

QString ObsCont()
{
    return QStringLiteral(
        "select O.XCAMPO, O.XTEXTO from NOTA_FISCAL_OBS_CONT O where O.FK_NOTA_FISCAL = :NotaId order by O.ID");
}

QString Armamento()
{
    return QStringLiteral(
        "select A.TIPO_ARMA, A.NRO_SERIE_ARMA, A.NRO_SERIE_CANO, A.DESCRICAO from NOTA_FISCAL_ITEM_ARMAMENTOS A\r"
        "where A.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM order by A.ID");
}

QString Veiculo()
{
    return QStringLiteral(
        "select V.* from NOTA_FISCAL_ITEM_VEICULO V where V.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM order by V.ID");
}

// UF_CLIENTE is found by going from the fuel row to its item, the invoice and the party's main
// address, the lowest ID winning if there are several. Without such an address it is null, and the
// fuel row still comes back.
QString Combustivel()
{
    return QStringLiteral(
        "select C.*, Anp.CODIGO,\r"
        "  (select first 1 coalesce(E.UF, M.SIGLA_UF) from NOTA_FISCAL_ITEM I\r"
        "     inner join NOTA_FISCAL N on (N.ID = I.FK_NOTA_FISCAL)\r"
        "     inner join CADASTRO_ENDERECO E on (E.FK_CADASTRO = N.FK_CADASTRO and E.TIPO_ENDERECO = 0)\r"
        "     left join UF_MUNICIPIO_IBGE M on (M.ID = E.FK_UF_MUNICIPIO_IBGE)\r"
        "     where I.ID = C.FK_NOTA_FISCAL_ITEM order by E.ID) UF_CLIENTE\r"
        "from NOTA_FISCAL_ITEM_COMBUSTIVEL C\r"
        "left join COMBUSTIVEL_TABELA_ANP Anp on (Anp.ID = C.FK_COMBUSTIVEL_TABELA_ANP)\r"
        "where C.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM order by C.ID");
}

// One row per medicine lot of the item; the values that are needed once per item come from
// MedicamentoMaximos.
QString Medicamento()
{
    return QStringLiteral(
        "select M.FK_NOTA_FISCAL_ITEM, M.NUMERO_LOTE, M.QUANTIDADE_LOTE, M.DATA_FABRICACAO, M.DATA_VALIDADE\r"
        "from NOTA_FISCAL_ITEM_MEDICAMENTO M where M.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM order by M.ID");
}

// Always gives one row, with all columns null when the item has no medicine rows, so an empty
// result cannot serve as the test for medicines. Each maximum is taken on its own: lots with price
// 10 and TIPO 1, and price 12 and TIPO 0, give 12 and 1, a pair that no single lot has.
QString MedicamentoMaximos()
{
    return QStringLiteral(
        "select max(M.ANVISA_CODIGO) ANVISA_CODIGO, max(M.PRECO_MAXIMO) PRECO_MAXIMO, max(M.TIPO) TIPO,\r"
        "  max(M.MOTIVO_INSENTO) MOTIVO_INSENTO\r"
        "from NOTA_FISCAL_ITEM_MEDICAMENTO M where M.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM");
}

QString PapelImune()
{
    return QStringLiteral(
        "select P.NRO_RECOPI from NOTA_FISCAL_ITEM_PAPELIMUNE P where P.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM\r"
        "order by P.ID");
}

QString Exportacao()
{
    return QStringLiteral(
        "select E.NDRAW, E.NRE, E.CHNFE, E.QEXPORT from NOTA_FISCAL_ITEM_EXPORTACAO E\r"
        "where E.FK_NOTA_FISCAL_ITEM = :FK_NOTA_FISCAL_ITEM order by E.ID");
}

QString DadosTef()
{
    return QStringLiteral(
        "select T.FK_PEDIDO, T.NSU, T.BANDEIRA, T.TIPO_CARTAO, T.NRO_DOCUMENTO, T.CNPJ_CREDENCIADORA, T.CODIGO_AUTORIZACAO,\r"
        "  T.VALOR, T.CDig_QRCode, T.CDig_IdCarteiraDigital, T.CDig_NomeCarteiraDigital, T.CDig_CodigoPSP,\r"
        "  T.CDig_EndToEndID\r"
        "from CONTA_TEF T\r"
        "inner join NOTA_FISCAL N on (N.FK_PEDIDO = T.FK_PEDIDO and N.ID = :NotaId)\r"
        "where T.VALOR = :VALOR\r"
        "order by T.ID");
}

// The items of the invoice that have rows in a detail table, with the table's number (1
// medicines, 2 fuel, 3 vehicle, 4 weapons, 5 immune paper, 6 export), in one reading.
QString ItensComDetalhe()
{
    QStringList l;
    // The position in this array is the detail number, starting at 1, so moving a name renumbers
    // the details for whoever reads DETALHE. A new table belongs at the end, with the loop limit
    // below raised to match.
    const char *kTabelas[] = {"NOTA_FISCAL_ITEM_MEDICAMENTO", "NOTA_FISCAL_ITEM_COMBUSTIVEL", "NOTA_FISCAL_ITEM_VEICULO",
                              "NOTA_FISCAL_ITEM_ARMAMENTOS", "NOTA_FISCAL_ITEM_PAPELIMUNE", "NOTA_FISCAL_ITEM_EXPORTACAO"};
    // For i = 1 this writes "2 DETALHE from NOTA_FISCAL_ITEM_COMBUSTIVEL". The distinct reduces an
    // item with three fuel rows to one row, and the join to the items limits the result to this
    // invoice.
    for (int i = 0; i < 6; ++i)
        l << QStringLiteral("select distinct X.FK_NOTA_FISCAL_ITEM ITEM, %1 DETALHE from %2 X inner join NOTA_FISCAL_ITEM I "
                            "on (I.ID = X.FK_NOTA_FISCAL_ITEM) where I.FK_NOTA_FISCAL = :NotaId")
                 .arg(i + 1)
                 .arg(QLatin1String(kTabelas[i]));
    // The branches can't share a row, as their DETALHE differs, so "union all" spares the database
    // a search for duplicates. An item with details in two tables appears twice, once per number.
    // NotaId occurs in all six branches.
    return l.join(QStringLiteral("\runion all\r"));
}

// Returns every barcode of the product whatever its status, in no set order; the status column is
// there to tell them apart.
QString CodigoBarras()
{
    // The statement text the search is given, lines joined by a carriage return.
    return QStringLiteral("select FK_PRODUTO, (CODIGO_BARRA) LKP_COD_BARRAS, (STATUS) LKP_STATUS\r"
                          "from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :ID_PRODUTO");
}

// Uses the same order and the same fallback to the product as NotaFiscalItem, so both agree on
// which item is first and how it is classified. If that item has no classification the value is
// null; the next item is not tried.
QString ClassificacaoPrimeiroItem()
{
    return QStringLiteral(
        "select first 1 Cl.CLASSIFICACAO from NOTA_FISCAL_ITEM I\r"
        "left join PRODUTO P on (P.ID = I.FK_PRODUTO)\r"
        "left join CLASSIFICACAO_FISCAL Cl on (Cl.ID = coalesce(I.FK_CLASSIFICACAO_FISCAL, P.FK_CLASSIFICACAO_FISCAL))\r"
        "where I.FK_NOTA_FISCAL = :NotaId order by I.SEQUENCIA, I.ID");
}

// The inner join makes this stricter than Cadastro: a party without a main address gives no row at
// all. The state is the address's own, with no fallback to the municipality.
QString Adquirente()
{
    return QStringLiteral(
        "select first 1 c.CNPJ_CPF, CEnd.UF from CADASTRO c inner join CADASTRO_ENDERECO CEnd on\r"
        "(CEnd.FK_CADASTRO = C.ID and CEnd.TIPO_ENDERECO = 0) where c.ID = :ID");
}

// No row means the company has no substitute registration in that state; among several, the one
// with the lowest ID is taken.
QString SubstitutoUF()
{
    return QStringLiteral(
        "select first 1 S.INSCRICAO_ESTADUAL from CADASTRO_EMPRESA_SUBSTITUTO S where S.FK_EMPRESA = :EmpresaId\r"
        "and S.UF = :UF order by S.ID");
}

// Reads the quantity from the referenced invoice, following the same lot link as Referenciadas. It
// is one line's quantity and not a sum: with the product on lines of 3 and 5, the result is 3,
// from the first linked invoice and its lowest SEQUENCIA.
QString QuantidadeDevolvida()
{
    return QStringLiteral(
        "select first 1 i.QUANTIDADE from NOTA_FISCAL_ITEM i inner join NOTA_FISCAL_LOTE Lt on\r"
        "(lt.FK_NOTA_FISCAL_DESTINO = i.FK_NOTA_FISCAL) where lt.FK_NOTA_FISCAL_ORIGEM = :NotaId\r"
        "and i.FK_PRODUTO = :ProdutoId order by lt.ID, i.SEQUENCIA");
}

// Unlike DadosTef, this reaches the card transaction through the invoice's account and not through
// the order, and VALOR is compared with the account's nominal total, not with the amount of the
// transaction.
QString AutorizacaoTef()
{
    return QStringLiteral(
        "select first 1 T.CODIGO_AUTORIZACAO from CONTA_TEF T inner join CONTA C on (C.ID = T.FK_CONTA)\r"
        "where C.FK_NOTA_FISCAL = :NotaId and C.TOTAL_NOMINAL = :VALOR order by T.ID");
}

}  // namespace EmissaoConsultas
