// The e-mail and the WhatsApp notice of issued documents: an authorised NF-e of 20 items
// (DANFE and XML) composed and delivered by the background sender to the fake SMTP server,
// and an NFC-e notice whose PDF and XML go to the fake uploader before the fake gateway takes
// the message. The documents are the writer's samples, signed with the test certificate and
// stored as SEFAZ would have authorised them.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "BenchFirebird.h"
#include "FakeHttpServer.h"
#include "FakeSmtpServer.h"
#include "NFeAssinadaTeste.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TestCertificates.h"
#include "ZelnarBench.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TOtr_NotaFiscalNFESendEmail.h"
#include "emission/TOtr_NotaFiscalNFESendWhatsApp.h"
#include "fiscal/TOtr_NotaFiscalNFEXML.h"
#include "mensagens/uT_WhatsApp.h"

// In bench_mensagens.cpp, beside the e-mail core (whose recipient type shares its name with
// the NF-e event's).
void AguardarEmailsSegundoPlano();
void ConfiarNoCATeste();

namespace {

// Everything both benchmarks need is built in the constructor: the database rows, the two stored
// documents and the two fake servers. Pasta is declared first and so destroyed last, after the
// servers.
struct TNotas {
    QTemporaryDir Pasta;
    std::unique_ptr<TFakeSmtpServer> Smtp;
    TFakeHttpServer Web;
    // Keys of the two NOTA_FISCAL rows. The loop in the constructor also derives the note numbers
    // from them, 1050 and 1060.
    qint32 NFe = 50, NFCe = 60;
    bool Pronto = false;

    // Stores one document as the XML of note pNota. The access key is read out of pXml itself, so
    // row and document cannot disagree; pXml has to be UTF-8. The fields are set before FileToDB,
    // which does the storing.
    void Guardar(TAbsDataBase *b, qint32 pNota, const QByteArray &pXml, TNFEXmlTipo pTipo)
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, b));
        x->NotaFiscalId = pNota;
        x->XMLTipo = pTipo;
        x->XMLText = QString::fromUtf8(pXml);
        x->ChaveDeAcesso = NFeAssinadaTeste::Chave(pXml);
        x->Ambiente = ParImpAmb_Homologacao;
        x->FileToDB();
    }
    TNotas()
    {
        TConexao c;
        c.Alias = BenchFirebird::CaminhoBase(QStringLiteral("mensagens_nota.fdb"));
        c.User = QStringLiteral("SYSDBA");
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        b->Conectar(c);
        ConfiarNoCATeste();
        // The server has to exist before the EMAIL row below is inserted, because that row records
        // its port.
        Smtp = std::make_unique<TFakeSmtpServer>(TTestCertificates::Padrao(), true);
        const auto Sql = [b](const QString &s, const std::vector<Variant> &v = {}) { b->ExecuteSQL(nullptr, s, v); };
        // Company 1 is expected in the base already; an update that matches no row would change
        // nothing and raise no error.
        Sql(QStringLiteral("update CADASTRO set E_MAIL = 'loja@empresa.com.br', CNPJ_CPF = '11.222.333/0001-81' where ID = 1"));
        // Goes in before the address, which refers to municipality 90.
        Sql(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                           "values (90, 3550308, 'SAO PAULO', 'SP', 'SP')"));
        Sql(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FK_UF_MUNICIPIO_IBGE, UF, FONE) "
                           "values (1, 1, 0, 90, 'SP', '(11) 3333-4444')"));
        Sql(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, E_MAIL, STATUS) values (50, 'CLIENTE', "
                           "'cliente@teste.com.br', 1)"));
        // The port is known only at run time and the password is stored in its protected form, so
        // both are bound as parameters. The row's ID 1 is what FK_EMAIL_NFE points to in the next
        // statement.
        Sql(QStringLiteral("insert into EMAIL (ID, NOME, EMAIL, PROVEDOR, PORTA, USUARIO, SENHA, COM_AUTENTICACAO, "
                           "TIPO_AUTENTICACAO, FORMATO, PRIORIDADE, ASSUNTO, COPIA_EMPRESA) values (1, 'NFE', "
                           "'remetente@teste.com.br', '127.0.0.1', ?, 'remetente@teste.com.br', ?, 'S', 3, 0, 2, 'NF-e', 'N')"),
            {Variant(Smtp->Porta()), Variant(TSysCfgSegredo::Proteger(QStringLiteral("segredo")))});
        // Both repositories lie inside the temporary folder, which is removed together with this
        // object.
        Sql(QStringLiteral("update PARAMETROS_IMPRESSO set FK_EMAIL_NFE = 1, NFE_DIRETORIO_REPOSITORIO = ?, "
                           "NFCE_DIRETORIO_REPOSITORIO = ? where FK_EMPRESA = 1"),
            {Variant(Pasta.filePath(QStringLiteral("nfe"))), Variant(Pasta.filePath(QStringLiteral("nfce")))});
        // Inserts (50, model 24, number 1050) and (60, model 33, number 1060), both for customer
        // 50, whose e-mail address was given above.
        for (const auto &[lId, lModelo] : {std::pair{NFe, 24}, std::pair{NFCe, 33}})
            Sql(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, NRO_NOTA, SERIE, MODELO_DOC_FISCAL, "
                               "STATUS, NFCE_WHATSAPP) values (?, 1, 50, ?, '1', ?, 1, '11987654321')"),
                {Variant(lId), Variant(1000 + lId), Variant(lModelo)});
        Guardar(b, NFe, NFeAssinadaTeste::Amostra(20), NfeXmlTp_EmissaoPropriaNormal);
        // The NFC-e is a model 65 sample of 3 items. It is filled, then signed, then wrapped as
        // processed, in that order, since each step works on the result of the one before.
        TNFe N;
        NFeW::PreencherAmostra(N, 65, 3);
        Guardar(b, NFCe, NFeAssinadaTeste::Processada(NFeAssinadaTeste::Assinar(N)), NfeXmlTp_CFEEmissaoPropria);

        // Both services are sent to the one fake server, which tells them apart by path.
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO", Web.Url().toUtf8());
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER", Web.Url().toUtf8());
        // The last segment of this path is the same text as NomeAPI below; keep the two in step.
        Web.Responder(QStringLiteral("/whatsapp/public/api/zelnar/gupshop/user/loja"), 200, "{}");
        Web.Responder(QStringLiteral("/whatsapp/public/api/zelnar/gupshop/hsm"), 202, "{}");
        // One fixed answer serves each upload, so the PDF and the XML get the same link.
        Web.Responder(QStringLiteral("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload"), 200,
                      R"({"result":"true","link":"https://arq.exemplo/a"})");
        TWhatsAppConfig w;
        w.NomeAPI = QStringLiteral("loja");
        w.APIKey = QStringLiteral("chave");
        w.TelefoneEnvio = QStringLiteral("5511900001111");
        w.UsuarioServico = QStringLiteral("usuario");
        w.SenhaServico = QStringLiteral("senha");
        // The identifier returned here is used twice below, in PARAMETROS_IMPRESSO and in the
        // company's settings, which must name the same configuration.
        const qint32 lConfig = T_WhatsAppConfig::Gravar(0, w);
        Sql(QStringLiteral("insert into INTEGRACAO_WP_TEMPLATE (ID, DESCRICAO, TEXTO) values (1, 'NFC-e', "
                           "'Olá {{CLIENTE_RAZAO_SOCIAL}}, sua NFC-e {{NRO_NOTA}} de {{TOTAL_NOTA}}: {{LINK_PDF}} "
                           "{{LINK_XML}} {{LINK_CONSULTA}}')"));
        Sql(QStringLiteral("update PARAMETROS_IMPRESSO set FK_WP_CONFIG = ?, FK_WP_TEMPLATE_NFCE = 1 where FK_EMPRESA = 1"),
            {Variant(lConfig)});
        DadosGerais->SetEmpresaID(1);
        GSysCfg()->Geral()->Modulos()->WhatsApp()->Utiliza = true;
        // Repeats in the settings object what the update above wrote to the table: configuration
        // lConfig and template 1.
        TSysCfgEmpresaWhatsApp *e = GSysCfg()->Empresa(1)->WhatsApp();
        e->Configuracao = lConfig;
        e->TemplateNFCe = 1;
        Pronto = true;
    }
};

