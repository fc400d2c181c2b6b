#pragma once
#include <QString>
#include <functional>

class TDataSet;

// The GTIN check of a product's barcodes (the rows of its barcode entity, with the product's
// NCM and CEST codes), set by the emission at start; the text to show, empty when nothing is
// to be told. Unset, the product screen offers no check.
struct TVerificacaoGtin {
    using TVerificar =
        std::function<QString(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST, bool pRevalidar)>;
    static TVerificar &Verificar()
    {
        static TVerificar lVerificar;
        return lVerificar;
    }
};
