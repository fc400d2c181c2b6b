#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TComponent.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {



// An invoice owned the way a screen owns it, so its items keep the header
// totals running.
class NotaItem : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        // The situation that product 102 resolves to inside the state; its key 4 is asserted
        // further down.
        Executar(QStringLiteral("insert into SITUACAO_TRIB (ID, CODIGO, DESCRICAO) values (4, '020', 'REDUCAO')"));
        TPortaMensagem::SetAvisar([](const QString &) {});
        FDono = std::make_unique<TComponent>();
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        // Reached by no pointer here: it belongs to the invoice and goes away with FDono.
        TBase::Create<TMov_NotaFiscalPagamento>(n);
    }
    void TearDown() override
    {
        // Destroys invoice, item and payment together, before the base fixture's teardown.
        FDono.reset();
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    // Leaves the header in insert, ready for items. The customer comes after company and order
    // type because its state, compared with the company's, decides fields such as the CFOP.
    // Customer 32 is in another state than the company; the default 31 gets the internal rules.
    void NovaNota(int pCliente = 31)
    {
        n->Incluir();
        N("FK_EMPRESA")->SetAsInteger(21);
        N("FK_TABELA_PRECO")->SetAsInteger(1);
        N("FK_TIPO_PEDIDO")->SetAsInteger(1);
        N("FK_CADASTRO")->SetAsInteger(pCliente);
        N("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(1);
    }
    // The product goes first because choosing it brings its own price, which the typed unit value
    // then replaces. The row stays in insert, so the caller posts or cancels it.
    void NovoItem(int pProduto, double pQuantidade, double pUnitario)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
    }
    // Order 10 with items of the given totals billed and loaded, the items with
    // their tax situation.
    int Faturada(std::initializer_list<double> pTotais)
    {
        // The order's header carries the sum of its items. Each item is one unit at the given
        // total, so {100, 250} makes an order of 350.
        double lSoma = 0;
        for (double t : pTotais)
            lSoma += t;
        Pedido(10, lSoma);
        int s = 0;
        for (double t : pTotais)
            Item(10, ++s, 1, t);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        const int lId = c->Execute().first();
        // Done before the load, so that the items can be edited and posted without being refused
        // for a missing situation.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        // The invoice is loaded but not in edit; the caller starts that itself.
        n->LoadFromDBChildrens({Variant(lId)});
        return lId;
    }
    // Any std::exception counts as a refusal. Its text is read as UTF-8, so accented messages
    // compare correctly, and an empty result means the step passed.
    QString Recusa(const std::function<void()> &pPasso)
    {
        try {
            pPasso();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // Reads one column over the rows in their order. It moves the cursor to the end, so a test
    // that needs the current item must read it first.
    std::vector<double> Coluna(const char *pCampo)
    {
        std::vector<double> l;
        TAbsDtSet *d = i->DtSet();
        for (d->First(); !d->Eof(); d->Next())
            l.push_back(I(pCampo)->AsFloat());
        return l;
    }
    TField *N(const char *c) { return n->Campo(QLatin1String(c)); }
    TField *I(const char *c) { return i->Campo(QLatin1String(c)); }

    std::unique_ptr<TComponent> FDono;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
};

// One typed value on an item of quantity x unit value, and what the rules derive.
struct CasoRegra {
    const char *nome;
    double quantidade, unitario;
    // A nullptr here means nothing more is typed: the derived value comes from quantity and unit
    // value alone.
    const char *campo;
    double valor;
    const char *derivado;
    double esperado;
};
void PrintTo(const CasoRegra &c, std::ostream *os)
{
    *os << c.nome;
}
// Worked figures: 3 x 10.005 = 30.015 becomes 30.02, although 10.005 has no exact binary form. A
// discount of 10 % on 200 is 20, which leaves an IPI base of 180. Typed the other way round, a
// discount of 30 on 200 is 15 %.
const CasoRegra kRegras[] = {
    {"total_arredonda_meio_para_cima", 3, 10.005, nullptr, 0, "TOTAL_ITEM", 30.02},
    {"desconto_pelo_percentual", 2, 100, "DESCONTO_PERCENTUAL", 10, "DESCONTO_VALOR", 20},
    {"base_do_ipi_sem_o_desconto", 2, 100, "DESCONTO_PERCENTUAL", 10, "IPI_BASE", 180},
    {"percentual_pelo_desconto", 2, 100, "DESCONTO_VALOR", 30, "DESCONTO_PERCENTUAL", 15},
    {"acrescimo_pelo_percentual", 4, 25, "ACRESCIMO_PERCENTUAL", 5, "ACRESCIMO_VALOR", 5},
    {"valor_do_ipi_pela_aliquota", 1, 100, "IPI_PERCENTUAL", 10, "IPI_VALOR", 10},
    {"iss_pelo_percentual", 1, 80, "ISS_PERCENTUAL", 5, "ISS_VALOR", 4},
    {"pis_pela_aliquota", 1, 200, "PIS_ALIQUOTA", 1.65, "PIS_VALOR", 3.3},
    {"cofins_pela_aliquota", 1, 200, "COFINS_ALIQUOTA", 7.6, "COFINS_VALOR", 15.2},
    {"tributos_aproximados", 2, 50, "TRIBUTOS_PERCENTUAL", 12.5, "TRIBUTOS_VALOR", 12.5},
};

class RegraItem : public NotaItem, public testing::WithParamInterface<CasoRegra> {};

// The derived field is read while the item is still in insert: the rules run on the assignment and
// need no post.
TEST_P(RegraItem, DerivaOValorDoCampoDigitado)
{
    const CasoRegra &c = GetParam();
    NovaNota();
    NovoItem(101, c.quantidade, c.unitario);
    if (c.campo)
        I(c.campo)->SetAsFloat(c.valor);
    EXPECT_NEAR(I(c.derivado)->AsFloat(), c.esperado, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Item, RegraItem, testing::ValuesIn(kRegras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaItem, ValorDoIpiDigitadoSoMudaAAliquotaQuandoADecimaDifere)
{
    NovaNota();
    NovoItem(101, 1, 100);
    I("IPI_PERCENTUAL")->SetAsFloat(10);
    // On a base of 100 this is 10.04 %, still 10.0 to one decimal, so the rate is left alone. The
    // 15 below differs and replaces it.
    I("IPI_VALOR")->SetAsFloat(10.04);
    EXPECT_DOUBLE_EQ(I("IPI_PERCENTUAL")->AsFloat(), 10);
    I("IPI_VALOR")->SetAsFloat(15);
    EXPECT_DOUBLE_EQ(I("IPI_PERCENTUAL")->AsFloat(), 15);
    // Writing the rate must not recompute the value typed.
    EXPECT_DOUBLE_EQ(I("IPI_VALOR")->AsFloat(), 15);
}

TEST_F(NotaItem, ProdutoEscolhidoTrazPrecoSituacaoECstDoIpi)
{
    NovaNota(31);
    NovoItem(102, 1, 100);
    EXPECT_EQ(I("LKP_SITUACAO_TRIB")->AsString(), QStringLiteral("020"));
    // The key is found from the code "020", the situation inserted in SetUp.
    EXPECT_EQ(I("FK_SITUACAO_TRIB")->AsInteger(), 4);
    EXPECT_EQ(I("FK_PRODUTO_UNIDADE")->AsInteger(), 1);
    // Drops the invoice with its unposted item, so the second half starts from a new header.
    n->Cancelar();
    NovaNota(32);  // another state: the interstate CST
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(102);
    EXPECT_EQ(I("LKP_SITUACAO_TRIB")->AsString(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 100);
    EXPECT_EQ(I("LKP_PRODUTO")->AsString(), QStringLiteral("NOTEBOOK REDUZIDO"));
    // A sale without IPI rate ends with the non-taxed outgoing CST.
    I("IPI_CST")->SetAsString(QStringLiteral("50"));
    // Changing the quantity runs the item's calculation again, and that is what replaces the 50
    // typed above.
    I("QUANTIDADE")->SetAsFloat(2);
    EXPECT_EQ(I("IPI_CST")->AsString(), QStringLiteral("53"));
}

// What the operator types into the barcode, reference and unit fields picks its
// key; a product without a reference keeps its item.
struct CasoTexto {
    const char *nome, *campo, *texto;
    // Expected keys after the typing. They are Variants so that a null can be expected, as for the
    // product of an unknown barcode.
    Variant produto, codigoBarra, unidade;
};
// Each case starts from product 101 with barcode 1 and unit 1. The box code must stay as key 3 and
// not fall back on key 2, the code product 102 gets when chosen by its reference. An unknown code
// removes the product but leaves the unit.
const CasoTexto kTextos[] = {
    {"codigo_de_barras_do_outro_produto", "LKP_CODIGO_BARRA", "7890000000102", 102, 2, 1},
    {"codigo_da_caixa_fica_o_digitado", "LKP_CODIGO_BARRA", "17890000000102", 102, 3, 1},
    {"codigo_inexistente_tira_o_produto", "LKP_CODIGO_BARRA", "999", Variant::Null(), 1, 1},
    {"referencia", "LKP_REFERENCIA", "REF-102", 102, 2, 1},
    {"unidade_pela_sigla", "LKP_SIGLA", "CX", 101, 1, 2},
};
class TextoDigitado : public NotaItem, public testing::WithParamInterface<CasoTexto> {};
TEST_P(TextoDigitado, EscolheAChave)
{
    const CasoTexto &c = GetParam();
    // The units, the reference and the barcodes are stored before the product is chosen, because
    // the choice itself looks some of them up.
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (2, 'CX', 'CAIXA')"));
    Executar(QStringLiteral("update PRODUTO set REFERENCIA = 'REF-102' where ID = 102"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                            "(1, 101, '7890000000101', 'N')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                            "(2, 102, '7890000000102', 'N')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values "
                            "(3, 102, '17890000000102', 'S')"));
    NovaNota();
    NovoItem(101, 1, 10);
    EXPECT_EQ(I("FK_PRODUTO")->AsInteger(), 101) << "a product without a reference stays";
    // Choosing the product has already brought its barcode, so the typed text replaces a filled
    // field.
    EXPECT_EQ(I("LKP_CODIGO_BARRA")->AsString(), QStringLiteral("7890000000101"));
    I(c.campo)->SetAsString(QString::fromUtf8(c.texto));
    EXPECT_EQ(I("FK_PRODUTO")->AsVariant(), c.produto);
    // Without a product the barcode key is left out of the check, so the 1 listed for the unknown
    // code asserts nothing.
    if (!c.produto.IsNull())
        EXPECT_EQ(I("FK_CODIGO_BARRA")->AsVariant(), c.codigoBarra);
    EXPECT_EQ(I("FK_PRODUTO_UNIDADE")->AsVariant(), c.unidade);
    i->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Campos, TextoDigitado, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaItem, ProdutoSemTabelaDePrecoERecusado)
{
    NovaNota();
    // NovaNota fills the price table, so it is emptied again before the product is chosen.
    N("FK_TABELA_PRECO")->Clear();
    i->Incluir();
    EXPECT_EQ(Recusa([&] { I("FK_PRODUTO")->SetAsInteger(101); }),
              QStringLiteral("Não é possivel lançar o valor unitario, pois o Campo Tabela de Preço está em branco!"));
    // The refused assignment is undone: the item is left with no product, not with one that has no
    // price.
    EXPECT_TRUE(I("FK_PRODUTO")->IsNull());
}

// The checks before an item is posted: each refuses with its message and the
// row keeps what the operator typed.
struct CasoCheca {
    const char *nome;
    // Changes an otherwise valid item just before the post. The fixture, the item and the invoice
    // arrive as arguments because the table is built before any fixture exists.
    std::function<void(NotaItem *, TMov_NotaFiscalItem *, TMov_NotaFiscal *)> ajuste;
    const char *mensagem;
};
void PrintTo(const CasoCheca &c, std::ostream *os)
{
    *os << c.nome;
}

class ChecaItem : public NotaItem, public testing::WithParamInterface<CasoCheca> {};

TEST_P(ChecaItem, RecusaComAMensagem)
{
    NovaNota();
    // A valid item of 2 x 50, so the message can only come from what the adjustment changes.
    NovoItem(101, 2, 50);
    GetParam().ajuste(this, i, n);
    EXPECT_EQ(Recusa([&] { i->Gravar(); }), QString::fromUtf8(GetParam().mensagem));
    // The row is still in insert with its values, so it can be corrected and posted again.
    EXPECT_EQ(i->DtSet()->State(), dsInsert);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 50);
}

// Each entry breaks one rule and expects that rule's message word for word; a changed text in the
// entity has to be changed here too.
const CasoCheca kChecagens[] = {
    {"sem_quantidade", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         i->Campo(QStringLiteral("QUANTIDADE"))->Clear();
         i->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
         i->Campo(QStringLiteral("QUANTIDADE"))->Clear();
     },
     "Informe a quantidade!"},
    {"sem_situacao", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         i->Campo(QStringLiteral("FK_SITUACAO_TRIB"))->Clear();
     },
     "Preencher a Situação tributária!"},
    {"aliquota_41", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         // Just past the limit of 40. The adjustment invoice in the next test takes the same 41.
         i->Campo(QStringLiteral("ICMS_PERCENTUAL"))->SetAsFloat(41);
     },
     "Aliquota de icms invalida!"},
    {"st_tipo_2", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         i->Campo(QStringLiteral("SUBS_TRIB_TIPO"))->SetAsInteger(2);
     },
     "Tipo de ICMS ST inválido!"},
    {"escala_sem_fabricante", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         // This scale type requires the manufacturer's CNPJ, so the number is cleared as well to
         // provoke the refusal.
         i->Campo(QStringLiteral("IND_ESCALA_TIPO"))->SetAsInteger(1);
         i->Campo(QStringLiteral("IND_ESCALA_CNPJ"))->Clear();
     },
     "Preencher o CNPJ do Fabricante da Mercadoria!"},
    {"classtrib_sem_cst", [](NotaItem *, TMov_NotaFiscalItem *i, TMov_NotaFiscal *) {
         i->Campo(QStringLiteral("RTC_CCLASSTRIB"))->SetAsString(QStringLiteral("999999"));
     },
     "Combinação de CST e cClassTrib de IBS e CBS Invalida!"},
};

