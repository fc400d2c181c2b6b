#pragma once
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "RespostasDialogos.h"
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

// Any window nobody expected: its text kept (the first 300 characters), then the key.
inline RespostasDialogos::TAcao AnotarDialogo(QStringList &pTextos, Qt::Key pTecla = Qt::Key_Return)
{
    return [&pTextos, pTecla](QWidget *w) {
        pTextos << TextoDialogo(w).left(300);
        QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, pTecla);
    };
}
