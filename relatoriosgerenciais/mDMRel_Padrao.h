#pragma once
#include <QString>
#include <map>
#include <memory>

#include "TComponent.h"
#include "enums/TExportarRel.h"

class TAbsDataBase;
class TAbsQuery;
class TAbsTransaction;
class TRelatorio;

// What every management report module shares: its own transaction on the default
// database and one report query, both made with the module and freed with it; the
// layouts it ships (built into the library, loaded on first use, their pipeline
// bound to the query); and the road to the report viewer. A preview or file
// operation builds the query text, starts the transaction and leaves the query
// closed: the viewer opens it, shows or writes the report and frees the module,
// so the caller never touches the module again.
class TDMRel_Padrao : public TComponent {
public:
    ~TDMRel_Padrao() override;

    TAbsTransaction *Transaction() const { return FTransaction.get(); }
    TAbsQuery *Query() const { return FQuery.get(); }
    // The layout of that name ("ppRep_Analitico"), loaded from the module's folder of
    // layouts; its pipeline pPipeline reads the module's query.
    TRelatorio &Layout(const QString &pNome);
    // A layout of the folder's, into pRelatorio.
    static void CarregarLayout(TRelatorio &pRelatorio, const QString &pNome);
    // The text of a label of a layout, and its setting (a label the layout lacks is left alone).
    QString Rotulo(const QString &pLayout, const QString &pNome);
    void SetRotulo(const QString &pLayout, const QString &pNome, const QString &pTexto);
    void SetVisivel(const QString &pLayout, const QString &pNome, bool pVisivel);
    // A column of the row of pTabela whose ID is pId (pCondicao added), empty when none.
    QString Procurar(qint32 pId, const QString &pTabela, const QString &pCampo, const QString &pCondicao = QString());

protected:
    // pPipeline: the name the module's layouts give the query's pipeline.
    TDMRel_Padrao(TComponent *AOwner, const QString &pPipeline, TAbsDataBase *pBase = nullptr);

    // Starts the transaction (once) and replaces the query's text.
    void PrepararSQL(const QString &pSQL);
    // The hand-over: from here the viewer owns the module.
    void Visualizar(TRelatorio &pLayout, const QString &pCaption);
    QString Arquivo(TRelatorio &pLayout, const QString &pCaption, const QString &pPasta, TExportarRel pFormato);

private:
    QString FPipeline;
    std::unique_ptr<TAbsTransaction> FTransaction;
    std::unique_ptr<TAbsQuery> FQuery;
    std::map<QString, std::unique_ptr<TRelatorio>> FLayouts;
};
