/*
 * Edits a banded report by mouse, keyboard and property fields, and stores it through the report
 * explorer. FRelatorio is the one source of truth: the canvas, the structure tree, the property
 * panel and the data pages are views rebuilt from it. Edits made in fields and tables reach the
 * model through AplicarPropriedades and AplicarPaginas, which have to run before a step that
 * changes the selection, refills a page or stores the report. FMostrando is set while code fills
 * the widgets, so that the signals this raises are not taken for the user's edits. Positions in
 * the model are millimetres relative to the band; the canvas multiplies them by kEscala and stacks
 * the bands from top to bottom.
 */
#include "relatorio/forms/ifRel_DesignerDinamico.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsSceneMouseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "TPortaMensagem.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"
#include "relatorio/uTRel_ExploradorDinamico.h"
#include "reports/TRelExpressao.h"
#include "uT_TipoComumException.h"

namespace {

// The strip exists on the canvas alone: Redesenhar adds it above each band, and neither the band's
// height nor an item's Y includes it.
constexpr double kCabecalhoBanda = 5.0;  // mm of the strip that names a band
// Smallest height a band is drawn with, so that one of height 0 can still be seen and clicked. The
// model keeps its own value. AdicionarItem also uses it as the least height of a new item.
constexpr double kAlturaMinima = 2.0;

double Arredondar(double v)
{
    // Doubling, rounding and halving snaps to the 0.5 grid: 12.3 becomes 24.6, then 25, then 12.5,
    // while 12.2 ends at 12.0.
    return std::round(v * 2.0) / 2.0;  // half millimetres
}

// Group bands are recognised by address, so the band passed in must be the one held by this body;
// a copy would lose the group's name. The name tells apart the headers and footers of several
// groups, which share a type.
QString NomeBanda(const TRelBanda &b, const TRelCorpo &c)
{
    QString n = QString::fromLatin1(kRelTiposBanda[int(b.Tipo())]);
    for (int g = 0; g < c.QuantidadeGrupos(); ++g)
        if (&c.Grupo(g).Cabecalho() == &b || &c.Grupo(g).Rodape() == &b)
            n += QStringLiteral(" (%1)").arg(c.Grupo(g).Nome());
    return n;
}

// The label of an item on the canvas and in the tree. What fills the item at run time comes first:
// an expression wins over a field and a field over fixed text. An item with none of them shows its
// name, and an unnamed one its type, so the label is not left blank for want of content.
QString Rotulo(const TRelItem *i)
{
    if (auto *d = dynamic_cast<const TRelItemDados *>(i)) {
        if (!d->Expressao().isEmpty())
            return QStringLiteral("=") + d->Expressao();
        if (!d->Campo().isEmpty())
            return QStringLiteral("[%1]").arg(d->Campo());
        if (!d->Texto().isEmpty())
            return d->Texto();
    }
    return i->Nome().isEmpty() ? QString::fromLatin1(i->Tipo()) : i->Nome();
}

QPushButton *Botao(QWidget *pPai, QBoxLayout *pLayout, const char *pNome, const QString &pTexto)
{
    auto *b = new QPushButton(pTexto, pPai);
    b->setObjectName(QLatin1String(pNome));
    // In a dialog Qt makes push buttons auto-default, and Enter pressed in a field would then
    // click one of them.
    b->setAutoDefault(false);
    pLayout->addWidget(b);
    return b;
}

QDoubleSpinBox *Medida(QWidget *pPai, const char *pNome)
{
    auto *e = new QDoubleSpinBox(pPai);
    e->setObjectName(QLatin1String(pNome));
    e->setRange(0, 2000);
    e->setDecimals(1);
    // The arrows of the box step on the same half millimetre grid that Arredondar gives to items
    // moved by mouse.
    e->setSingleStep(0.5);
    e->setSuffix(QStringLiteral(" mm"));
    return e;
}

QTableWidget *Grade(QWidget *pPai, const char *pNome, const QStringList &pTitulos)
{
    auto *g = new QTableWidget(0, int(pTitulos.size()), pPai);
    g->setObjectName(QLatin1String(pNome));
    g->setHorizontalHeaderLabels(pTitulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->verticalHeader()->setVisible(false);
    return g;
}

QString Celula(QTableWidget *g, int r, int c)
{
    // A cell that was never filled has no item at all. A freshly added parameter row, for
    // instance, has one just in its type column, so the null test is needed and such a cell reads
    // as empty.
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

}  // namespace

// ---- TItemDesenho ---------------------------------------------------------------

TItemDesenho::TItemDesenho(TfRel_DesignerDinamico *pDesigner, TRelItem *pItem, double pTopoBanda)
    : FDesigner(pDesigner), FItem(pItem), FTopoBanda(pTopoBanda)
{
    const double k = TfRel_DesignerDinamico::kEscala;
    // Sides under 1 mm are drawn as 1 mm, so that a flat or empty item can still be grabbed.
    // Building the drawing leaves the item's own size as it is.
    setRect(0, 0, std::max(pItem->Largura(), 1.0) * k, std::max(pItem->Altura(), 1.0) * k);
    // The item's Y counts from its band, the scene's from the top of the canvas: with the band's
    // area at 5 mm and Y = 3 the drawing sits at 8 mm times the scale. ItemAlterado subtracts the
    // same FTopoBanda on the way back.
    setPos(pItem->X() * k, (pTopoBanda + pItem->Y()) * k);
    // Selectable but not movable: dragging is done by the mouse handlers below, which also have to
    // tell a move from a resize.
    setFlag(ItemIsSelectable);
    setAcceptHoverEvents(true);
    // Above the band areas, at the default 0, and the band names, at 1, so that a click over an
    // item reaches the item first.
    setZValue(2);
}

void TItemDesenho::paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *)
{
    p->setPen(QPen(isSelected() ? QColor(0, 90, 200) : QColor(120, 120, 120), isSelected() ? 2 : 1,
                   isSelected() ? Qt::SolidLine : Qt::DotLine));
    p->setBrush(QColor(255, 255, 255, 200));
    p->drawRect(rect());
    p->setPen(Qt::black);
    QFont f = p->font();
    // The font follows the height of the box within 8 to 14 pixels: a box 20 high gives 16, cut to
    // 14, and one 10 high gives 6, raised to 8.
    f.setPixelSize(std::max(8, std::min(int(rect().height()) - 4, 14)));
    p->setFont(f);
    p->drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Rotulo(FItem));
    if (isSelected())
        p->fillRect(QRectF(rect().bottomRight() - QPointF(5, 5), QSizeF(5, 5)), QColor(0, 90, 200));
}

