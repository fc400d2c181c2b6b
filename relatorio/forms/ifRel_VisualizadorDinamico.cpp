/*
 * Browses the stored reports: a folder tree on the left, and on the right a table of the reports
 * in the selected folder. Selecting a folder is what fills the table, so code that changes the
 * store calls Atualizar, which rebuilds the tree and selects a folder again. Folder and report IDs
 * travel in the widgets' kPapelID data, with 0 meaning nothing selected. Design actions meet in
 * AbrirDesigner, which runs the designer on the shared FExplorador and then moves the selection to
 * what was saved. Gerar is the entry for callers and can go straight to the designer without
 * showing this window.
 */
#include "relatorio/forms/ifRel_VisualizadorDinamico.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "TBaseDadosPadrao.h"
#include "TPortaMensagem.h"
#include "login/bPZ_ControleUsuario.h"
#include "relatorio/forms/ifRel_DesignerDinamico.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

namespace {

constexpr qint32 kLixeira = 0x7fffffff;  // the tree's recycle-bin entry
constexpr int kPapelID = Qt::UserRole;

QPushButton *Botao(QWidget *pPai, QBoxLayout *pLayout, const char *pNome, const QString &pTexto)
{
    auto *b = new QPushButton(pTexto, pPai);
    b->setObjectName(QLatin1String(pNome));
    // Qt makes buttons inside a dialog auto-default, and such a button would take the Enter that
    // Tecla uses for designing.
    b->setAutoDefault(false);
    pLayout->addWidget(b);
    return b;
}

}  // namespace

// Returns a reference to one shared function, so assigning to the result replaces the prompt for
// every window. The default ignores whether the dialog was accepted: cancelling gives an empty
// string, and so does confirming a blank field, and the callers treat both as a cancel.
TfRel_VisualizadorDinamico::TPedirNome &TfRel_VisualizadorDinamico::PedirNome()
{
    static TPedirNome p = [](QWidget *pPai, const QString &pTitulo, const QString &pAtual) {
        return QInputDialog::getText(pPai, pTitulo, QStringLiteral("Nome"), QLineEdit::Normal, pAtual);
    };
    return p;
}

// Empty by default, and AbrirDesigner then shows the designer maximised and modal. Once a function
// is assigned, AbrirDesigner calls it instead and Gerar returns from the explorer mode without
// showing the window.
TfRel_VisualizadorDinamico::TMostrarDesigner &TfRel_VisualizadorDinamico::MostrarDesigner()
{
    static TMostrarDesigner m;
    return m;
}

bool TfRel_VisualizadorDinamico::Permitido()
{
    return TPZ_ControleUsuario::Permissao(QStringLiteral("TfRel_VisualizadorDinamico"), ModulosSistema());
}

TfRel_VisualizadorDinamico::TfRel_VisualizadorDinamico(TComponent *AOwner)
    : TForm(AOwner), FExplorador(std::make_unique<TRel_ExploradorDinamico>(TBaseDadosPadrao::BD()))
{
    Construir();
}

// A request with a server or an alias gets its own connection; with both blank, the default
// database is used. FBasePropria is declared before FExplorador, so it is destroyed after the
// explorer that works on it. The model, customer and catalogue entry are set before Construir,
// because Construir already reads the folders through FExplorador.
TfRel_VisualizadorDinamico::TfRel_VisualizadorDinamico(TComponent *AOwner,
                                                       const TRel_VisualizadorDinamico::TPedidoGerador &pPedido)
    : TForm(AOwner)
{
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    if (!pPedido.IP.trimmed().isEmpty() || !pPedido.Alias.trimmed().isEmpty()) {
        TConexao c;
        c.IP = pPedido.IP.trimmed();
        c.Alias = pPedido.Alias.trimmed();
        c.User = pPedido.User.trimmed();
        // Unlike the other fields the password is not trimmed, since spaces may be part of it.
        c.Senha = pPedido.Senha;
        FBasePropria = std::make_unique<TAbsDataBase>();
        FBasePropria->Conectar(c);
        lBase = FBasePropria.get();
    }
    FExplorador = std::make_unique<TRel_ExploradorDinamico>(lBase);
    FExplorador->Modelo = pPedido.Modelo;
    FExplorador->Cliente = pPedido.ClienteID;
    FExplorador->IDRelatorioDinamico = pPedido.RelDinamicoID;
    Construir();
}

