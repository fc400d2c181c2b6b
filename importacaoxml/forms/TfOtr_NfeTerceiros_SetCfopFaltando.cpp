/*
 * Shows a modal grid in which the operator gives a destination CFOP for the origin codes of a
 * list, and returns the pairs in a hash. Executar builds the window on the stack, hands it the
 * list and shows it. FormShow fills the data set owned by FSelecao, the grid and its F5 lookup
 * edit that same data set, and confirming checks the destinations before the window closes. The
 * destinations are read back only after mrOk, so a cancel leaves the caller's hash as it was.
 */
#include "importacaoxml/forms/TfOtr_NfeTerceiros_SetCfopFaltando.h"

#include "Auxiliares.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TAplicacaoGuardada.h"
#include "TControl.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "importacaoxml/TOtr_NfeTerceiros_SetCfopFaltando.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
// DESTINO is the one column open to typing. The paint handler in the constructor tests for the
// same field name, so renaming it here means renaming it there.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ORIGEM", .Titulo = "CFOP Origem", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "ORIGEM_DESC", .Titulo = "Descrição Origem", .Largura = 300, .SomenteLeitura = true},
    {.Campo = "DESTINO", .Titulo = "CFOP Destino", .Largura = 100},
    {.Campo = "DESTINO_DESC", .Titulo = "Descrição Destino", .Largura = 300, .SomenteLeitura = true},
};
constexpr TControleTela kControles[] = {
    {.Nome = "DBGrd_Result", .Tipo = T::GradeDetalhe, .Pagina = "Pn_Grade", .Colunas = kColunas},
    {.Nome = "Btn_Confirmar", .Caption = "Confirmar [F10]", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = T::Botao, .Tecla = Qt::Key_F9},
};

}  // namespace

TfOtr_NfeTerceiros_SetCfopFaltando::TfOtr_NfeTerceiros_SetCfopFaltando(TComponent *AOwner)
    : TModal(AOwner), FSelecao(TBase::Create<TOtr_NfeTerceiros_SetCfopFaltando>(this)),
      FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fOtr_NfeTerceiros_SetCfopFaltando"));
    SetCaption(S("Selecione os CFOPs Correspondentes"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Grade"), true, TPapelConteiner::Consulta, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FSelecao->DtSrc());
    // Controls are looked up by name after Montar has built them. A name that does not match
    // kControles gives a null pointer, and the handler is then silently not attached.
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    TPZ_Interface::FinalizarLotesDataSource();
    DBGrd_Result = qobject_cast<TDBGrid *>(Controle(S("DBGrd_Result")));
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Confirmar"))))
        b->OnClick = [this](QObject *) { Btn_ConfirmarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Cancelar"))))
        b->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    if (DBGrd_Result)
        // The columns the operator does not type are sky blue.
        DBGrd_Result->OnDrawColumnCell = [this](QObject *, const QRect &r, int c, TColumn &k, TGridDrawState s) {
            // The brush is set before DefaultDrawColumnCell so that the default painting uses it.
            // Selected cells are skipped to keep the selection visible.
            if (k.FieldName != QLatin1String("DESTINO") && !(s & gdSelected))
                DBGrd_Result->Canvas().Brush.Color = QColorToColor(QColor(166, 202, 240));
            DBGrd_Result->DefaultDrawColumnCell(r, c, k, s);
        };
    if (DBGrd_Result)
        DBGrd_Result->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
            // F5 is the destination column's lookup.
            if (Key == Qt::Key_F5) {
                Key = 0;
                DispararEvento([this] { DBGrd_ResultEditButtonClick(); });
            }
        };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The shortcuts declared in kControles (F10 and F9) get the key first, then Escape, and
        // the general handler sees only what is left.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Btn_CancelarClick();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    OnShow = [this](QObject *) { FormShow(); };
    setMinimumSize(892, 400);
}

// Defined here because the header only forward-declares TConstrutorTela, and unique_ptr needs the
// complete type to delete it.
TfOtr_NfeTerceiros_SetCfopFaltando::~TfOtr_NfeTerceiros_SetCfopFaltando() = default;

QWidget *TfOtr_NfeTerceiros_SetCfopFaltando::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_NfeTerceiros_SetCfopFaltando::FormShow()
{
    // With nothing to ask, the result is mrCancel, so Executar reports a cancel for an empty list
    // too.
    if (List.isEmpty()) {
        SetModalResult(mrCancel);
        return;
    }
    // Filling only an empty data set keeps destinations already given if the window is shown
    // again.
    if (FSelecao->DtSet()->IsEmpty())
        FSelecao->Preencher(List);
    if (QWidget *b = Controle(S("Btn_Confirmar")))
        b->setFocus();
}

void TfOtr_NfeTerceiros_SetCfopFaltando::DBGrd_ResultEditButtonClick()
{
    const qint32 lId = TPZ_Consulta::CFOP();
    TDtSetTemp *d = FSelecao->DtSet();
    if (d->IsEmpty())
        return;
    if (d->State() != dsEdit && d->State() != dsInsert)
        d->Edit();
    const Variant lCodigo = TOtr_NfeTerceiros_SetCfopFaltando::CodigoCfop(lId);
    // No code for the chosen id, as when the lookup brings none, leaves the row unchanged: Cancel
    // also drops an edit of it not yet posted.
    if (lCodigo.IsNull()) {
        d->Cancel();
        return;
    }
    d->FieldByName(S("DESTINO"))->SetAsString(lCodigo.AsString());
    d->Post();
}

void TfOtr_NfeTerceiros_SetCfopFaltando::Btn_ConfirmarClick()
{
    // The call's outcome is not tested, so it can hold the window open only by throwing, which
    // skips the mrOk below.
    FSelecao->ConferirDestinos();
    SetModalResult(mrOk);
}

void TfOtr_NfeTerceiros_SetCfopFaltando::Btn_CancelarClick()
{
    SetModalResult(mrCancel);
}

int TfOtr_NfeTerceiros_SetCfopFaltando::Executar(const QStringList &pLista, QHash<QString, QString> &pDestinos)
{
    // The window must outlive the loop below, since Destino reads from its data set. A code
    // repeated in pLista ends as one hash entry: 5102, 5102, 6102 gives two.
    TfOtr_NfeTerceiros_SetCfopFaltando f;
    f.List = pLista;
    const int r = f.ShowModal();
    // A close by the window's own close key is a cancel too.
    if (r == mrOk)
        for (const QString &c : pLista)
            pDestinos.insert(c, f.FSelecao->Destino(c));
    return r == mrOk ? mrOk : mrCancel;
}
