#pragma once
// Invoices for the emission driver on the issuer of FixtureEmissao.h. Orders are billed by the
// invoice conversion, as the order screen bills them, and each case then changes the rows it
// is about.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "BaseTemporaria.h"
#include "FixtureEmissao.h"
#include "FixtureImpostos.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDOZuNFe.h"
#include "TDadosGerais.h"
#include "TNFe.h"
#include "TNotasFiscais.h"
#include "TPortaMensagem.h"
#include "TestCertificates.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/TSysCfgSegredo.h"
#include "config/files/TCfgArquivosIni.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "emission/TExp_NotaFiscalEletronica.h"
#include "emission/TOtr_DfeSetCfgDOZu.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "notafiscal/TOtr_NotaFiscalNumero.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace EmissaoTeste {

inline QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// A statement of a case with its numbered placeholders replaced (%1, %2, %3), the others left.
inline QString Sql(const char *pTexto, qint64 p1 = 0, qint64 p2 = 0, qint64 p3 = 0)
{
    return QString::fromUtf8(pTexto)
        .replace(QStringLiteral("%3"), QString::number(p3))
        .replace(QStringLiteral("%2"), QString::number(p2))
        .replace(QStringLiteral("%1"), QString::number(p1));
}

// The message a call raises, or "<sem erro>".
template <class F>
QString Erro(F pAcao)
{
    try {
        pAcao();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return S("<sem erro>");
}

inline QString PastaSchemas()
{
    return QDir(QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_010_V1.30")).absolutePath();
}

// Empty when the program, given the document's file as its last argument, exits with 0;
// otherwise what it said.
inline QString ChecarArquivo(const QByteArray &pXml, const QString &pPrograma, QStringList pArgumentos)
{
    QTemporaryDir d;
    const QString a = d.filePath(S("nfe.xml"));
    QFile f(a);
    if (!f.open(QIODevice::WriteOnly))
        return S("não gravou ") + a;
    f.write(pXml);
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(pPrograma, pArgumentos << a);
    if (!p.waitForFinished(60000))
        return pPrograma + S(" não terminou");
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAll());
}

// Empty when xmllint accepts the document against the layout 4.00 schema with the reform.
inline QString XmllintErros(const QByteArray &pXml)
{
    return ChecarArquivo(pXml, S("xmllint"),
                         {S("--noout"), S("--nonet"), S("--schema"), PastaSchemas() + S("/nfe_v4.00.xsd")});
}

// Empty when xmlsec1 verifies the signature with the test authority.
inline QString Xmlsec1Erros(const QByteArray &pXml)
{
    return ChecarArquivo(pXml, S("xmlsec1"),
                         {S("--verify"), S("--id-attr:Id"), S("http://www.portalfiscal.inf.br/nfe:infNFe"),
                          S("--trusted-pem"), TTestCertificates::Padrao().CAArquivo()});
}

}  // namespace EmissaoTeste

