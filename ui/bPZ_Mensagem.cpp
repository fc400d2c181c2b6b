/*
 * Shows warnings, confirmations, errors and toasts in the look that fits the running system:
 * touch, Dashboard 2 or classic. The look is worked out again at each call from DadosGerais and
 * the current colours, so a change takes effect with the next message. Where touch and Dashboard 2
 * are both tested, touch wins. The confirmation overloads first build their text and then meet in
 * the one taking a plain string, which falls back to MessageBox and from there to the classic box.
 * Answers travel as Windows button ids.
 */
#include "bPZ_Mensagem.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TStringList.h"
#include "bPZ_MensagemDashboard2.h"
#include "bPZ_MensagemTouch.h"
#include "if_Toast.h"
#include "if_ToastFMX.h"
#include "uT_ClassificacaoExcecao.h"
#include "uT_ExceptionForm.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TSysTheme.h"

namespace {

bool Touch()
{
    // Before DadosGerais exists the system counts as not touch, so early messages use another
    // look.
    return DadosGerais && DadosGerais->SistemaTouch();
}

bool TouchNew()
{
    return DadosGerais && DadosGerais->SistemaTouchNew();
}

bool Dashboard2()
{
    return CoresSistemaAtual().Tipo == TSysTheme_Dashboard2;
}

}  // namespace

QString TPZ_Mensagem::Template(TConfirmacaoMsg pConfirmacao)
{
    // Each text has exactly one %s, and the argument must bring its own article or preposition:
    // "do pedido" gives "Deseja confirmar a inclusão do pedido?". A value outside the list yields
    // an empty string.
    switch (pConfirmacao) {
    case CnfrmcMsgExcluir: return QStringLiteral("Deseja realmente excluir %s?");
    case CnfrmcMsgGravar: return QStringLiteral("Deseja confirmar a inclusão ou a edição %s?");
    case CnfrmcMsgGravarInclusao: return QStringLiteral("Deseja confirmar a inclusão %s?");
    case CnfrmcMsgGravarEdicao: return QStringLiteral("Deseja confirmar a edição %s?");
    case CnfrmcMsgCancelar: return QStringLiteral("Deseja cancelar a inclusão ou a edição %s?");
    case CnfrmcMsgCancelarInclusao: return QStringLiteral("Deseja cancelar a inclusão %s?");
    case CnfrmcMsgCancelarEdicao: return QStringLiteral("Deseja cancelar a edição %s?");
    case CnfrmcMsgCancelamento: return QStringLiteral("Deseja efetuar o cancelamento %s?");
    case CnfrmcMsgImprimir: return QStringLiteral("Deseja efetuar a impressão %s?");
    }
    return {};
}

int TPZ_Mensagem::MessageBox(const QString &Text, const QString &Caption, int Flags, TComponent *)
{
    if (Touch())
        return TPZ_MensagemTouch::MessageBox(Text, Caption);
    // Flags reach only the classic box; the touch dialog gets just the text and caption.
    return MessageBoxClassica(Text, Caption, Flags);
}

