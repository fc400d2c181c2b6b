/*
 * Lets the operator rearrange a form's fields while the program runs, and puts the saved
 * arrangement back when the form is shown. Resetar reads the document once, applies each row to
 * the component of that name and installs event filters. EditarClick then opens the edit: it
 * records every field's state, and the filters turn mouse events into selecting, moving and
 * resizing. Gravar writes the result to the document, while Cancelar uses the same records to
 * undo. The editing flag in TPZ_Geral is shared by all instances, so each path out of an edit has
 * to clear it.
 */
#include "layoutcampos/forms/uT_ManipulaLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

#include "DBCtrls.h"
#include "ExtCtrls.h"
#include "RzCtrls.h"
#include "RzDiversos.h"
#include "StdCtrls.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TGroupBoxDinamico.h"
#include "TMultiSelect.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TPZ_Sistema.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "bPZ_Mensagem.h"
#include "cxControles.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutBotoes.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutRemovidos.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

namespace {

// Name given by DoFormulario. InicializarForm replaces it with "Manpl_Layout", the name
// HabilitaEditar searches for.
const QString kNomeObjeto = QStringLiteral("Manpl_LayoutCampos");
// A component carrying this tag is refused by Participa, so it is neither filtered nor offered for
// editing.
constexpr qintptr kTagForaDoLayout = -888;

QString NomeDe(QWidget *w)
{
    auto *c = dynamic_cast<TComponent *>(w);
    return c ? c->Name() : QString();
}

// Only these controls have a place in the tab order and an initial value in the toolbar; labels
// without a window of their own show 0 and an empty box there.
bool Janelado(QWidget *w)
{
    return dynamic_cast<TWinControl *>(w) != nullptr;
}

// Half a size, exact halves to the even neighbour.
int Metade(int n)
{
    // 21 gives 10, already even, and stays 10. 7 gives 3, odd, and becomes 4; -7 gives -3 and
    // becomes -4.
    int h = n / 2;
    if (n % 2 != 0 && h % 2 != 0)
        h += n > 0 ? 1 : -1;
    return h;
}

// Built anew for each initial value, so the user and the date are those of the moment the layout
// is applied.
TValorInicialContexto ContextoValorInicial()
{
    TValorInicialContexto c;
    try {
        c.EmpresaId = GSysCfg()->Geral()->CfgDefault()->EmpresaId;
        c.ClienteId = GSysCfg()->Geral()->CfgDefault()->ClienteId;
    } catch (...) {
        // no configuration tree yet: the company and customer placeholders give 0
    }
    if (DadosGerais && DadosGerais->UsuarioAtual()) {
        c.UsuarioId = DadosGerais->UsuarioAtual()->ID;
        c.Funcionario = DadosGerais->UsuarioAtual()->Funcionario;
    }
    c.Hoje = Date();
    return c;
}

void AvisoPreenchimento(const QString &pErro)
{
    TPZ_Mensagem::Toast(QStringLiteral("Ocorreu um erro ao preencher o componente:") + pErro);
}

QString MensagemDe(const std::exception &E)
{
    const auto *e = dynamic_cast<const Exception *>(&E);
    return e ? e->Message() : QString::fromUtf8(E.what());
}

// The edit's OnExit, as a typed value would leave it; what it throws is the caller's.
void Sair(QWidget *w)
{
    if (auto *e = dynamic_cast<TCustomLineEdit *>(w); e && e->OnExit)
        e->OnExit(w);
}

// "1, 3" gives 1 and 3. An empty text or an empty piece, as in "1,,3", fails the whole list;
// numbers read before the bad piece are already in pValores, so the caller must look at the result
// first.
bool Inteiros(const QString &pTexto, QList<int> &pValores)
{
    for (const QString &s : pTexto.split(QLatin1Char(','))) {
        bool lOk = false;
        const int n = s.trimmed().toInt(&lOk);
        if (!lOk)
            return false;
        pValores << n;
    }
    return true;
}

}  // namespace

// Hands out a reference to the one stored function, so a caller can put another check in its place
// for all instances. EditarClick treats an empty function as a refusal.
std::function<bool()> &T_ManipulaLayout::VerificarPermissao()
{
    static std::function<bool()> lVerificar = [] {
        return TPZ_ControleUsuario::Permissao(QStringLiteral("Func_ManipulaCampos"), ModulosSistema());
    };
    return lVerificar;
}

T_ManipulaLayout::T_ManipulaLayout(TComponent *pOwner, TForm *pFormPai, const QStringList &pObrigatorios,
                                   const QString &pFileName, bool pShowValorDefault)
    : TObjectComponent(pOwner), FFileName(pFileName), FFormPai(pFormPai), FFormObjeto(pFormPai), FListaObrigatorios(pObrigatorios),
      FShowValorDefault(pShowValorDefault)
{
    // Without a file name the key is built from the form's name and its owner's class, which
    // differs from the key Identificador builds. Changing either rule orphans the layouts stored
    // under it.
    if (FFileName.isEmpty() && pFormPai) {
        auto *lDono = pFormPai->Owner();
        FFileName = QStringLiteral("FS_") + pFormPai->Name() + (lDono ? lDono->ClassName() : QString());
    }
    if (pFormPai) {
        pFormPai->installEventFilter(this);
        // A form that is already visible has had its Show event, so the filter would wait in vain.
        // The flag set here also stops a later Show from scheduling a second run.
        if (pFormPai->isVisible()) {
            FAplicacaoAgendada = true;
            QTimer::singleShot(0, this, [this] { DispararEvento([this] { Resetar(); }); });
        }
    }
}

T_ManipulaLayout::~T_ManipulaLayout()
{
    // Destroyed in the middle of an edit, the object must release the shared flag, or
    // EventoDoControle would go on swallowing input on every other screen.
    if (FEditando)
        TPZ_Geral::SetManipulandoCampos(false);
    for (QWidget *&a : FAlcas)
        delete a;
}

