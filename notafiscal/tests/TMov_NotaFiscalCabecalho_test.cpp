/*
 * Checks what happens when a header field of an invoice is changed and the rule behind it needs an
 * answer from the operator. The fixture builds the invoice with its items and payments under a
 * screen-like form or a plain component, records each question with its default and answers with a
 * preset value. A test prepares the tables, calls Criar, loads or starts an invoice, sets the
 * answer and then assigns the field; the rule runs inside that assignment, so the results are read
 * straight after it. The price table, the carrier's vehicles and the repeated supplier invoice
 * each have their own case table.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "uT_TipoComumInterface.h"

// The header rules that ask the operator: the invoice re-priced by a new price
// table, the carrier's vehicle, and a supplier invoice entered twice.

namespace {

// The invoice screen as the rules see it: a form that opens another invoice.
class TelaNota : public TForm, public ICadForm {
public:
    using TForm::TForm;
    // Reloads the same invoice object the test holds, so after the operator agrees to open another
    // invoice its fields can be read through the fixture's usual accessors.
    void LoadDados(int pID) override
    {
        Abertas << pID;
        if (Nota)
            Nota->LoadFromDBChildrens({Variant(pID)});
    }
    // Borrowed and null until Criar links it; the form itself owns the invoice.
    TMov_NotaFiscal *Nota = nullptr;
    QList<int> Abertas;
};

class Cabecalho : public BaseNotaFiscal {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        TPortaMensagem::SetAvisar([](const QString &) {});
        // Reads Resposta when the question comes, so a test may set the answer after SetUp.
        TPortaMensagem::SetPerguntar([this](const QString &pTexto, bool pPadrao) {
            Perguntas << pTexto;
            Padroes << pPadrao;
            return Resposta;
        });
    }
    void TearDown() override
    {
        // Destroys the screen or component, and the invoice under it, while the base fixture is
        // still up.
        FDono.reset();
        // The interceptors capture locals of the test body by reference, and those no longer exist
        // here.
        TConsultaGenerica::Interceptador() = nullptr;
        TPortaMensagem::SetPerguntar({});
        TPortaMensagem::SetAvisar({});
        BaseNotaFiscal::TearDown();
    }
    // The invoice and its items, owned by the screen or by a plain component.
    void Criar(bool pTela)
    {
        // FDono owns the form and FTela is only a typed view of it. FTela stays null for the plain
        // component, which is how the cases without a screen arise.
        if (pTela) {
            auto *t = TComponent::Create<TelaNota>(nullptr);
            FTela = t;
            FDono.reset(t);
        } else {
            FDono = std::make_unique<TComponent>();
        }
        n = TBase::Create<TMov_NotaFiscal>(FDono.get(), FBase.get());
        // Items and payments hang on the invoice, so loading it with its children fills them and
        // destroying it removes them.
        i = TBase::Create<TMov_NotaFiscalItem>(n);
        TBase::Create<TMov_NotaFiscalPagamento>(n);
        if (FTela)
            FTela->Nota = n;
    }
    // Order 10 of two items at 100 billed and loaded in edit.
    int Faturada()
    {
        // The lines are 1 x 100 and 2 x 100, which gives the order total of 300. The different
        // quantities let a test tell the line totals apart.
        Pedido(10, 300);
        Item(10, 1, 1, 100);
        Item(10, 2, 2, 100);
        std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
        c->SetPedidoID(10);
        const int lId = c->Execute().first();
        // Written straight to the table before the load, so the items already carry a tax
        // situation when they are edited.
        Executar(QStringLiteral("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = 1"));
        n->LoadFromDBChildrens({Variant(lId)});
        n->Editar();
        return lId;
    }
    // Returns the message of the exception a step raises, or an empty string when it passes, so
    // refusals and successes are compared the same way.
    QString Recusa(const std::function<void()> &pPasso)
    {
        try {
            pPasso();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    std::vector<double> Coluna(const char *pCampo)
    {
        std::vector<double> l;
        TAbsDtSet *d = i->DtSet();
        // Moves the item cursor through the whole set and leaves it at the end; I() reads
        // whichever record is current.
        for (d->First(); !d->Eof(); d->Next())
            l.push_back(I(pCampo)->AsFloat());
        return l;
    }
    TField *N(const char *c) { return n->Campo(QLatin1String(c)); }
    TField *I(const char *c) { return i->Campo(QLatin1String(c)); }

    bool Resposta = true;
    QStringList Perguntas;
    QList<bool> Padroes;
    std::unique_ptr<TComponent> FDono;
    TelaNota *FTela = nullptr;
    TMov_NotaFiscal *n = nullptr;
    TMov_NotaFiscalItem *i = nullptr;
};

struct CasoTabela {
    const char *nome;
    bool tela;
    bool resposta;
    int perguntas;
    double unitario;  // of every item afterwards
};
// gtest finds this by argument lookup and prints the case name in failures instead of the bytes of
// the struct.
void PrintTo(const CasoTabela &c, std::ostream *os)
{
    *os << c.nome;
}
// With yes the items take the 80 of table 2, and with no they keep 100. Without a screen the
// answer stays yes but nothing is asked, so 100 there shows that the rule did not run on its own.
const CasoTabela kTabelas[] = {
    {"sim_reprecifica_pela_tabela_nova", true, true, 1, 80},
    {"nao_mantem_os_precos", true, false, 1, 100},
    {"sem_tela_nao_pergunta", false, true, 0, 100},
};

class TrocaDeTabela : public Cabecalho, public testing::WithParamInterface<CasoTabela> {};

TEST_P(TrocaDeTabela, PerguntaEReprecificaOsItens)
{
    const CasoTabela &c = GetParam();
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO) values (2, 'ATACADO')"));
    // The new price must exist before the table is changed, since the repricing looks it up at
    // that moment.
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (9001, 101, 2, 80)"));
    Criar(c.tela);
    Faturada();
    Resposta = c.resposta;
    N("FK_TABELA_PRECO")->SetAsInteger(2);
    // The new table stays selected in the header even when the operator keeps the old prices.
    EXPECT_EQ(N("LKP_TABELA_PRECO")->AsString(), QStringLiteral("ATACADO"));
    ASSERT_EQ(Perguntas.size(), c.perguntas) << Perguntas.join(QLatin1Char('|')).toStdString();
    if (c.perguntas) {
        EXPECT_EQ(Perguntas.first(), QStringLiteral("Deseja recalcular a NOTA com a Tabela de Preço:ATACADO ?"));
        // The default offered is no, so confirming without reading does not reprice the invoice.
        EXPECT_FALSE(Padroes.first());
    }
    EXPECT_EQ(Coluna("VALOR_UNITARIO"), std::vector<double>({c.unitario, c.unitario}));
    // Quantities 1 and 2 at 80 give 80 and 160; at the old price they give 100 and 200.
    EXPECT_EQ(Coluna("TOTAL_ITEM"), std::vector<double>({c.unitario, 2 * c.unitario}));
}

INSTANTIATE_TEST_SUITE_P(Cabecalho, TrocaDeTabela, testing::ValuesIn(kTabelas),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoVeiculo {
    const char *nome;
    int transportadora;
    int escolhido;  // what the plate search answers (0: left without a choice)
    int pesquisas;
    const char *placa, *uf, *antt;
};
void PrintTo(const CasoVeiculo &c, std::ostream *os)
{
    *os << c.nome;
}
// The last case would answer with vehicle 5 if it were asked. Party 31 has no vehicles, so no
// search opens and the old plate stays.
const CasoVeiculo kVeiculos[] = {
    {"escolhido_traz_placa_uf_e_antt", 32, 6, 1, "XYZ9876", "MG", "777"},
    {"pesquisa_sem_escolha_mantem", 32, 0, 1, "OLD0001", "SP", "1"},
    {"transportadora_sem_veiculos_nao_pesquisa", 31, 5, 0, "OLD0001", "SP", "1"},
};

class VeiculoTransportadora : public Cabecalho, public testing::WithParamInterface<CasoVeiculo> {};

TEST_P(VeiculoTransportadora, PesquisaSoOsVeiculosDela)
{
    const CasoVeiculo &c = GetParam();
    Executar(QStringLiteral("insert into CADASTRO_VEICULO (ID, FK_CADASTRO, DESCRICAO, PLACA, PLACA_UF, ANTT) values "
                            "(5, 32, 'TRUCK', 'ABC1D23', 'RJ', '123')"));
    Executar(QStringLiteral("insert into CADASTRO_VEICULO (ID, FK_CADASTRO, DESCRICAO, PLACA, PLACA_UF, ANTT) values "
                            "(6, 32, 'VAN', 'XYZ9876', 'MG', '777')"));
    // Both parties are marked as carriers, so the only difference between them is whether they own
    // vehicles.
    Executar(QStringLiteral("update CADASTRO set CHK_TRANSPORTADORA = 'S' where ID in (31, 32)"));
    Criar(true);
    Faturada();
    // Recognisable old values, so a kept plate can be told from one that was blanked.
    N("PLACA")->SetAsString(QStringLiteral("OLD0001"));
    N("PLACA_UF")->SetAsString(QStringLiteral("SP"));
    N("TRANSPORTADORA_ANTT")->SetAsString(QStringLiteral("1"));
    QStringList lFiltros;
    // Stands in for the search window: it notes the filter and answers with the chosen ID, or with
    // a null Variant when the operator leaves without choosing.
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &q) {
        lFiltros << q.vDefinicao.SQLFiltro;
        return c.escolhido ? Variant(c.escolhido) : Variant();
    };
    N("FK_TRANSPORTADORA")->SetAsInteger(c.transportadora);
    ASSERT_EQ(lFiltros.size(), c.pesquisas);
    if (c.pesquisas)
        EXPECT_EQ(lFiltros.first(), QStringLiteral("Trans.ID = 32"));
    EXPECT_EQ(N("PLACA")->AsString(), QString::fromUtf8(c.placa));
    EXPECT_EQ(N("PLACA_UF")->AsString(), QString::fromUtf8(c.uf));
    EXPECT_EQ(N("TRANSPORTADORA_ANTT")->AsString(), QString::fromUtf8(c.antt));
}

INSTANTIATE_TEST_SUITE_P(Cabecalho, VeiculoTransportadora, testing::ValuesIn(kVeiculos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Cabecalho, VeiculoNaoEPesquisadoAoImportar)
{
    Executar(QStringLiteral("insert into CADASTRO_VEICULO (ID, FK_CADASTRO, PLACA) values (5, 32, 'ABC1D23')"));
    Executar(QStringLiteral("update CADASTRO set CHK_TRANSPORTADORA = 'S' where ID = 32"));
    Criar(true);
    Faturada();
    int lPesquisas = 0;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
        ++lPesquisas;
        return Variant(5);
    };
    // Set after the load and before the carrier, because the assignment below is what would start
    // the search.
    n->SetImportandoDados(true);
    N("FK_TRANSPORTADORA")->SetAsInteger(32);
    // The lookups still follow the new carrier during an import; only the search is held back.
    EXPECT_EQ(N("LKP_TRANSPORTADORA_RAZAO_SOCIAL")->AsString(), QStringLiteral("C2 LOJA RJ"));
    EXPECT_EQ(lPesquisas, 0);
}

// A supplier's invoice (an order type that does not print) already stored as
// 4711 / "1" of party 32; the operator types the same number again.
struct CasoRepetida {
    const char *nome;
    bool tela;
    bool resposta;
    int serieDigitadaPor;  // 0: number then series; 1: series then number
    // The message the typing raises; empty when the entry is accepted or the stored invoice is
    // opened.
    const char *erro;
    const char *serie, *numero;  // afterwards, when the entry stays
    int aberta;                  // the invoice the screen opened (0: none)
};
void PrintTo(const CasoRepetida &c, std::ostream *os)
{
    *os << c.nome;
}
// Answering no blanks the series and sets the number to 0, whichever was typed last. Answering yes
// loads invoice 900 through the screen, and without a screen to open it the typing itself fails.
const CasoRepetida kRepetidas[] = {
    {"nao_limpa_serie_e_zera_numero", true, false, 0, "", "", "0", 0},
    {"nao_pela_serie_digitada_por_ultimo", true, false, 1, "", "", "0", 0},
    {"sim_abre_a_existente_em_edicao", true, true, 0, "", "1", "4711", 900},
    {"sim_sem_tela_que_abra_recusa", false, true, 0, "Não foi possivel carregar os Dados da Nota!", nullptr, nullptr, 0},
};

class NotaRepetida : public Cabecalho, public testing::WithParamInterface<CasoRepetida> {};

TEST_P(NotaRepetida, OfereceAbrirAExistente)
{
    const CasoRepetida &c = GetParam();
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) values (3, 1, 'COMPRA', 'N')"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, NRO_NOTA, SERIE, STATUS, "
                            "EMISSAO_TIPO, CALCULO_TIPO) values (900, 21, 3, 32, 4711, '1', 1, 1, 0)"));
    Criar(c.tela);
    n->Incluir();
    N("FK_EMPRESA")->SetAsInteger(21);
    N("FK_TIPO_PEDIDO")->SetAsInteger(3);
    N("FK_CADASTRO")->SetAsInteger(32);
    // Company, type and party alone raise no question; the number and series are still to come.
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(QLatin1Char('|')).toStdString();
    Resposta = c.resposta;
    // Both assignments are inside because the rule fires on whichever field completes the pair.
    const QString lErro = Recusa([&] {
        if (c.serieDigitadaPor == 0) {
            N("NRO_NOTA")->SetAsString(QStringLiteral("4711"));
            N("SERIE")->SetAsString(QStringLiteral("1"));
        } else {
            N("SERIE")->SetAsString(QStringLiteral("1"));
            N("NRO_NOTA")->SetAsString(QStringLiteral("4711"));
        }
    });
    EXPECT_EQ(lErro, QString::fromUtf8(c.erro));
    // Exactly one question: blanking the series and number after a no does not ask again.
    ASSERT_EQ(Perguntas.size(), 1);
    EXPECT_EQ(Perguntas.first(), QStringLiteral("Foi encontrada uma Nota Fiscal com o mesmo número e mesma série para o "
                                                "mesmo Fornecedor, deseja abri-la?"));
    // Here the default is yes, the opposite of the price table question.
    EXPECT_TRUE(Padroes.first());
    // Null marks the refused case, where the fields left behind are not checked.
    if (c.serie) {
        EXPECT_EQ(N("SERIE")->AsString(), QString::fromUtf8(c.serie));
        EXPECT_EQ(N("NRO_NOTA")->AsString(), QString::fromUtf8(c.numero));
    }
    if (c.aberta) {
        EXPECT_EQ(FTela->Abertas, QList<int>({c.aberta}));
        EXPECT_EQ(N("ID")->AsInteger(), c.aberta);
        // LoadDados above only loads, so the edit state has to come from the rule once the invoice
        // is open.
        EXPECT_EQ(n->DtSet()->State(), dsEdit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cabecalho, NotaRepetida, testing::ValuesIn(kRepetidas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Cabecalho, NotaRepetidaNaoEAPropria)
{
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, NOTA_FISCAL_IMPRIME) values (3, 1, 'COMPRA', 'N')"));
    Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_TIPO_PEDIDO, FK_CADASTRO, NRO_NOTA, SERIE, STATUS, "
                            "EMISSAO_TIPO, CALCULO_TIPO) values (900, 21, 3, 32, 4711, '1', 1, 1, 0)"));
    Criar(true);
    n->LoadFromDBChildrens({Variant(900)});
    n->Editar();
    // Typed again on the stored invoice itself: nothing to offer.
    N("SERIE")->SetAsString(QStringLiteral("2"));
    // The series goes to 2 and back, so the pair 4711 / "1" is really completed again and matches
    // invoice 900, which is the one being edited.
    N("SERIE")->SetAsString(QStringLiteral("1"));
    N("NRO_NOTA")->SetAsString(QStringLiteral("4711"));
    EXPECT_TRUE(Perguntas.isEmpty()) << Perguntas.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(N("SERIE")->AsString(), QStringLiteral("1"));
}

}  // namespace
