#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

#include "DateUtils.h"
#include "TBasePesquisaCursor.h"
#include "Variant.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "notafiscal/uT_NotaFiscal.h"

class TOtr_NotaFiscalCancelar;

// The NFC-e a company may cancel by substitution (numbered, printed, issued normally, with
// the authorised document stored) and the rules of the substitution: the valid NFC-e that
// replaces it is one of the same company issued in offline contingency and transmitted
// since. Every filter is forgotten after each opening, so a search sets them all again.
class TCns_NotaFiscalCancelarSubs : public TBasePesquisa {
public:
    static constexpr int kNenhum = -1;
    // The fixed limit of the cancellation by substitution, in every state.
    static constexpr int kMinutosSubstituicao = 10080;

    using TBasePesquisa::TBasePesquisa;

    qint32 FEmpresa = 0;
    qint32 FNotaID = 0;
    qint32 FNroNota = 0;
    qint32 FTipoPedido = 0;
    int FTipoData = kNenhum;  // a TSel_NotaFiscal::TNotaDataTipo
    TDateTime FDataIni = 0, FDataFim = 0;
    QString FNroPedido;
    TSel_NotaFiscal::TOrdemNota FOrdem = TSel_NotaFiscal::NtOr_DataEmissao;
    int FModeloNota = ModNt_Todos;  // a TModeloNota, or kNenhum
    int FStatusNota = kNenhum;      // a TNotaFiscalStatus
    int FNotaImprime = kNenhum;     // 0 printed order types, 1 the others
    int FModelo = kNenhum;          // a TNotaFiscalModelo code
    bool FNroNotaPreenchido = false;
    int FFormaEmissaoStatus = kNenhum;  // a TNFEFormaEmissaoStatus

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;

    // The search of the screen: the company's candidates, by number, newest first.
    void Pesquisar(qint32 pEmpresa, qint32 pTipoPedido, qint32 pNroNota, const QString &pNroPedido, int pTipoData,
                   TDateTime pDataIni, TDateTime pDataFim);
    // The columns without rows, for a screen that binds to the list before the first search.
    void CriarColunas();
    // One invoice listed whenever it is an NFC-e.
    void AbrirNota(qint32 pNotaID);

    // Past 168 hours after the receipt (none counts as earliest) the word must be typed.
    static void Prevalidar(const Variant &pDataRecebimento);
    // Number, time of issue, customer and total of an invoice.
    static QString DescricaoNota(qint32 pNotaID);
    // The condition a substitute of pOrigem must meet.
    static QString FiltroSubstituta(qint32 pEmpresa, qint32 pOrigem);
    // The invoices under pFiltro numbered pNumero (digits only; anything else finds none).
    static QList<qint32> SubstitutasDeNumero(const QString &pFiltro, const QString &pNumero);
    static QString NumeroDaNota(qint32 pNotaID);
    // The refusals of the dialog before it closes with OK.
    static void ValidarSubstituicao(bool pTemNota, const QString &pJustificativa);
    // Cancels pNota by substitution with pSubstituta at SEFAZ and in the database; any failure
    // is raised as "A Nota Fiscal NRO: " number and its message.
    static void Cancelar(TOtr_NotaFiscalCancelar *pCancelar, qint32 pNota, const QString &pNroNota,
                         const QString &pJustificativa, qint32 pSubstituta);
};
