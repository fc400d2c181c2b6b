/*
 * Asks for one boleto instruction and the value it needs, in a modal dialog wrapped by
 * TInstrucaoExecute::Execute. The caller's bit set must be in FInstrucoes before the dialog is
 * shown, since DoShow builds the list from it. Each change of instruction shows at most one input
 * panel, and Btn_ExecutarClick checks that input and leaves it in FValue. Execute then returns the
 * instruction code and the value. Panels and checks are chosen by the displayed description, so
 * those texts must match in both methods and in CNABDescricaoInstrucao.
 */
#include "cobranca/forms/ifOtr_ContaBoletoInstrucao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TBaseDadosPadrao.h"
#include "TAbsDataBase.h"
#include "TPZ_Interface.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"
#include "uT_TipoComumException.h"

namespace {

// Builds one row of label and edit, returning the row and handing the edit back through pEdit. The
// row starts hidden; CmbBox_TipoChange() reveals the one needed.
QWidget *Painel(const char *pNome, const char *pRotulo, QLineEdit *&pEdit, const char *pEditNome, QWidget *pPai)
{
    auto *w = new QWidget(pPai);
    w->setObjectName(S(pNome));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *r = new QLabel(S(pRotulo), w);
    r->setMinimumWidth(110);
    pEdit = new QLineEdit(w);
    pEdit->setObjectName(S(pEditNome));
    r->setBuddy(pEdit);
    l->addWidget(r);
    l->addWidget(pEdit, 1);
    w->setVisible(false);
    return w;
}

// A number typed the Brazilian way ("1.234,56") or with a point.
double Numero(const QLineEdit *e)
{
    // With a comma, points are thousands marks: "1.234,56" becomes "1234,56" and then 1234.56.
    // Without one, a point is the decimal mark, so "1.5" is one and a half.
    QString t = e->text().trimmed();
    if (t.contains(u','))
        t = t.remove(u'.').replace(u',', u'.');
    // Empty or unreadable text gives 0, which the callers turn down with their greater-than-zero
    // checks.
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0;
}

}  // namespace

// A clock shared by every instance and replaceable through the returned reference. While it is
// empty, Btn_ExecutarClick takes the time from the database.
std::function<TDateTime()> &TfOtr_ContaBoletoInstrucao::Agora()
{
    static std::function<TDateTime()> lAgora;
    return lAgora;
}

