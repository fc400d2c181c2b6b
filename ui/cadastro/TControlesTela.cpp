#include "ui/cadastro/TControlesTela.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "RzDBCtrls.h"
#include "TEditorCampo.h"
#include "TField.h"
#include "TTextoDigitado.h"
#include "Menus.h"
#include "TPZ_Interface.h"
#include "ui/cadastro/TGradeLista.h"

namespace {

void Maiusculas(QWidget *pControle)
{
    TPZ_Interface::SetKeyPress(pControle, [](QObject *, QChar &Key) { Key = Key.toUpper(); });
}

// The theming may rebuild a combo box's line edit (its style follows the Tag),
// so its limit and case are kept on the box's own keys, not on the line edit.
void FiltrarCombo(QComboBox *pCombo, int pTamanho, bool pMaiusculas)
{
    TPZ_Interface::SetKeyPress(pCombo, [pCombo, pTamanho, pMaiusculas](QObject *, QChar &Key) {
        const QLineEdit *e = pCombo->lineEdit();
        if (!Key.isPrint() || !e)
            return;
        if (pTamanho > 0 && e->text().size() - e->selectedText().size() >= pTamanho)
            Key = QChar();
        else if (pMaiusculas)
            Key = Key.toUpper();
    });
}

// Runs pAcao when the control takes the key, instead of the control.
class TTeclaDoControle : public QObject {
public:
    TTeclaDoControle(QWidget *pControle, Qt::Key pTecla, std::function<void()> pAcao)
        : QObject(pControle), FTecla(pTecla), FAcao(std::move(pAcao))
    {
        pControle->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(AEvento);
        if (k->key() != FTecla || k->modifiers() != Qt::NoModifier)
            return false;
        DispararEvento(FAcao);
        return true;
    }

private:
    Qt::Key FTecla;
    std::function<void()> FAcao;
};

// Leaving a date edit checks the date first; a date that is not one keeps the
// focus there and never reaches the field.
class TSaidaData : public QObject {
public:
    explicit TSaidaData(QLineEdit *pEdit) : QObject(pEdit) { pEdit->installEventFilter(this); }
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::FocusOut)
            return false;
        return !DispararEvento([AObjeto] { TPZ_Interface::ExitDateValid(AObjeto); });
    }
};

bool DataVazia(const QString &pTexto)
{
    return QString(pTexto).remove(QLatin1Char(' ')).remove(QLatin1Char('/')).isEmpty();
}

void PrepararData(QLineEdit *e)
{
    // Delphi's "!99/99/9999;1; ": optional digits (Qt's 0), blanks for the empty places.
    e->setInputMask(QStringLiteral("00/00/0000; "));
    new TSaidaData(e);
}

// A lookup chosen writes its key into the field and moves on; a cancelled one changes nothing.
void AbrirPesquisa(QLineEdit *pEdit, const TPesquisaNomeada &pPesquisa)
{
    if (!pEdit->isEnabled() || pEdit->isReadOnly())
        return;
    Variant lValor = pPesquisa();
    if (TPesquisasNomeadas::NadaEscolhido(lValor))
        return;
    TPZ_Interface::SetValue(pEdit, lValor);
    TPZ_Interface::FocarProximoControle(pEdit);
}

// A key field whose lookup also takes a text (a city's name where its IBGE number goes):
// text that is not a number is looked up when the edit is left, and the key found is what
// the field gets; found nothing, the field keeps what it held. A number is the key itself.
void PesquisarPeloTexto(TRzDBButtonEdit *pEdit, TPesquisaPorTexto pPesquisa)
{
    TFieldDataLink &l = pEdit->DataLink();
    l.OnUpdateData = [pEdit, &l, pPesquisa] {
        TField *f = l.Field();
        if (!f)
            return;
        const QString lTexto = TTextoDigitado::Limpo(pEdit->text(), false).trimmed();
        bool lNumero = false;
        lTexto.toLongLong(&lNumero);
        if (lTexto.isEmpty() || lNumero || !f->IsNumeric()) {
            f->SetText(lTexto);
            return;
        }
        const Variant v = pPesquisa(lTexto);
        // Either way the edit shows the key the field holds, not the name typed.
        if (!TPesquisasNomeadas::NadaEscolhido(v))
            f->SetAsVariant(v);
        pEdit->setText(f->Text());
    };
}

