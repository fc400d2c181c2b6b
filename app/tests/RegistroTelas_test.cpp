#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include <iostream>

#include "EntrarNoLogin.h"
#include "NovaPasta.h"
#include "RespostasDialogos.h"
#include "TRegistroFormularios.h"
#include "ZelnarPrograma.h"
#include "principal/uTOtr_MainControllerMenu.h"
#include "uT_ModulosSistema.h"
#include "enums/TTipoModulo.h"

// Every screen the start path registers, held against the main menu and the
// module table: a registered name is a real class of that name, and a
// registered screen can be reached (a menu entry opens it and a module guards
// it), unless the program itself opens it, outside any guard (the report
// previews, among the module exceptions). What the tables name and nobody registered yet is listed, not failed:
// those entries stay disabled until their screens are built.

namespace {

// Pickers other screens open by class name: the party picker, the street look-up of the
// postal-code fields, the tax burden of a product's classification.
const QStringList kSeletores{QStringLiteral("TfCad_Cadastro"), QStringLiteral("TfCns_CEP"),
                             QStringLiteral("TfOtr_Consulta_Class_Fiscal_Ipi_Uf"), QStringLiteral("TfCns_IBSUF"),
                             QStringLiteral("TfCns_IBSMun"),
                             // The default-printer dialog the main window opens modally from its own menu row.
                             QStringLiteral("TfCfg_ImpressoraPadraoModal"),
                             // The benefit codes and purchase values of the product's fiscal frame.
                             QStringLiteral("TfCad_CodigoBeneficioSimples"), QStringLiteral("TfOtr_ProdutoFiscalCompra"),
                             // The NCM completion the NF-e emission opens for an invoice, and the
                             // contingency dialog its service check opens.
                             QStringLiteral("TfCad_ProdutoValidacao"), QStringLiteral("TfOtr_NotaFiscalNFEContigencia"),
                             // The purchase return and the online inventory the invoice screen opens by class name.
                             QStringLiteral("TfImp_NotaFiscalCompraDevolucao"), QStringLiteral("TfOtr_InventarioOnline"),
                             // The NFC-e cancellation by substitution, opened from an invoice's "Mais Opções"
                             // (its permission module guards it).
                             QStringLiteral("TfOtr_NotaFiscalCancelarSubs"),
                             // "Meu Sistema" of the dashboard window, which opens it itself; its page
                             // checks the right to the general sales report.
                             QStringLiteral("TfOtr_Dashboard"),
                             // The layout transfer: opened by name after the administrator check.
                             QStringLiteral("TfOtr_TransfereLayoutDinamico"),
                             QStringLiteral("TfOtr_TransfereRelatorioDinamico"),
                             // The billing screen the invoice-to-receivables road opens, and the
                             // payable's instalments the supplier NF-e import opens.
                             QStringLiteral("TfOtr_MovimentoFatura"), QStringLiteral("TfOtr_GeraDuplicata"),
                             // The item detail forms the invoice screen opens for its current item.
                             QStringLiteral("TfMov_NotaFiscalItemArmamentos"),
                             QStringLiteral("TfMov_NotaFiscalItemVeiculosNovos"),
                             QStringLiteral("TfMov_NotaFiscalItemCombustiveis"),
                             QStringLiteral("TfMov_NotaFiscalItemPapelImune"),
                             QStringLiteral("TfMov_NotaFiscalItemMedicamento"),
                             QStringLiteral("TfMov_NotaFiscalItemRastreio"),
                             QStringLiteral("TfMov_NotaFiscalItemExportacao"),
                             // The gift list a gift promotion of an order opens.
                             QStringLiteral("TfMov_VendaPedidoItemBrinde"),
                             // The unit dialogs the NF-e import opens for an item's foreign unit.
                             QStringLiteral("TfCad_ProdutoConversao"), QStringLiteral("TfCad_UnidadeSemelhante"),
                             // The fiscal data the NF-e import completes for a product it creates.
                             QStringLiteral("TfCad_ProdutoFiscalSimples"),
                             // The sale locks' windows and the stock dialog of a quote becoming a sale.
                             QStringLiteral("TfOtr_TravaMinimoVenda"), QStringLiteral("TFOtr_TravaMinimoVendaList"),
                             QStringLiteral("TfOtr_TravaMaximoVenda"), QStringLiteral("TfOtr_ValidaPermissaoSemEstoque"),
                             QStringLiteral("TfOtr_CadastroProdutoListaDesejo"),
                             QStringLiteral("TFOtr_cadProdListaDesejoList"), QStringLiteral("TfOtr_OrcamentoToVendaAcoes"),
                             // The justification an order's cancellation at the point of sale asks for.
                             QStringLiteral("TfCad_PDVJustificativaCancelamento"),
                             // The boleto instruction list the alert centre opens by name.
                             QStringLiteral("TfSel_ContaBoletoInstrucao")};

bool Nomeia(const QStringList &pLista, const QString &pNome)
{
    return pLista.contains(pNome, Qt::CaseInsensitive);
}

QStringList ClassesDoMenu()
{
    QStringList l;
    for (const uTOtr_MainController::TLinhaMenu &m : uTOtr_MainController::TabelaMenu())
        if (m.Classe)
            l << QString::fromLatin1(m.Classe);
    // The screens the module bar's own buttons open (the theme by user) are reached as entries are.
    l << QStringLiteral("TfCfg_CoresSistema");
    return l;
}

QStringList TelasDosModulos()
{
    QStringList l;
    for (const TSysModulo &m : ModulosSistema())
        if (m.TIPO == TpMdl_AcessoTela && m.Modulo().startsWith(QLatin1String("Tf"), Qt::CaseInsensitive))
            l << m.Modulo();
    return l;
}

// The class a registered name builds, as its meta-object and its dynamic type say.
struct TClasseCriada {
    QString Meta;
    QString Tipo;
};

TClasseCriada Criar(const TFormClass &pClasse)
{
    TForm *lForm = pClasse.Criar(nullptr);
    TClasseCriada c{QString::fromLatin1(lForm->metaObject()->className()).section(QStringLiteral("::"), -1),
                    lForm->ClassName()};
    delete lForm;
    return c;
}

}  // namespace

