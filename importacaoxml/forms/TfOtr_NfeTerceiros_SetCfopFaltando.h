#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

#include "uT_Modal.h"

class TConstrutorTela;
class TDBGrid;
class TOtr_NfeTerceiros_SetCfopFaltando;

// "Selecione os CFOPs Correspondentes": one row per supplier CFOP whose entry code
// is not registered, in which the operator gives the registered CFOP to use.
class TfOtr_NfeTerceiros_SetCfopFaltando : public TModal {
    Q_OBJECT
public:
    explicit TfOtr_NfeTerceiros_SetCfopFaltando(TComponent *AOwner = nullptr);
    ~TfOtr_NfeTerceiros_SetCfopFaltando() override;

    TOtr_NfeTerceiros_SetCfopFaltando *FSelecao = nullptr;
    QStringList List;
    TDBGrid *DBGrd_Result = nullptr;

    void FormShow();
    void DBGrd_ResultEditButtonClick();
    void Btn_ConfirmarClick();
    void Btn_CancelarClick();
    QWidget *Controle(const QString &pNome) const;

    // What the supplier import asks: the dialog over pLista; its modal result, and each
    // code's entry CFOP in pDestinos.
    static int Executar(const QStringList &pLista, QHash<QString, QString> &pDestinos);

private:
    std::unique_ptr<TConstrutorTela> FConstrutor;
};
