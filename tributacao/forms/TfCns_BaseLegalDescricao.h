#pragma once
#include "tributacao/TCns_BaseLegalDescricao.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "enums/TBaseLegalDestino.h"

// "Selecione a Descricao Correspondente ao Produto.": the legal-basis
// descriptions that fit a product's operation, NCM, destination and origin
// state, filtered as the operator types; Enter picks one, Esc none.
class TfCns_BaseLegalDescricao : public TModal {
    Q_OBJECT
public:
    explicit TfCns_BaseLegalDescricao(TComponent *AOwner);
    ~TfCns_BaseLegalDescricao() override;

    qint32 FIDResult = 0;
    TCns_BaseLegalDescricao *const FCns_BaseDescricao;
    qint32 FClassFiscalID = 0;
    qint32 FOperacaoID = 0;
    quint8 FDestino = 255;
    QString FUFOrigem;
    quint8 FBaseLegalDescTipo = 255;

    // Opens the search with the dialog's fields and the filter box's text; true
    // when it found rows, else (with pMensagem) the operator is told so.
    bool Pesquisar(bool pMensagem);

private:
    TConstrutorTela *FConstrutor;
};

// The entry points of the picking dialog: the ID of the description chosen, 0
// when the operator leaves or nothing fits.
class TCns_FormBaseLegalDescricao {
public:
    static qint32 Pesquisar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino,
                            const QString &pUFOrigem, TBaseLegalDescTipo pBaseLegalDescTipo);
    // Only negative IDs with pSoNegativo, else only positive ones.
    static qint32 Pesquisar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino, bool pSoNegativo,
                            const QString &pUFOrigem, TBaseLegalDescTipo pBaseLegalDescTipo);

private:
    static qint32 Executar(qint32 pClassFiscalID, qint32 pOperacaoID, TBaseLegalDestino pDestino,
                           TCns_BaseLegalDescricaoFiltroId pFiltroId, const QString &pUFOrigem,
                           TBaseLegalDescTipo pBaseLegalDescTipo);
};
