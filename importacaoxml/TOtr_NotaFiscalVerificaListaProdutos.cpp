/*
 * Keeps an in-memory list that sets the items of an imported document beside registered products,
 * and registers a product for an item that has none. Writing CODIGO_PRODUTO_BASE drives a row:
 * FieldChange looks the barcode up and fills the product columns, using FEmpresaID for the fiscal
 * group, so the company and the row's XML columns have to be set first. VerificaProduto hands the
 * list to the installed screen, which can colour cells, pick products and check units through the
 * methods here. VerificaItem then gives an item's barcode, going through NovoProduto when the row
 * has none.
 */
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"

#include <memory>

#include "Auxiliares.h"
#include "DOZuDFeConversao.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TNFe.h"
#include "notafiscal/LeituraNota.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoPreco.h"
#include "produto/TCad_ProdutoRTC.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "TAbsQuery.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

// Serves as a marker as well as a caption: ConferirUnidades compares the description with this
// text to recognise a new-product row.
const char *const kNovo = "PRODUTO NOVO";

// Reads one value outside any caller transaction. A parameter that Vazio accepts ends the call
// with Null before any SQL runs, so lookups can be chained: a product that was not found gives
// Null for whatever is read from it next.
Variant Ler(const QString &pSQL, const std::vector<Variant> &pParametros)
{
    for (const Variant &v : pParametros)
        if (Vazio(v))
            return Variant::Null();
    return LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr, pSQL, pParametros);
}

// The smallest company of a fiscal group and its state: what its fiscal rows are judged by.
const char *const kEmpresaDoGrupo =
    "(select min(CF.FK_CADASTRO) from CADASTRO_FISCAL CF where CF.FK_PRODUTO_FISCAL_GRUPO = %1)";

// Reads one column of the legal basis that applies to a product within a fiscal group, chosen by
// the product's NCM and the state of the group's smallest company. The joins to the legal basis
// are left joins, so a product without one yields Null, returned as 0. The column name goes into
// the SQL as text and must therefore be a constant of the code.
double ValorBaseLegal(const char *pColuna, const Variant &pProduto, qint32 pGrupo)
{
    // The inner placeholder is filled first, tying the company subquery to the FS row of the outer
    // query; the finished text then goes in as %2 below.
    const QString lEmpresa = S(kEmpresaDoGrupo).arg(S("FS.FK_PRODUTO_FISCAL_GRUPO"));
    const QString lSQL =
        S("select first 1 BLCF.%1 from PRODUTO_FISCAL FS "
          "join PRODUTO P on P.ID = FS.FK_PRODUTO "
          "left join BASE_LEGAL_DESCRICAO BLD on BLD.ID = FS.FK_BL_DESC_INTERNO "
          "left join BASE_LEGAL_DESCRICAO_CF BLCF on BLCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID "
          "and BLCF.FK_CLASSIFICACAO_FISCAL = P.FK_CLASSIFICACAO_FISCAL "
          "and BLCF.UF = (select min(E.UF) from CADASTRO_ENDERECO E where E.TIPO_ENDERECO = 0 and E.FK_CADASTRO = %2) "
          "where FS.FK_PRODUTO = :P1 and FS.FK_PRODUTO_FISCAL_GRUPO = :P2")
            .arg(S(pColuna), lEmpresa);
    try {
        const Variant v = Ler(lSQL, {pProduto, Variant(pGrupo)});
        return v.IsNull() ? 0 : v.AsDouble();
    } catch (const Exception &) {
        // A legal basis that cannot be read counts as none.
        return 0;
    }
}

}  // namespace

// The one screen callback shared by all lists, returned by reference so that the screens' library
// can assign it.
TOtr_NotaFiscalVerificaListaProdutos::TVerificar &TOtr_NotaFiscalVerificaListaProdutos::Tela()
{
    static TVerificar t;
    return t;
}

