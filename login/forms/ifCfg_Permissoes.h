#pragma once
#include <functional>
#include <QHash>
#include <QTimer>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TForm.h"
#include "login/uTOtr_Permissoes.h"

class QHBoxLayout;
class QMenu;
class QVBoxLayout;
class QAction;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TBaseSistema;
class TCad_ModulosPermissao;
class TCad_Usuario;
class TCad_UsuarioModulo;
class TCad_UsuarioPerfil;
class TCad_UsuarioPerfilModulos;
class TCns_Usuario;
class TCns_UsuarioPerfil;
class TDataSet;
class TOtr_JSONPermissoes;

// "Importação de Permissoes Padrao": the vendor's profiles to tick and import into
// the rows of the calling screen (DataSetUsuario), in memory only.
class TfOtr_ImportarPermissao : public TForm {
    Q_OBJECT
public:
    explicit TfOtr_ImportarPermissao(TComponent *AOwner);
    ~TfOtr_ImportarPermissao() override;

    TOtr_JSONPermissoes *FJSOnPermissao = nullptr;
    TDataSet *DataSetUsuario = nullptr;
    TDBGrid *DBGrd_Selecao = nullptr;
    TButton *Btn_Importar = nullptr;

    void Btn_ImportarClick();
};

// What the user and the profile permission screens share: the search page, the
// tree of rights with its legend and filters, edit and browse modes, save and
// cancel, copy and the default-profile import.
class TfCfg_PermissoesBase : public TForm {
    Q_OBJECT
public:
    TPanel *Pnl_Principal = nullptr;
    TButton *Btn_Editar = nullptr;
    TButton *Btn_Gravar = nullptr;
    TButton *Btn_Cancelar = nullptr;
    TPageControl *PgCtrl_Cadastro = nullptr;
    TTabSheet *TabSht_Consulta = nullptr;
    TTabSheet *TabSht_Principal = nullptr;
    TEdit *Ed_Codigo = nullptr;
    TEdit *Ed_Nome = nullptr;  // the name (users) or the description (profiles)
    TButton *BtBtn_Pesquisar = nullptr;
    TButton *Btn_LimparPesquisa = nullptr;
    TDBGrid *Grd_Grade = nullptr;
    TEdit *Ed_Filtro = nullptr;
    TComboBox *CmbBox_Sistema = nullptr;
    TButton *Btn_Permitido = nullptr;
    TButton *Btn_Negado = nullptr;
    TButton *Btn_ApenasLogin = nullptr;
    QToolButton *MnBtn_CopiarDe = nullptr;
    QAction *MnItCopiaUsuario = nullptr;
    QAction *MnItCopiaPerfil = nullptr;
    TButton *Btn_PermissoesPadrao = nullptr;
    QTreeWidget *TrListPermissoes = nullptr;
    TfOtr_ImportarPermissao *FImpPermissao = nullptr;
    QTimer FTimer;
    TArvorePermissoes FArvore;

    bool ModoEdicao() const { return FModoEdicao; }
    // The tree drawn again from FArvore.
    void Redesenhar();
    // A click on a cell of the drawn tree, as the mouse gives it.
    void TrListPermissoesMouseDown(QTreeWidgetItem *pItem, int pColuna);
    void CarregarArvore();

    virtual void BtBtn_PesquisarClick() = 0;
    void Btn_LimparPesquisaClick();
    virtual void Btn_EditarClick() = 0;
    virtual void Btn_GravarClick() = 0;
    void Btn_CancelarClick();
    virtual void MnItCopiaUsuarioClick() = 0;
    virtual void MnItCopiaPerfilClick() = 0;
    void Btn_PermissoesPadraoClick();
    // The legend's three commands: 0 Permitido, 1 Negado, 2 Com Login do Administrador.
    virtual void DefinirTodos(int pPermissao) = 0;

protected:
    TfCfg_PermissoesBase(TComponent *AOwner, const QString &pNome, const QString &pCaption, const QString &pRotuloNome);
    ~TfCfg_PermissoesBase() override;
    void Montar(TDataSource *pLista);
    void HabilitaForm(bool pEdicao);
    virtual TBaseSistema *Dono() const = 0;
    virtual TCad_ModulosPermissao *Modulos() const = 0;
    virtual TOtr_PermissoesBase *Operacoes() = 0;
    virtual void MostrarDetalhe() = 0;
    bool ListaTemRegistro(TDataSet *pLista) const;
    bool DonoEmEdicao() const;
    // Runs one of the copies onto the record being edited, then shows its tree again.
    void CopiarPermissoes(const std::function<void()> &pCopiar);
    // The page's own controls, between the header and the tree.
    QHBoxLayout *FCabecalho = nullptr;
    QVBoxLayout *FPrincipal = nullptr;
    QMenu *FMenuCopiar = nullptr;

private:
    QHash<QTreeWidgetItem *, TNoPermissao *> FNos;
    bool FModoEdicao = false;
};

