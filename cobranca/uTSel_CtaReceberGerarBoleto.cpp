/*
 * Turns selected receivable instalments into bank slip titles and sends them down one of two
 * roads: a remittance file with its batch, or the bank's web service. Abrir builds the selection;
 * Execute picks the road, which assembles titles row by row through GerarTitulo, writes to the
 * instalments, commits, and only then produces the file, the bank call or the print. The roads
 * share member state such as FLoteID, FCnabWs, FReserva and FTituloAtual, reset at the start or
 * end of a run. Filter members must be set before Abrir and rows marked before Execute, which
 * leaves the selection closed once a road has run.
 */
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <exception>
#include <vector>

#include "Auxiliares.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TAnalyticsSender.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TDtSetTemp.h"
#include "TExceptionBancoDados.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "TPZ_Date.h"
#include "TPZ_Geral.h"
#include "TPZ_Sistema.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"
#include "cobranca/uTCad_CNABLote.h"
#include "cobranca/uTCns_ContaCorrenteConfigLoader.h"
#include "cobranca/uTOtr_ContaBoletoRetornoLog.h"
#include "enums/TNumericoFiltro.h"
#include "financeiro/TMov_Conta.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/TPortaFinanceiro.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

// Besides breaking lines in messages, this character separates the customer names gathered in
// FLogCNPJ, and GerarSacado splits on it to avoid listing a name twice. Changing it in one place
// alone would break that check.
const QChar kCR(13);

// The alteration texts of ALTERACAO_TIPO 2 to 14.
QString TextoAlteracao(int pTipo)
{
    // The array starts at kind 2, so an entry sits at its kind minus two: kind 5 reads index 3,
    // the due-date change. The 13 entries cover 2 to 14 exactly, and a new text must go at the end
    // together with the upper bound tested below.
    static const char *const kTextos[] = {"Pedido de Baixa",
                                          "Conceder Abatimento",
                                          "Cancelar Abatimento",
                                          "Alteração de Vencimento",
                                          "Pedido de Protesto",
                                          "Sustar Protesto",
                                          "Sustar Protesto e Baixar Título",
                                          "Sustar Protesto e Manter Título em Carteira",
                                          "Conceder Desconto",
                                          "Cancelar Desconto",
                                          "Alterar Outros Dados",
                                          "Não Protestar",
                                          "Negativação Expressa"};
    // The range test comes before the index is computed, so kinds 0, 1 or 15 give an empty text
    // instead of a read outside the array.
    return pTipo >= 2 && pTipo <= 14 ? S(kTextos[pTipo - 2]) : QString();
}

// The row's columns that the title, the batch and the checks read.
QString ColunasBoleto(bool pAlteracao)
{
    // Both variants yield the same columns in the same order and with matching types, because
    // RetornaSQL joins them with a union. An ordinary row carries ALTERACAO_ID 0 and a null
    // ALTERACAO_TIPO, and later steps tell the two sorts of row apart by exactly those values. A
    // column added to one variant must be added to the other.
    return (pAlteracao ? S(", cast('Sim' as varchar(3)) ALTERACAO, CLA.ID ALTERACAO_ID, CLA.TIPO ALTERACAO_TIPO")
                       : S(", cast('Nao' as varchar(3)) ALTERACAO, cast(0 as integer) ALTERACAO_ID,"
                           " cast(null as integer) ALTERACAO_TIPO")) +
           S(", CP.BOLETO_LINHA_DIGITAVEL, CP.BOLETO_CODIGO_BARRAS, CP.BOLETO_QRCODE_PIX,"
                 " CP.BOLETO_NOSSONUM_COMPLETO, CP.TIPO_GERACAO_BOLETO, CP.BOLETO_DIAS_PROTESTO,"
                 " CP.CHK_CNAB_BAIXADO, CP.CHK_CNAB_LIQUIDADO, CP.CNAB_STATUS");
}

// A read run many times per remittance, prepared once per connection where it can be.
void Ler(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL, const std::vector<Variant> &pValores,
         const std::function<void(TAbsQuery &)> &pLinha)
{
    // Holds the fallback statement when the connection offers no prepared one, and frees it on
    // leaving. The pointer q then works on either kind, so the rest of the function need not know
    // which it has.
    std::unique_ptr<TAbsQuery> lPropria;
    TAbsQuery *q = pBase->SentencaLeitura(pSQL, pTransacao);
    if (!q) {
        lPropria = std::make_unique<TAbsQuery>(pTransacao);
        lPropria->SQL().SetText(pSQL);
        q = lPropria.get();
    }
    pTransacao->StartTransaction();
    try {
        // A prepared statement may be shared by successive calls, so it is closed before its
        // parameters are set and again on both ways out. The values are bound by position: the
        // order of pValores must be that of the question marks in pSQL.
        q->Close();
        for (size_t i = 0; i < pValores.size(); ++i)
            q->Params(int(i)).SetValue(pValores[i]);
        for (q->Open(); !q->Eof(); q->Next())
            pLinha(*q);
        q->Close();
        // The start above and this commit form a pair on the caller's own transaction object, the
        // same one a run may already have open. A new exit path has to keep the pair balanced,
        // with a rollback when pLinha or the database throws.
        pTransacao->Commit();
    } catch (...) {
        q->Close();
        pTransacao->Rollback();
        throw;
    }
}

// The name, registration and address of an assignor or payer, by the columns of its party
// and address rows.
template <class TLer>
void PreencherPessoa(TOtr_CobBanc_Pessoa &p, const TLer &t)
{
    // Serves two callers through the reader t: GerarCedente passes one that reads an open query,
    // GerarSacado one that reads a hash of copied values. The SQL of both must therefore deliver
    // the same column names. A person type other than J, a blank one included, is treated as a
    // natural person.
    p.SetNome(t("RAZAO_SOCIAL"));
    p.SetTipoInscricao(t("FISICA_JURIDICA") == S("J") ? CobBancTi_PessoaJuridica : CobBancTi_PessoaFisica);
    p.SetNumeroCPFCGC(TPZ_String::GetNumbersAndLetters(t("CNPJ_CPF")));
    TOtr_CobBanc_Endereco &e = p.Endereco();
    // Trimming after the join keeps a missing street type or street name from leaving a blank at
    // either end.
    e.SetRua((t("TIPO") + S(" ") + t("LOGRADOURO")).trimmed());
    e.SetNumero(t("NUMERO"));
    e.SetComplemento(t("COMPLEMENTO"));
    e.SetBairro(t("BAIRRO"));
    e.SetCidade(t("CIDADE"));
    e.SetEstado(t("UF").left(2));
    // Punctuation is dropped before the cut, so a postal code kept as 12345-678 becomes 12345678;
    // cutting first would lose its last digit.
    e.SetCEP(TPZ_String::GetNumber(t("CEP")).left(8));
    e.SetEMail(t("E_MAIL"));
    e.SetTelefone(t("FONE"));
}

// Null, empty and blanks-only count alike here. The number reservation, the barcode update and the
// layout defaults all depend on that reading.
bool Vazio(TField *f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

// A run's selection filter comes off, the display comes back and the one-shot state clears,
// whatever the run did.
class TFimDaExecucao {
public:
    // Runs the given clean-up when the scope ends, by return or by exception. Guards in nested
    // calls fire from the inside out: the road's guard closes the selection first, and the screen
    // operation's guard then opens it again.
    explicit TFimDaExecucao(std::function<void()> f) : F(std::move(f)) {}
    ~TFimDaExecucao()
    {
        // A destructor that lets an exception out while another is unwinding ends the program, so
        // errors of the clean-up stop here. A failing requery after a run is therefore not
        // reported by this class.
        try {
            F();
        } catch (...) {
        }
    }

private:
    std::function<void()> F;
};

}  // namespace