TfRel_VisualizadorDinamico::~TfRel_VisualizadorDinamico() = default;

void TfRel_VisualizadorDinamico::Construir()
{
    setObjectName(QStringLiteral("fRel_VisualizadorDinamico"));
    SetCaption(QStringLiteral("Gerador de Relatórios"));
    SetKeyPreview(true);
    // Key is zeroed only when Tecla says it handled the key; any other key goes on with its value
    // intact.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Tecla(Key, Shift))
            Key = 0;
    };
    auto *lLayout = new QVBoxLayout(this);
    auto *lBarra = new QHBoxLayout;
    lLayout->addLayout(lBarra);
    connect(Botao(this, lBarra, "Btn_NovaPasta", QStringLiteral("Nova Pasta [Ctrl+N]")), &QPushButton::clicked, this,
            [this] { NovaPasta(); });
    connect(Botao(this, lBarra, "Btn_RenomearPasta", QStringLiteral("Renomear Pasta [Ctrl+F2]")),
            &QPushButton::clicked, this, [this] { RenomearPasta(); });
    connect(Botao(this, lBarra, "Btn_NovoRelatorio", QStringLiteral("Novo Relatório [Ins]")), &QPushButton::clicked,
            this, [this] { NovoRelatorio(); });
    connect(Botao(this, lBarra, "Btn_Desenhar", QStringLiteral("Desenhar [Enter]")), &QPushButton::clicked, this,
            [this] { Desenhar(); });
    connect(Botao(this, lBarra, "Btn_Renomear", QStringLiteral("Renomear [F2]")), &QPushButton::clicked, this,
            [this] { RenomearItem(); });
    connect(Botao(this, lBarra, "Btn_Lixeira", QStringLiteral("Lixeira [Del]")), &QPushButton::clicked, this,
            [this] { Lixeira(); });
    connect(Botao(this, lBarra, "Btn_Visualizar", QStringLiteral("Visualizar [F8]")), &QPushButton::clicked, this,
            [this] { Visualizar(); });
    lBarra->addStretch(1);

    auto *lDivisao = new QSplitter(Qt::Horizontal, this);
    lDivisao->setObjectName(QStringLiteral("ppReportExplorer"));
    lLayout->addWidget(lDivisao, 1);
    FPastas = new QTreeWidget(lDivisao);
    FPastas->setObjectName(QStringLiteral("tvPastas"));
    FPastas->setHeaderLabel(QStringLiteral("Pastas"));
    FItens = new QTableWidget(0, 3, lDivisao);
    FItens->setObjectName(QStringLiteral("grdItens"));
    FItens->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Tamanho"), QStringLiteral("Modificado")});
    FItens->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FItens->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    FItens->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    FItens->setWordWrap(false);
    FItens->verticalHeader()->setVisible(false);
    FItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    FItens->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing in place stays off because a double click opens the designer and F2 goes through
    // RenomearItem, which writes the new name to the store.
    FItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lDivisao->addWidget(FPastas);
    lDivisao->addWidget(FItens);
    lDivisao->setStretchFactor(1, 2);
    // Refills the table each time the current folder changes, including the change to no folder at
    // all while Atualizar clears the tree, which leaves the table empty.
    connect(FPastas, &QTreeWidget::currentItemChanged, this, [this] {
        FItens->setRowCount(0);
        const qint32 p = PastaAtual();
        if (p == 0)
            return;
        int r = 0;
        const QList<TItemRelatorio> lItens =
            MostrandoLixeira() ? QList<TItemRelatorio>() : FExplorador->Itens(p);
        QList<TItemRelatorio> lLista;
        if (MostrandoLixeira()) {
            // The bin is not a folder of the store: its content is gathered from the deleted
            // reports of all folders. Itens returns deleted and live reports alike, so both
            // branches filter on Deletado.
            for (const TPastaRelatorio &f : FExplorador->Pastas())
                for (const TItemRelatorio &i : FExplorador->Itens(f.ID))
                    if (i.Deletado)
                        lLista << i;
        } else {
            for (const TItemRelatorio &i : lItens)
                if (!i.Deletado)
                    lLista << i;
        }
        // The rows must exist before the cells are set, as the table keeps no item placed outside
        // its row count.
        FItens->setRowCount(int(lLista.size()));
        for (const TItemRelatorio &i : lLista) {
            auto *n = new QTableWidgetItem(i.Descricao);
            // Only the first column carries the ID, which is why ItemAtual and SelecionarItem read
            // column 0.
            n->setData(kPapelID, i.ID);
            FItens->setItem(r, 0, n);
            FItens->setItem(r, 1, new QTableWidgetItem(QString::number(i.Tamanho)));
            FItens->setItem(r, 2, new QTableWidgetItem(i.Modificado == 0 ? QString()
                                                                          : FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"),
                                                                                           i.Modificado)));
            ++r;
        }
        // With the first row made current, a filled table has a report for the toolbar and the
        // keys to act on.
        if (r > 0)
            FItens->setCurrentCell(0, 0);
    });
    connect(FItens, &QTableWidget::cellDoubleClicked, this, [this] { Desenhar(); });
    // Comes after the connect above, so that the first folder selected here also fills the table.
    Atualizar();
    resize(900, 600);
}

