/*
 * Turns the rows of a query into panels placed inside a container, one page at a time. Consultar
 * drives it: it runs the paged SQL, reuses or creates a panel per row, fires the two events, then
 * sets visibility, stacking order and scrolling. FLeftPanel and FTopPanel hold the next free slot,
 * FRangeCount the next page and FContador the number of panels made. Limpar rewinds the slot and
 * the page, while Excluir destroys the panels and zeroes the counter. Instanciar comes before the
 * first Consultar, since it makes the "+" panel and records the width that Consultar may adjust.
 */
#include "uT_GridManualDinamico.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TForm.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

// ---- T_GridPaineis ----

QWidget *T_GridPaineis::Hospedeiro(QWidget *pContainer)
{
    // A null container also fails this cast and comes back as null, so callers get exactly what
    // they passed.
    auto *lRolagem = qobject_cast<QScrollArea *>(pContainer);
    if (!lRolagem)
        return pContainer;
    if (!lRolagem->widget()) {
        auto *lConteudo = new QWidget;
        lConteudo->setObjectName(QStringLiteral("ConteudoPaineis"));
        // setWidget gives the content to the scroll area, which destroys it; later calls find it
        // through widget() and reuse it.
        lRolagem->setWidget(lConteudo);
    }
    return lRolagem->widget();
}

QString T_GridPaineis::NomeContainer(QWidget *pContainer)
{
    if (auto *c = dynamic_cast<TComponent *>(pContainer); c && !c->Name().isEmpty())
        return c->Name();
    return pContainer ? pContainer->objectName() : QString();
}

// Integer arithmetic throughout. A container of 1000 with panels of 300 fits c = 3, and (1000 -
// 900 - 60) / 3 + 300 gives 313. The share can be negative: with a container of 920 the result is
// 287, so panels shrink to keep the 60 pixels free.
int T_GridPaineis::LarguraAjustada(int pLarguraContainer, int pPanelWidth)
{
    // Keeps a zero width out of the division below.
    if (pPanelWidth <= 0)
        return pPanelWidth;
    const int c = pLarguraContainer / pPanelWidth;
    // A container narrower than one panel keeps the panel's own width.
    if (c <= 0)
        return pPanelWidth;
    return (pLarguraContainer - c * pPanelWidth - 60) / c + pPanelWidth;
}

void T_GridPaineis::Avancar(TAlign pAlign, bool pLinhaUnica, int pLarguraContainer, int pPanelWidth, int pPanelHeight,
                            int &pLeft, int &pTop)
{
    // A height of zero steps down by 200; any other height leaves one pixel between rows.
    const auto NovaLinha = [&] {
        pTop += pPanelHeight == 0 ? 200 : pPanelHeight + 1;
        pLeft = 0;
    };
    const auto ParaDireita = [&] { pLeft += pPanelWidth == 0 ? 200 : pPanelWidth; };
    switch (pAlign) {
    case alNone:
        // pLeft is still the panel just placed, so the test asks whether that panel and one more
        // fit. With a container of 1000 and panels of 313, lefts 0 and 313 move right (626 and 939
        // fit), while left 626 needs 1252 and starts a new row.
        if (!pLinhaUnica && pLarguraContainer < 2 * pPanelWidth + pLeft)
            NovaLinha();
        else
            ParaDireita();
        break;
    case alTop:
        NovaLinha();
        break;
    case alLeft:
        ParaDireita();
        break;
    default:
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    }
}

// Aligns, measures, resizes and aligns again: the measuring needs current positions, and the new
// size of the content changes the room the aligned panels have.
void T_GridPaineis::AjustarConteudo(QWidget *pContainer)
{
    if (!pContainer)
        return;
    QWidget *lHost = Hospedeiro(pContainer);
    TControl::Realinhar(lHost);
    if (lHost == pContainer)
        return;
    // The scroll box's content grows to its lowest and rightmost visible panel.
    int lAltura = 0, lLargura = 0;
    bool lAlinhados = false;
    for (QObject *o : lHost->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isHidden())
            continue;
        // QRect::bottom() is top + height - 1, hence the extra one here and for right().
        lAltura = qMax(lAltura, w->geometry().bottom() + 1);
        if (auto *c = dynamic_cast<TControl *>(w); c && c->Align() != alNone)
            lAlinhados = true;
        else
            lLargura = qMax(lLargura, w->geometry().right() + 1);
    }
    // Aligned panels take their width from the content, so counting it would keep the content from
    // narrowing again; one such panel is enough to drop the minimum width to 0.
    lHost->setMinimumSize(lAlinhados ? 0 : lLargura, lAltura);
    lHost->adjustSize();
    TControl::Realinhar(lHost);
}

