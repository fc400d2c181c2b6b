#pragma once
#include "Variant.h"

// Lookups the party screens offer that the lookup engine holds; in a unit of their
// own, as the engine's enums clash with the party ones.
namespace PesquisasPessoas {
// The product lookup: the key chosen, or nothing.
Variant Produto();
}  // namespace PesquisasPessoas
