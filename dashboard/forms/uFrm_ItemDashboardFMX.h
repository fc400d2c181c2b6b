#pragma once
#include <QColor>
#include <QWidget>

#include "StdCtrls.h"
#include "dashboard/uT_DashboardItemDados.h"

class QTimer;
class QVBoxLayout;

// The spinning ring a tile shows while it loads.
class TProgressAnel : public QWidget {
    Q_OBJECT
public:
    explicit TProgressAnel(QWidget *pParent = nullptr);
    void SetAtivo(bool pAtivo);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QTimer *FTimer = nullptr;
    int FAngulo = 0;
};

// The card of a dashboard tile: a highlight stripe, the title bar with its reload and
// info buttons, the tile's own content, the progress ring while it loads, and the
// bottom line with the time of the data and, in red, "Ocorreu um erro!". A tile
// builds its controls into Pnl_Conteudo and its data and drawing in the overrides
// of TDashboardItemDados.
class TFrm_ItemDashboardFMX : public TFrame, public TDashboardItemDados {
    Q_OBJECT
public:
    explicit TFrm_ItemDashboardFMX(TComponent *AOwner, QWidget *AParent = nullptr);

    bool Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadError(const QString &pError) override;
    void SetHabilitado(bool pValue) override;
    void MostrarConteudo() override;
    void SetDataAtualizacao(TDateTime pData) override;
    void FimCarga() override;
    TTamanhoMonitor TamanhoMonitorAtual() const { return FTamanhoMonitor; }

    QWidget *Pnl_Fundo = nullptr;
    QWidget *Pnl_Principal = nullptr;
    QWidget *Pnl_Destaque = nullptr;
    QWidget *Pnl_Geral = nullptr;
    QWidget *Pnl_Titulo = nullptr;
    TLabel *Lbl_Titulo = nullptr;
    TSpeedButton *Btn_Recarregar = nullptr;
    TSpeedButton *Btn_Info = nullptr;
    QWidget *Pnl_Conteudo = nullptr;
    QWidget *Grp_Progress = nullptr;
    TProgressAnel *Progress = nullptr;
    QWidget *Vw_Bottom = nullptr;
    TLabel *Lbl_Atualizado = nullptr;
    TLabel *Lbl_Erro = nullptr;

protected:
    // The tile's set-up, after its own construction: title, kind, info and highlight.
    void ConfigurarItem(const QString &pTitulo, TDashboardItem pTipo, const QString &pInfo, QColor pCorDestaque = {});
    virtual void FrameResize();
    void resizeEvent(QResizeEvent *e) override;
    QVBoxLayout *LayoutConteudo() const { return FLayoutConteudo; }

    QColor FCorDestaque;
    TTamanhoMonitor FTamanhoMonitor = TTmMntr_Grande;

private:
    void PintarDestaque(bool pComCor);
    QVBoxLayout *FLayoutConteudo = nullptr;
};
