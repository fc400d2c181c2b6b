/*
 * Settles the instalments of a payable in a modal window whose controls, data objects and
 * cost-centre buttons come from the base class. On showing, unless the caller turned
 * RegeraParcelas off, the routine behind F10 runs: it asks for a term and a current account, then
 * passes both to a TOtr_ContaParcelaGerar. Both buttons that leave, and Esc, end in Fechar, which
 * sets the modal result only once the cost centres agree with the instalments. The two sums it
 * compares come from the sets the grids edit.
 */
#include "financeiro/forms/TfOtr_GeraDuplicata.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TPortaFinanceiro.h"
#include "enums/TContaPagarCentroCustoObrig.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 150},
    {.Campo = "LKP_CONTA_CORRENTE", .Titulo = "Conta Corrente", .Largura = 188, .SomenteLeitura = true},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Data Venc.", .Largura = 95},
    {.Campo = "ACRESCIMO_FINANCEIRO", .Titulo = "Acréscimo", .Largura = 93},
    {.Campo = "VALOR_DESCONTO", .Titulo = "Desconto", .Largura = 93},
    {.Campo = "VALOR_PARCELA", .Titulo = "Valor Parcela", .Largura = 108},
    {.Campo = "VALOR_LIQUIDO", .Titulo = "Total", .Largura = 137, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasCentroCusto[] = {
    {.Campo = "LKP_CAD_CONTAS_ITEM_CODIGO", .Titulo = "Centro de Custo", .Largura = 80},
    {.Campo = "LKP_CAD_CONTAS_ITEM_NOME", .Titulo = "Centro de Custo", .Largura = 300},
    {.Campo = "VALOR", .Titulo = "Valor", .Largura = 100},
};

// The names are lookup keys: AoClicar skips a button it cannot find, so a name changed here and
// not in the constructor leaves a dead button with no error. "FParcelas" must match the source
// name the base constructor registers.
constexpr auto kControles = JuntarLinhas(std::to_array<TControleTela>({
    {.Nome = "Btn_Sair", .Caption = "Sair [ESC]", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_RegerarParcelas", .Caption = "Refazer Parcelas [F10]", .Tipo = TTipoControle::Botao,
     .MesmaLinha = true},
    {.Nome = "Btn_CancelarPgto", .Caption = "Cancelar Duplicatas.", .Tipo = TTipoControle::Botao, .MesmaLinha = true},
    {.Nome = "TabSht_Parcelas", .Caption = "Parcelas", .Tipo = TTipoControle::Pagina},
    {.Nome = "DBEd_Documento", .Caption = "Documento :", .Campo = "DOCUMENTO", .Tamanho = 20, .Caixa = ecUpperCase,
     .Pagina = "TabSht_Parcelas"},
    {.Nome = "DBLbl_LkpFaturaPrazo", .Caption = "Fatura Prazo :", .Campo = "LKP_FATURA_PRAZO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 30, .Pagina = "TabSht_Parcelas", .MesmaLinha = true},
    {.Nome = "DBGrid_Parcelas", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FParcelas",
     .Pagina = "TabSht_Parcelas", .Colunas = kColunas},
    {.Nome = "DBLbl_TotalParcelas", .Caption = "Total Parcelas :", .Campo = "TOTAL_NOMINAL",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 14, .Pagina = "Pn_Valores"},
    {.Nome = "DbLbl_TotalDesconto", .Caption = "Total Desconto :", .Campo = "TOTAL_DESCONTO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 14, .Pagina = "Pn_Valores", .MesmaLinha = true},
    {.Nome = "DbLbl_TotalAcrescimo", .Caption = "Total Acréscimo :", .Campo = "TOTAL_ACRESCIMO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 14, .Pagina = "Pn_Valores", .MesmaLinha = true},
    {.Nome = "DBLbl_ValorTotal", .Caption = "Valor Total :", .Campo = "VALOR_TOTAL", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 14, .Pagina = "Pn_Valores", .MesmaLinha = true},
}), LinhasCentroCusto("DBGrid_CentroCusto", kColunasCentroCusto));

}  // namespace

// The null cost-centre argument makes the base take the account's own set, and the final true
// makes it create a payable when no account is given.
TfOtr_GeraDuplicata::TfOtr_GeraDuplicata(TComponent *AOwner, TMov_ContaPagar *pMov_ContaPagar,
                                         TMov_ContaParcela *pMov_ContaParcela)
    : TfOtr_ParcelasConta(AOwner, pMov_ContaPagar, pMov_ContaParcela, nullptr, kControles, true)
{
    SetName(S("fOtr_GeraDuplicata"));
    SetCaption(S("Duplicatas Geradas - Tecle [ESC] Para Retornar."));
    AoClicar("Btn_Sair", [this] { Sair(); });
    AoClicar("Btn_RegerarParcelas", [this] { Btn_RegerarParcelasClick(); });
    AoClicar("Btn_CancelarPgto", [this] { Fechar(mrAbort); });
}

void TfOtr_GeraDuplicata::Sair()
{
    // A cost-centre row still being typed stops the exit here, where TfOtr_MovimentoFatura saves
    // it instead.
    if (CentroCustoEmEdicao())
        throw TExceptionValidacao(S("Por favor grave ou cancele o centro de custo primeiro!"));
    Fechar(mrOk);
}

// The sums are compared as text with two decimals, so 100.001 matches 100.00 while 99.99 does not.
// An account without cost centres skips that comparison and meets only the obligation below.
void TfOtr_GeraDuplicata::Fechar(TModalResult pResultado)
{
    // Cost centres that do not cover the instalments block every way out, cancelling too.
    if (!FCentroCusto->DtSet()->IsEmpty() &&
        FormatFloat(S("0.00"), FCentroCusto->SomaParcelas()) != FormatFloat(S("0.00"), FParcelas->SomaParcelas())) {
        FCentroCusto->DtSet()->First();
        TPortaMensagem::Avisar(S("O Registro não pode ser gravado. Pois a soma do centro de custo não \r é "
                                 "equivalente ao valor total, verifique e tente novamente."));
        return;
    }
    FCentroCusto->DtSet()->First();
    TSysCfgGeral *g = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    // Cancelling with mrAbort is exempt from the obligation, and without a loaded configuration
    // there is none. The exception is thrown before the modal result is set, so the window stays
    // open.
    if (pResultado != mrAbort && g && g->Financeiro()->CtaPagar()->CentroCustoObrigatoriedade == CtPagarCCOb_Sim &&
        FCentroCusto->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("É obrigatório cadastrar o centro de custo!"));
    SetModalResult(pResultado);
}

void TfOtr_GeraDuplicata::FormShow(QObject *Sender)
{
    TfOtr_ParcelasConta::FormShow(Sender);
    // Callers that want the existing rows kept must clear the flag before showing the window.
    if (RegeraParcelas)
        Btn_RegerarParcelasClick();
    FParcelas->DtSet()->First();
}

void TfOtr_GeraDuplicata::Btn_RegerarParcelasClick()
{
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    qint32 lPrazo = 0;
    // A term is asked for when the account has none or when rows already exist. With a term set
    // and no rows, lPrazo stays 0, which further down means the account's term is left as it is.
    if (FConta->Campo(S("FK_FATURA_PRAZO"))->IsNull() || !FParcelas->DtSet()->IsEmpty()) {
        lPrazo = p.EscolherPrazo ? p.EscolherPrazo(S("STATUS = 0 and TIPO_CONTA in (0, 1)")) : 0;
        if (lPrazo == 0) {
            TPortaMensagem::Avisar(S("Prazo Inválido!"));
            return;
        }
    }
    // Both choices are made before anything is written, so giving up on either leaves the account
    // and its instalments untouched. A chooser that is not installed gives 0 and ends the same
    // way.
    const qint32 lConta = p.EscolherContaCorrente
                              ? p.EscolherContaCorrente(FConta->Campo(S("FK_EMPRESA"))->AsInteger(), {0, 1}, false)
                              : 0;
    if (lConta == 0) {
        TPortaMensagem::Avisar(S("Conta Corrente Inválida!"));
        return;
    }
    if (lPrazo != 0) {
        if (FConta->DtSet()->State() != dsEdit && FConta->DtSet()->State() != dsInsert)
            FConta->Editar();
        FConta->Campo(S("FK_FATURA_PRAZO"))->SetAsInteger(lPrazo);
    }
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    g.SetContaCorrente(lConta);
    // FConta is held as the general account type, and ValorST is reached through the payable,
    // hence the cast before generating.
    if (auto *lPagar = dynamic_cast<TMov_ContaPagar *>(FConta))
        g.SetValorST(lPagar->ValorST());
    Gerar(g);
}
