/*
 * Screens that set the access rights to the system's modules for one user or for one profile, plus
 * the dialog that imports default rights. A shared base builds the pages and runs the common flow,
 * while the two derived screens supply the owner entity (Dono), its module rows (Modulos) and the
 * operations on them. The row chosen in the search grid decides which owner and modules are
 * loaded; CarregarArvore then fills the FArvore model under the current filters, and the model's
 * OnAlterada callback redraws the Qt tree. The state of the owner's dataset tells whether an edit
 * is in progress, and handlers check it before changing rights. Saving moves the tree into the
 * module rows first, then posts the owner and sends it to the database.
 */
#include "login/forms/ifCfg_Permissoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TBase.h"
#include "TDadosGerais.h"
#include "TAplicacaoGuardada.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "login/TCad_UsuarioPerfil.h"
#include "login/TCns_Usuario.h"
#include "login/uTOtr_CopiaPermissoes.h"
#include "login/uTOtr_JSONPermissoes.h"
#include "login/uT_PesquisasLogin.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

TfCfg_Permissoes *fCfg_Permissoes = nullptr;
TfCfg_PermissoesPerfil *fCfg_PermissoesPerfil = nullptr;

namespace {

const QString kReiniciar = QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!");

// The four icons: Permitido, Negado, Com Login do Administrador, Não se Aplica.
QIcon Icone(int pValor)
{
    // Slot 0 is only a filler, so a cell value indexes its colour directly: 2 (Negado) picks
    // QColor(207, 34, 46), the red one.
    static const QColor kCores[] = {QColor(), QColor(46, 160, 67), QColor(207, 34, 46), QColor(230, 140, 20),
                                    QColor(150, 150, 150)};
    // Redesenhar asks for four icons per tree node, so each value is painted once and shared from
    // then on.
    static QHash<int, QIcon> lCache;
    // A cell with value 0 has no right to show and gets an empty icon; the same test keeps the
    // index inside kCores.
    if (pValor < 1 || pValor > 4)
        return QIcon();
    if (!lCache.contains(pValor)) {
        QPixmap p(14, 14);
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setBrush(kCores[pValor]);
        g.setPen(Qt::NoPen);
        g.drawEllipse(1, 1, 12, 12);
        lCache.insert(pValor, QIcon(p));
    }
    return lCache.value(pValor);
}

// Indexed by cell value, like kCores. These values run one above the codes given to DefinirTodos:
// Permitido is 1 here and 0 there, Negado is 2 here and 1 there.
const char *const kLegenda[] = {"", "Permitido", "Negado", "Com Login do Administrador", "Não se Aplica"};

TButton *Botao(TComponent *pDono, QWidget *pPai, const char *pNome, const char *pCaption)
{
    auto *b = new TButton(pDono, pPai);
    b->SetName(QLatin1String(pNome));
    b->SetCaption(QString::fromUtf8(pCaption));
    // In a Qt dialog an auto-default button can be triggered by Enter pressed in an edit;
    // switching it off keeps Enter in the search fields from running a command.
    b->setAutoDefault(false);
    return b;
}

TEdit *Edit(TComponent *pDono, QWidget *pPai, const char *pNome)
{
    auto *e = new TEdit(pDono, pPai);
    e->SetName(QLatin1String(pNome));
    // Search text is typed in capitals. Ed_Filtro is created without this helper and keeps the
    // case as typed.
    e->SetCharCase(ecUpperCase);
    return e;
}

TLabel *Rotulo(TComponent *pDono, QWidget *pPai, const char *pNome)
{
    auto *l = new TLabel(pDono, pPai);
    l->SetName(QLatin1String(pNome));
    return l;
}

}  // namespace

// ---- import dialog -------------------------------------------------------------

TfOtr_ImportarPermissao::TfOtr_ImportarPermissao(TComponent *AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("fOtr_ImportarPermissao"));
    SetCaption(QStringLiteral("Importação de Permissoes Padrao - [ESC] para sair"));
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Selecione as permissões padrão que deseja importar para o usuário"), this));
    FJSOnPermissao = new TOtr_JSONPermissoes(this);
    DBGrd_Selecao = new TDBGrid(this, this);
    DBGrd_Selecao->SetName(QStringLiteral("DBGrd_Selecao"));
    DBGrd_Selecao->SetReadOnly(true);
    // Whole rows are selected and cells cannot be edited, so a click means choosing a profile and
    // nothing else.
    DBGrd_Selecao->SetOptions((DBGrd_Selecao->Options() | dgRowSelect) & ~dgEditing);
    DBGrd_Selecao->AddColumn(QStringLiteral("NOME"), QStringLiteral("Perfil"), 300);
    DBGrd_Selecao->SetDataSource(FJSOnPermissao->DataSource());
    l->addWidget(DBGrd_Selecao, 1);
    // The dialog keeps no selection of its own: a click is passed to FJSOnPermissao, which is also
    // the object that Importar runs on.
    connect(DBGrd_Selecao, &QAbstractItemView::clicked, this, [this] { FJSOnPermissao->AlternarSelecao(); });
    Btn_Importar = Botao(this, this, "Btn_Importar", "Importar");
    Btn_Importar->OnClick = [this](QObject *) { Btn_ImportarClick(); };
    l->addWidget(Btn_Importar, 0, Qt::AlignRight);
    // One instance of this dialog is built in Montar and shown again and again, so the selection
    // is cleared on closing; otherwise the previous choice would still be there next time.
    OnClose = [this](QObject *, TCloseAction &) { FJSOnPermissao->LimpaSelecao(); };
    resize(420, 360);
    // Called once, when the dialog is built. Btn_PermissoesPadraoClick reads the outcome later
    // through Erro() and Ignorados(), before it shows the dialog.
    FJSOnPermissao->ConectaJSON();
}

TfOtr_ImportarPermissao::~TfOtr_ImportarPermissao()
{
    // The data source comes from FJSOnPermissao, which is destroyed among this form's children;
    // the grid lets go of it first so that it is never left bound to a dead source.
    DBGrd_Selecao->SetDataSource(nullptr);
}

void TfOtr_ImportarPermissao::Btn_ImportarClick()
{
    // DataSetUsuario is the target of the import and must be set before the dialog is shown. An
    // error in Importar leaves before mrOk is set, so the caller reloads its tree only after a
    // completed import.
    FJSOnPermissao->Importar(DataSetUsuario);
    SetModalResult(mrOk);
}

// ---- the shared screen ---------------------------------------------------------

