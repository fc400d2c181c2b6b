/*
 * Records stock corrections as orders: a header, its product lines, and a routine that builds both
 * to bring a balance to a target. The header and line entities narrow or widen the inherited
 * lookups, fill dates and status, and check the rows before they are posted. The target routine
 * reads the balance inside its transaction, turns the sign of the difference into an entry or exit
 * order type, and posts its absolute value as the quantity. Its header entity must be opened
 * before its line, and both are cancelled if anything fails.
 */
#include "compras/TMov_AjusteEstoque.h"

#include <cmath>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"

namespace {

// Reads through the caller's transaction, so movements already written there but not yet committed
// count in the balance. No row and a null balance both give 0.
double SaldoNaTransacao(TAbsTransaction *t, qint32 pEmpresa, qint32 pProduto)
{
    TAbsQuery q(t);
    q.SQL().SetText(S("select SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, :PRODUTO)"));
    q.ParamByName(S("EMPRESA")).SetAsInteger(pEmpresa);
    q.ParamByName(S("PRODUTO")).SetAsInteger(pProduto);
    q.Open();
    const double s = q.Eof() || q.Field(0).IsNull() ? 0 : q.Field(0).AsFloat();
    q.Close();
    return s;
}

}  // namespace

void TMov_AjusteEstoque::CreateBefore()
{
    TMov_Pedido::CreateBefore();
    // The inherited lookup fills the same field, so it is removed before the one limited to the
    // adjustment kinds is added.
    RemoveLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"));
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("DESCRICAO"), S("FK_TIPO_PEDIDO"), S("Lkp_Tipo_Pedido"), ftString, 30,
              S("TIPO in(7,10,11,17)"), true);
    // Brings the entry or exit flag of the chosen type into the header beside its description.
    AddLookup(S("TIPO_PEDIDO"), S("ID"), S("ESTOQUE_ENTRADA_SAIDA"), S("FK_TIPO_PEDIDO"), S("LKP_ENTRADA_SAIDA"),
              ftString, 80, {}, true);
}

void TMov_AjusteEstoque::CreateAfter()
{
    TMov_Pedido::CreateAfter();
    // The number is copied whenever the id changes, so it needs no series of its own.
    Campo(S("ID"))->OnChange = [this](TField *f) { Campo(S("NRO_PEDIDO"))->SetAsVariant(f->AsVariant()); };
    Campo(S("DATA_EMISSAO"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // A production order can point at an adjustment in two ways: its own row holds the entry, its
    // item rows hold the exit. Either link refuses the deletion.
    DtSet()->BeforeDelete = [this](TDataSet *) {
        const Variant lId = Campo(S("ID"))->AsVariant();
        // Without an id there is nothing a production order could refer to, so the deletion goes
        // on.
        if (Vazio(lId))
            return;
        if (!Vazio(Base()->GetLookup(lId, S("FK_PEDIDO_ENTRADA"), S("ORDEM_PRODUCAO"), S("ID"), {}, nullptr, false)) ||
            !Vazio(Base()->GetLookup(lId, S("FK_PEDIDO_SAIDA"), S("ORDEM_PRODUCAO_ITEM"), S("ID"), {}, nullptr, false)))
            throw TExceptionValidacao(
                S("Não foi possivel excluir o Ajuste de Estoque pois esta vinculado a uma Ordem de Producao"));
    };
}

void TMov_AjusteEstoque::FieldOnChange(TField *Sender)
{
    TMov_Pedido::FieldOnChange(Sender);
    // The movement date follows the issue date, and DataSetBeforePost later carries it to
    // DATA_PREVISAO. A movement date changed afterwards stays until the issue date changes again.
    if (EhCampo(Sender, "DATA_EMISSAO"))
        Campo(S("DATA_SAIDA_ENTRADA"))->SetAsVariant(Sender->AsVariant());
}

void TMov_AjusteEstoque::DataSetNewRecord(TDataSet *DataSet)
{
    TMov_Pedido::DataSetNewRecord(DataSet);
    if (Navegando())
        Campo(S("STATUS"))->SetAsInteger(PedSt_Baixado);
}

void TMov_AjusteEstoque::DataSetBeforePost(TDataSet *DataSet)
{
    // Copied ahead of the inherited handler, so whatever that handler does already finds the
    // forecast date filled.
    Campo(S("DATA_PREVISAO"))->SetAsVariant(Campo(S("DATA_SAIDA_ENTRADA"))->AsVariant());
    TMov_Pedido::DataSetBeforePost(DataSet);
}

// The position in this list is the value stored in MOTIVO_PERDA: "Avaria" is 1. Reordering or
// inserting texts would change the meaning of saved rows; a new reason belongs at the end.
const QStringList &TMov_AjusteEstoqueItem::MotivosPerda()
{
    static const QStringList l{S("Furto / Roubo"),
                               S("Avaria"),
                               S("Vencimento"),
                               S("Apreensão / Recolhimento pela Anvisa"),
                               S("Perda no processo"),
                               S("Coleta para controle de qualidade"),
                               S("Perda de exclusão da portaria"),
                               S("Por desvio de qualidade"),
                               S("Recolhimento do Fabricante")};
    return l;
}

void TMov_AjusteEstoqueItem::CreateBefore()
{
    TMov_PedidoItem::CreateBefore();
    // Any product may be adjusted, whatever its status.
    RemoveLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"));
    RemoveLookup(S("PRODUTO"), S("ID"), S("REFERENCIA"), S("FK_PRODUTO"), S("LKP_REFERENCIA"));
    RemoveLookup(S("PRODUTO"), S("REFERENCIA"), S("ID"), S("LKP_REFERENCIA"), S("FK_PRODUTO"));
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 120, {}, true);
    AddLookup(S("PRODUTO"), S("ID"), S("REFERENCIA"), S("FK_PRODUTO"), S("LKP_REFERENCIA"), ftString, 50, {}, false);
    // The reverse of the lookup above: a reference typed in LKP_REFERENCIA finds the product id
    // and puts it in FK_PRODUTO.
    AddLookup(S("PRODUTO"), S("REFERENCIA"), S("ID"), S("LKP_REFERENCIA"), S("FK_PRODUTO"), ftInteger, 0, {}, true);
}

void TMov_AjusteEstoqueItem::CreateDtSet()
{
    TMov_PedidoItem::CreateDtSet();
    // The earlier handler is kept and called first; replacing it outright would lose the fields it
    // adds.
    auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        // ESTOQUE is a working field filled by CalculaEstoque. The search before adding avoids
        // defining it twice.
        if (!d->FieldDefs().Find(S("ESTOQUE")))
            d->FieldDefs().Add(S("ESTOQUE"), ftFloat, 0, false);
    };
    // Creating the dataset turns the cost copy off, so a screen that wants it has to set the flag
    // afterwards.
    GetValorProduto = false;
}

