/*
 * Checks the dialog that asks for the NCMs missing from the products of fiscal note 900, and the
 * entity behind it. Validar does not return while its dialog is open, so the keys are typed from a
 * RespostasDialogos action registered beforehand, and the database is compared after the call. The
 * action must leave the dialog closed, by the script or by Cancelar. The other two tests cover a
 * note with nothing to fill in and an attempt to append a row.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "DBGrids.h"
#include "FixtureNcm.h"
#include "RespostasDialogos.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "produto/TCad_ProdutoValidacao.h"
#include "produto/forms/TfCad_ProdutoValidacao.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

// A step: a key, or a text typed, on the widget that has the focus.
struct Tecla {
    const char *texto = nullptr;
    int tecla = 0;
};

// Initialised by position, so a new field belongs at the end or every row must be revised.
struct CasoNcm {
    const char *nome;
    bool mesmoProduto;
    std::vector<Tecla> roteiro;
    // Expected afterwards:
    bool fechou;              // the dialog closed (saved or cancelled)
    // A NULL id leaves its side of the bar empty. With mesmoProduto both items belong to one
    // product, which ends with the NCM of the last row: 901 then 902 gives "902|", while the items
    // keep 901 and 902.
    const char *ncmProdutos;  // PRODUTO 901 and 902's NCM ids, "901|902"
    const char *ncmItens;     // items 9001 and 9002's NCM ids
    int linhas;               // rows the dialog holds
    bool comErro;             // a message was shown
    qint32 escolhaConsulta = -1;  // what the NCM lookup that F5 opens answers (0: closed without a choice)
};

void PrintTo(const CasoNcm &c, std::ostream *os)
{
    *os << c.nome;
}

// 85171231 is NCM 901 and 85176259 is NCM 902 here. A script that ends without F10 or Esc expects
// the dialog still open and both pairs empty.
const CasoNcm kCasos[] = {
    {"dois_ncms_digitados_e_gravados", false,
     {{"85171231"}, {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_Down}, {"85176259"}, {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_F10}},
     true, "901|902", "901|902", 2, false},
    {"mesmo_produto_em_dois_itens", true,
     {{"85171231"}, {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_Down}, {"85176259"}, {nullptr, Qt::Key_Return},
      {nullptr, Qt::Key_F10}},
     true, "902|", "901|902", 2, false},
    {"ncm_curto_recusado_e_o_outro_fica", false,
     {{"85171231"}, {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_Down}, {"1234"}, {nullptr, Qt::Key_Return}},
     false, "|", "|", 2, true},
    {"ncm_nao_cadastrado_recusado", false, {{"99999999"}, {nullptr, Qt::Key_Return}}, false, "|", "|", 2, true},
    {"descer_da_ultima_linha_nao_inclui", false,
     {{nullptr, Qt::Key_Down}, {nullptr, Qt::Key_Down}, {nullptr, Qt::Key_Down}}, false, "|", "|", 2, false},
    {"cancelar_nao_muda_nada", false, {{"85171231"}, {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_Escape}}, true, "|",
     "|", 2, false},
    {"f5_escolhe_o_ncm_na_consulta", false,
     {{nullptr, Qt::Key_F5}, {nullptr, Qt::Key_Down}, {"85176259"}, {nullptr, Qt::Key_Return}, {nullptr, Qt::Key_F10}},
     true, "901|902", "901|902", 2, false, 901},
    {"f5_consulta_fechada_sem_escolha", false, {{nullptr, Qt::Key_F5}, {nullptr, Qt::Key_Escape}}, true, "|", "|", 2,
     false, 0},
};

// The screen fixture with the configuration tree the product checks read.
class BaseValidacao : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        TSysCfgGlobals::INICIALIZAR();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp, before the base closes down.
        TSysCfgGlobals::FINALIZAR();
        BaseTela::TearDown();
    }
};

class TelaProdutoValidacao : public BaseValidacao, public testing::WithParamInterface<CasoNcm> {
protected:
    QString Ids(const char *pTabela, int a, int b)
    {
        const auto v = [&](int id) {
            const Variant x = Valor(QStringLiteral("select FK_CLASSIFICACAO_FISCAL from %1 where ID = %2")
                                        .arg(QLatin1String(pTabela)).arg(id));
            return x.IsNull() || x.IsEmpty() ? QString() : QString::number(x.AsInteger());
        };
        return v(a) + QLatin1Char('|') + v(b);
    }
};

TEST_P(TelaProdutoValidacao, Roteiro)
{
    const CasoNcm &c = GetParam();
    CarregarFixtureNcm(FBase.get(), c.mesmoProduto);
    int lConsultas = 0;
    // Left out for -1, so cases without F5 run with no hook and must end with lConsultas at 0.
    if (c.escolhaConsulta >= 0)
        TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &) {
            ++lConsultas;
            return c.escolhaConsulta > 0 ? Variant(c.escolhaConsulta) : Variant::Unassigned();
        };
    // Clears the global hook on any way out of the test. Declared after lConsultas, it is
    // destroyed first, so the hook does not outlive the counter it refers to.
    struct TSemInterceptador {
        ~TSemInterceptador() { TConsultaGenerica::Interceptador() = nullptr; }
    } lRestaura;
    bool lFechou = false;
    // Stays -1 if the dialog never opens, which differs from a dialog with no rows.
    int lLinhas = -1;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = qobject_cast<TfCad_ProdutoValidacao *>(w);
        ASSERT_NE(f, nullptr);
        QApplication::setActiveWindow(f);
        f->DBGrid_Produtos->setFocus();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Validação dos Itens ( Por Favor Preencha a Class. Fiscal / NCM)"));
        EXPECT_EQ(QApplication::focusWidget(), f->DBGrid_Produtos);
        for (const Tecla &t : c.roteiro) {
            // Each key goes where the focus is then: the first digit opens the cell's editor.
            const auto Foco = [&] { return QApplication::focusWidget() ? QApplication::focusWidget() : f->DBGrid_Produtos; };
            // Typed one character at a time because the focus moves in the middle: of 85171231,
            // the 8 goes to the grid and 5171231 to the editor it opened.
            for (const char *p = t.texto; p && *p; ++p)
                QTest::keyClicks(Foco(), QString(QLatin1Char(*p)));
            if (t.tecla)
                QTest::keyClick(Foco(), Qt::Key(t.tecla));
            if (f->ModalResult() != mrNone)
                break;
        }
        // Read before the Cancelar below, which would itself end the dialog and hide that the
        // script had left it open.
        lFechou = f->ModalResult() != mrNone;
        lLinhas = f->FCad_Produtos->DtSet()->RecordCount();
        if (!lFechou) {
            if (QLatin1String(c.nome) == QLatin1String("ncm_curto_recusado_e_o_outro_fica")) {
                // The first row keeps what was typed.
                f->FCad_Produtos->DtSet()->First();
                EXPECT_EQ(f->FCad_Produtos->Campo(QStringLiteral("LKP_CF"))->AsString(), QStringLiteral("85171231"));
            }
            SalvarTela(f, QStringLiteral("TfCad_ProdutoValidacao_") + QLatin1String(c.nome));
            // Without this, Validar would not return for a script that leaves the dialog open.
            f->Cancelar();
        }
    }});
    TCad_ProdutoValidar::Validar(900);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lFechou, c.fechou);
    EXPECT_EQ(lLinhas, c.linhas);
    EXPECT_EQ(Ids("PRODUTO", 901, 902), QLatin1String(c.ncmProdutos));
    EXPECT_EQ(Ids("NOTA_FISCAL_ITEM", 9001, 9002), QLatin1String(c.ncmItens));
    EXPECT_EQ(!Erros.isEmpty(), c.comErro) << Erros.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lConsultas, c.escolhaConsulta >= 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, TelaProdutoValidacao, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

class ProdutoValidacao : public BaseValidacao {};

TEST_F(ProdutoValidacao, ComTodosOsNcmsOuSoServicosNadaAparece)
{
    CarregarFixtureNcm(FBase.get());
    Executar(QStringLiteral("update PRODUTO set FK_CLASSIFICACAO_FISCAL = 901 where ID in (901, 902)"));
    // Closes a dialog that should not appear, so a failure shows in Atendidos instead of hanging
    // the test.
    RespostasDialogos r({[](QWidget *w) { w->close(); }});
    TCad_ProdutoValidar::Validar(900);
    EXPECT_EQ(r.Atendidos(), 0);
    // The entity loads no rows either, so it is the load, not the form, that leaves out products
    // with an NCM.
    std::unique_ptr<TCad_ProdutoValidacao> e(TBase::Create<TCad_ProdutoValidacao>(nullptr));
    e->LoadFromDB({Variant(900)});
    EXPECT_EQ(e->DtSet()->RecordCount(), 0);
}

TEST_F(ProdutoValidacao, IncluirPelaEntidadeERecusadoEmSilencio)
{
    CarregarFixtureNcm(FBase.get());
    std::unique_ptr<TCad_ProdutoValidacao> e(TBase::Create<TCad_ProdutoValidacao>(nullptr));
    e->LoadFromDB({Variant(900)});
    ASSERT_EQ(e->DtSet()->RecordCount(), 2);
    // EAbort is the VCL's silent exception: the caller is stopped without a message. The count and
    // the first item, 9001, then show that no blank row was left in the dataset.
    EXPECT_THROW(e->DtSet()->Append(), EAbort);
    EXPECT_EQ(e->DtSet()->RecordCount(), 2);
    e->DtSet()->First();
    EXPECT_EQ(e->Campo(QStringLiteral("NOTA_FISCAL_ITEM_ID"))->AsInteger(), 9001);
}

}  // namespace
