#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "Variant.h"

class TDataSet;
class TField;
class TAbsQuery;
class TAbsRelDataset;
class TRelVisitante;

// Where a report's rows come from. A pipeline reads one of: a record set the
// caller hands in, a closed query the caller hands in (run by the report and
// copied into a table of its own), or a data view of the layout (its SQL on a
// named connection). A detail pipeline names its master and the fields that
// link them ("ID=FK_PEDIDO;EMPRESA=FK_EMPRESA", master first) and then shows,
// for each master row, only the rows whose link fields match.
//
// While a report runs, the pipeline moves its record set's cursor, as the
// event handlers expect to read the current row from the record set; controls
// bound to it are quiet meanwhile and the cursor returns where it was.
class TRelPipeline {
public:
    TRelPipeline();
    ~TRelPipeline();
    TRelPipeline(const TRelPipeline &) = delete;
    TRelPipeline &operator=(const TRelPipeline &) = delete;

    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    // The data view's statement; may open with a "/*<executar_antes>" block.
    QString SQL() const { return FSQL; }
    void SetSQL(const QString &pValue) { FSQL = pValue; }
    // The connection name of the data view; empty is the default database.
    QString Conexao() const { return FConexao; }
    void SetConexao(const QString &pValue) { FConexao = pValue; }
    QString Mestre() const { return FMestre; }
    void SetMestre(const QString &pValue) { FMestre = pValue; }
    QString Ligacao() const { return FLigacao; }
    void SetLigacao(const QString &pValue) { FLigacao = pValue; }

    // Sources handed in by code (not owned).
    void SetDataSet(TDataSet *pDataSet);
    void SetQuery(TAbsQuery *pQuery);
    TAbsQuery *Query() const { return FQuery; }
    // The record set read: the caller's, or the table filled from a query or view.
    TDataSet *DataSet() const;
    bool TemFonte() const { return FDataSet || FQuery || !FSQL.trimmed().isEmpty(); }
    bool DeDados() const { return FQuery || !FSQL.trimmed().isEmpty(); }

    void Propriedades(TRelVisitante &pVisitante);

    // ---- While a report runs --------------------------------------------------
    // The table that a query or view fills (created on first use).
    TAbsRelDataset &TabelaPropria();
    // Prepares the rows for reading (link index built once); the report calls it.
    void Iniciar(TRelPipeline *pMestre);
    void Terminar();
    // Selects the rows of the master's current row (all rows without a master).
    void Posicionar();
    int Contagem() const { return int(FLinhas.size()); }
    bool Vazio() const { return FLinhas.empty(); }
    // Moves to row pIndice (0-based among the selected rows).
    void IrPara(int pIndice);
    int Indice() const { return FIndice; }
    // 1-based number of the current row among the selected ones.
    int Linha() const { return FIndice + 1; }
    TField *Campo(const QString &pNome) const;
    // The current row's value; Null when the field does not exist.
    Variant Valor(const QString &pCampo) const;

private:
    QString Chave(const std::vector<TField *> &pCampos) const;

    QString FNome;
    QString FSQL;
    QString FConexao;
    QString FMestre;
    QString FLigacao;
    TDataSet *FDataSet = nullptr;
    TAbsQuery *FQuery = nullptr;
    std::unique_ptr<TAbsRelDataset> FTabela;

    TRelPipeline *FPipelineMestre = nullptr;
    std::vector<TField *> FCamposMestre;
    std::vector<TField *> FCamposDetalhe;
    QHash<QString, std::vector<int>> FIndiceLigacao;
    std::vector<int> FLinhas;
    int FIndice = -1;
    quint64 FMarcaOriginal = 0;
    bool FControlesDesligados = false;
};
