// The invoice screen's item and invoice details: the item's specific detail by
// kind, its tracking batches and other information, and the invoice's other
// information of the footer.
#include <memory>

#include "Auxiliares.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "bPZ_Mensagem.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "Menus.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalAbas.h"
#include "notafiscal/forms/TfMov_NotaFiscalAtualizaItens.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemCombustiveis.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemExportacao.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemMedicamento.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemOutrasInfo.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemPapelImune.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"
#include "notafiscal/forms/TfMov_NotaFiscalOutrasInformacoes.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// Shown modally and freed when it closes, also when it raises.
template <class TForm, class TEntidade>
void Abrir(TEntidade *pDetalhe, qint32 pNotaFiscalID = -1)
{
    // Created without an owner, so this pointer alone frees the form.
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(nullptr, pDetalhe));
    // Decided at compile time: a form that has SetNotaFiscalID receives the ID and the others are
    // built without the call. A form with that method opened without an ID gets -1.
    if constexpr (requires { f->SetNotaFiscalID(pNotaFiscalID); })
        f->SetNotaFiscalID(pNotaFiscalID);
    f->ShowModal();
}

// The batch updates by their menu item's tag.
constexpr const char *kAlteracaoLote[][2] = {
    {"Conferencia171", "Atualizar ICMS"}, {"N1", "Atualizar IPI"},    {"N2", "Atualizar CFOP"},
    {"N3", "Atualizar PIS"},              {"N4", "Atualizar Cofins"}, {"AtualizarCrdPresumido1", "Atualizar Créd. Presumido"},
};

}  // namespace

// Gives the menu its entries in table order. The cases of Btn_AlteracaoLoteClick follow the same
// order, with "Atualizar CFOP" third in both, so a new entry must keep the two in step.
TItensTela NotaFiscalAbas::MenuAlteracaoLote(TBaseSistema *)
{
    TItensTela r;
    for (const auto &i : kAlteracaoLote)
        r.append({S(i[0]), S(i[1])});
    return r;
}

// Runs after the item entity and the controls exist: the six details are created under the item,
// and the handlers are attached to buttons found by name.
void TfMov_NotaFiscal::CriarDetalhamento()
{
    FCad_VeiculosNovosDetalhes = TBase::Create<TMov_NotaFiscalItemVeiculosNovos>(FMov_NtFiscalItem);
    FCad_MedicamentoDetalhes = TBase::Create<TMov_NotaFiscalItemMedicamento>(FMov_NtFiscalItem);
    FCad_ArmamentosDetalhes = TBase::Create<TMov_NotaFiscalItemArmamentos>(FMov_NtFiscalItem);
    FCad_CombustivelDetalhes = TBase::Create<TMov_NotaFiscalItemCombustiveis>(FMov_NtFiscalItem);
    FCad_PapelImuneDetalhes = TBase::Create<TMov_NotaFiscalItemPapelImune>(FMov_NtFiscalItem);
    FCad_ExportacaoDetalhes = TBase::Create<TMov_NotaFiscalItemExportacao>(FMov_NtFiscalItem);

    Botao(S("Btn_OutrasInfo"))->OnClick = [this](QObject *) { Btn_OutrasInfoClick(); };
    Botao(S("Btn_VeiculosNovos"))->OnClick = [this](QObject *) { Btn_VeiculosNovosClick(); };
    Botao(S("Btn_RastreabilidadeItem"))->OnClick = [this](QObject *) { Btn_RastreabilidadeItemClick(); };
    Botao(S("Btn_NFOutrasInfo"))->OnClick = [this](QObject *) { Btn_NFOutrasInfoClick(); };
    // Lets the item entity ask for the product's detailing without knowing the screen; the work
    // needs the detail entities created above.
    FMov_NtFiscalItem->OnInsereDetalhamento = [this] { InsereDetalhamento(); };
    for (const auto &i : kAlteracaoLote)
        if (TMenuItem *m = FConstrutor.ItemMenu(S(i[0])))
            m->OnClick = [this, m](QObject *) { Btn_AlteracaoLoteClick(m->Tag()); };
    // The instalments in the legend's colours.
    if (auto *g = Controle<TDBGrid>(S("DBGrid_CtaParcela")))
        FConstrutor.PintarPelaLegenda(g, S("Lgd_Parcelas"), [this](int pLinha) {
            auto *d = FCnsContaParcela->DtSet();
            const TField *lStatus = d->Active() ? d->FindField(S("STATUS")) : nullptr;
            const TField *lVencimento = d->Active() ? d->FindField(S("DATA_VENCIMENTO")) : nullptr;
            // A closed set, an absent column or a row outside the records gets -1, which stands
            // for no legend colour.
            if (!lStatus || !lVencimento || pLinha < 0 || pLinha >= d->RecordCount())
                return -1;
            const Variant v = d->ValueAt(pLinha, lVencimento->Index());
            // A missing due date becomes 0, which is earlier than now, so an instalment of status
            // 0 or 1 without a date is painted as overdue.
            return CorDaParcela(d->ValueAt(pLinha, lStatus->Index()).AsInteger(),
                                v.IsNull() || v.IsEmpty() ? TDateTime(0) : v.AsDateTime(), Now());
        }, false);
    // The flag tells the two address buttons apart: false for the invoicing address, true for the
    // delivery one.
    Botao(S("Btn_CopiaEnderecoFat"))->OnClick = [this](QObject *) { CopiaEndereco(false); };
    Botao(S("Btn_CopiaEnderecoEnt"))->OnClick = [this](QObject *) { CopiaEndereco(true); };
    // Tracking batches go into the NF-e from layout 4.00 on.
    TSysCfgEmpresa *e = GSysCfg() && DadosGerais ? GSysCfg()->Empresa(DadosGerais->EmpresaID()) : nullptr;
    Botao(S("Btn_RastreabilidadeItem"))
        ->setVisible(e && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400);
}

