/*
 * Maps the import and other-tax row between stored numbers and screen texts, and checks it before
 * it is written. CreateBefore sets up the table, its select and the lookups. CreateAfter then
 * hooks the dataset events and the field handlers, which need the fields to exist. FieldGetText
 * and FieldSetText share the same two text lists, storing list position plus one. The new-record
 * default and the checks before a post both depend on the dataset being in browsing status.
 */
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDtSet.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

const QStringList &TMov_NotaFiscalOutroImposto::TiposImportacao()
{
    // The order is part of the stored data: an entry inserted in the middle would change the
    // meaning of rows already saved. A fourth entry would also need the upper limit of 3 in
    // DataSetBeforePost raised.
    static const QStringList l{S("Importação Própria"), S("Importação por Conta e Ordem"),
                               S("Importação por Encomenda")};
    return l;
}

const QStringList &TMov_NotaFiscalOutroImposto::ViasTransporte()
{
    static const QStringList l{S("01 - Marítima"),   S("02 - Fluvial"),     S("03 - Lacustre"),
                               S("04 - Aérea"),      S("05 - Postal"),      S("06 - Ferroviária"),
                               S("07 - Rodoviária"), S("08 - Conduto/Rede Transmissão"),
                               S("09 - Meios Próprios"), S("10 - Entrada/Saída Ficta."), S("11 - Courier"),
                               S("12 - Em Mãos"),    S("13 - Por Reboque")};
    return l;
}

// Gate for both dataset events: in any other status, new rows get no default and posts run no
// checks.
bool TMov_NotaFiscalOutroImposto::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TMov_NotaFiscalOutroImposto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_OUTRO_IMPOSTO");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_OUTRO_IMPOSTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    // Left joins keep the row when it has no acquirer or clearance city. The casts use the same
    // expressions and lengths as the lookups below, so a loaded name and a looked-up one are cut
    // alike.
    DefTabela().SQL_Select =
        S("select O.*, cast(substring(Ad.RAZAO_SOCIAL from 1 for 80) as varchar(80)) LKP_ADQUIRENTE,\r"
          "  Mun.CODIGO_MUNICIPIO LKP_MUNICIPIO_CODIGO,\r"
          "  cast(substring(Mun.MUNICIPIO from 1 for 50) as varchar(50)) LKP_MUNICIPIO\r"
          "from NOTA_FISCAL_OUTRO_IMPOSTO O\r"
          "left join CADASTRO Ad on (Ad.ID = O.FK_CADASTRO_ADQUIRENTE)\r"
          "left join UF_MUNICIPIO_IBGE Mun on (Mun.ID = O.FK_DESEMBARACO_MUN)\r"
          "where O.FK_NOTA_FISCAL = :NtId");
    AddLookup(S("CADASTRO"), S("ID"), S("cast(substring(RAZAO_SOCIAL from 1 for 80) as varchar(80))"),
              S("FK_CADASTRO_ADQUIRENTE"), S("LKP_ADQUIRENTE"), ftString, 80);
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("cast(substring(MUNICIPIO from 1 for 50) as varchar(50))"),
              S("FK_DESEMBARACO_MUN"), S("LKP_MUNICIPIO"), ftString, 50);
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("CODIGO_MUNICIPIO"), S("FK_DESEMBARACO_MUN"),
              S("LKP_MUNICIPIO_CODIGO"), ftInteger, 0);
    // The reverse of the lookup above: here the code is the key and FK_DESEMBARACO_MUN the target,
    // so a typed code finds the city's ID. The other lookups start from that foreign key.
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"), S("ID"), S("LKP_MUNICIPIO_CODIGO"),
              S("FK_DESEMBARACO_MUN"), ftInteger, 0);
    // Switches the state check back on, so a caller that wants it off must clear the flag after
    // this method has run.
    FValidaDesembaraco = true;
}

void TMov_NotaFiscalOutroImposto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"TIPO_IMPORTACAO", "VIA_TRANSPORTE", "DATA_DI"}) {
        TField *f = Campo(S(c));
        // DATA_DI gets only the set handler. FieldGetText treats any field but TIPO_IMPORTACAO as
        // a transport route, so a date must not reach it.
        if (!EhCampo(f, "DATA_DI"))
            f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) {
                FieldGetText(Sender, Text, DisplayText);
            };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    for (const char *c : {"TIPO_IMPORTACAO", "VIA_TRANSPORTE"})
        Campo(S(c))->SetAlignment(taLeftJustify);
    TField *t = Campo(S("TAXA_DOLAR"));
    t->SetDisplayFormat(S(",0.000000"));
    t->SetEditFormat(S(",0.000000"));
}

void TMov_NotaFiscalOutroImposto::DataSetNewRecord(TDataSet *)
{
    if (!Navegando())
        return;
    Campo(S("TIPO_IMPORTACAO"))->SetAsInteger(1);
}

void TMov_NotaFiscalOutroImposto::DataSetBeforePost(TDataSet *)
{
    // A row being deleted is not validated, so one with a bad state or import type can still be
    // removed.
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lUf = Campo(S("DESEMBARACO_UF"));
    // The first argument is the condition that must hold. A null state passes; a filled one must
    // be a valid UF unless FValidaDesembaraco is off.
    ExigirCampo(!(FValidaDesembaraco && !lUf->IsNull() && !TPZ_Validacao::UFValido(lUf->AsString())), lUf,
                S("UF de desembaraço invalida!"));
    TField *lTipo = Campo(S("TIPO_IMPORTACAO"));
    ExigirCampo(!(lTipo->IsNull() || lTipo->AsInteger() < 1 || lTipo->AsInteger() > 3), lTipo,
                S("Tipo importação invalido!"));
}

void TMov_NotaFiscalOutroImposto::FieldGetText(TField *Sender, QString &Text, bool)
{
    // Cleared first, so null and out-of-range values both show as blank.
    Text.clear();
    if (Sender->IsNull())
        return;
    const QStringList &l = EhCampo(Sender, "TIPO_IMPORTACAO") ? TiposImportacao() : ViasTransporte();
    // Stored values start at 1 and list positions at 0: a route of 7 reads position 6, "07 -
    // Rodoviária", while a stored 0 gives -1 and stays blank.
    const int i = Sender->AsInteger() - 1;
    if (i >= 0 && i < l.size())
        Text = l.at(i);
}

void TMov_NotaFiscalOutroImposto::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
        return;
    }
    // Dates must be handled before the list search, which would not find them and would drop the
    // input.
    if (EhCampo(Sender, "DATA_DI")) {
        // The empty date mask clears the date.
        if (Text.trimmed() == S("/  /"))
            Sender->Clear();
        else
            Sender->SetAsString(Text);
        return;
    }
    const QStringList &l = EhCampo(Sender, "TIPO_IMPORTACAO") ? TiposImportacao() : ViasTransporte();
    // Only a text of the list is stored: "13" is not "13 - Por Reboque".
    const int i = int(l.indexOf(Text));
    // The inverse of FieldGetText: "04 - Aérea" is found at position 3 and stored as 4. An unknown
    // text leaves the old value in place.
    if (i >= 0)
        Sender->SetAsInteger(i + 1);
}
