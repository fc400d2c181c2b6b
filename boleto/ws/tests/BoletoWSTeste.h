/*
 * Gives web-service tests a common fixture that drives a real TDOZuBoleto against a fake bank.
 * SetUp starts the fake, redirects the bank's addresses to it and only then builds the component;
 * tests add titles with NovoTitulo and send them. TearDown puts the addresses back and searches
 * the logs for secrets, so every derived test gets that check without asking. A derived fixture
 * that replaces Fake must redirect the addresses again.
 */
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "FakeBanco.h"
#include "TestCertificates.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/EnderecosBoletoWS.h"
#include "boleto/ws/TBoletoWS.h"

// Credentials of the tests: none of them may ever show in a log.
inline const QString kClientID = QStringLiteral("cliente-teste-zelnar");
inline const QString kClientSecret = QStringLiteral("segredo-teste-7d1f3b");
inline const QString kKeyUser = QStringLiteral("chaveapp9x3c");
// Already percent-encoded: the %20 is the space between the two scopes.
inline const QString kScopeBB = QStringLiteral("cobrancas.boletos-info%20cobrancas.boletos-requisicao");

// A Banco do Brasil component whose web services are a fake bank on loopback: credentials
// of the tests, its web-service log at the most detailed level in a folder of its own, the
// pauses recorded instead of slept. Every log the test wrote is scanned at the end: no
// credential and no token the fake issued may be in it.
class TBoletoWSTeste : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp at once, yet GoogleTest still runs TearDown, which is
        // why the log scan tests Fake for null.
        ASSERT_TRUE(Pasta.isValid());
        Fake = std::make_unique<TFakeBanco>(TTestCertificates::Padrao());
        Fake->Token(QStringLiteral("/oauth/token"), kClientID, kClientSecret, 3600);
        // All three environments are redirected, so a test that changes the environment still
        // reaches the fake and not the real bank.
        for (TTipoAmbienteWS a : {tawsProducao, tawsHomologacao, tawsSandBox})
            for (const QString &s : {EnderecosBoletoWS::kBBApi, EnderecosBoletoWS::kBBOAuth, EnderecosBoletoWS::kBBSoap,
                                     EnderecosBoletoWS::kBBSoapOAuth})
                EnderecosBoletoWS::Definir(s, a, Fake->Url());
        Boleto = NovoBoleto(cobBancoDoBrasilAPI);
    }

    void TearDown() override
    {
        // The addresses are set on the class and not on the component, so without this they would
        // carry over into the next test.
        EnderecosBoletoWS::Restaurar();
        EsperarLogsSemSegredos();
    }

    // The caller owns the result. Each component made here logs to the same folder and records its
    // pauses in the same list, so a test may use a second one and still have its log scanned.
    std::unique_ptr<TDOZuBoleto> NovoBoleto(TDOZuTipoCobranca ABanco)
    {
        auto b = std::make_unique<TDOZuBoleto>();
        b->Banco().SetTipoCobranca(ABanco);
        TDOZuCedente &c = b->Cedente();
        c.SetNome(QStringLiteral("ZELNAR COMERCIO LTDA"));
        c.SetCNPJCPF(QStringLiteral("11222333000181"));
        c.SetAgencia(QStringLiteral("0012-3"));
        c.SetAgenciaDigito(QStringLiteral("3"));
        c.SetConta(QStringLiteral("000045678"));
        c.SetContaDigito(QStringLiteral("9"));
        c.SetConvenio(QStringLiteral("1234567"));
        c.SetModalidade(QStringLiteral("19"));
        c.SetCodigoCedente(QStringLiteral("123456"));
        c.CedenteWS().SetClientID(kClientID);
        c.CedenteWS().SetClientSecret(kClientSecret);
        c.CedenteWS().SetKeyUser(kKeyUser);
        c.CedenteWS().SetScope(kScopeBB);
        TDOZuWebService &ws = b->Configuracoes().WebService();
        ws.SetAmbiente(tawsHomologacao);
        ws.SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        ws.SetUseCertificateHTTP(false);
        ws.SetTimeOut(15000);
        TDOZuArquivos &a = b->Configuracoes().Arquivos();
        a.SetLogNivel(logParanoico);
        a.SetPathGravarRegistro(Pasta.path());
        // The callback holds a pointer to the fixture, so the component must not outlive it.
        b->FabricaBoletoWS = TBoletoWS::Fabrica([this](quint32 ms) { Pausas.append(ms); });
        return b;
    }

    // Adds the title to whichever component Boleto holds at that moment. The number goes into both
    // identifiers: 90 gives "90" and "PED-90", and the latter lets a fake operation recognise the
    // title in the request body.
    TDOZuTitulo *NovoTitulo(int ANumero = 89)
    {
        TDOZuTitulo *t = Boleto->CriarTituloNaLista();
        t->SetDataDocumento(EncodeDate(2025, 3, 10));
        t->SetVencimento(EncodeDate(2025, 4, 10));
        t->SetValorDocumento(Currency(150.75));
        t->SetCarteira(QStringLiteral("17"));
        t->SetNossoNumero(QString::number(ANumero));
        t->SetNumeroDocumento(QStringLiteral("NF 1234"));
        t->SetSeuNumero(QStringLiteral("PED-%1").arg(ANumero));
        t->SetEspecieDoc(QStringLiteral("DM"));
        t->Sacado().SetNomeSacado(QStringLiteral("Maria da Silva"));
        t->Sacado().SetCNPJCPF(QStringLiteral("111.444.777-35"));
        t->Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
        t->Sacado().SetNumero(QStringLiteral("100"));
        t->Sacado().SetBairro(QStringLiteral("Centro"));
        t->Sacado().SetCidade(QStringLiteral("Curitiba"));
        t->Sacado().SetUF(QStringLiteral("PR"));
        t->Sacado().SetCEP(QStringLiteral("80010-000"));
        return t;
    }

    // Every line of every file in the test's folder.
    QString TextoDosLogs() const
    {
        // Latin-1 maps each byte to one character, so an ASCII secret is found even next to bytes
        // that aren't valid UTF-8.
        QString r;
        QDirIterator it(Pasta.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                r += QString::fromLatin1(f.readAll());
        }
        return r;
    }

    void EsperarLogsSemSegredos() const
    {
        const QString lLogs = TextoDosLogs();
        // The Base64 of "id:secret" is what HTTP Basic authentication sends; a search for the
        // plain secret would miss it.
        QStringList lSegredos{kClientSecret, kKeyUser,
                              QString::fromLatin1((kClientID + u':' + kClientSecret).toLatin1().toBase64())};
        if (Fake)
            lSegredos += Fake->Tokens();
        for (const QString &s : lSegredos)
            EXPECT_FALSE(lLogs.contains(s)) << "segredo no log: " << s.toStdString();
    }

    // Members are destroyed in reverse order: the component goes before the fake it talks to, and
    // the log folder goes last.
    QTemporaryDir Pasta;
    std::unique_ptr<TFakeBanco> Fake;
    std::unique_ptr<TDOZuBoleto> Boleto;
    QList<quint32> Pausas;
};
