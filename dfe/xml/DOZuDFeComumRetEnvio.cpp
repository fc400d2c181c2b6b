#include "DOZuDFeComumRetEnvio.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"

TretEnvDFe::TretEnvDFe() : FinfRec(std::make_unique<TInfRec>()) {}

TretEnvDFe::~TretEnvDFe() = default;

bool TretEnvDFe::LerXml()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDOZuXmlDocument doc;
        doc.LoadFromXml(XmlRetorno);
        TDOZuXmlNode *raiz = doc.Root();
        if (raiz == nullptr)
            return false;
        const TDOZuXMLNodeList &filhos = raiz->Childrens();
        auto campo = [&filhos](const char *ANome, TDOZuTipoCampo ATipo) {
            return ConteudoNoTipado(filhos.FindAnyNs(QLatin1String(ANome)), ATipo);
        };

        versao = ConteudoAtributoAparado(raiz->Attributes().Items(QStringLiteral("versao")));
        tpAmb = TextoParaDOZuTipoAmbiente(campo("tpAmb", tcStr).AsString());
        cUF = campo("cUF", tcInt).AsInteger();
        verAplic = campo("verAplic", tcStr).AsString();
        cStat = campo("cStat", tcInt).AsInteger();
        xMotivo = campo("xMotivo", tcStr).AsString();

        if (const TDOZuXmlNode *rec = filhos.FindAnyNs(QStringLiteral("infRec"))) {
            const TDOZuXMLNodeList &r = rec->Childrens();
            FinfRec->nRec = ConteudoNoTipado(r.FindAnyNs(QStringLiteral("nRec")), tcStr).AsString();
            FinfRec->dhRecbto = ConteudoNoTipado(r.FindAnyNs(QStringLiteral("dhRecbto")), tcDatHor).AsDateTime();
            FinfRec->tMed = ConteudoNoTipado(r.FindAnyNs(QStringLiteral("tMed")), tcInt).AsInteger();
        }
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