TOtr_NotaFiscalVerificaListaProdutos::TOtr_NotaFiscalVerificaListaProdutos(TComponent *aOwner) : TComponent(aOwner)
{
    FDtSrcItem = new TAbsDtSrc(this, nullptr);
    TmpDtSetItem = new TAbsMemDataSet(this);
    auto &f = TmpDtSetItem->FieldDefs();
    f.Add(S("SEQUENCIA_XML"), ftInteger, 0, false);
    f.Add(S("CODIGO_PRODUTO_XML"), ftString, 50, false);
    f.Add(S("DESCRICAO_PRODUTO_XML"), ftString, 80, false);
    f.Add(S("PERCENTUAL_ICMS_XML"), ftFloat, 0, false);
    f.Add(S("PERCENTUAL_IVA_XML"), ftFloat, 0, false);
    f.Add(S("CLASSIFICACAO_FISCAL_XML"), ftString, 50, false);
    f.Add(S("CODIGO_PRODUTO_BASE"), ftString, 50, false);
    f.Add(S("DESCRICAO_PRODUTO_BASE"), ftString, 80, false);
    f.Add(S("PERCENTUAL_ICMS_BASE"), ftFloat, 0, false);
    f.Add(S("PERCENTUAL_IVA_BASE"), ftFloat, 0, false);
    f.Add(S("UNIDADE_XML"), ftString, 50, false);
    f.Add(S("UNIDADE_PRODUTO"), ftString, 50, false);
    f.Add(S("QTDE_XML"), ftFloat, 0, false);
    f.Add(S("QTDE_PRODUTO"), ftFloat, 0, false);
    f.Add(S("ALTERADO"), ftInteger, 0, false);
    f.Add(S("CLASSIFICACAO_PRODUTO"), ftString, 50, false);
    f.Add(S("ID_PRODUTO"), ftInteger, 0, false);
    // The fields exist only from here on, so the display formats and change handlers below have to
    // come after it.
    TmpDtSetItem->CreateDataSet();
    FDtSrcItem->SetDataSet(TmpDtSetItem);
    for (const char *c : {"PERCENTUAL_IVA_XML", "PERCENTUAL_IVA_BASE"})
        TmpDtSetItem->FieldByName(S(c))->SetDisplayFormat(S(",0.00"));
    // The barcode recalculates the row through FieldChange, while the three product columns below
    // only report to AlteradoSim that a value was changed.
    TmpDtSetItem->FieldByName(S("CODIGO_PRODUTO_BASE"))->OnChange = [this](TField *s) { FieldChange(s); };
    for (const char *c : {"ID_PRODUTO", "QTDE_PRODUTO", "UNIDADE_PRODUTO"})
        TmpDtSetItem->FieldByName(S(c))->OnChange = [this](TField *s) { AlteradoSim(s); };
}

TOtr_NotaFiscalVerificaListaProdutos::~TOtr_NotaFiscalVerificaListaProdutos() = default;

// Multiplies the margin by the ratio of the interstate to the internal net factor. With pM 40,
// internal rate 18 and ICMS 12: 1.40 * 0.88 / 0.82 = 1.5024, so the result is about 50.24. With
// ICMS 18 the 40 comes back unchanged. A margin of zero or less gives 0, and so does a missing
// internal rate when ICMS is 12, 7 or 4.
double TOtr_NotaFiscalVerificaListaProdutos::MvaAjustado(double pM, double pAliquotaInterna, double pIcms)
{
    const double lFator = pM > 0 ? 1 + pM / 100 : 0;
    // A negative value marks a rate that is none of the three interstate ones, for which no
    // adjustment is made.
    double lInter = -1;
    if (pIcms == 12)
        lInter = 0.88;
    else if (pIcms == 7)
        lInter = 0.93;
    else if (pIcms == 4)
        lInter = 0.96;
    if (lInter < 0)
        return pM > 0 ? pM : 0;
    const double F = pAliquotaInterna > 0 ? lInter / (1 - pAliquotaInterna / 100) : 0;
    return pM > 0 && F > 0 ? (lFator * F - 1) * 100 : 0;
}

