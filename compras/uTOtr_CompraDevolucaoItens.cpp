/*
 * Finds purchase invoices that still have something to return and holds their lines in memory
 * while the operator enters the quantities. TSel_NotaFiscalCompraDevolucao builds the search from
 * its filter members. TOtr_CompraDevolucaoItens takes the chosen ids in FNotasID, and
 * LoadItensNota copies invoices and lines, or batches, into two memory datasets. QTD_DEVOLUCAO is
 * then set by hand or by DevolucaoTotal, and both ways pass through QtdDevolucaoChange. Loading
 * appends to what is there, so call EmptyDtSet first and set the ids after it, as it clears them
 * too.
 */
#include "compras/uTOtr_CompraDevolucaoItens.h"

#include <QStringList>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDtSetTemp.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "enums/TControlaItens.h"
#include "enums/TNumericoFiltro.h"

namespace {

// What was already returned of each purchase line; credit notes that only
// reduce values (TPNFCREDITO 4) return nothing.
const char *const kDevolvido =
    "left join (select L.FK_NF_ITEM_ORIGEM, sum(L.QUANTIDADE_USADA) QUANTIDADE_DEV from NOTA_FISCAL_ITEM_LOTE L\r"
    "  inner join NOTA_FISCAL_ITEM IO on (IO.ID = L.FK_NF_ITEM_ORIGEM)\r"
    "  inner join NOTA_FISCAL NFO on (NFO.ID = IO.FK_NOTA_FISCAL)\r"
    "  where coalesce(NFO.TPNFCREDITO, 0) <> 4 group by 1) D on (D.FK_NF_ITEM_ORIGEM = I.ID)\r";

// The batches of one purchase line with what was returned of each: the return
// lines' batches of the same number, over the line's links (credit notes of
// quantity or value aside).
const char *const kLotes =
    "select M.NUMERO_LOTE, M.QUANTIDADE_LOTE, M.DATA_FABRICACAO, M.DATA_VALIDADE, M.ANVISA_CODIGO, M.PRECO_MAXIMO,\r"
    "  M.TIPO, coalesce((select sum(MD.QUANTIDADE_LOTE) from NOTA_FISCAL_ITEM_LOTE L\r"
    "    inner join NOTA_FISCAL_ITEM IO on (IO.ID = L.FK_NF_ITEM_ORIGEM)\r"
    "    inner join NOTA_FISCAL NFO on (NFO.ID = IO.FK_NOTA_FISCAL and coalesce(NFO.TPNFCREDITO, 0) <> 4)\r"
    "    inner join NOTA_FISCAL_ITEM_MEDICAMENTO MD on (MD.FK_NOTA_FISCAL_ITEM = L.FK_NF_ITEM_DESTINO\r"
    "      and MD.NUMERO_LOTE = M.NUMERO_LOTE)\r"
    "    where L.FK_NF_ITEM_ORIGEM = M.FK_NOTA_FISCAL_ITEM), 0) QUANTIDADE_DEV\r"
    "from NOTA_FISCAL_ITEM_MEDICAMENTO M\r"
    "where M.FK_NOTA_FISCAL_ITEM = :ITEM and coalesce(trim(M.NUMERO_LOTE), '') <> ''\r"
    "order by M.ID";

// Joins ids for an SQL "in" list, so 500 and 501 give "500,501". An empty list gives an empty
// text, which SQL does not accept there; the caller refuses that case beforehand.
QString Lista(const QList<qint32> &l)
{
    QStringList r;
    for (qint32 i : l)
        r << QString::number(i);
    return r.join(QLatin1Char(','));
}

}  // namespace

