/*
 * Loads, validates and saves a system user, moving its password and access code from the legacy
 * columns to hashed ones on the way. Field and record-set hooks installed in CreateAfter do the
 * work: text typed into a field is converted, entering edit records the current codes, and posting
 * hashes changed codes and checks the row. SendToDB then posts once more with a verification
 * value, saves through the base class and applies the profile in the same transaction. After a row
 * is sent, another hook refuses a save that would leave no active user. The two recorded codes are
 * shared between the edit and post hooks, so a post relies on the edit or insert hook having run
 * first.
 */
#include "login/TCad_Usuario.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "ListasComuns.h"

namespace {

// The position in the list is the number stored in TIPO: 0 is "Usuário" and 1 is "Administrador".
// Reordering the list would change the meaning of stored rows.
const QStringList &TextosTipo()
{
    static const QStringList l = {QStringLiteral("Usuário"), QStringLiteral("Administrador")};
    return l;
}

const QStringList &TextosStatus()
{
    return TextosAtivoInativo();
}

} // namespace

// An index outside the list gives an empty string here, whereas FieldGetText falls back to the
// number.
QString TCad_Usuario::TextoTipo(int pTipo)
{
    return TextosTipo().value(pTipo);
}

QString TCad_Usuario::TextoStatus(int pStatus)
{
    return TextosStatus().value(pStatus);
}

void TCad_Usuario::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("SYS_USUARIO");
    DefTabela().Generator = QStringLiteral("GEN_SYS_USUARIO");
    DefTabela().GeneratorField = QStringLiteral("ID");
    // Left joins keep a user without an employee or profile loadable; its LKP_ columns are then
    // null.
    DefTabela().SQL_Select = QStringLiteral(
        "select SU.*, CAD.RAZAO_SOCIAL as LKP_FUNCIONARIO, PF.DESCRICAO as LKP_PERFIL\r"
        "from SYS_USUARIO SU\r"
        "left join CADASTRO CAD on (CAD.ID = SU.FK_FUNCIONARIO)\r"
        "left join SYS_USUARIO_PERFIL PF on (PF.ID = SU.FK_USUARIO_PERFIL)\r"
        "where SU.ID = :ID");
    // The employee lookup offers only CADASTRO rows flagged as employees, while the join above
    // reads the name whatever the flag says.
    AddLookup(QStringLiteral("CADASTRO"), QStringLiteral("ID"), QStringLiteral("RAZAO_SOCIAL"),
              QStringLiteral("FK_FUNCIONARIO"), QStringLiteral("LKP_FUNCIONARIO"), ftString, 50,
              QStringLiteral("CHK_FUNCIONARIO = 'S'"));
    AddLookup(QStringLiteral("SYS_USUARIO_PERFIL"), QStringLiteral("ID"), QStringLiteral("DESCRICAO"),
              QStringLiteral("FK_USUARIO_PERFIL"), QStringLiteral("LKP_PERFIL"), ftString, 200);
}