// The key of the stored layout, at most 50 characters. Reports are told apart by component name;
// other forms go by class, so all instances of one class share a layout.
QString T_ManipulaLayout::Identificador(TForm *pForm)
{
    const bool lRelatorio = pForm->Name().toUpper().contains(QLatin1String("IFSYSRELATORIO_"));
    return (QStringLiteral("FS_") + (lRelatorio ? pForm->Name() : pForm->ClassName())).left(50);
}

// Returns the first layout object among the form's components and creates one only if there is
// none, so repeated calls give the same object. The form is passed as its owner.
T_ManipulaLayout *T_ManipulaLayout::DoFormulario(TForm *pForm)
{
    if (!pForm)
        return nullptr;
    for (TComponent *c : pForm->ComponentList())
        if (auto *m = dynamic_cast<T_ManipulaLayout *>(c))
            return m;
    auto *m = new T_ManipulaLayout(pForm, pForm, {}, Identificador(pForm), true);
    m->SetName(kNomeObjeto);
    return m;
}

// Adds a bar with the edit button to the forms HabilitaEditar accepts. A second call does nothing,
// because by then the form holds a component named "Manpl_Layout".
void T_ManipulaLayout::InicializarForm(TForm *pFormPai)
{
    if (!pFormPai || !HabilitaEditar(pFormPai))
        return;
    auto *lPainel = new TRzPanel(pFormPai, pFormPai);
    lPainel->setFixedHeight(21);
    // Below everything else on the form, as the last row of its layout.
    if (auto *b = qobject_cast<QBoxLayout *>(pFormPai->layout()))
        b->addWidget(lPainel);
    else if (auto *g = qobject_cast<QGridLayout *>(pFormPai->layout()))
        g->addWidget(lPainel, g->rowCount(), 0, 1, std::max(1, g->columnCount()));
    else
        lPainel->setGeometry(0, pFormPai->height() - 21, pFormPai->width(), 21);
    auto *lLinha = new QHBoxLayout(lPainel);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch();
    auto *lBotao = new TSpeedButton(pFormPai, lPainel);
    // The name must be set before Resetar runs: an unnamed button would get a generated name
    // there, and EventoDoControle recognises this one by name to keep it from being dragged.
    lBotao->SetName(QStringLiteral("Btn_ConfigAdicional"));
    lBotao->SetCaption(TPZ_Fontes::TextoGlifo(0xF304));
    lBotao->setFixedSize(21, 21);
    lBotao->SetTag(-701);
    lLinha->addWidget(lBotao);
    T_ManipulaLayout *m = DoFormulario(pFormPai);
    // This rename is what makes HabilitaEditar refuse the form next time.
    m->SetName(QStringLiteral("Manpl_Layout"));
    lBotao->OnClick = [m](QObject *Sender) { m->EditarClick(Sender); };
    // Applies the layout now rather than after the Show event; the run scheduled by the filter
    // then finds FInicializado set and returns.
    m->Resetar();
    TPZ_Interface::SetupInterface(lBotao);
    QFont f = lBotao->font();
    f.setPointSize(11);
    lBotao->setFont(f);
    TPZ_Interface::SetupInterface(lPainel);
}

bool T_ManipulaLayout::HabilitaEditar(TForm *pForm)
{
    if (!pForm)
        return false;
    const QString lClasse = pForm->ClassName().toUpper();
    const QString lNome = pForm->Name().toUpper();
    if (!(lClasse.contains(QLatin1String("TFREL")) || lNome.contains(QLatin1String("IFSYSRELATORIO_"))
          || lClasse.contains(QLatin1String("TFMEDIACONDICAOPGTO"))))
        return false;
    // The viewer's class also contains "TFREL" and would pass the test above, so it needs its own
    // refusal.
    if (lClasse.contains(QLatin1String("TFREL_VISUALIZADOR")))
        return false;
    return TPZ_ControleUsuario::ModuloExiste(QStringLiteral("Func_ManipulaCampos"), ModulosSistema())
           && !pForm->FindComponent(QStringLiteral("Manpl_Layout"));
}

// Decides what the layout may touch: a widget that is also a component, is not a window, is not
// tagged out and belongs to one of the listed kinds. Panels and group boxes are not listed, so
// they cannot be selected or moved themselves.
bool T_ManipulaLayout::Participa(QWidget *w) const
{
    auto *c = dynamic_cast<TComponent *>(w);
    if (!c || c->Tag() == kTagForaDoLayout || w->isWindow())
        return false;
    return qobject_cast<QLabel *>(w) || dynamic_cast<TCustomLineEdit *>(w) || dynamic_cast<TCustomMemo *>(w)
           || qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) || dynamic_cast<TRzCheckGroup *>(w)
           || dynamic_cast<TRzRadioGroup *>(w) || dynamic_cast<TMultiSelect *>(w);
}

// Looks only at the form's own component list; the order of that list carries over to
// FOrdemComponentes, and so to the order in which new rows are written.
QList<QWidget *> T_ManipulaLayout::Participantes() const
{
    QList<QWidget *> l;
    if (!FFormPai)
        return l;
    for (TComponent *c : FFormPai->ComponentList())
        if (auto *w = qobject_cast<QWidget *>(c->ComponentObject()); w && Participa(w))
            l << w;
    return l;
}

