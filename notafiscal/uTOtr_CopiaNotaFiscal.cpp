/*
 * Builds a new invoice in NOTA_FISCAL out of stored ones, either as a copy of one invoice
 * (Executar, with the mode in pTipo) or as a merge of several (ExecutarCopiaMesclada). Both paths
 * insert the header through NovaNota, copy the items by insert-select, fill in what the copy
 * leaves out, and set IDGerado once the transaction has committed. Two in-memory tables carry the
 * caller's choices: AddNota fills the list of invoices to merge, and SetProduto and TrocarValores
 * prepare the tax values that mode 0 writes over the copied items. The order, tax and return
 * helpers work inside the transaction their caller opened.
 */
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"

#include <QHash>
#include <QSet>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDataSource.h"
#include "TField.h"
#include "Variant.h"
#include "TPZ_Numeric.h"
#include "rtl/SysUtils.h"
#include "rtl/TStringList.h"
#include "tributacao/TOtr_NotaFiscalRecalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"

namespace {

QStringList Lista(std::initializer_list<const char *> p)
{
    // The names go through S() one by one, so the lists below can be written as plain literals and
    // still compare with the QString names from Colunas.
    QStringList r;
    for (const char *c : p)
        r << S(c);
    return r;
}

// Header columns that a copy never takes from its source.
const QStringList &ForaCabecalho()
{
    // These columns are either written by NovaNota itself (ID, dates, STATUS, FK_CFOP,
    // CALCULO_TIPO), filled by a later step (FK_PEDIDO in CriarPedido) or left for the new invoice
    // to start without. A column added to NOTA_FISCAL is copied unless it is named here.
    static const QStringList l = Lista({"ID", "DATA_EMISSAO", "REGST", "DATA_SAIDA_ENTRADA", "DATA_HORA_EMISSAO",
                                        "DATA_HORA_SAIDA_ENTRADA", "STATUS", "FK_CFOP", "FK_PEDIDO", "FK_TIPO_PEDIDO",
                                        "SERIE", "NRO_NOTA", "CODIGO_INTEGRACAO", "FK_CADASTRO", "FK_EMPRESA",
                                        "CALCULO_TIPO", "CANCELAMENTO_JUSTIFICATIVA", "CANCELAMENTO_TIPO"});
    return l;
}

// Item columns left out in mode 0, which otherwise keeps the taxes of the source. FK_CFOP is left
// out because the tax table supplies it, or the header when the table has no row for the item.
const QStringList &ForaItemTotal()
{
    static const QStringList l = Lista({"ID", "FK_NOTA_FISCAL", "REGST", "FK_CFOP", "IMP_ID", "PICMS_BC_UF_DEST",
                                        "PICMS_CP_AL_UF_DEST", "PICMS_ICMS_AL_UF_DEST", "PICMS_ICMS_VL_DEST",
                                        "PICMS_CP_VL_UF_DEST", "PICMS_ICMS_PAR_AL", "PICMS_ICMS_VL_DIF",
                                        "PICMS_ICMS_VL_PAR_DEST", "PICMS_ICMS_VL_PAR_REMT", "CODIGO_INTEGRACAO"});
    return l;
}

// The taxes a recomputed copy and a merge leave to the products' fiscal data.
const QStringList &ForaItemImpostos()
{
    // FK_CFOP is in the list, so these items start without one and Executar or the merge gives
    // them the CFOP of the new header. The rates left out here come back through
    // ImpostosDoProduto, and the bases and values are left to the recalculation that follows.
    static const QStringList l = Lista(
        {"ID", "FK_NOTA_FISCAL", "REGST", "FK_SITUACAO_TRIB", "ICMS_BASE", "ICMS_PERCENTUAL", "ICMS_VALOR",
         "ICMS_REDUCAO", "SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "IPI_CST", "IPI_PERCENTUAL", "IPI_VALOR", "IPI_BASE",
         "PIS_ALIQUOTA", "PIS_CST", "PIS_VALOR", "PIS_BASE", "COFINS_ALIQUOTA", "COFINS_CST", "COFINS_VALOR",
         "COFINS_BASE", "OUTRAS_VALOR", "FK_CFOP", "TRIBUTOS_PERCENTUAL", "OUTRAS_MARINHA_MERCANTE_VALOR",
         "OUTRAS_ANTIDUMPING_VALOR", "OUTRAS_IPI_VALOR", "OUTRAS_ST_VALOR", "SISCOMEX_ALIQUOTA", "SISCOMEX_VALOR",
         "IMP_ID", "CODIGO_INTEGRACAO"});
    return l;
}

// Mode 1 leaves out the FCP columns as well, on top of the taxes that modes 2 and 1 have in
// common.
const QStringList &ForaItemSemTributacao()
{
    // The static is built on the first call from the list of ForaItemImpostos, so a name added
    // there is left out here too.
    static const QStringList l = ForaItemImpostos() + Lista({"FCP_ALIQUOTA", "FCP_BASE", "FCP_VALOR", "FCP_ST_BASE",
                                                             "FCP_ST_ALIQUOTA", "FCP_ST_VALOR", "FCP_ST_RET_BASE",
                                                             "FCP_ST_RET_ALIQUOTA", "FCP_ST_RET_VALOR"});
    return l;
}

// A return carries its own ST and IPI: the values of the sale go in by the adjustments.
const QStringList &ForaItemDevolucao()
{
    // FK_CFOP is absent from this list on purpose of the later step: the item starts with the CFOP
    // of the sale, and ItemDevolucao replaces it when the order type has one to offer.
    static const QStringList l = Lista(
        {"ID", "FK_NOTA_FISCAL", "REGST", "CODIGO_INTEGRACAO", "FCP_ST_BASE", "FCP_ST_ALIQUOTA", "FCP_ST_VALOR",
         "SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "IPI_PERCENTUAL", "IPI_VALOR", "IPI_BASE", "PICMS_BC_UF_DEST",
         "PICMS_CP_AL_UF_DEST", "PICMS_CP_VL_UF_DEST", "PICMS_ICMS_AL_UF_DEST", "PICMS_ICMS_AL_INTEST",
         "PICMS_ICMS_PAR_AL", "PICMS_ICMS_VL_DEST", "PICMS_ICMS_VL_REMT", "PICMS_ICMS_VL_DIF", "PICMS_ICMS_VL_PAR_DEST",
         "PICMS_ICMS_VL_PAR_REMT", "PICMS_BC_UF_REMT"});
    return l;
}

// One column of an in-memory table; tamanho is the text length and stays 0 for numbers and dates.
struct TColunaDef {
    const char *nome;
    TFieldType tipo;
    int tamanho;
};

// Builds an empty in-memory table and hands its ownership to the caller. The columns take the
// order of pColunas, and the filling methods rely on that order because they write by position.
std::unique_ptr<TAbsMemDataSet> Tabela(std::initializer_list<TColunaDef> pColunas)
{
    auto t = std::make_unique<TAbsMemDataSet>();
    for (const TColunaDef &c : pColunas)
        t->FieldDefs().Add(S(c.nome), c.tipo, c.tamanho, false);
    // The fields must be defined before the table is created, and the index needs the ID column,
    // so a list passed to this function has to contain one named ID.
    t->CreateDataSet();
    t->IndexAdd(S("IDX_ID"), S("ID"));
    return t;
}

}  // namespace