// Hooks are attached after the base call because Campo needs the fields to exist.
void TCad_Usuario::CreateAfter()
{
    TBaseSistema::CreateAfter();
    TAbsDtSet *d = DtSet();
    d->OnNewRecord = [this](TDataSet *) { DtSetNewRecord(); };
    d->BeforeEdit = [this](TDataSet *) { DtSetBeforeEdit(); };
    d->BeforePost = [this](TDataSet *) { DtSetBeforePost(); };
    d->OnAfterSendReg = [this](TAbsDtSet *Sender, TRegStatus s) { DtSetAfterSendReg(Sender, int(s)); };
    for (const char *n : {"TIPO", "STATUS"}) {
        TField *f = Campo(QLatin1String(n));
        f->OnGetText = [this](TField *Sender, QString &Text, bool) { FieldGetText(Sender, Text); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    }
    // The password field has only a setter hook: text entered in it goes to DefinirSenha, which
    // stores the hash and not the text.
    Campo(QStringLiteral("NEW_SENHA"))->OnSetText = [this](TField *Sender, const QString &Text) {
        FieldSetText(Sender, Text);
    };
}

// The record-set state alone is not enough. A new row that was posted but not yet saved goes back
// to edit state, as SendToDB makes it do, while its register status still says inserting.
bool TCad_Usuario::Inserindo() const
{
    return DtSet()->State() == dsInsert || DtSet()->RegStatus() == RegSt_Inserting;
}

void TCad_Usuario::DtSetNewRecord()
{
    // Rows read from the database are not new users.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(QStringLiteral("TIPO"))->SetAsInteger(0);
    // From the first new row on, this object demands an employee until SetValidaFuncionario(false)
    // is called.
    FValidaFuncionario = true;
    // Empty baselines make any code typed into the new row count as a change when it is posted.
    FCodigoAcesso.clear();
    FCodigoValidacaoEdicao.clear();
}

// Records both codes so that DtSetBeforePost can tell a newly typed code from a stored one.
// Without this, an untouched hash in NEW_CODIGO_VALIDACAO would be hashed again on each post.
void TCad_Usuario::DtSetBeforeEdit()
{
    FCodigoAcesso = Campo(QStringLiteral("NEW_CODIGO_VALIDACAO"))->AsString();
    FCodigoValidacaoEdicao = Campo(QStringLiteral("CODIGO_VALIDACAO"))->AsString();
}

// Shows the label for the stored number: TIPO 1 gives "Administrador", while TIPO 5 gives "5". A
// null field leaves Text as it came in.
void TCad_Usuario::FieldGetText(TField *Sender, QString &Text)
{
    if (Sender->IsNull())
        return;
    const QStringList &l = Sender->FieldName().compare(QLatin1String("TIPO"), Qt::CaseInsensitive) == 0
                               ? TextosTipo()
                               : TextosStatus();
    // A number outside the table shows as itself.
    Text = l.value(Sender->AsInteger(), QString::number(Sender->AsInteger()));
}

void TCad_Usuario::FieldSetText(TField *Sender, const QString &Text)
{
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == QLatin1String("NEW_SENHA")) {
        DefinirSenha(Text);
        return;
    }
    // The match is exact, including case and accents. Text that is not in the list leaves the
    // field's old value in place.
    const int i = (lNome == QLatin1String("TIPO") ? TextosTipo() : TextosStatus()).indexOf(Text);
    if (i >= 0)
        Sender->SetAsInteger(i);
}

// Sets the three columns of the current scheme together and drops the legacy one. The salt must be
// settled first because the hash is computed from it.
void TCad_Usuario::DefinirSenha(const QString &pSenha)
{
    TField *lSalt = Campo(QStringLiteral("NEW_SALT"));
    if (lSalt->AsString().isEmpty()) {
        const Variant lGuardado = Transaction()->AbsDataBase()->GetLookup(
            Campo(QStringLiteral("ID"))->AsVariant(), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
            QStringLiteral("NEW_SALT"), QString(), nullptr, false);
        // The salt is made once: the stored one is kept when the row lost it.
        lSalt->SetAsString(Texto(lGuardado).isEmpty() ? TSenhaUsuario::NovoSalt() : Texto(lGuardado));
    }
    // ConfereSenha picks the salted comparison by this 1, so it has to accompany the hash.
    Campo(QStringLiteral("NEW_TIPO_SENHA"))->SetAsInteger(1);
    Campo(QStringLiteral("NEW_SENHA"))->SetAsString(TSenhaUsuario::Hash(pSenha, lSalt->AsString()));
    // A legacy password does not survive a new one.
    Campo(QStringLiteral("SENHA"))->Clear();
}

