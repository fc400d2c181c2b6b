/*
 * Runs a modal search window from a description of a query: it offers the described filters, turns
 * the operator's input into a where clause, opens the select and shows the rows in a grid. Montar
 * copies the description and calls SetLayout, which may already search; ExibirModal shows the
 * window, and DoShow brings back the filter last used. Searches from opening, Enter or a title
 * click all go through Pesquisar, which rebuilds the statement from vDefinicao and the current
 * editor. The position in CmbBox_FiltrarPor serves as the index into vFiltros, so both must keep
 * the same order.
 */
#include "consulta/forms/ifCns_Generica.h"
#include "consulta/uT_ConsultaBlocoAntes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBase.h"
#include "TPZ_Criptografia.h"
#include "TPZ_DataBase.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "login/uT_PesquisaIni.h"
#include "uT_MudaCor.h"
#include "uT_TipoComumException.h"
#include "enums/TSysTheme.h"

namespace {

// An edit mask has three parts: the pattern, 1 to keep the slashes in the text, and the character
// for a blank. An untouched date therefore reads "  /  /    " and not an empty string.
const QString kMascaraData = QStringLiteral("99/99/9999;1; ");

// The text of a masked editor counts as empty while it holds no letter or digit.
bool MascaraVazia(const QString &pTexto)
{
    // "  /  /    " is empty; "1 /  /    " is not, so a half-typed value still reaches the checks
    // in Pesquisar.
    for (QChar c : pTexto)
        if (c.isLetterOrNumber())
            return false;
    return true;
}

bool DataVazia(const QString &pTexto)
{
    return MascaraVazia(pTexto);
}

// A text parameter sized to its value: left alone it takes the size of the column
// it meets, and a text longer than a short column (a state, a CST) would fail as
// truncated instead of finding nothing.
QString ParametroTexto(const QString &pParametro, const QString &pValor)
{
    // ":PZ_FILTRO1" with the value "%ANA%" gives "cast(:PZ_FILTRO1 as varchar(5))". The minimum of
    // 1 is there because a varchar of length 0 is not valid.
    return QStringLiteral("cast(%1 as varchar(%2))").arg(pParametro).arg(qMax(1, int(pValor.size())));
}

// A union orders only by the position of a result column, never by its name.
bool EhUniao(const QString &pSelect)
{
    // The word boundaries keep a name such as REUNION from counting as a union. The expression is
    // static so that it is compiled once.
    static const QRegularExpression lUniao(QStringLiteral("\\bunion\\b"), QRegularExpression::CaseInsensitiveOption);
    return lUniao.match(pSelect).hasMatch();
}

// Accepts only a complete, existing day: "31/02/2024" raises the validation exception, which
// Pesquisar passes on after restoring its parameters.
TDateTime LerData(const QString &pTexto)
{
    const QDate d = QDate::fromString(pTexto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw TExceptionValidacao(QStringLiteral("'%1' is not a valid date").arg(pTexto.trimmed()));
    return EncodeDate(d.year(), d.month(), d.day());
}

QString Rgb(quint32 c)
{
    // Red is the highest byte, and the mask drops anything above 24 bits so that six digits always
    // come out: 0xFF9509 gives "#ff9509" and 0x0A gives "#00000a".
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

// Paints the cells with the colours the lookup's callback chose, then as usual.
class TDelegateConsulta : public QStyledItemDelegate {
public:
    TDelegateConsulta(TfCns_Generica *pForm) : QStyledItemDelegate(pForm->DBGrid), FForm(pForm) {}

protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        // Without a callback the cells keep the style the base class has just filled in.
        if (!FForm->FDBGridDrawColumnCell)
            return;
        TDataSet *d = FForm->ConsultaDataSet();
        if (!d || !d->Active())
            return;
        TCelulaConsulta c;
        c.Coluna = i.column();
        c.Linha = i.row();
        c.Campo = i.column() < FForm->DBGrid->ColumnCount() ? FForm->DBGrid->Columns(i.column()).FieldName : QString();
        c.Selecionada = o->state & QStyle::State_Selected;
        // Lets the callback read another field of the same row by name, such as a status that
        // decides the colour. The row number goes along, and an unknown field gives an empty
        // Variant.
        c.Valor = [d, r = i.row()](const QString &pCampo) {
            TField *f = d->FindField(pCampo);
            return f ? d->ValueAt(r, f->Index()) : Variant();
        };
        FForm->FDBGridDrawColumnCell(c);
        const QColor lFundo(Rgb(c.CorFundo));
        o->backgroundBrush = lFundo;
        // Highlight gets the same colour as the background, otherwise a selected row would be
        // painted in the theme's colour. The callback thus has to look at Selecionada if the
        // selection is to stand out.
        o->palette.setColor(QPalette::Highlight, lFundo);
        o->palette.setColor(QPalette::Text, QColor(Rgb(c.CorFonte)));
        o->palette.setColor(QPalette::HighlightedText, QColor(Rgb(c.CorFonte)));
    }

private:
    TfCns_Generica *FForm;
};

// Separates ownership from display: f is the component owner and p the widget it appears in. The
// name is set twice, once for the component and once as the Qt object name.
template <class T>
T *Criar(TfCns_Generica *f, QWidget *p, const char *pNome)
{
    auto *c = new T(f, p);
    c->SetName(QLatin1String(pNome));
    c->setObjectName(QLatin1String(pNome));
    return c;
}

// Puts the label above its editor. pEsticar is the stretch factor in the row; the constructor
// gives 1 only to the value editor, which therefore takes the spare width.
QVBoxLayout *Coluna(QHBoxLayout *pLinha, QWidget *pRotulo, QWidget *pEditor, int pEsticar = 0)
{
    auto *v = new QVBoxLayout;
    v->setSpacing(1);
    v->addWidget(pRotulo);
    v->addWidget(pEditor);
    pLinha->addLayout(v, pEsticar);
    return v;
}

}  // namespace

TfCns_Generica::TfCns_Generica(TComponent *pOwner, bool pPdv, bool pPaginada,
                               const TAbsDataSetFiltroDinamico &pPaginadaOnFiltroDinamico, TAbsDataBase *pBase)
    : TModal(pOwner), FPDV(pPdv)
{
    SetName(QStringLiteral("fCns_Generica"));
    setObjectName(QStringLiteral("fCns_Generica"));
    // The form has to see keys before the focused control does, since FormKeyDown decides there
    // what Enter means.
    SetKeyPreview(true);
    SetPosition(poMainFormCenter);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(621, 355);

    Panel = Criar<TPanel>(this, this, "Panel");
    Panel->setFixedHeight(47);
    auto *lLinha = new QHBoxLayout(Panel);
    lLinha->setContentsMargins(6, 2, 6, 2);
    Lbl_FiltrarPor = Criar<TLabel>(this, Panel, "Lbl_FiltrarPor");
    Lbl_FiltrarPor->SetCaption(QStringLiteral("Filtrar por:"));
    CmbBox_FiltrarPor = Criar<TComboBox>(this, Panel, "CmbBox_FiltrarPor");
    CmbBox_FiltrarPor->SetStyle(csOwnerDrawFixed);
    CmbBox_FiltrarPor->setFont(QFont(QStringLiteral("Segoe UI Light")));
    CmbBox_FiltrarPor->setMinimumWidth(150);
    Coluna(lLinha, Lbl_FiltrarPor, CmbBox_FiltrarPor);
    Lbl_TextTipoFiltro = Criar<TLabel>(this, Panel, "Lbl_TextTipoFiltro");
    Lbl_TextTipoFiltro->SetCaption(QStringLiteral("Tipo de Filtro:"));
    CmbBox_TextTipo = Criar<TComboBox>(this, Panel, "CmbBox_TextTipo");
    CmbBox_TextTipo->SetStyle(csOwnerDrawFixed);
    CmbBox_TextTipo->setFont(QFont(QStringLiteral("Segoe UI Light")));
    CmbBox_TextTipo->setMinimumWidth(120);
    Coluna(lLinha, Lbl_TextTipoFiltro, CmbBox_TextTipo);
    Lbl_ValorCampo = Criar<TLabel>(this, Panel, "Lbl_ValorCampo");
    Lbl_ValorCampo->SetCaption(QStringLiteral("Valor do Campo:"));
    // The three value editors share one place in the row. MostrarEditores shows at most one of
    // them, so the operator sees a single field that changes with the filter.
    auto *lEditores = new QWidget(Panel);
    auto *lPilha = new QHBoxLayout(lEditores);
    lPilha->setContentsMargins(0, 0, 0, 0);
    Ed_TextValorCampo = Criar<TEdit>(this, lEditores, "Ed_TextValorCampo");
    Ed_TextValorCampo->SetCharCase(ecUpperCase);
    Ed_TextValorCampo->setFont(QFont(QStringLiteral("Segoe UI")));
    NumEd_IntValorCampo = Criar<TEdit>(this, lEditores, "NumEd_IntValorCampo");
    MskEd_FiltroComMascara = Criar<TRzMaskEdit>(this, lEditores, "MskEd_FiltroComMascara");
    for (QWidget *w : {static_cast<QWidget *>(Ed_TextValorCampo), static_cast<QWidget *>(NumEd_IntValorCampo),
                       static_cast<QWidget *>(MskEd_FiltroComMascara)})
        lPilha->addWidget(w);
    Coluna(lLinha, Lbl_ValorCampo, lEditores, 1);
    Lbl_DtInicial = Criar<TLabel>(this, Panel, "Lbl_DtInicial");
    Lbl_DtInicial->SetCaption(QStringLiteral("Periodo Inicial"));
    MskEd_DtIni = Criar<TRzMaskEdit>(this, Panel, "MskEd_DtIni");
    Lbl_DtFinal = Criar<TLabel>(this, Panel, "Lbl_DtFinal");
    Lbl_DtFinal->SetCaption(QStringLiteral("Periodo Final"));
    MskEd_DtFim = Criar<TRzMaskEdit>(this, Panel, "MskEd_DtFim");
    for (TRzMaskEdit *e : {MskEd_DtIni, MskEd_DtFim}) {
        // Ten characters are two digits, two digits and four digits with two slashes. The tag
        // stays at -999 except while MostrarEditores runs SetupInterface on these editors.
        e->SetEditMask(kMascaraData);
        e->setMaxLength(10);
        e->SetTag(-999);
        e->setMinimumWidth(95);
        e->OnExit = [](QObject *s) { TPZ_Interface::ExitDateValid(s); };
    }
    Coluna(lLinha, Lbl_DtInicial, MskEd_DtIni);
    Coluna(lLinha, Lbl_DtFinal, MskEd_DtFim);

    DBGrid = Criar<TDBGrid>(this, this, "DBGrid");
    // The whole row is the unit of choice, and it stays marked while the focus is in a filter
    // editor. dgTitleClick is needed for sorting through DBGridTitleClick.
    DBGrid->SetOptions(dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgRowSelect |
                       dgAlwaysShowSelection | dgTitleClick);
    DBGrid->SetReadOnly(true);
    DBGrid->setItemDelegate(new TDelegateConsulta(this));

    Pn_Legenda = Criar<TPanel>(this, this, "Pn_Legenda");
    Pn_Legenda->setFixedHeight(25);
    auto *lLegendas = new QHBoxLayout(Pn_Legenda);
    lLegendas->setContentsMargins(4, 2, 4, 2);
    // The four legends are created hidden inside Pn_Legenda, which must exist first; SetLayout
    // later shows at most one of them.
    Pn_EstUnificado = Legenda("Pn_EstUnificado", "Shp_ProdPrincipal", "RzLabel1", QStringLiteral("  Produto Principal"),
                              0xFF9509);
    Pn_Negativados = Legenda("Pn_Negativados", "Shp_Negativados", "RzLabel2", QStringLiteral("  Negativados"), 0xFF9595);
    Pnl_Mediator = Legenda("Pnl_Mediator", "Shp_Mediator", "RzLabel3", QStringLiteral("  Mediator"), 0xFF9595);
    Pnl_EmailGoogle = Legenda("Pnl_EmailGoogle", "Shp_EmailGoogle", "RzLabel4", QStringLiteral("Contato do Google"),
                              0xC0DCC0);
    for (TPanel *p : {Pn_EstUnificado, Pn_Negativados, Pnl_Mediator, Pnl_EmailGoogle})
        lLegendas->addWidget(p);
    lLegendas->addStretch(1);
    Pn_Legenda->hide();

    auto *lForm = new QVBoxLayout(this);
    lForm->setContentsMargins(0, 0, 0, 0);
    lForm->setSpacing(0);
    lForm->addWidget(Panel);
    lForm->addWidget(DBGrid, 1);
    lForm->addWidget(Pn_Legenda);

    // Only the paged variant sets FDtSetPaginado, and ConsultaDataSet tells the two variants apart
    // by it. The dynamic filter callback is optional and is handed over only if the caller gave
    // one.
    if (pPaginada) {
        auto *p = TBase::Create<TCns_ConsultaGenericaPaginada>(TBaseOwner(static_cast<TComponent *>(this)), pBase,
                                                               static_cast<QObject *>(this));
        p->SetPaginacaoAtiva(true);
        if (pPaginadaOnFiltroDinamico)
            p->OnFiltroDinamico = pPaginadaOnFiltroDinamico;
        FCnsConsulta = p;
        FDtSetPaginado = p->DtSet();
    } else {
        FCnsConsulta = TBase::Create<TCns_ConsultaGenerica>(TBaseOwner(static_cast<TComponent *>(this)), pBase);
    }
    // Pesquisar hands over the statement and its parameters through this interface whichever class
    // was created, so a query object without it cannot be used and construction stops here.
    FCnsConsultaInterface = dynamic_cast<IConsultaGenerica *>(FCnsConsulta);
    if (!FCnsConsultaInterface)
        throw TExceptionValidacao(QStringLiteral("Criação invalida!"));

    // FormCreate
    if (!FPDV) {
        if (QScreen *s = QApplication::primaryScreen())
            resize(int(s->availableGeometry().width() * 0.7), int(s->availableGeometry().height() * 0.7));
    }
    new TMudaCor(this, true);
    PreencheCmbBoxTextTipo();
    DBGrid->OnTitleClick = [this](TDBGrid *, int c) { DBGridTitleClick(c); };
    DBGrid->SetDataSource(FCnsConsulta->DataSource());

    // The signal also fires when code changes the index, which is why other methods block it while
    // they fill or reset the combo. Exceptions are handled here because they must not escape into
    // Qt's event loop.
    QObject::connect(CmbBox_FiltrarPor, &QComboBox::currentIndexChanged, this, [this] {
        try {
            CmbBox_FiltrarPorChange();
        } catch (const std::exception &E) {
            Application().HandleException(E);
        }
    });
    // Letters become capitals as they are typed.
    TPZ_Interface::SetKeyPress(Ed_TextValorCampo, [this](QObject *s, QChar &k) {
        k = k.toUpper();
        const int i = CmbBox_FiltrarPor->ItemIndex();
        if (i >= 0 && i < vFiltros.size() && vFiltros.at(i).TipoFiltro == TpFltr_Inteiro)
            TPZ_Interface::KeyPressNumeric(s, k);
    });
    TPZ_Interface::SetKeyPress(NumEd_IntValorCampo, [this](QObject *s, QChar &k) {
        const int i = CmbBox_FiltrarPor->ItemIndex();
        // Enter searches and Esc leaves, as from the text filter: the form's keys, not digits.
        if (i < 0 || i >= vFiltros.size() || k == QLatin1Char('\r') || k == QChar(27))
            return;
        if (vFiltros.at(i).TipoFiltro == TpFltr_Inteiro) {
            TPZ_Interface::KeyPressNumeric(s, k);
        } else if (vFiltros.at(i).TipoFiltro == TpFltr_Numero) {
            // The comma is the only extra character let through for a decimal filter; everything
            // else still has to pass the digit check. Pesquisar turns the comma into a point
            // before it reads the number.
            TPZ_Interface::KeyPressDecimal(s, k);
            if (k != QLatin1Char(','))
                TPZ_Interface::KeyPressNumeric(s, k);
        }
    });
    OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) { FormKeyDown(s, k, m); };
}

