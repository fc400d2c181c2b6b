/*
 * Holds one invoice as an editable record: it loads NOTA_FISCAL with its joined texts, fills
 * dependent fields as the user types, validates before posting and saves with the taxes
 * recomputed. CreateBefore, CreateDtSet and CreateAfter run the setup: statement and lookups
 * first, helper objects next, event wiring last. From then on field changes enter through
 * FieldOnChange, whose own assignments can enter it again, so the order of its rules matters.
 * SendToDB writes the record, runs the recalculation in the same transaction and reads the stored
 * result back. The flags FCalculaIPI, FPermitirRateio and FImportandoDados live in memory and are
 * not part of the stored invoice.
 */
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TOtr_FaturamentoFiscal.h"

#include <QRegularExpression>
#include <algorithm>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TAnalyticsSender.h"
#include "TLeituraSemGravar.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "TPZ_Fiscal.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "consulta/bPZ_Consulta.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"
#include "notafiscal/TOtr_NotaFiscalRedf.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/uT_Pedido.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "tributacao/TOtr_NotaFiscalRecalculoAutomatico.h"
#include "TPortaMensagem.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "enums/TTipoLookup.h"

namespace {

// Null and empty both read as 0, so a caller cannot tell a missing value from a stored zero. The
// checks against 1, 2 and 9 below depend on that: a missing value passes them.
int Int(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

// The CFOPs that make an invoice a return.
bool CfopDevolucao(const QString &pCfop)
{
    // Compared as whole numbers after trimming: " 5202 " is found, 5102 is not in the list, and a
    // text that is not a plain integer, such as "5.202", counts as no return. FieldOnChange uses
    // the result to give the invoice the return purpose.
    static const int kDevolucao[] = {
        1201, 1202, 1203, 1204, 1208, 1209, 1410, 1411, 1503, 1504, 1505, 1506, 1553, 1660, 1661, 1662, 1918,
        1919, 2201, 2202, 2203, 2204, 2208, 2209, 2410, 2411, 2503, 2504, 2505, 2506, 2553, 2660, 2661, 2662,
        2918, 2919, 3201, 3202, 3211, 3503, 3553, 5201, 5202, 5208, 5209, 5210, 5410, 5411, 5412, 5413, 5503,
        5553, 5555, 5556, 5660, 5661, 5662, 5918, 5919, 5921, 6201, 6202, 6208, 6209, 6210, 6410, 6411, 6412,
        6413, 6503, 6553, 6555, 6556, 6660, 6661, 6662, 6918, 6919, 6921, 7201, 7202, 7210, 7211, 7553, 7556};
    bool lOk = false;
    const int c = pCfop.trimmed().toInt(&lOk);
    return lOk && std::find(std::begin(kDevolucao), std::end(kDevolucao), c) != std::end(kDevolucao);
}

// The coded fields whose text is their list's entry at the stored code.
const QStringList *ListaDoCampo(const TField *f)
{
    using namespace NotaFiscalTextos;
    // Codes are positions in the list, so the order of a list's entries is part of the stored
    // data's meaning. The functions are kept rather than the lists; the one that matches is called
    // at lookup time, and since the address of its result is returned, it must hand out a list
    // that outlives the call.
    static const struct {
        const char *Campo;
        const QStringList &(*Lista)();
    } kListas[] = {
        {"STATUS", Status},
        {"TPNFCREDITO", NotaCreditoTipo},
        {"COD_ANTECIPACAO_SUBS_TRIB", CodAntecipacaoST},
        {"NFE_EMISSAO_FINALIDADE", EmissaoFinalidade},
        {"MODELO_DOC_FISCAL", Modelo},
        {"NFE_FORMA_EMISSAO", FormaEmissao},
        {"NFE_FORMA_EMISSAO_STATUS", FormaEmissaoStatus},
        {"CALCULO_TIPO", CalculoTipo},
        {"OPERACAO_FINALIDADE", OperacaoFinalidade},
        {"INDICACAO_PRESENCA", IndicacaoPresenca},
        {"EMISSAO_TIPO", EmissaoTipo},
        {"DESTINO_OPERACAO", DestinoOperacao},
        {"LKP_SAT_MODELO", SatModelo},
        {"NOTA_FISCAL_ENDERECO_ENTREGA", EnderecoEntrega},
        {"ECM_TIPO_INTEGRACAO", PedidoTextos::EcmIntegracao},
        {"ECM_TIPO_MARKETPLACE", PedidoTextos::EcmMarketplace},
        {"LKP_TP_TIPO", PedidoTextos::TipoPedidoTipo},
    };
    for (const auto &l : kListas)
        if (EhCampo(f, l.Campo))
            return &l.Lista();
    // Null tells FieldGetText and FieldSetText that the field has no list. FRETE_POR_CONTA,
    // ENTRADA_SAIDA and LKP_FISICA_JURIDICA are absent from the table because both methods treat
    // them beforehand.
    return nullptr;
}

// Fields whose shown text differs from the stored code, both when read and when typed. CreateAfter
// uses these without testing for a missing field, so a name added here must exist in the data set.
const char *const kComTexto[] = {"LKP_FISICA_JURIDICA", "STATUS", "TPNFCREDITO", "FRETE_POR_CONTA",
                                 "COD_ANTECIPACAO_SUBS_TRIB", "NFE_EMISSAO_FINALIDADE", "MODELO_DOC_FISCAL",
                                 "NFE_FORMA_EMISSAO", "NFE_FORMA_EMISSAO_STATUS", "CALCULO_TIPO", "OPERACAO_FINALIDADE",
                                 "INDICACAO_PRESENCA", "EMISSAO_TIPO", "ENTRADA_SAIDA", "DESTINO_OPERACAO",
                                 "NOTA_FISCAL_ENDERECO_ENTREGA", "ECM_TIPO_INTEGRACAO", "ECM_TIPO_MARKETPLACE"};

// The fields whose change reaches FieldOnChange. A new rule there has no effect until its field is
// named here; a name the data set lacks is skipped by CreateAfter.
const char *const kOnChange[] = {"FK_CADASTRO", "FK_EMPRESA", "FK_TIPO_PEDIDO", "NFE_FORMA_EMISSAO", "SERIE",
                                 "NRO_NOTA", "PLACA", "MODELO_DOC_FISCAL", "OPERACAO_FINALIDADE",
                                 "NFE_EMISSAO_FINALIDADE", "QUANTIDADE", "NOTA_FISCAL_ENDERECO_ENTREGA",
                                 "LKP_TP_TIPO", "LKP_TP_NOTA_FISCAL_IMPRIME", "LKP_CADASTRO_RAZAO_SOCIAL",
                                 "LKP_EMPRESA_FANTASIA", "TOTAL_PRODUTO", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO",
                                 "TOTAL_FCP_ST_VALOR", "TOTAL_IPI_VALOR", "TOTAL_SERVICO", "TOTAL_ICMS_DESONERADO",
                                 "TOTAL_OUTRAS_ST", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FRETE", "TOTAL_SEGURO",
                                 "TOTAL_OUTRAS_IPI", "TOTAL_CBS", "TOTAL_IBS_UF", "TOTAL_IBS_MUN", "TOTAL_IS",
                                 "TOTAL_IPI_DEVOL", "TOTAL_OUTRAS_MARINHA_MERCANTE", "LKP_TABELA_PRECO",
                                 "LKP_TRANSPORTADORA_RAZAO_SOCIAL"};

// Municipality codes accepted by the ZFM/ALC check in ValidarAntesDeGravar, compared with
// UF_MUNICIPIO_IBGE.CODIGO_MUNICIPIO.
const int kMunicipiosZfm[] = {1302603, 1303569, 1303536, 1600303, 1600600, 1400100,
                              1304062, 1100106, 1200203, 1200104, 1200252};

template <size_t N>
bool Em(const QString &pValor, const char *const (&pLista)[N])
{
    for (const char *c : pLista)
        if (pValor == QLatin1String(c))
            return true;
    return false;
}

// Null when no configuration was loaded, so callers test the pointer before reading any setting.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

}  // namespace

// This is the data set's Status, not its edit State: a record being inserted or edited still has
// it. The typing rules, the new-record defaults and the validation are skipped in any other
// status.
bool TMov_NotaFiscal::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// The cast is there because DefTabela has no const form usable here; nothing of the entity is
// changed through it.
TAbsDataBase *TMov_NotaFiscal::Base() const
{
    return const_cast<TMov_NotaFiscal *>(this)->DefTabela().DataBase;
}

// Null when the invoice was created without an item entity, as the callers must expect. Code that
// has to reach several item entities goes through ComponentsOf instead of this first one.
TMov_NotaFiscalItem *TMov_NotaFiscal::Itens() const
{
    const auto l = ComponentsOf<TMov_NotaFiscalItem>();
    return l.isEmpty() ? nullptr : l.first();
}

TMov_NotaFiscalPagamento *TMov_NotaFiscal::Pagamentos() const
{
    const auto l = ComponentsOf<TMov_NotaFiscalPagamento>();
    return l.isEmpty() ? nullptr : l.first();
}

void TMov_NotaFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_ID");
    DefTabela().GeneratorField = S("ID");
    // The inner joins decide what can be loaded: an invoice whose company or party has no address
    // of type 0 returns no row, although CadEnd gives no column. The sums wrap their parts in
    // coalesce because one null would turn the whole sum null: SISCOMEX 10 and TOTAL_ACRESCIMO 5
    // with the rest null give 15 in TOTAL_DESPESAS_ACESSORIAS.
    DefTabela().SQL_Select =
        S("select nt.*,\r"
          "  coalesce((select first 1 O.SISCOMEX from NOTA_FISCAL_OUTRO_IMPOSTO O where O.FK_NOTA_FISCAL = nt.ID), 0)\r"
          "  + coalesce(nt.TOTAL_ACRESCIMO, 0) + coalesce(nt.TOTAL_OUTRAS_MARINHA_MERCANTE, 0)\r"
          "  + coalesce(nt.TOTAL_OUTRAS_ANTIDUMPING, 0) + coalesce(nt.TOTAL_OUTRAS_IPI, 0) + coalesce(nt.TOTAL_OUTRAS_ST, 0)\r"
          "  TOTAL_DESPESAS_ACESSORIAS,\r"
          "  coalesce(Emp.FANTASIA, Emp.RAZAO_SOCIAL) LKP_EMPRESA_FANTASIA, EmpEnd.UF LKP_EMPRESA_UF, Cad.RAZAO_SOCIAL LKP_CADASTRO_RAZAO_SOCIAL,\r"
          "  Cad.FISICA_JURIDICA LKP_FISICA_JURIDICA, Cad.CNPJ_CPF LKP_CNPJ_CPF, Tp.DESCRICAO LKP_TP_DESCRICAO,\r"
          "  Tp.TIPO LKP_TP_TIPO, Tp.RTC_TIPO LKP_TP_RTC, Tp.ESTOQUE_ENTRADA_SAIDA LKP_TP_ENTRADA_SAIDA,\r"
          "  Tp.CALCULA_ICMS LKP_TP_CALCULA_ICMS, Tp.CALCULA_IPI LKP_TP_CALCULA_IPI,\r"
          "  Tp.CALCULA_ICMS_SUBS_TRIB LKP_TP_CALCULA_ICMS_SUBS_TRIB, Tp.REMESSA_POSSUI_RETORNO LKP_TP_REMESSA_POSSUI_RETORNO,\r"
          "  Tp.NOTA_FISCAL_IMPRIME LKP_TP_NOTA_FISCAL_IMPRIME, PI.NOTA_FISCAL_QTDE_ITEM NOTA_FISCAL_QTDE_ITEM_MAX,\r"
          "  Cf.CFOP LKP_CFOP, Vend.RAZAO_SOCIAL LKP_VENDEDOR_RAZAO_SOCIAL, Tr.RAZAO_SOCIAL LKP_TRANSPORTADORA_RAZAO_SOCIAL,\r"
          "  Ped.NRO_PEDIDO LKP_PED_NRO, Eqp.NUMERO_CAIXA LKP_ECF_NUMERO_CAIXA, Usr.NOME LKP_USUARIO,\r"
          "  TbPrc.DESCRICAO LKP_TABELA_PRECO,\r"
          "  Sat.MODELO LKP_SAT_MODELO, Sat.NUMERO_SERIE LKP_SAT_NRO_SERIE,\r"
          "  (select first 1 Mun.SIGLA_UF || '-' || Mun.MUNICIPIO from UF_MUNICIPIO_IBGE Mun\r"
          "   where Mun.CODIGO_MUNICIPIO = nt.CMUNFGIBS) LKP_cMUNFGIBS,\r"
          "  coalesce(nt.TOTAL_IBS_UF, 0) + coalesce(nt.TOTAL_IBS_MUN, 0) TOTAL_IBS\r"
          "from NOTA_FISCAL nt\r"
          "inner join CADASTRO Emp on (Emp.ID = nt.FK_EMPRESA)\r"
          "inner join CADASTRO Cad on (Cad.ID = nt.FK_CADASTRO)\r"
          "inner join CADASTRO_ENDERECO EmpEnd on (EmpEnd.FK_CADASTRO = nt.FK_EMPRESA and EmpEnd.TIPO_ENDERECO = 0)\r"
          "inner join CADASTRO_ENDERECO CadEnd on (CadEnd.FK_CADASTRO = nt.FK_CADASTRO and CadEnd.TIPO_ENDERECO = 0)\r"
          "inner join TIPO_PEDIDO Tp on (Tp.ID = nt.FK_TIPO_PEDIDO)\r"
          "left join CFOP Cf on (Cf.ID = nt.FK_CFOP)\r"
          "left join PARAMETROS_IMPRESSO PI on (PI.FK_EMPRESA = nt.FK_EMPRESA)\r"
          "left join CADASTRO Vend on (Vend.ID = nt.FK_VENDEDOR)\r"
          "left join CADASTRO Tr on (Tr.ID = nt.FK_TRANSPORTADORA)\r"
          "left join PEDIDO Ped on (Ped.ID = nt.FK_PEDIDO)\r"
          "left join ECF_EQUIPAMENTO Eqp on (Eqp.ID = nt.FK_ECF_EQUIPAMENTO)\r"
          "left join SYS_USUARIO Usr on (Usr.ID = nt.FK_USUARIO)\r"
          "left join TABELA_PRECO TbPrc on (TbPrc.ID = nt.FK_TABELA_PRECO)\r"
          "left join SAT_EQUIPAMENTO Sat on (Sat.ID = nt.FK_SAT_EQUIPAMENTO)\r"
          "where nt.ID = :ID");
    // A company without a trade name is still the company: its name stands in.
    AddLookup(S("CADASTRO"), S("ID"), S("coalesce(FANTASIA, RAZAO_SOCIAL)"), S("FK_EMPRESA"), S("LKP_EMPRESA_FANTASIA"), ftString, 80,
              S("(CHK_EMPRESA = 'S')"), true, TpLk_Empresa);
    AddLookup(S("CADASTRO_ENDERECO"), S("FK_CADASTRO"), S("UF"), S("FK_EMPRESA"), S("LKP_EMPRESA_UF"), ftString, 2,
              S("TIPO_ENDERECO = 0"));
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO_RAZAO_SOCIAL"), ftString, 80,
              QString(), true, TpLk_NotaFiscal);
    AddLookup(S("CADASTRO"), S("ID"), S("FISICA_JURIDICA"), S("FK_CADASTRO"), S("LKP_FISICA_JURIDICA"), ftString, 1,
              QString(), true, TpLk_NotaFiscal);
    AddLookup(S("CADASTRO"), S("ID"), S("CNPJ_CPF"), S("FK_CADASTRO"), S("LKP_CNPJ_CPF"), ftString, 18, QString(), false,
              TpLk_NotaFiscal);
    // These copies of the order type's settings drive the rules of FieldOnChange,
    // RecalculoAutomatico and SendToDB, which read LKP_TP_ fields instead of querying the type
    // again. The result names must match the aliases of the select above.
    const struct {
        const char *Campo, *Resultado;
        TFieldType Tipo;
        int Tamanho;
    } kTipoPedido[] = {{"DESCRICAO", "LKP_TP_DESCRICAO", ftString, 50},
                       {"TIPO", "LKP_TP_TIPO", ftInteger, 0},
                       {"RTC_TIPO", "LKP_TP_RTC", ftInteger, 0},
                       {"ESTOQUE_ENTRADA_SAIDA", "LKP_TP_ENTRADA_SAIDA", ftString, 1},
                       {"CALCULA_ICMS", "LKP_TP_CALCULA_ICMS", ftString, 1},
                       {"CALCULA_IPI", "LKP_TP_CALCULA_IPI", ftString, 1},
                       {"CALCULA_ICMS_SUBS_TRIB", "LKP_TP_CALCULA_ICMS_SUBS_TRIB", ftString, 1},
                       {"REMESSA_POSSUI_RETORNO", "LKP_TP_REMESSA_POSSUI_RETORNO", ftString, 1},
                       {"NOTA_FISCAL_IMPRIME", "LKP_TP_NOTA_FISCAL_IMPRIME", ftString, 1}};
    // Only the kind proves the order type exists: a flag left null on a valid
    // type must not clear the invoice's order type.
    for (const auto &t : kTipoPedido)
        AddLookup(S("TIPO_PEDIDO"), S("ID"), S(t.Campo), S("FK_TIPO_PEDIDO"), S(t.Resultado), t.Tipo, t.Tamanho, QString(),
                  QLatin1String(t.Campo) == QLatin1String("TIPO"));
    AddLookup(S("PARAMETROS_IMPRESSO"), S("FK_EMPRESA"), S("NOTA_FISCAL_QTDE_ITEM"), S("FK_EMPRESA"),
              S("NOTA_FISCAL_QTDE_ITEM_MAX"), ftInteger, 0);
    AddLookup(S("CFOP"), S("ID"), S("CFOP"), S("FK_CFOP"), S("LKP_CFOP"), ftString, 4, QString(), true);
    // The counterpart of the lookup above: the ID brings the CFOP code, and a typed code brings
    // the ID back into FK_CFOP.
    AddLookup(S("CFOP"), S("CFOP"), S("ID"), S("LKP_CFOP"), S("FK_CFOP"), ftInteger, 0, QString(), true);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_VENDEDOR"), S("LKP_VENDEDOR_RAZAO_SOCIAL"), ftString, 80,
              S("(CHK_FUNCIONARIO = 'S')"), true, TpLk_Vendedor);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_TRANSPORTADORA"), S("LKP_TRANSPORTADORA_RAZAO_SOCIAL"),
              ftString, 80, S("(CHK_TRANSPORTADORA = 'S')"), true, TpLk_Transportadora);
    AddLookup(S("PEDIDO"), S("ID"), S("NRO_PEDIDO"), S("FK_PEDIDO"), S("LKP_PED_NRO"), ftString, 20, QString(), true);
    AddLookup(S("ECF_EQUIPAMENTO"), S("ID"), S("NUMERO_CAIXA"), S("FK_ECF_EQUIPAMENTO"), S("LKP_ECF_NUMERO_CAIXA"),
              ftString, 20, QString(), true);
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO"), S("LKP_USUARIO"), ftString, 40, QString(), true);
    AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S("FK_TABELA_PRECO"), S("LKP_TABELA_PRECO"), ftString, 50,
              QString(), true);
    // The SAT device a CF-e was issued on.
    AddLookup(S("SAT_EQUIPAMENTO"), S("ID"), S("MODELO"), S("FK_SAT_EQUIPAMENTO"), S("LKP_SAT_MODELO"), ftInteger, 0,
              QString(), true);
    AddLookup(S("SAT_EQUIPAMENTO"), S("ID"), S("NUMERO_SERIE"), S("FK_SAT_EQUIPAMENTO"), S("LKP_SAT_NRO_SERIE"),
              ftString, 20, QString(), true);
    // Where the IBS falls due: a municipality of the IBGE table.
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"), S("(SIGLA_UF||'-'||MUNICIPIO)"), S("cMUNFGIBS"),
              S("LKP_cMUNFGIBS"), ftString, 100, QString(), true);
    // The stored re-pricing of the recalculation loads invoices through these entities.
    static const bool lRegistrado = [] {
        // The static initializer makes the registration happen once per process, on the first
        // invoice entity created. The recalculation receives the pair with the item entity created
        // under the invoice, and the invoice under the owner it passed.
        TOtr_NotaFiscalRecalculo::SetEntidadesNota([](TBase *pDono) {
            auto *n = TBase::Create<TMov_NotaFiscal>(pDono);
            auto *i = TBase::Create<TMov_NotaFiscalItem>(n);
            return std::pair<TBaseSistema *, TBaseSistema *>(n, i);
        });
        return true;
    }();
    Q_UNUSED(lRegistrado);
}

