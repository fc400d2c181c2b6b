/*
 * Stores the pick-up and delivery addresses of an invoice as rows of one table, told apart by
 * TIPO_ENDERECO. CreateBefore describes the table, its query and its lookups, and CreateAfter
 * hooks the dataset and field events. While a user edits, FieldOnChange rewrites the typed values,
 * and DataSetBeforePost stops a save at the first rule the row breaks. ColocaCep and
 * TOtr_ImportarEndereco::Executar are the two bulk fillers: each opens an edit or insert if none
 * is open, writes the fields and leaves the post to the caller.
 */
#include "pessoas/TCad_CadastroEnderecoFiscal.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "pessoas/uT_MunicipioEndereco.h"
#include "TAbsDtSet.h"
#include "TBaseDadosCEP.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/uT_PessoasSQL.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"

namespace {

// A numeric field also counts as missing at zero or below, so a foreign key of 0 is refused like a
// null one. The numeric test comes before AsFloat, so text is not read as a number.
bool VazioOuZero(TField *f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty() || (f->IsNumeric() && f->AsFloat() <= 0);
}

// With pFoco false the helper gets no field, so the refusal carries only its message.
[[noreturn]] void Recusar(TField *f, const QString &pMensagem, bool pFoco = true)
{
    TFieldHelper::Recusar(pFoco ? f : nullptr, pMensagem);
}

// Copies every same-named field not excluded; a field the destination lacks or refuses is skipped.
void CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pExcluidos)
{
    for (int i = 0; i < pOrigem->Fields().Count(); ++i) {
        TField *f = pOrigem->Fields().Fields(i);
        // Names are compared in upper case, so the exclusion lists must be written in upper case
        // too.
        const QString n = f->FieldName().toUpper();
        if (pExcluidos.contains(n) || n.startsWith(QLatin1String("REGST")))
            continue;
        if (TField *d = pDestino->FindField(n)) {
            try {
                // The value is written without a test for null, so an empty source field can
                // replace one already filled in the destination.
                d->SetAsVariant(f->AsVariant());
            } catch (const std::exception &) {
            }
        }
    }
}

}  // namespace

// One function object serves the whole program. It is returned by reference so that assigning to
// the result installs a dialog for every address object. Until then it is empty, and the CEP
// search tests for that before calling it.
std::function<QString()> &TCad_CadastroEnderecoFiscal::ConsultaCEP()
{
    static std::function<QString()> l;
    return l;
}

