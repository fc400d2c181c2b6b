/*
 * Sets up and guards the party records kept in CADASTRO. CreateBefore, CreateDtSet and CreateAfter
 * must run in that order: they define the query and lookups, then the data set, then hang the
 * handlers on its fields. From there the data set drives the rest: a new record takes its
 * defaults, a changed document is masked, validated and may fill the company's data from an
 * outside service, and a post is refused by an exception when a rule fails. Coded fields pass
 * through one pair of text handlers, which must stay inverse to each other.
 */
#include "pessoas/TCad_Cadastro.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "pessoas/uT_PessoasConfig.h"
#include "uT_EMail.h"
#include "uT_TipoComumException.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_CadastroFiscal.h"
#include "pessoas/TOtr_ConsultaCNPJReceita.h"
#include "pessoas/uT_CadastroTextos.h"
#include "pessoas/uT_PessoasSQL.h"
#include "enums/TTipoLookup.h"
#include "enums/TUtilizaAprovacaoCliente.h"

namespace {

// FieldChange puts one of these two on CNPJ_CPF, following FISICA_JURIDICA. The CNPJ mask has A in
// each position, which admits letters beside digits; that is why the document is stripped with
// GetNumbersAndLetters and not with GetNumber.
const QString kMascaraCPF = QStringLiteral("999.999.999-99;1; ");
const QString kMascaraCNPJ = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");

// A field's change handler is detached while the rule writes the same field.
template <class F>
void SemMudanca(TField *pCampo, F &&pAcao)
{
    // A moved-from handler is left in an unspecified state, so OnChange is cleared explicitly;
    // otherwise the write in pAcao could still call it and re-enter FieldChange.
    auto lHandler = std::move(pCampo->OnChange);
    pCampo->OnChange = {};
    try {
        pAcao();
    } catch (...) {
        // The handler goes back on this path too; without it, one failed write would leave the
        // field deaf to later changes.
        pCampo->OnChange = std::move(lHandler);
        throw;
    }
    pCampo->OnChange = std::move(lHandler);
}

// The match is exact, case and accents included, and gives -1 when the text is not in the list, so
// callers test for a negative before using it as an index.
int Posicao(const QStringList &pLista, const QString &pTexto)
{
    return int(pLista.indexOf(pTexto));
}

}  // namespace

// One function object for the whole program, returned by reference so that other code can assign
// the service call to it. While it is empty, PreencherDaSefaz gives up at once and returns false.
TCad_Cadastro::TConsultaSefaz &TCad_Cadastro::ConsultaSefaz()
{
    static TConsultaSefaz lConsulta;
    return lConsulta;
}

