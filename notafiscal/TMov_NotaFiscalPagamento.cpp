#include "notafiscal/TMov_NotaFiscalPagamento.h"

#include "TAbsDtSet.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

void TMov_NotaFiscalPagamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_PAGAMENTO");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_PAGAMENTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select =
        S("select P.* from NOTA_FISCAL_PAGAMENTO P where P.FK_NOTA_FISCAL = :FK_NOTA_FISCAL order by P.ID");
}

void TMov_NotaFiscalPagamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
}

void TMov_NotaFiscalPagamento::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("TIPO"))->SetAsInteger(0);
    Campo(S("TPINTEGRA"))->SetAsInteger(0);
    Campo(S("TBAND"))->SetAsInteger(61);
    Campo(S("VALOR"))->SetAsFloat(0);
}
