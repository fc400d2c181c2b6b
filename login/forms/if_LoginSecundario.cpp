/*
 * Shows the modal dialog in which a second person proves who they are, and hands the answer back
 * to the permission logic. The Execute functions build a variant through Criar, fill in its fields
 * and only then show it, because DoShow picks the starting mode from those fields.
 * Btn_ConfirmarClick either compares a hash held in the dialog or asks TOtr_Usuario for a user ID.
 * The answer travels back as the modal result together with FIDUsuario, where zero means that
 * nobody was identified. Registrar connects the three Execute functions to T_LoginSecundario.
 */
#include "login/forms/if_LoginSecundario.h"

#include <QApplication>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "login/uT_LoginSecundario.h"
#include "login/uT_PesquisaIni.h"
#include "login/uT_SenhaUsuario.h"
#include "login/uT_TentativasAcesso.h"
#include "login/uT_Usuario.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "enums/TControleUsuario.h"
#include "enums/TSysTheme.h"

namespace {

// The same text serves both kinds of refusal, the failed hash comparison and the user who was not
// found, so it does not tell which field was wrong.
const QString cInvalido = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");

// Turns typed letters into capitals as they are entered. The edit is also the context object of
// the connection, so the handler goes away together with it.
void Maiusculas(TEdit *e)
{
    // textEdited reports the user's typing only, not setText, so the rewrite below cannot call
    // this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString u = t.toUpper();
        if (u != t) {
            // setText moves the cursor to the end, so its position is saved and restored: a "b"
            // typed between A and C becomes "ABC" with the cursor still at 2, after the B.
            const int c = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(c);
        }
    });
}

// With the touch keyboard on, a button that takes the focus is pressed: moving
// onto it with the keyboard's arrows is the operator's choice.
class TCliqueAoFocar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        // The click is queued, so it runs from the event loop once the focus change is over and
        // not in the middle of it.
        if (AEvento->type() == QEvent::FocusIn && DadosGerais && DadosGerais->TecladoTouch())
            if (auto *b = qobject_cast<QAbstractButton *>(AObjeto))
                QMetaObject::invokeMethod(b, &QAbstractButton::click, Qt::QueuedConnection);
        // False lets the event go on to the button, which still takes the focus in the usual way.
        return false;
    }
};

} // namespace

Tf_LoginSecundario::Tf_LoginSecundario(TComponent *AOwner) : Tf_LoginSecundario(AOwner, Classico) {}

