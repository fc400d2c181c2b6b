#pragma once
#include <QString>

#include "Exception.h"

// The message a call raises, or a marker when it raises nothing, so a test compares texts.
template <typename F>
QString MensagemDe(F &&AChamada)
{
    try {
        AChamada();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<nada levantado>");
}
