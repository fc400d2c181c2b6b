#pragma once
#include <QString>

#include "boleto/DOZuBoletoTipos.h"

// The banks' web-service hosts, one per service and environment: settings of the
// installation with the published hosts as defaults. An installation (or a test) points a
// service elsewhere with Definir; the addresses are read at every request.
namespace EnderecosBoletoWS {

QString Endereco(const QString &AServico, TTipoAmbienteWS AAmbiente);
void Definir(const QString &AServico, TTipoAmbienteWS AAmbiente, const QString &AEndereco);
// Every service back to its default.
void Restaurar();

// A non-address setting of a service (for example a default user key).
QString Valor(const QString &AChave);
void DefinirValor(const QString &AChave, const QString &AValor);

// Services.
inline const QString kBBApi = QStringLiteral("BancoBrasil.API");
inline const QString kBBOAuth = QStringLiteral("BancoBrasil.OAuth");
inline const QString kBBDocumentacao = QStringLiteral("BancoBrasil.Documentacao");
inline const QString kBBSoap = QStringLiteral("BancoBrasil.SOAP");
inline const QString kBBSoapOAuth = QStringLiteral("BancoBrasil.SOAP.OAuth");
inline const QString kBBSoapNamespace = QStringLiteral("BancoBrasil.SOAP.Namespace");
inline const QString kCaixaSoap = QStringLiteral("Caixa.SOAP");
inline const QString kCaixaNamespace = QStringLiteral("Caixa.Namespace");
inline const QString kCaixaUsuarioServico = QStringLiteral("Caixa.UsuarioServicoPadrao");
inline const QString kSantanderApi = QStringLiteral("Santander.API");
inline const QString kSantanderSoap = QStringLiteral("Santander.SOAP");
inline const QString kSantanderSoapTicket = QStringLiteral("Santander.SOAP.Ticket");
inline const QString kSantanderSoapNamespace = QStringLiteral("Santander.SOAP.Namespace");
inline const QString kSantanderSoapNamespaceTicket = QStringLiteral("Santander.SOAP.Namespace.Ticket");
inline const QString kInterApi = QStringLiteral("Inter.API");
inline const QString kBBSoapChaveUsuario = QStringLiteral("BancoBrasil.SOAP.ChaveUsuarioPadrao");

}  // namespace EnderecosBoletoWS
