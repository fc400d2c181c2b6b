#pragma once
// Issued documents mailed to the fake SMTP server: an account of the company's NF-e e-mail
// pointing at it (over STARTTLS with the test authority), and readers of what arrived.
#include <QDir>
#include <QFile>

#include "BaseCartaCorrecao.h"
#include "FakeSmtpServer.h"
#include "MensagemMime.h"
#include "RelatorioTeste.h"
#include "TPZ_Sistema.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "emission/AvisosEmissao.h"
#include "emission/TOtr_NotaFiscalNFESendEmail.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "EmailDeTeste.h"

class BaseEmailEmissao : public CartaCorrecao {
protected:
    void SetUp() override
    {
        // The program's temporary folder (the DANFE's) is made once, under the process's own
        // folder, before the base points TMPDIR at a folder this test removes.
        TPZ_Sistema::GetTempDir();
        CartaCorrecao::SetUp();
        if (HasFatalFailure())
            return;
        EmailDeTeste::SetCA(TTestCertificates::Padrao().CAArquivo());
        FSmtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        Executar(S("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                   "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, COPIA_EMPRESA) values (1, 'NFE', "
                   "'remetente@teste.com.br', '127.0.0.1', %1, 'remetente@teste.com.br', '%2', 'S', 3, 0, 2, 'NF-e', "
                   "'N')")
                     .arg(FSmtp->Porta())
                     .arg(TSysCfgSegredo::Proteger(S("segredo"))));
        Executar(S("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = 1, FK_EMAIL_NFCE = 1 where FK_EMPRESA = 21"));
    }
    void TearDown() override
    {
        EmailDeTeste::AguardarSegundoPlano();
        TExp_NotaFiscalEletronica::AvisarCliente() = {};
        TOtr_NotaFiscalCancelar::EnviarEmailCancelamento() = {};
        TOtr_NotaFiscalNFESendEmail::EnviarMensagens() = {};
        FSmtp.reset();
        EmailDeTeste::SetCA(QString());
        CartaCorrecao::TearDown();
    }

    // The one message that arrived (waiting for the background sender).
    TMensagemMime Recebida()
    {
        EmailDeTeste::AguardarSegundoPlano();
        EXPECT_TRUE(FSmtp->AguardarMensagens(1));
        EXPECT_EQ(FSmtp->Quantidade(), 1);
        return TMensagemMime(FSmtp->Quantidade() ? FSmtp->Recebidas().first().Dados : QByteArray());
    }
    // An attachment written to the test's folder (for pdftotext and unzip).
    QString Gravar(const QString &pNome, const QByteArray &pDados)
    {
        const QString lCaminho = FTemporaria.filePath(S("recebido-") + pNome);
        QFile f(lCaminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pDados);
        return lCaminho;
    }
    QString Chave(qint32 pNota)
    {
        return Valor(S("select CHAVE_ACESSO from NOTA_FISCAL_NFE where XML_TIPO = 0 and FK_NOTA_FISCAL = %1").arg(pNota))
            .AsString()
            .trimmed();
    }

    QString Numero(qint32 pNota) { return Valor(S("select NRO_NOTA from NOTA_FISCAL where ID = %1").arg(pNota)).AsString(); }

    std::unique_ptr<TFakeSmtpServer> FSmtp;
};
