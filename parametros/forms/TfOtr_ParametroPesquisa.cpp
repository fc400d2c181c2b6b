/*
 * Runs a keyboard-driven search dialog over a list of parameters. The constructor copies the list
 * and builds an empty in-memory dataset bound to a grid; the first showing loads the entries whose
 * page group matches. Keys pressed on the grid are intercepted: they edit the search text, which
 * the dataset's filter reads for each row, or they end the dialog. Enter stores the current row's
 * control for the caller to fetch after closing, while Escape clears it.
 */
#include "parametros/forms/TfOtr_ParametroPesquisa.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "TField.h"
#include "TPZ_Interface.h"
#include "TParamPesq.h"
#include "enums/TAbaTipo.h"

TfOtr_ParametroPesquisa::TfOtr_ParametroPesquisa(TComponent *AOwner, const ArrayRecord &pArrayRecord,
                                                 TAbaTipo pAbaTipo, bool pExibeCaminho, bool pExibeHelp)
    : TForm(AOwner), FDtSet(nullptr), FDtSrc(nullptr), FRecParametros(pArrayRecord), FAbaTipo(pAbaTipo),
      FExibeCaminho(pExibeCaminho), FExibeHelp(pExibeHelp)
{
    SetName(QStringLiteral("fOtr_ParametroPesquisa"));
    SetCaption(QStringLiteral("Pesquisa de Parâmetros - [ESC] para sair"));
    SetPosition(poMainFormCenter);
    SetBorderStyle(bsSingle);
    // With no close button or system menu, the dialog is meant to end through the Enter and Escape
    // branches of eventFilter, which set the modal result.
    setWindowFlags((windowFlags() | Qt::WindowMinMaxButtonsHint) & ~Qt::WindowCloseButtonHint &
                   ~Qt::WindowSystemMenuHint);
    auto *l = new QVBoxLayout(this);
    Ed_Search = new TEdit(this, this);
    Ed_Search->SetName(QStringLiteral("Ed_Search"));
    // The operator types on the grid; the edit only shows the text.
    Ed_Search->setEnabled(false);
    Grid = new TDBGrid(this, this);
    Grid->SetName(QStringLiteral("Grid"));
    Grid->SetReadOnly(true);
    Grid->SetOptions((Grid->Options() | dgRowSelect | dgAlwaysShowSelection) & ~dgEditing);
    l->addWidget(Ed_Search);
    l->addWidget(Grid, 1);

    FDtSet.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    FDtSet.FieldDefs().Add(QStringLiteral("CAPTION"), ftString, 100);
    FDtSet.FieldDefs().Add(QStringLiteral("CAMINHO"), ftString, 100);
    FDtSet.FieldDefs().Add(QStringLiteral("HELP"), ftString, 200);
    FDtSet.CreateDataSet();
    // The operator's text is plain text: no character of it is a pattern.
    FDtSet.OnFilterRecord = [this](TDataSet *d, bool &Accept) {
        const QString t = Ed_Search->text().toUpper();
        Accept = t.isEmpty() || d->FieldByName(QStringLiteral("CAPTION"))->AsString().toUpper().contains(t)
                 || d->FieldByName(QStringLiteral("HELP"))->AsString().toUpper().contains(t);
    };
    // The filter can be on before any row exists because an empty search text accepts every row.
    FDtSet.SetFiltered(true);
    FDtSrc.SetDataSet(&FDtSet);
    for (auto [lCampo, lTitulo, lLargura] : {std::tuple{"CAPTION", "Parâmetro", 290}, std::tuple{"CAMINHO", "Caminho", 320},
                                              std::tuple{"HELP", "Help", 630}}) {
        TColumn &c = Grid->AddColumn(QLatin1String(lCampo), QString::fromUtf8(lTitulo), lLargura);
        c.Title.Alignment = taCenter;
    }
    Grid->Columns(1).Visible = FExibeCaminho;
    Grid->Columns(2).Visible = FExibeHelp;
    Grid->SetDataSource(&FDtSrc);
    Grid->ColunasAlteradas();
    Grid->installEventFilter(this);
    TPZ_Interface::SetupInterface(Grid);
    // Caption alone needs 290, so 330 leaves 40 to spare; with the path it is 290 + 320 + 40 =
    // 650. Whenever the help column shows, the width is 1035, whether or not the path shows too.
    const int lLargura = !FExibeCaminho && !FExibeHelp ? 330 : !FExibeHelp ? 650 : 1035;
    resize(lLargura, 600);
}