TNotas &Notas()
{
    // Built on the first call and shared afterwards, so either benchmark can run alone and the
    // setup is done once.
    static TNotas n;
    return n;
}

void BM_NFeEmailEndToEnd(benchmark::State &state)
{
    TNotas &n = Notas();
    for (auto _ : state) {
        // The server is shared and its count keeps growing, so the wait below is for one more than
        // the count before sending: with 3 messages already received it waits for the 4th.
        const int lAntes = n.Smtp->Quantidade();
        try {
            std::unique_ptr<TOtr_NotaFiscalNFESendEmail> e(TBase::Create<TOtr_NotaFiscalNFESendEmail>(nullptr));
            e->AddNFE(n.NFe);
            e->Enviar();
        } catch (const std::exception &x) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError(x.what());
            break;
        }
        // Delivery happens in the background after Enviar, so the iteration waits for the sender
        // and then for the server to hold the message. Without both waits the time would cover
        // little more than composing.
        AguardarEmailsSegundoPlano();
        if (!n.Smtp->AguardarMensagens(lAntes + 1)) {
            state.SkipWithError("e-mail não entregue");
            break;
        }
    }
}
// Real time is needed because the sender works outside this thread, whose CPU time would miss it.
ZELNAR_BENCHMARK(BM_NFeEmailEndToEnd)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

void BM_NFCeWhatsAppNotice(benchmark::State &state)
{
    TNotas &n = Notas();
    for (auto _ : state) {
        try {
            std::unique_ptr<TOtr_NotaFiscalNFESendWhatsApp> w(TBase::Create<TOtr_NotaFiscalNFESendWhatsApp>(nullptr));
            w->AddNota(n.NFCe);
            // The iteration ends when Enviar returns; an exception is what marks the run as
            // failed.
            w->Enviar();
        } catch (const std::exception &x) {
            state.SkipWithError(x.what());
            break;
        }
    }
}
ZELNAR_BENCHMARK(BM_NFCeWhatsAppNotice)->Unit(benchmark::kMillisecond)->Repetitions(3)->UseRealTime();

}  // namespace
