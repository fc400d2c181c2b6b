/*
 * Builds the boleto configuration screen from constant tables and adds the few actions the generic
 * register base lacks. The constructor declares the lookups, binds the controls and then connects
 * five buttons to methods that mostly forward to FCadastro, the object holding the record being
 * edited. Key and certificate files are read from disk and passed on as name and bytes. Secrets
 * take another path: their edits have no field, AntesDeGravar copies what was typed into the
 * record, and HabilitaForm empties them when editing ends.
 */
#include "cobranca/forms/TfCad_ContaCorrenteBoleto.h"
#include "cobranca/uTCad_ContaCorrente.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QApplication>
#include <QLineEdit>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"
#include "cobranca/uT_CobrancaCampos.h"
#include "consulta/bPZ_Consulta.h"
#include "enums/TConfirmacaoMsg.h"
#include "uT_TipoComumException.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"

namespace {

// One adapter for each combo's list, all with the signature the Itens member takes. They ignore
// the system argument and are kept in the table as plain function pointers, which is what lets the
// table be constexpr.
TItensTela Status(TBaseSistema *) { return ItensNumerados(CobrancaCampos::Status()); }
TItensTela Geracoes(TBaseSistema *) { return ItensNumerados(CobrancaTextos::TipoGeracao()); }
TItensTela Layouts(TBaseSistema *) { return ItensNumerados(CobrancaTextos::LayoutArquivo()); }
TItensTela Modelos(TBaseSistema *) { return ItensNumerados(CobrancaTextos::ModeloImpressao()); }
TItensTela Emissoes(TBaseSistema *) { return ItensNumerados(CobrancaTextos::EmissaoBoleto()); }
TItensTela Cobrancas(TBaseSistema *) { return ItensNumerados(CobrancaTextos::TipoCobranca()); }
TItensTela Documentos(TBaseSistema *) { return ItensNumerados(CobrancaTextos::TipoDocumento()); }
TItensTela Especies(TBaseSistema *) { return ItensNumerados(CobrancaTextos::EspeciesTitulo()); }
TItensTela DiasProtesto(TBaseSistema *) { return ItensNumerados(CobrancaTextos::TipoDiasProtesto()); }
TItensTela Descontos(TBaseSistema *) { return ItensNumerados(CobrancaCampos::TipoDesconto()); }
TItensTela DatasRetorno(TBaseSistema *) { return ItensNumerados(CobrancaTextos::TipoDataRetorno()); }
TItensTela Enderecos(TBaseSistema *) { return ItensNumerados(CobrancaCampos::TipoEndereco()); }
TItensTela ChavesPix(TBaseSistema *) { return ItensNumerados(CobrancaTextos::ChavePix()); }

// Parent shared by the four tab entries below. The controls listed before the first tab name no
// page at all.
constexpr const char *kPg = "TabSht_Principal";

// A control's Pagina names the tab or group that holds it, and that parent is listed before its
// children; the edits inside the two Grp_ entries name the group, not the tab. Names are also
// keys: the constructor, HabilitaForm and AntesDeGravar find controls by these strings, so a
// rename here has to be repeated there. Ed_ClientSecret and Ed_ApplicationKey have no Campo on
// purpose, so a stored secret is not shown through a bound field. Interest and fine are labels
// because their captions mark them as belonging to the account.
constexpr TControleTela kControles[] = {
    {.Nome = "DBLbl_Id", .Caption = "Cód. Interno", .Campo = "ID", .Tipo = TTipoControle::Rotulo, .Tamanho = 10},
    {.Nome = "DBEd_ContaCorrente", .Caption = "Conta Corrente", .Campo = "FK_CONTA_CORRENTE",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 8, .Pesquisa = "ContaCorrente", .NomeTexto = "DBLbl_ContaCorrente",
     .CampoTexto = "LKP_CONTA_CORRENTE"},
    {.Nome = "DBLbl_Banco", .Caption = "Banco", .Campo = "LKP_BANCO", .Tipo = TTipoControle::Rotulo, .Tamanho = 40},
    {.Nome = "DBEd_Descricao", .Caption = "Descrição", .Campo = "DESCRICAO", .Tamanho = 100, .Caixa = ecUpperCase},
    {.Nome = "DBChk_Principal", .Caption = "Principal", .Campo = "PRINCIPAL", .Tipo = TTipoControle::Check,
     .MesmaLinha = true},
    {.Nome = "DBCmbBox_Status", .Caption = "Status", .Campo = "STATUS", .Tipo = TTipoControle::Combo, .Tamanho = 12,
     .MesmaLinha = true, .Itens = Status},
    {.Nome = "DBCmbBox_TipoGeracao", .Caption = "Geração", .Campo = "TIPO_GERACAO", .Tipo = TTipoControle::Combo,
     .Tamanho = 14, .Itens = Geracoes},
    {.Nome = "DBCmbBox_Layout", .Caption = "Layout do Arquivo", .Campo = "CNAB_LAYOUT", .Tipo = TTipoControle::Combo,
     .Tamanho = 12, .MesmaLinha = true, .Itens = Layouts},
    {.Nome = "DBChk_GeracaoAutomatica", .Caption = "Registrar automaticamente", .Campo = "WS_GERACAO_AUTOMATICA",
     .Tipo = TTipoControle::Check, .MesmaLinha = true},
    {.Nome = "DBEd_Carteira", .Caption = "Carteira", .Campo = "CARTEIRA", .Tamanho = 5},
    {.Nome = "DBEd_VariacaoCarteira", .Caption = "Variação", .Campo = "VARIACAO_CARTEIRA", .Tamanho = 5,
     .MesmaLinha = true},
    {.Nome = "DBEd_CodigoCedente", .Caption = "Código Cedente", .Campo = "CODIGO_CEDENTE", .Tamanho = 20},
    {.Nome = "DBEd_CodigoCedenteDigito", .Caption = "Dígito", .Campo = "CODIGO_CEDENTE_DIGITO",
     .Tipo = TTipoControle::Numero, .Tamanho = 2, .MesmaLinha = true},
    {.Nome = "DBEd_CodigoCedenteAdicional", .Caption = "Cedente Adicional", .Campo = "CODIGO_CEDENTE_ADICIONAL",
     .Tamanho = 20, .MesmaLinha = true},
    {.Nome = "DBEd_CodigoCedenteAdicionalDigito", .Caption = "Dígito", .Campo = "CODIGO_CEDENTE_ADICIONAL_DIGITO",
     .Tipo = TTipoControle::Numero, .Tamanho = 2, .MesmaLinha = true},
    {.Nome = "DBEd_CodigoTransmissao", .Caption = "Código de Transmissão", .Campo = "CODIGO_TRANSMICAO", .Tamanho = 50},
    {.Nome = "DBEd_Operacao", .Caption = "Operação", .Campo = "FK_OPERACAO", .Tipo = TTipoControle::BotaoEdit,
     .Tamanho = 8, .Pesquisa = "Operacao", .NomeTexto = "DBLbl_Operacao", .CampoTexto = "LKP_OPERACAO"},

    {.Nome = "TabSht_Prazos", .Caption = "Protesto, Baixa e Encargos", .Tipo = TTipoControle::Pagina, .Pagina = kPg,
     .Tecla = Qt::ALT | Qt::Key_2},
    {.Nome = "DBEd_DiasProtesto", .Caption = "Dias para Protesto", .Campo = "PROTESTO_NUMERO_DIAS",
     .Tipo = TTipoControle::Numero, .Tamanho = 3, .Pagina = "TabSht_Prazos"},
    {.Nome = "DBCmbBox_TipoDiasProtesto", .Caption = "Contagem", .Campo = "TIPO_DIAS_PROTESTO",
     .Tipo = TTipoControle::Combo, .Tamanho = 20, .Pagina = "TabSht_Prazos", .MesmaLinha = true, .Itens = DiasProtesto},
    {.Nome = "DBEd_DiasBaixa", .Caption = "Dias para Baixa", .Campo = "FVIRTUAL_DIAS_PARA_BAIXA",
     .Tipo = TTipoControle::Numero, .Tamanho = 3, .Pagina = "TabSht_Prazos"},
    {.Nome = "DBCmbBox_TipoDesconto", .Caption = "Desconto", .Campo = "TIPO_DESCONTO", .Tipo = TTipoControle::Combo,
     .Tamanho = 30, .Pagina = "TabSht_Prazos", .Itens = Descontos},
    {.Nome = "DBEd_DiasDesconto", .Caption = "Dias", .Campo = "DIAS_DESCONTO", .Tipo = TTipoControle::Numero,
     .Tamanho = 3, .Pagina = "TabSht_Prazos", .MesmaLinha = true},
    {.Nome = "DBEd_PercDesconto", .Caption = "% Desconto", .Campo = "PERC_DESCONTO", .Tipo = TTipoControle::Moeda,
     .Tamanho = 8, .Pagina = "TabSht_Prazos", .MesmaLinha = true, .Decimais = 4},
    {.Nome = "DBLbl_Juros", .Caption = "% Juros ao dia (conta)", .Campo = "JUROS_PERCENTUAL",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 10, .Pagina = "TabSht_Prazos"},
    {.Nome = "DBLbl_Multa", .Caption = "% Multa (conta)", .Campo = "MULTA_PERCENTUAL", .Tipo = TTipoControle::Rotulo,
     .Tamanho = 10, .Pagina = "TabSht_Prazos", .MesmaLinha = true},
    {.Nome = "DBCmbBox_DataRetorno", .Caption = "Data do Retorno", .Campo = "TIPO_DATA_RETORNO",
     .Tipo = TTipoControle::Combo, .Tamanho = 12, .Pagina = "TabSht_Prazos", .Itens = DatasRetorno},

    {.Nome = "TabSht_Titulo", .Caption = "Título e Impressão", .Tipo = TTipoControle::Pagina, .Pagina = kPg,
     .Tecla = Qt::ALT | Qt::Key_3},
    {.Nome = "DBCmbBox_Especie", .Caption = "Espécie", .Campo = "TITULO_ESPECIE", .Tipo = TTipoControle::Combo,
     .Tamanho = 36, .Pagina = "TabSht_Titulo", .Itens = Especies},
    {.Nome = "DBChk_Aceite", .Caption = "Aceite", .Campo = "ACEITE", .Tipo = TTipoControle::Check,
     .Pagina = "TabSht_Titulo", .MesmaLinha = true},
    {.Nome = "DBCmbBox_Emissao", .Caption = "Emissão", .Campo = "EMISSAO_BLOQUETO_IDENTIFICACAO",
     .Tipo = TTipoControle::Combo, .Tamanho = 18, .Pagina = "TabSht_Titulo", .Itens = Emissoes},
    {.Nome = "DBCmbBox_Cobranca", .Caption = "Cobrança", .Campo = "COBRANCA_TIPO", .Tipo = TTipoControle::Combo,
     .Tamanho = 30, .Pagina = "TabSht_Titulo", .MesmaLinha = true, .Itens = Cobrancas},
    {.Nome = "DBCmbBox_Documento", .Caption = "Documento", .Campo = "TIPO_DOCUMENTO", .Tipo = TTipoControle::Combo,
     .Tamanho = 12, .Pagina = "TabSht_Titulo", .MesmaLinha = true, .Itens = Documentos},
    {.Nome = "DBEd_FormaCadastramento", .Caption = "Forma de Cadastramento", .Campo = "FORMA_CADASTRAMENTO",
     .Tipo = TTipoControle::Numero, .Tamanho = 2, .Pagina = "TabSht_Titulo"},
    {.Nome = "DBCmbBox_Endereco", .Caption = "Endereço do Sacado", .Campo = "FVIRTUAL_TIPO_ENDERECO",
     .Tipo = TTipoControle::Combo, .Tamanho = 20, .Pagina = "TabSht_Titulo", .MesmaLinha = true, .Itens = Enderecos},
    {.Nome = "DBEd_ValorAcrescimo", .Caption = "Acréscimo do Boleto", .Campo = "BOLETO_VALOR_ACRESCIMO",
     .Tipo = TTipoControle::Moeda, .Tamanho = 10, .Pagina = "TabSht_Titulo", .MesmaLinha = true},
    {.Nome = "DBEd_LocalPagamento", .Caption = "Local de Pagamento", .Campo = "LOCAL_PAGAMENTO", .Tamanho = 120,
     .Pagina = "TabSht_Titulo"},
    {.Nome = "DBMm_Instrucao", .Caption = "Instrução Adicional", .Campo = "INSTRUCAO_ADICIONAL",
     .Tipo = TTipoControle::Memo, .Tamanho = 1000, .Pagina = "TabSht_Titulo"},
    {.Nome = "DBChk_ImprimeInstrucao", .Caption = "Imprimir documento de instrução", .Campo = "IMPRIME_DOC_INSTRUCAO",
     .Tipo = TTipoControle::Check, .Pagina = "TabSht_Titulo"},
    {.Nome = "DBEd_PadraoAgCb", .Caption = "Formato Agência/Cedente", .Campo = "FVIRTUAL_PADRAO_AG_CB", .Tamanho = 80,
     .Pagina = "TabSht_Titulo"},
    {.Nome = "DBEd_PadraoNN", .Caption = "Formato Nosso Número", .Campo = "FVIRTUAL_PADRAO_NN", .Tamanho = 80,
     .Pagina = "TabSht_Titulo", .MesmaLinha = true},
    {.Nome = "DBCmbBox_ModeloImpressao", .Caption = "Modelo de Impressão", .Campo = "MODELO_IMPRESSAO",
     .Tipo = TTipoControle::Combo, .Tamanho = 18, .Pagina = "TabSht_Titulo", .Itens = Modelos},
    {.Nome = "DBEd_BoletoModelo", .Caption = "Modelo do Boleto", .Campo = "BOLETO_MODELO", .Tipo = TTipoControle::Numero,
     .Tamanho = 4, .Pagina = "TabSht_Titulo", .MesmaLinha = true},
    {.Nome = "DBEd_LayoutDinamico", .Caption = "Layout Dinâmico", .Campo = "FK_LAYOUT_DINAMICO",
     .Tipo = TTipoControle::BotaoEdit, .Tamanho = 8, .Pagina = "TabSht_Titulo", .Pesquisa = "LayoutDinamico",
     .NomeTexto = "DBLbl_LayoutDinamico", .CampoTexto = "LKP_LAYOUT_DINAMICO"},
    {.Nome = "Btn_EditarLayout", .Caption = "Editar Layout", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Titulo",
     .MesmaLinha = true},
    {.Nome = "Btn_ReverterLayout", .Caption = "Reverter Layout", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Titulo",
     .MesmaLinha = true},
    {.Nome = "Btn_DemoLayout", .Caption = "Visualizar Demo", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Titulo",
     .MesmaLinha = true},

    {.Nome = "TabSht_Arquivos", .Caption = "Arquivos e Bancos", .Tipo = TTipoControle::Pagina, .Pagina = kPg,
     .Tecla = Qt::ALT | Qt::Key_4},
    {.Nome = "DBEd_RemessaDiretorio", .Caption = "Pasta de Remessa", .Campo = "REMESSA_DIRETORIO", .Tamanho = 300,
     .Pagina = "TabSht_Arquivos"},
    {.Nome = "DBEd_RetornoDiretorio", .Caption = "Pasta de Retorno", .Campo = "RETORNO_DIRETORIO", .Tamanho = 300,
     .Pagina = "TabSht_Arquivos"},
    {.Nome = "Grp_Sicoob", .Caption = "Sicoob", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Arquivos"},
    {.Nome = "DBEd_LayoutHeaderSicoob", .Caption = "Versão do Header", .Campo = "LAYOUT_HEADER_SICOOB", .Tamanho = 3,
     .Pagina = "Grp_Sicoob"},
    {.Nome = "DBEd_LayoutLoteSicoob", .Caption = "Versão do Lote", .Campo = "LAYOUT_LOTE_SICOOB", .Tamanho = 3,
     .Pagina = "Grp_Sicoob", .MesmaLinha = true},
    {.Nome = "Grp_Sicredi", .Caption = "Sicredi", .Tipo = TTipoControle::Grupo, .Pagina = "TabSht_Arquivos"},
    {.Nome = "DBEd_PostoSicredi", .Caption = "Posto Beneficiário", .Campo = "FVIRTUAL_POSTO_BENEFICIARIO_SICREDI",
     .Tamanho = 2, .Pagina = "Grp_Sicredi"},
    {.Nome = "DBEd_ByteSicredi", .Caption = "Byte de Geração", .Campo = "FVIRTUAL_BYTE_GERACAO_SICREDI", .Tamanho = 1,
     .Pagina = "Grp_Sicredi", .MesmaLinha = true},
    {.Nome = "Lbl_Safra", .Caption = "Safra: o código do cedente pode ficar em branco.", .Tipo = TTipoControle::Rotulo,
     .Pagina = "TabSht_Arquivos"},

    {.Nome = "TabSht_WebService", .Caption = "Web Service e PIX", .Tipo = TTipoControle::Pagina, .Pagina = kPg,
     .Tecla = Qt::ALT | Qt::Key_5},
    {.Nome = "DBEd_ClientId", .Caption = "Client ID", .Campo = "WS_CLIENT_ID", .Tamanho = 1000,
     .Pagina = "TabSht_WebService"},
    {.Nome = "Ed_ClientSecret", .Caption = "Client Secret", .Tipo = TTipoControle::Senha, .Tamanho = 1000,
     .Pagina = "TabSht_WebService"},
    {.Nome = "Ed_ApplicationKey", .Caption = "Application Key", .Tipo = TTipoControle::Senha, .Tamanho = 1000,
     .Pagina = "TabSht_WebService"},
    {.Nome = "DBLbl_ArquivoKey", .Caption = "Arquivo da Chave", .Campo = "WS_ARQUIVO_KEY_NOME",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "TabSht_WebService"},
    {.Nome = "Btn_CarregarChave", .Caption = "Carregar Chave", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_WebService", .MesmaLinha = true},
    {.Nome = "DBLbl_ArquivoCrt", .Caption = "Arquivo do Certificado", .Campo = "WS_ARQUIVO_CRT_NOME",
     .Tipo = TTipoControle::Rotulo, .Tamanho = 40, .Pagina = "TabSht_WebService"},
    {.Nome = "Btn_CarregarCertificado", .Caption = "Carregar Certificado", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_WebService", .MesmaLinha = true},
    {.Nome = "DBChk_GerarPix", .Caption = "Gerar PIX", .Campo = "GERAR_PIX", .Tipo = TTipoControle::Check,
     .Pagina = "TabSht_WebService"},
    {.Nome = "DBCmbBox_TipoChavePix", .Caption = "Tipo da Chave", .Campo = "TIPO_CHAVE_PIX",
     .Tipo = TTipoControle::Combo, .Tamanho = 16, .Pagina = "TabSht_WebService", .MesmaLinha = true,
     .Itens = ChavesPix},
    {.Nome = "DBEd_ChavePix", .Caption = "Chave PIX", .Campo = "CHAVE_PIX", .Tamanho = 200,
     .Pagina = "TabSht_WebService", .MesmaLinha = true},
};

// Columns of the search list; the account is shown through its LKP_ display field instead of the
// raw key.
constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "Código", .Largura = 70},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 300},
    {.Campo = "LKP_CONTA_CORRENTE", .Titulo = "Conta Corrente", .Largura = 260},
    {.Campo = "PRINCIPAL", .Titulo = "Principal", .Largura = 70},
};

// The description is shared by every instance of the screen and outlives them, since it is a
// static inside the function.
const TDescricaoTela &Descricao()
{
    // Initialised once, on first use, when the message templates can be read. The two tables are
    // constants of this file, so the description can refer to them for as long as the program
    // runs.
    static const TDescricaoTela d{
        .Caption = QStringLiteral("Configuração de Boletos"),
        .NomeForm = QStringLiteral("fCad_ContaCorrenteBoleto"),
        .PerguntaCancelar = TPZ_Mensagem::Template(CnfrmcMsgCancelar)
                                .replace(QLatin1String("%s"), QLatin1String("da Configuração de Boleto")),
        .PerguntaExcluir = TPZ_Mensagem::Template(CnfrmcMsgExcluir)
                               .replace(QLatin1String("%s"), QLatin1String("a Configuração de Boleto")),
        .MensagemEmEdicao = QStringLiteral("Não é possivel abrir esta configuração de boleto,\rpois já existe uma "
                                           "configuração sendo incluida ou editada"),
        .MostrarGravado = true,
        .Controles = kControles,
        .Colunas = kColunas,
    };
    return d;
}

// Turns a picker's answer into a field value. Zero means nothing was chosen and becomes
// Unassigned, which is different from a Variant holding 0: an answer of 0 gives Unassigned, while
// 12 gives a Variant with 12.
Variant Escolhido(qint32 pId)
{
    return pId == 0 ? Variant::Unassigned() : Variant(pId);
}

}  // namespace

