#include "login/uTOtr_UsuarioCracha.h"

#include <QRandomGenerator>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_String.h"
#include "TPZ_Sistema.h"
#include "login/TCad_Usuario.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "enums/TUsuarioTipo.h"

QString TOtr_UsuarioCracha::NovoCodigo()
{
    return TPZ_String::GetNumber(TPZ_Sistema::GetUID(false));
}

QString TOtr_UsuarioCracha::SenhaAleatoria()
{
    return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

QString TOtr_UsuarioCracha::ResetarSenha(TCad_Usuario *pUsuario)
{
    if (DadosGerais->UsuarioAtual()->Tipo != UsTp_Administrador)
        throw TExceptionValidacao(QStringLiteral("Acesso restrito !"));
    const QString lSenha = SenhaAleatoria();
    pUsuario->Editar();
    try {
        pUsuario->Campo(QStringLiteral("NEW_SENHA"))->SetText(lSenha);
        pUsuario->Gravar();
        pUsuario->SendToDB();
    } catch (...) {
        if (pUsuario->DtSet()->State() == dsEdit)
            pUsuario->Cancelar();
        throw;
    }
    return lSenha;
}

TOtr_RegerarCrachas::TOtr_RegerarCrachas(TAbsDataBase *pBase)
    : FTransacao(std::make_unique<TAbsTransaction>(pBase ? pBase : TBaseDadosPadrao::BD()))
{
}

TOtr_RegerarCrachas::~TOtr_RegerarCrachas()
{
    try {
        if (FTransacao->InTransaction())
            FTransacao->Rollback();
    } catch (...) {
    }
}

const std::map<int, QString> &TOtr_RegerarCrachas::Regerar()
{
    FCodigos.clear();
    if (!FTransacao->InTransaction())
        FTransacao->StartTransaction();
    TAbsQuery q(FTransacao.get());
    q.SQL().SetText(QStringLiteral("SELECT ID FROM SYS_USUARIO WHERE STATUS = 0 ORDER BY ID"));
    q.Open();
    std::vector<int> lIds;
    for (; !q.Eof(); q.Next())
        lIds.push_back(q.Field(0).AsInteger());
    q.Close();
    int lAtual = 0;
    try {
        // Through the user entity on this transaction: a legacy row is converted as its
        // code changes, and every save waits for the one commit.
        std::unique_ptr<TCad_Usuario> lUsuario(TBase::Create<TCad_Usuario>(FTransacao.get()));
        for (int lId : lIds) {
            lAtual = lId;
            const QString lCodigo = TOtr_UsuarioCracha::NovoCodigo();
            lUsuario->LoadFromDB({Variant(lId)});
            lUsuario->Editar();
            lUsuario->Campo(QStringLiteral("CODIGO_VALIDACAO"))->SetAsString(lCodigo);
            lUsuario->Gravar();
            lUsuario->SendToDB();
            FCodigos[lId] = lCodigo;
        }
    } catch (const std::exception &) {
        FTransacao->Rollback();
        FCodigos.clear();
        throw TExceptionValidacao(QStringLiteral("Não foi possível gerar o crachá ID %1. Verifique as configurações do "
                                                 "Cadastro de Usuário!")
                                      .arg(lAtual));
    }
    return FCodigos;
}

void TOtr_RegerarCrachas::Confirmar()
{
    if (FTransacao->InTransaction())
        FTransacao->Commit();
}
