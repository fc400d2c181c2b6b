/*
 * Composes the free-text remarks of one stored invoice: a general text, a short one for the tax
 * authority and one per item. GetObservacao opens a transaction and has Compor read the invoice
 * through SQL, gathering the pieces in a TComposicao; SendToDB calls GetObservacao and writes the
 * result back to the invoice and its items. Compor works in phases whose order is the order of the
 * text, and item facts found on the way decide sentences added to the general text later.
 * NotaFiscalId must name the invoice before either entry point runs.
 */
#include "notafiscal/TOtr_NotaFiscalObservacaoSet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <optional>
#include <cmath>
#include <map>

#include "Auxiliares.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Geral.h"
#include "TDadosGerais.h"
#include "TIniFile.h"
#include "TPZ_Criptografia.h"
#include "TPZ_String.h"
#include "Windows1252.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "notafiscal/LeituraNota.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_Constante.h"

using namespace LeituraNota;

namespace {

using TLinha = QHash<QString, Variant>;

// Keys are the upper-cased column names, so lookups elsewhere must be written in capitals. Two
// columns of the same name would leave just the later one, which is why the queries give repeated
// columns an alias such as LKP_EMPEND_UF and LKP_CADEND_UF.
TLinha LinhaDe(TAbsQuery &q)
{
    TLinha l;
    const QStringList lNomes = q.FieldNames();
    for (int i = 0; i < q.FieldCount(); ++i)
        l.insert(lNomes.at(i).toUpper(), q.Field(i).AsVariant());
    return l;
}

// A column missing from the row is read as a null Variant, just like a null in the database. A
// misspelt or lower-case name therefore raises no error here; its condition simply works on a
// null, so check names against the select list.
double R(const TLinha &l, const char *c)
{
    return Real(l.value(S(c), Variant::Null()));
}

// Same lookup as R, but for text: an absent column and a null one cannot be told apart by the
// caller.
QString T(const TLinha &l, const char *c)
{
    return Texto(l.value(S(c), Variant::Null()));
}

// The system-wide money mask; ",0.00" when the constants were not set up.
QString Dinheiro(double v)
{
    return FormatFloat(MascaraValor.isEmpty() ? S(",0.00") : MascaraValor, v);
}

// A null or empty date gives an empty string, so sentences and lists that include it keep their
// label or separator with nothing after it.
QString Data(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? QString() : FormatDateTime(S("dd/mm/yyyy"), v.AsDateTime());
}

// P1 is the default customer and P2 the invoice. For that customer, or an invoice with
// FK_SAT_EQUIPAMENTO set, the customer's own tax data is replaced by 9, 0 and 0, which Compor then
// reads as neither contributor nor Simples. Both parties need an address of type 0, or the inner
// joins return no row at all. The \r closing each piece also separates the words: without it
// SNVALORINDUSTRIA and from would run together.
const char *const kSqlNota =
    "select N.FK_EMPRESA, N.TPNFCREDITO, N.FK_CADASTRO, N.FK_PEDIDO, N.OPERACAO_FINALIDADE, N.MODELO_DOC_FISCAL,\r"
    "  N.OBSERVACAO_1, N.TOTAL_PRODUTO, N.TOTAL_SUBS_TRIB_BASE, N.TOTAL_SUBS_TRIB_VALOR, N.TOTAL_SUBS_TRIB_RET_ANT_BASE,\r"
    "  N.TOTAL_SUBS_TRIB_RET_ANT_VALOR, N.TOTAL_ICMS_SN_VALOR, N.TOTAL_ICMS_DESONERADO, N.TOTAL_OUTRAS_ANTIDUMPING,\r"
    "  N.TOTAL_OUTRAS_MARINHA_MERCANTE, N.TOTAL_PICMS_ICMS_PAR_DEST, N.TOTAL_PICMS_ICMS_PAR_REMT, N.TOTAL_PICMS_CP,\r"
    "  N.TOTAL_FCP_BASE, N.TOTAL_FCP_VALOR, N.TOTAL_FCP_DIFERIDO, N.TOTAL_FCP_ST_BASE, N.TOTAL_FCP_ST_VALOR,\r"
    "  N.TOTAL_FCP_ST_RET_VALOR, T.TIPO LKP_TPPED_TIPO, EE.UF LKP_EMPEND_UF, CE.UF LKP_CADEND_UF,\r"
    "  O.IMPORTACAO_DOCUMENTO, O.DATA_DI, O.SISCOMEX, O.PIS_PASEP, O.COFINS, O.IMPORTACAO_IMPOSTO, P.NRO_FICHA,\r"
    "  TE.COD_TERMINAL,\r"
    "  case when N.FK_CADASTRO = :P1 or coalesce(N.FK_SAT_EQUIPAMENTO, 0) <> 0 then 9 else C.CONTRIBUINTE_ICMS end\r"
    "    LKP_CAD_CONTRIBUINTE_ICMS,\r"
    "  case when N.FK_CADASTRO = :P1 or coalesce(N.FK_SAT_EQUIPAMENTO, 0) <> 0 then 0 else C.REGIME_APURACAO_ICMS end\r"
    "    LKP_CAD_REGIME_APURACAO_ICMS,\r"
    "  case when N.FK_CADASTRO = :P1 or coalesce(N.FK_SAT_EQUIPAMENTO, 0) <> 0 then 0 else M.CODIGO_MUNICIPIO end\r"
    "    LKP_UFMUNIBGE_MUNICIPIOCODIGO,\r"
    "  (select first 1 I.ICMS_SIMPLES_NACIONAL_PERC from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = N.ID\r"
    "     and coalesce(I.ICMS_SIMPLES_NACIONAL_PERC, 0) <> 0) SNALIQ,\r"
    "  (select first 1 I.ICMS_SIMPLES_NACIONAL_PERC from NOTA_FISCAL_ITEM I inner join PRODUTO Pr on (Pr.ID = I.FK_PRODUTO)\r"
    "     where I.FK_NOTA_FISCAL = N.ID and coalesce(I.ICMS_SIMPLES_NACIONAL_PERC, 0) <> 0 and Pr.TIPO <> 6) SNALIQCOMERCIO,\r"
    "  (select first 1 I.ICMS_SIMPLES_NACIONAL_PERC from NOTA_FISCAL_ITEM I inner join PRODUTO Pr on (Pr.ID = I.FK_PRODUTO)\r"
    "     where I.FK_NOTA_FISCAL = N.ID and coalesce(I.ICMS_SIMPLES_NACIONAL_PERC, 0) <> 0 and Pr.TIPO = 6) SNALIQINDUSTRIA,\r"
    "  (select sum(I.ICMS_SIMPLES_NACIONAL_VALOR) from NOTA_FISCAL_ITEM I inner join PRODUTO Pr on (Pr.ID = I.FK_PRODUTO)\r"
    "     where I.FK_NOTA_FISCAL = N.ID and coalesce(I.ICMS_SIMPLES_NACIONAL_PERC, 0) <> 0 and Pr.TIPO <> 6) SNVALORCOMERCIO,\r"
    "  (select sum(I.ICMS_SIMPLES_NACIONAL_VALOR) from NOTA_FISCAL_ITEM I inner join PRODUTO Pr on (Pr.ID = I.FK_PRODUTO)\r"
    "     where I.FK_NOTA_FISCAL = N.ID and coalesce(I.ICMS_SIMPLES_NACIONAL_PERC, 0) <> 0 and Pr.TIPO = 6) SNVALORINDUSTRIA\r"
    "from NOTA_FISCAL N\r"
    "inner join TIPO_PEDIDO T on (T.ID = N.FK_TIPO_PEDIDO)\r"
    "inner join CADASTRO E on (E.ID = N.FK_EMPRESA)\r"
    "inner join CADASTRO C on (C.ID = N.FK_CADASTRO)\r"
    "inner join CADASTRO_ENDERECO EE on (EE.FK_CADASTRO = N.FK_EMPRESA and EE.TIPO_ENDERECO = 0)\r"
    "inner join CADASTRO_ENDERECO CE on (CE.FK_CADASTRO = N.FK_CADASTRO and CE.TIPO_ENDERECO = 0)\r"
    "left join NOTA_FISCAL_OUTRO_IMPOSTO O on (O.FK_NOTA_FISCAL = N.ID)\r"
    "left join PEDIDO P on (P.ID = N.FK_PEDIDO)\r"
    "left join TERMINAL TE on (TE.ID = N.FK_TERMINAL)\r"
    "left join UF_MUNICIPIO_IBGE M on (M.ID = CE.FK_UF_MUNICIPIO_IBGE)\r"
    "where N.ID = :P2";

// Feeds phases B and H. The inner join leaves out items without a tax situation, so those get no
// text from either phase. CST_ICMS is the second and third characters of the code: 060 gives 60,
// and 161 gives 61. SUBSTTRIBBASE and its neighbours are aliases that Compor looks up by that
// spelling.
const char *const kSqlItens =
    "select I.ID, I.FK_PRODUTO, I.TRIBUTOS_VALOR, I.TRIBUTOS_PERCENTUAL, I.IMP_FCI_NRO, I.ICMS_ALIQUOTA_DIFERIMENTO,\r"
    "  I.ICMS_VALOR_DIFERIMENTO, I.ICMS_TIPO_DIFERIMENTO, I.FCP_ALIQUOTA_DIFERIMENTO, I.FCP_VALOR_DIFERIMENTO,\r"
    "  I.PICMS_ICMS_PAR_AL, I.PICMS_ICMS_VL_PAR_DEST, I.PICMS_ICMS_VL_PAR_REMT, I.FCP_BASE, I.FCP_ALIQUOTA, I.FCP_VALOR,\r"
    "  I.FCP_ST_BASE, I.FCP_ST_ALIQUOTA, I.FCP_ST_VALOR, I.FCP_ST_RET_VALOR, I.ICMS_DESONERADO_VALOR,\r"
    "  I.ICMS_DESONERADO_TIPO, I.XPED, I.SUBS_TRIB_BASE SUBSTTRIBBASE, I.SUBS_TRIB_VALOR SUBSTTRIBVALOR,\r"
    "  I.SUBS_TRIB_RET_ANT_BASE SUBSTTRIBRETANTBASE, I.SUBS_TRIB_RET_ANT_VALOR SUBSTTRIBRETANTVALOR,\r"
    "  CE.CODIGO CEST_CODIGO, substring(S.CODIGO from 2 for 2) CST_ICMS\r"
    "from NOTA_FISCAL_ITEM I\r"
    "inner join SITUACAO_TRIB S on (S.ID = I.FK_SITUACAO_TRIB)\r"
    "left join CEST CE on (CE.ID = I.FK_CEST)\r"
    "where I.FK_NOTA_FISCAL = :P1\r"
    "order by I.SEQUENCIA, I.ID";

// Gives a row only where the product has fiscal data in the company's group, that data has an ICMS
// rule for the given state, and the rule has an observation. An item failing one of these joins is
// simply absent.
const char *const kSqlItensIcms =
    "select I.ID, OB.DESCRICAO LKP_OBS_DESCRICAO from NOTA_FISCAL_ITEM I\r"
    "inner join PRODUTO_FISCAL PF on (PF.FK_PRODUTO = I.FK_PRODUTO and PF.FK_PRODUTO_FISCAL_GRUPO = :P1)\r"
    "inner join ICMS_UF IU on (IU.FK_ICMS = PF.FK_ICMS and IU.UF = :P2)\r"
    "inner join OBSERVACAO OB on (OB.ID = IU.FK_OBSERVACAO)\r"
    "where I.FK_NOTA_FISCAL = :P3\r"
    "order by I.SEQUENCIA, I.ID";

// One row per distinct ICMS rate. Compor looks at the number of rows as well as their content: the
// split by rate is written only when there is more than one.
const char *const kSqlIcmsAgrupamento =
    "select I.ICMS_PERCENTUAL, sum(I.ICMS_VALOR) ICMS_VALOR, sum(I.ICMS_BASE) ICMS_BASE from NOTA_FISCAL_ITEM I\r"
    "where I.FK_NOTA_FISCAL = :P1 group by I.ICMS_PERCENTUAL";

// The left join keeps a link row even when its target invoice is not found, with null columns.
// Such a row still makes the list non-empty, and that is what Compor tests to decide whether the
// invoice has references.
const char *const kSqlReferenciadas =
    "select D.NRO_NOTA, D.SERIE, D.DATA_EMISSAO, D.MODELO_DOC_FISCAL,\r"
    "  (select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = D.ID\r"
    "     and X.XML_TIPO in (0, 3, 12, 14)) CHAVE_ACESSO\r"
    "from NOTA_FISCAL_LOTE L left join NOTA_FISCAL D on (D.ID = L.FK_NOTA_FISCAL_DESTINO)\r"
    "where L.FK_NOTA_FISCAL_ORIGEM = :P1";

// The consumer-protection notices by state.
const char *const kProcon[][2] = {
    {"RJ", " - PROCON-RJ: TEL. 151, END. AV. RIO BRANCO, 25 - 5º ANDAR, CENTRO/RJ. - CODECON: TEL. 0800 282 7060, END. R. "
           "DA ALFÂNDEGA, 8 – CENTRO/RJ."},
    {"DF", "PROCON SEDE DF – END. SETOR COMERCIAL SUL, QUADRA 08, VENÂNCIO 2000, BLOCO B-60, SALA 240 – BAIRRO ASA SUL – "
           "CEP 70333900 – DF, TELEFONE: 151"},
    {"PB", "PROCON – PARQUE SÓLON DE LUCENA, 234 – CENTRO – JOÃO PESSOA – PB CEP: 58.013-130 – TELEFONE: 151 / (83) "
           "3218-6959."}};

// The public-body exemption notices by the company's state.
const char *const kOrgaoPublico[][2] = {
    {"ES", "NF emitida nos termos do  Art.5°, inciso C do RICMS/ES"},
    {"MG", "NF emitida conforme item 136 ,parte 1 do Anexo Ido RICMS/MG"},
    {"MT", "NF emitida conforme Art. 65 do anexo IV do RICMS/MT"},
    {"PA", "NF emitida conforme Art.82 do Anexo II do RICMS/PA"},
    {"PE", "NF emitida conforme Art. 63 do Anexo 7 do RICMS/PE"},
    {"PB", "NF emitida conforme  Decreto 37.237/17 do RICMS/PB"},
    {"PR", "NF emitida conforme item 114 Anexo V do RICMS/PR"},
    {"PI", "NF emitida nos termos do Art. 1454 do RICMS/PI"},
    {"RO", "NF emitida nos termos do item 49 do Anexo I RICMS/RO"},
    {"SC", "NF emitida nos termos do Art. 1°, Inciso XI do Anexo RICMS/SC"},
    {"SE", "NF emitida nos termos do item 60, tabela II, do Anexo I RICMS/SE"},
    {"SP", "NF emitida nos termos do item 55, do Anexo I RICMS/SP"},
    {"TO", "NF Isenção do ICMS, conforme art. 2°, LXXX do RICMS/TO"},
    {"RJ", "Operação beneficiada com isenção do ICMS nos termos do Convênio ICMS 26/03"}};

// Santa Catarina ST notes by the operation of the product's legal basis.
QString NotaSantaCatarina(int pOperacao)
{
    // The -1 entries only fill unused places, so -1 must not become a real operation. The first
    // row holding the operation wins: 4801 is in the second row and gives article 127.
    static const struct {
        int Operacoes[3];
        const char *Artigo;
    } kNotas[] = {{{13, 27, -1}, "123"}, {{2, 23, 4801}, "127"}, {{11, 28, -1}, "211"}, {{20, 4502, -1}, "214"},
                  {{22, -1, -1}, "217"}, {{14, -1, -1}, "220"},  {{16, -1, -1}, "223"}, {{18, -1, -1}, "226"},
                  {{12, -1, -1}, "229"}, {{5, 24, -1}, "232"},   {{21, -1, -1}, "235"}, {{19, -1, -1}, "238"},
                  {{15, -1, -1}, "241"}, {{17, -1, -1}, "244"}};
    for (const auto &n : kNotas)
        for (int o : n.Operacoes)
            if (o == pOperacao)
                return S(" ST - 30% MVA, Anexo 3, art ") + S(n.Artigo) + S(", § 3.0");
    // An operation outside the table gives an empty string, and the texts found above start with a
    // blank, so the caller can append the result without testing it.
    return QString();
}

// Works on ICMS_DESONERADO_TIPO, where 3 and 23 are treated alike. A single item of either kind is
// enough to put the free-zone notice on the whole invoice.
bool Suframa(int t)
{
    return t == 3 || t == 23;
}

// Also works on ICMS_DESONERADO_TIPO, with 4 and 24 treated alike. The resulting notice depends on
// the company's state and goes to the general text, not to the item.
bool OrgaoPublico(int t)
{
    return t == 4 || t == 24;
}

}  // namespace

