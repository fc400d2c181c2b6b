#include <QRegularExpression>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZDataBaseMetadataCache.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

namespace {

const QChar kCR = QLatin1Char('\r');

// The transaction's database first, then the one given, then the thread's default.
TAbsDataBase *ResolverBase(TAbsTransaction *pTrans, TAbsDataBase *pDtBs = nullptr)
{
    if (pTrans && pTrans->AbsDataBase())
        return pTrans->AbsDataBase();
    if (pDtBs)
        return pDtBs;
    return TBaseDadosPadrao::BD();
}

TPZDataBaseMetadataValue EmCache(TAbsDataBase *pBase, const QString &pOperacao, const QStringList &pArgumentos,
                                 const TPZDataBaseMetadataCache::TLoader &pLoader)
{
    return TPZDataBaseMetadataCache::Instance().GetOrAdd(TPZDataBaseMetadataCache::ConnectionKey(pBase),
                                                         TPZDataBaseMetadataCache::EntryKey(pOperacao, pArgumentos),
                                                         pLoader);
}

QStringList Lista(const TPZDataBaseMetadataValue &pValor)
{
    return std::get<QStringList>(pValor);
}

// The caller's transaction (nesting applies) or a read-only one of our own.
template <typename F>
TPZDataBaseMetadataValue NaTransacao(TAbsDataBase *pBase, TAbsTransaction *pTrans, F &&pTrabalho)
{
    std::unique_ptr<TAbsTransactionReadOnly> lPropria;
    TAbsTransaction *lTrans = pTrans;
    if (!lTrans) {
        lPropria = std::make_unique<TAbsTransactionReadOnly>(pBase);
        lTrans = lPropria.get();
    }
    lTrans->StartTransaction();
    try {
        TPZDataBaseMetadataValue lValor = pTrabalho(lTrans);
        lTrans->Commit();
        return lValor;
    } catch (...) {
        try {
            lTrans->Rollback();
        } catch (...) {
            // The query's error is the one the caller needs.
        }
        throw;
    }
}

// Runs a catalogue statement with bound values and collects one column, trimmed.
QStringList Coluna(TAbsTransaction *pTrans, const QStringList &pLinhas, const QString &pColuna,
                   const QList<QPair<QString, QString>> &pParametros, bool pIgnorarVazios)
{
    TAbsQuery lQuery(pTrans);
    lQuery.SQL().SetText(pLinhas.join(kCR));
    for (const auto &lParametro : pParametros)
        lQuery.ParamByName(lParametro.first).SetAsString(lParametro.second);
    lQuery.Open();
    QStringList lResultado;
    while (!lQuery.Eof()) {
        const QString lValor = lQuery.FieldByName(pColuna).AsString().trimmed();
        if (!pIgnorarVazios || !lValor.isEmpty())
            lResultado.append(lValor);
        lQuery.Next();
    }
    lQuery.Close();
    return lResultado;
}

bool Numerico(TAbsFieldType pTipo)
{
    switch (pTipo) {
    case TAbsFieldType::ftSmallint:
    case TAbsFieldType::ftInteger:
    case TAbsFieldType::ftLargeint:
    case TAbsFieldType::ftFloat:
    case TAbsFieldType::ftBCD:
        return true;
    default:
        return false;
    }
}

}  // namespace

void TPZ_DataBase::ClearMetadataCache(const TAbsDataBase *pDataBase)
{
    if (pDataBase)
        TPZDataBaseMetadataCache::Instance().Clear(TPZDataBaseMetadataCache::ConnectionKey(pDataBase));
    else
        TPZDataBaseMetadataCache::Instance().Clear(QString());
}

QString TPZ_DataBase::IdentificadorSQL(const QString &pTexto, bool pPermiteAlias)
{
    // Plain or schema-qualified Firebird identifiers, optionally followed by an alias.
    static const QRegularExpression kSimples(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}(\\.[A-Za-z][A-Za-z0-9_$]{0,62})?$"));
    static const QRegularExpression kComAlias(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}(\\s+[A-Za-z][A-Za-z0-9_$]{0,62})?$"));
    const QString lTexto = pTexto.trimmed();
    if ((pPermiteAlias ? kComAlias : kSimples).match(lTexto).hasMatch())
        return lTexto;
    throw TExceptionErroInterno(QStringLiteral("Erro Interno: Contate A Zelnar Sistemas.\rIdentificador inválido: \"%1\"")
                                    .arg(pTexto));
}

