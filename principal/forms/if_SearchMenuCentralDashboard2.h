#pragma once
#include "principal/forms/if_SearchMenuCentral.h"

class QPushButton;

// The dashboard variant: ten two-line rows on cards below the window's search
// box, and beside them, while text is typed, the online manual's search for the
// same text (opened in the desktop browser until the embedded one exists).
class TfOtr_SearchMenuCentralDashboard2 : public TfOtr_SearchMenuCentralBase {
    Q_OBJECT
public:
    explicit TfOtr_SearchMenuCentralDashboard2(TComponent *AOwner);

    // The address of the manual's search for pTexto on the manual's site.
    static QString UrlManual(const QString &pTexto);
    void AbrirManual();

    TPanel *Pnl_Conteudo = nullptr;
    TPanel *RzPanel1 = nullptr;
    TLabel *RzLabel1 = nullptr;
    QPushButton *Btn_Manual = nullptr;

protected:
    void DoShow() override;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;
    int Limite() const override { return 10; }
    int AlturaLinha() const override { return 54; }
    QWidget *CriarLinha(int i, QWidget *pPai) override;
    void PreencherLinha(int pLinha, int n, TMenuItem *pMenu) override;
    void MarcarLinha(int pLinha, bool pAtual) override;
    void AntesDeMostrar(bool pPesquisa) override;
    void DepoisDeAtualizar() override;

private:
    void Colorir(QWidget *pLinha, TColor pCor, bool pComOPainel);
    void MostrarManual(bool pMostrar);
    bool FOrdenado = false;
};
