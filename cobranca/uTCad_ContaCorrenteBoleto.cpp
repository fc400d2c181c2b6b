/*
 * Keeps the boleto configurations of an account, their sealed credentials and their customised
 * print layouts, and builds the search over them. CreateDtSet ties an XML document to the
 * CONFIG_GERAL blob before CreateAfter attaches the events that use it. DataSetBeforePost then
 * works in both directions: it unpacks the document while rows load, and on a save it runs
 * Verificar before packing it again. Layouts are shared rows of SYS_RELATORIO_ITEM, where a
 * positive ID is an original and a negative one a customised copy; the edit and revert methods
 * move the configuration between the two.
 */
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTOtr_ImpressaoBoletoDinamico.h"

#include <QCryptographicHash>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "cobranca/uTCfg_XMLconfiguracao.h"
#include "cobranca/uTOtr_ContaCorrenteConfigDefault.h"
#include "cobranca/uT_CobrancaCampos.h"
#include "config/TSysCfgSegredo.h"
#include "relatorio/uTCfg_RelDinCustomizado.h"
#include "uT_TipoComumException.h"

namespace {

using CobrancaCampos::TCampoTexto;

// The coded fields: their list and the name a refusal gives them.
const TCampoTexto kCamposTexto[] = {
    {"CNAB_LAYOUT", CobrancaTextos::LayoutArquivo, "Layout do arquivo"},
    {"EMISSAO_BLOQUETO_IDENTIFICACAO", CobrancaTextos::EmissaoBoleto, "Emissão do boleto"},
    {"TITULO_ESPECIE", CobrancaTextos::EspeciesTitulo, "Espécie do título"},
    {"STATUS", CobrancaCampos::Status, "Status"},
    {"COBRANCA_TIPO", CobrancaTextos::TipoCobranca, "Tipo de cobrança"},
    {"TIPO_DOCUMENTO", CobrancaTextos::TipoDocumento, "Tipo de documento"},
    {"TIPO_DIAS_PROTESTO", CobrancaTextos::TipoDiasProtesto, "Tipo de dias de protesto"},
    {"ACEITE", CobrancaCampos::SimNao, "Aceite"},
    {"TIPO_DESCONTO", CobrancaCampos::TipoDesconto, "Tipo de desconto"},
    {"FVIRTUAL_TIPO_ENDERECO", CobrancaCampos::TipoEndereco, "Tipo de endereço"},
    {"TIPO_GERACAO", CobrancaTextos::TipoGeracao, "Tipo de geração"},
    {"WS_GERACAO_AUTOMATICA", CobrancaCampos::SimNao, "Geração automática"},
    {"GERAR_PIX", CobrancaCampos::SimNao, "Gerar PIX"},
    {"TIPO_DATA_RETORNO", CobrancaTextos::TipoDataRetorno, "Data do retorno"},
    {"MODELO_IMPRESSAO", CobrancaTextos::ModeloImpressao, "Modelo de impressão"},
    {"TIPO_CHAVE_PIX", CobrancaTextos::ChavePix, "Tipo de chave PIX"},
};

// Null counts as 0 in the day rules.
int Dias(TField *f)
{
    return f->IsNull() ? 0 : f->AsInteger();
}

// Three bank values count as Santander. PermitePix and the FORMA_CADASTRAMENTO rule in Verificar
// both depend on this test, so a change here affects both.
bool EhSantander(TBancosBoleto b)
{
    return b == TBanc_SantanderMeridional || b == TBanc_SantanderBanespa || b == TBanc_Santander;
}

// Santander and Inter may issue PIX with either way of generating, BB only through the web
// service, and other banks not at all.
bool PermitePix(TBancosBoleto b, int pGeracao)
{
    if (EhSantander(b) || b == TBanc_Inter)
        return true;
    return b == TBanc_BB && pGeracao == CobBancTpGer_WebService;
}

}  // namespace

