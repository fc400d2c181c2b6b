// The correction letter's e-mail: its recipients, the company's address by the account, the
// letter's PDF and event XML, and the synchronous send to the fake SMTP server.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "BaseEmailEmissao.h"
#include "emission/TOtr_NotaFiscalCorrecaoCCeSendEmail.h"

namespace {

class EmailCarta : public BaseEmailEmissao {
protected:
    // A letter of an issued invoice, sent to the fake authority; its ID.
    qint32 CartaEnviada()
    {
        FNota = NotaEmitida();
        qint32 a = 0;
        EXPECT_EQ(NovaCarta(FNota, kTexto, &a), S("<sem erro>"));
        EXPECT_EQ(Enviar(a), S("<sem erro>"));
        return a;
    }
    std::unique_ptr<TOtr_NotaFiscalCorrecaoCCeSendEmail> Novo()
    {
        return std::unique_ptr<TOtr_NotaFiscalCorrecaoCCeSendEmail>(
            TBase::Create<TOtr_NotaFiscalCorrecaoCCeSendEmail>(nullptr));
    }
    qint32 FNota = 0;
};

TEST_F(EmailCarta, ClienteETransportadoraFicticiosNadaVai)
{
    const qint32 a = CartaEnviada();
    Executar(S("update CADASTRO set E_MAIL = 'naotem@naotem.com', E_MAIL_ALTERNATIVO = 'alt@c1.com.br' where ID = 31"));
    Executar(S("update CADASTRO set E_MAIL = 'NAOTEM@NAOTEM.COM.BR' where ID = 32"));
    Executar(S("update NOTA_FISCAL set FK_TRANSPORTADORA = 32 where ID = %1").arg(FNota));
    auto e = Novo();
    e->AddCCE(a);
    EXPECT_TRUE(e->Mensagens().isEmpty());
    EXPECT_EQ(Erro([&] { e->AddCCE(a, S("naotem@naotem.com")); }).toStdString(),
              std::string(TOtr_NotaFiscalNFESendEmail::kDestinatarioInvalido));
    EXPECT_EQ(Erro([&] { e->AddCCE(999999); }).toStdString(),
              std::string(TOtr_NotaFiscalCorrecaoCCeSendEmail::kCartaNaoEncontrada));
}

// An explicit address replaces the parties, yet the alternative field still goes, whole, as
// one Cc entry; the server then receives each of its addresses.
TEST_F(EmailCarta, ExplicitoComAlternativoNumaCopiaEEnviada)
{
    const qint32 a = CartaEnviada();
    Executar(S("update CADASTRO set E_MAIL_ALTERNATIVO = 'a@c1.com.br; b@c1.com.br' where ID = 31"));
    auto e = Novo();
    e->AddCCE(a, S("fiscal@cliente.com.br"));
    ASSERT_EQ(e->Mensagens().size(), 1);
    const TMensagemVista m = e->Mensagens().first();
    EXPECT_EQ(m.Para, QStringList{S("fiscal@cliente.com.br")});
    EXPECT_EQ(m.Copia, QStringList{S("a@c1.com.br; b@c1.com.br")});
    EXPECT_EQ(m.Assunto.toStdString(),
              S("Carta De Correção Eletronica (CCe) da NFE Nro:%1 - E1 COMERCIO NORMAL").arg(Numero(FNota)).toStdString());
    const QStringList lLinhas = m.Corpo.split(QLatin1Char('\r'));
    ASSERT_EQ(lLinhas.size(), 16);
    EXPECT_EQ(lLinhas.at(10), S("   ") + Chave(FNota));
    EXPECT_EQ(lLinhas.at(12), S("Carta de Correção de Nro:") + DaCarta(a, "LOTE_ID"));
    QStringList lNomes;
    for (const QString &f : m.Anexos)
        lNomes << QFileInfo(f).fileName();
    EXPECT_EQ(lNomes, (QStringList{S("CartaCorrecao_%1.pdf").arg(a), Chave(FNota) + S("-110110-procEventoNFe.xml")}));
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(m.Anexos.first()).contains(kTexto.left(20)));
    e->Enviar();
    EXPECT_TRUE(e->Mensagens().isEmpty());
    ASSERT_EQ(FSmtp->Quantidade(), 1);
    EXPECT_EQ(FSmtp->Recebidas().first().Para,
              (QStringList{S("fiscal@cliente.com.br"), S("a@c1.com.br"), S("b@c1.com.br")}));
    const TMensagemMime r(FSmtp->Recebidas().first().Dados);
    EXPECT_EQ(r.Anexos().size(), 2);
}

// Without the company's account its address answers and gets the blind copy.
TEST_F(EmailCarta, SemContaEnderecoDaEmpresaResponderEOculta)
{
    const qint32 a = CartaEnviada();
    Executar(S("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = null where FK_EMPRESA = 21"));
    auto e = Novo();
    e->AddCCE(a);
    ASSERT_EQ(e->Mensagens().size(), 1);
    const TMensagemVista m = e->Mensagens().first();
    EXPECT_EQ(m.Para, QStringList{S("compras@c1.com.br")});
    EXPECT_EQ(m.ResponderPara, QStringList{S("e1@exemplo.com.br")});
    EXPECT_EQ(m.CopiaOculta, QStringList{S("e1@exemplo.com.br")});
    EXPECT_EQ(e->MailID(), 0);
}

// The letter operation's hook, once installed, mails the letter through the account.
TEST_F(EmailCarta, OperacaoDaCartaEnviaPeloAviso)
{
    InstalarAvisosEmissao();
    const qint32 n = NotaEmitida();
    EmailDeTeste::AguardarSegundoPlano();
    FSmtp->AguardarMensagens(1);
    const int lAntes = FSmtp->Quantidade();
    qint32 a = 0;
    ASSERT_EQ(NovaCarta(n, kTexto, &a), S("<sem erro>"));
    ASSERT_EQ(Enviar(a), S("<sem erro>"));
    ASSERT_EQ(FSmtp->Quantidade(), lAntes + 1);
    EXPECT_TRUE(TMensagemMime(FSmtp->Recebidas().last().Dados).Cabecalho(S("Subject")).startsWith(S("Carta De Correção")));
}

}  // namespace
