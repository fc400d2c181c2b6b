#pragma once
#include <QString>
#include <QStringList>
#include <span>

class TField;

// The display texts of coded fields, shared by the boleto entities: a stored
// code shows as its text, and a text typed or picked stores its code. A text
// that is not in the field's list is refused with a message naming the field,
// and the field keeps its value (no -1 is ever stored).
namespace CobrancaCampos {

// Codes are the positions in pLista.
void TextoDoCodigo(const QStringList &pLista, const TField *pCampo, QString &pTexto);
void CodigoDoTexto(const QStringList &pLista, TField *pCampo, const QString &pTexto, const QString &pRotulo);
// Codes of their own: pCodigos[i] shows as pLista[i].
void TextoDoCodigo(const QStringList &pLista, const QList<int> &pCodigos, const TField *pCampo, QString &pTexto);
void CodigoDoTexto(const QStringList &pLista, const QList<int> &pCodigos, TField *pCampo, const QString &pTexto,
                   const QString &pRotulo);
// 'S' "Sim", 'N' "Não".
void TextoSimNao(const TField *pCampo, QString &pTexto);
void SimNaoDoTexto(TField *pCampo, const QString &pTexto, const QString &pRotulo);
const QStringList &SimNao();
// The address kinds of TEnderecoTipo.
const QStringList &TipoEndereco();
const QStringList &TipoDesconto();
const QStringList &Status();
// TIPO_CONTA of CONTA_CORRENTE, in the order of TCtaCorrenteTipo.
const QStringList &TipoConta();

// A coded field, its list and the name a refusal gives it. Fields whose list is SimNao
// store 'S'/'N'; the others their position in the list.
struct TCampoTexto {
    const char *Campo;
    const QStringList &(*Lista)();
    const char *Rotulo;
};
// The row of pCampo among pCampos; null when it has none.
const TCampoTexto *Achar(std::span<const TCampoTexto> pCampos, const TField *pCampo);
void Texto(const TCampoTexto &pLinha, const TField *pCampo, QString &pTexto);
void DefinirTexto(const TCampoTexto &pLinha, TField *pCampo, const QString &pTexto);

}  // namespace CobrancaCampos
