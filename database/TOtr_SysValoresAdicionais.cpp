/*
 * Turns user-defined field definitions into columns of a data set and controls what can be entered
 * in them. CreateBefore gives the base class the table, the keys, the column names and the two
 * queries for the chosen category. CreateFieldDefs adds a description column for look-up fields,
 * and CreateAfter attaches handlers according to the field type. These steps share FConfig: the
 * look-up column name that CreateFieldDefs stores there is the one the change handler later uses
 * to find the description field.
 */
#include "TOtr_SysValoresAdicionais.h"

#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TField.h"
#include "TRelDinamicoLookup.h"
#include "enums/TCategoriaCampos.h"

namespace {

// The values of FTipo that get special treatment here; a field of another type keeps the handlers
// it already has.
enum : int { TpInteiro = 0, TpData = 3, TpCadastro = 7 };

const QString kSufixoLookup = QStringLiteral("_Lookup");
constexpr int kTamanhoLookup = 300;

// Typed text that is not a number leaves the field as it was.
void TextoParaInteiro(TField *Sender, const QString &Text)
{
    // Empty text means null, not zero: "" clears the field, "12" stores 12 and "1x" changes
    // nothing.
    int lValor = 0;
    if (Text.isEmpty())
        Sender->Clear();
    else if (TryStrToInt(Text, lValor))
        Sender->SetAsInteger(lValor);
}

// The empty date mask ("  /  /    ") clears the field; an impossible date is dropped.
void TextoParaData(TField *Sender, const QString &Text)
{
    TDateTime lData = 0;
    // Trimming turns the empty mask into "/  /", which is why the comparison has no outer blanks.
    if (Text.isEmpty() || Text.trimmed() == QLatin1String("/  /"))
        Sender->Clear();
    else if (TryStrToDate(Text, lData))
        Sender->SetAsDateTime(lData);
}

}  // namespace

TOtr_SysValoresAdicionais::TOtr_SysValoresAdicionais(TBaseOwner AOwner, TCategoriaCampos pCategoria,
                                                     bool pProdutoGrade, QObject *pFormCamposAdicionais)
    : TBaseSistemaDinamica(AOwner, nullptr, pFormCamposAdicionais),
      FCategoria(pCategoria),
      FProdutoGrade(pProdutoGrade)
{
}

QString TOtr_SysValoresAdicionais::ChaveEstrangeiraDaCategoria(TCategoriaCampos pCategoria, bool pProdutoGrade)
{
    switch (pCategoria) {
    case TCtgrCmps_Produto:
        // The grade flag matters for the product category alone; the other categories ignore it.
        return pProdutoGrade ? QStringLiteral("FK_PRODUTO_GRADE") : QStringLiteral("FK_PRODUTO");
    case TCtgrCmps_PedVenda:
    case TCtgrCmps_PedCompra:
        return QStringLiteral("FK_PEDIDO");
    case TCtgrCmps_CadCliente:
    case TCtgrCmps_CadFornecedor:
    case TCtgrCmps_CadTransportadora:
    case TCtgrCmps_CadFuncionario:
        return QStringLiteral("FK_CADASTRO");
    }
    // Reached by a value outside the listed ones, such as a number cast to the enum; it gets the
    // same column as the registry categories.
    return QStringLiteral("FK_CADASTRO");
}

