#pragma once
#include <QImage>
#include <QMap>
#include <functional>

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TPZ_Cores.h"
#include "ui/cadastro/TDescricaoTela.h"

class QComboBox;
class QPushButton;
class QTabWidget;
class TCad_CoresSistema;

// The theme of the current user, or the system default: one of the built-in
// themes or eleven colours of one's own with a background picture, and (for a
// user) the dynamic side menu. It only stores the choice: the next login wears it.
// Its controls are description rows; only the colour swatches are its own, as no
// kind of the description is a clickable colour.
// The operator's Google account as the "Conta Google" tab reaches it: the messaging
// services fill it at start; empty, the tab stays hidden.
struct TContaGoogleTela {
    std::function<bool(int pUsuario)> Vinculado;
    // Links the account (through the browser when needed) and loads its profile; false when either fails.
    std::function<bool(int pUsuario, QString &pNome, QString &pEmail, QImage &pFoto)> Vincular;
    std::function<void()> Desconectar;
};

class TfCfg_CoresSistema : public TForm {
    Q_OBJECT
public:
    explicit TfCfg_CoresSistema(TComponent *AOwner, bool pCfgUsuario = true);
    ~TfCfg_CoresSistema() override;
    // Opens the screen modally for the user (true) or the system default, after the permission check.
    static void Executar(QWidget *pDono, bool pCfgUsuario);
    static TContaGoogleTela &ContaGoogle();

    TCad_CoresSistema *Cores() const { return FCadCores; }
    // Picks a built-in theme by its position in the list (0 "Customizado").
    void SelecionarTema(int pItem);
    // What a swatch's colour dialog would do once confirmed.
    void DefinirCor(const QString &pColuna, TColor pCor);
    // Reads a picture into IMAGEM_FUNDO; false (and the previous one kept) when it cannot be read.
    bool CarregarImagem(const QString &pArquivo);
    void RzBtnCarregaImgClick();
    void BtnSalvarClick();
    void BtnCancelarClick();
    void BtnExcluirEstiloClick();
    void PgCtrl_PrincipalChange();
    void Btn_VincularGoogleClick();
    void Btn_DeslogarClick();
    void Btn_TrocarContaClick();

    QWidget *Pnl_User = nullptr;
    QLabel *DbLbl_NomeUser = nullptr;
    QTabWidget *PgCtrl_Principal = nullptr;
    QWidget *TbSht_Tema = nullptr;
    QWidget *TbSht_Google = nullptr;
    QTabWidget *PgCtrl_Google = nullptr;
    QWidget *TbSht_GoogleLogar = nullptr;
    QWidget *TbSht_GoogleLogado = nullptr;
    QLabel *Img_Google = nullptr;
    QLabel *Lbl_NomeGoogle = nullptr;
    QLabel *Lbl_EmailGoogle = nullptr;
    QComboBox *DBCmbBox_MenuDinamico = nullptr;
    QComboBox *RzCmb_Tema = nullptr;
    QWidget *Pnl_Infos = nullptr;
    QWidget *frm_PreVisualizar = nullptr;
    QWidget *Pnl_FundoTema = nullptr;
    QLabel *Img_ImagemInicial = nullptr;  // bound to IMAGEM_FUNDO
    QPushButton *RzBtnCarregaImg = nullptr;
    QPushButton *BtnExcluirEstilo = nullptr;
    QPushButton *BtnSalvar = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QMap<QString, QPushButton *> Amostras;  // swatch by column

protected:
    void keyPressEvent(QKeyEvent *AEvento) override;
    void DoClose(TCloseAction &Action) override;

private:
    void RzCmb_TemaChange();
    void AtualizarAmostras();
    void MostrarPrevia(int pTema);
    bool FCfgUsuario;
    TConstrutorTela FConstrutor;
    TCad_CoresSistema *FCadCores = nullptr;
    bool FMudandoTema = false;
};