void T_ManipulaLayout::AssumirEventos()
{
    FAssumidos.clear();
    for (QWidget *w : Participantes()) {
        // An unnamed button or combo box gets a name, so the layout can store it.
        if (auto *c = dynamic_cast<TComponent *>(w); c && c->Name().isEmpty()) {
            // The first matching cast decides the prefix. Other kinds get no name, and Gravar
            // later skips a field that still has none.
            const char *lPrefixo = dynamic_cast<TSpeedButton *>(w) ? "Ts_"
                                   : dynamic_cast<TRzButton *>(w)  ? "TrB_"
                                   : dynamic_cast<TButton *>(w)    ? "Tb_"
                                   : dynamic_cast<TRzComboBox *>(w) ? "TrC_"
                                   : qobject_cast<QComboBox *>(w)  ? "TcB_"
                                                                    : nullptr;
            if (lPrefixo)
                c->SetName(QLatin1String(lPrefixo)
                           + TPZ_Sistema::GetUID(false).remove(QLatin1Char('-')).left(10));
        }
        // A memo's clicks reach its viewport, a combo box's its line edit: watch them all.
        FAssumidos.insert(w, w);
        w->installEventFilter(this);
        for (QWidget *d : w->findChildren<QWidget *>()) {
            // Popup windows that belong to a control, such as a drop-down list, keep their own
            // events.
            if (d->isWindow())
                continue;
            // The inner widget maps to the participating control around it, so a click anywhere
            // inside selects the whole field.
            FAssumidos.insert(d, w);
            d->installEventFilter(this);
        }
    }
}