void TCad_ContaCorrenteBoleto::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CONTA_CORRENTE_BOLETO");
    DefTabela().Generator = S("GEN_CONTA_CORRENTE_BOLETO");
    DefTabela().GeneratorField = S("ID");
    // FK_BANCO and the two percentages belong to the account, not to this table; they come through
    // the join on CC. Their names must match the lookups registered below.
    DefTabela().SQL_Select = S("select CCB.*, CC.FK_BANCO, CC.DESCRICAO LKP_CONTA_CORRENTE, CC.JUROS_PERCENTUAL,\r"
                               "       CC.MULTA_PERCENTUAL, BAN.DESCRICAO LKP_BANCO, OP.DESCRICAO LKP_OPERACAO,\r"
                               "       SYS.DESCRICAO LKP_LAYOUT_DINAMICO\r"
                               "  from CONTA_CORRENTE_BOLETO CCB\r"
                               "  left join CONTA_CORRENTE CC on CC.ID = CCB.FK_CONTA_CORRENTE\r"
                               "  left join OPERACAO OP on OP.ID = CCB.FK_OPERACAO\r"
                               "  left join BANCO BAN on BAN.ID = CC.FK_BANCO\r"
                               "  left join SYS_RELATORIO_ITEM SYS on SYS.ID = CCB.FK_LAYOUT_DINAMICO\r"
                               " where CCB.ID = :ID");
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("DESCRICAO"), S("FK_CONTA_CORRENTE"), S("LKP_CONTA_CORRENTE"), ftString, 80);
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("JUROS_PERCENTUAL"), S("FK_CONTA_CORRENTE"), S("JUROS_PERCENTUAL"), ftFloat, 0);
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("MULTA_PERCENTUAL"), S("FK_CONTA_CORRENTE"), S("MULTA_PERCENTUAL"), ftFloat, 0);
    AddLookup(S("CONTA_CORRENTE"), S("ID"), S("FK_BANCO"), S("FK_CONTA_CORRENTE"), S("FK_BANCO"), ftInteger, 0);
    AddLookup(S("OPERACAO"), S("ID"), S("DESCRICAO"), S("FK_OPERACAO"), S("LKP_OPERACAO"), ftString, 80, S("TIPO = 1"));
    AddLookup(S("SYS_RELATORIO_ITEM"), S("ID"), S("DESCRICAO"), S("FK_LAYOUT_DINAMICO"), S("LKP_LAYOUT_DINAMICO"),
              ftString, 80, S("MODELO = 41"));
    // This lookup depends on another one: its key FK_BANCO is itself filled from the chosen
    // account. The bank's name therefore follows from the account in two steps.
    AddLookup(S("BANCO"), S("ID"), S("DESCRICAO"), S("FK_BANCO"), S("LKP_BANCO"), ftString, 80);
}

void TCad_ContaCorrenteBoleto::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The document object needs the data set, so it is created after the base call has made it.
    // DataSetNewRecord and DataSetBeforePost use FConfiguracao without a null test and rely on
    // this step.
    FConfiguracao = TComponent::Create<TCfg_XMLconfiguracao>(this, DtSet());
    FConfiguracao->SetBlobFieldName(S("CONFIG_GERAL"));
    FConfiguracao->SetTabela(S("CONTA_CORRENTE_BOLETO"));
    // The hook has to be in place before the fields are created, because it adds the definitions
    // from TOtr_ContaCorrenteConfigDefault at that moment.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        TOtr_ContaCorrenteConfigDefault::SetDtSetFields(d, TTpDtSet_HalfVirtual);
    };
}

void TCad_ContaCorrenteBoleto::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // The account's charges keep their four decimals on screen (0.033 is not 0.03).
    for (const char *c : {"JUROS_PERCENTUAL", "MULTA_PERCENTUAL"})
        Campo(S(c))->SetDisplayFormat(S(",0.00##"));
    for (const TCampoTexto &c : kCamposTexto)
        CobrancaCampos::Ligar(Campo(QLatin1String(c.Campo)), c);
    // The dynamic print model comes with the layout shipped with the program until another is chosen.
    TField *lModelo = Campo(S("MODELO_IMPRESSAO"));
    // The previous OnChange is captured and called first, so a handler already on the field keeps
    // working. This assignment comes after the Ligar loop for the same reason: whatever is set
    // there is included.
    lModelo->OnChange = [this, lAntes = lModelo->OnChange](TField *f) {
        if (lAntes)
            lAntes(f);
        // Filling the layout is a reaction to a choice made in the browsing status; changes in any
        // other status, such as loading, leave FK_LAYOUT_DINAMICO alone.
        if (DtSet()->Status() != DtSetSt_Browsing || f->IsNull() || f->AsInteger() != TCobBancMdImp_Dinamico)
            return;
        // Only an empty layout is filled, so an original or a customised copy chosen earlier
        // survives switching the print model away and back.
        if (TField *l = Campo(S("FK_LAYOUT_DINAMICO")); l->IsNull())
            l->SetAsInteger(TOtr_ImpressaoBoletoDinamico::GarantirLayoutPadrao(DefTabela().DataBase));
    };
}

