/*
 * Edits the default printer and the preview flag of each document kind. The constructor builds one
 * grid row per entry of kLinhas and records it in FLinhas, the table that loading, saving,
 * enabling and the printer choice all walk. The form has two states, viewing and editing, switched
 * by HabilitaForm and read back from the enabled state of Btn_Gravar. Showing the form loads the
 * stored values in viewing; saving or cancelling returns to it. The two static functions that list
 * and choose printers are also used by the print preview and can be replaced.
 */
#include "impressao/forms/TfCfg_ImpressoraPadraoModal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cups/cups.h>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "login/uT_PesquisaIni.h"

TfCfg_ImpressoraPadraoModal *fCfg_ImpressoraPadraoModal = nullptr;

std::function<QStringList()> TfCfg_ImpressoraPadraoModal::Impressoras = [] {
    // The scheduler's own queues only: browsing the network for printers could hold the dialog for seconds.
    QStringList r;
    // With a type of CUPS_PRINTER_LOCAL and both bits in the mask, a queue passes only if it is
    // neither remote nor discovered. The callback captures nothing, as a C function pointer
    // requires, so the list travels through the user data pointer.
    cupsEnumDests(
        CUPS_DEST_FLAGS_NONE, 1000, nullptr, CUPS_PRINTER_LOCAL, CUPS_PRINTER_REMOTE | CUPS_PRINTER_DISCOVERED,
        [](void *pLista, unsigned pFlags, cups_dest_t *pDestino) -> int {
            // CUPS also calls back for queues that went away, marked by this flag; those are not
            // offered.
            if (!(pFlags & CUPS_DEST_FLAGS_REMOVED))
                static_cast<QStringList *>(pLista)->append(QString::fromUtf8(pDestino->name));
            // Returning 1 continues the enumeration; 0 would stop it at this queue.
            return 1;
        },
        &r);
    // Only the name of a destination is kept, so two instances of one queue would otherwise show
    // as the same line twice.
    r.removeDuplicates();
    return r;
};

std::function<QString(QWidget *, const QStringList &)> TfCfg_ImpressoraPadraoModal::EscolherImpressora =
    [](QWidget *pPai, const QStringList &pImpressoras) {
        bool lOk = false;
        // The list is not editable, so the answer is one of the given names. Both callers take an
        // empty answer as no choice.
        const QString r = QInputDialog::getItem(pPai, QStringLiteral("Imprimir"), QStringLiteral("Impressora:"),
                                                pImpressoras, 0, false, &lOk);
        return lOk ? r : QString();
    };

namespace {
// One grid row. Check is null for a kind without a preview option, and Secao is the section of the
// INI file its values live in.
struct TDescricaoLinha {
    const char *Caption, *Edit, *Check, *Secao;
};
// In the screen's order; the number of each edit (its tag) is the print dialog's.
constexpr TDescricaoLinha kLinhas[] = {
    {"Impressora Pedido", "BtnEd_ImpPedido", "ChkBox_PreVisualizacaoPedido", "PEDIDO"},
    {"Impressora Nota Fiscal", "BtnEd_ImpNotaFiscal", "ChkBox_PreVisualizacaoNFiscal", "NOTA_FISCAL"},
    {"Impressora Etiqueta de Frete", "BtnEd_ImpEtiqueta", "ChkBox_PreVisualizacaoEtiqueta", "ETIQUETA"},
    {"Impressora Declaração de Conteúdo", "BtnEd_ImpDeclaracaoConteudo", "ChkBox_PreVisualizacaoDeclaracao",
     "DECLARACAO"},
    {"Impressora Etiqueta Produto (Cod. Barra)", "BtnEd_ImpEtiquetaProduto", "ChkBox_PreVisualizacaoProduto",
     "ETQ_PRODUTO"},
    {"Impressora Etiqueta Mostruário (Gôndola)", "BtnEd_ImpEtiquetaGondola", "ChkBox_PreVisualizacaoGondola",
     "MOSTRUARIO"},
    {"Impressora Geral", "BtnEd_ImpGeral", nullptr, "GERAL"},
};
// The tag of each edit: 1 order, 2 invoice, 3 freight, 4 declaration, 5 shelf, 6 general, 7 product label.
constexpr int kTags[] = {1, 2, 3, 4, 7, 5, 6};
}  // namespace