// A pick from a typed list moves on, as Enter would, once the list has closed. The
// box also reports a text matched on leaving it; the focus is elsewhere then and stays there.
void PickSegue(QComboBox *pCombo)
{
    QObject::connect(pCombo, &QComboBox::activated, pCombo, [pCombo] {
        QTimer::singleShot(0, pCombo, [pCombo] {
            if (pCombo->hasFocus())
                TPZ_Interface::FocarProximoControle(pCombo);
        });
    });
}

void PreencherTextos(QComboBox *pCombo, const TItensTela &pItens)
{
    // Filling the list must not reach the field: a text change of the box would start an insertion.
    const QSignalBlocker lBloqueio(pCombo);
    for (const auto &[lCodigo, lTexto] : pItens)
        pCombo->addItem(lTexto.isEmpty() ? lCodigo : lTexto);
    pCombo->setCurrentIndex(-1);
}

bool Codificados(const TItensTela &pItens)
{
    for (const auto &lItem : pItens)
        if (!lItem.second.isEmpty())
            return true;
    return false;
}

QWidget *CriarEdit(const TControleTela &c, const TContextoControle &x)
{
    TCustomLineEdit *e = nullptr;
    switch (c.Tipo) {
    case TTipoControle::Numero:
    case TTipoControle::Moeda:
        if (x.Vinculado) {
            e = new TRzDBNumericEdit(x.Dono);
        } else {
            e = new TRzEdit(x.Dono);
            SelecionarTudoAoEntrar(e);
        }
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (c.Tipo == TTipoControle::Numero)
            TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
        else
            TPZ_Interface::SetKeyPress(e, [](QObject *Sender, QChar &Key) {
                TPZ_Interface::KeyPressDecimal(Sender, Key);
                TPZ_Interface::KeyPressFloat(Sender, Key);
            });
        break;
    case TTipoControle::Data:
        if (x.Vinculado) {
            auto *d = new TRzDBDateTimeEdit(x.Dono);
            // The empty mask is no date: it clears the field.
            d->DataLink().OnUpdateData = [d] {
                if (TField *f = d->Field())
                    DataVazia(d->text()) ? f->Clear() : f->SetText(d->text());
            };
            e = d;
        } else {
            e = new TRzEdit(x.Dono);
        }
        PrepararData(e);
        break;
    case TTipoControle::BotaoEdit: {
        if (x.Vinculado) {
            auto *b = new TRzDBButtonEdit(x.Dono);
            b->OnButtonClick = [b, p = *x.Pesquisa](QObject *) { AbrirPesquisa(b, p); };
            if (x.PesquisaPorTexto)
                PesquisarPeloTexto(b, *x.PesquisaPorTexto);
            e = b;
        } else {
            auto *b = new TRzButtonEdit(x.Dono);
            b->OnButtonClick = [b, p = *x.Pesquisa](QObject *) { AbrirPesquisa(b, p); };
            e = b;
        }
        new TTeclaDoControle(e, Qt::Key_F5, [e, p = *x.Pesquisa] { AbrirPesquisa(e, p); });
        break;
    }
    case TTipoControle::Senha:
        e = new TEdit(x.Dono);
        e->setEchoMode(QLineEdit::Password);
        break;
    default:
        e = x.Vinculado ? static_cast<TCustomLineEdit *>(new TRzDBEdit(x.Dono)) : new TRzEdit(x.Dono);
        break;
    }
    e->SetCharCase(c.Caixa);
    if (c.Tamanho > 0 && c.Tipo != TTipoControle::Data)
        e->setMaxLength(c.Tamanho);
    // A key that a name finds takes the name whole ("São Paulo" in a city's seven digits).
    if (x.PesquisaPorTexto && c.Tamanho > 0)
        e->setMaxLength(qMax(c.Tamanho, 60));
    if (c.Caixa == ecUpperCase && c.Tipo == TTipoControle::Senha) {
        // Capitals as typed, pasted text too: the password is compared in capitals.
        QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const QString u = t.toUpper();
            if (u == t)
                return;
            const int lCursor = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(lCursor);
        });
    } else if (c.Caixa == ecUpperCase) {
        Maiusculas(e);
    }
    e->setMinimumWidth(LarguraPara(e, c.Tipo == TTipoControle::Data ? 10 : c.Tamanho));
    return e;
}

