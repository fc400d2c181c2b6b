#pragma once
#include <memory>

#include "dfe/gnre/TGNRE.h"
#include "dznGerador.h"

// Writes one guide as its TDadosGNRE element in layout 1.00 (flat c-numbered elements)
// or 2.00 (grouped, with "versao"). Problems become alert lines; nothing is raised.
class TGNREW {
public:
    explicit TGNREW(TGNRE &AGNRE);

    bool GerarXml();
    QString ObterNomeArquivo() const { return QString(); }

    TGerador &Gerador() { return *FGerador; }
    TGNRE &GNRE() const { return FGNRE; }
    TVersaoGNRE Versao = ve100;

private:
    void GerarVersao1();
    void GerarVersao2();
    void GerarDocumento(const QString &ANumero, int ATipo, const QString &AParte);
    void GerarReferencia(bool AVersao1);

    TGNRE &FGNRE;
    std::unique_ptr<TGerador> FGerador;
};
