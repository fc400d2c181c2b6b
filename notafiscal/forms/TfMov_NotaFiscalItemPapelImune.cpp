#include "notafiscal/forms/TfMov_NotaFiscalItemPapelImune.h"

#include "TPZ_Interface.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"

namespace {

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 40,
     .Fonte = "Item", .Pagina = "Pn_Produto"},
    // The column holds 20 characters: typing stops there rather than be refused on the save.
    {.Nome = "DbEd_nRECOPI", .Caption = "Número da RECOPI", .Campo = "NRO_RECOPI", .Tamanho = 20},
    {.Nome = "Btn_Concluir", .Caption = "Concluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

}  // namespace

TfMov_NotaFiscalItemPapelImune::TfMov_NotaFiscalItemPapelImune(TComponent *aOwner,
                                                               TMov_NotaFiscalItemPapelImune *pNotaItemPapelImun)
    : TfMov_NotaFiscalItemDetalheLinha(aOwner, pNotaItemPapelImun, &Criar<TMov_NotaFiscalItemPapelImune>, kControles,
                                       {.PrimeiroCampo = "DbEd_nRECOPI"}),
      FMov_NotaFiscalItemPapelImun(static_cast<TMov_NotaFiscalItemPapelImune *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemPapelImune"));
    SetCaption(QStringLiteral("Detalhamento de Papel Imune"));
    // Its keys reach the form only while the form itself has the focus.
    SetKeyPreview(false);
    setMinimumSize(417, 129);
    // The RECOPI is a number: letters typed are dropped.
    TPZ_Interface::SetKeyPress(Controle(QStringLiteral("DbEd_nRECOPI")), &TPZ_Interface::KeyPressNumeric);
}