void TCad_ContaCorrenteBoleto::DataSetNewRecord(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // The blob starts null here and NewXML at the end starts a new document, so the record begins
    // with no stored settings.
    Campo(S("CONFIG_GERAL"))->Clear();
    for (const char *c : {"CNAB_LAYOUT", "TIPO_DIAS_PROTESTO", "COBRANCA_TIPO", "TIPO_DESCONTO", "BOLETO_MODELO",
                          "EMISSAO_BLOQUETO_IDENTIFICACAO", "TITULO_ESPECIE", "TIPO_CHAVE_PIX", "TIPO_GERACAO"})
        Campo(S(c))->SetAsInteger(0);
    Campo(S("BOLETO_VALOR_ACRESCIMO"))->SetAsFloat(0);
    Campo(S("FORMA_CADASTRAMENTO"))->SetAsInteger(1);
    Campo(S("FVIRTUAL_TIPO_ENDERECO"))->SetAsInteger(1);
    // PRINCIPAL starts as "N", so a new configuration does not clash with the account's existing
    // principal one until the operator marks it.
    for (const char *c : {"ACEITE", "IMPRIME_DOC_INSTRUCAO", "PRINCIPAL"})
        Campo(S(c))->SetAsString(S("N"));
    FConfiguracao->NewXML();
}

void TCad_ContaCorrenteBoleto::DataSetBeforePost(TDataSet *)
{
    // The event also fires while rows are being loaded. At that point the stored document is read
    // and no rule is applied, so an old configuration that breaks today's rules can still be
    // opened.
    if (DtSet()->Status() == DtSetSt_Loading) {
        FConfiguracao->LoadXML();
        return;
    }
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // Verificar comes first for two reasons: a refused save leaves the XML unwritten, and the
    // values it fills in are already set when the document is saved.
    Verificar();
    FConfiguracao->SaveXML();
}