TDynamicStringArray TPZ_DataBase::GetKeys(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return Lista(EmCache(lBase, QStringLiteral("GetKeys"), {pTabela}, [=] {
        return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            // The table name is bound, never pasted: it may come from anywhere.
            return Coluna(lTrans,
                          {QStringLiteral("select"), QStringLiteral("  Detalhe.RDB$CONSTRAINT_NAME As NomeForeignKey,"),
                           QStringLiteral("  Detalhe.RDB$RELATION_NAME as Tabela,"),
                           QStringLiteral("  idxDetalhe.RDB$FIELD_NAME As CampoDetalhe"),
                           QStringLiteral("from RDB$RELATION_CONSTRAINTS Detalhe"),
                           QStringLiteral("left join RDB$INDEX_SEGMENTS idxDetalhe    On (idxDetalhe.rdb$index_name = "
                                          "Detalhe.rdb$index_name)"),
                           QStringLiteral("Where (Detalhe.RDB$RELATION_NAME = :TABELA) and Not(idxDetalhe.RDB$FIELD_NAME "
                                          "is Null)")},
                          QStringLiteral("CampoDetalhe"), {{QStringLiteral("TABELA"), pTabela}}, true);
        });
    }));
}

QStringList TPZ_DataBase::GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return Lista(EmCache(lBase, QStringLiteral("GetKeysToTList"), {pTabela}, [=]() -> TPZDataBaseMetadataValue {
        QStringList lChaves;
        for (const QString &lChave : GetKeys(pTabela, pTrans))
            lChaves.append(lChave.trimmed().toUpper());
        return lChaves;
    }));
}

QStringList TPZ_DataBase::GetKeysToTList(const QString &pTabela, const QStringList *pKeyNaoAdd,
                                         TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    const QStringList lNaoAdd = pKeyNaoAdd ? *pKeyNaoAdd : QStringList();
    return Lista(EmCache(lBase, QStringLiteral("GetKeysToTListExcept"),
                         {pTabela, TPZDataBaseMetadataCache::ListText(pKeyNaoAdd)}, [=]() -> TPZDataBaseMetadataValue {
                             QStringList lChaves;
                             for (const QString &lChave : GetKeys(pTabela, pTrans)) {
                                 const QString lNome = lChave.trimmed().toUpper();
                                 if (!lNaoAdd.contains(lNome, Qt::CaseSensitive))
                                     lChaves.append(lNome);
                             }
                             return lChaves;
                         }));
}

bool TPZ_DataBase::TableExists(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return std::get<bool>(EmCache(lBase, QStringLiteral("TableExists"), {pTableName}, [=] {
        return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            // Views count as tables.
            return !Coluna(lTrans,
                           {QStringLiteral("select Tabela.RDB$RELATION_ID from RDB$RELATIONS Tabela"),
                            QStringLiteral("where (Tabela.RDB$RELATION_NAME = :KeyValue)")},
                           QStringLiteral("RDB$RELATION_ID"), {{QStringLiteral("KeyValue"), pTableName.trimmed().toUpper()}},
                           true)
                        .isEmpty();
        });
    }));
}

bool TPZ_DataBase::FieldExists(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return std::get<bool>(EmCache(lBase, QStringLiteral("FieldExists"), {pTableName, pFieldName}, [=] {
        return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            return !Coluna(lTrans,
                           {QStringLiteral("select Campo.RDB$FIELD_NAME from RDB$RELATION_FIELDS Campo"),
                            QStringLiteral("where (Campo.RDB$RELATION_NAME = :KeyValue)"),
                            QStringLiteral("and Campo.RDB$FIELD_NAME = :Campo")},
                           QStringLiteral("RDB$FIELD_NAME"),
                           {{QStringLiteral("KeyValue"), pTableName.trimmed().toUpper()},
                            {QStringLiteral("Campo"), pFieldName.trimmed().toUpper()}},
                           true)
                        .isEmpty();
        });
    }));
}