// Builds the widgets of all three variants in one pass. FVariante is set in the initialiser list
// because the names, sizes, texts and TextoTroca below depend on it.
Tf_LoginSecundario::Tf_LoginSecundario(TComponent *AOwner, TVariante pVariante) : TForm(AOwner), FVariante(pVariante)
{
    const bool lClassico = FVariante == Classico;
    const bool lTouch = FVariante == Touch;
    // Indexed by the TVariante value, so the order must follow the enum: Classico 0, Dashboard2 1,
    // Touch 2. The caption arrays further down rely on the same order.
    static const char *const cNomes[] = {"f_LoginSecundario", "f_LoginSecundarioDashboard2", "f_LoginSecundarioFMX"};
    setObjectName(QLatin1String(cNomes[FVariante]));
    SetFormStyle(fsStayOnTop);
    if (lClassico) {
        SetPosition(poScreenCenter);
        setMinimumSize(415, DadosGerais && DadosGerais->TecladoTouch() ? 650 : 382);
    } else if (FVariante == Dashboard2) {
        SetBorderStyle(bsNone);
        SetPosition(poMainFormCenter);
        setFixedSize(792, 524);
    } else {
        SetBorderStyle(bsNone);
        SetWindowState(wsMaximized);
        setWindowOpacity(0.97);
    }
    auto *l = new QVBoxLayout(this);
    // In the classic variant both pictures stay null, so code that uses them must rule that
    // variant out first, as ExecuteRequerido does.
    if (!lClassico) {
        // The side pictures: the padlock, or the super administrator's when one is asked.
        Img_Cadeado = new TLabel(this, this);
        Img_Cadeado->SetName(QStringLiteral("Img_Cadeado"));
        // This character and the one below are private use code points, so they appear as pictures
        // only in an icon font that defines them.
        Img_Cadeado->SetCaption(QString(QChar(0xF023)));
        l->addWidget(Img_Cadeado);
        Img_SuperAdm = new TLabel(this, this);
        Img_SuperAdm->SetName(QStringLiteral("Img_SuperAdm"));
        Img_SuperAdm->SetCaption(QString(QChar(0xF21B)));
        Img_SuperAdm->setVisible(false);
        l->addWidget(Img_SuperAdm);
    }
    Lbl_Permissao = new TLabel(this, this);
    Lbl_Permissao->SetName(lTouch ? QStringLiteral("TxtVw_Permissao") : QStringLiteral("Lbl_Permissao"));
    Lbl_Permissao->setWordWrap(true);
    l->addWidget(Lbl_Permissao);
    // Builds one edit inside the given panel, with the typed characters hidden when pMascara is
    // true. The touch variant skips the capitals, but the required login converts both fields
    // itself before comparing them.
    const auto lEdit = [this, lTouch](QWidget *p, const char *n, bool pMascara) {
        auto *e = new TEdit(this, p);
        e->SetName(QString::fromLatin1(n));
        // The touch dialog leaves letters as typed and has no hint.
        if (!lTouch) {
            e->setToolTip(QStringLiteral("Digite sua Senha de Acesso e Clique em OK"));
            e->SetCharCase(ecUpperCase);
            Maiusculas(e);
        }
        if (pMascara)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    const auto lRotulo = [this](QWidget *p, const QString &t) {
        auto *r = new TLabel(this, p);
        r->SetCaption(t);
        return r;
    };
    // The accented captions are narrow literals, hence fromUtf8 where they are used; fromLatin1
    // would garble them.
    static const char *const cNome[] = {"Nome do Usuário:", "Usuário", "Usuário"};
    static const char *const cSenha[] = {"Senha de Acesso:", "Senha", "Senha"};
    static const char *const cCodigo[] = {"Código de Acesso:", "Codigo", "Código do usuário"};
    Pnl_Usuario = new TPanel(this, this);
    Pnl_Usuario->SetName(QStringLiteral("Pnl_Usuario"));
    auto *lu = new QVBoxLayout(Pnl_Usuario);
    lu->addWidget(lRotulo(Pnl_Usuario, QString::fromUtf8(cNome[FVariante])));
    Ed_Nome = lEdit(Pnl_Usuario, "Ed_Nome", false);
    lu->addWidget(Ed_Nome);
    lu->addWidget(lRotulo(Pnl_Usuario, QString::fromUtf8(cSenha[FVariante])));
    Ed_Senha = lEdit(Pnl_Usuario, "Ed_Senha", true);
    lu->addWidget(Ed_Senha);
    l->addWidget(Pnl_Usuario);
    Pnl_Codigo = new TPanel(this, this);
    Pnl_Codigo->SetName(QStringLiteral("Pnl_Codigo"));
    auto *lc = new QVBoxLayout(Pnl_Codigo);
    lc->addWidget(lRotulo(Pnl_Codigo, QString::fromUtf8(cCodigo[FVariante])));
    // The touch dialog shows the code as typed.
    Ed_Codigo = lEdit(Pnl_Codigo, "Ed_Codigo", !lTouch);
    lc->addWidget(Ed_Codigo);
    l->addWidget(Pnl_Codigo);
    // ModoCodigo reads the visibility of this panel, so hiding it makes name and password the mode
    // until DoShow decides.
    Pnl_Codigo->setVisible(false);
    Btn_LoginChange = new TButton(this, this);
    Btn_LoginChange->SetName(FVariante == Dashboard2 ? QStringLiteral("Lbl_LoginChange")
                                                     : QStringLiteral("Btn_LoginChange"));
    if (FVariante == Dashboard2)
        Btn_LoginChange->setFlat(true);
    // The caption names the mode a click leads to, not the present one, hence true while the form
    // is in name mode.
    Btn_LoginChange->SetCaption(TextoTroca(true));
    Btn_LoginChange->OnClick = [this](QObject *) { Btn_LoginChangeClick(); };
    l->addWidget(Btn_LoginChange);
    Btn_Confirmar = new TButton(this, this);
    Btn_Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Confirmar->OnClick = [this](QObject *) { Btn_ConfirmarClick(); };
    l->addWidget(Btn_Confirmar);
    Btn_Cancelar = new TButton(this, this);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(FVariante == Dashboard2 ? QStringLiteral("X") : QStringLiteral("Cancelar"));
    // The touch dialog answers "no" when cancelled; the remote-deployment rename has nothing to do here.
    Btn_Cancelar->SetModalResult(lTouch ? mrNo : mrCancel);
    l->addWidget(Btn_Cancelar);
    // Only the classic and dashboard buttons press themselves on focus. The filter is a child of
    // the form, which frees it.
    if (!lTouch) {
        auto *lClique = new TCliqueAoFocar(this);
        Btn_Confirmar->installEventFilter(lClique);
        Btn_Cancelar->installEventFilter(lClique);
    } else {
        // This is a hint to an on-screen keyboard to offer digits; it does not restrict what other
        // keyboards can enter.
        Ed_Codigo->setInputMethodHints(Qt::ImhDigitsOnly);
    }
    if (FVariante == Dashboard2)
        for (TButton *b : {Btn_Confirmar, Btn_Cancelar}) {
            QFont f = b->font();
            f.setFamily(QStringLiteral("Segoe UI"));
            f.setPointSize(14);
            b->setFont(f);
        }
}

// pParaCodigo tells where a click would lead. DoShow in code mode passes false and gets the text
// for going back to name and password.
QString Tf_LoginSecundario::TextoTroca(bool pParaCodigo) const
{
    if (FVariante == Classico)
        return pParaCodigo ? QStringLiteral("Login por Código") : QStringLiteral("Login por Usuário");
    return pParaCodigo ? QStringLiteral("Login por código") : QStringLiteral("Login por usuário");
}

bool Tf_LoginSecundario::ModoCodigo() const
{
    // isVisible would answer false while the form itself is hidden. isVisibleTo tells whether the
    // panel would appear along with the form, so the mode is also known before the dialog is
    // shown.
    return Pnl_Codigo->isVisibleTo(const_cast<Tf_LoginSecundario *>(this));
}

Tf_LoginSecundario::TVariante Tf_LoginSecundario::VarianteAtual()
{
    if (DadosGerais && DadosGerais->SistemaTouchNew())
        return Touch;
    return CoresSistemaAtual().Tipo == TSysTheme_Dashboard2 ? Dashboard2 : Classico;
}

// Sets the mode again on each showing and empties the password and the code. The name is left
// alone, since the caller may have filled it in.
void Tf_LoginSecundario::DoShow()
{
    TForm::DoShow();
    const bool lRequerido = !FUsuario.trimmed().isEmpty();
    bool lCodigo = false;
    if (lRequerido) {
        // Required credentials are a name and a password, so the switch to code mode must be out
        // of reach.
        Btn_LoginChange->setVisible(false);
    } else if (FVariante == Touch) {
        // Any stored value other than "0" opens code mode; a missing entry reads as "0" and opens
        // name mode.
        lCodigo = TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0"))
                  != QLatin1String("0");
    } else {
        try {
            lCodigo = GSysCfg()->Geral()->LoginTipoPadrao == TCtrlUsu_Codigo;
        } catch (...) {
            // A failure to read the settings must not keep the dialog from opening, so it falls
            // back to name and password.
            lCodigo = false;
        }
    }
    // The flag exists in the touch class only; the cast gives null for the others. It works here
    // because the object is complete, whereas in the base constructor it would fail even for the
    // touch dialog.
    if (auto *t = dynamic_cast<Tf_LoginSecundarioFMX *>(this))
        t->FLoginPorUsuarioSelecionado = !lCodigo;
    // The panels are switched before the focus is set, since an edit in a hidden panel cannot
    // receive it.
    Pnl_Usuario->setVisible(!lCodigo);
    Pnl_Codigo->setVisible(lCodigo);
    Btn_LoginChange->SetCaption(TextoTroca(!lCodigo));
    Ed_Senha->clear();
    Ed_Codigo->clear();
    // With the name already filled in, the focus goes straight to the password.
    if (lCodigo)
        Ed_Codigo->setFocus();
    else
        (Ed_Nome->Text().isEmpty() ? Ed_Nome : Ed_Senha)->setFocus();
}

void Tf_LoginSecundario::Btn_LoginChangeClick()
{
    // The target mode is worked out before the panels change, because ModoCodigo reads their
    // visibility and would give the opposite answer afterwards.
    const bool lParaCodigo = !ModoCodigo();
    Pnl_Usuario->setVisible(!lParaCodigo);
    Pnl_Codigo->setVisible(lParaCodigo);
    Btn_LoginChange->SetCaption(TextoTroca(!lParaCodigo));
    if (auto *t = dynamic_cast<Tf_LoginSecundarioFMX *>(this))
        t->FLoginPorUsuarioSelecionado = !lParaCodigo;
    // Going back from code to name, the classic dialog leaves the typed code in its hidden field;
    // the other two empty all three fields in both directions.
    if (FVariante == Classico) {
        Ed_Nome->clear();
        if (lParaCodigo)
            Ed_Senha->clear();
    } else {
        Ed_Nome->clear();
        Ed_Senha->clear();
        Ed_Codigo->clear();
    }
    (lParaCodigo ? Ed_Codigo : Ed_Nome)->setFocus();
}

void Tf_LoginSecundario::Btn_ConfirmarClick()
{
    // A refusal sets no modal result, so the dialog stays open for another try.
    const auto lRecusar = [this] {
        Ed_Nome->clear();
        Ed_Senha->clear();
        TPZ_Mensagem::Aviso(cInvalido);
        (ModoCodigo() ? Ed_Codigo : Ed_Nome)->setFocus();
    };
    // ExecuteRequerido clears this flag. The check then uses only the values stored in the dialog,
    // and FIDUsuario stays 0 because no user is looked up. Case and outer blanks do not count in
    // the name: " admin " matches "ADMIN".
    if (!FLoginBaseDados) {
        // The required password is a hash: the typed one, trimmed and in capitals, must give it.
        const bool lCerto =
            Ed_Nome->Text().trimmed().toUpper() == FUsuario.trimmed().toUpper()
            && TSenhaUsuario::Hash(Ed_Senha->Text().trimmed().toUpper(), FSaltRequerido) == FHashRequerido;
        if (!lCerto) {
            lRecusar();
            return;
        }
        SetModalResult(mrOk);
        return;
    }
    // The same pauses as the login: a supervisor's password or code is no cheaper to guess here.
    const QString lTentativa = ModoCodigo() ? QString() : Ed_Nome->Text();
    // The wait comes before the check and the outcome is recorded after it, under the same key
    // each time. In code mode the key is empty.
    TOtr_TentativasAcesso::AguardarLogin(lTentativa);
    const qint32 lId = ModoCodigo() ? TOtr_Usuario::AutorizadorPorCodigo(Ed_Codigo->Text())
                                    : TOtr_Usuario::AutorizadorPorSenha(Ed_Nome->Text(), Ed_Senha->Text());
    if (lId == 0) {
        TOtr_TentativasAcesso::RegistrarFalhaLogin(lTentativa);
        lRecusar();
        return;
    }
    TOtr_TentativasAcesso::RegistrarSucessoLogin(lTentativa);
    // Must be stored by the time ShowModal returns, because the Execute functions read it then.
    FIDUsuario = lId;
    SetModalResult(mrOk);
}

void Tf_LoginSecundario::keyPressEvent(QKeyEvent *AEvent)
{
    const int k = AEvent->key();
    // The dialog's own focus: a window the platform did not activate still knows it.
    QWidget *f = focusWidget();
    // Key_Return is the main key and Key_Enter the one on the keypad; both must be tested.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (FVariante == Touch) {
            // Name moves on to the password; anywhere else Enter confirms.
            if (f == Ed_Nome && !ModoCodigo())
                Ed_Senha->setFocus();
            else
                Btn_Confirmar->click();
            return;
        }
        // Enter confirms only from a filled password or code field; elsewhere it moves on as Tab
        // does.
        if ((f == Ed_Senha && !Ed_Senha->Text().isEmpty()) || (f == Ed_Codigo && !Ed_Codigo->Text().isEmpty())) {
            Btn_Confirmar->click();
            return;
        }
        // With the touch keyboard on, reaching the confirm or cancel button this way also presses
        // it, through TCliqueAoFocar.
        focusNextChild();
        return;
    }
    if (k == Qt::Key_Escape) {
        // Same answer as the cancel button of the variant. The Execute functions test for mrOk, so
        // either value counts as cancelled.
        SetModalResult(FVariante == Touch ? mrNo : mrCancel);
        return;
    }
    TForm::keyPressEvent(AEvent);
}