TfCns_Generica::~TfCns_Generica()
{
    // Done here, while the form's own members still exist, because the handlers and the grid's
    // delegate hold a pointer to this form.
    DestroyComponents();
}

// Builds one legend entry, a 16 by 16 swatch followed by its text, and returns it hidden. pCor is
// in red, green, blue order, as Rgb expects.
TPanel *TfCns_Generica::Legenda(const char *pNome, const char *pForma, const char *pRotulo, const QString &pTexto,
                                quint32 pCor)
{
    auto *p = Criar<TPanel>(this, Pn_Legenda, pNome);
    auto *h = new QHBoxLayout(p);
    h->setContentsMargins(0, 0, 0, 0);
    auto *lForma = new QLabel(p);
    lForma->setObjectName(QLatin1String(pForma));
    lForma->setFixedSize(16, 16);
    lForma->setStyleSheet(QStringLiteral("background:%1; border:1px solid #808080;").arg(Rgb(pCor)));
    auto *l = Criar<TRzLabel>(this, p, pRotulo);
    l->SetCaption(pTexto);
    h->addWidget(lForma);
    h->addWidget(l);
    p->hide();
    return p;
}

TAbsTransaction *TfCns_Generica::ConsultaTransaction()
{
    return FCnsConsulta->Transaction();
}

