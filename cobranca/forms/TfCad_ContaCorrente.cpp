/*
 * Builds the bank account register screen almost wholly from data. Two constant tables give the
 * form's controls and the list's columns, Descricao joins them with the texts of the prompts, and
 * the constructor hands the result to the generic register base, which does the drawing and the
 * editing. What remains here is tying the lookup names used in the controls table to the pickers
 * that answer them.
 */
#include "cobranca/forms/TfCad_ContaCorrente.h"

#include "bPZ_Mensagem.h"
#include "cobranca/uT_CobrancaCampos.h"
#include "consulta/bPZ_Consulta.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

// These adapters exist only to have the signature the Itens member expects; the system argument is
// unused. The table stores their addresses, so the lists are built when called.
TItensTela Tipos(TBaseSistema *) { return ItensNumerados(CobrancaCampos::TipoConta()); }
TItensTela Status(TBaseSistema *) { return ItensNumerados(CobrancaCampos::Status()); }

// Campo is the field a control shows, and Pesquisa must match a name declared in the constructor,
// letter for letter. The last two counters are labels, so the operator sees them but cannot type
// over them.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Id", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_TipoConta", .Caption = "Tipo", .Campo = "TIPO_CONTA", .Tipo = TTipoControle::Combo,
     .Tamanho = 10, .Itens = Tipos},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Tamanho = 10,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBEd_Banco", .Caption = "Banco", .Campo = "FK_BANCO", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 5,
     .Pesquisa = "Banco", .NomeTexto = "DBLbl_Banco", .CampoTexto = "LKP_BANCO"},
    {.Nome = "DBEd_Agencia", .Caption = "Agência", .Campo = "AGENCIA", .Tamanho = 10},
    {.Nome = "DBEd_DigitoAgencia", .Caption = "Dígito", .Campo = "DIGITO_AGENCIA", .Tamanho = 2, .Caixa = ecUpperCase,
     .MesmaLinha = true},
    {.Nome = "DBEd_Numero", .Caption = "Conta", .Campo = "NUMERO", .Tamanho = 20, .MesmaLinha = true},
    {.Nome = "DBEd_DigitoNumero", .Caption = "Dígito", .Campo = "DIGITO_NUMERO", .Tamanho = 2, .Caixa = ecUpperCase,
     .MesmaLinha = true},
    {.Nome = "DBEd_Empresa", .Caption = "Empresa", .Campo = "FK_EMPRESA", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 8, .Pesquisa = "Empresa", .NomeTexto = "DBLbl_Empresa", .CampoTexto = "LKP_EMPRESA"},
    {.Nome = "DBEd_Juros", .Caption = "% Juros ao dia", .Campo = "JUROS_PERCENTUAL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .Decimais = 4},
    {.Nome = "DBEd_Multa", .Caption = "% Multa", .Campo = "MULTA_PERCENTUAL", .Tipo = TTipoControle::Moeda,
     .Tamanho = 10, .MesmaLinha = true, .Decimais = 4},
    {.Nome = "DBLbl_UltimoNossoNumero", .Caption = "Último Nosso Número", .Campo = "ULTIMO_NOSSO_NUMERO",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 12},
    {.Nome = "DBLbl_UltimaRemessa", .Caption = "Última Remessa", .Campo = "ULTIMA_SEQUENCIA_REMESSA",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 8, .MesmaLinha = true},
};

// The LKP_ names are the same kind of display fields the form shows beside a code.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 280},
    {.Campo = "LKP_BANCO", .Titulo = "Banco", .Largura = 220},
    {.Campo = "LKP_AGENCIA", .Titulo = "Agência", .Largura = 90},
    {.Campo = "NUMERO_CONTA", .Titulo = "Conta", .Largura = 120},
};

// Returns one shared description, so the reference given to the base stays valid after the
// constructor ends.
const TDescricaoTela &Descricao()
{
    // Built on the first call, because the prompt templates are read at run time. Each %s takes a
    // phrase with its own article or preposition: "da Conta Corrente" for cancelling, "a Conta
    // Corrente" for deleting.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Contas Correntes"),
        .NomeForm = QStringLiteral("fCad_ContaCorrente"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar)
                                .replace(QLatin1String("%s"), QLatin1String("da Conta Corrente")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir)
                               .replace(QLatin1String("%s"), QLatin1String("a Conta Corrente")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir esta conta corrente,\rpois já existe uma conta "
                                           "corrente sendo incluida ou editada"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_ContaCorrente::TfCad_ContaCorrente(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_ContaCorrente::ID, .PorTexto = &TCns_ContaCorrente::FiltroPadrao})
{
    // A zero from a lookup left without choosing keeps the field as it is.
    FCadastro->Pesquisas().Declarar(QStringLiteral("Banco"), [] { return Variant(TPZ_Consulta::Bancos()); });
    FCadastro->Pesquisas().Declarar(QStringLiteral("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); });
    // Comes after both lookups named in the controls table are declared.
    Vincular();
}
