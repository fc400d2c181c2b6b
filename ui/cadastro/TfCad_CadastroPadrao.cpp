/*
 * Runs a registration screen over two data sets: the search behind the grid and the entity holding
 * the record being edited. The constructor makes only the fixed controls; Vincular, run once after
 * Entidades has handed in both data sets, builds and binds the rows of the description. The ID of
 * the search's current row links the two, and CarregarRegistro loads the entity from it. Commands
 * change the entity's state first and then call HabilitaForm, which moves buttons, tabs and focus
 * to the matching mode. A save that fails puts the entity back into edit, so the screen stays as
 * the operator left it.
 */
#include "ui/cadastro/TfCad_CadastroPadrao.h"

#include <QApplication>
#include <QBoxLayout>

#include "DBCtrls.h"

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"
#include "TExceptionBancoDados.h"
#include "TPortaMensagem.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

namespace {

// Only a null pointer takes the default; an empty text in the description is used as it is.
QString NomeOu(const TControleBase &pBase, const char *pPadrao)
{
    return QString::fromUtf8(pBase.Nome ? pBase.Nome : pPadrao);
}

QString CaptionOu(const TControleBase &pBase, const char *pPadrao)
{
    return QString::fromUtf8(pBase.Caption ? pBase.Caption : pPadrao);
}

}  // namespace

// The description is kept by reference, so it must outlive the screen. The rows cannot be bound
// yet: the derived class creates the entity and the search after this constructor returns.
TfCad_CadastroPadrao::TfCad_CadastroPadrao(TComponent *AOwner, const TDescricaoTela &pDescricao)
    : TForm(AOwner), FDescricao(pDescricao), FConstrutor(this, pDescricao.Controles)
{
    SetName(pDescricao.NomeForm);
    SetCaption(pDescricao.Caption);
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { TeclaPressionada(Sender, Key, Shift); };
    // The test reads the entity's state, not FModoEdicao, so a row still in insert or edit holds
    // the form open.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao(); };
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(6, 6, 6, 6);
    MontarComandos();
    MontarPaginas();
    lLayout->addWidget(Pn_Comandos);
    lLayout->addWidget(PgCtrl_Cadastro, 1);
    resize(720, 480);
}

// pAcao is called through this, so a virtual command such as Gravar runs the override of the
// derived screen when its button is clicked.
TButton *TfCad_CadastroPadrao::BotaoBase(QWidget *pPai, const TControleBase &pBase, const char *pNome,
                                         const char *pCaption, void (TfCad_CadastroPadrao::*pAcao)())
{
    auto *b = new TButton(this, pPai);
    b->SetName(NomeOu(pBase, pNome));
    b->SetCaption(CaptionOu(pBase, pCaption));
    // In a dialog Qt lets Enter press an auto-default button; Enter in a field must not start a
    // command.
    b->setAutoDefault(false);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->Caption()) + 24);
    b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    return b;
}

void TfCad_CadastroPadrao::MontarComandos()
{
    const TControlesBase &b = FDescricao.Base;
    Pn_Comandos = new TPanel(this);
    Pn_Comandos->SetName(QStringLiteral("Pn_Comandos"));
    Pn_Comandos->SetBevelOuter(bvNone);
    auto *l = new QHBoxLayout(Pn_Comandos);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Btn_Novo = BotaoBase(Pn_Comandos, b.Novo, "Btn_Novo", "Novo [F2]", &TfCad_CadastroPadrao::Novo));
    l->addWidget(Btn_Editar =
                     BotaoBase(Pn_Comandos, b.Editar, "Btn_Editar", "Editar [F3]", &TfCad_CadastroPadrao::Editar));
    // Without ComExcluir the pointer stays null, so code that walks the buttons has to test it, as
    // HabilitaForm does.
    if (FDescricao.ComExcluir)
        l->addWidget(Btn_Excluir =
                         BotaoBase(Pn_Comandos, b.Excluir, "Btn_Excluir", "Excluir", &TfCad_CadastroPadrao::Excluir));
    l->addWidget(Btn_Gravar =
                     BotaoBase(Pn_Comandos, b.Gravar, "Btn_Gravar", "Gravar [F10]", &TfCad_CadastroPadrao::Gravar));
    l->addWidget(Btn_Cancelar = BotaoBase(Pn_Comandos, b.Cancelar, "Btn_Cancelar", "Cancelar [F9]",
                                          &TfCad_CadastroPadrao::Cancelar));
    l->addStretch(1);
}

