/*
 * Builds the customer registration screen from a constexpr table of controls and drives its
 * search, editing, address copying and purchase history. The constructor creates the detail
 * datasets and the two history lists, registers them under the names the table uses, binds the
 * controls and then attaches handlers by control name. HabilitaForm is the switch between browsing
 * and editing: it sets which pages and fields can be used, and the copy and duplicate-document
 * paths go through it. The history lists take their customer from the current row of the search,
 * not from the record being edited, so they are closed on a page change and their tabs are
 * disabled during editing.
 */
#include "pessoas/forms/TfCad_Cliente.h"
#include "Auxiliares.h"
#include "pessoas/forms/TfCns_CEP.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TDtSetTemp.h"
#include "TBaseDadosPadrao.h"
#include "DBGrids.h"
#include "TAbsDataBase.h"
#include "TPZ_Geral.h"
#include "pessoas/forms/uT_PesquisasPessoas.h"
#include "consulta/TTextosChave.h"
#include "pessoas/uTSel_CompraPedidoCliente.h"
#include "RzCtrls.h"
#include "TControl.h"
#include "TGroupBoxDinamico.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "bPZ_Mensagem.h"
#include "login/bPZ_ControleUsuario.h"
#include "pessoas/forms/TfCad_ClienteSemValidacao.h"
#include "pessoas/forms/uT_ItensPessoas.h"
#include "pessoas/forms/uT_PerguntaEndereco.h"
#include "pessoas/forms/uT_TelaPessoas.h"
#include "uT_ModulosSistema.h"
#include "pessoas/uT_CadastroTextos.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"

namespace {

using namespace ItensPessoas;

// The page names are constants because each one is both the Nome of a page row and the Pagina of
// its children. A mismatch between the two would leave the children pointing at a page that is not
// there.
constexpr const char *kEndereco = "TabSht_EndFaturamento";
constexpr const char *kEntrega = "TabSht_EndEntrega";
constexpr const char *kOutras = "TabSht_Outras";

// The delivery grid lists addresses by description alone; the remaining fields of the current
// address are edited in the controls beside it.
constexpr TColunaTela kColunasEntrega[] = {{.Campo = "DESCRICAO", .Titulo = "Descricao", .Largura = 300}};

// These two names are also looked up in HabilitaForm, which disables both tabs during editing.
constexpr const char *kHistorico = "TabSht_Historico";
constexpr const char *kVendidos = "TabSht_ProdutosVendidos";

// Columns of the customer's orders. Each Campo has to match a field of FCns_Pedido, the list
// registered as "Pedidos".
constexpr TColunaTela kColunasPedidos[] = {
    {.Campo = "NRO_PEDIDO", .Titulo = "No Pedido", .Largura = 80},
    {.Campo = "LKP_EMP_FANTASIA", .Titulo = "Empresa", .Largura = 160},
    {.Campo = "DATA_EMISSAO", .Titulo = "Data Emissao", .Largura = 90},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Data Entrada/Saida", .Largura = 120},
    {.Campo = "TOTAL_PEDIDO", .Titulo = "Valor Total", .Largura = 90},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 50},
    {.Campo = "LKP_FATURA_PRAZO", .Titulo = "Prazo de Pagto", .Largura = 120},
    {.Campo = "FRETE_POR_CONTA", .Titulo = "Frete", .Largura = 50},
    {.Campo = "PAGAMENTO", .Titulo = "Forma de Pg.", .Largura = 140},
};

// Columns of the items sold, one row per order item, so the order number, status and date repeat
// for orders with several products. They bind to FCns_ItemPedido, registered as "Itens".
constexpr TColunaTela kColunasItens[] = {
    {.Campo = "NRO_PEDIDO", .Titulo = "Nro Pedido", .Largura = 80},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 50},
    {.Campo = "DATA_EMISSAO", .Titulo = "Data Emissao", .Largura = 90},
    {.Campo = "FK_PRODUTO", .Titulo = "Codigo", .Largura = 70},
    {.Campo = "REFERENCIA", .Titulo = "Referencia", .Largura = 100},
    {.Campo = "DESCRICAO", .Titulo = "Produto", .Largura = 240},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 80},
    {.Campo = "VALOR_UNITARIO", .Titulo = "Valor Unitario", .Largura = 100},
};

// The order grid paints ticked orders in the first swatch's colour; a click on a caption ticks or clears them all.
TItensTela LegendaSelecao(TBaseSistema *)
{
    // The order of the entries is a contract with LigarHistorico: its paint callback returns 0 for
    // a ticked order and 1 for an unticked one, and its caption handlers are attached by the same
    // two indexes.
    return {{QStringLiteral("#C0DCC0"), QStringLiteral("Selecionado")},
            {QStringLiteral("#FFFFFF"), QStringLiteral("Nao Selecionado")}};
}

