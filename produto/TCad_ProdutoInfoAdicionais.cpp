/*
 * Keeps the additional details of a product or a grade: defaults for new rows, reactions to edited
 * numbers and the checks before a post. An edited number first turns blank numbers into 0, then
 * writes length x width x height into the owner's CUBAGEM. A post checks the texts, the images of
 * the full description, the bar code, the friendly URL and the dimensions, looking up other rows
 * in this object's transaction. Edits and posts made outside the browsing status skip this work.
 * The grade's class reuses it over its own table and adds a refusal of deletes and a separate
 * check of its measures.
 */
#include "produto/TCad_ProdutoInfoAdicionais.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TFieldHelper.h"
#include "TPZ_Validacao.h"
#include "produto/TCad_Produto.h"
#include "uT_TipoComumException.h"

namespace {

using TFieldHelper::Recusar;

// The numbers an empty text turns into 0; the first three give the cubage.
const char *const kNumeros[] = {"COMPRIMENTO",      "LARGURA",          "ALTURA",
                                "COMP_PROGRESSIVA", "LARG_PROGRESSIVA", "ALT_PROGRESSIVA",
                                "QUANTIDADE_MINIMA", "FATOR_SUB_SALDO_FIN_ECOMMERCE",
                                "FATOR_SUB_SALDO_FIN_MARKETPLACE"};

// Pairs a dimension's field with the message for a negative value, so the check before a post and
// ValidarMedidas refuse with the same words.
struct TDimensao {
    const char *Campo;
    const char *Negativo;
};
const TDimensao kDimensoes[] = {
    {"COMPRIMENTO", "Comprimento não pode ser negativo !"},
    {"LARGURA", "Largura não pode ser negativa !"},
    {"ALTURA", "Altura não pode ser negativa !"},
    {"COMP_PROGRESSIVA", "Comprimento Progressivo não pode ser negativo !"},
    {"LARG_PROGRESSIVA", "Largura Progressiva não pode ser negativa !"},
    {"ALT_PROGRESSIVA", "Altura Progressiva não pode ser negativa !"},
};

}  // namespace

// Looks at each img tag up to its closing bracket and wants src="http inside, which https also
// satisfies. A text without img tags passes; a tag that is never closed, or whose src is a path
// such as C:\a.png, fails. The match is exact, so a src in single quotes counts as local.
bool TCad_ProdutoInfoAdicionais::ImagensOnline(const QString &pHtml)
{
    const QString lTag = S("<img ");
    // The next search starts past the tag just found; from the same place it would find that tag
    // again without end.
    for (qsizetype i = pHtml.indexOf(lTag); i >= 0; i = pHtml.indexOf(lTag, i + lTag.size())) {
        const qsizetype lFim = pHtml.indexOf(QLatin1Char('>'), i);
        if (lFim < 0 || !pHtml.mid(i, lFim - i).contains(S("src=\"http")))
            return false;
    }
    return true;
}

void TCad_ProdutoInfoAdicionais::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO")});
    DefTabela().TableName = S("PRODUTO_INFO_ADICIONAIS");
    DefTabela().Generator = S("GEN_PRODUTO_INFO_ADICIONAIS");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().SQL_Select = S("Select * from PRODUTO_INFO_ADICIONAIS where FK_PRODUTO = :FK_PRODUTO");
}

void TCad_ProdutoInfoAdicionais::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    FValidarCodBarras = true;
    for (const char *c : kNumeros)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // This field is not in kNumeros, so its changes go no further than the base's FieldOnChange.
    Campo(S("DESCRICAO_EZELNAR"))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

void TCad_ProdutoInfoAdicionais::DataSetNewRecord(TDataSet *d)
{
    d->FieldByName(S("ID"))->SetAsInteger(0);
    d->FieldByName(S("COMPRIMENTO"))->SetAsFloat(0);
    d->FieldByName(S("URL_AMIGAVEL"))->Clear();
    d->FieldByName(S("FATOR_SUB_SALDO_FIN_ECOMMERCE"))->SetAsFloat(0);
    d->FieldByName(S("FATOR_SUB_SALDO_FIN_MARKETPLACE"))->SetAsFloat(0);
    d->FieldByName(S("LIST_IN_FEEDS"))->SetAsString(S("S"));
    // FindField gives null when the set has no such column, where FieldByName would raise an
    // error.
    if (TField *f = d->FindField(S("CODIGO_BARRA")))
        f->Clear();
}

