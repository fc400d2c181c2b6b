/*
 * Holds the header record of an order: how it is read, its starting values, the checks before
 * saving and the arithmetic between its amounts. A change to a total lands in FieldOnChange, which
 * keeps amount and percentage in step, spreads discount, surcharge, freight and insurance over the
 * items through Ratear, and ends in RecalcularTotais. The OLD_ fields remember the amount last
 * dealt with, so an unchanged amount is not spread again. The data set's Status decides whether
 * these rules run: outside browsing, loading and sending pass through without defaults, checks or
 * spreading.
 */
#include "pedido/TMov_Pedido.h"

#include <cmath>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "pedido/TMov_PedidoItem.h"
#include "TPZ_DataBase.h"
#include "TFieldHelper.h"
#include "TAnalyticsSender.h"
#include "TPZ_String.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "DateUtils.h"
#include "Exception.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TTipoLookup.h"

namespace {

// 0 when there is no current user; the callers then leave the user columns as they are.
qint32 UsuarioAtual()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

// Fields whose changes reach FieldOnChange. CreateAfter dereferences each one, so every name must
// exist in the data set, and a branch of FieldOnChange for a field not listed here would not run
// on its change.
const char *const kOnChange[] = {
    "TOTAL_PRODUTO", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_IPI", "TOTAL_FRETE", "TOTAL_SEGURO",
    "TOTAL_SUBSIDIO", "DISPESAS_DIVERSAS", "TOTAL_QUANTIDADE", "LKP_CADASTRO", "FINALIDADE_NFE", "TOTAL_ICMS",
    "QUANTIDADE_VOLUME", "TOTAL_CBS", "TOTAL_IBS_UF", "TOTAL_IBS_MUN", "TOTAL_ISEL", "PERCENTUAL_IPI_TOTAL",
    "PERCENTUAL_ACRESCIMO_TOTAL", "PERCENTUAL_DESCONTO_TOTAL", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FCP_ST_VALOR",
    "OLD_TOTAL_DESCONTO", "OLD_TOTAL_ACRESCIMO", "OLD_TOTAL_FRETE", "OLD_TOTAL_SEGURO"};

// The texts of a coded field, or null when it has none. The position in the list is the stored
// code, and FieldGetText and FieldSetText both use it, so reordering a list changes what saved
// orders mean.
const QStringList *ListaDoCampo(const TField *f)
{
    if (EhCampo(f, "STATUS"))
        return &PedidoTextos::Status();
    if (EhCampo(f, "FINALIDADE_NFE"))
        return &PedidoTextos::Finalidade();
    if (EhCampo(f, "GOURMET_TIPO"))
        return &PedidoTextos::GourmetTipo();
    if (EhCampo(f, "STATUS_LIBFINAN"))
        return &PedidoTextos::LiberacaoFinanceira();
    if (EhCampo(f, "ECM_TIPO_INTEGRACAO"))
        return &PedidoTextos::EcmIntegracao();
    if (EhCampo(f, "ECM_TIPO_MARKETPLACE"))
        return &PedidoTextos::EcmMarketplace();
    if (EhCampo(f, "ECM_TIPO_PAGAMENTO"))
        return &PedidoTextos::EcmPagamento();
    if (EhCampo(f, "LKP_TIPO_PEDIDO_TIPO"))
        return &PedidoTextos::TipoPedidoTipo();
    return nullptr;
}

} // namespace

// This is the Status, not the edit state: an order being edited still counts as browsing, and the
// handlers below depend on that.
bool TMov_Pedido::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// DefTabela is not const, hence the cast; nothing is changed through it.
TAbsDataBase *TMov_Pedido::Base() const
{
    return const_cast<TMov_Pedido *>(this)->DefTabela().DataBase;
}

// The fragment ends in a comma, so another column must follow it in the select. Its sum has to
// match the tax sum of RecalcularTotais, including the four columns added under the same switch,
// or the value would change between loading and editing.
QString TMov_Pedido::montaSQLTotalImpostos()
{
    QStringList l{S("  (Ped.TOTAL_IPI"), S(" + Ped.TOTAL_SUBS_TRIB_VALOR"), S(" + Ped.TOTAL_FCP_ST_VALOR")};
    if (TPZ_Geral::isEnabledRtc_fase2027())
        l << S(" + Ped.TOTAL_CBS") << S(" + Ped.TOTAL_IBS_UF") << S(" + Ped.TOTAL_IBS_MUN") << S(" + Ped.TOTAL_ISEL");
    l << S("  ) TOTAL_IMPOSTOS,");
    return l.join(QLatin1Char('\r'));
}

// The server's time without asking it on each call: the time read once plus what a local stopwatch
// has counted since. A new order invalidates the stopwatch to force a fresh reading.
TDateTime TMov_Pedido::HoraServidor()
{
    // An order left open for hours asks again, so a changed server clock is followed.
    constexpr qint64 kRenovarMs = 60LL * 60 * 1000;
    if (!FRelogioServidor.isValid() || FRelogioServidor.elapsed() > kRenovarMs) {
        FHoraServidor = Base()->GetDateTime();
        FRelogioServidor.start();
        return FHoraServidor;
    }
    // A TDateTime counts days, so milliseconds are divided by 86,400,000: 90 seconds after the
    // reading adds about 0.00104.
    return FHoraServidor + FRelogioServidor.elapsed() / (24.0 * 60 * 60 * 1000);
}

QList<TMov_PedidoItem *> TMov_Pedido::Itens() const
{
    return ComponentsOf<TMov_PedidoItem>();
}

