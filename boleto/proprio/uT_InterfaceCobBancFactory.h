#pragma once
#include <QString>
#include <QStringList>

#include <memory>

#include <functional>

#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivo.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceWS.h"

// Chooses the file interface of a bank code. The codes are compared unchanged, in the order
// of the own bank classes; only Inter (077) and Sofisa (637) go through the bank table, to
// the boleto component's bridge.
class T_InterfaceArquivoFactory {
public:
    // A new interface the caller owns. Raises TExceptionValidacao "Biblioteca não compativel
    // com esse banco!" for a code no class serves, and TExceptionRecursoNaoDisponivel for a
    // bank whose class is not written yet.
    static std::unique_ptr<TOtr_CobBanc_InterfaceArquivo> GetInterface(const QString &pCodBanco);
    // Whether GetInterface would give the boleto component's bridge, without making an
    // interface. A code no class serves raises the same refusal; one whose class is still
    // to be written answers False.
    static bool UsaPonte(const QString &pCodBanco);
    // The codes of the own bank classes, in the order they are compared.
    static QStringList Codigos();
};

// Which web-service operations a bank offers. Banks without a web-service class answer
// False to every question.
class T_InterfaceWSFactory {
public:
    static bool PermiteInclusao(const QString &pCodBanco);
    static bool PermiteConsulta(const QString &pCodBanco);
    static bool PermiteConsultaPeriodo(const QString &pCodBanco);
    static bool PermiteAlteracao(const QString &pCodBanco);
    static bool PermiteBaixa(const QString &pCodBanco);

    // A new interface the caller owns, for Banco do Brasil, the three Santander codes and
    // Inter; any other bank raises TExceptionValidacao "Banco não compatível com geração de
    // boleto via Web Service.". The classes sit above this layer: the billing folder
    // registers their maker at start (without one every bank gets that refusal).
    using TFabrica = std::function<std::unique_ptr<TOtr_CobBanc_InterfaceWS>(const QString &pCodBanco)>;
    static std::unique_ptr<TOtr_CobBanc_InterfaceWS> GetInterface(const QString &pCodBanco);
    static void Registrar(TFabrica pFabrica);
    static bool Registrada();
    // Whether the bank has a web-service class at all.
    static bool TemInterface(const QString &pCodBanco);
};
