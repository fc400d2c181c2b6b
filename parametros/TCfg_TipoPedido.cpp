/*
 * Maintains a TIPO_PEDIDO record and builds the search over that table. Set-up is split:
 * CreateBefore reads the company's state and city and writes the load statement and lookups,
 * CreateDtSet adds the rate columns, and CreateAfter ties the events to the methods below. Coded
 * columns then pass through FieldGetText and FieldSetText, a change of type or tax codes refreshes
 * the shown rates, and DataSetBeforePost checks the record before it is saved. TCns_TipoPedido
 * turns its filter members into the search statement and shows the same type texts.
 */
#include "parametros/TCfg_TipoPedido.h"

#include <QRegularExpression>

#include "ListasComuns.h"
#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "TPZ_Fiscal.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "enums/TConsultaOrdem.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "enums/TTipoLookup.h"

namespace {

// The CFOP pairs in the order their joins and lookups are written.
struct TJuncaoCFOP {
    // Alias names the joined CFOP row, Chave is the key column in TIPO_PEDIDO, and Codigo is the
    // result column that shows the CFOP code.
    const char *Alias, *Chave, *Codigo;
};
// One row here produces a select column, a join and two lookups in CreateBefore, and an entry in
// ParesCFOP. Each alias must be unique, since all rows join the same CFOP table.
constexpr TJuncaoCFOP kJuncoes[] = {
    {"CFES", "FK_CFOP_ESTADUAL", "LKP_CFOP_ESTADUAL_CFOP"},
    {"CFST", "FK_CFOP_ESTADUAL_SUB_TRIB", "LKP_CFOP_ST_ESTADUAL_CFOP"},
    {"CFEstSTRa", "FK_CFOP_ESTADUAL_SUB_TRIB_RA", "LKP_CFOP_ESTADUAL_ST_RA_CFOP"},
    {"CFIE", "FK_CFOP_INTERESTADUAL", "LKP_CFOP_INTERESTADUAL_CFOP"},
    {"CFNC", "FK_CFOP_INTERESTADUAL_NC", "LKP_CFOP_INTERESTADUAL_NC_CFOP"},
    {"CFSTI", "FK_CFOP_INTERESTADUAL_SUB_TRIB", "LKP_CFOP_ST_INTERESTADUAL_CFOP"},
    {"CFServ", "FK_CFOP_SERVICO", "LKP_CFOP_SERVICO_CFOP"},
    {"CFIntSTNC", "FK_CFOP_INTERESTADUAL_SUBTRIBNC", "LKP_CFOP_INTER_NC_ST_CFOP"},
    {"CFIntSTRa", "FK_CFOP_INTERESTADUAL_SUBTRIBRA", "LKP_CFOP_INTERESTADUALSTRACFOP"},
    {"CFExt", "FK_CFOP_EXTERIOR", "LKP_CFOP_EXTERIOR"},
    {"CFIndExt", "FK_CFOP_IND_EXTERIOR", "LKP_CFOP_IND_EXTERIOR"},
    {"CFIntBrin", "FK_CFOP_BRINDE_ESTADUAL", "LKP_CFOP_ESTADUAL_BRINDE"},
    {"CFExtBrin", "FK_CFOP_BRINDE_INTERESTADUAL", "LKP_CFOP_INTERESTADUAL_BRINDE"},
    {"CFIndES", "FK_CFOP_IND_ESTADUAL", "LKP_CFOP_IND_ESTADUAL"},
    {"CFIndST", "FK_CFOP_IND_ESTADUAL_ST", "LKP_CFOP_IND_ESTADUAL_ST"},
    {"CFIndIE", "FK_CFOP_IND_INTERESTADUAL", "LKP_CFOP_IND_INTERESTADUAL"},
    {"CFIndIEST", "FK_CFOP_IND_INTERESTADUAL_ST", "LKP_CFOP_IND_INTERESTADUAL_ST"},
    {"CFIndIENC", "FK_CFOP_IND_INTERESTADUAL_NC", "LKP_CFOP_IND_INTERESTADUAL_NC"},
};

// The code columns the direction check walks; the two gift columns are exempt.
constexpr const char *kCodigosVerificados[] = {
    "LKP_CFOP_ESTADUAL_CFOP",         "LKP_CFOP_ST_ESTADUAL_CFOP",      "LKP_CFOP_ESTADUAL_ST_RA_CFOP",
    "LKP_CFOP_SERVICO_CFOP",          "LKP_CFOP_INTERESTADUAL_CFOP",    "LKP_CFOP_ST_INTERESTADUAL_CFOP",
    "LKP_CFOP_INTERESTADUALSTRACFOP", "LKP_CFOP_INTERESTADUAL_NC_CFOP", "LKP_CFOP_INTER_NC_ST_CFOP",
    "LKP_CFOP_EXTERIOR",              "LKP_CFOP_IND_ESTADUAL",          "LKP_CFOP_IND_ESTADUAL_ST",
    "LKP_CFOP_IND_INTERESTADUAL",     "LKP_CFOP_IND_INTERESTADUAL_ST",  "LKP_CFOP_IND_INTERESTADUAL_NC",
    "LKP_CFOP_IND_EXTERIOR",
};

// CreateAfter gives these columns the conversions of FieldGetText and FieldSetText. A new column
// also needs a table in TextosCodigo or its own branch in both methods; without one it shows
// nothing and ignores the text entered.
constexpr const char *kColunasCodificadas[] = {
    "TIPO",    "SINTEGRA_MODELO", "ESTOQUE_ENTRADA_SAIDA", "STATUS_TP_PEDIDO", "GERA_ESTOQUE",
    "NOTA_FISCAL_IMPRIME", "FISCAL_CALCULO", "PIS_CST", "COFINS_CST", "IPI_CST", "TIPO_IMPRESSAO", "RTC_TIPO",
    "PEDIDO_CALCULA_IBS_CBS",
};

// CreateDtSet adds fields under these names, so they must equal the aliases in the load statement
// and the names used by AtualizarReducoes and AtualizarAliquotas.
constexpr const char *kAliquotas[] = {"CBS_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_UF_ALIQUOTA", "IBS_RED_N_ALIQUOTA",
                                      "CBS_RED_N_ALIQUOTA"};

// Any name other than the PIS and COFINS columns counts as IPI, so callers have to make sure that
// they pass one of the three CST columns.
TTributo TributoDaColuna(const QString &pColuna)
{
    if (pColuna == QLatin1String("PIS_CST"))
        return Trbt_PIS;
    if (pColuna == QLatin1String("COFINS_CST"))
        return Trbt_COFINS;
    return Trbt_IPI;
}

}  // namespace

