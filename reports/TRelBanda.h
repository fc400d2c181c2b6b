#pragma once
#include <QColor>
#include <functional>
#include <memory>
#include <vector>

#include "reports/TRelItem.h"

class TRelCorpo;
class TRelVisitante;

enum class TRelTipoBanda : quint8 {
    Titulo, CabecalhoPagina, CabecalhoColuna, Detalhe, RodapeColuna, RodapePagina, Sumario, CabecalhoGrupo,
    RodapeGrupo
};
inline constexpr const char *kRelTiposBanda[] = {"titulo",       "cabecalho-pagina", "cabecalho-coluna",
                                                 "detalhe",      "rodape-coluna",    "rodape-pagina",
                                                 "sumario",      "cabecalho-grupo",  "rodape-grupo"};

class TRelBanda;
using TRelBandaEvent = std::function<void(TRelBanda *Sender)>;

// A horizontal strip of the page that prints as a whole: once (title,
// summary), on every page (headers and footers), for each row (detail) or at
// each group's start and end.
class TRelBanda {
public:
    explicit TRelBanda(TRelTipoBanda pTipo = TRelTipoBanda::Detalhe) : FTipo(pTipo) {}
    TRelBanda(const TRelBanda &) = delete;
    TRelBanda &operator=(const TRelBanda &) = delete;

    TRelTipoBanda Tipo() const { return FTipo; }
    double Altura() const { return FAltura; }
    void SetAltura(double pValue) { FAltura = pValue; }
    bool Visivel() const { return FVisivel; }
    void SetVisivel(bool pValue) { FVisivel = pValue; }
    // Detail rows alternate these backgrounds (odd rows the first); invalid is none.
    QColor Fundo() const { return FFundo; }
    void SetFundo(const QColor &pValue) { FFundo = pValue; }
    QColor FundoAlternado() const { return FFundoAlternado; }
    void SetFundoAlternado(const QColor &pValue) { FFundoAlternado = pValue; }
    // Page header and footer: also on the first page.
    bool ImprimirNaPrimeiraPagina() const { return FImprimirNaPrimeiraPagina; }
    void SetImprimirNaPrimeiraPagina(bool pValue) { FImprimirNaPrimeiraPagina = pValue; }
    // Starts on a new page (a band already at the top of a page stays there).
    bool NovaPagina() const { return FNovaPagina; }
    void SetNovaPagina(bool pValue) { FNovaPagina = pValue; }
    // Column footer: right under the column's last band instead of at the column's foot, so
    // a rule that closes a table closes it where its rows end.
    bool AposDetalhe() const { return FAposDetalhe; }
    void SetAposDetalhe(bool pValue) { FAposDetalhe = pValue; }

    TRelCorpo *Corpo() const { return FCorpo; }
    void SetCorpo(TRelCorpo *pCorpo) { FCorpo = pCorpo; }

    int QuantidadeItens() const { return int(FItens.size()); }
    TRelItem *Item(int pIndice) const { return FItens.at(size_t(pIndice)).get(); }
    // Takes ownership; returns the item.
    TRelItem *Adicionar(std::unique_ptr<TRelItem> pItem);
    // Hands the item back to the caller (the designer's delete); nullptr when not in this band.
    std::unique_ptr<TRelItem> Retirar(TRelItem *pItem);
    template <class T>
    T *Adicionar()
    {
        return static_cast<T *>(Adicionar(std::make_unique<T>()));
    }

    // A region of this band by name (ignoring case); nullptr when none.
    TRelRegiao *RegiaoPorNome(const QString &pNome) const;
    // What is wrong with the band's regions (a name repeated or missing, a region
    // inside itself), with the item at fault; empty when nothing is.
    QString ProblemaDasRegioes(TRelItem **pItem = nullptr) const;

    void Propriedades(TRelVisitante &pVisitante);

    TRelBandaEvent BeforePrint;

private:
    TRelTipoBanda FTipo;
    double FAltura = 0;
    bool FVisivel = true;
    QColor FFundo;
    QColor FFundoAlternado;
    bool FImprimirNaPrimeiraPagina = true;
    bool FNovaPagina = false;
    bool FAposDetalhe = false;
    TRelCorpo *FCorpo = nullptr;
    std::vector<std::unique_ptr<TRelItem>> FItens;
};

// What is wrong with an item where it stands (a rotation that is not a quarter
// turn, a section that is not in a band of the report's own body); empty when nothing is.
QString RelProblemaDoItem(const TRelItem &pItem, TRelTipoBanda pBanda, bool pEmSubrelatorio);
