/*
 * Runs a modal dialog that edits a list of benefit codes in one grid. The constructor builds the
 * controls from the tables below and hooks the grid's painting, clicks and keys; the handlers
 * change rows through the entity's own methods, such as Editar, Gravar and Excluir. FEditando
 * decides whether clicks and keys may change anything, and SetEditando keeps the grid's read-only
 * switch in step with it. Btn_Fechar and Escape both leave through PodeFechar, which posts the
 * pending row and checks the list before the modal result is set.
 */
#include "produto/forms/TfCad_CodigoBeneficioSimples.h"

#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TPZ_Interface.h"
#include "produto/TCad_CodigoBeneficio.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

// The order matters: the paint handler reads PRINCIPAL from model column 2, and the key handler
// lets the operator type only in column 0. A column inserted before them shifts both.
constexpr TColunaTela kColunas[] = {
    {.Campo = "CBENEF", .Titulo = "Código", .Largura = 120},
    {.Campo = "TIPO", .Titulo = "Tipo", .Largura = 150, .SomenteLeitura = true},
    {.Campo = "PRINCIPAL", .Titulo = "Principal", .Largura = 80, .SomenteLeitura = true},
};

using T = TTipoControle;
constexpr TControleTela kLinhas[] = {
    // Tag 11: the interface set-up keeps the grid editable and leaves its read-only switch to the dialog.
    {.Nome = "Grd_Itens", .Tipo = T::GradeDetalhe, .Tag = 11, .Colunas = kColunas},
    {.Nome = "Shp_Principal", .Caption = "Principal", .Tipo = T::Rotulo},
    {.Nome = "Lbl_DicaAlterar", .Caption = "Pressione a tecla \"/\" para alterar o valor dos campos tipo e principal",
     .Tipo = T::Rotulo},
    {.Nome = "Lbl_DicaExcluir", .Caption = "Pressione \"Delete\" para excluir o registro", .Tipo = T::Rotulo},
    {.Nome = "Lbl_Aviso",
     .Caption = "Atenção: Ao preencher esse registro, o campo código de benefício do cadastro de  produto será ignorado.",
     .Tipo = T::Rotulo},
    {.Nome = "Btn_Fechar", .Caption = "Fechar", .Tipo = T::Botao},
};

// Reads the same as red-green-blue or as TColor's blue-green-red, since both outer bytes are C0.
// It must stay equal to the #C0DCC0 in the legend's style sheet.
constexpr TColor kCorPrincipal = TColor(0xC0DCC0);

bool EmEdicao(TDataSet *d)
{
    return d->State() == dsEdit || d->State() == dsInsert;
}

}  // namespace

