#include <gtest/gtest.h>

#include "DOZuMail.h"
#include "NFeWS_Ambiente.h"

// Mailing a document (XML and DANFE PDF) and printing through the DANFE report.

using namespace NFeWS;

namespace {

class TMailFalso : public TDOZuMail {
public:
    void Clear() override { Passos << QStringLiteral("Clear"); }
    void AddAddress(const QString &e, const QString &) override { Passos << QStringLiteral("Para ") + e; }
    void AddCC(const QString &e, const QString &) override { Passos << QStringLiteral("CC ") + e; }
    void AddBCC(const QString &e) override { Passos << QStringLiteral("BCC ") + e; }
    void AddReplyTo(const QString &e, const QString &) override { Passos << QStringLiteral("Responder ") + e; }
    void SetSubject(const QString &v) override { Passos << QStringLiteral("Assunto ") + v; }
    void SetBody(const QString &) override {}
    void SetAltBody(const QString &) override {}
    void ClearAttachments() override {}
    void AddAttachment(const QByteArray &c, const QString &n) override
    {
        Passos << QStringLiteral("Anexo ") + n;
        Conteudo = c;
    }
    void AddAttachmentFile(const QString &a, const QString &) override
    {
        Passos << QStringLiteral("Arquivo ") + a;
        // The file must be there when the message goes.
        ArquivosPresentes << QFile::exists(a);
    }
    void Send() override
    {
        if (Falhar)
            throw Exception(QStringLiteral("SMTP recusou"));
        Passos << QStringLiteral("Send");
    }

    QStringList Passos;
    QByteArray Conteudo;
    QList<bool> ArquivosPresentes;
    bool Falhar = false;
};

// Writes a small PDF per document into its folder; records every call with the document
// number, 0 for "no document".
class TDANFEFalso : public TDOZuNFeDANFE {
public:
    explicit TDANFEFalso(const QString &APasta) : FPasta(APasta) {}
    void ImprimirDANFE(TNFe *N) override { Registrar("DANFE", N); }
    void ImprimirDANFECancelado(TNFe *N) override { Registrar("Cancelado", N); }
    void ImprimirDANFEResumido(TNFe *N) override { Registrar("Resumido", N); }
    void ImprimirDANFEPDF(TNFe *N) override
    {
        Registrar("PDF", N);
        Indices << FIndexImpressaoIndividual;
        ArquivoPDF = FPasta + QStringLiteral("/%1.pdf").arg(N ? N->Ide.nNF : 0);
        QDir().mkpath(FPasta);
        QFile f(ArquivoPDF);
        if (f.open(QIODevice::WriteOnly))
            f.write("%PDF-1.4");
        if (FalharDepoisDeEscrever)
            throw Exception(QStringLiteral("impressora sem papel"));
    }
    void ImprimirDANFEPDF(QByteArray &S, TNFe *N) override
    {
        Registrar("PDF stream", N);
        S += "%PDF";
    }
    void ImprimirDANFEResumidoPDF(QByteArray &S, TNFe *N) override
    {
        Registrar("Resumido stream", N);
        S += "%PDF";
    }

    QStringList Chamadas;
    QList<int> Indices;
    bool FalharDepoisDeEscrever = false;

private:
    void Registrar(const char *AOperacao, TNFe *N)
    {
        Chamadas << QStringLiteral("%1 %2").arg(QLatin1String(AOperacao)).arg(N ? N->Ide.nNF : 0);
    }
    QString FPasta;
};

// The reports whose single-document index counts from 1, known by their class names.
class TDOZuNFeDANFEFR : public TDANFEFalso {
public:
    using TDANFEFalso::TDANFEFalso;
};
class TDOZuNFeDANFCEFR : public TDANFEFalso {
public:
    using TDANFEFalso::TDANFEFalso;
};

struct TEmail {
    TAmbiente A;
    TMailFalso Mail;
    TDANFEFalso DANFE{A.Pasta.filePath(QStringLiteral("pdf"))};
    TEmail()
    {
        A.NFe->SetMAIL(&Mail);
        A.NFe->SetDANFE(&DANFE);
    }
    QString PDF() const { return A.Pasta.filePath(QStringLiteral("pdf/1001.pdf")); }
};

} // namespace

TEST(TNotasFiscaisEmail, SemComponenteDeMail)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    try {
        n.EnviarEmail(QStringLiteral("cliente@exemplo.com"), QStringLiteral("NF-e"));
        FAIL() << "sent without a mail component";
    } catch (const EDOZuNFeException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Componente DOZuMail não associado"));
    }
}

