/*
 * Maintains a product's commission bands: posting requires a limit above zero, and separate passes
 * over the rows supply the top band and refuse repeated limits, comparing in cents.
 */
#include "produto/TCad_ProdutoComissao.h"

#include <QSet>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"

void TCad_ProdutoComissao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_PRODUTO"), S("ID")});
    DefTabela().TableName = S("PRODUTO_COMISSAO");
    DefTabela().Generator = S("GEN_PRODUTO_COMISSAO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().SQL_Select = S("select * from PRODUTO_COMISSAO where FK_PRODUTO = :FK_PRODUTO order by VALOR");
}

void TCad_ProdutoComissao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [](TDataSet *) {};
    // Deletions and posts made while Status is not Browsing skip the test.
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        if (d->FieldByName(S("VALOR"))->AsFloat() <= 0)
            throw TExceptionValidacao(S("Faixa de Valor da Comissão não pode ser menor ou igual a zero!"));
    };
}

void TCad_ProdutoComissao::LoadDefault()
{
    TAbsDtSet *d = DtSet();
    bool lTemTopo = false;
    // Cents are compared as whole numbers, because a double read back from the database may differ
    // slightly from the constant.
    for (d->First(); !d->Eof() && !lTemTopo; d->Next())
        lTemTopo = TPZ_Numeric::Centavos(d->FieldByName(S("VALOR"))->AsFloat()) == TPZ_Numeric::Centavos(kFaixaTopo);
    if (!lTemTopo) {
        Incluir();
        Campo(S("VALOR"))->SetAsFloat(kFaixaTopo);
        Campo(S("PERCENTUAL"))->SetAsFloat(0);
        Gravar();
    }
    // The search stops past the band it found, or at the end, so the cursor is brought back.
    d->First();
}

void TCad_ProdutoComissao::Validar()
{
    TAbsDtSet *d = DtSet();
    // The key needs 64 bits: the top band alone is 99999999999 cents.
    QSet<qint64> lValores;
    // On a repeated limit the exception leaves the cursor on the second of the two rows; otherwise
    // it ends after the last one.
    for (d->First(); !d->Eof(); d->Next()) {
        const qint64 v = TPZ_Numeric::Centavos(d->FieldByName(S("VALOR"))->AsFloat());
        if (lValores.contains(v))
            throw TExceptionValidacao(S("Faixa de Valor de Comissão já existente!"));
        lValores.insert(v);
    }
}
