/*
 * Builds the CFOP registration screen from constant tables of controls and columns, and moves the
 * typed search values into the query object. The base form does the editing, saving and page
 * changes; this class adds its own search boxes and a softer reaction to a refused deletion.
 * Searching reads the controls by name, so the names in the table and in the methods must stay
 * equal.
 */
#include "tributacao/forms/TfCad_CFOp.h"

#include "TPZ_Interface.h"
#include "TPortaMensagem.h"

namespace {

// Ordem 3 is left free in the search group: the base's search edit takes it, as set in
// Descricao(), and so sits between its label at 2 and the description at 4.
constexpr TControleTela kControles[] = {
    // The search boxes; the nature of operation is the base's own search edit.
    {.Nome = "GrpBox_Pesquisa", .Caption = "Pesquisa", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_Codigo", .Caption = "Código", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 1},
    {.Nome = "Lbl_Nat_Operacao", .Caption = "Natureza Op.", .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 2},
    {.Nome = "Ed_Descricao", .Caption = "Descrição", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 4},
    {.Nome = "Ed_CFOp", .Caption = "CFOP", .Tipo = TTipoControle::Numero, .Tamanho = 5, .Pagina = "GrpBox_Pesquisa",
     .Ordem = 5},
    // The main page.
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_CFOp", .Caption = "CFOP", .Campo = "CFOP", .Tamanho = 5, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Natureza_Operacao", .Caption = "Natureza da Operação", .Campo = "NATUREZA_OPERACAO", .Tamanho = 100,
     .Caixa = ecUpperCase},
    {.Nome = "DBMm_Obs", .Caption = "Observação", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "NATUREZA_OPERACAO", .Titulo = "Natureza da Operação", .Largura = 400},
    {.Campo = "CFOP", .Titulo = "CFOP", .Largura = 80},
};

const TDescricaoTela &Descricao()
{
    // Built on the first call and kept for the whole process, as are the tables it refers to, so
    // forms can hold a reference to it.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de CFOP"),
        .NomeForm = QStringLiteral("fCad_CFOp"),
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado?"),
        .Base = {.Consulta = {.Nome = "Ed_Nat_Operacao", .Pagina = "GrpBox_Pesquisa", .Ordem = 3}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_CFOp::TfCad_CFOp(TComponent *AOwner) : TfCad_CadastroPadraoDe(AOwner, Descricao(), {})
{
}

QString TfCad_CFOp::Texto(const char *pNome) const
{
    auto *e = Controle<TCustomLineEdit>(QLatin1String(pNome));
    // A control that is not found reads as empty text, so its filter is simply left blank.
    return e ? e->text() : QString();
}

void TfCad_CFOp::Excluir()
{
    // A deletion the database refuses ends with a warning, back on the search.
    try {
        // Only errors derived from std::exception become the warning; the original message is not
        // shown.
        TfCad_CadastroPadrao::Excluir();
    } catch (const std::exception &) {
        TPortaMensagem::Avisar(QStringLiteral("Não foi possivel excluir o Registro"));
    }
}

void TfCad_CFOp::Pesquisar()
{
    FConsulta->ID = Texto("Ed_Codigo").trimmed();
    FConsulta->CFOp = Texto("Ed_CFOp").trimmed();
    // The nature of operation comes from the base's search edit, which is why it is not read by
    // name.
    FConsulta->Natureza_Operacao = Ed_Consulta->Text().trimmed();
    FConsulta->Descricao = Texto("Ed_Descricao").trimmed();
    FConsulta->Abrir();
}

void TfCad_CFOp::LimparPesquisa()
{
    // The nature box is absent from this list because it belongs to the base, whose own clearing
    // runs afterwards.
    for (const char *lNome : {"Ed_Codigo", "Ed_Descricao", "Ed_CFOp"})
        if (auto *e = Controle<TCustomLineEdit>(QLatin1String(lNome)))
            e->clear();
    TfCad_CadastroPadrao::LimparPesquisa();
}
