#pragma once
#include <QFlags>
#include <functional>

#include "TBase.h"

// One item a document needs of a party that its registration lacks.
enum TCadastroErro {
    ceCNPJ = 1 << 0,
    ceInscricaoEstadual = 1 << 1,
    ceRazaoSocial = 1 << 2,
    ceEndereco = 1 << 3,
    ceBairro = 1 << 4,
    ceCidade = 1 << 5,
    ceUF = 1 << 6,
    ceStatus = 1 << 7,
    cePais = 1 << 8,
    ceEmail = 1 << 9,
    ceNumero = 1 << 10,
    ceRegimeApuracao = 1 << 11,
};
Q_DECLARE_FLAGS(TCadastroErros, TCadastroErro)
Q_DECLARE_OPERATORS_FOR_FLAGS(TCadastroErros)

// The completeness check a party must pass before a fiscal document names it:
// status, name, billing address, documents, state registration, regime, e-mail.
class TOtr_CadastroValidar : public TBase {
public:
    using TBase::TBase;

    qint32 CadastroID() const { return FCadastroID; }
    void SetCadastroID(qint32 pValue) { FCadastroID = pValue; }
    TCadastroErros CadastroErros() const { return FCadastroErros; }

    // True when nothing is missing.
    bool Validar(bool pValidarCpfCnpj, bool pValidarEmail);

private:
    qint32 FCadastroID = 0;
    TCadastroErros FCadastroErros;
};

// The entry point of the documents: checks the party and, when something is
// missing, refuses ("Cadastro incompleto!") or lets the operator complete it.
class TCad_CadastroAlterar {
public:
    TCad_CadastroAlterar() = delete;

    // pOrigemPedido: the order's origin (2 e-commerce and 8 marketplace skip the
    // e-mail; 255 when no order is concerned). True when the party is still
    // incomplete on return.
    static bool Verificar(qint32 pCadastroID, bool pValidarCpfCnpj, int pOrigemPedido, bool pHideModalShowRaise);

    // The completion dialog, which a screen library installs; without it the
    // incomplete party is only reported.
    using TCompletar = std::function<void(qint32 pCadastroID, TCadastroErros pErros)>;
    static TCompletar &Completar();
};