void TCad_ProdutoInfoAdicionais::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    const QString lNome = Sender->FieldName().toUpper();
    bool lNumero = false;
    for (const char *c : kNumeros)
        lNumero = lNumero || lNome == QLatin1String(c);
    if (!lNumero)
        return;
    // All the numbers are visited, not just the edited one. If writing a 0 fires this handler
    // again, that field's text is no longer empty, so the repetition ends.
    for (const char *c : kNumeros) {
        TField *f = Campo(S(c));
        if (f->AsString().isEmpty())
            f->SetAsFloat(0);
    }
    const double c = Campo(S("COMPRIMENTO"))->AsFloat();
    const double l = Campo(S("LARGURA"))->AsFloat();
    const double a = Campo(S("ALTURA"))->AsFloat();
    auto *lDono = dynamic_cast<TBaseSistema *>(Owner());
    // Sides of 10, 20 and 30 give a cubage of 6000. If one of them is 0 or less, or the owner has
    // no CUBAGEM field, the owner is left as it was.
    if (c > 0 && l > 0 && a > 0 && lDono && lDono->DtSet()->FindField(S("CUBAGEM"))) {
        TAbsDtSet *d = lDono->DtSet();
        // The owner's row must be open for editing before CUBAGEM can be written; one already in
        // edit or insert is used as it stands.
        if (d->State() != dsEdit && d->State() != dsInsert)
            d->Edit();
        lDono->Campo(S("CUBAGEM"))->SetAsFloat(c * l * a);
    }
}

void TCad_ProdutoInfoAdicionais::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    // Spaces at the ends do not count towards the limit: 255 characters pass, 256 are refused.
    if (F("META_DESCRICAO")->AsString().trimmed().size() > 255
        || F("META_PALAVRA_CHAVE")->AsString().trimmed().size() > 255)
        throw TExceptionValidacao(S("Não é permitido mais que 255 caracteres neste campo!"));
    TField *lHtml = F("DESCRICAO_COMPLETA");
    if (!lHtml->IsNull() && !lHtml->AsString().trimmed().isEmpty() && !ImagensOnline(lHtml->AsString()))
        throw TExceptionValidacao(S("Há uma imagem local na Descrição Completa (aba eZelnar).\r"
                                    "Por favor altere para uma imagem online."));
    // The lookups below leave out this ID, so a stored row does not clash with its own bar code or
    // URL when posted again.
    const int lId = F("ID")->AsInteger();
    TAbsDataBase *bd = DefTabela().DataBase;
    if (TField *lCodigo = d->FindField(S("CODIGO_BARRA"))) {
        // A code made only of spaces becomes null, which also skips the checks that follow.
        if (!lCodigo->IsNull() && lCodigo->AsString().trimmed().isEmpty())
            lCodigo->Clear();
        const QString lTexto = lCodigo->AsString().trimmed();
        if (FValidarCodBarras && !lTexto.isEmpty()) {
            auto *lProduto = dynamic_cast<TCad_Produto *>(Owner());
            const Variant lOutra = bd->GetLookup(Variant(lCodigo->AsString()), S("CODIGO_BARRA"),
                                                 DefTabela().TableName, S("ID"), S("ID<>%1").arg(lId), Transaction(),
                                                 false);
            // A code held by another row stops the post only when the owner is a TCad_Produto and
            // FMoverCodigoRepetido is off. With the flag on, the code is taken from the other row
            // further down.
            if (!lOutra.IsNull() && lProduto && !FMoverCodigoRepetido)
                Recusar(lCodigo, S("Este Campo GTIN/EAN/UPC ja existe, por favor tente outro!"));
            if (!bd->GetLookup(Variant(lCodigo->AsString()), S("CODIGO_COMBO"), S("PRODUTO_COMBO"), S("ID"), {},
                               Transaction(), false)
                     .IsNull())
                Recusar(lCodigo, S("O campo GTIN/EAN/UPC do produto não pode ser igual ao código de um Combo cadastrado!"));
            // The text is not empty here, so the counts match only when each character is a zero,
            // as in "0000".
            if (lTexto.count(QLatin1Char('0')) == lTexto.size())
                throw TExceptionValidacao(S("O campo GTIN/EAN/UPC não pode ser uma sequência de Zeros (0)!"));
            // The format is required only of a product with STATUS 0; with another status, or an
            // owner of another class, a code in none of the three formats is accepted.
            const bool lAtivo = lProduto && lProduto->Campo(S("STATUS"))->AsInteger() == 0;
            if (lAtivo && !TPZ_Validacao::Ean8(lTexto) && !TPZ_Validacao::Ean12(lTexto) && !TPZ_Validacao::Ean13(lTexto))
                throw TExceptionValidacao(S("O campo GTIN/EAN/UPC não está em nenhum padrão aceito"));
            // Comes after all the checks of the code, so a refused code does not cost the other
            // row its own.
            if (!lOutra.IsNull() && lProduto && FMoverCodigoRepetido)
                bd->ExecuteSQL(Transaction(), S("UPDATE PRODUTO_INFO_ADICIONAIS SET CODIGO_BARRA = '' where ID = :ID"),
                               {lOutra});
        }
    }
    TField *lUrl = F("URL_AMIGAVEL");
    // An empty URL may repeat across rows; only a filled one has to be unique within the table.
    if (!lUrl->AsString().isEmpty()
        && !bd->GetLookup(lUrl->AsVariant(), S("URL_AMIGAVEL"), DefTabela().TableName, S("ID"),
                          S("%1 <> ID and URL_AMIGAVEL <> ''").arg(lId), Transaction(), false)
                .IsNull())
        Recusar(lUrl, S("URL amigável já existente, insira outra !"));
    // A null factor is stored as 0, which covers rows that did not pass through DataSetNewRecord
    // or FieldOnChange.
    for (const char *c : {"FATOR_SUB_SALDO_FIN_ECOMMERCE", "FATOR_SUB_SALDO_FIN_MARKETPLACE"})
        if (F(c)->IsNull())
            F(c)->SetAsFloat(0);
    // A row stored before the dimensions existed holds nulls: those read as 0, not as negative.
    for (const TDimensao &x : kDimensoes)
        if (!F(x.Campo)->IsNull() && F(x.Campo)->AsFloat() < 0)
            Recusar(F(x.Campo), S(x.Negativo));
}

