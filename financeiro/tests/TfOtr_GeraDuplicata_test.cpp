/*
 * Runs the instalment screen of a payable by keystrokes and checks how it closes, what it warns,
 * which errors it raises and how many instalments there are. The fixture replaces the lookups for
 * term, current account and cost centre with fixed answers and collects warnings and exceptions in
 * lists for the test to compare. Each case supplies the account answer and the keys, and TearDown
 * puts the shared callbacks back.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "Exception.h"
#include "TForm.h"
#include "TPZ_Interface.h"
#include "financeiro/TPortaFinanceiro.h"
#include "financeiro/forms/TfOtr_GeraDuplicata.h"
#include "testkit/tela/RoteiroTela.h"
#include "Auxiliares.h"

namespace {

struct CasoDuplicata {
    const char *nome;
    std::vector<Passo> roteiro;
    qint32 conta;  // what the current-account lookup answers
    TModalResult resultado;
    QStringList avisos;
    int parcelas;
    QStringList erros = {};
};

// A payable of 900.00 with ST 90.00 on a term of three days, its instalments made on
// showing: the keys' outcome and what the screen says.
class TelaDuplicata : public BaseFinanceiro, public testing::WithParamInterface<CasoDuplicata> {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        TPZ_Interface::InstalarPortaMensagem();
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        // The callbacks live in one shared instance, so a copy is kept before they are replaced
        // and TearDown can give later tests the ones they had.
        FPortaAnterior = TPortaFinanceiro::Instancia();
        TPortaFinanceiro::Instancia().EscolherPrazo = [](const QString &) { return 1; };
        TPortaFinanceiro::Instancia().EscolherContaCorrente = [this](qint32, const QList<int> &, bool) {
            return GetParam().conta;
        };
        Executar(S("insert into CAD_CONTAS (ID, NOME, TIPO) values (3, 'CUSTOS', 0)"));
        Executar(S("insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (7, 3, 5, 'COMPRAS', 0)"));
        TPortaFinanceiro::Instancia().EscolherCentroCusto = [] { return 7; };
        Application().OnException = [this](const std::exception &E) {
            // Exception carries its text as a QString in Message; other exceptions give only
            // what(), read as UTF-8.
            const auto *e = dynamic_cast<const Exception *>(&E);
            FErros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handlers capture this fixture, so they are dropped before it is destroyed; the
        // payable is released before the base tears down what it was built on.
        Application().OnException = {};
        TPortaFinanceiro::Instancia() = FPortaAnterior;
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        FPagar.reset();
        BaseFinanceiro::TearDown();
    }
    TPortaFinanceiro FPortaAnterior;
    QStringList FAvisos, FErros;
    std::unique_ptr<TMov_ContaPagar> FPagar;
};

TEST_P(TelaDuplicata, Teclas)
{
    const CasoDuplicata &c = GetParam();
    FPagar.reset(TBase::Create<TMov_ContaPagar>(nullptr));
    auto *p = TBase::Create<TMov_ContaParcela>(FPagar.get());
    FPagar->Incluir();
    FPagar->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    FPagar->Campo(S("FK_FATURA_PRAZO"))->SetAsInteger(1);
    FPagar->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(900);
    FPagar->Campo(S("DOCUMENTO"))->SetAsString(S("NF: 9"));
    FPagar->SetValorST(90);
    // The screen is given FPagar and p, so it must go first: as a local it is destroyed at the end
    // of the test, while FPagar lasts until TearDown.
    std::unique_ptr<TfOtr_GeraDuplicata> f(TComponent::Create<TfOtr_GeraDuplicata>(nullptr, FPagar.get(), p));
    f->show();
    QApplication::setActiveWindow(f.get());
    QApplication::processEvents();
    TocarPassos(f.get(), c.roteiro);
    // A failed assertion inside TocarPassos leaves only that function; without this stop the
    // checks below would judge a half-played script.
    if (HasFatalFailure())
        return;
    EXPECT_EQ(f->ModalResult(), c.resultado);
    EXPECT_EQ(FAvisos, c.avisos);
    EXPECT_EQ(p->DtSet()->RecordCount(), c.parcelas);
    EXPECT_EQ(FErros, c.erros);
    if (c.parcelas == 3)
        SalvarTela(f.get(), S("TfOtr_GeraDuplicata"));
}

// The cost-centre page by the keyboard, a new row for what is left, its centre by F5.
std::vector<Passo> CentroCusto(std::vector<Passo> pDepois)
{
    std::vector<Passo> r{{.foco = "PgCtrl_Principal", .tecla = Qt::Key_Tab, .modificadores = Qt::ControlModifier},
                         {.foco = "Btn_CentroCustoNovo", .tecla = Qt::Key_Space},
                         {.tecla = Qt::Key_F5}};
    r.insert(r.end(), pDepois.begin(), pDepois.end());
    return r;
}

// The value box opens with 900,00, six characters, hence six Backspaces before 899 is typed. Esc
// with the cost centre unsaved, or cancelling with it short, leaves ModalResult at mrNone. A plain
// cancel gives mrAbort with the three instalments still in the dataset. Account 0 stops the
// generation on showing, so that case needs no keys and ends with no instalment.
const CasoDuplicata kCasos[] = {
    {"centro_custo_em_edicao_esc_recusado", CentroCusto({{.tecla = Qt::Key_Escape}}), 1, mrNone, {}, 3,
     {"Por favor grave ou cancele o centro de custo primeiro!"}},
    {"centro_custo_inteiro_gravado_esc_sai",
     CentroCusto({{.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_Escape}}), 1, mrOk, {},
     3},
    // 899.00 of 900.00 split: neither "Sair" nor "Cancelar Duplicatas." leaves.
    {"centro_custo_abaixo_das_parcelas_bloqueia_ate_cancelar",
     CentroCusto({{.foco = "DBEd_CentroCustoValor", .tecla = Qt::Key_End}, {.tecla = Qt::Key_Backspace},
                  {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace},
                  {.tecla = Qt::Key_Backspace}, {.tecla = Qt::Key_Backspace}, {.texto = "899"},
                  {.foco = "Btn_CentroCustoGravar", .tecla = Qt::Key_Space},
                  {.foco = "Btn_CancelarPgto", .tecla = Qt::Key_Space}}),
     1, mrNone,
     {"O Registro não pode ser gravado. Pois a soma do centro de custo não \r é equivalente ao valor total, "
      "verifique e tente novamente."},
     3},
    {"esc_sai_com_as_parcelas", {{.tecla = Qt::Key_Escape}}, 1, mrOk, {}, 3},
    {"f10_refaz_e_cancelar_duplicatas",
     {{.tecla = Qt::Key_F10}, {.foco = "Btn_CancelarPgto", .tecla = Qt::Key_Space}}, 1, mrAbort, {}, 3},
    {"sem_conta_corrente_nada_gerado", {}, 0, mrNone, {"Conta Corrente Inválida!"}, 0},
};
INSTANTIATE_TEST_SUITE_P(Duplicatas, TelaDuplicata, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
