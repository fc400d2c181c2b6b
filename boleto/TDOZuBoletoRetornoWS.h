#pragma once
#include <QString>

#include "Currency.h"
#include "boleto/DOZuBoletoTipos.h"
#include "DateUtils.h"
#include "boleto/TDOZuListaObjetos.h"
#include "TStringList.h"

// What a bank web service answered, in one shape whatever the bank or the wire format:
// plain containers that the bank readers fill and the callers read. Each record's Assign
// copies every value of another record of its class.

class TDOZuBoletoHeader {
public:
    virtual ~TDOZuBoletoHeader() = default;
    virtual void Assign(const TDOZuBoletoHeader &ASource);

    // An empty text leaves the previous value: some answers omit the account.
    QString Agencia() const { return FAgencia; }
    void SetAgencia(const QString &AValue)
    {
        if (!AValue.isEmpty())
            FAgencia = AValue;
    }
    QString ContaCorrente() const { return FContaCorrente; }
    void SetContaCorrente(const QString &AValue)
    {
        if (!AValue.isEmpty())
            FContaCorrente = AValue;
    }

    QString Versao;
    QString Autenticacao;
    QString Usuario_Servico;
    QString Usuario;
    TOperacao Operacao = tpInclui;
    int Indice = 0;
    QString Sistema_Origem;
    QString Id_Origem;
    TDateTime Data_Hora = 0;
    QString Id_Processo;
    QString CNPJCPF_Beneficiario;

private:
    QString FAgencia;
    QString FContaCorrente;
};

class TDOZuBoletoControleNegocial {
public:
    virtual ~TDOZuBoletoControleNegocial() = default;
    virtual void Assign(const TDOZuBoletoControleNegocial &ASource) { *this = ASource; }

    QString OriRetorno;
    QString CodRetorno;
    QString NSU;
    QString Retorno;
};

// The bank's proof of the operation.
class TDOZuBoletoComprovante {
public:
    virtual ~TDOZuBoletoComprovante() = default;
    virtual void Assign(const TDOZuBoletoComprovante &ASource) { *this = ASource; }

    TDateTime Data = 0;
    QString Hora;
};

// The identifiers of the registered boleto.
class TDOZuBoletoIDBoleto {
public:
    virtual ~TDOZuBoletoIDBoleto() = default;
    virtual void Assign(const TDOZuBoletoIDBoleto &ASource) { *this = ASource; }

    QString IDBoleto;
    QString CodBarras;
    QString LinhaDig;
    QString NossoNum;
    QString URL;
    QString URLPDF;
};

class TDOZuBoletoSacadoRet {
public:
    virtual ~TDOZuBoletoSacadoRet() = default;
    virtual void Assign(const TDOZuBoletoSacadoRet &ASource) { *this = ASource; }

    TDOZuPessoa Pessoa = pFisica;
    QString NomeSacado;
    QString CNPJCPF;
    QString Logradouro;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString CEP;
    QString Email;
    QString Fone;
};

class TDOZuBoletoSacadoAvalistaRet {
public:
    virtual ~TDOZuBoletoSacadoAvalistaRet() = default;
    virtual void Assign(const TDOZuBoletoSacadoAvalistaRet &ASource) { *this = ASource; }

    TDOZuPessoa Pessoa = pFisica;
    QString NomeAvalista;
    QString CNPJCPF;
};

// The title as the bank returned it.
class TDOZuBoletoTituloRet {
public:
    virtual ~TDOZuBoletoTituloRet() = default;
    virtual void Assign(const TDOZuBoletoTituloRet &ASource);

