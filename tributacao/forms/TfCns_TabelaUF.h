#pragma once
#include <span>

#include "TBasePesquisaCursor.h"
#include "tributacao/TCns_TabelaUF.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

// The read-only dialogs the product's fiscal frame opens on the table it points
// to: the table's name and its rows by state. Escape closes them.
class TfCns_TabelaUF : public TModal {
    Q_OBJECT
public:
    ~TfCns_TabelaUF() override;

protected:
    TfCns_TabelaUF(TComponent *AOwner, const QString &pNome, const QString &pCaption);
    // Builds the rows over the dialog's query, once.
    void Vincular(std::span<const TControleTela> pLinhas, TBasePesquisaCursor *pConsulta);

private:
    TConstrutorTela *FConstrutor = nullptr;
};

// "Consulta de ICMS": the rows of one ICMS table, by state.
class TfCns_ICMS : public TfCns_TabelaUF {
    Q_OBJECT
public:
    explicit TfCns_ICMS(TComponent *AOwner);
    TCns_ICMS_UF *const FCns_ICMS_UF;
    void SetICMS_ID(int Value);
};

// "Consulta de FCP": the rows of one FCP table, by state.
class TfCns_FCP : public TfCns_TabelaUF {
    Q_OBJECT
public:
    explicit TfCns_FCP(TComponent *AOwner);
    TCns_FCP_UF *const FCns_FCP_UF;
    void SetFCP_ID(int Value);
};

// "Consulta de Redução ST": the rows of one ST-reduction table.
class TfCns_ReducaoICMSST : public TfCns_TabelaUF {
    Q_OBJECT
public:
    explicit TfCns_ReducaoICMSST(TComponent *AOwner);
    TCns_ReducaoICMSSTUF *const FCns_ReducaoICMSSTUF;
    void SetICMS_ID(int Value);
};
