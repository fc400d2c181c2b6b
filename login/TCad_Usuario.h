#pragma once
#include <QString>

#include "TBaseSistema.h"

class TAbsDtSet;
class TField;

// One operator of the system: a row of SYS_USUARIO with its credentials. A
// password is given as the text of NEW_SENHA and kept only as its salted hash;
// an access code given in CODIGO_VALIDACAO (or NEW_CODIGO_VALIDACAO) is kept
// only as its keyed hash. Saving runs the user's profile (SP_SET_USUARIO_PERFIL)
// in the save transaction, after the row and its details were written.
class TCad_Usuario : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // When true a row may not be posted without an employee; every new row sets it.
    bool ValidaFuncionario() const { return FValidaFuncionario; }
    void SetValidaFuncionario(bool pValor) { FValidaFuncionario = pValor; }

    void SendToDB() override;

    // Whether pSenha is the current row's password, in the row's scheme, as the login checks it.
    bool ConfereSenha(const QString &pSenha) const;

    static QString TextoTipo(int pTipo);
    static QString TextoStatus(int pStatus);

protected:
    void CreateBefore() override;
    void CreateAfter() override;

private:
    void DtSetNewRecord();
    void DtSetBeforeEdit();
    void DtSetBeforePost();
    void DtSetAfterSendReg(TAbsDtSet *Sender, int pRegStatus);
    void FieldGetText(TField *Sender, QString &Text);
    void FieldSetText(TField *Sender, const QString &Text);
    void DefinirSenha(const QString &pSenha);
    bool Inserindo() const;

    QString FCodigoAcesso;           // NEW_CODIGO_VALIDACAO when the row was last put in edit
    QString FCodigoValidacaoEdicao;  // CODIGO_VALIDACAO at the same moment
    bool FValidaFuncionario = false;
};