TfCfg_PermissoesBase::TfCfg_PermissoesBase(TComponent *AOwner, const QString &pNome, const QString &pCaption,
                                           const QString &pRotuloNome)
    : TForm(AOwner)
{
    // Virtual calls made in a base constructor do not reach the derived class, and its entities do
    // not exist yet. The handlers below therefore only capture this and call Dono, Modulos or
    // Operacoes later, when an event arrives; steps that need the finished screen belong in
    // Montar.
    SetName(pNome);
    SetCaption(pCaption);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    Pnl_Principal = new TPanel(this, this);
    Pnl_Principal->SetName(QStringLiteral("Pnl_Principal"));
    Pnl_Principal->SetBevelOuter(bvNone);
    lLayout->addWidget(Pnl_Principal);
    auto *lPainel = new QVBoxLayout(Pnl_Principal);
    auto *lComandos = new QHBoxLayout();
    Btn_Editar = Botao(this, Pnl_Principal, "Btn_Editar", "Editar [F3]");
    Btn_Gravar = Botao(this, Pnl_Principal, "Btn_Gravar", "Gravar [F10]");
    Btn_Cancelar = Botao(this, Pnl_Principal, "Btn_Cancelar", "Cancelar [F9]");
    for (TButton *b : {Btn_Editar, Btn_Gravar, Btn_Cancelar})
        lComandos->addWidget(b);
    lComandos->addStretch(1);
    lPainel->addLayout(lComandos);
    PgCtrl_Cadastro = new TPageControl(this, Pnl_Principal);
    PgCtrl_Cadastro->SetName(QStringLiteral("PgCtrl_Cadastro"));
    lPainel->addWidget(PgCtrl_Cadastro, 1);
    TabSht_Consulta = new TTabSheet(this);
    TabSht_Consulta->SetName(QStringLiteral("TabSht_Consulta"));
    TabSht_Consulta->SetCaption(QStringLiteral("Consulta"));
    TabSht_Consulta->SetPageControl(PgCtrl_Cadastro);
    TabSht_Principal = new TTabSheet(this);
    TabSht_Principal->SetName(QStringLiteral("TabSht_Principal"));
    TabSht_Principal->SetCaption(QStringLiteral("Principal"));
    TabSht_Principal->SetPageControl(PgCtrl_Cadastro);

    // The search page.
    auto *lConsulta = new QVBoxLayout(TabSht_Consulta);
    auto *lBusca = new QHBoxLayout();
    Ed_Codigo = Edit(this, TabSht_Consulta, "Ed_Codigo");
    // Printable characters (code 32 and up) that are not digits are replaced by a null character;
    // control codes pass. So 'A' (65) is dropped, '7' is kept and Backspace (8) still works.
    TPZ_Interface::SetKeyPress(Ed_Codigo, [](QObject *, QChar &Key) {
        if (!Key.isDigit() && Key.unicode() >= 32)
            Key = QChar();
    });
    // The name chosen here is read again in Montar to decide whether the grid shows DESCRICAO or
    // NOME, so the label text and both names have to change together.
    Ed_Nome = Edit(this, TabSht_Consulta, pRotuloNome == QLatin1String("Descrição") ? "Ed_Descricao" : "Ed_Nome");
    lBusca->addWidget(new QLabel(QStringLiteral("  Código"), TabSht_Consulta));
    lBusca->addWidget(Ed_Codigo);
    lBusca->addWidget(new QLabel(QStringLiteral("  ") + pRotuloNome, TabSht_Consulta));
    lBusca->addWidget(Ed_Nome, 1);
    BtBtn_Pesquisar = Botao(this, TabSht_Consulta, "BtBtn_Pesquisar", "Pesquisar");
    Btn_LimparPesquisa = Botao(this, TabSht_Consulta, "Btn_LimparPesquisa", "Limpar Pesquisa [F4]");
    lBusca->addWidget(BtBtn_Pesquisar);
    lBusca->addWidget(Btn_LimparPesquisa);
    lConsulta->addLayout(lBusca);
    Grd_Grade = new TDBGrid(this, TabSht_Consulta);
    Grd_Grade->SetName(QStringLiteral("Grd_Grade"));
    Grd_Grade->SetReadOnly(true);
    Grd_Grade->SetOptions((Grd_Grade->Options() | dgRowSelect | dgAlwaysShowSelection) & ~dgEditing);
    lConsulta->addWidget(Grd_Grade, 1);

    // The rights page: the owner's header, the filters and legend, the tree.
    FPrincipal = new QVBoxLayout(TabSht_Principal);
    FCabecalho = new QHBoxLayout();
    FPrincipal->addLayout(FCabecalho);
    auto *lFiltros = new QHBoxLayout();
    Ed_Filtro = new TEdit(this, TabSht_Principal);
    Ed_Filtro->SetName(QStringLiteral("Ed_Filtro"));
    CmbBox_Sistema = new TComboBox(this, TabSht_Principal);
    CmbBox_Sistema->SetName(QStringLiteral("CmbBox_Sistema"));
    for (int i = 0; i <= 64; ++i)
        CmbBox_Sistema->addItem(TCad_ModulosPermissao::NomeEdicao(i));
    CmbBox_Sistema->addItem(QStringLiteral("Todos"));
    CmbBox_Sistema->SetItemIndex(65);
    lFiltros->addWidget(new QLabel(QStringLiteral("Filtro"), TabSht_Principal));
    lFiltros->addWidget(Ed_Filtro, 1);
    lFiltros->addWidget(new QLabel(QStringLiteral("Sistema "), TabSht_Principal));
    lFiltros->addWidget(CmbBox_Sistema);
    FPrincipal->addLayout(lFiltros);
    auto *lLegenda = new QHBoxLayout();
    lLegenda->addWidget(new QLabel(QStringLiteral("Acesso"), TabSht_Principal));
    Btn_Permitido = Botao(this, TabSht_Principal, "Btn_Permitido", kLegenda[1]);
    Btn_Negado = Botao(this, TabSht_Principal, "Btn_Negado", kLegenda[2]);
    Btn_ApenasLogin = Botao(this, TabSht_Principal, "Btn_ApenasLogin", kLegenda[3]);
    // Starts at 1 because icons go by cell value: the three buttons get icons 1, 2 and 3, the same
    // ones drawn in the tree.
    int lValor = 1;
    for (TButton *b : {Btn_Permitido, Btn_Negado, Btn_ApenasLogin}) {
        b->setIcon(Icone(lValor++));
        b->setFlat(true);
        lLegenda->addWidget(b);
    }
    auto *lNaoSeAplica = new QLabel(QStringLiteral("- Não se Aplica"), TabSht_Principal);
    lNaoSeAplica->setObjectName(QStringLiteral("Lbl_NaoSeAplica"));
    lLegenda->addWidget(lNaoSeAplica);
    lLegenda->addStretch(1);
    MnBtn_CopiarDe = new QToolButton(TabSht_Principal);
    MnBtn_CopiarDe->setObjectName(QStringLiteral("MnBtn_CopiarDe"));
    MnBtn_CopiarDe->setText(QStringLiteral("Copiar De"));
    MnBtn_CopiarDe->setPopupMode(QToolButton::InstantPopup);
    FMenuCopiar = new QMenu(MnBtn_CopiarDe);
    MnItCopiaUsuario = FMenuCopiar->addAction(QStringLiteral("Usuário"));
    MnItCopiaUsuario->setObjectName(QStringLiteral("MnItCopiaUsuario"));
    MnItCopiaPerfil = FMenuCopiar->addAction(QStringLiteral("Perfil"));
    MnItCopiaPerfil->setObjectName(QStringLiteral("MnItCopiaPerfil"));
    MnBtn_CopiarDe->setMenu(FMenuCopiar);
    lLegenda->addWidget(MnBtn_CopiarDe);
    Btn_PermissoesPadrao = Botao(this, TabSht_Principal, "Btn_PermissoesPadrao", "Permissões Padrão");
    lLegenda->addWidget(Btn_PermissoesPadrao);
    FPrincipal->addLayout(lLegenda);
    auto *lDica = new QLabel(QStringLiteral("Duplo clique nos acessos acima para atribui-los à todas as permissões"),
                             TabSht_Principal);
    FPrincipal->addWidget(lDica);
    TrListPermissoes = new QTreeWidget(TabSht_Principal);
    TrListPermissoes->setObjectName(QStringLiteral("TrListPermissoes"));
    TrListPermissoes->setColumnCount(5);
    TrListPermissoes->setHeaderLabels({QStringLiteral("Módulos"), QStringLiteral("Acesso"), QStringLiteral("Novo"),
                                       QStringLiteral("Editar"), QStringLiteral("Excluir")});
    TrListPermissoes->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Only the module column takes up spare width; with Qt's default the last column, Excluir,
    // would stretch as well.
    TrListPermissoes->header()->setStretchLastSection(false);
    TrListPermissoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPrincipal->addWidget(TrListPermissoes, 1);
    connect(TrListPermissoes, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem *i, int c) { DispararEvento([&] { TrListPermissoesMouseDown(i, c); }); });

    // The tree follows the filter 400 ms after its last change.
    FTimer.setSingleShot(true);
    FTimer.setInterval(400);
    connect(&FTimer, &QTimer::timeout, this, [this] { DispararEvento([this] { CarregarArvore(); }); });
    // Starting a running timer begins its interval again, so a burst of changes gives one reload:
    // keys at 0, 150 and 300 ms load the tree once, at 700 ms.
    connect(Ed_Filtro, &QLineEdit::textChanged, this, [this] { FTimer.start(); });
    connect(CmbBox_Sistema, &QComboBox::currentIndexChanged, this, [this] { FTimer.start(); });
    // This callback is the only link from the model to the widget. FNos holds plain pointers to
    // the model's nodes, so a rebuilt model must be redrawn before the tree is clicked again.
    FArvore.OnAlterada = [this] { Redesenhar(); };

    BtBtn_Pesquisar->OnClick = [this](QObject *) { BtBtn_PesquisarClick(); };
    Btn_LimparPesquisa->OnClick = [this](QObject *) { Btn_LimparPesquisaClick(); };
    Btn_Editar->OnClick = [this](QObject *) { Btn_EditarClick(); };
    Btn_Gravar->OnClick = [this](QObject *) { Btn_GravarClick(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    Btn_Permitido->OnClick = [this](QObject *) { DefinirTodos(0); };
    Btn_Negado->OnClick = [this](QObject *) { DefinirTodos(1); };
    Btn_ApenasLogin->OnClick = [this](QObject *) { DefinirTodos(2); };
    Btn_PermissoesPadrao->OnClick = [this](QObject *) { Btn_PermissoesPadraoClick(); };
    connect(MnItCopiaUsuario, &QAction::triggered, this, [this] { DispararEvento([this] { MnItCopiaUsuarioClick(); }); });
    connect(MnItCopiaPerfil, &QAction::triggered, this, [this] { DispararEvento([this] { MnItCopiaPerfilClick(); }); });
    // F4 clears the search only while the search page is in front, and Key = 0 marks it as used.
    // Everything else goes to the common key handling together with the Edit, Save and Cancel
    // buttons.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F4 && PgCtrl_Cadastro->currentWidget() == TabSht_Consulta) {
            Btn_LimparPesquisaClick();
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
    };
    // The form refuses to close while the owner is being edited or inserted, and also while
    // Pnl_Principal is disabled, which the profile screen uses to cover the loading in its
    // Btn_EditarClick.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !DonoEmEdicao() && Pnl_Principal->isEnabled(); };
    // Opening the rights page loads the row selected in the grid. The load is skipped during an
    // edit, because it would replace the rows being changed.
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        DispararEvento([this] {
            if (PgCtrl_Cadastro->currentWidget() == TabSht_Principal && !DonoEmEdicao())
                MostrarDetalhe();
        });
    });
    // Switching the page is enough: the currentChanged handler above then loads the details.
    connect(Grd_Grade, &QAbstractItemView::doubleClicked, this, [this] { PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal); });
    resize(900, 600);
}