const QList<TCfg_TipoPedido::TParCFOP> &TCfg_TipoPedido::ParesCFOP()
{
    // Built once from kJuncoes and in its order, so the pairs follow the joins without a second
    // list to maintain.
    static const QList<TParCFOP> l = [] {
        QList<TParCFOP> r;
        for (const TJuncaoCFOP &j : kJuncoes)
            r.append(TParCFOP{j.Chave, j.Codigo});
        return r;
    }();
    return l;
}

// The position is the stored TIPO. The rules below use the numbers directly: 0 is "Venda", 2
// "Devolução de Venda", 6 "Complementar" and 21 "Mercadoria não Entregue ao Destinatário". New
// types go at the end.
const QStringList &TCfg_TipoPedido::TextosTipo()
{
    static const QStringList l = {
        S("Venda"), S("Compra"), S("Devolução de Venda"), S("Devolução de Compra"), S("Movimentação Interna"),
        S("Aquisição de Serviço"), S("Complementar"), S("Ajuste de Estoque"), S("Orçamento de Venda"), S("Consumo"),
        S("Transferência"), S("Remessa"), S("Importação"), S("Ativo"), S("Amostra"), S("Complementar de Importação"),
        S("Representação"), S("Ajuste Fiscal"), S("Crédito de ICMS"), S("Bonificação"), S("Prestação de Serviço"),
        S("Mercadoria não Entregue ao Destinatário"), S("Retorno de Remessa"), S("Consignação"),
        S("Consignação Devolução Real"), S("Consignação Devolução Simbólica"), S("Encomenda"), S("Ajuste"),
        S("Comodato"), S("Comodato - Devolução")};
    return l;
}

// Has the same entries in the same order as NotaFiscalTextos::Modelo(), so position 24 is "55 -
// Nota Fiscal Eletrônica" in both. A model added to one list has to be added to the other.
const QStringList &TCfg_TipoPedido::TextosModelo()
{
    // Stored values are positions: this order is part of the stored format.
    static const QStringList l = {
        S("01 - Nota Fiscal"), S("02 - Nota Fiscal de Venda a Consumidor"), S("04 - Nota Fiscal de Produtor"),
        S("06 - Nota Fiscal/Conta de Energia Elétrica"), S("07 - Nota Fiscal de Serviço de Transporte"),
        S("08 - Conhecimento de Transporte Rodoviário de Cargas"),
        S("09 - Conhecimento de Transporte Aquaviário de Cargas"), S("10 - Conhecimento Aéreo"),
        S("11 - Conhecimento de Transporte Ferroviário de Cargas"), S("13 - Bilhete de Passagem Rodoviário"),
        S("14 - Bilhete de Passagem Aquaviário"), S("15 - Bilhete de Passagem e Nota de Bagagem"),
        S("16 - Bilhete de Passagem Ferroviário"), S("17 - Despacho de Transporte"),
        S("18 - Resumo de Movimento Diário"), S("20 - Ordem de Coleta de Carga"),
        S("21 - Nota Fiscal de Serviço de Comunicação"), S("22 - Nota Fiscal de Serviço de Telecomunicações"),
        S("24 - Autorização de Carregamento e Transporte"), S("25 - Manifesto de Carga"), S("99 - Outros"),
        S("00 - Documento não Fiscal"), S("26 - Conhecimento de Transporte Multmodal de Cargas"),
        S("27 - Nota Fiscal de Serviço de Transporte Ferroviário"), S("55 - Nota Fiscal Eletrônica"),
        S("1B - Nota Fiscal Avulsa"), S("2D - Cupom Fiscal"), S("2E - Cupom Fiscal Bilhete de Passagem"),
        S("8B - Conhecimento de Transporte de Cargas Avulso"),
        S("28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado"),
        S("29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada"),
        S("57 - Conhecimento de Transporte Eletrônico (CT-e)"), S("59 - Cupom Fiscal Eletrônico"),
        S("65 - NFC-e - Nota F. Eletr. Consumidor Final"), S("66 - NF3e - Nota F. de Energia Elétrica Eletrônica"),
        S("62 - Nota Fiscal de Serviço de Comunicação Eletrônica")};
    return l;
}