void TfRel_VisualizadorDinamico::DoShow()
{
    TForm::DoShow();
    if (!Permitido()) {
        TPortaMensagem::Avisar(QStringLiteral("ACESSO RESTRITO!"));
        // The window is still in the middle of being shown, so the close waits for the next turn
        // of the event loop.
        QTimer::singleShot(0, this, [this] { Close(); });
        return;
    }
    FPastas->setFocus();
}

qint32 TfRel_VisualizadorDinamico::PastaAtual() const
{
    const QTreeWidgetItem *i = FPastas->currentItem();
    return i ? i->data(0, kPapelID).toInt() : 0;
}

bool TfRel_VisualizadorDinamico::MostrandoLixeira() const
{
    return PastaAtual() == kLixeira;
}

qint32 TfRel_VisualizadorDinamico::ItemAtual() const
{
    const QTableWidgetItem *i = FItens->item(FItens->currentRow(), 0);
    return i ? i->data(kPapelID).toInt() : 0;
}

// Rereads the folders and tries to restore the selection. Both IDs are taken before the clear,
// which drops the current folder and empties the table through the selection handler.
void TfRel_VisualizadorDinamico::Atualizar()
{
    const qint32 lPasta = PastaAtual();
    const qint32 lItem = ItemAtual();
    FPastas->clear();
    QHash<qint32, QTreeWidgetItem *> lNos;
    const QList<TPastaRelatorio> lPastas = FExplorador->Pastas();
    // Nodes are all created before any is attached, so a child may come before its parent in the
    // list.
    for (const TPastaRelatorio &p : lPastas) {
        auto *n = new QTreeWidgetItem({p.Descricao});
        n->setData(0, kPapelID, p.ID);
        lNos.insert(p.ID, n);
    }
    for (const TPastaRelatorio &p : lPastas) {
        // A folder that is its own parent, or whose parent is not in the list, goes to the top
        // level. For example, folder 5 with parent 9 becomes a root when there is no folder 9.
        QTreeWidgetItem *pai = p.ParentID != p.ID ? lNos.value(p.ParentID) : nullptr;
        if (pai)
            pai->addChild(lNos.value(p.ID));
        else
            FPastas->addTopLevelItem(lNos.value(p.ID));
    }
    auto *l = new QTreeWidgetItem({QStringLiteral("Lixeira")});
    l->setData(0, kPapelID, kLixeira);
    FPastas->addTopLevelItem(l);
    FPastas->expandAll();
    // With nothing selected before, as on the first call, the first folder is chosen. The table is
    // filled by this selection, so SelecionarItem has to come after it.
    SelecionarPasta(lPasta ? lPasta : (lPastas.isEmpty() ? 0 : lPastas.first().ID));
    SelecionarItem(lItem);
}