bool TPZ_DataBase::GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName)
{
    TAbsDataBase *lBase = ResolverBase(nullptr, pDtBs);
    return std::get<bool>(
        EmCache(lBase, QStringLiteral("GetPrimaryKeyIs64"), {pPrimaryKeyAndTableName}, [=]() -> TPZDataBaseMetadataValue {
            TStringList lCampos;
            lBase->GetFieldsDID64(lCampos);
            for (int i = 0; i < lCampos.Count(); ++i)
                if (lCampos[i].compare(pPrimaryKeyAndTableName, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        }));
}

void TPZ_DataBase::GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst,
                                    bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans, pDtBs);
    const QStringList lCampos = Lista(EmCache(
        lBase, QStringLiteral("GetFieldsNumeric"),
        {pTblName, TPZDataBaseMetadataCache::BoolText(pSomenteNaoCalculado),
         TPZDataBaseMetadataCache::BoolText(pSomenteNaoChave)},
        [=] {
            return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
                const QStringList lChaves = GetKeys(pTblName, lTrans);
                // The table's name is written into the text: only an identifier passes.
                TAbsQuery lQuery(lTrans);
                lQuery.SQL().SetText(QStringLiteral("select First 1 * from ") + IdentificadorSQL(pTblName));
                lQuery.Open();
                QStringList lNumericos;
                for (int i = 0; i < lQuery.FieldCount(); ++i) {
                    const TAbsField &lCampo = lQuery.Field(i);
                    if (!Numerico(lCampo.DataType()))
                        continue;
                    const QString lNome = lCampo.FieldName().trimmed();
                    if (pSomenteNaoCalculado && lBase->FieldCalculated(pTblName, lNome))
                        continue;
                    if (pSomenteNaoChave && lChaves.contains(lNome, Qt::CaseSensitive))
                        continue;
                    lNumericos.append(lNome.toUpper());
                }
                lQuery.Close();
                return lNumericos;
            });
        }));
    pStrLst.Clear();
    pStrLst.AddStrings(lCampos);
}

void TPZ_DataBase::GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst,
                                      bool pSomenteNaoCalculado)
{
    TAbsDataBase *lBase = ResolverBase(nullptr, pDtBs);
    const QStringList lCampos = Lista(EmCache(
        lBase, QStringLiteral("GetFieldsD_SIM_NAO"), {pTblName, TPZDataBaseMetadataCache::BoolText(pSomenteNaoCalculado)},
        [=] {
            // Always a transaction of its own, whatever the caller holds.
            return NaTransacao(lBase, nullptr, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
                TAbsQuery lQuery(lTrans);
                lQuery.SQL().SetText(QStringList{QStringLiteral("select"),
                                                 QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo"),
                                                 QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F"),
                                                 QStringLiteral("where R.RDB$RELATION_NAME = :TABELA"),
                                                 QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME"),
                                                 QStringLiteral("order by RDB$FIELD_POSITION")}
                                         .join(kCR));
                lQuery.ParamByName(QStringLiteral("TABELA")).SetAsString(pTblName.toUpper());
                lQuery.Open();
                QStringList lNomes;
                while (!lQuery.Eof()) {
                    const QString lCampo = lQuery.FieldByName(QStringLiteral("Campo")).AsString().trimmed();
                    if (lQuery.FieldByName(QStringLiteral("Tipo")).AsString().trimmed() == QLatin1String("D_SIM_NAO")
                        && !(pSomenteNaoCalculado && lBase->FieldCalculated(pTblName, lCampo)))
                        lNomes.append(lCampo.toUpper());
                    lQuery.Next();
                }
                lQuery.Close();
                return lNomes;
            });
        }));
    pStrLst.Clear();
    pStrLst.AddStrings(lCampos);
}