void TCad_CadastroEnderecoFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefTabela().TableName = S("NOTA_FISCAL_ENDERECO");
    DefTabela().Generator = S("GEN_NOTA_FISCA_ENDERECO");
    DefTabela().GeneratorField = S("ID");
    SetPrimaryKeys({S("ID")});
    // A detail of the invoice entity when it has one; on its own (an operation's copy) it stands alone.
    if (MasterBase()) {
        DefTabela().FieldKeyMaster = S("ID");
        DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    }
    // The address kind is fixed for the object's life, so its number goes straight into the text:
    // a delivery address reads TIPO_ENDERECO = 1. Only the invoice key stays a parameter. The left
    // joins keep a row whose city or country is not set yet.
    DefTabela().SQL_Select =
        QStringLiteral("select Ed.*, Mun.CODIGO_MUNICIPIO as LKP_MUNICIPIO_CODIGO,\n"
                       "  cast(substring(Mun.MUNICIPIO from 1 for 50) as varchar(50)) as LKP_MUNICIPIO,\n"
                       "  Pa.CODIGO as LKP_PAIS_CODIGO, cast(substring(Pa.DESCRICAO from 1 for 50) as varchar(50)) as LKP_PAIS\n"
                       "from NOTA_FISCAL_ENDERECO Ed\n"
                       "left join UF_MUNICIPIO_IBGE Mun on Mun.ID = Ed.FK_UF_MUNICIPIO_IBGE\n"
                       "left join PAISES Pa on Pa.ID = Ed.FK_PAISES\n"
                       "where Ed.FK_NOTA_FISCAL = :FK_NOTA_FISCAL and Ed.TIPO_ENDERECO = %1")
            .arg(int(vTipoEndereco));
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("cast(substring(MUNICIPIO from 1 for 50) as varchar(50))"),
              S("FK_UF_MUNICIPIO_IBGE"), S("LKP_MUNICIPIO"), ftString, 50);
    AddLookup(S("PAISES"), S("ID"), S("cast(substring(DESCRICAO from 1 for 50) as varchar(50))"), S("FK_PAISES"),
              S("LKP_PAIS"), ftString, 50);
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("CODIGO_MUNICIPIO"), S("FK_UF_MUNICIPIO_IBGE"),
              S("LKP_MUNICIPIO_CODIGO"), ftInteger, 0);
    AddLookup(S("PAISES"), S("ID"), S("CODIGO"), S("FK_PAISES"), S("LKP_PAIS_CODIGO"), ftInteger, 0);
    // The same lookup the other way round: a typed IBGE number finds the city's ID and fills the
    // foreign key, which is the column DataSetBeforePost checks.
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"), S("ID"), S("LKP_MUNICIPIO_CODIGO"),
              S("FK_UF_MUNICIPIO_IBGE"), ftInteger, 0);
    AddLookup(S("PAISES"), S("CODIGO"), S("ID"), S("LKP_PAIS_CODIGO"), S("FK_PAISES"), ftInteger, 0);
    Pesquisas().Declarar(S("CEP"), [] {
        const QString lCep = ConsultaCEP() ? ConsultaCEP()() : TPZ_ConsultaComum::CEP();
        // An empty answer means nothing was chosen and is passed on as unassigned; the country
        // search does the same with code 0.
        return lCep.isEmpty() ? Variant::Unassigned() : Variant(lCep);
    });
    // Read when a search runs, not when it is declared, so the city search follows the state the
    // row has at that moment. With no row it gives an empty state.
    const auto lUF = [this] { return DtSet()->IsEmpty() ? QString() : Campo(S("UF"))->AsString().trimmed(); };
    Pesquisas().Declarar(S("Municipios"), [this, lUF] { return PesquisarMunicipio(DefTabela().DataBase, lUF()); });
    // A city's name typed where its IBGE number goes finds it too.
    Pesquisas().DeclararPorTexto(S("Municipios"), [this, lUF](const QString &pNome) {
        return MunicipioPeloNome(DefTabela().DataBase, lUF(), pNome);
    });
    Pesquisas().Declarar(S("Paises"), [] {
        const qint32 lCodigo = TPZ_ConsultaComum::Paises();
        return lCodigo == 0 ? Variant::Unassigned() : Variant(lCodigo);
    });
}

