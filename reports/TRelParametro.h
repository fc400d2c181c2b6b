#pragma once
#include <QString>
#include <memory>
#include <vector>

#include "Variant.h"

class TRelVisitante;

enum class TRelTipoParametro : quint8 { Texto, Inteiro, Decimal, Data, Logico };
inline constexpr const char *kRelTiposParametro[] = {"texto", "inteiro", "decimal", "data", "logico"};

// A value the layout's data views, pre-statement blocks and expressions read
// (":NOME"); callers set it before the report runs, by position or by name.
class TRelParametro {
public:
    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    TRelTipoParametro Tipo() const { return FTipo; }
    void SetTipo(TRelTipoParametro pValue) { FTipo = pValue; }
    // Null until set or given a default in the layout.
    Variant Valor() const { return FValor; }
    // Converted to the parameter's type; a value that does not convert raises.
    void SetValor(const Variant &pValue);

    void Propriedades(TRelVisitante &pVisitante);

private:
    QString FNome;
    TRelTipoParametro FTipo = TRelTipoParametro::Texto;
    Variant FValor = Variant::Null();
};

// The layout's parameters in their order.
class TRelParametros {
public:
    int Count() const { return int(FItens.size()); }
    // Raises "Parâmetro de relatório inexistente: <índice>" beyond the list.
    TRelParametro &Items(int pIndex);
    // Ignoring case; nullptr when absent.
    TRelParametro *Find(const QString &pNome) const;
    // Raises "O relatório não tem o parâmetro \"X\"." when absent.
    TRelParametro &ParamByName(const QString &pNome);
    TRelParametro &Add(const QString &pNome, TRelTipoParametro pTipo = TRelTipoParametro::Texto);
    void Clear() { FItens.clear(); }

    // Values by position: value i goes to parameter i; parameters past the values keep theirs.
    void Atribuir(const std::vector<Variant> &pValores);
    // Values by name: pNomes[i] takes pValores[i]; the lists have the same length.
    void Atribuir(const QStringList &pNomes, const std::vector<Variant> &pValores);

private:
    std::vector<std::unique_ptr<TRelParametro>> FItens;
};
