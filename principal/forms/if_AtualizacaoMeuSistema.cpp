#include "principal/forms/if_AtualizacaoMeuSistema.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "ExtCtrls.h"
#include "TAplicacaoGuardada.h"
#include "TCoresSistema.h"
#include "TPZ_Fontes.h"
#include "if_Log.h"
#include "principal/forms/uFrm_AtualizacaoItem.h"
#include "principal/forms/uTOtr_AtualizacaoMeuSistema.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"

namespace {

QPointer<TfOtr_AtualizacaoMeuSistema> gInstancia;
constexpr int kTagContainer = -2;
constexpr double kIntervaloDias = 600.0 / 86400.0;

TSpeedButton *Botao(TComponent *pDono, QWidget *pPai, const char *pNome, char32_t pGlifo, const char *pTexto)
{
    auto *b = new TSpeedButton(pDono, pPai);
    b->SetName(QLatin1String(pNome));
    b->setObjectName(QLatin1String(pNome));
    QFont f(TPZ_Fontes::FamiliaIcones());
    f.setPixelSize(20);
    b->setFont(f);
    b->setText(TPZ_Fontes::TextoGlifo(pGlifo) + QStringLiteral("\n") + QString::fromUtf8(pTexto));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("color:white;"));
    b->setFocusPolicy(Qt::StrongFocus);
    b->setMinimumSize(60, 56);
    return b;
}

}  // namespace

std::function<TDateTime()> &TfOtr_AtualizacaoMeuSistema::Agora()
{
    static std::function<TDateTime()> lAgora = [] { return Now(); };
    return lAgora;
}

std::function<void(const QString &)> &TfOtr_AtualizacaoMeuSistema::AbrirPesquisa()
{
    static std::function<void(const QString &)> lAbrir = [](const QString &pTexto) {
        if (TOtr_GlobalSearchMenu *m = TOtr_GlobalSearchMenu::getInstance(); m && !m->Eventos().isEmpty())
            m->OpenCentral(pTexto);
    };
    return lAbrir;
}

TfOtr_AtualizacaoMeuSistema *TfOtr_AtualizacaoMeuSistema::GetInstance()
{
    if (!gInstancia) {
        gInstancia = TComponent::Create<TfOtr_AtualizacaoMeuSistema>(&Application());
        gInstancia->SetFormStyle(fsMDIChild);
        gInstancia->SetWindowState(wsMaximized);
    }
    return gInstancia.data();
}

