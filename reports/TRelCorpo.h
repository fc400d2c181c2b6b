#pragma once
#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "reports/TRelBanda.h"
#include "reports/TRelExpressao.h"

class TRelVisitante;

// Rows grouped by the value of an expression: a header when the value starts,
// a footer (with the group's totals) when it ends.
class TRelGrupo {
public:
    TRelGrupo();
    TRelGrupo(const TRelGrupo &) = delete;
    TRelGrupo &operator=(const TRelGrupo &) = delete;

    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    // A field name or any expression; a new value starts a new group.
    QString Quebra() const { return FQuebra; }
    void SetQuebra(const QString &pValue) { FQuebra = pValue; }
    // Each group starts on a new page.
    bool NovaPagina() const { return FNovaPagina; }
    void SetNovaPagina(bool pValue) { FNovaPagina = pValue; }
    // A group that would break across pages starts on a new one, when it fits there.
    bool ManterJunto() const { return FManterJunto; }
    void SetManterJunto(bool pValue) { FManterJunto = pValue; }
    // The header prints again at the top of each page the group continues on.
    bool RepetirCabecalho() const { return FRepetirCabecalho; }
    void SetRepetirCabecalho(bool pValue) { FRepetirCabecalho = pValue; }
    // Each group starts on a new page numbered 1, and PAGINAS counts the group's pages.
    bool ReiniciaPaginas() const { return FReiniciaPaginas; }
    void SetReiniciaPaginas(bool pValue) { FReiniciaPaginas = pValue; }

    TRelBanda &Cabecalho() { return *FCabecalho; }
    TRelBanda &Rodape() { return *FRodape; }
    const TRelBanda &Cabecalho() const { return *FCabecalho; }
    const TRelBanda &Rodape() const { return *FRodape; }

    void Propriedades(TRelVisitante &pVisitante);

private:
    QString FNome;
    QString FQuebra;
    bool FNovaPagina = false;
    bool FManterJunto = false;
    bool FRepetirCabecalho = false;
    bool FReiniciaPaginas = false;
    std::unique_ptr<TRelBanda> FCabecalho;
    std::unique_ptr<TRelBanda> FRodape;
};

enum class TRelReinicio : quint8 { Relatorio, Pagina, Grupo };
inline constexpr const char *kRelReinicios[] = {"relatorio", "pagina", "grupo"};

// A named value the expressions read: a sum, count, average, minimum or
// maximum over the body's rows, or the expression's value at the last row.
class TRelVariavel {
public:
    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    TRelCalculo Calculo() const { return FCalculo; }
    void SetCalculo(TRelCalculo pValue) { FCalculo = pValue; }
    QString Expressao() const { return FExpressao; }
    void SetExpressao(const QString &pValue) { FExpressao = pValue; }
    TRelReinicio Reinicio() const { return FReinicio; }
    void SetReinicio(TRelReinicio pValue) { FReinicio = pValue; }
    // The group whose start resets the variable, with Reinicio Grupo.
    QString Grupo() const { return FGrupo; }
    void SetGrupo(const QString &pValue) { FGrupo = pValue; }

    void Propriedades(TRelVisitante &pVisitante);

private:
    QString FNome;
    TRelCalculo FCalculo = TRelCalculo::Soma;
    QString FExpressao;
    TRelReinicio FReinicio = TRelReinicio::Relatorio;
    QString FGrupo;
};

// The bands, groups and variables over one pipeline: the report's own, or a
// sub-report's.
class TRelCorpo {
public:
    TRelCorpo();
    ~TRelCorpo();
    TRelCorpo(const TRelCorpo &) = delete;
    TRelCorpo &operator=(const TRelCorpo &) = delete;

    // The pipeline of the detail rows; empty prints the detail once.
    QString Pipeline() const { return FPipeline; }
    void SetPipeline(const QString &pValue) { FPipeline = pValue; }

    // nullptr when the body has no band of that kind (groups keep theirs).
    TRelBanda *Banda(TRelTipoBanda pTipo) const;
    // Creates the band when missing.
    TRelBanda &CriarBanda(TRelTipoBanda pTipo);

    int QuantidadeGrupos() const { return int(FGrupos.size()); }
    TRelGrupo &Grupo(int pIndice) const { return *FGrupos.at(size_t(pIndice)); }
    TRelGrupo *GrupoPorNome(const QString &pNome) const;
    // Groups nest in the order they are added: the first is the outermost.
    TRelGrupo &AdicionarGrupo(const QString &pNome, const QString &pQuebra);

    int QuantidadeVariaveis() const { return int(FVariaveis.size()); }
    TRelVariavel &Variavel(int pIndice) const { return *FVariaveis.at(size_t(pIndice)); }
    TRelVariavel &AdicionarVariavel(const QString &pNome);

    // Every band of the body, groups' included, in printing order of kinds.
    std::vector<TRelBanda *> Bandas() const;
    // An item by name in this body or its sub-reports; nullptr when none.
    TRelItem *ItemPorNome(const QString &pNome) const;

private:
    QString FPipeline;
    std::array<std::unique_ptr<TRelBanda>, 7> FBandas;
    std::vector<std::unique_ptr<TRelGrupo>> FGrupos;
    std::vector<std::unique_ptr<TRelVariavel>> FVariaveis;
};
