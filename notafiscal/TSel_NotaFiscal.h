#pragma once
#include <QList>
#include <QString>

#include "DateUtils.h"
#include "TBaseSelecao.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "enums/TNumericoFiltro.h"

// Invoices to tick before an action on many of them (a batch of references, a
// return, printing, cancellation): each row the invoice with its party, company,
// carrier and address texts. Descendants set properties in RetornaFiltro and add
// their own conditions after the inherited ones. Every property except
// ModeloNota is forgotten by each Abrir, so it is set again before the next.
class TSel_NotaFiscal : public TBaseSelecao {
public:
    // The date a period applies to.
    enum TNotaDataTipo { NtDtTp_Nenhum = -1, NtDtTp_Emissao, NtDtTp_EntradaSaida, NtDtTp_Competencia };
    enum TOrdemNota { NtOr_DataEmissao, NtOr_NroNota, NtOr_NroNotaAsc, NtOr_DataEntradaSaida };
    enum TCnsOrdem { CnsOrd_Nenhuma = -1, CnsOrd_DataEnt, CnsOrd_DataEmissao, CnsOrd_ID, CnsOrd_NroNota, CnsOrd_Status };
    using enum TModeloNota;
    static constexpr int kNenhum = -1;

    using TBaseSelecao::TBaseSelecao;

    qint32 ID = 0;
    qint32 EmpresaID = 0;
    qint32 CadastroID = 0;
    qint32 TipoPedidoID = 0;
    qint32 NumeroNota = 0;
    qint32 PedidoID = 0;
    QString PedidoNro;
    QString EntradaSaida;  // 'E' or 'S'; only the first character counts
    TNotaDataTipo PeriodoTipo = NtDtTp_Nenhum;
    TDateTime DataIni = 0, DataFim = 0;
    TOrdemNota Ordem = NtOr_DataEmissao;
    TCnsOrdem OrdemCons = CnsOrd_Nenhuma;
    int Status = kNenhum;  // a TNotaFiscalStatus
    TNumericoFiltro StatusFiltroTipo = Igual;
    bool TipoPedidoNFImp = false;
    int Modelo = kNenhum;  // a TNotaFiscalModelo code
    TModeloNota ModeloNota = ModNt_NF;
    bool FirstOne = false;
    bool ComSaldoDevolucao = false;
    QString NroSerie;
    bool SomenteEmissaoPropria = false;

    // Each call appends one order-type kind.
    void SetTipoPedidoTipo(int pTipo) { FTipoPedidoTipo << pTipo; }
    const QList<int> &TipoPedidoTipo() const { return FTipoPedidoTipo; }

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void Abrir() override;

    // The display texts of the order-type kind and the status.
    static void DataSetOnGetText(TField *Sender, QString &Text, bool DisplayText);

private:
    QString Ordenacao() const;
    QString OrdenacaoPorCampos() const;
    void Ligar();

    QList<int> FTipoPedidoTipo;
};