void TItemDesenho::hoverMoveEvent(QGraphicsSceneHoverEvent *e)
{
    // Distance to the bottom right corner. The cursor announces a resize in the same 6 by 6 corner
    // that mousePressEvent tests, so the two conditions must change together.
    const QPointF d = rect().bottomRight() - e->pos();
    setCursor(d.x() >= 0 && d.x() < 6 && d.y() >= 0 && d.y() < 6 ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
}

void TItemDesenho::mousePressEvent(QGraphicsSceneMouseEvent *e)
{
    FDesigner->Selecionar(FItem);
    const QPointF d = rect().bottomRight() - e->pos();
    FRedimensionando = d.x() >= 0 && d.x() < 6 && d.y() >= 0 && d.y() < 6;
    // The start is kept in scene coordinates: the item's own coordinates travel with it during a
    // move, and a distance measured in them would be wrong.
    FInicio = e->scenePos();
    // Position and size at the press. The moves compute from this rectangle and the total
    // distance, so nothing accumulates from one event to the next.
    FRetanguloInicial = QRectF(pos(), rect().size());
    // The base handler is not called, which leaves the choice of the selected item to Selecionar
    // alone, without Qt's own handling of Ctrl for multiple selection.
    e->accept();
}

// Changes the drawing only; the model gets the result when the button is released. A resize keeps
// the top left corner and stops at 4 canvas units per side, so the rectangle cannot turn inside
// out.
void TItemDesenho::mouseMoveEvent(QGraphicsSceneMouseEvent *e)
{
    const QPointF d = e->scenePos() - FInicio;
    if (FRedimensionando)
        setRect(0, 0, std::max(4.0, FRetanguloInicial.width() + d.x()), std::max(4.0, FRetanguloInicial.height() + d.y()));
    else
        setPos(FRetanguloInicial.topLeft() + d);
}

void TItemDesenho::mouseReleaseEvent(QGraphicsSceneMouseEvent *e)
{
    // A click without movement must not count as a change: ItemAlterado would snap the item to the
    // grid and mark the report as modified.
    if (e->scenePos() != FInicio)
        FDesigner->ItemAlterado(this);
}

// ---- TfRel_DesignerDinamico -------------------------------------------------------

TfRel_DesignerDinamico::TMostrarPrevia &TfRel_DesignerDinamico::MostrarPrevia()
{
    // One hook shared by all designers. The returned reference lets a caller replace it; while it
    // is empty, Visualizar shows the preview as a modal form.
    static TMostrarPrevia m;
    return m;
}

TfRel_DesignerDinamico::TfRel_DesignerDinamico(TComponent *AOwner, TRel_ExploradorDinamico *pExplorador,
                                               qint32 pItemID, qint32 pPasta, const QString &pNome)
    : TForm(AOwner), FExplorador(pExplorador), FItemID(pItemID), FPasta(pPasta), FNome(pNome)
{
    setObjectName(QStringLiteral("ppDesigner"));
    SetCaption(QStringLiteral("Gerador de Relatórios"));
    SetKeyPreview(true);
    // Through the key preview: the canvas would take the arrows for scrolling.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        // A key that was used is zeroed, the VCL convention for stopping its further handling.
        if (Tecla(Key, Shift))
            Key = 0;
    };
    // Identifier 0 means a report not yet stored. For a stored one, folder and name come from the
    // catalogue item and replace those passed in.
    if (FItemID != 0) {
        const TItemRelatorio i = FExplorador->Item(FItemID);
        FPasta = i.Pasta;
        FNome = i.Descricao;
        // The engine's refusal (a newer version, the old tool's stream) is the caller's message.
        FRelatorio.LoadFromBytes(FExplorador->Layout(FItemID));
    } else {
        // A new report starts with page header, detail and page footer, so there is something to
        // select and put items on at once.
        FRelatorio.SetNome(pNome);
        FRelatorio.Corpo().CriarBanda(TRelTipoBanda::CabecalhoPagina).SetAltura(12);
        FRelatorio.Corpo().CriarBanda(TRelTipoBanda::Detalhe).SetAltura(6);
        FRelatorio.Corpo().CriarBanda(TRelTipoBanda::RodapePagina).SetAltura(8);
    }
    // The widgets have to exist before the two calls that fill them, and the report has to be
    // loaded before both.
    Construir();
    Redesenhar();
    LerPaginas();
    resize(1100, 760);
}

TfRel_DesignerDinamico::~TfRel_DesignerDinamico()
{
    // The scene's items go while this class is still whole: their removal changes
    // the selection, whose handler reads the designer.
    FDesenhos.clear();
    if (FCena) {
        // Cut first, so that the selection changes caused by deleting the items do not reach the
        // handler connected in Construir.
        FCena->disconnect(this);
        delete FCena;
        FCena = nullptr;
    }
}

