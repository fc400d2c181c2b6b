#include <QJsonObject>
#include <QRegularExpression>
#include <memory>

#include "DateUtils.h"
#include "StrUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDataSet.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

const QChar kCR = QLatin1Char('\r');

// The caller's transaction (only nested) or a new read-write one of the thread's connection.
template <typename F>
auto NaTransacao(TAbsTransaction *pTrans, F &&pTrabalho) -> decltype(pTrabalho(pTrans))
{
    std::unique_ptr<TAbsTransaction> lPropria;
    TAbsTransaction *lTrans = pTrans;
    if (!lTrans) {
        lPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD());
        lTrans = lPropria.get();
    }
    lTrans->StartTransaction();
    try {
        auto lResultado = pTrabalho(lTrans);
        lTrans->Commit();
        return lResultado;
    } catch (...) {
        try {
            lTrans->Rollback();
        } catch (...) {
            // The statement's error is the one the caller needs.
        }
        throw;
    }
}

// Values for the :parameters of a condition, in text order.
void Vincular(TAbsStatement &pQuery, const std::vector<Variant> &pValores)
{
    if (pValores.empty())
        return;
    pQuery.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    if (pQuery.ParamCount() != int(pValores.size()))
        throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\r"
                                                   "%1 parâmetros no SQL e %2 valores informados")
                                        .arg(pQuery.ParamCount())
                                        .arg(pValores.size()));
    for (int i = 0; i < int(pValores.size()); ++i)
        pQuery.Params(i).SetValue(pValores[size_t(i)]);
}

// "NOME", "NOME DESC, ID": what an order clause written by code looks like.
QString OrdemSQL(const QString &pOrdem)
{
    static const QRegularExpression kOrdem(QStringLiteral(
        "^\\s*[A-Za-z][A-Za-z0-9_$.]*(\\s+(?:ASC|DESC))?(\\s*,\\s*[A-Za-z][A-Za-z0-9_$.]*(\\s+(?:ASC|DESC))?)*\\s*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!kOrdem.match(pOrdem).hasMatch())
        throw TExceptionErroInterno(
            QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rOrdenação inválida: \"%1\"").arg(pOrdem));
    return pOrdem;
}

// Every value of the first column of "Select pCampo From pTabela [Where pWhere]".
QStringList LerColuna(const QString &pTabela, const QString &pCampo, const QString &pWhere, TAbsTransaction *pTrans,
                      const std::vector<Variant> &pValores)
{
    QString lSQL = QStringLiteral("Select ") + TPZ_DataBase::IdentificadorSQL(pCampo) + kCR + QStringLiteral("From   ")
                   + TPZ_DataBase::IdentificadorSQL(pTabela, true);
    if (!pWhere.trimmed().isEmpty())
        lSQL += kCR + QStringLiteral("Where ") + pWhere;
    return NaTransacao(pTrans, [&](TAbsTransaction *lTrans) {
        TAbsQuery lQuery(lTrans);
        lQuery.SQL().SetText(lSQL);
        Vincular(lQuery, pValores);
        lQuery.Open();
        QStringList lValores;
        while (!lQuery.Eof()) {
            lValores.append(lQuery.Field(0).AsString());
            lQuery.Next();
        }
        lQuery.Close();
        return lValores;
    });
}

bool CampoTexto(TFieldType pTipo)
{
    return pTipo == ftString || pTipo == ftFixedChar || pTipo == ftWideString || pTipo == ftFixedWideChar;
}

// A NULL stays NULL: Delphi's AsLargeInt would turn it into 0, a key that does not exist.
void CopiarCampo(TField *pOrigem, TField *pDestino)
{
    if (pDestino->DataType() == ftLargeint) {
        if (pOrigem->IsNull())
            pDestino->Clear();
        else
            pDestino->SetAsLargeInt(pOrigem->AsLargeInt());
    } else {
        pDestino->SetAsVariant(pOrigem->AsVariant());
    }
}

// Boolean destinations take the texts TRUE and FALSE, blanks and case aside.
bool CopiarLogico(TField *pOrigem, TField *pDestino)
{
    if (pDestino->DataType() != ftBoolean)
        return false;
    const QString lTexto = pOrigem->AsString().trimmed().toUpper();
    if (lTexto != QLatin1String("TRUE") && lTexto != QLatin1String("FALSE"))
        return false;
    pDestino->SetAsBoolean(lTexto == QLatin1String("TRUE"));
    return true;
}

QString DoisDigitos(int pValor, int pDigitos = 2)
{
    return QString::number(pValor).rightJustified(pDigitos, QLatin1Char('0'));
}

QString DataJson(TDateTime pValor)
{
    int lAno, lMes, lDia;
    DecodeDate(pValor, lAno, lMes, lDia);
    return DoisDigitos(lAno, 4) + QLatin1Char('\\') + DoisDigitos(lMes) + QLatin1Char('\\') + DoisDigitos(lDia);
}

QString HoraJson(TDateTime pValor)
{
    int lHora, lMinuto, lSegundo, lMs;
    DecodeTime(pValor, lHora, lMinuto, lSegundo, lMs);
    return DoisDigitos(lHora) + QLatin1Char(':') + DoisDigitos(lMinuto) + QLatin1Char(':') + DoisDigitos(lSegundo)
           + QLatin1Char('.') + DoisDigitos(lMs, 3);
}

QJsonValue ValorJson(const TAbsField &pCampo)
{
    if (pCampo.IsNull())
        return QJsonValue::Null;
    switch (pCampo.DataType()) {
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
        return pCampo.AsInteger();
    case TAbsFieldType::ftBoolean:
        return pCampo.AsBoolean();
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftBCD:
        return pCampo.AsFloat();
    case TAbsFieldType::ftDate:
        return DataJson(pCampo.AsDateTime());
    case TAbsFieldType::ftTime:
        return HoraJson(pCampo.AsDateTime());
    case TAbsFieldType::ftDateTime:
        return DataJson(pCampo.AsDateTime()) + QLatin1Char(' ') + HoraJson(pCampo.AsDateTime());
    default:
        // 64-bit integers included: JSON numbers would lose their last digits.
        return pCampo.AsString();
    }
}

}  // namespace

