#include "ui/cadastro/TfCad_CadastroPadrao.h"

#include <QBoxLayout>
#include <QFormLayout>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"
#include "TExceptionBancoDados.h"
#include "TPortaMensagem.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"

TfCad_CadastroPadrao::TfCad_CadastroPadrao(TComponent *AOwner, const TDescricaoTela &pDescricao)
    : TForm(AOwner), FDescricao(pDescricao)
{
    SetName(pDescricao.NomeForm);
    SetCaption(pDescricao.Caption);
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { TeclaPressionada(Sender, Key, Shift); };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao(); };
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(6, 6, 6, 6);
    MontarComandos();
    MontarPaginas();
    lLayout->addWidget(Pn_Comandos);
    lLayout->addWidget(PgCtrl_Cadastro, 1);
    resize(720, 480);
}

TButton *TfCad_CadastroPadrao::Botao(QWidget *pPai, const QString &pNome, const QString &pCaption,
                                     void (TfCad_CadastroPadrao::*pAcao)())
{
    auto *b = new TButton(this, pPai);
    b->SetName(pNome);
    b->SetCaption(pCaption);
    b->setAutoDefault(false);
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(pCaption) + 24);
    b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    return b;
}

void TfCad_CadastroPadrao::MontarComandos()
{
    Pn_Comandos = new TPanel(this);
    Pn_Comandos->SetName(QStringLiteral("Pn_Comandos"));
    Pn_Comandos->SetBevelOuter(bvNone);
    auto *l = new QHBoxLayout(Pn_Comandos);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Btn_Novo = Botao(Pn_Comandos, QStringLiteral("Btn_Novo"), QStringLiteral("Novo [F2]"), &TfCad_CadastroPadrao::Novo));
    l->addWidget(Btn_Editar = Botao(Pn_Comandos, QStringLiteral("Btn_Editar"), QStringLiteral("Editar [F3]"),
                                    &TfCad_CadastroPadrao::Editar));
    if (FDescricao.ComExcluir)
        l->addWidget(Btn_Excluir = Botao(Pn_Comandos, QStringLiteral("Btn_Excluir"), QStringLiteral("Excluir"),
                                         &TfCad_CadastroPadrao::Excluir));
    l->addWidget(Btn_Gravar = Botao(Pn_Comandos, QStringLiteral("Btn_Gravar"), QStringLiteral("Gravar [F10]"),
                                    &TfCad_CadastroPadrao::Gravar));
    l->addWidget(Btn_Cancelar = Botao(Pn_Comandos, QStringLiteral("Btn_Cancelar"), QStringLiteral("Cancelar [F9]"),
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
    PgCtrl_Cadastro = new TPageControl(this);
    PgCtrl_Cadastro->SetName(QStringLiteral("PgCtrl_Cadastro"));
    for (auto [lFolha, lNome, lCaption] : {std::tuple{&TabSht_Consulta, "TabSht_Consulta", "Consulta"},
                                           std::tuple{&TabSht_Principal, "TabSht_Principal", "Principal"}}) {
        *lFolha = new TTabSheet(this);
        (*lFolha)->SetName(QLatin1String(lNome));
        (*lFolha)->SetCaption(QLatin1String(lCaption));
        (*lFolha)->SetPageControl(PgCtrl_Cadastro);
    }
    Ed_Consulta = new TEdit(this, TabSht_Consulta);
    Ed_Consulta->SetName(QStringLiteral("Ed_Consulta"));
    Ed_Consulta->SetCharCase(ecUpperCase);
    TPZ_Interface::SetKeyPress(Ed_Consulta, [](QObject *, QChar &Key) { Key = Key.toUpper(); });
    BtBtn_Pesquisar = Botao(TabSht_Consulta, QStringLiteral("BtBtn_Pesquisar"), QStringLiteral("Pesquisar"),
                            &TfCad_CadastroPadrao::Pesquisar);
    Btn_LimparPesquisa = Botao(TabSht_Consulta, QStringLiteral("Btn_LimparPesquisa"), QStringLiteral("Limpar Pesquisa [F4]"),
                               &TfCad_CadastroPadrao::LimparPesquisa);
    Grade = new TDBGrid(this, TabSht_Consulta);
    Grade->SetName(FDescricao.NomeGrade);
    Grade->SetReadOnly(true);
    Grade->SetOptions((Grade->Options() | dgRowSelect | dgAlwaysShowSelection) & ~dgEditing);
    QObject::connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (ConsultaTemRegistro())
            MostrarPrincipal();
    });
    auto *lConsulta = new QVBoxLayout(TabSht_Consulta);
    auto *lBusca = new QHBoxLayout();
    lBusca->addWidget(Ed_Consulta, 1);
    lBusca->addWidget(BtBtn_Pesquisar);
    lBusca->addWidget(Btn_LimparPesquisa);
    lConsulta->addLayout(lBusca);
    lConsulta->addWidget(Grade, 1);
    QObject::connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] { PaginaMudou(); });
}

void TfCad_CadastroPadrao::Vincular(TBaseSistema *pCadastro, TBasePesquisaCursor *pConsulta)
{
    FCadastro = pCadastro;
    FConsulta = pConsulta;
    auto *lFiltros = new QFormLayout();
    TConstrutorTela::Controles(this, lFiltros, FDescricao.Controles, pgConsulta, FCadastro->DataSource());
    static_cast<QVBoxLayout *>(TabSht_Consulta->layout())->insertLayout(0, lFiltros);
    auto *lPrincipal = new QVBoxLayout(TabSht_Principal);
    auto *lCampos = new QFormLayout();
    lCampos->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    TConstrutorTela::Controles(this, lCampos, FDescricao.Controles, pgPrincipal, FCadastro->DataSource());
    lPrincipal->addLayout(lCampos);
    lPrincipal->addStretch(1);
    TConstrutorTela::Colunas(Grade, FDescricao.Colunas, FConsulta->DataSource());
    // The screen is usable at once, not 100 ms after its last binding.
    TPZ_Interface::FinalizarLotesDataSource();
    HabilitaForm(false);
}

