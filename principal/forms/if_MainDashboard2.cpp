#include "principal/forms/if_MainDashboard2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTabBar>
#include <QVBoxLayout>

#include "TAbsDataBase.h"
#include "login/TCns_UsuarioAparencia.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TOverlayEscurecer.h"
#include "TPZ_DataBase.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "TPZ_Imagem.h"
#include "TRegistroFormularios.h"
#include "bPZ_Mensagem.h"
#include "login/bPZ_ControleUsuario.h"
#include "principal/forms/if_AtualizacaoMeuSistema.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "principal/forms/uTOtr_MainController.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"
#include "ui/layout/menu/uT_MenuDinamico.h"
#include "ui/layout/menu/uT_Monitor.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"
#include "enums/TSysPermicao.h"

namespace {

QString Glifo(char16_t c)
{
    return QString(QChar(c));
}

QString Css(TColor c)
{
    return ColorToQColor(c).name();
}

template <class T>
T *Nomeado(T *c, const char *pNome)
{
    c->SetName(QLatin1String(pNome));
    c->setObjectName(QLatin1String(pNome));
    return c;
}

TPanel *Painel(TComponent *pDono, QWidget *pPai, const char *pNome, int pAltura)
{
    auto *p = Nomeado(new TPanel(pDono, pPai), pNome);
    p->SetBevelOuter(bvNone);
    if (pAltura > 0)
        p->setFixedHeight(pAltura);
    return p;
}

TLabel *Icone(TComponent *pDono, QWidget *pPai, const char *pNome, char16_t pGlifo, bool pSolida)
{
    auto *l = Nomeado(new TLabel(pDono, pPai), pNome);
    QFont f(TPZ_Fontes::Familia(pSolida ? QStringLiteral("Font Awesome 5 Pro Solid")
                                        : QStringLiteral("Font Awesome 5 Pro Regular")));
    f.setPointSize(13);
    l->setFont(f);
    l->setText(Glifo(pGlifo));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

// ---- TMainDashboard ----------------------------------------------------------

TMainDashboard::TMainDashboard(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador)
    : TMain(AOwner, pControlador)
{
}

QWidget *TMainDashboard::Overlay() const
{
    return FOverlay && FOverlay->isVisible() ? FOverlay : nullptr;
}

bool TMainDashboard::EscurecerTela(bool pBoolean, bool pOverlayClicavel)
{
    if (pBoolean && FCountEscurecida > 0)
        return false;
    // Never below zero: a stray undim would let two dialogs dim at once later.
    FCountEscurecida = pBoolean ? FCountEscurecida + 1 : qMax(0, FCountEscurecida - 1);
    setUpdatesEnabled(false);
    if (pBoolean) {
        if (!FOverlay)
            FOverlay = new TOverlayEscurecer(this);
        FOverlay->EscurecerTela(true, pOverlayClicavel);
    } else if (FCountEscurecida < 1 && FOverlay) {
        FOverlay->EscurecerTela(false, false);
        FOverlay->deleteLater();
        FOverlay = nullptr;
    }
    setUpdatesEnabled(true);
    update();
    return true;
}

void TMainDashboard::DoCreate()
{
    TMain::DoCreate();
    CriarMenus();
    FCountEscurecida = 0;
}

void TMainDashboard::CriarMenus()
{
    FMainMenu = new T_MenuDinamico(this, getPnlMenu());
    FMainMenu->SetName(QStringLiteral("Mn_Principal"));
    FMenuInfoUsuario = new T_MenuDinamico(this, getPnlInfoUsuario());
    FMenuInfoUsuario->SetName(QStringLiteral("Mn_InfoUsuario"));
    FMenuInfoUsuario->SetTipo(TTpMn_Simples);
    FMenuMaisInfo = new T_MenuDinamico(this, getPnlMaisInfo());
    FMenuMaisInfo->SetName(QStringLiteral("Mn_MaisInfo"));
    FMenuMaisInfo->SetTipo(TTpMn_Simples);
    FMenuMaisInfo->SetAlinhamento(TAl_Direita);
}

void TMainDashboard::LiberarMenus()
{
    // Entries go leaves first (they were made after their parents), then the menus.
    QList<T_MenuDinamicoItem *> lItens = ComponentsOf<T_MenuDinamicoItem>();
    for (int i = lItens.size() - 1; i >= 0; --i)
        delete lItens.at(i);
    for (T_MenuDinamico *m : ComponentsOf<T_MenuDinamico>())
        delete m;
}

QStringList TMainDashboard::Caminho(const TMenuItem *pItem)
{
    QStringList l;
    for (const TMenuItem *i = pItem; i; i = i->Parent())
        if (!i->Caption().isEmpty())
            l.prepend(i->Caption());
    return l;
}

T_MenuDinamicoItem *TMainDashboard::AdicionarItemMenu(const QString &pCaminho, T_MenuDinamico *pMenu,
                                                      const QString &pIcone, const TNotifyEvent &pClick, int pTag,
                                                      bool pEnabled, const QString &pNome)
{
    T_MenuDinamicoItem *i = pMenu->AdicionarCaminho(this, pCaminho.split(QStringLiteral(" / ")), pClick, pEnabled,
                                                    pNome, pIcone);
    i->SetTag(pTag);
    return i;
}

void TMainDashboard::ReconstruirMenuPrincipal()
{
    TMainMenu *lRaiz = getMainMenu();
    if (!FMainMenu || !lRaiz)
        return;
    // The bar is rebuilt from the classic tree, which the controller and the
    // report menus keep: one source for both windows.
    QList<T_MenuDinamicoItem *> lItens = ComponentsOf<T_MenuDinamicoItem>();
    for (int i = lItens.size() - 1; i >= 0; --i)
        if (lItens.at(i)->MenuPrincipal() == FMainMenu)
            delete lItens.at(i);
    delete FMainMenu.data();
    FMainMenu = new T_MenuDinamico(this, getPnlMenu());
    FMainMenu->SetName(QStringLiteral("Mn_Principal"));
    std::function<void(TMenuItem *)> lAndar = [&](TMenuItem *m) {
        if (!m->Visible())
            return;
        if (m->Count() == 0) {
            QPointer<TMenuItem> lItem = m;
            const TNotifyEvent lClick = m->Caption() == QLatin1String("-")
                                            ? TNotifyEvent()
                                            : [lItem](QObject *) {
                                                  if (lItem)
                                                      lItem->Click();
                                              };
            FMainMenu->AdicionarCaminho(this, Caminho(m), lClick, m->Enabled());
            return;
        }
        for (int i = 0; i < m->Count(); ++i)
            lAndar(m->Items(i));
    };
    for (int i = 0; i < lRaiz->Count(); ++i)
        lAndar(lRaiz->Items(i));
}

void TMainDashboard::SetMenuItens()
{
    TMain::SetMenuItens();
    ReconstruirMenuPrincipal();
}

void TMainDashboard::CriarMenuRelatorioDinamico()
{
    TMain::CriarMenuRelatorioDinamico();
    ReconstruirMenuPrincipal();
}

void TMainDashboard::PreencheTelasMaisAcessadas()
{
    if (FMenuMaisAcessadas) {
        QList<T_MenuDinamicoItem *> lItens = ComponentsOf<T_MenuDinamicoItem>();
        for (int i = lItens.size() - 1; i >= 0; --i)
            if (lItens.at(i)->MenuPrincipal() == FMenuMaisAcessadas)
                delete lItens.at(i);
        delete FMenuMaisAcessadas.data();
    }
    FMenuMaisAcessadas = new T_MenuDinamico(this, getPnlTelaMaisAcessadas());
    FMenuMaisAcessadas->SetName(QStringLiteral("Mn_MaisAcessadas"));
    FMenuMaisAcessadas->SetTipo(TTpMn_Simples);
    const auto &lEventos = Controlador()->Eventos();
    int n = 0;
    for (int i = 0; i < lEventos.size() && n < 10; ++i) {
        if (lEventos.at(i)->FAcessos <= 0)
            continue;
        ++n;
        const int lIndice = i;
        AdicionarItemMenu(QStringLiteral("Mais acessadas / ") +
                              TOtr_MainControllerGenerica::CaptionMaisAcessado(lEventos.at(i)->FMenu),
                          FMenuMaisAcessadas, QString(),
                          [this, lIndice](QObject *s) {
                              if (auto *c = dynamic_cast<TComponent *>(s))
                                  c->SetTag(lIndice);
                              Controlador()->ShowClickBarraDinamica(s);
                          },
                          i);
    }
}

void TMainDashboard::CriarMenusUsuario()
{
    TOtr_MainControllerGenerica *c = Controlador();
    AdicionarItemMenu(QStringLiteral("Usuario / Perfil"), FMenuInfoUsuario, Glifo(0xF007), [this](QObject *) {
        if (DadosGerais->UsuarioAtual()->Funcionario.IsNull() || DadosGerais->UsuarioAtual()->Funcionario.IsEmpty()) {
            TPZ_Mensagem::Aviso(QStringLiteral("Usuário sem funcionário cadastrado!\nVincule com um funcionário para "
                                               "acessar o perfil!"));
            return;
        }
        TPZ_Mensagem::Aviso(QStringLiteral("Tela não disponível nesta versão: TfCfg_ConfiguracaoUsuario"));
    });
    const bool lAvisos =
        c->PermissaoTipo(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfOtr_PainelAviso"), ModulosSistema())) !=
        SysPerc_Nao;
    AdicionarItemMenu(QStringLiteral("Usuario / Painel de Avisos"), FMenuInfoUsuario, Glifo(0xF0F3),
                      [c](QObject *s) { c->ClickPainelAviso(s); }, 0, lAvisos, QStringLiteral("Mn_UsuarioPainelAviso"));
    AdicionarItemMenu(QStringLiteral("Usuario / Minimizar"), FMenuInfoUsuario, Glifo(0xF2D0),
                      [c](QObject *s) { c->clickMinimize(s); }, 0, true, QStringLiteral("Mn_Minimizar"));
    AdicionarItemMenu(QStringLiteral("Usuario / Sair"), FMenuInfoUsuario, Glifo(0xF08B),
                      [c](QObject *s) { c->clickLogout(s); }, 0, true, QStringLiteral("Mn_Sair"));
    AdicionarItemMenu(QStringLiteral("Usuario / Fechar sistema"), FMenuInfoUsuario, Glifo(0xF410),
                      [c](QObject *s) { c->clickFechar(s); }, 0, true, QStringLiteral("Mn_FecharSistema"));

    const QString lLinks = QStringLiteral("Configuração / Links Úteis");
    AdicionarItemMenu(lLinks, FMenuMaisInfo, Glifo(0xF005), {});
    const std::pair<const char *, int> kLinks[] = {
        {"Consulta NFE(validade jurídica)", 0}, {"Nota fiscal paulista", 1},
        {"SINTEGRA", 2}, {"Consulta nacional de CNPJ", 3},
        {"Consulta de CPF", 4}, {"Consulta de optantes pelo simples nacional", 7},
        {"Acesso a NFE da prefeitura de SP", 8}, {"Prest. de Serviços de Outros Municípios (fora de SP)", 9},
        {"Pesquisa de CEP e endereços", 10}, {"Zelnar Sistemas - Últimas atualizações", 12},
    };
    for (const auto &[lTexto, lTag] : kLinks) {
        const int t = lTag;
        AdicionarItemMenu(lLinks + QStringLiteral(" / ") + QString::fromUtf8(lTexto), FMenuMaisInfo, QString(),
                          [c, t](QObject *) { c->showLinkUteis(t); }, lTag);
    }
    const QString lUtil = QStringLiteral("Configuração / Zelnar Útil");
    AdicionarItemMenu(lUtil, FMenuMaisInfo, Glifo(0xF1C0), {});
    int lTagUtil = 0;
    for (const char *lTexto : {"Backup", "Restaurar", "Upload"}) {
        const int t = lTagUtil++;
        AdicionarItemMenu(lUtil + QStringLiteral(" / ") + QLatin1String(lTexto), FMenuMaisInfo, QString(),
                          [c, t](QObject *) { c->showZelnarUtil(t); }, t);
    }
    if (TBaseDadosPadrao::BD() && (TPZ_DataBase::TableExists(QStringLiteral("CHANGE_SATELITE")) ||
                                   TPZ_DataBase::TableExists(QStringLiteral("CHANGE_CENTRAL"))))
        AdicionarItemMenu(QStringLiteral("Configuração / Status da Replicação"), FMenuMaisInfo, Glifo(0xF0C2),
                          [c](QObject *s) { c->clickShowStatusReplicacao(s); });
    AdicionarItemMenu(QStringLiteral("Configuração / Outras Soluções"), FMenuMaisInfo, Glifo(0xF109), {});
    AdicionarItemMenu(QStringLiteral("Configuração / Outras Soluções / Zelnar NF-e"), FMenuMaisInfo, QString(),
                      [c](QObject *) { c->showOutrasSolucoes(0); });
    AdicionarItemMenu(QStringLiteral("Configuração / Acesso Remoto"), FMenuMaisInfo, Glifo(0xF245),
                      [c](QObject *s) { c->clickAcessoRemoto(s); });
}

void TMainDashboard::DoShow()
{
    for (QWidget *w : {getPnlMenu(), getPnlTelaMaisAcessadas(), getPnlMaisInfo(), getPnlInfoUsuario()})
        w->hide();
    struct TMostrar {
        TMainDashboard *j;
        ~TMostrar()
        {
            for (QWidget *w : {j->getPnlMenu(), j->getPnlTelaMaisAcessadas(), j->getPnlMaisInfo(), j->getPnlInfoUsuario()})
                w->show();
        }
    } lMostrar{this};
    setUpdatesEnabled(false);
    TMain::DoShow();
    ReconstruirMenuPrincipal();
    setUpdatesEnabled(true);
    CriarMenusUsuario();
}

void TMainDashboard::resizeEvent(QResizeEvent *AEvento)
{
    TMain::resizeEvent(AEvento);
}

int TMainDashboard::IndiceDaAba(const QString &pCaption) const
{
    QTabBar *lAbas = const_cast<TMainDashboard *>(this)->getTbCtrl();
    for (int i = 0; i < lAbas->count(); ++i)
        if (lAbas->tabText(i).trimmed() == pCaption.trimmed())
            return i;
    return -1;
}

void TMainDashboard::AbaAdicionar(TForm *pTela)
{
    QTabBar *lAbas = getTbCtrl();
    const QString lCaption = pTela->Caption();
    if (IndiceDaAba(lCaption) >= 0)
        return;
    FTrocandoAba = true;
    const int i = lAbas->addTab(lCaption.trimmed());
    lAbas->setTabData(i, QVariant::fromValue(quintptr(pTela)));
    if (TkvwTaskbarTabMgr *t = Controlador()->ActTaskBar())
        t->AddTab(pTela, lCaption);
    lAbas->setCurrentIndex(i);
    FTrocandoAba = false;
    FSemAba = false;
    getLblDashBoard()->setStyleSheet(QStringLiteral("color:%1;").arg(Css(CoresSistemaAtual().CorFonteTituloDesabilitado)));
    getPnDashBoardBar()->hide();
}

void TMainDashboard::AbaRemover(TForm *pTela)
{
    QTabBar *lAbas = getTbCtrl();
    const int i = IndiceDaAba(pTela->Caption());
    FTrocandoAba = true;
    if (i >= 0)
        lAbas->removeTab(i);
    if (lAbas->count() == 0)
        lAbas->setCurrentIndex(-1);
    FTrocandoAba = false;
    if (TkvwTaskbarTabMgr *t = Controlador()->ActTaskBar())
        for (int k = 0; k < t->TabCount(); ++k)
            if (t->GetTaskbarTabIndex(k)->TabData() == pTela) {
                t->RemoveTab(t->GetTaskbarTabIndex(k));
                break;
            }
}

void TMainDashboard::AbaAtivar(TForm *pTela)
{
    QTabBar *lAbas = getTbCtrl();
    FTrocandoAba = true;
    for (int i = 0; i < lAbas->count(); ++i)
        if (lAbas->tabText(i).trimmed() == pTela->Caption().trimmed())
            lAbas->setCurrentIndex(i);
    FTrocandoAba = false;
}

void TMainDashboard::AbaTitulo(TForm *pTela)
{
    QTabBar *lAbas = getTbCtrl();
    for (int i = 0; i < lAbas->count(); ++i)
        if (lAbas->tabData(i).value<quintptr>() == quintptr(pTela))
            lAbas->setTabText(i, pTela->Caption().trimmed());
}

void TMainDashboard::TbCtrl_FormsChange()
{
    if (FTrocandoAba || TPZ_Geral::ManipulandoCampos())
        return;
    QTabBar *lAbas = getTbCtrl();
    if (lAbas->count() == 0)
        return;
    const int i = lAbas->currentIndex() < 0 ? 0 : lAbas->currentIndex();
    FSemAba = false;
    lAbas->setProperty("SemAbaSelecionada", false);
    ShowTelaCaption(lAbas->tabText(i));
    if (TForm *f = TOtr_MainControllerGenerica::FormDaAba(lAbas, i))
        f->Show();
    getLblDashBoard()->setStyleSheet(QStringLiteral("color:%1;").arg(Css(CoresSistemaAtual().CorFonteTituloDesabilitado)));
    getPnDashBoardBar()->hide();
}

void TMainDashboard::FecharAba(int pIndice)
{
    QTabBar *lAbas = getTbCtrl();
    if (pIndice >= 0 && pIndice != lAbas->currentIndex())
        lAbas->setCurrentIndex(pIndice);
    FecharTelaAtiva(this);
    if (lAbas->count() == 0)
        Lbl_DashBoardClick();
}

void TMainDashboard::Lbl_DashBoardClick()
{
    if (auto *d = dynamic_cast<TForm *>(getDashboard()))
        d->Show();
    getLblDashBoard()->setStyleSheet(QStringLiteral("color:%1;").arg(Css(CoresSistemaAtual().CorDestaque)));
    getPnDashBoardBar()->show();
    // A tab bar with tabs always has one chosen: the home screen is marked apart.
    FSemAba = true;
    getTbCtrl()->setProperty("SemAbaSelecionada", true);
}

void TMainDashboard::MoverTela()
{
    if (!Controlador()->Iniciado())
        return;
    const QRect lArea = uT_Monitor::AreaDeTrabalho(this);
    if (geometry().topLeft() == lArea.topLeft())
        return;
    FResizing = true;
    struct TFim {
        TMainDashboard *j;
        ~TFim()
        {
            j->getPnlMenu()->show();
            j->FResizing = false;
            j->setUpdatesEnabled(true);
        }
    } lFim{this};
    getPnlMenu()->hide();
    QCoreApplication::processEvents();
    setUpdatesEnabled(false);
    setGeometry(lArea);
    LiberarMenus();
    CriarMenus();
    Controlador()->RecMenu().clear();
    Controlador()->SetMenus(this);
    CriarMenusUsuario();
    CriarMenuRelatorioDinamico();
    SetMenuItens();
    Controlador()->OrdernarLista();
    AtivaDesativaMenuDinamico();
    TOtr_GlobalSearchMenu *lBusca = TOtr_GlobalSearchMenu::getInstance();
    lBusca->FreeAndNilSearchMenu();
    lBusca->SetMenuItens();
}

// ---- TfMainDashboard2 ------------------------------------------------------

TfMainDashboard2::TfMainDashboard2(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador)
    : TMainDashboard(AOwner, pControlador)
{
    SetName(QStringLiteral("fMainDashboard2"));
    setObjectName(QStringLiteral("fMainDashboard2"));
    SetCaption(QStringLiteral("Zelnar NF-e"));
    SetBorderStyle(bsNone);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);

    Pnl_MoverTela = Painel(this, this, "Pnl_MoverTela", 7);
    Pnl_MoverTela->setCursor(Qt::SizeAllCursor);
    Pnl_MoverTela->installEventFilter(this);
    lLayout->addWidget(Pnl_MoverTela);

    Pnl_BarraSuperior = Painel(this, this, "Pnl_BarraSuperior", 15);
    auto *lSup = new QHBoxLayout(Pnl_BarraSuperior);
    lSup->setContentsMargins(6, 0, 6, 0);
    lbl_versao_reduzida = Nomeado(new TLabel(this, Pnl_BarraSuperior), "lbl_versao_reduzida");
    lbl_Usuario_reduzida = Nomeado(new TLabel(this, Pnl_BarraSuperior), "lbl_Usuario_reduzida");
    lSup->addWidget(lbl_versao_reduzida);
    lSup->addStretch(1);
    lSup->addWidget(lbl_Usuario_reduzida);
    Pnl_BarraSuperior->hide();
    lLayout->addWidget(Pnl_BarraSuperior);

    Pnl_PesquisaMenu = Painel(this, this, "Pnl_PesquisaMenu", 57);
    auto *lPesq = new QHBoxLayout(Pnl_PesquisaMenu);
    lPesq->setContentsMargins(8, 4, 8, 4);
    auto *lLogo = Painel(this, Pnl_PesquisaMenu, "Pnl_Logo", 0);
    lLogo->setFixedWidth(120);
    auto *lLogoL = new QVBoxLayout(lLogo);
    lLogoL->setContentsMargins(0, 0, 0, 0);
    auto *lMarca = Nomeado(new TLabel(this, lLogo), "Img_Logo");
    lMarca->setText(QStringLiteral("Zelnar"));
    QFont lFonteMarca = lMarca->font();
    lFonteMarca.setPointSize(15);
    lFonteMarca.setBold(true);
    lMarca->setFont(lFonteMarca);
    Lbl_Versao = Nomeado(new TLabel(this, lLogo), "Lbl_Versao");
    lLogoL->addWidget(lMarca);
    lLogoL->addWidget(Lbl_Versao);
    lPesq->addWidget(lLogo);
    lPesq->addWidget(Icone(this, Pnl_PesquisaMenu, "Lbl_IconePesquisa", 0xF0CA, false));
    Ed_ConsultaTelas = Nomeado(new TEdit(this, Pnl_PesquisaMenu), "Ed_ConsultaTelas");
    Ed_ConsultaTelas->setPlaceholderText(QStringLiteral("Digite aqui para pesquisar"));
    Ed_ConsultaTelas->setMinimumWidth(240);
    Ed_ConsultaTelas->setMaximumWidth(540);
    Ed_ConsultaTelas->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid #c8c8c8;border-radius:12px;padding:3px 10px;}"));
    Ed_ConsultaTelas->installEventFilter(this);
    lPesq->addWidget(Ed_ConsultaTelas, 3);
    Pnl_TelaMaisAcessadas = Nomeado(new TAdvSmoothPanel(this, Pnl_PesquisaMenu), "Pnl_TelaMaisAcessadas");
    Pnl_TelaMaisAcessadas->setFixedSize(130, 30);
    lPesq->addWidget(Pnl_TelaMaisAcessadas);
    lPesq->addStretch(1);
    auto *lUsuario = Painel(this, Pnl_PesquisaMenu, "Pnl_Usuario", 0);
    lUsuario->setFixedWidth(200);
    auto *lUsuarioL = new QGridLayout(lUsuario);
    lUsuarioL->setContentsMargins(0, 0, 0, 0);
    lUsuarioL->setSpacing(0);
    Lbl_Path = Nomeado(new TLabel(this, lUsuario), "Lbl_Path");
    Lbl_Usuario = Nomeado(new TLabel(this, lUsuario), "Lbl_Usuario");
    Img_User = Nomeado(new TLabel(this, lUsuario), "Img_User");
    Img_User->setFixedSize(41, 41);
    Img_User->setAlignment(Qt::AlignCenter);
    Pnl_InfoUsuario = Nomeado(new TAdvSmoothPanel(this, lUsuario), "Pnl_InfoUsuario");
    Pnl_InfoUsuario->setFixedSize(41, 41);
    lUsuarioL->addWidget(Lbl_Usuario, 0, 0);
    lUsuarioL->addWidget(Lbl_Path, 1, 0);
    lUsuarioL->addWidget(Img_User, 0, 1, 2, 1);
    lUsuarioL->addWidget(Pnl_InfoUsuario, 0, 1, 2, 1);
    lPesq->addWidget(lUsuario);
    auto *lIcones = Painel(this, Pnl_PesquisaMenu, "Pnl_Icones", 0);
    lIcones->setFixedWidth(82 + 60);
    auto *lIconesL = new QHBoxLayout(lIcones);
    lIconesL->setContentsMargins(0, 0, 0, 0);
    Lbl_Notificacoes = Icone(this, lIcones, "Lbl_Notificacoes", 0xF0F3, true);
    Lbl_MessageCount = Nomeado(new TLabel(this, lIcones), "Lbl_MessageCount");
    Lbl_MessageCount->hide();
    Lbl_Ajuda = Icone(this, lIcones, "Lbl_Ajuda", 0xF128, true);
    Lbl_Tema = Icone(this, lIcones, "Lbl_Tema", 0xF1FC, true);
    Lbl_Tema->setToolTip(QStringLiteral("Tema por Usuário"));
    Pnl_MaisInfo = Nomeado(new TAdvSmoothPanel(this, lIcones), "Pnl_MaisInfo");
    Pnl_MaisInfo->setFixedSize(24, 30);
    auto *lReticencias = Icone(this, Pnl_MaisInfo, "Lbl_MaisInfo", 0xF142, true);
    lReticencias->setAttribute(Qt::WA_TransparentForMouseEvents);
    lReticencias->move(8, 4);
    lIconesL->addWidget(Lbl_Notificacoes);
    lIconesL->addWidget(Lbl_MessageCount);
    lIconesL->addWidget(Lbl_Ajuda);
    lIconesL->addWidget(Lbl_Tema);
    lIconesL->addWidget(Pnl_MaisInfo);
    lPesq->addWidget(lIcones);
    auto *lJanela = Painel(this, Pnl_PesquisaMenu, "Pnl_MinimizarFechar", 20);
    lJanela->setFixedWidth(54 + 20);
    auto *lJanelaL = new QHBoxLayout(lJanela);
    lJanelaL->setContentsMargins(0, 0, 0, 0);
    lJanelaL->setSpacing(2);
    Btn_Minimizar = Nomeado(new TButton(this, lJanela), "Btn_Minimizar");
    Btn_Minimizar->setText(QStringLiteral("―"));
    Btn_Fechar = Nomeado(new TButton(this, lJanela), "Btn_Fechar");
    Btn_Fechar->setText(QStringLiteral("X"));
    for (TButton *b : {Btn_Minimizar, Btn_Fechar}) {
        b->setFixedSize(34, 20);
        b->setFocusPolicy(Qt::NoFocus);
    }
    lJanelaL->addWidget(Btn_Minimizar);
    lJanelaL->addWidget(Btn_Fechar);
    lPesq->addWidget(lJanela, 0, Qt::AlignTop);
    lLayout->addWidget(Pnl_PesquisaMenu);

    Menu = Painel(this, this, "Menu", 62);
    auto *lMenuL = new QVBoxLayout(Menu);
    lMenuL->setContentsMargins(0, 0, 0, 0);
    lMenuL->setSpacing(0);
    Pnl_Abas = Painel(this, Menu, "Pnl_Abas", 30);
    Pnl_Abas->setAutoFillBackground(true);
    Pnl_Abas->setStyleSheet(QStringLiteral("#Pnl_Abas{background:black;}"));
    auto *lAbasL = new QHBoxLayout(Pnl_Abas);
    lAbasL->setContentsMargins(0, 0, 0, 0);
    lAbasL->setSpacing(0);
    auto *lCasa = Painel(this, Pnl_Abas, "Pnl_DashBoard", 30);
    lCasa->setFixedWidth(30);
    auto *lCasaL = new QVBoxLayout(lCasa);
    lCasaL->setContentsMargins(0, 0, 0, 0);
    lCasaL->setSpacing(0);
    Lbl_DashBoard = Icone(this, lCasa, "Lbl_DashBoard", 0xF080, false);
    Lbl_DashBoard->setAlignment(Qt::AlignCenter);
    Pn_DashBoardBar = Painel(this, lCasa, "Pn_DashBoardBar", 3);
    Pn_DashBoardBar->setAutoFillBackground(true);
    Pn_DashBoardBar->hide();
    lCasaL->addWidget(Lbl_DashBoard, 1);
    lCasaL->addWidget(Pn_DashBoardBar);
    lAbasL->addWidget(lCasa);
    TbCtrl_Forms = new QTabBar(Pnl_Abas);
    TbCtrl_Forms->setObjectName(QStringLiteral("TbCtrl_Forms"));
    TbCtrl_Forms->setTabsClosable(true);
    TbCtrl_Forms->setDrawBase(true);
    TbCtrl_Forms->setExpanding(false);
    TbCtrl_Forms->setFocusPolicy(Qt::NoFocus);
    TbCtrl_Forms->installEventFilter(this);
    lAbasL->addWidget(TbCtrl_Forms, 1);
    connect(TbCtrl_Forms, &QTabBar::currentChanged, this, [this] { DispararEvento([this] { TbCtrl_FormsChange(); }); });
    // The tab already chosen, clicked while the home screen shows, brings its screen back.
    connect(TbCtrl_Forms, &QTabBar::tabBarClicked, this, [this](int i) {
        if (FSemAba && i == TbCtrl_Forms->currentIndex())
            DispararEvento([this] { TbCtrl_FormsChange(); });
    });
    connect(TbCtrl_Forms, &QTabBar::tabCloseRequested, this,
            [this](int i) { DispararEvento([this, i] { FecharAba(i); }); });
    lMenuL->addWidget(Pnl_Abas);
    Pnl_Menu = Nomeado(new TAdvSmoothPanel(this, Menu), "Pnl_Menu");
    Pnl_Menu->setFixedHeight(32);
    lMenuL->addWidget(Pnl_Menu);
    lLayout->addWidget(Menu);

    MainMenu = TComponent::Create<TJvMainMenu>(this);
    MainMenu->SetName(QStringLiteral("MainMenu"));

    SetFormStyle(fsMDIForm);  // the screens' area, after the bars

    Pnl_FaturasVencidas = Painel(this, this, "Pnl_FaturasVencidas", 20);
    Pnl_FaturasVencidas->SetCaption(QStringLiteral("Existem faturas vencidas! Regularize o pagamento o quanto antes. "
                                                   "Clique aqui para consultar."));
    Pnl_FaturasAbertas = Painel(this, this, "Pnl_FaturasAbertas", 20);
    Pnl_CarregandoTela = Painel(this, this, "Pnl_CarregandoTela", 20);
    for (TPanel *p : {Pnl_FaturasVencidas, Pnl_FaturasAbertas, Pnl_CarregandoTela}) {
        p->hide();
        lLayout->addWidget(p);
    }
}

TfMainDashboard2::~TfMainDashboard2()
{
    // The home screen belongs to the application: it goes with this window.
    delete FTelaInicial;
    delete FCriarMenuDinamico;
}

IDashboard *TfMainDashboard2::getDashboard()
{
    if (!FTelaInicial) {
        if (const TFormClass *c = TRegistroFormularios::Procurar(QStringLiteral("TfOtr_Dashboard")))
            FTelaInicial = c->Criar(&Application());
        else
            FTelaInicial = TComponent::Create<TfOtr_AtualizacaoMeuSistema>(&Application());
        FTelaInicial->SetFormStyle(fsMDIChild);
        FTelaInicial->SetWindowState(wsMaximized);
        connect(FTelaInicial, &QObject::destroyed, this, [this] { FTelaInicial = nullptr; });
    }
    return dynamic_cast<IDashboard *>(FTelaInicial);
}

void TfMainDashboard2::DoCreate()
{
    TMainDashboard::DoCreate();
    Pnl_FaturasAbertas->SetCaption(QStringLiteral("Existem faturas próximas ao vencimento! Clique aqui para consultar."));
    FCriarMenuDinamico = new T_ConstruirMenuDinamicoDashboard;
}

void TfMainDashboard2::AtivaDesativaMenuDinamico()
{
    TMainDashboard::AtivaDesativaMenuDinamico();
    if (FCriarMenuDinamico)
        FCriarMenuDinamico->AtivaDesativaMenuDinamico(this);
}

void TfMainDashboard2::DoShow()
{
    const TCoresSistema &c = CoresSistemaAtual();
    setStyleSheet(QStringLiteral("#fMainDashboard2{background:%1;}").arg(Css(c.CorFundo)));
    Lbl_Versao->setText(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral(ZELNAR_VERSION)
                                                                         : QCoreApplication::applicationVersion());
    QString lNome = DadosGerais->UsuarioAtual()->Nome.toLower();
    if (!lNome.isEmpty())
        lNome[0] = lNome[0].toUpper();
    Lbl_Usuario->setText(lNome);
    const TConexao &lConexao = TBaseDadosPadrao::BD()->UltimaConexao();
    Lbl_Path->setText(QStringLiteral("Base: ") + lConexao.Alias.left(17));
    TMainDashboard::DoShow();
    TbCtrl_Forms->setStyleSheet(
        QStringLiteral("QTabBar::tab{color:white;background:black;padding:4px 12px;border:0;}"
                       "QTabBar::tab:selected{font-weight:bold;border-bottom:3px solid %1;}")
            .arg(Css(c.CorDestaque)));
    Lbl_DashBoard->setStyleSheet(QStringLiteral("color:%1;").arg(Css(c.CorDestaque)));
    Pn_DashBoardBar->setStyleSheet(QStringLiteral("background:%1;").arg(Css(c.CorDestaque)));
    Pn_DashBoardBar->show();

    TOtr_MainControllerGenerica *lControlador = Controlador();
    Pnl_FaturasAbertas->OnClick = [this](QObject *) { Pnl_FaturasAbertas->hide(); };
    Lbl_Ajuda->OnClick = [lControlador](QObject *) { lControlador->OpenAjuda(); };
    Lbl_Tema->OnClick = [this](QObject *) {
        if (!TPZ_ControleUsuario::Permissao(QStringLiteral("TfCfg_CoresSistema"), ModulosSistema()))
            throw TExceptionValidacao(QStringLiteral("Acesso não permitido!"));
        TfCfg_CoresSistema::Executar(this, true);
    };
    Lbl_DashBoard->OnClick = [this](QObject *) { Lbl_DashBoardClick(); };
    Btn_Fechar->OnClick = [lControlador](QObject *s) { lControlador->clickFechar(s); };
    Btn_Minimizar->OnClick = [lControlador](QObject *s) { lControlador->clickMinimize(s); };
    lbl_Usuario_reduzida->setText(Lbl_Usuario->text());
    lbl_versao_reduzida->setText(Lbl_Versao->text());
    CarregarFotoUsuario();
    if (auto *d = dynamic_cast<TForm *>(getDashboard()))
        d->Show();
    FCriarMenuDinamico->ConstruirMenuDinamicoDashboard(this, Pnl_BarraSuperior, Pnl_PesquisaMenu, Menu, Pnl_MoverTela,
                                                       FMainMenu, FMenuMaisAcessadas, FMenuInfoUsuario, FMenuMaisInfo);
}

void TfMainDashboard2::CarregarFotoUsuario()
{
    // A user without a linked employee keeps the design picture: the user glyph.
    Img_User->setText(QString(QChar(0xF007)));
    const Variant lFuncionario = DadosGerais->UsuarioAtual()->Funcionario;
    if (lFuncionario.IsNull() || lFuncionario.IsEmpty())
        return;
    const QByteArray lFoto = LerFotoDoFuncionario(lFuncionario);
    QImage lImagem;
    if (!lFoto.isEmpty() && lImagem.loadFromData(lFoto))
        Img_User->setPixmap(QPixmap::fromImage(lImagem).scaled(41, 41, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // No avatar service yet: the guest picture is the user glyph.
}

bool TfMainDashboard2::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    const QEvent::Type lTipo = AEvento->type();
    if (AObjeto == Ed_ConsultaTelas) {
        const auto lAbrir = [this](const QString &pTexto) {
            if (FResizing)
                return;
            DispararEvento([pTexto] { TOtr_GlobalSearchMenu::getInstance()->OpenCentral(pTexto); });
        };
        if (lTipo == QEvent::MouseButtonPress) {
            lAbrir(QString());
            return true;
        }
        if (lTipo == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(AEvento);
            // The box only opens the search window: what is typed goes on there.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down) {
                lAbrir(QString());
                return true;
            }
            if (!k->text().isEmpty() && k->text().at(0).isPrint()) {
                lAbrir(k->text());
                return true;
            }
        }
    }
    if (AObjeto == TbCtrl_Forms && lTipo == QEvent::MouseButtonPress) {
        auto *m = static_cast<QMouseEvent *>(AEvento);
        if (m->button() == Qt::MiddleButton) {
            if (TPZ_Geral::ManipulandoCampos())
                return true;
            const int i = TbCtrl_Forms->tabAt(m->position().toPoint());
            if (i < 0)
                return true;
            const int lSelecionada = TbCtrl_Forms->currentIndex();
            const int lTotal = TbCtrl_Forms->count();
            FecharAba(i);
            int lVolta = lSelecionada;
            if (i < lSelecionada || (i == lSelecionada && i == lTotal - 1))
                --lVolta;
            if (lVolta >= 0 && lVolta < TbCtrl_Forms->count())
                TbCtrl_Forms->setCurrentIndex(lVolta);
            return true;
        }
    }
    if (AObjeto == Pnl_MoverTela &&
        (lTipo == QEvent::MouseButtonPress || lTipo == QEvent::MouseMove || lTipo == QEvent::MouseButtonRelease)) {
        auto *m = static_cast<QMouseEvent *>(AEvento);
        if (lTipo == QEvent::MouseButtonPress && m->button() == Qt::LeftButton && Controlador()->Iniciado()) {
            FArrastando = true;
            FPegada = m->globalPosition().toPoint() - pos();
            return true;
        }
        if (lTipo == QEvent::MouseMove && FArrastando) {
            move(m->globalPosition().toPoint() - FPegada);
            return true;
        }
        if (lTipo == QEvent::MouseButtonRelease && FArrastando) {
            FArrastando = false;
            DispararEvento([this] { MoverTela(); });
            return true;
        }
    }
    return TMainDashboard::eventFilter(AObjeto, AEvento);
}