// Checks the configuration against its bank, its account and its own settings, and fills a few
// nulls on the way. The account is tested first because the bank, the company and the rates are
// all reached through it; the rules for single banks come near the end.
void TCad_ContaCorrenteBoleto::Verificar()
{
    TField *lConta = Campo(S("FK_CONTA_CORRENTE"));
    // The bank comes from the account: without one every bank message would name nothing.
    ExigirCampo(!lConta->IsNull(), lConta, S("Selecione uma conta corrente!"));
    TField *lBancoCampo = Campo(S("FK_BANCO"));
    // The account's FK_BANCO, which is the BANCO key, is used directly as the bank code, so the
    // IDs in BANCO have to be the codes that getBancoByCodigo knows. A null bank gives an empty
    // code.
    const QString lCodigo = lBancoCampo->IsNull() ? QString() : lBancoCampo->AsString();
    const QString lBancoTexto = S("Banco ") + lCodigo + S(" - ") + Campo(S("LKP_BANCO"))->AsString();
    const TBancosBoleto lBanco = TBancoFunctions::getBancoByCodigo(lCodigo);
    const TBancoBoletoInfo *lInfo = BancoBoletoInfo(lBanco);
    // The lines below read lInfo without another test, so this check has to stay ahead of them.
    ExigirCampo(lInfo != nullptr, lConta, lBancoTexto + S(" não compatível com boleto!"));
    const int lGeracao = Campo(S("TIPO_GERACAO"))->AsInteger();
    TField *lLayout = Campo(S("CNAB_LAYOUT"));
    const int lLayoutValor = lLayout->AsInteger();
    // Layouts is a bit mask with one bit for each CNAB_LAYOUT value: layout 3 tests 1 << 3 = 8.
    // The range 0 to 7 is tested first, because shifting by a negative or too large number is
    // undefined. The layout matters only for generation by file.
    ExigirCampo(lGeracao != CobBancTpGer_Arquivo ||
                    (lLayoutValor >= 0 && lLayoutValor <= 7 && (lInfo->Layouts & (1u << lLayoutValor)) != 0),
                lLayout, lBancoTexto + S(" não compatível com o layout de arquivo selecionado!"));
    ExigirCampo(lGeracao != CobBancTpGer_WebService || lInfo->WebService, Campo(S("TIPO_GERACAO")),
                lBancoTexto + S(" não compatível com geração via web service!"));
    for (const char *c : {"BOLETO_VALOR_ACRESCIMO", "PERC_DESCONTO"})
        if (Campo(S(c))->IsNull())
            Campo(S(c))->SetAsFloat(0);
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // The company is not among the selected columns, so it is read from the account row. This
    // catches accounts stored without one.
    const Variant lEmpresa = lBase->GetLookup(lConta->AsVariant(), S("ID"), S("CONTA_CORRENTE"), S("FK_EMPRESA"), {},
                                              Transaction(), false);
    ExigirCampo(!Vazio(lEmpresa), lConta, S("Selecione uma conta corrente que tenha empresa adicionada!"));
    ExigirCampo(!Campo(S("DESCRICAO"))->AsString().trimmed().isEmpty(), Campo(S("DESCRICAO")), S("Preencha a descrição!"));
    // Safra is the one bank here that may leave the assignor code empty.
    ExigirCampo(lBanco == TBanc_Safra || !Campo(S("CODIGO_CEDENTE"))->AsString().trimmed().isEmpty(),
                Campo(S("CODIGO_CEDENTE")), S("Preencha o código do cedente!"));
    ExigirCampo(!Campo(S("CARTEIRA"))->AsString().trimmed().isEmpty(), Campo(S("CARTEIRA")), S("Preencha a Carteira!"));
    TField *lBaixa = Campo(S("FVIRTUAL_DIAS_PARA_BAIXA"));
    // Protest and write-off exclude each other, and null counts as 0: 5 days of protest with an
    // empty write-off passes, 5 with 30 is refused.
    ExigirCampo(Dias(Campo(S("PROTESTO_NUMERO_DIAS"))) == 0 || Dias(lBaixa) == 0, Campo(S("PROTESTO_NUMERO_DIAS")),
                S("Não é possível executar Protesto e Baixa simultaneamente!") + QChar(13) +
                    S("Preencha o número de dias para apenas uma ação!"));
    TField *lPrincipal = Campo(S("PRINCIPAL"));
    if (lPrincipal->AsString() == QLatin1String("S")) {
        // The count leaves out the record itself, so saving an existing principal configuration
        // again is accepted. A new record has no ID yet and uses 0, which makes the condition "ID
        // <> 0". The rule holds per account: two accounts may each have a principal configuration.
        const qint32 lId = Campo(S("ID"))->IsNull() ? 0 : Campo(S("ID"))->AsInteger();
        const Variant lOutras =
            lBase->GetLookup(lConta->AsVariant(), S("FK_CONTA_CORRENTE"), S("CONTA_CORRENTE_BOLETO"), S("COUNT(*)"),
                             S("PRINCIPAL = 'S' and ID <> %1").arg(lId), Transaction(), false);
        ExigirCampo(Vazio(lOutras) || lOutras.AsInteger() == 0, lPrincipal,
                    S("Já existe uma configuração marcada como principal!"));
    }
    TField *lModelo = Campo(S("MODELO_IMPRESSAO"));
    // The alternative fixed model is accepted only with web service generation; an empty model
    // passes.
    ExigirCampo(lGeracao == CobBancTpGer_WebService || lModelo->AsInteger() != TCobBancMdImp_FixoAlternativo || lModelo->IsNull(),
                lModelo, S("Boleto não compatível com modelo de impressão alternativo!"));
    // The OnChange handler normally fills the layout, but the operator can clear it afterwards, so
    // it is tested again here.
    ExigirCampo(lModelo->IsNull() || lModelo->AsInteger() != TCobBancMdImp_Dinamico ||
                    !Campo(S("FK_LAYOUT_DINAMICO"))->IsNull(),
                Campo(S("FK_LAYOUT_DINAMICO")), S("Preencha o layout de impressão!"));
    // The operation is required only for the web service; generation by file may leave it empty.
    ExigirCampo(lGeracao != CobBancTpGer_WebService || !Campo(S("FK_OPERACAO"))->IsNull(), Campo(S("FK_OPERACAO")),
                S("Preencha a operação!"));
    // Both values are required for Sicredi alone; other banks are not asked for them.
    if (lBanco == TBanc_Sicredi) {
        TField *lPosto = Campo(S("FVIRTUAL_POSTO_BENEFICIARIO_SICREDI"));
        ExigirCampo(!lPosto->AsString().trimmed().isEmpty(), lPosto, S("Informe o posto beneficiário!"));
        TField *lByte = Campo(S("FVIRTUAL_BYTE_GERACAO_SICREDI"));
        ExigirCampo(!lByte->AsString().trimmed().isEmpty(), lByte, S("Informe o byte de geração!"));
    }
    TField *lForma = Campo(S("FORMA_CADASTRAMENTO"));
    // Santander must have an explicit value, so null is refused there. For other banks null
    // becomes 1, the same value a new record starts with.
    if (lForma->IsNull()) {
        ExigirCampo(!EhSantander(lBanco), lForma, S("Informe a Forma de Cadastramento!"));
        lForma->SetAsInteger(1);
    }
    if (lBanco == TBanc_Inter) {
        const int lDias = Dias(lBaixa);
        // By file, Inter takes only 0, 30 or 60 days; otherwise any number from 0 to 60. So 45
        // days passes for the web service and is refused for a file.
        if (lGeracao == CobBancTpGer_Arquivo)
            ExigirCampo(lDias == 0 || lDias == 30 || lDias == 60, lBaixa,
                        S("Para banco Inter, os dias para baixa devem ser 00, 30 ou 60!"));
        else
            ExigirCampo(lDias >= 0 && lDias <= 60, lBaixa, S("Para banco Inter, os dias para baixa devem ser de 0 a 60!"));
        // With Inter, zero days for write-off is allowed only when the account charges neither
        // fine nor interest.
        if (lDias == 0) {
            // Reads a rate from the stored account row, not from this record's lookup fields. A
            // missing row or a null rate counts as 0.
            const auto lTaxa = [&](const char *pColuna) {
                const Variant v = lBase->GetLookup(lConta->AsVariant(), S("ID"), S("CONTA_CORRENTE"), S(pColuna), {},
                                                   Transaction(), false);
                return Vazio(v) ? 0.0 : v.AsDouble();
            };
            double lValor = lTaxa("MULTA_PERCENTUAL");
            // The fine is read first and the interest only if the fine is 0, so one rate above
            // zero is enough to refuse. Example: fine 0 and interest 0.033 give lValor 0.033, and
            // the save is refused.
            if (lValor == 0)
                lValor = lTaxa("JUROS_PERCENTUAL");
            ExigirCampo(lValor <= 0, lBaixa,
                        lGeracao == CobBancTpGer_Arquivo
                            ? S("É necessário inserir dias para baixa (30 ou 60) para usar juros/multa!")
                            : S("É necessário inserir dias para baixa (1 a 60) para usar juros/multa!"));
        }
    }
    TField *lPix = Campo(S("GERAR_PIX"));
    ExigirCampo(lPix->AsString() != QLatin1String("S") || PermitePix(lBanco, lGeracao), lPix,
                S("O banco selecionado não é compatível com geração de boleto com PIX!"));
}

