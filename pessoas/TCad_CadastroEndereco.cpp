/*
 * Keeps the address rows of one kind for a party consistent from load to save. CreateBefore fixes
 * the SELECT and the lookups, and CreateAfter connects data set and field events to the virtual
 * methods that do the work. Changing a field runs FieldOnChange, which normalizes the value or
 * moves a related key, so the order in which fields are written matters. ColocaCep relies on those
 * handlers when it fills a row, and DataSetBeforePost checks the result, more strictly for certain
 * customers. Copiar carries a row between two such entities through the same field setters.
 */
#include "pessoas/TCad_CadastroEndereco.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "config/settings/TSysCfgGeral.h"
#include "pessoas/uT_MunicipioEndereco.h"
#include "TAbsDtSet.h"
#include "TBaseDadosCEP.h"
#include "TDOZuHTTP.h"
#include "TFieldHelper.h"
#include "TPZ_DataBase.h"
#include "TPZ_String.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "TPZ_Validacao.h"
#include "pessoas/uT_PessoasConfig.h"
#include "uT_EMail.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/T_CEPCorreiosApi.h"
#include "pessoas/uT_CadastroTextos.h"
#include "pessoas/uT_PessoasSQL.h"
#include "enums/TStringFiltro.h"

namespace {

// Runs pAcao with the field's change handler detached, then puts the handler back, also when pAcao
// throws. FieldOnChange needs this to rewrite the very field that fired it without being entered
// again.
template <class F>
void SemMudanca(TField *pCampo, F &&pAcao)
{
    auto lHandler = std::move(pCampo->OnChange);
    // A moved-from std::function holds an unspecified value, so it is emptied explicitly;
    // otherwise the old handler might still fire inside pAcao.
    pCampo->OnChange = {};
    try {
        pAcao();
    } catch (...) {
        pCampo->OnChange = std::move(lHandler);
        throw;
    }
    pCampo->OnChange = std::move(lHandler);
}

using TFieldHelper::Recusar;

}  // namespace

// The kind goes into the SELECT text here, so FTipoEndereco must already have its final value. A
// later SetTipoEndereco changes what DataSetNewRecord writes but not which rows this statement
// loads. The joins are left joins so that an address without a city or country key still loads.
void TCad_CadastroEndereco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CADASTRO_ENDERECO");
    DefTabela().Generator = S("GEN_CADASTRO_ENDERECO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    // The kind is a constant of the statement, never a parameter typed by anyone.
    DefTabela().SQL_Select =
        QStringLiteral("select Ed.*, Mun.MUNICIPIO as LKP_MUNICIPIO, Mun.CODIGO_MUNICIPIO as LKP_MUNICIPIO_CODIGO,\n"
                       "  Pa.DESCRICAO as LKP_PAIS, Pa.CODIGO as LKP_PAIS_CODIGO\n"
                       "from CADASTRO_ENDERECO Ed\n"
                       "left join UF_MUNICIPIO_IBGE Mun on Mun.ID = Ed.FK_UF_MUNICIPIO_IBGE\n"
                       "left join PAISES Pa on Pa.ID = Ed.FK_PAISES\n"
                       "where Ed.FK_CADASTRO = :ID and Ed.TIPO_ENDERECO = %1\n"
                       "order by Ed.ID")
            .arg(int(FTipoEndereco));
    // These four lookups go from key to description or code: FK_PAISES, for example, is matched
    // with PAISES.ID and yields DESCRICAO in LKP_PAIS. The two after them run the other way.
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("MUNICIPIO"), S("FK_UF_MUNICIPIO_IBGE"), S("LKP_MUNICIPIO"), ftString, 50);
    AddLookup(S("PAISES"), S("ID"), S("DESCRICAO"), S("FK_PAISES"), S("LKP_PAIS"), ftString, 50);
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("ID"), S("CODIGO_MUNICIPIO"), S("FK_UF_MUNICIPIO_IBGE"), S("LKP_MUNICIPIO_CODIGO"),
              ftInteger, 0);
    AddLookup(S("PAISES"), S("ID"), S("CODIGO"), S("FK_PAISES"), S("LKP_PAIS_CODIGO"), ftInteger, 0);
    // Typing a code stores the key of the row that has it.
    AddLookup(S("UF_MUNICIPIO_IBGE"), S("CODIGO_MUNICIPIO"), S("ID"), S("LKP_MUNICIPIO_CODIGO"), S("FK_UF_MUNICIPIO_IBGE"),
              ftInteger, 0);
    AddLookup(S("PAISES"), S("CODIGO"), S("ID"), S("LKP_PAIS_CODIGO"), S("FK_PAISES"), ftInteger, 0);
}

