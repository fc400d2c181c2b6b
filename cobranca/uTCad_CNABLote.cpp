/*
 * Binds the remittance, registration, log and alteration entities to their tables and gives them
 * their field behaviour. Each CreateBefore passes the table name, generator, keys and select to
 * Definir. The batch and the registration also inherit a settings snapshot that is edited as
 * virtual fields but stored as XML in one blob, CONFIG_GERAL, with the conversion done whenever a
 * row is posted. The alteration entity adds defaults for new rows and shows its codes as texts.
 */
#include "cobranca/uTCad_CNABLote.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "boleto/proprio/uT_CobBanc_RetornoTipos.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "cobranca/uTCfg_XMLconfiguracao.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"
#include "cobranca/uT_CobrancaCampos.h"

namespace {

// The generator feeds the ID field in every table, also where ID is only part of the key, as in
// the batch items.
void Definir(TBaseSistema *pEntidade, const char *pTabela, const char *pGerador, const QStringList &pChaves,
             const char *pSelect)
{
    pEntidade->SetPrimaryKeys(pChaves);
    pEntidade->DefTabela().TableName = S(pTabela);
    pEntidade->DefTabela().Generator = S(pGerador);
    pEntidade->DefTabela().GeneratorField = S("ID");
    pEntidade->DefTabela().SQL_Select = S(pSelect);
}

// The instruction kinds 2 to 14 and their texts.
const QList<int> &Tipos()
{
    static const QList<int> l = [] {
        QList<int> r;
        for (int i = 2; i <= 14; ++i)
            r << i;
        return r;
    }();
    return l;
}

// Built by walking Tipos(), so both lists share positions: position 0 is kind 2 and position 6 is
// kind 8. The pair must stay aligned for the TIPO field to convert both ways.
const QStringList &TextosTipos()
{
    static const QStringList l = [] {
        QStringList r;
        for (int i : Tipos())
            r << CNABDescricaoInstrucao(TCobBanc_TipoOcorrencia(i));
        return r;
    }();
    return l;
}

}  // namespace

// Needs the table name already defined, which the CreateBefore of the derived classes does. The
// base call comes first because the configuration is attached to the data set it creates.
void TCad_ComConfigGeral::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    FConfiguracao = TComponent::Create<TCfg_XMLconfiguracao>(this, DtSet());
    FConfiguracao->SetBlobFieldName(S("CONFIG_GERAL"));
    FConfiguracao->SetTabela(DefTabela().TableName);
    // Adds the virtual settings fields while the data set's fields are being set up; they are what
    // PreencherConfigGeral writes to.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        TOtr_ContaCorrenteConfigDefault::SetDtSetFields(d, TTpDtSet_FullVirtual);
    };
}

void TCad_ComConfigGeral::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *) {
        // Rows appended while loading bring their own blob, which a fresh XML must not replace.
        if (DtSet()->Status() != DtSetSt_Browsing)
            return;
        Campo(S("CONFIG_GERAL"))->Clear();
        FConfiguracao->NewXML();
    };
    // The direction depends on the status. While loading, posting a row unpacks its blob into the
    // virtual fields; while browsing, it packs them back so that the blob is saved with the row.
    // In other statuses neither happens.
    DtSet()->BeforePost = [this](TDataSet *) {
        if (DtSet()->Status() == DtSetSt_Loading)
            FConfiguracao->LoadXML();
        else if (DtSet()->Status() == DtSetSt_Browsing)
            FConfiguracao->SaveXML();
    };
}

void TCad_ComConfigGeral::PreencherConfigGeral(TDataSet *pDtSet)
{
    for (int i = 0; i < pDtSet->Fields().Count(); ++i) {
        TField *f = pDtSet->Fields()[i];
        // Only the virtual fields change here; the blob receives the values when the row is
        // posted.
        Campo(TOtr_ContaCorrenteConfigDefault::Prefixo() + f->FieldName())->SetAsVariant(f->AsVariant());
    }
}