TfOtr_AtualizacaoMeuSistema::TfOtr_AtualizacaoMeuSistema(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_AtualizacaoMeuSistema"));
    setObjectName(QStringLiteral("fOtr_AtualizacaoMeuSistema"));
    SetCaption(QStringLiteral("Meu Sistema"));
    if (!gInstancia)
        gInstancia = this;
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    RzPanel1 = new TPanel(this, this);
    RzPanel1->SetName(QStringLiteral("RzPanel1"));
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(65);
    RzPanel1->setAutoFillBackground(true);
    RzPanel1->setStyleSheet(QStringLiteral("#RzPanel1{background:black;}"));
    auto *lh = new QHBoxLayout(RzPanel1);
    lh->setContentsMargins(24, 4, 8, 4);
    Lbl_Titulo = new TLabel(this, RzPanel1);
    Lbl_Titulo->SetName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setObjectName(QStringLiteral("Lbl_Titulo"));
    Lbl_Titulo->setText(QStringLiteral("Meu Sistema "));
    QFont ft(QStringLiteral("Segoe UI Light"));
    ft.setPixelSize(32);
    Lbl_Titulo->setFont(ft);
    Lbl_Titulo->setStyleSheet(QStringLiteral("color:white;"));
    lh->addWidget(Lbl_Titulo);
    lh->addStretch(1);
    Btn_Atualizar = Botao(this, RzPanel1, "Btn_Atualizar", 0xF2F9, "Atualizar");
    Btn_Exibir = Botao(this, RzPanel1, "Btn_Exibir", 0xF06E, "Exibir");
    Btn_ExibirTodos = Botao(this, RzPanel1, "Btn_ExibirTodos", 0xF0E2, "Padrão");
    for (TSpeedButton *b : {Btn_Atualizar, Btn_Exibir, Btn_ExibirTodos})
        lh->addWidget(b);
    Btn_Atualizar->OnClick = [this](QObject *) { Btn_AtualizarClick(); };
    Btn_Exibir->OnClick = [this](QObject *) { Btn_ExibirClick(); };
    Btn_ExibirTodos->OnClick = [this](QObject *) { Btn_ExibirTodosClick(); };
    l->addWidget(RzPanel1);
    Pn_Principal = new QWidget(this);
    Pn_Principal->setObjectName(QStringLiteral("Pn_Principal"));
    l->addWidget(Pn_Principal, 1);
    Image = new TImage(this, Pn_Principal);
    Image->SetName(QStringLiteral("Image"));
    Image->SetStretch(true);
    Image->lower();
    MenuVisible = new QMenu(this);
    MenuVisible->setObjectName(QStringLiteral("MenuVisible"));

    FOtr_Controle = new TOtr_AtualizacaoMeuSistema(this);
    FLog = new Tf_Log(this, QStringLiteral("Erros ao carregar Meu Sistema"));
    FLog->SetCaption(QStringLiteral("Erros ao carregar Meu Sistema"));
    FOtr_Controle->OnError = [this](QObject *s, const std::exception *E, const QString &m) { FLog->ShowError(s, E, m); };
    FOtr_Controle->Popular();
    if (FLog->NroErros() > 0) {
        FLog->show();
        FLog->raise();
    }
    for (int i = 0; i < FOtr_Controle->Count(); ++i)
        AdicionarItem(FOtr_Controle->Get(i));
    // The theme's start picture moves onto the panel, behind the items.
    if (QWidget *lInicial = CoresSistemaAtual().ImagemInicial) {
        try {
            lInicial->setParent(Pn_Principal);
            if (auto *lRotulo = qobject_cast<QLabel *>(lInicial))
                lRotulo->setScaledContents(true);
            lInicial->setGeometry(Pn_Principal->rect());
            lInicial->lower();
            lInicial->show();
        } catch (...) {
            delete lInicial;
            CoresSistemaAtual().ImagemInicial = nullptr;
        }
    }
    FFTimer = new QTimer(this);
    FFTimer->setInterval(300000);
    connect(FFTimer, &QTimer::timeout, this, [this] { DispararEvento([this] { Atualizar(); }); });
}

TfOtr_AtualizacaoMeuSistema::~TfOtr_AtualizacaoMeuSistema()
{
    // The items store the arrangement while their containers still stand.
    FOtr_Controle->Clear();
}

void TfOtr_AtualizacaoMeuSistema::DoClose(TCloseAction &Action)
{
    TForm::DoClose(Action);
    Action = caFree;
}

void TfOtr_AtualizacaoMeuSistema::showEvent(QShowEvent *e)
{
    TForm::showEvent(e);
    FFTimer->start();
}

void TfOtr_AtualizacaoMeuSistema::resizeEvent(QResizeEvent *e)
{
    TForm::resizeEvent(e);
    if (CoresSistemaAtual().ImagemInicial && CoresSistemaAtual().ImagemInicial->parentWidget() == Pn_Principal)
        CoresSistemaAtual().ImagemInicial->setGeometry(Pn_Principal->rect());
}

void TfOtr_AtualizacaoMeuSistema::hideEvent(QHideEvent *e)
{
    FFTimer->stop();
    TForm::hideEvent(e);
}

