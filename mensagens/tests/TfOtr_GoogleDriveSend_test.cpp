/*
 * Runs the Google screens against a fake provider: the Drive upload form, the account tab in the
 * settings form and the contact phone lookup. TelasGoogle registers the Google services, then
 * swaps the link opener and the clipboard for recorders and gives the operator a profile with a
 * photo. The Drive cases run their keys from a hook called when the form opens, and afterwards
 * compare the upload request with where the link went. The tests share static hooks, which
 * TearDown empties.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "GoogleFalso.h"
#include "PeloTeclado.h"
#include "consulta/uT_ConsultaContatosGoogle.h"
#include "consulta/uT_ConsultaGenerica.h"
#include "links/forms/uT_LinkCalendarLabel.h"
#include "mensagens/forms/RegistrarFormulariosMessaging.h"
#include "mensagens/forms/TfOtr_GoogleDriveSend.h"
#include "relatorio/uTRel_Visualisador.h"
#include "testkit/tela/RoteiroTela.h"
#include "ui/layout/themes/uTfCfg_CoresSistema.h"

// GoogleTest also uses this for the elements of a QStringList, so a mismatch in Avisos prints as
// readable text.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The Google ports as the start path fills them, over the fakes; the operator is user 1
// with a profile on the fake user-info service.
class TelasGoogle : public Google {
protected:
    void SetUp() override
    {
        Google::SetUp();
        if (HasFatalFailure())
            return;
        RegistrarGoogle();
        // Set after RegistrarGoogle, so that nothing it registers can replace the two recorders.
        TOtr_GoogleAPI::AreaTrabalho().AbrirLink = [this](const QString &u) { Abertos << u; };
        TOtr_GoogleAPI::AreaTrabalho().Copiar = [this](const QString &t) { Copiado = t; };
        DadosGerais->UsuarioAtual()->ID = 1;
        // The picture address points back at the fake provider, so loading the profile photo stays
        // on the same server. It is served by the /foto.png answer below.
        Provedor.Responder(QStringLiteral("/oauth2/v1/userinfo"), 200,
                           QStringLiteral(R"({"email":"loja@gmail.com","name":"Loja Teste","picture":"%1/foto.png"})")
                               .arg(Provedor.Url())
                               .toUtf8());
        QImage lFoto(32, 32, QImage::Format_RGB32);
        lFoto.fill(QColor(0x42, 0x85, 0xF4));
        QByteArray lPng;
        // The image is encoded as a real PNG in memory because the form has to decode it; the
        // Drive test checks that its pixmap is not null.
        QBuffer b(&lPng);
        b.open(QIODevice::WriteOnly);
        lFoto.save(&b, "PNG");
        Provedor.Responder(QStringLiteral("/foto.png"), 200, lPng, QStringLiteral("image/png"));
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Avisos << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // These hooks live outside the fixture, and several hold callbacks that capture it or a
        // test's local variables. Left set, they would run in a later test on objects that are
        // gone.
        Application().OnException = {};
        TConsultaGenerica::Interceptador() = nullptr;
        TfOtr_GoogleDriveSend::AoAbrir() = {};
        TRel_Visualisador::Servicos().EnviarGoogleDrive = {};
        T_LinkPhoneLabel::Contatos() = {};
        TConsultaContatosGoogle::AtualizarContatosGoogle() = {};
        TfCfg_CoresSistema::ContaGoogle() = {};
        DadosGerais->UsuarioAtual()->ID = 0;
        Google::TearDown();
    }
};

// The Drive form by keys: each step focuses a control, types and presses a key; then the
// upload's name and where the link went.
struct CasoDrive {
    // Used as the test's name suffix and in the screenshot's file name, so it keeps to letters,
    // digits and underscores.
    const char *nome;
    // False makes the Google login come back refused, so the form must not open.
    bool vinculado;
    std::vector<Passo> roteiro;
    QStringList avisos;
    const char *nomeNoDrive;  // null: nothing uploaded
    // Tells where the link goes: true expects one opened link and an empty clipboard, false the
    // reverse. Not checked when nothing was uploaded.
    bool abriuNavegador;
};

class FormularioDrive : public TelasGoogle, public testing::WithParamInterface<CasoDrive> {};

TEST_P(FormularioDrive, PeloTeclado)
{
    const CasoDrive &c = GetParam();
    if (c.vinculado)
        Vinculado();
    else
        Retorno = QStringLiteral("error=access_denied&state={state}");
    Drive(R"({"files":[{"id":"existente"}]})");
    const QString lArquivo = Arquivo(QStringLiteral("relatorio.pdf"), "%PDF-1.4 relatorio");
    bool lMostrou = false;
    QString lNomeInicial;
    // Runs inside SendArquivo, so the captured locals are still alive, and its results can be read
    // once that call returns.
    TfOtr_GoogleDriveSend::AoAbrir() = [&](TfOtr_GoogleDriveSend *f) {
        lMostrou = true;
        lNomeInicial = f->Mm_Arquivo->text();
        EXPECT_EQ(f->Lbl_Nome->text(), QStringLiteral("Loja Teste"));
        EXPECT_EQ(f->Lbl_Email->text(), QStringLiteral("loja@gmail.com"));
        EXPECT_FALSE(f->Img_User->pixmap().isNull());
        // Qt gives keyboard focus only within the active window, so without this setFocus might
        // not take effect.
        f->activateWindow();
        for (const Passo &p : c.roteiro) {
            // A step without a control goes to whatever has the focus. That is how "mensal"
            // reaches the name being edited after F2.
            QWidget *w = p.foco ? f->findChild<QWidget *>(QLatin1String(p.foco)) : f->focusWidget();
            // Stops the steps but not the hook, so the Escape below still reaches the form.
            if (!w) {
                ADD_FAILURE() << (p.foco ? p.foco : "focus");
                break;
            }
            w->setFocus();
            if (p.texto)
                QTest::keyClicks(w, QLatin1String(p.texto));
            // A key of 0 means the step only types.
            if (p.tecla)
                Pressionar(f, Qt::Key(p.tecla));
        }
        if (const char *d = getenv("ZELNAR_SCREENSHOTS_DIR"))
            f->grab().save(QString::fromLocal8Bit(d) + QStringLiteral("/google-drive-%1.png").arg(QLatin1String(c.nome)));
        Pressionar(f, Qt::Key_Escape);
    };
    TfOtr_GoogleDriveSendClass::SendArquivo(lArquivo);
    // The thread runs only when a login was needed. Linked cases never start it, and joining a
    // thread that is not joinable throws.
    if (Navegador.joinable())
        Navegador.join();
    EXPECT_EQ(lMostrou, c.vinculado);
    EXPECT_EQ(Avisos, c.avisos);
    const auto lPut = Pedidos(QStringLiteral("/upload/drive/v3/files"));
    if (!c.nomeNoDrive) {
        EXPECT_TRUE(lPut.isEmpty());
        return;
    }
    EXPECT_EQ(lNomeInicial, QStringLiteral("relatorio.pdf"));
    ASSERT_EQ(lPut.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lPut.first().Corpo).object().value(QStringLiteral("name")).toString(),
              QLatin1String(c.nomeNoDrive));
    EXPECT_EQ(Abertos.size(), c.abriuNavegador ? 1 : 0);
    // Opening the link and copying it exclude each other, so the clipboard must be empty exactly
    // when the browser was used.
    EXPECT_EQ(Copiado.isEmpty(), c.abriuNavegador);
}

// The two rename cases differ only in how the edit ends. Return commits "mensal" and the extension
// comes back, giving "mensal.pdf"; sending with F10 while the edit is uncommitted uses the bare
// text "mensal". In the last case Space switches Chk_AbrirNavegador off, so the link is copied and
// the file keeps its first name.
const CasoDrive kCasosDrive[] = {
    {"recusado_nao_abre", false, {}, {QStringLiteral("Não foi possível realizar o login no google")}, nullptr, false},
    {"renomeia_sem_extensao_e_abre",
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "mensal", .tecla = Qt::Key_Return}, {.tecla = Qt::Key_F10}},
     {},
     "mensal.pdf",
     true},
    {"renomeio_nao_gravado_vai_sem_extensao",
     true,
     {{.tecla = Qt::Key_F2}, {.texto = "mensal"}, {.foco = "Btn_Enviar", .tecla = Qt::Key_F10}},
     {},
     "mensal",
     true},
    {"sem_navegador_copia_o_link",
     true,
     {{.foco = "Chk_AbrirNavegador", .tecla = Qt::Key_Space}, {.tecla = Qt::Key_F10}},
     {},
     "relatorio.pdf",
     false},
};
INSTANTIATE_TEST_SUITE_P(Google, FormularioDrive, testing::ValuesIn(kCasosDrive),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelasGoogle, VisualizadorOfereceODrive)
{
    EXPECT_TRUE(bool(TRel_Visualisador::Servicos().EnviarGoogleDrive));
}

TEST_F(TelasGoogle, AbaContaGoogleVinculaMostraEDesconecta)
{
    Provedor.Responder(QStringLiteral("/token"), 200, R"({"access_token":"ga1","refresh_token":"gr1"})");
    // The second argument decides whether the Google tab can show: the next test passes false and
    // finds it hidden.
    std::unique_ptr<TfCfg_CoresSistema> f(TComponent::Create<TfCfg_CoresSistema>(nullptr, true));
    f->show();
    ASSERT_TRUE(f->PgCtrl_Principal->isTabVisible(f->PgCtrl_Principal->indexOf(f->TbSht_Google)));
    EXPECT_EQ(f->PgCtrl_Principal->tabText(f->PgCtrl_Principal->indexOf(f->TbSht_Google)), QStringLiteral("Conta Google"));
    f->PgCtrl_Principal->setCurrentWidget(f->TbSht_Google);
    EXPECT_EQ(f->PgCtrl_Google->currentWidget(), f->TbSht_GoogleLogar);
    QTest::mouseClick(f->findChild<QWidget *>(QStringLiteral("Btn_VincularGoogle")), Qt::LeftButton);
    // Joined without asking whether it is joinable, since the click must have started a login. It
    // also has to finish before Aberturas is read below.
    Navegador.join();
    EXPECT_EQ(f->PgCtrl_Google->currentWidget(), f->TbSht_GoogleLogado);
    EXPECT_EQ(f->Lbl_NomeGoogle->text(), QStringLiteral("Loja Teste"));
    EXPECT_EQ(f->Lbl_EmailGoogle->text(), QStringLiteral("loja@gmail.com"));
    if (const char *d = getenv("ZELNAR_SCREENSHOTS_DIR"))
        f->grab().save(QString::fromLocal8Bit(d) + QStringLiteral("/conta-google.png"));
    // Back to the tab later: linked, it shows the account without the browser.
    f->PgCtrl_Principal->setCurrentWidget(f->TbSht_Tema);
    // Taken after the login, so the comparison counts only openings caused by returning to the
    // tab.
    const int lAberturas = Aberturas;
    f->PgCtrl_Principal->setCurrentWidget(f->TbSht_Google);
    EXPECT_EQ(f->PgCtrl_Google->currentWidget(), f->TbSht_GoogleLogado);
    EXPECT_EQ(Aberturas, lAberturas);
    QTest::mouseClick(f->findChild<QWidget *>(QStringLiteral("Btn_Deslogar")), Qt::LeftButton);
    EXPECT_EQ(f->PgCtrl_Google->currentWidget(), f->TbSht_GoogleLogar);
    // Disconnecting has to remove the stored link as well as change the page.
    EXPECT_EQ(Linhas("SYS_USUARIO_INTEGRACAO"), 0);
    EXPECT_TRUE(Avisos.isEmpty());
}

TEST_F(TelasGoogle, AbaOcultaSemOsServicosOuNoPadraoDoSistema)
{
    std::unique_ptr<TfCfg_CoresSistema> s(TComponent::Create<TfCfg_CoresSistema>(nullptr, false));
    EXPECT_FALSE(s->PgCtrl_Principal->isTabVisible(s->PgCtrl_Principal->indexOf(s->TbSht_Google)));
    // Emptied before the second form is created. That form passes true, so only the empty hook can
    // explain its hidden tab.
    TfCfg_CoresSistema::ContaGoogle() = {};
    std::unique_ptr<TfCfg_CoresSistema> u(TComponent::Create<TfCfg_CoresSistema>(nullptr, true));
    EXPECT_FALSE(u->PgCtrl_Principal->isTabVisible(u->PgCtrl_Principal->indexOf(u->TbSht_Google)));
}

TEST_F(TelasGoogle, TelefoneDosContatosComDDDDaEmpresa)
{
    Vinculado();
    Provedor.Responder(QStringLiteral("/v1/people/me/connections"), 200,
                       R"({"connections":[{"names":[{"displayName":"Ana"}],"phoneNumbers":[{"value":"98765-4321"}]}]})");
    // The lookup over the real cache: its own statement and condition, the one row chosen.
    TConsultaGenerica::Interceptador() = [this](TConsultaGenerica &c) {
        EXPECT_EQ(c.vDefinicao.FieldResult, QStringLiteral("DADO"));
        // Takes one row from the lookup's own statement and filter, so a contact the filter
        // rejects would not be found.
        return Valor(QStringLiteral("select first 1 X.DADO from (%1 where %2) X").arg(c.vDefinicao.SQLSelect, c.vDefinicao.SQLFiltro));
    };
    ASSERT_TRUE(bool(T_LinkPhoneLabel::Contatos()));
    // The first pair of parentheses returns the stored function, the second calls it.
    const QString lNumero = T_LinkPhoneLabel::Contatos()();
    // The contact's number, 98765-4321, has no area code; the result must carry (11) in front.
    EXPECT_EQ(lNumero, QStringLiteral("(11)98765-4321"));
    EXPECT_EQ(Linhas("EMAIL_GOOGLE_MASTER"), 1);
    EXPECT_EQ(Pedidos(QStringLiteral("/v1/people/me/connections")).size(), 1);
    // The e-mail lookups refresh the cache too: fresh now, so no request.
    TConsultaContatosGoogle::AtualizarContatosGoogle()();
    EXPECT_EQ(Pedidos(QStringLiteral("/v1/people/me/connections")).size(), 1);
}

TEST_F(TelasGoogle, TelefoneSemVinculoCanceladoNaoEscolheNada)
{
    // Without a link a dialog comes up first. Its answer is queued before the call, and Escape
    // must end the lookup with an empty number and no request to the provider.
    RespostasDialogos r({[](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); }});
    EXPECT_TRUE(T_LinkPhoneLabel::Contatos()().isEmpty());
    EXPECT_EQ(Provedor.Quantidade(), 0);
}

}  // namespace
