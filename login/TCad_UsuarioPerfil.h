#pragma once
#include <QString>
#include <QStringList>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// A user profile: a named set of module rights given to ordinary users (SYS_USUARIO_PERFIL).
class TCad_UsuarioPerfil : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

// The profiles by code, description or key words (which, when given, are the only condition).
class TCns_UsuarioPerfil : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 ID = 0;
    QString Descricao;
    QString FiltroPadrao;

    // The words of a key-word text: split at commas and blanks, separators dropped.
    static QStringList Termos(const QString &pTexto);

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    QStringList FTermos;
};
