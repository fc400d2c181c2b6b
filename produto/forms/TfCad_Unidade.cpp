#include "produto/forms/TfCad_Unidade.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>

#include "Grids.h"
#include "TAbsDtSet.h"
#include "TPZ_DataBase.h"
#include "bPZ_Mensagem.h"
#include "produto/TCad_Unidade.h"
#include "produto/TCns_Unidade.h"

namespace {

// Tag 1 keeps "Unidade" typed as well as picked: the theme makes other combo boxes pick-only.
constexpr TControleTela kControles[] = {
    // nome              caption                 campo                  tipo           tamanho caixa        tag página
    {"DBLbl_Id",         "Cód. Interno",         "ID",                  tctRotulo,     10,     ecNormal,    0,  pgPrincipal},
    {"DBEd_Descricao",   "Descrição",            "DESCRICAO",           tctEdit,       100,    ecUpperCase, 0,  pgPrincipal},
    {"DBCmbBox_Sigla",   "Unidade",              "SIGLA",               tctCombo,      6,      ecUpperCase, 1,  pgPrincipal},
    {"DBChkBox_Balanca", "Utiliza na balança",   "UTILIZA_BALANCA",     tctCheck,      0,      ecNormal,    0,  pgPrincipal},
    {"DBChkBox_CasaDecimal", "Utiliza Casa Decimal", "UTILIZA_CASADECIMAL", tctCheck,  0,      ecNormal,    0,  pgPrincipal},
    {"Grd_UnidSimilar",  "Unidades Similares",   "",                    tctGradeTexto, 20,     ecNormal,    0,  pgPrincipal},
};

constexpr TColunaTela kColunas[] = {
    {"ID", "Código", 70},
    {"DESCRICAO", "Descrição", 300},
    {"SIGLA", "Sigla", 80},
    {"UTILIZA_CASADECIMAL", "Utiliza Casa Decimal", 140},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        QStringLiteral("Cadastro de Unidade"), QStringLiteral("fCad_Unidade"), QStringLiteral("Grd_Grade"), true,
        QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QLatin1String("a Unidade")), kControles,
        kColunas};
    return d;
}

// "," and ":" never reach a similar unit: the list is read back by its separators.
class TEditorSemelhante : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *pPai, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(pPai);
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,:]*")), e));
        return e;
    }
};

// Ctrl+Delete removes the current row; Insert, or Down on the last row, adds one
// when the last is not blank.
class TTeclasSemelhantes : public QObject {
public:
    explicit TTeclasSemelhantes(TStringGrid *pGrade) : QObject(pGrade), FGrade(pGrade) {}
    bool eventFilter(QObject *, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::KeyPress || !(FGrade->Options() & goEditing))
            return false;
        const auto *k = static_cast<QKeyEvent *>(AEvento);
        if (k->text() == QLatin1String(",") || k->text() == QLatin1String(":"))
            return true;
        const int lUltima = FGrade->RowCount() - 1;
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier)) {
            if (FGrade->Row() >= 0)
                FGrade->removeRow(FGrade->Row());
            return true;
        }
        if (k->key() == Qt::Key_Insert || (k->key() == Qt::Key_Down && FGrade->Row() == lUltima)) {
            if (lUltima < 0 || !FGrade->Cells(0, lUltima).trimmed().isEmpty()) {
                FGrade->SetRowCount(lUltima + 2);
                FGrade->SetCells(0, lUltima + 1, QString());
                FGrade->setCurrentCell(lUltima + 1, 0);
            }
            return true;
        }
        return false;
    }

private:
    TStringGrid *FGrade;
};

}  // namespace

