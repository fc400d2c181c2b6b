/*
 * Carries a sales order's line through its life: opening values, reactions to typed fields, taxes,
 * checks at post time and merging with an equal line. FieldOnChange turns a product into price,
 * IPI rate, promotions and stock; DataSetBeforePost then recomputes price, taxes and totals before
 * it validates; DataSetAfterPost may fold the new line into an older one. The data set's status
 * steers all this: what the operator does gets the full rules, while writes made under
 * TManipulando or during sending skip part of them. The order that owns the line supplies company,
 * customer, order type and price table, so several steps end early when there is none.
 */
#include "pedido/TMov_VendaPedidoItem.h"

#include <vector>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TCacheTBase.h"
#include "TFieldHelper.h"
#include "TPortaMensagem.h"
#include "TDadosGerais.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/TOtr_ProdutoSaldo.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TErroInternoMsg.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TPedDescontoTipo.h"
#include "enums/TSimNao.h"
#include "enums/TTravaQtdeMaxVenda.h"
#include "enums/TTravaVendaEstoque.h"
#include "enums/TUtlzIPIEmbutidoValUnitario.h"
#include "enums/TVendaDescontoTipo.h"

namespace {

// Null until the global configuration exists, so callers test the result before reading a setting.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

// With no configuration the answer is the mode without embedded IPI, which turns off each branch
// that treats the typed price as including the tax.
TUtlzIPIEmbutidoValUnitario IpiEmbutido()
{
    return Geral() ? Geral()->Venda()->DigitaValorUnitarioComIpi : tpUtlzIPIEmbutidoValUnitarioNao;
}

// Switches the item data set to programmatic handling and back on every exit.
class TManipulando {
public:
    // The old status is read in the initializer list, before the body changes it. Nested uses
    // therefore unwind correctly: an inner one started under handling returns to handling, not to
    // browsing.
    explicit TManipulando(TAbsDtSet *d) : FDtSet(d), FAntes(d->Status()) { d->SetStatus(DtSetSt_Handling); }
    ~TManipulando() { FDtSet->SetStatus(FAntes); }

private:
    TAbsDtSet *FDtSet;
    TDtSetStatus FAntes;
};

} // namespace

// Null when the owner is another kind of order or there is no owner; the sales rules below are
// skipped in that case.
TMov_VendaPedido *TMov_VendaPedidoItem::VendaPedido() const
{
    return dynamic_cast<TMov_VendaPedido *>(Owner());
}

void TMov_VendaPedidoItem::CreateDtSet()
{
    TMov_PedidoItem::CreateDtSet();
    // The handler already installed is kept and called first, so fields added by the base class
    // are still created and the Find tests below can see them.
    const auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        // These fields are added only when the definitions lack them; adding a name that is
        // already there would duplicate it.
        for (const char *c : {"QUANTIDADE_ORCAMENTO", "ESTOQUE_DISPONIVEL", "ESTOQUE_ATUAL", "ESTOQUE_POR_CAIXAS",
                              "ULTIMO_PRECO_PROD_CLIENTE", "VALOR_CONVERSAO", "VALOR_CONVERSAO_IPI"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftFloat, 0, false);
        // The size matches the 1000 characters at which GetTextoPromocoes cuts its text; change
        // both together.
        if (!d->FieldDefs().Find(S("PROMOCOES_DISPONIVEIS")))
            d->FieldDefs().Add(S("PROMOCOES_DISPONIVEIS"), ftString, 1000, false);
    };
    // The stock lock starts on and the minimum-sale lock starts off. The latter is consulted in
    // DataSetBeforePost and suspended by Agrupar while it merges.
    FTravaVendaEstoqueAtivada = true;
    FTravaMinimoVendaAtivada = false;
}

void TMov_VendaPedidoItem::CreateAfter()
{
    TMov_PedidoItem::CreateAfter();
    // FieldOnChange has a branch for each of these: the two box prices are divided back into unit
    // prices, and a new box size recomputes VALOR_CONVERSAO.
    for (const char *c : {"VALOR_CONVERSAO", "VALOR_CONVERSAO_IPI", "LKP_PRODUTO_ITENS_CAIXA"})
        Vigiar(S(c));
    for (const char *c : {"ESTOQUE_ATUAL", "ESTOQUE_DISPONIVEL", "QUANTIDADE_ORCAMENTO", "VALOR_FLEX"})
        Campo(S(c))->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
            EstoqueGetText(Sender, Text, DisplayText);
        };
    // The stock policy is read once, for the company in DadosGerais, and FieldOnChange uses this
    // copy. A later change in the configuration does not reach an entity already created.
    if (GSysCfg() && DadosGerais)
        FTravaVendaEstoque = GSysCfg()->Empresa(DadosGerais->EmpresaID())->Venda()->VendaSemEstoque;
    // While this is false, a quantity refused by the stock lock is set to zero and the exception
    // stops in FieldOnChange. A caller that needs the exception must set it to true.
    FShowRaise = false;
    // The derived prices take format and precision from VALOR_UNITARIO, so the same amount is not
    // shown with different decimals from one column to the next.
    TField *lUnitario = Campo(S("VALOR_UNITARIO"));
    for (const char *c : {"VALOR_CONVERSAO", "VALOR_CONVERSAO_IPI", "VALOR_UNITARIO_IPI"}) {
        Campo(S(c))->SetDisplayFormat(lUnitario->DisplayFormat());
        Campo(S(c))->SetEditFormat(lUnitario->EditFormat());
        Campo(S(c))->SetPrecision(lUnitario->Precision());
    }
}

void TMov_VendaPedidoItem::Ordem(const QString &pCampo)
{
    DtSet()->SetIndexFieldNames(pCampo);
}

void TMov_VendaPedidoItem::DataSetBeforeInsert(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetBeforeInsert(DataSet);
    TMov_VendaPedido *p = VendaPedido();
    // Runs before the new line exists, hence the >= test: with a limit of 10, the tenth line
    // enters at a count of 9 and the eleventh is refused at 10. A limit of 0 means no limit.
    if (Navegando() && p && p->FQtdeMaxItem != 0 && DtSet()->RecordCount() >= p->FQtdeMaxItem)
        throw TExceptionValidacao(S("Atingido limite máximo de itens no pedido!"));
}

