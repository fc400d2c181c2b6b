#pragma once
#include "ComCtrls.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "uT_TipoComumInterface.h"
#include "ui/cadastro/TDescricaoTela.h"

class TBaseSistema;
class TBasePesquisaCursor;

// The registration screen every table of the family shares: the command panel
// (New F2, Edit F3, Delete, Save F10, Cancel F9 through the shared keys), the
// "Consulta" page with its search box, buttons and read-only grid, the
// "Principal" page with the controls of the description, the edit-mode switch,
// the cancel question, refusing to close while editing, and getRegistro. The
// screen owns its entity and its search; a descendant creates them, hands them
// to Vincular and writes only what its own table adds.
class TfCad_CadastroPadrao : public TForm, public IRegisterForm {
    Q_OBJECT
    Q_INTERFACES(IRegisterForm)
public:
    TfCad_CadastroPadrao(TComponent *AOwner, const TDescricaoTela &pDescricao);
    ~TfCad_CadastroPadrao() override;

    // Shows the record pID; refused while a record is being edited. pTipo is not used.
    void getRegistro(int pID, const Variant &pTipo) override;

    bool ModoEdicao() const { return FModoEdicao; }
    // The entity holds a row being inserted or edited.
    bool EmEdicao() const;
    // The search has a current row.
    bool ConsultaTemRegistro() const;
    qint32 IdDaConsulta() const;
    bool PrincipalVisivel() const { return PgCtrl_Cadastro->currentWidget() == TabSht_Principal; }
    void MostrarConsulta() { PgCtrl_Cadastro->setCurrentWidget(TabSht_Consulta); }
    void MostrarPrincipal() { PgCtrl_Cadastro->setCurrentWidget(TabSht_Principal); }

    TPanel *Pn_Comandos;
    TButton *Btn_Novo;
    TButton *Btn_Editar;
    TButton *Btn_Excluir = nullptr;  // screens without deletion have none
    TButton *Btn_Gravar;
    TButton *Btn_Cancelar;
    TPageControl *PgCtrl_Cadastro;
    TTabSheet *TabSht_Consulta;
    TTabSheet *TabSht_Principal;
    TEdit *Ed_Consulta;
    TButton *BtBtn_Pesquisar;
    TButton *Btn_LimparPesquisa;
    TDBGrid *Grade;

    virtual void Novo();
    virtual void Editar();
    virtual void Excluir();
    virtual void Gravar();
    virtual void Cancelar();
    void Pesquisar();
    void LimparPesquisa();

protected:
    // Binds the controls and the grid; the screen starts out of edit mode.
    void Vincular(TBaseSistema *pCadastro, TBasePesquisaCursor *pConsulta);
    // The search's filter by key and by free text.
    virtual void FiltrarPorId(qint32 pID) = 0;
    virtual void FiltrarPorTexto(const QString &pTexto) = 0;
    // The refusal of getRegistro while a record is being edited.
    virtual QString MensagemEmEdicao() const = 0;
    virtual void CarregarRegistro(qint32 pID);
    // The buttons, tabs and edits of either mode; the page of the mode is shown.
    virtual void HabilitaForm(bool pEdicao);
    // Before the entity posts, and after it was written.
    virtual void AntesDeGravar() {}
    virtual void DepoisDeGravar() {}

    void DoShow() override;

    const TDescricaoTela &FDescricao;
    TBaseSistema *FCadastro = nullptr;
    TBasePesquisaCursor *FConsulta = nullptr;

private:
    void MontarComandos();
    void MontarPaginas();
    void TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // After a save that wrote nothing, the entity goes back to edit with what was typed.
    void VoltarAEdicao();
    // The record as it is saved now, in edit again; the search when it is gone.
    void Recarregar();
    void PaginaMudou();
    TButton *Botao(QWidget *pPai, const QString &pNome, const QString &pCaption, void (TfCad_CadastroPadrao::*pAcao)());

    bool FModoEdicao = false;
};