void TCad_CadastroEndereco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The lambdas call virtual methods, so a subclass that overrides DataSetBeforePost gets its
    // own checks without connecting the event again.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // The middle part of the mask decides whether its literals are stored: 0 keeps the dash out of
    // CEP, in line with the bare digits FieldOnChange writes, while 1 keeps the phone punctuation
    // in the value.
    Campo(S("CEP"))->SetEditMask(S("!99999-999;0; "));
    for (const char *c : {"FONE", "FONE_OUTRO", "CELULAR", "WHATSAPP"})
        Campo(S(c))->SetEditMask(S("!(99)99999-9999;1; "));
    for (const char *c : {"CIDADE", "PAIS", "CELULAR", "WHATSAPP", "FONE_OUTRO", "UF", "LKP_MUNICIPIO", "LKP_PAIS", "CEP"})
        Campo(S(c))->OnChange = [this](TField *Sender) { FieldOnChange(Sender); };
    // These columns hold a position in a text list; the two handlers translate between that number
    // and the text the operator sees.
    for (const char *c : {"CELULAR_OPERADORA", "FONE_OUTRO_OPERADORA", "FONE_PREFERENCIAL"}) {
        Campo(S(c))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    }
    // Set again at this point, so a SetValidar(false) made before CreateAfter does not last.
    FValidar = true;
    // The lookups of the address's fields: the cities of its own state, the countries, the streets.
    const auto lUF = [this] { return DtSet()->IsEmpty() ? QString() : Campo(S("UF"))->AsString().trimmed(); };
    // lUF is called when the search runs, not when it is declared, so the search follows the state
    // the row has at that moment.
    Pesquisas().Declarar(S("Municipios"), [this, lUF] { return PesquisarMunicipio(DefTabela().DataBase, lUF()); });
    // A city's name typed where its IBGE number goes finds it too.
    Pesquisas().DeclararPorTexto(S("Municipios"), [this, lUF](const QString &pNome) {
        return MunicipioPeloNome(DefTabela().DataBase, lUF(), pNome);
    });
    // A 0 from the search means no country was picked; it becomes Unassigned rather than a key of
    // 0. The CEP search treats an empty text the same way.
    Pesquisas().Declarar(S("Paises"), [] {
        const qint32 lCodigo = TPZ_ConsultaComum::Paises();
        return lCodigo == 0 ? Variant::Unassigned() : Variant(lCodigo);
    });
    Pesquisas().Declarar(S("CEP"), [] {
        const QString lCep = TPZ_ConsultaComum::CEP();
        return lCep.isEmpty() ? Variant::Unassigned() : Variant(lCep);
    });
}

// Status is distinct from the data set's State: DataSetBeforePost runs while a row is in edit or
// insert and still requires Browsing here.
bool TCad_CadastroEndereco::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

void TCad_CadastroEndereco::DataSetNewRecord(TDataSet *d)
{
    // The SELECT filters on TIPO_ENDERECO, so a new row without the entity's kind would not come
    // back on the next load.
    d->FieldByName(S("TIPO_ENDERECO"))->SetAsInteger(int(FTipoEndereco));
    d->FieldByName(S("NUMERO"))->Clear();
}

// A row already in edit or insert is left as it is, so callers can use this before writing without
// disturbing changes in progress.
void TCad_CadastroEndereco::EditarOuIncluir()
{
    const TDataSetState s = DtSet()->State();
    if (s == dsEdit || s == dsInsert)
        return;
    if (DtSet()->IsEmpty())
        Incluir();
    else
        Editar();
}

