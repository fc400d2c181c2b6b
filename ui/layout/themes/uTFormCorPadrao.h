#pragma once
#include <QDialog>

#include "TPZ_Cores.h"

class QLineEdit;

// The small dialog where the operator types a colour as "#RRGGBB".
class TFormCorPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TFormCorPadrao(QWidget *pParent);
    void Preparar(TColor pCorPadrao);
    TColor CorSelecionada() const;
    QLineEdit *Edt_CorHex() const { return FEdtCorHex; }

    static QString Mensagem() { return QStringLiteral("Informe uma cor hexadecimal válida no formato #RRGGBB."); }

private:
    void Btn_OkClick();
    QLineEdit *FEdtCorHex;
};
