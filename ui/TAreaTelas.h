#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class TForm;

// The client area of an MDI parent: its screens are children that always fill
// it, and exactly one of them, the active one, is shown at a time. A screen
// behind the active one stays open (its form says so) but is hidden, so no
// frame, no floating window and no keyboard focus ever reaches it, and a
// closed screen leaves nothing painted.
class TAreaTelas : public QWidget {
    Q_OBJECT
public:
    explicit TAreaTelas(QWidget *AParent = nullptr);

    // Takes the form in as a child (it stays hidden until activated).
    void Adicionar(TForm *pTela);
    // Brings the screen to the front, filling the area, hides the one before
    // and gives the screen the keyboard focus.
    void Ativar(TForm *pTela);
    // A screen that closed: when it was in front, the area is left empty and
    // SemTelaAtiva asks the window for the next one.
    void Retirar(TForm *pTela);
    TForm *Ativa() const { return FAtiva; }
    // The screens inside, in creation order (open or closed and kept).
    QList<TForm *> Telas() const;

signals:
    void TelaAtivada(TForm *pTela);
    void SemTelaAtiva(TForm *pRetirada);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void paintEvent(QPaintEvent *AEvent) override;
    void childEvent(QChildEvent *AEvent) override;

private:
    void Focar(TForm *pTela);
    QList<QPointer<TForm>> FTelas;
    QPointer<TForm> FAtiva;
};
