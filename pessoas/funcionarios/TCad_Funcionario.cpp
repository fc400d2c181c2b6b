/*
 * Keeps an employee as a party row with an employment row below it, and builds the employee
 * search's filter. Field events wired in CreateAfter translate and normalise what is typed; the
 * before-post handlers then check each row, the party looking into its child components and the
 * employment row reading the company from its owner. After the party is sent to the database, the
 * snapshot last committed is compared with the one the running transaction sees, and a difference
 * is logged. That comparison needs the save to be still uncommitted.
 */
#include "pessoas/funcionarios/TCad_Funcionario.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TFieldHelper.h"
#include "TPZ_Criptografia.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/TTextosChave.h"
#include "pessoas/TOtr_LogPonto.h"
#include "pessoas/funcionarios/TCad_FuncionarioREP.h"
#include "pessoas/uT_PessoasConfig.h"
#include "pessoas/uT_PessoasSQL.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

using TFieldHelper::Recusar;

// Runs pAcao with the field's OnChange taken off, so a change handler can write to its own field
// without being called again. The handler is put back on both ways out; an exception from pAcao is
// passed on after that, so a failed write does not leave the field deaf.
template <class F>
void SemMudanca(TField *pCampo, F &&pAcao)
{
    auto lHandler = std::move(pCampo->OnChange);
    pCampo->OnChange = {};
    try {
        pAcao();
    } catch (...) {
        pCampo->OnChange = std::move(lHandler);
        throw;
    }
    pCampo->OnChange = std::move(lHandler);
}

// The position in the list is the number stored in TIPO_VENDEDOR, 0 for "Interno" and 1 for
// "Externo", so reordering the texts would change the meaning of saved rows.
const QStringList &TiposVendedor()
{
    static const QStringList l{S("Interno"), S("Externo")};
    return l;
}

// Yes is the 0 here, the reverse of the usual flag; code that reads the number must not take 0 for
// no.
const QStringList &SimNaoBatida()
{
    static const QStringList l{S("Sim"), QStringLiteral("Não")};  // stored 0, 1
    return l;
}

// A registration number compares as a whole number: "007" is 7; blank is 0.
qint64 Matricula(const QString &pTexto)
{
    const QString t = pTexto.trimmed();
    if (t.isEmpty())
        return 0;
    bool lOk = false;
    // A number too large for 64 bits leaves lOk false as well, so it gets the same refusal as
    // letters do.
    const qint64 v = t.toLongLong(&lOk);
    if (!lOk)
        throw TExceptionValidacao(QStringLiteral("A matrícula deve conter apenas números!"));
    return v;
}

// Tells FieldSetText which fields hold typed dates. A new date field wired to that handler has to
// be named here, or its text is stored without being parsed.
bool EhData(TField *f)
{
    const QString n = f->FieldName().toUpper();
    return n == QLatin1String("DATA_ADMISSAO") || n == QLatin1String("DATA_DEMISSAO");
}

}  // namespace

// ---- TCad_Funcionario ----------------------------------------------------------

void TCad_Funcionario::CreateBefore()
{
    // The base goes first, as the removal and the new lookup below change the set of lookups it
    // leaves behind.
    TCad_Cadastro::CreateBefore();
    // The company shows its trade name, and only active companies are found.
    RemoveLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_EMPRESA"), S("LKP_EMPRESA"));
    // The result field keeps the name LKP_EMPRESA, so whatever is bound to it now shows FANTASIA
    // without being changed.
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 50,
              QStringLiteral("(CHK_EMPRESA = 'S' and STATUS = %1)").arg(1), false, TpLk_Empresa);
}

void TCad_Funcionario::CreateAfter()
{
    // The hook goes through the virtual AfterSendDB, so a descendant can replace or extend the
    // logging step.
    OnAfterSendDB = [this](TBaseSistema *) { AfterSendDB(); };
    TCad_Cadastro::CreateAfter();
    // Starts without a listener: one assigned before this point is dropped, so a screen has to set
    // its own once the object is created.
    OnEmpresaChange = {};
    // The fields whose changes must reach FieldChange. A new branch there needs its field in this
    // list, unless the base wires it already.
    for (const char *c : {"RAZAO_SOCIAL", "FISICA_JURIDICA", "CNPJ_CPF", "DATA_NASCIMENTO", "LIMITE_DESCONTO_PERCENTUAL",
                          "LIMITE_DESCONTO_CONTA", "LIMITE_COMPRA_FUNCIONARIO", "COMISSAO_VENDEDOR", "LKP_EMPRESA"})
        LigarMudanca(S(c));
    Campo(S("LIMITE_COMPRA_FUNCIONARIO"))->SetDisplayFormat(S(",0.00"));
    LigarTextos(S("TIPO_VENDEDOR"));
    // The active companies, for the company's button; a company's trade name beside its code.
    Pesquisas().Declarar(
        S("Empresa"),
        [] {
            // The lookup answers 0 when no company was picked; it is turned into an unassigned
            // value so that 0 is not taken for a company's ID.
            const qint32 lId = TPZ_Consulta::Empresa();
            return lId == 0 ? Variant::Unassigned() : Variant(lId);
        },
        TextosChave::Empresa);
}

