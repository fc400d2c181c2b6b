#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "ExtCtrls.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TIniFile.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "login/forms/uT_Login.h"
#include "uT_Constante.h"
#include "enums/TNavegacao.h"
#include "enums/TSysTheme.h"

namespace {

// The theme of the user who logged in, from SYS_CORES or the system default, into
// the theme record and "Tema.ini" of a folder of the test's own.
class Cores : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
        FPastaAntes = PastaSistema;
        PastaSistema = FPasta.path() + QLatin1Char('/');
        FCoresAntes = CoresSistemaAtual();
        FUsuario = NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
        DadosGerais->UsuarioAtual()->ID = FUsuario;
        DadosGerais->UsuarioAtual()->CoresID = Variant::Null();
    }
    void TearDown() override
    {
        PastaSistema = FPastaAntes;
        CoresSistemaAtual() = FCoresAntes;
        BaseLogin::TearDown();
    }
    QString Tema(const char *pChave)
    {
        TIniFile f(FPasta.filePath(QStringLiteral("Tema.ini")));
        return f.ReadString(QStringLiteral("TEMA"), QLatin1String(pChave), QStringLiteral("<ausente>"));
    }
    // A theme row; pUsuario 0 writes the system default.
    void Linha(int pUsuario, int pTipo, int pTema, const QByteArray &pImagem = {})
    {
        const bool lPadrao = pUsuario == 0;
        FBase->ExecuteSQL(nullptr,
                          lPadrao ? QStringLiteral("insert into SYS_CORES_PARAMETROS (ID, TIPO, TEMA, COR_TITULO, ESTILO_FONT, "
                                                   "MODELO_NAVEGACAO, IMAGEM_FUNDO) values (gen_id(GEN_SYS_CORES_PARAMETROS, 1), "
                                                   ":T, :TEMA, 255, 'Arial', 1, :IMG)")
                                  : QStringLiteral("insert into SYS_CORES (ID, FK_USUARIO, TIPO, TEMA, COR_TITULO, ESTILO_FONT, "
                                                   "MODELO_NAVEGACAO, IMAGEM_FUNDO) values (gen_id(GEN_SYS_CORES, 1), "
                                                   ":U, :T, :TEMA, 65280, 'Verdana', 0, :IMG)"),
                          lPadrao ? std::vector<Variant>{Variant(pTipo), Variant(pTema),
                                                         pImagem.isNull() ? Variant::Null() : Variant(QString::fromLatin1(pImagem))}
                                  : std::vector<Variant>{Variant(pUsuario), Variant(pTipo), Variant(pTema),
                                                         pImagem.isNull() ? Variant::Null() : Variant(QString::fromLatin1(pImagem))});
        if (!lPadrao)
            DadosGerais->UsuarioAtual()->CoresID = Variant(1);
    }
    QTemporaryDir FPasta;
    QString FPastaAntes;
    TCoresSistema FCoresAntes;
    int FUsuario = 0;
};

} // namespace

