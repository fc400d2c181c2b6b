#include <gtest/gtest.h>

#include <QTest>

#include "JanelaComLinks.h"
#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TBase.h"
#include "TBaseSistema.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "uT_TipoComumInterface.h"

// The link beside a party's caption opens the party's registration screen,
// through the main window's menus; with no such screen registered it shows nothing.

namespace {

// Stand-ins for the party screens, under the names the menus carry.
class TfTelaRegistro : public TForm, public IRegisterForm {
    Q_OBJECT
    Q_INTERFACES(IRegisterForm)
public:
    explicit TfTelaRegistro(TComponent *AOwner) : TForm(AOwner) {}
    // Keeping the IDs is what lets the test tell a screen that received a record from one that was
    // merely open.
    void getRegistro(int pID, const Variant &) override { Carregados << pID; }
    QList<int> Carregados;
};
class TfCad_Cliente : public TfTelaRegistro {
    Q_OBJECT
public:
    using TfTelaRegistro::TfTelaRegistro;
};
class TfCad_Fornecedor : public TfTelaRegistro {
    Q_OBJECT
public:
    using TfTelaRegistro::TfTelaRegistro;
};

// A party address: the record whose FK_CADASTRO the link follows.
class TCad_EnderecoTeste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    // The base runs first, then the table is described. There is one key and one :ID parameter, so
    // LoadFromDB takes a list with a single value.
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("CADASTRO_ENDERECO");
        DefTabela().Generator = QStringLiteral("GEN_CADASTRO_ENDERECO");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from CADASTRO_ENDERECO where ID = :ID");
    }
};

struct CasoLink {
    const char *nome;
    bool clienteRegistrado;
    bool fornecedorRegistrado;
    int endereco;            // the record shown (its party: 0 none, 1 customer, 2 supplier)
    bool visivel;
    const char *aberta;      // the screen that received the record, or ""
    int chave;
};
// Address 520 points to party 502, a supplier, and 510 to 501, a customer, so each opens its own
// screen. Address 530 has no party: the link shows, but the click opens nothing. With no screen
// registered, 520 keeps the link hidden although its key is valid.
const CasoLink kCasosLink[] = {
    {"fornecedor_abre_a_tela_de_fornecedores", true, true, 520, true, "TfCad_Fornecedor", 502},
    {"cliente_abre_a_tela_de_clientes", true, true, 510, true, "TfCad_Cliente", 501},
    {"sem_tela_registrada_fica_oculto", false, false, 520, false, "", 0},
    {"chave_zero_nao_abre_nada", true, true, 530, true, "", 0},
};

class LinkCadastro : public JanelaComLinks, public testing::WithParamInterface<CasoLink> {};

}  // namespace

TEST_P(LinkCadastro, AbreATelaDoRegistro)
{
    const CasoLink &c = GetParam();
    if (c.clienteRegistrado)
        TRegistroFormularios::Registrar<TfCad_Cliente>();
    if (c.fornecedorRegistrado)
        TRegistroFormularios::Registrar<TfCad_Fornecedor>();
    // The CHK_ columns mark 501 as customer and 502 as supplier, the one difference in kind
    // between the two rows.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE) values (501, 'PADARIA', 'S')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR) values (502, 'MOINHO', 'S')"));
    // Each pair is an address and its party.
    for (auto [e, p] : {std::pair{510, 501}, {520, 502}})
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO) values (%1, %2, 0)").arg(e).arg(p));
    // FK_CADASTRO is left out and so stays Null, which the link has to treat as no key.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, TIPO_ENDERECO) values (530, 0)"));
    Abrir();
    TForm lTela(nullptr);
    lTela.SetName(QStringLiteral("fTelaPedido"));
    auto *lEndereco = TBase::Create<TCad_EnderecoTeste>(static_cast<TComponent *>(&lTela));
    lEndereco->LoadFromDB({Variant(c.endereco)});
    auto *lRotulo = TComponent::Create<TRzLabel>(&lTela, &lTela);
    lRotulo->setGeometry(10, 10, 120, 18);
    lTela.show();
    // As the field binding asks for it: a customer lookup over CADASTRO.
    TLookupCacheInfo lLookup;
    lLookup.Encontrado = true;
    lLookup.FieldKey = QStringLiteral("FK_CADASTRO");
    lLookup.TableLookup = QStringLiteral("CADASTRO C");
    // The lookup is of the customer type in all the cases, yet 520 must open the supplier screen:
    // the choice follows the party's record, not this type.
    lLookup.LookupType = TpLk_Cliente;
    auto *l = dynamic_cast<T_LinkDynamicLabel *>(
        TPZ_Interface::EtapasSetup().CriarLinkLookupDB(lRotulo, lEndereco->DtSet(), lLookup));
    ASSERT_NE(l, nullptr);
    // A child widget counts as visible only when its ancestors are shown too, so the link goes
    // into the form already on screen.
    l->setParent(&lTela);
    l->setVisible(true);  // as its caption shows it
    EXPECT_EQ(l->isVisible(), c.visivel);
    // Clicked even when hidden, to show that the click by itself opens nothing without a screen.
    l->Clicar();
    QApplication::processEvents();
    QString lAberta;
    int lChave = 0;
    // Other open screens fail the cast and those without a record are passed over, so the initial
    // "" and 0 stand for "nothing opened".
    for (TForm *f : FMain->TelasAbertas())
        if (auto *t = dynamic_cast<TfTelaRegistro *>(f); t && !t->Carregados.isEmpty()) {
            // Keeps what follows the last "::", since the class name may carry its namespace; the
            // table holds the bare name.
            lAberta = t->ClassName().section(QStringLiteral("::"), -1);
            lChave = t->Carregados.last();
        }
    EXPECT_EQ(lAberta, QLatin1String(c.aberta));
    EXPECT_EQ(lChave, c.chave);
}
INSTANTIATE_TEST_SUITE_P(Casos, LinkCadastro, testing::ValuesIn(kCasosLink),
                         [](const auto &info) { return std::string(info.param.nome); });

#include "uT_LinkDynamicLabel_test.moc"
#include "enums/TTipoLookup.h"