// Picks the text table by the upper-case column name. For most columns the position in the table
// is the stored value; NOTA_FISCAL_IMPRIME, ESTOQUE_ENTRADA_SAIDA and GERA_ESTOQUE store a letter
// instead, which FieldGetText and FieldSetText handle apart.
const QStringList &TCfg_TipoPedido::TextosCodigo(const QString &pColuna)
{
    static const QStringList kNada;
    static const QStringList kEmissao{S("Própria"), S("Terceiros")};
    static const QStringList kMovimento{S("Saída"), S("Entrada")};
    static const QStringList kStatus{S("Somente Finalizados"), S("Aberto / Finalizados")};
    const QStringList &kSimNao = TextosSimNao();
    static const QStringList kFiscal{S("Automático"), S("Manual"), S("Totaliza Impostos")};
    static const QStringList kImpressao{S("Fixo"), S("Dinâmico"), S("Layout"), S("Layout Mini Impressora")};
    static const QStringList kRtc{S("Usar do Produto"), S("Usar do Tipo de Pedido"), S("Manual")};
    if (pColuna == QLatin1String("TIPO"))
        return TextosTipo();
    if (pColuna == QLatin1String("SINTEGRA_MODELO"))
        return TextosModelo();
    if (pColuna == QLatin1String("NOTA_FISCAL_IMPRIME"))
        return kEmissao;
    if (pColuna == QLatin1String("ESTOQUE_ENTRADA_SAIDA"))
        return kMovimento;
    if (pColuna == QLatin1String("STATUS_TP_PEDIDO"))
        return kStatus;
    if (pColuna == QLatin1String("GERA_ESTOQUE") || pColuna == QLatin1String("PEDIDO_CALCULA_IBS_CBS"))
        return kSimNao;
    if (pColuna == QLatin1String("FISCAL_CALCULO"))
        return kFiscal;
    if (pColuna == QLatin1String("TIPO_IMPRESSAO"))
        return kImpressao;
    if (pColuna == QLatin1String("RTC_TIPO"))
        return kRtc;
    // The CST columns end here too, as their texts come from TextosCST. The shared empty list lets
    // callers search it without a test.
    return kNada;
}

// Goes through all tax situations and keeps those that belong to the tax of the column.
QStringList TCfg_TipoPedido::TextosCST(const QString &pColuna)
{
    const TTributo lTributo = TributoDaColuna(pColuna);
    QStringList l;
    for (int i = 0; i < TPZ_Fiscal::kSituacoesTributarias; ++i) {
        const QString t = TPZ_Fiscal::SituacaoTributariaStrGet(i);
        // The part before " - " is the code. Looking it up for this tax must lead back to the same
        // index; a text whose code leads elsewhere is left out.
        if (TPZ_Fiscal::SituacaoTributariaIndGet(lTributo, t.section(QStringLiteral(" - "), 0, 0)) == i)
            l << t;
    }
    return l;
}

void TCfg_TipoPedido::LerEnderecoEmpresa()
{
    // The company's state and city choose the IBS rates the load statement shows.
    try {
        TSysCfg *lCfg = GSysCfg();
        // Each pointer in the chain is tested before it is followed. Without a configuration the
        // lookup runs for company 0.
        const qint32 lEmpresa = lCfg && lCfg->Geral() && lCfg->Geral()->CfgDefault()
                                    ? lCfg->Geral()->CfgDefault()->EmpresaId
                                    : 0;
        const std::vector<Variant> r = DefTabela().DataBase->GetLookup(
            Variant(lEmpresa), S("ce.fk_cadastro"),
            S("cadastro_endereco ce\nleft join UF_MUNICIPIO_IBGE i on (i.id = ce.FK_UF_MUNICIPIO_IBGE)"),
            QStringList{S("ce.UF"), S("i.CODIGO_MUNICIPIO")}, S("TIPO_ENDERECO = 0"), nullptr, true);
        // The result may be shorter than the two columns asked for, so the size is tested before
        // each access. Upper case matters because ExpressaoAliquotaUF accepts only A to Z.
        FUF = r.size() > 0 && !r[0].IsNull() && !r[0].IsEmpty() ? r[0].AsString().trimmed().toUpper() : QString();
        FCodMunicipio = r.size() > 1 && !r[1].IsNull() && !r[1].IsEmpty() ? r[1].AsString().trimmed() : QString();
    } catch (const std::exception &) {
        // A failed lookup does not stop the creation of the entity: with no state and city 0, the
        // load statement is still built, without the state rate.
        FUF.clear();
        FCodMunicipio = S("0");
    }
}

QString TCfg_TipoPedido::ExpressaoAliquotaUF() const
{
    // The state goes into a column name: two letters only, never "EX".
    static const QRegularExpression kUF(S("^[A-Z]{2}$"));
    // "EX" would pass the two-letter pattern, so it is tested apart. An empty result tells the
    // callers to leave the state column out.
    if (FUF == QLatin1String("EX") || !kUF.match(FUF).hasMatch())
        return {};
    // One arg call fills both markers. With "PR" the rate is IBS_UF_ALIQUOTA_PR when it is above
    // 0; null or 0 falls back to IBS_UF_ALIQUOTA_PADRAO.
    return S("coalesce((case when RTC_ALIQUOTA.IBS_UF_ALIQUOTA_%1 > 0 then RTC_ALIQUOTA.IBS_UF_ALIQUOTA_%1 else null "
             "end), RTC_ALIQUOTA.IBS_UF_ALIQUOTA_PADRAO)IBS_UF_ALIQUOTA")
        .arg(FUF);
}

