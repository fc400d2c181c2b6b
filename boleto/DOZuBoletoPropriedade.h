#pragma once

// Foo() and SetFoo(v) over a field FFoo, for the many plain properties of the boleto
// model; a property with a rule is written out by hand beside them.
#define DOZU_PROPRIEDADE(Tipo, Nome, Inicial)                                                    \
public:                                                                                           \
    Tipo Nome() const { return F##Nome; }                                                         \
    void Set##Nome(const Tipo &AValue) { F##Nome = AValue; }                                      \
                                                                                                  \
private:                                                                                          \
    Tipo F##Nome = Inicial;
