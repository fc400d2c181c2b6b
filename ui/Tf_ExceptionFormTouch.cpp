/*
 * Shows an exception or a notice in a modal window with one button to close it. A caller takes a
 * window from GetInstance and then calls SetException or SetAviso; both fill caption, subtitle and
 * memo through Mostrar, which blocks until the window closes. The static FInstancia points at the
 * window made last, and comparing it with this tells a window whether it was replaced while
 * showing and must free itself.
 */
#include "Tf_ExceptionFormTouch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "TGlifos.h"
#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"

Tf_ExceptionFormTouch::Tf_ExceptionFormTouch(TComponent *AOwner) : TModal(AOwner)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_ExceptionFormTouch"));
    SetCaption(QStringLiteral("Atenção"));
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    resize(494, 364);
    auto *lRaiz = new QVBoxLayout(this);
    lRaiz->setContentsMargins(4, 4, 4, 0);

    Lbl_Subtitulo = new TLabel(this, this);
    Lbl_Subtitulo->SetName(QStringLiteral("Lbl_Subtitulo"));
    Lbl_Subtitulo->Font().SetName(QStringLiteral("Tahoma"));
    Lbl_Subtitulo->Font().SetHeight(-16);
    Lbl_Subtitulo->Font().SetBold(true);
    Lbl_Subtitulo->setMinimumHeight(27);
    lRaiz->addWidget(Lbl_Subtitulo);
    Mm_Mensagem = new TMemo(this, this);
    Mm_Mensagem->SetName(QStringLiteral("Mm_Mensagem"));
    Mm_Mensagem->SetReadOnly(true);
    Mm_Mensagem->Font().SetName(QStringLiteral("Tahoma"));
    Mm_Mensagem->Font().SetHeight(-16);
    lRaiz->addWidget(Mm_Mensagem, 1);

    sPanel1 = new TPanel(this, this);
    sPanel1->SetName(QStringLiteral("sPanel1"));
    sPanel1->SetBevelOuter(bvNone);
    sPanel1->setFixedHeight(104);
    auto *lBotoes = new QHBoxLayout(sPanel1);
    lBotoes->addStretch(1);
    Btn_Fechar = new TSpeedButton(this, sPanel1);
    Btn_Fechar->SetName(QStringLiteral("Btn_Fechar"));
    Btn_Fechar->SetCaption(QStringLiteral("Fechar"));
    Btn_Fechar->SetFlat(true);
    Btn_Fechar->setFixedSize(105, 86);
    Btn_Fechar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Btn_Fechar->setIcon(QIcon(TGlifos::Glifo(0xF00D, 40, QColor(0x40, 0x40, 0x40))));
    Btn_Fechar->setIconSize(QSize(40, 40));
    Btn_Fechar->OnClick = [this](QObject *) { Close(); };
    lBotoes->addWidget(Btn_Fechar);
    lBotoes->addStretch(1);
    lRaiz->addWidget(sPanel1);
    TDialogos::TeclasPadrao(this);
    // Runs after the widgets exist, because the set-up walks the components the form owns at that
    // moment and a second call on a form already set up returns at once.
    TPZ_Interface::SetupInterface(this);
}

Tf_ExceptionFormTouch *Tf_ExceptionFormTouch::GetInstance()
{
    // A hidden window is finished with. One that still shows has its ShowModal running further up
    // the stack, so it is left alone and frees itself in Mostrar.
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    FInstancia = TComponent::Create<Tf_ExceptionFormTouch>(&Application());
    return FInstancia;
}

void Tf_ExceptionFormTouch::SetException(const std::exception &pException)
{
    // The classification supplies all four parts: colour, title, subtitle and text. The colour
    // goes in before Mostrar, which blocks.
    const TApresentacaoExcecao a = TClassificacaoExcecao::Classificar(pException, TEstiloExcecao::Touch);
    Mm_Mensagem->SetColor(a.Cor);
    Mm_Mensagem->Atualizar();
    Mostrar(a.Titulo, a.Subtitulo, a.Texto);
}

void Tf_ExceptionFormTouch::SetAviso(const QString &pAviso, const QString &pTitulo)
{
    // The memo keeps the colour it has; the empty subtitle clears one left by an earlier text.
    Mostrar(pTitulo, QString(), TClassificacaoExcecao::QuebrasDeLinha(pAviso));
}

void Tf_ExceptionFormTouch::Mostrar(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto)
{
    SetCaption(pTitulo);
    Lbl_Subtitulo->SetCaption(pSubtitulo);
    SetTag(0);
    TPZ_Interface::SetupInterface(this);
    Mm_Mensagem->SetText(pTexto);
    ShowModal();
    // Also true for a window that did not come from GetInstance, so such a window must live on the
    // heap.
    if (FInstancia != this)
        deleteLater();
}