void TCfg_TipoPedido::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // Must come before the statement is put together, because the state decides one of its columns
    // and the city one of its joins.
    LerEnderecoEmpresa();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("TIPO_PEDIDO");
    DefTabela().Generator = S("GEN_TIPO_PEDIDO_ID");
    DefTabela().GeneratorField = S("ID");

    QStringList c{S("TP.*"), S("Ly.DESCRICAO LKP_LAYOUT"), S("LyMini.DESCRICAO LKP_LAYOUT_MINI"),
                  S("Din.DESCRICAO LKP_DINAMICO"), S("SIT.DESCRICAO LKP_SITUACAO_TRIB"),
                  S("SIT.CODIGO LKP_SITUACAO_COD")};
    // The first row gives "CFES.CFOP LKP_CFOP_ESTADUAL_CFOP"; the matching join on alias CFES is
    // added further down.
    for (const TJuncaoCFOP &j : kJuncoes)
        c << S("%1.CFOP %2").arg(QLatin1String(j.Alias), QLatin1String(j.Codigo));
    c << S("(select first 1 a.CST_DESCRICAO_SIMPLES from  RTC_CLASSTRIB a where a.CST = TP.RTC_CST) LKP_RTC_CST")
      << S("(select first 1 SUBSTRING(a.CCLASSTRIB_DESCRICAO FROM 1 FOR 100) from  RTC_CLASSTRIB a where a.CCLASSTRIB "
           "= TP.RTC_CCLASSTRIB) LKP_RTC_cClassTrib")
      << S("RTC_ALIQUOTA.CBS_ALIQUOTA");
    // Takes the reduction of the pair of CST and class that is valid today; an end date of null
    // means open-ended. Without a valid row the coalesce shows 0.
    for (const char *lReducao : {"IBS_RED_N_ALIQUOTA", "CBS_RED_N_ALIQUOTA"})
        c << S("coalesce((select first 1 a.%1 from RTC_CLASSTRIB a where a.CCLASSTRIB = TP.RTC_CCLASSTRIB and a.CST = "
               "TP.RTC_CST and a.data_ini <= current_date and ((a.data_fim >= current_date) or (a.data_fim is null))), "
               "0) %1")
                 .arg(QLatin1String(lReducao));
    // The city's own rate wins; when the city join finds no row, the default of RTC_ALIQUOTA is
    // shown.
    c << S("coalesce(RTC_IBS_MUNICIPAL.IBS_MUN_ALIQUOTA, RTC_ALIQUOTA.IBS_MUN_ALIQUOTA_PADRAO)IBS_MUN_ALIQUOTA");
    if (const QString lUF = ExpressaoAliquotaUF(); !lUF.isEmpty())
        c << lUF;
    QStringList j{S("from TIPO_PEDIDO TP"), S("left join LAYOUT        Ly        on (Ly.ID        = TP.FK_LAYOUT)"),
                  S("left join LAYOUT        LyMini    on (LyMini.ID    = TP.FK_LAYOUT_MINI)"),
                  S("left join SYS_RELATORIO_ITEM Din  on (Din.ID       = TP.FK_DINAMICO)"),
                  S("left join SITUACAO_TRIB SIT       on (SIT.ID       = TP.FK_SITUACAO_TRIB_DEFAULT)")};
    // Left joins keep the order type in the result when a CFOP key is null, which is normal for
    // the optional ones.
    for (const TJuncaoCFOP &k : kJuncoes)
        j << S("left join CFOP %1 on (%1.ID = TP.%2)").arg(QLatin1String(k.Alias), QLatin1String(k.Chave));
    // The city code is an integer read from the database; anything else matches no row.
    bool lNumero = false;
    // An empty or non-numeric text sets lNumero to false and the join then uses 0. Only a number
    // can reach the statement this way.
    const qint64 lMunicipio = FCodMunicipio.toLongLong(&lNumero);
    // Each subquery returns at most one row with a constant controle of 1, so joining on that
    // constant attaches today's rates without multiplying the order type, and keeps it when there
    // are no rates.
    j << S("left join (select first 1 al.*, (1)controle from RTC_ALIQUOTA al where al.data_ini <= current_date and "
           "((al.data_fim >= current_date) or (al.data_fim is null)))RTC_ALIQUOTA on (RTC_ALIQUOTA.controle = 1)")
      << S("left join (select first 1 mn.*, (1)controle from RTC_IBS_MUNICIPAL mn where mn.CODIGO_MUNICIPIO = %1 and "
           "mn.IBS_MUN_ALIQUOTA > 0 and mn.data_ini <= current_date and ((mn.data_fim >= current_date) or "
           "(mn.data_fim is null)))RTC_IBS_MUNICIPAL on (RTC_IBS_MUNICIPAL.controle = 1)")
             .arg(lNumero ? lMunicipio : 0)
      << S("where TP.ID = :ID");
    // Columns are separated by commas and joins by line breaks only, so the where clause has to
    // stay the last entry of the join list.
    DefTabela().SQL_Select = S("select\r") + c.join(S(",\r")) + S("\r") + j.join(S("\r"));

    // Shortens the calls below; the arguments that are the same for all of them are filled in
    // here.
    const auto L = [this](const char *pTabela, const char *pChaveTabela, const char *pExibir, const char *pChave,
                          const char *pResultado, TFieldType pTipo, int pTamanho, TTipoLookup pTipoLookup = TpLk_Generico) {
        AddLookup(S(pTabela), S(pChaveTabela), S(pExibir), S(pChave), S(pResultado), pTipo, pTamanho, QString(), true,
                  pTipoLookup);
    };
    L("LAYOUT", "ID", "DESCRICAO", "FK_LAYOUT", "LKP_LAYOUT", ftString, 50);
    L("LAYOUT", "ID", "DESCRICAO", "FK_LAYOUT_MINI", "LKP_LAYOUT_MINI", ftString, 50, TpLk_LayoutMiniImpressora);
    L("SYS_RELATORIO_ITEM", "ID", "DESCRICAO", "FK_DINAMICO", "LKP_DINAMICO", ftString, 50);
    // This lookup and the next share the key FK_SITUACAO_TRIB_DEFAULT: one brings the description,
    // the other the code.
    L("SITUACAO_TRIB", "ID", "DESCRICAO", "FK_SITUACAO_TRIB_DEFAULT", "LKP_SITUACAO_TRIB", ftString, 50);
    L("SITUACAO_TRIB", "ID", "CODIGO", "FK_SITUACAO_TRIB_DEFAULT", "LKP_SITUACAO_COD", ftString, 3);
    for (const TJuncaoCFOP &k : kJuncoes) {
        // From key to code: the CFOP row that FK_CFOP_ESTADUAL points to supplies the four
        // characters of LKP_CFOP_ESTADUAL_CFOP.
        L("CFOP", "ID", "CFOP", k.Chave, k.Codigo, ftString, 4);
        // Typing a code stores the key of the CFOP that has it.
        L("CFOP", "CFOP", "ID", k.Codigo, k.Chave, ftInteger, 0);
    }
    // Several rows can carry the same CST, one for each class, so "first 1" is needed to get a
    // single description.
    L("RTC_CLASSTRIB", "CST", "first 1 CST_DESCRICAO", "RTC_CST", "LKP_RTC_CST", ftString, 100);
    L("RTC_CLASSTRIB", "CCLASSTRIB", "first 1 SUBSTRING(CCLASSTRIB_DESCRICAO FROM 1 FOR 100)", "RTC_CCLASSTRIB",
      "LKP_RTC_cClassTrib", ftString, 100);
}

