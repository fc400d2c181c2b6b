#pragma once
#include <QString>
#include <functional>

class TDataSet;
class TCad_Produto;
class TCad_ProdutoCodigoBarra;

// The GTIN registry as the product screen sees it, set by the emission at start; each
// answers the text to show, empty when nothing is to be told. Unset, the screen offers
// no check and fills nothing.
struct TVerificacaoGtin {
    // The rows of a product's barcode entity checked with the product's NCM and CEST codes.
    using TVerificar =
        std::function<QString(TDataSet *pCodigos, const QString &pNCM, const QString &pCEST, bool pRevalidar)>;
    // A product being included filled from the registry's data for the code of the
    // barcode entity's current row.
    using TIncluir = std::function<QString(TCad_Produto *pProduto, TCad_ProdutoCodigoBarra *pCodigos)>;
    static TVerificar &Verificar()
    {
        static TVerificar lVerificar;
        return lVerificar;
    }
    static TIncluir &Incluir()
    {
        static TIncluir lIncluir;
        return lIncluir;
    }
};
