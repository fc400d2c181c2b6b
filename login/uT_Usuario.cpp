/*
 * Checks logins and authorisations against the users table, stores new passwords and loads the
 * current user's data. ValidaUsuario finds a row by name or access code, compares the stored form
 * and moves a legacy row to the salted hashes on its first successful login. The authoriser
 * methods read only the current forms, so they depend on that move or on DefinirSenha.
 * AcessoUsuario, CarregarDadosUsuario and RegistrarLogin work on the shared UsuarioAtual object,
 * whose ID must be set before they are called.
 */
#include "login/uT_Usuario.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "TAbsQuery.h"
#include "TPortaMensagem.h"
#include "enums/TLoginTipo.h"
#include "enums/TUsuarioTipo.h"

namespace {

TAbsDataBase *BD()
{
    return TBaseDadosPadrao::BD();
}

const QStringList &CamposLinha()
{
    static const QStringList l = {QStringLiteral("NEW_TIPO_SENHA"), QStringLiteral("NEW_CODIGO_VALIDACAO"),
                                  QStringLiteral("NEW_SALT"), QStringLiteral("SENHA"),
                                  QStringLiteral("CODIGO_VALIDACAO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                                  QStringLiteral("NEW_SENHA")};
    return l;
}

// Positions in the vector Linha returns. They follow the order of CamposLinha, so a field added or
// moved there must be changed here too.
enum { cTipoSenha, cNewCodigo, cSalt, cSenha, cCodigo, cId, cNome, cNewSenha };

// Reads the credential fields of the user whose column pChave equals pValor. Callers index the
// result directly and take an empty ID to mean that no such user exists.
std::vector<Variant> Linha(const QString &pChave, const QString &pValor)
{
    // Credentials are never served from the lookup cache: a changed password must count at once.
    return BD()->GetLookup(Variant(pValor), pChave, QStringLiteral("SYS_USUARIO"), CamposLinha(), QString(), nullptr,
                           false);
}

// True when the row already uses the salted hashes. An empty NEW_TIPO_SENHA counts as legacy.
bool Atual(const Variant &pTipoSenha)
{
    return !pTipoSenha.IsNull() && !pTipoSenha.IsEmpty() && pTipoSenha.AsInteger() == 1;
}

// Legacy stored form of a password. The cipher works on Windows-1252 bytes, so the text is
// converted before it and back after it to compare with the column.
QString Legado(const QString &pSenha)
{
    return FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(pSenha)));
}

// Reverses Legado. The conversion to the current scheme depends on this, since it needs the clear
// password to hash it.
QString LegadoAberto(const QString &pSenha)
{
    return FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(pSenha)));
}

} // namespace