TEST_F(Cores, SemLinhaDoUsuarioValeOPadraoClassico)
{
    Linha(0, 0, 4);
    T_Login::CarregaCores();
    const TCoresSistema &c = CoresSistemaAtual();
    EXPECT_EQ(c.Tipo, TSysTheme_Padrao);
    EXPECT_EQ(c.CorTitulo, 255);
    EXPECT_EQ(c.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(c.ModeloNavegacao, TNav_Lista);
    EXPECT_TRUE(c.Flat);
    EXPECT_EQ(c.CorCard, 0xFFFFFF);
    EXPECT_EQ(Tema("UTILIZA_DASHBOARD_2"), QStringLiteral("N"));
    EXPECT_EQ(Tema("TIPO"), QStringLiteral("4"));
    EXPECT_EQ(Tema("UTILIZA_TOUCH_NEW"), QStringLiteral("N"));
}

TEST_F(Cores, PresetsDoDashboard)
{
    struct Caso {
        const char *nome;
        int tema, preset;
    };
    // A classic preset or no preset at all falls back to the default dashboard theme.
    const Caso lCasos[] = {{"preset_classico", 3, 13}, {"sem_preset", 40, 13}, {"preset_18", 18, 18}};
    for (const Caso &k : lCasos) {
        SCOPED_TRACE(k.nome);
        Executar(QStringLiteral("delete from SYS_CORES"));
        Linha(FUsuario, 3, k.tema);
        CoresSistemaAtual().CorBotaoPrincipal = -7;
        CoresSistemaAtual().ThemaAvancado = QStringLiteral("mantido");
        T_Login::CarregaCores();
        const TCoresSistema &c = CoresSistemaAtual();
        const TCoresSistema &p = TabelaTemas()[size_t(k.preset)];
        EXPECT_EQ(c.Tipo, TSysTheme_Dashboard2);
        EXPECT_EQ(c.CorTitulo, p.CorTitulo);  // the preset's, not the row's colour
        EXPECT_EQ(c.CorBotaoPrincipal, p.CorBotaoPrincipal);
        EXPECT_EQ(c.FontName, p.FontName);
        EXPECT_EQ(c.ThemaAvancado, QStringLiteral("mantido"));  // not among the copied members
        EXPECT_EQ(Tema("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
        EXPECT_EQ(Tema("TIPO"), QString::number(k.preset));
    }
}

TEST_F(Cores, ClassicoComTemaNegativoNaoMexeNoDashboard)
{
    {
        TIniFile f(FPasta.filePath(QStringLiteral("Tema.ini")));
        f.WriteString(QStringLiteral("TEMA"), QStringLiteral("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
        f.UpdateFile();
    }
    Linha(FUsuario, 0, -1);
    T_Login::CarregaCores();
    EXPECT_EQ(Tema("TIPO"), QStringLiteral("0"));
    EXPECT_EQ(Tema("UTILIZA_DASHBOARD_2"), QStringLiteral("S"));
    EXPECT_EQ(CoresSistemaAtual().CorTitulo, 65280);
    EXPECT_EQ(CoresSistemaAtual().FontName, QStringLiteral("Verdana"));
}

TEST_F(Cores, ToqueNovoDaEmpresaVaiParaOArquivo)
{
    GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV = TML_PDV_NewTouch;
    Linha(0, 0, 1);
    T_Login::CarregaCores();
    EXPECT_EQ(Tema("UTILIZA_TOUCH_NEW"), QStringLiteral("S"));
    GSysCfg()->Empresa(DadosGerais->EmpresaID())->LayoutPDV = TML_PDV_Touch;
    T_Login::CarregaCores();
    EXPECT_EQ(Tema("UTILIZA_TOUCH_NEW"), QStringLiteral("N"));
}

TEST_F(Cores, ImagemDeFundo)
{
    CoresSistemaAtual().ImagemInicial = nullptr;
    // Blanks make no picture.
    Linha(0, 0, 1, QByteArray("   "));
    T_Login::CarregaCores();
    EXPECT_EQ(CoresSistemaAtual().ImagemInicial, nullptr);

    QImage lImagem(8, 6, QImage::Format_RGB32);
    lImagem.fill(Qt::red);
    QByteArray lJpeg;
    QBuffer b(&lJpeg);
    b.open(QIODevice::WriteOnly);
    lImagem.save(&b, "JPG");
    Executar(QStringLiteral("delete from SYS_CORES_PARAMETROS"));
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("insert into SYS_CORES_PARAMETROS (ID, TIPO, TEMA, IMAGEM_FUNDO) values (9, 0, 1, :IMG)"));
        q.ParamByName(QStringLiteral("IMG")).SetAsBlob(lJpeg);
        q.ExecSQL();
        t.Commit();
    }
    T_Login::CarregaCores();
    auto *lControle = dynamic_cast<TImage *>(CoresSistemaAtual().ImagemInicial);
    ASSERT_NE(lControle, nullptr);
    EXPECT_EQ(lControle->pixmap().size(), QSize(8, 6));
    // A second login keeps the one control and gives it the new picture.
    T_Login::CarregaCores();
    EXPECT_EQ(CoresSistemaAtual().ImagemInicial, lControle);
    delete lControle;
    CoresSistemaAtual().ImagemInicial = nullptr;
}