QString TCad_ContaCorrenteBoleto::Segredo(const QString &pCampo) const
{
    TField *f = DtSet()->FieldByName(pCampo);
    // Null gives an empty string, the counterpart of DefinirSegredo, which clears the field for an
    // empty value.
    return f->IsNull() ? QString() : TSysCfgSegredo::Ler(f->AsString(), pCampo);
}

void TCad_ContaCorrenteBoleto::DefinirSegredo(const QString &pCampo, const QString &pValor)
{
    TField *f = Campo(pCampo);
    // An empty value is stored as null and not as sealed empty text, so a null test on the field
    // is enough to tell whether a credential was set.
    if (pValor.isEmpty())
        f->Clear();
    else
        f->SetAsString(TSysCfgSegredo::Proteger(pValor));
}

// Static, so stored bytes can be read without an open record. A sealed value is unsealed to Base64
// text and decoded to the file's bytes, the reverse of DefinirArquivoKey.
QByteArray TCad_ContaCorrenteBoleto::LerArquivoKey(const QByteArray &pArmazenado)
{
    // Latin-1 maps each byte to one character, so even a binary file can be tested for the seal
    // without a decoding error. The original bytes, not this text, are returned when no seal is
    // found.
    const QString lTexto = QString::fromLatin1(pArmazenado);
    if (pArmazenado.isEmpty() || !TSysCfgSegredo::Protegido(lTexto))
        return pArmazenado;
    return QByteArray::fromBase64(TSysCfgSegredo::Ler(lTexto, S("WS_ARQUIVO_KEY")).toLatin1());
}