class BaseNotaEmissao : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
        FTmpdirAntes = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemporaria.path()));
        TCfgArquivosIni::SetPastaExecutavel(FInstalacao.path());
        TCfgArquivosIni::SetPastaInstalacao(FInstalacao.path());
        TInstalacaoSefaz::Atual() = {};
        TInstalacaoSefaz::Atual().PathSchemas = EmissaoTeste::PastaSchemas();
        FHomologacaoAntes = DadosGerais->HomologacaoOnly();
        FCasasIpiAntes = DadosGerais->CasasDecimaisIPI();
        DadosGerais->SetCasasDecimaisIPI(2);

        CarregarFixtureImpostos(FBase.get());
        for (const QString &c : FixtureEmissao::Comandos(FInstalacao.filePath(QStringLiteral("xml/nfe")),
                                                         FInstalacao.filePath(QStringLiteral("xml/nfce"))))
            Executar(c);
        FixtureEmissao::Certificado(FBase.get(), FInstalacao.filePath(QStringLiteral("empresa.pfx")));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPastaBase.path().toUtf8());
        TSysCfgGlobals::INICIALIZAR();
        GSysCfg()->Carregado = true;
        FEmpresaAnterior = DadosGerais->EmpresaID();
        DadosGerais->SetEmpresaID(21);
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
        TPortaMensagem::SetPerguntar([this](const QString &t, bool) {
            FAvisos << t;
            return true;
        });
    }
    void TearDown() override
    {
        FDriver.reset();
        TExp_NotaFiscalEletronica::SetRelogio(nullptr);
        TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::FINALIZAR();
        TPortaMensagem::SetAvisar({});
        TPortaMensagem::SetPerguntar({});
        TOtr_NotaFiscalNumero::LiberarInstancia();
        DadosGerais->SetEmpresaID(FEmpresaAnterior);
        TSysCfgGlobals::FINALIZAR();
        qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
        TBaseDadosPadrao::BD()->Desconectar(true);
        DadosGerais->SetHomologacaoOnly(FHomologacaoAntes);
        DadosGerais->SetCasasDecimaisIPI(FCasasIpiAntes);
        TInstalacaoSefaz::Atual() = {};
        TCfgArquivosIni::SetPastaExecutavel(QString());
        TCfgArquivosIni::SetPastaInstalacao(QString());
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        if (FTmpdirAntes.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FTmpdirAntes);
        BaseTemporaria::TearDown();
    }

    // An order of the customer, settled, with the given items (quantity, unit price).
    void Pedido(int pId, const QList<QPair<double, double>> &pItens, int pCliente = 31, int pProduto = 101)
    {
        FixtureEmissao::Pedido(FBase.get(), pId, pItens, pCliente, pProduto);
    }

    // Bills the order into an invoice numbered pNumero; its id.
    qint32 Faturar(int pPedido, int pNumero = 1001) { return FixtureEmissao::Faturar(FBase.get(), pPedido, pNumero); }

    // A sale of three units of product 101 at 100.00 to customer C1.
    qint32 NotaPadrao(int pPedido = 10, int pNumero = 1001)
    {
        Pedido(pPedido, {{3, 100}});
        return Faturar(pPedido, pNumero);
    }

    TExp_NotaFiscalEletronica &Driver()
    {
        if (!FDriver)
            FDriver.reset(TBase::Create<TExp_NotaFiscalEletronica>(nullptr));
        return *FDriver;
    }

    // The document of one invoice, built (not signed); the error text, or empty.
    QString Gerar(qint32 pNota, const std::function<void(TNFe &)> &pVer = {})
    {
        try {
            TNFe &n = Driver().GerarDocumento(pNota);
            if (pVer)
                pVer(n);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }

    // One row of a filler's table: with a reader, the document's part it reads must be the
    // expected text; without one, the invoice is refused with the expected message and no
    // document is left behind.
    void ConferirCaso(qint32 pNota, const std::function<QString(TNFe &)> &pLer, const char *pEsperado)
    {
        QString lVisto;
        const QString lErro = Gerar(pNota, [&](TNFe &nfe) {
            if (pLer)
                lVisto = pLer(nfe);
        });
        if (!pLer) {
            EXPECT_EQ(lErro.toStdString(), std::string(pEsperado));
            EXPECT_EQ(Driver().DoZuNFE()->NotasFiscais().Count(), 0);
            return;
        }
        ASSERT_EQ(lErro.toStdString(), std::string());
        EXPECT_EQ(lVisto.toStdString(), std::string(pEsperado));
    }

    int Inteiro(const QString &pSQL) { return Valor(pSQL).AsInteger(); }

    QTemporaryDir FInstalacao;
    QTemporaryDir FTemporaria;
    QTemporaryDir FPastaBase;
    QByteArray FTmpdirAntes;
    QByteArray FBaseAnterior;
    bool FHomologacaoAntes = false;
    qint16 FCasasIpiAntes = 0;
    qint32 FEmpresaAnterior = 0;
    QStringList FAvisos;
    std::unique_ptr<TExp_NotaFiscalEletronica> FDriver;
};
