#pragma once
#include "Exception.h"
#include "enums/TErroInternoMsg.h"

// The program's own exceptions. The global error display shows them all but
// logs every one except TExceptionValidacao, whose text is written for the user;
// handlers tell them apart by class, so none adds a field but the screen a
// TExceptionCadastroAusente leads to.

class TExceptionValidacao : public Exception {
public:
    using Exception::Exception;
};

// A road that needs a row nobody registered yet. The text says what is missing
// and where it is registered; once the operator has read it, the error display
// opens Tela(), the registration screen (its class name), when it exists.
class TExceptionCadastroAusente : public TExceptionValidacao {
public:
    TExceptionCadastroAusente(const QString &pMensagem, const QString &pTela) : TExceptionValidacao(pMensagem), FTela(pTela)
    {
    }
    QString Tela() const { return FTela; }

private:
    QString FTela;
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
