#pragma once
#include "EDOZuDFeException.h"

// Errors of the NF-e component's document set and SEFAZ calls.
class EDOZuNFeException : public EDOZuDFeException {
public:
    using EDOZuDFeException::EDOZuDFeException;
};
