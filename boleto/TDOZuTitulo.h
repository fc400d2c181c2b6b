#pragma once
#include <QString>

#include <memory>

#include "Currency.h"
#include "boleto/DOZuBoletoPropriedade.h"
#include "boleto/DOZuBoletoTipos.h"
#include "DateUtils.h"
#include "boleto/TDOZuBoletoRetornoWS.h"
#include "boleto/TDOZuListaObjetos.h"
#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TDOZuSacado.h"
#include "TStringList.h"

class QIODevice;
class QImage;
class TDOZuBoleto;
class TDOZuTitulo;

// How the bank settled a title.
class TDOZuTituloLiquidacao {
    DOZU_PROPRIEDADE(int, Banco, 0)
    DOZU_PROPRIEDADE(QString, Agencia, QString())
    DOZU_PROPRIEDADE(QString, Origem, QString())
    DOZU_PROPRIEDADE(QString, FormaPagto, QString())
};

// One invoice (NF-e) the title charges for.
class TDOZuDadosNFe {
    DOZU_PROPRIEDADE(QString, ChaveNFe, QString())
    DOZU_PROPRIEDADE(TDateTime, EmissaoNFe, 0)
    DOZU_PROPRIEDADE(QString, NumNFe, QString())
    DOZU_PROPRIEDADE(Currency, ValorNFe, Currency())
};

using TDOZuListadeNFes = TDOZuListaObjetos<TDOZuDadosNFe>;

// The title's PIX charge: copy-and-paste payload, location and transaction id.
class TDOZuBoletoPIXQRCode {
public:
    // A dynamic BR Code for the charge a bank created at AURL, with the assignor's name,
    // city and CEP; raises EDOZuBoleto "URL e TXID é obrigatório!" without either.
    void PIXQRCodeDinamico(const QString &AURL, const QString &ATXID, const TDOZuTitulo &ATitulo);

    DOZU_PROPRIEDADE(QString, emv, QString())
    DOZU_PROPRIEDADE(QString, url, QString())
    DOZU_PROPRIEDADE(QString, txId, QString())
};

// One boleto: an amount owed by one payer to the assignor. Some writes apply the rules of
// the bank chosen at that moment (nosso número and portfolio sizes, accepted interest and
// generation codes), so the bank is chosen before titles are filled. Protest and
// negativation dates and day counts follow the due date and each other, over working days
// (Monday to Friday, no holidays) or calendar days. A write that breaks a rule raises
// EDOZuBoleto and changes nothing.
class TDOZuTitulo {
public:
    explicit TDOZuTitulo(TDOZuBoleto *ADOZuBoleto);
    ~TDOZuTitulo();
    TDOZuTitulo(const TDOZuTitulo &) = delete;
    TDOZuTitulo &operator=(const TDOZuTitulo &) = delete;

    TDOZuBoleto *DOZuBoleto() const { return FDOZuBoleto; }

    TDateTime Vencimento() const { return FVencimento; }
    void SetVencimento(TDateTime AValue);

    // Digits only, left-filled with zeros to the bank's maximum; more digits than that
    // raise "Tamanho Máximo do Nosso Número é: <n>". An all-zero number reads as the one a
    // web service returned for the title, when it returned one.
    QString NossoNumero() const;
    void SetNossoNumero(const QString &AValue);
    // A whole number is left-filled with zeros to the bank's portfolio size.
    QString Carteira() const { return FCarteira; }
    void SetCarteira(const QString &AValue);
    // Rounded to cents by ABNT NBR 5891 (an exact half goes to the even cent).
    Currency ValorDocumento() const { return FValorDocumento; }
    void SetValorDocumento(const Currency &AValue);
    // Must be one of the bank's accepted codes.
    QString CodigoMora() const { return FCodigoMora; }
    void SetCodigoMora(const QString &AValue);
    QString CodigoGeracao() const { return FCodigoGeracao; }
    void SetCodigoGeracao(const QString &AValue);
    // Checked against each other when the component prints payment books (carnê).
    int Parcela() const { return FParcela; }
    void SetParcela(int AValue);
    int TotalParcelas() const { return FTotalParcelas; }
    void SetTotalParcelas(int AValue);