void T_GridPaineis::RolarPara(QWidget *pContainer, int pPosicao)
{
    auto *lRolagem = qobject_cast<QScrollArea *>(pContainer);
    if (!lRolagem)
        return;
    QScrollBar *b = lRolagem->verticalScrollBar();
    // setValue clamps to the bar's range, so a position past the end stops at the end.
    b->setValue(pPosicao < 0 ? b->maximum() : pPosicao);
}

int T_GridPaineis::PosicaoRolagem(QWidget *pContainer)
{
    auto *lRolagem = qobject_cast<QScrollArea *>(pContainer);
    return lRolagem ? lRolagem->verticalScrollBar()->value() : 0;
}

// The panel starts hidden and without a useful position; Consultar places and shows it. The button
// is handed back through pBotao so that the caller can attach its click.
TPanel *T_GridPaineis::CriarPainelPaginacao(TComponent *pOwner, QWidget *pContainer, TAlign pAlign, TButton *&pBotao)
{
    auto *p = new TPanel(pOwner, Hospedeiro(pContainer));
    p->SetName(NomeContainer(pContainer) + QStringLiteral("_panelPag"));
    p->setObjectName(p->Name());
    p->setVisible(false);
    p->SetCaption(QString());
    p->SetBevelOuter(bvRaised);
    p->SetAlign(pAlign);
    pBotao = new TButton(pOwner, p);
    pBotao->setObjectName(p->Name() + QStringLiteral("_Btn"));
    pBotao->SetTag(-1);
    pBotao->SetCaption(QStringLiteral("+"));
    pBotao->Font().SetName(QStringLiteral("Tahoma"));
    pBotao->Font().SetHeight(-24);
    pBotao->Font().SetBold(true);
    pBotao->setGeometry(3, 3, 10, 10);
    pBotao->SetAlign(alClient);
    return p;
}

// ---- TGridManualDinamico ----

TComponent *TGridManualDinamico::ValidarOwner(TComponent *AOwner)
{
    // Runs in the initializer list, before the base is built, because Form() later casts the owner
    // back to TForm and panels are created with it.
    if (!dynamic_cast<TForm *>(AOwner))
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Owner tem que ser o form"));
    return AOwner;
}

TGridManualDinamico::TGridManualDinamico(TComponent *AOwner, TAbsDataBase *pBase) : TBase(ValidarOwner(AOwner), pBase)
{
    FQuery = Transaction()->GetNewAbsQuery();
}

TGridManualDinamico::~TGridManualDinamico()
{
    // Limpar deletes panels only in TpAt_Criar mode, so Excluir is called as well. Whatever the
    // form has already destroyed reads as null through its QPointer, and deleting null does
    // nothing. No exception may leave a destructor.
    try {
        Limpar();
        Excluir();
        delete FButtonPaginacao.data();
        delete FPanelPaginacao.data();
    } catch (...) {
    }
}

TForm *TGridManualDinamico::Form() const
{
    return dynamic_cast<TForm *>(Owner());
}

// Destroyed panels are skipped, so an index here can differ from the panel's number in its name.
QList<TPanel *> TGridManualDinamico::ObjectList() const
{
    QList<TPanel *> r;
    for (const QPointer<TPanel> &p : FObjectList)
        if (p)
            r.append(p);
    return r;
}

void TGridManualDinamico::SetAtualizacao(TTipoAtualizacao pTipo)
{
    // Runs under the old mode; Excluir is still needed because Limpar keeps the panels in
    // TpAt_Atualizar.
    Limpar();
    Excluir();
    FAtualizacao = pTipo;
}

void TGridManualDinamico::Instanciar()
{
    if (!FPanelPaginacao && FMainParent) {
        TButton *lBotao = nullptr;
        FPanelPaginacao = T_GridPaineis::CriarPainelPaginacao(Form(), FMainParent, FPanelAlign, lBotao);
        FButtonPaginacao = lBotao;
        // The lambda holds this, which is why the destructor deletes the button along with the
        // grid.
        lBotao->OnClick = [this](QObject *) { Consultar(TpCns_Adicionar); };
    }
    // Consultar adjusts the width only while it still equals this value, so a repeated call here
    // allows a new adjustment starting from the current width.
    FPanelWidthOriginal = FPanelWidth;
}