int TPZ_Mensagem::MessageBoxClassica(const QString &Text, const QString &Caption, int Flags)
{
    QMessageBox lCaixa(QApplication::activeWindow());
    lCaixa.setObjectName(QStringLiteral("MessageBox"));
    lCaixa.setWindowTitle(Caption);
    lCaixa.setText(TClassificacaoExcecao::QuebrasDeLinha(Text));
    // Flags packs three choices as in the Windows API: buttons in the lowest four bits, icon in
    // the next four, default button in bits 8 and 9. So 292, or 0x124, means Yes/No, question
    // icon, second button.
    switch (Flags & 0xF0) {
    case MB_ICONERROR: lCaixa.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: lCaixa.setIcon(QMessageBox::Question); break;
    case MB_ICONWARNING: lCaixa.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: lCaixa.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct TBotao {
        int Id;
        QMessageBox::ButtonRole Papel;
        const char *Texto;
    };
    QList<TBotao> lBotoes;
    // Keep the refusing answer last in each set, since the last id is returned when the box closes
    // without a click. Any unlisted set, plain MB_OK included, becomes a single OK.
    switch (Flags & 0xF) {
    case MB_OKCANCEL: lBotoes = {{IDOK, QMessageBox::AcceptRole, "OK"}, {IDCANCEL, QMessageBox::RejectRole, "Cancelar"}}; break;
    case MB_YESNOCANCEL:
        lBotoes = {{IDYES, QMessageBox::YesRole, "&Sim"}, {IDNO, QMessageBox::NoRole, "&Não"},
                   {IDCANCEL, QMessageBox::RejectRole, "Cancelar"}};
        break;
    case MB_YESNO: lBotoes = {{IDYES, QMessageBox::YesRole, "&Sim"}, {IDNO, QMessageBox::NoRole, "&Não"}}; break;
    default: lBotoes = {{IDOK, QMessageBox::AcceptRole, "OK"}}; break;
    }
    QList<QPushButton *> lCriados;
    for (const TBotao &b : lBotoes) {
        QPushButton *p = lCaixa.addButton(QString::fromUtf8(b.Texto), b.Papel);
        p->setObjectName(QStringLiteral("Btn_%1").arg(b.Id));
        lCriados << p;
    }
    // The index is capped at the last button: asking for the third of two gives min(2, 1) = 1, the
    // second.
    const int lPadrao = (Flags & 0x300) >> 8;
    lCaixa.setDefaultButton(lCriados.at(qMin(lPadrao, int(lCriados.size()) - 1)));
    if (lBotoes.size() == 1)
        lCaixa.setEscapeButton(lCriados.first());
    lCaixa.exec();
    // Both lists are filled in the same order, so a button's position also finds its id. With no
    // clicked button the search gives -1.
    const int i = lCriados.indexOf(qobject_cast<QPushButton *>(lCaixa.clickedButton()));
    if (i >= 0)
        return lBotoes.at(i).Id;
    // Closed without a button: the escape answer (No, Cancel or OK).
    return lBotoes.size() == 2 && lBotoes.last().Id == IDNO ? IDNO : lBotoes.last().Id;
}

void TPZ_Mensagem::Aviso(const QString &Text, TComponent *pForm)
{
    // Tested before Touch(), so the new touch look wins when both are on.
    if (TouchNew()) {
        TPZ_MensagemTouch::AvisoNew(Text, nullptr, QStringLiteral("Aviso"));
    } else if (Touch()) {
        TPZ_MensagemTouch::Aviso(Text, pForm, QStringLiteral("Aviso"));
    } else if (Dashboard2()) {
        TPZ_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
    } else {
        // The form is destroyed as soon as SetAviso returns, so that call has to last until the
        // user is done.
        std::unique_ptr<T_ExceptionForm> lForm(new T_ExceptionForm(&Application()));
        lForm->SetAviso(Text);
    }
}

void TPZ_Mensagem::Aviso(const QString &Text, TWinControl *pParent)
{
    // This overload has no touch form and throws instead; Dashboard 2 gets the classic form too.
    if (Touch())
        throw Exception(QStringLiteral("Não Compativel com o Sistema Touch!"));
    std::unique_ptr<T_ExceptionForm> lForm(new T_ExceptionForm(&Application()));
    lForm->SetParentForm(dynamic_cast<QWidget *>(pParent));
    lForm->SetAviso(TPZ_String::SemAcento(Text));
}

void TPZ_Mensagem::Toast(const QString &Text, int pTimer)
{
    // Only the new touch system has its own toast; all other looks share Tf_Toast.
    if (TouchNew())
        Tf_ToastFMX::GetInstance()->SetAviso(Text, pTimer);
    else
        Tf_Toast::GetInstance()->SetAviso(Text, pTimer);
}

void TPZ_Mensagem::AvisoForm(const QString &pFormCaption, const QString &pLabelCaption, int pVertScrollRange)
{
    std::unique_ptr<TForm> lForm(TComponent::Create<TForm>(nullptr));
    lForm->SetName(QStringLiteral("AvisoForm"));
    lForm->SetCaption(pFormCaption);
    lForm->resize(800, 200);
    lForm->SetBorderStyle(bsDialog);
    // Lets the form see keys before the focused control, so that Escape reaches OnKeyDown.
    lForm->SetKeyPreview(true);
    lForm->SetPosition(poScreenCenter);
    lForm->OnKeyDown = &TPZ_Mensagem::OnKeyDown;
    auto *lLayout = new QVBoxLayout(lForm.get());
    lLayout->setContentsMargins(0, 0, 0, 0);
    auto *lRolagem = new TScrollBox(lForm.get(), lForm.get());
    lRolagem->SetName(QStringLiteral("ScrollBox"));
    lRolagem->SetBevelOuter(bvNone);
    lRolagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lRolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lLayout->addWidget(lRolagem);
    auto *lRotulo = new TLabel(lForm.get(), nullptr);
    lRotulo->SetName(QStringLiteral("Label"));
    lRotulo->SetTag(99);
    lRotulo->SetLayout(tlTop);
    lRotulo->SetWordWrap(true);
    lRotulo->Font().SetName(QStringLiteral("Segoe UI Light"));
    lRotulo->Font().SetSize(12);
    lRotulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lRotulo->setWordWrap(true);
    lRotulo->SetCaption(TClassificacaoExcecao::QuebrasDeLinha(pLabelCaption));
    lRolagem->setWidget(lRotulo);
    // The scroll range is at least pVertScrollRange pixels per line of the text.
    TStringList lLinhas;
    lLinhas.SetText(pLabelCaption);
    // Counts the lines of the original text, not the wrapped ones: 3 lines at 100 pixels give a
    // label at least 300 high.
    const int lMinimo = pVertScrollRange * lLinhas.Count();
    lRotulo->setMinimumHeight(qMax(lMinimo, lRotulo->minimumHeight()));
    // Runs once all the controls exist, so the theme can reach them, and before the modal call
    // blocks.
    TPZ_Interface::SetupInterface(lForm.get());
    lForm->ShowModal();
}

bool TPZ_Mensagem::Confirmacao(const QString &Text, bool pDefaultYes)
{
    if (Touch())
        return TPZ_MensagemTouch::Confirmacao(Text);
    if (Dashboard2())
        return TPZ_MensagemDashboard2::Confirmacao(Text, pDefaultYes);
    // 36 is 0x24, Yes/No with a question icon and Yes as default; 292 adds 0x100, which moves the
    // default to No. Closing the box counts as No.
    return MessageBox(Text, QStringLiteral("Confirmação"), pDefaultYes ? 36 : 292) == IDYES;
}

bool TPZ_Mensagem::Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(Template(pConfirmacao), pArgumento), pDefaultYes);
}

