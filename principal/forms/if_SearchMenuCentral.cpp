#include "principal/forms/if_SearchMenuCentral.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QVBoxLayout>

TfOtr_SearchMenuCentral::TfOtr_SearchMenuCentral(TComponent *AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("fOtr_SearchMenuCentral"));
    setObjectName(QStringLiteral("fOtr_SearchMenuCentral"));
    SetBorderStyle(bsToolWindow);
    resize(520, 420);
    auto *l = new QVBoxLayout(this);
    Ed_Pesquisa = new TEdit(this, this);
    Ed_Pesquisa->SetName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setObjectName(QStringLiteral("Ed_Pesquisa"));
    Ed_Pesquisa->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_Pesquisa->installEventFilter(this);
    Lbl_Contagem = new TLabel(this, this);
    Lbl_Contagem->SetName(QStringLiteral("Lbl_Contagem"));
    Lbl_Contagem->setObjectName(QStringLiteral("Lbl_Contagem"));
    Lst_Resultados = new QListWidget(this);
    Lst_Resultados->setObjectName(QStringLiteral("Lst_Resultados"));
    l->addWidget(Ed_Pesquisa);
    l->addWidget(Lbl_Contagem);
    l->addWidget(Lst_Resultados, 1);
    connect(Ed_Pesquisa, &QLineEdit::textChanged, this, [this](const QString &t) {
        DispararEvento([this, t] {
            if (t.isEmpty())
                MostrarTelasMaisAcessadas();
            else
                MostrarTelasPesquisadas();
        });
    });
    connect(Lst_Resultados, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *i) { DispararEvento([this, i] { Executar(Lst_Resultados->row(i)); }); });
}

void TfOtr_SearchMenuCentral::AddListaSetEvento(QObject *pMenu, TCustomIniFile *pIniFile)
{
    if (auto *m = qobject_cast<TMenuItem *>(pMenu))
        TOtr_GlobalSearchMenu::getInstance()->AddListaSetEvento(
            m, pIniFile, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TfOtr_SearchMenuCentral::Mostrar(const QList<TOtr_GlobalSearchMenu::TEventos *> &pLista,
                                      const QString &pContagem)
{
    FMostrados = pLista;
    Lst_Resultados->clear();
    for (auto *e : pLista)
        Lst_Resultados->addItem(TOtr_GlobalSearchMenu::TextoPesquisavel(e->FMenuItem));
    if (Lst_Resultados->count() > 0)
        Lst_Resultados->setCurrentRow(0);
    Lbl_Contagem->setText(pContagem);
}

void TfOtr_SearchMenuCentral::MostrarTelasMaisAcessadas()
{
    QList<TOtr_GlobalSearchMenu::TEventos *> l;
    for (auto *e : TOtr_GlobalSearchMenu::getInstance()->EventosMaisAcessadas())
        if (e->FAcessos > 0)
            l << e;
    Mostrar(l, QStringLiteral("Exibindo as 10 telas mais acessadas"));
}

void TfOtr_SearchMenuCentral::MostrarTelasPesquisadas()
{
    Mostrar(TOtr_GlobalSearchMenu::getInstance()->PesquisarClassico(Ed_Pesquisa->text(), 30),
            QStringLiteral("Exibindo os 30 primeiros resultados"));
}

void TfOtr_SearchMenuCentral::setEdPesquisaText(const QString &pTexto)
{
    Ed_Pesquisa->setText(pTexto);
    Ed_Pesquisa->setCursorPosition(int(pTexto.size()));
}

QString TfOtr_SearchMenuCentral::getPesquisaText()
{
    return Ed_Pesquisa->text();
}

void TfOtr_SearchMenuCentral::Executar(int pLinha)
{
    if (pLinha < 0 || pLinha >= FMostrados.size())
        return;
    auto *e = FMostrados.at(pLinha);
    hide();
    if (e->FEvento)
        e->FEvento(e->FMenuItem);
}

bool TfOtr_SearchMenuCentral::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == Ed_Pesquisa && AEvento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(AEvento);
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
            const int d = k->key() == Qt::Key_Down ? 1 : -1;
            Lst_Resultados->setCurrentRow(qBound(0, Lst_Resultados->currentRow() + d, Lst_Resultados->count() - 1));
            return true;
        }
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            DispararEvento([this] { Executar(Lst_Resultados->currentRow()); });
            return true;
        }
        if (k->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
    }
    return TForm::eventFilter(AObjeto, AEvento);
}