TfCad_CadastroPadrao::~TfCad_CadastroPadrao()
{
    // The base form frees the pages after this part is gone; their removal must
    // not call back into it.
    if (PgCtrl_Cadastro)
        QObject::disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
}

void TfCad_CadastroPadrao::MontarPaginas()
{
    const TControlesBase &b = FDescricao.Base;
    PgCtrl_Cadastro = new TPageControl(this);
    PgCtrl_Cadastro->SetName(QStringLiteral("PgCtrl_Cadastro"));
    // Each tuple carries the address of the member to fill. The search page is added first, which
    // makes it the page shown at the start.
    for (auto [lFolha, lBase, lNome, lCaption] :
         {std::tuple{&TabSht_Consulta, &b.PaginaConsulta, "TabSht_Consulta", "Consulta"},
          std::tuple{&TabSht_Principal, &b.PaginaPrincipal, "TabSht_Principal", "Principal"}}) {
        *lFolha = new TTabSheet(this);
        (*lFolha)->SetName(NomeOu(*lBase, lNome));
        (*lFolha)->SetCaption(CaptionOu(*lBase, lCaption));
        (*lFolha)->SetPageControl(PgCtrl_Cadastro);
    }
    Ed_Consulta = new TEdit(this, TabSht_Consulta);
    Ed_Consulta->SetName(NomeOu(b.Consulta, "Ed_Consulta"));
    Ed_Consulta->SetCharCase(ecUpperCase);
    Ed_Consulta->setMinimumWidth(Ed_Consulta->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 25);
    TPZ_Interface::SetKeyPress(Ed_Consulta, [](QObject *, QChar &Key) { Key = Key.toUpper(); });
    BtBtn_Pesquisar = BotaoBase(TabSht_Consulta, b.Pesquisar, "BtBtn_Pesquisar", "Pesquisar",
                                &TfCad_CadastroPadrao::Pesquisar);
    Btn_LimparPesquisa = BotaoBase(TabSht_Consulta, b.LimparPesquisa, "Btn_LimparPesquisa", "Limpar Pesquisa [F4]",
                                   &TfCad_CadastroPadrao::LimparPesquisa);
    Grade = new TDBGrid(this, TabSht_Consulta);
    Grade->SetName(FDescricao.NomeGrade);
    Grade->SetReadOnly(true);
    // Whole rows are selected and stay marked while the focus is in the search box, since the
    // current row is the one Editar and Excluir work on.
    Grade->SetOptions((Grade->Options() | dgRowSelect | dgAlwaysShowSelection) & ~dgEditing);
    // Changing the page is enough: PaginaMudou then loads the record. With an empty search the
    // double click does nothing.
    QObject::connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (ConsultaTemRegistro())
            MostrarPrincipal();
    });
    // The search line; a screen may put its controls into boxes of its own instead.
    auto *lConsulta = new QVBoxLayout(TabSht_Consulta);
    auto *lBusca = new QHBoxLayout();
    for (auto [w, lBase] : {std::pair<QWidget *, const TControleBase *>{Ed_Consulta, &b.Consulta},
                            std::pair<QWidget *, const TControleBase *>{BtBtn_Pesquisar, &b.Pesquisar},
                            std::pair<QWidget *, const TControleBase *>{Btn_LimparPesquisa, &b.LimparPesquisa}}) {
        // A control given a page by the description is left to FConstrutor; the others share the
        // search line, where the text box takes the spare width.
        if (lBase->Pagina)
            FConstrutor.Colocar(w, QString::fromUtf8(lBase->Pagina), lBase->Ordem);
        else
            lBusca->addWidget(w, w == Ed_Consulta ? 1 : 0);
    }
    lConsulta->addLayout(lBusca);
    lConsulta->addWidget(Grade, 1);
    // Connected last, because adding the first page already changes the current one and
    // PaginaMudou would run on a screen half built.
    QObject::connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { PaginaMudou(); });
}

// Stores the pointers and binds nothing; it has to come before Vincular, which throws when either
// is null.
void TfCad_CadastroPadrao::Entidades(TBaseSistema *pCadastro, TBasePesquisaCursor *pConsulta)
{
    FEntidade = pCadastro;
    FPesquisa = pConsulta;
}

// Vincular reads this table once, so a name added later is not bound. Adding the same name again
// replaces its entity.
void TfCad_CadastroPadrao::AdicionarFonte(const QString &pNome, TBaseSistema *pEntidade)
{
    FFontes.insert(pNome, pEntidade);
}