// What one composition gathers and builds.
struct TOtr_NotaFiscalObservacaoSet::TComposicao {
    // Not owned: it points to the object held by GetObservacao's unique_ptr and must not outlive
    // that call.
    TNotaObservacao *Resultado = nullptr;
    // Starts as one blank, so the general text is never quite empty, even for an invoice that
    // triggers no sentence.
    QString Obs = S(" ");
    QString Fisco;
    // Order numbers from the items, without repeats, joined into one sentence once all items have
    // been read.
    QStringList Pedidos;
    // Serial numbers already given to an item, for the whole invoice. It keeps two items of the
    // same product from listing the same serials.
    QStringList Series;
    // Both flags are raised while the items are read and used only after that loop, so the notices
    // appear once however many items ask for them.
    bool ViuSuframa = false;
    bool ViuOrgaoPublico = false;

    // Finds the item's text or appends an empty one, so merely asking for an item creates its
    // entry. Entries keep the order of first request. The reference points into the list: do not
    // hold it across a call for another item, because an append may move the elements.
    QString &Item(qint32 pId)
    {
        for (TNotaObservacaoItem &i : Resultado->ObsItem)
            if (i.NotaItemID == pId)
                return i.Observacao;
        Resultado->ObsItem.append(TNotaObservacaoItem{pId, QString()});
        return Resultado->ObsItem.last().Observacao;
    }
    // Puts a blank before the sentence. Places that add to Obs directly do not get it and must
    // bring their own separator if they want one.
    void Frase(const QString &pFrase) { Obs += S(" ") + pFrase; }
};