// The base runs first, then the table, its key and its generator are described. The joins in the
// select match on ID alone, so a record goes on showing the name of a seller or price table that
// the lookups below would no longer offer.
void TCad_Cadastro::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CADASTRO");
    DefTabela().Generator = S("GEN_CADASTRO_ID");
    DefTabela().GeneratorField = S("ID");
    // The joins are left joins because the references may be null; an inner join would make a
    // party without, say, a carrier vanish from its own query.
    DefTabela().SQL_Select = QStringLiteral(
        "select Cad.*, Vend.RAZAO_SOCIAL as LKP_VENDEDOR, Repr.RAZAO_SOCIAL as LKP_VENDEDOR_EXTERNO,\n"
        "  Transp.RAZAO_SOCIAL as LKP_TRANSPORTADORA, Emp.FANTASIA as LKP_EMPRESA, Usu.NOME as LKP_USUARIO,\n"
        "  UsuAp.NOME as LKP_USUARIO_APROVACAO, Ramo.DESCRICAO as LKP_RAMO_ATIVIDADE,\n"
        "  Prazo.DESCRICAO as LKP_FATURA_PRAZO, Tab.DESCRICAO as LKP_TABELA_PRECO,\n"
        "  TabEcm.DESCRICAO as LKP_ECM_TABELA_PRECO, Reg.DESCRICAO as LKP_REGIAO,\n"
        "  Grp.DESCRICAO as LKP_EMPRESASGRUPO, Cc.NOME as LKP_CENTROCUSTO,\n"
        "  cast((select list(distinct Gv.DESCRICAO, ',') from CADASTRO_GRUPO_VENDA Gv\n"
        "        join CADASTRO_GRUPO_VENDA_ITEM Gvi on Gvi.FK_CADASTRO_GRUPO_VENDA = Gv.ID\n"
        "        where Gvi.FK_CADASTRO = Cad.ID) as varchar(100)) as LKP_LISTA_GRUPO_VENDA\n"
        "from CADASTRO Cad\n"
        "left join CADASTRO Vend on Vend.ID = Cad.FK_VENDEDOR\n"
        "left join CADASTRO Repr on Repr.ID = Cad.FK_REPRESENTANTE\n"
        "left join CADASTRO Transp on Transp.ID = Cad.FK_TRANSPORTADORA\n"
        "left join CADASTRO Emp on Emp.ID = Cad.FK_EMPRESA\n"
        "left join SYS_USUARIO Usu on Usu.ID = Cad.FK_USUARIO\n"
        "left join SYS_USUARIO UsuAp on UsuAp.ID = Cad.FK_USUARIO_APROVACAO\n"
        "left join CADASTRO_RAMO_ATIVIDADE Ramo on Ramo.ID = Cad.FK_CAD_RAMO_ATIVIDADE\n"
        "left join FATURA_PRAZO Prazo on Prazo.ID = Cad.FK_FATURA_PRAZO\n"
        "left join TABELA_PRECO Tab on Tab.ID = Cad.FK_TABELA_PRECO\n"
        "left join TABELA_PRECO TabEcm on TabEcm.ID = Cad.FK_ECM_TABELA_PRECO\n"
        "left join REGIAO Reg on Reg.ID = Cad.FK_REGIAO\n"
        "left join CADASTRO_GRUPO Grp on Grp.ID = Cad.FK_CADASTRO_GRUPO\n"
        "left join CAD_CONTAS_ITEM Cc on Cc.ID = Cad.FK_CAD_CONTAS_ITEM\n"
        "where Cad.ID = :ID");
    // One row per lookup: the table and column searched, the foreign key that is filled, the
    // select's alias that shows the text, its size, and the condition limiting what may be chosen.
    // Resultado has to match an alias of SQL_Select, so a new lookup needs its join there as well.
    struct TLookup {
        const char *Tabela, *Campo, *Chave, *Resultado;
        int Tamanho;
        const char *Condicao;
        TTipoLookup Tipo;
    };
    static constexpr TLookup kLookups[] = {
        {"CADASTRO", "RAZAO_SOCIAL", "FK_VENDEDOR", "LKP_VENDEDOR", 80, "CHK_VENDEDOR = 'S' and STATUS = 1", TpLk_Vendedor},
        {"CADASTRO", "RAZAO_SOCIAL", "FK_REPRESENTANTE", "LKP_VENDEDOR_EXTERNO", 80, "CHK_VENDEDOR = 'S' and STATUS = 1",
         TpLk_Vendedor},
        {"CADASTRO", "RAZAO_SOCIAL", "FK_TRANSPORTADORA", "LKP_TRANSPORTADORA", 80, "CHK_TRANSPORTADORA = 'S'",
         TpLk_Transportadora},
        {"CADASTRO", "RAZAO_SOCIAL", "FK_EMPRESA", "LKP_EMPRESA", 80, "CHK_EMPRESA = 'S'", TpLk_Empresa},
        {"CADASTRO_RAMO_ATIVIDADE", "DESCRICAO", "FK_CAD_RAMO_ATIVIDADE", "LKP_RAMO_ATIVIDADE", 80, "", TpLk_Generico},
        {"SYS_USUARIO", "NOME", "FK_USUARIO", "LKP_USUARIO", 80, "", TpLk_Generico},
        {"SYS_USUARIO", "NOME", "FK_USUARIO_APROVACAO", "LKP_USUARIO_APROVACAO", 80, "", TpLk_Generico},
        {"FATURA_PRAZO", "DESCRICAO", "FK_FATURA_PRAZO", "LKP_FATURA_PRAZO", 30, "STATUS = 0", TpLk_Generico},
        {"TABELA_PRECO", "DESCRICAO", "FK_TABELA_PRECO", "LKP_TABELA_PRECO", 20, "STATUS = 0", TpLk_Generico},
        {"TABELA_PRECO", "DESCRICAO", "FK_ECM_TABELA_PRECO", "LKP_ECM_TABELA_PRECO", 20, "", TpLk_Generico},
        {"REGIAO", "DESCRICAO", "FK_REGIAO", "LKP_REGIAO", 50, "", TpLk_Generico},
        {"CADASTRO_GRUPO", "DESCRICAO", "FK_CADASTRO_GRUPO", "LKP_EMPRESASGRUPO", 50, "", TpLk_Generico},
        {"CAD_CONTAS_ITEM", "NOME", "FK_CAD_CONTAS_ITEM", "LKP_CENTROCUSTO", 50, "STATUS <> 1", TpLk_CentroCusto},
    };
    for (const TLookup &l : kLookups)
        AddLookup(S(l.Tabela), S("ID"), S(l.Campo), S(l.Chave), S(l.Resultado), ftString, l.Tamanho, S(l.Condicao), false,
                  l.Tipo);
}

