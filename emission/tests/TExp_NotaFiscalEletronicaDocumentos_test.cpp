/*
 * Turns rows of a table into invoices and checks each one twice: the fields of the document built,
 * and the signed XML that comes out of it. A row is a list of SQL changes to a standard invoice
 * plus a predicate over the resulting TNFe. One parameterised test creates the invoices, applies
 * the row's SQL, lets the driver build from the changed database, then runs the predicate and the
 * two external checkers. The SQL has to run before the build, since it is the only way a row
 * shapes its document.
 */
#include <gtest/gtest.h>

#include "BaseNotaEmissao.h"

// The fixture set: billed invoices of every kind the driver serves, each assembled, signed
// and checked against the layout 4.00 schemas with the tax reform, by the component and by
// xmllint, its signature verified by xmlsec1.

using namespace EmissaoTeste;

namespace {

// One scenario. A new kind of document needs just another row in kDocumentos, as long as its
// changes can be written as SQL over the standard invoice.
struct CasoDocumento {
    // Becomes the last part of the GoogleTest name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *nome;
    // Statements run one by one in list order, so a parent row must come before the rows that
    // refer to it. Adjacent string literals join into one statement: a comma lost between two
    // entries would merge them without a compile error.
    QList<const char *> sql;  // %1 the invoice id, %2 its first item's id, %3 another invoice
    // The test calls this without testing for null, so each row has to supply it despite the
    // default. It is a plain function pointer, so a lambda given here cannot capture anything;
    // expected values are written in its body.
    bool (*ver)(const TNFe &) = nullptr;
};

// The first row changes nothing and so checks the standard invoice itself: model 55, one item, a
// customer with a 14-digit CNPJ. The other rows start from that same state and use fixed ids of
// the base data, such as 21, 31 and 32, so renumbering that data breaks them.
const CasoDocumento kDocumentos[] = {
    {"venda_nfe", {}, [](const TNFe &n) { return n.Ide.modelo == 55 && n.Det.Count() == 1 && n.Dest.CNPJCPF.size() == 14; }},
    {"nfce_cartao_pix_e_tef",
     {"update NOTA_FISCAL set MODELO_DOC_FISCAL = 33, SERIE = '2', INDICACAO_PRESENCA = 1, OPERACAO_FINALIDADE = 1, "
      "FRETE_POR_CONTA = 4, CNPJ_CPF_CLIENTE = '123.456.789-09', NFCE_EMAIL = 'consumidor@exemplo.com.br' where ID = %1",
      "insert into TERMINAL (ID, COD_TERMINAL, DESCRICAO, STATUS) values (1, 1, 'CAIXA 1', 0)",
      "insert into CAIXA (ID, FK_TERMINAL, FK_EMPRESA) values (1, 1, 21)",
      "update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where ID = 32",
      "insert into CARTAO (ID, DESCRICAO, STATUS, TIPO, BANDEIRA, FK_CADASTRO_CREDENCIADORA) values (1, 'MASTER', 0, 0, 1, 32)",
      "insert into BANCO (ID, DESCRICAO, CNPJ) values (77, 'BANCO PIX', '00.000.000/0001-91')",
      "insert into CONTA_CORRENTE (ID, DESCRICAO, TIPO_CONTA, STATUS, FK_EMPRESA, FK_BANCO) values (1, 'PIX', 0, 0, 21, 77)",
      "insert into SYS_CONFIG_PIX (ID, PIX_KEY, FK_BANCO, FK_CONTA_CORRENTE, STATUS) values (1, 'k', 77, 1, 0)",
      "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (2, 'CREDITO', 2, 0)",
      "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (3, 'PIX', 32, 0)",
      "insert into TIPO_PAGAMENTO (ID, DESCRICAO, TIPO, STATUS) values (4, 'TEF', 16, 0)",
      "insert into CONTA_TEF (ID, FK_PEDIDO, VALOR, NSU, BANDEIRA, TIPO_CARTAO, NRO_DOCUMENTO, CNPJ_CREDENCIADORA, "
      "CODIGO_AUTORIZACAO) values (1, 10, 50, '111', 0, 0, 'D1', '11444777000161', 'A1')",
      "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, FK_CAIXA, FK_CARTAO) "
      "values (1, 10, 2, 100, 0, 1, 1)",
      "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, FK_CAIXA, FK_SYS_CONFIG_PIX, E2E_PIX) "
      "values (2, 10, 3, 150, 0, 1, 1, 'E12345678202601011200abcdefghijk')",
      "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO, VALOR, ENTRADA_SAIDA, FK_CAIXA) values (3, 10, 4, 50, 0, 1)"},
     [](const TNFe &n) {
         // The three CAIXA_ITEM rows (100, 150 and 50) must give three payments in that order.
         // Index 2 is the TEF one, and 'A1' occurs only in the CONTA_TEF row, so finding it proves
         // that the authorisation was read from there.
         return n.Ide.modelo == 65 && n.pag.Count() == 3 && n.pag[2].cAut == S("A1") && !n.infNFeSupl.qrCode.isEmpty();
     }},
    {"importacao_com_declaracao_e_adquirente",
     {"insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, ESTOQUE_ENTRADA_SAIDA) values (12, 12, 'IMPORTACAO', 'E')",
      "update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (70, '3102', 'COMPRA DO EXTERIOR') matching (ID)",
      "update or insert into PAISES (ID, CODIGO, DESCRICAO) values (99, 2496, 'ESTADOS UNIDOS') matching (ID)",
      "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, FISICA_JURIDICA, DOCUMENTO_ESTRANGEIRO) "
      "values (50, 'SUPPLIER INC', 1, 'J', 'US-778')",
      "insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, TIPO, LOGRADOURO, NUMERO, BAIRRO, FK_PAISES) "
      "values (50, 50, 0, 'EX', 'ST', 'MAIN STREET', '1', 'DOWNTOWN', 99)",
      "update CADASTRO set CNPJ_CPF = '11.444.777/0001-61' where ID = 32",
      "update NOTA_FISCAL set FK_TIPO_PEDIDO = 12, FK_CADASTRO = 50, FK_CFOP = 70 where ID = %1",
      "update NOTA_FISCAL_ITEM set FK_CFOP = 70 where FK_NOTA_FISCAL = %1",
      "update or insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, IMPORTACAO_DOCUMENTO, DATA_DI, DESEMBARACO_LOCAL, "
      "DESEMBARACO_DATA, DESEMBARACO_UF, TIPO_IMPORTACAO, VIA_TRANSPORTE, FK_CADASTRO_ADQUIRENTE) values (1, %1, "
      "'26/1234567-8', '2026-12-01', 'SANTOS', '2026-12-05', 'SP', 2, 1, 32) matching (FK_NOTA_FISCAL)",
      "insert into NOTA_FISCAL_ITEM_IMPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NRO_SEQUENCIA, NRO_ADICAO) values (1, %2, 1, 1)"},
     [](const TNFe &n) {
         // The CNPJ expected is that of CADASTRO 32, named as the acquirer in the import row; it
         // is stored as 11.444.777/0001-61 and must come out as digits only.
         return n.Det[0].Prod.DI.Count() == 1 && n.Det[0].Prod.DI[0].CNPJ == S("11444777000161") && n.Ide.tpNF == tnEntrada &&
                n.Ide.idDest == doExterior;
     }},
    {"complementar_sem_itens",
     {"insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, CHAVE_ACESSO, XML_TIPO) values (1, %3, "
      "'35260311222333000181550010000009001123456785', 0)",
      "insert into NOTA_FISCAL_LOTE (ID, FK_NOTA_FISCAL_ORIGEM, FK_NOTA_FISCAL_DESTINO) values (1, %1, %3)",
      "delete from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1",
      "update NOTA_FISCAL set CALCULO_TIPO = 1, NFE_EMISSAO_FINALIDADE = 1, TOTAL_PRODUTO = 0, TOTAL_ICMS_BASE = 100, "
      "TOTAL_ICMS_VALOR = 18, TOTAL_NOTA = 18 where ID = %1"},
     [](const TNFe &n) { return n.Det.Count() == 1 && n.Ide.NFref.Count() == 1 && n.Ide.finNFe == fnComplementar; }},
    {"destinatario_estrangeiro_com_exportacao",
     {"update or insert into PAISES (ID, CODIGO, DESCRICAO) values (99, 2496, 'ESTADOS UNIDOS') matching (ID)",
      "update CADASTRO set CNPJ_CPF = null, DOCUMENTO_ESTRANGEIRO = 'P1234' where ID = 31",
      "update CADASTRO_ENDERECO set UF = 'EX', FK_UF_MUNICIPIO_IBGE = null, FK_PAISES = 99 where ID = 31",
      "update or insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (60, '7102', 'EXPORTACAO') matching (ID)",
      "update NOTA_FISCAL set FK_CFOP = 60 where ID = %1", "update NOTA_FISCAL_ITEM set FK_CFOP = 60 where FK_NOTA_FISCAL = %1",
      "update or insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, EMBARQUE_UF, EMBARQUE_LOCAL) "
      "values (1, %1, 'SP', 'PORTO DE SANTOS') matching (FK_NOTA_FISCAL)",
      "insert into NOTA_FISCAL_ITEM_EXPORTACAO (ID, FK_NOTA_FISCAL_ITEM, NDRAW, NRE, CHNFE, QEXPORT) values (1, %2, "
      "'20260000001', '123456789012', '35260311222333000181550010000009001123456785', 3)"},
     [](const TNFe &n) { return n.Ide.idDest == doExterior && n.Dest.EnderDest.cMun == 9999999 && n.Det[0].Prod.detExport.Count() == 1; }},
    {"nota_de_credito",
     {"update NOTA_FISCAL set NFE_EMISSAO_FINALIDADE = 4, TPNFCREDITO = 1 where ID = %1"},
     [](const TNFe &n) { return n.Ide.finNFe == fnCredito && n.Ide.tpNFCredito == tcMultaJuros; }},
    {"emitente_simples_nacional",
     {"update CADASTRO_FISCAL set CRT = 0 where FK_CADASTRO = 21", "update NOTA_FISCAL_ITEM set CSOSN = '102' where FK_NOTA_FISCAL = %1"},
     [](const TNFe &n) { return n.Emit.CRT == crtSimplesNacional && n.Det[0].Imposto.ICMS.CSOSN == csosn102; }},
    {"combustivel",
     {"update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 2 where ID = %2",
      "update or insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (1, 210203001, 'GLP') matching (ID)",
      "insert into NOTA_FISCAL_ITEM_COMBUSTIVEL (ID, FK_NOTA_FISCAL_ITEM, FK_COMBUSTIVEL_TABELA_ANP, ANP_DESCRICAO) "
      "values (1, %2, 1, 'GLP - GAS LIQUEFEITO DE PETROLEO')"},
     [](const TNFe &n) { return n.Det[0].Prod.comb.cProdANP == 210203001 && n.Det[0].Imposto.ICMS.CST == cstRep60; }},
    {"veiculo_novo",
     {"insert into NOTA_FISCAL_ITEM_VEICULO (ID, FK_NOTA_FISCAL_ITEM, TIPO_OPERACAO, CHASSI, COR_VEICULO, COR_VEICULO_DESCRICAO, "
      "POTENCIA_VEICULO, CILINDRADAS_VEICULO, PESO_LIQUIDO_VEICULO, PESO_BRUTO_VEICULO, SERIE_VEICULO, TIPO_COMBUSTIVEL, "
      "NUMERO_MOTOR, CMT_VEICULO, DISTANCIA_EIXOS, ANO_MODELO, ANO_FABRICACAO, TIPO_PINTURA, TIPO_VEICULO, ESPECIE_VEICULO, "
      "CODIGO_VIN, CONDICAO_VEICULO, COD_MARCA_MODELO, COD_COR, CAPACIDADE_LOTACAO, TIPO_RESTRICAO) values (1, %2, 1, "
      "'9BWZZZ377VT004251', '12', 'PRATA', '110', '1600', 1100, 1250, '123456', 1, 'MOTOR123', 1.5, 2.6, 2026, 2025, 'S', "
      "5, 0, 1, 0, '123456', 3, 5, 0)"},
     [](const TNFe &n) { return n.Det[0].Prod.veicProd.chassi == S("9BWZZZ377VT004251"); }},
    {"medicamento",
     {"insert into NOTA_FISCAL_ITEM_MEDICAMENTO (ID, FK_NOTA_FISCAL_ITEM, TIPO, NUMERO_LOTE, QUANTIDADE_LOTE, DATA_FABRICACAO, "
      "DATA_VALIDADE, ANVISA_CODIGO, PRECO_MAXIMO) values (1, %2, 0, 'L2026', 3, '2026-01-10', '2028-01-10', '1234567890123', "
      "120)"},
     [](const TNFe &n) { return n.Det[0].Prod.med.Count() == 1 && n.Det[0].Prod.rastro.Count() == 1; }},
    {"armas",
     {"insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, NRO_SERIE_ARMA, NRO_SERIE_CANO, DESCRICAO) "
      "values (1, %2, 0, 'SERIE1', 'CANO1', 'PISTOLA CALIBRE 380')"},
     [](const TNFe &n) { return n.Det[0].Prod.arma.Count() == 1; }},
    {"reforma_tributaria",
     {"update NOTA_FISCAL_ITEM set RTC_CST = '000', RTC_CCLASSTRIB = '000001', RTC_BC = 300, CBS_PERCENTUAL = 0.9, "
      "CBS_VALOR = 2.7, IBS_UF_PERCENTUAL = 0.1, IBS_UF_VALOR = 0.3, IBS_MUN_PERCENTUAL = 0, IBS_MUN_VALOR = 0, "
      "TOTAL_ITEM_RTC = 300 where FK_NOTA_FISCAL = %1",
      "update NOTA_FISCAL set ID = ID where ID = %1"},
     [](const TNFe &n) {
         // The CBS is 0.9% of the base of 300, that is 2.7, and with a single item the invoice
         // total equals the item's value. The total stays 300, so neither the CBS of 2.7 nor the
         // IBS of 0.3 is added on top.
         return n.Det[0].Imposto.IBSCBS.CST == cst000 && n.Total.IBSCBSTot.gCBS.vCBS == 2.7 && n.Total.vNFTot == 300;
     }},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasoDocumento. Without it a failure would show the parameter as raw bytes instead of the
// scenario's name.
void PrintTo(const CasoDocumento &c, std::ostream *os) { *os << c.nome; }

// WithParamInterface only adds GetParam; testing::Test already comes through BaseNotaEmissao.
// Using TestWithParam here would bring in a second testing::Test base and make the fixture
// ambiguous.
class Documento : public BaseNotaEmissao, public testing::WithParamInterface<CasoDocumento> {};

}  // namespace

TEST_P(Documento, AssinadoValidaNosSchemas)
{
    const CasoDocumento &c = GetParam();
    // A second invoice, made first so that its id can fill %3. The complementary row stores an
    // access key for it whose number field, digits 26 to 34, reads 000000900, in step with the 900
    // passed below.
    Pedido(1, {{1, 50}});
    const qint32 lOutra = Faturar(1, 900);
    ASSERT_NE(lOutra, 0);
    const qint32 n = NotaPadrao();
    ASSERT_NE(n, 0);
    // Read before the row's SQL, because the complementary row deletes the items and would leave
    // nothing to select.
    const int lItem = Inteiro(S("select first 1 ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(n));
    for (const char *d : c.sql)
        Executar(Sql(d, n, lItem, lOutra));
    TExp_NotaFiscalEletronica &d = Driver();
    d.NotaAdd(n);
    // Comparing the error text, not a flag, puts the driver's message in the failure output. It is
    // an ASSERT because the lines below need a built document.
    ASSERT_EQ(Erro([&] { d.Montar(); }).toStdString(), "<sem erro>");
    // Guards the access to index 0 below, and shows that only the invoice queued was built, not
    // the helper one.
    ASSERT_EQ(d.DoZuNFE()->NotasFiscais().Count(), 1);
    NotaFiscal &nf = d.DoZuNFE()->NotasFiscais().Items(0);
    // EXPECT from here on, so a wrong field does not hide what the schema and signature checks
    // have to say.
    EXPECT_TRUE(c.ver(nf.NFe()));
    const QByteArray lXml = nf.XMLAssinado();
    // Both helpers return the tool's complaints, empty when there are none. Both are needed: a
    // document can fit the schema and still carry a signature that does not match its content.
    EXPECT_EQ(XmllintErros(lXml).toStdString(), "");
    EXPECT_EQ(Xmlsec1Erros(lXml).toStdString(), "");
}

// The generator names each test after its row, as in
// Emissao/Documento.AssinadoValidaNosSchemas/venda_nfe, so one scenario can be picked with a
// filter and keeps its name when rows are reordered.
INSTANTIATE_TEST_SUITE_P(Emissao, Documento, testing::ValuesIn(kDocumentos),
                         [](const auto &info) { return std::string(info.param.nome); });
