#pragma once
#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "TPZ_DataBaseDefinicoes.h"
#include "TStringList.h"
#include "Variant.h"
#include "uT_ConfiguracaoInicial.h"
#include "uT_TipoComumRecord.h"
#include "DateUtils.h"
#include "enums/TDataBaseZelnar.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

class TAbsDataBase;
class TAbsTransaction;
class TAbsSQL;
class TAbsQuery;
class TDataSet;
class TField;

// What PopulaComboBox fills: display texts and, in step, the row IDs. The
// combo widgets of the screens implement it; this layer links no widgets.
class IPZ_ComboBoxDados {
public:
    virtual ~IPZ_ComboBoxDados() = default;
    virtual QString Name() const = 0;
    virtual TStringList &Items() = 0;
    virtual TStringList &Values() = 0;
};

// Where the vendor's central-database settings come from. The addresses and the
// server aliases are installation settings; no value is built into the program.
struct TPZ_ConfigDbZelnar {
    QString Endereco;            // the settings endpoint
    QString EnderecoReserva;     // tried when the first fails
    QString EnderecoFiscal;      // the fiscal-data database's settings
    QString EnderecoFiscalReserva;
    QStringList Aliases;         // DADOS_ALIAS of each TDataBaseZelnar value, in enumeration order
};

// The database helpers every entity and screen calls: catalogue questions
// (memoised per physical database), data-set copying and value lists, combo
// fillers and the vendor's settings download. Never instantiated.
class TPZ_DataBase : public TPZ_DataBaseDefinicoes {
public:
    TPZ_DataBase() = delete;

    // --- Catalogue readers, cached per connection (TPZ_DataBaseMetadados.cpp) ---