// With FRange 50 and FRangeCount 2, "select ID from T" becomes "select first 50 skip 100 ID from
// T". A text without any select is returned unchanged.
QString TGridManualDinamico::SQLPaginado() const
{
    const int lFirst = FSQLText.indexOf(QLatin1String("first"), 0, Qt::CaseInsensitive);
    // A text that pages itself (FIRST near its start) is left alone.
    if ((lFirst >= 1 && lFirst <= 18) || !FPaginacao)
        return FSQLText;
    const int lSelect = FSQLText.indexOf(QLatin1String("select"), 0, Qt::CaseInsensitive);
    if (lSelect < 0)
        return FSQLText;
    QString r = FSQLText;
    r.replace(lSelect, 6, QStringLiteral("select first %1 skip %2").arg(FRange).arg(FRange * FRangeCount));
    return r;
}

TPanel *TGridManualDinamico::CriarPainel()
{
    // Checked before anything is created, so a bad alignment leaves no half-built panel; Avancar
    // would only throw after the panel exists.
    if (FPanelAlign != alNone && FPanelAlign != alTop && FPanelAlign != alLeft)
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tipo de alinhamento não implementado!"));
    QWidget *lHost = T_GridPaineis::Hospedeiro(FMainParent);
    auto *p = new TPanel(Form(), lHost);
    // The panel owns its store, so both die together, and LojasDe finds it from any control inside
    // the panel.
    new T_GridLayoutDinamicoPropriedades(p);
    // The fifth panel in a container named Box is called Box_panel4; GetCompName builds names on
    // the same pattern.
    p->SetName(T_GridPaineis::NomeContainer(FMainParent) + QStringLiteral("_panel") + QString::number(FContador));
    p->setObjectName(p->Name());
    p->setVisible(false);
    p->SetBevelOuter(bvRaised);
    p->SetCaption(QString());
    p->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
    p->SetAlign(FPanelAlign);
    AvancarPosicao();
    FObjectList.append(p);
    ++FContador;
    return p;
}

void TGridManualDinamico::AvancarPosicao()
{
    T_GridPaineis::Avancar(FPanelAlign, FLinhaUnica, FMainParent ? FMainParent->width() : 0, FPanelWidth, FPanelHeight,
                           FLeftPanel, FTopPanel);
}

void TGridManualDinamico::Consultar(TTipoConsulta pTipo)
{
    if (pTipo == TpCns_Limpar)
        Limpar();
    // Once adjusted, the width differs from the recorded one and later pages keep it, so cards of
    // different pages have equal size.
    if (FPanelWidth == FPanelWidthOriginal && FMainParent)
        FPanelWidth = T_GridPaineis::LarguraAjustada(FMainParent->width(), FPanelWidth);
    T_GridPaineis::RolarPara(FMainParent, 0);
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(SQLPaginado());
        FQuery->Open();
        // An empty later page leaves FRangeCount and the panels as they were, so the next click
        // asks for the same page. An empty first page carries on, which hides any old panels.
        if (FPaginacao && FQuery->Eof() && FRangeCount > 0) {
            TPZ_Mensagem::Aviso(QStringLiteral("Nenhum registro adicional encontrado!"));
            FQuery->Close();
            t->Commit();
            return;
        }
        // k is the row's index in FObjectList across pages: with 50 rows per page, the third page
        // starts at 100.
        int k = FRange * FRangeCount;
        for (; !FQuery->Eof(); FQuery->Next()) {
            // A reused panel keeps its geometry and only moves the slot forward. A panel destroyed
            // elsewhere reads as null and is replaced by a new one at the end of the list.
            if (k < FContador && FAtualizacao == TpAt_Atualizar && FObjectList.value(k)) {
                FPanelAtual = FObjectList.at(k);
                AvancarPosicao();
            } else {
                FPanelAtual = CriarPainel();
                // Fires once in a panel's life, to build its controls; IncrementoDados fires for
                // each row, also on reused panels.
                if (IncrementoObjeto)
                    IncrementoObjeto(this, FPanelAtual, FQuery);
            }
            if (IncrementoDados)
                IncrementoDados(this, FPanelAtual, FQuery, FTagField);
            ++k;
        }
        if (FPanelPaginacao) {
            // The slot after the last row goes to the "+" panel without advancing, so the next
            // page's first new panel takes its place.
            FPanelPaginacao->setGeometry(FLeftPanel, FTopPanel, FPanelWidth, FPanelHeight);
            FPanelPaginacao->setVisible(FPaginacao);
        }
        ++FRangeCount;
        for (int i = 0; i < FObjectList.size(); ++i)
            if (TPanel *p = FObjectList.at(i)) {
                // Earlier pages stay visible and leftovers are hidden: if 80 panels exist and a
                // refresh reads 50 rows, 0 to 49 show and 50 to 79 wait for reuse.
                p->setVisible(i < k);
                // Aligned panels stack in their parent's child order: keep it the panels' order.
                if (i < k)
                    p->raise();
            }
        if (FPanelPaginacao)
            FPanelPaginacao->raise();
        FQuery->Close();
        t->Commit();
    } catch (...) {
        FQuery->Close();
        t->Rollback();
        throw;
    }
    T_GridPaineis::AjustarConteudo(FMainParent);
    // FRangeCount has already been raised, so 1 means the first page, shown from the top; later
    // pages scroll to the end.
    T_GridPaineis::RolarPara(FMainParent, FRangeCount > 1 ? -1 : 0);
}

