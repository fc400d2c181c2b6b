/*
 * Keeps the rules of a sales order on top of TMov_Pedido: which customers, order types and sellers
 * can be chosen, what a new order starts with, and what is checked before it is stored.
 * CreateBefore builds the lookups and CreateAfter hooks the field events, so a change of customer,
 * company or order type runs FieldOnChange, which fills dependent fields and has the items' taxes
 * worked out again. DataSetBeforePost refuses or warns before the write, and AfterSendDB adds the
 * flex credit and tracking link in the same transaction. Stock, credit-limit and screen decisions
 * come through optional callbacks (RegrasVenda() and the Escolher... functions), each tested
 * before it is called. FPermissaoConsulta, set in CreateBefore, is read again when the customer is
 * validated.
 */
#include "pedido/TMov_VendaPedido.h"

#include <cmath>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/TOtr_LinkAcompanhamento.h"
#include "TPZ_DataBase.h"
#include "TPortaMensagem.h"
#include "TPZ_Variant.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "pedido/uT_Pedido.h"
#include "tributacao/TOtr_RecalculaST.h"
#include "uT_TipoComumException.h"
#include "TAnalyticsSender.h"
#include "TFieldHelper.h"
#include "TAbsTransaction.h"
#include "DateUtils.h"
#include "pessoas/TOtr_CadastroValidar.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TRevisaCadastro.h"
#include "enums/TTipoLookup.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Null while there is no global configuration. ValidarVisibilidadeCliente and RevisaCliente use
// the result unchecked, so they rely on their callers having found it non-null first.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

// The key is the value 1 compared with the literal 1, a condition that holds for any row, so
// PARAMETROS is read as a table of one row. A null result means that the parameter is not set, and
// callers test for it.
Variant Parametro(TAbsDataBase *b, const char *pColuna)
{
    return b->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S(pColuna), {}, nullptr, false);
}

// False when nobody is logged in, so the visibility rules then apply as they do to an ordinary
// user.
bool Administrador()
{
    return DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->Tipo == UsTp_Administrador;
}

// The customer pCliente (an SQL expression) is a member of a sales group in
// which the seller is a member too.
QString ClienteDoGrupoDoVendedor(const QString &pCliente, qint32 pVendedor)
{
    // In CADASTRO_GRUPO_VENDA_ITEM, TIPO 0 marks the customer members and TIPO 1 the seller
    // members of a group. The customer expression is pasted into the SQL as it stands, so it has
    // to be a column visible in the outer query, such as Cad.ID.
    return S("EXISTS (select 1 from CADASTRO_GRUPO_VENDA_ITEM GVC where GVC.FK_CADASTRO = %1 and GVC.TIPO=0 and "
             "GVC.FK_CADASTRO_GRUPO_VENDA in (select distinct GVV.FK_CADASTRO_GRUPO_VENDA from "
             "CADASTRO_GRUPO_VENDA_ITEM GVV where GVV.TIPO=1 and GVV.FK_CADASTRO = %2))")
        .arg(pCliente)
        .arg(pVendedor);
}

} // namespace

// Null when the order owns no item object; callers use that as the test for having items before
// they run stock or tax rules.
TMov_VendaPedidoItem *TMov_VendaPedido::PrimeiroItem() const
{
    const auto l = ComponentsOf<TMov_VendaPedidoItem>();
    return l.isEmpty() ? nullptr : l.first();
}

// Settles FPermissaoConsulta first, because the customer filter depends on it, then replaces the
// inherited lookups with ones limited to sales. The base runs first, so the removals below act on
// what it has set up.
void TMov_VendaPedido::CreateBefore()
{
    TMov_Pedido::CreateBefore();
    TSysCfgGeralVenda *lVenda = Geral() ? Geral()->Venda() : nullptr;
    const bool lCasamento = Owner() && Owner()->ClassName() == QLatin1String("TOtr_ListaCasamentoVinculo");
    // The list that owns the order as TOtr_ListaCasamentoVinculo and administrators see all
    // customers. Other users need Modulo_FuncVendedorPedido as soon as either visibility setting,
    // by customer or by sale, is switched on; with both off there is no restriction.
    if (lCasamento || Administrador())
        FPermissaoConsulta = true;
    else if (lVenda && (lVenda->VisualizacaoVendCliente != TVisuCli_SemControle ||
                        lVenda->VisualizacaoVendVenda != TVisuVen_SemControle))
        FPermissaoConsulta = TPZ_ControleUsuario::Permissao(Modulo_FuncVendedorPedido);
    else
        FPermissaoConsulta = true;
    QString lCliente = S("(STATUS <> 2)and (CHK_CLIENTE = 'S')");
    // Narrows the customer lookup for a user without the permission. A user with employee 42 and
    // seller type 0 gets FK_VENDEDOR = 42 added, and with type 1 FK_REPRESENTANTE = 42; another
    // type is an internal error, since no column is known for it.
    if (!FPermissaoConsulta && lVenda && DadosGerais && DadosGerais->UsuarioAtual()) {
        const TUsuarioVO *u = DadosGerais->UsuarioAtual();
        if (lVenda->VisualizacaoVendCliente == TVisuCli_Vendedor) {
            if (u->TipoVendedorInt == 0)
                TPZ_DataBase::Filtro(lCliente, S("FK_VENDEDOR = %1").arg(u->FuncionarioInt));
            else if (u->TipoVendedorInt == 1)
                TPZ_DataBase::Filtro(lCliente, S("FK_REPRESENTANTE = %1").arg(u->FuncionarioInt));
            else
                throw TExceptionErroInterno(S("Tipo TVendedorTipo não previsto em ifMov_Cliente.\rPor favor, entre em "
                                              "contato com a Zelnar Sistemas."));
        } else if (lVenda->VisualizacaoVendCliente == TVisuCli_GrupoVenda) {
            // Cad.ID works only because the customer lookup below gives CADASTRO the alias CAD;
            // dropping that alias would break this filter.
            TPZ_DataBase::Filtro(lCliente, ClienteDoGrupoDoVendedor(S("Cad.ID"), u->FuncionarioInt));
        }
    }
    // These are taken out so that the definitions below can use the same field names with sales
    // filters. OBSERVACAO is not added back as a lookup: FieldOnChange copies the order type's
    // note into it, and the text can then be edited on the order.
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"));
    RemoveLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"));
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR"), S("LKP_VENDEDOR"));
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR_EXTERNO"), S("LKP_VENDEDOR_EXTERNO"));
    RemoveLookup(S("TIPO_PEDIDO"), S("ID"), S("OBSERVACAO_PEDIDO"), S("FK_TIPO_PEDIDO"), S("OBSERVACAO"));
    AddLookup(S("CADASTRO CAD"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80, lCliente,
              true, TpLk_Cliente);
    // A type outside this filter is not found by the lookup, which is how VerificarChave comes to
    // report that it is neither a sale nor a sales quote.
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"), ftString, 30,
              S("( (TIPO =0) or (TIPO =8) )"), true);
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("Lkp_FaturaPrazo"), ftString, 30,
              S("(status = 0) AND (TIPO_CONTA IN (0, 2))"), true);
    // With external sellers in use the two fields divide the sellers, TIPO_VENDEDOR 0 for
    // FK_VENDEDOR and 1 for FK_VENDEDOR_EXTERNO. Otherwise both accept any seller whose STATUS is
    // not 2.
    const bool lExterno = lVenda && lVenda->VendedorExterno;
    const QString lVendedor = S("(STATUS <> 2) And (CHK_VENDEDOR = 'S') ");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR"), S("LKP_VENDEDOR"), ftString, 80,
              lExterno ? lVendedor + S("and (TIPO_VENDEDOR=0)") : lVendedor, true, TpLk_Vendedor);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR_EXTERNO"), S("LKP_VENDEDOR_EXTERNO"), ftString,
              80, lExterno ? lVendedor + S("and (TIPO_VENDEDOR=1)") : lVendedor, true, TpLk_Vendedor);
}

