/*
 * Gives the party screens shared behaviour for the search box, the CEP edit and the repeated
 * document check. The functions keep no state of their own: each acts on the screen, row or query
 * passed in, and controls are mostly found by name.
 */
#include "pessoas/forms/uT_TelaPessoas.h"

#include <QLineEdit>

#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCns_Cadastro.h"
#include "pessoas/uT_CadastroTextos.h"
#include "ui/cadastro/TfCad_CadastroPadrao.h"

namespace TelaPessoas {

void FiltrarPorChaves(TCns_Cadastro *pConsulta, const QString &pTexto)
{
    pConsulta->FChaveConsulta = TCns_Cadastro::SepararChaves(pTexto);
    pConsulta->FStatus = 1;
}

void LigarCep(TfCad_CadastroPadrao *t, const char *pEdit, TCad_CadastroEndereco *pEndereco, const char *pNumero)
{
    // The handler keeps the pointers, not copies, so pEndereco and the text behind pNumero must
    // live as long as the edit can raise OnExit; a string literal does for pNumero.
    if (auto *e = t->Controle<TCustomLineEdit>(QString::fromLatin1(pEdit)))
        e->OnExit = [t, pEndereco, pNumero](QObject *) {
            if (!t->ModoEdicao() || pEndereco->DtSet()->IsEmpty())
                return;
            pEndereco->ColocaCep();
            // A CEP that brought no street leaves the focus where the user put it.
            if (!pEndereco->Campo(QStringLiteral("LOGRADOURO"))->AsString().trimmed().isEmpty())
                TPZ_Interface::SetFocus(t->Controle(QString::fromLatin1(pNumero)));
        };
}

void FocarPesquisa(TfCad_CadastroPadrao *t, const char *pEdit)
{
    auto *lSimples = t->Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaSimples"));
    TPZ_Interface::SetFocus(lSimples && lSimples->Aberto() ? static_cast<QWidget *>(t->Ed_Consulta)
                                                           : t->Controle(QString::fromLatin1(pEdit)));
}

bool DocumentoRepetido(TfCad_CadastroPadrao *t, TCad_Cadastro *pCadastro, const QString &pPergunta,
                       const std::function<void(qint32)> &pAbrir)
{
    if (!t->ModoEdicao())
        return false;
    const QString lTexto = pCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    // Checked before the search, so that parties without a document do not count as repeating each
    // other.
    if (CadastroTextos::DocumentoVazio(lTexto))
        return false;
    const qint32 lOutro = pCadastro->EncontraCNPJ_CPF(lTexto);
    if (lOutro == 0)
        return false;
    if (TPZ_Mensagem::Confirmacao(pPergunta)) {
        pAbrir(lOutro);
    } else {
        pCadastro->Campo(QStringLiteral("CNPJ_CPF"))->Clear();
        TPZ_Interface::SetFocus(t->Controle(QStringLiteral("DBEd_CnpjCpf")));
    }
    // True after either answer, even when the document was just emptied.
    return true;
}

}  // namespace TelaPessoas
