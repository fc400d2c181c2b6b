#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "Exception.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"

// A bank of the tests: its own sizes and a 25-digit free field made of the portfolio and
// the nosso número, so barcodes of every length and value can be checked without a real
// bank's rules.
class TBancoTeste : public TDOZuBancoClass {
public:
    explicit TBancoTeste(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
    {
        fpNumero = 999;
        fpDigito = 1;
        fpNome = QStringLiteral("Banco Teste");
        fpTamanhoAgencia = 5;
        fpTamanhoConta = 8;
        fpTamanhoCarteira = 2;
        fpTamanhoMaximoNossoNum = 8;
        fpCodigosMoraAceitos = QStringLiteral("123");
    }

protected:
    QString DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo) override
    {
        return (ATitulo.Carteira() + ATitulo.NossoNumero()).rightJustified(25, u'0').right(25);
    }
};

// A facade that serves ATipoTeste with TBancoTeste and can be made to fail building a bank.
class TBancoFacadeTeste : public TDOZuBanco {
public:
    TBancoFacadeTeste(TDOZuBoleto *AOwner, TDOZuTipoCobranca ATipoTeste) : TDOZuBanco(AOwner), FTipoTeste(ATipoTeste)
    {
    }
    bool FalharAoCriar = false;

protected:
    std::unique_ptr<TDOZuBancoClass> CriarBancoClass(TDOZuTipoCobranca ATipo) override
    {
        if (FalharAoCriar)
            throw EDOZuBoleto(QStringLiteral("falha ao criar o banco"));
        if (ATipo == FTipoTeste)
            return std::make_unique<TBancoTeste>(this);
        return TDOZuBanco::CriarBancoClass(ATipo);
    }

private:
    TDOZuTipoCobranca FTipoTeste;
};

// A component whose facade serves cobBancoSisprimeAPI (otherwise the bare base) with
// TBancoTeste, already chosen.
inline std::unique_ptr<TDOZuBoleto> BoletoComBancoTeste()
{
    auto lBoleto = std::make_unique<TDOZuBoleto>();
    lBoleto->SetBanco(std::make_unique<TBancoFacadeTeste>(lBoleto.get(), cobBancoSisprimeAPI));
    lBoleto->Banco().SetTipoCobranca(cobBancoSisprimeAPI);
    return lBoleto;
}

// The account of a test assignor; a field left null is not set.
struct TContaCedenteTeste {
    const char *Agencia;
    const char *AgenciaDigito;
    const char *Conta;
    const char *ContaDigito;
    const char *CodigoCedente = nullptr;
    const char *CodigoTransmissao = nullptr;
    const char *Modalidade = nullptr;
};

// The assignor of the bank tests, a company with a valid CNPJ, at AConta.
inline void PreencherCedenteTeste(TDOZuCedente &c, const TContaCedenteTeste &AConta,
                                  const QString &ANome = QStringLiteral("Empresa Teste Ltda"))
{
    const auto lDefinir = [](const char *AValor, auto ASetter) {
        if (AValor)
            ASetter(QString::fromUtf8(AValor));
    };
    c.SetNome(ANome);
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    lDefinir(AConta.Agencia, [&](const QString &v) { c.SetAgencia(v); });
    lDefinir(AConta.AgenciaDigito, [&](const QString &v) { c.SetAgenciaDigito(v); });
    lDefinir(AConta.Conta, [&](const QString &v) { c.SetConta(v); });
    lDefinir(AConta.ContaDigito, [&](const QString &v) { c.SetContaDigito(v); });
    lDefinir(AConta.CodigoCedente, [&](const QString &v) { c.SetCodigoCedente(v); });
    lDefinir(AConta.CodigoTransmissao, [&](const QString &v) { c.SetCodigoTransmissao(v); });
    lDefinir(AConta.Modalidade, [&](const QString &v) { c.SetModalidade(v); });
}

// A component of bank ATipo with a fixed clock (25 December 2025, 10:20:30) and the test
// assignor at AConta.
inline std::unique_ptr<TDOZuBoleto> BoletoDeTeste(TDOZuTipoCobranca ATipo, const TContaCedenteTeste &AConta,
                                                  const QString &ANome = QStringLiteral("Empresa Teste Ltda"))
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Agora = [] { return EncodeDateTime(2025, 12, 25, 10, 20, 30, 0); };
    b->Banco().SetTipoCobranca(ATipo);
    PreencherCedenteTeste(b->Cedente(), AConta, ANome);
    return b;
}

// A title due on 10 January 2026 of 150.75, issued on 20 December 2025, to a person in São
// Paulo.
inline TDOZuTitulo &TituloDeTeste(TDOZuBoleto &b, const QString &ACarteira, const QString &ANossoNumero,
                                  const QString &ADocumento)
{
    TDOZuTitulo &t = *b.CriarTituloNaLista();
    t.SetCarteira(ACarteira);
    t.SetNossoNumero(ANossoNumero);
    t.SetNumeroDocumento(ADocumento);
    t.SetSeuNumero(QStringLiteral("SEU-") + ADocumento);
    t.SetVencimento(EncodeDate(2026, 1, 10));
    t.SetDataDocumento(EncodeDate(2025, 12, 20));
    t.SetValorDocumento(Currency(15075) / 100);
    t.Sacado().SetPessoa(pFisica);
    t.Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
    t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
    t.Sacado().SetLogradouro(QStringLiteral("Rua A"));
    t.Sacado().SetNumero(QStringLiteral("10"));
    t.Sacado().SetCEP(QStringLiteral("01310-100"));
    t.Sacado().SetCidade(QStringLiteral("Sao Paulo"));
    t.Sacado().SetUF(QStringLiteral("SP"));
    return t;
}

namespace BoletoTeste {

// What AAcao raised, or "(nada)" when it raised nothing.
inline QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &E) {
        return E.Message();
    }
    return QStringLiteral("(nada)");
}

}  // namespace BoletoTeste