void TPZ_DataBase::SendDtSetToDtSet(TDataSet *pOrigem, TDataSet *pDestino)
{
    for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
        TField *lOrigem = pOrigem->Fields()[i];
        TField *lDestino = pDestino->FindField(lOrigem->FieldName());
        if (!lDestino || CopiarLogico(lOrigem, lDestino))
            continue;
        CopiarCampo(lOrigem, lDestino);
    }
}

void TPZ_DataBase::SendDtSetToDtSet(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &NaoCopiar,
                                    bool HabilitaOnChange)
{
    for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
        TField *lOrigem = pOrigem->Fields()[i];
        if (NaoCopiar.contains(lOrigem->FieldName().toUpper(), Qt::CaseSensitive))
            continue;
        TField *lDestino = pDestino->FindField(lOrigem->FieldName());
        if (!lDestino || CopiarLogico(lOrigem, lDestino))
            continue;
        if (HabilitaOnChange) {
            // The copied value must not run the destination's change handler.
            TFieldNotifyEvent lOnChange = std::move(lDestino->OnChange);
            lDestino->OnChange = nullptr;
            try {
                lDestino->SetAsVariant(lOrigem->AsVariant());
            } catch (...) {
                lDestino->OnChange = std::move(lOnChange);
                throw;
            }
            lDestino->OnChange = std::move(lOnChange);
        } else {
            CopiarCampo(lOrigem, lDestino);
        }
    }
}

bool TPZ_DataBase::FieldValid(TField *Sender, bool pFocusControl)
{
    if (Sender->IsNull())
        return false;
    bool lValido = true;
    const TFieldType lTipo = Sender->DataType();
    if (Sender->IsNumeric())
        lValido = Sender->AsFloat() > 0;
    else if (CampoTexto(lTipo))
        lValido = !Sender->AsString().trimmed().isEmpty();
    else if (lTipo == ftDate || lTipo == ftDateTime || lTipo == ftTimeStamp) {
        const int lAno = YearOf(Sender->AsDateTime());
        lValido = lAno >= 1900 && lAno <= 2100;
    }
    if (!lValido && pFocusControl)
        Sender->FocusControl();
    return lValido;
}

bool TPZ_DataBase::FieldValid(TField *Sender, const QString &pMensagem, bool pFocusControl)
{
    const bool lValido = FieldValid(Sender, pFocusControl);
    if (!lValido && !pMensagem.isEmpty())
        throw TExceptionValidacao(pMensagem);
    return lValido;
}

QString TPZ_DataBase::RetornaSeqNumero(TDataSet *pDtSet, const QString &pFieldPK)
{
    TField *lCampo = pDtSet->FieldByName(pFieldPK);
    const bool lTexto = CampoTexto(lCampo->DataType());
    QString lResultado;
    pDtSet->First();
    while (!pDtSet->Eof()) {
        const QString lValor = lTexto ? QuotedStr(lCampo->AsString()) : lCampo->AsString();
        lResultado += lResultado.isEmpty() ? lValor : QStringLiteral(", ") + lValor;
        pDtSet->Next();
    }
    return lResultado.isEmpty() ? lResultado : QLatin1Char('(') + lResultado + QLatin1Char(')');
}

QString TPZ_DataBase::RetornaSeqNumero(TAbsSQL *pDtSet, const QString &pField)
{
    QString lResultado;
    while (!pDtSet->Eof()) {
        const TAbsField &lCampo = pDtSet->FieldByName(pField);
        const bool lTexto =
            lCampo.DataType() == TAbsFieldType::ftString || lCampo.DataType() == TAbsFieldType::ftFixedChar;
        const QString lValor = lTexto ? QuotedStr(lCampo.AsString()) : lCampo.AsString();
        lResultado += lResultado.isEmpty() ? lValor : QStringLiteral(", ") + lValor;
        pDtSet->Next();
    }
    return lResultado.isEmpty() ? lResultado : QLatin1Char('(') + lResultado + QLatin1Char(')');
}