void TMov_Pedido::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PEDIDO");
    DefTabela().Generator = S("GEN_PEDIDO_ID");
    DefTabela().GeneratorField = S("ID");
    const QString lPerc = S("0 end");
    // Company, order type and customer are inner joins, so an order without one of those rows does
    // not load; the other parties may be missing. The percentages are computed here: a discount of
    // 15 on products of 200 gives 7.5, and products of 0 give 0 instead of a division by zero. The
    // item count and quantity come grouped by order, so they do not multiply the order's row.
    DefTabela().SQL_Select =
        S("select Ped.*,\r"
          "  case when Ped.TOTAL_PRODUTO = 0 then 0 else (Ped.TOTAL_DESCONTO * 100) / Ped.TOTAL_PRODUTO end "
          "PERCENTUAL_DESCONTO_TOTAL,\r"
          "  case when Ped.TOTAL_PRODUTO = 0 then 0 else (Ped.TOTAL_ACRESCIMO * 100) / Ped.TOTAL_PRODUTO end "
          "PERCENTUAL_ACRESCIMO_TOTAL,\r"
          "  case when Ped.TOTAL_PRODUTO = 0 then 0 else (Ped.TOTAL_IPI * 100) / Ped.TOTAL_PRODUTO end "
          "PERCENTUAL_IPI_TOTAL,\r") +
        montaSQLTotalImpostos() +
        S("\r  Ped.TOTAL_FRETE + Ped.TOTAL_SEGURO TOTAL_FRETE_SEGURO,\r"
          "  Emp.FANTASIA Lkp_Empresa, Cad.RAZAO_SOCIAL LKP_CADASTRO, Cad.PEDIDO_DESCONTO LKP_VENDA_PEDIDO_DESCONTO,\r"
          "  Vend.RAZAO_SOCIAL LKP_VENDEDOR, Vend_ext.RAZAO_SOCIAL LKP_VENDEDOR_EXTERNO,\r"
          "  FPz.DESCRICAO Lkp_FaturaPrazo, TpPed.DESCRICAO Lkp_Tipo_Pedido, TpPed.TIPO Lkp_Tipo_Pedido_Tipo,\r"
          "  TpPed.CALCULA_IPI Lkp_Tipo_Pedido_Calcula_IPI, TpPed.GERA_ESTOQUE Lkp_GeraEstoque,\r"
          "  Usr.NOME Lkp_UsuarioNome, Trans.RAZAO_SOCIAL LKP_TRANSPORTADORA,\r"
          "  coalesce(Trans.CNPJ_CPF, '') LKP_TRANSPORTADORA_CNPJ, CEND.DESCRICAO LKP_ENDERECO_DESCRICAO,\r"
          "  TbPrc.DESCRICAO LKP_TABELA_PRECO,\r"
          "  (select first 1 NT.NRO_NOTA from NOTA_FISCAL NT where NT.FK_PEDIDO = Ped.ID and NT.STATUS <> 2) "
          "LKP_NRO_NOTA,\r"
          "  coalesce(PedIt.NRO_ITENS, 0) NRO_ITENS, coalesce(PedIt.QUANTIDADE, 0) TOTAL_QUANTIDADE\r"
          "from PEDIDO Ped\r"
          "inner join CADASTRO Emp on (Emp.ID = Ped.FK_EMPRESA)\r"
          "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)\r"
          "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)\r"
          "left join SYS_USUARIO Usr on (Usr.ID = Ped.FK_USUARIO_PED)\r"
          "left join TABELA_PRECO TbPrc on (TbPrc.ID = Ped.FK_TABELA_PRECO)\r"
          "left join (select FK_PEDIDO, count(ID) NRO_ITENS, sum(coalesce(QUANTIDADE, 0)) QUANTIDADE from PEDIDO_ITEM "
          "group by 1) PedIt on (PedIt.FK_PEDIDO = Ped.ID)\r"
          "left join FATURA_PRAZO FPz on (FPz.ID = Ped.FK_FATURA_PRAZO)\r"
          "left join CADASTRO Vend on (Vend.ID = Ped.FK_VENDEDOR)\r"
          "left join CADASTRO Vend_ext on (Vend_ext.ID = Ped.FK_VENDEDOR_EXTERNO)\r"
          "left join CADASTRO Trans on (Trans.ID = Ped.FK_TRANSPORTADORA)\r"
          "left join CADASTRO_ENDERECO CEND on (CEND.ID = Ped.FK_CADASTRO_ENDERECO)\r"
          "where (Ped.ID = :ID)");
    Q_UNUSED(lPerc);
    // These conditions belong to the lookups. The select above joins without them, so a saved
    // order still loads the name of a party that was made inactive later.
    const QString lAtivo = S("STATUS <> 2");
    const QString lVendedor = S("STATUS <> 2 and CHK_VENDEDOR = 'S'");
    const QString lTransportadora = S("STATUS <> 2 and CHK_TRANSPORTADORA = 'S'");
    // A company without a trade name is still the company: its name stands in.
    AddLookup(S("CADASTRO"), S("ID"), S("coalesce(FANTASIA, RAZAO_SOCIAL)"), S("FK_EMPRESA"), S("Lkp_Empresa"), ftString, 80,
              S("CHK_EMPRESA = 'S' and STATUS = 1"), true, TpLk_Empresa);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80, lAtivo, true,
              TpLK_PedidoCadastro);
    AddLookup(S("CADASTRO"), S("ID"), S("PEDIDO_DESCONTO"), S("FK_CADASTRO"), S("LKP_VENDA_PEDIDO_DESCONTO"), ftFloat, 0,
              lAtivo);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR"), S("LKP_VENDEDOR"), ftString, 80, lVendedor,
              true, TpLk_Vendedor);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR_EXTERNO"), S("LKP_VENDEDOR_EXTERNO"), ftString,
              80, lVendedor, true, TpLk_Vendedor);
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("Lkp_FaturaPrazo"), ftString, 30,
              S("STATUS = 0"), true);
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"), ftString, 80, {},
              true);
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("TIPO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido_Tipo"), ftInteger, 0, {},
              true);
    // Flags of the type: an empty one is a value, never a missing type.
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("CALCULA_IPI"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido_Calcula_IPI"),
              ftString, 1, {}, false);
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("GERA_ESTOQUE"), S("FK_TIPO_PEDIDO"), S("Lkp_GeraEstoque"), ftString, 5, {},
              false);
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("OBSERVACAO_PEDIDO"), S("FK_TIPO_PEDIDO"), S("OBSERVACAO"), ftMemo, 0);
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO_PED"), S("Lkp_UsuarioNome"), ftString, 30, {}, true);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_TRANSPORTADORA"), S("LKP_TRANSPORTADORA"), ftString, 80,
              lTransportadora, true, TpLk_Transportadora);
    AddLookup(S("CADASTRO"), S("ID"), S("coalesce(CNPJ_CPF,'')"), S("FK_TRANSPORTADORA"), S("LKP_TRANSPORTADORA_CNPJ"),
              ftString, 80, lTransportadora, true, TpLk_Transportadora);
    AddLookup(S("CADASTRO_ENDERECO"), S("ID"), S("DESCRICAO"), S("FK_CADASTRO_ENDERECO"), S("LKP_ENDERECO_DESCRICAO"),
              ftString, 50, {}, true);
    AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S("FK_TABELA_PRECO"), S("LKP_TABELA_PRECO"), ftString, 80,
              S("STATUS = 0"), true);
}

