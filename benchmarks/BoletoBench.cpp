/*
 * Builds boleto components with repeatable titles and turns them into remittance bytes, return
 * files and printed figures for the bank benchmarks. Values come from constants or the loop index,
 * so runs of one size work on the same data. Componente's result goes through PreencherTitulos to
 * Remessa, while LinhasDe and ArquivoDe convert between bytes and lines, and LerRetorno feeds
 * bytes to a reader. MedirMemoria belongs before the timings, ImprimirFiguras after them.
 */
#include "BoletoBench.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <cstdio>
#include <cstring>

#include "Windows1252.h"
#include "ZelnarBench.h"
#include "ZelnarBenchMemoria.h"

namespace BoletoBench {

int Titulos() { return ZelnarBench::Tamanho(10000, 50); }

// Pads but does not cut: 42 in 7 places gives 0000042, while a number longer than the width comes
// back whole.
QString Zeros(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

std::unique_ptr<TDOZuBoleto> Componente(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout)
{
    auto b = std::make_unique<TDOZuBoleto>();
    b->Banco().SetTipoCobranca(ATipo);
    b->SetLayoutRemessa(ALayout);
    TDOZuCedente &c = b->Cedente();
    c.SetNome(QStringLiteral("Empresa Bench Ltda"));
    c.SetTipoInscricao(pJuridica);
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("1234"));
    c.SetAgenciaDigito(QStringLiteral("5"));
    c.SetConta(QStringLiteral("13000123"));
    c.SetContaDigito(QStringLiteral("4"));
    c.SetCodigoCedente(QStringLiteral("1234567"));
    c.SetCodigoTransmissao(QStringLiteral("1234"));
    c.SetConvenio(QStringLiteral("1234567"));
    return b;
}

void PreencherTitulos(TDOZuBoleto &b, const QString &ACarteira, const TVariacao &AVariacao)
{
    for (int i = 0; i < Titulos(); ++i) {
        TDOZuTitulo &t = *b.CriarTituloNaLista();
        t.SetCarteira(ACarteira);
        // With a modulus of 100, i = 99 gives 100 and i = 100 starts again at 1; zero skips the
        // remainder, which could not be taken.
        t.SetNossoNumero(QString::number((AVariacao.ModuloNossoNumero ? i % AVariacao.ModuloNossoNumero : i) + 1));
        t.SetNumeroDocumento(QStringLiteral("DOC") + Zeros(i, 7));
        t.SetSeuNumero(QStringLiteral("SEU-") + Zeros(i, AVariacao.DigitosSeuNumero));
        t.SetVencimento(EncodeDate(2026, 1, 10) + i % 90);
        t.SetDataDocumento(EncodeDate(2025, 12, 20));
        // The remainder applies to i * 37 before 1000 is added: i = 3 gives 1111 cents, or 11.11,
        // and amounts stay between 10.00 and 1009.99.
        t.SetValorDocumento(Currency(1000 + i * 37 % 100000) / 100);
        t.SetValorMoraJuros(i % 3 ? 0.5 : 0);
        // Reads the due date back, so it must follow SetVencimento.
        if (AVariacao.DatasMoraMulta)
            t.SetDataMoraJuros(t.Vencimento() + 1);
        t.SetPercentualMulta(i % 4 ? 0 : 2);
        if (AVariacao.DatasMoraMulta)
            t.SetDataMulta(t.Vencimento() + 1);
        if (AVariacao.Mensagens && i % 7 == 3)
            t.Mensagem().SetText(QStringLiteral("Não receber após o vencimento"));
        t.Sacado().SetPessoa(pFisica);
        t.Sacado().SetNomeSacado(QStringLiteral("Pagador Número ") + QString::number(i));
        t.Sacado().SetCNPJCPF(QStringLiteral("123.456.789-09"));
        t.Sacado().SetLogradouro(QStringLiteral("Rua das Flores"));
        t.Sacado().SetNumero(QString::number(i % 500));
        t.Sacado().SetBairro(QStringLiteral("Centro"));
        t.Sacado().SetCEP(QStringLiteral("01310-100"));
        t.Sacado().SetCidade(QStringLiteral("São Paulo"));
        t.Sacado().SetUF(QStringLiteral("SP"));
    }
}

QByteArray Remessa(TDOZuBoleto &b)
{
    QBuffer lBuffer;
    lBuffer.open(QIODevice::WriteOnly);
    b.GerarRemessaStream(1, &lBuffer);
    return lBuffer.data();
}

// A file ending in CRLF yields a last, empty string, which ArquivoDe would write as one more line.
QStringList LinhasDe(const QByteArray &AArquivo) { return FromWindows1252(AArquivo).split(QStringLiteral("\r\n")); }

QByteArray ArquivoDe(const QStringList &ALinhas)
{
    QByteArray a;
    for (const QString &x : ALinhas)
        a += ToWindows1252(x) + "\r\n";
    return a;
}

void LerRetorno(TDOZuBoleto &ALeitor, QByteArray &AArquivo)
{
    // The buffer works on the caller's array, not on a copy.
    QBuffer lBuffer(&AArquivo);
    lBuffer.open(QIODevice::ReadOnly);
    ALeitor.LerRetorno(&lBuffer);
}

void CopiarLinhas(const QStringList &ALinhas)
{
    QStringList l;
    l.reserve(ALinhas.size());
    for (const QString &x : ALinhas) {
        // Appending x itself would only share its data; a fresh string forces the characters to be
        // copied.
        QString y(x.size(), Qt::Uninitialized);
        std::memcpy(y.data(), x.constData(), x.size() * sizeof(QChar));
        l.append(std::move(y));
    }
    benchmark::DoNotOptimize(l);
}

void MedirMemoria(std::span<TFiguraBanco> AFiguras)
{
    for (TFiguraBanco &f : AFiguras)
        f.MiB = ZelnarBench::MiBDe(f.Operacao);
}

void ImprimirFiguras(std::span<const TFiguraBanco> AFiguras, const QMap<QString, double> &ATempos)
{
    for (const TFiguraBanco &f : AFiguras) {
        const QString lNome = QLatin1String(f.Benchmark);
        if (!ATempos.contains(lNome))
            continue;
        std::printf("figure %s %.2f ms\n", f.Figura, ATempos.value(lNome));
        std::printf("figure %s_memoria %.1f MiB\n", f.Figura, f.MiB < 0 ? ZelnarBench::MiBDe(f.Operacao) : f.MiB);
        // A reference that did not run reads as 0, and its ratio is left out.
        const double lReferencia = ATempos.value(QLatin1String(f.Referencia));
        if (lReferencia > 0)
            std::printf("ratio %s_%s %.2f\n", f.Figura, f.Razao, ATempos.value(lNome) / lReferencia);
    }
}

}  // namespace BoletoBench
