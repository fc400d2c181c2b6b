/*
 * Describes a sample registration screen as constant data and adds the little behaviour the data
 * cannot express. The tables of codes, columns and controls are gathered by Descricao(), which the
 * constructor hands to the base class together with the filter members the search fills. The
 * constructor then registers the two child entities under the names the controls use, calls
 * Vincular() and attaches two button handlers. Names are the only link between controls,
 * containers, sources and lookups, so a rename must be made on both sides.
 */
#include "testkit/tela/TfCad_Amostra.h"

#include "TAbsDtSet.h"
#include "ui/cadastro/TGradeLista.h"
#include "uT_TipoComumException.h"

namespace {

// The record holds the code at the left of each entry in the table below, not the enumerator's
// number; the text at the right is what the operator reads. STATUS is a smallint, so its codes are
// digits.
enum class TStatusAmostra { Indefinido, Ativo, Inativo };
constexpr TCodigoTexto<TStatusAmostra> kStatus[] = {
    {"0", TStatusAmostra::Indefinido, "Indefinido"},
    {"1", TStatusAmostra::Ativo, "Ativo"},
    {"2", TStatusAmostra::Inativo, "Inativo"},
};
// PESSOA is a char(1), so each code is one letter: J is stored where the screen shows "Jurídico".
enum class TPessoaAmostra { Juridica, Fisica };
constexpr TCodigoTexto<TPessoaAmostra> kPessoa[] = {
    {"J", TPessoaAmostra::Juridica, "Jurídico"},
    {"F", TPessoaAmostra::Fisica, "Físico"},
};
// The entries for states give a code and a value but no separate text, since the code is itself
// what is to be read.
enum class TUfAmostra { PR, SC, SP };
constexpr TCodigoTexto<TUfAmostra> kUF[] = {{"PR", TUfAmostra::PR}, {"SC", TUfAmostra::SC}, {"SP", TUfAmostra::SP}};

// The description takes plain functions over TBaseSistema, so this pair forwards to the entity's
// methods. The cast is not checked at run time: use them only for a control bound to TCad_Amostra,
// as Grd_Semelhantes is, which names no other source.
QStringList Semelhantes(TBaseSistema *pAmostra)
{
    return static_cast<TCad_Amostra *>(pAmostra)->Semelhantes();
}

void GravarSemelhantes(TBaseSistema *pAmostra, const QStringList &pLinhas)
{
    static_cast<TCad_Amostra *>(pAmostra)->GravarSemelhantes(pLinhas);
}

// Columns of the items grid; each Campo must be a field of AMOSTRA_ITEM, which FItens reads with
// all its columns.
constexpr TColunaTela kColunasItens[] = {
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 220},
    {.Campo = "QUANTIDADE", .Titulo = "Qtde", .Largura = 80},
};

