#pragma once
// Sample documents for the NF-e writer tests and benchmark, and the schema check that judges
// what the writer produces. Header-only: the test executable is made of *_test.cpp files.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QFile>

#include "DateUtils.h"
#include "TNFe.h"
#include "TNFeXmlWriter.h"

namespace NFeW {

// A CNPJ, a CPF and an access key with right check digits.
inline const QString kCNPJEmitente = QStringLiteral("11222333000181");
inline const QString kCPFDestinatario = QStringLiteral("12345678909");

// Version 4.00, model 55, production, issuer and recipient in São Paulo, one item per call of
// AdicionarItem (CST 00, PIS and COFINS 01), no freight, one cash payment.
inline void PreencherBasico(TNFe &N, int AModelo = 55)
{
    N.infNFe.Versao = 4.00;
    TIde &ide = N.Ide;
    ide.cUF = 35;
    ide.cNF = 12345678;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.modelo = AModelo;
    ide.serie = 1;
    ide.nNF = 1001;
    ide.dEmi = EncodeDateTime(2024, 3, 5, 14, 30, 0, 0);
    ide.dSaiEnt = AModelo == 55 ? EncodeDateTime(2024, 3, 5, 15, 0, 0, 0) : 0;
    ide.tpNF = tnSaida;
    ide.idDest = doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = AModelo == 55 ? tiRetrato : tiNFCe;
    ide.tpEmis = teNormal;
    ide.tpAmb = taProducao;
    ide.finNFe = fnNormal;
    ide.indFinal = AModelo == 55 ? cfNao : cfConsumidorFinal;
    ide.indPres = pcPresencial;
    ide.procEmi = peAplicativoContribuinte;
    ide.verProc = QStringLiteral("Zelnar 1.0");

    TEmit &e = N.Emit;
    e.CNPJCPF = kCNPJEmitente;
    e.xNome = QStringLiteral("EMPRESA EXEMPLO LTDA");
    e.xFant = QStringLiteral("EXEMPLO");
    e.EnderEmit.xLgr = QStringLiteral("RUA DAS FLORES");
    e.EnderEmit.nro = QStringLiteral("100");
    e.EnderEmit.xBairro = QStringLiteral("CENTRO");
    e.EnderEmit.cMun = 3550308;
    e.EnderEmit.xMun = QStringLiteral("SAO PAULO");
    e.EnderEmit.UF = QStringLiteral("SP");
    e.EnderEmit.CEP = 1001000;
    e.EnderEmit.xPais = QStringLiteral("BRASIL");
    e.EnderEmit.fone = QStringLiteral("(11) 3333-4444");
    e.IE = QStringLiteral("ISENTO");
    e.CRT = crtRegimeNormal;

    if (AModelo == 55) {
        TDest &d = N.Dest;
        d.CNPJCPF = kCPFDestinatario;
        d.xNome = QStringLiteral("CLIENTE EXEMPLO");
        d.EnderDest.xLgr = QStringLiteral("AVENIDA PAULISTA");
        d.EnderDest.nro = QStringLiteral("1000");
        d.EnderDest.xBairro = QStringLiteral("BELA VISTA");
        d.EnderDest.cMun = 3550308;
        d.EnderDest.xMun = QStringLiteral("SAO PAULO");
        d.EnderDest.UF = QStringLiteral("SP");
        d.EnderDest.CEP = 1310100;
        d.EnderDest.cPais = 1058;
        d.EnderDest.xPais = QStringLiteral("BRASIL");
        d.indIEDest = inNaoContribuinte;
    }
    N.Transp.modFrete = mfSemFrete;
}

// One item of AQuantidade units at AValor each, CST 00 at 18 %, PIS and COFINS 01; the totals
// and the single cash payment follow the items.
inline TDetCollectionItem &AdicionarItem(TNFe &N, double AQuantidade = 2, double AValor = 10.5)
{
    TDetCollectionItem &item = N.Det.New();
    TProd &p = item.Prod;
    p.nItem = N.Det.Count();
    p.cProd = QStringLiteral("P%1").arg(p.nItem);
    p.xProd = QStringLiteral("PRODUTO DE TESTE %1").arg(p.nItem);
    p.NCM = QStringLiteral("61091000");
    p.CFOP = N.Ide.modelo == 55 ? QStringLiteral("5102") : QStringLiteral("5102");
    p.uCom = QStringLiteral("UN");
    p.qCom = AQuantidade;
    p.vUnCom = AValor;
    const Currency total = Currency(AQuantidade * AValor);
    p.vProd = total;
    p.uTrib = QStringLiteral("UN");
    p.qTrib = AQuantidade;
    p.vUnTrib = AValor;
    p.IndTot = itSomaTotalNFe;

    TImposto &imp = item.Imposto;
    imp.ICMS.orig = oeNacional;
    imp.ICMS.CST = cst00;
    imp.ICMS.modBC = dbiValorOperacao;
    imp.ICMS.vBC = total;
    imp.ICMS.pICMS = 18;
    imp.ICMS.vICMS = Currency(total.ToDouble() * 0.18);
    imp.PIS.CST = pis01;
    imp.PIS.vBC = total;
    imp.PIS.pPIS = 1.65;
    imp.PIS.vPIS = Currency(total.ToDouble() * 0.0165);
    imp.COFINS.CST = cof01;
    imp.COFINS.vBC = total;
    imp.COFINS.pCOFINS = 7.6;
    imp.COFINS.vCOFINS = Currency(total.ToDouble() * 0.076);

    TICMSTot &t = N.Total.ICMSTot;
    t.vBC = t.vBC + imp.ICMS.vBC;
    t.vICMS = t.vICMS + imp.ICMS.vICMS;
    t.vProd = t.vProd + total;
    t.vPIS = t.vPIS + imp.PIS.vPIS;
    t.vCOFINS = t.vCOFINS + imp.COFINS.vCOFINS;
    t.vNF = t.vNF + total;

    if (N.pag.IsEmpty())
        N.pag.New();
    N.pag[0].tPag = fpDinheiro;
    N.pag[0].vPag = t.vNF;
    return item;
}

inline void PreencherAmostra(TNFe &N, int AModelo = 55, int AItens = 1)
{
    PreencherBasico(N, AModelo);
    for (int i = 0; i < AItens; ++i)
        AdicionarItem(N);
}

// A signature of the right shape (base64 values, no real signing), so that the schema, which
// requires Signature, can judge the rest of the document.
inline void AssinaturaFicticia(TNFe &N)
{
    N.signature.DigestValue = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    N.signature.SignatureValue = QStringLiteral("AAAA");
    N.signature.X509Certificate = QStringLiteral("AAAA");
}

inline QString PastaSchemas()
{
    return QStringLiteral(ZELNAR_SHARED_DIR "/schemas/nfe/PL_009_V4/");
}

// Empty when xmllint accepts the XML against the layout 4.00 schema; otherwise its messages.
inline QString ErrosDeSchema(const QByteArray &AXml, const QString &ASchema = QStringLiteral("nfe_v4.00.xsd"))
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("doc.xml"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + arquivo;
    f.write(AXml);
    f.close();
    QProcess p;
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                         PastaSchemas() + ASchema, arquivo});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish");
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardError());
}

} // namespace NFeW