void TGridManualDinamico::Limpar()
{
    // The container is hidden while its panels are destroyed, and shown again only if it was not
    // hidden before.
    const bool lRecriar = FAtualizacao == TpAt_Criar && FMainParent && !FMainParent->isHidden();
    if (lRecriar) {
        FMainParent->setVisible(false);
        if (FPanelPaginacao)
            FPanelPaginacao->setVisible(false);
    }
    FTopPanel = 0;
    FLeftPanel = 0;
    FRangeCount = 0;
    if (FAtualizacao == TpAt_Criar)
        Excluir();
    if (lRecriar && FMainParent)
        FMainParent->setVisible(true);
}

void TGridManualDinamico::Excluir()
{
    for (const QPointer<TPanel> &p : FObjectList)
        try {
            delete p.data();
        } catch (...) {
        }
    FObjectList.clear();
    FPanelAtual = nullptr;
    // Restarts the names at _panel0 and makes Consultar's reuse test fail until new panels exist.
    FContador = 0;
}

bool TGridManualDinamico::EmptyDataSet() const
{
    return RecordCount() == 0;
}

// Counts panels not explicitly hidden, not rows of the query; a hidden container does not change
// the result.
int TGridManualDinamico::RecordCount() const
{
    int n = 0;
    for (const QPointer<TPanel> &p : FObjectList)
        n += p && !p->isHidden();
    return n;
}

TAbsField *TGridManualDinamico::CampoConsulta(const QString &pFieldName)
{
    return &FQuery->FieldByName(pFieldName);
}

QString TGridManualDinamico::GetCompName(int pTag, const QString &pCompName) const
{
    return T_GridPaineis::NomeContainer(FMainParent) + QStringLiteral("_panel") + QString::number(pTag) + pCompName;
}

namespace {

// The stores owned by the nearest control up the parent chain that has any.
QList<T_GridLayoutDinamicoPropriedades *> LojasDe(QWidget *pSender)
{
    // The search starts at pSender itself, so a panel can be passed directly; a null sender goes
    // straight to the exception.
    for (QWidget *w = pSender; w; w = w->parentWidget())
        if (auto *c = dynamic_cast<TComponent *>(w)) {
            const QList<T_GridLayoutDinamicoPropriedades *> l = c->ComponentsOf<T_GridLayoutDinamicoPropriedades>();
            if (!l.isEmpty())
                return l;
        }
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Dados não encontrado!"));
}

}  // namespace

void TGridManualDinamico::SetDados(QWidget *pSender, const QString &pChave, const Variant &pValor)
{
    for (T_GridLayoutDinamicoPropriedades *d : LojasDe(pSender))
        d->SetDados(pChave, pValor);
}

Variant TGridManualDinamico::getDados(QWidget *pSender, const QString &pChave)
{
    Variant r = Variant::Null();
    // If the control owns several stores, the last one's answer wins, even when it is Null.
    for (T_GridLayoutDinamicoPropriedades *d : LojasDe(pSender))
        r = d->getDados(pChave);
    return r;
}