// Runs to the end once per object; FInicializado turns later calls into no-ops. Fields must be
// named and filtered before the rows are applied, since rows find their fields by name.
void T_ManipulaLayout::Resetar()
{
    if (FInicializado || !FFormPai)
        return;
    // The handles are left, right, top and bottom, in that order. The cursor choice, the positions
    // in PosicionarAlcas and the index passed to EventoDaAlca all depend on it.
    for (int i = 0; i < 4; ++i) {
        if (FAlcas[i])
            continue;
        auto *a = new QWidget();
        a->setObjectName(QStringList{"FShapeEsquerda", "FShapeDireita", "FShapeTop", "FShapeBottom"}.at(i));
        a->setFixedSize(4, 4);
        a->setAutoFillBackground(true);
        QPalette p = a->palette();
        p.setColor(QPalette::Window, Qt::black);
        a->setPalette(p);
        a->setCursor(i < 2 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        a->installEventFilter(this);
        a->hide();
        FAlcas[i] = a;
    }
    FListaInvisivel.clear();
    FListaComponents.clear();
    FOrdemComponentes.clear();
    AssumirEventos();
    FJson = TLayoutCamposDocumento::Ler(TBaseDadosPadrao::BD(), FFileName);
    // Tab positions are collected first and applied from the lowest up. Each placement then finds
    // the lower ones done, and inserting behind them does not shift them; equal numbers keep the
    // order of the document.
    QList<QPair<int, QWidget *>> lOrdens;
    for (const TLayoutJson &e : std::as_const(FJson))
        AplicarElemento(e, lOrdens);
    std::stable_sort(lOrdens.begin(), lOrdens.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[n, w] : std::as_const(lOrdens))
        SetTabOrder(w, n);
    FInicializado = true;
    TPZ_Interface::FixAllIconPosition(FFormPai);
}

// Applies one row to its field: initial value, bounds, visibility, enabled state. The tab position
// is only queued in pOrdens. A row whose field is not on the form changes nothing and stays in
// FJson, so the next save keeps it.
void T_ManipulaLayout::AplicarElemento(const TLayoutJson &e, QList<QPair<int, QWidget *>> &pOrdens)
{
    // Rows that cannot be read are skipped and stay in the document as they were.
    if (!e.is_object())
        return;
    const QString lNome = TLayoutCamposDocumento::Texto(e, "NOME");
    if (lNome.isEmpty())
        return;
    TComponent *c = nullptr;
    for (TComponent *x : FFormPai->ComponentList())
        if (x->Name() == lNome) {
            c = x;
            break;
        }
    auto *w = c ? qobject_cast<QWidget *>(c->ComponentObject()) : nullptr;
    if (!w || w->isWindow())
        return;

    const QString lValor = TLayoutCamposDocumento::Texto(e, "DEFAULT_VALUE");
    if (!lValor.isEmpty()) {
        // A value that cannot be converted or applied costs only a toast; the rest of the row is
        // still applied.
        try {
            ValorInicial(w, TPZ_Validacao::ConverteValorInicial(lValor, ContextoValorInicial()));
        } catch (const std::exception &E) {
            AvisoPreenchimento(MensagemDe(E));
        }
    }

    QRect r = w->geometry();
    int v = 0;
    bool lMudou = false;
    // Each key is optional and a missing one keeps the current value. The comparison runs before
    // the move because the comma binds loosest. moveLeft keeps the width: left 10, width 100 and
    // LEFT 30 give 30 to 129. Negative sizes are ignored.
    if (TLayoutCamposDocumento::Inteiro(e, "LEFT", v))
        lMudou |= r.left() != v, r.moveLeft(v);
    if (TLayoutCamposDocumento::Inteiro(e, "TOP", v))
        lMudou |= r.top() != v, r.moveTop(v);
    if (TLayoutCamposDocumento::Inteiro(e, "WIDTH", v) && v >= 0)
        lMudou |= r.width() != v, r.setWidth(v);
    if (TLayoutCamposDocumento::Inteiro(e, "HEIGHT", v) && v >= 0)
        lMudou |= r.height() != v, r.setHeight(v);
    bool lVisivel = true;
    const bool lTemVisivel = TLayoutCamposDocumento::Logico(e, "VISIBLE", lVisivel);
    // A field hidden by the layout keeps its place empty, as the operator saw it.
    if (lMudou || (lTemVisivel && !lVisivel && !w->isHidden()))
        SetGeometria(w, r);
    // Only what the program shows may be hidden, only what it enables switched off.
    if (lTemVisivel && !w->isHidden())
        w->setVisible(lVisivel);
    bool lHabilitado = true;
    // isEnabledTo the parent asks for the field's own switch, so a disabled container does not
    // make the field look switched off by the program.
    if (w->isEnabledTo(w->parentWidget()) && TLayoutCamposDocumento::Logico(e, "ENABLED", lHabilitado))
        w->setEnabled(lHabilitado);
    if (Janelado(w)) {
        int n = 0;
        TLayoutCamposDocumento::Inteiro(e, "TABORDER", n);
        pOrdens.append({n, w});
    }
    // Tests the widget and not the VISIBLE key, so a field the program itself hid is listed too if
    // it has a row in the document. EditarClick admits hidden fields only through this list.
    if (w->isHidden())
        FListaInvisivel << w;
}

// Fills a control from text in the way its kind expects: an index for combo boxes and radio
// groups, a list of indices for check groups, a number for spin edits and check boxes, plain text
// for line edits. The first matching kind wins; a kind not handled here is left alone.
void T_ManipulaLayout::ValorInicial(QWidget *w, const QString &pValor)
{
    if (pValor.isEmpty())
        return;
    bool lOk = false;
    const int n = pValor.trimmed().toInt(&lOk);
    // Reports the bad number and returns whether the value was usable, so n is read only after a
    // successful conversion. A combo box does without the report and just keeps its index.
    const auto Inteiro = [&]() {
        if (!lOk)
            AvisoPreenchimento(QStringLiteral("'%1' não é um número inteiro válido").arg(pValor));
        return lOk;
    };
    if (auto *cb = qobject_cast<QComboBox *>(w)) {
        if (lOk)
            cb->setCurrentIndex(n);
    } else if (auto *m = dynamic_cast<TMultiSelect *>(w)) {
        // Each piece is typed into the search box and confirmed with a simulated Enter: "7, 9"
        // enters 7, then 9. A piece that is refused clears the box, and the loop goes on with the
        // next.
        for (const QString &s : pValor.split(QLatin1Char(','))) {
            m->SetEditText(s.trimmed());
            try {
                int lTecla = Qt::Key_Return;
                if (m->edtOnKeyDown)
                    m->edtOnKeyDown(m->EdPesquisa(), lTecla, Qt::NoModifier);
            } catch (const std::exception &E) {
                m->SetEditText(QString());
                TPZ_Mensagem::Toast(MensagemDe(E));
            }
        }
    } else if (auto *s = dynamic_cast<TRzSpinEdit *>(w)) {
        if (Inteiro()) {
            s->SetValue(n);
            DispararEvento([s] { Sair(s); });
        }
    } else if (auto *g = dynamic_cast<TRzCheckGroup *>(w)) {
        // The whole list is parsed before any tick is cleared, so a bad list leaves the group as
        // it was. With four items, "0,2" ticks the first and third; "0,9" ticks only the first, as
        // 9 is out of range.
        QList<int> lItens;
        if (!Inteiros(pValor, lItens)) {
            AvisoPreenchimento(QStringLiteral("'%1' não é uma lista de índices válida").arg(pValor));
            return;
        }
        for (int i = 0; i < g->Count(); ++i)
            g->SetItemChecked(i, false);
        for (int i : std::as_const(lItens))
            if (i >= 0 && i < g->Count())
                g->SetItemChecked(i, true);
    } else if (auto *rg = dynamic_cast<TRzRadioGroup *>(w)) {
        if (Inteiro())
            rg->SetItemIndex(n);
    } else if (auto *ck = qobject_cast<QCheckBox *>(w)) {
        if (Inteiro())
            ck->setChecked(n != 0);
    } else if (auto *e = dynamic_cast<TCustomLineEdit *>(w)) {
        e->SetText(pValor);
        try {
            Sair(e);
        } catch (const std::exception &E) {
            // A value the field refuses (a date that is no date) leaves it empty.
            e->SetText(QString());
            TPZ_Mensagem::Toast(MensagemDe(E));
        }
    }
}

// Takes a field out of its parent's layout and leaves a placeholder of the same size in its cell.
// Without this the next layout pass would overwrite the new bounds, and the neighbours would close
// the gap. Calling it again for the same field does nothing.
void T_ManipulaLayout::Soltar(QWidget *w)
{
    if (FLugares.contains(w))
        return;
    QWidget *p = w->parentWidget();
    if (!p || !p->layout())
        return;
    auto *lLugar = new QWidget(p);
    lLugar->setFixedSize(w->size());
    // Null means the layout does not manage this field, so the placeholder is not needed.
    // Otherwise the old layout item comes back to the caller, who has to delete it.
    QLayoutItem *lItem = p->layout()->replaceWidget(w, lLugar);
    if (!lItem) {
        delete lLugar;
        return;
    }
    delete lItem;
    // Layouts give hidden widgets no room, so the placeholder of a hidden field must be hidden
    // too, or a gap would open where none was.
    lLugar->setVisible(!w->isHidden());
    FLugares.insert(w, lLugar);
    // Remembers what this edit detached. Cancelling puts only these back; fields the saved layout
    // had detached earlier stay free.
    if (FEditando)
        FSoltosNaEdicao << w;
    w->raise();
}

void T_ManipulaLayout::SetGeometria(QWidget *w, const QRect &r)
{
    // A field inside a closed box takes its bounds with the box open for the moment.
    auto *g = qobject_cast<TGroupBoxDinamico *>(w->parentWidget());
    const bool lFechado = g && !g->Aberto();
    if (lFechado)
        g->SetAberto(true);
    // Must come before setGeometry, while the field still has its old size for the placeholder to
    // copy.
    Soltar(w);
    w->setGeometry(r);
    if (lFechado)
        g->SetAberto(false);
}

// Null for a field outside the current edit. The pointer leads into FListaComponents, so it must
// not be kept past the clear at the start of the next edit.
const T_ManipulaLayout::TRecord *T_ManipulaLayout::Registro(QWidget *pControle) const
{
    const auto i = FListaComponents.constFind(pControle);
    return i == FListaComponents.constEnd() ? nullptr : &*i;
}

// Opens an edit: checks the permission, makes sure the saved layout is applied, then records each
// field and makes it reachable by mouse but closed to typing. The records are what Devolver later
// restores from.
void T_ManipulaLayout::EditarClick(QObject *)
{
    if (!VerificarPermissao() || !VerificarPermissao()())
        throw TExceptionValidacao(QStringLiteral("Usuário sem permissão!"));
    if (FEditando || !FFormPai)
        return;
    if (!FInicializado)
        Resetar();
    if (!FEditModal) {
        FEditModal = new TfOtr_ManipulaLayoutBotoes(this, FShowValorDefault, FFormPai);
        FEditModal->onRemover = [this](QObject *) { Remover(); };
        FEditModal->onListaRemove = [this](QObject *) { ListarRemovidos(); };
        FEditModal->onRestaura = [this](QObject *) { RestaurarPadrao(); };
        FEditModal->onGravar = [this](QObject *) { Gravar(); };
        FEditModal->onCancelar = [this](QObject *) { Cancelar(); };
        FEditModal->onExitTabOrder = [this](QObject *) { AplicarTabOrder(); };
        FEditModal->onExitValorInicial = [this](QObject *) { AplicarValorInicial(); };
        FEditModal->onEnabled = [this](QObject *) { AplicarEnabled(); };
    }
    FEditando = true;
    TPZ_Geral::SetManipulandoCampos(true);
    Selecionar(nullptr);
    FListaComponents.clear();
    FOrdemComponentes.clear();
    FSoltosNaEdicao.clear();
    for (QWidget *w : Participantes()) {
        // A field hidden by the program and absent from the removed list stays out, so the
        // operator cannot bring it into view.
        if (w->isHidden() && !FListaInvisivel.contains(w))
            continue;
        TRecord r;
        // Read before the field is enabled below, so that Devolver can put the real state back.
        r.Enabled = w->isEnabledTo(w->parentWidget());
        if (auto *e = dynamic_cast<TCustomLineEdit *>(w)) {
            r.ReadOnly = e->isReadOnly();
            e->setReadOnly(true);
        } else if (auto *m = dynamic_cast<TCustomMemo *>(w)) {
            r.ReadOnly = m->isReadOnly();
            m->setReadOnly(true);
        } else if (auto *ms = dynamic_cast<TMultiSelect *>(w)) {
            r.ReadOnly = ms->EdPesquisa()->isReadOnly();
            ms->EdPesquisa()->setReadOnly(true);
        }
        // Disabled widgets get no mouse: every field is reachable while editing.
        if (!qobject_cast<QLabel *>(w))
            w->setEnabled(true);
        const QRect g = w->geometry();
        r.Left = g.left();
        r.Top = g.top();
        r.Width = g.width();
        r.Heigth = g.height();
        // Has to be read before the label is hidden just below, or the record would say the label
        // was invisible from the start.
        r.Visible = !w->isHidden();
        w->setCursor(Qt::SizeAllCursor);
        if (dynamic_cast<TcxLabel *>(w))
            w->hide();
        // The switch stores the operator's choice, not the moment's state: a screen
        // in view mode disables its fields, and that must not be saved as "off".
        r.NewEnabled = true;
        if (const TLayoutJson *e = TLayoutCamposDocumento::Elemento(FJson, NomeDe(w))) {
            r.ValorPadrao = TLayoutCamposDocumento::Texto(*e, "DEFAULT_VALUE");
            TLayoutCamposDocumento::Logico(*e, "ENABLED", r.NewEnabled);
        }
        FListaComponents.insert(w, r);
        // Keeps the order of the fields beside the map; Devolver and Gravar walk this list.
        FOrdemComponentes << w;
    }
    FEditModal->Show();
}

// Changes the selected field, or clears the selection on null, and brings toolbar and handles in
// line with it.
void T_ManipulaLayout::Selecionar(QWidget *pControle)
{
    if (pControle && !FListaComponents.contains(pControle))
        return;  // a control of another screen, or one kept out of editing
    // What was typed in the toolbar belongs to the field selected until now.
    if (FSelectedComponent && FSelectedComponent != pControle) {
        // Both calls work on FSelectedComponent, so they must run before it changes; otherwise the
        // typed values would land on the newly selected field.
        AplicarTabOrder();
        AplicarValorInicial();
    }
    FSelectedComponent = pControle;
    if (FEditModal) {
        FEditModal->SetComponentName(pControle ? NomeDe(pControle) : QString());
        if (pControle) {
            const TRecord &r = FListaComponents[pControle];
            FEditModal->setChecked(r.NewEnabled);
            const bool j = Janelado(pControle);
            FEditModal->setTabOrder(j ? TabOrder(pControle) : 0);
            FEditModal->setValorInicial(j ? r.ValorPadrao : QString());
        }
    }
    if (pControle)
        PosicionarAlcas();
    else
        EsconderAlcas();
}

// The handles are 4 pixels wide and keep 5 pixels clear of the field. For left 100, top 50, width
// 80 and height 21 they go to (91, 60), (185, 60), (140, 41) and (140, 76).
void T_ManipulaLayout::PosicionarAlcas()
{
    QWidget *c = FSelectedComponent;
    if (!c || !c->parentWidget())
        return;
    const QRect g = c->geometry();
    const int lEsqTopo = g.top() + Metade(g.height());
    const int lTopoEsq = g.left() + Metade(g.width());
    const QPoint lPos[4] = {{g.left() - 4 - 5, lEsqTopo},
                            {g.left() + g.width() + 5, lEsqTopo},
                            {lTopoEsq, g.top() - 4 - 5},
                            {lTopoEsq, g.top() + g.height() + 5}};
    for (int i = 0; i < 4; ++i) {
        // Handles share the field's parent so that both use the same coordinates. setParent hides
        // a widget, which is why show comes after it.
        if (FAlcas[i]->parentWidget() != c->parentWidget())
            FAlcas[i]->setParent(c->parentWidget());
        FAlcas[i]->move(lPos[i]);
        FAlcas[i]->show();
        FAlcas[i]->raise();
    }
}

void T_ManipulaLayout::EsconderAlcas()
{
    for (QWidget *a : FAlcas)
        if (a)
            a->hide();
}

// Sorts events three ways: those of the form start the layout or end an edit and are always passed
// on, those of a handle resize, and those of a field or its inner widgets go to EventoDoControle.
bool T_ManipulaLayout::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == FFormObjeto) {
        if (pEvento->type() == QEvent::Show && !FInicializado && !FAplicacaoAgendada) {
            // After the form's own show logic and the first layout pass.
            FAplicacaoAgendada = true;
            QTimer::singleShot(0, this, [this] { DispararEvento([this] { Resetar(); }); });
        } else if ((pEvento->type() == QEvent::Close || (pEvento->type() == QEvent::Hide && !pEvento->spontaneous()))
                   && FEditando) {
            // (A minimised main window hides the screen spontaneously: that is no close.)
            // A screen closed in editing mode gives its fields back and ends the mode.
            DispararEvento([this] { Cancelar(); });
        }
        return false;
    }
    for (int i = 0; i < 4; ++i)
        if (pObjeto == FAlcas[i])
            return EventoDaAlca(i, pEvento);
    const auto a = FAssumidos.constFind(pObjeto);
    if (a == FAssumidos.constEnd())
        return false;
    return EventoDoControle(*a, pEvento);
}

