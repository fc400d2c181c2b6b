/*
 * Turns the rows of a screen description into named, tagged controls in a form layout, and the
 * columns of a grid into bound grid columns. Each row of the wanted page gets its control, then a
 * caption label where its kind needs one, then its binding when it names a field and a source is
 * given. No state is kept between calls: enabling and the search for the first editable control
 * look each control up again by name under the owner, so they need the owner and rows used for
 * building, and must run after it.
 */
#include "ui/cadastro/TDescricaoTela.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>

#include "DBCtrls.h"
#include "DBGrids.h"
#include "Grids.h"
#include "RzDBCtrls.h"
#include "TPZ_Interface.h"

namespace {

// Wide enough for pCaracteres typed characters, at most a comfortable line.
int LarguraPara(const QWidget *pControle, int pCaracteres)
{
    // A limit of 2 still gets the width of 4 characters and a limit of 200 only that of 50; no
    // limit counts as 30.
    const int lCaracteres = pCaracteres > 0 ? qBound(4, pCaracteres, 50) : 30;
    return pControle->fontMetrics().horizontalAdvance(QLatin1Char('M')) * lCaracteres + 16;
}

void Maiusculas(QWidget *pControle)
{
    TPZ_Interface::SetKeyPress(pControle, [](QObject *, QChar &Key) { Key = Key.toUpper(); });
}

// The theming may rebuild a combo box's line edit (its style follows the Tag),
// so its limit and case are kept on the box's own keys, not on the line edit.
void FiltrarCombo(QComboBox *pCombo, int pTamanho, bool pMaiusculas)
{
    TPZ_Interface::SetKeyPress(pCombo, [pCombo, pTamanho, pMaiusculas](QObject *, QChar &Key) {
        const QLineEdit *e = pCombo->lineEdit();
        // Keys that print nothing, such as Backspace, pass untouched, so a full box can still be
        // corrected.
        if (!Key.isPrint() || !e)
            return;
        // Selected text doesn't count, since the key replaces it: with a limit of 10, ten
        // characters of which three are selected leave 7 and the key goes in; with nothing
        // selected it becomes a null character.
        if (pTamanho > 0 && e->text().size() - e->selectedText().size() >= pTamanho)
            Key = QChar();
        else if (pMaiusculas)
            Key = Key.toUpper();
    });
}

QWidget *Criar(TComponent *pDono, const TControleTela &c)
{
    const QString lNome = QString::fromUtf8(c.Nome);
    QWidget *w = nullptr;
    switch (c.Tipo) {
    case tctEdit: {
        auto *e = new TRzDBEdit(pDono);
        e->SetCharCase(c.Caixa);
        if (c.Tamanho > 0)
            e->setMaxLength(c.Tamanho);
        if (c.Caixa == ecUpperCase)
            Maiusculas(e);
        e->setMinimumWidth(LarguraPara(e, c.Tamanho));
        w = e;
        break;
    }
    case tctRotulo: {
        auto *l = new TRzDBLabel(pDono);
        l->setMinimumWidth(LarguraPara(l, c.Tamanho));
        w = l;
        break;
    }
    case tctCombo: {
        auto *cb = new TRzDBComboBox(pDono);
        cb->setEditable(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        FiltrarCombo(cb, c.Tamanho, c.Caixa == ecUpperCase);
        cb->setMinimumWidth(LarguraPara(cb, c.Tamanho) + 24);
        w = cb;
        break;
    }
    case tctCheck: {
        auto *k = new TRzDBCheckBox(pDono);
        k->SetCaption(QString::fromUtf8(c.Caption));
        k->SetValueChecked(QStringLiteral("S"));
        k->SetValueUnchecked(QStringLiteral("N"));
        w = k;
        break;
    }
    case tctGradeTexto: {
        auto *g = new TStringGrid(pDono);
        g->SetFixedRows(0);
        g->SetFixedCols(0);
        g->SetColCount(1);
        g->SetRowCount(1);
        g->horizontalHeader()->setStretchLastSection(true);
        g->setMinimumSize(LarguraPara(g, c.Tamanho), 120);
        w = g;
        break;
    }
    }
    // The cast goes sideways from QWidget to TComponent, so the class created for a kind must
    // derive from both.
    auto *lComp = dynamic_cast<TComponent *>(w);
    lComp->SetName(lNome);
    lComp->SetTag(c.Tag);
    return w;
}

}  // namespace

void TConstrutorTela::Controles(TComponent *pDono, QFormLayout *pLayout, std::span<const TControleTela> pLinhas,
                                TPaginaTela pPagina, TDataSource *pFonte)
{
    // A caption sits level with its control, whatever height the theme gives either.
    pLayout->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (const TControleTela &c : pLinhas) {
        if (c.Pagina != pPagina)
            continue;
        QWidget *w = Criar(pDono, c);
        // A check box shows its own caption, so its label cell stays empty and the box lines up
        // with the other controls.
        if (c.Tipo == tctCheck) {
            pLayout->addRow(QString(), w);
        } else {
            auto *lRotulo = new TLabel(pDono);
            // The label's name derives from the control's: a row "Edt_Nome" gets "Lbl_Edt_Nome".
            lRotulo->SetName(QStringLiteral("Lbl_") + QString::fromUtf8(c.Nome));
            lRotulo->SetCaption(QString::fromUtf8(c.Caption));
            lRotulo->SetLayout(tlCenter);
            lRotulo->setBuddy(w);
            pLayout->addRow(lRotulo, w);
        }
        // An empty Campo leaves the control unbound; its first character is read here, so Campo
        // must not be null.
        if (pFonte && *c.Campo)
            TPZ_Interface::SetField(pFonte, {QString::fromUtf8(c.Campo)}, dynamic_cast<TComponent *>(w));
    }
}

void TConstrutorTela::Colunas(TDBGrid *pGrade, std::span<const TColunaTela> pColunas, TDataSource *pFonte)
{
    // Collected in column order and bound in one call, once every column exists.
    QStringList lCampos;
    for (const TColunaTela &c : pColunas) {
        pGrade->AddColumn(QString::fromUtf8(c.Campo), QString::fromUtf8(c.Titulo), c.Largura);
        lCampos << QString::fromUtf8(c.Campo);
    }
    TPZ_Interface::SetField(pFonte, lCampos, pGrade);
}

void TConstrutorTela::Habilitar(TComponent *pDono, std::span<const TControleTela> pLinhas, TPaginaTela pPagina,
                                bool pHabilitar)
{
    // Captions are left alone, and a row whose control isn't found under pDono is skipped
    // silently.
    for (const TControleTela &c : pLinhas)
        if (c.Pagina == pPagina && c.Tipo != tctRotulo)
            if (auto *w = dynamic_cast<QWidget *>(pDono->FindComponent(QString::fromUtf8(c.Nome))))
                w->setEnabled(pHabilitar);
}

QWidget *TConstrutorTela::PrimeiroEditavel(TComponent *pDono, std::span<const TControleTela> pLinhas,
                                           TPaginaTela pPagina)
{
    // Goes by the order of the rows. A control inside a disabled parent also counts as disabled,
    // so enable the page before asking.
    for (const TControleTela &c : pLinhas)
        if (c.Pagina == pPagina && c.Tipo != tctRotulo)
            if (auto *w = dynamic_cast<QWidget *>(pDono->FindComponent(QString::fromUtf8(c.Nome))); w && w->isEnabled())
                return w;
    return nullptr;
}
