/*
 * Lists the fields removed from a screen layout and hands the chosen one back through the Exibir
 * callback. SetListaComponentes keeps guarded widget pointers and fills an in-memory dataset with
 * one row for each, in the same order. The grid shows that dataset, and ExibirClick turns the
 * current row number back into a list position. That pairing is the rule to keep: rows and
 * pointers must be added, dropped and ordered together.
 */
#include "layoutcampos/forms/ifOtr_ManipulaLayoutRemovidos.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "DBGrids.h"
#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "cxControles.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// Campo must name a field defined for FLista in the constructor, as the grid columns are bound by
// that name.
constexpr TColunaTela kColunas[] = {
    {.Campo = "NOME", .Titulo = "Item", .Largura = 240},
    {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 90},
};
constexpr TControleTela kControles[] = {
    {.Nome = "Grd_Removidos", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Btn_Exibir", .Caption = "Exibir", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Fechar", .Caption = "Fechar", .Tipo = TTipoControle::Botao},
};

}  // namespace

TfOtr_ManipulaLayoutRemovidos::TfOtr_ManipulaLayoutRemovidos(TComponent *pOwner, QWidget *pParent)
    : TForm(pOwner, pParent)
{
    SetName(QStringLiteral("fOtr_ManipulaLayoutRemovidos"));
    SetCaption(QStringLiteral("Itens Removidos - [Esc] Para Sair"));
    SetBorderStyle(bsDialog);
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    // The fields are defined before CreateDataSet, which builds the dataset from them. TIPO needs
    // room only for the two words TipoDoItem returns.
    FLista.FieldDefs().Add(QStringLiteral("NOME"), ftString, 200);
    FLista.FieldDefs().Add(QStringLiteral("TIPO"), ftString, 10);
    FLista.CreateDataSet();
    FFonte.SetDataSet(&FLista);

    auto *lLayout = new QVBoxLayout(this);
    auto *lBotoes = new TPanel(this);
    lBotoes->SetName(QStringLiteral("Pnl_Bottom"));
    lBotoes->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lBotoes);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLinha->addStretch(1);
    FConstrutor = new TConstrutorTela(this, kControles);
    FConstrutor->Conteiner(QStringLiteral("Pnl_Geral"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(QStringLiteral("Pnl_Bottom"), lBotoes, lLinha, 1, TPapelConteiner::Comandos);
    lLayout->addWidget(lBotoes);
    // The source is registered under an empty name, which the grid's table entry also leaves
    // unset, and before Montar, which creates the grid.
    FConstrutor->Fonte(QString(), &FFonte);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    FGrade = dynamic_cast<TDBGrid *>(Controle(QStringLiteral("Grd_Removidos")));
    if (auto *b = dynamic_cast<TButton *>(Controle(QStringLiteral("Btn_Exibir"))))
        b->OnClick = [this](QObject *) { ExibirClick(); };
    if (auto *b = dynamic_cast<TButton *>(Controle(QStringLiteral("Btn_Fechar"))))
        b->OnClick = [this](QObject *) { Close(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
        } else if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && QApplication::focusWidget() == FGrade) {
            Key = 0;
            ExibirClick();
        }
    };
    resize(451, 417);
}

TfOtr_ManipulaLayoutRemovidos::~TfOtr_ManipulaLayoutRemovidos()
{
    delete FConstrutor;
}

QWidget *TfOtr_ManipulaLayoutRemovidos::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Finds a text the user can recognise. Labels and buttons give their caption; a plain label with a
// blank one falls back to the component name, so its row is not empty. Check boxes are left out of
// the button case and appear by name, like the input fields. pComponente must not be null.
QString TfOtr_ManipulaLayoutRemovidos::TextoDoItem(QWidget *pComponente)
{
    auto *c = dynamic_cast<TComponent *>(pComponente);
    const QString lNome = c ? c->Name() : pComponente->objectName();
    if (auto *l = dynamic_cast<TcxLabel *>(pComponente))
        return l->text();
    if (auto *l = qobject_cast<QLabel *>(pComponente))
        return l->text().trimmed().isEmpty() ? lNome : l->text();
    if (auto *b = qobject_cast<QAbstractButton *>(pComponente); b && !qobject_cast<QCheckBox *>(pComponente))
        return b->text();
    return lNome;
}

QString TfOtr_ManipulaLayoutRemovidos::TipoDoItem(QWidget *pComponente)
{
    // Only labels are "Texto"; everything else, buttons included, is "Campo".
    return qobject_cast<QLabel *>(pComponente) ? QStringLiteral("Texto") : QStringLiteral("Campo");
}

void TfOtr_ManipulaLayoutRemovidos::SetListaComponentes(const QList<QPointer<QWidget>> &pLista)
{
    // Widgets already destroyed are dropped before the rows are written. Skipping them in the
    // second loop alone would shift the rows against the pointers.
    FListaComponentes.clear();
    for (const QPointer<QWidget> &w : pLista)
        if (w)
            FListaComponentes << w;
    FLista.EmptyDataSet();
    for (const QPointer<QWidget> &w : std::as_const(FListaComponentes))
        FLista.AppendRecord({TextoDoItem(w), TipoDoItem(w)});
    // Puts the cursor on row 1, so "Exibir" has a current item at once.
    FLista.First();
}

void TfOtr_ManipulaLayoutRemovidos::ExibirClick()
{
    // RecNo counts from 1 and the list from 0: row 3 is element 2. An empty dataset, an unassigned
    // callback or a number outside the list ends the call quietly.
    const int i = FLista.RecNo() - 1;
    if (!Exibir || FLista.IsEmpty() || i < 0 || i >= FListaComponentes.size())
        return;
    // The widget may have been destroyed since the list was filled; the QPointer is then null and
    // the callback is not called.
    QPointer<QWidget> w = FListaComponentes.at(i);
    if (w)
        Exibir(w);
}

void TfOtr_ManipulaLayoutRemovidos::DoShow()
{
    TForm::DoShow();
    TPZ_Interface::SetupInterface(this);
    // The grid takes the focus on opening so that the arrows and Enter work without a click.
    if (FGrade)
        TPZ_Interface::SetFocus(FGrade);
}