// LKP_LISTA_GRUPO_VENDA comes from a subselect and has no foreign key, so AddLookup does not cover
// it and its definition is added by hand. The size of 100 matches the varchar(100) cast in the
// select, and the two must change together. Find keeps the definition from being added twice.
void TCad_Cadastro::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Added when the data set is built: definitions added before it are rebuilt from the table.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        if (!d->FieldDefs().Find(S("LKP_LISTA_GRUPO_VENDA")))
            d->FieldDefs().Add(S("LKP_LISTA_GRUPO_VENDA"), ftString, 100, false);
    };
}

// Runs once the fields exist, since Campo is dereferenced for each handler and mask. The document
// starts with the CNPJ mask because a new record starts as "J"; FieldChange swaps it when the type
// changes.
void TCad_Cadastro::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeEdit = [this](TDataSet *d) { DataSetBeforeEdit(d); };
    // InativarUsuario runs after an edited record has been sent, not after an inserted or deleted
    // one.
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *, TRegStatus pStatus) {
        if (pStatus == RegSt_Editing)
            InativarUsuario();
    };
    LigarMudanca(S("FISICA_JURIDICA"));
    LigarMudanca(S("CNPJ_CPF"));
    for (const char *c : {"FISICA_JURIDICA", "STATUS", "REGIME_APURACAO_ICMS", "TIPO_COBRANCA", "CONTRIBUINTE_ICMS",
                          "TIPO_PROPRIETARIO", "STATUS_APROVACAO", "CHK_PRODUTOR_RURAL"})
        LigarTextos(S(c));
    Campo(S("INSCRICAO_SUFRAMA"))->SetEditMask(S("999999999"));
    Campo(S("RNTRC"))->SetEditMask(S("99999999"));
    Campo(S("CNPJ_CPF"))->SetEditMask(kMascaraCNPJ);
}

// Routes a field's display and typing through FieldGetText and FieldSetText. A coded field wired
// here needs a branch in both; without one it shows and stores its raw value.
void TCad_Cadastro::LigarTextos(const QString &pCampo)
{
    TField *f = Campo(pCampo);
    f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
}

void TCad_Cadastro::LigarMudanca(const QString &pCampo)
{
    Campo(pCampo)->OnChange = [this](TField *Sender) { FieldChange(Sender); };
}

// Asks the data set's own Status(), which is separate from State(): a record can be in dsInsert
// while this is true, as PreencherEmpresa relies on. The handlers use it to stay out of the way
// while the data set is busy with something else.
bool TCad_Cadastro::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Gives the last billing address component owned by this object, or null when none is attached;
// callers must test for null.
TCad_CadastroEnderecoFaturamento *TCad_Cadastro::EnderecoFaturamento() const
{
    const auto l = ComponentsOf<TCad_CadastroEnderecoFaturamento>();
    return l.isEmpty() ? nullptr : l.last();
}

// Takes the first fiscal component, or null when there is none, in which case the CNAE of a
// registry answer is dropped.
TCad_CadastroFiscal *TCad_Cadastro::Fiscal() const
{
    const auto l = ComponentsOf<TCad_CadastroFiscal>();
    return l.isEmpty() ? nullptr : l.first();
}

// Defaults for a fresh record. User and company are set only when DadosGerais exists and their IDs
// are above zero, so the foreign keys never receive 0. The payment term and the price table are
// cleared to null for the same kind of reason: no choice has been made yet.
void TCad_Cadastro::DataSetNewRecord(TDataSet *d)
{
    const auto Texto = [d](const char *c, const char *v) { d->FieldByName(S(c))->SetAsString(S(v)); };
    const auto Numero = [d](const char *c, int v) { d->FieldByName(S(c))->SetAsInteger(v); };
    Numero("STATUS", 1);
    d->FieldByName(S("DATA_CADASTRO"))->SetAsDateTime(DefTabela().DataBase->GetDateTime());
    Texto("FISICA_JURIDICA", "J");
    for (const char *c : {"CHK_FUNCIONARIO", "CHK_CLIENTE", "CHK_FORNECEDOR", "CHK_TRANSPORTADORA", "CHK_EMPRESA",
                          "CHK_PRODUTOR_RURAL"})
        Texto(c, "N");
    Numero("CONTRIBUINTE_ICMS", 9);
    for (const char *c : {"CHK_VENDEDOR", "CHK_CONTABILIDADE", "CHK_ECOMMERCE"})
        Texto(c, "N");
    Numero("REGIME_APURACAO_ICMS", 0);
    d->FieldByName(S("FK_FATURA_PRAZO"))->Clear();
    d->FieldByName(S("FK_TABELA_PRECO"))->Clear();
    if (DadosGerais) {
        if (DadosGerais->UsuarioAtual()->ID > 0)
            Numero("FK_USUARIO", DadosGerais->UsuarioAtual()->ID);
        if (DadosGerais->EmpresaID() > 0)
            Numero("FK_EMPRESA", DadosGerais->EmpresaID());
    }
    Texto("NAO_VALIDAR", "N");
    // -1 is a valid code here: FieldGetText adds 1 to it, so it shows the first text of
    // TipoCobranca.
    Numero("TIPO_COBRANCA", -1);
    Texto("CHK_SINCRONIZAR_REP", "N");
    Numero("SITE_NEWSLETTER", 0);
    Numero("SITE_APPROVED", 0);
    Numero("SITE_STATUS", 0);
    const bool lAprovacao =
        ConfiguracaoGeral() && ConfiguracaoGeral()->UtilizaAprovacaoCliente == TUtlAprCl_Sim;
    // With customer approval switched on, a new party starts at 2 and otherwise at 0; both are
    // positions in the StatusAprovacao list.
    Numero("STATUS_APROVACAO", lAprovacao ? 2 : 0);
}

