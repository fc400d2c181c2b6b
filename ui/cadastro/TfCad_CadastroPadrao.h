#pragma once
#include <functional>

#include <QHash>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TBase.h"
#include "uT_TipoComumInterface.h"
#include "ui/cadastro/TDescricaoTela.h"

class TBaseSistema;
class TBasePesquisaCursor;

// The registration screen every table of the family shares: the command panel
// (New F2, Edit F3, Delete, Save F10, Cancel F9 through the shared keys, and the
// description's own buttons with their keys), the "Consulta" page with its
// search box, buttons and read-only grid, the "Principal" page and the
// description's other pages and boxes, the edit-mode switch, the cancel
// question, refusing to close while editing, and getRegistro. Names and
// captions of the base's own controls come from the description when it gives
// them. A screen derives from TfCad_CadastroPadraoDe, which owns its entity and
// its search; it names any child entity rows bind to (AdicionarFonte) and writes
// only what its own table adds.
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

    TBaseSistema *Entidade() const { return FEntidade; }
    TBasePesquisaCursor *Pesquisa() const { return FPesquisa; }
    // A control the description made, by name (null when it made none).
    template <class T = QWidget>
    T *Controle(const QString &pNome) const
    {
        return dynamic_cast<T *>(FConstrutor.Controle(pNome));
    }
    // A command button of the description, for its click handler.
    TButton *Botao(const QString &pNome) const { return Controle<TButton>(pNome); }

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
    // The advanced search when the description's advanced box is open, else the simple one.
    virtual void Pesquisar();
    virtual void LimparPesquisa();
    // The key words of the simple search box (Ed_Consulta).
    virtual void PesquisaSimples();
    // Each filter row's value into the search (TControleTela::Filtro), then the search; its
    // first row takes the focus when it found any.
    virtual void PesquisaAvancada();
    // The description's advanced box (TControleTela::Avancada) is open.
    bool PesquisaAvancadaAberta() const;

    // The item panel of a header-and-items screen (TfCad_CadastroPadraoItens.cpp): the
    // panel opens on "Novo" or "Editar" and closes on its own "Gravar" or "Cancelar".
    bool EditandoItem() const;
    void NovoItem();
    void EditarItem();
    void ExcluirItem();
    void GravarItem();
    void CancelarItem();

protected:
    // A panel of PainelItens rows over one child entity, with its buttons by name. A screen
    // sets it before Vincular; the hooks hold what it adds. Names and texts are UTF-8.
    struct TPainelItens {
        TBaseSistema *Entidade = nullptr;
        const char *Novo = nullptr, *Editar = nullptr, *Excluir = nullptr;  // beside the item grid
        const char *Gravar = nullptr, *Cancelar = nullptr;                   // in the panel
        const char *Produto = nullptr;       // focused when the panel opens
        const char *FocoAoEditar = nullptr;  // then focused on "Editar", when given
        // Raised by "Editar" and "Excluir" on an empty grid; without one they do nothing.
        const char *SemLinhaEditar = nullptr, *SemLinhaExcluir = nullptr;
        std::function<void()> AntesDeIncluir;         // may refuse a new item with its message
        std::function<void(bool)> AoHabilitarPainel;  // right after the panel's rows switch
        std::function<void(bool)> AoHabilitarBotoes;  // right after the item buttons switch
    };
    void DefinirItens(TPainelItens pItens);
    // The panel's rows on (an item open) or off, and the buttons beside the grid the other way.
    void SetModoEdicaoItem(bool pEditando);

    // What is still being typed in the focused control reaches its field now, so
    // the checks that follow read it (F10 and the item panels' saves leave the focus).
    void GravarTextoEmDigitacao();
    // The entity and the search the screen owns (TfCad_CadastroPadraoDe hands them in).
    void Entidades(TBaseSistema *pCadastro, TBasePesquisaCursor *pConsulta);
    // A child entity rows name in Fonte; before the controls are bound.
    void AdicionarFonte(const QString &pNome, TBaseSistema *pEntidade);
    // Builds and binds the description's rows, once; the screen starts out of
    // edit mode. Left to the form's creation when the constructor does not call it.
    void Vincular();
    bool Vinculada() const { return FVinculada; }
    // The search's filter by key and by free text.
    virtual void FiltrarPorId(qint32 pID) = 0;
    virtual void FiltrarPorTexto(const QString &pTexto) = 0;
    virtual void CarregarRegistro(qint32 pID);
    // The buttons, tabs and edits of either mode; the page of the mode is shown.
    virtual void HabilitaForm(bool pEdicao);
    // Before the entity posts, and after it was written.
    virtual void AntesDeGravar() {}
    virtual void DepoisDeGravar() {}

    void DoCreate() override;
    void DoShow() override;

    const TDescricaoTela &FDescricao;
    TConstrutorTela FConstrutor;

private:
    void MontarComandos();
    void MontarPaginas();
    void TeclaPressionada(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // After a save that wrote nothing, the entity goes back to edit with what was typed.
    void VoltarAEdicao();
    // The record as it is saved now, in edit again; the search when it is gone.
    void Recarregar();
    void PaginaMudou();
    void LigarItens();
    // Ctrl+N, Ctrl+G and Ctrl+L go to the item buttons only while the button is in use.
    bool TeclaDeItemRecusada(int Key, Qt::KeyboardModifiers Shift) const;
    TButton *BotaoBase(QWidget *pPai, const TControleBase &pBase, const char *pNome, const char *pCaption,
                       void (TfCad_CadastroPadrao::*pAcao)());

    TBaseSistema *FEntidade = nullptr;
    TBasePesquisaCursor *FPesquisa = nullptr;
    QHash<QString, TBaseSistema *> FFontes;
    TPainelItens FItens;
    bool FModoEdicao = false;
    bool FVinculada = false;
};

// The base of a registration screen over the entity TCad and the search TCns:
// it creates both with the form as their owner and filters the search through
// the two members the screen names:
//
//   TfCad_Unidade(TComponent *AOwner)
//       : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Unidade::FId,
//                                                      .PorTexto = &TCns_Unidade::FFiltroPadrao}) {}
template <class TCad, class TCns>
class TfCad_CadastroPadraoDe : public TfCad_CadastroPadrao {
public:
    struct TFiltros {
        qint32 TCns::*PorId = nullptr;
        QString TCns::*PorTexto = nullptr;
    };

    TCad *const FCadastro;
    TCns *const FConsulta;

protected:
    TfCad_CadastroPadraoDe(TComponent *AOwner, const TDescricaoTela &pDescricao, TFiltros pFiltros)
        : TfCad_CadastroPadrao(AOwner, pDescricao),
          FCadastro(TBase::Create<TCad>(this)),
          FConsulta(TBase::Create<TCns>(this)),
          FFiltros(pFiltros)
    {
        Entidades(FCadastro, FConsulta);
    }
    void FiltrarPorId(qint32 pID) override { FConsulta->*FFiltros.PorId = pID; }
    void FiltrarPorTexto(const QString &pTexto) override { FConsulta->*FFiltros.PorTexto = pTexto; }

private:
    TFiltros FFiltros;
};
