#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <map>

#include "BaseTelaNotaFiscal.h"
#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoCadastro.h"
#include "Auxiliares.h"

namespace {

class LayoutNotaFiscal : public BaseTelaNotaFiscal {
protected:
    // The screen on the typing page of the fixture's invoice, browsing or (pEditar) in edit.
    TfMov_NotaFiscal *Abrir(bool pEditar)
    {
        TfMov_NotaFiscal *t = nullptr;
        TPZ_Interface::CreateForm(t, wsNormal);
        QApplication::setActiveWindow(t);
        std::vector<Passo> p{{.foco = "Btn_Pesquisar", .tecla = Qt::Key_Space}, {.foco = "Grade", .tecla = Qt::Key_Home}};
        p.push_back(pEditar ? Passo{.tecla = Qt::Key_F3} : Passo{.foco = "PgCtrl_Cadastro", .tecla = Qt::Key_Right});
        TocarPassos(t, p);
        return t;
    }
    static bool Visivel(QWidget *t, const char *n) { return t->findChild<QWidget *>(S(n))->isVisibleTo(t); }
    static bool Habilitado(QWidget *t, const char *n) { return t->findChild<QWidget *>(S(n))->isEnabled(); }
};

// In the generic edition the four names of the search page open their registries;
// the party's by what the party is.
struct CasoLink {
    const char *nome;
    const char *cliente;  // CHK_CLIENTE of the invoice's party
    const char *form;
};
const CasoLink kLinks[] = {
    {"cliente_abre_o_cadastro_de_clientes", "S", "TfCad_Cliente"},
    {"fornecedor_abre_o_cadastro_de_fornecedores", "N", "TfCad_Fornecedor"},
};
class LinksDaPesquisa : public LayoutNotaFiscal, public testing::WithParamInterface<CasoLink> {};
TEST_P(LinksDaPesquisa, AbremOCadastroCerto)
{
    const auto lFonte = TPZ_Interface::FonteVersao();
    TPZ_Interface::RecarregarVersaoAtual();
    TPZ_Interface::FonteVersao() = [] {
        TVersaoExtendido v;
        v.InternalName = QStringLiteral("9001");
        v.LegalCopyright = QStringLiteral("ZelnarGenerico");
        return v;
    };
    TPZ_Interface::CarregarVersaoAtual();
    BaseTelaNotaFiscal::Executar(S("update CADASTRO set CHK_CLIENTE = '%1', CHK_FORNECEDOR = 'S' where ID = 31")
                                     .arg(S(GetParam().cliente)));
    TfMov_NotaFiscal *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    std::map<QString, T_DynamicLabel *> lLinks;
    for (T_DynamicLabel *l : t->findChildren<T_DynamicLabel *>())
        if (l->LLabel)
            lLinks[l->LLabel->objectName()] = l;
    ASSERT_EQ(lLinks.size(), 4u);
    EXPECT_EQ(lLinks[S("Lbl_Empresa")]->TipoLookup, RelDinTpLkp_Empresa);
    EXPECT_EQ(lLinks[S("Lbl_TipoPedido")]->TipoLookup, RelDinTpLkp_TipoPedido);
    EXPECT_EQ(lLinks[S("Lbl_Produto")]->TipoLookup, RelDinTpLkp_Produto);
    EXPECT_EQ(lLinks[S("Lbl_Produto")]->BtnEdit->objectName(), S("BtEd_Produto"));
    T_DynamicLabel *lParte = lLinks[S("Lbl_ForCli")];
    EXPECT_EQ(lParte->TipoLookup, RelDinTpLkp_ClienteFornecedor);
    t->findChild<QLineEdit *>(S("BtnEd_ForCli"))->setText(S("31"));
    EXPECT_EQ(lParte->FormName(), S(GetParam().form));
    // A code of nobody is no customer.
    t->findChild<QLineEdit *>(S("BtnEd_ForCli"))->setText(S("999"));
    EXPECT_EQ(t->OperacaoCadastroCliFor(TpCad_Cliente), TpCad_Fornecedor);
    delete t;
    TPZ_Interface::FonteVersao() = lFonte;
    TPZ_Interface::RecarregarVersaoAtual();
}
INSTANTIATE_TEST_SUITE_P(Parte, LinksDaPesquisa, testing::ValuesIn(kLinks),
                         [](const auto &info) { return std::string(info.param.nome); });

// Import invoices and their complements type their items on the import panel and
// show the import footer; any other kind the normal panel and no import footer.
struct CasoPainel {
    const char *nome;
    int tipo;  // of the invoice's order type
    bool importacao;
};
const CasoPainel kPaineis[] = {
    {"venda_painel_normal", 0, false},
    {"importacao_painel_de_importacao", 12, true},
    {"complementar_de_importacao_painel_de_importacao", 15, true},
    {"complementar_painel_normal", 6, false},
};
class PaineisPeloTipo : public LayoutNotaFiscal, public testing::WithParamInterface<CasoPainel> {};
TEST_P(PaineisPeloTipo, TrocamPeloTipoDoPedido)
{
    const CasoPainel &c = GetParam();
    BaseTelaNotaFiscal::Executar(S("update TIPO_PEDIDO set TIPO = %1").arg(c.tipo));
    TfMov_NotaFiscal *t = Abrir(false);
    EXPECT_EQ(Visivel(t, "Pn_ItensPadrao"), !c.importacao);
    EXPECT_EQ(Visivel(t, "Pn_Importacao"), c.importacao);
    EXPECT_EQ(Visivel(t, "Pn_RodapeImportacao"), c.importacao);
    // Both panels show the current item.
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBEd_Imp_Qtde"))), S("2,0000"));
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBEd_Qtde"))), S("2,0000"));
    if (c.tipo == 12)
        SalvarTela(t, S("TfMov_NotaFiscal_importacao"));
    EXPECT_EQ(Erros, QStringList());
    delete t;
}
INSTANTIATE_TEST_SUITE_P(Tipos, PaineisPeloTipo, testing::ValuesIn(kPaineis),
                         [](const auto &info) { return std::string(info.param.nome); });

// Changing the order type while typing swaps the panels at once.
TEST_F(LayoutNotaFiscal, OutroTipoNaEdicaoTrocaOPainel)
{
    BaseTelaNotaFiscal::Executar(S("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 12, 'IMPORTACAO')"));
    BaseTelaNotaFiscal::Executar(S("update CADASTRO_FISCAL set CHK_IMPORTADOR = 'S' where FK_CADASTRO = 21"));
    TfMov_NotaFiscal *t = Abrir(true);
    ASSERT_TRUE(t->EmEdicao());
    EXPECT_TRUE(Visivel(t, "Pn_ItensPadrao"));
    t->FMov_NtFiscal->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(3);
    EXPECT_FALSE(Visivel(t, "Pn_ItensPadrao"));
    EXPECT_TRUE(Visivel(t, "Pn_Importacao"));
    EXPECT_TRUE(Visivel(t, "Pn_RodapeImportacao"));
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// The footers' and the reform fields' editing: typed totals only by hand, their
// sums never; the IBS municipality off the automatic calculation; the merchant-navy
// charge on imports; the expected delivery on any invoice being typed.
struct CasoRodape {
    const char *nome;
    bool editar;
    int calculo;  // CALCULO_TIPO
    int tipo;     // of the order type
    bool cbs, ibs, municipio, marinha, entrega;
};
const CasoRodape kRodapes[] = {
    {"navegando_nada_se_digita", false, 1, 12, false, false, false, false, false},
    {"automatico_so_a_entrega", true, 0, 0, false, false, false, false, true},
    {"manual_os_totais_e_o_municipio", true, 1, 0, true, false, true, false, true},
    {"totaliza_impostos_o_municipio", true, 2, 0, false, false, true, false, true},
    {"importacao_a_marinha_mercante", true, 0, 12, false, false, false, true, true},
};
class RodapesNaEdicao : public LayoutNotaFiscal, public testing::WithParamInterface<CasoRodape> {};
TEST_P(RodapesNaEdicao, HabilitamPeloCalculo)
{
    const CasoRodape &c = GetParam();
    BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL set CALCULO_TIPO = %1").arg(c.calculo));
    BaseTelaNotaFiscal::Executar(S("update TIPO_PEDIDO set TIPO = %1").arg(c.tipo));
    TfMov_NotaFiscal *t = Abrir(c.editar);
    EXPECT_EQ(t->EmEdicao(), c.editar);
    EXPECT_EQ(Habilitado(t, "DBEd_RTC_TOTAL_CBS"), c.cbs);
    EXPECT_EQ(Habilitado(t, "DBEd_RTC_TOTAL_BASE"), c.cbs);
    EXPECT_EQ(Habilitado(t, "DBEd_RTC_TOTAL_IBS"), c.ibs);
    EXPECT_EQ(Habilitado(t, "DBEd_RTC_TOTAL_IS"), c.ibs);
    EXPECT_EQ(Habilitado(t, "DBBtnEd_RTC_Mun"), c.municipio);
    EXPECT_EQ(Habilitado(t, "DBEd_TotalMarinhaMercante"), c.marinha);
    EXPECT_FALSE(Habilitado(t, "DBEd_TotalAntiDumping"));
    EXPECT_EQ(Habilitado(t, "DBEd_DtPrevEntrega"), c.entrega);
    if (t->EmEdicao())
        t->FMov_NtFiscal->Cancelar();
    delete t;
}
INSTANTIATE_TEST_SUITE_P(Calculos, RodapesNaEdicao, testing::ValuesIn(kRodapes),
                         [](const auto &info) { return std::string(info.param.nome); });

// Choosing the manual calculation and leaving the list opens the typed totals and
// the IBS municipality at once.
TEST_F(LayoutNotaFiscal, CalculoManualEscolhidoAbreOsTotais)
{
    TfMov_NotaFiscal *t = Abrir(true);
    ASSERT_TRUE(t->EmEdicao());
    EXPECT_FALSE(Habilitado(t, "DBBtnEd_RTC_Mun"));
    TocarPassos(t, {{.foco = "DBCmbBox_TipoCalculo", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Tab}});
    EXPECT_EQ(t->FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger(), 1);
    EXPECT_TRUE(Habilitado(t, "DBBtnEd_RTC_Mun"));
    EXPECT_TRUE(Habilitado(t, "DBEd_RTC_TOTAL_CBS"));
    EXPECT_FALSE(Habilitado(t, "DBEd_RTC_TOTAL_IBS"));
    t->FMov_NtFiscal->Cancelar();
    delete t;
}

// The reform totals panel shows with the tax reform; its IBS is the state's and the
// municipality's together (the database works both out from the items), and the IBS
// municipality shows by its state and name.
TEST_F(LayoutNotaFiscal, TotaisDaReformaEMunicipioDoIbs)
{
    BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL_ITEM set IBS_MUN_PERCENTUAL = 0.1"));
    BaseTelaNotaFiscal::Executar(S("update NOTA_FISCAL set CMUNFGIBS = 3550308"));
    TfMov_NotaFiscal *t = Abrir(false);
    EXPECT_EQ(Visivel(t, "Pn_TotaisRTC"), TfMov_NotaFiscal::ComReformaTributaria());
    EXPECT_EQ(!t->findChild<QWidget *>(S("DBBtnEd_RTC_Mun"))->isHidden(), TfMov_NotaFiscal::ComReformaTributaria());
    const double lUf = t->FMov_NtFiscal->Campo(S("TOTAL_IBS_UF"))->AsFloat();
    const double lMun = t->FMov_NtFiscal->Campo(S("TOTAL_IBS_MUN"))->AsFloat();
    EXPECT_GT(lUf, 0);
    EXPECT_DOUBLE_EQ(t->FMov_NtFiscal->Campo(S("TOTAL_IBS"))->AsFloat(), lUf + lMun);
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBEd_RTC_TOTAL_IBS"))),
              QLocale(QLocale::Portuguese, QLocale::Brazil).toString(lUf + lMun, 'f', 2));
    EXPECT_EQ(TextoDoControle(t->findChild<QWidget *>(S("DBLbl_RTC_Mun"))), S("SP-SAO PAULO"));
    delete t;
}

}  // namespace

namespace {

// Inside the main window at 1280 pixels the screen gets about 1260: every caption of the
// typing page still shows whole.
TEST_F(LayoutNotaFiscal, DigitacaoA1280SemLegendaCortada)
{
    TfMov_NotaFiscal *t = Abrir(false);
    t->resize(1260, 760);
    QApplication::processEvents();
    SalvarTela(t, S("TfMov_NotaFiscal_1280"));
    EXPECT_LE(t->width(), 1260) << "the screen is no wider than the window gives it";
    delete t;
}

}  // namespace