void TCad_Funcionario::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    if (!Navegando())
        return;
    // The configured default fills in just an empty company, so one the base has already set
    // stays. A missing configuration or a default of 0 leaves the field null, and
    // DataSetBeforePost decides later whether that is acceptable.
    if (d->FieldByName(S("FK_EMPRESA"))->IsNull() && ConfiguracaoGeral()
        && ConfiguracaoGeral()->CfgDefault()->EmpresaId > 0)
        d->FieldByName(S("FK_EMPRESA"))->SetAsInteger(ConfiguracaoGeral()->CfgDefault()->EmpresaId);
    d->FieldByName(S("CHK_FUNCIONARIO"))->SetAsString(S("S"));
    d->FieldByName(S("FISICA_JURIDICA"))->SetAsString(S("F"));
    d->FieldByName(S("LIMITE_COMPRA_FUNCIONARIO"))->SetAsFloat(0);
    try {
        d->FieldByName(S("CHK_COMERCIAL"))->SetAsString(S("N"));
        d->FieldByName(S("CHK_SISTEMAS"))->SetAsString(S("N"));
    } catch (const std::exception &) {
        // Older databases without these flags still register employees.
    }
}

void TCad_Funcionario::FieldChange(TField *Sender)
{
    TCad_Cadastro::FieldChange(Sender);
    if (!Navegando())
        return;
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("RAZAO_SOCIAL")) {
        // The trade name follows the name: each change of RAZAO_SOCIAL writes over FANTASIA, also
        // when that was typed by hand. Emptying the name leaves the trade name as it was.
        if (!Vazio(Sender))
            DtSet()->FieldByName(S("FANTASIA"))->SetAsString(Sender->AsString());
    } else if (n == QLatin1String("DATA_NASCIMENTO")) {
        if (Sender->IsNull())
            return;
        const TDateTime v = Sender->AsDateTime();
        int a = 0, m = 0, dd = 0;
        DecodeDate(v, a, m, dd);
        // A birth date in 1898 is refused and one in 1899 passes; at the other end the limit is
        // the current moment, so today passes and tomorrow does not.
        if (a < 1899 || v > Now())
            Recusar(Sender, QStringLiteral("Data de nascimento inválida !"));
    } else if (n == QLatin1String("LIMITE_DESCONTO_PERCENTUAL") || n == QLatin1String("LIMITE_DESCONTO_CONTA")
               || n == QLatin1String("LIMITE_COMPRA_FUNCIONARIO") || n == QLatin1String("COMISSAO_VENDEDOR")) {
        // A cleared limit or commission is kept as 0 instead of null. The write is itself a change
        // of this field, hence SemMudanca.
        if (Sender->IsNull())
            SemMudanca(Sender, [Sender] { Sender->SetAsFloat(0); });
    } else if (n == QLatin1String("LKP_EMPRESA")) {
        // The listener gets the key, not the name, so the lookup must have set FK_EMPRESA by the
        // time LKP_EMPRESA reports its change.
        if (OnEmpresaChange)
            OnEmpresaChange(DtSet()->FieldByName(S("FK_EMPRESA"))->AsInteger());
    }
}

void TCad_Funcionario::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    TCad_Cadastro::FieldGetText(Sender, Text, DisplayText);
    if (Sender->FieldName().compare(QLatin1String("TIPO_VENDEDOR"), Qt::CaseInsensitive) != 0)
        return;
    // Null becomes -1, which the range test below turns into an empty text, as it does for a
    // stored number outside the list: 1 shows "Externo", 2 shows nothing.
    const int v = Sender->IsNull() ? -1 : Sender->AsInteger();
    Text = v >= 0 && v < TiposVendedor().size() ? TiposVendedor().at(v) : QString();
}

void TCad_Funcionario::FieldSetText(TField *Sender, const QString &Text)
{
    if (Sender->FieldName().compare(QLatin1String("TIPO_VENDEDOR"), Qt::CaseInsensitive) != 0) {
        TCad_Cadastro::FieldSetText(Sender, Text);
        return;
    }
    // The reverse of FieldGetText. A text that is not in the list gives -1 and leaves the stored
    // value untouched, an empty text included.
    const int i = int(TiposVendedor().indexOf(Text));
    if (i >= 0)
        Sender->SetAsInteger(i);
}

