#include "ui/layout/themes/uTfCfg_CoresSistema.h"

#include <QBuffer>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "bPZ_Mensagem.h"
#include "config/parameters/uTCad_CoresSistema.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumRecord.h"

namespace {

struct TAmostra {
    const char *Nome, *Rotulo, *Coluna;
};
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

QPushButton *Botao(QWidget *pPai, const char *pNome, const QString &pTexto)
{
    auto *b = new QPushButton(pTexto, pPai);
    b->setObjectName(QLatin1String(pNome));
    b->setAutoDefault(true);
    return b;
}

}  // namespace

TfCfg_CoresSistema::TfCfg_CoresSistema(TComponent *AOwner, bool pCfgUsuario) : TForm(AOwner), FCfgUsuario(pCfgUsuario)
{
    SetName(QStringLiteral("fCfg_CoresSistema"));
    setObjectName(QStringLiteral("fCfg_CoresSistema"));
    SetCaption(QStringLiteral("Configuração do Sistema"));
    auto *l = new QVBoxLayout(this);

    Pnl_User = new TPanel(this, this);
    Pnl_User->SetName(QStringLiteral("Pnl_User"));
    Pnl_User->setObjectName(QStringLiteral("Pnl_User"));
    auto *lUser = new QHBoxLayout(Pnl_User);
    lUser->addWidget(new QLabel(QStringLiteral("Usuario"), Pnl_User));
    DbLbl_NomeUser = new TLabel(this, Pnl_User);
    DbLbl_NomeUser->setObjectName(QStringLiteral("DbLbl_NomeUser"));
    lUser->addWidget(DbLbl_NomeUser, 1);
    l->addWidget(Pnl_User);

    PgCtrl_Principal = new QTabWidget(this);
    PgCtrl_Principal->setObjectName(QStringLiteral("PgCtrl_Principal"));
    TbSht_Tema = new QWidget;
    TbSht_Tema->setObjectName(QStringLiteral("TbSht_Tema"));
    PgCtrl_Principal->addTab(TbSht_Tema, QStringLiteral("Tema"));
    TbSht_Google = new QWidget;
    TbSht_Google->setObjectName(QStringLiteral("TbSht_Google"));
    l->addWidget(PgCtrl_Principal, 1);

    auto *lTema = new QGridLayout(TbSht_Tema);
    lTema->addWidget(new QLabel(QStringLiteral("Menu Dinâmico"), TbSht_Tema), 0, 0);
    DBCmbBox_MenuDinamico = new QComboBox(TbSht_Tema);
    DBCmbBox_MenuDinamico->setObjectName(QStringLiteral("DBCmbBox_MenuDinamico"));
    lTema->addWidget(DBCmbBox_MenuDinamico, 0, 1);
    lTema->addWidget(new QLabel(QStringLiteral("Tema"), TbSht_Tema), 1, 0);
    RzCmb_Tema = new QComboBox(TbSht_Tema);
    RzCmb_Tema->setObjectName(QStringLiteral("RzCmb_Tema"));
    lTema->addWidget(RzCmb_Tema, 1, 1);

    Pnl_Infos = new TPanel(this, TbSht_Tema);
    Pnl_Infos->SetName(QStringLiteral("Pnl_Infos"));
    Pnl_Infos->setObjectName(QStringLiteral("Pnl_Infos"));
    auto *lInfos = new QGridLayout(Pnl_Infos);
    int n = 0;
    for (const TAmostra &a : kAmostras) {
        lInfos->addWidget(new QLabel(QString::fromUtf8(a.Rotulo), Pnl_Infos), n, 0);
        auto *b = Botao(Pnl_Infos, a.Nome, QString());
        b->setFixedSize(60, 20);
        b->setAutoDefault(false);
        const QString lColuna = QLatin1String(a.Coluna);
        connect(b, &QPushButton::clicked, this, [this, lColuna] {
            DispararEvento([this, lColuna] {
                // The colour dialog, preset with the swatch's colour.
                const QColor lAtual = ColorToQColor(FCadCores->Campo(lColuna)->AsInteger());
                const QColor c = QColorDialog::getColor(lAtual, this);
                if (c.isValid())
                    DefinirCor(lColuna, TColor(c.red() | (c.green() << 8) | (c.blue() << 16)));
            });
        });
        lInfos->addWidget(b, n, 1);
        Amostras.insert(lColuna, b);
        ++n;
    }
    lInfos->addWidget(new QLabel(QStringLiteral("Imagem de Fundo"), Pnl_Infos), n, 0);
    Img_ImagemInicial = new TLabel(this, Pnl_Infos);
    Img_ImagemInicial->setObjectName(QStringLiteral("Img_ImagemInicial"));
    Img_ImagemInicial->setFixedSize(120, 70);
    Img_ImagemInicial->setFrameShape(QFrame::Box);
    lInfos->addWidget(Img_ImagemInicial, n, 1);
    RzBtnCarregaImg = Botao(Pnl_Infos, "RzBtnCarregaImg", QStringLiteral("Carregar Imagem"));
    RzBtnCarregaImg->setAutoDefault(false);
    connect(RzBtnCarregaImg, &QPushButton::clicked, this, [this] {
        DispararEvento([this] {
            const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("Imagens (*.jpg *.jpeg)"));
            if (!f.isEmpty())
                CarregarImagem(f);
        });
    });
    lInfos->addWidget(RzBtnCarregaImg, n + 1, 1);
    lTema->addWidget(Pnl_Infos, 2, 0, 1, 2);

    frm_PreVisualizar = new TPanel(this, TbSht_Tema);
    frm_PreVisualizar->SetName(QStringLiteral("frm_PreVisualizar"));
    frm_PreVisualizar->setObjectName(QStringLiteral("frm_PreVisualizar"));
    frm_PreVisualizar->setMinimumSize(300, 200);
    auto *lPrevia = new QVBoxLayout(frm_PreVisualizar);
    Pnl_FundoTema = new TPanel(this, frm_PreVisualizar);
    Pnl_FundoTema->SetName(QStringLiteral("Pnl_FundoTema"));
    Pnl_FundoTema->setObjectName(QStringLiteral("Pnl_FundoTema"));
    Pnl_FundoTema->setAutoFillBackground(true);
    lPrevia->addWidget(Pnl_FundoTema);
    frm_PreVisualizar->hide();
    lTema->addWidget(frm_PreVisualizar, 3, 0, 1, 2);

    auto *lBotoes = new QHBoxLayout;
    BtnExcluirEstilo = Botao(this, "BtnExcluirEstilo", QStringLiteral("Excluir"));
    BtnSalvar = Botao(this, "BtnSalvar", QStringLiteral("Salvar"));
    BtnCancelar = Botao(this, "BtnCancelar", QStringLiteral("Cancelar"));
    lBotoes->addWidget(BtnExcluirEstilo);
    lBotoes->addStretch();
    lBotoes->addWidget(BtnSalvar);
    lBotoes->addWidget(BtnCancelar);
    l->addLayout(lBotoes);
    connect(BtnSalvar, &QPushButton::clicked, this, [this] { DispararEvento([this] { BtnSalvarClick(); }); });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] { DispararEvento([this] { BtnCancelarClick(); }); });
    connect(BtnExcluirEstilo, &QPushButton::clicked, this, [this] { DispararEvento([this] { BtnExcluirEstiloClick(); }); });

    // The entity: the user's row, or the first row of the system default.
    TAbsDataBase *lBase = TBaseDadosPadrao::BD();
    if (FCfgUsuario) {
        auto *u = TBase::Create<TCad_CoresSistemaUsuario>(this, lBase);
        u->Usuario = DadosGerais->UsuarioAtual()->ID;
        FCadCores = u;
        DbLbl_NomeUser->setText(DadosGerais->UsuarioAtual()->Nome);
        DBCmbBox_MenuDinamico->addItems(TCad_CoresSistema::TextosMenuDinamico());
        FCadCores->LoadFromDB({Variant(u->Usuario)});
    } else {
        FCadCores = TBase::Create<TCad_CoresSistemaParametros>(this, lBase);
        Pnl_User->hide();
        DBCmbBox_MenuDinamico->hide();
        FCadCores->LoadFromDB({});
    }
    // The Google account tab waits for the messaging services: it stays hidden.
    TbSht_Google->hide();

    TPZ_Interface::SetupInterface(this);
    RzCmb_Tema->addItem(QStringLiteral("Customizado"));
    for (const TCoresSistema &t : TabelaTemas())
        RzCmb_Tema->addItem(t.Descricao);
    const bool lTemLinha = !FCadCores->DtSet()->IsEmpty();
    FMudandoTema = true;
    if (lTemLinha) {
        RzCmb_Tema->setCurrentIndex(0);
        const TField *lTema = FCadCores->Campo(QStringLiteral("TEMA"));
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
        DBCmbBox_MenuDinamico->setCurrentIndex(m->IsNull() ? 0 : qBound(0, m->AsInteger(), 2));
        connect(DBCmbBox_MenuDinamico, &QComboBox::currentIndexChanged, this,
                [this](int i) { FCadCores->Campo(QStringLiteral("MENU_DINAMICO"))->SetAsInteger(i); });
    }
    connect(RzCmb_Tema, &QComboBox::currentIndexChanged, this, [this] {
        if (!FMudandoTema)
            DispararEvento([this] { RzCmb_TemaChange(); });
    });
    RzCmb_TemaChange();
    MostrarImagem();
    PgCtrl_Principal->setCurrentWidget(TbSht_Tema);
    // By keys: the theme, then straight to "Salvar"; the swatches come after the buttons.
    QList<QWidget *> lOrdem = {DBCmbBox_MenuDinamico, RzCmb_Tema, BtnSalvar, BtnCancelar};
    for (const TAmostra &a : kAmostras)
        lOrdem << Amostras.value(QLatin1String(a.Coluna));
    lOrdem << RzBtnCarregaImg << BtnExcluirEstilo;
    for (int i = 0; i + 1 < lOrdem.size(); ++i)
        setTabOrder(lOrdem.at(i), lOrdem.at(i + 1));
    RzCmb_Tema->setFocus();
    resize(369, sizeHint().height());
}

