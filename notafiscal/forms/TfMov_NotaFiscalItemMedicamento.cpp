/*
 * Describes the batch rows of an invoice item for two list forms, medicines and product tracking,
 * over the same entity. One compile-time function produces both control tables, and the
 * constructors differ only in the table they pass on and in the name and caption they set.
 * Everything that happens afterwards is the behaviour of the list form.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemMedicamento.h"

#include <array>

#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"

namespace {

// The price has to stay last: tracking takes the first four entries, so a column placed before it
// would push DATA_VALIDADE out of the tracking grid.
constexpr TColunaTela kColunasMedicamento[] = {
    {.Campo = "NUMERO_LOTE", .Titulo = "Nro. Lote", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE_LOTE", .Titulo = "Qtd. Lote", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "DATA_FABRICACAO", .Titulo = "Data Fabricação", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "DATA_VALIDADE", .Titulo = "Data Validade", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "PRECO_MAXIMO", .Titulo = "Preço Máximo", .Largura = 90, .SomenteLeitura = true}};
// Tracking shows no price column.
constexpr std::span<const TColunaTela> kColunasRastreio(kColunasMedicamento, 4);

// The medicine rows; tracking keeps the price, health-agency code and exemption
// reason bound but hidden, with their captions.
constexpr std::array<TControleTela, 15> Linhas(bool pRastreio)
{
    // The array size is fixed at 15: a row more does not compile, but a row less leaves an empty
    // description at the end, so change the number together with the rows. Both forms get the same
    // rows in the same order; pRastreio only shortens the grid's columns and sets Oculto on three
    // fields.
    return {{
        {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 60, .Fonte = "Item", .Pagina = "Pn_Lista"},
        {.Nome = "Grd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista",
         .Colunas = pRastreio ? kColunasRastreio : std::span<const TColunaTela>(kColunasMedicamento),
         .SomenteLeitura = true},
        {.Nome = "Btn_Novo", .Caption = "Novo [F2]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
         .Tecla = Qt::Key_F2},
        {.Nome = "Btn_Editar", .Caption = "Editar [F3]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
         .Tecla = Qt::Key_F3},
        {.Nome = "Btn_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos"},
        {.Nome = "DbEd_NumeroLote", .Caption = "Número do lote", .Campo = "NUMERO_LOTE", .Tamanho = 20},
        {.Nome = "DbEd_QtdLote", .Caption = "Quantidade Lote", .Campo = "QUANTIDADE_LOTE", .Tipo = TTipoControle::Moeda,
         .Tamanho = 14, .Decimais = 4},
        {.Nome = "DbEd_DataFabricacao", .Caption = "Data Fabricação", .Campo = "DATA_FABRICACAO",
         .Tipo = TTipoControle::Data},
        {.Nome = "DbEd_DataValidade", .Caption = "Data Validade", .Campo = "DATA_VALIDADE", .Tipo = TTipoControle::Data,
         .MesmaLinha = true},
        {.Nome = "DbEd_PrecoMaximo", .Caption = "Preço máximo", .Campo = "PRECO_MAXIMO", .Tipo = TTipoControle::Moeda,
         .Tamanho = 14, .Oculto = pRastreio},
        {.Nome = "DBEd_CodAnvisa", .Caption = "Código Anvisa", .Campo = "ANVISA_CODIGO", .Tamanho = 13,
         .MesmaLinha = true, .Oculto = pRastreio},
        {.Nome = "DBEd_MotivoIsento", .Caption = "Motivo da isenção", .Campo = "MOTIVO_INSENTO",
         .Tipo = TTipoControle::Memo, .Oculto = pRastreio},
        {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
         .Tecla = Qt::Key_F10},
        {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
         .MesmaLinha = true, .Tecla = Qt::Key_F9},
        {.Nome = "Btn_Concluir", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Fechar"},
    }};
}

// Both tables are computed at compile time and live as long as the program, so the spans handed to
// the forms stay valid.
constexpr auto kControlesMedicamento = Linhas(false);
constexpr auto kControlesRastreio = Linhas(true);

}  // namespace

// Delegates to the constructor that takes a table, then sets this form's own name and caption.
TfMov_NotaFiscalItemMedicamento::TfMov_NotaFiscalItemMedicamento(TComponent *aOwner,
                                                                 TMov_NotaFiscalItemMedicamento *pNotaItemMed)
    : TfMov_NotaFiscalItemMedicamento(aOwner, pNotaItemMed, kControlesMedicamento)
{
    SetName(QStringLiteral("fMov_NotaFiscalItemMedicamento"));
    SetCaption(QStringLiteral("Detalhamento Especifico de Medicamento e de materias-primas Farmacêuticas"));
}

// Shared by both forms. With a question set, leaving a row in edit can be confirmed, and "Excluir"
// on an empty list raises the message. The cast holds because Criar makes the same entity type
// when none is passed.
TfMov_NotaFiscalItemMedicamento::TfMov_NotaFiscalItemMedicamento(TComponent *aOwner,
                                                                 TMov_NotaFiscalItemMedicamento *pNotaItemMed,
                                                                 std::span<const TControleTela> pControles)
    : TfMov_NotaFiscalItemDetalheLista(
          aOwner, pNotaItemMed, &Criar<TMov_NotaFiscalItemMedicamento>, pControles,
          {.PrimeiroCampo = "DbEd_NumeroLote",
           .PerguntaSair = "Existe um item sem concluir alteração, deseja realmente sair sem gravar?",
           .MensagemVazia = "Nenhum item encontrado !"}),
      FNotaFiscalItemMedicamento(static_cast<TMov_NotaFiscalItemMedicamento *>(Detalhe()))
{
    setMinimumSize(640, 480);
}

// Calls the constructor with the table rather than the public one, so the medicine name and
// caption are never set on this form.
TfMov_NotaFiscalItemRastreio::TfMov_NotaFiscalItemRastreio(TComponent *aOwner,
                                                           TMov_NotaFiscalItemMedicamento *pNotaItemMed)
    : TfMov_NotaFiscalItemMedicamento(aOwner, pNotaItemMed, kControlesRastreio)
{
    SetName(QStringLiteral("fMov_NotaFiscalItemRastreio"));
    SetCaption(QStringLiteral("Rastreabilidade de produto"));
}