void TCad_Funcionario::DataSetBeforePost(TDataSet *d)
{
    // Asked before the base runs its own checks, so a missing name is the first thing reported. A
    // deletion skips it, as an incomplete row must still be removable.
    if (Navegando() && DtSet()->RegStatus() != RegSt_Deleting)
        ExigirCampo(d->FieldByName(S("RAZAO_SOCIAL")), QStringLiteral("É Necessario que se informe o Nome"));
    TCad_Cadastro::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (F("FK_EMPRESA")->IsNull()) {
        // Without a company the employee cannot take part in the time clock.
        bool lPonto = F("CHK_SINCRONIZAR_REP")->AsString() == QLatin1String("S");
        // The child rows are read in memory, so a schedule or mobile option chosen but not yet
        // saved counts too. A mobile option of 0 is the "Não" of TextosPontoMobile and does not
        // count.
        for (TCad_CadastroFuncionario *f : ComponentsOf<TCad_CadastroFuncionario>())
            if (!f->DtSet()->IsEmpty()
                && (!f->Campo(S("FK_REPN_HORARIO"))->IsNull() || f->Campo(S("UTILIZA_PONTO_MOBILE"))->AsInteger() != 0))
                lPonto = true;
        // A clock link in the child rows is enough by itself, whatever the employment row says.
        for (TCad_FuncionarioREP *r : ComponentsOf<TCad_FuncionarioREP>())
            if (!r->DtSet()->IsEmpty())
                lPonto = true;
        // The database is asked last, when the rows in memory show no use of the clock and the
        // party has an ID to search by. Any REPN_USUARIO row counts here, whatever its OPERACAO.
        if (!lPonto && F("ID")->AsInteger() > 0)
            lPonto = !ValorDaBase(DefTabela().DataBase,
                                  S("select first 1 1 from REPN_USUARIO where FK_FUNCIONARIO = :P1"),
                                  {Variant(F("ID")->AsInteger())})
                          .IsNull();
        if (lPonto)
            Recusar(F("FK_EMPRESA"), QStringLiteral("Por favor, selecione a Empresa!"));
    }
    // Written again at each post, so a party saved through this class comes out flagged as an
    // employee even if the flag was blank.
    F("CHK_FUNCIONARIO")->SetAsString(S("S"));
    // Null means no flex discount was set and is accepted; otherwise both ends are included, so 0
    // and 100 pass while 100.5 and -1 are refused.
    if (!F("DESCONTO_FLEX_MAXIMO")->IsNull()) {
        const double v = F("DESCONTO_FLEX_MAXIMO")->AsFloat();
        if (v > 100)
            Recusar(F("DESCONTO_FLEX_MAXIMO"), QStringLiteral("O desconto flex não pode ser maior do que 100%"));
        if (v < 0)
            Recusar(F("DESCONTO_FLEX_MAXIMO"), QStringLiteral("O desconto flex não pode ser menor do que 0"));
    }
}

