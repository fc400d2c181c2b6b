#include <gtest/gtest.h>

#include <QApplication>

#include "BaseTelaNotaFiscal.h"
#include "DateUtils.h"
#include "TextoDialogo.h"
#include "TPZ_Date.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_SysCfgPadrao.h"

namespace {

QString T(const char *p)
{
    return QString::fromUtf8(p);
}

// The instalment grid's colours: open and partly settled ones turn overdue once due (today
// included), settled ones never do, other statuses keep the grid's background.
struct CasoCor {
    const char *nome;
    int status;
    double vencimentoMenosAgora;  // days
    int cor;
};
const CasoCor kCores[] = {
    {"aberta_a_vencer", 0, 1, 0},
    {"aberta_vencida_hoje_mais_cedo", 0, -0.25, 3},
    {"aberta_vencendo_agora", 0, 0, 3},
    {"parcial_a_vencer", 1, 10, 1},
    {"parcial_vencida", 1, -3, 3},
    {"liquidada_vencida", 2, -30, 2},
    {"liquidada_a_vencer", 2, 30, 2},
    {"outro_status", 5, -30, -1},
};
class CorDaParcela : public testing::TestWithParam<CasoCor> {};
TEST_P(CorDaParcela, PelaLegenda)
{
    const TDateTime lAgora = EncodeDateTime(2026, 12, 20, 14, 0, 0, 0);
    const CasoCor &c = GetParam();
    EXPECT_EQ(TfMov_NotaFiscal::CorDaParcela(c.status, TDateTime(double(lAgora) + c.vencimentoMenosAgora), lAgora),
              c.cor);
}
INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscal, CorDaParcela, testing::ValuesIn(kCores),
                         [](const auto &info) { return std::string(info.param.nome); });

using RegrasDaTela = RoteiroTela<TfMov_NotaFiscal, BaseTelaNotaFiscal>;

// The legend's swatches carry the colours the grid paints with.
TEST_F(RegrasDaTela, LegendaDasDuplicatas)
{
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    const QColor lCores[] = {QColor(255, 255, 255), QColor(255, 255, 185), QColor(0xA6, 0xCA, 0xF0),
                             QColor(255, 159, 159)};
    const char *const lTextos[] = {"Aberto", "Parcialmente Liquidada", "Liquidada", "Vencidas"};
    for (int i = 0; i < 4; ++i) {
        auto *s = t->findChild<QWidget *>(T("Lgd_Parcelas_") + QString::number(i));
        ASSERT_NE(s, nullptr) << i;
        EXPECT_EQ(s->palette().color(QPalette::Window), lCores[i]) << lTextos[i];
    }
    delete t;
}

// "Limpar Pesquisa [F4]": the filters typed and the list go, the period is the default one, the
// lists show their widest entries ordered by ID, and the company filter takes the focus.
// An invoice opened by another screen (GetNotaFiscal) warns about Mato Grosso's ST: the
// manual-ST warning from inside the state, the MVA text from another one; none elsewhere.
TEST_F(RegrasDaTela, MatoGrossoAoTrazerANota)
{
    struct Caso {
        const char *ufCliente, *ufEmpresa, *aviso;
    };
    const Caso kMT[] = {
        {"MT", "MT", "O Zelnar Server ainda não é compatível com o cálculo automático de ST"},
        {"MT", "SP", "O sistema aceita somente uma tabela de MVA de destino"},
        {"SP", "SP", nullptr},
    };
    for (const Caso &c : kMT) {
        BaseTelaNotaFiscal::Executar(T("update CADASTRO_ENDERECO set UF = '%1' where ID = 31").arg(T(c.ufCliente)));
        BaseTelaNotaFiscal::Executar(T("update CADASTRO_ENDERECO set UF = '%1' where ID = 21").arg(T(c.ufEmpresa)));
        QStringList lTextos;
        RespostasDialogos lRespostas({[&lTextos](QWidget *w) {
            lTextos << TextoDialogo(w);
            Tecla(w, Qt::Key_Return);
        }});
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        t->GetNotaFiscal(Nota());
        Aguardar([&] { return lRespostas.Atendidos() > 0; }, c.aviso ? 3000 : 200);
        EXPECT_EQ(lTextos.size(), c.aviso ? 1 : 0) << c.ufCliente << c.ufEmpresa;
        if (c.aviso && !lTextos.isEmpty())
            EXPECT_TRUE(lTextos.first().startsWith(T(c.aviso))) << lTextos.first().toStdString();
        delete t;
    }
}