QByteArray TCad_ContaCorrenteBoleto::ArquivoKey() const
{
    TField *f = DtSet()->FieldByName(S("WS_ARQUIVO_KEY"));
    return f->IsNull() ? QByteArray() : LerArquivoKey(f->AsBytes());
}

void TCad_ContaCorrenteBoleto::DefinirArquivoKey(const QString &pNome, const QByteArray &pConteudo)
{
    // Empty content removes the file: bytes, name and MD5 are cleared together, so no name or hash
    // remains for a key that is gone.
    if (pConteudo.isEmpty()) {
        for (const char *c : {"WS_ARQUIVO_KEY", "WS_ARQUIVO_KEY_NOME", "WS_ARQUIVO_KEY_MD5"})
            Campo(S(c))->Clear();
        return;
    }
    // Proteger works on text, so the bytes are turned into Base64 first; a binary key would not
    // survive as plain text.
    Campo(S("WS_ARQUIVO_KEY"))->SetAsBytes(TSysCfgSegredo::Proteger(QString::fromLatin1(pConteudo.toBase64())).toLatin1());
    Campo(S("WS_ARQUIVO_KEY_NOME"))->SetAsString(pNome);
    // The MD5 is taken from the file's own bytes, not from the sealed value, so it can be compared
    // with the hash of the original file.
    Campo(S("WS_ARQUIVO_KEY_MD5"))->SetAsString(
        QString::fromLatin1(QCryptographicHash::hash(pConteudo, QCryptographicHash::Md5).toHex()));
}

void TCad_ContaCorrenteBoleto::DefinirArquivoCrt(const QString &pNome, const QByteArray &pConteudo)
{
    if (pConteudo.isEmpty()) {
        for (const char *c : {"WS_ARQUIVO_CRT", "WS_ARQUIVO_CRT_NOME", "WS_ARQUIVO_CRT_MD5"})
            Campo(S(c))->Clear();
        return;
    }
    // Unlike the key, the certificate is stored byte for byte, so it is read back without
    // unsealing or decoding.
    Campo(S("WS_ARQUIVO_CRT"))->SetAsBytes(pConteudo);
    Campo(S("WS_ARQUIVO_CRT_NOME"))->SetAsString(pNome);
    Campo(S("WS_ARQUIVO_CRT_MD5"))->SetAsString(
        QString::fromLatin1(QCryptographicHash::hash(pConteudo, QCryptographicHash::Md5).toHex()));
}

namespace {

// No cache: a copy made a moment ago must be seen.
Variant Relatorio(const Variant &pChave, const char *pChaveCampo, const char *pResultado, const QString &pCondicao = {})
{
    // Finds the row whose pChaveCampo equals pChave, within pCondicao, and returns its pResultado
    // column. Callers test the result with Vazio to learn that no row matched.
    return TBaseDadosPadrao::BD()->GetLookup(pChave, S(pChaveCampo), S("SYS_RELATORIO_ITEM"), S(pResultado), pCondicao,
                                             nullptr, false);
}

}  // namespace

qint32 TCad_ContaCorrenteBoleto::CriarLayoutCustomizado(qint32 pId)
{
    TCfg_RelDinCustomizado c(nullptr, pId);
    return c.Novo(
        [pId](const QString &pDescricao) {
            // Layout 12 named "Boleto" becomes "** CUSTOMIZADO ** (12) Boleto". That prefix takes
            // 23 characters, so 36 remain for the name before the cut at 59.
            return (S("** CUSTOMIZADO ** (") + QString::number(pId) + S(") ") + pDescricao).left(59);
        },
        S("Ocorreu um erro ao Editar o layout: "));
}

