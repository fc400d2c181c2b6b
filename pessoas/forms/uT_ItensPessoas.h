#pragma once
#include "ui/cadastro/TDescricaoTela.h"

// The lists the party screens show, as coded items of their rows.
namespace ItensPessoas {

TItensTela Pessoa(TBaseSistema *);
TItensTela Status(TBaseSistema *);
TItensTela Contribuinte(TBaseSistema *);
TItensTela Regime(TBaseSistema *);
TItensTela UFs(TBaseSistema *);
TItensTela Operadoras(TBaseSistema *);
TItensTela Preferencial(TBaseSistema *);
TItensTela SimNao(TBaseSistema *);
// The match kinds of the name, coded by the search's TStringFiltro.
TItensTela TiposRazao(TBaseSistema *);
// The status filter of the party searches (STATUS): both, active, inactive.
inline constexpr TCodigoTexto<int> kStatusPesquisa[] = {{"0", 0, "Todos"}, {"1", 1, "Ativos"}, {"2", 2, "Inativos"}};
// Their order (ORDEM): by name or by code.
inline constexpr TCodigoTexto<int> kOrdemPesquisa[] = {{"0", 0, "Razão Social"}, {"1", 1, "Código"}};

// The registration base's own controls as the customer and company screens name
// and place them: the simple search box and the advanced one's buttons.
constexpr TControlesBase kBaseCadastro = {
    .Novo = {.Caption = "Novo [F2]"},
    .Editar = {.Caption = "Editar [F3]"},
    .Gravar = {.Caption = "Gravar [F10]"},
    .Cancelar = {.Caption = "Cancelar [F9]"},
    .Consulta = {.Nome = "ED_Consulta", .Pagina = "GrpBoxDin_PesquisaSimples"},
    .Pesquisar = {.Nome = "BtBtn_Pesquisar", .Pagina = "grpBox_Cadastros", .Ordem = 9},
    .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]", .Pagina = "grpBox_Cadastros", .Ordem = 9},
    .PaginaConsulta = {.Caption = "     Consulta     "},
    .PaginaPrincipal = {.Caption = "     Principal     "},
};

// The address rows every party screen shows alike, bound to the address entity
// "FEndereco" on page pPagina: the CEP with its street type, ...
constexpr std::array<TControleTela, 2> LinhasCep(const char *pPagina)
{
    return {{
        {.Nome = "DBEd_CEP", .Caption = "CEP", .Campo = "CEP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
         .Fonte = "FEndereco", .Pagina = pPagina, .Pesquisa = "CEP"},
        {.Nome = "DBEd_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tamanho = 20, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true},
    }};
}

// ... and from the number below the street to the WhatsApp.
constexpr std::array<TControleTela, 12> LinhasEndereco(const char *pPagina)
{
    return {{
        {.Nome = "DBEd_Numero", .Caption = "Numero", .Campo = "NUMERO", .Tipo = TTipoControle::Numero, .Tamanho = 9,
         .Fonte = "FEndereco", .Pagina = pPagina},
        {.Nome = "DBEd_Complemento", .Caption = "Complemento", .Campo = "COMPLEMENTO", .Tamanho = 60,
         .Caixa = ecUpperCase, .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true},
        {.Nome = "DBEd_Bairro", .Caption = "Bairro", .Campo = "BAIRRO", .Tamanho = 60, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = pPagina},
        {.Nome = "DBCmbBox_UF", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FEndereco",
         .Pagina = pPagina, .MesmaLinha = true, .Itens = UFs},
        {.Nome = "DBBtnEd_Cidade", .Caption = "Cidade", .Campo = "LKP_MUNICIPIO_CODIGO",
         .Tipo = TTipoControle::BotaoEdit, .Tamanho = 7, .Fonte = "FEndereco", .Pagina = pPagina,
         .Pesquisa = "Municipios", .NomeTexto = "DBLbl_Cidade", .CampoTexto = "LKP_MUNICIPIO"},
        {.Nome = "DBBtnEd_Pais", .Caption = "Pais", .Campo = "LKP_PAIS_CODIGO", .Tipo = TTipoControle::BotaoEdit,
         .Tamanho = 5, .Fonte = "FEndereco", .Pagina = pPagina, .Pesquisa = "Paises", .NomeTexto = "DBLbl_Pais",
         .CampoTexto = "LKP_PAIS"},
        {.Nome = "DBEd_Fone", .Caption = "Fone", .Campo = "FONE", .Tamanho = 15, .Fonte = "FEndereco",
         .Pagina = pPagina},
        {.Nome = "DBEd_FoneOutro", .Caption = "Fone Outro", .Campo = "FONE_OUTRO", .Tamanho = 15,
         .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true},
        {.Nome = "DBCmbBox_OperadoraFoneOutro", .Campo = "FONE_OUTRO_OPERADORA", .Tipo = TTipoControle::Combo,
         .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true, .Itens = Operadoras},
        {.Nome = "DBEd_Celular", .Caption = "Celular", .Campo = "CELULAR", .Tamanho = 15, .Fonte = "FEndereco",
         .Pagina = pPagina},
        {.Nome = "DBCmbBox_OperadoraCelular", .Campo = "CELULAR_OPERADORA", .Tipo = TTipoControle::Combo,
         .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true, .Itens = Operadoras},
        {.Nome = "DBEd_WhatsApp", .Caption = "WhatsApp", .Campo = "WHATSAPP", .Tamanho = 15, .Fonte = "FEndereco",
         .Pagina = pPagina, .MesmaLinha = true},
    }};
}

// ... then the contact and the address's notes.
constexpr std::array<TControleTela, 4> LinhasContato(const char *pPagina)
{
    return {{
        {.Nome = "DBCmbBox_Preferencial", .Caption = "Fone Preferencial", .Campo = "FONE_PREFERENCIAL",
         .Tipo = TTipoControle::Combo, .Fonte = "FEndereco", .Pagina = pPagina, .Itens = Preferencial},
        {.Nome = "DBEd_Contato", .Caption = "Contato", .Campo = "CONTATO", .Tamanho = 60, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = pPagina, .MesmaLinha = true},
        {.Nome = "DBEd_CONTATO_EMAIL", .Caption = "Contato E-Mail", .Campo = "CONTATO_EMAIL", .Tamanho = 100,
         .Caixa = ecLowerCase, .Fonte = "FEndereco", .Pagina = pPagina},
        {.Nome = "DBMm_EndObservacao", .Caption = "Observacoes", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo,
         .Fonte = "FEndereco", .Pagina = pPagina},
    }};
}

}  // namespace ItensPessoas
