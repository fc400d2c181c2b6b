#include "produto/forms/TfCad_UnidadeFiscal.h"

#include "bPZ_Mensagem.h"
#include "produto/TCad_UnidadeFiscal.h"
#include "produto/TCns_UnidadeFiscal.h"

namespace {

constexpr TControleTela kControles[] = {
    // nome            caption        campo        tipo       tamanho  caixa         tag  página
    {"DBLbl_Codigo",   " Código",     "ID",        tctRotulo, 10,      ecNormal,     0,   pgPrincipal},
    {"DBEd_Sigla",     " Sigla",      "SIGLA",     tctEdit,   6,       ecUpperCase,  0,   pgPrincipal},
    {"DBEd_Descricao", " Descrição",  "DESCRICAO", tctEdit,   100,     ecUpperCase,  0,   pgPrincipal},
};

constexpr TColunaTela kColunas[] = {
    {"ID", "Código", 70},
    {"SIGLA", "Sigla", 80},
    {"DESCRICAO", "Descrição", 400},
};

const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        QStringLiteral("Cadastro de Unidade Fiscal"), QStringLiteral("fCad_UnidadeFiscal"),
        QStringLiteral("DBGrd_Consulta"), false,
        TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QLatin1String("da Unidade")),
        QString(), kControles, kColunas};
    return d;
}

}  // namespace

TfCad_UnidadeFiscal::TfCad_UnidadeFiscal(TComponent *AOwner) : TfCad_CadastroPadrao(AOwner, Descricao())
{
    FCadastro = TBase::Create<TCad_UnidadeFiscal>(this);
    FConsulta = TBase::Create<TCns_UnidadeFiscal>(this);
    Vincular(FCadastro, FConsulta);
    Pn_Comandos->hide();
}

void TfCad_UnidadeFiscal::FiltrarPorId(qint32 pID)
{
    FConsulta->ID = pID;
}

void TfCad_UnidadeFiscal::FiltrarPorTexto(const QString &pTexto)
{
    FConsulta->FiltroPadrao = pTexto;
}

QString TfCad_UnidadeFiscal::MensagemEmEdicao() const
{
    return QStringLiteral("Não é possivel abrir este registro,\rpois já existe um registro sendo incluido ou editado");
}
