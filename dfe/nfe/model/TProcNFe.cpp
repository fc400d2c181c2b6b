/*
 * Copies a protocol record field by field, while each record keeps the generator its constructor
 * made. Assignment and the base-typed Assign both end in the typed Assign.
 */
#include "TProcNFe.h"

TProcNFe::TProcNFe() : FGerador(std::make_unique<TGerador>()) {}

TProcNFe::~TProcNFe() = default;

TProcNFe &TProcNFe::operator=(const TProcNFe &ASource)
{
    Assign(ASource);
    return *this;
}

void TProcNFe::Assign(const TDOZuPersistent &ASource)
{
    if (const auto *Proc = dynamic_cast<const TProcNFe *>(&ASource))
        Assign(*Proc);
    else
        TDOZuPersistent::Assign(ASource);
}

void TProcNFe::Assign(const TProcNFe &ASource)
{
    if (&ASource == this)
        return;
    // FGerador is absent from this list, so the target keeps its own. A field added to the class
    // needs a line here, or copies will lack it.
    PathNFe = ASource.PathNFe;
    PathRetConsReciNFe = ASource.PathRetConsReciNFe;
    PathRetConsSitNFe = ASource.PathRetConsSitNFe;
    tpAmb = ASource.tpAmb;
    verAplic = ASource.verAplic;
    chNFe = ASource.chNFe;
    dhRecbto = ASource.dhRecbto;
    dhRecbtoFusoLido = ASource.dhRecbtoFusoLido;
    nProt = ASource.nProt;
    digVal = ASource.digVal;
    cStat = ASource.cStat;
    xMotivo = ASource.xMotivo;
    Versao = ASource.Versao;
    cMsg = ASource.cMsg;
    xMsg = ASource.xMsg;
    XML_NFe = ASource.XML_NFe;
    XML_prot = ASource.XML_prot;
}