// Creates the widgets and connects their signals; runs once, from the constructor. Filling them is
// left to Redesenhar and LerPaginas, which can be repeated.
void TfRel_DesignerDinamico::Construir()
{
    auto *lLayout = new QVBoxLayout(this);
    auto *lBarra = new QHBoxLayout;
    lLayout->addLayout(lBarra);
    connect(Botao(this, lBarra, "Btn_Texto", QStringLiteral("Texto [Ctrl+T]")), &QPushButton::clicked, this,
            [this] { AdicionarItem(QStringLiteral("texto")); });
    connect(Botao(this, lBarra, "Btn_Memo", QStringLiteral("Memo [Ctrl+M]")), &QPushButton::clicked, this,
            [this] { AdicionarItem(QStringLiteral("memo")); });
    connect(Botao(this, lBarra, "Btn_Forma", QStringLiteral("Forma [Ctrl+R]")), &QPushButton::clicked, this,
            [this] { AdicionarItem(QStringLiteral("forma")); });
    connect(Botao(this, lBarra, "Btn_CodigoBarras", QStringLiteral("Código de Barras [Ctrl+B]")), &QPushButton::clicked,
            this, [this] { AdicionarItem(QStringLiteral("codigo-barras")); });
    connect(Botao(this, lBarra, "Btn_QRCode", QStringLiteral("QR Code [Ctrl+Q]")), &QPushButton::clicked, this,
            [this] { AdicionarItem(QStringLiteral("qrcode")); });
    FCmbBanda = new QComboBox(this);
    FCmbBanda->setObjectName(QStringLiteral("Cmb_Banda"));
    // The loop relies on the band types running from 0 to Sumario without gaps and on
    // kRelTiposBanda having the same order. The type travels as item data, so the button does not
    // depend on the text shown.
    for (int t = 0; t <= int(TRelTipoBanda::Sumario); ++t)
        FCmbBanda->addItem(QString::fromLatin1(kRelTiposBanda[t]), t);
    lBarra->addWidget(FCmbBanda);
    connect(Botao(this, lBarra, "Btn_Banda", QStringLiteral("Banda")), &QPushButton::clicked, this,
            [this] { AdicionarBanda(TRelTipoBanda(FCmbBanda->currentData().toInt())); });
    connect(Botao(this, lBarra, "Btn_Excluir", QStringLiteral("Excluir [Del]")), &QPushButton::clicked, this,
            [this] { ExcluirSelecionado(); });
    lBarra->addStretch(1);
    connect(Botao(this, lBarra, "Btn_Visualizar", QStringLiteral("Visualizar [F8]")), &QPushButton::clicked, this,
            [this] { Visualizar(); });
    connect(Botao(this, lBarra, "Btn_Gravar", QStringLiteral("Gravar [F10]")), &QPushButton::clicked, this,
            [this] { Gravar(); });
    connect(Botao(this, lBarra, "Btn_Fechar", QStringLiteral("Fechar [Esc]")), &QPushButton::clicked, this,
            [this] { Close(); });

    auto *lDivisao = new QSplitter(Qt::Vertical, this);
    lLayout->addWidget(lDivisao, 1);
    auto *lTopo = new QSplitter(Qt::Horizontal, lDivisao);
    FEstrutura = new QTreeWidget(lTopo);
    FEstrutura->setObjectName(QStringLiteral("tvEstrutura"));
    FEstrutura->setHeaderLabel(QStringLiteral("Estrutura"));
    // A node of an item carries both its band and the item, a node of a band just the band. The
    // item is therefore tested first; the other way round, a click on an item would select its
    // band. The guard ignores the current node that AtualizarEstrutura sets itself.
    connect(FEstrutura, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *c) {
        if (FMostrando || !c)
            return;
        if (auto *i = static_cast<TRelItem *>(c->data(0, Qt::UserRole + 1).value<void *>()))
            Selecionar(i);
        else if (auto *b = static_cast<TRelBanda *>(c->data(0, Qt::UserRole).value<void *>()))
            SetBandaAtual(b);
    });
    FCena = new QGraphicsScene(this);
    FVista = new QGraphicsView(FCena, lTopo);
    FVista->setObjectName(QStringLiteral("gvCanvas"));
    FVista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FVista->setBackgroundBrush(QColor(200, 200, 200));
    // Serves the bands: their rectangles carry the band in data slot 0. Item drawings leave that
    // slot empty, give a null pointer here and are skipped, as they report their selection through
    // mousePressEvent.
    connect(FCena, &QGraphicsScene::selectionChanged, this, [this] {
        if (FMostrando)
            return;
        for (QGraphicsItem *g : FCena->selectedItems())
            if (auto *b = static_cast<TRelBanda *>(g->data(0).value<void *>()))
                SetBandaAtual(b);
    });

    auto *lPropriedades = new QWidget(lTopo);
    lPropriedades->setObjectName(QStringLiteral("pnlPropriedades"));
    auto *lForm = new QFormLayout(lPropriedades);
    FTituloPropriedades = new QLabel(lPropriedades);
    FTituloPropriedades->setObjectName(QStringLiteral("Lbl_Propriedades"));
    lForm->addRow(FTituloPropriedades);
    // Adds a row and applies the panel when its editing ends, by Enter or by leaving the field.
    // Doing so at each keystroke would redraw the whole canvas and refill the field while the user
    // types.
    const auto lLinha = [&](const QString &pRotulo, QWidget *w) {
        lForm->addRow(pRotulo, w);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            connect(e, &QLineEdit::editingFinished, this, [this] { AplicarPropriedades(); });
        if (auto *e = qobject_cast<QDoubleSpinBox *>(w))
            connect(e, &QDoubleSpinBox::editingFinished, this, [this] { AplicarPropriedades(); });
    };
    FEdNome = new QLineEdit(lPropriedades);
    FEdNome->setObjectName(QStringLiteral("Ed_Nome"));
    lLinha(QStringLiteral("Nome"), FEdNome);
    FEdX = Medida(lPropriedades, "Ed_X");
    lLinha(QStringLiteral("Esquerda"), FEdX);
    FEdY = Medida(lPropriedades, "Ed_Y");
    lLinha(QStringLiteral("Topo"), FEdY);
    FEdLargura = Medida(lPropriedades, "Ed_Largura");
    lLinha(QStringLiteral("Largura"), FEdLargura);
    FEdAltura = Medida(lPropriedades, "Ed_Altura");
    lLinha(QStringLiteral("Altura"), FEdAltura);
    for (auto [e, n, r] : {std::tuple{&FEdTexto, "Ed_Texto", "Texto"}, std::tuple{&FEdCampo, "Ed_Campo", "Campo"},
                           std::tuple{&FEdExpressao, "Ed_Expressao", "Expressão"},
                           std::tuple{&FEdFormato, "Ed_Formato", "Formato"}}) {
        *e = new QLineEdit(lPropriedades);
        (*e)->setObjectName(QLatin1String(n));
        // The labels are UTF-8, as one has an accent; read as Latin-1 it would come out garbled.
        // The object names are plain ASCII.
        lLinha(QString::fromUtf8(r), *e);
    }
    lTopo->addWidget(FEstrutura);
    lTopo->addWidget(FVista);
    lTopo->addWidget(lPropriedades);
    // Index 1 is the canvas, which takes the extra width when the window grows. The order of the
    // three addWidget calls decides the index.
    lTopo->setStretchFactor(1, 1);

    FPaginas = new QTabWidget(lDivisao);
    FPaginas->setObjectName(QStringLiteral("PgCtrl_Dados"));
    // Data views.
    auto *lDados = new QWidget(FPaginas);
    lDados->setObjectName(QStringLiteral("TabSht_Dados"));
    auto *lDadosLayout = new QHBoxLayout(lDados);
    auto *lLista = new QVBoxLayout;
    FLstPipelines = new QListWidget(lDados);
    FLstPipelines->setObjectName(QStringLiteral("Lst_Pipelines"));
    lLista->addWidget(FLstPipelines, 1);
    connect(Botao(lDados, lLista, "Btn_NovoPipeline", QStringLiteral("Nova Visão de Dados")), &QPushButton::clicked,
            this, [this] {
                // The name and SQL being edited go to the model first, because selecting the new
                // view below overwrites both fields.
                AplicarPaginas();
                // Counting starts after the present number of views and skips names in use: with
                // Dados1 and Dados3 it tries Dados3, finds it taken and creates Dados4.
                int n = FRelatorio.QuantidadePipelines() + 1;
                while (FRelatorio.PipelinePorNome(QStringLiteral("Dados%1").arg(n)))
                    ++n;
                FRelatorio.AdicionarPipeline(QStringLiteral("Dados%1").arg(n));
                FModificado = true;
                AtualizarPipelines();
                FLstPipelines->setCurrentRow(FRelatorio.QuantidadePipelines() - 1);
            });
    lDadosLayout->addLayout(lLista);
    auto *lSQL = new QFormLayout;
    FEdPipelineNome = new QLineEdit(lDados);
    FEdPipelineNome->setObjectName(QStringLiteral("Ed_PipelineNome"));
    lSQL->addRow(QStringLiteral("Nome"), FEdPipelineNome);
    FEdSQL = new QPlainTextEdit(lDados);
    FEdSQL->setObjectName(QStringLiteral("Mmo_SQL"));
    lSQL->addRow(QStringLiteral("SQL"), FEdSQL);
    FCmbPipelineCorpo = new QComboBox(lDados);
    FCmbPipelineCorpo->setObjectName(QStringLiteral("Cmb_PipelineDetalhe"));
    lSQL->addRow(QStringLiteral("Linhas do detalhe"), FCmbPipelineCorpo);
    auto *lTestar = new QPushButton(QStringLiteral("Testar SQL"), lDados);
    lTestar->setObjectName(QStringLiteral("Btn_TestarSQL"));
    lTestar->setAutoDefault(false);
    FLblErroSQL = new QLabel(lDados);
    FLblErroSQL->setObjectName(QStringLiteral("Lbl_ErroSQL"));
    FLblErroSQL->setWordWrap(true);
    lSQL->addRow(lTestar, FLblErroSQL);
    connect(lTestar, &QPushButton::clicked, this, [this] {
        // Tests the text in the editor as it stands, without applying it to the report. An empty
        // answer means that no error was found.
        const QString e = TRel_ExploradorDinamico::ErroSQL(FExplorador->Base(), FEdSQL->toPlainText());
        FLblErroSQL->setText(e.isEmpty() ? QStringLiteral("SQL válido.") : e);
    });
    lDadosLayout->addLayout(lSQL, 1);
    connect(FLstPipelines, &QListWidget::currentRowChanged, this, [this](int r) {
        if (FMostrando)
            return;
        // Setting the SQL text raises textChanged, which would mark the report as modified merely
        // for looking at another view.
        FMostrando = true;
        // The row is -1 when the list has no current entry; the fields are then emptied.
        const bool v = r >= 0 && r < FRelatorio.QuantidadePipelines();
        FEdPipelineNome->setText(v ? FRelatorio.Pipeline(r).Nome() : QString());
        FEdSQL->setPlainText(v ? FRelatorio.Pipeline(r).SQL() : QString());
        // Remembers which view the two fields show. AplicarPaginas writes them back to this row
        // and not to the list's current one, which is lost whenever the list is refilled.
        FEdPipelineNome->setProperty("linha", r);
        FLblErroSQL->clear();
        FMostrando = false;
    });
    FPaginas->addTab(lDados, QStringLiteral("Dados"));

    const auto lPagina = [&](const char *pNome, const QString &pTitulo, QTableWidget *&pGrade,
                             const QStringList &pColunas, std::function<void()> pAdicionar) {
        auto *w = new QWidget(FPaginas);
        w->setObjectName(QLatin1String(pNome));
        auto *l = new QHBoxLayout(w);
        // Skips the 7 characters of "TabSht_", so the page TabSht_Grupos gets the grid Grd_Grupos
        // and the button Btn_AdicionarGrupos. A page name passed here must keep that prefix.
        pGrade = Grade(w, (QByteArray("Grd_") + (pNome + 7)).constData(), pColunas);
        l->addWidget(pGrade, 1);
        auto *b = new QVBoxLayout;
        connect(Botao(w, b, (QByteArray("Btn_Adicionar") + (pNome + 7)).constData(), QStringLiteral("Adicionar")),
                &QPushButton::clicked, this, pAdicionar);
        b->addStretch(1);
        l->addLayout(b);
        FPaginas->addTab(w, pTitulo);
    };
    lPagina("TabSht_Parametros", QStringLiteral("Parâmetros"), FGrdParametros,
            {QStringLiteral("Nome"), QStringLiteral("Tipo"), QStringLiteral("Valor")}, [this] {
                // Adds just a table row. The parameter itself comes into being when AplicarPaginas
                // reads the table, and only if the row has a name by then.
                const int r = FGrdParametros->rowCount();
                FGrdParametros->insertRow(r);
                FGrdParametros->setItem(r, 1, new QTableWidgetItem(QStringLiteral("texto")));
                FGrdParametros->setCurrentCell(r, 0);
                FModificado = true;
            });
    lPagina("TabSht_Grupos", QStringLiteral("Grupos"), FGrdGrupos,
            {QStringLiteral("Nome"), QStringLiteral("Quebra")}, [this] {
                // Pending edits of the tables are saved first, since LerPaginas below refills them
                // from the model.
                AplicarPaginas();
                TRelGrupo &g = FRelatorio.Corpo().AdicionarGrupo(
                    QStringLiteral("Grupo%1").arg(FRelatorio.Corpo().QuantidadeGrupos() + 1), QString());
                // Both bands of the group get a height to work with, and the canvas is redrawn
                // because they appear on it at once.
                g.Cabecalho().SetAltura(6);
                g.Rodape().SetAltura(6);
                FModificado = true;
                LerPaginas();
                Redesenhar();
            });
    lPagina("TabSht_Variaveis", QStringLiteral("Variáveis"), FGrdVariaveis,
            {QStringLiteral("Nome"), QStringLiteral("Cálculo"), QStringLiteral("Expressão")}, [this] {
                // Same order as for groups: apply, add, read again. No redraw is needed, as a
                // variable has no drawing of its own.
                AplicarPaginas();
                FRelatorio.Corpo().AdicionarVariavel(
                    QStringLiteral("Variavel%1").arg(FRelatorio.Corpo().QuantidadeVariaveis() + 1));
                FModificado = true;
                LerPaginas();
            });
    for (QTableWidget *g : {FGrdParametros, FGrdGrupos, FGrdVariaveis})
        connect(g, &QTableWidget::itemChanged, this, [this] {
            // Filling a table raises itemChanged as well; the guard leaves the mark to the user's
            // own edits.
            if (!FMostrando)
                FModificado = true;
        });
    connect(FEdSQL, &QPlainTextEdit::textChanged, this, [this] {
        if (!FMostrando)
            FModificado = true;
    });
    lDivisao->setStretchFactor(0, 3);
    lDivisao->setStretchFactor(1, 1);
}

