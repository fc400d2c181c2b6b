#include "mensagens/forms/TfOtr_EMailSend.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "consulta/uT_ConsultaContatosGoogle.h"
#include "bPZ_Mensagem.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "mensagens/uTOtr_EmailSend.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;
constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_EMailDe", .Caption = "De", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "Pnl_Campos",
     .Pesquisa = "EmailRemetente"},
    {.Nome = "Lbl_Email", .Tipo = T::Rotulo, .Tamanho = 60, .Pagina = "Pnl_Campos", .MesmaLinha = true},
    {.Nome = "BtnEd_EMailPara", .Caption = "Para", .Tipo = T::BotaoEdit, .Pagina = "Pnl_Campos",
     .Pesquisa = "EmailDestinatario"},
    {.Nome = "BtnEd_CopiaPara", .Caption = "Com Cópia", .Tipo = T::BotaoEdit, .Pagina = "Pnl_Campos",
     .Pesquisa = "EmailCopia"},
    {.Nome = "Ed_Assunto", .Caption = "Assunto", .Pagina = "Pnl_Campos"},
    {.Nome = "Pnl_Anexo", .Tipo = T::Grupo, .Pagina = "Pnl_Campos"},
    {.Nome = "BtnEd_Anexo", .Caption = "Anexo", .Tipo = T::BotaoEdit, .Pagina = "Pnl_Anexo",
     .Pesquisa = "EmailAnexo"},
    {.Nome = "Pnl_Mensagem", .Caption = "Mensagem", .Tipo = T::Grupo, .Pagina = "Pnl_Campos"},
    {.Nome = "Mm_Mensagem", .Tipo = T::Memo, .Tamanho = 70, .Pagina = "Pnl_Mensagem"},
    {.Nome = "Btn_1", .Caption = "Enviar", .Tipo = T::Botao},
    {.Nome = "Btn_2", .Caption = "Cancelar", .Tipo = T::Botao},
};

const QString kSemConta = S("Caso não selecione nenhum, será usado um e-mail padrao");

qint32 UsuarioAtual()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

void Declarar(TfOtr_EMailSend *pForm)
{
    // The lookups name their form through the focus: only one form is open at a time (it is modal).
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    c.Declarar(S("EmailRemetente"), [] {
        const qint32 i = TOtr_EMailSendClass::PesquisaEMail();
        return i == 0 ? Variant() : Variant(QString::number(i));
    });
    // "Para" takes the main address and, when the party has one, the alternative goes to
    // "Com Cópia"; the copy lookup puts the main address there, empty or not.
    c.Declarar(S("EmailDestinatario"), [pForm] {
        const TEmailRecord r = TOtr_EMailSendClass::PesquisaCadastroEMail();
        if (!r.EmailAlternativo.isEmpty())
            pForm->BtnEd_CopiaPara->setText(r.EmailAlternativo);
        return r.Email.isEmpty() ? Variant() : Variant(r.Email);
    });
    c.Declarar(S("EmailCopia"), [pForm] {
        pForm->BtnEd_CopiaPara->setText(TOtr_EMailSendClass::PesquisaCadastroEMail().Email);
        return Variant();
    });
    c.Declarar(S("EmailAnexo"), [pForm] {
        const QString a = QFileDialog::getOpenFileName(pForm, S("Informe o Anexo que deseja adicionar ao e-mail"),
                                                       QString(), S("Todos arquivos (*.*)"));
        return a.isEmpty() ? Variant() : Variant(a);
    });
}

bool Existe(const QString &pArquivo)
{
    return !pArquivo.isEmpty() && QFileInfo(pArquivo).isFile();
}

void Mostrar(TfOtr_EMailSend &f)
{
    f.PrepararAbertura();
    if (TfOtr_EMailSend::AoAbrir())
        QTimer::singleShot(0, &f, [p = &f] { TfOtr_EMailSend::AoAbrir()(p); });
    f.ShowModal();
}

}  // namespace

std::function<void(TfOtr_EMailSend *)> &TfOtr_EMailSend::AoAbrir()
{
    static std::function<void(TfOtr_EMailSend *)> f;
    return f;
}

