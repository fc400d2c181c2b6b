/*
 * Loads report layouts from the library's resources, binds them to one query and passes them to
 * the viewer for a preview or a file. A derived module gives the pipeline name, fills the query
 * through PrepararSQL, adjusts labels on the layout and then calls Visualizar or Arquivo, which
 * pass the module itself along. Layout caches by name, so a label set earlier is still there when
 * the same layout is handed over.
 */
#include "relatoriosgerenciais/mDMRel_Padrao.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_String.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

// Static libraries register their resources by hand, outside any namespace.
static void InicializarRelatoriosGerenciais()
{
    Q_INIT_RESOURCE(relatoriosgerenciais);
}

TDMRel_Padrao::TDMRel_Padrao(TComponent *AOwner, const QString &pPipeline, TAbsDataBase *pBase)
    : TComponent(AOwner),
      FPipeline(pPipeline),
      FTransaction(std::make_unique<TAbsTransaction>(pBase ? pBase : TBaseDadosPadrao::BD())),
      FQuery(std::make_unique<TAbsQuery>(FTransaction.get()))
{
    InicializarRelatoriosGerenciais();
}

TDMRel_Padrao::~TDMRel_Padrao()
{
    // Layouts go first because their pipelines point at the query, and the query goes before the
    // transaction it was built on. The commits wait until both are gone.
    FLayouts.clear();
    FQuery.reset();
    try {
        while (FTransaction->InTransaction())
            FTransaction->Commit();
    } catch (...) {
        // The report only read; a commit that fails leaves nothing to keep.
    }
}

TRelatorio &TDMRel_Padrao::Layout(const QString &pNome)
{
    auto &r = FLayouts[pNome];
    if (!r) {
        r = std::make_unique<TRelatorio>();
        CarregarLayout(*r, pNome);
        // The pipeline name ties the layout file to the module: without it nothing in the layout
        // would read the module's query, so a mismatch raises here.
        TRelPipeline *p = r->PipelinePorNome(FPipeline);
        if (!p)
            throw TExceptionErroInterno(QStringLiteral("O layout %1 não tem o pipeline %2.").arg(pNome, FPipeline));
        p->SetQuery(FQuery.get());
    }
    return *r;
}

void TDMRel_Padrao::CarregarLayout(TRelatorio &pRelatorio, const QString &pNome)
{
    // Static, so it can run before a module exists; it registers the resources itself.
    InicializarRelatoriosGerenciais();
    pRelatorio.LoadFromFile(QStringLiteral(":/relatoriosgerenciais/relatorios/") + pNome + QStringLiteral(".zrl"));
}

QString TDMRel_Padrao::Rotulo(const QString &pLayout, const QString &pNome)
{
    auto *i = dynamic_cast<TRelItemDados *>(Layout(pLayout).ItemPorNome(pNome));
    return i ? i->Texto() : QString();
}

void TDMRel_Padrao::SetRotulo(const QString &pLayout, const QString &pNome, const QString &pTexto)
{
    if (auto *i = dynamic_cast<TRelItemDados *>(Layout(pLayout).ItemPorNome(pNome)))
        i->SetTexto(pTexto);
}

void TDMRel_Padrao::SetVisivel(const QString &pLayout, const QString &pNome, bool pVisivel)
{
    if (TRelItem *i = Layout(pLayout).ItemPorNome(pNome))
        i->SetVisivel(pVisivel);
}

QString TDMRel_Padrao::Procurar(qint32 pId, const QString &pTabela, const QString &pCampo, const QString &pCondicao)
{
    return TPZ_String::VariantToStr(
        FTransaction->AbsDataBase()->GetLookup(pId, QStringLiteral("ID"), pTabela, pCampo, pCondicao), QString());
}

void TDMRel_Padrao::PrepararSQL(const QString &pSQL)
{
    if (!FTransaction->InTransaction())
        FTransaction->StartTransaction();
    // A query opened by an earlier run is closed before its text changes.
    FQuery->Close();
    FQuery->SQL().Clear();
    FQuery->SQL().SetText(pSQL);
}

void TDMRel_Padrao::Visualizar(TRelatorio &pLayout, const QString &pCaption)
{
    TRel_Visualisador::SetReportForm(pLayout, this, pCaption);
}

QString TDMRel_Padrao::Arquivo(TRelatorio &pLayout, const QString &pCaption, const QString &pPasta,
                               TExportarRel pFormato)
{
    return TRel_Visualisador::SetReportFile(this, pLayout, pCaption, pPasta, pFormato);
}