// Serves both fields wired by LigarMudanca. The mask is chosen before the Navegando test, so it
// follows the person type even when the rest is skipped.
void TCad_Cadastro::FieldChange(TField *Sender)
{
    TDataSet *d = DtSet();
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == QLatin1String("FISICA_JURIDICA"))
        d->FieldByName(S("CNPJ_CPF"))->SetEditMask(Sender->AsString() == QLatin1String("F") ? kMascaraCPF : kMascaraCNPJ);
    if (!Navegando())
        return;
    // Switching to "F" derives the ICMS contributor code from the rural producer flag: "S" gives
    // 1, anything else 9. Switching to "J" leaves the code as it is. DataSetBeforePost applies the
    // same derivation again, which covers a flag changed after the type.
    if (lNome == QLatin1String("FISICA_JURIDICA")) {
        if (Sender->AsString() == QLatin1String("F"))
            d->FieldByName(S("CONTRIBUINTE_ICMS"))
                ->SetAsInteger(d->FieldByName(S("CHK_PRODUTOR_RURAL"))->AsString() == QLatin1String("S") ? 1 : 9);
        return;
    }
    if (lNome != QLatin1String("CNPJ_CPF"))
        return;
    // The bound edit takes digits alone; the stored document keeps the mask's punctuation.
    const QString lTexto = Sender->AsString().trimmed();
    // Only a bare document of full length is masked: 11 characters for a CPF, 14 for a CNPJ. A
    // text that already has punctuation differs from its stripped form and is left alone, as is
    // one of another length. The write goes through SemMudanca because this is the field's own
    // change handler.
    const QString lDigitos = TPZ_String::GetNumbersAndLetters(lTexto);
    if (lDigitos == lTexto && (lDigitos.size() == 11 || lDigitos.size() == 14))
        SemMudanca(Sender, [&] { Sender->SetAsString(TPZ_Validacao::CNPJ_CPFSetMask(lDigitos)); });
    // An invalid document raises here, so PreencherEmpresa is not reached. With NAO_VALIDAR at "S"
    // this check is skipped, which is why PreencherEmpresa tests the document again itself.
    if (d->FieldByName(S("NAO_VALIDAR"))->AsString() != QLatin1String("S") && !Sender->IsNull()
        && !CadastroTextos::DocumentoVazio(Sender->AsString()))
        Valida_CPF_CNPJ();
    PreencherEmpresa();
}

// Fills in company data only for a valid document on a record being inserted, of type "J", with
// FServeTela set and a billing address to write to. An existing record is therefore not
// overwritten by a lookup.
void TCad_Cadastro::PreencherEmpresa()
{
    TDataSet *d = DtSet();
    if (!TPZ_Validacao::CNPJ_CPF_Valido(d->FieldByName(S("CNPJ_CPF"))->AsString()) || d->State() != dsInsert
        || !FServeTela || d->FieldByName(S("FISICA_JURIDICA"))->AsString() != QLatin1String("J") || !EnderecoFaturamento())
        return;
    const int lModo = ConfiguracaoGeral() ? ConfiguracaoGeral()->ConsultaAutomaticaCNPJ : 0;
    // Mode 1 asks the Sefaz service alone, mode 2 the registry alone, and mode 3 asks Sefaz first
    // and the registry only if that returned false. Any other value, including the 0 used when
    // there is no configuration, looks nothing up.
    if (lModo == 1 || lModo == 3) {
        if (!PreencherDaSefaz() && lModo == 3)
            PreencherDoRegistro();
    } else if (lModo == 2) {
        PreencherDoRegistro();
    }
}

