/*
 * Shows a read-only notice that can't be closed until a countdown ends. T_CadastroAviso::Execute
 * picks the touch version or this form, fills in the text and seconds, and runs it modally. DoShow
 * starts a one-second timer, and Tique counts down until it enables Btn_Confirmar, whose state is
 * also what OnClose checks.
 */
#include "ifOtr_CadastroAviso.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "ifOtr_CadastroAvisoFMX.h"
#include "uT_Dialogos.h"

TfOtr_CadastroAviso::TfOtr_CadastroAviso(TComponent *AOwner) : TModal(AOwner)
{
    setObjectName(QStringLiteral("fOtr_CadastroAviso"));
    SetCaption(QStringLiteral("Aviso!"));
    SetBorderStyle(bsSingle);
    SetPosition(poMainFormCenter);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    resize(690, 378);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);
    Lbl_Topo = new TLabel(this, this);
    Lbl_Topo->SetName(QStringLiteral("Lbl_Topo"));
    Lbl_Topo->SetCaption(QStringLiteral("Aviso!"));
    Lbl_Topo->setAlignment(Qt::AlignCenter);
    lLayout->addWidget(Lbl_Topo);
    Mm_Texto = new TMemo(this, this);
    Mm_Texto->SetName(QStringLiteral("Mm_Texto"));
    Mm_Texto->SetReadOnly(true);
    Mm_Texto->SetColor(clInfoBk);
    lLayout->addWidget(Mm_Texto, 1);
    RzPanel1 = new TPanel(this, this);
    RzPanel1->SetName(QStringLiteral("RzPanel1"));
    RzPanel1->SetBevelOuter(bvNone);
    RzPanel1->setFixedHeight(30);
    auto *lBotoes = new QHBoxLayout(RzPanel1);
    lBotoes->setContentsMargins(0, 2, 0, 2);
    lBotoes->addStretch(1);
    Btn_Confirmar = new TButton(this, RzPanel1);
    Btn_Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Confirmar->setFixedWidth(209);
    Btn_Confirmar->setEnabled(false);
    Btn_Confirmar->OnClick = [this](QObject *) { Close(); };
    lBotoes->addWidget(Btn_Confirmar);
    lBotoes->addStretch(1);
    lLayout->addWidget(RzPanel1);
    // Until the count ends nothing closes the notice.
    OnClose = [this](QObject *, TCloseAction &Action) {
        // The button's enabled state doubles as the lock, so enabling it anywhere else would also
        // let the form close early.
        if (!Btn_Confirmar->isEnabled())
            Action = caNone;
    };

    TPZ_Interface::SetupInterface(this);
    FTimer = new QTimer(this);
    FTimer->setInterval(1000);
    connect(FTimer, &QTimer::timeout, this, [this]() { Tique(); });
}

// Call before the form is shown: it sets the count and the waiting caption but does not start the
// timer. Without it the count is 0 and the first tick unlocks the button.
void TfOtr_CadastroAviso::SetSegundos(int pSegundos)
{
    FSegundos = pSegundos;
    Btn_Confirmar->SetCaption(QStringLiteral("Aguarde... (%1)").arg(pSegundos));
}

void TfOtr_CadastroAviso::DoShow()
{
    TModal::DoShow();
    Lbl_Topo->Font().SetSize(14);
    Lbl_Topo->Font().SetBold(true);
    Lbl_Topo->Atualizar();
    // Started on show, not in the constructor, so time spent preparing the form does not shorten
    // the wait.
    FTimer->start();
}

void TfOtr_CadastroAviso::Tique()
{
    // With 3 seconds the caption reads 2 after the first tick and 1 after the second, and the
    // third unlocks the button. Zero or a negative count unlocks at the first tick, so the wait is
    // still about one second.
    --FSegundos;
    if (FSegundos > 0) {
        Btn_Confirmar->SetCaption(QStringLiteral("Aguarde... (%1)").arg(FSegundos));
        return;
    }
    Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Confirmar->setEnabled(true);
    FTimer->stop();
}

void T_CadastroAviso::Execute(const QString &pAviso, int pSegundos)
{
    if (pAviso.trimmed().isEmpty())
        return;
    // The new touch layout of the company, not the older touch layout the set-up reads.
    if (DadosGerais && DadosGerais->SistemaTouchNew()
        && GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV == TML_PDV_NewTouch) {
        T_CadastroAvisoFMX::Execute(pAviso, pSegundos);
        return;
    }
    // The form has no owner, so the unique_ptr is what frees it once ShowModal returns or an
    // exception leaves the function.
    std::unique_ptr<TfOtr_CadastroAviso> lForm(TComponent::Create<TfOtr_CadastroAviso>(nullptr));
    lForm->Mm_Texto->SetText(pAviso);
    lForm->SetSegundos(pSegundos);
    lForm->ShowModal();
}
