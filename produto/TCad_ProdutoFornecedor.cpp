/*
 * Keeps the supplier links of a product (PRODUTO_FORNECEDOR) and derives each link's purchase
 * price and IPI from its cost components. CreateBefore sets the table, query and lookup, then
 * CreateAfter hooks the dataset and field events, so the fields must exist by then. An edit to a
 * component goes through FieldOnChange to one of two calculations, which work in opposite
 * directions between IPI rate and IPI amount and are kept from triggering each other. Posting
 * checks the supplier of one row, while the separate validator looks for duplicates across all
 * rows.
 */
#include "produto/TCad_ProdutoFornecedor.h"

#include <QHash>
#include <optional>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "TPZ_Variant.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// Every field whose change moves the purchase price; IPI_VALOR moves the rate instead.
const char *const kComponentesPreco[] = {"VALOR_BRUTO", "DESCONTO_PERCENTUAL_1", "DESCONTO_PERCENTUAL_2",
                                         "ACRESCIMO_PERCENTUAL", "IPI_PERCENTUAL", "ICMS_ST_UNITARIO", "FCP_ST_VALOR",
                                         "FRETE", "SEGURO", "CBS", "IBS_UF", "IBS_MUN", "ISEL"};

// Decimals of the IPI rate, used for both its display mask and its rounding so that the two agree;
// 0 while DadosGerais is null.
int CasasIPI()
{
    return DadosGerais ? DadosGerais->CasasDecimaisIPI() : 0;
}

// Runs pAcao with the OnChange of pCampo detached, so a calculated value written to that field
// does not start the opposite calculation. The handler is put back on the exception path too;
// otherwise one failed calculation would leave the field deaf to later edits. pCampo must not be
// null.
template <class F>
void SemMudanca(TField *pCampo, F &&pAcao)
{
    auto lHandler = std::move(pCampo->OnChange);
    pCampo->OnChange = {};
    try {
        pAcao();
    } catch (...) {
        pCampo->OnChange = std::move(lHandler);
        throw;
    }
    pCampo->OnChange = std::move(lHandler);
}

}  // namespace

void TCad_ProdutoFornecedor::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_FORNECEDOR");
    DefTabela().Generator = S("GEN_PRODUTO_FORNECEDOR");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    // The alias LKP_FORNECEDOR has to match the lookup field registered below. Because of the
    // inner join, a link whose supplier has no CADASTRO row is not listed.
    DefTabela().SQL_Select = S("select PrForn.*, Cad.FANTASIA LKP_FORNECEDOR\r"
                               "from PRODUTO_FORNECEDOR PrForn\r"
                               "inner join CADASTRO Cad on (Cad.ID = PrForn.FK_FORNECEDOR)\r"
                               "where PrForn.FK_PRODUTO = :FK_PRODUTO");
    // The filter offers records flagged as supplier and also those flagged as company, so a
    // company can be chosen as a product's supplier.
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_FORNECEDOR"), S("LKP_FORNECEDOR"), ftString, 50,
              S("(CHK_FORNECEDOR = 'S' OR CHK_EMPRESA='S') "), true, TpLk_Fornecedor);
}

