#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSize>
#include <QStringList>
#include <QTest>
#include <QTemporaryDir>
#include <functional>
#include <initializer_list>

#include "EntrarNoLogin.h"
#include "Exception.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NovaPasta.h"
#include "RespostasDialogos.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"

// One statement on the program's database, committed; blobs bound by name.
inline void GravarNaBase(const QString &pSQL, const QList<QPair<QString, QByteArray>> &pBlobs = {})
{
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    {
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        for (const auto &[lNome, lValor] : pBlobs)
            q.ParamByName(lNome).SetAsBlob(lValor);
        q.ExecSQL();
    }
    t.Commit();
}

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

// The menu row reached through pCaptions (captions without their "&"), from the main menu
// down; null where one is missing.
inline TMenuItem *CaminhoNoMenu(TMainMenu *pMenu, const QStringList &pCaptions)
{
    TMenuItem *lAtual = nullptr;
    for (const QString &c : pCaptions) {
        TMenuItem *lAchado = nullptr;
        const int n = lAtual ? lAtual->Count() : pMenu->Count();
        for (int i = 0; i < n && !lAchado; ++i) {
            TMenuItem *m = lAtual ? lAtual->Items(i) : pMenu->Items(i);
            if (QString(m->Caption()).remove(QLatin1Char('&')) == c)
                lAchado = m;
        }
        if (!lAchado)
            return nullptr;
        lAtual = lAchado;
    }
    return lAtual;
}

// Runs the event loop until pFeito, for a minute at most (a report's first build is slow).
inline bool Esperar(const std::function<bool()> &pFeito)
{
    return Aguardar(pFeito, 60000);
}

// A row the window adds once shown (the dynamic reports' rows), waited for and clicked; the
// screen it opened is then the active one.
inline testing::AssertionResult AbrirCaminhoNoMenu(TfMain *pMain, const QStringList &pCaptions)
{
    Esperar([&] { return CaminhoNoMenu(pMain->getMainMenu(), pCaptions) != nullptr; });
    TMenuItem *e = CaminhoNoMenu(pMain->getMainMenu(), pCaptions);
    if (!e)
        return testing::AssertionFailure() << "no menu row " << pCaptions.join(QStringLiteral(" > ")).toStdString();
    if (!e->Enabled())
        return testing::AssertionFailure() << "menu row " << pCaptions.join(QStringLiteral(" > ")).toStdString() << " disabled";
    e->Action()->trigger();
    QApplication::processEvents();
    return testing::AssertionSuccess();
}

// A question answered "Sim" by the keyboard, its text kept in pTextos; a window without one (a
// refusal) is closed with Esc, and kept too.
inline RespostasDialogos::TAcao SimOuEsc(QStringList &pTextos)
{
    return [&pTextos](QWidget *w) {
        pTextos << TextoDialogo(w);
        TeclarSim(w);
        if (w->isVisible())
            QTest::keyClick(w, Qt::Key_Escape);
    };
}

// From here to Encerrar (or the end of its scope), the exceptions that reach the application are
// kept in pMensagens as the operator reads them (an Exception's own message); then the handler
// before it is back.
class TMensagensDoOperador {
public:
    explicit TMensagensDoOperador(QStringList &pMensagens) : FAntes(Application().OnException)
    {
        Application().OnException = [&pMensagens](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            pMensagens << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    ~TMensagensDoOperador() { Encerrar(); }
    void Encerrar()
    {
        if (FAtivo)
            Application().OnException = FAntes;
        FAtivo = false;
    }

private:
    std::function<void(const std::exception &)> FAntes;
    bool FAtivo = true;
};

// The operator's start path: zelnar started in a program folder of its own on a new embedded
// database, ADMIN logged in on his first password, the dialogs after the login answered by
// pRespostas in turn. pRoteiro works the main window, at pTamanho (an empty size keeps the
// window's own), with the exceptions that
// reach the application kept in Erros ("|" after each) unless GuardarErros is off (then the
// program shows them, as the operator sees them); the window then closes, which ends the
// start path. Executar returns zelnar's exit code; Atendidos then counts the dialogs answered,
// the login among them.
struct TPeloOperador {
    QTemporaryDir Pasta;
    const QString Programas = NovaPasta(Pasta);
    const QString Base = Pasta.filePath(QStringLiteral("dados/ZELNAR.FDB"));
    bool GuardarErros = true;
    QString Erros;
    int Atendidos = 0;

    int Executar(QList<RespostasDialogos::TAcao> pRespostas, QSize pTamanho, const std::function<void(TfMain *)> &pRoteiro)
    {
        pRespostas.prepend(Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true));
        RespostasDialogos lRespostas(pRespostas);
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            auto *lMain = qobject_cast<TfMain *>(w);
            ASSERT_NE(lMain, nullptr);
            if (pTamanho.isValid()) {
                lMain->resize(pTamanho);
                QApplication::processEvents();
            }
            if (GuardarErros)
                Application().OnException = [this](const std::exception &E) {
                    Erros += QString::fromUtf8(E.what()) + QLatin1Char('|');
                };
            pRoteiro(lMain);
        });
        testing::internal::CaptureStdout();
        const int lSaida = ZelnarPrograma::Executar(Programas);
        testing::internal::GetCapturedStdout();
        if (GuardarErros)
            Application().OnException = {};
        Atendidos = lRespostas.Atendidos();
        return lSaida;
    }
};