QWidget *CriarCombo(const TControleTela &c, const TContextoControle &x)
{
    const TItensTela lItens = c.Itens ? c.Itens(x.Entidade) : TItensTela();
    TComboBox *cb = nullptr;
    if (x.Vinculado) {
        auto *d = new TRzDBComboBox(x.Dono);
        if (Codificados(lItens))
            d->SetCodigos(lItens);
        else
            PreencherTextos(d, lItens);
        cb = d;
    } else {
        auto *r = new TRzComboBox(x.Dono);
        for (const auto &[lCodigo, lTexto] : lItens)
            r->addItem(lTexto.isEmpty() ? lCodigo : lTexto, lCodigo);
        cb = r;
    }
    if (c.Digitavel) {
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        if (x.Vinculado)
            cb->setCurrentIndex(-1);
        FiltrarCombo(cb, c.Tamanho, c.Caixa == ecUpperCase);
        PickSegue(cb);
    }
    // As wide as its longest text, up to 26 wide letters: a list of long texts (document
    // models, tax situations) must not make the screen wider than the window; the drop-down
    // still shows every text whole.
    int lTexto = 0;
    for (const auto &lItem : lItens)
        lTexto = qMax(lTexto, cb->fontMetrics().horizontalAdvance(lItem.second.isEmpty() ? lItem.first : lItem.second));
    const int lLargura = qMax(LarguraPara(cb, c.Tamanho > 0 ? c.Tamanho : 4), lTexto + 16);
    cb->setMinimumWidth(qMin(lLargura, LarguraPara(cb, 26)) + 24);
    cb->SetLarguraDaLista(lTexto + 32);
    return cb;
}

QWidget *CriarRadio(const TControleTela &c, const TContextoControle &x)
{
    auto *r = new TRzDBRadioGroup(x.Dono);
    r->setTitle(QString::fromUtf8(c.Caption));
    for (const auto &[lCodigo, lTexto] : c.Itens(x.Entidade)) {
        r->AddItem(lTexto.isEmpty() ? lCodigo : lTexto);
        r->Values << lCodigo;
        // Each option is found by its code, as a test or a screen reaches it.
        r->findChildren<QAbstractButton *>().constLast()->setObjectName(QString::fromUtf8(c.Nome) + QLatin1Char('_') + lCodigo);
    }
    r->Mostrar();
    return r;
}

QWidget *CriarGrade(const TControleTela &c, const TContextoControle &x)
{
    auto *g = new TDBGrid(x.Dono);
    for (const TColunaTela &k : c.Colunas) {
        TColumn &lColuna = g->AddColumn(QString::fromUtf8(k.Campo), QString::fromUtf8(k.Titulo), k.Largura);
        lColuna.ReadOnly = k.SomenteLeitura;
    }
    if (c.SomenteLeitura) {
        // It only shows rows: a row another control is typing (an item panel's) is not its to cancel.
        g->SetReadOnly(true);
        g->SetOptions((g->Options() | dgRowSelect | dgAlwaysShowSelection) & ~(dgEditing | dgCancelOnExit));
    }
    int lLargura = 40;
    for (const TColunaTela &k : c.Colunas)
        lLargura += k.Largura;
    g->setMinimumSize(qMin(lLargura, 900), 160);
    return g;
}

