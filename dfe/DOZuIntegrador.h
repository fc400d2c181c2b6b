#pragma once
#include "TStringList.h"

#include <QObject>
#include <QString>
#include <QStringList>

// The MF-e integrator client a fiscal-document component may send through. Its
// working belongs to the SAT subsystem; the calls here need only this much of it.
// A QObject so that a component linked to it forgets it when it is destroyed.
class TDOZuIntegrador : public QObject {
public:
    TDOZuIntegrador() = default;
    ~TDOZuIntegrador() override = default;

    // The parameters of the next request, name=value lines.
    TStringList &Parametros() { return FParametros; }
    // The fields of the last answer, split at "|".
    const QStringList &Respostas() const { return FRespostas; }

    QString NumeroSessao() const { return FNumeroSessao; }
    QString NomeMetodo() const { return FNomeMetodo; }
    void SetNomeMetodo(const QString &AValue) { FNomeMetodo = AValue; }
    QString NomeComponente() const { return FNomeComponente; }
    void SetNomeComponente(const QString &AValue) { FNomeComponente = AValue; }

    void Clear()
    {
        FNumeroSessao.clear();
        FNomeMetodo.clear();
        FNomeComponente.clear();
        FParametros.Clear();
    }
    // Sends the request and waits for the answer, which also fills Respostas.
    virtual QString Enviar(bool AdicionarNumeroSessao) = 0;

protected:
    QString FNumeroSessao;
    QStringList FRespostas;

private:
    QString FNomeMetodo, FNomeComponente;
    TStringList FParametros;
};