void TfRel_VisualizadorDinamico::SelecionarPasta(qint32 pPasta)
{
    for (QTreeWidgetItemIterator it(FPastas); *it; ++it)
        if ((*it)->data(0, kPapelID).toInt() == pPasta) {
            FPastas->setCurrentItem(*it);
            return;
        }
}

// Looks only among the rows of the folder being shown. If the report is not there, the current row
// stays as the selection handler left it.
void TfRel_VisualizadorDinamico::SelecionarItem(qint32 pItem)
{
    for (int r = 0; r < FItens->rowCount(); ++r)
        if (FItens->item(r, 0)->data(kPapelID).toInt() == pItem)
            FItens->setCurrentCell(r, 0);
}

void TfRel_VisualizadorDinamico::NovaPasta()
{
    const QString n = PedirNome()(this, QStringLiteral("Nova Pasta"), QString());
    if (n.isEmpty())
        return;
    // The bin cannot hold folders, so from there, as with nothing selected, the new folder is
    // created with parent 0.
    const qint32 lPai = MostrandoLixeira() ? 0 : PastaAtual();
    const qint32 lNova = FExplorador->NovaPasta(lPai, n);
    Atualizar();
    SelecionarPasta(lNova);
}

void TfRel_VisualizadorDinamico::RenomearPasta()
{
    const qint32 p = PastaAtual();
    if (p == 0 || MostrandoLixeira())
        return;
    const QString n = PedirNome()(this, QStringLiteral("Renomear Pasta"), FPastas->currentItem()->text(0));
    if (n.isEmpty())
        return;
    FExplorador->RenomearPasta(p, n);
    Atualizar();
}

void TfRel_VisualizadorDinamico::NovoRelatorio()
{
    // The bin counts as no folder here, so asking for a new report from it raises the same
    // validation error as having nothing selected.
    const qint32 p = MostrandoLixeira() ? 0 : PastaAtual();
    if (p == 0)
        throw TExceptionValidacao(QStringLiteral("É necessário gerar o relatório dentro de uma pasta!"));
    const QString n = PedirNome()(this, QStringLiteral("Novo Relatório"), QString());
    if (n.isEmpty())
        return;
    AbrirDesigner(0, p, n);
}

void TfRel_VisualizadorDinamico::Desenhar()
{
    if (const qint32 i = ItemAtual())
        AbrirDesigner(i, PastaAtual());
}

// Opens the designer and waits for it, then rebuilds the list. lDono owns the window, so it is
// also freed if loading the file or showing it throws. ItemID has to be read before the designer
// is destroyed; 0 means there is no saved report to select, and the selection restored by
// Atualizar stands.
void TfRel_VisualizadorDinamico::AbrirDesigner(qint32 pItem, qint32 pPasta, const QString &pNome,
                                               const QString &pArquivo)
{
    auto *d = new TfRel_DesignerDinamico(nullptr, FExplorador.get(), pItem, pPasta, pNome);
    std::unique_ptr<TfRel_DesignerDinamico> lDono(d);
    if (!pArquivo.isEmpty()) {
        // A layout file given by the caller is loaded once, into the new report.
        d->Relatorio().LoadFromFile(pArquivo);
        d->Redesenhar();
    }
    if (MostrarDesigner())
        MostrarDesigner()(d);
    else {
        d->SetWindowState(wsMaximized);
        d->ShowModal();
    }
    const qint32 lSalvo = d->ItemID();
    lDono.reset();
    Atualizar();
    if (lSalvo) {
        // The folder is asked from the store by the saved ID, because a designer opened from the
        // bin was not given the report's own folder.
        SelecionarPasta(FExplorador->Item(lSalvo).Pasta);
        SelecionarItem(lSalvo);
    }
}