// Code that needs the rows should ask here and not take FCnsConsulta->DtSet() directly, so that it
// works in both the paged and the plain variant.
TDataSet *TfCns_Generica::ConsultaDataSet()
{
    if (FDtSetPaginado)
        return FDtSetPaginado;
    return FCnsConsulta->DtSet();
}

// The section is named by a hash of the select and the title, so two lookups with the same select
// but different titles remember their filters separately. Changing either text starts a new
// section. The order is left out, so sorting by a title keeps the section.
QString TfCns_Generica::SecaoPesquisaIni() const
{
    return QStringLiteral("PESQUISA_") + TPZ_Criptografia::CriptografarMD5(vDefinicao.SQLSelect + vDefinicao.FormCaption);
}

// Takes over the parts of a description that may differ from one use of the window to the next:
// default filter, fixed options and field text handlers. Montar and Reaproveitar both go through
// it.
void TfCns_Generica::ReceberDescricao(const TConsultaGenerica &d)
{
    FFiltroPadrao = TFiltroPadraoCopia::De(d.FiltroPadrao());
    FPopulaCmbBox = d.Escolhas();
    FFiltroCmbBox = d.FiltroCmbBox();
    // The lists are captured by value because the description may be gone when the dataset opens.
    // The handlers are attached after each opening, so every new search has them; a field named
    // there must exist in the result.
    FAfterOpen = [lSet = d.SetTexts(), lGet = d.GetTexts()](TDataSet *pDados) {
        for (const TSetTextRecord &r : lSet)
            pDados->FieldByName(r.Field)->OnSetText = r.FieldSetTextEvent;
        for (const TGetTextRecord &r : lGet)
            pDados->FieldByName(r.Field)->OnGetText = r.FieldGetTextEvent;
    };
    ConsultaDataSet()->AfterOpen = FAfterOpen;
}

// SetLayout has to come last: it reads the members copied above it and may start a search before
// it returns.
void TfCns_Generica::Montar(const TConsultaGenerica &d)
{
    vDefinicao = d.vDefinicao;
    vColunas = d.Colunas();
    vFiltros = d.Filtros();
    FFiltroPadraoIni = d.FiltroPadraoIni();
    FConsultaAutomatico = d.ConsultaAutomatico();
    FDBGridDrawColumnCell = d.FDBGridDrawColumnCell;
    FDestacarNegativado = d.DestacarNegativado();
    FDestacarProdutoPrincipal = d.DestacarProdutoPrincipal();
    FDestacarMediator = d.DestacarMediator();
    FDestacarEmailGoogle = d.DestacarEmailGoogle();
    ReceberDescricao(d);
    SetLayout();
}

// Expects the same lookup that Montar received, since the select, columns, filters and flags are
// kept from then. Only what ReceberDescricao takes is renewed. The conditions are those of
// ConsultaAutomatica, so a lookup that waits for the operator is not searched here.
void TfCns_Generica::Reaproveitar(const TConsultaGenerica &d)
{
    ReceberDescricao(d);
    if (!vFiltros.isEmpty() && FFiltroPadrao.Existe)
        SetLayoutLazyLoad();
    else if (vFiltros.isEmpty() || FConsultaAutomatico)
        SetLayoutLazyLoad();
}

// True only if the window closed with mrOk, which FormKeyDown sets when Enter is pressed in a grid
// that has rows.
bool TfCns_Generica::ExibirModal()
{
    return ShowModal() == mrOk;
}

