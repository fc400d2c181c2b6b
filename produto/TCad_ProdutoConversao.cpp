#include "produto/TCad_ProdutoConversao.h"

#include "TAbsDtSet.h"
#include "TPZ_Sistema.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

}  // namespace

void TCad_ProdutoConversao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_CONVERSAO");
    DefTabela().Generator = S("GEN_PRODUTO_CONVERSAO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().SQL_Select = S("select PC.*, UN.SIGLA LKP_UNIDADE\r"
                               "from PRODUTO_CONVERSAO PC\r"
                               "left join PRODUTO_UNIDADE UN on (UN.ID = PC.FK_PRODUTO_UNIDADE)\r"
                               "where PC.FK_PRODUTO = :FK_PRODUTO\r"
                               "order by PC.ID");
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_UNIDADE"), ftString, 6, {}, true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_UNIDADE"), S("FK_PRODUTO_UNIDADE"), ftInteger, 0, {}, true);
}

void TCad_ProdutoConversao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [](TDataSet *d) {
        d->FieldByName(S("FATOR_CONVERSAO"))->SetAsInteger(1);
        d->FieldByName(S("OPERACAO"))->SetAsInteger(0);
        d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
    };
    // The grid shows and takes the operation as its sign.
    TField *lOperacao = Campo(S("OPERACAO"));
    lOperacao->OnGetText = [](TField *f, QString &t, bool) {
        t = f->IsNull() ? QString() : f->AsInteger() == 0 ? S("*") : f->AsInteger() == 1 ? S("/") : f->AsString();
    };
    lOperacao->OnSetText = [](TField *f, const QString &t) {
        if (f->IsNull() && t.isEmpty())
            return;
        f->SetAsInteger(int(QStringList{S("*"), S("/")}.indexOf(t.trimmed())));
    };
    DtSet()->BeforePost = [this](TDataSet *d) {
        if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
            return;
        if (d->FieldByName(S("UUID"))->IsNull())
            d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
        ExigirCampo(d->FieldByName(S("FK_PRODUTO_UNIDADE")), S("Informe a unidade da conversão!"));
        if (d->FieldByName(S("FATOR_CONVERSAO"))->AsFloat() <= 0) {
            d->FieldByName(S("FATOR_CONVERSAO"))->FocusControl();
            throw TExceptionValidacao(S("O fator de conversão deve ser maior do que zero!"));
        }
    };
}

bool TCad_ProdutoConversao::TemUnidade(qint32 pUnidade) const
{
    TAbsDtSet *d = DtSet();
    if (!d->Active() || d->IsEmpty())
        return false;
    bool lTem = false;
    const TBookmark lMarca = d->GetBookmark();
    for (d->First(); !d->Eof() && !lTem; d->Next())
        lTem = d->RegStatus() != RegSt_Deleting && d->FieldByName(S("FK_PRODUTO_UNIDADE"))->AsInteger() == pUnidade;
    d->GotoBookmark(lMarca);
    return lTem;
}
