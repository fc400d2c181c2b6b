#pragma once
#include <QString>
#include <exception>
#include <functional>

#include "DateUtils.h"

// The system log, zelnar.log in the base folder: five lines per error (the
// active window, date and address, class, message, a rule), UTF-8 with LF line
// ends. The program only appends to it; it never reads it back. Written without
// any widget so that the handler, background reporters and tests share it.
// Nothing secret reaches the file: passwords, tokens and certificate data are
// masked, and the file is readable by its owner only.

class TLogSistema {
public:
    TLogSistema() = delete;

    // The record's five lines, each ended by LF (breaks inside the message become LF too).
    static QString Registro(const QString &pJanela, TDateTime pQuando, const QString &pIP, const QString &pClasse,
                            const QString &pMensagem);
    // Appends in one write (two programs logging at once do not interleave lines);
    // creates the file and its folder when missing. Never raises: false on failure.
    static bool Acrescentar(const QString &pArquivo, const QString &pTexto);
    // One record of E in ArquivoLog, with the window the screen layer names; EAbort is not logged.
    static void Registrar(const std::exception &E);

    // Line 1 of a record: the screen layer tells the active window ("Janela
    // Indisponível" until it does).
    static void SetJanelaAtiva(const std::function<QString()> &pJanelaAtiva);
    static QString JanelaAtiva();
    // The log file: ArquivoLog, or zelnar.log in the base folder before start-up set it.
    static QString Arquivo();

    // The exception's class as raised (TExceptionBancoDados, std::bad_alloc).
    static QString ClasseDe(const std::exception &E);
    static QString MensagemDe(const std::exception &E);
    // Passwords, tokens, keys and certificate blocks hidden.
    static QString MascararSegredos(const QString &pTexto);
};
