/*
 * Shows the products of one invoice in a grid where the NCM is the column to fill, by typing or by
 * an F5 search. Validar drives it: it loads the rows, opens the form only if there are some, and
 * frees it. Saving first settles products listed more than once, then sends the products, and last
 * gives each invoice item the NCM of its own row.
 */
#include "produto/forms/TfCad_ProdutoValidacao.h"

#include <QHash>
#include <vector>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "produto/TCad_ProdutoValidacao.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Cod. Int.", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 360, .SomenteLeitura = true},
    {.Campo = "LKP_CF", .Titulo = "NCM", .Largura = 120},
};

constexpr TControleTela kControles[] = {
    {.Nome = "DBGrid_Produtos", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas},
    {.Nome = "Btn_Gravar", .Caption = "Gravar ", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar ", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_Escape},
};

// Position of LKP_CF in kColunas, counted from 0 after ID and DESCRICAO; a column added before it
// must raise this number, or Preparar starts in the wrong cell.
constexpr int kColunaNCM = 2;
constexpr TColor kCeuAzul = 0xF0CAA6;  // Delphi's clSkyBlue, blue-green-red

}  // namespace

TfCad_ProdutoValidacao::TfCad_ProdutoValidacao(TComponent *AOwner)
    : TModal(AOwner), FCad_Produtos(TBase::Create<TCad_ProdutoValidacao>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fCad_ProdutoValidacao"));
    SetCaption(QStringLiteral("Validação dos Itens ( Por Favor Preencha a Class. Fiscal / NCM)"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    FConstrutor->LinhasSobreBotoes(this, QStringLiteral("Pn_Grade"), true);
    FConstrutor->Fonte(QString(), FCad_Produtos);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    DBGrid_Produtos = qobject_cast<TDBGrid *>(FConstrutor->Controle(QStringLiteral("DBGrid_Produtos")));
    Btn_Gravar = qobject_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Gravar")));
    Btn_Cancelar = qobject_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Cancelar")));
    Btn_Gravar->setEnabled(true);
    Btn_Cancelar->setEnabled(true);
    Btn_Gravar->OnClick = [this](QObject *) { Gravar(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Cancelar(); };
    // The read-only columns in sky blue, the NCM column white.
    DBGrid_Produtos->SetDefaultDrawing(false);
    // Takes the place of the grid's own drawing, so it must end in DefaultDrawColumnCell or the
    // cells stay empty. The brush is set before that call, and selected cells are left out so that
    // the selection keeps its own colour.
    DBGrid_Produtos->OnDrawColumnCell = [this](QObject *, const QRect &r, int c, TColumn &k, TGridDrawState e) {
        if (!(e & gdSelected) && k.FieldName != QLatin1String("LKP_CF"))
            DBGrid_Produtos->Canvas().Brush.Color = kCeuAzul;
        DBGrid_Produtos->DefaultDrawColumnCell(r, c, k, e);
    };
    DBGrid_Produtos->setMinimumSize(600, 220);
    DBGrid_Produtos->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_F5 && !(Shift & (Qt::ControlModifier | Qt::AltModifier))) {
            Key = 0;
            PesquisarNCM();
        }
    };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
    };
    resize(680, 360);
}

TfCad_ProdutoValidacao::~TfCad_ProdutoValidacao()
{
    delete FConstrutor;
}

int TfCad_ProdutoValidacao::Carregar(qint32 pIDNotaFiscal)
{
    FCad_Produtos->LoadFromDB({Variant(pIDNotaFiscal)});
    return FCad_Produtos->DtSet()->RecordCount();
}

void TfCad_ProdutoValidacao::Preparar()
{
    DBGrid_Produtos->setFocus();
    FCad_Produtos->DtSet()->First();
    DBGrid_Produtos->setCurrentIndex(DBGrid_Produtos->model()->index(0, kColunaNCM));
    // The grid puts each row in edit as its NCM is typed.
}