TfCfg_ImpressoraPadraoModal::TfCfg_ImpressoraPadraoModal(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fCfg_ImpressoraPadraoModal"));
    SetCaption(QStringLiteral("Impressora Padrao"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lBarra = new QHBoxLayout;
    // Names are plain ASCII and go through Latin-1; captions may carry accents and are read as
    // UTF-8.
    const auto lBotao = [&](const char *pNome, const char *pCaption) {
        auto *b = new TButton(this, this);
        b->SetName(QString::fromLatin1(pNome));
        b->SetCaption(QString::fromUtf8(pCaption));
        lBarra->addWidget(b);
        return b;
    };
    Btn_Editar = lBotao("Btn_Editar", "Editar [F3]");
    Btn_Gravar = lBotao("Btn_Gravar", "Gravar [F10]");
    Btn_Cancelar = lBotao("Btn_Cancelar", "Cancelar [F9]");
    lBarra->addStretch(1);
    lLayout->addLayout(lBarra);
    auto *lGrade = new QGridLayout;
    // kLinhas and kTags are read with the same index, so a row added to or moved in one needs the
    // same change in the other. The tags do not follow the row order: row 4, the product label,
    // has tag 7, while row 5, the shelf label, has tag 5.
    for (int i = 0; i < int(std::size(kLinhas)); ++i) {
        const TDescricaoLinha &d = kLinhas[i];
        auto *l = new TLabel(this, this);
        l->setText(QString::fromUtf8(d.Caption));
        auto *e = new TRzButtonEdit(this, this);
        e->SetName(QString::fromLatin1(d.Edit));
        e->SetTag(kTags[i]);
        e->setMinimumWidth(320);
        l->setBuddy(e);
        // Copied by value into the handler, which runs long after the loop variable is gone.
        const int lTag = kTags[i];
        e->OnButtonClick = [this, lTag](QObject *) { Btn_ButtonClick(lTag); };
        TCheckBox *c = nullptr;
        if (d.Check) {
            c = new TCheckBox(this, this);
            c->SetName(QString::fromLatin1(d.Check));
            c->SetCaption(QStringLiteral("Pré-Visualização"));
        }
        lGrade->addWidget(l, i, 0);
        lGrade->addWidget(e, i, 1);
        if (c)
            lGrade->addWidget(c, i, 2);
        // c stays null for the general printer, so each walk over FLinhas tests Check before using
        // it.
        FLinhas.append({d.Secao, e, c});
        // Ties the row to its named member by tag, not by position; a new tag needs its own case
        // or its member stays null.
        switch (lTag) {
        case 1: BtnEd_ImpPedido = e; ChkBox_PreVisualizacaoPedido = c; break;
        case 2: BtnEd_ImpNotaFiscal = e; ChkBox_PreVisualizacaoNFiscal = c; break;
        case 3: BtnEd_ImpEtiqueta = e; ChkBox_PreVisualizacaoEtiqueta = c; break;
        case 4: BtnEd_ImpDeclaracaoConteudo = e; ChkBox_PreVisualizacaoDeclaracao = c; break;
        case 5: BtnEd_ImpEtiquetaGondola = e; ChkBox_PreVisualizacaoGondola = c; break;
        case 6: BtnEd_ImpGeral = e; break;
        case 7: BtnEd_ImpEtiquetaProduto = e; ChkBox_PreVisualizacaoProduto = c; break;
        }
    }
    lLayout->addLayout(lGrade);
    Btn_Editar->OnClick = [this](QObject *) {
        // The edits are disabled in viewing and a disabled widget cannot take the focus, so
        // enabling comes first.
        HabilitaForm(true);
        BtnEd_ImpPedido->setFocus();
    };
    // Back in viewing, the keys stay with the dialog: the focus goes to "Editar".
    Btn_Gravar->OnClick = [this](QObject *) {
        HabilitaForm(false);
        Gravar();
        Btn_Editar->setFocus();
    };
    Btn_Cancelar->OnClick = [this](QObject *) {
        HabilitaForm(false);
        // Reading the file again is what discards the typed values.
        Carregar();
        Btn_Editar->setFocus();
    };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Opens the printer choice of the focused edit. In viewing the edits are disabled and hold
        // no focus, so F5 falls through to the general handling below.
        if (Key == Qt::Key_F5)
            for (const TLinha &l : FLinhas)
                if (l.Edit->hasFocus()) {
                    Btn_ButtonClick(int(l.Edit->Tag()));
                    Key = 0;
                    return;
                }
        // F3 edits, F10 saves, F9 cancels, each while its button is on.
        for (auto [lTecla, lBotao] : {std::pair{int(Qt::Key_F3), Btn_Editar}, std::pair{int(Qt::Key_F10), Btn_Gravar},
                                      std::pair{int(Qt::Key_F9), Btn_Cancelar}})
            if (Key == lTecla) {
                if (lBotao->isEnabled())
                    lBotao->Click();
                // The key is consumed even when its button is off: F10 in viewing does nothing and
                // does not reach TPZ_Interface.
                Key = 0;
                return;
            }
        // Escape closes the dialog, which its close guard refuses while editing.
        if (Key == Qt::Key_Escape && Shift == Qt::NoModifier) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnShow = [this](QObject *) {
        HabilitaForm(false);
        Carregar();
        TPZ_Interface::SetupInterface(this);
    };
    // An enabled save button means editing; the user must save or cancel before the form will
    // close.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !Btn_Gravar->isEnabled(); };
    fCfg_ImpressoraPadraoModal = this;
}

TfCfg_ImpressoraPadraoModal::~TfCfg_ImpressoraPadraoModal()
{
    // A newer instance may have taken over the global pointer; destroying the older one must not
    // clear it.
    if (fCfg_ImpressoraPadraoModal == this)
        fCfg_ImpressoraPadraoModal = nullptr;
}

void TfCfg_ImpressoraPadraoModal::Carregar()
{
    for (const TLinha &l : FLinhas) {
        const QString s = QString::fromLatin1(l.Secao);
        // A kind never saved shows an empty printer and, below, a ticked preview, the defaults
        // passed here.
        l.Edit->setText(TOtr_Consulta::GetIniStr(s, QStringLiteral("IMPRESSORA"), QString()));
        if (l.Check)
            l.Check->setChecked(TOtr_Consulta::GetIniBool(s, QStringLiteral("VISUALIZA"), true));
    }
}

void TfCfg_ImpressoraPadraoModal::Gravar()
{
    for (const TLinha &l : FLinhas) {
        const QString s = QString::fromLatin1(l.Secao);
        TOtr_Consulta::SetIniStr(s, QStringLiteral("IMPRESSORA"), l.Edit->text());
        if (l.Check)
            TOtr_Consulta::SetIniBool(s, QStringLiteral("VISUALIZA"), l.Check->isChecked());
    }
}

void TfCfg_ImpressoraPadraoModal::HabilitaForm(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    Btn_Gravar->setEnabled(pEnabled);
    Btn_Cancelar->setEnabled(pEnabled);
    for (const TLinha &l : FLinhas) {
        l.Edit->setEnabled(pEnabled);
        if (l.Check)
            l.Check->setEnabled(pEnabled);
    }
}

void TfCfg_ImpressoraPadraoModal::Btn_ButtonClick(int pTag)
{
    for (const TLinha &l : FLinhas)
        if (int(l.Edit->Tag()) == pTag) {
            // Both functions are replaceable, so they are tested before the call; an unset chooser
            // acts as a cancel.
            const QString r = EscolherImpressora ? EscolherImpressora(this, Impressoras ? Impressoras() : QStringList())
                                                 : QString();
            // A cancelled choice keeps the printer already in the edit. The new name stays on
            // screen only, until Gravar writes it.
            if (!r.isEmpty())
                l.Edit->setText(r);
            return;
        }
}
