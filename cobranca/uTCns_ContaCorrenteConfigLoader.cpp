/*
 * Gathers the settings of an account configuration, a batch or a web-service registration into one
 * in-memory row. PopularDtSet empties the three source entities and the row, then loads the chosen
 * source by key inside a transaction, together with the account configuration it points to.
 * CopiarRegistro copies the source field by field and lays the account's folders and credentials
 * over the result. The account entity must therefore be loaded before the copy, because an empty
 * one skips that last step.
 */
#include "cobranca/uTCns_ContaCorrenteConfigLoader.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "cobranca/uTCad_CNABLote.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"
#include "cobranca/uT_CobrancaCampos.h"
#include "uT_TipoComumException.h"

namespace {

using CobrancaCampos::TCampoTexto;

// Each first column must name a field that SetDtSetFields creates, since AfterConstruction looks
// every one up when the loader is built.
const TCampoTexto kCamposTexto[] = {
    {"CNAB_LAYOUT", CobrancaTextos::LayoutArquivo, "Layout do arquivo"},
    {"EMISSAO_BLOQUETO_IDENTIFICACAO", CobrancaTextos::EmissaoBoleto, "Emissão do boleto"},
    {"TITULO_ESPECIE", CobrancaTextos::EspeciesTitulo, "Espécie do título"},
    {"COBRANCA_TIPO", CobrancaTextos::TipoCobranca, "Tipo de cobrança"},
    {"TIPO_DOCUMENTO", CobrancaTextos::TipoDocumento, "Tipo de documento"},
    {"TIPO_DIAS_PROTESTO", CobrancaTextos::TipoDiasProtesto, "Tipo de dias de protesto"},
    {"ACEITE", CobrancaCampos::SimNao, "Aceite"},
    {"GERAR_PIX", CobrancaCampos::SimNao, "Gerar PIX"},
    {"MODELO_IMPRESSAO", CobrancaTextos::ModeloImpressao, "Modelo de impressão"},
    {"TIPO_ENDERECO", CobrancaCampos::TipoEndereco, "Tipo de endereço"},
};

// The folders and credentials the account's configuration gives, whatever a snapshot says.
constexpr const char *kDaConta[] = {"REMESSA_DIRETORIO",   "RETORNO_DIRETORIO",   "WS_CLIENT_ID",
                                    "WS_CLIENT_SECRET",    "WS_APPLICATION_KEY",  "WS_ARQUIVO_KEY_NOME",
                                    "WS_ARQUIVO_KEY_MD5",  "WS_ARQUIVO_CRT_NOME", "WS_ARQUIVO_CRT_MD5",
                                    "WS_ARQUIVO_KEY",      "WS_ARQUIVO_CRT"};

}  // namespace

