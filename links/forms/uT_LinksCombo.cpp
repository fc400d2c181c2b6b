/*
 * Gives a lookup combo its two action entries, its key handling and its contents. The action
 * entries are ordinary items at the end of the list and the delegate knows them by row alone, so
 * both must be present, last and in order, for the drawing to fit. Filling clears them along with
 * the other items, so they have to be added after PopulaComboBoxList. The key handlers do nothing
 * when Sender is not the kind of combo they need.
 */
#include "links/forms/uT_LinksCombo.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "DBCtrls.h"
#include "RzCtrls.h"
#include "TBaseSistema.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "links/uT_FormularioLink.h"

namespace TLinksCombo {

namespace {

// The include and refresh entries in bold on the darkened green, the include text trimmed.
class TDesenhoIncluir : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const int n = i.model()->rowCount();
        // With 5 rows, rows 0 to 2 take the standard drawing, row 3 is the include entry and row 4
        // the refresh one.
        if (i.row() < n - 2) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        p->save();
        p->fillRect(o.rect, QColor(0xC0, 0xDC, 0xC0).darker(125));
        QFont f = o.font;
        f.setBold(true);
        p->setFont(f);
        p->setPen(Qt::black);
        const QString t = i.data().toString();
        p->drawText(o.rect.adjusted(2, 1, 0, 0), Qt::AlignVCenter, i.row() == n - 2 ? t.trimmed() : t);
        p->restore();
    }
};

void Desenhar(TComboBox *c)
{
    // Both Add functions come through here, so the check keeps the second call from making another
    // delegate. The combo is the delegate's parent and deletes it.
    if (!dynamic_cast<TDesenhoIncluir *>(c->itemDelegate()))
        c->setItemDelegate(new TDesenhoIncluir(c));
}

}  // namespace

void AddItemIncluirComboBox(TComboBox *pComboBox)
{
    pComboBox->addItem(kIncluirNovo);
    if (dynamic_cast<TRzComboBox *>(pComboBox))
        Desenhar(pComboBox);
}

void AddItemAtualizarComboBox(TComboBox *pComboBox)
{
    pComboBox->addItem(kAtualizarLista);
    if (dynamic_cast<TRzComboBox *>(pComboBox))
        Desenhar(pComboBox);
}

void DBComboBox_Incluir(QObject *Sender, int &Key, Qt::KeyboardModifiers)
{
    auto *c = qobject_cast<QComboBox *>(Sender);
    if (Key == Qt::Key_F5 && c && c->count() > 0)
        c->setCurrentIndex(c->count() - 1);
}

void DBComboBox_SetNullOnDelete(QObject *Sender, int &Key, Qt::KeyboardModifiers)
{
    auto *c = dynamic_cast<TRzDBComboBox *>(Sender);
    if (Key != Qt::Key_Delete || !c || !c->DataSource())
        return;
    TDataSet *d = c->DataSource()->DataSet();
    TBaseSistema *e = uT_FormularioLink::EntidadeDoDataSet(d, c->Owner());
    if (!e)
        return;
    // A dataset already in edit or insert keeps its state, so changes under way go on in the same
    // edit.
    if (c->isEnabled() && d->State() != dsEdit && d->State() != dsInsert)
        e->Editar();
    e->Campo(c->DataField())->SetAsVariant(Variant::Null());
}

void DBComboBox_SetNullOnDeleteAndIncluir(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_F5)
        DBComboBox_Incluir(Sender, Key, Shift);
    else
        DBComboBox_SetNullOnDelete(Sender, Key, Shift);
}

namespace {

void Preencher(QComboBox *c, const QStringList &pDescList, const QStringList &pIdList)
{
    // The texts set the number of items. With 3 texts and 2 keys, value(2) gives an empty string
    // as the third item's key, where at(2) would be out of range; surplus keys are ignored.
    for (int i = 0; i < pDescList.size(); ++i)
        c->addItem(pDescList.at(i), pIdList.value(i));
}

}  // namespace

void PopulaComboBoxList(TRzComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList)
{
    // clear() and the first addItem() move the current index; blocked signals keep the combo's
    // change handlers from taking that for a user's choice.
    const QSignalBlocker lBloqueio(pComboBox);
    pComboBox->clear();
    if (!pDescList.isEmpty() && !pIdList.isEmpty())
        Preencher(pComboBox, pDescList, pIdList);
}

void PopulaComboBoxList(TRzDBComboBox *pComboBox, const QStringList &pDescList, const QStringList &pIdList)
{
    if (pDescList.isEmpty() || pIdList.isEmpty())
        return;
    const QSignalBlocker lBloqueio(pComboBox);
    pComboBox->clear();
    Preencher(pComboBox, pDescList, pIdList);
}

}  // namespace TLinksCombo