TfCfg_PermissoesBase::~TfCfg_PermissoesBase()
{
    // The pages go after this part: their removal must not call back into it.
    FTimer.stop();
    QObject::disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
    FArvore.OnAlterada = {};
}

void TfCfg_PermissoesBase::Montar(TDataSource *pLista)
{
    // Called by the derived constructors once their own controls exist, so SetupInterface finds
    // the complete form. It also creates the import dialog and leaves the screen in its browsing
    // state on the search page.
    Grd_Grade->AddColumn(QStringLiteral("ID"), QStringLiteral("Código"), 70);
    Grd_Grade->AddColumn(Ed_Nome->Name() == QLatin1String("Ed_Descricao") ? QStringLiteral("DESCRICAO") : QStringLiteral("NOME"),
                         Ed_Nome->Name() == QLatin1String("Ed_Descricao") ? QStringLiteral("Descrição") : QStringLiteral("Nome"), 300);
    Grd_Grade->SetDataSource(pLista);
    FImpPermissao = new TfOtr_ImportarPermissao(this);
    TPZ_Interface::SetupInterface(this);
    HabilitaForm(false);
}

bool TfCfg_PermissoesBase::ListaTemRegistro(TDataSet *pLista) const
{
    // A missing, closed or empty list counts as having no row. Callers test this before reading ID
    // from the current record.
    return pLista && pLista->Active() && !pLista->IsEmpty();
}