// The three strings are input and output. On success in SYS_USUARIO, pUsuario becomes the name as
// stored, while pSenha and pUsuarioCodigo become the stored hashes, so a caller that still needs
// the typed values must copy them first. pIDUsuario stays 0 when the login is refused.
bool TOtr_Usuario::ValidaUsuario(QString &pUsuario, QString &pSenha, QString &pUsuarioCodigo, qint32 &pIDUsuario,
                                 TLoginTipo pLoginTipo)
{
    pIDUsuario = 0;
    if (pLoginTipo == LgnTabelaAntiga || pLoginTipo == LgnTabelaVoder) {
        const bool lAntiga = pLoginTipo == LgnTabelaAntiga;
        // The two older tables hold different forms: USUARIO the legacy cipher, USUARIOS a value
        // compared with pSenha in lower case.
        const QString lSenha = lAntiga ? Legado(pSenha) : pSenha.toLower();
        const std::vector<Variant> l = BD()->GetLookup(
            Variant(pUsuario), QStringLiteral("NOME"), lAntiga ? QStringLiteral("USUARIO") : QStringLiteral("USUARIOS"),
            QStringList{QStringLiteral("ID"), QStringLiteral("SENHA")}, QString(), nullptr, false);
        if (Vazio(l[0]) || Texto(l[1]) != lSenha)
            return false;
        if (!lAntiga) {
            pIDUsuario = l[0].AsInteger();
            pUsuarioCodigo.clear();
            return true;
        }
        // An ID of the old table is not valid in SYS_USUARIO and is translated through
        // FK_OLD_USER. If old user 12 is linked to the row with ID 40, OldID becomes 12 and
        // pIDUsuario 40.
        DadosGerais->UsuarioAtual()->OldID = l[0].AsInteger();
        const Variant lId = BD()->GetLookup(l[0], QStringLiteral("FK_OLD_USER"), QStringLiteral("SYS_USUARIO"),
                                            QStringLiteral("ID"), QString(), nullptr, false);
        if (Vazio(lId))
            throw TExceptionValidacao(QStringLiteral(
                "Usuário legado não encontrado! favor informar no cadastro de usuários do zelnar server!"));
        pIDUsuario = lId.AsInteger();
        return true;
    }

    std::vector<Variant> lNome = Linha(QStringLiteral("NOME"), pUsuario);
    bool lSchemeAtual = Atual(lNome[cTipoSenha]);
    std::vector<Variant> lCodigoRow;
    bool lCodigoAchado = false;
    const bool lComCodigo = !pUsuarioCodigo.trimmed().isEmpty();
    if (lComCodigo) {
        // The code is searched by its hash first, which works because its salt is the same for all
        // users. Only when that finds nothing is the legacy column searched for the code as typed.
        lCodigoRow = Linha(QStringLiteral("NEW_CODIGO_VALIDACAO"), TSenhaUsuario::HashCodigo(pUsuarioCodigo));
        if (!Vazio(lCodigoRow[cId]) && !Vazio(lCodigoRow[cTipoSenha])) {
            lSchemeAtual = true;
            lCodigoAchado = true;
        } else {
            lCodigoRow = Linha(QStringLiteral("CODIGO_VALIDACAO"), pUsuarioCodigo);
            lSchemeAtual = Atual(lCodigoRow[cTipoSenha]);
            // A legacy code no longer admits a converted user.
            lCodigoAchado = !Vazio(lCodigoRow[cId]) && !lSchemeAtual;
        }
    }

    std::vector<Variant> *lLinha = nullptr;
    // Name and password take precedence: when both are filled, a wrong password ends in refusal
    // even if a valid code came along. The code decides only when one of them is blank.
    if (!pUsuario.trimmed().isEmpty() && !pSenha.trimmed().isEmpty()) {
        if (Vazio(lNome[cId]))
            return false;
        const Variant &lGuardada = lSchemeAtual ? lNome[cNewSenha] : lNome[cSenha];
        const QString lComparar = lSchemeAtual ? TSenhaUsuario::Hash(pSenha, Texto(lNome[cSalt])) : Legado(pSenha);
        // Exact comparison: another letter case is another password.
        if (Vazio(lGuardada) || Texto(lGuardada) != lComparar)
            return false;
        lLinha = &lNome;
    } else if (lComCodigo && lCodigoAchado) {
        lLinha = &lCodigoRow;
    } else {
        return false;
    }

    std::vector<Variant> &r = *lLinha;
    pIDUsuario = r[cId].AsInteger();
    pUsuario = Texto(r[cNome]);
    pSenha = Texto(r[cNewSenha]);
    pUsuarioCodigo = Texto(r[cNewCodigo]);
    if (!lSchemeAtual) {
        // First successful login of a legacy row: it moves to the current scheme, and
        // neither the password nor the code stays readable beside its hash.
        // A failure leaves the row as it was and the login goes on.
        TAbsTransaction lTrans(BD());
        try {
            lTrans.StartTransaction();
            const QString lSalt = TSenhaUsuario::NovoSalt();
            // The stored password is decrypted instead of using pSenha, because a login by access
            // code may bring no password. A row that has only a code gets a NULL NEW_SENHA.
            const QString lHash = Vazio(r[cSenha]) ? QString()
                                                   : TSenhaUsuario::Hash(LegadoAberto(Texto(r[cSenha])), lSalt);
            const Variant lCodigo =
                Vazio(r[cCodigo]) ? Variant::Null() : Variant(TSenhaUsuario::HashCodigo(Texto(r[cCodigo])));
            BD()->ExecuteSQL(&lTrans,
                             QStringLiteral("UPDATE SYS_USUARIO\rSET NEW_SENHA = :NEW_SENHA,\rNEW_SALT  = :NEW_SALT,\r"
                                            "NEW_CODIGO_VALIDACAO = :NEW_CODIGO_VALIDACAO,\rNEW_TIPO_SENHA = :NEW_TIPO_SENHA,\r"
                                            "SENHA = NULL,\rCODIGO_VALIDACAO = NULL\rWhere ID = :ID_USUARIO"),
                             {lHash.isEmpty() ? Variant::Null() : Variant(lHash), Variant(lSalt), lCodigo, Variant(1),
                              Variant(pIDUsuario)});
            lTrans.Commit();
            // The outputs take the new hashes only after the commit, so they match what the row
            // now holds.
            pSenha = lHash;
            pUsuarioCodigo = lCodigo.IsNull() ? QString() : Texto(lCodigo);
        } catch (...) {
            // The rollback can fail too, for instance on a lost connection, and its error must not
            // turn an accepted login into a failed one.
            try {
                lTrans.Rollback();
            } catch (...) {
            }
            pSenha.clear();
            pUsuarioCodigo.clear();
        }
    }
    return true;
}

