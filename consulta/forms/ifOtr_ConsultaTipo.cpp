/*
 * Shows a short list of lines in a modal window and turns the chosen row into a value for the
 * caller. The choice methods gather a caption, lines and width, usually from a named list, and
 * pass them to Mostrar, which builds a new form and runs Execute on it once. Execute answers the
 * zero-based row, or -1 on cancel, and the choice methods translate that into an ordinal, a code
 * or a text, with kCancelado, -1 or an empty text for cancel. Keys reach one handler by two ways,
 * the form first and then the list, and a key set to 0 counts as consumed. When the UsaTouchNew
 * test holds, Execute hands the lines to the FMX form instead.
 */
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "uT_ConfiguracaoTipos.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <memory>

#include "ListasComuns.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "consulta/forms/ifOtr_ConsultaTipoFMX.h"
#include "consulta/forms/ifOtr_ConsultaTipoListas.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "enums/TBaseLegalDestino.h"
#include "enums/TSysTheme.h"

namespace {

// The low byte is red and the third byte is blue: 0x0080FF gives red 255, green 128, blue 0.
QColor Cor(qint32 bgr)
{
    // Theme colours are kept BGR, as Windows stores them.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// One line: highlighted while selected, grey when the list lost the focus,
// the text on one line with an ellipsis, "&" shown as it is.
class TDelegatePicker : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        // The cast is unchecked, so this delegate must be created with the list widget as its
        // parent, as the form's constructor does.
        const auto *l = static_cast<const QListWidget *>(parent());
        const bool lSelecionado = o.state & QStyle::State_Selected;
        // Starting from the list's own font keeps the point size that Execute sets; only the
        // family changes below.
        QFont lFonte = l->font();
        QColor lFundo = l->palette().color(QPalette::Base);
        QColor lTexto = l->palette().color(QPalette::Text);
        if (lSelecionado) {
            lFonte.setFamily(QStringLiteral("Segoe UI SemiBold"));
            // The highlight depends on the list's focus, not the window's, which is why Execute
            // gives the list the focus before showing the form.
            if (l->hasFocus()) {
                const TCoresSistema &c = CoresSistemaAtual();
                lFundo = Cor(c.Tipo == TSysTheme_Dashboard2 ? c.CorTitulo : c.CorDestaque);
                lTexto = Qt::white;
            } else {
                lFundo = QColor(0xE6, 0xE6, 0xE6);
                lTexto = Qt::black;
            }
        } else {
            lFonte.setFamily(QStringLiteral("Segoe UI"));
        }
        // The view paints its items with the same painter, so the font and pen set here must not
        // leak into the next one.
        p->save();
        p->fillRect(o.rect, lFundo);
        p->setFont(lFonte);
        p->setPen(lTexto);
        // Six pixels stay free at each side. The text is shortened to this reduced width and
        // measured with the font it is drawn in, so the ellipsis falls inside the line.
        const QRect r = o.rect.adjusted(6, 0, -6, 0);
        const QString t = QFontMetrics(lFonte).elidedText(i.data().toString(), Qt::ElideRight, r.width());
        p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t);
        p->restore();
    }
};

// The list shares the form's key handler: it sees the keys the form let through.
class TListaPicker : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Receives the key by reference; the handler sets it to 0 to keep the list from acting on it.
    std::function<void(int &, Qt::KeyboardModifiers)> AoTeclar;

protected:
    // Works on a copy of the key code, since the event itself can't be altered. The base class
    // runs only if the handler left the code non-zero, so unhandled keys keep the usual list
    // behaviour.
    void keyPressEvent(QKeyEvent *e) override
    {
        int k = e->key();
        if (AoTeclar)
            AoTeclar(k, e->modifiers());
        if (k != 0)
            QListWidget::keyPressEvent(e);
    }
};

// Answers false while DadosGerais is null, so the form also works, in its non-touch layout, before
// the general data exists.
bool TouchAtual()
{
    return DadosGerais && DadosGerais->SistemaTouch();
}

}  // namespace