TEST(TNotasFiscaisEmail, XMLPDFEAnexosNaMensagem)
{
    TEmail t;
    NotaFiscal &n = t.A.Nova();
    const QStringList anexos{QStringLiteral("/tmp/contrato.pdf")};
    const QStringList cc{QStringLiteral("contador@exemplo.com")};
    t.A.Estados.clear();
    n.EnviarEmail(QStringLiteral("cliente@exemplo.com"), QStringLiteral("Sua NF-e"), nullptr, true, &cc, &anexos,
                  nullptr, false);

    const QString nomeXml = n.NumID() + QStringLiteral("-nfe.xml");
    EXPECT_EQ(t.Mail.Passos,
              (QStringList{QStringLiteral("Clear"), QStringLiteral("Para cliente@exemplo.com"),
                           QStringLiteral("Assunto Sua NF-e"), QStringLiteral("Anexo ") + nomeXml,
                           QStringLiteral("Arquivo /tmp/contrato.pdf"), QStringLiteral("Arquivo ") + t.PDF(),
                           QStringLiteral("CC contador@exemplo.com"), QStringLiteral("Send")}));
    EXPECT_EQ(t.Mail.Conteudo, n.XMLOriginal());
    EXPECT_EQ(t.Mail.ArquivosPresentes.last(), true);
    EXPECT_EQ(t.DANFE.Chamadas, QStringList{QStringLiteral("PDF 1001")});
    EXPECT_EQ(t.A.Estados, (QList<TStatusDOZuNFe>{stNFeEmail, stIdle}));
}

TEST(TNotasFiscaisEmail, SemPDFQuandoNaoPedidoOuSemDANFE)
{
    TEmail t;
    NotaFiscal &n = t.A.Nova();
    n.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), nullptr, false);
    EXPECT_TRUE(t.DANFE.Chamadas.isEmpty());
    t.A.NFe->SetDANFE(nullptr);
    n.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"));
    EXPECT_FALSE(t.Mail.Passos.join(u'|').contains(QStringLiteral("Arquivo")));
    EXPECT_EQ(t.Mail.Passos.count(QStringLiteral("Send")), 2);
}

// The PDF stays only with ManterPDFSalvo, whether the message went or not.
struct CasoPDF {
    const char *nome;
    bool manter;
    bool falhaNoEnvio;
    bool falhaNoDANFE;
};

class TNotasFiscaisEmailPDF : public testing::TestWithParam<CasoPDF> {};

TEST_P(TNotasFiscaisEmailPDF, FicaSoSeMantido)
{
    const CasoPDF &c = GetParam();
    TEmail t;
    t.Mail.Falhar = c.falhaNoEnvio;
    t.DANFE.FalharDepoisDeEscrever = c.falhaNoDANFE;
    NotaFiscal &n = t.A.Nova();
    const QString erro = MensagemDe([&] {
        n.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), nullptr, true, nullptr, nullptr, nullptr, c.manter);
    });
    EXPECT_EQ(!erro.isEmpty(), c.falhaNoEnvio || c.falhaNoDANFE) << erro.toStdString();
    EXPECT_EQ(QFile::exists(t.PDF()), c.manter);
    EXPECT_EQ(t.A.NFe->Status(), stIdle);
}

const CasoPDF kCasosPDF[] = {
    {"enviado_sem_manter", false, false, false},
    {"enviado_mantido", true, false, false},
    {"falha_no_envio_sem_manter", false, true, false},
    {"falha_no_envio_mantido", true, true, false},
    {"falha_no_DANFE_sem_manter", false, false, true},
};

INSTANTIATE_TEST_SUITE_P(Casos, TNotasFiscaisEmailPDF, testing::ValuesIn(kCasosPDF),
                         [](const auto &info) { return std::string(info.param.nome); });

// A PDF of an earlier call is not this call's to delete when the report fails before
// writing a new one.
TEST(TNotasFiscaisEmail, PDFAnteriorNaoEhApagado)
{
    TEmail t;
    NotaFiscal &n = t.A.Nova();
    n.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), nullptr, true, nullptr, nullptr, nullptr, true);
    ASSERT_TRUE(QFile::exists(t.PDF()));

    class TDANFEQuebrado : public TDOZuNFeDANFE {
    public:
        void ImprimirDANFEPDF(TNFe *) override { throw Exception(QStringLiteral("sem fonte")); }
    } quebrado;
    quebrado.ArquivoPDF = t.PDF();
    t.A.NFe->SetDANFE(&quebrado);
    EXPECT_EQ(MensagemDe([&] {
                  n.EnviarEmail(QStringLiteral("a@b"), QStringLiteral("x"), nullptr, true, nullptr, nullptr, nullptr,
                                false);
              }),
              QStringLiteral("sem fonte"));
    EXPECT_TRUE(QFile::exists(t.PDF()));
}

// ---------------------------------------------------------------- printing

struct CasoSemDANFE {
    const char *nome;
    TdznModeloDF modelo;
    const char *mensagem;
    void (*operacao)(TNotasFiscais &);
};

