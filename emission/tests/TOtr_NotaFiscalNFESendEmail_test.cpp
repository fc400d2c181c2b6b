// The e-mail of issued documents on a real database, the documents issued at the fake SEFAZ
// authority: the recipients' rules, the texts, the DANFE and XML attached, the batch archive,
// and what the fake SMTP server receives from the background sender.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "BaseEmailEmissao.h"
#include "TArquivoZip.h"
#include "danfe/TDanfeNFe.h"
#include "mensagens/uT_LayoutEmailutils.h"

namespace {

class EmailNota : public BaseEmailEmissao {
protected:
    std::unique_ptr<TOtr_NotaFiscalNFESendEmail> Novo()
    {
        return std::unique_ptr<TOtr_NotaFiscalNFESendEmail>(TBase::Create<TOtr_NotaFiscalNFESendEmail>(nullptr));
    }
};

// Issued from the emission road with the notice installed: the customer receives the NF-e,
// its DANFE (the key readable in the PDF) and its XML, the lines of the body joined by CR.
TEST_F(EmailNota, EmitidaChegaAoServidorComDanfeEXml)
{
    InstalarAvisosEmissao();
    const qint32 n = NotaEmitida();
    const TMensagemMime m = Recebida();
    EXPECT_EQ(FSmtp->Recebidas().first().Para, QStringList{S("compras@c1.com.br")});
    EXPECT_EQ(m.Cabecalho(S("Subject")), S("NFE Nro:%1 - E1 COMERCIO NORMAL").arg(Numero(n)));
    const QStringList lLinhas = m.Texto().split(QLatin1Char('\r'));
    ASSERT_EQ(lLinhas.size(), 15) << m.Texto().toStdString();
    EXPECT_FALSE(m.Texto().contains(QLatin1Char('\n')));
    EXPECT_EQ(lLinhas.at(0), S("Esta mensagem refere-se à Nota Fiscal Eletrônica Nro.%1 emitida pela empresa: ").arg(Numero(n)));
    EXPECT_EQ(lLinhas.at(2), S("Razão Social: E1 COMERCIO NORMAL"));
    EXPECT_EQ(lLinhas.at(3), S("E-mail: e1@exemplo.com.br"));
    EXPECT_EQ(lLinhas.at(8), S("   ") + T_LayoutEmailutils::EnderecoConsultaNFe());
    EXPECT_EQ(lLinhas.at(10), S("   ") + Chave(n));
    EXPECT_EQ(lLinhas.last(), S("  ") + TOtr_NotaFiscalNFESendEmail::SiteFornecedor());
    const QString lXml = Chave(n) + S("-nfe.xml");
    const QString lPdf = S("NotaNro_%1.pdf").arg(Numero(n));
    ASSERT_EQ(m.Anexos().size(), 2);
    ASSERT_TRUE(m.Anexos().contains(lPdf) && m.Anexos().contains(lXml));
    EXPECT_TRUE(m.Anexos().value(lXml).contains(("<chNFe>" + Chave(n) + "</chNFe>").toUtf8()));
    const QString lTexto = RelatorioTeste::PdfParaTexto(Gravar(S("danfe.pdf"), m.Anexos().value(lPdf)));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(Chave(n)))) << lTexto.left(300).toStdString();
}

// Who receives one document, by the invoice's parties and an explicit address.
struct CasoDestino {
    const char *nome;
    const char *comandos;      // run on the issued invoice (its id as %1), "|"-separated
    const char *explicito;
    const char *para;          // expected To, ","-joined; "-" nothing queued
    const char *copia;         // expected Cc
    const char *erro;
};
const CasoDestino kDestinos[] = {
    {"explicito_ficticio_em_maiusculas", "", "NAOTEM@NAOTEM.COM", "-", "", "O E-Mail do destinatário não é valido!"},
    {"explicito_ficticio_com_brancos", "", "  naotem@naotem.com.br  ", "-", "", "O E-Mail do destinatário não é valido!"},
    {"explicito_ficticio_com_acento", "", "naotém@naotem.com", "-", "", "O E-Mail do destinatário não é valido!"},
    {"explicito_invalido", "", "compras.c1.com.br", "-", "", "O E-Mail do destinatário não é valido!"},
    {"explicito_valido_suprime_os_demais",
     "update CADASTRO set E_MAIL_ALTERNATIVO = 'alt@c1.com.br' where ID = 31|"
     "update NOTA_FISCAL set NFCE_EMAIL = 'consumidor@teste.com.br', FK_TRANSPORTADORA = 32 where ID = %1",
     "outro@teste.com.br", "outro@teste.com.br", "", ""},
    {"cliente_consumidor_e_transportadora",
     "update CADASTRO set E_MAIL = 'frete@c2.com.br' where ID = 32|"
     "update NOTA_FISCAL set NFCE_EMAIL = 'consumidor@teste.com.br', FK_TRANSPORTADORA = 32 where ID = %1",
     "", "compras@c1.com.br,consumidor@teste.com.br,frete@c2.com.br", "", ""},
    {"alternativo_com_dois_enderecos_da_dois_cc",
     "update CADASTRO set E_MAIL_ALTERNATIVO = 'a@c1.com.br; b@c1.com.br' where ID = 31", "", "compras@c1.com.br",
     "a@c1.com.br,b@c1.com.br", ""},
    {"ficticios_e_sem_transportadora_nada_vai",
     "update CADASTRO set E_MAIL = 'NaoTem@NaoTem.com.br', E_MAIL_ALTERNATIVO = 'alt@c1.com.br' where ID = 31", "",
     "-", "", ""},
};

