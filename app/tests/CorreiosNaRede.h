#pragma once
#include "FakeHttpServer.h"
#include "pessoas/T_CEPCorreiosApi.h"

// No postal directory on the test workstation: the postal API, on loopback, knows the CEP
// 01001000 (Praça da Sé, São Paulo) for as long as this lives.
class TCorreiosNaRede {
public:
    TCorreiosNaRede()
    {
        FServidor.Responder(QStringLiteral("/token/v1/autentica/contrato"), 201, R"({"token":"t"})");
        FServidor.Responder(QStringLiteral("/cep/v2/enderecos/01001000"), 200,
                            R"({"tipoLogradouro":"Praça","nomeLogradouro":"da Sé","bairro":"Sé","localidade":"São Paulo",)"
                            R"("uf":"SP"})");
        T_CEPCorreiosApi::SetConfiguracao({FServidor.Url(), QString(), QStringLiteral("9912345678")});
    }
    ~TCorreiosNaRede() { T_CEPCorreiosApi::SetConfiguracao({}); }
    TCorreiosNaRede(const TCorreiosNaRede &) = delete;
    TCorreiosNaRede &operator=(const TCorreiosNaRede &) = delete;
    // The requests the API received.
    int Quantidade() const { return FServidor.Quantidade(); }

private:
    TFakeHttpServer FServidor;
};
