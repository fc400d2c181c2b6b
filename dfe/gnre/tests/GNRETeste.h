/*
 * Gives the tests sample guides and an outside judge for messages, the xmllint program. Preencher
 * fills a new TGNRE with values that partly depend on the chosen kind, and ErrosDeSchema writes a
 * message to a temporary file and has it validated there. Tests compare against the amounts, codes
 * and names set here, so a change of a value has to be followed there.
 */
#pragma once
// Guides of the three kinds, filled in every field, and the schema check of a message.
// Header-only: the test executable is made of *_test.cpp files.
#include <QFile>
#include <QStringList>
#include <string>
#include <QProcess>
#include <QTemporaryDir>

#include "DateUtils.h"
#include "TestCertificates.h"
#include "dfe/gnre/TGNRE.h"

namespace GNRETeste {

// The final slash is needed because callers append the file name directly. ZELNAR_SHARED_DIR has
// to be a string literal defined by the build, as it is joined at compile time.
inline QString PastaSchemas() { return QStringLiteral(ZELNAR_SHARED_DIR "/schemas/gnre/v1.00/"); }

// Empty when xmllint accepts the text against the official schema; else its messages.
inline std::string ErrosDeSchema(const QByteArray &AXml, const QString &ASchema)
{
    // A new folder per call keeps tests that run side by side from overwriting each other's
    // doc.xml; it is removed on return.
    QTemporaryDir pasta;
    QFile f(pasta.filePath(QStringLiteral("doc.xml")));
    if (!f.open(QIODevice::WriteOnly))
        return "cannot write";
    f.write(AXml);
    // The file is closed first so that xmllint, another process, sees the whole text.
    f.close();
    QProcess p;
    // With --nonet nothing is fetched from the network, so files that a schema includes have to be
    // found locally.
    p.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                        PastaSchemas() + ASchema, f.fileName()});
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? std::string() : p.readAllStandardError().toStdString();
}

// The order is tied to kReceitas in Preencher, which uses the kind as an index.
enum TTipoGuia { ICMSST, DIFAL, FCP };

struct TCasoGuia {
    // The text is not owned, so it has to outlive the case, as a literal does.
    const char *nome;
    TTipoGuia tipo;
};

// A guide of the issuer of the test certificate to a customer in Bahia.
inline void Preencher(TGNRE &G, TTipoGuia ATipo, int AIdentificador = 1)
{
    static const int kReceitas[] = {100099, 100102, 100129};
    G.c01_UfFavorecida = QStringLiteral("BA");
    G.c02_receita = kReceitas[ATipo];
    G.c25_detalhamentoReceita = ATipo == FCP ? 999 : 0;
    G.c26_produto = ATipo == ICMSST ? 18 : 0;
    // In a guide sent, 1 goes with a CNPJ. The answers count the other way: the same issuer comes
    // back with TipoDocEmitente 2.
    G.c27_tipoIdentificacaoEmitente = 1;
    G.c03_idContribuinteEmitente = TTestCertificates::Padrao().ClienteRsaCNPJ();
    G.c28_tipoDocOrigem = 10;
    G.c04_docOrigem = QStringLiteral("123456");
    G.c06_valorPrincipal = Currency(150.25);
    G.c10_valorTotal = Currency(150.25);
    G.c14_dataVencimento = EncodeDate(2026, 12, 30);
    G.c15_convenio = QStringLiteral("PROTOCOLO ICMS 41/08");
    G.c16_razaoSocialEmitente = QStringLiteral("EMPRESA EXEMPLO LTDA");
    G.c17_inscricaoEstadualEmitente = QStringLiteral("110042490114");
    G.c18_enderecoEmitente = QStringLiteral("RUA DAS FLORES 100");
    G.c19_municipioEmitente = QStringLiteral("50308");
    G.c20_ufEnderecoEmitente = QStringLiteral("SP");
    G.c21_cepEmitente = QStringLiteral("01001000");
    G.c22_telefoneEmitente = QStringLiteral("1133334444");
    // The DIFAL customer is a person, with type 2, a CPF and no state registration; the other
    // kinds go to a company with a CNPJ.
    G.c34_tipoIdentificacaoDestinatario = ATipo == DIFAL ? 2 : 1;
    G.c35_idContribuinteDestinatario = ATipo == DIFAL ? QStringLiteral("12345678909") : QStringLiteral("11444777000161");
    G.c36_inscricaoEstadualDestinatario = ATipo == DIFAL ? QString() : QStringLiteral("12345678");
    G.c37_razaoSocialDestinatario = QStringLiteral("CLIENTE DA BAHIA");
    G.c38_municipioDestinatario = QStringLiteral("27408");
    G.c33_dataPagamento = EncodeDate(2026, 12, 29);
    G.referencia.periodo = 0;
    G.referencia.mes = QStringLiteral("12");
    G.referencia.ano = 2026;
    G.referencia.parcela = 1;
    // New appends to the list, so filling the same guide twice would leave it with two extra
    // fields.
    TCampoExtra &c = G.camposExtras.New().CampoExtra;
    c.codigo = 17;
    c.tipo = QStringLiteral("T");
    c.valor = QStringLiteral("35261211222333000181550010000012341000012345");
    G.c42_identificadorGuia = QString::number(AIdentificador);
    // FCP guides carry their additions in the FECP members, the others in the ICMS members. The
    // group not chosen is left untouched, so a new guide is expected.
    if (ATipo == FCP) {
        G.ValorFECP = Currency(20);
        G.TotalFECP = Currency(20);
        G.MultaFECP = Currency(1.5);
        G.JurosFECP = Currency(0.75);
        G.AtualMonetFECP = Currency(0.1);
    } else {
        G.MultaICMS = Currency(3);
        G.JurosICMS = Currency(1.2);
        G.AtualMonetICMS = Currency(0.4);
    }
}

} // namespace GNRETeste
