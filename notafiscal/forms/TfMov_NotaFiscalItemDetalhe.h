#pragma once
#include <QtGlobal>
#include <functional>
#include <span>

#include "TBase.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class QBoxLayout;
class TMov_NotaFiscal;
class TMov_NotaFiscalItemDetalhe;
class TPanel;

// What the item detail forms share: their rows built over the detail entity and
// its item (rows with Fonte "Item"), the item product's serial-number pick
// (lookup "NroSerie"), the panels, buttons that do nothing while disabled, and
// whether the item's state lets the detail change. The entity is borrowed: the
// caller owns it (created with the item entity as owner).
class TfMov_NotaFiscalItemDetalhe : public TModal {
    Q_OBJECT
public:
    ~TfMov_NotaFiscalItemDetalhe() override;

    bool Valida() const { return FValida; }
    void SetValida(bool p) { FValida = p; }
    QWidget *Controle(const QString &pNome) const;

protected:
    // A form opened by name without an entity (pDetalhe null) works on an
    // empty invoice of its own, whose item gets a detail made by pCriar.
    using TCriarDetalhe = TMov_NotaFiscalItemDetalhe *(*)(TMov_NotaFiscalItem *pItem);
    template <class T>
    static TMov_NotaFiscalItemDetalhe *Criar(TMov_NotaFiscalItem *pItem)
    {
        return TBase::Create<T>(pItem);
    }
    TfMov_NotaFiscalItemDetalhe(TComponent *aOwner, TMov_NotaFiscalItemDetalhe *pDetalhe, TCriarDetalhe pCriar,
                                std::span<const TControleTela> pControles);
    // A borderless panel named pNome, its layout without margins.
    TPanel *Painel(const char *pNome, QBoxLayout *pLayout);
    // Builds the rows once the form has named its places; pPesquisas declares
    // the form's own lookups on the entity first.
    using TDeclararPesquisas = void (*)(TMov_NotaFiscalItemDetalhe *pDetalhe);
    void Montar(TDeclararPesquisas pPesquisas = nullptr);
    void Ligar(const char *pBotao, std::function<void()> pAcao);
    bool Editando() const;
    // The detail changes only while its item does, or whenever the caller asked to validate.
    bool Editavel() const;
    TMov_NotaFiscalItemDetalhe *Detalhe() const { return FDetalhe; }
    TConstrutorTela *Construtor() const { return FConstrutor; }

private:
    static TMov_NotaFiscalItem *ItemProprio(TComponent *pForm);

    TMov_NotaFiscalItemDetalhe *FDetalhe;
    TConstrutorTela *FConstrutor;
    bool FValida = false;
};

// The one-row forms (vehicle, fuel, immune paper): laid out as the product
// line, the fields and the buttons; the row is in edit from showing until
// Btn_Concluir posts it or Btn_Cancelar drops it, and closing otherwise is
// refused, without a message, while it edits.
class TfMov_NotaFiscalItemDetalheLinha : public TfMov_NotaFiscalItemDetalhe {
    Q_OBJECT
public:
    void FormShow(QObject *Sender) override;
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Btn_ConcluirClick();
    void Btn_CancelarClick();

protected:
    // How the forms differ: the vehicle form keeps Btn_Concluir when read-only
    // and enables Btn_Cancelar with the fields, drops the row in any state and
    // moves on with Enter; the others show only a "Fechar" button when
    // read-only.
    struct TJeito {
        const char *PrimeiroCampo;
        bool Veiculo = false;
        TDeclararPesquisas Pesquisas = nullptr;
    };
    TfMov_NotaFiscalItemDetalheLinha(TComponent *aOwner, TMov_NotaFiscalItemDetalhe *pDetalhe, TCriarDetalhe pCriar,
                                     std::span<const TControleTela> pControles, TJeito pJeito);

private:
    void HabilitaEdicao(bool pEdicao);

    TJeito FJeito;
};

// The list forms (weapons, medicine batches, tracking): the toolbar buttons
// above, the row's fields, the grid of the item's rows and "Fechar" below; one
// row is added or edited at a time, and the toolbar is used only while the item
// itself is in edit.
class TfMov_NotaFiscalItemDetalheLista : public TfMov_NotaFiscalItemDetalhe {
    Q_OBJECT
public:
    void FormShow(QObject *Sender) override;
    // Leaving a row in edit is asked (PerguntaSair); "no" keeps the form and the edit.
    void FormClose(QObject *Sender, TCloseAction &Action) override;
    void Btn_NovoClick();
    void Btn_EditarClick();
    void Btn_ExcluirClick();
    void Btn_GravarClick();
    void Btn_CancelarClick();
    void Btn_ConcluirClick();

protected:
    // How the list forms differ: the field that takes the focus on a new or
    // edited row, the question on leaving an edit (null: leaving is refused
    // without a message), the refusal of "Excluir" on an empty list (null: it
    // does nothing) and the form's own lookups.
    struct TJeitoLista {
        const char *PrimeiroCampo;
        const char *PerguntaSair;
        const char *MensagemVazia = nullptr;
        TDeclararPesquisas Pesquisas = nullptr;
    };
    // The rows name the places Pn_Comandos (toolbar), Pn_Edicao (fields, the
    // default place), Pn_Lista (grid) and Pn_Fechar.
    TfMov_NotaFiscalItemDetalheLista(TComponent *aOwner, TMov_NotaFiscalItemDetalhe *pDetalhe, TCriarDetalhe pCriar,
                                     std::span<const TControleTela> pControles, TJeitoLista pJeito);
    bool TemLinha() const;

private:
    void HabilitaEdicao(bool pEdicao);
    void FocarPrimeiro();

    TJeitoLista FJeito;
};
