#pragma once
#include <QJsonDocument>
#include <QPointer>
#include <exception>

#include "TDialogoDashboard2.h"
#include "uT_ExceptionCorrecaoAut.h"

// The exception and notice card of the dashboard-2 theme: coloured by the kind
// of error, with a copy link and, for a curable error, "Correção Automática".
class Tf_ExceptionDashboard2 : public TDialogoDashboard2 {
    Q_OBJECT
public:
    explicit Tf_ExceptionDashboard2(TComponent *AOwner);

    static Tf_ExceptionDashboard2 *GetInstance();
    void SetException(const std::exception &pException);
    void SetAviso(const QString &pAviso, const QString &pTitulo);
    void SetError(const QString &pAviso, const QString &pTitulo);
    // Title, CR, message and, with a subtitle, CR and subtitle.
    void Copiar();

    TLabel *Lbl_SubTitulo = nullptr;
    TLabel *Lbl_Copiar = nullptr;
    TButton *Btn_Fechar = nullptr;
    TButton *Btn_CorrecaoAut = nullptr;

protected:
    void DoShow() override;
    QWidget *FocoInicial() override { return Btn_Fechar; }

private:
    void Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubtitulo);

    TTpException FTipoException = TTpExcpt_Generator;
    QJsonDocument FMetaData;
    static inline QPointer<Tf_ExceptionDashboard2> FInstancia;
};
