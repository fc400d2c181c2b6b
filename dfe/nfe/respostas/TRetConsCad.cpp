#include "TRetConsCad.h"

#include "DOZuXmlLeitura.h"

using namespace DOZuXmlLeitura;

namespace {

// Registries drop leading zeros now and then; a longer value is kept whole.
QString CompletarZeros(const QString &AValor, int ATamanho)
{
    return AValor.isEmpty() ? AValor : AValor.rightJustified(ATamanho, QLatin1Char('0'));
}

void LerEntrada(const TDOZuXmlNode *ANo, TInfCadCollectionItem &E)
{
    E.CNPJ = CompletarZeros(Texto(ANo, "CNPJ"), 14);
    E.CPF = CompletarZeros(Texto(ANo, "CPF"), 11);
    E.IE = Texto(ANo, "IE");
    E.UF = Texto(ANo, "UF");
    E.cSit = Inteiro(ANo, "cSit");
    E.indCredNFe = Inteiro(ANo, "indCredNFe");
    E.indCredCTe = Inteiro(ANo, "indCredCTe");
    E.xNome = Texto(ANo, "xNome");
    E.xFant = Texto(ANo, "xFant");
    E.xRegApur = Texto(ANo, "xRegApur");
    E.CNAE = Inteiro(ANo, "CNAE");
    E.dIniAtiv = DataHora(ANo, "dIniAtiv", tcDat);
    E.dUltSit = DataHora(ANo, "dUltSit", tcDat);
    E.dBaixa = DataHora(ANo, "dBaixa", tcDat);
    E.IEUnica = Texto(ANo, "IEUnica");
    E.IEAtual = Texto(ANo, "IEAtual");
    const TDOZuXmlNode *ender = Filho(ANo, "ender");
    if (!ender)
        return;
    E.xLgr = Texto(ender, "xLgr");
    E.nro = Texto(ender, "nro");
    E.xCpl = Texto(ender, "xCpl");
    E.xBairro = Texto(ender, "xBairro");
    E.cMun = Inteiro(ender, "cMun");
    E.xMun = Texto(ender, "xMun");
    E.CEP = Texto(ender, "CEP");
}

} // namespace

bool TRetConsCad::LerXML()
{
    return LerResposta(XmlRetorno.toUtf8(), [this](const TDOZuXmlNode &raiz) {
        versao = Atributo(raiz, QStringLiteral("versao"));
        const TDOZuXmlNode *infCons = Filho(raiz, QStringLiteral("infCons"));
        if (!infCons)
            return true;
        CNPJ = CompletarZeros(Texto(infCons, "CNPJ"), 14);
        CPF = CompletarZeros(Texto(infCons, "CPF"), 11);
        verAplic = Texto(infCons, "verAplic");
        cStat = Inteiro(infCons, "cStat");
        xMotivo = Texto(infCons, "xMotivo");
        UF = Texto(infCons, "UF");
        IE = Texto(infCons, "IE");
        dhCons = DataHora(infCons, "dhCons");
        cUF = Inteiro(infCons, "cUF");
        FInfCad.Clear();
        for (const TDOZuXmlNode *no : infCons->Childrens().FindAllAnyNs(QStringLiteral("infCad")))
            LerEntrada(no, FInfCad.New());
        return true;
    });
}
