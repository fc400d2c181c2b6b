/*
 * Shows an invoice's products with their inventory balance in a read-only grid over an in-memory
 * table. Executar lends the form the two invoice objects, has MontarLista fill the table and then
 * shows it modally. MontarLista without arguments gathers product ids and descriptions from the
 * item rows and hands them, with the company and issue date, to the other overload, which appends
 * the balances found. The table, its source and the containers must be ready before the
 * constructor calls Montar.
 */
#include "compras/forms/TfOtr_InventarioOnline.h"

#include <QVBoxLayout>

#include "Auxiliares.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "compras/TCns_InventarioSaldo.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "uT_TipoComumException.h"

namespace {

// Campo has to match a field the constructor defines in FLista, so a new column needs an entry in
// both places.
constexpr TColunaTela kColunas[] = {
    {.Campo = "FK_PRODUTO", .Titulo = "Código", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "PRODUTO", .Titulo = "Produto", .Largura = 400, .SomenteLeitura = true},
    {.Campo = "SALDO", .Titulo = "Saldo", .Largura = 70, .SomenteLeitura = true},
};

constexpr TControleTela kControles[] = {
    {.Nome = "DBGrd_Inventario", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "Btn_Fechar", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

}  // namespace

TfOtr_InventarioOnline::TfOtr_InventarioOnline(TComponent *AOwner)
    : TModal(AOwner), FLista(std::make_unique<TAbsMemDataSet>()), FFonte(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fOtr_InventarioOnline"));
    SetCaption(S("Inventário Online - Pressione ESC para sair."));
    SetKeyPreview(true);
    setMinimumSize(640, 360);
    FLista->FieldDefs().Add(S("FK_PRODUTO"), ftInteger, 0, false);
    FLista->FieldDefs().Add(S("PRODUTO"), ftString, 80, false);
    FLista->FieldDefs().Add(S("SALDO"), ftFloat, 0, false);
    FLista->CreateDataSet();
    FFonte->SetDataSet(FLista.get());
    auto *lLayout = new QVBoxLayout(this);
    auto *lPainel = new TPanel(this);
    lPainel->SetName(S("Pn_Lista"));
    lPainel->SetBevelOuter(bvNone);
    auto *lColuna = new QVBoxLayout(lPainel);
    lColuna->setContentsMargins(0, 0, 0, 0);
    auto *lRodape = new TPanel(this);
    lRodape->SetName(S("Pn_Botoes"));
    lRodape->SetBevelOuter(bvNone);
    auto *lLinha = new QHBoxLayout(lRodape);
    lLinha->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(lPainel, 1);
    lLayout->addWidget(lRodape);
    // These names must equal the Pagina values in kControles, and both containers and the source
    // are registered before Montar builds the controls.
    FConstrutor->Conteiner(S("Pn_Lista"), lPainel, lColuna, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Conteiner(S("Pn_Botoes"), lRodape, lLinha, 0, TPapelConteiner::Consulta);
    FConstrutor->Fonte(QString(), FFonte.get());
    FConstrutor->Montar();
    // Index 0 puts the stretch ahead of the button, which pushes it to the right edge.
    lLinha->insertStretch(0, 1);
    TPZ_Interface::FinalizarLotesDataSource();
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Fechar"))))
        b->OnClick = [this](QObject *) { Close(); };
    // Escape is zeroed and handled here, so TPZ_Interface::KeyDown receives the other keys but not
    // this one.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
}

TfOtr_InventarioOnline::~TfOtr_InventarioOnline()
{
    // Deleted in the body, so it goes before the unique_ptr members, whose source and dataset it
    // was given.
    delete FConstrutor;
}

QWidget *TfOtr_InventarioOnline::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Clears the list first, so it can be called again. The callback appends a row per balance
// reported, and the text returned names the misses; a blank one means there were none. When it
// throws, rows already appended stay in the list.
void TfOtr_InventarioOnline::MontarLista(qint32 pEmpresa, TDateTime pData,
                                         const QList<QPair<qint32, QString>> &pProdutos)
{
    FLista->EmptyDataSet();
    const QString lFaltas = LerSaldosInventario(pEmpresa, pData, pProdutos, [this](qint32 pProduto, const QString &pDescricao, double pSaldo) {
        FLista->AppendRecord({Variant(pProduto), Variant(pDescricao), Variant(pSaldo)});
    });
    if (!lFaltas.trimmed().isEmpty())
        throw TExceptionValidacao(lFaltas);
    FLista->First();
}

void TfOtr_InventarioOnline::MontarLista()
{
    if (!NotaFiscal || !NotaFiscalItem)
        throw TExceptionErroInterno(S("Nota fiscal não informada para o Inventário Online!"));
    QList<QPair<qint32, QString>> lProdutos;
    TDataSet *d = NotaFiscalItem->DtSet();
    // Keeps controls bound to the items from following the cursor during the walk, which ends on
    // the first row.
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next())
        lProdutos << qMakePair(NotaFiscalItem->Campo(S("FK_PRODUTO"))->AsInteger(),
                               NotaFiscalItem->Campo(S("LKP_PRODUTO"))->AsString());
    d->First();
    d->EnableControls();
    MontarLista(NotaFiscal->Campo(S("FK_EMPRESA"))->AsInteger(), NotaFiscal->Campo(S("DATA_EMISSAO"))->AsDateTime(),
                lProdutos);
}

void TfOtr_InventarioOnline::showEvent(QShowEvent *e)
{
    TModal::showEvent(e);
    if (QWidget *b = Controle(S("Btn_Fechar")))
        b->setFocus();
}

void TfOtr_InventarioOnline::Executar(TMov_NotaFiscal *pNota, TMov_NotaFiscalItem *pItens)
{
    // Created without an owner, so the unique_ptr alone frees the form, also when MontarLista
    // throws before ShowModal.
    std::unique_ptr<TfOtr_InventarioOnline> f(TComponent::Create<TfOtr_InventarioOnline>(nullptr));
    f->NotaFiscal = pNota;
    f->NotaFiscalItem = pItens;
    f->MontarLista();
    f->ShowModal();
}
