/*
 * Exercises the item list an import fills and the dialog that asks for missing CFOPs, both against
 * a seeded database. Rows are appended to the list's in-memory dataset as an importer would do it;
 * posting them brings in the product's columns, which the tests read from the current row. Later
 * steps use the same rows for cell colours, the unit check and the making of products. Since the
 * field reads follow the dataset cursor, each test depends on which row was appended or located
 * last.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Auxiliares.h"
#include "BaseImportacaoXml.h"
#include "MensagemDe.h"
#include "TAbsMemDataSet.h"
#include "TDtSetTemp.h"
#include "TComponent.h"
#include "TField.h"
#include "TNFe.h"
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"

// The item list of an import over registered products: units converted, the product
// found by its barcode or left new, the colours the candidate screen paints, the unit
// check of its confirmation and the products made for new items.

namespace {

class ListaProdutos : public BaseImportacaoXml {
protected:
    void SetUp() override
    {
        BaseImportacaoXml::SetUp();
        if (HasFatalFailure())
            return;
        // Rows come after those they refer to. 601 has a second unit of 12 pieces, 602 converts FD
        // by 10 and has no rule for PC, and 603 has STATUS 1, which the list treats as inactive.
        // 'ABC' and 'ABC_R' are taken on purpose for the suffix tests. 601 and 602 own two
        // barcodes each.
        for (const char *c : {
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (501, 'UN', 'UNIDADE')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (502, 'CX', 'CAIXA')",
                 "insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (503, 'FD', 'FARDO')",
                 "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, FK_PRODUTO_UNIDADE_2, ITENS_CAIXA, STATUS) "
                 "values (601, 'PARAFUSO', 501, 502, 12, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS) values (602, 'ARRUELA', 501, 0)",
                 "insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS) values (603, 'PORCA VELHA', 501, 1)",
                 "insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) "
                 "values (1, 602, 503, 10)",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (701, 601, '7890000000601')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (702, 602, '7890000000602')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (703, 603, '7890000000603')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (704, 601, 'ABC')",
                 "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (705, 602, 'ABC_R')",
             })
            Executar(S(c));
        FLista = std::make_unique<TOtr_NotaFiscalVerificaListaProdutos>(nullptr);
        FLista->SetEmpresaID(21);
    }
    void TearDown() override
    {
        // The list goes before the base fixture it was built on.
        FLista.reset();
        BaseImportacaoXml::TearDown();
    }
    // Reads the current row only, so move the cursor first when another row is meant.
    TField *F(const char *c) { return FLista->TmpDtSetItem->FieldByName(S(c)); }
    // One row as an importer appends it.
    void Linha(int pSeq, const char *pBarra, const char *pUnidade, double pQtde, const char *pNcm = "")
    {
        // Leaves the new row current. pSeq counts from 0 and also gives the item code, so row 0 is
        // "X0". An empty pBarra makes an item with no product.
        TAbsMemDataSet *d = FLista->TmpDtSetItem;
        d->Append();
        F("SEQUENCIA_XML")->SetAsInteger(pSeq);
        F("CODIGO_PRODUTO_XML")->SetAsString(S("X%1").arg(pSeq));
        F("UNIDADE_XML")->SetAsString(S(pUnidade));
        F("QTDE_XML")->SetAsFloat(pQtde);
        F("CLASSIFICACAO_FISCAL_XML")->SetAsString(S(pNcm));
        F("PERCENTUAL_ICMS_BASE")->SetAsFloat(18);
        // Filled last, once the unit and quantity that the conversion works on are already in the
        // row.
        F("CODIGO_PRODUTO_BASE")->SetAsString(S(pBarra));
        d->Post();
    }
    std::unique_ptr<TOtr_NotaFiscalVerificaListaProdutos> FLista;
};

struct CasoConversao {
    const char *nome, *barra, *unidade;
    double qtde, esperado;
    const char *unidadeProduto;
};
// The second unit gives 3 * 12 = 36 and the conversion table 2 * 10 = 20. Without a rule the
// quantity passes through unchanged, yet the unit shown is still the product's, so a PC row reads
// as 2 UN until ConferirUnidades stops it.
const CasoConversao kConversoes[] = {
    {"caixa_pela_segunda_unidade", "7890000000601", "CX", 3, 36, "UN"},
    {"fardo_pela_conversao", "7890000000602", "FD", 2, 20, "UN"},
    {"sem_conversao_fica", "7890000000602", "PC", 2, 2, "UN"},
    {"mesma_unidade", "7890000000601", "UN", 5, 5, "UN"},
};
// ListaProdutos is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in testing::Test a second time.
class Conversao : public ListaProdutos, public testing::WithParamInterface<CasoConversao> {};
TEST_P(Conversao, QuantidadeNaUnidadeDoProduto)
{
    const CasoConversao &c = GetParam();
    Linha(0, c.barra, c.unidade, c.qtde);
    EXPECT_DOUBLE_EQ(F("QTDE_PRODUTO")->AsFloat(), c.esperado);
    EXPECT_EQ(F("UNIDADE_PRODUTO")->AsString(), S(c.unidadeProduto));
    EXPECT_EQ(F("ALTERADO")->AsInteger(), 1);
    // Proves the product was found; otherwise the unchanged quantities could come from an
    // unmatched row.
    EXPECT_NE(F("DESCRICAO_PRODUTO_BASE")->AsString(), S("PRODUTO NOVO"));
}
INSTANTIATE_TEST_SUITE_P(Unidades, Conversao, testing::ValuesIn(kConversoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// An unknown code is emptied and the description replaced, but ID_PRODUTO keeps 601. The empty
// barcode therefore marks a new item, and ID_PRODUTO must not be used for that.
TEST_F(ListaProdutos, CodigoDesconhecidoViraProdutoNovoMantendoOResto)
{
    Linha(0, "7890000000601", "UN", 4);
    TAbsMemDataSet *d = FLista->TmpDtSetItem;
    d->Edit();
    F("CODIGO_PRODUTO_BASE")->SetAsString(S("0000000000000"));
    d->Post();
    EXPECT_TRUE(F("CODIGO_PRODUTO_BASE")->AsString().isEmpty());
    EXPECT_EQ(F("DESCRICAO_PRODUTO_BASE")->AsString(), S("PRODUTO NOVO"));
    EXPECT_EQ(F("ID_PRODUTO")->AsInteger(), 601);
    // Another product typed over a matched row: its columns follow, and the row counts as changed.
    d->Edit();
    F("CODIGO_PRODUTO_BASE")->SetAsString(S("7890000000602"));
    d->Post();
    EXPECT_EQ(F("ID_PRODUTO")->AsInteger(), 602);
    EXPECT_EQ(F("DESCRICAO_PRODUTO_BASE")->AsString(), S("ARRUELA"));
    // ALTERADO is 0 after the product was replaced, while a freshly appended match has 1; do not
    // read 1 as "changed".
    EXPECT_EQ(F("ALTERADO")->AsInteger(), 0);
}

// One row for each state: no product, found, inactive, and found without a unit conversion.
TEST_F(ListaProdutos, CoresDaTelaCandidatos)
{
    Linha(0, "", "UN", 1);
    Linha(1, "7890000000601", "UN", 1);
    Linha(2, "7890000000603", "UN", 1);
    Linha(3, "7890000000602", "PC", 1);
    // Takes whichever classification has the lowest ID, so the test relies on no particular one.
    Executar(S("update PRODUTO set FK_CLASSIFICACAO_FISCAL = (select min(ID) from CLASSIFICACAO_FISCAL) where ID = 601"));
    TAbsMemDataSet *d = FLista->TmpDtSetItem;
    // The cursor is on row 3 after the last append.
    d->Locate(S("SEQUENCIA_XML"), Variant(1));
    d->Edit();
    // Row 1 was appended before its product had a classification; entering the same barcode again
    // looks the product up anew.
    F("CODIGO_PRODUTO_BASE")->SetAsString(S("7890000000601"));
    F("CLASSIFICACAO_FISCAL_XML")->SetAsString(S("00000000"));
    d->Post();
    using L = TOtr_NotaFiscalVerificaListaProdutos;
    EXPECT_EQ(FLista->CorDaCelula(0, S("DESCRICAO_PRODUTO_BASE")), L::CorNovo);
    EXPECT_EQ(FLista->CorDaCelula(1, S("DESCRICAO_PRODUTO_BASE")), L::CorEncontrado);
    EXPECT_EQ(FLista->CorDaCelula(1, S("CLASSIFICACAO_PRODUTO")), L::CorNCMDivergente);
    EXPECT_EQ(FLista->CorDaCelula(1, S("CLASSIFICACAO_FISCAL_XML")), L::CorNCMDivergente);
    EXPECT_EQ(FLista->CorDaCelula(2, S("DESCRICAO_PRODUTO_BASE")), L::CorInativo);
    EXPECT_EQ(FLista->CorDaCelula(3, S("UNIDADE_XML")), L::CorSemConversao);
    EXPECT_EQ(FLista->CorDaCelula(3, S("UNIDADE_PRODUTO")), L::CorSemConversao);
    // A missing conversion paints only the two unit cells; the rest of the row keeps the colour of
    // a found product.
    EXPECT_EQ(FLista->CorDaCelula(3, S("QTDE_XML")), L::CorEncontrado);
    // Only rows 0 to 3 exist; for a row that does not, the answer is -1 and not a colour.
    EXPECT_EQ(FLista->CorDaCelula(9, S("QTDE_XML")), -1);
    // Never looked up since appended: bold; a lookup makes it regular.
    EXPECT_TRUE(FLista->NegritoDaLinha(0));
    EXPECT_FALSE(FLista->NegritoDaLinha(3));
}

// Row 0 never gets a conversion, yet the check passes as soon as row 1 has one: new items are
// exempt.
TEST_F(ListaProdutos, ConfirmacaoExigeConversaoAteSerCadastrada)
{
    Linha(0, "", "CX", 1);
    Linha(1, "7890000000602", "PC", 1);
    // Compared exactly, including the lone carriage return and the space before it.
    const QString lMensagem = S("Existem produtos sem conversão / unidade semelhante cadastrada! \r"
                                "Cadastre clicando duas vezes sobre o item para continuar!");
    EXPECT_EQ(MensagemDe([&] { FLista->ConferirUnidades(); }), lMensagem);
    EXPECT_EQ(F("SEQUENCIA_XML")->AsInteger(), 1);
    Executar(S("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (504, 'PC', 'PECA')"));
    Executar(S("insert into PRODUTO_CONVERSAO (ID, FK_PRODUTO, FK_PRODUTO_UNIDADE, FATOR_CONVERSAO) "
               "values (2, 602, 504, 1)"));
    // No row was edited in between, so the check reads the conversions from the database at each
    // call and not from the list.
    EXPECT_TRUE(FLista->ConferirUnidades());
    // A similar unit of the product's main unit passes too.
    Executar(S("delete from PRODUTO_CONVERSAO where ID = 2"));
    // The unit's code stands between semicolons in this column.
    Executar(S("update PRODUTO_UNIDADE set UNIDADE_SEMELHANTE = ';PC;' where ID = 501"));
    EXPECT_TRUE(FLista->ConferirUnidades());
}

// There is no registered product to take a unit from, so the item's own XML unit is shown.
TEST_F(ListaProdutos, ProdutoNovoMostraAUnidadeDoXml)
{
    Linha(0, "", "CX", 1);
    FLista->AjustarUnidadesNovos();
    EXPECT_EQ(F("UNIDADE_PRODUTO")->AsString(), S("CX"));
}

// A free code comes back as it is. A taken one gets _R and the first free number from 1, so the
// existing 'ABC_R' does not count, and once ABC_R1 is stored the answer becomes ABC_R2.
TEST_F(ListaProdutos, CodigoDeBarrasLivreComSufixo)
{
    EXPECT_EQ(TOtr_NotaFiscalVerificaListaProdutos::RetornaCodigoBarra(S("ABC")), S("ABC_R1"));
    EXPECT_EQ(TOtr_NotaFiscalVerificaListaProdutos::RetornaCodigoBarra(S("XYZ")), S("XYZ"));
    Executar(S("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (706, 602, 'ABC_R1')"));
    EXPECT_EQ(TOtr_NotaFiscalVerificaListaProdutos::RetornaCodigoBarra(S("ABC")), S("ABC_R2"));
}

// An unknown unit is created: SIGLA is cut to six characters while DESCRICAO keeps all seven. A
// known one returns its existing ID.
TEST_F(ListaProdutos, UnidadeNovaComSeisLetras)
{
    const qint32 id = TOtr_NotaFiscalVerificaListaProdutos::GetProdutoUnidadeId(S("UNIDADE"));
    EXPECT_EQ(Texto(Valor(S("select SIGLA from PRODUTO_UNIDADE where ID = %1").arg(id))), S("UNIDAD"));
    EXPECT_EQ(Texto(Valor(S("select DESCRICAO from PRODUTO_UNIDADE where ID = %1").arg(id))), S("UNIDADE"));
    EXPECT_EQ(TOtr_NotaFiscalVerificaListaProdutos::GetProdutoUnidadeId(S("UN")), 501);
}

TEST_F(ListaProdutos, VerificaItemDevolveOCodigoOuCriaOProduto)
{
    // An empty list counts as resolved; a single row without a product is enough to turn the
    // answer to false.
    EXPECT_TRUE(FLista->RetornaConsultaOK());
    Linha(0, "7890000000601", "UN", 1);
    Linha(1, "", "UNIDADE", 1);
    EXPECT_FALSE(FLista->RetornaConsultaOK());
    TNFe N;
    TDetCollectionItem &i = N.Det.New();
    i.Prod.cProd = S("ABC");
    i.Prod.xProd = S("Produto Vindo do Xml");
    i.Prod.uCom = S("UNIDADE");
    i.Prod.NCM = S("99999999");
    EXPECT_EQ(FLista->VerificaItem(S("X0"), 0, &i), S("7890000000601"));
    // With no document item there is nothing to build a product from, so the result is empty.
    EXPECT_EQ(FLista->VerificaItem(S("ABC"), 1, nullptr), QString());
    const int lAntes = Contar(S("select count(*) from PRODUTO"));
    // 'ABC' already belongs to product 601, so the new product gets the next free code, and that
    // code is what the caller receives.
    EXPECT_EQ(FLista->VerificaItem(S("ABC"), 1, &i), S("ABC_R1"));
    EXPECT_EQ(Contar(S("select count(*) from PRODUTO")), lAntes + 1);
    const qint32 lNovo = Inteiro(Valor(S("select FK_PRODUTO from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = 'ABC_R1'")));
    EXPECT_EQ(Texto(Valor(S("select DESCRICAO from PRODUTO where ID = %1").arg(lNovo))), S("PRODUTO VINDO DO XML"));
    // NCM 99999999 finds no classification, and the product is still created, with 0 in its place.
    EXPECT_EQ(Inteiro(Valor(S("select FK_CLASSIFICACAO_FISCAL from PRODUTO where ID = %1").arg(lNovo))), 0);
    EXPECT_EQ(Texto(Valor(S("select U.SIGLA from PRODUTO P join PRODUTO_UNIDADE U on U.ID = P.FK_PRODUTO_UNIDADE "
                            "where P.ID = %1").arg(lNovo))),
              S("UNIDAD"));
    // A product made by the import is flagged in REVISAO.
    EXPECT_EQ(Texto(Valor(S("select REVISAO from PRODUTO where ID = %1").arg(lNovo))), S("S"));
    // The list's current row did not move.
    EXPECT_EQ(F("SEQUENCIA_XML")->AsInteger(), 1);
}

// Product 604 exists but owns no barcode, and the list identifies products by barcode, so it
// cannot be chosen.
TEST_F(ListaProdutos, EscolherProdutoSemCodigoRecusado)
{
    Linha(0, "", "UN", 1);
    Executar(S("insert into PRODUTO (ID, DESCRICAO, FK_PRODUTO_UNIDADE, STATUS) values (604, 'SEM CODIGO', 501, 0)"));
    EXPECT_EQ(MensagemDe([&] { FLista->EscolherProduto(604); }), S("Produto não encontrado!"));
    // Drops the edit of the refused choice, so the next one starts from the posted row.
    FLista->TmpDtSetItem->Cancel();
    FLista->EscolherProduto(602);
    // 602 has two barcodes. The one chosen has the higher ID and also sorts last, so this does not
    // show which order decides.
    EXPECT_EQ(F("CODIGO_PRODUTO_BASE")->AsString(), S("ABC_R"));
    EXPECT_EQ(F("DESCRICAO_PRODUTO_BASE")->AsString(), S("ARRUELA"));
}

// The pairs of the missing-CFOP dialog and their checks.
class CfopFaltando : public BaseImportacaoXml {};

// Follows the dialog from filling to answer: one row for each CFOP given, a check at each post,
// then a check of the whole list before Destino is asked.
TEST_F(CfopFaltando, DestinoConferidoAoGravar)
{
    std::unique_ptr<TOtr_NfeTerceiros_SetCfopFaltando> s(TBase::Create<TOtr_NfeTerceiros_SetCfopFaltando>(nullptr));
    s->Preencher({S("5102"), S("5999"), S("6102")});
    TDtSetTemp *d = s->DtSet();
    EXPECT_EQ(d->RecordCount(), 3);
    EXPECT_EQ(d->FieldByName(S("ORIGEM"))->AsString(), S("5102"));
    d->Locate(S("ORIGEM"), Variant(S("5999")));
    EXPECT_EQ(d->FieldByName(S("ORIGEM_DESC"))->AsString(), S("Não Encontrado!"));
    const std::pair<const char *, const char *> kCasos[] = {
        {"110", "CFOP Inválido!"}, {"9999", "CFOP não encontrado!"}, {"", "Preencha o CFOP!"}};
    // Setting the field accepts any text; Post refuses it. "110" is too short, "9999" has the
    // right length but is not registered, and the empty value has its own message. Cancel leaves
    // the row free for the next case.
    for (const auto &[v, m] : kCasos) {
        d->Edit();
        d->FieldByName(S("DESTINO"))->SetAsString(S(v));
        EXPECT_EQ(MensagemDe([&] { d->Post(); }), S(m)) << v;
        d->Cancel();
    }
    EXPECT_EQ(MensagemDe([&] { s->ConferirDestinos(); }), S("Preencha os CFOPs de destino!"));
    // The cursor was on 5999; the refusal moves it to the first row that lacks a destination.
    EXPECT_EQ(d->FieldByName(S("ORIGEM"))->AsString(), S("5102"));
    for (d->First(); !d->Eof(); d->Next()) {
        d->Edit();
        d->FieldByName(S("DESTINO"))->SetAsString(S("1102"));
        d->Post();
    }
    // After the loop the fields still read the last row, whose description was filled in from its
    // CFOP.
    EXPECT_FALSE(d->FieldByName(S("DESTINO_DESC"))->AsString().isEmpty());
    s->ConferirDestinos();
    EXPECT_EQ(s->Destino(S("5999")), S("1102"));
    // No fourth row: the insertion is refused silently.
    EXPECT_EQ(MensagemDe([&] { d->Append(); }), QString());
    EXPECT_EQ(d->RecordCount(), 3);
}

}  // namespace
