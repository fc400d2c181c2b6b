/*
 * Drives the parameters entity against a temporary database, from loading a row through editing to
 * posting it and sending it to the table. The fixture creates the entity on that database, gathers
 * its notices in a list and turns a refused post into a message that tests compare. Writes go
 * through the dataset's fields, so the entity's rules react to them, and later reads show the
 * result. Results are read from the fields after a post, or from the table once SendToDB has run.
 * Tables of cases feed the parameterised tests, one named test per row.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "config/parameters/uTCfg_Parametro.h"
#include "config/parameters/uTCfg_ParametroTextos.h"

// The general parameters as the screens edit them: the defaults of a new row,
// the rules that tie fields together, the barcode ranges, the checks before a
// post and the words the flags and codes show and take.

namespace {

// Shared fixture: FBase belongs to the base class, the entity is held by p and built on it. A test
// has to call Carregar, Editar or p->Incluir before it touches fields, because SetUp creates the
// entity without loading a row.
class Parametro : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the entity would be created on a database that may not be there. TearDown therefore has
        // to accept a null p.
        if (HasFatalFailure())
            return;
        // The handler is set through a static call and captures this fixture, so it outlives the
        // test unless TearDown replaces it. Left in place, the next notice would write to a
        // destroyed FAvisos.
        TPortaMensagem::SetAvisar([this](const QString &pTexto) { FAvisos << pTexto; });
        p.reset(TBase::Create<TCfg_Parametro>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // An entity left editing keeps the row's cross-screen lock of the process.
        if (p && p->DtSet() && (p->DtSet()->State() == dsEdit || p->DtSet()->State() == dsInsert))
            p->Cancelar();
        // The entity goes before the base TearDown because it was created on FBase; the notice
        // handler stays until the entity is gone, so that its destruction still finds a valid
        // target.
        p.reset();
        TPortaMensagem::SetAvisar({});
        BaseTemporaria::TearDown();
    }
    // Loads the row with ID 1 and requires that it exists. The ASSERT leaves just this function,
    // so a caller goes on to its next line even after the failure has been recorded.
    void Carregar()
    {
        p->LoadFromDB({Variant(1)});
        ASSERT_FALSE(p->DtSet()->Eof());
    }
    void Editar()
    {
        Carregar();
        p->Editar();
    }
    // Posts the entity and gives back the refusal text; an empty string means that the post was
    // accepted. An exception of another type is not caught and fails the test by itself.
    QString Gravar()
    {
        try {
            p->Gravar();
        } catch (const Exception &e) {
            return e.Message();
        }
        return QString();
    }
    TField *Campo(const char *pNome) { return p->Campo(QLatin1String(pNome)); }
    QString Texto(const char *pNome) { return Campo(pNome)->AsString(); }
    std::unique_ptr<TCfg_Parametro> p;
    // Filled by the handler from SetUp, in the order the notices arrive.
    QStringList FAvisos;
};

// Checks both sides of a lookup: the name joined on loading, and the name found again when the key
// changes in edit.
TEST_F(Parametro, CarregaALinhaComOsNomesDasChaves)
{
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (7, 'VENDA BALCAO', 0)"));
    Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (8, 'REMESSA', 23)"));
    // Type 7 has TIPO 0 and type 8 has TIPO 23. Both keys are stored directly by SQL, which lets
    // the load be checked before the entity's editing rules take part.
    Executar(QStringLiteral("update PARAMETROS set FK_PDV_TIPO_PEDIDO = 7, FK_PDV_TIPO_ORCAMENTO = 8 where ID = 1"));
    Carregar();
    EXPECT_EQ(TCfg_Parametro::ColunasLookup().size(), 48);
    EXPECT_EQ(Texto("LKP_TIPO_PEDIDO"), QStringLiteral("VENDA BALCAO"));
    // The join shows what the row holds; the filter applies only while editing.
    EXPECT_EQ(Texto("LKP_TIPO_ORCAMENTO"), QStringLiteral("REMESSA"));
    p->Editar();
    // Swapping the keys shows the two filters: type 7 has no name as a quote type and type 8 has
    // none as a sale type, although both rows exist.
    Campo("FK_PDV_TIPO_ORCAMENTO")->SetAsInteger(7);
    EXPECT_EQ(Texto("LKP_TIPO_ORCAMENTO"), QString());
    Campo("FK_PDV_TIPO_PEDIDO")->SetAsInteger(8);
    EXPECT_EQ(Texto("LKP_TIPO_PEDIDO"), QString());
    // Going back to an accepted key brings the name back, so the blank text above came from the
    // filter and not from a lookup that had stopped working.
    Campo("FK_PDV_TIPO_PEDIDO")->SetAsInteger(7);
    EXPECT_EQ(Texto("LKP_TIPO_PEDIDO"), QStringLiteral("VENDA BALCAO"));
}

// Reads the defaults straight after Incluir, with nothing posted. Some defaulted fields also
// trigger rules on one another, so what is checked is the value left after the rules have run.
TEST_F(Parametro, LinhaNovaRecebeOsPadroesNaOrdemDasRegras)
{
    p->Incluir();
    EXPECT_EQ(Campo("PDV_TROCA_TIPO")->AsInteger(), 0);
    // This pair has to agree with the exchange rules: type 1 would turn the credit to N, and
    // credit S puts the type back to 0. A default written in the wrong order could leave another
    // combination.
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("S"));
    EXPECT_EQ(Campo("CONTROLA_LIMITE_DESCONTO")->AsInteger(), 3);
    EXPECT_EQ(Campo("CONSULTA_AUTOMATICA_CNPJ")->AsInteger(), 1);
    for (const char *c : {"STATUS_PS_ZELNARSERVER", "STATUS_PS_ECOMMERCE", "STATUS_PS_MOBILE"})
        EXPECT_EQ(Campo(c)->AsInteger(), 1) << c;
    EXPECT_EQ(Texto("PS_PREFIX_ANTIGO"), QStringLiteral("[Q]"));
    EXPECT_EQ(Texto("PS_PREFIX_NOVO"), QStringLiteral("[A]"));
    EXPECT_EQ(Texto("CONTROLA_TERMINAL_EMPRESA"), QStringLiteral("S"));
    EXPECT_EQ(Texto("CONTROLE_TROCA_OPERADOR"), QStringLiteral("N"));
}

// A new installation's parameters row holds what the screen gives a new row, so the
// defaults are one and the same; and new orders take the standard sale type.
class ParametroBaseNova : public Parametro {
protected:
    bool ComReferencia() const override { return true; }
    // As a fixture member it is constructed before SetUp runs and destroyed after TearDown.
    CargaInicial FCarga;
};

// Collects the defaults from an inserted row, cancels it, then compares them with the stored row
// 1. A default changed on one side alone makes this test name the column that differs.
TEST_F(ParametroBaseNova, LinhaDaBaseNovaTemOsPadroesDaLinhaNova)
{
    p->Incluir();
    std::vector<std::pair<QString, QString>> lPadroes;
    // Columns the dataset does not have are skipped. The values are copied as text here because
    // Cancelar drops the inserted row they are read from.
    for (const QString &c : TCfg_Parametro::ColunasComPadrao())
        if (const TField *f = p->DtSet()->FindField(c))
            lPadroes.emplace_back(c, f->AsString());
    p->Cancelar();
    // Guards against an empty pass: if the skipping above dropped nearly everything, the
    // comparison loop would have little or nothing to check and would still succeed.
    ASSERT_GT(lPadroes.size(), 100u);
    Carregar();
    for (const auto &[lCampo, lValor] : lPadroes)
        EXPECT_EQ(p->Campo(lCampo)->AsString(), lValor) << lCampo.toStdString();
    // The test inserts none of these three names, so they have to come with the new database, and
    // row 1 has to point at them.
    EXPECT_EQ(Texto("LKP_TIPO_PEDIDO"), QStringLiteral("VENDA"));
    EXPECT_EQ(Texto("LKP_TIPO_ORCAMENTO"), QStringLiteral("ORÇAMENTO"));
    EXPECT_EQ(Texto("LKP_TABELA_PRECO"), QStringLiteral("PADRÃO"));
}

// One stored range and what its two halves must be after loading. When inicioVazio is true the
// start field is null and inicio is not compared.
struct CasoFaixa {
    const char *nome;
    const char *guardado;  // nullptr: NULL
    bool inicioVazio, fimVazio;
    int inicio, fim;
};
// The text is split at the first comma and a half that is not an integer counts as 0: '1,2,3'
// gives 1 and '2,3', hence 1 and 0. Without a comma, or with no text at all, both halves are 0. An
// empty start before a comma stays null, so ',5' is kept apart from '0,5'.
const CasoFaixa kFaixas[] = {
    {"inicio_e_fim", "7,12", false, false, 7, 12},
    {"sem_virgula", "0", false, false, 0, 0},
    {"texto_vazio", "", false, false, 0, 0},
    {"nulo", nullptr, false, false, 0, 0},
    {"fim_nao_inteiro", "1,2,3", false, false, 1, 0},
    {"inicio_nao_inteiro", "x,9", false, false, 0, 9},
    {"inicio_vazio", ",5", true, false, 0, 5},
};

class FaixasCodigoBarras : public Parametro, public testing::WithParamInterface<CasoFaixa> {};

// Loads a range, checks its two halves, then posts without touching them. Joining writes the
// normalised form, so '1,2,3' comes back as '1,0', 'x,9' as '0,9' and a null column as '0,0'.
TEST_P(FaixasCodigoBarras, SeparaAoCarregarEJuntaAoGravar)
{
    const CasoFaixa &c = GetParam();
    // A null needs its own statement: putting it through the quoted placeholder would store text,
    // and the empty text is already a separate case.
    Executar(c.guardado ? QStringLiteral("update PARAMETROS set CB_VALORTOTAL = '%1' where ID = 1")
                              .arg(QLatin1String(c.guardado))
                        : QStringLiteral("update PARAMETROS set CB_VALORTOTAL = null where ID = 1"));
    Carregar();
    EXPECT_EQ(Campo("CB_VALOR_INI")->IsNull(), c.inicioVazio);
    EXPECT_EQ(Campo("CB_VALOR_FIM")->IsNull(), c.fimVazio);
    if (!c.inicioVazio)
        EXPECT_EQ(Campo("CB_VALOR_INI")->AsInteger(), c.inicio);
    // Compared without a condition because no case in the table has an empty end. A new case with
    // fimVazio set would need the same guard as the start.
    EXPECT_EQ(Campo("CB_VALOR_FIM")->AsInteger(), c.fim);
    p->Editar();
    ASSERT_EQ(Gravar(), QString());
    const QString lInicio = c.inicioVazio ? QString() : QString::number(c.inicio);
    EXPECT_EQ(Texto("CB_VALORTOTAL"), lInicio + QLatin1Char(',') + QString::number(c.fim));
}

// GoogleTest builds the test name from nome, so each one must be unique within its table and use
// just ASCII letters, digits and underscores. The other case tables follow the same rule.
INSTANTIATE_TEST_SUITE_P(Parametros, FaixasCodigoBarras, testing::ValuesIn(kFaixas),
                         [](const auto &info) { return std::string(info.param.nome); });

// An empty end keeps its comma: start 3 without an end is stored as '3,'. That differs from a bare
// '3', which has no comma to split at.
TEST_F(Parametro, FaixaComFimVazioGravaSoOInicio)
{
    Editar();
    Campo("CB_PESO_INI")->SetAsInteger(3);
    Campo("CB_PESO_FIM")->Clear();
    ASSERT_EQ(Gravar(), QString());
    // The check below queries the table itself, so the posted row has to be sent there first.
    p->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select CB_PESOTOTAL from PARAMETROS where ID = 1")).AsString(), QStringLiteral("3,"));
}

// Covers three groups of rules that fire when a field is written. The order of the writes is part
// of each case, since a later write changes what an earlier one left.
TEST_F(Parametro, RegrasDeTrocaEDocumentos)
{
    Editar();
    // SetText takes the word shown on the screen and stores its code, here 1, whereas SetAsString
    // and SetAsInteger write the stored value directly. The rule runs in both ways of writing.
    Campo("PDV_TROCA_TIPO")->SetText(QStringLiteral("Simples"));
    EXPECT_EQ(Campo("PDV_TROCA_TIPO")->AsInteger(), 1);
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("N"));
    Campo("GERA_CREDITO_DEVOLUCAO_VENDA")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Campo("PDV_TROCA_TIPO")->AsInteger(), 0);
    // The rule's own write does not run the other rule again.
    EXPECT_EQ(Texto("GERA_CREDITO_DEVOLUCAO_VENDA"), QStringLiteral("S"));

    // With models 65 and 1 on, turning on DOC_FISCAL_OUTROS clears model 1 and leaves model 65.
    // Model 55, tried after that, falls back to N itself, so here it is the new choice that gives
    // way.
    Campo("DOC_FISCAL_NFCE_MODELO65")->SetAsString(QStringLiteral("S"));
    Campo("DOC_FISCAL_NF_MODELO1")->SetAsString(QStringLiteral("S"));
    Campo("DOC_FISCAL_OUTROS")->SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Texto("DOC_FISCAL_NF_MODELO1"), QStringLiteral("N"));
    EXPECT_EQ(Texto("DOC_FISCAL_NFCE_MODELO65"), QStringLiteral("S"));
    Campo("DOC_FISCAL_NFE_MODELO55")->SetAsString(QStringLiteral("S"));
    EXPECT_EQ(Texto("DOC_FISCAL_NFE_MODELO55"), QStringLiteral("N"));

    // Cash control 2 leaves the operator exchange at S, while 0 turns it off. Checking 2 first
    // shows that the value causes the reset and not the mere write.
    Campo("CONTROLE_TROCA_OPERADOR")->SetAsString(QStringLiteral("S"));
    Campo("CONTROLE_CAIXA")->SetAsInteger(2);
    EXPECT_EQ(Texto("CONTROLE_TROCA_OPERADOR"), QStringLiteral("S"));
    Campo("CONTROLE_CAIXA")->SetAsInteger(0);
    EXPECT_EQ(Texto("CONTROLE_TROCA_OPERADOR"), QStringLiteral("N"));
}

// The two corrections are seen at different moments: -10 reads as 10 right after SetText, while
// the cleared cover rate is checked as 0 once it has been posted and sent.
TEST_F(Parametro, TaxaNegativaViraPositivaEVaziaViraZero)
{
    Editar();
    Campo("TAXA_SERVICO")->SetText(QStringLiteral("-10"));
    EXPECT_DOUBLE_EQ(Campo("TAXA_SERVICO")->AsFloat(), 10);
    Campo("TAXA_SERVICO_COVER")->Clear();
    ASSERT_EQ(Gravar(), QString());
    p->SendToDB();
    // These queries name no key, so they count on PARAMETROS holding a single row. ENVIADO must
    // still be N after SendToDB.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select TAXA_SERVICO from PARAMETROS")).AsDouble(), 10);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select TAXA_SERVICO_COVER from PARAMETROS")).AsDouble(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select ENVIADO from PARAMETROS")).AsString(), QStringLiteral("N"));
}

// Each check refuses with its message and leaves the row in edit.
struct CasoVerificacao {
    const char *nome;
    // Written to the fields in this order; a vector is used because the fields' rules may react to
    // each write, and a map would reorder them.
    std::vector<std::pair<const char *, Variant>> valores;
    // An empty text means that the post must be accepted.
    const char *mensagem;
};

class Verificacoes : public Parametro, public testing::WithParamInterface<CasoVerificacao> {};

// Inserts the rows the cases point to, applies the case's values and posts. The name mentions a
// refusal, yet cases with an empty message check the nearest combination that has to pass.
TEST_P(Verificacoes, RecusaOPost)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'FLEX', 0)"));
    // Companies 90 and 91 have the same STATUS 2 and differ in CHK_EMPRESA. Just 90 is refused as
    // an inactive company, so the check depends on both columns.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (90, 'INATIVA', 'S', 2)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (91, 'OUTRA', 'N', 2)"));
    Editar();
    for (const auto &[c, v] : GetParam().valores)
        Campo(c)->SetAsVariant(v);
    EXPECT_EQ(Gravar(), QString::fromUtf8(GetParam().mensagem));
    // Looks at the first character of the message, so the state is compared for refusals alone;
    // after an accepted post the row is no longer expected in edit.
    if (*GetParam().mensagem)
        EXPECT_EQ(p->DtSet()->State(), dsEdit);
}

// Both constants must stay above kVerificacoes, which copies them: objects at namespace scope in
// one source file are initialised in the order of their definitions.
const Variant S(QStringLiteral("S"));
const Variant N(QStringLiteral("N"));
// Refusals stand beside close combinations that pass. Substitute statuses 2, 2, 0 fail because the
// last differs from the first, while 1, 2, 0 pass because a first status of 1 frees the others.
// The case vizo_com_desconto fills in table 3 so that it gets past the missing table check and
// reaches the one about discounts.
const CasoVerificacao kVerificacoes[] = {
    {"encomenda_incompleta", {{"FK_TIPO_PEDIDO_ENCOMENDA", Variant(1)}, {"FK_TIPO_PEDIDO_ENCOMENDA_VENDA", Variant(2)}},
     "O módulo de encomenda deverá ser totalmente preenchido em caso de uso!"},
    {"encomenda_completa",
     {{"FK_TIPO_PEDIDO_ENCOMENDA", Variant(1)}, {"FK_TIPO_PEDIDO_ENCOMENDA_VENDA", Variant(2)},
      {"FK_TIPO_PAGAMENTO_ENCOMENDA", Variant(3)}},
     ""},
    {"vendedor_externo_obrigatorio_sem_uso", {{"PDV_VENDEDOR_EXT_OBRIGATORIO", S}, {"UTILIZA_VENDEDOR_EXTERNO", N}},
     "Não é possível definir o Vendedor Externo como obrigatório sem utilizar Vendedor Externo.\rVerifique a aba Vendedor"},
    {"status_substituto_diferente",
     {{"STATUS_PS_ZELNARSERVER", Variant(2)}, {"STATUS_PS_ECOMMERCE", Variant(2)}, {"STATUS_PS_MOBILE", Variant(0)}},
     "Os campos de Status do Produto Substituto E-Commerce/Mobile devem ser iguais ao do ZelnarServer"},
    {"status_substituto_livre_com_1",
     {{"STATUS_PS_ZELNARSERVER", Variant(1)}, {"STATUS_PS_ECOMMERCE", Variant(2)}, {"STATUS_PS_MOBILE", Variant(0)}},
     ""},
    {"modulo_vendedor_com_visualizacao",
     {{"VENDEDOR_MODULO_UTILIZA", Variant(1)}, {"VENDEDOR_VISUALIZA_VENDA", Variant(2)}},
     "Visualizacao do vendedor deve ser sem controle para o Modulo de Vendedor selecionado."},
    {"vizo_sem_tabela", {{"UTILIZA_SISTEMA_FLEX", S}}, "Informe a tabela de preço de referência do Sistema Vizo!"},
    {"vizo_com_desconto",
     {{"UTILIZA_SISTEMA_FLEX", S}, {"FK_TABELA_PRECO_FLEX", Variant(3)}, {"TIPO_VENDA_DESCONTO", Variant(1)}},
     "Para utilizar o Sistema Vizo, o desconto na venda deve ser Nenhum!"},
    {"contas_sem_fatura_prazo", {{"FATURA_PRAZO_OBRIGATORIO", N}, {"OBRIG_GERAR_CONTAS_RECEBER", S}},
     "Fatura Prazo deve ser Obrigatório!"},
    {"empresa_inativa", {{"FK_EMPRESA", Variant(90)}}, "Empresa padrão selecionada está inativa!"},
    {"inativa_que_nao_e_empresa", {{"FK_EMPRESA", Variant(91)}}, ""},
    {"ficha_no_leitor_sem_comanda", {{"UTILIZA_NRO_FICHA", Variant(2)}},
     "Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário ter uma comanda cadastrada!"},
    {"ficha_manual_sem_comanda", {{"UTILIZA_NRO_FICHA", Variant(1)}}, ""},
};

INSTANTIATE_TEST_SUITE_P(Parametros, Verificacoes, testing::ValuesIn(kVerificacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// With a COMANDA row present the first refusal no longer applies and the second check is reached.
// CONTROLA_COMANDA counts the other way round from what one expects: 1 is shown as Não and 0 as
// Sim, so setting 1 must be refused.
TEST_F(Parametro, FichaNoLeitorPedeComandaValidada)
{
    Executar(QStringLiteral("insert into COMANDA (ID, DESCRICAO, NRO_INICIAL, NRO_FINAL) values (1, 'A', 1, 50)"));
    Editar();
    Campo("UTILIZA_NRO_FICHA")->SetAsInteger(2);
    Campo("CONTROLA_COMANDA")->SetAsInteger(1);
    EXPECT_EQ(Gravar(), QStringLiteral("Ao utilizar nro de ficha/comanda integrado com o leitor do PDV é necessário o "
                                       "parametro valida comanda estar como Sim!"));
    // No new Editar is needed, since the refused post left the row in edit with its values.
    Campo("CONTROLA_COMANDA")->SetText(QStringLiteral("Sim"));
    EXPECT_EQ(Gravar(), QString());
}

// First proves that the flag alone makes a post fail, then stores the same state by SQL, around
// the entity's checks, and deletes it. The reload matters because the entity still holds the row
// from before the update.
TEST_F(Parametro, ExcluirNaoVerifica)
{
    Editar();
    Campo("UTILIZA_SISTEMA_FLEX")->SetAsString(QStringLiteral("S"));
    EXPECT_NE(Gravar(), QString());
    p->Cancelar();
    Executar(QStringLiteral("update PARAMETROS set UTILIZA_SISTEMA_FLEX = 'S' where ID = 1"));
    Carregar();
    EXPECT_NO_THROW(p->Excluir());
}

struct CasoTexto {
    const char *nome, *coluna;
    Variant guardado;
    const char *mostra;
};
// The code order differs by column: 0 reads Sim in CONTROLA_COMANDA and Não in CONTROLE_CAIXA. A
// null or a code outside the list, such as 9, shows an empty text instead of failing.
const CasoTexto kMostra[] = {
    {"flag_sim", "MULTI_EMPRESA", Variant(QStringLiteral("S")), "Sim"},
    {"flag_nao", "MULTI_EMPRESA", Variant(QStringLiteral("N")), "Não"},
    {"comanda_sim_primeiro", "CONTROLA_COMANDA", Variant(0), "Sim"},
    {"comanda_nao", "CONTROLA_COMANDA", Variant(1), "Não"},
    {"caixa_nao_primeiro", "CONTROLE_CAIXA", Variant(0), "Não"},
    {"taxa_sem_til", "UTILIZA_TAXA_SERVICO", Variant(0), "Nao"},
    {"codigo_nulo", "DIGITA_CODIGO", Variant::Null(), ""},
    {"codigo_fora_da_tabela", "DIGITA_CODIGO", Variant(9), ""},
    {"gtin_0", "VALIDAR_GTIN", Variant(0), "Somente Sefaz"},
    {"gtin_2_tem_texto_proprio", "VALIDAR_GTIN", Variant(2), "Somente Sefaz (2)"},
};

class TextosMostrados : public Parametro, public testing::WithParamInterface<CasoTexto> {};

TEST_P(TextosMostrados, PeloValorGuardado)
{
    Editar();
    Campo(GetParam().coluna)->SetAsVariant(GetParam().guardado);
    EXPECT_EQ(Campo(GetParam().coluna)->Text(), QString::fromUtf8(GetParam().mostra));
}

INSTANTIATE_TEST_SUITE_P(Parametros, TextosMostrados, testing::ValuesIn(kMostra),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoEscrita {
    const char *nome, *coluna;
    Variant antes;
    const char *texto;
    Variant depois;
};
// Where a write must take effect, antes differs from depois; where it must be ignored, the two are
// equal. Flags match the exact word, so 'NÃO' and 'nao' leave S. An unknown word stores -1 in
// DIGITA_CODIGO but keeps the old code in LIMITE_VENDAS_POR, and an empty text changes nothing.
const CasoEscrita kEscrita[] = {
    {"flag_nao", "MULTI_EMPRESA", Variant(QStringLiteral("S")), "Não", Variant(QStringLiteral("N"))},
    {"flag_maiusculas_nada", "MULTI_EMPRESA", Variant(QStringLiteral("S")), "NÃO", Variant(QStringLiteral("S"))},
    {"flag_sem_til_nada", "MULTI_EMPRESA", Variant(QStringLiteral("S")), "nao", Variant(QStringLiteral("S"))},
    {"somente_mesa", "UTILIZA_TAXA_SERVICO", Variant(0), "Somente Mesa", Variant(3)},
    {"perguntar", "CONSIGNAR_AUTOMATICAMENTE", Variant(0), "Perguntar", Variant(2)},
    {"fora_da_tabela_menos_um", "DIGITA_CODIGO", Variant(1), "Outro", Variant(-1)},
    {"um_a_um_mantem", "LIMITE_VENDAS_POR", Variant(1), "Outro", Variant(1)},
    {"gtin_2_escolhivel", "VALIDAR_GTIN", Variant(0), "Somente Sefaz (2)", Variant(2)},
    {"vazio_nada", "DIGITA_CODIGO", Variant(1), "", Variant(1)},
};

class TextosEscritos : public Parametro, public testing::WithParamInterface<CasoEscrita> {};

TEST_P(TextosEscritos, GuardamOCodigo)
{
    Editar();
    TField *f = Campo(GetParam().coluna);
    f->SetAsVariant(GetParam().antes);
    f->SetText(QString::fromUtf8(GetParam().texto));
    // Compared as text because the table mixes flag columns, which hold letters, with code
    // columns, which hold numbers.
    EXPECT_EQ(f->AsString(), GetParam().depois.AsString());
}

INSTANTIATE_TEST_SUITE_P(Parametros, TextosEscritos, testing::ValuesIn(kEscrita),
                         [](const auto &info) { return std::string(info.param.nome); });

// Needs no fixture, as the tables are plain data. Adding a flag or code column means updating the
// counts here.
TEST(ParametroTextos, TabelasDasColunas)
{
    using namespace uTCfg_ParametroTextos;
    EXPECT_EQ(ColunasFlag().size(), 80);
    EXPECT_EQ(ColunasCodigo().size(), 97);
    // Every code column's texts are distinct, so each code can be chosen by its text.
    for (const QString &c : ColunasCodigo()) {
        const QStringList &l = TextosCodigo(c);
        // The set drops repeated texts, so a smaller set than list means that two codes share a
        // word and writing it could not tell them apart.
        EXPECT_EQ(QSet<QString>(l.begin(), l.end()).size(), l.size()) << c.toStdString();
    }
}

// Range 10 to 20 contains barcode 15 and reference 12, which are reported, and excludes 7891.
// Barcode '015' is not reported although its number is 15, so codes are matched as text.
TEST_F(Parametro, VerificarProdutoListaOsCodigosDaFaixa)
{
    Executar(QStringLiteral("insert into COMANDA (ID, DESCRICAO, NRO_INICIAL, NRO_FINAL) values (1, 'A', 10, 20)"));
    Executar(QStringLiteral("insert into COMANDA (ID, DESCRICAO, NRO_INICIAL, NRO_FINAL) values (2, 'B', 30, 25)"));
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (5, 'P', '27')"));
    Executar(QStringLiteral("insert into PRODUTO (ID, DESCRICAO, REFERENCIA) values (6, 'Q', '12')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 5, '15')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (2, 5, '015')"));
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (3, 5, '7891')"));
    const QString lLog = p->VerificarProduto();
    EXPECT_TRUE(lLog.contains(QStringLiteral("ID: 5,  Codigo de Barras: 15")));
    EXPECT_FALSE(lLog.contains(QStringLiteral("Codigo de Barras: 015")));
    EXPECT_TRUE(lLog.contains(QStringLiteral("ID: 6,  Referencia: 12")));
    // The second range ends before it starts: reference 27 is not looked for.
    EXPECT_FALSE(lLog.contains(QStringLiteral("Referencia: 27")));
    EXPECT_FALSE(lLog.contains(QStringLiteral("Grades que")));
}

// Without a COMANDA row there is no range to search: the log is empty and the reason arrives as a
// notice, through the handler set in SetUp.
TEST_F(Parametro, VerificarProdutoSemComanda)
{
    EXPECT_EQ(p->VerificarProduto(), QString());
    EXPECT_EQ(FAvisos, QStringList{QStringLiteral("Não tem comanda cadastrada!")});
}

}  // namespace