class DestinosNota : public EmailNota, public testing::WithParamInterface<CasoDestino> {};

TEST_P(DestinosNota, ConfereComAsRegras)
{
    const CasoDestino &c = GetParam();
    const qint32 n = NotaEmitida();
    for (const QString &s : S(c.comandos).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        Executar(s.contains(S("%1")) ? s.arg(n) : s);
    auto e = Novo();
    EXPECT_EQ(Erro([&] { e->AddNFE(n, S(c.explicito)); }).toStdString(), *c.erro ? std::string(c.erro) : "<sem erro>");
    if (S(c.para) == S("-")) {
        EXPECT_TRUE(e->Mensagens().empty());
        e->Enviar();
        EmailDeTeste::AguardarSegundoPlano();
        EXPECT_EQ(FSmtp->Quantidade(), 0);
        return;
    }
    ASSERT_EQ(e->Mensagens().size(), 1u);
    const TMensagemVista m = e->Mensagens().front();
    EXPECT_EQ(m.Para.join(S(",")), S(c.para));
    EXPECT_EQ(m.Copia.join(S(",")), S(c.copia));
    // The company's account is set for NF-e: its address is no Reply-To, and no Bcc without
    // the account's copy flag.
    EXPECT_TRUE(m.ResponderPara.isEmpty());
    EXPECT_TRUE(m.CopiaOculta.isEmpty());
    EXPECT_EQ(e->MailID(), 1);
}

INSTANTIATE_TEST_SUITE_P(Emails, DestinosNota, testing::ValuesIn(kDestinos),
                         [](const auto &info) { return std::string(info.param.nome); });

// Without an account the company's address answers; with the account's copy flag it gets a
// blind copy.
TEST_F(EmailNota, EnderecoDaEmpresaPelaConta)
{
    const qint32 n = NotaEmitida();
    Executar(S("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = null where FK_EMPRESA = 21"));
    auto e = Novo();
    e->AddNFE(n);
    ASSERT_EQ(e->Mensagens().size(), 1u);
    EXPECT_EQ(e->Mensagens().front().ResponderPara, QStringList{S("e1@exemplo.com.br")});
    EXPECT_TRUE(e->Mensagens().front().CopiaOculta.isEmpty());
    EXPECT_EQ(e->MailID(), 0);
    e->Clear();
    Executar(S("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = 1 where FK_EMPRESA = 21"));
    Executar(S("update EMAIL set COPIA_EMPRESA = 'S' where ID = 1"));
    e->AddNFE(n);
    ASSERT_EQ(e->Mensagens().size(), 1u);
    EXPECT_TRUE(e->Mensagens().front().ResponderPara.isEmpty());
    EXPECT_EQ(e->Mensagens().front().CopiaOculta, QStringList{S("e1@exemplo.com.br")});
}

// Three NF-e in archive mode: one message, to the first document's recipients, whose one
// attachment holds the three DANFEs and the XML files.
TEST_F(EmailNota, LoteDeTresNotasNumArquivo)
{
    QList<qint32> lNotas;
    for (int i = 0; i < 3; ++i)
        lNotas << NotaEmitida(10 + i, 1001 + i);
    auto e = Novo();
    e->FEnviarZIP = true;
    e->FZipAux = 0;
    e->FZipFileName = FTemporaria.filePath(S("notas.zip"));
    for (qint32 n : lNotas)
        e->AddNFE(n);
    ASSERT_EQ(e->Mensagens().size(), 1u);
    EXPECT_EQ(e->Mensagens().front().Anexos, QStringList{e->FZipFileName});
    EXPECT_EQ(e->Mensagens().front().Assunto, S("NFE - E1 COMERCIO NORMAL"));
    EXPECT_FALSE(e->Mensagens().front().Corpo.contains(S("Use o seguinte chave de acesso:")));
    e->Enviar();
    const TMensagemMime m = Recebida();
    ASSERT_EQ(m.Anexos().keys(), QStringList{S("notas.zip")});
    const QString lListagem =
        RelatorioTeste::Executar(S("unzip"), {S("-l"), Gravar(S("notas.zip"), m.Anexos().value(S("notas.zip")))});
    int lXmls = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(lListagem.contains(S("NotaNro_%1.pdf").arg(Numero(lNotas.at(i))))) << lListagem.toStdString();
        lXmls += lListagem.contains(Chave(lNotas.at(i)) + S("-nfe.xml")) ? 1 : 0;
    }
    EXPECT_EQ(lXmls, 3);
}

