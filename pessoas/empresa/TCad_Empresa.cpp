/*
 * Adds to a party what makes it a company, and logs its former state for the time clock. New rows
 * get the company's defaults and each post is checked. After the rows are sent, GravarLogPonto has
 * Snapshot build the same JSON text twice: once in a transaction of its own, which still sees the
 * committed data, and once in the save's transaction, which sees the new data. If the two differ,
 * the older text goes to TOtr_LogPonto. This works only between sending and committing.
 */
#include "pessoas/empresa/TCad_Empresa.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Criptografia.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TOtr_LogPonto.h"

namespace {

// A JSON string literal, quotes included.
QString Texto(const QString &pValor)
{
    // Lets Qt do the escaping: the value is written as a one-element array and the outer brackets
    // are cut off, so ["A"] leaves "A" with its quotes.
    const QByteArray a = QJsonDocument(QJsonArray{pValor}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

// Only the key is quoted here; pValor must already be JSON, whether from Texto, a number or an
// array.
QString Par(const char *pChave, const QString &pValor)
{
    return Texto(S(pChave)) + QLatin1Char(':') + pValor;
}

// The left join keeps addresses that have no municipality. The fixed order matters because the
// texts are compared: the same rows in another order would look like a change.
const char *const kEndereco = "select E.ID, E.DESCRICAO, E.TIPO, E.LOGRADOURO, E.NUMERO, E.COMPLEMENTO, E.BAIRRO, E.UF, "
                              "E.CEP, M.MUNICIPIO\n"
                              "from CADASTRO_ENDERECO E\n"
                              "left join UF_MUNICIPIO_IBGE M on M.ID = E.FK_UF_MUNICIPIO_IBGE\n"
                              "where E.TIPO_ENDERECO = :TIPO and E.FK_CADASTRO = :ID\n"
                              "order by E.ID";

// "RUA X, 10, SALA 2, CENTRO, CURITIBA/PR - CEP: 80010-000", each piece only when it has a value.
QString TextoEndereco(TAbsQuery &q)
{
    const auto V = [&q](const char *c) { return q.FieldByName(S(c)).IsNull() ? QString() : q.FieldByName(S(c)).AsString(); };
    QString r = V("TIPO");
    if (!V("LOGRADOURO").isEmpty())
        r += QLatin1Char(' ') + V("LOGRADOURO");
    // A number of 0 counts as no number and is left out.
    if (!q.FieldByName(S("NUMERO")).IsNull() && q.FieldByName(S("NUMERO")).AsInteger() != 0)
        r += QStringLiteral(", ") + QString::number(q.FieldByName(S("NUMERO")).AsInteger());
    for (const char *c : {"COMPLEMENTO", "BAIRRO", "MUNICIPIO"})
        if (!V(c).isEmpty())
            r += QStringLiteral(", ") + V(c);
    if (!V("UF").isEmpty())
        r += QLatin1Char('/') + V("UF");
    const QString lCep = V("CEP");
    // The stored CEP is cut after five digits: 80010000 gives 80010-000.
    if (!lCep.isEmpty())
        r += QStringLiteral(" - CEP: ") + lCep.left(5) + QLatin1Char('-') + lCep.mid(5, 3);
    return r;
}

// The snapshot's text, built in pTrans (started and rolled back around each read, so on a
// save's transaction the reads only nest). pAnterior: nothing when the party row is missing.
QString Snapshot(TAbsTransaction *pTrans, qint32 pID, bool pAnterior)
{
    QStringList lPares;
    // Runs one query and hands it to pLinha while it is open. A negative pTipo means that the SQL
    // has no :TIPO parameter to fill.
    const auto Ler = [&](const QString &pSQL, int pTipo, const std::function<void(TAbsQuery &)> &pLinha) {
        pTrans->StartTransaction();
        try {
            TAbsQuery q(pTrans);
            q.SQL().SetText(pSQL);
            q.ParamByName(S("ID")).SetValue(Variant(pID));
            if (pTipo >= 0)
                q.ParamByName(S("TIPO")).SetValue(Variant(pTipo));
            q.Open();
            pLinha(q);
            q.Close();
        } catch (...) {
            pTrans->Rollback();
            throw;
        }
        pTrans->Rollback();
    };
    bool lExiste = false;
    Ler(S("select CNPJ_CPF, RAZAO_SOCIAL, FANTASIA from CADASTRO where ID = :ID"), -1, [&](TAbsQuery &q) {
        if (q.Eof())
            return;
        lExiste = true;
        lPares << Par("CNPJ", Texto(q.Field(0).AsString())) << Par("RAZAO", Texto(q.Field(1).AsString()))
               << Par("FANTASIA", Texto(q.Field(2).AsString()));
    });
    // GetJsonAtual passes false and so gets a text even without a party row, with at least an
    // empty END_PRESTACAO_SERVICO list.
    if (!lExiste && pAnterior)
        return QString();
    Ler(S("select first 1 CEI from CADASTRO_FISCAL where FK_CADASTRO = :ID order by ID"), -1, [&](TAbsQuery &q) {
        if (!q.Eof())
            lPares << Par("CEI", Texto(q.Field(0).AsString()));
    });
    // Only the first billing address by ID enters the snapshot, while every service address does
    // below.
    Ler(S(kEndereco), EndTp_Fatura, [&](TAbsQuery &q) {
        if (!q.Eof())
            lPares << Par("ENDERECO_FATURA", Texto(TextoEndereco(q)));
    });
    QStringList lServicos;
    Ler(S(kEndereco), EndTp_PrestacaoServico, [&](TAbsQuery &q) {
        for (; !q.Eof(); q.Next())
            lServicos << QLatin1Char('{')
                             + QStringList{Par("ID", QString::number(q.FieldByName(S("ID")).AsInteger())),
                                           Par("DESCRICAO", Texto(q.FieldByName(S("DESCRICAO")).AsString())),
                                           Par("ENDERECO", Texto(TextoEndereco(q)))}
                                   .join(QLatin1Char(','))
                             + QLatin1Char('}');
    });
    // Written even when there are no service addresses, as an empty list.
    lPares << Par("END_PRESTACAO_SERVICO", QLatin1Char('[') + lServicos.join(QLatin1Char(',')) + QLatin1Char(']'));
    // The text is joined by hand so that the keys keep the order in which they were added;
    // QJsonObject would sort them.
    return QLatin1Char('{') + lPares.join(QLatin1Char(',')) + QLatin1Char('}');
}

}  // namespace

void TCad_Empresa::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    // Runs once the rows have been sent, so GetJsonAtual reads the new values from the database.
    OnAfterSendDB = [this](TBaseSistema *) { GravarLogPonto(); };
    Campo(S("REGIME_APURACAO_ICMS"))->SetAlignment(taLeftJustify);
}

void TCad_Empresa::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    // The operator chooses the taxpayer kind; a company starts as Lucro Presumido.
    d->FieldByName(S("CONTRIBUINTE_ICMS"))->Clear();
    d->FieldByName(S("REGIME_APURACAO_ICMS"))->SetAsInteger(1);
    d->FieldByName(S("CHK_EMPRESA"))->SetAsString(S("S"));
}

