/*
 * Keeps the barcode rows of one product, from the numbering of in-store codes to the tests a code
 * passes before it is stored. A change to the code cleans the text and grades it in STATUS;
 * posting then refuses blank, repeated or all-zero codes. New in-store numbers come from one
 * database generator and gain an EAN-13 check digit. SendToDB may append the product's own ID as a
 * barcode just before the rows are sent. The Status of the dataset keeps the change handler from
 * re-entering itself.
 */
#include "produto/TCad_ProdutoCodigoBarra.h"

#include "Auxiliares.h"
#include "TFieldHelper.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_Validacao.h"
#include "produto/TCad_Produto.h"
#include "uT_TipoComumException.h"

namespace {

// The position is the stored VALIDADO value: 0 shows Não and 1 shows Sim.
const QStringList kValidado{S("Não"), S("Sim")};

using TFieldHelper::Recusar;

}  // namespace

// The position in the list is the STATUS stored in the table, so reordering the texts would change
// the meaning of existing rows. FieldOnChange itself writes just 0 or 1.
const QStringList &TCad_ProdutoCodigoBarra::TextosStatus()
{
    static const QStringList l{S("Inválido"), S("Válido"), S("Válido com divergência de NCM/CEST"),
                               S("Válido não cadastrado no CCG"), S("Fabricante não liberou os dados")};
    return l;
}

void TCad_ProdutoCodigoBarra::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_CODIGO_BARRA");
    DefTabela().Generator = S("GEN_PRODUTO_CODIGO_BARRA");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    // The left join keeps barcodes that have no PRODUTO_CODIGO_CAIXA row; LKP_CODIGO_CAIXA is Null
    // for them.
    DefTabela().SQL_Select = S("select PCB.*, (PCC.ID)LKP_CODIGO_CAIXA\r"
                               "from PRODUTO_CODIGO_BARRA PCB\r"
                               "left join PRODUTO_CODIGO_CAIXA PCC on (PCB.ID = PCC.FK_COD_BAR_CAIXA)\r"
                               "where (PCB.FK_PRODUTO = :FK_PRODUTO)\r"
                               "order by PCB.ID");
    AddLookup(S("PRODUTO_CODIGO_CAIXA"), S("FK_COD_BAR_CAIXA"), S("ID"), S("ID"), S("LKP_CODIGO_CAIXA"), ftInteger, 0, {},
              true);
}

// The lambdas lead to virtual methods, so a descendant changes a rule by overriding the method,
// without hooking the dataset again.
void TCad_ProdutoCodigoBarra::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    Campo(S("CODIGO_BARRA"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : {"VALIDADO", "STATUS"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
}

void TCad_ProdutoCodigoBarra::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("VALIDADO"))->SetAsInteger(0);
    // Holds until a code is entered, when FieldOnChange grades the row again.
    d->FieldByName(S("STATUS"))->SetAsInteger(1);
    d->FieldByName(S("COD_BAR_CAIXA"))->SetAsString(S("N"));
}

// Weights alternate 1 and 3 from the left, and the digit raises the sum to a multiple of 10. For
// 200000000001 the sum is 2*1 + 1*3 = 5, so 5 is appended, giving 2000000000015. A sum already
// ending in 0 gives the digit 0, not 10.
QString TCad_ProdutoCodigoBarra::CalculaDigitoEan13(const QString &pCodigo)
{
    int lSoma = 0;
    for (int i = 0; i < 12 && i < pCodigo.size(); ++i)
        lSoma += pCodigo.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    const int lResto = lSoma % 10;
    return pCodigo + QString::number(lResto == 0 ? 0 : 10 - lResto);
}

bool TCad_ProdutoCodigoBarra::DigitoConfere(const QString &pCodigo)
{
    const QString c = pCodigo.trimmed();
    for (const QChar ch : c)
        if (!ch.isDigit())
            return true;
    // The digit only: a registered GTIN is the GTIN check's matter, and the in-store codes
    // this entity makes itself (prefix 2) are valid EAN-13s.
    switch (c.size()) {
    case 8: case 12: case 13: case 14:
        return TPZ_Validacao::DigitoGtinConfere(c);
    default:
        return true;
    }
}