TfCad_CodigoBeneficioSimples::TfCad_CodigoBeneficioSimples(TComponent *AOwner, TCad_CodigoBeneficio *pCadastro)
    : TModalEscurecer(AOwner), FCadastroCBeneficio(pCadastro), FConstrutor(std::make_unique<TConstrutorTela>(this, kLinhas))
{
    SetName(S("fCad_CodigoBeneficioSimples"));
    // Each entity is created on its parent, so a benefit-code entity needs a fiscal one and that
    // one a product; the dialog is the owner given to the product at the top.
    if (!FCadastroCBeneficio) {
        auto *lProduto = TBase::Create<TCad_Produto>(this);
        FCadastroCBeneficio = TBase::Create<TCad_CodigoBeneficio>(TBase::Create<TCad_ProdutoFiscal>(lProduto));
    }
    SetCaption(S("Código de Benefício - Simplificado"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(S("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true, true);
    FConstrutor->Fonte(QString(), FCadastroCBeneficio);
    FConstrutor->Montar();
    auto *lLegenda = static_cast<QLabel *>(FConstrutor->Controle(S("Shp_Principal")));
    lLegenda->setAutoFillBackground(true);
    lLegenda->setStyleSheet(S("background-color: #C0DCC0; padding: 2px 8px;"));
    lLegenda->setWordWrap(false);
    // One line each: the grid takes the height the dialog gives.
    for (const char *c : {"Lbl_DicaAlterar", "Lbl_DicaExcluir", "Lbl_Aviso"})
        static_cast<QLabel *>(FConstrutor->Controle(S(c)))->setWordWrap(false);

    TDBGrid *g = Grd_Itens();
    g->setMinimumHeight(150);
    // The main codes in the legend's colour; the selected cell in bold.
    g->SetDefaultDrawing(false);
    g->OnDrawColumnCell = [g](QObject *, const QRect &Rect, int DataCol, TColumn &Column, TGridDrawState State) {
        // RecNoDesenho counts from 1 and model rows from 0, so record 3 is model row 2; a record
        // number of 0 gives -1 and is not painted as main.
        const int lLinha = g->RecNoDesenho() - 1;
        const bool lPrincipal =
            lLinha >= 0 && g->model() && g->model()->index(lLinha, 2).data().toString() == TCad_CodigoBeneficio::TextosPrincipal().at(1);
        if (lPrincipal)
            g->Canvas().Brush.Color = kCorPrincipal;
        else if (!(State & gdSelected))
            g->Canvas().Brush.Color = g->Color();
        g->Canvas().Font.SetColor(clBlack);
        g->Canvas().Font.SetBold((State & gdSelected) != 0);
        g->DefaultDrawColumnCell(Rect, DataCol, Column, State);
    };
    QObject::connect(g, &QAbstractItemView::clicked, this, [this](const QModelIndex &) {
        if (FEditando)
            DispararEvento([this] { AlternarCelula(); });
    });
    g->OnKeyDown = [this, g](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (!FEditando)
            return;
        TAbsDtSet *d = FCadastroCBeneficio->DtSet();
        if (Key == Qt::Key_Slash) {
            Key = 0;
            AlternarCelula();
        } else if (Key == Qt::Key_Delete && !(Shift & Qt::ControlModifier)) {
            Key = 0;
            if (d->IsEmpty())
                throw TExceptionValidacao(S("Não há código de benefício para ser excluído!"));
            // A row still being inserted was not posted yet, so it is cancelled rather than
            // deleted.
            if (d->State() == dsInsert)
                FCadastroCBeneficio->Cancelar();
            else
                FCadastroCBeneficio->Excluir();
        } else if (Key != Qt::Key_Escape && Key != Qt::Key_Tab && g->currentIndex().column() > 0 &&
                   !(Shift & (Qt::ControlModifier | Qt::AltModifier)) && Key >= Qt::Key_Space && Key <= Qt::Key_ydiaeresis) {
            // The range tested is Latin-1, 0x20 to 0xFF; arrows, Enter and function keys have far
            // higher Qt codes and still reach the grid.
            Key = 0;  // "Tipo" and "Principal" take no typing
        }
    };
    if (auto *b = dynamic_cast<TButton *>(FConstrutor->Controle(S("Btn_Fechar"))))
        b->OnClick = [this](QObject *) {
            if (PodeFechar())
                SetModalResult(mrOk);
        };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Enter on the grid itself (not in a cell being typed): the next row, or a new one after the last.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && FEditando && QApplication::focusWidget() == Grd_Itens()) {
            Key = 0;
            TAbsDtSet *d = FCadastroCBeneficio->DtSet();
            // Posting comes first, so that RecNo and RecordCount already include a row just typed.
            // With 3 rows, Enter on row 3 starts a fourth and Enter on row 2 moves to row 3.
            if (EmEdicao(d))
                FCadastroCBeneficio->Gravar();
            if (d->IsEmpty() || d->RecNo() >= d->RecordCount())
                FCadastroCBeneficio->Incluir();
            else
                d->Next();
            return;
        }
        // Escape does not discard the row being typed: PodeFechar posts it, and the dialog closes
        // only when PodeFechar returns true.
        if (Key == Qt::Key_Escape) {
            Key = 0;
            if (PodeFechar())
                SetModalResult(mrOk);
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // A close request that did not pass through PodeFechar is refused while a row is still
    // unposted.
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !EmEdicao(FCadastroCBeneficio->DtSet()); };
    OnShow = [this](QObject *) {
        SetEditando(FEditando);
        Grd_Itens()->setFocus();
    };
    SetEditando(false);
    resize(780, 460);
}

TfCad_CodigoBeneficioSimples::~TfCad_CodigoBeneficioSimples() = default;

TDBGrid *TfCad_CodigoBeneficioSimples::Grd_Itens() const
{
    return static_cast<TDBGrid *>(FConstrutor->Controle(S("Grd_Itens")));
}

void TfCad_CodigoBeneficioSimples::SetEditando(bool pValue)
{
    FEditando = pValue;
    Grd_Itens()->SetReadOnly(!pValue);
}

void TfCad_CodigoBeneficioSimples::LoadDados(qint32 pId)
{
    FCadastroCBeneficio->LoadFromDB({Variant(pId)});
}

void TfCad_CodigoBeneficioSimples::AlternarCelula()
{
    TDBGrid *g = Grd_Itens();
    const int lColuna = g->ColunaDaSecao(g->currentIndex().column());
    TField *f = lColuna >= 0 ? g->CampoDaColuna(lColuna) : nullptr;
    TAbsDtSet *d = FCadastroCBeneficio->DtSet();
    if (!f || d->IsEmpty() && d->State() != dsInsert)
        return;
    const QString lNome = f->FieldName().toUpper();
    if (lNome != S("TIPO") && lNome != S("PRINCIPAL"))
        return;
    if (!EmEdicao(d))
        FCadastroCBeneficio->Editar();
    // Null counts as -1. TIPO goes from null to 0, then 1, 2 and back to 0; PRINCIPAL goes from
    // null or 0 to 1 and from 1 to 0. The row stays in edit until Enter or closing posts it.
    const int v = f->IsNull() ? -1 : f->AsInteger();
    if (lNome == S("PRINCIPAL"))
        f->SetAsInteger(v == 1 ? 0 : 1);
    else
        f->SetAsInteger(v == 0 ? 1 : v == 1 ? 2 : 0);
}

bool TfCad_CodigoBeneficioSimples::PodeFechar()
{
    return DispararEvento([this] {
        TAbsDtSet *d = FCadastroCBeneficio->DtSet();
        if (EmEdicao(d))
            FCadastroCBeneficio->Gravar();
        if (!FEditando || d->IsEmpty())
            return;
        // First puts the cursor on an existing row, whose FK_PRODUTO_FISCAL names the parent to
        // check. An empty list does not get here and skips the check.
        d->First();
        FCadastroCBeneficio->Validar(FCadastroCBeneficio->Campo(S("FK_PRODUTO_FISCAL"))->AsInteger());
    });
}