void TMov_AjusteEstoqueItem::CreateAfter()
{
    TMov_PedidoItem::CreateAfter();
    TField *m = Campo(S("MOTIVO_PERDA"));
    m->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    m->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
}

void TMov_AjusteEstoqueItem::FieldOnChange(TField *Sender)
{
    TMov_PedidoItem::FieldOnChange(Sender);
    if (!Navegando() || !EhCampo(Sender, "FK_PRODUTO") || !GetValorProduto)
        return;
    const Variant lCusto = Base()->GetLookup(Sender->AsVariant(), S("ID"), S("PRODUTO"), S("CUSTO"), {}, nullptr, false);
    // A product without a cost leaves the unit price as it was.
    if (!lCusto.IsNull())
        Campo(S("VALOR_UNITARIO"))->SetAsVariant(lCusto);
}

void TMov_AjusteEstoqueItem::DataSetBeforePost(TDataSet *)
{
    if (!Navegando())
        return;
    if (Campo(S("FK_PRODUTO"))->IsNull())
        throw TExceptionValidacao(S("Informe o produto!"));
    TField *q = Campo(S("QUANTIDADE"));
    if (q->IsNull() || q->AsFloat() == 0)
        throw TExceptionValidacao(S("Informe a quantidade!"));
    // The quantity carries no direction: entry or exit comes from the order type, so an exit of 3
    // is entered as 3.
    if (q->AsFloat() < 0)
        throw TExceptionValidacao(S("Não é possivel inserir um valor negativo!"));
    if (Campo(S("VALOR_UNITARIO"))->IsNull())
        throw TExceptionValidacao(S("Informe o valor unitario!"));
}

// Turns the stored position into its text. Null and positions outside the list show blank: 0 gives
// the first reason, 8 the ninth, and 9 nothing.
void TMov_AjusteEstoqueItem::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    if (!EhCampo(Sender, "MOTIVO_PERDA")) {
        TMov_PedidoItem::FieldGetText(Sender, Text, DisplayText);
        return;
    }
    Text.clear();
    if (Sender->IsNull())
        return;
    const int c = Sender->AsInteger();
    if (c >= 0 && c < MotivosPerda().size())
        Text = MotivosPerda().at(c);
}

void TMov_AjusteEstoqueItem::FieldSetText(TField *Sender, const QString &Text)
{
    if (!EhCampo(Sender, "MOTIVO_PERDA")) {
        TMov_PedidoItem::FieldSetText(Sender, Text);
        return;
    }
    // A blank choice is stored as null, since 0 already stands for the first reason.
    if (Text.trimmed().isEmpty())
        Sender->Clear();
    else
        Sender->SetAsInteger(int(MotivosPerda().indexOf(Text)));
}