void TfCfg_CoresSistema::Executar(QWidget *pDono, bool pCfgUsuario)
{
    auto *lDono = dynamic_cast<TComponent *>(pDono);
    std::unique_ptr<TfCfg_CoresSistema> f(TComponent::Create<TfCfg_CoresSistema>(lDono, pCfgUsuario));
    f->setWindowModality(Qt::ApplicationModal);
    f->ShowModal();
}

void TfCfg_CoresSistema::AtualizarAmostras()
{
    for (auto it = Amostras.cbegin(); it != Amostras.cend(); ++it) {
        const TField *f = FCadCores->Campo(it.key());
        const QColor c = f->IsNull() ? QColor(Qt::transparent) : ColorToQColor(f->AsInteger());
        it.value()->setStyleSheet(QStringLiteral("background:%1;border:1px solid #808080;").arg(c.name()));
        it.value()->setProperty("BrushColor", f->IsNull() ? -1 : f->AsInteger());
    }
}

void TfCfg_CoresSistema::MostrarPrevia(int pTema)
{
    const TCoresSistema &t = TabelaTemas()[size_t(pTema)];
    frm_PreVisualizar->show();
    TPZ_Interface::SetupInterface(frm_PreVisualizar, t);
    Pnl_FundoTema->setStyleSheet(QStringLiteral("#Pnl_FundoTema{background:%1;border-top:3px solid %2;}")
                                     .arg(ColorToQColor(t.CorFundo).name(), ColorToQColor(t.CorDestaque).name()));
}

