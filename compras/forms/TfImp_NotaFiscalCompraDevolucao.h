#pragma once
#include <memory>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class QTabWidget;
class TAbsMemDataSet;
class TDataSource;
class TOtr_CompraDevolucaoItens;
class TSel_NotaFiscalCompraDevolucao;

// "Devolução de compras": the company's entry invoices still with something to
// return are searched and ticked (F6 on the list's row), their lines loaded with what
// was bought, returned and is left, the quantities to return typed, and "Executar"
// turns them into one return invoice to the supplier.
class TfImp_NotaFiscalCompraDevolucao : public TModal {
    Q_OBJECT
public:
    explicit TfImp_NotaFiscalCompraDevolucao(TComponent *AOwner);
    ~TfImp_NotaFiscalCompraDevolucao() override;

    QWidget *Controle(const QString &pNome) const;
    // The invoice the last execution made (0 before one).
    qint32 NotaGerada() const { return FNotaGerada; }
    // Opens the new invoice; the invoice screen installs it.
    static std::function<void(qint32 pNotaId)> &AbrirNota();

    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    // Ticks or unticks the invoice of the list's current row (F6).
    void Btn_MarcarClick();
    void Btn_GerarClick();
    void Btn_GerarNotaClick();
    void Btn_CancelarClick();
    void Btn_DevolucaoTotalClick();

    TSel_NotaFiscalCompraDevolucao *Selecao() const { return FSelecao; }
    TOtr_CompraDevolucaoItens *Itens() const { return FItens; }

private:
    void ExibePaginaPesquisa(bool pPesquisa);
    QString Filtro(const char *pCampo) const;
    std::unique_ptr<TAbsMemDataSet> FFiltro;
    std::unique_ptr<TDataSource> FFonteFiltro;
    TSel_NotaFiscalCompraDevolucao *FSelecao = nullptr;
    TOtr_CompraDevolucaoItens *FItens = nullptr;
    TConstrutorTela *FConstrutor = nullptr;
    QTabWidget *FPaginas = nullptr;
    qint32 FNotaGerada = 0;
    bool FBloquearLinhas = false;
};
