/*
 * Gives the supplier, carrier and accountant roles their defaults, name copying and save checks,
 * and restricts a party search to one role. Each entity extends the base party handlers: it calls
 * the base first and then adds its own rule, so its values win over the base defaults. The role
 * flag written before a post is the same column that the matching search tests, which is how a
 * saved party shows up in its role's list.
 */
#include "pessoas/TCad_Fornecedor.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDtSet.h"
#include "TFieldHelper.h"
#include "uT_TipoComumException.h"

namespace {

using TFieldHelper::Recusar;

// A trade name already typed is the operator's: the legal name fills only an empty one.
void CopiarRazao(TDataSet *d)
{
    TField *lRazao = d->FieldByName(S("RAZAO_SOCIAL"));
    TField *lFantasia = d->FieldByName(S("FANTASIA"));
    // Because a filled trade name is kept, a later correction of the legal name does not reach it:
    // "Alfa" copied first stays "Alfa" when the legal name becomes "Alfa Ltda".
    if (!SemTexto(lRazao) && SemTexto(lFantasia))
        lFantasia->SetAsString(lRazao->AsString());
}

}  // namespace

void TCad_Fornecedor::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    // This takes the place of any change handler the base put on the field, so RazaoSocialChange
    // has to call the base FieldChange itself.
    Campo(S("RAZAO_SOCIAL"))->OnChange = [this](TField *f) { RazaoSocialChange(f); };
}

void TCad_Fornecedor::RazaoSocialChange(TField *Sender)
{
    TCad_Cadastro::FieldChange(Sender);
    CopiarRazao(DtSet());
}

void TCad_Fornecedor::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    // The operator chooses both; a supplier never waits for approval.
    d->FieldByName(S("CONTRIBUINTE_ICMS"))->Clear();
    d->FieldByName(S("REGIME_APURACAO_ICMS"))->Clear();
    d->FieldByName(S("CHK_FORNECEDOR"))->SetAsString(S("S"));
    d->FieldByName(S("STATUS_APROVACAO"))->SetAsInteger(0);
    // No screen fills commission and minimum purchase, yet a supplier must hold both.
    d->FieldByName(S("COMISSAO_VENDEDOR"))->SetAsFloat(0);
    // Zero rather than null, since DataSetBeforePost refuses a null in either field but accepts 0.
    d->FieldByName(S("VALOR_MINIMO_COMPRA"))->SetAsFloat(0);
}

// The role flag is written before the checks, and the first rule broken refuses the post. Rows
// loaded outside browsing and rows being deleted are exempt from the supplier rules.
void TCad_Fornecedor::DataSetBeforePost(TDataSet *d)
{
    TCad_Cadastro::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    F("CHK_FORNECEDOR")->SetAsString(S("S"));
    if (F("COMISSAO_VENDEDOR")->IsNull())
        Recusar(F("COMISSAO_VENDEDOR"),
                QStringLiteral("Em: Outras Informações [ALT+O] , o campo \"Comissão\" não está preechido!"));
    if (F("CONTRIBUINTE_ICMS")->IsNull())
        Recusar(F("CONTRIBUINTE_ICMS"), QStringLiteral("Informe o campo Contribuinte ICMS!"));
    if (F("REGIME_APURACAO_ICMS")->IsNull())
        Recusar(F("REGIME_APURACAO_ICMS"), QStringLiteral("Informe o Regime de Apuração do ICMS!"));
    // Null and negative are separate refusals with their own messages; the null test here leaves
    // an empty field to the check below.
    if (!F("VALOR_MINIMO_COMPRA")->IsNull() && F("VALOR_MINIMO_COMPRA")->AsFloat() < 0)
        Recusar(F("VALOR_MINIMO_COMPRA"), QStringLiteral("O Valor mínimo para compra não pode ser negativo!"));
    if (F("VALOR_MINIMO_COMPRA")->IsNull())
        Recusar(F("VALOR_MINIMO_COMPRA"),
                QStringLiteral("Em: Outras Informações [ALT+O] , o campo \"Compra Mínima\" não está preechido!"));
}

