/*
 * Describes the window for an invoice item's fuel details and adds the fuel-code search to it. The
 * constructor gives the single-row base class the control table, the entity or a factory for it,
 * and PesquisaAnp as the hook that declares the search. The code field names that search; its
 * answer comes from the foreign key, through the lookup fields.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemCombustiveis.h"

#include "consulta/bPZ_Consulta.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"

namespace {

// Quantities, rates and percentages ask for four decimals, while CIDE_VALOR and PARTIDA_VALOR keep
// the control's default. The code field and the product text beside it show lookup fields, so the
// search changes the key behind them and not these fields.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Produto"},
    {.Nome = "DbBtnEd_CodigoANP", .Caption = "Código ANP", .Campo = "LKP_CODIGO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Pesquisa = "CombustivelANP", .NomeTexto = "DbLbl_ProdutoANP", .CampoTexto = "LKP_PRODUTO"},
    {.Nome = "DbEd_AutorizacaoCODIF", .Caption = "Autorização CODIF", .Campo = "CODIF_AUTORIZACAO", .Tamanho = 21},
    {.Nome = "DbEd_QtdFaturado", .Caption = "Qtd. Faturado", .Campo = "QUANTIDADE_FATURADO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DbEd_CideBC", .Caption = "BC da CIDE", .Campo = "CIDE_QUANTIDADE_BC", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DbEd_CideAliq", .Caption = "Aliq. da CIDE", .Campo = "CIDE_VALOR_ALIQUOTA", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DbEd_CideValor", .Caption = "Valor da CIDE", .Campo = "CIDE_VALOR", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15},
    {.Nome = "DBEd_MixGNAliq", .Caption = "Aliq. MixGN", .Campo = "MIXGN_VALOR_ALIQUOTA", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "DBEd_ANPDescricao", .Caption = "ANP Descrição", .Campo = "ANP_DESCRICAO", .Tamanho = 21},
    {.Nome = "DBEd_GLPPerc", .Caption = "GLP Percentual", .Campo = "GLP_PERCENTUAL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DBEd_GNNPerc", .Caption = "GNN Percentual", .Campo = "GNN_PERCENTUAL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DBEd_GNIPerc", .Caption = "GNI Percentual", .Campo = "GNI_PERCENTUAL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15, .Decimais = 4},
    {.Nome = "DBEd_PartidaValor", .Caption = "Partida Valor", .Campo = "PARTIDA_VALOR", .Tipo = TTipoControle::Moeda,
     .Tamanho = 15},
};

// The regulator's fuel table: a row chosen sets the key, whose lookups fill the
// code and the product; the code is answered so the field moves on. Left
// without a choice, the key keeps its value.
void PesquisaAnp(TMov_NotaFiscalItemDetalhe *pDetalhe)
{
    // The name must equal the Pesquisa of DbBtnEd_CodigoANP. The lambda keeps a plain pointer to
    // the detail, so it must not be run after that entity is destroyed.
    pDetalhe->Pesquisas().Declarar(QStringLiteral("CombustivelANP"), [pDetalhe] {
        TField *lChave = pDetalhe->Campo(QStringLiteral("FK_COMBUSTIVEL_TABELA_ANP"));
        // Zero means nothing was chosen and leaves the key alone. With key 12 stored and no choice
        // made, the code of 12 is answered again.
        if (const qint32 lEscolhido = TPZ_Consulta::CodigoCombustivelANP())
            lChave->SetAsInteger(lEscolhido);
        // A null or zero key has no code to give, so the answer is an empty Variant.
        if (lChave->IsNull() || lChave->AsInteger() == 0)
            return Variant();
        // Read after the key is set, since the lookup takes its value from the key.
        return pDetalhe->Campo(QStringLiteral("LKP_CODIGO"))->AsVariant();
    });
}

}  // namespace

// The member is filled from Detalhe(), which the base has ready by then, and so also holds when no
// entity was passed in. PrimeiroCampo has to name a control of the table above.
TfMov_NotaFiscalItemCombustiveis::TfMov_NotaFiscalItemCombustiveis(TComponent *aOwner,
                                                                   TMov_NotaFiscalItemCombustiveis *pNfItemCombustiveis)
    : TfMov_NotaFiscalItemDetalheLinha(aOwner, pNfItemCombustiveis, &Criar<TMov_NotaFiscalItemCombustiveis>, kControles,
                                       {.PrimeiroCampo = "DbBtnEd_CodigoANP", .Pesquisas = PesquisaAnp}),
      FMov_NotaFiscalItemCombustiveis(static_cast<TMov_NotaFiscalItemCombustiveis *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemCombustiveis"));
    SetCaption(QStringLiteral("Detalhamento Especifico de Combustiveis"));
    setMinimumSize(661, 271);
}