namespace {

// One dialog per variant at a time.
QPointer<Tf_LoginSecundario> &Aberto(Tf_LoginSecundario::TVariante v)
{
    // QPointer turns null when its dialog is destroyed, so a slot never keeps a stale address
    // after an Execute function has freed its form.
    static QPointer<Tf_LoginSecundario> l[3];
    return l[v];
}

// The caller owns the dialog and frees it on leaving its function; the null owner means that no
// other object deletes it as well.
std::unique_ptr<Tf_LoginSecundario> Criar(Tf_LoginSecundario::TVariante v, const QString &pCaption)
{
    std::unique_ptr<Tf_LoginSecundario> f;
    switch (v) {
    case Tf_LoginSecundario::Dashboard2: f = std::make_unique<Tf_LoginSecundarioDashboard2>(nullptr); break;
    case Tf_LoginSecundario::Touch: f = std::make_unique<Tf_LoginSecundarioFMX>(nullptr); break;
    default: f = std::make_unique<Tf_LoginSecundario>(nullptr); break;
    }
    if (!pCaption.isEmpty())
        f->SetCaption(pCaption);
    Aberto(v) = f.get();
    return f;
}

// The purpose line of the dashboard and touch dialogs for a required login.
QString PropositoRequerido(const QString &pCaption)
{
    // The caption is matched exactly, and any other one gives the plain administrator text.
    // ExecuteRequerido compares the first literal again to choose the picture, so the two must
    // change together.
    if (pCaption == QLatin1String("Login: Super Administrador"))
        return QStringLiteral("Login\nSuper Administrador");
    if (pCaption == QLatin1String("Login: Administrador de Conflitos"))
        return QStringLiteral("Login\nAdministrador de Conflitos");
    return QStringLiteral("Login\nAdministrador");
}

} // namespace

