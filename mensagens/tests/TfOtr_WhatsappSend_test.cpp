// The WhatsApp send form driven by keys: the number typed and masked, the message escaped
// for the link, the files uploaded to the fake uploader and deleted, the click-to-chat link
// the desktop would open, the recipient search over the real tables, and a refused upload.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "FakeHttpServer.h"
#include "TPZ_String.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "mensagens/forms/RegistrarFormulariosMessaging.h"
#include "mensagens/forms/TfOtr_WhatsappSend.h"
#include "mensagens/uTOtr_WhatsappSend.h"
#include "relatorio/uTRel_Visualisador.h"
#include "testkit/tela/RoteiroTela.h"
#include "uTOtr_ExportarDados.h"
#include "uT_TipoComumException.h"

namespace {

// Includes the query string, as the fake server's answer is registered under the full target.
// UploadRecusado uses the same key to replace the default answer.
const char *const kUpload = "/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload";

// Sends a real temporary file through the form while the outside world is replaced: uploader and
// chat addresses come from environment variables, and links to open are recorded in Links. Tests
// put their script in AoAbrir before calling the send method, because the form is handled inside
// that call.
class FormularioWhatsApp : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER", FUploader.Url().toUtf8());
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_CHAT", "https://wa.exemplo");
        // The default answer accepts the upload. Its link is what each expected chat link ends
        // with, after a %0A.
        FUploader.Responder(S(kUpload), 200, "{\"result\":\"true\",\"link\":\"https://arq.exemplo/a.pdf\"}");
        ASSERT_TRUE(FPasta.isValid());
        FArquivo = FPasta.filePath(S("relatorio.pdf"));
        QFile f(FArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 relatorio");
        f.close();
        RegistrarWhatsApp();
        // Set after RegistrarWhatsApp, so the registration cannot put another opener over the
        // recorder.
        TOtr_WhatsappSend::AbrirLink() = [this](const QString &l) { Links << l; };
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = {};
        TfOtr_WhatsappSend::AoAbrir() = {};
        TOtr_WhatsappSend::AbrirLink() = {};
        TConsultaGenerica::Interceptador() = nullptr;
        // Environment variables belong to the whole process, so they would otherwise reach tests
        // outside this fixture.
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER");
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_CHAT");
        BaseLogin::TearDown();
    }
    static QString S(const char *p) { return QString::fromUtf8(p); }
    // A form the script left open is a failure, closed so the test goes on.
    static void ExigirFechado(TfOtr_WhatsappSend *f)
    {
        // mrNone means nothing has closed the form yet. Setting a result ends it, so a script that
        // fails to send gives a failed test and not one that hangs.
        if (f->ModalResult() == mrNone) {
            ADD_FAILURE() << "the form stayed open";
            f->SetModalResult(mrCancel);
        }
    }

    TFakeHttpServer FUploader;
    QTemporaryDir FPasta;
    QString FArquivo;
    QStringList Links, Erros;
};

struct CasoWhatsApp {
    // Also compared in the test body, where the masked case gets extra checks, so renaming that
    // case means changing both places.
    const char *nome;
    const char *mensagem;           // handed to the form
    std::vector<Passo> roteiro;
    const char *link;               // expected, "" none
    const char *memo;               // what the memo showed when the form opened
};

// Eleven digits get the 55 prefix, so 11987654321 becomes phone=5511987654321; ten digits leave
// the phone out of the link. In the message $, & and % become %24, %26 and %25 and spaces stay as
// they are. A CR LF pair is kept as a line break, %0A in the link, while a lone LF is dropped and
// runs of blanks shrink to one: "a   b\nc" shows as "a bc". The "!" lands in front because the
// caret starts at the beginning.
const CasoWhatsApp kCasos[] = {
    {"onze_digitos_mascarados_e_escapes", "Total R$ 10 & 5%\r\nObrigado",
     {{.foco = "BtnEd_Whatsapp", .texto = "11987654321"}, {.foco = "BtnEd_Whatsapp", .tecla = Qt::Key_Tab},
      {.foco = "Mm_Mensagem", .tecla = Qt::Key_F10}},
     "https://wa.exemplo/send?phone=5511987654321&text=Total R%24 10 %26 5%25%0AObrigado%0Ahttps://arq.exemplo/a.pdf",
     "Total R$ 10 & 5%\nObrigado"},
    {"dez_digitos_sem_telefone", "Oi",
     {{.foco = "BtnEd_Whatsapp", .texto = "1133334444"}, {.foco = "BtnEd_Whatsapp", .tecla = Qt::Key_F10}},
     "https://wa.exemplo/send?text=Oi%0Ahttps://arq.exemplo/a.pdf", "Oi"},
    {"brancos_e_lf_normalizados", "a   b\nc",
     {{.foco = "Mm_Mensagem", .texto = "!"}, {.foco = "Mm_Mensagem", .tecla = Qt::Key_F10}},
     "https://wa.exemplo/send?text=!a bc%0Ahttps://arq.exemplo/a.pdf", "a bc"},
    {"cancelar_nao_envia", "Oi", {{.foco = "Mm_Mensagem", .tecla = Qt::Key_Escape}}, "", "Oi"},
};