const CasoSemDANFE kCasosSemDANFE[] = {
    {"nota_imprimir_NFe", moNFe, "Componente DANFe não associado.", [](TNotasFiscais &s) { s[0].Imprimir(); }},
    {"nota_pdf_NFCe", moNFCe, "Componente DANFCe não associado.", [](TNotasFiscais &s) { s[0].ImprimirPDF(); }},
    {"nota_pdf_stream_NFe", moNFe, "Componente DANFe não associado.",
     [](TNotasFiscais &s) {
         QByteArray b;
         s[0].ImprimirPDF(b);
     }},
    {"conjunto_imprimir", moNFe, "Componente DANFE não associado.", [](TNotasFiscais &s) { s.Imprimir(); }},
    {"conjunto_cancelado", moNFCe, "Componente DANFE não associado.", [](TNotasFiscais &s) { s.ImprimirCancelado(); }},
    {"conjunto_resumido", moNFe, "Componente DANFE não associado.", [](TNotasFiscais &s) { s.ImprimirResumido(); }},
    {"conjunto_pdf", moNFe, "Componente DANFE não associado.", [](TNotasFiscais &s) { s.ImprimirPDF(); }},
    {"conjunto_resumido_pdf", moNFe, "Componente DANFE não associado.",
     [](TNotasFiscais &s) { s.ImprimirResumidoPDF(); }},
    {"conjunto_pdf_stream", moNFe, "Componente DANFE não associado.",
     [](TNotasFiscais &s) {
         QByteArray b;
         s.ImprimirResumidoPDF(b);
     }},
};

class TNotasFiscaisSemDANFE : public testing::TestWithParam<CasoSemDANFE> {};

TEST_P(TNotasFiscaisSemDANFE, LevantaComOModelo)
{
    const CasoSemDANFE &c = GetParam();
    TAmbiente a(c.modelo);
    a.Nova();
    try {
        c.operacao(a.NFe->NotasFiscais());
        FAIL() << "printed without a report";
    } catch (const EDOZuNFeException &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, TNotasFiscaisSemDANFE, testing::ValuesIn(kCasosSemDANFE),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TNotasFiscaisImpressao, ConjuntoDeixaAEscolhaAoRelatorio)
{
    TAmbiente a;
    TDANFEFalso danfe(a.Pasta.filePath(QStringLiteral("pdf")));
    a.NFe->SetDANFE(&danfe);
    TNotasFiscais &notas = a.NFe->NotasFiscais();
    a.Nova(1001);
    notas.Imprimir();
    notas.ImprimirCancelado();
    notas.ImprimirResumido();
    notas.ImprimirPDF();
    QByteArray stream("antigo");
    EXPECT_TRUE(notas.ImprimirPDF(stream));
    EXPECT_EQ(stream, QByteArray("%PDF"));
    stream = "antigo";
    EXPECT_TRUE(notas.ImprimirResumidoPDF(stream));
    EXPECT_EQ(stream, QByteArray("%PDF"));
    EXPECT_EQ(danfe.Chamadas, (QStringList{QStringLiteral("DANFE 0"), QStringLiteral("Cancelado 0"),
                                           QStringLiteral("Resumido 0"), QStringLiteral("PDF 0"),
                                           QStringLiteral("PDF stream 0"), QStringLiteral("Resumido stream 0")}));
    // An operation the report does not provide says so.
    EXPECT_EQ(MensagemDe([&] { notas.ImprimirResumidoPDF(); }),
              QStringLiteral("ImprimirDANFEResumidoPDF não implementado em: TDANFEFalso"));
}

TEST(TNotasFiscaisImpressao, NotaComSeuDocumentoEIndice)
{
    const auto lCaso = [&]<class TDANFE>(int primeiro) {
        const QString classe = NomeDaClasse(typeid(TDANFE));
        TAmbiente a;
        TDANFE danfe(a.Pasta.filePath(QStringLiteral("pdf")));
        a.NFe->SetDANFE(&danfe);
        a.Nova(1001);
        a.Nova(1002);
        a.NFe->NotasFiscais()[1].ImprimirPDF();
        a.NFe->NotasFiscais()[0].ImprimirPDF();
        a.NFe->NotasFiscais()[1].Imprimir();
        QByteArray stream("antigo");
        EXPECT_TRUE(a.NFe->NotasFiscais()[1].ImprimirPDF(stream));
        EXPECT_EQ(stream, QByteArray("%PDF"));
        EXPECT_EQ(danfe.Indices, (QList<int>{primeiro + 1, primeiro})) << classe.toStdString();
        EXPECT_EQ(danfe.Chamadas, (QStringList{QStringLiteral("PDF 1002"), QStringLiteral("PDF 1001"),
                                               QStringLiteral("DANFE 1002"), QStringLiteral("PDF stream 1002")}));
    };
    lCaso.operator()<TDANFEFalso>(0);
    lCaso.operator()<TDOZuNFeDANFEFR>(1);
    lCaso.operator()<TDOZuNFeDANFCEFR>(1);
}

TEST(TNotasFiscaisImpressao, NovaNotaTomaOTipoDoDANFE)
{
    TAmbiente a;
    TDANFEFalso danfe(a.Pasta.filePath(QStringLiteral("pdf")));
    danfe.TipoDANFE = tiPaisagem;
    EXPECT_EQ(a.NFe->NotasFiscais().Add().NFe().Ide.tpImp, tiSemGeracao);
    a.NFe->SetDANFE(&danfe);
    EXPECT_EQ(a.NFe->NotasFiscais().Add().NFe().Ide.tpImp, tiPaisagem);
}
