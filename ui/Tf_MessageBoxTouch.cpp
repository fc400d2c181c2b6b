/*
 * Asks a yes/no question in a window with two large buttons and returns 6 for yes and 7 for no.
 * GetInstance hands out one shared window for as long as it is hidden, and a separate one marked
 * FAvulso while the shared one is showing. SetMessageBox puts in the texts, fits the height,
 * blocks in ShowModal and, for a separate window, schedules its deletion afterwards.
 */
#include "Tf_MessageBoxTouch.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "TGlifos.h"
#include "TPZ_Interface.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"

namespace {

// Builds one button of the answer row with its glyph above the caption. The caller still has to
// add it to a layout and give it an OnClick.
TSpeedButton *BotaoTouch(TForm *pForm, QWidget *pPai, const QString &pNome, const QString &pCaption, char32_t pGlifo)
{
    auto *b = new TSpeedButton(pForm, pPai);
    b->SetName(pNome);
    b->SetCaption(pCaption);
    b->SetFlat(true);
    b->setFixedSize(105, 86);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(QIcon(TGlifos::Glifo(pGlifo, 40, QColor(0x40, 0x40, 0x40))));
    b->setIconSize(QSize(40, 40));
    b->Font().SetName(QStringLiteral("Tahoma"));
    b->Font().SetHeight(-13);
    b->Font().SetBold(true);
    return b;
}

}  // namespace

Tf_MessageBoxTouch::Tf_MessageBoxTouch(TComponent *AOwner) : TModal(AOwner)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_MessageBoxTouch"));
    SetCaption(QStringLiteral("Mensagem"));
    SetBorderStyle(bsDialog);
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    resize(446, 188);
    auto *lRaiz = new QVBoxLayout(this);
    TDialogos::SemMargens(lRaiz);

    sPanel1 = new TPanel(this, this);
    sPanel1->SetName(QStringLiteral("sPanel1"));
    sPanel1->SetBevelOuter(bvNone);
    auto *lMeio = new QHBoxLayout(sPanel1);
    TDialogos::SemMargens(lMeio);
    RzPanel1 = new TPanel(this, sPanel1);
    RzPanel1->SetName(QStringLiteral("RzPanel1"));
    RzPanel1->SetBevelOuter(bvNone);
    RzPanel1->setFixedWidth(83);
    sImage1 = new TLabel(this, RzPanel1);
    sImage1->SetName(QStringLiteral("sImage1"));
    sImage1->setPixmap(TGlifos::Glifo(0xF059, 64, QColor(0x2F, 0x80, 0xED)));
    // RzPanel1 has no layout, so the icon is placed by hand: 10 + 64 = 74 fits in the panel's
    // width of 83.
    sImage1->setGeometry(10, 10, 64, 64);
    lMeio->addWidget(RzPanel1);
    Lbl_Mensagem = new TLabel(this, sPanel1);
    Lbl_Mensagem->SetName(QStringLiteral("Lbl_Mensagem"));
    Lbl_Mensagem->Font().SetName(QStringLiteral("Tahoma"));
    Lbl_Mensagem->Font().SetHeight(-16);
    Lbl_Mensagem->setWordWrap(true);
    lMeio->addWidget(Lbl_Mensagem, 1);
    lRaiz->addWidget(sPanel1, 1);

    RzPanel2 = new TPanel(this, this);
    RzPanel2->SetName(QStringLiteral("RzPanel2"));
    RzPanel2->SetBevelOuter(bvNone);
    RzPanel2->setFixedHeight(85);
    auto *lBotoes = new QHBoxLayout(RzPanel2);
    lBotoes->setContentsMargins(0, 0, 0, 0);
    lBotoes->setSpacing(14);
    lBotoes->addStretch(1);
    Btn_Nao = BotaoTouch(this, RzPanel2, QStringLiteral("Btn_Nao"), QStringLiteral("Não"), 0xF00D);
    Btn_Sim = BotaoTouch(this, RzPanel2, QStringLiteral("Btn_Sim"), QStringLiteral("Sim"), 0xF00C);
    Btn_Nao->OnClick = [this](QObject *) { SetModalResult(mrNo); };
    Btn_Sim->OnClick = [this](QObject *) { SetModalResult(mrYes); };
    lBotoes->addWidget(Btn_Nao);
    lBotoes->addWidget(Btn_Sim);
    lBotoes->addStretch(1);
    lRaiz->addWidget(RzPanel2);
    // Comes last because the set-up visits the components that exist when it is called.
    TPZ_Interface::SetupInterface(this);
}

Tf_MessageBoxTouch *Tf_MessageBoxTouch::GetInstance()
{
    if (!FInstancia)
        FInstancia = TComponent::Create<Tf_MessageBoxTouch>(&Application());
    if (!FInstancia->isVisible())
        return FInstancia;
    // The shared window is in the middle of a question. Reusing it would overwrite its text and
    // run ShowModal on it a second time.
    auto *lAvulso = TComponent::Create<Tf_MessageBoxTouch>(&Application());
    lAvulso->FAvulso = true;
    return lAvulso;
}

int Tf_MessageBoxTouch::SetMessageBox(const QString &pText, const QString &pCaption)
{
    SetCaption(pCaption);
    Lbl_Mensagem->SetCaption(TClassificacaoExcecao::QuebrasDeLinha(pText));
    // Counts the text as passed in, before its line breaks are converted.
    const int n = int(pText.size()) / 42;
    // At n = 2 the formula would give 188, the constructor's height, so growth starts without a
    // jump: 126 characters give n = 3 and 208. A text with n up to 2 leaves the height as the
    // previous question set it.
    if (n > 2)
        resize(width(), n * 20 + 148);
    // Closing the window without a button also ends as 7.
    const int lResposta = ShowModal() == mrYes ? 6 : 7;
    if (FAvulso)
        deleteLater();
    return lResposta;
}