// Rebuilds the canvas from the model, then the tree and the panel. Every TItemDesenho is destroyed
// and made anew, so pointers to drawings do not survive a call; the selection does, because it is
// kept as a pointer to the model's item.
void TfRel_DesignerDinamico::Redesenhar()
{
    // Clearing the scene can change its selection, and the handler of that signal would call
    // SetBandaAtual and come back here in the middle of the work.
    FMostrando = true;
    FCena->clear();
    FDesenhos.clear();
    const double k = kEscala;
    const TRelPagina &p = FRelatorio.Pagina();
    // Width between the margins: a page of 210 mm with margins of 10 gives 190. The floor of 50
    // keeps a usable canvas when the margins nearly fill the page.
    const double lLargura = std::max(50.0, p.Tamanho().width() - p.MargemEsquerda() - p.MargemDireita());
    // Running top in millimetres. Bands of 12 and 6 mm give a strip at 0 to 5, an area at 5 to 17,
    // the next strip at 17 to 22 and its area at 22 to 28.
    double y = 0;
    for (TRelBanda *b : FRelatorio.Corpo().Bandas()) {
        auto *lCabecalho = FCena->addRect(0, y * k, lLargura * k, kCabecalhoBanda * k, QPen(Qt::NoPen),
                                          b == FBandaAtual ? QColor(150, 180, 230) : QColor(225, 225, 225));
        auto *lTexto = FCena->addSimpleText(NomeBanda(*b, FRelatorio.Corpo()));
        lTexto->setPos(4, y * k + 2);
        lTexto->setZValue(1);
        y += kCabecalhoBanda;
        const double h = std::max(kAlturaMinima, b->Altura());
        auto *lArea = FCena->addRect(0, y * k, lLargura * k, h * k, QPen(QColor(170, 170, 170)), QColor(Qt::white));
        // Strip and area both carry the band, so a click on either selects it.
        for (QGraphicsItem *g : {static_cast<QGraphicsItem *>(lCabecalho), static_cast<QGraphicsItem *>(lArea)}) {
            g->setData(0, QVariant::fromValue<void *>(b));
            g->setFlag(QGraphicsItem::ItemIsSelectable);
        }
        for (int i = 0; i < b->QuantidadeItens(); ++i) {
            // Here y is the top of the band's area, past the strip, which is the origin the item's
            // Y refers to. It must not be advanced before this loop ends.
            auto *d = new TItemDesenho(this, b->Item(i), y);
            FCena->addItem(d);
            FDesenhos.insert(b->Item(i), d);
        }
        y += h;
    }
    FCena->setSceneRect(0, 0, lLargura * k + 20, y * k + 20);
    // The selected item gets its mark back on the new drawing; a pointer with no drawing in the
    // current report is dropped.
    if (FSelecionado && FDesenhos.contains(FSelecionado))
        FDesenhos.value(FSelecionado)->setSelected(true);
    else
        FSelecionado = nullptr;
    // The guard is a plain flag and not a counter: both calls below set it and clear it
    // themselves, so a step that needs it cannot simply be put after them.
    FMostrando = false;
    AtualizarEstrutura();
    MostrarPropriedades();
}