bool TfCfg_PermissoesBase::DonoEmEdicao() const
{
    // Without an owner or a dataset the state is taken as inactive, so the answer is "not
    // editing". An insert counts as an edit.
    const TDataSetState s = Dono() && Dono()->DtSet() ? Dono()->DtSet()->State() : dsInactive;
    return s == dsEdit || s == dsInsert;
}

// Shared frame of the copy commands: runs the given copy, rebuilds the tree from the changed rows
// and leaves the owner in edit, so the user can still save or cancel the result.
void TfCfg_PermissoesBase::CopiarPermissoes(const std::function<void()> &pCopiar)
{
    // A copy that fails leaves nothing half copied on screen: the edit is dropped.
    try {
        pCopiar();
    } catch (...) {
        // The copy may fail with or without an open edit, so the state is tested before
        // cancelling.
        if (DonoEmEdicao())
            Dono()->Cancelar();
        HabilitaForm(false);
        // Passed on after the screen has been put back, so the user still gets the original error.
        throw;
    }
    CarregarArvore();
    Dono()->Editar();
}

void TfCfg_PermissoesBase::HabilitaForm(bool pEdicao)
{
    // Changes only the controls, not the owner's dataset, so callers pair it with Editar, Gravar
    // or Cancelar themselves. While editing, the search page is locked so that the selected row
    // cannot change under the edit; leaving it goes back to that page. Ed_Filtro is not in the
    // list and can be used in both modes.
    FModoEdicao = pEdicao;
    PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(TabSht_Consulta), !pEdicao);
    Btn_Editar->setEnabled(!pEdicao);
    for (QWidget *w : std::initializer_list<QWidget *>{MnBtn_CopiarDe, Btn_PermissoesPadrao, Btn_Gravar, Btn_Cancelar,
                                                       CmbBox_Sistema})
        w->setEnabled(pEdicao);
    if (pEdicao) {
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal);
        Ed_Filtro->setFocus();
    } else {
        PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta);
        Ed_Codigo->setFocus();
    }
}

void TfCfg_PermissoesBase::CarregarArvore()
{
    // A reload that is still waiting is dropped, since this call already uses the current filter.
    // Nothing is drawn here: the redraw hangs on FArvore.OnAlterada.
    FTimer.stop();
    Operacoes()->CarregarTreeList(FArvore, Modulos(), Ed_Filtro->Text(), CmbBox_Sistema->ItemIndex());
}

void TfCfg_PermissoesBase::Redesenhar()
{
    // Clearing the widget deletes its items, which are the keys of FNos, so the map has to be
    // emptied with it.
    TrListPermissoes->clear();
    FNos.clear();
    // A std::function, because the lambda calls itself for the children. Each item is created
    // before its children, so they always have a parent to attach to; roots come in with a null
    // parent and go straight into the tree.
    std::function<void(TNoPermissao *, QTreeWidgetItem *)> lAdicionar = [&](TNoPermissao *n, QTreeWidgetItem *pPai) {
        auto *i = pPai ? new QTreeWidgetItem(pPai) : new QTreeWidgetItem(TrListPermissoes);
        i->setText(0, n->Caption);
        // Cell c belongs to tree column c: 1 Acesso, 2 Novo, 3 Editar, 4 Excluir. Column 0 is the
        // caption. A value of 0 leaves the cell without icon and hint.
        for (int c = 1; c <= 4; ++c) {
            i->setIcon(c, Icone(n->Celulas[c]));
            if (n->Celulas[c] > 0)
                i->setToolTip(c, QString::fromUtf8(kLegenda[n->Celulas[c]]));
        }
        FNos.insert(i, n);
        for (const auto &f : n->Filhos)
            lAdicionar(f.get(), i);
    };
    for (const auto &r : FArvore.Raizes())
        lAdicionar(r.get(), nullptr);
    // Comes after the items are in place, because expandAll acts only on those that exist.
    if (FArvore.Expandida)
        TrListPermissoes->expandAll();
}

void TfCfg_PermissoesBase::TrListPermissoesMouseDown(QTreeWidgetItem *pItem, int pColuna)
{
    // An item that is not in the map gives a null node and the click is ignored.
    TNoPermissao *n = FNos.value(pItem);
    if (!n)
        return;
    // The cells of every copy of the module change: the drawn items follow without a rebuild.
    const auto lAntes = FArvore.OnAlterada;
    // With the callback active, a change in the model could run Redesenhar in the middle of this
    // click, deleting the clicked item and refilling FNos while they are in use.
    FArvore.OnAlterada = {};
    // The owner's state is handed over instead of being tested here, so the operation itself
    // receives what it needs to tell an edit from mere viewing.
    Operacoes()->OnClickNextPermissao(FArvore, n, pColuna, Dono()->DtSet()->State(), Modulos());
    FArvore.OnAlterada = lAntes;
    // Copies are found by caption, so a module shown under two branches is refreshed in both. Its
    // four cells are all redrawn, not just the clicked column. The hint is emptied for 0, since
    // these items survive and would otherwise keep the old text.
    for (auto it = FNos.cbegin(); it != FNos.cend(); ++it)
        if (it.value()->Caption == n->Caption)
            for (int c = 1; c <= 4; ++c) {
                it.key()->setIcon(c, Icone(it.value()->Celulas[c]));
                it.key()->setToolTip(c, it.value()->Celulas[c] > 0 ? QString::fromUtf8(kLegenda[it.value()->Celulas[c]]) : QString());
            }
}

void TfCfg_PermissoesBase::Btn_LimparPesquisaClick()
{
    Ed_Codigo->clear();
    Ed_Nome->clear();
    // A grid without a source gives a null pointer and nothing is closed. Closing the list makes
    // ListaTemRegistro false, so editing and details do nothing until the next search.
    if (auto *d = dynamic_cast<TDataSet *>(Grd_Grade->DataSource() ? Grd_Grade->DataSource()->DataSet() : nullptr))
        d->Close();
    Ed_Codigo->setFocus();
}

void TfCfg_PermissoesBase::Btn_CancelarClick()
{
    // Answering no leaves the edit exactly as it was; only a yes drops the changes and returns to
    // the search page.
    if (!TPZ_Mensagem::Confirmacao(TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QStringLiteral("do Usuario"))))
        return;
    Dono()->Cancelar();
    HabilitaForm(false);
}

