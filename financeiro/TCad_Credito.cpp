/*
 * Keeps the credits of customers and suppliers in CONTA_CREDITO and creates the one a purchase
 * return earns. The base entity sets up table, lookup, field texts, defaults and validation; the
 * supplier entity changes only the lookup, the select and the origin.
 * CreditoPorDevolucao_Fornecedor goes through that supplier entity, so its row meets the same
 * defaults and checks as one entered by hand, all inside one transaction.
 */
#include "financeiro/TCad_Credito.h"

#include <memory>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// The position is the code stored in TIPO: 0 for "Entrada", 1 for "Saída". Reordering the list
// would change the meaning of stored rows.
const QStringList &Tipos()
{
    static const QStringList l{S("Entrada"), S("Saída")};
    return l;
}

// pParte becomes the alias of the party's name, so it must equal the lookup field's name in the
// matching AddLookup.
QString SelectCredito(const char *pParte)
{
    return S("select CR.*, CA.RAZAO_SOCIAL ") + S(pParte) +
           S("\rfrom CONTA_CREDITO CR\rinner join CADASTRO CA on (CA.ID = CR.FK_CADASTRO)\rwhere CR.ID = :ID");
}

}  // namespace

void TCad_Credito::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CONTA_CREDITO");
    DefTabela().Generator = S("GEN_CONTA_CREDITO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = SelectCredito("LKP_CLIENTE");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CLIENTE"), ftString, 80,
              S("STATUS = 1"), false, TpLk_Generico);
}

void TCad_Credito::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    TField *lTipo = Campo(S("TIPO"));
    // A null TIPO is turned into -1, which, like a code outside the list, shows as empty text.
    lTipo->OnGetText = [](TField *Sender, QString &Text, bool) {
        const int i = Sender->IsNull() ? -1 : Sender->AsInteger();
        Text = i >= 0 && i < Tipos().size() ? Tipos().at(i) : QString();
    };
    lTipo->OnSetText = [](TField *Sender, const QString &Text) {
        // A text outside the list gives -1 and leaves the current code unchanged.
        const int i = Tipos().indexOf(Text);
        if (i >= 0)
            Sender->SetAsInteger(i);
    };
    Campo(S("VALOR"))->SetDisplayFormat(S(",0.00"));
}

void TCad_Credito::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("DATA_HORA_CREDITO"))->SetAsDateTime(Now());
    Campo(S("ORIGEM"))->SetAsInteger(Origem());
}

void TCad_Credito::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("FK_CADASTRO"), S("Não foi informado o cliente ou fornecedor que vai receber os credito!!"));
    // Exits are entered as positive amounts too; TIPO alone gives the direction.
    if (Campo(S("VALOR"))->AsFloat() <= 0)
        throw TExceptionValidacao(S("Insira um valor maior que zero!"));
}

void TCad_CreditoFornecedor::CreateBefore()
{
    TCad_Credito::CreateBefore();
    DefTabela().SQL_Select = SelectCredito("LKP_FORNECEDOR");
    // The parent has just registered the customer lookup under this alias. It is removed before
    // the supplier one is added, since the select above no longer returns LKP_CLIENTE.
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CLIENTE"));
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_FORNECEDOR"), ftString, 80,
              S("CHK_FORNECEDOR = 'S' and STATUS = 1"), false, TpLk_Fornecedor);
}

void TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(qint32 pPedidoID, TAbsTransaction *pTransaction)
{
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsTransaction *t = pTransaction;
    if (!t) {
        lPropria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        t = lPropria.get();
    }
    TAbsDataBase *b = t->AbsDataBase();
    // A transaction passed by the caller is also started here, and committed or rolled back below.
    t->StartTransaction();
    try {
        // The duplicate check runs in the transaction that inserts, before anything is written.
        if (!b->GetLookup(Variant(pPedidoID), S("FK_PEDIDO"), S("CONTA_CREDITO"), S("ID"), {}, t, false).IsNull())
            throw TExceptionValidacao(S("Já foi gerado crédito para essa devolução!"));
        const std::vector<Variant> lPedido = b->GetLookup(Variant(pPedidoID), S("ID"), S("PEDIDO"),
                                                          {S("FK_CADASTRO"), S("TOTAL_PEDIDO")}, {}, t, false);
        if (lPedido.size() < 2 || lPedido[0].IsNull() || lPedido[0].IsEmpty())
            throw TExceptionValidacao(S("Pedido não encontrado!"));
        std::unique_ptr<TCad_CreditoFornecedor> c(TBase::Create<TCad_CreditoFornecedor>(t));
        c->Incluir();
        c->Campo(S("FK_CADASTRO"))->SetAsVariant(lPedido[0]);
        c->Campo(S("FK_PEDIDO"))->SetAsInteger(pPedidoID);
        // An order totalling 150.00 gives an entry of 150.00 with ORIGEM 1. A total of zero is
        // refused by DataSetBeforePost, and the catch below rolls back.
        c->Campo(S("VALOR"))->SetAsVariant(lPedido[1]);
        c->Campo(S("TIPO"))->SetAsInteger(0);
        c->Campo(S("ORIGEM"))->SetAsInteger(1);
        c->Gravar();
        c->SendToDB();
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