void TfCad_ProdutoValidacao::showEvent(QShowEvent *AEvent)
{
    // The base runs first, so the focus and the cell chosen by Preparar are set last.
    TModal::showEvent(AEvent);
    Preparar();
}

void TfCad_ProdutoValidacao::Gravar()
{
    TAbsDtSet *d = FCad_Produtos->DtSet();
    // Posts the row still being edited, so the scan below sees its NCM.
    FCad_Produtos->Gravar();
    // Each item takes the NCM of its own row; a product listed twice takes its
    // later row's, so the earlier rows give up their change before the save (two
    // writes of one product would meet as a conflict).
    struct TLinha {
        int RecNo;
        qint32 Produto;
        qint32 Ncm;
    };
    // The NCM keys are copied out before rows are cleared, since the items need them after the
    // save. Say rows 1 and 3 are product 50 with keys 7 and 9, and row 2 is product 60 with 8:
    // lUltima holds 3 for product 50, row 1 is cleared, and the three items still get 7, 8 and 9.
    std::vector<TLinha> lLinhas;
    QHash<qint32, int> lUltima;
    for (d->First(); !d->Eof(); d->Next()) {
        const qint32 lProduto = FCad_Produtos->Campo(QStringLiteral("ID"))->AsInteger();
        lLinhas.push_back({d->RecNo(), lProduto, FCad_Produtos->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->AsInteger()});
        // Inserting an existing key replaces its value, so the last row of a product wins.
        lUltima.insert(lProduto, d->RecNo());
    }
    for (const TLinha &l : lLinhas)
        if (lUltima.value(l.Produto) != l.RecNo) {
            d->SetRecNo(l.RecNo);
            FCad_Produtos->Editar();
            FCad_Produtos->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->Clear();
            FCad_Produtos->Gravar();
        }
    FCad_Produtos->SendToDB();
    for (const TLinha &l : lLinhas) {
        // SetNCMNotaFiscalItem is given no row, hence the move to it first; the record numbers
        // taken in the scan must still hold after SendToDB.
        d->SetRecNo(l.RecNo);
        FCad_Produtos->SetNCMNotaFiscalItem(l.Ncm);
    }
    SetModalResult(mrOk);
}

void TfCad_ProdutoValidacao::PesquisarNCM()
{
    // The column is recognised by its field and not by its position, and F5 in another column does
    // nothing.
    const int c = DBGrid_Produtos->ColunaDaSecao(DBGrid_Produtos->currentIndex().column());
    if (c < 0 || DBGrid_Produtos->Columns(c).FieldName != QLatin1String("LKP_CF"))
        return;
    TAbsDtSet *d = FCad_Produtos->DtSet();
    // Rows come only from the invoice: with none there is nothing to classify.
    if (d->IsEmpty())
        return;
    const qint32 lClassificacao = TPZ_Consulta::ClassificacaoFiscal();
    // Zero or less counts as nothing chosen, and the row keeps its NCM.
    if (lClassificacao <= 0)
        return;
    if (d->State() != dsEdit)
        FCad_Produtos->Editar();
    // The key brings its code into the NCM column through the product's lookup.
    FCad_Produtos->Campo(QStringLiteral("FK_CLASSIFICACAO_FISCAL"))->SetAsInteger(lClassificacao);
}

void TfCad_ProdutoValidacao::Cancelar()
{
    FCad_Produtos->Cancelar();
    SetModalResult(mrCancel);
}

// The form has no owner, so it is deleted by hand on both paths, the normal one and the rethrow.
// An invoice without rows opens nothing.
void TCad_ProdutoValidar::Validar(qint32 pIDNotaFiscal)
{
    auto *f = TComponent::Create<TfCad_ProdutoValidacao>(nullptr);
    try {
        if (f->Carregar(pIDNotaFiscal) > 0)
            f->ShowModal();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
}
