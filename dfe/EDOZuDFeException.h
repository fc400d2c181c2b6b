#pragma once
#include "Exception.h"

// The general error of the DOZu utility layer, from which the fiscal family derives.
class EDOZuException : public Exception {
public:
    using Exception::Exception;
};

// One family for every failure of the fiscal-document layers, so document
// modules catch them all with one handler.
class EDOZuDFeException : public EDOZuException {
public:
    explicit EDOZuDFeException(const QString &Msg = QString()) : EDOZuException(Msg) {}
    // Callers that pass a numeric code use this form; the code is dropped.
    static EDOZuDFeException CreateDef(const QString &Msg, int /*Dummy*/) { return EDOZuDFeException(Msg); }
};

// The certificate's private key may not be exported.
class EDOZuDFeExceptionNoPrivateKey : public EDOZuDFeException {
public:
    using EDOZuDFeException::EDOZuDFeException;
    static EDOZuDFeExceptionNoPrivateKey CreateDef(const QString &Msg, int) { return EDOZuDFeExceptionNoPrivateKey(Msg); }
};

// A web-service call ended by a connection time-out.
class EDOZuDFeExceptionTimeOut : public EDOZuDFeException {
public:
    using EDOZuDFeException::EDOZuDFeException;
    static EDOZuDFeExceptionTimeOut CreateDef(const QString &Msg, int) { return EDOZuDFeExceptionTimeOut(Msg); }
};