// Builds the clock's view of the employee as pTrans sees it, from two queries: the party with its
// company, then the employment row with its place of work and schedule. GetJsonAtual and
// GetJsonAnterior share it so that their texts can differ by data alone. A key added or renamed
// here makes the new snapshots unlike those already logged.
QString TCad_Funcionario::Snapshot(TAbsTransaction *pTrans, bool pSemCadastroVazio)
{
    const qint32 lId = Campo(S("ID"))->AsInteger();
    QJsonObject o;
    {
        TAbsQuery q(pTrans);
        q.SQL().SetText(S("select Cad.CNPJ_CPF, Cad.RAZAO_SOCIAL, Cad.FANTASIA, Cad.FK_EMPRESA, Emp.FANTASIA as LKP_EMPRESA\n"
                          "from CADASTRO Cad left join CADASTRO Emp on Emp.ID = Cad.FK_EMPRESA where Cad.ID = :ID"));
        q.ParamByName(S("ID")).SetAsInteger(lId);
        q.Open();
        // A party the transaction cannot see gives an empty text for the committed snapshot, or an
        // empty JSON object for the current one, as pSemCadastroVazio says.
        if (q.Eof())
            return pSemCadastroVazio ? QString() : QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
        o.insert(S("CPF"), q.Field(0).AsString());
        o.insert(S("RAZAO"), q.Field(1).AsString());
        o.insert(S("FANTASIA"), q.Field(2).AsString());
        o.insert(S("FK_EMPRESA"), q.Field(3).AsInteger());
        o.insert(S("LKP_EMPRESA"), q.Field(4).AsString());
        q.Close();
    }
    TAbsQuery q(pTrans);
    // The columns are read by position below, so their order here is binding: 4 is the card code,
    // 8 the schedule's code and 9 its description.
    q.SQL().SetText(S("select F.DATA_ADMISSAO, F.DATA_DEMISSAO, F.UTILIZA_PONTO_MOBILE, F.PERMITE_REGISTRAR_BATIDA,\n"
                      "  F.CODIGO_CARTAO, F.MOBILE_CODIGO_BATIDA, F.FK_END_PRESTACAO_SERVICO, E.DESCRICAO, H.CODIGO, H.DESCRICAO\n"
                      "from CADASTRO_FUNCIONARIO F\n"
                      "left join CADASTRO_ENDERECO E on E.ID = F.FK_END_PRESTACAO_SERVICO\n"
                      "left join REPN_HORARIO H on H.ID = F.FK_REPN_HORARIO\n"
                      "where F.FK_CADASTRO = :ID"));
    q.ParamByName(S("ID")).SetAsInteger(lId);
    q.Open();
    // Without an employment row these keys are absent, not blank, so adding the first such row
    // changes the snapshot even when its values are empty. QJsonObject keeps its keys sorted, so
    // the order of the inserts does not affect the text.
    if (!q.Eof()) {
        // A null date becomes an empty text, which keeps it apart from a real date in the
        // comparison.
        const auto Data = [&q](int i) {
            return q.Field(i).IsNull() ? QString() : FormatDateTime(S("dd/mm/yyyy"), q.Field(i).AsDateTime());
        };
        o.insert(S("DATA_ADMISSAO"), Data(0));
        o.insert(S("DATA_DEMISSAO"), Data(1));
        o.insert(S("UTILIZA_PONTO_MOBILE"), q.Field(2).AsInteger());
        o.insert(S("PERMITE_REGISTRAR_BATIDA"), q.Field(3).AsInteger());
        o.insert(S("CODIGO_CARTAO"), q.Field(4).AsString());
        o.insert(S("MOBILE_CODIGO_BATIDA"), q.Field(5).AsString());
        o.insert(S("FK_END_PRESTACAO_SERVICO"), q.Field(6).AsInteger());
        o.insert(S("LKP_END_PRESTACAO_SERVICO"), q.Field(7).AsString());
        o.insert(S("LKP_HORARIO_CODIGO"), q.Field(8).AsInteger());
        o.insert(S("LKP_HORARIO"), q.Field(9).AsString());
    }
    q.Close();
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

// Uses the transaction of the running save, which sees its own rows before they are committed.
QString TCad_Funcionario::GetJsonAtual()
{
    return Snapshot(Transaction(), false);
}

QString TCad_Funcionario::GetJsonAnterior()
{
    // A transaction of its own sees only what was committed before this save.
    TAbsTransactionReadOnly lTrans(DefTabela().DataBase, S("TCad_Funcionario"));
    lTrans.StartTransaction();
    const QString r = Snapshot(&lTrans, true);
    lTrans.Commit();
    return r;
}

// AfterSendDB compares these digests, not the texts, to learn whether the snapshots differ.
QString TCad_Funcionario::HashJson(const QString &pJson)
{
    return TPZ_Criptografia::CriptografarMD5(pJson);
}

// Has to run after the rows are written but before the save is committed. Once committed, both
// snapshots would read the same data and no change would be noticed.
void TCad_Funcionario::AfterSendDB()
{
    const qint32 lId = Campo(S("ID"))->AsInteger();
    if (lId <= 0 || !TOtr_LogPonto::UsaPontoUltimos6Meses(Transaction()))
        return;
    const QString lAnterior = GetJsonAnterior();
    const QString lAtual = GetJsonAtual();
    // The log gets the state before the change, which is an empty text for an employee being saved
    // for the first time. It is written in the save's own transaction, so a rollback takes the log
    // entry with it.
    if (HashJson(lAnterior) != HashJson(lAtual))
        TOtr_LogPonto::InserirLog(Transaction(), lId, RpCadLogTp_Funcionario, lAnterior);
}

// ---- TCad_CadastroFuncionario ------------------------------------------------

const QStringList &TCad_CadastroFuncionario::TextosPontoMobile()
{
    // The position is the number stored in UTILIZA_PONTO_MOBILE, from 0 for "Não" to 3 for the
    // employee's app alone. DataSetBeforePost tests these numbers directly, so a change of order
    // has to be made there too.
    static const QStringList l{QStringLiteral("Não"), QStringLiteral("Ponto Mobile Empresa e Ponto Mobile Funcionário"),
                               QStringLiteral("Somente Ponto Mobile Empresa"),
                               QStringLiteral("Somente Ponto Mobile Funcionário")};
    return l;
}

void TCad_CadastroFuncionario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_CADASTRO"), S("ID")});
    DefTabela().TableName = S("CADASTRO_FUNCIONARIO");
    DefTabela().Generator = S("GEN_CADASTRO_FUNCIONARIO");
    DefTabela().GeneratorField = S("ID");
    // Master and detail are tied here: the party's ID fills FK_CADASTRO, which is also the
    // parameter of the select below.
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    // The joined descriptions carry the same names as the result fields of the lookups declared
    // below, so an opened row shows them at once and a later choice updates the same fields. The
    // left joins keep the employment row when a link is null.
    DefTabela().SQL_Select = QStringLiteral(
        "select F.*, E.DESCRICAO as LKP_END_PRESTACAO_SERVICO, Dep.DESCRICAO as LKP_DEPARTAMENTO,\n"
        "  Fun.DESCRICAO as LKP_FUNCAO, H.DESCRICAO as LKP_HORARIO, H.CODIGO as LKP_HORARIO_COD\n"
        "from CADASTRO_FUNCIONARIO F\n"
        "left join CADASTRO_ENDERECO E on E.ID = F.FK_END_PRESTACAO_SERVICO\n"
        "left join CADASTRO_DEPARTAMENTO Dep on Dep.ID = F.FK_DEPARTAMENTO\n"
        "left join CADASTRO_FUNCAO Fun on Fun.ID = F.FK_FUNCAO\n"
        "left join REPN_HORARIO H on H.ID = F.FK_REPN_HORARIO\n"
        "where F.FK_CADASTRO = :FK_CADASTRO");
    AddLookup(S("CADASTRO_DEPARTAMENTO"), S("ID"), S("DESCRICAO"), S("FK_DEPARTAMENTO"), S("LKP_DEPARTAMENTO"), ftString, 100);
    AddLookup(S("CADASTRO_FUNCAO"), S("ID"), S("DESCRICAO"), S("FK_FUNCAO"), S("LKP_FUNCAO"), ftString, 100);
    // The schedule is looked up in both directions: a typed code finds the ID, and an ID chosen
    // elsewhere finds the code. Both are limited to schedules with STATUS 0.
    AddLookup(S("REPN_HORARIO"), S("CODIGO"), S("ID"), S("LKP_HORARIO_COD"), S("FK_REPN_HORARIO"), ftInteger, 0,
              S("STATUS = 0"));
    AddLookup(S("REPN_HORARIO"), S("ID"), S("CODIGO"), S("FK_REPN_HORARIO"), S("LKP_HORARIO_COD"), ftInteger, 0,
              S("STATUS = 0"));
    // Unlike the two code lookups, the description has no STATUS condition.
    AddLookup(S("REPN_HORARIO"), S("ID"), S("DESCRICAO"), S("FK_REPN_HORARIO"), S("LKP_HORARIO"), ftString, 100);
    AddLookup(S("CADASTRO_ENDERECO"), S("ID"), S("DESCRICAO"), S("FK_END_PRESTACAO_SERVICO"),
              S("LKP_END_PRESTACAO_SERVICO"), ftString, 80, S("TIPO_ENDERECO = 4"));
}