void TMov_VendaPedidoItem::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetNewRecord(DataSet);
    if (!Navegando())
        return;
    Campo(S("ULTIMO_PRECO_PROD_CLIENTE"))->Clear();
    Campo(S("IMPRESSO"))->SetAsInteger(0);
    Campo(S("IMPRESSO_QTD"))->SetAsFloat(0);
    TMov_VendaPedido *p = VendaPedido();
    // The line keeps its own copy of the price table, which Agrupar later compares when two unit
    // prices differ.
    if (p)
        Campo(S("FK_TABELA_PRECO"))->SetAsVariant(p->Campo(S("FK_TABELA_PRECO"))->AsVariant());
    TSysCfgGeral *g = Geral();
    const TModuloVendedor lModo = g ? g->Venda()->ModuloVendedor : TMdlVnddr_Normal;
    if (lModo == TMdlVnddr_ItemUsuarioLogado) {
        // The user's employee must be registered as a seller. A user without an employee skips the
        // lookup, and either kind of null refuses the new line.
        const Variant lFuncionario =
            DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->Funcionario : Variant::Null();
        const Variant lVendedor = lFuncionario.IsNull()
                                      ? Variant::Null()
                                      : Base()->GetLookup(lFuncionario, S("ID"), S("CADASTRO"), S("ID"), S("CHK_VENDEDOR = 'S'"));
        if (lVendedor.IsNull())
            throw TExceptionValidacao(S("O usuário atual não é um vendedor!"));
        Campo(S("FK_VENDEDOR"))->SetAsVariant(lVendedor);
    } else if (lModo == TMdlVnddr_ItemSelecionado) {
        Campo(S("FK_VENDEDOR"))->SetAsVariant(FVendedorID);
    }
    // An order that still has no seller takes the one from this line; a seller already on the
    // order is left alone.
    if ((lModo == TMdlVnddr_ItemUsuarioLogado || lModo == TMdlVnddr_ItemSelecionado) && p &&
        p->Campo(S("FK_VENDEDOR"))->IsNull())
        p->Campo(S("FK_VENDEDOR"))->SetAsVariant(Campo(S("FK_VENDEDOR"))->AsVariant());
    if (g && g->SistemaFlex()->UtilizaSistemaFlex)
        Campo(S("TIPO_DESCONTO"))->SetAsInteger(TPdDscTp_Flex);
}

void TMov_VendaPedidoItem::DataSetAfterPost(TDataSet *DataSet)
{
    // Merging comes before the base handler, so that handler runs when the lines are already in
    // their final shape. Posts made by the program or while sending are not merged.
    if (DtSet()->Status() == DtSetSt_Browsing && Geral() && Geral()->Venda()->AgrupamentoItens && !IgnoraAgrupamento())
        Agrupar();
    TMov_PedidoItem::DataSetAfterPost(DataSet);
}