void TMov_Pedido::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Adds the fields the handlers need and the query may not have delivered, before the data set
    // creates its fields.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        // Looking first avoids defining a field twice when the select already brought it.
        const auto lCampo = [d](const char *pNome, TFieldType pTipo, int pTamanho = 0) {
            if (!d->FieldDefs().Find(S(pNome)))
                d->FieldDefs().Add(S(pNome), pTipo, pTamanho, false);
        };
        lCampo("LKP_NRO_NOTA", ftInteger);
        lCampo("NRO_ITENS", ftInteger);
        lCampo("TOTAL_QUANTIDADE", ftFloat);
        lCampo("PERCENTUAL_IPI_TOTAL", ftFloat);
        lCampo("PERCENTUAL_ACRESCIMO_TOTAL", ftFloat);
        lCampo("PERCENTUAL_DESCONTO_TOTAL", ftFloat);
        lCampo("LKP_TIPO_PEDIDO_CALCULA_IPI", ftString, 1);
        lCampo("Lkp_GeraEstoque", ftString, 5);
        lCampo("LKP_TRANSPORTADORA_CNPJ", ftString, 18);
        lCampo("OLD_TOTAL_DESCONTO", ftFloat);
        lCampo("OLD_TOTAL_ACRESCIMO", ftFloat);
        lCampo("OLD_TOTAL_FRETE", ftFloat);
        lCampo("OLD_TOTAL_SEGURO", ftFloat);
        lCampo("TOTAL_IMPOSTOS", ftFloat);
        lCampo("TOTAL_FRETE_SEGURO", ftFloat);
    };
    // Until a customer says otherwise IPI is calculated. The expiry check of a quote in
    // ValidarPedido stays off until FValidarData is set to true.
    FCalculaIPI = true;
    FValidarData = false;
}

void TMov_Pedido::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeEdit = [this](TDataSet *d) { DataSetBeforeEdit(d); };
    DtSet()->OnCalcReg = [this](TOperadorMatematico o) { DtSetCalcReg(o); };
    // Needs the fields to exist already, the OLD_ ones from CreateDtSet included.
    for (const char *c : kOnChange)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // Fields with pEntrada false are given a display text only; what is typed into them is not
    // translated by this class.
    const auto lTexto = [this](TField *f, bool pEntrada) {
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        if (pEntrada)
            f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    };
    for (const char *c : {"STATUS", "FINALIDADE_NFE", "GOURMET_TIPO", "STATUS_LIBFINAN"})
        lTexto(Campo(S(c)), true);
    for (const char *c : {"ORIGEM", "LKP_TIPO_PEDIDO_TIPO", "ECM_TIPO_INTEGRACAO", "ECM_TIPO_MARKETPLACE",
                          "ECM_TIPO_PAGAMENTO", "LKP_GERAESTOQUE"})
        lTexto(Campo(S(c)), false);
    Campo(S("NRO_PEDIDO"))->SetAlignment(taRightJustify);
}

