#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "RespostasDialogos.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "StdCtrls.h"
#include "TForm.h"
#include "ui/layout/themes/uTOtr_LegendaConfig.h"
#include "ui/layout/themes/uTPZ_CorPadrao.h"

// Each operator's colours of legend swatches, stored by form and shape name.

namespace {

using namespace uTOtr_LegendaConfig;

constexpr TColor kVerde = 0x00FF00;
constexpr TColor kVermelho = 0x0000FF;  // blue in the high byte

class CoresLegenda : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FAntes = DadosGerais->UsuarioAtual()->ID;
        // The colour cache lives for the process: every test has users of its own.
        static int sUsuario = 500;
        FUsuario = sUsuario += 10;
        DadosGerais->UsuarioAtual()->ID = FUsuario;
        TPZ_CorPadrao::Instalar();
    }
    void TearDown() override
    {
        DefinirHookShapeOnClick({});
        DefinirHookAplicarCor({});
        FForms.clear();
        DadosGerais->UsuarioAtual()->ID = FAntes;
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }
    // A form with one legend swatch, linked as a screen's set-up links it.
    TShape *Amostra(const QString &pForm, const QString &pShape)
    {
        FForms.push_back(std::make_unique<TForm>(nullptr));
        TForm *f = FForms.back().get();
        f->SetName(pForm);
        auto *s = new TShape(f, f);
        s->SetName(pShape);
        s->SetTag(kTagLegenda);
        s->SetBrushColor(kVerde);
        FinalizarComponentes(f);
        return s;
    }
    int Linhas() { return Valor(QStringLiteral("select count(*) from SYS_ATUALIZACAO")).AsInteger(); }
    int FAntes = 0;
    int FUsuario = 0;
    std::vector<std::unique_ptr<TForm>> FForms;
};

TEST_F(CoresLegenda, CorGuardadaPorUsuarioFormEShape)
{
    // Never recoloured: the designed colour.
    TShape *a = Amostra(QStringLiteral("fTeste"), QStringLiteral("Shp_A"));
    EXPECT_EQ(a->BrushColor(), kVerde);
    TPZ_CorPadrao::SetValor(GetParentForm(a), a, kVermelho);
    EXPECT_EQ(Valor(QStringLiteral("select PARAMETRO || '=' || VALOR from SYS_ATUALIZACAO")).AsString(),
              QStringLiteral("[XSHP]FTESTE|#|SHP_A=255"));
    // A new screen of the same form gets it; the same name on another form does not.
    EXPECT_EQ(Amostra(QStringLiteral("fTeste"), QStringLiteral("Shp_A"))->BrushColor(), kVermelho);
    EXPECT_EQ(Amostra(QStringLiteral("fOutra"), QStringLiteral("Shp_A"))->BrushColor(), kVerde);
    // Names differing only in case share the row.
    TShape *b = Amostra(QStringLiteral("FTESTE"), QStringLiteral("shp_a"));
    EXPECT_EQ(b->BrushColor(), kVermelho);
    TPZ_CorPadrao::SetValor(GetParentForm(b), b, 0x123456);
    EXPECT_EQ(Linhas(), 1);
    // Another operator sees the designed colour.
    DadosGerais->UsuarioAtual()->ID = FUsuario + 1;
    EXPECT_EQ(Amostra(QStringLiteral("fTeste"), QStringLiteral("Shp_A"))->BrushColor(), kVerde);
}

TEST_F(CoresLegenda, CliqueEscolheECancelarNaoGrava)
{
    TShape *s = Amostra(QStringLiteral("fClique"), QStringLiteral("Shp_Legenda"));
    {
        RespostasDialogos r({[](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }});
        TPZ_CorPadrao::ShapeOnClick(s);
    }
    EXPECT_EQ(Linhas(), 0);
    EXPECT_EQ(s->BrushColor(), kVerde);
    {
        RespostasDialogos r({[](QWidget *w) {
            auto *e = w->findChild<QLineEdit *>(QStringLiteral("Edt_CorHex"));
            e->setText(QStringLiteral("#FF0000"));
            QTest::keyClick(e, Qt::Key_Return);
        }});
        TPZ_CorPadrao::ShapeOnClick(s);
    }
    EXPECT_EQ(s->BrushColor(), kVermelho);
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(CoresLegenda, SemFormularioOuSemShape)
{
    const auto Mensagem = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const Exception &E) {
            return E.Message();
        }
        return QString();
    };
    TForm f(nullptr);
    EXPECT_EQ(Mensagem([] { TPZ_CorPadrao::SetValor(nullptr, nullptr, kVerde); }),
              QStringLiteral("Formulario deve ser informado."));
    EXPECT_EQ(Mensagem([&] { TPZ_CorPadrao::SetValor(&f, nullptr); }), QStringLiteral("Shape deve ser informado."));
    EXPECT_EQ(Linhas(), 0);
}

}  // namespace
