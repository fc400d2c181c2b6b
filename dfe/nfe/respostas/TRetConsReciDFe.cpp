#include "TRetConsReciDFe.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlLeitura.h"
#include "EDOZuDFeException.h"

TRetConsReciDFe::TRetConsReciDFe(const QString &AtagGrupoMsg, const QString &ATagRaiz)
    : FtagGrupoMsg(AtagGrupoMsg), FTagRaiz(ATagRaiz), FLeitor(std::make_unique<TLeitor>())
{
}

bool TRetConsReciDFe::LerXML()
{
    try {
        TLeitor &L = *FLeitor;
        L.Grupo = L.Arquivo;
        if (L.rExtrai(1, FTagRaiz + FtagGrupoMsg).isEmpty())
            return false;
        versao = L.rAtributo(QStringLiteral("versao")).AsString();
        tpAmb = DOZuXmlLeitura::AmbienteDaResposta(L.rCampo(tcStr, QStringLiteral("tpAmb")).AsString());
        verAplic = L.rCampo(tcStr, QStringLiteral("verAplic")).AsString();
        nRec = L.rCampo(tcStr, QStringLiteral("nRec")).AsString();
        cStat = L.rCampo(tcInt, QStringLiteral("cStat")).AsInteger();
        xMotivo = L.rCampo(tcStr, QStringLiteral("xMotivo")).AsString();
        cUF = L.rCampo(tcInt, QStringLiteral("cUF")).AsInteger();
        cMsg = L.rCampo(tcInt, QStringLiteral("cMsg")).AsInteger();
        xMsg = L.rCampo(tcStr, QStringLiteral("xMsg")).AsString();
        // Only a processed batch carries the documents' protocols.
        if (cStat == 104)
            LerProtocolos();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void TRetConsReciDFe::LerProtocolos()
{
    TLeitor &L = *FLeitor;
    const QString tagProt = QStringLiteral("prot") + FtagGrupoMsg;
    for (int n = 1;; ++n) {
        const QString prot = L.rExtrai(1, tagProt, QString(), n);
        if (prot.isEmpty())
            break;
        TProtDFeCollectionItem &item = FProtDFe.New();
        item.XMLprotDFe = prot;
        if (L.rExtrai(2, QStringLiteral("infProt")).isEmpty())
            continue;
        item.Id = L.rAtributo(QStringLiteral("Id")).AsString();
        item.tpAmb = DOZuXmlLeitura::AmbienteDaResposta(L.rCampo(tcStr, QStringLiteral("tpAmb")).AsString());
        item.verAplic = L.rCampo(tcStr, QStringLiteral("verAplic")).AsString();
        item.chDFe = L.rCampo(tcStr, QStringLiteral("ch") + FtagGrupoMsg).AsString();
        item.dhRecbto = L.rCampo(tcDatHor, QStringLiteral("dhRecbto")).AsDateTime();
        item.nProt = L.rCampo(tcStr, QStringLiteral("nProt")).AsString();
        item.digVal = L.rCampo(tcStr, QStringLiteral("digVal")).AsString();
        item.cStat = L.rCampo(tcInt, QStringLiteral("cStat")).AsInteger();
        item.xMotivo = L.rCampo(tcStr, QStringLiteral("xMotivo")).AsString();
        item.cMSg = L.rCampo(tcInt, QStringLiteral("cMsg")).AsInteger();
        item.xMsg = L.rCampo(tcStr, QStringLiteral("xMsg")).AsString();
    }
}
