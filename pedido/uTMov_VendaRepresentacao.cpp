/*
 * Describes the PEDIDO_REPRESENTACAO rows of an order to the base class and lets their supplier be
 * picked through a lookup.
 */
#include "pedido/uTMov_VendaRepresentacao.h"

#include "TAbsDtSet.h"
#include "TField.h"
#include "enums/TTipoLookup.h"

void TMov_Vendarepresentacao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("PEDIDO_REPRESENTACAO");
    DefTabela().Generator = QStringLiteral("GEN_PEDIDO_REPRESENTACAO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().FieldKeyMaster = QStringLiteral("ID");
    DefTabela().FieldKeyDetail = QStringLiteral("FK_PEDIDO");
    // The inner join leaves out rows whose supplier is not found in CADASTRO.
    DefTabela().SQL_Select = QStringLiteral("select\r  PR.*, Cad.RAZAO_SOCIAL LKP_FORNECEDOR\r"
                                            "from PEDIDO_REPRESENTACAO PR\r"
                                            "inner join CADASTRO  Cad on (Cad.ID = PR.FK_FORNECEDOR)\r"
                                            "where PR.FK_PEDIDO = :FK_PEDIDO \rorder by Cad.ID");
    // The choice is limited to CADASTRO rows marked as supplier and with a STATUS other than 2;
    // the key goes to FK_FORNECEDOR.
    AddLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("FANTASIA"),
              QStringLiteral("FK_FORNECEDOR"), QStringLiteral("LKP_FORNECEDOR"), ftString, 50,
              QStringLiteral("STATUS <> 2 and CHK_FORNECEDOR = 'S'"), true, TpLk_Fornecedor);
}

void TMov_Vendarepresentacao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // FindField gives null for an absent column, in which case no handler is attached.
    if (TField *f = DtSet()->FindField(QStringLiteral("LKP_FORNECEDOR")))
        f->OnChange = [this](TField *s) { FieldOnChange(s); };
}

void TMov_Vendarepresentacao::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
}
