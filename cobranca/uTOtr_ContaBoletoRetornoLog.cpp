/*
 * Records the bank's answers to boletos twice over: as rows of a database log and as lines of two
 * in-memory lists a screen can bind to. The caller fills the public input fields and then calls
 * one of the execute methods. The file path checks the inputs, looks for the same answer in the
 * log, translates the codes through the bank's tables and writes inside one transaction. The
 * web-service path and the system-error path touch just the lists and the counters. Counters,
 * error text and lists add up over the life of the object, while the inputs belong to a single
 * answer.
 */
#include "cobranca/uTOtr_ContaBoletoRetornoLog.h"

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSrc.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "uT_TipoComumException.h"

// Both lists get their structure here, so lines can be added as soon as the object exists. The
// data sources are declared after the data sets in the class and are therefore destroyed before
// them.
TOtr_ContaBoletoRetornoLog::TOtr_ContaBoletoRetornoLog(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDtSet(std::make_unique<TDtSetTemp>()), FDtSetItem(std::make_unique<TDtSetTemp>()),
      FDtSrc(std::make_unique<TAbsDtSrc>()), FDtSrcItem(std::make_unique<TAbsDtSrc>())
{
    FDtSet->FieldDefs().Add(S("SUCESSO_ERRO"), ftInteger);
    FDtSet->FieldDefs().Add(S("COD_PARCELA"), ftInteger);
    FDtSet->FieldDefs().Add(S("COD_RETORNO"), ftInteger);
    FDtSet->FieldDefs().Add(S("DOCUMENTO"), ftString, 30);
    FDtSet->FieldDefs().Add(S("DESCRICAO_RETORNO"), ftString, 200);
    FDtSet->CreateDataSet();
    // The key puts the status first, so lines group as 0 for accepted, 1 for refused and 2 for a
    // system error, and by instalment within each group.
    FDtSet->IndexAdd(S("IDX_RESULTADO"), S("SUCESSO_ERRO;COD_PARCELA"));
    // The column keeps the number, which the index needs, and turns it into words just for
    // display. A null shows as blank text.
    FDtSet->FieldByName(S("SUCESSO_ERRO"))->OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : CNABDescricaoSucessoErro(Sender->AsInteger());
    };
    FDtSetItem->FieldDefs().Add(S("COD_PARCELA"), ftInteger);
    FDtSetItem->FieldDefs().Add(S("COD_OCORRENCIA"), ftInteger);
    FDtSetItem->FieldDefs().Add(S("DESCRICAO_OCORRENCIA"), ftString, 200);
    FDtSetItem->CreateDataSet();
    FDtSrc->SetDataSet(FDtSet.get());
    FDtSrcItem->SetDataSet(FDtSetItem.get());
}

// Defined here and not in the header, because the header knows TDtSetTemp and TAbsDtSrc by forward
// declaration and unique_ptr needs the complete types to delete them.
TOtr_ContaBoletoRetornoLog::~TOtr_ContaBoletoRetornoLog() = default;

// Resets the inputs alone. Counters, error text, lists and the last answer type stay, since they
// describe the whole run.
void TOtr_ContaBoletoRetornoLog::Limpar()
{
    Banco = 0;
    ParcelaID = 0;
    LoteID = 0;
    RetornoNro = 0;
    ArquivoNro = 0;
    DataOcorrencia = QDate();
    Documento.clear();
    Ocorrencia.clear();
}

// Texts are cut to the sizes the fields were defined with, 30 and 200 characters. pSucessoErro is
// 0, 1 or 2, as the status groups of the index.
void TOtr_ContaBoletoRetornoLog::LinhaResultado(int pSucessoErro, qint32 pParcela, qint32 pRetorno,
                                                const QString &pDocumento, const QString &pDescricao)
{
    FDtSet->Append();
    FDtSet->FieldByName(S("SUCESSO_ERRO"))->SetAsInteger(pSucessoErro);
    FDtSet->FieldByName(S("COD_PARCELA"))->SetAsInteger(pParcela);
    FDtSet->FieldByName(S("COD_RETORNO"))->SetAsInteger(pRetorno);
    FDtSet->FieldByName(S("DOCUMENTO"))->SetAsString(pDocumento.left(30));
    FDtSet->FieldByName(S("DESCRICAO_RETORNO"))->SetAsString(pDescricao.left(200));
    FDtSet->Post();
}

// An empty code or a null description leaves its field null, which is how the web-service path
// adds a line without an occurrence. The description test is isNull and not isEmpty, so an empty
// but non-null text is still written.
void TOtr_ContaBoletoRetornoLog::LinhaOcorrencia(qint32 pParcela, const Variant &pOcorrencia, const QString &pDescricao)
{
    FDtSetItem->Append();
    FDtSetItem->FieldByName(S("COD_PARCELA"))->SetAsInteger(pParcela);
    if (!pOcorrencia.IsEmpty())
        FDtSetItem->FieldByName(S("COD_OCORRENCIA"))->SetAsVariant(pOcorrencia);
    if (!pDescricao.isNull())
        FDtSetItem->FieldByName(S("DESCRICAO_OCORRENCIA"))->SetAsString(pDescricao.left(200));
    FDtSetItem->Post();
}

