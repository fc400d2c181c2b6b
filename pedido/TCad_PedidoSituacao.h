#pragma once
#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

// An order situation (PEDIDO_SITUACAO): a company's own label for orders of one
// order-type kind and one order status (5 any), with a colour, which may be the
// default of that pair and may be switched off.
class TCad_PedidoSituacao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

    // The default flag's rules before a save: never on status "Todos" (5), never on an
    // inactive situation, one default a kind and status.
    void ValidarPadrao();
    // Some order's status log names situation pId: it may no longer be deleted.
    bool Utilizada(qint32 pId) const;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    virtual void DataSetNewRecord(TDataSet *pDataSet);
    virtual void DataSetBeforePost(TDataSet *pDataSet);
};

// The search over the situations; the one-byte filters take 255 for none. The
// filter fields are cleared after every open.
class TCns_PedidoSituacao : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 FId = 0;
    QString FDescricao;
    quint8 FPadrao = 255;  // 0 'S', 1 'N'
    quint8 FStatusPedido = 255;
    quint8 FTipoPedido = 255;
    QString FFiltroPadrao;
    quint8 FStatus = 255;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
};

// The texts of the coded columns, as the lists show them.
const QStringList &TextosStatusPedidoSituacao();  // 0 to 6
const QStringList &TextosTipoPedidoSituacao();    // 0 to 29

// "#RRGGBB" from a Windows colour value (blue, green, red from high to low) and
// back; -1 for a text that is no such colour.
QString TextoDaCor(qint32 pCor);
qint32 CorDoTexto(const QString &pTexto);