qint32 Tf_LoginSecundario::ExecuteModulo(TVariante v, const TSysModulo &pModulo, const QString &pCaption,
                                         const QString &pUsuario)
{
    // A second authorisation while one is on screen is refused at once.
    if (v != Classico && Aberto(v) && Aberto(v)->isVisible())
        return 0;
    auto f = Criar(v, pCaption);
    f->Ed_Nome->SetText(pUsuario);
    const QString lModulo = pModulo.Descricao() + QStringLiteral(" - ") + T_LoginSecundario::CodigoModulo(pModulo.Modulo());
    f->Lbl_Permissao->SetCaption((v == Classico ? QStringLiteral("Permissão: ") : QStringLiteral("Permissão:\n")) + lModulo);
    // A refused try does not end ShowModal, so zero here means that the dialog was left without an
    // identification.
    return f->ShowModal() == mrOk ? f->FIDUsuario : 0;
}

qint32 Tf_LoginSecundario::ExecuteIdentificar(TVariante v, const QString &pCaption, const QString &pUsuario)
{
    auto f = Criar(v, pCaption);
    f->Ed_Nome->SetText(pUsuario);
    // There is no module to name here, so the classic dialog hides the line and the others show a
    // general purpose.
    if (v == Classico)
        f->Lbl_Permissao->setVisible(false);
    else
        f->Lbl_Permissao->SetCaption(QStringLiteral("Login\nAdministrador"));
    return f->ShowModal() == mrOk ? f->FIDUsuario : 0;
}