// The swatches are panels painted in the item's colour, named after the row and
// their position, each followed by its caption.
QWidget *CriarLegenda(const TControleTela &c, const TContextoControle &x)
{
    auto *p = new TPanel(x.Dono);
    p->SetBevelOuter(bvNone);
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    if (*c.Caption) {
        auto *t = new TLabel(x.Dono, p);
        t->SetName(QStringLiteral("Lbl_") + QString::fromUtf8(c.Nome));
        t->SetCaption(QString::fromUtf8(c.Caption));
        l->addWidget(t);
    }
    int i = 0;
    if (c.Itens)
        for (const auto &[lCor, lTexto] : c.Itens(x.Entidade)) {
            auto *s = new QFrame(p);
            s->setObjectName(QString::fromUtf8(c.Nome) + QLatin1Char('_') + QString::number(i));
            s->setFrameShape(QFrame::Box);
            s->setFixedSize(18, 14);
            s->setAutoFillBackground(true);
            QPalette lPaleta = s->palette();
            lPaleta.setColor(QPalette::Window, QColor(lCor));
            s->setPalette(lPaleta);
            auto *t = new TLabel(x.Dono, p);
            t->SetName(QString::fromUtf8(c.Nome) + QStringLiteral("_Lbl") + QString::number(i));
            t->SetCaption(lTexto);
            l->addWidget(s);
            l->addWidget(t);
            ++i;
        }
    l->addStretch(1);
    return p;
}

// The menu a button drops: opened below it without a loop of its own, so the keys
// that follow reach it as the operator's do.
void DarMenu(TButton *b, const TControleTela &c, const TContextoControle &x)
{
    auto *lMenu = new TPopupMenu(x.Dono);
    lMenu->SetName(QString::fromUtf8(c.Nome) + QStringLiteral("_Menu"));
    int lTag = 0;
    for (const auto &[lNome, lTexto] : c.Itens(x.Entidade)) {
        auto *i = new TMenuItem(x.Dono);
        i->SetCaption(lTexto.isEmpty() ? lNome : lTexto);
        if (i->Caption() != QLatin1String("-")) {
            i->SetName(lNome);
            i->SetTag(++lTag);
        }
        lMenu->Add(i);
    }
    QMenu *m = lMenu->Menu();
    b->OnClick = [b, m](QObject *) {
        if (!m->isVisible())
            m->popup(b->mapToGlobal(QPoint(0, b->height())));
    };
}

}  // namespace

int LarguraPara(const QWidget *pControle, int pCaracteres)
{
    const int lCaracteres = pCaracteres > 0 ? qBound(4, pCaracteres, 50) : 30;
    return pControle->fontMetrics().horizontalAdvance(QLatin1Char('M')) * lCaracteres + 16;
}

bool TipoDeEntrada(TTipoControle pTipo)
{
    return pTipo != TTipoControle::Rotulo && pTipo != TTipoControle::Botao && pTipo != TTipoControle::Ajuda
           && pTipo != TTipoControle::Abas && pTipo != TTipoControle::Legenda && !TipoConteiner(pTipo);
}

bool TipoConteiner(TTipoControle pTipo)
{
    return pTipo == TTipoControle::Pagina || pTipo == TTipoControle::Grupo || pTipo == TTipoControle::GrupoRecolhivel
           || pTipo == TTipoControle::PainelItens;
}