void TCfg_TipoPedido::CreateDtSet()
{
    // The base method comes first, because the handler below is set on the dataset it creates.
    TBaseSistema::CreateDtSet();
    // Shown rates, filled by the load statement and the rules, never saved.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        for (const char *a : kAliquotas)
            d->FieldDefs().Add(QLatin1String(a), ftFloat, 0, false);
    };
}

void TCfg_TipoPedido::CreateAfter()
{
    // The events are tied after the base step. The lambdas hold this, so they must not be called
    // once the entity is gone.
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](TDataSet *) { DataSetNewRecord(); };
    d->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
    for (const char *c : kColunasCodificadas) {
        TField *f = Campo(QLatin1String(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool) { FieldGetText(Sender, Text); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // Only these four columns start FieldOnChange. TIPO is also a coded column, so it has all
    // three field events.
    for (const char *c : {"RTC_CST", "RTC_CCLASSTRIB", "RTC_TIPO", "TIPO"})
        Campo(QLatin1String(c))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
}

// Gate for the new-record, change and save handlers: in any status other than DtSetSt_Browsing
// they return without touching the record.
bool TCfg_TipoPedido::Operando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TCfg_TipoPedido::FieldGetText(TField *Sender, QString &Text)
{
    // The text is emptied first, so a null column, or a value that matches nothing below, shows
    // blank.
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString c = Sender->FieldName().toUpper();
    if (c == QLatin1String("PIS_CST") || c == QLatin1String("COFINS_CST") || c == QLatin1String("IPI_CST")) {
        // The same code can read differently for each tax, so the tax of the column goes along
        // with it.
        Text = TPZ_Fiscal::SituacaoTributariaStrGet(TributoDaColuna(c), Sender->AsString());
        return;
    }
    const QString v = Sender->AsString();
    if (c == QLatin1String("NOTA_FISCAL_IMPRIME"))
        Text = v == QLatin1String("S") ? S("Própria") : v == QLatin1String("N") ? S("Terceiros") : QString();
    else if (c == QLatin1String("GERA_ESTOQUE"))
        Text = v == QLatin1String("S") ? S("Sim") : v == QLatin1String("N") ? S("Não") : QString();
    else if (c == QLatin1String("ESTOQUE_ENTRADA_SAIDA")) {
        // Matches the stored letter with the first letter of the text: "S" finds "Saída" and "E"
        // finds "Entrada". The two texts must keep different initials. An empty value is tested
        // first, since at(0) needs a character.
        for (const QString &t : TextosCodigo(c))
            if (!v.isEmpty() && t.startsWith(v.at(0)))
                Text = t;
    } else {
        // A stored code outside its table shows nothing.
        const QStringList &l = TextosCodigo(c);
        bool ok = false;
        // The stored value is a position: FISCAL_CALCULO 1 shows "Manual". Text that is not a
        // number leaves ok false and shows blank.
        const int i = v.toInt(&ok);
        Text = ok && i >= 0 && i < l.size() ? l.at(i) : QString();
    }
}

void TCfg_TipoPedido::FieldSetText(TField *Sender, const QString &Text)
{
    // An emptied field becomes null, not position 0, which would be a real choice such as "Venda".
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString c = Sender->FieldName().toUpper();
    if (c == QLatin1String("PIS_CST") || c == QLatin1String("COFINS_CST") || c == QLatin1String("IPI_CST")) {
        // Keeps the two characters in front of " - ", so the texts offered by TextosCST can be
        // passed here as they are.
        Sender->SetAsString(Text.left(2));
    } else if (c == QLatin1String("NOTA_FISCAL_IMPRIME")) {
        // Only the two known texts are stored, as "S" or "N"; any other text leaves the column as
        // it was.
        if (Text == QStringLiteral("Própria") || Text == QLatin1String("Terceiros"))
            Sender->SetAsString(Text == QStringLiteral("Própria") ? S("S") : S("N"));
    } else if (c == QLatin1String("GERA_ESTOQUE")) {
        if (Text == QLatin1String("Sim") || Text == QStringLiteral("Não"))
            Sender->SetAsString(Text == QLatin1String("Sim") ? S("S") : S("N"));
    } else if (c == QLatin1String("ESTOQUE_ENTRADA_SAIDA")) {
        // The whole text must be in the table before its first letter is stored, so "Saída" gives
        // "S" while another word starting with S is ignored.
        if (TextosCodigo(c).contains(Text))
            Sender->SetAsString(Text.left(1));
    } else {
        // A text outside the table keeps the value the column held.
        const int i = TextosCodigo(c).indexOf(Text);
        if (i >= 0)
            Sender->SetAsInteger(i);
    }
}

void TCfg_TipoPedido::DataSetNewRecord()
{
    if (!Operando())
        return;
    // Starting values of a new order type: a sale (TIPO 0), exit movement ("S"), issued by third
    // parties ("N"), with most calculations off. STATUS_TP_PEDIDO 1 is the second text, "Aberto /
    // Finalizados".
    const std::pair<const char *, Variant> kPadroes[] = {
        {"CALCULA_ICMS", Variant(S("N"))},          {"GERA_ESTOQUE", Variant(S("N"))},
        {"ATUALIZA_PRECO_VENDA", Variant(S("N"))},  {"ESTOQUE_ENTRADA_SAIDA", Variant(S("S"))},
        {"STATUS_TP_PEDIDO", Variant(1)},           {"NOTA_FISCAL_IMPRIME", Variant(S("N"))},
        {"GERA_INVENTARIO", Variant(S("N"))},       {"CALCULA_IPI", Variant(S("N"))},
        {"GERA_FATURAMENTO", Variant(S("0"))},      {"TIPO", Variant(0)},
        {"GERA_COMISSAO", Variant(S("N"))},         {"CALCULA_ICMS_SUBS_TRIB", Variant(S("N"))},
        {"CALCULA_ISS", Variant(S("N"))},           {"NFE_DATA_SAIDA_IMPRIME", Variant(S("N"))},
        {"REMESSA_POSSUI_RETORNO", Variant(S("N"))}, {"CALCULA_CUSTO_MEDIO", Variant(S("N"))},
        {"OBSERVACAO_NOTA_FISCAL", Variant(QString())}, {"PEDIDO_CALCULA_IBS_CBS", Variant(1)},
    };
    for (const auto &[lColuna, lValor] : kPadroes)
        Campo(QLatin1String(lColuna))->SetAsVariant(lValor);
}

void TCfg_TipoPedido::FieldOnChange(TField *Sender)
{
    // A cleared column stops here. The Clear calls in AtualizarAliquotas therefore start no query
    // for reductions while it is resetting the codes.
    if (!Operando() || Sender->IsNull())
        return;
    const QString c = Sender->FieldName().toUpper();
    if (c == QLatin1String("RTC_CST") || c == QLatin1String("RTC_CCLASSTRIB")) {
        // Either code alone is not enough to find a reduction, so a change in one reads both
        // again.
        AtualizarReducoes();
        DtSet()->FieldOnChangeDefault(Sender);
    } else if (c == QLatin1String("RTC_TIPO")) {
        // Position 1 is "Usar do Tipo de Pedido", the only choice that takes the rates from this
        // record. Both 0 and 2 switch them off.
        AtualizarAliquotas(Sender->AsInteger() == 1);
    } else if (c == QLatin1String("TIPO")) {
        // A sale cannot have its own tax reform codes, as AtualizarAliquotas refuses them, so
        // changing to type 0 puts RTC_TIPO back to "Usar do Produto".
        if (Sender->AsInteger() == 0)
            Campo(S("RTC_TIPO"))->SetAsInteger(0);
    }
}

void TCfg_TipoPedido::AtualizarReducoes()
{
    const QString lCst = Campo(S("RTC_CST"))->AsString().trimmed();
    const QString lClass = Campo(S("RTC_CCLASSTRIB"))->AsString().trimmed();
    TField *lIbs = Campo(S("IBS_RED_N_ALIQUOTA"));
    TField *lCbs = Campo(S("CBS_RED_N_ALIQUOTA"));
    // While one of the codes is still missing there is nothing to look up, and the reductions show
    // 0.
    if (lCst.isEmpty() || lClass.isEmpty()) {
        lIbs->SetAsFloat(0);
        lCbs->SetAsFloat(0);
        return;
    }
    // Both codes reach the statement as values, never as text of it.
    try {
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select first 1 a.IBS_RED_N_ALIQUOTA, a.CBS_RED_N_ALIQUOTA from RTC_CLASSTRIB a where "
                          "a.CCLASSTRIB = :CCLASSTRIB and a.CST = :CST and a.data_ini <= current_date and "
                          "((a.data_fim >= current_date) or (a.data_fim is null))"));
        q.ParamByName(S("CCLASSTRIB")).SetAsString(lClass);
        q.ParamByName(S("CST")).SetAsString(lCst);
        q.Open();
        // Values are copied before the query closes. No row valid today gives null for both,
        // unlike the load statement, which shows 0.
        const Variant lI = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
        const Variant lC = q.Eof() ? Variant::Null() : q.Field(1).AsVariant();
        q.Close();
        t.Commit();
        lIbs->SetAsVariant(lI);
        lCbs->SetAsVariant(lC);
    } catch (const std::exception &) {
        // A failed query shows 0 rather than interrupting the edit.
        lIbs->SetAsFloat(0);
        lCbs->SetAsFloat(0);
    }
}