void TfCns_Generica::SetLayout()
{
    {
        // Clearing and refilling would fire the change signal for intermediate states; it is
        // blocked, and CmbBox_FiltrarPorChange is called once afterwards.
        const QSignalBlocker b(CmbBox_FiltrarPor);
        CmbBox_FiltrarPor->clear();
        for (const TConsultaFiltro &f : std::as_const(vFiltros))
            CmbBox_FiltrarPor->addItem(f.Descricao);
        if (CmbBox_FiltrarPor->ItemIndex() < 0 && CmbBox_FiltrarPor->count() > 0)
            CmbBox_FiltrarPor->SetItemIndex(0);
    }
    CmbBox_FiltrarPorChange();
    SetCaption(QLatin1Char(' ') + vDefinicao.FormCaption);

    // LimpaCampos can run this method again, so the old columns go first or they would appear
    // twice.
    while (DBGrid->ColumnCount() > 0)
        DBGrid->DeleteColumn(0);
    Pn_Legenda->setVisible(FDestacarNegativado || FDestacarProdutoPrincipal || FDestacarMediator ||
                           FDestacarEmailGoogle);
    // With several flags set only the first counts, in the order negative, main product, mediator,
    // Google contact.
    Pn_Negativados->setVisible(FDestacarNegativado);
    Pn_EstUnificado->setVisible(!FDestacarNegativado && FDestacarProdutoPrincipal);
    Pnl_Mediator->setVisible(!FDestacarNegativado && !FDestacarProdutoPrincipal && FDestacarMediator);
    Pnl_EmailGoogle->setVisible(!FDestacarNegativado && !FDestacarProdutoPrincipal && !FDestacarMediator &&
                                FDestacarEmailGoogle);

    // Adds up the final column widths. A title needs 1.3 times its measured text: a column of 53
    // whose title measures 50 becomes 65 wide, and lSoma grows by 12 and then by 53, which is 65
    // too.
    int lSoma = 0;
    const QFontMetrics lMetrica(DBGrid->horizontalHeader()->font());
    for (const TConsultaColuna &c : std::as_const(vColunas)) {
        TColumn &k = DBGrid->AddColumn(c.Field, c.Caption, c.Width);
        k.Title.Alignment = taCenter;
        int lLargura = c.Width;
        const int lTitulo = int(lMetrica.horizontalAdvance(c.Caption) * 1.3);
        if (lTitulo >= lLargura) {
            lSoma += lTitulo - lLargura;
            lLargura = lTitulo;
        }
        k.Width = lLargura;
        lSoma += c.Width;
    }
    // One column alone is drawn wide; the grid scrolls sideways.
    if (DBGrid->ColumnCount() == 1 && DBGrid->Columns(0).Width < 1800) {
        lSoma += 1800 - DBGrid->Columns(0).Width;
        DBGrid->Columns(0).Width = 1800;
    }
    // The widths were written straight into the column records, so the grid is told about them
    // once, after the last change.
    DBGrid->ColunasAlteradas();
    const int lTela = QApplication::primaryScreen() ? QApplication::primaryScreen()->availableGeometry().width() : 1280;
    // On a screen 1920 wide, columns adding up to 600 give a window of 645, while 2000 is too much
    // and gives 80% of the screen, 1536. The height is left alone.
    if (lTela < lSoma)
        resize(int(lTela * 0.8), height());
    else
        resize(lSoma + 45, height());
    TPZ_Interface::SetupInterface(this);
    if (CoresSistemaAtual().Tipo == TSysTheme_Padrao)
        SetBorderStyle(bsToolWindow);
    ConsultaAutomatica();
}

void TfCns_Generica::SetLayoutLazyLoad()
{
    ConsultaAutomatica();
}

// Decides whether to search without being asked. A default filter comes first, then a lookup
// without filters, which has no use for the panel, then the automatic flag; otherwise the operator
// has to start the search. processEvents lets pending painting happen before the query holds up
// the window.
void TfCns_Generica::ConsultaAutomatica()
{
    if (!vFiltros.isEmpty() && FFiltroPadrao.Existe) {
        AplicarFiltroPadrao();
        QApplication::processEvents();
        Pesquisar();
    } else if (vFiltros.isEmpty()) {
        Panel->hide();
        QApplication::processEvents();
        Pesquisar();
    } else if (FConsultaAutomatico) {
        QApplication::processEvents();
        Pesquisar();
    }
}

void TfCns_Generica::LimpaCampos()
{
    Ed_TextValorCampo->clear();
    NumEd_IntValorCampo->clear();
    MskEd_DtIni->clear();
    MskEd_DtFim->clear();
    MskEd_FiltroComMascara->clear();
    {
        // Going back to the first filter must not reload its saved values here; DoShow does that
        // once it has chosen the index.
        const QSignalBlocker b(CmbBox_FiltrarPor);
        if (CmbBox_FiltrarPor->count() > 0)
            CmbBox_FiltrarPor->SetItemIndex(0);
    }
    Ed_TextValorCampo->show();
    // A combo that no longer matches vFiltros would select the wrong filter by index, so the
    // layout is built again. That may also search.
    if (CmbBox_FiltrarPor->count() > 0 && CmbBox_FiltrarPor->count() != vFiltros.size()) {
        CmbBox_FiltrarPor->clear();
        SetLayout();
    }
}

void TfCns_Generica::DoShow()
{
    LimpaCampos();
    const QString lSecao = SecaoPesquisaIni();
    // The hash without its prefix is part of the key: section PESQUISA_<hash> holds <hash>_INDEX.
    // GravaPesquisaIni builds the same name, so the two have to change together.
    const QString lD = lSecao.mid(QStringLiteral("PESQUISA_").size());
    bool lOk = false;
    int lIndice = TOtr_Consulta::GetIniStr(lSecao, lD + QStringLiteral("_INDEX"), QStringLiteral("0")).toInt(&lOk);
    // A saved index that is not a number or lies outside the present filter list falls back to the
    // first filter.
    if (!lOk || lIndice < 0 || lIndice >= CmbBox_FiltrarPor->count())
        lIndice = 0;
    {
        const QSignalBlocker b(CmbBox_FiltrarPor);
        if (CmbBox_FiltrarPor->count() > 0)
            CmbBox_FiltrarPor->SetItemIndex(lIndice);
    }
    if (CmbBox_FiltrarPor->ItemIndex() >= 0)
        CmbBox_FiltrarPorChange();
    // If a search ran by itself the grid gets the focus, so Enter picks a row at once. Otherwise
    // the first editor in use gets it. isHidden is asked instead of isVisible because a child does
    // not count as visible until its window is up.
    if ((!vFiltros.isEmpty() && FFiltroPadrao.Existe) || FConsultaAutomatico || vFiltros.isEmpty()) {
        TPZ_Interface::SetFocus(DBGrid);
    } else {
        for (QWidget *w : {static_cast<QWidget *>(Ed_TextValorCampo), static_cast<QWidget *>(NumEd_IntValorCampo),
                           static_cast<QWidget *>(MskEd_DtIni), static_cast<QWidget *>(MskEd_FiltroComMascara)})
            if (!w->isHidden() && w->isEnabled()) {
                w->setFocus();
                break;
            }
    }
    // The exceptions lookup shows a row's long description as a hint.
    const bool lExcecoes = vDefinicao.FormCaption.compare(QStringLiteral("Exceções - Pressione ESC caso não se enquadre"),
                                                          Qt::CaseInsensitive) == 0 ||
                           Caption().trimmed().compare(QStringLiteral("Exceções - Pressione ESC caso não se enquadre"),
                                                       Qt::CaseInsensitive) == 0;
    // Without mouse tracking Qt reports movement only while a button is held down, and the hint
    // would not follow the pointer. The other lookups are spared these events.
    DBGrid->viewport()->setMouseTracking(lExcecoes);
    if (lExcecoes)
        DBGrid->viewport()->installEventFilter(this);
    else
        DBGrid->viewport()->removeEventFilter(this);
    TModal::DoShow();
    // A timer of zero runs once control is back in the event loop, after the window has been
    // shown.
    QTimer::singleShot(0, this, [this] { WmAfterShow(); });
}