// Returning true swallows the event. With the shared flag off everything passes, so fields behave
// normally outside an edit.
bool T_ManipulaLayout::EventoDoControle(QWidget *w, QEvent *pEvento)
{
    if (!TPZ_Geral::ManipulandoCampos())
        return false;
    const QEvent::Type t = pEvento->type();
    const bool lMouse = t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease
                        || t == QEvent::MouseButtonDblClick || t == QEvent::MouseMove || t == QEvent::Wheel
                        || t == QEvent::ContextMenu;
    bool lTecla = false;
    if (t == QEvent::KeyPress || t == QEvent::KeyRelease) {
        // Tab and Shift+Tab still pass, so the focus can move between fields during an edit.
        const int k = static_cast<QKeyEvent *>(pEvento)->key();
        lTecla = k != Qt::Key_Tab && k != Qt::Key_Backtab;
    }
    // A combo entered while editing gives the focus back, then hears the entry as before.
    if (t == QEvent::FocusIn && qobject_cast<QComboBox *>(w)) {
        w->clearFocus();
        return false;
    }
    if (!lMouse && !lTecla)
        return false;
    // While any screen is being edited, its fields and every other screen's are inert.
    if (!FEditando || !FListaComponents.contains(w))
        return true;
    const QString lNome = NomeDe(w);
    if (lNome == QLatin1String("Btn_ConfigAdicional") || lNome == QLatin1String("Btn_NovoAdicional"))
        return true;
    if (t == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(pEvento);
        if (m->button() != Qt::LeftButton)
            return true;
        Selecionar(w);
        // Global coordinates, because the field moves under the mouse and positions relative to it
        // would shift with every step.
        MouseDownPos = m->globalPosition().toPoint();
        FGeometriaInicial = w->geometry();
        DragEnabled = true;
    } else if (t == QEvent::MouseMove && DragEnabled && FSelectedComponent == w) {
        auto *m = static_cast<QMouseEvent *>(pEvento);
        const QPoint d = m->globalPosition().toPoint() - MouseDownPos;
        QWidget *p = w->parentWidget();
        QRect g = w->geometry();
        // The new place is the starting point plus the whole distance dragged, so steps undone at
        // an edge do not add up to an offset.
        int l = FGeometriaInicial.left() + d.x();
        int tp = FGeometriaInicial.top() + d.y();
        // A step that would leave no pixel before the parent's edge is undone.
        if (p && p->width() < l + g.width() + 1)
            l = g.left();
        if (p && p->height() < tp + g.height() + 1)
            tp = g.top();
        // The smallest coordinate is 1. With a parent 300 wide and a field 100 wide, left can
        // therefore run from 1 to 199; at 200 the test above restores the current left.
        l = std::max(l, 1);
        tp = std::max(tp, 1);
        // Only a real change of place detaches the field and marks it, so a plain click to select
        // leaves the layout untouched.
        if (l != g.left() || tp != g.top()) {
            Soltar(w);
            w->move(l, tp);
            FListaComponents[w].Modificado = true;
            PosicionarAlcas();
        }
    } else if (t == QEvent::MouseButtonRelease) {
        DragEnabled = false;
    }
    return true;
}