// Position minus one is the order status filtered; "Todos" filters none.
TItensTela StatusPedidoVendido(TBaseSistema *)
{
    // The order of the texts carries the value: "Digitação" at position 1 filters status 0 and
    // "Faturado" at position 5 filters status 4. Inserting or sorting entries would silently
    // change what FiltrarItens asks for.
    return ItensDeTextos({QStringLiteral("Todos"), QStringLiteral("Digitação"), QStringLiteral("Aberto"),
                          QStringLiteral("Baixado"), QStringLiteral("Cancelado"), QStringLiteral("Faturado")});
}

// The whole screen as data, joined from literal rows and the shared rows for CEP, address and
// contact. Pagina refers to the Nome of a container, and Fonte to a name registered in the
// constructor, with rows that give no Fonte left to the main record. The arrays are split where
// shared rows have to fall between the literal ones, so the position of a row matters. Handlers
// find controls by Nome, so renaming a row means changing the matching string in the methods
// below.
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
        {.Nome = "Ed_Codigo", .Caption = "Codigo", .Tipo = TTipoControle::Numero, .Tamanho = 9, .Pagina = "grpBox_Cadastros",
         .Filtro = "ID"},
        {.Nome = "Ed_Razao", .Caption = "Razao Social", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "RAZAO"},
        {.Nome = "CmbBox_RazaoTipo", .Tipo = TTipoControle::Combo, .Pagina = "grpBox_Cadastros", .MesmaLinha = true,
         .Itens = TiposRazao, .Filtro = "RAZAO_TIPO"},
        {.Nome = "Ed_Fantasia", .Caption = "Fantasia", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "FANTASIA"},
        {.Nome = "Ed_CnpjCpf", .Caption = "CNPJ / CPF", .Tamanho = 18, .Pagina = "grpBox_Cadastros", .Filtro = "CNPJ_CPF"},
        {.Nome = "Ed_Cidade", .Caption = "Cidade", .Tamanho = 40, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "CIDADE"},
        {.Nome = "CmbBox_UF", .Caption = "UF", .Tipo = TTipoControle::Combo, .Pagina = "grpBox_Cadastros",
         .MesmaLinha = true, .Itens = UFs, .Filtro = "UF"},
        {.Nome = "Ed_Logradouro", .Caption = "Endereço", .Tamanho = 60, .Caixa = ecUpperCase, .Pagina = "grpBox_Cadastros",
         .Filtro = "LOGRADOURO"},
        // The main page.
        {.Nome = "DBLbl_ID", .Caption = "Codigo", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
        {.Nome = "DBLbl_Data", .Caption = "Data", .Campo = "DATA_CADASTRO", .Tipo = TTipoControle::Rotulo, .Tamanho = 19,
         .MesmaLinha = true},
        {.Nome = "DBCmbBox_FisicaJuridica", .Caption = "Tipo", .Campo = "FISICA_JURIDICA", .Tipo = TTipoControle::Combo,
         .Itens = Pessoa},
        {.Nome = "DBEd_CnpjCpf", .Caption = "CNPJ / CPF", .Campo = "CNPJ_CPF", .Tamanho = 18, .MesmaLinha = true},
        {.Nome = "DBEd_InscRG", .Caption = "IE / RG", .Campo = "INSCRICAO_RG", .Tamanho = 20, .Caixa = ecUpperCase,
         .MesmaLinha = true},
        {.Nome = "DBEd_Razao", .Caption = "Razao Social", .Campo = "RAZAO_SOCIAL", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Nome", .Caption = "Nome", .Campo = "FANTASIA", .Tamanho = 100, .Caixa = ecUpperCase},
        {.Nome = "DBEd_Email", .Caption = "E-mail", .Campo = "E_MAIL", .Tamanho = 100},
        {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Itens = Status},
        {.Nome = "DBCmbBox_ContribuinteICMS", .Caption = "Contribuinte ICMS", .Campo = "CONTRIBUINTE_ICMS",
         .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Contribuinte},
        {.Nome = "DBCmbBox_RegimeApuracao", .Caption = "Reg. Tributário", .Campo = "REGIME_APURACAO_ICMS",
         .Tipo = TTipoControle::Combo, .MesmaLinha = true, .Itens = Regime},
        {.Nome = "DBMm_Observacao", .Caption = "Observacoes", .Campo = "OBSERVACAO", .Tipo = TTipoControle::Memo},
        {.Nome = "DBLbl_IDEmp", .Caption = "Cód. Emp", .Campo = "FK_EMPRESA", .Tipo = TTipoControle::Rotulo, .Tamanho = 6},
        {.Nome = "DBLbl_LkPEmpresa", .Caption = "Empresa", .Campo = "LKP_EMPRESA", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 30, .MesmaLinha = true},
        {.Nome = "DBLbl_LkpUsuario", .Caption = "Usuario", .Campo = "LKP_USUARIO", .Tipo = TTipoControle::Rotulo,
         .Tamanho = 20, .MesmaLinha = true},
        {.Nome = "Btn_Validacao", .Caption = "Inserir dados sem validacao", .Tipo = TTipoControle::Botao,
         .Pagina = "TabSht_Principal", .Tecla = Qt::Key_F12},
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
        {.Nome = "DBEd_Cidade", .Campo = "CIDADE", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        {.Nome = "DBEd_Pais", .Campo = "PAIS", .Fonte = "FEndereco", .Pagina = kEndereco, .SomenteLeitura = true,
         .Oculto = true},
        {.Nome = "Btn_CopiaEnderecoFat", .Caption = "Copiar endereco para...", .Tipo = TTipoControle::Botao,
         .Pagina = kEndereco},
        // Delivery addresses: the grid adds (Insert) and removes (Ctrl+Del) them; the fields edit the current one.
        {.Nome = kEntrega, .Caption = "End. Entrega (Alt+E)", .Tipo = TTipoControle::Pagina, .Pagina = "TabSht_Principal",
         .Tecla = Qt::ALT | Qt::Key_E},
        {.Nome = "DBGrid_Entrega", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "FEntrega", .Pagina = kEntrega,
         .Colunas = kColunasEntrega},
        {.Nome = "DBEd_Descricao", .Caption = "Descricao", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_CEP_ENT", .Caption = "CEP", .Campo = "CEP", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
         .Fonte = "FEntrega", .Pagina = kEntrega, .Pesquisa = "CEP"},
        {.Nome = "DBEd_LOGRADOURO_ENT", .Caption = "Endereco", .Campo = "LOGRADOURO", .Tamanho = 100, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_NUMERICO_ENT", .Caption = "Numero", .Campo = "NUMERO", .Tipo = TTipoControle::Numero, .Tamanho = 9,
         .Fonte = "FEntrega", .Pagina = kEntrega},
        {.Nome = "DBEd_BAIRRO_ENT", .Caption = "Bairro", .Campo = "BAIRRO", .Tamanho = 60, .Caixa = ecUpperCase,
         .Fonte = "FEntrega", .Pagina = kEntrega, .MesmaLinha = true},
        {.Nome = "DBCmbBox_UF_ENT", .Caption = "UF", .Campo = "UF", .Tipo = TTipoControle::Combo, .Fonte = "FEntrega",
         .Pagina = kEntrega, .Itens = UFs},
        {.Nome = "DBBtnEd_Cidade_ENT", .Caption = "Cidade", .Campo = "LKP_MUNICIPIO_CODIGO", .Tipo = TTipoControle::BotaoEdit,
         .Tamanho = 7, .Fonte = "FEntrega", .Pagina = kEntrega, .MesmaLinha = true, .Pesquisa = "Municipios",
         .NomeTexto = "DBLbl_Cidade_ENT", .CampoTexto = "LKP_MUNICIPIO"},
        {.Nome = "Btn_CopiaEnderecoEnt", .Caption = "Copiar endereco para...", .Tipo = TTipoControle::Botao,
         .Pagina = kEntrega},
        // Other information.
        {.Nome = kOutras, .Caption = "Outras Informações [Alt+O]", .Tipo = TTipoControle::Pagina,
         .Pagina = "TabSht_Principal", .Tecla = Qt::ALT | Qt::Key_O},
        {.Nome = "DBEd_InscMunicipal", .Caption = "Ins. Municipal", .Campo = "INSCRICAO_MUNICIPAL", .Tamanho = 20,
         .Pagina = kOutras},
        {.Nome = "DBEd_Suframa", .Caption = "Suframa", .Campo = "INSCRICAO_SUFRAMA", .Tamanho = 9, .Pagina = kOutras},
        {.Nome = "DBEd_DocEstrangeiro", .Caption = "Doc Estrangeiro", .Campo = "DOCUMENTO_ESTRANGEIRO", .Tamanho = 20,
         .Pagina = kOutras},
        {.Nome = "DbCmbBox_ProdutorRural", .Caption = "Produtor Rural", .Campo = "CHK_PRODUTOR_RURAL",
         .Tipo = TTipoControle::Combo, .Pagina = kOutras, .Itens = SimNao},
    }),
    std::to_array<TControleTela>({
        // What the customer bought: pages of their own, left alone by edit mode and shut while editing.
        {.Nome = kHistorico, .Caption = "Historico de Vendas", .Tipo = TTipoControle::Pagina,
         .Tecla = Qt::ALT | Qt::Key_H, .SomenteLeitura = true},
        // The customer current in the search, written when the page is shown.
        {.Nome = "DBLbl_ID3", .Tipo = TTipoControle::Rotulo, .Pagina = kHistorico},
        {.Nome = "DBLbl_RazaoSocial2", .Tipo = TTipoControle::Rotulo, .Pagina = kHistorico, .MesmaLinha = true},
        {.Nome = "MkEd_DtIni", .Caption = "Pedidos de:", .Tipo = TTipoControle::Data, .Tamanho = 10,
         .Pagina = kHistorico},
        {.Nome = "MkEd_DtFim", .Caption = "ate :", .Tipo = TTipoControle::Data, .Tamanho = 10, .Pagina = kHistorico,
         .MesmaLinha = true},
        {.Nome = "Btn_Filtrar", .Caption = "Filtrar", .Tipo = TTipoControle::Botao, .Pagina = kHistorico,
         .MesmaLinha = true},
        {.Nome = "Btn_Imprimir", .Caption = "Imprimir", .Tipo = TTipoControle::Botao, .Pagina = kHistorico,
         .MesmaLinha = true},
        {.Nome = "DBGr_Pedidos", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Pedidos", .Pagina = kHistorico,
         .Colunas = kColunasPedidos, .SomenteLeitura = true},
        {.Nome = "Pan_Legenda", .Tipo = TTipoControle::Legenda, .Pagina = kHistorico, .Itens = LegendaSelecao},
        {.Nome = kVendidos, .Caption = "Produtos Vendidos", .Tipo = TTipoControle::Pagina,
         .Tecla = Qt::ALT | Qt::Key_V, .SomenteLeitura = true},
        // The customer current in the search, written when the page is shown.
        {.Nome = "DBLbl_ID4", .Tipo = TTipoControle::Rotulo, .Pagina = kVendidos},
        {.Nome = "DBLbl_RazaoSocial3", .Tipo = TTipoControle::Rotulo, .Pagina = kVendidos, .MesmaLinha = true},
        {.Nome = "BtnEd_Produto", .Caption = "Produto:", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
         .Pagina = kVendidos, .Pesquisa = "Produto", .NomeTexto = "Lbl_Produto"},
        {.Nome = "CmbBox_StatusProdVendido", .Caption = "Status do Pedido:", .Tipo = TTipoControle::Combo,
         .Pagina = kVendidos, .Itens = StatusPedidoVendido},
        {.Nome = "MkEd_DtIni2", .Caption = "Período:", .Tipo = TTipoControle::Data, .Tamanho = 10, .Pagina = kVendidos},
        {.Nome = "MkEd_DtFim2", .Caption = "ate :", .Tipo = TTipoControle::Data, .Tamanho = 10, .Pagina = kVendidos,
         .MesmaLinha = true},
        {.Nome = "Btn_Filtrar2", .Caption = "Filtrar", .Tipo = TTipoControle::Botao, .Pagina = kVendidos,
         .MesmaLinha = true},
        {.Nome = "DBGr_ItemPedido", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Itens", .Pagina = kVendidos,
         .Colunas = kColunasItens, .SomenteLeitura = true},
    }));

