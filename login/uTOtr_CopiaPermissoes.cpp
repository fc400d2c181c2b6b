/*
 * Copies module permissions between users and profiles, and adds the rows for modules that an
 * owner does not have yet. The copying classes share the Copiar template, which works on the
 * caller's open objects: it empties the target's module rows, refills them field by field from the
 * source and writes the owner. The two Execute methods share Completar, which works straight on
 * the tables in a transaction of its own. Both helpers report through an optional progress event
 * and send Hide on success and on failure, so a progress window does not stay open.
 */
#include "login/uTOtr_CopiaPermissoes.h"

#include <memory>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "login/TCad_Usuario.h"
#include "login/TCad_UsuarioModulo.h"
#include "login/TCad_UsuarioPerfil.h"
#include "uT_TipoComumException.h"
#include "enums/TProgressOperacao.h"

namespace {

const QString kAtualizando = QStringLiteral("Atualizando Permissões... Por Favor Aguarde");

void Progresso(const TAbsProgressEvent &e, const QString &m, int pPos, int pMax, TProgressOperacao o)
{
    if (e)
        e(nullptr, m, pPos, pMax, o);
}

// The source's rows in place of the target's, then the owner written with them.
template <class TDonoOrigem, class TModulosOrigem>
void Copiar(TBaseSistema *pDono, TCad_ModulosPermissao *pModulos, qint32 pOrigem, const QStringList &pFora,
            const TAbsProgressEvent &pProgresso, const std::function<void(TBaseSistema *)> &pCabecalho = {})
{
    // The source is loaded into fresh objects of its own, both by the same ID, and the target's
    // rows are deleted only after these loads have succeeded.
    std::unique_ptr<TDonoOrigem> lDono(TBase::Create<TDonoOrigem>(nullptr));
    auto *lModulos = TBase::Create<TModulosOrigem>(lDono.get());
    try {
        lDono->LoadFromDB({Variant(pOrigem)});
        lModulos->LoadFromDB({Variant(pOrigem)});
        TAbsDtSet *t = pModulos->DtSet();
        TAbsDtSet *o = lModulos->DtSet();
        // An owner already being edited or inserted is left in that state, so Editar is not called
        // on top of the user's pending changes.
        const TDataSetState s = pDono->DtSet()->State();
        if (s != dsEdit && s != dsInsert)
            pDono->Editar();
        if (pCabecalho)
            pCabecalho(lDono.get());
        t->First();
        // There is no Next in this loop: deleting a row makes the following one current, until
        // none is left.
        while (!t->Eof())
            t->Delete();
        o->First();
        Progresso(pProgresso, QString(), 0, 0, ProgressOp_Show);
        const int lTotal = o->RecordCount();
        for (int lLinha = 1; !o->Eof(); o->Next(), ++lLinha) {
            Progresso(pProgresso, kAtualizando, lLinha, lTotal, ProgressOp_Atualizar);
            t->Append();
            for (int i = 0; i < o->FieldCount(); ++i) {
                // Fields are matched by name and not by position, as user and profile tables
                // differ. The name is upper-cased because pFora lists its names that way.
                const QString lNome = o->FieldName(i).toUpper();
                TField *lDestino = t->FindField(lNome);
                // Fields unknown to the target are skipped, and so are those in pFora, such as ID
                // and the owner's key: copied over, they would carry the source's identity into
                // the new row.
                if (!lDestino || pFora.contains(lNome))
                    continue;
                // The handler is detached during the assignment so that it cannot react to a
                // copied value by changing other fields of the row, then it is put back.
                const auto lAoMudar = lDestino->OnChange;
                lDestino->OnChange = {};
                lDestino->SetAsVariant(o->FieldByName(lNome)->AsVariant());
                lDestino->OnChange = lAoMudar;
            }
            t->Post();
        }
        pDono->Gravar();
        pDono->SendToDB();
    } catch (...) {
        // Also sent when loading failed before Show, so a progress handler has to accept a Hide
        // without a Show.
        Progresso(pProgresso, QString(), 0, 0, ProgressOp_Hide);
        throw;
    }
    Progresso(pProgresso, QString(), 0, 0, ProgressOp_Hide);
}

void Completar(const QString &pTabela, const QString &pGerador, const QString &pChave, qint32 pDono, int pValor,
               const TAbsProgressEvent &pProgresso)
{
    TAbsTransaction lTrans(TBaseDadosPadrao::BD());
    lTrans.StartTransaction();
    try {
        // Declared inside the try, so the query is destroyed before the handler below rolls the
        // transaction back.
        TAbsQuery q(&lTrans);
        // Table and column names cannot be bound as parameters and are put into the text; the
        // callers pass fixed literals. The owner's ID is bound.
        q.SQL().SetText(QStringLiteral("select count(*) from SYS_MODULO MD where not exists (select 1 from %1 UM "
                                       "where UM.FK_MODULO = MD.ID and UM.%2 = :DONO)")
                            .arg(pTabela, pChave));
        q.ParamByName(QStringLiteral("DONO")).SetValue(Variant(pDono));
        q.Open();
        const int lFaltam = q.Field(0).AsInteger();
        q.Close();
        // With 40 modules and 37 rows for the owner, lFaltam is 3 and the insert adds three rows.
        // A second run counts 0 and writes nothing.
        if (lFaltam > 0) {
            Progresso(pProgresso, QString(), 0, 0, ProgressOp_Show);
            Progresso(pProgresso, kAtualizando, 0, lFaltam, ProgressOp_Atualizar);
            // One statement for every missing module: a new user of a large module table waits once.
            q.SQL().SetText(QStringLiteral("insert into %1 (ID, %2, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, PERMISSAO_EDITAR, "
                                           "PERMISSAO_EXCLUIR) select gen_id(%3, 1), :DONO, MD.ID, :P0, :P1, :P2, :P3 "
                                           "from SYS_MODULO MD where not exists (select 1 from %1 UM where UM.FK_MODULO = "
                                           "MD.ID and UM.%2 = :DONO2) order by MD.ID")
                                .arg(pTabela, pChave, pGerador));
            // The owner appears twice in the statement, as the inserted value and in the not
            // exists test, under two parameter names that must receive the same ID.
            q.ParamByName(QStringLiteral("DONO")).SetValue(Variant(pDono));
            q.ParamByName(QStringLiteral("DONO2")).SetValue(Variant(pDono));
            for (const char *p : {"P0", "P1", "P2", "P3"})
                q.ParamByName(QLatin1String(p)).SetValue(Variant(pValor));
            q.ExecSQL();
            Progresso(pProgresso, kAtualizando, lFaltam, lFaltam, ProgressOp_Atualizar);
        }
        lTrans.Commit();
    } catch (...) {
        // A failed Commit may already have ended the transaction, hence the check before rolling
        // back.
        if (lTrans.InTransaction())
            lTrans.Rollback();
        Progresso(pProgresso, QString(), 0, 0, ProgressOp_Hide);
        throw;
    }
    Progresso(pProgresso, QString(), 0, 0, ProgressOp_Hide);
}

}  // namespace