void TMov_Pedido::DataSetNewRecord(TDataSet *)
{
    // While records are loaded or sent, a new row gets its values from that process and no
    // defaults.
    if (!Navegando())
        return;
    const qint32 lUsuario = UsuarioAtual();
    if (DadosGerais)
        Campo(S("FK_EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
    if (lUsuario != 0) {
        Campo(S("FK_USUARIO_PED"))->SetAsInteger(lUsuario);
        Campo(S("FK_ULTIMO_USUARIO_EDICAO"))->SetAsInteger(lUsuario);
    }
    Campo(S("STATUS"))->SetAsInteger(PedSt_Digitacao);
    for (const char *c : {"TOTAL_QUANTIDADE", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "PERCENTUAL_ACRESCIMO_TOTAL",
                          "PERCENTUAL_DESCONTO_TOTAL", "TOTAL_IPI", "PERCENTUAL_IPI_TOTAL"})
        Campo(S(c))->SetAsFloat(0);
    for (const char *c : {"FK_TERMINAL", "ECF_CCF", "FK_ECF_EQUIPAMENTO", "NRO_FICHA", "FK_TRANSPORTADORA", "FK_MESA"})
        Campo(S(c))->Clear();
    Campo(S("FRETE_POR_CONTA"))->SetAsInteger(2);
    Campo(S("PEDIDO_NRO_VIAS"))->SetAsInteger(1);
    Campo(S("SITUACAO"))->SetAsInteger(0);
    Campo(S("NRO_ITENS"))->SetAsInteger(0);
    Campo(S("ORIGEM"))->SetAsInteger(0);
    // Makes HoraServidor ask the server, so the issue date does not rest on a reading taken for an
    // earlier order.
    FRelogioServidor.invalidate();
    Campo(S("DATA_EMISSAO"))->SetAsDateTime(HoraServidor());
    Campo(S("GOURMET_TIPO"))->SetAsInteger(0);
    Campo(S("PROCESSO_ATUAL"))->SetAsInteger(0);
    Campo(S("PROCESSO_STATUS"))->SetAsInteger(1);
    Campo(S("IFOOD_ID"))->Clear();
    Campo(S("IFOOD_REFERENCIA_CURTA"))->Clear();
    Campo(S("PEDIDO_FIDELIDADE"))->SetAsString(S("N"));
    for (const char *c : {"QUANTIDADE_ENVIAR_RESTANTE", "QUANTIDADE_ENTREGAR_RESTANTE", "ECM_TIPO_PAGAMENTO"})
        Campo(S(c))->Clear();
    Campo(S("CONTROLE_ITENS"))->SetAsInteger(-1);
    // The shadows start at 0 like their amounts, so the first real amount counts as a change and
    // is spread.
    for (const char *c : {"OLD_TOTAL_DESCONTO", "OLD_TOTAL_ACRESCIMO", "OLD_TOTAL_FRETE", "OLD_TOTAL_SEGURO"})
        Campo(S(c))->SetAsFloat(0);
    // The totals start from zero, so the order total is 0 and not null.
    for (const char *c : {"TOTAL_PRODUTO", "TOTAL_FRETE", "TOTAL_SEGURO", "TOTAL_SUBSIDIO", "DISPESAS_DIVERSAS",
                          "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FCP_ST_VALOR"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    // Fields that already held a value were skipped above and fired no change, so the totals are
    // computed explicitly.
    RecalcularTotais();
}

void TMov_Pedido::DataSetBeforeEdit(TDataSet *)
{
    // FCalculaIPI belongs to the object and not to the record, so it is worked out again for the
    // order about to be edited.
    if (Navegando())
        AtualizaCalculaIPI();
}

// Decides whether IPI applies to the order's customer. It is on by default and without a customer;
// it goes off for a natural person (FISICA_JURIDICA 'F') unless the fiscal setting includes them,
// and for the default customer of the settings whatever that setting says.
void TMov_Pedido::AtualizaCalculaIPI()
{
    FCalculaIPI = true;
    TField *lCliente = Campo(S("FK_CADASTRO"));
    if (lCliente->IsNull())
        return;
    TSysCfgGeral *lGeral = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    // The customer's kind is read only when the setting does not already include natural persons.
    if (!(lGeral && lGeral->Fiscal()->CalculaIPIPessoaFisica)) {
        const Variant lTipo = Base()->GetLookup(lCliente->AsVariant(), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"));
        if (!lTipo.IsNull() && lTipo.AsString() == QLatin1String("F")) {
            FCalculaIPI = false;
            return;
        }
    }
    if (lGeral && lGeral->CfgDefault() && lCliente->AsInteger() == lGeral->CfgDefault()->ClienteId)
        FCalculaIPI = false;
}

// Checks the order before it is saved and completes it: besides refusing, it writes the last user
// and turns empty amounts into 0. The first failed check throws, which leaves the later steps
// undone.
void TMov_Pedido::ValidarPedido()
{
    const qint32 lUsuario = UsuarioAtual();
    if (lUsuario != 0)
        Campo(S("FK_ULTIMO_USUARIO_EDICAO"))->SetAsInteger(lUsuario);
    Campo(S("CONTROLE_ITENS"))->SetAsInteger(-1);
    const Variant lEmpresa = Base()->GetLookup(Campo(S("FK_EMPRESA"))->AsVariant(), S("ID"), S("CADASTRO"), S("STATUS"));
    // Status 2 is refused; a company that is not found passes this check.
    if (!lEmpresa.IsNull() && lEmpresa.AsInteger() == 2)
        throw TExceptionValidacao(S("Empresa Inativa!"));
    TField *lDesconto = Campo(S("TOTAL_DESCONTO"));
    TField *lPercDesconto = Campo(S("PERCENTUAL_DESCONTO_TOTAL"));
    const double lProduto = Campo(S("TOTAL_PRODUTO"))->AsFloat();
    // Products of 0 pass, so an order without products is not refused here. With products of 200
    // and a discount of 250, the percentage is 125 and the order is refused.
    if (lDesconto->AsFloat() > lProduto && lProduto > 0 && lPercDesconto->AsFloat() >= 100) {
        // The former amount goes back before the refusal, so the rejected one does not stay in the
        // record.
        lDesconto->SetAsVariant(lDesconto->OldValue());
        throw TExceptionValidacao(S("Desconto não pode ser maior que total de produtos!"));
    }
    if (lDesconto->AsFloat() < 0)
        throw TExceptionValidacao(S("Desconto não pode ser negativo!"));
    // The limit is exclusive: exactly 100 is refused too.
    if (lPercDesconto->AsFloat() >= 100) {
        lPercDesconto->SetAsVariant(lPercDesconto->OldValue());
        throw TExceptionValidacao(S("Desconto não pode ser maior que 100%!"));
    }
    if (lPercDesconto->AsFloat() < 0)
        throw TExceptionValidacao(S("Desconto não pode negativo!"));
    if (Campo(S("PERCENTUAL_ACRESCIMO_TOTAL"))->AsFloat() < 0)
        throw TExceptionValidacao(S("Acréscimo não pode negativo!"));
    TField *lEmissao = Campo(S("DATA_EMISSAO"));
    if (!TPZ_DataBase::FieldValid(lEmissao, false))
        TFieldHelper::Recusar(lEmissao, S("Favor informar data de Emissão!"));
    TField *lFrete = Campo(S("TOTAL_FRETE"));
    if (lFrete->AsFloat() < 0)
        throw TExceptionValidacao(S("Frete não pode ser negativo!"));
    // An empty freight would make TOTAL_FRETE + TOTAL_SEGURO null in the select when the order is
    // loaded again; the same holds for the insurance below.
    if (lFrete->IsNull())
        lFrete->SetAsFloat(0);
    TField *lSeguro = Campo(S("TOTAL_SEGURO"));
    if (lSeguro->AsFloat() < 0)
        throw TExceptionValidacao(S("Seguro não pode ser negativo!"));
    if (lSeguro->IsNull())
        lSeguro->SetAsFloat(0);
    for (const char *c : {"TOTAL_SUBSIDIO", "DISPESAS_DIVERSAS"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    TField *lValidade = Campo(S("ORCAMENTO_PRAZO_VALIDADE"));
    if (Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger() == TpPedTp_OrcamentoVenda && FValidarData && !lValidade->IsNull()) {
        // Cleared before the dates are compared, so the check runs once each time the flag is set.
        FValidarData = false;
        // Both dates lose their time of day, so a quote that expires today still passes.
        if (std::floor(lValidade->AsDateTime()) < std::floor(Now())) {
            TPortaMensagem::Avisar(S("A data de validade do orçamento não pode ser menor que a data de hoje!"));
            // The user has already read the warning, so the exception only stops the save and
            // carries no text.
            throw EAbort(QString());
        }
    }
    Campo(S("PRE_VENDA"))->SetAsString(S("N"));
}

// The validation comes first, so an order it refuses sends no event. The event goes out before the
// record itself is posted.
void TMov_Pedido::DataSetBeforePost(TDataSet *)
{
    if (!Navegando())
        return;
    ValidarPedido();
    RegistraEventoProcesso();
}

// Reports that an existing order reached a step of the sales process. New orders, companies
// without process control and saves that change neither step nor status send nothing.
void TMov_Pedido::RegistraEventoProcesso()
{
    if (DtSet()->State() != dsEdit || !GSysCfg())
        return;
    TSysCfgEmpresa *lEmpresa = GSysCfg()->Empresa(Campo(S("FK_EMPRESA"))->AsInteger());
    if (!lEmpresa || lEmpresa->Venda()->ControlaProcessoVenda != TCtrlPrVn_Sim)
        return;
    TField *lAtual = Campo(S("PROCESSO_ATUAL"));
    TField *lStatus = Campo(S("PROCESSO_STATUS"));
    // Without a former step there is nothing to compare with.
    if (lAtual->OldValue().IsEmpty())
        return;
    if (lAtual->AsVariant() == lAtual->OldValue() && lStatus->AsVariant() == lStatus->OldValue())
        return;
    // Step 0 is not reported, and neither is a step whose status is other than 1.
    if (lAtual->AsInteger() == 0 || lStatus->AsInteger() != 1)
        return;
    const QString lEtapa = PedidoTextos::Texto(PedidoTextos::ProcessoVenda(), lAtual->AsInteger());
    if (lEtapa.isEmpty())
        return;
    // The event name is built from the step's text: one reading "Nota Fiscal" would give
    // pv_nota_fiscal. Rewording the list therefore renames the event.
    TAnalyticsSender::SendEvento(S("pv_") +
                                 TPZ_String::SemCaracteresEspeciais(lEtapa).toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
}

// The header sums nothing per record; its totals come from RecalcularTotais.
void TMov_Pedido::DtSetCalcReg(TOperadorMatematico) {}

// Computes the order total, the tax sum and freight plus insurance from the current fields.
// Products 200, surcharge 10, discount 15, IPI 20, freight 30 and insurance 5, the rest 0, give a
// total of 250, taxes of 20 and 35 for freight and insurance. TOTAL_SUBSIDIO and TOTAL_ICMS do not
// enter the total.
void TMov_Pedido::RecalcularTotais()
{
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    double lTotal = v("TOTAL_PRODUTO") + v("TOTAL_ACRESCIMO") - v("TOTAL_DESCONTO") + v("TOTAL_IPI") +
                    v("TOTAL_SUBS_TRIB_VALOR") + v("TOTAL_FCP_ST_VALOR") + v("TOTAL_FRETE") + v("TOTAL_SEGURO") +
                    v("DISPESAS_DIVERSAS");
    double lImpostos = v("TOTAL_IPI") + v("TOTAL_SUBS_TRIB_VALOR") + v("TOTAL_FCP_ST_VALOR");
    // Under this switch the four taxes enter both sums; without it they enter neither, even if the
    // fields hold values.
    if (TPZ_Geral::isEnabledRtc_fase2027()) {
        const double lReforma = v("TOTAL_CBS") + v("TOTAL_IBS_UF") + v("TOTAL_IBS_MUN") + v("TOTAL_ISEL");
        lTotal += lReforma;
        lImpostos += lReforma;
    }
    // None of the three fields written here is in kOnChange, so the assignments do not lead back
    // into FieldOnChange.
    Campo(S("TOTAL_PEDIDO"))->SetAsFloat(lTotal);
    Campo(S("TOTAL_IMPOSTOS"))->SetAsFloat(lImpostos);
    Campo(S("TOTAL_FRETE_SEGURO"))->SetAsFloat(v("TOTAL_FRETE") + v("TOTAL_SEGURO"));
}

// Propagates the change of one field. Amounts and percentages are settled and spread first, then
// come the customer's consequences and the negative checks, and the totals are last so that they
// add up settled values. An exception on the way leaves the totals as they were.
void TMov_Pedido::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (!Navegando()) {
        // Loading or sending: the shadows follow their amounts, nothing is spread.
        for (const char *c : {"TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_FRETE", "TOTAL_SEGURO"})
            if (EhCampo(Sender, c))
                Campo(S("OLD_") + S(c))->SetAsVariant(Sender->AsVariant());
        return;
    }
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    // Marks the current amount as dealt with. The OLD_ fields are in kOnChange, so this enters the
    // handler again, but no branch names them and only the closing negative checks run.
    const auto lSombra = [this](const char *pCampo) {
        Campo(S("OLD_") + S(pCampo))->SetAsVariant(Campo(S(pCampo))->AsVariant());
    };
    if (EhCampo(Sender, "TOTAL_FRETE")) {
        try {
            // Both sides are rounded, so a difference below the rounding does not rewrite the
            // items. With FPermitirRateio off nothing is spread, yet the shadow still follows.
            if (FPermitirRateio && TPZ_Numeric::ArredondarValor(v("OLD_TOTAL_FRETE")) != TPZ_Numeric::ArredondarValor(v("TOTAL_FRETE")))
                RateioFrete();
        } catch (...) {
            // The shadow takes the new amount even on failure, so the same amount is not spread
            // again at the next change.
            lSombra("TOTAL_FRETE");
            throw;
        }
        lSombra("TOTAL_FRETE");
    }
    // Insurance follows the freight's path with its own shadow.
    if (EhCampo(Sender, "TOTAL_SEGURO")) {
        try {
            if (FPermitirRateio && TPZ_Numeric::ArredondarValor(v("OLD_TOTAL_SEGURO")) != TPZ_Numeric::ArredondarValor(v("TOTAL_SEGURO")))
                RateioSeguro();
        } catch (...) {
            lSombra("TOTAL_SEGURO");
            throw;
        }
        lSombra("TOTAL_SEGURO");
    }
    // The product total is here as well because the percentage depends on it. A discount of 15 on
    // 200 is 7.5%; if products rise to 300 the amount stays, the percentage becomes 5 and, as the
    // amount equals its shadow, nothing is spread. Empty fields wait, since a new order fills them
    // one at a time.
    if (UmDe(Sender, {"TOTAL_DESCONTO", "TOTAL_PRODUTO"}) && !Campo(S("TOTAL_DESCONTO"))->IsNull() &&
        !Campo(S("TOTAL_PRODUTO"))->IsNull()) {
        TField *lDesconto = Campo(S("TOTAL_DESCONTO"));
        if (v("TOTAL_DESCONTO") > v("TOTAL_PRODUTO") && v("TOTAL_DESCONTO") != 0 && v("TOTAL_PRODUTO") != 0 &&
            v("PERCENTUAL_DESCONTO_TOTAL") >= 100) {
            lDesconto->SetAsVariant(lDesconto->OldValue());
            throw TExceptionValidacao(S("Desconto não pode ser maior que total de produtos!"));
        }
        if (v("TOTAL_DESCONTO") < 0)
            throw TExceptionValidacao(S("Desconto não pode ser negativo!"));
        {
            // Without this guard the assignment would run the percentage's own branch, which
            // derives the amount back from a rounded figure: with two decimals, 10 on 300 is
            // 3.33%, which would return as 9.99.
            TCampoDesligado lDesligado(Campo(S("PERCENTUAL_DESCONTO_TOTAL")));
            try {
                Campo(S("PERCENTUAL_DESCONTO_TOTAL"))
                    ->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(v("TOTAL_PRODUTO"), v("TOTAL_DESCONTO"))));
                if (FPermitirRateio && TPZ_Numeric::ArredondarValor(v("OLD_TOTAL_DESCONTO")) != TPZ_Numeric::ArredondarValor(v("TOTAL_DESCONTO"))) {
                    RateioDesconto();
                    // An optional hook, called after the spreading so that it finds the items with
                    // their new discounts.
                    if (RegrasVenda().ConcedeDesconto)
                        RegrasVenda().ConcedeDesconto(this);
                }
            } catch (...) {
                lSombra("TOTAL_DESCONTO");
                throw;
            }
        }
        // Reached once the spreading succeeded or was not needed.
        lSombra("TOTAL_DESCONTO");
    }
    // Works as for the discount but sets no upper limit; a negative surcharge is refused by
    // ValidarPedido through its percentage.
    if (UmDe(Sender, {"TOTAL_ACRESCIMO", "TOTAL_PRODUTO"})) {
        {
            TCampoDesligado lDesligado(Campo(S("PERCENTUAL_ACRESCIMO_TOTAL")));
            try {
                Campo(S("PERCENTUAL_ACRESCIMO_TOTAL"))
                    ->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(v("TOTAL_PRODUTO"), v("TOTAL_ACRESCIMO"))));
                if (FPermitirRateio && TPZ_Numeric::ArredondarValor(v("OLD_TOTAL_ACRESCIMO")) != TPZ_Numeric::ArredondarValor(v("TOTAL_ACRESCIMO")))
                    RateioAcrescimo();
            } catch (...) {
                lSombra("TOTAL_ACRESCIMO");
                throw;
            }
        }
        lSombra("TOTAL_ACRESCIMO");
    }
    // The other direction: a typed percentage sets the amount. 100 itself is refused, and the
    // former percentage goes back first.
    if (EhCampo(Sender, "PERCENTUAL_DESCONTO_TOTAL")) {
        TField *lPerc = Campo(S("PERCENTUAL_DESCONTO_TOTAL"));
        if (lPerc->AsFloat() >= 100) {
            lPerc->SetAsVariant(lPerc->OldValue());
            throw TExceptionValidacao(S("Desconto não pode ser maior que 100%!"));
        }
        if (lPerc->AsFloat() < 0)
            throw TExceptionValidacao(S("Desconto não pode ser negativo!"));
        // With products of 200, 7.5% gives 15.
        const double lValor = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(v("TOTAL_PRODUTO"), lPerc->AsFloat()));
        // When the rounded amount is already there, neither it nor the items are touched.
        if (TPZ_Numeric::ArredondarValor(lValor) != TPZ_Numeric::ArredondarValor(v("TOTAL_DESCONTO"))) {
            // The guard keeps the amount's branch from recomputing the percentage just typed. That
            // branch would also have done the spreading, so it is called here directly.
            TCampoDesligado lDesligado(Campo(S("TOTAL_DESCONTO")));
            Campo(S("TOTAL_DESCONTO"))->SetAsFloat(lValor);
            if (FPermitirRateio) {
                RateioDesconto();
                if (RegrasVenda().ConcedeDesconto)
                    RegrasVenda().ConcedeDesconto(this);
            }
        }
    }
    // The surcharge percentage takes the same route, without a limit or a hook.
    if (EhCampo(Sender, "PERCENTUAL_ACRESCIMO_TOTAL")) {
        const double lValor = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(v("TOTAL_PRODUTO"), v("PERCENTUAL_ACRESCIMO_TOTAL")));
        if (TPZ_Numeric::ArredondarValor(lValor) != TPZ_Numeric::ArredondarValor(v("TOTAL_ACRESCIMO"))) {
            TCampoDesligado lDesligado(Campo(S("TOTAL_ACRESCIMO")));
            Campo(S("TOTAL_ACRESCIMO"))->SetAsFloat(lValor);
            if (FPermitirRateio)
                RateioAcrescimo();
        }
    }
    // IPI is only converted between amount and percentage, without spreading it over the items.
    // Its percentage is rounded to the general number of decimals, unlike the two above.
    if (UmDe(Sender, {"TOTAL_IPI", "TOTAL_PRODUTO"})) {
        TCampoDesligado lDesligado(Campo(S("PERCENTUAL_IPI_TOTAL")));
        Campo(S("PERCENTUAL_IPI_TOTAL"))
            ->SetAsFloat(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(v("TOTAL_PRODUTO"), v("TOTAL_IPI")), CasasDecimaisGerais(), false));
    }
    if (EhCampo(Sender, "PERCENTUAL_IPI_TOTAL")) {
        // Keeps the new amount from rewriting the percentage it came from.
        TCampoDesligado lDesligado(Campo(S("TOTAL_IPI")));
        Campo(S("TOTAL_IPI"))->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(v("TOTAL_PRODUTO"), v("PERCENTUAL_IPI_TOTAL"))));
    }
    if (UmDe(Sender, {"LKP_CADASTRO", "FINALIDADE_NFE"}))
        AtualizaCalculaIPI();
    if (EhCampo(Sender, "LKP_CADASTRO")) {
        TField *lEndereco = Campo(S("FK_CADASTRO_ENDERECO"));
        // A delivery address belongs to one customer, so it is cleared unless its owner is the
        // customer now chosen. The comparison reads FK_CADASTRO, which must hold the new customer
        // by the time the name changes.
        if (!lEndereco->IsNull() && Sender->AsVariant() != Sender->OldValue()) {
            const Variant lDono = Base()->GetLookup(lEndereco->AsVariant(), S("ID"), S("CADASTRO_ENDERECO"), S("FK_CADASTRO"));
            if (lDono.IsNull() || lDono.AsInteger() != Campo(S("FK_CADASTRO"))->AsInteger())
                lEndereco->Clear();
        }
    }
    if (v("TOTAL_FRETE") < 0)
        throw TExceptionValidacao(S("Frete não pode ser negativo!"));
    if (v("TOTAL_SEGURO") < 0)
        throw TExceptionValidacao(S("Seguro não pode ser negativo!"));
    // The percentages are in this list because their branches write the amount under a guard: the
    // amount's own change does not get here, and the total would miss it.
    if (UmDe(Sender, {"TOTAL_PRODUTO", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_FCP_ST_VALOR", "TOTAL_IPI",
                      "PERCENTUAL_IPI_TOTAL", "PERCENTUAL_ACRESCIMO_TOTAL", "PERCENTUAL_DESCONTO_TOTAL",
                      "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FRETE", "TOTAL_SEGURO", "DISPESAS_DIVERSAS", "TOTAL_ICMS",
                      "TOTAL_CBS", "TOTAL_IBS_UF", "TOTAL_IBS_MUN", "TOTAL_ISEL"}))
        RecalcularTotais();
}