// Returns true when the service answered with a document, even if the answer holds no name. In
// mode 3 such an answer still counts, so the registry is not asked. False means no service is set,
// the call failed, or the answer came back without CNPJ and CPF.
bool TCad_Cadastro::PreencherDaSefaz()
{
    if (!ConsultaSefaz())
        return false;
    TCad_CadastroEnderecoFaturamento *lEndereco = EnderecoFaturamento();
    TRespostaCadastroSefaz r;
    try {
        // The state is passed as an empty string while the address has no row, since there is no
        // UF to read yet. Only this call is inside the try; errors raised by the field writes
        // further down do reach the caller.
        r = ConsultaSefaz()(TPZ_String::GetNumbersAndLetters(Campo(S("CNPJ_CPF"))->AsString()),
                            lEndereco->DtSet()->IsEmpty() ? QString() : lEndereco->Campo(S("UF"))->AsString());
    } catch (const std::exception &) {
        return false;  // the operator's typing never fails for the registry
    }
    if (r.CNPJ.isEmpty() && r.CPF.isEmpty())
        return false;
    if (r.CNAE != 0)
        if (TCad_CadastroFiscal *f = Fiscal()) {
            // The fiscal record must be in insert or edit state before its field is written. An
            // empty data set gets a new row, and one already being edited or inserted is left in
            // that state.
            if (f->DtSet()->IsEmpty())
                f->Incluir();
            else if (f->DtSet()->State() != dsEdit && f->DtSet()->State() != dsInsert)
                f->Editar();
            f->Campo(S("LKP_CNAE_CODIGO"))->SetAsString(TPZ_Validacao::CNAESetMask(QString::number(r.CNAE)));
        }
    // Without a name the remaining fields are not touched, so what the operator typed is kept.
    // With a name, the fields below are overwritten.
    if (r.Nome.trimmed().isEmpty())
        return true;
    Campo(S("FANTASIA"))->SetAsString(r.Fantasia.trimmed().isEmpty() ? r.Nome : r.Fantasia);
    Campo(S("INSCRICAO_RG"))->SetAsString(r.InscricaoEstadual);
    Campo(S("RAZAO_SOCIAL"))->SetAsString(r.Nome);
    Campo(S("REGIME_APURACAO_ICMS"))->SetAsInteger(r.Regime);
    // Has to come before the address fields are written, as it opens the row for editing or
    // creates it.
    lEndereco->EditarOuIncluir();
    lEndereco->Campo(S("CEP"))->SetAsString(r.CEP);
    lEndereco->Campo(S("UF"))->SetAsString(r.UF);
    lEndereco->Campo(S("LOGRADOURO"))->SetAsString(r.Logradouro);
    lEndereco->Campo(S("COMPLEMENTO"))->SetAsString(r.Complemento);
    lEndereco->Campo(S("BAIRRO"))->SetAsString(r.Bairro);
    lEndereco->Campo(S("LKP_MUNICIPIO_CODIGO"))->SetAsString(QString::number(r.CodigoMunicipio));
    // NUMERO is an integer field while the service sends text, so only what GetNumber extracts is
    // stored. When nothing is left, the field keeps its value.
    const QString lNumero = TPZ_String::GetNumber(r.Numero);
    if (!lNumero.isEmpty())
        lEndereco->Campo(S("NUMERO"))->SetAsInteger(lNumero.toInt());
    return true;
}

void TCad_Cadastro::PreencherDoRegistro()
{
    TOtr_ConsultaCNPJReceita lConsulta(this);
    lConsulta.Execute();
}

// Demands a filled document and then checks it by person type: "J" as a CNPJ, every other value as
// a CPF. Callers for whom the document is optional must test for emptiness first, as FieldChange
// and DataSetBeforePost do.
void TCad_Cadastro::Valida_CPF_CNPJ()
{
    TField *f = Campo(S("CNPJ_CPF"));
    ExigirCampo(!(f->IsNull() || CadastroTextos::DocumentoVazio(f->AsString())), f,
                QStringLiteral("É necessário que se informe o CNPJ/CPF"));
    if (Campo(S("FISICA_JURIDICA"))->AsString() != QLatin1String("J")) {
        ExigirCampo(TPZ_Validacao::CPFValido(f->AsString()), f, QStringLiteral("CPF Inválido!"));
    } else {
        ExigirCampo(TPZ_Validacao::CNPJValido(f->AsString()), f, QStringLiteral("CNPJ Inválido!"));
    }
}

