/*
 * Pulls typed values out of an XML answer. LerResposta parses the bytes and lends the root to the
 * caller's function, which can use the other readers on it. The element readers look among a
 * node's children through FindAnyNs, then leave the conversion to ConteudoNoTipado.
 */
#include "DOZuXmlLeitura.h"

#include <exception>

#include "DOZuDFeConversao.h"
#include "DOZuXmlBase.h"
#include "EDOZuDFeException.h"

namespace DOZuXmlLeitura {

const TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const QString &ANome)
{
    return ANo ? ANo->Childrens().FindAnyNs(ANome) : nullptr;
}

QString Texto(const TDOZuXmlNode *ANo, const QString &ANome)
{
    return ConteudoNoTipado(Filho(ANo, ANome), tcStr).AsString();
}

int Inteiro(const TDOZuXmlNode *ANo, const QString &ANome)
{
    return ConteudoNoTipado(Filho(ANo, ANome), tcInt).AsInteger();
}

double Decimal(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo)
{
    return ConteudoNoTipado(Filho(ANo, ANome), ATipo).AsDouble();
}

TDateTime DataHora(const TDOZuXmlNode *ANo, const QString &ANome, TDOZuTipoCampo ATipo)
{
    return ConteudoNoTipado(Filho(ANo, ANome), ATipo).AsDateTime();
}

QString Atributo(const TDOZuXmlNode *ANo, const QString &ANome)
{
    return ANo ? ConteudoAtributoAparado(ANo->Attributes().Items(ANome)) : QString();
}

TDOZuTipoAmbiente AmbienteDaResposta(const QString &ATexto)
{
    TDOZuTipoAmbiente r = taProducao;
    // The initial taProducao is never a fallback: text that fails to convert throws instead of
    // passing for that value.
    if (!TentarTextoParaDOZuTipoAmbiente(ATexto.trimmed(), r))
        throw EDOZuDFeException(QStringLiteral("Ambiente inválido na resposta: \"%1\"").arg(ATexto.trimmed()));
    return r;
}

QString CNPJouCPF(const TDOZuXmlNode *ANo)
{
    const QString cnpj = Texto(ANo, QStringLiteral("CNPJ"));
    // An empty CNPJ element counts as absent, so CPF is tried; when both are filled, CNPJ wins.
    return cnpj.isEmpty() ? Texto(ANo, QStringLiteral("CPF")) : cnpj;
}

bool LerResposta(const QByteArray &AXml, const std::function<bool(const TDOZuXmlNode &ARaiz)> &ALer)
{
    if (AXml.isEmpty())
        return false;
    try {
        // The node tree dies with doc on return, so ALer must copy what it needs and keep no node
        // pointers.
        TDOZuXmlDocument doc;
        doc.LoadFromXml(AXml);
        // A document that loads always has a root; the check only guards the dereference.
        const TDOZuXmlNode *raiz = doc.Root();
        return raiz != nullptr && ALer(*raiz);
    } catch (const std::exception &) {
        // Standard exceptions thrown by ALer end here too, and whatever it had already stored
        // stays.
        return false;
    }
}

} // namespace DOZuXmlLeitura
