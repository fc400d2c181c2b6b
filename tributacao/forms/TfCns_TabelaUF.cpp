/*
 * Builds three read-only dialogs that show one tax table each: a label with the table's name over
 * a grid of its rows by state. The shared base class sets the caption, keys and size, and the
 * derived constructors create the query, open it on key -1 and then call Vincular to build the
 * controls over it. To show a real table the caller passes its key to the setter, which stores it
 * in the query and opens it.
 */
#include "tributacao/forms/TfCns_TabelaUF.h"

#include <QVBoxLayout>

#include "TAbsDtSrc.h"

#include "TPZ_Interface.h"

namespace {

constexpr TColunaTela kColunasICMS[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 50},
    {.Campo = "ICMS_PERCENTUAL", .Titulo = "% ICMS", .Largura = 90},
    {.Campo = "ICMS_REDUCAO", .Titulo = "% Redução", .Largura = 90},
};
constexpr TControleTela kICMS[] = {
    {.Nome = "DBLbl_ICMS", .Campo = "DESCRICAO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBGrid_ICMS", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunasICMS, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasFCP[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 50},
    {.Campo = "FCP_PERCENTUAL", .Titulo = "% FCP", .Largura = 90},
};
constexpr TControleTela kFCP[] = {
    {.Nome = "DBLbl_FCP", .Campo = "DESCRICAO", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBGrid_FCP", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunasFCP, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasReducao[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 50},
    {.Campo = "REDUCAO", .Titulo = "% Redução", .Largura = 90},
};
// The name column is NOME here, while the ICMS and FCP labels above read DESCRICAO.
constexpr TControleTela kReducao[] = {
    {.Nome = "DBLbl_ReducaoICMSST", .Campo = "NOME", .Tipo = TTipoControle::Rotulo},
    {.Nome = "DBGrid_ICMS", .Tipo = TTipoControle::GradeDetalhe, .Colunas = kColunasReducao, .SomenteLeitura = true},
};

}  // namespace

TfCns_TabelaUF::TfCns_TabelaUF(TComponent *AOwner, const QString &pNome, const QString &pCaption) : TModal(AOwner)
{
    SetName(pNome);
    SetCaption(pCaption);
    SetKeyPreview(true);
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    resize(320, 520);
}

TfCns_TabelaUF::~TfCns_TabelaUF()
{
    // Still null if construction ended before Vincular ran, and deleting null does nothing.
    delete FConstrutor;
}

// The query is open (on no table) when the rows are built: they bind to its fields.
void TfCns_TabelaUF::Vincular(std::span<const TControleTela> pLinhas, TBasePesquisaCursor *pConsulta)
{
    // Call it once per dialog: a second call would lose the first builder without freeing it, and
    // Qt does not accept a second layout on a widget that already has one.
    FConstrutor = new TConstrutorTela(this, pLinhas);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Pn_Principal"), this, lLayout, 0, TPapelConteiner::Consulta, true, true);
    FConstrutor->Fonte(QString(), pConsulta->DataSource());
    FConstrutor->Montar();
}

TfCns_ICMS::TfCns_ICMS(TComponent *AOwner)
    : TfCns_TabelaUF(AOwner, QStringLiteral("fCns_ICMS"), QStringLiteral("Consulta de ICMS")),
      FCns_ICMS_UF(TBase::Create<TCns_ICMS_UF>(this))
{
    // Must precede Vincular, which needs an open query; -1 opens it on no table, so the fields
    // exist without rows.
    SetICMS_ID(-1);
    Vincular(kICMS, FCns_ICMS_UF);
}

void TfCns_ICMS::SetICMS_ID(int Value)
{
    // The key is stored first, so that the query opens with it in place.
    FCns_ICMS_UF->FICMS_ID = Value;
    FCns_ICMS_UF->Abrir();
}

TfCns_FCP::TfCns_FCP(TComponent *AOwner)
    : TfCns_TabelaUF(AOwner, QStringLiteral("fCns_FCP"), QStringLiteral("Consulta de FCP")),
      FCns_FCP_UF(TBase::Create<TCns_FCP_UF>(this))
{
    SetFCP_ID(-1);
    Vincular(kFCP, FCns_FCP_UF);
}

void TfCns_FCP::SetFCP_ID(int Value)
{
    FCns_FCP_UF->FFCP_ID = Value;
    FCns_FCP_UF->Abrir();
}

TfCns_ReducaoICMSST::TfCns_ReducaoICMSST(TComponent *AOwner)
    : TfCns_TabelaUF(AOwner, QStringLiteral("fCns_ReducaoICMSST"), QStringLiteral("Consulta de Redução ST")),
      FCns_ReducaoICMSSTUF(TBase::Create<TCns_ReducaoICMSSTUF>(this))
{
    SetICMS_ID(-1);
    Vincular(kReducao, FCns_ReducaoICMSSTUF);
}

void TfCns_ReducaoICMSST::SetICMS_ID(int Value)
{
    // Despite the method's name, the value goes in as the key of an ST-reduction table, not of an
    // ICMS table.
    FCns_ReducaoICMSSTUF->FFK_ICMS_RED_ST = Value;
    FCns_ReducaoICMSSTUF->Abrir();
}
