/*
 * Reads the reception answer from a TLeitor whose Arquivo must be filled beforehand, matching tags
 * with their ns1: prefix, and takes status and receipt from two groups that may each be absent.
 */
#include "dfe/gnre/TRetLoteGNRE.h"

#include "Exception.h"
#include "dfe/gnre/GNREComum.h"

bool TTretLote_GNRE::LerXml()
{
    // An Exception raised while reading becomes false, but fields assigned before it keep their
    // new values.
    try {
        FLeitor.Grupo = FLeitor.Arquivo;
        if (FLeitor.rExtrai(1, QStringLiteral("ns1:TRetLote_GNRE")).isEmpty())
            return false;
        Ambiente = GNRE::TextoAmbiente(FLeitor.rCampo(tcStr, QStringLiteral("ns1:Ambiente")).AsString());
        if (!FLeitor.rExtrai(2, QStringLiteral("ns1:situacaoRecepcao")).isEmpty()) {
            codigo = FLeitor.rCampo(tcInt, QStringLiteral("ns1:codigo")).AsInteger();
            descricao = FLeitor.rCampo(tcStr, QStringLiteral("ns1:descricao")).AsString();
        }
        if (!FLeitor.rExtrai(2, QStringLiteral("ns1:recibo")).isEmpty()) {
            numero = FLeitor.rCampo(tcStr, QStringLiteral("ns1:numero")).AsString();
            dataHoraRecibo = FLeitor.rCampo(tcDatHor, QStringLiteral("ns1:dataHoraRecibo")).AsDateTime();
            tempoEstimadoProc = FLeitor.rCampo(tcInt, QStringLiteral("ns1:tempoEstimadoProc")).AsInteger();
        }
        // True only says the answer was readable; whether a receipt came shows in numero.
        return true;
    } catch (const Exception &) {
        return false;
    }
}