// Hands out a reference to one shared function object, so a caller can replace the test, and the
// replacement then holds for every later Execute. An empty function is allowed: Execute takes it
// as "no".
std::function<bool()> &TfOtr_ConsultaTipo::UsaTouchNew()
{
    static std::function<bool()> lTeste = [] {
        // Checked first because the company's settings are looked up through DadosGerais, which
        // may be null.
        if (!DadosGerais || !DadosGerais->SistemaTouchNew())
            return false;
        // The touch flag alone is not enough: the current company's PDV layout must also be the
        // new touch one.
        return GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV == TML_PDV_NewTouch;
    };
    return lTeste;
}

TfOtr_ConsultaTipo::TfOtr_ConsultaTipo(TComponent *pOwner) : TModal(pOwner)
{
    SetName(QStringLiteral("fOtr_ConsultaTipo"));
    setObjectName(QStringLiteral("fOtr_ConsultaTipo"));
    SetCaption(QStringLiteral("Consulta"));
    SetKeyPreview(true);
    SetBorderStyle(bsDialog);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    auto *l = new TListaPicker(this);
    ListBox_Principal = l;
    l->setObjectName(QStringLiteral("ListBox_Principal"));
    l->setFrameShape(QFrame::NoFrame);
    l->setFont(QFont(QStringLiteral("Segoe UI")));
    // Lets the view measure one item and reuse its size for the others; it holds because Execute
    // gives all items the same size hint.
    l->setUniformItemSizes(true);
    l->setItemDelegate(new TDelegatePicker(l));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(l);
    // The form and the list share one handler. With key preview the form gets the key first, and
    // what it sets to 0 should not be handled a second time by the list.
    OnKeyDown = [this](QObject *, int &k, Qt::KeyboardModifiers m) { ListBox_PrincipalKeyDown(k, m); };
    l->AoTeclar = [this](int &k, Qt::KeyboardModifiers m) { ListBox_PrincipalKeyDown(k, m); };
    // One tap chooses in touch mode. Elsewhere a single click only moves the selection, and the
    // double click below confirms it.
    QObject::connect(l, &QListWidget::itemClicked, this, [this] {
        if (TouchAtual())
            SetModalResult(mrOk);
    });
    QObject::connect(l, &QListWidget::itemDoubleClicked, this, [this] { SetModalResult(mrOk); });
    // Comes last, when the list and the layout are already in place on the form it receives.
    TPZ_Interface::SetupInterface(this);
}

// Sets Key to 0 for each key it consumes and leaves the others untouched for the list. Choosing or
// leaving only sets the modal result; Execute reads the row afterwards.
void TfOtr_ConsultaTipo::ListBox_PrincipalKeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    QListWidget *l = ListBox_Principal;
    // In touch mode the arrows move the row here and stop at both ends. The key is cleared even
    // when the row can't move, or the list would handle the same press again. Left and right do
    // nothing.
    if (TouchAtual()) {
        if (Key == Qt::Key_Down) {
            if (l->currentRow() < l->count() - 1)
                l->setCurrentRow(l->currentRow() + 1);
            Key = 0;
        } else if (Key == Qt::Key_Up) {
            if (l->count() > 1 && l->currentRow() > 0)
                l->setCurrentRow(l->currentRow() - 1);
            Key = 0;
        } else if (Key == Qt::Key_Left || Key == Qt::Key_Right) {
            Key = 0;
        }
    }
    if (Key == Qt::Key_Escape) {
        Key = 0;
        SetModalResult(mrCancel);
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        Key = 0;
        SetModalResult(mrOk);
    } else if ((Shift & Qt::KeypadModifier) && Key >= Qt::Key_1 && Key <= Qt::Key_9 && l->count() <= 9) {
        // Keypad digits choose at once: 3 gives n = 3, so row 2 is selected and confirmed. This
        // applies only to lists of up to nine lines, where one digit is enough to name any line.
        // Digits of the main keyboard row go on to the list.
        const int n = Key - Qt::Key_0;
        // Cleared before the count is tested, so a digit beyond the last line, such as 7 in a list
        // of five, is swallowed without choosing.
        Key = 0;
        if (l->count() >= n) {
            l->setCurrentRow(n - 1);
            SetModalResult(mrOk);
        }
    }
}