void TMov_NotaFiscal::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FNotaFiscalRecalculo = TBase::Create<TOtr_NotaFiscalRecalculo>(this);
    FNotaFiscalRedf = TBase::Create<TOtr_NotaFiscalRedf>(this);
    FNotaFiscalObservacao = TBase::Create<TOtr_NotaFiscalObservacaoSet>(this);
    // Adds the fields the rules write to but the select may not bring, such as LKP_UF and
    // LKP_UF_ORIGEM. The search by name comes first because TOTAL_IBS and
    // TOTAL_DESPESAS_ACESSORIAS are already columns of the select and would be defined twice.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        const auto lCampo = [d](const char *pNome, TFieldType pTipo, int pTamanho = 0) {
            if (!d->FieldDefs().Find(S(pNome)))
                d->FieldDefs().Add(S(pNome), pTipo, pTamanho, false);
        };
        lCampo("TOTAL_ISS", ftFloat);
        lCampo("TOTAL_DESPESAS_ACESSORIAS", ftFloat);
        lCampo("TOTAL_IBS", ftFloat);
        lCampo("LKP_UF", ftString, 2);
        lCampo("LKP_UF_ORIGEM", ftString, 2);
    };
    // Starting values of the shared switches. FImportandoDados true keeps VeiculoDaTransportadora
    // from running, FPermitirRateio false stops freight and insurance totals from being spread
    // over the items, and FCalculaIPI is worked out again by AtualizaCalculaIPI.
    FImportandoDados = false;
    FPermitirRateio = true;
    FCalculaIPI = true;
}

