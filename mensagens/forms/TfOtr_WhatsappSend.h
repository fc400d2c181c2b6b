#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "uT_Modal.h"

class QLineEdit;
class QProgressBar;
class TButton;
class TConstrutorTela;
class TCustomMemo;
class TOtr_WhatsappSend;

// "WhatsApp": a number (or a contact chosen with F5) and a short message; OK uploads the
// files and opens WhatsApp's click-to-chat page with the message and the download links.
class TfOtr_WhatsappSend : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_WhatsappSend(TComponent *AOwner);
    ~TfOtr_WhatsappSend() override;

    TOtr_WhatsappSend *FWhatsappSend = nullptr;
    QString FMensagemAMais;

    void Preparar();
    void Btn_EnviarClick();
    // The number as it shows after leaving the field.
    void FormatarNumero();

    QLineEdit *BtnEd_Whatsapp = nullptr;
    TCustomMemo *Mm_Mensagem = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    TButton *Btn_Enviar = nullptr;
    TButton *Btn_Fechar = nullptr;

    static constexpr int kTamanhoMensagem = 1100;

    // The window once it shows (tests drive it).
    static std::function<void(TfOtr_WhatsappSend *)> &AoAbrir();

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};

class TOtr_WhatsAppSendClass {
public:
    TOtr_WhatsAppSendClass() = delete;
    // The report viewer's PDF, named in the message, with pMensagemAMais after the memo.
    static void SendWhatsapp(const QString &pRelatorioPdf, const QString &pRelatorioNome,
                             const QString &pMensagemAMais = QString());
    static void SendWhatsappArquivos(const QString &pMensagem, const QStringList &pAnexos,
                                     const QString &pNumeroWhats = QString());
    static QString PesquisaCadastroWhatsapp(const QString &pWhere = QString());
};
