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
// A customer's corporate name (only parties marked as customers).
QString Cliente(const Variant &pChave);
QString SituacaoPedido(const Variant &pChave);
// A customer's trade name, else its corporate one.
QString ClienteNome(const Variant &pChave);
QString TabelaPreco(const Variant &pChave);
// A company's corporate name; its trade name, else the corporate one.
QString EmpresaRazaoSocial(const Variant &pChave);
QString EmpresaNome(const Variant &pChave);
QString TipoPedido(const Variant &pChave);
// A CFOP by its ID: its nature of operation, and its code.
QString NaturezaCfop(const Variant &pChave);
QString CodigoCfop(const Variant &pChave);
// The ICMS and FCP rate tables of the fiscal groups by their ID.
QString ICMS(const Variant &pChave);
QString FCP(const Variant &pChave);
// A town by its IBGE code.
QString Municipio(const Variant &pChave);
QString Produto(const Variant &pChave);
}  // namespace TextosChave