void TMov_NotaFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeEdit = [this](TDataSet *d) { DataSetBeforeEdit(d); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *d, TRegStatus s) { DtSetAfterSendReg(d, int(s)); };
    for (const char *c : kComTexto) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // The kind gets a text for display and no OnSetText from here, because it comes from the order
    // type and is not typed.
    Campo(S("LKP_TP_TIPO"))->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
        FieldGetText(Sender, Text, DisplayText);
    };
    for (const char *c : kOnChange)
        if (TField *f = DtSet()->FindField(S(c)))
            f->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : {"STATUS", "LKP_TP_TIPO", "NFE_FORMA_EMISSAO_STATUS"})
        Campo(S(c))->SetAlignment(taCenter);
    // The SAT device's model shows by its name.
    TField *lSat = Campo(S("LKP_SAT_MODELO"));
    lSat->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    lSat->SetAlignment(taLeftJustify);
}

// One callback shared by the invoice entities of the process, kept in a function-local static so
// that it exists before first use. It stays empty until SetAbrirCadastro is called, and
// FieldOnChange tests it before calling.
TMov_NotaFiscal::TAbrirCadastro &TMov_NotaFiscal::AbrirCadastro()
{
    static TAbrirCadastro lAbrir;
    return lAbrir;
}

void TMov_NotaFiscal::SetAbrirCadastro(TAbrirCadastro pAbrir)
{
    AbrirCadastro() = std::move(pAbrir);
}

// The state of the party's address of type 0. A blank result is what FieldOnChange takes as a
// registration without a state.
QString TMov_NotaFiscal::UfPrincipal(const Variant &pCadastro)
{
    return Texto(Base()->GetLookup(pCadastro, S("FK_CADASTRO"), S("CADASTRO_ENDERECO"), S("UF"), S("TIPO_ENDERECO = 0"),
                                   Transaction(), false));
}

// Sets LKP_UF from the address the goods go to. With option 0 the address stored with the invoice
// is used, and the party's main address stands in when there is none; with option 1 the main
// address is used directly. The field is written even when the state found is blank, which lets
// FieldOnChange notice an incomplete registration.
void TMov_NotaFiscal::UfDestino()
{
    TField *e = Campo(S("NOTA_FISCAL_ENDERECO_ENTREGA"));
    const Variant lCadastro = Campo(S("FK_CADASTRO"))->AsVariant();
    QString lUf;
    if (e->AsInteger() == 0) {
        const Variant lPropria = Base()->GetLookup(Campo(S("ID"))->AsVariant(), S("FK_NOTA_FISCAL"),
                                                   S("NOTA_FISCAL_ENDERECO"), S("UF"), QString(), Transaction(), false);
        lUf = Texto(lPropria).isEmpty() ? UfPrincipal(lCadastro) : lPropria.AsString();
    } else if (e->AsInteger() == 1) {
        lUf = UfPrincipal(lCadastro);
    } else {
        throw TExceptionRecursoNaoDisponivel(
            S("Opção de endereço não prevista!\r\nPor favor, entre em contato com a Zelnar Sistemas."));
    }
    Campo(S("LKP_UF"))->SetAsString(lUf);
}

