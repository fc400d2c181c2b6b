/*
 * Builds the service-status request as one XML string and reads the answer back into plain fields.
 * The caller sets tpAmb and cUF before calling GerarXML, and fills XmlRetorno before calling
 * LerXml. The reader looks up children of the root by name through the small typed helpers below.
 */
#include "TRetConsStatServ.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"

#include <exception>

namespace {

const TDOZuXmlNode *Filho(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ANo->Childrens().FindAnyNs(QString::fromLatin1(ANome));
}
QString Texto(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ConteudoNoTipado(Filho(ANo, ANome), tcStr).AsString().trimmed();
}
int Inteiro(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ConteudoNoTipado(Filho(ANo, ANome), tcInt).AsInteger();
}
TDateTime DataHora(const TDOZuXmlNode *ANo, const char *ANome)
{
    return ConteudoNoTipado(Filho(ANo, ANome), tcDatHor).AsDateTime();
}

} // namespace

TConsStatServ::TConsStatServ(const QString &AVersao, const QString &ANameSpace, const QString &AtagGrupoMsg,
                             bool AGerarcUF)
    : FVersao(AVersao), FNameSpace(ANameSpace), FtagGrupoMsg(AtagGrupoMsg), FGerarcUF(AGerarcUF)
{
}

// FNameSpace is pasted after a space inside the opening tag, so it must hold a whole attribute and
// not a bare URI. The suffix goes into both the opening and the closing name.
QString TConsStatServ::GerarXML() const
{
    const QString nome = QStringLiteral("consStatServ") + FtagGrupoMsg;
    // A tpAmb other than taProducao is written as 2.
    QString r = QLatin1Char('<') + nome + QLatin1Char(' ') + FNameSpace + QStringLiteral(" versao=\"") + FVersao
        + QStringLiteral("\"><tpAmb>") + (tpAmb == taProducao ? QLatin1Char('1') : QLatin1Char('2'))
        + QStringLiteral("</tpAmb>");
    if (FGerarcUF)
        r += QStringLiteral("<cUF>") + QString::number(cUF) + QStringLiteral("</cUF>");
    return r + QStringLiteral("<xServ>STATUS</xServ></") + nome + QLatin1Char('>');
}

bool TRetConsStatServ::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDOZuXmlDocument doc;
        doc.LoadFromXml(XmlRetorno);
        const TDOZuXmlNode *raiz = doc.Root();
        if (!raiz)
            return false;
        // versao is the one field set ahead of the environment test, so a false return there
        // leaves cStat and the fields after it as they were.
        versao = ConteudoAtributoAparado(raiz->Attributes().Items(QStringLiteral("versao")));
        // An answer of unknown environment is never taken for one of production.
        if (!TentarTextoParaDOZuTipoAmbiente(Texto(raiz, "tpAmb"), tpAmb))
            return false;
        verAplic = Texto(raiz, "verAplic");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        cUF = Inteiro(raiz, "cUF");
        dhRecbto = DataHora(raiz, "dhRecbto");
        tMed = Inteiro(raiz, "tMed");
        dhRetorno = DataHora(raiz, "dhRetorno");
        xObs = Texto(raiz, "xObs");
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
