#include "DBGrids.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>

#include "TPZ_Fontes.h"

TDBGrid::TDBGrid(TComponent *AOwner, QWidget *AParent) : TControlBase<QTableView>(AOwner, AParent)
{
    FModelo = new QStandardItemModel(0, 0, this);
    setModel(FModelo);
    SetColor(clWindow);
    resize(320, 120);
    AplicarOpcoes();
}

void TDBGrid::SetOptions(TDBGridOptions AValue)
{
    FOptions = AValue;
    AplicarOpcoes();
}

void TDBGrid::SetReadOnly(bool AValue)
{
    FReadOnly = AValue;
    AplicarOpcoes();
}

void TDBGrid::SetBorderStyle(TBorderStyle AValue)
{
    FBorderStyle = AValue;
    setFrameShape(AValue == bsNoneBorder ? QFrame::NoFrame : QFrame::StyledPanel);
}

TColumn &TDBGrid::AddColumn(const QString &AFieldName, const QString &ATitle, int AWidth)
{
    TColumn lColuna;
    lColuna.FieldName = AFieldName;
    lColuna.Title.Caption = ATitle;
    lColuna.Width = AWidth;
    FColumns.append(lColuna);
    FModelo->setColumnCount(FColumns.size());
    FAparenciaPendente = true;
    return FColumns.last();
}

void TDBGrid::AplicarOpcoes()
{
    horizontalHeader()->setVisible(FOptions & dgTitles);
    verticalHeader()->setVisible(FOptions & dgIndicator);
    horizontalHeader()->setSectionResizeMode((FOptions & dgColumnResize) ? QHeaderView::Interactive : QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(FOptions & dgTitleClick);
    setShowGrid((FOptions & dgColLines) || (FOptions & dgRowLines));
    setSelectionBehavior((FOptions & dgRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setSelectionMode((FOptions & dgMultiSelect) ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    setEditTriggers((FOptions & dgEditing) && !FReadOnly
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(FOptions & dgTabs);
}

void TDBGrid::AplicarAparenciaExtra()
{
    QFont lTitulo(TPZ_Fontes::Familia(FTitleFont.Name()));
    lTitulo.setPointSize(qMax(1, FTitleFont.Size()));
    lTitulo.setBold(FTitleFont.Bold());
    horizontalHeader()->setFont(lTitulo);
    QString lCss = QStringLiteral("QHeaderView::section{color:%1;").arg(ColorToQColor(FTitleFont.Color()).name());
    if (FDrawingStyle == gdsGradient)
        lCss += QStringLiteral("background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 %1,stop:1 %2);"
                               "border:none;border-right:1px solid %2;padding:2px;")
                    .arg(ColorToQColor(FGradientStartColor).name(), ColorToQColor(FGradientEndColor).darker(108).name());
    lCss += QLatin1Char('}');
    horizontalHeader()->setStyleSheet(lCss);
    for (int i = 0; i < FColumns.size(); ++i) {
        const TColumn &c = FColumns.at(i);
        FModelo->setHeaderData(i, Qt::Horizontal, c.Title.Caption);
        FModelo->setHeaderData(i, Qt::Horizontal,
                               int((c.Title.Alignment == taCenter         ? Qt::AlignHCenter
                                    : c.Title.Alignment == taRightJustify ? Qt::AlignRight
                                                                          : Qt::AlignLeft)
                                   | Qt::AlignVCenter),
                               Qt::TextAlignmentRole);
        FModelo->setHeaderData(i, Qt::Horizontal, ColorToQColor(c.Title.Font.Color()), Qt::ForegroundRole);
        setColumnWidth(i, c.Width);
    }
}

void TDBGrid::contextMenuEvent(QContextMenuEvent *AEvent)
{
    if (FPopupMenu && FPopupMenu->Count() > 0)
        FPopupMenu->Menu()->popup(AEvent->globalPos());
    else
        TControlBase<QTableView>::contextMenuEvent(AEvent);
}

void TDBGrid::keyPressEvent(QKeyEvent *AEvent)
{
    if (OnKeyDown) {
        int lKey = AEvent->key();
        OnKeyDown(this, lKey, AEvent->modifiers());
        if (lKey == 0)
            return;
    }
    TControlBase<QTableView>::keyPressEvent(AEvent);
}