void TfMov_NotaFiscal::HabilitaBotoesDetalhamento()
{
    // The detail forms open in either mode: they are read-only unless their item or invoice is in edit.
    for (const char *n : {"Btn_OutrasInfo", "Btn_VeiculosNovos", "Btn_RastreabilidadeItem", "Btn_NFOutrasInfo"})
        Botao(S(n))->setEnabled(true);
    // The batch updates change the items of an invoice being edited, between item edits, and only
    // where the taxes are worked out automatically.
    const bool lAutomatico =
        !FMov_NtFiscal->DtSet()->IsEmpty() && FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger() == 0;
    // The invoice must be in edit while none of its items is, so a batch update does not run over
    // a row that is still being typed.
    Botao(S("MnBtn_AlteracaoLote"))->setEnabled(ModoEdicao() && !EditandoItem() && lAutomatico);
}

// Returns the position in the legend, or -1 for a status it does not cover. Status 1 due tomorrow
// gives 1, the same status due yesterday gives 3, and status 2 gives 2 whatever its date.
int TfMov_NotaFiscal::CorDaParcela(int pStatus, TDateTime pVencimento, TDateTime pAgora)
{
    // Tested before the date so that status 2 never turns into overdue.
    if (pStatus == 2)
        return 2;
    if (pStatus != 0 && pStatus != 1)
        return -1;
    // Due today counts as overdue: the date has no time, so it is not later than now.
    return double(pVencimento) <= double(pAgora) ? 3 : pStatus;
}

namespace {

// Deletes the current row until none is left. It ends only if each Excluir removes a row or
// raises, which is why the confirmations are switched off around its use.
void ExcluirTodas(TBaseSistema *pDetalhe)
{
    while (!pDetalhe->DtSet()->IsEmpty())
        pDetalhe->Excluir();
}

// The armament and medicine rows go without asking row by row: the operator has answered once.
struct TSemPerguntar {
    TMov_NotaFiscalItemArmamentos *A;
    TMov_NotaFiscalItemMedicamento *M;
    // Switches the confirmation off for as long as the object lives. The destructor puts it back
    // when the block is left, also by an exception; it sets true and does not restore an earlier
    // setting.
    TSemPerguntar(TMov_NotaFiscalItemArmamentos *a, TMov_NotaFiscalItemMedicamento *m) : A(a), M(m)
    {
        A->SetValidaDelete(false);
        M->SetValidaDelete(false);
    }
    ~TSemPerguntar()
    {
        A->SetValidaDelete(true);
        M->SetValidaDelete(true);
    }
};

}  // namespace