// Asks the local database first and the postal API only when that gave no street. The row is
// opened and written after a street was found, so a failed or fruitless query leaves the data set
// untouched.
void TCad_CadastroEndereco::ColocaCep()
{
    TField *lCep = Campo(S("CEP"));
    if (lCep->IsNull())
        return;
    const QString lCodigo = lCep->AsString().remove(QLatin1Char('-')).trimmed();
    if (lCodigo.isEmpty())
        return;
    const bool lInternet = GetGInternetStatus();
    const bool lLocal = TBaseDadosCEP::BD()->Connected();
    TEndereco e;
    try {
        if (lLocal)
            e = TBaseDadosCEP::BD()->RetornaEndereco(lCodigo);
    } catch (const std::exception &) {
        // With a connection the local failure is swallowed because the API can still answer;
        // without one it is the only explanation left, so it goes on to the caller.
        if (!lInternet)
            throw;
    }
    // Without a connection the postal API cannot answer: the operator reads why, in Portuguese
    // (the client's "Could not resolve host" came as an unidentified error), and types the address.
    const auto SemConexao = [&] {
        const QString lCep = TPZ_Validacao::CEPSetMask(lCodigo);
        if (lLocal)
            return TExceptionValidacao(QStringLiteral("O CEP %1 não está na base de CEP local e, sem conexão com a "
                                                      "internet, não pôde ser consultado. Digite o endereço.")
                                           .arg(lCep));
        return TExceptionValidacao(QStringLiteral("Não foi possível consultar o CEP %1: não há conexão com a internet "
                                                  "e nenhuma base de CEP local está configurada (CEP_IP e CEP_PATH "
                                                  "no Zelnar.ini). Digite o endereço.")
                                       .arg(lCep));
    };
    // An empty street is the sign of "not found" for both sources; it also covers a local database
    // that is not connected or has just failed.
    if (e.Endereco.trimmed().isEmpty()) {
        if (!lInternet)
            throw SemConexao();
        try {
            e = T_CEPCorreiosApi::RetornaEndereco(lCodigo);
        } catch (const EDOZuHTTPException &E) {
            // The status can report a connection and the request still fail to get through, so
            // these three errors give the same message as being offline. Other HTTP errors carry
            // their own text.
            if (E.Erro() == TDOZuHTTPErro::Conexao || E.Erro() == TDOZuHTTPErro::HostDesconhecido
                || E.Erro() == TDOZuHTTPErro::TempoEsgotado)
                throw SemConexao();
            throw TExceptionValidacao(QStringLiteral("Não foi possível consultar o CEP %1 pela internet (%2). Digite o "
                                                     "endereço.")
                                          .arg(TPZ_Validacao::CEPSetMask(lCodigo), E.Message()));
        }
    }
    if (e.Endereco.trimmed().isEmpty())
        return;
    EditarOuIncluir();
    // Blank parts of the answer are skipped, so they don't erase what the row already holds.
    const auto Escrever = [this](const char *c, const QString &v) {
        if (!v.trimmed().isEmpty())
            Campo(S(c))->SetAsString(v.trimmed());
    };
    Escrever("TIPO", e.Tipo);
    Escrever("LOGRADOURO", e.Endereco);
    Escrever("BAIRRO", e.Bairro);
    // UF must precede CIDADE, whose change handler looks the city up by name and state. It also
    // precedes PAIS: a Brazilian UF sets FK_PAISES first, and the PAIS handler then finds the key
    // filled and leaves it.
    Escrever("UF", e.UF);
    Escrever("PAIS", QStringLiteral("BRASIL"));
    Escrever("CIDADE", e.Cidade);
}

