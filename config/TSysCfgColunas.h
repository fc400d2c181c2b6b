#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>
#include <type_traits>

#include "Variant.h"
#include "enums/TSimNao.h"

class TDataSet;
class TAbsStatement;

// The one mechanism of the tree's branches: each node is described by a table of
// rows "column -> field -> how it is read -> value when the column is missing",
// and the loader reads a table over a row in one pass. The same tables list the
// columns the company settings query selects.

// How a column is read.
enum class TLeituraCfg : quint8 {
    Flag,            // true exactly for the text "S"; NULL and anything else false
    Inteiro,         // integers and codes; NULL gives 0
    Decimal,         // NULL gives 0
    Texto,           // NULL gives the empty text
    TextoMaiusculo,  // as Texto, upper-cased
    Segredo,         // as Texto, deciphered when it is stored protected
    Nulo255,         // a code whose NULL means "never set": 255
    SimNao,          // TSimNao from a text: "S" gives tSim, anything else tNao
    Valor,           // the value unchanged, NULL kept
    Hora,            // the time part of a date-time
};

// The value a reading produced, in the form each field type takes it.
struct TValorCfg {
    bool Bool = false;
    qint32 Int = 0;
    double Float = 0;
    QString Texto;
    Variant Valor;
};

struct TColunaBaseCfg {
    const char *Coluna;
    TLeituraCfg Leitura;
    bool PadraoFlag = false;         // a Flag's value when the column is missing
    const char *PadraoTexto = "";    // a Texto's value when the column is missing
    // A direct reading: a missing column fails the load instead of taking a default.
    bool Direta = false;
};

template <class TNo>
struct TColunaCfg : TColunaBaseCfg {
    void (*Atribuir)(TNo &, const TValorCfg &) = nullptr;
};

template <class TNo>
using TTabelaCfg = std::span<const TColunaCfg<TNo>>;

namespace SysCfgColunas {
namespace Detalhe {

template <class>
struct TMembro;
template <class TClasse, class TTipo>
struct TMembro<TTipo TClasse::*> {
    using Classe = TClasse;
    using Tipo = TTipo;
};
template <auto M>
using ClasseDe = typename TMembro<decltype(M)>::Classe;

template <class TNo, auto M>
void Atribuir(TNo &pNo, const TValorCfg &pValor)
{
    using T = typename TMembro<decltype(M)>::Tipo;
    if constexpr (std::is_same_v<T, bool>)
        pNo.*M = pValor.Bool;
    else if constexpr (std::is_enum_v<T>)
        pNo.*M = static_cast<T>(static_cast<std::underlying_type_t<T>>(pValor.Int));
    else if constexpr (std::is_integral_v<T>)
        pNo.*M = pValor.Int;
    else if constexpr (std::is_floating_point_v<T>)
        pNo.*M = pValor.Float;
    else if constexpr (std::is_same_v<T, QString>)
        pNo.*M = pValor.Texto;
    else {
        static_assert(std::is_same_v<T, Variant>, "a setting field is bool, an integer, an enumeration, "
                                                  "a float, a QString or a Variant");
        pNo.*M = pValor.Valor;
    }
}

template <class TNo, auto M>
constexpr TColunaCfg<TNo> Coluna(const char *pColuna, TLeituraCfg pLeitura, bool pPadraoFlag = false,
                                 const char *pPadraoTexto = "")
{
    static_assert(std::is_base_of_v<ClasseDe<M>, TNo>, "the field belongs to the node");
    TColunaCfg<TNo> c;
    c.Coluna = pColuna;
    c.Leitura = pLeitura;
    c.PadraoFlag = pPadraoFlag;
    c.PadraoTexto = pPadraoTexto;
    c.Atribuir = &Atribuir<TNo, M>;
    return c;
}

}  // namespace Detalhe

// The rows of a table, one builder per reading. The node is the field's class unless
// given (a field a node inherits).
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Flag(const char *pColuna, bool pQuandoAusente = false)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Flag, pQuandoAusente);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Inteiro(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Inteiro);
}
// A code: the integer reading stored as the field's enumeration, unchecked.
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Codigo(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Inteiro);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Decimal(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Decimal);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Texto(const char *pColuna, const char *pQuandoAusente = "")
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Texto, false, pQuandoAusente);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto TextoMaiusculo(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::TextoMaiusculo);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Segredo(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Segredo);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Nulo255(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Nulo255);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto SimNao(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::SimNao);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Valor(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Valor);
}
template <auto M, class TNo = Detalhe::ClasseDe<M>>
constexpr auto Hora(const char *pColuna)
{
    return Detalhe::Coluna<TNo, M>(pColuna, TLeituraCfg::Hora);
}
// Read straight from the field: a missing column fails the load.
template <class TNo>
constexpr TColunaCfg<TNo> Direto(TColunaCfg<TNo> pColuna)
{
    pColuna.Direta = true;
    return pColuna;
}

}  // namespace SysCfgColunas

// The current row of a record set or of an open statement, as the readers see it.
class TLinhaCfg {
public:
    explicit TLinhaCfg(const TDataSet &pDataSet) : FDataSet(&pDataSet) {}
    explicit TLinhaCfg(TAbsStatement &pStatement) : FStatement(&pStatement) {}

    // Null when there is no current row; raises when the column does not exist.
    Variant Valor(const QString &pColuna) const;
    QByteArray Bytes(const QString &pColuna) const;
    bool TemLinha() const;

private:
    const TDataSet *FDataSet = nullptr;
    TAbsStatement *FStatement = nullptr;
};

// The columns of tables, for the statements built from them.
template <class TNo>
void AdicionarColunas(QStringList &pColunas, TTabelaCfg<TNo> pTabela)
{
    for (const TColunaCfg<TNo> &lColuna : pTabela)
        if (!pColunas.contains(QLatin1String(lColuna.Coluna)))
            pColunas.append(QLatin1String(lColuna.Coluna));
}
