/*
 * Maintains the time clock enrolments of one employee and refuses the ones that clash. The base
 * class calls CreateBefore to name the table and its keys, and CreateAfter to hang the field and
 * record handlers on the open data set. From then on a new row gets its defaults in
 * DataSetNewRecord, and a row about to be posted passes through DataSetBeforePost. That step calls
 * the free function MatriculaEmRelogioMultiEmpresa, which runs its own read-only query.
 * FMatriculaVerificar carries the number to check from the caller to the post.
 */
#include "pessoas/funcionarios/TCad_FuncionarioREP.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "pessoas/uT_PessoasSQL.h"
#include "uT_TipoComumException.h"

bool MatriculaEmRelogioMultiEmpresa(TAbsDataBase *pBase, qint64 pMatricula, qint32 pFuncionario, qint32 pRelogio)
{
    // Registrations compare as numbers ("015" is 15), so the candidates are read and compared here.
    TAbsTransactionReadOnly lTrans(pBase, S("TCad_FuncionarioREP"));
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    // The clock filter switches itself off: with :RELOGIO at 0 the last condition holds for any
    // clock marked 'S', otherwise the one clock given must match. The employee under check is left
    // out, so it does not collide with itself.
    q.SQL().SetText(S("select F.MATRICULA from REPN_USUARIO U\n"
                      "join REPN R on R.ID = U.FK_RELOGIO and R.FUNC_MULTI_EMPRESA = 'S'\n"
                      "join CADASTRO C on C.ID = U.FK_FUNCIONARIO and C.STATUS = 1\n"
                      "join CADASTRO_FUNCIONARIO F on F.FK_CADASTRO = C.ID\n"
                      "where U.FK_FUNCIONARIO <> :FUNCIONARIO and (:RELOGIO = 0 or U.FK_RELOGIO = :RELOGIO)"));
    q.ParamByName(S("FUNCIONARIO")).SetAsInteger(pFuncionario);
    q.ParamByName(S("RELOGIO")).SetAsInteger(pRelogio);
    q.Open();
    bool r = false;
    for (; !q.Eof() && !r; q.Next()) {
        const QString t = q.Field(0).AsString().trimmed();
        bool lOk = true;
        // An empty registration counts as 0. Text that is not a number, or is too large for 64
        // bits, clears lOk, and that row can never match.
        const qint64 v = t.isEmpty() ? 0 : t.toLongLong(&lOk);
        r = lOk && v == pMatricula;
    }
    q.Close();
    lTrans.Commit();
    return r;
}

const QStringList &TCad_FuncionarioREP::Operacoes()
{
    // The position in this list is the number stored in OPERACAO, so "Excluir" is 3. Reordering
    // the entries would change the meaning of stored rows.
    static const QStringList l{S("Inclusão"), S("Alteração"), S("Não Enviar"), S("Excluir")};
    return l;
}

void TCad_FuncionarioREP::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_FUNCIONARIO"), S("ID")});
    DefTabela().TableName = S("REPN_USUARIO");
    DefTabela().Generator = S("GEN_REPN_USUARIO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_FUNCIONARIO");
    DefTabela().SQL_Select = S("select U.*, Cad.RAZAO_SOCIAL as LKP_USUARIO, F.MATRICULA as LKP_MATRICULA, "
                               "F.PIS as LKP_PIS, R.DESCRICAO as LKP_RELOGIO\n"
                               "from REPN_USUARIO U\n"
                               "left join CADASTRO Cad on Cad.ID = U.FK_FUNCIONARIO\n"
                               "left join CADASTRO_FUNCIONARIO F on F.FK_CADASTRO = Cad.ID\n"
                               "left join REPN R on R.ID = U.FK_RELOGIO\n"
                               "where U.FK_FUNCIONARIO = :FK_FUNCIONARIO\n"
                               "order by Cad.RAZAO_SOCIAL");
    AddLookup(S("CADASTRO_FUNCIONARIO"), S("FK_CADASTRO"), S("PIS"), S("FK_FUNCIONARIO"), S("LKP_PIS"), ftString, 14);
    AddLookup(S("CADASTRO_FUNCIONARIO"), S("FK_CADASTRO"), S("MATRICULA"), S("FK_FUNCIONARIO"), S("LKP_MATRICULA"),
              ftString, 20);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_FUNCIONARIO"), S("LKP_USUARIO"), ftString, 150);
    AddLookup(S("REPN"), S("ID"), S("DESCRICAO"), S("FK_RELOGIO"), S("LKP_RELOGIO"), ftString, 150);
}

