#include <QRegularExpression>

#include "DateUtils.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

// Above this many values Firebird refuses an IN list.
constexpr int kMaxItensIn = 1500;

QString OperadorTexto(TNumericoFiltro pTipoFiltro)
{
    switch (pTipoFiltro) {
    case Maior:        return QStringLiteral(" > ");
    case MaiorOuIgual: return QStringLiteral(" >= ");
    case Igual:        return QStringLiteral(" = ");
    case MenorOuIgual: return QStringLiteral(" <= ");
    case Menor:        return QStringLiteral(" < ");
    case Diferente:    return QStringLiteral(" <> ");
    }
    throw TExceptionErroInterno(QStringLiteral("Tipo de filtro numérico inválido: %1").arg(int(pTipoFiltro)));
}

QString Padrao(TStringFiltro pTipoFiltro, const QString &pStr)
{
    switch (pTipoFiltro) {
    case Contem:     return QLatin1Char('%') + pStr + QLatin1Char('%');
    case IgualA:     return pStr;
    case IniciaCom:  return pStr + QLatin1Char('%');
    case TerminaCom: return QLatin1Char('%') + pStr;
    }
    throw TExceptionErroInterno(QStringLiteral("Tipo de filtro de texto inválido: %1").arg(int(pTipoFiltro)));
}

// The server reads literals the same on every workstation: month first, '/' and
// ':' whatever the machine's separators are.
const TFormatSettings &FormatoSQL()
{
    static const TFormatSettings lFormato = TFormatSettings::Invariant();
    return lFormato;
}

QString DataSQL(TDateTime pData)
{
    return QLatin1Char('\'') + FormatDateTime(QStringLiteral("mm/dd/yyyy"), pData, FormatoSQL()) +
           QLatin1Char('\'');
}

QString DataHoraSQL(TDateTime pData)
{
    return QLatin1Char('\'') + FormatDateTime(QStringLiteral("mm/dd/yyyy hh:mm:ss"), pData, FormatoSQL()) +
           QLatin1Char('\'');
}

void FiltraComparacao(QString &pFiltro, const QString &pField, const QString &pLiteral,
                      TNumericoFiltro pTipoFiltro)
{
    // A date "different from" was never a filter here: callers rely on it adding nothing.
    if (pTipoFiltro == Diferente)
        return;
    TPZ_DataBase::Filtro(pFiltro, pField + OperadorTexto(pTipoFiltro) + pLiteral, true);
}

bool EhLiteralNumerico(const QString &pTexto)
{
    static const QRegularExpression lNumero(
        QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return lNumero.match(pTexto.trimmed()).hasMatch();
}

}  // namespace

void TPZ_DataBase::Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd)
{
    if (pFiltro.size() + pCondicao.size() + 7 > kMaxTamanhoFiltro)
        throw TExceptionValidacao(
            QStringLiteral("O filtro da pesquisa passa do limite de %1 caracteres. Informe um texto menor.")
                .arg(kMaxTamanhoFiltro));
    if (pFiltro.isEmpty())
        pFiltro = QLatin1Char('(') + pCondicao + QLatin1Char(')');
    else if (pAnd)
        pFiltro += QStringLiteral(" and (") + pCondicao + QLatin1Char(')');
    else
        pFiltro += QStringLiteral(" or  (") + pCondicao + QLatin1Char(')');
}

void TPZ_DataBase::FiltraData(QString &pFiltro, const QString &pFieldDate, TDateTime pData,
                              TNumericoFiltro pTipoFiltro)
{
    FiltraComparacao(pFiltro, pFieldDate, DataSQL(pData), pTipoFiltro);
}

void TPZ_DataBase::FiltraData(QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial,
                              TDateTime pDtFinal)
{
    Filtro(pFiltro, pFieldDate + QStringLiteral(" between ") + DataSQL(pDtInicial) + QStringLiteral(" and ") +
                        DataSQL(pDtFinal),
           true);
}

void TPZ_DataBase::FiltraDataHora(QString &pFiltro, const QString &pFieldDate, TDateTime pData,
                                  TNumericoFiltro pTipoFiltro)
{
    FiltraComparacao(pFiltro, pFieldDate, DataHoraSQL(pData), pTipoFiltro);
}

void TPZ_DataBase::FiltraDataHora(QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial,
                                  TDateTime pDtFinal)
{
    Filtro(pFiltro, pFieldDate + QStringLiteral(" between ") + DataHoraSQL(pDtInicial) +
                        QStringLiteral(" and ") + DataHoraSQL(pDtFinal),
           true);
}

void TPZ_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
                             TNumericoFiltro pTipoFiltro, bool pAnd)
{
    // The text goes into the statement as it is, so it must be a number and nothing more.
    if (!EhLiteralNumerico(pNumero))
        throw TExceptionValidacao(QStringLiteral("'%1' não é um número válido.").arg(pNumero));
    Filtro(pFiltro, pFieldNro + OperadorTexto(pTipoFiltro) + pNumero, pAnd);
}

void TPZ_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNumero,
                             TNumericoFiltro pTipoFiltro, bool pAnd)
{
    Filtro(pFiltro, pFieldNro + OperadorTexto(pTipoFiltro) + FloatToDBStr(pNumero), pAnd);
}