void TOtr_CopiaPermissoes::Executar()
{
    // The ID checked is the target's; FUsuarioIDSelecionado names the source.
    if (FUsuarioID == 0)
        throw TExceptionValidacao(QStringLiteral("Usuário Inexistente!"));
    Copiar<TCad_Usuario, TCad_UsuarioModulo>(
        FCad_UsuarioAtual, FCad_ModuloAtual, FUsuarioIDSelecionado,
        {QStringLiteral("ID"), QStringLiteral("FK_USUARIO"), QStringLiteral("REGST")}, OnProgress,
        [this](TBaseSistema *pOrigem) {
            // Profile and type follow the permissions, so copying from an administrator, TIPO 1,
            // makes the target one as well.
            for (const char *c : {"FK_USUARIO_PERFIL", "TIPO"})
                FCad_UsuarioAtual->Campo(QLatin1String(c))->SetAsVariant(pOrigem->Campo(QLatin1String(c))->AsVariant());
        });
}

void TOtr_CopiaPermissoes::ExecutarPerfilToUsuario()
{
    if (FUsuarioID == 0)
        throw TExceptionValidacao(QStringLiteral("Usuário Inexistente!"));
    // No header function is passed, so the user's own profile link and type stay as they were;
    // only the module rows change.
    Copiar<TCad_UsuarioPerfil, TCad_UsuarioPerfilModulos>(
        FCad_UsuarioAtual, FCad_ModuloAtual, FPerfilIDSelecionado,
        {QStringLiteral("ID"), QStringLiteral("FK_USUARIO_PERFIL"), QStringLiteral("REGST")}, OnProgress);
}

