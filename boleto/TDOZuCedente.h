#pragma once
#include <QString>

#include "boleto/DOZuBoletoPropriedade.h"
#include "boleto/DOZuBoletoTipos.h"

class TDOZuBoleto;

// The credentials of a bank web service. ClientSecret and KeyUser are secrets: they
// never go to a log or an exception text.
class TDOZuCedenteWS {
    DOZU_PROPRIEDADE(QString, ClientID, QString())
    DOZU_PROPRIEDADE(QString, ClientSecret, QString())
    DOZU_PROPRIEDADE(QString, KeyUser, QString())
    DOZU_PROPRIEDADE(QString, Scope, QString())
    DOZU_PROPRIEDADE(bool, IndicadorPix, false)
    DOZU_PROPRIEDADE(bool, IndicadorEmail, false)
    DOZU_PROPRIEDADE(bool, IndicadorSMS, false)
};

// The assignor's PIX key.
class TDOZuBoletoChavePIX {
    DOZU_PROPRIEDADE(TDOZuPIXTipoChave, TipoChavePIX, tchNenhuma)
    DOZU_PROPRIEDADE(QString, Chave, QString())
};

// The assignor (cedente, beneficiário): the company that issues the charges and holds the
// account, one per boleto component and shared by its titles. Agency and account are sized
// by the bank chosen when they are written, so the bank is chosen first; the CNPJ/CPF is
// checked and formatted, so TipoInscricao is set before it.
class TDOZuCedente {
public:
    explicit TDOZuCedente(TDOZuBoleto *AOwner);
    TDOZuCedente(const TDOZuCedente &) = delete;
    TDOZuCedente &operator=(const TDOZuCedente &) = delete;

    TDOZuBoleto *DOZuBoleto() const { return FDOZuBoleto; }
    TDOZuCedenteWS &CedenteWS() { return FCedenteWS; }
    const TDOZuCedenteWS &CedenteWS() const { return FCedenteWS; }
    TDOZuBoletoChavePIX &PIX() { return FPIX; }
    const TDOZuBoletoChavePIX &PIX() const { return FPIX; }

    // A whole number is left-filled with zeros to the bank's size (a longer one keeps its
    // first digits); any other text, and zero, is kept as typed.
    QString Agencia() const { return FAgencia; }
    void SetAgencia(const QString &AValue);
    QString Conta() const { return FConta; }
    void SetConta(const QString &AValue);
    // Stored with its mask once valid; an invalid document raises EDOZuBoleto with the
    // validator's message and keeps the previous value.
    QString CNPJCPF() const { return FCNPJCPF; }
    void SetCNPJCPF(const QString &AValue);

    DOZU_PROPRIEDADE(QString, Nome, QString())
    DOZU_PROPRIEDADE(QString, FantasiaCedente, QString())
    DOZU_PROPRIEDADE(QString, CodigoCedente, QString())
    DOZU_PROPRIEDADE(QString, CodigoTransmissao, QString())
    DOZU_PROPRIEDADE(QString, AgenciaDigito, QString())
    DOZU_PROPRIEDADE(QString, ContaDigito, QString())
    DOZU_PROPRIEDADE(QString, DigitoVerificadorAgenciaConta, QString())
    DOZU_PROPRIEDADE(QString, Modalidade, QString())
    DOZU_PROPRIEDADE(QString, Convenio, QString())
    DOZU_PROPRIEDADE(QString, Operacao, QString())
    DOZU_PROPRIEDADE(QString, CodigoFlash, QString())
    DOZU_PROPRIEDADE(TDOZuTipoCarteira, TipoCarteira, tctSimples)
    DOZU_PROPRIEDADE(TDOZuResponEmissao, ResponEmissao, tbCliEmite)
    DOZU_PROPRIEDADE(TDOZuCaracTitulo, CaracTitulo, tcSimples)
    DOZU_PROPRIEDADE(TDOZuIdentDistribuicao, IdentDistribuicao, tbClienteDistribui)
    // 1 or 2, read by the bank layouts.
    DOZU_PROPRIEDADE(quint8, TipoDocumento, 1)
    DOZU_PROPRIEDADE(TDOZuPessoaCedente, TipoInscricao, pJuridica)
    DOZU_PROPRIEDADE(QString, Logradouro, QString())
    DOZU_PROPRIEDADE(QString, NumeroRes, QString())
    DOZU_PROPRIEDADE(QString, Complemento, QString())
    DOZU_PROPRIEDADE(QString, Bairro, QString())
    DOZU_PROPRIEDADE(QString, Cidade, QString())
    DOZU_PROPRIEDADE(QString, UF, QString())
    DOZU_PROPRIEDADE(QString, CEP, QString())
    DOZU_PROPRIEDADE(QString, Telefone, QString())
    DOZU_PROPRIEDADE(TDOZuIntegradoraBoleto, IntegradoraBoleto, tibNenhum)

private:
    QString Normalizar(const QString &AValue, int ATamanho) const;

    TDOZuBoleto *FDOZuBoleto;
    TDOZuCedenteWS FCedenteWS;
    TDOZuBoletoChavePIX FPIX;
    QString FAgencia;
    QString FConta;
    QString FCNPJCPF;
};