// A derived constructor may call this early to reach its controls; DoCreate calls it again, and
// the second call returns at once.
void TfCad_CadastroPadrao::Vincular()
{
    if (FVinculada)
        return;
    if (!FEntidade || !FPesquisa)
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rTela %1: sem a entidade e a "
                                                   "pesquisa (derive de TfCad_CadastroPadraoDe).")
                                        .arg(Name()));
    // HabilitaForm at the end skips the description's controls while this is false, so it must be
    // set by then.
    FVinculada = true;
    FConstrutor.Fonte(QString(), FEntidade);
    for (auto i = FFontes.cbegin(); i != FFontes.cend(); ++i)
        FConstrutor.Fonte(i.key(), i.value());
    // Rows of the search page sit above the search line; the main page's top down.
    FConstrutor.Conteiner(TabSht_Consulta->Name(), TabSht_Consulta,
                          static_cast<QVBoxLayout *>(TabSht_Consulta->layout()), 0, TPapelConteiner::Consulta);
    auto *lPrincipal = new QVBoxLayout(TabSht_Principal);
    // The stretch takes the spare height below the rows, keeping them together at the top.
    lPrincipal->addStretch(0);
    FConstrutor.Conteiner(TabSht_Principal->Name(), TabSht_Principal, lPrincipal, 0, TPapelConteiner::Edicao, true);
    auto *lComandos = static_cast<QHBoxLayout *>(Pn_Comandos->layout());
    // The stretch is the last item of the row. With Excluir there are five buttons and the
    // stretch, so count() is 6 and position 5 puts the description's buttons just before it.
    FConstrutor.Conteiner(Pn_Comandos->Name(), Pn_Comandos, lComandos, lComandos->count() - 1, TPapelConteiner::Comandos);
    FConstrutor.Paginas(PgCtrl_Cadastro);
    FConstrutor.Montar();
    // Needs the buttons Montar has just made: Botao finds them by name and gives null before that.
    LigarItens();
    TConstrutorTela::Colunas(Grade, FDescricao.Colunas, FPesquisa->DataSource());
    // The screen is usable at once, not 100 ms after its last binding.
    TPZ_Interface::FinalizarLotesDataSource();
    HabilitaForm(false);
}

// Binding comes first, so whatever the base form runs on creation finds the controls in place.
void TfCad_CadastroPadrao::DoCreate()
{
    Vincular();
    TForm::DoCreate();
}

// Without an entity the state counts as inactive, so this may be asked before Entidades. It tells
// what the data set is doing, while FModoEdicao tells how the controls were last switched.
bool TfCad_CadastroPadrao::EmEdicao() const
{
    const TDataSetState s = FEntidade ? FEntidade->DtSet()->State() : dsInactive;
    return s == dsEdit || s == dsInsert;
}

bool TfCad_CadastroPadrao::ConsultaTemRegistro() const
{
    return FPesquisa && FPesquisa->DtSet()->Active() && !FPesquisa->DtSet()->IsEmpty();
}

// Call it only after ConsultaTemRegistro: neither the search pointer nor the row is checked here.
// The search must bring a column named ID.
qint32 TfCad_CadastroPadrao::IdDaConsulta() const
{
    return FPesquisa->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
}

void TfCad_CadastroPadrao::CarregarRegistro(qint32 pID)
{
    // The record with what its children hold of it (addresses, items).
    FEntidade->LoadFromDBChildrens({Variant(pID)});
    // The lists are read from the rows just loaded, so this has to follow the load.
    FConstrutor.LerListas();
}