// Adds the line just posted to the first other line that matches it and deletes the new one. The
// new line's values are copied first, because F and V read whichever record the cursor is on and
// the search moves it.
void TMov_VendaPedidoItem::Agrupar()
{
    TAbsDtSet *d = DtSet();
    const auto F = [this](const char *c) { return Campo(S(c)); };
    const auto V = [&F](const char *c) { return F(c)->IsNull() ? 0.0 : F(c)->AsFloat(); };
    // Notes are compared without case or outer spaces, so " Azul" and "azul" do not keep two lines
    // apart.
    const auto Nota = [&F] { return F("OBSERVACAO")->AsString().trimmed().toUpper(); };
    const int lNova = d->RecNo();
    const qint32 lProduto = F("FK_PRODUTO")->AsInteger();
    const double lUnitario = TPZ_Numeric::Arredondar(V("VALOR_UNITARIO"), 2, true);
    const Variant lLista = F("FK_LISTA_ESCOLAR")->AsVariant();
    const QString lNota = Nota();
    const qint32 lTabela = F("FK_TABELA_PRECO")->AsInteger();
    // Amounts that belong to the whole line and must be added along with the quantity. Percentages
    // are left out, since adding them would give a wrong rate.
    static const char *const kSomados[] = {"VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_SUBSIDIO",
                                           "FRETE_VALOR",    "SEGURO_VALOR",    "VALOR_IPI"};
    std::vector<double> lNovos;
    for (const char *c : kSomados)
        lNovos.push_back(V(c));
    const double lQuantidade = V("QUANTIDADE");

    // The locks are lifted because the merge edits and posts a line that had already been
    // accepted. The minimum-sale lock's value is saved so it can be put back.
    const bool lMinimo = TravaMinimoVendaAtivada();
    SetTravaMinimoVendaAtivada(false);
    SetTravaDescontoMaximo(false);
    d->DisableControls();
    // Detached so that the Gravar and Excluir below do not come back into this merge through the
    // post event.
    const TDataSetNotifyEvent lDepois = d->AfterPost;
    d->AfterPost = nullptr;
    TMov_Pedido *lPedido = Pedido();
    if (lPedido)
        lPedido->FPermitirRateio = false;
    // Called on both the normal and the failing exit. The minimum-sale lock returns to its saved
    // value, while FPermitirRateio and the maximum-discount lock end switched on whatever they
    // were before.
    const auto lRestaurar = [&] {
        if (lPedido)
            lPedido->FPermitirRateio = true;
        d->AfterPost = lDepois;
        d->EnableControls();
        SetTravaMinimoVendaAtivada(lMinimo);
        SetTravaDescontoMaximo(true);
    };
    // The new line must not match itself, hence the record number test. Product, school list and
    // note have to agree; a different unit price is still accepted when CheckDescontoTabela allows
    // it for the two price tables.
    const auto Igual = [&] {
        if (d->RecNo() == lNova || F("FK_PRODUTO")->AsInteger() != lProduto || F("FK_LISTA_ESCOLAR")->AsVariant() != lLista ||
            Nota() != lNota)
            return false;
        if (TPZ_Numeric::Arredondar(V("VALOR_UNITARIO"), 2, true) == lUnitario)
            return true;
        const qint32 lEmpresa = lPedido ? lPedido->Campo(S("FK_EMPRESA"))->AsInteger() : 0;
        return TOtr_PedidoDesconto::CheckDescontoTabela(lProduto, lEmpresa, lTabela, F("FK_TABELA_PRECO")->AsInteger());
    };
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            if (!Igual())
                continue;
            // Returns to the new line by its record number and deletes it. The range test keeps a
            // stale number from deleting some other line, and the sequence steps back because the
            // number given to the new line is free again.
            const auto lExcluirNova = [&] {
                if (lNova < 1 || lNova > d->RecordCount())
                    throw TExceptionErroInterno(S("Houve um erro no agrupamento e o item não pode ser excluido!"));
                d->SetRecNo(lNova);
                Excluir();
                SetSequencia(Sequencia() - 1);
            };
            try {
                Editar();
                const double lSoma = V("QUANTIDADE") + lQuantidade;
                // A sum of zero is treated as lack of stock, so it follows the same path as a
                // refusal by the stock lock.
                if (lSoma == 0)
                    throw TExceptionTravaVendaSemEstoque(S("Produto sem Estoque!"));
                // All sums are taken before the first write. Changing QUANTIDADE can make
                // FieldOnChange rewrite VALOR_DESCONTO from the customer's discount, and the
                // totals written afterwards replace that. Lines of 2 and 3 units with discounts of
                // 1.00 and 1.50 become 5 units with 2.50.
                std::vector<double> lTotais;
                for (size_t k = 0; k < std::size(kSomados); ++k)
                    lTotais.push_back(V(kSomados[k]) + lNovos[k]);
                F("QUANTIDADE")->SetAsFloat(lSoma);
                for (size_t k = 0; k < std::size(kSomados); ++k)
                    F(kSomados[k])->SetAsFloat(lTotais[k]);
                // The merged quantity is new, so the line returns to the value a new line starts
                // with.
                F("IMPRESSO")->SetAsInteger(0);
                // Runs after the summed VALOR_IPI and the new quantity are in the fields, and
                // before the post.
                AtualizaPercentualIPI();
                Gravar();
            } catch (const TExceptionTravaVendaSemEstoque &e) {
                // The older line goes back to its former quantity and the new line is removed as
                // well, so the refused quantity stays on neither. The different exception type
                // tells callers that the refusal happened during a merge.
                Cancelar();
                lExcluirNova();
                throw TExceptionTravaVendaSemEstoqueOnAgrupamento(e.Message());
            } catch (...) {
                Cancelar();
                lExcluirNova();
                throw;
            }
            lExcluirNova();
            // One merge is enough: the new line is gone, and its record number no longer points to
            // it.
            break;
        }
        // After a deletion the old position may be past the end: a new line that was 4 of 4 leaves
        // 3 records, so the cursor goes to the last. With no merge it returns to the new line.
        if (lNova >= 1 && lNova <= d->RecordCount())
            d->SetRecNo(lNova);
        else
            d->Last();
    } catch (...) {
        lRestaurar();
        throw;
    }
    lRestaurar();
}

// Undoes, for editing, the split made by CalcularValorUnitarioComIPI: the price with IPI goes back
// into VALOR_UNITARIO, so the operator edits the price as it was typed. The next post splits it
// again.
void TMov_VendaPedidoItem::DataSetAfterEdit(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetAfterEdit(DataSet);
    if (!Navegando() || IpiEmbutido() == tpUtlzIPIEmbutidoValUnitarioNao)
        return;
    TManipulando lManipulando(DtSet());
    const double lUnitarioIpi = Campo(S("VALOR_UNITARIO_IPI"))->AsFloat();
    // Rounded values are compared, so a difference beyond the kept decimals does not cause a
    // write.
    if (Campo(S("QUANTIDADE"))->AsFloat() > 0 &&
        TPZ_Numeric::ArredondarValor(lUnitarioIpi) != TPZ_Numeric::ArredondarValor(Campo(S("VALOR_UNITARIO"))->AsFloat()))
        Campo(S("VALOR_UNITARIO"))->SetAsFloat(lUnitarioIpi);
    const int lCasas = TCacheTBase::DaBase(Base())->GetCasaDecimais(S("PEDIDO"), S("TOTAL_PRODUTO"));
    Campo(S("VALOR_TOTAL"))
        ->SetAsFloat(TPZ_Numeric::ValorBruto(Campo(S("QUANTIDADE"))->AsFloat(), Campo(S("VALOR_UNITARIO"))->AsFloat(), lCasas));
}

