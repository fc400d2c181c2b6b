#pragma once
#include <QString>

#include "TBaseSistema.h"

// The module rights of one owner (a user or a profile), each row joined with its
// module of SYS_MODULO: type, group, subgroup, description, editions, name, which
// rights the module has, and the modules it is shown under. DESCRICAO_SISTEMA is
// the caption the permission trees show and find the row by: description,
// edition names and the module's code, so two modules never share it.
class TCad_ModulosPermissao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    void LoadFromDB(const std::vector<Variant> &pKeyValue) override;
    // PERMISSAO of every row; the other three rights stay.
    void SetAllPermissoes(int pPermicao);

    // DESCRICAO - "[edition] " per edition of pSistema - module code.
    static QString DescricaoSistema(const QString &pDescricao, const QString &pSistema, const QString &pModulo);
    static QString NomeEdicao(int pEdicao);

protected:
    // The table, its generator, the owner's key column and table.
    virtual QString Tabela() const = 0;
    virtual QString Gerador() const = 0;
    virtual QString ChaveDono() const = 0;
    virtual QString TabelaDono() const = 0;

    void CreateBefore() override;
    void CreateDtSet() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;

private:
    void ComporDescricao();
};

class TCad_UsuarioModulo : public TCad_ModulosPermissao {
public:
    using TCad_ModulosPermissao::TCad_ModulosPermissao;

protected:
    QString Tabela() const override { return QStringLiteral("SYS_USUARIO_MODULO"); }
    QString Gerador() const override { return QStringLiteral("GEN_SYS_USUARIO_MUDULO"); }
    QString ChaveDono() const override { return QStringLiteral("FK_USUARIO"); }
    QString TabelaDono() const override { return QStringLiteral("SYS_USUARIO"); }
};

class TCad_UsuarioPerfilModulos : public TCad_ModulosPermissao {
public:
    using TCad_ModulosPermissao::TCad_ModulosPermissao;

protected:
    QString Tabela() const override { return QStringLiteral("SYS_USUARIO_PERFIL_ITEM"); }
    QString Gerador() const override { return QStringLiteral("GEN_SYS_USUARIO_PERFIL_ITEM"); }
    QString ChaveDono() const override { return QStringLiteral("FK_USUARIO_PERFIL"); }
    QString TabelaDono() const override { return QStringLiteral("SYS_USUARIO_PERFIL"); }
};