    QString CodBarras, LinhaDig, URL;
    QString Instrucao1, Instrucao2, Instrucao3;
    TStringList Instrucoes;
    QString NossoNumero, NossoNumeroCorrespondente, SeuNumero, NumeroDocumento, EspecieDoc, EspecieMod, UsoBanco,
        Carteira, CodigoCliente, Contrato;
    int Modalidade = 0;
    int Parcela = 0;
    TDOZuAceiteTitulo Aceite = atSim;
    TDateTime Vencimento = 0, DataDocumento = 0, DataProcessamento = 0, DataRegistro = 0, DataMovimento = 0,
              DataCredito = 0, DataAbatimento = 0, DataDesconto = 0, DataDesconto2 = 0, DataDesconto3 = 0,
              DataMoraJuros = 0, DataMulta = 0, DataProtesto = 0, DataBaixa = 0, DataLimitePagto = 0;
    QString HoraBaixa;
    Currency ValorDocumento, ValorDespesaCobranca, ValorAbatimento, valorAbatimentoTituloCobranca, ValorDesconto,
        ValorDesconto2, ValorDesconto3, ValorMoraJuros, ValorMulta, ValorIOF, ValorOutrasDespesas,
        ValorOutrosCreditos, ValorRecebido, ValorPago, ValorMinPagamento, ValorMaxPagamento,
        PercentualMinPagamento, PercentualMaxPagamento;
    double ValorAtual = 0;
    double ValorTarifa = 0;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    QString CodigoMora;
    TDOZuCarteiraEnvio CarteiraEnvio = tceCedente;
    TDOZuCodigoNegativacao CodigoNegativacao = cnNenhum;
    TDOZuCodigoDesconto CodigoDesconto = cdSemDesconto;
    TDOZuCodigoJuros CodigoMoraJuros = cjValorDia;
    TDOZuCodigoMulta CodigoMulta = cmValorFixo;
    TDOZuCaracTitulo CaracTitulo = tcSimples;
    TTipo_Pagamento TipoPagamento = tpAceita_Qualquer_Valor;
    TDOZuResponEmissao ResponsavelPelaEmissao = tbCliEmite;
    TDOZuTipoDiasIntrucao TipoDiasProtesto = diCorridos;
    int DiasDeProtesto = 0;
    int QtdePagamentoParcial = 0;
    int QtdeParcelas = 0;
    int LiquidadoBanco = 0;
    QString CodigoEstadoTituloCobranca, EstadoTituloCobranca, CodigoCanalTituloCobranca, CodigoOcorrenciaCartorio;
    // PIX copy-and-paste payload, location and transaction id.
    QString EMV, UrlPix, TxId;
    TStringList Mensagem;
    TStringList Informativo;
    TDOZuBoletoSacadoRet Sacado;
    TDOZuBoletoSacadoAvalistaRet SacadoAvalista;
};

class TDOZuBoletoDadosRet {
public:
    virtual ~TDOZuBoletoDadosRet() = default;
    virtual void Assign(const TDOZuBoletoDadosRet &ASource);

    TDOZuBoletoControleNegocial ControleNegocial;
    TDOZuBoletoComprovante Comprovante;
    // An exception or error text the bank reported.
    QString Excecao;
    TDOZuBoletoIDBoleto IDBoleto;
    TDOZuBoletoTituloRet TituloRet;
};

class TDOZuBoletoRejeicao {
public:
    virtual ~TDOZuBoletoRejeicao() = default;
    virtual void Assign(const TDOZuBoletoRejeicao &ASource) { *this = ASource; }

    QString Campo;
    QString Mensagem;
    QString Valor;
    QString Codigo;
    QString Versao;
    QString Ocorrencia;
};

using TDOZuBoletoListaRejeicao = TDOZuListaObjetos<TDOZuBoletoRejeicao>;

// One answer of a bank web service, or one title of a list query.
class TDOZuBoletoRetornoWS {
public:
    TDOZuBoletoRetornoWS() = default;
    virtual ~TDOZuBoletoRetornoWS() = default;
    TDOZuBoletoRetornoWS(const TDOZuBoletoRetornoWS &) = delete;
    TDOZuBoletoRetornoWS &operator=(const TDOZuBoletoRetornoWS &) = delete;

    // Copies every value; the source's rejections are appended to this record's own.
    virtual void Assign(const TDOZuBoletoRetornoWS &ASource);
    // A new empty rejection, appended, for the reader to fill.
    TDOZuBoletoRejeicao *CriarRejeicaoLista();
    const TDOZuBoletoListaRejeicao &ListaRejeicao() const { return FListaRejeicao; }

    TDOZuBoletoHeader Header;
    QString CodRetorno;
    QString OriRetorno;
    QString MsgRetorno;
    int HTTPResultCode = 0;
    // The answer as received and the request as sent.
    QString JSON;
    QString JSONEnvio;
    TDOZuBoletoDadosRet DadosRet;
    bool indicadorContinuidade = false;
    int proximoIndice = 0;

private:
    TDOZuBoletoListaRejeicao FListaRejeicao;
};

using TListaDOZuBoletoRetornoWS = TDOZuListaObjetos<TDOZuBoletoRetornoWS>;
