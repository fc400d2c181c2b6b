#pragma once
#include <QStringList>

#include "TBasePesquisaCursor.h"
#include "TBaseSistema.h"

class TAbsTransaction;

// The sample record every kind of a screen description binds to (table AMOSTRA):
// a text, a whole number, a value, a date, a memo, a picture, a coded status,
// a person type, a flag, a country chosen in a lookup the entity declares
// ("Pais") and a list of similar names. Its address (AMOSTRA_ENDERECO, one row)
// and items (AMOSTRA_ITEM, any number) are child entities. Tables() makes the
// tables in a test's temporary database.
class TCad_Amostra : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;
    static QStringList Tabelas();
    // The similar names as rows, and back ("" for none).
    QStringList Semelhantes();
    void GravarSemelhantes(const QStringList &pLinhas);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};

class TCad_AmostraEndereco : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TCad_AmostraItem : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};

class TCns_Amostra : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;
    qint32 FId = 0;
    QString FTexto;  // a piece of the name, or the code
    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
};

// The sample's lookup of a small table (ID, NOME): a modal list where the digit
// N picks the row N and Esc leaves; the chosen ID, or unassigned.
Variant EscolherDaTabela(TAbsTransaction *pTransacao, const QString &pTabela, const QString &pTitulo);
// The catalogue's lookup of cities, "AmostraCidades", as the lookup folder would register it.
void RegistrarPesquisasAmostra();