void TOtr_SysValoresAdicionais::CreateBefore()
{
    TBaseSistemaDinamica::CreateBefore();
    // Computed before the assignments below because the detail key and the values query are both
    // built from it.
    FChaveEstrangeira = ChaveEstrangeiraDaCategoria(FCategoria, FProdutoGrade);

    FTable = QStringLiteral("SYS_VALORES_ADICIONAIS");
    FGenerator = QStringLiteral("GEN_SYS_VALORES_ADICIONAIS");
    FFieldKeyMaster = QStringLiteral("ID");
    FFieldKeyDetail = FChaveEstrangeira;

    FValue_UUID = QStringLiteral("UUID");
    FValue_Campo = QStringLiteral("CAMPO");
    FValue_Valor = QStringLiteral("VALOR");
    FValue_Blob = QStringLiteral("VALOR_BLOB");
    FField_UUID = QStringLiteral("UUID");
    FField_Descricao = QStringLiteral("CAMPO_DESCRICAO");
    FField_Tipo = QStringLiteral("TIPO");
    FField_Enumerado = QStringLiteral("D_ENUMERADO_VALOR");
    FField_Obrigatorio = QStringLiteral("CAMPO_OBRIGATORIO");
    FField_Largura = QStringLiteral("LARGURA");
    FField_LarguraTipo = QStringLiteral("LARGURA_TIPO");
    FField_CadastroTipo = QStringLiteral("CADASTRO_TIPO");
    FField_ValorPadrao = QStringLiteral("VALOR_PADRAO");

    // Products and their grade items share category 0's definitions.
    FSQL_Campos = QStringLiteral("SELECT * FROM SYS_CAMPOS_ADICIONAIS WHERE CATEGORIA = ") +
                  QString::number(int(FCategoria)) + QStringLiteral(" ORDER BY ORDEM, ID");
    // The column name doubles as the parameter name: for TCtgrCmps_CadCliente the condition reads
    // FK_CADASTRO = :FK_CADASTRO.
    FSQL_Valores = QStringLiteral("SELECT * FROM SYS_VALORES_ADICIONAIS WHERE ") + FChaveEstrangeira +
                   QStringLiteral(" = :") + FChaveEstrangeira;
}

void TOtr_SysValoresAdicionais::CreateFieldDefs()
{
    TBaseSistemaDinamica::CreateFieldDefs();
    TFieldDefs &lDefs = FDtSet->FieldDefs();
    for (TConfigDinamica *c : FConfig) {
        if (c->FTipo != TpCadastro)
            continue;
        // A UUID of "A1" gives the column "A1_Lookup". The name must be set before
        // AoAlterarCadastro runs, since that handler searches by it.
        c->FUUID_Lookup = c->FUUID + kSufixoLookup;
        lDefs.Add(c->FUUID_Lookup, ftString, kTamanhoLookup);
    }
}

void TOtr_SysValoresAdicionais::CreateAfter()
{
    TBaseSistemaDinamica::CreateAfter();
    for (const TConfigDinamica *c : FConfig) {
        TField *f = FDtSet->FindField(c->FUUID);
        if (!f)
            continue;
        switch (c->FTipo) {
        case TpInteiro: f->OnSetText = TextoParaInteiro; break;
        case TpData: f->OnSetText = TextoParaData; break;
        // The lambda holds this object's pointer, so the field must not change its value once the
        // object is gone.
        case TpCadastro: f->OnChange = [this](TField *Sender) { AoAlterarCadastro(Sender); }; break;
        default: break;
        }
    }
}

void TOtr_SysValoresAdicionais::AoAlterarCadastro(TField *Sender)
{
    const TConfigDinamica *c = GetConfigPorUUID(Sender->FieldName());
    if (!c)
        return;
    TField *lDescricao = FDtSet->FindField(c->FUUID_Lookup);
    // This branch also ends the recursion: the Clear calls further down come back here with a null
    // field and go no deeper.
    if (Sender->IsNull()) {
        if (lDescricao)
            lDescricao->Clear();
        return;
    }
    const qint64 lId = Sender->AsLargeInt();
    if (lId == 0) {
        Sender->Clear();  // runs this handler again and empties the description
        return;
    }
    // The look-up type of the definition decides the table, the result column and the extra
    // condition of the search by ID.
    const TTipoLookupRecord lLookup = GetTipoLookupRecord(FieldLookupDefRelatorioDinamico(), c->FLookupTipo);
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const Variant lResultado = lBase->GetLookup(Variant(lId), QStringLiteral("ID"), lLookup.Tabela, lLookup.Result,
                                                lLookup.Condicao, nullptr, true);
    if (lResultado.IsNull() || lResultado.IsEmpty()) {
        // An unknown code is refused: the field and its description go empty.
        Sender->Clear();
        // The description needs no clearing here, because the nested call has already done it
        // through the null branch above.
        return;
    }
    if (lDescricao)
        lDescricao->SetAsString(lResultado.AsString());
}