void TCad_CadastroFuncionario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers go through virtual methods, so a descendant can override a check without wiring
    // the events again.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    Campo(S("PIS"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // The 1 in the mask keeps the dots and the slash in the field's text. An edit left blank can
    // therefore hand over punctuation alone, which ValidarPis has to treat as empty.
    Campo(S("PIS"))->SetEditMask(S("9999.99999.99/9;1; "));
    for (const char *c : {"DATA_ADMISSAO", "DATA_DEMISSAO"}) {
        Campo(S(c))->SetDisplayFormat(S("DD/MM/YYYY"));
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    }
    for (const char *c : {"UTILIZA_PONTO_MOBILE", "PERMITE_REGISTRAR_BATIDA", "MODO_ADM"}) {
        Campo(S(c))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
        Campo(S(c))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
    }
    // Wired for the sake of empty text: FieldSetText then clears the card code to null instead of
    // storing an empty string.
    Campo(S("CODIGO_CARTAO"))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    // The PIS check is switched on again here, so SetValidaPis(false) takes effect only when
    // called after creation.
    FValidaPis = true;
}

// This looks at the dataset's own Status, not at whether the row is being edited: a row in insert
// state can still pass. The change and post handlers do nothing under any other Status.
bool TCad_CadastroFuncionario::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Null when the owner is not a party. DataSetBeforePost tests for that and stops before
// ValidarMatricula and ValidarPis, which use the result unchecked.
TCad_Cadastro *TCad_CadastroFuncionario::Dono() const
{
    return dynamic_cast<TCad_Cadastro *>(Owner());
}

void TCad_CadastroFuncionario::FieldOnChange(TField *Sender)
{
    if (!Navegando() || Sender->IsNull())
        return;
    // The PIS is kept in its masked form, the form ValidarPis searches for. It is written back
    // just when the mask changes something, with the event off so the write does not come back
    // here.
    const QString lMascara = TPZ_Validacao::PISSetMask(Sender->AsString());
    if (lMascara != Sender->AsString())
        SemMudanca(Sender, [&] { Sender->SetAsString(lMascara); });
}

