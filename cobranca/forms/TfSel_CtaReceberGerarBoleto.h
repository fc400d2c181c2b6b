#pragma once
#include <QList>
#include <QPair>
#include <memory>

#include "TForm.h"

class TAbsMemDataSet;
class TConstrutorTela;
class TDataSource;
class TSel_CtaReceberGerarBoleto;

// "Remessa de Boletos": the boleto instalments of a company's bank account due in a
// period, waiting to be sent or already sent; Space ticks a row. "Gerar Remessa" writes
// the ticked ones into a new remittance and prints them, "Segunda Via" prints them again,
// "Reimprimir Lote" writes and prints a batch again by its number and "Cancelar Lote"
// puts a batch back to unsent after a question.
class TfSel_CtaReceberGerarBoleto : public TForm {
    Q_OBJECT
public:
    explicit TfSel_CtaReceberGerarBoleto(TComponent *AOwner);
    ~TfSel_CtaReceberGerarBoleto() override;

    TSel_CtaReceberGerarBoleto *Selecao() const { return FSelecao; }
    TConstrutorTela *Construtor() const { return FConstrutor; }
    QWidget *Controle(const QString &pNome) const;

    void Btn_ConsultarClick();
    void Btn_GerarRemessaClick();
    void Btn_SegundaViaClick();
    void Btn_ReimprimirLoteClick();
    void Btn_CancelarLoteClick();

private:
    void CarregarContas();
    qint32 Empresa() const;
    qint32 ContaCorrente() const;
    qint32 Lote();
    void ConfirmarFiltros();

    TSel_CtaReceberGerarBoleto *FSelecao;
    std::unique_ptr<TAbsMemDataSet> FFiltros;
    std::unique_ptr<TDataSource> FFonteFiltros;
    TConstrutorTela *FConstrutor;
    QList<QPair<qint32, QString>> FEmpresas;
    QList<QPair<qint32, QString>> FContas;
};