// Breaks a text into lines of at most 90 characters for the hint. The cut is at the last space
// within the first 90; without one, or with only a leading one, it is made at 90. For 100
// characters with that space at index 85, the lines have 85 and 14. The cut is never 0, so the
// loop ends.
QString TfCns_Generica::QuebraTexto(const QString &pTexto)
{
    QString lResto = pTexto;
    QString r;
    while (lResto.size() > 90) {
        int lCorte = lResto.left(90).lastIndexOf(QLatin1Char(' '));
        if (lCorte <= 0)
            lCorte = 90;
        r += lResto.left(lCorte) + QLatin1Char('\n');
        lResto = lResto.mid(lCorte).trimmed();
    }
    return r + lResto;
}

// Only looks at the movement and then lets the event continue, so the grid still handles it.
bool TfCns_Generica::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto == DBGrid->viewport() && pEvento->type() == QEvent::MouseMove)
        DBGridMouseMove(static_cast<QMouseEvent *>(pEvento)->pos());
    return TModal::eventFilter(pObjeto, pEvento);
}

void TfCns_Generica::DBGridMouseMove(const QPoint &pPosicao)
{
    const QModelIndex i = DBGrid->indexAt(pPosicao);
    TDataSet *d = ConsultaDataSet();
    TField *f = d && d->Active() ? d->FindField(QStringLiteral("Descricao")) : nullptr;
    if (!i.isValid() || !f || i.column() >= DBGrid->ColumnCount() ||
        DBGrid->Columns(i.column()).FieldName.compare(QStringLiteral("Descricao"), Qt::CaseInsensitive) != 0) {
        // Away from a description cell the hint is cleared, so that the text of the previous row
        // does not stay behind.
        DBGrid->setToolTip(QString());
        return;
    }
    const QString lDica = QuebraTexto(d->ValueAt(i.row(), f->Index()).AsString());
    // Shown again only when the text changes, so moving within one cell does not restart the hint.
    // It appears 18 pixels below the pointer for up to 10 seconds.
    if (lDica != DBGrid->toolTip()) {
        DBGrid->setToolTip(lDica);
        QToolTip::showText(DBGrid->viewport()->mapToGlobal(pPosicao + QPoint(0, 18)), lDica, DBGrid, QRect(), 10000);
    }
}

void TfCns_Generica::WmAfterShow()
{
    try {
        // Re-applies the option once the window is up, as the operator sees it.
        const QString lTexto = Ed_TextValorCampo->text();
        const QString lNumero = NumEd_IntValorCampo->text();
        CmbBox_FiltrarPorChange();
        if (Ed_TextValorCampo->text().isEmpty())
            Ed_TextValorCampo->setText(lTexto);
        if (NumEd_IntValorCampo->text().isEmpty())
            NumEd_IntValorCampo->setText(lNumero);
    } catch (const std::exception &E) {
        Application().HandleException(E);
    }
}

// Shows the editors that belong to filter type k and hides the rest. Plain and composite filters
// share an editor, as do whole and decimal numbers.
void TfCns_Generica::MostrarEditores(TFiltroTipo k)
{
    const bool lTexto = k == TpFltr_Texto || k == TpFltr_TextoComposto;
    const bool lNumero = k == TpFltr_Inteiro || k == TpFltr_Numero;
    // The second combo has two jobs: the match modes of a text filter, or the fixed options of a
    // TpFltr_Dictionary filter. Its label changes to suit.
    Lbl_TextTipoFiltro->setVisible(k == TpFltr_Texto || k == TpFltr_Dictionary);
    CmbBox_TextTipo->setVisible(k == TpFltr_Texto || k == TpFltr_Dictionary);
    Lbl_TextTipoFiltro->SetCaption(k == TpFltr_Dictionary ? QStringLiteral("Opções:") : QStringLiteral("Tipo de Filtro:"));
    Ed_TextValorCampo->setVisible(lTexto);
    NumEd_IntValorCampo->setVisible(lNumero);
    const bool lMascara = k == TpFltr_ComMascara || k == TpFltr_ComMascaraComposto;
    MskEd_FiltroComMascara->setVisible(lMascara);
    Lbl_ValorCampo->setVisible(lTexto || lNumero || lMascara);
    const bool lData = k == TpFltr_DataPeriodo;
    for (QWidget *w : {static_cast<QWidget *>(Lbl_DtInicial), static_cast<QWidget *>(Lbl_DtFinal),
                       static_cast<QWidget *>(MskEd_DtIni), static_cast<QWidget *>(MskEd_DtFim)})
        w->setVisible(lData);
    // The date editors are set up the first time a period filter is chosen, and FExecutadoSetup
    // keeps it to that one time. Their tag is 0 only for the duration of the two calls.
    if (lData && !FExecutadoSetup) {
        FExecutadoSetup = true;
        MskEd_DtIni->SetTag(0);
        MskEd_DtFim->SetTag(0);
        TPZ_Interface::SetupInterface(MskEd_DtIni);
        TPZ_Interface::SetupInterface(MskEd_DtFim);
        MskEd_DtIni->SetTag(-999);
        MskEd_DtFim->SetTag(-999);
    }
}

// Brings the window in line with the chosen filter. The order matters: PreencheCmbBoxTextTipo
// empties and refills the second combo, and only then can LePesquisaIni select the saved mode in
// it.
void TfCns_Generica::CmbBox_FiltrarPorChange()
{
    const int i = CmbBox_FiltrarPor->ItemIndex();
    if (i < 0 || i >= vFiltros.size())
        return;
    const TConsultaFiltro &f = vFiltros.at(i);
    MostrarEditores(f.TipoFiltro);
    if (f.TipoFiltro == TpFltr_ComMascara || f.TipoFiltro == TpFltr_ComMascaraComposto) {
        if (MskEd_FiltroComMascara->EditMask() != f.Mascara)
            MskEd_FiltroComMascara->SetEditMask(f.Mascara);
        // These two masks take letters as well as digits. Pesquisar compares masked text without
        // upper(), so the capitals have to be ensured here.
        MskEd_FiltroComMascara->SetCharCase(f.Mascara == QLatin1String("!AA.AAA.AAA/AAAA-AA;1; ") ||
                                                    f.Mascara == QLatin1String("!AA.AAA.AAA/AAAA-AA;0;")
                                                ? ecUpperCase
                                                : ecNormal);
    }
    PreencheCmbBoxTextTipo();
    LePesquisaIni();
}

