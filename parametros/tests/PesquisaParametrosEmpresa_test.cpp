/*
 * Opens the per-company parameter screen, presses F12 and drives the search dialog through a
 * replacement for the MostrarPesquisa hook. Each table row chooses the starting page and the typed
 * keys; the test then checks the rows left, the path of the chosen one and the pages brought to
 * the front. The forms are registered before the screen is created. The hooks and the highlight
 * duration are process-wide, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "BaseParametros.h"
#include "parametros/forms/RegistrarFormulariosParametros.h"
#include "parametros/forms/TfCfg_Parametro.h"
#include "parametros/forms/TfOtr_ParametroPesquisa.h"
#include "parametros/forms/uTOtr_ParametroPesquisa.h"
#include "pessoas/forms/TfCfg_ParametrosPorEmpresa.h"
#include "testkit/tela/RoteiroTela.h"

// F12 on "Parametros Por Empresa", once the start path registered the parameter
// forms: the search lists the group of the page shown, and the field picked by
// keys is shown on its pages.

namespace {

struct CasoPesquisa {
    const char *nome;
    bool avancadas;       // F12 pressed on "Avançadas", else on "Consulta"
    const char *teclas;   // typed on the search's grid, then Enter
    // Read before Enter: "ultimo" leaves 1 row of the 44 that the unfiltered "Avançadas" search
    // lists.
    int linhas;           // rows after typing
    const char *caminho;  // path column of the row picked
    const char *componente, *principal, *interna;  // the field, then the pages that must be shown
};

const CasoPesquisa kCasos[] = {
    {"consulta_lista_configuracoes", false, "senha", 1, "Configurações / 1 - Certificado Digital",
     "DBEd_PASSWORD_CERT", "TabSht_Normais", "TabSht_CertificadoDigital"},
    {"avancadas_lista_as_suas", true, "ultimo", 1, "Avançadas / 2 - NF-e", "DBEd_NT_UltimoNro", "TabSht_Principal",
     "TabSht_NFeAvancado"},
    {"senha_de_avancadas_e_a_segunda_pagina", true, "senha", 1, "Avançadas / 3 - Certificado Digital",
     "DBEd_PASSWORD_CERT2", "TabSht_Principal", "TabSht_CertificadoDigital2"},
    {"sem_filtro_configuracoes", false, "", 15, "Configurações / 1 - Certificado Digital", "DBCmbBox_CERT_MODELO",
     "TabSht_Normais", "TabSht_CertificadoDigital"},
    {"sem_filtro_avancadas", true, "", 44, "Avançadas / 1 - Empresa", "DBLbl_ID", "TabSht_Principal",
     "TabSht_Empresa"},
};
// GoogleTest finds this function by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const CasoPesquisa &c, std::ostream *os)
{
    *os << c.nome;
}

class PesquisaParametrosEmpresa : public BaseParametros, public testing::WithParamInterface<CasoPesquisa> {
protected:
    void TearDown() override
    {
        TfCfg_ParametrosPorEmpresa::PesquisaParametros() = {};
        // The test's own lambda captures its local variables by reference, so it must not stay
        // installed once the test has returned.
        TfCfg_Parametro::MostrarPesquisa() = [](TfOtr_ParametroPesquisa *d) { d->ShowModal(); };
        TOtr_ParametroPesquisa::DuracaoDestaque() = 5000;
        BaseParametros::TearDown();
    }
};

TEST_P(PesquisaParametrosEmpresa, F12AchaOCampoNaSuaPagina)
{
    const CasoPesquisa &c = GetParam();
    RegistrarFormulariosParametros();
    TOtr_ParametroPesquisa::DuracaoDestaque() = 10;
    TfCfg_ParametrosPorEmpresa *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    ASSERT_NE(t, nullptr);
    t->show();
    QApplication::setActiveWindow(t);
    EXPECT_FALSE(t->BitBtn_PesquisaParametros->isHidden());
    t->Pesquisar();
    if (c.avancadas)
        t->MostrarPrincipal();
    QApplication::processEvents();
    // Minus one cannot be a row count, so the comparison below fails if the dialog hook never ran.
    int lLinhas = -1;
    QString lCaminho;
    TfCfg_Parametro::MostrarPesquisa() = [&](TfOtr_ParametroPesquisa *d) {
        d->show();
        QApplication::processEvents();
        if (*c.teclas)
            QTest::keyClicks(d->Grid, QString::fromUtf8(c.teclas));
        lLinhas = d->Linhas();
        // Rows are separated by ";" and columns by "|", so this takes column 1, the path, of the
        // first row.
        lCaminho = TextoDoControle(d->Grid).section(QLatin1Char(';'), 0, 0).section(QLatin1Char('|'), 1, 1);
        QTest::keyClick(d->Grid, Qt::Key_Return);
    };
    QWidget *lFoco = QApplication::focusWidget();
    // The key goes to the focused widget of this window, as from a keyboard, or to the form itself
    // when the focus is nowhere or in another window.
    QTest::keyClick(lFoco && lFoco->window() == t ? lFoco : static_cast<QWidget *>(t), Qt::Key_F12);
    QApplication::processEvents();
    EXPECT_EQ(lLinhas, c.linhas);
    EXPECT_EQ(lCaminho, QString::fromUtf8(c.caminho));
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget()->objectName(), QLatin1String(c.principal));
    auto *lInterna = t->findChild<QWidget *>(QLatin1String(c.interna));
    ASSERT_NE(lInterna, nullptr);
    // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
    // grandparent and not its parent.
    auto *lPaginas = qobject_cast<QTabWidget *>(lInterna->parentWidget()->parentWidget());
    ASSERT_NE(lPaginas, nullptr);
    EXPECT_EQ(lPaginas->currentWidget(), lInterna);
    // isVisible is true only when the ancestors are shown too, so this also covers the pages
    // around the field.
    EXPECT_TRUE(t->findChild<QWidget *>(QLatin1String(c.componente))->isVisible()) << c.componente;
    delete t;
}

INSTANTIATE_TEST_SUITE_P(ParametrosEmpresa, PesquisaParametrosEmpresa, testing::ValuesIn(kCasos),
                         [](const auto &i) { return std::string(i.param.nome); });

}  // namespace
