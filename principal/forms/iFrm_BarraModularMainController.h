#pragma once
#include <QPointer>
#include <QToolButton>

#include "ComCtrls.h"
#include "Menus.h"
#include "StdCtrls.h"

class TOtr_MainControllerGenerica;

// The module bar of the classic main window: the tab strip of open screens (or
// their list with a close button), the search box, the links, favourites,
// backup, help and support buttons. Tabs belong to screens, not to captions:
// two screens with one caption keep two tabs.
class Tfrm_BarraModularMainController : public TFrame {
    Q_OBJECT
public:
    Tfrm_BarraModularMainController(TComponent *AOwner, TOtr_MainControllerGenerica *pControlador,
                                    QWidget *AParent = nullptr);

    void AddLista(TForm *pTela);
    void RemoveLista(TForm *pTela);
    void SetActive(TForm *pTela);
    void ShowActive(TForm *pTela);
    // The caption a screen's tab shows, kept in step when the screen renames itself.
    void AtualizarCaption(TForm *pTela);
    TTabControl *SetTabCtrlz() const { return TbCtrl_Forms; }
    int IndiceDe(TForm *pTela) const;

    TTabControl *TbCtrl_Forms = nullptr;
    TPanel *pnTitulo = nullptr;
    QToolButton *JvArwBtn_Link = nullptr;
    QToolButton *JvArwBtn_Modulos = nullptr;
    QToolButton *JvArwBtn_Util = nullptr;
    QToolButton *JvArwBtn_Logout = nullptr;
    QToolButton *JvArrBtn_MaisAcessados = nullptr;
    QToolButton *JvArwBtn_CorSistema = nullptr;
    QToolButton *JvArrowButton1 = nullptr;
    QToolButton *JvArwBtn_MeuSistema = nullptr;
    QToolButton *JvArrowBtn_AcessoRemoto = nullptr;
    QToolButton *JvArwBtn_Ajuda = nullptr;
    QToolButton *JvArwBtn_ReplicacaoStatus = nullptr;
    QToolButton *JvArwBtn_GerarAssinatura = nullptr;
    TSpeedButton *Btn_FaturaVencida = nullptr;
    TSpeedButton *Btn_FaturaAberta = nullptr;
    QToolButton *JvArwBtn_MinhaAgenda = nullptr;
    QToolButton *JvArwBtn_Suporte = nullptr;
    QToolButton *JvArwBtn_Alerta = nullptr;
    TLabel *Lbl_MessageCount = nullptr;
    TComboBox *CmbBox_Forms = nullptr;
    TButton *Btn_Fechar = nullptr;
    TEdit *Ed_Pesquisa = nullptr;
    TPopupMenu *PopMen_Link = nullptr;
    TPopupMenu *PopMen_Back = nullptr;
    TPopupMenu *PopMen_Chines = nullptr;
    TPopupMenu *PopMn_MaisAcessados = nullptr;
    TPopupMenu *PopMen_OutrasSolucoes = nullptr;
    TMenuItem *Produto1 = nullptr;

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;

private:
    QToolButton *Botao(const char *pNome, const QString &pTexto, const QString &pDica, TPopupMenu *pMenu = nullptr);
    void TbCtrl_FormsChange();
    void TbCtrl_FormsMouseDown(int pIndice);
    void JvArwBtn_MeuSistemaClick();
    void JvArwBtn_CorSistemaClick();
    void ShowAgenda();
    bool FListaModelo = false;
    bool FAtualizando = false;
    TOtr_MainControllerGenerica *FControlador;
};