// Fills a row's product columns from the barcode just written. It acts only in edit or insert
// state, because it writes to other fields of the same record. QTDE_XML, UNIDADE_XML and
// PERCENTUAL_ICMS_BASE are read from the row, so they must be in place before the barcode is
// assigned.
void TOtr_NotaFiscalVerificaListaProdutos::FieldChange(TField *Sender)
{
    TAbsMemDataSet *d = TmpDtSetItem;
    if ((d->State() != dsEdit && d->State() != dsInsert) || Sender->FieldName() != QLatin1String("CODIGO_PRODUTO_BASE"))
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    const QString lCodigo = Sender->AsString();
    if (lCodigo.isEmpty()) {
        F("DESCRICAO_PRODUTO_BASE")->SetAsString(S(kNovo));
        return;
    }
    const Variant lDescricao = Ler(S("select first 1 P.DESCRICAO from PRODUTO_CODIGO_BARRA B join PRODUTO P on "
                                     "P.ID = B.FK_PRODUTO where B.CODIGO_BARRA = :P1"),
                                   {Variant(lCodigo)});
    // An unknown barcode is not kept: the cell is cleared and the row is marked as a new product,
    // the same as when the operator empties it.
    if (lDescricao.IsNull()) {
        Sender->Clear();
        F("DESCRICAO_PRODUTO_BASE")->SetAsString(S(kNovo));
        return;
    }
    // Set before the product columns on purpose of order: their handler AlteradoSim may put it
    // back to 0 when the edited row already held a different value.
    F("ALTERADO")->SetAsInteger(1);
    F("DESCRICAO_PRODUTO_BASE")->SetAsString(lDescricao.AsString());
    const Variant lProduto =
        Ler(S("select first 1 FK_PRODUTO from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :P1"), {Variant(lCodigo)});
    const qint32 lGrupo = T_ProdutoFiscal::GetDadosProdutoFiscal(Inteiro(lProduto), FEmpresaID).FK_ProdutoFiscalGrupo;
    F("ID_PRODUTO")->SetAsVariant(lProduto);
    const Variant lUnidade = Ler(S("select upper(U.SIGLA) from PRODUTO P join PRODUTO_UNIDADE U on "
                                   "U.ID = P.FK_PRODUTO_UNIDADE where P.ID = :P1"),
                                 {lProduto});
    // A product without a main unit stops the change here, since the quantity below could not be
    // expressed in any unit.
    if (lUnidade.IsNull())
        throw TExceptionValidacao(S("O produto ") + lProduto.AsString() + S(" não tem unidade principal cadastrada.") +
                                  S("\rCadastre para continuar!"));
    F("UNIDADE_PRODUTO")->SetAsString(lUnidade.AsString());
    // The XML quantity is the starting value and stays when the units agree or no positive factor
    // is found.
    F("QTDE_PRODUTO")->SetAsFloat(F("QTDE_XML")->AsFloat());
    const QString lUnidadeXml = F("UNIDADE_XML")->AsString();
    if (lUnidade.AsString() != lUnidadeXml) {
        const Variant lSegunda = Ler(S("select upper(U.SIGLA) from PRODUTO P join PRODUTO_UNIDADE U on "
                                       "U.ID = P.FK_PRODUTO_UNIDADE_2 where P.ID = :P1"),
                                     {lProduto});
        Variant lFator;
        // The second unit takes precedence and converts by ITENS_CAIXA; other units use
        // PRODUTO_CONVERSAO. For 10 CX of a product kept in UN, with CX as second unit and 12 per
        // box, the quantity becomes 120. The database side is upper-cased and the XML side is not,
        // so the XML unit has to be in upper case to match.
        if (!lSegunda.IsNull() && lSegunda.AsString() == lUnidadeXml)
            lFator = Ler(S("select ITENS_CAIXA from PRODUTO where ID = :P1"), {lProduto});
        else
            lFator = Ler(S("select first 1 C.FATOR_CONVERSAO from PRODUTO_CONVERSAO C join PRODUTO_UNIDADE U on "
                           "U.ID = C.FK_PRODUTO_UNIDADE where C.FK_PRODUTO = :P1 and upper(U.SIGLA) = :P2"),
                         {lProduto, Variant(lUnidadeXml)});
        if (!lFator.IsNull() && lFator.AsDouble() > 0)
            F("QTDE_PRODUTO")->SetAsFloat(F("QTDE_XML")->AsFloat() * lFator.AsDouble());
    }
    const Variant lNcm = Ler(S("select C.CLASSIFICACAO from PRODUTO P join CLASSIFICACAO_FISCAL C on "
                               "C.ID = P.FK_CLASSIFICACAO_FISCAL where P.ID = :P1"),
                             {lProduto});
    F("CLASSIFICACAO_PRODUTO")->SetAsString(lNcm.IsNull() ? QString() : lNcm.AsString());
    const double M = ValorBaseLegal("NEW_IVA_ORIGINAL", lProduto, lGrupo);
    const double A = ValorBaseLegal("NEW_ALIQUOTA_INTERNA", lProduto, lGrupo);
    F("PERCENTUAL_IVA_BASE")->SetAsFloat(MvaAjustado(M, A, F("PERCENTUAL_ICMS_BASE")->AsFloat()));
}

