#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "DBGrids.h"
#include "FormAmostra.h"
#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "bPZ_Interface.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "ifOtr_CadastroAviso.h"
#include "ifOtr_CadastroAvisoFMX.h"
#include "uT_ButtonGridLink.h"
#include "uT_TipoComumException.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoModuloSistemaTipo.h"

// The form set-up reads the company's point-of-sale layout and the grid
// configuration from the configuration tree, as the program starts it.

namespace {

class ConfiguracaoSetup : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPasta.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;  // as after the login's load
        DadosGerais->SetEmpresaID(3);
        TPZ_Interface::INICIALIZAR();
    }
    void TearDown() override
    {
        delete FForm;
        DadosGerais->SetSistemaTouch(false);
        DadosGerais->SetSistemaTouchNew(false);
        DadosGerais->SetEmpresaID(0);
        TSysCfgGlobals::FINALIZAR();
        if (FBaseAnterior.isEmpty())
            qunsetenv("ZELNAR_BASE_DIR");
        else
            qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
    }
    // A form with one data grid of the tag given, set up as CreateForm does, its links made.
    TDBGrid *FormComGrade(qintptr pTag)
    {
        FForm = TComponent::Create<TForm>(nullptr);
        auto *g = new TDBGrid(FForm);
        g->SetName(QStringLiteral("Grd_Itens"));
        g->SetTag(pTag);
        g->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"), 100);
        TPZ_Interface::SetupInterface(FForm);
        T_ButtonGridLink::FinalizarComponentes(FForm);
        return g;
    }
    bool TemLinkConfig(TDBGrid *g) const { return FForm->FindComponent(g->Name() + QStringLiteral("_CONFIG")); }

    TemaGuardado FGuarda;
    QTemporaryDir FPasta;
    QByteArray FBaseAnterior;
    TForm *FForm = nullptr;
};

struct CasoConfigGrade {
    const char *nome;
    TConfiguraGrid configuracao;
    bool configura;
};

const CasoConfigGrade kConfigGrade[] = {
    {"compartilhada", TSimConfiguraGrid, true},
    {"por_usuario", TPorUsuarioConfiguraGrid, true},
    {"sem_configuracao", TNaoConfiguraGrid, false},
};

class PopupELinkDaGrade : public ConfiguracaoSetup, public testing::WithParamInterface<CasoConfigGrade> {};

}  // namespace

// Before, "no configuration" hid the link while the popup still offered "Configurar".
TEST_P(PopupELinkDaGrade, SeguemAMesmaConfiguracao)
{
    GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = GetParam().configuracao;
    TDBGrid *g = FormComGrade(0);
    ASSERT_NE(g->PopupMenu(), nullptr);
    EXPECT_EQ(g->PopupMenu()->Captions().contains(QStringLiteral("Configurar")), GetParam().configura);
    EXPECT_EQ(TemLinkConfig(g), GetParam().configura);
    EXPECT_EQ(TPZ_Interface::PermiteConfigurarGridVigente(), GetParam().configura);
}

INSTANTIATE_TEST_SUITE_P(Configuracoes, PopupELinkDaGrade, testing::ValuesIn(kConfigGrade),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ConfiguracaoSetup, LayoutTouchDaEmpresaAumentaAsGradesDoSistemaTouch)
{
    struct Caso {
        TModeloLayoutPDV layout;
        bool touch;
        int tamanhoTitulo;
        int largura;
    };
    const Caso kCasos[] = {
        {TML_PDV_Touch, true, 11, 120},
        {TML_PDV_Touch, false, 8, 100},
        {TML_PDV_NewTouch, true, 8, 100},  // only the older touch layout enlarges
        {TML_PDV_Classico, true, 8, 100},
    };
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(int(c.layout) * 10 + c.touch);
        GSysCfg()->Empresa(3)->LayoutPDV = c.layout;
        GSysCfg()->Empresa(1)->LayoutPDV = TML_PDV_Classico;  // another company's layout plays no part
        DadosGerais->SetSistemaTouch(c.touch);
        TDBGrid *g = FormComGrade(0);
        EXPECT_EQ(g->TitleFont().Size(), c.tamanhoTitulo);
        EXPECT_EQ(g->Columns(0).Width, c.largura);
        EXPECT_EQ(TPZ_Interface::LayoutPDVTouchVigente(), c.layout == TML_PDV_Touch);
        delete FForm;
        FForm = nullptr;
    }
}