TfOtr_ContaBoletoInstrucao::TfOtr_ContaBoletoInstrucao(TComponent *AOwner) : TModal(AOwner)
{
    SetName(S("fOtr_ContaBoletoInstrucao"));
    SetCaption(S("Instrução"));
    SetKeyPreview(true);
    SetPosition(poMainFormCenter);
    setMinimumSize(360, 151);
    auto *lLayout = new QVBoxLayout(this);
    auto *lTopo = new QWidget(this);
    lTopo->setObjectName(S("Pnl_Topo"));
    auto *lt = new QHBoxLayout(lTopo);
    lt->setContentsMargins(0, 0, 0, 0);
    auto *lRotulo = new QLabel(S("  Instrução"), lTopo);
    lRotulo->setMinimumWidth(110);
    FTipo = new QComboBox(lTopo);
    FTipo->setObjectName(S("CmbBox_Tipo"));
    lRotulo->setBuddy(FTipo);
    lt->addWidget(lRotulo);
    lt->addWidget(FTipo, 1);
    lLayout->addWidget(lTopo);
    auto *lOpcoes = new QWidget(this);
    lOpcoes->setObjectName(S("Pnl_Opcoes"));
    auto *lo = new QVBoxLayout(lOpcoes);
    lo->setContentsMargins(0, 0, 0, 0);
    FAbatimento = Painel("Pnl_Abatimento", "  Abatimento", FEdAbatimento, "Ed_Abatimento", lOpcoes);
    FDesconto = Painel("Pnl_Desconto", "  Desconto:", FEdDesconto, "Ed_Desconto", lOpcoes);
    FVencimento = Painel("Pnl_Vencimento", "  Vencimento", FEdVencimento, "MskEd_DtIni", lOpcoes);
    FProtesto = Painel("Pnl_Protesto", "  Dias Protesto", FEdProtesto, "Ed_Protesto", lOpcoes);
    // This field takes up to 12 digits and no separator, so the rebate is a whole number.
    FEdAbatimento->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]{0,12}")), FEdAbatimento));
    // Digits and the decimal separator only.
    const QRegularExpression lDecimal(S("[0-9]{0,12}([,.][0-9]{0,4})?"));
    // "1234,56" can be typed but "1.234,56" cannot, because the pattern allows a single separator,
    // followed by at most four digits.
    FEdDesconto->setValidator(new QRegularExpressionValidator(lDecimal, FEdDesconto));
    FEdProtesto->setValidator(new QRegularExpressionValidator(lDecimal, FEdProtesto));
    // Text() leaves out the "_" blanks, so an untouched field reads "//"; Btn_ExecutarClick relies
    // on that to tell an empty date from a wrong one.
    FEdVencimento->setInputMask(S("99/99/9999;_"));
    FEdVencimento->setMaxLength(10);
    for (QWidget *p : {FAbatimento, FDesconto, FVencimento, FProtesto})
        lo->addWidget(p);
    lLayout->addWidget(lOpcoes);
    lLayout->addStretch(1);
    auto *lRodape = new QWidget(this);
    lRodape->setObjectName(S("Pnl_rodape"));
    auto *lr = new QHBoxLayout(lRodape);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addStretch(1);
    auto *lExecutar = new TButton(this, lRodape);
    lExecutar->SetName(S("Btn_Executar"));
    lExecutar->SetCaption(S("Executar"));
    auto *lCancelar = new TButton(this, lRodape);
    lCancelar->SetName(S("Btn_Cancelar"));
    lCancelar->SetCaption(S("Cancelar"));
    lr->addWidget(lExecutar);
    lr->addWidget(lCancelar);
    lLayout->addWidget(lRodape);
    // Also fires while DoShow() refills the list. That does no harm, as the handler starts by
    // hiding every panel.
    connect(FTipo, &QComboBox::currentIndexChanged, this, [this](int) { CmbBox_TipoChange(); });
    lExecutar->OnClick = [this](QObject *) { Btn_ExecutarClick(); };
    lCancelar->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    OnKeyDown = [this, lExecutar, lCancelar](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Enter on a button presses it; elsewhere it moves on, as everywhere.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && (lExecutar->hasFocus() || lCancelar->hasFocus())) {
            Key = 0;
            (lExecutar->hasFocus() ? lExecutar : lCancelar)->Click();
            return;
        }
        // Escape takes the same path as the Cancel button, so Execute() sees mrCancel.
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Btn_CancelarClick();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

void TfOtr_ContaBoletoInstrucao::DoShow()
{
    TModal::DoShow();
    FTipo->clear();
    // Codes 2 to 14 are offered when their bit is set in FInstrucoes. The code is stored as item
    // data, which Execute() reads back.
    for (int t = 2; t <= 14; ++t)
        if (FInstrucoes & InstrucaoBit(t))
            FTipo->addItem(CNABDescricaoInstrucao(TCobBanc_TipoOcorrencia(t)), t);
    if (FTipo->count() > 0)
        FTipo->setCurrentIndex(0);
    // Called directly so the panels are right even if the selection did not change or the list is
    // empty, in which case all stay hidden.
    CmbBox_TipoChange();
    FTipo->setFocus();
}

