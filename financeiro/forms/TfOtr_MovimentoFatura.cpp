/*
 * Bills an account in instalments: it generates them from a payment term, lets them be edited in a
 * grid and closes only when they add up to the total the account came with. FormShow stores that
 * total in FTotalOriginal before any row is made, and both regeneration and the closing check rely
 * on it. Meanwhile each edited row rewrites TOTAL_NOMINAL through AtualizarTotal, so the field and
 * the stored total can differ while the window is open. The normal exit and the boleto exit post
 * pending rows, check the cost centres and meet in FecharGravando; cancelling bypasses those
 * checks.
 */
#include "financeiro/forms/TfOtr_MovimentoFatura.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TPortaFinanceiro.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TContaPagarCentroCustoObrig.h"
#include "enums/TContaReceberCentroCustoObrig.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 150},
    {.Campo = "LKP_CONTA_CORRENTE", .Titulo = "Conta Corrente", .Largura = 188, .SomenteLeitura = true},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Data Venc.", .Largura = 95},
    {.Campo = "ACRESCIMO_FINANCEIRO", .Titulo = "Acréscimo", .Largura = 93},
    {.Campo = "VALOR_PARCELA", .Titulo = "Valor Parcela", .Largura = 108},
    {.Campo = "VALOR_LIQUIDO", .Titulo = "Total", .Largura = 137, .SomenteLeitura = true},
};

constexpr TColunaTela kColunasCentroCusto[] = {
    {.Campo = "LKP_CAD_CONTAS_ITEM_CODIGO", .Titulo = "Código", .Largura = 80},
    {.Campo = "LKP_CAD_CONTAS_ITEM_NOME", .Titulo = "Centro de Custo", .Largura = 300},
    {.Campo = "VALOR", .Titulo = "Valor", .Largura = 100},
};

