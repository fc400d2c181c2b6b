#pragma once
#include <QString>

#include "gnre/TGNREGuia.h"

// The one entry into the guides of an invoice: per kind, whether a GNRE guide is due and by
// which route (the web service, the portal batch file for ICMS-ST, or a warning to key it in
// the state's own portal for customers in ES and SP).
class TOtr_GNREExportar {
public:
    TOtr_GNREExportar() = delete;

    // ICMS-ST, DIFAL and FCP in this order; a failure of one stops the rest.
    static void VerificaERoda(qint32 pNotaID);
    // True when a route produced or printed a guide.
    static bool Execute(qint32 pNotaID, TExp_GNREOnlineTipo pTipo);
    static bool Execute(qint32 pNotaID, bool pIsDifal) { return Execute(pNotaID, pIsDifal ? GnreExp_Difal : GnreExp_Normal); }

    // Installation settings (GNRE_ENDERECO_ES, GNRE_ENDERECO_SP, GNRE_ENDERECO_PORTAL), with
    // the authorities' sites by default.
    static QString EnderecoES();
    static QString EnderecoSP();
    static QString EnderecoPortal();
    // The summary shown after a portal file was written.
    static QString Resumo(const QString &pNroNota, double pValor, const QString &pArquivo, const QString &pOperacoes);
};