// The length picks the test. A 13-digit code starting with 2 fails here even when its check digit
// is right, while DigitoConfere accepts it.
bool TCad_ProdutoCodigoBarra::CodigoGtinValido(const QString &pCodigo)
{
    const QString c = pCodigo.trimmed();
    switch (c.size()) {
    case 8:
        return TPZ_Validacao::Ean8(c);
    case 12:
        return TPZ_Validacao::Ean12(c);
    case 13:
        return TPZ_Validacao::Ean13(c) && !c.startsWith(QLatin1Char('2'));
    case 14:
        return TPZ_Validacao::Ean14(c);
    default:
        return false;
    }
}

namespace {

QString NovoCodigo(TAbsDataBase *pBase)
{
    const QString lNumero = pBase->GetAutoIncrementStr(QStringLiteral("GEN_CODIGO_BARRAS"));
    // The check digit weighs 12 digits: a generator value of another length would make a wrong EAN-13.
    if (lNumero.size() != 12)
        throw TExceptionValidacao(
            QString::fromUtf8("O gerador de códigos de barras (GEN_CODIGO_BARRAS) deve fornecer números de 12 dígitos!"));
    return TCad_ProdutoCodigoBarra::CalculaDigitoEan13(lNumero);
}

}  // namespace

QString TCad_ProdutoCodigoBarra::GerarCodigoBarras()
{
    return NovoCodigo(DefTabela().DataBase);
}

QString TCad_ProdutoCodigoBarra::CodigoLivre(TAbsDataBase *pBase, TAbsTransaction *pTransaction)
{
    QString lCodigo;
    // A stored code may already equal the number drawn, so a new one is drawn until the lookup
    // comes back Null.
    do
        lCodigo = NovoCodigo(pBase);
    while (!pBase->GetLookup(Variant(lCodigo), QStringLiteral("CODIGO_BARRA"), QStringLiteral("PRODUTO_CODIGO_BARRA"),
                             QStringLiteral("ID"), QString(), pTransaction, false)
                .IsNull());
    return lCodigo;
}

// Searches the barcodes of every product, not just the owner's, within this entity's transaction.
// pCondicao narrows the search, as when a row must not find itself.
bool TCad_ProdutoCodigoBarra::TemNaBase(const QString &pCodigo, const QString &pCondicao)
{
    return !DefTabela()
                .DataBase->GetLookup(Variant(pCodigo), S("CODIGO_BARRA"), S("PRODUTO_CODIGO_BARRA"), S("ID"), pCondicao,
                                     Transaction(), false)
                .IsNull();
}

// The code is settled before the row is opened, so a generator that fails leaves no blank row
// behind. The row is not posted here: that is left to the caller.
void TCad_ProdutoCodigoBarra::InsereCodigodeBarras()
{
    QString lCodigo;
    do
        lCodigo = GerarCodigoBarras();
    while (TemNaBase(lCodigo));
    Incluir();
    Campo(S("CODIGO_BARRA"))->SetAsString(lCodigo);
}

void TCad_ProdutoCodigoBarra::EditaCodigodeBarras()
{
    if (DtSet()->State() != dsEdit && DtSet()->State() != dsInsert)
        Editar();
    // The new code is not looked up here; DataSetBeforePost refuses it if another row already
    // holds it.
    Campo(S("CODIGO_BARRA"))->SetAsString(GerarCodigoBarras());
}

void TCad_ProdutoCodigoBarra::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (Sender->FieldName().toUpper() != S("CODIGO_BARRA") || Sender->IsNull() || DtSet()->Status() != DtSetSt_Browsing)
        return;
    // Writing the field below fires OnChange again, and the nested call returns at the test above
    // because Status is Handling. The catch restores Browsing before rethrowing; otherwise later
    // changes would go ungraded and DataSetBeforePost would skip its checks.
    DtSet()->SetStatus(DtSetSt_Handling);
    try {
        // A code pasted from a list keeps its line break; the stored code does not.
        QString lCodigo = Sender->AsString();
        // The break becomes a space, which trimmed drops at either end of the code; one in the
        // middle stays as a space.
        lCodigo.replace(S("\r\n"), S(" "));
        Sender->SetAsString(lCodigo.trimmed());
    } catch (...) {
        DtSet()->SetStatus(DtSetSt_Browsing);
        throw;
    }
    DtSet()->SetStatus(DtSetSt_Browsing);
    // Graded after the cleanup, on the text that will be stored. VALIDADO goes back to 0 because
    // an earlier validation was of another code.
    Campo(S("STATUS"))->SetAsInteger(CodigoGtinValido(Sender->AsString()) ? 1 : 0);
    Campo(S("VALIDADO"))->SetAsInteger(0);
}