bool TOtr_Usuario::ValidaUsuario(const QString &pUsuario, const QString &pSenha, qint32 &pIDUsuario,
                                 TLoginTipo pLoginTipo)
{
    // Works on copies because the other overload rewrites its arguments. The empty code leaves
    // name and password as the only way in to SYS_USUARIO; a legacy row is converted here as well.
    QString lUsuario = pUsuario, lSenha = pSenha, lCodigo;
    return ValidaUsuario(lUsuario, lSenha, lCodigo, pIDUsuario, pLoginTipo);
}

// Returns the user's ID, or 0 for refusal, and leaves the current user and the row unchanged. A
// user without NEW_SALT or NEW_SENHA gets 0 even with the right legacy password, until a login or
// DefinirSenha fills them.
qint32 TOtr_Usuario::AutorizadorPorSenha(const QString &pUsuario, const QString &pSenha)
{
    if (pUsuario.trimmed().isEmpty())
        return 0;
    const std::vector<Variant> l = Linha(QStringLiteral("NOME"), pUsuario);
    if (Vazio(l[cId]) || Vazio(l[cSalt]) || Vazio(l[cNewSenha]))
        return 0;
    return Texto(l[cNewSenha]) == TSenhaUsuario::Hash(pSenha, Texto(l[cSalt])) ? l[cId].AsInteger() : 0;
}

// Looks only at the hashed column, so a code still in its legacy form gives 0.
qint32 TOtr_Usuario::AutorizadorPorCodigo(const QString &pCodigo)
{
    if (pCodigo.trimmed().isEmpty())
        return 0;
    const std::vector<Variant> l = Linha(QStringLiteral("NEW_CODIGO_VALIDACAO"), TSenhaUsuario::HashCodigo(pCodigo));
    return Vazio(l[cId]) ? 0 : l[cId].AsInteger();
}

// Returns 0 for the other login types, for an unknown user and for an empty STATUS alike, so a
// caller cannot tell these cases apart.
int TOtr_Usuario::StatusUsuario(qint32 pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo != LgnTabela && pLoginTipo != LgnTabelaAntiga)
        return 0;
    const Variant v = BD()->GetLookup(Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                      QStringLiteral("STATUS"), QString(), nullptr, false);
    return Vazio(v) ? 0 : v.AsInteger();
}

