#pragma once
// The operator's keys in a screen of the main window, and a count read back from
// the database file, for the tests that drive zelnar from its menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"

// The key to whatever has the focus in the screen's window.
// A dialog that closed leaves no window active on the offscreen platform; a window
// manager gives the main window its focus back.
inline void Pressionar(QWidget *pTela, Qt::Key pTecla)
{
    if (QApplication::activeWindow() != pTela->window())
        QApplication::setActiveWindow(pTela->window());
    QWidget *lFoco = pTela->window()->focusWidget();
    // An open drop-down menu takes the keys, as it grabs them from the window.
    if (auto *lMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        lFoco = lMenu;
    QTest::keyClick(lFoco ? lFoco : pTela, pTecla);
    QApplication::processEvents();
}

// Types into a control as the operator does after reaching it.
inline void Digitar(QWidget *pTela, const char *pControle, const QString &pTexto, Qt::Key pDepois = Qt::Key_unknown)
{
    auto *w = pTela->findChild<QWidget *>(QLatin1String(pControle));
    ASSERT_NE(w, nullptr) << pControle;
    if (QApplication::activeWindow() != pTela->window())
        QApplication::setActiveWindow(pTela->window());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(w, pTexto);
    if (pDepois != Qt::Key_unknown)
        QTest::keyClick(w, pDepois);
    QApplication::processEvents();
}

// Focus on a control as the operator reaches it, then pTexto and pTecla to whatever took the
// focus (the edit inside a composite control).
inline void NoControle(QWidget *pTela, const char *pControle, const QString &pTexto, Qt::Key pTecla = Qt::Key_unknown)
{
    auto *w = pTela->findChild<QWidget *>(QLatin1String(pControle));
    ASSERT_NE(w, nullptr) << pControle;
    if (QApplication::activeWindow() != pTela->window())
        QApplication::setActiveWindow(pTela->window());
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget *lFoco = QApplication::focusWidget() ? QApplication::focusWidget() : w;
    if (!pTexto.isEmpty())
        QTest::keyClicks(lFoco, pTexto);
    if (pTecla != Qt::Key_unknown)
        QTest::keyClick(lFoco, pTecla);
    QApplication::processEvents();
}

// In a form of its own (a dialog): pTexto and pTecla into pControle, reached by
// Tab, or into whatever has the form's focus when pControle is null.
inline void Teclar(QWidget *pForm, const char *pControle, const QString &pTexto, Qt::Key pTecla = Qt::Key_unknown)
{
    QApplication::setActiveWindow(pForm);
    QWidget *w = pControle ? pForm->findChild<QWidget *>(QLatin1String(pControle)) : nullptr;
    if (w)
        w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The form's own focus: the main window behind it keeps one too.
    QWidget *lFoco = w ? w : pForm->focusWidget() ? pForm->focusWidget() : pForm;
    if (!pTexto.isEmpty())
        QTest::keyClicks(lFoco, pTexto);
    if (pTecla != Qt::Key_unknown)
        QTest::keyClick(lFoco, pTecla);
    QApplication::processEvents();
}

// The text of the first column of the first row read from the database file, for the
// tests that check what a run left behind.
inline QString Ler(const QString &pBase, const QString &pSQL)
{
    TAbsDataBase b;
    TConexao c;
    c.Alias = pBase;
    c.User = QStringLiteral("SYSDBA");
    if (!b.Conectar(c))
        return QStringLiteral("<sem conexão>");
    QString r;
    {
        TAbsTransactionReadOnly t(&b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        r = q.Eof() ? QStringLiteral("<nenhuma linha>") : q.Field(0).AsString();
        q.Close();
        t.Commit();
    }
    b.Desconectar(true);
    return r;
}

inline int Contar(const QString &pBase, const QString &pSQL)
{
    TAbsDataBase b;
    TConexao c;
    c.Alias = pBase;
    c.User = QStringLiteral("SYSDBA");
    if (!b.Conectar(c))
        return -1;
    int r = -1;
    {
        TAbsTransactionReadOnly t(&b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        r = q.Field(0).AsInteger();
        q.Close();
        t.Commit();
    }
    b.Desconectar(true);
    return r;
}
