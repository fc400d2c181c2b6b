#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "uT_Modal.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TButton;
class TConstrutorTela;

// "Google Drive": a file the system just produced goes to the operator's Drive. The
// window makes sure the account is linked, shows it, lets the name on the Drive be
// changed (without touching the extension) and whether the browser opens the file.
class TfOtr_GoogleDriveSend : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_GoogleDriveSend(TComponent *AOwner);
    ~TfOtr_GoogleDriveSend() override;

    QString ArquivoPath;

    // The login and the account display; false when the window is to close.
    bool Preparar();
    void Btn_RenomearArquivoClick();
    void Btn_EnviarClick();
    void Btn_AlterarContaClick();
    bool AbrirNavegador() const;

    QWidget *Pnl_Topo = nullptr;
    QLabel *Img_User = nullptr;
    QLabel *Lbl_Nome = nullptr;
    QLabel *Lbl_Email = nullptr;
    QLineEdit *Mm_Arquivo = nullptr;
    TButton *Btn_RenomearArquivo = nullptr;
    QCheckBox *Chk_AbrirNavegador = nullptr;
    TButton *Btn_Enviar = nullptr;
    TButton *Btn_AlterarConta = nullptr;
    TButton *Btn_Fechar = nullptr;
    QWidget *Pnl_Enviando = nullptr;

    // The window as SendArquivo opens it, once it shows (tests drive it).
    static std::function<void(TfOtr_GoogleDriveSend *)> &AoAbrir();

private:
    void MostrarConta();
    std::unique_ptr<TConstrutorTela> FConstrutor;
    QString FExtensaoArquivo;
};

class TfOtr_GoogleDriveSendClass {
public:
    TfOtr_GoogleDriveSendClass() = delete;
    static void SendArquivo(const QString &pArquivoPath);
};
