#include "produto/forms/TfCns_ProdutoNroSeries.h"

#include <QAbstractItemView>
#include <QVBoxLayout>

#include "DBGrids.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TPZ_Interface.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Cód. Prod", .Largura = 80},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 300},
    {.Campo = "NRO_ID", .Titulo = "ID Nro Série", .Largura = 90},
    {.Campo = "NRO_SERIE", .Titulo = "Nro Série", .Largura = 160},
};

constexpr TControleTela kControles[] = {
    {.Nome = "DBGrid_NroSeries", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunas, .SomenteLeitura = true},
};

}  // namespace

TfCns_ProdutoNroSeries::TfCns_ProdutoNroSeries(TComponent *AOwner)
    : TModal(AOwner),
      FCns_NroSeries(TBase::Create<TCns_ProdutoNroSeries>(this)),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(QStringLiteral("fCns_ProdutoNroSeries"));
    SetCaption(QStringLiteral("Consulta de Número de Série [ESC Para Sair]"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    // Opened on no product, so the grid binds to the query's fields.
    FCns_NroSeries->FProdutoID = -1;
    FCns_NroSeries->Abrir();
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true, true);
    FConstrutor->Fonte(QString(), FCns_NroSeries->DataSource());
    FConstrutor->Montar();
    DBGrid_NroSeries = dynamic_cast<TDBGrid *>(FConstrutor->Controle(QStringLiteral("DBGrid_NroSeries")));
    QObject::connect(DBGrid_NroSeries, &QAbstractItemView::doubleClicked, this, [this] { Close(); });
    OnShow = [this](QObject *) {
        FCns_NroSeries->Fechar();
        FCns_NroSeries->FProdutoID = FProdutoID;
        FCns_NroSeries->FGradeID = FGradeID;
        FCns_NroSeries->Abrir();
        DBGrid_NroSeries->setFocus();
    };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(700, 420);
}

TfCns_ProdutoNroSeries::~TfCns_ProdutoNroSeries()
{
    delete FConstrutor;
}

QString TfCns_ProdutoNroSeries::Execute(qint32 pProdutoID)
{
    auto *f = TComponent::Create<TfCns_ProdutoNroSeries>(nullptr);
    QString r;
    try {
        f->FProdutoID = pProdutoID;
        f->ShowModal();
        auto *d = f->FCns_NroSeries->DtSet();
        if (d->Active() && !d->IsEmpty())
            r = d->FieldByName(QStringLiteral("NRO_SERIE"))->AsString();
    } catch (...) {
        delete f;
        throw;
    }
    delete f;
    return r;
}