// Changing TableName also redirects the inherited lookups, so repeated bar codes and URLs are
// searched among the grades' rows, while the combo codes are still read from PRODUTO_COMBO.
void TCad_ProdutoGradeInfoAdicionais::CreateBefore()
{
    TCad_ProdutoInfoAdicionais::CreateBefore();
    SetPrimaryKeys({S("ID"), S("FK_PRODUTO_GRADE")});
    DefTabela().TableName = S("PRODUTO_GRADE_INFO_ADICIONAIS");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_INFO_ADD");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().SQL_Select =
        S("Select * from PRODUTO_GRADE_INFO_ADICIONAIS where FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE");
}

void TCad_ProdutoGradeInfoAdicionais::CreateAfter()
{
    TCad_ProdutoInfoAdicionais::CreateAfter();
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
}

void TCad_ProdutoGradeInfoAdicionais::DataSetBeforeDelete(TDataSet *)
{
    // A delete in browsing status is aborted; the row can go only while the data set is under
    // another status.
    if (DtSet()->Status() == DtSetSt_Browsing)
        throw EAbort(S("Operation aborted"));
}

// Works on the current row and stops at the first negative value, PRAZO_REPOSICAO before the
// dimensions. The inherited check before a post covers the dimensions but not PRAZO_REPOSICAO, so
// that rule holds only where this method is called.
void TCad_ProdutoGradeInfoAdicionais::ValidarMedidas()
{
    TField *lPrazo = Campo(S("PRAZO_REPOSICAO"));
    if (lPrazo->AsFloat() < 0)
        Recusar(lPrazo, S("Prazo de Reposição não pode ser negativo !"));
    for (const TDimensao &x : kDimensoes)
        if (Campo(S(x.Campo))->AsFloat() < 0)
            Recusar(Campo(S(x.Campo)), S(x.Negativo));
}
