/*
 * Runs the screen for electronic correction letters, from choosing the invoice to sending and
 * printing. FConsulta holds the list and its selected row; CarregarRegistro loads that row's
 * letter into FCadastro and reopens FCns_NtFiscalNFE for the registered event of the same letter.
 * Editing, deleting and sending first reload the letter and then look at STATUS: 0 means not sent,
 * so it may be changed, deleted or transmitted, while another value refuses changes and makes the
 * send button print instead. New letters go through NovaCarta, whether started here or from
 * outside.
 */
#include "emission/forms/TfMov_NotaFiscalCorrecao.h"

#include <QLineEdit>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "consulta/TTextosChave.h"
#include "ui/cadastro/TFiltroEmpresa.h"
#include "consulta/bPZ_Consulta.h"
#include "emission/TDMRel_NotaFiscalCorrecao.h"
#include "emission/TOtr_NotaFiscalEletronicaCartaCorrecao.h"
#include "enums/TConfirmacaoMsg.h"
#include "fiscal/TCns_NotaFiscalNFE.h"
#include "if_Progress.h"
#include "uT_TipoComumException.h"

namespace {

// Each is the Nome of a group and also the Pagina of the controls inside it; one constant keeps
// the two equal.
constexpr const char *kFiltros = "GrpBox_Pesquisa";
constexpr const char *kCCe = "GrpBox_CCe";

// Order matters, because MesmaLinha places a control beside the one before it. Campo binds to the
// letter's record unless Fonte names another source, as the "NFe" labels do for the event query.
// Filtro names the search parameter an edit feeds. The methods below find controls by these Nome
// texts, so a renamed control must be renamed there too.
constexpr TControleTela kControles[] = {
    // The list's filters.
    {.Nome = kFiltros, .Caption = "Pesquisa", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "TabSht_Consulta",
     .Aberto = true, .Avancada = true},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Pagina = kFiltros,
     .Pesquisa = "Empresa", .NomeTexto = "Lbl_Empresa", .Filtro = "EMPRESA"},
    {.Nome = "BtnEd_ForCli", .Caption = "Fornecedor/Cliente", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pagina = kFiltros, .Pesquisa = "CliFor", .NomeTexto = "Lbl_ForCli", .Filtro = "CLIENTE"},
    {.Nome = "Ed_NroNota", .Caption = "Nº Nota", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Caixa = ecUpperCase,
     .Pagina = kFiltros, .Filtro = "NRO_NOTA"},
    {.Nome = "MskEd_DataIni", .Caption = "Data Emissão", .Tipo = TTipoControle::Data, .Pagina = kFiltros,
     .MesmaLinha = true, .Filtro = "DATA_INI"},
    {.Nome = "MskEd_DataFim", .Caption = "a", .Tipo = TTipoControle::Data, .Pagina = kFiltros, .MesmaLinha = true,
     .Filtro = "DATA_FIM"},
    // Below the record buttons.
    {.Nome = "Btn_EnviarImprimir", .Caption = "Enviar / Imprimir", .Tipo = TTipoControle::Botao},
    // The letter.
    {.Nome = "DBLbl_ID", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBLbl_NumeroSequencial", .Caption = "Núm. Sequencial", .Campo = "NUMERO_SEQUENCIAL",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 4, .MesmaLinha = true},
    {.Nome = "DBLbl_DataHora", .Caption = "Data / Hora ", .Campo = "DATA_HORA", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 19, .MesmaLinha = true},
    {.Nome = "DBLbl_Orgao", .Caption = "Orgão ", .Campo = "ORGAO", .Tipo = TTipoControle::Rotulo, .Tamanho = 4,
     .MesmaLinha = true},
    {.Nome = "DBLbl_LoteId", .Caption = "Id. Lote ", .Campo = "LOTE_ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 54},
    {.Nome = "DBLbl_EventoCod", .Caption = "Cód. Evento ", .Campo = "EVENTO_COD", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 6, .MesmaLinha = true},
    {.Nome = "DBLbl_Status", .Caption = "Status ", .Campo = "STATUS", .Tipo = TTipoControle::Rotulo, .Tamanho = 12,
     .MesmaLinha = true},
    {.Nome = "DBLbl_EmpId", .Caption = "Empresa", .Campo = "LKP_EMP_ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 6},
    {.Nome = "DBLbl_EmpNome", .Campo = "LKP_EMP_NOME", .Tipo = TTipoControle::Rotulo, .Tamanho = 50, .MesmaLinha = true},
    {.Nome = "DBLbl_CadId", .Caption = "Destinatário ", .Campo = "LKP_CAD_ID", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 6},
    {.Nome = "DBLbl_CadNome", .Campo = "LKP_CAD_NOME", .Tipo = TTipoControle::Rotulo, .Tamanho = 50, .MesmaLinha = true},
    {.Nome = "DBLbl_NroNota", .Caption = "Nota Fiscal ", .Campo = "LKP_NRO_NOTA", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 9},
    {.Nome = "DBLbl_Modelo", .Campo = "LKP_MODELO_DOC_FISCAL", .Tipo = TTipoControle::Rotulo, .Tamanho = 40,
     .MesmaLinha = true},
    {.Nome = "Btn_CadastrarNota", .Caption = "Cadastrar Nota", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal",
     .MesmaLinha = true},
    {.Nome = "DBMm_Correcao", .Caption = "Correção", .Campo = "CORRECAO", .Tipo = TTipoControle::Memo, .Tamanho = 1000},
    // The registered event.
    {.Nome = kCCe, .Caption = "CC-E", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Principal"},
    {.Nome = "DBLbl_ChaveAcesso", .Caption = "Chave de Acesso", .Campo = "CHAVE_ACESSO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 44, .Fonte = "NFe", .Pagina = kCCe},
    {.Nome = "DBLbl_Protocolo", .Caption = "Protocolo", .Campo = "PROTOCOLO_AUTORIZACAO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20, .Fonte = "NFe", .Pagina = kCCe, .MesmaLinha = true},
    {.Nome = "DBLbl_DataRecebimento", .Caption = "Data/Hora", .Campo = "DATA_RECEBIMENTO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 19, .Fonte = "NFe", .Pagina = kCCe},
    {.Nome = "DBLbl_XmlTipo", .Caption = "Tipo de Nf-e", .Campo = "XML_TIPO", .Tipo = TTipoControle::Rotulo, .Tamanho = 30,
     .Fonte = "NFe", .Pagina = kCCe, .MesmaLinha = true},
    {.Nome = "DBLbl_Ambiente", .Caption = "Ambiente", .Campo = "AMBIENTE", .Tipo = TTipoControle::Rotulo, .Tamanho = 14,
     .Fonte = "NFe", .Pagina = kCCe, .MesmaLinha = true},
};

// Columns of the list query, whose names differ from the record's: the company is EMP_ID here and
// LKP_EMP_ID in the letter being edited.
constexpr TColunaTela kColunas[] = {
    {.Campo = "DATA_HORA", .Titulo = "Data/Hora", .Largura = 130},
    {.Campo = "NRO_NOTA", .Titulo = "Nro Nota", .Largura = 70},
    {.Campo = "NUMERO_SEQUENCIAL", .Titulo = "N. Seq.", .Largura = 50},
    {.Campo = "EMP_ID", .Titulo = "Emp. ID", .Largura = 55},
    {.Campo = "EMP_NOME", .Titulo = "Emp. Desc.", .Largura = 180},
    {.Campo = "CLI_ID", .Titulo = "Dest. ID.", .Largura = 60},
    {.Campo = "CLI_NOME", .Titulo = "Dest. Nome", .Largura = 260},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 90},
};

const TDescricaoTela &Descricao()
{
    // Built at the first call, when the message templates are read, and kept until the program
    // ends, so the reference handed to the base class stays valid for every instance of the
    // screen.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Carta de Correção Eletrônica - CCe"),
        .NomeForm = QStringLiteral("fMov_NotaFiscalCorrecao"),
        .PerguntaCancelar =
            TPZ_Mensagem::Template(CnfrmcMsgCancelar).replace(QLatin1String("%s"), QStringLiteral("da Carta de Correção")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir).replace(QLatin1String("%s"), QStringLiteral("a Correção")),
        .MostrarGravado = true,
        .Base = {.Novo = {.Caption = "Novo [F2]"},
                 .Editar = {.Caption = "Editar [F3]"},
                 .Gravar = {.Caption = "Gravar [F10]"},
                 .Cancelar = {.Caption = "Cancelar [F9]"},
                 .Pesquisar = {.Caption = "Pesquisar", .Pagina = kFiltros, .Ordem = 9},
                 .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]", .Pagina = kFiltros, .Ordem = 9},
                 .PaginaConsulta = {.Caption = "Consulta"},
                 .PaginaPrincipal = {.Caption = "Principal"}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

TfMov_NotaFiscalCorrecao::TfMov_NotaFiscalCorrecao(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_NotaFiscalCorrecao::FID, .PorTexto = &TCns_NotaFiscalCorrecao::FCorrecao})
{
    FCns_NtFiscalNFE = TBase::Create<TCns_NotaFiscalNFE>(this);
    FCCeEnvio = TBase::Create<TOtr_NotaFiscalEletronicaCartaCorrecao>(this);
    auto &p = FCadastro->Pesquisas();
    // These two names are the ones the Pesquisa entries of kControles refer to, so both are
    // declared before Vincular ties the controls.
    p.Declarar(S("Empresa"), [] { return Variant(TPZ_Consulta::Empresa()); }, TextosChave::Empresa);
    p.Declarar(S("CliFor"), [] { return Variant(TPZ_Consulta::ClienteFornecedor()); }, TextosChave::RazaoSocial);
    // The event row's columns exist before the rows bind to them.
    FCns_NtFiscalNFE->SetId(-1);
    FCns_NtFiscalNFE->SetCartaCorrecao(true);
    FCns_NtFiscalNFE->Abrir();
    // Registers the event query under the name used by the Fonte entries; it has to happen before
    // Vincular, which resolves them.
    FConstrutor.Fonte(S("NFe"), FCns_NtFiscalNFE->DataSource());
    Vincular();
    // The filters are the search; the correction's text is searched by none of them.
    Ed_Consulta->setVisible(false);
    Botao(S("Btn_EnviarImprimir"))->OnClick = [this](QObject *) { Btn_EnviarImprimirClick(); };
    Botao(S("Btn_CadastrarNota"))->OnClick = [this](QObject *) { Btn_CadastrarNotaClick(); };
    // Ignored during an edit, so that a double click on the list cannot take the operator away
    // from an unsaved letter.
    connect(Grade, &QAbstractItemView::doubleClicked, this, [this] {
        if (!EmEdicao())
            MostrarPrincipal();
    });
}

void TfMov_NotaFiscalCorrecao::DoShow()
{
    // The default company is in place before the base class shows the screen. Focus is set last,
    // after the base class has finished, so that it ends on the customer filter.
    EmpresaPadraoNoFiltro(FConstrutor, S("BtnEd_Empresa"));
    TfCad_CadastroPadrao::DoShow();
    TPZ_Interface::SetFocus(Controle(S("BtnEd_ForCli")));
}

void TfMov_NotaFiscalCorrecao::CarregarRegistro(qint32 pID)
{
    TfCad_CadastroPadrao::CarregarRegistro(pID);
    // The event query follows the letter: it is closed, given the new id and opened again, so the
    // access key and protocol on the screen belong to the record just loaded.
    FCns_NtFiscalNFE->Fechar();
    FCns_NtFiscalNFE->SetNotaFiscalCorrecaoId(pID);
    FCns_NtFiscalNFE->SetCartaCorrecao(true);
    FCns_NtFiscalNFE->Abrir();
}

void TfMov_NotaFiscalCorrecao::NovaCarta(qint32 pNotaFiscalID)
{
    // Closed so that the key and protocol of the letter shown before do not stand beside a new one
    // that has no event yet.
    FCns_NtFiscalNFE->Fechar();
    // Names the base class on purpose: this class's own Novo asks for an invoice and then calls
    // NovaCarta, so a plain call would go round in a circle.
    TfCad_CadastroPadrao::Novo();
    // The invoice can be assigned only once Novo has opened a new record to hold it.
    FCadastro->Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(pNotaFiscalID);
    TPZ_Interface::SetFocus(Controle(S("DBMm_Correcao")));
}

void TfMov_NotaFiscalCorrecao::gerarCartaCorrecaoAuto(qint32 pNotaFiscalID)
{
    // A letter being edited wins: the request is dropped without a message rather than replacing
    // unsaved text.
    if (EmEdicao())
        return;
    NovaCarta(pNotaFiscalID);
}

void TfMov_NotaFiscalCorrecao::GetCartaCorrecao(qint32 pID)
{
    if (EmEdicao())
        return;
    // The list is closed before its id filter changes, and reopening it applies the filter,
    // leaving just the requested letter.
    FConsulta->Fechar();
    FConsulta->FID = pID;
    FConsulta->Abrir();
    // When the record page is already in front, the letter is loaded directly; otherwise the
    // change of page brings it in. Btn_EnviarImprimirClick makes the same choice. An empty result
    // also goes to MostrarPrincipal.
    if (PrincipalVisivel() && ConsultaTemRegistro())
        CarregarRegistro(IdDaConsulta());
    else
        MostrarPrincipal();
}

void TfMov_NotaFiscalCorrecao::Novo()
{
    // The invoice is chosen before any record exists, so giving up, which returns 0, leaves
    // nothing to cancel.
    const qint32 lNota = TPZ_Consulta::NotaFiscalID(TMov_NotaFiscalCorrecao::CondicaoNotas(true));
    if (lNota == 0)
        return;
    NovaCarta(lNota);
}

void TfMov_NotaFiscalCorrecao::Btn_CadastrarNotaClick()
{
    if (!EmEdicao())
        return;
    // Exchanges the invoice of the letter being edited. A result of 0 keeps the present one, and
    // the rest of the record is untouched.
    const qint32 lNota = TPZ_Consulta::NotaFiscalID(TMov_NotaFiscalCorrecao::CondicaoNotas(false));
    if (lNota != 0)
        FCadastro->Campo(S("FK_NOTA_FISCAL"))->SetAsInteger(lNota);
}

void TfMov_NotaFiscalCorrecao::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    // STATUS is tested on the freshly loaded letter and not on the list row, which may be older: a
    // letter sent since the list was opened is refused here even if the list still shows 0.
    CarregarRegistro(IdDaConsulta());
    if (FCadastro->Campo(S("STATUS"))->AsInteger() != 0)
        throw TExceptionValidacao(S("Não pode editar correção ja enviada!"));
    FCadastro->Editar();
    HabilitaForm(true);
}

void TfMov_NotaFiscalCorrecao::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    // Asked before anything is loaded, so a "no" leaves the screen as it was.
    if (!TPortaMensagem::Perguntar(FDescricao.PerguntaExcluir, false))
        return;
    // Reloaded for the same reason as in Editar: the decision rests on the stored STATUS.
    CarregarRegistro(IdDaConsulta());
    if (FCadastro->Campo(S("STATUS"))->AsInteger() != 0)
        throw TExceptionValidacao(S("Não pode excluir correção ja enviada!"));
    // The deletion is made on the record and then written by SendToDB. A failure in either step
    // becomes one general notice, and the code below still runs, so the list is renewed in both
    // cases.
    try {
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        TPortaMensagem::Avisar(S("Não foi possivel excluir a Correção"));
    }
    // Closing the list discards rows read before the deletion, so the removed letter is not
    // offered again from an old result.
    FConsulta->Fechar();
    MostrarConsulta();
}

void TfMov_NotaFiscalCorrecao::LimparPesquisa()
{
    // The company is left out of this list because it goes back to the default below instead of
    // being emptied.
    for (const char *c : {"BtnEd_ForCli", "Ed_NroNota", "MskEd_DataIni", "MskEd_DataFim"})
        if (auto *e = Controle<QLineEdit>(S(c)))
            e->clear();
    // Clearing the edit does not by itself renew the name beside it, so the label is refreshed
    // from the now empty key.
    FConstrutor.MostrarTexto(S("BtnEd_ForCli"));
    TfCad_CadastroPadrao::LimparPesquisa();
    EmpresaPadraoNoFiltro(FConstrutor, S("BtnEd_Empresa"));
    TPZ_Interface::SetFocus(Controle(S("BtnEd_ForCli")));
}

void TfMov_NotaFiscalCorrecao::Btn_EnviarImprimirClick()
{
    // Both checks read the selected list row and come before the progress window opens, so a
    // refusal shows only its message.
    if (!ConsultaTemRegistro())
        throw TExceptionValidacao(S("Nenhum registro selecionado !"));
    // Counts the text as stored, blanks included: 14 characters are refused and 15 pass.
    if (FConsulta->Campo(S("CORRECAO"))->AsString().length() < 15)
        throw TExceptionValidacao(S("Campo Correção deve ter no mínimo 15 caracteres!"));
    Tf_Progress lProgresso(nullptr);
    lProgresso.SetTitulo(S("Carta de Correção Eletrônica - CCe"));
    lProgresso.SetProgressBarVisivel(false);
    lProgresso.Show();
    // Either branch leaves the selected letter in FCadastro, which the id, STATUS, company and
    // model below are read from.
    if (PrincipalVisivel())
        CarregarRegistro(IdDaConsulta());
    else
        MostrarPrincipal();
    // Kept as a copy because TFinal needs the id at the very end, whatever has happened to the
    // record by then.
    const qint32 lId = FCadastro->Campo(S("ID"))->AsInteger();
    // Whatever happens the window goes and the letter shows as the database holds it.
    struct TFinal {
        TfMov_NotaFiscalCorrecao *f;
        Tf_Progress &p;
        qint32 id;
        // Runs on success and on an exception alike. It is declared after the progress window and
        // therefore destroyed before it, so the reference is still valid. Errors from the reload
        // are swallowed because an exception leaving a destructor would end the program, and would
        // hide the sending error already on its way.
        ~TFinal()
        {
            p.Close();
            try {
                f->CarregarRegistro(id);
            } catch (...) {
            }
        }
    } lFinal{this, lProgresso, lId};
    // One button, two jobs: a letter with STATUS 0 is transmitted, any other is printed. Sending
    // does not go on to print in the same click; once the reloaded STATUS is no longer 0, the next
    // click does.
    if (FCadastro->Campo(S("STATUS"))->AsInteger() == 0) {
        FCCeEnvio->OnProgress = lProgresso.EventoProgresso();
        FCCeEnvio->Execute(FCadastro->Campo(S("LKP_EMP_ID"))->AsInteger(), lId,
                           TNotaFiscalModelo(FCadastro->Campo(S("LKP_MODELO_DOC_FISCAL"))->AsInteger()));
        // Reopened so that the list shows the STATUS left by the transmission. If Execute raises,
        // this is skipped and only the letter itself is reloaded, by TFinal.
        FConsulta->Fechar(false);
        FConsulta->Abrir();
    } else {
        // Created without an owner, so the smart pointer is what frees the report module, also
        // when Gerar raises.
        std::unique_ptr<TDMRel_NotaFiscalCorrecao> r(TBase::Create<TDMRel_NotaFiscalCorrecao>(nullptr));
        r->SetNotaFiscalCorrecaoID(lId);
        r->Gerar();
    }
}
