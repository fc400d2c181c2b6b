/*
 * Runs the employee registration screen: search, entry, saving and deletion. Constant tables
 * describe the controls, and the constructor hands them to the base form, registers the address
 * and employment records as extra sources, and then binds and wires everything. FCadastro is the
 * main record, with FEndereco and FFuncionario as its children, and FConsulta supplies the rows of
 * the search page. Novo and the edit methods put FCadastro in an editing state before
 * HabilitaForm(true) opens the children and the controls.
 */
#include "pessoas/funcionarios/forms/TfCad_Funcionario.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "bPZ_Mensagem.h"
#include "pessoas/TOtr_ConsultaCNPJReceita.h"
#include "pessoas/forms/TfCns_CEP.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/uT_CadastroTextos.h"
#include "pessoas/uT_PessoasConfig.h"
#include "uT_TipoComumException.h"
#include "enums/TCategoriaCampos.h"
#include "enums/TModuloConsulta.h"
#include "ui/cadastro/TFiltroEmpresa.h"

namespace {

using namespace ItensPessoas;

// Each of these names is used twice, as the name of a page or group and as the place of the
// controls inside it, so the constants keep the two equal.
constexpr const char *kEndereco = "TabSht_Endereco";
constexpr const char *kOutras = "TabSht_OutrasInformacoes";
constexpr const char *kSimples = "GrpBoxDin_PesquisaSimples";
constexpr const char *kAvancada = "grpBox_Cadastros";

// The blocks are joined into one table so that the shared postal code, address and contact rows
// land at their place between the form's own. A Fonte given here must be a name the constructor
// registers through AdicionarFonte, and Campo must exist in that source. The other methods find
// controls by Nome, so a renamed row needs the same change there.
constexpr auto kControles = JuntarLinhas(
    std::to_array<TControleTela>({
        {.Nome = kSimples, .Caption = "Pesquisa Simplificada", .Tipo = TTipoControle::GrupoRecolhivel,
         .Pagina = "TabSht_Consulta", .Aberto = true},
        {.Nome = "Lbl_Dica", .Caption = "Para melhor precisão da pesquisa, separe as palavras-chaves por vírgulas",
         .Tipo = TTipoControle::Rotulo, .Pagina = kSimples, .Ordem = 1},
        {.Nome = "Btn_PesquisaSimples", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = kSimples, .Ordem = 2,
         .Oculto = true},
        {.Nome = "Btn_LimparSimples", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao, .Pagina = kSimples,
         .Ordem = 2, .Oculto = true},
        {.Nome = kAvancada, .Caption = "Pesquisa Avançada", .Tipo = TTipoControle::GrupoRecolhivel, .Pagina = "TabSht_Consulta",
         .Avancada = true},
        {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9, .Pagina = kAvancada,
         .Pesquisa = "Empresa", .NomeTexto = "Lbl_Empresa", .Filtro = "EMPRESA"},
        {.Nome = "Ed_Codigo", .Caption = "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = kAvancada,
         .Filtro = "ID"},
        {.Nome = "Ed_Razao", .Caption = "Nome", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = kAvancada, .Filtro = "RAZAO"},
        {.Nome = "Ed_Fantasia", .Caption = "Identificacao", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = kAvancada,
         .Filtro = "FANTASIA"},
        {.Nome = "Ed_CnpjCpf", .Caption = "CNPJ / CPF", .Tamanho = 18, .Pagina = kAvancada, .Filtro = "CNPJ_CPF"},
        {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = TTipoControle::Combo, .Pagina = kAvancada, .MesmaLinha = true,
         .Itens = ItensDaTabela<kStatusPesquisa>, .Filtro = "STATUS"},
        // The record.
        {.Nome = "DBLbl_ID", .Caption = "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
        {.Nome = "DBEd_Data", .Caption = "Data", .Campo = "DATA_CADASTRO", .Tamanho = 19, .MesmaLinha = true,
         .SomenteLeitura = true},
        {.Nome = "DBBtnEd_Empresa", .Caption = "Empresa", .Campo = "FK_EMPRESA", .Tipo = TTipoControle::BotaoEdit,
         .Tamanho = 7, .Pesquisa = "Empresa", .NomeTexto = "DBLbl_Empresa", .CampoTexto = "LKP_EMPRESA"},
        {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
         .Itens = Pessoa},
        {.Nome = "DBEd_CnpjCpf", .Caption = "C.N.P.J. / C.P.F.", .Campo = "CNPJ_CPF", .Tamanho = 18, .MesmaLinha = true},
        {.Nome = "DBEd_InscRG", .Caption = "I.E. / R.G.", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
         .MesmaLinha = true},
        {.Nome = "DBEd_Razao", .Caption = "Nome", .Campo = "RAZAO_SOCIAL", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Nome", .Caption = "Nome Reduzido", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_EMail", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100},
        {.Nome = "DBEd_DataNasc", .Caption = "Data Nasc. ", .Campo = "DATA_NASCIMENTO", .Tipo = TTipoControle::Data},
        {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .MesmaLinha = true,
         .Itens = Status},
        {.Nome = "DBChkBox_Cliente", .Caption = "Cliente", .Campo = "CHK_CLIENTE", .Tipo = TTipoControle::Check},
        {.Nome = "DBChkBox_Fornecedor", .Caption = "Fornecedor", .Campo = "CHK_FORNECEDOR", .Tipo = TTipoControle::Check,
         .MesmaLinha = true},
        {.Nome = "DBChkBox_Funcionario", .Caption = "Funcionario", .Campo = "CHK_FUNCIONARIO", .Tipo = TTipoControle::Check,
         .MesmaLinha = true},
        {.Nome = "DBChkBox_Transportadora", .Caption = "Transportadora", .Campo = "CHK_TRANSPORTADORA",
         .Tipo = TTipoControle::Check, .MesmaLinha = true},
        {.Nome = "DBChkBox_Vendedor", .Caption = "Vendedor/Representante", .Campo = "CHK_VENDEDOR", .Tipo = TTipoControle::Check,
         .MesmaLinha = true},
        {.Nome = "DbLbl_GrupoVenda", .Caption = "Grupos de Venda", .Campo = "LKP_LISTA_GRUPO_VENDA", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 40},
        {.Nome = "DBMm_Observacao", .Caption = "Observacoes", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
        {.Nome = "Img_Logo", .Caption = "Foto", .Campo = "FOTO", .Tipo = TTipoControle::Imagem, .MesmaLinha = true},
        {.Nome = "Btn_Img", .Caption = "Trocar/Incluir", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal"},
        {.Nome = "Btn_ExcluirLogo", .Caption = "Excluir", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal",
         .MesmaLinha = true},
        {.Nome = "Btn_AtualizarDados", .Caption = "Atualizar com as info. da Rec. Federal", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_Principal", .MesmaLinha = true},
        // Address.
        {.Nome = kEndereco, .Caption = "Endereço [Alt + E]", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
         .Tecla = Qt::ALT | Qt::Key_E},
    }),
    LinhasCep(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "Btn_LimparEndereco", .Caption = "Limpar [F6]", .Tipo = TTipoControle::Botao, .Pagina = kEndereco,
         .MesmaLinha = true, .Tecla = Qt::Key_F6},
        {.Nome = "DBEd_Logradouro", .Caption = "Endereço", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEndereco", .Pagina = kEndereco},
    }),
    LinhasEndereco(kEndereco),
    LinhasContato(kEndereco),
    std::to_array<TControleTela>({
        {.Nome = "DBEd_Cidade", .Campo = "CIDADE", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        {.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        // Employment.
        {.Nome = kOutras, .Caption = "Outras Informações [Alt + O]", .Tipo = TTipoControle::Pagina,
         .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_O},
        {.Nome = "DBED_PIS", .Caption = "PIS", .Campo = "PIS", .Tamanho = 14, .Fonte = "FFuncionario", .Pagina = kOutras},
        {.Nome = "DBEd_DataAdmissao", .Caption = "Data Adm.", .Campo = "DATA_ADMISSAO", .Tipo = TTipoControle::Data,
         .Fonte = "FFuncionario", .Pagina = kOutras, .MesmaLinha = true},
        {.Nome = "DBEd_DataDemissao", .Caption = "Data Dem.", .Campo = "DATA_DEMISSAO", .Tipo = TTipoControle::Data,
         .Fonte = "FFuncionario", .Pagina = kOutras, .MesmaLinha = true},
        {.Nome = "DBEd_CTPS", .Caption = "CTPS", .Campo = "CTPS", .Tamanho = 20, .Fonte = "FFuncionario", .Pagina = kOutras},
        {.Nome = "DBEd_Matricula", .Caption = "Matrícula", .Campo = "MATRICULA", .Tipo = TTipoControle::Numero,
         .Tamanho = 20, .Fonte = "FFuncionario", .Pagina = kOutras, .MesmaLinha = true},
        {.Nome = "DBEd_Folha", .Caption = "Folha", .Campo = "CODIGO_FOLHA", .Tamanho = 20, .Fonte = "FFuncionario",
         .Pagina = kOutras, .MesmaLinha = true},
    }));

// PesquisaSimples reads ID and CNPJ_CPF from the same result to recognise an exact hit.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Nome", .Largura = 300},
    {.Campo = "FANTASIA", .Titulo = "Identificacao", .Largura = 220},
    {.Campo = "CNPJ_CPF", .Titulo = "CNPJ / CPF", .Largura = 140},
};

// Built on the first call and kept for the life of the program, so the reference handed to the
// base form stays valid.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Funcionários"),
        .NomeForm = QStringLiteral("fCad_Funcionario"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou a edição do Funcionario?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o Funcionario?"),
        .MensagemEmEdicao = QStringLiteral(
            "Não é possivel abrir este Funcionário,\rpois já existe um cadastro de Funcionário sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = {.Novo = {.Caption = "Novo [F2]"},
                 .Editar = {.Caption = "Editar [F3]"},
                 .Gravar = {.Caption = "Gravar [F10]"},
                 .Cancelar = {.Caption = "Cancelar [F9]"},
                 .Consulta = {.Nome = "ED_Consulta", .Pagina = kSimples},
                 .Pesquisar = {.Nome = "BtBtn_Pesquisar", .Pagina = kAvancada, .Ordem = 9},
                 .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]", .Pagina = kAvancada, .Ordem = 9},
                 .PaginaConsulta = {.Caption = "     Consulta     "},
                 .PaginaPrincipal = {.Caption = "     Principal     "}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// Brings a child record into an editing state whatever its start: an empty set gets a new row, a
// row at rest is opened, and one already being inserted or edited is left alone so that typed
// values survive.
void EditarOuIncluir(TBaseSistema *e)
{
    if (e->DtSet()->IsEmpty())
        e->Incluir();
    else if (e->DtSet()->State() == dsBrowse)
        e->Editar();
}

}  // namespace

// The children take FCadastro as their owner, so the base form must have created it first. No
// search by text field is given (PorTexto is null) because FiltrarPorTexto handles typed text as a
// list of keys.
TfCad_Funcionario::TfCad_Funcionario(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Funcionario::FID, .PorTexto = nullptr}),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro)),
      FFuncionario(TBase::Create<TCad_CadastroFuncionario>(FCadastro)),
      FValores(TBase::Create<TOtr_SysValoresAdicionais>(FCadastro, TCtgrCmps_CadFuncionario))
{
    FCadastro->SetServeTela(true);
    AdicionarFonte(S("FEndereco"), FEndereco);
    // Both sources are registered before Vincular, since rows of the control table refer to them
    // by name. LigarEventos comes last because it looks up the finished controls.
    AdicionarFonte(S("FFuncionario"), FFuncionario);
    TCns_CepLogradouro::DeclararEm(FEndereco);
    Vincular();
    LigarEventos();
}

// Meant to run once per form: the key handler wraps the one already present, so a second call
// would wrap it again.
void TfCad_Funcionario::LigarEventos()
{
    Botao(S("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { PesquisaSimples(); };
    Botao(S("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    Botao(S("Btn_LimparEndereco"))->OnClick = [this](QObject *) { LimparEndereco(); };
    Botao(S("Btn_AtualizarDados"))->OnClick = [this](QObject *) { AtualizarDados(); };
    Botao(S("Btn_Img"))->OnClick = [this](QObject *) {
        const QString lArquivo =
            QFileDialog::getOpenFileName(this, QString(), QString(), S("Imagens (*.jpg *.jpeg *.png)"));
        // A cancelled dialog returns an empty name, and then the present photo stays.
        if (!lArquivo.isEmpty() && QFileInfo::exists(lArquivo))
            FCadastro->CarregaImagem(lArquivo);
    };
    Botao(S("Btn_ExcluirLogo"))->OnClick = [this](QObject *) {
        try {
            if (!FCadastro->Campo(S("FOTO"))->IsNull())
                FCadastro->Campo(S("FOTO"))->Clear();
        } catch (const std::exception &) {
            // A photo that cannot go stays; nothing else depends on it.
        }
    };
    // The base form's handler is moved into the new one and still receives the keys not used here.
    // Enter is taken over just when the search box has the focus and holds text.
    OnKeyDown = [this, lTeclas = std::move(OnKeyDown)](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Ed_Consulta->hasFocus()
            && !Ed_Consulta->Text().trimmed().isEmpty()) {
            // Clearing the key marks it as used, and the return keeps the earlier handler from
            // acting on the same Enter.
            Key = 0;
            PesquisaSimples();
            return;
        }
        if (lTeclas)
            lTeclas(Sender, Key, Shift);
    };
    if (auto *e = Controle<TCustomLineEdit>(S("DBEd_CnpjCpf")))
        e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    // Leaving the CEP with another text fills the address.
    if (auto *e = Controle<TCustomLineEdit>(S("DBEd_CEP"))) {
        // Both handlers need the text the field had on entry, and they outlive this method, so
        // they share it through a counted pointer.
        auto lUltimo = std::make_shared<QString>();
        e->OnEnter = [e, lUltimo](QObject *) { *lUltimo = e->text().trimmed(); };
        e->OnExit = [this, e, lUltimo](QObject *) {
            if (!ModoEdicao() || FEndereco->DtSet()->IsEmpty() || e->text().trimmed() == *lUltimo)
                return;
            // Reached when the text differs from the one on entry, so just passing through the
            // field does not overwrite an address corrected by hand. The focus moves on to the
            // number when a street is present afterwards. Otherwise it is left alone, so the
            // operator can type the street.
            FEndereco->ColocaCep();
            if (!FEndereco->Campo(S("LOGRADOURO"))->AsString().trimmed().isEmpty())
                TPZ_Interface::SetFocus(Controle(S("DBEd_Numero")));
        };
    }
    if (auto *c = Controle<QComboBox>(S("DBCmbBox_FisicaJuridica")))
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // The update from the federal registry applies to companies, so the button follows the
            // person type while editing. HabilitaForm applies the same rule when the mode changes.
            if (QWidget *b = Controle(S("Btn_AtualizarDados")))
                b->setEnabled(ModoEdicao() && FCadastro->Campo(S("FISICA_JURIDICA"))->AsString() == QLatin1String("J"));
        });
    if (auto *c = Controle<QComboBox>(S("CmbBox_Status")))
        c->setCurrentIndex(1);
}

void TfCad_Funcionario::EmpresaPadrao()
{
    EmpresaPadraoNoFiltro(FConstrutor, S("BtnEd_Empresa"));
}

void TfCad_Funcionario::DoShow()
{
    // Without a general configuration the simplified search is used.
    const TModuloConsulta lModo = ConfiguracaoGeral() ? ConfiguracaoGeral()->CfgDefault()->ModoConsulta : TMdCns_Simplificada;
    // The group is opened before HabilitaForm(false) runs, because that method looks at the open
    // group to decide which field gets the focus.
    if (auto *g = Controle<TGroupBoxDinamico>(S(lModo == TMdCns_Avancada ? kAvancada : kSimples)))
        g->SetAberto(true);
    EmpresaPadrao();
    TfCad_CadastroPadrao::DoShow();
    HabilitaForm(false);
}

// Switches the screen between editing and searching. The base form acts first and this method then
// refines the result for single controls. When editing, it also opens the address and employment
// records, so the main record has to be in an editing state before the call.
void TfCad_Funcionario::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    for (const char *c : {"Btn_LimparEndereco", "Btn_Img", "Btn_ExcluirLogo", "DBChkBox_Funcionario"})
        if (QWidget *w = Controle(S(c)))
            w->setEnabled(pEdicao);
    // The empty test stands before the field is read, so the person type is looked up just when
    // there is a record.
    if (QWidget *b = Controle(S("Btn_AtualizarDados")))
        b->setEnabled(pEdicao && !FCadastro->DtSet()->IsEmpty()
                      && FCadastro->Campo(S("FISICA_JURIDICA"))->AsString() == QLatin1String("J"));
    // The company can be changed only in a multi-company setup. Without a configuration the field
    // stays disabled.
    if (QWidget *b = Controle(S("DBBtnEd_Empresa")))
        b->setEnabled(pEdicao && ConfiguracaoGeral() && ConfiguracaoGeral()->MultiEmpresa);
    if (pEdicao) {
        EditarOuIncluir(FEndereco);
        EditarOuIncluir(FFuncionario);
        TPZ_Interface::SetFocus(Controle(S("DBCmbBox_FisicaJuridica")));
        return;
    }
    auto *lSimples = Controle<TGroupBoxDinamico>(S(kSimples));
    TPZ_Interface::SetFocus(lSimples && lSimples->Aberto() ? static_cast<QWidget *>(Ed_Consulta)
                                                           : Controle(S("BtnEd_Empresa")));
}

// The main record is inserted before its employment child. The address needs no line here, because
// HabilitaForm(true) inserts or opens it.
void TfCad_Funcionario::Novo()
{
    FCadastro->Incluir();
    FFuncionario->Incluir();
    HabilitaForm(true);
}

// Works on the record already loaded, so both callers run CarregarRegistro first.
void TfCad_Funcionario::EditarCarregado()
{
    FCadastro->Editar();
    HabilitaForm(true);
    // An employee already sent to a time clock keeps PIS and registration as the clock has them.
    const bool lNoRelogio = FCadastro->EnviadoAoRelogio();
    // The state is written both ways, so an employee not yet sent gets the two fields enabled
    // again after one who was sent.
    for (const char *c : {"DBED_PIS", "DBEd_Matricula"})
        if (QWidget *w = Controle(S(c)))
            w->setEnabled(!lNoRelogio);
}

void TfCad_Funcionario::Editar()
{
    if (!ConsultaTemRegistro())
        return;
    CarregarRegistro(IdDaConsulta());
    EditarCarregado();
}

// Opens an employee by ID without going through the search result. It refuses while another one is
// being edited, as loading would replace the record under the operator's hands.
void TfCad_Funcionario::EditarFuncionario(qint32 pFuncionarioID)
{
    if (EmEdicao())
        throw TExceptionValidacao(S("Há um Funcionário sendo cadastrado! Finalize o cadastro e tente novamente."));
    CarregarRegistro(pFuncionarioID);
    EditarCarregado();
}

// Deletes the employee picked in the search result after a confirmation. The children go first and
// the main record last, and SendToDB then sends the deletion.
void TfCad_Funcionario::Excluir()
{
    if (!ConsultaTemRegistro())
        return;
    if (!TPZ_Mensagem::Confirmacao(S("Deseja realmente excluir o Funcionario?")))
        return;
    try {
        CarregarRegistro(IdDaConsulta());
        // Not each employee has both child records, so an empty one is skipped.
        if (!FFuncionario->DtSet()->IsEmpty())
            FFuncionario->Excluir();
        if (!FEndereco->DtSet()->IsEmpty())
            FEndereco->Excluir();
        FCadastro->Excluir();
        FCadastro->SendToDB();
    } catch (const std::exception &) {
        // If a step fails, the pending deletions are dropped and the operator gets a general
        // message.
        FCadastro->Cancelar();
        TPZ_Mensagem::Aviso(S("Não foi possivel excluir o Funcionario"));
    }
    // Reached after success and after failure alike: the result list is closed so that it does not
    // show outdated rows, and the search page returns.
    FConsulta->Fechar();
    MostrarConsulta();
}

// Looks for another record with the same document. It returns true in one case alone: the operator
// chose to open that record, and the entry in progress was cancelled. Gravar relies on this to
// know that nothing is left to save. An empty document, or one without a match, returns false
// without a question.
bool TfCad_Funcionario::ValidarCnpjCpf()
{
    if (!ModoEdicao() || !EmEdicao())
        return false;
    TField *lDocumento = FCadastro->Campo(S("CNPJ_CPF"));
    if (CadastroTextos::DocumentoVazio(lDocumento->AsString()))
        return false;
    const qint32 lOutro = FCadastro->EncontraCNPJ_CPF(lDocumento->AsString());
    if (lOutro == 0)
        return false;
    if (TPZ_Mensagem::Confirmacao(S("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"))) {
        // The current entry is cancelled before the search is narrowed to the ID found, so the
        // main page then shows the other record at rest.
        FCadastro->Cancelar();
        HabilitaForm(false);
        FConsulta->FFiltro = true;
        FConsulta->FID = lOutro;
        FConsulta->Abrir();
        MostrarPrincipal();
        return true;
    }
    // When the operator stays and the repetition is not accepted, the document is cleared and gets
    // the focus back. An accepted one remains as typed.
    if (!FCadastro->DocumentoRepetidoAceito(lOutro)) {
        lDocumento->Clear();
        TPZ_Interface::SetFocus(Controle(S("DBEd_CnpjCpf")));
    }
    return false;
}

void TfCad_Funcionario::Gravar()
{
    // The document check runs again here, since saving can start without the field having lost the
    // focus. It comes first because it may cancel the edit.
    if (ValidarCnpjCpf() || !EmEdicao())
        return;
    // Asked for new employees alone, and just when the seller box holds "N". A yes sets the box
    // before the base form saves, so the answer is part of the same save.
    if (FCadastro->DtSet()->State() == dsInsert && FCadastro->Campo(S("CHK_VENDEDOR"))->AsString() == QLatin1String("N")
        && TPZ_Mensagem::Confirmacao(S("Este Funcionario é Vendedor ou Representante ?")))
        FCadastro->Campo(S("CHK_VENDEDOR"))->SetAsString(S("S"));
    TfCad_CadastroPadrao::Gravar();
}

void TfCad_Funcionario::FiltrarPorTexto(const QString &pTexto)
{
    FConsulta->FChaveConsulta = TCns_Cadastro::SepararChaves(pTexto);
}

// Searches by the typed keys, with status 1, and opens the record directly on an exact hit.
// Outside a multi-company setup the search is also limited to the configured company.
void TfCad_Funcionario::PesquisaSimples()
{
    const QString lTexto = Ed_Consulta->Text().trimmed();
    QStringList lChaves;
    if (!lTexto.isEmpty()) {
        // Empty pieces are dropped, so a stray separator does not count as a key in the single key
        // test below.
        for (const QString &k : TCns_Cadastro::SepararChaves(lTexto))
            if (!k.isEmpty())
                lChaves << k;
        FConsulta->FChaveConsulta = lChaves;
    }
    FConsulta->FStatus = 1;
    if (!(ConfiguracaoGeral() && ConfiguracaoGeral()->MultiEmpresa) && ConfiguracaoGeral())
        FConsulta->FEmpresa = ConfiguracaoGeral()->CfgDefault()->EmpresaId;
    FConsulta->Abrir();
    // With one key, the first row is compared with the whole typed text: typing 123 opens the
    // record when that row has ID 123 or this document. With no key or several keys the focus goes
    // to the grid, so the operator can choose.
    if (lChaves.size() == 1 && ConsultaTemRegistro()) {
        auto *d = FConsulta->DtSet();
        if (d->FieldByName(S("ID"))->AsString() == lTexto || d->FieldByName(S("CNPJ_CPF"))->AsString() == lTexto)
            MostrarPrincipal();
    } else if (ConsultaTemRegistro()) {
        TPZ_Interface::SetFocus(Grade);
    }
}

void TfCad_Funcionario::LimparPesquisa()
{
    for (const char *c : {"Ed_Razao", "Ed_Fantasia", "Ed_CnpjCpf", "Ed_Codigo"})
        if (auto *e = Controle<QLineEdit>(S(c)))
            e->clear();
    if (auto *c = Controle<QComboBox>(S("CmbBox_Status")))
        c->setCurrentIndex(1);
    // The base form clears its part of the search first, and the default company is filled in
    // afterwards so that it is not wiped again. Status returns to the same choice that
    // LigarEventos sets at the start.
    TfCad_CadastroPadrao::LimparPesquisa();
    EmpresaPadrao();
}

void TfCad_Funcionario::LimparEndereco()
{
    if (!ModoEdicao())
        return;
    // The address has to be in an editing state before its fields can be cleared, and a missing
    // address gets a new row here.
    EditarOuIncluir(FEndereco);
    // The keys to the municipality and the country are cleared along with the visible texts. Left
    // behind, they would still tie the blank address to the old place.
    for (const char *c : {"UF", "CEP", "LOGRADOURO", "NUMERO", "PAIS", "BAIRRO", "COMPLEMENTO", "TIPO", "CIDADE",
                          "FK_UF_MUNICIPIO_IBGE", "FK_PAISES"})
        FEndereco->Campo(S(c))->Clear();
    TPZ_Interface::SetFocus(Controle(S("DBEd_CEP")));
}

// Checks again what the button state promises, and the document as well, because the button
// depends on the person type alone. A person of type other than "J", or an empty document, ends in
// an exception before the query object is created.
void TfCad_Funcionario::AtualizarDados()
{
    if (FCadastro->Campo(S("FISICA_JURIDICA"))->AsString() != QLatin1String("J")
        || CadastroTextos::DocumentoVazio(FCadastro->Campo(S("CNPJ_CPF"))->AsString()))
        throw TExceptionValidacao(S("O Cadastro deve ser júridico e possuir CNPJ para Atualizar os dados!"));
    TOtr_ConsultaCNPJReceita lConsulta(FCadastro);
    lConsulta.Execute();
}