// Brings the item's specific detail in line with its product. A product without detailing clears
// the old detail; one with another kind of detailing replaces it, if the operator agrees; one of
// the same kind leaves everything as it was typed. An item without a product is not touched.
void TfMov_NotaFiscal::InsereDetalhamento()
{
    const TField *lProduto = FMov_NtFiscalItem->Campo(S("FK_PRODUTO"));
    if (lProduto->IsNull())
        return;
    TField *lTipoItem = FMov_NtFiscalItem->Campo(S("TIPO_INFORMACAO_ADICIONAL"));
    // An item that never had a kind counts as "Nenhum", so the comparisons below need no null
    // case.
    const int lAtual = lTipoItem->IsNull() ? TNfInfrmcAdcns_Nenhum : lTipoItem->AsInteger();
    const QHash<QString, Variant> q = DetalhamentoDoProduto(FMov_NtFiscalItem->DefTabela().DataBase, lProduto->AsInteger());
    {
        // Lives for the whole block, covering both the clearing and the replacing of details.
        const TSemPerguntar lSemPerguntar(FCad_ArmamentosDetalhes, FCad_MedicamentoDetalhes);
        if (q.isEmpty()) {
            // A product without detailing leaves the item without the detail of its former one.
            switch (lAtual) {
            case TNfInfrmcAdcns_VeiculosNovos: ExcluirTodas(FCad_VeiculosNovosDetalhes); break;
            case TNfInfrmcAdcns_Medicamentos: ExcluirTodas(FCad_MedicamentoDetalhes); break;
            case TNfInfrmcAdcns_Armamentos: ExcluirTodas(FCad_ArmamentosDetalhes); break;
            case TNfInfrmcAdcns_Combustiveis: ExcluirTodas(FCad_CombustivelDetalhes); break;
            case TNfInfrmcAdcns_PapelImune: ExcluirTodas(FCad_PapelImuneDetalhes); break;
            default: break;
            }
            // The field is written only when it really changes, so an item that had no detail is
            // not altered for nothing.
            if (lAtual != TNfInfrmcAdcns_Nenhum)
                lTipoItem->SetAsInteger(TNfInfrmcAdcns_Nenhum);
        } else {
            const Variant lEspecificacao = q.value(S("TIPO_ESPECIFICACAO"));
            const int lTipo = lEspecificacao.IsNull() || lEspecificacao.IsEmpty() ? 0 : lEspecificacao.AsInteger();
            // Asked only when the kinds differ, which keeps batches or serial numbers already
            // typed for the same kind. A "no" leaves both the kind and the detail as they are.
            if (lTipo != lAtual &&
                TPZ_Mensagem::Confirmacao(S("O produto selecionado tem informações de detalhamento, deseja preencher os "
                                            "dados de detalhamento do item com essas informações?"),
                                          true)) {
                if (lAtual != TNfInfrmcAdcns_Nenhum)
                    for (TBaseSistema *e : std::initializer_list<TBaseSistema *>{
                             FCad_VeiculosNovosDetalhes, FCad_MedicamentoDetalhes, FCad_ArmamentosDetalhes})
                        ExcluirTodas(e);
                lTipoItem->SetAsInteger(lTipo);
                // Copies a product column as it is; a column missing from the result becomes null
                // and empties the target field.
                const auto V = [&q](const char *c) { return q.value(S(c).toUpper(), Variant::Null()); };
                // The text variant: null becomes an empty text and surrounding blanks are removed,
                // so the target receives a text in every case.
                const auto Texto = [&q](const char *c) {
                    const Variant v = q.value(S(c));
                    return Variant(v.IsNull() || v.IsEmpty() ? QString() : v.AsString().trimmed());
                };
                TBaseSistema *d = nullptr;
                switch (lTipo) {
                case TNfInfrmcAdcns_VeiculosNovos:
                    d = FCad_VeiculosNovosDetalhes;
                    // The old rows go before the new one is included, so the item ends with a
                    // single row taken from the product.
                    ExcluirTodas(d);
                    d->Incluir();
                    // In each pair the first name is the detail's field and the second the
                    // product's column.
                    for (const auto &c : NotaFiscalDetalhe::kVeiculoDoProduto)
                        d->Campo(S(c[0]))->SetAsVariant(V(c[1]));
                    break;
                case TNfInfrmcAdcns_Medicamentos:
                    d = FCad_MedicamentoDetalhes;
                    ExcluirTodas(d);
                    d->Incluir();
                    d->Campo(S("TIPO"))->SetAsInteger(0);
                    d->Campo(S("QUANTIDADE_LOTE"))->SetAsFloat(0);
                    d->Campo(S("NUMERO_LOTE"))->SetAsString(S("..."));
                    d->Campo(S("DATA_FABRICACAO"))->SetAsDateTime(Now());
                    d->Campo(S("DATA_VALIDADE"))->SetAsDateTime(Now());
                    d->Campo(S("PRECO_MAXIMO"))->SetAsVariant(V("MED_PMC"));
                    d->Campo(S("ANVISA_CODIGO"))->SetAsVariant(Texto("MED_AVISA_CODIGO"));
                    d->Campo(S("MOTIVO_INSENTO"))->SetAsVariant(Texto("MED_MOTIVO_INSENTO"));
                    break;
                case TNfInfrmcAdcns_Armamentos:
                    d = FCad_ArmamentosDetalhes;
                    ExcluirTodas(d);
                    d->Incluir();
                    d->Campo(S("TIPO_ARMA"))->SetAsVariant(V("ARM_TIPO_ARMA"));
                    d->Campo(S("DESCRICAO"))->SetAsVariant(V("ARM_DESCRICAO"));
                    // Serial numbers belong to the single weapon and not to the product, so they
                    // start as "..." .
                    d->Campo(S("NRO_SERIE_ARMA"))->SetAsString(S("..."));
                    d->Campo(S("NRO_SERIE_CANO"))->SetAsString(S("..."));
                    break;
                case TNfInfrmcAdcns_Combustiveis:
                    d = FCad_CombustivelDetalhes;
                    // An existing row is edited instead of being replaced, so a second fuel row is
                    // not created; immune paper below works the same way.
                    if (d->DtSet()->IsEmpty())
                        d->Incluir();
                    else
                        d->Editar();
                    d->Campo(S("FK_COMBUSTIVEL_TABELA_ANP"))->SetAsVariant(V("COMB_FK_TABELA_ANP"));
                    d->Campo(S("CODIF_AUTORIZACAO"))->SetAsVariant(V("COMB_AUTORIZACAO_CODIF"));
                    d->Campo(S("CIDE_VALOR_ALIQUOTA"))->SetAsVariant(V("COMB_ALIQ_CIDE"));
                    // Quantities and computed amounts start at zero, while the columns in the next
                    // loop have the same name on both sides and are copied.
                    for (const char *c : {"QUANTIDADE_FATURADO", "CIDE_QUANTIDADE_BC", "MIXGN_VALOR_ALIQUOTA", "CIDE_VALOR"})
                        d->Campo(S(c))->SetAsFloat(0);
                    for (const char *c : {"ANP_DESCRICAO", "GLP_PERCENTUAL", "GNN_PERCENTUAL", "GNI_PERCENTUAL",
                                          "PARTIDA_VALOR"})
                        d->Campo(S(c))->SetAsVariant(V(c));
                    break;
                case TNfInfrmcAdcns_PapelImune:
                    d = FCad_PapelImuneDetalhes;
                    if (d->DtSet()->IsEmpty())
                        d->Incluir();
                    else
                        d->Editar();
                    d->Campo(S("NRO_RECOPI"))->SetAsVariant(V("PAP_NRO_RECOPI"));
                    break;
                default: break;
                }
                // Kinds without a case above leave d null: the item then has its new kind stored
                // and no detail row written.
                if (d)
                    d->Gravar();
            }
        }
    }
}

