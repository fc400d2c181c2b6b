#pragma once
#include <QList>
#include <QTimer>

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "principal/forms/uTOtr_GlobalSearchMenu.h"
#include "uT_TipoComumInterface.h"

class QScrollArea;
class QVBoxLayout;

// What both screen-search windows share: the box, the result rows built once
// and reused, a refresh 400 ms after the last key, the arrows, Enter and Esc,
// a click on a row, and closing when the program loses the operator.
class TfOtr_SearchMenuCentralBase : public TForm, public IGlobalSearch {
    Q_OBJECT
    Q_INTERFACES(IGlobalSearch)
public:
    explicit TfOtr_SearchMenuCentralBase(TComponent *AOwner);

    void AddListaSetEvento(QObject *pMenu, TCustomIniFile *pIniFile) override;
    void MostrarTelasMaisAcessadas() override;
    void MostrarTelasPesquisadas() override;
    void setEdPesquisaText(const QString &pTexto) override;
    QString getPesquisaText() override;

    // Runs the command of the row showing entry position pLinha of the list shown.
    virtual void Executar(int pLinha);
    void AtualizarPesquisa();
    // The rows showing now, and the one the arrows chose (-1: none).
    int LinhasVisiveis() const;
    int LinhaAtual() const { return FAtual; }
    QWidget *Linha(int i) const { return FListaPanels.value(i); }
    QTimer *Timer() const { return FTimer; }
    TTipoPesquisa TipoPesquisa() const { return FTipoPesquisa; }
    // The count as the operator reads it: the limit only when it was reached.
    static QString TextoContagem(int pQuantidade, int pLimite);
    static QString TextoContagemMaisAcessadas(int pQuantidade);

    TPanel *Pnl_Topo = nullptr;
    TEdit *Ed_Pesquisa = nullptr;
    QScrollArea *ScrollBox = nullptr;
    TPanel *Pnl_Bottom = nullptr;
    TLabel *Lbl_Exibicao = nullptr;

protected:
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;
    void changeEvent(QEvent *AEvento) override;
    // Variants: the rows and how one shows an entry, the current row's look.
    virtual int Limite() const = 0;
    virtual int AlturaLinha() const = 0;
    virtual QWidget *CriarLinha(int i, QWidget *pPai) = 0;
    virtual void PreencherLinha(int pLinha, int n, TMenuItem *pMenu) = 0;
    virtual void MarcarLinha(int pLinha, bool pAtual) = 0;
    virtual QList<TOtr_GlobalSearchMenu::TEventos *> Pesquisar(const QString &pTexto);
    virtual void AntesDeMostrar(bool) {}
    virtual void DepoisDeAtualizar() {}
    QList<TOtr_GlobalSearchMenu::TEventos *> ListaMostrada() const;
    void CriarLinhas();
    void LimparLinhas();
    void Mover(int pDelta);
    void Rolar(int pLinha, bool pDescendo);

    QTimer *FTimer = nullptr;
    QList<QWidget *> FListaPanels;
    QList<TOtr_GlobalSearchMenu::TEventos *> FMostrados;
    bool FFechar = false;
    TTipoPesquisa FTipoPesquisa = TpPsq_MaisAcessadas;
    int FAtual = -1;
    QVBoxLayout *FLinhas = nullptr;
};

// The classic variant: thirty one-line rows; labels holding the text turn bold.
class TfOtr_SearchMenuCentral : public TfOtr_SearchMenuCentralBase {
    Q_OBJECT
public:
    explicit TfOtr_SearchMenuCentral(TComponent *AOwner);
    // The four labels of a row: great-grandparent, grandparent, parent, own caption.
    QList<TLabel *> Rotulos(int pLinha) const;

protected:
    void DoShow() override;
    int Limite() const override { return 30; }
    int AlturaLinha() const override { return 40; }
    QWidget *CriarLinha(int i, QWidget *pPai) override;
    void PreencherLinha(int pLinha, int n, TMenuItem *pMenu) override;
    void MarcarLinha(int pLinha, bool pAtual) override;
};