// The entity must already be in its new state when this is called, because the pages and lists
// shown here are read from it.
void TfCad_CadastroPadrao::HabilitaForm(bool pEdicao)
{
    // Leaving edit mode with the item panel open drops the unfinished item, so the child is not
    // left in edit behind disabled controls.
    if (!pEdicao && EditandoItem())
        FItens.Entidade->Cancelar();
    FModoEdicao = pEdicao;
    for (TButton *b : {Btn_Novo, Btn_Editar, Btn_Excluir, BtBtn_Pesquisar, Btn_LimparPesquisa})
        if (b)
            b->setEnabled(!pEdicao);
    Btn_Gravar->setEnabled(pEdicao);
    Btn_Cancelar->setEnabled(pEdicao);
    if (FVinculada) {
        FConstrutor.Habilitar(pEdicao);
        // A new record, or one cancelled, shows its own lists.
        FConstrutor.LerListas();
    }
    const int lConsulta = PgCtrl_Cadastro->indexOf(TabSht_Consulta);
    if (pEdicao) {
        // Showing the page runs PaginaMudou. With the entity already in edit or insert it loads
        // nothing; otherwise the search's row would replace the new record. The page also changes
        // before its neighbour is disabled, as Qt picks another page itself when the current tab
        // is disabled.
        MostrarPrincipal();
        PgCtrl_Cadastro->setTabEnabled(lConsulta, false);
        TPZ_Interface::SetFocus(FConstrutor.PrimeiroEditavel(TabSht_Principal->Name()));
    } else {
        PgCtrl_Cadastro->setTabEnabled(lConsulta, true);
        MostrarConsulta();
        // The field that had the focus is off now: the keys go on in the search, never to the
        // main window's menus and buttons, which Tab reached next.
        const QWidget *lFoco = QApplication::focusWidget();
        // Before the form is visible the focus is left alone; DoShow sets it.
        if (isVisible() && (!lFoco || !isAncestorOf(lFoco) || !lFoco->isEnabled() || !lFoco->isVisible()))
            TPZ_Interface::SetFocus(Ed_Consulta);
    }
    // The item panel starts closed in both modes; editing the header only opens the buttons beside
    // the item grid. Before Vincular those buttons do not exist.
    if (FItens.Entidade && FVinculada) {
        FConstrutor.HabilitarItens(false);
        for (const char *n : {FItens.Novo, FItens.Editar, FItens.Excluir})
            Botao(QString::fromUtf8(n))->setEnabled(pEdicao);
    }
}

// The mode is reset on each showing, so the screen opens on the search. The focus is set
// explicitly because HabilitaForm leaves it on a control that can still hold it.
void TfCad_CadastroPadrao::DoShow()
{
    TForm::DoShow();
    HabilitaForm(false);
    TPZ_Interface::SetFocus(Ed_Consulta);
}

// Loads on arrival at the main page, but never over a row in edit: after Novo the search may still
// have a current row that has nothing to do with the new record.
void TfCad_CadastroPadrao::PaginaMudou()
{
    if (PrincipalVisivel() && ConsultaTemRegistro() && !EmEdicao())
        CarregarRegistro(IdDaConsulta());
}

void TfCad_CadastroPadrao::TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (TeclaDeItemRecusada(Key, Shift)) {
        Key = 0;
        return;
    }
    if (FConstrutor.Tecla(Key, Shift)) {
        Key = 0;
        return;
    }
    // Alt+F4 is left alone to close the window. On the search page F4 is swallowed even when the
    // button is disabled, so it does not go on to the shared keys.
    if (Key == Qt::Key_F4 && !(Shift & Qt::AltModifier) && !PrincipalVisivel()) {
        if (Btn_LimparPesquisa->isEnabled())
            LimparPesquisa();
        Key = 0;
        return;
    }
    // Without the command panel the screen only searches and shows.
    if (Pn_Comandos->isHidden())
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    else
        TPZ_Interface::KeyDown(Sender, Key, Shift, Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar);
}

void TfCad_CadastroPadrao::Novo()
{
    FEntidade->Incluir();
    HabilitaForm(true);
}

// The record is loaded again before editing, so the edit starts from what the database holds now,
// not from an earlier view of it.
void TfCad_CadastroPadrao::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    CarregarRegistro(IdDaConsulta());
    FEntidade->Editar();
    HabilitaForm(true);
}

void TfCad_CadastroPadrao::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // Moving to the main page makes PaginaMudou load the search's row into the entity, which is
    // what gets deleted below. The operator also sees the record before answering; a refusal
    // leaves it on show.
    MostrarPrincipal();
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir))
        return;
    // Back to the search whether or not the deletion went through; a failure
    // still reaches the application's handler.
    const auto lVoltar = [this] {
        // The search's rows were read before the deletion, so it is closed instead of showing them
        // again.
        FPesquisa->Fechar();
        MostrarConsulta();
    };
    try {
        FEntidade->Excluir();
        FEntidade->SendToDB();
    } catch (...) {
        lVoltar();
        throw;
    }
    lVoltar();
}

// The focus may be on an inner widget of a bound control, so the search climbs the parents to the
// first one with a data link and stops at the form.
void TfCad_CadastroPadrao::GravarTextoEmDigitacao()
{
    for (QWidget *w = QApplication::focusWidget(); w && w != this; w = w->parentWidget())
        if (auto *l = dynamic_cast<TDBControlLink *>(w)) {
            l->DataLink().UpdateRecord();
            break;
        }
}