TUsuarioTipo TOtr_Usuario::TipoUsuario(qint32 pIDUsuario, TLoginTipo pLoginTipo)
{
    if (pLoginTipo == LgnTabelaVoder)
        return UsTp_Administrador;
    if (pLoginTipo != LgnTabela && pLoginTipo != LgnTabelaAntiga)
        return UsTp_Usuario;
    const Variant v = BD()->GetLookup(Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
                                      QStringLiteral("TIPO"), QString(), nullptr, false);
    // Only a TIPO of 1 makes an administrator; a missing row or an empty value falls to the
    // ordinary user.
    return (!Vazio(v) && v.AsInteger() == 1) ? UsTp_Administrador : UsTp_Usuario;
}

// True only for an existing user with no credential in either scheme. pIDUsuario is filled as soon
// as the user is found, even when the answer is false, so the return value must decide and not the
// ID.
bool TOtr_Usuario::SemSenha(const QString &pUsuario, qint32 *pIDUsuario)
{
    if (pUsuario.trimmed().isEmpty())
        return false;
    const std::vector<Variant> l = Linha(QStringLiteral("NOME"), pUsuario);
    if (Vazio(l[cId]))
        return false;
    if (pIDUsuario)
        *pIDUsuario = l[cId].AsInteger();
    // A user who enters by access code has a credential: an empty password must
    // not let anyone give him one.
    return Texto(l[cSenha]).isEmpty() && Texto(l[cNewSenha]).isEmpty() && Texto(l[cCodigo]).isEmpty()
           && Texto(l[cNewCodigo]).isEmpty();
}