void TCad_ProdutoFornecedor::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // Filled only when still empty, so a predicate assigned before this point is kept. It is asked
    // again at each price calculation, not once here.
    if (!Fase2027)
        Fase2027 = [] { return TPZ_Geral::isEnabledRtc_fase2027(); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    for (const char *c : kComponentesPreco)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    Campo(S("IPI_VALOR"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    Campo(S("NRO_FCI"))->SetEditMask(S("AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA;1; "));
    // What the purchase price is made of is never negative and a discount or the IPI never
    // passes 100 %: a 325 % discount would make a negative purchase price.
    struct TLimite {
        const char *Campo, *Rotulo;
        std::optional<double> Maximo;
    };
    // An empty Maximo means no upper limit: an increase may pass 100 %, the discounts and the IPI
    // may not.
    static const TLimite kLimites[] = {
        {"VALOR_BRUTO", "Valor Bruto", {}},           {"DESCONTO_PERCENTUAL_1", "Desconto 1 %", 100},
        {"DESCONTO_PERCENTUAL_2", "Desconto 2 %", 100}, {"ACRESCIMO_PERCENTUAL", "Acréscimo %", {}},
        {"IPI_PERCENTUAL", "IPI %", 100},             {"FRETE", "Frete", {}},
        {"SEGURO", "Seguro", {}},                     {"ICMS_ST_UNITARIO", "ICMS ST", {}},
        {"FCP_ST_VALOR", "FCP ST", {}},               {"PRECO_COMPRA", "Preço de Compra", {}},
    };
    for (const TLimite &l : kLimites) {
        TField *f = Campo(S(l.Campo));
        f->SetDisplayLabel(S(l.Rotulo));
        f->SetMinValue(0);
        f->SetMaxValue(l.Maximo);
    }
    TField *lIpi = Campo(S("IPI_PERCENTUAL"));
    const int n = CasasIPI();
    // With 2 decimals the masks become ",0.00" for display and "0.00" for editing; with none they
    // are ",0" and "0". Only the display mask groups thousands.
    lIpi->SetDisplayFormat(n > 0 ? S(",0.") + QString(n, QLatin1Char('0')) : S(",0"));
    lIpi->SetEditFormat(n > 0 ? S("0.") + QString(n, QLatin1Char('0')) : S("0"));
}

void TCad_ProdutoFornecedor::DataSetNewRecord(TDataSet *d)
{
    // The first supplier of a product is its principal one (the row being
    // inserted is not among the rows counted).
    d->FieldByName(S("PRINCIPAL"))->SetAsString(DtSet()->RecordCount() == 0 ? S("S") : S("N"));
    // A new row starts with every component at 0, so the price is built up from zero as the user
    // fills the fields in.
    for (const char *c : kComponentesPreco)
        d->FieldByName(S(c))->SetAsInteger(0);
    d->FieldByName(S("IPI_VALOR"))->SetAsInteger(0);
    d->FieldByName(S("PRECO_COMPRA"))->SetAsInteger(0);
}

// Picks the direction of the calculation. A typed IPI_VALOR is kept and the rate is derived from
// it; any other component recalculates the IPI amount and the price. The field about to be written
// is muted, since its own handler would otherwise calculate back and could replace the typed value
// with one derived from a rounded rate. Outside DtSetSt_Browsing nothing is calculated and the
// stored values stay as they are.
void TCad_ProdutoFornecedor::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Sender->FieldName().toUpper() == S("IPI_VALOR"))
        SemMudanca(Campo(S("IPI_PERCENTUAL")), [this] { CalculaIPIPercentual(); });
    else
        SemMudanca(Campo(S("IPI_VALOR")), [this] { CalculaPrecoCompra(); });
}

// Each percentage is turned into an amount and rounded before it is summed, so the price agrees
// with the rounded parts. The second discount applies to what the first one left. For gross 100,
// discounts of 10 % and 5 %, freight 10 and IPI 10 %: D1 is 10, D2 is 4.50 (5 % of 90), the IPI
// base is 100 - 10 + 10 = 100, the IPI is 10, and the price is 100 - 10 - 4.50 + 10 + 10 = 105.50.
// Call it with the OnChange of IPI_VALOR muted.
void TCad_ProdutoFornecedor::CalculaPrecoCompra()
{
    const auto V = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    const double lBruto = V("VALOR_BRUTO");
    const double D1 = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto, V("DESCONTO_PERCENTUAL_1")));
    const double D2 = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto - D1, V("DESCONTO_PERCENTUAL_2")));
    const double A = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto, V("ACRESCIMO_PERCENTUAL")));
    // The second discount does not reduce the IPI base.
    const double lIpi = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto + A - D1 + V("FRETE") + V("SEGURO"), V("IPI_PERCENTUAL")));
    Campo(S("IPI_VALOR"))->SetAsFloat(lIpi);
    double lPreco = lBruto - D1 - D2 + A + lIpi + V("ICMS_ST_UNITARIO") + V("FCP_ST_VALOR") + V("FRETE") + V("SEGURO");
    // These four taxes enter the price only when the predicate says so; an empty predicate counts
    // as no.
    if (Fase2027 && Fase2027())
        lPreco += V("CBS") + V("IBS_UF") + V("IBS_MUN") + V("ISEL");
    Campo(S("PRECO_COMPRA"))->SetAsFloat(lPreco);
}

