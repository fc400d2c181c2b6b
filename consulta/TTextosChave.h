#pragma once
#include <QString>

#include "Variant.h"

// The text a screen shows beside a key typed into a look-up's box: the name, the
// description. Empty when the key is not a whole number or no row has it, so the
// screen clears the key. The second argument of a named search (TPesquisasNomeadas).
namespace TextosChave {
// A company's trade name (only parties marked as companies).
QString Empresa(const Variant &pChave);
// A party's trade name.
QString Fantasia(const Variant &pChave);
// A party's corporate name.
QString RazaoSocial(const Variant &pChave);
QString TipoPedido(const Variant &pChave);
// A town by its IBGE code.
QString Municipio(const Variant &pChave);
QString Produto(const Variant &pChave);
}  // namespace TextosChave
