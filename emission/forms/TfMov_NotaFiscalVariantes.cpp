/*
 * Narrows the invoice screen to a single document model, driven by one constant row of settings.
 * The three classes at the end only pick a row and set a name; the shared base applies the
 * captions and the fixed search model in its constructor and hides buttons and tabs at each show.
 * Novo, Editar and LimparPesquisa run the inherited action first and then restore the variant's
 * restrictions. The row is held by reference, so it must outlive the form, as these constants do.
 */
#include "emission/forms/TfMov_NotaFiscalVariantes.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "notafiscal/uT_NotaFiscal.h"

namespace {

// Read by position: number caption "CCF", search combo entry 3, model combo left enabled at
// construction, model given to new invoices, service and NFE tabs hidden, no reprint button.
constexpr TVarianteNotaFiscal kECFMod2D{"Digitação de ECF mod. 2D", "CCF", 3, false, NFMod_Cupom_Fiscal, true, false};
constexpr TVarianteNotaFiscal kCupomFiscalMod59{"Digitação de Cupom Fiscal Eletrônico Mod. 59", "CCF", 2, true,
                                                NFMod_Cupom_Fiscal_Eletronico, false, true};
// The null caption leaves the number's label untouched. The 1 is a position in CmbBox_ModeloNota,
// so reordering that combo's entries would change what this screen searches.
constexpr TVarianteNotaFiscal kConsumidorMod65{"Consulta de Nota fiscal de Consumidor Final", nullptr, 1, true,
                                               NFMod_Nota_Fiscal_Eletronica_Consumidor_Final, false, true};

// The fiscal events of an NF-e, which no consumer document has.
constexpr const char *kItensOcultos[] = {"CartadeCorreo1",    "Cancelamento1",       "CancelamentoporSubstituio1",
                                         "EventodeEntrega1", "InsucessonaEntrega1", "ManifestaodoDestinatrio1"};
constexpr const char *kBotoesOcultos[] = {"Btn_Novo",        "Btn_Editar", "Btn_Excluir",         "Btn_Gravar",
                                          "Btn_Cancelar",    "Btn_Imprimir", "RzMenuButton1",     "Btn_ImprimirNFE",
                                          "Btn_GNRE",        "Btn_PreVisualizarDanfe", "MnBtn_Opcoes"};
// Hidden in every variant; the service and NFE tabs are left out because they depend on
// SemServicosENfe.
constexpr const char *kAbasOcultas[] = {"TbSht_Importacao", "TbSht_Endereco", "TabSht_CCe", "TbSht_OutrasInformacoes",
                                        "TabSht_Pagamentos", "TabSht_EntrAntTrib"};

}  // namespace

TfMov_NotaFiscalVariante::TfMov_NotaFiscalVariante(TComponent *AOwner, const TVarianteNotaFiscal &pVariante)
    : TfMov_NotaFiscal(AOwner), FVariante(pVariante)
{
    SetCaption(S(FVariante.Caption));
    if (QWidget *g = Controle(S("GrpBox_CupomFiscal")))
        g->setVisible(true);
    for (const char *n : kItensOcultos)
        if (TMenuItem *m = FConstrutor.ItemMenu(S(n)))
            m->SetVisible(false);
    if (FVariante.RotuloNota)
        if (QWidget *e = Controle(S("DBEd_NroNota")))
            for (QLabel *l : e->parentWidget()->findChildren<QLabel *>())
                if (l->buddy() == e || l->text() == S("Nº Nota"))
                    l->setText(S(FVariante.RotuloNota));
    SelecionarModelo();
    if (FVariante.ModeloDesabilitado)
        if (QWidget *c = Controle(S("DBCmbBox_DocFical")))
            c->setEnabled(false);
    if (TButton *b = Botao(S("Btn_ReimprimirMod59")))
        b->setVisible(FVariante.Reimpressao);
}

void TfMov_NotaFiscalVariante::SelecionarModelo()
{
    if (auto *c = Controle<QComboBox>(S("CmbBox_ModeloNota"))) {
        // The index is set and the combo locked together, so the operator cannot search another
        // model from this screen.
        c->setCurrentIndex(FVariante.FiltroModelo);
        c->setEnabled(false);
    }
}

void TfMov_NotaFiscalVariante::DoShow()
{
    // The inherited show goes first, so that the hiding has the last word on what is visible.
    TfMov_NotaFiscal::DoShow();
    DesabilitarTabSheets();
}

void TfMov_NotaFiscalVariante::DesabilitarTabSheets()
{
    for (const char *n : kBotoesOcultos)
        if (QWidget *w = Controle(S(n)))
            w->setVisible(false);
    // The same five edit buttons are also hidden through their members, so this does not depend on
    // the lookup by name finding them.
    for (TButton *b : {Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar})
        if (b)
            b->setVisible(false);
    auto *lAbas = Controle<QTabWidget>(S("PgCtrl_TabSht_Principal"));
    if (!lAbas)
        return;
    const auto Ocultar = [lAbas, this](const char *n) {
        // indexOf gives -1 for a widget that is not a page of this control, and such a name is
        // skipped. Hiding a tab keeps its index, so the other pages do not shift.
        if (QWidget *w = Controle(S(n)); w && lAbas->indexOf(w) >= 0)
            lAbas->setTabVisible(lAbas->indexOf(w), false);
    };
    for (const char *n : kAbasOcultas)
        Ocultar(n);
    if (FVariante.SemServicosENfe) {
        Ocultar("TbSht_Servico");
        Ocultar("TabSht_NFE");
    }
}

void TfMov_NotaFiscalVariante::Novo()
{
    TfMov_NotaFiscal::Novo();
    // The model is written only if the inherited Novo really left the screen in edit mode.
    if (EmEdicao())
        FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->SetAsInteger(FVariante.Modelo);
    // Done whatever ModeloDesabilitado says: the ECF screen starts with this combo enabled and
    // loses it at the first Novo or Editar.
    if (QWidget *c = Controle(S("DBCmbBox_DocFical")))
        c->setEnabled(false);
}

void TfMov_NotaFiscalVariante::Editar()
{
    TfMov_NotaFiscal::Editar();
    if (QWidget *c = Controle(S("DBCmbBox_DocFical")))
        c->setEnabled(false);
}

void TfMov_NotaFiscalVariante::LimparPesquisa()
{
    TfMov_NotaFiscal::LimparPesquisa();
    // Puts the fixed model back in case the inherited clearing has reset the combo.
    SelecionarModelo();
}

TfMov_NotaFiscalECFMod2D::TfMov_NotaFiscalECFMod2D(TComponent *AOwner) : TfMov_NotaFiscalVariante(AOwner, kECFMod2D)
{
    SetName(S("fMov_NotaFiscalECFMod2D"));
}

TfMov_NotaFiscalCupomFiscalMod59::TfMov_NotaFiscalCupomFiscalMod59(TComponent *AOwner)
    : TfMov_NotaFiscalVariante(AOwner, kCupomFiscalMod59)
{
    SetName(S("fMov_NotaFiscalCupomFiscalMod59"));
}

TfMov_NotaFiscalConsumidorMod65::TfMov_NotaFiscalConsumidorMod65(TComponent *AOwner)
    : TfMov_NotaFiscalVariante(AOwner, kConsumidorMod65)
{
    SetName(S("fMov_NotaFiscalConsumidorMod65"));
}
