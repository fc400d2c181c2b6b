#pragma once
#include "notafiscal/forms/TfMov_NotaFiscal.h"

// What distinguishes one consumer-document screen from the invoice screen.
struct TVarianteNotaFiscal {
    const char *Caption;
    const char *RotuloNota;    // the number's caption; null keeps "Nº Nota"
    int FiltroModelo;          // the entry of CmbBox_ModeloNota
    bool ModeloDesabilitado;   // DBCmbBox_DocFical off from the start
    int Modelo;                // MODELO_DOC_FISCAL of a new invoice
    bool SemServicosENfe;      // the "Serviços" and "NFE" tabs hidden too
    bool Reimpressao;          // the search tab's receipt reprint shown
};

// The invoice screen over one consumer document model: its caption, the search fixed to
// the model, the model given to new invoices, and fewer buttons, tabs and menu rows.
class TfMov_NotaFiscalVariante : public TfMov_NotaFiscal {
    Q_OBJECT
public:
    TfMov_NotaFiscalVariante(TComponent *AOwner, const TVarianteNotaFiscal &pVariante);

    void Novo() override;
    void Editar() override;
    void LimparPesquisa() override;
    // Hides what the variant does not offer.
    void DesabilitarTabSheets();

protected:
    void DoShow() override;

private:
    void SelecionarModelo();
    const TVarianteNotaFiscal &FVariante;
};

// "Digitação de ECF mod. 2D": coupon records keyed by hand, no NF-e tab and no reprint.
class TfMov_NotaFiscalECFMod2D : public TfMov_NotaFiscalVariante {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalECFMod2D(TComponent *AOwner);
};

// "Digitação de Cupom Fiscal Eletrônico Mod. 59": CF-e SAT receipts, reprinted from the list.
class TfMov_NotaFiscalCupomFiscalMod59 : public TfMov_NotaFiscalVariante {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalCupomFiscalMod59(TComponent *AOwner);
};

// "Consulta de Nota fiscal de Consumidor Final": NFC-e, reprinted from the list.
class TfMov_NotaFiscalConsumidorMod65 : public TfMov_NotaFiscalVariante {
    Q_OBJECT
public:
    explicit TfMov_NotaFiscalConsumidorMod65(TComponent *AOwner);
};