// Answers the zero-based row, or -1 on cancel. Call it once per form: it writes the numbers into
// the item texts, and a second call would number them again ("1- 1- ...").
int TfOtr_ConsultaTipo::Execute(int pWidth)
{
    QListWidget *l = ListBox_Principal;
    // The first test asks whether a function is set at all, since calling an empty std::function
    // throws; the second runs it.
    if (UsaTouchNew() && UsaTouchNew()()) {
        std::unique_ptr<TfOtr_ConsultaTipoFMX> t(TComponent::Create<TfOtr_ConsultaTipoFMX>(nullptr));
        t->SetCaption(Caption());
        QStringList lItens;
        for (int i = 0; i < l->count(); ++i)
            lItens << l->item(i)->text();
        t->AssignItems(lItens);
        // This path uses a fixed width of 540 instead of pWidth and passes the texts without
        // numbers, because it returns before the numbering below.
        return t->Execute(540);
    }
    const int n = l->count();
    int lAltura = 22 * n;
    // Outside touch mode 27 lines need 594 pixels and still fit; 28 would need 616, so from there
    // on the height stays at 600 and the list scrolls.
    if (lAltura > 600)
        lAltura = 600;
    QFont f = l->font();
    f.setPointSize(10);
    int lItem = 20;
    if (TouchAtual()) {
        // Touch mode replaces the height worked out above, with lines of 40 pixels and a font
        // twice as large.
        lAltura = 42 * n;
        f.setPointSize(20);
        lItem = 40;
    }
    l->setFont(f);
    for (int i = 0; i < n; ++i)
        l->item(i)->setSizeHint(QSize(pWidth, lItem));
    // The list gets exactly the wanted size, and the form adds its border and title bar around it,
    // so the frame takes nothing from the lines.
    l->setFixedSize(pWidth, lAltura);
    setFixedSize(pWidth + GetBorderWidth(), lAltura + GetTitleHeight());
    SetPosition(poScreenCenter);
    // Preselects the first line so that Enter works at once. An empty list has no current row, so
    // confirming it answers -1, the same as cancel.
    if (n > 0)
        l->setCurrentRow(0);
    // The numbers start at 1 to match the keypad digits, while the row returned starts at 0. Only
    // the items change; the caller's own string list stays unnumbered and can still be indexed by
    // the row.
    for (int i = 0; i < n; ++i)
        l->item(i)->setText(QString::number(i + 1) + QStringLiteral("- ") + l->item(i)->text());
    l->setFocus();
    if (ShowModal() == mrCancel)
        return -1;
    return l->currentRow();
}

int TfOtr_ConsultaTipo::Mostrar(const QString &pCaption, const QStringList &pLinhas, int pLargura)
{
    // A new form for each question, without an owner and destroyed on return, which meets
    // Execute's need to run only once per form.
    std::unique_ptr<TfOtr_ConsultaTipo> f(TComponent::Create<TfOtr_ConsultaTipo>(nullptr));
    f->SetCaption(pCaption);
    f->ListBox_Principal->addItems(pLinhas);
    return f->Execute(pLargura);
}

// Returns the row itself as the answer, so it suits only lists whose lines stand in the order of
// the ordinals, starting at 0 and without gaps. Lists that skip a member need Mapear or an offset.
quint8 TfOtr_ConsultaTipo::Lista(const QString &pNome)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(pNome);
    const int p = Mostrar(l.Caption, l.Linhas, l.Largura);
    return p < 0 ? kCancelado : quint8(p);
}