// Writes one log row from the arguments and the current inputs, so it has to run before Limpar. It
// neither starts nor commits a transaction: ExecuteTitulo owns that.
void TOtr_ContaBoletoRetornoLog::Inserir(qint32 pBanco, qint32 pOcorrencia, const QString &pDescricaoOcorrencia,
                                         const TCNABFunctionRecord &pRetorno)
{
    TAbsQuery q(Transaction());
    q.SQL().SetText(S("insert into CONTA_PARCELA_CNAB_LOG (ID, FK_CONTA_PARCELA, FK_CNAB_LOTE, RETORNO_CODIGO, "
                      "OCORRENCIA_CODIGO, OCORRENCIA_DATA, NRO_ARQUIVO, RETORNO_DESCRICAO, OCORRENCIA_DESCRICAO, "
                      "RETORNO_TIPO) values (:ID, :FK_CONTA_PARCELA, :FK_CNAB_LOTE, :RETORNO_CODIGO, "
                      ":OCORRENCIA_CODIGO, :OCORRENCIA_DATA, :NRO_ARQUIVO, :RETORNO_DESCRICAO, "
                      ":OCORRENCIA_DESCRICAO, :RETORNO_TIPO)"));
    Q_UNUSED(pBanco);
    q.ParamByName(S("ID")).SetAsInteger(
        Transaction()->AbsDataBase()->GetAutoIncrement(S("GEN_CONTA_PARCELA_CNAB_LOG"), Transaction()));
    q.ParamByName(S("FK_CONTA_PARCELA")).SetAsInteger(ParcelaID);
    q.ParamByName(S("FK_CNAB_LOTE")).SetAsInteger(LoteID);
    q.ParamByName(S("RETORNO_CODIGO")).SetAsInteger(RetornoNro);
    q.ParamByName(S("OCORRENCIA_CODIGO")).SetAsInteger(pOcorrencia);
    // A missing date is stored as null, in the same form the duplicate check in ExecuteTitulo
    // compares with.
    if (DataOcorrencia.isValid())
        q.ParamByName(S("OCORRENCIA_DATA")).SetAsDateTime(DateOf(QDateTimeToDateTime(DataOcorrencia.startOfDay())));
    else
        q.ParamByName(S("OCORRENCIA_DATA")).Clear();
    q.ParamByName(S("NRO_ARQUIVO")).SetAsInteger(ArquivoNro);
    q.ParamByName(S("RETORNO_DESCRICAO")).SetAsString(pRetorno.Descricao.left(200));
    q.ParamByName(S("OCORRENCIA_DESCRICAO")).SetAsString(pDescricaoOcorrencia.left(200));
    q.ParamByName(S("RETORNO_TIPO")).SetAsInteger(int(pRetorno.Tipo));
    q.ExecSQL();
}

