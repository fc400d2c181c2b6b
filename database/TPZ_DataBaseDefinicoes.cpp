#include "TPZ_DataBaseDefinicoes.h"

#include "TPZ_Geral.h"

#include <firebird/Interface.h>
#include <memory>
#include "FbApi.h"
#include "TAbsDataBase.h"
#include "TAbsDefTabela.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TCacheTBase.h"
#include "TDadosGerais.h"
#include "TDataSet.h"
#include "uT_TipoComumException.h"

using namespace Firebird;

namespace {

int CasasSistema()
{
    return DadosGerais ? DadosGerais->CasasDecimaisControleInterno() : 0;
}

TAbsDataBase *BaseDe(TAbsTransaction *pTrans)
{
    if (pTrans && pTrans->AbsDataBase())
        return pTrans->AbsDataBase();
    return TBaseDadosPadrao::BD();
}

// The identifier as the catalogue stores an unquoted name.
QString IdentificadorTabela(const QString &pTabela)
{
    QString lNome = pTabela.trimmed().toUpper();
    lNome.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + lNome + QLatin1Char('"');
}

TFieldType TipoDaColuna(unsigned pTipo, int pSubTipo, int pEscala, unsigned pCharSet)
{
    switch (pTipo) {
    case SQL_TEXT:
    case SQL_VARYING:
        return pCharSet == 1 ? ftBytes : ftString;
    case SQL_SHORT: return pEscala < 0 ? ftBCD : ftSmallint;
    case SQL_LONG: return pEscala < 0 ? ftBCD : ftInteger;
    case SQL_INT64: return pEscala < 0 ? ftBCD : ftLargeint;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return ftFloat;
    case SQL_TYPE_DATE: return ftDate;
    case SQL_TYPE_TIME: return ftTime;
    case SQL_TIMESTAMP: return ftTimeStamp;
    case SQL_BOOLEAN: return ftBoolean;
    case SQL_BLOB: return pSubTipo == 1 ? ftMemo : ftBlob;
    default: return ftUnknown;
    }
}

int BytesPorCaractere(unsigned pCharSet)
{
    switch (pCharSet) {
    case 3: return 3;  // UNICODE_FSS
    case 4: return 4;  // UTF8
    default: return 1;
    }
}

void CopiarDefinicoes(TDataSet *pOrigem, TDataSet *pDestino, const QStringList *pNaoCopiar)
{
    if (!pOrigem || !pDestino)
        throw EArgumentException(pOrigem ? QStringLiteral("pDtSetDestino") : QStringLiteral("pDtSetOrigem"));
    const TFieldDefs &lOrigem = pOrigem->FieldDefs();
    for (int i = 0; i < lOrigem.Count(); ++i) {
        const TFieldDef &d = lOrigem.Items(i);
        TFieldType lTipo = d.DataType();
        if (pNaoCopiar) {
            if (pNaoCopiar->contains(d.Name().toUpper()))
                continue;
        } else if (lTipo == ftTimeStamp) {
            lTipo = ftDateTime;
        }
        TFieldDef &lNova = pDestino->FieldDefs().Add(d.Name(), lTipo, d.Size(), false);
        lNova.SetPrecision(d.Precision());
    }
}

}  // namespace