namespace {

// Translates a row into the member at the same place: with {3, 4, 6}, row 2 gives 6. A cancel (-1)
// and a row beyond the members both give kCancelado, so pMembros must list one member per line, in
// line order.
quint8 Mapear(int pPosicao, std::initializer_list<quint8> pMembros)
{
    if (pPosicao < 0 || pPosicao >= int(pMembros.size()))
        return TfOtr_ConsultaTipo::kCancelado;
    return pMembros.begin()[pPosicao];
}

// The fiscal document models' codes, by ordinal.
const QStringList &CodigosModelos()
{
    // Built once, on first use. The walk ends at the first ordinal with an empty code, so the
    // index in this list equals the model's ordinal.
    static const QStringList l = [] {
        QStringList c;
        for (int i = 0; !CodigoModeloDocumentoFiscal(i).isEmpty(); ++i)
            c << CodigoModeloDocumentoFiscal(i);
        return c;
    }();
    return l;
}

// A model line: its code before " - " names the model.
quint8 ModeloDaLinha(const QString &pNome)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(pNome);
    const int p = TfOtr_ConsultaTipo::Mostrar(l.Caption, l.Linhas, l.Largura);
    if (p < 0)
        return TfOtr_ConsultaTipo::kCancelado;
    // A line starting "06 - " looks up "06", and the index found is the ordinal. The row is not
    // used as the answer, so these lists may hold any subset of models in any order. A code that
    // isn't found answers like a cancel.
    const int m = CodigosModelos().indexOf(l.Linhas.at(p).section(QStringLiteral(" - "), 0, 0));
    return m < 0 ? TfOtr_ConsultaTipo::kCancelado : quint8(m);
}

}  // namespace

quint8 TfOtr_ConsultaTipo::DocumentoFiscalEletronico()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("DocumentoFiscalEletronico"));
    // The list's two lines stand for ordinals 24 and 33, in this order; changing the lines means
    // changing these too.
    return Mapear(Mostrar(l.Caption, l.Linhas, l.Largura), {24, 33});
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicos()
{
    return ModeloDaLinha(QStringLiteral("NFEAquisicaoServicos"));
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosC500()
{
    return ModeloDaLinha(QStringLiteral("NFEAquisicaoServicosC500"));
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD100()
{
    return ModeloDaLinha(QStringLiteral("NFEAquisicaoServicosD100"));
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD500()
{
    // Same list and same answers as the D500/D700 question.
    return NFEAquisicaoServicosD500D700();
}

quint8 TfOtr_ConsultaTipo::NFEAquisicaoServicosD500D700()
{
    return ModeloDaLinha(QStringLiteral("NFEAquisicaoServicosD500D700"));
}

quint8 TfOtr_ConsultaTipo::OperacaoFinalidade(bool pPDV, const QString &pDescricaoAdicional)
{
    (void)pPDV;
    // The additional description only extends the caption; it has no effect on the lines or the
    // answer.
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("OperacaoFinalidade"));
    const QString lCaption =
        pDescricaoAdicional.isEmpty() ? l.Caption : l.Caption + QStringLiteral(" - ") + pDescricaoAdicional;
    // The member "(Em Desenvolvimento)", ordinal 3, is never offered.
    return Mapear(Mostrar(lCaption, l.Linhas, l.Largura), {0, 1, 2, 4});
}

quint8 TfOtr_ConsultaTipo::NfInformacoesAdd()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("NfInformacoesAdd"));
    const int p = Mostrar(l.Caption, l.Linhas, l.Largura);
    // Ordinal 0 is not offered, so the first line answers 1.
    return p < 0 ? kCancelado : quint8(p + 1);
}

quint8 TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc(TBaseLegalDestino pBaseLegalDestino)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("BaseLegalDescEspecificacaoCalc"));
    if (pBaseLegalDestino == BsLglDest_Interno) {
        // One line only, and its answer whatever the operator does.
        Mostrar(l.Caption, {l.Linhas.last()}, l.Largura);
        // The position in the full list, not in the window, where the single line is row 0. The
        // result of Mostrar is deliberately not used.
        return quint8(l.Linhas.size() - 1);
    }
    // The first six lines keep their positions from the full list, so the row needs no
    // translation.
    const int p = Mostrar(l.Caption, l.Linhas.mid(0, 6), l.Largura);
    return p < 0 ? kCancelado : quint8(p);
}