// Takes a unit price that includes IPI and separates the tax from it. For 2 units at 110.00 with
// 10% IPI and no extras, the total is 220.00, the tax 220 * 10 / 110 = 20.00 and VALOR_UNITARIO
// (220 - 20) / 2 = 100.00.
void TMov_VendaPedidoItem::CalcularValorUnitarioComIPI()
{
    if (IpiEmbutido() == tpUtlzIPIEmbutidoValUnitarioNao)
        return;
    const auto F = [this](const char *c) { return Campo(S(c)); };
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    const double q = v("QUANTIDADE");
    // A line that has no price with IPI yet gets it from the plain one plus its share of the tax:
    // 100.00 with 20.00 of IPI over 2 units gives 110.00. The quantity test also avoids a division
    // by zero.
    if (q > 0 && v("VALOR_UNITARIO_IPI") == 0)
        F("VALOR_UNITARIO_IPI")->SetAsFloat(v("VALOR_UNITARIO") + v("VALOR_IPI") / q);
    const double lBruto = TPZ_Numeric::Arredondar(v("VALOR_UNITARIO_IPI") * q, 2);
    F("PERCENTUAL_ACRESCIMO")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(lBruto, v("VALOR_ACRESCIMO"))));
    const bool lDifere = TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO_IPI")) != TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO"));
    if (q > 0 && lDifere)
        F("PERCENTUAL_DESCONTO")->SetAsFloat(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetPerc(lBruto, v("VALOR_DESCONTO"))));
    F("VALOR_CONVERSAO_IPI")->SetAsFloat(v("VALOR_UNITARIO_IPI") * v("LKP_PRODUTO_ITENS_CAIXA"));
    if (!Navegando())
        return;
    // With no rate there is nothing to separate: both unit prices become equal and the tax is
    // zero.
    if (v("PERCENTUAL_IPI") == 0) {
        if (q > 0 && TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO_IPI")) != TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO")))
            F("VALOR_UNITARIO")->SetAsFloat(v("VALOR_UNITARIO_IPI"));
        F("VALOR_IPI")->SetAsFloat(0);
        return;
    }
    // From here the writes are results, so they run under handling and do not set off the rules
    // meant for typed values.
    TManipulando lManipulando(DtSet());
    // Surcharge, freight and insurance enter the taxed total and the discount leaves it; the unit
    // price below reverses them. With a discount of 22.00 on the 220.00 above, the total is
    // 198.00, the tax 18.00 and the unit price (198 + 22 - 18) / 2 = 101.00.
    const double lTotal = TPZ_Numeric::Arredondar(v("VALOR_UNITARIO_IPI") * q + v("VALOR_ACRESCIMO") - v("VALOR_DESCONTO") +
                                    v("FRETE_VALOR") + v("SEGURO_VALOR"),
                                2);
    const double lIpi = TPZ_Numeric::Arredondar(lTotal * v("PERCENTUAL_IPI") / (v("PERCENTUAL_IPI") + 100), 2);
    F("VALOR_IPI")->SetAsFloat(lIpi);
    if (q != 0)
        F("VALOR_UNITARIO")->SetAsFloat((lTotal - v("VALOR_ACRESCIMO") + v("VALOR_DESCONTO") - v("FRETE_VALOR") -
                                         v("SEGURO_VALOR") - lIpi) /
                                        q);
    const int lCasas = TCacheTBase::DaBase(Base())->GetCasaDecimais(S("PEDIDO"), S("TOTAL_PRODUTO"));
    F("VALOR_TOTAL")->SetAsFloat(TPZ_Numeric::ValorBruto(v("QUANTIDADE"), v("VALOR_UNITARIO"), lCasas));
    AtualizaTotaisItem();
}

// Defined here, where the calculator's header is included, so that FCalculadorProprio can delete a
// complete type.
TMov_VendaPedidoItem::~TMov_VendaPedidoItem() = default;

// Finds the unit price of this customer's latest sale of the product and puts it in
// ULTIMO_PRECO_PROD_CLIENTE. The line is put into edit first because the result is written to one
// of its fields.
void TMov_VendaPedidoItem::GetUltimoPrecoVenda()
{
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        Editar();
    TMov_VendaPedido *lVenda = VendaPedido();
    if (!lVenda)
        return;
    // A new item has no key yet: it is no sale of its own to leave out.
    const qint64 lItem = Campo(S("ID"))->IsNull() ? 0 : Campo(S("ID"))->AsLargeInt();
    // The condition also carries the ordering, which must stay at its end. The issue date decides,
    // or the delivery date when that is null, then the opening time; "First 1" in the query keeps
    // just the top row. Quotes are left out by the TIPO test.
    const QString lCondicao = S(" (Ped.FK_CADASTRO = %1) ").arg(lVenda->Campo(S("FK_CADASTRO"))->AsLargeInt()) +
                              S(" and (TP.TIPO = %1 )").arg(int(TpPedTp_Venda)) +
                              S(" and (PedIt.ID<>%1) order by coalesce(Ped.DATA_EMISSAO,Ped.DATA_SAIDA_ENTRADA) Desc, "
                                "Ped.DATA_HORA_ABERTURA Desc")
                                  .arg(lItem);
    Campo(S("ULTIMO_PRECO_PROD_CLIENTE"))
        ->SetAsVariant(TBaseDadosPadrao::BD()->GetLookup(
            Campo(S("FK_PRODUTO"))->AsVariant(), S("PedIt.FK_PRODUTO"),
            S("PEDIDO_ITEM PedIt inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO) inner join TIPO_PEDIDO TP on "
              "(TP.ID = Ped.FK_TIPO_PEDIDO)"),
            S("First 1 (PedIt.VALOR_UNITARIO)"), lCondicao, nullptr, true));
}

void TMov_VendaPedidoItem::AtualizaTodosDescontoTipo(TPedDescontoTipo pTipo)
{
    TAbsDtSet *d = DtSet();
    // An empty data set gives no place to return to, so the bookmark stays empty and the return is
    // skipped.
    const TBookmark lAtual = d->IsEmpty() ? TBookmark{} : d->GetBookmark();
    d->DisableControls();
    struct TVolta {
        TAbsDtSet *D;
        TBookmark Marca;
        // Runs on an exception too. The cursor goes back before the controls are enabled, so the
        // screen does not show the walk through the lines.
        ~TVolta()
        {
            if (Marca && D->BookmarkValid(Marca))
                D->GotoBookmark(Marca);
            D->EnableControls();
        }
    } lVolta{d, lAtual};
    d->Last();
    d->First();
    while (!d->Eof()) {
        // Each line is edited and posted on its own; a failure stops the walk and leaves the lines
        // already posted with the new type.
        Editar();
        Campo(S("TIPO_DESCONTO"))->SetAsInteger(int(pTipo));
        Gravar();
        d->Next();
    }
}