void TPZ_DataBase::FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal)
{
    Filtro(pFiltro, pFieldNro + QStringLiteral(" between ") + FloatToDBStr(pNroInicial) + QStringLiteral(" and ") +
                        FloatToDBStr(pNroFinal),
           true);
}

void TPZ_DataBase::FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues, bool pAnd)
{
    // "F in " with no list is a syntax error at the server: refuse it here.
    if (pValues.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Lista de valores vazia no filtro de %1.").arg(pFieldNro));
    const int lTotal = int(pValues.size());
    if (lTotal <= kMaxItensIn) {
        Filtro(pFiltro, pFieldNro + QStringLiteral(" in ") + TPZ_String::RetornaSeqNumero(pValues, 0, lTotal - 1), pAnd);
        return;
    }
    QString lGrupo;
    for (int lInicio = 0; lInicio < lTotal; lInicio += kMaxItensIn) {
        const int lFim = qMin(lInicio + kMaxItensIn, lTotal) - 1;
        Filtro(lGrupo, pFieldNro + QStringLiteral(" in ") + TPZ_String::RetornaSeqNumero(pValues, lInicio, lFim),
               false);
    }
    Filtro(pFiltro, lGrupo, pAnd);
}

void TPZ_DataBase::FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger *pValues, bool pAnd)
{
    if (pValues && pValues->size() > kMaxItensIn)
        throw TExceptionValidacao(QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    FiltraNros(pFiltro, pFieldNro, pValues ? *pValues : TArrayOfInteger(), pAnd);
}

void TPZ_DataBase::FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd)
{
    Filtro(pFiltro, pFieldStr + QStringLiteral(" = ") + QuotedStr(pStr), pAnd);
}

void TPZ_DataBase::FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                             TStringFiltro pTipoFiltro, bool pAnd)
{
    Filtro(pFiltro, pFieldStr + QStringLiteral(" LIKE ") + QuotedStr(Padrao(pTipoFiltro, pStr)), pAnd);
}

void TPZ_DataBase::FiltraStrParam(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                                  const QString &pParam, bool pAnd)
{
    if (pStr.isEmpty())
        return;
    QStringList lPedacos;
    if (pParam.size() == 1) {
        lPedacos = pStr.split(pParam.at(0), Qt::KeepEmptyParts);
        // A separator at the very end closes the last piece; it does not open an empty one.
        if (pStr.endsWith(pParam.at(0)))
            lPedacos.removeLast();
    } else {
        lPedacos << pStr;
    }
    QStringList lValores;
    for (const QString &lPedaco : std::as_const(lPedacos)) {
        const QString lValor = Trim(TPZ_String::DropCharacter({QLatin1Char(',')}, lPedaco));
        if (!lValor.isEmpty())
            lValores << lValor;
    }
    if (lValores.size() > kMaxPedacosPesquisa)
        throw TExceptionValidacao(QStringLiteral("O texto da pesquisa tem mais de %1 partes. Informe menos termos.")
                                      .arg(kMaxPedacosPesquisa));
    // Built aside, so a refusal halfway leaves the caller's filter as it was.
    QString lFiltro = pFiltro;
    for (const QString &lValor : std::as_const(lValores))
        Filtro(lFiltro, pFieldStr + QStringLiteral(" LIKE ") + QuotedStr(QLatin1Char('%') + lValor + QLatin1Char('%')),
               pAnd);
    pFiltro = lFiltro;
}

void TPZ_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico)
{
    FiltroGenerico(pFiltro, pFiltroGenerico, {QStringLiteral("ID"), QStringLiteral("DESCRICAO")}, {IgualA, Contem});
}

void TPZ_DataBase::FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const TArrayOfString &pValues,
                                  const QList<TStringFiltro> &pTipoFiltro)
{
    if (pValues.size() != pTipoFiltro.size())
        throw TExceptionErroInterno(QStringLiteral("FiltroGenerico: %1 colunas para %2 tipos de filtro.")
                                        .arg(pValues.size())
                                        .arg(pTipoFiltro.size()));
    QString lFiltro = pFiltro;
    if (!lFiltro.isEmpty())
        lFiltro = QLatin1Char('(') + lFiltro + QLatin1Char(')');
    // Accents and punctuation become "_", which LIKE matches with any one
    // character: "São" finds both "São" and "Sao", and no quote survives.
    const QString lValor = TPZ_String::SubstituiCaracteresEspeciais(pFiltroGenerico, QLatin1Char('_'));
    QString lGrupo;
    for (int j = 0; j < pValues.size(); ++j)
        FiltraStr(lGrupo, QStringLiteral("CAST(") + pValues.at(j) + QStringLiteral(" AS VARCHAR(2000))"), lValor,
                  pTipoFiltro.at(j), false);
    Filtro(lFiltro, QLatin1Char('(') + lGrupo + QLatin1Char(')'), true);
    pFiltro = lFiltro;
}

QString TPZ_DataBase::FloatToDBStr(double pValue)
{
    // Written with a point directly: dropping thousand separators and turning the
    // comma into a point only works while the machine's decimal is a comma.
    return FloatToStr(pValue, FormatoSQL());
}
