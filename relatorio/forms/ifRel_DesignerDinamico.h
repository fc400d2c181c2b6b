#pragma once
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QHash>
#include <memory>

#include "TForm.h"
#include "reports/TRelatorio.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TRel_ExploradorDinamico;
class TfRel_DesignerDinamico;

// One item of the layout on the canvas: moved with the mouse or the arrows,
// resized from its lower right corner or with Shift and the arrows.
class TItemDesenho : public QGraphicsRectItem {
public:
    TItemDesenho(TfRel_DesignerDinamico *pDesigner, TRelItem *pItem, double pTopoBanda);
    TRelItem *Item() const { return FItem; }
    double TopoBanda() const { return FTopoBanda; }
    void paint(QPainter *pPainter, const QStyleOptionGraphicsItem *pOpcao, QWidget *pWidget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *pEvento) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *pEvento) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *pEvento) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *pEvento) override;

private:
    TfRel_DesignerDinamico *FDesigner;
    TRelItem *FItem;
    double FTopoBanda;
    bool FRedimensionando = false;
    QPointF FInicio;
    QRectF FRetanguloInicial;
};

// The report designer: the layout's bands and items on a page-wide canvas
// (millimetres, as the engine lays them out), the selected item's or band's
// properties, and the pages of its data views (with their SQL), parameters,
// groups and variables. Saving writes the engine's own bytes to the store;
// a data view whose statement the database refuses stops the save with the
// database's message. Keys: arrows move, Shift+arrows resize, Del deletes,
// Ctrl+T/M/R/B/Q add a text, memo, shape, barcode or QR code to the band in
// use, F8 previews, F10 saves, Esc closes.
class TfRel_DesignerDinamico : public TForm {
    Q_OBJECT
public:
    // pItemID 0 designs a new report for pPasta (its name asked when saved,
    // or pNome when given). A stored layout the engine refuses raises its
    // message here, before any window exists.
    TfRel_DesignerDinamico(TComponent *AOwner, TRel_ExploradorDinamico *pExplorador, qint32 pItemID,
                           qint32 pPasta = 0, const QString &pNome = QString());
    ~TfRel_DesignerDinamico() override;

    TRelatorio &Relatorio() { return FRelatorio; }
    qint32 ItemID() const { return FItemID; }
    bool Modificado() const { return FModificado; }

    // Canvas scale: pixels per millimetre.
    static constexpr double kEscala = 4.0;

    void Selecionar(TRelItem *pItem);
    TRelItem *Selecionado() const { return FSelecionado; }
    TRelBanda *BandaAtual() const { return FBandaAtual; }
    void SetBandaAtual(TRelBanda *pBanda);
    // Adds an item of a layout word ("texto", "memo", "forma", "codigo-barras", "qrcode", "imagem") to the band in use.
    TRelItem *AdicionarItem(const QString &pTipo);
    TRelBanda &AdicionarBanda(TRelTipoBanda pTipo);
    void ExcluirSelecionado();
    // Moves or resizes the selected item by millimetres, kept inside its band.
    void Mover(double pDx, double pDy, bool pRedimensionar);
    // The canvas from the layout again (after a change of its structure).
    void Redesenhar();
    // Saves the layout; false (with the database's message shown) when a data view's SQL fails.
    bool Gravar();
    // Runs the layout on the store's database and shows it in a modal preview.
    void Visualizar();
    // An item dragged on the canvas: the layout takes its new place and size.
    void ItemAlterado(TItemDesenho *pDesenho);

    // The preview window's shower (tests answer it without a modal loop).
    using TMostrarPrevia = std::function<void(TForm *pPrevia)>;
    static TMostrarPrevia &MostrarPrevia();

    // The pages again from the layout (after code changed it).
    void RelerPaginas() { LerPaginas(); }
    // A key of the designer; true when taken.
    bool Tecla(int pKey, Qt::KeyboardModifiers pShift);

protected:
    void DoClose(TCloseAction &Action) override;

private:
    void Construir();
    void MostrarPropriedades();
    void AplicarPropriedades();
    void LerPaginas();
    void AplicarPaginas();
    void AtualizarEstrutura();
    void AtualizarPipelines();

    TRel_ExploradorDinamico *FExplorador;
    qint32 FItemID;
    qint32 FPasta;
    QString FNome;
    TRelatorio FRelatorio;
    TRelItem *FSelecionado = nullptr;
    TRelBanda *FBandaAtual = nullptr;
    bool FModificado = false;
    bool FMostrando = false;

    QGraphicsScene *FCena = nullptr;
    QGraphicsView *FVista = nullptr;
    QTreeWidget *FEstrutura = nullptr;
    QTabWidget *FPaginas = nullptr;
    QLabel *FTituloPropriedades = nullptr;
    QLineEdit *FEdNome = nullptr;
    QDoubleSpinBox *FEdX = nullptr, *FEdY = nullptr, *FEdLargura = nullptr, *FEdAltura = nullptr;
    QLineEdit *FEdTexto = nullptr, *FEdCampo = nullptr, *FEdExpressao = nullptr, *FEdFormato = nullptr;
    QComboBox *FCmbBanda = nullptr;
    QComboBox *FCmbPipelineCorpo = nullptr;
    QListWidget *FLstPipelines = nullptr;
    QLineEdit *FEdPipelineNome = nullptr;
    QPlainTextEdit *FEdSQL = nullptr;
    QLabel *FLblErroSQL = nullptr;
    QTableWidget *FGrdParametros = nullptr;
    QTableWidget *FGrdGrupos = nullptr;
    QTableWidget *FGrdVariaveis = nullptr;
    QHash<TRelItem *, TItemDesenho *> FDesenhos;
};