void TfCns_Generica::PreencheCmbBoxTextTipo()
{
    const int i = CmbBox_FiltrarPor->ItemIndex();
    if (i < 0 || i >= vFiltros.size())
        return;
    const TConsultaFiltro &f = vFiltros.at(i);
    CmbBox_TextTipo->clear();
    if (f.TipoFiltro == TpFltr_Texto) {
        CmbBox_TextTipo->addItems(ModosFiltroTexto());
    } else if (f.TipoFiltro == TpFltr_Dictionary) {
        int lPadrao = 0;
        // FPopulaCmbBox is one flat list for all option filters, and an entry belongs to the
        // filter whose caption it names. The count taken before adding is the index the entry will
        // get: a default in third place gives 2. If several are marked, the last one wins.
        for (const TPopulaCmbBox &p : std::as_const(FPopulaCmbBox))
            if (p.DescricaoCmbBoxPrincipal == f.Descricao) {
                if (p.CampoDefaultCmbBox)
                    lPadrao = CmbBox_TextTipo->count();
                CmbBox_TextTipo->addItem(p.DescricaoCmbBox);
            }
        if (CmbBox_TextTipo->count() > 0)
            CmbBox_TextTipo->SetItemIndex(lPadrao);
    }
}

// Typed values come back only when the lookup allows it through FFiltroPadraoIni; the match mode
// of a text filter comes back regardless. Date, mask, decimal and option filters have nothing to
// restore beyond the filter index, which DoShow reads.
void TfCns_Generica::LePesquisaIni()
{
    const int i = CmbBox_FiltrarPor->ItemIndex();
    if (i < 0 || i >= vFiltros.size())
        return;
    const TConsultaFiltro &f = vFiltros.at(i);
    const QString lSecao = SecaoPesquisaIni();
    const QString lValor = TOtr_Consulta::GetIniStr(lSecao, f.Field, QString());
    if (f.TipoFiltro == TpFltr_Inteiro && FFiltroPadraoIni)
        NumEd_IntValorCampo->setText(lValor);
    else if (f.TipoFiltro == TpFltr_TextoComposto && FFiltroPadraoIni)
        Ed_TextValorCampo->setText(lValor);
    else if (f.TipoFiltro == TpFltr_Texto) {
        if (FFiltroPadraoIni)
            Ed_TextValorCampo->setText(lValor);
        bool lOk = false;
        int lModo = TOtr_Consulta::GetIniStr(lSecao, f.Field + QStringLiteral("_TIPO"), QStringLiteral("0")).toInt(&lOk);
        // A saved mode that is not a number falls back to the first, like a negative one.
        if (!lOk || lModo < 0)
            lModo = 0;
        // A saved mode beyond the end of the list selects none, and Pesquisar then leaves without
        // searching if a text is typed.
        CmbBox_TextTipo->SetItemIndex(lModo < CmbBox_TextTipo->count() ? lModo : -1);
    }
}

// Counterpart of LePesquisaIni and DoShow, with the same section and key names. Pesquisar calls it
// only after a search that found rows, so a fruitless filter is not remembered.
void TfCns_Generica::GravaPesquisaIni()
{
    if (vFiltros.isEmpty())
        return;
    const int i = CmbBox_FiltrarPor->ItemIndex();
    const QString lSecao = SecaoPesquisaIni();
    const QString lD = lSecao.mid(QStringLiteral("PESQUISA_").size());
    TOtr_Consulta::CriaPesquisaIni();
    // Written before the range check, so it can be -1 when no filter is selected; DoShow reads
    // that as the first filter.
    TOtr_Consulta::SetIniStr(lSecao, lD + QStringLiteral("_INDEX"), QString::number(i));
    if (i < 0 || i >= vFiltros.size())
        return;
    const TConsultaFiltro &f = vFiltros.at(i);
    switch (f.TipoFiltro) {
    case TpFltr_Texto:
        if (FFiltroPadraoIni)
            TOtr_Consulta::SetIniStr(lSecao, f.Field, Ed_TextValorCampo->text());
        TOtr_Consulta::SetIniStr(lSecao, f.Field + QStringLiteral("_TIPO"), QString::number(CmbBox_TextTipo->ItemIndex()));
        break;
    case TpFltr_Inteiro:
        if (FFiltroPadraoIni)
            TOtr_Consulta::SetIniStr(lSecao, f.Field, NumEd_IntValorCampo->text());
        break;
    case TpFltr_TextoComposto:
        if (FFiltroPadraoIni)
            TOtr_Consulta::SetIniStr(lSecao, f.Field, Ed_TextValorCampo->text());
        break;
    default:
        break;
    }
}

// Selects and fills the filter the caller asked for. A missing filter or a different type is a
// mistake in the lookup's description, not in the operator's input, and so raises the internal
// error.
void TfCns_Generica::AplicarFiltroPadrao()
{
    int lAchado = -1;
    // Stops at the first match. The mask is compared as well when the default brings one, since
    // the same field can be offered under two masks.
    for (int i = 0; i < vFiltros.size() && lAchado < 0; ++i)
        if (vFiltros.at(i).Field == FFiltroPadrao.Field &&
            (!FFiltroPadrao.ComMascara || vFiltros.at(i).Mascara == FFiltroPadrao.Mascara))
            lAchado = i;
    if (lAchado < 0)
        throw TExceptionErroInterno(QStringLiteral("Filtro padrão não encontrado em TfCns_Generica."));
    {
        const QSignalBlocker b(CmbBox_FiltrarPor);
        CmbBox_FiltrarPor->SetItemIndex(lAchado);
    }
    // Must run before the values are set: it shows the right editor and loads the saved text,
    // which the default then overwrites.
    CmbBox_FiltrarPorChange();
    const TConsultaFiltro &f = vFiltros.at(lAchado);
    if (f.TipoFiltro != FFiltroPadrao.FiltroTipo)
        throw TExceptionErroInterno(QStringLiteral("Tipo de filtro não compatível em TfCns_Generica."));
    const auto Data = [](TDateTime d) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); };
    switch (f.TipoFiltro) {
    case TpFltr_DataPeriodo:
        MskEd_DtIni->setText(Data(FFiltroPadrao.DataIni));
        MskEd_DtFim->setText(Data(FFiltroPadrao.DataFin));
        break;
    case TpFltr_ComMascara:
    case TpFltr_ComMascaraComposto:
        MskEd_FiltroComMascara->setText(FFiltroPadrao.Valor);
        break;
    case TpFltr_Dictionary:
        throw TExceptionErroInterno(QStringLiteral("Tipo de filtro padrão não implementado."));
    case TpFltr_Texto:
        Ed_TextValorCampo->setText(FFiltroPadrao.Valor.toUpper());
        CmbBox_TextTipo->SetItemIndex(FFiltroPadrao.ModoTexto);
        break;
    case TpFltr_TextoComposto:
        Ed_TextValorCampo->setText(FFiltroPadrao.Valor.toUpper());
        break;
    case TpFltr_Inteiro:
    case TpFltr_Numero:
        NumEd_IntValorCampo->setText(FFiltroPadrao.Valor);
        break;
    }
}