void TfCfg_CoresSistema::RzCmb_TemaChange()
{
    const int k = RzCmb_Tema->currentIndex();
    TAbsDtSet *d = FCadCores->DtSet();
    if (k <= 0) {
        Pnl_Infos->show();
        BtnExcluirEstilo->show();
        frm_PreVisualizar->hide();
        AtualizarAmostras();
        return;
    }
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
    Img_ImagemInicial->clear();
    AtualizarAmostras();
}

void TfCfg_CoresSistema::SelecionarTema(int pItem)
{
    RzCmb_Tema->setCurrentIndex(pItem);
}

void TfCfg_CoresSistema::DefinirCor(const QString &pColuna, TColor pCor)
{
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
    if (!f.open(QIODevice::ReadOnly) || !lImagem.loadFromData(f.readAll())) {
        TPZ_Mensagem::Aviso(QStringLiteral("Não foi possível ler a imagem \"%1\": a imagem de fundo anterior foi mantida.")
                                .arg(pArquivo));
        return false;
    }
    QByteArray lJpeg;
    QBuffer lBuffer(&lJpeg);
    lBuffer.open(QIODevice::WriteOnly);
    lImagem.save(&lBuffer, "JPG");
    FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO"))->SetAsBytes(lJpeg);
    MostrarImagem();
    FMudandoTema = true;
    RzCmb_Tema->setCurrentIndex(0);
    FMudandoTema = false;
    RzCmb_TemaChange();
    return true;
}

void TfCfg_CoresSistema::MostrarImagem()
{
    const TField *f = FCadCores->Campo(QStringLiteral("IMAGEM_FUNDO"));
    QImage i;
    if (!f->IsNull() && i.loadFromData(f->AsBytes()))
        Img_ImagemInicial->setPixmap(QPixmap::fromImage(i).scaled(Img_ImagemInicial->size(), Qt::KeepAspectRatio));
    else
        Img_ImagemInicial->clear();
}

void TfCfg_CoresSistema::BtnSalvarClick()
{
    TAbsDtSet *d = FCadCores->DtSet();
    if (d->State() != dsEdit && d->State() != dsInsert)
        FCadCores->Editar();
    FCadCores->Campo(QStringLiteral("ESTILO_FONT"))->SetAsString(QStringLiteral("Tahoma"));
    const int k = RzCmb_Tema->currentIndex();
    if (k >= 1) {
        FCadCores->Campo(QStringLiteral("TEMA"))->SetAsInteger(k - 1);
        FCadCores->Campo(QStringLiteral("TIPO"))->SetAsInteger(int(TabelaTemas()[size_t(k - 1)].Tipo));
    } else {
        FCadCores->Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
        FCadCores->Campo(QStringLiteral("TEMA"))->SetAsInteger(-1);
    }
    FCadCores->Gravar();
    FCadCores->SendToDB();
    TPZ_Mensagem::Aviso(QStringLiteral("Para que as alterações sejam aplicadas o sistema deve ser reiniciado!"));
    Close();
}

void TfCfg_CoresSistema::BtnCancelarClick()
{
    FCadCores->Cancelar();
    Close();
}

void TfCfg_CoresSistema::BtnExcluirEstiloClick()
{
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja realmente excluir as configurações do estilo?")))
        return;
    TAbsDtSet *d = FCadCores->DtSet();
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
    if (s == dsEdit || s == dsInsert)
        Action = caNone;
    TForm::DoClose(Action);
}