// Compares in one scheme only. With NEW_TIPO_SENHA equal to 1 the typed text is hashed with the
// row's salt; otherwise it is encrypted the legacy way and compared with SENHA. An empty stored
// value refuses every password, and a failed comparison in one scheme does not try the other.
bool TCad_Usuario::ConfereSenha(const QString &pSenha) const
{
    // Campo is not callable on a const object; the fields are only read here.
    auto *lEu = const_cast<TCad_Usuario *>(this);
    const TField *lTipo = lEu->Campo(QStringLiteral("NEW_TIPO_SENHA"));
    if (!lTipo->IsNull() && lTipo->AsInteger() == 1) {
        const QString lGuardada = lEu->Campo(QStringLiteral("NEW_SENHA"))->AsString();
        return !lGuardada.isEmpty()
               && TSenhaUsuario::Hash(pSenha, lEu->Campo(QStringLiteral("NEW_SALT"))->AsString()) == lGuardada;
    }
    const QString lGuardada = lEu->Campo(QStringLiteral("SENHA"))->AsString();
    return !lGuardada.isEmpty()
           && FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(pSenha))) == lGuardada;
}

namespace {

// Another user (ID other than pId) whose pColuna holds pValor; read outside the save.
bool OutroUsuarioCom(TAbsDataBase *pBase, const char *pColuna, const Variant &pValor, const Variant &pId)
{
    // A separate read-only transaction keeps this query out of the one used for saving.
    TAbsTransactionReadOnly lTrans(pBase);
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    // "is distinct from" treats null as a value: for a new user with no ID yet, each stored row
    // differs from null and is considered. With "<>" the comparison would be unknown and no
    // duplicate would be found. A null pValor matches nothing. The column name is pasted into the
    // text, so pass only literals.
    q.SQL().SetText(QStringLiteral("select first 1 ID from SYS_USUARIO where %1 = :VALOR and ID is distinct from :ID")
                        .arg(QLatin1String(pColuna)));
    q.ParamByName(QStringLiteral("VALOR")).SetValue(pValor);
    q.ParamByName(QStringLiteral("ID")).SetValue(Vazio(pId) ? Variant::Null() : pId);
    q.Open();
    const bool lAchou = !q.Eof();
    q.Close();
    lTrans.Commit();
    return lAchou;
}

} // namespace

