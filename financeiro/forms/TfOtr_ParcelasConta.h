#pragma once
#include <span>

#include <array>

#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaCentroCusto.h"
#include "financeiro/TMov_ContaParcela.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// What the two instalment dialogs share: their rows built into a command bar
// ("Pn_Comandos"), a header ("Pn_Cabecalho"), the pages ("PgCtrl_Principal") and
// the totals at the foot ("Pn_Valores"), over the account (the main source) and
// its instalments ("FParcelas"); Esc and F10 go to the screen's own actions.
// The cost-centre page both dialogs show: the code with its lookup (F5) and name,
// the value, the five buttons and the read-only grid, named as each screen names it.
constexpr std::array<TControleTela, 9> LinhasCentroCusto(const char *pGrade, std::span<const TColunaTela> pColunas)
{
    return {{
        {.Nome = "TabSht_CentroCusto", .Caption = "Centro de Custo", .Tipo = TTipoControle::Pagina},
        {.Nome = "Btn_CentroCustoNovo", .Caption = "Novo", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_CentroCusto"},
        {.Nome = "Btn_CentroCustoEditar", .Caption = "Editar", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_CentroCusto", .MesmaLinha = true},
        {.Nome = "Btn_CentroCustoExcluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_CentroCusto", .MesmaLinha = true},
        {.Nome = "Btn_CentroCustoGravar", .Caption = "Gravar", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_CentroCusto", .MesmaLinha = true},
        {.Nome = "Btn_CentroCustoCancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_CentroCusto", .MesmaLinha = true},
        {.Nome = "DBBtnEd_CentroCustoId", .Caption = "Ctr. Custo", .Campo = "FK_CAD_CONTAS_ITEM",
         .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Fonte = "FCentroCusto", .Pagina = "TabSht_CentroCusto",
         .Pesquisa = "CentroCusto", .NomeTexto = "DBLbl_CentroCusto", .CampoTexto = "LKP_CAD_CONTAS_ITEM_NOME"},
        {.Nome = "DBEd_CentroCustoValor", .Caption = "Valor", .Campo = "VALOR", .Tipo = TTipoControle::Moeda,
         .Tamanho = 14, .Fonte = "FCentroCusto", .Pagina = "TabSht_CentroCusto", .MesmaLinha = true},
        {.Nome = pGrade, .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FCentroCusto", .Pagina = "TabSht_CentroCusto",
         .Colunas = pColunas, .SomenteLeitura = true},
    }};
}

class TfOtr_ParcelasConta : public TModal {
    Q_OBJECT
public:
    ~TfOtr_ParcelasConta() override;
    TMov_Conta *Conta() const { return FConta; }
    TMov_ContaParcela *Parcelas() const { return FParcelas; }
    TMov_ContaCentroCusto *CentroCusto() const { return FCentroCusto; }

    void Btn_CentroCustoNovoClick();
    void Btn_CentroCustoEditarClick();
    void Btn_CentroCustoExcluirClick();
    void Btn_CentroCustoGravarClick();
    void Btn_CentroCustoCancelarClick();
    QWidget *Controle(const QString &pNome) const;

protected:
    // Without an account or instalments the screen makes its own: a payable with pPagar, else a receivable.
    TfOtr_ParcelasConta(TComponent *AOwner, TMov_Conta *pConta, TMov_ContaParcela *pParcelas,
                        TMov_ContaCentroCusto *pCentroCusto, std::span<const TControleTela> pControles, bool pPagar);
    // A button row's click.
    void AoClicar(const char *pBotao, std::function<void()> pAcao);
    virtual void Sair() = 0;
    virtual void RefazerParcelas() = 0;
    // F9: true when the screen took the key.
    virtual bool TeclaF9() { return false; }
    // The instalments made by the generator the screen set up; row events of the
    // screen are held meanwhile.
    void Gerar(class TOtr_ContaParcelaGerar &pGerador);
    bool Gerando() const { return FGerando; }
    // Edit mode of the cost-centre editors: Gravar, Cancelar and the two editors,
    // focus on the code; browse mode: Novo, Editar, Excluir, focus on Novo.
    void ModoCentroCusto(bool pEdicao);
    bool CentroCustoEmEdicao() const;
    // The cost-centre rows against the account: the obligation setting of its kind,
    // then, when there are rows, their sum against the account's total.
    void ConferirCentroCusto(bool pObrigatorio);

    TMov_Conta *FConta = nullptr;
    TMov_ContaParcela *FParcelas = nullptr;
    TMov_ContaCentroCusto *FCentroCusto = nullptr;

private:
    TConstrutorTela *FConstrutor = nullptr;
    bool FGerando = false;
};