TfOtr_EMailSend::TfOtr_EMailSend(TComponent *AOwner) : TForm(AOwner)
{
    SetName(S("fOtr_EMailSend"));
    SetCaption(S("E-Mail"));
    SetBorderStyle(bsDialog);
    SetKeyPreview(true);
    Declarar(this);
    FConstrutor = std::make_unique<TConstrutorTela>(this, kControles);
    FConstrutor->LinhasSobreBotoes(this, S("Pnl_Campos"), true);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    const auto E = [this](const char *n) { return qobject_cast<QLineEdit *>(FConstrutor->Controle(S(n))); };
    BtnEd_EMailDe = E("BtnEd_EMailDe");
    BtnEd_EMailPara = E("BtnEd_EMailPara");
    BtnEd_CopiaPara = E("BtnEd_CopiaPara");
    Ed_Assunto = E("Ed_Assunto");
    BtnEd_Anexo = E("BtnEd_Anexo");
    Lbl_Email = qobject_cast<QLabel *>(FConstrutor->Controle(S("Lbl_Email")));
    Mm_Mensagem = qobject_cast<QPlainTextEdit *>(FConstrutor->Controle(S("Mm_Mensagem")));
    Lbl_Email->setText(kSemConta);
    // Paths and lists of addresses have no length of their own: the edits are wide, never cut.
    for (QLineEdit *e : {BtnEd_EMailPara, BtnEd_CopiaPara, Ed_Assunto, BtnEd_Anexo})
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 72);
    FEmailSend = TBase::Create<TOtr_EmailSend>(this);
    auto *lEnviar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_1")));
    auto *lCancelar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_2")));
    lEnviar->setEnabled(true);
    lCancelar->setEnabled(true);
    lEnviar->OnClick = [this](QObject *) { EnviarEmail(); };
    lCancelar->OnClick = [this](QObject *) { Close(); };
    connect(BtnEd_EMailDe, &QLineEdit::editingFinished, this, [this] { SairEmailDe(); });
    // A lookup writes the chosen account after it returns.
    connect(BtnEd_EMailDe, &QLineEdit::textChanged, this, [this] {
        if (!BtnEd_EMailDe->hasFocus())
            SairEmailDe();
    });
    connect(BtnEd_Anexo, &QLineEdit::editingFinished, this, [this] {
        try {
            SairAnexo();
        } catch (const std::exception &E) {
            Application().HandleException(E);
        }
    });
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
        else if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
        }
    };
}

TfOtr_EMailSend::~TfOtr_EMailSend() = default;

void TfOtr_EMailSend::PrepararAbertura()
{
    const qint32 lConta = TOtr_EmailSend::ContaDoUsuario(UsuarioAtual());
    if (lConta != 0) {
        BtnEd_EMailDe->setText(QString::number(lConta));
        SairEmailDe();
    }
    BtnEd_EMailDe->setFocus();
}

void TfOtr_EMailSend::SairEmailDe()
{
    const TOtr_EmailSend::TContaRemetente c =
        TOtr_EmailSend::ContaRemetente(BtnEd_EMailDe->text().trimmed().toInt(), UsuarioAtual());
    if (!c.Achada) {
        Lbl_Email->setText(kSemConta);
        if (!BtnEd_EMailDe->text().isEmpty()) {
            const QSignalBlocker b(BtnEd_EMailDe);
            BtnEd_EMailDe->clear();
        }
        return;
    }
    Lbl_Email->setText(c.Email);
    if (!c.Assunto.isEmpty() && !FEnviaEmailHTML)
        Ed_Assunto->setText(c.Assunto);
    const QString lMensagem = TOtr_EmailSend::TrocarAssinatura(Mm_Mensagem->toPlainText(), FAssinatura, c.Assinatura);
    if (lMensagem != Mm_Mensagem->toPlainText())
        Mm_Mensagem->setPlainText(lMensagem);
    FAssinatura = c.Assinatura;
}

void TfOtr_EMailSend::SairAnexo()
{
    if (FMultAnexo || !BtnEd_Anexo->isEnabled())
        return;
    const QString a = BtnEd_Anexo->text();
    if (!a.isEmpty() && !Existe(a)) {
        BtnEd_Anexo->clear();
        throw TExceptionValidacao(S("Arquivo não encontrado!"));
    }
}

