/*
 * Works out how much of a product a company should buy and serves the figures in two ways. Ler
 * runs one query, built by SQLSugestao, in a transaction of its own and passes each row through
 * Calcular, which touches no state. Abrir writes the result for one product into the single row of
 * an in-memory data set, which screens reach through DataSource. AbrirTodos returns the figures of
 * all products as a hash and leaves that row alone.
 */
#include "compras/TOtr_CompraSugestao.h"

#include <cmath>

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

namespace {

// Drives the creation, the display format and the zeroing of the columns. Abrir repeats the names
// as literals, so a rename must be made there too.
const char *const kCampos[] = {"GIRO_SUG", "SUGESTAO_SUG", "COMPRAS_SUG", "ESTOQUE_ATUAL", "ESTOQUE_MINIMO_SUG"};

// The balance, the minimum and the two six-month sums of each product in one
// round trip. pUm restricts every part to one product.
QString SQLSugestao(bool pUm)
{
    // Put inside both sums, so that a single product does not make the server add up the orders of
    // all the others first.
    const QString lProduto = pUm ? S(" and pi_sub.FK_PRODUTO = :PRODUTO") : QString();
    // Ler reads these columns by position, 0 to 5, so a change of order here must be followed
    // there. Open purchases without a forecast date count too, whatever their age.
    return S("select p.ID, sl.SALDO, e.ESTOQUE_MINIMO, coalesce(cmp.QUANTIDADE, 0), coalesce(vendas.QUANTIDADE, 0), "
             "un.UTILIZA_CASADECIMAL\r"
             "from PRODUTO p\r"
             "cross join SP_GET_PRODUTO_SALDO(:EMPRESA, p.ID) sl\r"
             "left join PRODUTO_ESTOQUE e on (e.FK_PRODUTO = p.ID and e.FK_EMPRESA = :EMPRESA)\r"
             "left join PRODUTO_UNIDADE un on (un.ID = p.FK_PRODUTO_UNIDADE)\r"
             "left join (select pi_sub.FK_PRODUTO, sum(pi_sub.QUANTIDADE) QUANTIDADE from PEDIDO_ITEM pi_sub\r"
             "  inner join PEDIDO ped_sub on (ped_sub.ID = pi_sub.FK_PEDIDO)\r"
             "  inner join TIPO_PEDIDO tpPed_sub on (tpPed_sub.ID = ped_sub.FK_TIPO_PEDIDO)\r"
             "  where ped_sub.STATUS = 1 and ped_sub.FK_EMPRESA = :EMPRESA\r"
             "    and (ped_sub.DATA_PREVISAO between :INICIO and :FIM or ped_sub.DATA_PREVISAO is null)\r"
             "    and tpPed_sub.TIPO = 1 and tpPed_sub.GERA_ESTOQUE = 'S' and tpPed_sub.STATUS_TP_PEDIDO = 0") +
           lProduto +
           S("\r  group by 1) cmp on (cmp.FK_PRODUTO = p.ID)\r"
             "left join (select pi_sub.FK_PRODUTO, sum(pi_sub.QUANTIDADE) QUANTIDADE from PEDIDO_ITEM pi_sub\r"
             "  inner join PEDIDO ped_sub on (ped_sub.ID = pi_sub.FK_PEDIDO)\r"
             "  inner join TIPO_PEDIDO tpPed_sub on (tpPed_sub.ID = ped_sub.FK_TIPO_PEDIDO)\r"
             "  where ped_sub.STATUS in (2, 4) and ped_sub.FK_EMPRESA = :EMPRESA\r"
             "    and ped_sub.DATA_EMISSAO between :INICIO and :FIM and tpPed_sub.TIPO = 0") +
           lProduto + S("\r  group by 1) vendas on (vendas.FK_PRODUTO = p.ID)") +
           (pUm ? S("\rwhere p.ID = :PRODUTO") : QString());
}

}  // namespace

TOtr_CompraSugestao::TOtr_CompraSugestao(TComponent *AOwner, TAbsDataBase *pBase)
    : TComponent(AOwner), FBase(pBase ? pBase : TBaseDadosPadrao::BD()), FDtSet(std::make_unique<TAbsMemDataSet>())
{
    // The definitions must be complete before CreateDataSet, and the fields that take the display
    // format exist only after it.
    for (const char *c : kCampos)
        FDtSet->FieldDefs().Add(S(c), ftFloat, 0, false);
    FDtSet->CreateDataSet();
    for (const char *c : kCampos)
        FDtSet->FieldByName(S(c))->SetDisplayFormat(S("##0.00"));
    // Holds a plain pointer to FDtSet. The class declares FDataSource after FDtSet, so it is
    // destroyed first.
    FDataSource = std::make_unique<TAbsDtSrc>(FDtSet.get());
}

TOtr_CompraSugestao::~TOtr_CompraSugestao() = default;

