#pragma once
#include <QString>

#include <memory>
#include <utility>

#include "boleto/DOZuBoletoPropriedade.h"
#include "boleto/DOZuBoletoTipos.h"

// The guarantor (sacador avalista) of a title's payer.
class TDOZuSacadoAvalista {
    DOZU_PROPRIEDADE(TDOZuPessoa, Pessoa, pFisica)
    DOZU_PROPRIEDADE(QString, NomeAvalista, QString())
    DOZU_PROPRIEDADE(QString, CNPJCPF, QString())
    DOZU_PROPRIEDADE(QString, Logradouro, QString())
    DOZU_PROPRIEDADE(QString, Numero, QString())
    DOZU_PROPRIEDADE(QString, Complemento, QString())
    DOZU_PROPRIEDADE(QString, Bairro, QString())
    DOZU_PROPRIEDADE(QString, Cidade, QString())
    DOZU_PROPRIEDADE(QString, UF, QString())
    DOZU_PROPRIEDADE(QString, CEP, QString())
    DOZU_PROPRIEDADE(QString, Email, QString())
    DOZU_PROPRIEDADE(QString, Fone, QString())
    // The guarantor's state registration.
    DOZU_PROPRIEDADE(QString, InscricaoNr, QString())
};

// The payer (sacado, pagador) of one title; the title owns it, and it owns its guarantor.
// The CNPJ/CPF is kept as given: payers come from outside records and bank returns.
class TDOZuSacado {
public:
    TDOZuSacado() = default;
    TDOZuSacado(const TDOZuSacado &) = delete;
    TDOZuSacado &operator=(const TDOZuSacado &) = delete;

    // Made on first write: most payers have no guarantor, and a return holds thousands.
    TDOZuSacadoAvalista &SacadoAvalista()
    {
        if (!FSacadoAvalista)
            FSacadoAvalista = std::make_unique<TDOZuSacadoAvalista>();
        return *FSacadoAvalista;
    }
    const TDOZuSacadoAvalista &SacadoAvalista() const
    {
        static const TDOZuSacadoAvalista kNenhum;
        return FSacadoAvalista ? *FSacadoAvalista : kNenhum;
    }
    // The guarantor's name, kept in SacadoAvalista.
    QString Avalista() const { return std::as_const(*this).SacadoAvalista().NomeAvalista(); }
    void SetAvalista(const QString &AValue) { SacadoAvalista().SetNomeAvalista(AValue); }

    DOZU_PROPRIEDADE(TDOZuPessoa, Pessoa, pFisica)
    DOZU_PROPRIEDADE(QString, NomeSacado, QString())
    DOZU_PROPRIEDADE(QString, CNPJCPF, QString())
    DOZU_PROPRIEDADE(QString, Logradouro, QString())
    DOZU_PROPRIEDADE(QString, Numero, QString())
    DOZU_PROPRIEDADE(QString, Complemento, QString())
    DOZU_PROPRIEDADE(QString, Bairro, QString())
    DOZU_PROPRIEDADE(QString, Cidade, QString())
    DOZU_PROPRIEDADE(QString, UF, QString())
    DOZU_PROPRIEDADE(QString, CEP, QString())
    DOZU_PROPRIEDADE(QString, Email, QString())
    DOZU_PROPRIEDADE(QString, Fone, QString())
    DOZU_PROPRIEDADE(QString, Mensagem, QString())

private:
    std::unique_ptr<TDOZuSacadoAvalista> FSacadoAvalista;
};