void TCad_CadastroFuncionario::FieldSetText(TField *Sender, const QString &Text)
{
    const QString n = Sender->FieldName().toUpper();
    if (EhData(Sender)) {
        // An emptied date edit still holds its slashes, so the trimmed text can be "/  /"; that
        // clears the date instead of failing as a bad one.
        if (Text.trimmed() == QLatin1String("/  /") || Text.trimmed().isEmpty()) {
            Sender->Clear();
            return;
        }
        try {
            // Whatever StrToDate objects to, a wrong order or a day that does not exist, reaches
            // the user as one message that names the expected format.
            Sender->SetAsDateTime(StrToDate(Text.trimmed()));
        } catch (const std::exception &) {
            throw TExceptionValidacao(QStringLiteral("Data Inválida - usar formato \"dd/mm/aaaa\" "));
        }
        return;
    }
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    // An unknown text is stored as -1, which DataSetBeforePost then refuses as being none of the
    // options 0 to 3.
    if (n == QLatin1String("UTILIZA_PONTO_MOBILE"))
        Sender->SetAsInteger(int(TextosPontoMobile().indexOf(Text)));
    else if (n == QLatin1String("MODO_ADM")) {
        // Any text but these two leaves MODO_ADM as it was.
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == QStringLiteral("Não"))
            Sender->SetAsString(S("N"));
    } else if (n == QLatin1String("PERMITE_REGISTRAR_BATIDA"))
        Sender->SetAsInteger(int(SimNaoBatida().indexOf(Text)));
    else
        Sender->SetAsString(Text);
}

void TCad_CadastroFuncionario::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("MODO_ADM")) {
        // The first letter decides, so a longer stored value that begins with N or S is still
        // shown.
        Text = Sender->AsString().startsWith(QLatin1Char('N')) ? QStringLiteral("Não")
               : Sender->AsString().startsWith(QLatin1Char('S')) ? S("Sim")
                                                                : QString();
        return;
    }
    // Whatever is not UTILIZA_PONTO_MOBILE gets the yes/no texts, so another field wired to this
    // handler needs a branch of its own unless it is stored the same way.
    const QStringList &l = n == QLatin1String("UTILIZA_PONTO_MOBILE") ? TextosPontoMobile() : SimNaoBatida();
    const int v = Sender->AsInteger();
    Text = v >= 0 && v < l.size() ? l.at(v) : QString();
}

bool TCad_Funcionario::EnviadoAoRelogio()
{
    // Narrower than the test in TCad_Funcionario::DataSetBeforePost: an employee whose
    // REPN_USUARIO rows all have OPERACAO 0 gives false here, yet still needs a company there.
    return !ValorDaBase(DefTabela().DataBase,
                        S("select first 1 1 from REPN_USUARIO where FK_FUNCIONARIO = :P1 and OPERACAO <> 0"),
                        {Variant(Campo(S("ID"))->AsInteger())})
                .IsNull();
}

bool TCad_CadastroFuncionario::ExisteCodigoBatidaMobile()
{
    const QString lCodigo = Campo(S("MOBILE_CODIGO_BATIDA"))->AsString().trimmed();
    // Rows without a code do not repeat each other.
    if (lCodigo.isEmpty())
        return false;
    // Trimmed on both sides but compared as text, so "0012" and "12" are two codes, unlike
    // registrations. The row's own ID is left out, or saving it again would clash with itself.
    return !ValorDaBase(DefTabela().DataBase,
                        S("select first 1 1 from CADASTRO_FUNCIONARIO where trim(MOBILE_CODIGO_BATIDA) = :P1 and ID <> :P2"),
                        {Variant(lCodigo), Variant(Campo(S("ID"))->AsInteger())})
                .IsNull();
}

void TCad_CadastroFuncionario::LimparEndPrestacaoServico(qint32 pEmpresaID)
{
    TField *f = Campo(S("FK_END_PRESTACAO_SERVICO"));
    if (f->IsNull())
        return;
    const Variant lDono = ValorDaBase(DefTabela().DataBase, S("select FK_CADASTRO from CADASTRO_ENDERECO where ID = :P1"),
                                      {Variant(f->AsInteger())});
    // The address is dropped when it belongs to another company and also when its row is no longer
    // found. DataSetBeforePost refuses the same two cases, so a screen that changes the company
    // calls this first to spare the user that refusal.
    if (lDono.IsNull() || lDono.AsInteger() != pEmpresaID)
        f->Clear();
}

