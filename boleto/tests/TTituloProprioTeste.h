#pragma once
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <utility>

#include <gtest/gtest.h>

#include "boleto/proprio/uTOtr_CobBanc_Controle.h"
#include "boleto/proprio/uTOtr_CobBanc_InterfaceArquivoZelnar.h"
#include "uT_TipoComumException.h"

// Titles of the own CNAB layer's tests: fixed parties, accounts and dates, so every line of
// a file can be checked by position.

inline void PreencherPartes(TOtr_CobBanc_TiTulo &t, const char *ABanco)
{
    TOtr_CobBanc_Cedente &c = t.Cedente();
    c.SetTipoInscricao(CobBancTi_PessoaJuridica);
    c.SetNumeroCPFCGC(QStringLiteral("12345678000195"));
    c.SetNome(QStringLiteral("Zelnar Comércio Ltda"));
    c.ContaBancaria().Banco().SetCodigo(QString::fromLatin1(ABanco));
    c.ContaBancaria().SetCodigoAgencia(QStringLiteral("1234"));
    c.ContaBancaria().SetDigitoAgencia(QStringLiteral("5"));
    c.ContaBancaria().SetNumeroConta(QStringLiteral("12345"));
    c.ContaBancaria().SetDigitoConta(QStringLiteral("6"));
    TOtr_CobBanc_Pessoa &s = t.Sacado();
    s.SetTipoInscricao(CobBancTi_PessoaFisica);
    s.SetNumeroCPFCGC(QStringLiteral("11144477735"));
    s.SetNome(QStringLiteral("José da Silva"));
    s.Endereco().SetRua(QStringLiteral("Rua das Flores"));
    s.Endereco().SetNumero(QStringLiteral("100"));
    s.Endereco().SetComplemento(QStringLiteral("Apto 2"));
    s.Endereco().SetBairro(QStringLiteral("Centro"));
    s.Endereco().SetCidade(QStringLiteral("São Paulo"));
    s.Endereco().SetEstado(QStringLiteral("SP"));
    s.Endereco().SetCEP(QStringLiteral("01310100"));
}

// A title of bank ABanco due on 10 March 2025 for 150.00, issued on 10 February 2025.
inline TOtr_CobBanc_TiTulo TituloTeste(const char *ABanco, const char *ANossoNumero = "12345678",
                                       const char *ASeuNumero = "PED-1")
{
    TOtr_CobBanc_TiTulo t;
    PreencherPartes(t, ABanco);
    t.SetCarteira(QStringLiteral("109"));
    t.SetNossoNumero(QString::fromLatin1(ANossoNumero));
    t.SetSeuNumero(QString::fromLatin1(ASeuNumero));
    t.SetNumeroDocumento(QStringLiteral("4711"));
    t.SetDataDocumento(EncodeDate(2025, 2, 10));
    t.SetDataProcessamento(EncodeDate(2025, 2, 10));
    t.SetDataVencimento(EncodeDate(2025, 3, 10));
    t.SetValorDocumento(Currency(150));
    t.SetEspecieDocumento(TEspT_DM_DuplicatMercant);
    return t;
}

// A controller of a run on 11 February 2025 at 08:30:15, file 42.
inline void PrepararControle(TOtr_CobBanc_Controle &AControle, TCobBanc_LayoutArquivo ALayout)
{
    AControle.SetLayoutArquivo(ALayout);
    AControle.SetNumeroArquivo(42);
    AControle.SetDataArquivo(EncodeDateTime(2025, 2, 11, 8, 30, 15, 0));
}

// Characters ADe to AAte (1-based, inclusive) of a line, for position checks.
inline std::string Pos(const QString &ALinha, int ADe, int AAte) { return ALinha.mid(ADe - 1, AAte - ADe + 1).toStdString(); }

// A golden file of the tests' data folder, compared line by line; ZELNAR_UPDATE_GOLDEN=1
// rewrites it (read the diff before committing).
inline void ConferirArquivoReferencia(const QString &ANome, const QStringList &ALinhas)
{
    const QString lCaminho = QStringLiteral(ZELNAR_TEST_DATA) + u'/' + ANome;
    const QString lTexto = ALinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    if (qEnvironmentVariable("ZELNAR_UPDATE_GOLDEN") == QLatin1String("1")) {
        QFile f(lCaminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lTexto.toLatin1());
        GTEST_SKIP() << "reescrito: " << lCaminho.toStdString();
    }
    QFile f(lCaminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "arquivo de referência ausente: " << lCaminho.toStdString();
    const QStringList lEsperadas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lEsperadas.size(), ALinhas.size());
    for (int i = 0; i < ALinhas.size(); ++i)
        EXPECT_EQ(ALinhas.at(i).toStdString(), lEsperadas.at(i).toStdString()) << "linha " << i + 1;
}