    TDateTime DataProtesto() const { return FProtesto.Data; }
    void SetDataProtesto(TDateTime AValue);
    int DiasDeProtesto() const { return FProtesto.Dias; }
    void SetDiasDeProtesto(int AValue);
    TDOZuTipoDiasIntrucao TipoDiasProtesto() const { return FProtesto.Tipo; }
    void SetTipoDiasProtesto(TDOZuTipoDiasIntrucao AValue);
    TDateTime DataNegativacao() const { return FNegativacao.Data; }
    void SetDataNegativacao(TDateTime AValue);
    int DiasDeNegativacao() const { return FNegativacao.Dias; }
    void SetDiasDeNegativacao(int AValue);
    TDOZuTipoDiasIntrucao TipoDiasNegativacao() const { return FNegativacao.Tipo; }
    void SetTipoDiasNegativacao(TDOZuTipoDiasIntrucao AValue);

    TStringList &Mensagem() { return FMensagem; }
    const TStringList &Mensagem() const { return FMensagem; }
    // The lists below are made on first write: most titles of a return never fill them.
    TStringList &Informativo() { return Listas().Informativo; }
    const TStringList &Informativo() const { return ListasOuVazias().Informativo; }
    TStringList &Detalhamento() { return Listas().Detalhamento; }
    const TStringList &Detalhamento() const { return ListasOuVazias().Detalhamento; }
    TStringList &MotivoRejeicaoComando() { return Listas().MotivoRejeicaoComando; }
    const TStringList &MotivoRejeicaoComando() const { return ListasOuVazias().MotivoRejeicaoComando; }
    TStringList &DescricaoMotivoRejeicaoComando() { return Listas().DescricaoMotivoRejeicaoComando; }
    const TStringList &DescricaoMotivoRejeicaoComando() const
    {
        return ListasOuVazias().DescricaoMotivoRejeicaoComando;
    }
    TDOZuSacado &Sacado() { return FSacado; }
    const TDOZuSacado &Sacado() const { return FSacado; }
    TDOZuOcorrencia &OcorrenciaOriginal() { return FOcorrenciaOriginal; }
    const TDOZuOcorrencia &OcorrenciaOriginal() const { return FOcorrenciaOriginal; }
    TDOZuTituloLiquidacao &Liquidacao() { return FLiquidacao; }
    const TDOZuTituloLiquidacao &Liquidacao() const { return FLiquidacao; }
    TDOZuListadeNFes &ListaDadosNFe() { return FListaDadosNFe; }
    const TDOZuListadeNFes &ListaDadosNFe() const { return FListaDadosNFe; }
    // Made on first use: most titles (a return's thousands) never talk to a web service.
    TDOZuBoletoRetornoWS &RetornoWeb();
    const TDOZuBoletoRetornoWS &RetornoWeb() const;
    // Filled from the last web-service answer while its payload is empty.
    TDOZuBoletoPIXQRCode &QrCode();
    // The title takes AValue over; null gives an empty holder.
    void SetQrCode(TDOZuBoletoPIXQRCode *AValue);

    TDOZuDadosNFe *CriarNFeNaLista();
    // Loads ArquivoLogoEmp into APicture when that file exists.
    void CarregaLogoEmp(QImage &APicture) const;

