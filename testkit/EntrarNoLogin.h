/*
 * Builds the dialog action that fills in the login form and presses its buttons, either with an
 * existing password or through the page that sets a first one.
 */
#pragma once
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <gtest/gtest.h>

#include "RespostasDialogos.h"

// The login screen answered as the operator would: a name, a password (or the
// first password of a user without one) and Confirm.
inline RespostasDialogos::TAcao Entrar(const QString &pNome, const QString &pSenha, bool pPrimeiraSenha = false)
{
    // Captures by value, since the action runs after Entrar has returned.
    return [=](QWidget *w) {
        auto *lNome = w->findChild<QLineEdit *>(QStringLiteral("Ed_Nome"));
        ASSERT_NE(lNome, nullptr) << w->objectName().toStdString();
        lNome->setText(pNome);
        if (pPrimeiraSenha) {
            // Confirming the name alone must bring up the new-password page; the check below ends
            // the action before it types into another page.
            w->findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
            auto *lPagina = w->findChild<QStackedWidget *>(QStringLiteral("PgCtrl_Principal"));
            ASSERT_EQ(lPagina->currentWidget()->objectName(), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
            w->findChild<QLineEdit *>(QStringLiteral("Ed_SenhaNova"))->setText(pSenha);
            w->findChild<QLineEdit *>(QStringLiteral("Ed_confirmacao"))->setText(pSenha);
            w->findChild<QPushButton *>(QStringLiteral("Btn_ConfirmaNovaSenha"))->click();
            return;
        }
        w->findChild<QLineEdit *>(QStringLiteral("Ed_Senha"))->setText(pSenha);
        w->findChild<QPushButton *>(QStringLiteral("Btn_Confirmar"))->click();
    };
}

