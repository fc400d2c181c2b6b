/*
 * Asks a yes/no question on a full-screen card and returns the answer as a number. SetMessageBox
 * fills title and text and runs the card modally; DoShow then sizes the scroll area to the text
 * just before the card appears. The buttons and the key handler all end in Fechar with mrYes or
 * mrNo. As the static FInstancia moves on to the newest card, a card replaced while it was showing
 * frees itself after its answer.
 */
#include "Tf_MessageBoxFMX.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "uT_ClassificacaoExcecao.h"
#include "uT_Dialogos.h"

Tf_MessageBoxFMX::Tf_MessageBoxFMX(TComponent *AOwner) : TModalFullScreenFMX(AOwner, 480, 640, 620, 14)
{
    // Several instances may live at once (one still showing): a name of the window, not of the component.
    setObjectName(QStringLiteral("f_MessageBoxFMX"));
    SetCaption(QStringLiteral("Mensagem"));
    FResult = mrNo;

    TxtVw_Titulo = new TLabel(this, Ll_Content);
    TxtVw_Titulo->SetName(QStringLiteral("TxtVw_Titulo"));
    TxtVw_Titulo->Font().SetName(QStringLiteral("Segoe UI Semibold"));
    TxtVw_Titulo->Font().SetHeight(-26);
    TxtVw_Titulo->Font().SetBold(true);
    FConteudo->addWidget(TxtVw_Titulo);

    VertScrollView1 = new QScrollArea(Ll_Content);
    VertScrollView1->setObjectName(QStringLiteral("VertScrollView1"));
    VertScrollView1->setFrameShape(QFrame::NoFrame);
    VertScrollView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    VertScrollView1->setWidgetResizable(true);
    // Made without a Qt parent: setWidget below hands the label to the scroll area.
    TxtVw_Conteudo = new TLabel(this, nullptr);
    TxtVw_Conteudo->SetName(QStringLiteral("TxtVw_Conteudo"));
    TxtVw_Conteudo->Font().SetHeight(-22);
    TxtVw_Conteudo->setWordWrap(true);
    TxtVw_Conteudo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    VertScrollView1->setWidget(TxtVw_Conteudo);
    FConteudo->addWidget(VertScrollView1);

    auto *lBotoes = new QHBoxLayout;
    lBotoes->addStretch(1);
    Btn_Nao = new TButton(this, Ll_Content);
    Btn_Nao->SetName(QStringLiteral("Btn_Nao"));
    Btn_Nao->SetCaption(QStringLiteral("Não"));
    Btn_Sim = new TButton(this, Ll_Content);
    Btn_Sim->SetName(QStringLiteral("Btn_Sim"));
    Btn_Sim->SetCaption(QStringLiteral("Sim"));
    for (TButton *b : {Btn_Nao, Btn_Sim}) {
        b->setFixedSize(128, 49);
        b->Font().SetHeight(-18);
        lBotoes->addWidget(b);
    }
    TDialogos::CorBotao(Btn_Nao, clWhite, CorRGB(0x2F80ED));
    TDialogos::CorBotao(Btn_Sim, CorRGB(0x2F80ED), clWhite);
    Btn_Nao->OnClick = [this](QObject *) { Fechar(mrNo); };
    Btn_Sim->OnClick = [this](QObject *) { Fechar(mrYes); };
    FConteudo->addLayout(lBotoes);

    SetKeyPreview(true);
    // Setting Key to 0 consumes the key, so that Enter or Escape does not go on to act on the
    // focused button as well.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            Fechar(mrYes);
        } else if (Key == Qt::Key_Escape) {
            Key = 0;
            Fechar(mrNo);
        }
    };
}

Tf_MessageBoxFMX::~Tf_MessageBoxFMX() = default;

Tf_MessageBoxFMX *Tf_MessageBoxFMX::GetInstance()
{
    // A card still showing is inside its own SetMessageBox, so it is not deleted here.
    if (FInstancia && !FInstancia->isVisible())
        delete FInstancia.data();
    FInstancia = TComponent::Create<Tf_MessageBoxFMX>(nullptr);
    return FInstancia;
}

int Tf_MessageBoxFMX::AlturaConteudo(int pTamanhoTexto)
{
    // Whole blocks of 42 characters count: 125 characters give n = 2 and 86, 126 give n = 3 and
    // 108.
    const int n = pTamanhoTexto / 42;
    return n <= 2 ? 86 : 86 + (n - 2) * 22;
}

int Tf_MessageBoxFMX::SetMessageBox(const QString &pText, const QString &pCaption)
{
    SetCaption(pCaption);
    TxtVw_Titulo->SetCaption(pCaption);
    TxtVw_Conteudo->SetCaption(TClassificacaoExcecao::QuebrasDeLinha(pText));
    const TModalResult r = ShowModal();
    // Deletion is deferred to the event loop, so the method can still finish on this object.
    if (FInstancia != this)
        deleteLater();
    // An outcome other than mrYes counts as no.
    return r == mrYes ? 6 : 7;
}

void Tf_MessageBoxFMX::DoShow()
{
    // A reused card must not start with the answer of its previous question.
    FResult = mrNo;
    const int h = AlturaConteudo(TxtVw_Conteudo->Caption().size());
    TxtVw_Conteudo->setMinimumHeight(h);
    // The label keeps its full height while the visible area stops at 430, so longer texts scroll.
    // From 756 characters on (n = 18, height 438) the limit takes effect.
    VertScrollView1->setFixedHeight(qMin(h, 430));
    TModalFullScreenFMX::DoShow();
}
