#include "notafiscal/TMov_NotaFiscalItem.h"

#include "TAbsDtSet.h"
#include "TPZ_Numeric.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

const QStringList *ListaDoCampo(const TField *f)
{
    using namespace NotaFiscalTextos;
    static const struct {
        const char *Campo;
        const QStringList &(*Lista)();
    } kListas[] = {{"IND_ESCALA_TIPO", IndEscalaTipo},
                   {"ISS_TIPO", IssTipo},
                   {"SUBS_TRIB_TIPO", SubsTribTipo},
                   {"CREDPRESUMIDO_TIPO", CreditoPresumidoTipo},
                   {"ICMS_TIPO_DIFERIMENTO", IcmsTipoDiferimento}};
    for (const auto &l : kListas)
        if (f->FieldName().compare(QLatin1String(l.Campo), Qt::CaseInsensitive) == 0)
            return &l.Lista();
    return nullptr;
}

}  // namespace

void TMov_NotaFiscalItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_ITEM");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_ITEM");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select =
        S("select NtIt.*, coalesce(IDs.DESCRICAO, Pr.DESCRICAO) LKP_PRODUTO, Pr.TIPO LKP_PRODUTO_TIPO,\r"
          "  Un.SIGLA LKP_SIGLA, Cf.CFOP LKP_CFOP, St.CODIGO LKP_SITUACAO_TRIB, UnT.SIGLA LKP_UNIDADE_TRIB\r"
          "from NOTA_FISCAL_ITEM NtIt\r"
          "left join PRODUTO Pr on (Pr.ID = NtIt.FK_PRODUTO)\r"
          "left join ITEM_DESCRICAO IDs on (IDs.ID = NtIt.FK_ITEM_DESCRICAO)\r"
          "left join PRODUTO_UNIDADE Un on (Un.ID = NtIt.FK_PRODUTO_UNIDADE)\r"
          "left join PRODUTO_UNIDADE UnT on (UnT.ID = NtIt.FK_UNIDADE_TRIB)\r"
          "left join CFOP Cf on (Cf.ID = NtIt.FK_CFOP)\r"
          "left join SITUACAO_TRIB St on (St.ID = NtIt.FK_SITUACAO_TRIB)\r"
          "where NtIt.FK_NOTA_FISCAL = :FK_NOTA_FISCAL and NtIt.TIPO = 0\r"
          "order by NtIt.SEQUENCIA, NtIt.ID");
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO"), ftString, 120, QString(), true);
    AddLookup(S("PRODUTO"), S("ID"), S("TIPO"), S("FK_PRODUTO"), S("LKP_PRODUTO_TIPO"), ftInteger, 0);
    AddLookup(S("CFOP"), S("ID"), S("CFOP"), S("FK_CFOP"), S("LKP_CFOP"), ftString, 4, QString(), true);
    AddLookup(S("CFOP"), S("CFOP"), S("ID"), S("LKP_CFOP"), S("FK_CFOP"), ftInteger, 0, QString(), true);
    AddLookup(S("SITUACAO_TRIB"), S("ID"), S("CODIGO"), S("FK_SITUACAO_TRIB"), S("LKP_SITUACAO_TRIB"), ftString, 3,
              QString(), true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_SIGLA"), ftString, 6, QString(),
              true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_UNIDADE_TRIB"), S("LKP_UNIDADE_TRIB"), ftString, 6,
              QString(), true);
}

void TMov_NotaFiscalItem::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FFiltraStatusNCM = true;
}

void TMov_NotaFiscalItem::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"IND_ESCALA_TIPO", "ISS_TIPO", "SUBS_TRIB_TIPO", "CREDPRESUMIDO_TIPO", "ICMS_TIPO_DIFERIMENTO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    FNtItTipo = 0;
}

void TMov_NotaFiscalItem::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("TIPO"))->SetAsInteger(FNtItTipo);
    int lMaior = 0;
    TAbsDtSet *d = DtSet();
    for (int i = 0; i < d->RecordCount(); ++i)
        lMaior = qMax(lMaior, d->ValueAt(i, d->FieldByName(S("SEQUENCIA"))->Index()).IsNull()
                                  ? 0
                                  : d->ValueAt(i, d->FieldByName(S("SEQUENCIA"))->Index()).AsInteger());
    Campo(S("SEQUENCIA"))->SetAsInteger(lMaior + 1);
    Campo(S("TIPO_INFORMACAO_ADICIONAL"))->SetAsInteger(TNfInfrmcAdcns_Nenhum);
    for (const char *c : {"QUANTIDADE", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL", "DESCONTO_VALOR", "ACRESCIMO_PERCENTUAL",
                          "ACRESCIMO_VALOR", "FRETE_VALOR", "SEGURO_VALOR", "IPI_PERCENTUAL", "ICMS_PERCENTUAL",
                          "ICMS_REDUCAO"})
        Campo(S(c))->SetAsFloat(0);
}

void TMov_NotaFiscalItem::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    ExigirCampo(S("FK_PRODUTO"), S("Informe o Produto!"));
    // Money to 2 places, quantities to 4, unit values to 10.
    Campo(S("QUANTIDADE"))->SetAsFloat(TPZ_Numeric::Arredondar(Campo(S("QUANTIDADE"))->AsFloat(), 4, true));
    Campo(S("VALOR_UNITARIO"))->SetAsFloat(TPZ_Numeric::Arredondar(Campo(S("VALOR_UNITARIO"))->AsFloat(), 10, true));
    for (int i = 0; i < DtSet()->Fields().Count(); ++i) {
        TField *f = DtSet()->Fields()[i];
        if ((f->DataType() == ftBCD || f->DataType() == ftFMTBcd) && f->IsNull() && !f->ReadOnly())
            f->SetAsFloat(0);
    }
}

void TMov_NotaFiscalItem::FieldGetText(TField *Sender, QString &Text, bool)
{
    const QStringList *l = ListaDoCampo(Sender);
    Text = Sender->IsNull() || !l ? QString() : NotaFiscalTextos::Texto(*l, Sender->AsInteger());
}

void TMov_NotaFiscalItem::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    if (const QStringList *l = ListaDoCampo(Sender)) {
        const int c = NotaFiscalTextos::Codigo(*l, Text);
        if (c >= 0)
            Sender->SetAsInteger(c);
    }
}

bool TMov_NotaFiscalItem::AtualizaSequencia()
{
    TAbsDtSet *d = DtSet();
    bool lMudou = false;
    int n = 0;
    for (d->First(); !d->Eof(); d->Next()) {
        ++n;
        if (Campo(S("SEQUENCIA"))->AsInteger() != n) {
            d->Edit();
            Campo(S("SEQUENCIA"))->SetAsInteger(n);
            d->Post();
            lMudou = true;
        }
    }
    return lMudou;
}
