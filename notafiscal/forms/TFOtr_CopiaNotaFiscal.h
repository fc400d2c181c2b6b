#pragma once
#include <memory>

#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TAbsMemDataSet;
class TDataSource;
class TOtr_CopiaNotaFiscal;
class TPageControl;

// "Copiar Nota Fiscal": on "Copiar Nota" a three-step wizard copies one numbered
// NF-e for another order type, party and company (total, without taxation, or
// with the products' taxes; the total copy's item taxes replaced in bulk first);
// on "Copia Mesclada" several invoices merge into one. The new invoice opens on
// the invoice screen.
class TFOtr_CopiaNotaFiscal : public TModal {
    Q_OBJECT
public:
    explicit TFOtr_CopiaNotaFiscal(TComponent *AOwner);
    ~TFOtr_CopiaNotaFiscal() override;

    TOtr_CopiaNotaFiscal *Copia() const { return FOtr_CopiaNF; }
    TAbsMemDataSet *Filtro() const { return FFiltro.get(); }
    QWidget *Controle(const QString &pNome) const;
    // Where the new invoice is shown; unset, it is opened on the invoice screen by name.
    static std::function<void(qint32)> &AbrirNota();

    void Avancar();
    void Voltar();
    void Limpar();
    void TrocarValores();
    void Adicionar();
    void ExcluirNota();
    void Concluir();

private:
    void TipoSaiu(const char *pCampo);
    void NotaSaiu();
    void ExecutarCopia();
    void Gerado();
    void ValidarDestino(const char *pTipo, const char *pCliente, const char *pEmpresa);
    qint32 Inteiro(const char *pCampo) const;

    std::unique_ptr<TAbsMemDataSet> FFiltro;
    std::unique_ptr<TDataSource> FFonteFiltro;
    TOtr_CopiaNotaFiscal *FOtr_CopiaNF = nullptr;
    TConstrutorTela *FConstrutor = nullptr;
    TPageControl *FGeral = nullptr;
};
