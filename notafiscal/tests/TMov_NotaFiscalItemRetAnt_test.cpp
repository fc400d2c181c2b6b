/*
 * Exercises the advance ICMS withheld by tax substitution on the items of a purchase invoice, kept
 * in NOTA_FISCAL_ITEM_RET_ST. The fixture stores the invoice by SQL, and Carregar builds the
 * entities and loads it, so a test changes its data before that call. GetAnticipacao then works
 * out the whole invoice, while NovoRegistro adds a row for one picked item with a typed margin.
 * Salvar writes the result, which Da and Linhas read back from the table. Handlers replace the
 * lookup, the input box and the notices, so no test waits for an operator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemRetAnt.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// E3 (SP) buys from C2 (RJ) on invoice 1: item 101 (10 x 100, ICMS 12, whose
// internal legal basis 2 gives MVA 40 at 18 %) and item 102 of product 104,
// which carries ST of its own. Product 101's internal situation is 60, so its
// advance is 1000 x 1.4 x 88 / 82 x 18 % - 120 = 150.44 on a base of 1502.44.
class RetencaoAntecipada : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // Notices are collected instead of shown, so a test can assert their text or that there
        // were none.
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA')"));
        Executar(S("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '60' where ID = 3"));
        Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, CALCULO_TIPO, "
                   "EMISSAO_TIPO, OPERACAO_FINALIDADE, NOTA_FISCAL_ENDERECO_ENTREGA, DATA_COMPETENCIA) "
                   "values (1, 23, 32, 3, 0, 0, 1, 0, 1, current_date)"));
        Executar(S("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, QUANTIDADE, "
                   "VALOR_UNITARIO, ICMS_PERCENTUAL, DESCONTO_VALOR, ACRESCIMO_VALOR, FRETE_VALOR, SEGURO_VALOR) "
                   "values (101, 1, 1, 0, 101, 10, 100, 12, 0, 0, 0, 0)"));
        // Unlike item 101, this one has a SUBS_TRIB_VALOR, which keeps it out of the calculation.
        Executar(S("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, TIPO, FK_PRODUTO, QUANTIDADE, "
                   "VALOR_UNITARIO, ICMS_PERCENTUAL, SUBS_TRIB_VALOR, DESCONTO_VALOR, ACRESCIMO_VALOR, FRETE_VALOR, "
                   "SEGURO_VALOR) values (102, 1, 2, 0, 104, 1, 500, 12, 5, 0, 0, 0, 0)"));
    }
    void TearDown() override
    {
        // Destroys the child entities too, so r must not be used afterwards.
        n.reset();
        // The interceptor and the handlers are static and capture locals of the test by reference,
        // so they are emptied before the next test.
        TConsultaGenerica::Interceptador() = nullptr;
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetDigitar({});
        BaseNotaFiscal::TearDown();
    }
    // May be called again within a test: each call replaces the whole tree with one read afresh
    // from the database and points r at the new entity. The children are created before the load
    // so that it fills them.
    void Carregar()
    {
        // Created without an owner, because the unique_ptr is the one that deletes it.
        n.reset(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
        TBase::Create<TMov_NotaFiscalItem>(n.get());
        r = TBase::Create<TMov_NotaFiscalItemRetAnt>(n.get());
        n->LoadFromDBChildrens({Variant(1)});
    }
    // The retention rows are already posted by then, so only the invoice is posted before
    // everything is sent.
    void Salvar()
    {
        n->Gravar();
        n->SendToDB();
    }
    // Stores a row with the marker figures 1, 2 and 3, so an untouched row (value 3) is easy to
    // tell from a recalculated one (150.44). The legal basis is a text so that "null" can be put
    // into the statement.
    void Linha(int pId, int pItem, const char *pBaseLegal = "2")
    {
        Executar(S("insert into NOTA_FISCAL_ITEM_RET_ST (ID, FK_NOTA_FISCAL_ITEM, FK_BASE_LEGAL_DESCRICAO, "
                   "IVA_AJUSTADO, BASE_CALC_ST, VALOR_ST_RET) values (%1, %2, %3, 1, 2, 3)")
                     .arg(pId)
                     .arg(pItem)
                     .arg(S(pBaseLegal)));
    }
    int Linhas() { return Inteiro(S("select count(*) from NOTA_FISCAL_ITEM_RET_ST")); }
    double Da(int pItem, const char *pColuna)
    {
        return Real(S("select %1 from NOTA_FISCAL_ITEM_RET_ST where FK_NOTA_FISCAL_ITEM = %2").arg(S(pColuna)).arg(pItem));
    }
    // The message a call raises as a validation, empty when it raises none.
    template <class F>
    static QString Recusa(F f)
    {
        // Only validations are turned into text; another kind of exception escapes and fails the
        // test.
        try {
            f();
            return QString();
        } catch (const TExceptionValidacao &E) {
            return E.Message();
        }
    }
    // The whole notice, line breaks included, for a product given as key and name, such as "101
    // NOTEBOOK".
    static QString MensagemProduto(const char *pProduto)
    {
        return S("O Produto: ") + S(pProduto) +
               S("\r\nNão possui Base Legal interna, ou o CST Interno é diferente de 60.\r\n"
                 "Por favor altere no cadastro de produto!");
    }

    QStringList FAvisos;
    std::unique_ptr<TMov_NotaFiscal> n;
    // Owned by n and replaced at each Carregar.
    TMov_NotaFiscalItemRetAnt *r = nullptr;
};

TEST_F(RetencaoAntecipada, CalculaOItemSemSTGravaComANotaERecarregaComAsDescricoes)
{
    Linha(7, 102);
    Carregar();
    r->GetAnticipacao(1);
    // One row calculated for item 101 plus row 7, already stored for item 102.
    ASSERT_EQ(r->DtSet()->RecordCount(), 2);
    Salvar();
    EXPECT_NEAR(Da(101, "VALOR_ST_RET"), 150.44, 1e-9);
    EXPECT_NEAR(Da(101, "BASE_CALC_ST"), 1502.44, 1e-9);
    // The adjusted margin is 1.40 x 0.88 / 0.82 = 1.502439, that is 50.2439 %. Applied to 1000 it
    // gives the base 1502.44, 18 % of which is 270.44; less the 120 of the purchase, 150.44
    // remains.
    EXPECT_NEAR(Da(101, "IVA_AJUSTADO"), 50.2439, 1e-9);
    EXPECT_EQ(Inteiro(S("select FK_BASE_LEGAL_DESCRICAO from NOTA_FISCAL_ITEM_RET_ST where FK_NOTA_FISCAL_ITEM = 101")),
              2);
    // The item with ST of its own keeps the row it had, untouched.
    EXPECT_DOUBLE_EQ(Da(102, "VALOR_ST_RET"), 3);
    // Passing over item 102 is normal and raises no notice.
    EXPECT_TRUE(FAvisos.isEmpty()) << FAvisos.join(S("|")).toStdString();

    Carregar();
    ASSERT_EQ(r->DtSet()->RecordCount(), 2);
    // The row of sequence 1 comes first, although the one of item 102 was stored before it.
    r->DtSet()->First();
    EXPECT_EQ(r->Campo(S("LKP_SEQUENCIA"))->AsInteger(), 1);
    EXPECT_EQ(r->Campo(S("LKP_PRODUTO_ID"))->AsInteger(), 101);
    EXPECT_EQ(r->Campo(S("LKP_PRODUTO"))->AsString(), S("NOTEBOOK"));
    EXPECT_EQ(r->Campo(S("LKP_BASE_LEGAL_DESCRICAO"))->AsString(), S("RICMS SP"));
}

TEST_F(RetencaoAntecipada, RecalcularEditaALinhaExistenteEZeroApagaA)
{
    Linha(7, 101);
    Carregar();
    r->GetAnticipacao(1);
    Salvar();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_NEAR(Da(101, "VALOR_ST_RET"), 150.44, 1e-9);
    // The key is still 7: the existing row was edited, not deleted and inserted again.
    EXPECT_EQ(Inteiro(S("select ID from NOTA_FISCAL_ITEM_RET_ST")), 7);

    // At 25 % the purchase's own ICMS covers the later operations: nothing is left to withhold.
    Executar(S("update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 25 where ID = 101"));
    Carregar();
    r->GetAnticipacao(1);
    Salvar();
    // The base is now 1000 x 1.4 x 0.75 / 0.82 = 1280.49, and 18 % of it, 230.49, is below the 250
    // already charged. The row stored by the first half is therefore deleted, not kept with a
    // zero.
    EXPECT_EQ(Linhas(), 0);
}

// An unfit product does not stop the whole-invoice calculation: it yields a notice and no row.
// NovoRegistro raises the same complaint as an error instead.
TEST_F(RetencaoAntecipada, ProdutoSemBaseLegalInternaOuCstDiferenteDe60SoAvisa)
{
    Executar(S("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '10' where ID = 3"));
    Carregar();
    r->GetAnticipacao(1);
    EXPECT_TRUE(r->DtSet()->IsEmpty());
    ASSERT_EQ(FAvisos.size(), 1);
    EXPECT_EQ(FAvisos.first(), MensagemProduto("101 NOTEBOOK"));
}

TEST_F(RetencaoAntecipada, FornecedorDoSimplesSemAliquotaUsaAInterestadualDoFornecedorParaAEmpresa)
{
    Executar(S("update CADASTRO set REGIME_APURACAO_ICMS = 2 where ID = 32"));
    Executar(S("update NOTA_FISCAL_ITEM set ICMS_PERCENTUAL = 0 where ID = 101"));
    // Goods from RJ to SP pay 12 %; the other way 7 % would give another figure.
    Executar(S("insert into SYS_ICMS_INTERESTADUAL (ID, UF_ORIGEM, UF_DESTINO, ICMS_ALIQUOTA) values (1, 'RJ', 'SP', 12)"));
    // Taken by mistake, 7 % would give 1000 x 1.4 x 0.93 / 0.82 x 18 % - 70 = 215.80.
    Executar(S("insert into SYS_ICMS_INTERESTADUAL (ID, UF_ORIGEM, UF_DESTINO, ICMS_ALIQUOTA) values (2, 'SP', 'RJ', 7)"));
    Carregar();
    ASSERT_EQ(n->Campo(S("LKP_UF"))->AsString(), S("RJ"));
    r->GetAnticipacao(1);
    ASSERT_FALSE(r->DtSet()->IsEmpty());
    // Read before the save; the unrounded figure is 150.43902.
    EXPECT_NEAR(r->Campo(S("VALOR_ST_RET"))->AsFloat(), 150.439, 1e-3);

    // A normal-regime supplier's rate 0 stays 0: the whole ICMS of the later operations.
    Executar(S("update CADASTRO set REGIME_APURACAO_ICMS = 1 where ID = 32"));
    Carregar();
    r->GetAnticipacao(1);
    ASSERT_FALSE(r->DtSet()->IsEmpty());
    // With rate 0 the figure is 1000 x 1.4 / 0.82 x 18 % = 307.32 and nothing is deducted, far
    // from the 150.44 that 12 % gives.
    EXPECT_GT(r->Campo(S("VALOR_ST_RET"))->AsFloat(), 200);
}

TEST_F(RetencaoAntecipada, ErroDoCalculoParaSemGravarNada)
{
    Executar(S("update BASE_LEGAL_DESCRICAO_CF set NEW_IVA_ORIGINAL = null where ID = 2"));
    Carregar();
    EXPECT_EQ(Recusa([&] { r->GetAnticipacao(1); }),
              S("Informe na base legal interna do produto 101 o IVA de antecipação!"));
    // The failed calculation leaves no half-filled row in insert behind.
    EXPECT_EQ(r->DtSet()->State(), dsBrowse);
    EXPECT_EQ(Linhas(), 0);
}

// A retention row with no legal basis must survive the load's lookups, with only the description
// left empty.
TEST_F(RetencaoAntecipada, LinhaSemBaseLegalContinuaVisivel)
{
    Linha(7, 102, "null");
    Carregar();
    ASSERT_EQ(r->DtSet()->RecordCount(), 1);
    EXPECT_EQ(r->Campo(S("LKP_SEQUENCIA"))->AsInteger(), 2);
    EXPECT_TRUE(r->Campo(S("LKP_BASE_LEGAL_DESCRICAO"))->AsString().isEmpty());
}

// "Incluir Novo Item": the item picked in the lookup, the margin typed in the box.
struct CasoNovo {
    const char *nome;
    int item;            // chosen in the lookup; 0 leaves it
    const char *digitado;  // nullptr: the box is cancelled
    const char *cstInterno;
    const char *erro;    // the validation's start; "" none
    int linhas;          // rows in the record set afterwards
    // Expected in the table after the save; not looked at when linhas is 0.
    double iva, base, valor;
};
// A typed margin is used as it stands: 1000 x 1.40 = 1400, and 18 % of that less 120 is 132.
// Cancelling the box or leaving zero falls back on the legal basis, with its adjusted 50.2439 %.
// For the item with ST of its own only the margin is stored.
const CasoNovo kNovos[] = {
    {"iva_digitado_e_a_margem", 101, "40", "60", "", 1, 40, 1400, 132},
    {"caixa_cancelada_usa_a_base_legal", 101, nullptr, "60", "", 1, 50.2439, 1502.44, 150.44},
    {"iva_zero_usa_a_base_legal", 101, "0,00", "60", "", 1, 50.2439, 1502.44, 150.44},
    {"item_com_st_grava_o_iva_sem_calculo", 102, "35,5", "60", "", 1, 35.5, 0, 0},
    {"nada_escolhido", 0, "40", "60", "", 0, 0, 0, 0},
    {"iva_invalido", 101, "abc", "60", "Valor de IVA Invalido!\r\nErro:", 0, 0, 0, 0},
    {"produto_sem_cst_60", 101, "40", "10", "O Produto: 101 NOTEBOOK\r\n", 0, 0, 0, 0},
};

class NovoRegistro : public RetencaoAntecipada, public testing::WithParamInterface<CasoNovo> {};

TEST_P(NovoRegistro, AcrescentaUmaLinha)
{
    const CasoNovo &c = GetParam();
    Executar(S("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '%1' where ID = 3").arg(S(c.cstInterno)));
    Carregar();
    QString lFiltro;
    // Stands in for the lookup window: it keeps the filter the window would have used and returns
    // the picked key, or a null Variant when nothing is picked.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &q) {
        lFiltro = q.vDefinicao.SQLFiltro;
        return c.item ? Variant(c.item) : Variant();
    };
    QString lTitulo, lPrompt, lPadrao;
    // The last parameter works both ways: it arrives with the default and leaves with the typed
    // text. Returning false means the box was cancelled.
    TPortaMensagem::SetDigitar([&](const QString &t, const QString &p, QString &v) {
        lTitulo = t;
        lPrompt = p;
        lPadrao = v;
        if (!c.digitado)
            return false;
        v = S(c.digitado);
        return true;
    });
    const QString lErro = Recusa([&] { r->NovoRegistro(1); });
    // The lookup must offer the items of this invoice only.
    EXPECT_EQ(lFiltro, S("NtIt.FK_NOTA_FISCAL =1"));
    // Only the start is compared, so the text after "Erro:" is left open. Carriage returns are
    // replaced in the failure output to keep it readable.
    if (*c.erro)
        EXPECT_TRUE(lErro.startsWith(S(c.erro))) << QString(lErro).replace(QLatin1Char('\r'), QLatin1Char('|')).toStdString();
    else
        EXPECT_TRUE(lErro.isEmpty()) << QString(lErro).replace(QLatin1Char('\r'), QLatin1Char('|')).toStdString();
    // With no item picked the title, prompt and default are not checked.
    if (c.item) {
        EXPECT_EQ(lTitulo, S("Por Favor Digita IVA Ant. para o Calculo Anticipação"));
        EXPECT_EQ(lPrompt, S("Iva Ant."));
        EXPECT_EQ(lPadrao, S("0,00"));
    }
    ASSERT_EQ(r->DtSet()->RecordCount(), c.linhas);
    // Holds for every case, the refused ones included: no row is left in insert.
    EXPECT_EQ(r->DtSet()->State(), dsBrowse);
    if (c.linhas == 0)
        return;
    EXPECT_EQ(r->Campo(S("FK_NOTA_FISCAL_ITEM"))->AsInteger(), c.item);
    EXPECT_EQ(r->Campo(S("FK_BASE_LEGAL_DESCRICAO"))->AsInteger(), 2);
    // The fixture numbers its items so that the sequence is the key less 100.
    EXPECT_EQ(r->Campo(S("LKP_SEQUENCIA"))->AsInteger(), c.item - 100);
    // The lookup fields of the new row are filled at once, without a reload.
    EXPECT_FALSE(r->Campo(S("LKP_PRODUTO"))->AsString().isEmpty());
    Salvar();
    EXPECT_NEAR(Da(c.item, "IVA_AJUSTADO"), c.iva, 1e-9);
    EXPECT_NEAR(Da(c.item, "BASE_CALC_ST"), c.base, 1e-9);
    EXPECT_NEAR(Da(c.item, "VALOR_ST_RET"), c.valor, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Antecipacao, NovoRegistro, testing::ValuesIn(kNovos),
                         [](const auto &info) { return std::string(info.param.nome); });

// An item has one retention row at most through this path: picking 101 again and typing 40 would
// give 132, yet the stored 3 remains.
TEST_F(RetencaoAntecipada, NovoRegistroDeItemQueJaTemLinhaNaoMudaNada)
{
    Linha(7, 101);
    Carregar();
    TConsultaGenerica::Interceptador() = [](TConsultaGenerica &) { return Variant(101); };
    TPortaMensagem::SetDigitar([](const QString &, const QString &, QString &v) {
        v = S("40");
        return true;
    });
    r->NovoRegistro(1);
    ASSERT_EQ(r->DtSet()->RecordCount(), 1);
    EXPECT_EQ(r->DtSet()->State(), dsBrowse);
    Salvar();
    EXPECT_DOUBLE_EQ(Da(101, "VALOR_ST_RET"), 3);
}

}  // namespace
