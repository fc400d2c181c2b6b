#pragma once
#include <QStringList>

#include "TBaseSistema.h"

class TField;

// The colour theme rows: a user's own (SYS_CORES, by FK_USUARIO) and the system
// default (SYS_CORES_PARAMETROS, its first row). The navigation model, the theme
// kind and the dynamic-menu setting show and take their words.
class TCad_CoresSistema : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    static const QStringList &TextosNavegacao();
    static const QStringList &TextosTipo();
    static const QStringList &TextosMenuDinamico();

protected:
    void CreateAfter() override;
    virtual QStringList CamposComTexto() const;
    void DtSetNewRecord();

private:
    void FieldGetText(TField *Sender, QString &Text);
    void FieldSetText(TField *Sender, const QString &Text);
};

class TCad_CoresSistemaUsuario : public TCad_CoresSistema {
public:
    using TCad_CoresSistema::TCad_CoresSistema;
    // The user whose row new rows are for.
    int Usuario = 0;

protected:
    void CreateBefore() override;
    QStringList CamposComTexto() const override;
};

class TCad_CoresSistemaParametros : public TCad_CoresSistema {
public:
    using TCad_CoresSistema::TCad_CoresSistema;

protected:
    void CreateBefore() override;
};