// Resizes the selected field with the handle pAlca. Press stores the starting bounds and detaches
// the field, moves resize it from those bounds, and release marks it as changed and brings the
// handles back around it.
bool T_ManipulaLayout::EventoDaAlca(int pAlca, QEvent *pEvento)
{
    QWidget *c = FSelectedComponent;
    const QEvent::Type t = pEvento->type();
    if (!FEditando || !c || (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease))
        return false;
    auto *m = static_cast<QMouseEvent *>(pEvento);
    if (t == QEvent::MouseButtonPress) {
        MouseDownPosAumento = m->globalPosition().toPoint();
        FGeometriaInicial = c->geometry();
        FAumentando = pAlca;
        Soltar(c);
        return true;
    }
    if (t == QEvent::MouseMove && FAumentando == pAlca) {
        const QPoint d = m->globalPosition().toPoint() - MouseDownPosAumento;
        QRect g = c->geometry();
        const QRect &i = FGeometriaInicial;
        switch (pAlca) {
        case AlcaDireita: g.setWidth(i.width() + d.x()); break;
        // The left and top handles move one edge and keep the opposite one: left 100 and width 80
        // dragged 10 to the right give left 110 and width 70.
        case AlcaEsquerda: g = QRect(i.left() + d.x(), i.top(), i.width() - d.x(), i.height()); break;
        case AlcaBase: g.setHeight(i.height() + d.y()); break;
        case AlcaTopo: g = QRect(i.left(), i.top() + d.y(), i.width(), i.height() - d.y()); break;
        }
        c->setGeometry(g);
        return true;
    }
    if (t == QEvent::MouseButtonRelease && FAumentando == pAlca) {
        FAumentando = -1;
        FListaComponents[c].Modificado = true;
        PosicionarAlcas();
        return true;
    }
    return false;
}

