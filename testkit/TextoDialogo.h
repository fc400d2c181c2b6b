#pragma once
#include <QWidget>

#include "bPZ_Mensagem.h"

// For screen tests: the text of a message dialog of any style.
inline QString TextoDialogo(QWidget *w)
{
    return TPZ_Mensagem::TextoDoDialogo(w);
}

// A dialog as a test names it: its message, or its class where it shows none.
inline QString NomeDaJanela(QWidget *w)
{
    const QString lTexto = TextoDialogo(w);
    return lTexto.isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : lTexto;
}