// Reacts to one field by adjusting others, comparing names in upper case. Null values and changes
// made outside Browsing are ignored, so clearing a field does not clear the key that goes with it.
void TCad_CadastroEndereco::FieldOnChange(TField *Sender)
{
    if (Sender->IsNull() || !Navegando())
        return;
    TAbsDataBase *lBase = DefTabela().DataBase;
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("CEP")) {
        const QString lDigitos = TPZ_String::GetNumber(Sender->AsString());
        // Short codes are padded on the left, so 1310100 becomes 01310100. Longer ones are not
        // cut, and a text without digits becomes empty instead of eight zeros.
        const QString lCep = lDigitos.isEmpty() ? QString() : lDigitos.rightJustified(8, QLatin1Char('0'));
        if (lCep != Sender->AsString())
            SemMudanca(Sender, [&] { Sender->SetAsString(lCep); });
    } else if (n == QLatin1String("CIDADE")) {
        // The state is part of the search because cities in different states can share a name.
        const Variant lId = ValorDaBase(lBase,
                                        QStringLiteral("select first 1 ID from UF_MUNICIPIO_IBGE where upper(MUNICIPIO) = "
                                                       ":P1 and UF = :P2"),
                                        {Variant(Sender->AsString().toUpper()), Variant(Campo(S("UF"))->AsString())});
        if (!lId.IsNull())
            Campo(S("FK_UF_MUNICIPIO_IBGE"))->SetAsVariant(lId);
    } else if (n == QLatin1String("PAIS")) {
        // The country name only fills a missing key; a key already chosen is not replaced by
        // typing.
        if (Campo(S("FK_PAISES"))->IsNull())
            Campo(S("FK_PAISES"))
                ->SetAsVariant(ValorDaBase(lBase,
                                           QStringLiteral("select first 1 ID from PAISES where upper(DESCRICAO) = :P1"),
                                           {Variant(Sender->AsString().toUpper())}));
    } else if (n == QLatin1String("LKP_PAIS")) {
        Campo(S("PAIS"))->SetAsString(Sender->AsString());
    } else if (n == QLatin1String("LKP_MUNICIPIO")) {
        Campo(S("CIDADE"))->SetAsString(Sender->AsString());
    } else if (n == QLatin1String("UF")) {
        const Variant lBrasil =
            ValorDaBase(lBase, QStringLiteral("select first 1 ID from PAISES where upper(DESCRICAO) = 'BRASIL'"));
        TField *lPais = Campo(S("FK_PAISES"));
        // Any state other than EX forces the country to Brazil. EX clears the key only if it is
        // Brazil, and moves the focus to the country code; another country already chosen stays.
        if (Sender->AsString() != QLatin1String("EX")) {
            lPais->SetAsVariant(lBrasil);
        } else if (!lBrasil.IsNull() && !lPais->IsNull() && lPais->AsInteger() == lBrasil.AsInteger()) {
            lPais->Clear();
            Campo(S("LKP_PAIS_CODIGO"))->FocusControl();
        }
    } else if (n == QLatin1String("CELULAR") || n == QLatin1String("FONE_OUTRO") || n == QLatin1String("WHATSAPP")) {
        const QString lFone = TPZ_Validacao::setFoneMask(Sender->AsString(), false);
        if (!lFone.isEmpty() && lFone != Sender->AsString())
            SemMudanca(Sender, [&] { Sender->SetAsString(lFone); });
    }
}

// True only when every condition holds: a billing address, owned by exactly TCad_Cliente with
// STATUS 1, on an installation that issues model A1 or model 55 invoices. Without a general
// configuration the answer is false.
bool TCad_CadastroEndereco::ExigeCompleto() const
{
    if (FTipoEndereco != EndTp_Fatura || DtSet()->FieldByName(S("TIPO_ENDERECO"))->AsInteger() != 0)
        return false;
    auto *lCliente = dynamic_cast<TCad_Cliente *>(Owner());
    // The exact customer class: a reduced customer entity is not held to it.
    if (!lCliente || lCliente->ClassName() != QLatin1String("TCad_Cliente"))
        return false;
    if (lCliente->DtSet()->IsEmpty() || lCliente->Campo(S("STATUS"))->AsInteger() != 1)
        return false;
    if (!ConfiguracaoGeral())
        return false;
    TSysCfgGeralFiscal *f = ConfiguracaoGeral()->Fiscal();
    return f->NotaFiscalModeloA1 || f->NotaFiscalModelo55;
}

// E-mail and UF are checked for every kind of address, the remaining columns only when
// ExigeCompleto says so. SetValidar(false) skips the whole method, including the WHATSAPP default
// at its end.
void TCad_CadastroEndereco::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando() || !FValidar || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (!Vazio(F("CONTATO_EMAIL")) && !T_EMail::ValidarEmail(F("CONTATO_EMAIL")->AsString().trimmed()))
        Recusar(F("CONTATO_EMAIL"), QStringLiteral("O E-Mail digitado no campo Contato E-Mail é inválido!"));
    if (!TPZ_Validacao::UFValido(F("UF")->AsString()))
        Recusar(F("UF"), QStringLiteral("UF do Endereço Invalido"));
    if (ExigeCompleto()) {
        if (TPZ_String::GetNumber(F("CEP")->AsString()).size() < 8)
            Recusar(F("CEP"), QStringLiteral("Por Favor Preencha o CEP !"));
        ExigirCampo(F("LOGRADOURO"), QStringLiteral("Por Favor Preencha o Endereço!"));
        if (F("NUMERO")->IsNull())
            Recusar(F("NUMERO"), QStringLiteral("Por Favor Preencha o Numero!"));
        ExigirCampo(F("BAIRRO"), QStringLiteral("Por Favor Preencha o Bairro!"));
        ExigirCampo(F("UF"), QStringLiteral("Por Favor Preencha o Estado!"));
        // A foreign address has no IBGE city, so EX waives both the city name and its key; country
        // name and key are still required.
        if (F("UF")->AsString() != QLatin1String("EX")) {
            ExigirCampo(F("CIDADE"), QStringLiteral("Por Favor Preencha a Cidade!"));
            ExigirCampo(F("FK_UF_MUNICIPIO_IBGE"), QStringLiteral("Por Favor Preencha a Cidade!"));
        }
        ExigirCampo(F("PAIS"), QStringLiteral("Por Favor Preencha o Pais!"));
        ExigirCampo(F("FK_PAISES"), QStringLiteral("Por Favor Preencha o Pais!"));
    }
    // Runs after the checks, so a refused row is not altered: an empty WHATSAPP takes the value of
    // CELULAR.
    if (CadastroTextos::FoneVazio(F("WHATSAPP")->AsString()))
        F("WHATSAPP")->SetAsVariant(F("CELULAR")->AsVariant());
}