void TCad_FuncionarioREP::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FMatriculaVerificar = Variant(0);
    Campo(S("OPERACAO"))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
    Campo(S("OPERACAO"))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
}

void TCad_FuncionarioREP::DataSetNewRecord(TDataSet *d)
{
    // Each new row goes back to 0, which skips the shared registration check. A caller that wants
    // the check must therefore set MatriculaVerificar after the insert and before the post.
    FMatriculaVerificar = Variant(0);
    d->FieldByName(S("OPERACAO"))->SetAsInteger(0);
}

void TCad_FuncionarioREP::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    // A number outside the list shows as empty text instead of reading past its end.
    const int v = Sender->AsInteger();
    Text = v >= 0 && v < Operacoes().size() ? Operacoes().at(v) : QString();
}

void TCad_FuncionarioREP::FieldSetText(TField *Sender, const QString &Text)
{
    const int i = int(Operacoes().indexOf(Text));
    // Text that is not in the list leaves the stored operation as it was.
    if (i >= 0)
        Sender->SetAsInteger(i);
}

// Runs its checks in order and stops at the first failure: a clock is chosen, the registration is
// free on that clock, the employee is not enrolled there already. The last query leaves out the
// row's own ID, so editing a stored enrolment does not count as a duplicate of itself.
void TCad_FuncionarioREP::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    TField *lRelogio = d->FieldByName(S("FK_RELOGIO"));
    ExigirCampo(!(lRelogio->IsNull() || lRelogio->AsInteger() == 0), lRelogio, S("Informe o Relógio Ponto!"));
    qint64 lMatricula = 0;
    if (!FMatriculaVerificar.IsNull()) {
        lMatricula = FMatriculaVerificar.AsInteger();
    } else {
        bool lOk = false;
        // Null means the employee's own registration. Here an empty text fails the conversion as
        // well, so it is refused like letters are, while "015" gives 15 and "0" skips the next
        // check.
        lMatricula = d->FieldByName(S("LKP_MATRICULA"))->AsString().trimmed().toLongLong(&lOk);
        if (!lOk)
            throw TExceptionValidacao(S("A matrícula deve conter apenas números!"));
    }
    const qint32 lFuncionario = d->FieldByName(S("FK_FUNCIONARIO"))->AsInteger();
    if (lMatricula != 0
        && MatriculaEmRelogioMultiEmpresa(DefTabela().DataBase, lMatricula, lFuncionario, lRelogio->AsInteger()))
        throw TExceptionValidacao(S("Não é possivel cadastrar este ponto neste funcionário pois já existe\r\n"
                                    "outro funcionário vinculado com a mesma matricula neste ponto!"));
    // Enrolled once per clock (the stored enrolments of this employee).
    if (lFuncionario > 0
        && !ValorDaBase(DefTabela().DataBase,
                        S("select first 1 1 from REPN_USUARIO where FK_FUNCIONARIO = :P1 and FK_RELOGIO = :P2 and "
                          "ID <> :P3"),
                        {Variant(lFuncionario), Variant(lRelogio->AsInteger()), Variant(d->FieldByName(S("ID"))->AsInteger())})
                .IsNull())
        throw TExceptionValidacao(S("Esse funcionário já está ligado com esse REP!"));
}