// "Configuração de Permissões de Usuário".
class TfCfg_Permissoes : public TfCfg_PermissoesBase {
    Q_OBJECT
public:
    explicit TfCfg_Permissoes(TComponent *AOwner);
    ~TfCfg_Permissoes() override;

    TCns_Usuario *FCns_Usuario = nullptr;
    TCad_Usuario *FCad_Usuario = nullptr;
    TCad_UsuarioModulo *FCad_UsuarioModulo = nullptr;
    TOtr_Permissoes *FOtr_Permissoes = nullptr;
    TComboBox *DBCmbBox_Tipo = nullptr;
    TLabel *DBEd_Nome = nullptr;
    TLabel *DBLbl_Funcionario = nullptr;
    TLabel *DBLbl_Perfil = nullptr;
    TButton *Btn_TrocarPerfil = nullptr;

    void BtBtn_PesquisarClick() override;
    void Btn_EditarClick() override;
    void Btn_GravarClick() override;
    void MnItCopiaUsuarioClick() override;
    void MnItCopiaPerfilClick() override;
    void DefinirTodos(int pPermissao) override;
    void DBCmbBox_TipoChange();
    void Btn_TrocarPerfilClick();

protected:
    TBaseSistema *Dono() const override;
    TCad_ModulosPermissao *Modulos() const override;
    TOtr_PermissoesBase *Operacoes() override { return FOtr_Permissoes; }
    void MostrarDetalhe() override;

private:
    void MostrarCabecalho();
};

// "Configuração de Permissões do Perfil de Usuário", with its users.
class TfCfg_PermissoesPerfil : public TfCfg_PermissoesBase {
    Q_OBJECT
public:
    explicit TfCfg_PermissoesPerfil(TComponent *AOwner);
    ~TfCfg_PermissoesPerfil() override;

    TCns_Usuario *FCns_Usuario = nullptr;
    TCad_Usuario *FCad_Usuario = nullptr;
    TCns_UsuarioPerfil *FCns_UsuarioPerfil = nullptr;
    TCad_UsuarioPerfil *FCad_UsuarioPerfil = nullptr;
    TCad_UsuarioPerfilModulos *FCad_UsuarioPerfilModulos = nullptr;
    TOtr_PermissoesPerfil *FOtr_Permissoes = nullptr;
    TLabel *DBLbl_PERFIL = nullptr;
    TTabSheet *TabSht_Usuarios = nullptr;
    TDBGrid *Grd_Usuario = nullptr;
    TButton *Btn_AdicionarUsuario = nullptr;
    TButton *Btn_RemoverUsuario = nullptr;

    void BtBtn_PesquisarClick() override;
    void Btn_EditarClick() override;
    void Btn_GravarClick() override;
    void MnItCopiaUsuarioClick() override;
    void MnItCopiaPerfilClick() override;
    void DefinirTodos(int pPermissao) override;
    void Btn_AdicionarUsuarioClick();
    void Btn_RemoverUsuarioClick();
    // Every user of the profile written again, so the database gives them its rights.
    void AtualizaUsuarios(qint32 pPerfil);

protected:
    TBaseSistema *Dono() const override;
    TCad_ModulosPermissao *Modulos() const override;
    TOtr_PermissoesBase *Operacoes() override { return FOtr_Permissoes; }
    void MostrarDetalhe() override;

private:
    void AbrirUsuarios();
};

extern TfCfg_Permissoes *fCfg_Permissoes;
extern TfCfg_PermissoesPerfil *fCfg_PermissoesPerfil;
