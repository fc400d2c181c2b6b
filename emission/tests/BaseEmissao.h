/*
 * Prepares a connected database and a throwaway installation folder for emission cases, and puts
 * the process-wide state back afterwards. SetUp connects, redirects the environment and the
 * program's folders, and then inserts the rows the company needs. Cases add to that with Escrever
 * and ArquivoPfx for files and Certificado for certificate rows. Folders, environment variables
 * and DadosGerais outlive a single test, so whatever SetUp redirects needs its counterpart in
 * TearDown.
 */
#pragma once
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TestCertificates.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "BaseTemporaria.h"
#include "Exception.h"
#include "TBaseDadosPadrao.h"

// GoogleTest finds this overload by argument lookup and prints a QString in a failed comparison as
// quoted text.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// The message a call raises, or "<sem erro>".
template <class F>
QString Mensagem(F pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        // Only the program's own Exception becomes text; an exception of an unrelated type goes
        // through and fails the test.
        return e.Message();
    }
    return QStringLiteral("<sem erro>");
}

// Company 1 of a new database in São Paulo, homologation, layout 4.00, with the settings
// files of a temporary installation; its certificate rows are each test's own.
class BaseEmissao : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // An ASSERT in the base leaves only the base's SetUp, so the failure has to be checked
        // here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
        // Certificates written from their rows go to the temporary folder by their row's key:
        // each test gets its own, so tests running at once never share "1.pfx".
        FTmpdirAntes = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemporaria.path()));
        TCfgArquivosIni::SetPastaExecutavel(FInstalacao.path());
        TCfgArquivosIni::SetPastaInstalacao(FInstalacao.path());
        TInstalacaoSefaz::Atual() = {};
        // Kept because a case may switch it on the global object; TearDown restores it.
        FHomologacaoAntes = DadosGerais->HomologacaoOnly();
        Executar(QStringLiteral("insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF, SIGLA_UF) "
                                "values (2, 3550308, 'SAO PAULO', 'SP', 'SP')"));
        // Points at municipality row 2, inserted just above.
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FK_UF_MUNICIPIO_IBGE) "
                                "values (1, 1, 0, 2)"));
        // Both folders go through one two-argument arg call, which replaces in a single pass, so a
        // percent sign in the first path is not taken for a placeholder.
        Executar(QStringLiteral("update PARAMETROS_IMPRESSO set NFE_AMBIENTE = 1, NFCE_AMBIENTE = 1, NFE_VERSAO = 3, "
                                "NFCE_VERSAO = 3, NFE_DIRETORIO_REPOSITORIO = '%1', NFCE_DIRETORIO_REPOSITORIO = '%2' "
                                "where FK_EMPRESA = 1")
                     .arg(Pasta(QStringLiteral("xml/nfe")), Pasta(QStringLiteral("xml/nfce"))));
    }
    void TearDown() override
    {
        DadosGerais->SetHomologacaoOnly(FHomologacaoAntes);
        TInstalacaoSefaz::Atual() = {};
        TCfgArquivosIni::SetPastaExecutavel(QString());
        TCfgArquivosIni::SetPastaInstalacao(QString());
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        // A null value means TMPDIR was not set before the test, so it is removed again rather
        // than left as an empty variable.
        if (FTmpdirAntes.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmpdirAntes);
        // Disconnected before the base class tears down the database it was opened on.
        TBaseDadosPadrao::BD()->Desconectar(true);
        BaseTemporaria::TearDown();
    }

    QString Pasta(const QString &pNome) const { return FInstalacao.filePath(pNome); }

    // A file of the installation (created with its folders).
    void Escrever(const QString &pNome, const QByteArray &pTexto)
    {
        // Creates the parent folders of the file: for "xml/nfe/a.xml", the folder xml/nfe. Folders
        // already there are no error.
        QDir().mkpath(QFileInfo(Pasta(pNome)).absolutePath());
        QFile f(Pasta(pNome));
        // Leaves only this method on failure; the caller carries on, so ArquivoPfx would still
        // return the path.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(pTexto);
    }

    // The test's e-CNPJ as a PKCS#12 file of the installation.
    QString ArquivoPfx(const QString &pNome = QStringLiteral("empresa.pfx"))
    {
        Escrever(pNome, TTestCertificates::Padrao().ClienteRsaPfx());
        return Pasta(pNome);
    }

    // A row of CADASTRO_CERT_DIGITAL for company 1, as the parameters screen stores it.
    void Certificado(qint32 pId, int pTipo, const QString &pPath, bool pComBlob, const QString &pVencimento,
                     const QString &pSenha = TTestCertificates::Padrao().ClienteSenha(), const QString &pSerie = {})
    {
        // Runs in a transaction of its own, committed at the end, so the row does not depend on
        // the case's transaction.
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        {
            // The inner block destroys the query before the transaction it uses is committed.
            TAbsQuery q(&t);
            // pVencimento is pasted into the statement as SQL, so a date must come with its quotes
            // or as an expression; an empty one becomes null.
            q.SQL().SetText(QStringLiteral(
                "insert into CADASTRO_CERT_DIGITAL (ID, FK_EMPRESA, TIPO, MODELO, PATH, PASSWORD, CERTIFICADO_BLOB, "
                "NFE_CERTIFICADO_NRO_SERIE, DATA_VENCIMENTO) values (:ID, 1, :TIPO, 1, :PATH, :SENHA, :PFX, :SERIE, "
                "%1)").arg(pVencimento.isEmpty() ? QStringLiteral("null") : pVencimento));
            q.ParamByName(QStringLiteral("ID")).SetAsInteger(pId);
            q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(pTipo);
            q.ParamByName(QStringLiteral("PATH")).SetAsString(pPath);
            q.ParamByName(QStringLiteral("SENHA")).SetAsString(TSysCfgSegredo::Proteger(pSenha));
            // Without the blob the column is null and the row has only PATH to lead to the
            // certificate.
            if (pComBlob)
                q.ParamByName(QStringLiteral("PFX")).SetAsBlob(TTestCertificates::Padrao().ClienteRsaPfx());
            else
                q.ParamByName(QStringLiteral("PFX")).Clear();
            q.ParamByName(QStringLiteral("SERIE")).SetAsString(pSerie);
            q.ExecSQL();
        }
        t.Commit();
    }

    QTemporaryDir FInstalacao;
    QTemporaryDir FTemporaria;
    QByteArray FTmpdirAntes;
    bool FHomologacaoAntes = false;
};