// Puts ALTERADO back to 0 when a product column of an existing row moves away from its old value,
// which makes NegritoDaLinha draw the row bold. Rows being inserted and columns that held nothing
// are skipped, so the first filling of a row does not count as a change.
void TOtr_NotaFiscalVerificaListaProdutos::AlteradoSim(TField *Sender)
{
    TAbsMemDataSet *d = TmpDtSetItem;
    if (d->State() != dsEdit && d->State() != dsInsert)
        return;
    if (d->State() == dsInsert)
        return;
    const Variant lAntes = Sender->OldValue();
    if (lAntes.IsNull() || lAntes.IsEmpty())
        return;
    if (lAntes != Sender->AsVariant())
        d->FieldByName(S("ALTERADO"))->SetAsInteger(0);
}

// The units of new-product rows are aligned before the screen opens, so the operator sees them
// already filled in.
bool TOtr_NotaFiscalVerificaListaProdutos::VerificaProduto()
{
    AjustarUnidadesNovos();
    return Tela() ? Tela()(this) : true;
}

// Returns the barcode held by the row with this sequence, or registers a product from pProd. The
// new barcode is not written back to the row, so a second call for the same item would register
// another product; ask once per item.
QString TOtr_NotaFiscalVerificaListaProdutos::VerificaItem(const QString &pCodXml, qint32 pSeq,
                                                          const TDetCollectionItem *pProd)
{
    QString r;
    // Read from a copy of the rows' values so the list's current row and state stay.
    const Variant v = TmpDtSetItem->Lookup(S("SEQUENCIA_XML"), Variant(pSeq), S("CODIGO_PRODUTO_BASE"));
    if (!v.IsNull())
        r = v.AsString();
    if (!r.isEmpty() || !pProd)
        return r;
    return NovoProduto(pCodXml, *pProd);
}

// Stops at the first row without a barcode, then returns to the row the list was on. An empty list
// counts as complete.
bool TOtr_NotaFiscalVerificaListaProdutos::RetornaConsultaOK() const
{
    bool r = true;
    const TBookmark lAqui = TmpDtSetItem->GetBookmark();
    // Keeps bound controls from following the cursor during the walk; it must be paired with the
    // EnableControls below, which the early break still reaches.
    TmpDtSetItem->DisableControls();
    for (TmpDtSetItem->First(); !TmpDtSetItem->Eof(); TmpDtSetItem->Next())
        if (TmpDtSetItem->FieldByName(S("CODIGO_PRODUTO_BASE"))->AsString().isEmpty()) {
            r = false;
            break;
        }
    if (TmpDtSetItem->BookmarkValid(lAqui))
        TmpDtSetItem->GotoBookmark(lAqui);
    TmpDtSetItem->EnableControls();
    return r;
}

// Tries the plain code, then adds suffixes until the lookup finds nothing. If 789 and 789_R are
// taken, the result is 789_R1: the suffix for the next round is set at the end of each pass, and
// the first one has no number.
QString TOtr_NotaFiscalVerificaListaProdutos::RetornaCodigoBarra(const QString &pCodigo)
{
    QString lSufixo;
    for (int n = 0;; ++n) {
        const QString lCandidato = pCodigo + lSufixo;
        const Variant v = LeituraNota::Valor(TBaseDadosPadrao::BD(), nullptr,
                                             S("select first 1 ID from PRODUTO_CODIGO_BARRA where CODIGO_BARRA = :P1"),
                                             {Variant(lCandidato)});
        if (v.IsNull())
            return lCandidato;
        lSufixo = n == 0 ? S("_R") : S("_R%1").arg(n);
    }
}