INSTANTIATE_TEST_SUITE_P(Item, ChecaItem, testing::ValuesIn(kChecagens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaItem, AliquotaAcimaDe40PassaNaNotaDeAjuste)
{
    NovaNota();
    // Set before the item exists, so the check on the rate already finds an adjustment invoice
    // when the item is posted.
    N("NFE_EMISSAO_FINALIDADE")->SetAsInteger(2);
    N("CALCULO_TIPO")->SetAsInteger(1);  // the adjustment carries its own figures
    NovoItem(101, 1, 10);
    I("ICMS_PERCENTUAL")->SetAsFloat(41);
    EXPECT_EQ(Recusa([&] { i->Gravar(); }), QString());
}

// Freight over the items' totals: rounded shares, the cents that are missing or
// over go to the last items, never below 0.
struct CasoRateio {
    const char *nome;
    std::vector<double> totais;
    double frete;
    // Expected shares in the order of the rows, one for each total.
    std::vector<double> partes;
};
void PrintTo(const CasoRateio &c, std::ostream *os)
{
    *os << c.nome;
}
// In the first case 100 x 10 / 30 is 33.33 three times, 99.99 in all, and the missing cent goes to
// the last item. In the second, 10 / 6 rounds to 1.67, six of them make 10.02, and the last gives
// up 0.02 and ends at 1.65.
const CasoRateio kRateios[] = {
    {"faltam_centavos_vao_ao_ultimo", {10, 10, 10}, 100, {33.33, 33.33, 33.34}},
    {"sobram_centavos_saem_do_ultimo", {1, 1, 1, 1, 1, 1}, 10, {1.67, 1.67, 1.67, 1.67, 1.67, 1.65}},
    {"frete_zero", {10, 20}, 0, {0, 0}},
    {"proporcional", {100, 300}, 10, {2.5, 7.5}},
};

class RateioFrete : public NotaItem, public testing::WithParamInterface<CasoRateio> {};

TEST_P(RateioFrete, DistribuiPeloTotalDosItens)
{
    const CasoRateio &c = GetParam();
    NovaNota();
    for (double t : c.totais) {
        // One unit at price t, so the item's total is t. It is posted before the freight is typed,
        // because the shares go over the rows in place.
        NovoItem(101, 1, t);
        i->Gravar();
    }
    // Typing the header's freight is what starts the sharing; no other call is needed.
    N("TOTAL_FRETE")->SetAsFloat(c.frete);
    // The vectors are compared exactly, so a share must be properly rounded to cents, not merely
    // close.
    EXPECT_EQ(Coluna("FRETE_VALOR"), c.partes);
    double lSoma = 0;
    for (double p : Coluna("FRETE_VALOR"))
        lSoma += p;
    // Adding the shares up in binary may leave a tiny remainder, hence the tolerance here.
    EXPECT_NEAR(lSoma, c.frete, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Nota, RateioFrete, testing::ValuesIn(kRateios),
                         [](const auto &info) { return std::string(info.param.nome); });

// With a sum of totals of 0 there is no proportion to divide by, so the rows are left alone.
TEST_F(NotaItem, RateioDeItensDeTotalZeroDeixaAsPartesComoEstao)
{
    NovaNota();
    n->SetImportandoDados(true);  // an importer may bring items without value
    NovoItem(101, 1, 0);
    I("FRETE_VALOR")->SetAsFloat(3);
    i->Gravar();
    // Called directly with an amount and the item column to fill: the 50 is not shared out and the
    // 3 stays.
    i->AtualizaRateio(50, QStringLiteral("FRETE_VALOR"));
    EXPECT_EQ(Coluna("FRETE_VALOR"), std::vector<double>({3}));
}

TEST_F(NotaItem, FreteSemRateioNaoTocaOsItensMasRefazOTotal)
{
    NovaNota();
    NovoItem(101, 1, 100);
    i->Gravar();
    // Turned off after the item is posted: the 7 then goes into the invoice total but not into the
    // item's FRETE_VALOR.
    n->SetPermitirRateio(false);
    N("TOTAL_FRETE")->SetAsFloat(7);
    EXPECT_EQ(Coluna("FRETE_VALOR"), std::vector<double>({0}));
    // The total is built from the header's own parts: products, freight, IPI, ST and FCP ST. There
    // is no discount here, so none appears in the sum.
    EXPECT_DOUBLE_EQ(N("TOTAL_NOTA")->AsFloat(), N("TOTAL_PRODUTO")->AsFloat() + 7 + N("TOTAL_IPI_VALOR")->AsFloat() +
                                                      N("TOTAL_SUBS_TRIB_VALOR")->AsFloat() +
                                                      N("TOTAL_FCP_ST_VALOR")->AsFloat());
}

TEST_F(NotaItem, TotaisCorremComOsItensEExcecaoNaoMove)
{
    NovaNota();
    NovoItem(101, 2, 100);
    I("DESCONTO_VALOR")->SetAsFloat(15);
    i->Gravar();
    EXPECT_DOUBLE_EQ(N("TOTAL_PRODUTO")->AsFloat(), 200);
    EXPECT_DOUBLE_EQ(N("TOTAL_DESCONTO")->AsFloat(), 15);
    // An edit replaces the item's share of the total: going from 15 to 20 gives 20, not 35.
    i->Editar();
    I("DESCONTO_VALOR")->SetAsFloat(20);
    i->Gravar();
    EXPECT_DOUBLE_EQ(N("TOTAL_DESCONTO")->AsFloat(), 20);
    // From here on the discount no longer feeds its header total, so the 50 posted below leaves it
    // at 20. The column is named in lower case and is still matched.
    i->DtSetCalcRegExcecao(QStringLiteral("desconto_valor"), TOpAdd);
    i->Editar();
    I("DESCONTO_VALOR")->SetAsFloat(50);
    i->Gravar();
    EXPECT_DOUBLE_EQ(N("TOTAL_DESCONTO")->AsFloat(), 20);
    EXPECT_TRUE(n->PermitirRateio());
    // Deleting the only item takes its 200 out again.
    i->Excluir();
    EXPECT_DOUBLE_EQ(N("TOTAL_PRODUTO")->AsFloat(), 0);
}

TEST_F(NotaItem, SequenciaRenumeradaUmaVez)
{
    NovaNota();
    for (int s : {1, 3, 4, 5}) {
        NovoItem(101, 1, 10);
        // Overrides the number of the new item to leave a gap after 1.
        I("SEQUENCIA")->SetAsInteger(s);
        i->Gravar();
    }
    // Returns true when a number had to change. The second call finds 1 to 4 in place and returns
    // false.
    EXPECT_TRUE(i->AtualizaSequencia());
    EXPECT_EQ(Coluna("SEQUENCIA"), std::vector<double>({1, 2, 3, 4}));
    EXPECT_FALSE(i->AtualizaSequencia());
}

TEST_F(NotaItem, AtualizaPisSoCstMantemAliquotas)
{
    NovaNota();
    N("CALCULO_TIPO")->SetAsInteger(1);  // no recalculation rewriting what the batch set
    NovoItem(101, 1, 10);
    I("PIS_ALIQUOTA")->SetAsFloat(1.65);
    i->Gravar();
    // The new CST is written, but the 9 passed along does not reach PIS_ALIQUOTA, which keeps its
    // 1.65.
    i->AtualizaPIS(QStringLiteral("49"), 9, 1);
    // Read before Coluna, which moves the cursor off the row.
    EXPECT_EQ(I("PIS_CST")->AsString(), QStringLiteral("49"));
    EXPECT_EQ(Coluna("PIS_ALIQUOTA"), std::vector<double>({1.65}));
}

// The figures the entity shows while the operator edits are those the triggers
// store on save, to the cent.
TEST_F(NotaItem, QuantidadeMudadaDaTotaisIguaisAosGravados)
{
    const int lId = Faturada({100, 250, 37.5});
    n->Editar();
    N("FK_CFOP")->SetAsInteger(1);
    // Each item is posted before the cursor moves on: the first becomes 3 x 100 = 300, and the
    // last, of 37.50, gets a 10 % discount of 3.75.
    i->DtSet()->First();
    i->Editar();
    I("QUANTIDADE")->SetAsFloat(3);
    EXPECT_DOUBLE_EQ(I("TOTAL_ITEM")->AsFloat(), 300);
    i->Gravar();
    i->DtSet()->Last();
    i->Editar();
    I("DESCONTO_PERCENTUAL")->SetAsFloat(10);
    i->Gravar();
    const char *const kTotais[] = {"TOTAL_PRODUTO", "TOTAL_DESCONTO", "TOTAL_ICMS_VALOR", "TOTAL_IPI_VALOR",
                                   "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FRETE", "TOTAL_NOTA"};
    // The header's figures are copied before the save, so the comparison is with what the operator
    // saw.
    std::map<std::string, double> lNaTela;
    for (const char *t : kTotais)
        lNaTela[t] = N(t)->AsFloat();
    EXPECT_DOUBLE_EQ(lNaTela["TOTAL_PRODUTO"], 300 + 250 + 37.5);
    EXPECT_DOUBLE_EQ(lNaTela["TOTAL_DESCONTO"], 3.75);
    n->Gravar();
    n->SendToDB();
    // Half a cent of tolerance: the stored figure must round to the same cent.
    for (const char *t : kTotais)
        EXPECT_NEAR(Real(QStringLiteral("select %1 from NOTA_FISCAL where ID = %2").arg(QLatin1String(t)).arg(lId)),
                    lNaTela[t], 0.005)
            << t;
}

TEST_F(NotaItem, CabecalhoPorTipoDePedidoClienteEForma)
{
    // Customer 32 is in RJ and the company in SP, which is what selects the interstate CFOP below.
    NovaNota(32);
    EXPECT_EQ(N("MODELO_DOC_FISCAL")->AsInteger(), 24);
    EXPECT_EQ(N("STATUS")->AsInteger(), 0);
    EXPECT_EQ(N("SERIE")->AsString(), QStringLiteral("1"));
    EXPECT_EQ(N("LKP_UF")->AsString(), QStringLiteral("RJ"));
    EXPECT_EQ(N("LKP_UF_ORIGEM")->AsString(), QStringLiteral("SP"));
    EXPECT_EQ(N("FK_CFOP")->AsInteger(), 2);  // the type's interstate CFOP
    EXPECT_EQ(N("NFE_EMISSAO_FINALIDADE")->AsInteger(), 0);
    EXPECT_EQ(Recusa([&] { N("NFE_FORMA_EMISSAO")->SetAsInteger(7); }),
              QStringLiteral("Contingencia NFCe OffLine não disponivel para este modelo de impressão!"));
    // The save refuses it too: the header is never stored half-checked.
    EXPECT_EQ(Recusa([&] { n->Gravar(); }),
              QStringLiteral("Contingencia NFCe OffLine não disponivel para este modelo de impressão!"));
    // The refused 7 had stayed in the field, or the save above would not have met it. It is put
    // back to 0 before going on.
    N("NFE_FORMA_EMISSAO")->SetAsInteger(0);
    EXPECT_EQ(Recusa([&] { N("QUANTIDADE")->SetAsInteger(-3); }), QStringLiteral("Quantidade não pode ser negativo!"));
    // Here the refusal does not leave the typed value: the field reads 0, not -3.
    EXPECT_EQ(N("QUANTIDADE")->AsInteger(), 0);
    // The refused assignments have not wiped the fields brought in by the customer.
    EXPECT_EQ(N("LKP_UF")->AsString(), QStringLiteral("RJ"));
}

TEST_F(NotaItem, ClienteSemEstadoAbreOCadastroEFicaVazioSeNaoPreencher)
{
    Executar(QStringLiteral("update CADASTRO_ENDERECO set UF = null where FK_CADASTRO = 32"));
    int lAberto = 0;
    // Stands in for opening the registration form. This first handler changes nothing, so the
    // state is still missing when it returns and the customer is cleared.
    TMov_NotaFiscal::SetAbrirCadastro([&](qint32 c) {
        ++lAberto;
        EXPECT_EQ(c, 32);
    });
    NovaNota(32);
    EXPECT_EQ(lAberto, 1);
    EXPECT_TRUE(N("FK_CADASTRO")->IsNull());
    // Filled in the registration: the party stays.
    TMov_NotaFiscal::SetAbrirCadastro(
        [&](qint32) { Executar(QStringLiteral("update CADASTRO_ENDERECO set UF = 'RJ' where FK_CADASTRO = 32")); });
    // The customer is chosen again because the first attempt left the field empty. The state is
    // read after the handler returns, so it finds the RJ just stored.
    N("FK_CADASTRO")->SetAsInteger(32);
    EXPECT_EQ(N("FK_CADASTRO")->AsInteger(), 32);
    EXPECT_EQ(N("LKP_UF")->AsString(), QStringLiteral("RJ"));
    // The handler is static and captures this test's locals, and the fixture's TearDown does not
    // reset it.
    TMov_NotaFiscal::SetAbrirCadastro({});
}

}  // namespace

namespace {

// The same shares as for typed items, but on rows that come from the database and were not edited
// beforehand.
TEST_F(NotaItem, FreteDaNotaCarregadaRateadoPelosItens)
{
    Faturada({10, 10, 10});
    n->Editar();
    N("TOTAL_FRETE")->SetAsFloat(100);
    EXPECT_EQ(Coluna("FRETE_VALOR"), std::vector<double>({33.33, 33.33, 33.34}));
}

}  // namespace

namespace {

// An NCM typed or keyed into an item: only an eight-digit one, and with the
// filter on only an active one, stays; anything else clears both fields.
struct CasoNcm {
    const char *nome;
    const char *campo;
    // Given as text even for the key column, so one assignment serves both fields.
    const char *valor;
    bool filtra;
    int chave;          // FK_CLASSIFICACAO_FISCAL afterwards (0: none)
    const char *texto;  // LKP_CF afterwards ("" : none)
};
void PrintTo(const CasoNcm &c, std::ostream *os)
{
    *os << c.nome;
}
// Key 901 is active, 902 has eight digits but is inactive, and 903 is active but has four digits.
// The filter only decides about 902: the short code is refused even with the filter off.
const CasoNcm kNcms[] = {
    {"digitado_ativo", "LKP_CF", "85171231", true, 901, "85171231"},
    {"digitado_inativo_recusado", "LKP_CF", "85444900", true, 0, ""},
    {"digitado_inativo_sem_filtro", "LKP_CF", "85444900", false, 902, "85444900"},
    {"digitado_curto_recusado", "LKP_CF", "8517", true, 0, ""},
    {"digitado_inexistente", "LKP_CF", "99999999", true, 0, ""},
    {"chave_ativa", "FK_CLASSIFICACAO_FISCAL", "901", true, 901, "85171231"},
    {"chave_inativa_recusada", "FK_CLASSIFICACAO_FISCAL", "902", true, 0, ""},
    {"chave_curta_recusada", "FK_CLASSIFICACAO_FISCAL", "903", false, 0, ""},
};

class NcmDoItem : public NotaItem, public testing::WithParamInterface<CasoNcm> {};

TEST_P(NcmDoItem, SoFicaONcmValido)
{
    const CasoNcm &c = GetParam();
    // STATUS 0 marks an active code and 1 an inactive one.
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (901, 11, '85171231', 0)"));
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (902, 12, '85444900', 1)"));
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL (ID, CODIGO, CLASSIFICACAO, STATUS) values (903, 13, '8517', 0)"));
    NovaNota();
    NovoItem(101, 1, 10);
    EXPECT_EQ(I("LKP_CF")->AsString(), QStringLiteral("84713012"));  // the product's
    // What was there before is what a refused NCM must not leave behind.
    i->SetFiltraStatusNCM(false);
    // Replaces the product's own code with 902, which passes because the filter is off. A refusal
    // later must clear this value, not bring it back.
    I("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(902);
    // Without this starting point the refused cases would prove nothing, so the test stops here if
    // it fails.
    ASSERT_EQ(I("LKP_CF")->AsString(), QStringLiteral("85444900"));
    i->SetFiltraStatusNCM(c.filtra);
    I(c.campo)->SetAsString(QString::fromUtf8(c.valor));
    // A null key is read as 0 to match the table's "none".
    EXPECT_EQ(I("FK_CLASSIFICACAO_FISCAL")->IsNull() ? 0 : I("FK_CLASSIFICACAO_FISCAL")->AsInteger(), c.chave);
    EXPECT_EQ(I("LKP_CF")->AsString(), QString::fromUtf8(c.texto));
    // The third field follows the other two: null exactly when no key is left.
    EXPECT_EQ(I("LKP_CF_COD")->IsNull(), c.chave == 0);
    // Changing the NCM leaves the item's amount of 1 x 10 alone.
    EXPECT_DOUBLE_EQ(I("TOTAL_ITEM")->AsFloat(), 10);
}

INSTANTIATE_TEST_SUITE_P(Item, NcmDoItem, testing::ValuesIn(kNcms),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