void TCad_CNABLote::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // This generator does not follow the GEN_ plus table name pattern of the other entities.
    Definir(this, "CNAB_LOTE", "GEN_CNAB_LOTE_NEW", {S("ID")}, "Select CL.*\r  from CNAB_LOTE CL\rwhere CL.ID = :ID");
}

void TCad_CNABLoteItem::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // The select filters by batch alone, so it brings all of a batch's items, while the key also
    // needs the ID to tell them apart.
    Definir(this, "CNAB_LOTE_ITEM", "GEN_CNAB_LOTE_ITEM", {S("FK_CNAB_LOTE"), S("ID")},
            "Select CLI.*\r from CNAB_LOTE_ITEM CLI\rwhere CLI.FK_CNAB_LOTE = :FK_CNAB_LOTE");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CNAB_LOTE");
}

void TCad_CNABWs::CreateBefore()
{
    TBaseSistema::CreateBefore();
    // The account comes from the instalment through the join. Being an inner join, it returns no
    // row for a registration whose instalment does not exist.
    Definir(this, "CNAB_WS", "GEN_CNAB_WS", {S("ID")},
            "Select CL.*,CP.FK_CONTA_CORRENTE CONTA_CORRENTE_ID\r  from CNAB_WS CL\r"
            "inner join CONTA_PARCELA cp on cp.ID = cl.FK_CONTA_PARCELA\rwhere CL.ID = :ID");
    // The lookup's target has the same name as the alias in the select above, so the two must be
    // renamed together.
    AddLookup(S("CONTA_PARCELA"), S("ID"), S("FK_CONTA_CORRENTE"), S("FK_CONTA_PARCELA"), S("CONTA_CORRENTE_ID"),
              ftInteger, 0);
}

void TCad_CNABWsLog::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Definir(this, "CNAB_WS_LOG", "GEN_CNAB_WS_LOG", {S("ID")}, "Select CL.*\r  from CNAB_WS_LOG CL\rwhere CL.ID = :ID");
}

void TCad_CNABLoteAlteracao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    Definir(this, "CNAB_LOTE_ALTERACAO", "GEN_CNAB_LOTE_ALTERACAO", {S("ID")},
            "Select CLA.*\r  from CNAB_LOTE_ALTERACAO CLA\rwhere CLA.ID = :ID");
}

void TCad_CNABLoteAlteracao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *) {
        // Defaults are for rows the user or program adds; a loaded row keeps its stored values.
        if (DtSet()->Status() != DtSetSt_Browsing)
            return;
        Campo(S("STATUS"))->SetAsInteger(0);
        Campo(S("TIPO"))->SetAsInteger(5);
        Campo(S("ERRO"))->SetAsString(QString());
        // Takes the time from the database server, so that workstations with different clocks stay
        // comparable.
        Campo(S("DATA_HORA"))->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
    };
    TField *lStatus = Campo(S("STATUS"));
    lStatus->OnGetText = [](TField *Sender, QString &Text, bool) {
        CobrancaCampos::TextoDoCodigo(CobrancaTextos::StatusAlteracao(), Sender, Text);
    };
    lStatus->OnSetText = [](TField *Sender, const QString &Text) {
        CobrancaCampos::CodigoDoTexto(CobrancaTextos::StatusAlteracao(), Sender, Text, S("Status da alteração"));
    };
    TField *lTipo = Campo(S("TIPO"));
    lTipo->OnGetText = [](TField *Sender, QString &Text, bool) {
        // Kinds start at 2, so the code list goes along with the texts; position alone would be
        // off by two.
        CobrancaCampos::TextoDoCodigo(TextosTipos(), Tipos(), Sender, Text);
    };
    lTipo->OnSetText = [](TField *Sender, const QString &Text) {
        CobrancaCampos::CodigoDoTexto(TextosTipos(), Tipos(), Sender, Text, S("Tipo da alteração"));
    };
}