constexpr auto kControles = JuntarLinhas(std::to_array<TControleTela>({
    {.Nome = "Btn_Sair", .Caption = "Sair [ESC]", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_RegerarParcelas", .Caption = "Refazer Parcelas [F10]", .Tipo = TTipoControle::Botao,
     .MesmaLinha = true},
    {.Nome = "Btn_CancelarPgto", .Caption = "Cancelar Pagto.", .Tipo = TTipoControle::Botao, .MesmaLinha = true},
    {.Nome = "Btn_GerarBoletos", .Caption = "Sair / Gerar Boletos [F9]", .Tipo = TTipoControle::Botao,
     .MesmaLinha = true},
    {.Nome = "Lbl_Titulo", .Caption = "Fatura", .Tipo = TTipoControle::Rotulo, .Pagina = "Pn_Cabecalho"},
    {.Nome = "DBLbl_CadastroID", .Caption = "Cliente :", .Campo = "FK_CADASTRO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 8, .Pagina = "Pn_Cabecalho"},
    {.Nome = "DBLbl_LkpCadastro", .Campo = "LKP_CADASTRO", .Tipo = TTipoControle::Rotulo, .Tamanho = 40,
     .Pagina = "Pn_Cabecalho", .MesmaLinha = true},
    {.Nome = "TabSht_Parcelas", .Caption = "Parcelas", .Tipo = TTipoControle::Pagina},
    {.Nome = "DBLbl_LkpFaturaPrazo", .Caption = "Fatura Prazo :", .Campo = "LKP_FATURA_PRAZO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 30, .Pagina = "TabSht_Parcelas"},
    {.Nome = "DBGrid_Parcelas", .Tipo = TTipoControle::GradeDetalhe, .Tag = 1, .Fonte = "FParcelas",
     .Pagina = "TabSht_Parcelas", .Colunas = kColunas},
    {.Nome = "DBLbl_TotalParcelas", .Caption = "Total Parcelas :", .Campo = "TOTAL_NOMINAL",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 14, .Pagina = "Pn_Valores"},
    {.Nome = "DbLbl_TotalAcrescimo", .Caption = "Total Acréscimo :", .Campo = "TOTAL_ACRESCIMO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 14, .Pagina = "Pn_Valores", .MesmaLinha = true},
    {.Nome = "DBLbl_ValorTotal", .Caption = "Valor Total :", .Campo = "VALOR_TOTAL", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 14, .Pagina = "Pn_Valores", .MesmaLinha = true},
}), LinhasCentroCusto("DBGrd_CentroCusto", kColunasCentroCusto));

}  // namespace

// The final false makes the base create a receivable when no account is given. A payable can still
// be passed in, which is why Btn_SairClick looks at ORIGEM.
TfOtr_MovimentoFatura::TfOtr_MovimentoFatura(TComponent *AOwner, TMov_Conta *pMov_Conta,
                                             TMov_ContaParcela *pMov_ContaParcela,
                                             TMov_ContaCentroCusto *pMov_ContaCentroC)
    : TfOtr_ParcelasConta(AOwner, pMov_Conta, pMov_ContaParcela, pMov_ContaCentroC, kControles, false)
{
    SetName(S("fOtr_MovimentoFatura"));
    SetCaption(S("Pagamento Parcelado - Fatura"));
    AoClicar("Btn_Sair", [this] { Btn_SairClick(); });
    AoClicar("Btn_RegerarParcelas", [this] { Btn_RegerarParcelasClick(); });
    AoClicar("Btn_CancelarPgto", [this] { Btn_CancelarPgtoClick(); });
    AoClicar("Btn_GerarBoletos", [this] { Btn_GerarBoletosClick(); });
    // CobrancaTipo still has its default at this point, as callers can set it only after
    // construction; FormShow therefore calls this again.
    HabilitarBoletos();
    // An amount typed into an instalment is the account's total while the screen is open.
    FParcelas->DtSet()->AfterPost = [this](TDataSet *) { AtualizarTotal(); };
}

TfOtr_MovimentoFatura::~TfOtr_MovimentoFatura()
{
    // The instalments may belong to the caller and outlive the window. The handler captures this
    // window, so leaving it in place would let a later post call into a destroyed object.
    FParcelas->DtSet()->AfterPost = nullptr;
}

void TfOtr_MovimentoFatura::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    // Read before any generation or edit, since AtualizarTotal overwrites the same field later.
    FTotalOriginal = TPZ_Numeric::Arredondar(FConta->Campo(S("TOTAL_NOMINAL"))->AsFloat(), 2, true);
    if (FParcelas->DtSet()->IsEmpty()) {
        // Rows that already exist are kept. Without rows, an account that has a term goes straight
        // to generation, and one without a term is asked for it first.
        if (FConta->Campo(S("FK_FATURA_PRAZO"))->IsNull())
            Btn_RegerarParcelasClick();
        else
            GerarParcelas();
    }
    FParcelas->DtSet()->First();
    HabilitarBoletos();
    if (auto *b = Controle(S("Btn_Sair")))
        b->setFocus();
}

void TfOtr_MovimentoFatura::HabilitarBoletos()
{
    QWidget *b = Controle(S("Btn_GerarBoletos"));
    if (!b)
        return;
    b->setVisible(bool(TPortaFinanceiro::Instancia().GerarBoletos));
    b->setEnabled(CobrancaTipo == CobTp_Boleto);
}

bool TfOtr_MovimentoFatura::TeclaF9()
{
    // F9 obeys the same conditions as the button, and true is returned even when nothing happens,
    // so the key counts as handled in either case.
    QWidget *b = Controle(S("Btn_GerarBoletos"));
    if (b && b->isVisible() && b->isEnabled())
        Btn_GerarBoletosClick();
    return true;
}

void TfOtr_MovimentoFatura::Btn_GerarBoletosClick()
{
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncVendImpressaoBoleto))
        throw TExceptionValidacao(S("Você não tem permissão para imprimir os boletos!"));
    // Rows still being typed are posted first, so that the checks below add up what the user sees
    // in the grids.
    if (FParcelas->DtSet()->State() == dsEdit || FParcelas->DtSet()->State() == dsInsert)
        FParcelas->Gravar();
    if (CentroCustoEmEdicao()) {
        FCentroCusto->Gravar();
        ModoCentroCusto(false);
    }
    // The payables obligation, whatever the kind of the account.
    TSysCfgGeral *g = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    ConferirCentroCusto(g && g->Financeiro()->CtaPagar()->CentroCustoObrigatoriedade == CtPagarCCOb_Sim);
    // FecharGravando returns without mrOk when the sums differ. The flag is then withdrawn, so
    // that leaving later by the plain exit does not ask for boletos.
    GerarBoleto = true;
    FecharGravando();
    if (ModalResult() != mrOk)
        GerarBoleto = false;
}

void TfOtr_MovimentoFatura::AtualizarTotal()
{
    // Runs after every post of an instalment. During generation the rows are still incomplete and
    // their partial sum would replace the total, so those posts are ignored.
    if (Gerando() || FParcelas->DtSet()->Status() != DtSetSt_Browsing)
        return;
    TAbsDtSet *d = FParcelas->DtSet();
    // The row number is noted before the sum and restored after it, so that adding up the rows
    // cannot leave the grid on another row than the one just typed.
    const int lLinha = d->RecNo();
    const double lSoma = FParcelas->SomaParcelas();
    if (lLinha > 0)
        d->SetRecNo(lLinha);
    if (FConta->DtSet()->State() != dsEdit && FConta->DtSet()->State() != dsInsert)
        FConta->Editar();
    FConta->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(lSoma);
}

