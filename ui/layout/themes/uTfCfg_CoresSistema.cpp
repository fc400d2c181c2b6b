/*
 * Edits the colour theme of one user or of the system default in a single database row held by
 * FCadCores. The constructor loads the row, builds the controls from a table and leaves the row in
 * edit or insert state; the theme combo, the swatches and the picture then write to its fields,
 * and Salvar, Cancelar or Excluir end that state before closing, since DoClose refuses while it
 * lasts. Combo item 0 is the custom look, and FMudandoTema mutes the combo's handler while code
 * moves it. An optional tab links a Google account through functions set from outside.
 */
#include "ui/layout/themes/uTfCfg_CoresSistema.h"

#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QKeyEvent>
#include <QTabBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TImagemCircular.h"
#include "TabelaTemas.h"
#include "bPZ_Mensagem.h"
#include "config/parameters/uTCad_CoresSistema.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"
#include "enums/TSysTheme.h"

namespace {

struct TAmostra {
    // Object name of the swatch button, its label, and the row's column it edits; the column also
    // keys Amostras.
    const char *Nome, *Rotulo, *Coluna;
};
// The order is a contract with CoresDoTema: RzCmb_TemaChange pairs the two lists by index, so a
// swatch added or moved here needs the same change there.
constexpr TAmostra kAmostras[] = {
    {"ShpFont", "Cor Fonte", "COR_FONT"},
    {"Shp_Titulo", "Cor Titulo", "COR_TITULO"},
    {"Shp_CorFundo", "Cor Fundo", "COR_FUNDO"},
    {"Shp_FontTitulo", "Cor Fonte Titulo", "COR_FONT_TITULO"},
    {"Shp_FontSecundaria", "Cor Fonte Sec.", "COR_FONT_SECUNDARIA"},
    {"Shp_Destaque", "Cor Destaque", "COR_DESTAQUE"},
    {"Shp_BotaoPrinc", "Botão Princ.", "COR_BOTAO_PRINCIPAL"},
    {"Shp_BotaoSec", "Botão Sec.", "COR_BOTAO_SECUNDARIO"},
    {"Shp_OutrosBotao", "Outros Botões", "COR_BOTAO_OUTROS"},
    {"Shp_BotaoPadrao", "Botões Padrão", "COR_BOTAO_PADRAO"},
    {"Shp_Notificacao", "Notificação", "COR_NOTIFICACAO"},
};

// The stored colours of a theme, in the swatches' order.
QList<qint32> CoresDoTema(const TCoresSistema &t)
{
    return {t.CorFont, t.CorTitulo, t.CorFundo, t.CorFontTitulo,
            t.CorFontSecundaria, t.CorDestaque, t.CorBotaoPrincipal, t.CorBotaoSecundario, t.CorBotaoOutros,
            t.CorBotaoPadrao, t.CorNotificacao};
}

TItensTela ItensMenuDinamico(TBaseSistema *)
{
    return ItensDeTextos(TCad_CoresSistema::TextosMenuDinamico());
}

// "Customizado" first, so item k (k >= 1) is theme k - 1.
TItensTela ItensTemas(TBaseSistema *)
{
    QStringList l{QStringLiteral("Customizado")};
    for (const TCoresSistema &t : TabelaTemas())
        l << t.Descricao;
    return ItensDeTextos(l);
}

// The layout is the user's line, the pages, then the command buttons; "Principal"
// is the form's place, so its page control is PgCtrl_Principal. The preview's
// samples only show the theme: they never take the focus.
constexpr TControleTela kControles[] = {
    {.Nome = "Pnl_User", .Tipo = TTipoControle::Grupo},
    {.Nome = "Lbl_Usuario", .Caption = "Usuario", .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_User"},
    {.Nome = "DbLbl_NomeUser", .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_User", .MesmaLinha = true},
    {.Nome = "TbSht_Tema", .Caption = "Tema", .Tipo = TTipoControle::Pagina, .Pagina = "Principal"},
    {.Nome = "TbSht_Google", .Caption = "Conta Google", .Tipo = TTipoControle::Pagina, .Pagina = "Principal"},
    {.Nome = "TbSht_GoogleLogar", .Tipo = TTipoControle::Pagina, .Pagina = "TbSht_Google"},
    {.Nome = "Lbl_SemContaGoogle", .Caption = "Você não possui nenhuma conta Google vinculada!",
     .Tipo = TTipoControle::Rotulo, .Pagina = "TbSht_GoogleLogar"},
    {.Nome = "Btn_VincularGoogle", .Caption = "Vincular sua conta Google", .Tipo = TTipoControle::Botao,
     .Pagina = "TbSht_GoogleLogar"},
    {.Nome = "TbSht_GoogleLogado", .Tipo = TTipoControle::Pagina, .Pagina = "TbSht_Google"},
    {.Nome = "Img_Google", .Tipo = TTipoControle::Rotulo, .Pagina = "TbSht_GoogleLogado"},
    {.Nome = "Lbl_NomeGoogle", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "TbSht_GoogleLogado",
     .MesmaLinha = true},
    {.Nome = "Lbl_EmailGoogle", .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "TbSht_GoogleLogado"},
    {.Nome = "Btn_TrocarConta", .Caption = "Trocar Conta", .Tipo = TTipoControle::Botao, .Pagina = "TbSht_GoogleLogado"},
    {.Nome = "Btn_Deslogar", .Caption = "Desconectar", .Tipo = TTipoControle::Botao, .Pagina = "TbSht_GoogleLogado",
     .MesmaLinha = true},
    {.Nome = "DBCmbBox_MenuDinamico", .Caption = "Menu Dinâmico", .Tipo = TTipoControle::Combo,
     .Pagina = "TbSht_Tema", .Itens = ItensMenuDinamico},
    {.Nome = "RzCmb_Tema", .Caption = "Tema", .Tipo = TTipoControle::Combo, .Pagina = "TbSht_Tema", .Itens = ItensTemas},
    {.Nome = "Pnl_Infos", .Caption = "Cores", .Tipo = TTipoControle::Grupo, .Pagina = "TbSht_Tema"},
    // The swatches come first in Pnl_Infos (placed by the form, order 0).
    {.Nome = "Img_ImagemInicial", .Caption = "Imagem de Fundo", .Campo = "IMAGEM_FUNDO", .Tipo = TTipoControle::Imagem,
     .Pagina = "Pnl_Infos", .Ordem = 1},
    {.Nome = "RzBtnCarregaImg", .Caption = "Carregar Imagem", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_Infos",
     .Ordem = 1},
    {.Nome = "frm_PreVisualizar", .Caption = "Pré-visualização", .Tipo = TTipoControle::Grupo, .Pagina = "TbSht_Tema"},
    {.Nome = "Pnl_FundoTema", .Tipo = TTipoControle::Grupo, .Pagina = "frm_PreVisualizar"},
    {.Nome = "Lbl_DashBoard", .Caption = "Dashboard 2.0", .Tipo = TTipoControle::Rotulo, .Pagina = "Pnl_FundoTema"},
    {.Nome = "Ed_Conteudo", .Caption = "Conteúdo", .Tipo = TTipoControle::Edit, .Tamanho = 10, .Pagina = "Pnl_FundoTema"},
    {.Nome = "Btn1", .Caption = "Principal", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_FundoTema"},
    {.Nome = "Btn2", .Caption = "Secundário", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_FundoTema"},
    {.Nome = "Btn3", .Caption = "Outros", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_FundoTema"},
    {.Nome = "Btn4", .Caption = "Padrão", .Tipo = TTipoControle::Botao, .Pagina = "Pnl_FundoTema"},
    {.Nome = "BtnExcluirEstilo", .Caption = "Excluir", .Tipo = TTipoControle::Botao},
    {.Nome = "BtnSalvar", .Caption = "Salvar", .Tipo = TTipoControle::Botao},
    {.Nome = "BtnCancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao},
};

}  // namespace

// Works in a fixed order: the row is loaded, the swatches are handed to the builder, Montar
// creates the rest, and after that the controls are looked up by name. Initial combo positions are
// set before their signals are connected, so showing a loaded row does not write to it through
// them; RzCmb_TemaChange is then called once by hand.
TfCfg_CoresSistema::TfCfg_CoresSistema(TComponent *AOwner, bool pCfgUsuario)
    : TForm(AOwner), FCfgUsuario(pCfgUsuario), FConstrutor(this, kControles)
{
    SetName(QStringLiteral("fCfg_CoresSistema"));
    setObjectName(QStringLiteral("fCfg_CoresSistema"));
    SetCaption(QStringLiteral("Configuração do Sistema"));

    // The entity: the user's row, or the first row of the system default.
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    if (FCfgUsuario) {
        auto *u = TBase::Create<TCad_CoresSistemaUsuario>(this, lBase);
        u->Usuario = DadosGerais->UsuarioAtual()->ID;
        FCadCores = u;
        FCadCores->LoadFromDB({Variant(u->Usuario)});
    } else {
        FCadCores = TBase::Create<TCad_CoresSistemaParametros>(this, lBase);
        FCadCores->LoadFromDB({});
    }

    auto *l = new QVBoxLayout(this);
    FConstrutor.Conteiner(QStringLiteral("Principal"), this, l, 0, TPapelConteiner::Edicao, true);
    FConstrutor.Fonte(QString(), FCadCores);
    for (const TAmostra &a : kAmostras) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(a.Nome));
        b->setAutoDefault(false);
        b->setMinimumSize(60, 20);
        // Copied by value into both lambdas, as the click comes long after the loop has ended.
        const QString lColuna = QLatin1String(a.Coluna);
        connect(b, &QPushButton::clicked, this, [this, lColuna] {
            DispararEvento([this, lColuna] {
                // The colour dialog, preset with the swatch's colour.
                const QColor lAtual = ColorToQColor(FCadCores->Campo(lColuna)->AsInteger());
                const QColor c = QColorDialog::getColor(lAtual, this);
                // Cancel returns an invalid colour and the field stays as it is. Red goes in the
                // low byte: red 255, green 128, blue 0 become 0x0080FF.
                if (c.isValid())
                    DefinirCor(lColuna, TColor(c.red() | (c.green() << 8) | (c.blue() << 16)));
            });
        });
        Amostras.insert(lColuna, b);
        FConstrutor.Colocar(b, QStringLiteral("Pnl_Infos"), 0, QString::fromUtf8(a.Rotulo));
    }
    FConstrutor.Montar();

    const auto lControle = [this](const char *n) { return FConstrutor.Controle(QLatin1String(n)); };
    // The cast is used unchecked, so the name must be that of a Botao entry in kControles; the
    // handler runs as a member of this form.
    const auto lBotao = [this, &lControle](const char *n, void (TfCfg_CoresSistema::*h)()) {
        auto *b = dynamic_cast<TButton *>(lControle(n));
        b->OnClick = [this, h](QObject *) { (this->*h)(); };
        return b;
    };
    Pnl_User = lControle("Pnl_User");
    DbLbl_NomeUser = qobject_cast<QLabel *>(lControle("DbLbl_NomeUser"));
    PgCtrl_Principal = qobject_cast<QTabWidget *>(lControle("PgCtrl_Principal"));
    TbSht_Tema = lControle("TbSht_Tema");
    TbSht_Google = lControle("TbSht_Google");
    DBCmbBox_MenuDinamico = qobject_cast<QComboBox *>(lControle("DBCmbBox_MenuDinamico"));
    RzCmb_Tema = qobject_cast<QComboBox *>(lControle("RzCmb_Tema"));
    Pnl_Infos = lControle("Pnl_Infos");
    frm_PreVisualizar = lControle("frm_PreVisualizar");
    Pnl_FundoTema = lControle("Pnl_FundoTema");
    Img_ImagemInicial = qobject_cast<QLabel *>(lControle("Img_ImagemInicial"));
    RzBtnCarregaImg = lBotao("RzBtnCarregaImg", &TfCfg_CoresSistema::RzBtnCarregaImgClick);
    BtnExcluirEstilo = lBotao("BtnExcluirEstilo", &TfCfg_CoresSistema::BtnExcluirEstiloClick);
    BtnSalvar = lBotao("BtnSalvar", &TfCfg_CoresSistema::BtnSalvarClick);
    BtnCancelar = lBotao("BtnCancelar", &TfCfg_CoresSistema::BtnCancelarClick);
    // A background picture of any size shows as a thumbnail.
    Img_ImagemInicial->setScaledContents(true);
    // Maximum equal to minimum fixes the label's size, so setScaledContents shrinks the picture
    // instead of the picture growing the form.
    Img_ImagemInicial->setMaximumSize(Img_ImagemInicial->minimumSize());
    for (QWidget *w : frm_PreVisualizar->findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    frm_PreVisualizar->hide();
    TbSht_GoogleLogar = lControle("TbSht_GoogleLogar");
    TbSht_GoogleLogado = lControle("TbSht_GoogleLogado");
    PgCtrl_Google = qobject_cast<QTabWidget *>(lControle("PgCtrl_TbSht_Google"));
    // The two account pages are switched by code according to the link, not by the operator.
    PgCtrl_Google->tabBar()->hide();
    Img_Google = qobject_cast<QLabel *>(lControle("Img_Google"));
    Img_Google->setFixedSize(64, 64);
    Lbl_NomeGoogle = qobject_cast<QLabel *>(lControle("Lbl_NomeGoogle"));
    Lbl_EmailGoogle = qobject_cast<QLabel *>(lControle("Lbl_EmailGoogle"));
    for (auto [n, h] : {std::pair{"Btn_VincularGoogle", &TfCfg_CoresSistema::Btn_VincularGoogleClick},
                        std::pair{"Btn_TrocarConta", &TfCfg_CoresSistema::Btn_TrocarContaClick},
                        std::pair{"Btn_Deslogar", &TfCfg_CoresSistema::Btn_DeslogarClick}})
        lBotao(n, h)->setEnabled(true);
    // The account belongs to a user and to the messaging services: without either the tab stays hidden.
    const bool lComGoogle = FCfgUsuario && ContaGoogle().Vincular;
    PgCtrl_Principal->setTabVisible(PgCtrl_Principal->indexOf(TbSht_Google), lComGoogle);
    if (lComGoogle)
        connect(PgCtrl_Principal, &QTabWidget::currentChanged, this,
                [this] { DispararEvento([this] { PgCtrl_PrincipalChange(); }); });
    if (FCfgUsuario) {
        DbLbl_NomeUser->setText(DadosGerais->UsuarioAtual()->Nome);
    } else {
        // The system default has no user and no dynamic menu.
        Pnl_User->hide();
        DBCmbBox_MenuDinamico->hide();
        // The label beside the combo goes by the combo's name with "Lbl_" in front; a layout
        // without one is accepted.
        if (QWidget *r = findChild<QWidget *>(QStringLiteral("Lbl_DBCmbBox_MenuDinamico")))
            r->hide();
    }

    TPZ_Interface::SetupInterface(this);
    const bool lTemLinha = !FCadCores->DtSet()->IsEmpty();
    FMudandoTema = true;
    if (lTemLinha) {
        RzCmb_Tema->setCurrentIndex(0);
        const TField *lTema = FCadCores->Campo(QStringLiteral("TEMA"));
        // TEMA 3 selects item 4; null, -1 and numbers past the table leave item 0, the custom
        // look.
        if (!lTema->IsNull() && lTema->AsInteger() >= 0 && lTema->AsInteger() < QuantidadeTemas)
            RzCmb_Tema->setCurrentIndex(lTema->AsInteger() + 1);
        FCadCores->Editar();
    } else {
        RzCmb_Tema->setCurrentIndex(1);
        FCadCores->Incluir();
    }
    FMudandoTema = false;
    if (FCfgUsuario) {
        const TField *m = FCadCores->Campo(QStringLiteral("MENU_DINAMICO"));
        // Kept within items 0 to 2: a stored 5 shows item 2, a null shows item 0. The field itself
        // changes when the operator picks another item, as the signal is connected afterwards.
        DBCmbBox_MenuDinamico->setCurrentIndex(m->IsNull() ? 0 : qBound(0, m->AsInteger(), 2));
        connect(DBCmbBox_MenuDinamico, &QComboBox::currentIndexChanged, this,
                [this](int i) { FCadCores->Campo(QStringLiteral("MENU_DINAMICO"))->SetAsInteger(i); });
    }
    connect(RzCmb_Tema, &QComboBox::currentIndexChanged, this, [this] {
        // Code that moves the combo raises the flag and does the follow-up itself.
        if (!FMudandoTema)
            DispararEvento([this] { RzCmb_TemaChange(); });
    });
    // The combo was set before its signal was connected, so panels, swatches and preview are
    // brought in line here.
    RzCmb_TemaChange();
    PgCtrl_Principal->setCurrentWidget(TbSht_Tema);
    RzCmb_Tema->setFocus();
    resize(369, sizeHint().height());
}

// Runs the screen modally and returns when it is closed; the unique_ptr then deletes the form. An
// owner widget that is not a TComponent casts to null, and the form is created without an owner.
void TfCfg_CoresSistema::Executar(QWidget *pDono, bool pCfgUsuario)
{
    auto *lDono = dynamic_cast<TComponent *>(pDono);
    std::unique_ptr<TfCfg_CoresSistema> f(TComponent::Create<TfCfg_CoresSistema>(lDono, pCfgUsuario));
    f->setWindowModality(Qt::ApplicationModal);
    f->ShowModal();
}

TfCfg_CoresSistema::~TfCfg_CoresSistema()
{
    // The pages go after this class: their last tab change must not reach the account tab.
    if (PgCtrl_Principal)
        disconnect(PgCtrl_Principal, nullptr, this, nullptr);
}

// One set of functions for the whole program, created empty on first use. Without Vincular the
// account tab is not offered; Vinculado and Desconectar may be missing and are tested before each
// call.
TContaGoogleTela &TfCfg_CoresSistema::ContaGoogle()
{
    static TContaGoogleTela c;
    return c;
}

void TfCfg_CoresSistema::PgCtrl_PrincipalChange()
{
    if (PgCtrl_Principal->currentWidget() != TbSht_Google)
        return;
    const qint32 u = DadosGerais->UsuarioAtual()->ID;
    // A linked account goes through Vincular again, since that call supplies the name, e-mail and
    // photo to show.
    if (ContaGoogle().Vinculado && ContaGoogle().Vinculado(u))
        Btn_VincularGoogleClick();
    else
        PgCtrl_Google->setCurrentWidget(TbSht_GoogleLogar);
}

void TfCfg_CoresSistema::Btn_VincularGoogleClick()
{
    QString lNome, lEmail;
    QImage lFoto;
    // An unset function and a refused login end alike: a notice and the login page. The || keeps
    // an empty function from being called.
    if (!ContaGoogle().Vincular || !ContaGoogle().Vincular(DadosGerais->UsuarioAtual()->ID, lNome, lEmail, lFoto)) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não foi possível realizar o login no google"));
        PgCtrl_Google->setCurrentWidget(TbSht_GoogleLogar);
        return;
    }
    PgCtrl_Google->setCurrentWidget(TbSht_GoogleLogado);
    activateWindow();
    Lbl_NomeGoogle->setText(lNome);
    Lbl_EmailGoogle->setText(lEmail);
    Img_Google->setPixmap(ImagemCircular(lFoto, Img_Google->width()));
}

void TfCfg_CoresSistema::Btn_DeslogarClick()
{
    if (ContaGoogle().Desconectar)
        ContaGoogle().Desconectar();
    PgCtrl_Google->setCurrentWidget(TbSht_GoogleLogar);
}

void TfCfg_CoresSistema::Btn_TrocarContaClick()
{
    Btn_DeslogarClick();
    Btn_VincularGoogleClick();
}

void TfCfg_CoresSistema::AtualizarAmostras()
{
    for (auto it = Amostras.cbegin(); it != Amostras.cend(); ++it) {
        const TField *f = FCadCores->Campo(it.key());
        const QColor c = f->IsNull() ? QColor(Qt::transparent) : ColorToQColor(f->AsInteger());
        it.value()->setStyleSheet(QStringLiteral("background:%1;border:1px solid #808080;").arg(c.name()));
        // Holds the field's value as a number for readers of the button, -1 standing for a null
        // field.
        it.value()->setProperty("BrushColor", f->IsNull() ? -1 : f->AsInteger());
    }
}

void TfCfg_CoresSistema::MostrarPrevia(int pTema)
{
    // Takes a table index, not a combo item, and draws from the table, because a dashboard theme's
    // colours are not written to the row.
    const TCoresSistema &t = TabelaTemas()[size_t(pTema)];
    frm_PreVisualizar->show();
    TPZ_Interface::SetupInterface(dynamic_cast<TComponent *>(frm_PreVisualizar), t);
    // The selector names the panel, so the background and top line do not pass on to the sample
    // controls inside it.
    Pnl_FundoTema->setStyleSheet(QStringLiteral("#Pnl_FundoTema{background:%1;border-top:3px solid %2;}")
                                     .arg(ColorToQColor(t.CorFundo).name(), ColorToQColor(t.CorDestaque).name()));
}

// Brings the row and the screen in line with the chosen item. The custom item shows the swatches
// and leaves the fields alone; a dashboard theme hides them, shows the preview and puts back
// earlier colours; another theme copies its colours, font and an empty background into the row.
// Called by the combo, by the constructor and after a picture is loaded.
void TfCfg_CoresSistema::RzCmb_TemaChange()
{
    const int k = RzCmb_Tema->currentIndex();
    TAbsDtSet *d = FCadCores->DtSet();
    // Also covers -1, a combo with nothing selected.
    if (k <= 0) {
        Pnl_Infos->show();
        BtnExcluirEstilo->show();
        frm_PreVisualizar->hide();
        AtualizarAmostras();
        return;
    }
    // Below here fields are written, which needs a row in edit or insert state.
    if (d->State() != dsEdit && d->State() != dsInsert)
        return;
    const int t = k - 1;
    const TCoresSistema &lTema = TabelaTemas()[size_t(t)];
    QStringList lColunas;
    for (const TAmostra &a : kAmostras)
        lColunas << QLatin1String(a.Coluna);
    if (lTema.Tipo == TSysTheme_Dashboard2) {
        Pnl_Infos->hide();
        BtnExcluirEstilo->hide();
        MostrarPrevia(t);
        // A dashboard theme's colours come from the table at login: the columns keep
        // the last classic or custom colours (theme 0's for a new row).
        if (d->State() == dsInsert) {
            const QList<qint32> c = CoresDoTema(TabelaTemas()[0]);
            for (int i = 0; i < lColunas.size(); ++i)
                FCadCores->Campo(lColunas[i])->SetAsInteger(c[i]);
            FCadCores->Campo(QStringLiteral("ESTILO_FONT"))->SetAsString(TabelaTemas()[0].FontName);
            FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO"))->Clear();
        } else {
            // ValorOriginal undoes what a classic theme tried on the way wrote to these fields.
            for (const QString &c : lColunas + QStringList{QStringLiteral("ESTILO_FONT"), QStringLiteral("IMAGEM_FUNDO")})
                FCadCores->Campo(c)->SetAsVariant(d->ValorOriginal(c));
        }
    } else {
        Pnl_Infos->show();
        BtnExcluirEstilo->show();
        frm_PreVisualizar->hide();
        const QList<qint32> c = CoresDoTema(lTema);
        for (int i = 0; i < lColunas.size(); ++i)
            FCadCores->Campo(lColunas[i])->SetAsInteger(c[i]);
        FCadCores->Campo(QStringLiteral("ESTILO_FONT"))->SetAsString(lTema.FontName);
        FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO"))->Clear();
    }
    AtualizarAmostras();
}

void TfCfg_CoresSistema::RzBtnCarregaImgClick()
{
    const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Imagens (*.jpg *.jpeg)"));
    if (!f.isEmpty())
        CarregarImagem(f);
}

void TfCfg_CoresSistema::SelecionarTema(int pItem)
{
    // Moves the combo with its signal on, so the same steps follow as for an operator's pick; the
    // item already selected emits nothing.
    RzCmb_Tema->setCurrentIndex(pItem);
}

void TfCfg_CoresSistema::DefinirCor(const QString &pColuna, TColor pCor)
{
    // The colour is stored before the combo moves. With the flag up the move to the custom item
    // does not run RzCmb_TemaChange, and the swatches are refreshed once below.
    FCadCores->Campo(pColuna)->SetAsInteger(pCor);
    FMudandoTema = true;
    RzCmb_Tema->setCurrentIndex(0);
    FMudandoTema = false;
    AtualizarAmostras();
}

bool TfCfg_CoresSistema::CarregarImagem(const QString &pArquivo)
{
    QFile f(pArquivo);
    QImage lImagem;
    // The file is checked in full before the row is touched; one that cannot be opened or decoded,
    // an empty one included, ends here.
    if (!f.open(QIODevice::ReadOnly) || !lImagem.loadFromData(f.readAll())) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não foi possível ler a imagem \"%1\": a imagem de fundo anterior foi mantida.")
                                .arg(pArquivo));
        return false;
    }
    QByteArray lJpeg;
    QBuffer lBuffer(&lJpeg);
    lBuffer.open(QIODevice::WriteOnly);
    // Whatever format was read, the row receives JPEG; the encoder writes through the buffer into
    // lJpeg.
    lImagem.save(&lBuffer, "JPG");
    FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO"))->SetAsBytes(lJpeg);
    FMudandoTema = true;
    RzCmb_Tema->setCurrentIndex(0);
    FMudandoTema = false;
    // Called by hand because the flag muted the signal. With item 0 selected it takes the custom
    // branch, which does not clear the picture just stored.
    RzCmb_TemaChange();
    return true;
}

void TfCfg_CoresSistema::BtnSalvarClick()
{
    TAbsDtSet *d = FCadCores->DtSet();
    if (d->State() != dsEdit && d->State() != dsInsert)
        FCadCores->Editar();
    FCadCores->Campo(QStringLiteral("ESTILO_FONT"))->SetAsString(QStringLiteral("Tahoma"));
    const int k = RzCmb_Tema->currentIndex();
    // Item 4 is saved as TEMA 3 with that theme's type. The custom look is saved as TEMA -1, which
    // the constructor reads back as item 0.
    if (k >= 1) {
        FCadCores->Campo(QStringLiteral("TEMA"))->SetAsInteger(k - 1);
        FCadCores->Campo(QStringLiteral("TIPO"))->SetAsInteger(int(TabelaTemas()[size_t(k - 1)].Tipo));
    } else {
        FCadCores->Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
        FCadCores->Campo(QStringLiteral("TEMA"))->SetAsInteger(-1);
    }
    // Gravar has to end the edit state before Close, or DoClose would keep the form open; SendToDB
    // then passes the row on to the database.
    FCadCores->Gravar();
    FCadCores->SendToDB();
    TPZ_Mensagem::Aviso(QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"));
    Close();
}

void TfCfg_CoresSistema::BtnCancelarClick()
{
    // Leaves the edit state, without which DoClose would refuse to close.
    FCadCores->Cancelar();
    Close();
}

void TfCfg_CoresSistema::BtnExcluirEstiloClick()
{
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja realmente excluir as configurações do estilo?")))
        return;
    TAbsDtSet *d = FCadCores->DtSet();
    // A row still being inserted is not in the database yet, so dropping it is enough.
    if (d->State() == dsInsert) {
        FCadCores->Cancelar();
    } else if (!d->IsEmpty()) {
        if (d->State() == dsEdit)
            FCadCores->Cancelar();
        FCadCores->Excluir();
        FCadCores->SendToDB();
    }
    Close();
}

void TfCfg_CoresSistema::keyPressEvent(QKeyEvent *AEvento)
{
    // Esc follows the Cancelar button, so the row leaves its edit state first; the base class does
    // not see the key.
    if (AEvento->key() == Qt::Key_Escape) {
        AEvento->accept();
        DispararEvento([this] { BtnCancelarClick(); });
        return;
    }
    TForm::keyPressEvent(AEvento);
}

void TfCfg_CoresSistema::DoClose(TCloseAction &Action)
{
    // Closes only through its buttons or Esc: never while the row is still being edited.
    const TDataSetState s = FCadCores ? FCadCores->DtSet()->State() : dsBrowse;
    // Until the constructor has created FCadCores the state counts as browse; otherwise caNone
    // keeps the form open, for instance when the window's own close button is used.
    if (s == dsEdit || s == dsInsert)
        Action = caNone;
    TForm::DoClose(Action);
}
