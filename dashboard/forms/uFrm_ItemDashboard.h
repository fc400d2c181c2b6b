#pragma once
#include <QColor>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include "StdCtrls.h"
#include "dashboard/uT_DashboardItemDados.h"

class QLabel;
class QVBoxLayout;
class TProgressAnel;

// The card of a tile on an ordinary desktop screen, loaded by
// TOtr_DashboardItemController: the highlight stripe, the title with its reload
// button, the tile's content, the time of the data and an activity ring. It has no
// info button and no error line: a failed load says so at once in a dialog. A
// disabled card hides its content behind the first picture of Img_SemPermissao.
class TFrm_ItemDashboard : public TFrame, public TDashboardItemDados {
    Q_OBJECT
public:
    explicit TFrm_ItemDashboard(TComponent *AOwner, QWidget *AParent = nullptr);

    bool Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) override;
    void onLoadError(const QString &pError) override;
    void SetHabilitado(bool pValue) override;
    void FimCarga() override;
    void SetDataAtualizacao(TDateTime pData) override;
    TTamanhoMonitor TamanhoMonitorAtual() const { return FTamanhoMonitor; }
    QLabel *ImagemDesabilitado() const { return FImagemDesabilitado; }

    QWidget *Pnl_Fundo = nullptr;
    QWidget *AdvPnl_Principal = nullptr;
    QWidget *AdvPnl_Destaque = nullptr;
    QWidget *Pnl_Geral = nullptr;
    QWidget *Pnl_Titulo = nullptr;
    TLabel *Lbl_Titulo = nullptr;
    TSpeedButton *Btn_Recarregar = nullptr;
    QWidget *Pnl_Conteudo = nullptr;
    TLabel *Lbl_Atualizado = nullptr;
    TProgressAnel *Progress = nullptr;
    // The pictures a disabled card may show; the first one is used.
    QList<QPixmap> Img_SemPermissao;

protected:
    // The set-up of a tile: title, kind and highlight colour (invalid: the theme's card colour).
    void ConfigurarItem(const QString &pTitulo, TDashboardItem pTipo, QColor pCorDestaque = {});
    virtual void FrameResize();
    void resizeEvent(QResizeEvent *e) override;
    QVBoxLayout *LayoutConteudo() const { return FLayoutConteudo; }

    QColor FCorDestaque;
    TTamanhoMonitor FTamanhoMonitor = TTmMntr_Grande;

private:
    void PintarDestaque(bool pComCor);
    QVBoxLayout *FLayoutConteudo = nullptr;
    QLabel *FImagemDesabilitado = nullptr;
};