// Without a database of its own the object works on the default one. Both datasets get their
// structure here, before any load, and start empty.
TOtr_CompraDevolucaoItens::TOtr_CompraDevolucaoItens(TComponent *AOwner, TAbsDataBase *pBase)
    : TComponent(AOwner), FBase(pBase ? pBase : TBaseDadosPadrao::BD())
{
    // LoadItensNota copies the invoice query into this set by column name, so each column selected
    // there needs a field of the same name here.
    FDtSetNota = std::make_unique<TDtSetTemp>();
    for (const auto &c : std::initializer_list<std::pair<const char *, TFieldType>>{
             {"ID", ftInteger}, {"NRO_NOTA", ftInteger}, {"DATA_EMISSAO", ftDate}, {"TOTAL_NOTA", ftFloat},
             {"QUANTIDADE", ftFloat}, {"FK_CADASTRO", ftInteger}, {"FK_EMPRESA", ftInteger},
             {"FK_TIPO_PEDIDO", ftInteger}, {"FK_VENDEDOR", ftInteger}, {"FK_TRANSPORTADORA", ftInteger},
             {"DATA_HORA_EMISSAO", ftDateTime}, {"DATA_HORA_SAIDA_ENTRADA", ftDateTime}})
        FDtSetNota->FieldDefs().Add(S(c.first), c.second, 0, false);
    FDtSetNota->FieldDefs().Add(S("ESPECIE"), ftString, 60, false);
    FDtSetNota->CreateDataSet();
    FDtSetItem = std::make_unique<TDtSetTemp>();
    for (const auto &c : std::initializer_list<std::pair<const char *, TFieldType>>{
             {"FK_NOTA_FISCAL", ftInteger}, {"ID", ftInteger}, {"QUANTIDADE", ftFloat}, {"QTD_DEVOLVIDA", ftFloat},
             {"QTD_DISPONIVEL", ftFloat}, {"QTD_DEVOLUCAO", ftFloat}, {"FK_PRODUTO", ftInteger},
             {"DATA_FABRICACAO", ftDate}, {"DATA_VALIDADE", ftDate}, {"PRECO_MAXIMO", ftFloat},
             {"TIPO_LOTE", ftInteger}})
        FDtSetItem->FieldDefs().Add(S(c.first), c.second, 0, false);
    // Text fields need a size. KEYFIELD holds the line id followed by the batch number, so it must
    // be longer than NRO_LOTE.
    for (const auto &c : std::initializer_list<std::pair<const char *, int>>{{"CODIGO_BARRA", 50},
                                                                            {"REFERENCIA", 50},
                                                                            {"DESCRICAO", 80},
                                                                            {"SIGLA", 10},
                                                                            {"NRO_LOTE", 50},
                                                                            {"ANVISA_CODIGO", 20},
                                                                            {"KEYFIELD", 100}})
        FDtSetItem->FieldDefs().Add(S(c.first), ftString, c.second, false);
    FDtSetItem->CreateDataSet();
    FDtSetItem->FieldByName(S("QTD_DEVOLUCAO"))->SetDisplayFormat(S("0.00"));
    // Runs on each change of the quantity, whether it comes from the grid or from code, unless the
    // handler has been taken off for a while.
    FDtSetItem->FieldByName(S("QTD_DEVOLUCAO"))->OnChange = [this](TField *f) { QtdDevolucaoChange(f); };
    FDtSrcNota = std::make_unique<TAbsDtSrc>(FDtSetNota.get());
    FDtSrcItem = std::make_unique<TAbsDtSrc>(FDtSetItem.get());
}

// Defined here, where the dataset and source classes are complete, as unique_ptr needs to delete
// them.
TOtr_CompraDevolucaoItens::~TOtr_CompraDevolucaoItens() = default;

// Checks a new return quantity against the current row and throws when it is refused. With 10
// bought and 4 returned, 6 are available: 11 fails on the invoice quantity, 7 on the available
// one, -1 on the sign, and 6 passes. The invoice quantity is tested first, so 11 gets that message
// although it exceeds both.
void TOtr_CompraDevolucaoItens::QtdDevolucaoChange(TField *f)
{
    // Writing 0 below would call this handler again, so it is taken off the field and put back on
    // both ways out.
    const TFieldNotifyEvent lEvento = f->OnChange;
    f->OnChange = nullptr;
    try {
        const double v = f->AsFloat();
        // Negative when more was returned than the row holds; the second check is then skipped and
        // the other two still apply.
        const double lDisponivel = FDtSetItem->FieldByName(S("QTD_DISPONIVEL"))->AsFloat();
        const char *lErro = nullptr;
        if (v > FDtSetItem->FieldByName(S("QUANTIDADE"))->AsFloat())
            lErro = "Quantidade a devolver não pode ser maior que a quantidade da nota!";
        else if (v > lDisponivel && lDisponivel >= 0)
            lErro = "Quantidade a devolver não pode ser maior que a quantidade disponível!";
        else if (v < 0)
            lErro = "Quantidade a devolver não pode ser menor que zero!";
        if (lErro) {
            // Reset before throwing, so the refused number does not remain in the row once the
            // message has been shown.
            f->SetAsFloat(0);
            throw TExceptionValidacao(S(lErro));
        }
    } catch (...) {
        f->OnChange = lEvento;
        throw;
    }
    f->OnChange = lEvento;
}

