#pragma once
#include <QString>

#include "DateUtils.h"
#include "TDOZuCollection.h"

// The answer of a state's taxpayer-registry query ("retConsCad", its "infCons" group): the
// query's status and one entry per registration found.

class TInfCadCollectionItem {
public:
    QString IE;
    QString CNPJ;   // 14 characters when filled
    QString CPF;    // 11 characters when filled
    QString UF;
    int cSit = 0;
    int indCredNFe = 0;
    int indCredCTe = 0;
    QString xNome;
    QString xFant;
    QString xRegApur;
    int CNAE = 0;
    TDateTime dIniAtiv = 0;
    TDateTime dUltSit = 0;
    TDateTime dBaixa = 0;
    QString IEUnica;
    QString IEAtual;
    QString xLgr;
    QString nro;
    QString xCpl;
    QString xBairro;
    int cMun = 0;
    QString xMun;
    QString CEP;
};

using TInfCadCollection = TDOZuCollection<TInfCadCollectionItem>;

class TRetConsCad {
public:
    TRetConsCad() = default;
    TRetConsCad(const TRetConsCad &) = delete;
    TRetConsCad &operator=(const TRetConsCad &) = delete;

    // False when XmlRetorno is empty or cannot be read; never raises. What was read before a
    // failure stays.
    bool LerXML();

    TInfCadCollection &InfCad() { return FInfCad; }
    const TInfCadCollection &InfCad() const { return FInfCad; }
    // Copies the entries; the response keeps its own collection.
    void SetInfCad(const TInfCadCollection &AValue) { FInfCad.Assign(AValue); }

    QString versao;
    QString verAplic;
    int cStat = 0;
    QString xMotivo;
    QString UF;
    QString IE;
    QString CNPJ;
    QString CPF;
    TDateTime dhCons = 0;
    int cUF = 0;
    QString XmlRetorno;

private:
    TInfCadCollection FInfCad;
};
