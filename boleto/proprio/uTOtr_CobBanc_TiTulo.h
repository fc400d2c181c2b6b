#pragma once
#include <type_traits>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "Currency.h"
#include "DateUtils.h"
#include "boleto/proprio/uT_CobrancaBancariaTipos.h"
#include "enums/TExportarRel.h"

// Foo() and SetFoo(v) over the field fFoo, which the bank classes read by its own name.
#define COBBANC_PROPRIEDADE(Tipo, Nome, Inicial)                                                 \
public:                                                                                          \
    const Tipo &Nome() const { return f##Nome; }                                                 \
    void Set##Nome(const Tipo &AValue) { f##Nome = AValue; }                                     \
    Tipo f##Nome = Inicial;

// The billing model: one boleto and the parties and account behind it. Parts are owned by
// value, so copying a title (Assign) never shares them.

class TOtr_CobBanc_Endereco {
    COBBANC_PROPRIEDADE(QString, Rua, {})
    COBBANC_PROPRIEDADE(QString, Numero, {})
    COBBANC_PROPRIEDADE(QString, Complemento, {})
    COBBANC_PROPRIEDADE(QString, Bairro, {})
    COBBANC_PROPRIEDADE(QString, Cidade, {})
    COBBANC_PROPRIEDADE(QString, EMail, {})
    // The finance contact printed in the boleto's header; empty prints none.
    COBBANC_PROPRIEDADE(QString, Telefone, {})
    COBBANC_PROPRIEDADE(QString, CEP, {})
public:
    const QString &Estado() const { return fEstado; }
    // At most two characters, as the fixed string type holds.
    void SetEstado(const QString &AValue) { fEstado = AValue.left(2); }
    QString fEstado;
    void Assign(const TOtr_CobBanc_Endereco &ASource) { *this = ASource; }
};

class TOtr_CobBanc_Banco {
public:
    const QString &Codigo() const { return fCodigo; }
    // Right-aligned and zero-filled to three characters; "000" becomes empty.
    void SetCodigo(const QString &AValue);
    // Modulo 11 (base 9) of the code; empty without code.
    QString Digito() const;
    // The name the file interface of the code gives; raises for a code no class serves.
    QString Nome() const;
    void Assign(const TOtr_CobBanc_Banco &ASource) { SetCodigo(ASource.fCodigo); }

    QString fCodigo;
};

class TOtr_CobBanc_ContaBancaria {
    COBBANC_PROPRIEDADE(QString, CodigoAgencia, {})
    COBBANC_PROPRIEDADE(QString, DigitoAgencia, {})
    COBBANC_PROPRIEDADE(QString, NumeroConta, {})
    COBBANC_PROPRIEDADE(QString, DigitoConta, {})
    COBBANC_PROPRIEDADE(QString, NomeCliente, {})
    COBBANC_PROPRIEDADE(qint32, ModeloBoleto, 0)
    COBBANC_PROPRIEDADE(TCobBanc_ModeloImpressao, ModeloImpressao, TCobBancMdImp_Fixo)
    COBBANC_PROPRIEDADE(QString, PostoBeneficiario, {})
public:
    TOtr_CobBanc_Banco &Banco() { return fBanco; }
    const TOtr_CobBanc_Banco &Banco() const { return fBanco; }
    void Assign(const TOtr_CobBanc_ContaBancaria &ASource) { *this = ASource; }

    TOtr_CobBanc_Banco fBanco;
};

class TOtr_CobBanc_Pessoa {
    COBBANC_PROPRIEDADE(TCobBanc_TipoInscricao, TipoInscricao, CobBancTi_PessoaFisica)
    COBBANC_PROPRIEDADE(QString, NumeroCPFCGC, {})
    COBBANC_PROPRIEDADE(QString, Nome, {})
public:
    TOtr_CobBanc_Endereco &Endereco() { return fEndereco; }
    const TOtr_CobBanc_Endereco &Endereco() const { return fEndereco; }
    TOtr_CobBanc_ContaBancaria &ContaBancaria() { return fContaBancaria; }
    const TOtr_CobBanc_ContaBancaria &ContaBancaria() const { return fContaBancaria; }
    void Assign(const TOtr_CobBanc_Pessoa &ASource) { *this = ASource; }

    TOtr_CobBanc_Endereco fEndereco;
    TOtr_CobBanc_ContaBancaria fContaBancaria;
};

class TOtr_CobBanc_Cedente : public TOtr_CobBanc_Pessoa {
    COBBANC_PROPRIEDADE(QString, CodigoCedente, {})
    COBBANC_PROPRIEDADE(QString, DigitoCodigoCedente, {})
    COBBANC_PROPRIEDADE(QString, CodigoCedenteAdicional, {})
    COBBANC_PROPRIEDADE(QString, DigitoCodigoCedenteAdicional, {})
public:
    void Assign(const TOtr_CobBanc_Cedente &ASource) { *this = ASource; }
};

class TOtr_CobBanc_DiscriminacaoItem {
    COBBANC_PROPRIEDADE(QString, Descricao, {})
    COBBANC_PROPRIEDADE(double, Valor, 0)
public:
    void Assign(const TOtr_CobBanc_DiscriminacaoItem &ASource) { *this = ASource; }
};

// Owns its items; Add appends a copy of the given one.
class TOtr_CobBanc_DiscriminacaoItemList {
public:
    int Add(const TOtr_CobBanc_DiscriminacaoItem &AItem);
    int Count() const { return int(FItens.size()); }
    // Raises EListError outside the list.
    TOtr_CobBanc_DiscriminacaoItem &GetItem(int AIndex);
    const TOtr_CobBanc_DiscriminacaoItem &GetItem(int AIndex) const;
    void Clear() { FItens.clear(); }
    void Delete(int AIndex);

private:
    QList<TOtr_CobBanc_DiscriminacaoItem> FItens;
};

// What few titles carry (web-service exchange, PIX, per-bank settings, printed lines): kept
// apart and made only when set, so the titles a return file fills stay small.
struct TOtr_CobBanc_TiTuloRaros {
    QString fNroSequencial = {};
    QString fNumeroLote = {};
    TDateTime fDataVencimentoAnterior = 0;
    Currency fTaxaFinanceira = {};
    QString fCodigoTransmicao = {};
    QString fInstrucaoAdicional = {};
    QString fFormaCadastramento = {};
    QString fFormatoNossoNumero = {};
    QString fFormatoAgencia_CB = {};
    QString fLayoutHeader = {};
    QString fLayoutLote = {};
    QString fByteGeracao = {};
    QString fNumSequencialGenArquivo = {};
    bool fGeracaoPix = false;
    TCobBanc_ChavePix fTipoChavePix = TCobBancChvPx_CPF;
    QString fChavePix = {};
    QString fUrlQrCode = {};
    QString fTxId = {};
    QString fQrCodePix = {};
    QString fWsClientId = {};
    QString fWsClientSecret = {};
    QString fWsAppKey = {};
    QString fWsArqKey = {};
    QString fWsArqCRT = {};
    QString fWsLinhaDigitavel = {};
    QString fWsCodBarras = {};
    QString fWsNossoNumeroCompleto = {};
    QString fWsJSONEnvio = {};
    QString fWsJSONRetorno = {};
    bool fWsConfirmado = false;
    bool fWsEnviado = false;
    QString fWsCodigoSituacao = {};
    QString fWsCodigoSolicitacao = {};
    QStringList fInstrucoes = {};
    QString fEnderecoImgBoleto = {};
    TOtr_CobBanc_DiscriminacaoItemList fDiscriminacaoItemList;
    TOtr_CobBanc_DiscriminacaoItemList fDiscriminacaoMensalidadeList;
    TOtr_CobBanc_DiscriminacaoItemList fDiscriminacaoObservacaoList;
};

// An owned part made on first write; copies copy its contents.
template <typename T>
class TParteOpcional {
public:
    TParteOpcional() = default;
    TParteOpcional(const TParteOpcional &AOutra) : FParte(AOutra.FParte ? std::make_unique<T>(*AOutra.FParte) : nullptr) {}
    TParteOpcional &operator=(const TParteOpcional &AOutra)
    {
        if (this != &AOutra)
            FParte = AOutra.FParte ? std::make_unique<T>(*AOutra.FParte) : nullptr;
        return *this;
    }
    TParteOpcional(TParteOpcional &&) noexcept = default;
    TParteOpcional &operator=(TParteOpcional &&) noexcept = default;

    const T &Ler() const
    {
        static const T lVazia{};
        return FParte ? *FParte : lVazia;
    }
    T &Garantir()
    {
        if (!FParte)
            FParte = std::make_unique<T>();
        return *FParte;
    }

private:
    std::unique_ptr<T> FParte;
};

// The same shape over a field of the rare part.
#define COBBANC_PROPRIEDADE_RARA(Tipo, Nome, Inicial)                                            \
public:                                                                                          \
    const Tipo &Nome() const { return fRaros.Ler().f##Nome; }                                    \
    void Set##Nome(const Tipo &AValue) { fRaros.Garantir().f##Nome = AValue; }

class TOtr_CobBanc_TiTulo {
    COBBANC_PROPRIEDADE_RARA(QString, NroSequencial, {})
    COBBANC_PROPRIEDADE(TCobBanc_TipoOcorrencia, TipoOcorrencia, kCobBancOcorrenciaRegistro)
    COBBANC_PROPRIEDADE(QString, OcorrenciaOriginal, {})
    COBBANC_PROPRIEDADE(QString, DescricaoOcorrenciaOriginal, {})
    COBBANC_PROPRIEDADE(QString, CodigoOcorrencia, {})
    COBBANC_PROPRIEDADE(QString, CodigoRetorno, {})
    COBBANC_PROPRIEDADE(QString, MotivoRejeicaoComando, {})
    COBBANC_PROPRIEDADE(QString, DescricaoMotivoRejeicaoComando, {})
    COBBANC_PROPRIEDADE(QString, SeuNumero, {})
    COBBANC_PROPRIEDADE(QString, NossoNumero, {})
    COBBANC_PROPRIEDADE(QString, NumeroDocumento, {})
    COBBANC_PROPRIEDADE(QString, NumeroParticipante, {})
    COBBANC_PROPRIEDADE_RARA(QString, NumeroLote, {})
    COBBANC_PROPRIEDADE(QString, Carteira, {})
    COBBANC_PROPRIEDADE(QString, VariacaoCarteira, {})
    COBBANC_PROPRIEDADE(TCobBanc_AceiteDocumento, AceiteDocumento, CobBancAd_Nao)
    COBBANC_PROPRIEDADE(TCtaCorrenteEspecieTitulo, EspecieDocumento, TEspT_RC_Recibo)
    COBBANC_PROPRIEDADE(TCobBanc_TipoDocumento, TipoDocumento, CobBancTD_Tradicional)
    COBBANC_PROPRIEDADE(TTipoDiasProtesto, TipoDiasProtesto, TpDiaProt_Corrido)
    COBBANC_PROPRIEDADE(TDateTime, DataProcessamento, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataDocumento, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataVencimento, 0)
    COBBANC_PROPRIEDADE_RARA(TDateTime, DataVencimentoAnterior, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataOcorrencia, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataCredito, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataAbatimento, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataDesconto, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataMoraJuros, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataProtesto, 0)
    COBBANC_PROPRIEDADE(TDateTime, DataBaixa, 0)
    COBBANC_PROPRIEDADE(Currency, ValorDocumento, {})
    COBBANC_PROPRIEDADE(Currency, ValorDespesaCobranca, {})
    COBBANC_PROPRIEDADE(Currency, ValorAbatimento, {})
    COBBANC_PROPRIEDADE(Currency, ValorDesconto, {})
    COBBANC_PROPRIEDADE(Currency, PercentualJuros, {})
    COBBANC_PROPRIEDADE(Currency, PercentualMulta, {})
    COBBANC_PROPRIEDADE_RARA(Currency, TaxaFinanceira, {})
    COBBANC_PROPRIEDADE(Currency, ValorMoraJuros, {})
    COBBANC_PROPRIEDADE(Currency, ValorMoraMulta, {})
    COBBANC_PROPRIEDADE(Currency, ValorIOF, {})
    COBBANC_PROPRIEDADE(Currency, ValorOutrasDespesas, {})
    COBBANC_PROPRIEDADE(Currency, ValorOutrosCreditos, {})
    COBBANC_PROPRIEDADE(Currency, ValorPago, {})
    COBBANC_PROPRIEDADE(Currency, ValorLiquidoACreditar, {})
    COBBANC_PROPRIEDADE_RARA(QString, CodigoTransmicao, {})
    COBBANC_PROPRIEDADE(bool, RetornoNossoNumero, false)
    COBBANC_PROPRIEDADE(qint32, IDContaCorrenteSistema, 0)
    COBBANC_PROPRIEDADE(bool, ImprimeDocInstrucao, false)
    COBBANC_PROPRIEDADE(QString, NroNota, {})
    COBBANC_PROPRIEDADE_RARA(QString, InstrucaoAdicional, {})
    COBBANC_PROPRIEDADE(TCobBanc_TipoCobranca, TipoCobranca, CobBancTipoCob_Simples)
    COBBANC_PROPRIEDADE_RARA(QString, FormaCadastramento, {})
    COBBANC_PROPRIEDADE(QString, DiasParaBaixa, {})
    COBBANC_PROPRIEDADE(QString, DiasParaProtesto, {})
    COBBANC_PROPRIEDADE_RARA(QString, FormatoNossoNumero, {})
    COBBANC_PROPRIEDADE_RARA(QString, FormatoAgencia_CB, {})
    COBBANC_PROPRIEDADE_RARA(QString, LayoutHeader, {})
    COBBANC_PROPRIEDADE_RARA(QString, LayoutLote, {})
    COBBANC_PROPRIEDADE_RARA(QString, ByteGeracao, {})
    COBBANC_PROPRIEDADE_RARA(QString, NumSequencialGenArquivo, {})
    COBBANC_PROPRIEDADE(TCobBanc_TipoGeracao, TipoGeracao, CobBancTpGer_Arquivo)
    COBBANC_PROPRIEDADE_RARA(bool, GeracaoPix, false)
    COBBANC_PROPRIEDADE_RARA(TCobBanc_ChavePix, TipoChavePix, TCobBancChvPx_CPF)
    COBBANC_PROPRIEDADE_RARA(QString, ChavePix, {})
    COBBANC_PROPRIEDADE_RARA(QString, UrlQrCode, {})
    COBBANC_PROPRIEDADE_RARA(QString, TxId, {})
    COBBANC_PROPRIEDADE_RARA(QString, QrCodePix, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsClientId, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsClientSecret, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsAppKey, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsArqKey, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsArqCRT, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsLinhaDigitavel, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsCodBarras, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsNossoNumeroCompleto, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsJSONEnvio, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsJSONRetorno, {})
    COBBANC_PROPRIEDADE_RARA(bool, WsConfirmado, false)
    COBBANC_PROPRIEDADE_RARA(bool, WsEnviado, false)
    COBBANC_PROPRIEDADE_RARA(QString, WsCodigoSituacao, {})
    COBBANC_PROPRIEDADE_RARA(QString, WsCodigoSolicitacao, {})
    COBBANC_PROPRIEDADE_RARA(QStringList, Instrucoes, {})
    COBBANC_PROPRIEDADE(TCobBanc_EmissaoBoleto, EmissaoBoleto, CobBancEB_ClienteEmite)
    COBBANC_PROPRIEDADE_RARA(QString, EnderecoImgBoleto, {})
    COBBANC_PROPRIEDADE(qint32, QuantidadeParcela, 0)
    COBBANC_PROPRIEDADE(qint32, NroParcela, 0)
    COBBANC_PROPRIEDADE(qint32, ClienteID, 0)
    COBBANC_PROPRIEDADE(qint32, ContaID, 0)
public:
    TOtr_CobBanc_Cedente &Cedente() { return fCedente; }
    const TOtr_CobBanc_Cedente &Cedente() const { return fCedente; }
    TOtr_CobBanc_Pessoa &Sacado() { return fSacado; }
    const TOtr_CobBanc_Pessoa &Sacado() const { return fSacado; }
    TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoItemList() { return fRaros.Garantir().fDiscriminacaoItemList; }
    TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoMensalidadeList()
    {
        return fRaros.Garantir().fDiscriminacaoMensalidadeList;
    }
    TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoObservacaoList() { return fRaros.Garantir().fDiscriminacaoObservacaoList; }
    const TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoItemList() const { return fRaros.Ler().fDiscriminacaoItemList; }
    const TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoMensalidadeList() const
    {
        return fRaros.Ler().fDiscriminacaoMensalidadeList;
    }
    const TOtr_CobBanc_DiscriminacaoItemList &DiscriminacaoObservacaoList() const
    {
        return fRaros.Ler().fDiscriminacaoObservacaoList;
    }

    // The bank code of the beneficiary's account, as the factory is asked for it.
    const QString &CodigoBanco() const { return fCedente.fContaBancaria.fBanco.fCodigo; }

    // Derived values: each read asks a new file interface of the title's bank.
    QString NossoNumeroCompleto() const;
    QString DigitoNossoNumero() const;
    QString NossoNumeroFormatado() const;
    QString CodigoBarra() const;
    QString RepresentacaoNumerica() const;
    // The stored text when it is not blank, else the bank's default.
    QString LocalPagamento() const;
    void SetLocalPagamento(const QString &AValue) { fLocalPagamento = AValue; }

    // Copies everything but NroNota; the payment place arrives as the source reads it.
    void Assign(const TOtr_CobBanc_TiTulo &ASource);

    QString fLocalPagamento;
    TOtr_CobBanc_Cedente fCedente;
    TOtr_CobBanc_Pessoa fSacado;
    TParteOpcional<TOtr_CobBanc_TiTuloRaros> fRaros;
};

// The titles of a run; Add stores a copy, made with Assign.
class TOtr_CobBanc_TiTuloList {
public:
    int Count() const { return int(FTitulos.size()); }
    void Clear() { FTitulos.clear(); }
    // Raises EListError outside the list.
    TOtr_CobBanc_TiTulo &GetItem(int AIndex);
    const TOtr_CobBanc_TiTulo &GetItem(int AIndex) const;
    int Add(const TOtr_CobBanc_TiTulo &ATitulo);
    // The same result as Add for a title the caller gives up: no copy is made.
    int Add(TOtr_CobBanc_TiTulo &&ATitulo);
    int Add(std::unique_ptr<TOtr_CobBanc_TiTulo> ATitulo);
    void Reservar(int ATitulos) { FTitulos.reserve(ATitulos); }
    // Insert and SetItem keep the title itself (no copy): the list owns it from then on.
    // SetItem destroys the title it replaces. Both raise EListError outside the list.
    void Insert(int AIndex, TOtr_CobBanc_TiTulo *ATitulo);
    void SetItem(int AIndex, TOtr_CobBanc_TiTulo *ATitulo);
    // -1 for a title the list does not hold.
    int IndexOf(const TOtr_CobBanc_TiTulo *ATitulo) const;
    // Destroys the title; its former index, or -1 when the list did not hold it.
    int Remove(TOtr_CobBanc_TiTulo *ATitulo);
    // The first index from AStartAt on whose title is a T (exactly, or a T or a descendant
    // of it); -1 when none. Titles have no descendants, so every item is exactly a
    // TOtr_CobBanc_TiTulo.
    template <class T>
    int FindInstanceOf(bool AExact = true, int AStartAt = 0) const
    {
        const bool lCasa = std::is_same_v<T, TOtr_CobBanc_TiTulo> ||
                           (!AExact && std::is_base_of_v<T, TOtr_CobBanc_TiTulo>);
        const int lInicio = AStartAt < 0 ? 0 : AStartAt;
        return lCasa && lInicio < Count() ? lInicio : -1;
    }

    // Boletos of every title, in list order, through the registered boleto printer
    // (TOtr_CobBanc_ImpressoraBoleto); its errors pass unchanged.
    void Imprimir(bool pSegundaVia, bool pGerarPDF, qint32 pContaParcelaID, bool pModal, const QString &pImpressora,
                  const QString &pTitulo);
    QString ImprimirWEB(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia, bool pGerarPDF,
                        qint32 pContaParcelaID);
    QString SalvarArquivo();
    // The boleto file for e-mail: the report printer on the GUI thread, the report-free
    // drawing on any other (the report printer must not run there).
    QString getArquivo(const QString &pPasta, TExportarRel pFormato, bool pSegundaVia, qint32 pNota_Nro);

private:
    std::vector<std::unique_ptr<TOtr_CobBanc_TiTulo>> FTitulos;
};