quint8 TfOtr_ConsultaTipo::RTCCredito()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("RTCCredito"));
    return Mapear(Mostrar(l.Caption, l.Linhas, l.Largura), {3, 4, 6});
}

QString TfOtr_ConsultaTipo::UFSigla()
{
    const QStringList &lUFs = UFsDasListas();
    const int p = Mostrar(QStringLiteral("UF"), lUFs, 700);
    // The answer is read from the plain list, not from the window's items, which carry a number in
    // front.
    return p < 0 ? QString() : lUFs.at(p);
}

QString TfOtr_ConsultaTipo::ProdutoGNRE(const QString &pUFsigla)
{
    const QList<TProdutoGNRE> &lProdutos = ProdutosGNRE(pUFsigla.trimmed());
    // No products for this state: no window opens, and the caller gets the same empty text as on
    // cancel.
    if (lProdutos.isEmpty())
        return QString();
    QStringList lLinhas;
    for (const TProdutoGNRE &p : lProdutos)
        lLinhas << p.Descricao;
    const int p = Mostrar(QStringLiteral("Produtos GNRE"), lLinhas, 600);
    return p < 0 ? QString() : lProdutos.at(p).Codigo;
}

// Offers only the types in pConsultar, in the caller's order, and answers the type at the chosen
// row. With types 4 and 1 passed in, the second line answers 1.
quint8 TfOtr_ConsultaTipo::TipoDePedidoTipo(const QList<TTipoPedidoTipo> &pConsultar)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("TipoDePedidoTipo"));
    QStringList lLinhas;
    // A type without a text still adds an empty line, which keeps the rows aligned with
    // pConsultar.
    for (TTipoPedidoTipo t : pConsultar)
        lLinhas << l.Linhas.value(int(t));
    const int p = Mostrar(l.Caption, lLinhas, l.Largura);
    return p < 0 || p >= pConsultar.size() ? kCancelado : quint8(pConsultar.at(p));
}

// Answers the row as an int, so a cancel is -1 here and not kCancelado.
int TfOtr_ConsultaTipo::TipoImpressaoRomaneio()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("TipoImpressaoRomaneio"));
    return Mostrar(l.Caption, l.Linhas, l.Largura);
}

int TfOtr_ConsultaTipo::TipoCobrancaInt()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("TipoCobranca"));
    // Builds the form itself instead of calling Mostrar, because the chosen item's text is read
    // after Execute and the form must still exist then.
    std::unique_ptr<TfOtr_ConsultaTipo> f(TComponent::Create<TfOtr_ConsultaTipo>(nullptr));
    f->SetCaption(l.Caption);
    f->ListBox_Principal->addItems(l.Linhas);
    const int p = f->Execute(l.Largura);
    if (p < 0)
        return -1;
    // The billing type whose text is in the chosen (numbered) line; the last one found counts.
    const QString lEscolhida = f->ListBox_Principal->item(p)->text();
    // The texts are compared by containment, not equality, because Execute may have put a number
    // such as "2- " in front.
    int r = -1;
    for (int i = 0; i < l.Linhas.size(); ++i)
        if (lEscolhida.contains(l.Linhas.at(i)))
            r = i;
    return r;
}

// Cancel answers 255, not "cheque received": a caller could not tell it from a choice.
quint8 TfOtr_ConsultaTipo::CtaPagarPgtoChequeTipo()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("CtaPagarPgtoChequeTipo"));
    const int p = Mostrar(l.Caption, l.Linhas, l.Largura);
    // The first line stands for ordinal 2, so row 0 answers 2 and row 1 answers 3.
    return p < 0 ? kCancelado : quint8(p + 2);
}

int TfOtr_ConsultaTipo::ReceitaTipo()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("ReceitaTipo"));
    return Mostrar(l.Caption, l.Linhas, l.Largura);
}

// Cancel answers an empty text, not "F": leaving is not choosing a natural person.
QString TfOtr_ConsultaTipo::CnpjCPFPinpad()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("CnpjCPFPinpad"));
    const int p = Mostrar(l.Caption, l.Linhas, l.Largura);
    if (p < 0)
        return QString();
    return p == 0 ? QStringLiteral("J") : QStringLiteral("F");
}

