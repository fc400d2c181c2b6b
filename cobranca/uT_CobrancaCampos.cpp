/*
 * Converts coded dataset fields to the texts shown for them and back. A field's row in a
 * TCampoTexto table names its list: Achar finds that row, Ligar hooks it to the field's get and
 * set events, and Texto and DefinirTexto then choose between the 'S'/'N' pair and the positional
 * lists. Text coming in ends as a stored code, a cleared field or a refusal through Recusar.
 */
#include "cobranca/uT_CobrancaCampos.h"
#include "ListasComuns.h"

#include "Auxiliares.h"
#include "TField.h"
#include "TFieldHelper.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"

namespace CobrancaCampos {

namespace {

// Control does not come back from here, and callers count on it: they store the index right after
// the check, with no else branch.
[[noreturn]] void Recusar(TField *pCampo, const QString &pTexto, const QString &pRotulo)
{
    TFieldHelper::Recusar(pCampo, QStringLiteral("\"%1\" não é um valor válido para %2!").arg(pTexto, pRotulo));
}

}  // namespace

void TextoDoCodigo(const QStringList &pLista, const TField *pCampo, QString &pTexto)
{
    pTexto.clear();
    if (pCampo->IsNull())
        return;
    const int c = pCampo->AsInteger();
    // A code outside the list leaves the text empty instead of failing: with TipoConta, 1 gives
    // "Caixa" and 3 gives nothing.
    if (c >= 0 && c < pLista.size())
        pTexto = pLista.at(c);
}

void CodigoDoTexto(const QStringList &pLista, TField *pCampo, const QString &pTexto, const QString &pRotulo)
{
    if (pTexto.trimmed().isEmpty()) {
        pCampo->Clear();
        return;
    }
    // The match is exact, in case and in spaces: "Caixa" stores 1 in a TipoConta field, while "
    // Caixa" is refused, since only the blank test above trims.
    const int c = int(pLista.indexOf(pTexto));
    if (c < 0)
        Recusar(pCampo, pTexto, pRotulo);
    pCampo->SetAsInteger(c);
}

void TextoDoCodigo(const QStringList &pLista, const QList<int> &pCodigos, const TField *pCampo, QString &pTexto)
{
    pTexto.clear();
    if (pCampo->IsNull())
        return;
    const int i = int(pCodigos.indexOf(pCampo->AsInteger()));
    if (i >= 0 && i < pLista.size())
        pTexto = pLista.at(i);
}

void CodigoDoTexto(const QStringList &pLista, const QList<int> &pCodigos, TField *pCampo, const QString &pTexto,
                   const QString &pRotulo)
{
    if (pTexto.trimmed().isEmpty()) {
        pCampo->Clear();
        return;
    }
    const int i = int(pLista.indexOf(pTexto));
    // The second test covers a text list longer than its codes: a text without a code of its own
    // is refused instead of reading past the end.
    if (i < 0 || i >= pCodigos.size())
        Recusar(pCampo, pTexto, pRotulo);
    pCampo->SetAsInteger(pCodigos.at(i));
}

const QStringList &SimNao()
{
    static const QStringList l = CobrancaTextos::ListaDeTextos({"Sim", "Não"});
    return l;
}

void TextoSimNao(const TField *pCampo, QString &pTexto)
{
    pTexto.clear();
    if (pCampo->IsNull())
        return;
    const QString v = pCampo->AsString();
    if (v == QLatin1String("S"))
        pTexto = SimNao().at(0);
    else if (v == QLatin1String("N"))
        pTexto = SimNao().at(1);
}

void SimNaoDoTexto(TField *pCampo, const QString &pTexto, const QString &pRotulo)
{
    if (pTexto.trimmed().isEmpty()) {
        pCampo->Clear();
        return;
    }
    if (pTexto == SimNao().at(0))
        pCampo->SetAsString(QStringLiteral("S"));
    else if (pTexto == SimNao().at(1))
        pCampo->SetAsString(QStringLiteral("N"));
    else
        Recusar(pCampo, pTexto, pRotulo);
}

const QStringList &TipoEndereco()
{
    // The position is the stored code, so a new text goes at the end; inserting one earlier would
    // change what existing rows show.
    static const QStringList l = CobrancaTextos::ListaDeTextos({"Fatura", "Cobrança", "Entrega", "Emprego", "Prestação de Serviço"});
    return l;
}

const QStringList &TipoDesconto()
{
    static const QStringList l = CobrancaTextos::ListaDeTextos({"Sem Desconto", "Até Vencimento", "Até X Dias antes do Vencimento"});
    return l;
}

const QStringList &Status()
{
    return TextosAtivoInativo();
}

const QStringList &TipoConta()
{
    static const QStringList l = CobrancaTextos::ListaDeTextos({"Banco", "Caixa", "Cheque"});
    return l;
}

void Ligar(TField *pCampo, const TCampoTexto &pLinha)
{
    // The handlers keep this pointer, not a copy, so the row must live as long as the field can
    // fire its events; a temporary would leave them dangling.
    const TCampoTexto *l = &pLinha;
    pCampo->OnGetText = [l](TField *Sender, QString &Text, bool) {
        Text.clear();
        Texto(*l, Sender, Text);
    };
    pCampo->OnSetText = [l](TField *Sender, const QString &Text) { DefinirTexto(*l, Sender, Text); };
}

const TCampoTexto *Achar(std::span<const TCampoTexto> pCampos, const TField *pCampo)
{
    for (const TCampoTexto &c : pCampos)
        if (pCampo->FieldName().compare(QLatin1String(c.Campo), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

void Texto(const TCampoTexto &pLinha, const TField *pCampo, QString &pTexto)
{
    // The address of the list function is the marker: a field listed through another function with
    // the same two texts would be treated as codes 0 and 1.
    if (pLinha.Lista == SimNao)
        TextoSimNao(pCampo, pTexto);
    else
        TextoDoCodigo(pLinha.Lista(), pCampo, pTexto);
}

void DefinirTexto(const TCampoTexto &pLinha, TField *pCampo, const QString &pTexto)
{
    if (pLinha.Lista == SimNao)
        SimNaoDoTexto(pCampo, pTexto, QString::fromUtf8(pLinha.Rotulo));
    else
        CodigoDoTexto(pLinha.Lista(), pCampo, pTexto, QString::fromUtf8(pLinha.Rotulo));
}

}  // namespace CobrancaCampos
