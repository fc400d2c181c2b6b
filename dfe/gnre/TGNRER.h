#pragma once
#include "dfe/gnre/TGNRE.h"
#include "dznLeitor.h"

// Reads one guide's TDadosGNRE element back; the layout is recognised from the text.
// A missing element clears its field; a malformed date raises and ends the reading.
class TGNRER {
public:
    explicit TGNRER(TGNRE &AGNRE) : FGNRE(AGNRE) {}

    bool LerXml();

    TLeitor &Leitor() { return FLeitor; }
    TGNRE &GNRE() const { return FGNRE; }
    TVersaoGNRE Versao = ve100;

private:
    bool LerXml1();
    bool LerXml2();
    QString Texto(const QString &ATag) { return FLeitor.rCampo(tcStr, ATag).AsString(); }
    int Inteiro(const QString &ATag) { return FLeitor.rCampo(tcInt, ATag).AsInteger(); }
    Currency Valor(const QString &ATag);
    TDateTime Data(const QString &ATag) { return FLeitor.rCampo(tcDat, ATag).AsDateTime(); }

    TGNRE &FGNRE;
    TLeitor FLeitor;
};