void TfOtr_ContaBoletoInstrucao::CmbBox_TipoChange()
{
    for (QWidget *p : {FAbatimento, FDesconto, FVencimento, FProtesto})
        p->setVisible(false);
    // Instructions other than these four need no value and show no panel.
    const QString t = FTipo->currentText();
    if (t == S("Conceder Desconto"))
        FDesconto->setVisible(true);
    else if (t == S("Conceder Abatimento"))
        FAbatimento->setVisible(true);
    else if (t == S("Alteração de Vencimento"))
        FVencimento->setVisible(true);
    else if (t == S("Pedido de Protesto"))
        FProtesto->setVisible(true);
}

void TfOtr_ContaBoletoInstrucao::Btn_ExecutarClick()
{
    // Cleared first, so a value from an earlier attempt is not returned with an instruction that
    // takes none. A failed check throws before SetModalResult(mrOk) is reached.
    FValue = Variant::Null();
    const QString t = FTipo->currentText();
    if (t == S("Conceder Desconto")) {
        if (!(Numero(FEdDesconto) > 0))
            throw TExceptionValidacao(S("O valor do Desconto deve ser maior que zero!"));
        FValue = Variant(Numero(FEdDesconto));
    } else if (t == S("Conceder Abatimento")) {
        if (!(Numero(FEdAbatimento) > 0))
            throw TExceptionValidacao(S("O valor do Abatimento deve ser maior que zero!"));
        FValue = Variant(Numero(FEdAbatimento));
    } else if (t == S("Alteração de Vencimento")) {
        const QString lTexto = FEdVencimento->text();
        if (QString(lTexto).remove(u'_').trimmed() == S("//"))
            throw TExceptionValidacao(S("Preencha a data de Vencimento!"));
        // Incomplete dates and days that do not exist, such as 31/02, come out invalid here.
        const QDate lData = QDate::fromString(lTexto, S("dd/MM/yyyy"));
        if (!lData.isValid())
            throw TExceptionValidacao(S("'") + lTexto + S("' não é uma data válida"));
        const TDateTime lAgora = Agora() ? Agora()() : TBaseDadosPadrao::BD()->GetDateTime();
        // The typed date counts from midnight, so today is refused and tomorrow is the earliest
        // date accepted.
        if (!(QDateToDateTime(lData) > lAgora))
            throw TExceptionValidacao(S("A data de vencimento deve ser maior que a data atual!"));
        FValue = Variant::FromDate(QDateToDateTime(lData));
    } else if (t == S("Pedido de Protesto")) {
        if (!(Numero(FEdProtesto) > 0))
            throw TExceptionValidacao(S("Quantidade de dias de protesto deve ser maior que zero!"));
        // Days are kept as an integer and the fraction is cut off: "5,7" gives 5.
        FValue = Variant(qint32(Numero(FEdProtesto)));
    }
    SetModalResult(mrOk);
}

void TfOtr_ContaBoletoInstrucao::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}

// The dialog has no owner and is freed by the unique_ptr, also when an exception leaves this
// function. On cancel the result goes back as it was constructed.
TResultInstrucao TInstrucaoExecute::Execute(TInstrucaoType pOpcoes)
{
    TResultInstrucao r;
    std::unique_ptr<TfOtr_ContaBoletoInstrucao> f(TComponent::Create<TfOtr_ContaBoletoInstrucao>(nullptr));
    f->FInstrucoes = pOpcoes;
    const TModalResult m = f->ShowModal();
    if (m == mrOk) {
        const int t = f->CmbBox_Tipo()->currentData().toInt();
        // A code is accepted only if it equals the item data and its description equals the
        // displayed text. With an empty list the data reads as 0, nothing matches and FTipo keeps
        // its initial value.
        for (int i = 2; i <= 14; ++i)
            if (CNABDescricaoInstrucao(TCobBanc_TipoOcorrencia(i)) == f->CmbBox_Tipo()->currentText() && i == t)
                r.FTipo = quint8(i);
        r.FValue = f->FValue;
    } else if (m != mrCancel) {
        // Any way of closing other than Executar or Cancelar is treated as an error rather than as
        // a cancel.
        throw TExceptionValidacao(S("Tipo não esperado em TInstrucaoExecute"));
    }
    return r;
}