// Checks an emission form and takes the series from the company's print parameters. Form 2 is
// refused and 7 is accepted for NFC-e alone. Form 3 and those above 7 leave the series as it is;
// 0, 1, 4, 5 and 6, and 7 on an NFC-e, replace it.
void TMov_NotaFiscal::FormaEmissaoSerie(int pForma, bool pNfce)
{
    if (pForma == 2)
        throw TExceptionValidacao(S("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
    ExigirCampo(!(pForma == 7 && !pNfce), Campo(S("NFE_FORMA_EMISSAO")),
                S("Contingencia NFCe OffLine não disponivel para este modelo de impressão!"));
    if (pForma == 3 || pForma > 7 || (pForma == 7 && !pNfce))
        return;
    const Variant lSerie = Base()->GetLookup(Campo(S("FK_EMPRESA"))->AsVariant(), S("FK_EMPRESA"),
                                             S("PARAMETROS_IMPRESSO"), S("NOTA_FISCAL_SERIE"), QString(), Transaction());
    Campo(S("SERIE"))->SetAsVariant(lSerie);
}

void TMov_NotaFiscal::FieldOnChange(TField *Sender)
{
    // The framework's lookup first, so the rules read the new results.
    DtSet()->FieldOnChangeDefault(Sender);
    const auto Em = [Sender](std::initializer_list<const char *> pLista) {
        for (const char *c : pLista)
            if (EhCampo(Sender, c))
                return true;
        return false;
    };
    const auto C = [this](const char *c) { return Campo(S(c)); };
    // Refreshed on any field change while a company is set. A blank state is not written, so the
    // earlier origin is kept.
    if (!C("FK_EMPRESA")->IsNull()) {
        const QString lUf = UfPrincipal(C("FK_EMPRESA")->AsVariant());
        if (!lUf.isEmpty())
            C("LKP_UF_ORIGEM")->SetAsString(lUf);
    }
    // Despite its name, the callback receives each field wired to this method, and it is called
    // before the status test below. A handler has to look at Sender itself.
    if (OnTipoChange)
        OnTipoChange(Sender);
    // Placed before the early exit so the destination state is filled in whatever status the data
    // set has. The three fields must be present because UfDestino reads the address option and the
    // party without testing them.
    if (Em({"FK_EMPRESA", "FK_CADASTRO", "NOTA_FISCAL_ENDERECO_ENTREGA"}) && !C("FK_EMPRESA")->IsNull() &&
        !C("FK_CADASTRO")->IsNull() && !C("NOTA_FISCAL_ENDERECO_ENTREGA")->IsNull())
        UfDestino();
    // From here on the rules belong to typing on a browsing data set. Clearing a field stops here
    // too, so none of the rules below runs for a null value.
    if (!Navegando() || Sender->IsNull())
        return;

    // -1 stands for no order type, keeping it apart from kind 0, the sale. Both values are read
    // after the framework's lookup and held for this call: the assignments below do not update
    // them.
    const int lTipo = C("LKP_TP_TIPO")->IsNull() ? -1 : C("LKP_TP_TIPO")->AsInteger();
    const QString lImprime = C("LKP_TP_NOTA_FISCAL_IMPRIME")->AsString();
    TAbsDataBase *b = Base();
    TSysCfgEmpresa *lEmpresaCfg = GSysCfg() ? GSysCfg()->Empresa(C("FK_EMPRESA")->AsInteger()) : nullptr;

    // The registration's warning is shown for a sale or while no order type was chosen; kinds
    // above 0 do not show it.
    if (EhCampo(Sender, "FK_CADASTRO") && (lTipo <= 0)) {
        const Variant lAviso = b->GetLookup(Sender->AsVariant(), S("ID"), S("CADASTRO"), S("AVISO"), QString(), Transaction());
        if (!lAviso.IsNull() && !lAviso.AsString().trimmed().isEmpty())
            TPortaMensagem::AvisoCadastro(lAviso.AsString(), 5);
    }
    // First defaults by model. For 32 and 33 the presence is set to 1 and then to 0 when the kind
    // is 6 or 15. The company's settings are applied further down for the same change, so for
    // models 24, 0 and 33 they have the last word on the presence. Assigning OPERACAO_FINALIDADE
    // enters this method again and may start the automatic recalculation.
    if (EhCampo(Sender, "MODELO_DOC_FISCAL")) {
        const int m = Sender->AsInteger();
        if (m == 24)
            C("INDICACAO_PRESENCA")->SetAsInteger(5);
        if (m == 33 || m == 32) {
            C("INDICACAO_PRESENCA")->SetAsInteger(1);
            C("OPERACAO_FINALIDADE")->SetAsInteger(1);
            C("FRETE_POR_CONTA")->SetAsInteger(4);
            if (lTipo == 6 || lTipo == 15)
                C("INDICACAO_PRESENCA")->SetAsInteger(0);
        }
    }
    if (EhCampo(Sender, "LKP_TP_TIPO") && (lTipo == 11 || lTipo == 23)) {
        TCampoDesligado l1(C("FK_TIPO_PEDIDO"));
        TCampoDesligado l2(C("LKP_TP_TIPO"));
        C("REMESSA_POSSUI_RETORNO")->SetAsVariant(C("LKP_TP_REMESSA_POSSUI_RETORNO")->AsVariant());
    }
    if (EhCampo(Sender, "LKP_TP_TIPO") && (lTipo == 6 || lTipo == 15))
        C("INDICACAO_PRESENCA")->SetAsInteger(0);
    // The question is asked when a screen owns the entity; entities created by other code change
    // the table without a dialog and without touching the items here.
    if (EhCampo(Sender, "LKP_TABELA_PRECO") && lImprime == QLatin1String("S") && DonoEhTela())
        RecalcularPelaTabela(Sender->AsString());
    if (Em({"FK_CADASTRO", "FK_TIPO_PEDIDO", "FK_EMPRESA", "OPERACAO_FINALIDADE"}))
        RecalculoAutomatico();
    if (EhCampo(Sender, "FK_CADASTRO")) {
        if (OnCadastroChange)
            OnCadastroChange(Sender);
        // Tested again although a null value was turned away above: the callback just called can
        // clear the party.
        if (Sender->IsNull())
            return;
        const Variant lPessoa = b->GetLookup(Sender->AsVariant(), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"), QString(),
                                             Transaction(), false);
        // A legal entity has to use its main address, since ValidarAntesDeGravar refuses option 0
        // for it. The assignment comes back through this method and refreshes LKP_UF, which the
        // next test reads.
        if (!lPessoa.IsNull() && !lPessoa.AsString().isEmpty() && lPessoa.AsString() != QLatin1String("F"))
            C("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(1);
        if (C("LKP_UF")->AsString().trimmed().isEmpty()) {
            // The registration is opened once: left without a state, the party is
            // not one an invoice can go to.
            if (AbrirCadastro())
                AbrirCadastro()(Sender->AsInteger());
            C("LKP_UF")->SetAsString(UfPrincipal(Sender->AsVariant()));
            if (C("LKP_UF")->AsString().trimmed().isEmpty()) {
                // Clearing the party keeps an invoice without a destination state from going on;
                // the CFOP and the company defaults below are skipped with it.
                Sender->Clear();
                return;
            }
        }
        // A CFOP already chosen is kept. Otherwise the order type's columns are tried in the order
        // ColunasCfop gives for this destination, origin and kind of person, and the first usable
        // value wins: null, 0, 37 gives 37. With none usable FK_CFOP stays null and the validation
        // asks for it.
        if (C("FK_CFOP")->IsNull() && !C("FK_TIPO_PEDIDO")->IsNull()) {
            const bool lFisica = C("LKP_FISICA_JURIDICA")->AsString() == QLatin1String("F");
            const QString lUf = C("LKP_UF")->AsString();
            const QStringList lColunas = TOtr_FaturamentoFiscal::ColunasCfop(lUf, C("LKP_EMPRESA_UF")->AsString(), lFisica);
            const std::vector<Variant> l =
                b->GetLookup(C("FK_TIPO_PEDIDO")->AsVariant(), S("ID"), S("TIPO_PEDIDO"), lColunas, QString(), Transaction());
            for (const Variant &v : l)
                if (!v.IsNull() && !v.IsEmpty() && v.AsInteger() != 0) {
                    C("FK_CFOP")->SetAsVariant(v);
                    break;
                }
        }
    }
    if (Em({"LKP_EMPRESA_FANTASIA", "NFE_FORMA_EMISSAO", "FK_CADASTRO", "MODELO_DOC_FISCAL"})) {
        // -1 marks an invoice without a model, because 0 is itself a model handled below.
        const int lModelo = C("MODELO_DOC_FISCAL")->IsNull() ? -1 : C("MODELO_DOC_FISCAL")->AsInteger();
        if (lEmpresaCfg && (lModelo == 24 || lModelo == 0)) {
            // The setting is stored one above the field's code so that 0 can mean "no default": 6
            // becomes presence 5, and 0 leaves the field alone. Values outside 0 to 7 throw.
            const int lPresenca = int(lEmpresaCfg->Fiscal()->NFe()->PresencaPadrao);
            if (lPresenca >= 1 && lPresenca <= 7)
                C("INDICACAO_PRESENCA")->SetAsInteger(lPresenca - 1);
            else if (lPresenca != 0)
                throw TExceptionRecursoNaoDisponivel(S("Indicação de presença não previsto"));
            // Shifted by one like the presence, with 1 to 5 becoming 0 to 4, but a value out of
            // range is ignored instead of refused.
            const int lFinalidade = int(lEmpresaCfg->Fiscal()->NFe()->FinalidadePadrao);
            if (lFinalidade >= 1 && lFinalidade <= 5)
                C("OPERACAO_FINALIDADE")->SetAsInteger(lFinalidade - 1);
        }
        if (lEmpresaCfg && lModelo == 33) {
            const int p = int(lEmpresaCfg->Fiscal()->NFCe()->PresencaPadrao);
            // The NFC-e setting is not shifted as a whole: 5 gives 4, 6 gives 5, and any other
            // value falls back to 1.
            C("INDICACAO_PRESENCA")->SetAsInteger(p == 5 ? 4 : p == 6 ? 5 : 1);
        }
        // Emission form and series are set for types that print their invoice and while the
        // invoice is still in status 0, so an issued invoice keeps the series it went out with.
        if (lImprime == QLatin1String("S") && C("STATUS")->AsInteger() == 0 && (lModelo == 24 || lModelo == 0 || lModelo == 33)) {
            const bool lNfce = lModelo == 33;
            // When the user has just changed the form, that choice is kept and merely checked;
            // other triggers put the company's default in its place. The series is then taken by
            // the explicit call below.
            if (!EhCampo(Sender, "NFE_FORMA_EMISSAO") && lEmpresaCfg) {
                TCampoDesligado lDesligado(C("NFE_FORMA_EMISSAO"));
                C("NFE_FORMA_EMISSAO")->SetAsInteger(lNfce ? int(lEmpresaCfg->Fiscal()->NFCe()->FormaEmissaoPadrao)
                                                           : int(lEmpresaCfg->Fiscal()->NFe()->FormaEmissaoPadrao));
            }
            FormaEmissaoSerie(C("NFE_FORMA_EMISSAO")->AsInteger(), lNfce);
        }
    }
    if (EhCampo(Sender, "LKP_TP_TIPO")) {
        // An import needs a company marked as importer. The check is skipped when another entity
        // owns this one, so it applies to invoices opened by a screen or standing alone. The kind
        // is cleared before the exception so the refused type does not remain.
        if (lTipo == 12 && !dynamic_cast<TBase *>(Owner()) &&
            Texto(b->GetLookup(C("FK_EMPRESA")->AsVariant(), S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("CHK_IMPORTADOR"),
                               QString(), Transaction())) != QLatin1String("S")) {
            Sender->Clear();
            throw TExceptionValidacao(S("A Empresa Não Pode gerar nota fiscal de importação, pois não é Importadora!"));
        }
        // Later tests override earlier ones: kind 6 gives 1, but with CFOP 5202 it becomes 3, and
        // kinds 17 and 18 end as 2 whatever the CFOP. Any other kind without a return CFOP stays
        // at 0.
        int lFinalidade = 0;
        if (lTipo == 6 || lTipo == 15)
            lFinalidade = 1;
        if (lTipo == 2 || lTipo == 3 || CfopDevolucao(C("LKP_CFOP")->AsString()))
            lFinalidade = 3;
        if (lTipo == 17 || lTipo == 18)
            lFinalidade = 2;
        C("NFE_EMISSAO_FINALIDADE")->SetAsInteger(lFinalidade);
        C("ENTRADA_SAIDA")->SetAsVariant(C("LKP_TP_ENTRADA_SAIDA")->AsVariant());
    }
    // Also reached through the assignment of the purpose just above, which is how kinds 6, 15, 17
    // and 18 end with presence 0.
    if (EhCampo(Sender, "NFE_EMISSAO_FINALIDADE") && (Sender->AsInteger() == 1 || Sender->AsInteger() == 2))
        C("INDICACAO_PRESENCA")->SetAsInteger(0);
    // A type that prints its invoice makes it an own emission (0), any other makes it a third
    // party's (1). The validation refuses an issued invoice where the two disagree, hence no
    // change in status 1.
    if (EhCampo(Sender, "LKP_TP_NOTA_FISCAL_IMPRIME") && C("STATUS")->AsInteger() != 1) {
        C("EMISSAO_TIPO")->SetAsInteger(lImprime == QLatin1String("S") ? 0 : 1);
        C("ENTRADA_SAIDA")->SetAsVariant(C("LKP_TP_ENTRADA_SAIDA")->AsVariant());
    }
    if (EhCampo(Sender, "FK_TIPO_PEDIDO") && C("STATUS")->AsInteger() != 1)
        RegrasTipoPedido();
    if (EhCampo(Sender, "LKP_TRANSPORTADORA_RAZAO_SOCIAL") && !FImportandoDados)
        VeiculoDaTransportadora();
    // Sought for invoices the company does not print itself, and once number, series and party are
    // all filled; whichever of the three is filled last starts the search.
    if (Em({"NRO_NOTA", "SERIE", "FK_CADASTRO"}) && lImprime == QLatin1String("N") &&
        !C("SERIE")->AsString().trimmed().isEmpty() && !C("NRO_NOTA")->AsString().trimmed().isEmpty() &&
        !C("FK_CADASTRO")->IsNull())
        NotaDoFornecedorRepetida();
    // The field goes back to 0 before the refusal, so the negative value does not stay behind the
    // message. The inner block ends the guard before Recusar uses the field.
    if (EhCampo(Sender, "QUANTIDADE") && Sender->AsFloat() < 0) {
        {
            TCampoDesligado lDesligado(Sender);
            Sender->SetAsInteger(0);
        }
        TFieldHelper::Recusar(Sender, S("Quantidade não pode ser negativo!"));
    }
    // Sales to the configured default customer and to individuals are final consumption. ClienteId
    // 0 means no default customer was configured and must not match.
    if (EhCampo(Sender, "LKP_CADASTRO_RAZAO_SOCIAL") && !C("FK_CADASTRO")->IsNull()) {
        TSysCfgGeral *lGeral = Geral();
        const bool lConsumidor = lGeral && lGeral->CfgDefault() && lGeral->CfgDefault()->ClienteId != 0 &&
                                 C("FK_CADASTRO")->AsInteger() == lGeral->CfgDefault()->ClienteId;
        if (lConsumidor || Texto(b->GetLookup(C("FK_CADASTRO")->AsVariant(), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"),
                                              QString(), Transaction())) == QLatin1String("F"))
            C("OPERACAO_FINALIDADE")->SetAsInteger(1);
    }
    if (Em({"OPERACAO_FINALIDADE", "FK_CADASTRO"}))
        AtualizaCalculaIPI();
    // Totals typed on the invoice are spread over the items, one item column per total. Code that
    // sets totals already backed by item values can switch this off through FPermitirRateio, as
    // the spreading would overwrite them.
    if (FPermitirRateio) {
        static const char *const kRateio[][2] = {{"TOTAL_FRETE", "FRETE_VALOR"},
                                                 {"TOTAL_SEGURO", "SEGURO_VALOR"},
                                                 {"TOTAL_OUTRAS_MARINHA_MERCANTE", "OUTRAS_MARINHA_MERCANTE_VALOR"}};
        for (const auto &r : kRateio)
            if (EhCampo(Sender, r[0]))
                for (TMov_NotaFiscalItem *i : ComponentsOf<TMov_NotaFiscalItem>())
                    i->AtualizaRateio(Sender->AsCurrency().ToDouble(), S(r[1]));
    }
    // With CALCULO_TIPO 1 the total is left as entered; otherwise a change in one of its parts
    // adds it up again.
    if (Em({"TOTAL_PRODUTO", "TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_FCP_ST_VALOR", "TOTAL_IPI_VALOR",
            "PERCENTUAL_IPI_TOTAL", "TOTAL_SERVICO", "TOTAL_ICMS_DESONERADO", "PERCENTUAL_ACRESCIMO_TOTAL",
            "PERCENTUAL_DESCONTO_TOTAL", "TOTAL_OUTRAS_ST", "TOTAL_SUBS_TRIB_VALOR", "TOTAL_FRETE", "TOTAL_SEGURO",
            "TOTAL_OUTRAS_IPI", "TOTAL_ICMS", "TOTAL_CBS", "TOTAL_IBS_UF", "TOTAL_IBS_MUN", "TOTAL_IS",
            "TOTAL_IPI_DEVOL"}) &&
        C("CALCULO_TIPO")->AsInteger() != 1)
        TotalNota();
}

// True when the owner is a visible widget. An entity without an owner, or owned by another entity
// that is no widget, gives false, which keeps dialogs out of code running without a screen.
bool TMov_NotaFiscal::DonoEhTela() const
{
    const QObject *o = Owner() ? Owner()->ComponentObject() : nullptr;
    return o && o->isWidgetType();
}

// Declining skips the items alone: the table just chosen stays in FK_TABELA_PRECO. On acceptance
// the items are processed with that table's ID, while the text passed in serves the question.
void TMov_NotaFiscal::RecalcularPelaTabela(const QString &pTabela)
{
    if (!TPortaMensagem::Perguntar(S("Deseja recalcular a NOTA com a Tabela de Preço:") + pTabela + S(" ?"), false))
        return;
    TAnalyticsSender::SendEvento(S("nf_troca_tabela_preco"));
    const qint32 lTabela = Campo(S("FK_TABELA_PRECO"))->AsInteger();
    for (TMov_NotaFiscalItem *i : ComponentsOf<TMov_NotaFiscalItem>())
        FNotaFiscalRecalculo->Execute(this, i, lTabela);
}

// Fills plate, plate state and ANTT from a vehicle of the carrier. The first lookup finds out
// whether the carrier has any vehicle, so that TransportadoraPlaca is not called for nothing; a 0
// from it leaves the three fields untouched.
void TMov_NotaFiscal::VeiculoDaTransportadora()
{
    TField *lTransportadora = Campo(S("FK_TRANSPORTADORA"));
    if (lTransportadora->IsNull())
        return;
    TAbsDataBase *b = Base();
    if (Int(b->GetLookup(lTransportadora->AsVariant(), S("FK_CADASTRO"), S("CADASTRO_VEICULO"), S("ID"), QString(),
                         Transaction(), false)) == 0)
        return;
    // The carrier's key is an integer field: the condition holds no typed text.
    const qint32 lVeiculo =
        TPZ_Consulta::TransportadoraPlaca(S("Trans.ID = %1").arg(lTransportadora->AsInteger()));
    if (lVeiculo == 0)
        return;
    const std::vector<Variant> v = b->GetLookup(Variant(lVeiculo), S("ID"), S("CADASTRO_VEICULO"),
                                                {S("PLACA"), S("PLACA_UF"), S("ANTT")}, QString(), Transaction(), false);
    Campo(S("PLACA"))->SetAsVariant(v.at(0));
    Campo(S("PLACA_UF"))->SetAsVariant(v.at(1));
    Campo(S("TRANSPORTADORA_ANTT"))->SetAsVariant(v.at(2));
}

// Looks for another invoice with the same number, series and party among types the company does
// not print. If the user agrees to open it, the current edit is cancelled and the owner loads the
// one found, which requires the owner to implement ICadForm. If not, the number and series are
// taken back so the duplicate cannot be saved as typed.
void TMov_NotaFiscal::NotaDoFornecedorRepetida()
{
    // The invoice itself, once stored, is no repetition of its own.
    TAbsTransactionReadOnly lLeitura(Base());
    lLeitura.StartTransaction();
    TAbsQuery q(&lLeitura);
    q.SQL().SetText(S("select first 1 N.ID from NOTA_FISCAL N\r"
                      "inner join TIPO_PEDIDO T on (T.ID = N.FK_TIPO_PEDIDO)\r"
                      "where N.NRO_NOTA = :NRO and N.SERIE = :SERIE and N.FK_CADASTRO = :CADASTRO\r"
                      "  and N.ID <> :ID and T.NOTA_FISCAL_IMPRIME = 'N'"));
    q.ParamByName(S("NRO")).SetValue(Campo(S("NRO_NOTA"))->AsVariant());
    q.ParamByName(S("SERIE")).SetValue(Campo(S("SERIE"))->AsVariant());
    q.ParamByName(S("CADASTRO")).SetValue(Campo(S("FK_CADASTRO"))->AsVariant());
    // A new invoice has no ID yet. 0 is passed because in SQL a comparison with null is not true,
    // and the search would then find no row.
    q.ParamByName(S("ID")).SetAsInteger(Campo(S("ID"))->IsNull() ? 0 : Campo(S("ID"))->AsInteger());
    q.Open();
    const qint32 lId = q.Eof() || q.Field(0).IsNull() ? 0 : q.Field(0).AsInteger();
    q.Close();
    lLeitura.Commit();
    if (lId == 0)
        return;
    if (TPortaMensagem::Perguntar(S("Foi encontrada uma Nota Fiscal com o mesmo número e mesma série para o mesmo "
                                    "Fornecedor, deseja abri-la?"),
                                  true)) {
        Cancelar();
        auto *lTela = dynamic_cast<ICadForm *>(Owner());
        if (!lTela)
            throw TExceptionValidacao(S("Não foi possivel carregar os Dados da Nota!"));
        lTela->LoadDados(lId);
        Editar();
        return;
    }
    // The series is cleared first on purpose: the change of NRO_NOTA to "0" comes back through
    // FieldOnChange, finds no series and does not ask the question again.
    Campo(S("SERIE"))->Clear();
    Campo(S("NRO_NOTA"))->SetAsString(S("0"));
}

// Adds up TOTAL_NOTA from the other totals; a missing or null one counts as 0. Products 100,
// discount 10, IPI 5 and freight 20 give 115. TOTAL_NOTA is not among the wired fields, so writing
// it does not start FieldOnChange again.
void TMov_NotaFiscal::TotalNota()
{
    const auto V = [this](const char *c) {
        TField *f = DtSet()->FindField(S(c));
        return f && !f->IsNull() ? f->AsFloat() : 0.0;
    };
    double t = V("TOTAL_PRODUTO") + V("TOTAL_SERVICO") + V("TOTAL_ACRESCIMO") + V("TOTAL_OUTRAS_IPI") + V("TOTAL_OUTRAS_ST") +
               V("TOTAL_IPI_DEVOL") - V("TOTAL_ICMS_DESONERADO") - V("TOTAL_DESCONTO") + V("TOTAL_IPI_VALOR") +
               V("TOTAL_SUBS_TRIB_VALOR") + V("TOTAL_FCP_ST_VALOR") + V("TOTAL_FRETE") + V("TOTAL_SEGURO");
    // Import invoices the company issues itself also carry the ICMS, the merchant marine and the
    // antidumping amounts in the total. The order type is tested first because a missing kind
    // could otherwise be read as a number.
    if (!Campo(S("FK_TIPO_PEDIDO"))->IsNull() && Campo(S("LKP_TP_TIPO"))->AsInteger() == 12 &&
        Campo(S("EMISSAO_TIPO"))->AsInteger() == 0)
        t += V("TOTAL_ICMS_VALOR") + V("TOTAL_OUTRAS_MARINHA_MERCANTE") + V("TOTAL_OUTRAS_ANTIDUMPING");
    // The new consumption taxes enter the total when the 2027 phase is enabled and are left out
    // before, even if their fields already hold values.
    if (TPZ_Geral::isEnabledRtc_fase2027())
        t += V("TOTAL_CBS") + V("TOTAL_IBS_UF") + V("TOTAL_IBS_MUN") + V("TOTAL_IS");
    Campo(S("TOTAL_NOTA"))->SetAsCurrency(::Currency(TPZ_Numeric::Arredondar(t, 2, true)));
}

// Applies the chosen order type to the invoice: model, status, emission form and series,
// observation, calculation and address. FieldOnChange skips it for invoices in status 1, whose
// data must stay as issued. The model is assigned first, and that change already runs its own
// rules before the steps below.
void TMov_NotaFiscal::RegrasTipoPedido()
{
    const auto C = [this](const char *c) { return Campo(S(c)); };
    TAbsDataBase *b = Base();
    const QString lImprime = C("LKP_TP_NOTA_FISCAL_IMPRIME")->AsString();
    const std::vector<Variant> lParametros =
        LeituraNota::Linha(b, Transaction(), S("select first 1 DOC_FISCAL_NFE_MODELO55, DOC_FISCAL_NF_MODELO1 from PARAMETROS"));
    // Guards against an empty PARAMETROS table: without a row both answers are no, and the model
    // is cleared.
    const auto lSim = [&](int i) { return lParametros.size() > size_t(i) && Texto(lParametros[i]) == QLatin1String("S"); };
    if (lSim(0) && lImprime == QLatin1String("S"))
        C("MODELO_DOC_FISCAL")->SetAsInteger(24);
    else if (lSim(1) && lImprime == QLatin1String("S"))
        C("MODELO_DOC_FISCAL")->SetAsInteger(0);
    else
        C("MODELO_DOC_FISCAL")->Clear();
    // Anything but "N" counts as printed by the company here, a blank flag included. A type with
    // "N" records a document already issued by someone else, so the invoice starts in status 1.
    if (lImprime != QLatin1String("N")) {
        C("STATUS")->SetAsInteger(0);
        TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(C("FK_EMPRESA")->AsInteger()) : nullptr;
        const int lForma = e ? int(e->Fiscal()->NFe()->FormaEmissaoPadrao) : 0;
        {
            TCampoDesligado lDesligado(C("NFE_FORMA_EMISSAO"));
            C("NFE_FORMA_EMISSAO")->SetAsInteger(lForma);
        }
        if (lForma == 2)
            throw TExceptionValidacao(S("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
        // Form 3 has no series to fetch, and 7 would be refused by FormaEmissaoSerie because this
        // call is for an invoice that is not an NFC-e.
        if (lForma != 3 && lForma < 7)
            FormaEmissaoSerie(lForma, false);
    } else {
        C("STATUS")->SetAsInteger(1);
    }
    const std::vector<Variant> lTipo =
        b->GetLookup(C("FK_TIPO_PEDIDO")->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                     {S("OBSERVACAO_NOTA_FISCAL"), S("FISCAL_CALCULO"), S("NOTA_FISCAL_IMPRIME")}, QString(), Transaction());
    const QString lObs = Texto(lTipo.at(0));
    if (!lObs.trimmed().isEmpty()) {
        // The type's text goes in front of what the user already wrote: "A" with an existing "B"
        // becomes "A B". A blank type text changes nothing.
        const QString lAntes = C("OBSERVACAO_1")->AsString();
        C("OBSERVACAO_1")->SetAsString(lAntes.trimmed().isEmpty() ? lObs : lObs + S(" ") + lAntes);
    }
    if (!lTipo.at(1).IsNull() && !lTipo.at(1).IsEmpty())
        C("CALCULO_TIPO")->SetAsVariant(lTipo.at(1));
    // Types that do not print an invoice point to the party's main address. A blank flag leaves
    // the option as it was.
    if (!Texto(lTipo.at(2)).isEmpty() && Texto(lTipo.at(2)) != QLatin1String("S"))
        C("NOTA_FISCAL_ENDERECO_ENTREGA")->SetAsInteger(1);
}

// Recomputes the items when party, order type, company or purpose changes. It requires a price
// table, one of the kinds 0, 10, 11 or 23, automatic calculation, own emission, and an invoice not
// issued or issued without a stored document. SendToDB repeats most of these conditions for the
// stored procedure, so a change here usually belongs there too.
void TMov_NotaFiscal::RecalculoAutomatico()
{
    const auto C = [this](const char *c) { return Campo(S(c)); };
    const int lTipo = C("LKP_TP_TIPO")->AsInteger();
    if (C("FK_CADASTRO")->IsNull() || C("FK_TIPO_PEDIDO")->IsNull() || C("FK_EMPRESA")->IsNull() ||
        C("FK_TABELA_PRECO")->IsNull() || !(lTipo == 0 || lTipo == 10 || lTipo == 11 || lTipo == 23) ||
        C("CALCULO_TIPO")->AsInteger() != 0 || C("EMISSAO_TIPO")->AsInteger() != 0 ||
        !(C("STATUS")->AsInteger() == 0 || CheckRecalculoImpresso()))
        return;
    // Shipments of kind 11 are recomputed when their order type says so in REMESSA_CALCULA_ST; the
    // lookup is spared for the other kinds.
    if (lTipo == 11 && Texto(Base()->GetLookup(C("FK_TIPO_PEDIDO")->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                                               S("REMESSA_CALCULA_ST"), QString(), Transaction(), false)) != QLatin1String("S"))
        return;
    for (TMov_NotaFiscalItem *i : ComponentsOf<TMov_NotaFiscalItem>())
        if (!i->DtSet()->IsEmpty())
            TOtr_NotaFiscalRecalculoAutomatico::ExecuteAll(this, i);
}

// Chooses between the long and short freight lists. The company of DadosGerais must use NF-e
// version 4.00, and so must the invoice's company when one is set. Without a configuration the
// short list applies.
bool TMov_NotaFiscal::FreteLongo()
{
    const auto lVersao400 = [](qint32 pEmpresa) {
        return GSysCfg() && GSysCfg()->Empresa(pEmpresa)->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
    };
    if (!lVersao400(DadosGerais ? DadosGerais->EmpresaID() : 0))
        return false;
    TField *e = Campo(S("FK_EMPRESA"));
    return e->IsNull() || lVersao400(e->AsInteger());
}

// Turns stored codes into their shown texts. A field that has no list keeps the Text it came with,
// while a null value is shown blank.
void TMov_NotaFiscal::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    if (EhCampo(Sender, "ENTRADA_SAIDA")) {
        Text = Sender->AsString() == QLatin1String("S") ? S("Saída") : Sender->AsString() == QLatin1String("E") ? S("Entrada") : QString();
        return;
    }
    if (EhCampo(Sender, "LKP_FISICA_JURIDICA")) {
        Text = Sender->AsString() == QLatin1String("F") ? S("Físico") : Sender->AsString() == QLatin1String("J") ? S("Jurídico") : QString();
        return;
    }
    if (EhCampo(Sender, "FRETE_POR_CONTA")) {
        // Freight codes start at 1 and the lists at 0: code 2 shows the entry at index 1. Codes
        // below 1 show nothing.
        const int c = Sender->AsInteger();
        const QStringList &l = FreteLongo() ? PedidoTextos::FretePorContaLongo() : PedidoTextos::FretePorContaCurto();
        Text = c >= 1 ? PedidoTextos::Texto(l, c - 1) : QString();
        return;
    }
    if (const QStringList *l = ListaDoCampo(Sender))
        Text = NotaFiscalTextos::Texto(*l, Sender->AsInteger());
}

// The reverse of FieldGetText: an empty text clears the field, and a text that matches no entry
// leaves the stored code as it was.
void TMov_NotaFiscal::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (EhCampo(Sender, "LKP_FISICA_JURIDICA") || EhCampo(Sender, "ENTRADA_SAIDA")) {
        // The stored letter is the first of the shown word: "Saída" gives S, "Entrada" E,
        // "Jurídico" J. New texts for these two fields must keep that property.
        Sender->SetAsString(Text.left(1));
        return;
    }
    if (EhCampo(Sender, "FRETE_POR_CONTA")) {
        // The list must be picked by the same test as in FieldGetText, or a text shown from one
        // list would be sought in the other and not be found.
        const QStringList &l = FreteLongo() ? PedidoTextos::FretePorContaLongo() : PedidoTextos::FretePorContaCurto();
        for (int c = 1; c <= 6; ++c)
            if (PedidoTextos::Texto(l, c - 1) == Text) {
                Sender->SetAsInteger(c);
                return;
            }
        return;
    }
    // A text outside the list stores nothing.
    if (const QStringList *l = ListaDoCampo(Sender)) {
        const int c = NotaFiscalTextos::Codigo(*l, Text);
        if (c >= 0)
            Sender->SetAsInteger(c);
    }
}

// Fills a new invoice. The price table is set in any status when none is there yet; the remaining
// defaults apply to a browsing data set alone. The company goes in before the others, since its
// change runs rules whose results the later assignments are meant to replace.
void TMov_NotaFiscal::DataSetNewRecord(TDataSet *)
{
    TSysCfgGeral *lGeral = Geral();
    TField *lTabela = Campo(S("FK_TABELA_PRECO"));
    if (lGeral && lGeral->Venda()->TabelaPrecoId != 0 && lTabela->IsNull()) {
        TCampoDesligado lDesligado(Campo(S("LKP_TABELA_PRECO")));
        lTabela->SetAsInteger(lGeral->Venda()->TabelaPrecoId);
    }
    if (!Navegando())
        return;
    // 0 means no default company: the field then stays empty and the user has to choose.
    const qint32 lEmpresa = lGeral && lGeral->CfgDefault() ? lGeral->CfgDefault()->EmpresaId : 0;
    if (lEmpresa != 0)
        Campo(S("FK_EMPRESA"))->SetAsInteger(lEmpresa);
    // Assumed until a party is chosen and its own value comes through the lookup.
    Campo(S("LKP_FISICA_JURIDICA"))->SetAsString(S("J"));
    Campo(S("TPNFCREDITO"))->SetAsInteger(0);
    Campo(S("DATA_HORA_EMISSAO"))->SetAsDateTime(Base()->GetDateTime());
    Campo(S("DATA_HORA_SAIDA_ENTRADA"))->SetAsDateTime(Base()->GetDateTime());
    for (const char *c : {"FK_PEDIDO", "FK_VENDEDOR", "FK_TERMINAL"})
        Campo(S(c))->Clear();
    Campo(S("FRETE_POR_CONTA"))->SetAsInteger(2);
    Campo(S("COD_ANTECIPACAO_SUBS_TRIB"))->SetAsInteger(0);
    Campo(S("INDICACAO_PRESENCA"))->SetAsInteger(5);
    for (const char *c : {"NFE_EMISSAO_FINALIDADE", "NFE_FORMA_EMISSAO", "NFE_FORMA_EMISSAO_STATUS", "CALCULO_TIPO",
                          "OPERACAO_FINALIDADE"})
        Campo(S(c))->SetAsInteger(0);
    Campo(S("NFCE_SOMENTE_EMAIL"))->SetAsInteger(1);
    Campo(S("REMESSA_POSSUI_RETORNO"))->SetAsString(S("N"));
    Campo(S("NOTA_FISCAL_ENDERECO_ENTREGA"))
        ->SetAsInteger(GSysCfg() ? int(GSysCfg()->Empresa(lEmpresa)->Fiscal()->NotaFiscal()->EnderecoEntrega) : 0);
}

// FCalculaIPI is not stored with the invoice, so it has to be worked out again when a loaded one
// is opened for editing.
void TMov_NotaFiscal::DataSetBeforeEdit(TDataSet *)
{
    if (Navegando())
        AtualizaCalculaIPI();
}

// Decides whether IPI applies to the party. It starts as yes, which also holds while there is no
// party. Individuals are exempt unless CalculaIPIPessoaFisica is on, and a missing configuration
// counts as off. The default customer is exempt regardless of that switch, which is why its test
// stands outside the block.
void TMov_NotaFiscal::AtualizaCalculaIPI()
{
    FCalculaIPI = true;
    TField *lCliente = Campo(S("FK_CADASTRO"));
    if (lCliente->IsNull())
        return;
    TSysCfgGeral *lGeral = Geral();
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

// The result is true whenever the method returns, so a caller cannot learn of a refusal from it:
// that has to come as an exception from FieldValid.
bool TMov_NotaFiscal::NotaFiscalValida()
{
    TPZ_DataBase::FieldValid(Campo(S("FK_TIPO_PEDIDO")), S("Informe o Tipo de pedido!"), true);
    TPZ_DataBase::FieldValid(Campo(S("FK_CADASTRO")), S("Informe o Cliente/Fornecedor!"), true);
    return true;
}

// Deletions pass without validation, so an invoice that no longer meets the rules can still be
// removed.
void TMov_NotaFiscal::DataSetBeforePost(TDataSet *)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ValidarAntesDeGravar();
}

// Checks the invoice before it is posted and completes it on the way: date copies, zeros for null
// amounts, and the volume fields. lFalha throws a plain message, while Recusar also receives the
// field concerned. The first failure ends the method, so values assigned before it stay in the
// record.
void TMov_NotaFiscal::ValidarAntesDeGravar()
{
    const auto C = [this](const char *c) { return Campo(S(c)); };
    const auto lFalha = [](const QString &m) { throw TExceptionValidacao(m); };
    using TFieldHelper::Recusar;
    TAbsDataBase *b = Base();
    const Variant lPessoa = b->GetLookup(C("FK_CADASTRO")->AsVariant(), S("ID"), S("CADASTRO"), S("FISICA_JURIDICA"));
    if (!lPessoa.IsNull() && lPessoa.AsString() == QLatin1String("J") && !C("NOTA_FISCAL_ENDERECO_ENTREGA")->IsNull() &&
        C("NOTA_FISCAL_ENDERECO_ENTREGA")->AsInteger() == 0)
        lFalha(S("Não é possível gravar a nota com endereço de entrega como principal\r\npara cliente pessoa jurídica. "
                 "Por favor, verifique os dados da Nota."));
    TOtr_FaturamentoFiscal::ExigirGrupoFiscal(b, Transaction(), C("FK_EMPRESA")->AsInteger());
    if (Int(b->GetLookup(C("FK_EMPRESA")->AsVariant(), S("ID"), S("CADASTRO"), S("STATUS"))) == 2)
        lFalha(S("Empresa Inativa!"));
    // The date columns follow the date-time ones and are copied before the delivery forecast is
    // compared. The cast to int drops the time of day: emission on the 10th at 15:00 with delivery
    // on the 10th is accepted.
    C("DATA_EMISSAO")->SetAsVariant(C("DATA_HORA_EMISSAO")->AsVariant());
    C("DATA_SAIDA_ENTRADA")->SetAsVariant(C("DATA_HORA_SAIDA_ENTRADA")->AsVariant());
    if (!C("DPREVENTREGA")->IsNull() && !C("DATA_EMISSAO")->IsNull() &&
        int(C("DATA_EMISSAO")->AsDateTime()) > int(C("DPREVENTREGA")->AsDateTime()))
        lFalha(S("Data Previsão de Entrega não pode ser menor que a data de emissão"));
    const int lForma = C("NFE_FORMA_EMISSAO")->IsNull() ? -1 : C("NFE_FORMA_EMISSAO")->AsInteger();
    const QString lUf = C("LKP_EMPRESA_UF")->AsString();
    if (lForma == 3)
        lFalha(S("Contingencia: DPEC em desenvolvimento!"));
    // The emission form rules refuse these while typing; an import or a copy that
    // set them directly must not store them either.
    if (lForma == 2)
        Recusar(C("NFE_FORMA_EMISSAO"), S("Contingencia SCAN foi desativada pelo Sefaz Nacional!"));
    if (lForma == 7 && C("MODELO_DOC_FISCAL")->AsInteger() != 33)
        Recusar(C("NFE_FORMA_EMISSAO"), S("Contingencia NFCe OffLine não disponivel para este modelo de impressão!"));
    if (!C("QUANTIDADE")->IsNull() && C("QUANTIDADE")->AsFloat() < 0)
        Recusar(C("QUANTIDADE"), S("Quantidade não pode ser negativo!"));
    // The two SVC forms each serve certain states, so the company's state has to be among those of
    // the form chosen.
    for (const TNFEFormaEmissao lSvc : {NFEFrmEms_SVC_AN, NFEFrmEms_SVC_RS})
        if (lForma == lSvc && !TPZ_Fiscal::ContingenciaAtende(lSvc, lUf))
            lFalha(S("Contingencia: ") + TPZ_Fiscal::ContingenciaRecusa(lSvc, S("\r\n"), true));
    // Dashes and spaces do not count: "ABC-1234" has 7 characters and passes, "ABC-123" has 6 and
    // is refused. An empty plate is accepted.
    QString lPlaca = C("PLACA")->AsString();
    lPlaca.remove(QLatin1Char('-')).remove(QLatin1Char(' '));
    lPlaca = lPlaca.trimmed();
    if (lPlaca.size() >= 1 && lPlaca.size() <= 6)
        lFalha(S("Favor, preencher a placa completa da transportadora"));
    TField *lSerie = C("SERIE");
    // An invoice in status 0 may still lack a series; any other status, or none, requires it.
    if ((C("STATUS")->IsNull() || C("STATUS")->AsInteger() != 0) && lSerie->AsString().trimmed().isEmpty())
        Recusar(lSerie, S("Campo Serie Inválido!"));
    // The pattern accepts an empty text, so the case let through above is not refused here.
    // Lower-case letters and inner spaces are refused.
    static const QRegularExpression kSerie(S("^[A-Z0-9]*$"));
    if (!kSerie.match(lSerie->AsString()).hasMatch())
        Recusar(lSerie, S("Não são permitidos caracteres especiais no campo serie!"));
    if (C("MODELO_DOC_FISCAL")->IsNull())
        Recusar(C("MODELO_DOC_FISCAL"), S("O Modelo não pode ficar em Branco!"));
    const int lModelo = C("MODELO_DOC_FISCAL")->AsInteger();
    if (!C("ECM_TIPO_INTEGRACAO")->IsNull() && C("ECM_TIPO_INTEGRACAO")->AsInteger() == 4) {
        const QString lCnpj = C("CNPJ_INTERMEDIADOR")->AsString().trimmed();
        // A mask with no digits typed counts as blank.
        if (lCnpj.isEmpty() || lCnpj == QLatin1String(".   .   /    -"))
            lFalha(S("Por favor, preencha o CNPJ do Integrador !"));
    }
    TSysCfgGeral *lGeral = Geral();
    // Models 26, 32 and 33 are the consumer ones: the default customer is accepted in these alone,
    // and they require purpose 1.
    const bool lConsumidor = lModelo == 26 || lModelo == 32 || lModelo == 33;
    if (lGeral && lGeral->CfgDefault() && lGeral->CfgDefault()->ClienteId != 0 &&
        C("FK_CADASTRO")->AsInteger() == lGeral->CfgDefault()->ClienteId && !lConsumidor)
        lFalha(S("Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!"));
    if (C("OPERACAO_FINALIDADE")->IsNull())
        Recusar(C("OPERACAO_FINALIDADE"), S("A Operacao/Finalidade não pode ficar em Branco!"));
    const int lFinalidade = C("OPERACAO_FINALIDADE")->AsInteger();
    if (lConsumidor && lFinalidade != 1)
        lFalha(S("Para Nota Fiscal de Consumidor a Finalidade obrigatoriamente tem que ser Uso e Consumo!"));
    // Purpose 3 demands a customer whose CONTRIBUINTE_ICMS is not 9, an address in one of the
    // listed municipalities and a SUFRAMA registration. A blank CONTRIBUINTE_ICMS reads as 0 and
    // passes the first test.
    if (lFinalidade == 3) {
        const std::vector<Variant> lCliente = b->GetLookup(C("FK_CADASTRO")->AsVariant(), S("ID"), S("CADASTRO"),
                                                           {S("CONTRIBUINTE_ICMS"), S("INSCRICAO_SUFRAMA")});
        if (Int(lCliente.at(0)) == 9)
            lFalha(S("Para operacao ZFM/ALC, o cliente obrigatoriamente tem que ser contribuinte de icms!"));
        TAbsTransactionReadOnly t(b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select M.CODIGO_MUNICIPIO from CADASTRO_ENDERECO E inner join UF_MUNICIPIO_IBGE M on "
                          "(M.ID = E.FK_UF_MUNICIPIO_IBGE) where E.FK_CADASTRO = :C"));
        q.ParamByName(S("C")).SetAsInteger(C("FK_CADASTRO")->AsInteger());
        q.Open();
        // The customer's addresses of any type are examined, and one in the list is enough. A
        // customer without an address, or with none linked to a municipality, is refused.
        bool lZona = false;
        for (; !q.Eof(); q.Next())
            for (int m : kMunicipiosZfm)
                lZona = lZona || q.Field(0).AsInteger() == m;
        q.Close();
        t.Commit();
        if (!lZona)
            lFalha(S("Para operacao ZFM/ALC, o cliente obrigatoriamente deve ser de uma cidade que seja:\r\n -Zona Franca "
                     "de Manua\r\n -Area de Livre Comercio"));
        if (lCliente.at(1).IsNull() || lCliente.at(1).AsString().trimmed().isEmpty())
            lFalha(S("Para operacao ZFM/ALC, o cliente obrigatoriamente tem que possuir SUFRAMA Cadastrado!"));
    }
    const int lStatus = C("STATUS")->IsNull() ? -1 : C("STATUS")->AsInteger();
    const QString lImprime = C("LKP_TP_NOTA_FISCAL_IMPRIME")->AsString();
    const int lEmissao = C("EMISSAO_TIPO")->AsInteger();
    // For an issued invoice the type's print flag and the emission must agree: S goes with own
    // emission (0), N with a third party's (1).
    if (lStatus == 1 && ((lImprime == QLatin1String("S") && lEmissao == 1) || (lImprime == QLatin1String("N") && lEmissao == 0)))
        lFalha(S("O tipo de emissão do tipo de pedido não pode ser diferente da nota fiscal para notas impressas."));
    // The stored status is read again because the record in memory may be old: another terminal
    // can have issued the invoice since it was loaded, and saving would put it back to status 0.
    if (C("ID")->AsInteger() != 0 && DtSet()->State() == dsEdit && lStatus == 0 &&
        Int(b->GetLookup(C("ID")->AsVariant(), S("ID"), S("NOTA_FISCAL"), S("STATUS"), QString(), nullptr, false)) == 1)
        lFalha(S("A Nota Fiscal já foi gerada em outro terminal!\r\nCancele a edição e carregue novamente!"));
    TPZ_DataBase::FieldValid(C("FK_EMPRESA"), S("Informe a Empresa!"), true);
    TPZ_DataBase::FieldValid(C("FK_CADASTRO"), S("Informe o Cliente/Fornecedor!"), true);
    TPZ_DataBase::FieldValid(C("FK_TIPO_PEDIDO"), S("Informe o Tipo de Pedido"), true);
    TPZ_DataBase::FieldValid(C("FK_CFOP"), S("Preencher o CFOP!"), true);
    // An invoice received from someone else already has its number; one the company prints may
    // still be without it.
    if (lImprime == QLatin1String("N"))
        TPZ_DataBase::FieldValid(C("NRO_NOTA"), S("Informe o Numero da Nota!"), true);
    // Decimal columns left null are stored as 0, so sums over them in the database do not turn
    // null. Read-only fields, such as computed ones, cannot be assigned and are skipped.
    for (int i = 0; i < DtSet()->Fields().Count(); ++i) {
        TField *f = DtSet()->Fields()[i];
        if ((f->DataType() == ftBCD || f->DataType() == ftFMTBcd) && f->IsNull() && !f->ReadOnly())
            f->SetAsFloat(0);
    }
    // For a new invoice without a volume description, items that are all in CX fill it in.
    // Quantities 3 and 4 give 7 and "CAIXAS", a single 1 gives "CAIXA"; one item in another unit
    // leaves both fields alone. The sum is cut to a whole number, and the loop leaves the item
    // cursor at the end.
    if (DtSet()->State() == dsInsert && C("ESPECIE")->AsString().trimmed().isEmpty()) {
        if (TMov_NotaFiscalItem *lItens = Itens()) {
            TAbsDtSet *d = lItens->DtSet();
            double lSoma = 0;
            bool lCaixas = true;
            for (d->First(); !d->Eof(); d->Next()) {
                if (lItens->Campo(S("LKP_SIGLA"))->AsString() != QLatin1String("CX"))
                    lCaixas = false;
                lSoma += lItens->Campo(S("QUANTIDADE"))->AsFloat();
            }
            if (lCaixas) {
                C("QUANTIDADE")->SetAsInteger(int(lSoma));
                C("ESPECIE")->SetAsString(int(lSoma) < 2 ? S("CAIXA") : S("CAIXAS"));
            }
        }
    }
}

// An issued electronic invoice that has no row in NOTA_FISCAL_NFE may still be recomputed, since
// no document fixes its values yet. An unsaved invoice, or one of a model other than 24, 32 and
// 33, gives false.
bool TMov_NotaFiscal::CheckRecalculoImpresso()
{
    const int lModelo = Campo(S("MODELO_DOC_FISCAL"))->AsInteger();
    if (Campo(S("ID"))->AsInteger() == 0 || Campo(S("STATUS"))->AsInteger() != 1 ||
        !(lModelo == 24 || lModelo == 32 || lModelo == 33))
        return false;
    const Variant lXml = Base()->GetLookup(Campo(S("ID"))->AsVariant(), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"), S("ID"),
                                           QString(), Transaction(), false);
    return lXml.IsNull() || lXml.IsEmpty();
}

// Brings the invoice back in line with an electronic document already stored for it: number,
// series and emission come from the XML and the status becomes issued. The fields are changed in
// memory and this method does not save them. Returns false when no XML text is found, and throws
// when there is one that cannot be read.
bool TMov_NotaFiscal::VerificaNfeExistente()
{
    const qint32 lId = Campo(S("ID"))->AsInteger();
    const int lTipo = Campo(S("MODELO_DOC_FISCAL"))->AsInteger() == NFMod_Nota_Fiscal_Eletronica ? 0 : 14;
    QByteArray lXml;
    {
        // Only read, on a transaction of its own: the entity's save is not disturbed.
        TAbsTransaction t(Base(), S("TMov_NotaFiscal.VerificaNfeExistente"));
        t.StartTransaction();
        try {
            TAbsQuery q(&t);
            q.SQL().SetText(S("select first 1 XML_ARQUIVO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :Id and "
                              "XML_TIPO = :Tipo"));
            q.ParamByName(S("Id")).SetAsInteger(lId);
            q.ParamByName(S("Tipo")).SetAsInteger(lTipo);
            q.Open();
            if (!q.Eof())
                lXml = q.FieldByName(S("XML_ARQUIVO")).AsString().toUtf8();
            q.Close();
        } catch (...) {
            t.Rollback();
            throw;
        }
        t.Rollback();
    }
    if (lXml.trimmed().isEmpty())
        return false;
    // The XML reader is supplied from outside through the emission port. Without it the method
    // throws instead of returning false, which would tell the caller that no document exists.
    const auto &lLer = TPortaEmissaoNotaFiscal::Instancia().LerIdentificacao;
    if (!lLer)
        throw TExceptionRecursoNaoDisponivel(S("A leitura do XML da nota fiscal não está disponível."));
    TPortaEmissaoNotaFiscal::TIdentificacao lIde;
    if (!lLer(lXml, lIde))
        throw TExceptionValidacao(S("O XML guardado da nota fiscal ID %1 não pôde ser lido.").arg(lId));
    Campo(S("NRO_NOTA"))->SetAsInteger(lIde.Numero);
    Campo(S("SERIE"))->SetAsString(lIde.Serie);
    Campo(S("DATA_HORA_EMISSAO"))->SetAsDateTime(lIde.Emissao);
    Campo(S("STATUS"))->SetAsInteger(NtSt_Impresso);
    TPortaMensagem::Avisar(S("Essa nota já possui XML!\rO status foi alterado para IMPRESSO e o nro da nota foi "
                             "importado do XML!"));
    return true;
}

// Keeps the linked order in step with the invoice: status 4 when the invoice is inserted, 2 when
// it is deleted. Orders in status 3 are not touched. The update runs on the entity's transaction,
// so it is undone if the save fails.
void TMov_NotaFiscal::DtSetAfterSendReg(TAbsDtSet *, int pRegStatus)
{
    TField *lPedido = Campo(S("FK_PEDIDO"));
    const auto lStatusPedido = [&](int pStatus) {
        Base()->ExecuteSQL(Transaction(), S("update PEDIDO set STATUS = ? where ID = ? and STATUS <> 3"),
                           {Variant(pStatus), lPedido->AsVariant()});
    };
    if (pRegStatus == RegSt_Inserting && !lPedido->IsNull())
        lStatusPedido(4);
    if (pRegStatus == RegSt_Deleting && !lPedido->IsNull())
        lStatusPedido(2);
    if (pRegStatus == RegSt_Inserting || pRegStatus == RegSt_Editing)
        FNotaFiscalRedf->Execute(Campo(S("ID"))->AsInteger());
}

// Saves the invoice and recomputes its taxes in one transaction. A failure in the save itself
// undoes everything and is passed on. Failures in the tax steps are collected instead, the invoice
// is committed, and they are reported at the end.
void TMov_NotaFiscal::SendToDB()
{
    QString lErroImpostos;
    const auto lAnotar = [&](const std::exception &e) {
        lErroImpostos = (lErroImpostos + S(" \r\n") + QString::fromUtf8(e.what())).trimmed();
    };
    // Both values are taken before the save, while the record and its pending deletion can still
    // be read; they are needed afterwards too.
    const bool lExcluindo = !DtSet()->IsEmpty() && DtSet()->RegStatus() == RegSt_Deleting;
    const Variant lId = Campo(S("ID"))->AsVariant();
    Transaction()->StartTransaction();
    try {
        if (lExcluindo) {
            // Stored test-environment documents and others' documents go with the
            // invoice; recipient manifestations stay, unlinked.
            TAbsDataBase *b = Base();
            b->ExecuteSQL(Transaction(), S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = ? and AMBIENTE = 1 and "
                                           "XML_TIPO not in (8, 9, 10, 11)"),
                          {lId});
            b->ExecuteSQL(Transaction(), S("delete from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = ? and XML_TIPO = 3"), {lId});
            if (Campo(S("LKP_TP_NOTA_FISCAL_IMPRIME"))->AsString() == QLatin1String("N") &&
                !b->GetLookup(lId, S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NSU"), S("MANIFESTACAO_DESTINATARIO"),
                              S("MANIFESTACAO_DESTINATARIO is not null"), Transaction(), false)
                     .IsNull())
                b->ExecuteSQL(Transaction(), S("update NOTA_FISCAL_NFE set FK_NOTA_FISCAL = null where FK_NOTA_FISCAL = ? "
                                               "and XML_TIPO in (8, 9, 10, 11)"),
                              {lId});
        }
        TBaseSistema::SendToDB();
        if (!DtSet()->IsEmpty()) {
            const int lTipo = Campo(S("LKP_TP_TIPO"))->AsInteger();
            // The usual case: automatic calculation, own emission, and not issued or issued
            // without a stored document. Outside it the stored procedures are not run and the
            // values stay as entered.
            const bool lUsual = Campo(S("CALCULO_TIPO"))->AsInteger() == 0 && Campo(S("EMISSAO_TIPO"))->AsInteger() == 0 &&
                                (Campo(S("STATUS"))->AsInteger() == 0 || CheckRecalculoImpresso());
            FNotaFiscalRecalculo->NotaFiscalId = Campo(S("ID"))->AsInteger();
            try {
                const bool lRemessaCalcula =
                    lTipo != 11 || Base()->GetLookup(Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                                                     S("REMESSA_CALCULA_ST"), QString(), Transaction(), false)
                                           .AsString() == QLatin1String("S");
                // One procedure or the other runs, not both. The first serves kinds 0, 10, 11 and
                // 23, with 11 depending on REMESSA_CALCULA_ST; an invoice that fails this test
                // gets the RTC calculation when that is enabled.
                if ((lTipo == 0 || lTipo == 10 || lTipo == 11 || lTipo == 23) && lUsual && lRemessaCalcula)
                    FNotaFiscalRecalculo->ExecuteStoredProcedure();
                else if (lUsual && TPZ_Geral::isEnabledRtc())
                    FNotaFiscalRecalculo->ExecuteStoredProcedureRTC();
            } catch (const std::exception &e) {
                lAnotar(e);
            }
            // Each calculation has its own try block, so an error in one neither skips the next
            // nor undoes the invoice.
            try {
                if (lTipo == 12 && lUsual)
                    FNotaFiscalRecalculo->ExecuteStoredProcedureImportacao();
            } catch (const std::exception &e) {
                lAnotar(e);
            }
            try {
                FNotaFiscalRecalculo->Execute();
            } catch (const std::exception &e) {
                lAnotar(e);
            }
            // Accounts created from the order are linked to the invoice, except for sales of kind
            // 0.
            if (!Campo(S("FK_PEDIDO"))->IsNull() && lTipo != 0)
                Base()->ExecuteSQL(Transaction(), S("update CONTA set FK_NOTA_FISCAL = ? where FK_PEDIDO = ?"),
                                   {Campo(S("ID"))->AsVariant(), Campo(S("FK_PEDIDO"))->AsVariant()});
            // The texts come from the stored invoice, its taxes already recomputed.
            FNotaFiscalObservacao->NotaFiscalId = Campo(S("ID"))->AsInteger();
            FNotaFiscalObservacao->SendToDB();
        }
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    // The triggers rewrote totals and item values: read them back, so the next
    // save compares with what the database holds.
    // One read-only transaction for the whole read-back, its lookups included.
    if (!DtSet()->IsEmpty() && !lExcluindo) {
        TLeituraAgrupada lLookups(Base());
        LerSemGravar(Transaction(), [this] { LoadFromDBChildrens({Campo(S("ID"))->AsVariant()}); });
    }
    // Thrown after the commit: the invoice is stored although the caller receives an exception, so
    // it must not be treated as a failed save and inserted again.
    if (!lErroImpostos.trimmed().isEmpty())
        throw TExceptionValidacao(S("A nota fiscal foi gravada no banco de dados, porem houve um erro ao calcular os "
                                    "impostos de forma automatica.\r\nErro: \r\n") +
                                  lErroImpostos);
}

// Compares the payments with the invoice total plus the change given back: total 95.50 and change
// 4.50 match payments of 100.00. Nothing is checked when the total is zero, there are no payments
// or they add up to zero. Both sides are rounded to two places because the total is added as
// floating point.
void TMov_NotaFiscal::ValidarPagamento()
{
    const double lTotal = Campo(S("TOTAL_NOTA"))->AsFloat();
    if (lTotal == 0)
        return;
    TMov_NotaFiscalPagamento *p = Pagamentos();
    if (!p || p->DtSet()->IsEmpty())
        return;
    Currency lSoma;
    TAbsDtSet *d = p->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        lSoma = lSoma + p->Campo(S("VALOR"))->AsCurrency();
    if (lSoma.ToDouble() == 0)
        return;
    if (TPZ_Numeric::Arredondar(lSoma.ToDouble(), 2, true) !=
        TPZ_Numeric::Arredondar(lTotal + Campo(S("TOTAL_PAGAMENTO_TROCO"))->AsFloat(), 2, true))
        throw TExceptionValidacao(S("O total de pagamentos diverge do valor da nota!"));
}

// Renumbers the items of own invoices that are not issued, or are issued without an access key.
// Once a key exists the numbering must stay, since the document holds the items in that order.
void TMov_NotaFiscal::VerificarSequencia()
{
    if (Campo(S("EMISSAO_TIPO"))->AsInteger() != 0)
        return;
    const Variant lChave = Base()->GetLookup(Campo(S("ID"))->AsVariant(), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"),
                                             S("CHAVE_ACESSO"), QString(), nullptr, false);
    const int lStatus = Campo(S("STATUS"))->AsInteger();
    if (lStatus == 0 || (lStatus == 1 && (lChave.IsNull() || lChave.IsEmpty())))
        AtualizaSequenciaItens();
}

// The save is made when AtualizaSequencia reports true; it goes through SendToDB, so it recomputes
// the taxes and can throw their errors.
void TMov_NotaFiscal::AtualizaSequenciaItens()
{
    if (TMov_NotaFiscalItem *i = Itens(); i && i->AtualizaSequencia())
        SendToDB();
}
