#pragma once
#include <QString>
#include <functional>

class TCad_Cadastro;
class TCad_CadastroEndereco;
class TCns_Cadastro;
class TfCad_CadastroPadrao;

// What the party registration screens do alike over their own rows.
namespace TelaPessoas {

// The search box's text as keywords, over active parties only.
void FiltrarPorChaves(TCns_Cadastro *pConsulta, const QString &pTexto);
// Leaving the CEP edit pEdit in edit mode fills pEndereco from the CEP; once a street is
// found the number pNumero is what is left to type.
void LigarCep(TfCad_CadastroPadrao *t, const char *pEdit, TCad_CadastroEndereco *pEndereco, const char *pNumero);
// Back on the search, the keys go on working: the open simple box's edit takes the focus,
// else the advanced box's pEdit.
void FocarPesquisa(TfCad_CadastroPadrao *t, const char *pEdit);
// In edit mode, a document another party already has asks pPergunta: yes hands that party
// to pAbrir, no empties the document and goes back to it. True when one was found.
bool DocumentoRepetido(TfCad_CadastroPadrao *t, TCad_Cadastro *pCadastro, const QString &pPergunta,
                       const std::function<void(qint32 pOutro)> &pAbrir);

}  // namespace TelaPessoas