class RoteiroWhatsApp : public FormularioWhatsApp, public testing::WithParamInterface<CasoWhatsApp> {};

TEST_P(RoteiroWhatsApp, PeloTeclado)
{
    const CasoWhatsApp &c = GetParam();
    QString lMemo;
    TfOtr_WhatsappSend::AoAbrir() = [&](TfOtr_WhatsappSend *f) {
        // Read before any key is pressed, so it shows how the form prepared the message it was
        // handed.
        lMemo = f->Mm_Mensagem->toPlainText();
        EXPECT_EQ(f->focusWidget(), f->BtnEd_Whatsapp);
        // This case is split after its second step: Tab leaves the number field and the mask can
        // be checked before F10 sends and ends the form.
        if (std::string(c.nome) == "onze_digitos_mascarados_e_escapes") {
            TocarPassos(f, {c.roteiro.at(0), c.roteiro.at(1)});
            EXPECT_EQ(f->BtnEd_Whatsapp->text(), S("(11) 98765-4321"));
            SalvarTela(f, S("whatsapp_envio"));
            TocarPassos(f, {c.roteiro.at(2)});
        } else {
            TocarPassos(f, c.roteiro);
        }
        ExigirFechado(f);
    };
    TOtr_WhatsAppSendClass::SendWhatsappArquivos(S(c.mensagem), {FArquivo});
    EXPECT_EQ(Erros, QStringList());
    EXPECT_EQ(lMemo.toStdString(), c.memo);
    // An empty expected link marks the cancelled case: nothing opened, nothing uploaded, and the
    // file still on disk, as only a send may delete it.
    if (!*c.link) {
        EXPECT_TRUE(Links.isEmpty());
        EXPECT_EQ(FUploader.Quantidade(), 0);
        EXPECT_TRUE(QFile::exists(FArquivo));
        return;
    }
    ASSERT_EQ(Links.size(), 1);
    EXPECT_EQ(Links.first().toStdString(), c.link);
    ASSERT_EQ(FUploader.Quantidade(), 1);
    // Looks for the file's own bytes in the request body, so sending just its name would not pass.
    EXPECT_TRUE(FUploader.Ultima().Corpo.contains("%PDF-1.4 relatorio"));
    EXPECT_FALSE(QFile::exists(FArquivo)) << "an uploaded file is deleted";
}

