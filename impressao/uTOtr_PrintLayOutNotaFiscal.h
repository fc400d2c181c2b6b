#pragma once
#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

#include "impressao/TItemLayout.h"
#include "impressao/uTOtr_PrintLayOut.h"

class TAbsTransaction;

// Invoices on pre-printed continuous forms through a stored layout of kind
// invoice: every queued invoice in one job, each on as many pages as its
// product and service items need, values of the totals sections masked on
// continued pages. An invoice that cannot be read is left out and reported at
// the end; a failure while printing ends the run with nothing sent.
class TOtr_PrintLayOutNotaFiscal : public TOtr_PrintLayOut {
public:
    // pTransacao: the caller's transaction; none: one of the layout's own on the default database.
    TOtr_PrintLayOutNotaFiscal(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao = nullptr);
    ~TOtr_PrintLayOutNotaFiscal() override;

    // Queues one invoice for the next run.
    void SetNotaFiscal(qint32 pId) { FNotaFiscal << pId; }
    int NotaFiscalCount() const { return int(FNotaFiscal.size()); }
    void LimpaFiltro();
    void Imprimir() override;

    bool CampoPreenchido(const TAbsField *pCampo) override;
    bool ImprimirDescricaoCampo(const QString &pDescricao, const TAbsField *pCampo, int pLinha, int pColuna,
                                int pTamanho, quint8 pFonte, bool pMultiLinha, quint8 pOpcao) override;
    bool ImprimirCampoPreenchido(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                 bool pMultiLinha, quint8 pOpcao) override;

    // The field names each data set gives the layouts, in the order fields are looked up.
    QStringList CamposDisponiveis() const;
    // The header's computed texts of an invoice.
    QString GetCFOPTodos(qint32 pNota);
    QString GetClassificacaoFiscalTodas(qint32 pNota);
    QString GetObservacaoSubsTrib(qint32 pNota);

protected:
    TAbsDataBase *BaseDados() const override;

private:
    enum TConjunto { cNota, cItens, cFatura, cServico, kConjuntos };
    struct TPagina {
        QString Texto, Continua;
    };

    // Reads the invoice at position pPosicao; answers its extra pages.
    int LerNota(int pPosicao, qint32 pId);
    void ImprimirNota(qint32 pId, int pExtras);
    void FecharConjuntos();
    const TAbsField *Campo(const QString &pNome) const;
    // A row through the kinds; the page texts for NOTA_XX_NN and its continued form, a mask in place of values.
    void ImprimirLinha(const TItemLayout &pItem, int pLinha, const TPagina &pPagina, bool pMultiLinha,
                       const QString *pMascara);
    bool PassaAdiante(const TItemLayout &pItem);
    void ImprimirSecao(int pSecao, const QString *pMascara, const TPagina &pPagina);
    void ImprimirFatura(const TPagina &pPagina);
    void ImprimirItens(const TPagina &pPagina);
    void ImprimirServicos(const TPagina &pPagina);
    int LinhasDoItem(const QList<TItemLayout> &pLinhas);
    int ContarFolhasItens();
    int ContarFolhasServicos();
    bool OcultaSubstituicao() const;

    TAbsTransaction *FTransaction = nullptr;
    std::unique_ptr<TAbsTransaction> FTransacaoPropria;
    TConjuntoLayout FConj[kConjuntos];
    QList<qint32> FNotaFiscal;
    std::vector<int> FLinhaItens;
    QList<TItemLayout> FSecaoItens, FSecaoServicos;
    int FMaxItens = 0, FMaxServicos = 0;
};
