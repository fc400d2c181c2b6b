/*
 * Keeps the list of invoices that one invoice refers to, stored as origin and destination pairs in
 * NOTA_FISCAL_LOTE. CreateBefore sets up the table, its select and the lookups that show data of
 * the destination invoice; CreateAfter then hooks the events. Before a row is posted,
 * DataSetBeforePost refuses it by exception if the destination is missing, repeated or not
 * acceptable. The document model is held as a number, which is a position in Modelos(), and the
 * two field handlers translate between that number and its text.
 */
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "uT_TipoComumException.h"

// The position in this list is the stored value: 0 is "01 - Nota Fiscal", 1 is model 02 and 24 is
// "55 - Nota Fiscal Eletrônica". Inserting, removing or sorting entries would change the meaning
// of saved invoices, so a new model belongs at the end. The list is built on the first call and
// the reference stays valid afterwards.
const QStringList &TMov_NotaFiscalDocReferenciado::Modelos()
{
    static const QStringList l = [] {
        QStringList r;
        for (const char *t :
             {"01 - Nota Fiscal", "02 - Nota Fiscal de Venda a Consumidor", "04 - Nota Fiscal de Produtor",
              "06 - Nota Fiscal/Conta de Energia Elétrica", "07 - Nota Fiscal de Serviço de Transporte",
              "08 - Conhecimento de Transporte Rodoviário de Cargas", "09 - Conhecimento de Transporte Aquaviário de Cargas",
              "10 - Conhecimento Aéreo", "11 - Conhecimento de Transporte Ferroviário de Cargas",
              "13 - Bilhete de Passagem Rodoviário", "14 - Bilhete de Passagem Aquaviário",
              "15 - Bilhete de Passagem e Nota de Bagagem", "16 - Bilhete de Passagem Ferroviário",
              "17 - Despacho de Transporte", "18 - Resumo de Movimento Diário", "20 - Ordem de Coleta de Carga",
              "21 - Nota Fiscal de Serviço de Comunicação", "22 - Nota Fiscal de Serviço de Telecomunicações",
              "24 - Autorização de Carregamento e Transporte", "25 - Manifesto de Carga", "99 - Outros",
              "00 - Documento não Fiscal", "26 - Conhecimento de Transporte Multmodal de Cargas",
              "27 - Nota Fiscal de Serviço de Transporte Ferroviário", "55 - Nota Fiscal Eletrônica",
              "1B - Nota Fiscal Avulsa", "2D - Cupom Fiscal", "2E - Cupom Fiscal Bilhete de Passagem",
              "8B - Conhecimento de Transporte de Cargas Avulso", "28 - Nota Fiscal/Conta de Fornecimento de Gás Canalizado",
              "29 - Nota Fiscal/Conta de Fornecimento de Água Canalizada",
              "57 - Conhecimento de Transporte Eletrônico (CT-e)", "59 - Cupom Fiscal Eletrônico",
              "65 - NFC-e - Nota F. Eletr. Consumidor Final", "66 - NF3e - Nota F. de Energia Elétrica Eletrônica",
              "62 - Nota Fiscal de Serviço de Comunicação Eletrônica"})
            r << S(t);
        return r;
    }();
    return l;
}

void TMov_NotaFiscalDocReferenciado::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL_ORIGEM"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_LOTE");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_LOTE");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL_ORIGEM");
    // The inner joins leave out a link whose invoice or CADASTRO row does not exist. An invoice
    // with no key among the listed XML types shows '-' instead of null.
    DefTabela().SQL_Select =
        S("select NFL.*, NF.NRO_NOTA LKP_NRO_NOTA, NF.FK_CADASTRO LKP_FK_CADASTRO, NF.MODELO_DOC_FISCAL LKP_DOC_FISCAL,\r"
          " CAD.RAZAO_SOCIAL LKP_CADASTRO,\r"
          " coalesce((select first 1 NFE.CHAVE_ACESSO from NOTA_FISCAL_NFE NFE where NFE.FK_NOTA_FISCAL = NF.ID and "
          "NFE.XML_TIPO in (0, 3, 12, 14)), '-') LKP_CHAVE_ACESSO\r"
          "from NOTA_FISCAL_LOTE NFL\r"
          "inner join NOTA_FISCAL NF on (NF.ID = NFL.FK_NOTA_FISCAL_DESTINO)\r"
          "inner join CADASTRO CAD on (CAD.ID = NF.FK_CADASTRO)\r"
          "where NFL.FK_NOTA_FISCAL_ORIGEM = :FK_NOTA_FISCAL_ORIGEM\r"
          "order by NFL.ID");
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("NRO_NOTA"), S("FK_NOTA_FISCAL_DESTINO"), S("LKP_NRO_NOTA"), ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("FK_CADASTRO"), S("FK_NOTA_FISCAL_DESTINO"), S("LKP_FK_CADASTRO"), ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("MODELO_DOC_FISCAL"), S("FK_NOTA_FISCAL_DESTINO"), S("LKP_DOC_FISCAL"),
              ftInteger, 0);
    // Chained: its key, LKP_FK_CADASTRO, is itself filled by a lookup from the destination
    // invoice.
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("LKP_FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80);
    AddLookup(S("NOTA_FISCAL_NFE"), S("FK_NOTA_FISCAL"), S("CHAVE_ACESSO"), S("FK_NOTA_FISCAL_DESTINO"),
              S("LKP_CHAVE_ACESSO"), ftString, 100);
}

