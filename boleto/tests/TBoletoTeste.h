#pragma once
#include <QString>

#include <memory>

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