TOtr_CopiaNotaFiscal::TOtr_CopiaNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    // The eight columns stand in the order of the select in AddNota, which copies them by index; a
    // column moved or inserted here has to move there too.
    FDataSetNF = Tabela({{"ID", ftInteger, 0},
                         {"NRO_NOTA", ftInteger, 0},
                         {"CFOP", ftString, 20},
                         {"TIPO", ftString, 20},
                         {"CLI_FORN", ftString, 80},
                         {"SAIDA_ENTRADA", ftDate, 0},
                         {"DATA_EMISSAO", ftDate, 0},
                         {"TOTAL_NOTA", ftFloat, 0}});
    FDataSourceNF = std::make_unique<TDataSource>();
    FDataSourceNF->SetDataSet(FDataSetNF.get());
    // Ten columns in the order of the select in SetProduto. Their type matters beyond storage:
    // TrocarValores compares and parses the ftFloat ones as numbers and treats the others as text.
    FDataSetProd = Tabela({{"ID", ftInteger, 0},
                           {"PRODUTO", ftString, 80},
                           {"CFOP", ftString, 4},
                           {"PIS_CST", ftString, 2},
                           {"PIS_ALIQ", ftFloat, 0},
                           {"IPI_CST", ftString, 2},
                           {"IPI_ALIQ", ftFloat, 0},
                           {"COFINS_CST", ftString, 2},
                           {"COFINS_ALIQ", ftFloat, 0},
                           {"ICMS_ALIQ", ftFloat, 0}});
    FDataSourceProd = std::make_unique<TDataSource>();
    FDataSourceProd->SetDataSet(FDataSetProd.get());
}

TOtr_CopiaNotaFiscal::~TOtr_CopiaNotaFiscal()
{
    // The data sources hold plain pointers to the tables, so they are released first, whatever the
    // order in which the members are declared.
    FDataSourceNF.reset();
    FDataSourceProd.reset();
}

// Reads the column names of a table from the database, so the copies follow its present structure
// instead of a fixed list.
QStringList TOtr_CopiaNotaFiscal::Colunas(const QString &pTabela)
{
    // The names are trimmed and put in upper case because they are looked up in the exclusion
    // lists by exact comparison; a name with padding would slip past them and be copied.
    TStringList l;
    Transaction()->AbsDataBase()->GetFields(pTabela, l, true, Transaction());
    QStringList r;
    for (int i = 0; i < l.Count(); ++i)
        r << l[i].trimmed().toUpper();
    return r;
}

