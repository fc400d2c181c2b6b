#pragma once
#include <QByteArray>
#include <QString>
#include <exception>

// The root of every exception the program raises. Like the Delphi class it
// stands in for, it carries only a message; handlers tell kinds apart by class.
class Exception : public std::exception {
public:
    explicit Exception(const QString &AMessage = QString()) : FMessage(AMessage), FUtf8(AMessage.toUtf8()) {}
    ~Exception() override = default;

    QString Message() const { return FMessage; }
    void SetMessage(const QString &AValue) { FMessage = AValue; FUtf8 = AValue.toUtf8(); }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Run-time errors with the texts of the Delphi run-time, which later code matches.
class EConvertError : public Exception { using Exception::Exception; };
class EVariantError : public Exception { using Exception::Exception; };
class EVariantTypeCastError : public EVariantError { using EVariantError::EVariantError; };
class EMathError : public Exception { using Exception::Exception; };
class EZeroDivide : public EMathError { using EMathError::EMathError; };
class EOverflow : public EMathError { using EMathError::EMathError; };
class EInvalidOp : public EMathError { using EMathError::EMathError; };
class EIntOverflow : public Exception { using Exception::Exception; };
class ERangeError : public Exception { using Exception::Exception; };
class EListError : public Exception { using Exception::Exception; };
class EStringListError : public EListError { using EListError::EListError; };
class EInOutError : public Exception { using Exception::Exception; };
class EFOpenError : public Exception { using Exception::Exception; };
class EFCreateError : public Exception { using Exception::Exception; };
class EArgumentException : public Exception { using Exception::Exception; };
class EAbort : public Exception { using Exception::Exception; };