    // This title alone, through the component's print component.
    void Imprimir();
    void Imprimir(QIODevice *AStream);
    QString GerarPDF();
    void GerarPDF(QIODevice *AStream);
    // This title alone by e-mail, through the component's mail component; the print index
    // goes back to -1 however the send ends.
    void EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem, bool EnviaPDF,
                     const QStringList *sCC = nullptr, const QStringList *Anexos = nullptr,
                     const QStringList *AReplyTo = nullptr, const QStringList *sBCC = nullptr);

    DOZU_PROPRIEDADE(QString, LocalPagamento, QString())
    DOZU_PROPRIEDADE(TDateTime, DataDocumento, 0)
    DOZU_PROPRIEDADE(TDateTime, DataRegistro, 0)
    DOZU_PROPRIEDADE(TDateTime, DataProcessamento, 0)
    DOZU_PROPRIEDADE(QString, NumeroDocumento, QString())
    DOZU_PROPRIEDADE(QString, SeuNumero, QString())
    DOZU_PROPRIEDADE(QString, EspecieDoc, QStringLiteral("DM"))
    DOZU_PROPRIEDADE(QString, EspecieMod, QString())
    DOZU_PROPRIEDADE(TDOZuAceiteTitulo, Aceite, atNao)
    DOZU_PROPRIEDADE(QString, NossoNumeroCorrespondente, QString())
    DOZU_PROPRIEDADE(QString, UsoBanco, QString())
    DOZU_PROPRIEDADE(TDOZuCarteiraEnvio, CarteiraEnvio, tceCedente)
    DOZU_PROPRIEDADE(TDOZuCaracTitulo, CaracTitulo, tcSimples)
    DOZU_PROPRIEDADE(QString, Instrucao1, QString())
    DOZU_PROPRIEDADE(QString, Instrucao2, QString())
    DOZU_PROPRIEDADE(QString, Instrucao3, QString())
    DOZU_PROPRIEDADE(QString, Instrucao4, QString())
    DOZU_PROPRIEDADE(QString, Instrucao5, QString())
    DOZU_PROPRIEDADE(TDOZuTipoImpressao, TipoImpressao, tipNormal)
    DOZU_PROPRIEDADE(bool, Verso, false)
    DOZU_PROPRIEDADE(QString, ArquivoLogoEmp, QString())
    DOZU_PROPRIEDADE(QString, Competencia, QString())
    DOZU_PROPRIEDADE(QString, Referencia, QString())
    DOZU_PROPRIEDADE(QString, Versao, QString())
    DOZU_PROPRIEDADE(QString, TextoLivre, QString())
    DOZU_PROPRIEDADE(TDateTime, DataOcorrencia, 0)
    DOZU_PROPRIEDADE(TDateTime, DataCredito, 0)
    DOZU_PROPRIEDADE(TDateTime, DataAbatimento, 0)
    DOZU_PROPRIEDADE(TDateTime, DataBaixa, 0)
    DOZU_PROPRIEDADE(TDateTime, DataLimitePagto, 0)
    DOZU_PROPRIEDADE(QString, HoraBaixa, QString())
    DOZU_PROPRIEDADE(TDOZuCodigoDesconto, CodigoDesconto, cdSemDesconto)
    DOZU_PROPRIEDADE(TDOZuTipoDesconto, TipoDesconto, tdNaoConcederDesconto)
    DOZU_PROPRIEDADE(TDOZuTipoDesconto, TipoDesconto2, tdNaoConcederDesconto)
    DOZU_PROPRIEDADE(TDOZuTipoDesconto, TipoDesconto3, tdNaoConcederDesconto)
    DOZU_PROPRIEDADE(TDateTime, DataDesconto, 0)
    DOZU_PROPRIEDADE(TDateTime, DataDesconto2, 0)
    DOZU_PROPRIEDADE(TDateTime, DataDesconto3, 0)
    DOZU_PROPRIEDADE(Currency, ValorDesconto, Currency())
    DOZU_PROPRIEDADE(Currency, ValorDesconto2, Currency())
    DOZU_PROPRIEDADE(Currency, ValorDesconto3, Currency())
    DOZU_PROPRIEDADE(Currency, ValorDescontoAntDia, Currency())
    DOZU_PROPRIEDADE(TDOZuCodigoJuros, CodigoMoraJuros, cjIsento)
    DOZU_PROPRIEDADE(TDateTime, DataMoraJuros, 0)
    DOZU_PROPRIEDADE(double, ValorMoraJuros, 0)
    DOZU_PROPRIEDADE(TDOZuCodigoMulta, CodigoMulta, cmValorFixo)
    DOZU_PROPRIEDADE(TDateTime, DataMulta, 0)
    // A percentage, or a value when MultaValorFixo.
    DOZU_PROPRIEDADE(double, PercentualMulta, 0)
    DOZU_PROPRIEDADE(bool, MultaValorFixo, false)
    DOZU_PROPRIEDADE(TDOZuCodigoNegativacao, CodigoNegativacao, cnNaoProtestar)
    DOZU_PROPRIEDADE(QString, OrgaoNegativador, QString())
    DOZU_PROPRIEDADE(QString, CodigoLiquidacao, QString())
    DOZU_PROPRIEDADE(QString, CodigoLiquidacaoDescricao, QString())
    DOZU_PROPRIEDADE(Currency, ValorDespesaCobranca, Currency())
    DOZU_PROPRIEDADE(Currency, ValorAbatimento, Currency())
    DOZU_PROPRIEDADE(Currency, ValorIOF, Currency())
    DOZU_PROPRIEDADE(Currency, ValorOutrasDespesas, Currency())
    DOZU_PROPRIEDADE(Currency, ValorOutrosCreditos, Currency())
    DOZU_PROPRIEDADE(Currency, ValorPago, Currency())
    DOZU_PROPRIEDADE(Currency, ValorRecebido, Currency())
    DOZU_PROPRIEDADE(TTipo_Pagamento, TipoPagamento, tpNao_Aceita_Valor_Divergente)
    DOZU_PROPRIEDADE(int, QtdePagamentoParcial, 0)
    DOZU_PROPRIEDADE(int, QtdeParcelas, 0)
    DOZU_PROPRIEDADE(Currency, ValorMinPagamento, Currency())
    DOZU_PROPRIEDADE(Currency, ValorMaxPagamento, Currency())
    DOZU_PROPRIEDADE(Currency, PercentualMinPagamento, Currency())
    DOZU_PROPRIEDADE(Currency, PercentualMaxPagamento, Currency())