TOtr_CompraSugestao::TFiguras TOtr_CompraSugestao::Calcular(double pVendas, double pDias, double pEstoque,
                                                            double pCompras, const Variant &pMinimo,
                                                            bool pUnidadeFracionada)
{
    TFiguras f;
    // 364 sold in 182 days is 2 a day, so 60 per 30 days. A period of zero days gives 0 instead of
    // a division by zero.
    f.Giro = pDias > 0 ? pVendas / pDias * 30 : 0;
    f.Estoque = pEstoque;
    f.Compras = pCompras;
    // A missing minimum and a stored 0 both show as 0, but only the stored 0 goes on to a
    // suggestion.
    f.EstoqueMinimo = pMinimo.IsNull() || pMinimo.IsEmpty() ? 0 : pMinimo.AsDouble();
    // Without a minimum for the company there is nothing to bring the stock back to.
    if (pMinimo.IsNull() || pMinimo.IsEmpty())
        return f;
    // With 60 sold a month, a minimum of 10, 25 in stock and 20 on order, 25 are to buy. A surplus
    // comes out negative and becomes 0.
    double s = f.Giro + f.EstoqueMinimo - f.Estoque - f.Compras;
    if (s < 0)
        s = 0;
    // For units sold whole, 12.02 goes up to 13, while 12.004 is not raised. The 1e-9 keeps a
    // fraction of exactly 0.01 from being missed through binary rounding.
    if (!pUnidadeFracionada) {
        const double lInteiro = std::floor(s);
        // Cents of a unit are noise of the division, not a unit to buy.
        if (s - lInteiro >= 0.01 - 1e-9)
            s = lInteiro + 1;
    }
    f.Sugestao = s;
    return f;
}

QHash<qint32, TOtr_CompraSugestao::TFiguras> TOtr_CompraSugestao::Ler(qint32 pProdutoId, qint32 pEmpresaId)
{
    QHash<qint32, TFiguras> r;
    // Both ends of the period come from this one reading of the clock, so they cannot fall on
    // different days around midnight.
    const TDateTime lAgora = FBase->GetDateTime();
    const TDateTime lFim = DateOf(lAgora);
    const TDateTime lInicio = DateOf(IncMonth(lAgora, -6));
    const double lDias = lFim - lInicio;
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        // Product 0 stands for no product filter. The text has a PRODUTO parameter only when there
        // is one, hence the same test before binding it.
        q.SQL().SetText(SQLSugestao(pProdutoId != 0));
        q.ParamByName(S("EMPRESA")).SetAsInteger(pEmpresaId);
        q.ParamByName(S("INICIO")).SetAsDate(lInicio);
        q.ParamByName(S("FIM")).SetAsDate(lFim);
        if (pProdutoId != 0)
            q.ParamByName(S("PRODUTO")).SetAsInteger(pProdutoId);
        q.Open();
        while (!q.Eof()) {
            // Null is passed on as null because Calcular treats it differently from 0.
            const Variant lMinimo = q.Field(2).IsNull() ? Variant::Null() : Variant(q.Field(2).AsFloat());
            // A product without a unit, or with the flag null, is counted in whole units.
            const bool lFracionada = !q.Field(5).IsNull() && q.Field(5).AsString() == QLatin1String("S");
            r.insert(q.Field(0).AsInteger(),
                     Calcular(q.Field(4).AsFloat(), lDias, q.Field(1).IsNull() ? 0 : q.Field(1).AsFloat(),
                              q.Field(3).AsFloat(), lMinimo, lFracionada));
            q.Next();
        }
        q.Close();
        t->Commit();
    } catch (const Exception &E) {
        t->Rollback();
        throw TExceptionValidacao(E.Message());
    }
    return r;
}

// Leaves exactly one zeroed row, which Abrir then edits. The controls are enabled again on both
// ways out, or an error would leave the bound ones frozen.
void TOtr_CompraSugestao::LimpaSugestao()
{
    FDtSet->DisableControls();
    try {
        FDtSet->EmptyDataSet();
        FDtSet->Append();
        for (const char *c : kCampos)
            FDtSet->FieldByName(S(c))->SetAsFloat(0);
        FDtSet->Post();
    } catch (const Exception &E) {
        FDtSet->EnableControls();
        throw TExceptionValidacao(E.Message());
    }
    FDtSet->EnableControls();
}

TAbsMemDataSet *TOtr_CompraSugestao::Abrir(qint32 pProdutoId, qint32 pEmpresaId)
{
    LimpaSugestao();
    const QHash<qint32, TFiguras> r = Ler(pProdutoId, pEmpresaId);
    // A product that the query did not return gets the default figures, all zero.
    const TFiguras f = r.value(pProdutoId);
    FDtSet->Edit();
    FDtSet->FieldByName(S("GIRO_SUG"))->SetAsFloat(f.Giro);
    FDtSet->FieldByName(S("SUGESTAO_SUG"))->SetAsFloat(f.Sugestao);
    FDtSet->FieldByName(S("COMPRAS_SUG"))->SetAsFloat(f.Compras);
    FDtSet->FieldByName(S("ESTOQUE_ATUAL"))->SetAsFloat(f.Estoque);
    FDtSet->FieldByName(S("ESTOQUE_MINIMO_SUG"))->SetAsFloat(f.EstoqueMinimo);
    FDtSet->Post();
    return FDtSet.get();
}

QHash<qint32, TOtr_CompraSugestao::TFiguras> TOtr_CompraSugestao::AbrirTodos(qint32 pEmpresaId)
{
    return Ler(0, pEmpresaId);
}