TOtr_NotaFiscalObservacaoSet::TOtr_NotaFiscalObservacaoSet(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
}

TOtr_NotaFiscalObservacaoSet::~TOtr_NotaFiscalObservacaoSet() = default;

namespace {

// One name shared by the whole process, created on first use. Empty means that EdicaoPaf asks Qt
// for the real file name.
QString &NomeExecutavel()
{
    static QString lNome;
    return lNome;
}

// The section, key and value of the PAF data file are kept scrambled.
QString Embaralhado(const char *pTexto)
{
    return FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(S(pTexto))));
}

}  // namespace

// Overrides the program name for every object of the class, not just one. Passing an empty string
// goes back to the name of the running executable.
void TOtr_NotaFiscalObservacaoSet::SetNomeExecutavel(const QString &pNome)
{
    NomeExecutavel() = pNome;
}

// Compares the whole file name without regard to case, with or without the .EXE ending. A renamed
// executable therefore changes the answer, and with it whether Compor adds the MD5 line.
bool TOtr_NotaFiscalObservacaoSet::EdicaoPaf()
{
    const QString lNome = NomeExecutavel().isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
                                                     : NomeExecutavel();
    const QString lMaiusculo = lNome.toUpper();
    return lMaiusculo == QLatin1String("ZELNARPAF") || lMaiusculo == QLatin1String("ZELNARPAF.EXE");
}

// Looks first at the path from DadosGerais and falls back to the fixed one when that path is empty
// or its file is absent. Only a missing file gives nullopt. A file without the key still gives a
// value, so Compor writes the MD5 label in that case.
std::optional<QString> TOtr_NotaFiscalObservacaoSet::Md5DadosPaf()
{
    QString lArquivo = DadosGerais ? DadosGerais->PathDadosPAFIni() : QString();
    if (lArquivo.isEmpty() || !QFileInfo::exists(lArquivo))
        lArquivo = S("c:\\Zelnar\\DadosPAF.ini");
    if (!QFileInfo::exists(lArquivo))
        return std::nullopt;
    // Read on every composition, never written.
    const TIniFile lIni(lArquivo);
    // Section and key are scrambled before the lookup because the file stores them that way; plain
    // names would not match. The value takes the reverse path, through Windows-1252 bytes, since
    // the scrambling works on those and not on a QString.
    const QString lValor = lIni.ReadString(Embaralhado("DadosGerais"), Embaralhado("COD_MD5"), QString());
    return FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(lValor)));
}

