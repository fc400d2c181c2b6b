#pragma once
#include <QList>

#include "StdCtrls.h"
#include "uT_Modal.h"

class QHBoxLayout;

// What the dashboard-2 dialogs share (the confirmations and the exception
// form): a borderless card with a colour strip on the left, an icon and a title,
// the message in a scroll box, and buttons at the bottom right. Long texts get a
// smaller font and a taller card; the arrow keys walk the bottom buttons.
class TDialogoDashboard2 : public TModal {
    Q_OBJECT
public:
    // Sizes in pixels: client, title panel, bottom panel, title and icon characters.
    TDialogoDashboard2(TComponent *AOwner, int pLargura, int pAltura, int pAlturaTitulo, int pAlturaBotoes,
                       int pPixelsTitulo, int pPixelsIcone);

    TPanel *Pnl_Cor = nullptr;
    TPanel *Pnl_Principal = nullptr;
    TPanel *Pnl_Titulo = nullptr;
    TLabel *Lbl_Titulo = nullptr;
    TLabel *Lbl_IconeTitulo = nullptr;
    TPanel *Pnl_Bottom = nullptr;
    TScrollBox *ScrollBox = nullptr;
    TLabel *Lbl_Mensagem = nullptr;

    // Icon and strip in one colour.
    void SetDestaque(TColor pCor, char32_t pIcone);
    TColor Destaque() const { return FDestaque; }
    // The designed height, before a long text makes the card taller.
    int AlturaDesenhada() const { return FAlturaDesenhada; }
    QList<TButton *> BotoesInferiores() const { return FBotoes; }

protected:
    // A button laid out at the bottom right, after the ones added before.
    TButton *AdicionarBotao(const QString &pNome, const QString &pCaption, int pLargura, int pAltura);
    // A widget laid out at the bottom left (the exception form's subtitle and copy link).
    void AdicionarAEsquerda(QWidget *pWidget);
    // Title, set-up, size by the text, message laid out; then shown modally.
    TModalResult Exibir(const QString &pTexto, const QString &pTitulo);
    // Escape; the default closes the dialog.
    virtual void Escape() { Close(); }
    // The button that has the focus when the dialog shows.
    virtual QWidget *FocoInicial() { return nullptr; }
    void DoShow() override;
    void showEvent(QShowEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;
    QHBoxLayout *FLayoutBottom = nullptr;

private:
    void TeclaBotoes(int &Key);
    void AjustarMensagem();

    TColor FDestaque = 0;
    int FPixelsIcone = 45;
    int FAlturaDesenhada = 0;
    QList<TButton *> FBotoes;
};
