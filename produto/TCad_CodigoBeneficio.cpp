/*
 * Maintains the benefit codes that hang below a product's fiscal rows: it defines table, keys and
 * query, fills new rows, and shows two numeric fields as text. Checks come at two levels: a row is
 * checked before it is posted, and Validar checks all codes of one fiscal row together, called
 * through a hook that CreateAfter places on the master. Validar walks the same data set the screen
 * uses, so it must put filter and position back.
 */
#include "produto/TCad_CodigoBeneficio.h"

#include <QSet>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TPZ_Sistema.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "uT_TipoComumException.h"

// The position in the list is the number stored in TIPO, so entries must not be reordered. Validar
// loops over this list too, so a text added at the end is checked as a further type.
const QStringList &TCad_CodigoBeneficio::TextosTipo()
{
    static const QStringList l{S("Venda Interna"), S("Venda Interestadual"), S("Importação")};
    return l;
}

// Position 1, "Sim", is the value Validar counts as principal.
const QStringList &TCad_CodigoBeneficio::TextosPrincipal()
{
    static const QStringList l{S("Não"), S("Sim")};
    return l;
}

void TCad_CodigoBeneficio::CreateBefore()
{
    TBaseSistemaTerceiroNivel::CreateBefore();
    DefTabela().TableName = S("PRODUTO_CODIGO_BENEFICO");
    DefTabela().Generator = S("GEN_PRODUTO_CODIGO_BENEFICO");
    DefTabela().GeneratorField = S("ID");
    SetPrimaryKeys({S("FK_PRODUTO_FISCAL"), S("ID")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_FISCAL");
    // The query loads the codes of all fiscal rows of the product, not of one row, which is why
    // Validar has to filter by FK_PRODUTO_FISCAL.
    DefTabela().SQL_Select = S("select CB.*, PF.FK_PRODUTO, PF.ID LKP_PRODUTO_FISCAL_ID\r"
                               "from PRODUTO_CODIGO_BENEFICO CB\r"
                               "inner join PRODUTO_FISCAL PF on (PF.ID = CB.FK_PRODUTO_FISCAL)\r"
                               "where (PF.FK_PRODUTO = :FK_PRODUTO)\r"
                               "order by CB.ID");
}

QString TCad_CodigoBeneficio::TabelaFiscal() const
{
    return S("PRODUTO_FISCAL");
}

void TCad_CodigoBeneficio::CreateAfter()
{
    TBaseSistemaTerceiroNivel::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    for (const char *c : {"TIPO", "PRINCIPAL"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // The fiscal row's checks end with this list's, unless the caller chose another.
    if (auto *lFiscal = dynamic_cast<TCad_ProdutoFiscal *>(Master()); lFiscal && !lFiscal->ValidaCodigoBeneficio)
        lFiscal->ValidaCodigoBeneficio = [this](qint32 pId) { Validar(pId); };
}

// The zeros stand for the first texts of the two lists, so a new code starts as "Venda Interna"
// and not principal.
void TCad_CodigoBeneficio::DtSetNewRecord(TDataSet *d)
{
    TBaseSistemaTerceiroNivel::DtSetNewRecord(d);
    d->FieldByName(S("ID"))->SetAsInteger(0);
    d->FieldByName(S("TIPO"))->SetAsInteger(0);
    d->FieldByName(S("PRINCIPAL"))->SetAsInteger(0);
    d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

void TCad_CodigoBeneficio::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QStringList &l = Sender->FieldName().toUpper() == S("TIPO") ? TextosTipo() : TextosPrincipal();
    const int i = Sender->AsInteger();
    // A number outside the list is shown as it is stored, so an unexpected value such as 7 stays
    // visible as "7".
    Text = i >= 0 && i < l.size() ? l.at(i) : Sender->AsString();
}

// The reverse of FieldGetText: the text's position is stored, so "Importação" becomes 2, and an
// empty text makes the field null.
void TCad_CodigoBeneficio::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QStringList &l = Sender->FieldName().toUpper() == S("TIPO") ? TextosTipo() : TextosPrincipal();
    Sender->SetAsInteger(int(l.indexOf(Text)));
}

void TCad_CodigoBeneficio::DataSetBeforePost(TDataSet *d)
{
    // The checks apply only while the data set's status is browsing; posts in another status, or
    // of a row being deleted, pass unchecked.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lCodigo = d->FieldByName(S("CBENEF"));
    ExigirCampo(!(lCodigo->IsNull() || lCodigo->AsString().trimmed().isEmpty()), lCodigo, S("Preencha o código"));
    // Covers rows that reach the post without the UUID DtSetNewRecord assigns; an existing one is
    // kept.
    if (d->FieldByName(S("UUID"))->IsNull())
        d->FieldByName(S("UUID"))->SetAsString(TPZ_Sistema::GetUID(true));
}

// Throws TExceptionValidacao at the first broken rule: each type in use needs exactly one
// principal code, and a code may appear once per type.
void TCad_CodigoBeneficio::Validar(qint32 pCadastroFiscalId)
{
    TAbsDataBase *b = DefTabela().DataBase;
    // A fiscal row not saved yet is known only to its entity.
    TBaseSistema *m = Master();
    // The group is sought in the master's current row, then in its other loaded rows, and last in
    // the database, so unsaved edits win over stored values.
    Variant lGrupoId = m->Campo(S("ID"))->AsInteger() == pCadastroFiscalId
                           ? m->Campo(S("FK_PRODUTO_FISCAL_GRUPO"))->AsVariant()
                           : m->DtSet()->Lookup(S("ID"), Variant(pCadastroFiscalId), S("FK_PRODUTO_FISCAL_GRUPO"));
    if (lGrupoId.IsNull() || lGrupoId.IsEmpty())
        lGrupoId = b->GetLookup(Variant(pCadastroFiscalId), S("ID"), TabelaFiscal(), S("FK_PRODUTO_FISCAL_GRUPO"), {},
                                Transaction(), false);
    // The group name serves only the error messages; without a group it is empty and the checks
    // still run.
    const QString lGrupo = lGrupoId.IsNull()
                               ? QString()
                               : VarToStr(b->GetLookup(lGrupoId, S("ID"), S("PRODUTO_FISCAL_GRUPO"), S("DESCRICAO"), {},
                                                       Transaction(), false));
    TAbsDtSet *d = DtSet();
    const QString lFiltro = d->Filter();
    const bool lFiltrado = d->Filtered();
    const bool lTemPosicao = !d->IsEmpty();
    // A bookmark is taken only when there is a row to return to; an empty data set has no
    // position.
    const TBookmark lPosicao = lTemPosicao ? d->GetBookmark() : TBookmark();
    d->DisableControls();
    // The filter is switched off while its text changes, and the bookmark is used only once the
    // old filter is back, because the temporary one may hide that row. If the bookmark no longer
    // works, the first row is taken.
    const auto Restaurar = [&] {
        d->SetFiltered(false);
        d->SetFilter(lFiltro);
        d->SetFiltered(lFiltrado);
        if (lTemPosicao) {
            try {
                d->GotoBookmark(lPosicao);
            } catch (const std::exception &) {
                d->First();
            }
        }
        d->EnableControls();
    };
    try {
        d->SetFiltered(false);
        // For fiscal row 12 the filter reads "(RegSt <> 3) AND FK_PRODUTO_FISCAL = 12".
        d->SetFilter(S("(RegSt <> 3) AND %1 = %2").arg(DefTabela().FieldKeyDetail).arg(pCadastroFiscalId));
        d->SetFiltered(true);
        for (int lTipo = 0; lTipo < TextosTipo().size(); ++lTipo) {
            int lLinhas = 0, lPrincipais = 0;
            for (d->First(); !d->Eof(); d->Next())
                if (d->FieldByName(S("TIPO"))->AsInteger() == lTipo) {
                    ++lLinhas;
                    lPrincipais += d->FieldByName(S("PRINCIPAL"))->AsInteger() == 1 ? 1 : 0;
                }
            // A type without rows passes. Three rows with one principal pass as well, while none
            // or two principals among them throw.
            if (lLinhas > 0 && lPrincipais == 0)
                throw TExceptionValidacao(S("É necessário existir um codigo principal para o tipo %1 no grupo fiscal %2")
                                              .arg(TextosTipo().at(lTipo), lGrupo));
            if (lPrincipais > 1)
                throw TExceptionValidacao(S("Só é possível marcar um código como principal para o tipo %1 no grupo fiscal %2")
                                              .arg(TextosTipo().at(lTipo), lGrupo));
        }
        QSet<QString> lVistos;
        for (d->First(); !d->Eof(); d->Next()) {
            const QString lCodigo = d->FieldByName(S("CBENEF"))->AsString();
            const int lTipo = d->FieldByName(S("TIPO"))->AsInteger();
            // Upper case makes the test ignore letter case: "sp01" and "SP01" of type 0 both give
            // "SP01$0" and clash, while the same code under type 1 gives "SP01$1" and is allowed.
            const QString lChave = (lCodigo + S("$") + QString::number(lTipo)).toUpper();
            if (lVistos.contains(lChave))
                throw TExceptionValidacao(S("Codigo %1 duplicado para o tipo %2 no grupo fiscal %3")
                                              .arg(lCodigo, d->FieldByName(S("TIPO"))->DisplayText(), lGrupo));
            lVistos.insert(lChave);
        }
    } catch (...) {
        // Without this a failed check would leave the screen on the temporary filter with its
        // controls disabled. The bare throw passes the original exception on.
        Restaurar();
        throw;
    }
    Restaurar();
}