void T_ManipulaLayout::Remover()
{
    QWidget *w = FSelectedComponent;
    // Fields listed as mandatory can be moved and resized but not removed.
    if (!FEditando || !w || FListaObrigatorios.contains(NomeDe(w)))
        return;
    FListaComponents[w].Modificado = true;
    // Before hide, so the placeholder is created visible and the gap stays open.
    Soltar(w);
    w->hide();
    FListaInvisivel << w;
    FSelectedComponent = nullptr;
    EsconderAlcas();
    if (FListaRemoveForm)
        FListaRemoveForm->SetListaComponentes(FListaInvisivel);
}

void T_ManipulaLayout::ListarRemovidos()
{
    if (!FEditando)
        return;
    // The window is created at the first request and reused; its rows are renewed each time it is
    // asked for.
    if (!FListaRemoveForm) {
        FListaRemoveForm = new TfOtr_ManipulaLayoutRemovidos(this, FFormPai);
        FListaRemoveForm->Exibir = [this](QWidget *w) { ExibirRemovido(w); };
    }
    FListaRemoveForm->SetListaComponentes(FListaInvisivel);
    FListaRemoveForm->Show();
}

// Callback of the removed-fields window. The field reappears with the bounds it had, and the mark
// makes Gravar write a row even if the document had none for it.
void T_ManipulaLayout::ExibirRemovido(QWidget *pControle)
{
    const int i = FListaInvisivel.indexOf(pControle);
    if (i >= 0)
        FListaInvisivel.removeAt(i);
    pControle->setVisible(true);
    if (auto r = FListaComponents.find(pControle); r != FListaComponents.end())
        r->Modificado = true;
    if (FListaRemoveForm)
        FListaRemoveForm->SetListaComponentes(FListaInvisivel);
}

// Counts the windowed sibling components that come before the control in the window's focus chain.
// For siblings A, B and C, C gives 2; widgets with another parent are passed over. The result is
// also 0 when the control has no parent or is not in the chain.
int T_ManipulaLayout::TabOrder(QWidget *pControle)
{
    QWidget *p = pControle ? pControle->parentWidget() : nullptr;
    if (!p)
        return 0;
    int n = 0;
    QWidget *lJanela = pControle->window();
    for (QWidget *x = lJanela->nextInFocusChain(); x && x != lJanela; x = x->nextInFocusChain()) {
        if (x == pControle)
            return n;
        if (x->parentWidget() == p && Janelado(x) && dynamic_cast<TComponent *>(x))
            ++n;
    }
    return 0;
}

// The counterpart of TabOrder: moves the control so that pOrdem siblings come before it. Widgets
// under other parents keep their order among themselves.
void T_ManipulaLayout::SetTabOrder(QWidget *pControle, int pOrdem)
{
    QWidget *p = pControle ? pControle->parentWidget() : nullptr;
    if (!p)
        return;
    QList<QWidget *> lIrmaos;
    QWidget *lJanela = pControle->window();
    for (QWidget *x = lJanela->nextInFocusChain(); x && x != lJanela; x = x->nextInFocusChain())
        if (x != pControle && x->parentWidget() == p && Janelado(x) && dynamic_cast<TComponent *>(x))
            lIrmaos << x;
    if (lIrmaos.isEmpty())
        return;
    // The list leaves out the control itself, so its size is the last possible place: with three
    // siblings, 9 becomes 3 and the control goes to the end.
    pOrdem = std::clamp(pOrdem, 0, int(lIrmaos.size()));
    QWidget *lAntes = nullptr;
    if (pOrdem == 0) {
        // For the first place, the control goes behind whatever precedes the first sibling in the
        // chain, which may be the window or a widget of another parent.
        lAntes = lIrmaos.first()->previousInFocusChain();
    } else {
        // After the sibling and whatever sits inside it in the chain.
        lAntes = lIrmaos.at(pOrdem - 1);
        for (QWidget *x = lAntes->nextInFocusChain(); x && lIrmaos.at(pOrdem - 1)->isAncestorOf(x);
             x = x->nextInFocusChain())
            lAntes = x;
    }
    if (lAntes && lAntes != pControle)
        QWidget::setTabOrder(lAntes, pControle);
}

// A number equal to the current place returns early, so merely leaving the box does not mark the
// field and add a row to the document.
void T_ManipulaLayout::AplicarTabOrder()
{
    QWidget *w = FSelectedComponent;
    int n = 0;
    // An empty box leaves the order as it was.
    if (!FEditando || !w || !Janelado(w) || !FEditModal || !FEditModal->getTabOrder(n) || n == TabOrder(w))
        return;
    SetTabOrder(w, n);
    FListaComponents[w].Modificado = true;
}

void T_ManipulaLayout::AplicarValorInicial()
{
    QWidget *w = FSelectedComponent;
    if (!FEditando || !w || !Janelado(w) || !FEditModal)
        return;
    TRecord &r = FListaComponents[w];
    const QString v = FEditModal->getValorInicial();
    if (v == r.ValorPadrao)
        return;
    r.ValorPadrao = v;
    r.Modificado = true;
}

// Only the record changes here. The field stays enabled for the mouse during the edit, and the
// choice takes effect when the saved layout is next applied.
void T_ManipulaLayout::AplicarEnabled()
{
    QWidget *w = FSelectedComponent;
    if (!FEditando || !w || !FEditModal || FListaObrigatorios.contains(NomeDe(w)))
        return;
    TRecord &r = FListaComponents[w];
    r.NewEnabled = FEditModal->Checked();
    r.Modificado = true;
}

