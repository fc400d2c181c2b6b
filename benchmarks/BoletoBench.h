#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>

#include "boleto/TDOZuBoleto.h"

// What the bank benchmarks of the boleto component share: a component of one bank with the
// assignor every bank accepts, a day's titles, the remittance's bytes, a return read from memory
// and the reference of copying the same lines.
namespace BoletoBench {

// 10,000 titles, 50 in the one-iteration run.
int Titulos();
QString Zeros(qint64 AValor, int ATamanho);

std::unique_ptr<TDOZuBoleto> Componente(TDOZuTipoCobranca ATipo, TDOZuLayoutRemessa ALayout);

// How a bank's titles differ from the usual ones.
struct TVariacao {
    int ModuloNossoNumero = 0;  // the numbers wrap at this value; 0 never
    int DigitosSeuNumero = 8;
    bool Mensagens = false;      // one title in seven carries a message
    bool DatasMoraMulta = false; // interest and fine start the day after the due date
};

// Titles varied as a day's collection is: interest on two in three, a fine on one in four.
void PreencherTitulos(TDOZuBoleto &b, const QString &ACarteira, const TVariacao &AVariacao = {});

QByteArray Remessa(TDOZuBoleto &b);
QStringList LinhasDe(const QByteArray &AArquivo);
QByteArray ArquivoDe(const QStringList &ALinhas);
void LerRetorno(TDOZuBoleto &ALeitor, QByteArray &AArquivo);
// The reference: the same lines' characters copied into new lines.
void CopiarLinhas(const QStringList &ALinhas);

// A headline figure: the benchmark, the reference it is divided by, and the operation whose peak
// memory is printed beside it.
struct TFiguraBanco {
    const char *Benchmark, *Referencia, *Figura;
    std::function<void()> Operacao;
    const char *Razao = "vs_copia";
    double MiB = -1;  // below zero: measured when printed, after the timings
};
// Memory measured before any timing has warmed the heap: the peak an operation adds on its first run.
void MedirMemoria(std::span<TFiguraBanco> AFiguras);
// "figure <Figura> ms", "figure <Figura>_memoria MiB" and "ratio <Figura>_<Razao>" for each
// figure whose benchmark ran.
void ImprimirFiguras(std::span<const TFiguraBanco> AFiguras, const QMap<QString, double> &ATempos);

}  // namespace BoletoBench
