/*
 * Breaks a stored situation-query answer into the query's own status, the document's protocol, its
 * cancellation and its events. The caller fills XmlRetorno and then calls LerXml, which hands the
 * text to LerResposta and does its work in a callback on the root node. The returned cStat decides
 * which of the protocol and cancellation blocks are looked at, while events are collected whatever
 * the status. Each event is passed on as text to a TRetEventoNFe, which reads itself.
 */
#include "TRetConsSitNFe.h"

#include "DOZuXmlBase.h"
#include "DOZuXmlDocument.h"
#include "DOZuXmlLeitura.h"
#include "dznConversao.h"

using namespace DOZuXmlLeitura;

namespace {

TDOZuTipoAmbiente Ambiente(const TDOZuXmlNode *ANo)
{
    return AmbienteDaResposta(Texto(ANo, "tpAmb"));
}

bool Entre(int AValor, std::initializer_list<int> ALista)
{
    for (int v : ALista)
        if (v == AValor)
            return true;
    return false;
}

} // namespace

// AVersao goes to protNFe alone; versao stays empty until LerXml reads it from the root.
TRetConsSitNFe::TRetConsSitNFe(const QString &AVersao)
    : protNFe(AVersao, QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/nfe\""), QStringLiteral("nfeProc"),
              QStringLiteral("NFe"))
{
}

bool TRetConsSitNFe::LerXml()
{
    return LerResposta(XmlRetorno.toUtf8(), [this](const TDOZuXmlNode &ARaiz) {
        const TDOZuXmlNode *Raiz = &ARaiz;
        versao = Atributo(Raiz, QStringLiteral("versao"));
        verAplic = Texto(Raiz, "verAplic");
        tpAmb = Ambiente(Raiz);
        cUF = Inteiro(Raiz, "cUF");
        nRec = Texto(Raiz, "nRec");
        cStat = Inteiro(Raiz, "cStat");
        xMotivo = Texto(Raiz, "xMotivo");
        dhRecbto = DataHora(Raiz, "dhRecbto");
        chNfe = Texto(Raiz, "chNFe");

        if (Entre(cStat, {100, 101, 104, 150, 151, 155})) {
            if (const TDOZuXmlNode *Prot = Filho(Raiz, "protNFe")) {
                XMLprotNFe = QString::fromUtf8(Prot->OuterXml());
                if (const TDOZuXmlNode *Inf = Filho(Prot, "infProt")) {
                    protNFe.tpAmb = Ambiente(Inf);
                    protNFe.verAplic = Texto(Inf, "verAplic");
                    protNFe.chDFe = Texto(Inf, "chNFe");
                    protNFe.dhRecbto = DataHora(Inf, "dhRecbto");
                    protNFe.nProt = Texto(Inf, "nProt");
                    protNFe.digVal = Texto(Inf, "digVal");
                    protNFe.cStat = Inteiro(Inf, "cStat");
                    protNFe.xMotivo = Texto(Inf, "xMotivo");
                    protNFe.cMsg = Inteiro(Inf, "cMsg");
                    protNFe.xMsg = Texto(Inf, "xMsg");
                }
            }
        }

        // Reset on every reading, so cStat above 0 tells a cancellation came in this answer.
        retCancNFe.cStat = 0;
        // These statuses also pass the test above, so 155 reads protocol and cancellation while
        // 100 reads the protocol only. Only cStat was reset, so check it before using the other
        // fields, which may date from an earlier reading.
        if (Entre(cStat, {101, 151, 155})) {
            if (const TDOZuXmlNode *Inf = Filho(Filho(Raiz, "retCancNFe"), "infCanc")) {
                retCancNFe.tpAmb = Ambiente(Inf);
                retCancNFe.verAplic = Texto(Inf, "verAplic");
                retCancNFe.cStat = Inteiro(Inf, "cStat");
                retCancNFe.xMotivo = Texto(Inf, "xMotivo");
                retCancNFe.cUF = Inteiro(Inf, "cUF");
                retCancNFe.chNFE = Texto(Inf, "chNFe");
                retCancNFe.dhRecbto = DataHora(Inf, "dhRecbto");
                retCancNFe.nProt = Texto(Inf, "nProt");
            }
        }

        // A new list per reading keeps old events from piling up, but pointers taken earlier from
        // procEventoNFe() die here.
        FprocEventoNFe = std::make_unique<TRetEventoNFeCollection>();
        for (const TDOZuXmlNode *Proc : Raiz->Childrens().FindAllAnyNs(QStringLiteral("procEventoNFe"))) {
            TRetEventoNFe &Ret = FprocEventoNFe->New().RetEventoNFe;
            // LerXml works from XmlRetorno, so the text must be stored before the call.
            Ret.XmlRetorno = QString::fromUtf8(Proc->OuterXml());
            Ret.XML = Ret.XmlRetorno;
            Ret.LerXml();
        }
        return true;
    });
}
