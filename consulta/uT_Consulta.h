#pragma once
#include <QList>
#include <QString>
#include <functional>

#include "DateUtils.h"
#include "TComponent.h"
#include "TField.h"

// The pieces one search is described with: its statement, its grid columns, its
// filter options and the choices of its choice-list options, shared by the
// description, the search forms and the ready-made lookups.

// The ordinal is part of a description's key: the order is fixed.
enum TFiltroTipo : quint8 {
    TpFltr_Texto,
    TpFltr_Inteiro,
    TpFltr_Numero,
    TpFltr_DataPeriodo,
    TpFltr_ComMascara,
    TpFltr_TextoComposto,
    TpFltr_Dictionary,
    TpFltr_ComMascaraComposto
};

struct TConsultaDef {
    QString SQLSelect;
    QString SQLFiltro;
    QString SQLAgrupamento;
    QString SQLOrdem;
    QString FieldResult;
    QString FormCaption;
    QString Tabela;
};

struct TConsultaColuna {
    QString Caption;
    QString Field;
    qint32 Width = 0;
};

struct TConsultaFiltro {
    QString Descricao;
    QString Field;
    QString FieldSQL;
    TFiltroTipo TipoFiltro = TpFltr_Texto;
    QString Mascara;
    QString FieldSQLEstoque;
};

struct TPopulaCmbBox {
    QString DescricaoCmbBoxPrincipal;
    QString DescricaoCmbBox;
    bool CampoDefaultCmbBox = false;
};

struct TGetTextRecord {
    QString Field;
    TFieldGetTextEvent FieldGetTextEvent;
};

struct TSetTextRecord {
    QString Field;
    TFieldSetTextEvent FieldSetTextEvent;
};

using TArrayOfConsultaColuna = QList<TConsultaColuna>;
using TArrayOfConsultaFiltro = QList<TConsultaFiltro>;
using TArrayOfPopulaCmbBox = QList<TPopulaCmbBox>;

// A filter option and value preselected when a search opens. The caller creates
// and frees it; a description and a form only read it while they run.
class TFiltroPadrao : public TComponent {
public:
    TFiltroPadrao(TComponent *pOwner, const QString &pField, TFiltroTipo pFiltroTipo);
    QString Field() const { return FField; }
    TFiltroTipo FiltroTipo() const { return FFiltroTipo; }
    // The value of the text, composed-text, whole-number and number kinds, and the
    // match mode (index of "Contendo:"...) of a text option.
    QString Valor() const { return FValor; }
    void SetValor(const QString &pValor) { FValor = pValor; }
    int ModoTexto() const { return FModoTexto; }
    void SetModoTexto(int pModo) { FModoTexto = pModo; }

protected:
    QString FField;
    TFiltroTipo FFiltroTipo;
    QString FValor;
    int FModoTexto = 0;
};

class TFiltroPadraoPeriodo : public TFiltroPadrao {
public:
    TFiltroPadraoPeriodo(TComponent *pOwner, const QString &pField, TDateTime pDataIni, TDateTime pDataFin);
    TDateTime DataIni() const { return FDataIni; }
    TDateTime DataFin() const { return FDataFin; }

private:
    TDateTime FDataIni;
    TDateTime FDataFin;
};

class TFiltroPadraoComMascara : public TFiltroPadrao {
public:
    TFiltroPadraoComMascara(TComponent *pOwner, const QString &pField, const QString &pValor, const QString &pMascara);
    QString Mascara() const { return FMascara; }

private:
    QString FMascara;
};

// What a cached form keeps of a default filter: a copy, never a pointer into
// the description that handed it over (that one is freed after its run).
struct TFiltroPadraoCopia {
    bool Existe = false;
    QString Field;
    TFiltroTipo FiltroTipo = TpFltr_Texto;
    QString Valor;
    int ModoTexto = 0;
    TDateTime DataIni = 0;
    TDateTime DataFin = 0;
    QString Mascara;
    bool ComMascara = false;
    static TFiltroPadraoCopia De(const TFiltroPadrao *pFiltro);
};

// The four match modes of a text option, in list order (the index is what is saved).
const QStringList &ModosFiltroTexto();