// The inverse of the IPI step in CalculaPrecoCompra, so its base must stay the same as there: the
// second discount is left out. With gross 100, a first discount of 10 % and an IPI amount of 9,
// the base is 90 and the rate is 10 %. Call it with the OnChange of IPI_PERCENTUAL muted.
void TCad_ProdutoFornecedor::CalculaIPIPercentual()
{
    const auto V = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    const double lBruto = V("VALOR_BRUTO");
    const double D1 = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto, V("DESCONTO_PERCENTUAL_1")));
    const double A = TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBruto, V("ACRESCIMO_PERCENTUAL")));
    const double B = TPZ_Numeric::ArredondarValor(lBruto + A - D1 + V("FRETE") + V("SEGURO"));
    Campo(S("IPI_PERCENTUAL"))
        ->SetAsFloat(TPZ_Numeric::Arredondar(TPZ_Numeric::GetPerc(B, V("IPI_VALOR")), CasasIPI(), true));
}

// Throwing here stops the post. Deletions pass unchecked, so a link with a missing or inactive
// supplier can still be removed.
void TCad_ProdutoFornecedor::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lFornecedor = d->FieldByName(S("FK_FORNECEDOR"));
    ExigirCampo(!(lFornecedor->IsNull() || lFornecedor->AsInteger() == 0), lFornecedor,
                S("O Campo Fornecedor não pode estar em Branco"));
    // Only the principal supplier has to be active; an ordinary link to an inactive one is
    // accepted.
    if (d->FieldByName(S("PRINCIPAL"))->AsString() != S("S"))
        return;
    const Variant lStatus = DefTabela().DataBase->GetLookup(lFornecedor->AsVariant(), S("ID"), S("CADASTRO"), S("STATUS"),
                                                            {}, Transaction(), false);
    // Status 1 is the one accepted as active. A null lookup result passes without an error.
    if (!lStatus.IsNull() && lStatus.AsInteger() != 1) {
        // Left non-principal, so that saving again keeps it as an ordinary link.
        d->FieldByName(S("PRINCIPAL"))->SetAsString(S("N"));
        throw TExceptionValidacao(S("O Fornecedor Principal deve estar ativo"));
    }
}

TField *TOtr_ProdutoValidar::Campo(const QString &)
{
    return nullptr;
}

// Returns false when two rows share a supplier, leaving the cursor on the first of the pair. With
// suppliers 7, 9, 7 the scan stops at the third row and goes back to the first. When there are no
// duplicates the cursor ends past the last row, so a caller that needs the previous position must
// restore it. FProdutoFornecedor has to be set beforehand.
bool TOtr_ProdutoValidar::Validar()
{
    TAbsDtSet *d = FProdutoFornecedor->DtSet();
    QHash<qint32, TBookmark> lVistos;
    for (d->First(); !d->Eof(); d->Next()) {
        const qint32 lFornecedor = d->FieldByName(S("FK_FORNECEDOR"))->AsInteger();
        const auto i = lVistos.constFind(lFornecedor);
        if (i != lVistos.constEnd()) {
            d->GotoBookmark(i.value());
            return false;
        }
        lVistos.insert(lFornecedor, d->GetBookmark());
    }
    return true;
}

// Meant to run before links are entered: raises an error when CADASTRO has no record flagged as
// supplier with a status other than 2. A null status does not satisfy the condition in SQL, so
// such a record does not count. "first 1 ID" limits the query to one row, as only existence
// matters, and the exception also carries the name TfCad_Fornecedor.
void TCad_ProdutoFornecedor::ExigirFornecedorCadastrado()
{
    if (TPZ_Variant::IsEmptyOrNull(DefTabela().DataBase->GetLookup(Variant(S("S")), S("CHK_FORNECEDOR"), S("CADASTRO"),
                                                                   S("first 1 ID"), S("STATUS <> 2"), Transaction(),
                                                                   false)))
        throw TExceptionCadastroAusente(S("Não há fornecedor cadastrado!\rCadastre o fornecedor do produto em Cadastro > "
                                          "Cadastro > Fornecedores e escolha-o na aba Fornecedores do produto."),
                                        S("TfCad_Fornecedor"));
}