void TfOtr_EMailSend::EnviarEmail()
{
    const bool lComAnexo = FConstrutor->Controle(S("Pnl_Anexo"))->isVisible();
    if (!TOtr_EmailSend::Conferir(BtnEd_EMailPara->text(), Ed_Assunto->text(), lComAnexo, BtnEd_Anexo->text(),
                                  Mm_Mensagem->toPlainText()))
        return;
    FEmailSend->EMailDeId = BtnEd_EMailDe->text().trimmed().toInt();
    FEmailSend->EMailPara = BtnEd_EMailPara->text();
    FEmailSend->CopiaPara = BtnEd_CopiaPara->text();
    FEmailSend->Assunto = Ed_Assunto->text();
    FEmailSend->Mensagem = Mm_Mensagem->toPlainText();
    if (FEnviaEmailHTML)
        FEmailSend->Formato = EmailFor_TEXTO_HTML;
    if (!FMensagemHTML.trimmed().isEmpty()) {
        FEmailSend->Formato = EmailFor_TEXTO_HTML;
        FEmailSend->Mensagem = TOtr_EmailSend::AplicarModelo(FMensagemHTML, Mm_Mensagem->toPlainText());
    }
    FEmailSend->Anexo.clear();
    const QString a = BtnEd_Anexo->text();
    if (FMultAnexo && !a.isEmpty())
        FEmailSend->Anexo = a.split(QLatin1Char(','));
    else if (!a.isEmpty())
        FEmailSend->Anexo << a;
    if (FEmailSend->Execute()) {
        TPZ_Mensagem::Aviso(S("Email Enviado!"));
        Close();
    }
}

void TOtr_EMailSendClass::SendEmail(const QString &pAnexo, const QString &pDestinatario, const QString &pMensagemHtml)
{
    if (!Existe(pAnexo))
        throw TExceptionValidacao(S("Anexo Não Existe!"));
    TfOtr_EMailSend f(nullptr);
    f.BtnEd_Anexo->setText(pAnexo);
    f.BtnEd_Anexo->setEnabled(false);
    if (!pDestinatario.isEmpty())
        f.BtnEd_EMailPara->setText(pDestinatario);
    if (!pMensagemHtml.isEmpty())
        f.FMensagemHTML = pMensagemHtml;
    Mostrar(f);
}

void TOtr_EMailSendClass::SendEmailMultAnexo(const QStringList &pAnexo, const QString &pDestinatario)
{
    for (const QString &a : pAnexo)
        if (!Existe(a))
            throw TExceptionValidacao(S("Anexo Não Existe!"));
    TfOtr_EMailSend f(nullptr);
    f.FMultAnexo = true;
    f.BtnEd_Anexo->setText(pAnexo.join(QLatin1Char(',')));
    f.BtnEd_Anexo->setEnabled(false);
    if (!pDestinatario.isEmpty())
        f.BtnEd_EMailPara->setText(pDestinatario);
    Mostrar(f);
}

void TOtr_EMailSendClass::SendEmailHTML(const QString &pDestinatario, const QString &pAssunto,
                                        const QString &pLayoutHTML, bool pExibeAnexo, bool pExibeMensagem)
{
    TfOtr_EMailSend f(nullptr);
    f.FEnviaEmailHTML = true;
    f.findChild<QWidget *>(S("Pnl_Anexo"))->setVisible(pExibeAnexo);
    f.findChild<QWidget *>(S("Pnl_Mensagem"))->setVisible(pExibeMensagem);
    if (!pDestinatario.isEmpty())
        f.BtnEd_EMailPara->setText(pDestinatario);
    if (!pAssunto.isEmpty())
        f.Ed_Assunto->setText(pAssunto);
    if (!pLayoutHTML.isEmpty())
        f.Mm_Mensagem->setPlainText(pLayoutHTML);
    Mostrar(f);
}

qint32 TOtr_EMailSendClass::PesquisaEMail()
{
    return TPZ_ConsultaComum::EMailDoUsuario(UsuarioAtual());
}

QString TOtr_EMailSendClass::SelectCadastroEMail()
{
    return TPZ_ConsultaComum::SelectCadastroEMailComGoogle();
}

TEmailRecord TOtr_EMailSendClass::PesquisaCadastroEMail(const QString &pWhere)
{
    // The parties and the Google contacts, the cache refreshed first for a linked operator.
    if (TConsultaContatosGoogle::AtualizarContatosGoogle())
        TConsultaContatosGoogle::AtualizarContatosGoogle()();
    QString lWhere = pWhere;
    TPZ_DataBase::FiltraNro(lWhere, S("temp.STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = S("Consulta");
    c.vDefinicao.SQLSelect = SelectCadastroEMail();
    TPZ_ConsultaComum::DescreverCadastroEMail(c, lWhere, S("RESULT_EMAIL"), true);
    const QStringList p = TPZ_ConsultaComum::ParaTexto(c.Execute(nullptr)).trimmed().split(QLatin1Char(','));
    TEmailRecord r;
    r.Email = p.value(0).trimmed();
    r.EmailAlternativo = p.value(1).trimmed();
    return r;
}
