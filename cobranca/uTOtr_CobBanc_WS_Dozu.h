#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "boleto/DOZuBoletoTipos.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceWS.h"
#include "boleto/proprio/uTOtr_CobBanc_TiTulo.h"

class TDOZuBoleto;
class TDOZuTitulo;
class TDOZuBoletoRetornoWS;
class TDOZuBoletoTituloRet;

// The base of the bank web-service interfaces: the controller's titles are copied into a
// boleto component (assignor, titles, web-service settings), the component calls the bank
// through its dispatcher, and the answers are copied back into the titles. The bank classes
// choose the component's bank and read the answers; the base reads nothing.
class TOtr_CobBanc_WS_Dozu : public TOtr_CobBanc_InterfaceWS {
public:
    TOtr_CobBanc_WS_Dozu();
    ~TOtr_CobBanc_WS_Dozu() override;

    bool Enviar(TOtr_CobBanc_Controle &ACobranca) override;
    bool AlterarTitulo(TOtr_CobBanc_Controle &ACobranca) override;
    bool ConsultarTitulo(TOtr_CobBanc_Controle &ACobranca) override;
    bool ConsultarTitulos(TOtr_CobBanc_Controle &ACobranca, TDateTime pDataIni, TDateTime pDataFim) override;
    QString Imprimir(TOtr_CobBanc_Controle &ACobranca, bool pGerarPDF, qint32 pContaParcelaID, bool pModal,
                     const QString &pImpressora, const QString &pTitulo) override;

    QString GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo);
    QString GetLocalPagamentoPadrao();
    qint32 GetLimiteNossoNumero();
    const QString &CodigoBanco() const { return FCodigoBanco; }
    const QString &NomeBanco() const { return FNomeBanco; }

    // The document number as the banks' services take it: upper case, letters, digits and
    // "-" ("/" becomes "-", accented letters their base letter, the rest dropped).
    static QString NormalizarNumeroDocumento(const QString &ANumero);
    // The component title that PreencherTitulo made last (for tests of the copy).
    TDOZuTitulo *UltimoTitulo() const { return FTitulo; }
    TDOZuBoleto &DozuBoleto() { return *FDozuBoleto; }
    void PreencherCedente(const TOtr_CobBanc_TiTulo &ATitulo);
    virtual void PreencherTitulo(const TOtr_CobBanc_TiTulo &ATitulo);

    // The pauses of the dispatcher and of the bank classes (Inter's polling): unset waits on
    // the clock (keeping a GUI thread's events flowing); tests record them instead.
    static std::function<void(quint32 AMilissegundos)> &Dormir();
    static void Esperar(quint32 AMilissegundos);

protected:
    virtual void ConfigurarWebService(TOtr_CobBanc_TiTulo &ATitulo);
    virtual void LerRetornoEnvio();
    virtual void LerRetornoConsulta();
    virtual qint32 LerRetornoConsultaPeriodo();

    // The component's send under the error mapping: a connection failure becomes the
    // connection message (by the internet flag); the component's own texts pass unchanged.
    bool ChamarBanco();
    // A registration whose send failed part-way still reads the answers it got: the bank
    // holds those titles, and sending them again would register them twice.
    bool ChamarBancoRegistro();
    // Checks list and banks, sets the operation, assignor and settings, and copies the titles
    // whose WsConfirmado is AConfirmados. False when nothing was copied (the bank is not called).
    bool Preparar(TOtr_CobBanc_Controle &ACobranca, const QString &AVazia, TOperacao AOperacao, bool AConfirmados);
    // The program title an answer belongs to, by nosso número (or by SeuNumero) without
    // leading zeros on either side; the last that matches; null when none.
    TOtr_CobBanc_TiTulo *TituloDoComponente(const TDOZuTitulo &ATitulo, bool APorSeuNumero) const;
    // The values every reader copies on a refusal or an HTTP error; true when the answer
    // was a success with a returned title.
    static void CopiarJSON(TOtr_CobBanc_TiTulo &ATitulo, const TDOZuBoletoRetornoWS &ARetorno);
    static void RegraValorPago(TOtr_CobBanc_TiTulo &ATitulo);
    // The settlement values of a detail query (Banco do Brasil, Santander) and the full nosso número.
    void CopiarDetalhe(TOtr_CobBanc_TiTulo &ATitulo, TDOZuTitulo &AComponente);
    static void RegraLiquidacao(TOtr_CobBanc_TiTulo &ATitulo, const TDOZuBoletoTituloRet &ARetorno);
    // A new title appended to the controller from a period query's answer (the first title's
    // copy, with the answer's own number, values and dates).
    void AdicionarTituloConsulta(const TDOZuBoletoRetornoWS &ARetorno, const QString &ASituacao, bool AInterRecebido);
    // The per-title reading every bank shares: each component title of the list (counted at
    // the start) gives its answer to its program title. Refused or an HTTP error: not
    // confirmed with the reason; Recuperar (Santander) may turn a refusal into the answer of a
    // query (true: read that answer on; false: stop). Sucesso copies the bank's values and
    // answers whether to read on.
    struct TLeitura {
        bool PorSeuNumero = false;
        bool PararNaRecusa = false;
        bool PararNoErroHTTP = false;
        bool LimparMotivo = false;
        std::function<bool(TOtr_CobBanc_TiTulo &, TDOZuTitulo &)> Recuperar;
        std::function<bool(TOtr_CobBanc_TiTulo &, TDOZuTitulo &, const TDOZuBoletoRetornoWS &)> Sucesso;
    };
    void LerTitulos(const TLeitura &ALeitura);
    // The period reading every bank shares; ASituacao gives a returned title's state code.
    qint32 LerPeriodo(const std::function<QString(const TDOZuBoletoRetornoWS &)> &ASituacao, bool AInter);
    TOperacao Operacao() const;
    void SetOperacao(TOperacao AOperacao);

    bool FSomenteRespondidos = false;
    bool FMultaValorFixo = true;
    QString FCodigoBanco;
    QString FNomeBanco;
    qint32 FReg = 0;
    TOtr_CobBanc_Controle *FControle = nullptr;
    std::shared_ptr<TDOZuBoleto> FDozuBoleto;
    TDOZuTitulo *FTitulo = nullptr;
    TDOZuCodigoJuros FCodigoMoraJuros = cjValorDia;
};

// The position of a state text in a bank's list, as decimal text; "-1" when absent.
QString PosicaoSituacao(const QStringList &ALista, const QString &AEstado);