// True when items are controlled by batch number, typed or automatic. Without a loaded
// configuration it answers false, and lines are then listed whole.
bool TOtr_CompraDevolucaoItens::ModoLote()
{
    const TSysCfgGeral *g = GSysCfg() ? GSysCfg()->Geral() : nullptr;
    return g && (g->ControleItens == TCI_NroLote || g->ControleItens == TCI_NroLoteAuto);
}

// Forgets the chosen ids along with the rows, so a LoadItensNota straight after it is refused
// until new ids are set.
void TOtr_CompraDevolucaoItens::EmptyDtSet()
{
    FDtSetNota->EmptyDataSet();
    FDtSetItem->EmptyDataSet();
    FNotasID.clear();
}

// Reads the invoices in FNotasID and then their lines, all in one transaction of its own. Each
// line becomes one row, or one row per batch when batches are in use. On failure the transaction
// is rolled back and the exception goes on to the caller.
void TOtr_CompraDevolucaoItens::LoadItensNota()
{
    // Also keeps an empty "in ()" out of both queries.
    if (FNotasID.isEmpty())
        throw TExceptionValidacao(S("É necessário selecionar uma nota!"));
    const QString lLista = Lista(FNotasID);
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        q.SQL().SetText(S("select N.ID, N.NRO_NOTA, N.DATA_EMISSAO, N.TOTAL_NOTA, N.QUANTIDADE, N.FK_CADASTRO, "
                          "N.FK_EMPRESA, N.FK_TIPO_PEDIDO, N.FK_VENDEDOR, N.FK_TRANSPORTADORA, N.DATA_HORA_EMISSAO, "
                          "N.DATA_HORA_SAIDA_ENTRADA, N.ESPECIE from NOTA_FISCAL N\r"
                          "inner join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
                          "where N.ID in (") + lLista + S(") order by N.ID"));
        q.Open();
        while (!q.Eof()) {
            FDtSetNota->Append();
            // Matches by name, not position, so the order of the select does not matter here.
            for (int i = 0; i < q.FieldCount(); ++i)
                FDtSetNota->FieldByName(q.Field(i).FieldName())->SetAsVariant(q.Field(i).AsVariant());
            FDtSetNota->Post();
            q.Next();
        }
        q.Close();
        // Read by position below: 0 invoice, 1 line, 2 quantity, 3 bar code, 4 product, 5
        // reference, 6 description, 7 unit, 8 already returned. A column added in the middle
        // shifts the indexes used in Linha and in the loop. The join with the returned quantities
        // is grouped by line, so it does not multiply rows.
        q.SQL().SetText(S("select I.FK_NOTA_FISCAL, I.ID, I.QUANTIDADE, CB.CODIGO_BARRA, I.FK_PRODUTO, P.REFERENCIA, "
                          "P.DESCRICAO, U.SIGLA, coalesce(D.QUANTIDADE_DEV, 0)\r"
                          "from NOTA_FISCAL_ITEM I\r"
                          "inner join PRODUTO P on (P.ID = I.FK_PRODUTO)\r"
                          "left join PRODUTO_CODIGO_BARRA CB on (CB.ID = I.FK_CODIGO_BARRA)\r"
                          "left join PRODUTO_UNIDADE U on (U.ID = I.FK_PRODUTO_UNIDADE)\r") +
                        S(kDevolvido) + S("where I.FK_NOTA_FISCAL in (") + lLista +
                        S(") order by I.FK_NOTA_FISCAL, I.SEQUENCIA, I.ID"));
        q.Open();
        TField *lQtd = FDtSetItem->FieldByName(S("QTD_DEVOLUCAO"));
        const TFieldNotifyEvent lEvento = lQtd->OnChange;
        // The fill writes 0 to this field in each row, and the operator's check has nothing to say
        // about that.
        lQtd->OnChange = nullptr;
        const bool lLote = ModoLote();
        TAbsQuery ql(t.get());
        ql.SQL().SetText(S(kLotes));
        const auto C = [this](const char *c) { return FDtSetItem->FieldByName(S(c)); };
        // Appends a row from the current line of q and leaves it unposted, so the caller can add
        // the batch fields and must call Post. Quantity and returned quantity are parameters
        // because they belong to the batch in one case and to the whole line in the other. For 10
        // bought and 4 returned the available quantity is 6.
        const auto Linha = [&](double pQuantidade, double pDevolvida, const QString &pChave) {
            FDtSetItem->Append();
            C("FK_NOTA_FISCAL")->SetAsInteger(q.Field(0).AsInteger());
            C("ID")->SetAsInteger(q.Field(1).AsInteger());
            C("QUANTIDADE")->SetAsFloat(pQuantidade);
            C("CODIGO_BARRA")->SetAsString(q.Field(3).AsString());
            C("FK_PRODUTO")->SetAsInteger(q.Field(4).AsInteger());
            C("REFERENCIA")->SetAsString(q.Field(5).AsString());
            C("DESCRICAO")->SetAsString(q.Field(6).AsString());
            C("SIGLA")->SetAsString(q.Field(7).AsString());
            C("QTD_DEVOLVIDA")->SetAsFloat(pDevolvida);
            C("QTD_DISPONIVEL")->SetAsFloat(pQuantidade - pDevolvida);
            C("QTD_DEVOLUCAO")->SetAsFloat(0);
            C("KEYFIELD")->SetAsString(QString::number(q.Field(1).AsInteger()) + pChave);
        };
        while (!q.Eof()) {
            // Stays false when batch control is off or the line has no numbered batch; the line
            // then gets a single row of its own, so no line drops out of the list.
            bool lComLotes = false;
            if (lLote) {
                // One row per batch, each with what was returned of that batch.
                ql.ParamByName(S("ITEM")).SetAsInteger(q.Field(1).AsInteger());
                ql.Open();
                while (!ql.Eof()) {
                    lComLotes = true;
                    const QString lNumero = ql.Field(0).AsString();
                    // The batch's own quantity is used, not the line's, and a null one counts as
                    // 0. Columns follow the select in kLotes: 0 number, 1 quantity, 7 returned.
                    Linha(ql.Field(1).IsNull() ? 0 : ql.Field(1).AsFloat(), ql.Field(7).AsFloat(), lNumero);
                    C("NRO_LOTE")->SetAsString(lNumero);
                    C("DATA_FABRICACAO")->SetAsVariant(ql.Field(2).AsVariant());
                    C("DATA_VALIDADE")->SetAsVariant(ql.Field(3).AsVariant());
                    C("ANVISA_CODIGO")->SetAsVariant(ql.Field(4).AsVariant());
                    C("PRECO_MAXIMO")->SetAsVariant(ql.Field(5).AsVariant());
                    C("TIPO_LOTE")->SetAsVariant(ql.Field(6).AsVariant());
                    FDtSetItem->Post();
                    ql.Next();
                }
                // Closed here so that the next line can open it again with its own ITEM.
                ql.Close();
            }
            if (!lComLotes) {
                // The returned quantity comes from the line's total in the main query, as there is
                // no batch to split it by.
                Linha(q.Field(2).AsFloat(), q.Field(8).AsFloat(), QString());
                FDtSetItem->Post();
            }
            q.Next();
        }
        lQtd->OnChange = lEvento;
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
    // The invoices are ordered by id, so the one with the highest id becomes current, while the
    // lines start at the top.
    FDtSetNota->Last();
    FDtSetItem->First();
}