// Leaves the record in edit or insert state with the new layout in the field; it does not post, so
// the change is stored only when the configuration is saved.
void TCad_ContaCorrenteBoleto::EditarLayoutDinamico(const QString &pFieldName)
{
    TField *f = Campo(pFieldName);
    if (f->IsNull())
        TFieldHelper::Recusar(f, S("Informe um Layout Dinâmico !"));
    qint32 lId = f->AsInteger();
    // Searches for a copy, which has a negative ID, made from this layout. One copy per original
    // is reused: if layout 12 already has copy -5, the field moves to -5 and no second copy is
    // made. When the field already holds a copy, this result is not used and that copy is opened.
    const Variant lCopia = Relatorio(Variant(lId), "RELATORIO_ORIGINAL", "ID", S("ID < 0"));
    if (lId > 0)
        lId = Vazio(lCopia) ? CriarLayoutCustomizado(lId) : lCopia.AsInteger();
    // The field can be changed only while the record is being edited, so editing starts here
    // unless it is already under way.
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        Editar();
    f->SetAsInteger(lId);
    TCfg_RelDinCustomizado(nullptr, lId).Editar(lId);
}

void TCad_ContaCorrenteBoleto::ReverterLayoutCustom(const QString &pFieldName)
{
    TField *f = Campo(pFieldName);
    if (f->IsNull())
        TFieldHelper::Recusar(f, S("Informe um Layout Dinâmico!"));
    // The sign tells the two kinds apart: a positive ID is an original and has nothing to revert
    // to.
    const qint32 lCopia = f->AsInteger();
    if (lCopia > 0)
        TFieldHelper::Recusar(f, S("Não é possível reverter um layout Original!"));
    // The original is found before the record is touched, so a copy whose source is unknown is
    // refused with the field unchanged. It also has to precede the delete, since the link to the
    // original is kept in the copy's own row.
    const Variant lOriginal = Relatorio(Variant(lCopia), "ID", "RELATORIO_ORIGINAL");
    if (Vazio(lOriginal) || lOriginal.AsInteger() <= 0)
        TFieldHelper::Recusar(f, S("Ocorreu um erro ao Reverter o layout :") +
                                     S("o layout original desta cópia não foi encontrado."));
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        Editar();
    f->SetAsInteger(lOriginal.AsInteger());
    // The copy is shared by every configuration that customised the same layout.
    const qint32 lId = Campo(S("ID"))->IsNull() ? 0 : Campo(S("ID"))->AsInteger();
    // This record is left out of the count because its stored row may still name the copy: the
    // field was changed just above and has not been posted here. Any other configuration that
    // names the copy keeps it from being deleted.
    const Variant lOutras = TBaseDadosPadrao::BD()->GetLookup(Variant(lCopia), S("FK_LAYOUT_DINAMICO"),
                                                             S("CONTA_CORRENTE_BOLETO"), S("COUNT(*)"),
                                                             S("ID <> %1").arg(lId), nullptr, false);
    if (!Vazio(lOutras) && lOutras.AsInteger() > 0)
        return;
    try {
        TBaseDadosPadrao::BD()->ExecuteSQL(nullptr, S("delete from SYS_RELATORIO_ITEM where ID = ?"), {Variant(lCopia)});
    } catch (const Exception &) {
        // A copy that cannot go now stays; the configuration already points back.
    }
}

QString TCns_ContaCorrenteBoleto::RetornaSQL()
{
    const QString f = RetornaFiltro();
    // The left join keeps a configuration in the list even when its account is not found; the
    // account name is then null. As in the account search, the condition comes without "where" and
    // the clause is added only when there is one.
    return S("select CCB.ID, CCB.DESCRICAO, CCB.PRINCIPAL, CCB.STATUS, CC.DESCRICAO LKP_CONTA_CORRENTE\r"
             "  from CONTA_CORRENTE_BOLETO CCB\r"
             "  left join CONTA_CORRENTE CC on CC.ID = CCB.FK_CONTA_CORRENTE") +
           (f.isEmpty() ? QString() : S("\rwhere ") + f) + S("\rorder by CCB.ID");
}

QString TCns_ContaCorrenteBoleto::RetornaFiltro()
{
    QString f;
    // An ID of 0 adds no condition. FiltroPadrao is applied to the ID as an equality and to the
    // description as a contains search, listed in the same order as the two columns.
    if (ID != 0)
        TPZ_DataBase::FiltraNro(f, S("CCB.ID"), double(ID), Igual);
    if (!FiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(f, FiltroPadrao, {S("CCB.ID"), S("CCB.DESCRICAO")}, {IgualA, Contem});
    return f;
}

void TCns_ContaCorrenteBoleto::LimpaFiltro()
{
    // Both filters return to the values that RetornaFiltro skips, so RetornaSQL then produces the
    // select without a where clause.
    ID = 0;
    FiltroPadrao.clear();
}