void TPZ_DataBase::getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst)
{
    TAbsDataBase *lBase = ResolverBase(nullptr, pDtBs);
    const QStringList lCampos = Lista(EmCache(lBase, QStringLiteral("getFieldsFk"), {pTblName}, [=] {
        return NaTransacao(lBase, nullptr, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            return Coluna(lTrans,
                          {QStringLiteral("select (c.RDB$FIELD_NAME)ChaveOrigem from RDB$INDICES i"),
                           QStringLiteral("inner join RDB$INDICES i2 on (i2.RDB$INDEX_NAME = i.RDB$FOREIGN_KEY)"),
                           QStringLiteral("inner join RDB$INDEX_SEGMENTS c on (c.RDB$INDEX_NAME = i.RDB$INDEX_NAME)"),
                           QStringLiteral("where  i.RDB$RELATION_NAME = :RELATION_NAME")},
                          QStringLiteral("ChaveOrigem"), {{QStringLiteral("RELATION_NAME"), pTblName}}, false);
        });
    }));
    pStrLst.AddStrings(lCampos);
}

TDynamicStringArray TPZ_DataBase::GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return Lista(EmCache(lBase, QStringLiteral("GetDSimNao"), {pTabela}, [=] {
        return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            return Coluna(lTrans,
                          {QStringLiteral("select"), QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo"),
                           QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F"),
                           QStringLiteral("where R.RDB$RELATION_NAME =  :TABELA"),
                           QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME"),
                           QStringLiteral("and R.RDB$FIELD_SOURCE = 'D_SIM_NAO'"),
                           QStringLiteral("order by RDB$FIELD_POSITION")},
                          QStringLiteral("Campo"), {{QStringLiteral("TABELA"), pTabela}}, true);
        });
    }));
}

const QStringList &TPZ_DataBase::DominiosDecimais()
{
    static const QStringList kDominios{
        QStringLiteral("D_PERCENTUAL"),        QStringLiteral("D_QUANTIDADE"),        QStringLiteral("D_MONETARIO"),
        QStringLiteral("D_IMPOSTO_VALOR"),     QStringLiteral("D_PESO"),              QStringLiteral("D_TOTAL"),
        QStringLiteral("D_MOEDA_ESTRANGEIRA"), QStringLiteral("D_VALOR_EXTENDIDO_1"), QStringLiteral("D_VALOR_EXTENDIDO_3"),
        QStringLiteral("D_VALOR_EXTENDIDO_4"), QStringLiteral("D_VALOR_EXTENDIDO_7"), QStringLiteral("D_VALOR_PRODUTO")};
    return kDominios;
}

TDynamicStringArray TPZ_DataBase::GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans)
{
    TAbsDataBase *lBase = ResolverBase(pTrans);
    return Lista(EmCache(lBase, QStringLiteral("GetFieldsDDecimal"), {pTableName}, [=] {
        return NaTransacao(lBase, pTrans, [&](TAbsTransaction *lTrans) -> TPZDataBaseMetadataValue {
            QStringList lLinhas{QStringLiteral("select"), QStringLiteral("  (R.RDB$FIELD_NAME)Campo, (RDB$FIELD_SOURCE)Tipo"),
                                QStringLiteral("from RDB$RELATION_FIELDS R, RDB$FIELDS F"),
                                QStringLiteral("where R.RDB$RELATION_NAME = :TABELA"),
                                QStringLiteral("and R.RDB$FIELD_SOURCE = F.RDB$FIELD_NAME"),
                                QStringLiteral("and R.RDB$FIELD_SOURCE in (")};
            const QStringList &lDominios = DominiosDecimais();
            for (int i = 0; i < lDominios.size(); ++i)
                lLinhas.append(QLatin1Char('\'') + lDominios[i] + QLatin1Char('\'')
                               + (i + 1 < lDominios.size() ? QStringLiteral(",") : QStringLiteral(")")));
            lLinhas.append(QStringLiteral("order by RDB$FIELD_POSITION"));
            return Coluna(lTrans, lLinhas, QStringLiteral("Campo"), {{QStringLiteral("TABELA"), pTableName}}, true);
        });
    }));
}
