/*
 * Checks the GARE export from three sides: the tab-separated line made from one record, the file
 * written by Execute, and the file name built from a trade name. The writer is filled with Add and
 * then run with Execute, and its folder follows ZELNAR_BASE_DIR, which the file test sets first
 * and clears at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "gnre/TExp_GARE.h"
#include "gnre/TOtr_NotaFiscalAntecipacaoSTToGare.h"

// The GARE file of the ST advance: its line, its name and where it may go.

TEST(GARE, LinhaDeVinteEUmValoresSeparadosPorTabulacao)
{
    TGARERec g;
    g.ReceitaCodigo = QStringLiteral("063-2");
    g.ContribuinteRazaoSocial = QStringLiteral("LOJA MODELO LTDA");
    g.ContribuinteEndereco = QStringLiteral("RUA DAS FLORES, 100");
    g.ContribuinteCidade = QStringLiteral("SÃO PAULO");
    g.ContribuinteUF = QStringLiteral("SP");
    g.ContribuinteTelefone = QStringLiteral("(11) 3333-4444");
    g.CNAE = QStringLiteral("4751201");
    g.ContribuinteCNPJ_CPF = QStringLiteral("11.222.333/0001-81");
    g.ContribuinteInscricaoEstadual = QStringLiteral("110.042.490.114");
    g.Observacao = QStringLiteral("Recolhimento por antecipação - Art. 426-A. Ref. a nota 1520 emitida em 10/03/2024");
    g.VencimentoData = QDateToDateTime(QDate(2024, 3, 15));
    // One date serves two columns: index 12 prints it whole as 15/03/2024, index 14 as month and
    // year, 03/2024.
    g.PeriodoReferencia = g.VencimentoData;
    g.ParcelamentoNumero = 1;
    g.ReceitaValor = 1234.5;
    const QStringList v = TExp_GARE::Linha(g).split(QLatin1Char('\t'));
    ASSERT_EQ(v.size(), 21);
    EXPECT_EQ(v.at(0), QStringLiteral("ICMS"));
    EXPECT_EQ(v.at(1), QStringLiteral("063-2"));
    EXPECT_EQ(v.at(6), QStringLiteral("(11) 33334444")) << "only the hyphen goes";
    EXPECT_EQ(v.at(9), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(v.at(10), QStringLiteral("110042490114"));
    // The state registration loses its dots, whereas the CNPJ above keeps its punctuation.
    EXPECT_EQ(v.at(12), QStringLiteral("15/03/2024"));
    EXPECT_EQ(v.at(14), QStringLiteral("03/2024"));
    EXPECT_EQ(v.at(15), QStringLiteral("1"));
    // Five amounts close the line; those not set in the record print as 0,00, not as blanks.
    EXPECT_EQ(v.mid(16), (QStringList{QStringLiteral("1234,50"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                      QStringLiteral("0,00"), QStringLiteral("0,00")}));
}

TEST(GARE, ArquivoEmWindows1252ComCRLFUmaVezSo)
{
    QTemporaryDir d;
    qputenv("ZELNAR_BASE_DIR", QFile::encodeName(d.path()));
    TExp_GARE e;
    e.FileName = QStringLiteral("Loja Modelo - Nt Nro - 1520.txt");
    TGARERec g;
    g.Observacao = QStringLiteral("antecipação");
    e.Add(g);
    e.Execute();
    QFile f(TExp_GARE::Pasta() + e.FileName);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    f.close();
    EXPECT_TRUE(b.endsWith("\r\n"));
    // In UTF-8 ç and ã would take two bytes each and this would not match.
    EXPECT_TRUE(b.contains("antecipa\xe7\xe3o")) << "Windows-1252";
    // The writer keeps no guide: a second run writes nothing over the file.
    QFile::remove(f.fileName());
    e.Execute();
    EXPECT_FALSE(QFile::exists(f.fileName()));
    qunsetenv("ZELNAR_BASE_DIR");
}

TEST(GARE, NomeFantasiaComBarraNaoSaiDaPasta)
{
    EXPECT_EQ(TOtr_NotaFiscalAntecipacaoSTToGare::NomeArquivo(QStringLiteral("Loja Modelo"), QStringLiteral("1520")),
              QStringLiteral("Loja Modelo - Nt Nro - 1520.txt"));
    EXPECT_EQ(TOtr_NotaFiscalAntecipacaoSTToGare::NomeArquivo(QStringLiteral("A/B"), QStringLiteral("7")),
              QStringLiteral("A_B - Nt Nro - 7.txt"));
    // Each replaced character gives one underscore: two dots, slash, two dots and backslash make
    // six, x stays, and the line break makes the last.
    EXPECT_EQ(TOtr_NotaFiscalAntecipacaoSTToGare::NomeArquivo(QStringLiteral("../..\\x\n"), QStringLiteral("7")),
              QStringLiteral("______x_ - Nt Nro - 7.txt"));
}
