#pragma once
#include <QObject>
#include <QString>

#include "boleto/DOZuBoletoTipos.h"

class QIODevice;

// What the boleto component asks of a print component: the layout, the index of the one
// title to print (-1: all of them) and the outputs. The report forms implement it. A QObject
// so that a component linked to it forgets it when it is destroyed.
class TDOZuBoletoFCClass : public QObject {
public:
    ~TDOZuBoletoFCClass() override = default;

    TDOZuBolLayOut LayOut() const { return FLayOut; }
    void SetLayOut(TDOZuBolLayOut AValue) { FLayOut = AValue; }
    int IndiceImprimirIndividual() const { return FIndiceImprimirIndividual; }
    virtual void SetIndiceImprimirIndividual(int AValue) { FIndiceImprimirIndividual = AValue; }
    QString NomeArquivo() const { return FNomeArquivo; }
    void SetNomeArquivo(const QString &AValue) { FNomeArquivo = AValue; }

    virtual void Imprimir() = 0;
    virtual void Imprimir(QIODevice *AStream) = 0;
    // The name of the PDF written.
    virtual QString GerarPDF() = 0;
    virtual QString GerarPDF(int AIndex) = 0;
    virtual void GerarPDF(QIODevice *AStream) = 0;
    virtual void GerarPDF(int AIndex, QIODevice *AStream) = 0;
    virtual void GerarHTML() = 0;
    virtual void GerarJPG() = 0;

private:
    TDOZuBolLayOut FLayOut = lPadrao;
    int FIndiceImprimirIndividual = -1;
    QString FNomeArquivo;
};
