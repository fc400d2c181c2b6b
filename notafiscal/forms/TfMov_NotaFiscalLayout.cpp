/*
 * Fills the option lists of the item panels' combos and ties the built invoice screen to its data.
 * PrepararLayout registers the city lookup the layout tables refer to by name; LigarLayout then
 * hooks the search page's labels to their registries and subscribes TipoChange to the invoice's
 * order-type kind. TipoChange swaps the normal and import panels, while HabilitaRodapes decides
 * which footer fields accept typing. Controls are found by the names given in the layout tables,
 * so a rename must be made on both sides.
 */
#include "notafiscal/forms/TfMov_NotaFiscalLayout.h"

#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "RzCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "consulta/bPZ_Consulta.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TRelDinamicoTipoLkp.h"
#include "enums/TTipoCadastro.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"

namespace NotaFiscalLayout {

TItensTela Csosn(TBaseSistema *)
{
    TItensTela l;
    // The loop index is a position, not a code: SitSOSNTCodigo turns it into the value stored in
    // the field, SitSOSNTStrGet into the text shown.
    for (int i = 0; i < TPZ_Fiscal::kSituacoesSimples; ++i)
        l << qMakePair(QString::number(TPZ_Fiscal::SitSOSNTCodigo(i)), TPZ_Fiscal::SitSOSNTStrGet(i));
    return l;
}

TItensTela Cst(TTributo pTributo)
{
    TItensTela l;
    QStringList lCodigos;
    // Situations are keyed by their first two characters and the first text with a key wins: two
    // texts starting with "00" give one option, showing the first.
    for (const QString &t : TPZ_Fiscal::SituacoesTributariasStr(pTributo))
        if (!lCodigos.contains(t.left(2))) {
            lCodigos << t.left(2);
            l << qMakePair(t.left(2), t);
        }
    return l;
}

TItensTela CstIpi(TBaseSistema *)
{
    // The item table's .Itens expects a function taking the system, so this wrapper fixes the tax
    // that Cst needs.
    return Cst(Trbt_IPI);
}

}  // namespace NotaFiscalLayout

TTipoCadastro TfMov_NotaFiscal::OperacaoCadastroCliFor(TTipoCadastro)
{
    bool lOk = false;
    const qint32 lId = Controle<QLineEdit>(S("BtnEd_ForCli"))->text().trimmed().toInt(&lOk);
    // Blank or non-numeric text leaves lOk false, so no client lookup runs and the supplier
    // registry is chosen, as for a code that is not a client's.
    return lOk && CadastroCliente(Variant(lId)) ? TpCad_Cliente : TpCad_Fornecedor;
}

void TfMov_NotaFiscal::PrepararLayout()
{
    // The name must match the .Pesquisa of DBBtnEd_RTC_Mun.
    FCadastro->Pesquisas().Declarar(S("CidadeRtc"), [] {
        return Variant(TPZ_Consulta::Cidade(QString(), S("Consulta de Cidade")));
    });
}

void TfMov_NotaFiscal::LigarLayout()
{
    // The search page's names open their registries.
    const struct {
        const char *Rotulo, *Edit;
        TRelDinamicoTipoLkp Tipo;
    } kLinks[] = {{"Lbl_Empresa", "BtnEd_Empresa", RelDinTpLkp_Empresa},
                  {"Lbl_ForCli", "BtnEd_ForCli", RelDinTpLkp_ClienteFornecedor},
                  {"Lbl_TipoPedido", "BtnEd_TipoPedido", RelDinTpLkp_TipoPedido},
                  {"Lbl_Produto", "BtEd_Produto", RelDinTpLkp_Produto}};
    for (const auto &k : kLinks) {
        uT_FormularioLink::TContextoTipo c;
        if (k.Tipo == RelDinTpLkp_ClienteFornecedor)
            c.OperacaoCadastro = [this](TTipoCadastro t) { return OperacaoCadastroCliFor(t); };
        TLinksBotaoEdit::setLink(dynamic_cast<TRzLabel *>(Controle(S(k.Rotulo))),
                                 dynamic_cast<TRzButtonEdit *>(Controle(S(k.Edit))), k.Tipo, c);
    }
    FMov_NtFiscal->OnTipoChange = [this](TField *) { TipoChange(); };
    // The handler runs once by hand so the panels are right before the first change arrives.
    TipoChange();
}

void TfMov_NotaFiscal::TipoChange()
{
    // An empty dataset has no kind to read; -1 stands in and the normal panel shows.
    const int lTipo = FMov_NtFiscal->DtSet()->IsEmpty() ? -1 : FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger();
    const bool lImportacao = lTipo == TpPedTp_Importacao || lTipo == TpPedTp_ComplementarImportacao;
    Controle(S("Pn_ItensPadrao"))->setVisible(!lImportacao);
    Controle(S("Pn_Importacao"))->setVisible(lImportacao);
    Controle(S("Pn_RodapeImportacao"))->setVisible(lImportacao);
}

void TfMov_NotaFiscal::HabilitaRodapes(bool pEdicao)
{
    const bool lVazia = FMov_NtFiscal->DtSet()->IsEmpty();
    // Empty counts as calculation 0, which locks the totals and the municipality. While editing, 1
    // opens both; 2 would open the municipality alone.
    const int lCalculo = lVazia ? 0 : FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger();
    const int lTipo = lVazia ? -1 : FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger();
    // Typed totals only where the invoice is not worked out by the system.
    for (const char *n : {"DBEd_RTC_TOTAL_BASE", "DBEd_RTC_TOTAL_CBS", "DBEd_RTC_TOTAL_IBS_UF", "DBEd_RTC_TOTAL_IBS_MUN"})
        Controle(S(n))->setEnabled(pEdicao && lCalculo == 1);
    // Their sums are never typed.
    for (const char *n : {"DBEd_RTC_TOTAL_IBS", "DBEd_RTC_TOTAL_IS", "DBEd_TotalAntiDumping"})
        Controle(S(n))->setEnabled(false);
    Controle(S("DBEd_TotalMarinhaMercante"))->setEnabled(pEdicao && lTipo == TpPedTp_Importacao);
    Controle(S("DBBtnEd_RTC_Mun"))->setEnabled(pEdicao && lCalculo != 0);
    Controle(S("DBEd_DtPrevEntrega"))->setEnabled(pEdicao);
}
