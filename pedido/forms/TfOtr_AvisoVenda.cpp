/*
 * Turns a table of control rows into a modal window and gives the windows built on it a few calls
 * by control name. The constructor stacks a data panel over a button panel, registers both as
 * containers, offers the list as a data source and then builds the rows. Texto, AoClicar and
 * Mostrar find their control through FConstrutor, so they work once that constructor has finished,
 * and they do nothing when no control of a fitting type comes back.
 */
#include "pedido/forms/TfOtr_AvisoVenda.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"

TfOtr_AvisoVenda::TfOtr_AvisoVenda(TComponent *AOwner, const QString &pNome, const QString &pCaption,
                                   std::span<const TControleTela> pLinhas, std::unique_ptr<TAbsMemDataSet> pLista,
                                   TAbsMemDataSet *pListaDeOutro,
                                   const std::function<void(TConstrutorTela *)> &pAntesDeMontar)
    : TModal(AOwner), FLista(std::move(pLista)), FListaDeOutro(pListaDeOutro),
      FConstrutor(new TConstrutorTela(this, pLinhas))
{
    SetName(pNome);
    SetCaption(pCaption);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lDados = new TPanel(this);
    lDados->SetName(QStringLiteral("Pn_Dados"));
    lDados->SetBevelOuter(bvNone);
    auto *lColuna = new QVBoxLayout(lDados);
    lColuna->setContentsMargins(0, 0, 0, 0);
    auto *lBotoes = new TPanel(this);
    lBotoes->SetName(QStringLiteral("Pn_Botoes"));
    lBotoes->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    lLayout->addWidget(lDados, 1);
    lLayout->addWidget(lBotoes);
    FConstrutor->Conteiner(QStringLiteral("Pn_Dados"), lDados, lColuna, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinha, 1, TPapelConteiner::Consulta);
    if (DtSet()) {
        // Registered before Montar, so the source is there when the grid rows are built. Without a
        // list FFonte stays null.
        FFonte = std::make_unique<TDataSource>();
        FFonte->SetDataSet(DtSet());
        FConstrutor->Fonte(QString(), FFonte.get());
    }
    // Controls no row describes (made by the window) take their place among the rows.
    if (pAntesDeMontar)
        pAntesDeMontar(FConstrutor);
    FConstrutor->Montar();
    // The value labels (those without a caption of their own) are framed.
    for (const TControleTela &r : pLinhas)
        if (r.Tipo == TTipoControle::Rotulo && QByteArray(r.Caption).isEmpty())
            if (auto *l = qobject_cast<QLabel *>(Controle(QString::fromUtf8(r.Nome)))) {
                // In the minimum-sale window Lbl_Produto has no caption and gets the frame, while
                // RzLabel1, captioned "Produto", stays plain.
                l->setFrameShape(QFrame::StyledPanel);
                l->setMinimumWidth(120);
            }
    TPZ_Interface::FinalizarLotesDataSource();
    // Esc is tested first, then the shortcuts of the rows, then the general handling. Zeroing Key
    // marks it as consumed.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_AvisoVenda::~TfOtr_AvisoVenda()
{
    // FConstrutor is a raw pointer and has to be deleted by hand. It goes before the source, and
    // an owned FLista outlives both because members are destroyed after this body.
    delete FConstrutor;
    FFonte.reset();
}

QWidget *TfOtr_AvisoVenda::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_AvisoVenda::Texto(const char *pLabel, const QString &pTexto)
{
    QWidget *w = Controle(QString::fromUtf8(pLabel));
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(pTexto);
    else if (auto *g = qobject_cast<QGroupBox *>(w))
        g->setTitle(pTexto);
}

void TfOtr_AvisoVenda::AoClicar(const char *pBotao, std::function<void()> pAcao)
{
    // Assigning OnClick replaces an earlier action instead of adding a second one.
    if (auto *b = qobject_cast<TButton *>(Controle(QString::fromUtf8(pBotao))))
        b->OnClick = [pAcao](QObject *) { pAcao(); };
}

void TfOtr_AvisoVenda::Mostrar(const char *pControle, bool pVisivel)
{
    if (QWidget *w = Controle(QString::fromUtf8(pControle)))
        w->setVisible(pVisivel);
}
