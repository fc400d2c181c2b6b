/*
 * Shows printer output as fixed-pitch text in a modal window and reports whether to print it and
 * on which queue. Registrar hands two functions to TPortaPreviewImpressao; each builds a
 * short-lived form, fills the text and the printer fields, runs it modally and copies the outcome
 * to the caller. The print button either accepts at once or first asks for a queue through the
 * chooser of TfCfg_ImpressoraPadraoModal. Nothing is sent to a printer here: mrOk is the only sign
 * that the caller may print.
 */
#include "impressao/forms/TFrm_DoZuPosPrinterPreview.h"

#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "StdCtrls.h"
#include "impressao/TPortaPreviewImpressao.h"
#include "impressao/forms/TfCfg_ImpressoraPadraoModal.h"

TFrm_DoZuPosPrinterPreview::TFrm_DoZuPosPrinterPreview(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("Frm_DoZuPosPrinterPreview"));
    SetCaption(QStringLiteral("Pré-visualização da impressão"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lTopo = new QHBoxLayout;
    spbPreviewPrint = new TButton(this, this);
    spbPreviewPrint->SetName(QStringLiteral("spbPreviewPrint"));
    spbPreviewPrint->SetCaption(QStringLiteral("Imprimir"));
    spbPreviewPrint->setToolTip(QStringLiteral("Print Report"));
    spbPreviewPrint->OnClick = [this](QObject *) { spbPreviewPrintClick(); };
    Lbl_Compartilhar = new TLabel(this, this);
    Lbl_Compartilhar->setText(QStringLiteral("Compartilhar por:"));
    Btn_EnviarViaEMail = new TButton(this, this);
    Btn_EnviarViaEMail->SetName(QStringLiteral("Btn_EnviarViaEMail"));
    Btn_EnviarViaEMail->SetCaption(QStringLiteral("Email"));
    Btn_EnviarViaWhatsapp = new TButton(this, this);
    Btn_EnviarViaWhatsapp->SetName(QStringLiteral("Btn_EnviarViaWhatsapp"));
    Btn_EnviarViaWhatsapp->SetCaption(QStringLiteral("WhatsApp"));
    // Sharing is not offered yet: the buttons have nothing to do.
    Btn_EnviarViaEMail->setEnabled(false);
    Btn_EnviarViaWhatsapp->setEnabled(false);
    lTopo->addWidget(spbPreviewPrint);
    lTopo->addSpacing(20);
    lTopo->addWidget(Lbl_Compartilhar);
    lTopo->addWidget(Btn_EnviarViaEMail);
    lTopo->addWidget(Btn_EnviarViaWhatsapp);
    lTopo->addStretch(1);
    lLayout->addLayout(lTopo);
    mm_Preview = new TMemo(this, this);
    mm_Preview->SetName(QStringLiteral("mm_Preview"));
    mm_Preview->setReadOnly(true);
    // Wrapping would break the column alignment of a page wider than the window; long lines scroll
    // sideways instead.
    mm_Preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont f(QStringLiteral("Courier New"));
    // The hint makes Qt pick another monospaced face where Courier New is not installed, so the
    // columns still line up.
    f.setStyleHint(QFont::Monospace);
    f.setFixedPitch(true);
    mm_Preview->setFont(f);
    lLayout->addWidget(mm_Preview, 1);
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
    resize(900, 700);
}

void TFrm_DoZuPosPrinterPreview::SetTexto(const QString &pTexto)
{
    // The replacement works in place, hence the copy: "a\r\nb" is shown as "a\nb".
    QString t = pTexto;
    mm_Preview->setPlainText(t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TFrm_DoZuPosPrinterPreview::spbPreviewPrintClick()
{
    if (FSelecionarImpressora) {
        const auto &e = TfCfg_ImpressoraPadraoModal::EscolherImpressora;
        const auto &i = TfCfg_ImpressoraPadraoModal::Impressoras;
        // An unset chooser counts as a cancelled one, and an unset list is offered as empty.
        const QString r = e ? e(this, i ? i() : QStringList()) : QString();
        if (r.isEmpty()) {
            // Cancelling the choice closes the whole preview, not just the chooser, and leaves no
            // printer name behind.
            FImpressora.clear();
            SetModalResult(mrCancel);
            return;
        }
        FImpressora = r;
    }
    SetModalResult(mrOk);
}

void TFrm_DoZuPosPrinterPreview::Registrar()
{
    // Escape returns false but leaves the name as it came in, so the caller must go by the result
    // and not by the name.
    TPortaPreviewImpressao::SetPreviewBobina([](const QString &pTexto, bool pSelecionar, QString &pImpressora) {
        TFrm_DoZuPosPrinterPreview f(nullptr);
        f.SetTexto(pTexto);
        f.FSelecionarImpressora = pSelecionar;
        f.FImpressora = pImpressora;
        const bool lOk = f.ShowModal() == mrOk;
        if (pSelecionar)
            pImpressora = f.FImpressora;
        return lOk;
    });
    TPortaPreviewImpressao::SetPreviewMatricial(
        [](const QString &pTitulo, const QList<QStringList> &pPaginas, QString &pImpressora) {
            TFrm_DoZuPosPrinterPreview f(nullptr);
            if (!pTitulo.isEmpty())
                f.SetCaption(QStringLiteral("Pré-visualização da impressão - ") + pTitulo);
            QStringList lTexto;
            for (int p = 0; p < pPaginas.size(); ++p) {
                // Page 1 gets no heading; before the second page (p = 1) come a blank line, "---
                // Página 2 ---" and another blank line.
                if (p > 0)
                    lTexto << QString() << QStringLiteral("--- Página %1 ---").arg(p + 1) << QString();
                lTexto << pPaginas.at(p);
            }
            f.SetTexto(lTexto.join(QLatin1Char('\n')));
            // There is no separate flag here: a blank or all-space name is what makes the print
            // button ask.
            f.FSelecionarImpressora = pImpressora.trimmed().isEmpty();
            f.FImpressora = pImpressora;
            const bool lOk = f.ShowModal() == mrOk;
            pImpressora = f.FImpressora;
            return lOk;
        });
}
