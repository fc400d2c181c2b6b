#pragma once
#include "Exception.h"

// The exception of the boleto core: every input the component, its bank classes or its
// print component refuse raises it with a Portuguese message and nothing else.
class EDOZuBoleto : public Exception {
public:
    using Exception::Exception;
};