quint8 TfOtr_ConsultaTipo::TipoDeEndereco(bool pEntrega, bool pPrestacaoServico)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("TipoDeEndereco"));
    QStringList lLinhas{l.Linhas.at(0), l.Linhas.at(1)};
    // Lines and members grow in step, so the row picks the right member whatever was left out.
    // With only pPrestacaoServico set, row 2 is the service address; with both flags set it is the
    // delivery address and the service address moves to row 3.
    QList<quint8> lMembros{EndTp_Fatura, EndTp_Cobranca};
    if (pEntrega) {
        lLinhas << l.Linhas.at(2);
        lMembros << EndTp_Entrega;
    }
    if (pPrestacaoServico) {
        lLinhas << l.Linhas.at(3);
        lMembros << EndTp_PrestacaoServico;
    }
    const int p = Mostrar(l.Caption, lLinhas, l.Largura);
    return p < 0 ? kCancelado : lMembros.at(p);
}

quint8 TfOtr_ConsultaTipo::TipoDeEnderecoPDV(bool pCobranca)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("TipoDeEnderecoPDV"));
    QStringList lLinhas{l.Linhas.at(0)};
    QList<quint8> lMembros{EndTp_Fatura};
    if (pCobranca) {
        lLinhas << l.Linhas.at(1);
        lMembros << EndTp_Cobranca;
    }
    // Delivery is offered with or without billing, always last: row 1 when pCobranca is false, row
    // 2 when it is true.
    lLinhas << l.Linhas.at(2);
    lMembros << EndTp_Entrega;
    const int p = Mostrar(l.Caption, lLinhas, l.Largura);
    return p < 0 ? kCancelado : lMembros.at(p);
}

quint8 TfOtr_ConsultaTipo::FinalizacaoDeSuporte(bool pPrimeiroAtendimento)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("FinalizacaoDeSuporte"));
    // The first attendance doesn't offer the last line. Cutting only at the end leaves the other
    // rows equal to their ordinals.
    const QStringList lLinhas = pPrimeiroAtendimento ? l.Linhas.mid(0, l.Linhas.size() - 1) : l.Linhas;
    const int p = Mostrar(l.Caption, lLinhas, l.Largura);
    return p < 0 ? kCancelado : quint8(p);
}

quint8 TfOtr_ConsultaTipo::FinalizacaoTarefaInterna(bool pFinalizacaoTarefaExterna)
{
    QStringList lLinhas{QStringLiteral("Finalizar como Concluido"), QStringLiteral("Pausar Atendimento"),
                        QStringLiteral("Repassar para outro Técnico")};
    // An external task can't be passed to another technician; that line is the last one, so the
    // other two keep their answers 0 and 1.
    if (pFinalizacaoTarefaExterna)
        lLinhas.removeLast();
    const int p = Mostrar(pFinalizacaoTarefaExterna ? QStringLiteral("Finalização de Tarefa Externa")
                                                    : QStringLiteral("Finalização de Tarefa Interna"),
                          lLinhas, 700);
    return p < 0 ? kCancelado : quint8(p);
}

quint8 TfOtr_ConsultaTipo::GrauRepasseSuporte(quint8 GrauMaximo)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("GrauRepasseSuporte"));
    // Degrees 1 to GrauMaximo (ordinals 1 to 6); the administrator (0) never.
    const int n = std::min<int>(GrauMaximo, l.Linhas.size());
    // With GrauMaximo 3 the first three lines are shown and answer 1 to 3, as row 0 is degree 1. A
    // maximum above the number of lines shows them all, and 0 leaves the list empty.
    const int p = Mostrar(l.Caption, l.Linhas.mid(0, n), l.Largura);
    return p < 0 ? kCancelado : quint8(p + 1);
}

quint8 TfOtr_ConsultaTipo::ChamadoConclusao(bool pChamadoSugestao)
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("ChamadoConclusao"));
    // The last two lines are for suggestions only. They must stay at the end of the list, or the
    // remaining rows would no longer match their answers.
    const QStringList lLinhas = pChamadoSugestao ? l.Linhas : l.Linhas.mid(0, l.Linhas.size() - 2);
    const int p = Mostrar(l.Caption, lLinhas, l.Largura);
    return p < 0 ? kCancelado : quint8(p);
}