// The main thread borrows the instance it is given, while another thread owns its own and frees it
// with this entity. The choice is made on the first call and kept, so an item should stay on the
// thread that first calculated with it.
TOtr_FiscalTributoCalculo *TMov_VendaPedidoItem::Calculador()
{
    if (!FFiscalTribCalcOtr) {
        if (TPZ_Geral::IsMainThread()) {
            FFiscalTribCalcOtr = TFiscalTributoCalculo::getIntance();
        } else {
            FCalculadorProprio.reset(TFiscalTributoCalculo::getIntance());
            FFiscalTribCalcOtr = FCalculadorProprio.get();
        }
    }
    return FFiscalTribCalcOtr;
}

// Copies the line into a record, gives the calculator the order's context and writes the results
// back to the line. It reads VALOR_UNITARIO and VALOR_IPI as they stand, so the split of an
// embedded IPI has to be done before.
void TMov_VendaPedidoItem::CalcularImpostosItem()
{
    TMov_Pedido *p = Pedido();
    if (!p)
        return;
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    TFiscalItemRec r;
    r.ProdutoId = Campo(S("FK_PRODUTO"))->AsInteger();
    r.Qtde = v("QUANTIDADE");
    r.ValorUnitario = v("VALOR_UNITARIO");
    r.AcrescimoValor = v("VALOR_ACRESCIMO");
    r.DescontoValor = v("VALOR_DESCONTO");
    r.IPIAliquota = v("PERCENTUAL_IPI");
    r.IPIValor = v("VALOR_IPI");
    r.FreteValor = v("FRETE_VALOR");
    r.SeguroValor = v("SEGURO_VALOR");
    TOtr_FiscalTributoCalculo *c = Calculador();
    // The calculator is reused from one call to the next, so what the previous line left is
    // cleared first.
    c->Clear();
    c->SetEmpresaId(p->Campo(S("FK_EMPRESA"))->AsInteger());
    c->SetClienteId(p->Campo(S("FK_CADASTRO"))->AsInteger());
    c->SetDataCompetencia(p->Campo(S("DATA_EMISSAO"))->AsDateTime());
    c->SetFinalidade(TNotaFiscalOperacaoFinalidade(p->Campo(S("FINALIDADE_NFE"))->AsInteger()));
    c->SetTipoPedido(p->Campo(S("FK_TIPO_PEDIDO"))->AsInteger());
    // Without a company or a customer no rule can be chosen; the tax fields keep the values they
    // had.
    if (c->EmpresaId() == 0 || c->ClienteId() == 0)
        return;
    // Error reporting follows whether the operator is at work on the line. It is switched back on
    // in both exits because the calculator outlives this call.
    c->OnErroEnabled = Navegando();
    try {
        c->GetFiscalItemTributo(r, TpPedTp_Venda);
    } catch (...) {
        c->OnErroEnabled = true;
        throw;
    }
    c->OnErroEnabled = true;
    const auto W = [this](const char *pCampo, double pValor) { Campo(S(pCampo))->SetAsFloat(pValor); };
    TSysCfgGeral *g = Geral();
    // Tax substitution fields are written only when the configuration asks for them; otherwise
    // they are left untouched, not zeroed.
    if (g && g->Venda()->PedidoSubstituicaoTributaria) {
        W("IVA_PERCENTUAL", r.IVAAliquota);
        W("SUBS_TRIB_BASE", r.SubstTribBase);
        W("SUBS_TRIB_VALOR", r.SubstTribValor);
        Campo(S("SUBS_TRIB_TIPO"))->SetAsInteger(int(r.SubstTribTipo));
        W("SUBS_TRIB_PAUTA_VALOR", r.SubstTribPautaValor);
        W("FCP_ST_BASE", r.FCPSTBase);
        W("FCP_ST_ALIQUOTA", r.FCPSTAliquota);
        W("FCP_ST_VALOR", r.FCPSTValor);
    }
    W("FCP_BASE", r.FCPBase);
    W("FCP_ALIQUOTA", r.FCPAliquota);
    W("FCP_VALOR", r.FCPValor);
    W("PERCENTUAL_ICMS", r.ICMSAliquota);
    W("VALOR_ICMS", r.ICMSValor);
    // These values depend on the order's type, and they too stay as they were when the type does
    // not calculate them.
    if (GSysCfg() && GSysCfg()->TipoPedido(c->TipoPedido())->CbsIbsCalcula == tSim) {
        W("RTC_BASE", r.RTC_Base);
        W("CBS_VALOR", r.RTC_CBS);
        W("IBS_UF_VALOR", r.RTC_IBSUF);
        W("IBS_MUN_VALOR", r.RTC_IBSMun);
        W("ISEL_VALOR", r.RTC_ISEL);
    }
}

