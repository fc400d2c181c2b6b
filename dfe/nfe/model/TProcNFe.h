#pragma once
#include <QString>
#include <memory>

#include "DOZuDFeTipos.h"
#include "DOZuPersistent.h"
#include "DateUtils.h"
#include "dznAuxiliar.h"
#include "dznGerador.h"

// The authorisation protocol of an NF-e or NFC-e ("protNFe"/"infProt") with the files and
// texts from which the processed document is built. Each record has a generator of its own:
// copying a record never shares it, so alerts of one build do not leak into another.
class TProcNFe : public TDOZuPersistent {
public:
    TProcNFe();
    TProcNFe(const TProcNFe &) = delete;
    TProcNFe &operator=(const TProcNFe &ASource);
    ~TProcNFe() override;

    void Assign(const TDOZuPersistent &ASource) override;
    void Assign(const TProcNFe &ASource);

    TGerador &Gerador() const { return *FGerador; }

    // Joins the document and its protocol into "nfeProc", left in Gerador's
    // ArquivoFormatoXML; false, with the reasons in its ListaDeAlertas, when nothing sound
    // was joined. Built with the other processed-document builder, respostas/TProcDFe.cpp.
    bool GerarXML();

    QString PathNFe;
    QString PathRetConsReciNFe;
    QString PathRetConsSitNFe;
    TDOZuTipoAmbiente tpAmb = taProducao;
    QString verAplic;
    QString chNFe;
    TDateTime dhRecbto = 0;
    TFusoLido dhRecbtoFusoLido;  // the offset "dhRecbto" carried when read
    QString nProt;
    QString digVal;
    int cStat = 0;
    QString xMotivo;
    QString Versao;     // e.g. "4.00", written in "protNFe" and "nfeProc"
    int cMsg = 0;
    QString xMsg;
    QString XML_NFe;
    QString XML_prot;

private:
    std::unique_ptr<TGerador> FGerador;
};