// Fills in the return of everything still available: a row with 10 bought and 4 returned gets 6.
// The change handler stays active, so a row with a negative available quantity is refused and
// stops the loop with that message; the rows before it keep their values.
void TOtr_CompraDevolucaoItens::DevolucaoTotal()
{
    // Keeps bound controls from following the cursor through each row. Both ways out must enable
    // them again, or the grid would stay frozen.
    FDtSetItem->DisableControls();
    try {
        for (FDtSetItem->First(); !FDtSetItem->Eof(); FDtSetItem->Next()) {
            FDtSetItem->Edit();
            FDtSetItem->FieldByName(S("QTD_DEVOLUCAO"))
                ->SetAsFloat(FDtSetItem->FieldByName(S("QTD_DISPONIVEL"))->AsFloat());
            FDtSetItem->Post();
        }
        FDtSetItem->First();
    } catch (...) {
        // A refused value leaves the row in edit state with 0 in the field; posting it closes the
        // edit before the exception goes on.
        if (FDtSetItem->State() != dsBrowse)
            FDtSetItem->Post();
        FDtSetItem->EnableControls();
        throw;
    }
    FDtSetItem->EnableControls();
}

// The order type is joined because the filter tests Tp.TIPO. The company is a left join, so an
// invoice whose company has no CADASTRO row is still listed, with an empty name. The text after
// "where" is never empty, since RetornaFiltro begins with fixed conditions.
QString TSel_NotaFiscalCompraDevolucao::RetornaSQL()
{
    return S("select N.ID, N.NRO_NOTA, N.SERIE, N.TOTAL_NOTA, N.STATUS, N.DATA_SAIDA_ENTRADA, N.FK_EMPRESA, "
             "N.FK_CADASTRO, E.FANTASIA LKP_EMPRESA, C.RAZAO_SOCIAL LKP_RAZAO_SOCIAL\r"
             "from NOTA_FISCAL N\r"
             "inner join TIPO_PEDIDO Tp on (Tp.ID = N.FK_TIPO_PEDIDO)\r"
             "inner join CADASTRO C on (C.ID = N.FK_CADASTRO)\r"
             "left join CADASTRO E on (E.ID = N.FK_EMPRESA)\r"
             "where ") +
           RetornaFiltro() + S("\rorder by N.ID");
}