TEST_F(ConfiguracaoSetup, OContextoGuardaALeituraEAChaveMudaComEla)
{
    GSysCfg()->Empresa(3)->LayoutPDV = TML_PDV_Touch;
    GSysCfg()->Geral()->CfgDefault()->ParametroConfiguraGrid = TNaoConfiguraGrid;
    const TSetupContext lTouch(CoresSistemaAtual());
    EXPECT_TRUE(lTouch.LayoutPDVTouch());
    EXPECT_FALSE(lTouch.PermiteConfigurarGrid());
    EXPECT_TRUE(lTouch.Chave().endsWith(QStringLiteral("|3|1|0")));

    GSysCfg()->Empresa(3)->LayoutPDV = TML_PDV_Classico;
    const TSetupContext lClassico(CoresSistemaAtual());
    EXPECT_NE(lClassico.Chave(), lTouch.Chave());  // a form set up before is dressed again
}

TEST_F(ConfiguracaoSetup, ArvoreQueNaoSeLeDaAoContextoOsPadroes)
{
    TSysCfgGlobals::FINALIZAR();  // reading the tree now raises
    const TSetupContext lContexto(CoresSistemaAtual());
    EXPECT_FALSE(lContexto.LayoutPDVTouch());
    EXPECT_TRUE(lContexto.PermiteConfigurarGrid());
    // Read afresh outside a walk, the failure reaches the caller.
    EXPECT_THROW(TPZ_Interface::PermiteConfigurarGridVigente(), TExceptionRecursoNaoDisponivel);
}

// The notice hands over to its touch form for the new touch layout only; before,
// it followed the older touch layout once the set-up read the tree.
TEST_F(ConfiguracaoSetup, AvisoDeCadastroVaiAoTouchNovoSoComOLayoutTouchNovo)
{
    struct Caso {
        TModeloLayoutPDV layout;
        bool touchNovo;
        bool formTouch;
    };
    const Caso kCasos[] = {
        {TML_PDV_NewTouch, true, true},
        {TML_PDV_Touch, true, false},
        {TML_PDV_NewTouch, false, false},
    };
    // Only the point-of-sale program runs the new touch screens.
    const QString lPrograma = FPasta.filePath(QStringLiteral("programa-pdv"));
    {
        QFile f(lPrograma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray lNumero = QByteArray::number(TPZ_Versao::CodigoSistema(TpMdlSistTipo_ZelnarPDV));
        f.write(QByteArray("ZELNAR-VERSAO") + "-INFO\nInternalName=" + lNumero + "\n" + '\0');
    }
    TPZ_Versao::DefinirProgramaCorrente(lPrograma);
    for (const Caso &c : kCasos) {
        SCOPED_TRACE(int(c.layout) * 10 + c.touchNovo);
        GSysCfg()->Empresa(3)->LayoutPDV = c.layout;
        DadosGerais->SetSistemaTouchNew(c.touchNovo);
        ASSERT_EQ(DadosGerais->SistemaTouchNew(), c.touchNovo);
        bool lTouch = false;
        RespostasDialogos r({[&lTouch](QWidget *w) {
            lTouch = qobject_cast<TfOtr_CadastroAvisoFMX *>(w) != nullptr;
            if (lTouch) {
                Tecla(w, Qt::Key_Escape);  // unlocked at once with no seconds
                return;
            }
            // The classic notice unlocks on its first tick.
            auto *f = static_cast<TfOtr_CadastroAviso *>(w);
            f->Timer()->setInterval(5);
            QObject::connect(f->Timer(), &QTimer::timeout, f, [f] {
                if (f->Btn_Confirmar->isEnabled())
                    QTimer::singleShot(0, f->Btn_Confirmar, &QPushButton::click);
            });
        }});
        T_CadastroAviso::Execute(QStringLiteral("Cliente bloqueado."), 0);
        EXPECT_EQ(r.Atendidos(), 1);
        EXPECT_EQ(lTouch, c.formTouch);
    }
    DadosGerais->SetSistemaTouchNew(false);
    TPZ_Versao::DefinirProgramaCorrente(QString());
}

// Start-up gives the dashboard-2 theme its cell drawing: the selected cell in the theme's colours.
TEST_F(ConfiguracaoSetup, GradesDoDashboard2RecebemODesenhoPadraoDaCelula)
{
    CoresSistemaAtual().Tipo = TSysTheme_Dashboard2;
    TDBGrid *g = FormComGrade(0);
    EXPECT_FALSE(g->DefaultDrawing());
    using TDesenho = void (*)(QObject *, const QRect &, int, TColumn &, TGridDrawState);
    const TDesenho *lAlvo = g->OnDrawColumnCell.target<TDesenho>();
    ASSERT_NE(lAlvo, nullptr);
    EXPECT_EQ(*lAlvo, &TPZ_Interface::DrawColumnCellDefault);
}