// Fills or resets the rates for RTC_TIPO. Switching on reads what is valid today for the company's
// state and city, with the same rules as the load statement.
void TCfg_TipoPedido::AtualizarAliquotas(bool pLigar)
{
    // Switched off, the codes are cleared with their descriptions, so that no old class stays
    // visible beside rates of 0.
    if (!pLigar) {
        Campo(S("RTC_CST"))->Clear();
        Campo(S("RTC_CCLASSTRIB"))->Clear();
        Campo(S("LKP_RTC_CST"))->SetAsString(QString());
        Campo(S("LKP_RTC_cClassTrib"))->SetAsString(QString());
        for (const char *a : {"CBS_ALIQUOTA", "IBS_MUN_ALIQUOTA", "IBS_UF_ALIQUOTA"})
            Campo(QLatin1String(a))->SetAsFloat(0);
        return;
    }
    // Stands before the try block on purpose of reach: inside it, the catch below would swallow
    // the message and the user would not see it.
    if (Campo(S("TIPO"))->AsInteger() == 0)
        throw TExceptionValidacao(
            S("Não é possível editar os campos de reforma tributária em tipos de pedido de Venda!"));
    try {
        const QString lUF = ExpressaoAliquotaUF();
        bool lNumero = false;
        const qint64 lMunicipio = FCodMunicipio.toLongLong(&lNumero);
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        // Selecting from rdb$database, Firebird's one-row system table, gives exactly one row even
        // when both joins find nothing. That is why the fields are read below without testing Eof.
        q.SQL().SetText(
            S("select RTC_ALIQUOTA.CBS_ALIQUOTA, coalesce(RTC_IBS_MUNICIPAL.IBS_MUN_ALIQUOTA, "
              "RTC_ALIQUOTA.IBS_MUN_ALIQUOTA_PADRAO)IBS_MUN_ALIQUOTA%1\rfrom rdb$database\r"
              "left join (select first 1 al.*, (1)controle from RTC_ALIQUOTA al where al.data_ini <= current_date and "
              "((al.data_fim >= current_date) or (al.data_fim is null)))RTC_ALIQUOTA on (RTC_ALIQUOTA.controle = 1)\r"
              "left join (select first 1 mn.*, (1)controle from RTC_IBS_MUNICIPAL mn where mn.CODIGO_MUNICIPIO = "
              ":MUNICIPIO and mn.IBS_MUN_ALIQUOTA > 0 and mn.data_ini <= current_date and ((mn.data_fim >= "
              "current_date) or (mn.data_fim is null)))RTC_IBS_MUNICIPAL on (RTC_IBS_MUNICIPAL.controle = 1)")
                .arg(lUF.isEmpty() ? QString() : S(", ") + lUF));
        // The city goes in as a parameter; a text that is not a number becomes 0, as in
        // CreateBefore.
        q.ParamByName(S("MUNICIPIO")).SetAsLargeInt(lNumero ? lMunicipio : 0);
        q.Open();
        const Variant lCbs = q.Field(0).AsVariant();
        const Variant lMun = q.Field(1).AsVariant();
        // The third column exists only if a state expression was added, so index 2 is read under
        // the same condition.
        const Variant lEst = lUF.isEmpty() ? Variant() : q.Field(2).AsVariant();
        q.Close();
        t.Commit();
        // The fields are written only after all values are read and the transaction is closed, so
        // a failing query leaves them untouched.
        Campo(S("CBS_ALIQUOTA"))->SetAsVariant(lCbs);
        Campo(S("IBS_MUN_ALIQUOTA"))->SetAsVariant(lMun);
        if (!lUF.isEmpty())
            Campo(S("IBS_UF_ALIQUOTA"))->SetAsVariant(lEst);
    } catch (const std::exception &) {
        // Forgotten until the entity is made again; the rates keep what they showed.
        FUF.clear();
        FCodMunicipio = S("0");
    }
}

