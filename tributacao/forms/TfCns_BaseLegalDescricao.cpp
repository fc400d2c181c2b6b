/*
 * Runs a modal picking dialog over a search and returns the ID of the chosen row, or 0. The static
 * entry points lead to Executar, which fills the form's criteria, searches once and shows the
 * dialog only if rows were found. While it is open, each change of the filter text repeats the
 * search with the same criteria. The result travels in FIDResult, not in the modal result.
 */
#include "tributacao/forms/TfCns_BaseLegalDescricao.h"

#include <QLineEdit>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAplicacaoGuardada.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "enums/TBaseLegalDestino.h"

namespace {

constexpr TColunaTela kColunas[] = {{.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 560}};

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Operacao", .Caption = "Operacao :", .Campo = "LKP_OPERACAO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBLbl_ClassFiscal", .Caption = "Class. Fiscal :", .Campo = "LKP_CLASSIFICACAO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBCtrlGrid_Descricao", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Ed_Descricao", .Caption = "Descricao :", .Tamanho = 100, .Caixa = ecUpperCase},
};

}  // namespace

TfCns_BaseLegalDescricao::TfCns_BaseLegalDescricao(TComponent *AOwner)
    : TModal(AOwner),
      FCns_BaseDescricao(TBase::Create<TCns_BaseLegalDescricao>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fCns_BaseLegalDescricao"));
    SetCaption(QStringLiteral("Selecione a Descricao Correspondente ao Produto."));
    SetKeyPreview(true);
    // Open on no origin state, so the rows bind to the search's fields.
    FCns_BaseDescricao->FUF = QStringLiteral("--");
    FCns_BaseDescricao->Abrir();
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    // Registered under an empty name because the entries of kControles give no Fonte.
    FConstrutor->Fonte(QString(), FCns_BaseDescricao->DataSource());
    FConstrutor->Montar();
    // The static_cast is unchecked, here and in Pesquisar, so Ed_Descricao must stay a control
    // built as a QLineEdit.
    auto *lFiltro = static_cast<QLineEdit *>(FConstrutor->Controle(QStringLiteral("Ed_Descricao")));
    // Called with false, so a text that matches nothing just empties the grid instead of raising a
    // message at each keystroke.
    QObject::connect(lFiltro, &QLineEdit::textChanged, this, [this] { DispararEvento([this] { Pesquisar(false); }); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            TDataSet *d = FCns_BaseDescricao->DtSet();
            // With no row to pick, Enter still closes with mrOk but leaves 0, so callers must
            // judge by the ID. Key is zeroed so the press is not handled again.
            FIDResult = d->Active() && !d->IsEmpty() ? d->FieldByName(QStringLiteral("ID"))->AsInteger() : 0;
            SetModalResult(mrOk);
            return;
        }
        if (Key == Qt::Key_Escape) {
            Key = 0;
            // Clears the result explicitly, so leaving by Esc gives 0 whatever row was current.
            FIDResult = 0;
            SetModalResult(mrCancel);
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(640, 420);
}

TfCns_BaseLegalDescricao::~TfCns_BaseLegalDescricao()
{
    delete FConstrutor;
}

bool TfCns_BaseLegalDescricao::Pesquisar(bool pMensagem)
{
    TCns_BaseLegalDescricao *q = FCns_BaseDescricao;
    // The key filter is the caller's, kept across the searches of one dialog.
    const TCns_BaseLegalDescricaoFiltroId lFiltroId = q->FFiltroId;
    q->Fechar();
    // Put back after Fechar and once more after Abrir, so neither call can lose it for the next
    // keystroke. The other criteria are copied from the form on each search, between the two
    // calls, and need no saving.
    q->FFiltroId = lFiltroId;
    q->FOperacaoID = FOperacaoID;
    q->FClassFiscalID = FClassFiscalID;
    q->FDestino = FDestino;
    q->FUF = FUFOrigem;
    q->FBaseLegalDescTipo = FBaseLegalDescTipo;
    q->FDescricao = static_cast<QLineEdit *>(FConstrutor->Controle(QStringLiteral("Ed_Descricao")))->text();
    q->Abrir();
    q->FFiltroId = lFiltroId;
    if (!q->DtSet()->IsEmpty())
        return true;
    // The message belongs to the first search, the one made before the dialog is shown.
    if (pMensagem)
        TPortaMensagem::Avisar(
            QStringLiteral("Não foi encontrada nenhuma descrição para operação e class. fiscal informada !"));
    return false;
}

qint32 TCns_FormBaseLegalDescricao::Executar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino,
                                             TCns_BaseLegalDescricaoFiltroId pFiltroId, const QString &pUFOrigem,
                                             TBaseLegalDescTipo pBaseLegalDescTipo)
{
    // The form has no owner, so it is deleted by hand on both ways out: in the catch before
    // rethrowing, and after the result has been copied into lId.
    auto *f = TComponent::Create<TfCns_BaseLegalDescricao>(nullptr);
    qint32 lId = 0;
    try {
        f->FClassFiscalID = pClassFiscalID;
        f->FOperacaoID = pOperacaoID;
        f->FDestino = quint8(pDestino);
        f->FUFOrigem = pUFOrigem;
        f->FBaseLegalDescTipo = pBaseLegalDescTipo;
        // This one is set on the query and not on the form, because Pesquisar reads it from there.
        // It must come before the first search.
        f->FCns_BaseDescricao->FFiltroId = pFiltroId;
        // When nothing fits, the operator gets the message, no dialog opens and lId stays 0.
        if (f->Pesquisar(true)) {
            // Zeroed before showing, so a dialog closed by a way that sets no result also returns
            // 0.
            f->FIDResult = 0;
            f->ShowModal();
            lId = f->FIDResult;
        }
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
    return lId;
}

qint32 TCns_FormBaseLegalDescricao::Pesquisar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino,
                                              const QString &pUFOrigem, TBaseLegalDescTipo pBaseLegalDescTipo)
{
    // Accepts IDs of either sign; the overload with pSoNegativo narrows them to one.
    return Executar(pClassFiscalID, pOperacaoID, pDestino, BsLglDescFltId_Todos, pUFOrigem, pBaseLegalDescTipo);
}

qint32 TCns_FormBaseLegalDescricao::Pesquisar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino,
                                              bool pSoNegativo, const QString &pUFOrigem,
                                              TBaseLegalDescTipo pBaseLegalDescTipo)
{
    // There is no neutral value here: false means positive IDs only, not every ID.
    return Executar(pClassFiscalID, pOperacaoID, pDestino, pSoNegativo ? BsLglDescFltId_Negativo : BsLglDescFltId_Positivo,
                    pUFOrigem, pBaseLegalDescTipo);
}