// Starts with the conditions that make an invoice returnable and adds the chosen filters. An
// invoice with 10 units is listed while the quantity used from its lines is below 10, and leaves
// the list at 10. One without lines has a null sum, so the comparison is not true and it is not
// listed.
QString TSel_NotaFiscalCompraDevolucao::RetornaFiltro()
{
    // Values from code and the operator's numbers only, each through the builders.
    QString f = S("(Tp.TIPO in (1, 9)) and (N.STATUS = 1) and (N.ENTRADA_SAIDA = 'E') and (N.MODELO_DOC_FISCAL in (0, 24))"
                  " and ((select sum(I.QUANTIDADE) from NOTA_FISCAL_ITEM I where I.FK_NOTA_FISCAL = N.ID) > "
                  "(select coalesce(sum(L.QUANTIDADE_USADA), 0) from NOTA_FISCAL_ITEM_LOTE L inner join NOTA_FISCAL_ITEM "
                  "I2 on (I2.ID = L.FK_NF_ITEM_ORIGEM) where I2.FK_NOTA_FISCAL = N.ID))");
    // Zero means not chosen, here and for the party and the invoice number.
    if (EmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, S("N.FK_EMPRESA"), double(EmpresaID), Igual);
    if (CadastroID != 0)
        TPZ_DataBase::FiltraNro(f, S("N.FK_CADASTRO"), double(CadastroID), Igual);
    if (NumeroNota != 0)
        TPZ_DataBase::FiltraNro(f, S("N.NRO_NOTA"), double(NumeroNota), Igual);
    // Both ends are needed; a single date does not filter. PeriodoTipo 1 uses the entry date,
    // other values the issue date.
    if (DataIni != 0 && DataFim != 0)
        TPZ_DataBase::FiltraData(f, PeriodoTipo == 1 ? S("N.DATA_SAIDA_ENTRADA") : S("N.DATA_EMISSAO"), DataIni, DataFim);
    return f;
}

// EmpresaID is left out, so the chosen company survives a reset while the other filters go back to
// "not chosen" and the period to the issue date.
void TSel_NotaFiscalCompraDevolucao::LimpaFiltro()
{
    CadastroID = 0;
    NumeroNota = 0;
    DataIni = DataFim = 0;
    PeriodoTipo = 0;
}

void TSel_NotaFiscalCompraDevolucao::Abrir()
{
    // The base's reset would clear the filter before the SQL reads it; LoadFromDB resets after.
    Transaction()->StartTransaction();
    try {
        LoadFromDB();
        Transaction()->Commit();
    } catch (...) {
        // Ends the transaction opened above before passing the error on, so that it is not left
        // open after a failed search.
        Transaction()->Rollback();
        throw;
    }
}
