/*
 * Checks how one item of a billed invoice is turned into the item of the electronic document. A
 * table holds one row per situation: SQL that alters the stored invoice, a small reader that joins
 * a few fields of the generated item into a text, and the text expected, or the refusal's message
 * when there is no reader. The parameterised test creates a standard invoice, applies the row's
 * SQL, sets the clock if the row has a date, and only then has the document checked, so the
 * changes are in the database before it is read. A separate test covers the product code, which
 * depends on a company setting instead of on item data.
 */
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"
#include "config/settings/TSysCfgEmpresa.h"

// One item of a document from a billed invoice's item changed case by case: product data,
// GTIN, import declaration, ICMS by tax situation, the other taxes, the tax reform and the
// specific groups.

using namespace EmissaoTeste;

namespace {

// One row of the table. The members are filled by position, so a new member has to go at the end
// with a default, or the existing rows would shift.
struct CasoItem {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores; googletest refuses other names.
    const char *nome;
    // Run in the order written, which matters where a row is inserted first and the item is then
    // pointed at it, as with SITUACAO_TRIB 9. An empty list checks the standard invoice unchanged.
    QList<const char *> sql;  // %1 the invoice id, %2 the item id
    // A plain function pointer, so the lambdas in the table cannot capture anything. Null marks a
    // row whose document must be refused.
    QString (*ver)(const TDetCollectionItem &);
    // Compared as a whole, so the order of the parts and the slashes must match what the reader
    // joins; an empty field still leaves its slash, as in "2/" for a manufacturer left blank.
    const char *esperado;     // or the refusal's text
    // Null leaves the clock as the fixture has it. The same exemption type 14 gives indicator 0 on
    // 2024-03-20 and 1 on 2024-03-27, so such rows need a fixed day.
    const char *relogio = nullptr;  // "yyyy-mm-dd" for the date switches
};

// Enumerations reach this as their position in the C++ type, not as the code written in the
// document. That is why tax situation 060 is expected as 10 and 010 as 2; inserting a value into
// one of those enumerations changes the expected texts.
QString N(int v)
{
    return QString::number(v);
}
QString C(const Currency &v)
{
    return CurrToStr(v);
}

// Rows reuse fixed ids, such as SITUACAO_TRIB 9, so each case counts on not finding what another
// one inserted. Neighbouring rows often mark the two sides of a rule and should be changed
// together. For barcodes, a 13-digit code starting with 2 goes to cBarra with "SEM GTIN" in the
// other two fields, while codes of 2 and of 31 characters leave cBarra empty too. For deferral on
// 010, type 1 lowers the rate from 18 to 12 and type 0 keeps 18.
const CasoItem kCasos[] = {
    // Product data.
    {"quantidade_e_preco_arredondados", {"update NOTA_FISCAL_ITEM set QUANTIDADE = 3, VALOR_UNITARIO = 0.333333 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.Prod.qCom) + QLatin1Char('/') + C(i.Prod.vProd) + QLatin1Char('/') + C(i.Prod.qTrib); },
     "3/1/3"},
    {"meio_centavo_sobe", {"update NOTA_FISCAL_ITEM set QUANTIDADE = 1, VALOR_UNITARIO = 100.005 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.Prod.vProd); }, "100,01"},
    {"ncm_e_cfop_do_item", {},
     [](const TDetCollectionItem &i) { return i.Prod.NCM + QLatin1Char('/') + i.Prod.CFOP + QLatin1Char('/') + i.Prod.uCom; },
     "84713012/5102/UN"},
    {"servico_ncm_99_sem_impostos",
     {"update PRODUTO set TIPO = 1 where ID = 101", "update NOTA_FISCAL_ITEM set IPI_CST = '50', IPI_PERCENTUAL = 10 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The item is stored with an IPI of 10%, yet 0 is expected: product type 1 drops the
         // taxes as well as replacing the NCM with 99.
         return i.Prod.NCM + QLatin1Char('/') + N(i.Imposto.ICMS.CST) + QLatin1Char('/') + C(i.Imposto.IPI.pIPI);
     },
     "99/0/0"},
    {"escala_2_fica_fora", {"update NOTA_FISCAL_ITEM set IND_ESCALA_TIPO = 2, IND_ESCALA_CNPJ = '11444777000161' where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Prod.indEscala) + QLatin1Char('/') + i.Prod.CNPJFab; }, "2/"},
    {"escala_nao_relevante_com_fabricante",
     {"update NOTA_FISCAL_ITEM set IND_ESCALA_TIPO = 1, IND_ESCALA_CNPJ = '11.444.777/0001-61' where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Prod.indEscala) + QLatin1Char('/') + i.Prod.CNPJFab; }, "1/11444777000161"},
    {"texto_do_item", {"update NOTA_FISCAL_ITEM set INFORMACOES_ADICIONAIS = ' LOTE 7 ', INFORMACOES_ADICIONAIS_FISCAL = ' FCI ' where ID = %2"},
     [](const TDetCollectionItem &i) { return i.infAdProd; }, "LOTE 7 FCI"},
    // GTIN.
    {"gtin_do_item_utilizavel", {},
     [](const TDetCollectionItem &i) { return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cEANTrib + QLatin1Char('/') + i.Prod.cBarra; },
     "7891234567895/7891234567895/"},
    {"gtin_com_status_0_busca_outro_do_produto",
     {"update PRODUTO_CODIGO_BARRA set STATUS = 0 where ID = 1",
      "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) values (2, 101, '78912342', 1)"},
     [](const TDetCollectionItem &i) { return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cEANTrib + QLatin1Char('/') + i.Prod.cBarra; },
     "78912342/78912342/"},
    {"gtin_interno_com_2_vai_para_cbarra",
     {"update PRODUTO_CODIGO_BARRA set CODIGO_BARRA = '2000000000015' where ID = 1"},
     [](const TDetCollectionItem &i) { return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cEANTrib + QLatin1Char('/') + i.Prod.cBarra; },
     "SEM GTIN/SEM GTIN/2000000000015"},
    {"codigo_de_2_caracteres_em_lugar_nenhum", {"update PRODUTO_CODIGO_BARRA set CODIGO_BARRA = '12' where ID = 1"},
     [](const TDetCollectionItem &i) { return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cBarra; }, "SEM GTIN/"},
    {"codigo_de_31_caracteres_em_lugar_nenhum",
     {"update PRODUTO_CODIGO_BARRA set CODIGO_BARRA = '1234567890123456789012345678901' where ID = 1"},
     [](const TDetCollectionItem &i) { return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cBarra; }, "SEM GTIN/"},
    {"unidade_tributavel_propria_sem_gtin",
     {"update PRODUTO_CODIGO_BARRA set STATUS = 0 where ID = 1",
      "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'CX', 'CAIXA')",
      "update NOTA_FISCAL_ITEM set FK_UNIDADE_TRIB = 2, TRIB_QUANTIDADE = 0.5, TRIB_VALOR_UNIT = 600, TRIB_EAN = '17891234567892' "
      "where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The taxable side comes from the item's own TRIB_ columns: unit CX, quantity 0.5 and its
         // own GTIN. With the product's only barcode at status 0, cEAN is expected empty here, not
         // "SEM GTIN" as in the rows above.
         return i.Prod.cEAN + QLatin1Char('/') + i.Prod.cEANTrib + QLatin1Char('/') + i.Prod.uTrib + QLatin1Char('/') + C(i.Prod.qTrib);
     },
     "/17891234567892/CX/0,5"},
    // ICMS by tax situation.
    {"cst_060_so_retido",
     {"update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 2, SUBS_TRIB_RET_ANT_BASE = 50, SUBS_TRIB_RET_ANT_VALOR = 9, "
      "ICMS_ALIQ_CONS = 18, ICMS_BASE = 300, ICMS_VALOR = 54 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The item also carries an own base of 300 and value of 54. Both must come out as 0,
         // because under 060 only the amounts withheld earlier are passed on: base 50, value 9 and
         // the rate 18 taken from ICMS_ALIQ_CONS.
         const TICMS &c = i.Imposto.ICMS;
         return N(c.CST) + QLatin1Char('/') + C(c.vBCSTRet) + QLatin1Char('/') + C(c.vICMSSTRet) + QLatin1Char('/') + C(c.pST) +
                QLatin1Char('/') + C(c.vBC) + QLatin1Char('/') + C(c.vICMS);
     },
     "10/50/9/18/0/0"},
    {"cst_045_sem_filler",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '045', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9 where ID = %2"},
     nullptr, "CST Não prevista!"},
    {"origem_x_recusada",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, 'X00', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9 where ID = %2"},
     nullptr, "Origem de mercadoria não prevista! Produto: 7891234567895"},
    {"csosn_999_recusado_mesmo_no_regime_normal", {"update NOTA_FISCAL_ITEM set CSOSN = '999' where ID = %2"}, nullptr,
     "CSOSN de mercadoria não prevista! Produto: 7891234567895"},
    {"cst_00_proprio_e_fcp",
     {"update NOTA_FISCAL_ITEM set ICMS_BASE = 300, ICMS_PERCENTUAL = 18, ICMS_VALOR = 54, FCP_ALIQUOTA = 2, FCP_VALOR = 6 "
      "where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The figures agree with each other: 18% of 300 is 54 and 2% of 300 is 6. The leading 3
         // is the position of the base's calculation mode, which the row does not set.
         const TICMS &c = i.Imposto.ICMS;
         return N(c.modBC) + QLatin1Char('/') + C(c.vBC) + QLatin1Char('/') + C(c.pICMS) + QLatin1Char('/') + C(c.vICMS) +
                QLatin1Char('/') + C(c.pFCP) + QLatin1Char('/') + C(c.vFCP);
     },
     "3/300/18/54/2/6"},
    {"cst_20_taxi_motivo_7",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '020', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_DESONERADO_TIPO = 5, ICMS_DESONERADO_VALOR = 3 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The same exemption type 5 gives a different reason by tax situation: position 6 here
         // under 020, position 0 under 040 in the next row. The deduction indicator is 2 in both,
         // against 1 for type 14.
         return N(i.Imposto.ICMS.motDesICMS) + QLatin1Char('/') + N(i.Imposto.ICMS.indDeduzDeson) + QLatin1Char('/') +
                C(i.Imposto.ICMS.vICMSDeson);
     },
     "6/2/3"},
    {"cst_40_taxi_motivo_1",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '040', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_DESONERADO_TIPO = 5 where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Imposto.ICMS.motDesICMS) + QLatin1Char('/') + N(i.Imposto.ICMS.indDeduzDeson); },
     "0/2"},
    {"cst_40_tipo_14_deduz",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '040', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_DESONERADO_TIPO = 14 where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Imposto.ICMS.motDesICMS) + QLatin1Char('/') + N(i.Imposto.ICMS.indDeduzDeson); },
     "0/1"},
    {"cst_40_tipo_14_antes_da_data_sem_indicador",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '040', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_DESONERADO_TIPO = 14 where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Imposto.ICMS.indDeduzDeson); }, "0", "2024-03-20"},
    {"cst_40_tipo_14_homologacao_depois_de_26_de_marco",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '040', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_DESONERADO_TIPO = 14 where ID = %2"},
     [](const TDetCollectionItem &i) { return N(i.Imposto.ICMS.indDeduzDeson); }, "1", "2024-03-27"},
    {"cst_10_diferimento_reduz_a_aliquota",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '010', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_PERCENTUAL = 18, ICMS_ALIQUOTA_DIFERIMENTO = 33.33, "
      "ICMS_TIPO_DIFERIMENTO = 1, SUBS_TRIB_TIPO = 0, IVA_PERCENTUAL = 40 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.Imposto.ICMS.pICMS) + QLatin1Char('/') + N(i.Imposto.ICMS.modBCST) + QLatin1Char('/') + C(i.Imposto.ICMS.pMVAST); },
     "12/4/40"},
    {"cst_10_diferimento_tipo_0_mantem",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '010', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_PERCENTUAL = 18, ICMS_ALIQUOTA_DIFERIMENTO = 33.33, "
      "ICMS_TIPO_DIFERIMENTO = 0, SUBS_TRIB_TIPO = 1 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.Imposto.ICMS.pICMS) + QLatin1Char('/') + N(i.Imposto.ICMS.modBCST); }, "18/5"},
    {"cst_10_tipo_de_st_desconhecido",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '010', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, SUBS_TRIB_TIPO = 3 where ID = %2"},
     nullptr, "Error Message"},
    {"cst_51_diferimento",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '051', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, ICMS_VALOR = 36, ICMS_VALOR_DIFERIMENTO = 18, "
      "ICMS_ALIQUOTA_DIFERIMENTO = 33.33 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // The operation's tax is rebuilt from its two parts, the 36 still due plus the 18
         // deferred, giving 54. The percentage is passed on as stored, 33.33.
         return C(i.Imposto.ICMS.vICMSOp) + QLatin1Char('/') + C(i.Imposto.ICMS.pDif) + QLatin1Char('/') + C(i.Imposto.ICMS.vICMSDif);
     },
     "54/33,33/18"},
    {"cest_so_digitos",
     {"update or insert into CEST (ID, CODIGO, DESCRICAO) values (1, '2803800', 'X') matching (ID)",
      "update NOTA_FISCAL_ITEM set FK_CEST = 1 where ID = %2"},
     [](const TDetCollectionItem &i) { return i.Prod.CEST; }, "2803800"},
    // IPI and the other taxes.
    {"ipi_enquadramento_001",
     {"insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (1, 1, 0, 'X')",
      "update NOTA_FISCAL_ITEM set FK_CODIGO_ENQUADRAMENTO_IPI = 1, IPI_CST = '50', IPI_PERCENTUAL = 3.255 where ID = %2"},
     [](const TDetCollectionItem &i) { return i.Imposto.IPI.cEnq + QLatin1Char('/') + N(i.Imposto.IPI.CST) + QLatin1Char('/') + C(i.Imposto.IPI.pIPI); },
     "001/2/3,26"},
    {"ipi_enquadramento_123",
     {"insert into CODIGO_ENQUADRAMENTO_IPI (ID, CODIGO, TIPO, DESCRICAO) values (1, 12345, 0, 'X')",
      "update NOTA_FISCAL_ITEM set FK_CODIGO_ENQUADRAMENTO_IPI = 1 where ID = %2"},
     [](const TDetCollectionItem &i) { return i.Imposto.IPI.cEnq; }, "123"},
    {"ipi_sem_enquadramento_999", {"update NOTA_FISCAL_ITEM set FK_CODIGO_ENQUADRAMENTO_IPI = null where ID = %2"},
     [](const TDetCollectionItem &i) { return i.Imposto.IPI.cEnq; }, "999"},
    {"icms_destino_so_com_partilha",
     {"update NOTA_FISCAL_ITEM set PICMS_ICMS_PAR_AL = 0.4, PICMS_BC_UF_DEST = 100 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.Imposto.ICMSUFDest.vBCUFDest); }, "0"},
    {"icms_destino_com_partilha_100",
     {"update NOTA_FISCAL_ITEM set PICMS_ICMS_PAR_AL = 100, PICMS_BC_UF_DEST = 300, PICMS_ICMS_AL_INTEST = 12, "
      "PICMS_ICMS_VL_PAR_DEST = 18 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // Both bases take the 300 of PICMS_BC_UF_DEST. The row before this one has a share of 0.4
         // instead of 100 and expects the base to stay 0, so the group depends on the share and
         // not on the base being present.
         const TICMSUFDest &d = i.Imposto.ICMSUFDest;
         return C(d.vBCUFDest) + QLatin1Char('/') + C(d.vBCFCPUFDest) + QLatin1Char('/') + C(d.pICMSInter) + QLatin1Char('/') +
                C(d.pICMSInterPart) + QLatin1Char('/') + C(d.vICMSUFDest);
     },
     "300/300/12/100/18"},
    {"pis_e_cofins", {},
     [](const TDetCollectionItem &i) {
         // No SQL here, so the rates 1.65 and 7.6 are those of the standard invoice; changing that
         // fixture changes this row.
         return N(i.Imposto.PIS.CST) + QLatin1Char('/') + C(i.Imposto.PIS.pPIS) + QLatin1Char('/') + N(i.Imposto.COFINS.CST) +
                QLatin1Char('/') + C(i.Imposto.COFINS.pCOFINS);
     },
     "0/1,65/0/7,6"},
    {"credito_presumido",
     {"update NOTA_FISCAL_ITEM set CREDPRESUMIDO_TIPO = 1, CREDPRESUMIDO_CODIGO = 'SP123456', CREDPRESUMIDO_PERCENTUAL = 2.12345, "
      "CREDPRESUMIDO_VALOR = 6.375 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // Reads the first entry directly, so the row depends on the type, code and values above
         // having produced one.
         const auto &c = i.Prod.CredPresumido[0];
         // QString::number writes a decimal point where C() writes a comma. The rounding is
         // visible in the text: the percentage keeps four decimals (2.12345 becomes 2.1235) and
         // the value two (6.375 becomes 6.38).
         return c.cCredPresumido + QLatin1Char('/') + QString::number(c.pCredPresumido) + QLatin1Char('/') + QString::number(c.vCredPresumido);
     },
     "SP123456/2.1235/6.38"},
    // Specific groups.
    {"veiculo_codigos_das_listas",
     {"update NOTA_FISCAL_ITEM set TIPO_INFORMACAO_ADICIONAL = 1 where ID = %2",
      "insert into NOTA_FISCAL_ITEM_VEICULO (ID, FK_NOTA_FISCAL_ITEM, TIPO_OPERACAO, CHASSI, COR_VEICULO, POTENCIA_VEICULO, "
      "CILINDRADAS_VEICULO, PESO_LIQUIDO_VEICULO, PESO_BRUTO_VEICULO, CMT_VEICULO, DISTANCIA_EIXOS, TIPO_COMBUSTIVEL, "
      "TIPO_VEICULO, ESPECIE_VEICULO, CODIGO_VIN, CONDICAO_VEICULO, COD_COR, TIPO_RESTRICAO, ANO_MODELO, ANO_FABRICACAO) "
      "values (1, %2, 1, '9BWZZZ377VT004251', '12', '150', '1600', 1100.5, 1250, 1.5, 2.6, 1, 19, 2, 1, 0, 3, 5, 2024, 2023)"},
     [](const TDetCollectionItem &i) {
         // Several columns hold positions in lists, not the codes of the document, so the expected
         // values differ from the stored ones: fuel 1 becomes "02", vehicle type 19 becomes 20,
         // kind 2 becomes 3, colour 3 becomes "04" and restriction 5 becomes 9. The next row shows
         // that the shift is not uniform, with restriction 4 staying 4.
         const TveicProd &v = i.Prod.veicProd;
         // Text fields also show their padding: colour '12' becomes "0012" and power '150' becomes
         // "0150". Weight and CMT carry four decimals with a point, while the axle distance stays
         // "2.6".
         return N(v.tpOP) + QLatin1Char('/') + v.cCor + QLatin1Char('/') + v.pot + QLatin1Char('/') + v.Cilin + QLatin1Char('/') +
                v.pesoL + QLatin1Char('/') + v.CMT + QLatin1Char('/') + v.dist + QLatin1Char('/') + v.tpComb + QLatin1Char('/') +
                N(v.tpVeic) + QLatin1Char('/') + N(v.espVeic) + QLatin1Char('/') + v.VIN + QLatin1Char('/') + v.cCorDENATRAN +
                QLatin1Char('/') + N(v.tpRest);
     },
     "1/0012/0150/1600/1100.5000/1.5000/2.6/02/20/3/N/04/9"},
    {"veiculo_tipo_9_vira_10",
     {"insert into NOTA_FISCAL_ITEM_VEICULO (ID, FK_NOTA_FISCAL_ITEM, TIPO_VEICULO, TIPO_RESTRICAO) values (1, %2, 9, 4)"},
     [](const TDetCollectionItem &i) { return N(i.Prod.veicProd.tpVeic) + QLatin1Char('/') + N(i.Prod.veicProd.tpRest); }, "10/4"},
    {"combustivel_repassa_st_no_cst_60",
     {"update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 2 where ID = %2",
      "update or insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (1, 210203001, 'GLP') matching (ID)",
      "insert into NOTA_FISCAL_ITEM_COMBUSTIVEL (ID, FK_NOTA_FISCAL_ITEM, FK_COMBUSTIVEL_TABELA_ANP, ANP_DESCRICAO, "
      "QUANTIDADE_FATURADO) values (1, %2, 1, 'GLP', 0)"},
     [](const TDetCollectionItem &i) {
         // The item has the same tax situation 060 that gives position 10 without fuel; the fuel
         // row turns it into 20. The next case keeps 010 at position 2, so the change does not
         // apply to every fuel item. The state SP is not in the inserted row either.
         return N(i.Imposto.ICMS.CST) + QLatin1Char('/') + N(i.Prod.comb.cProdANP) + QLatin1Char('/') + i.Prod.comb.UFcons +
                QLatin1Char('/') + C(i.Prod.comb.qTemp);
     },
     "20/210203001/SP/0"},
    {"combustivel_com_cst_10_mantem",
     {"insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (9, '010', 'X')",
      "update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 9, SUBS_TRIB_TIPO = 0 where ID = %2",
      "update or insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (1, 210203001, 'GLP') matching (ID)",
      "insert into NOTA_FISCAL_ITEM_COMBUSTIVEL (ID, FK_NOTA_FISCAL_ITEM, FK_COMBUSTIVEL_TABELA_ANP) values (1, %2, 1)"},
     [](const TDetCollectionItem &i) { return N(i.Imposto.ICMS.CST); }, "2"},
    {"medicamento_tipo_1_sem_med",
     {"insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE, DATA_FABRICACAO, "
      "DATA_VALIDADE, ANVISA_CODIGO) values (1, %2, 1, 'L1', 3, '2026-01-10', '2028-01-10', '1234567890123')"},
     [](const TDetCollectionItem &i) {
         // Type 1 yields the lot tracking but no medicine group, even though an ANVISA code is
         // stored; the count of 0 is what proves it.
         return N(i.Prod.rastro.Count()) + QLatin1Char('/') + i.Prod.rastro[0].nLote + QLatin1Char('/') + N(i.Prod.med.Count());
     },
     "1/L1/0"},
    {"medicamento_tipo_0_com_med",
     {"insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE, ANVISA_CODIGO, "
      "PRECO_MAXIMO, MOTIVO_INSENTO) values (1, %2, 0, 'L1', 3, '1234567890123', 45.9, ' ')"},
     [](const TDetCollectionItem &i) {
         // The exemption reason is stored as a single blank and expected as nothing, hence the
         // slash at the end of the text.
         return i.Prod.med[0].cProdANVISA + QLatin1Char('/') + C(i.Prod.med[0].vPMC) + QLatin1Char('/') + i.Prod.med[0].xMotivoIsencao;
     },
     "1234567890123/45,9/"},
    {"armas_papel_e_exportacao",
     {"insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, NRO_SERIE_ARMA, NRO_SERIE_CANO, DESCRICAO) "
      "values (1, %2, 1, 'A1', 'C1', 'PISTOLA')",
      "insert into NOTA_FISCAL_ITEM_PAPELIMUNE (ID, FK_NOTA_FISCAL_ITEM, NRO_RECOPI) values (1, %2, '20260101120000123456')",
      "insert into NOTA_FISCAL_ITEM_EXPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NDRAW, NRE, CHNFE, QEXPORT) "
      "values (1, %2, '2026-000001', '12.345.678.901', null, 1.23456)"},
     [](const TDetCollectionItem &i) {
         return N(i.Prod.arma[0].tpArma) + QLatin1Char('/') + i.Prod.arma[0].nSerie + QLatin1Char('/') + i.Prod.nRECOPI +
                QLatin1Char('/') + i.Prod.detExport[0].nDraw + QLatin1Char('/') + i.Prod.detExport[0].nRE + QLatin1Char('/') +
                C(i.Prod.detExport[0].qExport);
     },
     "1/A1/20260101120000123456/2026000001/12345678901/1,2346"},
    // The tax reform.
    {"ibs_zero_vira_um_milesimo",
     {"update NOTA_FISCAL_ITEM set RTC_CST = '000', RTC_CCLASSTRIB = '000001', IBS_UF_VALOR = 0, IBS_MUN_VALOR = 0, "
      "CBS_VALOR = 2.7, CBS_PERCENTUAL = 0.9, IBS_UF_RED_ALIQUOTA = 0, IBS_UF_EFETIVA_ALIQUOTA = 0.1 where ID = %2"},
     [](const TDetCollectionItem &i) {
         // With both IBS parts at 0 the total is expected as 0.001, while the CBS of 2.7 is
         // untouched. The effective rate comes out as 0 although 0.1 is stored, since the
         // reduction itself is 0.
         const TgIBSCBS &g = i.Imposto.IBSCBS.gIBSCBS;
         return QString::number(g.vIBS) + QLatin1Char('/') + QString::number(g.gCBS.vCBS) + QLatin1Char('/') +
                QString::number(g.gIBSUF.gRed.pAliqEfet) + QLatin1Char('/') + N(i.Imposto.IBSCBS.CST);
     },
     "0.001/2.7/0/1"},
    {"reforma_cst_desconhecido_recusado", {"update NOTA_FISCAL_ITEM set RTC_CST = '999', RTC_CCLASSTRIB = '000001' where ID = %2"},
     nullptr, "Valor string inválido para TCSTIBSCBS: 999"},
    {"reforma_antes_de_2026_sem_grupos",
     {"update NOTA_FISCAL_ITEM set RTC_CST = '000', RTC_CCLASSTRIB = '000001', TOTAL_ITEM_RTC = 300 where ID = %2"},
     [](const TDetCollectionItem &i) { return C(i.vItem) + QLatin1Char('/') + i.Imposto.IBSCBS.cClassTrib; }, "0/", "2025-06-30"},
};

// googletest finds this by the type's namespace and prints the case's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const CasoItem &c, std::ostream *os) { *os << c.nome; }

// Joins the invoice fixture with the table's row. googletest builds a new fixture object for each
// row, so nothing kept in its members passes to the next.
class Item : public BaseNotaEmissao, public testing::WithParamInterface<CasoItem> {};

}  // namespace

// Runs one row: bill, alter, set the clock, check. The SQL comes after NotaPadrao because it needs
// the ids of the invoice and item, and before the check so that the document is made from the
// altered data.
TEST_P(Item, DoItemFaturado)
{
    const CasoItem &c = GetParam();
    const qint32 n = NotaPadrao();
    ASSERT_NE(n, 0);
    // The query has no order, while the readers look at Det[0]; the two are sure to be the same
    // item only while the standard invoice has a single one.
    const int lItem = Inteiro(S("select first 1 ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n));
    for (const char *d : c.sql)
        Executar(Sql(d, n, lItem));
    if (c.relogio) {
        const QDate d = QDate::fromString(S(c.relogio), Qt::ISODate);
        // The day is captured by value because the clock function is called later, after this
        // block and its local variable are gone.
        TExp_NotaFiscalEletronica::SetRelogio([d] { return EncodeDateTime(d.year(), d.month(), d.day(), 12, 0, 0, 0); });
    }
    // Stays empty for a row that expects a refusal, which leaves only the message to compare.
    std::function<QString(TNFe &)> lLer;
    // Adapts the row's item reader to one that takes the document. Capturing the row by reference
    // is fine, since the parameter outlives the test body.
    if (c.ver)
        lLer = [&c](TNFe &nfe) { return c.ver(nfe.Det[0]); };
    // The expected text serves both outcomes: the reader's result when there is a reader, the
    // refusal's message when there is none.
    ConferirCaso(n, lLer, c.esperado);
}

// The row's name replaces the default numeric suffix, so one case can be chosen with a filter such
// as Emissao/Item.DoItemFaturado/pis_e_cofins.
INSTANTIATE_TEST_SUITE_P(Emissao, Item, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The company's setting chooses the product code: its barcode or its reference.
TEST_F(BaseNotaEmissao, CodigoDoProdutoPelaReferencia)
{
    Executar(S("update PRODUTO set REFERENCIA = 'REF-101' where ID = 101"));
    // Set on the shared configuration object, not in the database, and before the document is
    // generated, since the choice is made while the item is being filled.
    GSysCfg()->Empresa(21)->Fiscal()->NFe()->ProdutoCodigo = NFEPrCod_Referencia;
    const qint32 n = NotaPadrao();
    // The empty text matters as much as the check inside the reader: if generation failed before
    // the reader ran, its expectation would never be evaluated and the test would pass without
    // having looked at the code.
    ASSERT_EQ(Gerar(n, [](TNFe &nfe) { EXPECT_EQ(nfe.Det[0].Prod.cProd.toStdString(), "REF-101"); }).toStdString(), "");
}
