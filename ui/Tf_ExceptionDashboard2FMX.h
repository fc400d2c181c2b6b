#pragma once
#include <QJsonDocument>
#include <QPointer>
#include <exception>

#include "TPZ_Geral.h"
#include "TModalFullScreenFMX.h"
#include "uT_ExceptionCorrecaoAut.h"

class QScrollArea;

// The exception and notice card of the new touch screens: an icon in a
// lightened circle, title and subtitle, the message, "Confirmar", the copy link
// and, for a curable error, "Correção automática".
class Tf_ExceptionDashboard2FMX : public TModalFullScreenFMX {
    Q_OBJECT
public:
    explicit Tf_ExceptionDashboard2FMX(TComponent *AOwner);
    ~Tf_ExceptionDashboard2FMX() override;

    static Tf_ExceptionDashboard2FMX *GetInstance();
    static Tf_ExceptionDashboard2FMX *Instancia() { return FInstancia; }
    void SetException(const std::exception &AException);
    void SetAviso(const QString &AAviso, const QString &ATitulo);
    void SetError(const QString &AErro, const QString &ATitulo);
    void Copiar();

    // The message height: 30 per line (or per 52 characters), plus 12, at least 72.
    static int AlturaMensagem(const QString &pTexto);
    TAlphaColor CorDestaque() const { return FCorDestaque; }
    void AplicarDestaque(TAlphaColor pCor);

    TLabel *TxtVw_Icone = nullptr;
    TLabel *TxtVw_Titulo = nullptr;
    TLabel *TxtVw_SubTitulo = nullptr;
    QScrollArea *VertScrollView1 = nullptr;
    TLabel *TxtVw_Mensagem = nullptr;
    TButton *Btn_CorrecaoAut = nullptr;
    TButton *Btn_Fechar = nullptr;
    TLabel *TxtVw_Copiar = nullptr;

protected:
    void DoShow() override;
    TModalResult ResultadoPadrao() const override { return mrOk; }

private:
    void Mostrar(const QString &pTexto, const QString &pTitulo, const QString &pSubtitulo, char32_t pIcone,
                 TAlphaColor pCor);

    TAlphaColor FCorDestaque = 0xFF2F80ED;
    char32_t FIcone = 0xF071;
    TTpException FTipoException = TTpExcpt_Generator;
    QJsonDocument FMetaData;
    static inline QPointer<Tf_ExceptionDashboard2FMX> FInstancia;
};