// Gives the stock lock the type the order has at this moment; a later change of type does not
// reach the lock until this is called again.
void TMov_VendaPedido::SetTipoPedidoEstoqueTrava()
{
    FEstoqueTrava.SetTipoPedido(Campo(S("FK_TIPO_PEDIDO"))->AsInteger());
}

// Connects the events and sets the starting flags. It runs after the base, whose own OnChange
// handlers on the key fields have to be in place before they are wrapped below.
void TMov_VendaPedido::CreateAfter()
{
    TMov_Pedido::CreateAfter();
    OnAfterSendDB = [this](TBaseSistema *s) { AfterSendDB(s); };
    FPermitirRateio = true;
    FValidaBeforePost = true;
    for (const char *c : {"PERCENTUAL_IPI_TOTAL", "PERCENTUAL_ACRESCIMO_TOTAL", "PERCENTUAL_DESCONTO_TOTAL"})
        Campo(S(c))->SetDisplayFormat(S(",0.00%"));
    for (const char *c : {"LKP_VENDEDOR", "LKP_EMPRESA", "LKP_TIPO_PEDIDO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // The handler already on the field is kept and runs first. The typed value is copied before
    // that, because the handler can empty a key its lookup does not accept, and VerificarChave
    // needs the original to say why.
    for (const char *c : {"FK_CADASTRO", "FK_TIPO_PEDIDO"}) {
        TField *lChave = Campo(S(c));
        const TFieldNotifyEvent lPadrao = lChave->OnChange;
        lChave->OnChange = [this, lPadrao](TField *f) {
            const Variant lDigitado = f->AsVariant();
            if (lPadrao)
                lPadrao(f);
            if (Navegando())
                VerificarChave(f, lDigitado);
        };
    }
    // The two helpers pair up: VendaGetText turns a stored code into the text shown, VendaSetText
    // turns typed or picked text back into the value. A field given only the first, like
    // TOTAL_FLEX, has display text but no conversion back here.
    const auto lTexto = [this](TField *f) {
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { VendaGetText(Sender, Text, DisplayText); };
    };
    const auto lEntrada = [this](TField *f) {
        f->OnSetText = [this](TField *Sender, const QString &Text) { VendaSetText(Sender, Text); };
    };
    for (const char *c : {"FRETE_POR_CONTA", "TOTAL_FLEX", "PRIORIDADE_ENTREGA"})
        lTexto(Campo(S(c)));
    for (const char *c : {"FRETE_POR_CONTA", "DATA_SAIDA_ENTRADA", "DATA_PREVISAO", "PRIORIDADE_ENTREGA"})
        lEntrada(Campo(S(c)));
    // FValidaLimite stays true until the first credit-limit warning, so the operator is warned
    // once per object. FExitChange is what the OnChangeCadastro callback can raise to stop the
    // rest of FieldOnChange. The purpose 255 stands for no preset purpose.
    FValidaEstoque = true;
    FExitChange = false;
    FValidaLimite = true;
    FOperacaoFinalidadePadrao = 255;
}

// Explains a rejected key. It acts only when something was typed and the field is empty
// afterwards, then looks up the cause and throws the matching message; a key that was accepted, or
// a field that was cleared, passes in silence.
void TMov_VendaPedido::VerificarChave(TField *pChave, const Variant &pDigitado)
{
    if (pDigitado.IsNull() || !pChave->IsNull())
        return;
    if (EhCampo(pChave, "FK_CADASTRO")) {
        const Variant lStatus = Base()->GetLookup(pDigitado, S("ID"), S("CADASTRO"), S("STATUS"));
        // A null STATUS can mean a missing record or a record without status, so the ID is looked
        // up as well before the customer is called unregistered. If there is no usable customer at
        // all, ExigirClienteCadastrado throws its more helpful message first.
        if (lStatus.IsNull() && Base()->GetLookup(pDigitado, S("ID"), S("CADASTRO"), S("ID")).IsNull()) {
            ExigirClienteCadastrado();
            throw TExceptionValidacao(S("Cliente ") + pDigitado.AsString() + S(" não cadastrado!"));
        }
        if (!lStatus.IsNull() && lStatus.AsInteger() == 2)
            throw TExceptionValidacao(S("Cliente Inativo!"));
        // An active customer the lookup still refused is beyond the seller's visibility.
        if (VarToStr(Base()->GetLookup(pDigitado, S("ID"), S("CADASTRO"), S("CHK_CLIENTE"), {}, nullptr, false)) ==
            QLatin1String("S"))
            throw TExceptionValidacao(S("Você não tem permissão para fazer venda para este cliente!"));
        throw TExceptionValidacao(S("O cadastro ") + pDigitado.AsString() + S(" não é um cliente!"));
    }
    throw TExceptionValidacao(S("O tipo de pedido ") + pDigitado.AsString() +
                              S(" não existe ou não é de venda nem de orçamento de venda!"));
}

// Returns quietly as soon as one customer with STATUS other than 2 exists. The test looks at the
// whole registry, not at what the current seller may see, so a seller without visible customers is
// not told to register one.
void TMov_VendaPedido::ExigirClienteCadastrado()
{
    if (TPZ_Variant::IsEmptyOrNull(Base()->GetLookup(Variant(S("S")), S("CHK_CLIENTE"), S("CADASTRO"), S("first 1 ID"),
                                                     S("STATUS <> 2"), nullptr, false)))
        throw TExceptionCadastroAusente(S("Não há cliente cadastrado!\rCadastre o cliente em Cadastro > Cadastro > "
                                          "Clientes e escolha-o no pedido."),
                                        S("TfCad_Cliente"));
}

// Does not return normally: it throws the registration message when no price table has STATUS 0,
// and otherwise asks for a valid table to be selected.
void TMov_VendaPedido::RecusarItemSemTabelaPreco()
{
    if (TPZ_Variant::IsEmptyOrNull(
            Base()->GetLookup(Variant(0), S("STATUS"), S("TABELA_PRECO"), S("first 1 ID"), QString(), nullptr, false)))
        throw TExceptionCadastroAusente(
            S("Não há tabela de preço cadastrada!\rCadastre uma em Cadastro > Vendas > Tabela de Preço e escolha-a "
              "em Configurações > Parâmetros > 2 - Pedido de Venda > Tabela Preco Padrão."),
            S("TfCad_TabelaPreco"));
    throw TExceptionValidacao(S("Por favor Selecione uma Tabela de Preço Válida!"));
}

// Gives the logged-in user's employee ID only if that record is a seller with TIPO_VENDEDOR 0, the
// same kind the FK_VENDEDOR lookup takes when external sellers are in use. No user, no employee or
// another kind of record gives null.
Variant TMov_VendaPedido::GetIDVendedorUsuarioLogado()
{
    if (!DadosGerais || !DadosGerais->UsuarioAtual() || DadosGerais->UsuarioAtual()->Funcionario.IsNull())
        return Variant::Null();
    return Base()->GetLookup(DadosGerais->UsuarioAtual()->Funcionario, S("ID"), S("CADASTRO"), S("ID"),
                             S("CHK_VENDEDOR = 'S' and TIPO_VENDEDOR = 0"));
}

// Fills a new order. The order type is settled before the number is drawn, and the price table and
// seller come last from the configuration. When Navegando() is false only the base defaults are
// set.
void TMov_VendaPedido::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_Pedido::DataSetNewRecord(DataSet);
    if (!Navegando())
        return;
    TAbsDataBase *b = Base();
    Campo(S("STATUS"))->SetAsInteger(PedSt_Aberto);
    // Freight codes count from 1, so 2 is displayed as the second entry of the list in use.
    Campo(S("FRETE_POR_CONTA"))->SetAsInteger(2);
    const Variant lTipo = Parametro(b, "FK_PDV_TIPO_PEDIDO");
    if (!lTipo.IsNull())
        Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
    // Nothing to choose from: the operator learns where sale types are registered.
    if (Campo(S("FK_TIPO_PEDIDO"))->IsNull() &&
        TPZ_Variant::IsEmptyOrNull(
            b->GetLookup(Variant(int(TpPedTp_Venda)), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false)))
        throw TExceptionCadastroAusente(
            S("Não há tipo de pedido de venda cadastrado!\rCadastre um em Configurações > Tipo de Pedido e escolha-o "
              "em Configurações > Parâmetros > 2 - Pedido de Venda > Tipo de Pedido Padrão."),
            S("TfCfg_TipoPedido"));
    // Leaves the loop only with a type set or by EAbort. A missing EscolherTipoPedido callback
    // counts as closing without a choice. A refused type leaves the field null, which is what
    // brings the question round again.
    while (Campo(S("FK_TIPO_PEDIDO"))->IsNull()) {
        TPortaMensagem::Avisar(S("Não está cadastrado um tipo de pedido padrão!\rClique Fechar e selecione um tipo de "
                                 "pedido para continuar."));
        const Variant lEscolhido = EscolherTipoPedido ? EscolherTipoPedido() : Variant::Null();
        // Closed without a choice: the new order is abandoned, not asked forever.
        if (lEscolhido.IsNull())
            throw EAbort(QString());
        try {
            Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lEscolhido);
        } catch (const TExceptionValidacao &E) {
            // A type that is no sale: said, and the choice comes again.
            TPortaMensagem::Avisar(E.Message());
        }
    }
    // Numbered once the order has its type: a new order given up before it spends no number.
    Campo(S("NRO_PEDIDO"))->SetAsInteger(b->GetAutoIncrement(S("GEN_PEDIDO_NRO")));
    Campo(S("DATA_EMISSAO"))->SetAsDateTime(HoraServidor());
    Campo(S("FINALIDADE_NFE"))->SetAsInteger(0);
    TSysCfgGeral *g = Geral();
    // With the flex system on, its reference table is used and the default table is not
    // considered. Otherwise the configuration only tells whether a default exists; the value
    // itself is read from PARAMETROS, and a null there leaves the order without a table.
    if (g && g->SistemaFlex()->UtilizaSistemaFlex) {
        Campo(S("FK_TABELA_PRECO"))->SetAsInteger(g->SistemaFlex()->TabelaPrecoReferencia);
    } else if (g && g->Venda()->TabelaPrecoId != 0) {
        const Variant lTabela = Parametro(b, "FK_TABELA_PRECO");
        if (!lTabela.IsNull())
            Campo(S("FK_TABELA_PRECO"))->SetAsVariant(lTabela);
    }
    // The seller is filled in only under this module setting, and stays empty when the user is not
    // a seller, which the mandatory-seller check in DataSetBeforePost may then refuse.
    if (g && g->Venda()->ModuloVendedor == TMdlVnddr_NormalUsuarioLogado) {
        const Variant lVendedor = GetIDVendedorUsuarioLogado();
        if (!lVendedor.IsNull())
            Campo(S("FK_VENDEDOR"))->SetAsVariant(lVendedor);
    }
}

