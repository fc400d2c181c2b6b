/*
 * Builds the dialog for the new-vehicle details of an invoice item, mostly from data rather than
 * code. A constant table ties each control to its column, size and input kind, and the constructor
 * hands that table to the base class along with the vehicle record and a factory for it. Coded
 * columns become combos whose choices come from a function named in the table, so the texts live
 * with the detail entity's helpers and not here. Control names link the parts: the constructor
 * picks the first field by the name it has in the table.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"

#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"

namespace {

// The texts of a coded column, each stored as its position.
template <const char *ACampo>
TItensTela Codigos(TBaseSistema *)
{
    TItensTela l;
    // The texts are looked up by column name alone; the system argument is ignored, so the choices
    // do not depend on its state.
    const QStringList t = NotaFiscalDetalhe::TextosVeiculo(QLatin1String(ACampo));
    // Numbering starts at 0 and follows the list order: three texts give the keys "0", "1" and
    // "2". Inserting or reordering texts therefore changes what already stored numbers mean, while
    // appending at the end does not. An empty list gives a combo without choices.
    for (int i = 0; i < t.size(); ++i)
        l << qMakePair(QString::number(i), t.at(i));
    return l;
}

// These names are arrays and not literals in the table because a string literal cannot be a
// template argument; an object with static storage can. Each one gives its own instance of
// Codigos, which fits a plain function pointer.
constexpr char kTipoOperacao[] = "TIPO_OPERACAO";
constexpr char kCombustivel[] = "TIPO_COMBUSTIVEL";
constexpr char kTipoVeiculo[] = "TIPO_VEICULO";
constexpr char kEspecie[] = "ESPECIE_VEICULO";
constexpr char kVin[] = "CODIGO_VIN";
constexpr char kCondicao[] = "CONDICAO_VEICULO";
// This is the coded colour, a separate column from COR_VEICULO, which takes the manufacturer's own
// code as typed text of up to 4 characters.
constexpr char kCor[] = "COD_COR";
constexpr char kRestricao[] = "TIPO_RESTRICAO";

// For a combo, the column in Campo and the constant given to Codigos must name the same column;
// the compiler does not check it, and a mismatch would offer another column's texts. Weights and
// traction are in tonnes with four decimals, so the smallest step, 0.0001, is 0.1 kg; the axle
// distance is in metres with two decimals, a step of 1 cm.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Produto"},
    {.Nome = "DBBtnEd_Serie", .Caption = "Nro. de Série", .Campo = "SERIE_VEICULO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 9, .Caixa = ecUpperCase, .Pesquisa = "NroSerie"},
    {.Nome = "CmbBx_TpOperacao", .Caption = "Tipo Operação", .Campo = "TIPO_OPERACAO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kTipoOperacao>},
    {.Nome = "DbEdt_Chassi", .Caption = "Chassi do veiculo", .Campo = "CHASSI", .Tamanho = 17, .Caixa = ecUpperCase},
    {.Nome = "DbEdt_CodCor", .Caption = "Código da cor(MONTADORA)", .Campo = "COR_VEICULO", .Tamanho = 4,
     .Caixa = ecUpperCase},
    {.Nome = "DbEdt_DescricaoCor", .Caption = "Descrição da cor", .Campo = "COR_VEICULO_DESCRICAO", .Tamanho = 40,
     .Caixa = ecUpperCase},
    {.Nome = "DbEdt_PotenciaMotor", .Caption = "Potência motor(CV)", .Campo = "POTENCIA_VEICULO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DbEdt_Cilindradas", .Caption = "Cilindradas(CC)", .Campo = "CILINDRADAS_VEICULO",
     .Tipo = TTipoControle::Numero, .Tamanho = 5},
    {.Nome = "DbEdt_PesoLiquido", .Caption = "Peso Líquido (Em Toneladas)", .Campo = "PESO_LIQUIDO_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "DbEdt_PesoBruto", .Caption = "Peso Bruto (Em Toneladas)", .Campo = "PESO_BRUTO_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "CmbBx_TipoCombustivel", .Caption = "Tipo de Combustível", .Campo = "TIPO_COMBUSTIVEL",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kCombustivel>},
    {.Nome = "DbEdt_NroMotor", .Caption = "Nro. do Motor", .Campo = "NUMERO_MOTOR", .Tamanho = 21, .Caixa = ecUpperCase},
    {.Nome = "DbEdt_CapTracao", .Caption = "Cap. Max. Tração(CMT) (Em Toneladas)", .Campo = "CMT_VEICULO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 11, .Decimais = 4},
    {.Nome = "DbEdt_DisEixos", .Caption = "Dist. entre eixos (Em Metros)", .Campo = "DISTANCIA_EIXOS",
     .Tipo = TTipoControle::Moeda, .Tamanho = 6, .Decimais = 2},
    {.Nome = "DBSpdEd_AnoMod", .Caption = "Ano do modelo", .Campo = "ANO_MODELO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DBSpdEd_AnoFab", .Caption = "Ano de fabricação", .Campo = "ANO_FABRICACAO", .Tipo = TTipoControle::Numero,
     .Tamanho = 5},
    {.Nome = "DbEdt_TipoPintura", .Caption = "Tipo de pintura", .Campo = "TIPO_PINTURA", .Tamanho = 1,
     .Caixa = ecUpperCase},
    {.Nome = "CmbBx_TpVeiculo", .Caption = "Tipo de Veículo", .Campo = "TIPO_VEICULO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kTipoVeiculo>},
    {.Nome = "CmbBx_EspecieVeiculo", .Caption = "Espécie do Veículo", .Campo = "ESPECIE_VEICULO",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kEspecie>},
    {.Nome = "CmbBx_CondVIN", .Caption = "Condição do VIN", .Campo = "CODIGO_VIN", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kVin>},
    {.Nome = "CmbBx_CondVeiculo", .Caption = "Condição do Veículo", .Campo = "CONDICAO_VEICULO",
     .Tipo = TTipoControle::Combo, .Itens = Codigos<kCondicao>},
    {.Nome = "DbEdt_CodMarcaModelo", .Caption = "Código Marca/Modelo", .Campo = "COD_MARCA_MODELO", .Tamanho = 6,
     .Caixa = ecUpperCase},
    {.Nome = "CmbBx_CodCor", .Caption = "Código da Cor", .Campo = "COD_COR", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kCor>},
    {.Nome = "DbEdt_QtdLotacao", .Caption = "Qtd. Max. de passageiros", .Campo = "CAPACIDADE_LOTACAO",
     .Tipo = TTipoControle::Numero, .Tamanho = 4},
    {.Nome = "CmbBx_TpRestricao", .Caption = "Tipo de restrição", .Campo = "TIPO_RESTRICAO", .Tipo = TTipoControle::Combo,
     .Itens = Codigos<kRestricao>},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

}  // namespace

// The base is constructed before the member, so Detalhe() can already be called in the
// initializer. The static_cast is unchecked: it relies on the record passed in and the one made by
// Criar both being TMov_NotaFiscalItemVeiculosNovos, so the factory type and the cast must change
// together.
TfMov_NotaFiscalItemVeiculosNovos::TfMov_NotaFiscalItemVeiculosNovos(
    TComponent *aOwner, TMov_NotaFiscalItemVeiculosNovos *pCad_VeiculosNovosDetalhes)
    : TfMov_NotaFiscalItemDetalheLinha(aOwner, pCad_VeiculosNovosDetalhes, &Criar<TMov_NotaFiscalItemVeiculosNovos>,
                                       kControles, {.PrimeiroCampo = "DBBtnEd_Serie", .Veiculo = true}),
      FCad_VeiculosNovosDetalhes(static_cast<TMov_NotaFiscalItemVeiculosNovos *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemVeiculosNovos"));
    SetCaption(QStringLiteral("Detalhamento de veículos novos"));
    // A lower bound only: the window can grow but not shrink below the room meant for the two
    // dozen fields above.
    setMinimumSize(679, 637);
}
