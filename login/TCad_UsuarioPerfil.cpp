/*
 * Describes the user profile table for editing and builds the query that lists profiles. Search
 * text is split into terms that appear in the SQL as parameters, and FTermos carries them from
 * building the text to binding the values. RetornaSQL must therefore run before AtribuirParametros
 * for the same search.
 */
#include "login/TCad_UsuarioPerfil.h"

#include <QRegularExpression>

#include "TPZ_DataBase.h"
#include "login/TCns_Usuario.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

void TCad_UsuarioPerfil::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({QStringLiteral("ID")});
    DefTabela().TableName = QStringLiteral("SYS_USUARIO_PERFIL");
    DefTabela().Generator = QStringLiteral("GEN_SYS_USUARIO_PERFIL");
    DefTabela().GeneratorField = QStringLiteral("ID");
    DefTabela().SQL_Select = QStringLiteral("select *\rfrom SYS_USUARIO_PERFIL\rwhere ID = :ID");
}

// Commas and any white space separate terms, and empty pieces are dropped: "a, b" splits into "a"
// and "b".
QStringList TCns_UsuarioPerfil::Termos(const QString &pTexto)
{
    static const QRegularExpression kSeparadores(QStringLiteral("[,\\s]+"));
    return TermosDeChave(pTexto.split(kSeparadores, Qt::SkipEmptyParts));
}

QString TCns_UsuarioPerfil::RetornaSQL()
{
    const QString lFiltro = RetornaFiltro();
    return QStringLiteral("Select * from SYS_USUARIO_PERFIL")
           + (lFiltro.isEmpty() ? QString() : QStringLiteral("\nwhere ") + lFiltro) + QStringLiteral("\norder by ID");
}

QString TCns_UsuarioPerfil::RetornaFiltro()
{
    // Rebuilt on each call, so terms of an earlier search are not bound to a query without them.
    FTermos = FiltroPadrao.isEmpty() ? QStringList() : Termos(FiltroPadrao);
    // Search terms take precedence: ID and Descricao are ignored when there are any.
    if (!FTermos.isEmpty())
        return FiltroDeChaves(FTermos, QStringLiteral("DESCRICAO"), 100);
    QString f;
    if (ID != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("ID"), double(ID), Igual);
    if (!Descricao.isEmpty())
        TPZ_DataBase::FiltraStr(f, QStringLiteral("DESCRICAO"), Descricao, Contem);
    return f;
}

void TCns_UsuarioPerfil::AtribuirParametros(TAbsStatement &pStatement)
{
    AtribuirChaves(pStatement, FTermos);
}

// FTermos needs no reset here because the next RetornaFiltro replaces it.
void TCns_UsuarioPerfil::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
    FiltroPadrao.clear();
}
