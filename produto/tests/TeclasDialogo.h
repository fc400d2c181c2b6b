#pragma once
#include <QApplication>
#include <QTest>
#include <vector>

#include "testkit/tela/RoteiroTela.h"

// Runs a key script on an open dialog as RoteiroTela does on a screen: focus a
// control, type its text one character at a time where the focus is, press the key.
inline void ExecutarPassos(QWidget *pTela, const std::vector<Passo> &pRoteiro)
{
    for (const Passo &s : pRoteiro) {
        if (QApplication::activeWindow() != pTela)
            QApplication::setActiveWindow(pTela);
        if (s.foco) {
            auto *w = pTela->findChild<QWidget *>(QLatin1String(s.foco));
            ASSERT_NE(w, nullptr) << s.foco;
            w->setFocus(Qt::TabFocusReason);
        }
        if (s.texto)
            for (const QChar ch : QString::fromUtf8(s.texto))
                QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : pTela, QString(ch));
        if (s.tecla)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pTela, Qt::Key(s.tecla),
                            s.modificadores);
        QApplication::processEvents();
    }
}
