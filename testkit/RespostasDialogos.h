#pragma once
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

// For screen tests (Qt Widgets and QtTest). Answers the modal windows a test
// opens: each action runs, in order, on the next modal window that shows (read
// it, press its buttons), once its modal loop is running.
class RespostasDialogos : public QObject {
public:
    using TAcao = std::function<void(QWidget *)>;

    explicit RespostasDialogos(QList<TAcao> pAcoes) : FAcoes(std::move(pAcoes)) { qApp->installEventFilter(this); }
    ~RespostasDialogos() override { qApp->removeEventFilter(this); }
    int Atendidos() const { return FAtendidos; }

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::Show || !AObjeto->isWidgetType() || FAcoes.isEmpty())
            return false;
        auto *w = static_cast<QWidget *>(AObjeto);
        if (!w->isWindow() || w->windowModality() == Qt::NonModal)
            return false;
        TAcao a = FAcoes.takeFirst();
        QPointer<QWidget> lJanela(w);
        QTimer::singleShot(0, this, [this, a, lJanela]() {
            if (!lJanela)
                return;
            ++FAtendidos;
            a(lJanela);
        });
        return false;
    }

private:
    QList<TAcao> FAcoes;
    int FAtendidos = 0;
};

// Processes events until pCondicao holds or the time runs out.
inline bool Aguardar(const std::function<bool()> &pCondicao, int pMs = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!pCondicao() && t.elapsed() < pMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return pCondicao();
}

// A key as the operator types it: to the focused control of the window (the
// offscreen platform activates no window, so then to the window itself).
inline void Tecla(QWidget *pJanela, Qt::Key pTecla)
{
    QWidget *lFoco = QApplication::focusWidget();
    QTest::keyClick(lFoco && lFoco->window() == pJanela ? lFoco : pJanela, pTecla);
}

// The window's "Sim" reached as the keyboard reaches it (its focus), then Space; false where
// the window has none.
inline bool TeclarSim(QWidget *pJanela)
{
    for (auto *b : pJanela->findChildren<QAbstractButton *>())
        if (b->text().remove(QLatin1Char('&')).trimmed().startsWith(QStringLiteral("Sim"))) {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyClick(b, Qt::Key_Space);
            return true;
        }
    return false;
}

// The control that holds, or will hold, the window's focus.
inline QString FocoDe(QWidget *pJanela)
{
    return pJanela->focusWidget() ? pJanela->focusWidget()->objectName() : QString();
}

// A key typed in a dialog: the control focused first (by name), the text, the key.
struct TeclaDialogo {
    const char *foco = nullptr;
    const char *texto = nullptr;
    int tecla = 0;
    Qt::KeyboardModifiers modificadores = Qt::NoModifier;
};

// The dialog named in pVistos (by pNome), then worked by pTeclas, each to its focused control;
// the keys stop where the dialog closes. Without keys it is left with Esc, as the operator would.
inline RespostasDialogos::TAcao NotarETeclar(QStringList *pVistos, std::function<QString(QWidget *)> pNome,
                                             std::vector<TeclaDialogo> pTeclas)
{
    return [pVistos, pNome, pTeclas](QWidget *w) {
        *pVistos << pNome(w);
        QPointer<QWidget> lJanela(w);
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
        for (const TeclaDialogo &t : pTeclas) {
            if (!lJanela)
                return;
            // A nested dialog that closed leaves no window active on the offscreen platform.
            QApplication::setActiveWindow(w);
            if (t.foco) {
                auto *c = w->findChild<QWidget *>(QString::fromUtf8(t.foco));
                ASSERT_NE(c, nullptr) << t.foco;
                c->setFocus(Qt::TabFocusReason);
            }
            QApplication::processEvents();
            QWidget *lFoco = w->focusWidget() ? w->focusWidget() : w;
            if (t.texto)
                QTest::keyClicks(lFoco, QString::fromUtf8(t.texto));
            if (t.tecla)
                QTest::keyClick(lFoco, Qt::Key(t.tecla), t.modificadores);
            QApplication::processEvents();
        }
        if (pTeclas.empty() && lJanela)
            QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
    };
}
