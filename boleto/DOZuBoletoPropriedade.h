#pragma once

// Foo() and SetFoo(v) over a field FFoo, for the many plain properties of the boleto
// model; a property with a rule is written out by hand beside them. Reading gives the field
// itself: file writers read every title's texts, and a copy costs two atomic counts.
#define DOZU_PROPRIEDADE(Tipo, Nome, Inicial)                                                    \
public:                                                                                           \
    const Tipo &Nome() const { return F##Nome; }                                                  \
    void Set##Nome(const Tipo &AValue) { F##Nome = AValue; }                                      \
                                                                                                  \
private:                                                                                          \
    Tipo F##Nome = Inicial;