INSTANTIATE_TEST_SUITE_P(WhatsApp, RoteiroWhatsApp, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// From the report viewer's button: the report named in the memo; a message longer than the
// memo's room is cut to 1,099 characters when the form shows.
TEST_F(FormularioWhatsApp, DoVisualizadorComTextoLongo)
{
    // SetUp's registration must have filled both hooks; a missing one stops the test here, before
    // the call below would invoke an empty function.
    ASSERT_TRUE(bool(TRel_Visualisador::Servicos().EnviarWhatsApp));
    ASSERT_TRUE(bool(TOtr_ExportarDados::EnviarWhatsApp()));
    TfOtr_WhatsappSend::AoAbrir() = [&](TfOtr_WhatsappSend *f) {
        EXPECT_EQ(f->Mm_Mensagem->toPlainText(), S("Visualize o relatório: Vendas do Mês"));
        f->Mm_Mensagem->setPlainText(QString(1200, QLatin1Char('x')));
        // The memo itself holds 1,100 characters, so 100 of the 1,200 are already gone. Preparar,
        // called again by hand, then takes off one more and leaves 1,099.
        EXPECT_EQ(f->Mm_Mensagem->toPlainText().size(), 1100);
        f->Preparar();
        EXPECT_EQ(f->Mm_Mensagem->toPlainText().size(), 1099);
        TocarPassos(f, {{.foco = "Mm_Mensagem", .tecla = Qt::Key_F10}});
        ExigirFechado(f);
    };
    TRel_Visualisador::Servicos().EnviarWhatsApp(FArquivo, S("Vendas do Mês"), S("Loja Centro"));
    ASSERT_EQ(Links.size(), 1);
    // The third argument, the shop's name, follows the message after a bare CR, and the cut does
    // not touch it. On failure only the last 80 characters are printed, as the link holds more
    // than a thousand.
    EXPECT_TRUE(Links.first().endsWith(QString(1099, QLatin1Char('x')) + S("\rLoja Centro%0Ahttps://arq.exemplo/a.pdf")))
        << Links.first().right(80).toStdString();
}

// A refused upload stops the send with the uploader's error, the link unopened and the form
// usable again (closed here with Esc).
TEST_F(FormularioWhatsApp, UploadRecusado)
{
    // Replaces the accepting answer from SetUp for the same address.
    FUploader.Responder(S(kUpload), 200, "{\"result\":\"false\",\"error\":\"cota excedida\"}");
    bool lReabilitado = false;
    TfOtr_WhatsappSend::AoAbrir() = [&](TfOtr_WhatsappSend *f) {
        TocarPassos(f, {{.foco = "Mm_Mensagem", .tecla = Qt::Key_F10}});
        // Has to be read inside the hook, while the form is still open; the result is checked
        // after the send call returns.
        lReabilitado = f->Btn_Enviar->isEnabled() && f->Btn_Fechar->isEnabled() && !f->ProgressBar1->isVisible();
        TocarPassos(f, {{.foco = "Mm_Mensagem", .tecla = Qt::Key_Escape}});
        ExigirFechado(f);
    };
    TOtr_WhatsAppSendClass::SendWhatsappArquivos(S("Oi"), {FArquivo}, S("11987654321"));
    EXPECT_EQ(Erros, QStringList{S("Não foi possivel enviar arquivo!\rErro: cota excedida")});
    EXPECT_TRUE(lReabilitado);
    EXPECT_TRUE(Links.isEmpty());
    // The file is deleted only after an accepted upload, so a refusal leaves it there for another
    // try.
    EXPECT_TRUE(QFile::exists(FArquivo));
}

// The search over the real tables: a party's WhatsApp of its main address and a Google
// contact's phone; an inactive party and a blank number stay out.
TEST_F(FormularioWhatsApp, PesquisaDeCadastrosEContatos)
{
    // Only party 70 may appear: 71 has a good number but STATUS 0, and the number of 72 is just
    // blanks. The Google phone is stored with TIPO 1, whereas the e-mail tests store addresses
    // with TIPO 0.
    Executar(S("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (70, 'CLIENTE WHATS', 1)"));
    Executar(S("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (71, 'INATIVO', 0)"));
    Executar(S("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (72, 'EM BRANCO', 1)"));
    Executar(S("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, WHATSAPP) values (70, 70, 0, '(11) 91111-2222')"));
    Executar(S("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, WHATSAPP) values (71, 71, 0, '11933334444')"));
    Executar(S("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, WHATSAPP) values (72, 72, 0, '  ')"));
    Executar(S("insert into EMAIL_GOOGLE_MASTER (ID, NOME) values (5, 'CONTATO GOOGLE')"));
    Executar(S("insert into EMAIL_GOOGLE_DETALHE (ID, FK_EMAIL_GOOGLE_MASTER, TIPO, DADO) values (1, 5, 1, '21955556666')"));
    QStringList lVistos;
    TConsultaGenerica::Interceptador() = [&](TConsultaGenerica &c) {
        EXPECT_EQ(c.vDefinicao.FieldResult, S("WHATSAPP"));
        EXPECT_EQ(c.vDefinicao.FormCaption, S("Consulta de WhatsApp de Cadastros"));
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        // Here the filter is applied outside the subquery, so it can use only columns the
        // statement returns. The order comes from the lookup's own definition, which makes the
        // sequence in lVistos part of the check.
        q.SQL().SetText(S("select X.WHATSAPP, X.GOOGLE from (%1) X where %2 order by X.%3")
                            .arg(c.vDefinicao.SQLSelect, c.vDefinicao.SQLFiltro, c.vDefinicao.SQLOrdem));
        // Each row is kept as number and Google flag, such as "21955556666:S", so one comparison
        // covers both columns.
        for (q.Open(); !q.Eof(); q.Next())
            lVistos << q.FieldByName(S("WHATSAPP")).AsString() + S(":") + q.FieldByName(S("GOOGLE")).AsString();
        q.Close();
        t.Commit();
        return Variant(S("21955556666"));
    };
    EXPECT_EQ(TOtr_WhatsAppSendClass::PesquisaCadastroWhatsapp(), S("21955556666"));
    // Compared before the form is opened, because F5 below runs the same interceptor again and
    // appends the rows a second time.
    EXPECT_EQ(lVistos, (QStringList{S("(11) 91111-2222:N"), S("21955556666:S")}));
    // F5 in the number field writes the chosen number.
    TfOtr_WhatsappSend::AoAbrir() = [&](TfOtr_WhatsappSend *f) {
        TocarPassos(f, {{.foco = "BtnEd_Whatsapp", .tecla = Qt::Key_F5}});
        // The field shows the number masked, so only its digits are compared.
        EXPECT_EQ(TPZ_String::GetNumber(f->BtnEd_Whatsapp->text()), S("21955556666"));
        TocarPassos(f, {{.foco = "Mm_Mensagem", .tecla = Qt::Key_Escape}});
        ExigirFechado(f);
    };
    // An empty file list still opens the form, and Escape closes it without a send.
    TOtr_WhatsAppSendClass::SendWhatsappArquivos(S("Oi"), {});
}

}  // namespace
