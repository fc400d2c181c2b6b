/*
 * Sets up what the web service tests share: a component, a fake SEFAZ for it to call and documents
 * to send. The TAmbiente constructor writes the fake's catalogue to a temporary folder and
 * configures the component to read it, so calls go to the fake. Nova then adds a document and has
 * Preencher fill it, and the component's events gather in Estados and Log for the test to inspect.
 * MensagemDe turns a raised Exception into text that can be compared.
 */
#pragma once
// A component pointed at a fake SEFAZ of São Paulo (homologation) through a catalogue file,
// signing with an RSA e-CNPJ of the fake's own authority, and filled documents for it.
// Header-only: the test executable is made of *_test.cpp files.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "DateUtils.h"
#include "FakeSefaz.h"
#include "TDOZuNFe.h"
#include "TNFeWebServices.h"
#include "TNotasFiscais.h"
#include "TestCertificates.h"

namespace NFeWS {

// ZELNAR_SHARED_DIR has to be defined by the build as a string literal, because it is joined to
// the path at compile time. Callers append a file name directly, so the closing slash must stay.
inline QString PastaSchemas() { return QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/"); }
inline QString PastaDadosSefaz() { return QStringLiteral(ZELNAR_SHARED_DIR "/data/sefaz/"); }

// Empty when xmllint accepts the text against the schema; else its messages.
inline QString ErrosDeSchema(const QByteArray &AXml, const QString &ASchema)
{
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("doc.xml")));
    // Failure to write must return some text, since an empty result means the document was
    // accepted.
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write");
    f.write(AXml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"),
            {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"), PastaSchemas() + ASchema,
             f.fileName()});
    // Waits up to one minute for xmllint to end before its exit code and messages are read.
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

// Version 4.00, issuer in São Paulo with the test certificate's CNPJ, AItens items at CST 00,
// one cash payment. Model and environment are the component's (the entry's defaults).
inline void Preencher(TNFe &N, int ANumero = 1001, int AItens = 1)
{
    // The model must already be set in the document: anything other than 55 is filled as an NFC-e,
    // with no recipient and no exit time.
    const bool nfe = N.Ide.modelo == 55;
    TIde &ide = N.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.serie = 1;
    ide.nNF = ANumero;
    ide.dEmi = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
    ide.dSaiEnt = nfe ? EncodeDateTime(2024, 3, 5, 15, 0, 0, 0) : 0;
    // An in-state sale, which has to agree with the SP addresses of both parties and with CFOP
    // 5102 in the items.
    ide.idDest = doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = nfe ? tiRetrato : tiNFCe;
    ide.finNFe = fnNormal;
    ide.indFinal = nfe ? cfNao : cfConsumidorFinal;
    ide.indPres = pcPresencial;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Zelnar 1.0");

    TEmit &e = N.Emit;
    e.CNPJCPF = TTestCertificates::Padrao().ClienteRsaCNPJ();
    e.xNome = QStringLiteral("EMPRESA EXEMPLO LTDA");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    // The CEP is a number, so the leading zero of 01001000 is not written.
    e.EnderEmit.CEP = 1001000;
    e.IE = QStringLiteral("ISENTO");
    e.CRT = crtRegimeNormal;
    if (nfe) {
        TDest &d = N.Dest;
        d.CNPJCPF = QStringLiteral("12345678909");
        // The recipient name SEFAZ prescribes for an NF-e in homologation.
        d.xNome = QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
        d.EnderDest.xLgr = QStringLiteral("AVENIDA PAULISTA");
        d.EnderDest.nro = QStringLiteral("1000");
        d.EnderDest.xBairro = QStringLiteral("BELA VISTA");
        d.EnderDest.cMun = 3550308;
        d.EnderDest.xMun = QStringLiteral("SAO PAULO");
        d.EnderDest.UF = QStringLiteral("SP");
        d.EnderDest.CEP = 1310100;
        d.indIEDest = inNaoContribuinte;
    }
    N.Transp.modFrete = mfSemFrete;

    for (int i = 0; i < AItens; ++i) {
        TDetCollectionItem &item = N.Det.New();
        TProd &p = item.Prod;
        // New() has already appended the item, so the count is its own number, starting at 1.
        p.nItem = N.Det.Count();
        p.cProd = QStringLiteral("P%1").arg(p.nItem);
        p.xProd = QStringLiteral("PRODUTO DE TESTE %1").arg(p.nItem);
        p.NCM = QStringLiteral("61091000");
        p.CFOP = QStringLiteral("5102");
        p.uCom = QStringLiteral("UN");
        p.qCom = 2;
        p.vUnCom = 10.5;
        // Quantity 2 at 10.50 gives 21.00, which is also the base of the three taxes below. ICMS
        // at 18% is 3.78, PIS at 1.65% is 0.3465, rounded to 0.35, and COFINS at 7.6% is 1.596,
        // rounded to 1.60. A change to quantity or price means changing them all, and the totals
        // too.
        p.vProd = Currency(21);
        p.uTrib = QStringLiteral("UN");
        p.qTrib = 2;
        p.vUnTrib = 10.5;
        p.IndTot = itSomaTotalNFe;
        TImposto &imp = item.Imposto;
        imp.ICMS.orig = oeNacional;
        imp.ICMS.CST = cst00;
        imp.ICMS.modBC = dbiValorOperacao;
        imp.ICMS.vBC = Currency(21);
        imp.ICMS.pICMS = 18;
        imp.ICMS.vICMS = Currency(3.78);
        imp.PIS.CST = pis01;
        imp.PIS.vBC = Currency(21);
        imp.PIS.pPIS = 1.65;
        imp.PIS.vPIS = Currency(0.35);
        imp.COFINS.CST = cof01;
        imp.COFINS.vBC = Currency(21);
        imp.COFINS.pCOFINS = 7.6;
        imp.COFINS.vCOFINS = Currency(1.6);
        TICMSTot &t = N.Total.ICMSTot;
        // The totals grow item by item from what the document already holds, so it should arrive
        // with them at zero. Two items give a vNF of 42.00 and a vICMS of 7.56.
        t.vBC = t.vBC + Currency(21);
        t.vICMS = t.vICMS + Currency(3.78);
        t.vProd = t.vProd + Currency(21);
        t.vPIS = t.vPIS + Currency(0.35);
        t.vCOFINS = t.vCOFINS + Currency(1.6);
        t.vNF = t.vNF + Currency(21);
    }
    // A payment entry already there is reused. Either way entry 0 exists for the lines below, and
    // it pays exactly the total, so no change is due.
    if (N.pag.IsEmpty())
        N.pag.New();
    N.pag[0].tPag = fpDinheiro;
    N.pag[0].vPag = N.Total.ICMSTot.vNF;
}

// The NFC-e address keys of São Paulo's homologation section, as the built-in catalogue has them.
inline QString EnderecosNFCeSP()
{
    // These are bare keys without a section header, so they belong to whichever section comes last
    // in the text they are appended to.
    return QStringLiteral("URL-QRCode=https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode\r\n"
                          "URL-ConsultaNFCe=https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica\r\n");
}

// One instance per test keeps the folder, fake, component and recorded events apart from those of
// other tests.
class TAmbiente {
public:
    // With AConferir false the fake receives empty paths in place of the schema folder and the CA
    // file.
    explicit TAmbiente(TdznModeloDF AModelo = moNFe, bool AConferir = true)
        : Sefaz(TTestCertificates::Padrao()),
          Fake(Sefaz, {AConferir ? PastaSchemas() : QString(), AConferir ? TTestCertificates::Padrao().CAArquivo() : QString()})
    {
        const QString catalogo = Pasta.filePath(QStringLiteral("servicos.ini"));
        QFile f(catalogo);
        if (f.open(QIODevice::WriteOnly))
            f.write((Fake.Catalogo(QStringLiteral("SP")) + EnderecosNFCeSP()).toUtf8());
        // Closing flushes the catalogue to disk before the component is given its path.
        f.close();
        NFe = TDOZuDFe::Create<TDOZuNFe>();
        TConfiguracoesNFe &c = NFe->Configuracoes();
        c.Arquivos().SetIniServicos(catalogo);
        c.Arquivos().SetPathSchemas(PastaSchemas());
        c.Arquivos().SetPathSalvar(Pasta.filePath(QStringLiteral("salvos")));
        c.Arquivos().SetPathNFe(Pasta.filePath(QStringLiteral("nfe")));
        c.Geral().SetSSLLib(libOpenSSL);
        // Must come before Nova is called: new entries take their model from here, and Preencher
        // branches on it.
        c.Geral().SetModeloDF(AModelo);
        c.Geral().SetIdCSC(QStringLiteral("1"));
        c.Geral().SetCSC(QStringLiteral("0123456789ABCDEF0123456789ABCDEF0123"));
        c.WebServices().SetUF(QStringLiteral("SP"));
        c.WebServices().SetAmbiente(taHomologacao);
        c.Certificados().SetDadosPFX(TTestCertificates::Padrao().ClienteRsaPfx());
        c.Certificados().SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        // The CA file of the test authority, against which the component can check the fake's
        // server certificate.
        NFe->SSL()->SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        // Both handlers keep a pointer to this object, so it has to stay where it was constructed.
        NFe->OnStatusChange = [this] { Estados << NFe->Status(); };
        NFe->OnGerarLog = [this](const QString &ALinha, bool &) { Log << ALinha; };
    }

    NotaFiscal &Nova(int ANumero = 1001, int AItens = 1)
    {
        NotaFiscal &n = NFe->NotasFiscais().Add();
        Preencher(n.NFe(), ANumero, AItens);
        return n;
    }

    QStringList Arquivos(const QString &ASubpasta) const
    {
        // Gives bare file names in name order, without entering subfolders. A folder that was
        // never created gives an empty list.
        return QDir(Pasta.filePath(ASubpasta)).entryList(QDir::Files, QDir::Name);
    }

    // The order of these members matters. Fake is built on Sefaz and so comes after it, and Pasta,
    // being first, is destroyed last, which keeps the folder in place while the component still
    // exists.
    QTemporaryDir Pasta;
    TFakeSefaz Sefaz;
    TFakeSefazNFe Fake;
    std::unique_ptr<TDOZuNFe> NFe;
    QList<TStatusDOZuNFe> Estados;
    QStringList Log;
};

// The message text of what AFuncao raises; empty when it raises nothing.
template <class F>
QString MensagemDe(F AFuncao)
{
    // Exceptions of other types are not caught here and go on to the test framework. An Exception
    // with an empty message looks the same as none.
    try {
        AFuncao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

} // namespace NFeWS