// A line of ATamanho blanks with the given texts at their 1-based starts.
inline QString LinhaCom(int ATamanho, std::initializer_list<std::pair<int, QString>> ACampos)
{
    QString l(ATamanho, u' ');
    for (const auto &[lDe, lTexto] : ACampos)
        l.replace(lDe - 1, lTexto.size(), lTexto);
    return l;
}

// The remittance a bank writes for ATitulos in ALayout; a refusal fails the test.
template <class TBanco>
QStringList GerarRemessaCom(const QList<TOtr_CobBanc_TiTulo> &ATitulos, TCobBanc_LayoutArquivo ALayout)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, ALayout);
    for (const TOtr_CobBanc_TiTulo &t : ATitulos)
        c.Titulos().Add(t);
    TBanco b;
    QStringList l;
    EXPECT_TRUE(b.GerarRemessa(c, l));
    return l;
}

inline QString Zeros(int n) { return QString(n, u'0'); }

// What a bank's CNAB 240 return answers a remittance with, as the tests write it by hand:
// the header's agency (at 53), account (at 59) and account digit (at 71), and the fields of
// segment T the bank fills from the remittance's segment P (its 0-based characters).
struct TRetorno240Teste {
    const char *Banco;
    const char *Agencia;
    const char *Conta;
    const char *DigitoConta;
    std::function<QList<std::pair<int, QString>>(const QString &ASegmentoP)> CamposT;
    const char *DatasU = "1203202500000000";  // segment U's occurrence and credit dates
};

// The return of ARemessa: for each segment P a liquidation (06) in segments T and U with the
// motive AMotivo, between the file's and the lot's header and trailer lines.
inline QStringList RetornoDaRemessa240(const QStringList &ARemessa, const TRetorno240Teste &ABanco,
                                       const char *AMotivo = "00")
{
    const QString lBanco = QString::fromLatin1(ABanco.Banco);
    const auto S = [](const char *ATexto) { return QString::fromLatin1(ATexto); };
    QStringList r{LinhaCom(240, {{1, lBanco + S("00000")}, {18, S("212345678000195")}, {53, S(ABanco.Agencia)},
                                 {59, S(ABanco.Conta)}, {71, S(ABanco.DigitoConta)}, {73, S("ZELNAR COMERCIO LTDA")},
                                 {143, S("2")}}),
                  LinhaCom(240, {{1, lBanco + S("00011T01")}, {184, S("0000004212032025")}})};
    int lSeq = 1;
    for (const QString &p : ARemessa) {
        if (p.at(13) != u'P')
            continue;
        QString t = LinhaCom(240, {{1, lBanco + S("0001300000T 06")}, {9, QString::number(lSeq++).rightJustified(5, u'0')},
                                   {74, p.mid(77, 8)}, {82, p.mid(85, 15)}, {133, S("1")}, {134, S("000011144477735")},
                                   {149, S("JOSE DA SILVA")}, {199, Zeros(15)}, {214, S(AMotivo)}});
        for (const auto &[lDe, lTexto] : ABanco.CamposT(p))
            t.replace(lDe - 1, lTexto.size(), lTexto);
        r << t;
        r << LinhaCom(240, {{1, lBanco + S("0001300000U 06")}, {9, QString::number(lSeq++).rightJustified(5, u'0')},
                            {18, Zeros(120)}, {78, p.mid(85, 15)}, {138, S(ABanco.DatasU)}});
    }
    r << LinhaCom(240, {{1, lBanco + S("00015")}}) << LinhaCom(240, {{1, lBanco + S("99999")}});
    return r;
}

// A bank that serves one layout refuses the other both ways: no remittance line is
// written and a return of that width is not read.
template <class TBanco>
void EsperarLayoutRecusado(const TOtr_CobBanc_TiTulo &ATitulo, const QString &AMensagem,
                           TCobBanc_LayoutArquivo ALayout = CobBancLA_CNAB400, int ATamanhoLinha = 400)
{
    TOtr_CobBanc_Controle c;
    PrepararControle(c, ALayout);
    c.Titulos().Add(ATitulo);
    TBanco b;
    QStringList l;
    try {
        b.GerarRemessa(c, l);
        ADD_FAILURE() << "layout aceito";
    } catch (const TExceptionRecursoNaoDisponivel &e) {
        EXPECT_EQ(e.Message(), AMensagem);
    }
    EXPECT_TRUE(l.isEmpty());
    EXPECT_THROW(b.LerRetorno(c, {QString(ATamanhoLinha, u' ')}), TExceptionRecursoNaoDisponivel);
}

namespace ProprioTeste {

// What AAcao raised, or an empty text when it raised nothing.
inline QString Mensagem(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QString();
}

}  // namespace ProprioTeste
