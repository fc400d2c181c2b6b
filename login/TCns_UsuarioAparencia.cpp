#include "login/TCns_UsuarioAparencia.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

int TCoresGravadas::Inteiro(const char *pCampo) const
{
    const Variant v = Campos.value(QString::fromLatin1(pCampo));
    return v.IsNull() || v.IsEmpty() ? 0 : v.AsInteger();
}

QString TCoresGravadas::Texto(const char *pCampo) const
{
    const Variant v = Campos.value(QString::fromLatin1(pCampo));
    return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
}

bool TCoresGravadas::Nulo(const char *pCampo) const
{
    const Variant v = Campos.value(QString::fromLatin1(pCampo));
    return v.IsNull() || v.IsEmpty();
}

TCoresGravadas LerCoresGravadas(qint32 pUsuario, bool pDoUsuario)
{
    TCoresGravadas r;
    TAbsTransaction lTrans(TBaseDadosPadrao::BD());
    lTrans.StartTransaction();
    try {
        TAbsQuery q(&lTrans);
        if (pDoUsuario) {
            q.SQL().SetText(QStringLiteral("select first 1 * from SYS_CORES where FK_USUARIO = :FK_USUARIO"));
            q.ParamByName(QStringLiteral("FK_USUARIO")).SetAsInteger(pUsuario);
        } else {
            q.SQL().SetText(QStringLiteral("select first 1 * from SYS_CORES_PARAMETROS"));
        }
        q.Open();
        if (!q.Eof()) {
            r.Achou = true;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const QString lNome = q.Field(i).FieldName().toUpper();
                if (lNome == QLatin1String("IMAGEM_FUNDO"))
                    r.ImagemFundo = q.Field(i).IsNull() ? QByteArray() : q.Field(i).AsBytes();
                else
                    r.Campos.insert(lNome, q.Field(i).AsVariant());
            }
        }
        q.Close();
        lTrans.Commit();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    return r;
}

QByteArray LerFotoDoFuncionario(const Variant &pFuncionario)
{
    TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select foto from cadastro where id = :FUNCIONARIO"));
        q.ParamByName(QStringLiteral("FUNCIONARIO")).SetValue(pFuncionario);
        q.Open();
        const QByteArray lFoto = q.Eof() || q.Field(0).IsNull() ? QByteArray() : q.Field(0).AsBytes();
        q.Close();
        t.Commit();
        return lFoto;
    } catch (...) {
        t.Rollback();
        throw;
    }
}
