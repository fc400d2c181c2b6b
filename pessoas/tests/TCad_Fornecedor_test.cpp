/*
 * Checks the party entity in its roles of supplier, carrier and accountant, and the queries that
 * list parties by role. The fixture holds whichever entity a test asks for through the common base
 * type, so one test body can serve the three roles. Novo() prepares a record that should pass, a
 * table entry spoils one or two fields, and Gravar() returns the resulting message as text. Other
 * tests load stored parties to see how roles add up, and follow how the trade name reacts to the
 * company name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "BasePessoas.h"
#include "pessoas/TCad_Fornecedor.h"

namespace {

enum class Papel { Fornecedor, Transportadora, Contabilidade };

// Its helpers are public because the lambdas in kCasos receive a Papeis and work on its fields
// from outside the class.
class Papeis : public BasePessoas {
public:
    using BasePessoas::Executar;

    void SetUp() override
    {
        BasePessoas::SetUp();
        // New parties get ids from 100 up, while those inserted by hand stay below. GravarPapel
        // counts rows from 100 on and relies on this split.
        if (!HasFatalFailure())
            Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 100"));
    }
    void Criar(Papel p)
    {
        // The second argument is the fixture's own database object, so the entity and the SQL
        // helpers see the same data. The entity held before is destroyed by the reset.
        switch (p) {
        case Papel::Fornecedor:
            c.reset(TBase::Create<TCad_Fornecedor>(nullptr, FBase.get()));
            break;
        case Papel::Transportadora:
            c.reset(TBase::Create<TCad_Transportadora>(nullptr, FBase.get()));
            break;
        case Papel::Contabilidade:
            c.reset(TBase::Create<TCad_Contabilidade>(nullptr, FBase.get()));
            break;
        }
    }
    TField *C(const char *n) { return c->Campo(QLatin1String(n)); }
    // A legal person with both tax choices made.
    void Novo(Papel p)
    {
        // FISICA_JURIDICA is left at the role's default, which for the accountant is 'F'.
        Criar(p);
        c->Incluir();
        C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("FORNECE BEM"));
        // A new supplier has neither of these two fields filled and is refused without them.
        C("CONTRIBUINTE_ICMS")->SetAsInteger(9);
        C("REGIME_APURACAO_ICMS")->SetAsInteger(0);
    }
    QString Gravar()
    {
        // Both steps share one Mensagem() call: when the post is refused, SendToDB() is not
        // reached and that message is returned. Success gives "<sem erro>".
        return Mensagem([this] {
            c->Gravar();
            c->SendToDB();
        });
    }

protected:
    void TearDown() override
    {
        // The entity was created on FBase, so it has to go before the base class tears down.
        c.reset();
        BasePessoas::TearDown();
    }
    std::unique_ptr<TCad_Cadastro> c;
};

struct CasoPapel {
    const char *nome;
    Papel papel;
    // Runs after Novo(), on a record that would be accepted, so the message can be put down to
    // this change.
    std::function<void(Papeis &)> mudar;
    const char *mensagem;
};

// GoogleTest finds this by overload and shows the case name in its reports instead of the bytes of
// the struct.
void PrintTo(const CasoPapel &c, std::ostream *os)
{
    *os << c.nome;
}

// Most entries break one rule each. The carrier's name is measured with its blanks: "AB" has 2
// characters and is refused, "A B" has 3 and passes.
const CasoPapel kCasos[] = {
    {"fornecedor_valido", Papel::Fornecedor, [](Papeis &) {}, "<sem erro>"},
    // A new supplier starts without either tax choice: the operator must make both.
    {"fornecedor_sem_contribuinte", Papel::Fornecedor, [](Papeis &t) { t.C("CONTRIBUINTE_ICMS")->Clear(); },
     "Informe o campo Contribuinte ICMS!"},
    {"fornecedor_sem_regime", Papel::Fornecedor, [](Papeis &t) { t.C("REGIME_APURACAO_ICMS")->Clear(); },
     "Informe o Regime de Apuração do ICMS!"},
    // A natural person's indicator comes from the party's own rule.
    {"fornecedor_fisico_sem_contribuinte", Papel::Fornecedor,
     [](Papeis &t) {
         t.C("FISICA_JURIDICA")->SetAsString(QStringLiteral("F"));
         t.C("CONTRIBUINTE_ICMS")->Clear();
     },
     "<sem erro>"},
    {"fornecedor_fisico_sem_regime", Papel::Fornecedor,
     [](Papeis &t) {
         // Being a natural person excuses the missing taxpayer indicator but not the missing
         // regime, which is still asked for.
         t.C("FISICA_JURIDICA")->SetAsString(QStringLiteral("F"));
         t.C("REGIME_APURACAO_ICMS")->Clear();
     },
     "Informe o Regime de Apuração do ICMS!"},
    {"fornecedor_minimo_negativo", Papel::Fornecedor, [](Papeis &t) { t.C("VALOR_MINIMO_COMPRA")->SetAsFloat(-1); },
     "O Valor mínimo para compra não pode ser negativo!"},
    {"fornecedor_minimo_vazio", Papel::Fornecedor, [](Papeis &t) { t.C("VALOR_MINIMO_COMPRA")->Clear(); },
     "Em: Outras Informações [ALT+O] , o campo \"Compra Mínima\" não está preechido!"},
    {"fornecedor_comissao_vazia", Papel::Fornecedor, [](Papeis &t) { t.C("COMISSAO_VENDEDOR")->Clear(); },
     "Em: Outras Informações [ALT+O] , o campo \"Comissão\" não está preechido!"},
    // The party's checks come first.
    {"fornecedor_sem_razao_e_sem_regime", Papel::Fornecedor,
     [](Papeis &t) {
         // Both fields are wrong here, and the message shows which check runs first.
         t.C("RAZAO_SOCIAL")->Clear();
         t.C("REGIME_APURACAO_ICMS")->Clear();
     },
     "É Necessario que se informe a Razão Social"},
    {"transportadora_valida", Papel::Transportadora, [](Papeis &) {}, "<sem erro>"},
    {"transportadora_duas_letras", Papel::Transportadora,
     [](Papeis &t) { t.C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("AB")); },
     "A Razão Social da Transportadora não pode ser inferior a 3 caracteres!"},
    {"transportadora_tres_com_branco", Papel::Transportadora,
     [](Papeis &t) { t.C("RAZAO_SOCIAL")->SetAsString(QStringLiteral("A B")); }, "<sem erro>"},
    {"contabilidade_valida", Papel::Contabilidade, [](Papeis &) {}, "<sem erro>"},
};

class GravarPapel : public Papeis, public testing::WithParamInterface<CasoPapel> {};

TEST_P(GravarPapel, RecusaComAMensagemENadaGrava)
{
    Novo(GetParam().papel);
    GetParam().mudar(*this);
    const QString lMensagem = Gravar();
    EXPECT_EQ(lMensagem, QString::fromUtf8(GetParam().mensagem));
    const bool lGravou = lMensagem == QLatin1String("<sem erro>");
    // The id range leaves out the parties that were there before, so the count is 1 after an
    // accepted save and 0 after a refused one.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where ID >= 100")).AsInteger(), lGravou ? 1 : 0);
    if (!lGravou)
        EXPECT_NE(c->DtSet()->State(), dsBrowse) << "o que foi digitado fica em edição";
}

INSTANTIATE_TEST_SUITE_P(Papeis, GravarPapel, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Papeis, NovoFornecedorGravaComissaoEMinimoZeroSemAprovacao)
{
    // None of the commission, the minimum, the approval status or the client flag is set here, so
    // the stored values are the entity's defaults.
    Novo(Papel::Fornecedor);
    ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CADASTRO where CHK_FORNECEDOR = 'S' and COMISSAO_VENDEDOR = 0 "
                                   "and VALOR_MINIMO_COMPRA = 0 and STATUS_APROVACAO = 0 and CHK_CLIENTE = 'N'"))
                  .AsInteger(),
              1);
}

// Loading does not care about roles; saving adds this one and keeps the others.
TEST_F(Papeis, ClienteGravadoComoFornecedorOuTransportadoraGanhaOPapel)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, CHK_CLIENTE, CHK_FORNECEDOR, "
                            "CHK_TRANSPORTADORA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS, COMISSAO_VENDEDOR, "
                            "VALOR_MINIMO_COMPRA) values (16, 'MARIA SOUZA', 'J', 1, 'S', 'N', 'N', 9, 0, 0, 0)"));
    // A new entity loads the party on each pass. The carrier pass starts from what the supplier
    // pass stored, so the final 'SSS' shows that neither save cleared an earlier role.
    for (Papel p : {Papel::Fornecedor, Papel::Transportadora}) {
        Criar(p);
        c->LoadFromDB({Variant(16)});
        c->Editar();
        // On the second pass this text is already stored, yet the save must still add the
        // carrier's role.
        C("OBSERVACAO")->SetAsString(QStringLiteral("ok"));
        ASSERT_EQ(Gravar(), QStringLiteral("<sem erro>"));
    }
    EXPECT_EQ(Valor(QStringLiteral("select CHK_CLIENTE || CHK_FORNECEDOR || CHK_TRANSPORTADORA from CADASTRO where ID = 16"))
                  .AsString(),
              QStringLiteral("SSS"));
    // A legal person saved as supplier meets the supplier's checks.
    Criar(Papel::Fornecedor);
    c->LoadFromDB({Variant(16)});
    c->Editar();
    C("CONTRIBUINTE_ICMS")->Clear();
    EXPECT_EQ(Gravar(), QStringLiteral("Informe o campo Contribuinte ICMS!"));
}

TEST_F(Papeis, ContabilidadeNovaEPessoaFisicaComMascaraDeCpf)
{
    Criar(Papel::Contabilidade);
    c->Incluir();
    EXPECT_EQ(C("FISICA_JURIDICA")->AsString(), QStringLiteral("F"));
    EXPECT_EQ(C("CHK_CONTABILIDADE")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(C("CNPJ_CPF")->EditMask(), QStringLiteral("999.999.999-99;1; "));
    EXPECT_EQ(C("CONTRIBUINTE_ICMS")->AsInteger(), 9);
    // The open insert is dropped before the same entity is used to load a stored party.
    c->Cancelar();
    // A stored party loaded into the accountant's entity shows the role already.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FISICA_JURIDICA, STATUS, CHK_CONTABILIDADE) "
                            "values (20, 'JOAO CONTADOR', 'F', 1, 'N')"));
    c->LoadFromDB({Variant(20)});
    // The row holds 'N'; the flag turns to 'S' on loading, before any edit or save.
    EXPECT_EQ(C("CHK_CONTABILIDADE")->AsString(), QStringLiteral("S"));
}

struct CasoFantasia {
    const char *nome;
    Papel papel;
    const char *fantasiaAntes;  // null: empty
    const char *razao;          // null: cleared
    const char *fantasiaDepois;
};

void PrintTo(const CasoFantasia &c, std::ostream *os)
{
    *os << c.nome;
}

// Supplier and carrier copy the company name when the trade name is empty and leave a filled one
// alone. The accountant replaces it in either case, but a cleared company name doesn't wipe it.
const CasoFantasia kFantasia[] = {
    {"fornecedor_vazia_copia", Papel::Fornecedor, nullptr, "ALFA LTDA", "ALFA LTDA"},
    {"fornecedor_preenchida_fica", Papel::Fornecedor, "ALFA", "ALFA LTDA", "ALFA"},
    {"transportadora_vazia_copia", Papel::Transportadora, nullptr, "RAPIDO SUL", "RAPIDO SUL"},
    {"transportadora_preenchida_fica", Papel::Transportadora, "RAPIDO", "RAPIDO SUL", "RAPIDO"},
    {"contabilidade_sempre_troca", Papel::Contabilidade, "ANTIGO", "CONTA CERTA", "CONTA CERTA"},
    {"razao_apagada_nao_muda_nada", Papel::Contabilidade, "ANTIGO", nullptr, "ANTIGO"},
};

class FantasiaPapel : public Papeis, public testing::WithParamInterface<CasoFantasia> {};

TEST_P(FantasiaPapel, SegueARazaoSocial)
{
    const CasoFantasia &k = GetParam();
    Criar(k.papel);
    c->Incluir();
    // Has to come before the company name, because setting that one is what triggers the copy.
    if (k.fantasiaAntes)
        C("FANTASIA")->SetAsString(QString::fromUtf8(k.fantasiaAntes));
    if (k.razao)
        C("RAZAO_SOCIAL")->SetAsString(QString::fromUtf8(k.razao));
    else
        C("RAZAO_SOCIAL")->Clear();
    // Read without a save: the copy happens as the field changes.
    EXPECT_EQ(C("FANTASIA")->AsString(), QString::fromUtf8(k.fantasiaDepois));
    c->Cancelar();
}

INSTANTIATE_TEST_SUITE_P(Papeis, FantasiaPapel, testing::ValuesIn(kFantasia),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST_F(Papeis, FiltroDoPapelEntraEntreParentesesESaiPorUmaAbertura)
{
    std::unique_ptr<TCns_Fornecedor> f(TBase::Create<TCns_Fornecedor>(nullptr, FBase.get()));
    EXPECT_EQ(f->RetornaFiltro(), QStringLiteral("(CHK_FORNECEDOR = 'S')"));
    // The status condition is put in front and joined with "and", and the role stays in its own
    // parentheses. Only the end of the text is compared.
    f->FStatus = 1;
    EXPECT_TRUE(f->RetornaFiltro().endsWith(QStringLiteral("Cad.STATUS = 1 and (CHK_FORNECEDOR = 'S')")));
    std::unique_ptr<TCns_Transportadora> t(TBase::Create<TCns_Transportadora>(nullptr, FBase.get()));
    EXPECT_EQ(t->RetornaFiltro(), QStringLiteral("(Cad.CHK_TRANSPORTADORA = 'S')"));

    // Both names begin with "SO ", so the name filter finds the two parties and the role filter
    // alone makes the difference.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, CHK_FORNECEDOR) "
                            "values (30, 'SO CLIENTE', 1, 'S', 'N')"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_CLIENTE, CHK_FORNECEDOR) "
                            "values (31, 'SO FORNECEDOR', 1, 'N', 'S')"));
    // Sets the name filter on each call because Abrir() clears it. Passing true lifts the role
    // restriction for that opening, so the client is counted too.
    const auto Abrir = [&](bool pTodos) {
        f->SetFiltro(pTodos);
        f->FRazao = QStringLiteral("SO ");
        f->Abrir();
        const int n = f->DtSet()->RecordCount();
        f->Fechar();
        return n;
    };
    EXPECT_EQ(Abrir(false), 1);
    EXPECT_EQ(Abrir(true), 2);
    // Abrir resets the filters: the next opening is restricted again.
    f->FRazao = QStringLiteral("SO ");
    // SetFiltro() is not called again after Abrir(true), so a count of 1 shows that the role
    // restriction came back by itself.
    f->Abrir();
    EXPECT_EQ(f->DtSet()->RecordCount(), 1);
    EXPECT_FALSE(f->Filtro());
}

}  // namespace