int TfOtr_ParametroPesquisa::Linhas() const
{
    return FDtSet.RecordCount();
}

void TfOtr_ParametroPesquisa::DoShow()
{
    TForm::DoShow();
    // Rows are loaded once. The text test tells a list not yet loaded from one that the search has
    // narrowed to nothing.
    if (FDtSet.RecordCount() == 0 && Ed_Search->text().isEmpty()) {
        for (int i = 0; i < FRecParametros.size(); ++i) {
            const TParamPesq &p = FRecParametros.at(i);
            if (p.AbaTipo != FAbaTipo)
                continue;
            FDtSet.Append();
            // ID is the position in FRecParametros, not the grid row: if only entries 4 and 7
            // match the group, the rows carry 4 and 7. Escolher relies on this to get back to the
            // entry.
            FDtSet.FieldByName(QStringLiteral("ID"))->SetAsInteger(i);
            // The columns keep their widths: a longer help is shown and searched only in part.
            FDtSet.FieldByName(QStringLiteral("CAPTION"))->SetAsString(p.LabelCaption.left(100));
            FDtSet.FieldByName(QStringLiteral("CAMINHO"))->SetAsString(p.Caminho.left(100));
            FDtSet.FieldByName(QStringLiteral("HELP"))->SetAsString(p.SpeedButtonText.left(200));
            FDtSet.Post();
        }
        FDtSet.First();
    }
    // The typing is caught by the event filter on the grid, so the grid must hold the focus.
    Grid->setFocus();
}

void TfOtr_ParametroPesquisa::Filtrar()
{
    FDtSet.Resync();
    // Going to the first match lets Enter take it without moving the cursor.
    FDtSet.First();
}

void TfOtr_ParametroPesquisa::Escolher()
{
    // With no match, Enter does nothing and the dialog stays open.
    if (FDtSet.IsEmpty() || FDtSet.FieldByName(QStringLiteral("CAPTION"))->AsString().isEmpty())
        return;
    const int i = FDtSet.FieldByName(QStringLiteral("ID"))->AsInteger();
    if (i >= 0 && i < FRecParametros.size())
        FComponent = FRecParametros.at(i).Component;
    SetModalResult(mrOk);
    Close();
}

bool TfOtr_ParametroPesquisa::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pObjeto != Grid || pEvento->type() != QEvent::KeyPress)
        return TForm::eventFilter(pObjeto, pEvento);
    auto *k = static_cast<QKeyEvent *>(pEvento);
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Escolher();
        return true;
    case Qt::Key_Escape:
        FComponent = nullptr;
        SetModalResult(mrCancel);
        Close();
        return true;
    case Qt::Key_Backspace:
        // Chops 0 characters from an empty text and 1 otherwise.
        Ed_Search->setText(Ed_Search->text().chopped(Ed_Search->text().isEmpty() ? 0 : 1));
        Filtrar();
        return true;
    case Qt::Key_Delete:
        Ed_Search->clear();
        Filtrar();
        return true;
    default:
        break;
    }
    const QString t = k->text();
    // Takes one printable character with a code from 32 to 255, so "ã" (227) is added but "€"
    // (8364) is not. Arrow keys carry no text and Control combinations are excluded, so both go on
    // to the default handling.
    if (t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).unicode() <= 255 && !(k->modifiers() & Qt::ControlModifier)) {
        Ed_Search->setText(Ed_Search->text() + t);
        Filtrar();
        return true;
    }
    return TForm::eventFilter(pObjeto, pEvento);
}