// Gives the shown text of a coded field; an empty field shows as empty and not as code 0.
void TMov_Pedido::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    if (EhCampo(Sender, "LKP_GERAESTOQUE")) {
        // The first letter decides; a value starting with neither N nor S shows as empty.
        const QString lValor = Sender->AsString();
        if (lValor.startsWith(QLatin1Char('N')))
            Text = S("Não");
        else if (lValor.startsWith(QLatin1Char('S')))
            Text = S("Sim");
        return;
    }
    // ORIGEM has no list of texts, so its number is shown.
    if (EhCampo(Sender, "ORIGEM")) {
        Text = QString::number(Sender->AsInteger());
        return;
    }
    // The cast turns the -1 that FieldSetText stores for an unknown text into 255.
    if (const QStringList *l = ListaDoCampo(Sender))
        Text = PedidoTextos::Texto(*l, quint8(Sender->AsInteger()));
}

// Turns a chosen text back into its code by an exact match in the same list FieldGetText reads. A
// text not in the list is treated by field: STATUS keeps its value, FINALIDADE_NFE takes 255 and
// the others take -1.
void TMov_Pedido::FieldSetText(TField *Sender, const QString &Text)
{
    const QStringList *l = ListaDoCampo(Sender);
    if (!l)
        return;
    const int lPosicao = int(l->indexOf(Text));
    if (EhCampo(Sender, "STATUS")) {
        if (lPosicao >= 0)
            Sender->SetAsInteger(lPosicao);
    } else if (EhCampo(Sender, "FINALIDADE_NFE")) {
        Sender->SetAsInteger(lPosicao >= 0 ? lPosicao : 255);
    } else {
        Sender->SetAsInteger(lPosicao);
    }
}