void TCad_Transportadora::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    for (const char *c : {"RAZAO_SOCIAL", "FISICA_JURIDICA", "CNPJ_CPF"})
        LigarMudanca(S(c));
}

// All three wired fields pass through the base handler; the legal name alone also fills an empty
// trade name.
void TCad_Transportadora::FieldChange(TField *Sender)
{
    TCad_Cadastro::FieldChange(Sender);
    if (Sender->FieldName().compare(QLatin1String("RAZAO_SOCIAL"), Qt::CaseInsensitive) == 0)
        CopiarRazao(DtSet());
}

void TCad_Transportadora::DataSetBeforePost(TDataSet *d)
{
    TCad_Cadastro::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // A new carrier gets its flag here, at the post, as this class sets no defaults for new
    // records.
    d->FieldByName(S("CHK_TRANSPORTADORA"))->SetAsString(S("S"));
    // Counted as stored: blanks count.
    if (d->FieldByName(S("RAZAO_SOCIAL"))->AsString().size() < 3)
        Recusar(d->FieldByName(S("RAZAO_SOCIAL")),
                QStringLiteral("A Razão Social da Transportadora não pode ser inferior a 3 caracteres!"));
}

void TCad_Contabilidade::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    LigarMudanca(S("RAZAO_SOCIAL"));
}

// Unlike the supplier and the carrier, this overwrites a trade name already typed whenever the
// legal name changes. Emptying the legal name leaves the trade name as it is.
void TCad_Contabilidade::FieldChange(TField *Sender)
{
    TCad_Cadastro::FieldChange(Sender);
    // The accountant's trade name always follows the legal name.
    if (Sender->FieldName().compare(QLatin1String("RAZAO_SOCIAL"), Qt::CaseInsensitive) == 0 && !SemTexto(Sender))
        DtSet()->FieldByName(S("FANTASIA"))->SetAsString(Sender->AsString());
}

void TCad_Contabilidade::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    d->FieldByName(S("CHK_CONTABILIDADE"))->SetAsString(S("S"));
    // Set after the base defaults so that a new accountant starts as "F"; the operator can still
    // change it.
    d->FieldByName(S("FISICA_JURIDICA"))->SetAsString(S("F"));
}

void TCad_Contabilidade::DataSetBeforePost(TDataSet *d)
{
    TCad_Cadastro::DataSetBeforePost(d);
    // Every post, loads included: a party loaded here shows the role before it is saved.
    d->FieldByName(S("CHK_CONTABILIDADE"))->SetAsString(S("S"));
}

QString TCns_PapelCadastro::Colunas() const
{
    return QStringLiteral("Cad.*, CadEnd.FONE, CadEnd.CELULAR, CadEnd.CIDADE, CadEnd.UF, CadEnd.FONE_OUTRO, CadEnd.FAX");
}

QString TCns_PapelCadastro::Juncoes() const
{
    // The address type is tested in the join and not in a where clause, so a party without such an
    // address is still listed, with empty phone and city. The alias CadEnd must match the one used
    // in Colunas.
    return QStringLiteral("left join CADASTRO_ENDERECO CadEnd on CadEnd.FK_CADASTRO = Cad.ID and CadEnd.TIPO_ENDERECO = 0");
}

QString TCns_PapelCadastro::RetornaFiltro()
{
    QString f = TCns_Cadastro::RetornaFiltro();
    // With no base filter the result is "(CHK_FORNECEDOR = 'S')"; with a base filter X it is "X
    // and (CHK_FORNECEDOR = 'S')". The parentheses hold a condition containing "or" together.
    if (!FFiltro)
        f = f.isEmpty() ? QLatin1Char('(') + FCondicao + QLatin1Char(')')
                        : f + QStringLiteral(" and (") + FCondicao + QLatin1Char(')');
    return f;
}

void TCns_PapelCadastro::LimpaFiltro()
{
    TCns_Cadastro::LimpaFiltro();
    // Clearing the filters brings the role restriction back, so FFiltro has to be set after this
    // call to have effect.
    FFiltro = false;
}
