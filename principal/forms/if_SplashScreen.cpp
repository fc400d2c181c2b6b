/*
 * Shows a full-screen start-up message and keeps it painted while the work goes on in the same
 * thread. The constructor lays out the texts and the picture, DoCreate sizes and colours the form,
 * and the caller then reports each step through updateProgress, which must run in the GUI thread.
 */
#include "principal/forms/if_SplashScreen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "TPZ_Interface.h"

TfOtr_SplashScreen::TfOtr_SplashScreen(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_SplashScreen"));
    setObjectName(QStringLiteral("fOtr_SplashScreen"));
    SetBorderStyle(bsNone);
    auto *l = new QVBoxLayout(this);
    Pnl_Conteudo = new TPanel(this, this);
    Pnl_Conteudo->SetName(QStringLiteral("Pnl_Conteudo"));
    Pnl_Conteudo->SetBevelOuter(bvNone);
    Pnl_Conteudo->setMinimumHeight(64);
    auto *lc = new QVBoxLayout(Pnl_Conteudo);
    Lbl_Processo = new TLabel(this, Pnl_Conteudo);
    Lbl_Processo->SetName(QStringLiteral("Lbl_Processo"));
    Lbl_Processo->setObjectName(QStringLiteral("Lbl_Processo"));
    Lbl_Processo->setAlignment(Qt::AlignCenter);
    Lbl_Processo->setStyleSheet(QStringLiteral("color: white; font-size: 27px;"));
    Lbl_Processo->setText(QStringLiteral("Iniciando Sistema"));
    Lbl_ProcessoTexto = new TLabel(this, Pnl_Conteudo);
    Lbl_ProcessoTexto->SetName(QStringLiteral("Lbl_ProcessoTexto"));
    Lbl_ProcessoTexto->setObjectName(QStringLiteral("Lbl_ProcessoTexto"));
    Lbl_ProcessoTexto->setAlignment(Qt::AlignCenter);
    Lbl_ProcessoTexto->setStyleSheet(QStringLiteral("color: white; font-size: 20px;"));
    Lbl_ProcessoTexto->setText(QStringLiteral("Esse processo pode levar alguns segundos."));
    lc->addWidget(Lbl_Processo);
    lc->addWidget(Lbl_ProcessoTexto);
    Image1 = new TImage(this, this);
    Image1->SetName(QStringLiteral("Image1"));
    Image1->setFixedHeight(85);
    // Equal stretches above and below centre the text panel in the space left over by the picture
    // at the bottom edge.
    l->addStretch(1);
    l->addWidget(Pnl_Conteudo);
    l->addStretch(1);
    l->addWidget(Image1);
}

void TfOtr_SplashScreen::DoCreate()
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(s->availableGeometry());
    // fromRgb reads the value as RGB, so red() holds the blue byte and the two are swapped back
    // below. For example, 0x800000 gives red() 128 and comes out as rgb(0,0,128), a navy blue.
    const QColor c = QColor::fromRgb(QRgb(CoresSistemaAtual().CorTitulo) & 0xFFFFFF);
    // Delphi colours are BGR.
    setStyleSheet(QStringLiteral("TfOtr_SplashScreen { background-color: rgb(%1,%2,%3); }")
                      .arg(c.blue()).arg(c.green()).arg(c.red()));
    TForm::DoCreate();
}

void TfOtr_SplashScreen::updateProgress(const QString &pTexto)
{
    Lbl_Processo->setText(pTexto);
    // Lets the new text be painted before the caller's next long step. User input is held back, so
    // no click or key is handled in the middle of the start-up.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
