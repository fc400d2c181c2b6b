// The consumer's WhatsApp notice of an NFC-e issued at the fake authority: the template's
// placeholders, the PDF and XML uploaded to the fake uploader as links, the message through
// the fake gateway, and the refusals.
#include <gtest/gtest.h>

#include "BaseEnvioSefaz.h"
#include "FakeHttpServer.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/AvisosEmissao.h"
#include "emission/TOtr_NotaFiscalNFESendWhatsApp.h"
#include "mensagens/uT_LayoutEmailutils.h"
#include "mensagens/uT_WhatsApp.h"

namespace {

// The query string is part of the key under which the fake uploader finds its answer, so
// registering this same text again replaces the answer set in SetUp.
const char *const kUpload = "/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload";

// Fixture with two fake servers beside the fake authority: the uploader turns files into links and
// the gateway takes the message. SetUp must leave three things in agreement: the server addresses
// in the environment, the rows of company 21 and the settings already in memory.
class AvisoWhatsApp : public BaseEnvioSefaz {
protected:
    void SetUp() override
    {
        TPZ_Sistema::GetTempDir();
        BaseEnvioSefaz::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function; without this return the
        // rows below would be written on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The environment belongs to the whole process, so TearDown removes both variables again.
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO", FGateway.Url().toUtf8());
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER", FUploader.Url().toUtf8());
        FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/user/lojateste"), 200, "{}");
        FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/hsm"), 200, "{}");
        // The answer depends on the file name in the request body: one ending in .pdf gets a.pdf,
        // anything else a.xml. Distinct links let a test see whether LINK_PDF and LINK_XML were
        // swapped.
        FUploader.Responder(S(kUpload), [](const TFakeHttpServer::TRequisicao &r) {
            TFakeHttpServer::TResposta a;
            a.Corpo = r.Corpo.contains(".pdf\"") ? QByteArray("{\"result\":\"true\",\"link\":\"https://arq.exemplo/a.pdf\"}")
                                                 : QByteArray("{\"result\":\"true\",\"link\":\"https://arq.exemplo/a.xml\"}");
            return a;
        });
        TWhatsAppConfig c;
        c.NomeAPI = S("lojateste");
        c.APIKey = S("chave");
        c.TelefoneEnvio = S("5511900001111");
        c.UsuarioServico = S("usuario");
        c.SenhaServico = S("senha");
        c.IDEmpresa = 21;
        TAbsTransaction t(FBase.get());
        const qint32 lConfig = T_WhatsAppConfig::Gravar(0, c, &t);
        // {{nro_nota}} is in lower case on purpose: it has to survive into the message that the
        // first test expects.
        Executar(S("insert into INTEGRACAO_WP_TEMPLATE (ID, DESCRICAO, TEXTO) values (1, 'NFC-e', "
                   "'Olá {{CLIENTE_RAZAO_SOCIAL}}, sua nota {{nro_nota}} de {{TOTAL_NOTA}}: {{LINK_PDF}} {{LINK_XML}} "
                   "{{LINK_CONSULTA}}')"));
        Executar(S("update PARAMETROS_IMPRESSO set FK_WP_CONFIG = %1, FK_WP_TEMPLATE_NFCE = 1 where FK_EMPRESA = 21")
                     .arg(lConfig));
        // Set for each test because the settings object is global and the refusals test turns the
        // module off.
        GSysCfg()->Geral()->Modulos()->WhatsApp()->Utiliza = true;
        // The company's settings may have been read before these rows: set them as loaded.
        TSysCfgEmpresaWhatsApp *w = GSysCfg()->Empresa(21)->WhatsApp();
        w->Configuracao = lConfig;
        w->TemplateNFCe = 1;
    }
    void TearDown() override
    {
        // The hook is static; emptied here so that issuing in a later test does not call a notice
        // installed by this one.
        TExp_NotaFiscalEletronica::AvisarCliente() = {};
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO");
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER");
        BaseEnvioSefaz::TearDown();
    }
    // Model and phone are written before Emitir, so the document is issued with both in place. The
    // price becomes the invoice total. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    qint32 NfceEmitida(double pPreco = 100)
    {
        Pedido(10, {{1, pPreco}});
        const qint32 n = Faturar(10);
        FazerNFCe(n);
        Executar(S("update NOTA_FISCAL set NFCE_WHATSAPP = '(11) 98765-4321' where ID = %1").arg(n));
        EXPECT_EQ(Emitir(n), S("<sem erro>"));
        return n;
    }
    std::unique_ptr<TOtr_NotaFiscalNFESendWhatsApp> Novo()
    {
        return std::unique_ptr<TOtr_NotaFiscalNFESendWhatsApp>(TBase::Create<TOtr_NotaFiscalNFESendWhatsApp>(nullptr));
    }
    // Hides the inherited helper to give std::string, which compares directly with literals; tests
    // that compare with S(...) call EmissaoTeste::Erro by its full name.
    static std::string Erro(const std::function<void()> &f) { return EmissaoTeste::Erro(f).toStdString(); }