// Finds a unit by its abbreviation cut to 6 characters, or inserts it with the full text as
// description: "CAIXAS12" is looked up and stored as "CAIXAS". The match is exact, including
// letter case.
qint32 TOtr_NotaFiscalVerificaListaProdutos::GetProdutoUnidadeId(const QString &pUnidade)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const QString lSigla = pUnidade.left(6);
    const Variant v = LeituraNota::Valor(b, nullptr, S("select first 1 ID from PRODUTO_UNIDADE where SIGLA = :P1"),
                                         {Variant(lSigla)});
    if (!v.IsNull())
        return v.AsInteger();
    const qint32 lId = b->GetAutoIncrement(S("GEN_PRODUTO_UNIDADE_ID"));
    // The insert has its own transaction and is committed at once, so the unit remains even if the
    // product that asked for it is not saved afterwards.
    std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        b->ExecuteSQL(t.get(), S("insert into PRODUTO_UNIDADE (ID, DESCRICAO, SIGLA) values (:P1, :P2, :P3)"),
                      {Variant(lId), Variant(pUnidade), Variant(lSigla)});
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    // Done after the commit so that a reload of the cached table can already see the new unit.
    b->CacheInvalidate(S("PRODUTO_UNIDADE"));
    return lId;
}

// Builds a product with its barcode, prices, fiscal rows and tax classification from one document
// item and sends it to the database. The result is the barcode actually stored, which carries a
// suffix when pCodXml was already in use, so callers must go on with the returned code and not
// with their own.
QString TOtr_NotaFiscalVerificaListaProdutos::NovoProduto(const QString &pCodXml, const TDetCollectionItem &pProd)
{
    const TProd &p = pProd.Prod;
    std::unique_ptr<TCad_Produto> lProduto(TBase::Create<TCad_Produto>(nullptr));
    // The detail objects are owned by lProduto and are freed with it, also when an exception
    // leaves the method.
    auto *lBarra = TBase::Create<TCad_ProdutoCodigoBarra>(lProduto.get());
    auto *lPreco = TBase::Create<TCad_ProdutoPreco>(lProduto.get());
    auto *lFiscal = TBase::Create<TCad_ProdutoFiscal>(lProduto.get());
    auto *lRtc = TBase::Create<TCad_ProdutoRTC>(lProduto.get());
    for (TBaseSistema *e : std::initializer_list<TBaseSistema *>{lProduto.get(), lBarra, lPreco, lFiscal, lRtc})
        e->DtSet()->SetStatus(DtSetSt_Handling);
    const auto P = [&](const char *c) { return lProduto->Campo(S(c)); };
    lProduto->Incluir();
    // FAdicionaInfo decides the review mark: "N" when the extra information is to be filled in
    // here, "S" otherwise.
    P("REVISAO")->SetAsString(FAdicionaInfo ? S("N") : S("S"));
    P("FK_PRODUTO_UNIDADE")->SetAsInteger(GetProdutoUnidadeId(p.uCom));
    P("DATA_CADASTRO")->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    P("CUSTO")->SetAsFloat(0);
    P("DESCRICAO")->SetAsString(p.xProd.toUpper());
    P("STATUS")->SetAsInteger(0);
    const Variant lNcm = Ler(S("select first 1 ID from CLASSIFICACAO_FISCAL where CLASSIFICACAO = :P1"), {Variant(p.NCM)});
    P("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(Inteiro(lNcm));
    if (!lNcm.IsNull()) {
        const Variant lQtde =
            Ler(S("select count(*) from CLASSIFICACAO_FISCAL_IPI where FK_CLASSIFICACAO_FISCAL = :P1"), {lNcm});
        // The IPI classification is taken only when the NCM has exactly one; with two or more
        // there is no basis for choosing, so the field is not set here.
        if (Inteiro(lQtde) == 1)
            P("FK_CLASSIFICACAO_IPI")
                ->SetAsVariant(Ler(S("select first 1 ID from CLASSIFICACAO_FISCAL_IPI where FK_CLASSIFICACAO_FISCAL = :P1"),
                                   {lNcm}));
    }
    // An empty or unregistered CEST leaves this field Null.
    P("FK_CEST")->SetAsVariant(Ler(S("select first 1 ID from CEST where CODIGO = :P1"), {Variant(p.CEST)}));
    if (FAdicionaInfo) {
        lProduto->SetClassificacaoSemSimilar();
        lProduto->SetClassificacaoIPI();
    }
    lPreco->LoadDefault();
    // Without a loaded configuration the table is 0, and the loop then looks for price rows of
    // table 0.
    const qint32 lTabela = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda()->TabelaPrecoId : 0;
    TDataSet *dp = lPreco->DtSet();
    // Among the rows LoadDefault brought in, only those of the configured sales price table get an
    // explicit price of 0.
    for (dp->First(); !dp->Eof(); dp->Next())
        if (dp->FieldByName(S("FK_TABELA_PRECO"))->AsInteger() == lTabela) {
            lPreco->Editar();
            lPreco->Campo(S("VALOR"))->SetAsFloat(0);
            lPreco->Gravar();
        }
    const QString lCodigo = RetornaCodigoBarra(pCodXml);
    lBarra->Incluir();
    lBarra->Campo(S("CODIGO_BARRA"))->SetAsString(lCodigo);
    lBarra->Gravar();
    // Adds one fiscal row for each fiscal group, judged by the group's smallest company and the
    // state in that company's address of type 0. A group without companies still gets its row: the
    // company is Null, and Ler then returns a Null state without querying.
    LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                        S("select G.ID, (select min(CF.FK_CADASTRO) from CADASTRO_FISCAL CF where "
                          "CF.FK_PRODUTO_FISCAL_GRUPO = G.ID) from PRODUTO_FISCAL_GRUPO G order by G.DESCRICAO"),
                        {}, [&](TAbsQuery &q) {
                            const Variant lEmpresa = q.Field(1).AsVariant();
                            lFiscal->Incluir();
                            lFiscal->Campo(S("FK_PRODUTO_FISCAL_GRUPO"))->SetAsVariant(q.Field(0).AsVariant());
                            lFiscal->Campo(S("LKP_EMPRESA_ID"))->SetAsVariant(lEmpresa);
                            lFiscal->Campo(S("LKP_EMPRESA_UF"))
                                ->SetAsVariant(Ler(S("select first 1 UF from CADASTRO_ENDERECO where FK_CADASTRO = :P1 "
                                                     "and TIPO_ENDERECO = 0"),
                                                   {lEmpresa}));
                            lFiscal->Gravar();
                        });
    lRtc->Incluir();
    // CST and cClassTrib are copied independently, each only when the document brings it, so a
    // value missing there does not overwrite what Incluir left in the field.
    if (pProd.Imposto.IBSCBS.CST != cstNenhum)
        lRtc->Campo(S("CST"))->SetAsString(CSTIBSCBSParaTexto(pProd.Imposto.IBSCBS.CST));
    if (!pProd.Imposto.IBSCBS.cClassTrib.trimmed().isEmpty())
        lRtc->Campo(S("CCLASSTRIB"))->SetAsString(pProd.Imposto.IBSCBS.cClassTrib);
    lRtc->Gravar();
    // The product is posted after its detail records, and SendToDB comes last so that it finds all
    // of them complete.
    lProduto->Gravar();
    lProduto->SendToDB();
    return lCodigo;
}