// Refills the tree from the model and marks the selected item, or the current band if no item is
// selected. The guard keeps setCurrentItem from being answered as if the user had clicked.
void TfRel_DesignerDinamico::AtualizarEstrutura()
{
    FMostrando = true;
    FEstrutura->clear();
    QTreeWidgetItem *lAtual = nullptr;
    for (TRelBanda *b : FRelatorio.Corpo().Bandas()) {
        auto *n = new QTreeWidgetItem(FEstrutura, {NomeBanda(*b, FRelatorio.Corpo())});
        n->setData(0, Qt::UserRole, QVariant::fromValue<void *>(b));
        if (b == FBandaAtual && !FSelecionado)
            lAtual = n;
        for (int i = 0; i < b->QuantidadeItens(); ++i) {
            auto *f = new QTreeWidgetItem(n, {QStringLiteral("%1: %2").arg(QLatin1String(b->Item(i)->Tipo()),
                                                                         Rotulo(b->Item(i)))});
            f->setData(0, Qt::UserRole, QVariant::fromValue<void *>(b));
            f->setData(0, Qt::UserRole + 1, QVariant::fromValue<void *>(b->Item(i)));
            if (b->Item(i) == FSelecionado)
                lAtual = f;
        }
    }
    FEstrutura->expandAll();
    if (lAtual)
        FEstrutura->setCurrentItem(lAtual);
    FMostrando = false;
}

void TfRel_DesignerDinamico::Selecionar(TRelItem *pItem)
{
    if (FMostrando)
        return;
    // The panel still holds the values of the old item, so they are applied before FSelecionado
    // moves on; later they would be written to the new item.
    AplicarPropriedades();
    FSelecionado = pItem;
    // The item's band becomes the current one, and the next item added goes there. With a null
    // item the band stays as it was.
    if (pItem)
        FBandaAtual = pItem->Banda();
    FMostrando = true;
    FCena->clearSelection();
    // Looked up after AplicarPropriedades, which may have redrawn the canvas and replaced the
    // drawings. A null item finds none, which leaves the selection empty.
    if (TItemDesenho *d = FDesenhos.value(pItem))
        d->setSelected(true);
    FMostrando = false;
    AtualizarEstrutura();
    MostrarPropriedades();
}

// Carries no guard of its own: both signal handlers that call it test FMostrando first. The full
// redraw is what moves the highlight to the strip of the new band.
void TfRel_DesignerDinamico::SetBandaAtual(TRelBanda *pBanda)
{
    AplicarPropriedades();
    FBandaAtual = pBanda;
    FSelecionado = nullptr;
    Redesenhar();
}

void TfRel_DesignerDinamico::MostrarPropriedades()
{
    // Disabling a field that has the focus takes the focus away and can raise editingFinished.
    // With the flag set, AplicarPropriedades ignores it and does not store a half filled panel.
    FMostrando = true;
    // Null for an item without data, such as one that is not a TRelItemDados, and also when
    // nothing is selected; either way the four data fields are emptied and disabled.
    auto *d = dynamic_cast<TRelItemDados *>(FSelecionado);
    if (FSelecionado) {
        FTituloPropriedades->setText(QString::fromLatin1(FSelecionado->Tipo()));
        FEdNome->setText(FSelecionado->Nome());
        FEdX->setValue(FSelecionado->X());
        FEdY->setValue(FSelecionado->Y());
        FEdLargura->setValue(FSelecionado->Largura());
        FEdAltura->setValue(FSelecionado->Altura());
    } else if (FBandaAtual) {
        FTituloPropriedades->setText(QStringLiteral("Banda ") + NomeBanda(*FBandaAtual, FRelatorio.Corpo()));
        FEdNome->clear();
        FEdAltura->setValue(FBandaAtual->Altura());
    } else {
        FTituloPropriedades->setText(QStringLiteral("Selecione uma banda ou um item."));
    }
    for (QWidget *w : {static_cast<QWidget *>(FEdNome), static_cast<QWidget *>(FEdX), static_cast<QWidget *>(FEdY),
                       static_cast<QWidget *>(FEdLargura)})
        w->setEnabled(FSelecionado != nullptr);
    // Height is the one property that a band shares with an item here, so this field stays enabled
    // for both.
    FEdAltura->setEnabled(FSelecionado || FBandaAtual);
    for (QLineEdit *e : {FEdTexto, FEdCampo, FEdExpressao, FEdFormato})
        e->setEnabled(d != nullptr);
    FEdTexto->setText(d ? d->Texto() : QString());
    FEdCampo->setText(d ? d->Campo() : QString());
    FEdExpressao->setText(d ? d->Expressao() : QString());
    FEdFormato->setText(d ? d->Formato() : QString());
    FMostrando = false;
}