// Builds the texts without writing them. When SendToDB is the caller, this start and commit pair
// runs inside the transaction SendToDB has already opened on the same object. On an exception the
// partly built result is freed and the error goes on to the caller.
std::unique_ptr<TNotaObservacao> TOtr_NotaFiscalObservacaoSet::GetObservacao()
{
    auto lResultado = std::make_unique<TNotaObservacao>();
    TComposicao c;
    c.Resultado = lResultado.get();
    Transaction()->StartTransaction();
    try {
        Compor(c);
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    // Applied once to the finished texts, which is why the sentences in Compor may be written with
    // accents. Only the two invoice texts pass through it; the item texts leave here as Compor
    // built them.
    lResultado->Obs = TPZ_String::SemAcento(c.Obs);
    lResultado->ObsFisco = TPZ_String::SemAcento(c.Fisco);
    return lResultado;
}

// The order of the blocks is the order in which the sentences are printed, so moving one changes
// the text. Some also depend on earlier ones: the notices after the items need the flags and order
// numbers of phase B, CEST must come after every phase that adds item text, and the MD5 line must
// come last for the general text.
void TOtr_NotaFiscalObservacaoSet::Compor(TComposicao &c)
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    TAbsTransaction *t = Transaction();
    const Variant lNota(NotaFiscalId);
    TSysCfgGeral *lGeral = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    // Zero when no configuration or default customer is loaded. The query then treats no real
    // customer as the default one, as long as no customer has the id 0.
    const qint32 lClientePadrao = lGeral && lGeral->CfgDefault() ? lGeral->CfgDefault()->ClienteId : 0;

    TLinha h;
    // Only the first row counts. The left joins could return the invoice more than once, and later
    // rows must not replace the values already taken.
    Linhas(b, t, S(kSqlNota), {Variant(lClientePadrao), lNota}, [&](TAbsQuery &q) {
        if (h.isEmpty())
            h = LinhaDe(q);
    });
    std::vector<TLinha> lReferenciadas;
    Linhas(b, t, S(kSqlReferenciadas), {lNota}, [&](TAbsQuery &q) { lReferenciadas.push_back(LinhaDe(q)); });
    std::vector<TLinha> lAliquotas;
    Linhas(b, t, S(kSqlIcmsAgrupamento), {lNota}, [&](TAbsQuery &q) { lAliquotas.push_back(LinhaDe(q)); });

    const qint32 lEmpresa = Inteiro(h.value(S("FK_EMPRESA"), Variant::Null()));
    // May be null. The defaults below, regime 0 and CRT -1, then match none of the three regime
    // flags, so the sentences about the company's regime are left out instead of guessed.
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(lEmpresa) : nullptr;
    const int lRegime = e ? int(e->RegimeApuracaoICMS) : 0;
    const int lCrt = e ? int(e->CRT) : -1;
    // At most one of these three flags can be true: regime 2 is split by CRT, 0 for lSimples and 1
    // for lSublimite, and lMei needs regime 4. A regime 2 company with another CRT gets none of
    // their sentences.
    const bool lSimples = lRegime == 2 && lCrt == 0;
    const bool lSublimite = lRegime == 2 && lCrt == 1;
    const bool lMei = lRegime == 4;
    const QString lUfEmpresa = T(h, "LKP_EMPEND_UF");
    const QString lUfCliente = T(h, "LKP_CADEND_UF");
    // Only 1 counts as a contributor. The 9 that the query supplies for the default customer or
    // SAT equipment makes this false, which opens the interstate sentence and closes the credit
    // sentence below.
    const bool lContribuinte = Inteiro(h.value(S("LKP_CAD_CONTRIBUINTE_ICMS"), Variant::Null())) == 1;
    const bool lClienteSimples = Inteiro(h.value(S("LKP_CAD_REGIME_APURACAO_ICMS"), Variant::Null())) == 2;
    const int lMunicipio = Inteiro(h.value(S("LKP_UFMUNIBGE_MUNICIPIOCODIGO"), Variant::Null()));
    const int lTipo = Inteiro(h.value(S("LKP_TPPED_TIPO"), Variant::Null()));
    const int lFinalidade = Inteiro(h.value(S("OPERACAO_FINALIDADE"), Variant::Null()));
    const int lModelo = Inteiro(h.value(S("MODELO_DOC_FISCAL"), Variant::Null()));
    // False also when the company's configuration is missing, so the FCP totals are then skipped
    // and the estimated FCP further down may be written in their place.
    const bool lLayout400 = e && e->Fiscal()->NFe()->NFeVersao == TNfeLy_Versao400;
    // Type 6 gets the complement sentence for each referenced invoice and also the access-key
    // reference; other types get only the latter. Type 3 gets neither, even when it has referenced
    // invoices.
    const bool lComplementoRef = lTipo == 6 && !lReferenciadas.empty();
    const bool lOutraRef = lTipo != 6 && lTipo != 3 && !lReferenciadas.empty();

    // Before the items.
    if (lAliquotas.size() > 1) {
        // Reached only with two or more rates. Items at 12% and 18%, for example, give two
        // fragments, each with its own base and value, after the one introductory phrase.
        QString lLista;
        for (const TLinha &a : lAliquotas)
            lLista += S(" ") + Format(S("Total Bc ICMS  %s  R$ %f , vl. ICMS R$ %f;"),
                                      {FormatFloat(S("0"), R(a, "ICMS_PERCENTUAL")) + S("%"), R(a, "ICMS_BASE"),
                                       R(a, "ICMS_VALOR")});
        c.Obs += S("Conf. Ajuste Sinief 07/05, clausula 18;") + lLista;
    }
    if (lSimples)
        c.Frase(S("Documento emitido por ME ou EPP optante pelo Simples Nacional. Não gera direito a Credito Fiscal de "
                  "IPI."));
    if (lMei)
        c.Frase(S("Documento emitido por Microempreendedor Individual optante pelo Simples Nacional. Não gera direito a "
                  "crédito fiscal de IPI."));
    if (lSublimite)
        c.Frase(S("Estabelecimento impedido de recolher o icms/iss pelo simples nacional, nos termos do 1º do art. 20 da "
                  "lei complementar nº 123, de 2006. Não gera direito a Credito Fiscal de IPI."));
    // All conditions must hold together: a Simples company, a customer who is not a contributor,
    // different states, and purpose 1 or 2. A sale within the state never gets this sentence.
    if (lSimples && !lContribuinte && lUfCliente != lUfEmpresa && (lFinalidade == 1 || lFinalidade == 2))
        c.Frase(S("Remetente optante pelo regime tributário Simples Nacional, recolhimento do Diferencial de alíquotas "
                  "suspenso pelo STF (Supremo Tribunal Federal) através da ADI 5.464 e Despacho Confaz 35/2016"));
    if (Inteiro(h.value(S("TPNFCREDITO"), Variant::Null())) != 0)
        c.Frase(S("Ajuste Sinief 49/2025;"));
    if (R(h, "TOTAL_SUBS_TRIB_VALOR") > 0 && lUfEmpresa == QLatin1String("SP"))
        c.Frase(S("O destinatario devera, com relacao as operacoes com mercadoria ou prestacoes de servico recebidas com "
                  "imposto retido, escriturar o documento fiscal nos termos do art. 278 do RICMS. "));
    if (R(h, "TOTAL_ICMS_DESONERADO") > 0)
        c.Frase(Format(S("Total do ICMS Desonerado R$ %s ."), {Dinheiro(R(h, "TOTAL_ICMS_DESONERADO"))}));
    // The credit is offered only by a Simples company to a contributor who is not Simples, and
    // only if some item has a rate other than zero. SNALIQ is null when no item has one.
    if (lSimples && !lClienteSimples && (lFinalidade == 0 || lFinalidade == 3 || lFinalidade == 4) && lContribuinte &&
        R(h, "SNALIQ") != 0) {
        // With both product groups present, each is shown with its own sum and rate. With one
        // group, the invoice total and the single rate found are enough. For example, resale goods
        // at 1.25% and own products at 1.5% take the first form, and resale goods alone take the
        // second.
        if (R(h, "SNALIQCOMERCIO") != 0 && R(h, "SNALIQINDUSTRIA") != 0)
            c.Frase(Format(S("Permite o aproveitamento do credito de ICMS no valor de R$ %f; Correspondente a aliquota de "
                             "%f  e R$ %f;Correspondente a aliquota de %f, nos termos do Art. 23 da LC 123/2006."),
                           {R(h, "SNVALORCOMERCIO"), R(h, "SNALIQCOMERCIO"), R(h, "SNVALORINDUSTRIA"),
                            R(h, "SNALIQINDUSTRIA")}));
        else
            c.Frase(Format(S("Permite o aproveitamento do credito de ICMS no valor de R$ %f; Correspondente a aliquota de "
                             "%f, nos termos do Art. 23 da LC 123/2006."),
                           {R(h, "TOTAL_ICMS_SN_VALOR"), R(h, "SNALIQ")}));
    }
    if (R(h, "TOTAL_PICMS_ICMS_PAR_DEST") > 0 || R(h, "TOTAL_PICMS_ICMS_PAR_REMT") > 0)
        c.Frase(Format(S("Lei compl. 190/2022, Icms UF Dest. R$ %s ,Icms UF Remet. R$ %s "),
                       {FormatFloat(S(",0.00"), R(h, "TOTAL_PICMS_ICMS_PAR_DEST")),
                        FormatFloat(S(",0.00"), R(h, "TOTAL_PICMS_ICMS_PAR_REMT"))}));
    if (R(h, "TOTAL_PICMS_CP") > 0)
        c.Frase(Format(S(" FCP da UF da destino R$ %s ."), {Dinheiro(R(h, "TOTAL_PICMS_CP"))}));
    if (lLayout400 && R(h, "TOTAL_FCP_VALOR") > 0)
        c.Frase(Format(S("Total de FCP Bc. R$ %s, vl. R$ %s."), {Dinheiro(R(h, "TOTAL_FCP_BASE")), Dinheiro(R(h, "TOTAL_FCP_VALOR"))}));
    if (lLayout400 && R(h, "TOTAL_FCP_DIFERIDO") > 0)
        c.Frase(Format(S(" FCP Diferido. R$ %s "), {Dinheiro(R(h, "TOTAL_FCP_DIFERIDO"))}));
    if (lLayout400 && R(h, "TOTAL_FCP_ST_VALOR") > 0)
        c.Frase(Format(S("Total de FCP ST Bc. R$ %s, vl. R$ %s."),
                       {Dinheiro(R(h, "TOTAL_FCP_ST_BASE")), Dinheiro(R(h, "TOTAL_FCP_ST_VALOR"))}));
    if (lLayout400 && R(h, "TOTAL_FCP_ST_RET_VALOR") > 0)
        c.Frase(Format(S("Total de FCP ST retido ant. R$ %s."), {Dinheiro(R(h, "TOTAL_FCP_ST_RET_VALOR"))}));
    // Used only for layouts other than 4.00, whose own FCP totals are printed above, and only if
    // no destination FCP was written. It estimates the share for customers in RJ and takes it out
    // of the ST value.
    if (!lLayout400 && !(R(h, "TOTAL_PICMS_CP") > 0) && lUfCliente == QLatin1String("RJ") && R(h, "TOTAL_SUBS_TRIB_VALOR") > 0) {
        // Within RJ the 2% applies to the ST base less the products, otherwise to the whole base.
        // With a base of 1500, products of 1000 and ST of 200, an RJ company gets FCP 0.02 * 500 =
        // 10 and ST 190; a company elsewhere gets FCP 30 and ST 170.
        const double lFcp = lUfEmpresa == QLatin1String("RJ") ? 0.02 * (R(h, "TOTAL_SUBS_TRIB_BASE") - R(h, "TOTAL_PRODUTO"))
                                                               : 0.02 * R(h, "TOTAL_SUBS_TRIB_BASE");
        c.Frase(Format(S(" Subs. Trib. R$  %s , FCP R$ %s ."), {Dinheiro(R(h, "TOTAL_SUBS_TRIB_VALOR") - lFcp), Dinheiro(lFcp)}));
    }
    // Needs company and customer in the same state and purpose 1 or 2. States not in the table add
    // nothing.
    if (lUfEmpresa == lUfCliente && (lFinalidade == 1 || lFinalidade == 2))
        for (const auto &p : kProcon)
            if (lUfEmpresa == QLatin1String(p[0]))
                c.Frase(S(p[1]));
    if (lTipo == 12)
        c.Frase(Format(S("DI/DUIMP: %s - Data DI/DUIMP %s - Valor Siscomex %f; Valor PIS/Pasep %f; Valor Cofins: %f; Valor "
                         "Imposto de Importação: %f"),
                       {T(h, "IMPORTACAO_DOCUMENTO"), Data(h.value(S("DATA_DI"), Variant::Null())), R(h, "SISCOMEX"),
                        R(h, "PIS_PASEP"), R(h, "COFINS"), R(h, "IMPORTACAO_IMPOSTO")}));
    if (R(h, "TOTAL_OUTRAS_ANTIDUMPING") > 0)
        c.Frase(Format(S("Direitos Anti-Dumping : RS %f"), {R(h, "TOTAL_OUTRAS_ANTIDUMPING")}));
    if (R(h, "TOTAL_OUTRAS_MARINHA_MERCANTE") > 0)
        c.Frase(Format(S("A.F.R.M.M. (Marinha Mercante) : RS %f"), {R(h, "TOTAL_OUTRAS_MARINHA_MERCANTE")}));
    if (lModelo == 33 && !T(h, "COD_TERMINAL").isEmpty())
        c.Obs += S(" Terminal: ") + T(h, "COD_TERMINAL");

    // Phase A: the state's ICMS observations of the items' products.
    const qint32 lGrupo = lEmpresa ? T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(lEmpresa) : 0;
    Linhas(b, t, S(kSqlItensIcms), {Variant(lGrupo), Variant(lUfCliente), lNota}, [&](TAbsQuery &q) {
        // Columns are read by position, so the select list must keep ID first and the description
        // second. The entry is looked up again on each row, because the rows may belong to
        // different items.
        QString &o = c.Item(q.Field(0).AsInteger());
        o += S(" ") + q.Field(1).AsString();
    });

    // Phase B: the items with a tax situation.
    std::vector<TLinha> lItens;
    // Kept in a vector because the items are needed twice: here for their texts and again in phase
    // H for the CEST.
    Linhas(b, t, S(kSqlItens), {lNota}, [&](TAbsQuery &q) { lItens.push_back(LinhaDe(q)); });
    // Fiscal data is fetched once per product, however many items repeat it. The company is the
    // same for the whole run, so the product id alone is a sufficient key.
    std::map<qint32, TProdutoFiscalDetalhe> lFiscais;
    for (const TLinha &i : lItens) {
        // This creates an entry for every item read, even if no sentence follows. The reference is
        // used through the whole pass, so no other item may be requested inside this loop body.
        QString &o = c.Item(Inteiro(i.value(S("ID"))));
        const auto Frase = [&o](const QString &f) { o += S(" ") + f; };
        const qint32 lProduto = Inteiro(i.value(S("FK_PRODUTO")));
        auto lFiscal = lFiscais.find(lProduto);
        if (lFiscal == lFiscais.end())
            lFiscal = lFiscais.emplace(lProduto, T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, lEmpresa)).first;
        if (T(i, "CST_ICMS") == QLatin1String("61"))
            Frase(S("ICMS monofásico sobre combustíveis cobrado anteriormente conforme Convênio ICMS 199/2022;"));
        const int lDesonerado = Inteiro(i.value(S("ICMS_DESONERADO_TIPO")));
        // The flags only ever go from false to true; a later item of another kind does not cancel
        // the notice.
        c.ViuSuframa = c.ViuSuframa || Suframa(lDesonerado);
        c.ViuOrgaoPublico = c.ViuOrgaoPublico || OrgaoPublico(lDesonerado);
        if (R(i, "TRIBUTOS_VALOR") != 0 || R(i, "TRIBUTOS_PERCENTUAL") != 0)
            Frase(Format(S("Val. Aprox. dos Tributos: RS %f ( %f  %s ) Fonte:IBPT"),
                         {R(i, "TRIBUTOS_VALOR"), R(i, "TRIBUTOS_PERCENTUAL"), S("%")}));
        if (R(i, "PICMS_ICMS_PAR_AL") > 0 && (R(i, "PICMS_ICMS_VL_PAR_DEST") > 0 || R(i, "PICMS_ICMS_VL_PAR_REMT") > 0))
            Frase(Format(S("Lei compl. 190/2022, Icms UF Dest. R$ %s ,Icms UF Remet. R$ %s "),
                         {FormatFloat(S(",0.00"), R(i, "PICMS_ICMS_VL_PAR_DEST")),
                          FormatFloat(S(",0.00"), R(i, "PICMS_ICMS_VL_PAR_REMT"))}));
        // Type 1 gets the partial-deferral sentence and type 0 the plain one. Any other type gets
        // no ICMS deferral sentence, even with a rate.
        const int lTipoDiferimento = Inteiro(i.value(S("ICMS_TIPO_DIFERIMENTO")));
        if (R(i, "ICMS_ALIQUOTA_DIFERIMENTO") > 0 && lTipoDiferimento == 1)
            Frase(Format(S("ICMS parcialmente diferido no montante de R$ %f , conforme art. 28 do RICMS/PR"),
                         {R(i, "ICMS_VALOR_DIFERIMENTO")}));
        if (R(i, "ICMS_ALIQUOTA_DIFERIMENTO") > 0 && lTipoDiferimento == 0)
            Frase(Format(S("ICMS Diferido R$ %s ."), {Dinheiro(R(i, "ICMS_VALOR_DIFERIMENTO"))}));
        if (R(i, "FCP_ALIQUOTA_DIFERIMENTO") > 0)
            Frase(Format(S("FCP Diferido R$ %s ."), {Dinheiro(R(i, "FCP_VALOR_DIFERIMENTO"))}));
        if (R(i, "ICMS_DESONERADO_VALOR") > 0)
            Frase(Format(S("ICMS Desonerado R$ %s ."), {Dinheiro(R(i, "ICMS_DESONERADO_VALOR"))}));
        if ((R(i, "SUBSTTRIBBASE") != 0 || R(i, "SUBSTTRIBVALOR") != 0) && lFinalidade != 2) {
            Frase(Format(S("BC ICMS retido R$ %f Vl ICMS retido R$ %f"), {R(i, "SUBSTTRIBBASE"), R(i, "SUBSTTRIBVALOR")}));
            if (lClienteSimples && lUfCliente == QLatin1String("SC")) {
                const QString lUfConfigurada = e ? e->UF : QString();
                // Interstate or internal legal basis is chosen by comparing the state in the
                // company's settings, not the one in the invoice's address row, with the
                // customer's. Without settings the state is empty, so the interstate basis is
                // taken.
                const qint32 lBase = lUfConfigurada != lUfCliente ? lFiscal->second.FK_BaseLegalDescInterEstadual
                                                                  : lFiscal->second.FK_BaseLegalDescInterno;
                const Variant lOperacao =
                    Valor(b, nullptr,
                          S("select B.FK_OPERACAO from BASE_LEGAL_DESCRICAO D inner join BASE_LEGAL B on (B.ID = "
                            "D.FK_BASE_LEGAL) where D.ID = :P1"),
                          {Variant(lBase)});
                o += NotaSantaCatarina(Inteiro(lOperacao));
            }
        }
        if ((R(i, "SUBSTTRIBRETANTBASE") != 0 || R(i, "SUBSTTRIBRETANTVALOR") != 0) && lFinalidade != 2)
            Frase(Format(S("BC ICMS retido ant. R$ %f Vl ICMS retido ant. R$ %f"),
                         {R(i, "SUBSTTRIBRETANTBASE"), R(i, "SUBSTTRIBRETANTVALOR")}));
        const int lOrigem = int(lFiscal->second.OrigemMercadoria);
        // The FCI number is printed only for goods of origin 3, 5 or 8 and when it is not blank; a
        // number stored for another origin is ignored.
        if ((lOrigem == 3 || lOrigem == 5 || lOrigem == 8) && !T(i, "IMP_FCI_NRO").trimmed().isEmpty())
            Frase(Format(S("Nro. de controle da FCI: %s"), {T(i, "IMP_FCI_NRO").trimmed()}));
        if (R(i, "FCP_VALOR") > 0)
            Frase(Format(S(" FCP Bc. R$ %s , perc. %s, vl. R$ %s"),
                         {FormatFloat(S("0.00"), R(i, "FCP_BASE")), FormatFloat(S("0.00 %"), R(i, "FCP_ALIQUOTA")),
                          FormatFloat(S("0.00"), R(i, "FCP_VALOR"))}));
        if (R(i, "FCP_ST_VALOR") > 0)
            Frase(Format(S(" FCP ST Bc. R$ %s , perc. %s, vl. R$ %s"),
                         {FormatFloat(S("0.00"), R(i, "FCP_ST_BASE")), FormatFloat(S("0.00 %"), R(i, "FCP_ST_ALIQUOTA")),
                          FormatFloat(S("0.00"), R(i, "FCP_ST_VALOR"))}));
        if (R(i, "FCP_ST_RET_VALOR") > 0)
            Frase(Format(S(" FCP ST retido ant. R$ %s ."), {FormatFloat(S("0.00"), R(i, "FCP_ST_RET_VALOR"))}));
        const QString lPedido = T(i, "XPED");
        // Repeats are found without regard to case and the first spelling is kept: PO-1 followed
        // by po-1 lists only PO-1.
        if (!lPedido.isEmpty() && !c.Pedidos.contains(lPedido, Qt::CaseInsensitive))
            c.Pedidos << lPedido;
    }

    // After the item facts.
    if (!c.Pedidos.isEmpty())
        c.Frase(S("Nota Fiscal referente ao(s) Pedido(s) ") + c.Pedidos.join(S(", ")));
    if (c.ViuSuframa) {
        c.Obs += S("Remessa para Zona Franca de Manaus ou Área de Livre Comércio. Isenção de ICMS (Convênio ICMS 65/88). "
                   "Redução a zero das alíquotas do PIS e COFINS (art. 2º da Lei 10.996, de 15/12/2004)");
        // The three municipality codes select the article 445 text and everything else the article
        // 463 one. A customer without a municipality, and the default customer, whose code is read
        // as 0, therefore get the latter.
        if (TPZ_Geral::isEnabledRtcNfe())
            c.Obs += lMunicipio == 1302603 || lMunicipio == 1303536 || lMunicipio == 1303569
                         ? S("Isenção de IBS e CBS conforme art. 445 da LC 214/2025")
                         : S("Isenção de IBS e CBS conforme art. 463 da LC 214/2025");
    }
    // Written at most once, for the company's state; a state without an entry gets no notice even
    // though an item asked for it.
    if (c.ViuOrgaoPublico)
        for (const auto &p : kOrgaoPublico)
            if (lUfEmpresa == QLatin1String(p[0])) {
                c.Obs += S(p[1]);
                break;
            }

    // Phase C: immune paper.
    Linhas(b, t,
           S("select P.NRO_RECOPI, P.FK_NOTA_FISCAL_ITEM from NOTA_FISCAL_ITEM_PAPELIMUNE P inner join NOTA_FISCAL_ITEM I "
             "on (I.ID = P.FK_NOTA_FISCAL_ITEM) where I.FK_NOTA_FISCAL = :P1"),
           {lNota}, [&](TAbsQuery &q) { c.Item(q.Field(1).AsInteger()) += S(" Número do RECOPI:") + Texto(q.Field(0).AsVariant()); });

    // Phase D: fuel.
    Linhas(b, t,
           S("select C.FK_NOTA_FISCAL_ITEM, A.CODIGO, C.CODIF_AUTORIZACAO, CE.UF UF_CLIENTE, C.QUANTIDADE_FATURADO, "
             "C.CIDE_QUANTIDADE_BC, C.CIDE_VALOR_ALIQUOTA, C.CIDE_VALOR from NOTA_FISCAL_ITEM_COMBUSTIVEL C inner join "
             "NOTA_FISCAL_ITEM I on (I.ID = C.FK_NOTA_FISCAL_ITEM) inner join NOTA_FISCAL N on (N.ID = I.FK_NOTA_FISCAL) "
             "inner join COMBUSTIVEL_TABELA_ANP A on (A.ID = C.FK_COMBUSTIVEL_TABELA_ANP) inner join CADASTRO_ENDERECO CE "
             "on (CE.FK_CADASTRO = N.FK_CADASTRO and CE.TIPO_ENDERECO = 0) where I.FK_NOTA_FISCAL = :P1"),
           {lNota}, [&](TAbsQuery &q) {
               const TLinha l = LinhaDe(q);
               // The ANP code is always written, while every other part appears only when filled
               // in or above zero. An item whose fuel row has no match in the ANP table is dropped
               // by the inner join and gets no fuel text.
               QString f = S("Codigo ANP: ") + T(l, "CODIGO");
               if (!T(l, "CODIF_AUTORIZACAO").trimmed().isEmpty())
                   f += S(", Autorizacao CODIF: ") + T(l, "CODIF_AUTORIZACAO");
               if (!T(l, "UF_CLIENTE").trimmed().isEmpty())
                   f += S(", UF Consumo: ") + T(l, "UF_CLIENTE");
               if (R(l, "QUANTIDADE_FATURADO") > 0)
                   f += S(", Qtd. Faturado: ") + FormatFloat(S("0.0000"), R(l, "QUANTIDADE_FATURADO"));
               if (R(l, "CIDE_QUANTIDADE_BC") > 0)
                   f += S(", BC da CIDE: ") + FormatFloat(S("0.0000"), R(l, "CIDE_QUANTIDADE_BC"));
               if (R(l, "CIDE_VALOR_ALIQUOTA") > 0)
                   f += S(", Valor Aliq. CIDE: ") + FormatFloat(S("0.0000"), R(l, "CIDE_VALOR_ALIQUOTA"));
               if (R(l, "CIDE_VALOR") > 0)
                   f += S(", Valor da CIDE: ") + FormatFloat(S("0.00"), R(l, "CIDE_VALOR"));
               c.Item(Inteiro(l.value(S("FK_NOTA_FISCAL_ITEM")))) += S(" ") + f;
           });

    // Collects the ids before returning, so the query has run through before the caller starts
    // another one for each item.
    const auto lItensDoTipo = [&](int pTipo) {
        std::vector<qint32> l;
        Linhas(b, t, S("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :P1 and TIPO_INFORMACAO_ADICIONAL = :P2 order by ID"),
               {lNota, Variant(pTipo)}, [&](TAbsQuery &q) { l.push_back(q.Field(0).AsInteger()); });
        return l;
    };
    // Phase E: weapons, one heading per kind and description.
    for (qint32 lItem : lItensDoTipo(3)) {
        // Declared inside the loop so that they start empty for each item; otherwise a second item
        // with the same weapon as the first would get its serials without a heading.
        QString lTipoArma, lDescricao;
        Linhas(b, t,
               S("select TIPO_ARMA, DESCRICAO, NRO_SERIE_ARMA, NRO_SERIE_CANO from NOTA_FISCAL_ITEM_ARMAMENTOS where "
                 "FK_NOTA_FISCAL_ITEM = :P1 order by TIPO_ARMA, DESCRICAO"),
               {Variant(lItem)}, [&](TAbsQuery &q) {
                   const int k = Inteiro(q.Field(0).AsVariant());
                   const QString lTexto = k == 0 ? S("0 - Uso permitido;") : k == 1 ? S("1 - Uso restrito;") : QString();
                   const QString d = Texto(q.Field(1).AsVariant());
                   QString &o = c.Item(lItem);
                   // Relies on the order by of the query, which puts equal weapons next to each
                   // other. Three rows with descriptions A, A and B of one kind give a heading,
                   // two serial pairs, a second heading and one pair.
                   if (lTexto != lTipoArma || d.trimmed() != lDescricao.trimmed()) {
                       lDescricao = d;
                       lTipoArma = lTexto;
                       o += S(" Arma: ") + d + S(" Tipo:") + lTexto + S(" Nro Serie Arma/Cano: ");
                   }
                   o += Texto(q.Field(2).AsVariant()) + S("/") + Texto(q.Field(3).AsVariant()) + S(",  ");
               });
    }
    // Phase F: medicines and their batches.
    for (qint32 lItem : lItensDoTipo(2)) {
        QStringList lLotes, lFab, lVal, lQtd, lPreco, lAnvisa;
        Linhas(b, t,
               S("select NUMERO_LOTE, DATA_FABRICACAO, DATA_VALIDADE, QUANTIDADE_LOTE, PRECO_MAXIMO, ANVISA_CODIGO from "
                 "NOTA_FISCAL_ITEM_MEDICAMENTO where FK_NOTA_FISCAL_ITEM = :P1 order by ID"),
               {Variant(lItem)}, [&](TAbsQuery &q) {
                   const QString lLote = Texto(q.Field(0).AsVariant());
                   if (!lLote.trimmed().isEmpty())
                       lLotes << lLote;
                   lFab << Data(q.Field(1).AsVariant());
                   lVal << Data(q.Field(2).AsVariant());
                   lQtd << FormatFloat(S(",0.000"), Real(q.Field(3).AsVariant()));
                   lPreco << FormatFloat(S(",0.00"), Real(q.Field(4).AsVariant()));
                   lAnvisa << Texto(q.Field(5).AsVariant());
               });
        const QString lLotesTexto = lLotes.join(S(", "));
        // The whole block depends on having at least one batch number that is not blank. An item
        // with dates, quantities or prices alone gets nothing from this phase.
        if (!lLotesTexto.trimmed().isEmpty() && !lFab.isEmpty() && !lVal.isEmpty())
            c.Item(lItem) += S("Nro Lote: ") + lLotesTexto + S("; ") + S("Dt Fab: ") + lFab.join(S(", ")) + S("; ") +
                             S("Dt Val: ") + lVal.join(S(", ")) + S("; ") + S("Qtd Lote: ") + lQtd.join(S(", ")) +
                             S("; ") + S("Preco Maximo: ") + lPreco.join(S(", ")) + S("; ") +
                             S("Cod. Prod. ANVISA: ") + lAnvisa.join(S(", ")) + S("; ");
    }
    // Phase G: serial numbers or batches, by the item control setting.
    const int lControle = lGeral ? int(lGeral->ControleItens) : 0;
    // 1 and 3 list serial numbers, 2 and 4 list batches. Without general settings the value is 0
    // and the phase is skipped.
    if (lControle >= 1 && lControle <= 4) {
        struct TItem {
            qint32 Id, Produto;
            double Quantidade;
        };
        std::vector<TItem> lTodos;
        Linhas(b, t, S("select ID, FK_PRODUTO, QUANTIDADE from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :P1 order by ID"),
               {lNota}, [&](TAbsQuery &q) {
                   lTodos.push_back({q.Field(0).AsInteger(), Inteiro(q.Field(1).AsVariant()), Real(q.Field(2).AsVariant())});
               });
        for (const TItem &i : lTodos) {
            if (lControle == 1 || lControle == 3) {
                // A fractional quantity lists as many serials as its nearest whole number.
                const int lQuantos = int(std::floor(i.Quantidade + 0.5));
                QStringList lListados;
                // Serials are found by order and product, not by invoice item, so two items of one
                // product read the same rows. With quantities 2 and 3 and five serials, the first
                // item takes two and the second the other three, thanks to the list kept in
                // Series.
                Linhas(b, t,
                       S("select S.NRO_SERIE from PEDIDO_ITEM PI inner join PEDIDO_ITEM_GARANTIA G on (G.FK_PEDIDO_ITEM "
                         "= PI.ID) inner join PRODUTO_NRO_SERIE S on (S.ID = G.FK_PRODUTO_NRO_SERIE) where PI.FK_PEDIDO = "
                         ":P1 and PI.FK_PRODUTO = :P2 order by G.ID"),
                       {h.value(S("FK_PEDIDO"), Variant::Null()), Variant(i.Produto)}, [&](TAbsQuery &q) {
                           const QString lSerie = Texto(q.Field(0).AsVariant());
                           // Leaves only this row, not the query. A serial passed over because the
                           // item is full is not recorded, so it stays available to the next item
                           // of the product.
                           if (lListados.size() >= lQuantos || c.Series.contains(lSerie))
                               return;
                           c.Series << lSerie;
                           lListados << lSerie;
                       });
                const QString l = lListados.join(S(", "));
                if (!l.trimmed().isEmpty())
                    c.Item(i.Id) += S(" Numero(s) de Serie: ") + l;
            } else {
                QString lLotes, lFab, lVal;
                // Replaces a list that is still blank instead of adding to it, so an empty first
                // value does not leave a comma at the start.
                const auto lJunta = [](QString &pLista, const QString &v) {
                    pLista = pLista.trimmed().isEmpty() ? v : pLista + S(", ") + v;
                };
                Linhas(b, t,
                       S("select distinct NUMERO_LOTE, DATA_FABRICACAO, DATA_VALIDADE from NOTA_FISCAL_ITEM_MEDICAMENTO "
                         "where FK_NOTA_FISCAL_ITEM = :P1"),
                       {Variant(i.Id)}, [&](TAbsQuery &q) {
                           lJunta(lLotes, Texto(q.Field(0).AsVariant()));
                           lJunta(lFab, Data(q.Field(1).AsVariant()));
                           lJunta(lVal, Data(q.Field(2).AsVariant()));
                       });
                QString &o = c.Item(i.Id);
                if (!lLotes.trimmed().isEmpty())
                    o += S(" Numero(s) de Lote: ") + lLotes;
                if (!lFab.trimmed().isEmpty())
                    o += S(" Fab. ") + lFab;
                if (!lVal.trimmed().isEmpty())
                    o += S(" Val. ") + lVal;
            }
        }
    }
    // Phase H: the CEST in front of the item's text.
    for (const TLinha &i : lItens) {
        // Done after all other item phases because it rewrites the text with the CEST in front.
        // SendToDB cuts long texts at the end, so the CEST stays while the last remarks are lost.
        QString &o = c.Item(Inteiro(i.value(S("ID"))));
        const Variant lCest = i.value(S("CEST_CODIGO"), Variant::Null());
        if (!lCest.IsNull() && !lCest.IsEmpty())
            o = S("CEST: ") + lCest.AsString() + S(" ") + o;
    }

    // After the items.
    if (R(h, "TOTAL_SUBS_TRIB_RET_ANT_VALOR") != 0 && lFinalidade != 2)
        c.Frase(Format(S("TOTAL BC ST R$ %f - Total ICMS retido cobravel R$ %f"),
                       {R(h, "TOTAL_SUBS_TRIB_RET_ANT_BASE"), R(h, "TOTAL_SUBS_TRIB_RET_ANT_VALOR")}));
    if (lComplementoRef || lOutraRef) {
        const QString lObs1 = T(h, "OBSERVACAO_1");
        for (const TLinha &r : lReferenciadas) {
            if (lComplementoRef)
                c.Frase(Format(S("Nota fiscal de complemento referente a nota fiscal %d - %s"),
                               {Inteiro(r.value(S("NRO_NOTA"), Variant::Null())), Data(r.value(S("DATA_EMISSAO"), Variant::Null()))}));
            const int m = Inteiro(r.value(S("MODELO_DOC_FISCAL"), Variant::Null()));
            // Only models 24, 33 and 32 have a label; a referenced invoice of another model is
            // passed over here, though it may already have received the complement sentence above.
            const char *lMascara = m == 24 ? "NF-e ref: %s" : m == 33 ? "NFC-e ref: %s" : m == 32 ? "SAT ref: %s" : nullptr;
            if (lMascara) {
                const QString lRef = Format(S(lMascara), {T(r, "CHAVE_ACESSO")});
                // Skips a reference that OBSERVACAO_1 already contains. The test is for the exact
                // text, label included, so a key there under another label does not count.
                if (!lObs1.contains(lRef))
                    c.Frase(lRef);
            }
        }
    }
    if (!T(h, "NRO_FICHA").isEmpty() && (lModelo == 32 || lModelo == 33))
        c.Frase(S("Nro. da Comanda: ") + T(h, "NRO_FICHA"));
    // The PAF data line: the fiscal-printer edition only puts its digest in front of the whole text.
    if (EdicaoPaf())
        if (const std::optional<QString> lMd5 = Md5DadosPaf())
            c.Obs = S("MD5: ") + *lMd5 + S(" ") + c.Obs;

    // Unlike the sentences in the general text, these totals do not depend on the layout version.
    // With both present the result reads as Total FCP, a comma, then Total FCP ST; with one, no
    // stray comma appears.
    if (R(h, "TOTAL_FCP_VALOR") > 0)
        c.Fisco = S("Total FCP:") + Dinheiro(R(h, "TOTAL_FCP_VALOR"));
    if (R(h, "TOTAL_FCP_ST_VALOR") > 0)
        c.Fisco = c.Fisco.isEmpty() ? S("Total FCP ST:") + Dinheiro(R(h, "TOTAL_FCP_ST_VALOR"))
                                    : c.Fisco + S(", Total FCP ST:") + Dinheiro(R(h, "TOTAL_FCP_ST_VALOR"));
}