TfCad_Unidade::TfCad_Unidade(TComponent *AOwner) : TfCad_CadastroPadrao(AOwner, Descricao())
{
    FCadastro = TBase::Create<TCad_Unidade>(this);
    FConsulta = TBase::Create<TCns_Unidade>(this);
    Vincular(FCadastro, FConsulta);
    Grd_UnidSimilar = dynamic_cast<TStringGrid *>(FindComponent(QStringLiteral("Grd_UnidSimilar")));
    Grd_UnidSimilar->setItemDelegate(new TEditorSemelhante(Grd_UnidSimilar));
    Grd_UnidSimilar->installEventFilter(new TTeclasSemelhantes(Grd_UnidSimilar));
    auto *lSigla = dynamic_cast<QComboBox *>(FindComponent(QStringLiteral("DBCmbBox_Sigla")));
    // Filling the list must not reach the field: a text change of the box would start an insertion.
    lSigla->blockSignals(true);
    lSigla->addItems(TPZ_DataBase::GetTListRegsInSQL(QStringLiteral("SYS_PRODUTO_UNIDADE"), QStringLiteral("SIGLA"),
                                                     QStringLiteral("trim(SIGLA) <> ''"), FCadastro->Transaction()));
    lSigla->setCurrentIndex(-1);
    lSigla->blockSignals(false);
    // A picked abbreviation moves on, as Enter would, once the list has closed. The box also
    // reports a text matched on leaving it; the focus is elsewhere then and stays there.
    QObject::connect(lSigla, &QComboBox::activated, this, [lSigla] {
        QTimer::singleShot(0, lSigla, [lSigla] {
            if (!lSigla->hasFocus())
                return;
            for (QWidget *w = lSigla->nextInFocusChain(); w && w != lSigla; w = w->nextInFocusChain())
                if (!lSigla->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible()) {
                    w->setFocus(Qt::TabFocusReason);
                    return;
                }
        });
    });
    MostrarSemelhantes();
}

void TfCad_Unidade::FiltrarPorId(qint32 pID)
{
    FConsulta->FId = pID;
}

void TfCad_Unidade::FiltrarPorTexto(const QString &pTexto)
{
    FConsulta->FFiltroPadrao = pTexto;
}

QString TfCad_Unidade::MensagemEmEdicao() const
{
    return QStringLiteral("Não é possivel abrir esta unidade,\rpois já existe um cadastro de unidade sendo incluido ou editado");
}

void TfCad_Unidade::MostrarSemelhantes()
{
    const QStringList lLinhas = FCadastro->LoadEnumerado();
    Grd_UnidSimilar->SetRowCount(int(lLinhas.size()));
    for (int i = 0; i < lLinhas.size(); ++i)
        Grd_UnidSimilar->SetCells(0, i, lLinhas.at(i));
    // As in any string grid, a cell is always current: typing starts editing it.
    Grd_UnidSimilar->setCurrentCell(0, 0);
}

void TfCad_Unidade::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadrao::CarregarRegistro(pID);
    MostrarSemelhantes();
}

void TfCad_Unidade::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    if (!Grd_UnidSimilar)
        return;  // still being built
    MostrarSemelhantes();
    Grd_UnidSimilar->SetOptions(pEdicao ? Grd_UnidSimilar->Options() | goEditing : Grd_UnidSimilar->Options() & ~goEditing);
}

void TfCad_Unidade::AntesDeGravar()
{
    Grd_UnidSimilar->setCurrentCell(-1, -1);  // an open cell editor commits its text
    QStringList lLinhas;
    for (int i = 0; i < Grd_UnidSimilar->RowCount(); ++i)
        if (i == 0 || !Grd_UnidSimilar->Cells(0, i).trimmed().isEmpty())
            lLinhas << Grd_UnidSimilar->Cells(0, i);
    FCadastro->GravaEnumerado(lLinhas);
}

void TfCad_Unidade::DepoisDeGravar()
{
    const qint32 lId = FCadastro->DtSet()->FieldByName(QStringLiteral("ID"))->AsInteger();
    FConsulta->Fechar();
    FConsulta->FId = lId;
    FConsulta->Abrir();
}