void TCad_CadastroEndereco::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QStringList &l = Sender->FieldName().toUpper() == QLatin1String("FONE_PREFERENCIAL")
                               ? CadastroTextos::FonePreferencial()
                               : CadastroTextos::Operadora();
    // The stored number is an index into the list, so 0 shows the first text; a number outside the
    // list shows blank.
    const int i = Sender->AsInteger();
    if (i >= 0 && i < l.size())
        Text = l.at(i);
}

// Inverse of FieldGetText: the text's position is stored, so the third entry is saved as 2, and an
// empty text becomes null. Reordering a list would change the meaning of rows already saved.
void TCad_CadastroEndereco::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QStringList &l = Sender->FieldName().toUpper() == QLatin1String("FONE_PREFERENCIAL")
                               ? CadastroTextos::FonePreferencial()
                               : CadastroTextos::Operadora();
    Sender->SetAsInteger(int(l.indexOf(Text)));
}

void TCad_CadastroEnderecoEntrega::DataSetBeforePost(TDataSet *d)
{
    // The base method returns early when FValidar is off, but the description check below does not
    // look at that flag and still applies.
    TCad_CadastroEndereco::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (Vazio(d->FieldByName(S("DESCRICAO"))))
        Recusar(d->FieldByName(S("DESCRICAO")), QStringLiteral("Preencha a descrição!"));
}

void TOtr_CopiaEndereco::Copiar(TCad_CadastroEndereco *pOrigem, TCad_CadastroEndereco *pDestino)
{
    // A missing source is rejected before the comparison below, so two null pointers report that
    // nothing was selected, not that both addresses are the same.
    if (!pOrigem || pOrigem->DtSet()->IsEmpty())
        throw TExceptionValidacao(QStringLiteral("Nenhum endereco foi selecionado para ser copiado !"));
    if (pDestino == pOrigem)
        throw TExceptionValidacao(QStringLiteral("O endereco de destino não pode ser igual ao endereço de origem"));
    if (!pDestino)
        return;
    TDataSet *d = pDestino->DtSet();
    // A destination already in edit or insert receives the values in its current row, even for
    // delivery addresses; only otherwise is a row opened here.
    if (d->State() != dsEdit && d->State() != dsInsert) {
        // A party keeps several delivery addresses: a copy onto one adds another.
        if (d->IsEmpty() || pDestino->TipoEndereco() == EndTp_Entrega)
            pDestino->Incluir();
        else
            pDestino->Editar();
    }
    TDataSet *o = pOrigem->DtSet();
    for (int i = 0; i < o->Fields().Count(); ++i) {
        TField *f = o->Fields().Fields(i);
        const QString n = f->FieldName().toUpper();
        // The destination keeps its own key, kind, REGST columns and integration code, since these
        // belong to the row and not to the address.
        if (n == QLatin1String("ID") || n == QLatin1String("TIPO_ENDERECO") || n.startsWith(QLatin1String("REGST"))
            || n == QLatin1String("CODIGO_INTEGRACAO"))
            continue;
        // Matching is by name, so a column the destination lacks is passed over.
        if (TField *lDestino = d->FindField(n)) {
            try {
                lDestino->SetAsVariant(f->AsVariant());
            } catch (const std::exception &) {
                // A value the destination refuses is skipped; the copy goes on.
            }
        }
    }
}
