/*
 * Runs a modal dialog that gathers one tax's new values and hands them to the item entity, which
 * applies them to the invoice's items. Each static entry point creates the dialog, gives it the
 * item entity, prepares it for its tax and shows it, in that order. The edits are bound to a
 * one-row memory record, while the combos are read directly from the screen. The chosen option
 * decides which controls are open and travels with the values. The final click validates, calls
 * the routine of the tax and closes.
 */
#include "notafiscal/forms/TfMov_NotaFiscalAtualizaItens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TDataSource.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Interface.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/forms/TfMov_NotaFiscalLayout.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

namespace {

// The position is the option number sent to the item routines: 0 all, 1 CST, 2 rate, 3 ICMS
// reduction, 4 benefit code. The handlers find it by comparing texts, and Preparar drops the last
// two for taxes other than ICMS, so order, wording and the count of 5 in the loops must change
// together.
const char *const kOpcoes[] = {"Atualizar Tudo", "Atualizar CST", "Atualizar Percentual", "Atualizar Red. ICMS",
                               "Atualizar Cód. Beneficio"};

TItensTela Opcoes(TBaseSistema *)
{
    TItensTela l;
    for (int i = 0; i < 5; ++i)
        l << qMakePair(QString::number(i), S(kOpcoes[i]));
    return l;
}

// The list comes by value, so the caller's order is untouched. The comparison follows the locale,
// which places accented texts where a reader expects them.
TItensTela Ordenados(TItensTela l)
{
    std::sort(l.begin(), l.end(), [](const auto &a, const auto &b) { return a.second.localeAwareCompare(b.second) < 0; });
    return l;
}

TItensTela TiposCredito(TBaseSistema *)
{
    TItensTela l;
    const QStringList &t = NotaFiscalTextos::CreditoPresumidoTipo();
    // The number is taken before sorting, so each text keeps its position in the original list
    // whatever its place in the combo.
    for (int i = 0; i < t.size(); ++i)
        l << qMakePair(QString::number(i), t.at(i));
    return Ordenados(l);
}

// The invoice screen's list, in the order of its texts.
TItensTela Csosn(TBaseSistema *p)
{
    return Ordenados(NotaFiscalLayout::Csosn(p));
}

// Filled for the tax when the dialog is prepared.
TItensTela Nenhum(TBaseSistema *)
{
    return {};
}

// The names are the keys Controle looks up, and .Campo binds an edit to a column of FDados, so
// both must match the constructor. "Pn_Botoes" is not described here because the constructor
// builds that container itself.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Impostos", .Caption = "Impostos", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_CreditoPresumido", .Caption = "Crédito Presumido", .Tipo = TTipoControle::Pagina},
    {.Nome = "CmbBox_CST", .Caption = "CST", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Impostos",
     .Itens = Nenhum},
    {.Nome = "CmbBox_Alteracao", .Caption = "Alteração", .Tipo = TTipoControle::Combo,
     .Pagina = "TabSht_Impostos", .Itens = Opcoes},
    {.Nome = "Pnl_CSOSN", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Impostos"},
    {.Nome = "CmbBox_CSOSN", .Caption = "CSOSN", .Tipo = TTipoControle::Combo, .Pagina = "Pnl_CSOSN",
     .Itens = Csosn},
    {.Nome = "Ed_Aliq", .Caption = "Alíquota", .Campo = "ALIQ", .Tipo = TTipoControle::Moeda, .Tamanho = 12,
     .Pagina = "TabSht_Impostos", .Decimais = 4},
    {.Nome = "Ed_RedICMS", .Caption = "Red. ICMS", .Campo = "RED", .Tipo = TTipoControle::Moeda, .Tamanho = 12,
     .Pagina = "TabSht_Impostos"},
    {.Nome = "Ed_cBenef", .Caption = "Cód. Beneficio", .Campo = "CBENEF", .Tamanho = 10, .Pagina = "TabSht_Impostos"},
    {.Nome = "CmbBox_CredTipo", .Caption = "Tipo", .Tipo = TTipoControle::Combo,
     .Pagina = "TabSht_CreditoPresumido", .Itens = TiposCredito},
    {.Nome = "Ed_CredCodigo", .Caption = "Código do Benefício", .Campo = "CREDCODIGO", .Tamanho = 10,
     .Pagina = "TabSht_CreditoPresumido"},
    {.Nome = "Ed_CredPercentual", .Caption = "Percentual", .Campo = "CREDPERC", .Tipo = TTipoControle::Moeda,
     .Tamanho = 12, .Pagina = "TabSht_CreditoPresumido"},
    {.Nome = "Ed_CredValor", .Caption = "Valor", .Campo = "CREDVALOR", .Tipo = TTipoControle::Moeda, .Tamanho = 12,
     .Pagina = "TabSht_CreditoPresumido"},
    {.Nome = "Btn_ItemAtualizar", .Caption = "Atualizar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_ItemCancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

void Abrir(TMov_NotaFiscalItem *pNtItem, TfMov_NotaFiscalAtualizaItens::TImposto pImposto)
{
    // Freed on return, also when the dialog raises.
    std::unique_ptr<TfMov_NotaFiscalAtualizaItens> f(TComponent::Create<TfMov_NotaFiscalAtualizaItens>(nullptr));
    // The item entity has to be set first: for ICMS, Preparar reads the database and the invoice
    // through it.
    f->SetDados(pNtItem);
    f->Preparar(pImposto);
    f->ShowModal();
}

}  // namespace

// The five entry points differ only in the tax they pass. The call returns when the dialog has
// closed, whether the operator updated or cancelled, and does not tell which.
void TMov_NotaFiscalAtualizaItens::AtualizarICMS(TMov_NotaFiscalItem *pNtItem)
{
    Abrir(pNtItem, TfMov_NotaFiscalAtualizaItens::ICMS);
}

void TMov_NotaFiscalAtualizaItens::AtualizarIPI(TMov_NotaFiscalItem *pNtItem)
{
    Abrir(pNtItem, TfMov_NotaFiscalAtualizaItens::IPI);
}

void TMov_NotaFiscalAtualizaItens::AtualizarPIS(TMov_NotaFiscalItem *pNtItem)
{
    Abrir(pNtItem, TfMov_NotaFiscalAtualizaItens::PIS);
}

void TMov_NotaFiscalAtualizaItens::AtualizarCofins(TMov_NotaFiscalItem *pNtItem)
{
    Abrir(pNtItem, TfMov_NotaFiscalAtualizaItens::Cofins);
}

void TMov_NotaFiscalAtualizaItens::AtualizarCreditoPresumido(TMov_NotaFiscalItem *pNtItem)
{
    Abrir(pNtItem, TfMov_NotaFiscalAtualizaItens::CreditoPresumido);
}

// Builds the memory row first, then the containers, then the controls bound to it, and last the
// handlers and initial choices. No tax is known yet: the dialog is usable only after SetDados and
// Preparar.
TfMov_NotaFiscalAtualizaItens::TfMov_NotaFiscalAtualizaItens(TComponent *aOwner)
    : TModal(aOwner), FDados(std::make_unique<TAbsMemDataSet>()), FFonte(std::make_unique<TDataSource>())
{
    SetName(S("fMov_NotaFiscalAtualizaItens"));
    SetCaption(S("Atualização de Itens da Nota Fiscal - [ESC] para sair"));
    SetKeyPreview(true);
    setMinimumSize(560, 300);
    // The lists are read from their combos; the edits keep their values here.
    for (const char *c : {"CBENEF", "CREDCODIGO"})
        FDados->FieldDefs().Add(S(c), ftString, 60, false);
    for (const char *c : {"ALIQ", "RED", "CREDPERC", "CREDVALOR"})
        FDados->FieldDefs().Add(S(c), ftFloat, 0, false);
    FDados->CreateDataSet();
    FDados->Append();
    // The numbers start at zero rather than null, so the amount edits open with a value and the
    // empty check on "Atualizar" catches only what the operator erased.
    for (const char *c : {"ALIQ", "RED", "CREDPERC", "CREDVALOR"})
        FDados->FieldByName(S(c))->SetAsFloat(0);
    FDados->Post();
    // The choices are typed freely: the row stays in edit until "Atualizar".
    FDados->Edit();
    FFonte->SetDataSet(FDados.get());
    auto *lLayout = new QVBoxLayout(this);
    FPaginas = new TPageControl(this);
    FPaginas->SetName(S("PgCtrl_AtualizacaoLote"));
    lLayout->addWidget(FPaginas, 1);
    auto *lBotoes = new QWidget(this);
    lBotoes->setObjectName(S("Pn_Botoes"));
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    lLayout->addWidget(lBotoes);
    FConstrutor = new TConstrutorTela(this, kControles);
    // Pages, button container and data source are registered before Montar, which creates the
    // controls from the table. Controle can find them only after that call.
    FConstrutor->Paginas(FPaginas, TPapelConteiner::Consulta);
    FConstrutor->Conteiner(S("Pn_Botoes"), lBotoes, lLinha, 1, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FFonte.get());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // The benefit code takes digits and letters only.
    if (auto *e = qobject_cast<QLineEdit *>(Controle(S("Ed_cBenef"))))
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9A-Za-z]*")), e));
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_ItemAtualizar"))))
        b->OnClick = [this](QObject *) { Btn_AtualizarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_ItemCancelar"))))
        b->OnClick = [this](QObject *) { Close(); };
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_Alteracao"))))
        connect(k, &QComboBox::currentTextChanged, this, [this] { CmbBox_AlteracaoChange(); });
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_CredTipo"))))
        connect(k, &QComboBox::currentTextChanged, this, [this] { CmbBox_CredTipoChange(); });
    // The first CSOSN (101) and the credit kind "Nenhum" are chosen at start.
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_CSOSN"))))
        k->setCurrentIndex(0);
    // The combo is sorted, so "Nenhum" is looked up by its text instead of assuming position 0.
    // Were it absent, findText would give -1 and nothing would be chosen.
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_CredTipo"))))
        k->setCurrentIndex(k->findText(S("Nenhum")));
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_Alteracao"))))
        k->setCurrentIndex(0);
    Controle(S("Pnl_CSOSN"))->hide();
    // ESC closes the dialog from whichever control has the focus, and its key is cleared so that
    // it is not handled a second time. Other keys go on to the shared form handling.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // Called directly because the signal fires only on a change of text: if "Nenhum" was already
    // current, the code, percentage and value edits would not have been closed.
    CmbBox_CredTipoChange();
}

TfMov_NotaFiscalAtualizaItens::~TfMov_NotaFiscalAtualizaItens()
{
    // The lists follow the record set as it goes; their handlers must not outlive the rows.
    for (auto *k : findChildren<QComboBox *>())
        k->disconnect(this);
    // The source lets go of the record set before the builder is deleted and the two smart
    // pointers release their objects.
    FFonte->SetDataSet(nullptr);
    delete FConstrutor;
}

QWidget *TfMov_NotaFiscalAtualizaItens::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfMov_NotaFiscalAtualizaItens::SetDados(TMov_NotaFiscalItem *pNtItem)
{
    FNotaItem = pNtItem;
}

// Fits the dialog to one tax. It hides a page and removes choices without restoring them, so a
// dialog is prepared once and a new one is created for the next tax.
void TfMov_NotaFiscalAtualizaItens::Preparar(TImposto pImposto)
{
    FImposto = pImposto;
    const bool lCredito = pImposto == CreditoPresumido;
    QWidget *lPagina = Controle(S(lCredito ? "TabSht_CreditoPresumido" : "TabSht_Impostos"));
    QWidget *lOutra = Controle(S(lCredito ? "TabSht_Impostos" : "TabSht_CreditoPresumido"));
    FPaginas->setTabVisible(FPaginas->indexOf(lOutra), false);
    // Disabling the page also makes the controls inside it report themselves as disabled, so the
    // unused page takes no input.
    lOutra->setEnabled(false);
    FPaginas->setCurrentWidget(lPagina);
    if (lCredito)
        return;
    // A control's caption is a separate label named after it, as "Lbl_Ed_Aliq" for "Ed_Aliq"; a
    // control without a label is skipped.
    const auto Rotulo = [this](const char *pControle, const char *pTexto) {
        if (auto *l = findChild<TLabel *>(S("Lbl_") + S(pControle)))
            l->SetCaption(S(pTexto));
    };
    auto *lCst = qobject_cast<QComboBox *>(Controle(S("CmbBox_CST")));
    QStringList lCodigos;
    if (pImposto == ICMS) {
        Rotulo("CmbBox_CST", "CST ICMS");
        Rotulo("Ed_Aliq", "Alíquota ICMS");
        // The registry's codes, as the invoice items hold them.
        lCodigos = CodigosSituacaoTributaria(FNotaItem->DefTabela().DataBase);
        // Simples Nacional (2) or MEI (4) companies choose the CSOSN too.
        TMov_NotaFiscal *n = FNotaItem->Nota();
        // Without an invoice the flag stays false, so the CSOSN panel remains hidden and its combo
        // closed.
        if (n)
            FIsSimplesNacional = EmpresaDoSimples(FNotaItem->DefTabela().DataBase, n->Campo(S("FK_EMPRESA"))->AsVariant());
        Controle(S("Pnl_CSOSN"))->setVisible(FIsSimplesNacional);
    } else {
        static const char *const kRotulos[][2] = {{"CST IPI", "Alíquota IPI"}, {"CST PIS", "Alíquota PIS"},
                                                  {"CST Cofins", "Alíquota Cofins"}};
        // The subtraction turns the enumeration into a table row: PIS is 2 and IPI is 1, giving
        // row 1, "CST PIS". Both tables below IPI rely on the order IPI, PIS, Cofins in TImposto.
        Rotulo("CmbBox_CST", kRotulos[pImposto - IPI][0]);
        Rotulo("Ed_Aliq", kRotulos[pImposto - IPI][1]);
        static const TTributo kTributos[] = {Trbt_IPI, Trbt_PIS, Trbt_COFINS};
        lCodigos = TPZ_Fiscal::SituacoesTributariasStr(kTributos[pImposto - IPI]);
        for (const char *c : {"Ed_cBenef", "Ed_RedICMS"}) {
            Controle(S(c))->hide();
            if (auto *l = findChild<QWidget *>(S("Lbl_") + S(c)))
                l->hide();
        }
        if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_Alteracao"))))
            while (k->count() > 3)
                k->removeItem(k->count() - 1);
    }
    lCodigos.sort(Qt::CaseInsensitive);
    lCodigos.removeDuplicates();
    lCst->clear();
    lCst->addItems(lCodigos);
    // With no codes nothing is selected, and Codigo then returns an empty text.
    lCst->setCurrentIndex(lCodigos.isEmpty() ? -1 : 0);
    // The option has not changed, so no signal comes, but the tax and the Simples flag have; the
    // controls must be opened again for them.
    CmbBox_AlteracaoChange();
    // The tax's lists and panel are known only now.
    setMinimumSize(minimumSize().expandedTo(sizeHint()));
}

QString TfMov_NotaFiscalAtualizaItens::Codigo(const char *pCombo) const
{
    // The lists show "code - description"; the routines take the code.
    auto *k = qobject_cast<QComboBox *>(Controle(S(pCombo)));
    // The cut is at the first " - ": "101 - Texto - outro" gives "101". A text without the
    // separator comes back whole.
    return k ? k->currentText().section(S(" - "), 0, 0).trimmed() : QString();
}

void TfMov_NotaFiscalAtualizaItens::CmbBox_AlteracaoChange()
{
    auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_Alteracao")));
    if (!k || FImposto == CreditoPresumido)
        return;
    int lOpcao = -1;
    for (int i = 0; i < 5; ++i)
        if (k->currentText() == S(kOpcoes[i]))
            lOpcao = i;
    // The combo shows a text that is in no row of kOpcoes. Raising here prevents the controls from
    // staying open for an option the routines do not know.
    if (lOpcao < 0)
        throw TExceptionErroInterno(S("Tipo TAtualizacaoOpcao não encontrado!\nContate a ZELNAR SISTEMAS."));
    const bool lCst = lOpcao == 0 || lOpcao == 1;
    Controle(S("CmbBox_CST"))->setEnabled(lCst);
    Controle(S("CmbBox_CSOSN"))->setEnabled(lCst && FIsSimplesNacional);
    // Option 0 opens all the edits and each other option opens its own: with 2 only the rate can
    // be typed, with 3 only the reduction, with 4 only the benefit code.
    Controle(S("Ed_Aliq"))->setEnabled(lOpcao == 0 || lOpcao == 2);
    Controle(S("Ed_RedICMS"))->setEnabled(lOpcao == 0 || lOpcao == 3);
    Controle(S("Ed_cBenef"))->setEnabled(lOpcao == 0 || lOpcao == 4);
}

void TfMov_NotaFiscalAtualizaItens::CmbBox_CredTipoChange()
{
    auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_CredTipo")));
    const bool lHabilitado = k && k->isEnabled();
    const QString t = k ? k->currentText() : QString();
    // "Nenhum" closes all three edits, "Manual" opens all three, and the other kinds open the code
    // and the percentage but not the value. A disabled combo closes everything.
    Controle(S("Ed_CredCodigo"))->setEnabled(lHabilitado && t != QLatin1String("Nenhum"));
    Controle(S("Ed_CredPercentual"))->setEnabled(lHabilitado && t != QLatin1String("Nenhum"));
    Controle(S("Ed_CredValor"))->setEnabled(lHabilitado && t == QLatin1String("Manual"));
}

void TfMov_NotaFiscalAtualizaItens::Btn_AtualizarClick()
{
    // Brings the typed values into the row before they are read. The state is tested because an
    // earlier click refused by a check below has already posted the row.
    if (FDados->State() == dsEdit || FDados->State() == dsInsert)
        FDados->Post();
    // Looks at the text on the screen, not at the field, because a number read from a blank field
    // would look the same as a typed zero: "0" passes and blanks are refused.
    const auto Vazio = [this](const char *pControle) {
        auto *e = qobject_cast<QLineEdit *>(Controle(S(pControle)));
        return e && e->text().trimmed().isEmpty();
    };
    const auto Real = [this](const char *pCampo) { return FDados->FieldByName(S(pCampo))->AsFloat(); };
    int lOpcao = 0;
    if (auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_Alteracao"))))
        for (int j = 0; j < 5; ++j)
            if (k->currentText() == S(kOpcoes[j]))
                lOpcao = j;
    switch (FImposto) {
    case ICMS:
        // The rate is required for every option, also when the option keeps its edit closed; the
        // zero it starts with satisfies the check.
        if (Vazio("Ed_Aliq"))
            throw TExceptionValidacao(S("O Campo Alíquota não pode estar vazio!"));
        if (Vazio("Ed_RedICMS"))
            throw TExceptionValidacao(S("O Campo Red. ICMS não pode estar vazio!"));
        // All the values go along whatever was chosen; lOpcao tells the routine which update is
        // meant.
        FNotaItem->AtualizaICMS(Codigo("CmbBox_CST"), Real("ALIQ"), Real("RED"), lOpcao, Codigo("CmbBox_CSOSN"),
                                FDados->FieldByName(S("CBENEF"))->AsString());
        break;
    case IPI:
    case PIS:
    case Cofins: {
        if (Vazio("Ed_Aliq"))
            throw TExceptionValidacao(S("O Campo alíquota não pode estar vazio!"));
        const QString lCst = Codigo("CmbBox_CST");
        if (FImposto == IPI)
            FNotaItem->AtualizaIPI(lCst, Real("ALIQ"), lOpcao);
        else if (FImposto == PIS)
            FNotaItem->AtualizaPIS(lCst, Real("ALIQ"), lOpcao);
        else
            FNotaItem->AtualizaCofins(lCst, Real("ALIQ"), lOpcao);
        break;
    }
    case CreditoPresumido: {
        const bool lCodigo = Controle(S("Ed_CredCodigo"))->isEnabled();
        // The kind stored is its position in the list, not in the sorted combo.
        auto *k = qobject_cast<QComboBox *>(Controle(S("CmbBox_CredTipo")));
        // A text not found in the list gives -1, which is raised to 0, the first kind.
        const int lTipo = std::max(0, int(NotaFiscalTextos::CreditoPresumidoTipo().indexOf(k ? k->currentText() : QString())));
        FNotaItem->AtualizaCreditoPresumido(lTipo,
                                            lCodigo ? FDados->FieldByName(S("CREDCODIGO"))->AsString() : QString(),
                                            Controle(S("Ed_CredPercentual"))->isEnabled() ? Real("CREDPERC") : 0,
                                            Controle(S("Ed_CredValor"))->isEnabled() ? Real("CREDVALOR") : 0);
        break;
    }
    }
    // Reached only when the routine returned normally; after a refused check or an error the
    // dialog stays open with what was typed.
    Close();
}