// The conditions are tested again here because the menu's enabled state may date from before the
// last change of the items.
void TfMov_NotaFiscal::Btn_AlteracaoLoteClick(int pTag)
{
    if (FMov_NtFiscalItem->DtSet()->IsEmpty() || EditandoItem())
        return;
    switch (pTag) {
    case 1: TMov_NotaFiscalAtualizaItens::AtualizarICMS(FMov_NtFiscalItem); break;
    case 2: TMov_NotaFiscalAtualizaItens::AtualizarIPI(FMov_NtFiscalItem); break;
    // The CFOP needs no dialog: the items take the one of the invoice itself.
    case 3: FMov_NtFiscalItem->AtualizaCFOP(FMov_NtFiscal->Campo(S("FK_CFOP"))->AsInteger()); break;
    case 4: TMov_NotaFiscalAtualizaItens::AtualizarPIS(FMov_NtFiscalItem); break;
    case 5: TMov_NotaFiscalAtualizaItens::AtualizarCofins(FMov_NtFiscalItem); break;
    case 6: TMov_NotaFiscalAtualizaItens::AtualizarCreditoPresumido(FMov_NtFiscalItem); break;
    default: break;
    }
}

void TfMov_NotaFiscal::Btn_OutrasInfoClick()
{
    // An empty set is accepted while an item is being edited. The edit state also goes to the
    // form, together with the invoice's calculation type.
    if (FMov_NtFiscalItem->DtSet()->IsEmpty() && !EditandoItem())
        return;
    TMov_NotaFiscalItemOutrasInfo::ShowMaisInfo(FMov_NtFiscalItem, EditandoItem(),
                                                FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger());
}

