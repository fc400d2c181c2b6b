#pragma once
#include <QString>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TBaseSistema;
class TCns_CEP;

// "Consulta CEP": the operator's search of the postal-code directory, by search
// words (newer layout) or by state, street and city. Enter on a row chooses it,
// Esc leaves.
class TfCns_CEP : public TModal {
    Q_OBJECT
public:
    explicit TfCns_CEP(TComponent *AOwner);
    ~TfCns_CEP() override;

    TCns_CEP *const FConsulta;

    void FormShow(QObject *Sender) override;
    void PesquisarSimples();
    void Pesquisar();
    // pSimples: called from the simplified box's button (or by F4 on the newer layout).
    void LimparPesquisa(bool pSimples);
    QWidget *Controle(const QString &pNome) const;

private:
    void FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);

    TConstrutorTela *FConstrutor = nullptr;
};

// The street look-up the party screens' postal-code fields open.
class TCns_CepLogradouro {
public:
    // The CEP of the row chosen, or "" when the operator left without choosing.
    static QString Consulta();
    // Makes Consulta the "CEP" lookup of an address entity, in place of the
    // directory's generic one the entity declares (it cannot reach a dialog).
    static void DeclararEm(TBaseSistema *pEndereco);
};
