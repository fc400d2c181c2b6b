#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"


namespace {

bool FimDeSemana(TDateTime pData)
{
    const int lDia = DayOfWeek(pData);
    return lDia == 1 || lDia == 7;
}

// Saturday and Sunday first, so a weekend never costs a query.
bool DiaNaoUtil(TDateTime pData, qint32 pEmpresa, TAbsTransaction *pTrans)
{
    return FimDeSemana(pData) || TPZ_DataBase::Feriado(pData, pEmpresa, pTrans);
}

}  // namespace

QString TPZ_DataBase::CondicaoFeriado(TDateTime pData, qint32 pEmpresa)
{
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(pData, lAno, lMes, lDia);
    // Only integers reach this text; kinds 2 (optional) and 6 never stop a business day.
    return QStringLiteral("(DIA =") + QString::number(lDia) + QStringLiteral(" AND MES=") + QString::number(lMes)
        + QStringLiteral(" AND ANO=") + QString::number(lAno) + QStringLiteral(")") + QStringLiteral("AND (TIPO NOT IN( ")
        + QStringLiteral("2") + QStringLiteral(",") + QStringLiteral("6") + QStringLiteral("))")
        + QStringLiteral("AND (FK_EMPRESA = ") + QString::number(pEmpresa)
        + QStringLiteral(" OR FK_EMPRESA IS NULL) order by DATA_HORA_IMPORTADO desc");
}

bool TPZ_DataBase::Feriado(TDateTime pData, qint32 pEmpresa, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    // The key "1 = 1" always holds: the condition does the work, and the lookup cache
    // keeps the answer per date and company.
    const Variant lId = lBase->GetLookup(Variant(QStringLiteral("1")), QStringLiteral("1"), QStringLiteral("FERIADO"),
                                         QStringLiteral("FIRST 1 ID"), CondicaoFeriado(pData, pEmpresa), nullptr, true);
    return !lId.IsNull() && !lId.IsEmpty();
}

bool TPZ_DataBase::DiaUtil(TDateTime pDate, qint32 pEmpresa)
{
    return !DiaNaoUtil(pDate, pEmpresa, nullptr);
}

TDateTime TPZ_DataBase::ProximoDiaUtil(qint32 pDiasAContar, TDateTime pDataInicial, qint32 pEmpresa,
                                       TAbsTransaction *pTrans)
{
    TDateTime lData = pDataInicial + pDiasAContar;
    while (DiaNaoUtil(lData, pEmpresa, pTrans))
        lData += 1;
    return lData;
}

TDateTime TPZ_DataBase::ProximoDiaUtil(TDateTime pDataInicial, qint32 pEmpresa, TAbsTransaction *pTrans)
{
    return ProximoDiaUtil(0, pDataInicial, pEmpresa, pTrans);
}

TDateTime TPZ_DataBase::AnteriorDiaUtil(qint32 pDiasAContar, TDateTime pDataInicial, qint32 pEmpresa,
                                        TAbsTransaction *pTrans)
{
    TDateTime lData = pDataInicial - pDiasAContar;
    while (DiaNaoUtil(lData, pEmpresa, pTrans))
        lData -= 1;
    return lData;
}

TDateTime TPZ_DataBase::ProximoDiaUtilSequencial(qint32 pDiaUtilDoMes, qint32 pMes, qint32 pAno, qint32 pEmpresa,
                                                 TAbsTransaction *pTrans)
{
    // The day before the 1st: for January, 31 December of the year before.
    TDateTime lData = EncodeDate(pAno, pMes, 1) - 1;
    const qint32 lVezes = pDiaUtilDoMes < 1 ? 1 : pDiaUtilDoMes;
    for (qint32 i = 0; i < lVezes; ++i) {
        lData += 1;
        while (DiaNaoUtil(lData, pEmpresa, pTrans))
            lData += 1;
    }
    return lData;
}