    // Drops the cached answers of one connection; without one, of every connection.
    static void ClearMetadataCache(const TAbsDataBase *pDataBase);
    // Columns of every index-backed constraint of the table (a column in two constraints comes twice).
    static TDynamicStringArray GetKeys(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    // The same trimmed and upper-cased; names in pKeyNaoAdd (exact case) left out.
    static QStringList GetKeysToTList(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static QStringList GetKeysToTList(const QString &pTabela, const QStringList *pKeyNaoAdd,
                                      TAbsTransaction *pTrans = nullptr);
    static bool TableExists(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    static bool FieldExists(const QString &pTableName, const QString &pFieldName, TAbsTransaction *pTrans = nullptr);
    // pPrimaryKeyAndTableName is "COLUMN|TABLE", compared ignoring case.
    static bool GetPrimaryKeyIs64(TAbsDataBase *pDtBs, const QString &pPrimaryKeyAndTableName);
    static void GetFieldsNumeric(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst,
                                 bool pSomenteNaoCalculado, bool pSomenteNaoChave, TAbsTransaction *pTrans = nullptr);
    static void GetFieldsD_SIM_NAO(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst,
                                   bool pSomenteNaoCalculado);
    // Appends, without clearing, the columns of the table's foreign keys.
    static void getFieldsFk(TAbsDataBase *pDtBs, const QString &pTblName, TStringList &pStrLst);
    static TDynamicStringArray GetDSimNao(const QString &pTabela, TAbsTransaction *pTrans = nullptr);
    static TDynamicStringArray GetFieldsDDecimal(const QString &pTableName, TAbsTransaction *pTrans = nullptr);
    // The twelve decimal domains, in the order the catalogue query lists them.
    static const QStringList &DominiosDecimais();

    // --- Data-set copying, value lists, combos (TPZ_DataBaseDtSet.cpp) ---

    // Copies the current record of pOrigem into pDestino's, field by field by name.
    static void SendDtSetToDtSet(TDataSet *pOrigem, TDataSet *pDestino);
    // NaoCopiar holds upper-case names; HabilitaOnChange copies without firing the destination's OnChange.
    static void SendDtSetToDtSet(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &NaoCopiar,
                                 bool HabilitaOnChange);
    static bool FieldValid(TField *Sender, bool pFocusControl);
    // Raises TExceptionValidacao with pMensagem when invalid and pMensagem is not empty.
    static bool FieldValid(TField *Sender, const QString &pMensagem, bool pFocusControl);
    // "(1, 2, 3)" or "('A', 'B')" for an SQL in-list; empty without rows.
    static QString RetornaSeqNumero(TDataSet *pDtSet, const QString &pFieldPK);
    static QString RetornaSeqNumero(TAbsSQL *pDtSet, const QString &pField);
    static QString RetornaSeqNumero(const QString &pSQL, const QString &pField);

    // One column of "Select pCampo From pTabela [Where pWhere]". Table and column
    // are identifiers from code; values in pWhere go as :parameters in pValores.
    static QString GetRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                TAbsTransaction *pTrans, bool pEnter, const std::vector<Variant> &pValores = {});
    static TDynamicStringArray GetArrayRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                                 TAbsTransaction *pTrans = nullptr,
                                                 const std::vector<Variant> &pValores = {});
    static std::unique_ptr<TStringList> GetListRegsInSQL(const QString &pTabela, const QString &pCampo,
                                                         const QString &pWhere, TAbsTransaction *pTrans = nullptr,
                                                         const std::vector<Variant> &pValores = {});
    static QStringList GetTListRegsInSQL(const QString &pTabela, const QString &pCampo, const QString &pWhere,
                                         TAbsTransaction *pTrans = nullptr, const std::vector<Variant> &pValores = {});
    // Whole rows as JSON objects, with Firebird's first/skip paging.
    static QJsonArray getJsonArrayRegsInSQL(const QString &pTabela, const QString &pWhere, int pFirst, int pSkip,
                                            TAbsTransaction *pTrans = nullptr,
                                            const std::vector<Variant> &pValores = {});
    // Items from pField, Values from ID, in row order.
    static void PopulaComboBox(IPZ_ComboBoxDados &pComboBox, const QString &pTableName, const QString &pField,
                               const QString &pWhere, const QString &pOrder,
                               const std::vector<Variant> &pValores = {});

    // --- The vendor's central databases (TPZ_DataBaseConfigZelnar.cpp) ---

    // pBase is a TDataBaseZelnar value, or 255 for any of the first four servers.
    static TCfcDatabase GetConfigDbZelnar(int pBase);
    static TCfcDatabase GetConfigDbBaseFiscal();
    static TPZ_ConfigDbZelnar ConfigDbZelnar();
    static void SetConfigDbZelnar(const TPZ_ConfigDbZelnar &pConfig);
    // Reads a deciphered settings text; pSorteio draws the server when pBase is 255.
    static TCfcDatabase LerConfigDbZelnar(const QString &pIni, int pBase, const std::function<int(int)> &pSorteio = {});

    // An identifier that may be written into SQL text ("TABELA", "T.CAMPO",
    // "TABELA T"); anything else raises TExceptionErroInterno.
    static QString IdentificadorSQL(const QString &pTexto, bool pPermiteAlias = false);

    // --- Filter builders (TPZ_DataBaseFiltro.cpp) ---
    // Each appends one parenthesised term to pFiltro, glued with "and" (pAnd) or
    // "or"; the caller writes "where " itself. Field texts come from code and are
    // written unchanged; text values are always quoted with inner quotes doubled.
    // A filter longer than kMaxTamanhoFiltro, or a search text of more than
    // kMaxPedacosPesquisa pieces, is refused with TExceptionValidacao and pFiltro is
    // left as it was: the server's parser recurses once per term, and a few tens of
    // thousands of them bring a Firebird server down for every workstation.
    static constexpr int kMaxTamanhoFiltro = 128 * 1024;
    static constexpr int kMaxPedacosPesquisa = 100;

    static void Filtro(QString &pFiltro, const QString &pCondicao, bool pAnd = true);
    // Diferente appends nothing.
    static void FiltraData(QString &pFiltro, const QString &pFieldDate, TDateTime pData,
                           TNumericoFiltro pTipoFiltro);
    static void FiltraData(QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial,
                           TDateTime pDtFinal);
    static void FiltraDataHora(QString &pFiltro, const QString &pFieldDate, TDateTime pData,
                               TNumericoFiltro pTipoFiltro);
    static void FiltraDataHora(QString &pFiltro, const QString &pFieldDate, TDateTime pDtInicial,
                               TDateTime pDtFinal);
    // pNumero must be a numeric literal ("15", "-1.5", "2E10"); anything else raises
    // TExceptionValidacao, so operator text never lands in the statement.
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, const QString &pNumero,
                          TNumericoFiltro pTipoFiltro, bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNumero,
                          TNumericoFiltro pTipoFiltro, bool pAnd = true);
    static void FiltraNro(QString &pFiltro, const QString &pFieldNro, double pNroInicial, double pNroFinal);
    // An open list: above 1,500 values the in-lists are split and joined by "or".
    static void FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger &pValues,
                           bool pAnd = true);
    // A list object: above 1,500 values refused with TExceptionValidacao.
    static void FiltraNros(QString &pFiltro, const QString &pFieldNro, const TArrayOfInteger *pValues,
                           bool pAnd = true);
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr, bool pAnd = true);
    // Wildcards typed in pStr keep their LIKE meaning.
    static void FiltraStr(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                          TStringFiltro pTipoFiltro, bool pAnd = true);
    // One "%piece%" term per piece of pStr cut at pParam (one character); pieces that are
    // empty once commas and blanks go add nothing.
    static void FiltraStrParam(QString &pFiltro, const QString &pFieldStr, const QString &pStr,
                               const QString &pParam, bool pAnd = true);
    // Free-text search over ID (IgualA) and DESCRICAO (Contem).
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico);
    // One kind per column expression; lists of different lengths raise TExceptionErroInterno.
    static void FiltroGenerico(QString &pFiltro, const QString &pFiltroGenerico, const TArrayOfString &pValues,
                               const QList<TStringFiltro> &pTipoFiltro);
    // A numeric SQL literal: point as decimal separator, whatever the regional settings.
    static QString FloatToDBStr(double pValue);

    // --- Statement builders (TPZ_DataBaseSQL.cpp) ---
    // One :parameter per column, named as the column; lines split by a single CR.
    // The table-name forms read the non-computed columns from pDtBs's catalogue.

    static QString GetSQLInsert(TAbsDataBase *pDtBs, const QString &pTblName);
    static QString GetSQLInsert(const TAbsDefTabela &pDefTabela);
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere);
    static QString GetSQLUpdate(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere,
                                const TStringList &pNaoAdicionar);
    // Keyed by the definition's PrimaryKeys; without keys the statement has no condition.
    static QString GetSQLUpdate(const TAbsDefTabela &pDefTabela);
    static QString GetSQLDelete(const QString &pTblName, const QString &pWhere);
    static QString GetSQLDelete(const TAbsDefTabela &pDefTabela);
    // The server matches rows by the primary key: pWhere takes no part.
    static QString GetSQLUpdateOrInsert(TAbsDataBase *pDtBs, const QString &pTblName, const QString &pWhere);
    static QString GetSQLFiltro(const TAbsDefTabela &pDefTabela);
    // Prepares the insert and gives its parameters the catalogue defaults: 0 for
    // numbers, "N" for yes/no flags, NULL for foreign keys.
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsQuery *pDataSet, const QString &pTblName);
    static void SetValoresPadroes(TAbsDataBase *pDtBs, TAbsSQL *pDataSet, const QString &pTblName);

    // --- Business days and holidays (TPZ_DataBaseDiasUteis.cpp) ---
    // Holidays are FERIADO rows of the company or of every company; Saturday and
    // Sunday are never business days. pTrans only chooses the database: the query
    // runs on that database's cached lookup. Counts are calendar days; only the
    // day reached is moved to a business day.

    static bool Feriado(TDateTime pData, qint32 pEmpresa, TAbsTransaction *pTrans = nullptr);
    static bool DiaUtil(TDateTime pDate, qint32 pEmpresa);
    static TDateTime ProximoDiaUtil(qint32 pDiasAContar, TDateTime pDataInicial, qint32 pEmpresa,
                                    TAbsTransaction *pTrans = nullptr);
    // The first business day on or after pDataInicial.
    static TDateTime ProximoDiaUtil(TDateTime pDataInicial, qint32 pEmpresa, TAbsTransaction *pTrans = nullptr);
    static TDateTime AnteriorDiaUtil(qint32 pDiasAContar, TDateTime pDataInicial, qint32 pEmpresa,
                                     TAbsTransaction *pTrans = nullptr);
    // The n-th business day of the month (0 counts as 1); past the month's last one, a later month.
    static TDateTime ProximoDiaUtilSequencial(qint32 pDiaUtilDoMes, qint32 pMes, qint32 pAno, qint32 pEmpresa,
                                              TAbsTransaction *pTrans = nullptr);
    // The condition text of the holiday lookup: numbers from the date and the company only.
    static QString CondicaoFeriado(TDateTime pData, qint32 pEmpresa);
};