bool TfCad_CadastroPadrao::EmEdicao() const
{
    const TDataSetState s = FCadastro ? FCadastro->DtSet()->State() : dsInactive;
    return s == dsEdit || s == dsInsert;
}

bool TfCad_CadastroPadrao::ConsultaTemRegistro() const
{
    return FConsulta && FConsulta->DtSet()->Active() && !FConsulta->DtSet()->IsEmpty();
}

qint32 TfCad_CadastroPadrao::IdDaConsulta() const
{
    return FConsulta->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
}

void TfCad_CadastroPadrao::CarregarRegistro(qint32 pID)
{
    FCadastro->LoadFromDB({Variant(pID)});
}

void TfCad_CadastroPadrao::HabilitaForm(bool pEdicao)
{
    FModoEdicao = pEdicao;
    for (TButton *b : {Btn_Novo, Btn_Editar, Btn_Excluir, BtBtn_Pesquisar, Btn_LimparPesquisa})
        if (b)
            b->setEnabled(!pEdicao);
    Btn_Gravar->setEnabled(pEdicao);
    Btn_Cancelar->setEnabled(pEdicao);
    TConstrutorTela::Habilitar(this, FDescricao.Controles, pgPrincipal, pEdicao);
    const int lConsulta = PgCtrl_Cadastro->indexOf(TabSht_Consulta);
    if (pEdicao) {
        MostrarPrincipal();
        PgCtrl_Cadastro->setTabEnabled(lConsulta, false);
        TPZ_Interface::SetFocus(TConstrutorTela::PrimeiroEditavel(this, FDescricao.Controles, pgPrincipal));
    } else {
        PgCtrl_Cadastro->setTabEnabled(lConsulta, true);
        MostrarConsulta();
    }
}

void TfCad_CadastroPadrao::DoShow()
{
    TForm::DoShow();
    HabilitaForm(false);
    TPZ_Interface::SetFocus(Ed_Consulta);
}

void TfCad_CadastroPadrao::PaginaMudou()
{
    if (PrincipalVisivel() && ConsultaTemRegistro() && !EmEdicao())
        CarregarRegistro(IdDaConsulta());
}

void TfCad_CadastroPadrao::TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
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
    FCadastro->Incluir();
    HabilitaForm(true);
}

void TfCad_CadastroPadrao::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    CarregarRegistro(IdDaConsulta());
    FCadastro->Editar();
    HabilitaForm(true);
}

void TfCad_CadastroPadrao::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    MostrarPrincipal();
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir))
        return;
    // Back to the search whether or not the deletion went through; a failure
    // still reaches the application's handler.
    const auto lVoltar = [this] {
        FConsulta->Fechar();
        MostrarConsulta();
    };
    try {
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (...) {
        lVoltar();
        throw;
    }
    lVoltar();
}

void TfCad_CadastroPadrao::Gravar()
{
    AntesDeGravar();
    FCadastro->Gravar();
    try {
        FCadastro->SendToDB();
    } catch (const TExceptionConflitoGravacao &E) {
        // Nothing was written: what was typed stays, in edit, unless the
        // operator asks for the record as another workstation left it.
        VoltarAEdicao();
        if (E.Tipo() != TExceptionConflitoGravacao::RegistroAlterado) {
            TPortaMensagem::Avisar(E.Message());
            return;
        }
        if (TPortaMensagem::Perguntar(E.Message() + QStringLiteral("\r") + TExceptionConflitoGravacao::PerguntaRecarregar(),
                                      false))
            Recarregar();
        return;
    } catch (...) {
        VoltarAEdicao();
        throw;
    }
    HabilitaForm(false);
    DepoisDeGravar();
}

void TfCad_CadastroPadrao::VoltarAEdicao()
{
    if (!EmEdicao() && FCadastro->DtSet()->Active() && !FCadastro->DtSet()->IsEmpty())
        FCadastro->Editar();
}

void TfCad_CadastroPadrao::Recarregar()
{
    const qint32 lID = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
    FCadastro->Cancelar();
    if (lID != 0)
        CarregarRegistro(lID);
    if (lID == 0 || FCadastro->DtSet()->IsEmpty()) {
        // Deleted elsewhere (or never saved): nothing left to edit.
        if (lID != 0)
            TPortaMensagem::Avisar(QStringLiteral("O registro foi excluído em outra estação."));
        FConsulta->Fechar();
        HabilitaForm(false);
        return;
    }
    FCadastro->Editar();
    HabilitaForm(true);
}

void TfCad_CadastroPadrao::Cancelar()
{
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaCancelar))
        return;
    FCadastro->Cancelar();
    HabilitaForm(false);
}

void TfCad_CadastroPadrao::Pesquisar()
{
    const QString lTexto = Ed_Consulta->Text();
    if (!lTexto.trimmed().isEmpty())
        FiltrarPorTexto(lTexto);
    FConsulta->Abrir();
}

void TfCad_CadastroPadrao::LimparPesquisa()
{
    Ed_Consulta->clear();
    FConsulta->Fechar(true);
    TPZ_Interface::SetFocus(Ed_Consulta);
}

void TfCad_CadastroPadrao::getRegistro(int pID, const Variant &)
{
    if (EmEdicao())
        throw TExceptionValidacao(MensagemEmEdicao());
    FiltrarPorId(pID);
    FConsulta->Abrir();
    if (PrincipalVisivel())
        CarregarRegistro(pID);
    else
        MostrarPrincipal();
}
