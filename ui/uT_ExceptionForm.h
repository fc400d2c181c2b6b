#pragma once
#include <QJsonDocument>
#include <exception>

#include "StdCtrls.h"
#include "uT_ExceptionCorrecaoAut.h"

// The classic exception and notice window: a component that builds a plain
// form in code (subtitle, read-only memo, "Fechar" and, for a curable error,
// "Correção Automática") and shows it modally.
class T_ExceptionForm : public TObjectComponent {
    Q_OBJECT
public:
    explicit T_ExceptionForm(TComponent *AOwner);

    void SetException(const std::exception &pException);
    void SetAviso(const QString &pAviso);
    // Draws the window inside pParent instead of as a window of its own.
    void SetParentForm(QWidget *pParent);

    TForm *Form() const { return FFrm; }
    TLabel *Subtitulo() const { return FLbl_Subtitulo; }
    TMemo *Mensagem() const { return FMm_Mensagem; }
    TButton *BotaoFechar() const { return FBtn_Fechar; }
    TButton *BotaoCorrecao() const { return FBtn_CorrecaoAut; }

private:
    void Exibir(const QString &pTitulo, const QString &pSubtitulo, const QString &pTexto);

    TForm *FFrm = nullptr;
    TLabel *FLbl_Subtitulo = nullptr;
    TButton *FBtn_Fechar = nullptr;
    TButton *FBtn_CorrecaoAut = nullptr;
    TMemo *FMm_Mensagem = nullptr;
    TTpException FTipoException = TTpExcpt_Generator;
    QJsonDocument FMetaData;
};
