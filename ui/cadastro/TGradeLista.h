#pragma once
#include <QStringList>

#include "Grids.h"

// A one-column list of texts the operator edits in place (a unit's similar
// units): in edit mode Insert, or Down on the last row, adds a row when the
// last one is not blank, Ctrl+Delete removes the current row, and the
// characters Recusar() holds never reach a cell (the list is read back by
// them). The screen hands the rows in and out; a cell is always current, so
// typing starts editing it.
class TGradeLista : public TStringGrid {
    Q_OBJECT
public:
    explicit TGradeLista(TComponent *AOwner, QWidget *AParent = nullptr);

    QString Recusar() const { return FRecusar; }
    void SetRecusar(const QString &AValue) { FRecusar = AValue; }
    bool Editavel() const { return (Options() & goEditing) != 0; }
    void SetEditavel(bool AValue);

    // The rows: an empty list is one blank row, so the first is kept blank or not;
    // later blank rows are dropped. An open cell editor hands its text in first.
    QStringList Linhas();
    void SetLinhas(const QStringList &ALinhas);

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    bool Tecla(QKeyEvent *AEvento);
    QString FRecusar;
};