void TCad_Empresa::DataSetBeforePost(TDataSet *d)
{
    TCad_Cadastro::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // Set again on each post, so an edited party saved through this class also ends up marked as a
    // company.
    d->FieldByName(S("CHK_EMPRESA"))->SetAsString(S("S"));
    TField *lContribuinte = d->FieldByName(S("CONTRIBUINTE_ICMS"));
    ExigirCampo(!lContribuinte->IsNull(), lContribuinte, QStringLiteral("Informe o campo Contribuinte ICMS!"));
    // The product group check below applies only to companies with STATUS 1.
    if (d->FieldByName(S("STATUS"))->AsInteger() != 1)
        return;
    for (TCad_CadastroFiscal *f : ComponentsOf<TCad_CadastroFiscal>()) {
        if (!f->DtSet()->Active() || f->DtSet()->IsEmpty())
            break;
        TField *lGrupo = f->Campo(S("FK_PRODUTO_FISCAL_GRUPO"));
        // A fiscal row without a group has nothing to check.
        if (lGrupo->IsNull())
            continue;
        const Variant lStatus = DefTabela().DataBase->GetLookup(Variant(lGrupo->AsInteger()), S("ID"),
                                                                S("PRODUTO_FISCAL_GRUPO"), S("STATUS"));
        // Here 1 means inactive, unlike the company's own STATUS above. A group that is not found
        // gives a null or empty status and passes.
        ExigirCampo(!(!lStatus.IsNull() && !lStatus.IsEmpty() && lStatus.AsInteger() == 1), lGrupo,
                    QStringLiteral("Não é possível vincular um Produto Fiscal inativo!"));
    }
}

qint32 TCad_Empresa::GetEmpresaCodigo()
{
    // One read of the low keys instead of a look-up per number; the answer is the same.
    TAbsTransactionReadOnly lTrans(DefTabela().DataBase, QStringLiteral("Empresa"));
    lTrans.StartTransaction();
    // One flag for each number, with index 0 unused, so an ID from the query is its own index.
    QList<bool> lTomado(101, false);
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(S("select ID from CADASTRO where ID between 1 and 100"));
        q.Open();
        for (; !q.Eof(); q.Next())
            lTomado[q.Field(0).AsInteger()] = true;
        q.Close();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    lTrans.Commit();
    // With IDs 1, 2 and 4 taken, the answer is 3.
    for (int i = 1; i <= 100; ++i)
        if (!lTomado.at(i))
            return i;
    return 101;
}

QString TCad_Empresa::GetJsonAtual()
{
    // Reads through the save's own transaction, so rows already sent but not committed are
    // included.
    return Snapshot(Transaction(), Campo(S("ID"))->AsInteger(), false);
}

QString TCad_Empresa::GetJsonAnterior()
{
    // Read committed in a transaction of its own: it cannot see the save in progress.
    TAbsTransactionReadOnly lTrans(DefTabela().DataBase, QStringLiteral("EmpresaAnterior"));
    return Snapshot(&lTrans, Campo(S("ID"))->AsInteger(), true);
}

void TCad_Empresa::GravarLogPonto()
{
    if (!DtSet()->Active() || DtSet()->IsEmpty())
        return;
    const qint32 lID = Campo(S("ID"))->AsInteger();
    // The clock test comes before the snapshots, so companies that do not use it are spared both
    // sets of queries.
    if (lID <= 0 || !TOtr_LogPonto::UsaPontoUltimos6Meses(Transaction()))
        return;
    const QString lAnterior = GetJsonAnterior();
    // For a company's first save the earlier text is empty and so differs from the current one: a
    // row is logged with an empty old value, which InserirLog marks with REGISTRO 0. A save that
    // changes nothing in the snapshot logs nothing.
    if (TPZ_Criptografia::CriptografarMD5(lAnterior) != TPZ_Criptografia::CriptografarMD5(GetJsonAtual()))
        TOtr_LogPonto::InserirLog(Transaction(), lID, RpCadLogTp_Empresa, lAnterior);
}