namespace {

// Reads a cell by row index without moving the current record, so colouring cells does not disturb
// the operator's position. A missing field and a Null both read as empty text.
QString ValorTexto(const TAbsMemDataSet *d, int pLinha, const char *pCampo)
{
    const TField *f = d->FindField(S(pCampo));
    const Variant v = f ? d->ValueAt(pLinha, f->Index()) : Variant::Null();
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
}

}  // namespace

// Tests run from cheapest to dearest: equal units, no product, the second unit, then a row in
// PRODUTO_CONVERSAO. Product 0 passes because there is nothing to convert to yet.
bool TOtr_NotaFiscalVerificaListaProdutos::VerificaUnidadeConversao(qint32 pProduto, const QString &pUnidadeProduto,
                                                                    const QString &pUnidadeXml)
{
    if (pUnidadeProduto == pUnidadeXml)
        return true;
    if (pProduto == 0)
        return true;
    const Variant lSegunda = Ler(S("select upper(U.SIGLA) from PRODUTO P join PRODUTO_UNIDADE U on "
                                   "U.ID = P.FK_PRODUTO_UNIDADE_2 where P.ID = :P1"),
                                 {Variant(pProduto)});
    if (!lSegunda.IsNull() && lSegunda.AsString() == pUnidadeXml)
        return true;
    const Variant n = Ler(S("select count(*) from PRODUTO_CONVERSAO C join PRODUTO_UNIDADE U on "
                            "U.ID = C.FK_PRODUTO_UNIDADE where C.FK_PRODUTO = :P1 and upper(U.SIGLA) = :P2"),
                          {Variant(pProduto), Variant(pUnidadeXml)});
    return Inteiro(n) != 0;
}