// Checks what the row can answer alone first, the mobile option and the admission date, then what
// needs the owner: the place of work, the registration and the PIS. Deletions pass unchecked.
void TCad_CadastroFuncionario::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    const int lMobile = F("UTILIZA_PONTO_MOBILE")->IsNull() ? 0 : F("UTILIZA_PONTO_MOBILE")->AsInteger();
    // Options 1 and 2 include the company's mobile clock, where a punch code is required. Option
    // 3, the employee's app alone, and 0 need none.
    if (lMobile == 1 || lMobile == 2) {
        const QString lCodigo = F("MOBILE_CODIGO_BATIDA")->AsString().trimmed();
        if (lCodigo.isEmpty())
            Recusar(F("MOBILE_CODIGO_BATIDA"), QStringLiteral("Informe um código de  batida mobile!"));
        if (lCodigo.size() < 4)
            Recusar(F("MOBILE_CODIGO_BATIDA"), QStringLiteral("Código de batida mobile deve ter 4 digitos!"));
        if (ExisteCodigoBatidaMobile())
            Recusar(F("MOBILE_CODIGO_BATIDA"),
                    QStringLiteral("Já existe um código de batida mobile cadastrado com esse número"));
    } else if (lMobile != 0 && lMobile != 3) {
        Recusar(F("UTILIZA_PONTO_MOBILE"), QStringLiteral("TUtilizaPontoMobile não implementado!"));
    }
    const auto Admissao = [&] {
        // A date of zero counts as missing, the same as null.
        if (F("DATA_ADMISSAO")->IsNull() || F("DATA_ADMISSAO")->AsDateTime() == 0)
            Recusar(F("DATA_ADMISSAO"), QStringLiteral("Informe a data de admissão!"));
    };
    Admissao();
    TCad_Cadastro *lDono = Dono();
    // Compared when both the company and the place of work are filled in; an employee without a
    // company is left to the party's own post check.
    if (lDono && !lDono->Campo(S("FK_EMPRESA"))->IsNull() && !F("FK_END_PRESTACAO_SERVICO")->IsNull()) {
        const Variant lEmpresa = ValorDaBase(DefTabela().DataBase,
                                             S("select FK_CADASTRO from CADASTRO_ENDERECO where ID = :P1"),
                                             {Variant(F("FK_END_PRESTACAO_SERVICO")->AsInteger())});
        if (lEmpresa.IsNull() || lEmpresa.AsInteger() != lDono->Campo(S("FK_EMPRESA"))->AsInteger())
            Recusar(F("FK_END_PRESTACAO_SERVICO"),
                    QStringLiteral("O End. Prestação de Serviço não pertence a empresa selecionada!"));
    }
    if (!lDono)
        return;
    ValidarMatricula(d);
    ValidarPis(d);
    Admissao();
}

void TCad_CadastroFuncionario::ValidarMatricula(TDataSet *d)
{
    TField *lCampo = d->FieldByName(S("MATRICULA"));
    // A blank registration is allowed and skips the clock check too.
    if (Vazio(lCampo))
        return;
    const qint64 lMatricula = Matricula(lCampo->AsString());
    TCad_Cadastro *lDono = Dono();
    const qint32 lId = d->FieldByName(S("ID"))->AsInteger();
    const qint32 lEmpresa = lDono->Campo(S("FK_EMPRESA"))->AsInteger();
    // Compared as numbers in the program: "007" and "7" are one registration.
    TAbsTransactionReadOnly lTrans(DefTabela().DataBase, S("TCad_CadastroFuncionario"));
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    // With no company on the party, EMPRESA is 0 and the registration is compared with those of
    // all companies; otherwise just with the same company's. The row's own ID is left out so that
    // it can be saved again.
    q.SQL().SetText(S("select F.MATRICULA from CADASTRO_FUNCIONARIO F join CADASTRO C on C.ID = F.FK_CADASTRO\n"
                      "where F.MATRICULA is not null and (:EMPRESA = 0 or C.FK_EMPRESA = :EMPRESA) and F.ID <> :ID"));
    q.ParamByName(S("EMPRESA")).SetAsInteger(lEmpresa);
    q.ParamByName(S("ID")).SetAsInteger(lId);
    q.Open();
    bool lRepetida = false;
    for (; !q.Eof() && !lRepetida; q.Next()) {
        bool lOk = false;
        // Parsed here and not through Matricula, which would throw: a stored value such as "A12"
        // is passed over instead of blocking someone else's save. The loop ends at the first
        // match.
        const qint64 v = q.Field(0).AsString().trimmed().toLongLong(&lOk);
        lRepetida = lOk && v == lMatricula;
    }
    q.Close();
    lTrans.Commit();
    if (lRepetida)
        Recusar(lCampo, QStringLiteral("Matricula ja cadastrada para a Empresa!"));
    // A clock shared by several companies tells employees apart by registration alone.
    const qint32 lFuncionario = d->FieldByName(S("FK_CADASTRO"))->AsInteger();
    bool lVinculado = false;
    // On an insert the clock links may exist just in the child rows in memory, so those are looked
    // at before REPN_USUARIO.
    if (d->State() == dsInsert)
        for (TCad_FuncionarioREP *r : lDono->ComponentsOf<TCad_FuncionarioREP>())
            lVinculado = lVinculado || !r->DtSet()->IsEmpty();
    if (!lVinculado && lFuncionario > 0)
        lVinculado = !ValorDaBase(DefTabela().DataBase, S("select first 1 1 from REPN_USUARIO where FK_FUNCIONARIO = :P1"),
                                  {Variant(lFuncionario)})
                          .IsNull();
    // The search above stops at the company's own employees, while a shared clock can also hold
    // another company's. An employee linked to no clock does not need this second check.
    if (lVinculado && MatriculaEmRelogioMultiEmpresa(DefTabela().DataBase, lMatricula, lFuncionario, 0))
        Recusar(lCampo, QStringLiteral("Não é possivel cadastrar esta matricula pois já existe um outro funcionário\r\n"
                                       "vinculado a um ponto deste funcionário com a mesma matricula!"));
}