void TOtr_ContaBoletoRetornoLog::ExecuteTitulo()
{
    // Reset first, so that a rejected input or an answer already logged does not leave the type of
    // the previous answer behind.
    FAlteracaoTipo = 255;
    // The destructor clears the inputs on every way out, exceptions and the early return included,
    // so values of one instalment cannot leak into the next. The caller must set them again before
    // each call.
    struct TLimpar {
        TOtr_ContaBoletoRetornoLog *L;
        ~TLimpar() { L->Limpar(); }
    } lLimpar{this};
    // The three checks come before StartTransaction, so raising here leaves no transaction open.
    if (ParcelaID == 0)
        throw TExceptionErroInterno(S("É necessário informar o ID da parcela!"));
    if (Banco == 0)
        throw TExceptionErroInterno(S("É necessário informar o banco!"));
    if (LoteID == 0)
        throw TExceptionErroInterno(S("É necessário informar o lote!"));
    Transaction()->StartTransaction();
    try {
        // Codes 33 and 8 are looked up under 353, so the three share one set of answer tables.
        const qint32 lBanco = Banco == 33 || Banco == 8 ? 353 : Banco;
        TAbsQuery d(Transaction());
        // An answer counts as known by instalment, date and return code; its occurrences play no
        // part. "is not distinct from" treats two nulls as equal, so an answer without a date is
        // recognised too, where "=" would miss it.
        d.SQL().SetText(S("select count(*) from CONTA_PARCELA_CNAB_LOG where FK_CONTA_PARCELA = :P and "
                          "OCORRENCIA_DATA is not distinct from :D and RETORNO_CODIGO = :R"));
        d.ParamByName(S("P")).SetAsInteger(ParcelaID);
        if (DataOcorrencia.isValid())
            d.ParamByName(S("D")).SetAsDateTime(DateOf(QDateTimeToDateTime(DataOcorrencia.startOfDay())));
        else
            d.ParamByName(S("D")).Clear();
        d.ParamByName(S("R")).SetAsInteger(RetornoNro);
        d.Open();
        const bool lJaLogado = d.Field(0).AsInteger() > 0;
        d.Close();
        if (lJaLogado) {
            // Nothing was written, but the transaction still has to be closed. Counters and lists
            // are left alone for a repeated answer.
            Transaction()->Commit();
            return;
        }
        // Every insert of this answer, its occurrences included, commits or rolls back together.
        Transaction()->AbsDataBase()->ExecuteSQL(
            Transaction(), S("update CONTA_PARCELA set CNAB_ULTIMO_RETORNO = ? where ID = ?"),
            {Variant(RetornoNro), Variant(ParcelaID)});
        const TCNABFunctionRecord lRetorno = TCNABRetornoFunctions::GetValueRetorno(lBanco, RetornoNro);
        // Refusal is judged from the description text, so rewording an entry of the answer table
        // can move it between the error and success counts.
        const bool lRecusa = TCNABRetornoFunctions::RetornoComErro(lRetorno.Descricao);
        if (lRecusa) {
            ++FErros;
            const QChar r(13);
            FErrosTexto += QString(r) + r + QString(34, QLatin1Char('-')) + r + S("Cod. Parcela:") +
                           QString::number(ParcelaID) + r + S("Documento:") + Documento + r + S("Cod. Retorno:") +
                           QString::number(RetornoNro) + r + S("Descrição:") + lRetorno.Descricao;
        } else {
            ++FSucesso;
        }
        FAlteracaoTipo = int(lRetorno.Tipo);
        LinhaResultado(lRecusa ? 1 : 0, ParcelaID, RetornoNro, Documento, lRetorno.Descricao);

        const QString lOcorrencias = Ocorrencia.trimmed();
        // Reads the codes in pairs and ignores an odd last character. For bank 1, "0300A1" gives
        // 3, then a skipped "00", then 101; for another bank the "A1" is passed over.
        for (int i = 0; i + 1 < lOcorrencias.size(); i += 2) {
            const QString lPar = lOcorrencias.mid(i, 2);
            int lCodigo = -1;
            if (lBanco == 1 && lPar.size() == 2 && lPar[0] == QLatin1Char('A') && lPar[1] >= QLatin1Char('1') &&
                lPar[1] <= QLatin1Char('9'))
                lCodigo = 100 + lPar[1].digitValue();
            else if (lPar == QLatin1String("00"))
                continue;
            else {
                // The digit tests are needed besides toInt, which would also accept a signed pair
                // such as "+5".
                bool ok = false;
                lCodigo = lPar.toInt(&ok);
                if (!ok || !lPar[0].isDigit() || !lPar[1].isDigit())
                    continue;  // not a number: passed over, as the banks' stray pairs are
            }
            const TCNABFunctionRecord lOcorrencia =
                TCNABRetornoFunctions::GetValueOcorrencia(lBanco, lCodigo, RetornoNro);
            Inserir(lBanco, lCodigo, lOcorrencia.Descricao, lRetorno);
            LinhaOcorrencia(ParcelaID, Variant(lCodigo), lOcorrencia.Descricao);
        }
        // Stays true for an empty text as well as for "0000". Such an answer gets one row with
        // code 0, because the duplicate check counts log rows and would not recognise the answer
        // next time without one.
        bool lSoZeros = true;
        for (const QChar c : lOcorrencias)
            if (c != QLatin1Char('0'))
                lSoZeros = false;
        if (lSoZeros) {
            Inserir(lBanco, 0, QString(), lRetorno);
            LinhaOcorrencia(ParcelaID, Variant(0), S("Sem ocorrências"));
        }
        Transaction()->Commit();
    } catch (const TExceptionValidacao &) {
        // A validation error keeps its type, while other exceptions are turned into one that
        // carries the same message, so the caller has a single type to handle.
        Transaction()->Rollback();
        throw;
    } catch (const Exception &e) {
        Transaction()->Rollback();
        throw TExceptionValidacao(e.Message());
    }
}

// Looks the code up as text in the web-service table, with Banco as it stands and no mapping to
// 353. The inputs are not cleared here, and AlteracaoTipo keeps its value.
void TOtr_ContaBoletoRetornoLog::ExecuteTituloWs()
{
    ++FSucesso;
    const TCNABFunctionRecord r = TCnabRetornoFunctionsWs::GetValueRetorno(Banco, QString::number(RetornoNro));
    LinhaResultado(0, ParcelaID, RetornoNro, Documento, r.Descricao);
    LinhaOcorrencia(ParcelaID, Variant(), QString());
}

// Adds a line with status 2 and zero for instalment and return code, for a failure tied to a
// document at most. The error counter rises, but FErrosTexto is not extended.
void TOtr_ContaBoletoRetornoLog::InsertErroSistema(const QString &pDocumento, const QString &pErro)
{
    LinhaResultado(2, 0, 0, pDocumento, pErro);
    ++FErros;
}
