#include "financeiro/forms/TfOtr_GeraDuplicata.h"

#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "financeiro/TPortaFinanceiro.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

constexpr TColunaTela kColunas[] = {
    {.Campo = "DOCUMENTO", .Titulo = "Documento", .Largura = 150},
    {.Campo = "LKP_CONTA_CORRENTE", .Titulo = "Conta Corrente", .Largura = 188, .SomenteLeitura = true},
    {.Campo = "DATA_VENCIMENTO", .Titulo = "Data Venc.", .Largura = 95},
    {.Campo = "ACRESCIMO_FINANCEIRO", .Titulo = "Acréscimo", .Largura = 93},
    {.Campo = "VALOR_DESCONTO", .Titulo = "Desconto", .Largura = 93},
    {.Campo = "VALOR_PARCELA", .Titulo = "Valor Parcela", .Largura = 108},
    {.Campo = "VALOR_LIQUIDO", .Titulo = "Total", .Largura = 137, .SomenteLeitura = true},
};

constexpr TControleTela kControles[] = {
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
};

}  // namespace

TfOtr_GeraDuplicata::TfOtr_GeraDuplicata(TComponent *AOwner, TMov_ContaPagar *pMov_ContaPagar,
                                         TMov_ContaParcela *pMov_ContaParcela)
    : TfOtr_ParcelasConta(AOwner, pMov_ContaPagar, pMov_ContaParcela, kControles, true)
{
    SetName(S("fOtr_GeraDuplicata"));
    SetCaption(S("Duplicatas Geradas - Tecle [ESC] Para Retornar."));
    AoClicar("Btn_Sair", [this] { Sair(); });
    AoClicar("Btn_RegerarParcelas", [this] { Btn_RegerarParcelasClick(); });
    AoClicar("Btn_CancelarPgto", [this] { SetModalResult(mrAbort); });
}

void TfOtr_GeraDuplicata::FormShow(QObject *Sender)
{
    TfOtr_ParcelasConta::FormShow(Sender);
    if (RegeraParcelas)
        Btn_RegerarParcelasClick();
    FParcelas->DtSet()->First();
}

void TfOtr_GeraDuplicata::Btn_RegerarParcelasClick()
{
    TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
    qint32 lPrazo = 0;
    if (FConta->Campo(S("FK_FATURA_PRAZO"))->IsNull() || !FParcelas->DtSet()->IsEmpty()) {
        lPrazo = p.EscolherPrazo ? p.EscolherPrazo(S("STATUS = 0 and TIPO_CONTA in (0, 1)")) : 0;
        if (lPrazo == 0) {
            TPortaMensagem::Avisar(S("Prazo Inválido!"));
            return;
        }
    }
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
    if (auto *lPagar = dynamic_cast<TMov_ContaPagar *>(FConta))
        g.SetValorST(lPagar->ValorST());
    Gerar(g);
}