    TFakeHttpServer FGateway;
    TFakeHttpServer FUploader;
};

// Issued through the road with the WhatsApp notice asked: the links of the uploaded PDF and
// XML and the test consultation page reach the gateway, encoded, for the number on the invoice.
TEST_F(AvisoWhatsApp, EmitidaChegaAoGatewayComOsLinks)
{
    InstalarAvisosEmissao();
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Executar(S("update NOTA_FISCAL set NFCE_WHATSAPP = '(11) 98765-4321' where ID = %1").arg(n));
    Driver().NotaAdd(n);
    ASSERT_EQ(EmissaoTeste::Erro([&] { Driver().Enviar(true); }), S("<sem erro>"));
    // A failed notice does not make Enviar throw, it only adds a line to FAvisos, so the check
    // above would pass even if nothing had been sent.
    EXPECT_FALSE(FAvisos.join(S("|")).contains(S("WhatsApp"))) << FAvisos.join(S("|")).toStdString();
    ASSERT_EQ(FUploader.Quantidade(), 2);
    ASSERT_EQ(FGateway.Quantidade(), 2);
    // The phone travels alone in the first request and the message in the second; "(11)
    // 98765-4321" is reduced to its digits in both.
    EXPECT_EQ(FGateway.Recebidas().at(0).Corpo, QByteArray("telefone=11987654321"));
    const QByteArray lCorpo = FGateway.Ultima().Corpo;
    EXPECT_TRUE(lCorpo.contains("&destination=11987654321&")) << lCorpo.constData();
    // Built with the same encoder as the message, so this compares the content and the order of
    // the links, not the encoding itself.
    const QString lEsperado = T_WhatsApp::CodificarMensagem(
        S("Olá C1 LOJA SP, sua nota {{nro_nota}} de R$ 300,00: https://arq.exemplo/a.pdf https://arq.exemplo/a.xml ")
        + T_LayoutEmailutils::EnderecoConsultaNFCe(S("SP"), false, 21));
    EXPECT_TRUE(lCorpo.contains(lEsperado.toUtf8())) << lCorpo.constData();
}

// The placeholders: names filled from the document's columns as the Part formats them, a
// lower-case name left, a lone brace ending the scan.
TEST_F(AvisoWhatsApp, SubstituirCampos)
{
    // 1234.5 needs both the thousands point and the decimal comma: R$ 1.234,50.
    const qint32 n = NfceEmitida(1234.5);
    auto w = Novo();
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    // Placeholders are matched to column names, hence the alias CLIENTE_RAZAO_SOCIAL.
    q.SQL().SetText(S("select N.TOTAL_NOTA, C.RAZAO_SOCIAL as CLIENTE_RAZAO_SOCIAL, N.NRO_NOTA, N.MODELO_DOC_FISCAL "
                      "from NOTA_FISCAL N join CADASTRO C on C.ID = N.FK_CADASTRO where N.ID = %1")
                        .arg(n));
    q.Open();
    // "%1" stands for the invoice number, known only at run time. A lone "{" stops the scan, so
    // the {{NRO_NOTA}} after it stays as typed; a lone "}" does not, and the name after it is
    // filled.
    const struct {
        const char *modelo, *esperado;
    } kCasos[] = {
        {"{{CLIENTE_RAZAO_SOCIAL}} pagou {{TOTAL_NOTA}}", "C1 LOJA SP pagou R$ 1.234,50"},
        {"nota {{nro_nota}} e {{NRO_NOTA}}", "nota {{nro_nota}} e %1"},
        {"chave { sem par {{NRO_NOTA}}", "chave { sem par {{NRO_NOTA}}"},
        {"fecha } antes {{NRO_NOTA}}", "fecha } antes %1"},
        {"{{DESCONHECIDO}} fica", "{{DESCONHECIDO}} fica"},
        {"", ""},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(w->SubstituirCampos(q, S(c.modelo)).toStdString(),
                  S(c.esperado).replace(S("%1"), q.FieldByName(S("NRO_NOTA")).AsString()).toStdString())
            << c.modelo;
    q.Close();
    t.Commit();
}

TEST_F(AvisoWhatsApp, RecusasENotaFiscalIgnorada)
{
    // Issued without installing the notices, so the final count of zero at the gateway covers the
    // whole test.
    const qint32 n = NfceEmitida();
    FUploader.Responder(S(kUpload), [](const TFakeHttpServer::TRequisicao &) {
        TFakeHttpServer::TResposta a;
        a.Corpo = "{\"result\":\"false\",\"error\":\"cota excedida\"}";
        return a;
    });
    auto w = Novo();
    EXPECT_EQ(Erro([&] { w->AddNota(n); }), "Não foi possivel enviar arquivo!\rErro: cota excedida");
    // The uploader is still refusing here, yet the template's error is the one reported: the text
    // is checked before anything is uploaded.
    Executar(S("update INTEGRACAO_WP_TEMPLATE set TEXTO = null"));
    EXPECT_EQ(Erro([&] { w->AddNota(n); }), "Nenhum texto encontrado no Template de NFC-e!");
    // With the template empty and the uploader refusing, silence shows that the model is tested
    // first. A new object is used so that its empty recipient and message owe nothing to the
    // earlier attempts.
    Executar(S("update NOTA_FISCAL set MODELO_DOC_FISCAL = 24 where ID = %1").arg(n));
    auto lNFe = Novo();
    EXPECT_EQ(Erro([&] { lNFe->AddNota(n); }), "<sem erro>");
    EXPECT_TRUE(lNFe->Destinatario().isEmpty());
    EXPECT_TRUE(lNFe->Mensagem().isEmpty());
    // Configuration and template ids are still set; with the module off, Enviar gives this same
    // text.
    GSysCfg()->Geral()->Modulos()->WhatsApp()->Utiliza = false;
    EXPECT_EQ(Erro([&] { w->Enviar(); }), "Configuração ou Template não indicado no parâmetros por empresa!");
    EXPECT_EQ(FGateway.Quantidade(), 0);
}

// The gateway's refusal reaches the caller as its text; the invoice stays issued.
TEST_F(AvisoWhatsApp, RecusaDoGatewayNaoDesfazAEmissao)
{
    InstalarAvisosEmissao();
    // Only the message path is refused; the path that takes the phone keeps its 200 from SetUp.
    FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/hsm"), 400, "Invalid src.phone passed");
    const qint32 n = NotaPadrao();
    FazerNFCe(n);
    Executar(S("update NOTA_FISCAL set NFCE_WHATSAPP = '11987654321' where ID = %1").arg(n));
    Driver().NotaAdd(n);
    ASSERT_EQ(EmissaoTeste::Erro([&] { Driver().Enviar(true); }), S("<sem erro>"));
    // The gateway's English text arrives translated, behind the notice's own prefix.
    EXPECT_TRUE(FAvisos.contains(S("Não foi possivel enviar a NFC-e via WhatsApp!\rErro: Telefone do Remetente inválido!")))
        << FAvisos.join(S("|")).toStdString();
    EXPECT_EQ(Coluna(n, "STATUS"), S("1"));
}

}  // namespace