void TCad_CadastroEnderecoFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    Campo(S("FONE"))->SetEditMask(S("!(99) 9999-9999;1; "));
    for (const char *c : {"UF", "CEP", "CNPJ_CPF"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

// Gate of the event handlers: in any other dataset status, values are neither rewritten nor
// checked.
bool TCad_CadastroEnderecoFiscal::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TCad_CadastroEnderecoFiscal::DataSetNewRecord(TDataSet *d)
{
    // The query filters on this column, so a row saved without its kind would not come back when
    // the address is opened again.
    d->FieldByName(S("TIPO_ENDERECO"))->SetAsInteger(int(vTipoEndereco));
    // Left null so that the check before a save can tell that no number was given.
    d->FieldByName(S("NUMERO"))->Clear();
}

void TCad_CadastroEnderecoFiscal::FieldOnChange(TField *Sender)
{
    if (Sender->IsNull() || !Navegando())
        return;
    const QString n = Sender->FieldName().toUpper();
    // The rewrite must not come back here.
    auto lHandler = Sender->OnChange;
    Sender->OnChange = nullptr;
    // The handler is put back on both ways out, here and after the block. Without the catch, one
    // failed write would leave the field without its handler.
    try {
        if (n == QLatin1String("CEP")) {
            // Keeps the digits and pads on the left to eight: 1310-100 becomes 01310100. Longer
            // input is not cut.
            const QString lDigitos = TPZ_String::GetNumber(Sender->AsString()).rightJustified(8, QLatin1Char('0'));
            if (lDigitos != Sender->AsString())
                Sender->SetAsString(lDigitos);
        } else if (n == QLatin1String("CNPJ_CPF")) {
            // Blanks become null because the check before a save looks for a missing document with
            // IsNull alone.
            if (Sender->AsString().trimmed().isEmpty())
                Sender->Clear();
            else if (const QString m = TPZ_Validacao::CNPJ_CPFSetMask(Sender->AsString()); m != Sender->AsString())
                Sender->SetAsString(m);
        } else if (n == QLatin1String("UF")) {
            // Any state but EX means Brazil, so the country is filled in; if the lookup finds
            // none, the country stays as it was. EX marks a foreign address: the country is
            // emptied and the focus moves to its code.
            TField *lPais = Campo(S("FK_PAISES"));
            if (Sender->AsString() != QLatin1String("EX")) {
                const Variant lBrasil = DefTabela().DataBase->GetLookup(Variant(S("BRASIL")), S("DESCRICAO"), S("PAISES"),
                                                                        S("ID"));
                if (!lBrasil.IsNull() && !lBrasil.IsEmpty())
                    lPais->SetAsVariant(lBrasil);
            } else {
                lPais->Clear();
                Campo(S("LKP_PAIS_CODIGO"))->FocusControl();
            }
        }
    } catch (...) {
        Sender->OnChange = lHandler;
        throw;
    }
    Sender->OnChange = lHandler;
}

void TCad_CadastroEnderecoFiscal::ColocaCep()
{
    TField *lCep = Campo(S("CEP"));
    if (lCep->IsNull())
        return;
    // The directory alone: an invoice address asks no outside service.
    const TEndereco e = TBaseDadosCEP::BD()->RetornaEndereco(lCep->AsString().remove(QLatin1Char('-')).trimmed());
    // A result without a street counts as not found: nothing is written and no edit is opened.
    if (e.Endereco.trimmed().isEmpty())
        return;
    TAbsDtSet *d = DtSet();
    if (d->State() != dsEdit && d->State() != dsInsert) {
        if (d->IsEmpty())
            Incluir();
        else
            Editar();
    }
    // Must be read after the block above, which may just have started the insert.
    const bool lNovo = d->State() == dsInsert;
    const auto Escrever = [&](const char *c, const Variant &v) {
        // A part the directory lacks never blanks a field.
        if (v.IsNull() || v.IsEmpty() || v.AsString().trimmed().isEmpty())
            return;
        TField *f = Campo(S(c));
        if (lNovo || f->IsNull())
            f->SetAsVariant(v);
    };
    Escrever("TIPO", Variant(e.Tipo.trimmed()));
    Escrever("LOGRADOURO", Variant(e.Endereco.trimmed()));
    Escrever("BAIRRO", Variant(e.Bairro.trimmed()));
    Escrever("UF", Variant(e.UF.trimmed()));
    TAbsDataBase *lBase = DefTabela().DataBase;
    Escrever("FK_PAISES", lBase->GetLookup(Variant(S("BRASIL")), S("upper(DESCRICAO)"), S("PAISES"), S("ID")));
    // Taken from the field, not from the directory, because an edited row may have kept its own
    // state. If it kept SP while the CEP belongs to RJ, the city is searched in SP and stays unset
    // unless SP has one of that name.
    const QString lUF = Campo(S("UF"))->AsString().trimmed();
    if (!e.Cidade.trimmed().isEmpty() && !lUF.isEmpty())
        Escrever("FK_UF_MUNICIPIO_IBGE",
                 ValorDaBase(lBase, QStringLiteral("select first 1 ID from UF_MUNICIPIO_IBGE where upper(MUNICIPIO) = :P1 "
                                                   "and UF = :P2"),
                             {Variant(e.Cidade.trimmed().toUpper()), Variant(lUF)}));
}

// The checks run in order and the first refusal ends the save, so the user sees one message at a
// time. A row being deleted is not checked.
void TCad_CadastroEnderecoFiscal::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (!TPZ_Validacao::UFValido(F("UF")->AsString()))
        Recusar(F("UF"), QStringLiteral("UF do Endereço Invalido"), false);
    // Counts digits only: 01310-100 has eight and passes, 1310-100 has seven and is refused.
    if (TPZ_String::GetNumber(F("CEP")->AsString()).size() < 8)
        Recusar(F("CEP"), QStringLiteral("Por Favor Preencha o CEP !"));
    const QString lEmail = F("E_MAIL")->AsString().trimmed();
    if (!lEmail.isEmpty() && !T_EMail::ValidarEmail(lEmail))
        Recusar(F("E_MAIL"), QStringLiteral("O E-Mail digitado é inválido!"));
    if (VazioOuZero(F("CEP")))
        Recusar(F("CEP"), QStringLiteral("Por Favor Preencha o CEP !"));
    if (F("CNPJ_CPF")->IsNull())
        Recusar(F("CNPJ_CPF"), QStringLiteral("Por Favor Preencha o CNPJ/CPF!"));
    if (VazioOuZero(F("LOGRADOURO")))
        Recusar(F("LOGRADOURO"), QStringLiteral("Por Favor Preencha o Endereço!"));
    if (!TPZ_Validacao::CNPJ_CPF_Valido(F("CNPJ_CPF")->AsString()))
        Recusar(F("CNPJ_CPF"), QStringLiteral("CNPJ/CPF Inválido!"), false);
    if (F("NUMERO")->IsNull())
        Recusar(F("NUMERO"), QStringLiteral("Por Favor Preencha o Numero!"));
    if (VazioOuZero(F("BAIRRO")))
        Recusar(F("BAIRRO"), QStringLiteral("Por Favor Preencha o Bairro!"));
    if (VazioOuZero(F("UF")))
        Recusar(F("UF"), QStringLiteral("Por Favor Preencha o Estado!"));
    // A foreign address needs no city, but the country test below still applies to it.
    if (F("UF")->AsString() != QLatin1String("EX") && VazioOuZero(F("FK_UF_MUNICIPIO_IBGE")))
        Recusar(F("FK_UF_MUNICIPIO_IBGE"), QStringLiteral("Por Favor Preencha a Cidade!"));
    if (VazioOuZero(F("FK_PAISES")))
        Recusar(F("FK_PAISES"), QStringLiteral("Por Favor Preencha o Pais!"));
}

void TOtr_ImportarEndereco::Executar()
{
    if (!Cad_EnderecoDestino || !Cad_EnderecoOrigem)
        return;
    TDataSet *d = Cad_EnderecoDestino->DtSet();
    if (d->State() != dsEdit && d->State() != dsInsert) {
        if (d->IsEmpty())
            Cad_EnderecoDestino->Incluir();
        else
            Cad_EnderecoDestino->Editar();
    }
    // ID and TIPO_ENDERECO stay out so that the destination keeps its own key and its own kind of
    // address.
    CopiarCampos(Cad_EnderecoOrigem->DtSet(), d,
                 {S("ID"), S("TIPO_ENDERECO"), S("FAX"), S("FK_CADASTRO"), S("RAMAL"), S("CELULAR"), S("NEXTEL"),
                  S("DESCRICAO"), S("CODIGO_INTEGRACAO")});
    if (!Cad_Cliente || Cad_Cliente->DtSet()->IsEmpty())
        return;
    // Runs after the address copy, so where both sources have a column the party's value wins.
    CopiarCampos(Cad_Cliente->DtSet(), d, {S("ID")});
    // For type J the registration number comes from INSCRICAO_RG, whose different name the copy by
    // name cannot match. For other types INSCRICAO stays as the copies left it.
    if (Cad_Cliente->Campo(S("FISICA_JURIDICA"))->AsString() == QLatin1String("J"))
        if (TField *f = d->FindField(S("INSCRICAO")))
            f->SetAsVariant(Cad_Cliente->Campo(S("INSCRICAO_RG"))->AsVariant());
}