TSel_CtaReceberGerarBoleto::TSel_CtaReceberGerarBoleto(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TSel_CtaReceberBaixa(AOwner, pBase), FCobBancaria(std::make_unique<TOtr_CobBanc_Controle>())
{
}

TSel_CtaReceberGerarBoleto::~TSel_CtaReceberGerarBoleto() = default;

void TSel_CtaReceberGerarBoleto::AfterConstruction()
{
    TSel_CtaReceberBaixa::AfterConstruction();
    // The item entity is created with the batch entity as its owner, while the batch and
    // web-service entities belong to this selection.
    FCad_CnabLote = TBase::Create<TCad_CNABLote>(this);
    FCad_CnabLoteIT = TBase::Create<TCad_CNABLoteItem>(FCad_CnabLote);
    FCad_CnabWs = TBase::Create<TCad_CNABWs>(this);
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // The two counters get transactions of their own so that an increment commits at once, apart
    // from the run. That keeps the counter row locked for a short time, and a number once taken is
    // not given again when the run rolls back; the price is gaps in the numbering.
    FTransactionNossoNumero = std::make_unique<TAbsTransaction>(lBase, S("TSel_CtaReceberGerarBoleto"));
    FTransactionSequenciaRemessa = std::make_unique<TAbsTransaction>(lBase, S("TSel_CtaReceberGerarBoleto"));
    // Another workstation's counter update is waited for, not reported.
    FTransactionNossoNumero->SetEsperaTrava(10);
    FTransactionSequenciaRemessa->SetEsperaTrava(10);
    // The engine calls back into this object for dynamic printing and for replacement file names.
    // Capturing this is sound because FCobBancaria is owned by the object and goes with it. The
    // name callback reads FTituloAtual, which is null outside a run; the bank is then empty and
    // the general naming applies.
    FCobBancaria->OnImpressaoDinamico = [this](TOtr_CobBanc_TiTuloList &pTitulos, bool pGerarPDF,
                                               qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                                               const QString &pTitulo) {
        return ImprimirBoletoDinamico(pTitulos, pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
    };
    FCobBancaria->NomeSubstituto = [this](const QString &pNome) {
        return GetNomeArquivoSubstituto(pNome, FTituloAtual ? FTituloAtual->CodigoBanco() : QString());
    };
}

// --- Clocks ---

TDateTime TSel_CtaReceberGerarBoleto::AgoraServidor()
{
    // Batch dates, file names and the overdue checks go by the database server's clock, so
    // workstations with differing clocks agree on what today is. RelogioServidor replaces it when
    // set.
    return RelogioServidor ? RelogioServidor() : Transaction()->AbsDataBase()->GetDateTime();
}

QDateTime TSel_CtaReceberGerarBoleto::AgoraEstacao() const
{
    // The workstation's clock dates the title's processing, the Sicredi name prefix, the return
    // log and the replacement file names. It is separate from the server's clock, so the two may
    // disagree around midnight.
    return RelogioEstacao ? RelogioEstacao() : QDateTime::currentDateTime();
}

void TSel_CtaReceberGerarBoleto::Aguardar(int pMilissegundos)
{
    if (Esperar)
        Esperar(pMilissegundos);
    else
        QThread::msleep(pMilissegundos);
}

// --- Selection ---

void TSel_CtaReceberGerarBoleto::Abrir()
{
    TSel_CtaReceberBaixa::Abrir();
    // The display hooks go on after the inherited Abrir, when the fields exist, and they change
    // the shown text only: AsInteger still gives the stored kind that the run tests. FindField
    // allows for a selection without the column.
    if (TField *f = DtSet()->FindField(S("ALTERACAO_TIPO")))
        f->OnGetText = [this](TField *Sender, QString &Text, bool) { FieldGetText(Sender, Text); };
    if (TField *f = DtSet()->FindField(S("CNAB_STATUS")))
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            // A null status is shown with the text of status 0, in line with the filter, which
            // also reads null as 0.
            Text = CobrancaTextos::Texto(CobrancaTextos::CnabStatus(), Sender->IsNull() ? 0 : Sender->AsInteger());
        };
    // A second copy keeps the interest and fine already on the row; computing the defaults here
    // would change the amount that ExecutarArquivo adds up for it.
    if (FTipoImpressao != TTpImp_SegundaVia)
        CalculaJurosMultaPadrao();
}

void TSel_CtaReceberGerarBoleto::FieldGetText(TField *Sender, QString &Text)
{
    Text = Sender->IsNull() ? QString() : TextoAlteracao(Sender->AsInteger());
}

void TSel_CtaReceberGerarBoleto::LimpaFiltro()
{
    // FTipoEmissao is the one member of this class cleared here. RetornaSQL calls this while
    // building the query, so the account, batch and instalment filters must outlive it: the run
    // still reads them, and its closing guard resets them.
    TSel_CtaReceberBaixa::LimpaFiltro();
    FTipoEmissao = TTpEm_Nenhum;
}

QString TSel_CtaReceberGerarBoleto::RetornaFiltro()
{
    // Called twice for one query, first for ordinary rows and then with FAlteracao set for the
    // alteration rows, so it must leave its inputs as they were. The conditions are appended to f
    // one by one.
    QString f;
    if (FIDConta != 0)
        TPZ_DataBase::FiltraNro(f, S("CT.ID"), double(FIDConta), Igual);
    if (IDParcela != 0)
        TPZ_DataBase::FiltraNro(f, S("CP.ID"), double(IDParcela), Igual);
    if (FContaCorrente != 0)
        TPZ_DataBase::FiltraNro(f, S("CP.FK_CONTA_CORRENTE"), double(FContaCorrente), Igual);
    if (!FParcelas.isEmpty()) {
        TArrayOfInteger lIds;
        for (qint32 i : FParcelas)
            lIds.push_back(i);
        TPZ_DataBase::FiltraNros(f, S("CP.ID"), lIds);
    }
    if (FLoteNro != 0) {
        // A batch number settles the selection by itself: the items of that batch, whatever their
        // company, status or due date. Leaving early also skips the two mandatory checks below,
        // which is what lets a batch be reopened without them.
        TPZ_DataBase::Filtro(f, S("exists (select 1 from CNAB_LOTE_ITEM CLI where CLI.FK_CONTA_PARCELA = CP.ID"
                                  " and CLI.FK_CNAB_LOTE = %1)")
                                    .arg(FLoteNro));
        return f;
    }
    if (Empresa == 0)
        throw TExceptionValidacao(S("Empresa invalida ! É necessario digitar uma Empresa !"));
    if (FContaCorrente == 0)
        throw TExceptionValidacao(S("C/C invalido ! É necessario digitar uma C/C !"));
    // The settlement filters without their own account filters, which this class keeps apart.
    const qint32 lConta = IDConta, lCC = ContaCorrente;
    // The inherited filter would add its own conditions on these two members, while the conditions
    // above already come from FIDConta and FContaCorrente. They are zeroed for the call and then
    // put back.
    IDConta = ContaCorrente = 0;
    const QString lHerdado = TSel_CtaReceberBaixa::RetornaFiltro();
    IDConta = lConta;
    ContaCorrente = lCC;
    if (!lHerdado.isEmpty())
        TPZ_DataBase::Filtro(f, lHerdado);
    TPZ_DataBase::Filtro(f, S("CP.STATUS <> 2"));
    TPZ_DataBase::Filtro(f, S("CP.COBRANCA_TIPO = 1"));
    // For a normal file run the instalment must still be free to enter a batch: status null, 0 or
    // 4. IncluirItemLote writes 1, which takes the row out of this list, and CancelaLote writes 0,
    // which brings it back. FMultImp and alteration rows lift the condition. The mode read here is
    // the one held at query time; Execute settles it again later from the row.
    if (!FAlteracao && !FMultImp && FTipoImpressao == TTpImp_Normal && FTipoGeracaoBoleto == CobBancTpGer_Arquivo)
        TPZ_DataBase::Filtro(f, S("coalesce(CP.CNAB_STATUS, 0) in (0, 4)"));
    return f;
}

QString TSel_CtaReceberGerarBoleto::RetornaSQL()
{
    FAlteracao = false;
    QString lFiltro = RetornaFiltro();
    // ORDEM is 0 for ordinary rows and 1 for alterations, and the final sort starts with it. The
    // run thus meets the plain titles before the alterations, each group by due date and document.
    QString s = S("select * from (select cast(0 as integer) ORDEM, ") + SQLColunas() + ColunasBoleto(false) +
                S(" ") + SQLOrigem();
    // With this option a batch shows its plain items here, those with no alteration linked, while
    // the second half of the union shows the linked alterations. Without the null test an
    // instalment sent for an alteration would also appear as a plain title.
    if (FApenasAlteracaoVinculada && FLoteNro != 0)
        TPZ_DataBase::Filtro(lFiltro, S("exists (select 1 from CNAB_LOTE_ITEM CLI where CLI.FK_CONTA_PARCELA = CP.ID"
                                        " and CLI.FK_CNAB_LOTE = %1 and CLI.FK_CNAB_LOTE_ALTERACAO is null)")
                                          .arg(FLoteNro));
    if (!lFiltro.isEmpty())
        s += S(" where ") + lFiltro;
    // A reprint asks for FContaReimp and gets ordinary rows alone. Otherwise the alteration half
    // brings either the alterations linked to the batch or those with STATUS 0, which
    // IncluirItemLote later moves to 1 so that they are not picked up twice.
    if (!FContaReimp) {
        FAlteracao = true;
        QString lFiltroAlt = RetornaFiltro();
        if (FApenasAlteracaoVinculada && FLoteNro != 0)
            TPZ_DataBase::Filtro(lFiltroAlt, S("exists (select 1 from CNAB_LOTE_ITEM CLI where"
                                               " CLI.FK_CNAB_LOTE_ALTERACAO = CLA.ID and CLI.FK_CNAB_LOTE = %1)")
                                                 .arg(FLoteNro));
        else
            TPZ_DataBase::Filtro(lFiltroAlt, S("CLA.STATUS = 0"));
        // The word where can stand here without a test because one of the two branches above has
        // just added a condition to lFiltroAlt.
        s += S(" union select cast(1 as integer) ORDEM, ") + SQLColunas() + ColunasBoleto(true) + S(" ") +
             SQLOrigem() + S(" inner join CNAB_LOTE_ALTERACAO CLA on (CLA.FK_CONTA_PARCELA = CP.ID) where ") +
             lFiltroAlt;
        FAlteracao = false;
    }
    // The filters are cleared after both halves are built; doing it between them would give the
    // alterations another selection than the titles.
    LimpaFiltro();
    s += S(") order by 1, DATA_VENCIMENTO, DOCUMENTO");
    SQL_Text = s;
    return s;
}

// --- Title assembly ---

Variant TSel_CtaReceberGerarBoleto::IncrementarContador(TAbsTransaction *pTransacao, const QString &pSQL,
                                                        const std::vector<Variant> &pValores,
                                                        const std::function<void(const Variant &)> &pValidar)
{
    // Firebird 3 answers a row changed by a transaction that committed while this one waited
    // with an update conflict: the short statement is simply run again on the new value.
    for (int lTentativa = 0;; ++lTentativa) {
        // Runs one short update with a returning clause in its own transaction and hands back the
        // new value. On an update or lock conflict the statement is repeated, up to 50 times after
        // the first try, and then the error goes to the caller. Other errors are not repeated.
        pTransacao->StartTransaction();
        try {
            TAbsQuery q(pTransacao);
            q.SQL().SetText(pSQL);
            q.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
            for (int i = 0; i < int(pValores.size()); ++i)
                q.Params(i).SetValue(pValores[size_t(i)]);
            q.Open();
            // An update that matches no row returns nothing, and the value becomes null. The
            // validators of both callers turn that null into the message that the company or
            // account was not found.
            const Variant lValor = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
            q.Close();
            // Validation comes before the commit on purpose: if the new value is refused, the
            // rollback takes the increment back and the stored counter stays as it was.
            pValidar(lValor);
            pTransacao->Commit();
            return lValor;
        } catch (const TExceptionBancoDados &e) {
            pTransacao->Rollback();
            const bool lConflito = e.Tipo() == TTipoErroBanco::ConflitoAtualizacao ||
                                   e.Tipo() == TTipoErroBanco::ConflitoBloqueio;
            if (!lConflito || lTentativa >= 50)
                throw;
        } catch (...) {
            pTransacao->Rollback();
            throw;
        }
    }
}

void TSel_CtaReceberGerarBoleto::ReservarNossoNumerosDaSelecao()
{
    // The numbers the run will need, taken in one go: a run of a thousand titles would
    // otherwise wait for a thousand commits.
    TDtSetTemp *d = DtSet();
    // Counts over the data set as the run has filtered it, so unmarked rows do not take numbers.
    // Rows that the run later skips, such as settled ones, are counted too, which may leave
    // reserved numbers unused. The cursor is put back on the first row.
    const auto r = [d](const char *n) { return d->FieldByName(S(n)); };
    int lSemNumero = 0;
    for (d->First(); !d->Eof(); d->Next())
        if (Vazio(r("NOSSO_NUMERO")))
            ++lSemNumero;
    d->First();
    // One missing number is left to GetProximoNossoNumero, which reserves it by itself; a block
    // saves commits only from two on.
    if (lSemNumero > 1 && !d->IsEmpty()) {
        // The block is taken for the bank account of the first row. With three rows on accounts 5,
        // 5 and 7, three numbers are reserved for 5 and two are used; the row of 7 then draws its
        // own number and replaces the block.
        const qint32 lCC = r("FK_CONTA_CORRENTE")->AsInteger();
        const Variant lBancoRow = lBase()->GetLookup(Variant(lCC), S("ID"), S("CONTA_CORRENTE"), S("FK_BANCO"),
                                                     QString(), Transaction(), false);
        if (!lBancoRow.IsNull())
            ReservarNossoNumeros(lCC, QString::number(lBancoRow.AsInteger()).rightJustified(3, u'0'), lSemNumero);
    }
}

qint64 TSel_CtaReceberGerarBoleto::GetProximoNossoNumero(qint32 pContaCorrente, const QString &pBanco)
{
    if (pBanco.trimmed().isEmpty())
        throw TExceptionValidacao(S("Banco inválido!"));
    // Hands out the next number of the reserved block when it belongs to this account and is not
    // used up. Otherwise a block of one is reserved, and it replaces FReserva: what was left of
    // another account's block is dropped, not returned to the counter.
    if (FReserva.ContaCorrente == pContaCorrente && FReserva.Proximo <= FReserva.Ultimo)
        return FReserva.Proximo++;
    ReservarNossoNumeros(pContaCorrente, pBanco, 1);
    return FReserva.Proximo++;
}

void TSel_CtaReceberGerarBoleto::ReservarNossoNumeros(qint32 pContaCorrente, const QString &pBanco, int pQuantidade)
{
    // The old block goes first, so a failing update cannot leave numbers of an earlier reservation
    // in use.
    FReserva = {};
    if (pQuantidade < 1)
        return;
    const int lLimite = TBancoFunctions::getLimiteNossoNumero(pBanco.trimmed());
    const Variant v = IncrementarContador(
        FTransactionNossoNumero.get(),
        S("update CONTA_CORRENTE set ULTIMO_NOSSO_NUMERO = coalesce(ULTIMO_NOSSO_NUMERO, 0) + ? where ID = ?"
          " returning ULTIMO_NOSSO_NUMERO"),
        {Variant(pQuantidade), Variant(pContaCorrente)}, [lLimite](const Variant &pValor) {
            if (pValor.IsNull())
                throw TExceptionValidacao(S("Empresa/Conta Corrente não encontrada!"));
            // The check looks at the last number of the block, the largest, so the smaller ones
            // before it fit as well. With a limit of 8 digits, 99999999 passes and 100000000 is
            // refused, and the counter is then rolled back.
            if (QString::number(pValor.AsInt64()).size() > lLimite)
                throw TExceptionValidacao(S("Nosso número acima do limite permitido!") + kCR +
                                          S("Por favor, contate a zelnar sistemas!"));
        });
    FReserva.ContaCorrente = pContaCorrente;
    FReserva.Ultimo = v.AsInt64();
    // The counter returns the end of the block and the start is worked out from it. With 120
    // stored and 5 asked for, the update returns 125, so Ultimo is 125, Proximo is 121, and the
    // titles get 121 to 125.
    FReserva.Proximo = FReserva.Ultimo - pQuantidade + 1;
}

qint32 TSel_CtaReceberGerarBoleto::GetProximaSequenciaRemessa()
{
    // Takes the account and company from the current row, so the selection must be open and on a
    // row of the batch being prepared.
    return GetProximaSequenciaRemessa(DtSet()->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger(),
                                      DtSet()->FieldByName(S("ID_EMPRESA"))->AsInteger());
}

qint32 TSel_CtaReceberGerarBoleto::GetProximaSequenciaRemessa(qint32 lCC, qint32 lEmpresa)
{
    const Variant v = IncrementarContador(
        FTransactionSequenciaRemessa.get(),
        S("update CONTA_CORRENTE set ULTIMA_SEQUENCIA_REMESSA = coalesce(ULTIMA_SEQUENCIA_REMESSA, 0) + 1"
          " where ID = ? and FK_EMPRESA = ? returning ULTIMA_SEQUENCIA_REMESSA"),
        {Variant(lCC), Variant(lEmpresa)}, [](const Variant &pValor) {
            if (pValor.IsNull())
                throw TExceptionValidacao(S("Empresa/Conta Corrente não encontrada!"));
        });
    return v.AsInteger();
}

qint32 TSel_CtaReceberGerarBoleto::GetNumSequencialArquivo(qint32 pContaCorrente)
{
    // Safra numbers the files of each account: the newest batch of this bank account, not of any bank.
    TAbsQuery q(Transaction());
    // The last batch is read before the new one is written, as PrepararLote asks for the number
    // while filling its row. The ID breaks ties between batches with the same time.
    q.SQL().SetText(S("select first 1 NUM_SEQUENCIAL_ARQUIVO from CNAB_LOTE where FK_CONTA_CORRENTE = :CC"
                      " order by DATA_HORA desc, ID desc"));
    q.ParamByName(S("CC")).SetAsInteger(pContaCorrente);
    Transaction()->StartTransaction();
    qint32 lUltimo = 0;
    try {
        q.Open();
        if (!q.Eof())
            lUltimo = q.Field(0).AsInteger();
        q.Close();
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    const qint32 lProximo = lUltimo + 1;
    // The number has three digits and starts again at 1 after 999. An account without a batch
    // begins at 1, since lUltimo stays 0.
    return lProximo > 999 ? 1 : lProximo;
}

TOtr_CobBanc_Cedente TSel_CtaReceberGerarBoleto::GerarCedente(qint32 pEmpresa, qint32 pContaCorrente)
{
    // Without a configuration of its own, a file run that works on a batch takes account and
    // configuration from the batch row, and the company from the account. FCad_CnabLote must be
    // loaded by then, which PrepararLote or CarregarLote does.
    qint32 lEmpresa = pEmpresa, lCC = pContaCorrente, lConfig = FConfigID;
    if (FConfigID == 0 && FTipoGeracaoBoleto != CobBancTpGer_WebService && FLoteID != 0) {
        lCC = FCad_CnabLote->Campo(S("FK_CONTA_CORRENTE"))->AsInteger();
        lConfig = FCad_CnabLote->Campo(S("FK_CONTA_CORRENTE_BOLETO"))->AsInteger();
        lEmpresa = Transaction()->AbsDataBase()->GetLookup(Variant(lCC), S("ID"), S("CONTA_CORRENTE"),
                                                          S("FK_EMPRESA"), QString(), Transaction(), false)
                       .AsInteger();
    }
    // The assignor is the same for nearly a whole run, so the last one is kept under company,
    // account and configuration together. Both roads empty it at the start, because the register
    // may have changed since the previous run.
    if (FCedenteLido.Empresa == lEmpresa && FCedenteLido.ContaCorrente == lCC && FCedenteLido.Config == lConfig)
        return FCedenteLido.Cedente;
    TOtr_CobBanc_Cedente c;
    Transaction()->StartTransaction();
    try {
        TAbsQuery q(Transaction());
        // Account, bank and configuration are inner joins: if one is missing there is no row and
        // the run stops with the message below. The address is a left join, so a company without
        // an address of type 0 still yields an assignor, with blank address fields.
        q.SQL().SetText(S(
            "select E.RAZAO_SOCIAL, E.FISICA_JURIDICA, E.CNPJ_CPF, E.E_MAIL, EN.TIPO, EN.LOGRADOURO, EN.NUMERO,"
            " EN.COMPLEMENTO, EN.BAIRRO, EN.CIDADE, EN.UF, EN.CEP, EN.FONE, CC.AGENCIA, CC.DIGITO_AGENCIA,"
            " CC.NUMERO CONTA_NUMERO, CC.DIGITO_NUMERO, BC.ID BC_ID, BC.DESCRICAO BC_NOME, CCB.CODIGO_CEDENTE,"
            " CCB.CODIGO_CEDENTE_DIGITO, CCB.CODIGO_CEDENTE_ADICIONAL, CCB.CODIGO_CEDENTE_ADICIONAL_DIGITO,"
            " CCB.BOLETO_MODELO, CCB.MODELO_IMPRESSAO"
            " from CADASTRO E"
            " inner join CONTA_CORRENTE CC on (CC.ID = :CC)"
            " inner join BANCO BC on (BC.ID = CC.FK_BANCO)"
            " inner join CONTA_CORRENTE_BOLETO CCB on (CCB.ID = :CFG)"
            " left join CADASTRO_ENDERECO EN on (EN.FK_CADASTRO = E.ID and EN.TIPO_ENDERECO = 0)"
            " where E.ID = :EMP"));
        q.ParamByName(S("CC")).SetAsInteger(lCC);
        q.ParamByName(S("CFG")).SetAsInteger(lConfig);
        q.ParamByName(S("EMP")).SetAsInteger(lEmpresa);
        q.Open();
        if (q.Eof())
            throw TExceptionValidacao(S("Empresa/Conta Corrente não encontrada!"));
        const auto t = [&q](const char *n) { return q.FieldByName(S(n)).AsString(); };
        c.SetCodigoCedente(t("CODIGO_CEDENTE"));
        c.SetDigitoCodigoCedente(t("CODIGO_CEDENTE_DIGITO"));
        c.SetCodigoCedenteAdicional(t("CODIGO_CEDENTE_ADICIONAL"));
        c.SetDigitoCodigoCedenteAdicional(t("CODIGO_CEDENTE_ADICIONAL_DIGITO"));
        PreencherPessoa(c, t);
        TOtr_CobBanc_ContaBancaria &b = c.ContaBancaria();
        b.Banco().SetCodigo(t("BC_ID"));
        b.SetCodigoAgencia(t("AGENCIA"));
        b.SetDigitoAgencia(t("DIGITO_AGENCIA"));
        b.SetNumeroConta(t("CONTA_NUMERO"));
        b.SetDigitoConta(t("DIGITO_NUMERO"));
        b.SetNomeCliente(t("RAZAO_SOCIAL"));
        b.SetModeloBoleto(q.FieldByName(S("BOLETO_MODELO")).AsInteger());
        const int lModelo = q.FieldByName(S("MODELO_IMPRESSAO")).AsInteger();
        // The model is cast to an enumeration, so a stored value outside 0 to 2 is replaced by the
        // fixed model before it can become an undefined enumerator.
        b.SetModeloImpressao(lModelo >= 0 && lModelo <= 2 ? TCobBanc_ModeloImpressao(lModelo) : TCobBancMdImp_Fixo);
        q.Close();
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    FCedenteLido = {lEmpresa, lCC, lConfig, c};
    return c;
}

QString TSel_CtaReceberGerarBoleto::GetSQLSacado() const
{
    // The address join is an inner one, which makes a customer without this address type come back
    // with no row. GerarSacado uses that to try the other type. The type is written into the text,
    // so each type is a separate statement for the prepared reader.
    return S("select C.RAZAO_SOCIAL, C.FISICA_JURIDICA, C.CNPJ_CPF, C.E_MAIL, EN.TIPO, EN.LOGRADOURO, EN.NUMERO,"
             " EN.COMPLEMENTO, EN.BAIRRO, EN.CIDADE, EN.UF, EN.CEP, EN.FONE"
             " from CADASTRO C inner join CADASTRO_ENDERECO EN on (EN.FK_CADASTRO = C.ID and EN.TIPO_ENDERECO = %1)"
             " where C.ID = ?")
        .arg(int(FEnderecoTipo));
}

TOtr_CobBanc_Pessoa TSel_CtaReceberGerarBoleto::GerarSacado(qint32 pCliente)
{
    TOtr_CobBanc_Pessoa p;
    QHash<QString, QString> lLinha;
    // Copies the first row into a hash and ignores further ones, so a customer with two addresses
    // of the type yields one payer. The values are copied because the query is already closed when
    // PreencherPessoa reads them.
    const auto lLer = [&] {
        lLinha.clear();
        Ler(lBase(), Transaction(), GetSQLSacado(), {Variant(pCliente)}, [&](TAbsQuery &q) {
            if (!lLinha.isEmpty())
                return;
            for (int i = 0; i < q.FieldCount(); ++i)
                lLinha.insert(q.Field(i).FieldName().toUpper(), q.Field(i).AsString());
        });
        return !lLinha.isEmpty();
    };
    // The statement text is built anew inside lLer, so changing FEnderecoTipo below is enough to
    // make the second read look for the other address. For address types other than these two the
    // second read repeats the first and ends in the message.
    if (!lLer()) {
        // A customer with only the other of the two billing addresses is found by it; the
        // rest of the run keeps to it.
        if (FEnderecoTipo == EndTp_Fatura)
            FEnderecoTipo = EndTp_Cobranca;
        else if (FEnderecoTipo == EndTp_Cobranca)
            FEnderecoTipo = EndTp_Fatura;
        if (!lLer())
            throw TExceptionValidacao(S("Cliente não encontrado!"));
    }
    const auto t = [&lLinha](const char *n) { return lLinha.value(S(n)); };
    // A wrong registration number does not stop the run here. The name is noted once and the
    // assembly goes on, so that the operator gets the full list of customers to correct; both
    // roads then refuse the whole run when the list is not empty.
    if (!TPZ_Validacao::CNPJ_CPF_Valido(t("CNPJ_CPF"))) {
        const QStringList lNomes = FLogCNPJ.split(kCR, Qt::SkipEmptyParts);
        if (!lNomes.contains(t("RAZAO_SOCIAL")))
            FLogCNPJ += (FLogCNPJ.isEmpty() ? QString() : QString(kCR)) + t("RAZAO_SOCIAL");
    }
    PreencherPessoa(p, t);
    const TOtr_CobBanc_Endereco &e = p.Endereco();
    // The city serves as the sign that the address was filled in at all. Unlike a wrong
    // registration number, this ends the run at the first customer found.
    if (e.Cidade().trimmed().isEmpty())
        throw TExceptionValidacao(S("Cliente sem dados de endereço cadastrado!"));
    return p;
}

TOtr_CobBanc_DiscriminacaoItemList TSel_CtaReceberGerarBoleto::GerarDiscriminacaoItens(qint32 pPedido)
{
    TOtr_CobBanc_DiscriminacaoItemList l;
    Transaction()->StartTransaction();
    try {
        TAbsQuery q(Transaction());
        // The product is cast to double precision so that the value arrives as a plain floating
        // number whatever the scale of the two columns. Sorting by the item ID keeps the order of
        // the order's own lines.
        q.SQL().SetText(S("select P.DESCRICAO, cast(PI.VALOR_UNITARIO * PI.QUANTIDADE as double precision) VALOR"
                          " from PEDIDO_ITEM PI inner join PRODUTO P on (P.ID = PI.FK_PRODUTO)"
                          " where PI.FK_PEDIDO = :P order by PI.ID"));
        q.ParamByName(S("P")).SetAsInteger(pPedido);
        for (q.Open(); !q.Eof(); q.Next()) {
            TOtr_CobBanc_DiscriminacaoItem i;
            i.SetDescricao(q.Field(0).AsString());
            i.SetValor(q.Field(1).AsFloat());
            l.Add(i);
        }
        q.Close();
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
    return l;
}

void TSel_CtaReceberGerarBoleto::CertificadoWs(TCns_ContaCorrenteConfigLoader *pLoader, const char *pNome,
                                               const char *pConteudo, QString &pCaminho)
{
    // Two configuration columns work together: one gives the file name, the other the content.
    // Without a name the function leaves pCaminho untouched, which the caller passes in empty, and
    // the title then has no file for that part.
    const QString lNome = pLoader->Campo(S(pNome))->AsString().trimmed();
    if (lNome.isEmpty())
        return;
    // The stored name comes from the configuration's data: it may name a file, never a path.
    if (lNome.contains(u'/') || lNome.contains(u'\\') || lNome.contains(S("..")) || lNome.startsWith(u'.'))
        throw TExceptionValidacao(S("Nome de arquivo de certificado inválido"));
    const QString lPasta = (PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema) +
                           S("Boletos/Certificados");
    QDir().mkpath(lPasta);
    const QString lCaminho = QDir(lPasta).filePath(lNome);
    QFile f(lCaminho);
    // Created only when absent and readable by the owner only: an existing file is the one in use.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QByteArray lConteudo = pLoader->Campo(S(pConteudo))->AsString().toUtf8();
        const bool ok = f.write(lConteudo) == lConteudo.size() && f.flush();
        f.close();
        // A half-written file is removed at once. Left in place it would count as the existing one
        // on the next run and be used as it is.
        if (!ok) {
            f.remove();
            throw TExceptionValidacao(S("Não foi possível gravar o arquivo %1").arg(lCaminho));
        }
    }
    pCaminho = lCaminho;
}

std::unique_ptr<TOtr_CobBanc_TiTulo> TSel_CtaReceberGerarBoleto::GerarTitulo(TCns_ContaCorrenteConfigLoader *pLoader,
                                                                             qint32 pLoteID)
{
    // Builds one title from the current row and the configuration held by pLoader, so both must be
    // in position before the call. The caller receives ownership. Nothing is written to the
    // instalment here, though a row without a bank number draws one from the counter.
    const auto cfg = [pLoader](const char *n) { return pLoader->Campo(S(n)); };
    TDtSetTemp *d = DtSet();
    const auto r = [d](const char *n) { return d->FieldByName(S(n)); };
    const double lJuros = cfg("JUROS_PERCENTUAL")->AsFloat(), lMulta = cfg("MULTA_PERCENTUAL")->AsFloat();
    if (lJuros > 99)
        throw TExceptionValidacao(S("Percentual de juros não pode ser maior que 99%!"));
    if (lMulta > 99)
        throw TExceptionValidacao(S("Percentual de multa não pode ser maior que 99%!"));

    auto t = std::make_unique<TOtr_CobBanc_TiTulo>();
    // The assignor comes first because its bank code is needed further down, for the batch
    // sequence of bank 422 and for drawing the bank number.
    t->fCedente = GerarCedente(r("ID_EMPRESA")->AsInteger(), r("FK_CONTA_CORRENTE")->AsInteger());
    t->fSacado = GerarSacado(r("ID_CLIENTE")->AsInteger());
    if (!r("ID_PEDIDO")->IsNull())
        t->DiscriminacaoItemList() = GerarDiscriminacaoItens(r("ID_PEDIDO")->AsInteger());

    const TDateTime lVenc = DateOf(r("DATA_VENCIMENTO")->AsDateTime());
    const double lLiquido = r("VALOR_LIQUIDO")->AsFloat();
    const qint32 lParcela = r("ID")->AsInteger();
    const qint32 lConta = r("FK_CONTA")->AsInteger();
    t->SetAceiteDocumento(cfg("ACEITE")->AsString() == S("S") ? CobBancAd_Sim : CobBancAd_Nao);
    // 255 stands for no alteration, a plain title. IncluirLogWs writes the occurrence only for
    // alterations and write-offs, so this value does not reach the log of an issue.
    t->SetTipoOcorrencia(r("ALTERACAO_TIPO")->IsNull() ? TCobBanc_TipoOcorrencia(255)
                                                       : TCobBanc_TipoOcorrencia(r("ALTERACAO_TIPO")->AsInteger()));
    t->SetIDContaCorrenteSistema(r("FK_CONTA_CORRENTE")->AsInteger());
    // The instalment's ID travels as the title's own number. AtualizarParcelasWs and IncluirLogWs
    // turn it back into an integer to find the row to update, so any other content here would make
    // them store the bank's answer on the wrong row.
    t->SetSeuNumero(QString::number(lParcela));
    t->SetNumeroDocumento(r("DOCUMENTO")->AsString());
    t->SetDataDocumento(r("CONTA_EMISSAO")->AsDateTime());
    t->SetDataVencimento(lVenc);
    t->SetDataMoraJuros(lVenc + 1);
    const int lTipoDescRow = r("TIPO_DESCONTO")->IsNull() ? 0 : r("TIPO_DESCONTO")->AsInteger();
    const int lTipoDescCfg = cfg("TIPO_DESCONTO")->IsNull() ? 0 : cfg("TIPO_DESCONTO")->AsInteger();
    const auto lDias = [](TField *f) { return f->IsNull() ? 0 : f->AsInteger(); };
    // The row's own discount type wins over the configuration. Types 1 and 2 are a percentage of
    // the net amount; type 2 also moves the limit forward by its days. With 1000.00 net, 5
    // percent, 10 days and a due date on the 20th, the discount is 50.00 until the 10th.
    if (lTipoDescRow == 1 || lTipoDescRow == 2) {
        t->SetValorDesconto(Currency(lLiquido * r("PERC_DESCONTO")->AsFloat() / 100));
        const int n = lTipoDescRow == 2 ? lDias(r("DIAS_DESCONTO")) : 0;
        t->SetDataDesconto(n != 0 ? lVenc - n : lVenc);
    } else if (lTipoDescRow == 0) {
        // With no type on the row the configuration decides. If it has none either, the row's
        // fixed VALOR_DESCONTO counts until the due date. A type outside 0, 1 and 2 sets no
        // discount here.
        if (lTipoDescCfg == 0) {
            t->SetValorDesconto(Currency(r("VALOR_DESCONTO")->AsFloat()));
            t->SetDataDesconto(lVenc);
        } else if (lTipoDescCfg == 1 || lTipoDescCfg == 2) {
            t->SetValorDesconto(Currency(lLiquido * cfg("PERC_DESCONTO")->AsFloat() / 100));
            const int n = lTipoDescCfg == 2 ? lDias(cfg("DIAS_DESCONTO")) : 0;
            t->SetDataDesconto(n != 0 ? lVenc - n : lVenc);
        }
    }
    t->SetValorDocumento(Currency(lLiquido));
    t->SetValorLiquidoACreditar(Currency(lLiquido));
    t->SetDataCredito(lVenc);
    t->SetNumeroParticipante(QString::number(lParcela));
    t->SetTaxaFinanceira(Currency(r("TAXA_FINANCEIRA")->AsFloat()));
    t->SetClienteID(r("ID_CLIENTE")->AsInteger());
    t->SetContaID(lConta);
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    try {
        // The invoice number is an extra on the title: two lookups, from the account to the
        // invoice and from there to its number. A database error in them leaves the number blank
        // instead of ending the run.
        const Variant lNota = lBase->GetLookup(Variant(lConta), S("ID"), S("CONTA"), S("FK_NOTA_FISCAL"), QString(),
                                               Transaction(), false);
        t->SetNroNota(lNota.IsNull() ? QString()
                                     : lBase->GetLookup(lNota, S("ID"), S("NOTA_FISCAL"), S("NRO_NOTA"), QString(),
                                                        Transaction(), false)
                                           .AsString());
    } catch (const Exception &) {
        t->SetNroNota(QString());
    }
    // Protest: the row's days first, then the configuration's; working days move the date on.
    const int lDiasRow = lDias(r("BOLETO_DIAS_PROTESTO"));
    const int lProt = lDiasRow >= 1 ? lDiasRow : lDias(cfg("PROTESTO_NUMERO_DIAS"));
    TDateTime lDataProt = lVenc + lProt;
    // The date starts at the due date plus the days and moves on until DiasUteis for the span,
    // less one, reaches the wanted days. For 5 days the loop stops at the first date for which it
    // gives 6 or more. With 0 days the protest date stays the due date and the count goes out as
    // 0.
    if (lProt > 0 && lDias(cfg("TIPO_DIAS_PROTESTO")) == TpDiaProt_Util)
        while (TPZ_Date::DiasUteis(lVenc, lDataProt, false) - 1 < lProt)
            lDataProt += 1;
    t->SetDataProtesto(lDataProt);
    t->SetDiasParaProtesto(QString::number(lProt));
    // Interest and fine are the whole percentage of the net amount, with no division into days: on
    // 200.00 net, 1 percent gives 2.00 and 2 percent gives 4.00. The bare percentages are passed
    // along further down as well.
    t->SetValorMoraJuros(Currency(lLiquido * lJuros / 100));
    t->SetValorMoraMulta(Currency(lLiquido * lMulta / 100));
    t->SetCodigoTransmicao(cfg("CODIGO_TRANSMICAO")->AsString());
    t->SetCarteira(cfg("CARTEIRA")->AsString());
    t->SetLocalPagamento(cfg("LOCAL_PAGAMENTO")->AsString().trimmed());
    t->SetPercentualMulta(Currency(lMulta));
    t->SetPercentualJuros(Currency(lJuros));
    t->SetVariacaoCarteira(cfg("VARIACAO_CARTEIRA")->AsString());
    t->SetTipoCobranca(TCobBanc_TipoCobranca(lDias(cfg("COBRANCA_TIPO"))));
    t->SetFormatoNossoNumero(cfg("PADRAO_NN")->AsString());
    t->SetFormatoAgencia_CB(cfg("PADRAO_AG_CB")->AsString());
    t->SetFormaCadastramento(cfg("FORMA_CADASTRAMENTO")->AsString());
    t->SetImprimeDocInstrucao(cfg("IMPRIME_DOC_INSTRUCAO")->AsString() == S("S"));
    t->SetInstrucaoAdicional(cfg("INSTRUCAO_ADICIONAL")->AsString());
    // Blank settings fall back to fixed codes, here and in the next two assignments, so an account
    // whose configuration leaves them out still gets a complete layout.
    t->SetLayoutHeader(Vazio(cfg("LAYOUT_HEADER_SICOOB")) ? S("087") : cfg("LAYOUT_HEADER_SICOOB")->AsString());
    t->SetLayoutLote(Vazio(cfg("LAYOUT_LOTE_SICOOB")) ? S("040") : cfg("LAYOUT_LOTE_SICOOB")->AsString());
    t->Cedente().ContaBancaria().SetPostoBeneficiario(
        Vazio(cfg("POSTO_BENEFICIARIO_SICREDI")) ? S("00") : cfg("POSTO_BENEFICIARIO_SICREDI")->AsString());
    t->SetByteGeracao(cfg("BYTE_GERACAO_SICREDI")->AsString());
    if (t->CodigoBanco() == S("422") && pLoteID != 0)
        t->SetNumSequencialGenArquivo(FCad_CnabLote->Campo(S("NUM_SEQUENCIAL_ARQUIVO"))->AsString());
    // The web service reads who issues the slip from the configuration. A file takes it from the
    // batch row, so that the titles of one batch agree and a reprint repeats the batch's own
    // choice. Without a batch the bank is named as issuer.
    if (FTipoGeracaoBoleto == CobBancTpGer_WebService)
        t->SetEmissaoBoleto(TCobBanc_EmissaoBoleto(lDias(cfg("EMISSAO_BLOQUETO_IDENTIFICACAO"))));
    else
        t->SetEmissaoBoleto(pLoteID != 0 ? TCobBanc_EmissaoBoleto(lDias(FCad_CnabLote->Campo(S("TIPO_EMISSAO"))))
                                         : CobBancEB_BancoEmite);
    if (FTipoGeracaoBoleto == CobBancTpGer_Arquivo)
        t->SetNumeroLote(QString::number(pLoteID));
    t->SetEspecieDocumento(TCtaCorrenteEspecieTitulo(lDias(cfg("TITULO_ESPECIE"))));
    t->SetTipoDiasProtesto(TTipoDiasProtesto(lDias(cfg("TIPO_DIAS_PROTESTO"))));
    t->SetTipoDocumento(TCobBanc_TipoDocumento(lDias(cfg("TIPO_DOCUMENTO"))));
    t->SetDataProcessamento(QDateTimeToDateTime(AgoraEstacao()));
    t->SetRetornoNossoNumero(false);
    {
        // The account's instalment IDs once per run: its many rows would each count them again.
        if (!FParcelasDaConta.contains(lConta)) {
            QList<qint32> lIds;
            TAbsQuery q(Transaction());
            q.SQL().SetText(S("select ID from CONTA_PARCELA where FK_CONTA = :C order by ID"));
            q.ParamByName(S("C")).SetAsInteger(lConta);
            Transaction()->StartTransaction();
            try {
                for (q.Open(); !q.Eof(); q.Next())
                    lIds << q.Field(0).AsInteger();
                q.Close();
                Transaction()->Commit();
            } catch (...) {
                Transaction()->Rollback();
                throw;
            }
            FParcelasDaConta.insert(lConta, lIds);
        }
        const QList<qint32> &lIds = FParcelasDaConta[lConta];
        t->SetQuantidadeParcela(int(lIds.size()));
        // The position comes from the sorted IDs: with 10, 12 and 15, instalment 12 has one entry
        // after it, upper_bound points to index 2, and the title reads 2 of 3. This depends on the
        // ascending order of the query, and the numbering follows the IDs, not the due dates.
        t->SetNroParcela(int(std::upper_bound(lIds.begin(), lIds.end(), lParcela) - lIds.begin()));
    }
    const int lBaixa = lDias(cfg("DIAS_PARA_BAIXA"));
    // Less than one day means no automatic write-off, and that is passed as an empty text instead
    // of a zero.
    t->SetDiasParaBaixa(lBaixa >= 1 ? QString::number(lBaixa) : QString());
    t->SetDataVencimentoAnterior(0);
    // A number already on the instalment is kept, so a reprint shows the same slip. A new one is
    // committed in the counter's own transaction at this moment; if the run fails later, the
    // number stays used.
    t->SetNossoNumero(!Vazio(r("NOSSO_NUMERO"))
                          ? r("NOSSO_NUMERO")->AsString().trimmed()
                          : QString::number(GetProximoNossoNumero(r("FK_CONTA_CORRENTE")->AsInteger(),
                                                                  t->Cedente().ContaBancaria().Banco().Codigo())));
    t->SetWsCodigoSolicitacao(r("CODIGO_SOLICITACAO")->AsString());
    t->SetGeracaoPix(cfg("GERAR_PIX")->AsString() == S("S"));
    t->SetChavePix(cfg("CHAVE_PIX")->AsString());
    t->SetTipoChavePix(TCobBanc_ChavePix(lDias(cfg("TIPO_CHAVE_PIX"))));
    t->SetTipoGeracao(FTipoGeracaoBoleto);
    t->SetWsClientId(cfg("WS_CLIENT_ID")->AsString());
    t->SetWsClientSecret(cfg("WS_CLIENT_SECRET")->AsString());
    t->SetWsAppKey(cfg("WS_APPLICATION_KEY")->AsString());
    // Both paths begin empty and stay so when the configuration names no file, because
    // CertificadoWs returns without touching them.
    QString lKey, lCrt;
    CertificadoWs(pLoader, "WS_ARQUIVO_KEY_MD5", "WS_ARQUIVO_KEY", lKey);
    CertificadoWs(pLoader, "WS_ARQUIVO_CRT_MD5", "WS_ARQUIVO_CRT", lCrt);
    t->SetWsArqKey(lKey);
    t->SetWsArqCRT(lCrt);
    t->SetWsCodigoSituacao(QString());
    t->SetQrCodePix(r("BOLETO_QRCODE_PIX")->AsString());
    if (FCnabWs != 0) {
        // Registered at the bank: the title carries what the bank answered and is not sent again.
        t->SetWsLinhaDigitavel(r("BOLETO_LINHA_DIGITAVEL")->AsString());
        t->SetWsCodBarras(r("BOLETO_CODIGO_BARRAS")->AsString());
        t->SetWsNossoNumeroCompleto(r("BOLETO_NOSSONUM_COMPLETO")->AsString());
        t->SetWsConfirmado(true);
        t->SetWsEnviado(false);
    } else {
        t->SetWsLinhaDigitavel(QString());
        t->SetWsCodBarras(QString());
        t->SetWsNossoNumeroCompleto(QString());
        t->SetWsConfirmado(false);
        t->SetWsEnviado(false);
        if (t->GeracaoPix() && t->QrCodePix().isEmpty())
            t->SetQrCodePix(S("QR CODE AINDA NÃO DISPONÍVEL."));
    }
    return t;
}

// --- File names and sequences ---

QChar TSel_CtaReceberGerarBoleto::GetCaracterData(int pValor)
{
    // Packs a date or time part into one character: 0 to 9 as digits, 10 to 31 as A to V, then X,
    // Y and Z for 32, 33 and the rest. From 34 on the values share the letter Z, so the character
    // alone does not tell them apart.
    if (pValor >= 0 && pValor <= 9)
        return QChar(u'0' + pValor);
    if (pValor >= 10 && pValor <= 31)
        return QChar(u'A' + (pValor - 10));
    if (pValor == 32)
        return u'X';
    if (pValor == 33)
        return u'Y';
    return u'Z';
}

QString TSel_CtaReceberGerarBoleto::NomeArquivoDoLote(qint32 pLoteID)
{
    if (pLoteID == 0)
        return QString();
    // A null or empty name gives an empty string, which the naming functions take as the sign that
    // the batch has no name yet. They keep a stored name, so generating a batch again aims at the
    // same file.
    const Variant v = Transaction()->AbsDataBase()->GetLookup(Variant(pLoteID), S("ID"), S("CNAB_LOTE"),
                                                              S("NOME_ARQUIVO"), QString(), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString().trimmed();
}

QString TSel_CtaReceberGerarBoleto::GetNomeArquivoPadrao(qint32 pLoteID)
{
    const QString lExistente = NomeArquivoDoLote(pLoteID);
    if (!lExistente.isEmpty())
        return lExistente;
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    for (;;) {
        // One character each for year, month, day and hour, then minutes and seconds. 14 March
        // 2025 at 15:07:09 gives P3EF0709.REM: year 25 is P, day 14 is E and hour 15 is F.
        const QDateTime a = DateTimeToQDateTime(AgoraServidor());
        const QString lNome = QString(GetCaracterData(a.date().year() % 100)) + GetCaracterData(a.date().month()) +
                              GetCaracterData(a.date().day()) + GetCaracterData(a.time().hour()) +
                              QStringLiteral("%1%2.REM")
                                  .arg(a.time().minute(), 2, 10, QLatin1Char('0'))
                                  .arg(a.time().second(), 2, 10, QLatin1Char('0'));
        const Variant lOutro = lBase->GetLookup(Variant(lNome), S("NOME_ARQUIVO"), S("CNAB_LOTE"), S("ID"),
                                                S("ID <> 0"), Transaction(), false);
        if (lOutro.IsNull())
            return lNome;
        // The name changes with the second, so when another batch already has it the loop waits
        // one second and tries again with the new time.
        Aguardar(1000);
    }
}

QString TSel_CtaReceberGerarBoleto::GetNomeArquivoSicredi(qint32 pLoteID, qint32 pContaCorrente,
                                                          const QString &pCodigoCedente)
{
    const QString lExistente = NomeArquivoDoLote(pLoteID);
    if (!lExistente.isEmpty())
        return lExistente;
    // The separate transaction sees committed rows only. The batch that the run is still writing
    // carries a provisional name from PrepararLote, and it must not be taken for the last file of
    // the day.
    TAbsTransaction lTrans(Transaction()->AbsDataBase(), S("TSel_CtaReceberGerarBoleto"));
    QString lUltimo;
    lTrans.StartTransaction();
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(S("select first 1 CL.NOME_ARQUIVO from CNAB_LOTE CL"
                          " inner join CONTA_CORRENTE CC on (CC.ID = CL.FK_CONTA_CORRENTE)"
                          " where cast(CL.DATA_HORA as date) = :HOJE and CL.REMESSA_RETORNO = 0"
                          " and CL.NOME_ARQUIVO is not null and CL.NOME_ARQUIVO <> ''"
                          " and CL.FK_CONTA_CORRENTE = :CC and CC.FK_BANCO = 748"
                          " order by CL.DATA_HORA desc, CL.ID desc"));
        q.ParamByName(S("HOJE")).SetAsDate(DateOf(AgoraServidor()));
        q.ParamByName(S("CC")).SetAsInteger(pContaCorrente);
        q.Open();
        if (!q.Eof())
            lUltimo = q.Field(0).AsString().trimmed();
        q.Close();
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    const QDate lHoje = AgoraEstacao().date();
    static const char kMeses[] = "123456789OND";
    // Five places of assignor code, one character for the month and two for the day. October,
    // November and December use O, N and D, so code 12345 on 7 October gives 12345O07.
    // GetNomeArquivoSubstituto counts on these eight characters.
    const QString lPrefixo = TPZ_Geral::Formatar(pCodigoCedente, 5, false, u'0') + QChar(kMeses[lHoje.month() - 1]) +
                             QStringLiteral("%1").arg(lHoje.day(), 2, 10, QLatin1Char('0'));
    if (lUltimo.isEmpty())
        return lPrefixo + S(".AAA");
    const QString lExt = lUltimo.mid(lUltimo.indexOf(u'.') + 1);
    QString l = lExt.left(3);
    // The extension is the counter of the day's files, so it has to be three capital letters. A
    // shorter one, or one with a digit or small letter, stops the run because no successor can be
    // worked out.
    if (l.size() < 3 || std::any_of(l.begin(), l.end(), [](QChar c) { return c < u'A' || c > u'Z'; }))
        throw TExceptionErroInterno(S("Erro na geração do nome do arquivo! ") + lExt);
    // Counts up like an odometer from the last letter: AAA becomes AAB, AAZ becomes ABA and AZZ
    // becomes BAA. A letter that passes Z falls back to A and carries to the one before it.
    if (l[2] < u'Z') {
        l[2] = QChar(l[2].unicode() + 1);
    } else {
        l[2] = u'A';
        if (l[1] < u'Z') {
            l[1] = QChar(l[1].unicode() + 1);
        } else {
            // Past .ZZZ the first letter leaves the range, and that day's next file is refused.
            l[0] = QChar(l[0].unicode() + 1);
            l[1] = u'A';
        }
    }
    return lPrefixo + u'.' + l;
}

QString TSel_CtaReceberGerarBoleto::GetNomeArquivoInter(qint32 pNumeroArquivo)
{
    // The batch's remittance sequence is filled up to seven digits: number 42 gives
    // CI400_001_0000042.rem.
    return S("CI400_001_") + QStringLiteral("%1").arg(pNumeroArquivo, 7, 10, QLatin1Char('0')) + S(".rem");
}

QString TSel_CtaReceberGerarBoleto::GetNomeArquivoSubstituto(const QString &pNome, const QString &pBanco) const
{
    // Milliseconds are part of the time, which keeps two replacements made shortly after one
    // another apart. The general form takes the first eight characters: P3EF0709.REM replaced at
    // 15:08:30.250 becomes P3EF0709150830250.REM.
    const QString lHora = AgoraEstacao().time().toString(S("hhmmsszzz"));
    if (pBanco.toInt() == 77)
        return S("CI400_001_") + QStringLiteral("%1").arg(FCobBancaria->NumeroArquivo(), 7, 10, QLatin1Char('0')) +
               u'_' + lHora + S(".rem");
    if (pBanco == S("748")) {
        // For this bank the extension is the day's file counter, so it is kept and the time goes
        // between the eight-character prefix and the dot.
        const int p = pNome.indexOf(u'.');
        return pNome.left(8) + lHora + (p >= 0 ? pNome.mid(p) : QString());
    }
    return pNome.left(8) + lHora + S(".REM");
}

// --- The file road ---

bool TSel_CtaReceberGerarBoleto::BancoCompativel(qint32 pBancoID) const
{
    return TBancoFunctions::getBancoByCodigo(QString::number(pBancoID)) != TBanc_Nenhum;
}

void TSel_CtaReceberGerarBoleto::CarregarLote(qint32 pLoteID)
{
    FCad_CnabLote->LoadFromDB({Variant(pLoteID)});
}

void TSel_CtaReceberGerarBoleto::Execute(bool pImpressaoDoAtualizaFiscal)
{
    if (DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Nenhum registro foi encontrado!"));
    // What an earlier run left behind is cleared before anything can fail: the result, the names
    // with wrong registration numbers, the titles and the messages. The check above comes first,
    // so an empty selection leaves the last results in place.
    FResultFiscal.clear();
    FLogCNPJ.clear();
    FCobBancaria->Titulos().Clear();
    FErros.clear();
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    TField *lTipo = DtSet()->FieldByName(S("TIPO_GERACAO_BOLETO"));
    // The current row decides the road for the whole selection. On the row 1 is file and 2 is web
    // service, as written by AtualizarParcelaArquivo and AtualizarParcelaWs; a null or 0 leaves
    // the choice to the configuration.
    const int lModo = lTipo->IsNull() ? 0 : lTipo->AsInteger();
    if (lModo == 1)
        FTipoGeracaoBoleto = CobBancTpGer_Arquivo;
    else if (lModo == 2)
        FTipoGeracaoBoleto = CobBancTpGer_WebService;
    else if (lModo == 0) {
        Variant v;
        try {
            v = lBase->GetLookup(Variant(FConfigID), S("ID"), S("CONTA_CORRENTE_BOLETO"), S("TIPO_GERACAO"), QString(),
                                 Transaction(), false);
        } catch (const Exception &) {
            v = Variant::Null();
        }
        // The configuration counts differently from the row: here 1 is the web service, and
        // everything else, a missing or unreadable setting included, means file.
        FTipoGeracaoBoleto = !v.IsNull() && v.AsInteger() == 1 ? CobBancTpGer_WebService : CobBancTpGer_Arquivo;
    }
    FBancoID = 0;
    if (FContaCorrente != 0) {
        FBancoID = lBase->GetLookup(Variant(FContaCorrente), S("ID"), S("CONTA_CORRENTE"), S("FK_BANCO"), QString(),
                                    Transaction(), false)
                       .AsInteger();
        if (!BancoCompativel(FBancoID)) {
            // The print-only paths switch the message off, and then an account at a bank without
            // an implementation is passed over without an error and without titles.
            if (FShowValidacaoBanco)
                throw TExceptionValidacao(S("Biblioteca não compativel com esse BANCO!"));
            return;
        }
    }
    if (FTipoGeracaoBoleto == CobBancTpGer_WebService)
        ExecutarWs(pImpressaoDoAtualizaFiscal);
    else
        ExecutarArquivo(pImpressaoDoAtualizaFiscal);
}

void TSel_CtaReceberGerarBoleto::ExecutarArquivo(bool pImpressaoDoAtualizaFiscal)
{
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    TDtSetTemp *d = DtSet();
    // Declared before the selection is filtered, so the display comes back and the one-shot
    // filters clear even when the preparation fails. The data set must lose its filter before
    // Fechar. Afterwards the selection is closed, and whoever wants to show it must open it again.
    const TFimDaExecucao lFim([this, d] {
        FTituloAtual = nullptr;
        d->SetFiltered(false);
        d->EnableControls();
        Fechar();
        FMultImp = false;
        FIDConta = 0;
        FLoteNro = 0;
        FParcelas.clear();
    });
    d->DisableControls();
    Filtrar(BsSelFltr_Selecionados);
    d->First();
    FLoteID = 0;
    FGerouTitulo = false;
    FLoteCriado = false;
    // Reserved numbers, the assignor and the instalment lists belong to one run. Unused numbers of
    // the previous run are let go here, since the counter has already moved past them.
    FReserva = {};
    FCedenteLido = {};
    FParcelasDaConta.clear();
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // An existing batch is worked with the settings stored for it, so that a reprint matches
        // what was sent. FConfigReset asks for the account's current settings instead, and
        // PrepararLote then writes them into the batch.
        if (FLoteNro == 0 || FConfigReset)
            lLoader->PopularDtSet(TLcCfg_ContaCorrente, FConfigID);
        else
            lLoader->PopularDtSet(TLcCfg_Lote, FLoteNro);
        const int lEnd = lLoader->Campo(S("TIPO_ENDERECO"))->IsNull() ? 0 : lLoader->Campo(S("TIPO_ENDERECO"))->AsInteger();
        FEnderecoTipo = TEnderecoTipo(lEnd);
        // A normal run needs a batch, new or given, and a folder for its file. Other kinds of
        // print create none; they load a batch if one was named, because GerarTitulo reads values
        // from it. A failing folder check rolls a new batch back, but the sequence number it took
        // stays used.
        if (FTipoImpressao == TTpImp_Normal && !d->IsEmpty()) {
            PrepararLote(lLoader.get());
            ValidarPastaRemessa(lLoader.get());
        } else if (FLoteNro != 0) {
            FLoteID = FLoteNro;
            CarregarLote(FLoteID);
        }
        FCobBancaria->SetDataArquivo(AgoraServidor());
        FCobBancaria->SetNumeroArquivo(FLoteID != 0 ? FCad_CnabLote->Campo(S("SEQUENCIA_REMESSA"))->AsInteger() : 0);
        FCobBancaria->SetTipoMovimento(CobBancTm_Remessa);
        const int lLayout = lLoader->Campo(S("CNAB_LAYOUT"))->AsInteger();
        // Layout 1 is the 400-column format; any other stored value gives the 240-column one.
        FCobBancaria->SetLayoutArquivo(lLayout == 1 ? CobBancLA_CNAB400 : CobBancLA_CNAB240);
        const TDateTime lHoje = DateOf(AgoraServidor());
        const auto r = [d](const char *n) { return d->FieldByName(S(n)); };
        // Done before the loop because it walks through the data set itself, and after the filter
        // because only marked rows should be counted.
        ReservarNossoNumerosDaSelecao();
        for (d->First(); !d->Eof(); d->Next()) {
            const bool lAlteracao = r("ALTERACAO_ID")->AsInteger() != 0;
            // One overdue title ends the whole run, and the rollback undoes the rows already
            // handled. Alterations are exempt, since they concern slips the bank already has, and
            // so are second copies and callers that set FIgnoraVencto.
            if (!FIgnoraVencto && FTipoImpressao != TTpImp_SegundaVia && !lAlteracao &&
                DateOf(r("DATA_VENCIMENTO")->AsDateTime()) < lHoje)
                throw TExceptionValidacao(S("Data de vencimento do boleto menor que data atual!") + kCR +
                                          S("Documento: ") + r("DOCUMENTO")->AsString() + kCR + S("Data.....: ") +
                                          FormatDateTime(S("dd/mm/yyyy"), r("DATA_VENCIMENTO")->AsDateTime()));
            // A second copy works out its net amount in the data set alone and leaves the database
            // as it is: 100.00 with a fine of 2.00 and interest of 1.00 gives 103.00. The other
            // kinds of run go through AplicarAlteracoesParcela, which also stores what was edited
            // on the row.
            if (FTipoImpressao == TTpImp_SegundaVia) {
                d->Edit();
                r("VALOR_LIQUIDO")->SetAsFloat(r("VALOR_PARCELA")->AsFloat() + r("VALOR_MULTA")->AsFloat() +
                                               r("VALOR_JUROS")->AsFloat() + r("ACRESCIMO_FINANCEIRO")->AsFloat() -
                                               r("TAXA_FINANCEIRA")->AsFloat());
                d->Post();
            } else {
                AplicarAlteracoesParcela();
            }
            const QString lDoc = r("DOCUMENTO")->AsString();
            // Conditions of a single instalment skip the row and leave a note in FErros instead of
            // throwing, so the rest of the selection still goes out. The notes are shown by
            // FinalizarRemessa.
            if (r("CHK_CNAB_BAIXADO")->AsString() == S("S")) {
                FErros << S("O boleto da conta: ") + lDoc + S(" - está baixado!!") << S("O boleto não será gerado!") + kCR;
                continue;
            }
            const double lPago = r("VALOR_PAGO")->AsFloat(), lValor = r("VALOR_PARCELA")->AsFloat();
            if (FTipoImpressao != TTpImp_SegundaVia && lPago != 0 && lPago != lValor) {
                FErros << S("A conta: ") + lDoc + S(" - está parcialmente liquidada!")
                       << S("valor parcela: R$") + FormatFloat(S(",0.00"), lValor)
                       << S("valor pago:    R$") + FormatFloat(S(",0.00"), lPago)
                       << S("A conta não será inclusa na remessa!") + kCR;
                continue;
            }
            // Partly paid rows have left the loop by now unless this is a second copy. What
            // remains is unpaid or paid in full, and equality means settled; an instalment of
            // value 0 with nothing paid also falls there. A second copy is made in either case.
            if (lValor != lPago || FTipoImpressao == TTpImp_SegundaVia) {
                FGerouTitulo = true;
                std::unique_ptr<TOtr_CobBanc_TiTulo> lTitulo = GerarTitulo(lLoader.get(), FLoteID);
                // The list takes ownership of the title, and FTituloAtual then points into it for
                // the file name callback and for the naming after the loop. The pointer must not
                // be used once the list is cleared; the closing guard sets it to null.
                const int i = FCobBancaria->Titulos().Add(std::move(lTitulo));
                const TOtr_CobBanc_TiTulo &lT = FCobBancaria->Titulos().GetItem(i);
                FTituloAtual = &lT;
                // A print before the batch stores the bank number and the barcode but leaves
                // CNAB_STATUS alone, which is what -1 asks for, so the instalment can still enter
                // a batch later. A run for one account does not create batch items.
                if (FTipoImpressao == TTpImp_PreImpressao)
                    AtualizarParcelaArquivo(lT, -1);
                else if (FIDConta == 0 && FTipoImpressao != TTpImp_SegundaVia)
                    IncluirItemLote(lT);
                if (lAlteracao && FTipoImpressao != TTpImp_SegundaVia)
                    CancelarAlteracoesConflitantes();
            } else {
                FErros << S("A conta: ") + lDoc + S(" - já está liquidada!")
                       << S("A conta não será inclusa na remessa!") + kCR;
            }
        }
        // Checked after the loop so that the message can name every customer found. The exception
        // rolls back the batch, its items and the updates of the instalments together.
        if (!FLogCNPJ.isEmpty())
            throw TExceptionValidacao(
                S("Ocorreu um erro ao gerar a remessa pois os seguintes clientes possuem o CPF/CNPJ Inválido:") + kCR +
                kCR + FLogCNPJ);
        if (FLoteCriado && !FGerouTitulo) {
            // A run that made no title keeps no batch; its remittance sequence stays used.
            lBase()->ExecuteSQL(t, S("delete from CNAB_LOTE where ID = ?"), {Variant(FLoteID)});
            FLoteID = 0;
        } else if (FTipoImpressao == TTpImp_Normal && FGerouTitulo && FTituloAtual &&
                   FTituloAtual->CodigoBanco() == S("748")) {
            lBase()->ExecuteSQL(t, S("update CNAB_LOTE set NOME_ARQUIVO = ? where ID = ?"),
                                {Variant(GetNomeArquivoSicredi(FLoteID, d->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger(),
                                                               FTituloAtual->Cedente().CodigoCedente())),
                                 Variant(FLoteID)});
        }
        t->Commit();
    } catch (const Exception &e) {
        // A helper that failed may already have rolled back this same transaction, hence the test
        // before rolling back again.
        if (t->InTransaction())
            t->Rollback();
        FCobBancaria->Titulos().Clear();
        // Validation errors go on with their own type. Others reach the caller as a validation
        // error that carries only their message.
        if (dynamic_cast<const TExceptionValidacao *>(&e))
            throw;
        throw TExceptionValidacao(e.Message());
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        FCobBancaria->Titulos().Clear();
        throw;
    }
    d->First();
    // The file is written after the commit. If writing or printing fails now, the batch and its
    // items stay recorded, and the file can be made again through ReimprimirLote.
    FinalizarRemessa(lLoader.get(), pImpressaoDoAtualizaFiscal);
}

// A method despite its prefix. Several methods declare a local of the same name, which hides it
// there, so calls with and without parentheses stand side by side in this code.
TAbsDataBase *TSel_CtaReceberGerarBoleto::lBase() const
{
    return Transaction()->AbsDataBase();
}

void TSel_CtaReceberGerarBoleto::PrepararLote(TCns_ContaCorrenteConfigLoader *pLoader)
{
    // A given batch is loaded and reused: no new row, no new sequence and no change of name. Its
    // stored settings are replaced only when FConfigReset asks for it. FLoteCriado stays false, so
    // the run will not delete such a batch when it yields no title.
    if (FLoteNro != 0) {
        FLoteID = FLoteNro;
        CarregarLote(FLoteID);
        if (FConfigReset) {
            FCad_CnabLote->Editar();
            FCad_CnabLote->PreencherConfigGeral(pLoader->DtSet());
            FCad_CnabLote->Gravar();
            FCad_CnabLote->SendToDB();
        }
        return;
    }
    TDtSetTemp *d = DtSet();
    const qint32 lCC = d->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger();
    // The ID is taken first, from the generator, because the batch items refer to it. No row
    // exists under it yet, so GetNomeArquivoPadrao works out a new name.
    const qint32 lId = lBase()->GetAutoIncrement(S("GEN_CNAB_LOTE_NEW"), Transaction());
    const QString lNome = GetNomeArquivoPadrao(lId);
    const qint32 lBanco = lBase()->GetLookup(Variant(lCC), S("ID"), S("CONTA_CORRENTE"), S("FK_BANCO"), QString(),
                                             Transaction(), false)
                              .AsInteger();
    FCad_CnabLote->Incluir();
    const auto c = [this](const char *n) { return FCad_CnabLote->Campo(S(n)); };
    c("ID")->SetAsInteger(lId);
    c("NOME_ARQUIVO")->SetAsString(lNome);
    c("FK_CONTA_CORRENTE")->SetAsInteger(lCC);
    c("DATA_HORA")->SetAsDateTime(AgoraServidor());
    c("TIPO_EMISSAO")->SetAsInteger(pLoader->Campo(S("EMISSAO_BLOQUETO_IDENTIFICACAO"))->AsInteger());
    c("REMESSA_RETORNO")->SetAsInteger(0);
    c("STATUS")->SetAsInteger(0);
    c("TIPO_ENDERECO")->SetAsInteger(int(FEnderecoTipo));
    if (FConfigID != 0)
        c("FK_CONTA_CORRENTE_BOLETO")->SetAsInteger(FConfigID);
    if (DadosGerais && DadosGerais->UsuarioAtual())
        c("FK_USUARIO")->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
    if (lBanco == 422)
        c("NUM_SEQUENCIAL_ARQUIVO")->SetAsInteger(GetNumSequencialArquivo(lCC));
    // The sequence is drawn near the end, after the lookups that may fail, because its increment
    // commits at once and cannot be taken back with the batch.
    c("SEQUENCIA_REMESSA")->SetAsInteger(GetProximaSequenciaRemessa());
    // The settings are copied into the batch row, which lets a later run load them for the batch
    // although the account's configuration has changed since.
    FCad_CnabLote->PreencherConfigGeral(pLoader->DtSet());
    FCad_CnabLote->Gravar();
    FCad_CnabLote->SendToDB();
    FLoteID = lId;
    // Tells ExecutarArquivo that this batch is the run's own and may be deleted if no title comes
    // out of it.
    FLoteCriado = true;
}

void TSel_CtaReceberGerarBoleto::ValidarPastaRemessa(TCns_ContaCorrenteConfigLoader *pLoader)
{
    // A run for a single account writes no batch items, and its folder is not checked here. For
    // the others the folder must exist before the titles are assembled, so that the mistake shows
    // before numbers are spent.
    if (FIDConta != 0)
        return;
    TField *f = pLoader->Campo(S("REMESSA_DIRETORIO"));
    if (f->IsNull() || !QFileInfo(f->AsString()).isDir())
        throw TExceptionValidacao(S("Por favor informe no cadastro de conta corrente, o repositorio do arquivo remessa!"));
}

void TSel_CtaReceberGerarBoleto::AplicarAlteracoesParcela()
{
    TDtSetTemp *d = DtSet();
    const auto r = [d](const char *n) { return d->FieldByName(S(n)); };
    const int lFlag = r("FLAG")->AsInteger();
    const qint32 lParcela = r("ID")->AsInteger();
    // FLAG tells what the operator edited on the row: 1 the discount, 2 the amount. With 1 the
    // three discount columns are stored; GerarTitulo then reads the same values from the row.
    if (lFlag == 1)
        lBase()->ExecuteSQL(Transaction(),
                            S("update CONTA_PARCELA set TIPO_DESCONTO = ?, PERC_DESCONTO = ?, DIAS_DESCONTO = ?"
                              " where ID = ?"),
                            {r("TIPO_DESCONTO")->AsVariant(), r("PERC_DESCONTO")->AsVariant(),
                             r("DIAS_DESCONTO")->AsVariant(), Variant(lParcela)});
    d->Edit();
    // The order of the two updates matters: the total is corrected with the difference to the old
    // amount, which the inner select reads from the instalment. With a total of 300, an old amount
    // of 100 and a new one of 120 the result is 320. Had the instalment been updated first, the
    // difference would be zero.
    if (lFlag == 2) {
        // The account's nominal total follows the instalment's new value.
        lBase()->ExecuteSQL(Transaction(),
                            S("update CONTA set TOTAL_NOMINAL = coalesce(TOTAL_NOMINAL, 0) + ? -"
                              " (select coalesce(VALOR_PARCELA, 0) from CONTA_PARCELA where ID = ?) where ID = ?"),
                            {Variant(r("VALOR_PARCELA")->AsFloat()), Variant(lParcela), Variant(r("FK_CONTA")->AsInteger())});
        lBase()->ExecuteSQL(Transaction(), S("update CONTA_PARCELA set VALOR_PARCELA = ? where ID = ?"),
                            {Variant(r("VALOR_PARCELA")->AsFloat()), Variant(lParcela)});
        // The discount is taken off the net amount in this branch alone. The other branch leaves
        // it out, and the title carries the discount as a separate value.
        r("VALOR_LIQUIDO")->SetAsFloat(r("VALOR_PARCELA")->AsFloat() + r("VALOR_MULTA")->AsFloat() +
                                       r("VALOR_JUROS")->AsFloat() + r("ACRESCIMO_FINANCEIRO")->AsFloat() -
                                       r("VALOR_DESCONTO")->AsFloat() - r("TAXA_FINANCEIRA")->AsFloat());
    } else {
        r("VALOR_LIQUIDO")->SetAsFloat(r("VALOR_PARCELA")->AsFloat() + r("VALOR_MULTA")->AsFloat() +
                                       r("VALOR_JUROS")->AsFloat() + r("ACRESCIMO_FINANCEIRO")->AsFloat() -
                                       r("TAXA_FINANCEIRA")->AsFloat());
    }
    d->Post();
}

void TSel_CtaReceberGerarBoleto::IncluirItemLote(const TOtr_CobBanc_TiTulo &pTitulo)
{
    // The items of a reprinted batch are there already, so nothing is inserted, no status moves
    // and no log is written a second time.
    if (FLoteNro != 0)
        return;
    TDtSetTemp *d = DtSet();
    const qint32 lParcela = d->FieldByName(S("ID"))->AsInteger();
    const qint32 lAlteracao = d->FieldByName(S("ALTERACAO_ID"))->AsInteger();
    if (d->FieldByName(S("COBRANCA_TIPO"))->AsInteger() == 1) {
        bool lDuplicado = false;
        // The same bank number on another instalment of the account would let a payment settle the
        // wrong one. The query runs in the run's own transaction and therefore also sees the
        // numbers stored for earlier rows of this run.
        Ler(lBase(), Transaction(),
            S("select first 1 ID from CONTA_PARCELA where ID <> ? and NOSSO_NUMERO = ? and FK_CONTA_CORRENTE = ?"
              " and COBRANCA_TIPO = 1"),
            {Variant(lParcela), Variant(pTitulo.NossoNumero()),
             Variant(d->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger())},
            [&](TAbsQuery &) { lDuplicado = true; });
        if (lDuplicado)
            throw TExceptionValidacao(S("Não foi possível gerar boleto:") + kCR +
                                      S("Nosso número duplicado para esta conta corrente."));
    }
    // Status 1 marks the alteration as placed in a batch. The selection looks for status 0, so the
    // next remittance does not send it again unless CancelaLote sets it back.
    if (lAlteracao != 0)
        lBase()->ExecuteSQL(Transaction(), S("update CNAB_LOTE_ALTERACAO set STATUS = 1 where ID = ?"),
                            {Variant(lAlteracao)});
    // The alteration column stays null for a plain title, and the batch filter in RetornaSQL tells
    // plain items from alterations by that null.
    lBase()->ExecuteSQL(Transaction(),
                        S("insert into CNAB_LOTE_ITEM (ID, FK_CNAB_LOTE, FK_CONTA_PARCELA, FK_CNAB_LOTE_ALTERACAO)"
                          " values (?, ?, ?, ?)"),
                        {Variant(lBase()->GetAutoIncrement(S("GEN_CNAB_LOTE_ITEM"), Transaction())), Variant(FLoteID),
                         Variant(lParcela), lAlteracao != 0 ? Variant(lAlteracao) : Variant::Null()});
    AtualizarParcelaArquivo(pTitulo, 1);
    RegistrarLogRetorno(pTitulo);
}

void TSel_CtaReceberGerarBoleto::AtualizarParcelaArquivo(const TOtr_CobBanc_TiTulo &pTitulo, int pStatus)
{
    // An alteration concerns a slip that was already issued, so the instalment keeps its number,
    // status and barcode.
    TDtSetTemp *d = DtSet();
    if (d->FieldByName(S("ALTERACAO_ID"))->AsInteger() != 0)
        return;
    const qint32 lParcela = d->FieldByName(S("ID"))->AsInteger();
    std::vector<Variant> v{Variant(int(pTitulo.EmissaoBoleto())), Variant(pTitulo.NossoNumero()),
                           Variant(pTitulo.WsCodigoSolicitacao())};
    QString s = S("update CONTA_PARCELA set CNAB_TIPO_EMISSAO = ?, NOSSO_NUMERO = ?, TIPO_GERACAO_BOLETO = 1,"
                  " CODIGO_SOLICITACAO = ?");
    // The text and the value list grow in step, since the values are bound by position; the ID
    // goes in last, to match the closing condition. A negative status leaves the column out
    // altogether.
    if (pStatus >= 0) {
        s += S(", CNAB_STATUS = ?");
        v.push_back(Variant(pStatus));
    }
    // The payment line and the barcode are computed only when both are blank, so those already
    // stored, on an earlier print or by the web service, are not replaced. Without a bank account
    // filter FBancoID is 0 and no bank implementation can be chosen.
    if (FBancoID != 0 && Vazio(d->FieldByName(S("BOLETO_LINHA_DIGITAVEL"))) &&
        Vazio(d->FieldByName(S("BOLETO_CODIGO_BARRAS")))) {
        const auto lInterface =
            T_InterfaceArquivoFactory::GetInterface(QStringLiteral("%1").arg(FBancoID, 3, 10, QLatin1Char('0')));
        s += S(", BOLETO_LINHA_DIGITAVEL = ?, BOLETO_CODIGO_BARRAS = ?");
        v.push_back(Variant(lInterface->GetRepresentacaoNumerica(pTitulo)));
        v.push_back(Variant(lInterface->GetCodigoBarra(pTitulo)));
    }
    s += S(" where ID = ?");
    v.push_back(Variant(lParcela));
    lBase()->ExecuteSQL(Transaction(), s, v);
}

void TSel_CtaReceberGerarBoleto::CancelarAlteracoesConflitantes()
{
    TDtSetTemp *d = DtSet();
    const int lTipo = d->FieldByName(S("ALTERACAO_TIPO"))->AsInteger();
    // Sending one instruction makes a waiting opposite one pointless: granting a rebate (3) and
    // cancelling it (4) exclude each other, as do protest (6) and the kinds that stop or forbid it
    // (7, 8, 9 and 13). Other kinds cancel nothing.
    QString lCancelados;
    if (lTipo == 3)
        lCancelados = S("4");
    else if (lTipo == 4)
        lCancelados = S("3");
    else if (lTipo == 6)
        lCancelados = S("7, 8, 9, 13");
    else if (lTipo == 7 || lTipo == 8 || lTipo == 9 || lTipo == 13)
        lCancelados = S("6");
    if (lCancelados.isEmpty())
        return;
    // Just the oldest opposing row still at status 0 or 1 is moved to 4. The row being sent cannot
    // be hit, because its own kind is not in the list.
    lBase()->ExecuteSQL(Transaction(),
                        S("update CNAB_LOTE_ALTERACAO set STATUS = 4 where ID = (select first 1 ID from"
                          " CNAB_LOTE_ALTERACAO where FK_CONTA_PARCELA = ? and STATUS in (0, 1) and TIPO in (%1)"
                          " order by ID)")
                            .arg(lCancelados),
                        {Variant(d->FieldByName(S("ID"))->AsInteger())});
}

void TSel_CtaReceberGerarBoleto::RegistrarLogRetorno(const TOtr_CobBanc_TiTulo &pTitulo)
{
    // The log entity is created at the first title and used again for the others. For that reason
    // the fields below are filled anew each time, so no value of the previous title remains.
    if (!FRetornoLog)
        FRetornoLog.reset(TBase::Create<TOtr_ContaBoletoRetornoLog>(Transaction()));
    TOtr_ContaBoletoRetornoLog *l = FRetornoLog.get();
    TDtSetTemp *d = DtSet();
    l->ArquivoNro = FCobBancaria->NumeroArquivo();
    l->LoteID = FLoteID;
    l->ParcelaID = d->FieldByName(S("ID"))->AsInteger();
    l->Banco = pTitulo.CodigoBanco().toInt();
    l->DataOcorrencia = AgoraEstacao().date();
    l->Documento = d->FieldByName(S("DOCUMENTO"))->AsString();
    // Entries of the outgoing side carry negative numbers: -1 for a plain title, and for an
    // alteration the bank's own code with the sign turned, so code 02 is logged as -2. Banco must
    // be set before this line, as the code is looked up by bank.
    l->RetornoNro = d->FieldByName(S("ALTERACAO_ID"))->AsInteger() != 0
                        ? -TCNABRetornoFunctions::GetValueRetorno(l->Banco, d->FieldByName(S("ALTERACAO_TIPO"))->AsInteger())
                               .Codigo.toInt()
                        : -1;
    l->Ocorrencia = S("0");
    l->ExecuteTitulo();
}

void TSel_CtaReceberGerarBoleto::FinalizarRemessa(TCns_ContaCorrenteConfigLoader *pLoader,
                                                  bool pImpressaoDoAtualizaFiscal)
{
    const int lTitulos = FCobBancaria->Titulos().Count();
    const bool lNormal = FTipoImpressao == TTpImp_Normal;
    // Here the PDF files go to a temporary folder and FRetornoPastaBoleto tells the caller where.
    // No remittance file is written in this mode, and an empty path means there was no title.
    if (FApenasGeraArquivosPDF) {
        const QString lPasta = QDir(TPZ_Sistema::GetTempDir()).filePath(S("BoletosEnvioEmail"));
        QDir().mkpath(lPasta);
        if (lTitulos > 0) {
            FRetornoPastaBoleto = FCobBancaria->getArquivo(lPasta, ExpRel_Pdf, true,
                                                           DtSet()->FieldByName(S("NRO_NOTA"))->AsInteger());
        } else {
            if (!FErros.isEmpty() && FExibirAviso)
                TPortaMensagem::Avisar(FErros.join(S("\r")));
            FRetornoPastaBoleto.clear();
        }
    } else {
        QString lNome;
        if (lNormal && lTitulos > 0) {
            const TOtr_CobBanc_TiTulo &t = FCobBancaria->Titulos().GetItem(0);
            FTituloAtual = &t;
            // Three naming schemes: a name built from the remittance sequence, the name stored on
            // the batch during the run, and the general one, which also returns the stored name
            // when there is one.
            if (t.CodigoBanco().toInt() == 77)
                lNome = GetNomeArquivoInter(FCobBancaria->NumeroArquivo());
            else if (t.CodigoBanco() == S("748"))
                lNome = NomeArquivoDoLote(FLoteID);
            else
                lNome = GetNomeArquivoPadrao(FLoteID);
            const QString lPasta = pLoader->Campo(S("REMESSA_DIRETORIO"))->AsString();
            // A file with this name may be one that was already passed to the bank, so it is not
            // overwritten; the operator is told the replacement name. FLoteID keeps pointing at
            // the same batch.
            if (QFileInfo::exists(QDir(lPasta).filePath(lNome))) {
                const QString lNovo = GetNomeArquivoSubstituto(lNome, t.CodigoBanco());
                TPortaMensagem::Avisar(S("O Arquivo ") + lNome + S(" já existe na pasta de remessa!") + kCR +
                                       S("O mesmo será regerado com o nome: ") + lNovo);
                lNome = lNovo;
            }
        }
        if (pImpressaoDoAtualizaFiscal) {
            FResultFiscal = FCobBancaria->ImprimirWEB(TPZ_Sistema::GetTempDir(), ExpRel_Pdf, true, false,
                                                      FParcelas.isEmpty() ? 0 : FParcelas.first());
        } else {
            if (lTitulos > 0) {
                GerarArquivoImprimir(pLoader, lNome);
            } else {
                FErros << S("Todas as Contas dessa remessa já estão liquidadas, parcialmente liquidadas ou com"
                            " boleto baixado!")
                       << S("Nenhum boleto foi impresso!");
            }
            // The run's transaction has ended, so this update has its own. The name is read back
            // from the engine after generation, because NomeSubstituto may have supplied another
            // one on the way, and later reprints look the name up in the batch.
            if (lTitulos > 0 && lNormal && FLoteID != 0) {
                // The name the file really took (a replacement when the folder had it already).
                const QString lFinal = QFileInfo(FCobBancaria->NomeArquivo()).fileName();
                TAbsTransaction *t = Transaction();
                t->StartTransaction();
                try {
                    lBase()->ExecuteSQL(t, S("update CNAB_LOTE set NOME_ARQUIVO = ? where ID = ?"),
                                        {Variant(lFinal), Variant(FLoteID)});
                    t->Commit();
                } catch (...) {
                    t->Rollback();
                    throw;
                }
            }
            // Skipped rows are reported through the log window when the finance module has one
            // installed, otherwise in a plain message. Without FExibirAviso they stay in FErros,
            // where a caller can read them.
            if (!FErros.isEmpty() && FExibirAviso) {
                if (TPortaFinanceiro::Instancia().MostrarLog)
                    TPortaFinanceiro::Instancia().MostrarLog(FErros.join(S("\r\n")));
                else
                    TPortaMensagem::Avisar(FErros.join(S("\r\n")));
            }
        }
    }
    FResultMSG = S("Arquivo Gerado em :") + FCobBancaria->NomeArquivo();
    TAnalyticsSender::SendEvento(S("gera_boleto_remessa"));
    if (lNormal && lTitulos > 0 && FExibirAviso)
        TPortaMensagem::Avisar(FResultMSG);
}

void TSel_CtaReceberGerarBoleto::GerarArquivoImprimir(TCns_ContaCorrenteConfigLoader *pLoader,
                                                      const QString &pNomeArquivo)
{
    // One instalment's ID is passed for a single print, and 0 when several are printed together.
    // ExecutarArquivo has put the cursor back on the first row, so the ID is that of the first
    // marked instalment.
    const qint32 lParcela = FMultImp ? 0 : DtSet()->FieldByName(S("ID"))->AsInteger();
    // The name and the folder must be set before GerarRemessa, which writes the file. Printing
    // follows, so a failure while writing leaves nothing printed.
    if (FTipoImpressao == TTpImp_Normal) {
        FCobBancaria->SetNomeArquivo(pNomeArquivo);
        FCobBancaria->SetPasta(pLoader->Campo(S("REMESSA_DIRETORIO"))->AsString());
        FCobBancaria->GerarRemessa();
        FCobBancaria->Imprimir(false, FGeraPDF, lParcela, FModal, FImpressora, QString());
    } else if (FFaturaZelnar && FFaturaZelnarParcela != 0) {
        FCobBancaria->Imprimir(true, true, FFaturaZelnarParcela, false, QString(), FTituloCustomizado);
    } else {
        FCobBancaria->SetNomeArquivo(QString());
        FCobBancaria->Imprimir(false, FGeraPDF, lParcela, FModal, FImpressora, FTituloCustomizado);
    }
}

void TSel_CtaReceberGerarBoleto::CancelaLote()
{
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // The three updates succeed or fail together. Instalments go back to status 0 and their
        // alterations to 0, which makes the selection offer them again, while the batch stays on
        // record with status 1 and its items remain.
        lBase()->ExecuteSQL(t,
                            S("update CONTA_PARCELA set CNAB_STATUS = 0 where ID in (select FK_CONTA_PARCELA from"
                              " CNAB_LOTE_ITEM where FK_CNAB_LOTE = ?)"),
                            {Variant(FIDLote)});
        lBase()->ExecuteSQL(t,
                            S("update CNAB_LOTE_ALTERACAO set STATUS = 0 where FK_CONTA_PARCELA in (select"
                              " FK_CONTA_PARCELA from CNAB_LOTE_ITEM where FK_CNAB_LOTE = ?)"),
                            {Variant(FIDLote)});
        lBase()->ExecuteSQL(t, S("update CNAB_LOTE set STATUS = 1 where ID = ?"), {Variant(FIDLote)});
        t->Commit();
    } catch (const Exception &e) {
        t->Rollback();
        throw TExceptionValidacao(e.Message());
    }
}

// --- Printing without a batch ---

QString TSel_CtaReceberGerarBoleto::ImprimirBoletoDinamico(TOtr_CobBanc_TiTuloList &pTitulos, bool pGerarPDF,
                                                           qint32 pContaParcelaID, bool pModal,
                                                           const QString &pImpressora, const QString &pTitulo)
{
    std::unique_ptr<TOtr_ImpressaoBoletoDinamico> i(TBase::Create<TOtr_ImpressaoBoletoDinamico>(nullptr));
    return i->GerarBoletos(pTitulos, pGerarPDF, pContaParcelaID, pModal, pImpressora, pTitulo);
}

qint32 TSel_CtaReceberGerarBoleto::ConfiguracaoPrincipal(qint32 pContaCorrente)
{
    const Variant v = lBase()->GetLookup(Variant(pContaCorrente), S("FK_CONTA_CORRENTE"), S("CONTA_CORRENTE_BOLETO"),
                                         S("ID"), S("PRINCIPAL = 'S'"), Transaction(), false);
    // A configuration marked as principal is required, because the run reads rates, layout and
    // folder from it. A missing row and an ID of 0 are treated alike.
    if (v.IsNull() || v.AsInteger() == 0)
        throw TExceptionValidacao(S("Configuração principal da conta corrente não encontrada!"));
    return v.AsInteger();
}

qint32 TSel_CtaReceberGerarBoleto::EmpresaDaContaCorrente(qint32 pContaCorrente)
{
    const Variant v = lBase()->GetLookup(Variant(pContaCorrente), S("ID"), S("CONTA_CORRENTE"), S("FK_EMPRESA"),
                                         QString(), Transaction(), false);
    if (v.IsNull() || v.AsInteger() == 0)
        throw TExceptionValidacao(S("Empresa não cadastrada na conta corrente!"));
    return v.AsInteger();
}

QList<QPair<qint32, QList<qint32>>> TSel_CtaReceberGerarBoleto::ParcelasPorContaCorrente(TMov_ContaParcela *pParcelas)
{
    QList<QPair<qint32, QList<qint32>>> l;
    TAbsDtSet *p = pParcelas->DtSet();
    for (p->First(); !p->Eof(); p->Next()) {
        const qint32 cc = p->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger();
        // Groups the instalment IDs by bank account in the order in which the accounts first
        // appear: rows on accounts 5, 7 and 5 give two groups, 5 with two IDs and 7 with one. The
        // search is linear, which suits the few accounts of one bill. The data set's cursor is
        // left at the end.
        auto i = std::find_if(l.begin(), l.end(), [cc](const auto &e) { return e.first == cc; });
        if (i == l.end())
            i = l.insert(l.end(), qMakePair(cc, QList<qint32>()));
        i->second << p->FieldByName(S("ID"))->AsInteger();
    }
    return l;
}

void TSel_CtaReceberGerarBoleto::PrepararSemLote(qint32 pConta, qint32 pContaCorrente, bool pModal)
{
    // Both lookups may throw and so come before the assignments; a failure then leaves the
    // selection's state unchanged. The flags set below stay on afterwards, until Reconsultar or
    // another preparation sets them anew.
    const qint32 lConfig = ConfiguracaoPrincipal(pContaCorrente);
    const qint32 lEmpresa = EmpresaDaContaCorrente(pContaCorrente);
    FModal = pModal;
    FIDConta = pConta;
    FContaCorrente = pContaCorrente;
    FConfigID = lConfig;
    Empresa = lEmpresa;
    FTipoImpressao = TTpImp_PreImpressao;
    FShowValidacaoBanco = false;
    FIgnoraVencto = true;
}

void TSel_CtaReceberGerarBoleto::GerarImpressaoSemLote(TMov_Conta *pMov_Conta, TMov_ContaParcela *pMov_ContaParcela,
                                                       bool pModal, qint32 pParcelaID, bool pFaturaZelnar,
                                                       bool pOrcamentoZelnar)
{
    TAbsDtSet *p = pMov_ContaParcela->DtSet();
    p->DisableControls();
    const TFimDaExecucao lFim([p] { p->EnableControls(); });
    // The groups are collected before the first run, because the instalments are reloaded at the
    // end and each bank account needs its own configuration and so its own Abrir and Execute.
    const auto lContas = ParcelasPorContaCorrente(pMov_ContaParcela);
    const qint32 lConta = pMov_Conta->Campo(S("ID"))->AsInteger();
    for (const auto &cc : lContas) {
        for (qint32 i : cc.second)
            AddParcelaID(i);
        PrepararSemLote(lConta, cc.first, pModal);
        if (pParcelaID != 0)
            IDParcela = pParcelaID;
        // The filters have to be complete by this line, since Abrir builds the query from them.
        // The marking follows at once because the run handles marked rows only.
        Abrir();
        MarcaDesmarcaTodos(true);
        FTipoGeracaoBoleto = CobBancTpGer_Arquivo;
        if (pOrcamentoZelnar)
            FTipoEmissao = TTpEm_Boleto;
        if (pFaturaZelnar) {
            FGeraPDF = true;
            FFaturaZelnar = true;
            FFaturaZelnarParcela = pParcelaID;
        }
        if (DtSet()->IsEmpty()) {
            // No instalment of this bank account is a boleto to print: nothing to run.
            FIDConta = 0;
            FParcelas.clear();
            continue;
        }
        Execute(false);
    }
    // The run may have changed bank numbers and amounts in the database, so both entities are read
    // again for the screen that passed them in. Both are loaded by the account's ID.
    pMov_Conta->LoadFromDB({Variant(lConta)});
    pMov_ContaParcela->LoadFromDB({Variant(lConta)});
}

void TSel_CtaReceberGerarBoleto::GerarImpressaoSemLote(qint32 pContaID, bool pModal, bool pOrcamentoZelnar)
{
    if (pContaID == 0)
        throw TExceptionValidacao(S("Selecione uma conta!"));
    std::unique_ptr<TMov_ContaReceber> c(TBase::Create<TMov_ContaReceber>(nullptr));
    // The instalment entity is created with the account entity as its owner, so only the latter is
    // held by a smart pointer here.
    TMov_ContaParcela *p = TBase::Create<TMov_ContaParcela>(c.get());
    c->LoadFromDB({Variant(pContaID)});
    p->LoadFromDB({Variant(pContaID)});
    GerarImpressaoSemLote(c.get(), p, pModal, 0, false, pOrcamentoZelnar);
}

void TSel_CtaReceberGerarBoleto::GerarImpressaoSemLote(const QList<qint32> &pParcelas, qint32 pContaCorrente,
                                                       bool pModal)
{
    if (pParcelas.isEmpty())
        throw TExceptionValidacao(S("Não há parcelas para gerar"));
    // Unlike the form by account, this one leaves FIDConta alone and selects by the list of IDs
    // within one bank account. An instalment of the list that belongs to another bank account does
    // not match the filter and is left out.
    const qint32 lConfig = ConfiguracaoPrincipal(pContaCorrente);
    const qint32 lEmpresa = EmpresaDaContaCorrente(pContaCorrente);
    FModal = pModal;
    for (qint32 i : pParcelas)
        AddParcelaID(i);
    FContaCorrente = pContaCorrente;
    FConfigID = lConfig;
    Empresa = lEmpresa;
    FTipoImpressao = TTpImp_PreImpressao;
    FShowValidacaoBanco = false;
    FIgnoraVencto = true;
    Abrir();
    MarcaDesmarcaTodos(true);
    Execute(false);
}

// --- The screen's operations ---

namespace {

QList<QPair<qint32, QString>> IdsETextos(const QString &pSQL, const std::vector<Variant> &pValores)
{
    QList<QPair<qint32, QString>> l;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Works without a selection object, on the default connection and its read transaction,
    // because the screen fills its lists before a query exists.
    Ler(b, b->TransacaoDeLeitura(nullptr), pSQL, pValores,
        [&l](TAbsQuery &q) { l << qMakePair(q.Field(0).AsInteger(), q.Field(1).AsString()); });
    return l;
}

}  // namespace

QList<QPair<qint32, QString>> TSel_CtaReceberGerarBoleto::Empresas()
{
    return IdsETextos(S("select ID, RAZAO_SOCIAL from CADASTRO where CHK_EMPRESA = 'S' order by ID"), {});
}

QList<QPair<qint32, QString>> TSel_CtaReceberGerarBoleto::ContasCorrentes(qint32 pEmpresa)
{
    // Accounts without a principal configuration are left out, as ConfiguracaoPrincipal would
    // refuse them as soon as they were queried.
    return IdsETextos(S("select CC.ID, CC.DESCRICAO from CONTA_CORRENTE CC where CC.FK_EMPRESA = ? and exists"
                        " (select 1 from CONTA_CORRENTE_BOLETO B where B.FK_CONTA_CORRENTE = CC.ID and"
                        " B.PRINCIPAL = 'S') order by CC.ID"),
                      {Variant(pEmpresa)});
}

void TSel_CtaReceberGerarBoleto::CriarColunasSemFiltro()
{
    // A batch filter needs no company or account, and batch 0 has no rows.
    FLoteNro = -1;
    const TFimDaExecucao lFim([this] { FLoteNro = 0; });
    CriarColunas();
}

void TSel_CtaReceberGerarBoleto::Consultar(qint32 pEmpresa, qint32 pContaCorrente, TDateTime pIni, TDateTime pFim,
                                           bool pEnviados)
{
    // The arguments are kept so that the same list can be shown again after an operation;
    // Reconsultar repeats them without the screen's help.
    FConsulta = {pEmpresa, pContaCorrente, pIni, pFim, pEnviados};
    Reconsultar();
}

void TSel_CtaReceberGerarBoleto::Reconsultar()
{
    const TConsulta &c = FConsulta;
    // Sets the flags back to what the screen expects, because the printing and reprinting paths
    // change many of them. With Enviados the mode becomes second copy, which lifts the CNAB_STATUS
    // condition of the filter. Without a bank account the configuration is 0, and RetornaFiltro
    // then asks for the account.
    FConfigID = c.ContaCorrente != 0 ? ConfiguracaoPrincipal(c.ContaCorrente) : 0;
    FContaCorrente = c.ContaCorrente;
    Empresa = c.Empresa;
    DataIni = c.Ini;
    DataFim = c.Fim;
    DataTipo = 1;
    FLoteNro = 0;
    FContaReimp = false;
    FIgnoraVencto = false;
    FShowValidacaoBanco = true;
    FIDConta = 0;
    FTipoImpressao = c.Enviados ? TTpImp_SegundaVia : TTpImp_Normal;
    Abrir();
}

void TSel_CtaReceberGerarBoleto::GerarRemessa()
{
    if (FConsulta.Enviados)
        throw TExceptionValidacao(S("Para gerar a remessa consulte os boletos aguardando envio."));
    if (SelecionadoCount() == 0)
        throw TExceptionValidacao(S("Selecione os boletos da remessa!"));
    FTipoImpressao = TTpImp_Normal;
    FMultImp = true;
    FModal = false;
    // This guard outlives the one inside Execute. That one closes the selection and clears
    // FMultImp first, so the requery works with the normal filter and no longer shows what has
    // just entered the batch.
    const TFimDaExecucao lDepois([this] { Reconsultar(); });
    Execute(false);
}

void TSel_CtaReceberGerarBoleto::SegundaVia()
{
    if (SelecionadoCount() == 0)
        throw TExceptionValidacao(S("Selecione os boletos para a segunda via!"));
    FTipoImpressao = TTpImp_SegundaVia;
    FMultImp = true;
    FModal = false;
    // The requery also follows a failed run, since the road has closed the selection by then.
    const TFimDaExecucao lDepois([this] { Reconsultar(); });
    Execute(false);
}

void TSel_CtaReceberGerarBoleto::ReimprimirLote(qint32 pLote)
{
    if (pLote == 0)
        throw TExceptionValidacao(S("Informe o número do lote!"));
    TAbsDataBase *b = lBase();
    const std::vector<Variant> v = b->GetLookup(Variant(pLote), S("ID"), S("CNAB_LOTE"),
                                                QStringList{S("FK_CONTA_CORRENTE"), S("FK_CONTA_CORRENTE_BOLETO")},
                                                QString(), Transaction(), false);
    if (v.empty() || v[0].IsNull())
        throw TExceptionValidacao(S("Lote não encontrado!"));
    // Created only after the batch was found, so a wrong number leaves the list on the screen as
    // it is. Without an earlier query there is nothing to repeat.
    const TFimDaExecucao lDepois([this] {
        if (FConsulta.ContaCorrente != 0)
            Reconsultar();
    });
    FContaCorrente = v[0].AsInteger();
    // The batch names the configuration it was made with; a batch without one falls back to the
    // account's principal configuration.
    FConfigID = v.size() > 1 && !v[1].IsNull() ? v[1].AsInteger() : ConfiguracaoPrincipal(FContaCorrente);
    FLoteNro = pLote;
    // Keeps pending alterations out of the list. Together with the normal mode and a batch number,
    // PrepararLote loads the existing batch, and IncluirItemLote adds nothing to it, so the file
    // is written again from the recorded items.
    FContaReimp = true;
    FTipoImpressao = TTpImp_Normal;
    FIgnoraVencto = true;
    FMultImp = true;
    Abrir();
    MarcaDesmarcaTodos(true);
    // ExecutarArquivo takes the batch and its settings from this member, so it has to hold the
    // number at the moment Execute starts; at 0 a new batch would be created.
    FLoteNro = pLote;
    Execute(false);
}

bool TSel_CtaReceberGerarBoleto::CancelarLote(qint32 pLote)
{
    if (pLote == 0)
        throw TExceptionValidacao(S("Informe o número do lote!"));
    if (lBase()->GetLookup(Variant(pLote), S("ID"), S("CNAB_LOTE"), S("ID"), QString(), Transaction(), false).IsNull())
        throw TExceptionValidacao(S("Lote não encontrado!"));
    // The question comes after the checks, so the operator is not asked about a batch that does
    // not exist. Declining returns false and changes nothing.
    if (!TPortaMensagem::Perguntar(S("Deseja realmente cancelar o lote %1?").arg(pLote), false))
        return false;
    FIDLote = pLote;
    CancelaLote();
    if (FConsulta.ContaCorrente != 0)
        Reconsultar();
    return true;
}

void TSel_CtaReceberGerarBoleto::GerarImpressaoSemLotePorPedido(qint32 pPedidoID, bool pModal)
{
    QList<qint32> lContas;
    // The account IDs are gathered first and the query is closed before printing starts, since
    // every print runs transactions on the same connection object.
    Ler(lBase(), Transaction(), S("select ID from CONTA where FK_PEDIDO = ? order by ID"), {Variant(pPedidoID)},
        [&lContas](TAbsQuery &q) { lContas << q.Field(0).AsInteger(); });
    for (qint32 c : lContas)
        GerarImpressaoSemLote(c, pModal, false);
}

QString TSel_CtaReceberGerarBoleto::GetImpressaoBoleto(qint32 pParcela)
{
    const std::vector<Variant> v = lBase()->GetLookup(Variant(pParcela), S("ID"), S("CONTA_PARCELA"),
                                                      QStringList{S("FK_CONTA_CORRENTE"), S("FK_CONTA")}, QString(),
                                                      Transaction(), false);
    if (v.empty() || v[0].IsNull() || v[0].AsInteger() == 0)
        throw TExceptionValidacao(S("Conta corrente não encontrada!"));
    if (v.size() < 2 || v[1].IsNull() || v[1].AsInteger() == 0)
        throw TExceptionValidacao(S("Conta não encontrada!"));
    // PrepararSemLote sets this flag to true, so the caller's value is saved before it and put
    // back after it.
    const bool lIgnora = FIgnoraVencto;
    PrepararSemLote(v[1].AsInteger(), v[0].AsInteger(), false);
    // The caller's choice on an overdue instalment stands.
    FIgnoraVencto = lIgnora;
    AddParcelaID(pParcela);
    IDParcela = pParcela;
    Abrir();
    MarcaDesmarcaTodos(true);
    // The argument selects the output for the fiscal document: the result lands in FResultFiscal
    // instead of on a printer. On the web-service road this form takes only slips the bank has
    // already registered and sends none.
    Execute(true);
    return FResultFiscal;
}

QString TSel_CtaReceberGerarBoleto::SalvarArquivoBoleto(qint32 pContaId, TMov_Conta *pMov_Conta,
                                                         TMov_ContaParcela *pMov_ContaParcela)
{
    // Builds the titles itself and does not go through Execute, so the list is cleared here. There
    // is no batch and no status change; the one thing stored is a bank number that was missing.
    FCobBancaria->Titulos().Clear();
    pMov_Conta->LoadFromDB({Variant(pContaId)});
    pMov_ContaParcela->LoadFromDB({Variant(pContaId)});
    TAbsDtSet *p = pMov_ContaParcela->DtSet();
    p->DisableControls();
    const TFimDaExecucao lFim([this, p] {
        p->EnableControls();
        FIDConta = 0;
        FParcelas.clear();
    });
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    FLoteID = 0;
    for (const auto &cc : ParcelasPorContaCorrente(pMov_ContaParcela)) {
        FParcelas = cc.second;
        PrepararSemLote(pContaId, cc.first, false);
        Abrir();
        MarcaDesmarcaTodos(true);
        TDtSetTemp *d = DtSet();
        // Filtered to the marked rows for each bank account in turn, and the filter is removed
        // before Fechar at the end of the pass. The titles of all accounts gather in the one list
        // that SalvarArquivo writes.
        Filtrar(BsSelFltr_Selecionados);
        for (d->First(); !d->Eof(); d->Next()) {
            lLoader->PopularDtSet(TLcCfg_ContaCorrente, FConfigID);
            FEnderecoTipo = TEnderecoTipo(lLoader->Campo(S("TIPO_ENDERECO"))->AsInteger());
            FCobBancaria->SetDataArquivo(AgoraServidor());
            FCobBancaria->SetNumeroArquivo(0);
            FCobBancaria->SetTipoMovimento(CobBancTm_Remessa);
            FCobBancaria->SetLayoutArquivo(lLoader->Campo(S("CNAB_LAYOUT"))->AsInteger() == 1 ? CobBancLA_CNAB400
                                                                                               : CobBancLA_CNAB240);
            std::unique_ptr<TOtr_CobBanc_TiTulo> t = GerarTitulo(lLoader.get(), 0);
            if (Vazio(d->FieldByName(S("NOSSO_NUMERO")))) {
                // Kept on the instalment at once, unless another workstation gave it one meanwhile.
                TAbsTransaction lTrans(lBase(), S("TSel_CtaReceberGerarBoleto"));
                lTrans.StartTransaction();
                try {
                    const qint32 lParcela = d->FieldByName(S("ID"))->AsInteger();
                    lBase()->ExecuteSQL(&lTrans,
                                        S("update CONTA_PARCELA set NOSSO_NUMERO = ? where ID = ? and"
                                          " coalesce(trim(NOSSO_NUMERO), '') = ''"),
                                        {Variant(t->NossoNumero()), Variant(lParcela)});
                    // Read back inside the same transaction, so the title carries the number that
                    // is really on the instalment. If another workstation stored one first, the
                    // update matched no row, that number is used, and the one drawn here stays
                    // unused.
                    const Variant lGravado = lBase()->GetLookup(Variant(lParcela), S("ID"), S("CONTA_PARCELA"),
                                                                S("NOSSO_NUMERO"), QString(), &lTrans, false);
                    lTrans.Commit();
                    if (!lGravado.IsNull())
                        t->SetNossoNumero(lGravado.AsString().trimmed());
                } catch (...) {
                    lTrans.Rollback();
                    throw;
                }
            }
            FCobBancaria->Titulos().Add(std::move(t));
        }
        d->SetFiltered(false);
        Fechar();
    }
    return FCobBancaria->SalvarArquivo();
}

// --- The web-service road ---

std::function<std::unique_ptr<IJanelaProgressoWs>()> &TSel_CtaReceberGerarBoleto::JanelaProgresso()
{
    // One factory for the whole program, installed by the screens. While it is empty ExecutarWs
    // opens no window, and progress goes to OnProgresso alone.
    static std::function<std::unique_ptr<IJanelaProgressoWs>()> lFabrica;
    return lFabrica;
}

void TSel_CtaReceberGerarBoleto::AtualizarProgresso(const QString &pMensagem)
{
    if (!FExibirProgress)
        return;
    if (FJanelaProgresso)
        FJanelaProgresso->Mensagem(pMensagem);
    if (OnProgresso)
        OnProgresso(pMensagem);
}

void TSel_CtaReceberGerarBoleto::CarregarCnabWs()
{
    // Zeroed first because the callback is not run when the instalment has no registration;
    // otherwise the value of the previous row would remain and mark this one as registered.
    FCnabWs = 0;
    const qint32 lParcela = DtSet()->FieldByName(S("ID"))->AsInteger();
    Ler(lBase(), Transaction(), S("select first 1 ID from CNAB_WS where FK_CONTA_PARCELA = ? order by ID"),
        {Variant(lParcela)}, [this](TAbsQuery &q) { FCnabWs = q.Field(0).AsInteger(); });
}

void TSel_CtaReceberGerarBoleto::ExecutarWs(bool pImpressaoDoAtualizaFiscal)
{
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    TDtSetTemp *d = DtSet();
    // Clears the registration and the progress window in addition to what the file road resets.
    // FCnabWs must not survive the run, since GerarTitulo would then treat the next title as
    // already registered.
    const TFimDaExecucao lFim([this, d] {
        FTituloAtual = nullptr;
        d->SetFiltered(false);
        d->EnableControls();
        Fechar();
        FMultImp = false;
        FIDConta = 0;
        FLoteNro = 0;
        FCnabWs = 0;
        FParcelas.clear();
        FJanelaProgresso.reset();
    });
    if (FExibirProgress && JanelaProgresso())
        FJanelaProgresso = JanelaProgresso()();
    d->DisableControls();
    Filtrar(BsSelFltr_Selecionados);
    FLoteID = 0;
    FGerouTitulo = false;
    FReserva = {};
    FCedenteLido = {};
    FParcelasDaConta.clear();
    bool lFaltaEnviar = false;
    TAbsTransaction *t = Transaction();
    const auto r = [d](const char *n) { return d->FieldByName(S(n)); };
    try {
        t->StartTransaction();
        FCobBancaria->SetDataArquivo(AgoraServidor());
        FCobBancaria->SetTipoMovimento(CobBancTm_Remessa);
        const TDateTime lHoje = DateOf(AgoraServidor());
        // The fiscal print takes only registered slips, so it reserves no numbers.
        if (!pImpressaoDoAtualizaFiscal)
            ReservarNossoNumerosDaSelecao();
        for (d->First(); !d->Eof(); d->Next()) {
            AtualizarProgresso(S("Gerando boletos..."));
            CarregarCnabWs();
            // A registered slip is rebuilt with the settings stored with its registration, an
            // unregistered one with the account's current settings. The loader is filled again for
            // every row because the two sorts may alternate.
            if (FCnabWs == 0 || FConfigReset)
                lLoader->PopularDtSet(TLcCfg_ContaCorrente, FConfigID);
            else
                lLoader->PopularDtSet(TLcCfg_CnabWs, FCnabWs);
            if (pImpressaoDoAtualizaFiscal && FCnabWs == 0)
                continue;
            TField *lEnd = lLoader->Campo(S("TIPO_ENDERECO"));
            FEnderecoTipo = TEnderecoTipo(lEnd->IsNull() ? 0 : lEnd->AsInteger());
            // The bank refuses a registration past its due date, whatever the caller ignores.
            if (FCnabWs == 0 && DateOf(r("DATA_VENCIMENTO")->AsDateTime()) < lHoje)
                throw TExceptionValidacao(S("Data de vencimento do boleto menor que data atual!") + kCR +
                                          S("Documento: ") + r("DOCUMENTO")->AsString() + kCR + S("Data.....: ") +
                                          FormatDateTime(S("dd/mm/yyyy"), r("DATA_VENCIMENTO")->AsDateTime()));
            d->Edit();
            r("VALOR_LIQUIDO")->SetAsFloat(r("VALOR_PARCELA")->AsFloat() + r("VALOR_MULTA")->AsFloat() +
                                           r("VALOR_JUROS")->AsFloat() + r("ACRESCIMO_FINANCEIRO")->AsFloat() -
                                           r("TAXA_FINANCEIRA")->AsFloat());
            d->Post();
            const QString lDoc = r("DOCUMENTO")->AsString();
            const double lPago = r("VALOR_PAGO")->AsFloat(), lValor = r("VALOR_PARCELA")->AsFloat();
            if (r("CHK_CNAB_BAIXADO")->AsString() == S("S")) {
                FErros << S("O boleto da conta: ") + lDoc + S(" - está baixado!!") << S("O boleto não será gerado!") + kCR;
            } else if (lPago != 0 && lPago != lValor) {
                FErros << S("A Conta: ") + lDoc + S(" - Está Parcialmente Liquidada!")
                       << S("Valor Parcela: R$") + FormatFloat(S(",0.00"), lValor)
                       << S("Valor Pago:    R$") + FormatFloat(S(",0.00"), lPago) << S("O boleto não será gerado!") + kCR;
            } else if (lValor != lPago) {
                FGerouTitulo = true;
                const int i = FCobBancaria->Titulos().Add(GerarTitulo(lLoader.get(), 0));
                const TOtr_CobBanc_TiTulo &lT = FCobBancaria->Titulos().GetItem(i);
                FTituloAtual = &lT;
                // Decides just the progress message. Which titles really go to the bank is settled
                // by the engine, for which confirmed titles are already marked.
                if (!lT.WsConfirmado())
                    lFaltaEnviar = true;
                if (FCnabWs == 0)
                    AtualizarParcelaWs(lT);
            } else {
                FErros << S("A Conta: ") + lDoc + S(" - Já está liquidada!") << S("O boleto não será gerado!") + kCR;
            }
        }
        if (!FLogCNPJ.isEmpty())
            throw TExceptionValidacao(
                S("Ocorreu um erro ao gerar a remessa pois os seguintes clientes possuem o CPF/CNPJ Inválido:") + kCR +
                kCR + FLogCNPJ);
        if (lFaltaEnviar)
            AtualizarProgresso(S("Enviando boletos para o banco..."));
        // The commit comes before the bank is called. The bank number is then on the instalment
        // before the bank learns of it, and no transaction stays open during the network exchange.
        // The bank's answers are stored later, in transactions of their own.
        t->Commit();
    } catch (const Exception &e) {
        if (t->InTransaction())
            t->Rollback();
        FCobBancaria->Titulos().Clear();
        throw TExceptionValidacao(e.Message());
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        FCobBancaria->Titulos().Clear();
        throw;
    }
    d->First();
    FinalizarWs(pImpressaoDoAtualizaFiscal);
}

void TSel_CtaReceberGerarBoleto::AtualizarParcelaWs(const TOtr_CobBanc_TiTulo &pTitulo)
{
    // Stores the number ahead of the sending. Generation type 2 makes Execute take the web-service
    // road for this instalment from now on.
    lBase()->ExecuteSQL(Transaction(),
                        S("update CONTA_PARCELA set NOSSO_NUMERO = ?, TIPO_GERACAO_BOLETO = 2, CODIGO_SOLICITACAO = ?"
                          " where ID = ?"),
                        {Variant(pTitulo.NossoNumero()), Variant(pTitulo.WsCodigoSolicitacao()),
                         Variant(DtSet()->FieldByName(S("ID"))->AsInteger())});
}

void TSel_CtaReceberGerarBoleto::FinalizarWs(bool pImpressaoDoAtualizaFiscal)
{
    const int lTitulos = FCobBancaria->Titulos().Count();
    if (FApenasGeraArquivosPDF) {
        const QString lPasta = QDir(TPZ_Sistema::GetTempDir()).filePath(S("BoletosEnvioEmail"));
        QDir().mkpath(lPasta);
        // The error is held back while AtualizarParcelasWs stores the answers that did arrive, and
        // it is raised afterwards. Throwing at once would lose registrations the bank already
        // keeps.
        QString lFalha;
        try {
            FCobBancaria->EnviarRemessaWs();
        } catch (const Exception &e) {
            lFalha = e.Message();
        }
        AtualizarParcelasWs();
        if (!lFalha.isEmpty())
            throw TExceptionValidacao(lFalha);
        FRetornoPastaBoleto =
            FCobBancaria->getArquivo(lPasta, ExpRel_Pdf, true, DtSet()->FieldByName(S("NRO_NOTA"))->AsInteger());
        return;
    }
    if (pImpressaoDoAtualizaFiscal) {
        // Returns without sending: the titles in the list are those ExecutarWs found registered.
        FResultFiscal = FCobBancaria->ImprimirWEB(TPZ_Sistema::GetTempDir(), ExpRel_Pdf, true, false,
                                                  FParcelas.isEmpty() ? 0 : FParcelas.first());
        return;
    }
    if (lTitulos > 0)
        EnviarImprimirWs();
    else
        FErros << S("Todas as Contas dessa remessa já estão liquidadas, parcialmente liquidadas ou com boleto baixado!")
               << S("Nenhum boleto foi impresso!");
    if (!FErros.isEmpty() && FExibirAviso) {
        if (TPortaFinanceiro::Instancia().MostrarLog)
            TPortaFinanceiro::Instancia().MostrarLog(FErros.join(S("\r\n")));
        else
            TPortaMensagem::Avisar(FErros.join(S("\r\n")));
    }
}

void TSel_CtaReceberGerarBoleto::EnviarImprimirWs()
{
    // What the bank confirmed is stored even when the send failed part-way: the bank holds it.
    QString lFalha;
    try {
        FCobBancaria->EnviarRemessaWs();
    } catch (const Exception &e) {
        lFalha = e.Message();
    }
    AtualizarParcelasWs();
    if (!lFalha.isEmpty())
        throw TExceptionValidacao(lFalha);
    bool lAlgum = false;
    for (int i = 0; i < FCobBancaria->Titulos().Count(); ++i)
        lAlgum = lAlgum || FCobBancaria->Titulos().GetItem(i).WsConfirmado();
    // Nothing registered: nothing to print (an unconfirmed boleto would not be payable).
    if (!lAlgum)
        return;
    // The bank's part is over: the preview must not open under the progress window.
    FJanelaProgresso.reset();
    FCobBancaria->Imprimir(false, FGeraPDF, FMultImp ? 0 : DtSet()->FieldByName(S("ID"))->AsInteger(), FModal,
                           FImpressora, FTituloCustomizado);
}

void TSel_CtaReceberGerarBoleto::AtualizarParcelasWs()
{
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    // Loaded once because the same account settings are copied into every new registration row;
    // later prints of the slip read them back from there.
    lLoader->PopularDtSet(TLcCfg_ContaCorrente, FConfigID);
    TAbsTransaction *t = Transaction();
    // Prepared once for the run, as is the log entity.
    TAbsSQL lConfirmar(t);
    lConfirmar.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    lConfirmar.SQL().SetText(S("update CONTA_PARCELA set CNAB_STATUS = 2, NOSSO_NUMERO = ?, CODIGO_SOLICITACAO = ?,"
                               " BOLETO_LINHA_DIGITAVEL = ?, BOLETO_CODIGO_BARRAS = ?, BOLETO_QRCODE_PIX = ?,"
                               " BOLETO_NOSSONUM_COMPLETO = ?, CHK_CNAB_CONFIRMADO = 'S' where ID = ?"));
    std::unique_ptr<TCad_CNABWsLog> lLog(TBase::Create<TCad_CNABWsLog>(t));
    // Only titles that were sent in this run have an answer to store. Those registered earlier are
    // in the list for printing, and storing them again would add a second registration.
    std::vector<const TOtr_CobBanc_TiTulo *> lEnviados;
    for (int i = 0; i < FCobBancaria->Titulos().Count(); ++i)
        if (FCobBancaria->Titulos().GetItem(i).WsEnviado())
            lEnviados.push_back(&FCobBancaria->Titulos().GetItem(i));
    // Stores one answer inside the transaction that the caller has opened. A confirmed title
    // updates its instalment and adds a registration row; a refused one gets its log entry alone.
    // It is used for the joint attempt and for the single ones.
    const auto lGuardar = [&](const TOtr_CobBanc_TiTulo &lT) {
        if (lT.WsConfirmado()) {
            const qint32 lParcela = lT.SeuNumero().toInt();
            // The order must match the question marks of the prepared update, with the
            // instalment's ID last for its condition. The ID comes from the number GerarTitulo put
            // into the title.
            const Variant lValores[] = {Variant(lT.NossoNumero()),      Variant(lT.WsCodigoSolicitacao()),
                                        Variant(lT.WsLinhaDigitavel()), Variant(lT.WsCodBarras()),
                                        Variant(lT.QrCodePix()),        Variant(lT.WsNossoNumeroCompleto()),
                                        Variant(lParcela)};
            for (int p = 0; p < lConfirmar.ParamCount(); ++p)
                lConfirmar.Params(p).SetValue(lValores[p]);
            lConfirmar.ExecQuery();
            lConfirmar.TAbsStatement::Close();
            FCad_CnabWs->Incluir();
            // The key from the generator inside this transaction: the entity's own reading
            // commits on its own, a commit per row.
            FCad_CnabWs->Campo(S("ID"))->SetAsInteger(
                t->AbsDataBase()->GetAutoIncrement(FCad_CnabWs->DefTabela().Generator, t));
            FCad_CnabWs->Campo(S("FK_CONTA_PARCELA"))->SetAsInteger(lParcela);
            FCad_CnabWs->PreencherConfigGeral(lLoader->DtSet());
            FCad_CnabWs->Gravar();
            FCad_CnabWs->SendToDB();
        }
        // Refusals are logged too, with the data sent and received. The log entity was created on
        // the same transaction, so the entry is kept or undone together with the update.
        IncluirLogWs(lT, CobBancWsTp_Emissao, *lLog);
    };
    // The answers in hand go in one transaction: a commit per answer cost more than the rows.
    bool lLoteGuardado = false;
    t->StartTransaction();
    try {
        for (const TOtr_CobBanc_TiTulo *lT : lEnviados)
            lGuardar(*lT);
        t->Commit();
        lLoteGuardado = true;
    } catch (...) {
        // The failure is not reported at this point. The rollback removes the whole group, which
        // lets the second pass below store the answers again without writing any of them twice.
        if (t->InTransaction())
            t->Rollback();
    }
    // One answer was refused by the database (a row held by another workstation, say): each
    // answer then goes on its own, so the others are still kept, since the bank holds them all.
    QString lFalha;
    std::exception_ptr lOutra;
    if (!lLoteGuardado) {
        for (const TOtr_CobBanc_TiTulo *lT : lEnviados) {
            t->StartTransaction();
            try {
                lGuardar(*lT);
                t->Commit();
            } catch (const Exception &e) {
                if (t->InTransaction())
                    t->Rollback();
                // Only the first failure is kept, in one of two variables depending on its type,
                // and the loop goes on with the remaining answers.
                if (lFalha.isEmpty() && !lOutra)
                    lFalha = e.Message();
            } catch (...) {
                if (t->InTransaction())
                    t->Rollback();
                if (lFalha.isEmpty() && !lOutra)
                    lOutra = std::current_exception();
            }
        }
    }
    // Refused slips are reported before a storage error is raised, so their messages are in FErros
    // either way.
    for (const TOtr_CobBanc_TiTulo *lT : lEnviados)
        if (!lT->WsConfirmado())
            FErros << S("Erro ao enviar o boleto de nosso numero:") + lT->NossoNumero() + S(" | Erro:") +
                          lT->DescricaoMotivoRejeicaoComando();
    if (lOutra)
        std::rethrow_exception(lOutra);
    // Raised after the run's commit, as the run's validation error.
    if (!lFalha.isEmpty())
        throw TExceptionValidacao(lFalha);
}

void TSel_CtaReceberGerarBoleto::IncluirLogWs(const TOtr_CobBanc_TiTulo &pTitulo, TCobBancWS_Tipo pTipo,
                                              TAbsTransaction *pTransacao)
{
    // Without a transaction the entity works on its own; with one, the log entry shares the fate
    // of the caller's other changes.
    std::unique_ptr<TCad_CNABWsLog> l(pTransacao ? TBase::Create<TCad_CNABWsLog>(pTransacao)
                                                 : TBase::Create<TCad_CNABWsLog>(nullptr));
    IncluirLogWs(pTitulo, pTipo, *l);
}

void TSel_CtaReceberGerarBoleto::IncluirLogWs(const TOtr_CobBanc_TiTulo &pTitulo, TCobBancWS_Tipo pTipo,
                                              TCad_CNABWsLog &pLog)
{
    // Takes the entity from outside so that a series of titles can share it. The transaction is
    // the entity's own, which inside AtualizarParcelasWs is the one already open there.
    TCad_CNABWsLog *l = &pLog;
    TAbsTransaction *t = l->Transaction();
    const auto c = [l](const char *n) { return l->Campo(S(n)); };
    t->StartTransaction();
    try {
        l->Incluir();
        c("ID")->SetAsInteger(t->AbsDataBase()->GetAutoIncrement(l->DefTabela().Generator, t));
        c("FK_CONTA_PARCELA")->SetAsInteger(pTitulo.SeuNumero().toInt());
        c("TIPO")->SetAsInteger(int(pTipo));
        if (DadosGerais && DadosGerais->UsuarioAtual())
            c("FK_USUARIO")->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
        c("DATA_HORA_ENVIO")->SetAsDateTime(Now());
        c("DADOS_ENVIO")->SetAsString(pTitulo.WsJSONEnvio());
        c("DADOS_RETORNO")->SetAsString(pTitulo.WsJSONRetorno());
        // 0 marks a confirmed answer and 1 a refused one. The texts that come from the bank are
        // cut to fixed lengths, so a long message cannot make the insertion fail.
        c("STATUS_RETORNO")->SetAsInteger(pTitulo.WsConfirmado() ? 0 : 1);
        c("REJEICAO_MENSAGEM")->SetAsString(pTitulo.DescricaoMotivoRejeicaoComando().left(4000));
        c("CODIGO_SITUACAO_BOLETO")->SetAsString(pTitulo.WsCodigoSituacao().left(50));
        c("DESCRICAO_SITUACAO_BOLETO")
            ->SetAsString(TCnabRetornoFunctionsWs::GetValueRetorno(pTitulo.CodigoBanco().toInt(), pTitulo.WsCodigoSituacao())
                              .Descricao.left(200));
        // The title's occurrence is written for alterations and write-offs alone. For other
        // entries it may be 255, the mark for none, and the column is left null instead.
        if (pTipo == CobBancWsTp_Alteracao || pTipo == CobBancWsTp_Baixa)
            c("ALTERACAO_CODIGO")->SetAsInteger(int(pTitulo.TipoOcorrencia()));
        else
            c("ALTERACAO_CODIGO")->Clear();
        l->Gravar();
        l->SendToDB();
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

namespace {

Variant LerValor(const QString &pSQL, const std::vector<Variant> &pValores)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Stays null when no row matches, and a null column gives the same result. With several rows
    // the last one would win, so the callers' queries are limited to one row.
    Variant r = Variant::Null();
    Ler(b, b->TransacaoDeLeitura(nullptr), pSQL, pValores, [&r](TAbsQuery &q) { r = q.Field(0).AsVariant(); });
    return r;
}

}  // namespace

std::unique_ptr<TSel_CtaReceberGerarBoleto> TSel_CtaReceberGerarBoleto::SelecaoWeb(const Variant &pEmpresa,
                                                                                 const Variant &pContaCorrente,
                                                                                 qint32 pParcela, qint32 pConta)
{
    // The callers pass what LerValor found, so a null here means that the instalment or account
    // does not exist or has no bank account.
    if (pContaCorrente.IsNull() || pEmpresa.IsNull())
        throw TExceptionValidacao(S("Nenhuma parcela encontrada para gerar o título"));
    std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
    s->FContaCorrente = pContaCorrente.AsInteger();
    s->Empresa = pEmpresa.AsInteger();
    // Overdue slips are accepted, alteration rows are kept out by FContaReimp, and Execute is not
    // used. One of pParcela and pConta is 0 and adds no condition, which makes the same function
    // serve a single instalment and a whole account.
    s->FIgnoraVencto = true;
    s->FContaReimp = true;
    s->FShowValidacaoBanco = false;
    s->FTipoGeracaoBoleto = CobBancTpGer_WebService;
    s->IDParcela = pParcela;
    s->FIDConta = pConta;
    s->Abrir();
    s->MarcaDesmarcaTodos(true);
    TDtSetTemp *d = s->DtSet();
    if (d->IsEmpty())
        throw TExceptionValidacao(S("Nenhuma parcela encontrada para gerar o título"));
    d->First();
    // The configuration is found through the bank account of the first row; the filter admits rows
    // of one bank account only, so it holds for the others too. The selection is returned open and
    // on its first row.
    const Variant lConfig = LerValor(S("select first 1 ID from CONTA_CORRENTE_BOLETO where FK_CONTA_CORRENTE = ? and"
                                       " PRINCIPAL = 'S' order by ID"),
                                     {Variant(d->FieldByName(S("FK_CONTA_CORRENTE"))->AsInteger())});
    if (lConfig.IsNull())
        throw TExceptionValidacao(S("Configuração de boleto não localizado!"));
    s->FConfigID = lConfig.AsInteger();
    return s;
}

std::unique_ptr<TOtr_CobBanc_TiTulo> TSel_CtaReceberGerarBoleto::GerarTituloWeb(TCns_ContaCorrenteConfigLoader *pLoader)
{
    // CarregarCnabWs must have been called for the current row, as FCnabWs decides between the
    // settings of the registration and those of the account. There is no batch, hence the 0.
    if (FCnabWs != 0)
        pLoader->PopularDtSet(TLcCfg_CnabWs, FCnabWs);
    else
        pLoader->PopularDtSet(TLcCfg_ContaCorrente, FConfigID);
    return GerarTitulo(pLoader, 0);
}

std::unique_ptr<TOtr_CobBanc_TiTulo> TSel_CtaReceberGerarBoleto::GerarTitulosParcelaBoletoWeb(qint32 pParcela,
                                                                                             bool pSomenteEnviados)
{
    auto s = SelecaoWeb(LerValor(S("select CT.FK_EMPRESA from CONTA_PARCELA CP inner join CONTA CT on"
                                   " (CT.ID = CP.FK_CONTA) where CP.ID = ?"),
                                 {Variant(pParcela)}),
                        LerValor(S("select FK_CONTA_CORRENTE from CONTA_PARCELA where ID = ?"), {Variant(pParcela)}),
                        pParcela, 0);
    TDtSetTemp *d = s->DtSet();
    s->CarregarCnabWs();
    // For a single instalment an unregistered slip is an error that names the document, because
    // the caller asked for exactly this one. GerarTitulosContaBoletoWeb passes over such rows
    // instead.
    if (pSomenteEnviados && (Vazio(d->FieldByName(S("NOSSO_NUMERO"))) || s->FCnabWs == 0))
        throw TExceptionValidacao(S("Não foi possível realizar a consulta do documento: ") +
                                  d->FieldByName(S("DOCUMENTO"))->AsString() + S(" pois o boleto ainda não foi gerado!"));
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    // The title belongs to the caller and outlives the selection, which is destroyed on return.
    return s->GerarTituloWeb(lLoader.get());
}

std::vector<std::unique_ptr<TOtr_CobBanc_TiTulo>> TSel_CtaReceberGerarBoleto::GerarTitulosContaBoletoWeb(
    qint32 pConta, bool pSomenteEnviados)
{
    std::vector<std::unique_ptr<TOtr_CobBanc_TiTulo>> lTitulos;
    // The selection is tied to the one bank account read from an instalment of this bill, so
    // instalments under a different bank account are not part of the result.
    auto s = SelecaoWeb(LerValor(S("select FK_EMPRESA from CONTA where ID = ?"), {Variant(pConta)}),
                        LerValor(S("select first 1 FK_CONTA_CORRENTE from CONTA_PARCELA where FK_CONTA = ?"),
                                 {Variant(pConta)}),
                        0, pConta);
    TDtSetTemp *d = s->DtSet();
    std::unique_ptr<TCns_ContaCorrenteConfigLoader> lLoader(TBase::Create<TCns_ContaCorrenteConfigLoader>(nullptr));
    for (d->First(); !d->Eof(); d->Next()) {
        // Repeated for each row, since the registration belongs to the instalment. When nothing
        // qualifies the returned list is empty, which is not an error here.
        s->CarregarCnabWs();
        if (pSomenteEnviados && (Vazio(d->FieldByName(S("NOSSO_NUMERO"))) || s->FCnabWs == 0))
            continue;
        lTitulos.push_back(s->GerarTituloWeb(lLoader.get()));
    }
    return lTitulos;
}
