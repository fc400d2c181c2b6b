/*
 * Asks for the reason of a cancellation or of an item's deletion and gives it back to the caller.
 * T_PDVCancelamento::Execute creates the form, sets Tipo and shows it; DoShow then picks the
 * caption and loads the classifications for that kind. Btn_GravarClick validates the text, works
 * out the classification's id from the combo text and stores both in public members, which Execute
 * copies out only after mrOk. Tipo must therefore be set before the form is shown.
 */
#include "notafiscal/forms/TfCad_PDVJustificativaCancelamento.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <memory>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "Variant.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"
#include "enums/TJustificativaTipo.h"

namespace {

constexpr TControleTela kControles[] = {
    {.Nome = "Mm_Justificativa", .Caption = "Justificativa", .Tipo = TTipoControle::Memo},
    {.Nome = "CmbBox_Observacao", .Caption = "Classificação", .Tipo = TTipoControle::Combo, .Digitavel = true},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .MesmaLinha = true,
     .Tecla = Qt::Key_F9},
};

// The classification list's own keys: F5 picks the last entry, Delete empties the box.
class TTeclasLista : public QObject {
public:
    // The combo is passed as QObject parent, so the filter lives exactly as long as the list it
    // serves and needs no delete.
    explicit TTeclasLista(QComboBox *pLista) : QObject(pLista), FLista(pLista) {}

protected:
    // Returning true consumes the key, so neither the combo nor its line edit handles it again;
    // everything else passes through.
    bool eventFilter(QObject *, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent *>(AEvento)->key();
        if (k == Qt::Key_F5 && FLista->count() > 0) {
            FLista->setCurrentIndex(FLista->count() - 1);
            return true;
        }
        if (k == Qt::Key_Delete) {
            FLista->setCurrentIndex(-1);
            // Text typed by hand belongs to no entry, so deselecting alone is not enough to empty
            // the box.
            FLista->setEditText(QString());
            return true;
        }
        return false;
    }

private:
    QComboBox *FLista;
};

// Neither text contains a hyphen, so Btn_GravarClick finds no id in them and records no
// classification.
const char *const kIncluirNovo = "INCLUIR NOVO [F5]          ";
const char *const kAtualizarLista = "ATUALIZAR LISTA          ";

}  // namespace

