/*
 * Prints a picture of a screen with a caption and company name, to the viewer or to a PDF. The
 * constructor loads the layout once and feeds it a one-record dataset in memory; each print then
 * passes through Preparar, which replaces the caption, picture and company before the report is
 * handed on.
 */
#include "relatoriosgerenciais/mDMRel_ImpressaoTela.h"

#include <QFile>
#include <QImage>

#include "TAbsMemDataSet.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "TField.h"
#include "relatorio/uTRel_Visualisador.h"
#include "relatoriosgerenciais/mDMRel_Padrao.h"
#include "reports/TRelItem.h"
#include "reports/TRelPipeline.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

TDMRel_ImpressaoTela::TDMRel_ImpressaoTela(TComponent *AOwner)
    : TComponent(AOwner), FDtSet(std::make_unique<TAbsMemDataSet>()), FRelatorio(std::make_unique<TRelatorio>())
{
    // The record carries no data for the page; it gives the pipeline one row to run over.
    FDtSet->FieldDefs().Add(QStringLiteral("Registro"), ftInteger, 0, false);
    FDtSet->CreateDataSet();
    FDtSet->Append();
    FDtSet->FieldByName(QStringLiteral("Registro"))->SetAsInteger(0);
    FDtSet->Post();
    TDMRel_Padrao::CarregarLayout(*FRelatorio, QStringLiteral("ppRep_Aba"));
    FRelatorio->PipelinePorNome(QStringLiteral("ppDBPipeline"))->SetDataSet(FDtSet.get());
    // The text is read from FEmpresa when the label asks for it, so the handler is attached once
    // and follows later changes.
    if (auto *t = dynamic_cast<TRelTexto *>(FRelatorio->ItemPorNome(QStringLiteral("ppLbl_Empresa"))))
        t->OnGetText = [this](TRelTexto *, QString &Text) { Text = FEmpresa; };
}

TDMRel_ImpressaoTela::~TDMRel_ImpressaoTela() = default;

// Returns an empty name when there is no configuration, no DadosGerais or a company id of 0.
QString TDMRel_ImpressaoTela::EmpresaAtual()
{
    const qint32 lEmpresa = DadosGerais ? DadosGerais->EmpresaID() : 0;
    return GSysCfg() && lEmpresa != 0 ? GSysCfg()->Empresa(lEmpresa)->Fantasia : QString();
}

void TDMRel_ImpressaoTela::Preparar(const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    QFile f(pImagem);
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(QStringLiteral("Não foi possível abrir a imagem %1: %2").arg(pImagem, f.errorString()));
    // The image is decoded only to check it; the report receives the file's own bytes. Both checks
    // throw before the report is changed, so a bad file leaves the previous content in place.
    const QByteArray lDados = f.readAll();
    if (QImage::fromData(lDados).isNull())
        throw TExceptionValidacao(QStringLiteral("O arquivo %1 não é uma imagem reconhecida.").arg(pImagem));
    if (auto *c = dynamic_cast<TRelItemDados *>(FRelatorio->ItemPorNome(QStringLiteral("ppLbl_Caption"))))
        c->SetTexto(pCaption);
    if (auto *i = dynamic_cast<TRelImagem *>(FRelatorio->ItemPorNome(QStringLiteral("ppImg_Aba"))))
        i->SetDados(lDados);
    FEmpresa = pEmpresa;
}

void TDMRel_ImpressaoTela::ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem)
{
    Preparar(pCaption, pEmpresa, pImagem);
    TRel_Visualisador::SetReportForm(*FRelatorio, this, QStringLiteral("Tela :") + pCaption);
}

QString TDMRel_ImpressaoTela::ImprimirAbaArquivo(const QString &pCaption, const QString &pEmpresa,
                                                 const QString &pImagem, const QString &pPasta)
{
    Preparar(pCaption, pEmpresa, pImagem);
    return TRel_Visualisador::SetReportFile(this, *FRelatorio, QStringLiteral("Tela :") + pCaption, pPasta, ExpRel_Pdf);
}