// Last gate before the order is written: an exception here stops the post. Required fields are
// tested first, so the later rules can count on a customer, a company and a type being present.
void TMov_VendaPedido::DataSetBeforePost(TDataSet *DataSet)
{
    // With FValidaBeforePost off, the base checks are skipped along with the ones below, and only
    // the process event is registered. Code that switches the flag off takes on the validity of
    // the row itself.
    if (!FValidaBeforePost) {
        if (Navegando())
            RegistraEventoProcesso();
        return;
    }
    TMov_Pedido::DataSetBeforePost(DataSet);
    if (!Navegando())
        return;
    // Integer keys must also be above zero, so an FK_EMPRESA of 0 is refused just like an empty
    // one. Dates are not integers and only go through FieldValid.
    const auto lExigir = [](TField *f, const QString &pMensagem) {
        if (!TPZ_DataBase::FieldValid(f, false) || (f->DataType() == ftInteger && f->AsInteger() <= 0))
            TFieldHelper::Recusar(f, pMensagem);
    };
    // Comes before the plain request for a customer, so that an empty registry is answered with
    // where to register one instead of a demand that cannot be met.
    if (Campo(S("FK_CADASTRO"))->IsNull() || Campo(S("FK_CADASTRO"))->AsInteger() <= 0)
        ExigirClienteCadastrado();
    lExigir(Campo(S("FK_CADASTRO")), S("Por favor, digite o cliente."));
    lExigir(Campo(S("FK_EMPRESA")), S("Por favor, digite a empresa."));
    lExigir(Campo(S("FK_TIPO_PEDIDO")), S("Por favor, Digite o Tipo de Pedido."));
    // Both dates are optional: an empty one is accepted, and only a filled one has to be valid.
    if (!Campo(S("DATA_SAIDA_ENTRADA"))->IsNull())
        lExigir(Campo(S("DATA_SAIDA_ENTRADA")), S("Digite uma Data de Saida válida."));
    if (!Campo(S("DATA_PREVISAO"))->IsNull())
        lExigir(Campo(S("DATA_PREVISAO")), S("Digite uma Data Entrega/Previsão válida."));
    // Rounded to two decimals before comparing, as the percentage is displayed: 99.996 becomes
    // 100.00 and is refused, while 99.994 becomes 99.99 and passes.
    const double lPerc = Campo(S("PERCENTUAL_DESCONTO_TOTAL"))->AsFloat();
    if (SimpleRoundTo(lPerc, -2) >= 100)
        throw TExceptionValidacao(S("Desconto não pode ser maior ou igual a 100%."));
    // When the order total equals its IPI, nothing is left of the products after the discount. The
    // comparison also holds when both are zero, so an order without value cannot carry a discount
    // percentage.
    if (lPerc != 0 && Campo(S("TOTAL_PEDIDO"))->AsCurrency() == Campo(S("TOTAL_IPI"))->AsCurrency())
        throw TExceptionValidacao(S("Desconto não pode ser maior que total de produtos."));
    // Turns null totals into zero, so the stored row has numbers in both columns.
    for (const char *c : {"TOTAL_DESCONTO", "TOTAL_ACRESCIMO"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    TSysCfgGeral *g = Geral();
    const int lStatus = Campo(S("STATUS"))->AsInteger();
    const int lOrigem = Campo(S("ORIGEM"))->AsInteger();
    const bool lModuloNormal = g && (g->Venda()->ModuloVendedor == TMdlVnddr_Normal ||
                                     g->Venda()->ModuloVendedor == TMdlVnddr_NormalUsuarioLogado);
    // A seller is demanded only in the two normal seller modules, for statuses other than 2, 3 and
    // 4 and for origins 0 and 1. Orders of other origins can be saved without one.
    if (lModuloNormal && lStatus != 2 && lStatus != 3 && lStatus != 4) {
        if (g->Venda()->VendedorObrigatorio && Campo(S("FK_VENDEDOR"))->IsNull() && (lOrigem == 0 || lOrigem == 1))
            TFieldHelper::Recusar(Campo(S("FK_VENDEDOR")), S("O Campo vendedor é obrigatorio!"));
        if (g->Venda()->VendedorExternoObrigatorio && Campo(S("FK_VENDEDOR_EXTERNO"))->IsNull() &&
            (lOrigem == 0 || lOrigem == 1))
            TFieldHelper::Recusar(Campo(S("FK_VENDEDOR_EXTERNO")), S("O Campo vendedor externo é obrigatorio !"));
    }
    const TUsuarioVO *lUsuario = DadosGerais ? DadosGerais->UsuarioAtual() : nullptr;
    const Variant lFuncionario = lUsuario ? lUsuario->Funcionario : Variant::Null();
    const Variant lCliente = Campo(S("FK_CADASTRO"))->AsVariant();
    // A customer with no seller of its own is open to all users at this point. If the customer
    // belongs to seller 7 and the user is employee 9, the save needs
    // Modulo_FuncCadastroClienteVendedor.
    if (lModuloNormal) {
        const Variant lVendedorCliente =
            Base()->GetLookup(lCliente, S("ID"), S("CADASTRO"), S("FK_VENDEDOR"), S("CHK_CLIENTE = 'S'"), nullptr, false);
        // A user without an employee is no seller of anybody's customers.
        const bool lOutroVendedor =
            !lVendedorCliente.IsNull() && (lFuncionario.IsNull() || lFuncionario.AsInteger() != lVendedorCliente.AsInteger());
        if (lOutroVendedor && !TPZ_ControleUsuario::Permissao(Modulo_FuncCadastroClienteVendedor))
            throw TExceptionValidacao(S("Você Não Tem Permissão Para Administrar Este Cliente!"));
    }
    // The sale limit sees the order rounded up to whole reais: a few cents over
    // the limit are over it.
    const int lTotal = int(std::ceil(Campo(S("TOTAL_PEDIDO"))->AsCurrency().ToDouble() - 1e-9));
    // The wording follows LIMITE_VENDAS_POR: null or 0 speaks of the customer's limit, another
    // value of the company group's. It is a function so that the parameter is read only when a
    // message is needed.
    const auto lAvisoLimite = [this] {
        const Variant lPor = Base()->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("Coalesce(LIMITE_VENDAS_POR, 0)"),
                                               {}, nullptr, false);
        return !lPor.IsNull() && lPor.AsInteger() != 0
                   ? S("Aviso: Esse pedido excede o limite de vendas do Grupo de Empresas !")
                   : S("Aviso: Esse pedido excede o limite de vendas do Cliente !");
    };
    const int lTipo = Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger();
    // This limit check warns and lets the save go on; clearing FValidaLimite keeps later posts
    // from repeating the warning. The total passed is whole reais: 1000.01 is checked as 1001,
    // while the 1e-9 taken off keeps floating-point noise from turning 1000.00 into 1001. Without
    // the PermiteVenda callback there is no limit check.
    if (lTipo == TpPedTp_Venda && (lStatus == 0 || lStatus == 1) && FValidaLimite && RegrasVenda().PermiteVenda &&
        !RegrasVenda().PermiteVenda(lCliente.IsNull() ? 0 : lCliente.AsInteger(), lTotal, TCtCrLcl_Venda)) {
        TPortaMensagem::Avisar(lAvisoLimite());
        FValidaLimite = false;
    }
    // The type before the edit. A new order has none, so both flags below are false and the
    // conversion rules do not touch it.
    const Variant lTipoAntes = Campo(S("LKP_TIPO_PEDIDO_TIPO"))->OldValue();
    const bool lEraVenda = !lTipoAntes.IsNull() && !lTipoAntes.IsEmpty() && lTipoAntes.AsInteger() == TpPedTp_Venda;
    const bool lEraOrcamento =
        !lTipoAntes.IsNull() && !lTipoAntes.IsEmpty() && lTipoAntes.AsInteger() == TpPedTp_OrcamentoVenda;
    // Turning a stored sale into a quote needs its own permission.
    if (DtSet()->State() != dsInsert && lEraVenda && lTipo == TpPedTp_OrcamentoVenda &&
        !TPZ_ControleUsuario::Permissao(Modulo_FuncConvPedVendaToOrcamento))
        throw TExceptionValidacao(S("Você não tem permissão para alterar Ped. Venda para Orçamento !"));
    // Turning a quote into a sale is stricter than an ordinary sale: going over the limit throws
    // here, whereas above it only warns.
    if (lEraOrcamento && lTipo == TpPedTp_Venda && RegrasVenda().PermiteVenda &&
        !RegrasVenda().PermiteVenda(lCliente.IsNull() ? 0 : lCliente.AsInteger(), lTotal, TCtCrLcl_OrcamentoParaVenda))
        throw TExceptionValidacao(lAvisoLimite());
    // lModuloNormal is true only with a configuration present, which is what lets
    // ValidarVisibilidadeCliente use Geral() without testing it.
    if (lModuloNormal && !Administrador() && g->Venda()->VisualizacaoVendCliente != TVisuCli_SemControle &&
        !lCliente.IsNull())
        ValidarVisibilidadeCliente(lCliente);
    // A status without an old value becomes -1, so a new order sends no event even if it is stored
    // already settled. The event marks the step from Digitacao or Aberto to Baixado or Faturado;
    // saving a settled order again does not repeat it.
    const Variant lStatusAntes = Campo(S("STATUS"))->OldValue();
    const int lAntes = lStatusAntes.IsNull() || lStatusAntes.IsEmpty() ? -1 : lStatusAntes.AsInteger();
    if ((lAntes == PedSt_Digitacao || lAntes == PedSt_Aberto) && (lStatus == PedSt_Baixado || lStatus == PedSt_Faturado))
        TAnalyticsSender::SendEvento(S("finaliza_pedido_venda"));
}

// Applies at save time the visibility that CreateBefore put into the customer lookup, for
// customers that reached the order by another route. FPermissaoConsulta lifts the refusal in both
// modes.
void TMov_VendaPedido::ValidarVisibilidadeCliente(const Variant &pCliente)
{
    const TUsuarioVO *u = DadosGerais ? DadosGerais->UsuarioAtual() : nullptr;
    if (!u)
        return;
    const QString lRecusa = S("Você não tem permissão para fazer venda para este cliente!");
    if (Geral()->Venda()->VisualizacaoVendCliente == TVisuCli_Vendedor) {
        const char *lColuna = nullptr;
        if (u->TipoVendedorInt == 0)
            lColuna = "FK_VENDEDOR";
        else if (u->TipoVendedorInt == 1)
            lColuna = "FK_REPRESENTANTE";
        else
            throw TExceptionErroInterno(S("Tipo TVendedorTipo não previsto em uTMov_VendaPedido.\rPor favor, entre em "
                                          "contato com a Zelnar Sistemas."));
        // A customer whose seller column is empty counts as somebody else's, so a restricted
        // seller cannot sell to an unassigned customer. Because of the CHK_CLIENTE condition, a
        // record that is not a customer ends the same way.
        const Variant lDono = Base()->GetLookup(pCliente, S("ID"), S("CADASTRO"), S(lColuna), S("CHK_CLIENTE = 'S'"), nullptr, false);
        const bool lOutro = lDono.IsNull() || lDono.AsInteger() != u->Funcionario.AsInteger();
        if (!u->Funcionario.IsNull() && lOutro && !FPermissaoConsulta)
            throw TExceptionValidacao(lRecusa);
    } else if (Geral()->Venda()->VisualizacaoVendCliente == TVisuCli_GrupoVenda) {
        const qint32 lVendedor = u->Funcionario.IsNull() ? 0 : u->Funcionario.AsInteger();
        // Counts the customer's memberships in groups where the user's employee is a seller; one
        // shared group is enough to pass. This is the same relation that ClienteDoGrupoDoVendedor
        // expresses as a filter.
        const Variant lMembros = Base()->GetLookup(
            pCliente, S("GVI.FK_CADASTRO"), S("CADASTRO_GRUPO_VENDA_ITEM GVI"), S("COUNT(GVI.ID)"),
            S("GVI.TIPO=0 and GVI.FK_CADASTRO_GRUPO_VENDA in (select distinct GVV.FK_CADASTRO_GRUPO_VENDA from "
              "CADASTRO_GRUPO_VENDA_ITEM GVV where GVV.TIPO=1 and GVV.FK_CADASTRO = %1)")
                .arg(lVendedor),
            nullptr, false);
        if ((lMembros.IsNull() || lMembros.AsInteger() == 0) && !FPermissaoConsulta)
            throw TExceptionValidacao(lRecusa);
    }
}

// Runs once the order has been sent to the database, since the flex credit and the link both need
// its ID. An empty dataset has no order to work on and is left alone.
void TMov_VendaPedido::AfterSendDB(TBaseSistema *)
{
    if (DtSet()->IsEmpty())
        return;
    const qint32 lId = Campo(S("ID"))->AsInteger();
    const int lOrigem = Campo(S("ORIGEM"))->AsInteger();
    // The seller's flex credit of a settled order, in the save's transaction: a
    // failure there saves nothing.
    if (Geral() && Geral()->SistemaFlex()->UtilizaSistemaFlex && Campo(S("STATUS"))->AsInteger() == PedSt_Baixado &&
        (lOrigem == 0 || lOrigem == 13) && RegrasVenda().InserirFlex)
        RegrasVenda().InserirFlex(lId, Transaction());
    // An empty link means there is none to store, and the column keeps the value it had.
    const QString lLink = TOtr_LinkAcompanhamento::Gerar(lId);
    if (!lLink.isEmpty())
        GravarLinkAcompanhamento(lId, lLink);
}

// Asks for the customer's record to be reviewed when the last review is old enough, then stamps
// the time. The caller must have found a configuration, since Geral() is used here without a test.
void TMov_VendaPedido::RevisaCliente(qint32 pClienteID)
{
    TAbsDataBase *b = Base();
    const Variant lRevisao = b->GetLookup(Variant(pClienteID), S("ID"), S("CADASTRO"), S("DATA_HORA_REVISAO"), {}, nullptr,
                                          false);
    // A customer not yet reviewed gets day zero, at the end of 1899, so the interval exceeds any
    // ordinary limit and the review is due.
    const TDateTime lUltima = lRevisao.IsNull() ? TDateTime(0) : lRevisao.AsDateTime();
    const TDateTime lAgora = b->GetDateTime();
    // Whole days are counted: with RevisaClienteDias at 90, a review 89 days old ends here and one
    // 90 days old goes on.
    if (DaysBetween(lAgora, lUltima) < Geral()->Venda()->RevisaClienteDias)
        return;
    // A complete record passes and is not stamped: it is looked at again next time.
    if (!TCad_CadastroAlterar::Verificar(pClienteID, true, Campo(S("ORIGEM"))->AsInteger(), false))
        return;
    // Its own transaction, committed at once: the stamp stays even when the
    // order is abandoned, so the operator is not asked again for this customer.
    TAbsTransaction lTransacao(b);
    b->ExecuteSQL(&lTransacao, S("UPDATE CADASTRO SET DATA_HORA_REVISAO = :DATA_HORA WHERE ID = :ID"),
                  {Variant::FromDate(lAgora), Variant(pClienteID)});
}

// Uses the order's own transaction, so the link is undone together with the order if the save
// fails. It updates the table directly and leaves the dataset's field as it was.
void TMov_VendaPedido::GravarLinkAcompanhamento(qint32 pPedidoID, const QString &pLink)
{
    Base()->ExecuteSQL(Transaction(), S("UPDATE PEDIDO SET LINK_ACOMPANHAMENTO =:LINK where ID = :ID"),
                       {Variant(pLink), Variant(pPedidoID)});
}

// Refuses a payment term whose minimum the order does not reach. No term, or a minimum that is
// null or not above zero, means no rule. Reaching the minimum exactly is enough: with 100.00, an
// order of 100.00 passes and one of 99.99 is refused.
void TMov_VendaPedido::ValidarFaturaPrazoValorMinimo()
{
    TField *lPrazo = Campo(S("FK_FATURA_PRAZO"));
    if (lPrazo->IsNull())
        return;
    const Variant lMinimo = Base()->GetLookup(lPrazo->AsVariant(), S("ID"), S("FATURA_PRAZO"), S("VALOR_MINIMO"));
    const double lTotal = Campo(S("TOTAL_PEDIDO"))->AsCurrency().ToDouble();
    if (lMinimo.IsNull() || lMinimo.AsDouble() <= 0 || lTotal >= lMinimo.AsDouble())
        return;
    const auto lFormato = [](double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); };
    TFieldHelper::Recusar(lPrazo, S("O valor deste pedido não atingiu o valor mínimo para uso desta Forma de Pagamento."
                                "\r\rValor mínimo para uso da Forma de Pagamento: ") +
                              lFormato(lMinimo.AsDouble()) + S("\r") + S("Valor do pedido: ") + lFormato(lTotal));
}

