/*
 * Plays keys on the billing screen of a receivable and checks the instalments, the cost centres,
 * the messages and the way the screen closes. A common fixture stands in for the lookups, answers
 * yes to questions and gathers warnings, questions and errors into lists. Two suites build on it:
 * one runs scripts over instalments and cost centres, the other presses F9 to try the boleto
 * button under different set-ups. In both, NovaConta prepares the account before the screen is
 * shown, and the outcome is compared after the keys.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "config/settings/TSysCfgListas.h"
#include "Exception.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "TPZ_Interface.h"
#include "financeiro/TPortaFinanceiro.h"
#include "financeiro/forms/TfOtr_MovimentoFatura.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TUsuarioTipo.h"
#include "Auxiliares.h"

namespace {

// The billing screen over a receivable of 1,000.00 with the 30/60/90 term: what the
// keys do to its instalments, and what it says when they no longer add up.
class TelaFatura : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        // A fatal failure in the base SetUp returns only from there, so it is tested here before
        // the inserts below use the database.
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        FPortaAnterior = TPortaFinanceiro::Instancia();
        TPortaFinanceiro::Instancia().EscolherContaCorrente = [](qint32, const QList<int> &, bool) { return 1; };
        TPortaFinanceiro::Instancia().EscolherPrazo = [](const QString &) { return 1; };
        // Cost centres 3.05 VENDAS and 3.12 SERVICOS; the lookup picks VENDAS.
        Executar(S("insert into CAD_CONTAS (ID, NOME, TIPO) values (3, 'CUSTOS', 0)"));
        // The code shown is the parent ID and the item's CODIGO padded to two digits: 3 and 5 make
        // 3.05.
        Executar(S("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (7, 3, 5, 'VENDAS', 0)"));
        Executar(S("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (9, 3, 12, 'SERVICOS', 0)"));
        TPortaFinanceiro::Instancia().EscolherCentroCusto = [] { return 7; };
        // Answers yes to every question, so a script does not stop at one; the text is kept so
        // that a case can tell which questions were asked.
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            FPerguntas << t;
            return true;
        });
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            FErros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = {};
        TPortaFinanceiro::Instancia() = FPortaAnterior;
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        BaseFinanceiro::TearDown();
    }
    TPortaFinanceiro FPortaAnterior;
    QStringList FAvisos, FPerguntas, FErros;
};

// One script with its outcome. The members with a default value are left out by the rows that
// expect no errors, no cost centres or no questions.
struct CasoFatura {
    const char *nome;
    std::vector<Passo> roteiro;
    TModalResult resultado;
    QStringList avisos;
    double somaParcelas;
    QStringList erros = {};
    const char *centros = "";  // the cost-centre rows, "code|name|value;..."
    QStringList perguntas = {};
};

class TelaFaturaRoteiro : public TelaFatura, public testing::WithParamInterface<CasoFatura> {};

TEST_P(TelaFaturaRoteiro, Teclas)
{
    const CasoFatura &c = GetParam();
    NovaConta(1, EncodeDate(2024, 1, 31), 1000);
    // Created once the account is ready and destroyed at the end of the test, so the screen does
    // not outlive FConta and FParcelas, which it was given.
    std::unique_ptr<TfOtr_MovimentoFatura> f(TComponent::Create<TfOtr_MovimentoFatura>(nullptr, FConta.get(), FParcelas));
    f->ContaCorrente = 1;
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    // The term with days 30, 60 and 90 gives three instalments; they are counted before the keys
    // so that a wrong start is not blamed on the script.
    EXPECT_EQ(FParcelas->DtSet()->RecordCount(), 3);
    TocarPassos(f.get(), c.roteiro);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(f->ModalResult(), c.resultado);
    EXPECT_EQ(FAvisos, c.avisos);
    // A sum of doubles is compared with a tolerance below one cent: 0.001 absorbs binary rounding
    // but still tells 1000.00 from 999.99.
    EXPECT_NEAR(FParcelas->SomaParcelas(), c.somaParcelas, 0.001);
    EXPECT_EQ(FErros, c.erros);
    EXPECT_EQ(FPerguntas, c.perguntas);
    EXPECT_EQ(TextoDoControle(f->Controle(S("DBGrd_CentroCusto"))), QString::fromUtf8(c.centros));
    // Pictures are chosen by case name, so renaming one of these two cases silently ends its
    // picture.
    if (QString::fromUtf8(c.nome) == QLatin1String("esc_sai_com_as_tres_parcelas"))
        SalvarTela(f.get(), S("TfOtr_MovimentoFatura"));
    if (QString::fromUtf8(c.nome) == QLatin1String("centro_custo_abaixo_do_total_fica_aberta"))
        SalvarTela(f.get(), S("TfOtr_MovimentoFatura_centro_custo"));
}

// To the cost-centre page by the keyboard, a new row, and the centre by its lookup (F5).
std::vector<Passo> CentroCusto(std::vector<Passo> pDepois)
{
    std::vector<Passo> r{{.foco = "PgCtrl_Principal", .tecla = Qt::Key_Tab, .modificadores = Qt::ControlModifier},
                         {.foco = "Btn_CentroCustoNovo", .tecla = Qt::Key_Space},
                         {.tecla = Qt::Key_F5}};
    r.insert(r.end(), pDepois.begin(), pDepois.end());
    return r;
}

// 1000 in three parts is 333.33, 333.33 and 333.34; typing 333 over the last gives 999.66, so Esc
// is refused. In the cost-centre case eight Backspaces clear 1.000,00, which has eight characters,
// before 900 is typed. An account already split in full refuses another row, but one with no cost
// centre at all may be left, as after the deletion and the cancelling.
const CasoFatura kCasos[] = {
    {"esc_sai_com_as_tres_parcelas", {{.tecla = Qt::Key_Escape}}, mrOk, {}, 1000},
    // The last instalment typed as 333.00: the screen stays open and says why.
    {"soma_abaixo_do_total_fica_aberta",
     {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Down}, {.tecla = Qt::Key_Right},
      {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Right}, {.tecla = Qt::Key_Right}, {.texto = "333", .tecla = Qt::Key_Return},
      {.tecla = Qt::Key_Escape}},
     mrNone, {"A soma das parcelas não é igual ao valor total original!"}, 999.66},
    {"f10_refaz_as_parcelas", {{.tecla = Qt::Key_F10}, {.tecla = Qt::Key_Escape}}, mrOk, {}, 1000},
    // Ctrl+Tab to the cost centres, Novo (the whole remaining 1,000.00), F5 picks VENDAS, Gravar, Esc.
    {"centro_custo_novo_f5_gravar_sai", CentroCusto({{.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space},
                                                     {.tecla = Qt::Key_Escape}}),
     mrOk, {}, 1000, {}, "3.05|VENDAS|1.000,00"},
    {"centro_custo_abaixo_do_total_fica_aberta",
     CentroCusto({{.foco = "DBEd_CentroCustoValor", .tecla = Qt::Key_End}, {.tecla = Qt::Key_Backspace},
                  {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                  {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                  {.tecla = Qt::Key_Backspace}, {.texto = "900"},
                  {.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_Escape}}),
     mrNone, {}, 1000, {"Valor do centro de custo menor que o total a conta!"}, "3.05|VENDAS|900,00"},
    {"centro_custo_ja_coberto_novo_recusado",
     CentroCusto({{.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space},
                  {.foco = "Btn_CentroCustoNovo", .tecla = Qt::Key_Space}}),
     mrNone, {}, 1000, {"O Valor de centro de custo lançado, ja corresponde ao valor total da conta!"},
     "3.05|VENDAS|1.000,00"},
    {"centro_custo_excluir_pergunta_e_apaga",
     CentroCusto({{.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space},
                  {.foco = "Btn_CentroCustoExcluir", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_Escape}}),
     mrOk, {}, 1000, {}, "", {"Deseja realmente excluir Centro de custo?"}},
    {"centro_custo_cancelar_pergunta_e_desfaz",
     CentroCusto({{.foco = "Btn_CentroCustoCancelar", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_Escape}}), mrOk, {},
     1000, {}, "", {"Deseja cancelar a inclusão ou a edição Centro de Custo?"}},
};
INSTANTIATE_TEST_SUITE_P(Fatura, TelaFaturaRoteiro, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// "Sair / Gerar Boletos [F9]": offered only where boletos can be printed, and
// pressed by F9 only for boleto instalments.
struct CasoBoleto {
    const char *nome;
    bool impressao;  // the boleto subsystem is there
    // An index into FinanceiroTextos::CobrancaTipo: 0 is Em Carteira, 1 is Boleto.
    int cobranca;
    bool visivel, habilitado, gerarBoleto;
    TModalResult resultado;
};

class TelaFaturaBoleto : public TelaFatura, public testing::WithParamInterface<CasoBoleto> {};

TEST_P(TelaFaturaBoleto, F9)
{
    const CasoBoleto &c = GetParam();
    // ADMIN of a new database is the one logged in: the boleto permission is his.
    const TUsuarioVO lAntes = *DadosGerais->UsuarioAtual();
    DadosGerais->UsuarioAtual()->ID = Valor(S("select ID from SYS_USUARIO where NOME = 'ADMIN'")).AsInteger();
    GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID)->UsuarioTipo = UsTp_Administrador;
    // Puts the user back when the scope ends, also when ASSERT_NE below returns early, so later
    // tests do not run as ADMIN.
    struct TVolta {
        TUsuarioVO v;
        ~TVolta() { *DadosGerais->UsuarioAtual() = v; }
    } lVolta{lAntes};
    // The screen counts the boleto subsystem as there when this callback is set. An empty body is
    // enough, as the test reads only the button, the GerarBoleto flag and the modal result.
    if (c.impressao)
        TPortaFinanceiro::Instancia().GerarBoletos = [](TMov_Conta *, TMov_ContaParcela *) {};
    NovaConta(1, EncodeDate(2024, 1, 31), 1000);
    std::unique_ptr<TfOtr_MovimentoFatura> f(TComponent::Create<TfOtr_MovimentoFatura>(nullptr, FConta.get(), FParcelas));
    f->ContaCorrente = 1;
    f->CobrancaTipo = c.cobranca;
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    QWidget *b = f->Controle(S("Btn_GerarBoletos"));
    ASSERT_NE(b, nullptr);
    // Visibility and enabling are separate in Qt: a hidden button may still be enabled, as the
    // first case expects.
    EXPECT_EQ(b->isVisible(), c.visivel);
    EXPECT_EQ(b->isEnabled(), c.habilitado);
    TocarPassos(f.get(), {{.tecla = Qt::Key_F9}});
    EXPECT_EQ(FErros, QStringList());
    EXPECT_EQ(f->GerarBoleto, c.gerarBoleto);
    EXPECT_EQ(f->ModalResult(), c.resultado);
    if (c.gerarBoleto)
        SalvarTela(f.get(), S("TfOtr_MovimentoFatura_boleto"));
}

// With the callback unset, F9 does nothing even for a boleto. With it set, kind 1 raises the
// GerarBoleto flag and closes with mrOk, while kind 0 shows the button disabled and the screen
// stays open.
const CasoBoleto kCasosBoleto[] = {
    {"sem_boletos_no_sistema_botao_oculto", false, 1, false, true, false, mrNone},
    {"boleto_f9_sai_gerando", true, 1, true, true, true, mrOk},
    {"em_carteira_f9_nada_faz", true, 0, true, false, false, mrNone},
};
INSTANTIATE_TEST_SUITE_P(Fatura, TelaFaturaBoleto, testing::ValuesIn(kCasosBoleto),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