// Writes the panel to the selected item, or the height to the current band. Callers run it before
// they change the selection or read the model, as a shortcut key can arrive while a field still
// has the focus and its value is not yet applied.
void TfRel_DesignerDinamico::AplicarPropriedades()
{
    if (FMostrando)
        return;
    bool lMudou = false;
    if (FSelecionado) {
        const QRectF r(FEdX->value(), FEdY->value(), FEdLargura->value(), FEdAltura->value());
        if (FEdNome->text() != FSelecionado->Nome() || r != FSelecionado->Retangulo()) {
            FSelecionado->SetNome(FEdNome->text().trimmed());
            FSelecionado->SetPosicao(r.x(), r.y(), r.width(), r.height());
            lMudou = true;
        }
        if (auto *d = dynamic_cast<TRelItemDados *>(FSelecionado)) {
            // Field and expression are trimmed, as spaces around them carry no meaning; text and
            // format keep theirs, which may be wanted in print.
            if (d->Texto() != FEdTexto->text() || d->Campo() != FEdCampo->text().trimmed() ||
                d->Expressao() != FEdExpressao->text().trimmed() || d->Formato() != FEdFormato->text()) {
                d->SetTexto(FEdTexto->text());
                d->SetCampo(FEdCampo->text().trimmed());
                d->SetExpressao(FEdExpressao->text().trimmed());
                d->SetFormato(FEdFormato->text());
                lMudou = true;
            }
        }
    } else if (FBandaAtual && FEdAltura->isEnabled() && FEdAltura->value() != FBandaAtual->Altura()) {
        FBandaAtual->SetAltura(FEdAltura->value());
        lMudou = true;
    }
    // Just leaving a field without a change neither marks the report nor rebuilds the canvas.
    // After a change the redraw also refills the panel with the values as stored.
    if (lMudou) {
        FModificado = true;
        Redesenhar();
    }
}

// Turns the geometry of a finished drag back into millimetres and stores it. A drawing dropped at
// 20.3 mm with its band's area at 5 gives 15.3, snapped to Y = 15.5. Above the band, Y stops at 0.
// Dragged below it, the item still belongs to the same band, with a larger Y.
void TfRel_DesignerDinamico::ItemAlterado(TItemDesenho *pDesenho)
{
    const double k = kEscala;
    TRelItem *i = pDesenho->Item();
    const double x = std::max(0.0, Arredondar(pDesenho->pos().x() / k));
    const double y = std::max(0.0, Arredondar(pDesenho->pos().y() / k - pDesenho->TopoBanda()));
    // Half a millimetre is the least size, because snapping could otherwise bring a thin item down
    // to 0.
    i->SetPosicao(x, y, std::max(0.5, Arredondar(pDesenho->rect().width() / k)),
                  std::max(0.5, Arredondar(pDesenho->rect().height() / k)));
    FModificado = true;
    FSelecionado = i;
    // Redrawn after the mouse event returns: the item under the mouse is replaced.
    QMetaObject::invokeMethod(this, [this] { Redesenhar(); }, Qt::QueuedConnection);
}

// Moves the selected item by a step in millimetres, or with pRedimensionar adds the step to its
// width and height and leaves the corner in place. The step is not snapped, so an item off the
// half millimetre grid stays off it. Position stops at 0 and size at 0.5.
void TfRel_DesignerDinamico::Mover(double pDx, double pDy, bool pRedimensionar)
{
    if (!FSelecionado)
        return;
    TRelItem *i = FSelecionado;
    if (pRedimensionar)
        i->SetPosicao(i->X(), i->Y(), std::max(0.5, i->Largura() + pDx), std::max(0.5, i->Altura() + pDy));
    else
        i->SetPosicao(std::max(0.0, i->X() + pDx), std::max(0.0, i->Y() + pDy), i->Largura(), i->Altura());
    FModificado = true;
    Redesenhar();
}

TRelItem *TfRel_DesignerDinamico::AdicionarItem(const QString &pTipo)
{
    AplicarPropriedades();
    // Without a current band the first one is taken; a report with no bands gets a detail band, so
    // the item has an owner in any case.
    if (!FBandaAtual) {
        const auto b = FRelatorio.Corpo().Bandas();
        FBandaAtual = b.empty() ? &FRelatorio.Corpo().CriarBanda(TRelTipoBanda::Detalhe) : b.front();
    }
    // Criar gives null for a type it does not know, and the caller gets null with no item added.
    std::unique_ptr<TRelItem> lNovo = TRelItem::Criar(pTipo);
    if (!lNovo)
        return nullptr;
    // A name no other item has: the field export and the events find items by it.
    int n = 1;
    // Hyphens are removed from the type: codigo-barras gives codigobarras1, then codigobarras2 if
    // the first is in use.
    const QString lBase = QString::fromLatin1(lNovo->Tipo()).remove(QLatin1Char('-'));
    while (FRelatorio.ItemPorNome(lBase + QString::number(n)))
        ++n;
    lNovo->SetNome(lBase + QString::number(n));
    const bool lQuadrado = pTipo == QLatin1String("qrcode");
    // A QR code is a square of 20 mm. Others are 40 wide and as high as the band within 2 to 5 mm:
    // a band of 6 gives 5, one of 3 gives 3, one of 0 gives 2.
    lNovo->SetPosicao(0, 0, lQuadrado ? 20 : 40, lQuadrado ? 20 : std::min(5.0, std::max(kAlturaMinima, FBandaAtual->Altura())));
    if (auto *d = dynamic_cast<TRelItemDados *>(lNovo.get()); d && pTipo == QLatin1String("texto"))
        d->SetTexto(QStringLiteral("Texto"));
    // The band grows to hold the new item, but does not shrink: a QR code put on a detail band of
    // 6 mm makes it 20.
    if (FBandaAtual->Altura() < lNovo->Altura())
        FBandaAtual->SetAltura(lNovo->Altura());
    // The band takes over the item, and lNovo is empty from here on. FSelecionado merely points to
    // it, so ExcluirSelecionado has to clear it.
    FSelecionado = FBandaAtual->Adicionar(std::move(lNovo));
    FModificado = true;
    Redesenhar();
    return FSelecionado;
}

TRelBanda &TfRel_DesignerDinamico::AdicionarBanda(TRelTipoBanda pTipo)
{
    AplicarPropriedades();
    // Asked before CriarBanda, since the band exists afterwards in either case. One already there
    // keeps its height and leaves the report unmarked; the button then just selects it.
    const bool lExistia = FRelatorio.Corpo().Banda(pTipo) != nullptr;
    TRelBanda &b = FRelatorio.Corpo().CriarBanda(pTipo);
    if (!lExistia) {
        b.SetAltura(8);
        FModificado = true;
    }
    FBandaAtual = &b;
    FSelecionado = nullptr;
    Redesenhar();
    return b;
}

