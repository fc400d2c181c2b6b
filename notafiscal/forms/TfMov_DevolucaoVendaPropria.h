#pragma once
#include <functional>
#include <memory>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class QTabWidget;
class TAbsMemDataSet;
class TCns_NotaFiscal;
class TDataSource;

// "Devolução de Venda Própria": the company's own authorised sale NF-e are
// searched, one is picked and "Gerar" saves at once the invoice that returns it
// (the copy's return mode), which then opens on the invoice screen.
class TfMov_DevolucaoVendaPropria : public TModal {
    Q_OBJECT
public:
    explicit TfMov_DevolucaoVendaPropria(TComponent *AOwner);
    ~TfMov_DevolucaoVendaPropria() override;

    QWidget *Controle(const QString &pNome) const;
    TCns_NotaFiscal *Consulta() const { return FConsulta; }
    // The return the last "Gerar" made (0 before one).
    qint32 NotaGerada() const { return FNotaGerada; }
    // Where the new return is shown; unset, it opens on the invoice screen by name.
    static std::function<void(qint32)> &AbrirNota();

    void Btn_PesquisarClick();
    void Btn_LimparPesquisaClick();
    void Btn_ExecutarClick();

private:
    void LimpaFiltros();
    void CodigoSaiu(const char *pCampo);
    void Pesquisa(const char *pCampo);
    qint32 Inteiro(const char *pCampo) const;
    void SetCodigo(const char *pCampo, qint32 pValor);

    std::unique_ptr<TAbsMemDataSet> FFiltro;
    std::unique_ptr<TDataSource> FFonteFiltro;
    std::unique_ptr<TDataSource> FFonteConsulta;
    TCns_NotaFiscal *FConsulta = nullptr;
    TConstrutorTela *FConstrutor = nullptr;
    QTabWidget *FPaginas = nullptr;
    qint32 FNotaGerada = 0;
};
