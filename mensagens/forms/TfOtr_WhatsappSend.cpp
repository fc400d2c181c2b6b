/*
 * Runs the modal window that sends files by WhatsApp, from the static entry points down to the
 * upload. An entry point builds the window on the stack, fills the sender's attachments and the
 * memo, and calls Abrir, which blocks until the window closes. OK moves the number and the text
 * from the controls to FWhatsappSend and calls Execute, which reports back through the two
 * progress callbacks. The message limit is kept in two places: a handler on the memo while it
 * changes, and Preparar when the window shows. FMensagemAMais travels beside the memo and joins
 * the text only at sending.
 */
#include "mensagens/forms/TfOtr_WhatsappSend.h"

#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPesquisasNomeadas.h"
#include "mensagens/uTOtr_WhatsappSend.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
// The same name declares the search in the catalogue and links the number field to it, so both
// uses must stay equal.
const char *const kPesquisa = "CadastroWhatsapp";

constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_Whatsapp", .Caption = "WhatsApp", .Tipo = T::BotaoEdit, .Tamanho = 20, .Pesquisa = kPesquisa},
    {.Nome = "Lbl_Whatsapp", .Caption = "Se deixar em branco, você poderá escolher um contato da sua lista",
     .Tipo = T::Rotulo},
    {.Nome = "Mm_Mensagem", .Caption = "Mensagem", .Tipo = T::Memo},
    {.Nome = "Btn_Enviar", .Caption = "OK", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Fechar", .Caption = "Cancelar", .Tipo = T::Botao},
};

}  // namespace

std::function<void(TfOtr_WhatsappSend *)> &TfOtr_WhatsappSend::AoAbrir()
{
    static std::function<void(TfOtr_WhatsappSend *)> f;
    return f;
}

TfOtr_WhatsappSend::TfOtr_WhatsappSend(TComponent *AOwner) : TModal(AOwner)
{
    SetName(S("fOtr_WhatsappSend"));
    SetCaption(S("WhatsApp"));
    SetKeyPreview(true);
    FWhatsappSend = TBase::Create<TOtr_WhatsappSend>(nullptr);
    TPesquisasNomeadas &p = TPesquisasNomeadas::Catalogo();
    // The catalogue outlives the window, so only the first window opened declares the search;
    // later ones find it there. A result that is empty or "0" is handed on as an empty Variant
    // instead of as a value.
    if (!p.Contem(S(kPesquisa)))
        p.Declarar(S(kPesquisa), [] {
            const QString n = TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp();
            return n.isEmpty() || n == S("0") ? Variant() : Variant(n);
        });
    FConstrutor = std::make_unique<TConstrutorTela>(this, kControles);
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Mensagem"), true);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(S("ProgressBar1"));
    FConstrutor->Colocar(ProgressBar1, S("Pn_Mensagem"), 100);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    // The controls are fetched by the names in kControles, so renaming an entry there leaves a
    // null pointer here, and the lines below use these pointers without testing them.
    BtnEd_Whatsapp = qobject_cast<QLineEdit *>(FConstrutor->Controle(S("BtnEd_Whatsapp")));
    Mm_Mensagem = qobject_cast<TCustomMemo *>(FConstrutor->Controle(S("Mm_Mensagem")));
    Btn_Enviar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Enviar")));
    Btn_Fechar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Fechar")));
    ProgressBar1->hide();
    for (TButton *b : {Btn_Enviar, Btn_Fechar})
        b->setEnabled(true);
    Mm_Mensagem->setMinimumSize(Mm_Mensagem->fontMetrics().averageCharWidth() * 60,
                                Mm_Mensagem->fontMetrics().height() * 8);
    // Typed: digits, parentheses and the hyphen (the blank the mask writes stays).
    BtnEd_Whatsapp->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9() \\-]*")), BtnEd_Whatsapp));
    connect(BtnEd_Whatsapp, &QLineEdit::editingFinished, this, [this] { FormatarNumero(); });
    // The memo holds at most its size: what a paste brings beyond it is cut.
    connect(Mm_Mensagem, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText fires textChanged again, but the nested call finds 1100 characters, not
        // more, and stops. A paste that takes the memo to 1105 loses the last 5. The new text puts
        // the cursor at the start, so it is moved to the end for typing to go on.
        if (Mm_Mensagem->toPlainText().size() > kTamanhoMensagem) {
            Mm_Mensagem->setPlainText(Mm_Mensagem->toPlainText().left(kTamanhoMensagem));
            Mm_Mensagem->moveCursor(QTextCursor::End);
        }
    });
    // QProgressBar counts in int, so sizes above INT_MAX are held at that value. Execute runs
    // inside the click handler, and without processEvents the bar would not repaint until the
    // upload had ended.
    FWhatsappSend->OnProgresso = [this](qint64 pEnviado, qint64 pTotal) {
        ProgressBar1->setMaximum(int(qMin<qint64>(pTotal, INT_MAX)));
        ProgressBar1->setValue(int(qMin<qint64>(pEnviado, INT_MAX)));
        QCoreApplication::processEvents();
    };
    FWhatsappSend->OnMostrarProgresso = [this](bool v) { ProgressBar1->setVisible(v); };
    Btn_Enviar->OnClick = [this](QObject *) { Btn_EnviarClick(); };
    Btn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    // Key is zeroed once used, so the key goes no further. The shortcuts from kControles, such as
    // F10, are tried before Escape.
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
        else if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
    OnShow = [this](QObject *) { Preparar(); };
}

