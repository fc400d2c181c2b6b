/*
 * Supplies the profile screen's tables and texts and changes the base class's behaviour at three
 * points: a search for one code can open the record, a failed deletion is reported in plain words,
 * and a blank description stops the save. The rest of the work is left to the base class.
 */
#include "login/forms/TfCad_UsuarioPerfil.h"

#include <QLineEdit>

#include "TAbsDtSet.h"
#include "bPZ_Mensagem.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 360},
};

// Built once, on first use, because its questions are assembled at run time from shared templates;
// the reference stays valid afterwards.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Perfil de Usuário"),
        .NomeForm = QStringLiteral("fCad_UsuarioPerfil"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar)
                                .replace(QLatin1String("%s"), QStringLiteral("do Perfil de Usuário")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir)
                               .replace(QLatin1String("%s"), QStringLiteral("o Perfil de Usuário")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir este perfil de usuário,\rpois já existe um cadastro de "
                                           "função sendo incluido ou editado"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_UsuarioPerfil::TfCad_UsuarioPerfil(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_UsuarioPerfil::ID, .PorTexto = &TCns_UsuarioPerfil::FiltroPadrao})
{
    Vincular();
}

void TfCad_UsuarioPerfil::Pesquisar()
{
    // Copied before the base search runs, so the comparison below uses exactly what was typed.
    const QString lTexto = Ed_Consulta->Text();
    TfCad_CadastroPadrao::Pesquisar();
    // A code typed alone opens its profile at once.
    const QStringList lTermos = TCns_UsuarioPerfil::Termos(lTexto);
    // Typing 12 opens the record when the current row's ID is 12. Typing "12 ANA" gives two terms
    // and stays on the list, as does a single word that is not the row's ID.
    if (lTermos.size() == 1 && ConsultaTemRegistro() && QString::number(IdDaConsulta()) == lTermos.first())
        MostrarPrincipal();
}

void TfCad_UsuarioPerfil::Excluir()
{
    try {
        TfCad_CadastroPadrao::Excluir();
    } catch (const TExceptionValidacao &) {
        // Must come before the general handler, which would replace the specific message.
        throw;
    } catch (...) {
        // A profile still in use is refused by the database; the operator reads why in words.
        if (EmEdicao() || FCadastro->DtSet()->RegStatus() == RegSt_Deleting)
            FCadastro->Cancelar();
        throw TExceptionValidacao(QStringLiteral("Não foi possível excluir o Perfil de Usuário"));
    }
}

void TfCad_UsuarioPerfil::AntesDeGravar()
{
    // What the edit shows: its text reaches the field only as the row posts.
    auto *e = Controle<QLineEdit>(QStringLiteral("DBEd_Descricao"));
    // Without the edit, the field's own value is judged. Blanks alone count as empty.
    if ((e ? e->text() : FCadastro->Campo(QStringLiteral("DESCRICAO"))->AsString()).trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Digite uma descrição para o Perfil de Usuário"));
}