void TCad_CadastroFuncionario::ValidarPis(TDataSet *d)
{
    TField *lPis = d->FieldByName(S("PIS"));
    QString lTexto = lPis->AsString().trimmed();
    QString lSemBrancos = lTexto;
    lSemBrancos.remove(QLatin1Char(' '));
    // Blanks are removed for this test alone, to recognise a mask with no digits typed. Such a
    // value is cleared to null, so it neither fails validation nor matches another blank PIS.
    if (lTexto.isEmpty() || lSemBrancos == QLatin1String("../")) {
        if (!lPis->IsNull())
            lPis->Clear();
        return;
    }
    // Switching FValidaPis off skips this validation but not the search for a duplicate below.
    if (FValidaPis && !TPZ_Validacao::PISValido(lTexto))
        Recusar(lPis, QStringLiteral("PIS Inválido"));
    const QString lDigitos = TPZ_String::GetNumber(lTexto);
    if (lDigitos.size() != 11 && lDigitos.size() != 12)
        return;
    // Eleven digits are put into the mask, since that is how FieldOnChange stores them; a
    // twelve-digit value is compared as it stands.
    const QString lComparar = lDigitos.size() == 11 ? TPZ_Validacao::PISSetMask(lDigitos) : lTexto;
    const Variant lOutro = ValorDaBase(DefTabela().DataBase,
                                       S("select first 1 1 from CADASTRO_FUNCIONARIO where PIS = :P1 and ID <> :P2"),
                                       {Variant(lComparar), Variant(d->FieldByName(S("ID"))->AsInteger())});
    if (!lOutro.IsNull())
        Recusar(lPis, QStringLiteral("PIS já cadastrado!"));
    const QString lCpf = Dono()->Campo(S("CNPJ_CPF"))->AsString();
    const QString lCpfDigitos = TPZ_String::GetNumbersAndLetters(lCpf);
    // The digits from the second to the eleventh are matched with the first ten of the CPF. For
    // example 012345678909 yields 1234567890, as does CPF 12345678909, so PIS_CPF receives the CPF
    // as the party holds it. Without a match it is cleared, so no value from an earlier PIS
    // remains.
    if (lDigitos.mid(1, 10) == lCpfDigitos.left(10) && !lCpfDigitos.isEmpty())
        d->FieldByName(S("PIS_CPF"))->SetAsString(lCpf);
    else
        d->FieldByName(S("PIS_CPF"))->Clear();
}

// ---- TCns_Funcionario --------------------------------------------------------

QString TCns_Funcionario::RetornaFiltro()
{
    // The party filter comes first and E appends to it, putting "and" in front just when something
    // is already there, so the result can stand after a single "where".
    QString f = TCns_Cadastro::RetornaFiltro();
    const auto E = [&f](const QString &c) { f += (f.isEmpty() ? QString() : QStringLiteral("\nand ")) + c; };
    // Any other number, such as the initial 255, sets no limit on the kind of seller.
    if (FTpVendedor == 0 || FTpVendedor == 1)
        E(QStringLiteral("Cad.TIPO_VENDEDOR = %1").arg(FTpVendedor));
    if (!FFiltro)
        E(S("Cad.CHK_FUNCIONARIO = 'S'"));
    // Employees without a company are found under whichever company is asked for, so they do not
    // vanish from a filtered search.
    if (FEmpresa != 0)
        E(QStringLiteral("(Cad.FK_EMPRESA = %1 or Cad.FK_EMPRESA is null)").arg(Parametro(Variant(FEmpresa))));
    return f;
}

void TCns_Funcionario::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    // A value that is not a number becomes 0, which RetornaFiltro reads as no company limit.
    if (pFiltro == QLatin1String("EMPRESA"))
        FEmpresa = pValor.toInt();
    else
        TCns_Cadastro::DefinirFiltro(pFiltro, pValor);
}

void TCns_Funcionario::LimpaFiltro()
{
    // The values below repeat the initial ones in the class declaration; the two have to stay
    // equal for a cleared search to behave like a new one.
    TCns_Cadastro::LimpaFiltro();
    FEmpresa = 0;
    FTpVendedor = 255;
    FFiltro = false;
}