// Adds one stored invoice to the list that ExecutarCopiaMesclada later reads. It opens and closes
// a transaction of its own for the read.
void TOtr_CopiaNotaFiscal::AddNota(qint32 pNota)
{
    TAbsQuery q(Transaction());
    Transaction()->StartTransaction();
    try {
        // Left joins keep an invoice without CFOP, order type or customer in the result, so an
        // empty result means that the invoice itself does not exist.
        q.SQL().SetText(S("select N.ID, N.NRO_NOTA, C.CFOP, Tp.DESCRICAO, Cad.RAZAO_SOCIAL, N.DATA_SAIDA_ENTRADA, "
                          "N.DATA_EMISSAO, N.TOTAL_NOTA\r"
                          "from NOTA_FISCAL N\r"
                          "left join CFOP C on (C.ID = N.FK_CFOP)\r"
                          "left join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
                          "left join CADASTRO Cad on (Cad.ID = N.FK_CADASTRO)\r"
                          "where N.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(pNota);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S("Nota Inexistente!"));
        // The row is appended after the existence check, so an unknown ID leaves the list
        // untouched.
        FDataSetNF->Append();
        for (int i = 0; i < 8; ++i)
            FDataSetNF->Fields()[i]->SetAsVariant(q.Field(i).AsVariant());
        FDataSetNF->Post();
        q.Close();
        Transaction()->Commit();
    } catch (...) {
        // A failure between Append and Post leaves the table in insert state; the half-filled row
        // is dropped before the error goes on to the caller.
        if (FDataSetNF->State() == dsInsert)
            FDataSetNF->Cancel();
        Transaction()->Rollback();
        throw;
    }
}

// Loads the tax values of an invoice's items for editing before a mode 0 copy, replacing whatever
// the table held.
void TOtr_CopiaNotaFiscal::SetProduto(qint32 pNotaFiscal)
{
    FDataSetProd->EmptyDataSet();
    TAbsQuery q(Transaction());
    Transaction()->StartTransaction();
    try {
        // Executar pairs these rows with the source items by position and not by ID, so the order
        // by I.ID here has to stay the same as the order of its own item query.
        q.SQL().SetText(S("select I.ID, P.DESCRICAO, C.CFOP, I.PIS_CST, I.PIS_ALIQUOTA, I.IPI_CST, I.IPI_PERCENTUAL, "
                          "I.COFINS_CST, I.COFINS_ALIQUOTA, I.ICMS_PERCENTUAL\r"
                          "from NOTA_FISCAL_ITEM I\r"
                          "inner join PRODUTO P on (P.ID = I.FK_PRODUTO)\r"
                          "inner join CFOP C on (C.ID = I.FK_CFOP)\r"
                          "where I.FK_NOTA_FISCAL = :NOTA order by I.ID"));
        q.ParamByName(S("NOTA")).SetAsInteger(pNotaFiscal);
        for (q.Open(); !q.Eof(); q.Next()) {
            FDataSetProd->Append();
            for (int i = 0; i < 10; ++i)
                FDataSetProd->Fields()[i]->SetAsVariant(q.Field(i).AsVariant());
            FDataSetProd->Post();
        }
        q.Close();
        Transaction()->Commit();
    } catch (...) {
        if (FDataSetProd->State() == dsInsert)
            FDataSetProd->Cancel();
        Transaction()->Rollback();
        throw;
    }
    // Filling leaves the cursor on the last row; the table is handed over standing on the first.
    FDataSetProd->First();
}

// Replaces one value by another in a column of the tax table, for the rows that hold the old
// value. It changes memory alone; the database sees the result when Executar runs in mode 0.
void TOtr_CopiaNotaFiscal::TrocarValores(const QString &pCampo, const QString &pValorAnterior,
                                         const QString &pValorNovo)
{
    try {
        TField *f = FDataSetProd->FieldByName(pCampo);
        const bool lNumero = f->DataType() == ftFloat;
        bool ok = true;
        // A decimal comma is accepted: "12,5" is read as 12.5. A thousands separator is not, since
        // "1.234,56" becomes "1.234.56" and fails to parse, and an empty text fails as well.
        const double lAnterior = lNumero ? QString(pValorAnterior).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : 0;
        if (!ok)
            throw TExceptionValidacao(S("Valor Inválido!"));
        // Both values are parsed before the loop, so a bad new value is refused with no row
        // changed.
        const double lNovo = lNumero ? QString(pValorNovo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) : 0;
        if (!ok)
            throw TExceptionValidacao(S("Valor Inválido!"));
        for (FDataSetProd->First(); !FDataSetProd->Eof(); FDataSetProd->Next()) {
            // Rates are compared with a tolerance, since 7.6 from the database and 7.6 from typed
            // text need not be the same double. A null rate matches no number, not even 0; text
            // has to match exactly, including case and spaces.
            const bool lIgual = lNumero ? !f->IsNull() && qAbs(f->AsFloat() - lAnterior) < 1e-9
                                        : f->AsString() == pValorAnterior;
            if (!lIgual)
                continue;
            FDataSetProd->Edit();
            if (lNumero)
                f->SetAsFloat(lNovo);
            else
                f->SetAsString(pValorNovo);
            FDataSetProd->Post();
        }
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (...) {
        // An error while writing a row, such as an unknown field or a refused value, is reported
        // as an invalid value after the open edit is cancelled. Rows posted earlier in the loop
        // keep the new value.
        if (FDataSetProd->State() == dsEdit)
            FDataSetProd->Cancel();
        throw TExceptionValidacao(S("Valor Inválido!"));
    }
}

// Chooses the CFOP for an invoice header from its order type. The invoice must already be in the
// table with its order type, customer and company, because they are read back from there; 0 means
// that the order type has no CFOP for the case.
qint32 TOtr_CopiaNotaFiscal::HeaderCfop(qint32 pNota)
{
    // Inside the state, to another state's company, or to a person in another state.
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("select Tp.FK_CFOP_ESTADUAL, Tp.FK_CFOP_INTERESTADUAL, Tp.FK_CFOP_INTERESTADUAL_NC,\r"
                      " (select first 1 E.UF from CADASTRO_ENDERECO E where E.FK_CADASTRO = N.FK_CADASTRO and "
                      "E.TIPO_ENDERECO = 0),\r"
                      " (select first 1 E.UF from CADASTRO_ENDERECO E where E.FK_CADASTRO = N.FK_EMPRESA),\r"
                      " Cad.FISICA_JURIDICA\r"
                      "from NOTA_FISCAL N\r"
                      "left join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
                      "left join CADASTRO Cad on (Cad.ID = N.FK_CADASTRO)\r"
                      "where N.ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(pNota);
    q.Open();
    const QString lUf = q.Field(3).AsString().trimmed();
    const QString lUfEmpresa = q.Field(4).AsString().trimmed();
    // The result is the index of one of the first three columns of the select. With the customer
    // in SP and the company in RJ, FISICA_JURIDICA "F" gives 2 and another value gives 1; with
    // both in RJ it is 0 for either kind.
    const int c = lUf == lUfEmpresa ? 0 : q.Field(5).AsString() != QLatin1String("F") ? 1 : 2;
    const qint32 r = q.Field(c).IsNull() ? 0 : q.Field(c).AsInteger();
    q.Close();
    return r;
}

// Inserts the header of the new invoice and returns its ID. pOrigem 0 means no source, and a
// negative pTipo is the merge; the caller must have a transaction open and the method neither
// commits nor rolls back.
qint32 TOtr_CopiaNotaFiscal::NovaNota(qint32 pOrigem, int pTipo)
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    TAbsTransaction *t = Transaction();
    // The ID is drawn before the insert because the statements that follow, and the items, refer
    // to the new invoice by it.
    const qint32 lId = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ID"), t);
    qint32 lCadastro = ClienteID;
    qint32 lEmpresa = EmpresaID;
    if (pTipo == 4) {
        // A return goes back to the customer of the sale, from the company that sold.
        const auto F = [&](const char *c) {
            // An empty customer or company on the sale becomes 0, and the return then does not
            // fall back on ClienteID or EmpresaID.
            const Variant v = b->GetLookup(Variant(pOrigem), S("ID"), S("NOTA_FISCAL"), S(c), {}, t, false);
            return Vazio(v) ? 0 : v.AsInteger();
        };
        lCadastro = F("FK_CADASTRO");
        lEmpresa = F("FK_EMPRESA");
    }
    // lDestino and lOrigem run in parallel: the expression at one position fills the column at the
    // same position, so entries have to be added to both.
    QStringList lDestino = {S("ID"), S("FK_TIPO_PEDIDO"), S("FK_CADASTRO"), S("FK_EMPRESA"), S("DATA_EMISSAO"),
                            S("DATA_SAIDA_ENTRADA"), S("DATA_HORA_EMISSAO"), S("DATA_HORA_SAIDA_ENTRADA"), S("STATUS"),
                            S("CALCULO_TIPO")};
    QStringList lOrigem = {S(":ID"), S(":TIPO"), S(":CADASTRO"), S(":EMPRESA"), S("current_date"), S("current_date"),
                           S("current_timestamp"), S("current_timestamp"), S("0"), S(":CALCULO")};
    // The remaining columns come from the source row N. The check against lDestino keeps a column
    // from being named twice, which the insert would refuse.
    if (pOrigem != 0)
        for (const QString &c : Colunas(S("NOTA_FISCAL")))
            if (!ForaCabecalho().contains(c) && !lDestino.contains(c)) {
                lDestino << c;
                lOrigem << S("N.") + c;
            }
    TAbsQuery q(t);
    // RDB$DATABASE has exactly one row, so the left join yields one row to insert even when
    // :ORIGEM is 0 and matches no invoice.
    q.SQL().SetText(S("insert into NOTA_FISCAL (%1)\rselect %2 from RDB$DATABASE\rleft join NOTA_FISCAL N on (N.ID = :ORIGEM)")
                        .arg(lDestino.join(S(", ")), lOrigem.join(S(", "))));
    q.ParamByName(S("ID")).SetAsInteger(lId);
    q.ParamByName(S("TIPO")).SetAsInteger(Tipo);
    q.ParamByName(S("CADASTRO")).SetAsInteger(lCadastro);
    q.ParamByName(S("EMPRESA")).SetAsInteger(lEmpresa);
    // CALCULO_TIPO starts at 1 for modes 0 and 1, and at 0 for modes 2 and 4 and the merge.
    // Executar raises it to 2 later for a mode 1 copy that has items.
    q.ParamByName(S("CALCULO")).SetAsInteger(pTipo == 2 || pTipo == 4 || pTipo < 0 ? 0 : 1);
    q.ParamByName(S("ORIGEM")).SetAsInteger(pOrigem);
    q.ExecSQL();
    // The defaults of a new invoice: an NF-e of series "1" unless the source says otherwise.
    b->ExecuteSQL(t,
                  S("update NOTA_FISCAL set MODELO_DOC_FISCAL = iif(coalesce(MODELO_DOC_FISCAL, 0) = 0, 24, "
                    "MODELO_DOC_FISCAL), SERIE = coalesce(nullif(trim(SERIE), ''), '1') where ID = ?"),
                  {Variant(lId)});
    if (pTipo == 1)
        b->ExecuteSQL(t, S("update NOTA_FISCAL set TOTAL_OUTRAS_MARINHA_MERCANTE = 0 where ID = ?"), {Variant(lId)});
    // The CFOP needs a second step because HeaderCfop reads the row just inserted. A result of 0
    // is stored as null, and items without a CFOP that take the header's then stay null too.
    const qint32 lCfop = HeaderCfop(lId);
    b->ExecuteSQL(t, S("update NOTA_FISCAL set FK_CFOP = ? where ID = ?"),
                  {lCfop == 0 ? Variant::Null() : Variant(lCfop), Variant(lId)});
    return lId;
}

// Writes the IPI, PIS and COFINS rates and CSTs of each product's fiscal data over the items of an
// invoice. It leaves bases and values alone, so both callers run the recalculation afterwards.
void TOtr_CopiaNotaFiscal::ImpostosDoProduto(qint32 pNota, qint32 pEmpresa)
{
    TAbsTransaction *t = Transaction();
    TAbsQuery p(t);
    // Distinct products are enough because the update below reaches every item of the invoice with
    // that product: three lines of one product cost one lookup and one update. Items without a
    // product are passed over.
    p.SQL().SetText(S("select distinct FK_PRODUTO from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :NOTA and FK_PRODUTO is not null"));
    p.ParamByName(S("NOTA")).SetAsInteger(pNota);
    QList<qint32> lProdutos;
    for (p.Open(); !p.Eof(); p.Next())
        lProdutos << p.Field(0).AsInteger();
    p.Close();
    TAbsQuery u(t);
    u.SQL().SetText(S("update NOTA_FISCAL_ITEM set IPI_PERCENTUAL = :IPI, IPI_CST = :IPI_CST, PIS_ALIQUOTA = :PIS, "
                      "PIS_CST = :PIS_CST, COFINS_ALIQUOTA = :COFINS, COFINS_CST = :COFINS_CST\r"
                      "where FK_NOTA_FISCAL = :NOTA and FK_PRODUTO = :PRODUTO"));
    for (const qint32 lProduto : lProdutos) {
        // The fiscal data depend on the company as well as the product, so pEmpresa has to be the
        // company of the invoice.
        const TProdutoFiscalDetalhe d = T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, pEmpresa);
        u.ParamByName(S("IPI")).SetAsFloat(d.IPIPercentual);
        u.ParamByName(S("IPI_CST")).SetAsString(d.IPICST);
        u.ParamByName(S("PIS")).SetAsFloat(d.PISPercentual);
        u.ParamByName(S("PIS_CST")).SetAsString(d.PISCST);
        u.ParamByName(S("COFINS")).SetAsFloat(d.ConfisPercentual);
        u.ParamByName(S("COFINS_CST")).SetAsString(d.ConfisCST);
        u.ParamByName(S("NOTA")).SetAsInteger(pNota);
        u.ParamByName(S("PRODUTO")).SetAsInteger(lProduto);
        u.ExecSQL();
    }
}

// Creates an order with the header and items of a finished invoice, links the invoice to it and
// returns its ID. It reads the rows as they stand in the open transaction, so the items and their
// CFOP and tax steps have to come first.
qint32 TOtr_CopiaNotaFiscal::CriarPedido(qint32 pNota)
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    TAbsTransaction *t = Transaction();
    const qint32 lPedido = b->GetAutoIncrement(S("GEN_PEDIDO_ID"), t);
    const Variant lTipo = b->GetLookup(Variant(pNota), S("N.ID"), S("NOTA_FISCAL N inner join TIPO_PEDIDO Tp on "
                                                                    "(Tp.ID = N.FK_TIPO_PEDIDO)"),
                                       S("Tp.TIPO"), QString(), t, false);
    // Order types with TIPO 0 draw their number from a sequence of their own; for other types, or
    // when the invoice has no order type, the order's ID serves as its number.
    const QString lNro = !Vazio(lTipo) && lTipo.AsInteger() == 0
                             ? QString::number(b->GetAutoIncrement(S("GEN_PEDIDO_NRO"), t))
                             : QString::number(lPedido);
    // Written settled first and invoiced after its items, so the stock moves once, by the items.
    b->ExecuteSQL(t,
                  S("insert into PEDIDO (ID, NRO_PEDIDO, FK_CADASTRO, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                    "DATA_PREVISAO, DATA_SAIDA_ENTRADA, FK_VENDEDOR, FK_TRANSPORTADORA, QUANTIDADE_VOLUME, ESPECIE)\r"
                    "select ?, ?, FK_CADASTRO, FK_EMPRESA, FK_TIPO_PEDIDO, 4, DATA_EMISSAO, DATA_EMISSAO, "
                    "DATA_SAIDA_ENTRADA, FK_VENDEDOR, FK_TRANSPORTADORA, QUANTIDADE, ESPECIE from NOTA_FISCAL where ID = ?"),
                  {Variant(lPedido), Variant(lNro), Variant(pNota)});
    // Missing amounts become 0. The bar code and the item description go the other way, with 0
    // turned into null by nullif, so that an item without them refers to nothing.
    b->ExecuteSQL(t,
                  S("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, QUANTIDADE, VALOR_UNITARIO, IVA_PERCENTUAL, "
                    "SUBS_TRIB_BASE, SUBS_TRIB_VALOR, FK_PRODUTO, FK_CODIGO_BARRA, FK_ITEM_DESCRICAO, VALOR_DESCONTO, "
                    "VALOR_ACRESCIMO, PERCENTUAL_IPI)\r"
                    "select next value for GEN_PEDIDO_ITEM_ID, ?, SEQUENCIA, coalesce(QUANTIDADE, 0), "
                    "coalesce(VALOR_UNITARIO, 0), coalesce(IVA_PERCENTUAL, 0), coalesce(SUBS_TRIB_BASE, 0), "
                    "coalesce(SUBS_TRIB_VALOR, 0), coalesce(FK_PRODUTO, 0), nullif(coalesce(FK_CODIGO_BARRA, 0), 0), "
                    "nullif(coalesce(FK_ITEM_DESCRICAO, 0), 0), coalesce(DESCONTO_VALOR, 0), coalesce(ACRESCIMO_VALOR, 0), "
                    "coalesce(IPI_PERCENTUAL, 0)\r"
                    "from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = ? order by SEQUENCIA, ID"),
                  {Variant(lPedido), Variant(pNota)});
    // The link is stored on the invoice side; FK_PEDIDO was left out of the copy, so until this
    // point the new invoice does not point to the order of its source.
    b->ExecuteSQL(t, S("update NOTA_FISCAL set FK_PEDIDO = ? where ID = ?"), {Variant(lPedido), Variant(pNota)});
    return lPedido;
}