void TfRel_VisualizadorDinamico::RenomearItem()
{
    const qint32 i = ItemAtual();
    if (!i)
        return;
    const QString n = PedirNome()(this, QStringLiteral("Renomear Relatório"), FItens->item(FItens->currentRow(), 0)->text());
    if (n.isEmpty())
        return;
    FExplorador->RenomearItem(i, n);
    Atualizar();
}

void TfRel_VisualizadorDinamico::Lixeira()
{
    const qint32 i = ItemAtual();
    if (!i)
        return;
    // The same command works both ways: in a folder it passes true and the report goes to the bin,
    // in the bin it passes false and the report comes back.
    FExplorador->Lixeira(i, !MostrandoLixeira());
    Atualizar();
}

void TfRel_VisualizadorDinamico::Visualizar()
{
    const qint32 i = ItemAtual();
    if (!i)
        return;
    // This designer serves only to run the preview and is destroyed as soon as Visualizar returns.
    TfRel_DesignerDinamico d(nullptr, FExplorador.get(), i);
    d.Visualizar();
}

bool TfRel_VisualizadorDinamico::Tecla(int pKey, Qt::KeyboardModifiers pShift)
{
    const bool lCtrl = pShift & Qt::ControlModifier;
    switch (pKey) {
    case Qt::Key_N:
        // Plain N is left unhandled, so that it still reaches the focused list.
        if (!lCtrl)
            return false;
        NovaPasta();
        return true;
    case Qt::Key_F2:
        if (lCtrl)
            RenomearPasta();
        else
            RenomearItem();
        return true;
    case Qt::Key_Insert: NovoRelatorio(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the tree only moves the focus to the reports; a second Enter, now on the table,
        // opens the designer.
        if (focusWidget() == FPastas) {
            FItens->setFocus();
            return true;
        }
        Desenhar();
        return true;
    case Qt::Key_Delete: Lixeira(); return true;
    case Qt::Key_F8: Visualizar(); return true;
    default: return false;
    }
}

// Checks the permission before building the window, so a refused request opens no connection. In
// the two designer modes the window is never shown: it lives on the stack just to supply the
// explorer to AbrirDesigner.
void TfRel_VisualizadorDinamico::Gerar(const TRel_VisualizadorDinamico::TPedidoGerador &pPedido)
{
    if (!Permitido()) {
        TPortaMensagem::Avisar(QStringLiteral("ACESSO RESTRITO!"));
        return;
    }
    using P = TRel_VisualizadorDinamico::TPedidoGerador;
    TfRel_VisualizadorDinamico w(nullptr, pPedido);
    switch (pPedido.Modo) {
    case P::Explorador:
        if (MostrarDesigner())  // tests: the explorer itself is driven, not shown
            return;
        w.SetWindowState(wsMaximized);
        w.ShowModal();
        return;
    case P::NovoNaPasta:
        w.AbrirDesigner(0, pPedido.FolderID, QString(), pPedido.FileName);
        return;
    case P::ExistenteNaPasta: {
        // The report is found by name inside the given folder, and 0 means no match.
        const qint32 i = w.Explorador().ItemPorNome(pPedido.FolderID, pPedido.Relatorio);
        if (i == 0)
            throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
        w.AbrirDesigner(i, pPedido.FolderID);
        return;
    }
    }
}
