/*
 * Keeps a party's differentiated taxation and shows its two coded fields as text. Tipos and
 * Destinos hold the texts, and FieldGetText and FieldSetText translate between them and the stored
 * integers through Lista. Before a post, the chosen type is compared with the state of the party's
 * billing address, which lives in a sibling component under the same owner.
 */
#include "pessoas/empresa/TCad_CadastroTributoDiferenciado.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"

namespace {

// Picks the list by field name, so one pair of handlers serves both fields; any other field gives
// nullptr.
const QStringList *Lista(TField *pCampo)
{
    const QString n = pCampo->FieldName().toUpper();
    if (n == QLatin1String("TIPO"))
        return &TCad_CadastroTributoDiferenciado::Tipos();
    if (n == QLatin1String("DESTINO"))
        return &TCad_CadastroTributoDiferenciado::Destinos();
    return nullptr;
}

}  // namespace

const QStringList &TCad_CadastroTributoDiferenciado::Tipos()
{
    // DataSetBeforePost tests for code 1, the position of "TTD (SC)". Inserting or reordering
    // texts would change the meaning of stored rows; new ones belong at the end.
    static const QStringList l{QStringLiteral("Não Utiliza"), QStringLiteral("TTD (SC)")};
    return l;
}

const QStringList &TCad_CadastroTributoDiferenciado::Destinos()
{
    static const QStringList l{QStringLiteral("Todos"), QStringLiteral("Simples Nacional"),
                               QStringLiteral("Lucro Real / Lucro Presumido")};
    return l;
}

void TCad_CadastroTributoDiferenciado::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    DefTabela().TableName = S("CADASTRO_TRIB_DIF");
    DefTabela().Generator = S("GEN_CADASTRO_TRIB_DIF");
    DefTabela().GeneratorField = S("ID");
    DefTabela().SQL_Select = S("Select * from CADASTRO_TRIB_DIF where FK_CADASTRO = :FK_CADASTRO");
}

void TCad_CadastroTributoDiferenciado::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // Campo must already find these fields, hence the hooks come after the base class's
    // CreateAfter.
    for (const char *c : {"TIPO", "DESTINO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
}

void TCad_CadastroTributoDiferenciado::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lTipo = d->FieldByName(S("TIPO"));
    // Without a TCad_Cadastro as owner there are no addresses to compare and only the rate is
    // checked.
    if (auto *lDono = dynamic_cast<TCad_Cadastro *>(Owner()))
        for (TCad_CadastroEndereco *e : lDono->ComponentsOf<TCad_CadastroEndereco>()) {
            // An address component that is closed or has no rows says nothing about the state and
            // is passed over.
            if (!e->DtSet()->Active() || e->DtSet()->IsEmpty())
                continue;
            // A new company's address has no ID until it is sent: its row alone counts, or a company
            // billed elsewhere would get TTD (SC) on its first save.
            ExigirCampo(!(!lTipo->IsNull() && lTipo->AsInteger() == 1 &&
                          e->Campo(S("UF"))->AsString() != QLatin1String("SC") && e->TipoEndereco() == EndTp_Fatura &&
                          e->DtSet()->RegStatus() != RegSt_Deleting),
                        lTipo, QStringLiteral("TTD (SC) somente é válido para o estado de Santa Catarina."));
        }
    TField *lAliquota = d->FieldByName(S("ALIQUOTA_INTERNA"));
    // Zero is a valid rate, but it has to be entered: null is refused here and negatives on the
    // next line.
    ExigirCampo(!lAliquota->IsNull(), lAliquota, QStringLiteral("É necessário preencher a aliquota Interna!"));
    ExigirCampo(lAliquota->AsFloat() >= 0, lAliquota, QStringLiteral("A aliquota Interna não pode ser negativa!"));
}

void TCad_CadastroTributoDiferenciado::FieldGetText(TField *Sender, QString &Text, bool)
{
    // Null, a code outside the list and a field without a list all show as blank. For DESTINO,
    // code 2 shows "Lucro Real / Lucro Presumido" and code 3 shows nothing.
    Text.clear();
    const QStringList *l = Lista(Sender);
    if (Sender->IsNull() || !l)
        return;
    const int i = Sender->AsInteger();
    if (i >= 0 && i < l->size())
        Text = l->at(i);
}

void TCad_CadastroTributoDiferenciado::FieldSetText(TField *Sender, const QString &Text)
{
    // Emptying the field stores null, which is different from code 0, the first text of the list.
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QStringList *l = Lista(Sender);
    Sender->SetAsInteger(l ? int(l->indexOf(Text)) : -1);
}