void TfCfg_PermissoesBase::Btn_PermissoesPadraoClick()
{
    if (!DonoEmEdicao())
        return;
    // A load error ends the command, while skipped items are only reported and the dialog still
    // opens with the remaining ones.
    if (!FImpPermissao->FJSOnPermissao->Erro().isEmpty()) {
        TPZ_Mensagem::Aviso(FImpPermissao->FJSOnPermissao->Erro());
        return;
    }
    if (!FImpPermissao->FJSOnPermissao->Ignorados().isEmpty())
        TPZ_Mensagem::Aviso(QStringLiteral("Itens das permissões padrão ignorados:\r")
                            + FImpPermissao->FJSOnPermissao->Ignorados().join(QLatin1Char('\r')));
    // The import works directly on the module rows of the current edit, so the tree is read again
    // only when the dialog ends with mrOk.
    FImpPermissao->DataSetUsuario = Modulos()->DtSet();
    if (FImpPermissao->ShowModal() == mrOk)
        CarregarArvore();
}

// ---- users ---------------------------------------------------------------------

TfCfg_Permissoes::TfCfg_Permissoes(TComponent *AOwner)
    : TfCfg_PermissoesBase(AOwner, QStringLiteral("fCfg_Permissoes"), QStringLiteral("Configuração de Permissões de Usuário"),
                           QStringLiteral("Nome"))
{
    FCns_Usuario = TBase::Create<TCns_Usuario>(static_cast<TComponent *>(this));
    FCad_Usuario = TBase::Create<TCad_Usuario>(static_cast<TComponent *>(this));
    // Created with the user entity as its owner. Btn_GravarClick relies on this tie: it fills
    // these rows but calls Gravar and SendToDB only on FCad_Usuario.
    FCad_UsuarioModulo = TBase::Create<TCad_UsuarioModulo>(FCad_Usuario);
    FOtr_Permissoes = new TOtr_Permissoes(this);
    DBCmbBox_Tipo = new TComboBox(this, TabSht_Principal);
    DBCmbBox_Tipo->SetName(QStringLiteral("DBCmbBox_Tipo"));
    // The item index is stored as TIPO and read back from it, so the order matters: index 1 is the
    // administrator that DefinirTodos and MnItCopiaPerfilClick test for.
    DBCmbBox_Tipo->addItems({TCad_Usuario::TextoTipo(0), TCad_Usuario::TextoTipo(1)});
    DBEd_Nome = Rotulo(this, TabSht_Principal, "DBEd_Nome");
    DBLbl_Funcionario = Rotulo(this, TabSht_Principal, "DBLbl_Funcionario");
    DBLbl_Perfil = Rotulo(this, TabSht_Principal, "DBLbl_Perfil");
    Btn_TrocarPerfil = Botao(this, TabSht_Principal, "Btn_TrocarPerfil", "Trocar de Perfil");
    for (auto [lRotulo, w] : {std::pair<const char *, QWidget *>{"Tipo", DBCmbBox_Tipo}, {"Usuário", DBEd_Nome},
                              {"Funcionário", DBLbl_Funcionario}, {"Perfil", DBLbl_Perfil}}) {
        FCabecalho->addWidget(new QLabel(QString::fromUtf8(lRotulo), TabSht_Principal));
        FCabecalho->addWidget(w);
    }
    FCabecalho->addWidget(Btn_TrocarPerfil);
    FCabecalho->addStretch(1);
    // The activated signal comes only from a choice made by the user, not from SetItemIndex.
    // MostrarCabecalho can therefore set the type on loading without rewriting the rights.
    connect(DBCmbBox_Tipo, &QComboBox::activated, this, [this] { DispararEvento([this] { DBCmbBox_TipoChange(); }); });
    Btn_TrocarPerfil->OnClick = [this](QObject *) { Btn_TrocarPerfilClick(); };
    Montar(FCns_Usuario->DataSource());
    fCfg_Permissoes = this;
}

TfCfg_Permissoes::~TfCfg_Permissoes()
{
    // The base destructor disconnects too, but by then the overrides of this class are gone, and
    // the page handler calls MostrarDetalhe. The grid is also released before its list is
    // destroyed.
    QObject::disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
    Grd_Grade->SetDataSource(nullptr);
    if (fCfg_Permissoes == this)
        fCfg_Permissoes = nullptr;
}

TBaseSistema *TfCfg_Permissoes::Dono() const
{
    return FCad_Usuario;
}

TCad_ModulosPermissao *TfCfg_Permissoes::Modulos() const
{
    return FCad_UsuarioModulo;
}

void TfCfg_Permissoes::BtBtn_PesquisarClick()
{
    // A blank field assigns nothing to the query, so only the filled ones are passed on as
    // criteria.
    if (!Ed_Codigo->Text().trimmed().isEmpty())
        FCns_Usuario->ID = Ed_Codigo->Text().trimmed().toInt();
    if (!Ed_Nome->Text().trimmed().isEmpty())
        FCns_Usuario->Nome = Ed_Nome->Text().trimmed();
    FCns_Usuario->Status = 0;
    FCns_Usuario->Abrir();
    Ed_Filtro->clear();
}

void TfCfg_Permissoes::MostrarCabecalho()
{
    DBCmbBox_Tipo->SetItemIndex(FCad_Usuario->Campo(QStringLiteral("TIPO"))->AsInteger());
    DBEd_Nome->setText(FCad_Usuario->Campo(QStringLiteral("NOME"))->AsString());
    DBLbl_Funcionario->setText(FCad_Usuario->Campo(QStringLiteral("LKP_FUNCIONARIO"))->AsString());
    DBLbl_Perfil->setText(FCad_Usuario->Campo(QStringLiteral("LKP_PERFIL"))->AsString());
    // Has to follow the combo. It is set here before the tree is loaded and again when the user
    // changes the type.
    FOtr_Permissoes->UsuarioTipo = DBCmbBox_Tipo->ItemIndex();
}

void TfCfg_Permissoes::MostrarDetalhe()
{
    if (!ListaTemRegistro(FCns_Usuario->DtSet()))
        return;
    // The same user ID loads both the user and the module rows. The header comes before the tree
    // because it also sets UsuarioTipo.
    const qint32 lId = FCns_Usuario->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FCad_Usuario->LoadFromDB({Variant(lId)});
    FCad_UsuarioModulo->LoadFromDB({Variant(lId)});
    MostrarCabecalho();
    CarregarArvore();
}