// The rules run in an order that matters: the contributor code and the state registration are
// normalised first, then judged together. Each refusal is an exception that stops the post.
// Deletions are let through, so a record that breaks a rule can still be removed.
void TCad_Cadastro::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    using TFieldHelper::Recusar;
    ExigirCampo(F("RAZAO_SOCIAL"), QStringLiteral("É Necessario que se informe a Razão Social"));
    const QString lPessoa = F("FISICA_JURIDICA")->AsString();
    if (lPessoa != QLatin1String("J") && lPessoa != QLatin1String("F"))
        Recusar(F("FISICA_JURIDICA"), QStringLiteral("Tipo(Fisica/Juridica) preenchido incorretamente"));
    const bool lProdutor = F("CHK_PRODUTOR_RURAL")->AsString() == QLatin1String("S");
    if (lPessoa == QLatin1String("F"))
        F("CONTRIBUINTE_ICMS")->SetAsInteger(lProdutor ? 1 : 9);
    // "ISENTO" is kept only for a rural producer. For a company with contributor code 1, it is
    // cleared here, the registration is then empty, and the next check refuses the record.
    if (!lProdutor && F("INSCRICAO_RG")->AsString().trimmed() == QLatin1String("ISENTO"))
        F("INSCRICAO_RG")->Clear();
    if (lPessoa == QLatin1String("J") && Vazio(F("INSCRICAO_RG")) && !F("CONTRIBUINTE_ICMS")->IsNull()
        && F("CONTRIBUINTE_ICMS")->AsInteger() == 1)
        throw TExceptionValidacao(QStringLiteral("O cadastro não pode ser Contribuinte de ICMS com Inscrição Estadual "
                                                 "isento!\rPreencha a Inscrição Estadual, ou altere o Tipo de "
                                                 "Contribuinte ICMS. "));
    if (lProdutor) {
        if (lPessoa != QLatin1String("F"))
            throw TExceptionValidacao(
                QStringLiteral("Quando o cadastro é \"Produtor Rural\" é necessario que seja Pessoa Fisica!"));
        if (Vazio(F("INSCRICAO_RG")))
            throw TExceptionValidacao(QStringLiteral(
                "Quando o cadastro é \"Produtor Rural\" é necessario informar uma Inscrição Estadual Valida"));
    }
    // NAO_VALIDAR at "S" skips the document, state and registration checks, but not the name,
    // status, RNTRC and e-mail rules around them.
    if (F("NAO_VALIDAR")->AsString() != QLatin1String("S")) {
        const Variant lNulo =
            ValorDaBase(DefTabela().DataBase, QStringLiteral("select first 1 CPF_CNPJ_NULO from PARAMETROS"));
        // Only an explicit "N" in CPF_CNPJ_NULO makes the document mandatory. When the parameter
        // is null or holds something else, an empty document passes and a filled one must still be
        // valid.
        if (!lNulo.IsNull() && lNulo.AsString() == QLatin1String("N"))
            Valida_CPF_CNPJ();
        else if (!F("CNPJ_CPF")->IsNull() && !CadastroTextos::DocumentoVazio(F("CNPJ_CPF")->AsString()))
            Valida_CPF_CNPJ();
        if (TCad_CadastroEnderecoFaturamento *e = EnderecoFaturamento()) {
            // An address without a row gives a null field, which the condition tests before Vazio.
            // The registration check below dereferences lUF, so a null must not get past this
            // point.
            TField *lUF = e->DtSet()->IsEmpty() ? nullptr : e->Campo(S("UF"));
            ExigirCampo(lUF && !Vazio(lUF), lUF, QStringLiteral("Informe o Estado para validar a inscrição estadual!"));
            if (!F("CONTRIBUINTE_ICMS")->IsNull() && F("CONTRIBUINTE_ICMS")->AsInteger() == 1) {
                ExigirCampo(F("INSCRICAO_RG"), QStringLiteral("Informe a I.E./R.G."));
                // The registration is checked against the rules of the billing state. "ISENTO" can
                // only reach this line for a rural producer, and it is accepted without that
                // check.
                const QString lIE = F("INSCRICAO_RG")->AsString().trimmed();
                if (lIE != QLatin1String("ISENTO") && (lPessoa == QLatin1String("J") || lProdutor)
                    && !TPZ_Validacao::InscricaoValida(TPZ_String::GetNumber(lIE), lUF->AsString()))
                    Recusar(F("INSCRICAO_RG"), QStringLiteral("Inscrição estadual inválida!"));
            }
        }
    }
    if (F("STATUS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o Status do Cadastro!"));
    // RNTRC is optional, but once filled it needs at least 8 digits, the length of its edit mask.
    const QString lRntrc = F("RNTRC")->AsString().trimmed();
    if (!lRntrc.isEmpty() && TPZ_String::GetNumber(lRntrc).size() < 8)
        Recusar(F("RNTRC"), QStringLiteral("RNTRC inválido!"));
    ValidarEmails(d);
}

