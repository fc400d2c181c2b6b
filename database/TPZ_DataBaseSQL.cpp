#include "TAbsDataBase.h"
#include "TAbsDefTabela.h"
#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "TStringList.h"

namespace {

const QChar kCR(u'\r');

// The table's stored columns as the catalogue lists them, upper-cased, by position.
QStringList ColunasDaTabela(TAbsDataBase *pDtBs, const QString &pTblName)
{
    TStringList lCampos;
    // Without a connection, the calling thread's default one, as the catalogue readers do.
    (pDtBs ? pDtBs : TBaseDadosPadrao::BD())->GetFields(pTblName, lCampos, true);
    return lCampos.ToStringList();
}

QString MontarInsert(const QString &pInicio, const QString &pValues, const QString &pTblName,
                     const QStringList &pCampos)
{
    QString lCampos, lParametros;
    for (int i = 0; i < pCampos.size(); ++i) {
        lCampos += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + pCampos.at(i);
        lParametros += (i == 0 ? QStringLiteral(":") : QStringLiteral(",:")) + pCampos.at(i);
    }
    return pInicio + pTblName.toUpper() + kCR + QStringLiteral("  (") + lCampos.toUpper() + QLatin1Char(')') + kCR +
           pValues + kCR + QStringLiteral("  (") + lParametros.toUpper() + QLatin1Char(')');
}

// pCondicao is the whole text after the assignments' line break, prefix included.
QString MontarUpdate(const QString &pTblName, const QStringList &pCampos, const TStringList *pNaoAdicionar,
                     const QString &pCondicao)
{
    QStringList lAtribuicoes;
    for (const QString &lCampo : pCampos) {
        if (pNaoAdicionar && pNaoAdicionar->IndexOf(lCampo.trimmed()) >= 0)
            continue;
        const QString lNome = lCampo.toUpper();
        lAtribuicoes << QStringLiteral("  ") + lNome + QStringLiteral(" = :") + lNome;
    }
    return QStringLiteral("update ") + pTblName.toUpper() + QStringLiteral(" set") + kCR +
           lAtribuicoes.join(QStringLiteral(",\r")) + kCR + pCondicao;
}

void AplicarValoresPadroes(TAbsDataBase *pDtBs, TAbsStatement &pDataSet, const QString &pTblName)
{
    pDataSet.Prepare();
    TStringList lCampos;
    TPZ_DataBase::GetFieldsNumeric(pDtBs, pTblName, lCampos, true, true);
    for (int i = 0; i < lCampos.Count(); ++i)
        pDataSet.ParamByName(lCampos[i]).SetAsInteger(0);
    lCampos.Clear();
    TPZ_DataBase::GetFieldsD_SIM_NAO(pDtBs, pTblName, lCampos, true);
    for (int i = 0; i < lCampos.Count(); ++i)
        pDataSet.ParamByName(lCampos[i]).SetAsString(QStringLiteral("N"));
    // A foreign key is also a key, so the numeric step above never wrote 0 into one.
    lCampos.Clear();
    TPZ_DataBase::getFieldsFk(pDtBs, pTblName, lCampos);
    for (int i = 0; i < lCampos.Count(); ++i)
        pDataSet.ParamByName(lCampos[i]).Clear();
}

}  // namespace

QString TPZ_DataBase::GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName)
{
    return MontarInsert(QStringLiteral("insert into "), QStringLiteral("VALUES"), pTblName,
                        ColunasDaTabela(pDtBs, pTblName));
}

QString TPZ_DataBase::GetSQLInsert(const TAbsDefTabela &pDefTabela)
{
    return MontarInsert(QStringLiteral("insert into "), QStringLiteral("VALUES"), pDefTabela.TableName,
                        pDefTabela.Fields);
}

QString TPZ_DataBase::GetSQLUpdateOrInsert(TAbsDataBase *pDtBs, const QString &pTblName, const QString &)
{
    return MontarInsert(QStringLiteral("update or insert into "), QStringLiteral("values"), pTblName,
                        ColunasDaTabela(pDtBs, pTblName));
}

QString TPZ_DataBase::GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere)
{
    return MontarUpdate(pTblName, ColunasDaTabela(pDtBs, pTblName), nullptr,
                        pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere);
}

QString TPZ_DataBase::GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere,
                                   const TStringList &pNaoAdicionar)
{
    return MontarUpdate(pTblName, ColunasDaTabela(pDtBs, pTblName), &pNaoAdicionar,
                        pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere);
}

QString TPZ_DataBase::GetSQLUpdate(const TAbsDefTabela &pDefTabela)
{
    const QString lCondicao = GetSQLFiltro(pDefTabela);
    return MontarUpdate(pDefTabela.TableName, pDefTabela.Fields, nullptr,
                        lCondicao.isEmpty() ? QString() : QStringLiteral(" where ") + lCondicao);
}

QString TPZ_DataBase::GetSQLDelete(const QString &pTblName, const QString &pWhere)
{
    return QStringLiteral("delete from ") + pTblName.toUpper() + kCR +
           (pWhere.isEmpty() ? QString() : QStringLiteral("where ") + pWhere);
}

QString TPZ_DataBase::GetSQLDelete(const TAbsDefTabela &pDefTabela)
{
    return GetSQLDelete(pDefTabela.TableName, GetSQLFiltro(pDefTabela));
}

QString TPZ_DataBase::GetSQLFiltro(const TAbsDefTabela &pDefTabela)
{
    QString lCondicao;
    for (const QString &lChave : pDefTabela.PrimaryKeys)
        Filtro(lCondicao, lChave + QStringLiteral(" = :") + lChave, true);
    return lCondicao;
}

void TPZ_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery *pDataSet, const QString &pTblName)
{
    AplicarValoresPadroes(pDtBs, *pDataSet, pTblName);
}

void TPZ_DataBase::SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL *pDataSet, const QString &pTblName)
{
    AplicarValoresPadroes(pDtBs, *pDataSet, pTblName);
}