TCns_ContaCorrenteConfigLoader::TCns_ContaCorrenteConfigLoader(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

// Defined here because the header just forward-declares the data set types, and unique_ptr needs
// them complete to destroy them.
TCns_ContaCorrenteConfigLoader::~TCns_ContaCorrenteConfigLoader() = default;

void TCns_ContaCorrenteConfigLoader::AfterConstruction()
{
    TBase::AfterConstruction();
    FCCBoleto = TBase::Create<TCad_ContaCorrenteBoleto>(this);
    FCNABLote = TBase::Create<TCad_CNABLote>(this);
    FCnabWs = TBase::Create<TCad_CNABWs>(this);
    FDtSet = std::make_unique<TAbsMemDataSet>();
    FDtSrc = std::make_unique<TAbsDtSrc>();
    FDtSrc->SetDataSet(FDtSet.get());
    // The fields must be defined before CreateDataSet builds the set from them, and Ligar comes
    // last because it works on those fields.
    TOtr_ContaCorrenteConfigDefault::SetDtSetFields(FDtSet.get(), TTpDtSet_NonVirtual);
    FDtSet->CreateDataSet();
    for (const TCampoTexto &c : kCamposTexto)
        CobrancaCampos::Ligar(FDtSet->FieldByName(QLatin1String(c.Campo)), c);
}

TField *TCns_ContaCorrenteConfigLoader::Campo(const QString &pFieldName)
{
    return FDtSet->FieldByName(pFieldName);
}

void TCns_ContaCorrenteConfigLoader::PopularDtSet(TLocalConfig pLocalConfig, qint32 pCodigo)
{
    // No row in either entity, as a load of key 0 would leave them, without asking the database.
    for (TBaseSistema *e : std::initializer_list<TBaseSistema *>{FCCBoleto, FCNABLote, FCnabWs}) {
        // A pending edit or insert is cancelled before its data set is emptied.
        if (e->DtSet()->State() == dsEdit || e->DtSet()->State() == dsInsert)
            e->Cancelar();
        e->DtSet()->EmptyDataSet();
    }
    FDtSet->EmptyDataSet();
    Transaction()->StartTransaction();
    try {
        switch (pLocalConfig) {
        case TLcCfg_ContaCorrente:
            FCCBoleto->LoadFromDB({Variant(pCodigo)});
            CopiarRegistro(FCCBoleto->DtSet());
            break;
        case TLcCfg_Lote: {
            FCNABLote->LoadFromDB({Variant(pCodigo)});
            // A batch that was not found, or one without a linked configuration, leaves the
            // account entity empty, and the batch's own folders and credentials then stand.
            TField *c = FCNABLote->DtSet()->IsEmpty() ? nullptr : FCNABLote->Campo(S("FK_CONTA_CORRENTE_BOLETO"));
            if (c && !c->IsNull())
                FCCBoleto->LoadFromDB({c->AsVariant()});
            CopiarRegistro(FCNABLote->DtSet());
            break;
        }
        case TLcCfg_CnabWs: {
            FCnabWs->LoadFromDB({Variant(pCodigo)});
            const qint32 lConta =
                FCnabWs->DtSet()->IsEmpty() ? 0 : FCnabWs->Campo(S("CONTA_CORRENTE_ID"))->AsInteger();
            // The registration holds the account's ID, not the configuration's, so the key comes
            // from the row marked PRINCIPAL = 'S' of that account. A registration that was not
            // found looks for account 0.
            const Variant lId = Transaction()->AbsDataBase()->GetLookup(
                Variant(lConta), S("FK_CONTA_CORRENTE"), S("CONTA_CORRENTE_BOLETO"), S("ID"), S("PRINCIPAL = 'S'"),
                Transaction(), false);
            if (Vazio(lId))
                throw TExceptionValidacao(S("Configuração de boleto não localizado!"));
            FCCBoleto->LoadFromDB({lId});
            CopiarRegistro(FCnabWs->DtSet());
            break;
        }
        }
        Transaction()->Commit();
    } catch (...) {
        // The rollback comes first, then the original error goes on to the caller unchanged.
        Transaction()->Rollback();
        throw;
    }
}

void TCns_ContaCorrenteConfigLoader::CopiarRegistro(TDataSet *pOrigem)
{
    FDtSet->Append();
    // The destination drives the copy: extra columns in the source are ignored, but a settings
    // field that the source has under neither its plain nor its prefixed name is an internal
    // error. A new key must therefore exist in all three sources.
    for (int i = 0; i < FDtSet->Fields().Count(); ++i) {
        TField *f = FDtSet->Fields()[i];
        TField *o = pOrigem->FindField(f->FieldName());
        if (!o)
            o = pOrigem->FindField(TOtr_ContaCorrenteConfigDefault::Prefixo() + f->FieldName());
        if (!o)
            throw TExceptionErroInterno(S("Campo não configurado em: TCns_ContaCorrenteConfigLoader"));
        // An empty source still gives a row, with each field null.
        if (pOrigem->IsEmpty() || o->IsNull())
            f->Clear();
        else if (f->IsBlob())
            f->SetAsBytes(o->AsBytes());
        else
            f->SetAsVariant(o->AsVariant());
    }
    if (!FCCBoleto->DtSet()->IsEmpty()) {
        TAbsDtSet *c = FCCBoleto->DtSet();
        // A null in the account clears the value copied from the snapshot, so an old folder or
        // credential does not remain.
        for (const char *n : kDaConta) {
            TField *o = c->FieldByName(S(n));
            TField *f = FDtSet->FieldByName(S(n));
            if (o->IsNull())
                f->Clear();
            else if (f->IsBlob())
                f->SetAsBytes(o->AsBytes());
            else
                f->SetAsString(o->AsString());
        }
        // The account's credentials are sealed in its row; the loaded settings carry them clear.
        for (const char *n : {"WS_CLIENT_SECRET", "WS_APPLICATION_KEY"})
            if (!c->FieldByName(S(n))->IsNull())
                FDtSet->FieldByName(S(n))->SetAsString(FCCBoleto->Segredo(S(n)));
        // Must come after the loop above, which copied the stored bytes; ArquivoKey then supplies
        // the key that the settings carry.
        if (!c->FieldByName(S("WS_ARQUIVO_KEY"))->IsNull())
            FDtSet->FieldByName(S("WS_ARQUIVO_KEY"))->SetAsBytes(FCCBoleto->ArquivoKey());
    }
    // Ends the Append, turning the filled buffer into the single row that Campo and DtSrc expose.
    FDtSet->Post();
}