// Order matters here: the price is split from its IPI, the taxes are calculated on that price, the
// totals are updated with both, and only then are the results validated. Lines being sent skip the
// recalculation, and the checks at the end apply only to a browsing post that is not a deletion.
void TMov_VendaPedidoItem::DataSetBeforePost(TDataSet *DataSet)
{
    TMov_PedidoItem::DataSetBeforePost(DataSet);
    const TDtSetStatus lStatus = DtSet()->Status();
    const bool lApagando = DtSet()->RegStatus() == RegSt_Deleting;
    if (lStatus != DtSetSt_Sending)
        CalcularValorUnitarioComIPI();
    if (Campo(S("VALOR_UNITARIO"))->AsFloat() > 0 && !lApagando &&
        (lStatus == DtSetSt_Browsing || lStatus == DtSetSt_Handling) && Campo(S("LKP_TIPO"))->AsInteger() != 1) {
        // The tax writes are the calculation's, not the operator's: no field rule follows them.
        TManipulando lManipulando(DtSet());
        CalcularImpostosItem();
    }
    if (lStatus != DtSetSt_Sending)
        AtualizaTotaisItem();
    if (lStatus != DtSetSt_Browsing || lApagando)
        return;
    static const char *const kRotulos[][2] = {
        {"VALOR_UNITARIO", "Valor Unitário"},        {"QUANTIDADE", "Quantidade"},
        {"PERCENTUAL_DESCONTO", "Percentual de Desconto"}, {"VALOR_DESCONTO", "Valor de Desconto"},
        {"PERCENTUAL_ACRESCIMO", "Percentual de Acréscimo"}, {"VALOR_ACRESCIMO", "Valor de Acréscimo"},
        {"FRETE_VALOR", "Valor do Frete"},          {"SEGURO_VALOR", "Valor do Seguro"},
        {"PERCENTUAL_IPI", "Percentual do IPI"},    {"VALOR_SUBSIDIO", "Subsidio"}};
    // FieldOnChange already turns negative typed values into zero; this also catches a negative
    // left by a calculation or by a write made under another status.
    if (DtSet()->State() == dsEdit || DtSet()->State() == dsInsert)
        for (const auto &r : kRotulos)
            if (Campo(S(r[0]))->AsFloat() < 0)
                throw TExceptionValidacao(S(r[1]) + S(" não pode ser negativo!"));
    // A rule that is not installed counts as passed. One that returns false stops the post with an
    // exception that has no text.
    if (FTravaMinimoVendaAtivada && RegrasVenda().TravaMinimoVenda && !RegrasVenda().TravaMinimoVenda(this))
        throw EAbort(QString());
    if (Geral() && Geral()->Venda()->TravaQtdeMaxVenda == TTrvQtdMxVnd_Sim && RegrasVenda().TravaMaximoVenda &&
        !RegrasVenda().TravaMaximoVenda(this))
        throw EAbort(QString());
    // The question is the last condition, so the operator is asked only about a new, uncopied line
    // whose product the rule finds repeated. Edits and lines that ignore grouping are not
    // questioned.
    if (!TipoCopia() && DtSet()->State() == dsInsert && TravaVendaItemRepetido() && RegrasVenda().ProdutoRepetido &&
        RegrasVenda().ProdutoRepetido(this, Campo(S("FK_PRODUTO"))->AsInteger()) && !IgnoraAgrupamento() &&
        !TPortaMensagem::Perguntar(S("Este produto já foi lançado!\rTem certeza que deseja continuar?"))) {
        // The callback runs before the exception, while the refused line is still current.
        if (FOnItemRepetido)
            FOnItemRepetido(this);
        throw TExceptionValidacao(S("Inclusão Cancelada!"));
    }
}

// Without a sales order there are no order totals to adjust. Only adding and subtracting a line
// make sense here; another operator is an internal error.
void TMov_VendaPedidoItem::DtSetCalcReg(TOperadorMatematico pOperador)
{
    if (!VendaPedido())
        return;
    if (pOperador != Soma && pOperador != Subtrai)
        throw TExceptionErroInterno::CreateErroInterno(ErrIntMsg_RecursoNaoDisponivel);
    TMov_PedidoItem::DtSetCalcReg(pOperador);
}

// Builds the text of four fields. The stock figures are asked for again each time a text is needed
// rather than read from the field, so they follow the balance and cost a query per display.
void TMov_VendaPedidoItem::EstoqueGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (EhCampo(Sender, "VALOR_FLEX")) {
        if (Sender->AsFloat() != 0) {
            Sender->SetAlignment(taRightJustify);
            Text = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Sender->AsFloat(), 'f', CasasDecimaisGerais());
        } else {
            Sender->SetAlignment(taCenter);
            Text = S("Ñ Calculado");
        }
        return;
    }
    TMov_VendaPedido *p = VendaPedido();
    TField *lProduto = Campo(S("FK_PRODUTO"));
    // The text was cleared above, so these cases show a blank cell instead of a zero that could be
    // taken for a real balance.
    if (!p || lProduto->AsInteger() == 0 || !Geral() || !Geral()->Venda()->ExibeEstoqueDigitacao)
        return;
    // The product and company are set before each query, including between the two queries of the
    // available stock.
    const auto lPreparar = [&] {
        ProdutoSaldo()->ProdutoId = lProduto->AsInteger();
        ProdutoSaldo()->EmpresaId = p->Campo(S("FK_EMPRESA"))->AsInteger();
    };
    double lValor = 0;
    if (EhCampo(Sender, "ESTOQUE_ATUAL")) {
        lPreparar();
        lValor = ProdutoSaldo()->Execute(Base());
    } else if (EhCampo(Sender, "QUANTIDADE_ORCAMENTO")) {
        lPreparar();
        lValor = ProdutoSaldo()->ExecuteOrcamento(Base());
    } else {
        // What is left applies to the available stock: the balance minus what is held in quotes,
        // so 50 in stock with 12 quoted shows 38.
        lPreparar();
        lValor = ProdutoSaldo()->Execute(Base());
        lPreparar();
        lValor -= ProdutoSaldo()->ExecuteOrcamento(Base());
    }
    Text = QString::number(lValor, 'g', 15);
}

