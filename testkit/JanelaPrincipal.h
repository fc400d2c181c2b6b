#pragma once
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// For tests of the start path: once the main window ("fMain", or "fMainDashboard2" in the dashboard style) shows, runs the
// test's script on it (if any) and then closes it, which ends the start path
// as the operator's exit would.
class FecharJanelaPrincipal : public QObject {
public:
    using TRoteiro = std::function<void(QWidget *pJanela)>;
    explicit FecharJanelaPrincipal(TRoteiro pRoteiro = {}) : FRoteiro(std::move(pRoteiro))
    {
        qApp->installEventFilter(this);
    }
    ~FecharJanelaPrincipal() override { qApp->removeEventFilter(this); }
    int Abertas() const { return FAbertas; }

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::Show || !AObjeto->isWidgetType()
            || (AObjeto->objectName() != QLatin1String("fMain")
                && AObjeto->objectName() != QLatin1String("fMainDashboard2")))
            return false;
        ++FAbertas;
        QPointer<QWidget> lJanela(static_cast<QWidget *>(AObjeto));
        QTimer::singleShot(0, this, [this, lJanela] {
            if (lJanela && FRoteiro)
                FRoteiro(lJanela);
            if (lJanela)
                lJanela->close();
        });
        return false;
    }

private:
    TRoteiro FRoteiro;
    int FAbertas = 0;
};

// Runs pRoteiro each time the classic main window shows (with the count of showings), without
// closing it: a log-off and the next login show it again.
template <class TJanela>
class NaJanelaPrincipal : public QObject {
public:
    using TRoteiro = std::function<void(TJanela *pJanela, int pVez)>;
    explicit NaJanelaPrincipal(TRoteiro pRoteiro) : FRoteiro(std::move(pRoteiro)) { qApp->installEventFilter(this); }
    ~NaJanelaPrincipal() override { qApp->removeEventFilter(this); }
    int Vezes() const { return FVezes; }

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::Show || AObjeto->objectName() != QLatin1String("fMain"))
            return false;
        const int lVez = ++FVezes;
        QPointer<TJanela> lJanela = qobject_cast<TJanela *>(AObjeto);
        QTimer::singleShot(0, this, [this, lJanela, lVez] {
            if (lJanela)
                FRoteiro(lJanela, lVez);
        });
        return false;
    }

private:
    TRoteiro FRoteiro;
    int FVezes = 0;
};