void TOtr_CopiaPermissoesPerfil::Executar()
{
    if (FPerfilID == 0)
        throw TExceptionValidacao(QStringLiteral("Perfil Inexistente!"));
    Copiar<TCad_UsuarioPerfil, TCad_UsuarioPerfilModulos>(
        FCad_PerfilAtual, FCad_ModuloPerfilAtual, FPerfilIDSelecionado,
        {QStringLiteral("ID"), QStringLiteral("FK_USUARIO_PERFIL"), QStringLiteral("REGST")}, OnProgress);
}

void TOtr_CopiaPermissoesPerfil::ExecutarUsuarioToPerfil()
{
    if (FPerfilID == 0)
        throw TExceptionValidacao(QStringLiteral("Perfil Inexistente!"));
    // The rows come from the user's module table, so FK_USUARIO is the owner key to leave out, and
    // REC_DATE_TIME is not carried over either.
    Copiar<TCad_Usuario, TCad_UsuarioModulo>(FCad_PerfilAtual, FCad_ModuloPerfilAtual, FUsuarioIDSelecionado,
                                             {QStringLiteral("ID"), QStringLiteral("FK_USUARIO"), QStringLiteral("REGST"),
                                              QStringLiteral("REC_DATE_TIME")},
                                             OnProgress);
}

void TOtr_AtualizaUsuarioModulos::Execute(qint32 pUsuarioID)
{
    // An ID of 0 is ignored here, whereas the copying classes raise an exception for it.
    if (pUsuarioID == 0)
        return;
    // The type as stored now, not a cached look-up.
    TAbsTransactionReadOnly lLeitura(TBaseDadosPadrao::BD());
    lLeitura.StartTransaction();
    TAbsQuery q(&lLeitura);
    q.SQL().SetText(QStringLiteral("select TIPO from SYS_USUARIO where ID = :ID"));
    q.ParamByName(QStringLiteral("ID")).SetValue(Variant(pUsuarioID));
    q.Open();
    // A user that is not found counts as no administrator.
    const bool lAdministrador = !q.Eof() && q.Field(0).AsInteger() == 1;
    q.Close();
    // The reading ends before Completar opens its own transaction for writing.
    lLeitura.Commit();
    // The four permission columns of a new row all get the same value: 0 for an administrator and
    // 1 for another user. Existing rows are not changed.
    Completar(QStringLiteral("SYS_USUARIO_MODULO"), QStringLiteral("GEN_SYS_USUARIO_MUDULO"), QStringLiteral("FK_USUARIO"),
              pUsuarioID, lAdministrador ? 0 : 1, OnProgress);
}

void TOtr_AtualizaPerfilModulos::Execute(qint32 pPerfilID)
{
    if (pPerfilID == 0)
        return;
    // Profiles have no type to look up here, so their missing rows always start with 1.
    Completar(QStringLiteral("SYS_USUARIO_PERFIL_ITEM"), QStringLiteral("GEN_SYS_USUARIO_PERFIL_ITEM"),
              QStringLiteral("FK_USUARIO_PERFIL"), pPerfilID, 1, OnProgress);
}
