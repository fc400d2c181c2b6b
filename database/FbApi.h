#pragma once
#include <firebird/Interface.h>
#include <functional>
#include <QByteArray>
#include <QString>
#include "TExceptionBancoDados.h"

// Small helpers over Firebird's OO API shared by this layer's sources.
namespace FbApi {

Firebird::IMaster *Master();
Firebird::IUtil *Util();

// One status vector with its checking wrapper; disposed with the object.
class TStatus {
public:
    TStatus();
    ~TStatus();
    TStatus(const TStatus &) = delete;
    TStatus &operator=(const TStatus &) = delete;
    Firebird::CheckStatusWrapper *operator&() { return &FWrapper; }
    Firebird::CheckStatusWrapper *Ptr() { return &FWrapper; }
    bool Falhou() const { return (FWrapper.getState() & Firebird::IStatus::STATE_ERRORS) != 0; }
    void Limpar() { FWrapper.init(); }
    // Raises the server's error when the last call failed.
    void Verificar();
    TExceptionBancoDados Erro();

private:
    Firebird::IStatus *FStatus;
    Firebird::CheckStatusWrapper FWrapper;
};

// Runs the attachment call. The embedded engine takes SIGINT and SIGTERM at its
// first attachment in the process and, on either, shuts itself down under the
// program, which is then still using it and exiting; a handler the program had
// in place comes back, so a program that handles signals alone decides what one does.
Firebird::IAttachment *AnexarGuardandoSinais(const std::function<Firebird::IAttachment *()> &pAnexar);

// Text to and from the bytes of a connection.
QByteArray Codificar(const QString &pTexto, bool pUtf8);
QString Decodificar(const char *pDados, int pTamanho, bool pUtf8);

}  // namespace FbApi