bool TPZ_Mensagem::ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento, bool pDefaultYes)
{
    // Text is a format pattern, so a literal percent sign must be doubled.
    return Confirmacao(Format(Text, pArgumento), pDefaultYes);
}

int TPZ_Mensagem::ErroInterno(const QString &Text, const QString &Caption)
{
    if (Dashboard2() && !Touch())
        return TPZ_MensagemDashboard2::MessageError(Text);
    // The error icon flag names no button set, so the classic box shows a single OK and returns
    // IDOK.
    return MessageBox(TPZ_String::SemAcento(Text), Caption, MB_ICONERROR);
}

void TPZ_Mensagem::Debug(QObject *, const QString &, bool, TDataSet *, bool)
{
}

void TPZ_Mensagem::OnKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Escape combined with a modifier key is left for others to handle.
    if (Key != Qt::Key_Escape || Shift != Qt::NoModifier)
        return;
    auto *w = qobject_cast<QWidget *>(Sender);
    TForm *lForm = qobject_cast<TForm *>(Sender);
    // The event may come from a control inside the form, so its parent form is looked up.
    if (!lForm && w)
        lForm = GetParentForm(w);
    if (lForm) {
        // Zeroing the key marks it as used; without a form it stays untouched.
        Key = 0;
        lForm->Close();
    }
}

QString TPZ_Mensagem::TextoDoDialogo(QWidget *pDialogo)
{
    // Tries the Qt box first, then the memo and label that the other dialogs are searched for by
    // object name; renaming those controls would make this return an empty text. pDialogo must not
    // be null.
    if (auto *m = qobject_cast<QMessageBox *>(pDialogo))
        return m->text();
    if (auto *p = pDialogo->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem")))
        return p->toPlainText();
    if (auto *l = pDialogo->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
        return l->text();
    return {};
}
