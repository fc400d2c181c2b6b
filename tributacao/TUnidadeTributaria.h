#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "Variant.h"

// The tributary unit of an invoice item: the unit the tax authority counts the product in
// (PRODUTO_UN_TRIB), with the item's quantity and unit value converted by the product's
// factor. The order-to-invoice converter, the invoice item and the legacy order
// recalculation all take it from here.
class TUnidadeTributaria {
public:
    // The product's row, read by each caller with its own statement.
    struct TLinha {
        bool Existe = false;
        Variant Utiliza, Ean, TipoFator, Fator, Unidade;
    };

    // What the item takes. Without a unit in use: no unit, 0, 0 and no EAN. A factor kind
    // other than 0 (multiply, also when empty) and 1 (divide) converts nothing.
    struct TValores {
        bool Utiliza = false;
        Variant Unidade = Variant::Null();  // FK_UNIDADE_TRIB
        std::optional<double> Quantidade;   // TRIB_QUANTIDADE, 4 places
        std::optional<double> ValorUnitario;  // TRIB_VALOR_UNIT, 10 places
        bool EanValido = false;
        QString Ean;  // TRIB_EAN: the row's EAN, trimmed, when it is a valid GTIN
    };

    TUnidadeTributaria() = delete;

    // The row of the product :P, columns UTILIZA, EAN, FATOR_CONVERSAO_TIPO, FATOR_CONVERSAO
    // and the unit's ID (UNIDADE), in that order after the row's ID.
    static QString Select();
    // A row read with Select(); an empty row when the product has none.
    static TLinha Linha(const Variant &pId, const Variant &pUtiliza, const Variant &pEan, const Variant &pTipoFator,
                        const Variant &pFator, const Variant &pUnidade);

    // A factor of 0 raises TExceptionValidacao: pIdentificacao() (the item, as each caller
    // names it) followed by "Fator de conversão, da unidade tributaria igual a 0!".
    static TValores Converter(const TLinha &pLinha, double pQuantidade, double pValorUnitario,
                              const std::function<QString()> &pIdentificacao);

    // 8, 12 or 14 characters passing their EAN check, or 13 passing EAN-13 and not
    // beginning with "2" (the in-store codes); lengths after trimming.
    static bool EanValido(const QString &pCodigo);
};
