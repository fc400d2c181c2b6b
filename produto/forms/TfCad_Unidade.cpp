#include "produto/forms/TfCad_Unidade.h"

#include "bPZ_Mensagem.h"
#include "ui/cadastro/TGradeLista.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

TItensTela SiglasFiscais(TBaseSistema *pUnidade)
{
    return ItensDeTextos(static_cast<TCad_Unidade *>(pUnidade)->SiglasFiscais());
}

QStringList Semelhantes(TBaseSistema *pUnidade)
{
    return static_cast<TCad_Unidade *>(pUnidade)->LoadEnumerado();
}

void GravarSemelhantes(TBaseSistema *pUnidade, const QStringList &pLinhas)
{
    static_cast<TCad_Unidade *>(pUnidade)->GravaEnumerado(pLinhas);
}

// Tag 1 keeps "Unidade" typed as well as picked: the theme makes other combo boxes pick-only.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Id", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Sigla", .Caption = "Unidade", .Campo = "SIGLA", .Tipo = TTipoControle::Combo, .Tamanho = 6,
     .Caixa = ecUpperCase, .Tag = 1, .Itens = SiglasFiscais, .Digitavel = true},
    {.Nome = "DBChkBox_Balanca", .Caption = "Utiliza na balança", .Campo = "UTILIZA_BALANCA", .Tipo = TTipoControle::Check},
    {.Nome = "DBChkBox_CasaDecimal", .Caption = "Utiliza Casa Decimal", .Campo = "UTILIZA_CASADECIMAL",
     .Tipo = TTipoControle::Check},
    // "," and ":" never reach a similar unit: the list is read back by its separators.
    {.Nome = "Grd_UnidSimilar", .Caption = "Unidades Similares", .Tipo = TTipoControle::ListaEditavel, .Tamanho = 20,
     .Recusar = ",:", .LerLinhas = Semelhantes, .GravarLinhas = GravarSemelhantes},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 300},
    {.Campo = "SIGLA", .Titulo = "Sigla", .Largura = 80},
    {.Campo = "UTILIZA_CASADECIMAL", .Titulo = "Utiliza Casa Decimal", .Largura = 140},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Unidade"),
        .NomeForm = QStringLiteral("fCad_Unidade"),
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QLatin1String("a Unidade")),
        .MensagemEmEdicao = QStringLiteral(
            "Não é possivel abrir esta unidade,\rpois já existe um cadastro de unidade sendo incluido ou editado"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_Unidade::TfCad_Unidade(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Unidade::FId, .PorTexto = &TCns_Unidade::FFiltroPadrao})
{
    Vincular();
    Grd_UnidSimilar = Controle<TGradeLista>(QStringLiteral("Grd_UnidSimilar"));
}
