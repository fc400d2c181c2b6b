/*
 * Keeps the automatic discount rules of one product as a detail of the product's record, on top of
 * the general order discount entity. Instalar gives the product class a factory for it, and
 * CreateBefore turns the inherited select into one by product and rule type. Before a post, the
 * rule is compared with the other rows loaded in the dataset, and a conflict in the same period
 * raises a validation exception. The checks therefore see only what that select brought in.
 */
#include "compras/TCad_ProdutoDescontoAutomatico.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_Produto.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TVendaDescontoTipo.h"

namespace {

bool SiteUtiliza()
{
    // Each link is tested before the next is followed, so a configuration not yet loaded counts as
    // the site not being in use.
    return GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->EZelnar() && GSysCfg()->Geral()->EZelnar()->SiteUtiliza;
}

// A date field read as a day number, an empty one as 0.
double Dia(const Variant &v)
{
    // The cast drops the time of day, so 45000.75 becomes 45000 and periods compare by whole days.
    return v.IsNull() || v.IsEmpty() ? 0 : double(int(v.AsDouble()));
}

bool Entre(double x, double a, double b)
{
    return x >= a && x <= b;
}

}  // namespace

QString TCad_ProdutoDescontoAutomatico::GetTiposDescontoAutomatico()
{
    // These numbers go as text into the select's IN list; a type left out here is neither loaded
    // nor seen by the checks before a post.
    QStringList l{S("0"), S("7"), S("9"), S("1"), S("2"), S("4")};
    if (SiteUtiliza())
        l << S("3") << S("11");
    return l.join(S(",\r"));
}

void TCad_ProdutoDescontoAutomatico::Instalar()
{
    TCad_Produto::CriarDescontosAutomaticos() = [](TCad_Produto *p) -> TBaseSistema * {
        return TBase::Create<TCad_ProdutoDescontoAutomatico>(p);
    };
}

void TCad_ProdutoDescontoAutomatico::CreateBefore()
{
    TCad_PedidoDesconto::CreateBefore();
    SetPrimaryKeys({S("FK_PRODUTO"), S("ID")});
    DefTabela().TableName = S("PEDIDO_DESCONTO");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().Generator = S("GEN_PEDIDO_DESCONTO");
    DefTabela().GeneratorField = S("ID");
    // Every automatic rule of the product, of every company; the types are this program's own numbers.
    QString &lSelect = DefTabela().SQL_Select;
    // The inherited select must contain this exact text: QString::replace changes nothing when it
    // finds no match, and the filter would stay by ID.
    lSelect.replace(S("where PD.ID = :ID"),
                    S("where PD.TIPO in (") + GetTiposDescontoAutomatico() + S(") and PD.FK_PRODUTO = :FK_PRODUTO"));
    FAviso = false;
}

void TCad_ProdutoDescontoAutomatico::CreateAfter()
{
    TCad_PedidoDesconto::CreateAfter();
    DataSource()->OnDataChange = [this](TDataSource *s, TField *f) { OnDataChange(s, f); };
}

void TCad_ProdutoDescontoAutomatico::OnDataChange(TDataSource *Sender, TField *Field)
{
    if (DataChange)
        DataChange(Sender, Field);
}

void TCad_ProdutoDescontoAutomatico::DataSetNewRecord(TDataSet *pDataSet)
{
    TCad_PedidoDesconto::DataSetNewRecord(pDataSet);
    Campo(S("TIPO"))->SetAsInteger(TPdDs_PercentualDesconto);
}

