/*
 * Builds the filter screen for stock priced by a price table and runs its report in a synthetic or
 * an analytic form. A company and a price table are required; product, reference and barcode
 * narrow the result when filled. GerarClick() validates first, then fills a single module and
 * calls one of its two generating methods, according to the model combo.
 */
#include "relatoriosgerenciais/forms/ifRel_EstoqueTabelaPreco.h"

#include <QComboBox>
#include <QLineEdit>

#include "relatoriosgerenciais/mDMRel_EstoqueTabelaPreco.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;

// Position 0 selects the synthetic form in GerarClick(); every other position gives the analytic
// one.
TItensTela ItensModelo(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Sintético"), QStringLiteral("Analitico")});
}
// These positions are cast straight to TOrdem, so the texts must keep the order of its values 0 to
// 3.
TItensTela ItensOrdem(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Produto"), QStringLiteral("Nro. Fabricante"), QStringLiteral("Referência"),
                          QStringLiteral("Cod. Barras")});
}
TItensTela ItensStatus(TBaseSistema *)
{
    return ItensDeTextos({QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Todos")});
}

// The names are the keys for the lookups in the constructor and in GerarClick(), so both sides
// must change together.
constexpr TControleTela kLinhas[] = {
    {.Nome = "CmbBox_Modelo", .Caption = "Modelo", .Tipo = T::Combo, .Itens = ItensModelo},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.EmpresaFantasia", .NomeTexto = "Lbl_EmpresaFantasia"},
    {.Nome = "BtnEd_Produto", .Caption = "Produto", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.Produto", .NomeTexto = "Lbl_ProdutoDescricao"},
    {.Nome = "BtnEd_Tabela1", .Caption = "Tabela Preço", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "RelatorioGerencial.TabelaPrecoAtiva", .NomeTexto = "Lbl_Tabela1"},
    {.Nome = "Ed_Referencia", .Caption = "Referencia", .Tamanho = 30, .Caixa = ecUpperCase},
    {.Nome = "Ed_CodigoBarras", .Caption = "Cod. Barras", .Tamanho = 30, .Caixa = ecUpperCase},
    {.Nome = "CmbBox_Ordem", .Caption = "Ordem", .Tipo = T::Combo, .Itens = ItensOrdem},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = T::Combo, .Itens = ItensStatus},
    {.Nome = "Btn_Gerar", .Caption = "Gerar", .Tipo = T::Botao},
};

}  // namespace

TfRel_EstoqueTabelaPreco::TfRel_EstoqueTabelaPreco(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, QStringLiteral("fRel_EstoqueTabelaPreco"),
                         QStringLiteral("Relatório Estoque - Preço por Tabela"), kLinhas)
{
    Montar();
    Link(QStringLiteral("BtnEd_Empresa"), QStringLiteral("Lbl_EmpresaFantasia"), RelDinTpLkp_Empresa);
    Link(QStringLiteral("BtnEd_Produto"), QStringLiteral("Lbl_ProdutoDescricao"), RelDinTpLkp_Produto);
    Link(QStringLiteral("BtnEd_Tabela1"), QStringLiteral("Lbl_Tabela1"), RelDinTpLkp_TabelaPreco);
    PrepararEmpresa(QStringLiteral("BtnEd_Empresa"));
}

void TfRel_EstoqueTabelaPreco::GerarClick()
{
    // Both checks come before the module is created, so a refused request leaves no object behind.
    if (Texto(QStringLiteral("BtnEd_Empresa")).isEmpty())
        throw TExceptionValidacao(QStringLiteral("Selecione uma empresa!"));
    if (Texto(QStringLiteral("BtnEd_Tabela1")).isEmpty())
        throw TExceptionValidacao(QStringLiteral("Selecione uma Tabela de Preço!"));
    auto *m = new TDMRel_EstoqueTabelaPreco();
    m->SetEmpresaID(Inteiro(QStringLiteral("BtnEd_Empresa")));
    // The optional filters are passed only when filled; otherwise the module keeps what it started
    // with.
    if (!Texto(QStringLiteral("BtnEd_Produto")).isEmpty())
        m->SetProdutoID(Inteiro(QStringLiteral("BtnEd_Produto")));
    if (!Texto(QStringLiteral("Ed_Referencia")).isEmpty())
        m->SetReferencia(Texto(QStringLiteral("Ed_Referencia")));
    if (!Texto(QStringLiteral("Ed_CodigoBarras")).isEmpty())
        m->SetCodBarra(Texto(QStringLiteral("Ed_CodigoBarras")));
    m->SetTabela1(Inteiro(QStringLiteral("BtnEd_Tabela1")));
    const int lStatus = Indice(QStringLiteral("CmbBox_Status"));
    m->SetStatus(lStatus == 0 || lStatus == 1 ? lStatus : -1);
    // qBound keeps the cast within 0 to 3: a combo with no selection gives -1, which becomes 0,
    // the order by product.
    m->SetOrdem(TOrdem(qBound(0, Indice(QStringLiteral("CmbBox_Ordem")), 3)));
    if (Indice(QStringLiteral("CmbBox_Modelo")) == 0)
        m->GerarSinteticoZelnarNfe();
    else
        m->GerarAnalitico(2);
}