// Stores a value and returns the placeholder for the statement: the first call gives
// ":PZ_FILTRO1", the second ":PZ_FILTRO2". Names follow the size of FParametros, so they are
// unique only because Pesquisar clears the list at the start.
QString TfCns_Generica::ProximoParametro(const Variant &pValor)
{
    const QString lNome = QStringLiteral("PZ_FILTRO%1").arg(FParametros.size() + 1);
    FParametros.append({lNome, pValor});
    return QLatin1Char(':') + lNome;
}

void TfCns_Generica::Pesquisar()
{
    // F collects the where clause, starting from the lookup's fixed condition. S collects the
    // conditions for PrepararBlocoAntes; its 1=1 lets each one be appended with "and" and keeps S
    // valid when there are none.
    QString F = vDefinicao.SQLFiltro;
    QString S = QStringLiteral("1=1");
    // Kept so that input rejected by an exception leaves the parameters of the previous search in
    // place.
    TParametrosConsulta lAnteriores = FParametros;
    FParametros.clear();
    // The parentheses keep an OR inside the new condition from mixing with the rest: "STATUS = 0"
    // plus "ID = :PZ_FILTRO1" gives "STATUS = 0 and (ID = :PZ_FILTRO1)".
    const auto Adicionar = [&F](const QString &c) {
        F = F.isEmpty() ? QLatin1Char('(') + c + QLatin1Char(')') : F + QStringLiteral(" and (") + c + QLatin1Char(')');
    };
    const int i = CmbBox_FiltrarPor->ItemIndex();
    try {
        if (i >= 0 && i < vFiltros.size()) {
            const TConsultaFiltro &f = vFiltros.at(i);
            const QString E = f.FieldSQLEstoque;
            switch (f.TipoFiltro) {
            case TpFltr_Texto:
            case TpFltr_TextoComposto: {
                const QString v = Ed_TextValorCampo->text().toUpper();
                if (v.isEmpty())
                    break;
                // The case numbers are positions in the combo, so they must follow the order of
                // ModosFiltroTexto. For ANA they give %ANA%, ANA, ANA% and %ANA: contains, equals,
                // begins with, ends with. A composite filter always uses the first.
                const int lModo = f.TipoFiltro == TpFltr_TextoComposto ? 0 : CmbBox_TextTipo->ItemIndex();
                QString lPadrao;
                switch (lModo) {
                case 0: lPadrao = QLatin1Char('%') + v + QLatin1Char('%'); break;
                case 1: lPadrao = v; break;
                case 2: lPadrao = v + QLatin1Char('%'); break;
                case 3: lPadrao = QLatin1Char('%') + v; break;
                default: return;  // no mode: nothing to search
                }
                // The typed text travels as a bound value, never inside the statement.
                Adicionar(QStringLiteral("upper (") + f.FieldSQL + QStringLiteral(") like ") +
                          ParametroTexto(ProximoParametro(Variant(lPadrao)), lPadrao));
                // FieldSQLEstoque is a template whose %s takes operator and value together:
                // "X.NOME%s" with the pattern ANA% becomes "X.NOME like 'ANA%'".
                if (!E.isEmpty())
                    S += QStringLiteral(" and (") + QString(E).replace(QStringLiteral("%s"), QStringLiteral(" like ") + QuotedStr(lPadrao)) +
                         QLatin1Char(')');
                break;
            }
            case TpFltr_Inteiro: {
                const QString t = NumEd_IntValorCampo->text().trimmed();
                if (t.isEmpty())
                    break;
                bool lOk = false;
                const qlonglong n = t.toLongLong(&lOk);
                if (!lOk)
                    throw TExceptionValidacao(QStringLiteral("'%1' is not a valid integer value").arg(t));
                // Zero counts as no filter, just like an empty field, so the search then runs with
                // the fixed condition alone.
                if (n == 0)
                    break;
                Adicionar(f.FieldSQL + QStringLiteral(" = ") + ProximoParametro(Variant(n)));
                if (!E.isEmpty()) {
                    const QString lNumero = QString::number(n);
                    S += QStringLiteral(" and (") + QString(E).replace(QStringLiteral("%s"), QStringLiteral(" = ") + lNumero) +
                         QLatin1Char(')');
                    S += QStringLiteral(" and ") + QString(E).replace(QStringLiteral("%s"), QStringLiteral(" =  ") + lNumero);
                }
                break;
            }
            case TpFltr_Numero: {
                const QString t = NumEd_IntValorCampo->text().trimmed();
                if (t.isEmpty())
                    break;
                bool lOk = false;
                // "12,5" is read as 12.5. A thousands point is not removed, so "1.234,5" becomes
                // "1.234.5" and is refused.
                const double n = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&lOk);
                if (!lOk)
                    throw TExceptionValidacao(QStringLiteral("'%1' is not a valid floating point value").arg(t));
                if (n == 0)
                    break;
                Adicionar(f.FieldSQL + QStringLiteral(" = ") + ProximoParametro(Variant(n)));
                if (!E.isEmpty())
                    S += QStringLiteral(" and ") +
                         QString(E).replace(QStringLiteral("%s"), QStringLiteral(" =  ") + TPZ_DataBase::FloatToDBStr(n));
                break;
            }
            case TpFltr_DataPeriodo: {
                const bool lIni = !DataVazia(MskEd_DtIni->text());
                const bool lFim = !DataVazia(MskEd_DtFim->text());
                // Either both dates or neither: one alone is refused, and two empty ones mean no
                // filter.
                if (lIni != lFim)
                    throw TExceptionValidacao(QStringLiteral("Preencha as duas datas para filtrar!"));
                if (!lIni)
                    break;
                const TDateTime a = LerData(MskEd_DtIni->text());
                const TDateTime b = LerData(MskEd_DtFim->text());
                if (a > b)
                    throw TExceptionValidacao(QStringLiteral("Data inicial não pode ser maior que data final!"));
                // Both ends are included, and the same day may stand in both. Each placeholder is
                // created together with its value, so the bounds stay right whichever of the two
                // calls runs first.
                Adicionar(f.FieldSQL + QStringLiteral(" between ") + ProximoParametro(Variant::FromDate(a)) +
                          QStringLiteral(" and ") + ProximoParametro(Variant::FromDate(b)));
                break;
            }
            case TpFltr_ComMascara: {
                // displayText keeps the punctuation of the mask, so the column has to hold its
                // value formatted in the same way.
                const QString t = MskEd_FiltroComMascara->displayText();
                if (MascaraVazia(t))
                    break;
                Adicionar(f.FieldSQL + QStringLiteral(" = ") + ParametroTexto(ProximoParametro(Variant(t)), t));
                break;
            }
            case TpFltr_Dictionary: {
                // Conditions for fixed options are stored under filter caption and option joined
                // by a bar, as in "Status|Ativo". An option without an entry adds no condition and
                // so shows everything.
                const QString lChave = f.Descricao + QLatin1Char('|') + CmbBox_TextTipo->currentText();
                if (FFiltroCmbBox.contains(lChave))
                    Adicionar(FFiltroCmbBox.value(lChave));
                break;
            }
            case TpFltr_ComMascaraComposto: {
                const QString t = MskEd_FiltroComMascara->displayText();
                if (MascaraVazia(t))
                    break;
                // A literal of the template that holds the placeholder becomes one bound value.
                static const QRegularExpression lLiteral(QStringLiteral("'((?:[^']|'')*)@cnpj_cpf((?:[^']|'')*)'"));
                QString c = f.FieldSQL;
                QRegularExpressionMatch m;
                // With 12 typed, "DOC like '%@cnpj_cpf%'" becomes "DOC like :PZ_FILTRO1" with the
                // value %12%. Doubled quotes are undone because the text is now a value and no
                // longer a literal. Each pass removes one such literal, so the loop ends.
                while ((m = lLiteral.match(c)).hasMatch()) {
                    const QString lValor = m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")) + t +
                                           m.captured(2).replace(QStringLiteral("''"), QStringLiteral("'"));
                    c.replace(m.capturedStart(), m.capturedLength(), ProximoParametro(Variant(lValor)));
                }
                // What remains are placeholders outside quotes, nine characters each; every one
                // gets a parameter of its own.
                while (c.contains(QStringLiteral("@cnpj_cpf")))
                    c.replace(c.indexOf(QStringLiteral("@cnpj_cpf")), 9, ProximoParametro(Variant(t)));
                Adicionar(c);
                break;
            }
            }
        }
    } catch (const TExceptionValidacao &) {
        FParametros = lAnteriores;
        throw;
    } catch (const std::exception &e) {
        FParametros = lAnteriores;
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }

    const QString lSelect = PrepararBlocoAntes(ConsultaTransaction(), vDefinicao.SQLSelect, S);
    const QString CRLF = QStringLiteral("\r\n");
    // The clauses are added in the order SQL requires, so the select must end at a point where a
    // where clause can follow. Grouping and order belong in their own fields of the definition,
    // not in the select.
    QString lSQL = lSelect;
    if (!F.isEmpty())
        lSQL += CRLF + QStringLiteral(" where ") + F;
    if (!vDefinicao.SQLAgrupamento.isEmpty())
        lSQL += CRLF + QStringLiteral(" group by ") + vDefinicao.SQLAgrupamento;
    if (!vDefinicao.SQLOrdem.isEmpty())
        lSQL += CRLF + QStringLiteral(" order by ") + vDefinicao.SQLOrdem;
    vSQL = lSQL;
    FCnsConsultaInterface->SetSQL(lSQL);
    FCnsConsultaInterface->SetParametros(FParametros);
    FCnsConsulta->Abrir();
    // A further filter applied to the opened dataset, not part of the statement. It is set again
    // after each opening.
    if (!FFiltroDataSet.trimmed().isEmpty()) {
        ConsultaDataSet()->SetFilter(FFiltroDataSet);
        ConsultaDataSet()->SetFiltered(true);
    }
    if (QueryComLinhas())
        GravaPesquisaIni();
}