// Copies the invoice NotaID. Mode 0 keeps its taxes, apart from what the tax table overrides; mode
// 1 zeroes them; mode 2 takes them from the products and recalculates; mode 4 makes a return of
// the sale. Everything happens in one transaction, so a failure at any step leaves no partial
// invoice.
void TOtr_CopiaNotaFiscal::Executar(int pTipo)
{
    if (NotaID == 0)
        throw TExceptionValidacao(S("Nota Inexistente!"));
    // Mode 3 lies within the range but is refused like the values outside it, before a transaction
    // is opened.
    if (pTipo < 0 || pTipo > 4 || pTipo == 3)
        throw TExceptionRecursoNaoDisponivel(S("Modo de cópia não disponível!"));
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    try {
        const qint32 lId = NovaNota(NotaID, pTipo);
        // The items one by one in item order, the header totalled once at the end.
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant(lId));
        // The mode decides which item columns are not taken from the source; what is left out here
        // has to be supplied by the steps below or stays as the insert leaves it.
        const QStringList &lFora = pTipo == 0   ? ForaItemTotal()
                                   : pTipo == 1 ? ForaItemSemTributacao()
                                   : pTipo == 4 ? ForaItemDevolucao()
                                                : ForaItemImpostos();
        QStringList lCols;
        for (const QString &c : Colunas(S("NOTA_FISCAL_ITEM")))
            if (!lFora.contains(c))
                lCols << c;
        TAbsQuery lFontes(t);
        lFontes.SQL().SetText(S("select ID, FK_PRODUTO from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :N order by ID"));
        lFontes.ParamByName(S("N")).SetAsInteger(NotaID);
        // The items are read into a list and the query is closed before rows are inserted into the
        // same table. A missing product is kept as 0, so the item is still copied.
        QList<QPair<qint32, qint32>> lItens;
        for (lFontes.Open(); !lFontes.Eof(); lFontes.Next())
            lItens << qMakePair(lFontes.Field(0).AsInteger(), lFontes.Field(1).IsNull() ? 0 : lFontes.Field(1).AsInteger());
        lFontes.Close();
        TAbsQuery lIns(t);
        // The marker %1 stands twice in the text and arg() fills both, so the insert and the
        // select name the same columns in the same order.
        lIns.SQL().SetText(S("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, %1)\rselect :ID, :NOTA, %1 from "
                             "NOTA_FISCAL_ITEM where ID = :ORIGEM")
                               .arg(lCols.join(S(", "))));
        if (pTipo == 0)
            FDataSetProd->First();
        // The company is read from the new header and not from EmpresaID, because in a return it
        // comes from the sale.
        const qint32 lEmpresa = Vazio(b->GetLookup(Variant(lId), S("ID"), S("NOTA_FISCAL"), S("FK_EMPRESA"), {}, t, false))
                                    ? 0
                                    : b->GetLookup(Variant(lId), S("ID"), S("NOTA_FISCAL"), S("FK_EMPRESA"), {}, t, false)
                                          .AsInteger();
        // What the items of a return have in common is worked out once, before the loop. It needs
        // the new header, which already carries the order type, customer and company.
        const TDevolucao lDev = pTipo == 4 ? Devolucao(lId) : TDevolucao{};
        for (const auto &[lOrigem, lProduto] : lItens) {
            const qint32 lItem = b->GetAutoIncrement(S("GEN_NOTA_FISCAL_ITEM"), t);
            lIns.ParamByName(S("ID")).SetAsInteger(lItem);
            lIns.ParamByName(S("NOTA")).SetAsInteger(lId);
            lIns.ParamByName(S("ORIGEM")).SetAsInteger(lOrigem);
            lIns.ExecSQL();
            // The tax table advances one row per item copied. Items past its last row, or all of
            // them when it is empty, keep the copied taxes and get their CFOP from the header
            // after the loop.
            if (pTipo == 0 && !FDataSetProd->Eof()) {
                // The table holds the CFOP as its code while the item stores an ID, hence the
                // lookup; spaces around a typed code are ignored.
                const QString lCodigo = FDataSetProd->FieldByName(S("CFOP"))->AsString().trimmed();
                const Variant lCfop = b->GetLookup(Variant(lCodigo), S("CFOP"), S("CFOP"), S("ID"), {}, t, false);
                // A code typed into the tax table that the CFOP table lacks would leave the item without one.
                if (Vazio(lCfop))
                    throw TExceptionValidacao(S("CFOP inexistente: ") + lCodigo);
                const auto F = [this](const char *c) { return FDataSetProd->FieldByName(S(c))->AsVariant(); };
                // The edited values go over those copied from the source. A null in the tax table
                // is written as null, not skipped.
                b->ExecuteSQL(t,
                              S("update NOTA_FISCAL_ITEM set FK_CFOP = ?, IPI_CST = ?, IPI_PERCENTUAL = ?, PIS_CST = ?, "
                                "PIS_ALIQUOTA = ?, COFINS_CST = ?, COFINS_ALIQUOTA = ?, ICMS_PERCENTUAL = ? where ID = ?"),
                              {lCfop, F("IPI_CST"), F("IPI_ALIQ"), F("PIS_CST"), F("PIS_ALIQ"), F("COFINS_CST"),
                               F("COFINS_ALIQ"), F("ICMS_ALIQ"), Variant(lItem)});
                FDataSetProd->Next();
            } else if (pTipo == 1) {
                const TProdutoFiscalDetalhe d = T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, lEmpresa);
                // The code is the origin digit of the product followed by "41": origin 1 gives
                // "141". If SITUACAO_TRIB has no such code, the subselect yields null.
                const QString lSituacao = QString::number(int(d.OrigemMercadoria)) + S("41");
                // These columns were left out of the insert, so the zeros are written explicitly.
                b->ExecuteSQL(t,
                              S("update NOTA_FISCAL_ITEM set FK_SITUACAO_TRIB = (select first 1 ID from SITUACAO_TRIB "
                                "where CODIGO = ?), ICMS_BASE = 0, ICMS_PERCENTUAL = 0, ICMS_VALOR = 0, ICMS_REDUCAO = 0, "
                                "IPI_BASE = 0, IPI_PERCENTUAL = 0, IPI_VALOR = 0, PIS_BASE = 0, PIS_ALIQUOTA = 0, "
                                "PIS_VALOR = 0, COFINS_BASE = 0, COFINS_ALIQUOTA = 0, COFINS_VALOR = 0, "
                                "OUTRAS_MARINHA_MERCANTE_VALOR = 0 where ID = ?"),
                              {Variant(lSituacao), Variant(lItem)});
            } else if (pTipo == 4) {
                ItemDevolucao(lDev, lOrigem, lItem);
            }
        }
        // An item the copy leaves without CFOP takes the header's, as a new item does.
        b->ExecuteSQL(t,
                      S("update NOTA_FISCAL_ITEM set FK_CFOP = (select FK_CFOP from NOTA_FISCAL where ID = ?) "
                        "where FK_NOTA_FISCAL = ? and FK_CFOP is null"),
                      {Variant(lId), Variant(lId)});
        // Raises the 1 set by NovaNota; a copy without items keeps it.
        if (pTipo == 1 && !lItens.isEmpty())
            b->ExecuteSQL(t, S("update NOTA_FISCAL set CALCULO_TIPO = 2 where ID = ?"), {Variant(lId)});
        if (pTipo == 2)
            ImpostosDoProduto(lId, lEmpresa);
        // The import data of the source, its kind kept within 1 to 3.
        QStringList lImp;
        // Mode 0 carries the import taxes over with the rest; the other modes drop
        // IMPORTACAO_IMPOSTO, SISCOMEX, PIS_PASEP and COFINS, in keeping with taxes they do not
        // take from the source.
        const QStringList lForaImp = pTipo == 0 ? Lista({"ID", "FK_NOTA_FISCAL", "REGST"})
                                                : Lista({"ID", "FK_NOTA_FISCAL", "REGST", "IMPORTACAO_IMPOSTO", "SISCOMEX",
                                                         "PIS_PASEP", "COFINS"});
        for (const QString &c : Colunas(S("NOTA_FISCAL_OUTRO_IMPOSTO")))
            if (!lForaImp.contains(c))
                lImp << c;
        // A source without import data selects no row, so nothing is inserted. If it has several
        // rows, each gets its own ID.
        b->ExecuteSQL(t,
                      S("insert into NOTA_FISCAL_OUTRO_IMPOSTO (ID, FK_NOTA_FISCAL, %1)\rselect next value for "
                        "GEN_NOTA_FISCAL_OUTRO_IMPOSTO, ?, %1 from NOTA_FISCAL_OUTRO_IMPOSTO where FK_NOTA_FISCAL = ?")
                          .arg(lImp.join(S(", "))),
                      {Variant(lId), Variant(NotaID)});
        // The column may not exist in the table, so it is looked for among those copied. A null, 0
        // or 4 becomes 1, while 2 stays 2.
        if (lImp.contains(S("TIPO_IMPORTACAO")))
            b->ExecuteSQL(t,
                          S("update NOTA_FISCAL_OUTRO_IMPOSTO set TIPO_IMPORTACAO = 1 where FK_NOTA_FISCAL = ? and "
                            "(TIPO_IMPORTACAO is null or TIPO_IMPORTACAO not between 1 and 3)"),
                          {Variant(lId)});
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant::Null());
        // Setting the ID to itself changes no data but makes the database run the update triggers
        // of the row. It has to come after the calculation mark is lifted, and before the order
        // and the closing steps read the invoice.
        b->ExecuteSQL(t, S("update NOTA_FISCAL set ID = ID where ID = ?"), {Variant(lId)});
        if (GerarPedido)
            CriarPedido(lId);
        if (pTipo == 4)
            FecharDevolucao(lId);
        // Mode 2 is the copy whose bases and values were left out, so it ends with the
        // recalculation from the rates written by ImpostosDoProduto.
        if (pTipo == 2) {
            std::unique_ptr<TOtr_NotaFiscalRecalculo> r(TBase::Create<TOtr_NotaFiscalRecalculo>(this));
            r->NotaFiscalId = lId;
            r->ExecuteStoredProcedure();
        }
        t->Commit();
        // Set after the commit, so the caller does not receive the ID of an invoice that was
        // rolled back.
        IDGerado = lId;
    } catch (...) {
        t->Rollback();
        throw;
    }
}