// The steps depend on their order. Codes are hashed before the duplicate test, since that test
// compares hashes, and the legacy upgrade comes after both so that it sees only codes left
// untouched in this edit. A failed check throws and skips the remaining steps.
void TCad_Usuario::DtSetBeforePost()
{
    TAbsDtSet *d = DtSet();
    // Loading, sending or handling rows is not an operator's post.
    if (d->Status() != DtSetSt_Browsing)
        return;
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    const bool lExcluindo = d->RegStatus() == RegSt_Deleting;
    const Variant lId = Campo(QStringLiteral("ID"))->AsVariant();
    TField *lFuncionario = Campo(QStringLiteral("FK_FUNCIONARIO"));
    TField *lNewCodigo = Campo(QStringLiteral("NEW_CODIGO_VALIDACAO"));
    TField *lCodigo = Campo(QStringLiteral("CODIGO_VALIDACAO"));

    // The check can be switched off with SetValidaFuncionario and does not apply to a row being
    // deleted.
    if (FValidaFuncionario && !lExcluindo && lFuncionario->IsNull()) {
        if (Owner() && Owner()->ClassName() == QLatin1String("TfCfg_CoresSistema"))
            throw TExceptionValidacao(QStringLiteral("O campo Funcionario do usuario logado esta em branco.\r"
                                                     "Por favor, verifique o cadastro do usuário!"));
        throw TExceptionValidacao(QStringLiteral("Campo Funcionario não pode estar em branco!"));
    }

    // A code typed into either column is kept as its hash only; the clear code
    // does not stay beside it.
    if (lNewCodigo->AsString() != FCodigoAcesso) {
        // An emptied code becomes null, not a hash of nothing, so the duplicate test below skips
        // it.
        if (lNewCodigo->AsString().isEmpty())
            lNewCodigo->Clear();
        else
            lNewCodigo->SetAsString(TSenhaUsuario::HashCodigo(lNewCodigo->AsString()));
    }
    const QString lCodigoTexto = lCodigo->AsString();
    // A new row converts any code present; an existing one converts only a changed code. Changing
    // "12" to "34" stores the hash of "34" and clears this column, while emptying it removes the
    // hashed code too. This runs after the step for NEW_CODIGO_VALIDACAO, so when both were typed,
    // this column's code wins.
    if (Inserindo() ? !lCodigoTexto.isEmpty() : lCodigoTexto != FCodigoValidacaoEdicao) {
        if (lCodigoTexto.isEmpty())
            lNewCodigo->Clear();
        else
            lNewCodigo->SetAsString(TSenhaUsuario::HashCodigo(lCodigoTexto));
        lCodigo->Clear();
    }

    if (!lExcluindo) {
        // Passing lId keeps the user's own stored row from counting as a duplicate.
        if (!lFuncionario->IsNull() && OutroUsuarioCom(lBase, "FK_FUNCIONARIO", lFuncionario->AsVariant(), lId))
            throw TExceptionValidacao(QStringLiteral("Este funcionário já possui um usuário."));
        if (OutroUsuarioCom(lBase, "NOME", Campo(QStringLiteral("NOME"))->AsVariant(), lId))
            throw TExceptionValidacao(QStringLiteral("Este Nome de usuário já existe."));
        if (!lNewCodigo->IsNull()) {
            // Comparing hashes finds equal codes because HashCodigo works from the code alone,
            // without a per-user salt.
            if (OutroUsuarioCom(lBase, "NEW_CODIGO_VALIDACAO", lNewCodigo->AsVariant(), lId))
                throw TExceptionValidacao(QStringLiteral("Este Código de usuário já existe."));
            const QString c = lNewCodigo->AsString();
            if (!c.isEmpty() && (c.trimmed().isEmpty() || c.size() > 300))
                throw TExceptionValidacao(QStringLiteral("Código deve possuir entre 1 e 300 caracteres!"));
        }
    }

    if (!Inserindo()) {
        // The scheme is read from the database, not from the row, because a password typed in this
        // edit has already set the row's mark to 1. An empty stored mark means the user is still
        // in the legacy scheme.
        const Variant lTipoGuardado = lBase->GetLookup(lId, QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                                       QStringLiteral("NEW_TIPO_SENHA"), QString(), nullptr, false);
        if (Vazio(lTipoGuardado)) {
            TField *lSenha = Campo(QStringLiteral("SENHA"));
            // Applies when no new password was typed: the legacy one is decrypted and handed to
            // DefinirSenha, so the user keeps the same password under the new scheme. If one was
            // typed, SENHA is already null and nothing happens here.
            if (Campo(QStringLiteral("NEW_SENHA"))->IsNull() && !lSenha->IsNull()) {
                const QString lAberta = FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(lSenha->AsString())));
                DefinirSenha(lAberta);
            }
            // Catches a legacy code the operator did not touch, which the change test above let
            // through. The mark is set with it so that the row counts as converted.
            if (lNewCodigo->IsNull() && !lCodigo->IsNull()) {
                lNewCodigo->SetAsString(TSenhaUsuario::HashCodigo(lCodigo->AsString()));
                Campo(QStringLiteral("NEW_TIPO_SENHA"))->SetAsInteger(1);
                lCodigo->Clear();
            }
            // A row with no legacy password left is in the current scheme once it has a
            // code hash: without the mark the login would read the code the legacy way and
            // refuse the code just given.
            if (!lNewCodigo->IsNull() && Campo(QStringLiteral("SENHA"))->IsNull()
                && Campo(QStringLiteral("NEW_TIPO_SENHA"))->IsNull())
                Campo(QStringLiteral("NEW_TIPO_SENHA"))->SetAsInteger(1);
        }
    }

    if (Campo(QStringLiteral("NOME"))->AsString().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Campo Nome não pode estar em branco!"));

    TField *lStatus = Campo(QStringLiteral("STATUS"));
    // True unless the user is explicitly inactive: a null STATUS counts as active. Such a user may
    // not be tied to an employee whose STATUS is 2, but an inactive user may.
    if (!(!lStatus->IsNull() && lStatus->AsInteger() == 1) && !lFuncionario->IsNull()) {
        const Variant lStatusFuncionario = lBase->GetLookup(lFuncionario->AsVariant(), QStringLiteral("ID"),
                                                            QStringLiteral("CADASTRO"), QStringLiteral("STATUS"),
                                                            QString(), nullptr, false);
        if (!Vazio(lStatusFuncionario) && lStatusFuncionario.AsInteger() == 2)
            throw TExceptionValidacao(QStringLiteral("O funcionário está inativo!"));
    }
}