// Unlike the conversion test, product 0 fails here unless the units are equal; callers accept a
// row when either test passes, so such a row is still let through.
bool TOtr_NotaFiscalVerificaListaProdutos::VerificaUnidadeSemelhante(qint32 pProduto, const QString &pUnidadeProduto,
                                                                     const QString &pUnidadeXml)
{
    if (pUnidadeProduto == pUnidadeXml)
        return true;
    if (pProduto == 0)
        return false;
    const Variant v = Ler(S("select U.UNIDADE_SEMELHANTE from PRODUTO P join PRODUTO_UNIDADE U on "
                            "U.ID = P.FK_PRODUTO_UNIDADE where P.ID = :P1"),
                          {Variant(pProduto)});
    // The list needs a semicolon on both sides of each unit. In ";PC;UN;" the unit UN is found,
    // while a bare U is not, because the search is for ";U;".
    return !v.IsNull() && v.AsString().contains(S(";") + pUnidadeXml + S(";"));
}

bool TOtr_NotaFiscalVerificaListaProdutos::VerificaUnidadeConversao() const
{
    const auto F = [this](const char *c) { return TmpDtSetItem->FieldByName(S(c)); };
    return VerificaUnidadeConversao(F("ID_PRODUTO")->AsInteger(), F("UNIDADE_PRODUTO")->AsString(),
                                    F("UNIDADE_XML")->AsString());
}

bool TOtr_NotaFiscalVerificaListaProdutos::VerificaUnidadeSemelhante() const
{
    const auto F = [this](const char *c) { return TmpDtSetItem->FieldByName(S(c)); };
    return VerificaUnidadeSemelhante(F("ID_PRODUTO")->AsInteger(), F("UNIDADE_PRODUTO")->AsString(),
                                     F("UNIDADE_XML")->AsString());
}

qint32 TOtr_NotaFiscalVerificaListaProdutos::UnidadePrincipal(qint32 pProduto)
{
    // Product 0 is passed as Null so that Ler returns without running the query.
    return Inteiro(Ler(S("select FK_PRODUTO_UNIDADE from PRODUTO where ID = :P1"),
                       {pProduto == 0 ? Variant::Null() : Variant(pProduto)}));
}

QString TOtr_NotaFiscalVerificaListaProdutos::CodigoBarraDoProduto(qint32 pProduto)
{
    // A product may have several barcodes; max makes the choice repeatable, so the same product
    // gives the same code as long as its barcodes do not change.
    const Variant v = Ler(S("select max(CODIGO_BARRA) from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :P1"),
                          {pProduto == 0 ? Variant::Null() : Variant(pProduto)});
    return v.IsNull() ? QString() : v.AsString();
}

// Later tests override earlier ones. A row without a barcode is CorNovo in every column and goes
// no further; otherwise the product's status sets the base colour, and the unit and NCM columns
// may replace it. An inactive product with a different NCM therefore shows CorNCMDivergente in the
// two NCM cells and CorInativo in the others. A row outside the list gives -1.
int TOtr_NotaFiscalVerificaListaProdutos::CorDaCelula(int pLinha, const QString &pCampo) const
{
    const TAbsMemDataSet *d = TmpDtSetItem;
    if (pLinha < 0 || pLinha >= d->RecordCount())
        return -1;
    const QString lCodigo = ValorTexto(d, pLinha, "CODIGO_PRODUTO_BASE");
    if (lCodigo.isEmpty())
        return CorNovo;
    const Variant lStatus = Ler(S("select first 1 P.STATUS from PRODUTO P join PRODUTO_CODIGO_BARRA B on "
                                  "B.FK_PRODUTO = P.ID where B.CODIGO_BARRA = :P1"),
                                {Variant(lCodigo)});
    int r = Inteiro(lStatus) == 1 ? CorInativo : CorEncontrado;
    if (pCampo == QLatin1String("UNIDADE_PRODUTO") || pCampo == QLatin1String("UNIDADE_XML")) {
        const qint32 lProduto = ValorTexto(d, pLinha, "ID_PRODUTO").toInt();
        const QString lUnProd = ValorTexto(d, pLinha, "UNIDADE_PRODUTO");
        const QString lUnXml = ValorTexto(d, pLinha, "UNIDADE_XML");
        // The unit is flagged only when both tests fail, the same condition under which
        // ConferirUnidades refuses the row.
        if (!VerificaUnidadeConversao(lProduto, lUnProd, lUnXml) && !VerificaUnidadeSemelhante(lProduto, lUnProd, lUnXml))
            r = CorSemConversao;
    }
    if (pCampo == QLatin1String("CLASSIFICACAO_PRODUTO") || pCampo == QLatin1String("CLASSIFICACAO_FISCAL_XML")) {
        const QString a = ValorTexto(d, pLinha, "CLASSIFICACAO_PRODUTO").trimmed();
        const QString b = ValorTexto(d, pLinha, "CLASSIFICACAO_FISCAL_XML").trimmed();
        // A blank NCM on either side is treated as unknown and not as a difference.
        if (!a.isEmpty() && !b.isEmpty() && a != b)
            r = CorNCMDivergente;
    }
    return r;
}

