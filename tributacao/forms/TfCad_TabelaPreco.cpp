/*
 * Adapts the generic registration screen to price tables by means of a static description and a
 * few overrides. Each override does its own part and leaves the rest to the base: Pesquisar passes
 * the status chosen to the query, LimparPesquisa resets it, and Excluir turns a failure into a
 * message. AntesDeGravar stops a save by throwing.
 */
#include "tributacao/forms/TfCad_TabelaPreco.h"

#include <QComboBox>

#include "ListasComuns.h"
#include "TPortaMensagem.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "bPZ_Mensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/forms/PesquisasFiscais.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

namespace {

TItensTela Status(TBaseSistema *)
{
    return ItensDeTextos(TextosAtivoInativo());
}
// Separate from Status because the search offers more than the two states. Pesquisar relies on the
// order of these items, with positions 0 and 1 used directly as status values.
TItensTela StatusPesquisa(TBaseSistema *)
{
    return ItensDeTextos(TextosAtivoInativoTodos());
}
TItensTela SimNao(TBaseSistema *)
{
    return ItensDeTextos(TextosSimNao());
}

constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = "TabSht_Consulta",
     .Itens = StatusPesquisa},
    {.Nome = "DBLbl_ID", .Caption = "Código", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 50, .Caixa = ecUpperCase},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Itens = Status},
    {.Nome = "DBBtnEd_Moeda", .Caption = "Moeda", .Campo = "FK_MOEDA", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "Moeda", .NomeTexto = "DBLbl_Moeda", .CampoTexto = "LKP_MOEDA"},
    {.Nome = "DBCmbBox_SiteUtiliza", .Caption = "Site Utiliza", .Campo = "SITE_UTILIZA", .Tipo = TTipoControle::Combo,
     .Itens = SimNao},
};

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 360},
    {.Campo = "STATUS_TEXTO", .Titulo = "Status", .Largura = 90},
};

// Built on the first call and kept until the program ends, so the message templates are read when
// a screen is first created and the reference stays valid. The %s of each template becomes "a
// Tabela de preço".
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Tabela de Preço"),
        .NomeForm = QStringLiteral("fCad_TabelaPreco"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"),
                                                                              QLatin1String("a Tabela de preço")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"),
                                                                            QLatin1String("a Tabela de preço")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir esta tabela de preço,\rpois já existe um cadastro de "
                                           "tabela de preço sendo incluido ou editado"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfCad_TabelaPreco::TfCad_TabelaPreco(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_TabelaPreco::FID, .PorTexto = &TCns_TabelaPreco::FFiltroPadrao})
{
    // kControles names the lookup "Moeda", so the lookups are declared ahead of the binding.
    DeclararPesquisasFiscais();
    Vincular();
}

QComboBox *TfCad_TabelaPreco::StatusPesquisa() const
{
    return Controle<QComboBox>(QStringLiteral("CmbBox_Status"));
}

void TfCad_TabelaPreco::DoShow()
{
    // Without loaded settings the test stops at the null pointer and the field is hidden. It is
    // read on each show, and the combo and its label are switched together.
    const bool lSite = GSysCfg() && GSysCfg()->Geral()->EZelnar()->SiteUtiliza;
    for (const char *lNome : {"DBCmbBox_SiteUtiliza", "Lbl_DBCmbBox_SiteUtiliza"})
        if (auto *w = findChild<QWidget *>(QLatin1String(lNome)))
            w->setVisible(lSite);
    TfCad_CadastroPadrao::DoShow();
}

void TfCad_TabelaPreco::Pesquisar()
{
    const int i = StatusPesquisa()->currentIndex();
    // Index 0 or 1 is the status itself. Any other index, such as 2 or the -1 of an empty
    // selection, assigns nothing to FStatus.
    if (i == 0 || i == 1)
        FConsulta->FStatus = i;
    TfCad_CadastroPadrao::Pesquisar();
}

void TfCad_TabelaPreco::LimparPesquisa()
{
    // Clearing goes back to the first item, so the next Pesquisar filters by status 0.
    StatusPesquisa()->setCurrentIndex(0);
    TfCad_CadastroPadrao::LimparPesquisa();
}

void TfCad_TabelaPreco::AntesDeGravar()
{
    const qint32 lPadrao = GSysCfg() ? GSysCfg()->Geral()->Venda()->TabelaPrecoId : 0;
    // STATUS 1 means inactive. With default table 7, saving ID 7 with STATUS 1 asks, while ID 7
    // with STATUS 0 or ID 8 with any status returns here. A default of 0, also used when no
    // settings are loaded, means there is none to protect.
    if (FCadastro->Campo(QStringLiteral("STATUS"))->AsInteger() != 1 || lPadrao == 0 ||
        FCadastro->Campo(QStringLiteral("ID"))->AsInteger() != lPadrao)
        return;
    // A refusal has to leave by exception, because a plain return is how this method lets the save
    // go on.
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Tem certeza que deseja inativar a Tabela de Preço indicada como padrão?")))
        throw TExceptionValidacao(QStringLiteral("Operação cancelada pelo usuário!"));
}

void TfCad_TabelaPreco::Excluir()
{
    try {
        TfCad_CadastroPadrao::Excluir();
    } catch (const std::exception &) {
        // The cause is replaced by one fixed text and the caller sees a normal return. Exceptions
        // not derived from std::exception still pass through.
        TPortaMensagem::Avisar(QStringLiteral("Não foi possivel excluir a Tabela de preço"));
    }
}
