/*
 * Keeps the movements of a seller's flex account and the two operations that create them outside
 * the entry screen. TMov_ContaFlex maps CONTA_FLEX, shows its coded columns as text and refuses a
 * post or deletion by throwing from the dataset events. TOtr_ContaFlex builds on it for transfers,
 * posting a debit and a credit as a pair, while the debit of an order goes straight to a stored
 * procedure and is repeated on write conflicts. The balance comes from SP_GET_SALDO_FLEX in both
 * places that read it, and a missing balance is zero for SaldoFlex but a refusal for a debit.
 */
#include "pedido/uTMov_ContaFlex.h"

#include <QThread>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TExceptionBancoDados.h"
#include "TField.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"
#include "ListasComuns.h"

namespace {

// The position in the list is the value stored in the column: OPERACAO 1 reads "Crédito" and TIPO
// 2 reads "Transferência". Reordering a list would change the meaning of saved rows. A column that
// is neither OPERACAO nor TIPO, here STATUS, takes the active/inactive texts.
const QStringList &Textos(const QString &pCampo)
{
    static const QStringList kOperacao = {S("Débito"), S("Crédito")};
    static const QStringList kTipo = {S("Venda"), S("Digitação Manual"), S("Transferência")};
    if (pCampo == QLatin1String("OPERACAO"))
        return kOperacao;
    return pCampo == QLatin1String("TIPO") ? kTipo : TextosAtivoInativo();
}

bool Conflito(const std::exception &e)
{
    if (TExceptionConflitoGravacao::DeConflito(e))
        return true;
    const auto *b = dynamic_cast<const TExceptionBancoDados *>(&e);
    // Two first debits of one seller meet on the lock row's key.
    return b && (b->Codigos().contains(335544665) || b->Codigos().contains(335544349));
}

// InserirFlex searches this text for the balance error, so an Exception gives its own Message()
// and any other exception its what() read as UTF-8.
QString Mensagem(const std::exception &e)
{
    const auto *x = dynamic_cast<const Exception *>(&e);
    return x ? x->Message() : QString::fromUtf8(e.what());
}

// "12.5" or "12,5" as money: "12,50".
QString Moeda(QString pTexto)
{
    pTexto.replace(QLatin1Char(','), QLatin1Char('.'));
    return PedidoTextos::Numero2(pTexto.trimmed().toDouble());
}

}  // namespace

// The procedure call stands where GetLookup takes a table, and comparing "0" with "0" is a
// condition that always holds, so the row it returns is not filtered. No balance counts as zero.
double SaldoFlex(qint32 pFuncionario)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(S("0")), S("0"),
                                                        S("SP_GET_SALDO_FLEX(%1)").arg(pFuncionario), S("SALDO"),
                                                        QString(), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

void TMov_ContaFlex::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CONTA_FLEX");
    DefTabela().Generator = S("GEN_CONTA_FLEX");
    DefTabela().GeneratorField = S("ID");
    // Left joins keep a movement that has no order. The LKP_ aliases must match the target names
    // given to AddLookup below.
    DefTabela().SQL_Select = S("select cta.*, cad.RAZAO_SOCIAL LKP_FUNCIONARIO, ped.NRO_PEDIDO LKP_NRO_PEDIDO\r"
                               "from CONTA_FLEX cta\r"
                               "left join CADASTRO cad on (cad.ID=cta.FK_CADASTRO)\r"
                               "left join PEDIDO ped on (ped.ID=cta.FK_PEDIDO)\r"
                               "where cta.ID = :ID");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_FUNCIONARIO"), ftString, 80, {},
              true, TpLk_Vendedor);
    AddLookup(S("PEDIDO"), S("ID"), S("NRO_PEDIDO"), S("FK_PEDIDO"), S("LKP_NRO_PEDIDO"), ftString, 80, {}, true,
              TpLk_Generico);
}

void TMov_ContaFlex::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
    for (const char *c : {"OPERACAO", "TIPO", "STATUS"}) {
        TField *f = Campo(S(c));
        f->SetAlignment(taLeftJustify);
        f->OnGetText = [this](TField *s, QString &t, bool d) { FieldGetText(s, t, d); };
        f->OnSetText = [this](TField *s, const QString &t) { FieldSetText(s, t); };
    }
    Campo(S("DATA_HORA"))->SetEditMask(S("!90/00/0000 90:00:00;1;"));
}

// A new movement starts as a manual debit: TIPO 1 and OPERACAO 0. The time is the database's, so
// stations with different clocks record comparable times.
void TMov_ContaFlex::DataSetNewRecord(TDataSet *)
{
    Campo(S("TIPO"))->SetAsInteger(1);
    Campo(S("OPERACAO"))->SetAsInteger(0);
    Campo(S("DATA_HORA"))->SetAsDateTime(Transaction()->AbsDataBase()->GetDateTime());
}

void TMov_ContaFlex::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text = Sender->IsNull() ? QString() : PedidoTextos::Texto(Textos(Sender->FieldName().toUpper()), Sender->AsInteger());
}

// Reverse of FieldGetText: the chosen text is stored as its position in the same list, and an
// empty text becomes null.
void TMov_ContaFlex::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    Sender->SetAsInteger(int(Textos(Sender->FieldName().toUpper()).indexOf(Text)));
}

