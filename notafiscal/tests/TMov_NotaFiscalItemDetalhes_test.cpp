/*
 * Checks the detail rows an invoice item can carry (vehicle, weapon, medicine, fuel, immune
 * paper): what a post refuses, with which message, and what the save leaves in the database. The
 * fixture bills order 10 into a stored invoice, builds the tree of invoice, item and details,
 * loads it and leaves invoice and item in edit. Tests fill a detail through its fields and post it
 * with Gravar. Where storage matters they call Salvar, which works from the item up to the invoice
 * and then writes to the database.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// A billed invoice of one item loaded with its detail entities, the item in edit.
class Detalhe : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        // A fatal assertion inside the base SetUp only returns from that function, so it has to be
        // looked for here before its preparation is used.
        if (HasFatalFailure())
            return;
        TPortaMensagem::SetAvisar([](const QString &) {});
        Pedido(10, 100);
        Item(10, 1, 1, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        FNota = c->Execute().first();
        // Set by SQL before the load, so the entities read it; an item without a tax situation is
        // refused when posted.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        Executar(QStringLiteral("update NOTA_FISCAL set FK_CFOP = 1"));
        // Root of the ownership tree: the entities hang below it and the raw pointers are never
        // deleted here.
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        v = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(i);
        a = TBase::Create<TMov_NotaFiscalItemArmamentos>(i);
        m = TBase::Create<TMov_NotaFiscalItemMedicamento>(i);
        f = TBase::Create<TMov_NotaFiscalItemCombustiveis>(i);
        p = TBase::Create<TMov_NotaFiscalItemPapelImune>(i);
        // The details must exist before this call, because it fills the children along with the
        // invoice.
        n->LoadFromDBChildrens({Variant(FNota)});
        n->Editar();
        i->Editar();
    }
    void TearDown() override
    {
        // The entities were created over FBase, so they go before the base fixture's own teardown.
        FDono.reset();
        // The handlers are static and would outlive the test, together with the references to test
        // locals they capture.
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        BaseNotaFiscal::TearDown();
    }
    // Gives the message of the exception a step raises and an empty string when it passes, so
    // comparing with QString() asserts acceptance.
    QString Recusa(const std::function<void()> &pPasso)
    {
        try {
            pPasso();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Details must already be posted. The item is posted before the invoice that owns it, and only
    // SendToDB makes the rows visible to the selects.
    void Salvar()
    {
        i->Gravar();
        n->Gravar();
        n->SendToDB();
    }

    int FNota = 0;
    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
    TMov_NotaFiscalItemVeiculosNovos *v = nullptr;
    TMov_NotaFiscalItemArmamentos *a = nullptr;
    TMov_NotaFiscalItemMedicamento *m = nullptr;
    TMov_NotaFiscalItemCombustiveis *f = nullptr;
    TMov_NotaFiscalItemPapelImune *p = nullptr;
};

// A vehicle value at and past its limit.
struct CasoLimite {
    const char *campo;
    double aceito, recusado;
    const char *mensagem;
};
void PrintTo(const CasoLimite &c, std::ostream *os)
{
    *os << c.campo;
}
// The limits count digits: four for a year (9999), three for the capacity, one for the axle
// distance, five before the decimal point for the weight. Only the two listed values of each field
// are tried.
const CasoLimite kLimites[] = {
    {"ANO_MODELO", 9999, 10000, "Campo Ano do Modelo excede o limite de caracteres"},
    {"ANO_FABRICACAO", 9999, 10000, "Campo Ano de Fabricação excede o limite de caracteres"},
    {"CAPACIDADE_LOTACAO", 999, 1000, "Campo Capacidade de Lotação excede o limite de caracteres"},
    {"DISTANCIA_EIXOS", 9, 10, "Campo Distância entre eixos do veículo excede o limite de caracteres"},
    {"PESO_BRUTO_VEICULO", 99999.9999, 100000, "Campo Peso bruto do veículo excede o limite de caracteres"},
};

class LimiteVeiculo : public Detalhe, public testing::WithParamInterface<CasoLimite> {};

// The refused row stays in insert, so the second value goes into the same row without another
// Incluir.
TEST_P(LimiteVeiculo, RecusaAlemDoLimiteEAceitaNele)
{
    const CasoLimite &c = GetParam();
    v->Incluir();
    v->Campo(QLatin1String(c.campo))->SetAsFloat(c.recusado);
    EXPECT_EQ(Recusa([&] { v->Gravar(); }), QString::fromUtf8(c.mensagem));
    EXPECT_EQ(v->DtSet()->State(), dsInsert);
    v->Campo(QLatin1String(c.campo))->SetAsFloat(c.aceito);
    EXPECT_EQ(Recusa([&] { v->Gravar(); }), QString());
}

// The column name becomes the test's suffix; gtest wants it unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Veiculo, LimiteVeiculo, testing::ValuesIn(kLimites),
                         [](const auto &info) { return std::string(info.param.campo); });

TEST_F(Detalhe, VeiculoSoConfereComOItemEmEdicao)
{
    // Ends the item's edit begun in SetUp. The same 10000 that LimiteVeiculo sees refused now
    // passes, as the vehicle checks depend on the item being in edit.
    i->Gravar();
    v->Incluir();
    v->Campo(QStringLiteral("ANO_MODELO"))->SetAsInteger(10000);
    EXPECT_EQ(Recusa([&] { v->Gravar(); }), QString());
}

// These fields store a number that is not the code shown: 19 reads "20 - Trator misto", 5 reads "9
// - Outras" and 3 reads "0 - Outros".
TEST_F(Detalhe, TextosDosCodigosDoVeiculo)
{
    v->Incluir();
    TField *t = v->Campo(QStringLiteral("TIPO_VEICULO"));
    t->SetAsInteger(19);
    EXPECT_EQ(t->Text(), QStringLiteral("20 - Trator misto"));
    // Blanks around the text are ignored when it is turned back into its number.
    t->SetText(QStringLiteral("  14 - Caminhão  "));
    EXPECT_EQ(t->AsInteger(), 13);
    TField *r = v->Campo(QStringLiteral("TIPO_RESTRICAO"));
    r->SetAsInteger(5);
    EXPECT_EQ(r->Text(), QStringLiteral("9 - Outras"));
    // This text changes nothing: the field still holds 5, whose own text is "9 - Outras". An empty
    // text, by contrast, clears the field to null.
    r->SetText(QStringLiteral("7 - Nenhuma"));
    EXPECT_EQ(r->AsInteger(), 5);
    r->SetText(QString());
    EXPECT_TRUE(r->IsNull());
    v->Campo(QStringLiteral("TIPO_OPERACAO"))->SetAsInteger(3);
    EXPECT_EQ(v->Campo(QStringLiteral("TIPO_OPERACAO"))->Text(), QStringLiteral("0 - Outros"));
}

TEST_F(Detalhe, ArmaSemCanoRecusadaDepoisGravadaComANota)
{
    a->Incluir();
    EXPECT_EQ(a->Campo(QStringLiteral("TIPO_ARMA"))->Text(), QStringLiteral("0 - Uso permitido;"));
    a->Campo(QStringLiteral("NRO_SERIE_ARMA"))->SetAsString(QStringLiteral("A123"));
    a->Campo(QStringLiteral("DESCRICAO"))->SetAsString(QStringLiteral("PISTOLA .380"));
    a->Campo(QStringLiteral("TIPO_ARMA"))->SetText(QStringLiteral("1 - Uso restrito;"));
    // The refusal must not cost the operator the typed data, so the serial number is read again
    // right after it.
    EXPECT_EQ(Recusa([&] { a->Gravar(); }), QStringLiteral("Preencher Número de serie do cano"));
    EXPECT_EQ(a->Campo(QStringLiteral("NRO_SERIE_ARMA"))->AsString(), QStringLiteral("A123"));
    a->Campo(QStringLiteral("NRO_SERIE_CANO"))->SetAsString(QStringLiteral("C456"));
    a->Gravar();
    // The next weapon of the item takes the first one's model and type.
    a->Incluir();
    EXPECT_EQ(a->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("PISTOLA .380"));
    EXPECT_EQ(a->Campo(QStringLiteral("TIPO_ARMA"))->AsInteger(), 1);
    // Drops the second weapon, so the selects below, which have no filter, meet a single row.
    a->Cancelar();
    i->Campo(QStringLiteral("TIPO_INFORMACAO_ADICIONAL"))->SetAsInteger(3);
    Salvar();
    EXPECT_EQ(Valor(QStringLiteral("select NRO_SERIE_ARMA || '/' || NRO_SERIE_CANO || '/' || TIPO_ARMA from "
                                   "NOTA_FISCAL_ITEM_ARMAMENTOS"))
                  .AsString(),
              QStringLiteral("A123/C456/1"));
    // The save writes the item's text from the stored weapon.
    EXPECT_EQ(Valor(QStringLiteral("select INFORMACOES_ADICIONAIS from NOTA_FISCAL_ITEM")).AsString(),
              QStringLiteral("Arma: PISTOLA .380 Tipo:1 - Uso restrito; Nro Serie Arma/Cano: A123/C456,"));
}

TEST_F(Detalhe, ExclusaoPerguntaENaoMantemALinha)
{
    a->Incluir();
    for (const char *c : {"NRO_SERIE_ARMA", "NRO_SERIE_CANO", "DESCRICAO"})
        a->Campo(QLatin1String(c))->SetAsString(QStringLiteral("X"));
    a->Gravar();
    QString lPergunta;
    // Answers "no" and keeps the question. Excluir then throws instead of returning quietly, and
    // the row is still there.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) {
        lPergunta = t;
        return false;
    });
    EXPECT_ANY_THROW(a->Excluir());
    EXPECT_EQ(lPergunta, QStringLiteral("Deseja realmente excluir o item selecionado?"));
    EXPECT_EQ(a->DtSet()->RecordCount(), 1);
}

// The checks run in order and the first failure is the one reported: lot, then manufacturing date.
// With EMISSAO_TIPO 1 the same empty row is accepted.
TEST_F(Detalhe, MedicamentoExigeLoteEDatasSoNaNotaPropria)
{
    m->Incluir();
    EXPECT_EQ(Recusa([&] { m->Gravar(); }), QStringLiteral("Preencher o numero do lote"));
    m->Campo(QStringLiteral("NUMERO_LOTE"))->SetAsString(QStringLiteral("L1"));
    EXPECT_EQ(Recusa([&] { m->Gravar(); }), QStringLiteral("Preencher a Data de Fabricacao"));
    m->Cancelar();
    n->Campo(QStringLiteral("EMISSAO_TIPO"))->SetAsInteger(1);
    m->Incluir();
    EXPECT_EQ(Recusa([&] { m->Gravar(); }), QString());
}

TEST_F(Detalhe, CombustivelSemProdutoLevaOOutros)
{
    // ID 7 differs from the CODIGO, so the assertions show that the row's key is what gets stored.
    Executar(QStringLiteral("insert into COMBUSTIVEL_TABELA_ANP (ID, CODIGO, PRODUTO) values (7, 999999999, 'OUTROS')"));
    f->Incluir();
    EXPECT_TRUE(f->Campo(QStringLiteral("FK_COMBUSTIVEL_TABELA_ANP"))->IsNull());
    // The default comes with the post, not with the insert: the field is null before this line and
    // 7 after it.
    f->Gravar();
    EXPECT_EQ(f->Campo(QStringLiteral("FK_COMBUSTIVEL_TABELA_ANP"))->AsInteger(), 7);
    p->Incluir();
    p->Campo(QStringLiteral("NRO_RECOPI"))->SetAsString(QStringLiteral("20100101123456"));
    p->Gravar();
    Salvar();
    EXPECT_EQ(Inteiro(QStringLiteral("select FK_COMBUSTIVEL_TABELA_ANP from NOTA_FISCAL_ITEM_COMBUSTIVEL")), 7);
    EXPECT_EQ(Valor(QStringLiteral("select NRO_RECOPI from NOTA_FISCAL_ITEM_PAPELIMUNE")).AsString(),
              QStringLiteral("20100101123456"));
}

}  // namespace

namespace {

TEST_F(Detalhe, CarregaOsDetalhesGravadosComANota)
{
    const int lItem = Inteiro(QStringLiteral("select ID from NOTA_FISCAL_ITEM"));
    Executar(QStringLiteral("insert into NOTA_FISCAL_ITEM_ARMAMENTOS (ID, FK_NOTA_FISCAL_ITEM, TIPO_ARMA, DESCRICAO) values "
                            "(5, %1, 1, 'FUZIL')")
                 .arg(lItem));
    // Leaves the edits begun in SetUp, child before parent, so that the second load starts from
    // browse and picks up the row inserted by SQL.
    i->Cancelar();
    n->Cancelar();
    n->LoadFromDBChildrens({Variant(FNota)});
    ASSERT_EQ(a->DtSet()->RecordCount(), 1);
    EXPECT_EQ(a->Campo(QStringLiteral("DESCRICAO"))->AsString(), QStringLiteral("FUZIL"));
    EXPECT_EQ(a->Campo(QStringLiteral("TIPO_ARMA"))->Text(), QStringLiteral("1 - Uso restrito;"));
}

}  // namespace
