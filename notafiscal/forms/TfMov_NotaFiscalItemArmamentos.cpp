/*
 * Describes the window that edits the weapons of an invoice item and leaves its running to the
 * list base class. The column table feeds the grid, and the grid is one row of the control table,
 * which the constructor passes to the base along with the entity and a way to create one. Rows are
 * browsed in the read-only grid and changed through the separate edit fields. The tables refer to
 * fields and controls by name, so a renamed one must be changed wherever it is quoted.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"

#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"

namespace {

// Gives each weapon type its position in TextosTipoArma as key, counting from 0, so the third text
// is paired with "2". Reordering that list or inserting in its middle changes which number goes
// with which text.
TItensTela TiposArma(TBaseSistema *)
{
    TItensTela l;
    const QStringList &t = NotaFiscalDetalhe::TextosTipoArma();
    for (int i = 0; i < t.size(); ++i)
        l << qMakePair(QString::number(i), t.at(i));
    return l;
}

// Must come before kControles, whose grid entry refers to this array.
constexpr TColunaTela kColunas[] = {{.Campo = "TIPO_ARMA", .Titulo = "Tipo da Arma", .Largura = 138, .SomenteLeitura = true},
                                    {.Campo = "NRO_SERIE_ARMA", .Titulo = "N. Série Arma", .Largura = 120, .SomenteLeitura = true},
                                    {.Campo = "NRO_SERIE_CANO", .Titulo = "N. Série Cano", .Largura = 120, .SomenteLeitura = true}};

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Produto", .Caption = "Produto", .Campo = "LKP_PRODUTO", .Tipo = TTipoControle::Rotulo, .Tamanho = 60,
     .Fonte = "Item", .Pagina = "Pn_Lista"},
    {.Nome = "DbGrd_Detalhes", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Lista", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "Btn_Novo", .Caption = "Novo [F2]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F2},
    {.Nome = "Btn_Editar", .Caption = "Editar [F3]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos",
     .Tecla = Qt::Key_F3},
    {.Nome = "Btn_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Comandos"},
    {.Nome = "DbCmbBx_TipoArma", .Caption = "Tipo da Arma", .Campo = "TIPO_ARMA", .Tipo = TTipoControle::Combo,
     .Itens = TiposArma},
    {.Nome = "DBBtnEd_Serie", .Caption = "N. Série Arma", .Campo = "NRO_SERIE_ARMA", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 15, .Pesquisa = "NroSerie"},
    {.Nome = "DbEd_SerieCano", .Caption = "N. Série Cano", .Campo = "NRO_SERIE_CANO", .Tamanho = 9},
    {.Nome = "DbMm_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tipo = TTipoControle::Memo, .Tamanho = 255},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Edicao",
     .MesmaLinha = true, .Tecla = Qt::Key_F9},
    {.Nome = "Btn_Concluir", .Caption = "Fechar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Fechar"},
};

}  // namespace

// The entity is taken from Detalhe() and not from the parameter, which may be null. The unchecked
// cast holds because the parameter and the factory passed to the base have the same type.
TfMov_NotaFiscalItemArmamentos::TfMov_NotaFiscalItemArmamentos(TComponent *aOwner,
                                                               TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamentos)
    : TfMov_NotaFiscalItemDetalheLista(
          aOwner, pMov_NotaFiscalItemArmamentos, &Criar<TMov_NotaFiscalItemArmamentos>, kControles,
          {.PrimeiroCampo = "DbCmbBx_TipoArma",
           .PerguntaSair = "Existe um item sem concluir alteracao, deseja realmente sair sem gravar?"}),
      FMovNotaFiscalItemArmamentos(static_cast<TMov_NotaFiscalItemArmamentos *>(Detalhe()))
{
    SetName(QStringLiteral("fMov_NotaFiscalItemArmamentos"));
    SetCaption(QStringLiteral("Detalhamento Especifico de Armamentos"));
    setMinimumSize(627, 501);
}