bool TfCns_Generica::QueryComLinhas()
{
    TDataSet *d = ConsultaDataSet();
    return d && d->Active() && !d->IsEmpty();
}

void TfCns_Generica::DBGridTitleClick(int pColuna)
{
    if (pColuna < 0 || pColuna >= DBGrid->ColumnCount())
        return;
    const QString lCampo = DBGrid->Columns(pColuna).FieldName;
    if (lCampo.isEmpty())
        return;
    // A second click on the same column turns the direction round; another column starts
    // ascending.
    if (lCampo.compare(FOrderField, Qt::CaseInsensitive) == 0)
        FOrderDesc = !FOrderDesc;
    else
        FOrderDesc = false;
    FOrderField = lCampo;
    QString lOrdem = lCampo;
    // Positions count from 1 and field indexes from 0, so the third field gives "3 ASC". A field
    // that is not found keeps its name.
    if (EhUniao(vDefinicao.SQLSelect))
        if (TField *c = ConsultaDataSet()->FindField(lCampo))
            lOrdem = QString::number(c->Index() + 1);
    // Replaces the order the lookup came with, and later searches in this window keep it until
    // Montar brings a new definition.
    vDefinicao.SQLOrdem = lOrdem + (FOrderDesc ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    Pesquisar();
}

// Gives Enter a meaning that depends on the focus: pick the row in the grid, search from a filter
// editor, go on from the first date to the second. Key is set to 0 where it was dealt with; the
// rest goes to the common key handling.
void TfCns_Generica::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        // The window's own focus: the offscreen and remote platforms may activate no window.
        QWidget *lFoco = focusWidget();
        const int i = CmbBox_FiltrarPor->ItemIndex();
        // In the second combo Enter searches only for an option filter, where the choice is the
        // whole input; for a text filter the combo holds just the match mode.
        const bool lEscolhas = i >= 0 && i < vFiltros.size() && vFiltros.at(i).TipoFiltro == TpFltr_Dictionary;
        if (lFoco == DBGrid) {
            Key = 0;
            if (!QueryComLinhas())
                TPZ_Mensagem::Aviso(QStringLiteral("Não foi Selecionado nenhum registro!"), this);
            else
                SetModalResult(mrOk);
            return;
        }
        if (lFoco == Ed_TextValorCampo || lFoco == NumEd_IntValorCampo || lFoco == MskEd_DtFim ||
            lFoco == MskEd_FiltroComMascara || (lEscolhas && lFoco == CmbBox_TextTipo)) {
            Key = 0;
            // Enter does not leave the editor, so OnExit has not run yet; the date is checked here
            // before Pesquisar reads it.
            if (lFoco == MskEd_DtFim)
                TPZ_Interface::ExitDateValid(MskEd_DtFim);
            Pesquisar();
            // With rows the focus moves to the grid, so a second Enter picks one. Without rows it
            // stays in the editor for another try.
            if (QueryComLinhas())
                DBGrid->setFocus();
            return;
        }
        if (lFoco == MskEd_DtIni) {
            Key = 0;
            TPZ_Interface::ExitDateValid(MskEd_DtIni);
            MskEd_DtFim->setFocus();
            return;
        }
    }
    TPZ_Interface::KeyDown(Sender, Key, Shift, true);
}
