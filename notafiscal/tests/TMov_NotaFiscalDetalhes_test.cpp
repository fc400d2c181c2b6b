/*
 * Checks the detail records that hang on an invoice: service lines, import data, ST prepayment,
 * free fields and the stand-alone invoice row. The fixture bills an order, completes the stored
 * rows by SQL and loads the invoice with one object for each kind of detail. A test puts the
 * invoice in edit, inserts a detail, fills its fields and posts it, comparing the validation
 * message. The round trip tests then save, rebuild the objects with Carregar and read the values
 * back, so what they compare comes from the database and not from memory.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"
#include "notafiscal/TMov_NotaFiscalAvulsa.h"
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemServico.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Order 10 (two items of 101) billed into an invoice, loaded with every detail
// record the invoice screen binds. Service product 104; the sale type's service
// CFOP is 1 and the parameters' ISS rate 5.
class DetalhesNota : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TPortaMensagem::SetAvisar([](const QString &) {});
        Pedido(10, 300);
        Item(10, 1, 1, 100);
        Item(10, 2, 2, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        // Keeps a CFOP the billing already gave and fills in only the missing ones.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1, FK_CFOP = coalesce(FK_CFOP, 1)"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = coalesce(FK_CFOP, 1), FK_TABELA_PRECO = 1"));
        // These two defaults, like the updates above, must be stored before Carregar, which reads
        // the invoice, and before any service line is inserted.
        Executar(QStringLiteral("update TIPO_PEDIDO set FK_CFOP_SERVICO = 1 where ID = 1"));
        Executar(QStringLiteral("update PARAMETROS set ISS_PERCENTUAL = 5"));
        Carregar();
    }
    void TearDown() override
    {
        // Destroys the whole tree while the base fixture is still up; the raw pointers below are
        // dead from here on.
        n.reset();
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    void Carregar()
    {
        // Replaces the invoice and everything under it, so a TField or detail pointer taken before
        // this call must not be used after it.
        n.reset(TBase::Create<TMov_NotaFiscal>(nullptr, FBase.get()));
        i = TBase::Create<TMov_NotaFiscalItem>(n.get());
        o = TBase::Create<TMov_NotaFiscalOutroImposto>(n.get());
        s = TBase::Create<TMov_NotaFiscalItemServico>(n.get());
        a = TBase::Create<TMov_NotaFiscalAntecipacaoSTEntrada>(n.get());
        l = TBase::Create<TMov_NotaFiscalCamposLivres>(n.get());
        v = TBase::Create<TMov_NotaFiscalAvulsa>(n.get());
        // Comes last because only details already attached to the invoice are loaded with it.
        n->LoadFromDBChildrens({Variant(FNota)});
    }
    void Salvar()
    {
        // Posts the pending edit first, so that SendToDB has it to write.
        n->Gravar();
        n->SendToDB();
    }
    // The message a post of e gives, empty when it posts.
    static QString Postar(TBaseSistema *e)
    {
        // Only validation errors become text; anything else escapes and fails the test.
        try {
            e->Gravar();
            return QString();
        } catch (const TExceptionValidacao &x) {
            return x.Message();
        }
    }

    int FNota = 0;
    std::unique_ptr<TMov_NotaFiscal> n;
    // Borrowed from the invoice and assigned again by each Carregar.
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalOutroImposto *o = nullptr;
    TMov_NotaFiscalItemServico *s = nullptr;
    TMov_NotaFiscalAntecipacaoSTEntrada *a = nullptr;
    TMov_NotaFiscalCamposLivres *l = nullptr;
    TMov_NotaFiscalAvulsa *v = nullptr;
};

// A service line as typed: only its own five checks run, so a line without a
// unit or tax situation (which the goods rules demand) still posts.
struct CasoServico {
    const char *nome;
    int produto;
    double quantidade, unitario, icms;
    bool semCfop;
    // Set on the invoice header, not on the line; value 2 lifts the ICMS limit.
    int finalidade;
    const char *erro;  // empty: posted
};
// The ICMS limit includes its bound: 25 posts and 25.01 is refused, unless the purpose in the
// header is 2. Each of the other refusals lacks just one value, so the message shows which check
// answered.
const CasoServico kServicos[] = {
    {"icms_25_grava", 104, 1, 80, 25, false, 0, ""},
    {"icms_acima_de_25_recusa", 104, 1, 80, 25.01, false, 0, "Aliquota de icms invalida!"},
    {"icms_acima_de_25_complementar_grava", 104, 1, 80, 25.01, false, 2, ""},
    {"sem_produto", 0, 1, 80, 0, false, 0, "Informe o produto!"},
    {"sem_quantidade", 104, 0, 80, 0, false, 0, "Informe a quantidade!"},
    {"sem_valor", 104, 1, 0, 0, false, 0, "Informe o valor unitário!"},
    {"sem_cfop", 104, 1, 80, 0, true, 0, "Preencher o CFOP!"},
};

class ServicoDigitado : public DetalhesNota, public testing::WithParamInterface<CasoServico> {};

TEST_P(ServicoDigitado, SoAsChecagensDoServico)
{
    const CasoServico &c = GetParam();
    // The invoice goes into edit before a detail is inserted under it.
    n->Editar();
    n->Campo(S("NFE_EMISSAO_FINALIDADE"))->SetAsInteger(c.finalidade);
    s->Incluir();
    // The defaults of a new line: parameters' ISS, the type's service CFOP.
    EXPECT_DOUBLE_EQ(s->Campo(S("ISS_PERCENTUAL"))->AsFloat(), 5);
    EXPECT_EQ(s->Campo(S("FK_CFOP"))->AsInteger(), 1);
    EXPECT_EQ(s->Campo(S("TIPO"))->AsInteger(), 1);
    if (c.produto)
        s->Campo(S("FK_PRODUTO"))->SetAsInteger(c.produto);
    // Cleared after the product is set, so that nothing the product may have filled in remains and
    // the line really lacks both.
    s->Campo(S("FK_PRODUTO_UNIDADE"))->Clear();
    s->Campo(S("FK_SITUACAO_TRIB"))->Clear();
    s->Campo(S("QUANTIDADE"))->SetAsFloat(c.quantidade);
    s->Campo(S("VALOR_UNITARIO"))->SetAsFloat(c.unitario);
    s->Campo(S("ICMS_PERCENTUAL"))->SetAsFloat(c.icms);
    // A new line starts with the service CFOP, so the case without one has to remove it.
    if (c.semCfop)
        s->Campo(S("FK_CFOP"))->Clear();
    EXPECT_EQ(Postar(s), S(c.erro));
    // A refused line stays in insert for the operator.
    EXPECT_EQ(s->DtSet()->State() == dsInsert, *c.erro != 0);
    // Drops the line and the header change, so nothing of the case is written.
    n->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, ServicoDigitado, testing::ValuesIn(kServicos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DetalhesNota, ServicosEMercadoriasSeparadosPeloTipoNaMesmaTabela)
{
    // The starting point: two goods lines and no service, so a later change in either count comes
    // from the line added here.
    ASSERT_EQ(i->DtSet()->RecordCount(), 2);
    EXPECT_TRUE(s->DtSet()->IsEmpty());
    n->Editar();
    s->Incluir();
    s->Campo(S("FK_PRODUTO"))->SetAsInteger(104);
    s->Campo(S("QUANTIDADE"))->SetAsFloat(2);
    s->Campo(S("VALOR_UNITARIO"))->SetAsFloat(40);
    ASSERT_EQ(Postar(s), QString());
    Salvar();
    // The service goes to the same table as the goods and is told apart by TIPO 1.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = %1 and TIPO = 1 "
                                     "and FK_PRODUTO = 104")
                          .arg(FNota)),
              1);
    Carregar();
    // Each set holds its own kind only.
    EXPECT_EQ(i->DtSet()->RecordCount(), 2);
    ASSERT_EQ(s->DtSet()->RecordCount(), 1);
    EXPECT_EQ(s->Campo(S("FK_PRODUTO"))->AsInteger(), 104);
    // Two units at 40 give 80, read after the reload.
    EXPECT_DOUBLE_EQ(s->Campo(S("TOTAL_ITEM"))->AsFloat(), 80);
}

// TIPO_IMPORTACAO as stored, and what a post of the row says.
struct CasoImportacao {
    const char *nome;
    int tipo;  // 0: left null
    const char *uf;
    bool validaUf;
    const char *erro;
};
// Types 1 and 3 pass, while 4 and null are refused. An empty UF is accepted, "XX" is refused only
// while the UF check is on, and turning that check off leaves the type check in force.
const CasoImportacao kImportacoes[] = {
    {"propria", 1, "SP", true, ""},
    {"por_encomenda", 3, "", true, ""},
    {"tipo_4", 4, "SP", true, "Tipo importação invalido!"},
    {"tipo_nulo", 0, "SP", true, "Tipo importação invalido!"},
    {"uf_invalida", 1, "XX", true, "UF de desembaraço invalida!"},
    {"uf_invalida_sem_validar", 1, "XX", false, ""},
    {"sem_validar_uf_ainda_checa_o_tipo", 4, "XX", false, "Tipo importação invalido!"},
};

class ImportacaoDigitada : public DetalhesNota, public testing::WithParamInterface<CasoImportacao> {};

TEST_P(ImportacaoDigitada, ChecagensAntesDoPost)
{
    const CasoImportacao &c = GetParam();
    o->FValidaDesembaraco = c.validaUf;
    n->Editar();
    o->Incluir();
    // A new row starts with type 1, so the null case must clear the field and not merely skip it.
    EXPECT_EQ(o->Campo(S("TIPO_IMPORTACAO"))->AsInteger(), 1);
    if (c.tipo)
        o->Campo(S("TIPO_IMPORTACAO"))->SetAsInteger(c.tipo);
    else
        o->Campo(S("TIPO_IMPORTACAO"))->Clear();
    if (*c.uf)
        o->Campo(S("DESEMBARACO_UF"))->SetAsString(S(c.uf));
    EXPECT_EQ(Postar(o), S(c.erro));
    n->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, ImportacaoDigitada, testing::ValuesIn(kImportacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DetalhesNota, ImportacaoTextosDasListasDataECidadePeloCodigo)
{
    n->Editar();
    o->Incluir();
    TField *v = o->Campo(S("VIA_TRANSPORTE"));
    // The text of the list is shown to the operator, and the field keeps its number.
    v->SetText(S("13 - Por Reboque"));
    EXPECT_EQ(v->AsInteger(), 13);
    // Only a text of the list is taken.
    v->SetText(S("13"));
    EXPECT_EQ(v->AsInteger(), 13);
    v->SetText(S("04 - Aérea"));
    EXPECT_EQ(v->Text(), S("04 - Aérea"));
    // 14 has no text in the list, so the field shows nothing.
    v->SetAsInteger(14);
    EXPECT_EQ(v->Text(), QString());
    // Back to a listed value, which the query after the save looks for.
    v->SetAsInteger(4);
    TField *t = o->Campo(S("TIPO_IMPORTACAO"));
    // This list carries no code in its text, yet the field still stores the number 2.
    t->SetText(S("Importação por Conta e Ordem"));
    EXPECT_EQ(t->AsInteger(), 2);
    EXPECT_EQ(t->Text(), S("Importação por Conta e Ordem"));
    t->SetText(S("  "));
    EXPECT_TRUE(t->IsNull());
    // The blank text left the type null, which the post below would refuse.
    t->SetAsInteger(1);

    TField *d = o->Campo(S("DATA_DI"));
    d->SetText(S("15/03/2026"));
    EXPECT_EQ(DateTimeToQDate(d->AsDateTime()), QDate(2026, 3, 15));
    // An edit mask left unfilled counts as no date and clears the field instead of failing.
    d->SetText(S("  /  /    "));
    EXPECT_TRUE(d->IsNull());

    // The IBGE code of the clearance city fills the city.
    o->Campo(S("LKP_MUNICIPIO_CODIGO"))->SetAsInteger(3304557);
    EXPECT_EQ(o->Campo(S("FK_DESEMBARACO_MUN"))->AsInteger(), 2);
    EXPECT_EQ(o->Campo(S("LKP_MUNICIPIO"))->AsString(), S("RIO DE JANEIRO"));
    o->Campo(S("FK_CADASTRO_ADQUIRENTE"))->SetAsInteger(31);
    EXPECT_FALSE(o->Campo(S("LKP_ADQUIRENTE"))->AsString().isEmpty());
    // Six decimals, to show that the rate is stored without rounding.
    o->Campo(S("TAXA_DOLAR"))->SetAsFloat(5.123456);
    ASSERT_EQ(Postar(o), QString());
    Salvar();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_OUTRO_IMPOSTO where FK_NOTA_FISCAL = %1 and "
                                     "VIA_TRANSPORTE = 4 and FK_DESEMBARACO_MUN = 2 and TAXA_DOLAR = 5.123456")
                          .arg(FNota)),
              1);
    Carregar();
    // The row keeps the key of the city, and after the reload the code is there again from it.
    EXPECT_EQ(o->Campo(S("LKP_MUNICIPIO_CODIGO"))->AsInteger(), 3304557);
    EXPECT_EQ(o->Campo(S("VIA_TRANSPORTE"))->Text(), S("04 - Aérea"));
}

TEST_F(DetalhesNota, AntecipacaoDeEntradaECamposLivresVaoEVoltamComANota)
{
    n->Editar();
    a->Incluir();
    EXPECT_EQ(a->Campo(S("TIPO"))->AsInteger(), 0);
    EXPECT_EQ(a->Campo(S("RECEITA_CODIGO"))->AsString(), S("063-2"));
    a->Campo(S("VALOR_RECOLHIDO"))->SetAsFloat(12.5);
    ASSERT_EQ(Postar(a), QString());

    l->Incluir();
    l->Campo(S("XCAMPO"))->SetAsString(S("PEDIDO"));
    // A refused post leaves the row open, so the same record is corrected and posted again below.
    EXPECT_EQ(Postar(l), S("Por favor, informe o Valor do Campo."));
    // A name made only of spaces counts as missing, even with the value filled in.
    l->Campo(S("XCAMPO"))->SetAsString(S("  "));
    l->Campo(S("XTEXTO"))->SetAsString(S("123"));
    EXPECT_EQ(Postar(l), S("Por favor, informe o Nome do Campo."));
    l->Campo(S("XCAMPO"))->SetAsString(S("PEDIDO"));
    ASSERT_EQ(Postar(l), QString());
    Salvar();
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ANTECIPACAO_ST where FK_NOTA_FISCAL = %1 and "
                                     "RECEITA_CODIGO = '063-2' and VALOR_RECOLHIDO = 12.5")
                          .arg(FNota)),
              1);
    Carregar();
    ASSERT_EQ(l->DtSet()->RecordCount(), 1);
    EXPECT_EQ(l->Campo(S("XTEXTO"))->AsString(), S("123"));
    EXPECT_EQ(a->DtSet()->RecordCount(), 1);

    // They go with the invoice.
    Executar(QStringLiteral("delete from NOTA_FISCAL where ID = %1").arg(FNota));
    // Counts the whole tables, with no filter, so an orphan row of any invoice would show.
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_OBS_CONT")), 0);
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_ANTECIPACAO_ST")), 0);
}

// The tax office's row of a stand-alone invoice is saved, read back and gone
// with its invoice.
TEST_F(DetalhesNota, AvulsaVaiEVoltaComANota)
{
    n->Editar();
    v->Incluir();
    v->Campo(S("CNPJ"))->SetAsString(S("46377222000129"));
    v->Campo(S("XORGAO"))->SetAsString(S("POSTO FISCAL"));
    v->Campo(S("UF"))->SetAsString(S("SP"));
    v->Campo(S("VDAR"))->SetAsFloat(35.7);
    ASSERT_EQ(Postar(v), QString());
    Salvar();
    Carregar();
    ASSERT_EQ(v->DtSet()->RecordCount(), 1);
    // The test never sets this key; the detail takes it from the invoice it hangs on.
    EXPECT_EQ(v->Campo(S("FK_NOTA_FISCAL"))->AsInteger(), FNota);
    EXPECT_EQ(v->Campo(S("XORGAO"))->AsString(), S("POSTO FISCAL"));
    EXPECT_DOUBLE_EQ(v->Campo(S("VDAR"))->AsFloat(), 35.7);
    // Deleted directly in the database, so the row has to go by the database's own rules and not
    // through the objects.
    Executar(QStringLiteral("delete from NOTA_FISCAL where ID = %1").arg(FNota));
    EXPECT_EQ(Inteiro(QStringLiteral("select count(*) from NOTA_FISCAL_AVULSA")), 0);
}

}  // namespace
