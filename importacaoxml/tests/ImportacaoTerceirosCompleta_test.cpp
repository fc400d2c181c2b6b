/*
 * Runs whole imports of supplier invoices against a temporary database and checks the rows,
 * totals, files and messages they leave. Each test writes a sample document, changed by a lambda
 * where needed, builds an importer for it, calls Execute and reads the result back by SQL. Items
 * and taxes are driven by tables of cases that share one parameterised test; payables, orders and
 * NSU numbering have their own fixtures on top of the common one. The closing tests cover two open
 * transactions and a database with its own generator procedure.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "Auxiliares.h"
#include "BaseImportacaoNFe.h"
#include "MensagemDe.h"
#include "TDOZuNFe.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TNotasFiscais.h"
#include "importacaoxml/TOtr_NfeXmlToNotaFiscalFactory.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TMov_NotaFiscal.h"

// A supplier's NF-e imported whole: items, taxes, totals and payments written in one
// save, then the payables, the stored XML and its DF-e rows, the order and the file.

namespace {

// Adds to the company and order types of the base one known product, 501, and the shortcuts for
// building an importer and reading invoice items.
class ImportacaoCompleta : public BaseImportacaoNFe {
protected:
    // Product 501 is kept in unit 901 (UNI), which lists UND as similar; 902 (CXA) has no
    // conversion until a case inserts one. The fiscal row uses group 51, the company's own, so its
    // PIS of 1.65 and COFINS of 7.6 apply to this buyer.
    void SetUp() override
    {
        BaseImportacaoNFe::SetUp();
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO, UNIDADE_SEMELHANTE) values (901, 'UNI', "
                 "'UNIDADE', ';UND;')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (902, 'CXA', 'CAIXA')",
                 "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS, TIPO) values (501, 'PARAFUSO', 901, 0, 0)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (501, 501, '0000000000501')",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, PIS_PERCENTUAL, COFINS_PERCENTUAL) "
                 "values (501, 501, 51, 1.65, 7.6)",
             })
            Executar(QString::fromUtf8(c));
        // The candidate products screen confirms the list as it stands.
        TOtr_NotaFiscalVerificaListaProdutos::Tela() = [](TOtr_NotaFiscalVerificaListaProdutos *) { return true; };
    }
    std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> Importador(const QString &pArquivo, qint32 pTipo = 301)
    {
        // The factory returns a base pointer and the caller becomes its owner. The static_cast
        // relies on TpImpXml_EmissaoTerceiros yielding this class, so the two must be changed
        // together.
        std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> i(
            static_cast<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros *>(
                TOtr_NfeXmlToNotaFiscalFactory::getInstance(TpImpXml_EmissaoTerceiros)));
        i->SetFileName(pArquivo);
        i->SetTipoPedidoID(pTipo);
        return i;
    }
    // The supplier's code of product 501 for item 1, so the list finds it.
    void VincularParafuso(const char *pCodigo = "P1")
    {
        // The supplier is registered here because the link needs its ID. PRINCIPAL is 'N', so the
        // product starts without a main supplier.
        Executar(S("insert into CADASTRO (ID, RAZAO_SOCIAL, CNPJ_CPF, CHK_FORNECEDOR, STATUS, FISICA_JURIDICA) values "
                   "(41, 'EMPRESA EXEMPLO LTDA', '11.222.333/0001-81', 'S', 0, 'J')"));
        Executar(S("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (41, 41, 0, 'SP')"));
        Executar(S("insert into PRODUTO_FORNECEDOR (ID, FK_FORNECEDOR, FK_PRODUTO, NRO_FABRICANTE, PRINCIPAL) values "
                   "(701, 41, 501, '%1', 'N')")
                     .arg(S(pCodigo)));
    }
    // The column name is placed straight into the SQL, so an expression such as iif(...) works
    // too. Decimals come back as text with a comma, as the expected values show.
    QString Item(qint32 pNota, const char *pColuna, int pSequencia = 1)
    {
        return Texto(Valor(S("select %1 from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %2 and SEQUENCIA = %3")
                               .arg(S(pColuna))
                               .arg(pNota)
                               .arg(pSequencia)));
    }
    // The numeric twin of Item, for comparisons that should not depend on how a number is written
    // as text.
    double ItemN(qint32 pNota, const char *pColuna, int pSequencia = 1)
    {
        return LeituraNota::Real(Valor(S("select %1 from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %2 and SEQUENCIA = %3")
                                           .arg(S(pColuna))
                                           .arg(pNota)
                                           .arg(pSequencia)));
    }
};

// Each sample item is 2 x 10.50 = 21, so three items give the 63 expected in both totals. No
// product is linked beforehand, so the three items also create three products and three supplier
// links.
TEST_F(ImportacaoCompleta, NotaGravadaComItensTotaisPagamentoXmlENsu)
{
    const QString lArquivo = Documento(S("nota.xml"), 3, [](TNFe &N) {
        N.InfAdic.infCpl = S("PEDIDO 77");
        TobsContCollectionItem &o = N.InfAdic.obsCont.New();
        o.xCampo = S("LOJA");
        o.xTexto = S("CENTRO");
    });
    auto i = Importador(lArquivo);
    // Asks for the file to be moved to the Importados subfolder after a successful import, which
    // the two file checks further down verify.
    i->SetMoverXmlImportado(true);
    const qint32 lNota = i->Execute();
    ASSERT_NE(lNota, 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1").arg(lNota)), 3);
    EXPECT_DOUBLE_EQ(LeituraNota::Real(Valor(S("select TOTAL_NOTA from NOTA_FISCAL where ID = %1").arg(lNota))), 63);
    EXPECT_DOUBLE_EQ(LeituraNota::Real(Valor(S("select TOTAL_PRODUTO from NOTA_FISCAL where ID = %1").arg(lNota))), 63);
    EXPECT_EQ(Texto(Valor(S("select OBSERVACAO_1 from NOTA_FISCAL where ID = %1").arg(lNota))), S("PEDIDO 77"));
    EXPECT_EQ(Item(lNota, "PIS_CST"), S("50"));
    EXPECT_EQ(Item(lNota, "IPI_CST"), S("00"));
    EXPECT_DOUBLE_EQ(ItemN(lNota, "ICMS_PERCENTUAL"), 18);
    EXPECT_DOUBLE_EQ(ItemN(lNota, "QUANTIDADE"), 2);
    EXPECT_DOUBLE_EQ(ItemN(lNota, "VALOR_UNITARIO"), 10.5);
    EXPECT_EQ(Item(lNota, "ICMS_OR_CST"), S("000"));
    EXPECT_EQ(Texto(Valor(S("select S.CODIGO from NOTA_FISCAL_ITEM I join SITUACAO_TRIB S on S.ID = "
                            "I.FK_SITUACAO_TRIB where I.FK_NOTA_FISCAL = %1 and I.SEQUENCIA = 1")
                              .arg(lNota))),
              S("000"));
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_OUTRO_IMPOSTO where FK_NOTA_FISCAL = %1").arg(lNota)), 1);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_OBS_CONT where FK_NOTA_FISCAL = %1").arg(lNota)), 1);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_PAGAMENTO where FK_NOTA_FISCAL = %1 and TIPO = 0").arg(lNota)),
              1);
    // The XML stored as a supplier's document and its own DF-e row.
    const QString lChave = i->NFe().procNFe.chNFe;
    // An assertion that stops the test, since the key goes into the next query and a short one
    // would make that failure hard to read.
    ASSERT_EQ(lChave.size(), 44);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1 and XML_TIPO = 3 and "
                       "CHAVE_ACESSO = '%2'")
                         .arg(lNota)
                         .arg(lChave)),
              1);
    EXPECT_EQ(Texto(Valor(S("select NSU from NOTA_FISCAL_NSU where FK_NOTA_FISCAL = %1").arg(lNota))),
              S("P00000000000000"));
    // A first purchase of each new product makes this supplier its main one.
    EXPECT_EQ(Contar(S("select count(*) from PRODUTO_FORNECEDOR where FK_FORNECEDOR = %1 and PRINCIPAL = 'S'")
                         .arg(i->FornecedorID())),
              3);
    EXPECT_FALSE(QFileInfo::exists(lArquivo));
    EXPECT_TRUE(QFileInfo::exists(QDir(FArquivos.path()).filePath(S("Importados/nota.xml"))));
    // The same document again is refused.
    auto j = Importador(QDir(FArquivos.path()).filePath(S("Importados/nota.xml")));
    // The second importer reads the moved copy, so the refusal comes from the document already
    // being registered and not from a missing file.
    EXPECT_EQ(MensagemDe([&] { j->Execute(); }), S("Essa Nota Fiscal Eletronica já foi cadastrada no sistema !"));
}

// Item 1 finds product 501 through the supplier code, and its STATUS of 1 makes the import fail.
// Invoice, item and XML tables must all be empty afterwards, and the file must stay where it was
// even though moving was asked for, so that it can be imported again.
TEST_F(ImportacaoCompleta, FalhaNoItemNaoGravaNadaDaNotaNemMoveOArquivo)
{
    Executar(S("update PRODUTO set STATUS = 1 where ID = 501"));
    VincularParafuso();
    const QString lArquivo = Documento(S("nota.xml"), 2);
    auto i = Importador(lArquivo);
    i->SetMoverXmlImportado(true);
    EXPECT_EQ(MensagemDe([&] { i->Execute(); }), S("Produto Inativo, ID:501"));
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL")), 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_ITEM")), 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_NFE")), 0);
    EXPECT_TRUE(QFileInfo::exists(lArquivo));
}

// One item of a document, changed per case, and what its invoice item and the registry get.
struct CasoItem {
    const char *nome;
    std::function<void(TNFe &)> ajustar;
    // SQL run after the supplier link is made and before the import, so a case may change or
    // delete that link.
    std::vector<const char *> preparo;
    std::vector<std::pair<const char *, const char *>> esperado;  // SQL (%1: the invoice) -> text
    // Which code of the document is used to find the product; the cases that need another rule set
    // it.
    TTipoImportacaoProdXML tipo = TpImp_cProd;
    // 301 is a purchase. A case with another order type checks what must not happen outside a
    // purchase.
    qint32 tipoPedido = 301;
};

// A fixture of its own because TEST_P needs the parameter interface; it inherits the data and
// helpers unchanged.
class ItensImportados : public ImportacaoCompleta, public testing::WithParamInterface<CasoItem> {};

// The order is fixed: link, preparation, import, checks. The link comes first because preparations
// refer to its rows.
TEST_P(ItensImportados, Item)
{
    const CasoItem &c = GetParam();
    VincularParafuso();
    for (const char *s : c.preparo)
        Executar(QString::fromUtf8(s));
    auto i = Importador(Documento(S("nota.xml"), 1, c.ajustar), c.tipoPedido);
    i->SetTipoImportacaoProduto(c.tipo);
    const qint32 lNota = i->Execute();
    ASSERT_NE(lNota, 0);
    for (const auto &[sql, valor] : c.esperado) {
        const QString q = QString::fromUtf8(sql);
        // Only queries that contain %1 get the invoice ID, because QString::arg warns when there
        // is no place marker to fill. The SQL is printed on failure to tell the checks of a case
        // apart.
        EXPECT_EQ(Texto(Valor(q.contains(S("%1")) ? q.arg(lNota) : q)), QString::fromUtf8(valor)) << sql;
    }
}

// %1 has to survive until the test knows the invoice ID; %2 is filled when the table of cases is
// built.
const char *const kItem = "select %2 from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1 and SEQUENCIA = 1";
// Builds one expected pair for item 1. Both markers are replaced in a single arg call, with %1
// replaced by itself: I("QUANTIDADE", "120") gives "select QUANTIDADE ... FK_NOTA_FISCAL = %1 and
// SEQUENCIA = 1". Chained calls would fill the restored %1 with the column. The texts are kept in
// a static vector because a case holds bare pointers.
std::pair<const char *, const char *> I(const char *pColuna, const char *pValor)
{
    static std::vector<std::string> lTextos;
    lTextos.push_back(QString::fromUtf8(kItem).arg(S("%1"), QString::fromUtf8(pColuna)).toStdString());
    return {lTextos.back().c_str(), pValor};
}

// Cases about finding the product, its units and values, and what a purchase adds to the registry.
// In the first, the code equals the barcode of 501, but TpImp_cProdFab with no supplier links must
// create a new product. In the first purchase case the link is deleted and barcode P1 finds the
// product, so the new link reads "SP1": PRINCIPAL 'S' followed by the supplier's code P1.
const CasoItem kItens[] = {
    {"so_codigo_de_fornecedor_faz_codigo_de_barra_novo",
     [](TNFe &N) { N.Det[0].Prod.cProd = S("0000000000501"); },
     {"delete from PRODUTO_FORNECEDOR"},
     {{"select count(*) from PRODUTO where DESCRICAO = 'PRODUTO DE TESTE 1'", "1"},
      I("iif(FK_PRODUTO <> 501, 1, 0)", "1")},
     TpImp_cProdFab},
    {"quantidade_zero_nao_gera_item",
     [](TNFe &N) {
         // A second, untouched item is added so that one remains. It keeps its sequence 2: the
         // skipped item leaves a gap and nothing is renumbered.
         NFeW::AdicionarItem(N);
         N.Det[0].Prod.qCom = 0;
     },
     {},
     {{"select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1", "1"},
      {"select SEQUENCIA from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1", "2"}}},
    {"caixa_com_fator_12_vira_unidades",
     [](TNFe &N) {
         // 10 boxes with factor 12 become 120 units, and 240 / 120 gives a unit value of 2, so the
         // item's value is unchanged. The unit stored is the product's 901, not the box.
         TProd &p = N.Det[0].Prod;
         p.uCom = S("CXA");
         p.qCom = 10;
         p.vUnCom = 24;
         p.vProd = 240;
     },
     {"insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) values (1, 501, 902, 12)"},
     {I("QUANTIDADE", "120"), I("VALOR_UNITARIO", "2"), I("FK_PRODUTO_UNIDADE", "901")}},
    {"unidade_semelhante_vira_a_do_produto",
     [](TNFe &N) { N.Det[0].Prod.uCom = S("UND"); },
     {},
     {I("FK_PRODUTO_UNIDADE", "901"), I("QUANTIDADE", "2")}},
    {"valor_unitario_zero_toma_o_do_produto",
     [](TNFe &N) {
         // The product value stays at the sample's 21, so with quantity 1 the unit value has to
         // come out as 21 / 1 = 21.
         N.Det[0].Prod.vUnCom = 0;
         N.Det[0].Prod.qCom = 1;
     },
     {},
     {I("VALOR_UNITARIO", "21")}},
    {"outras_despesas_sem_siscomex_no_acrescimo",
     [](TNFe &N) {
         // The 30 of customs expenses are part of the 100 of other expenses: 100 - 30 leaves 70 as
         // the surcharge and 30 goes to SISCOMEX_VALOR. Both document totals rise by the same 100
         // so that they still agree with the item.
         N.Det[0].Prod.vOutro = 100;
         N.Det[0].Imposto.II.vDespAdu = 30;
         N.Total.ICMSTot.vOutro = 100;
         N.Total.ICMSTot.vNF = N.Total.ICMSTot.vNF + Currency(100);
     },
     {},
     {I("ACRESCIMO_VALOR", "70"), I("SISCOMEX_VALOR", "30"),
      {"select TOTAL_ACRESCIMO from NOTA_FISCAL where ID = %1", "70"}}},
    {"distancia_entre_eixos_2650_e_2_65",
     [](TNFe &N) {
         // 2650 is divided by 1000 and read back as "2,65". Serial number and chassis are filled
         // in too, and the item must be marked with additional information of type 1.
         TveicProd &v = N.Det[0].Prod.veicProd;
         v.nSerie = S("123");
         v.chassi = S("9BWZZZ377VT004251");
         v.dist = S("2650");
         v.pesoL = S("1000.5");
     },
     {},
     {{"select V.DISTANCIA_EIXOS from NOTA_FISCAL_ITEM_VEICULO V join NOTA_FISCAL_ITEM I on I.ID = "
       "V.FK_NOTA_FISCAL_ITEM where I.FK_NOTA_FISCAL = %1",
       "2,65"},
      I("TIPO_INFORMACAO_ADICIONAL", "1")}},
    {"primeira_compra_cria_vinculo_principal",
     [](TNFe &N) { N.Det[0].Prod.cEAN = S("7891234567895"); },
     {"update PRODUTO_FORNECEDOR set NRO_FABRICANTE = 'OUTRO'",
      "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (502, 501, 'P1')",
      "delete from PRODUTO_FORNECEDOR"},
     {{"select PRINCIPAL || NRO_FABRICANTE from PRODUTO_FORNECEDOR where FK_PRODUTO = 501", "SP1"},
      {"select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '7891234567895' and FK_PRODUTO = 501", "1"}}},
    {"ean_de_uso_interno_ou_de_12_e_14_digitos_nao_entra",
     [](TNFe &N) {
         // Three ways for a code to be turned down: 13 digits starting with 2, then 12 digits,
         // then 14 digits. Each sits on its own item, and one query looks for all of them.
         N.Det[0].Prod.cEAN = S("2000000000015");
         NFeW::AdicionarItem(N).Prod.cEAN = S("789123456789");
         NFeW::AdicionarItem(N).Prod.cEAN = S("17891234567892");
     },
     {},
     {{"select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA in ('2000000000015', '789123456789', "
       "'17891234567892')",
       "0"}}},
    {"pedido_de_outro_tipo_nao_muda_produto",
     [](TNFe &N) {
         // Order type 303 is not a purchase, so the barcode, the FCI number and the fiscal
         // classification of the document must leave product 501 and its link 701 as they were.
         N.Det[0].Prod.cEAN = S("7891234567895");
         N.Det[0].Prod.nFCI = S("B01F70AF-10BF-4B1F-848C-65FF57F616FE");
     },
     {},
     {{"select count(*) from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = '7891234567895'", "0"},
      {"select NRO_FCI from PRODUTO_FORNECEDOR where ID = 701", ""},
      {"select count(*) from PRODUTO where ID = 501 and FK_CLASSIFICACAO_FISCAL is null", "1"}},
     TpImp_cProd,
     303},
};
// The case name becomes part of the test name, so it must be unique in the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ItensImportados, testing::ValuesIn(kItens),
                         [](const auto &info) { return std::string(info.param.nome); });

// The taxes of the supplier's item as an entry.
const CasoItem kImpostos[] = {
    {"csosn_102_origem_0_situacao_041",
     [](TNFe &N) {
         // An issuer under the Simples regime sends a CSOSN, so the sample's CST is emptied first.
         // Origin 0 followed by 41 gives situation 041, while ICMS_OR_CST holds the origin alone.
         N.Emit.CRT = crtSimplesNacional;
         N.Det[0].Imposto.ICMS.CST = cstVazio;
         N.Det[0].Imposto.ICMS.CSOSN = csosn102;
     },
     {},
     {{"select S.CODIGO from NOTA_FISCAL_ITEM I join SITUACAO_TRIB S on S.ID = I.FK_SITUACAO_TRIB where "
       "I.FK_NOTA_FISCAL = %1",
       "041"},
      I("CSOSN", "102"), I("ICMS_OR_CST", "0")}},
    {"csosn_500_situacao_060",
     [](TNFe &N) {
         // CSOSN 500 leads to situation 060: origin 0 followed by 60.
         N.Emit.CRT = crtSimplesNacional;
         N.Det[0].Imposto.ICMS.CST = cstVazio;
         N.Det[0].Imposto.ICMS.CSOSN = csosn500;
     },
     {},
     {{"select S.CODIGO from NOTA_FISCAL_ITEM I join SITUACAO_TRIB S on S.ID = I.FK_SITUACAO_TRIB where "
       "I.FK_NOTA_FISCAL = %1",
       "060"}}},
    {"csosn_201_situacao_010",
     [](TNFe &N) {
         // The issuer is a MEI here, so this case also checks that its CSOSN is converted like
         // that of the Simples regime: 201 leads to 010.
         N.Emit.CRT = crtMEI;
         N.Det[0].Imposto.ICMS.CST = cstVazio;
         N.Det[0].Imposto.ICMS.CSOSN = csosn201;
     },
     {},
     {{"select S.CODIGO from NOTA_FISCAL_ITEM I join SITUACAO_TRIB S on S.ID = I.FK_SITUACAO_TRIB where "
       "I.FK_NOTA_FISCAL = %1",
       "010"}}},
    {"ipi_50_guardado_00", [](TNFe &N) { N.Det[0].Imposto.IPI.CST = ipi50; }, {}, {I("IPI_CST", "00")}},
    {"ipi_99_guardado_49", [](TNFe &N) { N.Det[0].Imposto.IPI.CST = ipi99; }, {}, {I("IPI_CST", "49")}},
    {"pis_01_lucro_real_toma_aliquota_do_produto_e_so_totaliza",
     [](TNFe &N) {
         // The document says 0.65, but the item must get 1.65 from the fiscal row of product 501,
         // because the preparation puts the company in regime 3. CALCULO_TIPO 2 is expected on the
         // invoice.
         N.Det[0].Imposto.PIS.pPIS = 0.65;
     },
     {"update CADASTRO set REGIME_APURACAO_ICMS = 3 where ID = 21"},
     {I("PIS_CST", "50"), I("PIS_ALIQUOTA", "1,65"), I("COFINS_CST", "50"),
      {"select CALCULO_TIPO from NOTA_FISCAL where ID = %1", "2"}}},
    {"pis_04_vira_70", [](TNFe &N) { N.Det[0].Imposto.PIS.CST = pis04; }, {}, {I("PIS_CST", "70")}},
    {"pis_49_fica", [](TNFe &N) { N.Det[0].Imposto.PIS.CST = pis49; }, {}, {I("PIS_CST", "49")}},
    {"cst_40_do_regime_normal_soma_isentas",
     [](TNFe &N) { N.Det[0].Imposto.ICMS.CST = cst40; },
     {},
     {I("ISENTAS_VALOR", "21"), {"select TOTAL_ISENTAS from NOTA_FISCAL where ID = %1", "21"}}},
    {"credito_do_simples_para_empresa_fora_do_simples",
     [](TNFe &N) {
         // The credit is 2.5 % of 21 = 0.525, carried in the document as 0.53. With the company in
         // regime 3, the invoice must total both that value and its base of 21.
         N.Emit.CRT = crtSimplesNacional;
         N.Det[0].Imposto.ICMS.CST = cstVazio;
         N.Det[0].Imposto.ICMS.CSOSN = csosn101;
         N.Det[0].Imposto.ICMS.pCredSN = 2.5;
         N.Det[0].Imposto.ICMS.vCredICMSSN = Currency(0.53);
     },
     {"update CADASTRO set REGIME_APURACAO_ICMS = 3 where ID = 21"},
     {I("ICMS_SIMPLES_NACIONAL_PERC", "2,5"), {"select TOTAL_ICMS_SN_VALOR from NOTA_FISCAL where ID = %1", "0,53"},
      {"select TOTAL_ICMS_SN_BASE from NOTA_FISCAL where ID = %1", "21"}}},
    {"sem_credito_do_simples_para_empresa_do_simples",
     [](TNFe &N) {
         // The same document as in the case before; the company's regime 2 alone makes the credit
         // disappear. The coalesce lets a null total count as 0.
         N.Emit.CRT = crtSimplesNacional;
         N.Det[0].Imposto.ICMS.CST = cstVazio;
         N.Det[0].Imposto.ICMS.CSOSN = csosn101;
         N.Det[0].Imposto.ICMS.pCredSN = 2.5;
         N.Det[0].Imposto.ICMS.vCredICMSSN = Currency(0.53);
     },
     {"update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 21"},
     {{"select coalesce(TOTAL_ICMS_SN_VALOR, 0) from NOTA_FISCAL where ID = %1", "0"}}},
    {"desonerado_com_total_conferido_e_menos_2",
     [](TNFe &N) {
         // The relief of 3 is taken off the invoice total as well, 21 - 3 = 18. That agreement
         // between item and total is what gives type -2.
         N.Det[0].Imposto.ICMS.CST = cst40;
         N.Det[0].Imposto.ICMS.vICMSDeson = 3;
         N.Total.ICMSTot.vICMSDeson = 3;
         N.Total.ICMSTot.vNF = N.Total.ICMSTot.vNF - Currency(3);
     },
     {},
     {I("ICMS_DESONERADO_TIPO", "-2"), I("ICMS_DESONERADO_VALOR", "3")}},
    {"desonerado_sem_deduzir_do_total_e_menos_1",
     [](TNFe &N) {
         // The same relief, but the invoice total keeps its full 21, so the type is -1. The
         // difference from the case before is vNF alone.
         N.Det[0].Imposto.ICMS.CST = cst40;
         N.Det[0].Imposto.ICMS.vICMSDeson = 3;
         N.Total.ICMSTot.vICMSDeson = 3;
     },
     {},
     {I("ICMS_DESONERADO_TIPO", "-1")}},
};
// A second set of values for the same test, so tax cases run through the same steps as item cases;
// the prefix keeps the two sets apart in the test names.
INSTANTIATE_TEST_SUITE_P(Impostos, ItensImportados, testing::ValuesIn(kImpostos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace

namespace {

// Three duplicates of invoice 123 and a bank account of the company.
void Duplicatas(TNFe &N)
{
    // The invoice total is read from the document, so this has to run after the sample has its
    // totals. For one item, three instalments of 7 add up to its 21.
    N.Cobr.Fat.nFat = S("123");
    N.Cobr.Fat.vOrig = N.Total.ICMSTot.vNF;
    N.Cobr.Fat.vLiq = N.Total.ICMSTot.vNF;
    for (int k = 1; k <= 3; ++k) {
        TDupCollectionItem &d = N.Cobr.Dup.New();
        d.nDup = QStringLiteral("00%1").arg(k);
        // k from 1 to 3 gives 5 April, 5 May and 5 June 2024, so ordering by due date also orders
        // by instalment number.
        d.dVenc = EncodeDateTime(2024, 3 + k, 5, 0, 0, 0, 0);
        d.vDup = Currency(7);
    }
}

// Adds a payment term with three due days and a reader of the instalments created for an invoice.
class Contas : public ImportacaoCompleta {
protected:
    void SetUp() override
    {
        ImportacaoCompleta::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA) values (61, '30/60/90', 0, 1)"));
        // The day serves as the row's ID too; one arg call fills both places marked %1.
        for (int d : {30, 60, 90})
            Executar(S("insert into FATURA_PRAZO_DIA (ID, FK_FATURA_PRAZO, DIA) values (%1, 61, %1)").arg(d));
        // No bank account is chosen unless a test says otherwise.
        FEscolha = Variant(0);
    }
    // Sorted by due date, because a bare select promises no order and the test compares the whole
    // list.
    QStringList Documentos(qint32 pNota)
    {
        QStringList r;
        LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                            S("select P.DOCUMENTO from CONTA_PARCELA P join CONTA C on C.ID = P.FK_CONTA where "
                              "C.FK_NOTA_FISCAL = :P1 order by P.DATA_VENCIMENTO"),
                            {Variant(pNota)}, [&](TAbsQuery &q) { r << q.Field(0).AsString(); });
        return r;
    }
};

TEST_F(Contas, DuplicatasViramParcelasDoContasAPagar)
{
    // Uses a bank account of the reference data if there is one and inserts account 71 if not, so
    // the test holds in either case.
    FEscolha = Variant(Inteiro(Valor(S("select first 1 ID from CONTA_CORRENTE"))));
    if (Inteiro(FEscolha) == 0) {
        Executar(S("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values (71, 'BANCO', 0, 0)"));
        FEscolha = Variant(71);
    }
    int lTela = 0;
    // Stands in for the instalments screen: it counts its openings and returns 1 to accept. The
    // counter is captured by reference, which is valid because TearDown removes the hook before
    // another test runs.
    TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::TelaDuplicatas() = [&](TComponent *, TMov_ContaPagar *,
                                                                   TMov_ContaParcela *) {
        ++lTela;
        return 1;
    };
    auto i = Importador(Documento(S("nota.xml"), 1, Duplicatas));
    const qint32 lNota = i->Execute();
    EXPECT_EQ(lTela, 1);
    EXPECT_TRUE(FPerguntas.contains(S("Deseja gerar duplicatas (Contas a Pagar) para esta Nota ?")));
    // Each document number is the invoice number 123 followed by the position and the count of
    // instalments.
    EXPECT_EQ(Documentos(lNota), (QStringList{S("123 1/3"), S("123 2/3"), S("123 3/3")}));
    // A term of three days is taken without asking: only the bank account was looked up.
    EXPECT_EQ(Inteiro(Valor(S("select count(*) from FATURA_PRAZO_DIA where FK_FATURA_PRAZO = (select FK_FATURA_PRAZO "
                              "from CONTA where FK_NOTA_FISCAL = %1)")
                                .arg(lNota))),
              3);
    EXPECT_EQ(FConsultas.size(), 1);
}

// The lookup returns 0, so the payables are given up with a notice. The invoice and its stored XML
// must remain: giving up the accounts does not undo the import.
TEST_F(Contas, ContaCorrenteNaoEscolhidaCancelaSoAsContas)
{
    auto i = Importador(Documento(S("nota.xml"), 1, Duplicatas));
    const qint32 lNota = i->Execute();
    ASSERT_NE(lNota, 0);
    EXPECT_TRUE(FPerguntas.contains(S("Geração de conta cancelada!")));
    EXPECT_EQ(Contar(S("select count(*) from CONTA")), 0);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(lNota)), 1);
}

// With GerarPedido set, the import must leave exactly one order, in status 4, with one order item
// for each of the two invoice items. The account is tied to that same order as well as to the
// invoice.
TEST_F(Contas, GerarPedidoDaUmPedidoFaturadoLigadoANotaEAsContas)
{
    FEscolha = Variant(Inteiro(Valor(S("select first 1 ID from CONTA_CORRENTE"))));
    if (Inteiro(FEscolha) == 0) {
        Executar(S("insert into CONTA_CORRENTE (ID, DESCRICAO, STATUS, TIPO_CONTA) values (71, 'BANCO', 0, 0)"));
        FEscolha = Variant(71);
    }
    auto i = Importador(Documento(S("nota.xml"), 2, Duplicatas));
    i->SetGerarPedido(true);
    const qint32 lNota = i->Execute();
    const qint32 lPedido = Inteiro(Valor(S("select FK_PEDIDO from NOTA_FISCAL where ID = %1").arg(lNota)));
    ASSERT_NE(lPedido, 0);
    EXPECT_EQ(Contar(S("select count(*) from PEDIDO")), 1);
    EXPECT_EQ(Inteiro(Valor(S("select STATUS from PEDIDO where ID = %1").arg(lPedido))), 4);
    EXPECT_EQ(Contar(S("select count(*) from PEDIDO_ITEM where FK_PEDIDO = %1").arg(lPedido)), 2);
    EXPECT_EQ(Inteiro(Valor(S("select FK_PEDIDO from CONTA where FK_NOTA_FISCAL = %1").arg(lNota))), lPedido);
}

// Order 91 has no entry date, and its account is 21.004 against an invoice of 21.00. The two agree
// to the cent, so no question about updating may appear. Afterwards the order must be in status 4
// with its date filled.
TEST_F(Contas, PedidoExistenteSemDataViraFaturadoEValorIgualNaoPergunta)
{
    Executar(S("insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) values "
               "(91, '91', 21, 21, 301, 0, '2024-03-01')"));
    Executar(S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_PEDIDO, ORIGEM, TOTAL_NOMINAL) values (81, 21, 21, 91, "
               "1, 21.004)"));
    auto i = Importador(Documento(S("nota.xml"), 1, Duplicatas));
    i->SetPedidoID(91);
    const qint32 lNota = i->Execute();
    ASSERT_NE(lNota, 0);
    EXPECT_EQ(Inteiro(Valor(S("select STATUS from PEDIDO where ID = 91"))), 4);
    EXPECT_FALSE(Vazio(Valor(S("select DATA_SAIDA_ENTRADA from PEDIDO where ID = 91"))));
    EXPECT_FALSE(FPerguntas.contains(S("O valor da conta diverge do valor atual da NFe, deseja atualizar?")));
    // The order already has its account: no payables offered.
    EXPECT_FALSE(FPerguntas.contains(S("Deseja gerar duplicatas (Contas a Pagar) para esta Nota ?")));
}

// Adds nothing to the fixture; it gives the NSU tests a suite of their own.
class Nsu : public ImportacaoCompleta {};

TEST_F(Nsu, DistribuidoSoLigaAsLinhasDaChave)
{
    const QString lArquivo = Documento(S("nota.xml"));
    TDOZuNFe *d = nullptr;
    auto i = Importador(lArquivo);
    d = i->FDoZu;
    // The key is needed before Execute, because the NSU rows that carry it must already be in the
    // database when the import runs. The document is therefore loaded through the importer's own
    // component, which the importer keeps owning.
    d->NotasFiscais().LoadFromFile(lArquivo);
    const QString lChave = d->NotasFiscais().Items(0).NFe().procNFe.chNFe;
    Executar(S("insert into NOTA_FISCAL_NSU (ID, FK_EMPRESA, XML_CHAVE, TIPO_DOCUMENTO, NSU) values (1, 21, '%1', 0, "
               "'000000000000123')").arg(lChave));
    Executar(S("insert into NOTA_FISCAL_NSU (ID, FK_EMPRESA, XML_CHAVE, TIPO_DOCUMENTO, NSU) values (2, 21, '%1', 2, "
               "'000000000000124')").arg(lChave));
    // An XML of the key downloaded earlier, without invoice.
    Executar(S("insert into NOTA_FISCAL_NFE (ID, CHAVE_ACESSO, XML_TIPO) values (500, '%1', 6)").arg(lChave));
    const qint32 lNota = i->Execute();
    // Still two rows: when the key already has distributed NSUs, no P number is added. Both rows
    // must receive the invoice and the supplier.
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_NSU")), 2);
    EXPECT_EQ(Contar(S("select count(*) from NOTA_FISCAL_NSU where FK_NOTA_FISCAL = %1 and FK_CADASTRO_EMITENTE = %2")
                         .arg(lNota)
                         .arg(i->FornecedorID())),
              2);
    // Row 1, of document type 0, must point to the XML stored by this import, the one with
    // XML_TIPO 3. The XML downloaded earlier is linked to the invoice but keeps its own row.
    EXPECT_EQ(Inteiro(Valor(S("select FK_NOTA_FISCAL_NFE_REF_NSU from NOTA_FISCAL_NSU where ID = 1"))),
              Inteiro(Valor(S("select ID from NOTA_FISCAL_NFE where XML_TIPO = 3"))));
    EXPECT_EQ(Inteiro(Valor(S("select FK_NOTA_FISCAL from NOTA_FISCAL_NFE where ID = 500"))), lNota);
}

TEST_F(Nsu, NsusPropriosEmSequencia)
{
    auto i = Importador(Documento(S("a.xml")));
    i->Execute();
    // The second document needs another number; otherwise it would be refused as already
    // registered.
    auto j = Importador(Documento(S("b.xml"), 1, [](TNFe &N) { N.Ide.nNF = 1002; }));
    j->Execute();
    EXPECT_EQ(Texto(Valor(S("select list(NSU, ',') from (select NSU from NOTA_FISCAL_NSU order by NSU)"))),
              S("P00000000000000,P00000000000001"));
    // Without a customised generator procedure the suffix is empty, and the numbers run 0, 1 with
    // no gap.
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::GetSufixoGerador(), QString());
}

}  // namespace

namespace {

// Two imports at once: the first holds its own NSU uncommitted while the second numbers its
// row; the unique key sends the second past it, and both keep their numbers.
TEST_F(Nsu, DuasImportacoesAoMesmoTempoTomamDoisNsus)
{
    std::unique_ptr<TOtr_NfeXmlToNotaFiscalEmissaoTerceiros> lImportadores[2];
    for (int k = 0; k < 2; ++k) {
        lImportadores[k] = Importador(Documento(S("n%1.xml").arg(k), 1, [k](TNFe &N) { N.Ide.nNF = 3000 + k; }));
        TOtr_NfeXmlToNotaFiscalEmissaoTerceiros *i = lImportadores[k].get();
        // The qualified call runs the base class's Execute and passes over the override, so the
        // document is read without the full import. The invoice is then put in insert mode by hand
        // with IDs 9001 and 9002, enough for the NSU step.
        i->TOtr_NfeXmlToNotaFiscal::Execute();
        i->FMov_NotaFiscal->Incluir();
        i->FMov_NotaFiscal->Campo(S("ID"))->SetAsInteger(9001 + k);
        i->FMov_NotaFiscal->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
    }
    TAbsTransaction *a = lImportadores[0]->Transaction();
    TAbsTransaction *b = lImportadores[1]->Transaction();
    // The test proves something only if each importer works in its own transaction.
    ASSERT_NE(a, b);
    a->StartTransaction();
    lImportadores[0]->VincularNotaFiscalNsu(0);
    b->StartTransaction();
    // Runs in the same thread while a is still open, so it has to come back by itself: waiting for
    // a would hang, since a is committed two statements later.
    lImportadores[1]->VincularNotaFiscalNsu(0);
    b->Commit();
    a->Commit();
    EXPECT_EQ(Texto(Valor(S("select list(NSU, ',') from (select NSU from NOTA_FISCAL_NSU order by NSU)"))),
              S("P00000000000000,P00000000000001"));
    for (int k = 0; k < 2; ++k)
        lImportadores[k]->FMov_NotaFiscal->Cancelar();
}

}  // namespace

namespace {

// A database whose generator procedure appends 07 to every value numbers its own NSUs
// with that suffix.
TEST_F(Nsu, SufixoDoGeradorNoNsuProprio)
{
    Executar(S("create sequence GEN_TESTE"));
    // Turns generator value V into V * 100 + 7: 0 gives 7, 1 gives 107 and 2 gives 207, so the
    // last two digits are 07 in every case.
    Executar(S("create or alter procedure SP_GET_GENERATOR (GENERATOR_NAME varchar(63)) returns (RESULT integer) as "
               "declare variable V bigint; begin select RESULT from SP_GET_GENERATOR_INT64(:GENERATOR_NAME) into :V; "
               "RESULT = V * 100 + 7; suspend; end"));
    // Checked before the imports so that a failure tells whether the detection or the numbering is
    // wrong.
    EXPECT_EQ(TOtr_NfeXmlToNotaFiscalEmissaoTerceiros::GetSufixoGerador(), S("07"));
    auto i = Importador(Documento(S("a.xml")));
    i->Execute();
    auto j = Importador(Documento(S("b.xml"), 1, [](TNFe &N) { N.Ide.nNF = 1002; }));
    j->Execute();
    // The counter still goes 0, 1, but each value is followed by 07: the numbers end in 007 and
    // 107.
    EXPECT_EQ(Texto(Valor(S("select list(NSU, ',') from (select NSU from NOTA_FISCAL_NSU order by NSU)"))),
              S("P00000000000007,P00000000000107"));
}

}  // namespace
