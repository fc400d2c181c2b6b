/*
 * Parameterised tests that type into modal registration dialogs and then check the result and the
 * rows left in the database. The call that opens a dialog returns only once it has closed, so each
 * test first installs the form's static AoAbrir hook, which receives the open form and sends it
 * the keys. The hooks capture locals of the test body by reference, so each fixture's TearDown
 * clears the one its test used. BaseDialogo supplies the theme and each derived fixture the rows
 * its cases start from.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "BaseLogin.h"
#include "TField.h"
#include "links/forms/ifCad_CadastroInfoSimplificado.h"
#include "links/uTCad_CadastroInfoSimplificado.h"
#include "login/bPZ_ControleUsuario.h"
#include "TBase.h"
#include "tela/RoteiroTela.h"
#include "TabelaTemas.h"
#include "RzCtrls.h"
#include "DBCtrls.h"
#include "TRegistroFormularios.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "tela/TCad_Amostra.h"

// Quick registration and the one-field form driven by keys on a new database.

namespace {

struct CasoRapido {
    const char *nome;
    TCadSimpTipoLkp tipo;
    // Passed to Executar as the second argument. Its role depends on the kind: the parent account
    // for cost centres (12 or 13), TIPO_PEDIDO for order situations (2), the status for company
    // groups (1).
    int valorTipo;
    const char *digitado;      // typed into the description, then F10 (null: Esc only)
    bool ok;
    const char *mensagem;      // the refusal shown, if any
    const char *contagem;      // a count that must hold afterwards ...
    int quantos;               // ... its value
    // Null skips the check, as the other kinds are not tested for a code.
    const char *ccusto;        // cost centres: the code handed back
    bool chaveExistente;       // the key of the row "ALFA" comes back
};

// The expected values follow from the rows SetUp inserts. Account 12 has codes 1, 2 and 7, so the
// next is 8 (the highest plus one, not the gap at 3) and the code reads 12.08; account 13 has
// none, so it starts at 13.01. The group ALFA exists with status 0 only, so asking for status 1
// adds a second row and the count is 2.
const CasoRapido kCasosRapidos[] = {
    {"descricao_com_brancos_acha_a_existente", TpLkp_RamoAtividade, 0, "  alfa  ", true, nullptr,
     "select count(*) from CADASTRO_RAMO_ATIVIDADE", 1, nullptr, true},
    {"descricao_nova_grava", TpLkp_RamoAtividade, 0, "beta", true, nullptr,
     "select count(*) from CADASTRO_RAMO_ATIVIDADE where DESCRICAO = 'BETA'", 1, nullptr, false},
    {"descricao_vazia_recusada_nada_gravado", TpLkp_Regiao, 0, "   ", false, "Por favor digite uma descrição!",
     "select count(*) from REGIAO", 0, nullptr, false},
    {"esc_nada_gravado", TpLkp_Regiao, 0, nullptr, false, nullptr, "select count(*) from REGIAO", 0, nullptr, false},
    {"centro_de_custo_depois_de_1_2_7_e_8", TpLkp_CentroCusto, 12, "vendas", true, nullptr,
     "select count(*) from CAD_CONTAS_ITEM where FK_CAD_CONTAS = 12 and CODIGO = 8 and NOME = 'VENDAS'", 1, "12.08",
     false},
    {"centro_de_custo_primeiro_e_1", TpLkp_CentroCusto, 13, "compras", true, nullptr,
     "select count(*) from CAD_CONTAS_ITEM where FK_CAD_CONTAS = 13 and CODIGO = 1", 1, "13.01", false},
    {"situacao_de_pedido_status_5_e_tipo_dado", TpLkp_PedidoSituacao, 2, "em rota", true, nullptr,
     "select count(*) from PEDIDO_SITUACAO where STATUS_PEDIDO = 5 and TIPO_PEDIDO = 2 and DESCRICAO = 'EM ROTA'", 1,
     nullptr, false},
    {"grupo_de_empresas_compara_so_o_status_dado", TpLkp_EmpresaGrupo, 1, "alfa", true, nullptr,
     "select count(*) from CADASTRO_GRUPO where DESCRICAO = 'ALFA'", 2, nullptr, false},
};

// The program's first theme, as the start path loads one: the pictures show its colours.
class BaseDialogo : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // CoresSistemaAtual() returns a reference to shared colours, so they are copied before
        // being replaced and written back in TearDown; otherwise later tests would run with this
        // theme.
        FCores = CoresSistemaAtual();
        CoresSistemaAtual() = TabelaTemas()[0];
    }
    void TearDown() override
    {
        CoresSistemaAtual() = FCores;
        BaseLogin::TearDown();
    }
    TCoresSistema FCores;
};

class CadastroRapido : public BaseDialogo, public testing::WithParamInterface<CasoRapido> {
protected:
    void SetUp() override
    {
        BaseDialogo::SetUp();
        // The row that typing "  alfa  " must find: the match holds only if blanks and case are
        // evened out, and key 41 then comes back with no second row.
        Executar(QStringLiteral("insert into CADASTRO_RAMO_ATIVIDADE (ID, DESCRICAO) values (41, 'ALFA')"));
        // A group of another status with the same description is not this kind's.
        Executar(QStringLiteral("insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (7, 'ALFA', 0)"));
        Executar(QStringLiteral("insert into CAD_CONTAS (ID, NOME, TIPO) values (12, 'CENTROS', 0)"));
        Executar(QStringLiteral("insert into CAD_CONTAS (ID, NOME, TIPO) values (13, 'OUTROS', 0)"));
        // arg() replaces each %1 with the same number, so 7 gives the row (7, 12, 7, 'C7'). The
        // gap between 2 and 7 tells the highest code plus one apart from the first free code.
        for (int c : {1, 2, 7})
            Executar(QStringLiteral("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME) values (%1, 12, %1, 'C%1')")
                         .arg(c));
        // The generators start above the keys inserted by hand (1, 2, 7 and 41), so a generated
        // key cannot collide with them.
        Executar(QStringLiteral("set generator GEN_CAD_CONTAS_ITEM to 100"));
        Executar(QStringLiteral("set generator GEN_CADASTRO_RAMO_ATIVIDADE to 100"));
        // Collects the text of exceptions that reach the application, which is how the refusal of
        // an empty description gets to the test. An Exception gives its own message, other types
        // their what().
        Application().OnException = [this](const std::exception &E) {
            auto *e = dynamic_cast<const Exception *>(&E);
            FMensagens << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must not outlive it.
        Application().OnException = nullptr;
        TfCad_CadastroInfoSimplificado::AoAbrir() = nullptr;
        BaseDialogo::TearDown();
    }
    QStringList FMensagens;
};

}  // namespace

TEST_P(CadastroRapido, PorTeclas)
{
    const CasoRapido &c = GetParam();
    QString lCaption;
    bool lFoto = false;
    // Runs while Executar is still waiting on the dialog. It has to close the dialog on every
    // path, or Executar would not return: F10 does so when the description is accepted, Esc in the
    // other cases.
    TfCad_CadastroInfoSimplificado::AoAbrir() = [&](TfCad_CadastroInfoSimplificado *f) {
        lCaption = f->Caption();
        if (c.digitado) {
            QTest::keyClicks(f->DBEd_Descricao, QString::fromUtf8(c.digitado));
            // The picture is taken before F10, while the form is still open; processEvents() lets
            // the typed text be painted first.
            if (!lFoto && c.tipo == TpLkp_CentroCusto) {
                lFoto = true;
                QApplication::processEvents();
                SalvarTela(f, QStringLiteral("cadastro_simplificado"));
            }
            QTest::keyClick(f->DBEd_Descricao, Qt::Key_F10);
        }
        // A refused description keeps the dialog open: Esc leaves it.
        if (!c.digitado || !FMensagens.isEmpty())
            QTest::keyClick(f->DBEd_Descricao, Qt::Key_Escape);
    };
    const auto r = TfCad_CadastroInfoSimplificado::Executar(c.tipo, c.valorTipo);
    EXPECT_EQ(r.Ok, c.ok);
    EXPECT_EQ(lCaption, TTipoCadastroSimplificadoInitialization::Caption(int(c.tipo)));
    // With no refusal expected the list must be empty, so an unexpected exception also fails the
    // case.
    EXPECT_EQ(FMensagens, c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList());
    EXPECT_EQ(Valor(QString::fromUtf8(c.contagem)).AsInteger(), c.quantos);
    // A description found again must give back exactly key 41. For a new row a positive key is
    // enough, and a case that was refused or cancelled has its key left unchecked.
    if (c.chaveExistente)
        EXPECT_EQ(r.IDGerado, 41);
    else if (c.ok)
        EXPECT_GT(r.IDGerado, 0);
    if (c.ccusto)
        EXPECT_EQ(r.CCusto, QLatin1String(c.ccusto));
}
// The case's nome becomes part of the test's name, so within a table each must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CadastroRapido, testing::ValuesIn(kCasosRapidos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// A small entity over CADASTRO_FUNCAO for the generic form to edit. CreateBefore names the table,
// the generator that feeds ID, the key and the select by that key; the form gets the entity
// through the factory passed to Execute.
class TCad_Unidade_Teste : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override
    {
        TBaseSistema::CreateBefore();
        DefTabela().TableName = QStringLiteral("CADASTRO_FUNCAO");
        DefTabela().Generator = QStringLiteral("GEN_CADASTRO_FUNCAO");
        DefTabela().GeneratorField = QStringLiteral("ID");
        SetPrimaryKeys({QStringLiteral("ID")});
        DefTabela().SQL_Select = QStringLiteral("select * from CADASTRO_FUNCAO where ID = :ID");
    }
};

struct CasoGenerico {
    const char *nome;
    const char *digitado;
    Qt::Key tecla;   // F10 saves, F9 or Esc asks to cancel
    // Has no effect in the F10 case, where the question must not appear at all.
    bool sim;        // the answer to the cancel question
    bool gravou;
};
const CasoGenerico kCasosGenericos[] = {
    {"f10_grava_e_devolve_o_id", "gerente", Qt::Key_F10, false, true},
    {"f9_sim_devolve_zero", "gerente", Qt::Key_F9, true, false},
    {"esc_sim_devolve_zero", "gerente", Qt::Key_Escape, true, false},
};

class CadastroGenerico : public BaseDialogo, public testing::WithParamInterface<CasoGenerico> {
protected:
    void TearDown() override
    {
        TfCad_CadastroGenericoSimples::AoAbrir() = nullptr;
        BaseDialogo::TearDown();
    }
};

}  // namespace

TEST_P(CadastroGenerico, PorTeclas)
{
    const CasoGenerico &c = GetParam();
    // The current user and the configuration are in place before the module is looked up and the
    // form opened.
    DadosGerais->UsuarioAtual()->ID = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1);
    GSysCfgLoader()->Load(GSysCfg());
    QString lPergunta, lTipoNovo;
    // Declared outside the hook so that the prepared answers stay alive until Execute has
    // returned.
    std::unique_ptr<RespostasDialogos> r;
    TfCad_CadastroGenericoSimples::AoAbrir() = [&](TfCad_CadastroGenericoSimples *f) {
        // The cancel question, once the form itself is open.
        r = std::make_unique<RespostasDialogos>(QList<RespostasDialogos::TAcao>{[&](QWidget *w) {
            lPergunta = TextoDialogo(w);
            QTest::keyClick(w, c.sim ? Qt::Key_Return : Qt::Key_Escape);
        }});
        // Read before anything is typed, so it shows what the new row started with and not
        // something entered later.
        lTipoNovo = f->FCadastro->Campo(QStringLiteral("TIPO"))->AsString();
        QTest::keyClicks(f->DBEd_Descricao, QString::fromUtf8(c.digitado));
        if (c.tecla == Qt::Key_F10) {
            QApplication::processEvents();
            SalvarTela(f, QStringLiteral("cadastro_generico_simples"));
        }
        QTest::keyClick(f->DBEd_Descricao, c.tecla);
    };
    TSysModulo lModulo = TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_Funcao"));
    // The last two lists run in parallel, default fields and their values: here TIPO starts as 3.
    // The result is the new key, or 0 when the registration was cancelled.
    const qint32 lId = TfCad_CadastroGenericoSimples::Execute(
        [](TComponent *o) { return TBase::Create<TCad_Unidade_Teste>(o); }, QStringLiteral("Cadastro de Função"),
        QStringLiteral("DESCRICAO"), lModulo, {QStringLiteral("TIPO")}, {QStringLiteral("3")});
    EXPECT_EQ(lTipoNovo, QStringLiteral("3"));  // the default applied after the new row started
    // Looks for GERENTE although "gerente" was typed, so the count also covers the change to
    // capitals, and TIPO = 3 shows that the default was saved with the row.
    const int lGravados = Valor(QStringLiteral("select count(*) from CADASTRO_FUNCAO where DESCRICAO = 'GERENTE' and TIPO = 3"))
                              .AsInteger();
    if (c.gravou) {
        EXPECT_GT(lId, 0);
        EXPECT_EQ(lGravados, 1);
        EXPECT_TRUE(lPergunta.isEmpty());
    } else {
        EXPECT_EQ(lId, 0);
        EXPECT_EQ(lGravados, 0);
        // The same question is expected for F9 and for Esc, so both keys must lead to the same
        // cancel path.
        EXPECT_EQ(lPergunta, QStringLiteral("Deseja cancelar a inclusão ou a edição do registro?"));
    }
}
INSTANTIATE_TEST_SUITE_P(Casos, CadastroGenerico, testing::ValuesIn(kCasosGenericos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// The business sectors' screen, under the name the quick registration checks.
class TfCad_Ramo_Atividade : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
};

// The table's screen being registered decides whether the link shows; the record being in edit
// decides, for a link that shows, whether a click opens the dialog.
struct CasoAdicionar {
    const char *nome;
    bool telaRegistrada;
    bool editando;
    bool abriu;
};
const CasoAdicionar kCasosAdicionar[] = {
    {"em_edicao_grava_e_poe_a_chave_no_campo", true, true, true},
    {"fora_de_edicao_nao_abre", true, false, false},
    {"sem_a_tela_da_tabela_fica_oculto", false, true, false},
};

class LinkAdicionar : public BaseDialogo, public testing::WithParamInterface<CasoAdicionar> {
protected:
    void SetUp() override
    {
        BaseDialogo::SetUp();
        for (const QString &s : TCad_Amostra::Tabelas())
            Executar(s);
        Executar(QStringLiteral("insert into AMOSTRA (ID, NOME) values (1, 'UM')"));
        // New keys come out above 70, well away from the record's own ID of 1, so the key written
        // to the field cannot be mistaken for it.
        Executar(QStringLiteral("set generator GEN_CADASTRO_RAMO_ATIVIDADE to 70"));
        TRegistroFormularios::Limpar();
    }
    void TearDown() override
    {
        TRegistroFormularios::Limpar();
        TfCad_CadastroInfoSimplificado::AoAbrir() = nullptr;
        BaseDialogo::TearDown();
    }
};

}  // namespace

TEST_P(LinkAdicionar, CadastroRapidoDoCampo)
{
    const CasoAdicionar &c = GetParam();
    // Registered before the link is made, because the link stays hidden unless a screen it may
    // open is known.
    if (c.telaRegistrada)
        TRegistroFormularios::Registrar<TfCad_Ramo_Atividade>();
    TForm f(nullptr);
    auto *e = TBase::Create<TCad_Amostra>(static_cast<TComponent *>(&f));
    e->LoadFromDB({Variant(1)});
    auto *lRotulo = TComponent::Create<TRzLabel>(&f, &f);
    auto *b = TComponent::Create<TRzDBButtonEdit>(&f, &f);
    // QUANTIDADE is the integer field that receives the new key; an edit bound to it is all setAdd
    // needs to know where the key goes.
    b->SetDataField(QStringLiteral("QUANTIDADE"));
    b->SetDataSource(e->DataSource());
    // A widget counts as visible only when its ancestors are shown, so without this the visibility
    // check below would fail for a registered screen too.
    f.show();
    T_DynamicLabelDbAdd *l = TLinksBotaoEdit::setAdd(lRotulo, b, TpLkp_RamoAtividade);
    ASSERT_NE(l, nullptr);
    // Only a request: with no screen registered the link must stay hidden even though true is
    // passed.
    l->setVisible(true);
    EXPECT_EQ(l->isVisible(), c.telaRegistrada);
    if (c.editando)
        e->Editar();
    bool lAbriu = false;
    TfCad_CadastroInfoSimplificado::AoAbrir() = [&lAbriu](TfCad_CadastroInfoSimplificado *d) {
        lAbriu = true;
        QTest::keyClicks(d->DBEd_Descricao, QStringLiteral("varejo"));
        QTest::keyClick(d->DBEd_Descricao, Qt::Key_F10);
    };
    // Called directly, so it also reaches the hidden link: the case without the screen shows that
    // the click itself opens nothing, even with the record in edit.
    l->Clicar();
    EXPECT_EQ(lAbriu, c.abriu);
    // The expected key is read back from the table by the stored description, so the check depends
    // on no particular generator value.
    if (c.abriu)
        EXPECT_EQ(e->Campo(QStringLiteral("QUANTIDADE"))->AsInteger(),
                  Valor(QStringLiteral("select ID from CADASTRO_RAMO_ATIVIDADE where DESCRICAO = 'VAREJO'")).AsInteger());
    // Leaves the edit before the form on the stack, which owns the entity, is destroyed. The case
    // that never entered edit has nothing to cancel.
    if (e->DtSet()->State() == dsEdit)
        e->Cancelar();
}
INSTANTIATE_TEST_SUITE_P(Casos, LinkAdicionar, testing::ValuesIn(kCasosAdicionar),
                         [](const auto &info) { return std::string(info.param.nome); });

#include "ifCad_CadastroInfoSimplificado_test.moc"
