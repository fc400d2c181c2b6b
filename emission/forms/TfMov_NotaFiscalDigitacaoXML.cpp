/*
 * Lets the operator enter by hand the authorization data of one invoice and passes it to an entity
 * the dialog creates for itself. Executar runs the dialog, FormShow opens the entity on the
 * invoice's ID, and the two buttons either conclude or cancel and set the modal result. Protocol
 * and reception time travel through the bound dataset, while the key is copied in and out of its
 * field by the code here.
 */
#include "emission/forms/TfMov_NotaFiscalDigitacaoXML.h"

#include <QLineEdit>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "emission/TOtr_NotaFiscalDigitacaoXML.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
// The key is typed unbound, so a key too long is refused by name instead of cut by the field.
constexpr TControleTela kControles[] = {
    {.Nome = "DBEd_ChaveAceso", .Caption = "Chave de Acesso", .Tipo = T::Numero, .Tamanho = 50},
    {.Nome = "DBEd_Protocolo", .Caption = "Protocolo", .Campo = "PROTOCOLO_AUTORIZACAO", .Tamanho = 20},
    {.Nome = "DBEd_DataHora", .Caption = "Data/Hora :", .Campo = "DATA_RECEBIMENTO", .Tamanho = 19, .MesmaLinha = true},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = T::Botao, .Tecla = Qt::Key_Escape},
};

}  // namespace

TfMov_NotaFiscalDigitacaoXML::TfMov_NotaFiscalDigitacaoXML(TComponent *aOwner, TMov_NotaFiscal *pMovNotaFiscalNFE)
    : TModal(aOwner), FFiscal(pMovNotaFiscalNFE), FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fMov_NotaFiscalDigitacaoXML"));
    SetCaption(S("Digitação Manual de XML"));
    SetKeyPreview(true);
    FCadastro = TBase::Create<TOtr_NotaFiscalDigitacaoXML>(this);
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Digitacao"));
    FConstrutor->Fonte(QString(), FCadastro);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    TPZ_Interface::FinalizarLotesDataSource();
    // The controls exist only once Montar has run, so they are looked up after it. A name that is
    // missing or of another type gives null, which the later uses check for.
    DBEd_ChaveAceso = qobject_cast<QLineEdit *>(FConstrutor->Controle(S("DBEd_ChaveAceso")));
    if (auto *b = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Concluir"))))
        b->OnClick = [this](QObject *) { Btn_ConcluirClick(); };
    if (auto *b = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Cancelar"))))
        b->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        // A key the builder has handled, such as F10 or Esc, is zeroed so that it is not processed
        // a second time.
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
    };
    OnShow = [this](QObject *) { FormShow(); };
    setMinimumSize(645, 148);
}

TfMov_NotaFiscalDigitacaoXML::~TfMov_NotaFiscalDigitacaoXML()
{
    // Closing the window writes nothing.
    if (FCadastro && (FCadastro->DtSet()->State() == dsEdit || FCadastro->DtSet()->State() == dsInsert))
        FCadastro->Cancelar();
}

void TfMov_NotaFiscalDigitacaoXML::FormShow()
{
    FCadastro->Abrir(FFiscal->Campo(S("ID"))->AsInteger());
    if (DBEd_ChaveAceso) {
        // The key field has no dataset binding, so it has to be filled after Abrir has loaded the
        // record.
        DBEd_ChaveAceso->setText(FCadastro->Campo(S("CHAVE_ACESSO"))->AsString());
        DBEd_ChaveAceso->setFocus();
    }
    FConstrutor->Habilitar(true);
}

void TfMov_NotaFiscalDigitacaoXML::Btn_ConcluirClick()
{
    // Taking the focus away ends the edit in the field being typed in, so that its text is in the
    // dataset before Concluir works on it.
    if (QWidget *f = focusWidget())
        f->clearFocus();
    // If this throws, neither the success message nor mrOk is reached.
    FCadastro->Concluir(FFiscal->Campo(S("ID"))->AsInteger(), DBEd_ChaveAceso ? DBEd_ChaveAceso->text() : QString());
    TPortaMensagem::Avisar(S("Dados do XML inseridos com sucesso"));
    SetModalResult(mrOk);
}

void TfMov_NotaFiscalDigitacaoXML::Btn_CancelarClick()
{
    FCadastro->Cancelar();
    SetModalResult(mrCancel);
}

void TfMov_NotaFiscalDigitacaoXML::Executar(TMov_NotaFiscal *pNota)
{
    // The dialog lives only for this call and its modal result is dropped, so the caller cannot
    // tell "Concluir" from "Cancelar".
    TfMov_NotaFiscalDigitacaoXML f(nullptr, pNota);
    f.ShowModal();
}