// One entry per control. Pagina names the container, and an entry for a container stands before
// those placed in it. Fonte names a child entity registered in the constructor; entries without it
// use the main record. Pesquisa names a lookup: "Pais" is declared by the entity, "AmostraCidades"
// in the shared catalogue. CampoTexto must be an alias in that entity's select. Grd_Semelhantes
// refuses ";" because the names are stored joined by it. Designated initializers must follow the
// member order of TControleTela, or the table does not compile.
constexpr TControleTela kControles[] = {
    // The search page: a simple and an advanced box, one open at a time.
    {.Nome = "GrpBoxDin_PesquisaSimples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Pagina = "TabSht_Consulta", .Aberto = true},
    {.Nome = "Lbl_Dica", .Caption = "Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas",
     .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBoxDin_PesquisaSimples", .MesmaLinha = true},
    {.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao,
     .Pagina = "GrpBoxDin_PesquisaSimples"},
    {.Nome = "grpBox_Avancada", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
     .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_Codigo", .Caption = "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "grpBox_Avancada"},
    // The command panel's own button and its key.
    {.Nome = "Btn_Selecionar", .Caption = "F11 Selecionar", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F11},
    // The main page.
    {.Nome = "DBLbl_Id", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "NOME", .Tamanho = 60, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Quantidade", .Caption = "Quantidade", .Campo = "QUANTIDADE", .Tipo = TTipoControle::Numero, .Tamanho = 9},
    {.Nome = "DBEd_Valor", .Caption = "Valor", .Campo = "VALOR", .Tipo = TTipoControle::Moeda, .Tamanho = 14,
     .MesmaLinha = true, .Decimais = 2},
    {.Nome = "DBEd_Data", .Caption = "Data", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Data},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
     .Itens = ItensDaTabela<kStatus>},
    {.Nome = "DBRdGrp_Pessoa", .Caption = "Pessoa", .Campo = "PESSOA", .Tipo = TTipoControle::Radio,
     .Itens = ItensDaTabela<kPessoa>},
    {.Nome = "DBChkBox_Ativo", .Caption = "Ativo", .Campo = "ATIVO", .Tipo = TTipoControle::Check},
    {.Nome = "DBBtnEd_Pais", .Caption = "País", .Campo = "FK_PAIS", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 6,
     .Pesquisa = "Pais", .NomeTexto = "DBLbl_Pais", .CampoTexto = "LKP_PAIS"},
    {.Nome = "SpBtn_AjudaPais", .Caption = "1", .Tipo = TTipoControle::Ajuda},
    {.Nome = "DBMm_Observacao", .Caption = "Observações", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
    {.Nome = "Grd_Semelhantes", .Caption = "Semelhantes", .Tipo = TTipoControle::ListaEditavel, .Tamanho = 20,
     .Recusar = ";", .LerLinhas = Semelhantes, .GravarLinhas = GravarSemelhantes},
    // Its sub-pages: the address entity, and the rest.
    {.Nome = "TabSht_Endereco", .Caption = "Endereço [Alt+E]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Tecla = Qt::ALT | Qt::Key_E},
    {.Nome = "DBEd_Logradouro", .Caption = "Logradouro", .Campo = "LOGRADOURO", .Caixa = ecUpperCase,
     .Fonte = "FEndereco", .Pagina = "TabSht_Endereco"},
    {.Nome = "DBBtnEd_Cidade", .Caption = "Cidade", .Campo = "FK_CIDADE", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 6,
     .Fonte = "FEndereco", .Pagina = "TabSht_Endereco", .Pesquisa = "AmostraCidades", .NomeTexto = "DBLbl_Cidade",
     .CampoTexto = "LKP_CIDADE"},
    {.Nome = "DBCmbBox_UF", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FEndereco",
     .Pagina = "TabSht_Endereco", .Itens = ItensDaTabela<kUF>},
    {.Nome = "TabSht_Outros", .Caption = "Outros [Alt+O]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
     .Tecla = Qt::ALT | Qt::Key_O},
    {.Nome = "DBImg_Foto", .Caption = "Foto", .Campo = "FOTO", .Tipo = TTipoControle::Imagem, .Pagina = "TabSht_Outros"},
    {.Nome = "GrpBox_Acesso", .Caption = "Acesso", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Outros"},
    {.Nome = "Ed_Senha", .Caption = "Senha", .Tipo = TTipoControle::Senha, .Tamanho = 30, .Caixa = ecUpperCase,
     .Pagina = "GrpBox_Acesso"},
    // A page of its own: the items.
    {.Nome = "TabSht_Itens", .Caption = "Itens [Alt+I]", .Tipo = TTipoControle::Pagina, .Tecla = Qt::ALT | Qt::Key_I},
    {.Nome = "DBGrd_Itens", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FItens", .Pagina = "TabSht_Itens",
     .Colunas = kColunasItens},
};

// Columns of the search grid. They must be among those TCns_Amostra selects: ID, NOME and VALOR.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "NOME", .Titulo = "Nome", .Largura = 300},
    {.Campo = "VALOR", .Titulo = "Valor", .Largura = 100},
};

const TDescricaoTela &Descricao()
{
    // Built at the first call and kept until the program ends, so the reference stays valid for
    // every screen created. The control and column tables it refers to have static storage too. In
    // Base, the search controls are placed in the two collapsible boxes, whose names must match
    // their entries in kControles.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Amostra"),
        .NomeForm = QStringLiteral("fCad_Amostra"),
        .ComExcluir = false,
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir esta amostra,\rpois já existe uma sendo editada"),
        .MostrarGravado = true,
        .Base = {.Novo = {.Caption = "F2 Novo"},
                 .Consulta = {.Nome = "ED_Consulta", .Pagina = "GrpBoxDin_PesquisaSimples"},
                 .Pesquisar = {.Nome = "BtBtn_Pesquisa", .Pagina = "grpBox_Avancada"},
                 .LimparPesquisa = {.Pagina = "grpBox_Avancada"},
                 .PaginaConsulta = {.Caption = "     Consulta     "},
                 .PaginaPrincipal = {.Caption = "     Principal     "}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

// The member pointers tell the base which filter takes a number and which takes text: FId and
// FTexto of TCns_Amostra. The base is constructed before the members, so FCadastro can already be
// passed to the child entities as they are created.
TfCad_Amostra::TfCad_Amostra(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Amostra::FId, .PorTexto = &TCns_Amostra::FTexto}),
      FEndereco(TBase::Create<TCad_AmostraEndereco>(FCadastro)),
      FItens(TBase::Create<TCad_AmostraItem>(FCadastro))
{
    // Both sources are registered before Vincular(), because controls such as DBEd_Logradouro and
    // DBGrd_Itens refer to them by these names.
    AdicionarFonte(QStringLiteral("FEndereco"), FEndereco);
    AdicionarFonte(QStringLiteral("FItens"), FItens);
    Vincular();
    // This button exists only in this screen's description, so its click has to be tied to the
    // search here. The name must match its entry in kControles.
    Botao(QStringLiteral("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { Pesquisar(); };
    Botao(QStringLiteral("Btn_Selecionar"))->OnClick = [this](QObject *) {
        // Refused first, before the grid is looked at, so an unfinished edit leaves Selecionado as
        // it was.
        if (ModoEdicao())
            throw TExceptionValidacao(QStringLiteral("Cancele ou grave antes de selecionar."));
        // With no row in the search, the earlier choice stays; it is 0 if nothing was ever
        // selected. With row 12 current, Selecionado becomes 12.
        if (ConsultaTemRegistro())
            Selecionado = IdDaConsulta();
    };
}