// Both addresses are optional. The main field holds a single address, while the alternative one
// may hold several, and one invalid entry refuses the whole field.
void TCad_Cadastro::ValidarEmails(TDataSet *d)
{
    TField *lEmail = d->FieldByName(S("E_MAIL"));
    ExigirCampo(!(!Vazio(lEmail) && !T_EMail::ValidarEmail(lEmail->AsString().trimmed())), lEmail,
                QStringLiteral("O E-Mail digitado no campo  E-Mail é inválido!"));
    TField *lAlt = d->FieldByName(S("E_MAIL_ALTERNATIVO"));
    const QString lTexto = lAlt->AsString();
    if (lTexto.trimmed().isEmpty())
        return;
    // Spaces separate addresses only when the text also has a comma: "one, two" becomes two
    // entries, whereas "one two" is validated as a single address and so is not split.
    // SkipEmptyParts drops the gap between a comma and the space after it.
    QStringList lItens;
    if (lTexto.contains(QLatin1Char(',')))
        lItens = lTexto.split(QRegularExpression(QStringLiteral("[,\\s]")), Qt::SkipEmptyParts);
    else
        lItens = {lTexto.trimmed()};
    for (const QString &i : std::as_const(lItens))
        ExigirCampo(T_EMail::ValidarEmail(i), lAlt,
                    QStringLiteral("O E-Mail digitado no campo  E-Mail Alternativo é inválido!"));
}

void TCad_Cadastro::DataSetBeforeEdit(TDataSet *)
{
}

// The two tables use different codes: status 2 on the party leads to status 1 on the user,
// although 1 is what a new party starts with. The last condition spares users who already have
// that status from being written again.
void TCad_Cadastro::InativarUsuario()
{
    TDataSet *d = DtSet();
    if (d->FieldByName(S("STATUS"))->AsInteger() != 2)
        return;
    // The employee's system user goes inactive with the party, in the party's transaction.
    const qint32 lId = d->FieldByName(S("ID"))->AsInteger();
    DefTabela().DataBase->ExecuteSQL(Transaction(),
                                     QStringLiteral("update SYS_USUARIO set STATUS = 1 where FK_FUNCIONARIO = ? and "
                                                    "STATUS <> 1"),
                                     {Variant(lId)});
}

// Returns the ID of another party with this document, or 0 if there is none. The comparison is on
// the exact text, so pCNPJ must carry the same punctuation as the stored value. The current record
// is excluded by its ID, so that it does not count as its own duplicate.
qint32 TCad_Cadastro::EncontraCNPJ_CPF(const QString &pCNPJ)
{
    const qint32 lAtual = DtSet()->Active() && !DtSet()->IsEmpty() ? Campo(S("ID"))->AsInteger() : 0;
    const Variant r = ValorDaBase(DefTabela().DataBase,
                                  QStringLiteral("select first 1 ID from CADASTRO where CNPJ_CPF = :P1 and ID <> :P2"),
                                  {Variant(pCNPJ), Variant(lAtual)});
    return r.IsNull() ? 0 : r.AsInteger();
}

// A repeated document is tolerated only when the configuration allows it and the other party,
// pOutro, is not flagged as a company. Without a configuration the answer is no.
bool TCad_Cadastro::DocumentoRepetidoAceito(qint32 pOutro)
{
    if (!ConfiguracaoGeral() || !ConfiguracaoGeral()->PermiteCnpjCpfDuplicado)
        return false;
    return Texto(ValorDaBase(DefTabela().DataBase, QStringLiteral("select CHK_EMPRESA from CADASTRO where ID = :P1"),
                             {Variant(pOutro)})) != QLatin1String("S");
}

// Loads a photo into FOTO, reduced to a width of 600 with its proportions kept: 1200 by 900 is
// stored as 600 by 450. Narrower images are refused, so none is ever enlarged. A file without the
// PNG suffix is handled as JPEG.
void TCad_Cadastro::CarregaImagem(const QString &pPath)
{
    const bool lPng = QFileInfo(pPath).suffix().toUpper() == QLatin1String("PNG");
    QImageReader lLeitor(pPath, lPng ? "PNG" : "JPEG");
    // Applies the orientation stored in the file before the width is measured. A picture of 800 by
    // 400 marked as turned by 90 degrees counts as 400 wide and is refused.
    lLeitor.setAutoTransform(true);
    const QImage lImagem = lLeitor.read();
    if (lImagem.isNull())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível converter a imagem %1.").arg(pPath));
    if (lImagem.width() < 600)
        throw TExceptionValidacao(QStringLiteral("São permitidas apenas imagens com largura a partir de 600!"));
    const QImage lReduzida = lImagem.scaledToWidth(600, Qt::SmoothTransformation);
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    if (!lReduzida.save(&lBuffer, lPng ? "PNG" : "JPEG", lPng ? 70 : 90))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível converter a imagem %1.").arg(pPath));
    Campo(S("FOTO"))->SetAsBytes(lBytes);
}

// Unlike the overload for FOTO, this one stores the file byte for byte in the given field, with no
// decoding or resizing, so format and dimensions stay as they are on disk.
void TCad_Cadastro::CarregaImagem(const QString &pPath, const QString &pField)
{
    QFile lArquivo(pPath);
    if (!lArquivo.open(QIODevice::ReadOnly))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível ler a imagem %1.").arg(pPath));
    Campo(pField)->SetAsBytes(lArquivo.readAll());
}