void TfCfg_Permissoes::Btn_EditarClick()
{
    TAbsMemDataSet *l = FCns_Usuario->DtSet();
    if (!ListaTemRegistro(l))
        return;
    // Rights of a user tied to a profile come from that profile, so editing is refused here,
    // before anything is updated or loaded.
    if (!l->FieldByName(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Este usuario esta vinculado a um perfil, por favor altere pelo menu de perfil."));
    const qint32 lId = l->FieldByName(QStringLiteral("ID"))->AsInteger();
    // Runs before the loads so that they read the module rows as this step leaves them.
    TOtr_AtualizaUsuarioModulos().Execute(lId);
    HabilitaForm(true);
    FCad_Usuario->LoadFromDB({Variant(lId)});
    FCad_UsuarioModulo->LoadFromDB({Variant(lId)});
    MostrarCabecalho();
    CarregarArvore();
    // Editing starts only when both loads are finished and the tree stands, so no load falls on a
    // dataset already in edit.
    FCad_Usuario->Editar();
    DBCmbBox_Tipo->setEnabled(true);
}

void TfCfg_Permissoes::DBCmbBox_TipoChange()
{
    if (!DonoEmEdicao())
        return;
    // The new type goes to the field and to UsuarioTipo first; then the rights of the module rows
    // are set again for that type and the tree is reloaded to show them. Individual choices made
    // before the change do not survive it.
    FCad_Usuario->Campo(QStringLiteral("TIPO"))->SetAsInteger(DBCmbBox_Tipo->ItemIndex());
    FOtr_Permissoes->UsuarioTipo = DBCmbBox_Tipo->ItemIndex();
    TOtr_Permissoes::SetAllPermissoes(DBCmbBox_Tipo->ItemIndex(), FCad_UsuarioModulo);
    CarregarArvore();
}

void TfCfg_Permissoes::DefinirTodos(int pPermissao)
{
    // Needs an open edit and a user without a profile, since a profile's rights are changed on the
    // profile screen.
    if (!DonoEmEdicao() || !FCad_Usuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull())
        return;
    // An administrator passes every check: only "Permitido" means anything for one.
    if (pPermissao != 0 && DBCmbBox_Tipo->ItemIndex() == 1)
        return;
    FOtr_Permissoes->SetPermissaoTreeList(FArvore, pPermissao, FCad_UsuarioModulo);
}

void TfCfg_Permissoes::Btn_GravarClick()
{
    CmbBox_Sistema->blockSignals(true);
    CmbBox_Sistema->SetItemIndex(65);
    CmbBox_Sistema->blockSignals(false);
    Ed_Filtro->blockSignals(true);
    Ed_Filtro->clear();
    Ed_Filtro->blockSignals(false);
    // The order matters: the tree goes into the module rows, then the user is posted, then sent to
    // the database. An error on the way skips HabilitaForm(false), and the screen stays in edit
    // mode.
    FOtr_Permissoes->GravarTreeList(FArvore, FCad_UsuarioModulo);
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    HabilitaForm(false);
    // The silent reset above left the tree as it was filtered; the timer now loads it again with
    // the filters cleared.
    FTimer.start();
    TPZ_Mensagem::Aviso(kReiniciar);
}

void TfCfg_Permissoes::Btn_TrocarPerfilClick()
{
    // Unlike the rights commands, this one does not need the edit mode, only a loaded user; it
    // opens an edit itself when none is active.
    if (!FCad_Usuario->DtSet()->Active() || FCad_Usuario->DtSet()->IsEmpty())
        return;
    if (FCad_Usuario->Campo(QStringLiteral("FK_FUNCIONARIO"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("Campo Funcionario não pode estar em branco!"));
    if (!DonoEmEdicao())
        FCad_Usuario->Editar();
    const qint32 lPerfil = TPesquisasLogin::Abrir(TPesquisasLogin::PerfilUsuario());
    // The lookup gives 0 when no profile was chosen.
    if (lPerfil == 0) {
        FCad_Usuario->Cancelar();
        return;
    }
    FCad_Usuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->SetAsInteger(lPerfil);
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    // Saving the user applies the rights of the new profile, so the module rows in memory are out
    // of date and are read again before the tree is built.
    FCad_UsuarioModulo->LoadFromDB({Variant(FCad_Usuario->Campo(QStringLiteral("ID"))->AsInteger())});
    MostrarCabecalho();
    CarregarArvore();
}

void TfCfg_Permissoes::MnItCopiaUsuarioClick()
{
    const qint32 lId = FCad_Usuario->Campo(QStringLiteral("ID"))->AsInteger();
    // The user being edited is left out as a source: for ID 12 the condition reads "STATUS = 0 and
    // ID <> 12".
    const qint32 lOrigem = TPesquisasLogin::Abrir(TPesquisasLogin::Usuario(),
                                                  QStringLiteral("STATUS = 0 and ID <> %1").arg(lId));
    if (lOrigem == 0)
        return;
    TOtr_CopiaPermissoes c;
    c.FUsuarioID = lId;
    c.FCad_UsuarioAtual = FCad_Usuario;
    c.FCad_ModuloAtual = FCad_UsuarioModulo;
    c.FUsuarioIDSelecionado = lOrigem;
    // Capturing c by reference is fine because CopiarPermissoes runs the function before it
    // returns. The header is refreshed inside it, as the copy also works on the user entity.
    CopiarPermissoes([&] {
        c.Executar();
        MostrarCabecalho();
    });
}

void TfCfg_Permissoes::MnItCopiaPerfilClick()
{
    // Refused before the lookup opens, so an administrator's edit stays untouched.
    if (DBCmbBox_Tipo->ItemIndex() == 1)
        throw TExceptionValidacao(QStringLiteral("Não é possivel copiar permissões de perfil para um usuário Administrador!"));
    const qint32 lOrigem = TPesquisasLogin::Abrir(TPesquisasLogin::PerfilUsuario());
    if (lOrigem == 0)
        return;
    TOtr_CopiaPermissoes c;
    c.FUsuarioID = FCad_Usuario->Campo(QStringLiteral("ID"))->AsInteger();
    c.FCad_UsuarioAtual = FCad_Usuario;
    c.FCad_ModuloAtual = FCad_UsuarioModulo;
    // The source is given as a profile here and as a user in MnItCopiaUsuarioClick; the field
    // filled has to fit the Executar variant called below.
    c.FPerfilIDSelecionado = lOrigem;
    CopiarPermissoes([&] {
        c.ExecutarPerfilToUsuario();
    });
}

// ---- profiles ------------------------------------------------------------------

TfCfg_PermissoesPerfil::TfCfg_PermissoesPerfil(TComponent *AOwner)
    : TfCfg_PermissoesBase(AOwner, QStringLiteral("fCfg_PermissoesPerfil"),
                           QStringLiteral("Configuração de Permissões do Perfil de Usuário"), QStringLiteral("Descrição"))
{
    // These two user entities are not what this screen edits: they serve the users page and the
    // rewriting of the profile's users after a save. Dono and Modulos return the profile entities
    // below.
    FCns_Usuario = TBase::Create<TCns_Usuario>(static_cast<TComponent *>(this));
    FCad_Usuario = TBase::Create<TCad_Usuario>(static_cast<TComponent *>(this));
    FCns_UsuarioPerfil = TBase::Create<TCns_UsuarioPerfil>(static_cast<TComponent *>(this));
    FCad_UsuarioPerfil = TBase::Create<TCad_UsuarioPerfil>(static_cast<TComponent *>(this));
    FCad_UsuarioPerfilModulos = TBase::Create<TCad_UsuarioPerfilModulos>(FCad_UsuarioPerfil);
    FOtr_Permissoes = new TOtr_PermissoesPerfil(this);
    DBLbl_PERFIL = Rotulo(this, TabSht_Principal, "DBLbl_PERFIL");
    FCabecalho->addWidget(new QLabel(QStringLiteral("Perfil"), TabSht_Principal));
    FCabecalho->addWidget(DBLbl_PERFIL);
    FCabecalho->addStretch(1);
    TabSht_Usuarios = new TTabSheet(this);
    TabSht_Usuarios->SetName(QStringLiteral("TabSht_Usuarios"));
    TabSht_Usuarios->SetCaption(QStringLiteral("Usuários"));
    TabSht_Usuarios->SetPageControl(PgCtrl_Cadastro);
    auto *l = new QVBoxLayout(TabSht_Usuarios);
    auto *b = new QHBoxLayout();
    Btn_AdicionarUsuario = Botao(this, TabSht_Usuarios, "Btn_AdicionarUsuario", "Adicionar Usuário");
    Btn_RemoverUsuario = Botao(this, TabSht_Usuarios, "Btn_RemoverUsuario", "Remover Usuário");
    b->addWidget(Btn_AdicionarUsuario);
    b->addWidget(Btn_RemoverUsuario);
    b->addStretch(1);
    l->addLayout(b);
    Grd_Usuario = new TDBGrid(this, TabSht_Usuarios);
    Grd_Usuario->SetName(QStringLiteral("Grd_Usuario"));
    Grd_Usuario->SetReadOnly(true);
    Grd_Usuario->SetOptions((Grd_Usuario->Options() | dgRowSelect) & ~dgEditing);
    Grd_Usuario->AddColumn(QStringLiteral("ID"), QStringLiteral("ID"), 70);
    Grd_Usuario->AddColumn(QStringLiteral("NOME"), QStringLiteral("Usuário"), 300);
    Grd_Usuario->SetDataSource(FCns_Usuario->DataSource());
    l->addWidget(Grd_Usuario, 1);
    Btn_AdicionarUsuario->OnClick = [this](QObject *) { Btn_AdicionarUsuarioClick(); };
    Btn_RemoverUsuario->OnClick = [this](QObject *) { Btn_RemoverUsuarioClick(); };
    // A second handler on the same signal; the base class one takes care of the rights page. The
    // list is opened again at each visit, so it follows the profile selected in the grid.
    connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        if (PgCtrl_Cadastro->currentWidget() == TabSht_Usuarios)
            DispararEvento([this] { AbrirUsuarios(); });
    });
    Montar(FCns_UsuarioPerfil->DataSource());
    fCfg_PermissoesPerfil = this;
}

TfCfg_PermissoesPerfil::~TfCfg_PermissoesPerfil()
{
    // Done here as well as in the base because the handlers reach overrides of this class. Both
    // grids let go of their lists before those are destroyed.
    QObject::disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
    Grd_Grade->SetDataSource(nullptr);
    Grd_Usuario->SetDataSource(nullptr);
    if (fCfg_PermissoesPerfil == this)
        fCfg_PermissoesPerfil = nullptr;
}

TBaseSistema *TfCfg_PermissoesPerfil::Dono() const
{
    return FCad_UsuarioPerfil;
}

TCad_ModulosPermissao *TfCfg_PermissoesPerfil::Modulos() const
{
    return FCad_UsuarioPerfilModulos;
}

void TfCfg_PermissoesPerfil::BtBtn_PesquisarClick()
{
    if (!Ed_Codigo->Text().isEmpty())
        FCns_UsuarioPerfil->ID = Ed_Codigo->Text().toInt();
    if (!Ed_Nome->Text().isEmpty())
        FCns_UsuarioPerfil->Descricao = Ed_Nome->Text();
    FCns_UsuarioPerfil->Abrir();
    Ed_Filtro->clear();
}

void TfCfg_PermissoesPerfil::MostrarDetalhe()
{
    if (!ListaTemRegistro(FCns_UsuarioPerfil->DtSet()))
        return;
    const qint32 lId = FCns_UsuarioPerfil->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FCad_UsuarioPerfil->LoadFromDB({Variant(lId)});
    FCad_UsuarioPerfilModulos->LoadFromDB({Variant(lId)});
    DBLbl_PERFIL->setText(FCad_UsuarioPerfil->Campo(QStringLiteral("DESCRICAO"))->AsString());
    CarregarArvore();
}

void TfCfg_PermissoesPerfil::AbrirUsuarios()
{
    if (!ListaTemRegistro(FCns_UsuarioPerfil->DtSet()))
        return;
    // The users page lists the members of the profile selected in the grid. AtualizaUsuarios uses
    // the same query, so this criterion is set before each opening.
    FCns_Usuario->PerfilID = FCns_UsuarioPerfil->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FCns_Usuario->Abrir();
}

void TfCfg_PermissoesPerfil::Btn_EditarClick()
{
    if (!ListaTemRegistro(FCns_UsuarioPerfil->DtSet()))
        return;
    // Blocks input while the rows are updated and loaded, and also keeps the form from closing,
    // because OnCloseQuery tests this panel. Both ways out enable it again.
    Pnl_Principal->setEnabled(false);
    try {
        const qint32 lId = FCns_UsuarioPerfil->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        TOtr_AtualizaPerfilModulos().Execute(lId);
        HabilitaForm(true);
        FCad_UsuarioPerfil->LoadFromDB({Variant(lId)});
        FCad_UsuarioPerfilModulos->LoadFromDB({Variant(lId)});
        DBLbl_PERFIL->setText(FCad_UsuarioPerfil->Campo(QStringLiteral("DESCRICAO"))->AsString());
        CarregarArvore();
        FCad_UsuarioPerfil->Editar();
    } catch (...) {
        Pnl_Principal->setEnabled(true);
        throw;
    }
    Pnl_Principal->setEnabled(true);
    // HabilitaForm already asked for this focus, but Qt ignores setFocus on a widget whose parent
    // is disabled, so it is repeated now.
    Ed_Filtro->setFocus();
}

void TfCfg_PermissoesPerfil::DefinirTodos(int pPermissao)
{
    if (DonoEmEdicao())
        FOtr_Permissoes->SetPermissaoTreeList(FArvore, pPermissao, FCad_UsuarioPerfilModulos);
}

void TfCfg_PermissoesPerfil::Btn_GravarClick()
{
    // Read before saving because both the normal path and the error path need it to find the
    // profile's users.
    const qint32 lId = FCad_UsuarioPerfil->Campo(QStringLiteral("ID"))->AsInteger();
    try {
        CmbBox_Sistema->blockSignals(true);
        CmbBox_Sistema->SetItemIndex(65);
        CmbBox_Sistema->blockSignals(false);
        Ed_Filtro->blockSignals(true);
        Ed_Filtro->clear();
        Ed_Filtro->blockSignals(false);
        FOtr_Permissoes->GravarTreeList(FArvore, FCad_UsuarioPerfilModulos);
        FCad_UsuarioPerfil->Gravar();
        FCad_UsuarioPerfil->SendToDB();
        HabilitaForm(false);
    } catch (...) {
        // The profile's users are rewritten after a failed save too, and only then is the error
        // passed on.
        AtualizaUsuarios(lId);
        throw;
    }
    // Comes after SendToDB, so that the users are saved against the rights just stored in the
    // profile.
    AtualizaUsuarios(lId);
    FTimer.start();
    TPZ_Mensagem::Aviso(kReiniciar);
}

void TfCfg_PermissoesPerfil::AtualizaUsuarios(qint32 pPerfil)
{
    FCns_Usuario->PerfilID = pPerfil;
    FCns_Usuario->Abrir();
    TAbsMemDataSet *l = FCns_Usuario->DtSet();
    // The IDs are gathered first and the users saved afterwards, so no save takes place while the
    // list's cursor is moving. Users 3, 8 and 15 give three separate saves; a profile without
    // users gives none.
    QList<qint32> lIds;
    for (l->First(); !l->Eof(); l->Next())
        lIds << l->FieldByName(QStringLiteral("ID"))->AsInteger();
    for (qint32 lId : lIds) {
        FCad_Usuario->LoadFromDB({Variant(lId)});
        // Written again as it is: the save applies the profile's rights to the user.
        FCad_Usuario->Editar();
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
    }
}

void TfCfg_PermissoesPerfil::Btn_AdicionarUsuarioClick()
{
    if (!ListaTemRegistro(FCns_UsuarioPerfil->DtSet()))
        return;
    // Administrators (TIPO 1) are not offered, in line with the refusal to copy a profile's rights
    // to one. If nothing is chosen, nothing is saved and the list is simply opened again.
    const qint32 lUsuario = TPesquisasLogin::Abrir(TPesquisasLogin::Usuario(), QStringLiteral("STATUS = 0 and TIPO <> 1"));
    if (lUsuario != 0) {
        FCad_Usuario->LoadFromDB({Variant(lUsuario)});
        FCad_Usuario->Editar();
        // Only the link is set here. The rights follow from the save itself, as in
        // AtualizaUsuarios.
        FCad_Usuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))
            ->SetAsInteger(FCns_UsuarioPerfil->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger());
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
    }
    AbrirUsuarios();
}

