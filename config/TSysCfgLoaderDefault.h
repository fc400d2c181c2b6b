#pragma once
#include <QSet>
#include <QString>

#include "TBase.h"
#include "config/TSysCfgColunas.h"
#include "uT_TipoComumEvento.h"

class TDataSet;
class TAbsStatement;

// The defaulting column readers every load procedure uses, so that a column an
// older database lacks gives a default instead of stopping the program. A reader
// never raises for a missing or unconvertible column: it reports the error
// through OnError (when set) and returns its default. NULL is a value, not a
// missing column: it never takes the default.
class TSysCfgLoaderDefault : public TBase {
public:
    explicit TSysCfgLoaderDefault(TBaseOwner AOwner = nullptr, TAbsDataBase *pBase = nullptr);
    ~TSysCfgLoaderDefault() override;

    TExceptionEvent OnError;

    bool GetCampoBool(const TLinhaCfg &DataSet, const QString &FieldName, bool Default);
    double GetCampoFloat(const TLinhaCfg &DataSet, const QString &FieldName);
    qint32 GetCampoInt(const TLinhaCfg &DataSet, const QString &FieldName);
    QString GetCampoStr(const TLinhaCfg &DataSet, const QString &FieldName, const QString &Default);

    bool GetCampoBool(const TDataSet &DataSet, const QString &FieldName, bool Default)
    {
        return GetCampoBool(TLinhaCfg(DataSet), FieldName, Default);
    }
    double GetCampoFloat(const TDataSet &DataSet, const QString &FieldName)
    {
        return GetCampoFloat(TLinhaCfg(DataSet), FieldName);
    }
    qint32 GetCampoInt(const TDataSet &DataSet, const QString &FieldName)
    {
        return GetCampoInt(TLinhaCfg(DataSet), FieldName);
    }
    QString GetCampoStr(const TDataSet &DataSet, const QString &FieldName, const QString &Default)
    {
        return GetCampoStr(TLinhaCfg(DataSet), FieldName, Default);
    }

    // Reads every row of a node's table from the current row into the node.
    template <class TNo>
    void LerColunas(const TLinhaCfg &pLinha, TNo &pNo, TTabelaCfg<TNo> pTabela)
    {
        for (const TColunaCfg<TNo> &lColuna : pTabela)
            lColuna.Atribuir(pNo, Ler(pLinha, lColuna));
    }

    // The field look-up of TBase answers no field for any name.
    TField *Campo(const QString &pFieldName) override;

protected:
    TValorCfg Ler(const TLinhaCfg &pLinha, const TColunaBaseCfg &pColuna);
    // Reports a reading error through OnError, once per loader however many rows
    // repeat it (a column an older table lacks is missing from every row).
    void Reportar(const std::exception &E);

private:
    QSet<QString> FReportados;
};