// Cancel answers 255, not "Digitação": see CtaPagarPgtoChequeTipo.
quint8 TfOtr_ConsultaTipo::RequisicaoOrcamento()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("RequisicaoOrcamento"));
    const int p = Mostrar(l.Caption, l.Linhas, l.Largura);
    // The first line answers 1; ordinal 0 is not among the choices.
    return p < 0 ? kCancelado : quint8(p + 1);
}

quint8 TfOtr_ConsultaTipo::RequisicaoTesteErro()
{
    const TListaConsultaTipo &l = ListaConsultaTipo(QStringLiteral("RequisicaoTesteErro"));
    // The ordinals have gaps: the third line answers 3 and the fourth 6.
    return Mapear(Mostrar(l.Caption, l.Linhas, l.Largura), {0, 1, 3, 6});
}

// From here to the end the methods go through Lista: the row is the answer and a cancel gives
// kCancelado. Reordering one of these lists, or inserting a line before its end, changes what the
// methods answer.
quint8 TfOtr_ConsultaTipo::OperacaoNotaFiscal()
{
    return Lista(QStringLiteral("OperacaoNotaFiscal"));
}

quint8 TfOtr_ConsultaTipo::NFEmissaoTipo()
{
    return Lista(QStringLiteral("NFEmissaoTipo"));
}

quint8 TfOtr_ConsultaTipo::NFEServicoEmissao()
{
    return Lista(QStringLiteral("NFEServicoEmissao"));
}

quint8 TfOtr_ConsultaTipo::NFEGeraServico()
{
    return Lista(QStringLiteral("NFEGeraServico"));
}

quint8 TfOtr_ConsultaTipo::TipoGeracaoNF()
{
    return Lista(QStringLiteral("TipoGeracaoNF"));
}

quint8 TfOtr_ConsultaTipo::TipoNotaBeneficiamento()
{
    return Lista(QStringLiteral("TipoNotaBeneficiamento"));
}

// Without a destination the whole list is offered. The overload that takes one shows either the
// last line or the first six, but its answers count from the same full list.
quint8 TfOtr_ConsultaTipo::BaseLegalDescEspecificacaoCalc()
{
    return Lista(QStringLiteral("BaseLegalDescEspecificacaoCalc"));
}

quint8 TfOtr_ConsultaTipo::BaseLegalDescTipo()
{
    return Lista(QStringLiteral("BaseLegalDescTipo"));
}

quint8 TfOtr_ConsultaTipo::GNRETipo()
{
    return Lista(QStringLiteral("GNRETipo"));
}

quint8 TfOtr_ConsultaTipo::TipoPagamento()
{
    return Lista(QStringLiteral("TipoPagamento"));
}

quint8 TfOtr_ConsultaTipo::MDFeFluxoNFe()
{
    return Lista(QStringLiteral("MDFeFluxoNFe"));
}

quint8 TfOtr_ConsultaTipo::EventoEntrega()
{
    return Lista(QStringLiteral("EventoEntrega"));
}

quint8 TfOtr_ConsultaTipo::ProdutoTipo()
{
    return Lista(QStringLiteral("ProdutoTipo"));
}

quint8 TfOtr_ConsultaTipo::StatusProduto()
{
    return Lista(QStringLiteral("StatusProduto"));
}

quint8 TfOtr_ConsultaTipo::ProdutoExcluir()
{
    return Lista(QStringLiteral("ProdutoExcluir"));
}

quint8 TfOtr_ConsultaTipo::TipoCadastroUnidade()
{
    return Lista(QStringLiteral("TipoCadastroUnidade"));
}

quint8 TfOtr_ConsultaTipo::ConsignacaoTipo()
{
    return Lista(QStringLiteral("ConsignacaoTipo"));
}

