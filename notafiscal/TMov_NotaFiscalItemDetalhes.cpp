/*
 * Keeps the detail records that hang from an invoice item: new vehicles, medicine batches,
 * weapons, fuel, immune paper and export. In CreateBefore each class gives its table and generator
 * to Definir, which builds one query for the details of a whole invoice and links the rows to
 * their item. CreateAfter, where a class has one, then hooks the field and dataset handlers.
 * Checks, questions and copied defaults depend on Navegando, so they stay quiet while the dataset
 * is in another status, such as loading. The owner is expected to be the item object, through
 * which the rules reach the item and its invoice.
 */
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"

#include <QDate>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "DateUtils.h"
#include "TPortaMensagem.h"
#include "TPZ_DataBase.h"
#include "notafiscal/LeituraNota.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/uT_NotaFiscalItemDetalhe.h"
#include "uT_TipoComumException.h"

namespace {

// Fields that store a number but are shown and typed as text. CreateAfter gives them all the same
// pair of handlers, which pick the list of texts by field name, so a field added here also needs
// its list in TextosVeiculo.
const char *const kCodificadosVeiculo[] = {"TIPO_OPERACAO", "TIPO_COMBUSTIVEL", "TIPO_VEICULO", "ESPECIE_VEICULO",
                                           "CODIGO_VIN",    "CONDICAO_VEICULO", "COD_COR",      "TIPO_RESTRICAO"};

// Looks at the edit state of the dataset, which is separate from the Status that Navegando reads;
// some rules need both.
bool EmEdicao(const TDataSet *d)
{
    return d->State() == dsEdit || d->State() == dsInsert;
}

// The deletion asked first; "no" leaves the row without a message.
void ConfirmarExclusao()
{
    if (!TPortaMensagem::Perguntar(S("Deseja realmente excluir o item selecionado?"), false))
        throw EAbort(QString());
}

}  // namespace

TMov_NotaFiscalItem *TMov_NotaFiscalItemDetalhe::Item() const
{
    // Null when the owner is not an item, so callers test the result before using it.
    return dynamic_cast<TMov_NotaFiscalItem *>(Owner());
}

bool TMov_NotaFiscalItemDetalhe::Navegando() const
{
    // False also while the dataset does not exist yet, so handlers can ask at any moment.
    return DtSet() && DtSet()->Status() == DtSetSt_Browsing;
}

// Call it from CreateBefore, after the base method. pColunasExtras must begin with a comma,
// because it follows "D.*" directly, and pJuncoes must end with its own line break, because
// "where" comes right after it.
void TMov_NotaFiscalItemDetalhe::Definir(const char *pTabela, const char *pGerador, const QString &pColunasExtras,
                                         const QString &pJuncoes)
{
    SetPrimaryKeys({S("FK_NOTA_FISCAL_ITEM"), S("ID")});
    DefTabela().TableName = S(pTabela);
    DefTabela().Generator = S(pGerador);
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL_ITEM");
    // The filter is the invoice and not the item: one read brings the details of all its items,
    // and the master link from ID to FK_NOTA_FISCAL_ITEM then ties each row to its item.
    DefTabela().SQL_Select = S("select D.*") + pColunasExtras + S("\rfrom ") + S(pTabela) +
                             S(" D\rinner join NOTA_FISCAL_ITEM I on (I.ID = D.FK_NOTA_FISCAL_ITEM)\r") + pJuncoes +
                             S("where I.FK_NOTA_FISCAL = :FK_NOTA_FISCAL");
}

// New vehicle.

void TMov_NotaFiscalItemVeiculosNovos::CreateBefore()
{
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    Definir("NOTA_FISCAL_ITEM_VEICULO", "GEN_NOTA_FISCAL_ITEM_VEICULO_ID");
}