// The steps run in a fixed order: lookups under the names the controls table uses, then the
// binding, then the buttons, which are searched for by name. The two member pointers give the base
// the query members for searching by id and by text.
TfCad_ContaCorrenteBoleto::TfCad_ContaCorrenteBoleto(TComponent *AOwner)
    : TfCad_CadastroPadraoDe(AOwner, Descricao(),
                             {.PorId = &TCns_ContaCorrenteBoleto::ID, .PorTexto = &TCns_ContaCorrenteBoleto::FiltroPadrao})
{
    // Captures this because the check needs the database of the table this screen edits, read when
    // the lookup runs and not when it is declared.
    FCadastro->Pesquisas().Declarar(S("ContaCorrente"), [this] {
        // Runs before the picker opens; if it throws, the picker is not reached and no value is
        // returned.
        TCad_ContaCorrente::ExigirContaBancaria(FCadastro->DefTabela().DataBase);
        return Escolhido(TPZ_Consulta::ContaCorrente(CCTp_Banco));
    });
    // Needs nothing from the screen, so it captures nothing, but it still goes through Escolhido
    // to keep a zero out of the field.
    FCadastro->Pesquisas().Declarar(S("Operacao"), [] { return Escolhido(TPZ_Consulta::OperacaoFinanceira()); });
    FCadastro->Pesquisas().Declarar(S("LayoutDinamico"),
                                    [this] {
                                        // A new database has the shipped layout to choose.
                                        TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao(FCadastro->DefTabela().DataBase);
                                        // The condition is SQL text written against the alias
                                        // SLayout, so it depends on the picker's query keeping
                                        // that alias. It runs after the shipped layout has been
                                        // ensured, so that layout can already be in the list.
                                        return Escolhido(TPZ_Consulta::LayoutDinamico(S("SLayout.MODELO = 41")));
                                    });
    // Placed before the buttons are connected, since the code below asks for each of them by name.
    Vincular();
    // Connects one button to one method of this class. The inner lambda copies the member pointer,
    // because it is called long after this constructor has returned, and it drops the sender
    // argument. A name that finds no button is skipped without an error, so a misspelt name shows
    // up only as a button that does nothing.
    const auto lBotao = [this](const char *pNome, void (TfCad_ContaCorrenteBoleto::*pAcao)()) {
        if (TButton *b = Botao(S(pNome)))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    lBotao("Btn_EditarLayout", &TfCad_ContaCorrenteBoleto::EditarLayout);
    lBotao("Btn_ReverterLayout", &TfCad_ContaCorrenteBoleto::ReverterLayout);
    // This button is absent from the list in HabilitaForm: the demonstration changes nothing in
    // the record, so that method does not tie it to editing.
    lBotao("Btn_DemoLayout", &TfCad_ContaCorrenteBoleto::DemoLayout);
    lBotao("Btn_CarregarChave", &TfCad_ContaCorrenteBoleto::CarregarChave);
    lBotao("Btn_CarregarCertificado", &TfCad_ContaCorrenteBoleto::CarregarCertificado);
}

// Adjusts the screen whenever editing starts or ends. Besides the buttons, it handles two things
// when editing ends: the typed secrets and the keyboard focus.
void TfCad_ContaCorrenteBoleto::HabilitaForm(bool pEdicao)
{
    // The base goes first so that the states set below are the last ones applied.
    TfCad_CadastroPadraoDe::HabilitaForm(pEdicao);
    // The layout's copy is made and reverted while the configuration is edited.
    for (const char *c : {"Btn_EditarLayout", "Btn_ReverterLayout", "Btn_CarregarChave", "Btn_CarregarCertificado"})
        if (QWidget *w = Controle(S(c)))
            w->setEnabled(pEdicao);
    // Ending an edit covers saving as well as giving up, so both leave the screen in the same
    // state.
    if (!pEdicao) {
        // Text left here would be taken by AntesDeGravar as a new secret at the next save,
        // possibly for a different configuration.
        for (const char *c : {"Ed_ClientSecret", "Ed_ApplicationKey"})
            if (auto *e = Controle<QLineEdit>(S(c)))
                e->clear();
        // The control that had the focus is disabled now: the keys stay with this screen,
        // so the next F2 or F3 reaches it.
        QWidget *f = QApplication::focusWidget();
        // Focus moves only when the screen is visible and nothing inside it holds the focus, which
        // means either no focused widget or one outside this screen. If the operator is already on
        // a control of this screen, the focus stays there; a hidden screen does not claim it.
        if (isVisible() && (!f || !isAncestorOf(f)))
            TPZ_Interface::SetFocus(Ed_Consulta);
    }
}

// Passes the field's name, not the layout's id, so FCadastro itself can read the current layout
// and work on that field of the record.
void TfCad_ContaCorrenteBoleto::EditarLayout()
{
    FCadastro->EditarLayoutDinamico(S("FK_LAYOUT_DINAMICO"));
}

// Counterpart of EditarLayout, working on the same field; both buttons are enabled only during
// editing.
void TfCad_ContaCorrenteBoleto::ReverterLayout()
{
    FCadastro->ReverterLayoutCustom(S("FK_LAYOUT_DINAMICO"));
}

// Shows the layout the record's field holds at this moment, without requiring the record to be in
// edition.
void TfCad_ContaCorrenteBoleto::DemoLayout()
{
    TField *f = FCadastro->Campo(S("FK_LAYOUT_DINAMICO"));
    // A configuration with no layout passes 0 and one with layout 7 passes 7, so Demo has to
    // accept 0 as "none chosen".
    TOtr_ImpressaoBoletoDinamico::Demo(f->IsNull() ? 0 : f->AsInteger());
}

namespace {

// The chosen file's name and contents; false when the operator gave up.
bool LerArquivo(QWidget *pDono, const QString &pTitulo, QString &pNome, QByteArray &pConteudo)
{
    // Blocks until the operator answers. No file filter is given, so files of every extension are
    // offered.
    const QString lCaminho = QFileDialog::getOpenFileName(pDono, pTitulo);
    // Qt returns an empty path when the dialog is cancelled. Both output arguments are left
    // untouched then, and callers must check the result before using them.
    if (lCaminho.isEmpty())
        return false;
    QFile f(lCaminho);
    // A file that cannot be opened raises an exception instead of returning false, because false
    // means the operator gave up and the callers stay silent about it.
    if (!f.open(QIODevice::ReadOnly))
        throw TExceptionValidacao(S("Não foi possível ler o arquivo ") + lCaminho);
    // The file is opened without the Text flag, so the bytes arrive unchanged, with no line ending
    // conversion; a binary certificate would be damaged otherwise. The whole file is held in
    // memory, and an empty file still counts as chosen.
    pConteudo = f.readAll();
    // Only the last part of the path is kept: /dados/banco.key gives banco.key, so the folder on
    // this machine does not reach the record.
    pNome = QFileInfo(lCaminho).fileName();
    return true;
}

}  // namespace

// Hands the private key's name and bytes to the record together, so the label with the file name
// matches the contents. Cancelling the dialog leaves the previous key in place.
void TfCad_ContaCorrenteBoleto::CarregarChave()
{
    QString lNome;
    QByteArray lConteudo;
    if (LerArquivo(this, S("Arquivo da chave privada"), lNome, lConteudo))
        FCadastro->DefinirArquivoKey(lNome, lConteudo);
}

// Same path as CarregarChave, but for the certificate; the two files are chosen separately, and
// replacing one does not touch the other.
void TfCad_ContaCorrenteBoleto::CarregarCertificado()
{
    QString lNome;
    QByteArray lConteudo;
    if (LerArquivo(this, S("Arquivo do certificado"), lNome, lConteudo))
        FCadastro->DefinirArquivoCrt(lNome, lConteudo);
}

// Moves the typed secrets into the record. It has to run while the edits still hold their text,
// that is, before HabilitaForm(false) clears them.
void TfCad_ContaCorrenteBoleto::AntesDeGravar()
{
    // What was typed in the masked edits replaces the stored secret; empty keeps it.
    const struct {
        // Pairs each masked edit with the field it fills. Another secret needs a row here, a
        // control without Campo in the table and a place in the list HabilitaForm clears.
        const char *Edit, *Campo;
    } kSegredos[] = {{"Ed_ClientSecret", "WS_CLIENT_SECRET"}, {"Ed_ApplicationKey", "WS_APPLICATION_KEY"}};
    // Each secret is handled on its own, so typing one keeps the other as stored. The text is not
    // trimmed: a single space is not empty and would replace the secret. Blanking an edit
    // therefore never erases a stored value here.
    for (const auto &s : kSegredos)
        if (auto *e = Controle<QLineEdit>(S(s.Edit)); e && !e->text().isEmpty())
            FCadastro->DefinirSegredo(S(s.Campo), e->text());
}
