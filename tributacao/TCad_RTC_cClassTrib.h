#pragma once
#include <QString>
#include <QStringList>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// The tax-reform classification codes (RTC_CLASSTRIB): one row per CST and
// cClassTrib in force for a period, with their rate reductions. The list form
// loads every row; TIPO_ALIQUOTA reads and takes its text.
class TCad_RTC_cClassTrib : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The five rate kinds, in code order (0 "Padrão" ... 4 "Sem Alíquota").
    static const QStringList &TiposAliquota();

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    void DataSetBeforePost(TDataSet *pDataSet);
    // The select, with its key condition when the entity holds one row.
    static QString Select(const QString &pCondicao);
};

// One row of RTC_CLASSTRIB, by ID.
class TCad_RTC_cClassTribUnitario : public TCad_RTC_cClassTrib {
public:
    using TCad_RTC_cClassTrib::TCad_RTC_cClassTrib;

protected:
    void CreateBefore() override;
};

// Every classification code, by CST and cClassTrib; it filters nothing.
class TCns_RTC_cClassTrib : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    QString RetornaSQL() override;
    QString RetornaFiltro() override { return QString(); }
    void LimpaFiltro() override {}
    void AfterOpenDtSet() override;
};