quint8 TfOtr_ConsultaTipo::ComodatoTipo()
{
    return Lista(QStringLiteral("ComodatoTipo"));
}

quint8 TfOtr_ConsultaTipo::PedidoCalculoTipo()
{
    return Lista(QStringLiteral("PedidoCalculoTipo"));
}

quint8 TfOtr_ConsultaTipo::PedidoBaixa()
{
    return Lista(QStringLiteral("PedidoBaixa"));
}

quint8 TfOtr_ConsultaTipo::PedidoEntregaTipoData()
{
    return Lista(QStringLiteral("PedidoEntregaTipoData"));
}

quint8 TfOtr_ConsultaTipo::OperacaoDevolucao()
{
    return Lista(QStringLiteral("OperacaoDevolucao"));
}

quint8 TfOtr_ConsultaTipo::TipoProcessoVenda()
{
    return Lista(QStringLiteral("TipoProcessoVenda"));
}

quint8 TfOtr_ConsultaTipo::EntregaTipo()
{
    return Lista(QStringLiteral("EntregaTipo"));
}

quint8 TfOtr_ConsultaTipo::FreteTipo()
{
    return Lista(QStringLiteral("FreteTipo"));
}

quint8 TfOtr_ConsultaTipo::FreteConfigTipo()
{
    return Lista(QStringLiteral("FreteConfigTipo"));
}

quint8 TfOtr_ConsultaTipo::DigitacaoTipo()
{
    return Lista(QStringLiteral("DigitacaoTipo"));
}

quint8 TfOtr_ConsultaTipo::ModoLayoutMiniImpressora()
{
    return Lista(QStringLiteral("ModoLayoutMiniImpressora"));
}

quint8 TfOtr_ConsultaTipo::TipoRefeicaoGourmet()
{
    return Lista(QStringLiteral("TipoRefeicaoGourmet"));
}

quint8 TfOtr_ConsultaTipo::OSAbrirPrimeiroPedido()
{
    return Lista(QStringLiteral("OSAbrirPrimeiroPedido"));
}

quint8 TfOtr_ConsultaTipo::OSSistemaAbrirPedido()
{
    return Lista(QStringLiteral("OSSistemaAbrirPedido"));
}

// Uses the same list as TipoCobrancaInt, but answers the row directly and gives kCancelado on
// cancel, where the other gives -1.
quint8 TfOtr_ConsultaTipo::TipoCobranca()
{
    return Lista(QStringLiteral("TipoCobranca"));
}

quint8 TfOtr_ConsultaTipo::OperacaoFinanceira()
{
    return Lista(QStringLiteral("OperacaoFinanceira"));
}

quint8 TfOtr_ConsultaTipo::ConfigPixMatera()
{
    return Lista(QStringLiteral("ConfigPixMatera"));
}

quint8 TfOtr_ConsultaTipo::ChavePIX()
{
    return Lista(QStringLiteral("ChavePIX"));
}

quint8 TfOtr_ConsultaTipo::ImpressaoBoletoTipo()
{
    return Lista(QStringLiteral("ImpressaoBoletoTipo"));
}

quint8 TfOtr_ConsultaTipo::StatusCentroCusto()
{
    return Lista(QStringLiteral("StatusCentroCusto"));
}

quint8 TfOtr_ConsultaTipo::TipoDeVendedor()
{
    return Lista(QStringLiteral("TipoDeVendedor"));
}

quint8 TfOtr_ConsultaTipo::TipoFuncao()
{
    return Lista(QStringLiteral("TipoFuncao"));
}

quint8 TfOtr_ConsultaTipo::DepartamentoCargo()
{
    return Lista(QStringLiteral("DepartamentoCargo"));
}

quint8 TfOtr_ConsultaTipo::ImpClienteDuplicado()
{
    return Lista(QStringLiteral("ImpClienteDuplicado"));
}

quint8 TfOtr_ConsultaTipo::TipoTurno()
{
    return Lista(QStringLiteral("TipoTurno"));
}

quint8 TfOtr_ConsultaTipo::TarefaTipo()
{
    return Lista(QStringLiteral("TarefaTipo"));
}
