/*
 * Reads the receipt of a batch send from XmlRetorno into the record's fields, by handing
 * LerResposta a function that visits the root element.
 */
#include "DOZuDFeComumRetEnvio.h"

#include "DOZuDFeConversao.h"
#include "DOZuXmlLeitura.h"

using namespace DOZuXmlLeitura;

// The receipt part is created with the record, so infRec() has an object to return even before
// anything is read.
TretEnvDFe::TretEnvDFe() : FinfRec(std::make_unique<TInfRec>()) {}

TretEnvDFe::~TretEnvDFe() = default;

bool TretEnvDFe::LerXml()
{
    return LerResposta(XmlRetorno, [this](const TDOZuXmlNode &raiz) {
        versao = Atributo(raiz, QStringLiteral("versao"));
        tpAmb = TextoParaDOZuTipoAmbiente(Texto(raiz, "tpAmb"));
        cUF = Inteiro(raiz, "cUF");
        verAplic = Texto(raiz, "verAplic");
        cStat = Inteiro(raiz, "cStat");
        xMotivo = Texto(raiz, "xMotivo");
        // An answer without infRec leaves the receipt fields as they were.
        if (const TDOZuXmlNode *rec = Filho(raiz, "infRec")) {
            FinfRec->nRec = Texto(rec, "nRec");
            FinfRec->dhRecbto = DataHora(rec, "dhRecbto");
            FinfRec->tMed = Inteiro(rec, "tMed");
        }
        return true;
    });
}
