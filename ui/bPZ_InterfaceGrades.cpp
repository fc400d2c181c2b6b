// The drawing and resizing routines of data grids.
#include <QRegularExpression>

#include "DBGrids.h"
#include "SysUtils.h"
#include "TPZ_Interface.h"
#include "TPZ_Numeric.h"

void TPZ_Interface::DrawColumnCellDefault(QObject *Sender, const QRect &Rect, int DataCol, TColumn &Column,
                                          TGridDrawState State)
{
    auto *g = dynamic_cast<TDBGrid *>(Sender);
    if (!g)
        return;
    if (State & gdSelected) {
        const TCoresSistema &lCores = CoresSistemaAtual();
        g->Canvas().Font.SetColor(lCores.CorFontLabelDestaque);
        g->Canvas().Brush.Color = lCores.CorReadOnly;
        g->Canvas().Font.SetQuality(fqClearType);
    }
    g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TPZ_Interface::GradePautada(QObject *Sender, const QRect &Rect, int DataCol, TColumn &Column,
                                 TGridDrawState State)
{
    auto *g = dynamic_cast<TDBGrid *>(Sender);
    if (!g)
        return;
    g->Canvas().Brush.Color = TPZ_Numeric::VerificarParidade(g->RecNoDesenho()) ? TColor(0xF0FAFF) : clWhite;
    g->Canvas().Font.SetColor(clBlack);
    g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void TPZ_Interface::RedimensionamentoDBGrid(TDBGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    static const QRegularExpression kDigito(QStringLiteral("[0-9]"));
    const int lLargura = pDBGrid->Width();
    if (!pDBGrid->Hint().contains(kDigito))
        pDBGrid->SetHint(QString::number(lLargura));
    // A Hint of digits mixed with text raises the conversion error, as documented.
    const int lAnterior = StrToInt(pDBGrid->Hint());
    if (lAnterior > 0) {
        // Widths computed for a grid of no width would be infinite: such a grid starts afresh.
        const double lRazao = double(lLargura) / lAnterior;
        for (int i = 0; i < pDBGrid->ColumnCount(); ++i)
            pDBGrid->Columns(i).Width = int(Round(pDBGrid->Columns(i).Width * lRazao));
    }
    pDBGrid->SetHint(QString::number(lLargura));
    pDBGrid->Atualizar();
}

void TPZ_Interface::RedesenhaScroolbarDBGrid(TDBGrid *pDBGrid)
{
    if (!pDBGrid)
        return;
    // CreateForm holds a redraw lock of its own while a form is made.
    const bool lTravar = !FormEmCriacao() && pDBGrid->updatesEnabled();
    if (lTravar)
        pDBGrid->setUpdatesEnabled(false);
    pDBGrid->SetAlign(alNone);
    pDBGrid->SetHeight(pDBGrid->Height() - 5);
    pDBGrid->SetAlign(alClient);
    if (lTravar)
        pDBGrid->setUpdatesEnabled(true);
    pDBGrid->viewport()->update();
    pDBGrid->update();
}