bool Tf_LoginSecundario::ExecuteRequerido(TVariante v, const QString &pCaption, const QString &pUsuario,
                                          const QString &pSalt, const QString &pHash)
{
    auto f = Criar(v, pCaption);
    if (v == Classico) {
        f->Lbl_Permissao->setVisible(false);
    } else {
        f->Lbl_Permissao->SetCaption(PropositoRequerido(pCaption));
        const bool lSuper = pCaption == QLatin1String("Login: Super Administrador");
        f->Img_SuperAdm->setVisible(lSuper);
        f->Img_Cadeado->setVisible(!lSuper);
    }
    // Set before ShowModal, because FUsuario makes DoShow lock the name mode and the rest steers
    // the confirm click. Ed_Nome is not filled in, so the user name has to be typed too.
    f->FLoginBaseDados = false;
    f->FUsuario = pUsuario;
    f->FSaltRequerido = pSalt;
    f->FHashRequerido = pHash;
    return f->ShowModal() == mrOk;
}

void Tf_LoginSecundario::Registrar()
{
    // The lambdas capture nothing, so they depend on no dialog being alive. Their order is module,
    // identification, required credentials.
    T_LoginSecundario::SetImplementacao(
        [](const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario) {
            return ExecuteModulo(VarianteAtual(), pModulo, pCaption, pUsuario);
        },
        [](const QString &pCaption, const QString &pUsuario) {
            return ExecuteIdentificar(VarianteAtual(), pCaption, pUsuario);
        },
        [](const QString &pCaption, const QString &pUsuario, const QString &pSalt, const QString &pHash) {
            return ExecuteRequerido(VarianteAtual(), pCaption, pUsuario, pSalt, pHash);
        });
}
