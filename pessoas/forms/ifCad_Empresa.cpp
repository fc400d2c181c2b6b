/*
 * Builds the company form from a compile-time table of controls and adds the rules that table
 * can't express. The constructor creates the child records on top of FCadastro, registers them
 * under the names the table uses, binds the screen and then wires the events. From there
 * HabilitaForm is the centre: it switches between reading and editing, gives empty children a row
 * and reruns the rules for person type, differentiated taxation and the substitute tab. Saving
 * passes the duplicate check and any pending substitute registration before the base class writes.
 * Two flags carry state between handlers: FSubstitutoEmEdicao and FAplicandoModo.
 */
#include "pessoas/forms/ifCad_Empresa.h"
#include "pessoas/forms/TfCns_CEP.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "login/uT_PesquisaIni.h"
#include "bPZ_Mensagem.h"
#include "pessoas/TOtr_ConsultaCNPJReceita.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/forms/uT_TelaPessoas.h"
#include "pessoas/uT_CadastroTextos.h"
#include "uT_TipoComumException.h"
#include "enums/TModuloConsulta.h"

namespace {

using namespace ItensPessoas;

// Page and group names are written once here because the same text names the container's own row
// and serves as Pagina for the controls inside it. A mismatch would leave a control pointing at a
// container that the table doesn't define.
constexpr const char *kEndereco = "TbSht_EndFaturamento";
constexpr const char *kSubstituto = "TbSht_Substituto";
constexpr const char *kOutras = "TbSht_OtrInf";
constexpr const char *kAtividade = "GrpBox_Atividade";

// Gives each text its position as the code, counting from "0". The order of the list is therefore
// part of the data: inserting a text in the middle shifts the codes after it, and rows already
// stored would show another meaning.
TItensTela Numerados(const QStringList &pTextos)
{
    TItensTela r;
    for (int i = 0; i < pTextos.size(); ++i)
        r.append({QString::number(i), pTextos.at(i)});
    return r;
}
// The position is the code, so "Não Utiliza ISS" is 0, "Estimativa" is 2 and "MEI" is 5. New
// regimes belong at the end.
TItensTela ISSQN(TBaseSistema *)
{
    return Numerados({QStringLiteral("Não Utiliza ISS"), QStringLiteral("Microempresa Municipal"),
                      QStringLiteral("Estimativa"), QStringLiteral("Sociedade Profissionais"),
                      QStringLiteral("Cooperativa"), QStringLiteral("MEI")});
}
// Uses the list the record class owns, the same one whose entry 1 RegraTTD compares with the
// combo's text. Both must keep coming from Tipos(), or the dependent fields stop reacting.
TItensTela TiposTTD(TBaseSistema *)
{
    return Numerados(TCad_CadastroTributoDiferenciado::Tipos());
}
TItensTela DestinosTTD(TBaseSistema *)
{
    return Numerados(TCad_CadastroTributoDiferenciado::Destinos());
}
// Coded by the search's status filter: 1 active, 2 inactive, 255 both.
constexpr TCodigoTexto<int> kStatusPesquisa[] = {{"1", 1, "Ativo"}, {"2", 2, "Inativo"}, {"255", 255, "Todos"}};

// The column order matters beyond the display: when a save is refused, the "Gravar" handler takes
// column 1 as the state registration and another column as the UF. Moving or inserting a column
// here means changing that test too.
constexpr TColunaTela kColunasSubstituto[] = {
    {.Campo = "UF", .Titulo = "UF", .Largura = 60},
    {.Campo = "INSCRICAO_ESTADUAL", .Titulo = "Inscricao Estadual", .Largura = 200},
};

// The pieces are joined at compile time so the shared postal code, address and contact rows can
// sit between this form's own rows. Three kinds of text link the table to the rest of the file
// without help from the compiler: Nome is what Controle() and Botao() look up, Fonte must equal a
// name given to AdicionarFonte, and Pesquisa in these rows must equal a name given to Declarar.
// Renaming one side alone still compiles; many look-ups then find null and skip their work
// silently.
constexpr auto kControles = JuntarLinhas(
    std::to_array<TControleTela>({
        // The search page: the simple and the advanced box, one open at a time.
        {.Nome = "GrpBoxDin_PesquisaSimples", .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta", .Aberto = true},
        {.Nome = "Lbl_Dica", .Caption = "Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas",
         .Tipo = TTipoControle::Rotulo, .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 1},
        {.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao,
         .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 2},
        {.Nome = "Btn_LimparSimples", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao,
         .Pagina = "GrpBoxDin_PesquisaSimples", .Ordem = 2},
        {.Nome = "grpBox_Cadastros", .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta", .Avancada = true},
        {.Nome = "Ed_Codigo", .Caption = "  Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "grpBox_Cadastros",
         .Filtro = "ID"},
        {.Nome = "Ed_Razao", .Caption = "  Razao Social", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "RAZAO"},
        {.Nome = "Ed_Fantasia", .Caption = "  Fantasia", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "FANTASIA"},
        {.Nome = "Ed_CnpjCpf", .Caption = "  CNPJ / CPF", .Tamanho = 18, .Pagina = "grpBox_Cadastros", .Filtro = "CNPJ_CPF"},
        {.Nome = "CmbBox_Status", .Caption = "  Status", .Tipo = TTipoControle::Combo, .Pagina = "grpBox_Cadastros",
         .MesmaLinha = true, .Itens = ItensDaTabela<kStatusPesquisa>, .Filtro = "STATUS"},
        // The main page.
        {.Nome = "DBLbl_ID", .Caption = "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
        {.Nome = "DBLbl_Data", .Caption = "Data de Cadastro", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 19, .MesmaLinha = true},
        {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .MesmaLinha = true,
         .Itens = Status},
        {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
         .Itens = Pessoa},
        {.Nome = "DBEd_CnpjCpf", .Caption = "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18, .Caixa = ecUpperCase,
         .MesmaLinha = true},
        {.Nome = "DBEd_InscRG", .Caption = "IE", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
         .MesmaLinha = true},
        {.Nome = "DBEd_Razao", .Caption = "Razão Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_EMail", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 50},
        // A row of its own: beside the e-mail, the memo's height stretched that row and set its edit adrift.
        {.Nome = "DbMm_Email_Alt", .Caption = "E-mail Alt.", .Campo = "E_MAIL_ALTERNATIVO", .Tipo = TTipoControle::Memo,
         .Tamanho = 50},
        {.Nome = "DBEd_InscMunicipal", .Caption = "Ins. Municipal", .Campo = "INSCRICAO_MUNICIPAL", .Tamanho = 20,
         .Caixa = ecUpperCase},
        {.Nome = "DBCmbBox_ContribuinteICMS", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
         .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Contribuinte},
        {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
         .Tipo = TTipoControle::Rotulo, .Tamanho = 16},
        {.Nome = "DBLbl_CRT", .Caption = "CRT", .Campo = "CRT", .Tipo = TTipoControle::Rotulo, .Tamanho = 30,
         .Fonte = "FFiscal", .MesmaLinha = true},
        {.Nome = "DBCmbBox_ISSQN", .Caption = "Regime Tributário ISSQN", .Campo = "REGISTRO_TRIB_ISSQN",
         .Tipo = TTipoControle::Combo, .Fonte = "FFiscal", .MesmaLinha = true, .Itens = ISSQN},
        {.Nome = "DBBtnEd_ProdutoFiscal", .Caption = "Produto Fiscal", .Campo = "FK_PRODUTO_FISCAL_GRUPO",
         .Tipo = TTipoControle::BotaoEdit, .Tamanho = 7, .Fonte = "FFiscal", .Pesquisa = "ProdutoFiscalGrupo",
         .NomeTexto = "DBLbl_ProdutoFiscal", .CampoTexto = "LKP_GRUPO_FISCAL_DESCRICAO"},
        {.Nome = "DBBtnEd_FS_Contabilista", .Caption = "Contabilidade", .Campo = "FK_CONTABILISTA",
         .Tipo = TTipoControle::BotaoEdit, .Tamanho = 7, .Fonte = "FFiscal", .MesmaLinha = true, .Pesquisa = "Contabilista",
         .NomeTexto = "DBLbl_FS_Contabilista", .CampoTexto = "LKP_CONTABILISTA"},
        {.Nome = kAtividade, .Caption = "Atividade", .Tipo = TTipoControle::Grupo},
        {.Nome = "DBChkBox_Fs_Industrial", .Caption = "Industrial", .Campo = "CHK_INDUSTRIAL", .Tipo = TTipoControle::Check,
         .Fonte = "FFiscal", .Pagina = kAtividade, .SomenteLeitura = true},
        {.Nome = "DBChkBox_Fs_Atacado", .Caption = "Atacado", .Campo = "CHK_ATACADO", .Tipo = TTipoControle::Check,
         .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBChkBox_FS_Varejo", .Caption = "Varejo", .Campo = "CHK_VAREJO", .Tipo = TTipoControle::Check,
         .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBChkBox_Fs_PresServico", .Caption = "Prestador de servico", .Campo = "CHK_PRESTADOR_SERVICO",
         .Tipo = TTipoControle::Check, .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBChkBox_Fs_Importador", .Caption = "Importador", .Campo = "CHK_IMPORTADOR", .Tipo = TTipoControle::Check,
         .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBChkBox_Fs_Exportador", .Caption = "Exportador", .Campo = "CHK_EXPORTADOR", .Tipo = TTipoControle::Check,
         .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "DBChkBox_Fs_DepositoFechado", .Caption = "Deposito Fechado", .Campo = "CHK_DESPOSITO_FECHADO",
         .Tipo = TTipoControle::Check, .Fonte = "FFiscal", .Pagina = kAtividade, .MesmaLinha = true, .SomenteLeitura = true},
        {.Nome = "Btn_AtualizarDados", .Caption = "Atualizar com as info. da Rec. Federal", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_Principal"},
        // Billing address.
        {.Nome = kEndereco, .Caption = "End. Faturamento [Alt+F]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
         .Tecla = Qt::ALT | Qt::Key_F},
    }),
    LinhasCep(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "DBEd_Logradouro", .Caption = "Endereco", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = kEndereco},
    }),
    LinhasEndereco(kEndereco),
    LinhasContato(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        // Substitute registrations: typed one at a time with the tab's own buttons.
        {.Nome = kSubstituto, .Caption = "Insc. Substituto [Alt+I]", .Tipo = TTipoControle::Pagina,
         .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_I},
        {.Nome = "DbCmbBox_SB_UF", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FSustituto",
         .Pagina = kSubstituto, .Itens = UFs},
        {.Nome = "DBEd_SB_InscEstadual", .Caption = "Inscr. Estadual", .Campo = "INSCRICAO_ESTADUAL", .Tamanho = 20,
         .Caixa = ecUpperCase, .Fonte = "FSustituto", .Pagina = kSubstituto, .MesmaLinha = true},
        {.Nome = "Btn_SB_Novo", .Caption = "Novo", .Tipo = TTipoControle::Botao, .Pagina = kSubstituto},
        {.Nome = "Btn_SB_Editar", .Caption = "Editar", .Tipo = TTipoControle::Botao, .Pagina = kSubstituto, .MesmaLinha = true},
        {.Nome = "Btn_SB_Excluir", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = kSubstituto,
         .MesmaLinha = true},
        {.Nome = "Btn_SB_Gravar", .Caption = "Gravar", .Tipo = TTipoControle::Botao, .Pagina = kSubstituto, .MesmaLinha = true},
        {.Nome = "Btn_SB_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = kSubstituto,
         .MesmaLinha = true},
        {.Nome = "DBGrid_Substituido", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FSustituto", .Pagina = kSubstituto,
         .Colunas = kColunasSubstituto, .SomenteLeitura = true},
        // Other information.
        {.Nome = kOutras, .Caption = "Outras Informações [Alt+O]", .Tipo = TTipoControle::Pagina,
         .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_O},
        {.Nome = "DBCmbBox_TribDif_Tipo", .Caption = "Regime TTD", .Campo = "TIPO", .Tipo = TTipoControle::Combo,
         .Fonte = "FTributoDiferenciado", .Pagina = kOutras, .Itens = TiposTTD},
        {.Nome = "DBCmbBox_TribDif_Destino", .Caption = "Operações com destinatários", .Campo = "DESTINO",
         .Tipo = TTipoControle::Combo, .Fonte = "FTributoDiferenciado", .Pagina = kOutras, .MesmaLinha = true,
         .Itens = DestinosTTD},
        {.Nome = "DBEd_TribDif_Aliquota", .Caption = "Aliquota Interna", .Campo = "ALIQUOTA_INTERNA",
         .Tipo = TTipoControle::Moeda, .Tamanho = 20, .Fonte = "FTributoDiferenciado", .Pagina = kOutras, .MesmaLinha = true},
        {.Nome = "DBMm_TribDif_Observacao", .Caption = "Observação Padrão", .Campo = "OBSERVACAO_PADRAO",
         .Tipo = TTipoControle::Memo, .Fonte = "FTributoDiferenciado", .Pagina = kOutras},
        {.Nome = "DBBtnEd_FS_CNAE", .Caption = "CNAE", .Campo = "LKP_CNAE_CODIGO", .Tipo = TTipoControle::BotaoEdit,
         .Tamanho = 10, .Fonte = "FFiscal", .Pagina = kOutras, .Pesquisa = "CNAE", .NomeTexto = "DBLbl_FS_CNAE",
         .CampoTexto = "LKP_CNAE_DESCRICAO"},
        {.Nome = "DBEd_RNTRC", .Caption = "RNTRC", .Campo = "RNTRC", .Tipo = TTipoControle::Numero, .Tamanho = 8,
         .Pagina = kOutras},
    }));

// The list shows three fields, but PesquisaSimples also reads CNPJ_CPF from the same data set, so
// the query has to deliver that field although no column displays it.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Razao Social", .Largura = 320},
    {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 240},
};

// Built on the first call and kept until the program ends, so the reference handed to the base
// class stays valid for the life of the form. The tables it refers to are constants at namespace
// scope and last just as long.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Empresa"),
        .NomeForm = QStringLiteral("fCad_Empresa"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou a edição da Empresa?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir a Empresa?"),
        .MensagemEmEdicao = QStringLiteral(
            "Não é possivel abrir esta empresa,\rpois já existe um cadastro de empresa sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = kBaseCadastro,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// Section and key are used for both writing, when the operator opens or closes the advanced box,
// and reading, in AplicarModoConsulta. Changing either text makes the form forget the choices
// already saved.
const QString kSecaoPesquisa = QStringLiteral("CadEmpresaNFE");
const QString kChavePesquisa = QStringLiteral("PesquisaAvancada");

// Turns the 0 of a picker into an unassigned Variant, so that "nothing chosen" isn't handed on as
// the number 0. For example, 0 gives an unassigned value and 12 gives the number 12.
Variant Escolha(qint32 pID)
{
    return pID == 0 ? Variant::Unassigned() : Variant(pID);
}

}  // namespace

// The base class is constructed first, so FCadastro already exists when the four children receive
// it. PorTexto is null because a text search here goes through FiltrarPorTexto, which works on
// several keywords instead of one query field.
TfCad_Empresa::TfCad_Empresa(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Empresa::FID, .PorTexto = nullptr}),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro)),
      FFiscal(TBase::Create<TCad_CadastroFiscal>(FCadastro)),
      FSustituto(TBase::Create<TCad_CadastroContribuinteSubstituto>(FCadastro)),
      FTributoDiferenciado(TBase::Create<TCad_CadastroTributoDiferenciado>(FCadastro))
{
    FCadastro->SetServeTela(true);
    // These names are the Fonte texts of the control table. They are registered before Vincular,
    // as are the look-ups below, so both are known by the time the controls are bound.
    AdicionarFonte(QStringLiteral("FEndereco"), FEndereco);
    AdicionarFonte(QStringLiteral("FFiscal"), FFiscal);
    AdicionarFonte(QStringLiteral("FSustituto"), FSustituto);
    AdicionarFonte(QStringLiteral("FTributoDiferenciado"), FTributoDiferenciado);
    TCns_CepLogradouro::DeclararEm(FEndereco);
    FFiscal->Pesquisas().Declarar(QStringLiteral("ProdutoFiscalGrupo"),
                                  [] { return Escolha(TPZ_ConsultaComum::ProdutoFiscalGrupo()); });
    FFiscal->Pesquisas().Declarar(QStringLiteral("Contabilista"),
                                  [] { return Escolha(TPZ_ConsultaComum::Contabilista()); });
    // This picker returns a text code instead of a number, so the empty text takes the part that 0
    // has in Escolha.
    FFiscal->Pesquisas().Declarar(QStringLiteral("CNAE"), [] {
        const QString lCodigo = TPZ_ConsultaComum::CNAE();
        return lCodigo.isEmpty() ? Variant::Unassigned() : Variant(lCodigo);
    });
    // The look-ups by control name come after this call, and so does LigarEventos. Keep new code
    // that needs a control below it and new sources or look-ups above it.
    Vincular();
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        c->setCurrentIndex(0);
    // Registrations are added with the tab's buttons: the list leaving the focus must not drop the new one.
    if (auto *g = Controle<TDBGrid>(QStringLiteral("DBGrid_Substituido")))
        g->SetOptions(g->Options() & ~dgCancelOnExit);
    LigarEventos();
    HabilitaSubstituto(false);
}