// Runs for each row sent and matters only when the user is being saved as inactive (STATUS 1).
// Throwing here makes the save fail.
void TCad_Usuario::DtSetAfterSendReg(TAbsDtSet *Sender, int pRegStatus)
{
    if (pRegStatus == RegSt_Deleting)
        return;
    TField *lStatus = Sender->FieldByName(QStringLiteral("STATUS"));
    if (lStatus->IsNull() || lStatus->AsInteger() != 1)
        return;
    // Inside the save transaction, so the count sees this save's own rows.
    TAbsQuery q(Transaction());
    // Counts only users whose STATUS is exactly 0, so one with a null STATUS does not keep the
    // system reachable. The row itself is left out by ID.
    q.SQL().SetText(QStringLiteral("select count(*) from SYS_USUARIO where STATUS = 0 and ID <> :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(Sender->FieldByName(QStringLiteral("ID"))->AsVariant());
    q.Open();
    const int lAtivos = q.Field(0).AsInteger();
    q.Close();
    if (lAtivos == 0)
        throw TExceptionValidacao(QStringLiteral("Não há outro usuário ATIVO cadastrado.\r"
                                                 "Caso inative este, não será mais possível acessar o sistema."));
}

void TCad_Usuario::SendToDB()
{
    TAbsDtSet *d = DtSet();
    if (d->Active() && !d->IsEmpty() && (d->RegStatus() == RegSt_Inserting || d->RegStatus() == RegSt_Editing)) {
        const QString lModulo = TSenhaUsuario::ValorVerificacao(Campo(QStringLiteral("NOME"))->AsString(),
                                                                Campo(QStringLiteral("SENHA"))->AsString(),
                                                                Campo(QStringLiteral("TIPO"))->AsInteger());
        // The row must be in edit before MODULO can be written. This also refreshes the recorded
        // codes, so the Post below, which runs DtSetBeforePost again, does not hash an already
        // hashed code. A validation error raised there leaves before the handler is replaced.
        d->Edit();
        Campo(QStringLiteral("MODULO"))->SetAsString(lModulo);
        d->Post();
    }
    // The profile is applied in the save transaction, after the row and its details
    // were written: a save that fails leaves no rights of a row that does not exist.
    const TBaseSistemaNotifyEvent lOriginal = OnAfterSendDB;
    // Wraps the handler for this save only and calls the previous one first. The wrapper owns a
    // copy of it, so replacing the member does not lose it.
    OnAfterSendDB = [this, lOriginal](TBaseSistema *Sender) {
        if (lOriginal)
            lOriginal(Sender);
        TField *lPerfil = Campo(QStringLiteral("FK_USUARIO_PERFIL"));
        // A user without a profile keeps the rights it has, and a deleted row gets none applied.
        if (!lPerfil->IsNull() && DtSet()->RegStatus() != RegSt_Deleting)
            Transaction()->AbsDataBase()->ExecuteSQL(
                Transaction(), QStringLiteral("execute procedure SP_SET_USUARIO_PERFIL(:UserId, :PerfilID)"),
                {Campo(QStringLiteral("ID"))->AsVariant(), lPerfil->AsVariant()});
    };
    // The handler is put back on success and on failure alike. Otherwise the next save would wrap
    // the wrapper, and the second save would run the profile procedure twice.
    try {
        TBaseSistema::SendToDB();
    } catch (...) {
        OnAfterSendDB = lOriginal;
        throw;
    }
    OnAfterSendDB = lOriginal;
}
