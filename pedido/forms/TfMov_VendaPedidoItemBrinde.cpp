/*
 * Shows a modal list of products in which only the quantity can be typed, and lets the operator
 * continue once the quantities together stay within a limit. Execute builds the window, blocks new
 * rows and runs it. The constructor binds a grid to the caller's dataset, or to an empty list of
 * its own, and hooks the buttons and keys. The grid and the total work on the same rows, so what
 * is typed stays in the dataset after the window closes.
 */
#include "pedido/forms/TfMov_VendaPedidoItemBrinde.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"

namespace {

// Only QUANTIDADE lacks SomenteLeitura, which leaves it as the one column open to typing.
constexpr TColunaTela kColunas[] = {
    {.Campo = "CODIGO_BARRA", .Titulo = "Codigo de Barras", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "PRODUTO", .Titulo = "Descrição", .Largura = 300, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 100},
};

// Each Pagina must match a name the constructor registers through Conteiner, and the lookups by
// Nome there depend on these spellings too.
constexpr TControleTela kControles[] = {
    {.Nome = "DBGrd_Selecao", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista", .Colunas = kColunas},
    {.Nome = "RzLabel1", .Caption = "Limite de Brindes: ", .Tipo = TTipoControle::Rotulo, .Pagina = "RzPanel2"},
    {.Nome = "Lbl_Brindes", .Tipo = TTipoControle::Rotulo, .Tamanho = 12, .Pagina = "RzPanel2", .MesmaLinha = true},
    {.Nome = "Btn_Continuar", .Caption = "Continuar", .Tipo = TTipoControle::Botao, .Pagina = "RzPanel2",
     .MesmaLinha = true},
};

std::unique_ptr<TAbsMemDataSet> ListaVazia()
{
    auto l = std::make_unique<TAbsMemDataSet>();
    l->FieldDefs().Add(S("CODIGO_BARRA"), ftString, 60, false);
    l->FieldDefs().Add(S("PRODUTO"), ftString, 120, false);
    l->FieldDefs().Add(S("QUANTIDADE"), ftFloat, 0, false);
    l->FieldDefs().Add(S("FK_PRODUTO"), ftInteger, 0, false);
    l->CreateDataSet();
    return l;
}

}  // namespace

TfMov_VendaPedidoItemBrinde::TfMov_VendaPedidoItemBrinde(TComponent *AOwner, TAbsMemDataSet *pDtSet,
                                                         TDataSource *pDtSrc, double pLimite)
    : TModal(AOwner), FListaPropria(pDtSet ? nullptr : ListaVazia()), FDtSet(pDtSet ? pDtSet : FListaPropria.get()),
      FLimite(pLimite), FConstrutor(new TConstrutorTela(this, kControles))
{
    // A source passed in must point to the same dataset as pDtSet, because the grid reads through
    // the source while the total is summed from FDtSet.
    if (!pDtSrc) {
        FFontePropria = std::make_unique<TDataSource>();
        FFontePropria->SetDataSet(FDtSet);
    }
    FDtSrc = pDtSrc ? pDtSrc : FFontePropria.get();
    SetName(S("fMov_VendaPedidoItemBrinde"));
    SetCaption(S("Brindes"));
    SetKeyPreview(true);
    setMinimumSize(572, 342);
    // The operator types quantities only: the list takes no new rows.
    FDtSet->BeforeInsert = [this](TDataSet *) {
        if (BlockNewRecords)
            throw EAbort(QString());
    };
    auto *lLayout = new QVBoxLayout(this);
    auto *lLista = new TPanel(this);
    lLista->SetName(S("Pn_Lista"));
    lLista->SetBevelOuter(bvNone);
    auto *lColuna = new QVBoxLayout(lLista);
    lColuna->setContentsMargins(0, 0, 0, 0);
    auto *lRodape = new TPanel(this);
    lRodape->SetName(S("RzPanel2"));
    lRodape->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lRodape);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(lLista, 1);
    lLayout->addWidget(lRodape);
    FConstrutor->Conteiner(S("Pn_Lista"), lLista, lColuna, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(S("RzPanel2"), lRodape, lLinha, 0, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FDtSrc);
    FConstrutor->Montar();
    // Inserting the stretch before the last item pushes that item to the right edge; with three
    // items it lands at index 2.
    lLinha->insertStretch(lLinha->count() - 1, 1);
    TPZ_Interface::FinalizarLotesDataSource();
    FDtSet->First();
    // The limit is shown in Brazilian format, so 1234.5 reads 1.234,50.
    if (auto *l = qobject_cast<QLabel *>(Controle(S("Lbl_Brindes"))))
        l->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(FLimite, 'f', 2));
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Continuar"))))
        b->OnClick = [this](QObject *) { Btn_ContinuarClick(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            // Closing keeps the quantities typed; the promotion checks the total again.
            if (FDtSet->State() == dsEdit || FDtSet->State() == dsInsert)
                FDtSet->Cancel();
            Key = 0;
            Close();
            return;
        }
        // The screen builder gets the key before the general handler; Key = 0 marks it as
        // consumed.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

// The hook captures this window and a caller's dataset can outlive it, so it is removed here. A
// list owned by the window still exists at this point, since members are destroyed after this
// body.
TfMov_VendaPedidoItemBrinde::~TfMov_VendaPedidoItemBrinde()
{
    FDtSet->BeforeInsert = nullptr;
    delete FConstrutor;
}

QWidget *TfMov_VendaPedidoItemBrinde::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfMov_VendaPedidoItemBrinde::Btn_ContinuarClick()
{
    // The row still being edited must be posted first, or its new quantity would be missing from
    // the total. It stays posted even if the limit check then fails.
    if (FDtSet->State() == dsEdit)
        FDtSet->Post();
    double lSoma = 0;
    FDtSet->DisableControls();
    try {
        FDtSet->Last();
        for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
            lSoma += FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat();
    } catch (...) {
        // Controls are enabled again on failure too, otherwise the grid would stay frozen.
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->EnableControls();
    // The margin absorbs floating-point residue: 0.1 + 0.2 sums slightly above 0.3 yet passes a
    // limit of 0.3. With a limit of 3, quantities 2 and 1.5 throw, and the modal result is never
    // set.
    if (lSoma > FLimite + 1e-9)
        throw TExceptionValidacao(S("Quantidade total excede o limite!"));
    SetModalResult(mrOk);
}

void T_VendaPedidoItemBrinde::Execute(TAbsMemDataSet *pDtSet, TDataSource *pDtSrc, double pLimite)
{
    std::unique_ptr<TfMov_VendaPedidoItemBrinde> f(
        TComponent::Create<TfMov_VendaPedidoItemBrinde>(nullptr, pDtSet, pDtSrc, pLimite));
    // Set after construction and before the window is shown, so the BeforeInsert hook refuses new
    // rows while the operator works.
    f->BlockNewRecords = true;
    f->ShowModal();
}