std::vector<TFieldDef> TPZ_DataBaseDefinicoes::DefinicoesDoSQL(TAbsTransaction *pTrans, const QString &pSQL)
{
    TAbsDataBase *lBase = pTrans ? pTrans->AbsDataBase() : nullptr;
    if (!lBase || !lBase->FbAttachment() || !pTrans->FbTransaction())
        throw TExceptionErroInterno(QStringLiteral("Não foi iniciado a transação!"));
    FbApi::TStatus lStatus;
    const QByteArray lTexto = FbApi::Codificar(pSQL, lBase->Utf8());
    IStatement *lStmt = lBase->FbAttachment()->prepare(&lStatus, pTrans->FbTransaction(), 0, lTexto.constData(), 3,
                                                       IStatement::PREPARE_PREFETCH_METADATA);
    if (lStatus.Falhou())
        throw lStatus.Erro();
    std::vector<TFieldDef> lDefs;
    IMessageMetadata *lMeta = lStmt->getOutputMetadata(&lStatus);
    if (lStatus.Falhou()) {
        lStmt->free(&lStatus);
        throw lStatus.Erro();
    }
    const unsigned lQtde = lMeta->getCount(&lStatus);
    for (unsigned i = 0; i < lQtde; ++i) {
        const unsigned lTipo = lMeta->getType(&lStatus, i) & ~1u;
        const int lSubTipo = lMeta->getSubType(&lStatus, i);
        const int lEscala = lMeta->getScale(&lStatus, i);
        const unsigned lCharSet = lMeta->getCharSet(&lStatus, i);
        const unsigned lTamanho = lMeta->getLength(&lStatus, i);
        QString lNome = QString::fromUtf8(lMeta->getAlias(&lStatus, i)).trimmed();
        if (lNome.isEmpty())
            lNome = QString::fromUtf8(lMeta->getField(&lStatus, i)).trimmed();
        const QString lRelacao = QString::fromUtf8(lMeta->getRelation(&lStatus, i)).trimmed();
        const QString lOrigem = QString::fromUtf8(lMeta->getField(&lStatus, i)).trimmed();
        TFieldDef d(lNome, TipoDaColuna(lTipo, lSubTipo, lEscala, lCharSet));
        if (d.DataType() == ftString || d.DataType() == ftBytes)
            d.SetSize(int(lTamanho) / (d.DataType() == ftString ? BytesPorCaractere(lCharSet) : 1));
        else if (d.DataType() == ftBCD) {
            d.SetSize(-lEscala);
            d.SetPrecision(lTipo == SQL_SHORT ? 4 : lTipo == SQL_LONG ? 9 : 18);
        }
        d.SetRequired(!lMeta->isNullable(&lStatus, i));
        // A column with no table origin is an expression: the server cannot write it.
        if (lRelacao.isEmpty() || lOrigem.isEmpty())
            d.SetAttributes(faReadonly);
        if (d.Required())
            d.SetAttributes(d.Attributes() | faRequired);
        lDefs.push_back(d);
    }
    const bool lFalhou = lStatus.Falhou();
    lMeta->release();
    FbApi::TStatus lStatusFree;
    lStmt->free(&lStatusFree);
    if (lFalhou)
        throw lStatus.Erro();
    return lDefs;
}

void TPZ_DataBaseDefinicoes::SetFieldInDtSet(const TAbsDefTabela &pDefTabela, TDataSet *pDtSet)
{
    if (!pDtSet)
        throw EArgumentException(QStringLiteral("pDtSet"));
    TAbsTransaction *lTrans = pDefTabela.Transaction;
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsDataBase *lBase = pDefTabela.DataBase ? pDefTabela.DataBase : TBaseDadosPadrao::BD();
    // On the main thread the columns are read on the attachment's read-only transaction
    // (unless the entity's own is running): an idle write transaction started only to
    // describe a table costs a commit, and a screen that makes a dozen entities at once
    // (TLeituraAgrupada) then starts one server transaction, not one each.
    if (TPZ_Geral::IsMainThread() && lBase && lBase->TransactionReadOnly()) {
        lTrans = lBase->TransacaoDeLeitura(lTrans);
    } else if (!lTrans) {
        lPropria.reset(lBase->GetNewAbsTransactionReadOnly());
        lTrans = lPropria.get();
    }
    lTrans->StartTransaction();
    try {
        const std::vector<TFieldDef> lDefs =
            DefinicoesDoSQL(lTrans, QStringLiteral("select * from ") + IdentificadorTabela(pDefTabela.TableName));
        for (const TFieldDef &d : lDefs) {
            TFieldDef &lNova = pDtSet->FieldDefs().Add(d.Name(), d.DataType() == ftTimeStamp ? ftDateTime : d.DataType(),
                                                       d.Size(), false);
            lNova.SetPrecision(d.Precision());
        }
        lTrans->Commit();
    } catch (...) {
        if (lTrans->InTransaction())
            lTrans->Rollback();
        throw;
    }
}