// Stores a password under the current scheme, keeping the row's salt if it has one. The rules of
// ValidarNova are not applied here, so they must be checked beforehand. A failed update is rolled
// back and raised to the caller.
void TOtr_Usuario::DefinirSenha(qint32 pIDUsuario, const QString &pSenha)
{
    const std::vector<Variant> l = BD()->GetLookup(
        Variant(pIDUsuario), QStringLiteral("ID"), QStringLiteral("SYS_USUARIO"),
        QStringList{QStringLiteral("NEW_SALT"), QStringLiteral("NOME"), QStringLiteral("TIPO")}, QString(), nullptr,
        false);
    const QString lSalt = Vazio(l[0]) || Texto(l[0]).isEmpty() ? TSenhaUsuario::NovoSalt() : Texto(l[0]);
    // The password part is left empty, as in RegistrarLogin, so the check value depends on name
    // and type alone and a new password does not change it.
    const QString lModulo = TSenhaUsuario::ValorVerificacao(Texto(l[1]), QString(), Vazio(l[2]) ? 0 : l[2].AsInteger());
    TAbsTransaction lTrans(BD());
    lTrans.StartTransaction();
    try {
        // A new password empties the legacy one.
        BD()->ExecuteSQL(&lTrans,
                         QStringLiteral("UPDATE SYS_USUARIO SET NEW_SALT = :NEW_SALT,\rNEW_SENHA = :NEW_SENHA,\r"
                                        "NEW_TIPO_SENHA = :NEW_TIPO_SENHA,\rSENHA = NULL,\rMODULO = :MODULO\rWHERE ID = :ID"),
                         {Variant(lSalt), Variant(TSenhaUsuario::Hash(pSenha, lSalt)), Variant(1), Variant(lModulo),
                          Variant(pIDUsuario)});
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
}

// Administrators pass without a query; others need a row that links them to the module's code. A
// refusal is announced here, so the caller only has to stop.
bool TOtr_Usuario::AcessoUsuario(const QString &pFK_Modulo)
{
    const TUsuarioVO *u = DadosGerais->UsuarioAtual();
    if (u->Tipo == UsTp_Administrador)
        return true;
    TAbsTransactionReadOnly lTrans(BD());
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    q.SQL().SetText(QStringLiteral("select first 1 UM.ID from SYS_USUARIO_MODULO UM\r"
                                   "join SYS_MODULO M on (M.ID = UM.FK_MODULO)\r"
                                   "where M.CODIGO = :CODIGO and UM.FK_USUARIO = :FK_USUARIO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(pFK_Modulo);
    q.ParamByName(QStringLiteral("FK_USUARIO")).SetAsInteger(u->ID);
    q.Open();
    const bool lAchou = !q.Eof();
    q.Close();
    // The transaction ends before the message appears, so it does not stay open for the sake of a
    // warning.
    lTrans.Commit();
    if (!lAchou)
        TPortaMensagem::Avisar(QStringLiteral("Acesso Negado!\rUsuário sem permissão para acessar o Formulário!"));
    return lAchou;
}

// Fills the current user from one query; the positions 0 to 4 read below follow the field list.
// The left join keeps users without a linked employee, whose seller fields then fall back to not a
// seller and internal.
void TOtr_Usuario::CarregarDadosUsuario()
{
    TUsuarioVO *u = DadosGerais->UsuarioAtual();
    const std::vector<Variant> l = TBaseDadosPadrao::BD()->GetLookup(
        Variant(u->ID), QStringLiteral("SU.ID"),
        QStringLiteral("SYS_USUARIO SU\rleft join CADASTRO Cad on (Cad.ID = SU.FK_FUNCIONARIO)"),
        QStringList{QStringLiteral("FK_EMPRESA"), QStringLiteral("FK_FUNCIONARIO"),
                    QStringLiteral("Coalesce(CHK_VENDEDOR,'N')"), QStringLiteral("TIPO_VENDEDOR"),
                    QStringLiteral("(select first 1 c.ID from SYS_CORES c where c.FK_USUARIO = su.id) as FK_CORES")},
        QString(), nullptr, false);
    u->Empresa = l[0];
    u->Funcionario = l[1];
    u->FuncionarioInt = Vazio(l[1]) ? 0 : l[1].AsInteger();
    u->Vendedor = !Vazio(l[2]) && l[2].AsString() == QLatin1String("S");
    u->TipoVendedor = (!Vazio(l[3]) && l[3].AsInteger() == 1) ? VendTp_Externo : VendTp_Interno;
    u->TipoVendedorInt = int(u->TipoVendedor);
    u->CoresID = Vazio(l[4]) ? Variant::Null() : l[4];
    // A user without a company, or with company 0, works in the one that DadosGerais gives.
    if (Vazio(u->Empresa) || u->Empresa.AsInteger() == 0)
        u->Empresa = Variant(DadosGerais->EmpresaID());
}

// Runs in the background and ignores the result in the empty callback; the catch covers a failure
// to start it. Name, type and ID of the current user must already be loaded, since MODULO is
// computed from the first two.
void TOtr_Usuario::RegistrarLogin()
{
    const TUsuarioVO *u = DadosGerais->UsuarioAtual();
    const QString lModulo = TSenhaUsuario::ValorVerificacao(u->Nome, QString(), int(u->Tipo));
    try {
        TBaseDadosPadrao::BD()->ExecuteSQLSegundoPlano(
            nullptr,
            QStringLiteral("UPDATE SYS_USUARIO SET DATA_HORA_ULTIMO_LOGIN = CURRENT_TIMESTAMP, MODULO = :MODULO where id = :ID"),
            {Variant(lModulo), Variant(u->ID)}, [](bool, const QString &) {});
    } catch (...) {
        // The login record never fails a login.
    }
}

bool TOtr_Usuario::BaseSomenteHomologacao()
{
    // Counts the table's entry in Firebird's own catalogue: 1 when NOTA_FISCAL_HOMOLOGACAO exists,
    // 0 when it does not. The table's contents play no part.
    const Variant lHomologacao = TBaseDadosPadrao::BD()->GetLookup(
        Variant(QStringLiteral("NOTA_FISCAL_HOMOLOGACAO")), QStringLiteral("RDB$RELATION_NAME"),
        QStringLiteral("RDB$RELATIONS"), QStringLiteral("count(RDB$RELATION_NAME)"), QString(), nullptr, false);
    return !Vazio(lHomologacao) && lHomologacao.AsInteger() == 1;
}
