/*
 * Builds a small modal colour prompt around one hexadecimal text field. A caller runs Preparar,
 * then the dialog, and reads CorSelecionada after acceptance; the text in the field is the sole
 * state, so the colour is parsed from it on demand. OK accepts a text that normalizes to a full
 * colour; otherwise the operator is warned and stays in the dialog.
 */
#include "ui/layout/themes/uTFormCorPadrao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "TPortaMensagem.h"
#include "ui/layout/themes/uTOtr_Cores.h"

TFormCorPadrao::TFormCorPadrao(QWidget *pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("FormCorPadrao"));
    setWindowTitle(QStringLiteral("Cor padrão"));
    setMinimumSize(280, 118);
    auto *lRotulo = new QLabel(QStringLiteral("Cor hexadecimal:"), this);
    lRotulo->setObjectName(QStringLiteral("Lbl_CorHex"));
    FEdtCorHex = new QLineEdit(this);
    FEdtCorHex->setObjectName(QStringLiteral("Edt_CorHex"));
    FEdtCorHex->setMaxLength(7);
    connect(FEdtCorHex, &QLineEdit::textEdited, FEdtCorHex, [this](const QString &t) {
        // setText moves the cursor to the end, so its place is kept for typing in mid-text;
        // textEdited ignores setText, so this does not call itself.
        const int p = FEdtCorHex->cursorPosition();
        FEdtCorHex->setText(t.toUpper());
        FEdtCorHex->setCursorPosition(p);
    });
    auto *lOk = new QPushButton(QStringLiteral("OK"), this);
    lOk->setObjectName(QStringLiteral("Btn_Ok"));
    lOk->setDefault(true);
    auto *lCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    lCancelar->setObjectName(QStringLiteral("Btn_Cancelar"));
    auto *l = new QGridLayout(this);
    l->addWidget(lRotulo, 0, 0, 1, 3);
    l->addWidget(FEdtCorHex, 1, 0, 1, 3);
    l->addWidget(lOk, 2, 1);
    l->addWidget(lCancelar, 2, 2);
    setTabOrder(FEdtCorHex, lOk);
    setTabOrder(lOk, lCancelar);
    connect(lOk, &QPushButton::clicked, this, &TFormCorPadrao::Btn_OkClick);
    connect(lCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormCorPadrao::Preparar(TColor pCorPadrao)
{
    // A negative colour starts as black; otherwise the bits above the 24 of RGB are dropped.
    FEdtCorHex->setText(TPZ_Cores::TColorToHex(pCorPadrao < 0 ? 0 : pCorPadrao & 0xFFFFFF));
    FEdtCorHex->selectAll();
    FEdtCorHex->setFocus();
    setResult(0);
}

TColor TFormCorPadrao::CorSelecionada() const
{
    return TManipulaCor::HexaToColor(FEdtCorHex->text());
}

void TFormCorPadrao::Btn_OkClick()
{
    const QString t = TManipulaCor::Normalizar(FEdtCorHex->text());
    // Normalized first, so "12ab3f" passes as "#12AB3F", while seven digits without "#" grow to
    // eight characters and fail.
    if (t.size() == 7 && TManipulaCor::HexaToColor(t) >= 0) {
        FEdtCorHex->setText(t);
        accept();
        return;
    }
    TPortaMensagem::Avisar(Mensagem());
    FEdtCorHex->setFocus();
    FEdtCorHex->selectAll();
}