void TfRel_DesignerDinamico::ExcluirSelecionado()
{
    if (!FSelecionado || !FSelecionado->Banda())
        return;
    TRelItem *i = FSelecionado;
    // Forgotten before the item leaves its band, so that the redraw below does not look for it.
    // The local copy serves the remaining steps.
    FSelecionado = nullptr;
    FDesenhos.remove(i);
    FCena->clear();  // the drawing of the item goes before the item
    FDesenhos.clear();
    i->Banda()->Retirar(i);
    FModificado = true;
    Redesenhar();
}

void TfRel_DesignerDinamico::AtualizarPipelines()
{
    FMostrando = true;
    const int lLinha = FLstPipelines->currentRow();
    FLstPipelines->clear();
    FCmbPipelineCorpo->clear();
    // The empty first entry stands for a detail that is linked to no data view.
    FCmbPipelineCorpo->addItem(QString());
    for (int p = 0; p < FRelatorio.QuantidadePipelines(); ++p) {
        FLstPipelines->addItem(FRelatorio.Pipeline(p).Nome());
        FCmbPipelineCorpo->addItem(FRelatorio.Pipeline(p).Nome());
    }
    FCmbPipelineCorpo->setCurrentText(FRelatorio.Corpo().Pipeline());
    FMostrando = false;
    // Done after the guard is released, because the row handler has to run and load the name and
    // SQL. The old row is kept within bounds: -1 becomes 0, row 2 with a single view becomes 0,
    // and with no views the result is -1, no row.
    FLstPipelines->setCurrentRow(std::min(std::max(lLinha, 0), FRelatorio.QuantidadePipelines() - 1));
}

void TfRel_DesignerDinamico::LerPaginas()
{
    // Comes before the guard is set, as it clears the flag at its end and the rest of this method
    // would run unguarded.
    AtualizarPipelines();
    FMostrando = true;
    FGrdParametros->setRowCount(FRelatorio.Parametros().Count());
    for (int p = 0; p < FRelatorio.Parametros().Count(); ++p) {
        const TRelParametro &r = FRelatorio.Parametros().Items(p);
        FGrdParametros->setItem(p, 0, new QTableWidgetItem(r.Nome()));
        // The text is found by the type's number, so kRelTiposParametro must follow the order of
        // the enumeration; kRelCalculos below has the same condition.
        FGrdParametros->setItem(p, 1, new QTableWidgetItem(QString::fromLatin1(kRelTiposParametro[int(r.Tipo())])));
        // A null value shows as an empty cell, which AplicarPaginas in turn reads as no value set.
        FGrdParametros->setItem(p, 2, new QTableWidgetItem(r.Valor().IsNull() ? QString() : r.Valor().AsString()));
    }
    const TRelCorpo &c = FRelatorio.Corpo();
    FGrdGrupos->setRowCount(c.QuantidadeGrupos());
    for (int g = 0; g < c.QuantidadeGrupos(); ++g) {
        FGrdGrupos->setItem(g, 0, new QTableWidgetItem(c.Grupo(g).Nome()));
        FGrdGrupos->setItem(g, 1, new QTableWidgetItem(c.Grupo(g).Quebra()));
    }
    FGrdVariaveis->setRowCount(c.QuantidadeVariaveis());
    for (int v = 0; v < c.QuantidadeVariaveis(); ++v) {
        FGrdVariaveis->setItem(v, 0, new QTableWidgetItem(c.Variavel(v).Nome()));
        FGrdVariaveis->setItem(v, 1, new QTableWidgetItem(QString::fromLatin1(kRelCalculos[int(c.Variavel(v).Calculo())])));
        FGrdVariaveis->setItem(v, 2, new QTableWidgetItem(c.Variavel(v).Expressao()));
    }
    FMostrando = false;
}

void TfRel_DesignerDinamico::AplicarPaginas()
{
    // An unset property would convert to 0, which is the first view; -1 says that none has been
    // shown yet.
    const int r = FEdPipelineNome->property("linha").isValid() ? FEdPipelineNome->property("linha").toInt() : -1;
    if (r >= 0 && r < FRelatorio.QuantidadePipelines()) {
        TRelPipeline &p = FRelatorio.Pipeline(r);
        const QString n = FEdPipelineNome->text().trimmed();
        // A blank name is ignored and the view keeps its old one.
        if (!n.isEmpty() && n != p.Nome()) {
            if (FRelatorio.Corpo().Pipeline() == p.Nome())
                FRelatorio.Corpo().SetPipeline(n);
            p.SetNome(n);
        }
        // Stored as typed, valid or not; Gravar is the step that checks it.
        p.SetSQL(FEdSQL->toPlainText());
    }
    if (!FMostrando && FCmbPipelineCorpo->currentText() != FRelatorio.Corpo().Pipeline()) {
        FRelatorio.Corpo().SetPipeline(FCmbPipelineCorpo->currentText());
        FModificado = true;
    }
    // Parameters are the table's rows, in order.
    TRelParametros &lParametros = FRelatorio.Parametros();
    // The list is rebuilt from scratch, so emptying the name of a row removes its parameter.
    lParametros.Clear();
    for (int l = 0; l < FGrdParametros->rowCount(); ++l) {
        const QString n = Celula(FGrdParametros, l, 0);
        if (n.isEmpty())
            continue;
        // A type text that matches none of the known ones, upper and lower case included, falls
        // back to the first type.
        int t = 0;
        for (int i = 0; i < int(std::size(kRelTiposParametro)); ++i)
            if (Celula(FGrdParametros, l, 1) == QLatin1String(kRelTiposParametro[i]))
                t = i;
        TRelParametro &p = lParametros.Add(n, TRelTipoParametro(t));
        const QString v = Celula(FGrdParametros, l, 2);
        if (!v.isEmpty())
            p.SetValor(Variant(v));
    }
    TRelCorpo &c = FRelatorio.Corpo();
    // Groups and variables are changed in place by row, not recreated: a group owns bands with
    // items that would be lost. The smaller of the two counts keeps the index valid if table and
    // model differ in length.
    for (int g = 0; g < std::min(c.QuantidadeGrupos(), FGrdGrupos->rowCount()); ++g) {
        if (!Celula(FGrdGrupos, g, 0).isEmpty())
            c.Grupo(g).SetNome(Celula(FGrdGrupos, g, 0));
        // Unlike the name, the break may be set to empty.
        c.Grupo(g).SetQuebra(Celula(FGrdGrupos, g, 1));
    }
    for (int v = 0; v < std::min(c.QuantidadeVariaveis(), FGrdVariaveis->rowCount()); ++v) {
        if (!Celula(FGrdVariaveis, v, 0).isEmpty())
            c.Variavel(v).SetNome(Celula(FGrdVariaveis, v, 0));
        // An unknown calculation leaves the variable's present one, where an unknown parameter
        // type falls back to the first.
        for (int i = 0; i < int(std::size(kRelCalculos)); ++i)
            if (Celula(FGrdVariaveis, v, 1) == QLatin1String(kRelCalculos[i]))
                c.Variavel(v).SetCalculo(TRelCalculo(i));
        c.Variavel(v).SetExpressao(Celula(FGrdVariaveis, v, 2));
    }
    // Names are renewed on the existing entries instead of refilling the list, so the current row
    // stays where it is.
    FMostrando = true;
    for (int p = 0; p < FRelatorio.QuantidadePipelines() && p < FLstPipelines->count(); ++p)
        FLstPipelines->item(p)->setText(FRelatorio.Pipeline(p).Nome());
    FMostrando = false;
}

