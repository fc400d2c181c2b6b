/*
 * Runs a stored report in the background and shows it in a preview window. SetReportForm drives
 * the order: the window is created and hosted with its waiting display, the layout is loaded into
 * Report, the parameters are assigned, and Executar starts the run. The end of the run comes back
 * through AoConcluir or AoFalhar, which replace the waiting display with the pages or with a
 * message.
 */
#include "relatorio/forms/ifRel_VisualizadorDinamicoBackground.h"

#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "login/uT_PesquisaIni.h"
#include "SysUtils.h"
#include "relatorio/forms/TRelVisor.h"
#include "relatorio/forms/uTRel_JanelasRelatorio.h"
#include "relatorio/uTTrd_GerarRelatorio.h"
#include "uT_TipoComumException.h"

TfRel_VisualizadorDinamicoBackground::TfRel_VisualizadorDinamicoBackground(TComponent *AOwner)
    : TfRel_Visualizador(AOwner, false)
{
    setObjectName(QStringLiteral("fRel_VisualizadorDinamicoBackground"));
    resize(978, 712);
}

// FTaskQuery belongs to the base class, whose members are destroyed after those of this class, so
// without the reset the run would outlive the report it reads.
TfRel_VisualizadorDinamicoBackground::~TfRel_VisualizadorDinamicoBackground()
{
    // The run reads Report: it ends first.
    FTaskQuery.reset();
}

// Throws when no layout is found for the ID. A name stored in the layout wins; the catalogue
// description is used only when the layout has none.
void TfRel_VisualizadorDinamicoBackground::CarregarLayout(qint32 pID)
{
    QString lDescricao;
    QByteArray lLayout;
    if (!TRelatorioDinamicoController::LerLayout(TBaseDadosPadrao::BD(), nullptr, pID, lDescricao, lLayout))
        throw TExceptionValidacao(QStringLiteral("Relatorio não encontrado"));
    Report.LoadFromBytes(lLayout);
    if (Report.Nome().isEmpty())
        Report.SetNome(lDescricao);
}

void TfRel_VisualizadorDinamicoBackground::Executar()
{
    // Writes come before the report reads, in a transaction of their own on the worker's
    // connection, which the report then reads through.
    TVisualizacao v;
    v.SegundoPlano = true;
    v.Conexoes.insert(QString(), TBaseDadosPadrao::BD()->UltimaConexao());
    v.Antes = OnBeforeExecute;
    IniciarSegundoPlano(Report, v);
}

// With no stored position the panel goes near the right edge, 30 pixels in. While the panel does
// not exist its width is taken as 244: a viewer 978 wide gives 978 - 244 - 30 = 704.
int TfRel_VisualizadorDinamicoBackground::GetPesquisaLeft() const
{
    const QString s = TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Left"), QString());
    if (s.trimmed().isEmpty())
        return ppViewer->width() - (FPanelSearch ? FPanelSearch->width() : 244) - 30;
    return StrToInt(s.trimmed());
}

int TfRel_VisualizadorDinamicoBackground::GetPesquisaTop() const
{
    const QString s = TOtr_Consulta::GetIniStr(QStringLiteral("Localizar"), QStringLiteral("Top"), QString());
    return s.trimmed().isEmpty() ? 2 : StrToInt(s.trimmed());
}

QString TfRel_VisualizadorDinamicoBackground::TextoVazio() const
{
    return QStringLiteral("O relatório não retornou nenhuma informação com os filtros selecionados.");
}

// An empty run never reaches the base class: it is flagged in FReportEmpty and the window shows
// the message in place of pages.
void TfRel_VisualizadorDinamicoBackground::AoConcluir(bool pVazio)
{
    if (pVazio) {
        FReportEmpty = true;
        MostrarMensagem(TextoVazio(), QStringLiteral("Concluído em Segundo Plano"));
        return;
    }
    TfRel_Visualizador::AoConcluir(false);
}

// Covers failures during the run; those before it starts are shown by the catch in SetReportForm
// with the same texts.
void TfRel_VisualizadorDinamicoBackground::AoFalhar(const QString &pErro)
{
    MostrarMensagem(QStringLiteral("Erro ao abrir relatório :") + pErro, QStringLiteral("Concluído em Segundo Plano"));
}

void TfRel_VisualizadorDinamicoBackground::AlertarConclusao()
{
    AlertarSeDemorou(QStringLiteral("Relatório Concluído"),
                     QStringLiteral("Relatorio ") + Caption() + QStringLiteral(" gerado com sucesso!"));
}

void TfRel_VisualizadorDinamicoBackground::Ocupado(bool pOcupado)
{
    // Closing is refused while a print or an export runs and allowed again when it ends.
    FCanClose = !pOcupado;
    TfRel_Visualizador::Ocupado(pOcupado);
}

// The window is owned by the Application, so the caller must not delete the returned pointer.
TfRel_VisualizadorDinamicoBackground *TRel_VisualizadorDinamicoBackground::SetReportForm(
    qint32 pRelatorioItemID, const QStringList &pParamsName, const std::vector<Variant> &pParams,
    const QString &pFormCaption, const TOnBeforeExecute &pOnBeforeExecute, const QString &pImpressora)
{
    auto *w = TComponent::Create<TfRel_VisualizadorDinamicoBackground>(&Application());
    w->SetRelatorioNome(pFormCaption, TRel_Visualisador::CaptionNumerada(QStringLiteral("Relatório: ") + pFormCaption,
                                                                        TJanelasRelatorio::CaptionsAbertas()));
    w->OnBeforeExecute = pOnBeforeExecute;
    w->FImpressora = TRel_Visualisador::ImpressoraEscolhida(pImpressora);
    w->MostrarAguarde();
    // Hosted before the layout is loaded, so that a failure while loading already has a window to
    // appear in.
    TJanelasRelatorio::Hospedar(w, &TfRel_VisualizadorDinamicoBackground::staticMetaObject);
    try {
        w->CarregarLayout(pRelatorioItemID);
        // Without values the layout's own parameters stay untouched; names are used only when
        // given along with values.
        if (!pParams.empty()) {
            if (pParamsName.isEmpty())
                w->Report.Parametros().Atribuir(pParams);
            else
                w->Report.Parametros().Atribuir(pParamsName, pParams);
        }
        w->Executar();
    } catch (const Exception &E) {
        // The window says why and may be closed; the caller shows the error.
        w->MostrarMensagem(QStringLiteral("Erro ao abrir relatório :") + E.Message(),
                           QStringLiteral("Concluído em Segundo Plano"));
        // The window stays open with the message, and the caller gets the exception instead of a
        // pointer.
        throw;
    }
    return w;
}

QStringList TRel_VisualizadorDinamicoBackground::GetParams(qint32 pRelatorioItemID)
{
    return TRel_VisualizadorDinamico::GetParams(pRelatorioItemID);
}