QWidget *CriarControle(const TControleTela &c, const TContextoControle &x)
{
    QWidget *w = nullptr;
    switch (c.Tipo) {
    case TTipoControle::Edit:
    case TTipoControle::Numero:
    case TTipoControle::Moeda:
    case TTipoControle::Data:
    case TTipoControle::BotaoEdit:
    case TTipoControle::Senha:
        w = CriarEdit(c, x);
        break;
    case TTipoControle::Memo: {
        TCustomMemo *m = x.Vinculado ? static_cast<TCustomMemo *>(new TRzDBMemo(x.Dono)) : new TRzMemo(x.Dono);
        // Tab goes on to the next field, as in every other row; a memo's lines break with Enter.
        m->setTabChangesFocus(true);
        m->setMinimumSize(LarguraPara(m, c.Tamanho > 0 ? c.Tamanho : 40), m->fontMetrics().lineSpacing() * 4 + 12);
        w = m;
        break;
    }
    case TTipoControle::Rotulo: {
        // Unbound, a caption the screen fills may become a link to its record's registry.
        TLabel *l = x.Vinculado ? static_cast<TLabel *>(new TRzDBLabel(x.Dono)) : new TRzLabel(x.Dono);
        if (!x.Vinculado) {
            l->SetCaption(QString::fromUtf8(c.Caption));
            l->setWordWrap(true);
            // A caption the screen fills later (a lookup's name) keeps room for it.
            if (c.Tamanho > 0)
                l->setMinimumWidth(LarguraPara(l, c.Tamanho));
        } else {
            l->setMinimumWidth(LarguraPara(l, c.Tamanho));
        }
        w = l;
        break;
    }
    case TTipoControle::Combo:
        w = CriarCombo(c, x);
        break;
    case TTipoControle::Check: {
        if (x.Vinculado) {
            auto *k = new TRzDBCheckBox(x.Dono);
            k->SetCaption(QString::fromUtf8(c.Caption));
            k->SetValueChecked(QStringLiteral("S"));
            k->SetValueUnchecked(QStringLiteral("N"));
            w = k;
        } else {
            auto *k = new TRzCheckBox(x.Dono);
            k->SetCaption(QString::fromUtf8(c.Caption));
            w = k;
        }
        break;
    }
    case TTipoControle::Radio:
        w = CriarRadio(c, x);
        break;
    case TTipoControle::Imagem: {
        auto *i = new TDBImage(x.Dono);
        i->setMinimumSize(160, 120);
        i->setFocusPolicy(Qt::StrongFocus);
        w = i;
        break;
    }
    case TTipoControle::GradeDetalhe:
        w = CriarGrade(c, x);
        break;
    case TTipoControle::ListaEditavel: {
        auto *g = new TGradeLista(x.Dono);
        g->SetRecusar(QString::fromUtf8(c.Recusar ? c.Recusar : ""));
        g->setMinimumSize(LarguraPara(g, c.Tamanho), 120);
        w = g;
        break;
    }
    case TTipoControle::Botao: {
        auto *b = new TButton(x.Dono);
        b->SetCaption(QString::fromUtf8(c.Caption));
        b->setAutoDefault(false);
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(QString::fromUtf8(c.Caption)) + 24);
        if (c.Itens)
            DarMenu(b, c, x);
        w = b;
        break;
    }
    case TTipoControle::Ajuda: {
        // A speed button: clicked, never tabbed to, so the keys go from parameter to parameter.
        auto *b = new TSpeedButton(x.Dono);
        b->SetCaption(QStringLiteral("?"));
        b->setToolTip(QString::fromUtf8(c.Caption));
        b->setFocusPolicy(Qt::NoFocus);
        w = b;
        break;
    }
    case TTipoControle::Abas: {
        auto *t = new TRzTabControl(x.Dono);
        if (c.Itens)
            for (const auto &[lCodigo, lTexto] : c.Itens(x.Entidade))
                t->addTab(lTexto.isEmpty() ? lCodigo : lTexto);
        // A tab strip is clicked or walked with the arrows, and never takes the edit mode's turns.
        t->setFocusPolicy(Qt::StrongFocus);
        t->setExpanding(false);
        w = t;
        break;
    }
    case TTipoControle::Legenda:
        w = CriarLegenda(c, x);
        break;
    case TTipoControle::Pagina:
    case TTipoControle::Grupo:
    case TTipoControle::GrupoRecolhivel:
    case TTipoControle::PainelItens:
        return nullptr;  // the builder makes places itself
    }
    auto *lComp = dynamic_cast<TComponent *>(w);
    lComp->SetName(QString::fromUtf8(c.Nome));
    lComp->SetTag(c.Tag);
    return w;
}

void PrepararCampo(const TControleTela &c, QWidget *pControle)
{
    if (c.Tipo != TTipoControle::Moeda)
        return;
    auto *lLink = dynamic_cast<TDBControlLink *>(pControle);
    TField *f = lLink ? lLink->Field() : nullptr;
    if (!f)
        return;
    // The row's decimals: edited as 0.00, shown as 1.234,56.
    const QString lCasas = c.Decimais > 0 ? QStringLiteral(".") + QString(c.Decimais, QLatin1Char('0')) : QString();
    f->SetEditFormat(QStringLiteral("0") + lCasas);
    f->SetDisplayFormat(QStringLiteral(",0") + lCasas);
    lLink->DataLink().Reset();
}
