#include "TRetConsCad.h"

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"

namespace {

// Registries drop leading zeros now and then; a longer value is kept whole.
QString CompletarZeros(const QString &AValor, int ATamanho)
{
    return AValor.isEmpty() ? AValor : AValor.rightJustified(ATamanho, QLatin1Char('0'));
}

class TCampos {
public:
    explicit TCampos(const TDOZuXmlNode *ANo) : FFilhos(ANo->Childrens()) {}
    const TDOZuXmlNode *No(const char *ANome) const { return FFilhos.FindAnyNs(QLatin1String(ANome)); }
    QString Str(const char *ANome) const { return ConteudoNoTipado(No(ANome), tcStr).AsString(); }
    int Int(const char *ANome) const { return ConteudoNoTipado(No(ANome), tcInt).AsInteger(); }
    TDateTime Data(const char *ANome, TDOZuTipoCampo ATipo = tcDat) const
    {
        return ConteudoNoTipado(No(ANome), ATipo).AsDateTime();
    }

private:
    const TDOZuXMLNodeList &FFilhos;
};

void LerEntrada(const TDOZuXmlNode *ANo, TInfCadCollectionItem &E)
{
    const TCampos c(ANo);
    E.CNPJ = CompletarZeros(c.Str("CNPJ"), 14);
    E.CPF = CompletarZeros(c.Str("CPF"), 11);
    E.IE = c.Str("IE");
    E.UF = c.Str("UF");
    E.cSit = c.Int("cSit");
    E.indCredNFe = c.Int("indCredNFe");
    E.indCredCTe = c.Int("indCredCTe");
    E.xNome = c.Str("xNome");
    E.xFant = c.Str("xFant");
    E.xRegApur = c.Str("xRegApur");
    E.CNAE = c.Int("CNAE");
    E.dIniAtiv = c.Data("dIniAtiv");
    E.dUltSit = c.Data("dUltSit");
    E.dBaixa = c.Data("dBaixa");
    E.IEUnica = c.Str("IEUnica");
    E.IEAtual = c.Str("IEAtual");
    const TDOZuXmlNode *ender = c.No("ender");
    if (!ender)
        return;
    const TCampos a(ender);
    E.xLgr = a.Str("xLgr");
    E.nro = a.Str("nro");
    E.xCpl = a.Str("xCpl");
    E.xBairro = a.Str("xBairro");
    E.cMun = a.Int("cMun");
    E.xMun = a.Str("xMun");
    E.CEP = a.Str("CEP");
}

} // namespace

bool TRetConsCad::LerXML()
{
    if (XmlRetorno.isEmpty())
        return false;
    try {
        TDOZuXmlDocument doc;
        doc.LoadFromXml(XmlRetorno.toUtf8());
        const TDOZuXmlNode *raiz = doc.Root();
        if (!raiz)
            return true;
        versao = ConteudoAtributoAparado(raiz->Attributes().Items(QStringLiteral("versao")));
        const TDOZuXmlNode *infCons = raiz->Childrens().FindAnyNs(QStringLiteral("infCons"));
        if (!infCons)
            return true;
        const TCampos c(infCons);
        CNPJ = CompletarZeros(c.Str("CNPJ"), 14);
        CPF = CompletarZeros(c.Str("CPF"), 11);
        verAplic = c.Str("verAplic");
        cStat = c.Int("cStat");
        xMotivo = c.Str("xMotivo");
        UF = c.Str("UF");
        IE = c.Str("IE");
        dhCons = c.Data("dhCons", tcDatHor);
        cUF = c.Int("cUF");
        FInfCad.Clear();
        for (const TDOZuXmlNode *no : infCons->Childrens().FindAllAnyNs(QStringLiteral("infCad")))
            LerEntrada(no, FInfCad.New());
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