// Reacts to a changed field in two stages: the box price and the program's own changes to freight,
// insurance, surcharge and discount come first, and the rules for typed values follow after the
// Navegando test. Many branches write other fields, which brings control back here, so the writes
// that would loop are made with the target switched off.
void TMov_VendaPedidoItem::FieldOnChange(TField *Sender)
{
    TMov_PedidoItem::FieldOnChange(Sender);
    const auto F = [this](const char *c) { return Campo(S(c)); };
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    if (UmDe(Sender, {"VALOR_UNITARIO", "LKP_PRODUTO_ITENS_CAIXA"}) && v("LKP_PRODUTO_ITENS_CAIXA") > 0) {
        // Without this, the new VALOR_CONVERSAO would be divided back into VALOR_UNITARIO by the
        // branch below.
        TCampoDesligado lDesligado(F("VALOR_CONVERSAO"));
        F("VALOR_CONVERSAO")->SetAsFloat(v("VALOR_UNITARIO") * v("LKP_PRODUTO_ITENS_CAIXA"));
    }
    TMov_Pedido *lPedido = Pedido();
    if (DtSet()->Status() == DtSetSt_Handling &&
        UmDe(Sender, {"FRETE_VALOR", "SEGURO_VALOR", "VALOR_ACRESCIMO", "VALOR_DESCONTO"})) {
        try {
            if ((!lPedido || lPedido->CalculaIPI()) && v("VALOR_TOTAL") != 0) {
                // The tax base is the line total with its extras: 200.00 less 20.00 of discount
                // plus 10.00 of freight gives 190.00, and 10% of that is 19.00.
                const double lBase = (F("VALOR_TOTAL")->AsCurrency() + F("VALOR_ACRESCIMO")->AsCurrency() -
                                      F("VALOR_DESCONTO")->AsCurrency() + F("FRETE_VALOR")->AsCurrency() +
                                      F("SEGURO_VALOR")->AsCurrency())
                                         .ToDouble();
                F("VALOR_IPI")->SetAsCurrency(::Currency(TPZ_Numeric::ArredondarValor(TPZ_Numeric::GetValor(lBase, v("PERCENTUAL_IPI")))));
            }
        } catch (...) {
            // The totals are updated even when the tax fails, because the field that changed
            // already has its new value.
            AtualizaTotaisItem();
            throw;
        }
        AtualizaTotaisItem();
    }
    if (!Navegando())
        return;
    const TUtlzIPIEmbutidoValUnitario lEmbutido = IpiEmbutido();
    if (lEmbutido != tpUtlzIPIEmbutidoValUnitarioNao && EhCampo(Sender, "VALOR_UNITARIO_IPI")) {
        // Writing the unit price can change the discount through the rules that follow it, so the
        // typed discount is saved and put back on both exits.
        const Variant lDesconto = F("VALOR_DESCONTO")->AsVariant();
        try {
            F("VALOR_UNITARIO")->SetAsFloat(Sender->AsFloat());
        } catch (...) {
            F("VALOR_DESCONTO")->SetAsVariant(lDesconto);
            throw;
        }
        F("VALOR_DESCONTO")->SetAsVariant(lDesconto);
    }
    // A box price gives the unit price: 120.00 for a box of 12 is 10.00 each. The test avoids
    // dividing by an empty box size.
    if (EhCampo(Sender, "VALOR_CONVERSAO") && v("LKP_PRODUTO_ITENS_CAIXA") > 0)
        F("VALOR_UNITARIO")->SetAsFloat(v("VALOR_CONVERSAO") / v("LKP_PRODUTO_ITENS_CAIXA"));
    if (lEmbutido != tpUtlzIPIEmbutidoValUnitarioNao && EhCampo(Sender, "VALOR_CONVERSAO_IPI")) {
        {
            TCampoDesligado lDesligado(F("VALOR_UNITARIO_IPI"));
            if (v("LKP_PRODUTO_ITENS_CAIXA") > 0)
                F("VALOR_UNITARIO_IPI")->SetAsFloat(v("VALOR_CONVERSAO_IPI") / v("LKP_PRODUTO_ITENS_CAIXA"));
        }
        if (v("QUANTIDADE") > 0 && TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO_IPI")) != TPZ_Numeric::ArredondarValor(v("VALOR_UNITARIO")))
            F("VALOR_UNITARIO")->SetAsFloat(v("VALOR_UNITARIO_IPI"));
    }
    if (lEmbutido != tpUtlzIPIEmbutidoValUnitarioNao && EhCampo(Sender, "VALOR_UNITARIO_IPI")) {
        TCampoDesligado lDesligado(F("VALOR_CONVERSAO_IPI"));
        F("VALOR_CONVERSAO_IPI")->SetAsFloat(v("VALOR_UNITARIO_IPI") * v("LKP_PRODUTO_ITENS_CAIXA"));
    }
    if (UmDe(Sender, {"VALOR_UNITARIO", "QUANTIDADE", "PERCENTUAL_DESCONTO", "VALOR_DESCONTO", "PERCENTUAL_ACRESCIMO",
                      "VALOR_ACRESCIMO", "FRETE_VALOR", "SEGURO_VALOR", "PERCENTUAL_IPI", "VALOR_SUBSIDIO"}) &&
        Sender->AsFloat() < 0)
        Sender->SetAsFloat(0);
    TMov_VendaPedido *lVenda = VendaPedido();
    // A kit's line is not checked when its parts are put on the order themselves.
    const auto lKitLancado = [&] {
        return Geral() && Geral()->Venda()->LancarItensKitVenda &&
               !Base()->GetLookup(F("FK_PRODUTO")->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_KIT"), S("ID")).IsNull();
    };
    // Checked whether the quantity or the product changes, but only once both can be judged: a
    // null or zero sender and a zero quantity pass. The kit lookup is last because it queries the
    // database.
    if (UmDe(Sender, {"QUANTIDADE", "FK_PRODUTO"}) && FTravaVendaEstoque != TravaVendaEst_Nao &&
        FTravaVendaEstoqueAtivada && lVenda && !Sender->IsNull() && Sender->AsFloat() > 0 &&
        RegrasVenda().TravaVendaSemEstoque && F("QUANTIDADE")->AsFloat() != 0 && !lKitLancado()) {
        try {
            RegrasVenda().TravaVendaSemEstoque(this);
        } catch (...) {
            // Zero does not meet the condition above, so this write does not start the check
            // again.
            F("QUANTIDADE")->SetAsFloat(0);
            F("QUANTIDADE")->FocusControl();
            if (FShowRaise)
                throw;
        }
    }
    if (EhCampo(Sender, "QUANTIDADE") && lVenda && Geral()) {
        const TVendaDescontoTipo lModo = Geral()->Venda()->VendaDesconto;
        // The customer's percentage becomes an amount for the whole line: 5% on 4 units at 10.00
        // is 10 * 5 * 4 / 100 = 2.00. One mode replaces the discount at each quantity change, the
        // other fills it only while it is zero.
        if (lModo == TVendaDescTp_ClienteSempre || lModo == TVendaDescTp_ClienteQuandoZero) {
            const Variant lDesconto = Base()->GetLookup(lVenda->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"),
                                                        S("CADASTRO"), S("PEDIDO_DESCONTO"));
            if (!lDesconto.IsNull() && lDesconto.AsDouble() > 0 &&
                (lModo == TVendaDescTp_ClienteSempre || v("VALOR_DESCONTO") == 0))
                F("VALOR_DESCONTO")->SetAsFloat(v("VALOR_UNITARIO") * lDesconto.AsDouble() * v("QUANTIDADE") / 100);
        }
    }
    if (EhCampo(Sender, "FK_PRODUTO") && !Sender->IsNull()) {
        const Variant lTipo = Base()->GetLookup(Sender->AsVariant(), S("ID"), S("PRODUTO"), S("TIPO"));
        // Raw material and consumption products are not sold. The product fields are cleared with
        // the sender switched off, so that clearing it does not re-enter this handler, and then
        // the choice is refused.
        if (!lTipo.IsNull() && (lTipo.AsInteger() == 2 || lTipo.AsInteger() == 3)) {
            TCampoDesligado lDesligado(Sender);
            for (const char *c : {"FK_CODIGO_BARRA", "LKP_CODIGO_BARRA", "FK_PRODUTO", "LKP_PRODUTO", "LKP_REFERENCIA"})
                F(c)->Clear();
            throw TExceptionValidacao(S("PRODUTO DO TIPO MATÉRIA PRIMA OU CONSUMO !"));
        }
        // Fills FListaDesconto, which GetTextoPromocoes reads and empties right after; the two
        // calls must stay in this order.
        if (RegrasVenda().GetDescontos)
            RegrasVenda().GetDescontos(Sender->AsInteger(), lVenda ? lVenda->Campo(S("FK_EMPRESA"))->AsInteger() : 0,
                                       FListaDesconto);
        F("PROMOCOES_DISPONIVEIS")->SetAsString(GetTextoPromocoes());
        if (lVenda && Geral() && Geral()->Venda()->ExibeEstoqueDigitacao) {
            const qint32 lEmpresa = lVenda->Campo(S("FK_EMPRESA"))->AsInteger();
            ProdutoSaldo()->ProdutoId = Sender->AsInteger();
            ProdutoSaldo()->EmpresaId = lEmpresa;
            // Balance and quoted quantity are both stored before the available stock, which is
            // their difference. The boxes come from the balance: 60 units at 12 per box are 5.
            F("ESTOQUE_ATUAL")->SetAsFloat(ProdutoSaldo()->Execute(Base()));
            ProdutoSaldo()->ProdutoId = Sender->AsInteger();
            ProdutoSaldo()->EmpresaId = lEmpresa;
            F("QUANTIDADE_ORCAMENTO")->SetAsFloat(ProdutoSaldo()->ExecuteOrcamento(Base()));
            F("ESTOQUE_DISPONIVEL")->SetAsFloat(v("ESTOQUE_ATUAL") - v("QUANTIDADE_ORCAMENTO"));
            if (v("LKP_PRODUTO_ITENS_CAIXA") != 0)
                F("ESTOQUE_POR_CAIXAS")->SetAsFloat(v("ESTOQUE_ATUAL") / v("LKP_PRODUTO_ITENS_CAIXA"));
        }
        // IPI needs an order type that calculates it and a customer that is a company, or a person
        // when the configuration allows it. The configured default customer is excluded in either
        // case.
        bool lTemIpi = false;
        if (lVenda && lVenda->Campo(S("LKP_TIPO_PEDIDO_CALCULA_IPI"))->AsString() == QLatin1String("S")) {
            const Variant lPessoa = Base()->GetLookup(lVenda->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                                      S("FISICA_JURIDICA"));
            const bool lJuridica = !lPessoa.IsNull() && lPessoa.AsString() == QLatin1String("J");
            const bool lPadrao = Geral() && Geral()->CfgDefault() &&
                                 lVenda->Campo(S("FK_CADASTRO"))->AsInteger() == Geral()->CfgDefault()->ClienteId;
            lTemIpi = (lJuridica || (Geral() && Geral()->Fiscal()->CalculaIPIPessoaFisica)) && !lPadrao;
        }
        if (lTemIpi && lVenda->CalculaIPI()) {
            const TProdutoFiscalDetalhe d =
                T_ProdutoFiscal::GetDadosProdutoFiscal(Sender->AsInteger(), lVenda->Campo(S("FK_EMPRESA"))->AsInteger());
            F("PERCENTUAL_IPI")->SetAsFloat(TPZ_Numeric::Arredondar(d.IPIPercentual, DadosGerais ? DadosGerais->CasasDecimaisIPI() : 0));
        } else {
            F("PERCENTUAL_IPI")->SetAsFloat(0);
        }
        if (lVenda) {
            TField *lTabela = lVenda->Campo(S("FK_TABELA_PRECO"));
            // The price depends on the order's table, so a missing table refuses the product
            // before any price is looked up.
            if (lTabela->IsNull())
                TFieldHelper::Recusar(lTabela, S("Por Favor Digite a Tabela de Preço !"));
            const Variant lPreco = Base()->GetLookup(Sender->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_PRECO"), S("VALOR"),
                                                     S("FK_TABELA_PRECO = %1").arg(lTabela->AsInteger()));
            // A product with no price in this table enters at zero and does not keep the price of
            // the product chosen before.
            const double lValor = lPreco.IsNull() ? 0 : lPreco.AsDouble();
            F("VALOR_UNITARIO")->SetAsFloat(lValor);
            // In this mode the table's price already includes IPI, so it is also stored as the
            // price with tax, from which the post later separates the plain one.
            if (lEmbutido == tpUtlzIPIEmbutidoValUnitarioSimTabelaPreco)
                F("VALOR_UNITARIO_IPI")->SetAsFloat(lValor);
        }
    }
}

// Joins the descriptions and empties the list, so a second call without a new GetDescontos returns
// an empty text.
QString TMov_VendaPedidoItem::GetTextoPromocoes()
{
    QStringList lTextos;
    for (const TDescontoProduto &d : FListaDesconto)
        lTextos << d.DescricaoDesconto;
    FListaDesconto.clear();
    return lTextos.join(S(" | ")).left(1000);
}