// Meant to run once per form, from the constructor. It wraps the existing OnKeyDown handler, so a
// second call would add another layer around it and connect the combo signals twice.
void TfCad_Empresa::LigarEventos()
{
    Botao(QStringLiteral("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { Pesquisar(); };
    // Enter in the keywords searches when there is something to search; elsewhere it moves on.
    OnKeyDown = [this, lTeclas = std::move(OnKeyDown)](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The previous handler was moved into the lambda before OnKeyDown was overwritten, which
        // is what lets the last line still call it. Blank text fails this test, so Enter in an
        // empty keyword box falls through to that handler like other keys.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Ed_Consulta->hasFocus()
            && !Ed_Consulta->text().trimmed().isEmpty()) {
            // Clearing Key marks the keystroke as used, and the return below keeps the earlier
            // handler from also moving the focus on.
            Key = 0;
            Pesquisar();
            return;
        }
        lTeclas(Sender, Key, Shift);
    };
    Botao(QStringLiteral("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    Botao(QStringLiteral("Btn_AtualizarDados"))->OnClick = [this](QObject *) { AtualizarDados(); };
    // Leaving either field runs the duplicate check. The result is ignored here because there is
    // nothing to stop; Gravar is the caller that acts on it.
    for (const char *c : {"DBEd_CnpjCpf", "DBEd_InscMunicipal"})
        if (auto *e = Controle<TCustomLineEdit>(QString::fromLatin1(c)))
            e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    TelaPessoas::LigarCep(this, "DBEd_CEP", FEndereco, "DBEd_Numero");
    // The trade name starts as the legal name.
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_Razao")))
        e->OnExit = [this](QObject *) {
            // The copy happens only in edit mode and when the trade name is blank, spaces
            // included. A name the operator typed is therefore kept, even if the legal name
            // changes later.
            TField *lNome = FCadastro->Campo(QStringLiteral("FANTASIA"));
            if (ModoEdicao() && lNome->AsString().trimmed().isEmpty())
                lNome->SetAsString(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString());
        };
    // The signal also fires when code changes the combo, for example while a record is being
    // loaded. RegraPessoa can write to the record, so it checks for edit mode and for a row by
    // itself instead of relying on the operator being the cause.
    if (auto *c = Controle<QComboBox>(QStringLiteral("DBCmbBox_FisicaJuridica")))
        connect(c, &QComboBox::currentIndexChanged, this, [this] { RegraPessoa(); });
    // The box the operator opens is the one the automatic mode opens next time.
    if (auto *g = Controle<TGroupBoxDinamico>(QStringLiteral("grpBox_Cadastros")))
        connect(g, &TGroupBoxDinamico::AberturaMudou, this, [this](bool pAberto) {
            // Without this test, AplicarModoConsulta would record its own opening and closing as
            // the operator's choice, and a configured mode would overwrite the remembered one.
            if (!FAplicandoModo)
                TOtr_Consulta::SetIniBool(kSecaoPesquisa, kChavePesquisa, pAberto);
        });
    if (auto *c = Controle<QComboBox>(QStringLiteral("DBCmbBox_TribDif_Tipo")))
        connect(c, &QComboBox::currentIndexChanged, this, [this] { RegraTTD(); });

    Botao(QStringLiteral("Btn_SB_Novo"))->OnClick = [this](QObject *) {
        // The row is created before the controls are enabled, since HabilitaSubstituto moves the
        // focus straight into the UF of the new registration.
        FSustituto->Incluir();
        HabilitaSubstituto(true);
    };
    Botao(QStringLiteral("Btn_SB_Editar"))->OnClick = [this](QObject *) {
        // With an empty list there is no row to edit, so the tab keeps its present state instead
        // of enabling the fields.
        if (FSustituto->DtSet()->IsEmpty())
            return;
        FSustituto->Editar();
        HabilitaSubstituto(true);
    };
    Botao(QStringLiteral("Btn_SB_Excluir"))->OnClick = [this](QObject *) {
        // The empty test comes first, so the question isn't asked when there is nothing to delete.
        // The buttons keep their state, because deleting doesn't enter the typing mode.
        if (FSustituto->DtSet()->IsEmpty()
            || !TPZ_Mensagem::Confirmacao(QStringLiteral("Tem Certeza que deseja excluir a Inscr. Estadual?"), false))
            return;
        FSustituto->Excluir();
    };
    Botao(QStringLiteral("Btn_SB_Gravar"))->OnClick = [this](QObject *) {
        try {
            // When this throws, the HabilitaSubstituto(false) at the end is skipped: the fields
            // stay enabled and FSubstitutoEmEdicao stays true, so the operator can correct the
            // registration or cancel it.
            FSustituto->Gravar();
        } catch (...) {
            // The refused field is shown in its edit, not in the list's column of it.
            auto *lGrade = Controle<QAbstractItemView>(QStringLiteral("DBGrid_Substituido"));
            // Acts only if the grid holds the focus. Its current column then picks the edit:
            // column 1 leads to "DBEd_SB_InscEstadual", column 0 to "DbCmbBox_SB_UF".
            if (lGrade && lGrade->hasFocus())
                TPZ_Interface::SetFocus(Controle(lGrade->currentIndex().column() == 1 ? QStringLiteral("DBEd_SB_InscEstadual")
                                                                                        : QStringLiteral("DbCmbBox_SB_UF")));
            // The handler only moves the focus. The exception goes on to the caller so that the
            // refusal is still reported.
            throw;
        }
        HabilitaSubstituto(false);
    };
    Botao(QStringLiteral("Btn_SB_Cancelar"))->OnClick = [this](QObject *) {
        // The row is dropped before the tab returns to its list state, which also clears the flag
        // that would make Gravar save it.
        FSustituto->Cancelar();
        HabilitaSubstituto(false);
    };
}

// Switches two opposite groups of controls, both subject to the form being in edit mode. While
// editing, true enables the fields with "Gravar" and "Cancelar", and false enables "Novo",
// "Editar" and "Excluir". When the form is only being read, both groups are disabled. The flag is
// stored because Gravar needs to know whether a registration is still open.
void TfCad_Empresa::HabilitaSubstituto(bool pEdicao)
{
    FSubstitutoEmEdicao = pEdicao;
    const bool lTela = ModoEdicao();
    for (const char *b : {"Btn_SB_Gravar", "Btn_SB_Cancelar", "DbCmbBox_SB_UF", "DBEd_SB_InscEstadual"})
        if (QWidget *w = Controle(QString::fromLatin1(b)))
            w->setEnabled(lTela && pEdicao);
    // The state takes the focus before "Novo" goes grey: a disabled button would hand it to the
    // grid, whose leaving drops the new row nobody typed in yet.
    if (pEdicao)
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DbCmbBox_SB_UF")));
    // Has to stay after the focus change above, for the reason given there.
    for (const char *b : {"Btn_SB_Novo", "Btn_SB_Editar", "Btn_SB_Excluir"})
        if (QWidget *w = Controle(QString::fromLatin1(b)))
            w->setEnabled(lTela && !pEdicao);
}

// The base class sets the general state first, then the rules of this form narrow it. Reversing
// the order would let the base call undo what the rules disabled.
void TfCad_Empresa::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // Only children without a row get a new one, so an existing address, fiscal profile or TTD row
    // is edited in place. FSustituto is left out because its rows are a list, filled through the
    // tab's own buttons.
    if (pEdicao) {
        // The billing address, the fiscal profile and the TTD row are edited on the page itself.
        for (TBaseSistema *f : std::initializer_list<TBaseSistema *>{FEndereco, FFiscal, FTributoDiferenciado})
            if (f->DtSet()->IsEmpty())
                f->Incluir();
    }
    if (QWidget *b = Controle(QStringLiteral("Btn_AtualizarDados")))
        b->setEnabled(pEdicao);
    // Disabled in both modes, after the base call so that this line has the last word on the
    // control.
    if (QWidget *p = Controle(QStringLiteral("DBEd_Pais")))
        p->setEnabled(false);
    // Each change of mode closes the typing state of the substitute tab and recalculates its
    // buttons for the new mode.
    HabilitaSubstituto(false);
    RegraTTD();
    if (pEdicao) {
        // Runs after the rows exist and the controls are enabled, because it may write
        // CONTRIBUINTE_ICMS and disables fields the base call has just handled.
        RegraPessoa();
        TPZ_Interface::SetFocus(Controle(QStringLiteral("DBCmbBox_FisicaJuridica")));
    } else {
        TelaPessoas::FocarPesquisa(this, "Ed_Razao");
    }
}

// The search mode is applied after the base class has shown the form, so the focus it sets is the
// one that remains.
void TfCad_Empresa::DoShow()
{
    TfCad_CadastroPadrao::DoShow();
    AplicarModoConsulta();
}

// Opens exactly one of the two search boxes. "Avancada" opens the advanced one, "Automatico"
// follows the saved choice, and other modes open the simple one. For example, in automatic mode a
// saved true opens the advanced box and closes the simple one; with nothing saved, the default
// false does the opposite.
void TfCad_Empresa::AplicarModoConsulta()
{
    auto *lSimples = Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaSimples"));
    auto *lAvancada = Controle<TGroupBoxDinamico>(QStringLiteral("grpBox_Cadastros"));
    if (!lSimples || !lAvancada)
        return;
    // The simplified search is the fallback when the configuration or its general section isn't
    // available, so the form can open without them.
    TModuloConsulta lModo = TMdCns_Simplificada;
    if (GSysCfg() && GSysCfg()->Geral())
        lModo = GSysCfg()->Geral()->CfgDefault()->ModoConsulta;
    const bool lAvancadaAberta = lModo == TMdCns_Avancada
                                 || (lModo == TMdCns_Automatico
                                     && TOtr_Consulta::GetIniBool(kSecaoPesquisa, kChavePesquisa, false));
    // The flag must cover both SetAberto calls, since the AberturaMudou handler reads it to tell
    // these changes from the operator's.
    FAplicandoModo = true;
    lAvancada->SetAberto(lAvancadaAberta);
    lSimples->SetAberto(!lAvancadaAberta);
    FAplicandoModo = false;
    TPZ_Interface::SetFocus(lAvancadaAberta ? Controle(QStringLiteral("Ed_Razao")) : static_cast<QWidget *>(Ed_Consulta));
}

// Applies what depends on the person type. Only "F" counts as a natural person; a different value,
// blank included, is treated as a legal one. Outside edit mode or without a row it does nothing,
// which lets signals call it at odd moments.
void TfCad_Empresa::RegraPessoa()
{
    if (!ModoEdicao() || FCadastro->DtSet()->IsEmpty())
        return;
    const bool lJuridica = FCadastro->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() != QLatin1String("F");
    for (const char *c : {"DBEd_InscMunicipal", "DBCmbBox_ContribuinteICMS"})
        if (QWidget *w = Controle(QString::fromLatin1(c)))
            w->setEnabled(lJuridica);
    // For a natural person the field is forced to 9, and a value that is already 9 isn't written
    // again. For example, 1 or null becomes 9 when the type changes to "F". Going back to a legal
    // person enables the combo but leaves the 9 for the operator to change.
    TField *lContribuinte = FCadastro->Campo(QStringLiteral("CONTRIBUINTE_ICMS"));
    if (!lJuridica && (lContribuinte->IsNull() || lContribuinte->AsInteger() != 9))
        lContribuinte->SetAsInteger(9);
}

// The dependent fields are open only while the type combo is enabled and shows entry 1 of Tipos().
// Because it reads the enabled state, it has to run after the base HabilitaForm has set it. It
// compares the text shown, not the TIPO field, so the combo's items and Tipos() must carry
// identical texts.
void TfCad_Empresa::RegraTTD()
{
    auto *lTipo = Controle<QComboBox>(QStringLiteral("DBCmbBox_TribDif_Tipo"));
    const bool lTTD = lTipo && lTipo->isEnabled() && lTipo->currentText() == TCad_CadastroTributoDiferenciado::Tipos().at(1);
    for (const char *c : {"DBCmbBox_TribDif_Destino", "DBEd_TribDif_Aliquota", "DBMm_TribDif_Observacao"})
        if (QWidget *w = Controle(QString::fromLatin1(c)))
            w->setEnabled(lTTD);
}

// The base call opens the new row first, since the code is written into that row. Codes below 100
// are used as ID: 7 gives company 7. From 100 up, the ID stays as the base class left it.
void TfCad_Empresa::Novo()
{
    TfCad_CadastroPadrao::Novo();
    const qint32 lCodigo = FCadastro->GetEmpresaCodigo();
    if (lCodigo < 100)
        FCadastro->Campo(QStringLiteral("ID"))->SetAsInteger(lCodigo);
}

// RegraPessoa returns without effect unless the form is in edit mode, so it has to follow the base
// call.
void TfCad_Empresa::Editar()
{
    TfCad_CadastroPadrao::Editar();
    RegraPessoa();
}

// Opens the company on the main page before asking, so the operator sees which one the question is
// about. Answering no ends here and leaves it on display.
void TfCad_Empresa::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    MostrarPrincipal();
    if (!TPZ_Mensagem::Confirmacao(FDescricao.PerguntaExcluir))
        return;
    try {
        // The deletion is made on the record and then sent to the database. A failure of either
        // step lands in the same handler below.
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        // The operator reads only that the company stays; the row and its children are as loaded.
        if (FCadastro->DtSet()->State() == dsEdit || FCadastro->DtSet()->State() == dsInsert)
            FCadastro->Cancelar();
        TPZ_Mensagem::Aviso(QStringLiteral("Não foi possivel excluir a Empresa"));
    }
    // Reached after a successful deletion and after the warning alike. In both cases the query is
    // closed before the form returns to the search page.
    FConsulta->Fechar(true);
    MostrarConsulta();
}

// The duplicate check itself is done by the shared helper; the lambda supplies what opening the
// other party means on this form. True tells Gravar to stop.
bool TfCad_Empresa::ValidarCnpjCpf()
{
    return TelaPessoas::DocumentoRepetido(
        this, FCadastro, QStringLiteral("Foi Encontrado um Registro com o mesmo CNPJ/CPF, deseja abri-lo?"),
        [this](qint32 pOutro) {
            // The running edit has to be cancelled before the other record is loaded into the same
            // FCadastro, so what was typed is given up. Editar is called on the record and not on
            // the form, which is why HabilitaForm(true) must follow to put the controls in edit
            // mode.
            FCadastro->Cancelar();
            CarregaEmpresa(pOutro);
            FCadastro->Editar();
            HabilitaForm(true);
        });
}

void TfCad_Empresa::Gravar()
{
    // A duplicate document stops the save, whatever the answer.
    if (ValidarCnpjCpf())
        return;
    // A registration still being typed goes with the company.
    if (FSubstitutoEmEdicao) {
        // If this save throws, the company isn't saved either and the tab stays open for
        // correction. The flag is cleared only after success, through HabilitaSubstituto.
        FSustituto->Gravar();
        HabilitaSubstituto(false);
    }
    TfCad_CadastroPadrao::Gravar();
}

// Asks for exactly "J" and a document that isn't null. This is stricter than RegraPessoa, where a
// blank type passes as a legal person; here a blank type raises the validation message.
void TfCad_Empresa::AtualizarDados()
{
    if (!ModoEdicao())
        return;
    if (FCadastro->Campo(QStringLiteral("FISICA_JURIDICA"))->AsString() != QLatin1String("J")
        || FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->IsNull())
        throw TExceptionValidacao(QStringLiteral("O Cadastro deve ser júridico e possuir CNPJ para Atualizar os dados!"));
    // The query object works on FCadastro, the record being edited, and lives only for this call.
    TOtr_ConsultaCNPJReceita lConsulta(FCadastro);
    lConsulta.Execute();
}

void TfCad_Empresa::FiltrarPorTexto(const QString &pTexto)
{
    TelaPessoas::FiltrarPorChaves(FConsulta, pTexto);
}

void TfCad_Empresa::PesquisaSimples()
{
    // The text is read before the base search runs, so the tests below compare what was searched,
    // whatever that search does to the edit.
    const QString lTexto = Ed_Consulta->Text().trimmed();
    TfCad_CadastroPadrao::PesquisaSimples();
    // One keyword that is the first company's code or document opens it at once.
    if (lTexto.isEmpty() || TCns_Cadastro::SepararChaves(lTexto).size() != 1 || !ConsultaTemRegistro())
        return;
    // The comparison is exact and looks only at the row the query stands on after the search. For
    // example, "12" opens the company whose ID is 12, while "12, SILVA" holds two keywords and
    // stays on the list. A document must be typed the way it is stored, punctuation included.
    TDataSet *d = FConsulta->DtSet();
    if (lTexto == d->FieldByName(QStringLiteral("ID"))->AsString()
        || lTexto == d->FieldByName(QStringLiteral("CNPJ_CPF"))->AsString())
        MostrarPrincipal();
}

void TfCad_Empresa::LimparPesquisa()
{
    for (const char *c : {"Ed_Codigo", "Ed_Razao", "Ed_Fantasia", "Ed_CnpjCpf"})
        if (auto *e = Controle<QLineEdit>(QString::fromLatin1(c)))
            e->clear();
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_Status")))
        c->setCurrentIndex(0);
    TfCad_CadastroPadrao::LimparPesquisa();
    // With the simple box closed or absent, the focus goes to the first name field of the advanced
    // search. Otherwise it stays where the base class left it.
    auto *lSimples = Controle<TGroupBoxDinamico>(QStringLiteral("GrpBoxDin_PesquisaSimples"));
    if (!(lSimples && lSimples->Aberto()))
        TPZ_Interface::SetFocus(Controle(QStringLiteral("Ed_Razao")));
}