void TfOtr_MovimentoFatura::GerarParcelas()
{
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    qint32 lConta = ContaCorrente;
    // A current account preset by the caller is used without asking only while there are no rows.
    // Making the rows again always asks, which gives the user a chance to change it.
    if (lConta == 0 || !FParcelas->DtSet()->IsEmpty()) {
        // Em carteira looks for kind 1, cheque for kind 2 and every other charge, boleto and Pix
        // included, for kind 0; Pix also raises the last argument of the chooser.
        const QList<int> lTipos = CobrancaTipo == CobTp_EmCarteira ? QList<int>{1}
                                  : CobrancaTipo == CobTp_Cheque   ? QList<int>{2}
                                                                   : QList<int>{0};
        lConta = p.EscolherContaCorrente
                     ? p.EscolherContaCorrente(FConta->Campo(S("FK_EMPRESA"))->AsInteger(), lTipos,
                                               CobrancaTipo == CobTp_PixCobranca)
                     : 0;
    }
    if (lConta == 0) {
        TPortaMensagem::Avisar(S("É Necessario Selecionar uma Conta Para Continuar !"));
        return;
    }
    // Kept in the public field, so the account chosen can be read from outside and is used again
    // if the set is found empty.
    ContaCorrente = lConta;
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    g.SetTipoCobranca(TCobrancaTipo(CobrancaTipo));
    g.SetContaCorrente(lConta);
    Gerar(g);
}

void TfOtr_MovimentoFatura::Btn_RegerarParcelasClick()
{
    if (FConta->DtSet()->State() != dsEdit && FConta->DtSet()->State() != dsInsert)
        FConta->Editar();
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    // Giving up on the choice returns 0 and keeps the term the account already has, so F10 can
    // redo the rows with the same term. Only an account left with a null or zero term is refused.
    const qint32 lPrazo = p.EscolherPrazo ? p.EscolherPrazo(QStringLiteral("STATUS = 0 and TIPO_CONTA in (0, 2)")) : 0;
    if (lPrazo != 0)
        FConta->Campo(S("FK_FATURA_PRAZO"))->SetAsInteger(lPrazo);
    if (FConta->Campo(S("FK_FATURA_PRAZO"))->IsNull() || FConta->Campo(S("FK_FATURA_PRAZO"))->AsInteger() == 0) {
        TPortaMensagem::Avisar(S("Prazo Invalido !"));
        return;
    }
    // The instalments are made again from the original total.
    FConta->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(FTotalOriginal);
    GerarParcelas();
}

void TfOtr_MovimentoFatura::Btn_SairClick()
{
    if (FParcelas->DtSet()->State() == dsEdit || FParcelas->DtSet()->State() == dsInsert)
        FParcelas->Gravar();
    // Esc saves the cost-centre row being typed before leaving.
    if (CentroCustoEmEdicao()) {
        FCentroCusto->Gravar();
        ModoCentroCusto(false);
    }
    // ORIGEM 1 is checked against the payables setting and any other value against the receivables
    // one. Without a loaded configuration cost centres are optional, but those entered must still
    // match the total.
    TSysCfgGeral *g = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    const bool lPagar = FConta->Campo(S("ORIGEM"))->AsInteger() == 1;
    ConferirCentroCusto(g && (lPagar ? g->Financeiro()->CtaPagar()->CentroCustoObrigatoriedade == CtPagarCCOb_Sim
                                     : g->Financeiro()->CtaReceber()->CtaReceberCentroCustoObrig ==
                                           CtReceberCCOb_Sim));
    FecharGravando();
}

void TfOtr_MovimentoFatura::FecharGravando()
{
    // Both sides are rounded to two places, which makes the direct comparison usable: 33.33 +
    // 33.33 + 33.34 may miss 100 by a tiny binary fraction, yet rounds to 100.00.
    const double lSoma = TPZ_Numeric::Arredondar(FParcelas->SomaParcelas(), 2, true);
    FParcelas->DtSet()->First();
    // The total the account was billed with, not the sum the grid edits make of it.
    if (FTotalOriginal > 0 && lSoma != FTotalOriginal) {
        TPortaMensagem::Avisar(S("A soma das parcelas não é igual ao valor total original!"));
        return;
    }
    // Saved before the modal result is set, so an exception while saving leaves the window open.
    FConta->Gravar();
    SetModalResult(mrOk);
}

void TfOtr_MovimentoFatura::Btn_CancelarPgtoClick()
{
    // Drops the account's pending changes and empties the instalment set. When that set came from
    // the caller, the caller finds it empty afterwards.
    FConta->Cancelar();
    FParcelas->DtSet()->EmptyDataSet();
    SetModalResult(mrAbort);
}