// Checks seller, date and a value above zero, then the balance for debits. With a balance of 100,
// a debit of 100 passes and one of 100.01 is refused, unless STATUS is not 0. A null balance
// refuses the debit whatever its status.
void TMov_ContaFlex::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (Campo(S("FK_CADASTRO"))->IsNull())
        throw TExceptionValidacao(S("Por favor, preencha o funcionário!"));
    if (Campo(S("DATA_HORA"))->IsNull() || Campo(S("DATA_HORA"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Por favor, preencha a data!"));
    if (Campo(S("VALOR"))->IsNull() || Campo(S("VALOR"))->AsFloat() <= 0)
        throw TExceptionValidacao(S("O Pagamento não pode ser menor ou igual a zero !"));
    const Variant lSaldo = Transaction()->AbsDataBase()->GetLookup(Variant(S("0")), S("0"),
                                             S("SP_GET_SALDO_FLEX(%1)").arg(Campo(S("FK_CADASTRO"))->AsInteger()),
                                             S("SALDO"), QString(), nullptr, false);
    // Only a debit needs cover; a credit leaves here.
    if (Campo(S("OPERACAO"))->AsInteger() != 0)
        return;
    const bool lCobre = !lSaldo.IsNull() && lSaldo.AsDouble() >= Campo(S("VALOR"))->AsFloat();
    if (lCobre || (!lSaldo.IsNull() && Campo(S("STATUS"))->AsInteger() != 0))
        return;
    throw TExceptionValidacao(S("Funcionário com saldo insuficiente para realizar a transação!"));
}

void TMov_ContaFlex::DataSetBeforeDelete(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (!Campo(S("FK_PEDIDO"))->IsNull())
        throw TExceptionValidacao(S("Não é possível excluir contas com pedido vinculado!"));
}

void TOtr_ContaFlex::InserirFlex(qint32 pPedidoId, TAbsTransaction *pTransaction)
{
    if (!GSysCfg() || !GSysCfg()->Geral()->SistemaFlex()->UtilizaSistemaFlex)
        return;
    TAbsDataBase *b = pTransaction ? pTransaction->AbsDataBase() : TBaseDadosPadrao::BD();
    // Our transactions do not wait: while another station debits the same seller
    // the lock row is taken, so the debit is tried again once it is free.
    for (int lTentativa = 0;; ++lTentativa) {
        try {
            b->ExecuteSQL(pTransaction, S("EXECUTE PROCEDURE SP_INSERE_FLEX(:PEDIDOID)"), {Variant(pPedidoId)});
            return;
        } catch (const std::exception &e) {
            const QString m = Mensagem(e);
            const int i = m.indexOf(S("Erro 100903."));
            if (i >= 0) {
                // The marker is 12 characters long and is followed by balance;value|. From "Erro
                // 100903.50,5;80|" the rest is "50,5;80|", with the semicolon at 4 and the bar at
                // 7, giving "50,5" and "80", shown as 50,50 and 80,00.
                const QString lResto = m.mid(i + 12);
                const int lPontoVirgula = lResto.indexOf(QLatin1Char(';'));
                const int lBarra = lResto.indexOf(QLatin1Char('|'));
                const QString lSaldo = Moeda(lResto.left(lPontoVirgula));
                const QString lValor = Moeda(lResto.mid(lPontoVirgula + 1, lBarra - lPontoVirgula - 1));
                throw TExceptionValidacao(S("Erro ao baixar o pedido!\rVendedor com saldo insuficiente!\rSaldo Vendedor: R$") +
                                          lSaldo + S("\r") + S("Valor Vizo: R$") + lValor);
            }
            // Errors other than conflicts go up at once. A conflict is tried again up to 200
            // times, 25 ms apart, so the calling thread may be held for about five seconds plus
            // the calls themselves.
            if (!Conflito(e) || lTentativa >= 200)
                throw;
        }
        QThread::msleep(25);
    }
}

// Both movements are posted before anything is sent. B is created with A as owner and has no
// SendToDB of its own: the call on A is the only one.
void TOtr_ContaFlex::Transferir(qint32 pFuncOrigem, qint32 pFuncDest, double pValor)
{
    if (pFuncDest == pFuncOrigem)
        throw TExceptionValidacao(S("Funcionário origem deve ser diferente de funcionário destino!"));
    std::unique_ptr<TMov_ContaFlex> A(TBase::Create<TMov_ContaFlex>(this));
    auto *B = TBase::Create<TMov_ContaFlex>(A.get());
    // The fields are set after Incluir so that they replace the defaults of the new-record
    // handler; TIPO 2 marks both sides as a transfer.
    const auto Lancar = [pValor](TMov_ContaFlex *c, qint32 pFuncionario, int pOperacao) {
        c->LoadFromDB({Variant(0)});
        c->Incluir();
        c->Campo(S("FK_CADASTRO"))->SetAsInteger(pFuncionario);
        c->Campo(S("TIPO"))->SetAsInteger(2);
        c->Campo(S("OPERACAO"))->SetAsInteger(pOperacao);
        c->Campo(S("VALOR"))->SetAsFloat(pValor);
        c->Gravar();
    };
    // The debit goes first: if the origin's balance does not cover it, the exception leaves before
    // the credit is created.
    Lancar(A.get(), pFuncOrigem, 0);
    Lancar(B, pFuncDest, 1);
    A->SendToDB();
}
