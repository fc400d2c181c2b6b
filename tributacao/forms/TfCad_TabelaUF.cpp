/*
 * Holds the part of the per-state screens that does not depend on their table types: the common
 * description, the key filter of a grid column, the flag switching and the emptying of a detail.
 * Clicks and Space both end in one shared lambda, which checks the edit state and the column
 * before calling the toggle it was given. The handlers live as long as the grid, so they keep
 * their own copies of what they need.
 */
#include "tributacao/forms/TfCad_TabelaUF.h"

#include <QChildEvent>
#include <QKeyEvent>

#include "TAplicacaoGuardada.h"
#include "TBaseSistema.h"

TDescricaoTela DescricaoTabelaUF(const QString &pCaption, const QString &pNomeForm,
                                 std::span<const TControleTela> pControles, std::span<const TColunaTela> pColunas)
{
    return TDescricaoTela{
        .Caption = pCaption,
        .NomeForm = pNomeForm,
        .NomeGrade = QStringLiteral("DBGrd_Grupo"),
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado?"),
        .Controles = pControles,
        .Colunas = pColunas,
    };
}

namespace {

// Drops the refused characters typed into a cell editor of the grid's column,
// and into the grid itself (a key that would open the editor with it).
class TFiltroColuna : public QObject {
public:
    // The grid is the parent and so frees the filter. Both the grid and its viewport are watched,
    // since keys go to the first and cell editors appear as children of the second.
    TFiltroColuna(TDBGrid *pGrade, const QString &pCampo, const QString &pRecusar)
        : QObject(pGrade), FGrade(pGrade), FCampo(pCampo), FRecusar(pRecusar)
    {
        pGrade->installEventFilter(this);
        pGrade->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override
    {
        if (pEvento->type() == QEvent::ChildAdded && pObjeto == FGrade->viewport()) {
            // Cell editors are created as needed, so each is hooked when it is added. It may not
            // be fully constructed yet, so only QObject functions are called on it.
            if (auto *lFilho = static_cast<QChildEvent *>(pEvento)->child(); lFilho && lFilho->isWidgetType())
                lFilho->installEventFilter(this);
            return false;
        }
        if (pEvento->type() != QEvent::KeyPress)
            return false;
        const QString lTexto = static_cast<QKeyEvent *>(pEvento)->text();
        // Returning true swallows the key. With pRecusar "eE", an "e" is dropped in this column
        // but "5" passes; keys without text, such as the arrows, have size 0 and pass too.
        return lTexto.size() == 1 && FRecusar.contains(lTexto) && NaColuna();
    }

private:
    bool NaColuna() const
    {
        // The view's section is translated to a grid column before the field is sought, so the
        // test follows the field and not a fixed position.
        TField *f = FGrade->CampoDaColuna(FGrade->ColunaDaSecao(FGrade->currentIndex().column()));
        return f && f->FieldName() == FCampo;
    }
    TDBGrid *FGrade;
    QString FCampo;
    QString FRecusar;
};

}  // namespace

namespace TabelaUFTela {

void RecusarNaColuna(TDBGrid *pGrade, const QString &pCampo, const QString &pRecusar)
{
    new TFiltroColuna(pGrade, pCampo, pRecusar);
}

void LigarFlags(TDBGrid *pGrade, const QStringList &pFlags, std::function<bool()> pEditando, TAlternar pAlternar)
{
    const auto lAlternar = [pGrade, pFlags, pEditando, pAlternar](const QModelIndex &pIndice) {
        // The edit state is asked at each event, not when the grid is wired. The result tells the
        // key handler whether the press was used.
        if (!pIndice.isValid() || !pEditando())
            return false;
        TField *f = pGrade->CampoDaColuna(pGrade->ColunaDaSecao(pIndice.column()));
        if (!f || !pFlags.contains(f->FieldName()))
            return false;
        TDataSet *ds = f->DataSet();
        if (ds->State() != dsEdit && ds->State() != dsInsert)
            ds->Edit();
        pAlternar(f);
        return true;
    };
    QObject::connect(pGrade, &QAbstractItemView::clicked, pGrade,
                     [lAlternar](const QModelIndex &i) { DispararEvento([&] { lAlternar(i); }); });
    // The operator who works by keys only changes a flag with Space.
    const TKeyEvent lAnterior = pGrade->OnKeyDown;
    // The earlier handler was copied before being replaced and still gets every key not used here.
    // A Space outside a flag column, or outside editing, therefore keeps its former effect.
    pGrade->OnKeyDown = [pGrade, lAlternar, lAnterior](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Space && Shift == Qt::NoModifier && lAlternar(pGrade->currentIndex())) {
            Key = 0;
            return;
        }
        if (lAnterior)
            lAnterior(Sender, Key, Shift);
    };
}

void AlternarSN(TField *pCampo)
{
    pCampo->SetAsString(pCampo->AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
}

void AlternarUmZero(TField *pCampo)
{
    if (pCampo->IsNull() || pCampo->AsInteger() == 0)
        pCampo->SetAsInteger(1);
    else if (pCampo->AsInteger() == 1)
        pCampo->SetAsInteger(0);
}

void ExcluirLinhas(TBaseSistema *pDetalhe)
{
    TAbsDtSet *d = pDetalhe->DtSet();
    // Taking the first row each time avoids stepping through a set that shrinks. The loop ends
    // only if Excluir removes the current row or throws; a closed set is left alone.
    while (d->Active() && !d->IsEmpty()) {
        d->First();
        pDetalhe->Excluir();
    }
}

}  // namespace TabelaUFTela
