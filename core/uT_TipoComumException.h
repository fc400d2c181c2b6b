#pragma once
#include "Exception.h"
#include "enums/TErroInternoMsg.h"

// The program's own exceptions. The global error display shows them all but
// logs every one except TExceptionValidacao, whose text is written for the user;
// handlers tell them apart by class, so none adds a field.

class TExceptionValidacao : public Exception {
public:
    using Exception::Exception;
};

class TExceptionErroInterno : public Exception {
public:
    using Exception::Exception;
    explicit TExceptionErroInterno(TErroInternoMsg pErroInterno);

    static TExceptionErroInterno CreateErroInterno(TErroInternoMsg pErroInterno)
    {
        return TExceptionErroInterno(pErroInterno);
    }
    // The fixed text of a code.
    static QString TextoErroInterno(TErroInternoMsg pErroInterno);
};

class TExceptionRecursoNaoDisponivel : public Exception {
public:
    using Exception::Exception;
};

class TExceptionPDVMsg : public Exception {
public:
    using Exception::Exception;
};

class TExceptionTravaVendaSemEstoque : public Exception {
public:
    using Exception::Exception;
};

// Raised while orders are grouped; a handler of the plain stock block catches it too.
class TExceptionTravaVendaSemEstoqueOnAgrupamento : public TExceptionTravaVendaSemEstoque {
public:
    using TExceptionTravaVendaSemEstoque::TExceptionTravaVendaSemEstoque;
};