// Changes one field of the loaded order; with no order loaded it does nothing. It saves only an
// edit it opened itself: if the order was already being edited, the change waits for that edit to
// be saved with the rest.
void TMov_Pedido::AlteraCampo(const QString &pCampo, const Variant &pValue)
{
    if (DtSet()->IsEmpty())
        return;
    const bool lEditou = DtSet()->State() != dsEdit && DtSet()->State() != dsInsert;
    if (lEditou)
        Editar();
    Campo(pCampo)->SetAsVariant(pValue);
    if (lEditou)
        Gravar();
}

// Updates the row by its id in this object's transaction, without loading the order or running the
// checks of a save. A record already loaded here keeps its former PRE_VENDA.
void TMov_Pedido::RemoverPreVenda(qint32 pPedidoID)
{
    Base()->ExecuteSQL(Transaction(), S("UPDATE PEDIDO SET PRE_VENDA = :PRE_VENDA WHERE ID = :ID"),
                       {Variant(S("N")), Variant(pPedidoID)});
}

void TMov_Pedido::RateioAcrescimo()
{
    Ratear(RatAcrescimo);
}

void TMov_Pedido::RateioDesconto()
{
    Ratear(RatDesconto);
}

void TMov_Pedido::RateioFrete()
{
    Ratear(RatFrete);
}