void TCad_ProdutoDescontoAutomatico::DataSetBeforePost(TDataSet *pDataSet)
{
    TAbsDtSet &d = *DtSet();
    // Leaving here also skips the inherited handler, so neither its work nor the conflict checks
    // run for a deletion or outside browsing status.
    if (d.Status() != DtSetSt_Browsing || d.RegStatus() == RegSt_Deleting)
        return;
    FValidaProduto = false;
    TCad_PedidoDesconto::DataSetBeforePost(pDataSet);

    const auto F = [this](const char *c) { return Campo(S(c))->AsVariant(); };
    const int lTipo = Inteiro(F("TIPO"));
    const int lEmpresa = Inteiro(F("FK_EMPRESA"));
    const double lInicio = Dia(F("DATA_INICIO")), lFim = Dia(F("DATA_FINAL"));
    // The row's own zero-based index, so that a rule is not found in conflict with itself. RecNo
    // counts from 1: record 1 is row 0.
    const int lProprio = d.State() == dsInsert ? d.LinhaInsercao() : d.RecNo() - 1;
    const auto Coluna = [&d](const char *c) { return d.FieldByName(S(c))->Index(); };
    const int fTipo = Coluna("TIPO"), fEmpresa = Coluna("FK_EMPRESA"), fStatus = Coluna("STATUS"),
              fInicio = Coluna("DATA_INICIO"), fFim = Coluna("DATA_FINAL"), fEcommerce = Coluna("ECOMMERCE_DESCONTO"),
              fTabela = Coluna("FK_TABELA_PRECO_DESCONTO"), fBrinde = Coluna("FK_PRODUTO_BRINDE");
    const auto Sobrepoe = [&](int i) {
        // A rule with neither date has no limit in time and overlaps every other.
        if (lInicio == 0 && lFim == 0)
            return true;
        const double s = Dia(d.ValueAt(i, fInicio)), e = Dia(d.ValueAt(i, fFim));
        // Both ends count: 10 to 20 overlaps 20 to 30 but not 21 to 30. The last two tests catch a
        // period lying wholly inside the other row's, such as 10 to 20 within 1 to 30.
        return (s == 0 && e == 0) || Entre(s, lInicio, lFim) || Entre(e, lInicio, lFim) || Entre(lInicio, s, e) ||
               Entre(lFim, s, e);
    };
    // The other active rules that overlap the one posted in time, passing pOutra.
    const auto Existe = [&](auto pOutra) {
        for (int i = 0; i < d.RecordCount(); ++i)
            if (i != lProprio && Inteiro(d.ValueAt(i, fStatus)) == 0 && Sobrepoe(i) && pOutra(i))
                return true;
        return false;
    };
    const auto MesmaEmpresa = [&](int i) { return Inteiro(d.ValueAt(i, fEmpresa)) == lEmpresa; };
    const auto Preenchido = [&](int i, int f) {
        const Variant v = d.ValueAt(i, f);
        return !v.IsNull() && !v.IsEmpty();
    };
    const QString lGlobal = S("Já existe um desconto global configurado ou um desconto de outro tipo para este produto");
    // For the remaining types, one overlapping active rule of the same company is enough to
    // refuse, whatever its type.
    if (lTipo != TPdDs_PercentualDescontoEcommerce && lTipo != TPdDs_PercentualDescontoPorTabela && lTipo != TPdDs_CompreXGanheYEcommerce &&
        Existe([&](int i) { return MesmaEmpresa(i); }))
        throw TExceptionValidacao(lGlobal);
    // In effect this decides for the price-table type alone, as the other types that reach it have
    // just been shown to have no overlapping rule in the company. A table rule may stand beside
    // other table rules and the e-commerce types, but not beside, say, a plain percentage.
    if (lTipo != TPdDs_PercentualDescontoEcommerce && lTipo != TPdDs_CompreXGanheYEcommerce && Existe([&](int i) {
            const int t = Inteiro(d.ValueAt(i, fTipo));
            return MesmaEmpresa(i) && t != lTipo && t != TPdDs_PercentualDescontoEcommerce && t != TPdDs_CompreXGanheYEcommerce &&
                   !(t >= 12 && t <= 19);
        }))
        throw TExceptionValidacao(lGlobal);
    // The company is not compared here, so a rule of another company also blocks this one; rows
    // without an e-commerce discount are passed over.
    if (lTipo == TPdDs_PercentualDescontoEcommerce && Existe([&](int i) {
            return Inteiro(d.ValueAt(i, fTipo)) == TPdDs_PercentualDescontoEcommerce && Preenchido(i, fEcommerce);
        }))
        throw TExceptionValidacao(S("Percentual de desconto ou Periodo já cadastrado para este produto!"));
    // Table rules may share a period when their tables differ: with table 5 active from 1 to 10,
    // another for table 5 from 10 to 20 is refused and one for table 6 is accepted.
    if (lTipo == TPdDs_PercentualDescontoPorTabela && Existe([&](int i) {
            return MesmaEmpresa(i) && Inteiro(d.ValueAt(i, fTipo)) == TPdDs_PercentualDescontoPorTabela &&
                   Inteiro(d.ValueAt(i, fTabela)) == Inteiro(F("FK_TABELA_PRECO_DESCONTO"));
        }))
        throw TExceptionValidacao(
            S("Já existe uma promoção válida deste tipo com a mesma tabela de preço cadastrada para este produto!"));
    // Also compared across companies, and only against rows that have a gift product filled in.
    if (lTipo == TPdDs_CompreXGanheYEcommerce && Existe([&](int i) {
            return Inteiro(d.ValueAt(i, fTipo)) == TPdDs_CompreXGanheYEcommerce && Preenchido(i, fBrinde);
        }))
        throw TExceptionValidacao(S("Desconto já cadastrado para este produto!"));

    const TSysCfgGeralVenda *v = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
    // Reached only when no check has thrown. It warns without stopping the post, also when the
    // sales settings are not available, and the flag keeps later posts from repeating it.
    if (!FAviso && (!v || v->VendaDesconto != TVendaDescTP_DescontoAutomatico)) {
        TPortaMensagem::Avisar(S("Para que os descontos sejam efetuados, é necessário configurar nos parametros a opção:\r"
                                 "Desconto na Venda (Por Desconto Automático)!"));
        FAviso = true;
    }
}