// Chooses between the two freight lists. The long one needs NF-e version 4.00 both in the current
// company and in the order's company; an order with no company yet is judged by the current one
// alone. Missing configuration at any level gives the short list.
bool TMov_VendaPedido::ListaLongaFrete()
{
    if (!GSysCfg() || !DadosGerais)
        return false;
    const auto lVersao400 = [](qint32 pEmpresa) {
        TSysCfgEmpresa *e = GSysCfg()->Empresa(pEmpresa);
        return e && e->Fiscal() && e->Fiscal()->NFe() && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
    };
    const qint32 lEmpresa = Campo(S("FK_EMPRESA"))->AsInteger();
    return lVersao400(DadosGerais->EmpresaID()) && (lEmpresa == 0 || lVersao400(lEmpresa));
}

// Builds the text shown for coded fields. Clearing it first means that a null value, or a freight
// code outside the list, shows as blank.
void TMov_VendaPedido::VendaGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const int lValor = Sender->AsInteger();
    if (EhCampo(Sender, "FRETE_POR_CONTA")) {
        // Codes start at 1 and list positions at 0, so code 3 shows the entry at position 2. Both
        // lists need six entries for this range, because at() requires an existing position.
        if (lValor >= 1 && lValor <= 6)
            Text = (ListaLongaFrete() ? PedidoTextos::FretePorContaLongo() : PedidoTextos::FretePorContaCurto())
                       .at(lValor - 1);
    } else if (EhCampo(Sender, "TOTAL_FLEX")) {
        // Zero is shown as not calculated rather than as 0,00. The alignment is set on the field
        // along with the text, so it has to be set in both branches to follow the value from row
        // to row.
        if (Sender->AsFloat() != 0) {
            Text = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Sender->AsFloat(), 'f', 2);
            Sender->SetAlignment(taRightJustify);
        } else {
            Text = S("Ñ Calculado");
            Sender->SetAlignment(taCenter);
        }
    } else if (EhCampo(Sender, "PRIORIDADE_ENTREGA")) {
        Text = PedidoTextos::Texto(PedidoTextos::PrioridadeEntrega(), lValor);
    }
}

