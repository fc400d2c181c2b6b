/*
 * Builds the supplier report's filter screen and starts the synthetic or the analytic module with
 * the same filters. GerarClick() chooses the module class, and the Gerar() template fills it and
 * runs it, so a filter added there reaches both reports.
 */
#include "relatoriosgerenciais/forms/ifRel_CadFornecedor.h"

#include <QComboBox>

#include "relatoriosgerenciais/mDMRel_CadFornecedorAnalitico.h"
#include "relatoriosgerenciais/mDMRel_CadFornecedorSintetico.h"

namespace {

using T = TTipoControle;

TItensTela ItensOrdem(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Código"), QStringLiteral("Descrição")});
}
// Here position 1 is the analytic report, the reverse of the customer screen's list; GerarClick()
// depends on this order.
TItensTela ItensTipo(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Sintético"), QStringLiteral("Analítico")});
}
TItensTela ItensStatus(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")});
}

constexpr TControleTela kLinhas[] = {
    {.Nome = "BtnEd_Fornecedor", .Caption = "Fornecedor", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.Fornecedor", .NomeTexto = "Lbl_Tipo"},
    {.Nome = "BtnEd_RamoAtividade", .Caption = "Atividade", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.RamoAtividade", .NomeTexto = "Lbl_RamoAtividade"},
    {.Nome = "RgOrdem", .Caption = "Ordem", .Tipo = T::Combo, .Itens = ItensOrdem},
    {.Nome = "RgTipo", .Caption = "Tipo", .Tipo = T::Combo, .Itens = ItensTipo},
    {.Nome = "RzCmbBx_Status", .Caption = "Status", .Tipo = T::Combo, .Itens = ItensStatus},
    {.Nome = "btnGerar", .Caption = "Gerar", .Tipo = T::Botao},
};

// A template, so that either module class fits as long as it has these setters and a Gerar() of
// its own.
template <class TModulo>
void Gerar(const TfRel_CadFornecedor &t, TModulo *m)
{
    // Anything but position 1 becomes 0, so a combo with no selection (-1) orders by code.
    m->SetOrdem(t.Indice(QStringLiteral("RgOrdem")) == 1 ? 1 : 0);
    m->SetCodigo(t.Inteiro(QStringLiteral("BtnEd_Fornecedor")));
    m->SetRamoAtividade(t.Inteiro(QStringLiteral("BtnEd_RamoAtividade")));
    const int lStatus = t.Indice(QStringLiteral("RzCmbBx_Status"));
    if (lStatus == 0 || lStatus == 1)
        m->SetStatus(lStatus + 1);
    m->Gerar();
}

}  // namespace

TfRel_CadFornecedor::TfRel_CadFornecedor(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, QStringLiteral("fRel_CadFornecedor"), QStringLiteral("Relatório de Fornecedores"),
                         kLinhas)
{
    Montar();
    Link(QStringLiteral("BtnEd_Fornecedor"), QStringLiteral("Lbl_Tipo"), RelDinTpLkp_Fornecedor);
    Link(QStringLiteral("BtnEd_RamoAtividade"), QStringLiteral("Lbl_RamoAtividade"), RelDinTpLkp_RamoAtividade);
    Combo(QStringLiteral("RzCmbBx_Status"))->setCurrentIndex(2);
}

void TfRel_CadFornecedor::GerarClick()
{
    if (Indice(QStringLiteral("RgTipo")) == 1)
        Gerar(*this, new TDMRel_CadFornecedorAnalitico());
    else
        Gerar(*this, new TDMRel_CadFornecedorSintetico());
}
