/*
 * Prepares a company, a customer and bank accounts complete enough to issue boletos and remittance
 * files, and replaces the printer with one that takes notes. It builds on BaseCobranca's database
 * and fills in the documents, addresses and account numbers missing there. Configuracao and Conta
 * insert the rows, and Selecao returns the object under test, tied to the configuration stored in
 * FConfig. Printing, notices and waits end up in FImpressora, FAvisos and FEsperado, where tests
 * read them.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

#include "BaseCobranca.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "boleto/proprio/uTOtr_CobBanc_ImpressoraBoleto.h"
#include "cobranca/uTCad_ContaCorrenteBoleto.h"
#include "cobranca/uTSel_CtaReceberGerarBoleto.h"

// Counts what reaches the boleto printer: one line per call with the titles' instalments.
class TImpressoraTeste : public TOtr_CobBanc_ImpressoraBoleto {
public:
    // Instalment 1001 with nosso número 1 is noted as "Imprimir 1001/1", or "Imprimir 2via 1001/1"
    // for a second copy. The other methods here add nothing to Chamadas, so its size counts calls
    // to this one.
    void Imprimir(TOtr_CobBanc_TiTuloList &t, bool pSegundaVia, bool, qint32, bool, const QString &,
                  const QString &) override
    {
        QStringList l;
        for (int i = 0; i < t.Count(); ++i)
            l << t.GetItem(i).SeuNumero() + QString::fromUtf8("/") + t.GetItem(i).NossoNumero();
        Chamadas << QString::fromUtf8("Imprimir%1 ").arg(pSegundaVia ? QString::fromUtf8(" 2via") : QString()) + l.join(u',');
    }
    QString ImprimirWEB(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, bool, qint32) override
    {
        return QString::fromUtf8("web.pdf");
    }
    QString SalvarArquivo(TOtr_CobBanc_TiTuloList &, bool, bool, qint32, bool, const QString &, const QString &) override
    {
        return QString::fromUtf8("salvo.pdf");
    }
    QString GerarArquivo(const QString &pPasta, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override
    {
        // The path is returned but no file is created there.
        return pPasta + QString::fromUtf8("/Boleto.pdf");
    }
    QString GerarArquivoSemRelatorio(const QString &, TExportarRel, TOtr_CobBanc_TiTuloList &, bool, qint32) override
    {
        return QString();
    }
    QStringList Chamadas;
};

// Company E1 (21) bills customer C1 (31) through account 341 (Itaú, CNAB 240, carteira 109)
// with its principal configuration writing remittances into FRemessa; account 1 (Banco do
// Brasil) has one too. Account 100 holds instalments 1001 to 1003 (boleto, open, due in ten
// days) on account 341.
class GerarBoleto : public BaseCobranca {
protected:
    void SetUp() override
    {
        BaseCobranca::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(FRemessa.isValid());
        FImpressora = std::make_shared<TImpressoraTeste>();
        TOtr_CobBanc_ImpressoraBoleto::Registrar(FImpressora);
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        // Both documents carry correct check digits, so a validation of them passes. Customers 31
        // and 32 share the same CPF.
        Executar(QString::fromUtf8("update CADASTRO set CNPJ_CPF = '11.222.333/0001-81' where ID = 21"));
        Executar(QString::fromUtf8("update CADASTRO set CNPJ_CPF = '111.444.777-35', FISICA_JURIDICA = 'F' where ID in (31, 32)"));
        // With no where clause, each address in the fixture is completed, so a test may bill
        // another customer as well.
        Executar(QString::fromUtf8("update CADASTRO_ENDERECO set LOGRADOURO = 'RUA A', NUMERO = '10', BAIRRO = 'CENTRO', "
                   "CIDADE = 'SAO PAULO', CEP = '01001-000', FONE = '(11) 3333-4444'"));
        // The other accounts of BaseCobranca stay without agency and number; a test that bills
        // through one of them has to fill these in.
        Executar(QString::fromUtf8("update CONTA_CORRENTE set AGENCIA = '1234', DIGITO_AGENCIA = '5', NUMERO = '12345', "
                   "DIGITO_NUMERO = '6' where ID in (341, 1, 748, 422)"));
        // Maps the account to the ID of its configuration. For an account not in this list value()
        // returns 0.
        for (int cc : {341, 1})
            FConfig[cc] = Configuracao(cc);
        Conta(100, 341, {1001, 1002, 1003});
    }
    void TearDown() override
    {
        // The notice hook captures this, so it is released before the base class closes the
        // database.
        TPortaMensagem::SetAvisar(nullptr);
        TOtr_CobBanc_ImpressoraBoleto::Registrar(nullptr);
        BaseCobranca::TearDown();
    }
    // Saves a new principal configuration and returns its ID. An account may have just one
    // principal, so a second call for 341 or 1 runs into that rule.
    qint32 Configuracao(qint32 pCC)
    {
        std::unique_ptr<TCad_ContaCorrenteBoleto> c(TBase::Create<TCad_ContaCorrenteBoleto>(nullptr));
        c->Incluir();
        c->Campo(QString::fromUtf8("FK_CONTA_CORRENTE"))->SetAsInteger(pCC);
        c->Campo(QString::fromUtf8("DESCRICAO"))->SetAsString(QString::fromUtf8("PRINCIPAL"));
        // Account 1 gets its own codes; any other account gets those meant for Itaú, which a test
        // for a third bank must change.
        c->Campo(QString::fromUtf8("CODIGO_CEDENTE"))->SetAsString(pCC == 1 ? QString::fromUtf8("1234567") : QString::fromUtf8("123"));
        c->Campo(QString::fromUtf8("CARTEIRA"))->SetAsString(pCC == 1 ? QString::fromUtf8("17") : QString::fromUtf8("109"));
        c->Campo(QString::fromUtf8("PRINCIPAL"))->SetAsString(QString::fromUtf8("S"));
        c->Campo(QString::fromUtf8("CNAB_LAYOUT"))->SetAsInteger(0);
        c->Campo(QString::fromUtf8("REMESSA_DIRETORIO"))->SetAsString(FRemessa.path());
        c->Gravar();
        c->SendToDB();
        return c->Campo(QString::fromUtf8("ID"))->AsInteger();
    }
    // Conta(100, 341, {1001, 1002, 1003}) creates documents 100-1 to 100-3, worth 100 each. As n
    // is raised before it is added to pDias, they fall due in 11, 12 and 13 days.
    void Conta(qint32 pConta, qint32 pCC, std::initializer_list<qint32> pParcelas, int pDias = 10, qint32 pCliente = 31)
    {
        Executar(QString::fromUtf8("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, ORIGEM, DATA_EMISSAO, DOCUMENTO) "
                   "values (%1, 21, %2, 0, current_date, 'DOC%1')")
                     .arg(pConta)
                     .arg(pCliente));
        int n = 0;
        for (qint32 p : pParcelas)
            Executar(QString::fromUtf8("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, STATUS, COBRANCA_TIPO, CNAB_STATUS, "
                       "DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, VALOR_PAGO) values (%1, %2, %3, 0, 1, 0, '%2-%4', "
                       "current_date + %5, 100, 0)")
                         .arg(p)
                         .arg(pConta)
                         .arg(pCC)
                         .arg(++n)
                         .arg(pDias + n));
    }
    // Returned unopened, so the test can still set filters before Abrir. Account and configuration
    // must belong together, hence both come from pCC. Esperar captures the fixture, so the
    // selection must not outlive it.
    std::unique_ptr<TSel_CtaReceberGerarBoleto> Selecao(qint32 pCC = 341)
    {
        std::unique_ptr<TSel_CtaReceberGerarBoleto> s(TBase::Create<TSel_CtaReceberGerarBoleto>(nullptr));
        // Adds up the milliseconds asked for instead of waiting.
        s->Esperar = [this](int ms) { FEsperado += ms; };
        s->FConfigID = FConfig.value(pCC);
        s->FContaCorrente = pCC;
        s->Empresa = 21;
        return s;
    }
    QTemporaryDir FRemessa;
    std::shared_ptr<TImpressoraTeste> FImpressora;
    QStringList FAvisos;
    QHash<int, qint32> FConfig;
    int FEsperado = 0;
};

