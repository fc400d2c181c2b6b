#pragma once
#include <QPointer>

#include "TModalFullScreenFMX.h"

class QScrollArea;

// The yes/no box of the new touch screens: "Sim" (or Enter) answers 6, "Não"
// (or Escape) 7, each after the card has faded out.
class Tf_MessageBoxFMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    explicit Tf_MessageBoxFMX(TComponent *AOwner);
    ~Tf_MessageBoxFMX() override;

    // Frees the instance made last (unless it still shows) and makes a new one.
    static Tf_MessageBoxFMX *GetInstance();
    int SetMessageBox(const QString &pText, const QString &pCaption);

    // Content height by the text's length: 86, and 22 more per 42 characters beyond 84.
    static int AlturaConteudo(int pTamanhoTexto);

    TLabel *TxtVw_Titulo = nullptr;
    TLabel *TxtVw_Conteudo = nullptr;
    QScrollArea *VertScrollView1 = nullptr;
    TButton *Btn_Nao = nullptr;
    TButton *Btn_Sim = nullptr;

protected:
    void DoShow() override;
    TModalResult ResultadoPadrao() const override { return mrNo; }

private:
    static inline QPointer<Tf_MessageBoxFMX> FInstancia;
};
