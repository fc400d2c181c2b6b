#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "TComponent.h"
#include "TRelDinamicoLookup.h"
#include "Variant.h"
#include "TSysRelatorio.h"
#include "enums/TRelDinamicoTipoDado.h"
#include "enums/TRelDinamicoTipoLkp.h"

// The filters of a dynamic report and the parameters they become, and the
// lookup types behind the key filters: which table, key, shown text and
// condition describe each type, and the search that picks a key of it.

// One report parameter of a run.
class TParametro : public TComponent {
public:
    using TComponent::TComponent;
    QString ParametroNome;
    Variant ParametroValor;
};

using TParametroNomes = QStringList;
using TParametroValores = std::vector<Variant>;

// One filter of a report, as its row of SYS_RELATORIO_FILTROS says.
class TFiltro : public TComponent {
public:
    using TComponent::TComponent;
    qint32 ID = 0;
    QString Descricao;
    TRelDinamicoTipoDado TipoDado = RelDinTpDt_Integer;
    TRelDinamicoTipoLkp TipoLookup = RelDinTpLkp_Apuracao;
    bool Obrigatorio = false;
    QString TipoEnumerado;
    bool FiltroManual = false;
    QString ParametroNome;
    QString ParametroNome2;
    QString ValorInicial;
    QString ValorInicial2;
    QString ParametroAtivacao;
    qint32 Posicao = 0;
    // The screen's value controls of the filter (not owned): A the first value,
    // B the second (end date, lookup description, year), C a composite period's choice.
    TComponent *ControlA = nullptr;
    TComponent *ControlB = nullptr;
    TComponent *ControlC = nullptr;
};

// From a filter's controls back to the filter: the controls of its row, labels too (not owned).
class TFiltroHolder : public TComponent {
public:
    using TComponent::TComponent;
    TFiltro *FFiltro = nullptr;
    QList<TComponent *> FComponents;
};

// One report's configuration: its catalogue row and its filters in screen order
// (the filters are components of the TConfig; the list does not own them).
class TConfig : public TComponent {
public:
    using TComponent::TComponent;
    TSysRelatorio FSysRelatorio;
    QList<TFiltro *> FFiltros;
};

// One choice of an enumerated filter: the text shown and the value sent.
struct TOpcaoFiltro {
    QString Texto;
    QString Valor;
    // -1 and an empty value stand for every value: the filter is not in use.
    bool Todos() const { return Valor.isEmpty() || Valor == QLatin1String("-1"); }
};

// What the screen read of a filter's controls, for the parameters of a run.
struct TLeituraFiltro {
    bool VazioA = false;  // an absent control is never empty
    bool VazioB = false;
    Variant ValorA;       // text, option value, keys joined by commas, 'S'/'N', month number
    Variant ValorB;       // end date or year
    QString ValorC;       // composite period: the value part of the chosen option
    bool TodosA = false;  // the option chosen in A stands for every value
};

// A report lookup's search: opens its window with the type's condition and
// returns the chosen key (an integer, 0 when nothing was chosen, or a text).
using TConsultaRelatorio = std::function<Variant(const QString &pCondicao)>;

class TOtr_RelatorioDinamicoUtils {
public:
    TOtr_RelatorioDinamicoUtils() = delete;

    // Adds the 79 described lookup types; a type already present raises, so it
    // runs once, on an empty dictionary.
    static void SetFieldLookupDef(TFieldLookupDef &pLookupDefs);
    static TTipoLookupRecord GetTipoLookupRecord(const TFieldLookupDef &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup);
    // The chosen key as text ("0" when nothing was chosen by an integer search).
    static QString Consultar(const TFieldLookupDef &pLookupDefs, TRelDinamicoTipoLkp pTipoLookup);
    static QString Consultar(const TFieldLookupDef &pLookupDefs, const TFiltro *pFiltro);
    // The search of a type comes with the lookups that belong to it; until then
    // the type answers that it has no lookup yet.
    static void RegistrarConsulta(TRelDinamicoTipoLkp pTipoLookup, TConsultaRelatorio pConsulta);
    static void RemoverConsulta(TRelDinamicoTipoLkp pTipoLookup);

    // The text shown beside a typed key: Result of the row of Tabela whose Key is
    // the value (bound), under Condicao. Null for a blank key or no row.
    static Variant DescricaoDaChave(const TTipoLookupRecord &pLookup, const QString &pChave);
    // A described key is one whose text is a number other than 0, a non-blank text or a date.
    static bool DescricaoValida(const Variant &pDescricao);

    // The choices of a list ("{A:1,B:2}"): "{", "}", "[" and "]" ignored, items
    // split at commas, the text before the first colon shown, the rest the value.
    static QList<TOpcaoFiltro> Opcoes(const QString &pTipoEnumerado);
    // A filter's list as loaded: "Todos:-1," after its two framing characters,
    // unless it has it already or the type goes without it.
    static QString ComTodos(const QString &pTipoEnumerado, TRelDinamicoTipoDado pTipoDado);
    // The label of a filter and the caption of its report: trimmed, without
    // accents, capitalised, "(d)" as "(D)", and a two-word text capitalised twice.
    static QString FormatarDescricao(const QString &pTexto);
    // The parameters of a run, filter by filter in list order: the second value
    // (periods), the value, the activation. A mandatory filter left empty raises
    // "O filtro '<descrição>' é obrigatório." after pFocar got the filter and the
    // empty control (0 for A, 1 for B).
    static void MontarParametros(const QList<TFiltro *> &pFiltros,
                                 const std::function<TLeituraFiltro(const TFiltro *)> &pLer,
                                 const std::function<void(const TFiltro *, int)> &pFocar, TParametroNomes &pNomes,
                                 TParametroValores &pValores);
    static bool EhPeriodo(TRelDinamicoTipoDado pTipo);
};
