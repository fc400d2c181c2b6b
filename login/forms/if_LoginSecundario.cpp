#include "login/forms/if_LoginSecundario.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "login/uT_LoginSecundario.h"
#include "login/uT_SenhaUsuario.h"

namespace {

const QString cInvalido = QStringLiteral("Usuário e senha inválido, ou usuário inativo !");

void Maiusculas(TEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString u = t.toUpper();
        if (u != t) {
            const int c = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(c);
        }
    });
}

bool Vazio(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

} // namespace

Tf_LoginSecundario::Tf_LoginSecundario(TComponent *AOwner) : TForm(AOwner)
{
    setObjectName(QStringLiteral("f_LoginSecundario"));
    SetPosition(poScreenCenter);
    SetFormStyle(fsStayOnTop);
    setMinimumSize(415, 382);
    auto *l = new QVBoxLayout(this);
    Lbl_Permissao = new TLabel(this, this);
    Lbl_Permissao->SetName(QStringLiteral("Lbl_Permissao"));
    Lbl_Permissao->setWordWrap(true);
    l->addWidget(Lbl_Permissao);
    const auto lEdit = [this](QWidget *p, const char *n, bool pSenha) {
        auto *e = new TEdit(this, p);
        e->SetName(QString::fromLatin1(n));
        e->setToolTip(QStringLiteral("Digite sua Senha de Acesso e Clique em OK"));
        e->SetCharCase(ecUpperCase);
        Maiusculas(e);
        if (pSenha)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    const auto lRotulo = [this](QWidget *p, const QString &t) {
        auto *r = new TLabel(this, p);
        r->SetCaption(t);
        return r;
    };
    Pnl_Usuario = new TPanel(this, this);
    Pnl_Usuario->SetName(QStringLiteral("Pnl_Usuario"));
    auto *lu = new QVBoxLayout(Pnl_Usuario);
    lu->addWidget(lRotulo(Pnl_Usuario, QStringLiteral("Nome do Usuário:")));
    Ed_Nome = lEdit(Pnl_Usuario, "Ed_Nome", false);
    lu->addWidget(Ed_Nome);
    lu->addWidget(lRotulo(Pnl_Usuario, QStringLiteral("Senha de Acesso:")));
    Ed_Senha = lEdit(Pnl_Usuario, "Ed_Senha", true);
    lu->addWidget(Ed_Senha);
    l->addWidget(Pnl_Usuario);
    Pnl_Codigo = new TPanel(this, this);
    Pnl_Codigo->SetName(QStringLiteral("Pnl_Codigo"));
    auto *lc = new QVBoxLayout(Pnl_Codigo);
    lc->addWidget(lRotulo(Pnl_Codigo, QStringLiteral("Código de Acesso:")));
    Ed_Codigo = lEdit(Pnl_Codigo, "Ed_Codigo", true);
    lc->addWidget(Ed_Codigo);
    l->addWidget(Pnl_Codigo);
    Pnl_Codigo->setVisible(false);
    Btn_LoginChange = new TButton(this, this);
    Btn_LoginChange->SetName(QStringLiteral("Btn_LoginChange"));
    Btn_LoginChange->SetCaption(QStringLiteral("Login por Código"));
    Btn_LoginChange->OnClick = [this](QObject *) { Btn_LoginChangeClick(); };
    l->addWidget(Btn_LoginChange);
    Btn_Confirmar = new TButton(this, this);
    Btn_Confirmar->SetName(QStringLiteral("Btn_Confirmar"));
    Btn_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    Btn_Confirmar->OnClick = [this](QObject *) { Btn_ConfirmarClick(); };
    l->addWidget(Btn_Confirmar);
    Btn_Cancelar = new TButton(this, this);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    Btn_Cancelar->SetModalResult(mrCancel);
    l->addWidget(Btn_Cancelar);
}

bool Tf_LoginSecundario::ModoCodigo() const
{
    return Pnl_Codigo->isVisibleTo(const_cast<Tf_LoginSecundario *>(this));
}

void Tf_LoginSecundario::DoShow()
{
    TForm::DoShow();
    const bool lRequerido = !FUsuario.trimmed().isEmpty();
    bool lCodigo = false;
    if (lRequerido) {
        Btn_LoginChange->setVisible(false);
    } else {
        try {
            lCodigo = GSysCfg()->Geral()->LoginTipoPadrao == TCtrlUsu_Codigo;
        } catch (...) {
            lCodigo = false;
        }
    }
    Pnl_Usuario->setVisible(!lCodigo);
    Pnl_Codigo->setVisible(lCodigo);
    Btn_LoginChange->SetCaption(lCodigo ? QStringLiteral("Login por Usuário") : QStringLiteral("Login por Código"));
    Ed_Senha->clear();
    Ed_Codigo->clear();
    if (lCodigo)
        Ed_Codigo->setFocus();
    else
        (Ed_Nome->Text().isEmpty() ? Ed_Nome : Ed_Senha)->setFocus();
}

void Tf_LoginSecundario::Btn_LoginChangeClick()
{
    const bool lParaCodigo = !ModoCodigo();
    Pnl_Usuario->setVisible(!lParaCodigo);
    Pnl_Codigo->setVisible(lParaCodigo);
    Btn_LoginChange->SetCaption(lParaCodigo ? QStringLiteral("Login por Usuário") : QStringLiteral("Login por Código"));
    if (lParaCodigo) {
        Ed_Nome->clear();
        Ed_Senha->clear();
        Ed_Codigo->setFocus();
    } else {
        Ed_Nome->clear();
        Ed_Nome->setFocus();
    }
}

void Tf_LoginSecundario::Btn_ConfirmarClick()
{
    const auto lRecusar = [this] {
        Ed_Nome->clear();
        Ed_Senha->clear();
        TPZ_Mensagem::Aviso(cInvalido);
        (ModoCodigo() ? Ed_Codigo : Ed_Nome)->setFocus();
    };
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
    TAbsDataBase *lBD = TBaseDadosPadrao::BD();
    Variant lId;
    if (!ModoCodigo()) {
        const Variant lSalt = lBD->GetLookup(Variant(Ed_Nome->Text()), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                                             QStringLiteral("NEW_SALT"), QString(), nullptr, false);
        if (!Ed_Nome->Text().trimmed().isEmpty() && !Vazio(lSalt)) {
            const std::vector<Variant> l = lBD->GetLookup(
                Variant(Ed_Nome->Text()), QStringLiteral("NOME"), QStringLiteral("SYS_USUARIO"),
                QStringList{QStringLiteral("ID"), QStringLiteral("NEW_SENHA")}, QString(), nullptr, false);
            if (!Vazio(l[1]) && l[1].AsString() == TSenhaUsuario::Hash(Ed_Senha->Text(), lSalt.AsString()))
                lId = l[0];
        }
    } else if (!Ed_Codigo->Text().trimmed().isEmpty()) {
        lId = lBD->GetLookup(Variant(TSenhaUsuario::HashCodigo(Ed_Codigo->Text())), QStringLiteral("NEW_CODIGO_VALIDACAO"),
                             QStringLiteral("SYS_USUARIO"), QStringLiteral("ID"), QString(), nullptr, false);
    }
    if (Vazio(lId)) {
        lRecusar();
        return;
    }
    FIDUsuario = lId.AsInteger();
    SetModalResult(mrOk);
}

void Tf_LoginSecundario::keyPressEvent(QKeyEvent *AEvent)
{
    const int k = AEvent->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        QWidget *f = QApplication::focusWidget();
        if ((f == Ed_Senha && !Ed_Senha->Text().isEmpty()) || (f == Ed_Codigo && !Ed_Codigo->Text().isEmpty())) {
            Btn_Confirmar->click();
            return;
        }
        focusNextChild();
        return;
    }
    if (k == Qt::Key_Escape) {
        SetModalResult(mrCancel);
        return;
    }
    TForm::keyPressEvent(AEvent);
}