void TfMov_NotaFiscal::Btn_NFOutrasInfoClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty() && !EmEdicao())
        return;
    TMov_NotaFiscalOutrasInformacoes::ShowMaisInfo(FMov_NtFiscal, EmEdicao(),
                                                   FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger());
}

void TfMov_NotaFiscal::Btn_RastreabilidadeItemClick()
{
    // Batches are kept in the medicine detail, so this form and the medicine form work on the same
    // rows. It opens without looking at the item's kind.
    Abrir<TfMov_NotaFiscalItemRastreio>(FCad_MedicamentoDetalhes);
}

// Opens the detail of whichever kind the item has, not just new vehicles. In edit, an item without
// a kind first has one chosen; outside edit there is nothing to show and the click does nothing.
void TfMov_NotaFiscal::Btn_VeiculosNovosClick()
{
    const bool lEditando = EditandoItem();
    if (FMov_NtFiscalItem->DtSet()->IsEmpty() && !lEditando)
        return;
    TField *lCampo = FMov_NtFiscalItem->Campo(S("TIPO_INFORMACAO_ADICIONAL"));
    int lTipo = lCampo->IsNull() ? TNfInfrmcAdcns_Nenhum : lCampo->AsInteger();
    if (!lEditando && lTipo == TNfInfrmcAdcns_Nenhum)
        return;
    if (lTipo == TNfInfrmcAdcns_Nenhum) {
        const quint8 lEscolha = TfOtr_ConsultaTipo::NfInformacoesAdd();
        // Leaving the choice without an answer stops before the field is written, so the item
        // stays without a kind.
        if (lEscolha == TfOtr_ConsultaTipo::kCancelado)
            return;
        lTipo = lEscolha;
        lCampo->SetAsInteger(lTipo);
    }
    // Used by the vehicle and armament forms, which are opened with the invoice's ID; 0 stands for
    // no invoice record.
    const qint32 lNota = FMov_NtFiscal->DtSet()->IsEmpty() ? 0 : FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    switch (lTipo) {
    case TNfInfrmcAdcns_VeiculosNovos:
        Abrir<TfMov_NotaFiscalItemVeiculosNovos>(FCad_VeiculosNovosDetalhes, lNota);
        break;
    case TNfInfrmcAdcns_Medicamentos: Abrir<TfMov_NotaFiscalItemMedicamento>(FCad_MedicamentoDetalhes); break;
    case TNfInfrmcAdcns_Armamentos: Abrir<TfMov_NotaFiscalItemArmamentos>(FCad_ArmamentosDetalhes, lNota); break;
    case TNfInfrmcAdcns_Combustiveis: Abrir<TfMov_NotaFiscalItemCombustiveis>(FCad_CombustivelDetalhes); break;
    case TNfInfrmcAdcns_PapelImune: Abrir<TfMov_NotaFiscalItemPapelImune>(FCad_PapelImuneDetalhes); break;
    case TNfInfrmcAdcns_Exportacao:
        // The kind chosen stays stored on the item all the same.
        if (FMov_NtFiscal->Campo(S("LKP_UF"))->AsString().trimmed() != S("EX"))
            throw TExceptionValidacao(
                S("O Detalhamento Específico de Exportação só pode ser inserido para UF = 'EX'."));
        Abrir<TfMov_NotaFiscalItemExportacao>(FCad_ExportacaoDetalhes);
        break;
    default: break;
    }
}