void TCfg_TipoPedido::VerificaCFOP()
{
    // The first digit of a CFOP gives its direction: 1, 2 and 3 are entries, 5, 6 and 7 are exits.
    // Without "E" or "S" in the movement there is nothing to compare and the check ends.
    const QString lMovimento = Campo(S("ESTOQUE_ENTRADA_SAIDA"))->AsString();
    QString lPermitidos;
    if (lMovimento == QLatin1String("E"))
        lPermitidos = S("123");
    else if (lMovimento == QLatin1String("S"))
        lPermitidos = S("567");
    else
        return;
    // A CFOP pair added to kJuncoes is checked only if its code column is also added to
    // kCodigosVerificados.
    for (const char *c : kCodigosVerificados) {
        TField *f = Campo(QLatin1String(c));
        const QString lCodigo = f->AsString().trimmed();
        // Empty codes are skipped, as DataSetBeforePost decides which ones are required. The test
        // also protects at(0) below.
        if (f->IsNull() || lCodigo.isEmpty())
            continue;
        // With movement "S", "5102" passes because 5 is in "567"; "1102" fails, and the column
        // goes along with the message.
        ExigirCampo(lPermitidos.contains(lCodigo.at(0)), f,
                    S("O cfop ") + lCodigo + S(" não é válido para o tipo de movimento selecionado"));
    }
}

