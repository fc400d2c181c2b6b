/*
 * Shows the invoice totals of kControles in a modal dialog and decides which of them take typing.
 * One table drives both steps: the screen builder turns its rows into pages, groups and edits, and
 * SetDados walks the same rows again to enable each edit by its Tag. ShowMaisInfo is the way in,
 * and it runs SetDados before the dialog is shown because the constructor leaves the pages empty.
 * The edits are bound to the invoice object itself, so the dialog holds no copy of the values.
 */
#include "notafiscal/forms/TfMov_NotaFiscalOutrasInformacoes.h"

#include <QApplication>
#include <QVBoxLayout>
#include <memory>

#include "ComCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// When an edit takes typing (its row's Tag): in manual calculation, whenever
// the calculation kind is not automatic nor totals-only, whenever the invoice
// is in edit, or never.
enum TRegra { Nunca = 0, Manual = 1, NaoAutomatico = 2, Sempre = 3 };

// A row's Pagina names the page or group that holds it, and each container stands above the rows
// that name it. Tag holds a TRegra value and counts only for rows with a Campo. A new total needs
// just a row here: SetDados builds it and applies its rule without other changes.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSheet1", .Caption = "ICMS / Outros", .Tipo = TTipoControle::Pagina},
    {.Nome = "TbSht_RTC", .Caption = "Reforma Tributária", .Tipo = TTipoControle::Pagina},
    {.Nome = "GrpBx_Partilha", .Caption = "Partilha de ICMS", .Tipo = TTipoControle::Grupo, .Pagina = "TabSheet1"},
    {.Nome = "DBEd_TOTAL_PICMS_CP", .Caption = "Vl. ICMS Combate à pobreza do destino", .Campo = "TOTAL_PICMS_CP",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_UF_DEST", .Caption = "Vl. ICMS Interestadual para a UF de destino",
     .Campo = "TOTAL_PICMS_UF_DEST", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_UF_REMT", .Caption = "Vl. ICMS Interestadual para a UF do remetente",
     .Campo = "TOTAL_PICMS_UF_REMT", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_ICMS_DIF", .Caption = "Vl. ICMS diferença", .Campo = "TOTAL_PICMS_ICMS_DIF",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_ICMS_PAR_DEST", .Caption = "Vl. ICMS Partilha do destino",
     .Campo = "TOTAL_PICMS_ICMS_PAR_DEST", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_ICMS_PAR_REMT", .Caption = "Vl. ICMS Partilha do remetente",
     .Campo = "TOTAL_PICMS_ICMS_PAR_REMT", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_BC_ICMS_REMT", .Caption = "Base Cálculo ICMS Remetente",
     .Campo = "TOTAL_PICMS_BC_ICMS_REMT", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "DBEd_TOTAL_PICMS_BC_ICMS_DEST", .Caption = "Base Cálculo ICMS do Destino",
     .Campo = "TOTAL_PICMS_BC_ICMS_DEST", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Partilha"},
    {.Nome = "GrpBx_Monofasico", .Caption = "Icms Monofásico", .Tipo = TTipoControle::Grupo, .Pagina = "TabSheet1"},
    {.Nome = "DBEd_TOTAL_qBCMonoRet", .Caption = "Valor total da quantidade tributada do ICMS monofásico ",
     .Campo = "qBCMonoRet", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Monofasico",
     .Decimais = 4},
    {.Nome = "DBEd_TOTAL_vICMSMonoRet", .Caption = "Valor total do ICMS monofásico retido anteriormente",
     .Campo = "vICMSMonoRet", .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual,
     .Pagina = "GrpBx_Monofasico"},
    {.Nome = "GrpBx_Retido", .Caption = "Ret.", .Tipo = TTipoControle::Grupo, .Pagina = "TabSheet1"},
    {.Nome = "DBEd_IcmsStRetAntBase", .Caption = "Base ST R. Ant.", .Campo = "TOTAL_SUBS_TRIB_RET_ANT_BASE",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Sempre, .Pagina = "GrpBx_Retido"},
    {.Nome = "DBEd_IcmsStRetAntValor", .Caption = "Valor ST R. Ant.", .Campo = "TOTAL_SUBS_TRIB_RET_ANT_VALOR",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Sempre, .Pagina = "GrpBx_Retido"},
    {.Nome = "DBEd_TotalFCPSTRetBase", .Caption = "Bc FCP ST Ret.", .Campo = "TOTAL_FCP_ST_RET_BASE",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = NaoAutomatico, .Pagina = "GrpBx_Retido"},
    {.Nome = "DBEd_TotalFCPSTRetValor", .Caption = "Vl FCP ST Ret.", .Campo = "TOTAL_FCP_ST_RET_VALOR",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = NaoAutomatico, .Pagina = "GrpBx_Retido"},
    {.Nome = "GrpBx_OutrosTotais", .Caption = "Outros Totais", .Tipo = TTipoControle::Grupo, .Pagina = "TabSheet1"},
    {.Nome = "DBEd_TtServico", .Caption = "Total dos serviços", .Campo = "TOTAL_SERVICO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 14, .Tag = Nunca, .Pagina = "GrpBx_OutrosTotais"},
    {.Nome = "DBEd_TtISS", .Caption = "Vl. ISS", .Campo = "TOTAL_ISS_VALOR", .Tipo = TTipoControle::Moeda, .Tamanho = 14,
     .Tag = Nunca, .Pagina = "GrpBx_OutrosTotais"},
    {.Nome = "DBEd_TotalDesonerado", .Caption = "Total Icms Desonerado", .Campo = "TOTAL_ICMS_DESONERADO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_OutrosTotais"},
    {.Nome = "DBEd_TotalIPIDevol", .Caption = "IPI Devol.", .Campo = "TOTAL_IPI_DEVOL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 14, .Tag = NaoAutomatico, .Pagina = "GrpBx_OutrosTotais"},
    {.Nome = "DBEd_TotalIcmsSN", .Caption = "ICMS SN Crédito", .Campo = "TOTAL_ICMS_SN_VALOR",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = NaoAutomatico, .Pagina = "GrpBx_OutrosTotais"},
    {.Nome = "GrpBx_Diferimento", .Caption = "Totais de Diferimento", .Tipo = TTipoControle::Grupo,
     .Pagina = "TbSht_RTC"},
    {.Nome = "DBEd_RTC_TOTAL_CBS_DIF", .Caption = "CBS", .Campo = "TOTAL_CBS_DIF", .Tipo = TTipoControle::Moeda,
     .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Diferimento"},
    {.Nome = "DBEd_RTC_TOTAL_IBS_UF_DIF", .Caption = "IBS UF", .Campo = "TOTAL_IBS_UF_DIF", .Tipo = TTipoControle::Moeda,
     .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Diferimento"},
    {.Nome = "DBEd_RTC_TOTAL_IBS_MUN_DIF", .Caption = "IBS Mun", .Campo = "TOTAL_IBS_MUN_DIF",
     .Tipo = TTipoControle::Moeda, .Tamanho = 14, .Tag = Manual, .Pagina = "GrpBx_Diferimento"},
};

}  // namespace

// Blocks until the operator closes the dialog. The dialog gets no owner, so the unique_ptr is the
// only one to free it.
void TMov_NotaFiscalOutrasInformacoes::ShowMaisInfo(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo)
{
    // Freed on return, also when the dialog raises.
    std::unique_ptr<TfMov_NotaFiscalOutrasInformacoes> f(
        TComponent::Create<TfMov_NotaFiscalOutrasInformacoes>(nullptr));
    // Has to come before ShowModal, since the controls are built in this call.
    f->SetDados(pNtFiscal, pEdicao, pFiscalCalculo);
    f->ShowModal();
}

// Passes only names, caption and minimum size to the frame. Until SetDados has run there is no
// builder, and Controle answers nullptr for any name.
TfMov_NotaFiscalOutrasInformacoes::TfMov_NotaFiscalOutrasInformacoes(TComponent *aOwner)
    : TfOtr_OutrasInfoNota(aOwner, QStringLiteral("fMov_NotaFiscalOutrasInformacoes"),
                           QStringLiteral("Outras informações - [ESC] para concluir"), QStringLiteral("RzPageControl1"), 640, 616)
{
}

// Takes the tax-reform switch from the system settings; the longer overload lets a caller give it
// directly.
void TfMov_NotaFiscalOutrasInformacoes::SetDados(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo)
{
    SetDados(pNtFiscal, pEdicao, pFiscalCalculo, TPZ_Geral::isEnabledRtc());
}

// Works in two parts. The first call builds the controls and binds them to the invoice; each call,
// the first included, sets the enabling, the reform page and the current page again. It may
// therefore be called again when the edit mode or the calculation kind changes.
void TfMov_NotaFiscalOutrasInformacoes::SetDados(TMov_NotaFiscal *pNtFiscal, bool pEdicao, int pFiscalCalculo,
                                                 bool pReforma)
{
    FNotaFiscal = pNtFiscal;
    // An empty CALCULO_TIPO counts as neither automatic nor totals-only.
    TField *lCalculo = FNotaFiscal->Campo(QStringLiteral("CALCULO_TIPO"));
    // Kinds 0 and 2 give true and 1 gives false. The null test comes first so that an empty field
    // is not judged by the number AsInteger returns for it. This reads the record, while the
    // Manual rule below reads the pFiscalCalculo argument.
    const bool lAutomaticoOuTotaliza = !lCalculo->IsNull() && (lCalculo->AsInteger() == 0 || lCalculo->AsInteger() == 2);
    // The builder doubles as the mark that the screen exists: a second build would add every page
    // and edit twice.
    if (!FConstrutor) {
        // The base class's destructor deletes it.
        FConstrutor = new TConstrutorTela(this, kControles);
        // The page control and the data source are handed over before Montar, which creates the
        // controls from them and from the table.
        FConstrutor->Paginas(FPaginas, TPapelConteiner::Consulta);
        FConstrutor->Fonte(QString(), FNotaFiscal);
        FConstrutor->Montar();
        TPZ_Interface::FinalizarLotesDataSource();
        // Every row at its own height: the rows are known only now.
        setMinimumSize(minimumSize().expandedTo(sizeHint()));
    }
    // Pages and groups have an empty Campo and are passed over, so a group is never disabled as a
    // whole and each edit keeps its own rule.
    for (const TControleTela &c : kControles) {
        if (!*c.Campo)
            continue;
        // Starts closed: Nunca, or a Tag without a case below, leaves the edit disabled even while
        // the invoice is in edit.
        bool lPermite = false;
        switch (c.Tag) {
        // With the invoice in edit, kind 1 in both the argument and the record opens Manual,
        // NaoAutomatico and Sempre rows. Kind 0 or 2 opens only the Sempre rows. An empty
        // CALCULO_TIPO with argument 0 opens NaoAutomatico and Sempre but not Manual. Out of edit
        // nothing opens.
        case Manual: lPermite = pEdicao && pFiscalCalculo == 1; break;
        case NaoAutomatico: lPermite = pEdicao && !lAutomaticoOuTotaliza; break;
        case Sempre: lPermite = pEdicao; break;
        default: break;
        }
        // The result is used without a null test, which relies on Montar having built a control
        // for every row that has a Campo.
        Controle(QLatin1String(c.Nome))->setEnabled(lPermite);
    }
    // The tab is found through its widget, not by a fixed number, so reordering the pages in the
    // table does not hide the wrong one. Hiding it leaves its edits built and bound.
    FPaginas->setTabVisible(FPaginas->indexOf(Controle(QStringLiteral("TbSht_RTC"))), pReforma);
    // Done after the visibility change, so each call ends on the first page whatever was selected
    // before.
    FPaginas->setCurrentIndex(0);
}