// Turns a stored code into its text. Null and codes outside the list give an empty text instead of
// an error. The flag separating display from editing is ignored, so both show the same text and
// FieldSetText receives it back.
void TCad_Cadastro::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString n = Sender->FieldName().toUpper();
    const QString v = Sender->AsString();
    const auto Da = [&Text](const QStringList &l, int i) {
        if (i >= 0 && i < l.size())
            Text = l.at(i);
    };
    if (n == QLatin1String("FISICA_JURIDICA"))
        Da(CadastroTextos::PessoaTipo(), v.startsWith(QLatin1Char('J')) ? 0 : v.startsWith(QLatin1Char('F')) ? 1 : -1);
    else if (n == QLatin1String("CHK_PRODUTOR_RURAL"))
        Da(CadastroTextos::SimNao(), v.startsWith(QLatin1Char('S')) ? 0 : v.startsWith(QLatin1Char('N')) ? 1 : -1);
    else if (n == QLatin1String("CONTRIBUINTE_ICMS")) {
        const int i = Sender->AsInteger();
        // These codes have gaps, so they are mapped by hand: 1, 2 and 9 become positions 0, 1 and
        // 2. FieldSetText holds the reverse mapping.
        Da(CadastroTextos::ContribuinteICMS(), i == 1 ? 0 : i == 2 ? 1 : i == 9 ? 2 : -1);
    } else if (n == QLatin1String("TIPO_COBRANCA"))
        Da(CadastroTextos::TipoCobranca(), Sender->AsInteger() + 1);
    else if (n == QLatin1String("STATUS"))
        Da(CadastroTextos::Status(), Sender->AsInteger());
    else if (n == QLatin1String("REGIME_APURACAO_ICMS"))
        Da(CadastroTextos::RegimeApuracao(), Sender->AsInteger());
    else if (n == QLatin1String("LKP_SIT_ESP_IND"))
        Da(CadastroTextos::SituacaoEspecial(), Sender->AsInteger());
    else if (n == QLatin1String("LKP_NAT_JUR_IND"))
        Da(CadastroTextos::NaturezaJuridica(), Sender->AsInteger());
    else if (n == QLatin1String("TIPO_PROPRIETARIO"))
        Da(CadastroTextos::TipoProprietario(), Sender->AsInteger());
    else if (n == QLatin1String("STATUS_APROVACAO"))
        Da(CadastroTextos::StatusAprovacao(), Sender->AsInteger());
    else
        Text = v;
}

// The inverse of FieldGetText; an empty text clears the field to null.
void TCad_Cadastro::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("FISICA_JURIDICA")) {
        // Stores the first letter of the chosen text, so the texts of PessoaTipo have to begin
        // with the code they stand for, J or F.
        Sender->SetAsString(Text.left(1));
    } else if (n == QLatin1String("CHK_PRODUTOR_RURAL")) {
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == QStringLiteral("Não"))
            Sender->SetAsString(S("N"));
    } else if (n == QLatin1String("CONTRIBUINTE_ICMS")) {
        const int i = Posicao(CadastroTextos::ContribuinteICMS(), Text);
        if (i >= 0)
            Sender->SetAsInteger(i == 0 ? 1 : i == 1 ? 2 : 9);
    } else if (n == QLatin1String("STATUS")) {
        const int i = Posicao(CadastroTextos::Status(), Text);
        if (i >= 0)
            Sender->SetAsInteger(i);
    } else if (n == QLatin1String("TIPO_COBRANCA")) {
        const int i = Posicao(CadastroTextos::TipoCobranca(), Text);
        // Undoes the shift made for display: the first text is stored as -1, the second as 0.
        if (i >= 0)
            Sender->SetAsInteger(i - 1);
    } else {
        // For these fields the stored code is the position in the list, so inserting or reordering
        // texts changes the meaning of existing rows; new texts belong at the end. Pointers to the
        // lists can be kept here because the functions return references.
        const QStringList *l = n == QLatin1String("REGIME_APURACAO_ICMS") ? &CadastroTextos::RegimeApuracao()
                               : n == QLatin1String("LKP_SIT_ESP_IND")    ? &CadastroTextos::SituacaoEspecial()
                               : n == QLatin1String("LKP_NAT_JUR_IND")    ? &CadastroTextos::NaturezaJuridica()
                               : n == QLatin1String("TIPO_PROPRIETARIO")  ? &CadastroTextos::TipoProprietario()
                               : n == QLatin1String("STATUS_APROVACAO")   ? &CadastroTextos::StatusAprovacao()
                                                                          : nullptr;
        if (l)
            Sender->SetAsInteger(Posicao(*l, Text));
        else
            Sender->SetAsString(Text);
    }
}
