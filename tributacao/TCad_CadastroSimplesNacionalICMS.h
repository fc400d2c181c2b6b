#pragma once
#include <QDate>
#include <QString>
#include <functional>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// The Simples Nacional ICMS credit a company grants, month by month
// (CADASTRO_SN_ICMS): PERIODO is the month's first day, read and typed
// "mm/yyyy"; the rates for commerce and for industry are required; a company
// has one row per month.
class TCad_CadastroSimplesNacionalICMS : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // Asks the operator for a company's rates of a month (the missing-month
    // dialog registers itself here): true with the new row's ID.
    using TPedirCredito = std::function<bool(qint32 pEmpresaId, const QDate &pPeriodo, qint32 &pId)>;
    static void SetPedirCredito(TPedirCredito pPedir);

    // The ID of the company's credit row for the month before pData's; when
    // there is none the operator is asked for it; 0 when he gives none.
    qint32 GetCreditoIcmsId(qint32 pEmpresa, const QDate &pData);
    // The commerce rate of the company's month, 0 without a row.
    double AliquotaDoMes(qint32 pEmpresa, const QDate &pPeriodo);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void FieldGetTextPeriodo(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetTextPeriodo(TField *Sender, const QString &Text);
};

// The search over the credit rows with the company's name; a month 13 (Mes)
// searches the whole year. ID and Empresa 0 filter nothing.
class TCns_CadastroSimplesNacionalICMS : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ID = 0;
    qint32 Empresa = 0;
    QDate Periodo;  // null: the whole year of FAno

    int Mes() const { return Periodo.isValid() ? Periodo.month() : 13; }
    void SetMes(int pMes);
    int Ano() const { return Periodo.isValid() ? Periodo.year() : FAno; }
    void SetAno(int pAno);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

private:
    int FAno = QDate::currentDate().year();
};