// A denied NF-e has no authorised document to draw from: the DANFE of the invoice tables.
TEST_F(EmailNota, DenegadaLevaODanfeDaNota)
{
    const qint32 n = NotaEmitida();
    Executar(S("update NOTA_FISCAL set STATUS = 4 where ID = %1").arg(n));
    auto e = Novo();
    e->AddNFE(n);
    ASSERT_EQ(e->Mensagens().size(), 1u);
    const QStringList a = e->Mensagens().front().Anexos;
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(a.first()).contains(S("SEM VALOR FISCAL")));
}

// The NFC-e of the test environment links the state's test consultation page.
TEST_F(EmailNota, NfceDeHomologacaoLinkaAConsultaDeTeste)
{
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    ASSERT_EQ(Emitir(n), S("<sem erro>"));
    ASSERT_EQ(Inteiro(S("select first 1 AMBIENTE from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = %1").arg(n)), 1);
    auto e = Novo();
    e->AddNFE(n);
    ASSERT_EQ(e->Mensagens().size(), 1u);
    const TMensagemVista m = e->Mensagens().front();
    const QString lTeste = T_LayoutEmailutils::EnderecoConsultaNFCe(S("SP"), false, 21);
    ASSERT_NE(lTeste, T_LayoutEmailutils::EnderecoConsultaNFCe(S("SP"), true, 21));
    EXPECT_TRUE(m.Corpo.split(QLatin1Char('\r')).contains(S("Consulte pela Chave de Acesso em ") + lTeste))
        << m.Corpo.toStdString();
    EXPECT_EQ(m.Assunto, S("NFC-e Nro:%1 - E1 COMERCIO NORMAL").arg(Numero(n)));
    ASSERT_EQ(m.Anexos.size(), 2);
    EXPECT_EQ(QFileInfo(m.Anexos.first()).fileName().toStdString(),
              S("NFCeNro_%1.pdf").arg(Numero(n).toInt(), 9, 10, QLatin1Char('0')).toStdString());
}

// One object serves one company; an invoice that is no fiscal document is ignored.
TEST_F(EmailNota, SegundaEmpresaRecusadaENotaSemDocumentoIgnorada)
{
    const qint32 a = NotaEmitida(10, 1001);
    const qint32 b = NotaEmitida(11, 1002);
    Executar(S("update NOTA_FISCAL set FK_EMPRESA = 22 where ID = %1").arg(b));
    Executar(S("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO) values (9022, 22, 0)"));
    auto e = Novo();
    e->AddNFE(a);
    EXPECT_EQ(Erro([&] { e->AddNFE(b); }).toStdString(), std::string(TOtr_NotaFiscalNFESendEmail::kEmpresasDiferentes));
    EXPECT_EQ(e->Mensagens().size(), 1u);
    Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 1 where ID = %1").arg(b));
    EXPECT_EQ(Erro([&] { e->AddNFE(b); }).toStdString(), "<sem erro>");
    EXPECT_EQ(Erro([&] { e->AddNFE(999999); }).toStdString(), "<sem erro>");
    EXPECT_EQ(e->Mensagens().size(), 1u);
}

// The cancellation's e-mail goes through the same sender: both XML files travel.
TEST_F(EmailNota, CanceladaLevaAsDuasXml)
{
    const qint32 n = NotaEmitida();
    Executar(S("insert into NOTA_FISCAL_NFE (ID, FK_NOTA_FISCAL, XML_TIPO, CHAVE_ACESSO, XML_ARQUIVO) "
               "values (gen_id(GEN_NOTA_FISCAL_NFE, 1), %1, 1, '%2', '<procEventoNFe/>')")
                 .arg(n)
                 .arg(Chave(n)));
    auto e = Novo();
    e->AddNFE(n);
    const QList<TMensagemVista> lMensagens = e->Mensagens();
    ASSERT_EQ(lMensagens.size(), 1);
    QStringList lNomes;
    for (const QString &a : lMensagens.front().Anexos)
        lNomes << QFileInfo(a).fileName();
    EXPECT_EQ(lNomes, (QStringList{S("NotaNro_%1.pdf").arg(Numero(n)), Chave(n) + S("-nfe.xml"),
                                   Chave(n) + S("-110111-procEventoNFe.xml")}));
}

}  // namespace