TEST(RegistroTelas, CadaTelaRegistradaEhSuaClasseEstaNoMenuENosModulos)
{
    QTemporaryDir lPasta;
    RespostasDialogos lDialogos({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
    QStringList lRegistradas;
    QHash<QString, TClasseCriada> lCriadas;
    testing::internal::CaptureStdout();
    const int lSaida = ZelnarPrograma::Executar(NovaPasta(lPasta), [&] {
        lRegistradas = TRegistroFormularios::Nomes();
        // Built on the database of the start path, with the operator in, as a menu opens them.
        for (const QString &n : lRegistradas)
            lCriadas.insert(n, Criar(*TRegistroFormularios::Procurar(n)));
    });
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(lSaida, 0);
    ASSERT_FALSE(lRegistradas.isEmpty());

    const QStringList lMenu = ClassesDoMenu();
    const QStringList lModulos = TelasDosModulos();
    for (const QString &n : lRegistradas) {
        EXPECT_EQ(lCriadas.value(n).Meta, n) << "meta-object of " << n.toStdString();
        EXPECT_EQ(lCriadas.value(n).Tipo, n) << "class built for " << n.toStdString();
        // The previews among the module exceptions, and the pickers other screens open by
        // class name (the party picker of the XML import, the product's tax-burden table and IBS dialogs), have
        // neither menu entry nor module.
        if (Nomeia(ModulosExcecoes(), n) || Nomeia(kSeletores, n))
            continue;
        EXPECT_TRUE(Nomeia(lMenu, n)) << n.toStdString() << " is registered but no menu entry opens it";
        EXPECT_TRUE(Nomeia(lModulos, n)) << n.toStdString() << " is registered but no module guards it";
    }

    // The report: what the tables name that is not built yet.
    QStringList lMenuSemTela, lModulosSemTela;
    for (const QString &c : lMenu)
        if (!Nomeia(lRegistradas, c))
            lMenuSemTela << c;
    for (const QString &m : lModulos)
        if (!Nomeia(lRegistradas, m))
            lModulosSemTela << m;
    QStringList lMenuSemModulo, lGrafiaDiferente;
    for (const QString &c : lMenu)
        if (!Nomeia(lModulos, c))
            lMenuSemModulo << c;
        else if (!lModulos.contains(c))
            lGrafiaDiferente << c;
    const auto Linha = [](const char *pTitulo, const QStringList &pNomes) {
        std::cout << pTitulo << " (" << pNomes.size() << "): " << pNomes.join(QStringLiteral(", ")).toStdString() << '\n';
    };
    Linha("registered screens", lRegistradas);
    Linha("menu entries without a screen yet", lMenuSemTela);
    Linha("screen modules without a screen yet", lModulosSemTela);
    Linha("menu entries without a module (refused when they open)", lMenuSemModulo);
    // Found all the same (class names compare without case), but a screen's class takes one spelling.
    Linha("menu entries spelt otherwise in the module table", lGrafiaDiferente);
}