void TfCad_CadastroPadrao::Gravar()
{
    // Lists and half-typed text reach the entity before AntesDeGravar, so its checks see the
    // complete record. If a check throws, nothing has been posted and the edit goes on.
    FConstrutor.GravarListas();
    GravarTextoEmDigitacao();
    AntesDeGravar();
    FEntidade->Gravar();
    try {
        FEntidade->SendToDB();
    } catch (const TExceptionConflitoGravacao &E) {
        // Nothing was written: what was typed stays, in edit, unless the
        // operator asks for the record as another workstation left it.
        VoltarAEdicao();
        // Only a record changed elsewhere can be reloaded; for the other conflicts the operator is
        // told and stays in edit.
        if (E.Tipo() != TExceptionConflitoGravacao::RegistroAlterado) {
            TPortaMensagem::Avisar(E.Message());
            return;
        }
        if (TPortaMensagem::Perguntar(E.Message() + QStringLiteral("\r") + TExceptionConflitoGravacao::PerguntaRecarregar(),
                                      false))
            Recarregar();
        return;
    } catch (...) {
        // Other errors also reopen the edit, then go on to the caller; HabilitaForm(false) and
        // DepoisDeGravar are not reached.
        VoltarAEdicao();
        throw;
    }
    HabilitaForm(false);
    if (FDescricao.MostrarGravado) {
        // The search shows the record just saved.
        const qint32 lId = FEntidade->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
        FPesquisa->Fechar();
        // The filter is set while the search is closed, so Abrir brings just the saved record.
        FiltrarPorId(lId);
        FPesquisa->Abrir();
    }
    DepoisDeGravar();
}

// The screen is still in edit mode at this point, so only the entity needs reopening. A data set
// still in edit, closed or empty is left alone.
void TfCad_CadastroPadrao::VoltarAEdicao()
{
    if (!EmEdicao() && FEntidade->DtSet()->Active() && !FEntidade->DtSet()->IsEmpty())
        FEntidade->Editar();
}

void TfCad_CadastroPadrao::Recarregar()
{
    // The ID is read before Cancelar, which discards the row when it was a new one. An ID of 0
    // means there is nothing to reload, so the screen returns to the search without the message.
    const qint32 lID = FEntidade->Campo(QStringLiteral("ID"))->AsInteger();
    FEntidade->Cancelar();
    if (lID != 0)
        CarregarRegistro(lID);
    if (lID == 0 || FEntidade->DtSet()->IsEmpty()) {
        // Deleted elsewhere (or never saved): nothing left to edit.
        if (lID != 0)
            TPortaMensagem::Avisar(QStringLiteral("O registro foi excluído em outra estação."));
        FPesquisa->Fechar();
        HabilitaForm(false);
        return;
    }
    FEntidade->Editar();
    HabilitaForm(true);
}

void TfCad_CadastroPadrao::Cancelar()
{
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaCancelar))
        return;
    // Cancelling first lets HabilitaForm read the restored values into the lists.
    FEntidade->Cancelar();
    HabilitaForm(false);
}

void TfCad_CadastroPadrao::Pesquisar()
{
    if (PesquisaAvancadaAberta())
        PesquisaAvancada();
    else
        PesquisaSimples();
}

// A blank box sets no filter and the search opens as it stands; any other text is passed on with
// its outer spaces.
void TfCad_CadastroPadrao::PesquisaSimples()
{
    const QString lTexto = Ed_Consulta->Text();
    if (!lTexto.trimmed().isEmpty())
        FiltrarPorTexto(lTexto);
    FPesquisa->Abrir();
}

bool TfCad_CadastroPadrao::PesquisaAvancadaAberta() const
{
    return FConstrutor.AvancadaAberta();
}

void TfCad_CadastroPadrao::PesquisaAvancada()
{
    FConstrutor.DefinirFiltros(FPesquisa);
    FPesquisa->Abrir();
    // With rows found the focus moves to the grid, ready for the arrow keys; with none it stays
    // where it was, on the filters.
    if (ConsultaTemRegistro())
        TPZ_Interface::SetFocus(Grade);
}

void TfCad_CadastroPadrao::LimparPesquisa()
{
    Ed_Consulta->clear();
    FPesquisa->Fechar(true);
    TPZ_Interface::SetFocus(Ed_Consulta);
}

void TfCad_CadastroPadrao::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(FDescricao.MensagemEmEdicao);
    FiltrarPorId(pID);
    FPesquisa->Abrir();
    // If the main page is already showing there is no page change to trigger PaginaMudou, so the
    // record is loaded here. Otherwise the change of page loads it, provided the search found the
    // row.
    if (PrincipalVisivel())
        CarregarRegistro(pID);
    else
        MostrarPrincipal();
}