QString TPZ_DataBase::RetornaSeqNumero(const QString &pSQL, const QString &pField)
{
    return NaTransacao(nullptr, [&](TAbsTransaction *lTrans) {
        TAbsSQL lSQL(lTrans);
        lSQL.SQL().SetText(pSQL);
        lSQL.ExecQuery();
        const QString lResultado = RetornaSeqNumero(&lSQL, pField);
        lSQL.Close();
        return lResultado;
    });
}

QString TPZ_DataBase::GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                   TAbsTransaction *pTrans, bool pEnter, const std::vector<Variant> &pValores)
{
    QString lResultado;
    const QString lSeparador = pEnter ? QString(kCR) : QStringLiteral("|");
    for (const QString &lValor : LerColuna(pTabela, pCampo, pWhere, pTrans, pValores)) {
        if (lValor.trimmed().isEmpty())
            continue;
        lResultado += lResultado.isEmpty() ? lValor : lSeparador + lValor;
    }
    return lResultado;
}

TDynamicStringArray TPZ_DataBase::GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                    const QString &pWhere, TAbsTransaction *pTrans,
                                                    const std::vector<Variant> &pValores)
{
    return LerColuna(pTabela, pCampo, pWhere, pTrans, pValores);
}

std::unique_ptr<TStringList> TPZ_DataBase::GetListRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                            const QString &pWhere, TAbsTransaction *pTrans,
                                                            const std::vector<Variant> &pValores)
{
    return std::make_unique<TStringList>(LerColuna(pTabela, pCampo, pWhere, pTrans, pValores));
}

QStringList TPZ_DataBase::GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                            TAbsTransaction *pTrans, const std::vector<Variant> &pValores)
{
    return LerColuna(pTabela, pCampo, pWhere, pTrans, pValores);
}

QJsonArray TPZ_DataBase::getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip,
                                               TAbsTransaction *pTrans, const std::vector<Variant> &pValores)
{
    QString lPaginacao;
    if (pFirst > 0)
        lPaginacao = QStringLiteral("first ") + QString::number(pFirst);
    if (pSkip > 0)
        lPaginacao += QStringLiteral(" skip ") + QString::number(pSkip);
    QString lSQL = QStringLiteral("select ") + lPaginacao + QStringLiteral(" * from ") + IdentificadorSQL(pTabela, true)
                   + kCR;
    if (!pWhere.isEmpty())
        lSQL += QStringLiteral("where ") + pWhere;
    return NaTransacao(pTrans, [&](TAbsTransaction *lTrans) {
        TAbsQuery lQuery(lTrans);
        lQuery.SetUniDirectional(true);
        lQuery.SQL().SetText(lSQL);
        Vincular(lQuery, pValores);
        lQuery.Open();
        QJsonArray lLinhas;
        while (!lQuery.Eof()) {
            QJsonObject lLinha;
            for (int i = 0; i < lQuery.FieldCount(); ++i)
                lLinha.insert(lQuery.Field(i).FieldName(), ValorJson(lQuery.Field(i)));
            lLinhas.append(lLinha);
            lQuery.Next();
        }
        lQuery.Close();
        return lLinhas;
    });
}

void TPZ_DataBase::PopulaComboBox(IPZ_ComboBoxDados &pComboBox, const QString &pTableName, const QString &pField,
                                  const QString &pWhere, const QString &pOrder, const std::vector<Variant> &pValores)
{
    try {
        NaTransacao(nullptr, [&](TAbsTransaction *lTrans) {
            QString lSQL = QStringLiteral("Select * FROM ") + IdentificadorSQL(pTableName, true);
            if (!pWhere.isEmpty())
                lSQL += kCR + QStringLiteral("Where ") + pWhere;
            if (!pOrder.isEmpty())
                lSQL += kCR + QStringLiteral(" Order by ") + OrdemSQL(pOrder);
            TAbsQuery lQuery(lTrans);
            lQuery.SQL().SetText(lSQL);
            Vincular(lQuery, pValores);
            lQuery.Prepare();
            lQuery.Open();
            pComboBox.Items().Clear();
            pComboBox.Values().Clear();
            TAbsField &lTexto = lQuery.FieldByName(pField);
            TAbsField &lId = lQuery.FieldByName(QStringLiteral("ID"));
            while (!lQuery.Eof()) {
                pComboBox.Items().Add(lTexto.AsString());
                pComboBox.Values().Add(lId.AsString());
                lQuery.Next();
            }
            lQuery.Close();
            return true;
        });
    } catch (const Exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ") + pComboBox.Name()
                                    + QStringLiteral("\r\n") + e.Message());
    } catch (const std::exception &e) {
        throw TExceptionErroInterno(QStringLiteral("Não foi possivel carregar o Combobox: ") + pComboBox.Name()
                                    + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
}