void TMov_AjusteEstoqueItem::CalculaEstoque()
{
    TField *lProduto = Campo(S("FK_PRODUTO"));
    if (lProduto->IsNull() || lProduto->AsInteger() == 0)
        throw TExceptionValidacao(S("Produto não selecionado!"));
    // The company comes from the header, so the line must belong to an adjustment that has one
    // chosen.
    auto *h = dynamic_cast<TMov_AjusteEstoque *>(Pedido());
    if (!h || h->Campo(S("FK_EMPRESA"))->IsNull() || h->Campo(S("FK_EMPRESA"))->AsInteger() == 0)
        throw TExceptionValidacao(S("Empresa não selecionada"));
    DtSet()->DisableControls();
    try {
        // A field can be written only while the row is in edit or insert state. The row is left in
        // that state; posting it is up to the caller.
        if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
            Editar();
        // The lookup serves to call a procedure: the key 1 is compared with the constant 1, which
        // holds for the row returned. Company 21 and product 101 read SALDO from
        // SP_GET_PRODUTO_SALDO(21, 101).
        const Variant s = Base()->GetLookup(
            Variant(1), S("1"),
            S("SP_GET_PRODUTO_SALDO(%1, %2)").arg(h->Campo(S("FK_EMPRESA"))->AsInteger()).arg(lProduto->AsInteger()),
            S("SALDO"), {}, nullptr, false);
        Campo(S("ESTOQUE"))->SetAsFloat(Vazio(s) ? 0 : s.AsDouble());
    } catch (...) {
        // Controls are enabled again on the failing path too, otherwise the screen would stay
        // frozen after an error.
        DtSet()->EnableControls();
        throw;
    }
    DtSet()->EnableControls();
}

TOtr_AcertoEstoque::TOtr_AcertoEstoque(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase)
{
    FAjuste.reset(TBase::Create<TMov_AjusteEstoque>(Transaction()));
    // The line entity has the adjustment as its owner, which is why it is held as a plain pointer
    // while the adjustment sits in a unique_ptr.
    FItem = TBase::Create<TMov_AjusteEstoqueItem>(FAjuste.get());
}

TOtr_AcertoEstoque::~TOtr_AcertoEstoque() = default;

// With a target of 5 and a balance of 8 the difference is -3: an exit type is looked up and a line
// of 3 is written. With a balance of 2 it is 3, and an entry type is used.
qint32 TOtr_AcertoEstoque::Execute()
{
    if (IDEmpresa == 0)
        throw TExceptionValidacao(S("Empresa não selecionada"));
    if (IDProduto == 0)
        throw TExceptionValidacao(S("Produto não selecionado!"));
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    qint32 lId = 0;
    try {
        const double lDiferenca = Saldo - SaldoNaTransacao(t, IDEmpresa, IDProduto);
        const Variant lTipo = b->GetLookup(
            Variant(7), S("TIPO"), S("TIPO_PEDIDO"), S("ID"),
            lDiferenca > 0 ? S("(GERA_ESTOQUE ='S') And (ESTOQUE_ENTRADA_SAIDA = 'E')")
                           : S("(GERA_ESTOQUE ='S') And (ESTOQUE_ENTRADA_SAIDA = 'S')"),
            t, false);
        if (Vazio(lTipo))
            throw TExceptionValidacao(
                S("Não foi encontrado o tipo de pedido \"AJUSTE DE ESTOQUE\" para executar a operação !"));
        // A product without cost is adjusted at 0.
        const Variant lCusto = b->GetLookup(Variant(IDProduto), S("ID"), S("PRODUTO"), S("CUSTO"), {}, t, false);
        const double lQuantidade = std::fabs(lDiferenca);
        // Equal balances write no order, so lId keeps its 0 and the transaction is committed
        // without an adjustment.
        if (lQuantidade != 0) {
            FAjuste->Incluir();
            FAjuste->Campo(S("FK_EMPRESA"))->SetAsInteger(IDEmpresa);
            FAjuste->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
            // The company itself stands as the party of the adjustment, as there is no customer or
            // supplier.
            FAjuste->Campo(S("FK_CADASTRO"))->SetAsInteger(IDEmpresa);
            if (DadosGerais && DadosGerais->UsuarioAtual())
                FAjuste->Campo(S("FK_USUARIO_PED"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
            FItem->Incluir();
            FItem->Campo(S("FK_PRODUTO"))->SetAsInteger(IDProduto);
            FItem->Campo(S("QUANTIDADE"))->SetAsFloat(lQuantidade);
            FItem->Campo(S("VALOR_UNITARIO"))->SetAsFloat(Vazio(lCusto) ? 0 : lCusto.AsDouble());
            FItem->Gravar();
            FAjuste->Gravar();
            FAjuste->SendToDB();
            lId = FAjuste->Campo(S("ID"))->AsInteger();
        }
        t->Commit();
    } catch (...) {
        // The rollback undoes the database work, but the entities still hold their open rows. The
        // line is cancelled before the header it belongs to, and then the error goes on to the
        // caller.
        t->Rollback();
        if (FItem->DtSet()->State() != dsBrowse)
            FItem->Cancelar();
        if (FAjuste->DtSet()->State() != dsBrowse)
            FAjuste->Cancelar();
        throw;
    }
    return lId;
}