void TCad_ProdutoCodigoBarra::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    TField *lCodigo = d->FieldByName(S("CODIGO_BARRA"));
    const QString lTexto = lCodigo->AsString().trimmed();
    if (lCodigo->IsNull() || lTexto.isEmpty())
        Recusar(lCodigo, S("Código de Barras obrigatoriamente tem que estar preenchido"));
    // A stored row must not find itself: ID 15 searches with ID<>15. When the ID reads 0 there is
    // no row to exclude.
    const int lId = d->FieldByName(S("ID"))->AsInteger();
    if (TemNaBase(lCodigo->AsString(), lId != 0 ? S("ID<>%1").arg(lId) : QString()))
        Recusar(lCodigo, S("Este codigo de barras ja existe, por favor tente outro!"));
    if (!DefTabela()
             .DataBase
             ->GetLookup(Variant(lCodigo->AsString()), S("CODIGO_COMBO"), S("PRODUTO_COMBO"), S("ID"), {}, Transaction(),
                         false)
             .IsNull())
        Recusar(lCodigo, S("O codigo de barras do produto não pode ser igual ao código de um Combo cadastrado!"));
    // The count of zeros is compared with the length, so 0000 is refused and 0001 passes. The
    // blank test has to come first, since an empty text would match too.
    if (lTexto.count(QLatin1Char('0')) == lTexto.size())
        throw TExceptionValidacao(S("O Código de Barras não pode ser uma sequência de Zeros (0)!"));
}

int TCad_ProdutoCodigoBarra::CadastrarCodigoBarraIgualID()
{
    auto *lProduto = dynamic_cast<TCad_Produto *>(Owner());
    if (!lProduto || !FCadastraCodigoIgualID || !lProduto->DtSet()->Active() || lProduto->DtSet()->IsEmpty())
        return 0;
    const QString lId = lProduto->Campo(S("ID"))->AsString();
    TAbsDtSet *d = DtSet();
    // These tests apply only when the product already has barcodes. With an empty list the ID is
    // appended whatever the product's TIPO or the parameter, and the duplicate test is left to
    // DataSetBeforePost.
    if (!d->IsEmpty()) {
        const int lTipo = lProduto->Campo(S("TIPO"))->AsInteger();
        if (lTipo == 1 || lTipo == 2 || lTipo == 15)
            return 0;
        if (VarToStr(DefTabela().DataBase->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), S("CODBARRAS_IGUAL_ID"), {},
                                                     Transaction(), false)) != S("S"))
            return 0;
        if (TemNaBase(lId))
            return 0;
        // TemNaBase finds what is in the database; this scan also finds a row still waiting in the
        // dataset.
        for (d->First(); !d->Eof(); d->Next())
            if (d->FieldByName(S("CODIGO_BARRA"))->AsString() == lId)
                return 0;
    }
    Incluir();
    // Product 57 gets the code 57, whose length is not that of a GTIN, so FieldOnChange sets
    // STATUS to 0.
    Campo(S("CODIGO_BARRA"))->SetAsString(lId);
    Gravar();
    return 1;
}

void TCad_ProdutoCodigoBarra::SendToDB()
{
    // Has to run before the base method, or the appended row would miss this send.
    CadastrarCodigoBarraIgualID();
    TBaseSistema::SendToDB();
}

// A validation holds for the NCM and CEST the product had, so each row loses its mark. STATUS
// stays, as it grades the code alone. The cursor ends after the last row.
void TCad_ProdutoCodigoBarra::onChangeCestNcm(TComponent *)
{
    TAbsDtSet *d = DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        Editar();
        Campo(S("VALIDADO"))->SetAsInteger(0);
        Gravar();
    }
}

void TCad_ProdutoCodigoBarra::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull()) {
        Text.clear();
        return;
    }
    const QStringList &l = Sender->FieldName().toUpper() == S("STATUS") ? TextosStatus() : kValidado;
    const int i = Sender->AsInteger();
    // A value outside the list is shown as its number: 7 appears as 7.
    Text = i >= 0 && i < l.size() ? l.at(i) : Sender->AsString();
}

void TCad_ProdutoCodigoBarra::FieldSetText(TField *Sender, const QString &Text)
{
    // Leaving a Null field empty keeps it Null instead of looking the empty text up in the list.
    if (Sender->IsNull() && Text.isEmpty())
        return;
    const QStringList &l = Sender->FieldName().toUpper() == S("STATUS") ? TextosStatus() : kValidado;
    Sender->SetAsInteger(int(l.indexOf(Text)));
}