void TCfg_TipoPedido::DataSetBeforePost()
{
    // A record being deleted is not checked, so an incomplete order type can still be removed.
    if (!Operando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const int lTipo = Campo(S("TIPO"))->AsInteger();
    const QString lEmissao = Campo(S("NOTA_FISCAL_IMPRIME"))->AsString();
    // Only order types with own issue ("S") must have the state and interstate CFOPs; for
    // third-party issue they may stay empty.
    if (lEmissao == QLatin1String("S")) {
        ExigirCampo(S("FK_CFOP_ESTADUAL"), S("Preencha o CFOP Estadual."));
        ExigirCampo(S("FK_CFOP_INTERESTADUAL"), S("Preencha o CFOP Interestadual."));
        // "Venda" and "Complementar" also need the CFOP for non-contributors, and both
        // substitution CFOPs when the record calculates ICMS substitution.
        if (lTipo == 0 || lTipo == 6) {
            ExigirCampo(S("FK_CFOP_INTERESTADUAL_NC"), S("Preencha o CFOP de Não Contribuinte."));
            if (Campo(S("CALCULA_ICMS_SUBS_TRIB"))->AsString() == QLatin1String("S")) {
                ExigirCampo(S("FK_CFOP_ESTADUAL_SUB_TRIB"), S("Preencha o CFOP Interno Subs. Trib."));
                ExigirCampo(S("FK_CFOP_INTERESTADUAL_SUB_TRIB"), S("Preencha o CFOP Interestadual Subs. Trib."));
            }
        }
    }
    const QString lMovimento = Campo(S("ESTOQUE_ENTRADA_SAIDA"))->AsString();
    // An exit type is saved with the average cost calculation off, whatever was chosen; the value
    // is changed without a message.
    if (lMovimento == QLatin1String("S"))
        Campo(S("CALCULA_CUSTO_MEDIO"))->SetAsString(S("N"));
    // Type 21, goods not delivered, must have own issue and an entry movement. Each opposite value
    // is refused with its own message.
    if (lTipo == 21) {
        if (lEmissao == QLatin1String("N"))
            throw TExceptionValidacao(S("Para o tipo de Mercadorias não Entregues, \ra emissão deve ser Própria!"));
        if (lMovimento == QLatin1String("S"))
            throw TExceptionValidacao(S("Para o tipo de Mercadorias não Entregues, \ro movimento deve ser de Entrada!"));
    }
    // Type 2 is a sales return, which brings goods back in, so an exit movement contradicts it.
    if (lTipo == 2 && lMovimento == QLatin1String("S"))
        throw TExceptionValidacao(S("Para o tipo de Devolução de Vendas, \ro movimento deve ser de Entrada!"));
    ExigirCampo(S("DESCRICAO"), S("Informe a descrição!"));
    // Runs after the required fields, so a missing CFOP is reported before one with the wrong
    // direction.
    VerificaCFOP();
    // The tax codes matter only when the order type supplies them; with the product or manual
    // choice they are not required.
    if (!Campo(S("RTC_TIPO"))->IsNull() && Campo(S("RTC_TIPO"))->AsInteger() == 1) {
        ExigirCampo(S("RTC_CST"), S("Informe o CST do IBS/CBS"));
        ExigirCampo(S("RTC_CCLASSTRIB"), S("Informe o cClassTrib do IBS/CBS!"));
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        // Both codes may exist and still not belong together, so the pair is looked up in one row.
        // Dates play no part here. An error in this query is not caught and leaves the method.
        q.SQL().SetText(S("select first 1 ID from RTC_CLASSTRIB where CST = :CST and CCLASSTRIB = :CCLASSTRIB"));
        q.ParamByName(S("CST")).SetAsString(Campo(S("RTC_CST"))->AsString());
        q.ParamByName(S("CCLASSTRIB")).SetAsString(Campo(S("RTC_CCLASSTRIB"))->AsString());
        q.Open();
        const bool lExiste = !q.Eof();
        q.Close();
        t.Commit();
        // Called after the commit, so the read transaction is finished before the result is
        // reported.
        ExigirCampo(lExiste, Campo(S("RTC_CCLASSTRIB")), S("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
    }
}

// The key columns a CFOP search looks into: 14 of the 18 in kJuncoes. The two foreign and the two
// gift columns are not among them.
const QStringList &TCns_TipoPedido::ColunasCfopPesquisa()
{
    static const QStringList l{
        S("FK_CFOP_ESTADUAL"),          S("FK_CFOP_ESTADUAL_SUB_TRIB"),      S("FK_CFOP_ESTADUAL_SUB_TRIB_RA"),
        S("FK_CFOP_SERVICO"),           S("FK_CFOP_INTERESTADUAL_SUBTRIBNC"), S("FK_CFOP_INTERESTADUAL"),
        S("FK_CFOP_INTERESTADUAL_NC"),  S("FK_CFOP_INTERESTADUAL_SUB_TRIB"), S("FK_CFOP_INTERESTADUAL_SUBTRIBRA"),
        S("FK_CFOP_IND_ESTADUAL"),      S("FK_CFOP_IND_ESTADUAL_ST"),        S("FK_CFOP_IND_INTERESTADUAL"),
        S("FK_CFOP_IND_INTERESTADUAL_ST"), S("FK_CFOP_IND_INTERESTADUAL_NC")};
    return l;
}

// Joins the filters that are set. ID 0, an empty description and 255 in Tipo or Emissao mean "no
// filter"; with none set the result is empty.
QString TCns_TipoPedido::RetornaFiltro()
{
    QString f;
    // The ID stays a parameter in the text; AtribuirParametros supplies its value.
    if (ID != 0)
        f = S("(ID = :ID)");
    if (!DESCRICAO.isEmpty())
        TPZ_DataBase::FiltraStr(f, S("DESCRICAO"), DESCRICAO, Contem);
    if (Tipo != 255)
        TPZ_DataBase::FiltraNro(f, S("TIPO"), double(Tipo), Igual);
    // Emissao is a position in "Própria", "Terceiros", while the column stores letters: 0 searches
    // "S", any other value "N".
    if (Emissao != 255)
        TPZ_DataBase::FiltraStr(f, S("NOTA_FISCAL_IMPRIME"), Emissao == 0 ? S("S") : S("N"), IgualA);
    return f;
}

QString TCns_TipoPedido::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    QString s = S("select * from TIPO_PEDIDO");
    QStringList lTermos;
    // Cfop is compared with key columns, so it is the ID of the CFOP row, not the four-digit code.
    // One term for each column: a match in any of them is enough.
    if (Cfop != 0)
        for (const QString &c : ColunasCfopPesquisa())
            lTermos << S("(%1 = %2)").arg(c).arg(Cfop);
    if (!lFiltro.isEmpty()) {
        s += S("\rwhere ") + lFiltro;
        // The parentheses are needed because "and" binds tighter than "or"; without them a match
        // in the second CFOP column would ignore the other filters.
        if (!lTermos.isEmpty())
            s += S(" and (") + lTermos.join(S(" or ")) + S(")");
    } else if (!lTermos.isEmpty()) {
        s += S("\rwhere ") + lTermos.join(S(" or "));
    }
    s += Ordem == CnsOrdem_ID ? S("\rorder by ID ASC") : S("\rorder by DESCRICAO ASC");
    return s;
}

void TCns_TipoPedido::AtribuirParametros(TAbsStatement &pStatement)
{
    // The statement contains :ID only when RetornaFiltro added it, so the parameter may be absent
    // and is tested first.
    if (TAbsParam *p = pStatement.FindParam(S("ID")))
        p->SetAsInteger(ID);
}

void TCns_TipoPedido::LimpaFiltro()
{
    ID = 0;
    DESCRICAO.clear();
    // 0 is a real choice in both members, "Venda" and "Própria", so 255 marks them as not set. For
    // ID and Cfop, which are keys, 0 does that.
    Tipo = 255;
    Emissao = 255;
    Ordem = CnsOrdem_Descricao;
    Cfop = 0;
}

void TCns_TipoPedido::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    if (TField *f = DtSet()->FindField(S("TIPO"))) {
        // The grid shows the text instead of the stored number: 1 becomes "Compra". Null or a
        // number outside the list shows blank.
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            const QStringList &l = TCfg_TipoPedido::TextosTipo();
            const int i = Sender->AsInteger();
            Text = Sender->IsNull() || i < 0 || i >= l.size() ? QString() : l.at(i);
        };
        // The column holds a number but displays words, so it is aligned like text.
        f->SetAlignment(taLeftJustify);
    }
}