void TfOtr_AtualizacaoMeuSistema::AdicionarItem(TFrm_AtualizacaoItem *pItem)
{
    auto *c = new TPanel(this, Pn_Principal);
    c->SetBevelOuter(bvNone);
    c->setStyleSheet(QStringLiteral("TPanel{border:1px solid #b0b0b0;}"));
    c->SetTag(kTagContainer);
    c->setObjectName(QStringLiteral("Container_") + QString::number(Containers().size()));
    pItem->setParent(c);
    pItem->move(0, 0);
    pItem->show();
    c->resize(pItem->TamanhoComprimento(), pItem->TamanhoAltura());
    pItem->resize(c->size());
    c->move(pItem->GetLeft(), pItem->GetTop());
    c->setVisible(pItem->GetVisible());
    if (const TColor lCor = pItem->Cor(); lCor != -1)
        pItem->SetCor(lCor);
    new TArrastoContainer(c);
    // Content or the no-records picture from the start, not both until the first refresh.
    pItem->AtualizarInterface();
    c->raise();
}

QList<QWidget *> TfOtr_AtualizacaoMeuSistema::Containers() const
{
    QList<QWidget *> r;
    for (TComponent *c : ComponentList())
        if (c->Tag() == kTagContainer)
            if (auto *w = dynamic_cast<QWidget *>(c))
                r << w;
    return r;
}

TFrm_AtualizacaoItem *TfOtr_AtualizacaoMeuSistema::ItemDe(QWidget *pContainer) const
{
    for (TComponent *c : ComponentList())
        if (auto *i = dynamic_cast<TFrm_AtualizacaoItem *>(c); i && i->parentWidget() == pContainer)
            return i;
    return nullptr;
}

void TfOtr_AtualizacaoMeuSistema::Atualizar()
{
    const TDateTime lAgora = Agora()();
    if (lAgora < FUltimaAtualizacao + kIntervaloDias)
        return;
    FUltimaAtualizacao = lAgora;
    for (QWidget *c : Containers())
        if (!c->isHidden())
            if (TFrm_AtualizacaoItem *i = ItemDe(c))
                i->Atualizar();
}

void TfOtr_AtualizacaoMeuSistema::Btn_AtualizarClick()
{
    FUltimaAtualizacao = 0;
    Atualizar();
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirClick()
{
    MenuVisible->clear();
    const QList<TComponent *> lComponentes = ComponentList();
    for (QWidget *c : Containers()) {
        TFrm_AtualizacaoItem *i = ItemDe(c);
        if (!i)
            continue;
        QAction *a = MenuVisible->addAction(i->GetDescricao());
        a->setCheckable(true);
        a->setChecked(!c->isHidden());
        const int lTag = int(lComponentes.indexOf(dynamic_cast<TComponent *>(c)));
        connect(a, &QAction::triggered, this, [this, lTag] {
            // Reopened after the change, so several items toggle in a row.
            QTimer::singleShot(0, this, [this, lTag] { DispararEvento([&] { MenuVisibleItemClick(lTag); }); });
        });
    }
    MenuVisible->popup(Btn_Exibir->mapToGlobal(QPoint(0, Btn_Exibir->height())));
}

void TfOtr_AtualizacaoMeuSistema::MenuVisibleItemClick(int pTag)
{
    const QList<TComponent *> l = ComponentList();
    if (pTag >= 0 && pTag < l.size() && l[pTag]->Tag() == kTagContainer)
        if (auto *c = dynamic_cast<QWidget *>(l[pTag])) {
            c->raise();
            c->setVisible(c->isHidden());
        }
    Btn_AtualizarClick();
    Btn_ExibirClick();
}

void TfOtr_AtualizacaoMeuSistema::Btn_ExibirTodosClick()
{
    for (QWidget *c : Containers()) {
        c->show();
        if (TFrm_AtualizacaoItem *i = ItemDe(c)) {
            c->resize(i->TamanhoComprimento(), i->TamanhoAltura());
            c->move(i->GetDefaultLeft(), i->GetDefaultTop());
            c->setVisible(i->GetVisiblePadrao());
            i->SetCorPadrao();
        }
    }
    Btn_AtualizarClick();
}

void TfOtr_AtualizacaoMeuSistema::keyPressEvent(QKeyEvent *e)
{
    const QString t = e->text();
    if (e->key() != Qt::Key_Escape && !t.isEmpty() && t.at(0).isPrint()) {
        AbrirPesquisa()(t);
        return;
    }
    if (e->key() == Qt::Key_Escape)
        return;
    TForm::keyPressEvent(e);
}