// Columns of the customer search result. RAZAO_SOCIAL and the record id of its current row also
// feed the captions of the two history pages.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Codigo", .Largura = 70},        {.Campo = "RAZAO_SOCIAL", .Titulo = "Razao Social", .Largura = 280},
    {.Campo = "FANTASIA", .Titulo = "Fantasia", .Largura = 200}, {.Campo = "FONE", .Titulo = "Fone", .Largura = 110},
    {.Campo = "CELULAR", .Titulo = "Celular", .Largura = 110},   {.Campo = "CIDADE", .Titulo = "Cidade", .Largura = 160},
    {.Campo = "CNPJ_CPF", .Titulo = "CPF/CNPJ", .Largura = 140}, {.Campo = "UF", .Titulo = "UF", .Largura = 40},
};

// Returns a reference to a function-local static, built on the first call and kept until the
// program ends, so the form can hold on to it for as long as it lives. Every instance of the form
// shares the one description.
const TDescricaoTela &Descricao()
{
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Cadastro de Cliente"),
        .NomeForm = QStringLiteral("fCad_Cliente"),
        .PerguntaCancelar = QStringLiteral("Deseja cancelar a inclusão ou a edição do Cliente?"),
        .PerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado ? "),
        .MensagemEmEdicao = QStringLiteral(
            "Não é possivel abrir este cliente,\rpois já existe um cadastro de cliente sendo incluido ou editado"),
        .MostrarGravado = true,
        .Base = kBaseCadastro,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

}  // namespace