// Collects what the items of a return share: the company's state, the CFOP and the access key of
// the sale. pNota is the new return, while the key is looked up for NotaID, the sale.
TOtr_CopiaNotaFiscal::TDevolucao TOtr_CopiaNotaFiscal::Devolucao(qint32 pNota)
{
    TAbsTransaction *t = Transaction();
    TAbsQuery q(t);
    q.SQL().SetText(S("select Tp.FK_CFOP_ESTADUAL_SUB_TRIB, Tp.FK_CFOP_INTERESTADUAL_SUB_TRIB,\r"
                      " (select first 1 E.UF from CADASTRO_ENDERECO E where E.FK_CADASTRO = N.FK_CADASTRO and "
                      "E.TIPO_ENDERECO = 0),\r"
                      " (select first 1 E.UF from CADASTRO_ENDERECO E where E.FK_CADASTRO = N.FK_EMPRESA)\r"
                      "from NOTA_FISCAL N\r"
                      "left join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
                      "where N.ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(pNota);
    q.Open();
    TDevolucao d;
    const QString lUf = q.Field(2).AsString().trimmed();
    d.UfEmpresa = q.Field(3).AsString().trimmed();
    // A return takes the substitution CFOPs of its order type and looks at the two states alone,
    // without the distinction by kind of customer that HeaderCfop makes. The value may be null,
    // which ItemDevolucao handles.
    d.Cfop = q.Field(lUf == d.UfEmpresa ? 0 : 1).AsVariant();
    q.Close();
    // When several documents qualify, the one with the lowest ID counts. Without one the key stays
    // empty, and the items then carry no reference to the sale.
    q.SQL().SetText(S("select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :N and XML_TIPO in (0, 14) "
                      "order by ID"));
    q.ParamByName(S("N")).SetAsInteger(NotaID);
    q.Open();
    if (!q.Eof())
        d.Chave = q.Field(0).AsString().trimmed();
    q.Close();
    return d;
}

// Completes one item of a return from the item of the sale it was copied from. The values left out
// by ForaItemDevolucao are placed by a single update whose text depends on the company's state and
// on whether there is a key.
void TOtr_CopiaNotaFiscal::ItemDevolucao(const TDevolucao &pDev, qint32 pOrigem, qint32 pItem)
{
    // Yields one more assignment that takes a column from the sale's item unchanged. It starts
    // with a comma because it is appended to the assignments before it; %1 is filled in both
    // places.
    const auto Origem = [](const char *c) {
        return S(",\r %1 = (select S.%1 from NOTA_FISCAL_ITEM S where S.ID = :ORIGEM)").arg(S(c));
    };
    // The IPI of the sale goes into IPI_VALOR_DEVOL, while the item's own IPI columns were left
    // out of the copy. A null :CFOP keeps the CFOP the item already has.
    QString lSQL = S("update NOTA_FISCAL_ITEM I set FK_CFOP = coalesce(:CFOP, I.FK_CFOP),\r"
                     " IPI_VALOR_DEVOL = (select S.IPI_VALOR from NOTA_FISCAL_ITEM S where S.ID = :ORIGEM)");
    // The ST of the sale stays itself only for a company in RJ; elsewhere it returns as other ST.
    if (pDev.UfEmpresa == QLatin1String("RJ"))
        for (const char *c : {"FCP_ST_BASE", "FCP_ST_ALIQUOTA", "FCP_ST_VALOR", "SUBS_TRIB_BASE", "SUBS_TRIB_VALOR"})
            lSQL += Origem(c);
    else
        lSQL += S(",\r OUTRAS_ST_VALOR = (select coalesce(S.SUBS_TRIB_VALOR, 0) + coalesce(S.FCP_ST_VALOR, 0) "
                  "from NOTA_FISCAL_ITEM S where S.ID = :ORIGEM)");
    // Key and item number are written together or not at all. The parameter :CHAVE exists in the
    // text just in this case, which is why it is set below under the same condition.
    if (!pDev.Chave.isEmpty())
        lSQL += S(",\r REF_CHAVEACESSO = cast(:CHAVE as varchar(44)), REF_NITEM = (select S.SEQUENCIA from "
                  "NOTA_FISCAL_ITEM S where S.ID = :ORIGEM)");
    TAbsQuery q(Transaction());
    q.SQL().SetText(lSQL + S("\rwhere I.ID = :ITEM"));
    // The parameter is cleared to null rather than set to 0, since coalesce would take 0 as a real
    // CFOP.
    if (Vazio(pDev.Cfop))
        q.ParamByName(S("CFOP")).Clear();
    else
        q.ParamByName(S("CFOP")).SetAsInteger(pDev.Cfop.AsInteger());
    // :ORIGEM occurs several times in the text, and one assignment by name serves them.
    q.ParamByName(S("ORIGEM")).SetAsInteger(pOrigem);
    if (!pDev.Chave.isEmpty())
        q.ParamByName(S("CHAVE")).SetAsString(pDev.Chave);
    q.ParamByName(S("ITEM")).SetAsInteger(pItem);
    q.ExecSQL();
}

// Gives a return its series, its link to the sale and its observation text. Executar calls it
// after the items are in place and before the commit.
void TOtr_CopiaNotaFiscal::FecharDevolucao(qint32 pNota)
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    TAbsQuery q(t);
    // The series the company prints its NF-e with; a company without one keeps the default.
    b->ExecuteSQL(t,
                  S("update NOTA_FISCAL N set SERIE = coalesce((select first 1 nullif(trim(P.NOTA_FISCAL_SERIE), '') from "
                    "PARAMETROS_IMPRESSO P where P.FK_EMPRESA = N.FK_EMPRESA), N.SERIE) where N.ID = ?"),
                  {Variant(pNota)});
    // The totals come from the sale (NotaID), not from the return, whose IPI and ST were moved to
    // other columns.
    q.SQL().SetText(S("select TOTAL_IPI_VALOR, TOTAL_IPI_BASE, TOTAL_SUBS_TRIB_BASE, TOTAL_SUBS_TRIB_VALOR, "
                      "TOTAL_FCP_ST_BASE, TOTAL_FCP_ST_VALOR, TOTAL_PICMS_ICMS_PAR_DEST, TOTAL_PICMS_ICMS_PAR_REMT, "
                      "TOTAL_PICMS_CP from NOTA_FISCAL where ID = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(NotaID);
    q.Open();
    // Reads the current row of q and counts null as 0, so it may be used only until q is closed
    // and given its next statement.
    const auto V = [&q](int i) { return q.Field(i).IsNull() ? 0.0 : q.Field(i).AsFloat(); };
    const auto Valor = [](double v) { return FormatFloat(S(",0.00"), v); };
    QString lObs;
    // The value is rounded before the test, so a residue such as 0.004 adds no text. Here the IPI
    // value decides, while for ST and FCP ST below it is the base.
    if (TPZ_Numeric::Arredondar(V(0), 2) > 0)
        lObs += Format(S(" Vl da Base de cálculo do IPI: %f"), {TPZ_Numeric::Arredondar(V(1), 2, false)}) +
                Format(S(" Vl total do IPI devolvido: %f"), {TPZ_Numeric::Arredondar(V(0), 2, false)});
    if (TPZ_Numeric::Arredondar(V(2), 2) > 0)
        lObs += Format(S(" Vl da Base de cálculo de ICMS/ST: %f"), {V(2)}) +
                Format(S(" Vl total do ST devolvido: %f"), {V(3)});
    if (TPZ_Numeric::Arredondar(V(4), 2) > 0)
        lObs += Format(S(" Vl da Base de cálculo de FCP/ST: %f"), {V(4)}) +
                Format(S(" Vl total do FCP ST devolvido: %f"), {V(5)});
    // One amount above zero is enough for the sentence, and the other is then shown as 0.00 if it
    // is missing.
    if (V(6) > 0 || V(7) > 0)
        lObs += S(" Lei compl. 190/2022, Icms UF Dest. R$ %1 ,Icms UF Remet. R$ %2 ").arg(Valor(V(6)), Valor(V(7)));
    if (V(8) > 0)
        lObs += S("  FCP da UF da destino R$ %1 .").arg(Valor(V(8)));
    q.Close();
    // The link to the sale returned; a link refused leaves the return without it.
    try {
        // The return is the ORIGEM and the sale the DESTINO, in the direction in which the query
        // below reads the rows back. The exception stops here, so a refused insert does not by
        // itself undo the return.
        b->ExecuteSQL(t,
                      S("insert into NOTA_FISCAL_LOTE (ID, FK_NOTA_FISCAL_ORIGEM, FK_NOTA_FISCAL_DESTINO) values "
                        "(next value for GEN_NOTA_FISCAL_LOTE, ?, ?)"),
                      {Variant(pNota), Variant(NotaID)});
    } catch (const std::exception &) {
    }
    // The documents referred to, in front of the observation; a complement refers by its own rows.
    QString lRef;
    // The query covers every link of the return and not just the one inserted above, and the left
    // join keeps a row even when the invoice it points to is missing.
    q.SQL().SetText(S("select L.ID, D.MODELO_DOC_FISCAL,\r"
                      " (select first 1 X.CHAVE_ACESSO from NOTA_FISCAL_NFE X where X.FK_NOTA_FISCAL = D.ID and "
                      "X.XML_TIPO in (0, 3, 12, 14) order by X.ID),\r"
                      " (select Tp.TIPO from NOTA_FISCAL N join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO) where N.ID = "
                      "L.FK_NOTA_FISCAL_ORIGEM)\r"
                      "from NOTA_FISCAL_LOTE L\r"
                      "left join NOTA_FISCAL D on (D.ID = L.FK_NOTA_FISCAL_DESTINO)\r"
                      "where L.FK_NOTA_FISCAL_ORIGEM = :N order by L.ID"));
    q.ParamByName(S("N")).SetAsInteger(pNota);
    for (q.Open(); !q.Eof(); q.Next()) {
        // The type belongs to the return itself and is the same on each row, so type 6 leaves at
        // the first row with lRef still empty.
        if (!q.Field(3).IsNull() && q.Field(3).AsInteger() == 6)
            break;
        // A missing model becomes -1, which matches none of the cases below; models other than 24,
        // 33 and 32 add no text either.
        const int lModelo = q.Field(1).IsNull() ? -1 : q.Field(1).AsInteger();
        const QString lChave = q.Field(2).IsNull() ? QString() : q.Field(2).AsString().trimmed();
        if (lModelo == 24)
            lRef += S(" NF-e ref: ") + lChave;
        else if (lModelo == 33)
            lRef += S(" NFC-e ref: ") + lChave;
        else if (lModelo == 32)
            lRef += S(" SAT ref: ") + lChave;
    }
    q.Close();
    const Variant lAtual = b->GetLookup(Variant(pNota), S("ID"), S("NOTA_FISCAL"), S("OBSERVACAO_1"), {}, t, false);
    // The existing observation was copied from the sale with the header, and the tax text follows
    // it. With references, the order is references, observation, taxes: " NF-e ref: 123", "Obs"
    // and " Vl total" give "NF-e ref: 123 Obs Vl total".
    QString lTexto = Texto(lAtual) + lObs;
    if (!lRef.trimmed().isEmpty())
        lTexto = (lRef + S(" ") + lTexto).trimmed();
    b->ExecuteSQL(t, S("update NOTA_FISCAL set OBSERVACAO_1 = ? where ID = ?"), {Variant(lTexto), Variant(pNota)});
}

// Merges the invoices listed by AddNota into one new invoice for ClienteID, EmpresaID and the
// order type Tipo. Prices come from the items or from a price table, and taxes from the products.
void TOtr_CopiaNotaFiscal::ExecutarCopiaMesclada()
{
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    try {
        // Without a source the header gets just the fixed columns and defaults, so nothing from
        // the headers of the merged invoices is carried over.
        const qint32 lId = NovaNota(0, -1);
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant(lId));
        QStringList lCols;
        // SEQUENCIA is left out as well, because the items are numbered afresh; copied numbers
        // would repeat from one invoice to the next.
        for (const QString &c : Colunas(S("NOTA_FISCAL_ITEM")))
            if (!ForaItemImpostos().contains(c) && c != QLatin1String("SEQUENCIA"))
                lCols << c;
        // The list is indexed on ID: lower invoices first, whatever the order of adding.
        QList<qint32> lNotas;
        for (FDataSetNF->First(); !FDataSetNF->Eof(); FDataSetNF->Next())
            lNotas << FDataSetNF->FieldByName(S("ID"))->AsInteger();
        std::sort(lNotas.begin(), lNotas.end());
        TAbsQuery lIns(t);
        lIns.SQL().SetText(S("insert into NOTA_FISCAL_ITEM (ID, FK_NOTA_FISCAL, SEQUENCIA, %1)\r"
                             "select next value for GEN_NOTA_FISCAL_ITEM, :NOTA, :SEQ, %1 from NOTA_FISCAL_ITEM where ID = :ORIGEM")
                               .arg(lCols.join(S(", "))));
        TAbsQuery lFontes(t);
        lFontes.SQL().SetText(S("select ID from NOTA_FISCAL_ITEM where FK_NOTA_FISCAL = :N order by SEQUENCIA, ID"));
        // The counter runs on across the invoices: with two items in invoice 10 and three in
        // invoice 12, they become 1 and 2, then 3 to 5.
        int lSequencia = 0;
        for (const qint32 n : lNotas) {
            // The IDs are gathered and the query closed before the inserts, so that it can be
            // opened again for the next invoice.
            QList<qint32> lItens;
            lFontes.ParamByName(S("N")).SetAsInteger(n);
            for (lFontes.Open(); !lFontes.Eof(); lFontes.Next())
                lItens << lFontes.Field(0).AsInteger();
            lFontes.Close();
            for (const qint32 i : lItens) {
                lIns.ParamByName(S("NOTA")).SetAsInteger(lId);
                lIns.ParamByName(S("SEQ")).SetAsInteger(++lSequencia);
                lIns.ParamByName(S("ORIGEM")).SetAsInteger(i);
                lIns.ExecSQL();
            }
        }
        // A product missing from the price table is refused like a price of 0.
        if (PrecoProduto == CpNt_TabelaPreco)
            b->ExecuteSQL(t,
                          S("update NOTA_FISCAL_ITEM I set VALOR_UNITARIO = (select first 1 PP.VALOR from PRODUTO_PRECO PP "
                            "where PP.FK_TABELA_PRECO = ? and PP.FK_PRODUTO = I.FK_PRODUTO) where I.FK_NOTA_FISCAL = ?"),
                          {Variant(TabelaPreco), Variant(lId)});
        {
            // The check runs for both sources of price, after the price table has been applied,
            // and null counts as 0. The first such item in sequence stops the merge and is named
            // in the message.
            TAbsQuery z(t);
            z.SQL().SetText(S("select first 1 I.FK_PRODUTO, P.DESCRICAO from NOTA_FISCAL_ITEM I\r"
                              "left join PRODUTO P on (P.ID = I.FK_PRODUTO)\r"
                              "where I.FK_NOTA_FISCAL = :N and coalesce(I.VALOR_UNITARIO, 0) = 0 order by I.SEQUENCIA"));
            z.ParamByName(S("N")).SetAsInteger(lId);
            z.Open();
            if (!z.Eof())
                throw TExceptionValidacao(S("Produto sem valor: ") + z.Field(0).AsString() + S(" - ") +
                                          z.Field(1).AsString());
            z.Close();
        }
        // Uses EmpresaID directly, the company NovaNota has just written to the merged header.
        ImpostosDoProduto(lId, EmpresaID);
        // The CFOP was left out of the copied columns, so the items of the merge get the one
        // chosen for the new header.
        b->ExecuteSQL(t,
                      S("update NOTA_FISCAL_ITEM set FK_CFOP = (select FK_CFOP from NOTA_FISCAL where ID = ?) "
                        "where FK_NOTA_FISCAL = ? and FK_CFOP is null"),
                      {Variant(lId), Variant(lId)});
        // The mark has to be lifted before the recalculation, which closes the merge after the
        // order is created.
        TOtr_NotaFiscalRecalculo::MarcarEmCalculo(t, Variant::Null());
        if (GerarPedido)
            CriarPedido(lId);
        std::unique_ptr<TOtr_NotaFiscalRecalculo> r(TBase::Create<TOtr_NotaFiscalRecalculo>(this));
        r->NotaFiscalId = lId;
        r->ExecuteStoredProcedure();
        t->Commit();
        IDGerado = lId;
    } catch (const std::exception &e) {
        // Unlike Executar, which passes on the original exception, the merge wraps it: the caller
        // gets a TExceptionErroInterno with the first message, such as that of an item without a
        // price, after a fixed line.
        t->Rollback();
        throw TExceptionErroInterno(S("Ocorreu um erro durante a copia!\r") + QString::fromUtf8(e.what()));
    }
}