void TfCfg_PermissoesPerfil::Btn_RemoverUsuarioClick()
{
    // Tests the list of users, not that of profiles: the row to remove is the one selected on the
    // users page.
    if (!ListaTemRegistro(FCns_Usuario->DtSet()))
        return;
    TAbsMemDataSet *l = FCns_Usuario->DtSet();
    const qint32 lId = l->FieldByName(QStringLiteral("ID"))->AsInteger();
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Confirmar a remoção do usuário: %1 - %2")
                                       .arg(lId)
                                       .arg(l->FieldByName(QStringLiteral("NOME"))->AsString())))
        return;
    FCad_Usuario->LoadFromDB({Variant(lId)});
    FCad_Usuario->Editar();
    // The link is cleared to null rather than set to 0, because the user screen tests IsNull: with
    // a 0 the user would still count as tied to a profile and could not be edited there.
    FCad_Usuario->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->Clear();
    FCad_Usuario->Gravar();
    FCad_Usuario->SendToDB();
    AbrirUsuarios();
}

void TfCfg_PermissoesPerfil::MnItCopiaPerfilClick()
{
    const qint32 lId = FCad_UsuarioPerfil->Campo(QStringLiteral("ID"))->AsInteger();
    // A profile cannot be copied onto itself: for profile 5 the lookup condition is "ID <> 5".
    const qint32 lOrigem = TPesquisasLogin::Abrir(TPesquisasLogin::PerfilUsuario(), QStringLiteral("ID <> %1").arg(lId));
    if (lOrigem == 0)
        return;
    TOtr_CopiaPermissoesPerfil c;
    c.FPerfilID = lId;
    c.FCad_PerfilAtual = FCad_UsuarioPerfil;
    c.FCad_ModuloPerfilAtual = FCad_UsuarioPerfilModulos;
    c.FPerfilIDSelecionado = lOrigem;
    CopiarPermissoes([&] {
        c.Executar();
    });
}

void TfCfg_PermissoesPerfil::MnItCopiaUsuarioClick()
{
    // No ID is excluded here, since a user's ID and a profile's ID count different things and an
    // equal number means nothing.
    const qint32 lOrigem = TPesquisasLogin::Abrir(TPesquisasLogin::Usuario(), QStringLiteral("STATUS = 0"));
    if (lOrigem == 0)
        return;
    TOtr_CopiaPermissoesPerfil c;
    c.FPerfilID = FCad_UsuarioPerfil->Campo(QStringLiteral("ID"))->AsInteger();
    c.FCad_PerfilAtual = FCad_UsuarioPerfil;
    c.FCad_ModuloPerfilAtual = FCad_UsuarioPerfilModulos;
    // Filling the user field instead of FPerfilIDSelecionado matches the call to
    // ExecutarUsuarioToPerfil below.
    c.FUsuarioIDSelecionado = lOrigem;
    CopiarPermissoes([&] {
        c.ExecutarUsuarioToPerfil();
    });
}