bool TOtr_NotaFiscalVerificaListaProdutos::NegritoDaLinha(int pLinha) const
{
    if (pLinha < 0 || pLinha >= TmpDtSetItem->RecordCount())
        return false;
    const QString a = ValorTexto(TmpDtSetItem, pLinha, "ALTERADO");
    // An ALTERADO that was never written counts the same as 0, so a row that has not been looked
    // up is bold too.
    return a.isEmpty() || a == QLatin1String("0");
}

void TOtr_NotaFiscalVerificaListaProdutos::EscolherProduto(qint32 pProduto)
{
    TAbsMemDataSet *d = TmpDtSetItem;
    // A product picked while a cell is still being typed is dropped.
    if (d->State() == dsEdit || d->State() == dsInsert || d->IsEmpty())
        return;
    d->Edit();
    const QString lCodigo = CodigoBarraDoProduto(pProduto);
    if (lCodigo.isEmpty())
        throw TExceptionValidacao(S("Produto não encontrado!"));
    // This assignment fires FieldChange, which fills the other product columns before the Post
    // below. If it throws, the row is not posted.
    d->FieldByName(S("CODIGO_PRODUTO_BASE"))->SetAsString(lCodigo);
    d->Post();
}

// Copies the XML unit to rows without a barcode, after which they pass VerificaUnidadeConversao by
// equality. It does nothing while a row is being edited, so that walking the list does not
// interfere with unfinished typing.
void TOtr_NotaFiscalVerificaListaProdutos::AjustarUnidadesNovos()
{
    TAbsMemDataSet *d = TmpDtSetItem;
    if (d->State() == dsEdit || d->State() == dsInsert)
        return;
    const TBookmark lAqui = d->GetBookmark();
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next()) {
        const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
        // Rows whose units already agree are not edited, which makes repeated calls harmless.
        if (F("CODIGO_PRODUTO_BASE")->AsString().isEmpty() && F("UNIDADE_PRODUTO")->AsString() != F("UNIDADE_XML")->AsString()) {
            d->Edit();
            F("UNIDADE_PRODUTO")->SetAsString(F("UNIDADE_XML")->AsString());
            d->Post();
        }
    }
    if (d->BookmarkValid(lAqui))
        d->GotoBookmark(lAqui);
    d->EnableControls();
}

// Needs an open edit to be posted first, so that the values just typed are among those tested. The
// cursor is not restored: on failure it stays on the offending row for the operator, and on
// success it ends after the last row.
bool TOtr_NotaFiscalVerificaListaProdutos::ConferirUnidades()
{
    TAbsMemDataSet *d = TmpDtSetItem;
    if (d->State() == dsEdit || d->State() == dsInsert)
        d->Post();
    bool lNovo = false;
    // Every row is tested, and the warning follows any new-product row.
    for (d->First(); !d->Eof(); d->Next()) {
        if (d->FieldByName(S("CODIGO_PRODUTO_BASE"))->AsString().isEmpty() &&
            d->FieldByName(S("DESCRICAO_PRODUTO_BASE"))->AsString() == QLatin1String(kNovo))
            lNovo = true;
        // One test is enough: either a real conversion exists or the unit is listed as similar to
        // the product's main unit.
        if (VerificaUnidadeConversao() || VerificaUnidadeSemelhante())
            continue;
        throw TExceptionValidacao(S("Existem produtos sem conversão / unidade semelhante cadastrada! ") +
                                  S("\rCadastre clicando duas vezes sobre o item para continuar!"));
    }
    return lNovo;
}