// Composes and stores within one transaction, so the invoice texts and the item texts change
// together or not at all. Any failure, including one while composing, is rolled back and passed
// on.
void TOtr_NotaFiscalObservacaoSet::SendToDB()
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    TAbsTransaction *t = Transaction();
    const Variant lNota(NotaFiscalId);
    t->StartTransaction();
    try {
        const std::unique_ptr<TNotaObservacao> o = GetObservacao();
        // The placeholders here are positional: the values must stay in the order of the columns,
        // with the invoice id last. The invoice row is written each time, without the comparison
        // made for the items.
        b->ExecuteSQL(t, S("update NOTA_FISCAL set OBSERVACAO_2 = ?, OBSERVACAO_ADICIONAL_FISCO = ? where ID = ?"),
                      {Variant(o->Obs), Variant(o->ObsFisco), lNota});
        const auto lCalculando = [&](const Variant &v) { TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, v); };
        // Only the items whose text changes are written; a text that leaves becomes null.
        std::map<qint32, Variant> lAtuais;
        Linhas(b, t, S("select ID, INFORMACOES_ADICIONAIS from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :P1"), {lNota},
               [&](TAbsQuery &q) { lAtuais[q.Field(0).AsInteger()] = q.Field(1).AsVariant(); });
        // Every item that has text now is first set to become null, and the composed texts then
        // replace those entries. What is left as null are items for which Compor created no entry.
        std::map<qint32, Variant> lNovos;
        for (const auto &a : lAtuais)
            if (!Texto(a.second).trimmed().isEmpty())
                lNovos[a.first] = Variant::Null();
        // Trimmed and cut to 500 characters before the comparison below. Comparing the uncut text
        // would make a long remark look changed on every run.
        for (const TNotaObservacaoItem &i : o->ObsItem)
            lNovos[i.NotaItemID] = Variant(i.Observacao.trimmed().left(500));
        // The statement is prepared once and reused, with only the two parameters changing for
        // each item.
        TAbsQuery lAtualiza(t);
        lAtualiza.SQL().SetText(S("update NOTA_FISCAL_ITEM set INFORMACOES_ADICIONAIS = :P1 where ID = :P2"));
        bool lCalculandoLigado = false;
        for (const auto &n : lNovos) {
            const auto a = lAtuais.find(n.first);
            const Variant lAntes = a == lAtuais.end() ? Variant::Null() : a->second;
            // Two nulls are equal, a null and a non-null are different, and otherwise the texts
            // decide. Testing for null first keeps an empty text from passing as equal to a null.
            const bool lIgual = lAntes.IsNull() == n.second.IsNull() && (n.second.IsNull() || Texto(lAntes) == Texto(n.second));
            if (lIgual)
                continue;
            // A text does not move the totals: the item triggers leave the header alone meanwhile.
            if (!lCalculandoLigado) {
                // Set before the first item update and only if there is one, so a run that changes
                // no item never touches the mark.
                lCalculando(lNota);
                lCalculandoLigado = true;
            }
            lAtualiza.Params(0).SetValue(n.second);
            lAtualiza.Params(1).SetValue(Variant(n.first));
            lAtualiza.ExecSQL();
        }
        // Passing null takes the mark off again. It must happen before the commit, or the invoice
        // would be stored as still being calculated.
        if (lCalculandoLigado)
            lCalculando(Variant::Null());
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