TfCad_PDVJustificativaCancelamento::TfCad_PDVJustificativaCancelamento(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fCad_PDVJustificativaCancelamento"));
    SetCaption(S("Justificativa de Cancelamento"));
    SetKeyPreview(true);
    SetPosition(poMainFormCenter);
    setMinimumSize(449, 194);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(S("Dados"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Montar();
    if (auto *m = qobject_cast<QPlainTextEdit *>(Controle(S("Mm_Justificativa")))) {
        m->setMinimumHeight(91);
        // The memo stops at 299 characters, as the database column does at 300.
        QObject::connect(m, &QPlainTextEdit::textChanged, m, [m] {
            // Setting the text fires textChanged again, but by then the length is 299 and the
            // nested call does nothing. The cursor is put at the end because setPlainText sends it
            // to the start.
            if (m->toPlainText().length() > 299) {
                m->setPlainText(m->toPlainText().left(299));
                m->moveCursor(QTextCursor::End);
            }
        });
    }
    if (auto *c = qobject_cast<QComboBox *>(Controle(S("CmbBox_Observacao")))) {
        auto *f = new TTeclasLista(c);
        c->installEventFilter(f);
        // In an editable combo the keyboard focus is in its line edit, so the filter is needed
        // there too.
        if (c->lineEdit())
            c->lineEdit()->installEventFilter(f);
    }
    if (auto *b = dynamic_cast<TButton *>(Controle(S("Btn_Gravar"))))
        b->OnClick = [this](QObject *) { Btn_GravarClick(); };
    if (auto *b = dynamic_cast<TButton *>(Controle(S("Btn_Cancelar"))))
        b->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        // Enter in the memo is a new line, not the next field.
        if (qobject_cast<QPlainTextEdit *>(Controle(S("Mm_Justificativa")))->hasFocus()
            && (Key == Qt::Key_Return || Key == Qt::Key_Enter))
            return;
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfCad_PDVJustificativaCancelamento::~TfCad_PDVJustificativaCancelamento()
{
    delete FConstrutor;
}

QWidget *TfCad_PDVJustificativaCancelamento::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Only the two kinds below can be shown; each has its own observation type, 9 for an order's
// cancellation and 10 for an item's deletion. Another value throws before the user can type.
void TfCad_PDVJustificativaCancelamento::DoShow()
{
    TModal::DoShow();
    switch (Tipo) {
    case TJstTp_CancelamentoPedido:
        SetCaption(S("Justificativa de Cancelamento"));
        CarregarClassificacoes(9);
        break;
    case TJstTp_ExclusaoItem:
        SetCaption(S("Justificativa de Exclusão de Item"));
        CarregarClassificacoes(10);
        break;
    default:
        throw TExceptionErroInterno(S("Tipo de cancelamento não especificado"));
    }
    TPZ_Interface::SetFocus(Controle(S("Mm_Justificativa")));
}

void TfCad_PDVJustificativaCancelamento::CarregarClassificacoes(int pTipoObservacao)
{
    auto *c = qobject_cast<QComboBox *>(Controle(S("CmbBox_Observacao")));
    c->clear();
    for (QString s : ObservacoesDoTipo(pTipoObservacao)) {
        // The pair is replaced before the single characters, so a Windows line break gives one
        // space and not two.
        s.replace(S("\r\n"), S(" ")).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        // A 75-character text becomes 60 characters plus "...", 63 in all. The cut is at the end,
        // so an id at the front survives for Btn_GravarClick.
        if (s.length() > 60)
            s = s.left(60) + S("...");
        c->addItem(s);
    }
    c->addItem(S(kIncluirNovo));
    c->addItem(S(kAtualizarLista));
    // Nothing is preselected, since the classification is optional.
    c->setCurrentIndex(-1);
}

void TfCad_PDVJustificativaCancelamento::Btn_GravarClick()
{
    const QString lTexto = qobject_cast<QPlainTextEdit *>(Controle(S("Mm_Justificativa")))->toPlainText();
    if (Tipo == TJstTp_CancelamentoPedido) {
        // Spaces at the ends do not count towards the 15 characters, though the text is stored
        // below as typed. An item's deletion has no length check here.
        const int n = lTexto.trimmed().length();
        if (n < 15) {
            TPZ_Interface::SetFocus(Controle(S("Mm_Justificativa")));
            throw TExceptionValidacao(S("Digite uma justificativa de pelo menos 15 caracteres!"));
        }
        if (n > 299) {
            TPZ_Interface::SetFocus(Controle(S("Mm_Justificativa")));
            throw TExceptionValidacao(S("Digite uma justificativa que 300 caracteres!"));
        }
    }
    // "12 - DESCRIÇÃO": the id ends two characters before the first hyphen.
    const QString lCombo = qobject_cast<QComboBox *>(Controle(S("CmbBox_Observacao")))->currentText();
    const int lHifen = lCombo.indexOf(QLatin1Char('-'));
    bool lNumero = false;
    // With "12 - DESCRIÇÃO" the hyphen is at index 3, left(2) gives "12" and the id is 12. Without
    // a hyphen the index is -1 and nothing is converted; the test for more than 1 also keeps the
    // length passed to left above zero.
    const qint32 lId = lHifen > 1 ? lCombo.left(lHifen - 1).trimmed().toInt(&lNumero) : 0;
    IdObservacao = 0;
    // A number that matches no observation is dropped without an error, and the id stays 0.
    if (lNumero && ObservacaoExiste(lId))
        IdObservacao = lId;
    Justificativa = lTexto;
    SetModalResult(mrOk);
}

void TfCad_PDVJustificativaCancelamento::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}

// Matches the callback that the order worker receives for asking the reason. In the touch system
// it answers false at once, with no dialog. The two output parameters are written only on
// confirmation.
bool T_PDVCancelamento::Execute(qint32 &pIdObservacao, QString &pJustificativa, TJustificativaTipo pTipo)
{
    if (DadosGerais && DadosGerais->SistemaTouchNew())
        return false;
    std::unique_ptr<TfCad_PDVJustificativaCancelamento> f(
        TComponent::Create<TfCad_PDVJustificativaCancelamento>(nullptr));
    f->Tipo = pTipo;
    if (f->ShowModal() != mrOk)
        return false;
    pIdObservacao = f->IdObservacao;
    pJustificativa = f->Justificativa;
    return true;
}