void TPZ_DataBaseDefinicoes::SetFieldInDtSet(TDataSet *pDtSetOrigem, TDataSet *pDtSetDestino)
{
    CopiarDefinicoes(pDtSetOrigem, pDtSetDestino, nullptr);
}

void TPZ_DataBaseDefinicoes::SetFieldInDtSet(TDataSet *pDtSetOrigem, TDataSet *pDtSetDestino,
                                             const QStringList &NaoCopiar)
{
    CopiarDefinicoes(pDtSetOrigem, pDtSetDestino, &NaoCopiar);
}

void TPZ_DataBaseDefinicoes::SetFieldInSQL(bool pClear, const QString &pSQL, TDataSet *pDtSet,
                                           bool pFieldReadOnlyActived, TAbsTransaction *FTrans)
{
    if (!pDtSet)
        throw EArgumentException(QStringLiteral("pDtSet"));
    TAbsTransaction lTrans(BaseDe(FTrans));
    lTrans.AddReadOnly();
    std::vector<TFieldDef> lDefs;
    lTrans.StartTransaction();
    try {
        lDefs = DefinicoesDoSQL(&lTrans, pSQL);
        if (pClear)
            pDtSet->FieldDefs().Clear();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    // Nothing was changed: the statement was only prepared.
    lTrans.Rollback();
    for (const TFieldDef &d : lDefs) {
        try {
            TFieldDef &lNova = pDtSet->FieldDefs().Add(d.Name().trimmed().toUpper(), d.DataType(), d.Size(),
                                                       d.Required());
            lNova.SetPrecision(d.Precision());
            lNova.SetAttributes(pFieldReadOnlyActived ? d.Attributes()
                                                      : TFieldAttributes(d.Attributes() & ~faReadonly));
        } catch (const Exception &) {
            // One column that cannot be added does not stop the others.
        }
    }
}

void TPZ_DataBaseDefinicoes::SetExtendedFieldMask(TField *pNumericField)
{
    if (!pNumericField)
        return;
    const int d = CasasSistema();
    const QString lMascara = QStringLiteral("0.") + QString(d > 0 ? d : 2, QLatin1Char('0'));
    pNumericField->SetEditFormat(lMascara);
    pNumericField->SetDisplayFormat(QLatin1Char(',') + lMascara);
}

int TPZ_DataBaseDefinicoes::GetCasaDecimais(const QString &pTableName, const QString &pFieldName,
                                            TAbsTransaction *pTrans)
{
    if (pTableName.trimmed().isEmpty() || pFieldName.trimmed().isEmpty())
        return CasasSistema();
    try {
        return TCacheTBase::DaBase(BaseDe(pTrans))->GetCasaDecimais(pTableName, pFieldName);
    } catch (...) {
        return CasasSistema();
    }
}

QString TPZ_DataBaseDefinicoes::GetCasaDecimaisMascara(const QString &pTableName, const QString &pFieldName,
                                                       TAbsTransaction *pTrans)
{
    const int lCasas = GetCasaDecimais(pTableName, pFieldName, pTrans);
    return QStringLiteral(",0.") + QString(qMax(lCasas, 0), QLatin1Char('0'));
}

TFieldType TPZ_DataBaseDefinicoes::FieldGetDataType(const TField *pField)
{
    if (!pField || pField->DataType() == ftUnknown)
        throw TExceptionErroInterno(QStringLiteral("Erro durante a definição do \"Data Type\"\r"
                                                   "\"Data Type\" Desconhecido\r") +
                                    QStringLiteral("TField\r"));
    return pField->DataType() == ftLargeint ? ftFloat : pField->DataType();
}