// Applies the pending edits, checks the SQL of the views and then stores. False means that nothing
// was stored, because a view was refused or no name was given; DoClose uses this to keep the form
// open.
bool TfRel_DesignerDinamico::Gravar()
{
    AplicarPropriedades();
    AplicarPaginas();
    for (int p = 0; p < FRelatorio.QuantidadePipelines(); ++p) {
        const TRelPipeline &lPipe = FRelatorio.Pipeline(p);
        // A view whose SQL is still blank is not checked and does not hold up the saving of
        // unfinished work.
        if (lPipe.SQL().trimmed().isEmpty())
            continue;
        const QString e = TRel_ExploradorDinamico::ErroSQL(FExplorador->Base(), lPipe.SQL());
        if (!e.isEmpty()) {
            FPaginas->setCurrentIndex(0);
            // Selecting the row runs the handler that clears the error label, so the message has
            // to be set after it.
            FLstPipelines->setCurrentRow(p);
            FLblErroSQL->setText(e);
            TPortaMensagem::Avisar(
                QStringLiteral("A visão de dados \"%1\" não foi gravada: %2").arg(lPipe.Nome(), e));
            return false;
        }
    }
    const QByteArray lBytes = FRelatorio.SaveToBytes();
    if (FItemID == 0) {
        // The name comes from the form, then from the report; the user is asked only if both are
        // blank, and a blank answer gives up before anything is written.
        QString lNome = FNome.trimmed().isEmpty() ? FRelatorio.Nome() : FNome;
        if (lNome.trimmed().isEmpty())
            lNome = TfRel_VisualizadorDinamico::PedirNome()(this, QStringLiteral("Gravar Relatório"), QString());
        if (lNome.trimmed().isEmpty())
            return false;
        // Keeping the new identifier makes the next save update this item instead of creating
        // another.
        FItemID = FExplorador->NovoItem(FPasta, lNome, lBytes);
        // The catalogue entry this report was made for runs it from now on.
        FExplorador->VincularCatalogo(FItemID);
    } else {
        FExplorador->GravarLayout(FItemID, lBytes);
    }
    // Reached only when storing went through; an exception on the way leaves the report marked as
    // modified.
    FModificado = false;
    return true;
}

void TfRel_DesignerDinamico::Visualizar()
{
    AplicarPropriedades();
    AplicarPaginas();
    TRelatorio r;
    // The preview runs on a copy made through the saved form, which includes edits not yet stored
    // and keeps the run from touching the report being edited.
    r.LoadFromBytes(FRelatorio.SaveToBytes());
    r.SetConexao(QString(), FExplorador->Base());
    auto *v = TComponent::Create<TfRel_Visualizador>(nullptr);
    v->SetRelatorioNome(FNome, FNome);
    try {
        v->SetReport(r);
    } catch (...) {
        // The viewer was created without an owner, so it has to be deleted here before the
        // exception goes on to the caller.
        delete v;
        throw;
    }
    if (MostrarPrevia())
        MostrarPrevia()(v);
    else
        v->ShowModal();
    delete v;
}

// Returns true for a key it used, and OnKeyDown then clears it. The insert shortcuts and F8, F10
// and Esc work everywhere, while arrows and Del need a selected item and the focus outside an
// editor.
bool TfRel_DesignerDinamico::Tecla(int pKey, Qt::KeyboardModifiers pShift)
{
    const bool lCtrl = pShift & Qt::ControlModifier;
    const bool lShift = pShift & Qt::ShiftModifier;
    // Typing in an edit keeps its own keys.
    QWidget *f = focusWidget();
    // Tables count as editors too, since arrows move between their cells. Spin boxes need their
    // own test, as they are not line edits themselves.
    const bool lEditando = qobject_cast<QLineEdit *>(f) || qobject_cast<QPlainTextEdit *>(f) ||
                           qobject_cast<QAbstractSpinBox *>(f) || qobject_cast<QTableWidget *>(f);
    if (lCtrl) {
        const char *lTipo = nullptr;
        switch (pKey) {
        case Qt::Key_T: lTipo = "texto"; break;
        case Qt::Key_M: lTipo = "memo"; break;
        case Qt::Key_R: lTipo = "forma"; break;
        case Qt::Key_B: lTipo = "codigo-barras"; break;
        case Qt::Key_Q: lTipo = "qrcode"; break;
        default: break;
        }
        // Ctrl with another key falls through to the switches below, which is how Ctrl with an
        // arrow reaches the fine step.
        if (lTipo) {
            AdicionarItem(QLatin1String(lTipo));
            return true;
        }
    }
    switch (pKey) {
    case Qt::Key_F10: Gravar(); return true;
    case Qt::Key_F8: Visualizar(); return true;
    case Qt::Key_Escape: Close(); return true;
    default: break;
    }
    if (!lEditando && FSelecionado) {
        // Ctrl halves the step and Shift turns the move into a resize: Ctrl+Shift+Right widens the
        // item by 0.5 mm, a plain Right moves it by 1 mm.
        const double d = lCtrl ? 0.5 : 1.0;
        switch (pKey) {
        case Qt::Key_Left: Mover(-d, 0, lShift); return true;
        case Qt::Key_Right: Mover(d, 0, lShift); return true;
        case Qt::Key_Up: Mover(0, -d, lShift); return true;
        case Qt::Key_Down: Mover(0, d, lShift); return true;
        case Qt::Key_Delete: ExcluirSelecionado(); return true;
        default: break;
        }
    }
    return false;
}

void TfRel_DesignerDinamico::DoClose(TCloseAction &Action)
{
    // A value still in a property field has to reach the model first, as it may be the one change
    // that makes the question necessary.
    AplicarPropriedades();
    // Evaluated from left to right: an unmodified report closes without a question, a refusal
    // closes without saving, and a save that fails sets caNone so the form stays open with the
    // work in it.
    if (FModificado && TPortaMensagem::Perguntar(QStringLiteral("Deseja gravar as alterações do relatório?"), true) &&
        !Gravar())
        Action = caNone;
    if (Action != caNone)
        TForm::DoClose(Action);
}