// The order of the steps in the body matters: sources and lookups are declared first, Vincular
// then binds the controls to them, and only after that are handlers attached to controls found by
// name. PorTexto is null because the search by text is done in FiltrarPorTexto.
TfCad_Cliente::TfCad_Cliente(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(), {.PorId = &TCns_Cliente::FID, .PorTexto = nullptr}),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCadastro)),
      FEntrega(TBase::Create<TCad_CadastroEnderecoEntrega>(FCadastro)),
      FFiscal(TBase::Create<TCad_CadastroFiscal>(FCadastro)),
      FCns_Pedido(TBase::Create<TSel_CompraPedidoCliente>(this)),
      FCns_ItemPedido(TBase::Create<TSel_ItemCompraPedido>(this))
{
    FCadastro->SetServeTela(true);
    // The names given here are the ones the control table uses in Fonte; a control naming a source
    // that was not registered would have nothing to bind to.
    AdicionarFonte(QStringLiteral("FEndereco"), FEndereco);
    AdicionarFonte(QStringLiteral("FEntrega"), FEntrega);
    // Both address datasets get the CEP lookup, since the billing and the delivery page each have
    // a CEP field of their own.
    TCns_CepLogradouro::DeclararEm(FEndereco);
    TCns_CepLogradouro::DeclararEm(FEntrega);
    // The product typed shows its description; one that does not exist empties both.
    FCadastro->Pesquisas().Declarar(QStringLiteral("Produto"), [] { return PesquisasPessoas::Produto(); },
                                    TextosChave::Produto);
    // The history lists' columns, for the grids to bind to before any filter.
    FCns_Pedido->CriarColunas();
    FCns_ItemPedido->CriarColunas();
    // The history lists are handed to the screen builder as data sources, not through
    // AdicionarFonte: they are query results shown in read-only grids and not details of the
    // customer record.
    FConstrutor.Fonte(QStringLiteral("Pedidos"), FCns_Pedido->DataSource());
    FConstrutor.Fonte(QStringLiteral("Itens"), FCns_ItemPedido->DataSource());
    // Everything the controls refer to has to be registered above this call, and everything that
    // looks up a control has to come below it.
    Vincular();
    // The index counts from zero, so this picks the third entry of TiposRazao; reordering that
    // list would change the default kind of search.
    if (auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_RazaoTipo")))
        c->setCurrentIndex(2);  // "Começando por:"
    LigarEventos();
    LigarHistorico();
}

TfCad_Cliente::~TfCad_Cliente()
{
    // The pages go before the lists and captions their handlers touch.
    QObject::disconnect(PgCtrl_Cadastro, nullptr, this, nullptr);
    // Clearing the focus here delivers the focus-out event while the form's members still exist.
    // Left until the child widgets are destroyed, an exit handler such as the CNPJ/CPF check could
    // run against a form already partly torn down.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
}

// Gives access to a single print hook shared by all instances of the form; callers assign to the
// returned reference to install it. It receives the ids of the ticked orders. Install it before a
// form is constructed, because the visibility of the print button is decided once, in
// LigarHistorico.
std::function<void(const QList<qint32> &)> &TfCad_Cliente::ImprimirPedidos()
{
    static std::function<void(const QList<qint32> &)> f;
    return f;
}

namespace {

// Both edits of a period hold a date: the period; else none (a half-typed one keeps nothing).
bool Periodo(TfCad_Cliente *t, const char *pIni, const char *pFim, TDateTime &pDataIni, TDateTime &pDataFim)
{
    // Parsing goes into locals so that the caller's dates are written together or not at all: a
    // valid start with an invalid end leaves both outputs as they were.
    TDateTime lIni = 0, lFim = 0;
    const QString a = TextoDe(t->Controle(QLatin1String(pIni))).trimmed();
    const QString b = TextoDe(t->Controle(QLatin1String(pFim))).trimmed();
    // Texts of four characters or fewer are refused before parsing. A blank mask such as "  /  /
    // " would trim to "/  /", exactly four characters, and count as no date.
    if (a.size() <= 4 || b.size() <= 4 || !TryStrToDate(a, lIni) || !TryStrToDate(b, lFim))
        return false;
    pDataIni = lIni;
    pDataFim = lFim;
    return true;
}

}  // namespace

// Wires the two history pages: filter buttons, printing, ticking of orders and the reset on page
// change. It runs after Vincular because it uses the buttons, grid and labels without testing
// whether they were found.
void TfCad_Cliente::LigarHistorico()
{
    Botao(QStringLiteral("Btn_Filtrar"))->OnClick = [this](QObject *) { FiltrarPedidos(); };
    Botao(QStringLiteral("Btn_Filtrar2"))->OnClick = [this](QObject *) { FiltrarItens(); };
    TButton *lImprimir = Botao(QStringLiteral("Btn_Imprimir"));
    lImprimir->OnClick = [this](QObject *) { ImprimirSelecionados(); };
    // Without a print hook the button is hidden, since a click would have nothing to hand the
    // orders to.
    lImprimir->setVisible(bool(ImprimirPedidos()));
    // A click on an order ticks or unticks it; on a legend caption, ticks or clears them all.
    auto *lPedidos = Controle<TDBGrid>(QStringLiteral("DBGr_Pedidos"));
    QObject::connect(lPedidos, &QAbstractItemView::clicked, this, [this] {
        if (!FCns_Pedido->DtSet()->IsEmpty())
            FCns_Pedido->MarcaDesmarca();
    });
    // The callback returns the index of the legend entry whose colour paints the row. It reads the
    // tick by row number, so painting does not depend on which order is current.
    FConstrutor.PintarPelaLegenda(lPedidos, QStringLiteral("Pan_Legenda"), [this](int pLinha) {
        const TField *f = FCns_Pedido->DtSet()->FindField(QLatin1String(TBaseSelecao::CampoSelecionado));
        // A missing selection field or a negative row counts as unticked, so the row gets the
        // second colour instead of a failed lookup.
        const bool lMarcado = f && pLinha >= 0 && FCns_Pedido->DtSet()->ValueAt(pLinha, f->Index()).AsBoolean();
        return lMarcado ? 0 : 1;
    }, false);
    // The legend's captions are found by position: "Pan_Legenda_Lbl0" is the "Selecionado" entry
    // and ticks every order, "Pan_Legenda_Lbl1" is "Nao Selecionado" and clears them.
    for (auto [lIndice, lNome, lMarcar] : {std::tuple{0, "Lbl_Selecionado", true}, std::tuple{1, "Lbl_NaoSelecionado", false}})
        if (auto *l = findChild<TLabel *>(QStringLiteral("Pan_Legenda_Lbl") + QString::number(lIndice))) {
            l->SetName(QLatin1String(lNome));
            l->OnClick = [this, lMarcar](QObject *) { FCns_Pedido->MarcaDesmarcaTodos(lMarcar); };
        }
    // Every page change shuts both lists: a list is always filtered again on its page.
    QObject::connect(PgCtrl_Cadastro, &QTabWidget::currentChanged, this, [this] {
        // Closing both lists keeps orders of a previously chosen customer from staying on screen
        // after another one is selected in the search.
        FCns_Pedido->Fechar();
        FCns_ItemPedido->Fechar();
        // With no current row in the search, the id and name stay empty strings and the captions
        // are blanked instead of keeping the last customer.
        const bool lTem = ConsultaTemRegistro();
        const QString lId = lTem ? QString::number(IdDaConsulta()) : QString();
        const QString lRazao =
            lTem ? FConsulta->DtSet()->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString() : QString();
        // The captions of both pages are written on each change, whichever page is being shown, so
        // the handler needs no test of the new index.
        for (auto [lNomeId, lNomeRazao] : {std::pair{"DBLbl_ID3", "DBLbl_RazaoSocial2"}, std::pair{"DBLbl_ID4", "DBLbl_RazaoSocial3"}}) {
            Controle<QLabel>(QLatin1String(lNomeId))->setText(lId);
            Controle<QLabel>(QLatin1String(lNomeRazao))->setText(lRazao);
        }
    });
}

// Runs the order list for the customer current in the search. With no customer there, the query is
// skipped and the focus still goes to the start date.
void TfCad_Cliente::FiltrarPedidos()
{
    if (ConsultaTemRegistro()) {
        const qint32 lCliente = IdDaConsulta();
        // The list is closed before its parameters change, and Abrir below runs the query again
        // with the new ones.
        FCns_Pedido->Fechar();
        FCns_Pedido->TipoPedidoTipo = 0;
        FCns_Pedido->CadastroId = lCliente;
        Periodo(this, "MkEd_DtIni", "MkEd_DtFim", FCns_Pedido->DataIni, FCns_Pedido->DataFim);
        // Newest orders first. The text is a raw SQL clause, so the alias Ped has to be the one
        // the list's query gives the orders table.
        FCns_Pedido->Order = QStringLiteral("order By Ped.DATA_EMISSAO desc");
        FCns_Pedido->Abrir();
    }
    TPZ_Interface::SetFocus(Controle(QStringLiteral("MkEd_DtIni")));
}

// Collects the ids of the ticked orders by narrowing the list itself to them, walks the result and
// passes the ids to the print hook. The narrowing is undone on every way out, including the
// exception for an empty selection.
void TfCad_Cliente::ImprimirSelecionados()
{
    TDtSetTemp *d = FCns_Pedido->DtSet();
    // The grid is detached first, so that neither the temporary filter nor the walk through the
    // rows shows on screen.
    d->DisableControls();
    // Whatever happens, the grid shows every order again.
    struct TVolta {
        TSel_CompraPedidoCliente *S;
        ~TVolta()
        {
            // The filter is lifted before the controls are enabled again, so the grid refreshes
            // once, with the full list.
            S->Filtrar(BsSelFltr_NaoFiltrar);
            S->DtSet()->EnableControls();
        }
    } lVolta{FCns_Pedido};
    // The guard above already exists at this point, so an exception from the filter, the loop or
    // the print hook still restores the list.
    FCns_Pedido->Filtrar(BsSelFltr_Selecionados);
    // Tested after filtering: a list full of orders with none ticked is empty here and ends in the
    // message.
    if (d->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum Registro Selecionado!"));
    QList<qint32> lPedidos;
    for (d->First(); !d->Eof(); d->Next())
        lPedidos << d->FieldByName(QStringLiteral("ID"))->AsInteger();
    // The hook runs while the filter is still on and the grid still detached; the list is restored
    // only after it returns.
    if (ImprimirPedidos())
        ImprimirPedidos()(lPedidos);
}

// Same pattern as FiltrarPedidos for the items sold, with product and order status as further
// criteria. All parameters are set again on each call, so nothing carries over from the previous
// filter.
void TfCad_Cliente::FiltrarItens()
{
    if (ConsultaTemRegistro()) {
        FCns_ItemPedido->Fechar();
        FCns_ItemPedido->TipoPedidoTipo = 0;
        FCns_ItemPedido->CadastroId = IdDaConsulta();
        // An empty or non-numeric text converts to 0, so the product id is 0 when no product was
        // typed.
        FCns_ItemPedido->ProdutoID = TextoDe(Controle(QStringLiteral("BtnEd_Produto"))).trimmed().toInt();
        const auto *c = Controle<QComboBox>(QStringLiteral("CmbBox_StatusProdVendido"));
        const int lStatus = c ? c->currentIndex() - 1 : -1;
        // The value 255 stands for no status filter, because 0 is already a real status:
        // "Digitação" gives 0, "Aberto" gives 1, and any negative number is turned into 255.
        FCns_ItemPedido->Status = lStatus < 0 ? 255 : lStatus;
        // Periodo leaves its outputs alone when either date is missing or invalid, so the dates
        // are zeroed first; otherwise the period of the previous filter would stay in force.
        FCns_ItemPedido->DataIni = FCns_ItemPedido->DataFim = 0;
        Periodo(this, "MkEd_DtIni2", "MkEd_DtFim2", FCns_ItemPedido->DataIni, FCns_ItemPedido->DataFim);
        FCns_ItemPedido->Abrir();
    }
    TPZ_Interface::SetFocus(Controle(QStringLiteral("MkEd_DtIni2")));
}

// Attaches the handlers of the search, main and address pages. The buttons are used without a null
// test, so each name has to exist among the bound controls, while the edits are tested first.
void TfCad_Cliente::LigarEventos()
{
    Botao(QStringLiteral("Btn_PesquisaSimples"))->OnClick = [this](QObject *) { PesquisaSimples(); };
    Botao(QStringLiteral("Btn_LimparSimples"))->OnClick = [this](QObject *) { LimparPesquisa(); };
    // The duplicate check runs as soon as the document field is left, so the user learns of an
    // existing customer before filling in the rest. Gravar repeats it.
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_CnpjCpf")))
        e->OnExit = [this](QObject *) { ValidarCnpjCpf(); };
    // Each call ties a CEP edit to the dataset of its own page and to the number field of that
    // page. Mixing the names would send a billing CEP into the delivery address or the reverse.
    TelaPessoas::LigarCep(this, "DBEd_CEP", FEndereco, "DBEd_Numero");
    TelaPessoas::LigarCep(this, "DBEd_CEP_ENT", FEntrega, "DBEd_NUMERICO_ENT");
    Botao(QStringLiteral("Btn_Validacao"))->OnClick = [this](QObject *) { CadastroSemValidacao(); };
    Botao(QStringLiteral("Btn_CopiaEnderecoFat"))->OnClick = [this](QObject *) { CopiarEndereco(FEndereco); };
    Botao(QStringLiteral("Btn_CopiaEnderecoEnt"))->OnClick = [this](QObject *) { CopiarEndereco(FEntrega); };
    // The trade name starts as the legal name.
    if (auto *e = Controle<TCustomLineEdit>(QStringLiteral("DBEd_Nome")))
        e->OnEnter = [this](QObject *) {
            // The copy happens only while editing and only into a null field, so a trade name
            // already entered is kept. It is done on entering the field, by which time the legal
            // name, which comes before it on the page, can be filled in.
            if (ModoEdicao() && FCadastro->Campo(QStringLiteral("FANTASIA"))->IsNull())
                FCadastro->Campo(QStringLiteral("FANTASIA"))
                    ->SetAsString(FCadastro->Campo(QStringLiteral("RAZAO_SOCIAL"))->AsString());
        };
}

// Applies browse or edit mode. The base class sets the general state first, and the lines after it
// adjust what is particular to customers, so they have to stay below that call to have the last
// word.
void TfCad_Cliente::HabilitaForm(bool pEdicao)
{
    TfCad_CadastroPadrao::HabilitaForm(pEdicao);
    // What the customer bought is shown only out of edit mode.
    for (const char *lPagina : {kHistorico, kVendidos})
        if (auto *p = Controle(QLatin1String(lPagina)))
            PgCtrl_Cadastro->setTabEnabled(PgCtrl_Cadastro->indexOf(p), !pEdicao);
    // A new customer starts with its billing address.
    if (pEdicao && FEndereco->DtSet()->IsEmpty())
        FEndereco->Incluir();
    // The foreign document field opens only in edit mode and only when the billing address has the
    // state "EX"; with "SP", for example, it stays disabled. The empty test comes first so that
    // the state is read only when there is an address.
    if (auto *d = Controle(QStringLiteral("DBEd_DocEstrangeiro")))
        d->setEnabled(pEdicao && !FEndereco->DtSet()->IsEmpty()
                      && FEndereco->Campo(QStringLiteral("UF"))->AsString() == QLatin1String("EX"));
    // Back in browse mode the focus goes to the search, ready for the next customer.
    if (!pEdicao)
        TelaPessoas::FocarPesquisa(this, "Ed_Razao");
}

// The text is treated as a set of keywords, which the hint on the search page asks the user to
// separate with commas.
void TfCad_Cliente::FiltrarPorTexto(const QString &pTexto)
{
    TelaPessoas::FiltrarPorChaves(FConsulta, pTexto);
}

// Returns true when another record has the same document, and Gravar relies on that to stop. The
// callback receives the id of that other record and switches the screen over to it.
bool TfCad_Cliente::ValidarCnpjCpf()
{
    return TelaPessoas::DocumentoRepetido(
        this, FCadastro, QStringLiteral("Foi encontrado um registro com o mesmo CNPJ/CPF, deseja abri-lo?"),
        [this](qint32 pOutro) {
            // The order matters: the pending edit is dropped and the form leaves edit mode before
            // the search is pointed at the other customer, so the record being opened never meets
            // an edit still in progress. What was typed for the current customer is discarded.
            FCadastro->Cancelar();
            HabilitaForm(false);
            FConsulta->FID = pOutro;
            FConsulta->Abrir();
            MostrarPrincipal();
        });
}

// Checks the document again at save time and does not count on the field having been left, since
// the exit handler does not block anything by itself.
void TfCad_Cliente::Gravar()
{
    // A duplicate document stops the save, whatever the answer.
    if (ValidarCnpjCpf())
        return;
    TfCad_CadastroPadrao::Gravar();
}

void TfCad_Cliente::CadastroSemValidacao()
{
    // Edit mode is tested first, so outside it the key or button does nothing and the user's
    // permission is not even consulted.
    if (!ModoEdicao() || !TPZ_ControleUsuario::Permissao(Modulo_GFuncCadastroSemValidacao))
        return;
    TCad_ClienteSemValidacao::Executar(FCadastro);
    // The focus moves to the save button because the data entered in the dialog still has to be
    // saved with the rest of the record.
    TPZ_Interface::SetFocus(Btn_Gravar);
}

// Copies the given address, billing or delivery, to the destination the user picks. The source and
// the edit state are checked before the question, so the user is not asked to choose for a copy
// that cannot go ahead.
void TfCad_Cliente::CopiarEndereco(TCad_CadastroEndereco *pOrigem)
{
    if (pOrigem->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum endereco foi selecionado para Ser Copiado !"));
    // A delivery address still being inserted or edited has not been posted, so the copy is
    // refused until the user finishes it. The test applies whichever page the copy was started
    // from.
    const TDataSetState s = FEntrega->DtSet()->State();
    if (s == dsEdit || s == dsInsert)
        throw TExceptionValidacao(QStringLiteral("Finalize a edição do endereço de entrega antes de copiar."));
    const char lTipo = PerguntarDestinoEndereco();
    // 'F' selects the billing address and 'E' the delivery addresses; any other answer gives null
    // and ends the method with nothing changed. The cast gives the branches a common base pointer
    // type, which the conditional operator needs.
    TCad_CadastroEndereco *lDestino = lTipo == 'F'   ? static_cast<TCad_CadastroEndereco *>(FEndereco)
                                      : lTipo == 'E' ? FEntrega
                                                     : nullptr;
    if (!lDestino)
        return;
    TOtr_CopiaEndereco::Copiar(pOrigem, lDestino);
    // The copy changes the customer's data, so the form goes into edit mode, where the result can
    // be saved or cancelled. It comes after the copy so that HabilitaForm sees the copied billing
    // address when it checks for an empty one and for the state "EX".
    HabilitaForm(true);
}
