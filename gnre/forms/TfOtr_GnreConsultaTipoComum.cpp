/*
 * Builds a modal two-column table in code and runs it for one choice. Consultar fills the rows
 * from the given list and shows the dialog; the table's signal keeps FSelecionado at the current
 * row, and Finalizar or Cancelar ends the dialog through its modal result. Consultar then turns
 * result and row into an index of the list, so table rows and list entries must keep the same
 * order.
 */
#include "gnre/forms/TfOtr_GnreConsultaTipoComum.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "TPZ_Interface.h"

TfOtr_GnreConsultaTipoComum::TfOtr_GnreConsultaTipoComum(TComponent *AOwner) : TModal(AOwner)
{
    SetName(QStringLiteral("fOtr_GnreConsultaTipoComum"));
    setObjectName(QStringLiteral("fOtr_GnreConsultaTipoComum"));
    SetCaption(QStringLiteral("Clique [ENTER] para Escolher o Tipo"));
    SetKeyPreview(true);
    SetBorderStyle(bsDialog);
    setWindowFlag(Qt::WindowSystemMenuHint, false);
    setMinimumSize(647, 295);
    lbl_titulo = new QLabel(this);
    lbl_titulo->setObjectName(QStringLiteral("lbl_titulo"));
    StrGrid_Principal = new QTableWidget(0, 2, this);
    StrGrid_Principal->setObjectName(QStringLiteral("StrGrid_Principal"));
    StrGrid_Principal->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Descrição")});
    StrGrid_Principal->verticalHeader()->hide();
    StrGrid_Principal->setColumnWidth(0, 153);
    StrGrid_Principal->setColumnWidth(1, 470);
    StrGrid_Principal->setSelectionBehavior(QAbstractItemView::SelectRows);
    StrGrid_Principal->setSelectionMode(QAbstractItemView::SingleSelection);
    StrGrid_Principal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *l = new QVBoxLayout(this);
    l->addWidget(lbl_titulo);
    l->addWidget(StrGrid_Principal);
    // The row is recorded whenever the current cell changes, by mouse or by arrow keys, so
    // Finalizar needs to read nothing from the table.
    QObject::connect(StrGrid_Principal, &QTableWidget::currentCellChanged, this,
                     [this](int pLinha, int, int, int) { FSelecionado = pLinha; });
    QObject::connect(StrGrid_Principal, &QTableWidget::cellDoubleClicked, this, [this] { Finalizar(); });
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            Key = 0;
            Finalizar();
        } else if (Key == Qt::Key_Escape) {
            Key = 0;
            Cancelar();
        }
    };
    TPZ_Interface::SetupInterface(this);
}

void TfOtr_GnreConsultaTipoComum::Finalizar()
{
    SetModalResult(mrOk);
}

void TfOtr_GnreConsultaTipoComum::Cancelar()
{
    SetModalResult(mrCancel);
}

int TOtr_GnreConsultaTipoComum::Consultar(const QString &pTitulo, const TGNRETiposBasicos &pTiposBasicos)
{
    std::unique_ptr<TfOtr_GnreConsultaTipoComum> f(TComponent::Create<TfOtr_GnreConsultaTipoComum>(nullptr));
    f->lbl_titulo->setText(pTitulo);
    f->StrGrid_Principal->setRowCount(int(pTiposBasicos.size()));
    for (int i = 0; i < pTiposBasicos.size(); ++i) {
        // The table takes ownership of its items, so they are not deleted here.
        f->StrGrid_Principal->setItem(i, 0, new QTableWidgetItem(pTiposBasicos.at(i).codigo));
        f->StrGrid_Principal->setItem(i, 1, new QTableWidgetItem(pTiposBasicos.at(i).descricao));
    }
    if (!pTiposBasicos.isEmpty())
        f->StrGrid_Principal->setCurrentCell(0, 0);
    // Enter pressed at once chooses the first entry, whether or not a cell change was signalled
    // before.
    f->FSelecionado = 0;
    // Enter on an empty list also gives -1, because the 0 in FSelecionado would be no valid index
    // there.
    return f->ShowModal() == mrOk && !pTiposBasicos.isEmpty() ? f->FSelecionado : -1;
}