// The reverse of VendaGetText for typed or picked text; empty text clears the field whichever it
// is.
void TMov_VendaPedido::VendaSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (EhCampo(Sender, "FRETE_POR_CONTA")) {
        // The list has to be the one VendaGetText showed, which is why both ask ListaLongaFrete.
        // The second entry is at position 1 and is stored as 2; text that is not in the list
        // leaves the old value in place.
        const QStringList &l = ListaLongaFrete() ? PedidoTextos::FretePorContaLongo() : PedidoTextos::FretePorContaCurto();
        const int i = int(l.indexOf(Text));
        if (i >= 0)
            Sender->SetAsInteger(i + 1);
    } else if (EhCampo(Sender, "PRIORIDADE_ENTREGA")) {
        // Priorities are stored as the position itself, counted from 0, without the +1 used for
        // freight.
        Sender->SetAsInteger(int(PedidoTextos::PrioridadeEntrega().indexOf(Text)));
    } else if (Text.trimmed() == QLatin1String("/  /")) {
        // What remains of a date mask left blank; it means no date and would not convert to one.
        Sender->Clear();
    } else {
        Sender->SetAsString(Text);
    }
}

// Reacts to a changed company, customer, order type or invoice purpose. Company settings are
// applied even when Navegando() is false; the rest runs only when it is true. The blocks go from
// refusals to defaults to the tax recalculation, and several return early, so where a step stands
// decides whether it is reached.
void TMov_VendaPedido::FieldOnChange(TField *Sender)
{
    TMov_Pedido::FieldOnChange(Sender);
    TAbsDataBase *b = Base();
    TSysCfgGeral *g = Geral();
    if (EhCampo(Sender, "LKP_EMPRESA")) {
        // The company's limit on items per order; 0 when the company has no row or no value there.
        const Variant lMaximo = b->GetLookup(Campo(S("FK_EMPRESA"))->AsVariant(), S("FK_EMPRESA"),
                                             S("PARAMETROS_IMPRESSO"), S("VENDA_PEDIDO_QTDE_ITEM"));
        FQtdeMaxItem = lMaximo.IsNull() ? 0 : lMaximo.AsInteger();
        // The rule on selling without stock belongs to the company, so the item objects already
        // present are given the new company's setting.
        const qint32 lEmpresa = Campo(S("FK_EMPRESA"))->AsInteger();
        if (lEmpresa != 0 && GSysCfg())
            for (TMov_VendaPedidoItem *i : ComponentsOf<TMov_VendaPedidoItem>())
                i->SetTravaVendaEstoque(GSysCfg()->Empresa(lEmpresa)->Venda()->VendaSemEstoque);
    }
    // The company that comes with a loaded order is noted as accepted, so that a later refused
    // change has somewhere to go back to.
    if (!Navegando()) {
        if (EhCampo(Sender, "LKP_EMPRESA"))
            FEmpresaAceita = Campo(S("FK_EMPRESA"))->AsVariant();
        return;
    }
    // Tells the screen about the change and returns FExitChange, through which it can stop the
    // remaining steps. Company and type changes are reported only with a customer chosen; a
    // customer change is reported even when the field was emptied.
    const auto lEventoCadastro = [this](TField *pSender, bool pExigeCliente) {
        if (!OnChangeCadastro)
            return false;
        TField *c = Campo(S("FK_CADASTRO"));
        if (pExigeCliente && (c->IsNull() || c->AsInteger() < 1))
            return false;
        OnChangeCadastro(this, c->AsInteger(), Campo(S("FK_EMPRESA"))->AsVariant(),
                         Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsVariant());
        return FExitChange;
    };
    // Changing company moves the order to another stock, so the items are checked again, but only
    // if the type generates stock, there is an item and stock validation is on.
    if (EhCampo(Sender, "LKP_EMPRESA") && Campo(S("LKP_GERAESTOQUE"))->AsString() == QLatin1String("S") && PrimeiroItem() &&
        FValidaEstoque && RegrasVenda().TravaOrcamentoToVenda) {
        try {
            RegrasVenda().TravaOrcamentoToVenda(this, PrimeiroItem());
        } catch (const std::exception &E) {
            // Keeps the library's own message when the error is one of its exceptions and falls
            // back to what() for other standard ones, so the operator sees the actual reason.
            const Exception *lE = dynamic_cast<const Exception *>(&E);
            const QString lMotivo = lE ? lE->Message() : QString::fromUtf8(E.what());
            // Back to the company the order had, whose rules run again. A new
            // order has no stored company, so the last one accepted is kept.
            const Variant lAntes = Campo(S("FK_EMPRESA"))->OldValue();
            // Order of preference: the last company accepted, then the stored one, then 0. If an
            // order stored with company 1 was changed to 2 and company 3 is then refused, it goes
            // back to 2.
            const Variant lVolta = !FEmpresaAceita.IsNull() && !FEmpresaAceita.IsEmpty() ? FEmpresaAceita
                                   : lAntes.IsNull() || lAntes.IsEmpty() ? Variant(0)
                                                                         : Variant(lAntes.AsInteger());
            Campo(S("FK_EMPRESA"))->SetAsVariant(lVolta);
            throw TExceptionValidacao(S("Não foi possível alterar a Empresa.\r") + lMotivo);
        }
    }
    // Reached only when the stock check passed or did not apply, so a refused company is not
    // recorded. It has to stay ahead of the callback below, which may end the method.
    if (EhCampo(Sender, "LKP_EMPRESA"))
        FEmpresaAceita = Campo(S("FK_EMPRESA"))->AsVariant();
    if (EhCampo(Sender, "LKP_EMPRESA") && lEventoCadastro(Sender, true))
        return;
    // The customer's notice is shown before the blocking checks further down, so it appears even
    // for a customer that is then refused.
    if (EhCampo(Sender, "LKP_CADASTRO") && !Campo(S("FK_CADASTRO"))->IsNull()) {
        const Variant lAviso =
            b->GetLookup(Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"), S("AVISO"), {}, nullptr, false);
        if (!lAviso.IsNull())
            TPortaMensagem::AvisoCadastro(lAviso.AsString(), 5);
    }
    if (EhCampo(Sender, "LKP_TIPO_PEDIDO")) {
        // Lives until the end of this block, and so covers the statements below that put the old
        // type back into the order.
        TCampoDesligado lDesligado(Sender);
        // The type's note is written only when the order's text does not already contain it, so
        // choosing the same type again leaves an edited note alone. When it is written, it takes
        // the place of the text that was there.
        const Variant lObs = b->GetLookup(Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                                          S("OBSERVACAO_PEDIDO"));
        if (!lObs.IsNull() && !lObs.AsString().trimmed().isEmpty() &&
            !Campo(S("OBSERVACAO"))->AsString().contains(lObs.AsString()))
            Campo(S("OBSERVACAO"))->SetAsString(lObs.AsString());
        TField *lTipoPedido = Campo(S("FK_TIPO_PEDIDO"));
        if (RegrasVenda().CheckTipoPedido && PrimeiroItem() && FValidaEstoque &&
            RegrasVenda().CheckTipoPedido(this, lTipoPedido->AsInteger())) {
            const Variant lAntes = lTipoPedido->OldValue();
            // Translates a type's ID into its TIPO. A null or empty ID gives null, so a new order,
            // which has no earlier type, is not taken for a quote being converted.
            const auto lTipoDe = [b](const Variant &pTipo) {
                return pTipo.IsNull() || pTipo.IsEmpty() ? Variant::Null()
                                                         : b->GetLookup(pTipo, S("ID"), S("TIPO_PEDIDO"), S("TIPO"));
            };
            const Variant lTipoAntes = lTipoDe(lAntes);
            const Variant lTipoNovo = lTipoDe(lTipoPedido->AsVariant());
            if (!lTipoAntes.IsNull() && !lTipoNovo.IsNull() && FOnOrcamentoToVenda &&
                lTipoAntes.AsInteger() == TpPedTp_OrcamentoVenda && lTipoNovo.AsInteger() == TpPedTp_Venda) {
                // A quote becoming a sale goes through the screen's conversion, not the lock.
                lTipoPedido->SetAsVariant(lAntes);
                // The old type is back in the field before this call, so the conversion starts
                // from an order that is still a quote. The return also skips the tax
                // recalculation, as the type has not changed.
                FOnOrcamentoToVenda();
                return;
            }
            // A refusal has put the type back and warned: nothing more to say.
            if (RegrasVenda().EstoqueTrava && !RegrasVenda().EstoqueTrava(this, PrimeiroItem()))
                throw EAbort(QString());
        }
        if (lEventoCadastro(Sender, true))
            return;
    }
    if (EhCampo(Sender, "LKP_CADASTRO")) {
        TField *lCliente = Campo(S("FK_CADASTRO"));
        if (!lCliente->IsNull()) {
            // Only the newest CADASTRO_NEGATIVACAO row counts, and it blocks when its OPERACAO is
            // 0: an older block followed by another operation does not. The (1=1) is there just to
            // let the Order by travel in the condition argument.
            const std::vector<Variant> lBloqueio =
                b->GetLookup(lCliente->AsVariant(), S("FK_CADASTRO"), S("CADASTRO_NEGATIVACAO"),
                             QStringList{S("First 1 OPERACAO"), S("OBSERVACAO_OPERADOR")}, S("(1=1) Order by DATA_HORA Desc"),
                             nullptr, false);
            if (!lBloqueio.empty() && !lBloqueio[0].IsNull() && lBloqueio[0].AsInteger() == 0) {
                // Emptied before the exception is thrown; otherwise the blocked customer would
                // stay on the order after the message is closed.
                lCliente->Clear();
                QString lMensagem = S("Não é possivel fazer venda para este cliente, pois ele está negativado !");
                if (lBloqueio.size() > 1 && !lBloqueio[1].IsNull())
                    lMensagem += S("\r\n\r\nObservação: ") + VarToStr(lBloqueio[1]);
                throw TExceptionValidacao(lMensagem);
            }
            const Variant lFrete = b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"), S("FRETE_POR_CONTA"));
            if (!lFrete.IsNull())
                Campo(S("FRETE_POR_CONTA"))->SetAsVariant(lFrete);
        }
        // Runs after the block check, so the screen does not hear of a blocked customer. The
        // callback receives this order and may change it, which is why the steps below test the
        // customer for null again.
        if (lEventoCadastro(Sender, false))
            return;
        if (g && g->Venda()->RevisaCliente == TRevCad_AoAdicionarCliente && !lCliente->IsNull())
            RevisaCliente(lCliente->AsInteger());
        if (!lCliente->IsNull()) {
            const Variant lStatus = b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"), S("STATUS"));
            if (!lStatus.IsNull() && lStatus.AsInteger() == 2) {
                lCliente->Clear();
                throw TExceptionValidacao(S("Cliente Inativo!"));
            }
        }
        // Outside the flex system the customer's own price table wins if its STATUS is 0. With
        // customer table 5 and order table 2 the order takes 5; with no customer table it keeps 2;
        // with neither, it takes the configured default.
        if (!(g && g->SistemaFlex()->UtilizaSistemaFlex) && !lCliente->IsNull()) {
            const Variant lTabela =
                b->GetLookup(lCliente->AsVariant(), S("Cad.ID"),
                             S("CADASTRO Cad\rinner join TABELA_PRECO TP on (TP.ID = Cad.FK_TABELA_PRECO)"),
                             S("Cad.FK_TABELA_PRECO"), S("TP.STATUS = 0"));
            TField *lTabelaPedido = Campo(S("FK_TABELA_PRECO"));
            bool lNova = false;
            if (!lTabela.IsNull()) {
                lTabelaPedido->SetAsVariant(lTabela);
                lNova = true;
            } else if ((lTabelaPedido->IsNull() || lTabelaPedido->AsInteger() == 0) && g && g->Venda()->TabelaPrecoId != 0) {
                lTabelaPedido->SetAsInteger(g->Venda()->TabelaPrecoId);
                lNova = true;
            }
            // Called only when a table was assigned above, so an order that keeps its table also
            // keeps its prices.
            if (lNova && RecalcularComTabela) {
                RecalcularComTabela();
                // The recalculation may leave the dataset out of edit mode, and the assignments
                // that follow need it to be editing or inserting.
                if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
                    Editar();
            }
        }
        const Variant lPadrao = Parametro(b, "FK_CLIENTE");
        // The default customer from PARAMETROS is treated apart: its payment term and carrier are
        // not copied to the order, and its invoice purpose is set to 1 unless a preset one
        // applies.
        const bool lClientePadrao = !lPadrao.IsNull() && lCliente->AsInteger() == lPadrao.AsInteger();
        if (!lCliente->IsNull() && !lClientePadrao) {
            const std::vector<Variant> lDados =
                b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"),
                             QStringList{S("FK_FATURA_PRAZO"), S("FK_TRANSPORTADORA")});
            if (!lDados.empty() && !lDados[0].IsNull())
                Campo(S("FK_FATURA_PRAZO"))->SetAsVariant(lDados[0]);
            // The customer's carrier comes first, then the one in PARAMETROS; with neither, the
            // order keeps the carrier it had.
            if (lDados.size() > 1 && !lDados[1].IsNull()) {
                Campo(S("FK_TRANSPORTADORA"))->SetAsVariant(lDados[1]);
            } else {
                const Variant lTransportadora = Parametro(b, "FK_TRANSPORTADORA");
                if (!lTransportadora.IsNull())
                    Campo(S("FK_TRANSPORTADORA"))->SetAsVariant(lTransportadora);
            }
        }
        if (!lCliente->IsNull()) {
            // The purpose is decided in this order: the preset one, then 1 for an individual who
            // is not a rural producer or for the default customer, then the company's default, and
            // last the operator's choice.
            if (FOperacaoFinalidadePadrao != 255) {
                Campo(S("FINALIDADE_NFE"))->SetAsInteger(FOperacaoFinalidadePadrao);
            } else {
                const std::vector<Variant> lPessoa = b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"),
                                                                  QStringList{S("FISICA_JURIDICA"), S("CHK_PRODUTOR_RURAL")});
                const bool lFisica = !lPessoa.empty() && VarToStr(lPessoa[0]) == QLatin1String("F");
                const bool lRural = lPessoa.size() > 1 && VarToStr(lPessoa[1]) == QLatin1String("S");
                if ((lFisica && !lRural) || lClientePadrao) {
                    Campo(S("FINALIDADE_NFE"))->SetAsInteger(1);
                } else if (GSysCfg()) {
                    const int lFinalidade =
                        int(GSysCfg()->Empresa(Campo(S("FK_EMPRESA"))->AsInteger())->Fiscal()->NFe()->FinalidadePadrao);
                    // The company setting counts from 1 and the order's field from 0, so a setting
                    // of 3 is stored as 2.
                    if (lFinalidade >= 1 && lFinalidade <= 5) {
                        Campo(S("FINALIDADE_NFE"))->SetAsInteger(lFinalidade - 1);
                    } else if (lFinalidade == 0) {
                        // No default purpose for the company: the operator picks one, or none.
                        const quint8 lEscolhida = EscolherFinalidade ? EscolherFinalidade() : quint8(255);
                        // 255 means that nothing was chosen, or that there is no callback to ask,
                        // and the purpose stays as it was.
                        if (lEscolhida != 255)
                            Campo(S("FINALIDADE_NFE"))->SetAsInteger(lEscolhida);
                    }
                }
            }
            // Sellers are only filled into empty fields, so one already chosen survives a change
            // of customer. Without external sellers the customer's FK_VENDEDOR is copied as it is.
            const bool lExterno = g && g->Venda()->VendedorExterno;
            const std::vector<Variant> lVendedores =
                b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"), QStringList{S("FK_VENDEDOR"), S("FK_REPRESENTANTE")});
            const Variant lVendedor = lVendedores.empty() ? Variant::Null() : lVendedores[0];
            if (Campo(S("FK_VENDEDOR"))->IsNull() && !lExterno && !lVendedor.IsNull())
                Campo(S("FK_VENDEDOR"))->SetAsVariant(lVendedor);
            if (Campo(S("FK_VENDEDOR_EXTERNO"))->IsNull() && lExterno && lVendedores.size() > 1 &&
                !lVendedores[1].IsNull())
                Campo(S("FK_VENDEDOR_EXTERNO"))->SetAsVariant(lVendedores[1]);
            // With external sellers in use, the customer's seller is taken only if its
            // TIPO_VENDEDOR is 0, because the lookup set up in CreateBefore accepts no other kind
            // in this field.
            if (lExterno && !lVendedor.IsNull() && Campo(S("FK_VENDEDOR"))->IsNull()) {
                const Variant lTipoVendedor = b->GetLookup(lVendedor, S("ID"), S("CADASTRO"), S("TIPO_VENDEDOR"));
                if (!lTipoVendedor.IsNull() && lTipoVendedor.AsInteger() == 0)
                    Campo(S("FK_VENDEDOR"))->SetAsVariant(lVendedor);
            }
        }
    }
    if (EhCampo(Sender, "LKP_CADASTRO") || EhCampo(Sender, "FINALIDADE_NFE") || EhCampo(Sender, "LKP_TIPO_PEDIDO")) {
        TField *lCliente = Campo(S("FK_CADASTRO"));
        bool lSegue = true;
        // Other customers go straight to the recalculation. The configured default customer
        // triggers it only when registered as an individual who is not a rural producer.
        if (g && g->CfgDefault() && lCliente->AsInteger() == g->CfgDefault()->ClienteId) {
            const std::vector<Variant> lPessoa = b->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"),
                                                              QStringList{S("FISICA_JURIDICA"), S("CHK_PRODUTOR_RURAL")});
            lSegue = !lPessoa.empty() && VarToStr(lPessoa[0]) == QLatin1String("F") &&
                     !(lPessoa.size() > 1 && VarToStr(lPessoa[1]) == QLatin1String("S"));
        }
        if (lSegue && PrimeiroItem()) {
            // Screen updates are held while the items are rewritten. They must be released on both
            // paths, so an error releases them first and is then passed on.
            DtSet()->DisableControls();
            try {
                // The items take the IPI of the new customer, purpose or type; their
                // ST is cleared, and each item's post computes it again.
                TOtr_RecalculaST lRecalculo(this);
                lRecalculo.RecalculaIPI();
                lRecalculo.RecalculaST();
            } catch (...) {
                DtSet()->EnableControls();
                throw;
            }
            DtSet()->EnableControls();
        }
    }
}
