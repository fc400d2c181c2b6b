/*
 * Checks a search over a form's menu: clickable entries are gathered with their access counts from
 * an INI file, then found by typed words or ranked by use. SetUp builds the menu and gives the
 * form to the model, a singleton that TearDown discards. Reunir has to run before a test searches
 * or reads the ranking, because it fills the list both work on. Results are compared by component
 * name and in order.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TIniFile.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"

// The search rules over a small menu: Vendas › &Pedidos, Cadastro › Situação do Pedido,
// Cadastro › Estoque › Produto, and a hidden entry.

namespace {

class Busca : public testing::Test {
protected:
    void SetUp() override
    {
        FJanela = TComponent::Create<TForm>(nullptr);
        // Builds one menu entry. Without pNome it gets neither a name nor a click handler and
        // serves only as a branch, such as Cadastro.
        auto lItem = [this](TMenuItem *pPai, const QString &pCaption, const char *pNome = nullptr) {
            // The form is the owner, which is how Reunir reaches entries at any depth through
            // ComponentsOf.
            auto *m = new TMenuItem(FJanela);
            m->SetCaption(pCaption);
            if (pNome) {
                m->SetName(QLatin1String(pNome));
                // Records the name of the sender and not of the captured entry, so a test can tell
                // which object the handler was called with.
                m->OnClick = [this](QObject *s) { FCliques << dynamic_cast<TComponent *>(s)->Name(); };
            }
            if (pPai)
                pPai->Add(m);
            return m;
        };
        TMenuItem *lVendas = lItem(nullptr, QStringLiteral("&Vendas"));
        lItem(lVendas, QStringLiteral("&Pedidos"), "Mn_VendaPedido");
        TMenuItem *lCadastro = lItem(nullptr, QStringLiteral("Cadastro"));
        lItem(lCadastro, QStringLiteral("Situação do Pedido"), "Mn_CadPedidoSituacao");
        TMenuItem *lEstoque = lItem(lCadastro, QStringLiteral("Estoque"));
        lItem(lEstoque, QStringLiteral("Produto"), "Mn_CadProduto");
        lItem(lEstoque, QStringLiteral("Oculto"), "Mn_Oculto")->SetVisible(false);
        lItem(lEstoque, QStringLiteral("Desabilitado"), "Mn_Desabilitado")->SetEnabled(false);
        FModelo = TOtr_GlobalSearchMenu::getInstance();
        FModelo->SetJanelaPrincipal(FJanela);
    }
    void TearDown() override
    {
        // The model goes first, as its entries point to menu items that belong to the form.
        TOtr_GlobalSearchMenu::FINALIZAR();
        delete FJanela;
    }
    // Writes the given counts to a fresh INI file, gathers the menu and then builds the ranking.
    // An entry missing from pContagens has no count in the file.
    void Reunir(const QMap<QString, QString> &pContagens)
    {
        const QString a = FPasta.filePath(QStringLiteral("PESQUISA.INI"));
        TIniFile lIni(a);
        for (auto it = pContagens.begin(); it != pContagens.end(); ++it)
            lIni.WriteString(QStringLiteral("secao"), it.key(), it.value());
        FModelo->Eventos().clear();
        // Disabled entries are filtered here, while hidden ones and branches are left for the
        // model to reject. Of the 8 menu items 7 are passed on and 3 become entries.
        for (TMenuItem *m : FJanela->ComponentsOf<TMenuItem>())
            if (m->Enabled())
                FModelo->AddListaSetEvento(m, &lIni, QStringLiteral("secao"));
        // Comes after the loop because the ranking is made from the entries gathered there.
        FModelo->preencherListaMaisAcessadas();
    }
    QStringList Nomes(const QList<TOtr_GlobalSearchMenu::TEventos *> &l)
    {
        QStringList r;
        for (auto *e : l)
            r << e->FMenuItem->Name();
        return r;
    }
    QTemporaryDir FPasta;
    TForm *FJanela = nullptr;
    TOtr_GlobalSearchMenu *FModelo = nullptr;
    QStringList FCliques;
};

// achados lists the expected component names, joined by commas in result order; an empty text
// means that nothing is found.
struct CasoBusca {
    const char *nome;
    const char *texto;
    const char *achados;
};
// Words may come in any order and may be fragments: "ped vend" finds VENDAS ->PEDIDOS because both
// pieces occur in it. Arrow and comma separate words just as a blank does, and quotes keep "do
// pedido" together as one piece.
const CasoBusca kBuscas[] = {
    {"palavras_fora_de_ordem", "ped vend", "Mn_VendaPedido"},
    {"seta_como_espaco", "vendas->pedidos", "Mn_VendaPedido"},
    {"virgula_como_espaco", "vendas, pedidos", "Mn_VendaPedido"},
    {"caminho_inteiro", "VENDAS ->PEDIDOS", "Mn_VendaPedido"},
    {"sem_e_comercial", "pedidos", "Mn_VendaPedido"},
    {"acento_digitado", "situação", "Mn_CadPedidoSituacao"},
    {"acento_omitido", "situacao", "Mn_CadPedidoSituacao"},
    // The own caption first, then the levels: "pedido" is in both captions.
    {"titulo_primeiro", "pedido", "Mn_VendaPedido,Mn_CadPedidoSituacao"},
    {"aspas_uma_palavra", "\"do pedido\" situacao", "Mn_CadPedidoSituacao"},
    {"nada", "boleto", ""},
    {"so_espacos_nao_acha_no_classico", "   ", ""},
};
class BuscaClassica : public Busca, public testing::WithParamInterface<CasoBusca> {};

} // namespace

TEST_P(BuscaClassica, AchaPelaRegraDasPalavras)
{
    Reunir({});
    const QString lEsperado = QString::fromUtf8(GetParam().achados);
    EXPECT_EQ(Nomes(FModelo->PesquisarClassico(QString::fromUtf8(GetParam().texto))).join(QLatin1Char(',')), lEsperado);
}
INSTANTIATE_TEST_SUITE_P(Textos, BuscaClassica, testing::ValuesIn(kBuscas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Busca, TextoPesquisavelENiveis)
{
    Reunir({});
    // Gives null for a name that was not gathered, which the checks on hidden and disabled entries
    // rely on. The cast gives both returns the same pointer type, as a lambda without a declared
    // return type requires.
    auto lAchar = [&](const char *n) {
        for (auto *e : FModelo->Eventos())
            if (e->FMenuItem->Name() == QLatin1String(n))
                return e;
        return static_cast<TOtr_GlobalSearchMenu::TEventos *>(nullptr);
    };
    ASSERT_NE(lAchar("Mn_VendaPedido"), nullptr);
    EXPECT_EQ(TOtr_GlobalSearchMenu::TextoPesquisavel(lAchar("Mn_VendaPedido")->FMenuItem), QStringLiteral("VENDAS ->PEDIDOS"));
    EXPECT_EQ(TOtr_GlobalSearchMenu::TextoPesquisavel(lAchar("Mn_CadProduto")->FMenuItem),
              QStringLiteral("CADASTRO ->ESTOQUE ->PRODUTO"));
    // The entry's own caption counts as a level: Cadastro, Estoque and Produto make 3.
    EXPECT_EQ(lAchar("Mn_CadProduto")->FNiveis, 3);
    EXPECT_EQ(lAchar("Mn_VendaPedido")->FNiveis, 2);
    // Hidden and disabled entries, and branches without a click, never become entries.
    EXPECT_EQ(lAchar("Mn_Oculto"), nullptr);
    EXPECT_EQ(lAchar("Mn_Desabilitado"), nullptr);
    EXPECT_EQ(FModelo->Eventos().size(), 3);
}

TEST_F(Busca, MaisAcessadasPorContagemEstavelEContagemInvalidaEhZero)
{
    Reunir({{QStringLiteral("Mn_CadProduto"), QStringLiteral("4")},
            {QStringLiteral("Mn_CadPedidoSituacao"), QStringLiteral("4")},
            {QStringLiteral("Mn_VendaPedido"), QStringLiteral("x12")}});
    // The two entries with 4 accesses come first, in the order they have in the menu, and the one
    // whose count reads "x12" comes last with 0.
    EXPECT_EQ(Nomes(FModelo->EventosMaisAcessadas()),
              (QStringList{"Mn_CadPedidoSituacao", "Mn_CadProduto", "Mn_VendaPedido"}));
    EXPECT_EQ(FModelo->EventosMaisAcessadas().last()->FAcessos, 0);
}

TEST_F(Busca, UmaEntradaGuardaOCliqueDaReuniao)
{
    Reunir({});
    const auto l = FModelo->PesquisarClassico(QStringLiteral("produto"));
    ASSERT_EQ(l.size(), 1);
    // Calls the handler kept in the entry, with the entry's own menu item as sender, the way a
    // click would.
    l.first()->FEvento(l.first()->FMenuItem);
    EXPECT_EQ(FCliques, QStringList{QStringLiteral("Mn_CadProduto")});
}
