#pragma once
#include <QList>
#include <QString>
#include <functional>

class TMov_Conta;
class TMov_ContaParcela;

// The choices the finance operations ask of the operator (lookups, pickers, the
// billing screen). The finance screens install them at start; without them
// (tests, background work) nothing is chosen.
class TPortaFinanceiro {
public:
    // Payment term among the terms that meet pCondicao: its ID, 0 when none was chosen.
    std::function<qint32(const QString &pCondicao)> EscolherPrazo;
    // Charge type (TCobrancaTipo), -1 when the picker was cancelled.
    std::function<int()> EscolherTipoCobranca;
    // Current account of the company among the kinds (0 bank, 1 cash, 2 cheque), 0 when none.
    std::function<qint32(qint32 pEmpresa, const QList<int> &pTipos, bool pPix)> EscolherContaCorrente;
    // Cost centre (a CAD_CONTAS_ITEM of the cost-centre kind), 0 when none.
    std::function<qint32()> EscolherCentroCusto;
    // PIX configuration of a current account, 0 when none.
    std::function<qint32(qint32 pContaCorrente)> EscolherConfiguracaoPix;
    // The bank's due-date instruction for an instalment whose boleto was registered
    // through the bank's web service: empty when the bank confirmed (the new date
    // is then written), else the bank's reason. Unset while this installation has
    // no boleto instructions.
    std::function<QString(qint32 pParcela, double pVencimento)> AlterarVencimentoBoletoWs;
    // Prints the boletos of an account's instalments (the boleto subsystem). Unset:
    // the billing screen offers no "Sair / Gerar Boletos".
    std::function<void(TMov_Conta *pConta, TMov_ContaParcela *pParcelas)> GerarBoletos;
    // The log window over a text.
    std::function<void(const QString &pTexto)> MostrarLog;
    // The billing screen over the generated account, modal; true when left through its boleto button.
    std::function<bool(TMov_Conta *pConta, TMov_ContaParcela *pParcelas, qint32 pContaCorrente, int pCobrancaTipo)>
        MostrarFatura;

    static TPortaFinanceiro &Instancia();
};
