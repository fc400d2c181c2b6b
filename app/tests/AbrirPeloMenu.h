#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <initializer_list>

#include "Menus.h"
#include "principal/forms/if_Main.h"

// Clicks the main window's menu rows in order, as the operator would; each row
// must exist and be enabled. The last screen opened is the active one.
inline testing::AssertionResult AbrirPeloMenu(TfMain *pMain, std::initializer_list<const char *> pLinhas)
{
    for (const char *m : pLinhas) {
        auto *e = dynamic_cast<TMenuItem *>(pMain->FindComponent(QLatin1String(m)));
        if (!e)
            return testing::AssertionFailure() << "no menu row " << m;
        if (!e->Enabled())
            return testing::AssertionFailure() << "menu row " << m << " disabled";
        e->Action()->trigger();
        QApplication::processEvents();
    }
    return testing::AssertionSuccess();
}
