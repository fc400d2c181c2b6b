/*
 * Lets the operator search for a party, view or edit it with its billing address, and pick one for
 * a caller. Two constant tables and Descricao() describe the layout to the base screen, which does
 * the searching, loading and saving; the constructor adds the address as a second data source,
 * binds the controls and attaches the events. The overrides add the rules of this screen around
 * the base steps, such as the required party type. Picking goes through FSelCadastroID: DoShow
 * clears it, Selecionar sets it and closes, and the caller reads it afterwards.
 */
#include "pessoas/forms/TfCad_Cadastro.h"
#include "pessoas/forms/TfCns_CEP.h"

#include "RzCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/forms/uT_TelaPessoas.h"
#include "pessoas/uT_CadastroTextos.h"
#include "uT_TipoComumException.h"

namespace {

using namespace ItensPessoas;

// Shared by the page row and by the Pagina of the controls on it, so the two cannot drift apart.
constexpr const char *kEndereco = "TabSht_Endereco";

// Each row describes one control. Nome is the handle the code below uses to find it, so a renamed
// row must be renamed there too. Rows without Fonte belong to the party itself; those with
// "FCad_EndFaturamento" use the source the constructor registers under that exact name. Pagina
// names the page or group that holds the control. The designated initialisers must keep the order
// in which TControleTela declares its fields, or the table will not compile.
constexpr TControleTela kControles[] = {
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
    {.Nome = "Ed_Codigo", .Caption = "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "grpBox_Cadastros",
     .Filtro = "ID"},
    {.Nome = "Ed_RazaoSocial", .Caption = "Razao Social", .Tamanho = 60, .Caixa = ecUpperCase,
     .Pagina = "grpBox_Cadastros", .Filtro = "RAZAO"},
    {.Nome = "Ed_NomeFantasia", .Caption = "Nome Fantasia", .Tamanho = 60, .Caixa = ecUpperCase,
     .Pagina = "grpBox_Cadastros", .Filtro = "FANTASIA"},
    {.Nome = "Ed_CPF_CNPJ", .Caption = "CPF/CNPJ", .Tamanho = 18, .Pagina = "grpBox_Cadastros", .Filtro = "CNPJ_CPF"},
    {.Nome = "Btn_Selecionar", .Caption = "F11 Selecionar Cadastro", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F11},
    // The main page.
    {.Nome = "DBTxt_Codigo", .Caption = "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBTxt_DataCadastro", .Caption = "Data", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 19, .MesmaLinha = true},
    {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
     .Itens = Pessoa},
    {.Nome = "DBEd_CnpjCpf", .Caption = "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18, .MesmaLinha = true},
    {.Nome = "DBEd_InscRG", .Caption = "IE / RG", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
     .MesmaLinha = true},
    {.Nome = "DBLbl_ContribuinteICMS", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 26},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Regime Tributário", .Campo = "REGIME_APURACAO_ICMS",
     .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Regime},
    {.Nome = "DBEd_RazaoSocial", .Caption = "Razão Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 100,
     .Caixa = ecUpperCase},
    {.Nome = "DBEd_Fantasia", .Caption = "Fantasia", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBEd_EMail", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100},
    {.Nome = "DBEd_Valor", .Caption = "Vlr Lim. Venda", .Campo = "LIMITE_VENDA_VALOR", .Tipo = TTipoControle::Moeda,
     .Tamanho = 14, .MesmaLinha = true},
    {.Nome = "DBChkBox_Cliente", .Caption = "Cliente", .Campo = "CHK_CLIENTE", .Tipo = TTipoControle::Check},
    {.Nome = "DBChkBox_Fornecedor", .Caption = "Fornecedor", .Campo = "CHK_FORNECEDOR", .Tipo = TTipoControle::Check,
     .MesmaLinha = true},
    {.Nome = "DBChkBox_Transportadora", .Caption = "Transportadora", .Campo = "CHK_TRANSPORTADORA",
     .Tipo = TTipoControle::Check, .MesmaLinha = true},
    {.Nome = "DBChkBox_Funcionario", .Caption = "Funcionário", .Campo = "CHK_FUNCIONARIO", .Tipo = TTipoControle::Check,
     .MesmaLinha = true},
    {.Nome = "DBMm_CadObservacoes", .Caption = "Observações", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
    {.Nome = "DBLbl_LkpEmpresa", .Caption = "Empresa", .Campo = "LKP_EMPRESA", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 30},
    {.Nome = "DBLbl_LkpUsuario", .Caption = "Usuario", .Campo = "LKP_USUARIO", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 20, .MesmaLinha = true},
    // The billing address.
    {.Nome = kEndereco, .Caption = "     Endereco Alt + E     ", .Tipo = TTipoControle::Pagina,
     .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_E},
    {.Nome = "DBEd_CEP", .Caption = "CEP", .Campo = "CEP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .Pesquisa = "CEP"},
    {.Nome = "DBEd_Tipo", .Caption = "Tipo", .Campo = "TIPO", .Tamanho = 20, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .MesmaLinha = true},
    {.Nome = "DBEd_Logradouro", .Caption = "Endereço", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco},
    {.Nome = "DBEd_Numero", .Caption = "Número", .Campo = "NUMERO", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco},
    {.Nome = "DBEd_Complemento", .Caption = "Complemento", .Campo = "COMPLEMENTO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .MesmaLinha = true},
    {.Nome = "DBEd_Bairro", .Caption = "Bairro", .Campo = "BAIRRO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco},
    {.Nome = "DBCmbBox_UF", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FCad_EndFaturamento",
     .Pagina = kEndereco, .MesmaLinha = true, .Itens = UFs},
    {.Nome = "DBBtnEd_Cidade", .Caption = "Cidade", .Campo = "LKP_MUNICIPIO_CODIGO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 7, .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .Pesquisa = "Municipios",
     .NomeTexto = "DBLbl_Cidade", .CampoTexto = "LKP_MUNICIPIO"},
    {.Nome = "DBBtnEd_Pais", .Caption = "País", .Campo = "LKP_PAIS_CODIGO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 5, .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .Pesquisa = "Paises", .NomeTexto = "DBLbl_Pais",
     .CampoTexto = "LKP_PAIS"},
    {.Nome = "DBEd_Fone", .Caption = "Fone", .Campo = "FONE", .Tamanho = 15, .Fonte = "FCad_EndFaturamento",
     .Pagina = kEndereco},
    {.Nome = "DBEd_FoneOutro", .Caption = "Fone Outro", .Campo = "FONE_OUTRO", .Tamanho = 15,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .MesmaLinha = true},
    {.Nome = "DBEd_Fax", .Caption = "Fax", .Campo = "FAX", .Tamanho = 15, .Fonte = "FCad_EndFaturamento",
     .Pagina = kEndereco, .MesmaLinha = true},
    {.Nome = "DBEd_Celular", .Caption = "Celular", .Campo = "CELULAR", .Tamanho = 15, .Fonte = "FCad_EndFaturamento",
     .Pagina = kEndereco},
    {.Nome = "DBEd_Contato", .Caption = "Contato", .Campo = "CONTATO", .Tamanho = 60, .Caixa = ecUpperCase,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .MesmaLinha = true},
    {.Nome = "DBEd_CONTATO_EMAIL", .Caption = "Contato E-Mail", .Campo = "CONTATO_EMAIL", .Tamanho = 100,
     .Caixa = ecLowerCase, .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco},
    {.Nome = "DBMm_EndObservacao", .Caption = "Observações", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo,
     .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco},
    {.Nome = "DBEd_Cidade", .Campo = "CIDADE", .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco,
     .SomenteLeitura = true, .Oculto = true},
    {.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FCad_EndFaturamento", .Pagina = kEndereco, .SomenteLeitura = true,
     .Oculto = true},
};

// Selecionar reads RAZAO_SOCIAL from the same search result for its question, so the query must go
// on returning it even if the column leaves the grid.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Razao Social", .Largura = 320},
    {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 240},
};

// Built on the first call and kept until the program ends, so the base may hold on to the
// reference. The two tables it points to are constants of static lifetime as well.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro - [ESC] para sair"),
        .NomeForm = QStringLiteral("fCad_Cadastro"),
        .ComExcluir = false,
        .PerguntaCancelar = QStringLiteral("Deseja realmente cancelar a inclusão ou as alterações nesse registro?"),
        .MostrarGravado = true,
        .Base = {.Novo = {.Caption = "F2 Novo"},
                 .Editar = {.Caption = "F3 Editar"},
                 .Gravar = {.Caption = "F10 Gravar"},
                 .Cancelar = {.Caption = "  Cancelar"},
                 .Consulta = {.Nome = "ED_Consulta", .Pagina = "GrpBoxDin_PesquisaSimples"},
                 .Pesquisar = {.Nome = "BtBtn_Pesquisa", .Pagina = "grpBox_Cadastros", .Ordem = 9},
                 .LimparPesquisa = {.Caption = "Limpar Pesquisa [F4]", .Pagina = "grpBox_Cadastros", .Ordem = 9},
                 .PaginaConsulta = {.Caption = "     Consulta     "},
                 .PaginaPrincipal = {.Caption = "     Principal     "}},
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

// The base is constructed first, so FCadastro already exists when it becomes the owner of the
// address. PorTexto is null because FiltrarPorTexto below handles free text in this class.
TfCad_Cadastro::TfCad_Cadastro(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Cadastro::FID, .PorTexto = nullptr}),
      FCad_EndFaturamento(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro))
{
    FCadastro->SetServeTela(true);
    // The source and its CEP search are declared before Vincular, which then finds them when it
    // meets rows that name them.
    AdicionarFonte(QStringLiteral("FCad_EndFaturamento"), FCad_EndFaturamento);
    TCns_CepLogradouro::DeclararEm(FCad_EndFaturamento);
    Vincular();
    // The qualified name runs the base version of Pesquisar directly, without virtual dispatch.
    Botao(QStringLiteral("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { TfCad_CadastroPadrao::Pesquisar(); };
    Botao(QStringLiteral("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    Botao(QStringLiteral("Btn_Selecionar"))->OnClick = [this](QObject *) { Selecionar(); };
    // The check waits until the operator leaves the field, when the document is complete, and does
    // not run at each key.
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_CnpjCpf")))
        e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_CEP")))
        e->OnExit = [this](QObject *) {
            // Leaving the CEP while merely viewing must not touch the address, and without an
            // address record there is nothing to fill.
            if (ModoEdicao() && !FCad_EndFaturamento->DtSet()->IsEmpty())
                FCad_EndFaturamento->ColocaCep();
        };
    // Entering the trade name or the e-mail copies the legal name into an empty FANTASIA: with
    // RAZAO_SOCIAL "LOJA X" it becomes "LOJA X" too. The e-mail is included for an operator who
    // jumps over the trade name with the mouse. A name already there is kept.
    for (const char *c : {"DBEd_Fantasia", "DBEd_EMail"})
        if (auto *e = Controle<TCustomLineEdit>(QString::fromLatin1(c)))
            e->OnEnter = [this](QObject *) {
                if (ModoEdicao() && FCadastro->Campo(QStringLiteral("FANTASIA"))->IsNull())
                    FCadastro->Campo(QStringLiteral("FANTASIA"))
                        ->SetAsString(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString());
            };
}

// Clears the previous choice before the screen appears, so that a form shown twice does not report
// the first pick when the second visit ends without one.
void TfCad_Cadastro::DoShow()
{
    FSelCadastroID = 0;
    TfCad_CadastroPadrao::DoShow();
}

// Runs after the base has switched modes. Entering edit makes sure there is an address record to
// type into, since a new or older party may have none. Leaving edit returns the focus to the
// search.
void TfCad_Cadastro::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    if (pEdicao && FCad_EndFaturamento->DtSet()->IsEmpty())
        FCad_EndFaturamento->Incluir();
    // Kept in step with Selecionar, which refuses to pick during an edit.
    if (auto *b = Botao(QStringLiteral("Btn_Selecionar")))
        b->setEnabled(!pEdicao);
    if (!pEdicao)
        TelaPessoas::FocarPesquisa(this, "Ed_RazaoSocial");
}

// The text is handed on whole; the label Lbl_Dica tells the operator to separate the keywords with
// commas.
void TfCad_Cadastro::FiltrarPorTexto(const QString &pTexto)
{
    TelaPessoas::FiltrarPorChaves(FConsulta, pTexto);
}

// Nothing found: the box is emptied for another try.
void TfCad_Cadastro::PesquisaAvancada()
{
    // The base has to search first, because ConsultaTemRegistro looks at its result. When
    // something was found the criteria stay in their fields.
    TfCad_CadastroPadrao::PesquisaAvancada();
    if (ConsultaTemRegistro())
        return;
    // These are the four rows of kControles that have a Filtro. A new search field has to be added
    // here as well, or its text would go on narrowing the next try.
    for (const char *c : {"Ed_Codigo", "Ed_RazaoSocial", "Ed_NomeFantasia", "Ed_CPF_CNPJ"})
        if (auto *e = Controle<QLineEdit>(QString::fromLatin1(c)))
            e->clear();
    TPZ_Interface::SetFocus(Controle(QStringLiteral("Ed_RazaoSocial")));
}

// Refuses a party that has none of the five type flags at 'S'. The check comes before the base
// saves, so a refused record is not posted and stays open for correction. CHK_EMPRESA has no
// checkbox on this screen but is counted, so a party that is only a company can still be edited
// and saved here.
void TfCad_Cadastro::Gravar()
{
    bool lAlgum = false;
    for (const char *c : {"CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_FUNCIONARIO", "CHK_EMPRESA"})
        lAlgum = lAlgum || FCadastro->Campo(QString::fromLatin1(c))->AsString() == QLatin1String("S");
    if (!lAlgum)
        throw TExceptionValidacao(QStringLiteral("Selecione o Tipo de Cadastro!"));
    TfCad_CadastroPadrao::Gravar();
}

// When the typed document already belongs to a party, the current entry is given up and that party
// is loaded in its place: open for editing if the operator says yes, for viewing if not. An empty
// document or one not found leaves the entry alone.
void TfCad_Cadastro::ValidarCnpjCpf()
{
    if (!ModoEdicao())
        return;
    const QString lTexto = FCadastro->Campo(QStringLiteral("CNPJ_CPF"))->AsString();
    if (CadastroTextos::DocumentoVazio(lTexto))
        return;
    const qint32 lOutro = FCadastro->EncontraCNPJ_CPF(lTexto);
    if (lOutro == 0)
        return;
    const bool lAlterar =
        TPZ_Mensagem::Confirmacao(QStringLiteral("Esse CNPJ já está cadastrado, deseja alterar seus dados?"));
    // What was typed is dropped on both answers, and before CarregarRegistro, so that the other
    // party does not load over a record still in edit.
    FCadastro->Cancelar();
    if (lAlterar) {
        CarregarRegistro(lOutro);
        FCadastro->Editar();
        // The base version is named on purpose of scope: this class's HabilitaForm, with its new
        // address record and button change, does not run here.
        TfCad_CadastroPadrao::HabilitaForm(true);
    } else {
        // HabilitaForm(false) ends by sending the focus to the search, so MostrarPrincipal comes
        // after it to bring the main page forward for the loaded party.
        HabilitaForm(false);
        MostrarPrincipal();
        CarregarRegistro(lOutro);
    }
}

// The party comes from the page in view: the loaded record on the main page, otherwise the current
// row of the search. With nothing there lId stays 0, which is also how SelCadastroID reports no
// choice, so 0 is refused here. Answering no leaves the screen open and the choice unset.
void TfCad_Cadastro::Selecionar()
{
    if (ModoEdicao())
        throw TExceptionValidacao(QStringLiteral("Cancele ou Grava antes de selecionar um Cadastro"));
    qint32 lId = 0;
    QString lNome;
    if (PrincipalVisivel()) {
        if (!FCadastro->DtSet()->IsEmpty()) {
            lId = FCadastro->Campo(QStringLiteral("ID"))->AsInteger();
            lNome = FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString();
        }
    } else if (ConsultaTemRegistro()) {
        lId = IdDaConsulta();
        lNome = FConsulta->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString();
    }
    if (lId == 0)
        throw TExceptionValidacao(QStringLiteral("Não existe Cadastro para ser selecionado !"));
    // The name is filled in last, so a percent sign followed by a digit inside it is not taken for
    // a placeholder.
    if (!TPZ_Mensagem::Confirmacao(QStringLiteral("Deseja Selecionar o Cadastro :\nID - %1\nNome - %2").arg(lId).arg(lNome)))
        return;
    // Set before Close, because the caller reads it as soon as the modal call returns.
    FSelCadastroID = lId;
    Close();
}