void TMov_Pedido::RateioSeguro()
{
    Ratear(RatSeguro);
}

void TMov_Pedido::Ratear(TTipoRateio pTipo)
{
    // Discount and surcharge apply the order's percentage to each item; freight and insurance are
    // split by the item's part in the product total.
    const bool lComPercentual = pTipo == RatAcrescimo || pTipo == RatDesconto;
    const char *lCampoItem = pTipo == RatAcrescimo  ? "VALOR_ACRESCIMO"
                             : pTipo == RatDesconto ? "VALOR_DESCONTO"
                             : pTipo == RatFrete    ? "FRETE_VALOR"
                                                    : "SEGURO_VALOR";
    // For freight and insurance this name is not used, as each use depends on lComPercentual.
    const char *lPercItem = pTipo == RatAcrescimo ? "PERCENTUAL_ACRESCIMO" : "PERCENTUAL_DESCONTO";
    double lValor = 0;
    double lPercentual = 0;
    switch (pTipo) {
    case RatAcrescimo:
        lValor = TPZ_Numeric::Arredondar(Campo(S("TOTAL_ACRESCIMO"))->AsFloat(), 2);
        lPercentual = TPZ_Numeric::Arredondar(Campo(S("PERCENTUAL_ACRESCIMO_TOTAL"))->AsFloat(), 4, true);
        break;
    case RatDesconto:
        lValor = TPZ_Numeric::Arredondar(Campo(S("TOTAL_DESCONTO"))->AsFloat(), 2);
        lPercentual = TPZ_Numeric::Arredondar(Campo(S("PERCENTUAL_DESCONTO_TOTAL"))->AsFloat(), 4, true);
        break;
    case RatFrete:
        lValor = Campo(S("TOTAL_FRETE"))->AsFloat();
        break;
    case RatSeguro:
        lValor = Campo(S("TOTAL_SEGURO"))->AsFloat();
        break;
    }
    double lResto = lValor;
    for (TMov_PedidoItem *lItem : Itens()) {
        TAbsDtSet *d = lItem->DtSet();
        // The field stays registered as an exception of the items' calculation during the
        // spreading; lLimpar takes it out again.
        lItem->DtSetCalcRegExcecao(S(lCampoItem), TOpAdd);
        // The loop moves through the rows and edits them itself, so an item edit still open is
        // cancelled and what was typed in it is lost.
        if (d->State() == dsEdit || d->State() == dsInsert)
            lItem->Cancelar();
        // An empty data set has no position to remember.
        const bool lTemMarca = !d->IsEmpty();
        const TBookmark lMarca = lTemMarca ? d->GetBookmark() : TBookmark{};
        d->DisableControls();
        // Marks the changes below as the program's own until lLimpar puts the status back to
        // browsing.
        d->SetStatus(DtSetSt_Handling);
        // Shared by the three ways out: no items, an error and the normal end. Leaving without it
        // would keep the controls disabled, the status at handling and the exception registered.
        // The bookmark is tested before the user's row is restored.
        const auto lLimpar = [&] {
            lResto = 0;
            lItem->DtSetCalcRegExcecao(S(lCampoItem), TOpRmv);
            d->SetStatus(DtSetSt_Browsing);
            d->EnableControls();
            if (lTemMarca && d->BookmarkValid(lMarca))
                d->GotoBookmark(lMarca);
        };
        try {
            d->First();
            // Without items there is nothing to receive the amount, and the return ends the whole
            // method.
            if (d->IsEmpty()) {
                lLimpar();
                return;
            }
            // Writes one item's share. The row is subtracted from the items' sums with its former
            // values and added back with the new ones, so the order of Subtrai, Post and Soma
            // matters: a write outside the pair would leave the sums with stale figures.
            const auto lAtualizar = [&](double pNovo, bool pMarcarEditado, bool pZeraPercentual) {
                lItem->DtSetCalcReg(Subtrai);
                d->Edit();
                lItem->Campo(S(lCampoItem))->SetAsFloat(pNovo);
                if (lComPercentual)
                    lItem->Campo(S(lPercItem))->SetAsFloat(pZeraPercentual ? 0 : lPercentual);
                if (pMarcarEditado) {
                    TField *lRegSt = d->FindField(S("RegSt"));
                    // Only an untouched row is marked as edited; a row with another mark, such as
                    // a new one, keeps it.
                    if (lRegSt && lRegSt->AsInteger() == RegSt_Browsing)
                        lRegSt->SetAsInteger(RegSt_Editing);
                }
                d->Post();
                lItem->DtSetCalcReg(Soma);
            };
            // With a product total of 0 the freight and insurance shares are 0, and the whole
            // amount goes to the last item as remainder.
            const double lProduto = Campo(S("TOTAL_PRODUTO"))->AsFloat();
            while (!d->Eof()) {
                double lParte = 0;
                // An item of 120 at 7.5% gets a discount of 9.00. For freight of 30 on products of
                // 200, an item of 2 units at 60 gets 30 * 120 / 200 = 18.00.
                if (lComPercentual)
                    lParte = TPZ_Numeric::Arredondar(lItem->Campo(S("VALOR_TOTAL"))->AsFloat() * lPercentual * 0.01, 2);
                else if (lProduto != 0)
                    lParte = TPZ_Numeric::Arredondar(lValor * ((lItem->Campo(S("QUANTIDADE"))->AsFloat() *
                                             lItem->Campo(S("VALOR_UNITARIO"))->AsFloat()) / lProduto), 2);
                // Rounding after each subtraction keeps the remainder in whole cents, which the
                // comparisons with 0 below rely on.
                lResto = TPZ_Numeric::Arredondar(lResto - lParte, 2);
                // Items that already hold their share are not written again.
                if (TPZ_Numeric::Arredondar(lItem->Campo(S(lCampoItem))->AsFloat(), 2) != lParte)
                    lAtualizar(lParte, true, false);
                d->Next();
            }
            if (lResto != 0) {
                d->Last();
                if (lResto > 0) {
                    // Too little was given out: the last item takes the difference, while its
                    // percentage stays the order's.
                    lAtualizar(TPZ_Numeric::Arredondar(lItem->Campo(S(lCampoItem))->AsFloat() + lResto, 2), false, false);
                } else {
                    // Too much was given out: it is taken back from the last item upwards. With
                    // 0.03 in excess, a last item of 0.01 drops to 0 and leaves 0.02; the one
                    // before, holding 0.05, ends at 0.03 and the loop stops.
                    bool lPassou = false;
                    while (lResto != 0) {
                        const double lAtual = lItem->Campo(S(lCampoItem))->AsFloat();
                        if (lAtual < -lResto) {
                            lResto = TPZ_Numeric::Arredondar(lResto + lAtual, 2);
                            // The item's percentage goes to 0 together with its amount.
                            lAtualizar(0, false, true);
                            // The first row has no row before it, so the walk ends here even if an
                            // excess is left.
                            if (d->RecNo() <= 1) {
                                lPassou = true;
                                break;
                            }
                            d->Prior();
                        } else {
                            lAtualizar(TPZ_Numeric::Arredondar(lAtual + lResto, 2), false, false);
                            lResto = 0;
                        }
                    }
                    // What no item could absorb is booked on the first row, so the parts still add
                    // up to the order's amount.
                    if (lPassou && lResto != 0) {
                        d->First();
                        lAtualizar(TPZ_Numeric::Arredondar(lItem->Campo(S(lCampoItem))->AsFloat() + lResto, 2), false, false);
                    }
                }
            }
        } catch (...) {
            // The items' data set is restored before the error goes on to the caller;
            // FieldOnChange then updates the shadow where its branch catches it.
            lLimpar();
            throw;
        }
        lLimpar();
    }
}