// Gives the fields back to the screen after an edit. With false, on saving, the new bounds stay;
// with true, on cancelling, layout place and recorded visibility are restored as well.
void T_ManipulaLayout::Devolver(bool pGeometria)
{
    for (QWidget *w : std::as_const(FOrdemComponentes)) {
        const TRecord &r = FListaComponents[w];
        if (auto *e = dynamic_cast<TCustomLineEdit *>(w))
            e->setReadOnly(r.ReadOnly);
        else if (auto *m = dynamic_cast<TCustomMemo *>(w))
            m->setReadOnly(r.ReadOnly);
        else if (auto *ms = dynamic_cast<TMultiSelect *>(w))
            ms->EdPesquisa()->setReadOnly(r.ReadOnly);
        if (dynamic_cast<TcxLabel *>(w) && !pGeometria)
            w->setVisible(r.Visible);
        w->setEnabled(r.Enabled);
        w->unsetCursor();
        if (!pGeometria)
            continue;
        if (FSoltosNaEdicao.contains(w)) {
            // Back into the screen's layout, where it was.
            QPointer<QWidget> lLugar = FLugares.take(w);
            // Swaps the placeholder for the field in the same cell; the item returned belongs to
            // the caller and is deleted at once. take has already removed the entry, so the field
            // no longer counts as detached.
            if (lLugar && w->parentWidget() && w->parentWidget()->layout())
                delete w->parentWidget()->layout()->replaceWidget(lLugar, w);
            delete lLugar;
        }
        auto *g = qobject_cast<TGroupBoxDinamico *>(w->parentWidget());
        const bool lFechado = g && !g->Aberto();
        if (lFechado)
            g->SetAberto(true);
        // Still detached at this point means the saved layout had taken the field out before the
        // edit, so no layout will place it and its recorded bounds are set by hand.
        if (FLugares.contains(w))
            w->setGeometry(r.Left, r.Top, r.Width, r.Heigth);
        w->setVisible(r.Visible);
        // Brings the removed list back in step with the recorded visibility, adding or dropping
        // the field without creating duplicates.
        const int i = FListaInvisivel.indexOf(w);
        if (r.Visible && i >= 0)
            FListaInvisivel.removeAt(i);
        else if (!r.Visible && i < 0)
            FListaInvisivel << w;
        if (lFechado)
            g->SetAberto(false);
    }
    FSoltosNaEdicao.clear();
}

// Shared end of Gravar and Cancelar. Devolver must have run before it, as it restores no field
// itself.
void T_ManipulaLayout::Encerrar()
{
    FEditando = false;
    TPZ_Geral::SetManipulandoCampos(false);
    DragEnabled = false;
    FAumentando = -1;
    FSelectedComponent = nullptr;
    EsconderAlcas();
    if (FEditModal && FEditModal->isVisible())
        FEditModal->hide();
}

void T_ManipulaLayout::Gravar()
{
    if (!FEditando)
        return;
    // Takes over what is still in the toolbar boxes. Both calls return at once when FEditando is
    // false, so they have to come before it is cleared.
    AplicarTabOrder();
    AplicarValorInicial();
    FEditando = false;
    TPZ_Geral::SetManipulandoCampos(false);
    DragEnabled = false;
    Devolver(false);
    FSoltosNaEdicao.clear();
    for (QWidget *w : std::as_const(FOrdemComponentes)) {
        const QString lNome = NomeDe(w);
        if (lNome.isEmpty())
            continue;
        const TRecord &r = FListaComponents[w];
        TLayoutJson *e = TLayoutCamposDocumento::Elemento(FJson, lNome);
        // An untouched field without a row gets none. A field that already has a row is rewritten
        // even if nothing changed.
        if (!e) {
            if (!r.Modificado)
                continue;
            FJson.push_back(TLayoutJson::object());
            // Looked up after the push, since adding a row may move the others in memory; for the
            // same reason e is fetched anew for each field.
            e = &FJson.back();
        }
        const QRect g = w->geometry();
        (*e)["NOME"] = lNome.toStdString();
        (*e)["WIDTH"] = g.width();
        (*e)["HEIGHT"] = g.height();
        (*e)["TOP"] = g.top();
        (*e)["LEFT"] = g.left();
        (*e)["VISIBLE"] = !w->isHidden();
        (*e)["DEFAULT_VALUE"] = r.ValorPadrao.toStdString();
        (*e)["ENABLED"] = r.NewEnabled;
        if (Janelado(w))
            (*e)["TABORDER"] = TabOrder(w);
    }
    Encerrar();
    TPZ_Interface::FixAllIconPosition(FFormPai);
    // Written last, when the edit is already closed, so a database error leaves the screen usable
    // instead of stuck in editing mode.
    TLayoutCamposDocumento::Gravar(TBaseDadosPadrao::BD(), FFileName, FJson);
}

void T_ManipulaLayout::Cancelar()
{
    if (!FEditando)
        return;
    // Cleared first, so a close or hide event arriving meanwhile finds no edit open and does not
    // cancel a second time.
    FEditando = false;
    TPZ_Geral::SetManipulandoCampos(false);
    {
        // Painting is held back so the fields do not jump one by one, and is switched on again
        // only if it was on before.
        const bool lAtualiza = FFormPai && FFormPai->updatesEnabled();
        if (lAtualiza)
            FFormPai->setUpdatesEnabled(false);
        Devolver(true);
        if (lAtualiza)
            FFormPai->setUpdatesEnabled(true);
    }
    Encerrar();
    if (FListaRemoveForm)
        FListaRemoveForm->SetListaComponentes(FListaInvisivel);
}

// Deletes the stored layout and ends the edit with Cancelar. The open screen therefore returns to
// how it looked before the edit; the program's own arrangement appears only after the restart the
// message asks for.
void T_ManipulaLayout::RestaurarPadrao()
{
    if (!FEditando)
        return;
    TLayoutCamposDocumento::Excluir(TBaseDadosPadrao::BD(), FFileName);
    TPZ_Mensagem::Aviso(QStringLiteral("É necessário reiniciar o sistema para que a configuração seja restaurada!"));
    Cancelar();
}
