#pragma once
#include "relatorio/forms/ifRel_Visualizador.h"
#include "relatorio/uTRel_VisualizadorDinamico.h"

// The window of a stored layout run in the background: the preview's toolbar
// and keys over the window's own report, with the runner's texts; a print or
// an export in progress refuses closing too.
class TfRel_VisualizadorDinamicoBackground : public TfRel_Visualizador {
    Q_OBJECT
public:
    explicit TfRel_VisualizadorDinamicoBackground(TComponent *AOwner);
    ~TfRel_VisualizadorDinamicoBackground() override;

    TRelatorio Report;
    TOnBeforeExecute OnBeforeExecute;

    // The layout stored under pID, read on the default database.
    void CarregarLayout(qint32 pID);
    // The caller's writes, then data and pages on a connection of the run's own.
    void Executar();

    int GetPesquisaLeft() const override;
    int GetPesquisaTop() const override;

protected:
    void AoConcluir(bool pVazio) override;
    void AoFalhar(const QString &pErro) override;
    QString TextoVazio() const override;
    QString SufixoStatus() const override { return QString(); }
    void Ocupado(bool pOcupado) override;
    void AlertarConclusao() override;
};

// The runner of stored layouts on screen: opens the window at once, then loads
// and generates in the background.
class TRel_VisualizadorDinamicoBackground {
public:
    TRel_VisualizadorDinamicoBackground() = delete;
    // A layout or a parameter that fails is shown in the window (which may then
    // close) and raised to the caller.
    static TfRel_VisualizadorDinamicoBackground *SetReportForm(qint32 pRelatorioItemID, const QStringList &pParamsName,
                                                              const std::vector<Variant> &pParams,
                                                              const QString &pFormCaption,
                                                              const TOnBeforeExecute &pOnBeforeExecute = {},
                                                              const QString &pImpressora = QString());
    static QStringList GetParams(qint32 pRelatorioItemID);
};
