/*
 * Checks the process-wide paths and settings object by rebuilding them over a temporary folder. A
 * test sets ZELNAR_BASE_DIR, calls Reiniciar and then reads the globals; the fixture puts the
 * variable back and rebuilds once more at the end. Tests of the touch setting also write a small
 * file that plays the running program, since its internal name decides whether the setting may be
 * turned on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "TDadosGerais.h"
#include "TPZ_Versao.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

// The fixed paths and the global context rebuilt over a base folder of the test's own.
class ContextoGlobal : public testing::Test {
protected:
    // Saves the variable without rebuilding anything, so a test that changes it must call
    // Reiniciar itself.
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
    }
    void TearDown() override
    {
        // A null value means the variable was not set, which differs from set but empty, so it is
        // removed rather than restored as an empty string.
        if (FBaseAnterior.isNull())
            qunsetenv("ZELNAR_BASE_DIR");
        else
            qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TPZ_Versao::DefinirProgramaCorrente(QString());
        Reiniciar();
    }
    // The old instance must go first, because constructing a second one throws. The constants come
    // next, so that the paths follow the current ZELNAR_BASE_DIR.
    static void Reiniciar()
    {
        TDadosGerais::FINALIZAR();
        TConstanteInitialization::INICIALIZAR();
        TDadosGerais::INICIALIZAR();
    }
    QString Programa(const QByteArray &pInternalName)
    {
        const QString lCaminho = FPasta.filePath(QStringLiteral("programa-") + QString::fromLatin1(pInternalName));
        QFile lArquivo(lCaminho);
        EXPECT_TRUE(lArquivo.open(QIODevice::WriteOnly));
        // For "201" the file holds ZELNAR-VERSAO-INFO, a line InternalName=201 and a closing NUL
        // byte.
        lArquivo.write(QByteArray("ZELNAR-VERSAO") + "-INFO\nInternalName=" + pInternalName + "\n" + '\0');
        return lCaminho;
    }

    QTemporaryDir FPasta;
    QByteArray FBaseAnterior;
};

TEST_F(ContextoGlobal, PastaBaseEArquivosFixos)
{
    // With or without the trailing slash in the variable, the paths must come out with exactly
    // one.
    for (const QString &lConfigurada : {FPasta.path(), FPasta.path() + QStringLiteral("/")}) {
        qputenv("ZELNAR_BASE_DIR", lConfigurada.toUtf8());
        Reiniciar();
        const QString lBase = FPasta.path() + QStringLiteral("/");
        EXPECT_EQ(PastaSistema, lBase);
        EXPECT_EQ(ArquivoPesquisaIni, lBase + QStringLiteral("PESQUISA.INI"));
        EXPECT_EQ(ArquivoLog, lBase + QStringLiteral("zelnar.log"));
        EXPECT_EQ(MascaraValor, QStringLiteral(",0.00"));
        EXPECT_EQ(DadosGerais->PathTerminalIni(), lBase + QStringLiteral("TERMINAL.INI"));
        EXPECT_EQ(DadosGerais->PathDadosPAFIni(), lBase + QStringLiteral("DadosPAF.ini"));
    }
}

TEST_F(ContextoGlobal, SemVariavelUsaAPastaDeDadosDoUsuario)
{
    qunsetenv("ZELNAR_BASE_DIR");
    Reiniciar();
    EXPECT_TRUE(PastaSistema.endsWith(QStringLiteral("/ZELNAR/")));
    // An empty user data folder would give "/ZELNAR/", which the check above alone would accept.
    EXPECT_FALSE(PastaSistema.startsWith(QStringLiteral("/ZELNAR")));
}

TEST_F(ContextoGlobal, ValoresIniciais)
{
    Reiniciar();
    EXPECT_EQ(DadosGerais->GeralCasasDecimais(), 2);
    EXPECT_EQ(DadosGerais->CasasDecimaisControleInterno(), 0);
    EXPECT_EQ(DadosGerais->CasasDecimaisIPI(), 0);
    EXPECT_EQ(DadosGerais->EmpresaID(), 0);
    EXPECT_FALSE(DadosGerais->SistemaTouch());
    EXPECT_FALSE(DadosGerais->SistemaTouchNew());
    EXPECT_FALSE(DadosGerais->TecladoTouch());
    EXPECT_FALSE(DadosGerais->HomologacaoOnly());
    EXPECT_EQ(DadosGerais->ConfiguracaoOriginalIniEmpresa(), 0);
    EXPECT_TRUE(DadosGerais->UsuarioAtual()->Empresa.IsEmpty());
    DadosGerais->SetEmpresaID(15);
    EXPECT_EQ(DadosGerais->Empresa()->Id, 15);
}

TEST_F(ContextoGlobal, SegundaInstanciaViolaOSingleton)
{
    ASSERT_NE(DadosGerais, nullptr);
    TDadosGerais *lAntes = DadosGerais;
    try {
        TDadosGerais lOutra;
        FAIL() << "uma segunda instância deveria falhar";
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    // The failed constructor must leave the global pointing at the first instance.
    EXPECT_EQ(DadosGerais, lAntes);
}

struct TCasoTouch {
    const char *nome;
    const char *internalName;
    bool valor;
    bool esperado;
};

const TCasoTouch kCasosTouch[] = {
    {"pdv_liga", "201", true, true},
    {"pdv_desliga", "201", false, false},
    {"outro_programa_fica_desligado", "3901", true, false},
};

class TouchNovo : public ContextoGlobal, public testing::WithParamInterface<TCasoTouch> {};

TEST_P(TouchNovo, SoOPontoDeVendaLiga)
{
    TPZ_Versao::DefinirProgramaCorrente(Programa(GetParam().internalName));
    // In the "201" rows this first sets the opposite value, so the next call has to change it. For
    // "3901" both calls ask for true and the setting still stays off.
    DadosGerais->SetSistemaTouchNew(!GetParam().esperado);
    DadosGerais->SetSistemaTouchNew(GetParam().valor);
    EXPECT_EQ(DadosGerais->SistemaTouchNew(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Programas, TouchNovo, testing::ValuesIn(kCasosTouch),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ContextoGlobal, TouchNovoSemDigitosNoNomeInterno)
{
    TPZ_Versao::DefinirProgramaCorrente(Programa("PDV"));
    // An internal name with no digits cannot be turned into a number, and the error comes before
    // the setting changes.
    EXPECT_THROW(DadosGerais->SetSistemaTouchNew(true), EConvertError);
    EXPECT_FALSE(DadosGerais->SistemaTouchNew());
}

}  // namespace