// Where the delivery address goes is typed only on an own invoice in edit, and never
// for a company customer; leaving the party decides again.
TEST_F(RegrasDaTela, EnderecoDeEntregaPelaPessoaEPelaEmissao)
{
    struct Caso {
        const char *pessoa;
        int emissao;
        bool habilitado;
    };
    const Caso kPessoas[] = {{"F", 0, true}, {"J", 0, false}, {"F", 1, false}};
    for (const Caso &c : kPessoas) {
        BaseTelaNotaFiscal::Executar(T("update CADASTRO set FISICA_JURIDICA = '%1' where ID = 31").arg(T(c.pessoa)));
        BaseTelaNotaFiscal::Executar(T("update NOTA_FISCAL set EMISSAO_TIPO = %1").arg(c.emissao));
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        ASSERT_NE(t, nullptr);
        QApplication::setActiveWindow(t);
        auto *lCombo = t->findChild<QWidget *>(T("DBCmbBox_NFEnderecoEntrega"));
        ASSERT_NE(lCombo, nullptr);
        t->GetNotaFiscal(Nota());
        EXPECT_FALSE(lCombo->isEnabled()) << "only in edit";
        TocarPassos(t, {{.tecla = Qt::Key_F3}});
        EXPECT_EQ(lCombo->isEnabled(), c.habilitado) << c.pessoa << c.emissao;
        if (c.emissao == 0) {
            // The other kind of person, then leaving the party: the choice follows.
            BaseTelaNotaFiscal::Executar(
                T("update CADASTRO set FISICA_JURIDICA = '%1' where ID = 31").arg(T(*c.pessoa == 'F' ? "J" : "F")));
            TocarPassos(t, {{.foco = "DBBtnEd_Cadastro"}, {.foco = "DBEd_NroNota"}});
            EXPECT_EQ(lCombo->isEnabled(), !c.habilitado) << c.pessoa;
        }
        t->FMov_NtFiscal->Cancelar();
        delete t;
    }
}

const CasoTela kCasos[] = {
    {.nome = "limpar_pesquisa_volta_ao_padrao",
     .roteiro = {{.foco = "Ed_NroPedido", .texto = "100"},
                 {.foco = "BtnEd_ForCli", .texto = "31", .tecla = Qt::Key_Tab},
                 {.foco = "Ed_Serie", .texto = "1"},
                 {.foco = "CmbBox_Status", .tecla = Qt::Key_Down},
                 {.foco = "CmbBox_Ordem", .tecla = Qt::Key_Down},
                 {.foco = "Ed_DataInicial", .tecla = Qt::Key_Home},
                 {.texto = "01/01/2001"},
                 {.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space},
                 {.tecla = Qt::Key_F4}},
     .botoes = "NEX",
     .pagina = "TabSht_Consulta",
     .foco = "BtnEd_Empresa",
     .linhasGrade = 0,
     .textos = {{"Ed_NroPedido", ""},
                {"BtnEd_ForCli", ""},
                {"Lbl_ForCli", ""},
                {"Ed_Serie", ""},
                {"CmbBox_Status", "Todas"},
                {"CmbBox_ModeloNota", "55 - Nota Fiscal / NFe"},
                {"CmbBox_UfCliente", "Todos"},
                {"CmbBox_TipoData", "Data Emissão"},
                {"CmbBox_EntradaSaida", "Todos"},
                {"CmbBox_Ordem", "ID"}}},
};

TEST_P(RegrasDaTela, Roteiro)
{
    CasoTela c = GetParam();
    // The default period as the settings of the test's company give it.
    const auto [lDe, lAte] = TPZ_Date::PeriodoPesquisaPadrao(SysCfgGeralPadrao().PesquisaDataPadrao, QDate::currentDate());
    ASSERT_FALSE(lDe.isEmpty());
    const std::string lInicial = lDe.toStdString(), lFinal = lAte.toStdString();
    c.textos.push_back({"Ed_DataInicial", lInicial.c_str()});
    c.textos.push_back({"Ed_DataFinal", lFinal.c_str()});
    Executar(c, "NOTA_FISCAL");
}
INSTANTIATE_TEST_SUITE_P(TfMov_NotaFiscal, RegrasDaTela, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