void TMov_NotaFiscalItemVeiculosNovos::CreateAfter()
{
    // The base method runs first, since the handlers below are hung on fields and on a dataset
    // that must already exist.
    TMov_NotaFiscalItemDetalhe::CreateAfter();
    for (const char *c : kCodificadosVeiculo) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    Campo(S("SERIE_VEICULO"))->OnChange = [this](TField *f) { SerieVeiculoChange(f); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TMov_NotaFiscalItemVeiculosNovos::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    // The stored number is the position in the list, counted from 0: with three texts, 2 shows the
    // last one and 3 shows blank. Reordering a list would therefore change the meaning of rows
    // already saved.
    const QStringList l = NotaFiscalDetalhe::TextosVeiculo(Sender->FieldName());
    const int p = Sender->AsInteger();
    if (p >= 0 && p < l.size())
        Text = l.at(p);
}

void TMov_NotaFiscalItemVeiculosNovos::FieldSetText(TField *Sender, const QString &Text)
{
    // Empty text means "no value" and stores null; it must not reach the search below, which would
    // leave the old value in place.
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QStringList l = NotaFiscalDetalhe::TextosVeiculo(Sender->FieldName());
    // A text that is not in the list gives -1 and the field keeps its former value, without a
    // message.
    const int p = l.indexOf(Text.trimmed());
    if (p >= 0)
        Sender->SetAsInteger(p);
}

void TMov_NotaFiscalItemVeiculosNovos::DataSetBeforePost(TDataSet *)
{
    TMov_NotaFiscalItem *i = Item();
    // The limits count only while the operator has the item itself open for editing; posts made in
    // any other situation pass unchecked.
    if (!i || !EmEdicao(i->DtSet()) || !Navegando())
        return;
    // The whole part of each value, as the NF-e group's field widths count it.
    const struct {
        const char *Campo;
        double Limite;
        const char *Mensagem;
    } kLimites[] = {
        {"ANO_MODELO", 9999, "Campo Ano do Modelo excede o limite de caracteres"},
        {"ANO_FABRICACAO", 9999, "Campo Ano de Fabricação excede o limite de caracteres"},
        {"POTENCIA_VEICULO", 9999, "Campo Potência do Motor excede o limite de caracteres"},
        {"CILINDRADAS_VEICULO", 9999, "Campo Cilindradas do Motor excede o limite de caracteres"},
        {"CAPACIDADE_LOTACAO", 999, "Campo Capacidade de Lotação excede o limite de caracteres"},
        {"DISTANCIA_EIXOS", 9, "Campo Distância entre eixos do veículo excede o limite de caracteres"},
        {"PESO_LIQUIDO_VEICULO", 99999, "Campo Peso líquido do veículo excede o limite de caracteres"},
        {"PESO_BRUTO_VEICULO", 99999, "Campo Peso bruto do veículo excede o limite de caracteres"},
        {"CMT_VEICULO", 99999, "Campo Capacidade máxima de tração do veículo excede o limite de caracteres"},
    };
    for (const auto &l : kLimites) {
        TField *f = Campo(S(l.Campo));
        // The cast drops the decimals before comparing, so with limit 9 a value of 9.99 passes and
        // 10 is refused. Null passes: these fields are limited here, not required.
        ExigirCampo(!(!f->IsNull() && qint64(f->AsFloat()) > qint64(l.Limite)), f, S(l.Mensagem));
    }
}

// When a serial number is entered, looks for an earlier record of the same vehicle and, if the
// operator agrees, copies its data into the current row.
void TMov_NotaFiscalItemVeiculosNovos::SerieVeiculoChange(TField *Sender)
{
    // Rows being loaded also change the field, and FTravaCopiarItem lets other code fill the
    // serial number without the search and its question.
    if (!EmEdicao(DtSet()) || DtSet()->Status() == DtSetSt_Loading || Sender->IsNull() || FTravaCopiarItem)
        return;
    TAbsDataBase *b = DefTabela().DataBase;
    // The found row is kept in memory so that the transaction is already closed when the question
    // waits for the operator.
    std::vector<std::pair<QString, Variant>> lAnterior;
    Transaction()->StartTransaction();
    try {
        // Searches only invoices whose order type has NOTA_FISCAL_IMPRIME 'N'. The current row is
        // left out by its ID; a new row without one sends 0.
        LeituraNota::Linhas(b, Transaction(),
                            S("select first 1 V.* from NOTA_FISCAL_ITEM_VEICULO V\r"
                              "inner join NOTA_FISCAL_ITEM I on (I.ID = V.FK_NOTA_FISCAL_ITEM)\r"
                              "inner join NOTA_FISCAL N on (N.ID = I.FK_NOTA_FISCAL)\r"
                              "inner join TIPO_PEDIDO T on (T.ID = N.FK_TIPO_PEDIDO)\r"
                              "where T.NOTA_FISCAL_IMPRIME = 'N' and V.SERIE_VEICULO = :P1 and V.ID <> :P2"),
                            {Sender->AsVariant(), Variant(Campo(S("ID"))->IsNull() ? 0 : Campo(S("ID"))->AsInteger())},
                            [&](TAbsQuery &q) {
                                const QStringList lNomes = q.FieldNames();
                                // Names go to upper case because the copy below compares them with
                                // upper case literals.
                                for (int k = 0; k < q.FieldCount(); ++k)
                                    lAnterior.emplace_back(lNomes.at(k).toUpper(), q.Field(k).AsVariant());
                            });
        Transaction()->Commit();
    } catch (...) {
        // Ends the transaction before passing the error on, so that a failed search does not leave
        // it open.
        Transaction()->Rollback();
        throw;
    }
    if (lAnterior.empty() ||
        !TPortaMensagem::Perguntar(
            S("Foi encontrado as informacoes desse veiculo pelo nro. de serie, Deseja copiar esse registro?"), false))
        return;
    // ID and FK_NOTA_FISCAL_ITEM stay as they are, or the row would take the identity and the item
    // of the old one. The serial number already matches. Columns the dataset does not have are
    // skipped.
    for (const auto &c : lAnterior)
        if (c.first != QLatin1String("ID") && c.first != QLatin1String("FK_NOTA_FISCAL_ITEM") &&
            c.first != QLatin1String("SERIE_VEICULO"))
            if (TField *f = DtSet()->FindField(c.first))
                f->SetAsVariant(c.second);
}

// Medicines and batches.

void TMov_NotaFiscalItemMedicamento::CreateBefore()
{
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    Definir("NOTA_FISCAL_ITEM_MEDICAMENTO", "GEN_NOTA_FISCAL_ITEM_MEDCMNT");
}

void TMov_NotaFiscalItemMedicamento::CreateAfter()
{
    TMov_NotaFiscalItemDetalhe::CreateAfter();
    FValidaDelete = true;
    for (const char *c : {"DATA_FABRICACAO", "DATA_VALIDADE"})
        Campo(S(c))->SetEditMask(S("99/99/9999;1; "));
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TMov_NotaFiscalItemMedicamento::DataSetBeforeDelete(TDataSet *)
{
    if (Navegando() && FValidaDelete)
        ConfirmarExclusao();
}

void TMov_NotaFiscalItemMedicamento::DataSetBeforePost(TDataSet *)
{
    // A row on its way out need not be complete, so deletion skips the required fields.
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TMov_NotaFiscalItem *i = Item();
    TMov_NotaFiscal *n = i ? i->Nota() : nullptr;
    // Invoices with EMISSAO_TIPO 1 are free of these checks. When the invoice cannot be reached,
    // the checks still run.
    if (n && n->Campo(S("EMISSAO_TIPO"))->AsInteger() == 1)
        return;
    ExigirCampo(S("NUMERO_LOTE"), S("Preencher o numero do lote"));
    for (const auto &d : {std::pair<const char *, const char *>{"DATA_FABRICACAO", "Preencher a Data de Fabricacao"},
                          std::pair<const char *, const char *>{"DATA_VALIDADE", "Preencher a Data de Validade"}}) {
        TField *f = Campo(S(d.first));
        // A missing date counts as year 0 and so fails the same range test as a mistyped one: 1899
        // is refused, 1900 and 2100 are accepted.
        const int lAno = f->IsNull() ? 0 : DateTimeToQDate(f->AsDateTime()).year();
        ExigirCampo(!(lAno < 1900 || lAno > 2100), f, S(d.second));
    }
}

// Weapons.

void TMov_NotaFiscalItemArmamentos::CreateBefore()
{
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    Definir("NOTA_FISCAL_ITEM_ARMAMENTOS", "GEN_NOTA_FISCAL_ITEM_ARMMNTS");
}

void TMov_NotaFiscalItemArmamentos::CreateAfter()
{
    TMov_NotaFiscalItemDetalhe::CreateAfter();
    FValidaDelete = true;
    TField *f = Campo(S("TIPO_ARMA"));
    f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TMov_NotaFiscalItemArmamentos::DtSetNewRecord(TDataSet *DataSet)
{
    // The first weapon of the item lends the next its model and type.
    const int lLinhas = DtSet()->RecordCount();
    // Both values are read before the base method prepares the new record, while row 0 is still
    // the first weapon already entered.
    const Variant lDescricao = lLinhas > 0 ? DtSet()->ValueAt(0, Campo(S("DESCRICAO"))->Index()) : Variant::Null();
    const Variant lTipo = lLinhas > 0 ? DtSet()->ValueAt(0, Campo(S("TIPO_ARMA"))->Index()) : Variant::Null();
    TMov_NotaFiscalItemDetalhe::DtSetNewRecord(DataSet);
    // The default for the first weapon; with earlier rows, the copied type replaces it just below.
    Campo(S("TIPO_ARMA"))->SetAsInteger(TpArm_UsoPermitido);
    if (lLinhas > 0 && Navegando()) {
        Campo(S("DESCRICAO"))->SetAsVariant(lDescricao);
        Campo(S("TIPO_ARMA"))->SetAsVariant(lTipo);
    }
}

void TMov_NotaFiscalItemArmamentos::FieldGetText(TField *Sender, QString &Text, bool)
{
    const QStringList &l = NotaFiscalDetalhe::TextosTipoArma();
    // Null becomes -1, which falls outside the list and shows as blank, like an unknown number.
    const int p = Sender->IsNull() ? -1 : Sender->AsInteger();
    Text = p >= 0 && p < l.size() ? l.at(p) : QString();
}

void TMov_NotaFiscalItemArmamentos::FieldSetText(TField *Sender, const QString &Text)
{
    if (Sender->IsNull())
        return;
    const int p = NotaFiscalDetalhe::TextosTipoArma().indexOf(Text);
    if (p >= 0)
        Sender->SetAsInteger(p);
}

void TMov_NotaFiscalItemArmamentos::DataSetBeforeDelete(TDataSet *)
{
    if (Navegando())
        ConfirmarExclusao();
}

void TMov_NotaFiscalItemArmamentos::DataSetBeforePost(TDataSet *)
{
    // FValidaDelete governs the required fields here as well: clearing it lets incomplete weapons
    // be posted.
    if (!Navegando() || !FValidaDelete || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("NRO_SERIE_ARMA"), S("Preencher Número de serie da arma"));
    ExigirCampo(S("NRO_SERIE_CANO"), S("Preencher Número de serie do cano"));
    ExigirCampo(S("DESCRICAO"), S("Preencher Descricao"));
}

// Fuel.

void TMov_NotaFiscalItemCombustiveis::CreateBefore()
{
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    // The left join keeps fuel rows that have no product yet; an inner join would hide them from
    // the invoice.
    Definir("NOTA_FISCAL_ITEM_COMBUSTIVEL", "GEN_NOTA_FISCAL_ITEM_CMBSTVL",
            S(", A.CODIGO LKP_CODIGO, A.PRODUTO LKP_PRODUTO"),
            S("left join COMBUSTIVEL_TABELA_ANP A on (A.ID = D.FK_COMBUSTIVEL_TABELA_ANP)\r"));
    // The first two lookups go from the product key to its name and code. The third goes the other
    // way, from a code to the key, so the product can also be chosen by code.
    AddLookup(S("COMBUSTIVEL_TABELA_ANP"), S("ID"), S("PRODUTO"), S("FK_COMBUSTIVEL_TABELA_ANP"), S("LKP_PRODUTO"),
              ftString, 150, QString(), true);
    AddLookup(S("COMBUSTIVEL_TABELA_ANP"), S("ID"), S("CODIGO"), S("FK_COMBUSTIVEL_TABELA_ANP"), S("LKP_CODIGO"),
              ftInteger, 0, QString(), true);
    AddLookup(S("COMBUSTIVEL_TABELA_ANP"), S("CODIGO"), S("ID"), S("LKP_CODIGO"), S("FK_COMBUSTIVEL_TABELA_ANP"),
              ftInteger, 0, QString(), true);
}

void TMov_NotaFiscalItemCombustiveis::CreateAfter()
{
    TMov_NotaFiscalItemDetalhe::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TMov_NotaFiscalItemCombustiveis::DtSetNewRecord(TDataSet *DataSet)
{
    TMov_NotaFiscalItemDetalhe::DtSetNewRecord(DataSet);
    // Cleared after the base method so that a new row starts without a product, the condition the
    // rule before posting tests for.
    Campo(S("FK_COMBUSTIVEL_TABELA_ANP"))->Clear();
}

void TMov_NotaFiscalItemCombustiveis::DataSetBeforePost(TDataSet *)
{
    if (!Navegando() || !Campo(S("FK_COMBUSTIVEL_TABELA_ANP"))->IsNull())
        return;
    // A fuel row without a product takes the regulator's "other" product.
    const Variant lOutros = DefTabela().DataBase->GetLookup(Variant(S("999999999")), S("CODIGO"),
                                                            S("COMBUSTIVEL_TABELA_ANP"), S("ID"));
    // If the table has no such code, the product stays null and the post goes on.
    if (!lOutros.IsNull() && !lOutros.IsEmpty())
        Campo(S("FK_COMBUSTIVEL_TABELA_ANP"))->SetAsVariant(lOutros);
}

// Immune paper.

void TMov_NotaFiscalItemPapelImune::CreateBefore()
{
    // Immune paper needs only its table and generator; this class adds no field rules here, and
    // neither does the export one below.
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    Definir("NOTA_FISCAL_ITEM_PAPELIMUNE", "GEN_NOTA_FISCAL_ITEM_PPLIMN");
}

void TMov_NotaFiscalItemExportacao::CreateBefore()
{
    TMov_NotaFiscalItemDetalhe::CreateBefore();
    Definir("NOTA_FISCAL_ITEM_EXPORTACAO", "GEN_NOTA_FISCAL_ITEM_EXP");
}
