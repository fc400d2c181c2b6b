#include "produto/forms/TfCad_UnidadeFiscal.h"

#include "bPZ_Mensagem.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Codigo", .Caption = " Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Sigla", .Caption = " Sigla", .Campo = "SIGLA", .Tamanho = 6, .Caixa = ecUpperCase},
    {.Nome = "DBEd_Descricao", .Caption = " Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "SIGLA", .Titulo = "Sigla", .Largura = 80},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 400},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Unidade Fiscal"),
        .NomeForm = QStringLiteral("fCad_UnidadeFiscal"),
        .NomeGrade = QStringLiteral("DBGrd_Consulta"),
        .ComExcluir = false,
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QLatin1String("da Unidade")),
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_UnidadeFiscal::TfCad_UnidadeFiscal(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_UnidadeFiscal::ID, .PorTexto = &TCns_UnidadeFiscal::FiltroPadrao})
{
    Pn_Comandos->hide();
}