void Tf_LoginSecundario::Registrar()
{
    T_LoginSecundario::SetImplementacao(
        [](const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario) -> qint32 {
            Tf_LoginSecundario f(nullptr);
            if (!pCaption.isEmpty())
                f.SetCaption(pCaption);
            f.Ed_Nome->SetText(pUsuario);
            f.Lbl_Permissao->SetCaption(QStringLiteral("Permissão: ") + pModulo.Descricao() + QStringLiteral(" - ")
                                        + T_LoginSecundario::CodigoModulo(pModulo.Modulo()));
            return f.ShowModal() == mrOk ? f.FIDUsuario : 0;
        },
        [](const QString &pCaption, const QString &pUsuario) -> qint32 {
            Tf_LoginSecundario f(nullptr);
            if (!pCaption.isEmpty())
                f.SetCaption(pCaption);
            f.Ed_Nome->SetText(pUsuario);
            f.Lbl_Permissao->setVisible(false);
            return f.ShowModal() == mrOk ? f.FIDUsuario : 0;
        },
        [](const QString &pCaption, const QString &pUsuario, const QString &pSalt, const QString &pHash) {
            Tf_LoginSecundario f(nullptr);
            if (!pCaption.isEmpty())
                f.SetCaption(pCaption);
            f.Lbl_Permissao->setVisible(false);
            f.FLoginBaseDados = false;
            f.FUsuario = pUsuario;
            f.FSaltRequerido = pSalt;
            f.FHashRequerido = pHash;
            return f.ShowModal() == mrOk;
        });
}
