#pragma once
#include <QList>
#include <QPair>
#include <QString>

#include "TBasePesquisaCursor.h"
#include "Variant.h"

class TComponent;

// The operator's search of the postal-code directory, on a read-only transaction
// of the directory's own connection. The newer layout takes comma-separated
// search words over its search key, or street, city and state; the older one
// only the latter. Every typed value is a bound parameter; Abrir clears the
// filters.
class TCns_CEP : public TBasePesquisa {
public:
    // pBase is ignored: the directory is always TBaseDadosCEP::BD().
    explicit TCns_CEP(TComponent *AOwner, TAbsDataBase *pBase = nullptr);

    QString Logradouro;
    QString UF;
    QString Cidade;
    QString ChaveConsulta;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    // UF, LOGRADOURO and CIDADE of the advanced box.
    void DefinirFiltro(const QString &pFiltro, const QString &pValor) override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    bool BaseNova() const;
    // The non-blank words of ChaveConsulta, trimmed.
    QStringList Palavras() const;
    // The four forms a word is looked for in the search key: "|w|", "w|", "w", "|w".
    static QStringList Formas(const QString &pPalavra);
    QString Parametro(const Variant &pValor);

    QList<QPair<QString, Variant>> FParametros;
};