private:
    // A protest or negativation instruction: its date, its day count after the due date
    // and the kind of days.
    struct TInstrucaoDias {
        TDateTime Data = 0;
        int Dias = 0;
        TDOZuTipoDiasIntrucao Tipo = diCorridos;
    };
    void Atualizar(TInstrucaoDias &AInstrucao) const;
    void SetDataInstrucao(TInstrucaoDias &AInstrucao, TDateTime AValue);
    void SetDiasInstrucao(TInstrucaoDias &AInstrucao, int AValue);
    void SetTipoDiasInstrucao(TInstrucaoDias &AInstrucao, TDOZuTipoDiasIntrucao AValue);
    bool ImprimeCarne() const;
    int IndiceParaImprimir() const;

    TDOZuBoleto *FDOZuBoleto;
    TDateTime FVencimento = 0;
    mutable QString FNossoNumero;
    QString FCarteira;
    Currency FValorDocumento;
    QString FCodigoMora;
    QString FCodigoGeracao = QStringLiteral("2");
    int FParcela = 1;
    int FTotalParcelas = 1;
    TInstrucaoDias FProtesto;
    TInstrucaoDias FNegativacao;
    struct TListas {
        TStringList Informativo;
        TStringList Detalhamento;
        TStringList MotivoRejeicaoComando;
        TStringList DescricaoMotivoRejeicaoComando;
    };
    TListas &Listas();
    const TListas &ListasOuVazias() const;

    TStringList FMensagem;
    std::unique_ptr<TListas> FListas;
    TDOZuSacado FSacado;
    TDOZuOcorrencia FOcorrenciaOriginal;
    TDOZuTituloLiquidacao FLiquidacao;
    TDOZuListadeNFes FListaDadosNFe;
    mutable std::unique_ptr<TDOZuBoletoRetornoWS> FRetornoWeb;
    std::unique_ptr<TDOZuBoletoPIXQRCode> FQrCode;
};

// Working days of the boleto model: Monday to Friday, no holiday calendar.
// n working days after ADate (0 moves a weekend date to the Monday).
TDateTime DOZuIncDiasUteis(TDateTime AData, int ADias);
// Working days after AInicio up to and including AFim; 0 when AInicio is 0 or not before AFim.
int DOZuDiasUteisEntre(TDateTime AInicio, TDateTime AFim);
