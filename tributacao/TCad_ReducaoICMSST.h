#pragma once
#include "tributacao/TCad_TabelaUF.h"

// A table of reductions of the ST base by state (ICMS_RED_ST), named by NOME.
class TCad_ReducaoICMSST : public TCad_TabelaUFCabecalho {
public:
    using TCad_TabelaUFCabecalho::TCad_TabelaUFCabecalho;

protected:
    void CreateBefore() override;
    QString CampoNome() const override { return QStringLiteral("NOME"); }
};

// Its per-state rows (ICMS_RED_ST_UF), abroad excluded. The flags SN and
// CARGA_TRIB read and take "Sim" and "Não".
class TCad_ReducaoICMSSTUF : public TCad_TabelaUF {
public:
    using TCad_TabelaUF::TCad_TabelaUF;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    QStringList Codigos() const override;
    QStringList CamposZerados() const override { return {QStringLiteral("REDUCAO")}; }
    virtual void FieldGetText(TField *Sender, QString &Text, bool DisplayText);
    virtual void FieldSetText(TField *Sender, const QString &Text);
    virtual void DataSetNewRecord(TDataSet *) {}
};