void TMov_NotaFiscalDocReferenciado::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers capture this, so they must not fire after the object is gone.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    TField *f = Campo(S("LKP_DOC_FISCAL"));
    f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
}

void TMov_NotaFiscalDocReferenciado::DataSetBeforePost(TDataSet *)
{
    // Rows being deleted, and posts made while the dataset has another status, pass without any of
    // the checks below.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const TField *lDestino = Campo(S("FK_NOTA_FISCAL_DESTINO"));
    if (lDestino->IsNull() || lDestino->AsInteger() == 0)
        throw TExceptionValidacao(S("Por favor informe a nota referenciada."));
    // The other rows, read without moving the cursor.
    TAbsDtSet *d = DtSet();
    const bool lIncluindo = d->State() == dsInsert;
    // Rows count from 0 here while RecNo counts from 1, and a row being inserted is not yet in
    // RecordCount. Editing the second of three rows gives lAtual 1 and lLinhas 3, so rows 0 and 2
    // are compared; inserting after them at row 3 gives lLinhas 4 and compares rows 0 to 2.
    const int lAtual = lIncluindo ? d->LinhaInsercao() : d->RecNo() - 1;
    const int lLinhas = d->RecordCount() + (lIncluindo ? 1 : 0);
    const int lColuna = lDestino->Index();
    for (int r = 0; r < lLinhas; ++r) {
        if (r == lAtual)
            continue;
        const Variant v = d->ValueAt(r, lColuna);
        if (!v.IsNull() && !v.IsEmpty() && v.AsInteger() == lDestino->AsInteger())
            throw TExceptionValidacao(S("Já existe um registro com essa nota de destino!"));
    }
    // Without configuration, company data or a company entry this is null, which the next test
    // treats like a layout other than 4.00: model 02 is then refused.
    TSysCfgEmpresa *e = GSysCfg() && DadosGerais ? GSysCfg()->Empresa(DadosGerais->EmpresaID()) : nullptr;
    // 1 is the position of model 02 in Modelos(), not the model number.
    if ((!e || e->Fiscal()->NFe()->NFeVersao != TNfeLy_Versao400) && !Campo(S("LKP_DOC_FISCAL"))->IsNull() &&
        Campo(S("LKP_DOC_FISCAL"))->AsInteger() == 1)
        throw TExceptionValidacao(S("Nota de Venda ao Consumidor (Modelo 02) somente a partir do Layout 4.0 da NFE"));
    // Looked up in this object's own transaction, so an NFE row written there but not yet
    // committed is found too. No match arrives as null or empty, and both are refused.
    const Variant lXml = Transaction()->AbsDataBase()->GetLookup(lDestino->AsVariant(), S("FK_NOTA_FISCAL"),
                                                                 S("NOTA_FISCAL_NFE"), S("ID"), QString(),
                                                                 Transaction(), false);
    if (lXml.IsNull() || lXml.IsEmpty())
        throw TExceptionValidacao(S("A nota referenciada precisa possuir chave de acesso!"));
}

// A null field leaves Text as it came, and a number outside the list shows as empty. Display and
// editing get the same text, since the flag is ignored.
void TMov_NotaFiscalDocReferenciado::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull())
        return;
    const int c = Sender->AsInteger();
    Text = c >= 0 && c < Modelos().size() ? Modelos().at(c) : QString();
}

// Blank text clears the field. Anything else must equal a whole entry of Modelos(): "55" alone is
// not found, and unknown text leaves the old value in place without an error.
void TMov_NotaFiscalDocReferenciado::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.trimmed().isEmpty()) {
        Sender->Clear();
        return;
    }
    const int c = int(Modelos().indexOf(Text));
    if (c >= 0)
        Sender->SetAsInteger(c);
}