TfOtr_WhatsappSend::~TfOtr_WhatsappSend()
{
    // The sender was created without an owner, so the window deletes it. Its callbacks capture
    // this window and must not outlive it.
    delete FWhatsappSend;
}

void TfOtr_WhatsappSend::Preparar()
{
    BtnEd_Whatsapp->setFocus();
    // The handler on the memo has already cut the text to 1100, so the one length this still
    // shortens is exactly 1100, which becomes 1099 and leaves room for one more character.
    if (Mm_Mensagem->toPlainText().size() > kTamanhoMensagem - 1)
        Mm_Mensagem->setPlainText(Mm_Mensagem->toPlainText().left(kTamanhoMensagem - 1));
}

void TfOtr_WhatsappSend::FormatarNumero()
{
    // A blank field stays blank, because no number means that the contact is chosen in WhatsApp.
    if (!BtnEd_Whatsapp->text().trimmed().isEmpty())
        BtnEd_Whatsapp->setText(TPZ_Validacao::FoneSetMask(BtnEd_Whatsapp->text()));
}

void TfOtr_WhatsappSend::Btn_EnviarClick()
{
    // The memo returns its lines parted by "\n" alone; the link text is built from "\r\n".
    QString lMemo = Mm_Mensagem->toPlainText();
    lMemo.replace(QLatin1Char('\n'), S("\r\n"));
    FWhatsappSend->Mensagem = TOtr_WhatsappSend::TextoParaLink(lMemo, FMensagemAMais);
    FWhatsappSend->Numero = TPZ_String::GetNumber(BtnEd_Whatsapp->text());
    // processEvents runs during the upload, so both buttons are disabled to keep a second click
    // from starting another send or closing the window.
    Btn_Enviar->setEnabled(false);
    Btn_Fechar->setEnabled(false);
    try {
        FWhatsappSend->Execute();
    } catch (...) {
        // On failure the buttons come back and the exception goes on to the caller. SetModalResult
        // is not reached, so the window stays open with its text for another try.
        Btn_Enviar->setEnabled(true);
        Btn_Fechar->setEnabled(true);
        throw;
    }
    Btn_Enviar->setEnabled(true);
    Btn_Fechar->setEnabled(true);
    SetModalResult(mrOk);
}

namespace {

void Abrir(TfOtr_WhatsappSend &f)
{
    // ShowModal blocks, so the hook is queued first and runs inside the modal event loop. With f
    // as the context, the call is dropped if the window is destroyed before it fires.
    QTimer::singleShot(0, &f, [p = &f] {
        if (TfOtr_WhatsappSend::AoAbrir())
            TfOtr_WhatsappSend::AoAbrir()(p);
    });
    f.ShowModal();
}

}  // namespace

void TOtr_WhatsAppSendClass::SendWhatsapp(const QString &pRelatorioPdf, const QString &pRelatorioNome,
                                          const QString &pMensagemAMais)
{
    TfOtr_WhatsappSend f(nullptr);
    f.FWhatsappSend->Anexos << pRelatorioPdf;
    f.Mm_Mensagem->appendPlainText(S("Visualize o relatório: ") + pRelatorioNome);
    if (!pMensagemAMais.isEmpty())
        f.FMensagemAMais = pMensagemAMais;
    Abrir(f);
}

void TOtr_WhatsAppSendClass::SendWhatsappArquivos(const QString &pMensagem, const QStringList &pAnexos,
                                                  const QString &pNumeroWhats)
{
    TfOtr_WhatsappSend f(nullptr);
    f.FWhatsappSend->Anexos = pAnexos;
    f.BtnEd_Whatsapp->setText(pNumeroWhats);
    // setText does not emit editingFinished, so the mask has to be applied by hand here.
    f.FormatarNumero();
    QString lMensagem = TOtr_WhatsappSend::NormalizarMensagem(pMensagem);
    lMensagem.replace(S("\r\n"), S("\n"));
    f.Mm_Mensagem->setPlainText(lMensagem);
    Abrir(f);
}

QString TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp(const QString &pWhere)
{
    return TOtr_WhatsappSend::PesquisaCadastroWhatsapp(pWhere);
}
